// Twin2xPlaneMosaic8's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/Twin2xPlaneMosaic8/AppletInfo.h"

#include <array>

#include "Twin2xPlaneMosaic8DesignImage.h"
#include "Twin2xPlaneMosaic8Icon.h"
#include "applets/Twin2xPlaneMosaic8/AppletProfile.h"
#include "applets/Twin2xPlaneMosaic8/Dimensions.h"
#include "applets/common/registry/LinkAggregationInfo.h"
#include "applets/common/registry/LinkAggregationSymbols.h"
#include "applets/common/vocabulary/ParameterEnums.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, cameraCount> portNumbers{8, 8};

// The profile assigns only the output formats as an enumeration table of its own, so the Bayer
// patterns are listed here. The array serves as a template argument below and must therefore stay
// a compile-time constant.
constexpr std::array<std::span<const EnumEntry>, 1> ownEnumTables{enums::bayerPatterns};

}  // namespace

// Starts from a copy of the family's records and overwrites the applet's own fields, so a field
// not assigned here keeps the family's value. The copy has to come first, or it would undo the
// assignments.
const InfoRecords infoRecords = [] {
  InfoRecords own = linkAggregation::familyInfoRecords;
  // Holds the profile's address, which stays valid because the profile is a namespace-scope
  // object.
  own.profile = &profile;
  own.description = "Framewell Extended LAG for compatible link aggregation cameras with high quality extended Bayer "
                    "(QX2) demosaicing, 8Bit image processing, white balancing and lookup table for two Gigabit "
                    "Ethernet grayscale area scan cameras with Bayer CFA.";
  own.appletClass = "class=standard,family=framewell,type=dual,sensortype=area,color=bayer,interface=gige,lag=2";
  own.buildVersion = "2.4.2.2.20161220.050922";
  own.identifier = "6ac03c62-3e01-4b18-84eb-a935db588e4b";
  // Each data pointer is paired with the size from its own header, and the two must change
  // together.
  own.icon = {icon, iconSize};
  own.designImage = {designImage, designImageSize};
  own.portNumbers = portNumbers;
  own.enumValues = linkAggregation::enumValuesOf<profile, ownEnumTables>;
  return own;
}();

}  // namespace velq::Twin2xPlaneMosaic8
