// Layout of the binary design image, shared by its encoder and decoder.
//
// Little-endian throughout. A name is a u32 byte count followed by that many bytes (non-empty,
// no NUL). The image is, in this order and with nothing after it:
//   magic "VQDI", u32 version,
//   name of the design,
//   u32 parameter count, then per parameter: name,
//   u32 power-up count,  then per value:     u32 parameter position (from 0, each above the one
//                                             before and below the parameter count), u64 value,
//   u32 register count,  then per register:  name, u32 address, u32 width (1 to 64),
//                                             u8 writable (0 or 1),
//   u32 event count,     then per event:     name, i32 registered flag.
// Every field has exactly one encoding, so an image that decodes re-encodes to the same bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velq::sim::image {

inline constexpr std::array<std::uint8_t, 4> magic{'V', 'Q', 'D', 'I'};
// Version 2 added the power-up values.
inline constexpr std::uint32_t version = 2;

inline constexpr std::uint32_t minimumWidth = 1;
inline constexpr std::uint32_t maximumWidth = 64;

// The smallest encoding of each record, which bounds how many of them the remaining bytes hold.
inline constexpr std::size_t lengthFieldSize = 4;
inline constexpr std::size_t smallestName = lengthFieldSize + 1;
inline constexpr std::size_t smallestParameter = smallestName;
inline constexpr std::size_t smallestPowerUp = 4 + 8;
inline constexpr std::size_t smallestRegister = smallestName + 4 + 4 + 1;
inline constexpr std::size_t smallestEvent = smallestName + 4;

}  // namespace velq::sim::image
