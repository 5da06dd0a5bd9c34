// TetraPlaneMosaic24's set switch: no setter is served yet, so every id on an existing port answers
// as one the port does not have.
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"
#include "framework/AppletError.h"

namespace velq::TetraPlaneMosaic24 {

void FgGxWrapperImpl::setParameterById(std::int32_t, const void*, std::int32_t, std::int32_t) {
  throw int{AppletError::InvalidParameter};
}

}  // namespace velq::TetraPlaneMosaic24
