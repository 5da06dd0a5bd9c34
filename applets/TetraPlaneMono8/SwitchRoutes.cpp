// TetraPlaneMono8's switch routes: the area-scan applets' shared routes and those of its median
// filter and lookup table.
#include <array>

#include "applets/TetraPlaneMono8/AppletTables.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/registry/IdIndex.h"
#include "applets/common/registry/ParameterIds.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr std::array<SetterRow, 12> ownSetRoutes{{
    {FG_MEDIAN, &fromInt32<setMedian>},
    {FG_LUT_TYPE, &fromInt32<setLutType>},
    {FG_LUT_SAVE_FILE, &fromText<setLutSaveFile>},
    {FG_LUT_CUSTOM_FILE, &fromText<setLutCustomFile>},
    {FG_LUT_VALUE, &lutValueByType},
    {FG_PROCESSING_GAIN, &fromDouble<setProcessingGain>},
    {FG_PROCESSING_GAMMA, &fromDouble<setProcessingGamma>},
    {FG_PROCESSING_OFFSET, &fromDouble<setProcessingOffset>},
    {FG_PROCESSING_INVERT, &fromInt32<setProcessingInvert>},
    {FG_LUT_IMPLEMENTATION_TYPE, nullptr},
    {FG_LUT_IN_BITS, nullptr},
    {FG_LUT_OUT_BITS, nullptr},
}};

constexpr std::array<GetterRow, 12> ownGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  return std::array<GetterRow, 12>{{
      {FG_MEDIAN, cached<&Block::median>},
      {FG_LUT_TYPE, cached<&Block::lutType>},
      {FG_LUT_SAVE_FILE, getLutSaveFile},
      {FG_LUT_CUSTOM_FILE, getLutCustomFile},
      {FG_LUT_VALUE, nullptr, &lutValueOrRange},
      {FG_PROCESSING_GAIN, cached<&Block::processingGain>},
      {FG_PROCESSING_GAMMA, cached<&Block::processingGamma>},
      {FG_PROCESSING_OFFSET, cached<&Block::processingOffset>},
      {FG_PROCESSING_INVERT, cached<&Block::processingInvert>},
      {FG_LUT_IMPLEMENTATION_TYPE, constant<0>},  // full LUT
      {FG_LUT_IN_BITS, fromProfile<&AppletProfile::lutInBits>},
      {FG_LUT_OUT_BITS, fromProfile<&AppletProfile::lutOutBits>},
  }};
}();

constexpr auto setRoutes = areaScan::setRoutesWith(ownSetRoutes);
constexpr auto getRoutes = areaScan::getRoutesWith(ownGetRoutes);
static_assert(setRoutes.size() == 94 && getRoutes.size() == 86);

constexpr IdIndex setIndex{setRoutes};
constexpr IdIndex getIndex{getRoutes};

}  // namespace

const SetterRow* setRouteOf(std::int32_t id) { return setIndex.find(id); }
const GetterRow* getRouteOf(std::int32_t id) { return getIndex.find(id); }

}  // namespace velq::TetraPlaneMono8
