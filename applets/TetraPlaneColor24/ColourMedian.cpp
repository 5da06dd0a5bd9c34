// The median filter of a TetraPlaneColor24 camera.
#include "applets/TetraPlaneColor24/TetraPlaneColor24.h"

#include <array>

#include "applets/common/camera/ImageProcessing.h"

namespace velq::TetraPlaneColor24 {
namespace {

// Switches a camera's median filter by handing its three colour boxes to the shared
// setMedianFilters, with one value for all of them.
constexpr std::array<DesignRegisterRole, 3> colourBoxes{DesignRegisterRole::MedianBoxRedOff,
                                                        DesignRegisterRole::MedianBoxGreenOff,
                                                        DesignRegisterRole::MedianBoxBlueOff};

}  // namespace

void setMedian(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  // The order of colourBoxes matters, because it decides which boxes already changed when a write
  // fails.
  setMedianFilters(set, value, throwOnError, colourBoxes);
}

}  // namespace velq::TetraPlaneColor24
