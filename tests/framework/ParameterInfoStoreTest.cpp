// The parameter-information store: tree shape, record contents at their binary offsets, refusals,
// enumeration entries and the port life cycle.
#include "framework/ParameterInfoStore.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "framework/AppletError.h"

namespace velq {
namespace {

// A field read at its documented byte offset, independent of the record's declared members.
template <typename Value>
Value fieldAt(const ParameterInfoNode& node, std::size_t offset) {
  Value value;
  std::memcpy(&value, reinterpret_cast<const unsigned char*>(&node) + offset, sizeof value);
  return value;
}

using RecordBytes = std::array<unsigned char, sizeof(ParameterInfoNode)>;

RecordBytes bytesOf(const ParameterInfoNode& node) {
  RecordBytes bytes;
  std::memcpy(bytes.data(), &node, bytes.size());
  return bytes;
}

class ParameterInfoStoreTest : public ::testing::Test {
protected:
  ParameterInfoNode* addFlag(ParameterInfoNode* parent, std::int32_t port = 0) {
    return store.addInteger(parent, "Flag", "FG_FLAG", 0, 1, 1, 3, 1, 1, "", 1, port);
  }

  ParameterInfoStore store;
};

TEST_F(ParameterInfoStoreTest, TopLevelGroupsAreChainedBothWaysWithTheNewestAsRoot) {
  ParameterInfoNode* a = store.addGroup(0, nullptr, "A");
  ParameterInfoNode* b = store.addGroup(0, nullptr, "B");
  ParameterInfoNode* c = store.addGroup(0, nullptr, "C");

  EXPECT_EQ(store.getRoot(0), c);
  EXPECT_EQ(c->previous, b);
  EXPECT_EQ(b->previous, a);
  EXPECT_EQ(a->previous, nullptr);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(c->next, nullptr);
  for (const ParameterInfoNode* group : {a, b, c}) {
    EXPECT_EQ(group->type, ParameterInfoType::Group);
    EXPECT_EQ(group->depth, 0);
    EXPECT_EQ(group->parentName, nullptr);
    EXPECT_EQ(group->name, nullptr);
    EXPECT_EQ(group->port, 0);
  }
  EXPECT_STREQ(b->displayName, "B");
  EXPECT_EQ(store.previousTopLevelGroup(nullptr, 0), c);
  EXPECT_EQ(store.previousTopLevelGroup(c, 0), b);
  EXPECT_EQ(store.previousTopLevelGroup(a, 0), nullptr);
  EXPECT_EQ(store.getRoot(1), nullptr);
}

TEST_F(ParameterInfoStoreTest, ChildrenAreIndexedInCreationOrderAndListedAtTheirIndex) {
  ParameterInfoNode* camera = store.addGroup(0, nullptr, "Camera");
  const std::array<ParameterInfoNode*, 3> children = {
      addFlag(camera),
      store.addGroup(0, camera, "Statistics"),
      store.addEnumeration(camera, "Mode", "FG_MODE", 2, 7, 1, 1, "", 5, 0),
  };

  ASSERT_EQ(camera->group.childCount, 3);
  EXPECT_EQ(camera->group.nextChildIndex, 3);
  for (std::int32_t i = 0; i < 3; ++i) {
    const ParameterInfoNode* child = children[static_cast<std::size_t>(i)];
    EXPECT_EQ(child->index, i);
    EXPECT_EQ(camera->group.children[i], child);
    EXPECT_EQ(child->previous, nullptr);
    EXPECT_EQ(child->next, nullptr);
  }
  EXPECT_EQ(children[0]->parentName, nullptr);
  EXPECT_EQ(store.getRoot(0), camera);
  EXPECT_EQ(store.recordCount(0), 4u);
}

TEST_F(ParameterInfoStoreTest, SubgroupTakesItsParentsDepthPlusOneAndACopyOfItsName) {
  ParameterInfoNode* trigger = store.addGroup(2, nullptr, "Trigger");
  ParameterInfoNode* input = store.addGroup(2, trigger, "Trigger Input");
  ParameterInfoNode* external = store.addGroup(2, input, "External");

  EXPECT_EQ(input->depth, 1);
  EXPECT_EQ(external->depth, 2);
  EXPECT_STREQ(input->parentName, "Trigger");
  EXPECT_NE(input->parentName, trigger->displayName);
  EXPECT_STREQ(external->parentName, "Trigger Input");
  for (const ParameterInfoNode* group : {input, external}) {
    EXPECT_EQ(group->previous, nullptr);
    EXPECT_EQ(group->next, nullptr);
    EXPECT_EQ(group->port, 2);
  }
  EXPECT_EQ(trigger->next, nullptr);
  EXPECT_EQ(store.getRoot(2), trigger);
}

TEST_F(ParameterInfoStoreTest, RefusedBuildsCreateNothingAndChangeNothing) {
  ParameterInfoNode* camera = store.addGroup(0, nullptr, "Camera");
  ParameterInfoNode* mode = store.addEnumeration(camera, "Mode", "FG_MODE", 2, 7, 1, 1, "", 5, 0);
  ParameterInfoNode* width = addFlag(camera);
  ParameterInfoNode* other = store.addGroup(1, nullptr, "Other");
  ParameterInfoNode* closed = store.addGroup(2, nullptr, "Closed");
  store.markPortFinished(2);
  const std::vector<const ParameterInfoNode*> existing = {camera, mode, width, other, closed};

  const std::vector<std::pair<std::string, std::function<ParameterInfoNode*()>>> refusals = {
      {"leaf without a parent", [&] { return addFlag(nullptr); }},
      {"group under an enumeration", [&] { return store.addGroup(0, mode, "Sub"); }},
      {"leaf under a parameter", [&] { return addFlag(width); }},
      {"leaf under a group of another port", [&] { return addFlag(camera, 1); }},
      {"group under a group of another port", [&] { return store.addGroup(1, camera, "Sub"); }},
      {"group on port 4", [&] { return store.addGroup(4, nullptr, "Sub"); }},
      {"group on port -1", [&] { return store.addGroup(-1, nullptr, "Sub"); }},
      {"group on a finished port", [&] { return store.addGroup(2, nullptr, "Sub"); }},
      {"subgroup on a finished port", [&] { return store.addGroup(2, closed, "Sub"); }},
      {"leaf on a finished port", [&] { return addFlag(closed, 2); }},
  };

  std::vector<RecordBytes> before;
  for (const ParameterInfoNode* node : existing) {
    before.push_back(bytesOf(*node));
  }
  for (const auto& [what, build] : refusals) {
    EXPECT_EQ(build(), nullptr) << what;
  }
  for (std::size_t i = 0; i < existing.size(); ++i) {
    EXPECT_EQ(bytesOf(*existing[i]), before[i]) << existing[i]->displayName;
  }
  EXPECT_EQ(store.recordCount(0), 3u);
  EXPECT_EQ(store.recordCount(1), 1u);
  EXPECT_EQ(store.recordCount(2), 1u);
  EXPECT_EQ(store.getRoot(0), camera);
  EXPECT_EQ(store.getRoot(1), other);
}

TEST_F(ParameterInfoStoreTest, FailedAllocationLeavesTheTreeAsItWas) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Trigger");
  addFlag(group);
  const RecordBytes before = bytesOf(*group);

