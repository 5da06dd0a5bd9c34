// Builders and life cycle of the per-port description trees.
#include "framework/ParameterInfoStore.h"

#include <algorithm>
#include <memory>
#include <new>

#include "framework/AppletError.h"

namespace velq {

namespace {

// Builds trees of description records for each port and keeps every record in its port's list,
// which alone owns it; the links between records are plain pointers. A builder gets its port from
// openPort, fills a record that is still detached and hands it to adopt, which stores it and links
// it below its parent or onto the chain of top-level groups. A group must therefore exist before
// its children. Finishing a port stops the builders while lookups keep working; clearing or
// resetting it frees the records, which ends all pointers handed out for that port.
bool isPort(std::int32_t port) { return 0 <= port && port < ParameterInfoStore::portCount; }

// The bounds are stored as given, without a check that the minimum lies below the maximum. All
// arguments deduce the same Value, so a bound of another type than the record part does not
// compile.
template <typename Value>
void fillScalar(ScalarInfo<Value>& part, Value minimum, Value maximum, Value increment) {
  part.min = minimum;
  part.max = maximum;
  part.inc = increment;
}

// There is no increment to pass on. Value is deduced from the bounds as well as from the part, so
// callers must convert their bounds to the element type first.
template <typename Value>
void fillArray(ArrayInfo<Value>& part, std::int32_t count, Value minimum, Value maximum) {
  part.min = minimum;
  part.max = maximum;
  part.count = static_cast<std::uint64_t>(count);
  part.value = minimum;
}

// The parent's children array grown by one free slot at the end, the old entries kept.
std::unique_ptr<ParameterInfoNode*[]> grownChildren(const GroupInfo& parent) {
  // With three children the new array has four slots: entries 0 to 2 are copied and slot 3 is null
  // until adopt fills it.
  const auto oldCount = static_cast<std::size_t>(parent.childCount);
  auto children = std::make_unique<ParameterInfoNode*[]>(oldCount + 1);
  // For a group without children the count is 0 and nothing is read from the null array.
  std::copy_n(parent.children, oldCount, children.get());
  return children;
}

// Only a group holds children. A child is freed with its own port, so a parent of another port would
// keep a pointer to freed memory.
bool acceptsParent(std::int32_t port, const ParameterInfoNode& parent) {
  // The type test matters because adopt goes on to use the parent's group part, which has meaning
  // in a Group record alone.
  return parent.type == ParameterInfoType::Group && parent.port == port;
}

}  // namespace

// Gate for addGroup and addLeaf: both a port outside the range and a finished port give null, so
// the builders need a single test. Lookups and clearing bypass it, since they must also work on a
// finished port.
ParameterInfoStore::Port* ParameterInfoStore::openPort(std::int32_t port) {
  if (!isPort(port)) {
    return nullptr;
  }
  Port& slot = ports_[static_cast<std::size_t>(port)];
  return slot.finished ? nullptr : &slot;
}

// Takes ownership of a completed record and links it into the tree. The caller must have checked
// that a non-null parent is a group of the same port, because this method does not test it again.
ParameterInfoNode* ParameterInfoStore::adopt(Port& port, ParameterInfoRecord record, ParameterInfoNode* parent) {
  // Everything that can fail happens before the tree changes.
  std::unique_ptr<ParameterInfoNode*[]> children = parent != nullptr ? grownChildren(parent->group) : nullptr;
  // If the list cannot grow, the exception leaves the tree as it was and the record is freed
  // during unwinding. Growing the list moves the owning pointers but not the records, so addresses
  // given out earlier stay valid.
  port.records.push_back(std::move(record));
  ParameterInfoNode* node = port.records.back().get();
  if (parent != nullptr) {
    GroupInfo& group = parent->group;
    // Both counters start at 0 and step together here: the third child gets index 2 and slot 2,
    // after which both stand at 3.
    node->index = group.nextChildIndex;
    children[static_cast<std::size_t>(group.childCount)] = node;
    // The old array is freed here, so a children pointer read before an add must be read again
    // afterwards; the child records themselves do not move.
    replaceOwned(group.children, std::move(children));
    ++group.childCount;
    ++group.nextChildIndex;
  } else {
    // The root moves to each new top-level group. After building A and then B, A's next is B, B's
    // previous is A and the root is B; A's previous and B's next stay null.
    if (port.root != nullptr) {
      port.root->next = node;
      node->previous = port.root;
    }
    port.root = node;
  }
  return node;
}

// Unlike a leaf, a group may come without a parent and then starts a tree of its own. The name
// becomes the display name; the parameter name stays null until setName supplies one.
ParameterInfoNode* ParameterInfoStore::addGroup(std::int32_t port, ParameterInfoNode* parent, const char* name) {
  Port* open = openPort(port);
  if (open == nullptr || (parent != nullptr && !acceptsParent(port, *parent))) {
    return nullptr;
  }
  ParameterInfoRecord record = makeParameterInfoRecord(ParameterInfoType::Group, port);
  replaceOwned(record->displayName, copyText(name));
  if (parent != nullptr) {
    // A top-level group keeps the zeroed depth 0, its subgroups get 1 and their subgroups 2.
    record->depth = parent->depth + 1;
    // This is a separate copy because each record's deleter frees its own parentName; sharing the
    // parent's text would free it twice.
    replaceOwned(record->parentName, copyText(parent->displayName));
  }
  return adopt(*open, std::move(record), parent);
}

// Common path of all parameter builders. The type-specific part is filled through a callback while
// the record is still detached, so an exception from a copy or from the callback frees the record
// and leaves the port's tree untouched.
template <typename FillTypePart>
ParameterInfoNode* ParameterInfoStore::addLeaf(ParameterInfoType type, const LeafHeader& header,
                                               const FillTypePart& fillTypePart) {
  Port* open = openPort(header.port);
  // The null test must come before acceptsParent, which receives a reference.
  if (open == nullptr || header.parent == nullptr || !acceptsParent(header.port, *header.parent)) {
    return nullptr;
  }
  ParameterInfoRecord record = makeParameterInfoRecord(type, header.port);
  replaceOwned(record->displayName, copyText(header.displayName));
  replaceOwned(record->name, copyText(header.name));
  replaceOwned(record->unit, copyText(header.unit));
  record->access = header.access;
  record->level = header.level;
  record->exported = header.exported;
  record->id = header.id;
  // The type was set when the record was made, so if the callback throws, the deleter already
  // picks the matching branch and finds null for whatever was not yet allocated.
  fillTypePart(*record);
  return adopt(*open, std::move(record), header.parent);
}

ParameterInfoNode* ParameterInfoStore::addInteger(ParameterInfoNode* parent, const char* displayName, const char* name,
                                                  std::uint32_t minimum, std::uint32_t maximum,
                                                  std::uint32_t increment, std::int32_t access, std::int32_t level,
                                                  std::int32_t exported, const char* unit, std::int32_t id,
                                                  std::int32_t port) {
  // The braces fill LeafHeader by position, and several neighbouring members share the type
  // std::int32_t, so the compiler would not notice a swapped pair. The lambda may capture by
  // reference because addLeaf runs it before returning.
  return addLeaf(ParameterInfoType::UInt32, {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { fillScalar(node.u32, minimum, maximum, increment); });
}

ParameterInfoNode* ParameterInfoStore::addSignedInteger(ParameterInfoNode* parent, const char* displayName,
                                                        const char* name, std::int32_t minimum, std::int32_t maximum,
                                                        std::int32_t increment, std::int32_t access,
                                                        std::int32_t level, std::int32_t exported, const char* unit,
                                                        std::int32_t id, std::int32_t port) {
  // The type tag and the part filled by the lambda must agree, because a reader of the record has
  // just the tag to tell which part is in use.
  return addLeaf(ParameterInfoType::Int32, {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { fillScalar(node.i32, minimum, maximum, increment); });
}

ParameterInfoNode* ParameterInfoStore::addInteger64(ParameterInfoNode* parent, const char* displayName,
                                                    const char* name, std::uint64_t minimum, std::uint64_t maximum,
                                                    std::uint64_t increment, std::int32_t access, std::int32_t level,
                                                    std::int32_t exported, const char* unit, std::int32_t id,
                                                    std::int32_t port) {
  // The bounds travel in 64 bits all the way, so values above 4294967295 arrive whole.
  return addLeaf(ParameterInfoType::UInt64, {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { fillScalar(node.u64, minimum, maximum, increment); });
}

ParameterInfoNode* ParameterInfoStore::addSignedInteger64(ParameterInfoNode* parent, const char* displayName,
                                                          const char* name, std::int64_t minimum,
                                                          std::int64_t maximum, std::int64_t increment,
                                                          std::int32_t access, std::int32_t level,
                                                          std::int32_t exported, const char* unit, std::int32_t id,
                                                          std::int32_t port) {
  return addLeaf(ParameterInfoType::Int64, {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { fillScalar(node.i64, minimum, maximum, increment); });
}

ParameterInfoNode* ParameterInfoStore::addDouble(ParameterInfoNode* parent, const char* displayName, const char* name,
                                                 double minimum, double maximum, double increment,
                                                 std::int32_t access, std::int32_t level, std::int32_t exported,
                                                 const char* unit, std::int32_t id, std::int32_t port) {
  return addLeaf(ParameterInfoType::Double, {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { fillScalar(node.f64, minimum, maximum, increment); });
}

ParameterInfoNode* ParameterInfoStore::addIntegerArray(ParameterInfoNode* parent, const char* displayName,
                                                       const char* name, std::int32_t count, std::int32_t minimum,
                                                       std::int32_t maximum, std::int32_t /*increment*/,
                                                       std::int32_t access, std::int32_t level,
                                                       std::int32_t exported, const char* unit, std::int32_t id,
                                                       std::int32_t port) {
  return addLeaf(ParameterInfoType::IntegerArray,
                 {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { fillArray(node.intArray, count, minimum, maximum); });
}

ParameterInfoNode* ParameterInfoStore::addDoubleArray(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t count, std::int32_t minimum,
                                                      std::int32_t maximum, std::int32_t /*increment*/,
                                                      std::int32_t access, std::int32_t level,
                                                      std::int32_t exported, const char* unit, std::int32_t id,
                                                      std::int32_t port) {
  return addLeaf(ParameterInfoType::DoubleArray,
                 {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) {
                   // The bounds arrive as integers and are converted here, since fillArray needs
                   // them in the element type of the part.
                   fillArray(node.doubleArray, count, static_cast<double>(minimum), static_cast<double>(maximum));
                 });
}

ParameterInfoNode* ParameterInfoStore::addIntegerArrayAlt(ParameterInfoNode* parent, const char* displayName,
                                                          const char* name, std::int32_t count,
                                                          std::int32_t minimum, std::int32_t maximum,
                                                          std::int32_t /*increment*/, std::int32_t access,
                                                          std::int32_t level, std::int32_t exported,
                                                          const char* unit, std::int32_t id, std::int32_t port) {
  // Uses the same intArray part as addIntegerArray; the two records differ in their type tag
  // alone.
  return addLeaf(ParameterInfoType::IntegerArrayAlt,
                 {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { fillArray(node.intArray, count, minimum, maximum); });
}

ParameterInfoNode* ParameterInfoStore::addEnumeration(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t entryCount,
                                                      std::int32_t access, std::int32_t level,
                                                      std::int32_t exported, const char* unit, std::int32_t id,
                                                      std::int32_t port) {
  // An entry count of 0 is accepted and gives an enumeration in which setEnumEntry refuses every
  // index.
  return addLeaf(ParameterInfoType::Enumeration,
                 {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) {
                   // A negative count cannot be allocated and ends in the standard allocation exception.
                   const auto count = static_cast<std::size_t>(entryCount);
                   EnumerationInfo& entries = node.enumeration;
                   // make_unique zeroes the elements, so the deleter and setEnumEntry can free a
                   // name or symbol that was never set: it is null, and deleting null does
                   // nothing.
                   replaceOwned(entries.entryNames, std::make_unique<char*[]>(count));
                   replaceOwned(entries.entryValues, std::make_unique<std::int32_t[]>(count));
                   replaceOwned(entries.entrySymbols, std::make_unique<char*[]>(count));
                   // Counted last: the record's deleter walks the entries only once all three arrays exist.
                   entries.entryCount = entryCount;
                 });
}

ParameterInfoNode* ParameterInfoStore::addString(ParameterInfoNode* parent, const char* displayName, const char* name,
                                                 const char* filter, std::int32_t access, std::int32_t level,
                                                 std::int32_t exported, const char* unit, std::int32_t id,
                                                 std::int32_t port) {
  // A null filter stays null in the record, while an empty one becomes an allocated text of length
  // zero.
  return addLeaf(ParameterInfoType::String, {parent, displayName, name, access, level, exported, unit, id, port},
                 [&](ParameterInfoNode& node) { replaceOwned(node.string.filter, copyText(filter)); });
}

// Works on the record alone and does not look at the port's finished flag, so entries can still be
// filled after building has ended.
std::int32_t ParameterInfoStore::setEnumEntry(ParameterInfoNode* node, std::int32_t index, const char* displayName,
                                              std::int32_t value, const char* symbol) {
  // The type is tested before entryCount is read, because that field belongs to the enumeration
  // part. With three entries, indexes 0 to 2 pass and 3 is refused.
  if (node == nullptr || node->type != ParameterInfoType::Enumeration || index < 0 ||
      index >= node->enumeration.entryCount) {
    return AppletError::InvalidParameter;
  }
  EnumerationInfo& entries = node->enumeration;
  const auto entry = static_cast<std::size_t>(index);
  // Both old texts go first, so when the name copy fails the entry is left with null texts and its
  // earlier value rather than a mix of old and new texts.
  replaceOwned(entries.entryNames[entry], OwnedText());
  replaceOwned(entries.entrySymbols[entry], OwnedText());
  try {
    replaceOwned(entries.entryNames[entry], copyText(displayName));
  } catch (const std::bad_alloc&) {
    return AppletError::BufferTooSmall;
  }
  entries.entryValues[entry] = value;
  replaceOwned(entries.entrySymbols[entry], copyText(symbol));
  return AppletError::Ok;
}

void ParameterInfoStore::setName(ParameterInfoNode& node, const char* name) {
  // The copy is complete before the old name is freed, so passing the record's own current name
  // works, and a failed copy leaves the old name in place. A null name removes it.
  replaceOwned(node.name, copyText(name));
}

ParameterInfoNode* ParameterInfoStore::getRoot(std::int32_t port) const {
  return isPort(port) ? ports_[static_cast<std::size_t>(port)].root : nullptr;
}

// Walks the top-level groups from newest to oldest: after building A, B and C, starting with null
// gives C, then B, then A, then null. The caller must stop at that null, since passing it back
// starts again at C. The port matters for a null node alone.
ParameterInfoNode* ParameterInfoStore::previousTopLevelGroup(const ParameterInfoNode* node, std::int32_t port) const {
  return node != nullptr ? node->previous : getRoot(port);
}

// Counts groups and parameters at every depth, not just the top level.
std::size_t ParameterInfoStore::recordCount(std::int32_t port) const {
  return isPort(port) ? ports_[static_cast<std::size_t>(port)].records.size() : 0;
}

void ParameterInfoStore::clearPort(std::int32_t port) {
  if (!isPort(port)) {
    return;
  }
  Port& slot = ports_[static_cast<std::size_t>(port)];
  // The order in which the records are freed does not matter, because no deleter follows a pointer
  // to another record.
  slot.records.clear();
  // The root was one of the freed records; a later top-level group must not link to it.
  slot.root = nullptr;
}

void ParameterInfoStore::resetPort(std::int32_t port) {
  clearPort(port);
  // clearPort ignores a bad port silently, so the range has to be tested again before indexing.
  if (isPort(port)) {
    ports_[static_cast<std::size_t>(port)].finished = false;
  }
}

// The records stay in place and readable; setName and setEnumEntry can still change them.
void ParameterInfoStore::markPortFinished(std::int32_t port) {
  if (isPort(port)) {
    ports_[static_cast<std::size_t>(port)].finished = true;
  }
}

std::int32_t unsupportedParameterInfoOperation() { return AppletError::NotSupported; }

}  // namespace velq
