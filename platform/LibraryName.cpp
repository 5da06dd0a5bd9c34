// The rule that maps the Windows file name of a library to its POSIX file name.
#include "platform/DynamicLibrary.h"

namespace velq::os {

std::string posixLibraryName(std::string_view windowsName) {
  constexpr std::string_view windowsSuffix = ".dll";
  const bool hasFolder = windowsName.find_first_of("/\\") != std::string_view::npos;
  const bool hasStem = windowsName.size() > windowsSuffix.size();
  if (hasFolder || !hasStem || !windowsName.ends_with(windowsSuffix)) {
    return std::string{windowsName};
  }
  windowsName.remove_suffix(windowsSuffix.size());
  return "lib" + std::string{windowsName} + ".so";
}

}  // namespace velq::os
