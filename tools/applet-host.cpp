// applet-host: loads an applet library as a frame-grabber host does, creates an instance on a
// simulated board and runs the commands of its command line, one result line each (the XML
// document of an xml command without FILE is written as it is instead).
//
//   applet-host APPLET [--flags N] [--env NAME=VALUE]... COMMAND...
//   applet-host --help
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Environment.h"
#include "platform/Streams.h"
#include "sim/boardsim/boardsim.h"
#include "tools/AppletLibrary.h"
#include "tools/CommandLine.h"
#include "tools/ErrorMeanings.h"
#include "tools/HostSession.h"

namespace {

// Bad usage: nothing has run.
int usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "applet-host: %s\n", problem.c_str());
  std::fputs(velq::host::usageText().c_str(), stderr);
  return 2;
}

// Prints the result as its command's output; false when the output could not be written.
bool print(const velq::host::CommandResult& result) {
  if (!result.diagnostic.empty()) std::fprintf(stderr, "applet-host: %s\n", result.diagnostic.c_str());
  if (result.isDocument) return velq::os::writeUnchanged(stdout, result.text);
  return std::printf("%s\n", result.text.c_str()) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage({});
  const velq::host::CommandLineParse parsed = velq::host::parseCommandLine({argv + 1, argv + argc});
  if (parsed.helpRequested)
    return std::fputs(velq::host::usageText().c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  if (!parsed.commandLine) return usage(parsed.problem);
  const velq::host::CommandLine& commandLine = *parsed.commandLine;
  for (const auto& [name, value] : commandLine.environment)
    velq::os::setEnvironmentValue(name.c_str(), value.c_str());

  velq::host::AppletLibrary library(commandLine.applet);
  if (!library.isLoaded()) {
    std::fprintf(stderr, "applet-host: cannot load %s: %s\n", library.path().c_str(), library.loadFailure().c_str());
    return 1;
  }
  if (!library.missingExports().empty()) {
    std::fprintf(stderr, "applet-host: %s lacks %s\n", library.path().c_str(), library.missingExports().c_str());
    return 1;
  }
  const velq::host::AppletExports& exports = library.exports();

  void* board = boardsim_create_board();
  std::int32_t error = 0;
  velq::host::Instance instance = exports.Std_entry(board, &error, commandLine.flags);
  if (instance == nullptr) {
    std::printf("%s\n", velq::host::errorLine(error).c_str());
    boardsim_destroy_board(board);
    return 1;
  }

  bool allSucceeded = true;
  velq::host::HostSession session(exports, &instance);
  for (const velq::host::Command& command : commandLine.commands) {
    const velq::host::CommandResult result = session.run(command);
    const bool printed = print(result);
    allSucceeded = allSucceeded && result.succeeded && printed;
  }
  exports.Fg_FreeGrabber(&instance);
  boardsim_destroy_board(board);
  return allSucceeded ? 0 : 1;
}
