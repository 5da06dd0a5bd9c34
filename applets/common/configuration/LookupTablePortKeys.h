// The configuration keys of a lookup table, in file order: its source, its file and the processing
// values it is computed from, which reach the table through FG_LUT_TYPE's setter.
#pragma once

#include <array>

#include "applets/common/camera/ImageProcessing.h"
#include "applets/common/shapes/PortKeys.h"

namespace velq::lookupTableKeys {

inline constexpr std::array<portKeys::PortKey, 6> sourceAndProcessing = [] {
  using namespace portKeys;
  return std::array<PortKey, 6>{{
      applyingStored("FG_LUT_TYPE", &Block::lutType, setLutType),
      stored("FG_LUT_CUSTOM_FILE", &Block::lutCustomFile, checkFilePath, setLutCustomFile),
      stored("FG_PROCESSING_OFFSET", &Block::processingOffset, checkProcessingOffset, setProcessingOffset),
      stored("FG_PROCESSING_GAIN", &Block::processingGain, checkProcessingGain, setProcessingGain),
      stored("FG_PROCESSING_GAMMA", &Block::processingGamma, checkProcessingGamma, setProcessingGamma),
      stored("FG_PROCESSING_INVERT", &Block::processingInvert, checkProcessingInvert, setProcessingInvert),
  }};
}();

}  // namespace velq::lookupTableKeys
