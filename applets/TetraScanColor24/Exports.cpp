// The two exports that are TetraScanColor24's own: instance creation and the information records.
#include "TetraScanColor24DesignImage.h"
#include "applets/TetraScanColor24/AppletInfo.h"
#include "applets/TetraScanColor24/AppletProfile.h"
#include "applets/TetraScanColor24/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Binds the shared applet engine to this applet's data: Std_entry creates instances from the
// startup data built here, while Info answers from the information records alone and needs no
// instance.
const velq::AppletStartup startup = velq::startupOf(velq::TetraScanColor24::profile,
                                                    velq::TetraScanColor24::designImage,
                                                    velq::TetraScanColor24::designImageSize);

}  // namespace

// The template argument picks the class and startup its data; both must name the same applet, as a
// mismatch would still compile.
VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<velq::TetraScanColor24::FgGxWrapperImpl>(startup, board, error, flags);
}

// The request's outcome is whatever answerInfo returns, with value and text passed through
// unchanged.
VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  return velq::answerInfo(velq::TetraScanColor24::infoRecords, request, index, subindex, value, text);
}
