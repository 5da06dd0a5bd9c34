// The switch routes that every camera applet family shares: the region of interest and image format,
// the applet's constants, and those of a lookup table's source, processing and single gray table;
// the trigger unit's are its own. The read-only ids of the status and runtime parameters stand
// beside them.
#pragma once

#include <array>

#include "applets/common/camera/CameraGetters.h"
#include "applets/common/camera/ImageFormat.h"
#include "applets/common/camera/ImageProcessing.h"
#include "applets/common/camera/RegionOfInterest.h"
#include "applets/common/shapes/GetRoutes.h"
#include "applets/common/shapes/SetRoutes.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::sharedRoutes {

inline constexpr std::array<SetterRow, 5> regionAndTimeoutSetRoutes{{
    {FG_WIDTH, &fromInt32<setWidth>},
    {FG_HEIGHT, &fromInt32<setHeight>},
    {FG_XOFFSET, &fromInt32<setXOffset>},
    {FG_YOFFSET, &fromInt32<setYOffset>},
    {FG_TIMEOUT, &fromInt32<setTimeout>},
}};

// The output format as the designs keep it that write none of it.
inline constexpr std::array<SetterRow, 2> imageFormatSetRoutes{{
    {FG_FORMAT, &fromInt32<setFormat>},
    {FG_BITALIGNMENT, &fromInt32<setBitAlignment>},
}};

inline constexpr auto imageSetRoutes = joined(regionAndTimeoutSetRoutes, imageFormatSetRoutes);

// The lookup table's source, its files and the processing parameters it is computed from; the
// routes of its values are the applet's own.
inline constexpr std::array<SetterRow, 7> lookupTableSetRoutes{{
    {FG_LUT_TYPE, &fromInt32<setLutType>},
    {FG_LUT_SAVE_FILE, &fromText<setLutSaveFile>},
    {FG_LUT_CUSTOM_FILE, &fromText<setLutCustomFile>},
    {FG_PROCESSING_GAIN, &fromDouble<setProcessingGain>},
    {FG_PROCESSING_GAMMA, &fromDouble<setProcessingGamma>},
    {FG_PROCESSING_OFFSET, &fromDouble<setProcessingOffset>},
    {FG_PROCESSING_INVERT, &fromInt32<setProcessingInvert>},
}};

// The single gray table's values: a block for type code 4096, one entry for every other type code.
inline void lutValueByType(const CameraSet& set, const void* value, std::int32_t type) {
  if (type == ValueType::FieldValues) setLutValueRange(set, static_cast<const FieldValueBlock*>(value), true);
  else setLutValue(set, static_cast<const IndexedValue*>(value), true);
}

inline constexpr std::array<std::int32_t, 3> lookupTableReadOnlyIds{FG_LUT_IMPLEMENTATION_TYPE, FG_LUT_IN_BITS,
                                                                    FG_LUT_OUT_BITS};

// The description query is read-only like the parameters here.
inline constexpr std::array<std::int32_t, 30> readOnlyIds{
    FG_APC_STOP_TIMEOUT, FG_CAMSTATUS, FG_CAMSTATUS_EXTENDED, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_NR_OF_PROCESSES,
    FG_DMA_PORT, FG_CAM_PORT, FG_PIXELDEPTH, FG_TRANSFER_LEN, FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL,
    FG_DIGIO_INPUT, FG_APPLET_ID, FG_APPLET_VERSION, FG_APPLET_REVISION, FG_DMASTATUS, FG_HAP_FILE,
    FG_PARAMETER_DESCRIPTION, FG_SOFTWARETRIGGER_IS_BUSY, FG_FILLLEVEL, FG_OVERFLOW,
    FG_CAMERA_ACTION_COMMAND_PENDING_COUNT, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, FG_TRIGGERIN_STATS_PULSECOUNT,
    FG_TRIGGERIN_STATS_FREQUENCY, FG_TRIGGERIN_STATS_MINFREQUENCY, FG_TRIGGERIN_STATS_MAXFREQUENCY,
    FG_TRIGGERQUEUE_FILLLEVEL, FG_TRIGGEROUT_STATS_PULSECOUNT, FG_MISSING_CAMERA_FRAME_RESPONSE};

inline constexpr std::array<GetterRow, 7> imageGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  return std::array<GetterRow, 7>{{
      {FG_WIDTH, cached<&Block::width>},
      {FG_HEIGHT, cached<&Block::height>},
      {FG_XOFFSET, cached<&Block::xOffset>},
      {FG_YOFFSET, cached<&Block::yOffset>},
      {FG_TIMEOUT, cached<&Block::timeout>},
      {FG_FORMAT, cached<&Block::format>},
      {FG_BITALIGNMENT, cached<&Block::bitAlignment>},
  }};
}();

inline constexpr std::array<GetterRow, 10> lookupTableGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  return std::array<GetterRow, 10>{{
      {FG_LUT_TYPE, cached<&Block::lutType>},
      {FG_LUT_SAVE_FILE, getLutSaveFile},
      {FG_LUT_CUSTOM_FILE, getLutCustomFile},
      {FG_PROCESSING_GAIN, cached<&Block::processingGain>},
      {FG_PROCESSING_GAMMA, cached<&Block::processingGamma>},
      {FG_PROCESSING_OFFSET, cached<&Block::processingOffset>},
      {FG_PROCESSING_INVERT, cached<&Block::processingInvert>},
      {FG_LUT_IMPLEMENTATION_TYPE, constant<0>},  // full LUT
      {FG_LUT_IN_BITS, fromProfile<&AppletProfile::lutInBits>},
      {FG_LUT_OUT_BITS, fromProfile<&AppletProfile::lutOutBits>},
  }};
}();

// The single gray table's values: a block for type code 4096, one entry for every other type code.
inline void lutValueOrRange(const CameraGet& get, void* value, std::int32_t type) {
  if (type == ValueType::FieldValues) getLutValueRange(get, value);
  else getLutValue(get, value);
}

inline constexpr std::array<GetterRow, 7> appletGetRoutes = [] {
  using namespace getters;
  return std::array<GetterRow, 7>{{
      {FG_PIXELDEPTH, fromProfile<&AppletProfile::pixelDepth>},
      {FG_APPLET_ID, constant<0>},
      {FG_APPLET_VERSION, fromProfile<&AppletProfile::appletVersion>},
      {FG_APPLET_REVISION, fromProfile<&AppletProfile::appletRevision>},
      {FG_DMASTATUS, getDmaStatus},
      {FG_HAP_FILE, getHapFile},
      {FG_OVERFLOW, fromRegister<DesignRegisterRole::BufferOverflow>},
  }};
}();

}  // namespace velq::sharedRoutes
