// Unchanged writes on POSIX systems, where streams never rewrite line ends and a line ends in a line
// feed alone.
#include "platform/Streams.h"

namespace velq::os {

bool writeUnchanged(std::FILE* stream, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  return std::fflush(stream) == 0 && written;
}

bool writeWithSystemLineEnds(std::FILE* stream, std::string_view text) { return writeUnchanged(stream, text); }

}  // namespace velq::os
