// Run-time library loading on POSIX systems, through the dynamic linker.
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <system_error>

namespace velq::os {
namespace {

constexpr int loadMode = RTLD_NOW | RTLD_LOCAL;  // applets and the runtime export the same names

std::string programPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

// The loader keeps a library under the name it was found by, which may be relative to the
// working directory; Windows always reports a full path.
std::string absolutePath(const char* loadedName) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(loadedName, error);
  return error ? std::string{loadedName} : path.string();
}

// The loader's message for the dlopen of `name` that has just failed. A message that starts with
// that name loses it, as whoever shows the reason names the library already.
std::string loaderFailure(const std::string& name) {
  const char* message = dlerror();
  if (message == nullptr) {
    return "the loader gave no reason";
  }
  std::string_view reason{message};
  const std::string namePrefix = name + ": ";
  if (reason.starts_with(namePrefix)) {
    reason.remove_prefix(namePrefix.size());
  }
  return std::string{reason};
}

// Sanitizer run-times intercept dlopen, and the loader then searches their run path instead of
// the caller's; so a bare name is also looked for beside the binary this code is linked into,
// which is what the caller's $ORIGIN run path gives.
ModuleHandle loadBesideCaller(const std::string& bareName) {
  const std::string callerPath = modulePathOf(reinterpret_cast<const void*>(&loadBesideCaller));
  if (callerPath.empty()) {
    return nullptr;
  }
  const std::filesystem::path beside = std::filesystem::path{callerPath}.parent_path() / bareName;
  return dlopen(beside.c_str(), loadMode);
}

}  // namespace

std::string nativeLibraryName(std::string_view fileName) {
  return posixLibraryName(fileName);
}

const char* sharedLibrarySuffix() { return ".so"; }

ModuleHandle loadLibrary(const char* fileName) {
  std::string failure;
  return loadLibrary(fileName, failure);
}

ModuleHandle loadLibrary(const char* fileName, std::string& failure) {
  // An empty name would open the program itself.
  if (fileName == nullptr || fileName[0] == '\0') {
    failure = "no library name given";
    return nullptr;
  }
  const std::string name = nativeLibraryName(fileName);
  if (ModuleHandle module = dlopen(name.c_str(), loadMode)) {
    return module;
  }
  // The system's search gives the reason; the second look is only the search a sanitizer skipped.
  failure = loaderFailure(name);
  const bool bareName = name.find('/') == std::string::npos;
  return bareName ? loadBesideCaller(name) : nullptr;
}

void* findSymbol(ModuleHandle module, const char* name) {
  // A null handle would search every loaded library (RTLD_DEFAULT), which Windows never does.
  if (module == nullptr || name == nullptr) {
    return nullptr;
  }
  return dlsym(module, name);
}

bool freeLibrary(ModuleHandle module) {
  return module != nullptr && dlclose(module) == 0;
}

std::string modulePathOf(const void* address) {
  if (address == nullptr) {
    return {};
  }
  Dl_info info{};
  link_map* module = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
      module == nullptr) {
    return {};
  }
  // The program itself has no name in the loader's list of modules.
  if (module->l_name == nullptr || module->l_name[0] == '\0') {
    return programPath();
  }
  return absolutePath(module->l_name);
}

}  // namespace velq::os
