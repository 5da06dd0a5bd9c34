// The output-format setters of a Twin2xPlaneMono12 camera.
#include "applets/Twin2xPlaneMono12/Twin2xPlaneMono12.h"

#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "framework/ParameterValues.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

constexpr std::uint32_t gray8 = 3;  // FG_GRAY

}  // namespace

// The output stage selects 8 bits with 1 and 16 bits with 0.
void setFormat(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.format, value, checkTable(value, set.profile.outputFormats), throwOnError,
               [&] { writeRegister(set, DesignRegisterRole::OutputFormatSelect, value == gray8 ? 1 : 0); });
}

void setBitAlignment(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.bitAlignment, value, checkTable(value, enums::bitAlignments), throwOnError,
               [&] { writeRegister(set, DesignRegisterRole::OutputBitAlignment, value); });
}

}  // namespace velq::Twin2xPlaneMono12
