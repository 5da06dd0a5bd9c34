// The two exports that are TetraPlaneColor24's own: instance creation and the information records.
#include "TetraPlaneColor24DesignImage.h"
#include "applets/TetraPlaneColor24/AppletInfo.h"
#include "applets/TetraPlaneColor24/AppletProfile.h"
#include "applets/TetraPlaneColor24/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Binds the shared start-up and information code to this applet through two C exports. The
// start-up data is built once and serves every Std_entry call; the profile it reads is constexpr,
// so it is ready whatever order the files are initialised in.
const velq::AppletStartup startup =
    velq::startupOf(velq::TetraPlaneColor24::profile, velq::TetraPlaneColor24::designImage, velq::TetraPlaneColor24::designImageSize);

}  // namespace

VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<velq::TetraPlaneColor24::FgGxWrapperImpl>(startup, board, error, flags);
}

VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  // Needs neither a board nor the start-up data, so records can be queried without creating an
  // applet.
  return velq::answerInfo(velq::TetraPlaneColor24::infoRecords, request, index, subindex, value, text);
}
