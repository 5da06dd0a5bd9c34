// A new TetraPlaneMosaic24 applet object: the values each camera port starts with, its DMA-to-port
// map and its name.
#include <gtest/gtest.h>

#include <cstdint>

#include "applets/TetraPlaneMosaic24/TetraPlaneMosaic24.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

using Block = CameraParameterBlock;

// A pointer to member lets one loop check fields by table row; the parameter name serves just to
// label a failure.
struct IntegerStart {
  const char* parameter;
  std::uint32_t Block::* field;
  std::uint32_t value;
};

// The pointer's type includes the field's type, so double fields need a table of their own.
struct DoubleStart {
  const char* parameter;
  double Block::* field;
  double value;
};

// The RGB output and the Bayer fields, which differ from the grayscale applets', and a few shared
// fields around them.
constexpr IntegerStart integerStarts[] = {
    {"FG_TIMEOUT", &Block::timeout, 1000000},
    {"FG_FORMAT", &Block::format, 2},
    {"FG_GEN_ROLL", &Block::genRoll, 0},
    {"FG_BAYERINIT", &Block::bayerInit, 2},
    {"FG_AREATRIGGERMODE", &Block::areaTriggerMode, 1},
    {"FG_TRIGGEROUT_SELECT1", &Block::triggerOutSelect1, 7},
    {"FG_DIGIO_OUTPUT", &Block::digIoOutput, 3},
};

// These values are all exact in binary floating point, so the test can compare them with plain
// equality and no tolerance.
constexpr DoubleStart doubleStarts[] = {
    {"FG_GEN_FREQ", &Block::genFreq, 40.0},
    {"FG_SCALINGFACTOR_BLUE", &Block::scalingFactorBlue, 1.0},
    {"FG_SCALINGFACTOR_GREEN", &Block::scalingFactorGreen, 1.0},
    {"FG_SCALINGFACTOR_RED", &Block::scalingFactorRed, 1.0},
    {"FG_TRIGGER_FRAMESPERSECOND", &Block::triggerFramesPerSecond, 8.0},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", &Block::triggerPulseFormGen0Width, 4000.0},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", &Block::triggerPulseFormGen1Width, 4.0},
};

// The values are read straight after construction, before any parameters are registered, so they
// come from the object itself.
TEST(TetraPlaneMosaic24Object, EveryPortStartsWithColorOutputAndNeutralWhiteBalance) {
  const FgGxWrapperImpl applet;
  for (std::int32_t port = 0; port < 4; ++port) {
    const Block& block = applet.cameraBlock(port);
    for (const IntegerStart& start : integerStarts)
      EXPECT_EQ(block.*start.field, start.value) << start.parameter << " port " << port;
    for (const DoubleStart& start : doubleStarts)
      EXPECT_EQ(block.*start.field, start.value) << start.parameter << " port " << port;
    EXPECT_TRUE(block.lut.empty()) << "the design has no lookup table";
  }
}

TEST(TetraPlaneMosaic24Object, DesignParameterIdsAndAddressesAreZeroUntilBound) {
  const FgGxWrapperImpl applet;
  const DesignRegisterMap& map = applet.designRegisterMap();
  // The size is asserted before the loop because an empty container would pass the loop without
  // checking anything.
  ASSERT_EQ(map.parameterIds.size(), 258u);
  for (const std::uint32_t id : map.parameterIds) EXPECT_EQ(id, 0u);
  ASSERT_EQ(map.registerAddresses.size(), 32u);
  for (const std::uint32_t address : map.registerAddresses) EXPECT_EQ(address, 0u);
}

TEST(TetraPlaneMosaic24Object, DmaIndicesZeroToThreeAreTheirOwnPortsAndNoOthersExist) {
  FgGxWrapperImpl applet;
  applet.registerParameters();
  for (std::int32_t dma = 0; dma < 4; ++dma) EXPECT_EQ(applet.portOfDma(dma), dma);
  // Covers the first index past the last port, a negative one and the largest 32-bit value.
  for (const std::int32_t dma : {4, -1, 2147483647}) {
    // A refused index is reported by throwing a plain int, not by a return value. If nothing is
    // thrown, ADD_FAILURE records it and the loop goes on to the next index.
    try {
      applet.portOfDma(dma);
      ADD_FAILURE() << "DMA index " << dma << " has a port";
    } catch (int code) {
      EXPECT_EQ(code, -2070) << dma;
    }
  }
}

TEST(TetraPlaneMosaic24Object, IsNamedAfterTheApplet) {
  FgGxWrapperImpl applet;
  // Compares the characters; plain equality on C strings would compare their addresses.
  EXPECT_STREQ(applet.getTypeName(), "TetraPlaneMosaic24");
}

}  // namespace
}  // namespace velq::TetraPlaneMosaic24
