// Lets a test see a file as a user without special rights sees it: while the scope lives, a POSIX
// process that runs as root acts as the user and group "nobody". Windows binds every user to a
// read-only file, so there nothing changes.
#pragma once

namespace velq::testing {

class UnprivilegedScope {
public:
  UnprivilegedScope();
  ~UnprivilegedScope();
  UnprivilegedScope(const UnprivilegedScope&) = delete;
  UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

  // False when the process could not give up its rights; a test then has nothing to show.
  bool active() const { return active_; }

private:
  bool active_ = true;
  bool restore_ = false;
};

}  // namespace velq::testing
