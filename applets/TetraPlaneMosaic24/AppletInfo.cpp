// TetraPlaneMosaic24's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/TetraPlaneMosaic24/AppletInfo.h"

#include <array>

#include "TetraPlaneMosaic24DesignImage.h"
#include "TetraPlaneMosaic24Icon.h"
#include "applets/TetraPlaneMosaic24/AppletProfile.h"
#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanSymbols.h"
#include "applets/common/vocabulary/ParameterEnums.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{8, 8, 8, 8};

// The one enumeration this applet adds to the records. It is a template argument of enumValuesOf,
// so it has to be a constant with static storage.
constexpr std::array<std::span<const EnumEntry>, 1> ownEnumTables{enums::bayerPatterns};

}  // namespace

// Starts from a copy of the family's records, so a field not assigned here keeps the family's
// value.
const InfoRecords infoRecords = [] {
  InfoRecords own = areaScan::familyInfoRecords;
  // Only the address is stored; profile is a namespace-scope object and therefore outlives any use
  // of the records.
  own.profile = &profile;
  own.description = "Framewell Applet with 8 bit image processing (per color component) and white balancing for "
                    "four GigE Vision Bayer area scan cameras.";
  own.appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=bayer,interface=gige,lag=1";
  own.buildVersion = "3.0.2.2.20170412.021518";
  own.identifier = "50dda054-2391-4430-a837-dec9b5301acc";
  // Data and size belong together, here and for the design image: a size taken from another array
  // would misstate the length.
  own.icon = {icon, iconSize};
  own.designImage = {designImage, designImageSize};
  own.portNumbers = portNumbers;
  own.enumValues = areaScan::enumValuesOf<profile, ownEnumTables>;
  return own;
}();

}  // namespace velq::TetraPlaneMosaic24
