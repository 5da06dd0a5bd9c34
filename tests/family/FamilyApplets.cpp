// The family's rows. The four-camera area-scan applets take their figures from the rows of the
// area-scan matrix, typed from the same documents; the others are typed here.
#include "tests/family/FamilyApplets.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "tests/applets/areascan/AreaScanApplets.h"

namespace velq::testing {
namespace {

std::vector<std::int32_t> readOnlyIdsOf(std::span<const DocumentedParameter> parameters) {
  std::vector<std::int32_t> ids;
  for (const DocumentedParameter& parameter : parameters)
    if (parameter.access == Access::ReadOnly) ids.push_back(parameter.id);
  return ids;
}

// Each port its own value of every parameter a configuration file carries beyond the region.
std::vector<std::string> changesOf(const AreaScanApplet& row) {
  std::vector<std::string> changes;
  for (const std::span<const PortValues> values : {row.imageConfigurationValues, row.ownConfigurationValues})
    for (const PortValues& parameter : values)
      for (std::uint32_t port = 0; port < 4; ++port) {
        const double value = parameter.values[port];
        changes.push_back(std::string{parameter.name} + "@" + std::to_string(port) + "=" +
                          (parameter.form == ValueForm::Double ? std::to_string(value)
                                                               : std::to_string(static_cast<std::int64_t>(value))));
      }
  changes.push_back("FG_TIMEOUT@3=777");
  return changes;
}

bool documents(std::span<const DocumentedParameter> parameters, std::int32_t id) {
  for (const DocumentedParameter& parameter : parameters)
    if (parameter.id == id) return true;
  return false;
}

constexpr std::int32_t processingGainId = 300002;
// Port A's frame-buffer width in the area-scan and line-scan designs, and that of port A's first frame
// buffer in the link-aggregation designs.
constexpr const char* bufferXLength = "Device1_Process0_Buffer_XLength";
constexpr const char* linkAggregationXLength = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";

// Every area-scan applet has a trigger unit and a camera simulator and widths in steps of 4; the one
// with a processing lookup table bounds its gain at 256.
LoadedValueLimits areaScanLimits(const AreaScanApplet& row) {
  return {.maxImageWidth = row.maxImageWidth,
          .imageWidthStep = 4,
          .processingGainMax = documents(row.parameters, processingGainId) ? std::optional{256.0} : std::nullopt,
          .hasTriggerUnit = true,
          .hasCameraSimulator = true};
}

FamilyApplet areaScanRow(const AreaScanApplet& row) {
  return {.name = row.name,
          .ports = 4,
          .parameterCount = static_cast<std::int32_t>(row.parameters.size()),
          .readOnlyIds = readOnlyIdsOf(row.parameters),
          .lackedIds = {row.absentIds.begin(), row.absentIds.end()},
          .savedChanges = changesOf(row),
          .loadedValueLimits = areaScanLimits(row),
          .portAWidthRegister = bufferXLength,
          .unloadedKeys = {"FG_DIGIO_OUTPUT"}};
}

std::vector<FamilyApplet> rows() {
  std::vector<FamilyApplet> applets;
  for (const AreaScanApplet& row : areaScanApplets) applets.push_back(areaScanRow(row));
  // The link-aggregation applets share their read-only ids.
  const std::vector<std::int32_t> linkAggregationReadOnly{
      601,   2000,  2050,  3050,  3060,   3070,   3080,   3090,   4000,   5210,   8802,
      14010, 24010, 24020, 24030, 24092,  24108,  110075, 110086, 110087, 200395, 300006,
      300007, 300008, 300202, 300207, 300209, 300210, 300211, 300215, 300237, 300248};
  applets.push_back({
      .name = "Twin2xPlaneMosaic8",
      .ports = 2,
      .parameterCount = 99,
      .readOnlyIds = linkAggregationReadOnly,
      .lackedIds = {12200, 300001, 14020, 30102, 30099},
      .savedChanges = {"FG_WIDTH@1=2048", "FG_SCALINGFACTOR_RED@1=2.5", "FG_BAYERINIT@1=0", "FG_TIMEOUT@0=777"},
      .loadedValueLimits = {.maxImageWidth = 4096,
                            .imageWidthStep = 8,
                            .processingGainMax = 256.0,
                            .hasTriggerUnit = true,
                            .hasCameraSimulator = false},
      .portAWidthRegister = linkAggregationXLength,
      .unloadedKeys = {},
  });
  applets.push_back({
      .name = "Twin2xPlaneMono12",
      .ports = 2,
      .parameterCount = 93,
      .readOnlyIds = linkAggregationReadOnly,
      .lackedIds = {13000, 13010, 13020, 13030, 300009, 300010, 300011},
      .savedChanges = {"FG_WIDTH@1=2048", "FG_FORMAT@1=1", "FG_PROCESSING_GAIN@1=2.5", "FG_TIMEOUT@0=777"},
      .loadedValueLimits = {.maxImageWidth = 4096,
                            .imageWidthStep = 16,
                            .processingGainMax = 4096.0,
                            .hasTriggerUnit = true,
                            .hasCameraSimulator = false},
      .portAWidthRegister = linkAggregationXLength,
      .unloadedKeys = {},
  });
  // The line-scan applets share their switch table. Port D's simulator line is set before its camera
  // format, which a file holds first: on the mono applets MONO14.
  const std::vector<std::int32_t> lineScanReadOnly{601,   2000,  2050,  3050,  3060,  3070,  3080,
                                                   3090,  4000,  5210,  14010, 24010, 24020, 24030,
                                                   24092, 24108, 30100, 30101, 30103, 110086, 110087};
  const std::vector<std::int32_t> lineScanLacked{12200, 13000, 200351, 300002, 300001};
  for (const auto& [name, portDFormat] :
       {std::pair{"TetraScanMono16", "7"}, std::pair{"TetraScanMono8", "7"}, std::pair{"TetraScanColor24", "3"}})
    applets.push_back({.name = name,
                       .ports = 4,
                       .parameterCount = 38,
                       .readOnlyIds = lineScanReadOnly,
                       .lackedIds = lineScanLacked,
                       .savedChanges = {"FG_WIDTH@1=4096", "FG_HEIGHT@2=2000", "FG_YOFFSET@2=100",
                                        "FG_DIGIO_OUTPUT@3=2", "FG_GEN_ROLL@0=255", "FG_GEN_WIDTH@3=2000",
                                        "FG_GEN_LINE_GAP@3=10", std::string{"FG_GBE_CAMTYPE@3="} + portDFormat,
                                        "FG_TIMEOUT@3=777"},
                       .loadedValueLimits = {.maxImageWidth = 16384,
                                             .imageWidthStep = 4,
                                             .processingGainMax = std::nullopt,
                                             .hasTriggerUnit = false,
                                             .hasCameraSimulator = true},
                       .portAWidthRegister = bufferXLength,
                       .unloadedKeys = {}});
  return applets;
}

}  // namespace

std::span<const FamilyApplet> familyApplets() {
  static const std::vector<FamilyApplet> applets = rows();
  return applets;
}

std::vector<FamilyApplet> lookupTableApplets() {
  std::vector<FamilyApplet> applets;
  std::copy_if(familyApplets().begin(), familyApplets().end(), std::back_inserter(applets),
               [](const FamilyApplet& applet) { return applet.loadedValueLimits.processingGainMax.has_value(); });
  return applets;
}

}  // namespace velq::testing
