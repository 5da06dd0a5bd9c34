// Writing bytes to a C stream exactly as given, also where the stream is in text mode, and text
// with the system's line ends to a binary stream.
#pragma once

#include <cstdio>
#include <string_view>

namespace velq::os {

// Writes the bytes unchanged and flushes them; on Windows a text-mode stream (standard output)
// is switched to binary for the write, so line ends are not rewritten. False when the write or
// the flush fails.
bool writeUnchanged(std::FILE* stream, std::string_view bytes);

// Writes the text to a binary stream as a text-mode stream would write it (on Windows each line
// feed after a carriage return) and flushes it. False when the write or the flush fails.
bool writeWithSystemLineEnds(std::FILE* stream, std::string_view text);

}  // namespace velq::os
