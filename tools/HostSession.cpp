// The host program's commands on one applet instance.
#include "tools/HostSession.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "framework/AppletError.h"
#include "tools/ErrorMeanings.h"
#include "tools/InfoRequest.h"
#include "tools/NumberText.h"
#include "tools/ParameterTarget.h"
#include "tools/PortDocument.h"

namespace velq::host {
namespace {

// Carries out parsed commands by calling the exports of one applet instance and turning each
// answer into a line of text and a success flag. Commands that name a parameter first resolve the
// text to an id, a DMA index and a value form; the form then decides how the bytes are read or
// written and which type code goes with them. Errors take two paths: codes answered by the applet
// or runtime get their meaning from the error table, while the host's own refusals are plain
// sentences. All commands share the same slot, and the exports they call must be bound beforehand.
constexpr std::int32_t appletNameRequest = 4176;  // Info's text of the applet's name
constexpr std::int32_t parameterDescriptionId = 24114;  // FG_PARAMETER_DESCRIPTION
// Text parameters (file names) and parameter descriptions fit in this many bytes, terminator
// included.
constexpr std::size_t valueBufferSize = 1024;

// What the applet or the runtime answered.
CommandResult failure(std::int32_t code) { return {errorLine(code), false}; }
// For calls where zero alone means success; a positive answer counts as a failure here, unlike in
// count() and list(), where it is the result.
CommandResult outcome(std::int32_t code) { return code == 0 ? CommandResult{"ok", true} : failure(code); }
// Why the host itself passed nothing on, in a line that no applet's code can be taken for.
CommandResult refusal(const std::string& why) { return {"error: " + why, false}; }
// A refusal text means that the host rejected the target itself, so it goes before the code, which
// is looked at only when that text is empty.
CommandResult unresolved(const TargetResolution& resolution) {
  return resolution.refusal.empty() ? failure(resolution.error) : refusal(resolution.refusal);
}

// The name the applet gives itself, which reads better than the library path it was loaded by.
std::string appletName(const AppletExports& exports) {
  const char* name = nullptr;
  // Both tests are needed: the call may succeed and still leave the pointer null. Either way the
  // caller gets words that fit into its sentence.
  const bool named = exports.Info(appletNameRequest, 0, 0, nullptr, &name) >= 0 && name != nullptr;
  return named ? name : "the applet";
}

// A get's or set's answer; where the applet refuses a DMA index it describes no port of, the index
// is the likely cause, which the code alone does not tell.
CommandResult parameterOutcome(const AppletExports& exports, const ParameterTarget& parameter, std::int32_t code) {
  CommandResult result = outcome(code);
  // Other codes, or a DMA index whose port the applet does describe, get no diagnostic, since the
  // index would then be a misleading explanation.
  if (code == AppletError::InvalidParameter && parameter.dmaLacksTree)
    result.diagnostic =
        parameter.label + ": " + appletName(exports) + " has no DMA index " + std::to_string(parameter.dma);
  return result;
}

template <typename Number>
std::string numberText(const unsigned char* bytes) {
  Number number;
  // Copied rather than read through a cast pointer, because a byte buffer need not be aligned for
  // Number and may not be read as one.
  std::memcpy(&number, bytes, sizeof number);
  // Enough for every form: the longest signed 64-bit number takes 20 characters, and a double in
  // its shortest exact form, such as -2.2250738585072014e-308, takes 24. So to_chars cannot run
  // out of room, and its error code is not looked at.
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  return {text.data(), end};
}

// For a text, bytes must point to at least valueBufferSize readable bytes, as get() provides; a
// number needs only its own size.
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
      // The bound stops the scan at the end of the buffer when the applet wrote no terminator.
      return {reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), valueBufferSize)};
  }
  return {};
}

