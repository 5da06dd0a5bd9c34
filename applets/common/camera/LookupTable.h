// The lookup tables of a camera, computed from the processing parameters or read from a LUT file,
// and written to the design whole.
#pragma once

#include "applets/common/shapes/CameraContext.h"

namespace velq {

// Compute and write the tables while the lookup-table type is the processor's; read the file and
// write them while it is the user file's. Failures are thrown.
void applyProcessingLut(const CameraSet& set);
void applyCustomLutFile(const CameraSet& set, const char* path);
// Writes the camera's cached tables as a LUT file, one section each; an empty path writes nothing.
void saveLutFile(const CameraSet& set, const char* path);

}  // namespace velq
