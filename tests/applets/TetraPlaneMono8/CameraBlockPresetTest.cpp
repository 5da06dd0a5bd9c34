// The values a new TetraPlaneMono8 applet object holds in each camera port's parameter block.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"

namespace velq::TetraPlaneMono8 {
namespace {

// Checks the state that construction alone leaves in the applet: no parameter is registered or set
// before the blocks are read. Two tables pair a label with a pointer to a member of
// CameraParameterBlock and the value expected there, and the first test applies each row to the
// block of each port, so all four ports must start alike. The lookup table and the file names do
// not fit those tables and have a test of their own. The last test checks where the port numbers
// end.
constexpr std::int32_t portCount = 4;

// The member pointer selects what is compared; the parameter name only labels a failure.
struct IntegerPreset {
  const char* parameter;
  std::uint32_t CameraParameterBlock::* field;
  std::uint32_t value;
};

// Doubles need their own type because a pointer to an integer member cannot refer to a double
// member.
struct DoublePreset {
  const char* parameter;
  double CameraParameterBlock::* field;
  double value;
};

using Block = CameraParameterBlock;

// Enumerated parameters are given by their raw numbers. Format 3 is the profile's FG_GRAY, and the
// trigger output selects 6 and 7 are its inverted pulse generators 0 and 1. A field is checked
// only through its row, so a new integer field of the block needs one here.
constexpr IntegerPreset integerPresets[] = {
    {"FG_TIMEOUT", &Block::timeout, 1000000},
    {"FG_GBE_CAMTYPE", &Block::gbeCamType, 0},
    {"FG_WIDTH", &Block::width, 1024},
    {"FG_HEIGHT", &Block::height, 1024},
    {"FG_XOFFSET", &Block::xOffset, 0},
    {"FG_YOFFSET", &Block::yOffset, 0},
    {"FG_FORMAT", &Block::format, 3},
    {"FG_BITALIGNMENT", &Block::bitAlignment, 1},
    {"FG_GEN_ENABLE", &Block::genEnable, 0},
    {"FG_GEN_START", &Block::genStart, 1},
    {"FG_GEN_WIDTH", &Block::genWidth, 1024},
    {"FG_GEN_HEIGHT", &Block::genHeight, 1024},
    {"FG_GEN_LINE_GAP", &Block::genLineGap, 4},
    {"FG_GEN_ACCURACY", &Block::genAccuracy, 25},
    {"FG_GEN_ROLL", &Block::genRoll, 0},
    {"FG_MEDIAN", &Block::median, 0},
    {"FG_LUT_TYPE", &Block::lutType, 3},
    {"FG_PROCESSING_INVERT", &Block::processingInvert, 0},  // FG_OFF
    {"FG_AREATRIGGERMODE", &Block::areaTriggerMode, 1},     // ATM_GENERATOR
    {"FG_TRIGGERSTATE", &Block::triggerState, 2},           // TS_SYNC_STOP
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", &Block::triggerExceededPeriodLimitsClear, 1},
    {"FG_TRIGGERIN_SRC", &Block::triggerInSrc, 0},
    {"FG_TRIGGERIN_POLARITY", &Block::triggerInPolarity, 0},
    {"FG_TRIGGERIN_DOWNSCALE", &Block::triggerInDownscale, 1},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", &Block::triggerInDownscalePhase, 0},
    {"FG_TRIGGERIN_BYPASS_SRC", &Block::triggerInBypassSrc, 0},
    {"FG_SENDSOFTWARETRIGGER", &Block::sendSoftwareTrigger, 1},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", &Block::triggerInStatsPulseCountClear, 1},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", &Block::triggerInStatsMinMaxFrequencyClear, 1},
    {"FG_TRIGGER_MULTIPLY_PULSES", &Block::triggerMultiplyPulses, 1},
    {"FG_TRIGGERQUEUE_MODE", &Block::triggerQueueMode, 0},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", &Block::triggerQueueFillLevelEventOnThreshold, 2047},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", &Block::triggerQueueFillLevelEventOffThreshold, 2},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", &Block::triggerPulseFormGen0Downscale, 1},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", &Block::triggerPulseFormGen0DownscalePhase, 0},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", &Block::triggerPulseFormGen1Downscale, 1},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", &Block::triggerPulseFormGen1DownscalePhase, 0},
    {"FG_CAMERA_ACTION_COMMAND_SOURCE", &Block::cameraActionCommandSource, 0},
    {"FG_TRIGGEROUT_SELECT0", &Block::triggerOutSelect0, 6},
    {"FG_TRIGGEROUT_SELECT1", &Block::triggerOutSelect1, 7},
    {"FG_TRIGGEROUT_STATS_SOURCE", &Block::triggerOutStatsSource, 0},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", &Block::triggerOutStatsPulseCountClear, 1},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", &Block::missingCameraFrameResponseClear, 1},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", &Block::triggerOutputEventSelect, 0},
    {"FG_DIGIO_OUTPUT", &Block::digIoOutput, 3},
};

