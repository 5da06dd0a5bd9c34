// TetraPlaneMono8's parameter descriptions; no tree is built yet.
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"

namespace velq::TetraPlaneMono8 {

void FgGxWrapperImpl::buildParameterInfo() {}

}  // namespace velq::TetraPlaneMono8
