// The last accepted value of each parameter of one camera port of an area-scan applet, at the
// values the applet object starts every port with (an applet sizes the lookup table to its own).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velq {

// What a port's trigger unit holds of the settings that the trigger-mode controller's steps write,
// as they were last written (by a step, or by a source's, the rate's or the queue mode's set),
// starting from the design's power-up values (0); no parameter of its own. A setting whose write
// failed is unknown until it is written again.
inline constexpr std::uint32_t unknownRouting = 0xFFFFFFFF;
// Where the camera trigger and the outputs are: on their cached sources, or (the outputs only) on
// the constant level with their cached sources' inverts, as grounding leaves them; at power-up
// neither.
inline constexpr std::uint32_t onCachedSources = 1;
inline constexpr std::uint32_t outputsGrounded = 2;
struct TriggerRouting {
  std::uint32_t cameraTrigger = unknownRouting;
  std::uint32_t outputs = unknownRouting;
  std::uint32_t externalSelect = 0;             // the external-trigger select
  std::uint32_t slaveMode = 0;                  // the slave-mode select (every port but the first)
  std::uint32_t pulseFormGeneratorsEnable = 0;  // the pulse-form generators' enable
  std::uint32_t generatorHeld = 0;              // 1 while the trigger generator is held
  std::uint32_t queueEnable = 0;                // the trigger generator's queue enable
  std::uint32_t periodOfRate = 0;               // 1 while the period register is the stored rate's
  // A design write of a change of mode or state, or of a source, was refused since the mode or the
  // state was last set, or the start-up pass ended before it readied the port: the port is part way,
  // and the next set of either puts it right.
  bool interrupted = false;
};

