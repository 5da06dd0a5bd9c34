// TetraPlaneMono8's port sections of a configuration file: one table of the keys a port section
// holds, in file order, from which saving and both passes of loading follow.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"
#include "framework/AppletError.h"
#include "framework/ConfigFileParser.h"

namespace velq::TetraPlaneMono8 {
namespace {

using Block = CameraParameterBlock;
using IntegerSetter = void (*)(const CameraSet&, std::uint32_t, bool);
using DoubleSetter = void (*)(const CameraSet&, double, bool);

// Loading reads a port's section twice. The first pass stores each value in the block unchecked;
// the second hands it to its setter, so every setter already sees the partners it is checked
// against. A null setter is not called by loading.
struct IntegerKey {
  const char* name;
  std::uint32_t Block::*field;
  IntegerSetter setter;
  bool storedRaw;
};
// With a getter, saving writes what the hardware holds rather than the block's value.
struct DoubleKey {
  const char* name;
  double Block::*field;
  DoubleSetter setter;
  Getter getter;
};
// Stored only; the file name takes effect through FG_LUT_TYPE's setter.
struct TextKey {
  const char* name;
  std::string Block::*field;
};
using PortKey = std::variant<IntegerKey, DoubleKey, TextKey>;

constexpr PortKey integer(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, true};
}
constexpr PortKey real(const char* name, double Block::*field, DoubleSetter setter) {
  return DoubleKey{name, field, setter, nullptr};
}
constexpr PortKey measured(const char* name, double Block::*field, Getter getter, DoubleSetter setter) {
  return DoubleKey{name, field, setter, getter};
}
constexpr PortKey text(const char* name, std::string Block::*field) { return TextKey{name, field}; }
// The processing values reach the lookup table through FG_LUT_TYPE's setter, applied after the
// first pass stored them.
constexpr PortKey storedOnly(const char* name, double Block::*field) {
  return DoubleKey{name, field, nullptr, nullptr};
}
constexpr PortKey storedOnly(const char* name, std::uint32_t Block::*field) {
  return IntegerKey{name, field, nullptr, true};
}
// The trigger controller's transition starts from the block's mode and state, so the file's
// value must reach the block through the setter alone.
constexpr PortKey appliedOnly(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, false};
}
// Loading leaves the digital outputs as they are.
constexpr PortKey savedOnly(const char* name, std::uint32_t Block::*field) {
  return IntegerKey{name, field, nullptr, false};
}

