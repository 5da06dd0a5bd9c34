// The session of the tests of Twin2xPlaneMosaic8 alone.
#pragma once

#include "tests/applets/linkaggregation/LinkAggregationSession.h"

namespace velq::testing {

class Mosaic8Session : public LinkAggregationSession {
protected:
  Mosaic8Session() : LinkAggregationSession("Twin2xPlaneMosaic8") {}
};

}  // namespace velq::testing
