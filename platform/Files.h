// What temporary and saved files need from the system: a millisecond tick count for fresh names,
// the user's temporary folder, and exclusive creation, closing, deletion and replacement of files.
#pragma once

#include <cstdint>
#include <string>

namespace velq::os {

// Milliseconds of a monotonic clock; wraps around after 2^32 like the Windows tick count.
std::uint32_t tickCountMilliseconds();

// The user's folder for temporary files, ending in a separator as Windows gives it; empty when
// the system cannot tell.
std::string temporaryDirectory();

// Creates a file that does not exist yet, open for reading and writing, readable and writable
// by its owner. The open descriptor, or -1 when the file exists or cannot be created.
int createFileExclusive(const char* path);

// False when the descriptor was not open (or is negative).
bool closeFile(int descriptor);

// Removes a file (not a folder); false when there was none or the system refuses.
bool deleteFile(const char* path);

// Moves a file to the target name in one step, replacing a file of that name; false when the
// system refuses, and then both files stay as they were.
bool replaceFile(const char* source, const char* target);

}  // namespace velq::os
