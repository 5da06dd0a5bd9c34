// What Std_entry needs of a camera applet, from its profile and its embedded design image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/common/vocabulary/AppletProfile.h"
#include "framework/StdEntry.h"

namespace velq {

inline AppletStartup startupOf(const AppletProfile& profile, const std::uint8_t* designImage,
                               std::size_t designImageSize) {
  return AppletStartup{.designImageName = profile.designImageName,
                       .designImage = designImage,
                       .designImageSize = designImageSize,
                       .generation = profile.entryGeneration,
                       .hasTriggerSystem = profile.pulseFormGeneratorCount != 0};
}

}  // namespace velq
