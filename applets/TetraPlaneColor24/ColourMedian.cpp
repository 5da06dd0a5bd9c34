// The median filter of a TetraPlaneColor24 camera.
#include "applets/TetraPlaneColor24/ColourMedian.h"
#include "applets/common/camera/ImageProcessing.h"

#include <array>

namespace velq::TetraPlaneColor24 {
namespace {

constexpr std::array<DesignRegisterRole, 3> colourBoxes{DesignRegisterRole::MedianBoxRedOff,
                                                        DesignRegisterRole::MedianBoxGreenOff,
                                                        DesignRegisterRole::MedianBoxBlueOff};

}  // namespace

void setMedian(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setMedianFilters(set, value, throwOnError, colourBoxes);
}

}  // namespace velq::TetraPlaneColor24
