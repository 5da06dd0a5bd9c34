// The names an applet takes from its design and its runtime: event masks with their aliases, and
// the "DRA_" and "DGXA_" parameters with their indices after the parameter table.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "applets/common/registry/EventRegistration.h"
#include "applets/common/registry/PublishedNames.h"
#include "framework/ParameterInfoStore.h"
#include "tests/applets/common/DesignRegisterTesting.h"

namespace velq::testing {
namespace {

// Published names take indices from here on, so the first one gets 93.
constexpr std::int32_t tableSize = 93;

class EventRegistrationTest : public DesignRegisterTest {
protected:
  // Replaces the fixture's design by one that holds only the given events, so record numbers start
  // at 0 with the first line.
  void openEvents(const std::string& events) { openDesign("design Events\n" + events); }
  ParameterRegistry registry;
};

// Each row gives the alias and then the design's event name. Rows are written for camera 0 and
// reused for the other cameras.
constexpr std::array<EventAlias, 2> aliasRows{{
    {"FG_EVENT_CAM0", "event_Cam0"},
    {"FG_TWIN", "twin"},
}};
// Both spellings are needed: the alias FG_EVENT_CAM0 contains CAM0 and the event event_Cam0
// contains Cam0. FG_TWIN's row contains neither, so it is the same on every camera's pass.
constexpr std::array<std::string_view, 2> aliasTokens{"Cam0", "CAM0"};
constexpr EventAliasTable aliases{.cameraZeroRows = aliasRows, .cameraTokens = aliasTokens};

// A record's mask is 1 shifted left by its number. Record 63 takes the top bit of the 64-bit mask,
// and record 64 would have no bit left.
TEST_F(EventRegistrationTest, OnlyTheFirst64RecordsGetMasks) {
  std::string events;
  for (int i = 0; i < 70; ++i) events += "event e" + std::to_string(i) + " 1\n";
  openEvents(events);
  registerEvents(registry, design, {}, 1);
  EXPECT_EQ(registry.eventMaskByName.size(), 64u);
  EXPECT_EQ(registry.eventMaskByName.at("e63"), std::uint64_t{1} << 63);
  EXPECT_EQ(registry.eventMaskByName.count("e64"), 0u);
}

// The four records have masks 1, 2, 4 and 8. Both twin records enter under one name, so the later
// mask, 4, replaces 1 in the map by name.
TEST_F(EventRegistrationTest, AliasesTakeTheFirstRecordOfTheirNameAndTheLastPassNamesAMask) {
  openEvents("event twin 1\nevent event_Cam0 0\nevent twin 1\nevent event_Cam1 1\n");
  registerEvents(registry, design, aliases, 2);
  EXPECT_EQ(registry.eventMaskByName.at("twin"), 4u) << "the later record of a name";
  EXPECT_EQ(registry.eventMaskByName.at("FG_TWIN"), 1u) << "an alias finds the first";
  EXPECT_EQ(registry.eventNameByMask.at(4), "twin");
  // Mask 1 was first named twin by its own record; the alias pass then renamed it.
  EXPECT_EQ(registry.eventNameByMask.at(1), "FG_TWIN") << "camera 1's alias pass comes last";
  EXPECT_EQ(registry.eventMaskByName.count("event_Cam0"), 0u) << "a record marked 0 enters only as an alias";
  EXPECT_EQ(registry.eventNameByMask.at(2), "FG_EVENT_CAM0");
  // Camera 1's pass turns the first row into FG_EVENT_CAM1 and event_Cam1, which is record 3 with
  // mask 8.
  EXPECT_EQ(registry.eventNameByMask.at(8), "FG_EVENT_CAM1");
}

// Aliases whose event is not in the design add nothing, even over four camera passes.
TEST_F(EventRegistrationTest, ADesignWithoutEventsRegistersNothing) {
  openEvents("");
  registerEvents(registry, design, aliases, 4);
  EXPECT_TRUE(registry.eventMaskByName.empty());
  EXPECT_TRUE(registry.eventNameByMask.empty());
}

class PublishedNamesTest : public DesignRegisterTest {
protected:
  // Passing a tree also switches on publishing of all runtime parameters. Without one, the
  // settings alone decide.
  void publish(bool directRegisterAccess, const ParameterInfoNode* tree = nullptr) {
    const NameSources sources{.design = design,
                              .directRegisterAccess = directRegisterAccess,
                              .settings = settings,
                              .moduleName = module,
                              .runtimeTree = tree,
                              .publishAllRuntimeParameters = tree != nullptr,
                              .runtimeIdOf = [this](const std::string& name) {
                                // An unknown name answers 0, which keeps it from being published,
                                // as with UNKNOWN=on below.
                                const auto found = runtimeIds.find(name);
                                return found == runtimeIds.end() ? 0 : found->second;
                              }};
    registerPublishedNames(registry, sources, tableSize);
  }

