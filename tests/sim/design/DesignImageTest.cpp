// The binary design image: its exact layout, exact round trips, and refusal of every damaged image.
#include "sim/design/DesignImage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velq::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One of each record, written out byte by byte as the format defines it (little-endian).
const Design tinyDesign{"M", {"P", "Q"}, {{1, 0x8070605040302010}}, {{"R", 0x01020304, 32, true}}, {{"E", -2}}};
// The image is 74 bytes, and the offsets on the right are the ones the corruption table below
// writes to, so any change here moves those too. Names are a 4-byte length and then their bytes,
// with no terminator. The flag -2 is 0xFFFFFFFE, hence FE FF FF FF.
const Bytes tinyImage{
    'V', 'Q', 'D', 'I', 2, 0, 0, 0,                    //  0: magic, version
    1, 0, 0, 0, 'M',                                   //  8: design name
    2, 0, 0, 0, 1, 0, 0, 0, 'P', 1, 0, 0, 0, 'Q',      // 13: parameter count, parameters
    1, 0, 0, 0, 1, 0, 0, 0,                            // 27: power-up count, parameter position
    0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80,    // 35: power-up value
    1, 0, 0, 0, 1, 0, 0, 0, 'R',                       // 43: register count, register name
    0x04, 0x03, 0x02, 0x01, 32, 0, 0, 0, 1,            // 52: address, width, writable
    1, 0, 0, 0, 1, 0, 0, 0, 'E', 0xFE, 0xFF, 0xFF, 0xFF  // 61: event count, event, flag
};

std::optional<Design> decode(const Bytes& image) { return decodeDesignImage(image.data(), image.size()); }

TEST(DesignImage, EncodesTheDocumentedLayout) { EXPECT_EQ(encodeDesignImage(tinyDesign), tinyImage); }

// Comparing each direction with the hand-written bytes catches a mistake that encoder and decoder
// share, which a round trip alone would let through.
TEST(DesignImage, DecodesTheDocumentedLayout) { EXPECT_EQ(decode(tinyImage), tinyDesign); }

TEST(DesignImage, RoundTripsEveryFieldRange) {
  // The values sit at the limits: a 300-byte name needs the second byte of its length (0x2C,
  // 0x01), widths are 1 and 64, and flags are the smallest and largest int. The repeated event
  // name "Twice" must survive as two events.
  const Design designs[] = {
      Design{"OnlyAName", {}, {}, {}, {}},
      Design{"Edges",
             {"Device1_Process0_Buffer_XLength", std::string(300, 'p'), "Third"},
             {{0, 0}, {2, 0xFFFFFFFFFFFFFFFF}},
             {{"Narrow", 0, 1, false}, {"Wide", 0xFFFFFFFFu, 64, true}, {"Same", 0, 1, false}},
             {{"Twice", -2147483647 - 1}, {"Twice", 2147483647}, {"\x01\xFF", 1}}},
  };
  for (const Design& design : designs) {
    const Bytes image = encodeDesignImage(design);
    EXPECT_EQ(decode(image), design) << design.name;
    EXPECT_EQ(encodeDesignImage(*decode(image)), image) << design.name;
  }
}

TEST(DesignImage, EncodesNoPowerUpValueOfAParameterPastTheLast) {
  Design design = tinyDesign;
  // Two parameters have positions 0 and 1, so 2 is the first position that names none.
  design.powerUpValues.emplace(2, 1);
  EXPECT_THROW(encodeDesignImage(design), std::invalid_argument);
}

// Each power-up value has one place: positions ascend, none twice.
TEST(DesignImage, RefusesPowerUpPositionsOutOfOrder) {
  const Bytes ordered = encodeDesignImage(Design{"M", {"P", "Q"}, {{0, 5}, {1, 6}}, {}, {}});
  // The untouched image must decode, or the refusals below would prove nothing about the
  // positions.
  ASSERT_TRUE(decode(ordered));
  constexpr std::size_t firstPosition = 31;
  // An entry is a 4-byte position and an 8-byte value, so the second position is at 31 + 4 + 8 =
  // 43.
  constexpr std::size_t secondPosition = firstPosition + 4 + 8;
  for (const auto& [first, second] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
    Bytes image = ordered;
    image.at(firstPosition) = static_cast<std::uint8_t>(first);
    image.at(secondPosition) = static_cast<std::uint8_t>(second);
    EXPECT_FALSE(decode(image)) << first << ", " << second;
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
  // A null pointer is refused even when the size claims a full image.
  EXPECT_FALSE(decodeDesignImage(nullptr, tinyImage.size()));
}

// One byte of tinyImage to overwrite; `fault` becomes the test's name, so it must be unique and
// hold only letters, digits or underscores.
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

// Some rows fail further on than the byte they change. With three parameters, the third is read
// from the power-up bytes at 27, and the power-up count then comes from offset 32 as 0x10000000.
// The upper-byte rows leave a valid low byte, 32 for the width, so the whole field has to be read.
INSTANTIATE_TEST_SUITE_P(
    Faults, DesignImageCorrupted,
    testing::Values(Corruption{"WrongMagic", 3, 'X'},
                    Corruption{"UnknownVersion", 4, 3},
                    Corruption{"VersionWithoutPowerUpValues", 4, 1},
                    Corruption{"EmptyDesignName", 8, 0},
                    Corruption{"NulInDesignName", 12, 0},
                    Corruption{"ParameterCountOneTooMany", 13, 3},
                    Corruption{"ParameterCountHuge", 16, 0xFF},
                    Corruption{"ParameterNameRunsPastTheEnd", 17, 0xFF},
                    Corruption{"EmptyParameterName", 17, 0},
                    Corruption{"NulInParameterName", 21, 0},
                    Corruption{"PowerUpCountHuge", 30, 0x10},
                    Corruption{"PowerUpCountOneTooMany", 27, 2},
                    Corruption{"PowerUpOfTheParameterCount", 31, 2},
                    Corruption{"PowerUpPositionInUpperByte", 34, 1},
                    Corruption{"RegisterCountHuge", 46, 0x80},
                    Corruption{"WidthZero", 56, 0},
                    Corruption{"WidthAbove64", 56, 65},
                    Corruption{"WidthInUpperByte", 59, 1},
                    Corruption{"WritableNeitherZeroNorOne", 60, 2},
                    Corruption{"EventCountZeroLeavesTrailingBytes", 61, 0},
                    Corruption{"EventCountHuge", 64, 0xFF},
                    Corruption{"EventNameRunsPastTheEnd", 65, 9}),
    [](const testing::TestParamInfo<Corruption>& row) { return std::string(row.param.fault); });

}  // namespace
}  // namespace velq::sim
