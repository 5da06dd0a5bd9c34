// TetraPlaneMono8's parameter descriptions: one tree per camera port from the applet's layout.
#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/DescriptionTable.h"
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"

namespace velq::TetraPlaneMono8 {

void FgGxWrapperImpl::buildParameterInfo() { description::buildDescriptionTrees(*this, profile, descriptionLayout); }

}  // namespace velq::TetraPlaneMono8
