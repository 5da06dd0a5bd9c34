// The applet base: binding to the runtime library, its initialisation on the design, the runtime
// forwarders and the operations every applet answers alike.
#include "framework/FgGxWrapper.h"

#include <cstring>
#include <string>

#include "framework/AppletError.h"
#include "framework/ConfigFileParser.h"
#include "framework/ParameterInfoBuilderXML.h"
#include "framework/ProcessCells.h"
#include "framework/TextFileReader.h"
#include "interfaces/ParameterInfoNode.h"
#include "interfaces/bitrun.h"
#include "platform/Locale.h"

namespace velq {

FgGxWrapper::FgGxWrapper() : priv(std::make_unique<WrapperPrivate>()) {}

FgGxWrapper::~FgGxWrapper() noexcept(false) {
  // The private record goes before the description map: the map only points into its store.
  priv.reset();
}

std::int32_t FgGxWrapper::loadRuntimeLibrary(const char* fileName) {
  priv->runtimeLibrary = os::loadLibrary(fileName);
  if (priv->runtimeLibrary == nullptr) return setLastError(AppletError::RuntimeLibraryMissing);
  priv->entries->lookUp(priv->runtimeLibrary);
  lookUpEntry(priv->Fg_getParameterIdByName, priv->runtimeLibrary, "Fg_getParameterIdByName");
  return AppletError::Ok;
}

std::int32_t FgGxWrapper::initRuntimeHandle(const char* designImageName, void* board, void* design,
                                            std::int32_t flags) {
  lookUpEntry(priv->Fg_InitHandleSlaveAware, priv->runtimeLibrary, "Fg_InitHandleSlaveAware");
  lookUpEntry(priv->Fg_InitHandle, priv->runtimeLibrary, "Fg_InitHandle");
  lookUpEntry(priv->Fg_getLastErrorNumber, priv->runtimeLibrary, "Fg_getLastErrorNumber");
  if (priv->Fg_InitHandleSlaveAware == nullptr && priv->Fg_InitHandle == nullptr)
    return setLastError(AppletError::RuntimeLibraryMissing);

  priv->runtimeHandle = priv->Fg_InitHandleSlaveAware != nullptr
                            ? priv->Fg_InitHandleSlaveAware(designImageName, board, design, flags)
                            : priv->Fg_InitHandle(designImageName, board, design);
  if (priv->runtimeHandle == nullptr) {
    // No handle is a failure even when the runtime reports no error number.
    const std::int32_t reported =
        priv->Fg_getLastErrorNumber != nullptr ? priv->Fg_getLastErrorNumber(nullptr) : AppletError::Ok;
    return setLastError(reported < 0 ? reported : AppletError::InitFailed);
  }
  lastBoardHandle(board);
  lastDesignHandle(design);
  return AppletError::Ok;
}

void FgGxWrapper::setHandles(void* board, void* design) {
  priv->boardHandle = board;
  priv->designHandle = design;
}

ParameterInfoNode* FgGxWrapper::parameterInfoNode(std::int32_t port, std::int32_t id) const {
  const auto nodes = parameterInfoByPort.find(port);
  if (nodes == parameterInfoByPort.end()) return nullptr;
  const auto node = nodes->second.find(id);
  return node == nodes->second.end() ? nullptr : node->second;
}

void FgGxWrapper::enterParameterInfoNode(ParameterInfoNode* node) {
  if (node != nullptr) parameterInfoByPort[node->port][node->id] = node;
}

std::int32_t FgGxWrapper::runtimeGetLastErrorNumber() {
  if (priv->entries->Fg_getLastErrorNumber == nullptr || priv->runtimeHandle == nullptr)
    return AppletError::NotAvailable;
  return priv->entries->Fg_getLastErrorNumber(priv->runtimeHandle);
}

std::int32_t FgGxWrapper::runtimeGetParameterIdByName(const char* name) {
  if (priv->Fg_getParameterIdByName == nullptr || priv->runtimeHandle == nullptr) return 0;
  return priv->Fg_getParameterIdByName(priv->runtimeHandle, name);
}

std::int32_t FgGxWrapper::runtimeSetParameterWithType(std::int32_t id, const void* value, std::uint32_t dma,
                                                      std::int32_t type) {
  if (priv->entries->Fg_setParameterWithType == nullptr || priv->runtimeHandle == nullptr)
    return AppletError::NotAvailable;
  return priv->entries->Fg_setParameterWithType(priv->runtimeHandle, id, value, dma, type);
}

std::int32_t FgGxWrapper::runtimeGetParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                                      std::int32_t type) {
  if (priv->entries->Fg_getParameterWithType == nullptr || priv->runtimeHandle == nullptr)
    return AppletError::NotAvailable;
  return priv->entries->Fg_getParameterWithType(priv->runtimeHandle, id, value, dma, type);
}

