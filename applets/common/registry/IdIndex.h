// A look-up of a table row by its parameter id in a few instructions, built at compile time: the
// switches find an id on every parameter call, and a search through a table of a hundred ids costs
// as much as the runtime's own call. Open addressing with linear probing in a power-of-two slot
// array kept at most half full; a table with a repeated id does not compile.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace velq {

template <typename Row, std::size_t rowCount>
class IdIndex {
public:
  // `rows` has static storage: the index refers to it.
  constexpr explicit IdIndex(const std::array<Row, rowCount>& rows) : rows_(rows) {
    slots_.fill(emptySlot);
    for (std::size_t position = 0; position < rowCount; ++position) {
      std::size_t slot = slotOf(rows[position].id);
      for (; slots_[slot] != emptySlot; slot = nextSlot(slot))
        if (rows[slots_[slot]].id == rows[position].id) throw std::logic_error("a parameter id appears twice");
      slots_[slot] = static_cast<Position>(position);
    }
  }

  // The row of `id`, or null.
  constexpr const Row* find(std::int32_t id) const {
    for (std::size_t slot = slotOf(id);; slot = nextSlot(slot)) {
      const Position position = slots_[slot];
      if (position == emptySlot) return nullptr;
      if (rows_[position].id == id) return &rows_[position];
    }
  }

private:
  using Position = std::uint16_t;
  static constexpr Position emptySlot = UINT16_MAX;
  static constexpr std::size_t slotCount = std::bit_ceil(2 * rowCount);
  static constexpr int slotBits = std::countr_zero(slotCount);
  static_assert(rowCount > 0 && rowCount < emptySlot && slotBits < 32);

  // Fibonacci hashing: the top bits of the id times 2^32 / golden ratio.
  static constexpr std::size_t slotOf(std::int32_t id) {
    return (static_cast<std::uint32_t>(id) * 2654435769u) >> (32 - slotBits);
  }
  static constexpr std::size_t nextSlot(std::size_t slot) { return (slot + 1) & (slotCount - 1); }

  const std::array<Row, rowCount>& rows_;
  std::array<Position, slotCount> slots_{};
};

}  // namespace velq