  EXPECT_THROW(store.addEnumeration(group, "Mode", "FG_MODE", -1, 7, 1, 1, "", 5, 0), std::bad_alloc);

  EXPECT_EQ(bytesOf(*group), before);
  EXPECT_EQ(store.recordCount(0), 2u);
}

TEST_F(ParameterInfoStoreTest, ParameterRecordCarriesItsAttributesAndOwnCopiesOfItsTexts) {
  ParameterInfoNode* roi = store.addGroup(3, nullptr, "ROI");
  char displayName[] = "Width";
  char name[] = "FG_WIDTH";
  char unit[] = "pixel";
  ParameterInfoNode* width = store.addInteger(roi, displayName, name, 8, 8192, 4, 3, 2, 1, unit, 100, 3);
  displayName[0] = name[0] = unit[0] = 'X';

  EXPECT_EQ(fieldAt<std::int32_t>(*width, 0), 1);
  EXPECT_STREQ(width->displayName, "Width");
  EXPECT_STREQ(width->name, "FG_WIDTH");
  EXPECT_STREQ(width->unit, "pixel");
  EXPECT_EQ(fieldAt<std::int32_t>(*width, 24), 3);
  EXPECT_EQ(fieldAt<std::int32_t>(*width, 28), 2);
  EXPECT_EQ(fieldAt<std::int32_t>(*width, 32), 1);
  EXPECT_EQ(fieldAt<std::int32_t>(*width, 36), 100);
  EXPECT_EQ(fieldAt<std::int32_t>(*width, 120), 3);
  EXPECT_EQ(fieldAt<std::uint32_t>(*width, 52), 0u);
}

TEST_F(ParameterInfoStoreTest, ScalarBuildersStoreLimitsAtTheirDocumentedOffsets) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Limits");
  const auto add = [&](auto builder, auto minimum, auto maximum, auto increment) {
    return (store.*builder)(group, "P", "FG_P", minimum, maximum, increment, 7, 1, 1, "", 9, 0);
  };

