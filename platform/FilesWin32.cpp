// File support on Windows: GetTickCount, GetTempPathA, the C runtime's descriptors, final paths,
// device names, file types, file attributes and sizes, and MoveFileExA.
#include "platform/Files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/AskedTextWin32.h"

namespace velq::os {
namespace {

constexpr DWORD shareEverything = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr std::string_view longFormPrefix = "\\\\?\\";
constexpr std::string_view deviceNamespacePrefix = "\\\\.\\";
// What a file's attributes say of it that a file replacing it keeps; read-only files are never
// replaced, and compression and encryption are the folder's.
constexpr DWORD carriedAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// A program that holds the target open (a reader, a scanner, an indexer) mostly lets go within
// moments, so a refused rename is tried again a few times, waiting a little longer each time:
// 450 ms in all.
constexpr int renameAttempts = 10;
constexpr DWORD renameBackOffMilliseconds = 10;

// The long form "\\?\C:\..." of a path on a drive, in the usual form where that is short enough.
std::string usualForm(std::string path) {
  const std::size_t drive = longFormPrefix.size();
  const bool onDrive = path.starts_with(longFormPrefix) && path.size() > drive + 1 && path[drive + 1] == ':';
  if (onDrive && path.size() - drive < MAX_PATH) {
    path.erase(0, drive);
  }
  return path;
}

// The path of an open file after every link, in the long form only where it is MAX_PATH or longer.
std::optional<std::string> finalPath(HANDLE file) {
  std::optional<std::string> path = askedText([file](char* buffer, DWORD capacity) {
    return GetFinalPathNameByHandleA(file, buffer, capacity, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
  return path ? std::optional<std::string>(usualForm(std::move(*path))) : std::nullopt;
}

// The file that writing through path writes, open as file: path itself, unless the name is a
// link, whose final path only the system can tell. A path the system took as given stays so, as
// a missing target's does: its final form is longer (a drive, the long-form prefix) and may be
// more than the file functions take, or than the system tells (Wine answers no final path much
// longer than MAX_PATH).
std::optional<std::string> writtenFile(const char* path, HANDLE file) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return std::nullopt;
  }
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 ? std::optional<std::string>(path) : finalPath(file);
}

bool isFolder(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A path in the device namespace, or a name such as NUL or CON that the system takes for a
// device wherever it stands: either way the full path begins with "\\.\". Told without opening
// anything, as opening a device or a pipe may act on it.
bool namesDevice(const char* path) {
  const std::optional<std::string> full = askedText([path](char* buffer, DWORD capacity) {
    return GetFullPathNameA(path, capacity, buffer, nullptr);
  });
  // A path the system gives no full form of (too long for it, say) is a device only by its
  // namespace.
  return std::string_view(full ? *full : path).starts_with(deviceNamespacePrefix);
}

// What the system tells of an open file on a disk that is no folder (its attributes, its size);
// nothing for the rest: devices, pipes and consoles.
std::optional<BY_HANDLE_FILE_INFORMATION> regularFileInformation(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file) != FILE_TYPE_DISK || GetFileInformationByHandle(file, &information) == 0 ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  return information;
}

// How a file is opened for each use: the access and disposition of the open, the C runtime's flags
// and the mode of its stream.
struct OpeningForm {
  DWORD access;
  DWORD disposition;
  int descriptorFlags;
  const char* streamMode;
};

constexpr OpeningForm openingForm(FileOpening opening) {
  switch (opening) {
    case FileOpening::Read:
      return {GENERIC_READ, OPEN_EXISTING, _O_RDONLY, "rb"};
    case FileOpening::ReadWrite:
      return {GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, _O_RDWR, "r+b"};
    case FileOpening::Rewrite:
      return {GENERIC_WRITE, OPEN_ALWAYS, _O_WRONLY, "wb"};
  }
  return {GENERIC_READ, OPEN_EXISTING, _O_RDONLY, "rb"};
}

}  // namespace

std::uint32_t tickCountMilliseconds() {
  return GetTickCount();
}

std::string temporaryDirectory() {
  return askedText([](char* buffer, DWORD capacity) { return GetTempPathA(capacity, buffer); })
      .value_or(std::string{});
}

CreatedFile createFileExclusive(const char* path, NewFileAccess) {
  // The C runtime treats a null path as an invalid parameter, which may end the process.
  if (path == nullptr) {
    return {};
  }
  // Windows has no umask: either way the file takes the access control its folder passes on.
  const int descriptor = _open(path, _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
  return {descriptor, descriptor < 0 && errno == EEXIST};
}

std::FILE* openTextStream(int descriptor) {
  if (descriptor < 0 || _setmode(descriptor, _O_TEXT) == -1) {
    return nullptr;
  }
  return _fdopen(descriptor, "w");
}

bool closeFile(int descriptor) {
  return descriptor >= 0 && _close(descriptor) == 0;
}

bool deleteFile(const char* path) {
  return path != nullptr && DeleteFileA(path) != 0;
}

std::optional<std::string> writeTarget(const char* path) {
  if (path == nullptr || namesDevice(path)) {
    return std::nullopt;
  }
  // Opened as for writing it: through every link, refused where access control or another
  // program's open forbids writing. A folder does not open this way.
  HANDLE file = CreateFileA(path, GENERIC_WRITE, shareEverything, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // Missing, and no link of that name either: opening for writing creates it.
    const bool missing = (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) &&
                         GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES;
    return missing ? std::optional<std::string>(path) : std::nullopt;
  }
  // The attribute binds also where the system would let this process open the file regardless.
  const std::optional<BY_HANDLE_FILE_INFORMATION> information = regularFileInformation(file);
  const bool writable = information && (information->dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
  std::optional<std::string> target = writable ? writtenFile(path, file) : std::nullopt;
  CloseHandle(file);
  return target;
}

std::size_t folderPartLength(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string_view::npos) {
    return separator + 1;
  }
  // "C:name" names a file in the current folder of drive C.
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

bool adoptAttributes(int descriptor, const char* replaced) {
  if (descriptor < 0 || replaced == nullptr) {
    return false;
  }
  const DWORD attributes = GetFileAttributesA(replaced);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  // Zero times and zero attributes leave what the new file has.
  FILE_BASIC_INFO information{};
  information.FileAttributes = attributes & carriedAttributes;
  const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  return information.FileAttributes == 0 ||
         (file != INVALID_HANDLE_VALUE &&
          SetFileInformationByHandle(file, FileBasicInfo, &information, sizeof information) != 0);
}

// One rename, as POSIX rename makes it: a reader finds either the old file or the new one under the
// target's name, never none.
bool replaceFile(const char* source, const char* target) {
  // A folder is never replaced by a file.
  if (source == nullptr || target == nullptr || isFolder(target)) {
    return false;
  }
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
      return true;
    }
    const DWORD error = GetLastError();
    const bool heldOpen = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!heldOpen || attempt == renameAttempts) {
      return false;
    }
    Sleep(renameBackOffMilliseconds * static_cast<DWORD>(attempt));
  }
}

OpenedFile openRegularFile(const char* path, FileOpening opening) {
  if (path == nullptr) {
    return {};
  }
  // A folder does not open without backup semantics, so it is told by its attributes.
  if (namesDevice(path) || isFolder(path)) {
    return {nullptr, OpenRefusal::NotRegularFile};
  }
  const OpeningForm form = openingForm(opening);
  // Shared as the C runtime shares a file it opens, and open to a save that replaces it meanwhile.
  HANDLE file = CreateFileA(path, form.access, shareEverything, nullptr, form.disposition, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return {};
  }
  if (!regularFileInformation(file)) {
    CloseHandle(file);
    return {nullptr, OpenRefusal::NotRegularFile};
  }
  // Emptied only once it is known to be a file on a disk.
  if (opening == FileOpening::Rewrite && SetEndOfFile(file) == 0) {
    CloseHandle(file);
    return {};
  }
  // From here on the descriptor owns the handle, and then the stream the descriptor.
  const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), form.descriptorFlags | _O_BINARY);
  if (descriptor == -1) {
    CloseHandle(file);
    return {};
  }
  std::FILE* stream = _fdopen(descriptor, form.streamMode);
  if (stream == nullptr) {
    _close(descriptor);
    return {};
  }
  return {stream, OpenRefusal::None};
}

std::optional<std::uint64_t> regularFileSize(std::FILE* stream) {
  if (stream == nullptr) {
    return std::nullopt;
  }
  const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  const std::optional<BY_HANDLE_FILE_INFORMATION> information =
      file == INVALID_HANDLE_VALUE ? std::nullopt : regularFileInformation(file);
  if (!information) {
    return std::nullopt;
  }
  return (std::uint64_t{information->nFileSizeHigh} << 32) | information->nFileSizeLow;
}

}  // namespace velq::os
