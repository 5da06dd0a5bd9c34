// The set routes of TetraPlaneMono8, by parameter id.
#include "applets/TetraPlaneMono8/SetSwitchTable.h"

#include <array>
#include <cstring>

#include "applets/common/IdIndex.h"

namespace velq::TetraPlaneMono8 {
namespace {

// The first four bytes of the caller's buffer as the integer value, whatever the type code says.
// Each route takes its setter and what the setter calls into itself: a parameter write is then one
// call from the switch to the runtime.
template <void (*Setter)(const CameraSet&, std::uint32_t, bool)>
[[gnu::flatten]] void fromInt32(const CameraSet& set, const void* value, std::int32_t) {
  std::uint32_t number = 0;
  // Copying bytes puts no alignment demand on the caller's buffer, but four of them must be
  // readable. A signed -1 reaches the setter as 4294967295.
  std::memcpy(&number, value, sizeof number);
  // True is throwOnError: a refused write is reported to the caller, whereas the default set
  // passes false and carries on.
  Setter(set, number, true);
}

// The caller's zero-terminated path.
template <void (*Setter)(const CameraSet&, const char*, bool)>
void fromText(const CameraSet& set, const void* value, std::int32_t) {
  // The pointer is passed on without a check here, and the type code is ignored.
  Setter(set, static_cast<const char*>(value), true);
}

// A block of entries for type code 4096, one entry for every other type code.
void lutValueByType(const CameraSet& set, const void* value, std::int32_t type) {
  // The buffer is used in place rather than copied, so it must really have the layout and
  // alignment of the type chosen. getParameterById makes the same choice for reads.
  if (type == ValueType::FieldValues) setLutValueRange(set, static_cast<const FieldValueBlock*>(value), true);
  else setLutValue(set, static_cast<const IndexedValue*>(value), true);
}

template <void (*Setter)(const CameraSet&, double, bool)>
[[gnu::flatten]] void fromDouble(const CameraSet& set, const void* value, std::int32_t) {
  double number = 0;
  // Takes all eight bytes of a double whatever the type code says. An integer in the buffer is not
  // converted, so callers must pass a real double.
  std::memcpy(&number, value, sizeof number);
  Setter(set, number, true);
}

// Both counts fix array sizes and must change with their lists. Together they give the 94 rows of
// everyRow.
constexpr std::size_t writableCount = 58;
constexpr std::size_t readOnlyCount = 36;

// The template wrapper has to match the setter's value type: a double setter under fromInt32, or
// the reverse, does not compile.
constexpr std::array<SetterRow, writableCount> writable{{
    {90, &fromDouble<setTriggerFramesPerSecond>},
    {100, &fromInt32<setWidth>},
    {200, &fromInt32<setHeight>},
    {300, &fromInt32<setXOffset>},
    {400, &fromInt32<setYOffset>},
    {600, &fromInt32<setTimeout>},
    {700, &fromInt32<setFormat>},
    {4010, &fromInt32<setBitAlignment>},
    {8110, &fromInt32<setTriggerInSrc>},
    {8116, &fromInt32<setTriggerInPolarity>},
    {8800, &fromInt32<setSendSoftwareTrigger>},
    {11011, &fromInt32<setGbeCamType>},
    {12200, &fromInt32<setMedian>},
    {14020, &fromInt32<setDigIoOutput>},
    {30099, &fromInt32<setGenEnable>},
    {30102, &fromInt32<setGenWidth>},
    {30104, &fromInt32<setGenHeight>},
    {30105, &fromInt32<setGenLineGap>},
    {30106, &fromDouble<setGenFreq>},
    {30107, &fromInt32<setGenAccuracy>},
    {30112, &fromInt32<setGenRoll>},
    {30113, &fromInt32<setGenStart>},
    {110017, &fromInt32<setLutType>},
    {110021, &fromText<setLutSaveFile>},
    {200394, &fromInt32<setCameraActionCommandSource>},
    {300000, &fromText<setLutCustomFile>},
    {300001, &lutValueByType},
    {300002, &fromDouble<setProcessingGain>},
    {300003, &fromDouble<setProcessingGamma>},
    {300004, &fromDouble<setProcessingOffset>},
    {300005, &fromInt32<setProcessingInvert>},
    {300200, &fromInt32<setAreaTriggerMode>},
    {300201, &fromInt32<setTriggerState>},
    {300203, &fromInt32<setTriggerExceededPeriodLimitsClear>},
    {300204, &fromDouble<setTriggerInDebounce>},
    {300205, &fromInt32<setTriggerInDownscale>},
    {300206, &fromInt32<setTriggerInDownscalePhase>},
    {300208, &fromInt32<setTriggerInStatsPulseCountClear>},
    {300212, &fromInt32<setTriggerInStatsMinMaxFrequencyClear>},
    {300213, &fromInt32<setTriggerMultiplyPulses>},
    {300214, &fromInt32<setTriggerQueueMode>},
    {300216, &fromInt32<setTriggerPulseFormGen0Downscale>},
    {300217, &fromInt32<setTriggerPulseFormGen0DownscalePhase>},
    {300218, &fromDouble<setTriggerPulseFormGen0Delay>},
    {300219, &fromDouble<setTriggerPulseFormGen0Width>},
    {300220, &fromInt32<setTriggerPulseFormGen1Downscale>},
    {300221, &fromInt32<setTriggerPulseFormGen1DownscalePhase>},
    {300222, &fromDouble<setTriggerPulseFormGen1Delay>},
    {300223, &fromDouble<setTriggerPulseFormGen1Width>},
    {300232, &fromInt32<setTriggerOutSelect0>},
    {300233, &fromInt32<setTriggerOutSelect1>},
    {300236, &fromInt32<setTriggerOutStatsSource>},
    {300238, &fromInt32<setTriggerOutStatsPulseCountClear>},
    {300240, &fromInt32<setTriggerQueueFillLevelEventOnThreshold>},
    {300241, &fromInt32<setTriggerQueueFillLevelEventOffThreshold>},
    {300242, &fromInt32<setTriggerOutputEventSelect>},
    {300243, &fromInt32<setTriggerInBypassSrc>},
    {300249, &fromInt32<setMissingCameraFrameResponseClear>},
}};

// The parameter description query (24114) has no name but is read-only like the others here.
constexpr std::array<std::int32_t, readOnlyCount> readOnly{
    601,   2000,  2050,  3050,  3060,  3070,   3080,   3090,   4000,   5210,   8802,   14010,
    24010, 24020, 24030, 24092, 24108, 24114,  30100,  30101,  30103,  110075, 110086, 110087,
    200395, 300006, 300007, 300008, 300202, 300207, 300209, 300210, 300211, 300215, 300237, 300248};

// Joins both lists during compilation, writable rows first, so the result is not in ascending
// order of id.
constexpr std::array<SetterRow, writableCount + readOnlyCount> everyRow = [] {
  std::array<SetterRow, writableCount + readOnlyCount> rows{};
  std::size_t next = 0;
  for (const SetterRow& row : writable) rows[next++] = row;
  // The null route marks a known but read-only id. Writing 2000 thus ends in NotAvailable, while
  // an id in neither list finds no row and ends in InvalidParameter.
  for (std::int32_t id : readOnly) rows[next++] = SetterRow{id, nullptr};
  return rows;
}();

constexpr IdIndex routeIndex{everyRow};

}  // namespace

// A non-null result does not mean the parameter can be written: callers must also test the row's
// route before calling it.
const SetterRow* setterOf(std::int32_t id) { return routeIndex.find(id); }

}  // namespace velq::TetraPlaneMono8
