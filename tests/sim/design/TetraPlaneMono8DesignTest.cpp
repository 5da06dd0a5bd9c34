// The TetraPlaneMono8 design as the build embeds it, checked against the register roles, naming
// rules and event alias table of the applet's documents, and against the .hap file of the build.
#include "TetraPlaneMono8DesignImage.h"
#include "sim/design/DesignImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velq::sim {
namespace {

// Bounds the camera loops below; withCamera writes one digit, so a count above 10 would not give
// proper names.
constexpr int cameraCount = 4;

// Decoded once, on first use, and shared by the tests as a reference that stays valid until the
// program ends. An image that does not decode gives an empty Design, so the tests fail on their
// comparisons instead of reading an empty optional.
const Design& embeddedDesign() {
  static const Design design = [] {
    std::optional<Design> decoded =
        decodeDesignImage(velq::TetraPlaneMono8::designImage, velq::TetraPlaneMono8::designImageSize);
    return decoded ? *decoded : Design{};
  }();
  return design;
}

// Replaces each '#' with the one digit of `camera`, which must be 0 to 9. A pattern without '#'
// comes back unchanged, which the shared roles rely on. The event test also passes trigger input
// numbers through it.
std::string withCamera(std::string_view pattern, int camera) {
  std::string name(pattern);
  std::replace(name.begin(), name.end(), '#', static_cast<char>('0' + camera));
  return name;
}

// The naming rules: camera paths are processes 0 to 3, the trigger unit is process 4.
std::string designNameOf(std::string_view role, int camera) {
  // For camera 3, "Process#_Buffer_XLength" becomes "Device1_Process3_Buffer_XLength". A trigger
  // role keeps its process at 4 and carries the camera further on:
  // "Trigger_TriggerCam#_Downscale_Clear_Mode" for camera 2 becomes
  // "Device1_Process4_Trigger_TriggerCam2_Downscale_Clear_Mode".
  if (role.starts_with("Process#_")) {
    return "Device1_" + withCamera(role, camera);
  }
  return "Device1_Process4_" + withCamera(role, camera);
}

// How many design parameters a role stands for: All gives four, one per camera; NotCamera0 gives
// three, for cameras 1 to 3; Shared gives a single one, whose name holds no '#'.
enum class Cameras { All, NotCamera0, Shared };

// The name is a pattern for designNameOf, without the "Device1_" prefix and, for trigger roles,
// without "Process4_".
struct Role {
  std::string_view name;
  Cameras cameras;
};

// The 64 design-parameter roles of TetraPlaneMono8.
constexpr Role parameterRoles[] = {
    {"Process#_LookupTable_LookupTable_LUTcontent", Cameras::All},
    {"Trigger_TriggerCam#_TriggerOutput_Select0_Select_Select", Cameras::All},
    {"Trigger_TriggerCam#_TriggerOutput_Select1_Select_Select", Cameras::All},
    {"Trigger_TriggerCam#_TriggerMode_SelectExternal_Select", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_Enable_Select", Cameras::All},
    {"Trigger_Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", Cameras::All},
    {"Trigger_TriggerCam#_Generators_ClearQueuePulse_Mode", Cameras::All},
    {"Trigger_TriggerCam#_Generators_EnableQueue_Select", Cameras::All},
    {"Trigger_TriggerCam#_Downscale_Clear_Mode", Cameras::All},
    {"Trigger_TriggerCam#_Generators_ClearDownscale_Mode", Cameras::All},
    {"Trigger_TriggerCam#_Synchronize_SlaveMode_Select", Cameras::NotCamera0},
    {"Process#_Cam_PixelFormat", Cameras::All},
    {"Process#_Buffer_XLength", Cameras::All},
    {"Process#_Buffer_YLength", Cameras::All},
    {"Process#_Buffer_XOffset", Cameras::All},
    {"Process#_Buffer_YOffset", Cameras::All},
    {"Process#_Buffer_FillLevel", Cameras::All},
    {"Process#_Buffer_Overflow", Cameras::All},
    {"Process#_MedianOff_Value", Cameras::All},
    {"Trigger_TriggerCam#_Generators_Generator_MinimumPeriod_Number", Cameras::All},
    {"Trigger_Monitoring_ReadQueueStatus_Status", Cameras::Shared},
    {"Trigger_Monitoring_ClearOverrideCam#_Mode", Cameras::All},
    {"Trigger_TriggerInput_Debounce8_Prescale_Period", Cameras::Shared},
    {"Trigger_TriggerInput_InputStatus_Status", Cameras::Shared},
    {"Trigger_TriggerCam#_InputSelect_Select_Select", Cameras::All},
    {"Trigger_TriggerCam#_InputSelect_Polarity_Invert", Cameras::All},
    {"Trigger_TriggerCam#_Downscale_Downscale_Downscale", Cameras::All},
    {"Trigger_TriggerCam#_Downscale_Downscale_SelectedPulse", Cameras::All},
    {"Trigger_TriggerCam#_InputSelect_BypassSelect_Select", Cameras::All},
    {"Trigger_TriggerCam#_TriggerMode_SoftwareTrigger_Mode", Cameras::All},
    {"Trigger_TriggerCam#_Generators_Generator_MaximumReached_Status", Cameras::All},
    {"Trigger_TriggerCam#_Generators_QueueValue_Status", Cameras::All},
    {"Trigger_TriggerCam#_InputStatistics_ReadPulses_Status", Cameras::All},
    {"Trigger_TriggerCam#_InputStatistics_ClearPulses_Mode", Cameras::All},
    {"Trigger_TriggerCam#_InputStatistics_ReadPeriod_Status", Cameras::All},
    {"Trigger_TriggerCam#_InputStatistics_ReadMax_Status", Cameras::All},
    {"Trigger_TriggerCam#_InputStatistics_ReadMin_Status", Cameras::All},
    {"Trigger_TriggerCam#_InputStatistics_ClearMinMax_Value", Cameras::All},
    {"Trigger_TriggerCam#_Generators_Sequence_Downscale", Cameras::All},
    {"Trigger_TriggerCam#_Generators_Sequence_SelectedPulse", Cameras::All},
    {"Trigger_TriggerCam#_Generators_Queue_QueueFullValue_Number", Cameras::All},
    {"Trigger_TriggerCam#_Generators_Queue_QueueEnabled_Select", Cameras::All},
    {"Trigger_TriggerCam#_Hysteresis_OnLevel_Number", Cameras::All},
    {"Trigger_TriggerCam#_Hysteresis_OffLevel_Number", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Width_Width", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", Cameras::All},
    {"Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Width_Width", Cameras::All},
    {"Trigger_TriggerCam#_TriggerCamera_SelectTriggerCamera_Select_Select", Cameras::All},
    {"Trigger_TriggerCam#_TriggerCamera_SelectTriggerCamera_Polarity_Invert", Cameras::All},
    {"Trigger_TriggerCam#_TriggerCamera_ActionCommand_PendingActionCmdCount", Cameras::All},
    {"Trigger_TriggerCam#_TriggerOutput_Select0_Polarity_Invert", Cameras::All},
    {"Trigger_TriggerCam#_TriggerOutput_Select1_Polarity_Invert", Cameras::All},
    {"Trigger_TriggerCam#_OutputStatistics_Select_Select", Cameras::All},
    {"Trigger_TriggerCam#_OutputStatistics_ReadPulses_Status", Cameras::All},
    {"Trigger_TriggerCam#_OutputStatistics_ClearPulses_Mode", Cameras::All},
    {"Trigger_Monitoring_ClearMissingFrame_Cam#_Mode", Cameras::All},
    {"Trigger_TriggerCam#_OutputEvent_Select_Select", Cameras::All},
};

// Register names carry no device or process prefix, so they go through withCamera and not
// designNameOf. Eight roles for four cameras make the 32 registers of the design.
constexpr std::string_view boardRegisterRoles[] = {
    "CamGenEnable#", "CamGenStart#",  "CamGenWidth#",   "CamGenLineWidth#",
    "CamGenHeight#", "CamGenActive#", "CamGenPassive#", "CamGenRoll#",
};

// The design event names of the alias table: per camera, with the camera digit of row 1 and 2,
// 19 to 23 and 24 and 25 replaced; the trigger-input rows 3 to 18 are the same for every camera.
constexpr std::string_view cameraEvents[] = {
    "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam#_FrameStart",
    "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam#_FrameEnd",
    "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam#Override",
    "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam#MissingFrame",
    "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam#HysteresisOn",
    "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam#HysteresisOff",
    "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam#OutputEvent",
};
// Kept apart from cameraEvents because the design must hold these with the registered flag 0,
// while the events of the other two tables must have 1.
constexpr std::string_view portTransferEvents[] = {
    "Device1_Process4_Trigger_Monitoring_FVAL_CamPort#TransferStart",
    "Device1_Process4_Trigger_Monitoring_FVAL_CamPort#TransferEnd",
};
// Here '#' is the number of a trigger input, 0 to 7, not of a camera; the two patterns give 16
// names.
constexpr std::string_view triggerInputEvents[] = {
    "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin#",
    "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin#",
};
constexpr int triggerInputCount = 8;

// A multiset keeps repeated names, so a parameter that is in the design twice shows up in the
// comparisons instead of merging into one.
std::multiset<std::string> parameterNames() {
  const std::vector<std::string>& names = embeddedDesign().parameters;
  return {names.begin(), names.end()};
}

// Exactly one: a name that occurs twice fails just as a missing one does.
bool hasParameter(const std::string& name) { return parameterNames().count(name) == 1; }

// Names in `from` that `other` lacks, so that a failure lists only the wrong names.
std::vector<std::string> lacking(const std::multiset<std::string>& from, const std::multiset<std::string>& other) {
  std::vector<std::string> names;
  // Both ranges must be sorted, which a multiset guarantees. Repeats are counted: a name held
  // twice in `from` and once in `other` is listed once.
  std::set_difference(from.begin(), from.end(), other.begin(), other.end(), std::back_inserter(names));
  return names;
}

// Checks both directions, since either difference alone would be empty when one side merely
// contains the other. Neither check stops the test, so one run reports the missing and the surplus
// names together.
void expectSameNames(const std::multiset<std::string>& actual, const std::multiset<std::string>& expected) {
  EXPECT_EQ(lacking(expected, actual), std::vector<std::string>{}) << "missing from the design";
  EXPECT_EQ(lacking(actual, expected), std::vector<std::string>{}) << "not expected in the design";
}

TEST(TetraPlaneMono8Design, HapFileHoldsTheEmbeddedBytes) {
  // The path is relative, so the test has to run with the folder that holds the .hap file as its
  // working directory. Binary mode keeps Windows from translating line ends in the image.
  std::ifstream file("TetraPlaneMono8.hap", std::ios::binary);
  ASSERT_TRUE(file) << "TetraPlaneMono8.hap is missing from the output folder";
  // Stream buffer iterators hand over the raw bytes; formatted reading would skip those that look
  // like white space.
  const std::vector<std::uint8_t> fileBytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

  const std::vector<std::uint8_t> embedded(velq::TetraPlaneMono8::designImage,
                                           velq::TetraPlaneMono8::designImage + velq::TetraPlaneMono8::designImageSize);
  // Compares lengths as well as contents, so a cut or extended file fails too.
  EXPECT_EQ(fileBytes, embedded);
}

TEST(TetraPlaneMono8Design, EmbeddedImageDecodesAsTheApplet) {
  // An image that failed to decode shows here first, as an empty name and zero counts.
  EXPECT_EQ(embeddedDesign().name, "TetraPlaneMono8");
  // 60 roles for four cameras, one for three cameras and three shared ones: 240 + 3 + 3 = 246.
  EXPECT_EQ(embeddedDesign().parameters.size(), 246u);
  EXPECT_EQ(embeddedDesign().registers.size(), 32u);
  // Seven camera events and two port transfer events for each of four cameras, and two events for
  // each of eight trigger inputs: 28 + 8 + 16 = 52.
  EXPECT_EQ(embeddedDesign().events.size(), 52u);
}

TEST(TetraPlaneMono8Design, HasTheDesignNamesTheDocumentsGiveAsExamples) {
  // These names are written out in full, not built by designNameOf, so a mistake in that helper or
  // in the role table cannot hide itself here.
  for (const char* name : {"Device1_Process2_Cam_PixelFormat", "Device1_Process3_Buffer_XLength",
                           "Device1_Process0_Buffer_XLength",
                           "Device1_Process4_Trigger_TriggerCam2_TriggerOutput_Select0_Select_Select",
                           "Device1_Process4_Trigger_Monitoring_ClearOverrideCam1_Mode",
                           "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period"}) {
    EXPECT_TRUE(hasParameter(name)) << name;
  }
}

TEST(TetraPlaneMono8Design, HasSlaveModeForCameras1To3Only) {
  // The absence is checked by name because a count of parameters would not tell which camera lacks
  // the role.
  EXPECT_FALSE(hasParameter("Device1_Process4_Trigger_TriggerCam0_Synchronize_SlaveMode_Select"));
  for (const char* name : {"Device1_Process4_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",
                           "Device1_Process4_Trigger_TriggerCam2_Synchronize_SlaveMode_Select",
                           "Device1_Process4_Trigger_TriggerCam3_Synchronize_SlaveMode_Select"}) {
    EXPECT_TRUE(hasParameter(name)) << name;
  }
}

TEST(TetraPlaneMono8Design, HasExactlyTheDesignParametersOfTheRoleTable) {
  std::multiset<std::string> expected;
  for (const Role& role : parameterRoles) {
    if (role.cameras == Cameras::Shared) {
      // The camera number has no effect here, as a shared role has no '#' to replace. Inserting it
      // once per camera would expect four copies of one name.
      expected.insert(designNameOf(role.name, 0));
      continue;
    }
    // Starts at camera 1 for the NotCamera0 role, which leaves out the name that the test above
    // requires to be absent.
    for (int camera = role.cameras == Cameras::NotCamera0 ? 1 : 0; camera < cameraCount; ++camera) {
      expected.insert(designNameOf(role.name, camera));
    }
  }
  // Checks the role table itself before the design is measured against it: a row lost, repeated or
  // given the wrong Cameras value changes the total. Making a shared role All, for example, would
  // give 249.
  ASSERT_EQ(expected.size(), 246u);
  expectSameNames(parameterNames(), expected);
}

// An idle generator has sent every pulse: its maximum-reached status reads non-zero, which with an
// empty queue is what makes the software trigger not busy. Every other status of an idle board,
// the queue value and monitoring bits, the statistics, fill levels and inputs among them, reads 0.
TEST(TetraPlaneMono8Design, PowersUpAsAnIdleBoard) {
  // Four entries with the value 1, one per camera. Parameters that power up as 0 are not listed.
  std::map<std::string, std::uint64_t> idle;
  for (int camera = 0; camera < cameraCount; ++camera) {
    idle.emplace(designNameOf("Trigger_TriggerCam#_Generators_Generator_MaximumReached_Status", camera), 1);
  }
  std::map<std::string, std::uint64_t> poweredUp;
  for (const auto& [position, value] : embeddedDesign().powerUpValues) {
    // Turns positions into names, so that a failure prints readable parameters. at() throws for a
    // position past the last parameter, which fails the test instead of reading beyond the list.
    poweredUp.emplace(embeddedDesign().parameters.at(position), value);
  }
  // The whole maps must match, so an extra parameter fails even if its stored value is 0.
  EXPECT_EQ(poweredUp, idle);
}

TEST(TetraPlaneMono8Design, BoardRegistersAreTheCameraSimulatorsWritable32BitRegisters) {
  std::multiset<std::string> expected;
  for (const std::string_view role : boardRegisterRoles) {
    for (int camera = 0; camera < cameraCount; ++camera) {
      expected.insert(withCamera(role, camera));
    }
  }
  std::multiset<std::string> names;
  // A set drops repeats; its size is compared with the number of registers at the end to show that
  // no two share an address.
  std::set<std::uint32_t> addresses;
  for (const DesignRegister& reg : embeddedDesign().registers) {
    names.insert(reg.name);
    addresses.insert(reg.address);
    EXPECT_EQ(reg.width, 32u) << reg.name;
    EXPECT_TRUE(reg.writable) << reg.name;
    // The direct-register-access id, address + 1000000, must stay within 1000001 to 2000000.
    EXPECT_GE(reg.address, 1u) << reg.name;
    // The largest address gives the largest id: 1000000 + 1000000 = 2000000.
    EXPECT_LE(reg.address, 1000000u) << reg.name;
  }
  expectSameNames(names, expected);
  // Two names written out in full, as a check that does not depend on the role table or on
  // withCamera.
  EXPECT_TRUE(names.count("CamGenRoll3") == 1 && names.count("CamGenLineWidth0") == 1);
  EXPECT_EQ(addresses.size(), embeddedDesign().registers.size()) << "addresses are not distinct";
}

TEST(TetraPlaneMono8Design, EventsAreThoseOfTheAliasTableAndOnlyPortTransfersUnregistered) {
  std::multiset<std::string> expectedRegistered;
  std::multiset<std::string> expectedUnregistered;
  for (int camera = 0; camera < cameraCount; ++camera) {
    for (const std::string_view event : cameraEvents) {
      expectedRegistered.insert(withCamera(event, camera));
    }
    for (const std::string_view event : portTransferEvents) {
      expectedUnregistered.insert(withCamera(event, camera));
    }
  }
  // These events belong to inputs and not to cameras, so they are added outside the camera loop;
  // inside it each would be expected four times.
  for (int input = 0; input < triggerInputCount; ++input) {
    for (const std::string_view event : triggerInputEvents) {
      expectedRegistered.insert(withCamera(event, input));
    }
  }

  std::multiset<std::string> registered;
  std::multiset<std::string> unregistered;
  for (const DesignEvent& event : embeddedDesign().events) {
    // The decoder keeps any int as the flag, as the -2 in the image tests shows, so the range is
    // checked here. Any value but 1 is sorted into the unregistered names below, and this check is
    // what reports a value such as 2.
    EXPECT_TRUE(event.registered == 0 || event.registered == 1) << event.name;
    (event.registered == 1 ? registered : unregistered).insert(event.name);
  }
  // Comparing the two groups separately catches an event that has the right name but the wrong
  // flag: it would be missing from one group and surplus in the other.
  expectSameNames(registered, expectedRegistered);
  expectSameNames(unregistered, expectedUnregistered);
  // One full name from each group, independent of the patterns. The port transfer name has no
  // underscore between the digit and "TransferEnd", unlike the FrameStart one.
  EXPECT_EQ(registered.count("Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"), 1u);
  EXPECT_EQ(unregistered.count("Device1_Process4_Trigger_Monitoring_FVAL_CamPort3TransferEnd"), 1u);
}

}  // namespace
}  // namespace velq::sim
