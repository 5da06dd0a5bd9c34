// Writing bytes to a C stream exactly as given, also where the stream is in text mode.
#pragma once

#include <cstdio>
#include <string_view>

namespace velq::os {

// Writes the bytes unchanged and flushes them; on Windows a text-mode stream (standard output)
// is switched to binary for the write, so line ends are not rewritten. False when the write or
// the flush fails.
bool writeUnchanged(std::FILE* stream, std::string_view bytes);

}  // namespace velq::os
