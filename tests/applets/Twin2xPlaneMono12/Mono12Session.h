// The session of the tests of Twin2xPlaneMono12 alone.
#pragma once

#include <cstdint>
#include <string>

#include "tests/applets/linkaggregation/LinkAggregationSession.h"

namespace velq::testing {

// Entry `index` of camera k's gray table as the design on `board` holds it.
inline std::uint64_t grayTableEntry(void* board, std::uint32_t camera, std::uint32_t index) {
  const std::string name = "Device1_Process" + std::to_string(camera) + "_LookupTable_LookupTable_LUTcontent";
  std::uint64_t value = 0;
  EXPECT_EQ(boardsim_get_design_element(board, name.c_str(), camera, index, &value), 1) << name;
  return value;
}

class Mono12Session : public LinkAggregationSession {
protected:
  Mono12Session() : LinkAggregationSession("Twin2xPlaneMono12") {}

  std::uint64_t tableEntry(std::uint32_t camera, std::uint32_t index) { return grayTableEntry(board_, camera, index); }
};

}  // namespace velq::testing
