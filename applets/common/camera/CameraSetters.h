// The camera-parameter setters of the area-scan applets, each written once and given the camera
// it works on.
// A setter validates, caches in the camera's block, writes the hardware and restores the block
// when a write fails; with throwOnError set the failure leaves as the thrown code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applets/common/shapes/CameraContext.h"
#include "framework/ParameterValues.h"

namespace velq {

void setTimeout(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGbeCamType(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setFormat(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setBitAlignment(const CameraSet& set, std::uint32_t value, bool throwOnError);

// Region of interest; each size or offset change republishes the partner's maximum.
void setWidth(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setHeight(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setXOffset(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setYOffset(const CameraSet& set, std::uint32_t value, bool throwOnError);
void updateLimitsWidth(const CameraSet& set);
void updateLimitsHeight(const CameraSet& set);
void updateLimitsXOffset(const CameraSet& set);
void updateLimitsYOffset(const CameraSet& set);

// Camera simulator; frequency and accuracy republish each other's minimum.
void setGenEnable(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenStart(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenWidth(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenHeight(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenLineGap(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenFreq(const CameraSet& set, double value, bool throwOnError);
void setGenAccuracy(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenRoll(const CameraSet& set, std::uint32_t value, bool throwOnError);
void updateLimitsGenAccuracy(const CameraSet& set);
void updateLimitsGenFreq(const CameraSet& set);

// Trigger generator and pulse-form generators (the profile's first two or four), in 16 ns ticks;
// each delay and width divided by its generator's downscale stays below the trigger period.
void setTriggerFramesPerSecond(const CameraSet& set, double rate, bool throwOnError);
// The operations of pulse-form generator `generator`, 0 to 3; the downscale and the phase republish
// each other's limit.
template <std::size_t generator>
struct PulseFormGenerator {
  static void setDelay(const CameraSet& set, double value, bool throwOnError);
  static void setWidth(const CameraSet& set, double value, bool throwOnError);
  static void setDownscale(const CameraSet& set, std::uint32_t value, bool throwOnError);
  static void setPhase(const CameraSet& set, std::uint32_t value, bool throwOnError);
  static void updateDownscaleLimit(const CameraSet& set);
  static void updatePhaseLimit(const CameraSet& set);
};
inline constexpr auto setTriggerPulseFormGen0Delay = &PulseFormGenerator<0>::setDelay;
inline constexpr auto setTriggerPulseFormGen0Width = &PulseFormGenerator<0>::setWidth;
inline constexpr auto setTriggerPulseFormGen0Downscale = &PulseFormGenerator<0>::setDownscale;
inline constexpr auto setTriggerPulseFormGen0DownscalePhase = &PulseFormGenerator<0>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen0Downscale = &PulseFormGenerator<0>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen0DownscalePhase = &PulseFormGenerator<0>::updatePhaseLimit;
inline constexpr auto setTriggerPulseFormGen1Delay = &PulseFormGenerator<1>::setDelay;
inline constexpr auto setTriggerPulseFormGen1Width = &PulseFormGenerator<1>::setWidth;
inline constexpr auto setTriggerPulseFormGen1Downscale = &PulseFormGenerator<1>::setDownscale;
inline constexpr auto setTriggerPulseFormGen1DownscalePhase = &PulseFormGenerator<1>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen1Downscale = &PulseFormGenerator<1>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen1DownscalePhase = &PulseFormGenerator<1>::updatePhaseLimit;
inline constexpr auto setTriggerPulseFormGen2Delay = &PulseFormGenerator<2>::setDelay;
inline constexpr auto setTriggerPulseFormGen2Width = &PulseFormGenerator<2>::setWidth;
inline constexpr auto setTriggerPulseFormGen2Downscale = &PulseFormGenerator<2>::setDownscale;
inline constexpr auto setTriggerPulseFormGen2DownscalePhase = &PulseFormGenerator<2>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen2Downscale = &PulseFormGenerator<2>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen2DownscalePhase = &PulseFormGenerator<2>::updatePhaseLimit;
inline constexpr auto setTriggerPulseFormGen3Delay = &PulseFormGenerator<3>::setDelay;
inline constexpr auto setTriggerPulseFormGen3Width = &PulseFormGenerator<3>::setWidth;
inline constexpr auto setTriggerPulseFormGen3Downscale = &PulseFormGenerator<3>::setDownscale;
inline constexpr auto setTriggerPulseFormGen3DownscalePhase = &PulseFormGenerator<3>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen3Downscale = &PulseFormGenerator<3>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen3DownscalePhase = &PulseFormGenerator<3>::updatePhaseLimit;

// Trigger-mode controller: a mode or state change runs the steps of its transition, then renews
// the access flags of the port's trigger parameter descriptions. The first failing step is thrown.
void changeTriggerMode(const CameraSet& set, std::uint32_t oldMode, std::uint32_t oldState, std::uint32_t newMode,
                       std::uint32_t newState);
void setAreaTriggerMode(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerState(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setSendSoftwareTrigger(const CameraSet& set, std::uint32_t count, bool throwOnError);
void updateLimitsSendSoftwareTrigger(const CameraSet& set);

// Trigger input, queue, statistics and digital outputs.
void setTriggerInDebounce(const CameraSet& set, double value, bool throwOnError);
void setTriggerInSrc(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInPolarity(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInBypassSrc(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInDownscale(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInDownscalePhase(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInStatsPulseCountClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInStatsMinMaxFrequencyClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerMultiplyPulses(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerQueueMode(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerQueueFillLevelEventOnThreshold(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerQueueFillLevelEventOffThreshold(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerExceededPeriodLimitsClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutStatsSource(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutStatsPulseCountClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setMissingCameraFrameResponseClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutputEventSelect(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setDigIoOutput(const CameraSet& set, std::uint32_t value, bool throwOnError);
void updateLimitsTriggerInDownscale(const CameraSet& set);
void updateLimitsTriggerInDownscalePhase(const CameraSet& set);

// Image processing: the median filter and the lookup table, computed from the processing
// parameters or read from a LUT file, and written to the design whole.
void setMedian(const CameraSet& set, std::uint32_t value, bool throwOnError);
// One value for several filters of the camera (one per colour channel), written in their order; a
// failed write leaves the filters before it switched and those after it untouched.
void setMedianFilters(const CameraSet& set, std::uint32_t value, bool throwOnError,
                      std::span<const DesignRegisterRole> filters);
void setLutType(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setLutValue(const CameraSet& set, const IndexedValue* entry, bool throwOnError);
// One entry of one of the profile's tables, written to the design on its own.
void setLutEntry(const CameraSet& set, const LutChannel& channel, const IndexedValue* entry, bool throwOnError);
void setLutValueRange(const CameraSet& set, const FieldValueBlock* block, bool throwOnError);
void setLutCustomFile(const CameraSet& set, const char* path, bool throwOnError);
void setLutSaveFile(const CameraSet& set, const char* path, bool throwOnError);
void setProcessingOffset(const CameraSet& set, double value, bool throwOnError);
void setProcessingGain(const CameraSet& set, double value, bool throwOnError);
void setProcessingGamma(const CameraSet& set, double value, bool throwOnError);
void setProcessingInvert(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Compute and write the tables while the lookup-table type is the processor's; read the file and
// write them while it is the user file's. Failures are thrown.
void applyProcessingLut(const CameraSet& set);
void applyCustomLutFile(const CameraSet& set, const char* path);
void writeLookupTable(const CameraSet& set, const LutChannel& channel);
// Writes the camera's cached tables as a LUT file, one section each; an empty path writes nothing.
void saveLutFile(const CameraSet& set, const char* path);

// White balance of the Bayer applets: each colour's gain, 0 to the profile's largest gain, written
// to the camera's coefficient register as the double it is.
void setScalingFactorRed(const CameraSet& set, double value, bool throwOnError);
void setScalingFactorGreen(const CameraSet& set, double value, bool throwOnError);
void setScalingFactorBlue(const CameraSet& set, double value, bool throwOnError);

// Trigger outputs; a source set while the trigger is stopped asynchronously is only cached.
void setCameraActionCommandSource(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect0(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect1(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect2(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect3(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Grounds the profile's outputs (reapply clear) or applies the cached sources again; failures are
// thrown.
void resetTriggerOutputs(const CameraSet& set, bool reapply);
// Grounds, holds the trigger generator and applies the cached sources; failures are thrown.
void initTriggerOutputs(const CameraSet& set);

}  // namespace velq
