// Windows refuses writing a read-only file to administrators as well, so nothing is given up.
#include "tests/support/UnprivilegedScope.h"

namespace velq::testing {

UnprivilegedScope::UnprivilegedScope() = default;
UnprivilegedScope::~UnprivilegedScope() = default;

}  // namespace velq::testing
