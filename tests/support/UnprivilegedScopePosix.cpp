// Root gives up its rights for a while by taking "nobody" as its effective user and group; the
// real user stays root, so the rights come back.
#include "tests/support/UnprivilegedScope.h"

#include <unistd.h>

namespace velq::testing {
namespace {

constexpr uid_t nobodyUser = 65534;
constexpr gid_t nobodyGroup = 65534;

}  // namespace

UnprivilegedScope::UnprivilegedScope() {
  if (geteuid() != 0) return;
  restore_ = true;
  // The group first: once the user is nobody, it may not change the group any more.
  active_ = setegid(nobodyGroup) == 0 && seteuid(nobodyUser) == 0;
}

UnprivilegedScope::~UnprivilegedScope() {
  if (restore_) {
    static_cast<void>(seteuid(0) == 0 && setegid(0) == 0);
  }
}

}  // namespace velq::testing
