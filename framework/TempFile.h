// Uniquely named temporary files, and the coefficient file made in the user's temporary folder.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/Files.h"

namespace velq {

// The placeholder is the run of 'X' just before the last suffixLength characters of pathTemplate,
// one to six of them (of a longer run only the last six). It is replaced by as many letters and
// digits until a file of that name can be created exclusively, for reading and writing, by its
// owner alone unless access says otherwise; a name equal to avoidedPath (without regard to ASCII
// case, as Windows compares names) is never created. Answers the open descriptor. A template that
// is null, shorter than the suffix or without an X before it answers -1 and stays as it was.
// Another name is tried only while the name tried exists or is avoided, up to 32767 attempts and
// no more than there are names; when no file is created the answer is -1 and the template's
// first character is set to zero.
int makeTempFile(char* pathTemplate, std::size_t suffixLength,
                 os::NewFileAccess access = os::NewFileAccess::OwnerOnly, const char* avoidedPath = nullptr);

// Creates an empty, closed "coef-XXXXXX.tiff" (the X replaced) in the user's temporary folder and
// answers its path, or null when the folder's path has 243 characters or more or no file could
// be created.
std::unique_ptr<char[]> createCoefficientTempFile();

// Deletes the file and frees its path; a null path does nothing.
void removeTempFile(std::unique_ptr<char[]> path);

}  // namespace velq
