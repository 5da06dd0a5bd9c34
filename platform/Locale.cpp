// The process-wide C locale, the same on every system.
#include "platform/Locale.h"

#include <clocale>

namespace velq::os {

bool setProcessLocale(const char* name) {
  // A null name would only query the locale.
  return name != nullptr && std::setlocale(LC_ALL, name) != nullptr;
}

}  // namespace velq::os
