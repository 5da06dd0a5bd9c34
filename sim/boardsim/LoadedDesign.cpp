// Lookups over a loaded design, built once when it is loaded.
#include "sim/boardsim/LoadedDesign.h"

namespace velq::sim {

// Takes over a decoded design and indexes it once, so that lookups by name or address need no
// scan. The map keys and the event names point into design_, which is const and lives as long as
// this object. emplace keeps an existing key, which is what lets the first register win on a
// duplicate. Lookups answer null or nullopt when nothing is found.
LoadedDesign::LoadedDesign(Design design) : design_(std::move(design)) {
  for (std::size_t i = 0; i < design_.registers.size(); ++i) {
    registerByName_.emplace(design_.registers[i].name, i);
    registerByAddress_.emplace(design_.registers[i].address, i);
  }
  for (std::size_t i = 0; i < design_.parameters.size(); ++i) {
    parameterByName_.emplace(design_.parameters[i], i);
  }
  events_.reserve(design_.events.size());
  for (const DesignEvent& event : design_.events) {
    HapEventRecord record{};
    // The size before the push is the record's own position, 0 for the first.
    record.index = static_cast<std::int32_t>(events_.size());
    record.name = event.name.c_str();
    record.registered = event.registered;
    events_.push_back(record);
  }
}

const DesignRegister* LoadedDesign::registerByNumber(std::int64_t number) const {
  // With three registers, 1 to 3 are accepted and map to elements 0 to 2.
  if (number < 1 || number > static_cast<std::int64_t>(design_.registers.size())) {
    return nullptr;
  }
  return &design_.registers[static_cast<std::size_t>(number - 1)];
}

const DesignRegister* LoadedDesign::registerByName(std::string_view name) const {
  const auto found = registerByName_.find(name);
  return found == registerByName_.end() ? nullptr : &design_.registers[found->second];
}

const DesignRegister* LoadedDesign::registerAt(std::int64_t address) const {
  // Checked before the cast below, which would otherwise narrow 0x100000004 to 4 and find an
  // unrelated register.
  if (address < 0 || address > std::int64_t{UINT32_MAX}) {
    return nullptr;
  }
  const auto found = registerByAddress_.find(static_cast<std::uint32_t>(address));
  return found == registerByAddress_.end() ? nullptr : &design_.registers[found->second];
}

const HapEventRecord* LoadedDesign::eventRecord(std::int64_t index) const {
  if (index < 0 || index >= static_cast<std::int64_t>(events_.size())) {
    return nullptr;
  }
  return &events_[static_cast<std::size_t>(index)];
}

std::optional<std::size_t> LoadedDesign::parameterIndex(std::string_view name) const {
  const auto found = parameterByName_.find(name);
  if (found == parameterByName_.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace velq::sim
