// The calls of the stand-ins bitrun, velq_hw and grabcore5 into the simulated world: one function
// per exported function of theirs, with its exact arguments and result. Each validates, logs and
// answers the call; none lets an exception out.
#pragma once

#include <cstdint>

#include "interfaces/ParameterInfoNode.h"

extern "C" {

// bitrun
void* boardsim_call_hapLoadFromMemory(const void* image, std::uint64_t length, std::int32_t flag);
// Shares its result type with hapLoadFromMemory, so the `design` calls below cannot tell from the
// pointer type which loader it came from.
void* boardsim_call_hapLoadFromFile(const char* fileName, std::int32_t p1, std::int32_t p2);
std::int32_t boardsim_call_hapRelease(void* design);
std::int32_t boardsim_call_hapGetRegisterCount(void* design);
// Only this call and hapGetEventRecord go by index. Width and writability are asked by address, so
// listing registers goes from index to name, from name to address, and from address to the rest.
const char* boardsim_call_hapGetRegisterName(void* design, std::int32_t index);
std::int32_t boardsim_call_hapGetRegisterAddress(void* design, const char* name);
std::int32_t boardsim_call_hapGetRegisterWidth(void* design, std::int32_t address);
std::int32_t boardsim_call_hapIsRegisterWritable(void* design, std::int32_t address);
const void* boardsim_call_hapGetEventRecord(void* design, std::int32_t index);

// velq_hw
std::int32_t boardsim_call_hwWriteRegister(void* board, std::uint32_t address, std::uint64_t value);
// The register's content travels through `value`, which leaves the 32-bit result separate from it.
// 64 bits match the widest register a design may describe.
std::int32_t boardsim_call_hwReadRegister(void* board, std::uint32_t address, std::uint64_t* value);

// grabcore5
void* boardsim_call_Fg_InitHandleSlaveAware(const char* designName, void* board, void* design, std::int32_t flags);
void* boardsim_call_Fg_InitHandle(const char* designName, void* board, void* design);
std::int32_t boardsim_call_Fg_getLastErrorNumber(void* handle);
std::int32_t boardsim_call_Fg_getParameterIdByName(void* handle, const char* name);
// The pointer is untyped, so `type` is the one argument that can say what it points to.
std::int32_t boardsim_call_Fg_setParameterWithType(void* handle, std::int32_t id, const void* value,
                                                   std::uint32_t dma, std::int32_t type);
std::int32_t boardsim_call_Fg_getParameterWithType(void* handle, std::int32_t id, void* value, std::uint32_t dma,
                                                   std::int32_t type);
// Without a `type` argument, the compiler cannot catch a `value` pointing to the wrong kind of
// variable.
std::int32_t boardsim_call_Fg_setParameter(void* handle, std::int32_t id, const void* value, std::uint32_t dma);
std::int32_t boardsim_call_Fg_getParameter(void* handle, std::int32_t id, void* value, std::uint32_t dma);
velq::ParameterInfoNode* boardsim_call_Fg_getParameterInfo(void* handle, std::int32_t port);
std::int32_t boardsim_call_Fg_getAppletId(void* handle, std::uint64_t reserved);
// `dma` is signed here but unsigned in the parameter calls. C linkage leaves parameter types out
// of the symbol, so a differing declaration elsewhere would still link.
std::int32_t boardsim_call_Fg_AcquireEx(void* handle, std::int32_t dma, std::int64_t pictures, std::int32_t flag,
                                        void* memory);
std::int32_t boardsim_call_Fg_stopAcquireEx(void* handle, std::int32_t dma, void* memory, std::int32_t flag);
std::int64_t boardsim_call_Fg_getStatusEx(void* handle, std::int32_t param, std::int64_t data, std::int32_t dma,
                                          void* memory);
std::int64_t boardsim_call_Fg_getLastPicNumberEx(void* handle, std::int32_t dma, void* memory);
// `picture` comes before `dma`, unlike in the non-blocking call. The timeout is in whole seconds,
// so 1500 ms has no exact equivalent.
std::int64_t boardsim_call_Fg_getLastPicNumberBlockingEx(void* handle, std::int64_t picture, std::int32_t dma,
                                                         std::int32_t timeoutSeconds, void* memory);
std::int32_t boardsim_call_Fg_FreeGrabber(void* handle);

}  // extern "C"
