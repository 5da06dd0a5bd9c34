// The shared fixture of the design-register tests.
#include "tests/applets/common/DesignRegisterTesting.h"

#include <fstream>
#include <sstream>

#include "interfaces/bitrun.h"
#include "sim/design/DesignImage.h"

namespace velq::testing {

// A file that cannot be opened gives an empty string, not a failure at this point.
std::string tetraPlaneMono8DesignText() {
  std::ifstream file(TETRA_PLANE_MONO8_DESIGN_FILE);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The order matters: openDesign opens the runtime on the board, so the board and the runtime
// library must be there first.
void DesignRegisterTest::SetUp() {
  boardsim_reset();
  board = boardsim_create_board();
  ASSERT_EQ(applet.loadRuntimeLibrary("grabcore5.dll"), 0);
  openDesign(tetraPlaneMono8DesignText());
}

// A failed ASSERT leaves only this function, and the calling test carries on.
void DesignRegisterTest::openDesign(const std::string& description) {
  const sim::DesignParseResult parsed = sim::parseDesignDescription(description);
  ASSERT_TRUE(parsed.design) << parsed.error;
  const std::vector<std::uint8_t> image = sim::encodeDesignImage(*parsed.design);
  design = hapLoadFromMemory(image.data(), image.size(), 1);
  ASSERT_NE(design, nullptr);
  ASSERT_EQ(applet.initRuntimeHandle("TetraPlaneMono8.hap", board, design, 0), 0);
  applet.setHandles(board, design);
  // Cleared last, so that loading and opening leave no entries and a test sees only its own calls.
  boardsim_log_clear();
}

std::vector<BoardsimLogEntry> DesignRegisterTest::logEntries() const {
  std::vector<BoardsimLogEntry> entries(boardsim_log_count());
  for (std::uint64_t i = 0; i < entries.size(); ++i) boardsim_log_entry(i, &entries[i]);
  return entries;
}

}  // namespace velq::testing
