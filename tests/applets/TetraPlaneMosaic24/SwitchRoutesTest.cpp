// The routes of TetraPlaneMosaic24's set and get switches that are its own: the Bayer pattern and
// the gains on every port, the description request and a runtime parameter passed through.
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "tests/applets/TetraPlaneMosaic24/BayerParameters.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

using namespace mosaic24;

// This id is used directly because the documented parameter table has no name for it.
constexpr std::int32_t parameterDescription = 24114;
constexpr std::int32_t numberOfCameras = 3060;

class SwitchRoutesTest : public SetterSession {
protected:
  SwitchRoutesTest() : SetterSession("TetraPlaneMosaic24") {}

  // The description request: the name goes in, the text comes back in the same buffer.
  std::int32_t describe(const std::string& name, std::uint32_t dma, std::vector<char>& buffer) {
    // The fill makes writes past the name visible, and refilling on each call wipes the previous
    // answer when a test reuses the buffer.
    buffer.assign(256, '#');
    // The extra byte copies the terminating zero. The name has to fit into the 256 bytes together
    // with it.
    std::memcpy(buffer.data(), name.c_str(), name.size() + 1);
    return applet().Fg_getParameterWithType(slot(), parameterDescription, buffer.data(), dma, 2);
  }
};

// Each port gets values of its own; each reads back its own and has written only its own process.
TEST_F(SwitchRoutesTest, EachPortsBayerAndGainIdsReachThatPortsMembersAndProcess) {
  // Ports are 0.25 apart and the colours within a port 0.0625, so no two values coincide: port 0
  // gets 0.25, 0.3125 and 0.375, and port 1 starts at 0.5. All are multiples of 1/16 and exact in
  // binary, which allows comparison without a tolerance.
  const auto gainOf = [](std::uint32_t port, std::size_t colour) {
    return 0.25 * (1 + port) + 0.0625 * static_cast<double>(colour);
  };
  // All ports are written before any is read back, so a member or register shared by two ports
  // would hold the later port's value and fail for the earlier one. The port number also serves as
  // the pattern, whose valid values are 0 to 3.
  for (std::uint32_t port = 0; port < 4; ++port) {
    ASSERT_EQ(set(bayerInit, port, port), 0) << port;
    for (std::size_t colour = 0; colour < gains.size(); ++colour)
      ASSERT_EQ(setDouble(gains[colour].id, gainOf(port, colour), port), 0) << port;
  }
  for (std::uint32_t port = 0; port < 4; ++port) {
    SCOPED_TRACE(port);
    EXPECT_EQ(get(bayerInit, port), port);
    // One pattern parameter feeds two design registers, the filter's and the white balance's, and
    // both must follow it.
    EXPECT_EQ(designValue(processRegister(port, filterPattern).c_str(), port), port);
    EXPECT_EQ(designValue(processRegister(port, whiteBalancePattern).c_str(), port), port);
    for (std::size_t colour = 0; colour < gains.size(); ++colour) {
      EXPECT_EQ(get<double>(gains[colour].id, port), gainOf(port, colour)) << gains[colour].coefficient;
      // The register value is the raw 64-bit pattern of a double, so it is reinterpreted, not
      // converted: 0.25 is held as 0x3FD0000000000000, which a numeric cast would turn into a huge
      // number.
      EXPECT_EQ(std::bit_cast<double>(designValue(processRegister(port, gains[colour].coefficient).c_str(), port)),
                gainOf(port, colour))
          << gains[colour].coefficient;
    }
  }
}

