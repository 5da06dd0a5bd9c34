// The trigger-output registers of a camera's trigger unit, and what instance creation leaves in
// them on every port: both outputs grounded and the generator held, the external and slave selects
// and the pulse-form generators off and the queue disabled, then the constructor's sources applied.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velq::testing::triggerUnit {

// A trigger-unit register of camera k: "Device1_Process4_Trigger_TriggerCam<k>_" + the rest.
inline std::string triggerRegister(std::uint32_t camera, const std::string& rest) {
  return "Device1_Process4_Trigger_TriggerCam" + std::to_string(camera) + "_" + rest;
}

inline constexpr const char* select0 = "TriggerOutput_Select0_Select_Select";
inline constexpr const char* invert0 = "TriggerOutput_Select0_Polarity_Invert";
inline constexpr const char* select1 = "TriggerOutput_Select1_Select_Select";
inline constexpr const char* invert1 = "TriggerOutput_Select1_Polarity_Invert";
inline constexpr const char* cameraSelect = "TriggerCamera_SelectTriggerCamera_Select_Select";
inline constexpr const char* cameraInvert = "TriggerCamera_SelectTriggerCamera_Polarity_Invert";
inline constexpr const char* holdGenerator = "Generators_ClearQueuePulse_Mode";
inline constexpr const char* externalSelect = "TriggerMode_SelectExternal_Select";
inline constexpr const char* slaveSelect = "Synchronize_SlaveMode_Select";  // every camera but the first
inline constexpr const char* generatorsEnable = "PulseFormGenerators_Enable_Select";
inline constexpr const char* queueEnable = "Generators_EnableQueue_Select";

struct RegisterValue {
  const char* rest;
  std::uint64_t value;
};

inline constexpr std::array<RegisterValue, 10> startUpValues{{
    {holdGenerator, 1},
    {externalSelect, 0},
    {generatorsEnable, 0},
    {queueEnable, 0},
    {cameraSelect, 0},  // PULSEGEN0
    {cameraInvert, 0},
    {select0, 0},  // NOT_PULSEGEN0
    {invert0, 1},
    {select1, 1},  // NOT_PULSEGEN1
    {invert1, 1},
}};

// The registers camera k's start-up writes, in order.
inline std::vector<std::string> startUpWrites(std::uint32_t camera) {
  std::vector<std::string> writes;
  for (const char* rest : {select0, select1, holdGenerator, externalSelect, slaveSelect, generatorsEnable, queueEnable,
                           cameraSelect, cameraInvert, select0, invert0, select1, invert1})
    if (camera != 0 || std::string_view{rest} != slaveSelect) writes.push_back(triggerRegister(camera, rest));
  return writes;
}

}  // namespace velq::testing::triggerUnit
