// The two exports in which the applets differ: instance creation and the information records, with
// the icon and the design image the library embeds. Each applet's library compiles this file with its
// own "BuiltApplet.h", which names the applet's namespace velq::builtApplet; the exports every applet
// shares alike come from the framework.
#include "BuiltApplet.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

namespace applet = velq::builtApplet;

const velq::AppletStartup startup = velq::startupOf(applet::profile, applet::designImage, applet::designImageSize);

const velq::InfoRecords infoRecords = velq::withImages(applet::infoRecords, {applet::icon, applet::iconSize},
                                                       {applet::designImage, applet::designImageSize});

}  // namespace

VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<applet::FgGxWrapperImpl>(startup, board, error, flags);
}

VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  return velq::answerInfo(infoRecords, request, index, subindex, value, text);
}
