// Look-ups of a board's state: what was never written answers 0, a design parameter its power-up
// value.
#include "sim/boardsim/Board.h"

namespace velq::sim {

// Uses find and not the subscript operator, which would insert an entry, so reading leaves the
// board unchanged.
std::uint64_t Board::readRegister(std::uint32_t address) const {
  const auto found = registers_.find(address);
  return found == registers_.end() ? 0 : found->second;
}

// The look-up works on the view itself; a std::string is built only for a new name. References
// stay valid because an unordered_map keeps its elements in place when it rehashes.
DesignParameterCells& Board::cells(std::string_view name) {
  const auto found = designValues_.find(name);
  if (found != designValues_.end()) {
    return found->second;
  }
  return designValues_.emplace(std::string(name), DesignParameterCells{}).first->second;
}

// The flag stays false, so boardsim_get_design_value on a parameter powered up to 7 delivers 7 but
// answers 0, for not written.
DesignParameterCells& Board::poweredUpCells(std::string_view name, std::uint64_t powerUp) {
  DesignParameterCells& found = cells(name);
  if (!found.written) {
    found.value = powerUp;
  }
  return found;
}

const DesignParameterCells* Board::findCells(std::string_view name) const {
  const auto found = designValues_.find(name);
  return found == designValues_.end() ? nullptr : &found->second;
}

std::int64_t Board::status(std::int32_t param, std::uint32_t dma) const {
  const auto found = status_.find({param, dma});
  return found == status_.end() ? 0 : found->second;
}

}  // namespace velq::sim
