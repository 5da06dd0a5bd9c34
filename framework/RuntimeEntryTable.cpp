// Binding of the runtime's entry points by their exported names.
#include "framework/RuntimeEntryTable.h"

namespace velq {

// Resolves the runtime's functions one by one and stores each address in the field of the same
// name. A name that is not found neither stops the pass nor is reported, and a repeated call
// overwrites every field.
void RuntimeEntryTable::lookUp(os::ModuleHandle library) {
// One spelling serves as both field and symbol: VELQ_LOOK_UP(Fg_AcquireEx) becomes
// lookUpEntry(Fg_AcquireEx, library, "Fg_AcquireEx"), so renaming a field changes the name
// searched for.
#define VELQ_LOOK_UP(entry) lookUpEntry(entry, library, #entry)
  VELQ_LOOK_UP(Fg_getAppletId);
  VELQ_LOOK_UP(Fg_setParameter);
  VELQ_LOOK_UP(Fg_setParameterWithType);
  VELQ_LOOK_UP(Fg_getParameter);
  VELQ_LOOK_UP(Fg_getParameterWithType);
  VELQ_LOOK_UP(Fg_saveConfig);
  VELQ_LOOK_UP(Fg_loadConfig);
  VELQ_LOOK_UP(Fg_Acquire);
  VELQ_LOOK_UP(Fg_stopAcquire);
  VELQ_LOOK_UP(Fg_getLastPicNumberEx);
  VELQ_LOOK_UP(Fg_getLastPicNumberBlockingEx);
  VELQ_LOOK_UP(Fg_FreeGrabber);
  VELQ_LOOK_UP(Fg_getLastErrorNumber);
  VELQ_LOOK_UP(Fg_getStatusEx);
  VELQ_LOOK_UP(Fg_AcquireEx);
  VELQ_LOOK_UP(Fg_stopAcquireEx);
  VELQ_LOOK_UP(Fg_getParameterInfo);
  VELQ_LOOK_UP(Fg_AllocShading);
  VELQ_LOOK_UP(Fg_FreeShading);
  VELQ_LOOK_UP(Shad_GetMaxLine);
  VELQ_LOOK_UP(Shad_SetSubValueLine);
  VELQ_LOOK_UP(Shad_SetMultValueLine);
  VELQ_LOOK_UP(Shad_SetFixedPatternNoiseLine);
  VELQ_LOOK_UP(Shad_GetAccess);
  VELQ_LOOK_UP(Shad_FreeAccess);
  VELQ_LOOK_UP(Shad_WriteActLine);
#undef VELQ_LOOK_UP
}

}  // namespace velq
