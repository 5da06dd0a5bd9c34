// The lookup tables of a camera (one gray table, or one per colour): computed from the processing
// parameters or read from a LUT file, cached in the camera's block and each written to the design
// whole, in one call.
#include "applets/common/camera/LookupTable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "applets/common/camera/ProcessingLut.h"
#include "framework/LutFile.h"
#include "framework/ParameterValues.h"
#include "platform/Files.h"

namespace velq {
namespace {

constexpr std::uint32_t lutTypeCustom = 0;
constexpr std::uint32_t lutTypeProcessing = 3;
constexpr std::size_t colourTableCount = 3;

// The preset of a file read and the record a save writes: the channel's table of the applet's size.
LutData fileRecord(const CameraSet& set, const LutChannel& channel) {
  return LutData{.values = {}, .id = channel.fileId, .nrOfElements = set.profile.lutEntries, .format = 0, .number = 0};
}

// The table written whole from `values`; only once the design took it does the camera's cached table,
// which the getters answer, hold them.
void writeLookupTable(const CameraSet& set, const LutChannel& channel, std::vector<std::uint32_t>& values) {
  FieldValueBlock table{.valueType = ValueType::UInt32, .index = 0, .count = set.profile.lutEntries, .padding = 0,
                        .values = values.data()};
  set.registers.write(channel.role, set.camera, &table, set.camera, ValueType::FieldValues, true);
  std::copy_n(values.begin(), set.profile.lutEntries, (set.block.*channel.table).begin());
}

}  // namespace

// Every table gets the same values, computed once; a failed write leaves that table and the later
// ones as they were.
void applyProcessingLut(const CameraSet& set) {
  if (set.block.lutType != lutTypeProcessing || set.profile.lutChannels.empty()) return;
  std::vector<std::uint32_t> computed(set.profile.lutEntries);
  computeProcessingLut(std::span{computed}, static_cast<std::int32_t>(set.profile.lutInBits),
                       static_cast<std::int32_t>(set.profile.lutOutBits), set.block.processingGain,
                       set.block.processingGamma, set.block.processingOffset,
                       static_cast<std::int32_t>(set.block.processingInvert));
  for (const LutChannel& channel : set.profile.lutChannels) writeLookupTable(set, channel, computed);
}

// Every section is read, in one pass over the file opened once, before a table changes. A section's
// values are taken as they are; a shorter section replaces only its table's leading entries. A file
// that is not a regular one, or is larger than any LUT file, is refused whole.
void applyCustomLutFile(const CameraSet& set, const char* path) {
  if (set.block.lutType != lutTypeCustom || path == nullptr || *path == '\0') return;
  std::vector<LutData> sections;
  for (const LutChannel& channel : set.profile.lutChannels) sections.push_back(fileRecord(set, channel));
  LutFile file;
  const std::int32_t result = sections.size() == colourTableCount
                                  ? file.readRgbLut(path, sections[0], sections[1], sections[2])
                                  : file.readLut(path, sections.front(), set.profile.lutChannels.front().fileSection);
  if (result != AppletError::Ok) {
    const bool missing = file.openRefusal() == os::OpenRefusal::CannotOpen;
    throw int{missing ? AppletError::FileNotOpened : AppletError::FileAccessFailed};
  }
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const LutData& read = sections[i];
    const LutChannel& channel = set.profile.lutChannels[i];
    std::vector<std::uint32_t> values = set.block.*channel.table;
    const std::size_t count = std::min<std::size_t>({read.nrOfElements, set.profile.lutEntries, read.values.size()});
    std::transform(read.values.begin(), read.values.begin() + static_cast<std::ptrdiff_t>(count), values.begin(),
                   [](std::int32_t value) { return static_cast<std::uint32_t>(value); });
    writeLookupTable(set, channel, values);
  }
}

// A gray table is written in the grayscale form, three tables in the colour form.
void saveLutFile(const CameraSet& set, const char* path) {
  if (path == nullptr || *path == '\0') return;
  std::vector<LutData> tables;
  for (const LutChannel& channel : set.profile.lutChannels) {
    tables.push_back(fileRecord(set, channel));
    const std::vector<std::uint32_t>& table = set.block.*channel.table;
    for (std::uint32_t i = 0; i < set.profile.lutEntries; ++i)
      tables.back().values.push_back(static_cast<std::int32_t>(table[i]));
  }
  LutFile file;
  const std::int32_t result = tables.size() == colourTableCount
                                  ? file.writeRgbLut(path, tables[0], tables[1], tables[2])
                                  : file.writeLut(path, tables.front());
  if (result != AppletError::Ok) throw int{AppletError::FileAccessFailed};
}

}  // namespace velq