constexpr std::array<PortKey, 50> portKeys{{
    integer("FG_TIMEOUT", &Block::timeout, setTimeout),
    integer("FG_GBE_CAMTYPE", &Block::gbeCamType, setGbeCamType),
    integer("FG_WIDTH", &Block::width, setWidth),
    integer("FG_HEIGHT", &Block::height, setHeight),
    integer("FG_XOFFSET", &Block::xOffset, setXOffset),
    integer("FG_YOFFSET", &Block::yOffset, setYOffset),
    integer("FG_FORMAT", &Block::format, setFormat),
    integer("FG_BITALIGNMENT", &Block::bitAlignment, setBitAlignment),
    integer("FG_GEN_ENABLE", &Block::genEnable, setGenEnable),
    integer("FG_GEN_START", &Block::genStart, setGenStart),
    integer("FG_GEN_WIDTH", &Block::genWidth, setGenWidth),
    integer("FG_GEN_HEIGHT", &Block::genHeight, setGenHeight),
    integer("FG_GEN_LINE_GAP", &Block::genLineGap, setGenLineGap),
    real("FG_GEN_FREQ", &Block::genFreq, setGenFreq),
    integer("FG_GEN_ACCURACY", &Block::genAccuracy, setGenAccuracy),
    integer("FG_GEN_ROLL", &Block::genRoll, setGenRoll),
    integer("FG_MEDIAN", &Block::median, setMedian),
    integer("FG_LUT_TYPE", &Block::lutType, setLutType),
    text("FG_LUT_CUSTOM_FILE", &Block::lutCustomFile),
    storedOnly("FG_PROCESSING_OFFSET", &Block::processingOffset),
    storedOnly("FG_PROCESSING_GAIN", &Block::processingGain),
    storedOnly("FG_PROCESSING_GAMMA", &Block::processingGamma),
    storedOnly("FG_PROCESSING_INVERT", &Block::processingInvert),
    appliedOnly("FG_AREATRIGGERMODE", &Block::areaTriggerMode, setAreaTriggerMode),
    appliedOnly("FG_TRIGGERSTATE", &Block::triggerState, setTriggerState),
    measured("FG_TRIGGER_FRAMESPERSECOND", &Block::triggerFramesPerSecond, getTriggerFramesPerSecond,
             setTriggerFramesPerSecond),
    measured("FG_TRIGGERIN_DEBOUNCE", &Block::triggerInDebounce, getTriggerInDebounce, setTriggerInDebounce),
    integer("FG_TRIGGERIN_SRC", &Block::triggerInSrc, setTriggerInSrc),
    integer("FG_TRIGGERIN_POLARITY", &Block::triggerInPolarity, setTriggerInPolarity),
    integer("FG_TRIGGERIN_DOWNSCALE", &Block::triggerInDownscale, setTriggerInDownscale),
    integer("FG_TRIGGERIN_DOWNSCALE_PHASE", &Block::triggerInDownscalePhase, setTriggerInDownscalePhase),
    integer("FG_TRIGGERIN_BYPASS_SRC", &Block::triggerInBypassSrc, setTriggerInBypassSrc),
    integer("FG_TRIGGER_MULTIPLY_PULSES", &Block::triggerMultiplyPulses, setTriggerMultiplyPulses),
    integer("FG_TRIGGERQUEUE_MODE", &Block::triggerQueueMode, setTriggerQueueMode),
    integer("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", &Block::triggerQueueFillLevelEventOnThreshold,
            setTriggerQueueFillLevelEventOnThreshold),
    integer("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", &Block::triggerQueueFillLevelEventOffThreshold,
            setTriggerQueueFillLevelEventOffThreshold),
    integer("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", &Block::triggerPulseFormGen0Downscale,
            setTriggerPulseFormGen0Downscale),
    integer("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", &Block::triggerPulseFormGen0DownscalePhase,
            setTriggerPulseFormGen0DownscalePhase),
    measured("FG_TRIGGER_PULSEFORMGEN0_DELAY", &Block::triggerPulseFormGen0Delay, getTriggerPulseFormGen0Delay,
             setTriggerPulseFormGen0Delay),
    measured("FG_TRIGGER_PULSEFORMGEN0_WIDTH", &Block::triggerPulseFormGen0Width, getTriggerPulseFormGen0Width,
             setTriggerPulseFormGen0Width),
    integer("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", &Block::triggerPulseFormGen1Downscale,
            setTriggerPulseFormGen1Downscale),
    integer("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", &Block::triggerPulseFormGen1DownscalePhase,
            setTriggerPulseFormGen1DownscalePhase),
    measured("FG_TRIGGER_PULSEFORMGEN1_DELAY", &Block::triggerPulseFormGen1Delay, getTriggerPulseFormGen1Delay,
             setTriggerPulseFormGen1Delay),
    measured("FG_TRIGGER_PULSEFORMGEN1_WIDTH", &Block::triggerPulseFormGen1Width, getTriggerPulseFormGen1Width,
             setTriggerPulseFormGen1Width),
    integer("FG_CAMERA_ACTION_COMMAND_SOURCE", &Block::cameraActionCommandSource, setCameraActionCommandSource),
    integer("FG_TRIGGEROUT_SELECT0", &Block::triggerOutSelect0, setTriggerOutSelect0),
    integer("FG_TRIGGEROUT_SELECT1", &Block::triggerOutSelect1, setTriggerOutSelect1),
    integer("FG_TRIGGEROUT_STATS_SOURCE", &Block::triggerOutStatsSource, setTriggerOutStatsSource),
    integer("FG_TRIGGER_OUTPUT_EVENT_SELECT", &Block::triggerOutputEventSelect, setTriggerOutputEventSelect),
    savedOnly("FG_DIGIO_OUTPUT", &Block::digIoOutput),
}};

