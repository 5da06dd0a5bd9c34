// The variables that name the user's temporary folder (TMP on Windows, TMPDIR on POSIX systems),
// set to one folder for a test and restored to what they were afterwards.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Environment.h"

namespace velq::testing {

class TemporaryFolderVariables {
public:
  TemporaryFolderVariables() : tmp_(os::environmentValue("TMP")), tmpdir_(os::environmentValue("TMPDIR")) {}
  ~TemporaryFolderVariables() {
    restore("TMP", tmp_);
    restore("TMPDIR", tmpdir_);
  }
  TemporaryFolderVariables(const TemporaryFolderVariables&) = delete;
  TemporaryFolderVariables& operator=(const TemporaryFolderVariables&) = delete;

  // Names `folder` in both variables, so that either system takes it.
  static void set(const std::string& folder) {
    ASSERT_TRUE(os::setEnvironmentValue("TMP", folder.c_str()));
    ASSERT_TRUE(os::setEnvironmentValue("TMPDIR", folder.c_str()));
  }

private:
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      os::setEnvironmentValue(name, value->c_str());
    } else {
      os::unsetEnvironmentValue(name);
    }
  }

  std::optional<std::string> tmp_;
  std::optional<std::string> tmpdir_;
};

}  // namespace velq::testing
