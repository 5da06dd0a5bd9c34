// TetraPlaneMono8's default set: the camera-simulator registers cleared, then every port's
// parameters set to their defaults in an order in which each setter's bounds already hold.
#include <array>

#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"
#include "applets/common/camera/CameraSetters.h"

namespace velq::TetraPlaneMono8 {
namespace {

using IntegerSetter = void (*)(const CameraSet&, std::uint32_t, bool);
using DoubleSetter = void (*)(const CameraSet&, double, bool);

// One default: a setter of either form with its value.
struct Default {
  IntegerSetter integer = nullptr;
  DoubleSetter real = nullptr;
  double value = 0;

  void applyTo(const CameraSet& set) const {
    if (integer != nullptr) integer(set, static_cast<std::uint32_t>(value), false);
    else real(set, value, false);
  }
};
constexpr Default integer(IntegerSetter setter, std::uint32_t value) {
  return {setter, nullptr, static_cast<double>(value)};
}
constexpr Default real(DoubleSetter setter, double value) { return {nullptr, setter, value}; }

constexpr std::array<Default, 45> defaults{{
    integer(setTimeout, 1000000),
    integer(setGbeCamType, 0),
    integer(setWidth, 1024),
    integer(setHeight, 1024),
    integer(setXOffset, 0),
    integer(setYOffset, 0),
    integer(setFormat, 3),
    integer(setBitAlignment, 1),
    integer(setGenEnable, 0),
    integer(setGenStart, 1),
    integer(setGenWidth, 1024),
    integer(setGenHeight, 1024),
    integer(setGenLineGap, 4),
    real(setGenFreq, 40.0),
    integer(setGenAccuracy, 25),
    integer(setGenRoll, 0),
    integer(setMedian, 0),
    integer(setLutType, 3),
    integer(setAreaTriggerMode, 1),
    integer(setTriggerState, 2),
    real(setTriggerFramesPerSecond, 8.0),
    real(setTriggerInDebounce, 1.0),
    integer(setTriggerInSrc, 0),
    integer(setTriggerInPolarity, 0),
    integer(setTriggerInDownscale, 1),
    integer(setTriggerInDownscalePhase, 0),
    integer(setTriggerInBypassSrc, 0),
    integer(setTriggerInStatsPulseCountClear, 1),
    integer(setTriggerMultiplyPulses, 1),
    integer(setTriggerQueueMode, 0),
    integer(setTriggerQueueFillLevelEventOnThreshold, 2047),
    integer(setTriggerQueueFillLevelEventOffThreshold, 2),
    integer(setTriggerPulseFormGen0Downscale, 1),
    integer(setTriggerPulseFormGen0DownscalePhase, 0),
    real(setTriggerPulseFormGen0Delay, 0.0),
    real(setTriggerPulseFormGen0Width, 4000.0),
    integer(setTriggerPulseFormGen1Downscale, 1),
    integer(setTriggerPulseFormGen1DownscalePhase, 0),
    real(setTriggerPulseFormGen1Delay, 0.0),
    real(setTriggerPulseFormGen1Width, 4.0),
    integer(setCameraActionCommandSource, 0),
    integer(setTriggerOutSelect0, 6),
    integer(setTriggerOutSelect1, 7),
    integer(setTriggerOutStatsSource, 0),
    integer(setTriggerOutputEventSelect, 0),
}};

}  // namespace

// Each setter runs with throwOnError clear: a value the hardware refuses leaves that parameter
// as it was and the set goes on. Nothing leaves the default set.
void FgGxWrapperImpl::applyDefaultParameters() {
  try {
    DesignRegisterAccess{*this, registerMap}.clearBoardRegisters();
    for (std::uint32_t camera = 0; camera < profile.cameraCount; ++camera) {
      const CameraSet set = cameraSet(camera);
      for (const Default& setting : defaults) setting.applyTo(set);
    }
  } catch (...) {
  }
}

}  // namespace velq::TetraPlaneMono8