constexpr std::string_view nameOf(const PortKey& key) {
  return std::visit([](const auto& row) { return std::string_view{row.name}; }, key);
}
consteval bool namesAreUnique() {
  for (std::size_t i = 0; i < portKeys.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (nameOf(portKeys[i]) == nameOf(portKeys[j])) return false;
  return true;
}
static_assert(namesAreUnique());

// The file holds the unsigned values as the signed 32-bit numbers of "%d"; the conversion back
// restores them.
void writeValue(Fg_ConfigFileParser& parser, const CameraGet& get, const IntegerKey& key) {
  parser.writeConfigFileIntKey(key.name, static_cast<std::int32_t>(get.block.*key.field));
}
// A getter's thrown code ends the save, which then keeps the previous file.
void writeValue(Fg_ConfigFileParser& parser, const CameraGet& get, const DoubleKey& key) {
  double value = get.block.*key.field;
  if (key.getter != nullptr) key.getter(get, &value);
  parser.wrtiteConfigFileDoubleKey(key.name, value);
}
void writeValue(Fg_ConfigFileParser& parser, const CameraGet& get, const TextKey& key) {
  parser.writeConfigFile(key.name, get.block.*key.field);
}

// The key's value in the port's section; nothing when no line of the file from there on has it.
std::optional<std::uint32_t> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const IntegerKey& key) {
  std::int32_t value = 0;
  if (parser.parseIntKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}
std::optional<double> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const DoubleKey& key) {
  double value = 0.0;
  if (parser.parseDoubleKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return value;
}
std::optional<std::string> readValue(Fg_ConfigFileParser& parser, std::int32_t port, const TextKey& key) {
  std::string value;
  if (parser.parseKeyFromPort(port, key.name, value) != AppletError::Ok) return std::nullopt;
  return value;
}

constexpr bool isStoredRaw(const IntegerKey& key) { return key.storedRaw; }
constexpr bool isStoredRaw(const DoubleKey&) { return true; }
constexpr bool isStoredRaw(const TextKey&) { return true; }

// First pass. False when the key is missing.
template <class Key>
bool storeRaw(Fg_ConfigFileParser& parser, std::int32_t port, Block& block, const Key& key) {
  if (!isStoredRaw(key)) return true;
  auto value = readValue(parser, port, key);
  if (value) block.*key.field = std::move(*value);
  return value.has_value();
}

// Second pass, with throwOnError clear: a value the setter refuses stays in the block as the first
// pass stored it. False when the key is missing.
template <class Key>
bool applyValue(Fg_ConfigFileParser& parser, std::int32_t port, const CameraSet& set, const Key& key) {
  if (key.setter == nullptr) return true;
  const auto value = readValue(parser, port, key);
  if (value) key.setter(set, *value, false);
  return value.has_value();
}
bool applyValue(Fg_ConfigFileParser&, std::int32_t, const CameraSet&, const TextKey&) { return true; }

}  // namespace

void FgGxWrapperImpl::saveParameterValues(Fg_ConfigFileParser& parser) {
  for (std::uint32_t camera = 0; camera < profile.cameraCount; ++camera) {
    const auto port = static_cast<std::int32_t>(camera);
    parser.writePortSection(port);
    const CameraGet get = cameraGet(camera);
    for (const PortKey& key : portKeys)
      std::visit([&](const auto& row) { writeValue(parser, get, row); }, key);
  }
}

// The first missing key ends loading; what was stored and applied before it stays.
bool FgGxWrapperImpl::loadParameterValues(Fg_ConfigFileParser& parser) {
  for (std::uint32_t camera = 0; camera < profile.cameraCount; ++camera) {
    const auto port = static_cast<std::int32_t>(camera);
    Block& block = cameraBlocks.at(camera);
    for (const PortKey& key : portKeys)
      if (!std::visit([&](const auto& row) { return storeRaw(parser, port, block, row); }, key)) return false;
    const CameraSet set = cameraSet(camera);
    for (const PortKey& key : portKeys)
      if (!std::visit([&](const auto& row) { return applyValue(parser, port, set, row); }, key)) return false;
  }
  return true;
}

}  // namespace velq::TetraPlaneMono8
