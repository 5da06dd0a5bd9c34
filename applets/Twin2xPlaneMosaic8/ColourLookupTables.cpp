// The single-entry setters of Twin2xPlaneMosaic8's colour lookup tables.
#include "applets/Twin2xPlaneMosaic8/Twin2xPlaneMosaic8.h"

#include "applets/common/camera/ImageProcessing.h"

namespace velq::Twin2xPlaneMosaic8 {

// Each setter binds one row of colourLutChannels and leaves the write to setLutEntry. They are
// separate functions because the set switch takes a setter as a template argument, which leaves no
// place for a channel number.
void setLutValueRed(const CameraSet& set, const IndexedValue* entry, bool throwOnError) {
  setLutEntry(set, colourLutChannels[0], entry, throwOnError);
}
void setLutValueGreen(const CameraSet& set, const IndexedValue* entry, bool throwOnError) {
  // Row 1 names both the green register and lutGreen, so reordering colourLutChannels would
  // redirect this setter.
  setLutEntry(set, colourLutChannels[1], entry, throwOnError);
}
void setLutValueBlue(const CameraSet& set, const IndexedValue* entry, bool throwOnError) {
  setLutEntry(set, colourLutChannels[2], entry, throwOnError);
}

}  // namespace velq::Twin2xPlaneMosaic8
