// Saving and loading a camera port's section of a configuration file, over the applet's key table.
#pragma once

#include <cstdint>
#include <span>

#include "applets/common/shapes/CameraContext.h"
#include "applets/common/shapes/PortKeys.h"
#include "framework/ConfigFileParser.h"

namespace velq::portKeys {

// Writes the port's section line and its keys. A getter's thrown code ends the save, which then
// keeps the previous file.
void savePort(Fg_ConfigFileParser& parser, std::int32_t port, const CameraGet& get, std::span<const PortKey> keys);

// Loads the port's keys up to the first one the file lacks (false then; the keys from it on keep
// their values). The port ends in a state that sets of the file's values reach from the one before:
// a value enters only through its setter, which checks it against what the port holds, and one that
// a partner's value kept out is offered again once the partner changed. A refused value, or one
// whose write fails, leaves the parameter as it was.
bool loadPort(Fg_ConfigFileParser& parser, std::int32_t port, const CameraSet& set, std::span<const PortKey> keys);

}  // namespace velq::portKeys
