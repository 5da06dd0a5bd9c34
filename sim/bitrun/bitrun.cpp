// bitrun's exports: each forwards to the simulated world.
#include "interfaces/bitrun.h"

#include "interfaces/Export.h"
#include "sim/boardsim/Guarded.h"
#include "sim/boardsim/boardsim.h"
#include "sim/boardsim/boardsim_backend.h"

using velq::sim::guarded;

// Nothing may be thrown out of an extern C function, so an exception that reaches the guard
// becomes null here. The lambda captures by reference, which holds because the call inside runs
// before the export returns.
VELQ_EXTERN_C_EXPORT void* hapLoadFromMemory(const void* image, std::uint64_t length, std::int32_t flag) {
  return guarded<void*>(nullptr, [&] { return boardsim_call_hapLoadFromMemory(image, length, flag); });
}

VELQ_EXTERN_C_EXPORT void* hapLoadFromFile(const char* fileName, std::int32_t p1, std::int32_t p2) {
  return guarded<void*>(nullptr, [&] { return boardsim_call_hapLoadFromFile(fileName, p1, p2); });
}

// A release answers a status code, so its fallback is an error code and not a null or a -1.
VELQ_EXTERN_C_EXPORT std::int32_t hapRelease(void* design) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] { return boardsim_call_hapRelease(design); });
}

VELQ_EXTERN_C_EXPORT std::int32_t hapGetRegisterCount(void* design) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] { return boardsim_call_hapGetRegisterCount(design); });
}

// The fallback is null, the same answer the world side's own guard uses, so a caller tests for one
// failure value.
VELQ_EXTERN_C_EXPORT const char* hapGetRegisterName(void* design, std::int32_t index) {
  return guarded<const char*>(nullptr, [&] { return boardsim_call_hapGetRegisterName(design, index); });
}

// The fallback is -1 and not an error code, because the normal answer is itself a number.
VELQ_EXTERN_C_EXPORT std::int32_t hapGetRegisterAddress(void* design, const char* name) {
  return guarded<std::int32_t>(-1, [&] { return boardsim_call_hapGetRegisterAddress(design, name); });
}

VELQ_EXTERN_C_EXPORT std::int32_t hapGetRegisterWidth(void* design, std::int32_t address) {
  return guarded<std::int32_t>(-1, [&] { return boardsim_call_hapGetRegisterWidth(design, address); });
}

// The fallback 0 reads as not writable, so a failure never looks like permission to write.
VELQ_EXTERN_C_EXPORT std::int32_t hapIsRegisterWritable(void* design, std::int32_t address) {
  return guarded<std::int32_t>(0, [&] { return boardsim_call_hapIsRegisterWritable(design, address); });
}

VELQ_EXTERN_C_EXPORT const void* hapGetEventRecord(void* design, std::int32_t index) {
  return guarded<const void*>(nullptr, [&] { return boardsim_call_hapGetEventRecord(design, index); });
}
