// A configuration load against sets through the exports, on every applet: an instance brought
// from the same previous state to the file's values by sets alone (in file order with FG_LUT_TYPE
// last, the processing values after it where it names the user file, then again for the values
// not yet taken, until a round takes none) answers every get on
// every port as the loaded one does, and its board holds the same design parameters, tables,
// registers and runtime parameters. Each value the replay never got in is refused by a set on the
// loaded instance too. The files edit partners of one another, the lookup table's type and the
// values it applies, or mutate a saved file at random from a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sim/boardsim/boardsim.h"
#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/family/FamilyApplets.h"
#include "tests/family/LoadSession.h"
#include "tests/support/TestFolder.h"
#include "tools/ParameterTarget.h"

namespace velq::testing {
namespace {

constexpr std::int32_t configLoadFailed = -5000;
constexpr std::int32_t runtimeIdBase = 2000000;
// The port whose lines the partner and lookup-table rows edit: the second, which every applet has.
constexpr std::uint32_t editedPort = 1;

// "KEY=VALUE" lines of one port section, and sets of the previous state, each "KEY=VALUE" of the
// edited port.
using Assignments = std::vector<std::string>;

std::string keyOf(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }
std::string assignedValue(const std::string& assignment) { return assignment.substr(assignment.find('=') + 1); }

// The value loading reads for the key on the port: that of the first line after the port's section
// line that begins with "KEY=", up to its ';' (a quoted value to its "';", without the quotes).
std::optional<std::string> fileValue(const Lines& lines, std::uint32_t port, const std::string& key) {
  auto line = std::find(lines.begin(), lines.end(), sectionLine(port));
  if (line == lines.end()) return std::nullopt;
  const std::string prefix = key + "=";
  line = std::find_if(line, lines.end(), [&](const std::string& text) { return text.starts_with(prefix); });
  if (line == lines.end()) return std::nullopt;
  const std::string text = line->substr(prefix.size());
  if (text.starts_with("'")) return text.substr(1, text.rfind("';") - 1);
  return text.substr(0, text.find(';'));
}

// A value of a file line, quoted where it is a text.
std::string lineValue(const std::string& key, const std::string& value) {
  return key == "FG_LUT_CUSTOM_FILE" ? "'" + value + "'" : value;
}

// What an instance shows: every get on every port as the host prints it, and every design
// parameter, table element, board register and runtime parameter written since its board was made.
// Zeros are left out, so a register written with 0 and one never written compare alike.
struct InstanceState {
  std::map<std::string, std::string> gets;
  std::map<std::string, std::uint64_t> board;
};

// The first differences, for the failure message.
std::string differences(const InstanceState& loaded, const InstanceState& replayed) {
  std::ostringstream text;
  std::size_t shown = 0;
  const auto compare = [&](const auto& left, const auto& right) {
    for (const auto& [key, value] : left) {
      const auto other = right.find(key);
      if (other != right.end() && other->second == value) continue;
      if (shown++ < 12) {
        text << "\n  " << key << ": loaded " << value << ", replayed ";
        if (other == right.end()) text << "(none)";
        else text << other->second;
      }
    }
    for (const auto& [key, value] : right)
      if (!left.contains(key) && shown++ < 12) text << "\n  " << key << ": loaded (none), replayed " << value;
  };
  compare(loaded.gets, replayed.gets);
  compare(loaded.board, replayed.board);
  return text.str();
}

// A load edited from a saved file: the previous state's sets on the edited port, then the edit.
struct LoadCase {
  std::string label;
  Assignments previous;
  std::function<void(Lines&)> edit;
};

struct PortValue {
  std::string key;
  std::uint32_t port;
  std::string value;
};

// What a replay found: whether a key was missing, and the values that never got in.
struct Replay {
  bool missing = false;
  std::vector<PortValue> refused;
};

class LoadReplayTest : public AppletMatrix<LoadSession, FamilyApplet> {
protected:
  void SetUp() override {
    createOnFreshBoard();
    const std::string saved = folder.file("keys.dcf");
    ASSERT_EQ(save(saved), 0);
    const Lines lines = readLines(saved);
    for (const std::string& line : sectionOf(lines, 0)) {
      const std::string key = keyOf(line);
      if (std::find(row().unloadedKeys.begin(), row().unloadedKeys.end(), key) == row().unloadedKeys.end())
        keys.push_back(key);
    }
    std::istringstream list(run(host::Verb::List, ""));
    for (std::string index, name, id; list >> index >> name >> id;) parameterNames.push_back(name);
  }

