// Unchanged writes on Windows: the C runtime turns each line feed of a text-mode stream into a
// carriage return and a line feed, so the stream is binary for the write and restored after. Text
// for a binary stream gets the same line ends written out.
#include "platform/Streams.h"

#include <fcntl.h>
#include <io.h>

#include <string>

namespace velq::os {

bool writeUnchanged(std::FILE* stream, std::string_view bytes) {
  // What the stream holds already was written in its own mode.
  if (std::fflush(stream) != 0) return false;
  const int descriptor = _fileno(stream);
  const int previousMode = _setmode(descriptor, _O_BINARY);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  const bool flushed = std::fflush(stream) == 0;
  if (previousMode != -1) _setmode(descriptor, previousMode);
  return written && flushed;
}

bool writeWithSystemLineEnds(std::FILE* stream, std::string_view text) {
  std::string written;
  written.reserve(text.size() + text.size() / 8);
  for (const char character : text) {
    if (character == '\n') written.push_back('\r');
    written.push_back(character);
  }
  return std::fwrite(written.data(), 1, written.size(), stream) == written.size() && std::fflush(stream) == 0;
}

}  // namespace velq::os
