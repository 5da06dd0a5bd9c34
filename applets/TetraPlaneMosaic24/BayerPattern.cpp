// The Bayer pattern of a TetraPlaneMosaic24 camera.
#include "applets/TetraPlaneMosaic24/TetraPlaneMosaic24.h"

#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterEnums.h"

namespace velq::TetraPlaneMosaic24 {

// Gives applySetting the block field, the result of the table check and a lambda that writes one
// value to both registers of the camera, so that demosaicing and white balance use the same
// pattern.
void setBayerInit(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  using enum DesignRegisterRole;
  applySetting(set.block.bayerInit, value, checkTable(value, enums::bayerPatterns), throwOnError, [&] {
    for (const DesignRegisterRole role : {BayerFilterBayerInit, WhiteBalanceBayerInit})
      set.registers.write(role, set.camera, &value, set.camera, ValueType::UInt32, true);
  });
}

}  // namespace velq::TetraPlaneMosaic24
