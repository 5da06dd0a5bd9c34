// The rows an applet's description-tree layout is typed in: per camera port its categories in table
// order, each row a sub-group or a parameter node under the group its path names, with what it shows
// and its limits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::description {

inline constexpr std::size_t maxGroupDepth = 2;
// The sub-groups below the category that lead to a row, outermost first; unused places stay null.
using GroupPath = std::array<const char*, maxGroupDepth>;

// What a row makes, with its limits.
struct Group {};
struct UInt32 {
  std::uint32_t minimum;
  std::uint32_t maximum;
  std::uint32_t increment;
};
// A bound of the region of interest, in which the applets differ: taken from the applet's profile.
enum class ProfileLimit : std::uint8_t { ImageWidth, XOffset };
struct ProfileUInt32 {
  std::uint32_t minimum;
  ProfileLimit maximum;
  std::uint32_t increment;
};
struct Double {
  double minimum;
  double maximum;
  double increment;
};
// The increment of a double that takes any value in its range.
inline constexpr double smallestStep = 0x1p-52;
// Entries in attachment order. Where the first port offers fewer values than the others (no slave
// mode on port 0), `entriesAfterFirstPort` holds the other ports' table.
struct Enumeration {
  std::span<const EnumEntry> entries;
  std::span<const EnumEntry> entriesAfterFirstPort{};
};
// The tables that differ per applet and live in its profile.
enum class ProfileTable : std::uint8_t { CameraFormats, OutputFormats, TriggerOutputSources, PulseFormGenerators };
struct ProfileEnumeration {
  ProfileTable table;
};
struct FileName {
  const char* filter;
};
struct IntegerArray {
  std::int32_t count;
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t increment;
};
using Shape =
    std::variant<Group, UInt32, ProfileUInt32, Double, Enumeration, ProfileEnumeration, FileName, IntegerArray>;

// One line of a category's layout: where the row goes, what it shows and what it makes.
struct Row {
  GroupPath group;
  const char* displayName;
  const char* name;  // the registered FG_ name; null for a group
  Shape shape;
  std::int32_t access;  // bit 0 readable, bit 1 writable
  std::int32_t level;
  const char* unit;
  std::int32_t id;
};

// A sub-group row: a group named `name` under the group `parent` leads to.
constexpr Row subgroup(GroupPath parent, const char* name) {
  return {parent, name, nullptr, Group{}, 0, 0, nullptr, 0};
}

struct Category {
  const char* name;
  std::span<const Row> rows;
};

namespace detail {

constexpr std::size_t depthOf(const GroupPath& path) {
  std::size_t depth = 0;
  while (depth < path.size() && path[depth] != nullptr) ++depth;
  return depth;
}

constexpr bool isGapless(const GroupPath& path) {
  for (std::size_t i = depthOf(path); i < path.size(); ++i)
    if (path[i] != nullptr) return false;
  return true;
}

// Whether the group row `group` is the group `path` leads to.
constexpr bool defines(const Row& group, const GroupPath& path) {
  const std::size_t depth = depthOf(path);
  if (!std::holds_alternative<Group>(group.shape) || depthOf(group.group) + 1 != depth) return false;
  for (std::size_t i = 0; i + 1 < depth; ++i)
    if (std::string_view(group.group[i]) != path[i]) return false;
  return std::string_view(group.displayName) == path[depth - 1];
}

constexpr std::size_t definitionsBefore(std::span<const Row> rows, std::size_t end, const GroupPath& path) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (defines(rows[i], path)) ++count;
  return count;
}

constexpr GroupPath pathBelow(const Row& group) {
  GroupPath path = group.group;
  path[depthOf(path)] = group.displayName;
  return path;
}

constexpr std::size_t parametersWithId(std::span<const Category> categories, std::int32_t id) {
  std::size_t count = 0;
  for (const Category& category : categories)
    for (const Row& row : category.rows)
      if (!std::holds_alternative<Group>(row.shape) && row.id == id) ++count;
  return count;
}

}  // namespace detail

// True when every row's path names exactly one sub-group made before it in its category, groups stay
// within maxGroupDepth, every parameter row has a name and a unit, and no two parameters share an id
// (the id map holds one node per id); meant for a static_assert beside each applet's layout.
consteval bool isWellFormed(std::span<const Category> categories) {
  for (const Category& category : categories) {
    for (std::size_t i = 0; i < category.rows.size(); ++i) {
      const Row& row = category.rows[i];
      if (!detail::isGapless(row.group)) return false;
      if (detail::depthOf(row.group) > 0 && detail::definitionsBefore(category.rows, i, row.group) != 1) return false;
      if (std::holds_alternative<Group>(row.shape)) {
        if (detail::depthOf(row.group) == maxGroupDepth) return false;
        if (detail::definitionsBefore(category.rows, i, detail::pathBelow(row)) != 0) return false;
      } else if (row.name == nullptr || row.unit == nullptr || detail::parametersWithId(categories, row.id) != 1) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace velq::description
