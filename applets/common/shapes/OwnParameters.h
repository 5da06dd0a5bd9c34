// A parameter of an applet's own, stated once: its registration row, its routes in the set and get
// switches, its configuration key, its default and its description-tree node. An applet lists these
// in registration order, and each of its tables takes from the list the rows that have its part, in
// list order (an order of ids picks the tree's nodes where a category shows them otherwise). A part a
// row leaves out is one the family's shared tables hold, or one the parameter does not have.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "applets/common/shapes/DefaultSet.h"
#include "applets/common/shapes/DescriptionRows.h"
#include "applets/common/shapes/GetRoutes.h"
#include "applets/common/shapes/PortKeys.h"
#include "applets/common/shapes/SetRoutes.h"

namespace velq {

struct OwnParameter {
  ParameterRow parameter;
  bool familyRegisters = false;  // the family's parameter table registers it
  // None: the family's switch routes it. Optional rather than null, so that the tables can be
  // joined at compile time whatever the compiler assumes of a function's address.
  std::optional<SetRoute> set = std::nullopt;
  std::optional<GetterRow> get = std::nullopt;
  std::optional<portKeys::PortKey> key = std::nullopt;
  std::optional<Default> initial = std::nullopt;
  std::optional<description::Row> node = std::nullopt;

  // The parameter as a node at the top of its category, level 1, without a unit.
  constexpr OwnParameter shownAs(const char* displayName, description::Shape shape, std::int32_t access) const {
    OwnParameter shown = *this;
    shown.node = description::Row{{}, displayName, parameter.name, shape, access, 1, "", parameter.id};
    return shown;
  }
};

namespace own {

using IntegerSetter = void (*)(const CameraSet&, std::uint32_t, bool);
using DoubleSetter = void (*)(const CameraSet&, double, bool);
using EntrySetter = void (*)(const CameraSet&, const IndexedValue*, bool);

// A number the camera block holds: set through `setter`, read from the block, saved under its name
// and given `initial` by the default set.
template <std::uint32_t CameraParameterBlock::*field, IntegerSetter setter>
constexpr OwnParameter integer(ParameterRow parameter, std::uint32_t initial) {
  return {.parameter = parameter,
          .set = &fromInt32<setter>,
          .get = GetterRow{parameter.id, getters::cached<field>},
          .key = portKeys::integer(parameter.name, field, setter),
          .initial = defaults::integer(setter, initial)};
}

template <double CameraParameterBlock::*field, DoubleSetter setter>
constexpr OwnParameter real(ParameterRow parameter, double initial) {
  return {.parameter = parameter,
          .set = &fromDouble<setter>,
          .get = GetterRow{parameter.id, getters::cached<field>},
          .key = portKeys::real(parameter.name, field, setter),
          .initial = defaults::real(setter, initial)};
}

// A number the family registers and reads, which this applet sets with a setter of its own.
template <std::uint32_t CameraParameterBlock::*field, IntegerSetter setter>
constexpr OwnParameter familyInteger(std::int32_t id, const char* name, Default initial) {
  return {.parameter = {id, name, nullptr},
          .familyRegisters = true,
          .set = &fromInt32<setter>,
          .key = portKeys::integer(name, field, setter),
          .initial = initial};
}

// A table the camera block holds, set and read one entry at a time; no configuration key holds it.
template <auto table, EntrySetter setter>
constexpr OwnParameter tableEntries(ParameterRow parameter) {
  return {.parameter = parameter,
          .set = &fromIndexedValue<setter>,
          .get = GetterRow{parameter.id, getters::tableEntry<table>}};
}

}  // namespace own

namespace detail {

// The rows of `list` for which `has` holds, as `take` makes them, in list order.
template <const auto& list, auto has, auto take>
constexpr auto partsOf() {
  constexpr std::size_t count = static_cast<std::size_t>(std::ranges::count_if(list, has));
  std::array<decltype(take(list[0])), count> parts{};
  std::size_t next = 0;
  for (const OwnParameter& row : list)
    if (has(row)) parts[next++] = take(row);
  return parts;
}

}  // namespace detail

template <const auto& list>
constexpr auto parametersOf() {
  return detail::partsOf<list, [](const OwnParameter& row) { return !row.familyRegisters; },
                         [](const OwnParameter& row) { return row.parameter; }>();
}

template <const auto& list>
constexpr auto setRoutesOf() {
  return detail::partsOf<list, [](const OwnParameter& row) { return row.set.has_value(); },
                         [](const OwnParameter& row) {
                           return SetterRow{row.parameter.id, *row.set};
                         }>();
}

template <const auto& list>
constexpr auto getRoutesOf() {
  return detail::partsOf<list, [](const OwnParameter& row) { return row.get.has_value(); },
                         [](const OwnParameter& row) { return *row.get; }>();
}

template <const auto& list>
constexpr auto portKeysOf() {
  return detail::partsOf<list, [](const OwnParameter& row) { return row.key.has_value(); },
                         [](const OwnParameter& row) { return *row.key; }>();
}

template <const auto& list>
constexpr auto defaultsOf() {
  return detail::partsOf<list, [](const OwnParameter& row) { return row.initial.has_value(); },
                         [](const OwnParameter& row) { return *row.initial; }>();
}

template <const auto& list>
constexpr auto nodesOf() {
  return detail::partsOf<list, [](const OwnParameter& row) { return row.node.has_value(); },
                         [](const OwnParameter& row) { return *row.node; }>();
}

// The nodes of the parameters `ids` names, in that order; an id without a node does not compile.
template <const auto& list, std::size_t count>
constexpr std::array<description::Row, count> nodesOf(const std::array<std::int32_t, count>& ids) {
  std::array<description::Row, count> nodes{};
  for (std::size_t i = 0; i < count; ++i) {
    const auto* row = std::ranges::find(list, ids[i], [](const OwnParameter& own) { return own.parameter.id; });
    if (row == std::ranges::end(list) || !row->node) throw std::logic_error("an id the list shows no node of");
    nodes[i] = *row->node;
  }
  return nodes;
}

}  // namespace velq
