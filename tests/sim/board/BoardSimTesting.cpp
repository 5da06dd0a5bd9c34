// The shared fixtures and the test design of the simulated board's tests.
#include "tests/sim/board/BoardSimTesting.h"

#include <filesystem>

#include "interfaces/bitrun.h"
#include "sim/design/DesignImage.h"

namespace velq::sim::testing {

std::vector<std::uint8_t> testDesignImage() {
  // The raw string starts with a line break, so the parser sees an empty first line before the
  // design line. Several tests rely on the order of the registers and events here, as register
  // numbers and event indices follow it.
  const DesignParseResult parsed = parseDesignDescription(R"(
design BoardSimTestDesign
parameter Width
parameter Lut
parameter Status
parameter Idle = 0x100000001
register Narrow 0x1000 32 rw
register Wide 0x2000 64 rw
register ReadOnly 0x3000 16 ro
event FrameStart 1
event FrameEnd 0
)");
  // EXPECT is used because ASSERT cannot return from a function with a value. On a parse error the
  // test is marked as failed and an empty image is returned, so the missing design is never
  // dereferenced.
  EXPECT_TRUE(parsed.design) << parsed.error;
  return parsed.design ? encodeDesignImage(*parsed.design) : std::vector<std::uint8_t>{};
}

void* loadTestDesign() {
  const std::vector<std::uint8_t> image = testDesignImage();
  // The image is destroyed when this function returns, so the design must not depend on these
  // bytes afterwards.
  return hapLoadFromMemory(image.data(), image.size(), 1);
}

std::string outputFolder() {
  // The function's own address serves to find the module that contains it, which works whatever
  // the current directory is.
  return std::filesystem::path(os::modulePathOf(reinterpret_cast<const void*>(&outputFolder))).parent_path().string();
}

// A failed load is not reported here; RuntimeTest::SetUp checks module() before it calls an entry.
RuntimeLibrary::RuntimeLibrary(const std::string& fileName) : module_(os::loadLibrary(fileName.c_str())) {}

RuntimeLibrary::~RuntimeLibrary() { os::freeLibrary(module_); }

// Keeps only the addresses of the entries and no hold on the library, which must therefore outlive
// it. RuntimeTest declares library before fg, so it is loaded first and freed last.
Runtime::Runtime(const RuntimeLibrary& library)
    : initHandleSlaveAware(library.entry<grabcore5::InitHandleSlaveAware>("Fg_InitHandleSlaveAware")),
      initHandle(library.entry<grabcore5::InitHandle>("Fg_InitHandle")),
      getLastErrorNumber(library.entry<grabcore5::GetLastErrorNumber>("Fg_getLastErrorNumber")),
      getParameterIdByName(library.entry<grabcore5::GetParameterIdByName>("Fg_getParameterIdByName")),
      setParameterWithType(library.entry<grabcore5::SetParameterWithType>("Fg_setParameterWithType")),
      getParameterWithType(library.entry<grabcore5::GetParameterWithType>("Fg_getParameterWithType")),
      setParameter(library.entry<grabcore5::SetParameter>("Fg_setParameter")),
      getParameter(library.entry<grabcore5::GetParameter>("Fg_getParameter")),
      getParameterInfo(library.entry<grabcore5::GetParameterInfo>("Fg_getParameterInfo")),
      getAppletId(library.entry<grabcore5::GetAppletId>("Fg_getAppletId")),
      acquireEx(library.entry<grabcore5::AcquireEx>("Fg_AcquireEx")),
      stopAcquireEx(library.entry<grabcore5::StopAcquireEx>("Fg_stopAcquireEx")),
      getStatusEx(library.entry<grabcore5::GetStatusEx>("Fg_getStatusEx")),
      getLastPicNumberEx(library.entry<grabcore5::GetLastPicNumberEx>("Fg_getLastPicNumberEx")),
      getLastPicNumberBlockingEx(library.entry<grabcore5::GetLastPicNumberBlockingEx>("Fg_getLastPicNumberBlockingEx")),
      freeGrabber(library.entry<grabcore5::FreeGrabber>("Fg_FreeGrabber")) {}

void BoardSimTest::SetUp() {
  // The reset must come first, since it also drops designs and log entries left by an earlier
  // test.
  boardsim_reset();
  board = boardsim_create_board();
  ASSERT_NE(board, nullptr);
}

void RuntimeTest::SetUp() {
  BoardSimTest::SetUp();
  ASSERT_NE(library.module(), nullptr);
  design = loadTestDesign();
  ASSERT_NE(design, nullptr);
  // The runtime handle is opened last because it needs both the board and the design. These steps
  // leave entries in the call log, which is why tests that count entries clear it first.
  handle = fg.initHandleSlaveAware("BoardSimTestDesign.hap", board, design, 0);
  ASSERT_NE(handle, nullptr);
}

}  // namespace velq::sim::testing
