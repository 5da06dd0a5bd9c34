// The design-register accessors of an applet object: a register is named by its role and camera,
// its id or address comes from the bound map, and each access makes exactly one call into the
// runtime or the board library. With throwOnError set a failure is a thrown int; with it clear a
// runtime access reports nothing and a direct write returns its code.
#pragma once

#include <cstdint>
#include <optional>

#include "applets/common/design/DesignRegisterMap.h"
#include "framework/FgGxWrapper.h"

namespace velq {

// The writes that the runtime or the board refused while an accessor counted them, whatever their
// callers made of the codes: a configuration load, whose setters report nothing, fails by them. A
// count kept inside another (a change of the trigger's routing inside a load) adds to it too.
struct FailedWrites {
  std::uint32_t count = 0;
  FailedWrites* enclosing = nullptr;
};

class DesignRegisterAccess {
public:
  // Refused writes are counted in `failedWrites` where it is given.
  DesignRegisterAccess(FgGxWrapper& wrapper, DesignRegisterMap& map, FailedWrites* failedWrites = nullptr)
      : wrapper_(wrapper), map_(map), failedWrites_(failedWrites) {}

  // A design parameter through the runtime on the inner handle. `dmaIndex` is the camera port
  // whose operation causes the access, which may differ from `camera` (shared registers, the
  // digital outputs); `type` is the value type code of what `value` points to.
  void write(DesignRegisterRole role, std::uint32_t camera, const void* value, std::uint32_t dmaIndex,
             std::int32_t type, bool throwOnError) const;
  void read(DesignRegisterRole role, std::uint32_t camera, void* value, std::uint32_t dmaIndex, std::int32_t type,
            bool throwOnError) const;

  // The result of a write of the runtime's own parameters, which no design register holds: counted
  // and thrown as a refused write of these accessors is.
  void checkRuntimeWrite(std::int32_t result) const { written(result, true); }
  // The refused writes counted so far; 0 where nothing counts them.
  std::uint32_t failedWriteCount() const { return failedWrites_ != nullptr ? failedWrites_->count : 0; }
  // The same accessors, their refused writes counted in `failures` and, through it, wherever these
  // count them.
  DesignRegisterAccess countingInto(FailedWrites& failures) const {
    failures.enclosing = failedWrites_;
    return DesignRegisterAccess{wrapper_, map_, &failures};
  }

  // A camera-simulator register on the board; only a successful write changes its cache entry. A
  // register the design does not know is refused (-12) without a write.
  std::int32_t writeDirect(DesignRegisterRole role, std::uint32_t camera, std::uint64_t value,
                           bool throwOnError) const;
  // Writes 0 to every known board register in map order; an entry's cache becomes 0 where its write
  // succeeds. Failures are not reported.
  void clearBoardRegisters() const;
  // The value last written to a board register, from the cache; the board is not read.
  void readCache(DesignRegisterRole role, std::uint32_t camera, std::uint64_t* value, bool throwOnError) const;

private:
  // The entry of a runtime access, or nothing once the access is refused.
  std::optional<std::uint32_t> parameterEntry(DesignRegisterRole role, std::uint32_t camera, const void* value,
                                              bool throwOnError) const;

  // A write the runtime or the board answered with `result`; its code, thrown with throwOnError.
  std::int32_t written(std::int32_t result, bool throwOnError) const;

  FgGxWrapper& wrapper_;
  DesignRegisterMap& map_;
  FailedWrites* failedWrites_;
};

}  // namespace velq