  bool hasKey(const std::string& key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

  host::ValueForm formOf(const std::string& key) {
    const host::TargetResolution resolved = host::resolveTarget(applet(), slot(), key + "@0");
    return resolved.target ? resolved.target->form : host::ValueForm::Text;
  }

  // A set of a file's value as the host gives it: a negative number of an unsigned parameter as
  // the unsigned number loading makes of it.
  std::string setFileValue(const std::string& key, std::uint32_t port, const std::string& value) {
    if (formOf(key) == host::ValueForm::Unsigned32 && value.starts_with("-"))
      return set(key, port, std::to_string(static_cast<std::uint32_t>(std::stoll(value))));
    return set(key, port, value);
  }

  void prepare(const Assignments& previous) {
    createOnFreshBoard();
    for (const std::string& assignment : previous)
      ASSERT_EQ(set(keyOf(assignment), editedPort, assignedValue(assignment)), "ok") << assignment;
  }

  // The type of lookup table comes after the other keys; where the file's is the user file's, the
  // processing values come after it, so that no processor's table is written that the type the
  // port ends with does not use.
  static void orderLookupTableKeys(std::vector<std::pair<std::string, std::string>>& keys) {
    const auto type = std::find_if(keys.begin(), keys.end(), [](const auto& key) { return key.first == "FG_LUT_TYPE"; });
    const bool userFile = type != keys.end() && type->second == "0";
    const auto rank = [userFile](const std::string& key) {
      if (key == "FG_LUT_TYPE") return 1;
      return userFile && key.starts_with("FG_PROCESSING_") ? 2 : 0;
    };
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const auto& left, const auto& right) { return rank(left.first) < rank(right.first); });
  }

  // Each port in turn, its keys in file order up to the first the file lacks.
  Replay replay(const Lines& lines) {
    Replay result;
    for (std::uint32_t port = 0; port < row().ports && !result.missing; ++port) {
      std::vector<std::pair<std::string, std::string>> waiting;
      for (const std::string& key : keys) {
        const std::optional<std::string> value = fileValue(lines, port, key);
        if (!value) {
          result.missing = true;
          break;
        }
        waiting.emplace_back(key, *value);
      }
      orderLookupTableKeys(waiting);
      for (std::size_t before = waiting.size() + 1; waiting.size() < before;) {
        before = waiting.size();
        std::erase_if(waiting, [&](const auto& key) { return setFileValue(key.first, port, key.second) == "ok"; });
      }
      for (const auto& [key, value] : waiting) result.refused.push_back({key, port, value});
    }
    return result;
  }

  InstanceState observe() {
    InstanceState state;
    EXPECT_EQ(boardsim_log_total(), boardsim_log_count()) << "the log kept every call since the board was made";
    for (std::uint64_t i = 0; i < boardsim_log_count(); ++i) {
      BoardsimLogEntry entry{};
      if (boardsim_log_entry(i, &entry) == 0) observeWrite(entry, state.board);
    }
    for (const std::string& name : parameterNames)
      for (std::uint32_t port = 0; port < row().ports; ++port)
        state.gets[target(name, port)] = run(host::Verb::Get, target(name, port));
    return state;
  }

  // What the board holds where the call wrote.
  void observeWrite(const BoardsimLogEntry& entry, std::map<std::string, std::uint64_t>& board) {
    const std::string function = entry.function;
    std::uint64_t value = 0;
    if (function == "hwWriteRegister") {
      if (boardsim_read_register(board_, entry.address, &value) == 0 && value != 0)
        board["register " + std::to_string(entry.address)] = value;
      return;
    }
    if (function != "Fg_setParameterWithType" && function != "Fg_setParameter") return;
    const std::string name = entry.name;
    if (name.empty()) {
      const auto dma = static_cast<std::uint32_t>(entry.dma);
      if (applet().Fg_getParameterWithType(slot(), runtimeIdBase + entry.id, &value, dma, entry.type) == 0 && value != 0)
        board["runtime " + target(std::to_string(entry.id), dma)] = value;
      return;
    }
    if (boardsim_get_design_value(board_, name.c_str(), 0, &value) == 1 && value != 0) board[name] = value;
    for (std::uint32_t index = 0; boardsim_get_design_element(board_, name.c_str(), 0, index, &value) == 1; ++index)
      if (value != 0) board[name + "[" + std::to_string(index) + "]"] = value;
  }

