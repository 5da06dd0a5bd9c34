// The two exports that are Twin2xPlaneMono12's own: instance creation on the older entry points and
// the information records.
#include "Twin2xPlaneMono12DesignImage.h"
#include "applets/Twin2xPlaneMono12/AppletInfo.h"
#include "applets/Twin2xPlaneMono12/AppletProfile.h"
#include "applets/Twin2xPlaneMono12/FgGxWrapperImpl.h"
#include "applets/common/applet/AppletStartup.h"
#include "interfaces/Export.h"

namespace {

// Joins the profile and design image into one startup object for instance creation; Info works
// apart from it, on the information records. The profile is constexpr where it is defined, so it
// is ready before this object is initialized.
const velq::AppletStartup startup = velq::startupOf(velq::Twin2xPlaneMono12::profile,
                                                    velq::Twin2xPlaneMono12::designImage,
                                                    velq::Twin2xPlaneMono12::designImageSize);

}  // namespace

VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<velq::Twin2xPlaneMono12::FgGxWrapperImpl>(startup, board, error, flags);
}

// The records begin as a copy of the link-aggregation family's, so a field this applet does not
// override is answered with the family's value.
VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, void* value,
                                       const char** text) {
  return velq::answerInfo(velq::Twin2xPlaneMono12::infoRecords, request, index, subindex, value, text);
}
