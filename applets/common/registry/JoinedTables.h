// Tables of one row type laid end to end at compile time, so that an applet's table can name the
// rows it shares with the other applets and add its own.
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

}  // namespace velq
