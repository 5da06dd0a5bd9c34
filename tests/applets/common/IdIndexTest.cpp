// The id look-up of the switch tables: every row is found whatever its slot collides with, and no
// other id is.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "applets/common/registry/IdIndex.h"

namespace velq {
namespace {

struct Row {
  std::int32_t id;
  int payload;
};

// 64 consecutive ids in 128 slots: neighbours in the hash collide and probe past the slot array's end.
constexpr std::array<Row, 64> rows = [] {
  std::array<Row, 64> table{};
  for (int i = 0; i < 64; ++i) table[static_cast<std::size_t>(i)] = Row{1000 + i, i};
  return table;
}();
constexpr IdIndex index{rows};

TEST(IdIndex, FindsEveryRowAndNothingElse) {
  for (const Row& row : rows) {
    const Row* found = index.find(row.id);
    ASSERT_NE(found, nullptr) << row.id;
    EXPECT_EQ(found->payload, row.payload);
  }
  for (std::int32_t id : {999, 1064, 0, -1, -1000, INT32_MIN, INT32_MAX}) EXPECT_EQ(index.find(id), nullptr) << id;
}

// The switch tables are built and searched by the compiler too.
static_assert(index.find(1063)->payload == 63);
static_assert(index.find(1064) == nullptr);

}  // namespace
}  // namespace velq
