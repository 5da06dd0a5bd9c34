// Building the per-port description trees from an applet's layout table.
#include "applets/common/registry/DescriptionTree.h"

#include <cstring>
#include <vector>

#include "applets/common/registry/DirectAccessGroups.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "framework/AppletObject.h"
#include "framework/ParameterInfoStore.h"
#include "interfaces/ParameterInfoNode.h"

namespace velq::description {
namespace {

// Every node of the applet's own tables is part of the GenApi description.
constexpr std::int32_t exported = 1;

// Merges several lambdas into one callable, so that std::visit picks the lambda by the shape a row
// holds. A shape added to the row variant without a lambda in addRow stops the build instead of
// being dropped at run time.
template <typename... Visit>
struct Overloaded : Visit... {
  using Visit::operator()...;
};
// Spelled out for compilers that do not deduce aggregate template arguments.
template <typename... Visit>
Overloaded(Visit...) -> Overloaded<Visit...>;

// Looks at direct children only and compares display names exactly, letter case included. A
// parameter node with the same display name is passed over, and of two equally named groups the
// first one wins.
ParameterInfoNode* childGroup(const ParameterInfoNode& parent, const char* name) {
  for (std::int32_t i = 0; i < parent.group.childCount; ++i) {
    ParameterInfoNode* child = parent.group.children[i];
    if (child->type == ParameterInfoType::Group && std::strcmp(child->displayName, name) == 0) return child;
  }
  return nullptr;
}

// The group a row's path leads to from its category; null where the path names no group made.
ParameterInfoNode* groupAt(ParameterInfoNode* category, const GroupPath& path) {
  // An empty path never enters the loop and yields the category itself, so such a row hangs
  // directly below it. A null category passes through as null.
  ParameterInfoNode* group = category;
  for (std::size_t i = 0; group != nullptr && i < detail::depthOf(path); ++i) group = childGroup(*group, path[i]);
  return group;
}

// Returns a vector by value because the trigger output sources wrap their entries in larger rows
// and have to be gathered first; the other tables are copied to match.
std::vector<EnumEntry> profileEntries(const AppletProfile& profile, ProfileTable table) {
  switch (table) {
    case ProfileTable::CameraFormats: return {profile.cameraFormats.begin(), profile.cameraFormats.end()};
    case ProfileTable::OutputFormats: return {profile.outputFormats.begin(), profile.outputFormats.end()};
    case ProfileTable::PulseFormGenerators: {
      // With a count of 2 only the first two generators become entries. The count must not exceed
      // the table's length, which first() requires.
      const auto generators = std::span<const EnumEntry>(enums::pulseGenerators).first(profile.pulseFormGeneratorCount);
      return {generators.begin(), generators.end()};
    }
    case ProfileTable::TriggerOutputSources: {
      std::vector<EnumEntry> entries;
      for (const TriggerOutputSource& source : profile.triggerOutputSources) entries.push_back(source.entry);
      return entries;
    }
  }
  return {};
}

// Resolves the symbolic maximum of a ProfileUInt32 row. FG_WIDTH, declared with 8, ImageWidth and
// 4, thus runs from 8 to the profile's maxImageWidth in steps of 4.
std::uint32_t profileLimit(const AppletProfile& profile, ProfileLimit limit) {
  switch (limit) {
    case ProfileLimit::ImageWidth: return profile.maxImageWidth;
    case ProfileLimit::XOffset: return largestXOffset(profile);
  }
  return 0;
}

// Builds the categories of a single port. Each row passes from addCategory, which finds its
// parent, to addRow, which picks the store call for its shape; parameter nodes then go through
// enter. The applet and the profile are held by reference and must outlive the builder.
class PortBuilder {
public:
  PortBuilder(AppletObject& applet, const AppletProfile& profile, std::int32_t port)
      : applet_(applet), store_(applet.getParameterInfoStore()), profile_(profile), port_(port) {}

