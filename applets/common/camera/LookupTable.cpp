// The lookup table of a camera: computed from the processing parameters or read
// from a LUT file, cached in the camera's block and written to the design whole, in one call.
#include <algorithm>
#include <string>

#include "applets/common/camera/CameraSetters.h"
#include "applets/common/registers/ProcessingLut.h"
#include "framework/LutFile.h"
#include "framework/ParameterValues.h"

namespace velq {
namespace {

constexpr std::uint32_t lutTypeCustom = 0;
constexpr std::uint32_t lutTypeProcessing = 3;
constexpr const char* graySection = "[gray]";

// The preset of a file read and the record a save writes: a gray table of the applet's size.
LutData grayTable(const CameraSet& set) {
  return LutData{.values = {}, .id = 3, .nrOfElements = set.profile.lutEntries, .format = 0, .number = 0};
}

}  // namespace

void writeLookupTable(const CameraSet& set) {
  FieldValueBlock table{.valueType = ValueType::UInt32, .index = 0, .count = set.profile.lutEntries, .padding = 0,
                        .values = set.block.lut.data()};
  set.registers.write(DesignRegisterRole::LookupTableContent, set.camera, &table, set.camera, ValueType::FieldValues,
                      true);
}

void applyProcessingLut(const CameraSet& set) {
  if (set.block.lutType != lutTypeProcessing) return;
  computeProcessingLut(std::span{set.block.lut}.first(set.profile.lutEntries),
                       static_cast<std::int32_t>(set.profile.lutInBits),
                       static_cast<std::int32_t>(set.profile.lutOutBits), set.block.processingGain,
                       set.block.processingGamma, set.block.processingOffset,
                       static_cast<std::int32_t>(set.block.processingInvert));
  writeLookupTable(set);
}

// The file's values are taken as they are; a shorter file replaces only the leading entries.
void applyCustomLutFile(const CameraSet& set, const char* path) {
  if (set.block.lutType != lutTypeCustom || path == nullptr || *path == '\0') return;
  if (!LutFile::fileExists(path)) throw int{AppletError::FileNotOpened};
  LutFile file;
  LutData read = grayTable(set);
  if (file.readLut(path, read, graySection) != AppletError::Ok) throw int{AppletError::FileAccessFailed};
  const std::size_t count = std::min<std::size_t>({read.nrOfElements, set.profile.lutEntries, read.values.size()});
  std::transform(read.values.begin(), read.values.begin() + static_cast<std::ptrdiff_t>(count), set.block.lut.begin(),
                 [](std::int32_t value) { return static_cast<std::uint32_t>(value); });
  writeLookupTable(set);
}

void saveLutFile(const CameraSet& set, const char* path) {
  if (path == nullptr || *path == '\0') return;
  LutData table = grayTable(set);
  for (std::uint32_t i = 0; i < set.profile.lutEntries; ++i)
    table.values.push_back(static_cast<std::int32_t>(set.block.lut[i]));
  LutFile file;
  if (file.writeLut(path, table) != AppletError::Ok) throw int{AppletError::FileAccessFailed};
}

}  // namespace velq