std::int32_t FgGxWrapper::runtimeSetParameter(std::int32_t id, const void* value, std::uint32_t dma) {
  if (priv->entries->Fg_setParameter == nullptr || priv->runtimeHandle == nullptr)
    return AppletError::NotAvailable;
  return priv->entries->Fg_setParameter(priv->runtimeHandle, id, value, dma);
}

std::int32_t FgGxWrapper::runtimeGetParameter(std::int32_t id, void* value, std::uint32_t dma) {
  if (priv->entries->Fg_getParameter == nullptr || priv->runtimeHandle == nullptr)
    return AppletError::NotAvailable;
  return priv->entries->Fg_getParameter(priv->runtimeHandle, id, value, dma);
}

ParameterInfoNode* FgGxWrapper::runtimeGetParameterInfo() {
  if (priv->entries->Fg_getParameterInfo == nullptr || priv->runtimeHandle == nullptr) return nullptr;
  return priv->entries->Fg_getParameterInfo(priv->runtimeHandle, 0);
}

namespace {

// The design knows at most this many events; event i has the mask 1 << i.
constexpr std::int32_t maximumEventCount = 64;

const HapEventRecord* eventRecord(void* design, std::int32_t index) {
  return static_cast<const HapEventRecord*>(hapGetEventRecord(design, index));
}

}  // namespace

std::uint64_t FgGxWrapper::getEventMask(const char* name) {
  if (name == nullptr) return 0;
  for (std::int32_t i = 0; i < maximumEventCount; ++i) {
    const HapEventRecord* record = eventRecord(getDesignHandle(), i);
    if (record != nullptr && record->name != nullptr && std::strcmp(record->name, name) == 0)
      return std::uint64_t{1} << i;
  }
  return 0;
}

const char* FgGxWrapper::getEventName(std::uint64_t mask) {
  for (std::int32_t i = 0; i < maximumEventCount; ++i) {
    const HapEventRecord* record = eventRecord(getDesignHandle(), i);
    if (record != nullptr && (std::uint64_t{1} << i) == mask) return record->name;
  }
  return nullptr;
}

namespace {

// A value that cannot be had leaves the save incomplete, so the file is not put in place.
bool saveValues(FgGxWrapper& applet, Fg_ConfigFileParser& parser) {
  try {
    applet.saveParameterValues(parser);
    return true;
  } catch (int) {
    return false;
  }
}

// A code thrown while the values are read or applied ends loading as a missing key does.
bool loadValues(FgGxWrapper& applet, Fg_ConfigFileParser& parser) {
  try {
    return applet.loadParameterValues(parser);
  } catch (int) {
    return false;
  }
}

}  // namespace

