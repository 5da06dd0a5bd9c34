// grabcore5's exports: each forwards to the simulated world. The variants leave out the entry
// points that their GRABCORE5_EXPORTS_* definitions switch off.
#include "interfaces/grabcore5.h"

#include <type_traits>

#include "interfaces/Export.h"
#include "sim/boardsim/Guarded.h"
#include "sim/boardsim/boardsim.h"
#include "sim/boardsim/boardsim_backend.h"

using velq::sim::guarded;

#if GRABCORE5_EXPORTS_INIT_HANDLE_SLAVE_AWARE
// Gives C callers a flat set of functions over the board simulation. Every export wraps one
// boardsim_call_ function of the same name in a lambda and runs it through guarded, passing its
// arguments on unchanged and keeping no state of its own. The first argument to guarded follows
// the return type: nullptr for pointers, BOARDSIM_ERR_FAILED for numbers, with 0 for the parameter
// id lookup. The assertions at the end tie each signature to its function pointer type, so a
// changed parameter type stops the build.
VELQ_EXTERN_C_EXPORT void* Fg_InitHandleSlaveAware(const char* designName, void* board, void* design,
                                                   std::int32_t flags) {
  return guarded<void*>(nullptr,
                        [&] { return boardsim_call_Fg_InitHandleSlaveAware(designName, board, design, flags); });
}
#endif

#if GRABCORE5_EXPORTS_INIT_HANDLE
// Takes no flags, unlike the slave-aware entry. Each of the two has its own macro, so a variant
// can export either, both or neither; a macro still undefined at its #if counts as 0 and leaves
// the export out.
VELQ_EXTERN_C_EXPORT void* Fg_InitHandle(const char* designName, void* board, void* design) {
  return guarded<void*>(nullptr, [&] { return boardsim_call_Fg_InitHandle(designName, board, design); });
}
#endif

VELQ_EXTERN_C_EXPORT std::int32_t Fg_getLastErrorNumber(void* handle) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] { return boardsim_call_Fg_getLastErrorNumber(handle); });
}

// Passes 0 to guarded where the other integer exports pass BOARDSIM_ERR_FAILED, because the result
// is an id and not a status.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getParameterIdByName(void* handle, const char* name) {
  return guarded<std::int32_t>(0, [&] { return boardsim_call_Fg_getParameterIdByName(handle, name); });
}

// The caller states the type of the data behind the untyped value pointer; id, dma and type are
// all plain integers, so their order has to be kept by hand.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_setParameterWithType(void* handle, std::int32_t id, const void* value,
                                                          std::uint32_t dma, std::int32_t type) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_setParameterWithType(handle, id, value, dma, type); });
}

// The value pointer is not const here, while the setter's is. That difference is part of the type
// compared at the end of the file.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getParameterWithType(void* handle, std::int32_t id, void* value,
                                                          std::uint32_t dma, std::int32_t type) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_getParameterWithType(handle, id, value, dma, type); });
}

// Same order as the typed setter without the trailing type, and forwarded to its own simulation
// function, not to the typed export above. A call made here is therefore not routed through
// Fg_setParameterWithType.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_setParameter(void* handle, std::int32_t id, const void* value,
                                                  std::uint32_t dma) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_setParameter(handle, id, value, dma); });
}

VELQ_EXTERN_C_EXPORT std::int32_t Fg_getParameter(void* handle, std::int32_t id, void* value, std::uint32_t dma) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_getParameter(handle, id, value, dma); });
}

#if GRABCORE5_EXPORTS_PARAMETER_INFO
// The explicit template argument is needed for the pointer exports: a bare nullptr has the type
// std::nullptr_t, which is not the node pointer to be returned.
VELQ_EXTERN_C_EXPORT velq::ParameterInfoNode* Fg_getParameterInfo(void* handle, std::int32_t port) {
  return guarded<velq::ParameterInfoNode*>(nullptr, [&] { return boardsim_call_Fg_getParameterInfo(handle, port); });
}
#endif

VELQ_EXTERN_C_EXPORT std::int32_t Fg_getAppletId(void* handle, std::uint64_t reserved) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] { return boardsim_call_Fg_getAppletId(handle, reserved); });
}

// The picture count is 64 bits wide while dma and flag are 32. The flag comes before memory here.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_AcquireEx(void* handle, std::int32_t dma, std::int64_t pictures,
                                               std::int32_t flag, void* memory) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_AcquireEx(handle, dma, pictures, flag, memory); });
}

