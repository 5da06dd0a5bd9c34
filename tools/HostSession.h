// One applet instance driven by the host program's commands, one result per command, as the
// host program prints them.
#pragma once

#include <cstdint>
#include <string>

#include "tools/AppletLibrary.h"
#include "tools/CommandLine.h"

namespace velq::host {

struct CommandResult {
  std::string text;
  bool succeeded;
  // The text is a document to be written unchanged, not a line.
  bool isDocument = false;
  // Why the command failed where its code alone does not tell; empty otherwise.
  std::string diagnostic{};
};

class HostSession {
public:
  // The session drives the instance in `slot`; it neither creates nor frees it.
  HostSession(const AppletExports& exports, Slot slot) : exports_(exports), slot_(slot) {}

  // Runs one parsed command. A failure answers "error CODE: MEANING" ("error CODE" for a code of
  // no known meaning), or "error: WHY" where the host passed nothing on.
  CommandResult run(const Command& command);

private:
  CommandResult count();
  CommandResult list();
  CommandResult lastError();
  CommandResult get(const std::string& target);
  CommandResult set(const std::string& assignment);
  CommandResult save(const std::string& file);
  CommandResult load(const std::string& file);
  CommandResult xml(const std::string& dma, const std::string* file);
  CommandResult info(const std::string& request);
  CommandResult describe(const std::string& name);

  const AppletExports& exports_;
  Slot slot_;
};

}  // namespace velq::host
