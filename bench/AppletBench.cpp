// What a host feels of an applet: a runtime parameter's get and set through the exports against
// the simulated runtime's own entry, and instance creation and release.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "platform/DynamicLibrary.h"
#include "sim/bitrun/bitrun.h"
#include "sim/boardsim/boardsim.h"
#include "sim/grabcore5/grabcore5.h"
#include "tools/AppletLibrary.h"
#include "TetraPlaneMono8DesignImage.h"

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
                                     {"stdEntryAndFreeGrabber", "runtimeOpenAndFree"},
                                     {"stdEntryAndFreeGrabber", "bareRegisterLookups"}});
}