// Memory comes before flag, the reverse of Fg_AcquireEx. The lambda has to keep this order too.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_stopAcquireEx(void* handle, std::int32_t dma, void* memory, std::int32_t flag) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_stopAcquireEx(handle, dma, memory, flag); });
}

// Returns 64 bits, so the error code is widened to std::int64_t by the explicit template argument.
VELQ_EXTERN_C_EXPORT std::int64_t Fg_getStatusEx(void* handle, std::int32_t param, std::int64_t data,
                                                 std::int32_t dma, void* memory) {
  return guarded<std::int64_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_getStatusEx(handle, param, data, dma, memory); });
}

VELQ_EXTERN_C_EXPORT std::int64_t Fg_getLastPicNumberEx(void* handle, std::int32_t dma, void* memory) {
  return guarded<std::int64_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_Fg_getLastPicNumberEx(handle, dma, memory); });
}

// Both dma and timeoutSeconds are std::int32_t, so swapping them would still compile and still
// pass the signature check below. The picture number comes first, unlike in Fg_getLastPicNumberEx.
VELQ_EXTERN_C_EXPORT std::int64_t Fg_getLastPicNumberBlockingEx(void* handle, std::int64_t picture, std::int32_t dma,
                                                                std::int32_t timeoutSeconds, void* memory) {
  return guarded<std::int64_t>(BOARDSIM_ERR_FAILED, [&] {
    return boardsim_call_Fg_getLastPicNumberBlockingEx(handle, picture, dma, timeoutSeconds, memory);
  });
}

// Only forwards the handle; no export here remembers which handles were created or released.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_FreeGrabber(void* handle) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] { return boardsim_call_Fg_FreeGrabber(handle); });
}

// Each export has exactly the signature its users load it as.
#if GRABCORE5_EXPORTS_INIT_HANDLE_SLAVE_AWARE
static_assert(std::is_same_v<decltype(&Fg_InitHandleSlaveAware), velq::grabcore5::InitHandleSlaveAware>);
#endif
#if GRABCORE5_EXPORTS_INIT_HANDLE
// Stands under the same macro as the definition, since decltype needs the function to be declared.
static_assert(std::is_same_v<decltype(&Fg_InitHandle), velq::grabcore5::InitHandle>);
#endif
#if GRABCORE5_EXPORTS_PARAMETER_INFO
static_assert(std::is_same_v<decltype(&Fg_getParameterInfo), velq::grabcore5::GetParameterInfo>);
#endif
// These exports are built in every variant, so their checks need no macro. A new export needs its
// own line here, as nothing else in the file compares it with its pointer type.
static_assert(std::is_same_v<decltype(&Fg_getLastErrorNumber), velq::grabcore5::GetLastErrorNumber>);
static_assert(std::is_same_v<decltype(&Fg_getParameterIdByName), velq::grabcore5::GetParameterIdByName>);
static_assert(std::is_same_v<decltype(&Fg_setParameterWithType), velq::grabcore5::SetParameterWithType>);
static_assert(std::is_same_v<decltype(&Fg_getParameterWithType), velq::grabcore5::GetParameterWithType>);
static_assert(std::is_same_v<decltype(&Fg_setParameter), velq::grabcore5::SetParameter>);
static_assert(std::is_same_v<decltype(&Fg_getParameter), velq::grabcore5::GetParameter>);
static_assert(std::is_same_v<decltype(&Fg_getAppletId), velq::grabcore5::GetAppletId>);
static_assert(std::is_same_v<decltype(&Fg_AcquireEx), velq::grabcore5::AcquireEx>);
static_assert(std::is_same_v<decltype(&Fg_stopAcquireEx), velq::grabcore5::StopAcquireEx>);
static_assert(std::is_same_v<decltype(&Fg_getStatusEx), velq::grabcore5::GetStatusEx>);
static_assert(std::is_same_v<decltype(&Fg_getLastPicNumberEx), velq::grabcore5::GetLastPicNumberEx>);
static_assert(std::is_same_v<decltype(&Fg_getLastPicNumberBlockingEx), velq::grabcore5::GetLastPicNumberBlockingEx>);
static_assert(std::is_same_v<decltype(&Fg_FreeGrabber), velq::grabcore5::FreeGrabber>);