  // Rows are added in table order and each path is resolved against the groups made so far. A
  // Group row must therefore stand before the rows that name it in their path, or those rows find
  // no parent and are left out.
  void addCategory(const Category& category) {
    ParameterInfoNode* top = store_.addGroup(port_, nullptr, category.name);
    for (const Row& row : category.rows) addRow(groupAt(top, row.group), row);
  }

private:
  void addRow(ParameterInfoNode* parent, const Row& row) {
    // Without a parent a group would become a category of its own.
    if (parent == nullptr) return;
    std::visit(Overloaded{
                   [&](const Group&) { store_.addGroup(port_, parent, row.displayName); },
                   [&](const UInt32& limits) { addInteger(parent, row, limits); },
                   [&](const ProfileUInt32& limits) {
                     addInteger(parent, row,
                                UInt32{limits.minimum, profileLimit(profile_, limits.maximum), limits.increment});
                   },
                   [&](const Double& limits) {
                     enter(store_.addDouble(parent, row.displayName, row.name, limits.minimum, limits.maximum,
                                            limits.increment, row.access, row.level, exported, row.unit, row.id,
                                            port_));
                   },
                   [&](const Enumeration& shape) {
                     // Port 0 takes the main entries; a later port takes the second table only if
                     // the row has one, so a row with a single table looks the same on every port.
                     const bool otherTable = port_ != 0 && !shape.entriesAfterFirstPort.empty();
                     addEnumeration(parent, row, otherTable ? shape.entriesAfterFirstPort : shape.entries);
                   },
                   [&](const ProfileEnumeration& shape) {
                     addEnumeration(parent, row, profileEntries(profile_, shape.table));
                   },
                   [&](const FileName& shape) {
                     enter(store_.addString(parent, row.displayName, row.name, shape.filter, row.access, row.level,
                                            exported, row.unit, row.id, port_));
                   },
                   [&](const IntegerArray& shape) {
                     enter(store_.addIntegerArray(parent, row.displayName, row.name, shape.count, shape.minimum,
                                                  shape.maximum, shape.increment, row.access, row.level, exported,
                                                  row.unit, row.id, port_));
                   },
               },
               row.shape);
  }

  void addInteger(ParameterInfoNode* parent, const Row& row, const UInt32& limits) {
    enter(store_.addInteger(parent, row.displayName, row.name, limits.minimum, limits.maximum, limits.increment,
                            row.access, row.level, exported, row.unit, row.id, port_));
  }

  void addEnumeration(ParameterInfoNode* parent, const Row& row, std::span<const EnumEntry> entries) {
    // The node is created with its entry count first, so each index written by the loop below lies
    // within it.
    ParameterInfoNode* node =
        store_.addEnumeration(parent, row.displayName, row.name, static_cast<std::int32_t>(entries.size()), row.access,
                              row.level, exported, row.unit, row.id, port_);
    enter(node);
    // An entry whose text cannot be stored stays empty; the node is complete otherwise.
    for (std::size_t i = 0; i < entries.size(); ++i)
      ParameterInfoStore::setEnumEntry(node, static_cast<std::int32_t>(i), entries[i].displayName, entries[i].value,
                                       entries[i].symbol);
  }

  // Groups do not come through here: they carry no parameter id under which they could be looked
  // up.
  void enter(ParameterInfoNode* node) { applet_.enterParameterInfoNode(node); }

  AppletObject& applet_;
  ParameterInfoStore& store_;
  const AppletProfile& profile_;
  const std::int32_t port_;
};

}  // namespace

// Every port gets a complete tree of its own from the same layout; only the port number, and the
// entries that depend on it, differ. The direct access groups are added after the layout's
// categories and so follow them. A camera count of zero builds nothing.
void buildDescriptionTrees(AppletObject& applet, const AppletProfile& profile, std::span<const Category> categories) {
  for (std::int32_t port = 0; port < static_cast<std::int32_t>(profile.cameraCount); ++port) {
    PortBuilder builder(applet, profile, port);
    for (const Category& category : categories) builder.addCategory(category);
    addDirectAccessGroups(applet, port);
  }
}

}  // namespace velq::description
