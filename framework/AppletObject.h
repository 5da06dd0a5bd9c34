// The part of every applet object that the framework supplies: the locked parameter entries with
// their id-range routing, the lookups over the registry, the applet identity and the operations no
// applet implements. An applet adds its switches and its start-up chain.
#pragma once

#include <cstdint>
#include <string>

#include "framework/EntryGeneration.h"
#include "framework/FgGxWrapper.h"
#include "framework/IniSettings.h"
#include "framework/ParameterRegistry.h"
#include "framework/templates/CriticalSection.h"

namespace velq {

class AppletObject : public FgGxWrapper {
public:
  // Ids above this are the runtime's own parameters, shifted by it.
  static constexpr std::int32_t runtimeIdBase = 2000000;
  // Ids above this (up to runtimeIdBase) are board registers while direct register access is on.
  static constexpr std::int32_t registerIdBase = 1000000;
  // What the older entry points hand their switches in place of the caller's type code.
  static constexpr std::int32_t noTypeCode = 0;

  explicit AppletObject(EntryGeneration generation);

  std::int32_t processChannelToDma(std::int32_t channel) override;
  std::int32_t mapDmaToFormat(std::uint32_t dma) override;
  std::int32_t setDmaAlignment(std::uint32_t dma, std::int32_t alignment) override;
  std::int32_t getDmaAlignment(std::uint32_t dma) override;

  std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t dma,
                                    std::int32_t type) override;
  std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type) override;
  std::int32_t getParameterIdByName(const char* name) override;
  const char* getParameterName(std::int32_t index) override;
  std::int32_t getParameterId(std::int32_t index) override;
  std::int32_t getParameterCount() override;
  // Saving, loading and the XML description read or change every parameter, so they hold the
  // parameter lock as the parameter entries do.
  std::int32_t saveConfig(void* ignored, const char* fileName) override;
  std::int32_t loadConfig(void* ignored, const char* fileName) override;
  std::int32_t getParameterInfoXML(void* ignored, std::int32_t port, char* buffer, std::uint64_t* size) override;
  std::uint64_t getEventMask(const char* name) override;
  const char* getEventName(std::uint64_t mask) override;

  const char* getManufacturer() override { return "Velquist GmbH"; }
  const char* getVersionText() override { return "2.2"; }
  std::int32_t getLoadAppletId() override { return 0; }

  // The runtime's own parameter as the applet's generation reaches it: with the type code in the
  // current one, through the untyped call in the older one.
  std::int32_t setRuntimeParameter(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type);
  std::int32_t getRuntimeParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type);

  // The camera port of a DMA index; throws AppletError::InvalidParameter for one the applet lacks.
  std::int32_t portOfDma(std::int32_t dma) const;

  // The applet's switches, called inside the parameter lock; failures are thrown ints.
  virtual void setParameterById(std::int32_t id, const void* value, std::int32_t dma, std::int32_t type) = 0;
  virtual void getParameterById(std::int32_t id, void* value, std::int32_t dma, std::int32_t type) = 0;

  // The start-up chain that Std_entry runs once the runtime handle is open.
  virtual void registerParameters() = 0;
  virtual void bindDesignRegisters() = 0;
  virtual void initTriggerOutputs() = 0;
  virtual void applyDefaultParameters() = 0;

  bool isDirectRegisterAccessOn() const { return directRegisterAccess; }
  const ParameterRegistry& registry() const { return registry_; }

protected:
  templates::platform::CriticalSection parameterLock;
  IniSettings settings;
  std::string moduleName;
  ParameterRegistry registry_;

private:
  // Names the instance after its library file and reads inspect.conf from the library's folder;
  // without a usable path the name stays "none" and the store empty.
  void loadSettingsBesideLibrary();
  std::int32_t routeSet(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type);
  std::int32_t routeGet(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type);
  std::int32_t writeBoardRegister(std::uint32_t address, const void* value);
  std::int32_t readBoardRegister(std::uint32_t address, void* value);

  const EntryGeneration generation_;
};

}  // namespace velq
