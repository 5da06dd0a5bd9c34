// Every applet of the family loaded exactly as a host loads it, against the simulated board: instance
// creation with and without the default set, every parameter on every port, the ids it refuses,
// a configuration carried from one instance to the next, Info, and each port's GenApi document,
// which is written out for the XML check that follows this test.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/family/FamilyApplets.h"
#include "tests/integration/AppletSession.h"
#include "tests/support/TestFolder.h"
#include "tools/HostSession.h"
#include "tools/ParameterTarget.h"

namespace velq::testing {
namespace {

// Result codes the applets are expected to return: -12 for a set of a read-only id, -2070 for an
// id the applet lacks or a port past its last, -2075 for the document of such a port, and -2130
// for an unknown Info request.
constexpr std::int32_t notAvailable = -12;
constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t unsupportedValue = -2075;
constexpr std::int32_t notSupported = -2130;
// Passed to create as its flags. The first test expects no default timeouts written with 1, and
// one per port with 0.
constexpr std::int32_t withoutDefaults = 1;

// The Info request codes every applet answers, and one that no applet knows.
constexpr std::array<std::int32_t, 34> infoRequests{
    848,  1040, 1041, 1042, 1043, 1044, 1045, 1792, 1872, 1888, 2048, 2160, 2176, 2192, 2304, 2560, 2816,
    3072, 3328, 4096, 4112, 4128, 4144, 4160, 4176, 4192, 4208, 4608, 4624, 4640, 4656, 4672, 4688, 4704};
constexpr std::int32_t unknownRequest = 9999;

// Room for the widest value a parameter hands out: a file name, a table entry or a number.
using ValueBytes = std::array<unsigned char, 4096>;

// Binary mode keeps line endings as stored, so two files compare byte for byte. A file that does
// not open reads as empty, which is why callers assert the save first.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class AppletFamilyTest : public AppletMatrix<AppletTest, FamilyApplet> {
protected:

