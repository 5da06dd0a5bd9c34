// A tiny library that the platform tests load at run time.
#include "interfaces/Export.h"

VELQ_EXTERN_C_EXPORT int probeAnswer() {
  return 42;
}