  const ParameterInfoNode* u32 = add(&ParameterInfoStore::addInteger, 8u, 4294967295u, 4u);
  EXPECT_EQ(fieldAt<std::int32_t>(*u32, 0), 1);
  EXPECT_EQ(fieldAt<std::uint32_t>(*u32, 40), 8u);
  EXPECT_EQ(fieldAt<std::uint32_t>(*u32, 44), 4294967295u);
  EXPECT_EQ(fieldAt<std::uint32_t>(*u32, 48), 4u);

  const ParameterInfoNode* i32 = add(&ParameterInfoStore::addSignedInteger, -5, 7, 2);
  EXPECT_EQ(fieldAt<std::int32_t>(*i32, 0), 11);
  EXPECT_EQ(fieldAt<std::int32_t>(*i32, 40), -5);
  EXPECT_EQ(fieldAt<std::int32_t>(*i32, 44), 7);
  EXPECT_EQ(fieldAt<std::int32_t>(*i32, 48), 2);
  EXPECT_EQ(fieldAt<std::int32_t>(*i32, 52), 0);

  const ParameterInfoNode* u64 =
      add(&ParameterInfoStore::addInteger64, std::uint64_t{1}, std::uint64_t{1} << 40, std::uint64_t{3});
  EXPECT_EQ(fieldAt<std::int32_t>(*u64, 0), 9);
  EXPECT_EQ(fieldAt<std::uint64_t>(*u64, 40), 1u);
  EXPECT_EQ(fieldAt<std::uint64_t>(*u64, 48), std::uint64_t{1} << 40);
  EXPECT_EQ(fieldAt<std::uint64_t>(*u64, 56), 3u);

  const ParameterInfoNode* i64 = add(&ParameterInfoStore::addSignedInteger64, -(std::int64_t{1} << 40),
                                     std::int64_t{1} << 41, std::int64_t{5});
  EXPECT_EQ(fieldAt<std::int32_t>(*i64, 0), 12);
  EXPECT_EQ(fieldAt<std::int64_t>(*i64, 40), -(std::int64_t{1} << 40));
  EXPECT_EQ(fieldAt<std::int64_t>(*i64, 48), std::int64_t{1} << 41);
  EXPECT_EQ(fieldAt<std::int64_t>(*i64, 56), 5);

  const ParameterInfoNode* f64 = add(&ParameterInfoStore::addDouble, 3.0, 125.0, 1.0);
  EXPECT_EQ(fieldAt<std::int32_t>(*f64, 0), 6);
  EXPECT_EQ(fieldAt<double>(*f64, 40), 3.0);
  EXPECT_EQ(fieldAt<double>(*f64, 48), 125.0);
  EXPECT_EQ(fieldAt<double>(*f64, 56), 1.0);
}

