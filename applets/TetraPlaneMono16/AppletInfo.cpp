// TetraPlaneMono16's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/TetraPlaneMono16/AppletInfo.h"

#include <array>

#include "TetraPlaneMono16DesignImage.h"
#include "TetraPlaneMono16Icon.h"
#include "applets/TetraPlaneMono16/AppletProfile.h"
#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanSymbols.h"

namespace velq::TetraPlaneMono16 {
namespace {

constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{3, 3, 3, 3};

// The median's on and off are among the shared symbols.
constexpr std::array<std::span<const EnumEntry>, 0> ownEnumTables{};

}  // namespace

const InfoRecords infoRecords = [] {
  InfoRecords own = areaScan::familyInfoRecords;
  own.profile = &profile;
  own.description = "Framewell Applet with 16 bit image processing and median noise filter for four GigE Vision "
                    "grayscale area scan cameras.";
  own.appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1";
  own.buildVersion = "3.0.2.2.20170412.021733";
  own.identifier = "6cf67b92-5a18-4082-8e5c-450523eb8114";
  own.icon = {icon, iconSize};
  own.designImage = {designImage, designImageSize};
  own.portNumbers = portNumbers;
  own.enumValues = areaScan::enumValuesOf<profile, ownEnumTables>;
  return own;
}();

}  // namespace velq::TetraPlaneMono16
