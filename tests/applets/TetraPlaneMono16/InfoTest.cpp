// TetraPlaneMono16's own Info answers through the built library, read without an instance: its icon
// and design image at their real sizes, the per-port output format code, request 848, and every
// enumeration symbol with the mono camera formats in place of the colour ones.
#include <array>

#include "tests/applets/common/DocumentedSymbols.h"
#include "tests/applets/common/InfoRecordBytes.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t invalidParameter = -2070;

constexpr std::array<DocumentedSymbol, 9> formatSymbols{{
    {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO10_PACKED", 3}, {"MONO12", 4}, {"MONO12_PACKED", 5},
    {"MONO14", 7}, {"MONO16", 6}, {"FG_GRAY16", 1},
}};

class Mono16Info : public AppletTest {
protected:
  Mono16Info() : AppletTest("TetraPlaneMono16") {}
  std::int32_t symbol(const char* name) { return applet().Info(4352, 0, 0, const_cast<char*>(name), nullptr); }
};

TEST_F(Mono16Info, TheIconIsTheApplets32By32RgbaPngAtItsRealLength) {
  const std::vector<char> icon = recordOf(applet(), 1041);
  expectIs32By32RgbaPng(icon);
  EXPECT_EQ(icon, fileBytes(TETRA_PLANE_MONO16_ICON_FILE));
}

TEST_F(Mono16Info, TheDesignImageIsTheOneTheBuildWrites) {
  const std::vector<char> built = builtDesignImage("TetraPlaneMono16");
  ASSERT_FALSE(built.empty());
  EXPECT_EQ(recordOf(applet(), 1042), built);
}

TEST_F(Mono16Info, EveryPortDeliversOutputFormatThreeAndRequest848AnswersZero) {
  for (std::uint32_t port = 0; port < 4; ++port) EXPECT_EQ(applet().Info(4704, port, 0, nullptr, nullptr), 3) << port;
  EXPECT_EQ(applet().Info(4704, 4, 0, nullptr, nullptr), invalidParameter);
  EXPECT_EQ(applet().Info(848, 0, 0, nullptr, nullptr), 0);
}

TEST_F(Mono16Info, EverySymbolAnswersItsValueAndTheColourFormatsAreUnknown) {
  for (const auto& [name, value] : sharedAreaScanSymbols) EXPECT_EQ(symbol(name), value) << name;
  for (const auto& [name, value] : formatSymbols) EXPECT_EQ(symbol(name), value) << name;
  for (const char* name : {"FG_COL24", "RGB8_PACKED", "FG_GRAY", "LUT_TYPE_PROCESSING", "mono14", "MONO1"})
    EXPECT_EQ(symbol(name), invalidParameter) << name;
}

}  // namespace
}  // namespace velq::testing
