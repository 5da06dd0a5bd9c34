// Opaque handles of the simulated world: a kind tag and a serial number that is never reused.
// The values are no addresses, so a library that dereferences one fails at once.
#pragma once

#include <cstdint>
#include <optional>

namespace velq::sim {

enum class HandleKind : std::uint16_t { Board = 0xB0A4, Design = 0xDE51, Runtime = 0x6C05 };

struct HandleId {
  HandleKind kind;
  std::uint64_t serial;
};

void* makeHandle(HandleKind kind, std::uint64_t serial);
// The kind and serial of a handle value, or nothing for a value that is no handle of ours.
std::optional<HandleId> decodeHandle(const void* handle);
std::uint64_t handleValue(const void* handle);

}  // namespace velq::sim
