// The benchmarks' applet libraries, instances and directly opened runtimes.
#include "bench/AppletFixtures.h"

#include <map>

#include "interfaces/bitrun.h"
#include "sim/boardsim/boardsim.h"

namespace velq::bench {
namespace {

template <typename Entry>
Entry runtimeEntry(os::ModuleHandle library, const char* name) {
  return reinterpret_cast<Entry>(os::findSymbol(library, name));
}

}  // namespace

const host::AppletExports* appletExports(const BenchedApplet& applet) {
  static std::map<std::string, host::AppletLibrary> libraries;
  const auto& library = libraries.try_emplace(applet.name, applet.name).first->second;
  return library.isLoaded() && library.missingExports().empty() ? &library.exports() : nullptr;
}

AppletInstance::AppletInstance(const host::AppletExports& exports, std::int32_t flags)
    : exports_(exports), board_(boardsim_create_board()), instance_(exports.Std_entry(board_, nullptr, flags)) {}

AppletInstance::~AppletInstance() {
  if (instance_ != nullptr) exports_.Fg_FreeGrabber(&instance_);
  boardsim_destroy_board(board_);
}

DirectRuntime::DirectRuntime(const BenchedApplet& applet_)
    : applet(applet_),
      designName(std::string{applet.name} + ".hap"),
      library(os::loadLibrary("grabcore5.dll")),
      init(runtimeEntry<grabcore5::InitHandle>(library, "Fg_InitHandle")),
      get(runtimeEntry<grabcore5::GetParameterWithType>(library, "Fg_getParameterWithType")),
      set(runtimeEntry<grabcore5::SetParameterWithType>(library, "Fg_setParameterWithType")),
      idByName(runtimeEntry<grabcore5::GetParameterIdByName>(library, "Fg_getParameterIdByName")),
      free(runtimeEntry<grabcore5::FreeGrabber>(library, "Fg_FreeGrabber")),
      board(boardsim_create_board()),
      design(hapLoadFromMemory(applet.designImage, applet.designImageSize, 1)),
      handle(init(designName.c_str(), board, design)) {}

DirectRuntime::~DirectRuntime() {
  free(handle);
  hapRelease(design);
  boardsim_destroy_board(board);
  os::freeLibrary(library);
}

void DirectRuntime::openAndFree() const {
  void* freshDesign = hapLoadFromMemory(applet.designImage, applet.designImageSize, 1);
  void* freshHandle = init(designName.c_str(), board, freshDesign);
  free(freshHandle);
  hapRelease(freshDesign);
}

}  // namespace velq::bench
