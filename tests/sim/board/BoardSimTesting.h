// What the tests of the simulated board share: a fresh world with one board, a small design
// built from its text description, and the runtime library loaded as the applets load it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/grabcore5.h"
#include "platform/DynamicLibrary.h"
#include "sim/boardsim/boardsim.h"

namespace velq::sim::testing {

// The image of a small design: parameters Width, Lut, Status and Idle (power-up value
// 0x100000001); registers Narrow (0x1000, 32 bits), Wide (0x2000, 64 bits) and ReadOnly (0x3000,
// 16 bits, read-only); events FrameStart (registered) and FrameEnd.
std::vector<std::uint8_t> testDesignImage();
void* loadTestDesign();

// The folder of the test program, which is the build's output folder.
std::string outputFolder();

// grabcore5 or a variant, loaded by name or path, with every entry the applets look up.
class RuntimeLibrary {
public:
  explicit RuntimeLibrary(const std::string& fileName);
  ~RuntimeLibrary();
  RuntimeLibrary(const RuntimeLibrary&) = delete;
  RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

  os::ModuleHandle module() const { return module_; }
  void* symbol(const char* name) const { return os::findSymbol(module_, name); }
  template <typename Entry>
  Entry entry(const char* name) const {
    return reinterpret_cast<Entry>(symbol(name));
  }

private:
  os::ModuleHandle module_;
};

// The main runtime library's entries.
struct Runtime {
  explicit Runtime(const RuntimeLibrary& library);

  grabcore5::InitHandleSlaveAware initHandleSlaveAware;
  grabcore5::InitHandle initHandle;
  grabcore5::GetLastErrorNumber getLastErrorNumber;
  grabcore5::GetParameterIdByName getParameterIdByName;
  grabcore5::SetParameterWithType setParameterWithType;
  grabcore5::GetParameterWithType getParameterWithType;
  grabcore5::SetParameter setParameter;
  grabcore5::GetParameter getParameter;
  grabcore5::GetParameterInfo getParameterInfo;
  grabcore5::GetAppletId getAppletId;
  grabcore5::AcquireEx acquireEx;
  grabcore5::StopAcquireEx stopAcquireEx;
  grabcore5::GetStatusEx getStatusEx;
  grabcore5::GetLastPicNumberEx getLastPicNumberEx;
  grabcore5::GetLastPicNumberBlockingEx getLastPicNumberBlockingEx;
  grabcore5::FreeGrabber freeGrabber;
};

// A fresh world with one board.
class BoardSimTest : public ::testing::Test {
protected:
  void SetUp() override;
  void* board = nullptr;
};

// A fresh world with one board, the test design and a runtime handle open on both.
class RuntimeTest : public BoardSimTest {
protected:
  void SetUp() override;
  std::int32_t idOf(const char* name) const { return fg.getParameterIdByName(handle, name); }

  RuntimeLibrary library{"grabcore5.dll"};
  Runtime fg{library};
  void* design = nullptr;
  void* handle = nullptr;
};

}  // namespace velq::sim::testing
