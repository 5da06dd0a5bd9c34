// TetraPlaneColor24's information records: its texts, identifier, embedded icon and design image,
// its answer to request 848 and the symbols of its enumeration tables.
#include "applets/TetraPlaneColor24/AppletInfo.h"

#include <array>

#include "TetraPlaneColor24DesignImage.h"
#include "TetraPlaneColor24Icon.h"
#include "applets/TetraPlaneColor24/AppletProfile.h"
#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanSymbols.h"

namespace velq::TetraPlaneColor24 {
namespace {

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{8, 8, 8, 8};

// The median's on and off are among the shared symbols.
constexpr std::array<std::span<const EnumEntry>, 0> ownEnumTables{};

}  // namespace

const InfoRecords infoRecords = [] {
  InfoRecords own = areaScan::familyInfoRecords;
  own.profile = &profile;
  own.description = "Framewell Applet with 8 bit image processing (per color component) and median noise filter for "
                    "4 GigE Vision RGB area scan cameras.";
  own.appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=rgb,interface=gige,lag=1";
  own.buildVersion = "3.0.2.2.20170412.022208";
  own.identifier = "c4e8e2ea-d6e0-49c0-a3af-2d5a5b329df9";
  own.icon = {icon, iconSize};
  own.designImage = {designImage, designImageSize};
  own.portNumbers = portNumbers;
  own.answer848 = 1;
  own.enumValues = areaScan::enumValuesOf<profile, ownEnumTables>;
  return own;
}();

}  // namespace velq::TetraPlaneColor24
