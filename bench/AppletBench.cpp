// What a host feels of an applet: parameter gets and sets, the XML of a port, a configuration saved
// and loaded, the lookup table recomputed, and instance creation, each against a baseline measured
// in the same run (the simulated runtime's own calls, a walk of the tree, plain file I/O).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TetraPlaneMono8DesignImage.h"
#include "bench/RatioReporter.h"
#include "framework/ParameterValues.h"
#include "interfaces/ParameterInfoNode.h"
#include "interfaces/bitrun.h"
#include "interfaces/grabcore5.h"
#include "platform/DynamicLibrary.h"
#include "sim/boardsim/boardsim.h"
#include "tools/AppletLibrary.h"

namespace {

constexpr std::int32_t timeoutId = 600;
constexpr std::int32_t publishedTimeoutId = 2000000 + timeoutId;

velq::host::AppletLibrary& applet() {
  static velq::host::AppletLibrary library("TetraPlaneMono8");
  return library;
}

// The runtime as the applet loads it, opened directly on the design.
struct DirectRuntime {
  DirectRuntime() {
    library = velq::os::loadLibrary("grabcore5.dll");
    init = reinterpret_cast<velq::grabcore5::InitHandle>(velq::os::findSymbol(library, "Fg_InitHandle"));
    get = reinterpret_cast<velq::grabcore5::GetParameterWithType>(
        velq::os::findSymbol(library, "Fg_getParameterWithType"));
    set = reinterpret_cast<velq::grabcore5::SetParameterWithType>(
        velq::os::findSymbol(library, "Fg_setParameterWithType"));
    free = reinterpret_cast<velq::grabcore5::FreeGrabber>(velq::os::findSymbol(library, "Fg_FreeGrabber"));
    board = boardsim_create_board();
    design = hapLoadFromMemory(velq::TetraPlaneMono8::designImage, velq::TetraPlaneMono8::designImageSize, 1);
    handle = init("TetraPlaneMono8.hap", board, design);
  }
  ~DirectRuntime() {
    free(handle);
    hapRelease(design);
    boardsim_destroy_board(board);
    velq::os::freeLibrary(library);
  }

