// The two exports that are TetraScanMono8's own: instance creation and the information records.
#include "TetraScanMono8DesignImage.h"
#include "applets/TetraScanMono8/AppletInfo.h"
#include "applets/TetraScanMono8/AppletProfile.h"
#include "applets/TetraScanMono8/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Ties this applet's profile and design image to the shared startup code, and its records to the
// shared query code, behind two C functions.
const velq::AppletStartup startup = velq::startupOf(velq::TetraScanMono8::profile, velq::TetraScanMono8::designImage,
                                                    velq::TetraScanMono8::designImageSize);

}  // namespace

// The error pointer goes straight to standardEntry, so nothing here reports a failure itself.
VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<velq::TetraScanMono8::FgGxWrapperImpl>(startup, board, error, flags);
}

// The records come from the same profile that startup uses, so a profile change reaches both the
// instances and these answers.
VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  return velq::answerInfo(velq::TetraScanMono8::infoRecords, request, index, subindex, value, text);
}
