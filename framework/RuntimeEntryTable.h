// The entry points of the frame-grabber runtime, looked up by name when its library is loaded. An
// entry the library does not export stays null; whoever needs it tests it first.
#pragma once

#include <cstdint>

#include "interfaces/grabcore5.h"
#include "platform/DynamicLibrary.h"

namespace velq {

// Entries the applets look up but never call.
using UnusedEntry = void (*)();

struct RuntimeEntryTable {
  grabcore5::GetAppletId Fg_getAppletId = nullptr;
  grabcore5::SetParameter Fg_setParameter = nullptr;
  grabcore5::SetParameterWithType Fg_setParameterWithType = nullptr;
  grabcore5::GetParameter Fg_getParameter = nullptr;
  grabcore5::GetParameterWithType Fg_getParameterWithType = nullptr;
  UnusedEntry Fg_saveConfig = nullptr;
  UnusedEntry Fg_loadConfig = nullptr;
  UnusedEntry Fg_Acquire = nullptr;
  UnusedEntry Fg_stopAcquire = nullptr;
  grabcore5::GetLastPicNumberEx Fg_getLastPicNumberEx = nullptr;
  grabcore5::GetLastPicNumberBlockingEx Fg_getLastPicNumberBlockingEx = nullptr;
  grabcore5::FreeGrabber Fg_FreeGrabber = nullptr;
  grabcore5::GetLastErrorNumber Fg_getLastErrorNumber = nullptr;
  grabcore5::GetStatusEx Fg_getStatusEx = nullptr;
  grabcore5::AcquireEx Fg_AcquireEx = nullptr;
  grabcore5::StopAcquireEx Fg_stopAcquireEx = nullptr;
  grabcore5::GetParameterInfo Fg_getParameterInfo = nullptr;
  UnusedEntry Fg_AllocShading = nullptr;
  UnusedEntry Fg_FreeShading = nullptr;
  UnusedEntry Shad_GetMaxLine = nullptr;
  UnusedEntry Shad_SetSubValueLine = nullptr;
  UnusedEntry Shad_SetMultValueLine = nullptr;
  UnusedEntry Shad_SetFixedPatternNoiseLine = nullptr;
  UnusedEntry Shad_GetAccess = nullptr;
  UnusedEntry Shad_FreeAccess = nullptr;
  UnusedEntry Shad_WriteActLine = nullptr;

  // Fills every entry from the loaded library; missing names stay null.
  void lookUp(os::ModuleHandle library);
};

// Looks one entry point up into a typed field.
template <typename Entry>
void lookUpEntry(Entry& entry, os::ModuleHandle library, const char* name) {
  entry = reinterpret_cast<Entry>(os::findSymbol(library, name));
}

}  // namespace velq
