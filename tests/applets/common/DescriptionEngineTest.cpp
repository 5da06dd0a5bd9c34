// The description-tree engine apart from any applet: the layout check that guards each applet's
// table at compile time, and the search through the runtime's own tree, on small synthetic trees.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "applets/common/registry/DescriptionTree.h"
#include "applets/common/registry/RuntimeTreeSearch.h"
#include "framework/ParameterInfoStore.h"

namespace velq {
namespace {

namespace layout {

using namespace description;

// The accepted case the others depart from: each group is made before a row names it, a parameter
// may sit below two groups, one directly in the category has an empty path, and an empty unit
// string is allowed.
constexpr std::array<Row, 4> nested{{
    subgroup({}, "Outer"),
    subgroup({"Outer"}, "Inner"),
    {{"Outer", "Inner"}, "Deep", "FG_DEEP", UInt32{0, 1, 1}, 7, 1, "", 1},
    {{}, "Flat", "FG_FLAT", Double{0, 1, 0.5}, 7, 1, "Hz", 2},
}};
constexpr std::array<Category, 1> wellFormed{{{"Category", nested}}};
static_assert(isWellFormed(wellFormed));

// Both rows are valid by themselves; only their order is wrong, because the path names a group
// that the next row makes.
constexpr std::array<Row, 2> groupAfterItsRow{{
    {{"Later"}, "Early", "FG_EARLY", UInt32{0, 1, 1}, 7, 1, "", 1},
    subgroup({}, "Later"),
}};
constexpr std::array<Category, 1> usedBeforeMade{{{"Category", groupAfterItsRow}}};
static_assert(!isWellFormed(usedBeforeMade));

// A sub-group of the same name elsewhere does not make the path.
constexpr std::array<Row, 3> wrongBranch{{
    subgroup({}, "A"),
    subgroup({"A"}, "Statistics"),
    {{"B", "Statistics"}, "Count", "FG_COUNT", UInt32{0, 1, 1}, 1, 1, "", 1},
}};
constexpr std::array<Category, 1> pathThroughAnotherGroup{{{"Category", wrongBranch}}};
static_assert(!isWellFormed(pathThroughAnotherGroup));

constexpr std::array<Row, 2> twice{{subgroup({}, "Same"), subgroup({}, "Same")}};
constexpr std::array<Category, 1> groupMadeTwice{{{"Category", twice}}};
static_assert(!isWellFormed(groupMadeTwice));

// Two levels of groups pass in the nested table above, so it is the third level that is refused
// here.
constexpr std::array<Row, 3> tooDeep{{
    subgroup({}, "One"),
    subgroup({"One"}, "Two"),
    subgroup({"One", "Two"}, "Three"),
}};
constexpr std::array<Category, 1> deeperThanAllowed{{{"Category", tooDeep}}};
static_assert(!isWellFormed(deeperThanAllowed));

// Names and symbols differ between the two tables, which leaves the shared id 5 as the only reason
// for refusal: ids have to be unique across categories, not just within one.
constexpr std::array<Row, 1> first{{{{}, "First", "FG_FIRST", UInt32{0, 1, 1}, 7, 1, "", 5}}};
constexpr std::array<Row, 1> second{{{{}, "Second", "FG_SECOND", UInt32{0, 1, 1}, 7, 1, "", 5}}};
constexpr std::array<Category, 2> idInTwoCategories{{{"One", first}, {"Two", second}}};
static_assert(!isWellFormed(idInTwoCategories));

// A null unit is refused, while the empty string in the nested table counts as a unit.
constexpr std::array<Row, 1> unitless{{{{}, "Bare", "FG_BARE", UInt32{0, 1, 1}, 7, 1, nullptr, 1}}};
constexpr std::array<Category, 1> parameterWithoutUnit{{{"Category", unitless}}};
static_assert(!isWellFormed(parameterWithoutUnit));

}  // namespace layout

// Runtime trees are built in the store's records, which have the runtime's layout.
class RuntimeTreeSearchTest : public ::testing::Test {
protected:
  // A group without a parent becomes a category of port 0, and the one added last is the root the
  // search starts from.
  ParameterInfoNode* category(const char* name) { return store.addGroup(0, nullptr, name); }
  ParameterInfoNode* group(ParameterInfoNode* parent, const char* name) { return store.addGroup(0, parent, name); }
  ParameterInfoNode* leaf(ParameterInfoNode* parent, const char* name, std::int32_t id) {
    return store.addInteger(parent, name, name, 0, 1, 1, 1, 1, 1, nullptr, id, 0);
  }
  const ParameterInfoNode* root() const { return store.getRoot(0); }

