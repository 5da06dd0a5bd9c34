// The exported functions every applet library shares (all but Std_entry and Info): thin stubs from
// the host's slot to the instance's operations or, for acquisition and status, to the runtime.
#include <cstring>

#include "framework/ExportGuard.h"
#include "interfaces/Export.h"

using velq::AppletError::Failed;
using velq::AppletError::InvalidHandle;
using velq::FgGxWrapper;

namespace {

// Fg_getParameterInfo accepts the ports 0 to 3.
constexpr std::int32_t portCount = 4;

// Shading is answered as not supported; the result is stored as the last error.
template <typename Operation>
std::int32_t shadingStub(FgGxWrapper** slot, Operation operation) noexcept {
  // A call through a member pointer is still virtual, so an applet that overrides the operation is
  // the one that answers.
  return velq::onInstance(slot, InvalidHandle, Failed,
                          [&](FgGxWrapper& instance) { return instance.setLastError((instance.*operation)()); });
}

}  // namespace

// The stub checks neither id nor value and records no error of its own unless an exception
// escapes; the rest is up to the applet.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_setParameterWithType(FgGxWrapper** slot, std::int32_t id, const void* value,
                                                          std::uint32_t dma, std::int32_t type) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return instance.setParameterWithType(id, value, dma, type);
  });
}

// For the types 3 and 4 the caller's cell must have room for eight bytes, even when the answer has
// 32 bits. Without the clearing, a 5 written to the low half of a cell full of one bits would read
// as 0xFFFFFFFF00000005 on a little-endian machine. The cell is cleared before the applet is
// asked, so its old content is lost even if the applet then refuses.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getParameterWithType(FgGxWrapper** slot, std::int32_t id, void* value,
                                                          std::uint32_t dma, std::int32_t type) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    // A 32-bit answer then arrives in a cleared 64-bit cell.
    if ((type == 3 || type == 4) && value != nullptr) std::memset(value, 0, sizeof(std::uint64_t));
    return instance.getParameterWithType(id, value, dma, type);
  });
}

// The answer can be an error code instead of a count, so compare it with InvalidHandle and Failed
// before using it as a loop bound.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getNrOfParameter(FgGxWrapper** slot) {
  return velq::onInstance(slot, InvalidHandle, Failed,
                          [](FgGxWrapper& instance) { return instance.getParameterCount(); });
}

// Null can mean an empty slot, an escaped exception or the applet's own answer. Of the first two,
// only the exception leaves a last error. The index is handed on unchecked.
VELQ_EXTERN_C_EXPORT const char* Fg_getParameterName(FgGxWrapper** slot, std::int32_t index) {
  return velq::onInstance<const char*>(slot, nullptr, nullptr,
                                       [&](FgGxWrapper& instance) { return instance.getParameterName(index); });
}

VELQ_EXTERN_C_EXPORT std::int32_t Fg_getParameterId(FgGxWrapper** slot, std::int32_t index) {
  return velq::onInstance(slot, InvalidHandle, Failed,
                          [&](FgGxWrapper& instance) { return instance.getParameterId(index); });
}

// The name goes to the applet as it came, null included.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getParameterIdByName(FgGxWrapper** slot, const char* name) {
  return velq::onInstance(slot, InvalidHandle, Failed,
                          [&](FgGxWrapper& instance) { return instance.getParameterIdByName(name); });
}

VELQ_EXTERN_C_EXPORT std::uint64_t Fg_getEventMask(FgGxWrapper** slot, const char* name) {
  // The result type is spelled out because the two zeros would otherwise make it int and cut off
  // the masks of the higher events. In the base implementation the event at index 2 has the mask
  // 4, and 0 means that no event was found.
  return velq::onInstance<std::uint64_t>(slot, 0, 0,
                                         [&](FgGxWrapper& instance) { return instance.getEventMask(name); });
}

// The base implementation compares the mask with one bit at a time, so a combined mask such as 6
// (2 and 4) yields null, as does 0.
VELQ_EXTERN_C_EXPORT const char* Fg_getEventName(FgGxWrapper** slot, std::uint64_t mask) {
  return velq::onInstance<const char*>(slot, nullptr, nullptr,
                                       [&](FgGxWrapper& instance) { return instance.getEventName(mask); });
}

VELQ_EXTERN_C_EXPORT std::int32_t Fg_saveConfig(FgGxWrapper** slot, const char* fileName) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    // The base implementation ignores the handle and works on the instance itself.
    return instance.saveConfig(instance.getRuntimeHandle(), fileName);
  });
}

