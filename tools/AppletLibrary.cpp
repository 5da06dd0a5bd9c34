// Loading an applet library and binding its exports, as a frame-grabber host does.
#include "tools/AppletLibrary.h"

#include <cstring>

namespace velq::host {
namespace {

// Opens an applet library and fills a table of function pointers by looking up each export by its
// name. A bare applet name is first turned into a path beside the running program, while one with
// a slash or backslash is used as given. A failed load leaves every entry null and keeps the
// reason; a failed lookup leaves that entry null and notes its name, so one pass reports every
// gap.
bool isPath(const std::string& applet) {
  return applet.find_first_of("/\\") != std::string::npos;
}

template <typename Entry>
void bind(Entry& entry, os::ModuleHandle module, const char* name, std::string& missing) {
  entry = reinterpret_cast<Entry>(os::findSymbol(module, name));
  if (entry == nullptr) missing += missing.empty() ? name : std::string{" "} + name;
}

}  // namespace

// The address of this very function tells which module's folder to use. With the suffix ".so",
// "demo" becomes FOLDER/demo.so and "demo.so" keeps its name.
std::string appletPathBesideProgram(const std::string& applet) {
  const std::string program = os::modulePathOf(reinterpret_cast<const void*>(&appletPathBesideProgram));
  const auto folderEnd = program.find_last_of("/\\");
  const std::string folder = folderEnd == std::string::npos ? std::string{"."} : program.substr(0, folderEnd);
  const char* suffix = os::sharedLibrarySuffix();
  const bool hasSuffix = applet.size() > std::strlen(suffix) && applet.ends_with(suffix);
  return folder + "/" + applet + (hasSuffix ? "" : suffix);
}

AppletLibrary::AppletLibrary(const std::string& applet)
    : path_(isPath(applet) ? applet : appletPathBesideProgram(applet)) {
  module_ = os::loadLibrary(path_.c_str(), loadFailure_);
  if (module_ == nullptr) return;
// One word serves as both member and symbol name, so the two cannot differ.
#define VELQ_BIND(entry) bind(exports_.entry, module_, #entry, missing_)
  VELQ_BIND(Std_entry);
  VELQ_BIND(Info);
  VELQ_BIND(Fg_setParameterWithType);
  VELQ_BIND(Fg_getParameterWithType);
  VELQ_BIND(Fg_getNrOfParameter);
  VELQ_BIND(Fg_getParameterName);
  VELQ_BIND(Fg_getParameterId);
  VELQ_BIND(Fg_getParameterIdByName);
  VELQ_BIND(Fg_getEventMask);
  VELQ_BIND(Fg_getEventName);
  VELQ_BIND(Fg_saveConfig);
  VELQ_BIND(Fg_loadConfig);
  VELQ_BIND(Fg_getParameterInfoXML);
  VELQ_BIND(Fg_getParameterInfo);
  VELQ_BIND(Fg_getAppletId);
  VELQ_BIND(Fg_AcquireEx);
  VELQ_BIND(Fg_stopAcquireEx);
  VELQ_BIND(Fg_getStatusEx);
  VELQ_BIND(Fg_getLastPicNumberEx);
  VELQ_BIND(Fg_getLastPicNumberBlockingEx);
  VELQ_BIND(Fg_FreeGrabber);
  VELQ_BIND(Fg_getLastErrorNumber);
  VELQ_BIND(Fg_AllocShading);
  VELQ_BIND(Fg_FreeShading);
  VELQ_BIND(Shad_GetAccess);
  VELQ_BIND(Shad_FreeAccess);
  VELQ_BIND(Shad_GetMaxLine);
  VELQ_BIND(Shad_SetSubValueLine);
  VELQ_BIND(Shad_SetMultValueLine);
  VELQ_BIND(Shad_SetFixedPatternNoiseLine);
  VELQ_BIND(Shad_WriteActLine);
#undef VELQ_BIND
}

AppletLibrary::~AppletLibrary() {
  // The pointers in exports_ lead into the library, so no copy of them may be called after this.
  if (module_ != nullptr) os::freeLibrary(module_);
}

}  // namespace velq::host
