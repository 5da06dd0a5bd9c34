// Building and owning the records of a description tree.
#include "sim/boardsim/DescriptionTree.h"

namespace velq::sim {

// Builds the linked parameter records of one port and keeps their texts and arrays alive. An add
// call checks the parent, fills a fresh OwnedNode and hands it to attach, which links the record
// and stores the node in nodes_. Records hold raw pointers into their OwnedNode, which sits on the
// heap behind a unique_ptr, so growth of nodes_ moves no record. byRecord_ leads from a record's
// address back to its owner. Records handed out stay valid until clear or destruction.
struct DescriptionTree::OwnedNode {
  ParameterInfoNode record{};
  std::deque<std::string> texts;  // a deque keeps each text where it is as more are added
  std::vector<ParameterInfoNode*> children;
  std::vector<char*> entryNames;
  std::vector<std::int32_t> entryValues;
  std::vector<char*> entrySymbols;

  // The copy is null-terminated even if the view is not, because std::string::data guarantees it.
  char* keep(std::string_view text) { return texts.emplace_back(text).data(); }
};

DescriptionTree::DescriptionTree(std::int32_t port) : port_(port) {}

// Defined here because the unique_ptrs in nodes_ need the complete OwnedNode to delete it, and the
// header only declares that type.
DescriptionTree::~DescriptionTree() = default;

DescriptionTree::OwnedNode* DescriptionTree::owner(const void* node) const {
  const auto found = byRecord_.find(node);
  return found == byRecord_.end() ? nullptr : found->second;
}

ParameterInfoNode* DescriptionTree::find(const void* node) const {
  OwnedNode* found = owner(node);
  return found == nullptr ? nullptr : &found->record;
}

void DescriptionTree::clear() {
  // The index and root_ point into nodes_, so all three are emptied together; port_ stays, and the
  // tree can be filled again.
  byRecord_.clear();
  nodes_.clear();
  root_ = nullptr;
}

bool DescriptionTree::acceptsChild(const ParameterInfoNode* parent) const {
  // find runs before parent->type is read, so an address from outside the tree is only looked up,
  // never dereferenced.
  return parent == nullptr || (find(parent) != nullptr && parent->type == ParameterInfoType::Group);
}

// Links a filled record and takes over its node. The parent must already have passed acceptsChild,
// because the result of owner(parent) is dereferenced without a null check.
ParameterInfoNode* DescriptionTree::attach(std::unique_ptr<OwnedNode> node, ParameterInfoNode* parent) {
  ParameterInfoNode& record = node->record;
  record.port = port_;
  if (parent == nullptr) {
    // Top-level records form a doubly linked list with the newest at root_: after adding A and
    // then B, root_ is B, B.previous is A and A.next is B.
    if (root_ != nullptr) {
      root_->next = &record;
      record.previous = root_;
    }
    root_ = &record;
  } else {
    OwnedNode& group = *owner(parent);
    // Read before the child is appended: after one child nextChildIndex is 1, so the second child
    // gets index 1.
    record.index = group.record.group.nextChildIndex;
    // Only groups receive a depth and a parent name; a leaf keeps the initial values.
    if (record.type == ParameterInfoType::Group) {
      record.depth = group.record.depth + 1;
      record.parentName = node->keep(group.record.displayName);
    }
    group.children.push_back(&record);
    // push_back may have moved the array, so the group's pointer and counts are refreshed for each
    // child. A children pointer read before an add may be stale.
    group.record.group.children = group.children.data();
    group.record.group.childCount = static_cast<std::int32_t>(group.children.size());
    group.record.group.nextChildIndex = group.record.group.childCount;
  }
  // Must come before the move, which leaves node empty. The reference in record survives it, since
  // only the pointer changes hands.
  byRecord_.emplace(&record, node.get());
  nodes_.push_back(std::move(node));
  return &record;
}

ParameterInfoNode* DescriptionTree::addGroup(ParameterInfoNode* parent, std::string_view displayName) {
  if (!acceptsChild(parent)) {
    return nullptr;
  }
  auto node = std::make_unique<OwnedNode>();
  node->record.type = ParameterInfoType::Group;
  node->record.displayName = node->keep(displayName);
  return attach(std::move(node), parent);
}

// Fills what all leaves have in common and copies the texts, so the caller's strings need not
// outlive the call. The limits are still unset and the node is not part of the tree until attach.
std::unique_ptr<DescriptionTree::OwnedNode> DescriptionTree::makeLeaf(std::int32_t type, std::string_view displayName,
                                                                      std::string_view name, std::int32_t id,
                                                                      std::int32_t access, const char* unit) const {
  auto node = std::make_unique<OwnedNode>();
  ParameterInfoNode& record = node->record;
  record.type = static_cast<ParameterInfoType>(type);
  record.displayName = node->keep(displayName);
  record.name = node->keep(name);
  record.access = access;
  record.level = 1;
  record.exported = 1;
  record.id = id;
  // A null unit stays null instead of becoming an empty text.
  record.unit = unit == nullptr ? nullptr : node->keep(unit);
  return node;
}

ParameterInfoNode* DescriptionTree::addValue(ParameterInfoNode* parent, std::int32_t type,
                                             std::string_view displayName, std::string_view name, std::int32_t id,
                                             std::int32_t access, std::int64_t min, std::int64_t max,
                                             std::int64_t inc, const char* unit) {
  if (!acceptsChild(parent)) {
    return nullptr;
  }
  auto node = makeLeaf(type, displayName, name, id, access, unit);
  ParameterInfoNode& record = node->record;
  // The type code selects which limits are written. The casts narrow modulo the width, so a min of
  // -1 becomes 4294967295 for UInt32.
  switch (record.type) {
    case ParameterInfoType::UInt32:
      record.u32 = {static_cast<std::uint32_t>(min), static_cast<std::uint32_t>(max), static_cast<std::uint32_t>(inc),
                    0};
      break;
    case ParameterInfoType::Int32:
      record.i32 = {static_cast<std::int32_t>(min), static_cast<std::int32_t>(max), static_cast<std::int32_t>(inc), 0};
      break;
    case ParameterInfoType::UInt64:
      record.u64 = {static_cast<std::uint64_t>(min), static_cast<std::uint64_t>(max), static_cast<std::uint64_t>(inc),
                    0};
      break;
    case ParameterInfoType::Int64:
      record.i64 = {min, max, inc, 0};
      break;
    case ParameterInfoType::IntegerArray:
    case ParameterInfoType::IntegerArrayAlt:
      // An array's count stands where a scalar has its step.
      record.intArray = {static_cast<std::int32_t>(min), static_cast<std::int32_t>(max),
                         static_cast<std::uint64_t>(inc), static_cast<std::int32_t>(min)};
      break;
    default:
      // Enumerations start without entries, strings without a filter; other codes stay empty.
      break;
  }
  return attach(std::move(node), parent);
}

ParameterInfoNode* DescriptionTree::addDouble(ParameterInfoNode* parent, std::int32_t type,
                                              std::string_view displayName, std::string_view name, std::int32_t id,
                                              std::int32_t access, double min, double max, double inc,
                                              const char* unit) {
  if (!acceptsChild(parent)) {
    return nullptr;
  }
  auto node = makeLeaf(type, displayName, name, id, access, unit);
  ParameterInfoNode& record = node->record;
  // The caller picks the type: every code but DoubleArray gets the scalar f64 part. For an array,
  // inc carries the element count, so 16.0 is stored as 16.
  if (record.type == ParameterInfoType::DoubleArray) {
    record.doubleArray = {min, max, static_cast<std::uint64_t>(inc), min};
  } else {
    record.f64 = {min, max, inc, 0.0};
  }
  return attach(std::move(node), parent);
}

bool DescriptionTree::addEnumEntry(ParameterInfoNode* node, std::string_view displayName, std::int32_t value,
                                   const char* symbol) {
  OwnedNode* owned = owner(node);
  if (owned == nullptr || owned->record.type != ParameterInfoType::Enumeration) {
    return false;
  }
  // The three vectors grow in step, so one position describes the same entry in each; a missing
  // symbol is stored as null to hold its place.
  owned->entryNames.push_back(owned->keep(displayName));
  owned->entryValues.push_back(value);
  owned->entrySymbols.push_back(symbol == nullptr ? nullptr : owned->keep(symbol));
  EnumerationInfo& enumeration = owned->record.enumeration;
  // The pushes may have reallocated the vectors, so the record's pointers are set again after each
  // entry.
  enumeration.entryCount = static_cast<std::int32_t>(owned->entryNames.size());
  enumeration.entryNames = owned->entryNames.data();
  enumeration.entryValues = owned->entryValues.data();
  enumeration.entrySymbols = owned->entrySymbols.data();
  return true;
}

}  // namespace velq::sim
