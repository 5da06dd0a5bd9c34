// The information records of a line-scan applet: the answers the three applets share around each
// one's own texts, images and per-port constant.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "applets/common/registry/InfoRecords.h"
#include "applets/linescan/LineScanSymbols.h"

namespace velq::lineScan {

struct AppletTexts {
  const char* description;
  const char* appletClass;
  const char* buildVersion;
  const char* identifier;
  std::int32_t answer848;
};

// Request 4704's answer, the same for each of the four ports.
template <std::int32_t number>
inline constexpr std::array<std::int32_t, 4> everyPort{number, number, number, number};

// The icon answers at every index.
template <const AppletProfile& profile, std::int32_t portNumber>
InfoRecords infoRecordsOf(const AppletTexts& texts, std::span<const std::uint8_t> icon,
                          std::span<const std::uint8_t> designImage) {
  return InfoRecords{
      .profile = &profile,
      .description = texts.description,
      .productLine = "Framewell:Line",
      .appletClass = texts.appletClass,
      .version = "3.0.2.2",
      .buildVersion = texts.buildVersion,
      .identifier = texts.identifier,
      .icon = icon,
      .iconAtEveryIndex = true,
      .designImage = designImage,
      .portNumbers = everyPort<portNumber>,
      .answer848 = texts.answer848,
      .answer1045 = 0,
      .answer2816 = 0,
      .enumValues = enumValuesOf<profile>,
  };
}

}  // namespace velq::lineScan
