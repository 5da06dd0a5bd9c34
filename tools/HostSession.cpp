// The host program's commands on one applet instance.
#include "tools/HostSession.h"

#include <array>
#include <charconv>
#include <cstring>
#include <sstream>

#include "tools/ParameterTarget.h"

namespace velq::host {
namespace {

constexpr std::int32_t invalidParameter = -2070;
// Text parameters (file names) fit in this many bytes, terminator included.
constexpr std::size_t valueBufferSize = 1024;

CommandResult failure(std::int32_t code) { return {"error " + std::to_string(code), false}; }

template <typename Number>
std::string numberText(const unsigned char* bytes) {
  Number number;
  std::memcpy(&number, bytes, sizeof number);
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  return {text.data(), end};
}

std::string valueText(ValueForm form, const unsigned char* bytes) {
  switch (form) {
    case ValueForm::Signed32:
      return numberText<std::int32_t>(bytes);
    case ValueForm::Unsigned32:
      return numberText<std::uint32_t>(bytes);
    case ValueForm::Signed64:
      return numberText<std::int64_t>(bytes);
    case ValueForm::Unsigned64:
      return numberText<std::uint64_t>(bytes);
    case ValueForm::Double:
      return numberText<double>(bytes);
    case ValueForm::Text:
      return {reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), valueBufferSize)};
  }
  return {};
}

template <typename Number>
bool parseInto(const std::string& text, unsigned char* bytes) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return false;
  std::memcpy(bytes, &number, sizeof number);
  return true;
}

// Writes the value text in the parameter's form; false when it is not a number of that form.
bool parseValue(ValueForm form, const std::string& text, unsigned char* bytes) {
  switch (form) {
    case ValueForm::Signed32:
      return parseInto<std::int32_t>(text, bytes) || parseInto<std::uint32_t>(text, bytes);
    case ValueForm::Unsigned32:
      return parseInto<std::uint32_t>(text, bytes);
    case ValueForm::Signed64:
      return parseInto<std::int64_t>(text, bytes);
    case ValueForm::Unsigned64:
      return parseInto<std::uint64_t>(text, bytes);
    case ValueForm::Double:
      return parseInto<double>(text, bytes);
    case ValueForm::Text:
      if (text.size() >= valueBufferSize) return false;
      std::memcpy(bytes, text.c_str(), text.size() + 1);
      return true;
  }
  return false;
}

}  // namespace

CommandResult HostSession::run(const std::string& command) {
  std::istringstream words(command);
  std::string verb;
  std::string argument;
  words >> verb >> argument;
  if (verb == "count") return count();
  if (verb == "list") return list();
  if (verb == "lasterror") return lastError();
  if (verb == "get") return get(argument);
  if (verb == "set") return set(argument);
  return {"unknown command: " + command, false};
}

CommandResult HostSession::count() {
  const std::int32_t parameters = exports_.Fg_getNrOfParameter(slot_);
  if (parameters < 0) return failure(parameters);
  return {std::to_string(parameters), true};
}

CommandResult HostSession::list() {
  const std::int32_t parameters = exports_.Fg_getNrOfParameter(slot_);
  if (parameters < 0) return failure(parameters);
  std::string lines;
  for (std::int32_t index = 0; index < parameters; ++index) {
    const char* name = exports_.Fg_getParameterName(slot_, index);
    if (name == nullptr) return failure(exports_.Fg_getLastErrorNumber(slot_));
    if (index > 0) lines += '\n';
    lines += std::to_string(index) + " " + name + " " + std::to_string(exports_.Fg_getParameterId(slot_, index));
  }
  return {lines, true};
}

CommandResult HostSession::lastError() {
  return {"lasterror = " + std::to_string(exports_.Fg_getLastErrorNumber(slot_)), true};
}

CommandResult HostSession::get(const std::string& target) {
  const TargetResolution resolved = resolveTarget(exports_, slot_, target);
  if (!resolved.target) return failure(resolved.error);
  const ParameterTarget& parameter = *resolved.target;
  std::array<unsigned char, valueBufferSize> value{};
  const std::int32_t result = exports_.Fg_getParameterWithType(slot_, parameter.id, value.data(), parameter.dma,
                                                               typeCodeOf(parameter.form));
  if (result != 0) return failure(result);
  return {parameter.label + " = " + valueText(parameter.form, value.data()), true};
}

CommandResult HostSession::set(const std::string& assignment) {
  const auto equals = assignment.find('=');
  if (equals == std::string::npos) return failure(invalidParameter);
  const TargetResolution resolved = resolveTarget(exports_, slot_, assignment.substr(0, equals));
  if (!resolved.target) return failure(resolved.error);
  const ParameterTarget& parameter = *resolved.target;
  std::array<unsigned char, valueBufferSize> value{};
  if (!parseValue(parameter.form, assignment.substr(equals + 1), value.data())) return failure(invalidParameter);
  const std::int32_t result = exports_.Fg_setParameterWithType(slot_, parameter.id, value.data(), parameter.dma,
                                                               typeCodeOf(parameter.form));
  if (result != 0) return failure(result);
  return {"ok", true};
}

}  // namespace velq::host
