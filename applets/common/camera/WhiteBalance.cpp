// The white-balance gains of the Bayer applets' cameras.
#include "applets/common/camera/WhiteBalance.h"

#include "applets/common/shapes/Setter.h"

namespace velq {
namespace {

using Role = DesignRegisterRole;

// The three colours differ only in the block field and the register role, so the pointer to member
// lets one body serve them all.
void setGain(const CameraSet& set, double CameraParameterBlock::*field, Role coefficient, double value,
             bool throwOnError) {
  applySetting(set.block.*field, value, checkRange(value, 0.0, set.profile.whiteBalanceGainMax), throwOnError, [&] {
    // The last argument makes a failed write throw its code whatever throwOnError says, so the
    // failure leaves this lambda as an exception. The camera number serves as the DMA index too.
    set.registers.write(coefficient, set.camera, &value, set.camera, ValueType::Double, true);
  });
}

}  // namespace

// Field and role must name the same colour; setGain takes the pair as given.
void setScalingFactorRed(const CameraSet& set, double value, bool throwOnError) {
  setGain(set, &CameraParameterBlock::scalingFactorRed, Role::WhiteBalanceRedCoefficient, value, throwOnError);
}
void setScalingFactorGreen(const CameraSet& set, double value, bool throwOnError) {
  setGain(set, &CameraParameterBlock::scalingFactorGreen, Role::WhiteBalanceGreenCoefficient, value, throwOnError);
}
void setScalingFactorBlue(const CameraSet& set, double value, bool throwOnError) {
  setGain(set, &CameraParameterBlock::scalingFactorBlue, Role::WhiteBalanceBlueCoefficient, value, throwOnError);
}

}  // namespace velq
