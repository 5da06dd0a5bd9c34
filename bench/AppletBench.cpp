// What a host feels of an applet: parameter gets and sets, the XML of a port, a configuration saved
// and loaded, the lookup tables recomputed, and instance creation, each against a baseline measured
// in the same run (the simulated runtime's own calls, a walk of the tree, plain file I/O). Every
// case runs once per applet row, named "<case>/<applet>", and is compared with the baseline of the
// same applet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "applets/common/vocabulary/ParameterIds.h"
#include "bench/AppletFixtures.h"
#include "bench/BenchedApplets.h"
#include "bench/RatioReporter.h"
#include "interfaces/ParameterInfoNode.h"
#include "interfaces/TypedValues.h"
#include "interfaces/bitrun.h"
#include "sim/boardsim/boardsim.h"
#include "tests/support/ScratchFolder.h"

namespace {

using velq::bench::AppletInstance;
using velq::bench::BenchedApplet;
using velq::bench::DirectRuntime;
using velq::bench::HeldRuntimeLibrary;

// The runtime's FG_TIMEOUT as the applet publishes it above its own ids.
constexpr std::int32_t publishedTimeoutId = 2000000 + velq::FG_TIMEOUT;
// Std_entry flag that skips the default set: the cases measure calls, not the defaults.
constexpr std::int32_t withoutDefaults = 1;

struct MeasuredApplet {
  const BenchedApplet& row;
  const velq::host::AppletExports& exports;
};

// A case whose first call fails would time the failure path; it reports an error instead.
bool succeeds(benchmark::State& state, std::int32_t result) {
  if (result == 0) return true;
  state.SkipWithError(("the first call answered " + std::to_string(result)).c_str());
  return false;
}

// A design parameter or board register the baselines name must exist: a failed look-up takes
// another path through the runtime.
bool found(benchmark::State& state, std::int32_t idOrAddress, const char* name) {
  if (idOrAddress > 0) return true;
  state.SkipWithError((std::string{name} + " is not in the design").c_str());
  return false;
}

bool opened(benchmark::State& state, const AppletInstance& instance) {
  if (instance.isOpen()) return true;
  state.SkipWithError("Std_entry returned no instance");
  return false;
}

void runtimeGetDirect(benchmark::State& state, const MeasuredApplet& applet) {
  DirectRuntime runtime(applet.row);
  std::int32_t value = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(runtime.get(runtime.handle, velq::FG_TIMEOUT, &value, 0, velq::ValueType::UInt32));
}

void runtimeGetThroughApplet(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  std::int32_t value = 0;
  const auto get = applet.exports.Fg_getParameterWithType;
  if (!opened(state, instance) ||
      !succeeds(state, get(instance.slot(), publishedTimeoutId, &value, 0, velq::ValueType::UInt32)))
    return;
  for (auto _ : state)
    benchmark::DoNotOptimize(get(instance.slot(), publishedTimeoutId, &value, 0, velq::ValueType::UInt32));
}

void runtimeSetDirect(benchmark::State& state, const MeasuredApplet& applet) {
  DirectRuntime runtime(applet.row);
  const std::int32_t value = 5000;
  for (auto _ : state)
    benchmark::DoNotOptimize(runtime.set(runtime.handle, velq::FG_TIMEOUT, &value, 0, velq::ValueType::UInt32));
}

void runtimeSetThroughApplet(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  const std::int32_t value = 5000;
  const auto set = applet.exports.Fg_setParameterWithType;
  if (!opened(state, instance) ||
      !succeeds(state, set(instance.slot(), publishedTimeoutId, &value, 0, velq::ValueType::UInt32)))
    return;
  for (auto _ : state)
    benchmark::DoNotOptimize(set(instance.slot(), publishedTimeoutId, &value, 0, velq::ValueType::UInt32));
}

// The runtime's bare set of one design register, the baseline of a setter's write.
void designRegisterSetDirect(benchmark::State& state, const MeasuredApplet& applet) {
  DirectRuntime runtime(applet.row);
  const char* pixelFormat = applet.row.pixelFormatName;
  const std::int32_t id = runtime.idByName(runtime.handle, pixelFormat);
  if (!found(state, id, pixelFormat)) return;
  const std::uint32_t value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(runtime.set(runtime.handle, id, &value, 0, velq::ValueType::UInt32));
}

// A cached parameter (FG_WIDTH) read through the exports, against the runtime's bare get above.
void cachedGetThroughApplet(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  std::uint32_t value = 0;
  const auto get = applet.exports.Fg_getParameterWithType;
  if (!opened(state, instance) ||
      !succeeds(state, get(instance.slot(), velq::FG_WIDTH, &value, 0, velq::ValueType::UInt32)))
    return;
  for (auto _ : state)
    benchmark::DoNotOptimize(get(instance.slot(), velq::FG_WIDTH, &value, 0, velq::ValueType::UInt32));
}

// A parameter whose setter writes one design register (FG_GBE_CAMTYPE, the camera's pixel format),
// against the runtime's bare set of that register.
void oneRegisterSetThroughApplet(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  const std::uint32_t value = 0;
  const auto set = applet.exports.Fg_setParameterWithType;
  if (!opened(state, instance) ||
      !succeeds(state, set(instance.slot(), velq::FG_GBE_CAMTYPE, &value, 0, velq::ValueType::UInt32)))
    return;
  for (auto _ : state)
    benchmark::DoNotOptimize(set(instance.slot(), velq::FG_GBE_CAMTYPE, &value, 0, velq::ValueType::UInt32));
}

// The GenApi XML of port 0, fetched as a host does: the size, then the text.
void xmlOfPort(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  const auto xml = applet.exports.Fg_getParameterInfoXML;
  std::uint64_t firstSize = 0;
  if (!opened(state, instance) || !succeeds(state, xml(instance.slot(), 0, nullptr, &firstSize))) return;
  std::string text;
  for (auto _ : state) {
    std::uint64_t size = 0;
    xml(instance.slot(), 0, nullptr, &size);
    text.resize(size);
    benchmark::DoNotOptimize(xml(instance.slot(), 0, text.data(), &size));
  }
}

// Baseline of the XML: visiting every record of port 0's description tree once.
std::size_t visit(const velq::ParameterInfoNode* node) {
  std::size_t count = 1;
  if (node->type == velq::ParameterInfoType::Group)
    for (std::int32_t i = 0; i < node->group.childCount; ++i) count += visit(node->group.children[i]);
  return count;
}
void descriptionTreeWalk(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  if (!opened(state, instance)) return;
  const velq::ParameterInfoNode* newest = applet.exports.Fg_getParameterInfo(instance.slot(), 0);
  if (newest == nullptr) return state.SkipWithError("port 0 has no description tree");
  for (auto _ : state) {
    std::size_t records = 0;
    for (const velq::ParameterInfoNode* group = newest; group != nullptr; group = group->previous)
      records += visit(group);
    benchmark::DoNotOptimize(records);
  }
}

// A configuration saved and loaded again through the exports.
void configurationSaveAndLoad(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  // A folder of this run's own, so that runs side by side keep apart.
  const velq::testing::ScratchFolder folder{"applet_bench_" + std::string{applet.row.name}};
  const std::string file = folder.file("configuration.dcf");
  const auto save = applet.exports.Fg_saveConfig;
  const auto load = applet.exports.Fg_loadConfig;
  if (opened(state, instance) && succeeds(state, save(instance.slot(), file.c_str())) &&
      succeeds(state, load(instance.slot(), file.c_str()))) {
    for (auto _ : state) {
      benchmark::DoNotOptimize(save(instance.slot(), file.c_str()));
      benchmark::DoNotOptimize(load(instance.slot(), file.c_str()));
    }
  }
}

// Baseline of the configuration: writing the same bytes to a file and reading them back.
void plainFileWriteAndRead(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  const velq::testing::ScratchFolder folder{"applet_bench_" + std::string{applet.row.name}};
  const std::string file = folder.file("plain.dcf");
  if (opened(state, instance) && succeeds(state, applet.exports.Fg_saveConfig(instance.slot(), file.c_str()))) {
    std::string bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (auto _ : state) {
      {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      }
      std::ifstream in(file, std::ios::binary);
      std::string read(std::istreambuf_iterator<char>(in), {});
      benchmark::DoNotOptimize(read);
    }
  }
}

// A processing parameter that recomputes the camera's tables and writes them to the design.
void processingLutThroughApplet(benchmark::State& state, const MeasuredApplet& applet) {
  AppletInstance instance(applet.exports, withoutDefaults);
  const auto set = applet.exports.Fg_setParameterWithType;
  const std::uint32_t processingTable = 3;
  const double gain = 1.5;
  if (!opened(state, instance) ||
      !succeeds(state, set(instance.slot(), velq::FG_LUT_TYPE, &processingTable, 0, velq::ValueType::UInt32)) ||
      !succeeds(state, set(instance.slot(), velq::FG_PROCESSING_GAIN, &gain, 0, velq::ValueType::Double)))
    return;
  for (auto _ : state)
    benchmark::DoNotOptimize(set(instance.slot(), velq::FG_PROCESSING_GAIN, &gain, 0, velq::ValueType::Double));
}

// Baseline of the tables: the runtime's bare write of each of the camera's tables, at their size.
void lutTableWriteDirect(benchmark::State& state, const MeasuredApplet& applet) {
  DirectRuntime runtime(applet.row);
  std::vector<std::int32_t> ids;
  for (const char* lutContent : applet.row.processingLutContents) {
    ids.push_back(runtime.idByName(runtime.handle, lutContent));
    if (!found(state, ids.back(), lutContent)) return;
  }
  std::vector<std::uint32_t> table(applet.row.processingLutEntries);
  velq::FieldValueBlock block{velq::ValueType::UInt32, 0, applet.row.processingLutEntries, 0, table.data()};
  for (auto _ : state)
    for (const std::int32_t id : ids)
      benchmark::DoNotOptimize(runtime.set(runtime.handle, id, &block, 0, velq::ValueType::FieldValues));
}

// Baseline of instance creation: loading the design and opening and freeing the runtime on it.
void runtimeOpenAndFree(benchmark::State& state, const MeasuredApplet& applet) {
  DirectRuntime runtime(applet.row);
  for (auto _ : state) runtime.openAndFree();
}

// Baseline of the binding that instance creation does: as many bare name look-ups as the applet
// binds, of names its design has (design parameters through the runtime, board registers through
// bitrun).
void bareRegisterLookups(benchmark::State& state, const MeasuredApplet& applet) {
  DirectRuntime runtime(applet.row);
  const char* designParameter = applet.row.designParameterName;
  const char* boardRegister = applet.row.boardRegisterName;
  if (!found(state, runtime.idByName(runtime.handle, designParameter), designParameter) ||
      (boardRegister != nullptr && !found(state, hapGetRegisterAddress(runtime.design, boardRegister), boardRegister)))
    return;
  for (auto _ : state) {
    for (int i = 0; i < applet.row.boundDesignParameters; ++i)
      benchmark::DoNotOptimize(runtime.idByName(runtime.handle, designParameter));
    for (int i = 0; i < applet.row.boundBoardRegisters; ++i)
      benchmark::DoNotOptimize(hapGetRegisterAddress(runtime.design, boardRegister));
  }
}

// Instance creation as a host does it, the default set included, the runtime library held loaded
// as a host holds it: the case measures the applet's start-up, not mapping the library.
void stdEntryAndFreeGrabber(benchmark::State& state, const MeasuredApplet& applet) {
  const HeldRuntimeLibrary runtimeLibrary;
  if (!runtimeLibrary.isLoaded()) return state.SkipWithError("the runtime library cannot be loaded");
  if (!opened(state, AppletInstance(applet.exports, 0))) return;
  void* board = boardsim_create_board();
  for (auto _ : state) {
    velq::host::Instance instance = applet.exports.Std_entry(board, nullptr, 0);
    applet.exports.Fg_FreeGrabber(&instance);
  }
  boardsim_destroy_board(board);
}

using Body = void (*)(benchmark::State&, const MeasuredApplet&);

struct Case {
  const char* name;
  Body body;
  bool needsProcessingLut;
};

#define VELQ_CASE(body, needsProcessingLut) Case{#body, body, needsProcessingLut}
constexpr std::array cases{
    VELQ_CASE(runtimeGetDirect, false),
    VELQ_CASE(runtimeGetThroughApplet, false),
    VELQ_CASE(runtimeSetDirect, false),
    VELQ_CASE(runtimeSetThroughApplet, false),
    VELQ_CASE(designRegisterSetDirect, false),
    VELQ_CASE(cachedGetThroughApplet, false),
    VELQ_CASE(oneRegisterSetThroughApplet, false),
    VELQ_CASE(xmlOfPort, false),
    VELQ_CASE(descriptionTreeWalk, false),
    VELQ_CASE(configurationSaveAndLoad, false),
    VELQ_CASE(plainFileWriteAndRead, false),
    VELQ_CASE(processingLutThroughApplet, true),
    VELQ_CASE(lutTableWriteDirect, true),
    VELQ_CASE(runtimeOpenAndFree, false),
    VELQ_CASE(bareRegisterLookups, false),
    VELQ_CASE(stdEntryAndFreeGrabber, false),
};
#undef VELQ_CASE

// (case, baseline), each printed for every applet that has both.
constexpr auto ratios = std::to_array<std::pair<const char*, const char*>>({
    {"runtimeGetThroughApplet", "runtimeGetDirect"},
    {"runtimeSetThroughApplet", "runtimeSetDirect"},
    {"cachedGetThroughApplet", "runtimeGetDirect"},
    {"oneRegisterSetThroughApplet", "designRegisterSetDirect"},
    {"xmlOfPort", "descriptionTreeWalk"},
    {"configurationSaveAndLoad", "plainFileWriteAndRead"},
    {"processingLutThroughApplet", "lutTableWriteDirect"},
    {"stdEntryAndFreeGrabber", "runtimeOpenAndFree"},
    {"stdEntryAndFreeGrabber", "bareRegisterLookups"},
});

constexpr bool isCase(std::string_view name) {
  for (const Case& measuredCase : cases)
    if (name == measuredCase.name) return true;
  return false;
}
static_assert(std::ranges::all_of(ratios, [](const auto& pair) { return isCase(pair.first) && isCase(pair.second); }),
              "every ratio names two cases");

std::string caseName(const char* name, const BenchedApplet& applet) {
  return std::string{name} + "/" + applet.name;
}

void measure(benchmark::State& state, const BenchedApplet& applet, Body body) {
  boardsim_log_enable(0);
  const velq::host::AppletExports* exports = velq::bench::appletExports(applet);
  if (exports == nullptr) return state.SkipWithError("the applet library cannot be loaded with all its exports");
  body(state, MeasuredApplet{applet, *exports});
}

}  // namespace

int main(int argc, char** argv) {
  std::set<std::string> registered;
  for (const BenchedApplet& applet : velq::bench::benchedApplets()) {
    for (const Case& measuredCase : cases) {
      if (measuredCase.needsProcessingLut && applet.processingLutContents.empty()) continue;
      const std::string name = caseName(measuredCase.name, applet);
      benchmark::RegisterBenchmark(name.c_str(), [&applet, body = measuredCase.body](benchmark::State& state) {
        measure(state, applet, body);
      });
      registered.insert(name);
    }
  }
  velq::bench::RatioPairs pairs;
  for (const auto& [measured, baseline] : ratios) {
    for (const BenchedApplet& applet : velq::bench::benchedApplets()) {
      std::string measuredName = caseName(measured, applet);
      std::string baselineName = caseName(baseline, applet);
      if (registered.contains(measuredName) && registered.contains(baselineName))
        pairs.emplace_back(std::move(measuredName), std::move(baselineName));
    }
  }
  return velq::bench::runWithRatios(argc, argv, std::move(pairs));
}
