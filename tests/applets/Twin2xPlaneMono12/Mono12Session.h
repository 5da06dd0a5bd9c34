// The session of the tests of Twin2xPlaneMono12 alone.
#pragma once

#include <cstdint>
#include <string>

#include "tests/applets/linkaggregation/LinkAggregationSession.h"

namespace velq::testing {

class Mono12Session : public LinkAggregationSession {
protected:
  Mono12Session() : LinkAggregationSession("Twin2xPlaneMono12") {}

  // Entry `index` of camera k's gray table as the design holds it.
  std::uint64_t tableEntry(std::uint32_t camera, std::uint32_t index) {
    const std::string name = "Device1_Process" + std::to_string(camera) + "_LookupTable_LookupTable_LUTcontent";
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_get_design_element(board_, name.c_str(), camera, index, &value), 1) << name;
    return value;
  }
};

}  // namespace velq::testing