// In the base implementation a file that cannot be opened is returned as FileNotOpened but stored
// as ConfigLoadFailed, so here the result and Fg_getLastErrorNumber differ.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_loadConfig(FgGxWrapper** slot, const char* fileName) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return instance.loadConfig(instance.getRuntimeHandle(), fileName);
  });
}

// Meant to be called twice: first with a null buffer to learn the size, then with a buffer of that
// size. In the base implementation a text of 99 characters reports 100; a buffer of 99 is refused
// as too small and leaves size as it was.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getParameterInfoXML(FgGxWrapper** slot, std::int32_t port, char* buffer,
                                                         std::uint64_t* size) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return instance.getParameterInfoXML(slot, port, buffer, size);
  });
}

VELQ_EXTERN_C_EXPORT velq::ParameterInfoNode* Fg_getParameterInfo(FgGxWrapper** slot, std::int32_t port) {
  return velq::onInstance<velq::ParameterInfoNode*>(slot, nullptr, nullptr, [&](FgGxWrapper& instance) {
    // The tree comes from the instance's own store, yet it is handed out only if the runtime has
    // this entry and a handle exists.
    const bool runtimeDescribes =
        instance.getRuntimeEntryTable().Fg_getParameterInfo != nullptr && instance.getRuntimeHandle() != nullptr;
    // The cast gives both returns of the lambda one type; a bare nullptr would make the deduction
    // fail. No last error is stored for a refused port.
    if (!runtimeDescribes || port < 0 || port >= portCount) return static_cast<velq::ParameterInfoNode*>(nullptr);
    return instance.getParameterInfoStore().getRoot(port);
  });
}

// A successful call also resets the last error, so a caller must fetch an earlier one before
// calling this or another pass-through stub.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getAppletId(FgGxWrapper** slot, std::uint64_t reserved) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return velq::passThrough<std::int32_t>(instance, instance.getRuntimeEntryTable().Fg_getAppletId, reserved);
  });
}

VELQ_EXTERN_C_EXPORT std::int32_t Fg_AcquireEx(FgGxWrapper** slot, std::int32_t dma, std::int64_t pictures,
                                               std::int32_t flag, void* memory) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return velq::passThrough<std::int32_t>(instance, instance.getRuntimeEntryTable().Fg_AcquireEx, dma, pictures,
                                           flag, memory);
  });
}

// Here memory comes before flag, the reverse of Fg_AcquireEx; the forwarded arguments must keep
// that order.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_stopAcquireEx(FgGxWrapper** slot, std::int32_t dma, void* memory,
                                                   std::int32_t flag) {
  return velq::onInstance(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return velq::passThrough<std::int32_t>(instance, instance.getRuntimeEntryTable().Fg_stopAcquireEx, dma, memory,
                                           flag);
  });
}

// Both templates are given 64 bits so that a large status is not narrowed. Any negative status
// counts as a failure and makes passThrough fetch the runtime's error number.
VELQ_EXTERN_C_EXPORT std::int64_t Fg_getStatusEx(FgGxWrapper** slot, std::int32_t param, std::int64_t data,
                                                 std::int32_t dma, void* memory) {
  return velq::onInstance<std::int64_t>(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return velq::passThrough<std::int64_t>(instance, instance.getRuntimeEntryTable().Fg_getStatusEx, param, data,
                                           dma, memory);
  });
}

// A picture number of 3000000000 does not fit 32 signed bits; narrowed, it would turn negative and
// look like an error.
VELQ_EXTERN_C_EXPORT std::int64_t Fg_getLastPicNumberEx(FgGxWrapper** slot, std::int32_t dma, void* memory) {
  return velq::onInstance<std::int64_t>(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    return velq::passThrough<std::int64_t>(instance, instance.getRuntimeEntryTable().Fg_getLastPicNumberEx, dma,
                                           memory);
  });
}

VELQ_EXTERN_C_EXPORT std::int64_t Fg_getLastPicNumberBlockingEx(FgGxWrapper** slot, std::int64_t picture,
                                                                std::int32_t dma, std::int32_t timeoutSeconds,
                                                                void* memory) {
  return velq::onInstance<std::int64_t>(slot, InvalidHandle, Failed, [&](FgGxWrapper& instance) {
    // Picture comes before dma here, unlike in Fg_AcquireEx. The timeout is passed on unchanged,
    // and the stub itself does not retry.
    return velq::passThrough<std::int64_t>(instance, instance.getRuntimeEntryTable().Fg_getLastPicNumberBlockingEx,
                                           picture, dma, timeoutSeconds, memory);
  });
}

