// grabcore5's calls into the world: initialisation, parameters, description tree, acquisition
// and the error numbers.
#include "interfaces/Export.h"
#include "sim/boardsim/Guarded.h"
#include "sim/boardsim/World.h"
#include "sim/boardsim/boardsim_backend.h"

using velq::sim::answerCode;
using velq::sim::answerCode64;
using velq::sim::answerValue;
using velq::sim::Call;
using velq::sim::CallFailure;
using velq::sim::DmaAcquisition;
using velq::sim::guarded;
using velq::sim::HandleKind;
using velq::sim::World;

namespace {

// A call on a runtime handle, which stores its outcome as the handle's last error number.
Call runtimeCall(const char* function, const void* handle) {
  return Call{.function = function, .handle = handle, .errorNumberKind = Call::ErrorNumber::OfHandle};
}

// A call on one parameter of a runtime handle.
Call parameterCall(const char* function, const void* handle, std::int32_t id, std::uint32_t dma) {
  Call call = runtimeCall(function, handle);
  call.id = id;
  // Marks id as a parameter id, because other calls carry a flag or a timeout in the same field.
  call.idIsParameter = true;
  call.dma = dma;
  return call;
}

// Common part of both initialisation functions. The incoming handle is a board, and there is no
// runtime handle yet to hold an error number, so the outcome goes to the initialisation error
// number, which Fg_getLastErrorNumber answers for a null handle.
void* initialise(Call& call, const char* designName, void* design) {
  call.handleKind = HandleKind::Board;
  call.errorNumberKind = Call::ErrorNumber::OfInitialisation;
  call.setValueOf(design);
  // A text cannot be made from a null pointer, so the name stays empty here. The null is refused
  // inside the body below, so that this failure passes through serve like the others.
  if (designName != nullptr) {
    call.name = designName;
  }
  World& world = World::instance();
  return world.serve<void*>(call, answerValue<nullptr>, [&] {
    if (designName == nullptr) {
      throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null design name"};
    }
    return world.openRuntime(call, design);
  });
}

// Finds the channel state that the acquisition calls work on, and returns a reference so that they
// change it in place. The state lives in the board, not in the runtime handle. The handle lookup
// is evaluated before the subscript, so a failing handle is reported ahead of a bad channel.
DmaAcquisition& acquisitionOf(World& world, const Call& call) {
  return world.runtime(call).board()->acquisition[call.checkedDma()];
}

}  // namespace

