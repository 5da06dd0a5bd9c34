// Matching calls against the injected fault rules.
#include "sim/boardsim/FaultInjector.h"

#include "sim/boardsim/boardsim.h"

namespace velq::sim {
namespace {

// Decides whether a call fails by an injected rule, comparing the part of the call that the rule's
// match kind selects; the earliest added rule that matches supplies the code.
bool matches(FaultRule& rule, const Call& call) {
  switch (rule.match) {
    case BOARDSIM_MATCH_ANY:
      return true;
    case BOARDSIM_MATCH_ID:
      return call.id == rule.number;
    case BOARDSIM_MATCH_NAME:
      return call.name == rule.name;
    case BOARDSIM_MATCH_ADDRESS:
      return call.address == rule.number;
    case BOARDSIM_MATCH_OCCURRENCE:
      // With number 3, an everyCall rule matches the third call and all later ones, any other rule
      // only the third.
      return rule.everyCall ? rule.callsSeen >= rule.number : rule.callsSeen == rule.number;
    default:
      return false;
  }
}

}  // namespace

std::optional<std::int64_t> FaultInjector::match(const Call& call) {
  std::optional<std::int64_t> code;
  for (auto rule = rules_.begin(); rule != rules_.end();) {
    if (rule->function != call.function) {
      ++rule;
      continue;
    }
    // Counted even after an earlier rule has matched, so that occurrence numbers stay right.
    ++rule->callsSeen;
    if (code || !matches(*rule, call)) {
      ++rule;
      continue;
    }
    code = rule->code;
    // erase returns the rule after the removed one, so none is skipped.
    rule = rule->everyCall ? rule + 1 : rules_.erase(rule);
  }
  return code;
}

}  // namespace velq::sim
