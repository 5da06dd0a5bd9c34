// TetraPlaneMono8's port sections of a configuration file; not written or read yet.
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"

namespace velq::TetraPlaneMono8 {

bool FgGxWrapperImpl::loadParameterValues(Fg_ConfigFileParser&) { return false; }
void FgGxWrapperImpl::saveParameterValues(Fg_ConfigFileParser&) {}

}  // namespace velq::TetraPlaneMono8
