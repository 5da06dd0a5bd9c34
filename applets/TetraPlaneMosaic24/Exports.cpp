// The two exports that are TetraPlaneMosaic24's own: instance creation and the information records.
#include "TetraPlaneMosaic24DesignImage.h"
#include "applets/TetraPlaneMosaic24/AppletProfile.h"
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"
#include "framework/StdEntry.h"
#include "interfaces/Export.h"

namespace {

const velq::AppletStartup startup{
    .designImageName = velq::TetraPlaneMosaic24::profile.designImageName,
    .designImage = velq::TetraPlaneMosaic24::designImage,
    .designImageSize = velq::TetraPlaneMosaic24::designImageSize,
    .generation = velq::EntryGeneration::Current,
    .hasTriggerSystem = velq::TetraPlaneMosaic24::profile.pulseFormGeneratorCount != 0,
};

}  // namespace

VELQ_EXTERN_C_EXPORT velq::FgGxWrapper* Std_entry(void* board, std::int32_t* error, std::int32_t flags) {
  return velq::standardEntry<velq::TetraPlaneMosaic24::FgGxWrapperImpl>(startup, board, error, flags);
}

// No information record is served yet.
VELQ_EXTERN_C_EXPORT std::int32_t Info(std::int32_t /*request*/, std::uint32_t /*index*/, std::uint32_t /*subindex*/,
                                       void* /*value*/, const char** /*text*/) {
  return velq::AppletError::NotSupported;
}
