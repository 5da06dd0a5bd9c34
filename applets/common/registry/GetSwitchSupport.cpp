// The get switch's runtime forwarding and parameter-description query.
#include "applets/common/registry/GetSwitchSupport.h"

#include <cstring>
#include <string_view>

#include "framework/AppletError.h"

namespace velq {

// Forwards reads to the runtime and looks up description texts by name, with failures of both
// thrown as integer codes.
void getFromRuntime(AppletObject& runtime, std::int32_t id, void* value, std::int32_t dma, std::int32_t type) {
  if (const std::int32_t result =
          runtime.getRuntimeParameter(id, value, static_cast<std::uint32_t>(dma), type);
      result != AppletError::Ok)
    throw result;
}

void describeParameter(const std::map<std::string, std::string>& descriptions, void* buffer) {
  if (buffer == nullptr) throw int{AppletError::InvalidParameter};
  std::size_t longestName = 0;
  for (const auto& entry : descriptions) longestName = std::max(longestName, entry.first.size());
  const auto* name = static_cast<const char*>(buffer);
  // With a longest name of 12, a thirteenth character that is not the terminator leaves length at
  // 13, which the next check refuses.
  std::size_t length = 0;
  while (length <= longestName && name[length] != '\0') ++length;
  if (length > longestName) throw int{AppletError::InvalidParameter};
  const auto found = descriptions.find(std::string(name, length));
  if (found == descriptions.end()) throw int{AppletError::InvalidParameter};
  // The terminator is copied too. The buffer must have room for the whole description, however
  // short the name in it was.
  std::memcpy(buffer, found->second.c_str(), found->second.size() + 1);
}

}  // namespace velq
