// grabcore5's description tree: the default tree of the runtime's own parameters, walkable as
// the applets walk it, and trees built by a test, malformed ones included.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>

#include "interfaces/ParameterInfoNode.h"
#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

using DescriptionTreeTest = RuntimeTest;

// Every node reachable from the root through `previous` links and children arrays, each once.
std::vector<const ParameterInfoNode*> walk(const ParameterInfoNode* root) {
  std::vector<const ParameterInfoNode*> nodes;
  std::set<const ParameterInfoNode*> visited;
  std::queue<const ParameterInfoNode*> queue;
  queue.push(root);
  while (!queue.empty()) {
    const ParameterInfoNode* node = queue.front();
    queue.pop();
    // Null links are dropped here, so the pushes below need no check of their own. The insert
    // reports false for a node seen before, which is what ends the walk on a cycle.
    if (node == nullptr || !visited.insert(node).second) {
      continue;
    }
    nodes.push_back(node);
    // The children are read only from group nodes, since other types carry limits or enumeration
    // entries instead.
    if (node->type == ParameterInfoType::Group) {
      for (std::int32_t i = 0; i < node->group.childCount; ++i) {
        queue.push(node->group.children[i]);
      }
    }
    // The runtime hands out the newest top-level node, so the others are reached backwards through
    // previous and not through next.
    queue.push(node->previous);
  }
  return nodes;
}

// Collects every node that is not a group, keyed by name, and compares whole maps, so a missing
// parameter fails the test just as an extra one or a wrong id or type does.
TEST_F(DescriptionTreeTest, DefaultTreeDescribesTheRuntimesOwnParameters) {
  const std::map<std::string, std::pair<std::int32_t, ParameterInfoType>> expected{
      {"FG_TIMEOUT", {600, ParameterInfoType::Int32}},         {"FG_APC_STOP_TIMEOUT", {601, ParameterInfoType::Int32}},
      {"FG_NR_OF_DMAS", {3050, ParameterInfoType::Int32}},     {"FG_NR_OF_CAMS", {3060, ParameterInfoType::Int32}},
      {"FG_NR_OF_PROCESSES", {3070, ParameterInfoType::Int32}}, {"FG_DMA_PORT", {3080, ParameterInfoType::Int32}},
      {"FG_CAM_PORT", {3090, ParameterInfoType::Int32}},       {"FG_TRANSFER_LEN", {5210, ParameterInfoType::Int64}},
      {"FG_CAMSTATUS_EXTENDED", {2050, ParameterInfoType::Int32}}, {"FG_DMASTATUS", {24092, ParameterInfoType::Int32}}};
  std::map<std::string, std::pair<std::int32_t, ParameterInfoType>> described;
  for (const ParameterInfoNode* node : walk(fg.getParameterInfo(handle, 0))) {
    if (node->type != ParameterInfoType::Group) {
      described[node->name] = {node->id, node->type};
      // A description id is a runtime id the runtime resolves from the node's name.
      EXPECT_EQ(idOf(node->name), node->id);
    }
  }
  EXPECT_EQ(described, expected);
}

TEST_F(DescriptionTreeTest, DefaultTreeIsLinkedAsTheRuntimeHandsItOut) {
  const ParameterInfoNode* root = fg.getParameterInfo(handle, 0);
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->displayName, "Board");
  // The root is the last node of its level, so nothing follows it, and the older group's next link
  // leads back to it.
  EXPECT_EQ(root->next, nullptr);
  const ParameterInfoNode* older = root->previous;
  ASSERT_NE(older, nullptr);
  EXPECT_STREQ(older->displayName, "Acquisition");
  EXPECT_EQ(older->previous, nullptr);
  EXPECT_EQ(older->next, root);
  ASSERT_EQ(older->group.childCount, 3);
  // This is the index that the next child would get: three children hold 0 to 2, so it stands at
  // 3.
  EXPECT_EQ(older->group.nextChildIndex, 3);
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(older->group.children[i]->index, i);
  }
  const ParameterInfoNode* transfer = older->group.children[2];
  EXPECT_EQ(transfer->type, ParameterInfoType::Group);
  EXPECT_EQ(transfer->depth, 1);
  EXPECT_STREQ(transfer->parentName, "Acquisition");
  // Of the ten parameters, two sit directly in Acquisition beside this group and three inside it,
  // which leaves five for Board.
  EXPECT_EQ(transfer->group.childCount, 3);
}

TEST_F(DescriptionTreeTest, EachPortHasItsOwnTree) {
  for (std::int32_t port = 0; port < 4; ++port) {
    const ParameterInfoNode* root = fg.getParameterInfo(handle, port);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->port, port);
  }
  // Ports run from 0 to 3, so 4 and -1 are the nearest values outside, and both must answer null.
  EXPECT_EQ(fg.getParameterInfo(handle, 4), nullptr);
  EXPECT_EQ(fg.getParameterInfo(handle, -1), nullptr);
  EXPECT_EQ(fg.getLastErrorNumber(handle), BOARDSIM_ERR_INVALID_DMA);
}

TEST_F(DescriptionTreeTest, ClearedTreeAnswersNothingUntilTheDefaultReturns) {
  boardsim_tree_clear();
  EXPECT_EQ(fg.getParameterInfo(handle, 0), nullptr);
  // An empty tree is no error: the null comes with error number 0, unlike the null for an invalid
  // port, which sets BOARDSIM_ERR_INVALID_DMA.
  EXPECT_EQ(fg.getLastErrorNumber(handle), 0);
  boardsim_tree_reset_default();
  // Three groups and the ten parameters.
  EXPECT_EQ(walk(fg.getParameterInfo(handle, 0)).size(), 13u);
}

