// TetraPlaneMosaic24's parameter descriptions: no port has a description tree yet.
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"

namespace velq::TetraPlaneMosaic24 {

void FgGxWrapperImpl::buildParameterInfo() {}

}  // namespace velq::TetraPlaneMosaic24