  // The case loaded into one instance and replayed on another from the same previous state.
  void expectLoadMatchesReplay(const LoadCase& loadCase) {
    SCOPED_TRACE(row().name + ": " + loadCase.label);
    prepare(loadCase.previous);
    const std::string saved = folder.file("previous.dcf");
    const std::string edited = folder.file("edited.dcf");
    ASSERT_EQ(save(saved), 0);
    Lines lines = readLines(saved);
    loadCase.edit(lines);
    writeLines(lines, edited);

    const Replay replayed = replay(lines);
    const InstanceState replayedState = observe();

    prepare(loadCase.previous);
    const std::int32_t answer = load(edited);
    EXPECT_EQ(answer, replayed.missing ? configLoadFailed : 0);
    EXPECT_EQ(lastError(), answer);
    const InstanceState loadedState = observe();
    EXPECT_TRUE(loadedState.gets == replayedState.gets && loadedState.board == replayedState.board)
        << differences(loadedState, replayedState);
    for (const PortValue& refused : replayed.refused)
      EXPECT_NE(setFileValue(refused.key, refused.port, refused.value), "ok")
          << target(refused.key, refused.port) << "=" << refused.value << " was left out of the load, yet a set takes it";
  }

  // The case's edit: the edited port's lines of the given keys take the given values; a row whose
  // keys the applet lacks is no case.
  std::optional<LoadCase> editCase(const std::string& label, const Assignments& previous, const Assignments& file) {
    for (const Assignments& list : {previous, file})
      for (const std::string& assignment : list)
        if (!hasKey(keyOf(assignment))) return std::nullopt;
    return LoadCase{label, previous, [file](Lines& lines) {
                      for (const std::string& assignment : file)
                        replaceValue(lines, editedPort, keyOf(assignment),
                                     lineValue(keyOf(assignment), assignedValue(assignment)));
                    }};
  }

