// Twin2xPlaneMosaic8's own description nodes: its colour tables and white-balance gains.
#include "tests/applets/Twin2xPlaneMosaic8/Mosaic8Session.h"

namespace velq::testing {
namespace {

using Type = ParameterInfoType;
using DescriptionTreeTest = Mosaic8Session;

// Reads two nodes of port 0 and checks the part of each that fits its kind: intArray for a colour
// table, f64 for a gain. The gain's step of 0.0009765625 is 1/1024, so 4.0 is a whole 4096 steps.
TEST_F(DescriptionTreeTest, ColourTablesAndGainsAreDescribedInTheirOwnKinds) {
  const ParameterInfoNode* red = node(0, 300009);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->type, Type::IntegerArray);
  EXPECT_EQ(red->intArray.count, 256u);
  EXPECT_EQ(red->intArray.max, 255);
  const ParameterInfoNode* green = node(0, 13030);
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->f64.max, 4.0);
  EXPECT_EQ(green->f64.inc, 0.0009765625);
}

}  // namespace
}  // namespace velq::testing
