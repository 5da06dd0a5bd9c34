// The information records every applet answers through its exported Info, without an instance:
// one engine over the constant data of the applet.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq {

// Symbol to value of the applet's enumeration entries, compared exactly.
using EnumValueMap = std::map<std::string, std::int32_t, std::less<>>;

// Adds the symbols of a table; rows without a symbol are left out, a symbol already held keeps its value.
void addEnumSymbols(EnumValueMap& values, std::span<const EnumEntry> table);
void addEnumSymbols(EnumValueMap& values, std::span<const TriggerOutputSource> table);
// The symbols of a family's tables, then of the applet's own, then of its trigger-output sources.
EnumValueMap enumValueMapOf(std::span<const std::span<const EnumEntry>> familyTables,
                            std::span<const std::span<const EnumEntry>> ownTables,
                            std::span<const TriggerOutputSource> sources);

// The constant data behind one applet's information records. A family's records state what its
// applets answer alike; recordsOf and withImages add each applet's own.
struct InfoRecords {
  const AppletProfile* profile = nullptr;  // name, camera count and version
  const char* description = nullptr;
  const char* productLine = nullptr;
  const char* appletClass = nullptr;
  const char* version = nullptr;
  const char* buildVersion = nullptr;
  const char* identifier = nullptr;
  std::span<const std::uint8_t> icon{};  // a 32 by 32 RGBA PNG image
  bool iconAtEveryIndex = false;         // else only index 0, subindex 0 has the icon
  std::span<const std::uint8_t> designImage{};
  std::span<const std::int32_t> portNumbers{};  // request 4704, one per camera port
  // The answers of requests 848, 1045 and 2816, in which the applets differ.
  std::int32_t answer848 = 0;
  std::int32_t answer1045 = 0;
  std::int32_t answer2816 = 0;
  // The applet's process-wide map, built on its first use, once and thread-safely.
  const EnumValueMap& (*enumValues)() = nullptr;
};

// What an applet states of its own in its records, over those its family answers alike.
struct AppletTexts {
  const char* description;
  const char* appletClass;
  const char* buildVersion;
  const char* identifier;
  std::int32_t answer848 = 0;
};

// The family's records with an applet's profile, texts, port numbers and symbols.
constexpr InfoRecords recordsOf(InfoRecords family, const AppletProfile& profile, const AppletTexts& texts,
                                std::span<const std::int32_t> portNumbers, const EnumValueMap& (*enumValues)()) {
  family.profile = &profile;
  family.description = texts.description;
  family.appletClass = texts.appletClass;
  family.buildVersion = texts.buildVersion;
  family.identifier = texts.identifier;
  family.portNumbers = portNumbers;
  family.answer848 = texts.answer848;
  family.enumValues = enumValues;
  return family;
}

// The records with the icon and the design image that the applet's library embeds.
constexpr InfoRecords withImages(InfoRecords records, std::span<const std::uint8_t> icon,
                                 std::span<const std::uint8_t> designImage) {
  records.icon = icon;
  records.designImage = designImage;
  return records;
}

// Info's request codes and outputs: `value` and `text` are written only where the request has that
// output and they are not null. Request codes the records do not know answer AppletError::NotSupported.
std::int32_t answerInfo(const InfoRecords& records, std::int32_t request, std::uint32_t index, std::uint32_t subindex,
                        void* value, const char** text) noexcept;

}  // namespace velq
