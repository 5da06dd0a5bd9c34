// The GenICam GenApi (schema 1.0) register description of one camera port, written from the port's
// description tree: every exported parameter a register on "DevicePort" at its id with a feature that
// points at it, and one category per parameter group that holds such a parameter.
#pragma once

#include <cstdint>
#include <string>

namespace velq {

class FgGxWrapper;
class ParameterInfoStore;

class ParameterInfoBuilderXML {
public:
  // The wrapper names the model (getTypeName); neither it nor the store is owned.
  ParameterInfoBuilderXML(const ParameterInfoStore& store, FgGxWrapper& wrapper, std::int32_t port);

  // The complete document, written from the records as they are at this moment; nothing is cached.
  // Texts are copied byte for byte, numbers are written independently of the C locale.
  std::string build() const;

private:
  const ParameterInfoStore& store_;
  FgGxWrapper& wrapper_;
  std::int32_t port_;
};

}  // namespace velq
