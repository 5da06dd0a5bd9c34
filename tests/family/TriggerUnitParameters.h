// The trigger unit's mode parameters as the documents number them, and the values the family
// tests set them to.
#pragma once

#include <cstdint>
#include <string>

namespace velq::testing::trigger {

constexpr std::int32_t areaTriggerModeId = 300200;   // FG_AREATRIGGERMODE
constexpr std::int32_t triggerStateId = 300201;      // FG_TRIGGERSTATE
constexpr std::int32_t triggerQueueModeId = 300214;  // FG_TRIGGERQUEUE_MODE
constexpr std::int32_t framesPerSecondId = 90;       // FG_TRIGGER_FRAMESPERSECOND
constexpr std::int32_t generator0WidthId = 300219;   // FG_TRIGGER_PULSEFORMGEN0_WIDTH, which rounds to ticks
constexpr std::int32_t generator0DelayId = 300218;   // FG_TRIGGER_PULSEFORMGEN0_DELAY, which rounds to ticks
constexpr std::int32_t generator1WidthId = 300223;   // FG_TRIGGER_PULSEFORMGEN1_WIDTH, which truncates to ticks
// What a delay, width or rate that conflicts with the trigger period answers.
constexpr std::int32_t timingConflict = -2079;

constexpr std::uint32_t generatorMode = 1;     // ATM_GENERATOR
constexpr std::uint32_t externalMode = 2;      // ATM_EXTERNAL
constexpr std::uint32_t synchronizedMode = 3;  // ATM_SYNCHRONIZED, every port but the first
constexpr std::uint32_t softwareMode = 4;      // ATM_SOFTWARE
constexpr std::uint32_t active = 0;            // TS_ACTIVE
constexpr std::uint32_t asyncStop = 1;         // TS_ASYNC_STOP
constexpr std::uint32_t syncStop = 2;          // TS_SYNC_STOP
constexpr std::uint32_t queueOff = 0;          // FG_OFF
constexpr std::uint32_t queueOn = 1;           // FG_ON

// A port's trigger-unit register, named under the applet's prefix of the trigger unit.
inline std::string unitRegister(const std::string& triggerUnit, std::uint32_t port, const std::string& rest) {
  return triggerUnit + "TriggerCam" + std::to_string(port) + "_" + rest;
}
// The trigger period register, which holds the period's ticks less 9.
inline constexpr const char* periodRegister = "Generators_Generator_MinimumPeriod_Number";
inline constexpr const char* generator0WidthRegister = "PulseFormGenerators_PulseFormGenerator0_Width_Width";
inline constexpr const char* generator0DelayRegister = "PulseFormGenerators_PulseFormGenerator0_Delay_Delay";
// A width or delay of 4,000,000,000 ticks (64 s), beyond the 125 ms period of the start-up rate of
// 8 Hz, as an earlier host can leave it in a design.
inline constexpr std::uint64_t longTicks = 4000000000;

}  // namespace velq::testing::trigger