// The phrases complete the sentence "NAME takes ..., not 'VALUE'" in set(), hence the articles.
const char* formText(ValueForm form) {
  switch (form) {
    case ValueForm::Signed32:
      return "a 32-bit number";
    case ValueForm::Unsigned32:
      return "an unsigned 32-bit number";
    case ValueForm::Signed64:
      return "a signed 64-bit number";
    case ValueForm::Unsigned64:
      return "an unsigned 64-bit number";
    case ValueForm::Double:
      return "a floating-point number";
    case ValueForm::Text:
      return "a text";
  }
  return "";
}

template <typename Number>
bool parseInto(const std::string& text, unsigned char* bytes) {
  // The bytes are written only after the whole parse succeeded, so a failed attempt leaves them
  // untouched for the next one.
  const std::optional<Number> number = parseWholeNumber<Number>(text);
  if (!number) return false;
  std::memcpy(bytes, &*number, sizeof *number);
  return true;
}

// Writes the value text as a number of the parameter's form; false when it is none (a text is no
// number: it is passed on as it is).
bool parseNumber(ValueForm form, const std::string& text, unsigned char* bytes) {
  switch (form) {
    case ValueForm::Signed32:
      // The second attempt lets a value above 2147483647 be written as unsigned: 4294967295 fails
      // as signed, then is stored as four bytes of 0xFF, which get() shows as -1.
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
      return false;
  }
  return false;
}

// Writes the bytes as they are; false when the file cannot be created or written completely.
bool writeFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps Windows from turning each line feed into two bytes. An existing file is
  // emptied at this point, even if the writing then fails.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that the file is closed even after a short write. Its result counts
  // because buffered bytes may reach the disk only here, where a full disk then shows.
  return std::fclose(file) == 0 && written;
}

}  // namespace

// Relies on the parser having given every verb its required arguments; at(0) throws if a command
// built elsewhere lacks one.
CommandResult HostSession::run(const Command& command) {
  const std::vector<std::string>& arguments = command.arguments;
  switch (command.verb) {
    case Verb::Count:
      return count();
    case Verb::List:
      return list();
    case Verb::LastError:
      return lastError();
    case Verb::Get:
      return get(arguments.at(0));
    case Verb::Set:
      return set(arguments.at(0));
    case Verb::Save:
      return save(arguments.at(0));
    case Verb::Load:
      return load(arguments.at(0));
    case Verb::Xml:
      // A null pointer stands for "no file given", which sends the document back as the result's
      // text.
      return xml(arguments.at(0), arguments.size() > 1 ? &arguments[1] : nullptr);
    case Verb::Info:
      return info(arguments.at(0));
    case Verb::Describe:
      return describe(arguments.at(0));
  }
  return {};
}

CommandResult HostSession::count() {
  const std::int32_t parameters = exports_.Fg_getNrOfParameter(slot_);
  // The one return value carries both meanings: zero and above is a count, below zero an error
  // code.
  if (parameters < 0) return failure(parameters);
  return {std::to_string(parameters), true};
}

