// The TetraPlaneMono8 applet object after registration: its DMA-to-port map and its constants.
#include <gtest/gtest.h>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"

namespace velq::TetraPlaneMono8 {
namespace {

// Builds an applet object without a host session, registers its parameters and checks what it
// answers: DMA indices 0 to 3 give the same port number, other indices make portOfDma throw a
// plain int.
TEST(TetraPlaneMono8Object, DmaIndicesZeroToThreeAreTheirOwnPortsAndNoOthersExist) {
  FgGxWrapperImpl applet;
  applet.registerParameters();
  for (std::int32_t dma = 0; dma < 4; ++dma) EXPECT_EQ(applet.portOfDma(dma), dma);
  // One past the last index, a negative one and the largest value probe both bounds.
  for (const std::int32_t dma : {4, -1, 2147483647}) {
    try {
      applet.portOfDma(dma);
      ADD_FAILURE() << "DMA index " << dma << " has a port";
    } catch (int code) {
      EXPECT_EQ(code, -2070) << dma;
    }
  }
}

TEST(TetraPlaneMono8Object, ConstantsComeFromTheProfile) {
  FgGxWrapperImpl applet;
  EXPECT_STREQ(applet.getTypeName(), "TetraPlaneMono8");
  EXPECT_STREQ(applet.getDesignImageName(), "TetraPlaneMono8.hap");
  EXPECT_EQ(applet.getAppletVersion(), 3u);
  EXPECT_EQ(applet.getAppletRevision(), 0u);
  EXPECT_EQ(applet.getAppletId(), 0);
}

}  // namespace
}  // namespace velq::TetraPlaneMono8
