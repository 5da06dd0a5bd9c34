// Event names and masks from the design's event records.
#include "applets/common/registry/EventRegistration.h"

#include <string>
#include <vector>

#include "interfaces/bitrun.h"

namespace velq {
namespace {

// Turns the loaded design's event records into names with single-bit masks in the registry. The
// records are read by index up to the first null one. Design names and camera aliases then go
// through one helper that writes both directions and overwrites earlier entries, so the order of
// the calls decides which name a mask answers.
constexpr std::int32_t largestEventCount = 64;

struct DesignEvent {
  std::string name;
  bool registered;
};

std::vector<DesignEvent> designEvents(void* design) {
  std::vector<DesignEvent> events;
  for (std::int32_t i = 0; i < largestEventCount; ++i) {
    const auto* record = static_cast<const HapEventRecord*>(hapGetEventRecord(design, i));
    if (record == nullptr) break;
    // Unregistered records are kept as well, so that a position in the vector stays equal to the
    // record index that gives the mask bit.
    events.push_back({record->name != nullptr ? record->name : "", record->registered == 1});
  }
  return events;
}

void enter(ParameterRegistry& registry, const std::string& name, std::uint64_t mask) {
  registry.eventMaskByName.insert_or_assign(name, mask);
  registry.eventNameByMask.insert_or_assign(mask, name);
}

}  // namespace

void registerEvents(ParameterRegistry& registry, void* design, const EventAliasTable& aliases,
                    std::uint32_t cameraCount) {
  const std::vector<DesignEvent> events = designEvents(design);
  const auto enterDesignNames = [&] {
    for (std::size_t i = 0; i < events.size(); ++i)
      if (events[i].registered) enter(registry, events[i].name, std::uint64_t{1} << i);
  };
  if (aliases.designNamesOnce) enterDesignNames();
  for (std::uint32_t camera = 0; camera < cameraCount; ++camera) {
    if (!aliases.designNamesOnce) enterDesignNames();
    for (std::size_t row = 0; row < aliases.cameraZeroRows.size(); ++row) {
      const CameraEventAlias alias = cameraEventAlias(aliases, row, camera);
      // The first record of that name decides, registered or not: a match at record 5 gives mask
      // 32. An alias without a match is not entered.
      for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].name != alias.designEvent) continue;
        enter(registry, alias.alias, std::uint64_t{1} << i);
        break;
      }
    }
  }
}

}  // namespace velq
