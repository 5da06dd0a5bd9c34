// The interface of the frame-grabber runtime grabcore5 as its users see it: the signatures of its
// exported functions, as function-pointer types for loading it by name. Nothing links against
// the library. Typed values are those of TypedValues.h; descriptions are ParameterInfoNode records.
#pragma once

#include <cstdint>

#include "interfaces/ParameterInfoNode.h"
#include "interfaces/TypedValues.h"

namespace velq::grabcore5 {

using InitHandleSlaveAware = void* (*)(const char* designName, void* board, void* design, std::int32_t flags);
using InitHandle = void* (*)(const char* designName, void* board, void* design);
using GetLastErrorNumber = std::int32_t (*)(void* handle);
using GetParameterIdByName = std::int32_t (*)(void* handle, const char* name);
using SetParameterWithType = std::int32_t (*)(void* handle, std::int32_t id, const void* value, std::uint32_t dma,
                                              std::int32_t type);
using GetParameterWithType = std::int32_t (*)(void* handle, std::int32_t id, void* value, std::uint32_t dma,
                                              std::int32_t type);
using SetParameter = std::int32_t (*)(void* handle, std::int32_t id, const void* value, std::uint32_t dma);
using GetParameter = std::int32_t (*)(void* handle, std::int32_t id, void* value, std::uint32_t dma);
using GetParameterInfo = ParameterInfoNode* (*)(void* handle, std::int32_t port);
using GetAppletId = std::int32_t (*)(void* handle, std::uint64_t reserved);
using AcquireEx = std::int32_t (*)(void* handle, std::int32_t dma, std::int64_t pictures, std::int32_t flag,
                                   void* memory);
using StopAcquireEx = std::int32_t (*)(void* handle, std::int32_t dma, void* memory, std::int32_t flag);
using GetStatusEx = std::int64_t (*)(void* handle, std::int32_t param, std::int64_t data, std::int32_t dma,
                                     void* memory);
using GetLastPicNumberEx = std::int64_t (*)(void* handle, std::int32_t dma, void* memory);
using GetLastPicNumberBlockingEx = std::int64_t (*)(void* handle, std::int64_t picture, std::int32_t dma,
                                                    std::int32_t timeoutSeconds, void* memory);
using FreeGrabber = std::int32_t (*)(void* handle);

}  // namespace velq::grabcore5
