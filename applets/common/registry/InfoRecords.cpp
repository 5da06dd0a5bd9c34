// Info's request codes: constant answers, the applet's texts and embedded byte arrays, the handles of
// the last initialisation, per-port answers and enumeration values by name.
#include "applets/common/registry/InfoRecords.h"

#include <cstring>
#include <string_view>

#include "framework/AppletError.h"
#include "framework/ProcessCells.h"

namespace velq {
namespace {

// What Std_entry hands bitrun along with a design file.
constexpr std::int32_t designFileLoadCode = 3650;

// Any icon but the first is empty.
constexpr std::span<const std::uint8_t> noIcon;

// The host's cells need not be aligned, so they are written bytewise, exactly their width.
template <typename Number>
void writeCell(void* value, Number number) {
  if (value != nullptr) std::memcpy(value, &number, sizeof number);
}

// Hands out the pointer itself, not a copy, so the content must outlive the call. A null `text` is
// skipped and the request still succeeds.
std::int32_t giveText(const char* content, const char** text) {
  if (text != nullptr) *text = content;
  return AppletError::Ok;
}

// The size goes out through `value` as a 64-bit cell and the address of the first byte through
// `text`, which here is not a terminated string. The empty icon gives size 0 and a null pointer.
std::int32_t giveBytes(std::span<const std::uint8_t> bytes, void* value, const char** text) {
  writeCell<std::uint64_t>(value, bytes.size());
  return giveText(reinterpret_cast<const char*>(bytes.data()), text);
}

// The handle is widened to 64 bits, so the caller's cell must have eight bytes whatever the
// pointer size of the platform.
std::int32_t giveHandle(void* handle, void* value) {
  writeCell<std::uint64_t>(value, reinterpret_cast<std::uintptr_t>(handle));
  return AppletError::Ok;
}

// The request carries the name itself in `value`.
std::int32_t enumValueByName(const InfoRecords& records, const void* value) {
  if (value == nullptr) return AppletError::InvalidParameter;
  const EnumValueMap& values = records.enumValues();
  // The map's transparent comparison accepts the view directly, without building a string for the
  // key. The name must be terminated, since its length is found by scanning.
  const auto found = values.find(std::string_view(static_cast<const char*>(value)));
  return found == values.end() ? AppletError::InvalidParameter : found->second;
}

// Numeric answers are the return value itself; texts, byte arrays and handles go through the
// pointers, with Ok returned. The profile is dereferenced before the switch, so it must be set
// even for requests that do not use it.
std::int32_t answer(const InfoRecords& records, std::int32_t request, std::uint32_t index, std::uint32_t subindex,
                    void* value, const char** text) {
  const AppletProfile& profile = *records.profile;
  const bool isPort = index < profile.cameraCount;
  switch (request) {
    case 1040: case 2160: case 2192: case 2560: case 3072: case 3328: return AppletError::Ok;
    case 848: return records.answer848;
    case 1045: return records.answer1045;
    case 2816: return records.answer2816;
    case 1792: case 1872: case 1888: case 4608: return static_cast<std::int32_t>(profile.cameraCount);
    // The version sits above the low 16 bits and the revision in them: version 2, revision 3 gives
    // 2 * 65536 + 3 = 131075. A revision above 65535 would run into the version.
    case 2048: return static_cast<std::int32_t>(profile.appletVersion << 16 | profile.appletRevision);
    case 2176: return designFileLoadCode;
    case 2304: writeCell<std::int32_t>(value, 0); return AppletError::Ok;
    case 1041:
      return giveBytes(records.iconAtEveryIndex || (index == 0 && subindex == 0) ? records.icon : noIcon, value, text);
    case 1042: return giveBytes(records.designImage, value, text);
    case 1043: return giveText(records.identifier, text);
    case 1044: return giveText("", text);
    case 4096: return giveText(records.description, text);
    case 4112: return giveText(records.productLine, text);
    case 4128: return giveText(records.appletClass, text);
    case 4176: return giveText(profile.appletName, text);
    case 4192: return giveText(records.version, text);
    case 4208: return giveText(records.buildVersion, text);
    case 4144: return giveHandle(lastBoardHandle(nullptr), value);
    case 4160: return giveHandle(lastDesignHandle(nullptr), value);
    case 4352: return enumValueByName(records, value);
    case 4624: case 4640: case 4688: return isPort ? 1 : AppletError::InvalidParameter;
    case 4656: case 4672:
      // A valid port answers its own index: with two cameras, index 1 and subindex 0 give 1, while
      // index 2 or subindex 1 is refused.
      return isPort && subindex == 0 ? static_cast<std::int32_t>(index) : AppletError::InvalidParameter;
    case 4704:
      // The bound is the table's own size, not the camera count.
      return index < records.portNumbers.size() ? records.portNumbers[index] : AppletError::InvalidParameter;
    default: return AppletError::NotSupported;
  }
}

}  // namespace

void addEnumSymbols(EnumValueMap& values, std::span<const EnumEntry> table) {
  for (const EnumEntry& entry : table) {
    // The null check must come first, because a string key cannot be built from a null pointer.
    if (entry.symbol != nullptr) values.try_emplace(entry.symbol, entry.value);
  }
}

void addEnumSymbols(EnumValueMap& values, std::span<const TriggerOutputSource> table) {
  // Each source's entry is viewed as a table of one row, so the same rules for missing and
  // repeated symbols hold here.
  for (const TriggerOutputSource& source : table) addEnumSymbols(values, std::span(&source.entry, 1));
}

EnumValueMap enumValueMapOf(std::span<const std::span<const EnumEntry>> familyTables,
                            std::span<const std::span<const EnumEntry>> ownTables,
                            std::span<const TriggerOutputSource> sources) {
  EnumValueMap map;
  // The order sets precedence, as the first entry of a symbol stays: if a family table gives it 1
  // and an own table 2, the map holds 1.
  for (const std::span<const EnumEntry> table : familyTables) addEnumSymbols(map, table);
  for (const std::span<const EnumEntry> table : ownTables) addEnumSymbols(map, table);
  addEnumSymbols(map, sources);
  return map;
}

std::int32_t answerInfo(const InfoRecords& records, std::int32_t request, std::uint32_t index, std::uint32_t subindex,
                        void* value, const char** text) noexcept {
  // The function is noexcept, so an exception leaving it would end the process; it becomes a
  // return code instead.
  try {
    return answer(records, request, index, subindex, value, text);
  } catch (...) {
    return AppletError::Failed;  // building the enumeration map ran out of memory
  }
}

}  // namespace velq