  // Each call builds a new session for one command, so anything that carries over between commands
  // lives in the instance behind slot() or in a file.
  host::CommandResult run(host::Verb verb, const std::string& argument) {
    return host::HostSession(applet(), slot()).run({verb, {argument}});
  }
  std::string registeredName(std::int32_t index) {
    // A std::string must not be built from a null pointer, so a missing name becomes the empty
    // string, which the caller asserts against.
    const char* name = applet().Fg_getParameterName(slot(), index);
    return name == nullptr ? std::string{} : name;
  }
  // Type code 2 is passed whatever the id, over a zeroed block of 4096 bytes. The tests use it
  // only where a refusal is expected, so just the result code matters.
  std::int32_t setZero(std::int32_t id, std::uint32_t dma) {
    const ValueBytes zeros{};
    return applet().Fg_setParameterWithType(slot(), id, zeros.data(), dma, 2);
  }
  // The value read is dropped; only the result code is returned.
  std::int32_t get(std::int32_t id, std::uint32_t dma) {
    ValueBytes value{};
    return applet().Fg_getParameterWithType(slot(), id, value.data(), dma, 2);
  }
  // The port's document as a host asks for it: the size first, then the text into that size.
  std::string portDocument(std::uint32_t port) {
    std::uint64_t size = 0;
    const auto dma = static_cast<std::int32_t>(port);
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value and
    // this method returns a string.
    EXPECT_EQ(applet().Fg_getParameterInfoXML(slot(), dma, nullptr, &size), 0) << "port " << port;
    std::string text(size, '\0');
    EXPECT_EQ(applet().Fg_getParameterInfoXML(slot(), dma, text.data(), &size), 0) << "port " << port;
    // If the reported size counts a terminating zero, it would end up inside the string and in the
    // written file, where XML does not allow it.
    if (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
  }
};

TEST_P(AppletFamilyTest, CreatesWithAndWithoutTheDefaultSet) {
  for (const auto& [flags, defaultTimeouts] : {std::pair{0, std::size_t{row().ports}}, std::pair{1, std::size_t{0}}}) {
    // The log is cleared in each pass so that the timeouts counted belong to this creation alone.
    // With two ports the count is 2 for flags 0, then 0 for flags 1.
    boardsim_log_clear();
    // Starts at a value other than 0, so the check below passes only if creation writes the code.
    std::int32_t error = -1;
    ASSERT_NE(create(flags, &error), nullptr) << "flags " << flags;
    EXPECT_EQ(error, 0);
    EXPECT_EQ(defaultTimeoutsWritten(), defaultTimeouts) << "flags " << flags;
    EXPECT_EQ(applet().Fg_FreeGrabber(slot()), 0);
  }
}

// The library loaded, used and unloaded twice in a row, nothing else holding it.
class AppletReloadTest : public ::testing::TestWithParam<FamilyApplet> {
protected:
  AppletReloadTest() { boardsim_reset(); }
  ~AppletReloadTest() override { boardsim_reset(); }
};

TEST_P(AppletReloadTest, WorksAgainAfterAnUnload) {
  for (int load = 0; load < 2; ++load) {
    void* board = boardsim_create_board();
    // Owned by the loop body, so the library object is destroyed at the end of each pass and the
    // second pass loads again. The instance is freed before that, while the exports can still be
    // called.
    const auto library = std::make_unique<host::AppletLibrary>(GetParam().name);
    ASSERT_TRUE(library->isLoaded()) << library->path();
    host::Instance instance = library->exports().Std_entry(board, nullptr, 0);
    ASSERT_NE(instance, nullptr) << "load " << load;
    EXPECT_EQ(library->exports().Fg_getNrOfParameter(&instance), GetParam().parameterCount);
    EXPECT_EQ(library->exports().Fg_FreeGrabber(&instance), 0);
    boardsim_reset();
  }
}

TEST_P(AppletFamilyTest, EveryRegisteredParameterReadsOnEveryPortAndNoOtherDmaIndex) {
  ASSERT_NE(create(withoutDefaults), nullptr);
  ASSERT_EQ(applet().Fg_getNrOfParameter(slot()), row().parameterCount);
  for (std::int32_t index = 0; index < row().parameterCount; ++index) {
    const std::string name = registeredName(index);
    ASSERT_FALSE(name.empty()) << "index " << index;
    // Runs one past the last port on purpose: with two ports, 0 and 1 must read and 2 must answer
    // -2070.
    for (std::uint32_t port = 0; port <= row().ports; ++port) {
      const host::TargetResolution target = host::resolveTarget(applet(), slot(), name + "@" + std::to_string(port));
      // The name must resolve even for the port past the end, since its id and type are needed to
      // let the applet itself refuse the read.
      ASSERT_TRUE(target.target) << name;
      ValueBytes value{};
      const std::int32_t result = applet().Fg_getParameterWithType(slot(), target.target->id, value.data(), port,
                                                                    host::typeCodeOf(target.target->form));
      EXPECT_EQ(result, port < row().ports ? 0 : invalidParameter) << name << "@" << port;
    }
  }
}

TEST_P(AppletFamilyTest, ReadOnlyIdsRefuseASetAndLackedIdsAreUnknown) {
  ASSERT_NE(create(withoutDefaults), nullptr);
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    for (const std::int32_t id : row().readOnlyIds) EXPECT_EQ(setZero(id, port), notAvailable) << id << "@" << port;
    // A lacked id is refused on get as well as on set, with a different code from a read-only one.
    for (const std::int32_t id : row().lackedIds) {
      EXPECT_EQ(setZero(id, port), invalidParameter) << id << "@" << port;
      EXPECT_EQ(get(id, port), invalidParameter) << id << "@" << port;
    }
  }
}

TEST_P(AppletFamilyTest, ASavedConfigurationGivesAFreshInstanceTheSameValues) {
  const ScratchFolder folder{runningTestName()};
  const std::filesystem::path first = folder.file("saved.dcf");
  const std::filesystem::path second = folder.file("loaded.dcf");
  ASSERT_NE(create(withoutDefaults), nullptr);
  std::vector<std::string> changedValues;
  for (const std::string& change : row().savedChanges) {
    ASSERT_EQ(run(host::Verb::Set, change).text, "ok") << change;
    // Keeps the value as the applet prints it, not as the change spells it. The text before '=' is
    // the target to read: "X=512" is read back through "X".
    changedValues.push_back(run(host::Verb::Get, change.substr(0, change.find('='))).text);
  }
  ASSERT_EQ(run(host::Verb::Save, first.string()).text, "ok");
  // Freed before the next creation, so the changed values can reach the second instance only
  // through the file.
  freeInstance();

  ASSERT_NE(create(withoutDefaults), nullptr);
  ASSERT_EQ(run(host::Verb::Load, first.string()).text, "ok");
  for (std::size_t i = 0; i < changedValues.size(); ++i) {
    const std::string& change = row().savedChanges[i];
    EXPECT_EQ(run(host::Verb::Get, change.substr(0, change.find('='))).text, changedValues[i]);
  }
  ASSERT_EQ(run(host::Verb::Save, second.string()).text, "ok");
  EXPECT_EQ(fileText(second), fileText(first)) << "the loaded instance saves the file it loaded";
}

TEST_P(AppletFamilyTest, EveryInfoRequestAnswersAndAnUnknownOneIsNotSupported) {
  for (const std::int32_t request : infoRequests) {
    void* value = nullptr;
    const char* text = nullptr;
    EXPECT_GE(applet().Info(request, 0, 0, &value, &text), 0) << request;
  }
  // A writable array, because here the pointer parameter carries the name in, and a string literal
  // does not convert to a non-const pointer. The value comes back as the result.
  char symbol[] = "FG_ON";
  EXPECT_EQ(applet().Info(4352, 0, 0, symbol, nullptr), 1) << "a symbolic name's value";
  EXPECT_EQ(applet().Info(unknownRequest, 0, 0, nullptr, nullptr), notSupported);
}

// Every port's document goes to the test folder port-documents/<applet>/port<k>.xml for the XML
// check.
TEST_P(AppletFamilyTest, EveryPortHasAGenApiDocument) {
  ASSERT_NE(create(withoutDefaults), nullptr);
  const std::filesystem::path folder = std::filesystem::path{TEST_FOLDERS "/port-documents"} / row().name;
  // Clears documents of an earlier run, so the XML check cannot pick up a port that is no longer
  // written.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    const std::string document = portDocument(port);
    EXPECT_NE(document.find("ModelName=\"" + row().name + "\""), std::string::npos) << "port " << port;
    // The temporary stream closes at the end of the statement, which flushes the document to disk.
    std::ofstream(folder / ("port" + std::to_string(port) + ".xml"), std::ios::binary) << document;
  }
  std::uint64_t size = 0;
  // Port numbers start at 0, so the port count is the first index without a document.
  EXPECT_EQ(applet().Fg_getParameterInfoXML(slot(), static_cast<std::int32_t>(row().ports), nullptr, &size),
            unsupportedValue);
}

INSTANTIATE_TEST_SUITE_P(Family, AppletFamilyTest, ::testing::ValuesIn(familyApplets()), AppletName{});
INSTANTIATE_TEST_SUITE_P(Family, AppletReloadTest, ::testing::ValuesIn(familyApplets()), AppletName{});

}  // namespace
}  // namespace velq::testing
