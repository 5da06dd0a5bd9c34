// Locked parameter entries and lookups shared by every applet.
#include "framework/AppletObject.h"

#include <cstring>
#include <stdexcept>

#include "framework/AppletError.h"
#include "framework/Switch.h"
#include "framework/templates/CriticalSectionGuard.h"
#include "interfaces/bitrun.h"
#include "interfaces/velq_hw.h"
#include "platform/DynamicLibrary.h"
#include "platform/Environment.h"

namespace velq {
namespace {

// A width of exactly 32 bits still counts as narrow, since both users compare with a strict
// greater-than. Narrow registers exchange four bytes with the caller, wider ones eight.
constexpr std::int32_t widestNarrowRegister = 32;
constexpr const char* directRegisterAccessVariable = "VELQ_ENABLE_DRA";
constexpr const char* settingsFileName = "inspect.conf";

}  // namespace

// The environment variable is evaluated once here, and routeSet and routeGet then test only the
// stored flag. moduleName starts as "none" and is replaced only when loadSettingsBesideLibrary
// finds a usable path.
AppletObject::AppletObject(EntryGeneration generation)
    : settings(true, false), moduleName("none"), generation_(generation) {
  directRegisterAccess = isSwitchedOn(os::environmentValue(directRegisterAccessVariable));
  settings.setFlags(true, true);
  loadSettingsBesideLibrary();
}

void AppletObject::loadSettingsBesideLibrary() {
  // The address of a function linked into this module identifies the library itself, so the path
  // found is the library's and not that of the host program.
  const std::string path = os::modulePathOf(reinterpret_cast<const void*>(&isSwitchedOn));
  const auto separator = path.find_last_of("/\\");
  // A separator at position 0 also ends the search, so a library directly in the root folder, such
  // as "/a.so", keeps the name "none" and loads no settings.
  if (separator == std::string::npos || separator == 0) return;
  const std::string fileName = path.substr(separator + 1);
  // Only the last extension is dropped: "a.b.dll" becomes "a.b", and a name without a dot stays
  // whole. A name such as ".so" leaves nothing, and the function returns before it changes any
  // state.
  const std::string baseName = fileName.substr(0, fileName.rfind('.'));
  if (baseName.empty()) return;
  moduleName = baseName;
  settings.load(path.substr(0, separator + 1) + settingsFileName, true, true);
}

// This and the next three overrides throw a std::runtime_error and not an int code. A catch (int)
// such as the one in routeSet does not take it, so the exception reaches the caller.
std::int32_t AppletObject::processChannelToDma(std::int32_t) {
  throw std::runtime_error("processChannelToDma() is not implemented.");
}
std::int32_t AppletObject::mapDmaToFormat(std::uint32_t) {
  throw std::runtime_error("mapDmaToFormat() is not implemented.");
}
std::int32_t AppletObject::setDmaAlignment(std::uint32_t, std::int32_t) {
  throw std::runtime_error("setDmaAlignment() is not implemented.");
}
std::int32_t AppletObject::getDmaAlignment(std::uint32_t) {
  throw std::runtime_error("getDmaAlignment() is not implemented.");
}

// The older entry points take the type code no further than here.
std::int32_t AppletObject::setParameterWithType(std::int32_t id, const void* value, std::uint32_t dma,
                                                std::int32_t type) {
  // The null test comes before the lock and before any routing, so everything below routeSet can
  // copy from value without testing it again.
  if (value == nullptr) return setLastError(AppletError::InvalidParameter);
  // The guard lives until the function returns, so the routing and the recording of its result
  // form one step under the lock.
  templates::platform::CriticalSectionGuard guard(parameterLock);
  return setLastError(routeSet(id, value, dma, generation_ == EntryGeneration::Current ? type : noTypeCode));
}

std::int32_t AppletObject::getParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                                std::int32_t type) {
  if (value == nullptr) return setLastError(AppletError::InvalidParameter);
  templates::platform::CriticalSectionGuard guard(parameterLock);
  return setLastError(routeGet(id, value, dma, generation_ == EntryGeneration::Current ? type : noTypeCode));
}