// Each field caches the parameter named beside it. The integer presets are plain 32-bit values;
// the fields hold them unsigned, as the setters take them.
struct CameraParameterBlock {
  std::uint32_t timeout = 1000000;        // FG_TIMEOUT
  std::uint32_t gbeCamType = 0;           // FG_GBE_CAMTYPE, MONO8
  std::uint32_t width = 1024;             // FG_WIDTH, pixels
  std::uint32_t height = 1024;            // FG_HEIGHT, lines
  std::uint32_t xOffset = 0;              // FG_XOFFSET, pixels
  std::uint32_t yOffset = 0;              // FG_YOFFSET, lines
  std::uint32_t format = 3;               // FG_FORMAT; the applet object starts it at its own
  std::uint32_t bitAlignment = 1;         // FG_BITALIGNMENT, FG_LEFT_ALIGNED
  std::uint32_t genEnable = 0;            // FG_GEN_ENABLE
  std::uint32_t genStart = 1;             // FG_GEN_START
  std::uint32_t genWidth = 1024;          // FG_GEN_WIDTH, pixels
  std::uint32_t genHeight = 1024;         // FG_GEN_HEIGHT, lines
  std::uint32_t genLineGap = 4;           // FG_GEN_LINE_GAP, pixels
  double genFreq = 40.0;                  // FG_GEN_FREQ, MHz
  std::uint32_t genAccuracy = 25;         // FG_GEN_ACCURACY
  std::uint32_t genRoll = 0;              // FG_GEN_ROLL
  std::uint32_t median = 0;               // FG_MEDIAN
  std::uint32_t lutType = 3;              // FG_LUT_TYPE
  std::vector<std::uint32_t> lut;         // FG_LUT_VALUE, the applet's lutEntries entries, all 0
  std::string lutCustomFile;              // FG_LUT_CUSTOM_FILE
  std::string lutSaveFile;                // FG_LUT_SAVE_FILE
  double processingOffset = 0.0;          // FG_PROCESSING_OFFSET
  double processingGain = 1.0;            // FG_PROCESSING_GAIN
  double processingGamma = 1.0;           // FG_PROCESSING_GAMMA
  std::uint32_t processingInvert = 0;     // FG_PROCESSING_INVERT, FG_OFF
  // The Bayer applets' demosaicing and white balance; unused by the others, which keep these values.
  std::uint32_t bayerInit = 2;            // FG_BAYERINIT, RedFollowedByGreen
  double scalingFactorBlue = 1.0;         // FG_SCALINGFACTOR_BLUE
  double scalingFactorGreen = 1.0;        // FG_SCALINGFACTOR_GREEN
  double scalingFactorRed = 1.0;          // FG_SCALINGFACTOR_RED
  std::uint32_t areaTriggerMode = 1;      // FG_AREATRIGGERMODE, ATM_GENERATOR
  std::uint32_t triggerState = 2;         // FG_TRIGGERSTATE, TS_SYNC_STOP
  double triggerFramesPerSecond = 8.0;    // FG_TRIGGER_FRAMESPERSECOND, Hz
  std::uint32_t triggerExceededPeriodLimitsClear = 1;  // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR
  double triggerInDebounce = 1.0;         // FG_TRIGGERIN_DEBOUNCE, microseconds
  std::uint32_t triggerInSrc = 0;         // FG_TRIGGERIN_SRC
  std::uint32_t triggerInPolarity = 0;    // FG_TRIGGERIN_POLARITY
  std::uint32_t triggerInDownscale = 1;   // FG_TRIGGERIN_DOWNSCALE
  std::uint32_t triggerInDownscalePhase = 0;  // FG_TRIGGERIN_DOWNSCALE_PHASE
  std::uint32_t triggerInBypassSrc = 0;   // FG_TRIGGERIN_BYPASS_SRC
  std::uint32_t sendSoftwareTrigger = 1;  // FG_SENDSOFTWARETRIGGER, pulses of the last software trigger
  std::uint32_t triggerInStatsPulseCountClear = 1;       // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR
  std::uint32_t triggerInStatsMinMaxFrequencyClear = 1;  // FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR
  std::uint32_t triggerMultiplyPulses = 1;               // FG_TRIGGER_MULTIPLY_PULSES
  std::uint32_t triggerQueueMode = 0;                    // FG_TRIGGERQUEUE_MODE
  std::uint32_t triggerQueueFillLevelEventOnThreshold = 2047;  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
  std::uint32_t triggerQueueFillLevelEventOffThreshold = 2;    // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
  std::uint32_t triggerPulseFormGen0Downscale = 1;       // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
  std::uint32_t triggerPulseFormGen0DownscalePhase = 0;  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
  double triggerPulseFormGen0Delay = 0.0;                // FG_TRIGGER_PULSEFORMGEN0_DELAY, microseconds
  double triggerPulseFormGen0Width = 4000.0;             // FG_TRIGGER_PULSEFORMGEN0_WIDTH, microseconds
  std::uint32_t triggerPulseFormGen1Downscale = 1;       // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
  std::uint32_t triggerPulseFormGen1DownscalePhase = 0;  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
  double triggerPulseFormGen1Delay = 0.0;                // FG_TRIGGER_PULSEFORMGEN1_DELAY, microseconds
  double triggerPulseFormGen1Width = 4.0;  // FG_TRIGGER_PULSEFORMGEN1_WIDTH, microseconds; not generator 0's 4000
  // Generators 2 and 3 and outputs 2 and 3 of the trigger units that have them.
  std::uint32_t triggerPulseFormGen2Downscale = 1;       // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
  std::uint32_t triggerPulseFormGen2DownscalePhase = 0;  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
  double triggerPulseFormGen2Delay = 0.0;                // FG_TRIGGER_PULSEFORMGEN2_DELAY, microseconds
  double triggerPulseFormGen2Width = 4.0;                // FG_TRIGGER_PULSEFORMGEN2_WIDTH, microseconds
  std::uint32_t triggerPulseFormGen3Downscale = 1;       // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
  std::uint32_t triggerPulseFormGen3DownscalePhase = 0;  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
  double triggerPulseFormGen3Delay = 0.0;                // FG_TRIGGER_PULSEFORMGEN3_DELAY, microseconds
  double triggerPulseFormGen3Width = 4.0;                // FG_TRIGGER_PULSEFORMGEN3_WIDTH, microseconds
  std::uint32_t cameraActionCommandSource = 0;           // FG_CAMERA_ACTION_COMMAND_SOURCE
  std::uint32_t triggerOutSelect0 = 6;                   // FG_TRIGGEROUT_SELECT0
  std::uint32_t triggerOutSelect1 = 7;                   // FG_TRIGGEROUT_SELECT1
  std::uint32_t triggerOutSelect2 = 5;                   // FG_TRIGGEROUT_SELECT2, VCC
  std::uint32_t triggerOutSelect3 = 5;                   // FG_TRIGGEROUT_SELECT3, VCC
  std::uint32_t triggerOutStatsSource = 0;               // FG_TRIGGEROUT_STATS_SOURCE
  std::uint32_t triggerOutStatsPulseCountClear = 1;      // FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR
  std::uint32_t missingCameraFrameResponseClear = 1;     // FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR
  std::uint32_t triggerOutputEventSelect = 0;            // FG_TRIGGER_OUTPUT_EVENT_SELECT
  std::uint32_t digIoOutput = 3;                         // FG_DIGIO_OUTPUT
  // The link-aggregation applets' two GigE Vision ports per camera.
  std::uint32_t mtuSize = 7204;       // FG_MTU_SIZE, bytes
  std::uint32_t swapChannels = 1;     // FG_SWAP_CHANNELS, FG_YES
  std::uint32_t cameraWidth = 1024;   // FG_CAMERA_WIDTH, pixels
  // The colour applets' three lookup tables (FG_LUT_VALUE_RED, _GREEN, _BLUE), each of the applet's
  // lutEntries entries, all 0.
  std::vector<std::uint32_t> lutRed;
  std::vector<std::uint32_t> lutGreen;
  std::vector<std::uint32_t> lutBlue;
  // The Bayer pattern code from which the Bayer applets last derived the pattern their design is
  // told, which the region's offsets shift; RedFollowedByGreen.
  std::uint32_t bayerPattern = 2;
  TriggerRouting triggerRouting;
};

}  // namespace velq
