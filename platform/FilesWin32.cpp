// File support on Windows: GetTickCount, GetTempPathA, the C runtime's descriptors and MoveFileExA.
#include "platform/Files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace velq::os {

std::uint32_t tickCountMilliseconds() {
  return GetTickCount();
}

std::string temporaryDirectory() {
  std::string directory;
  DWORD capacity = 0;
  for (;;) {
    const DWORD length = GetTempPathA(capacity, directory.data());
    if (length == 0) {
      return {};
    }
    if (length < capacity) {
      directory.resize(length);
      return directory;
    }
    // Too small: the answer is the size needed, terminator included; one more guarantees
    // progress should a path just fill the buffer.
    capacity = length + 1;
    directory.resize(capacity);
  }
}

int createFileExclusive(const char* path) {
  // The C runtime treats a null path as an invalid parameter, which may end the process.
  if (path == nullptr) {
    return -1;
  }
  return _open(path, _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
}

bool closeFile(int descriptor) {
  return descriptor >= 0 && _close(descriptor) == 0;
}

bool deleteFile(const char* path) {
  return path != nullptr && DeleteFileA(path) != 0;
}

bool replaceFile(const char* source, const char* target) {
  // The C runtime's rename refuses an existing target.
  return source != nullptr && target != nullptr &&
         MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace velq::os
