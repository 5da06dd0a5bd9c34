// Release of an instance's outside resources, in the order the runtime expects: the runtime library
// goes first, then the design it was opened on.
#include "framework/WrapperPrivate.h"

#include "interfaces/bitrun.h"

namespace velq {

WrapperPrivate::WrapperPrivate()
    : entries(std::make_unique<RuntimeEntryTable>()), infoStore(std::make_unique<ParameterInfoStore>()) {}

WrapperPrivate::~WrapperPrivate() {
  if (runtimeLibrary != nullptr) os::freeLibrary(runtimeLibrary);
  if (designHandle != nullptr) hapRelease(designHandle);
  entries.reset();
  infoStore.reset();
}

}  // namespace velq
