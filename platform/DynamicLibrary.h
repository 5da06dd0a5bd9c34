// Loading libraries at run time with the semantics of the Windows loader, on every system.
#pragma once

#include <string>
#include <string_view>

namespace velq::os {

using ModuleHandle = void*;

// The file name that a library asked for by its Windows name has on POSIX systems: "X.dll" is
// "libX.so". Names without the ".dll" suffix and paths with a folder are used as given.
std::string posixLibraryName(std::string_view windowsName);

// The file a library asked for by its Windows name has on this system: the name itself on
// Windows, posixLibraryName elsewhere.
std::string nativeLibraryName(std::string_view fileName);

// The file suffix of shared libraries on this system: ".dll" on Windows, ".so" elsewhere. Applet
// libraries are named after their applet with this suffix and no prefix.
const char* sharedLibrarySuffix();

// Loads a library by bare name (the system's search) or by path; null when it cannot be loaded.
// Callers pass the Windows name; it is translated by nativeLibraryName. Elsewhere than on
// Windows the library's symbols stay local to it.
ModuleHandle loadLibrary(const char* fileName);

// loadLibrary that, when it answers null, also gives the system's reason in `failure`: the
// loader's message, or the system's text for the Windows error code ("error N" where it has none).
ModuleHandle loadLibrary(const char* fileName, std::string& failure);

// The address of an exported symbol, or null when the library does not export it or the handle
// is null.
void* findSymbol(ModuleHandle module, const char* name);

// Drops one reference to the library; false when the handle was not a loaded library.
bool freeLibrary(ModuleHandle module);

// Full path of the library or program file that contains the given code or data address;
// empty when the address belongs to no loaded file.
std::string modulePathOf(const void* address);

}  // namespace velq::os
