// The safe way to write a file that may already exist: written in full under a name of its own,
// then put in the old file's place in one step.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace velq {

// A file written beside the file it is to replace under a name of its own and put in that file's
// place in one step once every write succeeded; until then a file of the target's name stays as
// it was. Apart from that it does what opening the target for writing would: a new target gets
// the usual mode (0666 less the umask), an existing one keeps its mode (and its owner where the
// process may), a symbolic link keeps pointing where it did and the file it names is replaced.
// The new file's name is no longer than the target's, so a target the system can create never
// fails for the length of its replacement's path.
class ReplacementFile {
public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // Discards a file not committed.
  ~ReplacementFile();

  // Begins the new file for path (closing and discarding one begun before). False, with nothing
  // created, when the target is refused: an existing target (after following symbolic links)
  // that is not a regular file (FIFO, device, folder, socket), one the process may not write,
  // links that loop, a path that names no file (ending in a separator); or when the new file
  // cannot be created.
  bool begin(const char* path);
  bool isOpen() const { return stream_ != nullptr; }
  // Appends the text through the stream opened in text mode (the system's line ends), and
  // flushes; a failed write is remembered and makes commit fail.
  void write(std::string_view text);
  // Closes the new file and, when every write and the close succeeded, renames it over the
  // target. False otherwise, and the new file is removed; the target stays as it was.
  bool commit();

private:
  // Closes the new file and removes it.
  void discard();

  std::FILE* stream_ = nullptr;
  // While a file is begun: the file it is to replace, and the name it is written under.
  std::string target_;
  std::string path_;
  bool writeFailed_ = false;
};

}  // namespace velq
