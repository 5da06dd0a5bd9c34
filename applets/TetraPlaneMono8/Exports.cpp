// The two exports that are TetraPlaneMono8's own: instance creation and the information records.
#include "TetraPlaneMono8DesignImage.h"
#include "applets/TetraPlaneMono8/AppletInfo.h"
#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Gives a host two C entry points that forward at once to shared code, supplying only what is
// specific to this applet. Creation goes through the startup record built here from the profile
// and design image; information queries read the applet's records and need neither that record nor
// an applet object.
const velq::AppletStartup startup =
    velq::startupOf(velq::TetraPlaneMono8::profile, velq::TetraPlaneMono8::designImage, velq::TetraPlaneMono8::designImageSize);

}  // namespace

VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  // The class is a template argument, so the shared entry code can create this applet's type
  // without naming it.
  return velq::standardEntry<velq::TetraPlaneMono8::FgGxWrapperImpl>(startup, board, error, flags);
}

VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  return velq::answerInfo(velq::TetraPlaneMono8::infoRecords, request, index, subindex, value, text);
}
