// The two exports that are TetraPlaneMosaic24's own: instance creation and the information records.
#include "TetraPlaneMosaic24DesignImage.h"
#include "applets/TetraPlaneMosaic24/AppletInfo.h"
#include "applets/TetraPlaneMosaic24/AppletProfile.h"
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Passes the two exported calls on to the shared applet code. The startup constant combines the
// profile with the design image and its size, and Std_entry hands it to standardEntry together
// with the class to create. Info answers from infoRecords alone, so it takes no applet object.
const velq::AppletStartup startup =
    velq::startupOf(velq::TetraPlaneMosaic24::profile, velq::TetraPlaneMosaic24::designImage, velq::TetraPlaneMosaic24::designImageSize);

}  // namespace

VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<velq::TetraPlaneMosaic24::FgGxWrapperImpl>(startup, board, error, flags);
}

VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  return velq::answerInfo(velq::TetraPlaneMosaic24::infoRecords, request, index, subindex, value, text);
}
