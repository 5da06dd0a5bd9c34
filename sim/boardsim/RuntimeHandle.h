// An open runtime handle: a design on a board, with the runtime's parameter ids over both. The
// design's parameters are values of the board, one per parameter whatever DMA index a call
// passes; the runtime's own parameters belong to the handle, one value per DMA index.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "sim/boardsim/Board.h"
#include "sim/boardsim/Call.h"
#include "sim/boardsim/LoadedDesign.h"
#include "sim/boardsim/RuntimeParameters.h"

namespace velq::sim {

class RuntimeHandle {
public:
  RuntimeHandle(std::uint64_t serial, std::shared_ptr<Board> board, std::shared_ptr<const LoadedDesign> design);

  std::uint64_t serial() const { return serial_; }
  const std::shared_ptr<Board>& board() const { return board_; }
  std::int32_t& lastErrorNumber() { return lastErrorNumber_; }

  // The id of a design or runtime parameter name; 0 for a name the runtime does not know.
  std::int32_t idOf(std::string_view name) const;
  // The name of an id; empty for an id the runtime does not know.
  std::string_view nameOf(std::int32_t id) const;

  // Typed access by the call's id, DMA index and type code; failures are thrown. The DMA index
  // is checked on every call but selects a value only of the runtime's own parameters.
  void set(const void* value, Call& call);
  void get(void* value, Call& call);
  // The untyped forms: the parameter's own width (32 bits for design parameters).
  std::int32_t naturalType(std::int32_t id) const;

private:
  DesignParameterCells* designCells(std::int32_t id);
  std::uint64_t& runtimeCell(std::int32_t slot, std::uint32_t dma) {
    return runtimeValues_[static_cast<std::size_t>(slot)][dma];
  }

  std::uint64_t serial_;
  std::shared_ptr<Board> board_;
  std::shared_ptr<const LoadedDesign> design_;
  std::int32_t lastErrorNumber_ = 0;
  // Cells of the design parameters by position in the design.
  std::vector<DesignParameterCells*> cells_;
  std::array<std::array<std::uint64_t, BOARDSIM_DMA_COUNT>, runtimeParameters.size()> runtimeValues_{};
};

}  // namespace velq::sim
