// TetraPlaneMosaic24's port sections of a configuration file: none are written yet, and loading
// reports that the file's values cannot be applied.
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"

namespace velq::TetraPlaneMosaic24 {

bool FgGxWrapperImpl::loadParameterValues(Fg_ConfigFileParser&) { return false; }
void FgGxWrapperImpl::saveParameterValues(Fg_ConfigFileParser&) {}

}  // namespace velq::TetraPlaneMosaic24
