// The TetraPlaneMono8 applet object. Its parameter table is still empty: every applet id and DMA
// index is one it does not have.
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"

#include "framework/AppletError.h"

namespace velq::TetraPlaneMono8 {

FgGxWrapperImpl::FgGxWrapperImpl() : AppletObject(EntryGeneration::Current) {}

bool FgGxWrapperImpl::loadParameterValues(Fg_ConfigFileParser&) { return false; }
void FgGxWrapperImpl::saveParameterValues(Fg_ConfigFileParser&) {}
void FgGxWrapperImpl::buildParameterInfo() {}
const char* FgGxWrapperImpl::getTypeName() { return "TetraPlaneMono8"; }

void FgGxWrapperImpl::setParameterById(std::int32_t, const void*, std::int32_t dma, std::int32_t) {
  portOfDma(dma);
  throw int{AppletError::InvalidParameter};
}

void FgGxWrapperImpl::getParameterById(std::int32_t, void*, std::int32_t dma, std::int32_t) {
  portOfDma(dma);
  throw int{AppletError::InvalidParameter};
}

void FgGxWrapperImpl::registerParameters() {}
void FgGxWrapperImpl::bindDesignRegisters() {}
void FgGxWrapperImpl::initTriggerOutputs() {}
void FgGxWrapperImpl::applyDefaultParameters() {}

}  // namespace velq::TetraPlaneMono8
