// What every applet instance owns of its binding to the outside libraries: the runtime library and
// its entry points, the inner runtime handle, the board and design handles, the description store
// and the last error.
#pragma once

#include <memory>

#include "framework/LastError.h"
#include "framework/ParameterInfoStore.h"
#include "framework/RuntimeEntryTable.h"
#include "platform/DynamicLibrary.h"

namespace velq {

struct WrapperPrivate {
  WrapperPrivate();
  ~WrapperPrivate();
  WrapperPrivate(const WrapperPrivate&) = delete;
  WrapperPrivate& operator=(const WrapperPrivate&) = delete;

  std::unique_ptr<RuntimeEntryTable> entries;
  void* runtimeHandle = nullptr;
  void* boardHandle = nullptr;
  void* designHandle = nullptr;
  os::ModuleHandle runtimeLibrary = nullptr;
  grabcore5::InitHandleSlaveAware Fg_InitHandleSlaveAware = nullptr;
  grabcore5::InitHandle Fg_InitHandle = nullptr;
  grabcore5::GetParameterIdByName Fg_getParameterIdByName = nullptr;
  grabcore5::GetLastErrorNumber Fg_getLastErrorNumber = nullptr;
  std::unique_ptr<ParameterInfoStore> infoStore;
  LastError lastError;
};

}  // namespace velq
