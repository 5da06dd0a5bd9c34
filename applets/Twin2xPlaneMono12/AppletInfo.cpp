// Twin2xPlaneMono12's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/Twin2xPlaneMono12/AppletInfo.h"

#include <array>

#include "Twin2xPlaneMono12DesignImage.h"
#include "Twin2xPlaneMono12Icon.h"
#include "applets/Twin2xPlaneMono12/AppletProfile.h"
#include "applets/Twin2xPlaneMono12/Dimensions.h"
#include "applets/common/registry/LinkAggregationInfo.h"
#include "applets/common/registry/LinkAggregationSymbols.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

constexpr std::array<std::int32_t, cameraCount> portNumbers{9, 8};

// Every table this applet has is its profile's or the link-aggregation family's.
constexpr std::array<std::span<const EnumEntry>, 0> ownEnumTables{};

}  // namespace

const InfoRecords infoRecords = [] {
  InfoRecords own = linkAggregation::familyInfoRecords;
  own.profile = &profile;
  own.description = "Framewell Extended LAG for compatible link aggregation cameras with 12Bit image processing and "
                    "lookup table for two Gigabit Ethernet grayscale area scan cameras.";
  own.appletClass = "class=standard,family=framewell,type=dual,sensortype=area,color=gray,interface=gige,lag=2";
  own.buildVersion = "2.4.2.2.20161220.051053";
  own.identifier = "ca1f4110-3448-427e-b6bf-ce55ee1597f1";
  own.icon = {icon, iconSize};
  own.designImage = {designImage, designImageSize};
  own.portNumbers = portNumbers;
  own.enumValues = linkAggregation::enumValuesOf<profile, ownEnumTables>;
  return own;
}();

}  // namespace velq::Twin2xPlaneMono12
