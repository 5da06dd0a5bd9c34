// What temporary, saved and read files need from the system: a millisecond tick count for fresh
// names, the user's temporary folder, exclusive creation, closing, deletion and replacement of
// files, what a replacement must keep of the file it replaces, and opening a regular file and
// telling its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace velq::os {

// Milliseconds of a monotonic clock; wraps around after 2^32 like the Windows tick count.
std::uint32_t tickCountMilliseconds();

// The user's folder for temporary files, ending in a separator as Windows gives it; empty when
// the system cannot tell.
std::string temporaryDirectory();

// Who may use a file that createFileExclusive makes.
enum class NewFileAccess {
  // Reading and writing by its owner alone.
  OwnerOnly,
  // What opening a missing file for writing gives it: 0666 less the umask on POSIX systems.
  Usual,
};

// An exclusive creation: the open descriptor, or -1 and whether a file of that name was there.
struct CreatedFile {
  int descriptor = -1;
  bool nameTaken = false;
};

// Creates a file that does not exist yet, open for reading and writing.
CreatedFile createFileExclusive(const char* path, NewFileAccess access);

// A stream that writes text through the descriptor, with the system's line ends, and owns it from
// then on; null when that fails, and the descriptor then stays open.
std::FILE* openTextStream(int descriptor);

// False when the descriptor was not open (or is negative).
bool closeFile(int descriptor);

// Removes a file (not a folder); false when there was none or the system refuses.
bool deleteFile(const char* path);

// The file that opening path for writing would write: the final target when path names a
// symbolic link, else path itself, existing or not. Nothing when opening it for writing is sure
// to be refused for the file's sake: an existing file that the process may not write, or links
// that loop (on Windows also a link whose target cannot be opened); and nothing for an existing
// target that is no regular file (a folder, FIFO, device or socket; on Windows also a device name
// such as NUL or CON, or a "\\.\" path), refused without writing to it or waiting on it. A
// missing folder is left to the creation of the file.
std::optional<std::string> writeTarget(const char* path);

// The length of the folder part of a path, up to and with its last separator; 0 without one.
std::size_t folderPartLength(std::string_view path);

// Gives a new file, open on descriptor, what it keeps of the existing file it is to replace, as far
// as the process may: on POSIX systems its permissions, owner and group (a file changes owner only
// for a privileged process); on Windows its hidden, system, archive and indexing attributes (its
// access control is the one its folder passes on, as the replaced file's was unless it was given
// its own). Nothing when there is none. False when the permissions or attributes cannot be set.
bool adoptAttributes(int descriptor, const char* replaced);

// Moves a file to the target name in one step, replacing a file of that name: a reader of the
// target opens either the old file or the new one. False when the system refuses (on Windows after
// a few short waits, while another program still holds the target open), and then both files stay
// as they were.
bool replaceFile(const char* source, const char* target);

// Why a file could not be opened.
enum class OpenRefusal { None, CannotOpen, NotRegularFile };

struct OpenedFile {
  std::FILE* stream = nullptr;  // owned by the caller (fclose); null when refused
  OpenRefusal refusal = OpenRefusal::CannotOpen;
};

// What a regular file is opened for; its bytes are read and written unchanged.
enum class FileOpening {
  Read,       // an existing file
  ReadWrite,  // an existing file
  Rewrite,    // created where missing, emptied where it was there
};

// Opens a regular file (links followed) exactly once, without waiting, and checks the type of what
// was opened before it is read, written or emptied, so that a FIFO or device put in the file's
// place meanwhile is refused as well. A missing file (unless it is created), or one the process
// may not open so, answers CannotOpen; a FIFO, device, folder or socket answers NotRegularFile at
// once, without blocking and without reading from it or writing to it.
OpenedFile openRegularFile(const char* path, FileOpening opening);

inline OpenedFile openRegularFileForReading(const char* path) { return openRegularFile(path, FileOpening::Read); }

// The size of the regular file open as stream, asked of the open file itself (its name may stand
// for another file by now); nothing for a stream that is no regular file or when the system cannot
// tell.
std::optional<std::uint64_t> regularFileSize(std::FILE* stream);

}  // namespace velq::os
