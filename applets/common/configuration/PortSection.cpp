// Saving and loading a camera port's section, over the applet's key table.
#include "applets/common/configuration/PortSection.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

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

using FileValue = std::variant<std::uint32_t, double, std::string>;

// The key's value in the port's section; nothing when no line of the file from there on has it.
std::optional<FileValue> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const IntegerKey& key) {
  std::int32_t value = 0;
  if (parser.parseIntKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}
std::optional<FileValue> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const DoubleKey& key) {
  double value = 0.0;
  if (parser.parseDoubleKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return value;
}
std::optional<FileValue> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const TextKey& key) {
  std::string value;
  if (parser.parseKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return value;
}

// A key of the port with the value the file gives it.
struct LoadedKey {
  const PortKey* key;
  FileValue value;
};

// The values of the keys that loading reads, in key order, up to the first key the file lacks;
// false when one is lacking.
bool readSection(Fg_ConfigFileParser& parser, std::int32_t port, std::span<const PortKey> keys,
                 std::vector<LoadedKey>& loaded) {
  for (const PortKey& key : keys) {
    if (loadingOf(key) == Loading::Skipped) continue;
    std::optional<FileValue> value = std::visit([&](const auto& row) { return readValue(parser, port, row); }, key);
    if (!value) return false;
    loaded.push_back({&key, std::move(*value)});
  }
  return true;
}

enum class Outcome : std::uint8_t { Taken, Refused, WriteFailed };

// The value handed to the setter as a set hands it. A thrown code is a refusal unless a write of
// the runtime or the board failed meanwhile.
template <typename Setter, typename Value>
Outcome offer(const CameraSet& set, Setter setter, const Value& value) {
  const std::uint32_t failuresBefore = set.registers.failedWriteCount();
  try {
    setter(set, value, true);
    return Outcome::Taken;
  } catch (int) {
    return set.registers.failedWriteCount() == failuresBefore ? Outcome::Refused : Outcome::WriteFailed;
  }
}
Outcome offer(const CameraSet& set, const IntegerKey& key, const FileValue& value) {
  return offer(set, key.setter, std::get<std::uint32_t>(value));
}
Outcome offer(const CameraSet& set, const DoubleKey& key, const FileValue& value) {
  return offer(set, key.setter, std::get<double>(value));
}
Outcome offer(const CameraSet& set, const TextKey& key, const FileValue& value) {
  return offer(set, key.setter, std::get<std::string>(value).c_str());
}
Outcome offer(const CameraSet& set, const LoadedKey& loaded) {
  return std::visit([&](const auto& row) { return offer(set, row, loaded.value); }, *loaded.key);
}

// The Set keys' values in key order; those a partner's value kept out are offered again after the
// others, until a round takes none. A value whose write failed is not offered again.
void setInRounds(const CameraSet& set, std::span<const LoadedKey> loaded) {
  std::vector<const LoadedKey*> waiting;
  for (const LoadedKey& key : loaded)
    if (loadingOf(*key.key) == Loading::Set) waiting.push_back(&key);
  for (bool progressed = true; progressed;) {
    progressed = false;
    std::vector<const LoadedKey*> refused;
    for (const LoadedKey* key : waiting)
      if (offer(set, *key) == Outcome::Refused) refused.push_back(key);
      else progressed = true;
    waiting = std::move(refused);
  }
}

// A stored key's value in the port, put there if its check accepts it; what it held is kept in
// `previous`.
template <class Key>
void store(const CameraSet& set, const Key& key, const FileValue& value, FileValue& previous) {
  using Value = std::remove_cvref_t<decltype(set.block.*key.field)>;
  previous = set.block.*key.field;
  const Value& given = std::get<Value>(value);
  if (key.check == nullptr || key.check(set, given) == valueAccepted) set.block.*key.field = given;
}
template <class Key>
void restore(const CameraSet& set, const Key& key, const FileValue& previous) {
  set.block.*key.field = std::get<std::remove_cvref_t<decltype(set.block.*key.field)>>(previous);
}

// The stored values in place, the ApplyStored key's setter takes them with its own value. Where it
// refuses that value, they go back and each is handed to its own setter under the value the port
// keeps, as sets of them would be; where its write fails they stay as they were.
void applyStored(const CameraSet& set, std::span<const LoadedKey> loaded) {
  std::vector<const LoadedKey*> storedKeys;
  const LoadedKey* applying = nullptr;
  for (const LoadedKey& key : loaded) {
    if (loadingOf(*key.key) == Loading::Stored) storedKeys.push_back(&key);
    if (loadingOf(*key.key) == Loading::ApplyStored) applying = &key;
  }
  std::vector<FileValue> previous(storedKeys.size());
  for (std::size_t i = 0; i < storedKeys.size(); ++i)
    std::visit([&](const auto& row) { store(set, row, storedKeys[i]->value, previous[i]); }, *storedKeys[i]->key);
  const Outcome outcome = applying != nullptr ? offer(set, *applying) : Outcome::Refused;
  if (outcome == Outcome::Taken) return;
  for (std::size_t i = 0; i < storedKeys.size(); ++i)
    std::visit([&](const auto& row) { restore(set, row, previous[i]); }, *storedKeys[i]->key);
  if (outcome == Outcome::Refused)
    for (const LoadedKey* key : storedKeys) offer(set, *key);
}

}  // namespace

void savePort(Fg_ConfigFileParser& parser, std::int32_t port, const CameraGet& get, std::span<const PortKey> keys) {
  parser.writePortSection(port);
  for (const PortKey& key : keys) std::visit([&](const auto& row) { writeValue(parser, get, row); }, key);
}

bool loadPort(Fg_ConfigFileParser& parser, std::int32_t port, const CameraSet& set, std::span<const PortKey> keys) {
  std::vector<LoadedKey> loaded;
  const bool complete = readSection(parser, port, keys, loaded);
  setInRounds(set, loaded);
  applyStored(set, loaded);
  return complete;
}

}  // namespace velq::portKeys