// The header names the maker and the applet; the applet writes and reads the port sections.
std::int32_t FgGxWrapper::saveConfig(void*, const char* fileName) {
  os::setProcessLocale(configFileLocale);
  Fg_ConfigFileParser parser(nullptr, nullptr, false);
  if (!parser.setSaveFile(fileName)) return setLastError(AppletError::FileAccessFailed);
  parser.writeConfigFileHeader();
  parser.writeConfigFile(ConfigHeaderKey::manufacturer, getManufacturer());
  parser.writeConfigFile(ConfigHeaderKey::typeName, getTypeName());
  parser.writeConfigFile(ConfigHeaderKey::version, getVersionText());
  parser.writeConfigFileIntKey(ConfigHeaderKey::loadAppletId, getLoadAppletId());
  parser.writeConfigFileIntKey(ConfigHeaderKey::activePort, 0);
  // Until the commit a file of that name is as it was; the parser discards a file not committed.
  const bool saved = saveValues(*this, parser) && parser.commitSaveFile();
  return setLastError(saved ? AppletError::Ok : AppletError::FileAccessFailed);
}

std::int32_t FgGxWrapper::loadConfig(void*, const char* fileName) {
  os::setProcessLocale(configFileLocale);
  // The parser reads the file once; a file that is there but not read (no regular file, above the
  // bound) has no header, which fails the load below.
  Fg_ConfigFileParser parser(nullptr, fileName, true);
  if (parser.readStatus() == TextFileReader::Status::CannotOpen) {
    setLastError(AppletError::ConfigLoadFailed);
    return AppletError::FileNotOpened;
  }
  std::string text;
  std::int32_t activePort = 0;  // required, but not used
  const bool loaded = parser.parseKeyFromLine(ConfigHeaderKey::manufacturer, text) == AppletError::Ok &&
                      parser.parseKeyFromLine(ConfigHeaderKey::typeName, text) == AppletError::Ok &&
                      text == getTypeName() &&
                      parser.parseIntKeyFromHeader(ConfigHeaderKey::activePort, activePort) == AppletError::Ok &&
                      loadValues(*this, parser);
  return setLastError(loaded ? AppletError::Ok : AppletError::ConfigLoadFailed);
}

// A null buffer only asks for the size. A buffer must hold the text with its terminating zero; it
// receives the text and zero bytes up to its size, and nothing is written past that size.
std::int32_t FgGxWrapper::getParameterInfoXML(void*, std::int32_t port, char* buffer, std::uint64_t* size) {
  if (size == nullptr) return setLastError(AppletError::InvalidParameter);
  if (buffer != nullptr && *size == 0) return setLastError(AppletError::BufferTooSmall);
  ParameterInfoStore& store = getParameterInfoStore();
  if (store.getRoot(port) == nullptr) return setLastError(AppletError::UnsupportedValue);
  const std::string text = ParameterInfoBuilderXML(store, *this, port).build();
  if (buffer != nullptr) {
    // The caller learns the size it needs by asking again without a buffer.
    if (text.size() >= *size) return setLastError(AppletError::BufferTooSmall);
    std::memcpy(buffer, text.data(), text.size());
    std::memset(buffer + text.size(), 0, static_cast<std::size_t>(*size - text.size()));
  }
  *size = text.size() + 1;
  return setLastError(AppletError::Ok);
}

// Shading is not supported by any applet; the operations ignore their arguments.
void* FgGxWrapper::allocShading() { return nullptr; }
std::int32_t FgGxWrapper::freeShading() { return AppletError::NotSupported; }
std::int32_t FgGxWrapper::setSubValueLine() { return AppletError::NotSupported; }
std::int32_t FgGxWrapper::setMultValueLine() { return AppletError::NotSupported; }
std::int32_t FgGxWrapper::setFixedPatternNoiseLine() { return AppletError::NotSupported; }
std::int32_t FgGxWrapper::getMaxLine() { return AppletError::NotSupported; }
std::int32_t FgGxWrapper::getAccess() { return AppletError::NotSupported; }
std::int32_t FgGxWrapper::freeAccess() { return AppletError::NotSupported; }
std::int32_t FgGxWrapper::writeActLine() { return AppletError::NotSupported; }

}  // namespace velq