  // Joins the groups, from the top level down, with the leaf's own name, so one comparison checks
  // both the path and its order.
  static std::vector<std::string> namesOf(const RuntimeLeaf& found) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* group : found.groups) names.emplace_back(group->displayName);
    names.emplace_back(found.node->displayName);
    return names;
  }

  ParameterInfoStore store;
};

TEST_F(RuntimeTreeSearchTest, TheLeafComesWithTheGroupsDownFromItsTopLevelGroup) {
  ParameterInfoNode* older = category("Older");
  leaf(group(group(older, "Middle"), "Inner"), "Target", 42);
  // This makes the root a category without the target, so the search has to follow the previous
  // link to reach it.
  category("Newest");
  const auto found = findRuntimeLeaf(root(), 42);
  ASSERT_TRUE(found);
  EXPECT_EQ(namesOf(*found), (std::vector<std::string>{"Older", "Middle", "Inner", "Target"}));
}

// The search takes the most recently pushed group next: the top-level group before the current one
// goes ahead of the current one's sub-groups, and later sub-groups ahead of earlier ones.
TEST_F(RuntimeTreeSearchTest, AmongLeavesOfOneIdTheFirstFoundInStackOrderWins) {
  // Id 7 sits in the older category and in a sub-group of the root. The older category wins
  // because it is pushed after the root's sub-groups.
  leaf(category("Older"), "In the older category", 7);
  ParameterInfoNode* newest = category("Newest");
  leaf(group(newest, "First sub-group"), "In a sub-group", 7);
  const auto acrossCategories = findRuntimeLeaf(root(), 7);
  ASSERT_TRUE(acrossCategories);
  EXPECT_STREQ(acrossCategories->node->displayName, "In the older category");

  // Both leaves with id 8 hang below the same category, so only the order of the sub-groups
  // decides: the third is pushed last and taken first.
  leaf(group(newest, "Second sub-group"), "In the later sub-group", 8);
  leaf(group(newest, "Third sub-group"), "In the last sub-group", 8);
  const auto acrossSubGroups = findRuntimeLeaf(root(), 8);
  ASSERT_TRUE(acrossSubGroups);
  EXPECT_STREQ(acrossSubGroups->node->displayName, "In the last sub-group");
}

TEST_F(RuntimeTreeSearchTest, ALeafDirectlyInTheRootIsFoundBeforeAnyOtherGroup) {
  // The same id also stands in the older category, which would win over a sub-group of the root,
  // but the root's own leaves are looked at before another group is taken.
  leaf(category("Older"), "Elsewhere", 3);
  leaf(category("Newest"), "Here", 3);
  const auto found = findRuntimeLeaf(root(), 3);
  ASSERT_TRUE(found);
  EXPECT_EQ(namesOf(*found), (std::vector<std::string>{"Newest", "Here"}));
}

TEST_F(RuntimeTreeSearchTest, CyclesThroughPreviousLinksEndTheSearch) {
  ParameterInfoNode* older = category("Older");
  ParameterInfoNode* inner = group(older, "Inner");
  leaf(inner, "Target", 9);
  ParameterInfoNode* newest = category("Newest");
  // The newest category already links back to the older one, so this closes a loop between
  // categories; the next line lets a sub-group lead back to its parent.
  older->previous = newest;
  inner->previous = older;
  newest->group.childCount = 3;  // a malformed group: a count without its array

  // No node has id 10, so the search has to go through everything it can reach and still end. Id 9
  // below shows that the loops do not lengthen the path of a leaf that exists.
  EXPECT_FALSE(findRuntimeLeaf(root(), 10));
  const auto found = findRuntimeLeaf(root(), 9);
  ASSERT_TRUE(found);
  EXPECT_EQ(namesOf(*found), (std::vector<std::string>{"Older", "Inner", "Target"}));
}

TEST_F(RuntimeTreeSearchTest, GroupsAndMissingRootsAreNoResult) {
  EXPECT_FALSE(findRuntimeLeaf(nullptr, 0));
  ParameterInfoNode* only = category("Only");
  group(only, "Empty");
  EXPECT_FALSE(findRuntimeLeaf(root(), 0)) << "groups carry id 0 but are never a result";
  // The leaf has the very id asked for, yet passing it as the root finds nothing: the search looks
  // at what groups hold, not at the root itself.
  const ParameterInfoNode* lone = leaf(only, "Lone", 4);
  EXPECT_FALSE(findRuntimeLeaf(lone, 4)) << "a root that is no group holds nothing";
}

}  // namespace
}  // namespace velq
