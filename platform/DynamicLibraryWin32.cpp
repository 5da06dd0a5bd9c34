// Run-time library loading on Windows, through the system loader.
#include "platform/DynamicLibrary.h"

#include <windows.h>

namespace velq::os {
namespace {

// The characters a system text closes with: its full stop, blanks and line end.
bool closesSystemText(char character) {
  return character == '\r' || character == '\n' || character == '.' || character == ' ';
}

// The system's text for an error code without what closes it; a text longer than the buffer
// counts as none.
std::string systemErrorText(DWORD code) {
  constexpr DWORD capacity = 512;
  char text[capacity];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                text, capacity, nullptr);
  while (length > 0 && closesSystemText(text[length - 1])) {
    --length;
  }
  return length == 0 ? "error " + std::to_string(code) : std::string(text, length);
}

}  // namespace

std::string nativeLibraryName(std::string_view fileName) {
  return std::string{fileName};
}

const char* sharedLibrarySuffix() { return ".dll"; }

ModuleHandle loadLibrary(const char* fileName) {
  std::string failure;
  return loadLibrary(fileName, failure);
}

ModuleHandle loadLibrary(const char* fileName, std::string& failure) {
  if (fileName == nullptr) {
    failure = "no library name given";
    return nullptr;
  }
  ModuleHandle module = LoadLibraryA(fileName);
  if (module == nullptr) {
    failure = systemErrorText(GetLastError());
  }
  return module;
}

void* findSymbol(ModuleHandle module, const char* name) {
  // A null handle would search the program file.
  if (module == nullptr || name == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

bool freeLibrary(ModuleHandle module) {
  return module != nullptr && FreeLibrary(static_cast<HMODULE>(module)) != 0;
}

std::string modulePathOf(const void* address) {
  constexpr DWORD longestPath = 32768;
  HMODULE module = nullptr;
  if (address == nullptr ||
      GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(address), &module) == 0) {
    return {};
  }
  // A path that fills the buffer may have been cut: try again with a larger one.
  for (DWORD capacity = MAX_PATH; capacity <= 2 * longestPath; capacity *= 2) {
    std::string path(capacity, '\0');
    const DWORD length = GetModuleFileNameA(module, path.data(), capacity);
    if (length == 0) {
      return {};
    }
    if (length < capacity) {
      path.resize(length);
      return path;
    }
  }
  return {};
}

}  // namespace velq::os
