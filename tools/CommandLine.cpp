// The command grammar as one table: the words, their arguments, and the usage shown from them.
#include "tools/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/NumberText.h"

namespace velq::host {
namespace {

// Turns the words after the program name into options and commands in one pass from left to right.
// One table gives each command word its verb and the number of arguments it takes, and both the
// parser and the usage text read it, so the two agree. Parsing stops at the first mistake and
// returns its text in place of a command line.
struct CommandGrammar {
  std::string_view word;
  Verb verb;
  std::string_view argumentsShown;
  std::size_t required;
  std::size_t optional;  // taken only when they are neither a command word nor an option
};

constexpr std::array<CommandGrammar, 10> grammar{{
    {"count", Verb::Count, "", 0, 0},
    {"list", Verb::List, "", 0, 0},
    {"lasterror", Verb::LastError, "", 0, 0},
    {"get", Verb::Get, "NAME[@DMA]", 1, 0},
    {"set", Verb::Set, "NAME[@DMA]=VALUE", 1, 0},
    {"save", Verb::Save, "FILE", 1, 0},
    {"load", Verb::Load, "FILE", 1, 0},
    {"xml", Verb::Xml, "DMA [FILE]", 1, 1},
    {"info", Verb::Info, "CODE[@INDEX[.SUBINDEX]]", 1, 0},
    {"describe", Verb::Describe, "NAME", 1, 0},
}};

constexpr std::string_view flagsOption = "--flags";
constexpr std::string_view environmentOption = "--env";

// Compares the whole word, case included. The result points into the static table, so it stays
// valid, and is null for a word that is no command.
const CommandGrammar* grammarOf(std::string_view word) {
  const auto found = std::find_if(grammar.begin(), grammar.end(),
                                  [word](const CommandGrammar& command) { return command.word == word; });
  return found == grammar.end() ? nullptr : &*found;
}

bool isOption(std::string_view word) { return word == flagsOption || word == environmentOption; }
bool asksForHelp(std::string_view word) { return word == "--help" || word == "-h"; }

CommandLineParse problem(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

CommandLineParse parseCommandLine(const std::vector<std::string>& arguments) {
  // Looked for before any other check, so a request for help wins over mistakes elsewhere, even
  // where -h stands as a command's argument.
  if (std::any_of(arguments.begin(), arguments.end(), asksForHelp)) return {std::nullopt, {}, true};
  if (arguments.empty()) return problem("no applet given");
  if (arguments.front().starts_with('-'))
    return problem(arguments.front() +
                   " stands before the applet: the applet's name comes first and the options after it");
  CommandLine line;
  line.applet = arguments.front();
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    const bool hasNext = i + 1 < arguments.size();
    // Must come before the two branches below, whose ++i would otherwise step past the last
    // argument.
    if (isOption(word) && !hasNext) return problem(word + " needs a value");
    if (word == flagsOption) {
      const std::string& number = arguments[++i];
      const std::optional<std::uint32_t> flags = parseWholeNumber<std::uint32_t>(number);
      if (!flags) return problem("--flags takes an unsigned number, not '" + number + "'");
      // The bits are kept, not the value: 4294967295 becomes -1.
      line.flags = static_cast<std::int32_t>(*flags);
      continue;
    }
    if (word == environmentOption) {
      const std::string& assignment = arguments[++i];
      const auto equals = assignment.find('=');
      // The first equals sign splits the word: A=b=c gives A and b=c, A= gives an empty value, and
      // =b is refused because it names nothing.
      if (equals == std::string::npos || equals == 0) return problem("--env needs NAME=VALUE, not " + assignment);
      line.environment.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
      continue;
    }
    const CommandGrammar* command = grammarOf(word);
    if (command == nullptr) return problem("unknown command: " + word);
    // The left side is the number of words after this one. With "demo get", i is 1 and 2 - 1 - 1 =
    // 0 is less than 1, so get is refused. As i is below the size, the unsigned subtraction cannot
    // wrap.
    if (arguments.size() - 1 - i < command->required)
      return problem(word + " needs " + std::string{command->argumentsShown});
    Command parsed{command->verb, {}};
    // Taken unseen, so "save count" saves to a file named count.
    for (std::size_t n = 0; n < command->required; ++n) parsed.arguments.push_back(arguments[++i]);
    // After "xml 0", the word out.xml is taken as the file, but list is left for the outer loop as
    // the next command.
    for (std::size_t n = 0; n < command->optional && i + 1 < arguments.size(); ++n) {
      const std::string& next = arguments[i + 1];
      if (grammarOf(next) != nullptr || isOption(next)) break;
      parsed.arguments.push_back(arguments[++i]);
    }
    line.commands.push_back(std::move(parsed));
  }
  if (line.commands.empty()) return problem("no command given");
  return {std::move(line), {}};
}

std::string usageText() {
  std::string text = "usage: applet-host APPLET [--flags N] [--env NAME=VALUE]... COMMAND...\ncommands:\n";
  for (const CommandGrammar& command : grammar) {
    text.append("  ").append(command.word);
    if (!command.argumentsShown.empty()) text.append(" ").append(command.argumentsShown);
    text += '\n';
  }
  text += "--flags N hands Std_entry N, an unsigned decimal number, as its flags (0 unless given).\n"
          "--help or -h anywhere prints this text and runs nothing.\n"
          "xml takes FILE unless the word after DMA is a command or an option (write ./count for a\n"
          "file named count); without FILE the document goes to standard output.\n";
  return text;
}

}  // namespace velq::host
