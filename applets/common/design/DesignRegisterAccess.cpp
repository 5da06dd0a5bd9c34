// The three shapes of design-register access, written once over role and camera.
#include "applets/common/design/DesignRegisterAccess.h"

#include "framework/AppletError.h"
#include "interfaces/velq_hw.h"

namespace velq {
namespace {

// The code is thrown as a plain 32-bit integer, which is what the `catch (int)` around the setters
// in port loading receives.
std::int32_t fail(std::int32_t code, bool throwOnError) {
  if (throwOnError) throw code;
  return code;
}

}  // namespace

// A (role, camera) that the design lacks has no id or address to pass on; it is refused without a
// call, as a missing runtime entry is.
std::optional<std::uint32_t> DesignRegisterAccess::parameterEntry(DesignRegisterRole role, std::uint32_t camera,
                                                                  const void* value, bool throwOnError) const {
  // Tested before the lookup, so a null value reports InvalidParameter even where the design lacks
  // the role as well.
  if (value == nullptr) {
    fail(AppletError::InvalidParameter, throwOnError);
    return std::nullopt;
  }
  const std::uint32_t entry = map_.parameterEntry(role, camera);
  // The marker for a missing entry must not get past here, because callers use the result as an
  // index into parameterIds.
  if (entry == DesignRegisterMap::noEntry) {
    fail(AppletError::NotAvailable, throwOnError);
    return std::nullopt;
  }
  return entry;
}

// With throwOnError false the caller gets no result; a failed runtime call then shows only in the
// failed-write count. A refusal by parameterEntry is not counted, since it returns before
// written().
void DesignRegisterAccess::write(DesignRegisterRole role, std::uint32_t camera, const void* value,
                                 std::uint32_t dmaIndex, std::int32_t type, bool throwOnError) const {
  const std::optional<std::uint32_t> entry = parameterEntry(role, camera, value, throwOnError);
  if (!entry) return;
  const auto id = static_cast<std::int32_t>(map_.parameterIds[*entry]);
  written(wrapper_.runtimeSetParameterWithType(id, value, dmaIndex, type), throwOnError);
}

void DesignRegisterAccess::read(DesignRegisterRole role, std::uint32_t camera, void* value, std::uint32_t dmaIndex,
                                std::int32_t type, bool throwOnError) const {
  const std::optional<std::uint32_t> entry = parameterEntry(role, camera, value, throwOnError);
  if (!entry) return;
  const auto id = static_cast<std::int32_t>(map_.parameterIds[*entry]);
  // A failed read goes straight to fail() and leaves the failed-write count alone.
  if (const std::int32_t result = wrapper_.runtimeGetParameterWithType(id, value, dmaIndex, type);
      result != AppletError::Ok)
    fail(result, throwOnError);
}

std::int32_t DesignRegisterAccess::writeDirect(DesignRegisterRole role, std::uint32_t camera, std::uint64_t value,
                                               bool throwOnError) const {
  const std::uint32_t entry = map_.boardEntry(role, camera);
  // The missing entry is tested first, as isUnknownAddress takes a valid entry. Neither refusal
  // counts as a failed write.
  if (entry == DesignRegisterMap::noEntry || map_.isUnknownAddress(entry))
    return fail(AppletError::NotAvailable, throwOnError);
  const std::int32_t result =
      written(hwWriteRegister(wrapper_.getBoardHandle(), map_.registerAddresses[entry], value), throwOnError);
  // Updated only after success, so the cache keeps the last value the board accepted.
  if (result == AppletError::Ok) map_.registerCache[entry] = value;
  return result;
}

// Counting comes before fail(), which may throw. Each enclosing counter rises too, so an outer
// scope also sees the failure: port loading compares the count before and after a setter, and a
// change from 3 to 4 turns a refusal into a failed write.
std::int32_t DesignRegisterAccess::written(std::int32_t result, bool throwOnError) const {
  if (result == AppletError::Ok) return result;
  for (FailedWrites* failures = failedWrites_; failures != nullptr; failures = failures->enclosing) ++failures->count;
  return fail(result, throwOnError);
}

// Failures are neither thrown nor counted, and the loop goes on; a register whose write fails
// keeps its cached value.
void DesignRegisterAccess::clearBoardRegisters() const {
  for (std::uint32_t entry = 0; entry < map_.registerAddresses.size(); ++entry)
    if (!map_.isUnknownAddress(entry) &&
        hwWriteRegister(wrapper_.getBoardHandle(), map_.registerAddresses[entry], 0) == AppletError::Ok)
      map_.registerCache[entry] = 0;
}

// Answers from the cache without touching the board, so an entry with an unknown address still
// gives its cached value, where writeDirect refuses it. On failure `*value` stays unchanged.
void DesignRegisterAccess::readCache(DesignRegisterRole role, std::uint32_t camera, std::uint64_t* value,
                                     bool throwOnError) const {
  if (value == nullptr) {
    fail(AppletError::InvalidParameter, throwOnError);
    return;
  }
  const std::uint32_t entry = map_.boardEntry(role, camera);
  if (entry == DesignRegisterMap::noEntry) {
    fail(AppletError::NotAvailable, throwOnError);
    return;
  }
  *value = map_.registerCache[entry];
}

}  // namespace velq