  std::vector<std::string> keys;
  std::vector<std::string> parameterNames;
  const ScratchFolder folder{runningTestName()};
};

// Pairs of partners, each row from a default and from a non-default previous state: both values
// valid together, one refused on its own (range, step, payload rule), both refused.
struct PartnerGroup {
  std::string label;
  Assignments nonDefault;
  std::vector<std::pair<std::string, Assignments>> files;
};

// A downscale and its phase, which stays below it; the non-default state holds the downscale given.
PartnerGroup downscaleAndPhase(const std::string& label, const std::string& downscale, std::uint32_t held) {
  const auto values = [&](std::uint32_t factor, std::uint32_t phase) {
    return Assignments{downscale + "=" + std::to_string(factor), downscale + "_PHASE=" + std::to_string(phase)};
  };
  return {label,
          values(held, held - 1),
          {{"ValidTogether", values(4, 3)}, {"PhaseAboveTheDownscale", values(2, 5)}, {"BothRefused", values(0, 99999)}}};
}

std::vector<PartnerGroup> partnerGroups(const LoadedValueLimits& limits) {
  const std::uint32_t width = limits.maxImageWidth;
  const std::uint32_t step = limits.imageWidthStep;
  const auto number = [](auto value) { return std::to_string(value); };
  return {
      {"WidthAndXOffset",
       {"FG_XOFFSET=" + number(width / 2)},
       {{"ValidTogether", {"FG_WIDTH=" + number(width - 2 * step), "FG_XOFFSET=" + number(2 * step)}},
        {"OffsetOffTheStep", {"FG_WIDTH=" + number(width - 2 * step), "FG_XOFFSET=" + number(step / 2)}},
        {"OffsetAboveTheRange", {"FG_WIDTH=2048", "FG_XOFFSET=99999999"}},
        {"BothRefused", {"FG_WIDTH=" + number(width + step), "FG_XOFFSET=99999999"}}}},
      {"HeightAndYOffset",
       {"FG_YOFFSET=1000"},
       {{"ValidTogether", {"FG_HEIGHT=2000", "FG_YOFFSET=100"}},
        {"OffsetAboveTheRange", {"FG_HEIGHT=2000", "FG_YOFFSET=99999999"}},
        {"BothRefused", {"FG_HEIGHT=99999999", "FG_YOFFSET=99999999"}}}},
      {"GeneratorFrequencyAndAccuracy",
       {"FG_GEN_ACCURACY=200"},
       {{"ValidTogether", {"FG_GEN_FREQ=1", "FG_GEN_ACCURACY=100"}},
        {"AccuracyBelowTheRange", {"FG_GEN_FREQ=64", "FG_GEN_ACCURACY=0"}},
        {"BothRefused", {"FG_GEN_FREQ=200", "FG_GEN_ACCURACY=0"}}}},
      downscaleAndPhase("TriggerInputDownscaleAndPhase", "FG_TRIGGERIN_DOWNSCALE", 8),
      downscaleAndPhase("PulseFormDownscaleAndPhase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 6),
      {"CameraTypeAndMtu",
       {"FG_MTU_SIZE=1500"},
       {{"ValidTogether", {"FG_GBE_CAMTYPE=1", "FG_MTU_SIZE=1500"}},
        {"MtuOffThePayloadRule", {"FG_GBE_CAMTYPE=1", "FG_MTU_SIZE=7208"}},
        {"BothRefused", {"FG_GBE_CAMTYPE=99", "FG_MTU_SIZE=20"}}}},
  };
}

TEST_P(LoadReplayTest, PartnersReachWhatSetsReach) {
  for (const PartnerGroup& group : partnerGroups(row().loadedValueLimits))
    for (const Assignments& previous : {Assignments{}, group.nonDefault})
      for (const auto& [label, file] : group.files)
        if (const auto loadCase = editCase(group.label + "/" + label + (previous.empty() ? "" : "/NonDefault"),
                                           previous, file))
          expectLoadMatchesReplay(*loadCase);
}

// A key that the last port's section lacks, and every later one with it, ends the load there: the
// port takes the keys before it. One key the first keys' setters come before, one between the
// trigger mode and its rate.
TEST_P(LoadReplayTest, AMissingKeyEndsTheLoadWithTheKeysBeforeIt) {
  const std::uint32_t lastPort = row().ports - 1;
  for (const char* missing : {"FG_HEIGHT", "FG_TRIGGERSTATE", "FG_GEN_ROLL"}) {
    if (!hasKey(missing)) continue;
    expectLoadMatchesReplay({missing, {}, [&](Lines& lines) {
                               replaceValue(lines, lastPort, "FG_WIDTH", "2048");
                               replaceValue(lines, lastPort, "FG_XOFFSET", "64");
                               if (hasKey("FG_TRIGGERIN_POLARITY")) replaceValue(lines, lastPort, "FG_TRIGGERIN_POLARITY", "0");
                               eraseKey(lines, lastPort, missing);
                             }});
  }
}

// Random edits of a saved file, from a seed per applet: values of one to three keys of a port made
// larger, smaller, zero or far out of range, at times a key of the last port removed, from the
// default state or from the applet's own changes.
TEST_P(LoadReplayTest, MutatedFilesReachWhatSetsReach) {
  std::mt19937 random(static_cast<std::mt19937::result_type>(std::hash<std::string>{}(row().name) & 0xffff));
  std::vector<std::string> mutableKeys;
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(mutableKeys),
               [](const std::string& key) { return key != "FG_LUT_CUSTOM_FILE"; });
  std::map<std::string, host::ValueForm> forms;
  for (const std::string& key : mutableKeys) forms[key] = formOf(key);
  Assignments ownChanges;
  for (const std::string& change : row().savedChanges)
    if (change.find('@' + std::to_string(editedPort) + '=') != std::string::npos)
      ownChanges.push_back(change.substr(0, change.find('@')) + "=" + assignedValue(change));

  const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
  const auto mutated = [&](host::ValueForm form, const std::string& value) -> std::string {
    if (form == host::ValueForm::Double) {
      const double number = std::stod(value);
      const std::array<double, 7> choices{number * 2, number / 2, number + 0.5, 0.0, -1.0, 1e7, number * 1.001};
      std::ostringstream text;
      text << choices[pick(choices.size())];
      return text.str();
    }
    const std::int64_t number = std::stoll(value);
    const std::array<std::int64_t, 10> choices{number * 2, number / 2, number + 1, number + 4, number - 4, 0, 1,
                                               7208,       99999999,   4096};
    return std::to_string(std::clamp<std::int64_t>(choices[pick(choices.size())], -2147483647, 2147483647));
  };

  constexpr int files = 12;
  for (int file = 0; file < files; ++file) {
    const auto port = static_cast<std::uint32_t>(pick(row().ports));
    Assignments edited;
    for (std::size_t count = 1 + pick(3); count > 0; --count) edited.push_back(mutableKeys[pick(mutableKeys.size())]);
    const std::optional<std::string> removed =
        pick(6) == 0 ? std::optional{mutableKeys[pick(mutableKeys.size())]} : std::nullopt;
    const Assignments previous = pick(2) == 0 ? Assignments{} : ownChanges;
    // The new values follow from the saved file's, drawn as the edit runs.
    expectLoadMatchesReplay({"mutation " + std::to_string(file), previous, [&, port, edited, removed](Lines& lines) {
                               for (const std::string& key : edited)
                                 if (const auto value = fileValue(lines, port, key))
                                   replaceValue(lines, port, key, mutated(forms[key], *value));
                               if (removed) eraseKey(lines, row().ports - 1, *removed);
                             }});
  }
}

// The lookup table's type with the values it applies, from the processor's table and from a user
// file's: each type with new values, a file that is missing, a type that no set takes, a value
// refused under the other type.
class LookupTableReplayTest : public LoadReplayTest {
protected:
  // A table of the processor at the gain, saved as a LUT file.
  std::string lutFileOfGain(const std::string& gain) {
    const std::string path = folder.file("gain" + gain + ".lut");
    EXPECT_EQ(set("FG_PROCESSING_GAIN", editedPort, gain), "ok");
    EXPECT_EQ(set("FG_LUT_SAVE_FILE", editedPort, path), "ok");
    return path;
  }
};

TEST_P(LookupTableReplayTest, TheTypeAppliesItsValuesAsSetsWould) {
  const std::string gainTwo = lutFileOfGain("2");
  const std::string gainThree = lutFileOfGain("3");
  const std::string missing = folder.file("missing.lut");
  const std::vector<std::pair<std::string, Assignments>> files{
      {"ProcessorWithNewValues", {"FG_LUT_TYPE=3", "FG_PROCESSING_GAIN=3", "FG_PROCESSING_OFFSET=0.1"}},
      {"UserFileThatReads", {"FG_LUT_TYPE=0", "FG_LUT_CUSTOM_FILE=" + gainThree, "FG_PROCESSING_GAIN=2"}},
      {"UserFileThatIsMissing", {"FG_LUT_TYPE=0", "FG_LUT_CUSTOM_FILE=" + missing, "FG_PROCESSING_GAIN=2"}},
      {"ProcessorWithAMissingFile", {"FG_LUT_TYPE=3", "FG_LUT_CUSTOM_FILE=" + missing, "FG_PROCESSING_GAIN=2"}},
      {"TypeInNoTable", {"FG_LUT_TYPE=99", "FG_PROCESSING_GAIN=2", "FG_LUT_CUSTOM_FILE=" + gainThree}},
      {"GainRefusedUnderTheUserFile", {"FG_LUT_TYPE=0", "FG_PROCESSING_GAIN=-1", "FG_PROCESSING_INVERT=1"}},
  };
  const std::vector<std::pair<std::string, Assignments>> previousStates{
      {"FromTheProcessor", {}},
      {"FromAUserFile", {"FG_LUT_TYPE=0", "FG_LUT_CUSTOM_FILE=" + gainTwo}},
  };
  for (const auto& [previousLabel, previous] : previousStates)
    for (const auto& [label, file] : files)
      if (const auto loadCase = editCase(label + "/" + previousLabel, previous, file)) expectLoadMatchesReplay(*loadCase);
}

INSTANTIATE_TEST_SUITE_P(Family, LoadReplayTest, ::testing::ValuesIn(familyApplets()), AppletName{});
INSTANTIATE_TEST_SUITE_P(Family, LookupTableReplayTest, ::testing::ValuesIn(lookupTableApplets()), AppletName{});

}  // namespace
}  // namespace velq::testing
