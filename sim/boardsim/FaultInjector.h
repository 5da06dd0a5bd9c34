// Injected faults: rules that make a matching call of a stand-in fail with a chosen code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/boardsim/Call.h"

namespace velq::sim {

struct FaultRule {
  std::string function;
  std::int32_t match = 0;  // BOARDSIM_MATCH_*
  std::int64_t number = 0;
  std::string name;
  bool everyCall = false;
  std::int64_t code = 0;
  std::int64_t callsSeen = 0;  // calls of the function since the rule was added
};

class FaultInjector {
public:
  void add(FaultRule rule) { rules_.push_back(std::move(rule)); }
  void clear() { rules_.clear(); }
  // The code of the first rule that the call matches; a one-time rule is used up by it.
  std::optional<std::int64_t> match(const Call& call);

private:
  std::vector<FaultRule> rules_;
};

}  // namespace velq::sim
