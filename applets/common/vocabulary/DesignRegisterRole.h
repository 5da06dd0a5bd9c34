// The roles of the design registers that the shared per-camera code reaches: a register is a role
// and a camera index, never a design name. Each applet's binding list says which roles its design
// has, for which cameras, and under which name.
#pragma once

#include <cstdint>

namespace velq {

// Camera ports of the largest applet; camera indices are below this.
inline constexpr std::uint32_t maxCameras = 4;

enum class DesignRegisterRole : std::uint16_t {
  // Camera path (process k of the design).
  LookupTableContent,
  CamPixelFormat,
  BufferXLength,
  BufferYLength,
  BufferXOffset,
  BufferYOffset,
  BufferFillLevel,
  BufferOverflow,
  MedianOff,
  // The colour applets' median filter: one box per colour channel, each with its off switch.
  MedianBoxRedOff,
  MedianBoxGreenOff,
  MedianBoxBlueOff,
  BayerFilterBayerInit,
  WhiteBalanceBayerInit,
  WhiteBalanceBlueCoefficient,
  WhiteBalanceGreenCoefficient,
  WhiteBalanceRedCoefficient,
  // Trigger unit: start, stop and mode transitions.
  TriggerOutputSelect0,
  TriggerOutputSelect1,
  TriggerModeSelectExternal,
  PulseFormGeneratorsEnable,
  MissingFrameResetMissing,
  PulseFormGenerator0ClearDownscale,
  PulseFormGenerator1ClearDownscale,
  GeneratorsClearQueuePulse,
  GeneratorsEnableQueue,
  DownscaleClear,
  GeneratorsClearDownscale,
  SynchronizeSlaveMode,
  // Trigger unit: rate, queue and monitoring.
  GeneratorMinimumPeriod,
  ReadQueueStatus,
  ClearOverride,
  TriggerInputDebounce,
  TriggerInputStatus,
  // Trigger unit: input selection and statistics.
  InputSelect,
  InputPolarity,
  InputDownscale,
  InputDownscalePhase,
  InputBypassSelect,
  SoftwareTrigger,
  GeneratorMaximumReached,
  GeneratorQueueValue,
  InputStatisticsReadPulses,
  InputStatisticsClearPulses,
  InputStatisticsReadPeriod,
  InputStatisticsReadMax,
  InputStatisticsReadMin,
  InputStatisticsClearMinMax,
  SequenceDownscale,
  SequenceSelectedPulse,
  QueueFullValue,
  QueueEnabled,
  HysteresisOnLevel,
  HysteresisOffLevel,
  // Trigger unit: pulse-form generators.
  PulseFormGenerator0Downscale,
  PulseFormGenerator0DownscalePhase,
  PulseFormGenerator0Delay,
  PulseFormGenerator0Width,
  PulseFormGenerator1Downscale,
  PulseFormGenerator1DownscalePhase,
  PulseFormGenerator1Delay,
  PulseFormGenerator1Width,
  // Trigger unit: camera trigger and outputs.
  TriggerCameraSelect,
  TriggerCameraPolarity,
  ActionCommandPendingCount,
  TriggerOutputSelect0Polarity,
  TriggerOutputSelect1Polarity,
  OutputStatisticsSelect,
  OutputStatisticsReadPulses,
  OutputStatisticsClearPulses,
  MissingFrameClear,
  OutputEventSelect,
  // Board registers of the camera simulator.
  CamGenEnable,
  CamGenStart,
  CamGenWidth,
  CamGenLineWidth,
  CamGenHeight,
  CamGenActive,
  CamGenPassive,
  CamGenRoll,
  // Trigger units with four outputs and four pulse-form generators per camera.
  TriggerOutputSelect2,
  TriggerOutputSelect3,
  TriggerOutputSelect2Polarity,
  TriggerOutputSelect3Polarity,
  PulseFormGenerator2ClearDownscale,
  PulseFormGenerator3ClearDownscale,
  PulseFormGenerator2Downscale,
  PulseFormGenerator2DownscalePhase,
  PulseFormGenerator2Delay,
  PulseFormGenerator2Width,
  PulseFormGenerator3Downscale,
  PulseFormGenerator3DownscalePhase,
  PulseFormGenerator3Delay,
  PulseFormGenerator3Width,
  // Link aggregation: the two GigE Vision ports that together deliver one camera's image.
  LagLineLengthPort0,
  LagLineLengthPort1,
  LagPixelFormatPort0,
  LagPixelFormatPort1,
  LagSwap,
  LagSelectTop,
  LagSelectBottom,
  LagCameraWidth,
  // Camera path of the colour link-aggregation design: one lookup table per colour.
  LookupTableRedContent,
  LookupTableGreenContent,
  LookupTableBlueContent,
  // Camera path of the line-scan designs: where frames are split, and two status inputs and outputs.
  SplitImageHeight,
  StatusIn0,
  StatusIn1,
  StatusOut0,
  StatusOut1,
  // Camera path of the grayscale link-aggregation design: a second frame buffer beside the first,
  // and the output stage's pixel format and bit alignment.
  SecondBufferXLength,
  SecondBufferYLength,
  SecondBufferXOffset,
  SecondBufferYOffset,
  SecondBufferFillLevel,
  OutputFormatSelect,
  OutputBitAlignment,
};

}  // namespace velq
