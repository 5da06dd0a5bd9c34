// The computed camera getters: values derived from the block or the register cache, the camera
// status composites and the lookup table.
#include "applets/common/camera/CameraGetters.h"

#include "applets/common/vocabulary/ParameterIds.h"

namespace velq {
namespace {

using Role = DesignRegisterRole;

// The register cache holds the value last written, one below what the generator counts.
std::uint32_t cachedCountPlusOne(const CameraGet& get, Role role) {
  std::uint64_t cached = 0;
  get.registers.readCache(role, get.camera, &cached, true);
  // An active count of 5 is written as 4 and reads back as 5. At full rate the passive register is
  // written as -1, all bits set, and adding 1 wraps to the true count, 0.
  return static_cast<std::uint32_t>(cached + 1);
}

std::uint32_t camStatusExtended(const CameraGet& get) {
  const auto fillLevel = get.readZeroed<std::uint32_t>(Role::BufferFillLevel);
  const auto overflow = get.readZeroed<std::uint32_t>(Role::BufferOverflow);
  // Zero is what gets merged if the runtime read stores nothing.
  std::uint32_t runtimeStatus = 0;
  get.readRuntime(FG_CAMSTATUS_EXTENDED, &runtimeStatus);
  return withBufferStatus(runtimeStatus, fillLevel, overflow);
}

}  // namespace

// Counts pixels from the block, while the line-width register counts bytes: 1000 plus a gap of 24
// gives 1024 here, but 2048 there for an unpacked 16-bit format.
void getGenLineWidth(const CameraGet& get, void* value) {
  *outputOf<std::uint32_t>(value) = get.block.genWidth + get.block.genLineGap;
}

void getGenActive(const CameraGet& get, void* value) {
  *outputOf<std::uint32_t>(value) = cachedCountPlusOne(get, Role::CamGenActive);
}

void getGenPassive(const CameraGet& get, void* value) {
  *outputOf<std::uint32_t>(value) = cachedCountPlusOne(get, Role::CamGenPassive);
}

void getCamStatusExtended(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = camStatusExtended(get);
}

// Bit 0 of the extended status, so it costs the same three reads.
void getCamStatus(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = camStatusExtended(get) & 1u;
}

void getDmaStatus(const CameraGet& get, void* value) { get.readRuntime(FG_DMASTATUS, outputOf<std::uint32_t>(value)); }

// The profile must have a design image name, as strlen needs a string, and the caller's buffer
// must hold it with its terminating zero, since no size is passed.
void getHapFile(const CameraGet& get, void* value) {
  const char* name = get.profile.designImageName;
  std::memcpy(outputOf<char>(value), name, std::strlen(name) + 1);
}

void getLutValue(const CameraGet& get, void* value) { getTableEntry(get.block.lut, value); }
void getLutValueRange(const CameraGet& get, void* value) { getTableEntries(get.block.lut, value); }

}  // namespace velq
