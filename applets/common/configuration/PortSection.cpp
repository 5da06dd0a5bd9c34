// Saving and both loading passes of a camera port's section, over the applet's key table.
#include "applets/common/configuration/PortSection.h"

#include <optional>
#include <utility>

#include "applets/common/shapes/Setter.h"
#include "framework/AppletError.h"

namespace velq::portKeys {
namespace {

// The file holds the unsigned values as the signed 32-bit numbers of "%d"; the conversion back
// restores them.
void writeValue(Fg_ConfigFileParser& parser, const CameraGet& get, const IntegerKey& key) {
  parser.writeConfigFileIntKey(key.name, static_cast<std::int32_t>(get.block.*key.field));
}
void writeValue(Fg_ConfigFileParser& parser, const CameraGet& get, const DoubleKey& key) {
  double value = get.block.*key.field;
  if (key.getter != nullptr) key.getter(get, &value);
  parser.wrtiteConfigFileDoubleKey(key.name, value);
}
void writeValue(Fg_ConfigFileParser& parser, const CameraGet& get, const TextKey& key) {
  parser.writeConfigFile(key.name, get.block.*key.field);
}

// The key's value in the port's section; nothing when no line of the file from there on has it.
std::optional<std::uint32_t> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const IntegerKey& key) {
  std::int32_t value = 0;
  if (parser.parseIntKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}
std::optional<double> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const DoubleKey& key) {
  double value = 0.0;
  if (parser.parseDoubleKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return value;
}
std::optional<std::string> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const TextKey& key) {
  std::string value;
  if (parser.parseKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return value;
}

constexpr bool isStoredRaw(const IntegerKey& key) { return key.storedRaw; }
constexpr bool isStoredRaw(const DoubleKey&) { return true; }
constexpr bool isStoredRaw(const TextKey&) { return true; }

template <class Key, typename Value>
bool passesCheck(const CameraSet& set, const Key& key, const Value& value) {
  return key.check == nullptr || key.check(set, value) == valueAccepted;
}

// First pass: a value the key's check refuses is not stored. False when the key is missing.
template <class Key>
bool storeRaw(Fg_ConfigFileParser& parser, std::int32_t port, const CameraSet& set, const Key& key) {
  if (!isStoredRaw(key)) return true;
  auto value = readValue(parser, port, key);
  if (!value) return false;
  if (passesCheck(set, key, *value)) set.block.*key.field = std::move(*value);
  return true;
}

// Second pass, with throwOnError clear. The first pass's value is taken back first, so the setter
// starts from the value the parameter held before the load and a value it refuses, or one whose
// write fails, leaves the parameter as the design has it. False when the key is missing.
template <class Key>
bool applyValue(Fg_ConfigFileParser& parser, std::int32_t port, const CameraSet& set, const Block& before,
                const Key& key) {
  if (key.setter == nullptr) return true;
  const auto value = readValue(parser, port, key);
  if (!value) return false;
  if (isStoredRaw(key)) set.block.*key.field = before.*key.field;
  key.setter(set, *value, false);
  return true;
}
bool applyValue(Fg_ConfigFileParser&, std::int32_t, const CameraSet&, const Block&, const TextKey&) { return true; }

}  // namespace

void savePort(Fg_ConfigFileParser& parser, std::int32_t port, const CameraGet& get, std::span<const PortKey> keys) {
  parser.writePortSection(port);
  for (const PortKey& key : keys) std::visit([&](const auto& row) { writeValue(parser, get, row); }, key);
}

bool loadPort(Fg_ConfigFileParser& parser, std::int32_t port, const CameraSet& set, std::span<const PortKey> keys) {
  const Block before = set.block;
  for (const PortKey& key : keys)
    if (!std::visit([&](const auto& row) { return storeRaw(parser, port, set, row); }, key)) return false;
  for (const PortKey& key : keys)
    if (!std::visit([&](const auto& row) { return applyValue(parser, port, set, before, row); }, key)) return false;
  return true;
}

}  // namespace velq::portKeys