TEST_F(DescriptionTreeTest, TestBuiltNodesCarryTheirTypeAndLimits) {
  boardsim_tree_clear();
  // A null parent puts the group at the top level. The default tree was cleared before, so this
  // group is the only top-level node and becomes the root.
  void* group = boardsim_tree_add_group(0, nullptr, "Custom");
  // The last three arguments are the minimum, the maximum and the step, here -5, 5 and 1, and the
  // argument before them is the access value. The builder returns the node itself, so its fields
  // can be read directly.
  auto* narrow = static_cast<ParameterInfoNode*>(
      boardsim_tree_add_value(0, group, 11, "Signed", "FG_SIGNED", 11, 3, -5, 5, 1));
  auto* wide = static_cast<ParameterInfoNode*>(
      boardsim_tree_add_value(0, group, 9, "Wide", "FG_WIDE", 12, 1, 0, -1, 2));
  auto* real = static_cast<ParameterInfoNode*>(
      boardsim_tree_add_double(0, group, 6, "Real", "FG_REAL", 13, 3, 0.5, 2.5, 0.25));
  auto* choice = static_cast<ParameterInfoNode*>(
      boardsim_tree_add_value(0, group, 3, "Choice", "FG_CHOICE", 14, 3, 0, 0, 0));
  ASSERT_EQ(boardsim_tree_add_enum_entry(choice, "Off", 0, nullptr), 0);
  ASSERT_EQ(boardsim_tree_add_enum_entry(choice, "On", 1, "FG_ON"), 0);

  ASSERT_EQ(fg.getParameterInfo(handle, 0), group);
  EXPECT_EQ(narrow->i32.min, -5);
  EXPECT_EQ(narrow->i32.max, 5);
  EXPECT_EQ(narrow->access, 3);
  // The maximum was passed as -1. Kept as an unsigned 64-bit number it has all bits set, which is
  // how a test asks for the largest limit.
  EXPECT_EQ(wide->u64.max, UINT64_MAX);
  EXPECT_EQ(wide->u64.inc, 2u);
  // Comparing for equality is exact here, because 0.5, 2.5 and 0.25 have exact binary forms.
  EXPECT_EQ(real->f64.min, 0.5);
  EXPECT_EQ(real->f64.inc, 0.25);
  ASSERT_EQ(choice->enumeration.entryCount, 2);
  EXPECT_STREQ(choice->enumeration.entryNames[1], "On");
  EXPECT_EQ(choice->enumeration.entryValues[1], 1);
  // Names, values and symbols are parallel arrays that share one index. An entry added without a
  // symbol keeps a null in its place, so the symbol of On stays at index 1.
  EXPECT_EQ(choice->enumeration.entrySymbols[0], nullptr);
  EXPECT_STREQ(choice->enumeration.entrySymbols[1], "FG_ON");
  // The group and its four values make five; enumeration entries are not nodes and do not count.
  EXPECT_EQ(walk(fg.getParameterInfo(handle, 0)).size(), 5u);
}

TEST_F(DescriptionTreeTest, BuildsMalformedTreesOnRequest) {
  boardsim_tree_clear();
  void* first = boardsim_tree_add_group(0, nullptr, "First");
  void* second = boardsim_tree_add_group(0, nullptr, "Second");
  // Second was added later, so its previous link already leads to First. Linking First back to
  // Second closes the cycle, and the walk must return each of them once.
  ASSERT_EQ(boardsim_tree_set_previous(first, second), 0);
  // A walk that keeps no visited set would go round this cycle for ever.
  EXPECT_EQ(walk(fg.getParameterInfo(handle, 0)).size(), 2u);
  // A value at the top level becomes the root.
  void* leaf = boardsim_tree_add_value(0, nullptr, 1, "Loose", "FG_LOOSE", 1, 1, 0, 1, 1);
  // The newest top-level node is handed out whatever its type, even with both groups still in the
  // tree.
  EXPECT_EQ(fg.getParameterInfo(handle, 0), leaf);
}

TEST_F(DescriptionTreeTest, BuilderRefusesParentsThatAreNoGroupOfThePort) {
  void* group = boardsim_tree_add_group(1, nullptr, "Port1");
  void* leaf = boardsim_tree_add_value(1, group, 1, "Leaf", "FG_LEAF", 1, 1, 0, 1, 1);
  // A value cannot be a parent, even on the right port.
  EXPECT_EQ(boardsim_tree_add_group(1, leaf, "UnderLeaf"), nullptr);
  // The group belongs to port 1, so it is refused as a parent on port 0.
  EXPECT_EQ(boardsim_tree_add_value(0, group, 1, "OtherPort", "FG_OTHER", 2, 1, 0, 1, 1), nullptr);
  EXPECT_EQ(boardsim_tree_add_group(4, nullptr, "NoPort"), nullptr);
  // Entries can be added only to a node of the enumeration type, which this leaf is not.
  EXPECT_LT(boardsim_tree_add_enum_entry(leaf, "NotAnEnum", 0, nullptr), 0);
  // The address of the fixture's board member is a valid pointer but no tree node, so the call
  // must refuse it.
  EXPECT_LT(boardsim_tree_set_previous(&board, nullptr), 0);
}

}  // namespace
}  // namespace velq::sim::testing
