// applet-host: loads an applet library as a frame-grabber host does, creates an instance on a
// simulated board and runs the commands of its command line, one result line each.
//
//   applet-host APPLET [--flags N] [--env NAME=VALUE]... COMMAND...
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Environment.h"
#include "sim/boardsim/boardsim.h"
#include "tools/AppletLibrary.h"
#include "tools/HostSession.h"

namespace {

int usage() {
  std::fputs("usage: applet-host APPLET [--flags N] [--env NAME=VALUE]... COMMAND...\n"
             "commands: count | list | lasterror | get NAME[@DMA] | set NAME[@DMA]=VALUE\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string applet = argv[1];
  std::int32_t flags = 0;
  std::vector<std::string> commands;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--flags" || argument == "--env") && i + 1 == argc) return usage();
    if (argument == "--flags") {
      flags = static_cast<std::int32_t>(std::strtol(argv[++i], nullptr, 0));
    } else if (argument == "--env") {
      const std::string assignment = argv[++i];
      const auto equals = assignment.find('=');
      if (equals == std::string::npos || equals == 0) return usage();
      velq::os::setEnvironmentValue(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str());
    } else if (argument == "get" || argument == "set") {
      if (i + 1 == argc) return usage();
      commands.push_back(argument + " " + argv[++i]);
    } else {
      commands.push_back(argument);
    }
  }

  velq::host::AppletLibrary library(applet);
  if (!library.isLoaded()) {
    std::fprintf(stderr, "applet-host: cannot load %s\n", library.path().c_str());
    return 1;
  }
  if (!library.missingExports().empty()) {
    std::fprintf(stderr, "applet-host: %s lacks %s\n", library.path().c_str(), library.missingExports().c_str());
    return 1;
  }
  const velq::host::AppletExports& exports = library.exports();

  void* board = boardsim_create_board();
  std::int32_t error = 0;
  velq::host::Instance instance = exports.Std_entry(board, &error, flags);
  if (instance == nullptr) {
    std::printf("error %d\n", error);
    boardsim_destroy_board(board);
    return 1;
  }

  bool allSucceeded = true;
  velq::host::HostSession session(exports, &instance);
  for (const std::string& command : commands) {
    const velq::host::CommandResult result = session.run(command);
    std::printf("%s\n", result.line.c_str());
    allSucceeded = allSucceeded && result.succeeded;
  }
  exports.Fg_FreeGrabber(&instance);
  boardsim_destroy_board(board);
  return allSucceeded ? 0 : 1;
}
