// Loading libraries, finding their symbols and the files that code comes from.
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using velq::os::findSymbol;
using velq::os::freeLibrary;
using velq::os::loadLibrary;
using velq::os::modulePathOf;

using ProbeAnswer = int (*)();

// Tests run in the output folder, which holds the program and the probe beside it.
fs::path outputFile(const char* relativePath) {
  // Joining with an absolute path gives that path unchanged, so the build's file names may be
  // relative or absolute.
  return fs::current_path() / relativePath;
}

int callProbe(void* symbol) {
  // The caller must pass the address of a function that takes nothing and returns int; the cast
  // checks nothing.
  return reinterpret_cast<ProbeAnswer>(symbol)();
}

// Never called: its address stands for code that belongs to the test program itself.
void programFunction() {}

TEST(LoadLibrary, FindsALibraryBesideTheProgramByItsWindowsName) {
  // The same `.dll` name is passed on every system, while the path check below uses the name the
  // build gave the file.
  velq::os::ModuleHandle probe = loadLibrary("platform_probe_beside.dll");
  ASSERT_NE(probe, nullptr);
  void* answer = findSymbol(probe, "probeAnswer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(callProbe(answer), 42);
  EXPECT_TRUE(fs::equivalent(modulePathOf(answer), outputFile(PROBE_BESIDE_FILE_NAME)));
  EXPECT_TRUE(freeLibrary(probe));
}

TEST(LoadLibrary, LoadsByPathFromAnotherFolderAndReportsThatFile) {
  velq::os::ModuleHandle probe = loadLibrary(PROBE_ELSEWHERE_PATH);
  ASSERT_NE(probe, nullptr);
  void* answer = findSymbol(probe, "probeAnswer");
  ASSERT_NE(answer, nullptr);
  const fs::path path = modulePathOf(answer);
  EXPECT_TRUE(path.is_absolute()) << path;
  // Compares the files themselves, so a different spelling of the same path still passes.
  EXPECT_TRUE(fs::equivalent(path, outputFile(PROBE_ELSEWHERE_PATH))) << path;
  EXPECT_TRUE(freeLibrary(probe));
}

TEST(LoadLibrary, AnswersNullForAMissingLibrary) {
  EXPECT_EQ(loadLibrary("no_such_library.dll"), nullptr);
  EXPECT_EQ(loadLibrary("no_such_folder/no_such_library.dll"), nullptr);
  EXPECT_EQ(loadLibrary(""), nullptr);
  EXPECT_EQ(loadLibrary(nullptr), nullptr);
}

// The reason becomes part of a line of text: it has no line end and no full stop of its own.
TEST(LoadLibrary, GivesAReasonForALibraryThatDoesNotLoad) {
  // A bare name, a path with a folder, an empty name and null: each must fill in the reason.
  const char* const names[] = {"no_such_library.dll", "no_such_folder/no_such_library.dll", "", nullptr};
  for (const char* name : names) {
    // Null must not be streamed as a C string, so the messages get a word in its place.
    const char* shown = name == nullptr ? "null" : name;
    std::string failure;
    EXPECT_EQ(loadLibrary(name, failure), nullptr) << shown;
    ASSERT_FALSE(failure.empty()) << shown;
    EXPECT_EQ(failure.find_first_of("\r\n"), std::string::npos) << shown << ": " << failure;
    EXPECT_NE(failure.back(), '.') << shown << ": " << failure;
  }
}

TEST(FindSymbol, AnswersNullForAMissingSymbolOrLibrary) {
  velq::os::ModuleHandle probe = loadLibrary(PROBE_ELSEWHERE_PATH);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(findSymbol(probe, "noSuchSymbol"), nullptr);
  // A null name and a null handle get the same answer as a name the library lacks.
  EXPECT_EQ(findSymbol(probe, nullptr), nullptr);
  EXPECT_EQ(findSymbol(nullptr, "probeAnswer"), nullptr);
  EXPECT_TRUE(freeLibrary(probe));
}

TEST(FreeLibrary, DropsOneReferenceOfALibraryLoadedTwice) {
  velq::os::ModuleHandle first = loadLibrary(PROBE_ELSEWHERE_PATH);
  velq::os::ModuleHandle second = loadLibrary(PROBE_ELSEWHERE_PATH);
  ASSERT_NE(first, nullptr);
  // Loading the same file again gives the same handle and adds a reference, so each load needs its
  // own `freeLibrary`.
  EXPECT_EQ(first, second);
  EXPECT_TRUE(freeLibrary(first));
  // One of the two references is left, so the symbol must still resolve and its code must still
  // run.
  void* answer = findSymbol(second, "probeAnswer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(callProbe(answer), 42);
  EXPECT_TRUE(freeLibrary(second));
}

TEST(FreeLibrary, RefusesANullHandle) {
  EXPECT_FALSE(freeLibrary(nullptr));
}

TEST(ModulePathOf, NamesTheProgramForItsOwnCode) {
  const fs::path path = modulePathOf(reinterpret_cast<const void*>(&programFunction));
  EXPECT_TRUE(path.is_absolute()) << path;
  EXPECT_TRUE(fs::equivalent(path, outputFile(TEST_PROGRAM_FILE_NAME))) << path;
}

TEST(ModulePathOf, IsEmptyForAnAddressOutsideEveryFile) {
  // A local variable lies in no loaded program or library, so there is no file to name.
  const int onTheStack = 0;
  EXPECT_EQ(modulePathOf(&onTheStack), "");
  EXPECT_EQ(modulePathOf(nullptr), "");
}

}  // namespace
