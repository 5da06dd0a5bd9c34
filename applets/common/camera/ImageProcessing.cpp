// The image-processing parameters of a camera: the median filter, the source of
// the lookup table, its entries, its files and the four processing parameters it is computed from.
#include "applets/common/camera/ImageProcessing.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "applets/common/camera/LookupTable.h"
#include "applets/common/shapes/DescriptionUpdates.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/ParameterValues.h"

namespace velq {
namespace {

using Block = CameraParameterBlock;
using Role = DesignRegisterRole;

// Checks what a caller sets for one camera's image processing, caches it in the camera's parameter
// block and carries it to the design. Most setters compute a validation code and hand it to
// applySetting with the cached field and a step that applies it. The processing setters and the
// table type share applyProcessingLut, which reads the block, so the new value has to be cached
// before that step runs. setLutValueRange does its own caching and rollback.
constexpr std::uint32_t filterOn = 1;
constexpr std::uint32_t lutTypeCustom = 0;
constexpr std::uint32_t lutTypeProcessing = 3;
constexpr std::int32_t readWrite = 7;
constexpr std::int32_t readOnly = 1;
constexpr std::array<std::int32_t, 4> processingNodes{FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET,
                                                      FG_PROCESSING_INVERT};
// Paths are read up to this length; a longer one is refused.
constexpr std::size_t longestPath = 1023;
// A configuration file holds a path on one line, so a path with a line end could not come back.
constexpr std::string_view lineEnds = "\r\n";

void refuse(std::int32_t code, bool throwOnError) {
  if (throwOnError) throw int{code};
}

// A path the caller handed in, read without passing its bound.
std::int32_t readPath(const CameraSet& set, const char* path, std::string& text) {
  if (path == nullptr) return AppletError::ValueOutOfRange;
  // The scan stops at 1024 characters, one past the longest path, so an overlong string is
  // measured just far enough for checkFilePath to refuse it, while one of exactly 1023 can pass.
  std::size_t length = 0;
  while (length <= longestPath && path[length] != '\0') ++length;
  const std::string_view given(path, length);
  const std::int32_t validation = checkFilePath(set, given);
  if (validation == valueAccepted) text.assign(given);
  return validation;
}

// The table is recomputed from the block's four processing values, not from this one alone. While
// the table type is not processing, applyProcessingLut returns at once and the value is only
// cached.
void setProcessingValue(const CameraSet& set, double Block::*field, double value, std::int32_t validation,
                        bool throwOnError) {
  applySetting(set.block.*field, value, validation, throwOnError, [&] { applyProcessingLut(set); });
}

}  // namespace

std::int32_t checkFilePath(const CameraSet&, std::string_view path) {
  // An empty path passes; applyCustomLutFile and saveLutFile return early on one, so it leaves
  // tables and files untouched.
  if (path.size() > longestPath || path.find_first_of(lineEnds) != std::string_view::npos)
    return AppletError::ValueOutOfRange;
  return valueAccepted;
}

std::int32_t checkProcessingOffset(const CameraSet&, double value) { return checkRange(value, -1.0, 1.0); }
std::int32_t checkProcessingGain(const CameraSet& set, double value) {
  return checkRange(value, 0.0, set.profile.processingGainMax);
}
std::int32_t checkProcessingGamma(const CameraSet&, double value) { return checkRange(value, -1000.0, 1000.0); }
std::int32_t checkProcessingInvert(const CameraSet&, std::uint32_t value) { return checkTable(value, enums::onOff); }

// The registers switch the filters off.
void setMedianFilters(const CameraSet& set, std::uint32_t value, bool throwOnError,
                      std::span<const DesignRegisterRole> filters) {
  applySetting(set.block.median, value, checkTable(value, enums::onOff), throwOnError, [&] {
    const std::uint32_t off = value != filterOn ? 1 : 0;
    for (const DesignRegisterRole filter : filters)
      set.registers.write(filter, set.camera, &off, set.camera, ValueType::UInt32, true);
  });
}

void setMedian(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setMedianFilters(set, value, throwOnError, std::array{Role::MedianOff});
}

// The table is applied from its new source on every call; the descriptions then show which
// source's parameters take effect.
void setLutType(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.lutType, value, checkTable(value, enums::lutTypes), throwOnError,
      [&] {
        // Both functions test the type in the block, which must already be the new one. A type
        // other than 0 or 3 writes no table here.
        if (value == lutTypeCustom) applyCustomLutFile(set, set.block.lutCustomFile.c_str());
        else applyProcessingLut(set);
      },
      [&] {
        // Type 0 makes the file path writable and the four processing nodes read-only, type 3 does
        // the reverse, and any other type makes them all read-only.
        publishAccess(set.runtime, set.camera, FG_LUT_CUSTOM_FILE, value == lutTypeCustom ? readWrite : readOnly);
        for (const std::int32_t id : processingNodes)
          publishAccess(set.runtime, set.camera, id, value == lutTypeProcessing ? readWrite : readOnly);
      });
}

