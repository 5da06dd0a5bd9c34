// What the benchmark cases stand on: an applet's library loaded once per run, an instance of it on
// its own simulated board, the runtime library held loaded, and the runtime opened directly on the
// applet's design for baselines.
#pragma once

#include <cstdint>
#include <string>

#include "bench/BenchedApplets.h"
#include "interfaces/grabcore5.h"
#include "platform/DynamicLibrary.h"
#include "tools/AppletLibrary.h"

namespace velq::bench {

// The applet's exports, its library loaded on first use and kept for the run; null when the
// library cannot be loaded or lacks an export.
const host::AppletExports* appletExports(const BenchedApplet& applet);

// One applet instance on its own board, with or without the default set.
class AppletInstance {
public:
  AppletInstance(const host::AppletExports& exports, std::int32_t flags);
  ~AppletInstance();
  AppletInstance(const AppletInstance&) = delete;
  AppletInstance& operator=(const AppletInstance&) = delete;

  bool isOpen() const { return instance_ != nullptr; }
  host::Slot slot() { return &instance_; }

private:
  const host::AppletExports& exports_;
  void* board_;
  host::Instance instance_;
};

// The runtime library, loaded by the name the applets load it by and held while the object lives,
// as a host holds it: an applet's own load of it then only counts a reference.
class HeldRuntimeLibrary {
public:
  HeldRuntimeLibrary();
  ~HeldRuntimeLibrary();
  HeldRuntimeLibrary(const HeldRuntimeLibrary&) = delete;
  HeldRuntimeLibrary& operator=(const HeldRuntimeLibrary&) = delete;

  bool isLoaded() const { return module_ != nullptr; }
  os::ModuleHandle module() const { return module_; }

private:
  os::ModuleHandle module_;
};

// The runtime as the applet loads it, opened directly on the applet's design.
struct DirectRuntime {
  explicit DirectRuntime(const BenchedApplet& applet);
  ~DirectRuntime();
  DirectRuntime(const DirectRuntime&) = delete;
  DirectRuntime& operator=(const DirectRuntime&) = delete;

  // Opens the runtime on a freshly loaded design and frees both again: what instance creation costs
  // at the least.
  void openAndFree() const;

  const BenchedApplet& applet;
  std::string designName;
  HeldRuntimeLibrary library;
  grabcore5::InitHandle init;
  grabcore5::GetParameterWithType get;
  grabcore5::SetParameterWithType set;
  grabcore5::GetParameterIdByName idByName;
  grabcore5::FreeGrabber free;
  void* board;
  void* design;
  void* handle;
};

}  // namespace velq::bench