  velq::os::ModuleHandle library;
  velq::grabcore5::InitHandle init;
  velq::grabcore5::GetParameterWithType get;
  velq::grabcore5::SetParameterWithType set;
  velq::grabcore5::FreeGrabber free;
  void* board;
  void* design;
  void* handle;
};

// One applet instance on its own board.
struct AppletInstance {
  AppletInstance() : board(boardsim_create_board()) { instance = applet().exports().Std_entry(board, nullptr, 1); }
  ~AppletInstance() {
    applet().exports().Fg_FreeGrabber(&instance);
    boardsim_destroy_board(board);
  }
  void* board;
  velq::host::Instance instance;
};

void runtimeGetDirect(benchmark::State& state) {
  boardsim_log_enable(0);
  DirectRuntime runtime;
  std::int32_t value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(runtime.get(runtime.handle, timeoutId, &value, 0, 2));
}
BENCHMARK(runtimeGetDirect);

void runtimeGetThroughApplet(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  std::int32_t value = 0;
  const auto get = applet().exports().Fg_getParameterWithType;
  for (auto _ : state) benchmark::DoNotOptimize(get(&applet_.instance, publishedTimeoutId, &value, 0, 2));
}
BENCHMARK(runtimeGetThroughApplet);

void runtimeSetDirect(benchmark::State& state) {
  boardsim_log_enable(0);
  DirectRuntime runtime;
  const std::int32_t value = 5000;
  for (auto _ : state) benchmark::DoNotOptimize(runtime.set(runtime.handle, timeoutId, &value, 0, 2));
}
BENCHMARK(runtimeSetDirect);

void runtimeSetThroughApplet(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  const std::int32_t value = 5000;
  const auto set = applet().exports().Fg_setParameterWithType;
  for (auto _ : state) benchmark::DoNotOptimize(set(&applet_.instance, publishedTimeoutId, &value, 0, 2));
}
BENCHMARK(runtimeSetThroughApplet);

// The runtime's bare set of one design register, the baseline of a setter's write.
void designRegisterSetDirect(benchmark::State& state) {
  boardsim_log_enable(0);
  DirectRuntime runtime;
  auto idByName = reinterpret_cast<velq::grabcore5::GetParameterIdByName>(
      velq::os::findSymbol(runtime.library, "Fg_getParameterIdByName"));
  const std::int32_t id = idByName(runtime.handle, "Device1_Process0_Cam_PixelFormat");
  const std::uint32_t value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(runtime.set(runtime.handle, id, &value, 0, 2));
}
BENCHMARK(designRegisterSetDirect);

// A cached parameter (FG_WIDTH) read through the exports, against the runtime's bare get above.
void cachedGetThroughApplet(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  std::uint32_t value = 0;
  const auto get = applet().exports().Fg_getParameterWithType;
  for (auto _ : state) benchmark::DoNotOptimize(get(&applet_.instance, 100, &value, 0, 2));
}
BENCHMARK(cachedGetThroughApplet);

// A parameter whose setter writes one design register (FG_GBE_CAMTYPE), against the runtime's bare set.
void oneRegisterSetThroughApplet(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  const std::uint32_t value = 0;
  const auto set = applet().exports().Fg_setParameterWithType;
  for (auto _ : state) benchmark::DoNotOptimize(set(&applet_.instance, 11011, &value, 0, 2));
}
BENCHMARK(oneRegisterSetThroughApplet);

// The GenApi XML of port 0, fetched as a host does: the size, then the text.
void xmlOfPort(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  const auto xml = applet().exports().Fg_getParameterInfoXML;
  std::string text;
  for (auto _ : state) {
    std::uint64_t size = 0;
    xml(&applet_.instance, 0, nullptr, &size);
    text.resize(size);
    benchmark::DoNotOptimize(xml(&applet_.instance, 0, text.data(), &size));
  }
}
BENCHMARK(xmlOfPort);

// Baseline of the XML: visiting every record of port 0's description tree once.
std::size_t visit(const velq::ParameterInfoNode* node) {
  std::size_t count = 1;
  if (node->type == velq::ParameterInfoType::Group)
    for (std::int32_t i = 0; i < node->group.childCount; ++i) count += visit(node->group.children[i]);
  return count;
}
void descriptionTreeWalk(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  const velq::ParameterInfoNode* newest = applet().exports().Fg_getParameterInfo(&applet_.instance, 0);
  for (auto _ : state) {
    std::size_t records = 0;
    for (const velq::ParameterInfoNode* group = newest; group != nullptr; group = group->previous)
      records += visit(group);
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(descriptionTreeWalk);

std::string benchFile(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("applet_bench_") + name)).string();
}

// A configuration saved and loaded again through the exports.
void configurationSaveAndLoad(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  const std::string file = benchFile("configuration.dcf");
  for (auto _ : state) {
    benchmark::DoNotOptimize(applet().exports().Fg_saveConfig(&applet_.instance, file.c_str()));
    benchmark::DoNotOptimize(applet().exports().Fg_loadConfig(&applet_.instance, file.c_str()));
  }
  std::filesystem::remove(file);
}
BENCHMARK(configurationSaveAndLoad);

// Baseline of the configuration: writing the same bytes to a file and reading them back.
void plainFileWriteAndRead(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  const std::string file = benchFile("plain.dcf");
  applet().exports().Fg_saveConfig(&applet_.instance, file.c_str());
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
  std::filesystem::remove(file);
}
BENCHMARK(plainFileWriteAndRead);

// A processing parameter that recomputes the 256-entry table and writes it to the design.
void processingLutThroughApplet(benchmark::State& state) {
  boardsim_log_enable(0);
  AppletInstance applet_;
  const auto set = applet().exports().Fg_setParameterWithType;
  std::uint32_t processor = 3;
  set(&applet_.instance, 110017, &processor, 0, 2);
  double gain = 1.5;
  for (auto _ : state) benchmark::DoNotOptimize(set(&applet_.instance, 300002, &gain, 0, 5));
}
BENCHMARK(processingLutThroughApplet);

// Baseline of the table: the runtime's bare write of the camera's 256-entry table.
void lutTableWriteDirect(benchmark::State& state) {
  boardsim_log_enable(0);
  DirectRuntime runtime;
  auto idByName = reinterpret_cast<velq::grabcore5::GetParameterIdByName>(
      velq::os::findSymbol(runtime.library, "Fg_getParameterIdByName"));
  const std::int32_t id = idByName(runtime.handle, "Device1_Process0_LookupTable_LookupTable_LUTcontent");
  std::array<std::uint32_t, 256> table{};
  velq::FieldValueBlock block{2, 0, 256, 0, table.data()};
  for (auto _ : state) benchmark::DoNotOptimize(runtime.set(runtime.handle, id, &block, 0, 4096));
}
BENCHMARK(lutTableWriteDirect);

// Baseline of instance creation: loading the design and opening and freeing the runtime on it.
void runtimeOpenAndFree(benchmark::State& state) {
  boardsim_log_enable(0);
  DirectRuntime runtime;
  for (auto _ : state) {
    void* design = hapLoadFromMemory(velq::TetraPlaneMono8::designImage, velq::TetraPlaneMono8::designImageSize, 1);
    void* handle = runtime.init("TetraPlaneMono8.hap", runtime.board, design);
    runtime.free(handle);
    hapRelease(design);
  }
}
BENCHMARK(runtimeOpenAndFree);

// Baseline of the binding that instance creation does: as many bare name look-ups as the applet
// binds (246 design parameters through the runtime, 32 board registers through bitrun).
void bareRegisterLookups(benchmark::State& state) {
  boardsim_log_enable(0);
  DirectRuntime runtime;
  auto idByName = reinterpret_cast<velq::grabcore5::GetParameterIdByName>(
      velq::os::findSymbol(runtime.library, "Fg_getParameterIdByName"));
  for (auto _ : state) {
    for (int i = 0; i < 246; ++i)
      benchmark::DoNotOptimize(idByName(runtime.handle, "Device1_Process3_Trigger_TriggerCam3_Downscale_Clear_Mode"));
    for (int i = 0; i < 32; ++i) benchmark::DoNotOptimize(hapGetRegisterAddress(runtime.design, "CamGenRoll3"));
  }
}
BENCHMARK(bareRegisterLookups);

void stdEntryAndFreeGrabber(benchmark::State& state) {
  boardsim_log_enable(0);
  void* board = boardsim_create_board();
  for (auto _ : state) {
    velq::host::Instance instance = applet().exports().Std_entry(board, nullptr, 0);
    applet().exports().Fg_FreeGrabber(&instance);
  }
  boardsim_destroy_board(board);
}
BENCHMARK(stdEntryAndFreeGrabber);

}  // namespace

int main(int argc, char** argv) {
  return velq::bench::runWithRatios(argc, argv,
                                    {{"runtimeGetThroughApplet", "runtimeGetDirect"},
                                     {"runtimeSetThroughApplet", "runtimeSetDirect"},
                                     {"cachedGetThroughApplet", "runtimeGetDirect"},
                                     {"oneRegisterSetThroughApplet", "designRegisterSetDirect"},
                                     {"xmlOfPort", "descriptionTreeWalk"},
                                     {"configurationSaveAndLoad", "plainFileWriteAndRead"},
                                     {"processingLutThroughApplet", "lutTableWriteDirect"},
                                     {"stdEntryAndFreeGrabber", "runtimeOpenAndFree"},
                                     {"stdEntryAndFreeGrabber", "bareRegisterLookups"}});
}
