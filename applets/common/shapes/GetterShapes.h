// The getter shapes every applet shares: what a camera's getter reads from, the checked output
// pointer, the tick conversions of the trigger unit and the generic getters over a block field, a
// profile constant, a design register and a lookup table.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "applets/common/design/DesignRegisterAccess.h"
#include "applets/common/vocabulary/AppletProfile.h"
#include "framework/AppletError.h"
#include "framework/AppletObject.h"
#include "framework/ParameterValues.h"

namespace velq {

// Everything a getter of camera `camera` reads: its cached block, the applet's constants, its
// design registers and the runtime. Reads go out with the camera's own DMA index.
template <class Block>
struct CameraGetContext {
  AppletObject& runtime;
  DesignRegisterAccess registers;
  const Block& block;
  const AppletProfile& profile;
  std::uint32_t camera;

  // A design register of this camera (or the shared one) into `value`, as a 32-bit read.
  void read(DesignRegisterRole role, void* value) const {
    registers.read(role, camera, value, camera, ValueType::UInt32, true);
  }
  // The same read into a zeroed local of the given width.
  template <class Local>
  Local readZeroed(DesignRegisterRole role) const {
    Local local = 0;
    read(role, &local);
    return local;
  }
  // The runtime's own parameter of this camera's DMA index; its non-zero result is thrown.
  void readRuntime(std::int32_t id, void* value) const {
    if (const std::int32_t result = runtime.getRuntimeParameter(id, value, camera, ValueType::UInt32);
        result != AppletError::Ok)
      throw result;
  }
};

// The caller's buffer as the parameter's type; a null buffer is refused before anything is read.
template <class T>
T* outputOf(void* value) {
  if (value == nullptr) throw int{AppletError::InvalidParameter};
  return static_cast<T*>(value);
}

// The trigger unit counts 16 ns ticks; its debounce register counts units of three ticks.
inline double ticksToMicroseconds(std::uint64_t ticks) { return static_cast<double>(ticks) * 16.0 / 1000.0; }
inline double debounceToMicroseconds(std::uint32_t units) {
  return static_cast<double>(units) * 16.0 * 3.0 / 1000.0;
}
// A period of 0 ticks is a frequency of positive infinity.
inline double periodToHertz(std::uint64_t ticks) { return 1.0 / (static_cast<double>(ticks) * 16.0 * 1e-9); }
// A rate as the trigger unit holds it: to a tick period and back in doubles, not rounded to a tick.
inline double rateThroughTicks(double hertz) { return 1.0 / ((1.0 / (hertz * 16.0 * 1e-9)) * 16.0 * 1e-9); }
// The rate the round trip settles on: repeated until it gives its own value back, which every rate
// reaches within a few rounds; should none repeat, the highest rate seen, whose period is the
// shortest. The trigger unit is judged on this one value wherever the rate comes from, so a rate,
// its settled value and any further round trip share one period.
inline double settledRate(double hertz) {
  constexpr int rounds = 32;
  double highest = hertz;
  for (int round = 0; round < rounds; ++round) {
    const double next = rateThroughTicks(hertz);
    if (next == hertz) return hertz;
    hertz = next;
    if (hertz > highest) highest = hertz;
  }
  return highest;
}

// The runtime's extended camera status with the applet's buffer state in it: bits 6 and 7 the
// quarter of the buffer that is filled, bit 5 the overflow flag.
inline std::uint32_t withBufferStatus(std::uint32_t runtimeStatus, std::uint32_t fillLevel, std::uint32_t overflow) {
  const std::uint32_t fillClass = fillLevel < 25 ? 0 : fillLevel < 50 ? 1 : fillLevel < 75 ? 2 : 3;
  const std::uint32_t withFill = (runtimeStatus & ~0xC0u) | (fillClass << 6);
  return (withFill & ~0x20u) | (overflow << 5);
}

template <class>
struct MemberOf;
template <class Class, class Field>
struct MemberOf<Field Class::*> {
  using type = Field;
};

// A cached field written as its own type (32-bit integer or double).
template <auto field, class Context>
void getCachedField(const Context& get, void* value) {
  *outputOf<typename MemberOf<decltype(field)>::type>(value) = get.block.*field;
}

// A file name with its terminating zero; the host's buffer must hold it.
template <auto field, class Context>
void getCachedText(const Context& get, void* value) {
  const std::string& text = get.block.*field;
  std::memcpy(outputOf<char>(value), text.c_str(), text.size() + 1);
}

template <std::uint32_t constant, class Context>
void getConstant(const Context&, void* value) {
  *outputOf<std::uint32_t>(value) = constant;
}

template <auto profileField, class Context>
void getProfileValue(const Context& get, void* value) {
  *outputOf<std::uint32_t>(value) = get.profile.*profileField;
}

// A design register read straight into the caller's buffer.
template <DesignRegisterRole role, class Context>
void getRegister(const Context& get, void* value) {
  get.read(role, outputOf<std::uint32_t>(value));
}

// A design register read into a zeroed local and converted to a double.
template <DesignRegisterRole role, class Local, double (*convert)(Local), class Context>
void getConvertedRegister(const Context& get, void* value) {
  double* out = outputOf<double>(value);
  *out = convert(get.template readZeroed<Local>(role));
}

// One lookup-table entry into the caller's IndexedValue.
void getTableEntry(std::span<const std::uint32_t> table, void* value);

// One entry of a cached table.
template <auto table, class Context>
void getCachedTableEntry(const Context& get, void* value) {
  getTableEntry(get.block.*table, value);
}
// A run of entries into the caller's FieldValueBlock; only 32-bit element types fit the table.
void getTableEntries(std::span<const std::uint32_t> table, void* value);

}  // namespace velq