TEST_F(SwitchRoutesTest, TheDescriptionRequestAnswersTheNamedParametersTextOnEveryPort) {
  const struct {
    const char* name;
    const char* description;
  } cases[] = {
      {"FG_WIDTH", "Image width of the acquisition ROI."},
      {"FG_GEN_WIDTH", ""},
      {"FG_BAYERINIT", "Select the Bayer pattern starting at the top left corner."},
      {"FG_SCALINGFACTOR_RED", "Red gain of the Bayer white balancing."},
  };
  std::vector<char> buffer;
  for (std::uint32_t port = 0; port < 4; ++port)
    for (const auto& [name, description] : cases) {
      // A result of 0 with an empty text, as for FG_GEN_WIDTH, is a valid answer. It differs from
      // the error that an unknown name gets.
      ASSERT_EQ(describe(name, port, buffer), 0) << name << " on port " << port;
      EXPECT_STREQ(buffer.data(), description) << name << " on port " << port;
    }
}

TEST_F(SwitchRoutesTest, NamesWithoutADescriptionAreInvalidAndLeaveTheBufferAlone) {
  std::vector<char> buffer;
  for (const std::string name : {"FG_MEDIAN", "FG_LUT_TYPE", "fg_width", "FG_WIDTH ", ""}) {
    EXPECT_EQ(describe(name, 1, buffer), invalidParameter) << '"' << name << '"';
    EXPECT_EQ(std::string(buffer.data()), name);
    // The byte after the terminator must still hold the fill. For "FG_MEDIAN" the zero is at 9 and
    // the byte checked is 10; for the empty name it is byte 1.
    EXPECT_EQ(buffer[name.size() + 1], '#');
  }
}

// With direct register access on, "DRA_" names are registered, but have no description.
class RegisterAccessSwitchRoutesTest : public SwitchRoutesTest {
protected:
  ScopedEnvironment registerAccess_{"VELQ_ENABLE_DRA", "yes"};
};

TEST_F(RegisterAccessSwitchRoutesTest, RegisterNamesHaveNoDescription) {
  // This shows first that the name is registered, so the refusal below comes from the lack of a
  // description and not from an unknown name.
  ASSERT_EQ(applet().Fg_getParameterIdByName(slot(), "DRA_CamGenEnable0"), 1000000 + 0x1000);
  std::vector<char> buffer;
  EXPECT_EQ(describe("DRA_CamGenEnable0", 0, buffer), invalidParameter);
  EXPECT_STREQ(buffer.data(), "DRA_CamGenEnable0");
}

TEST_F(SwitchRoutesTest, TheDescriptionRequestCannotBeWritten) {
  const char name[] = "FG_WIDTH";
  // The id is known but can only be read, so each port answers notAvailable, not invalidParameter.
  for (std::uint32_t port = 0; port < 4; ++port)
    EXPECT_EQ(applet().Fg_setParameterWithType(slot(), parameterDescription, name, port, 2), notAvailable) << port;
}

TEST_F(SwitchRoutesTest, TheNumberOfCamerasIsAskedOfTheRuntimeWithTheCallersTypeAndDmaIndex) {
  const struct {
    std::uint32_t dma;
    std::int32_t type;
  } cases[] = {{1, 1}, {3, 4}, {0, 2}};
  // The pairs differ in both values, so a fixed or swapped type or index in the forwarded call
  // would show up in at least one of them.
  for (const auto& [dma, type] : cases) {
    // Clearing the log for each case makes the single read found below the one this case caused.
    boardsim_log_clear();
    // Starting from 0 in a 64-bit variable lets an answer narrower than 64 bits still read as 4 on
    // a little-endian host.
    std::uint64_t cameras = 0;
    ASSERT_EQ(applet().Fg_getParameterWithType(slot(), numberOfCameras, &cameras, dma, type), 0) << type;
    EXPECT_EQ(cameras, 4u) << type;
    const auto reads = loggedCalls("Fg_getParameterWithType");
    ASSERT_EQ(reads.size(), 1u) << type;
    EXPECT_EQ(reads[0].id, numberOfCameras);
    EXPECT_EQ(reads[0].dma, dma);
    EXPECT_EQ(reads[0].type, type);
  }
}

}  // namespace
}  // namespace velq::testing
