// The benchmarks' applet libraries, instances and directly opened runtimes.
#include "bench/AppletFixtures.h"

#include <map>

#include "framework/StdEntry.h"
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
  // Construction, and so loading, happens just once per name, because try_emplace builds nothing
  // when the key exists. Map nodes never move, so a returned pointer stays valid as other
  // libraries are added. A failed load keeps its entry and is not tried again.
  const auto& library = libraries.try_emplace(applet.name, applet.name).first->second;
  return library.isLoaded() && library.missingExports().empty() ? &library.exports() : nullptr;
}

AppletInstance::AppletInstance(const host::AppletExports& exports, std::int32_t flags)
    : exports_(exports), board_(boardsim_create_board()), instance_(exports.Std_entry(board_, nullptr, flags)) {}

AppletInstance::~AppletInstance() {
  // Free the instance before the board it was opened on; a null instance from a failed Std_entry
  // is skipped.
  if (instance_ != nullptr) exports_.Fg_FreeGrabber(&instance_);
  boardsim_destroy_board(board_);
}

HeldRuntimeLibrary::HeldRuntimeLibrary() : module_(os::loadLibrary(runtimeLibraryName)) {}

HeldRuntimeLibrary::~HeldRuntimeLibrary() {
  if (module_ != nullptr) os::freeLibrary(module_);
}

// Members are built in the header's declaration order, which handle relies on: init needs library,
// and the call needs designName, board and design.
DirectRuntime::DirectRuntime(const BenchedApplet& applet_)
    : applet(applet_),
      designName(std::string{applet.name} + ".hap"),
      init(runtimeEntry<grabcore5::InitHandle>(library.module(), "Fg_InitHandle")),
      get(runtimeEntry<grabcore5::GetParameterWithType>(library.module(), "Fg_getParameterWithType")),
      set(runtimeEntry<grabcore5::SetParameterWithType>(library.module(), "Fg_setParameterWithType")),
      idByName(runtimeEntry<grabcore5::GetParameterIdByName>(library.module(), "Fg_getParameterIdByName")),
      free(runtimeEntry<grabcore5::FreeGrabber>(library.module(), "Fg_FreeGrabber")),
      board(boardsim_create_board()),
      design(hapLoadFromMemory(applet.designImage, applet.designImageSize, 1)),
      handle(init(designName.c_str(), board, design)) {}

DirectRuntime::~DirectRuntime() {
  // Undoes the constructor backwards. The library member goes after this body, so the code behind
  // free is still mapped here.
  free(handle);
  hapRelease(design);
  boardsim_destroy_board(board);
}

void DirectRuntime::openAndFree() const {
  // Reuses the object's board, so creating one is not part of the measured time; free is the
  // runtime's entry point, not the C function.
  void* freshDesign = hapLoadFromMemory(applet.designImage, applet.designImageSize, 1);
  void* freshHandle = init(designName.c_str(), board, freshDesign);
  free(freshHandle);
  hapRelease(freshDesign);
}

}  // namespace velq::bench
