// What the tests of a link-aggregation applet through its built library share: an instance created
// with the default set (flags 0), its design registers by name, and its description nodes by port
// and id.
#pragma once

#include <cstdint>
#include <string>

#include "interfaces/ParameterInfoNode.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {

inline constexpr std::int32_t fileNotOpened = -2076;
inline constexpr std::int32_t timingConflict = -2079;
inline constexpr std::int32_t downscaleConflict = -2078;

class LinkAggregationSession : public SetterSession {
protected:
  explicit LinkAggregationSession(const std::string& applet) : SetterSession(applet) {}
  void SetUp() override {
    ASSERT_NE(create(0), nullptr);
    boardsim_log_clear();
  }

  // A register of the trigger unit: "Device1_Process2_Trigger_" and the rest of its name.
  std::uint64_t triggerValue(const std::string& rest, std::uint32_t camera) {
    return designValue(("Device1_Process2_Trigger_" + rest).c_str(), camera);
  }
  // A register of camera k's image path: "Device1_Process<k>_" and the rest of its name.
  std::uint64_t imageValue(const std::string& rest, std::uint32_t camera) {
    return designValue(("Device1_Process" + std::to_string(camera) + "_" + rest).c_str(), camera);
  }
  void setStatus(const std::string& name, std::uint32_t camera, std::uint64_t value) {
    ASSERT_EQ(boardsim_set_design_value(board_, name.c_str(), camera, value), 0) << name;
  }

  // The description node of a parameter on a port, found as a host walks the tree; null without one.
  const ParameterInfoNode* node(std::int32_t port, std::int32_t id) {
    for (const ParameterInfoNode* top = applet().Fg_getParameterInfo(slot(), port); top != nullptr;
         top = top->previous)
      if (const ParameterInfoNode* found = below(*top, id)) return found;
    return nullptr;
  }

private:
  static const ParameterInfoNode* below(const ParameterInfoNode& group, std::int32_t id) {
    for (std::int32_t i = 0; i < group.group.childCount; ++i) {
      const ParameterInfoNode* child = group.group.children[i];
      if (child->type == ParameterInfoType::Group) {
        if (const ParameterInfoNode* found = below(*child, id)) return found;
      } else if (child->id == id) {
        return child;
      }
    }
    return nullptr;
  }
};

}  // namespace velq::testing