extern "C" {

VELQ_EXPORT void* boardsim_call_Fg_InitHandleSlaveAware(const char* designName, void* board, void* design,
                                                        std::int32_t flags) {
  // Building the Call and reaching the world happen inside guarded, because either may throw and
  // no exception may cross the C boundary; the caller then gets null.
  return guarded<void*>(nullptr, [&] {
    // The flags travel in id, where a fault rule that matches by id can compare them; they do not
    // reach openRuntime as an argument of their own.
    Call call{.function = "Fg_InitHandleSlaveAware", .handle = board, .id = flags};
    return initialise(call, designName, design);
  });
}

VELQ_EXPORT void* boardsim_call_Fg_InitHandle(const char* designName, void* board, void* design) {
  return guarded<void*>(nullptr, [&] {
    Call call{.function = "Fg_InitHandle", .handle = board};
    return initialise(call, designName, design);
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_getLastErrorNumber(void* handle) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    // Built without runtimeCall, so that asking for the last error number does not request that
    // its own outcome replace it.
    Call call{.function = "Fg_getLastErrorNumber", .handle = handle};
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      // A null handle asks for the outcome of initialisation, the case where a failed init call
      // left the caller without a handle.
      return handle == nullptr ? world.initErrorNumber() : world.runtime(call).lastErrorNumber();
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_getParameterIdByName(void* handle, const char* name) {
  // Failure is answered with 0 rather than an error code, since a code could be mistaken for an
  // id. The reason is left in the handle's last error number.
  return guarded<std::int32_t>(0, [&] {
    Call call = runtimeCall("Fg_getParameterIdByName", handle);
    if (name != nullptr) {
      call.name = name;
    }
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerValue<0>, [&] {
      const velq::sim::RuntimeHandle& runtime = world.runtime(call);
      if (name == nullptr) {
        throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null parameter name"};
      }
      // Stored in the call as well as returned, so the call carries the resolved id once it is
      // served. An id of 0 means the name is unknown and must not be returned as a success.
      call.id = runtime.idOf(name);
      if (call.id == 0) {
        throw CallFailure{BOARDSIM_ERR_UNKNOWN_ID, "unknown parameter name"};
      }
      return call.id;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_setParameterWithType(void* handle, std::int32_t id, const void* value,
                                                               std::uint32_t dma, std::int32_t type) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = parameterCall("Fg_setParameterWithType", handle, id, dma);
    // The runtime gets the type only through the call, so it must be in place before set runs.
    call.type = type;
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      world.runtime(call).set(value, call);
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_getParameterWithType(void* handle, std::int32_t id, void* value,
                                                               std::uint32_t dma, std::int32_t type) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = parameterCall("Fg_getParameterWithType", handle, id, dma);
    call.type = type;
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      world.runtime(call).get(value, call);
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_setParameter(void* handle, std::int32_t id, const void* value,
                                                       std::uint32_t dma) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = parameterCall("Fg_setParameter", handle, id, dma);
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      velq::sim::RuntimeHandle& runtime = world.runtime(call);
      // The caller names no type here, so the parameter's own one is used. It can be looked up
      // only once the handle is resolved, and must be in the call before set reads the value.
      call.type = runtime.naturalType(id);
      runtime.set(value, call);
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_getParameter(void* handle, std::int32_t id, void* value,
                                                       std::uint32_t dma) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = parameterCall("Fg_getParameter", handle, id, dma);
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      velq::sim::RuntimeHandle& runtime = world.runtime(call);
      // Same order as in Fg_setParameter: resolve the handle, look up the type, then access the
      // value.
      call.type = runtime.naturalType(id);
      runtime.get(value, call);
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT velq::ParameterInfoNode* boardsim_call_Fg_getParameterInfo(void* handle, std::int32_t port) {
  return guarded<velq::ParameterInfoNode*>(nullptr, [&] {
    Call call = runtimeCall("Fg_getParameterInfo", handle);
    // The port takes the place of the DMA number, so that checkedDma checks it before a tree is
    // chosen.
    call.dma = port;
    World& world = World::instance();
    return world.serve<velq::ParameterInfoNode*>(call, answerValue<nullptr>, [&] {
      world.runtime(call);  // the trees are the runtime's, the same for every live handle
      // The record belongs to the tree, so the caller must not free it. It is the newest top-level
      // node, and older ones are reached through previous. An empty tree has a null root, so null
      // alone does not prove a failure.
      return world.tree(call.checkedDma())->root();
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_getAppletId(void* handle, std::uint64_t reserved) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = runtimeCall("Fg_getAppletId", handle);
    // Kept only in the call; the answer does not depend on it.
    call.setValueOf(reserved);
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      world.runtime(call);  // every design answers the same id
      return std::int32_t{BOARDSIM_APPLET_ID};
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_AcquireEx(void* handle, std::int32_t dma, std::int64_t pictures,
                                                    std::int32_t flag, void* /*memory*/) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = runtimeCall("Fg_AcquireEx", handle);
    call.dma = dma;
    call.id = flag;
    // The requested number of pictures is noted in the call but plays no part in starting the
    // acquisition.
    call.setValueOf(pictures);
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      DmaAcquisition& acquisition = acquisitionOf(world, call);
      // A second start is refused instead of restarting, which keeps the owner and picture number
      // of the running acquisition.
      if (acquisition.running) {
        throw CallFailure{BOARDSIM_ERR_ACQUISITION, "acquisition already running"};
      }
      // Assigning the whole state resets lastPicture, so a number from an earlier run cannot
      // satisfy a wait in this one. The owner is noted by serial, which is never reused, so it
      // cannot come to mean a later handle.
      acquisition = {.running = true, .ownerSerial = world.runtime(call).serial(), .lastPicture = 0};
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_stopAcquireEx(void* handle, std::int32_t dma, void* /*memory*/,
                                                        std::int32_t flag) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = runtimeCall("Fg_stopAcquireEx", handle);
    call.dma = dma;
    call.id = flag;
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      DmaAcquisition& acquisition = acquisitionOf(world, call);
      // Stopping a channel twice, or before its first start, is an error and not a silent success.
      if (!acquisition.running) {
        throw CallFailure{BOARDSIM_ERR_ACQUISITION, "acquisition not running"};
      }
      // Only the flag is cleared: lastPicture can still be read after the stop, until the next
      // Fg_AcquireEx sets it back to 0.
      acquisition.running = false;
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT std::int64_t boardsim_call_Fg_getStatusEx(void* handle, std::int32_t param, std::int64_t data,
                                                      std::int32_t dma, void* /*memory*/) {
  return guarded<std::int64_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = runtimeCall("Fg_getStatusEx", handle);
    call.dma = dma;
    call.id = param;
    call.setValueOf(data);
    World& world = World::instance();
    return world.serve<std::int64_t>(call, answerCode64, [&] {
      // The status comes from the board, so the runtime handle serves only to find it. The channel
      // number is checked before status sees it.
      return world.runtime(call).board()->status(param, call.checkedDma());
    });
  });
}

VELQ_EXPORT std::int64_t boardsim_call_Fg_getLastPicNumberEx(void* handle, std::int32_t dma, void* /*memory*/) {
  return guarded<std::int64_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = runtimeCall("Fg_getLastPicNumberEx", handle);
    call.dma = dma;
    World& world = World::instance();
    // Whether the channel is running is not asked: a stopped one still answers its last number,
    // and one just started answers 0.
    return world.serve<std::int64_t>(call, answerCode64, [&] { return acquisitionOf(world, call).lastPicture; });
  });
}

VELQ_EXPORT std::int64_t boardsim_call_Fg_getLastPicNumberBlockingEx(void* handle, std::int64_t picture,
                                                                     std::int32_t dma, std::int32_t timeoutSeconds,
                                                                     void* /*memory*/) {
  return guarded<std::int64_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call = runtimeCall("Fg_getLastPicNumberBlockingEx", handle);
    call.dma = dma;
    // The timeout is only noted in the call; nothing here waits for it.
    call.id = timeoutSeconds;
    call.setValueOf(picture);
    World& world = World::instance();
    return world.serve<std::int64_t>(call, answerCode64, [&] {
      // Time does not pass on the simulated board: a picture that is not there yet never comes.
      const std::int64_t last = acquisitionOf(world, call).lastPicture;
      // With 5 as the last picture, asking for 5 or for 3 returns 5, the newest number rather than
      // the one asked for, while asking for 6 fails at once with the timeout code.
      if (last < picture) {
        throw CallFailure{BOARDSIM_ERR_TIMEOUT, "picture not arrived"};
      }
      return last;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_Fg_FreeGrabber(void* handle) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    // The handle is gone once freed, so nothing stores an error number in it.
    Call call{.function = "Fg_FreeGrabber", .handle = handle};
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      // After this the caller's value names no runtime. Since serials are not reused, a stale copy
      // of it cannot reach a runtime opened later.
      world.freeRuntime(call);
      return BOARDSIM_OK;
    });
  });
}

}  // extern "C"
