// The binary design image: its exact layout, exact round trips, and refusal of every damaged image.
#include "sim/design/DesignImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velq::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One of each record, written out byte by byte as the format defines it (little-endian).
const Design tinyDesign{"M", {"P"}, {{"R", 0x01020304, 32, true}}, {{"E", -2}}};
const Bytes tinyImage{
    'V', 'Q', 'D', 'I', 1, 0, 0, 0,                    //  0: magic, version
    1, 0, 0, 0, 'M',                                   //  8: design name
    1, 0, 0, 0, 1, 0, 0, 0, 'P',                       // 13: parameter count, parameter
    1, 0, 0, 0, 1, 0, 0, 0, 'R',                       // 22: register count, register name
    0x04, 0x03, 0x02, 0x01, 32, 0, 0, 0, 1,            // 31: address, width, writable
    1, 0, 0, 0, 1, 0, 0, 0, 'E', 0xFE, 0xFF, 0xFF, 0xFF  // 40: event count, event, flag
};

std::optional<Design> decode(const Bytes& image) { return decodeDesignImage(image.data(), image.size()); }

TEST(DesignImage, EncodesTheDocumentedLayout) { EXPECT_EQ(encodeDesignImage(tinyDesign), tinyImage); }

TEST(DesignImage, DecodesTheDocumentedLayout) { EXPECT_EQ(decode(tinyImage), tinyDesign); }

TEST(DesignImage, RoundTripsEveryFieldRange) {
  const Design designs[] = {
      Design{"OnlyAName", {}, {}, {}},
      Design{"Edges",
             {"Device1_Process0_Buffer_XLength", std::string(300, 'p')},
             {{"Narrow", 0, 1, false}, {"Wide", 0xFFFFFFFFu, 64, true}, {"Same", 0, 1, false}},
             {{"Twice", -2147483647 - 1}, {"Twice", 2147483647}, {"\x01\xFF", 1}}},
  };
  for (const Design& design : designs) {
    const Bytes image = encodeDesignImage(design);
    EXPECT_EQ(decode(image), design) << design.name;
    EXPECT_EQ(encodeDesignImage(*decode(image)), image) << design.name;
  }
}

TEST(DesignImage, RefusesEveryTruncation) {
  for (std::size_t size = 0; size < tinyImage.size(); ++size) {
    EXPECT_FALSE(decodeDesignImage(tinyImage.data(), size)) << size << " bytes";
  }
}

TEST(DesignImage, RefusesTrailingBytes) {
  Bytes image = tinyImage;
  image.push_back(0);
  EXPECT_FALSE(decode(image));
}

TEST(DesignImage, RefusesNullData) {
  EXPECT_FALSE(decodeDesignImage(nullptr, 0));
  EXPECT_FALSE(decodeDesignImage(nullptr, tinyImage.size()));
}

struct Corruption {
  const char* fault;
  std::size_t offset;
  std::uint8_t value;
};

class DesignImageCorrupted : public testing::TestWithParam<Corruption> {};

TEST_P(DesignImageCorrupted, IsRefused) {
  Bytes image = tinyImage;
  image.at(GetParam().offset) = GetParam().value;
  EXPECT_FALSE(decode(image));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DesignImageCorrupted,
    testing::Values(Corruption{"WrongMagic", 3, 'X'},
                    Corruption{"UnknownVersion", 4, 2},
                    Corruption{"EmptyDesignName", 8, 0},
                    Corruption{"NulInDesignName", 12, 0},
                    Corruption{"ParameterCountOneTooMany", 13, 2},
                    Corruption{"ParameterCountHuge", 16, 0xFF},
                    Corruption{"ParameterNameRunsPastTheEnd", 17, 0xFF},
                    Corruption{"EmptyParameterName", 17, 0},
                    Corruption{"NulInParameterName", 21, 0},
                    Corruption{"RegisterCountHuge", 25, 0x80},
                    Corruption{"WidthZero", 35, 0},
                    Corruption{"WidthAbove64", 35, 65},
                    Corruption{"WidthInUpperByte", 38, 1},
                    Corruption{"WritableNeitherZeroNorOne", 39, 2},
                    Corruption{"EventCountZeroLeavesTrailingBytes", 40, 0},
                    Corruption{"EventCountHuge", 43, 0xFF},
                    Corruption{"EventNameRunsPastTheEnd", 44, 9}),
    [](const testing::TestParamInfo<Corruption>& row) { return std::string(row.param.fault); });

}  // namespace
}  // namespace velq::sim