  ParameterRegistry registry;
  IniSettings settings{true, true};
  std::string module = "TetraPlaneMono8";
  // HUGE is known to the runtime, but adding the 2000000 offset gives 2149000000, beyond the
  // largest 32-bit signed value, 2147483647.
  std::map<std::string, std::int32_t> runtimeIds{{"ALPHA", 7},    {"BETA", 8},     {"GAMMA", 9}, {"HUGE", 2147000000},
                                                 {"DELTA", 10},   {"EPSILON", 11}, {"ZETA", 12}, {"ETA", 13}};
};

// A register's id is 1000000 plus its address: 0x10 gives 1000016 and 0x24 gives 1000036.
TEST_F(PublishedNamesTest, RegistersAreNamedAfterTheDesignAndIndexedAfterTheTable) {
  openDesign("design Registers\nregister first 0x10 32 rw\nregister zero 0x0 32 rw\nregister second 0x24 64 ro\n");
  publish(true);
  EXPECT_EQ(registry.nameToId.at("DRA_first"), 1000016);
  EXPECT_EQ(registry.nameToId.at("DRA_second"), 1000036);
  EXPECT_EQ(registry.nameToId.count("DRA_zero"), 0u) << "address 0 has no register id";
  // The skipped register uses up no index, so second follows first directly at 94.
  EXPECT_EQ(registry.indexToName, (std::map<std::int32_t, std::string>{{93, "DRA_first"}, {94, "DRA_second"}}));
  ParameterRegistry without;
  // Names from the first publish would otherwise remain and hide what the second one does.
  registry = without;
  publish(false);
  EXPECT_TRUE(registry.nameToId.empty());
}

// A key is switched on by a whole switch word; one that only begins like one (yesno, 10, truely,
// one) publishes nothing.
TEST_F(PublishedNamesTest, SwitchedOnRuntimeParametersOfTheModulesSectionArePublishedInKeyOrder) {
  // GAMMA stands before ALPHA here but is published after it. BETA stays off, because the section
  // in lower case and the one named Other do not count for this module.
  settings.loadText("[TetraPlaneMono8]\nGAMMA=1\nBETA=off\nALPHA=YES\nUNKNOWN=on\nHUGE=on\nDELTA=yesno\nEPSILON=10\n"
                    "ZETA=truely\nETA=one\n[tetraplanemono8]\nBETA=on\n[Other]\nBETA=on\n",
                    false, true);
  openDesign("design Registers\nregister first 0x10 32 rw\n");
  publish(true);
  EXPECT_EQ(registry.gxNameToId,
            (std::map<std::string, std::int32_t>{{"DGXA_ALPHA", 2000007}, {"DGXA_GAMMA", 2000009}}));
  // Registers are indexed before runtime parameters, so the DGXA_ names continue from 94.
  EXPECT_EQ(registry.indexToName,
            (std::map<std::int32_t, std::string>{{93, "DRA_first"}, {94, "DGXA_ALPHA"}, {95, "DGXA_GAMMA"}}));
  EXPECT_EQ(registry.nameToId.count("DGXA_ALPHA"), 0u) << "published ids reach hosts only through the description";
}

// BETA is switched off in the settings and ALPHA is not mentioned there, yet both are published.
// ALPHA also lies one group deeper, so the walk has to descend into nested groups.
TEST_F(PublishedNamesTest, PublishingAllSwitchesOnEveryValueParameterOfTheRuntimeTree) {
  settings.loadText("[TetraPlaneMono8]\nBETA=off\n", false, true);
  ParameterInfoStore tree;
  ParameterInfoNode* older = tree.addGroup(0, nullptr, "Older");
  tree.addInteger(older, "Beta", "BETA", 0, 1, 1, 7, 1, 1, "", 8, 0);
  ParameterInfoNode* newer = tree.addGroup(0, nullptr, "Newer");
  ParameterInfoNode* inner = tree.addGroup(0, newer, "Inner");
  tree.addDouble(inner, "Alpha", "ALPHA", 0, 1, 1, 7, 1, 1, "", 7, 0);
  tree.addIntegerArray(inner, "Gamma", "GAMMA", 4, 0, 1, 1, 7, 1, 1, "", 9, 0);
  publish(false, tree.getRoot(0));
  EXPECT_EQ(registry.gxNameToId, (std::map<std::string, std::int32_t>{{"DGXA_ALPHA", 2000007}, {"DGXA_BETA", 2000008}}))
      << "the walk reaches older top-level groups, and an array is not a value parameter";
  // Publishing all works through the settings: the stored off has been overwritten with On.
  EXPECT_EQ(settings.lookup("TetraPlaneMono8::BETA", nullptr), "On");
}

}  // namespace
}  // namespace velq::testing