TEST_F(ParameterInfoStoreTest, LutValueArrayKeepsCountAndLimitsButNoIncrement) {
  ParameterInfoNode* lut = store.addGroup(0, nullptr, "Lookup Table");
  const ParameterInfoNode* values =
      store.addIntegerArray(lut, "LUT Values", "FG_LUT_VALUE", 256, 0, 255, 1, 7, 1, 1, "", 300001, 0);

  EXPECT_EQ(fieldAt<std::int32_t>(*values, 0), 7);
  EXPECT_EQ(fieldAt<std::int32_t>(*values, 40), 0);
  EXPECT_EQ(fieldAt<std::int32_t>(*values, 44), 255);
  EXPECT_EQ(fieldAt<std::uint64_t>(*values, 48), 256u);
  EXPECT_EQ(fieldAt<std::int32_t>(*values, 56), 0);
  for (std::size_t offset = 60; offset < 80; ++offset) {
    EXPECT_EQ(fieldAt<unsigned char>(*values, offset), 0) << "byte " << offset;
  }
  EXPECT_EQ(values->id, 300001);
  EXPECT_STREQ(values->name, "FG_LUT_VALUE");
}

TEST_F(ParameterInfoStoreTest, ArrayValueSlotStartsAtTheMinimumInEveryArrayLayout) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Arrays");
  const auto add = [&](auto builder) {
    return (store.*builder)(group, "A", "FG_A", 4, -3, 9, 1, 7, 1, 1, "", 9, 0);
  };

  for (const ParameterInfoNode* ints : {add(&ParameterInfoStore::addIntegerArray),
                                        add(&ParameterInfoStore::addIntegerArrayAlt)}) {
    EXPECT_EQ(fieldAt<std::int32_t>(*ints, 40), -3);
    EXPECT_EQ(fieldAt<std::int32_t>(*ints, 44), 9);
    EXPECT_EQ(fieldAt<std::uint64_t>(*ints, 48), 4u);
    EXPECT_EQ(fieldAt<std::int32_t>(*ints, 56), -3);
  }
  EXPECT_EQ(group->group.children[1]->type, ParameterInfoType::IntegerArrayAlt);

  const ParameterInfoNode* doubles = add(&ParameterInfoStore::addDoubleArray);
  EXPECT_EQ(fieldAt<std::int32_t>(*doubles, 0), 8);
  EXPECT_EQ(fieldAt<double>(*doubles, 40), -3.0);
  EXPECT_EQ(fieldAt<double>(*doubles, 48), 9.0);
  EXPECT_EQ(fieldAt<std::uint64_t>(*doubles, 56), 4u);
  EXPECT_EQ(fieldAt<double>(*doubles, 64), -3.0);
}

TEST_F(ParameterInfoStoreTest, StringRecordKeepsItsOwnFilterOrNone) {
  ParameterInfoNode* lut = store.addGroup(0, nullptr, "Lookup Table");
  const char filter[] = "*.lut";
  const ParameterInfoNode* file =
      store.addString(lut, "Custom File", "FG_LUT_CUSTOM_FILE", filter, 7, 1, 1, "", 300002, 0);
  const ParameterInfoNode* unfiltered = store.addString(lut, "Name", "FG_NAME", nullptr, 1, 1, 1, "", 8, 0);

  EXPECT_EQ(fieldAt<std::int32_t>(*file, 0), 5);
  EXPECT_EQ(fieldAt<std::int32_t>(*file, 40), 0);
  EXPECT_STREQ(fieldAt<const char*>(*file, 48), "*.lut");
  EXPECT_NE(fieldAt<const char*>(*file, 48), filter);
  EXPECT_EQ(fieldAt<const char*>(*unfiltered, 48), nullptr);
}

TEST_F(ParameterInfoStoreTest, UnitIsAnOwnCopyAndANullUnitStaysNull) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Units");
  const char empty[] = "";
  const ParameterInfoNode* none = store.addInteger(group, "Register", "DRA_R", 0, 1, 0, 7, 2, 1, nullptr, 9, 0);
  const ParameterInfoNode* blank = store.addInteger(group, "Count", "FG_COUNT", 0, 1, 0, 7, 2, 1, empty, 9, 0);
  const ParameterInfoNode* micro = store.addDouble(group, "Delay", "FG_DELAY", 0, 1, 0, 7, 2, 1, "\xB5s", 9, 0);

  EXPECT_EQ(none->unit, nullptr);
  ASSERT_NE(blank->unit, nullptr);
  EXPECT_NE(blank->unit, empty);
  EXPECT_STREQ(blank->unit, "");
  EXPECT_STREQ(micro->unit, "\xB5s");
}

