// Reading design descriptions: every statement, and a clear error with its line for each fault.
#include "sim/design/DesignImage.h"

#include <gtest/gtest.h>

#include <string>

namespace velq::sim {
namespace {

using namespace std::string_literals;

// The text mixes both line endings, tabs and runs of spaces, a comment after a statement, and
// decimal and hex numbers with either case of the prefix. The numbers sit at the ends of their
// ranges, so a limit that is off by one would refuse a line here.
TEST(DesignDescription, ReadsEveryStatementAndSkipsCommentsAndBlankLines) {
  const std::string text =
      "# a design for the reader\n"
      "\n"
      "design Sample   # trailing comment\r\n"
      "\tparameter Device1_Process0_Buffer_XLength\r\n"
      "parameter Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period\n"
      "parameter Idle = 1\n"
      "parameter Widest\t=  0xFFFFFFFFFFFFFFFF\n"
      "parameter WidestDecimal = 18446744073709551615 # the same\n"
      "parameter Zero = 0X0\n"
      "register Narrow 0x10 1 ro\n"
      "register Wide 4294967295 64 rw\n"
      "event First -2147483648\n"
      "event First 2147483647\n"  // event records may repeat a name
      "event Last 0";

  const DesignParseResult result = parseDesignDescription(text);

  // Stops the test with the reader's message when there is no design; going on would dereference
  // an empty result.
  ASSERT_TRUE(result.design) << result.error;
  // The power-up list pairs a parameter's position, counted from 0, with its value: Idle is the
  // third parameter, so it gives {2, 1}. Zero has an entry {5, 0}, which keeps a stated 0 apart
  // from no value at all, as for the first two parameters. The lowest flag is written as
  // -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
  const Design expected{
      "Sample",
      {"Device1_Process0_Buffer_XLength", "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", "Idle",
       "Widest", "WidestDecimal", "Zero"},
      {{2, 1}, {3, 0xFFFFFFFFFFFFFFFF}, {4, 0xFFFFFFFFFFFFFFFF}, {5, 0}},
      {{"Narrow", 0x10, 1, false}, {"Wide", 0xFFFFFFFFu, 64, true}},
      {{"First", -2147483647 - 1}, {"First", 2147483647}, {"Last", 0}}};
  EXPECT_EQ(*result.design, expected);
  // An empty error goes with every success, so the two members do not contradict each other.
  EXPECT_EQ(result.error, "");
}

TEST(DesignDescription, DesignWithNothingElseIsEmpty) {
  const DesignParseResult result = parseDesignDescription("design Empty\n");

  ASSERT_TRUE(result.design) << result.error;
  // The design line is the only required statement; parameters, power-up values, registers and
  // events may all be empty.
  EXPECT_EQ(*result.design, (Design{"Empty", {}, {}, {}, {}}));
}

// One faulty text with the complete message it must give. The message is compared word for word,
// so a change of wording in the reader has to be made here too.
struct RefusedDescription {
  // Becomes part of the test's name, so it must be unique and made of letters and digits without
  // spaces.
  const char* fault;
  // A std::string and not a char pointer, so that a text can contain a zero byte.
  std::string text;
  std::string error;
};

// Adds nothing to the base class; it gives the parameterised test and its rows a common name.
class DesignDescriptionRefused : public testing::TestWithParam<RefusedDescription> {};

TEST_P(DesignDescriptionRefused, WithTheLineAndTheReason) {
  const DesignParseResult result = parseDesignDescription(GetParam().text);

  // A fault gives no design at all, not the part read up to the faulty line.
  EXPECT_FALSE(result.design);
  EXPECT_EQ(result.error, GetParam().error);
}

// The number of values is checked before their content: "P = 1 2" is refused for its 4 values,
// while "P =1 2" has the right 3 and fails because the second is '=1' and not '='. Numbers are
// compared by value, so the addresses 16 and 0x10 are duplicates. Lines count from 1, comments and
// blank ones included, and a missing design line is reported on the last line. The s suffix on the
// text with \0 keeps what follows the zero byte; a plain literal would end there.
INSTANTIATE_TEST_SUITE_P(
    Faults, DesignDescriptionRefused,
    testing::Values(
        RefusedDescription{"EmptyText", "", "line 1: the description has no design line"},
        RefusedDescription{"OnlyComments", "# nothing\n\n", "line 2: the description has no design line"},
        RefusedDescription{"StatementBeforeDesign", "# first\nparameter P\ndesign A\n",
                           "line 2: parameter before the design line"},
        RefusedDescription{"SecondDesign", "design A\n\ndesign B\n",
                           "line 3: a second design line; the first is line 1"},
        RefusedDescription{"UnknownStatement", "design A\nregisters R 1 32 rw\n",
                           "line 2: unknown statement 'registers'"},
        RefusedDescription{"DesignWithoutName", "design\n", "line 1: design takes 1 value (name), found 0 value(s)"},
        RefusedDescription{"RegisterMissingAccess", "design A\nregister R 16 32\n",
                           "line 2: register takes 4 values (name address width rw|ro), found 3 value(s)"},
        RefusedDescription{"EventMissingFlag", "design A\nevent E\n",
                           "line 2: event takes 2 values (name registered-flag), found 1 value(s)"},
        RefusedDescription{"ParameterWithTwoNames", "design A\nparameter P Q\n",
                           "line 2: parameter takes 1 value (design name) or 3 (design name = power-up value), "
                           "found 2 value(s)"},
        RefusedDescription{"PowerUpValueMissing", "design A\nparameter P =\n",
                           "line 2: parameter takes 1 value (design name) or 3 (design name = power-up value), "
                           "found 2 value(s)"},
        RefusedDescription{"PowerUpValueWithoutEquals", "design A\nparameter P is 1\n",
                           "line 2: a power-up value follows '=', not 'is'"},
        RefusedDescription{"PowerUpEqualsJoinedToTheValue", "design A\nparameter P =1 2\n",
                           "line 2: a power-up value follows '=', not '=1'"},
        RefusedDescription{"PowerUpTwoValues", "design A\nparameter P = 1 2\n",
                           "line 2: parameter takes 1 value (design name) or 3 (design name = power-up value), "
                           "found 4 value(s)"},
        RefusedDescription{"PowerUpAbove64Bits", "design A\nparameter P = 18446744073709551616\n",
                           "line 2: power-up value '18446744073709551616' is not a 64-bit unsigned number"},
        RefusedDescription{"PowerUpHexAbove64Bits", "design A\nparameter P = 0x10000000000000000\n",
                           "line 2: power-up value '0x10000000000000000' is not a 64-bit unsigned number"},
        RefusedDescription{"PowerUpNegative", "design A\nparameter P = -1\n",
                           "line 2: power-up value '-1' is not a 64-bit unsigned number"},
        RefusedDescription{"PowerUpNotANumber", "design A\nparameter P = idle\n",
                           "line 2: power-up value 'idle' is not a 64-bit unsigned number"},
        RefusedDescription{"DuplicateParameterWithPowerUp", "design A\nparameter P\nparameter P = 1\n",
                           "line 3: parameter 'P' is already described on line 2"},
        RefusedDescription{"AddressNotHex", "design A\nregister R 0x1g 32 rw\n",
                           "line 2: address '0x1g' is not a 32-bit unsigned number"},
        RefusedDescription{"AddressHexPrefixOnly", "design A\nregister R 0x 32 rw\n",
                           "line 2: address '0x' is not a 32-bit unsigned number"},
        RefusedDescription{"AddressAbove32Bits", "design A\nregister R 4294967296 32 rw\n",
                           "line 2: address '4294967296' is not a 32-bit unsigned number"},
        RefusedDescription{"AddressNegative", "design A\nregister R -1 32 rw\n",
                           "line 2: address '-1' is not a 32-bit unsigned number"},
        RefusedDescription{"WidthZero", "design A\nregister R 1 0 rw\n",
                           "line 2: width '0' is not a number from 1 to 64"},
        RefusedDescription{"WidthAbove64", "design A\nregister R 1 65 rw\n",
                           "line 2: width '65' is not a number from 1 to 64"},
        RefusedDescription{"AccessUnknown", "design A\nregister R 1 32 wr\n",
                           "line 2: access 'wr' is neither rw nor ro"},
        RefusedDescription{"FlagAbove32Bits", "design A\nevent E 2147483648\n",
                           "line 2: flag '2147483648' is not a 32-bit signed number"},
        RefusedDescription{"FlagNotANumber", "design A\nevent E yes\n",
                           "line 2: flag 'yes' is not a 32-bit signed number"},
        RefusedDescription{"DuplicateParameter", "design A\nparameter P\nparameter P\n",
                           "line 3: parameter 'P' is already described on line 2"},
        RefusedDescription{"DuplicateRegisterName", "design A\nregister R 1 32 rw\nregister R 2 32 rw\n",
                           "line 3: register 'R' is already described on line 2"},
        RefusedDescription{"DuplicateAddressWrittenDifferently", "design A\nregister R 16 32 rw\nregister S 0x10 32 rw\n",
                           "line 3: address 0x10 is already described on line 2"},
        RefusedDescription{"NulInName", "design A\nparameter P\0Q\n"s,
                           "line 2: a name holds the byte 0x00; names are printable ASCII"},
        RefusedDescription{"ControlByteInName", "design A\x01\n",
                           "line 1: a name holds the byte 0x01; names are printable ASCII"},
        RefusedDescription{"NonAsciiName", "design A\nevent \xC3\xA9 1\n",
                           "line 2: a name holds the byte 0xC3; names are printable ASCII"}),
    [](const testing::TestParamInfo<RefusedDescription>& row) { return std::string(row.param.fault); });

}  // namespace
}  // namespace velq::sim
