// The hardware state of one simulated board: its register file, the values of its design
// parameters (from their power-up values on, what the applets write and tests set as status),
// status values and the pictures of each DMA. Runtime handles on the board share it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/boardsim/boardsim.h"

namespace velq::sim {

// One design parameter's value and table elements. A design register is one register whatever
// DMA index reaches it, so a register that several cameras share holds the last write of any.
struct DesignParameterCells {
  std::uint64_t value = 0;
  bool written = false;
  std::vector<std::uint64_t> table;
};

struct DmaAcquisition {
  bool running = false;
  std::uint64_t ownerSerial = 0;  // the runtime handle that started it
  std::int64_t lastPicture = 0;
};

// Hashes std::string keys and std::string_view look-ups alike.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

class Board {
public:
  std::uint64_t readRegister(std::uint32_t address) const;
  void writeRegister(std::uint32_t address, std::uint64_t value) { registers_[address] = value; }

  // The cells of a design parameter, created on first use; they never move afterwards.
  DesignParameterCells& cells(std::string_view name);
  // The same, holding `powerUp` as value unless a call or a test has written one.
  DesignParameterCells& poweredUpCells(std::string_view name, std::uint64_t powerUp);
  const DesignParameterCells* findCells(std::string_view name) const;

  std::int64_t status(std::int32_t param, std::uint32_t dma) const;
  void setStatus(std::int32_t param, std::uint32_t dma, std::int64_t value) { status_[{param, dma}] = value; }

  std::array<DmaAcquisition, BOARDSIM_DMA_COUNT> acquisition{};

private:
  std::unordered_map<std::uint32_t, std::uint64_t> registers_;
  std::unordered_map<std::string, DesignParameterCells, TextHash, std::equal_to<>> designValues_;
  std::map<std::pair<std::int32_t, std::uint32_t>, std::int64_t> status_;
};

}  // namespace velq::sim