TEST_F(ParameterInfoStoreTest, EnumerationEntriesStartEmptyAndTakeCopiesWithOrWithoutSymbol) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Processing");
  ParameterInfoNode* invert = store.addEnumeration(group, "Invert", "FG_INVERT", 2, 7, 1, 1, "", 300005, 0);
  const EnumerationInfo& entries = invert->enumeration;

  EXPECT_EQ(fieldAt<std::int32_t>(*invert, 0), 3);
  EXPECT_EQ(fieldAt<std::int32_t>(*invert, 40), 2);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(entries.entryNames[i], nullptr);
    EXPECT_EQ(entries.entrySymbols[i], nullptr);
    EXPECT_EQ(entries.entryValues[i], 0);
  }

  const char on[] = "On";
  const char onSymbol[] = "FG_ON";
  EXPECT_EQ(ParameterInfoStore::setEnumEntry(invert, 1, on, 1, onSymbol), AppletError::Ok);
  EXPECT_EQ(ParameterInfoStore::setEnumEntry(invert, 0, "Off", 0, nullptr), AppletError::Ok);

  EXPECT_STREQ(entries.entryNames[0], "Off");
  EXPECT_EQ(entries.entryValues[0], 0);
  EXPECT_EQ(entries.entrySymbols[0], nullptr);
  EXPECT_STREQ(entries.entryNames[1], "On");
  EXPECT_NE(entries.entryNames[1], on);
  EXPECT_EQ(entries.entryValues[1], 1);
  EXPECT_STREQ(entries.entrySymbols[1], "FG_ON");
  EXPECT_NE(entries.entrySymbols[1], onSymbol);
}

TEST_F(ParameterInfoStoreTest, ReplacedEnumEntryDropsItsOldSymbol) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Trigger");
  ParameterInfoNode* mode = store.addEnumeration(group, "Mode", "FG_MODE", 1, 7, 1, 1, "", 300200, 0);
  ParameterInfoStore::setEnumEntry(mode, 0, "Generator", 1, "ATM_GENERATOR");

  EXPECT_EQ(ParameterInfoStore::setEnumEntry(mode, 0, "External", 2, nullptr), AppletError::Ok);

  EXPECT_STREQ(mode->enumeration.entryNames[0], "External");
  EXPECT_EQ(mode->enumeration.entryValues[0], 2);
  EXPECT_EQ(mode->enumeration.entrySymbols[0], nullptr);
}

TEST_F(ParameterInfoStoreTest, SetEnumEntryRefusesEntriesTheRecordDoesNotHave) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Trigger");
  ParameterInfoNode* mode = store.addEnumeration(group, "Mode", "FG_MODE", 2, 7, 1, 1, "", 300200, 0);
  ParameterInfoNode* flag = addFlag(group);
  const RecordBytes modeBefore = bytesOf(*mode);
  const RecordBytes flagBefore = bytesOf(*flag);

  for (const auto& [node, index] : std::vector<std::pair<ParameterInfoNode*, std::int32_t>>{
           {mode, -1}, {mode, 2}, {nullptr, 0}, {flag, 0}, {group, 0}}) {
    EXPECT_EQ(ParameterInfoStore::setEnumEntry(node, index, "Bad", 9, "FG_BAD"), AppletError::InvalidParameter)
        << "index " << index;
  }
  EXPECT_EQ(bytesOf(*mode), modeBefore);
  EXPECT_EQ(bytesOf(*flag), flagBefore);
  EXPECT_EQ(mode->enumeration.entryNames[0], nullptr);
  EXPECT_EQ(mode->enumeration.entryNames[1], nullptr);
}

