// The two exports that are TetraScanMono16's own: instance creation and the information records.
#include "TetraScanMono16DesignImage.h"
#include "applets/TetraScanMono16/AppletInfo.h"
#include "applets/TetraScanMono16/AppletProfile.h"
#include "applets/TetraScanMono16/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Two C entry points hand their calls to shared templates and functions, supplying only this
// applet's class, startup data and records.
const velq::AppletStartup startup = velq::startupOf(velq::TetraScanMono16::profile, velq::TetraScanMono16::designImage,
                                                    velq::TetraScanMono16::designImageSize);

}  // namespace

// Each call passes the same startup object, built once when the module loads, so it must stay free
// of per-board state.
VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<velq::TetraScanMono16::FgGxWrapperImpl>(startup, board, error, flags);
}

// Reads neither startup nor an applet object, so a caller can query the records before any
// Std_entry call.
VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  return velq::answerInfo(velq::TetraScanMono16::infoRecords, request, index, subindex, value, text);
}