// These values are exact in binary, so the test compares them without a tolerance. They are the
// block's own presets and not what a register can hold: the debounce is 1.0 here, but a saved
// configuration shows 1.008, which is 21 steps of 48 ns.
constexpr DoublePreset doublePresets[] = {
    {"FG_GEN_FREQ", &Block::genFreq, 40.0},
    {"FG_PROCESSING_OFFSET", &Block::processingOffset, 0.0},
    {"FG_PROCESSING_GAIN", &Block::processingGain, 1.0},
    {"FG_PROCESSING_GAMMA", &Block::processingGamma, 1.0},
    {"FG_TRIGGER_FRAMESPERSECOND", &Block::triggerFramesPerSecond, 8.0},
    {"FG_TRIGGERIN_DEBOUNCE", &Block::triggerInDebounce, 1.0},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", &Block::triggerPulseFormGen0Delay, 0.0},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", &Block::triggerPulseFormGen0Width, 4000.0},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", &Block::triggerPulseFormGen1Delay, 0.0},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", &Block::triggerPulseFormGen1Width, 4.0},
};

TEST(TetraPlaneMono8CameraBlocks, EveryPortStartsWithTheDocumentedParameterValues) {
  const FgGxWrapperImpl applet;
  for (std::int32_t port = 0; port < portCount; ++port) {
    const CameraParameterBlock& block = applet.cameraBlock(port);
    for (const IntegerPreset& preset : integerPresets) {
      // The dot binds tighter than the member-pointer operator, so preset.field is taken first and
      // then applied to the block.
      EXPECT_EQ(block.*preset.field, preset.value) << preset.parameter << " on port " << port;
    }
    for (const DoublePreset& preset : doublePresets) {
      EXPECT_EQ(block.*preset.field, preset.value) << preset.parameter << " on port " << port;
    }
  }
}

TEST(TetraPlaneMono8CameraBlocks, EveryPortStartsWithAZeroLookupTableOf256EntriesAndNoFileNames) {
  const FgGxWrapperImpl applet;
  for (std::int32_t port = 0; port < portCount; ++port) {
    const CameraParameterBlock& block = applet.cameraBlock(port);
    ASSERT_EQ(block.lut.size(), 256u);
    // The entries are zero although the gain and gamma presets are 1.0, so construction does not
    // compute the table from them.
    for (const std::uint32_t entry : block.lut) EXPECT_EQ(entry, 0u) << "port " << port;
    EXPECT_EQ(block.lutCustomFile, "") << "port " << port;
    EXPECT_EQ(block.lutSaveFile, "") << "port " << port;
  }
}

TEST(TetraPlaneMono8CameraBlocks, OnlyPortsZeroToThreeHaveABlock) {
  const FgGxWrapperImpl applet;
  // Port 3 is the last one with a block. Port 4 throws std::out_of_range, whereas portOfDma
  // reports a bad index by throwing an int.
  EXPECT_NO_THROW(applet.cameraBlock(portCount - 1));
  EXPECT_THROW(applet.cameraBlock(portCount), std::out_of_range);
}

}  // namespace
}  // namespace velq::TetraPlaneMono8