TEST_F(ParameterInfoStoreTest, GetRootAnswersNullOutsideThePorts) {
  store.addGroup(0, nullptr, "Camera");
  store.addGroup(3, nullptr, "Camera");

  for (const std::int32_t port : {-1, 4}) {
    EXPECT_EQ(store.getRoot(port), nullptr) << port;
    EXPECT_EQ(store.previousTopLevelGroup(nullptr, port), nullptr) << port;
    EXPECT_EQ(store.recordCount(port), 0u) << port;
  }
}

TEST_F(ParameterInfoStoreTest, FinishedPortBuildsNothingUntilReset) {
  store.markPortFinished(1);

  EXPECT_EQ(store.addGroup(1, nullptr, "Camera"), nullptr);
  EXPECT_NE(store.addGroup(0, nullptr, "Camera"), nullptr);
  store.resetPort(1);
  ParameterInfoNode* camera = store.addGroup(1, nullptr, "Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(addFlag(camera, 1), nullptr);
}

TEST_F(ParameterInfoStoreTest, ResetPortFreesItsTreeAndLeavesTheOtherPorts) {
  ParameterInfoNode* camera = store.addGroup(0, nullptr, "Camera");
  store.addGroup(0, camera, "Statistics");
  ParameterInfoStore::setEnumEntry(store.addEnumeration(camera, "Mode", "FG_MODE", 1, 7, 1, 1, "", 5, 0), 0, "On",
                                   1, "FG_ON");
  store.addString(camera, "File", "FG_FILE", "*.hap", 7, 1, 1, "", 6, 0);
  ParameterInfoNode* kept = store.addGroup(1, nullptr, "Camera");
  store.markPortFinished(0);

  store.resetPort(0);

  EXPECT_EQ(store.getRoot(0), nullptr);
  EXPECT_EQ(store.recordCount(0), 0u);
  ParameterInfoNode* fresh = store.addGroup(0, nullptr, "ROI");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->previous, nullptr);
  EXPECT_EQ(store.getRoot(1), kept);
  EXPECT_STREQ(kept->displayName, "Camera");
}

TEST_F(ParameterInfoStoreTest, ClearPortKeepsTheFinishedFlagAndLeavesNoRootBehind) {
  store.addGroup(0, nullptr, "Camera");
  store.addGroup(1, nullptr, "Camera");
  store.markPortFinished(1);

  store.clearPort(0);
  store.clearPort(1);

  EXPECT_EQ(store.getRoot(0), nullptr);
  EXPECT_EQ(store.getRoot(1), nullptr);
  EXPECT_EQ(store.addGroup(1, nullptr, "ROI"), nullptr);
  ParameterInfoNode* roi = store.addGroup(0, nullptr, "ROI");
  ASSERT_NE(roi, nullptr);
  EXPECT_EQ(roi->previous, nullptr);
}

TEST_F(ParameterInfoStoreTest, RecordsKeepTheirAddressesWhileThePortGrows) {
  ParameterInfoNode* registers = store.addGroup(0, nullptr, "Direct Register Access");
  ParameterInfoNode* first = addFlag(registers);
  for (int i = 0; i < 1000; ++i) {
    addFlag(registers);
  }

  ASSERT_EQ(registers->group.childCount, 1001);
  EXPECT_EQ(store.getRoot(0), registers);
  EXPECT_EQ(registers->group.children[0], first);
  EXPECT_STREQ(first->name, "FG_FLAG");
  EXPECT_EQ(registers->group.children[1000]->index, 1000);
}

TEST_F(ParameterInfoStoreTest, SetNameGivesARecordItsOwnParameterName) {
  ParameterInfoNode* group = store.addGroup(0, nullptr, "Image Format");
  char name[] = "ImageFormatControl";

  ParameterInfoStore::setName(*group, "placeholder");
  ParameterInfoStore::setName(*group, name);
  name[0] = 'X';

  EXPECT_STREQ(group->name, "ImageFormatControl");
}

TEST(ParameterInfoStoreOperation, UnsupportedOperationAnswersNotSupported) {
  EXPECT_EQ(unsupportedParameterInfoOperation(), AppletError::NotSupported);
}

}  // namespace
}  // namespace velq