// This takes no lock of its own. routeSet calls it with parameterLock held and with runtimeIdBase
// already subtracted from the id.
std::int32_t AppletObject::setRuntimeParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                               std::int32_t type) {
  return generation_ == EntryGeneration::Current ? runtimeSetParameterWithType(id, value, dma, type)
                                                 : runtimeSetParameter(id, value, dma);
}

std::int32_t AppletObject::getRuntimeParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type) {
  return generation_ == EntryGeneration::Current ? runtimeGetParameterWithType(id, value, dma, type)
                                                 : runtimeGetParameter(id, value, dma);
}

std::int32_t AppletObject::saveConfig(void* ignored, const char* fileName) {
  templates::platform::CriticalSectionGuard guard(parameterLock);
  // The qualified call bypasses virtual dispatch; an unqualified one would enter this override
  // again without end. The same holds for loadConfig and getParameterInfoXML.
  return FgGxWrapper::saveConfig(ignored, fileName);
}

std::int32_t AppletObject::loadConfig(void* ignored, const char* fileName) {
  templates::platform::CriticalSectionGuard guard(parameterLock);
  return FgGxWrapper::loadConfig(ignored, fileName);
}

std::int32_t AppletObject::getParameterInfoXML(void* ignored, std::int32_t port, char* buffer, std::uint64_t* size) {
  templates::platform::CriticalSectionGuard guard(parameterLock);
  return FgGxWrapper::getParameterInfoXML(ignored, port, buffer, size);
}

std::int32_t AppletObject::routeSet(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type) {
  // The runtime range must be tested first, because its ids also lie above registerIdBase. 2000005
  // becomes runtime parameter 5. 1000005 becomes register 5 while direct access is on, and
  // otherwise reaches the applet's switch unchanged.
  if (id > runtimeIdBase) return setRuntimeParameter(id - runtimeIdBase, value, dma, type);
  if (directRegisterAccess && id > registerIdBase)
    return writeBoardRegister(static_cast<std::uint32_t>(id - registerIdBase), value);
  // Only thrown ints become result codes. Any other exception passes through, and the guard in the
  // calling entry releases the lock as the stack unwinds.
  try {
    // A DMA index beyond the int range is one no applet has; the switch answers it as such.
    setParameterById(id, value, static_cast<std::int32_t>(dma), type);
    return AppletError::Ok;
  } catch (int code) {
    return code;
  }
}

// The ranges and their order must match routeSet, or an id would be written in one place and read
// from another.
std::int32_t AppletObject::routeGet(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type) {
  if (id > runtimeIdBase) return getRuntimeParameter(id - runtimeIdBase, value, dma, type);
  if (directRegisterAccess && id > registerIdBase)
    return readBoardRegister(static_cast<std::uint32_t>(id - registerIdBase), value);
  try {
    getParameterById(id, value, static_cast<std::int32_t>(dma), type);
    return AppletError::Ok;
  } catch (int code) {
    return code;
  }
}

std::int32_t AppletObject::writeBoardRegister(std::uint32_t address, const void* value) {
  // The width decides how many bytes the caller's value has. Reading eight bytes for a narrow
  // register would run past a 32-bit variable.
  const std::int32_t width = hapGetRegisterWidth(getDesignHandle(), static_cast<std::int32_t>(address));
  std::uint64_t wide = 0;
  if (width > widestNarrowRegister) {
    std::memcpy(&wide, value, sizeof wide);
  } else {
    std::uint32_t narrow = 0;
    std::memcpy(&narrow, value, sizeof narrow);
    // The value is widened without its sign: a caller's int of -1 is written as
    // 0x00000000FFFFFFFF.
    wide = narrow;
  }
  return hwWriteRegister(getBoardHandle(), address, wide);
}

