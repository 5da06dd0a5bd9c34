// Tables of one row type laid end to end at compile time, so that an applet's table can name the
// rows it shares with the other applets and add its own, and the leading rows of a table.
#pragma once

#include <array>
#include <cstddef>

namespace velq {

template <typename Row, std::size_t... counts>
constexpr std::array<Row, (counts + ...)> joined(const std::array<Row, counts>&... parts) {
  std::array<Row, (counts + ...)> all{};
  std::size_t next = 0;
  ((void)[&] {
    for (const Row& row : parts) all[next++] = row;
  }(), ...);
  return all;
}

// The first `count` rows of a table.
template <std::size_t count, typename Row, std::size_t size>
constexpr std::array<Row, count> firstOf(const std::array<Row, size>& table) {
  static_assert(count <= size);
  std::array<Row, count> first{};
  for (std::size_t i = 0; i < count; ++i) first[i] = table[i];
  return first;
}

}  // namespace velq
