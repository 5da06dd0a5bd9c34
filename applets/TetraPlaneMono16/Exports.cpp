// The two exports that are TetraPlaneMono16's own: instance creation and the information records.
#include "TetraPlaneMono16DesignImage.h"
#include "applets/TetraPlaneMono16/AppletInfo.h"
#include "applets/TetraPlaneMono16/AppletProfile.h"
#include "applets/TetraPlaneMono16/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Exposes this applet through two C functions that only forward to shared code. Std_entry passes
// the start-up data, built once from the profile and the design image, and Info passes the
// information records.
const velq::AppletStartup startup =
    velq::startupOf(velq::TetraPlaneMono16::profile, velq::TetraPlaneMono16::designImage, velq::TetraPlaneMono16::designImageSize);

}  // namespace

VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  // The template argument alone selects the applet class; board, error and flags go through
  // unchanged.
  return velq::standardEntry<velq::TetraPlaneMono16::FgGxWrapperImpl>(startup, board, error, flags);
}

VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  // No instance is involved, so this works before any Std_entry call.
  return velq::answerInfo(velq::TetraPlaneMono16::infoRecords, request, index, subindex, value, text);
}
