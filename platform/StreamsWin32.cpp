// Unchanged writes on Windows: the C runtime turns each line feed of a text-mode stream into a
// carriage return and a line feed, so the stream is binary for the write and restored after.
#include "platform/Streams.h"

#include <fcntl.h>
#include <io.h>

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

}  // namespace velq::os