void setLutValue(const CameraSet& set, const IndexedValue* entry, bool throwOnError) {
  setLutEntry(set, set.profile.lutChannels.front(), entry, throwOnError);
}

void setLutEntry(const CameraSet& set, const LutChannel& channel, const IndexedValue* entry, bool throwOnError) {
  const std::uint32_t largestValue = (std::uint32_t{1} << set.profile.lutOutBits) - 1;
  if (entry == nullptr || entry->index >= set.profile.lutEntries || entry->value > largestValue)
    return refuse(AppletError::ValueOutOfRange, throwOnError);
  applySetting((set.block.*channel.table)[entry->index], entry->value, valueAccepted, throwOnError, [&] {
    set.registers.write(channel.role, set.camera, entry, set.camera, ValueType::IndexedValue, true);
  });
}

// Blocks of 32-bit elements are cached; a block of indexed values goes to the design as it is.
void setLutValueRange(const CameraSet& set, const FieldValueBlock* block, bool throwOnError) {
  const std::uint32_t entries = set.profile.lutEntries;
  // The count is compared first so that entries - count cannot wrap. With 256 entries, index 200
  // and count 57 give 200 > 199 and are refused, while count 56 fits. Null values pass only with a
  // count of 0.
  if (block == nullptr || block->index >= entries || block->count > entries || block->index > entries - block->count ||
      (block->count > 0 && block->values == nullptr))
    return refuse(AppletError::ValueOutOfRange, throwOnError);
  const bool cached = block->valueType == ValueType::Int32 || block->valueType == ValueType::UInt32;
  if (!cached && block->valueType != ValueType::IndexedValue)
    return refuse(AppletError::InvalidParameter, throwOnError);
  const std::uint32_t largestValue = (std::uint32_t{1} << set.profile.lutOutBits) - 1;
  const auto* elements = static_cast<const std::uint32_t*>(block->values);
  // Checked before the cache changes, so one bad element refuses the whole block. A negative Int32
  // reads here as a large unsigned number: with 8 output bits, -1 becomes 4294967295 and exceeds
  // the limit of 255.
  if (cached)
    for (std::uint32_t i = 0; i < block->count; ++i)
      if (elements[i] > largestValue) return refuse(AppletError::ValueOutOfRange, throwOnError);

  const auto first = set.block.lut.begin() + block->index;
  // Only the covered elements are copied; the cache is filled before the write, and a failed write
  // has to put them back.
  const std::vector<std::uint32_t> kept(first, first + block->count);
  storeFieldValues(set.block.lut.data(), block);
  try {
    set.registers.write(Role::LookupTableContent, set.camera, block, set.camera, ValueType::FieldValues, true);
  } catch (int code) {
    std::copy(kept.begin(), kept.end(), first);
    refuse(code, throwOnError);
  } catch (...) {
    // Exceptions other than int also restore the cache but travel on even when throwOnError is
    // false.
    std::copy(kept.begin(), kept.end(), first);
    throw;
  }
}

void setLutCustomFile(const CameraSet& set, const char* path, bool throwOnError) {
  std::string text;
  const std::int32_t validation = readPath(set, path, text);
  // applyCustomLutFile returns early unless the type is custom; until then the path only waits in
  // the block for setLutType to read it.
  applySetting(set.block.lutCustomFile, text, validation, throwOnError,
               [&] { applyCustomLutFile(set, text.c_str()); });
}

void setLutSaveFile(const CameraSet& set, const char* path, bool throwOnError) {
  std::string text;
  const std::int32_t validation = readPath(set, path, text);
  // saveLutFile does not test the table type, so an accepted non-empty path writes the cached
  // tables whatever source filled them.
  applySetting(set.block.lutSaveFile, text, validation, throwOnError, [&] { saveLutFile(set, text.c_str()); });
}

void setProcessingOffset(const CameraSet& set, double value, bool throwOnError) {
  setProcessingValue(set, &Block::processingOffset, value, checkProcessingOffset(set, value), throwOnError);
}
void setProcessingGain(const CameraSet& set, double value, bool throwOnError) {
  setProcessingValue(set, &Block::processingGain, value, checkProcessingGain(set, value), throwOnError);
}
void setProcessingGamma(const CameraSet& set, double value, bool throwOnError) {
  setProcessingValue(set, &Block::processingGamma, value, checkProcessingGamma(set, value), throwOnError);
}

void setProcessingInvert(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  // The inversion happens while the table is computed: with 8 output bits and invert at 1, a
  // computed 0 is stored as 256 - 0 - 1 = 255.
  applySetting(set.block.processingInvert, value, checkProcessingInvert(set, value), throwOnError,
               [&] { applyProcessingLut(set); });
}

}  // namespace velq
