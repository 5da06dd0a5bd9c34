// The mapping of Windows library names to POSIX file names.
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs a name as Windows code would ask for it with the name expected back; equal
// strings in a pair mean that the name must come through unchanged.
struct NameCase {
  const char* windowsName;
  const char* posixName;
};

class PosixLibraryName : public testing::TestWithParam<NameCase> {};

TEST_P(PosixLibraryName, MapsBareDllNamesAndKeepsEverythingElse) {
  EXPECT_EQ(velq::os::posixLibraryName(GetParam().windowsName), GetParam().posixName);
}

// The ending .dll is replaced only at the very end and only in a bare name: a.b.dll keeps its
// inner dot and gives liba.b.so, while grabcore5.dll.old stays. A slash or a backslash makes the
// name a path, which stays too. The name .dll has no stem to map.
INSTANTIATE_TEST_SUITE_P(Names, PosixLibraryName,
                         testing::Values(NameCase{"grabcore5.dll", "libgrabcore5.so"},
                                         NameCase{"velq_hw.dll", "libvelq_hw.so"},
                                         NameCase{"a.b.dll", "liba.b.so"},
                                         NameCase{"TetraPlaneMono8.so", "TetraPlaneMono8.so"},
                                         NameCase{"libbitrun.so", "libbitrun.so"},
                                         NameCase{"grabcore5", "grabcore5"},
                                         NameCase{"grabcore5.dll.old", "grabcore5.dll.old"},
                                         NameCase{".dll", ".dll"},
                                         NameCase{"", ""},
                                         NameCase{"variant/grabcore5.dll", "variant/grabcore5.dll"},
                                         NameCase{"variant\\grabcore5.dll", "variant\\grabcore5.dll"},
                                         NameCase{"/opt/lib/grabcore5.dll", "/opt/lib/grabcore5.dll"}));

}  // namespace
