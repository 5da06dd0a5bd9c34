// TetraPlaneMono8's information records: its texts, identifier, embedded icon and design image, and
// the symbols of its enumeration tables.
#include "applets/TetraPlaneMono8/AppletInfo.h"

#include <array>

#include "TetraPlaneMono8DesignImage.h"
#include "TetraPlaneMono8Icon.h"
#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanSymbols.h"
#include "applets/common/vocabulary/ParameterEnums.h"

namespace velq::TetraPlaneMono8 {
namespace {

// Assembles the applet's information records: a lambda copies the family's records, overwrites the
// fields that differ here and returns the result as one constant. The two tables above it feed
// that step, one with an entry per camera, the other with the applet's additional enumerations.
constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{2, 2, 2, 2};

// The lookup table brings enumerations of its own, which the median-only applets leave out.
constexpr std::array<std::span<const EnumEntry>, 2> ownEnumTables{enums::lutTypes, enums::lutImplementations};

}  // namespace

const InfoRecords infoRecords = [] {
  // Fields not assigned below keep the family's value, answer848 among them.
  InfoRecords own = areaScan::familyInfoRecords;
  own.profile = &profile;
  own.description = "Framewell Applet with 8 bit image processing, median noise filter and lookup table for four "
                    "GigE Vision grayscale area scan cameras.";
  own.appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1";
  own.buildVersion = "3.0.2.2.20170412.021943";
  own.identifier = "e9189a29-4e24-44e1-9258-7486ddc47727";
  own.icon = {icon, iconSize};
  own.designImage = {designImage, designImageSize};
  own.portNumbers = portNumbers;
  own.enumValues = areaScan::enumValuesOf<profile, ownEnumTables>;
  return own;
}();

}  // namespace velq::TetraPlaneMono8
