// The abstract applet object every exported function works on: its binding to the frame-grabber
// runtime, the virtual operations the export stubs call, and the per-port description map.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/WrapperPrivate.h"

namespace velq {

class Fg_ConfigFileParser;
struct ParameterInfoNode;

class FgGxWrapper {
public:
  FgGxWrapper();
  FgGxWrapper(const FgGxWrapper&) = delete;
  FgGxWrapper& operator=(const FgGxWrapper&) = delete;

  // Virtual operations, in the order of the applet interface.
  // Read and write the port sections; a code thrown by either fails the load or the save.
  virtual bool loadParameterValues(Fg_ConfigFileParser& parser) = 0;
  virtual void saveParameterValues(Fg_ConfigFileParser& parser) = 0;
  virtual std::int32_t processChannelToDma(std::int32_t channel) = 0;
  virtual std::int32_t mapDmaToFormat(std::uint32_t dma) = 0;
  virtual std::int32_t setDmaAlignment(std::uint32_t dma, std::int32_t alignment) = 0;
  virtual std::int32_t getDmaAlignment(std::uint32_t dma) = 0;
  // Destroying an instance whose parameter lock is still held is a usage error that throws.
  virtual ~FgGxWrapper() noexcept(false);
  virtual void buildParameterInfo() = 0;
  virtual std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t dma,
                                            std::int32_t type) = 0;
  virtual std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                            std::int32_t type) = 0;
  virtual std::int32_t getParameterIdByName(const char* name) = 0;
  virtual const char* getParameterName(std::int32_t index) = 0;
  virtual std::int32_t getParameterId(std::int32_t index) = 0;
  virtual std::int32_t getParameterCount() = 0;
  virtual std::int32_t saveConfig(void* ignored, const char* fileName);
  virtual std::int32_t loadConfig(void* ignored, const char* fileName);
  virtual std::int32_t getParameterInfoXML(void* ignored, std::int32_t port, char* buffer, std::uint64_t* size);
  virtual void* allocShading();
  virtual std::int32_t freeShading();
  virtual std::int32_t setSubValueLine();
  virtual std::int32_t setMultValueLine();
  virtual std::int32_t setFixedPatternNoiseLine();
  virtual std::int32_t getMaxLine();
  virtual std::int32_t getAccess();
  virtual std::int32_t freeAccess();
  virtual std::int32_t writeActLine();
  virtual std::uint64_t getEventMask(const char* name);
  virtual const char* getEventName(std::uint64_t mask);
  virtual const char* getManufacturer() = 0;
  virtual const char* getTypeName() = 0;
  virtual const char* getVersionText() = 0;
  virtual std::int32_t getLoadAppletId() = 0;

  // Runtime binding.
  std::int32_t loadRuntimeLibrary(const char* fileName);
  std::int32_t initRuntimeHandle(const char* designImageName, void* board, void* design, std::int32_t flags);
  void setHandles(void* board, void* design);

  RuntimeEntryTable& getRuntimeEntryTable() { return *priv->entries; }
  void* getRuntimeHandle() const { return priv->runtimeHandle; }
  void* getBoardHandle() const { return priv->boardHandle; }
  void* getDesignHandle() const { return priv->designHandle; }
  ParameterInfoStore& getParameterInfoStore() { return *priv->infoStore; }
  // The description node of a port's parameter, through which limit and access updates reach it;
  // null when the port or the parameter has none.
  ParameterInfoNode* parameterInfoNode(std::int32_t port, std::int32_t id) const;
  // Enters a parameter's node under its port and id, replacing one entered before; null is ignored.
  void enterParameterInfoNode(ParameterInfoNode* node);
  LastError& getLastErrorCell() { return priv->lastError; }
  std::int32_t getLastError() const { return priv->lastError.get(); }
  std::int32_t setLastError(std::int32_t code) { return priv->lastError.set(code); }

  // Forwarders to the runtime on the inner handle; a missing entry or handle answers
  // AppletError::NotAvailable (null for the description tree, 0 for an id).
  std::int32_t runtimeGetLastErrorNumber();
  std::int32_t runtimeGetParameterIdByName(const char* name);
  std::int32_t runtimeSetParameterWithType(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type);
  std::int32_t runtimeGetParameterWithType(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type);
  std::int32_t runtimeSetParameter(std::int32_t id, const void* value, std::uint32_t dma);
  std::int32_t runtimeGetParameter(std::int32_t id, void* value, std::uint32_t dma);
  ParameterInfoNode* runtimeGetParameterInfo();

protected:
  std::unique_ptr<WrapperPrivate> priv;
  std::map<std::int32_t, std::map<std::int32_t, ParameterInfoNode*>> parameterInfoByPort;
  bool directRegisterAccess = false;
};

}  // namespace velq
