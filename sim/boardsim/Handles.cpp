// Handle values: the kind tag in the top 16 bits (a non-canonical address), the serial below.
#include "sim/boardsim/Handles.h"

namespace velq::sim {
namespace {

// Packs a kind tag and a serial into one pointer-sized value and takes it apart again, accepting
// only values whose tag belongs to a known kind.
constexpr unsigned kindShift = 48;
constexpr std::uint64_t serialMask = (std::uint64_t{1} << kindShift) - 1;

}  // namespace

void* makeHandle(HandleKind kind, std::uint64_t serial) {
  // A Board with serial 5 becomes 0xB0A4000000000005. Serial bits above the low 48 are masked off
  // so they cannot disturb the tag.
  const std::uint64_t value = (std::uint64_t{static_cast<std::uint16_t>(kind)} << kindShift) | (serial & serialMask);
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
}

std::uint64_t handleValue(const void* handle) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
}

std::optional<HandleId> decodeHandle(const void* handle) {
  const std::uint64_t value = handleValue(handle);
  const auto tag = static_cast<std::uint16_t>(value >> kindShift);
  for (const HandleKind kind : {HandleKind::Board, HandleKind::Design, HandleKind::Runtime}) {
    if (tag == static_cast<std::uint16_t>(kind)) {
      return HandleId{kind, value & serialMask};
    }
  }
  // Null ends up here too, since its tag is 0 and no kind uses that.
  return std::nullopt;
}

}  // namespace velq::sim
