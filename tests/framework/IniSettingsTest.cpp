// The settings store: the line rules of the settings text, full keys, the default value, the
// case switch, set's key rules, per-section key lists and loading from a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "framework/IniSettings.h"
#include "tests/support/TestFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using velq::IniSettings;

// One row of the line-rule table: the text goes into a fresh store and one full key is looked up.
// A null value and an empty one are different outcomes: "k=" under [S] gives a key that is found
// and holds no characters, while "x" without an equals sign gives no key.
struct LineCase {
  const char* name;
  bool sectionsEnabled;
  const char* text;
  const char* fullKey;
  const char* value;  // null: the key is not stored
};

// Each row runs as its own test with its own store, so no entry of one text can answer the lookup
// of another.
class IniSettingsLineTest : public testing::TestWithParam<LineCase> {};

// The rows also fix the order of the steps. "a = b = c # note" loses its comment, is split at the
// first equals sign and trimmed on both sides, giving key "a" and value "b = c". In "[S] # [T]"
// the comment goes first as well, so the section is S and not T.
TEST_P(IniSettingsLineTest, StoresWhatTheLineRulesGive) {
  const LineCase& line = GetParam();
  // The second argument keeps the letter case of keys, so a row finds its key only in the spelling
  // of its text.
  IniSettings settings(line.sectionsEnabled, true);
  // The two flags are append and overwrite: this load starts from an empty store, and a repeated
  // key would take the later value.
  settings.loadText(line.text, false, true);

  bool found = false;
  const std::string& value = settings.lookup(line.fullKey, &found);
  // Found and value are checked apart, because a missing key and a key stored without a value
  // answer the same text.
  EXPECT_EQ(found, line.value != nullptr);
  EXPECT_EQ(value, line.value != nullptr ? line.value : "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(LineRules, IniSettingsLineTest, testing::Values(
    LineCase{"KeyBeforeFirstSectionIgnored", true, "a=1\n[S]\nb=2\n", "a", nullptr},
    LineCase{"KeyBeforeFirstSectionNotUnderEmptySection", true, "a=1\n[S]\n", "::a", nullptr},
    LineCase{"SectionNameTrimmed", true, "[ Cam ]\nx=1\n", "Cam::x", "1"},
    LineCase{"EmptyBracketsIgnored", true, "[S]\n[]\nx=1\n", "S::x", "1"},
    LineCase{"OpenBracketKeyLine", true, "[S]\n[x=1\n", "S::[x", "1"},
    LineCase{"BlankSectionNameSkipsItsKeys", true, "[S]\n[ ]\nx=1\n", "::x", nullptr},
    LineCase{"BlankSectionNameEndsPreviousSection", true, "[S]\n[ ]\nx=1\n", "S::x", nullptr},
    LineCase{"ValueKeepsLaterEqualsAndLosesComment", true, "[S]\na = b = c # note\n", "S::a",
             "b = c"},
    LineCase{"WhiteSpaceAndCarriageReturnTrimmed", true, "[S]\r\n \t key\v=\f value \r\n",
             "S::key", "value"},
    LineCase{"CommentInSectionLine", true, "[S] # [T]\nx=1\n", "S::x", "1"},
    LineCase{"CommentedOutKeyIgnored", true, "[S]\n# x=1\n", "S::x", nullptr},
    LineCase{"LineWithoutEqualsIgnored", true, "[S]\nx\n", "S::x", nullptr},
    LineCase{"EmptyKeyStored", true, "[S]\n = v\n", "S::", "v"},
    LineCase{"EmptyValueStored", true, "[S]\nk=\n", "S::k", ""},
    LineCase{"LastLineWithoutLineFeed", true, "[S]\nk=1", "S::k", "1"},
    LineCase{"LaterSectionOwnsItsKeys", true, "[A]\nx=1\n[B]\nx=2\n", "B::x", "2"},
    LineCase{"WithoutSectionsEveryLineIsAKeyLine", false, "a=1\n[S]\nb=2\n", "b", "2"},
    LineCase{"WithoutSectionsNoSectionPrefix", false, "[S]\nb=2\n", "S::b", nullptr},
    LineCase{"WithoutSectionsBracketLineIsAKey", false, "[S]=3\n", "[S]", "3"}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST(IniSettingsTest, DuplicateKeyReplacesOnlyWithOverwrite) {
  // Both stores load this same text, so the overwrite flag alone decides which of the two values
  // stays.
  constexpr const char* text = "[S]\nk=first\nk=second\n";
  IniSettings overwriting(true, true);
  overwriting.loadText(text, false, true);
  EXPECT_EQ(overwriting.lookup("S::k", nullptr), "second");

  IniSettings keeping(true, true);
  keeping.loadText(text, false, false);
  EXPECT_EQ(keeping.lookup("S::k", nullptr), "first");
  // This load appends without overwriting. The refusal applies key by key: "k" keeps the value of
  // the earlier load, while "new" from the same text is still added.
  keeping.loadText("[S]\nk=third\nnew=1\n", true, false);
  EXPECT_EQ(keeping.lookup("S::k", nullptr), "first");
  EXPECT_EQ(keeping.lookup("S::new", nullptr), "1");
}

TEST(IniSettingsTest, LoadWithoutAppendReplacesEverythingAndWithAppendKeeps) {
  IniSettings settings(true, true);
  settings.loadText("[S]\nold=1\n", false, true);
  settings.loadText("[S]\nadded=2\n", true, true);
  // The list is sorted by key and not by time of loading, so "added" stands before "old" although
  // it came second.
  EXPECT_THAT(settings.listSection("S"), ElementsAre("added", "old"));

  // Without append the earlier entries go even though the new text uses the same section name; a
  // merge would list "fresh" and "old" together.
  settings.loadText("[S]\nfresh=3\n", false, true);
  EXPECT_THAT(settings.listSection("S"), ElementsAre("fresh"));
}

TEST(IniSettingsTest, MissingKeyAnswersTheEmptyDefaultAndNotFound) {
  IniSettings settings(true, true);
  settings.loadText("[S]\nk=1\n", false, true);
  // Starts as true, so that the check below proves that lookup writes false for a missing key and
  // does not just leave the variable alone.
  bool found = true;
  EXPECT_EQ(settings.lookup("S::other", &found), "");
  EXPECT_FALSE(found);
  // The found pointer is optional; a caller that needs no answer about presence passes null.
  EXPECT_EQ(settings.lookup("S::other", nullptr), "");
}

TEST(IniSettingsTest, CaseInsensitiveStoreUpperCasesKeysAndSections) {
  IniSettings insensitive(true, false);
  insensitive.loadText("[S]\nA=1\n", false, true);
  bool found = false;
  // The key given to lookup is folded like the stored one: "s::a" and the loaded "S::A" meet in
  // upper case.
  EXPECT_EQ(insensitive.lookup("s::a", &found), "1");
  EXPECT_TRUE(found);
  EXPECT_THAT(insensitive.listSection("s"), ElementsAre("A"));
  // Keys given to set are folded too, both section and name, so the list shows "MIXEDCASE" and the
  // spelling given here is lost.
  EXPECT_TRUE(insensitive.set("t::mixedCase", "2"));
  EXPECT_THAT(insensitive.listSection("T"), ElementsAre("MIXEDCASE"));

  IniSettings sensitive(true, true);
  sensitive.loadText("[S]\nA=1\n", false, true);
  // The variable still holds true from the first store's lookup, so the false expected next has to
  // come from this call.
  sensitive.lookup("s::a", &found);
  EXPECT_FALSE(found);
  EXPECT_THAT(sensitive.listSection("s"), IsEmpty());
}

// The applets build their store case-insensitive and then switch it before loading anything.
TEST(IniSettingsTest, FlagsSetBeforeLoadingDecideHowKeysAreKept) {
  IniSettings settings(true, false);
  // The second argument replaces the constructor's false. It has to come before loadText, since
  // the case is applied to keys as they are stored.
  settings.setFlags(true, true);
  settings.loadText("[TetraPlaneMono8]\nFG_Gain=yes\n", false, true);
  EXPECT_EQ(settings.lookup("TetraPlaneMono8::FG_Gain", nullptr), "yes");
  EXPECT_THAT(settings.listSection("TetraPlaneMono8"), ElementsAre("FG_Gain"));
  // Had the constructor's setting stayed in force, the section would be listed under this
  // upper-case name.
  EXPECT_THAT(settings.listSection("TETRAPLANEMONO8"), IsEmpty());
}

TEST(IniSettingsTest, SetRefusesKeysWithoutAnInnerSectionSeparator) {
  IniSettings settings(true, true);
  // With sections on, set wants at least one character on both sides of a separator: "::a" lacks
  // the section, "S::" the name and "Sa" the separator. The rule belongs to set alone, as a loaded
  // line " = v" under [S] does store the key "S::".
  for (const char* refused : {"", "::a", "S::", "Sa", "::"}) {
    EXPECT_FALSE(settings.set(refused, "v")) << '"' << refused << '"';
    bool found = true;
    settings.lookup(refused, &found);
    EXPECT_FALSE(found) << '"' << refused << '"';
  }
  // A refused key must leave no trace in the section lists either, for instance an entry of S
  // without a name.
  EXPECT_THAT(settings.listSection("S"), IsEmpty());
  EXPECT_THAT(settings.listSection(""), IsEmpty());
}

TEST(IniSettingsTest, SetStoresAndReplaces) {
  IniSettings settings(true, true);
  settings.loadText("[S]\na=file\n", false, true);
  // The key came from loaded text, and set replaces its value without any overwrite flag.
  EXPECT_TRUE(settings.set("S::a", "On"));
  EXPECT_TRUE(settings.set("S::b", "x"));
  EXPECT_EQ(settings.lookup("S::a", nullptr), "On");
  EXPECT_EQ(settings.lookup("S::b", nullptr), "x");

  // With sections off there is no separator to ask for, so "Sa", refused by a store with sections,
  // is a complete key here.
  IniSettings flat(false, true);
  EXPECT_TRUE(flat.set("Sa", "v"));
  EXPECT_FALSE(flat.set("", "v"));
  EXPECT_EQ(flat.lookup("Sa", nullptr), "v");
}

TEST(IniSettingsTest, ListSectionGivesTheSectionsKeysInAscendingByteOrder) {
  IniSettings settings(true, true);
  // Section SS begins with the same letter as S, so listing by a bare name prefix would mix
  // "other" into the keys of S.
  settings.loadText("[S]\nb=1\nB=2\na=3\n[SS]\nother=4\n[T]\nc=5\n", false, true);
  // The key is divided at its first separator: section S, name "x::y". The list therefore gives
  // the rest of the key with its inner separator.
  settings.set("S::x::y", "6");
  // Byte order puts capitals first: 'B' is 66, 'a' is 97 and 'b' is 98.
  EXPECT_THAT(settings.listSection("S"), ElementsAre("B", "a", "b", "x::y"));
  EXPECT_THAT(settings.listSection("SS"), ElementsAre("other"));
  EXPECT_THAT(settings.listSection("Empty"), IsEmpty());
}

TEST(IniSettingsTest, ListSectionWithoutSectionsIsEmpty) {
  IniSettings settings(false, true);
  // With sections off the whole text before the equals sign is the key. Lookup finds "S::a" by
  // that exact text, yet the list for S stays empty, because the separator has no meaning in this
  // mode.
  settings.loadText("S::a=1\n", false, true);
  EXPECT_EQ(settings.lookup("S::a", nullptr), "1");
  EXPECT_THAT(settings.listSection("S"), IsEmpty());
}

// Adds a settings file in the test's folder and a case-sensitive store; the file exists only after
// a test has called writeFile.
class IniSettingsFileTest : public velq::testing::TestFolder {
protected:
  void writeFile(const std::string& contents) { write("inspect.conf", contents); }

  // The call needs the class name in front, because the member being initialised is itself called
  // path and hides the inherited function.
  const std::string path = TestFolder::path("inspect.conf");
  IniSettings settings{true, true};
};

TEST_F(IniSettingsFileTest, LoadsAFileWithWindowsLineEnds) {
  // The carriage returns must go from the section line, from the value "yes" and from the comment
  // line alike; a section name that kept one would not match the key looked up below.
  writeFile("# settings\r\n[TetraPlaneMono8]\r\nFG_A = yes\r\nFG_B=off # no\r\n");
  ASSERT_TRUE(settings.load(path, true, true));
  EXPECT_EQ(settings.lookup("TetraPlaneMono8::FG_A", nullptr), "yes");
  EXPECT_EQ(settings.lookup("TetraPlaneMono8::FG_B", nullptr), "off");
}

TEST_F(IniSettingsFileTest, MissingFileAnswersFalseAndKeepsTheEntries) {
  settings.loadText("[S]\nkept=1\n", false, true);
  // The result is ignored on purpose: the file may not exist, and then the test already has the
  // state it needs.
  std::remove(path.c_str());
  // Append is false here, so a load that cleared the store before opening the file would lose
  // "kept".
  EXPECT_FALSE(settings.load(path, false, true));
  EXPECT_EQ(settings.lookup("S::kept", nullptr), "1");
}

TEST_F(IniSettingsFileTest, OpenedFileWithoutAppendReplacesTheEntries) {
  settings.loadText("[S]\nold=1\n", false, true);
  // An empty file opens without trouble, so the replacement takes place and leaves no entries,
  // unlike a file that cannot be opened.
  writeFile("");
  ASSERT_TRUE(settings.load(path, false, true));
  EXPECT_THAT(settings.listSection("S"), IsEmpty());
}

}  // namespace
