// The process-wide C locale.
#pragma once

namespace velq::os {

// Sets every category of the process locale to the named one; where no such locale exists (or
// the name is null) the locale stays as it was and the result is false.
bool setProcessLocale(const char* name);

}  // namespace velq::os
