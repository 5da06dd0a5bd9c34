// A design loaded through bitrun: the decoded design with the lookups that bitrun and the
// runtime answer from, and the event records bitrun hands out. Never moved, so the texts and
// records it hands out stay where they are while it lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interfaces/bitrun.h"
#include "sim/design/DesignImage.h"

namespace velq::sim {

class LoadedDesign {
public:
  explicit LoadedDesign(Design design);
  LoadedDesign(const LoadedDesign&) = delete;
  LoadedDesign& operator=(const LoadedDesign&) = delete;

  const Design& design() const { return design_; }
  // Registers are numbered from 1, in design order.
  const DesignRegister* registerByNumber(std::int64_t number) const;
  const DesignRegister* registerByName(std::string_view name) const;
  const DesignRegister* registerAt(std::int64_t address) const;
  // Event records from 0; null past the last.
  const HapEventRecord* eventRecord(std::int64_t index) const;
  // Position of a design parameter in the design's list.
  std::optional<std::size_t> parameterIndex(std::string_view name) const;

private:
  const Design design_;
  std::vector<HapEventRecord> events_;
  // A name or address given twice finds its first register.
  std::unordered_map<std::string_view, std::size_t> registerByName_;
  std::unordered_map<std::uint32_t, std::size_t> registerByAddress_;
  std::unordered_map<std::string_view, std::size_t> parameterByName_;
};

}  // namespace velq::sim
