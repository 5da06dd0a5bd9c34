// Instance creation, the body of every applet's exported Std_entry: load the runtime library, load
// the design, open the runtime on it, then run the applet's start-up chain.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/AppletError.h"
#include "framework/AppletObject.h"
#include "interfaces/bitrun.h"
#include "platform/Environment.h"

namespace velq {

// What Std_entry needs to know of an applet beyond its object.
struct AppletStartup {
  const char* designImageName;     // also the external design file's name
  const std::uint8_t* designImage;  // the embedded design image
  std::size_t designImageSize;
  EntryGeneration generation;
  bool hasTriggerSystem;  // the line-scan applets have none
};

inline constexpr const char* runtimeLibraryName = "grabcore5.dll";
inline constexpr const char* forceExternalDesignVariable = "__VELQ_FORCE_EXTERNAL_HAP";

// Loads the design the instance runs on: the file named after the applet when the environment asks
// for it, the embedded image otherwise. Null when it cannot be loaded.
inline void* loadDesign(const AppletStartup& startup) {
  if (os::environmentValue(forceExternalDesignVariable)) return hapLoadFromFile(startup.designImageName, 3650, 1);
  return hapLoadFromMemory(startup.designImage, startup.designImageSize, 1);
}

// The flags as each generation takes them: the current one hands them to the runtime unchanged and
// skips the default set by bit 0, the older one as EntryGeneration says.
inline std::int32_t runtimeFlags(const AppletStartup& startup, std::int32_t flags) {
  return startup.generation == EntryGeneration::Current ? flags : (flags != 0 ? 1 : 0);
}
inline bool appliesDefaults(const AppletStartup& startup, std::int32_t flags) {
  return startup.generation == EntryGeneration::Current ? (flags & 1) == 0 : flags == 0;
}

// Gives back an instance whose creation failed part-way, the runtime handle included.
inline void discardInstance(AppletObject* instance) noexcept {
  if (instance == nullptr) return;
  try {
    auto freeGrabber = instance->getRuntimeEntryTable().Fg_FreeGrabber;
    if (freeGrabber != nullptr && instance->getRuntimeHandle() != nullptr) freeGrabber(instance->getRuntimeHandle());
    delete instance;
  } catch (...) {
  }
}

// Creates an instance of `Applet`; `error`, when given, receives 0 or the failure code. A failure
// gives back everything acquired so far and answers null.
template <typename Applet>
AppletObject* standardEntry(const AppletStartup& startup, void* board, std::int32_t* error,
                            std::int32_t flags) noexcept {
  std::int32_t scratch = 0;
  std::int32_t& errorCell = error != nullptr ? *error : scratch;
  AppletObject* instance = nullptr;
  void* design = nullptr;
  try {
    instance = new Applet();
    errorCell = instance->loadRuntimeLibrary(runtimeLibraryName);
    if (errorCell != AppletError::Ok) {
      delete instance;
      return nullptr;
    }
    design = loadDesign(startup);
    if (design == nullptr) {
      errorCell = AppletError::InitFailed;
      delete instance;
      return nullptr;
    }
    errorCell = instance->initRuntimeHandle(startup.designImageName, board, design, runtimeFlags(startup, flags));
    if (errorCell != AppletError::Ok) {
      hapRelease(design);
      delete instance;
      return nullptr;
    }
    instance->setHandles(board, design);
    design = nullptr;  // the instance releases it from here on
    instance->registerParameters();
    instance->bindDesignRegisters();
    instance->buildParameterInfo();
    if (startup.hasTriggerSystem) instance->initTriggerOutputs();
    if (appliesDefaults(startup, flags)) instance->applyDefaultParameters();
    errorCell = AppletError::Ok;
    return instance;
  } catch (...) {
    errorCell = AppletError::Failed;
    if (design != nullptr) hapRelease(design);
    discardInstance(instance);
    return nullptr;
  }
}

}  // namespace velq
