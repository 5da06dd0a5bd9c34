// An applet library as a host sees it: loaded by name or path, with its exports bound by name.
// The host only ever holds the instance pointer that Std_entry gave it, in its own slot.
#pragma once

#include <cstdint>
#include <string>

#include "interfaces/ParameterInfoNode.h"
#include "platform/DynamicLibrary.h"

namespace velq::host {

using Instance = void*;
using Slot = Instance*;

struct AppletExports {
  Instance (*Std_entry)(void* board, std::int32_t* error, std::int32_t flags) = nullptr;
  std::int32_t (*Info)(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                       const char** text) = nullptr;
  std::int32_t (*Fg_setParameterWithType)(Slot, std::int32_t id, const void* value, std::uint32_t dma,
                                          std::int32_t type) = nullptr;
  std::int32_t (*Fg_getParameterWithType)(Slot, std::int32_t id, void* value, std::uint32_t dma,
                                          std::int32_t type) = nullptr;
  std::int32_t (*Fg_getNrOfParameter)(Slot) = nullptr;
  const char* (*Fg_getParameterName)(Slot, std::int32_t index) = nullptr;
  std::int32_t (*Fg_getParameterId)(Slot, std::int32_t index) = nullptr;
  std::int32_t (*Fg_getParameterIdByName)(Slot, const char* name) = nullptr;
  std::uint64_t (*Fg_getEventMask)(Slot, const char* name) = nullptr;
  const char* (*Fg_getEventName)(Slot, std::uint64_t mask) = nullptr;
  std::int32_t (*Fg_saveConfig)(Slot, const char* fileName) = nullptr;
  std::int32_t (*Fg_loadConfig)(Slot, const char* fileName) = nullptr;
  std::int32_t (*Fg_getParameterInfoXML)(Slot, std::int32_t port, char* buffer, std::uint64_t* size) = nullptr;
  ParameterInfoNode* (*Fg_getParameterInfo)(Slot, std::int32_t port) = nullptr;
  std::int32_t (*Fg_getAppletId)(Slot, std::uint64_t reserved) = nullptr;
  std::int32_t (*Fg_AcquireEx)(Slot, std::int32_t dma, std::int64_t pictures, std::int32_t flag,
                               void* memory) = nullptr;
  std::int32_t (*Fg_stopAcquireEx)(Slot, std::int32_t dma, void* memory, std::int32_t flag) = nullptr;
  std::int64_t (*Fg_getStatusEx)(Slot, std::int32_t param, std::int64_t data, std::int32_t dma,
                                 void* memory) = nullptr;
  std::int64_t (*Fg_getLastPicNumberEx)(Slot, std::int32_t dma, void* memory) = nullptr;
  std::int64_t (*Fg_getLastPicNumberBlockingEx)(Slot, std::int64_t picture, std::int32_t dma,
                                                std::int32_t timeoutSeconds, void* memory) = nullptr;
  std::int32_t (*Fg_FreeGrabber)(Slot) = nullptr;
  std::int32_t (*Fg_getLastErrorNumber)(Slot) = nullptr;
  void* (*Fg_AllocShading)(Slot, std::int32_t set, std::uint32_t dma) = nullptr;
  std::int32_t (*Fg_FreeShading)(Slot, void* shading) = nullptr;
  std::int32_t (*Shad_GetAccess)(Slot, void* shading) = nullptr;
  std::int32_t (*Shad_FreeAccess)(Slot, void* shading) = nullptr;
  std::int32_t (*Shad_GetMaxLine)(Slot, void* shading) = nullptr;
  std::int32_t (*Shad_SetSubValueLine)(Slot, void* shading, std::int32_t x, std::int32_t channel, float sub) = nullptr;
  std::int32_t (*Shad_SetMultValueLine)(Slot, void* shading, std::int32_t x, std::int32_t channel,
                                        float mult) = nullptr;
  std::int32_t (*Shad_SetFixedPatternNoiseLine)(Slot, void* shading, std::int32_t x, std::int32_t channel,
                                                std::int32_t on) = nullptr;
  std::int32_t (*Shad_WriteActLine)(Slot, void* shading, std::int32_t line) = nullptr;
};

// The number of exports every applet library has.
inline constexpr int appletExportCount = 31;

class AppletLibrary {
public:
  // Loads the applet named `applet` from the folder of the calling program (see
  // appletPathBesideProgram), or the library at `applet` when it is a path. Check isLoaded() and
  // missingExports() afterwards.
  explicit AppletLibrary(const std::string& applet);
  ~AppletLibrary();
  AppletLibrary(const AppletLibrary&) = delete;
  AppletLibrary& operator=(const AppletLibrary&) = delete;

  bool isLoaded() const { return module_ != nullptr; }
  // The system's reason why the library did not load; meaningful only when it did not.
  const std::string& loadFailure() const { return loadFailure_; }
  // Names of the exports the library lacks, separated by spaces; empty when it has them all.
  const std::string& missingExports() const { return missing_; }
  const AppletExports& exports() const { return exports_; }
  const std::string& path() const { return path_; }

private:
  std::string path_;
  std::string loadFailure_;
  os::ModuleHandle module_ = nullptr;
  AppletExports exports_;
  std::string missing_;
};

// Where a host finds an applet by name: beside the program, named after the applet with the
// system's library suffix, or named `applet` itself when it ends in that suffix already.
std::string appletPathBesideProgram(const std::string& applet);

}  // namespace velq::host
