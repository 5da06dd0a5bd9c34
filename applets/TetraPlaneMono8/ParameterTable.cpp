// TetraPlaneMono8's parameter table: id, name and description text of every parameter, in
// registration order: the area-scan applets' shared rows with the applet's own between them.
#include "applets/TetraPlaneMono8/ParameterTable.h"
#include "applets/common/registry/AreaScanParameters.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr std::array<ParameterRow, 12> ownParameters{{
    {.id = FG_MEDIAN, .name = "FG_MEDIAN", .description = "Enable or disable the median filter."},
    {.id = FG_LUT_TYPE, .name = "FG_LUT_TYPE", .description = "Enables the LUT to be load with custom values or use the applet's processor."},
    {.id = FG_LUT_IMPLEMENTATION_TYPE, .name = "FG_LUT_IMPLEMENTATION_TYPE", .description = "Type of LUT implementation."},
    {.id = FG_LUT_IN_BITS, .name = "FG_LUT_IN_BITS", .description = "Pixel bit depth at LUT input."},
    {.id = FG_LUT_OUT_BITS, .name = "FG_LUT_OUT_BITS", .description = "Pixel bit depth at LUT output."},
    {.id = FG_LUT_VALUE, .name = "FG_LUT_VALUE", .description = "Field with LUT Values."},
    {.id = FG_LUT_CUSTOM_FILE, .name = "FG_LUT_CUSTOM_FILE", .description = "Filename with custom lookup table values."},
    {.id = FG_LUT_SAVE_FILE, .name = "FG_LUT_SAVE_FILE", .description = "Save current LUT configuration."},
    {.id = FG_PROCESSING_OFFSET, .name = "FG_PROCESSING_OFFSET", .description = "Offset correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_GAIN, .name = "FG_PROCESSING_GAIN", .description = "Gain correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_GAMMA, .name = "FG_PROCESSING_GAMMA", .description = "Gamma correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_INVERT, .name = "FG_PROCESSING_INVERT", .description = "Invert output. Available when LUT functionality is enabled."},
}};

}  // namespace

constexpr std::array<ParameterRow, parameterCount> parameterTable = areaScan::parameterTableWith(ownParameters);

static_assert(hasUniqueIdsAndNames(parameterTable));

}  // namespace velq::TetraPlaneMono8