std::int32_t AppletObject::readBoardRegister(std::uint32_t address, void* value) {
  std::uint64_t cell = 0;
  // The register is read into a local first, so a failed read leaves the caller's buffer
  // untouched.
  const std::int32_t result = hwReadRegister(getBoardHandle(), address, &cell);
  if (result != AppletError::Ok) return result;
  if (hapGetRegisterWidth(getDesignHandle(), static_cast<std::int32_t>(address)) > widestNarrowRegister) {
    std::memcpy(value, &cell, sizeof cell);
  } else {
    // Just the low 32 bits go out, and only four bytes of the caller's buffer are written.
    const auto narrow = static_cast<std::uint32_t>(cell);
    std::memcpy(value, &narrow, sizeof narrow);
  }
  return AppletError::Ok;
}

std::int32_t AppletObject::portOfDma(std::int32_t dma) const {
  // A catch clause does no integer conversion, so the code is thrown explicitly as an int to match
  // catch (int code). With two table entries, 0 and 1 pass while -1 and 2 throw.
  if (dma < 0 || static_cast<std::size_t>(dma) >= registry_.dmaToPort.size()) throw int{AppletError::InvalidParameter};
  return registry_.dmaToPort[static_cast<std::size_t>(dma)];
}

// The return value carries either the id or an error code. This and the following lookups do not
// take parameterLock, so the registry must not change while they run.
std::int32_t AppletObject::getParameterIdByName(const char* name) {
  if (name == nullptr || *name == '\0') return setLastError(AppletError::InvalidParameter);
  const auto found = registry_.nameToId.find(name);
  if (found == registry_.nameToId.end()) return setLastError(AppletError::InvalidParameter);
  // Success is recorded too, so that a code left by an earlier call is not taken for this one's
  // result.
  setLastError(AppletError::Ok);
  return found->second;
}

const char* AppletObject::getParameterName(std::int32_t index) {
  const auto found = registry_.indexToName.find(index);
  if (found == registry_.indexToName.end()) {
    setLastError(AppletError::InvalidParameter);
    return nullptr;
  }
  setLastError(AppletError::Ok);
  // The pointer refers to the string inside the registry and stays valid only as long as that
  // entry is neither changed nor removed.
  return found->second.c_str();
}

// The index leads to a name and the name to the id, so a parameter needs an entry in both tables;
// a gap in either answers InvalidParameter.
std::int32_t AppletObject::getParameterId(std::int32_t index) {
  const auto name = registry_.indexToName.find(index);
  if (name == registry_.indexToName.end()) return setLastError(AppletError::InvalidParameter);
  const auto id = registry_.nameToId.find(name->second);
  if (id == registry_.nameToId.end()) return setLastError(AppletError::InvalidParameter);
  setLastError(AppletError::Ok);
  return id->second;
}

// The count comes from the index table, so a name that is only in nameToId does not add to it.
std::int32_t AppletObject::getParameterCount() { return static_cast<std::int32_t>(registry_.indexToName.size()); }

std::uint64_t AppletObject::getEventMask(const char* name) {
  if (name == nullptr) {
    setLastError(AppletError::InvalidParameter);
    // Zero stands for failure here, and the last error tells the reason.
    return 0;
  }
  const auto found = registry_.eventMaskByName.find(name);
  if (found == registry_.eventMaskByName.end()) {
    setLastError(AppletError::InvalidParameter);
    return 0;
  }
  setLastError(AppletError::Ok);
  return found->second;
}

const char* AppletObject::getEventName(std::uint64_t mask) {
  // The mask is looked up as a whole. Two event bits combined find a name only if that very
  // combination is registered.
  const auto found = registry_.eventNameByMask.find(mask);
  if (found == registry_.eventNameByMask.end()) {
    setLastError(AppletError::InvalidParameter);
    return nullptr;
  }
  setLastError(AppletError::Ok);
  return found->second.c_str();
}

}  // namespace velq