// Does not use onInstance, whose handler would store the error in an instance that is already
// deleted. The runtime's handle is freed first because both the entry and the handle are reached
// through the instance.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_FreeGrabber(FgGxWrapper** slot) {
  if (slot == nullptr || *slot == nullptr) return InvalidHandle;
  FgGxWrapper* instance = *slot;
  std::int32_t result = 0;
  // Caught separately so that a failure in the runtime does not keep the instance from being
  // deleted. A missing entry or handle is no error and leaves the result at 0.
  try {
    auto freeGrabber = instance->getRuntimeEntryTable().Fg_FreeGrabber;
    if (freeGrabber != nullptr && instance->getRuntimeHandle() != nullptr)
      result = freeGrabber(instance->getRuntimeHandle());
  } catch (...) {
    result = Failed;
  }
  // The destructor may throw, for instance while the parameter lock is held. Failed then replaces
  // the runtime's result, and the slot is still set to null, so a second call gets InvalidHandle.
  try {
    delete instance;
  } catch (...) {
    result = Failed;
  }
  *slot = nullptr;
  // This is the only report of a failure, as the last error went with the instance.
  return result;
}

// InvalidHandle for an empty slot is not a stored error; there is no instance to hold one.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_getLastErrorNumber(FgGxWrapper** slot) {
  return velq::onInstance(slot, InvalidHandle, Failed, [](FgGxWrapper& instance) { return instance.getLastError(); });
}

// The base implementation yields null, which is stored as Failed, whereas the other shading stubs
// store NotSupported.
VELQ_EXTERN_C_EXPORT void* Fg_AllocShading(FgGxWrapper** slot, std::int32_t /*set*/, std::uint32_t /*dma*/) {
  return velq::onInstance<void*>(slot, nullptr, nullptr, [](FgGxWrapper& instance) {
    void* shading = instance.allocShading();
    instance.setLastError(shading == nullptr ? Failed : velq::AppletError::Ok);
    return shading;
  });
}

// The unused parameters stay because they are part of the signature the host calls; the operation
// itself takes none.
VELQ_EXTERN_C_EXPORT std::int32_t Fg_FreeShading(FgGxWrapper** slot, void* /*shading*/) {
  return shadingStub(slot, &FgGxWrapper::freeShading);
}

VELQ_EXTERN_C_EXPORT std::int32_t Shad_GetAccess(FgGxWrapper** slot, void* /*shading*/) {
  return shadingStub(slot, &FgGxWrapper::getAccess);
}

VELQ_EXTERN_C_EXPORT std::int32_t Shad_FreeAccess(FgGxWrapper** slot, void* /*shading*/) {
  return shadingStub(slot, &FgGxWrapper::freeAccess);
}

// The base implementation answers with an error code, which must not be taken for a line number.
VELQ_EXTERN_C_EXPORT std::int32_t Shad_GetMaxLine(FgGxWrapper** slot, void* /*shading*/) {
  return shadingStub(slot, &FgGxWrapper::getMaxLine);
}

// The correction value is dropped before the applet is reached, so an override of the operation
// could not see it either.
VELQ_EXTERN_C_EXPORT std::int32_t Shad_SetSubValueLine(FgGxWrapper** slot, void* /*shading*/, std::int32_t /*x*/,
                                                       std::int32_t /*channel*/, float /*sub*/) {
  return shadingStub(slot, &FgGxWrapper::setSubValueLine);
}

VELQ_EXTERN_C_EXPORT std::int32_t Shad_SetMultValueLine(FgGxWrapper** slot, void* /*shading*/, std::int32_t /*x*/,
                                                        std::int32_t /*channel*/, float /*mult*/) {
  return shadingStub(slot, &FgGxWrapper::setMultValueLine);
}

VELQ_EXTERN_C_EXPORT std::int32_t Shad_SetFixedPatternNoiseLine(FgGxWrapper** slot, void* /*shading*/,
                                                                std::int32_t /*x*/, std::int32_t /*channel*/,
                                                                std::int32_t /*on*/) {
  return shadingStub(slot, &FgGxWrapper::setFixedPatternNoiseLine);
}

// The line number is not passed on.
VELQ_EXTERN_C_EXPORT std::int32_t Shad_WriteActLine(FgGxWrapper** slot, void* /*shading*/, std::int32_t /*line*/) {
  return shadingStub(slot, &FgGxWrapper::writeActLine);
}
