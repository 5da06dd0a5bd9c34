// TetraPlaneMosaic24's design-register binding list: its own roles beside the area-scan ones it shares,
// the binding order that the four-camera applets share, and the camera simulator's cache presets.
#include "applets/TetraPlaneMosaic24/DesignRegisterList.h"

#include "applets/common/registers/AreaScanRegisters.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras allCameras = cameraRange(0, 3);

constexpr std::array<DesignRegisterRow, 5> ownRoles{{
    {BayerFilterBayerInit, "Process#_Bayerfilter_BayerInit", allCameras, CameraPath},
    {WhiteBalanceBayerInit, "Process#_White_BayerInit", allCameras, CameraPath},
    {WhiteBalanceBlueCoefficient, "Process#_White_BlueCoefficient", allCameras, CameraPath},
    {WhiteBalanceGreenCoefficient, "Process#_White_GreenCoefficient", allCameras, CameraPath},
    {WhiteBalanceRedCoefficient, "Process#_White_RedCoefficient", allCameras, CameraPath},
}};
constexpr auto roles = areaScan::withSharedRows(ownRoles);
static_assert(std::size(roles) == 75);

// The trigger-control blocks open the list; the slave mode stands third in each block of cameras
// 1 to 3. Pairs of roles are bound camera by camera, as the other four-camera applets bind them.
constexpr DesignRegisterGroup bindingOrder[] = {
    {TriggerOutputSelect0, TriggerOutputSelect1, SynchronizeSlaveMode, TriggerModeSelectExternal,
     PulseFormGeneratorsEnable, MissingFrameResetMissing, PulseFormGenerator0ClearDownscale,
     PulseFormGenerator1ClearDownscale, GeneratorsClearQueuePulse, GeneratorsEnableQueue, DownscaleClear,
     GeneratorsClearDownscale},
    {CamPixelFormat},
    {BufferXLength},
    {BufferYLength},
    {BufferXOffset},
    {BufferYOffset},
    {BufferFillLevel},
    {BufferOverflow},
    // Both Bayer-pattern registers of a camera side by side: its setter writes them together.
    {BayerFilterBayerInit, WhiteBalanceBayerInit},
    {WhiteBalanceBlueCoefficient},
    {WhiteBalanceGreenCoefficient},
    {WhiteBalanceRedCoefficient},
    {GeneratorMinimumPeriod},
    {ReadQueueStatus},
    {ClearOverride},
    {TriggerInputDebounce},
    {TriggerInputStatus},
    {InputSelect},
    {InputPolarity},
    {InputDownscale},
    {InputDownscalePhase},
    {InputBypassSelect},
    {SoftwareTrigger},
    {GeneratorMaximumReached, GeneratorQueueValue},
    {InputStatisticsReadPulses},
    {InputStatisticsClearPulses},
    {InputStatisticsReadPeriod},
    {InputStatisticsReadMax},
    {InputStatisticsReadMin},
    {InputStatisticsClearMinMax},
    {SequenceDownscale, SequenceSelectedPulse},
    {QueueFullValue, QueueEnabled},
    {HysteresisOnLevel},
    {HysteresisOffLevel},
    {PulseFormGenerator0Downscale},
    {PulseFormGenerator0DownscalePhase},
    {PulseFormGenerator0Delay},
    {PulseFormGenerator0Width},
    {PulseFormGenerator1Downscale},
    {PulseFormGenerator1DownscalePhase},
    {PulseFormGenerator1Delay},
    {PulseFormGenerator1Width},
    {TriggerCameraSelect, TriggerCameraPolarity},
    {ActionCommandPendingCount},
    {TriggerOutputSelect0Polarity},
    {TriggerOutputSelect1Polarity},
    {OutputStatisticsSelect},
    {OutputStatisticsReadPulses},
    {OutputStatisticsClearPulses},
    {MissingFrameClear},
    {OutputEventSelect},
    {CamGenEnable},
    {CamGenStart},
    {CamGenWidth, CamGenLineWidth},
    {CamGenHeight},
    {CamGenActive, CamGenPassive},
    {CamGenRoll},
};

// The camera simulator's registers before the first write; the same in every applet that has them.
constexpr RegisterCachePreset cachePresets[] = {
    {CamGenEnable, 0},   {CamGenStart, 1},  {CamGenWidth, 2048}, {CamGenLineWidth, 2080},
    {CamGenHeight, 1024}, {CamGenActive, 3}, {CamGenPassive, 29}, {CamGenRoll, 1},
};

// The trigger unit is process 4 of the design, after the four camera paths.
constexpr DesignRegisterTable table{roles, bindingOrder, cachePresets, 4};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::TetraPlaneMosaic24
