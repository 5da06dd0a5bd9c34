// One applet instance driven by textual commands, one result line per command, as the host
// program prints them.
#pragma once

#include <cstdint>
#include <string>

#include "tools/AppletLibrary.h"

namespace velq::host {

struct CommandResult {
  std::string line;
  bool succeeded;
};

class HostSession {
public:
  // The session drives the instance in `slot`; it neither creates nor frees it.
  HostSession(const AppletExports& exports, Slot slot) : exports_(exports), slot_(slot) {}

  // Runs one command: count, list, lasterror, get NAME[@DMA], set NAME[@DMA]=VALUE. NAME may be a
  // numeric id. A failure answers "error CODE".
  CommandResult run(const std::string& command);

private:
  CommandResult count();
  CommandResult list();
  CommandResult lastError();
  CommandResult get(const std::string& target);
  CommandResult set(const std::string& assignment);

  const AppletExports& exports_;
  Slot slot_;
};

}  // namespace velq::host
