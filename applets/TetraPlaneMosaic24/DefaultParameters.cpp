// TetraPlaneMosaic24's default set: nothing is written yet, so the ports keep their start values.
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"

namespace velq::TetraPlaneMosaic24 {

void FgGxWrapperImpl::applyDefaultParameters() {}

}  // namespace velq::TetraPlaneMosaic24
