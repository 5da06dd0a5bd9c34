// The constants and tables in which one applet differs from the others, read by the shared engine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "applets/common/vocabulary/CameraParameterBlock.h"
#include "applets/common/vocabulary/DesignRegisterRole.h"
#include "framework/EntryGeneration.h"

namespace velq {

struct CameraSet;

// One value of an enumeration parameter. The symbol may be null.
struct EnumEntry {
  const char* displayName;
  std::int32_t value;
  const char* symbol;
};

// A trigger-output source value with what the output multiplexer and its inverter are set to.
struct TriggerOutputSource {
  EnumEntry entry;
  std::uint32_t select;
  std::uint32_t invert;
};

// The camera simulator's register width is pixels times 2 * numerator / denominator, the bytes per
// pixel of the camera format.
struct GeneratorByteFactor {
  std::int32_t cameraFormat;
  std::uint32_t numerator;
  std::uint32_t denominator;
};

// One parameter of the applet; the row's position in the table is the parameter's index. Further
// columns join here with defaults, so a table row names only what it sets.
struct ParameterRow {
  std::int32_t id;
  const char* name;
  const char* description;
};

struct EventAlias {
  const char* alias;
  const char* designEvent;
};

// The aliases of every camera, written once for camera 0. In both columns each camera token stands
// for the camera: a token ending in '0' takes the camera's digit in place of that '0', one ending in
// 'A' the camera's port letter in place of that 'A'. Rows without a token are the same for every camera.
struct EventAliasTable {
  std::span<const EventAlias> cameraZeroRows;
  std::span<const std::string_view> cameraTokens;
  // The design's own event names enter once, before every camera's aliases, rather than before each
  // camera's; a mask then answers the last alias entered for it.
  bool designNamesOnce = false;
};

// One lookup table of a camera: the design register it is written to, its cached entries, and its
// section and id in LUT files.
struct LutChannel {
  DesignRegisterRole role;
  std::vector<std::uint32_t> CameraParameterBlock::*table;
  const char* fileSection;
  std::int32_t fileId;
};

// The grayscale applets' single table.
inline constexpr std::array<LutChannel, 1> grayLutChannel{{
    {DesignRegisterRole::LookupTableContent, &CameraParameterBlock::lut, "[gray]", 3},
}};

// The registers of one frame buffer of a camera.
struct FrameBuffer {
  DesignRegisterRole xLength;
  DesignRegisterRole yLength;
  DesignRegisterRole xOffset;
  DesignRegisterRole yOffset;
  DesignRegisterRole fillLevel;
};

inline constexpr std::array<FrameBuffer, 1> singleFrameBuffer{{
    {DesignRegisterRole::BufferXLength, DesignRegisterRole::BufferYLength, DesignRegisterRole::BufferXOffset,
     DesignRegisterRole::BufferYOffset, DesignRegisterRole::BufferFillLevel},
}};

struct AppletProfile {
  const char* appletName;
  const char* designImageName;  // appletName followed by ".hap"
  std::uint32_t cameraCount;
  std::uint32_t maxImageWidth;  // bound of width plus x offset
  std::uint32_t minImageWidth;
  std::uint32_t imageWidthStep;  // width and x offset are multiples of it
  std::uint32_t maxImageHeight;  // bound of height plus y offset
  std::uint32_t minImageHeight;
  std::uint32_t lutEntries;  // per lookup table; 0 without one
  std::uint32_t lutInBits;
  std::uint32_t lutOutBits;
  std::uint32_t pixelDepth;
  double processingGainMax;
  std::span<const EnumEntry> cameraFormats;
  std::span<const EnumEntry> outputFormats;
  std::uint32_t outputFormat;  // FG_FORMAT of every port at start and after the default set
  std::span<const GeneratorByteFactor> generatorByteFactors;  // empty without a camera simulator
  std::span<const TriggerOutputSource> triggerOutputSources;  // empty without a trigger unit
  std::uint32_t pulseFormGeneratorCount;                       // per camera port; 0 without a trigger unit
  double whiteBalanceGainMax;  // largest gain of each colour; 0 without white balance
  std::uint32_t appletVersion;
  std::uint32_t appletRevision;
  std::span<const ParameterRow> parameterTable;
  EventAliasTable eventAliases;
  EntryGeneration entryGeneration = EntryGeneration::Current;
  std::uint32_t triggerOutputCount = 2;  // per camera port, beside the camera trigger
  std::uint32_t largestTriggerInputDownscale = 2147483647;
  // A camera synchronized to camera 0 reads its own exceeded-period-limits flag; without this its
  // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS answers 0 as in generator mode.
  bool synchronizedCamerasReportPeriodLimits = false;
  // An offset goes up to the image size less the partner size and, with this set, less the minimum
  // size as well.
  bool offsetsKeepMinimumSize = true;
  std::span<const LutChannel> lutChannels = grayLutChannel;  // in file order
  // Runs after an offset's register write within its setter; a thrown code fails the setter. The
  // Bayer applets derive their pattern code from the offsets.
  void (*offsetFollower)(const CameraSet& set) = nullptr;
  // Runs after a height's or y offset's register write within its setter; a thrown code fails the
  // setter. The line-scan designs split their line stream into frames at y offset plus height.
  void (*frameHeightFollower)(const CameraSet& set) = nullptr;
  std::uint32_t digitalOutputs = 3;  // FG_DIGIO_OUTPUT of every port at start
  // Each buffer receives the region of interest, in this order; the fill level is the fullest one's.
  std::span<const FrameBuffer> frameBuffers = singleFrameBuffer;
};

// The largest offsets: the image bound, less the smallest image where the profile keeps room for it.
constexpr std::uint32_t largestXOffset(const AppletProfile& profile) {
  if (!profile.offsetsKeepMinimumSize) return profile.maxImageWidth;
  return profile.maxImageWidth > profile.minImageWidth ? profile.maxImageWidth - profile.minImageWidth : 0;
}
constexpr std::uint32_t largestYOffset(const AppletProfile& profile) {
  if (!profile.offsetsKeepMinimumSize) return profile.maxImageHeight;
  return profile.maxImageHeight > profile.minImageHeight ? profile.maxImageHeight - profile.minImageHeight : 0;
}

// Row `row` of the alias table as it reads for camera `camera`.
struct CameraEventAlias {
  std::string alias;
  std::string designEvent;
};
CameraEventAlias cameraEventAlias(const EventAliasTable& table, std::size_t row, std::uint32_t camera);

// Two zero-terminated texts compared up to their first difference, so that a table of a hundred
// names stays within the compilers' limits of compile-time evaluation.
constexpr bool sameText(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// True when no two rows share an id or a name; meant for a static_assert beside each table.
consteval bool hasUniqueIdsAndNames(std::span<const ParameterRow> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      if (table[i].id == table[j].id || sameText(table[i].name, table[j].name)) return false;
    }
  }
  return true;
}

}  // namespace velq
