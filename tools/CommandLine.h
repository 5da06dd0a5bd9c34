// The host program's command line: the applet, its options and the commands to run, checked
// against the command grammar before anything runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velq::host {

enum class Verb { Count, List, LastError, Get, Set, Save, Load, Xml, Info, Describe };

struct Command {
  Verb verb;
  std::vector<std::string> arguments;
};

struct CommandLine {
  std::string applet;
  std::int32_t flags = 0;
  std::vector<std::pair<std::string, std::string>> environment;  // NAME, VALUE in command-line order
  std::vector<Command> commands;
};

// The command line, or what is wrong with it, or a request for the usage.
struct CommandLineParse {
  std::optional<CommandLine> commandLine;
  std::string problem;
  bool helpRequested = false;
};

// Parses the arguments after the program name: APPLET [--flags N] [--env NAME=VALUE]... COMMAND...
// `--help` or `-h` anywhere asks for the usage alone. Options may stand anywhere after APPLET; no
// word that begins with a dash stands in its place. At least one command must follow it.
// A command takes its required arguments whatever they are; the optional FILE of xml is taken only
// when the next argument is neither a command word nor an option.
CommandLineParse parseCommandLine(const std::vector<std::string>& arguments);

// The usage text, one command per line.
std::string usageText();

}  // namespace velq::host