CommandResult HostSession::list() {
  const std::int32_t parameters = exports_.Fg_getNrOfParameter(slot_);
  if (parameters < 0) return failure(parameters);
  std::string lines;
  for (std::int32_t index = 0; index < parameters; ++index) {
    const char* name = exports_.Fg_getParameterName(slot_, index);
    // The name call can only signal failure by null, so the code is fetched at once, before
    // another call could replace it. The lines gathered so far are dropped.
    if (name == nullptr) return failure(exports_.Fg_getLastErrorNumber(slot_));
    // Put before each line but the first, so the text ends without a line break; an applet with no
    // parameters gives an empty text and still succeeds.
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
  if (!resolved.target) return unresolved(resolved);
  const ParameterTarget& parameter = *resolved.target;
  // Room for the largest form, a text; a number fills only the first 4 or 8 bytes. The type code
  // passed below tells the applet which form to write.
  std::array<unsigned char, valueBufferSize> value{};
  const std::int32_t result = exports_.Fg_getParameterWithType(slot_, parameter.id, value.data(), parameter.dma,
                                                               typeCodeOf(parameter.form));
  if (result != 0) return parameterOutcome(exports_, parameter, result);
  return {parameter.label + " = " + valueText(parameter.form, value.data()), true};
}

CommandResult HostSession::set(const std::string& assignment) {
  // Only the first equals sign splits, so a text value may hold more of them: NAME@1=a=b sets a=b.
  // An empty value after it is passed on for a text parameter.
  const auto equals = assignment.find('=');
  if (equals == std::string::npos) return refusal("set takes NAME[@DMA]=VALUE, not '" + assignment + "'");
  const TargetResolution resolved = resolveTarget(exports_, slot_, assignment.substr(0, equals));
  if (!resolved.target) return unresolved(resolved);
  const ParameterTarget& parameter = *resolved.target;
  const std::string text = assignment.substr(equals + 1);
  const std::int32_t type = typeCodeOf(parameter.form);
  // A text of any length goes to the applet, which answers for it.
  if (parameter.form == ValueForm::Text)
    return parameterOutcome(exports_, parameter,
                            exports_.Fg_setParameterWithType(slot_, parameter.id, text.c_str(), parameter.dma, type));
  // Eight bytes hold the widest number, and texts have already returned above. A 32-bit form fills
  // the first four and leaves the rest zero.
  std::array<unsigned char, sizeof(std::uint64_t)> value{};
  if (!parseNumber(parameter.form, text, value.data()))
    return refusal(parameter.label + " takes " + formText(parameter.form) + ", not '" + text + "'");
  return parameterOutcome(exports_, parameter,
                          exports_.Fg_setParameterWithType(slot_, parameter.id, value.data(), parameter.dma, type));
}

CommandResult HostSession::save(const std::string& file) { return outcome(exports_.Fg_saveConfig(slot_, file.c_str())); }

CommandResult HostSession::load(const std::string& file) { return outcome(exports_.Fg_loadConfig(slot_, file.c_str())); }

CommandResult HostSession::xml(const std::string& dma, const std::string* file) {
  const std::optional<std::uint32_t> dmaIndex = parseWholeNumber<std::uint32_t>(dma);
  if (!dmaIndex) return refusal("xml takes a DMA index, an unsigned 32-bit number, not '" + dma + "'");
  PortDocument document = portDocumentOfDma(exports_, slot_, *dmaIndex);
  // Checked before the file is opened, so a failed query leaves an existing file as it was.
  if (document.error != 0) return failure(document.error);
  if (file == nullptr) return {std::move(document.text), true, true};
  if (!writeFile(*file, document.text)) {
    // The code's meaning does not say which file failed, so the path goes into the diagnostic.
    CommandResult result = failure(AppletError::FileAccessFailed);
    result.diagnostic = "cannot write " + *file;
    return result;
  }
  return {"ok", true};
}

CommandResult HostSession::info(const std::string& request) {
  const InfoAnswer answer = readInfoRecord(exports_, request);
  // As with a target, the host's own refusal goes first; the error code is used only when there is
  // neither a refusal nor a value.
  if (!answer.refusal.empty()) return refusal(answer.refusal);
  if (!answer.value) return failure(answer.error);
  return {"info " + request + " = " + *answer.value, true};
}

// The description query takes the parameter's name in the buffer and answers over it.
CommandResult HostSession::describe(const std::string& name) {
  std::array<char, valueBufferSize> text{};
  // The terminator needs a byte too: a name of 1023 bytes just fits into the 1024, one of 1024 is
  // refused rather than cut short.
  if (name.size() >= text.size())
    return refusal("describe takes a name of at most " + std::to_string(text.size() - 1) + " bytes");
  // The added one copies the terminator along with the name.
  std::memcpy(text.data(), name.c_str(), name.size() + 1);
  const std::int32_t result =
      exports_.Fg_getParameterWithType(slot_, parameterDescriptionId, text.data(), 0, typeCodeOf(ValueForm::Text));
  if (result != 0) return failure(result);
  // The same buffer now holds the description, so the label is taken from name, and the scan is
  // bounded in case no terminator came back.
  return {"describe " + name + " = " + std::string{text.data(), strnlen(text.data(), text.size())}, true};
}

}  // namespace velq::host
