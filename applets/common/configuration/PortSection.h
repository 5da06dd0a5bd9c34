// Saving and both loading passes of a camera port's section of a configuration file, over the
// applet's key table.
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

// Both passes over the port's keys; false at the first key the file lacks, with what was stored
// and applied before it kept. A value its check or its setter refuses leaves the parameter with
// the value it held before the load.
bool loadPort(Fg_ConfigFileParser& parser, std::int32_t port, const CameraSet& set, std::span<const PortKey> keys);

}  // namespace velq::portKeys
