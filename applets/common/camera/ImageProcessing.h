// The image-processing setters of a camera: the median filter, the source of the lookup table, its
// entries, its files and the processing parameters it is computed from.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "applets/common/shapes/CameraContext.h"
#include "framework/ParameterValues.h"

namespace velq {

void setMedian(const CameraSet& set, std::uint32_t value, bool throwOnError);
// One value for several filters of the camera (one per colour channel), written in their order; a
// failed write leaves the filters before it switched and those after it untouched.
void setMedianFilters(const CameraSet& set, std::uint32_t value, bool throwOnError,
                      std::span<const DesignRegisterRole> filters);
void setLutType(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setLutValue(const CameraSet& set, const IndexedValue* entry, bool throwOnError);
// One entry of one of the profile's tables, written to the design on its own.
void setLutEntry(const CameraSet& set, const LutChannel& channel, const IndexedValue* entry, bool throwOnError);
void setLutValueRange(const CameraSet& set, const FieldValueBlock* block, bool throwOnError);
void setLutCustomFile(const CameraSet& set, const char* path, bool throwOnError);
void setLutSaveFile(const CameraSet& set, const char* path, bool throwOnError);
void setProcessingOffset(const CameraSet& set, double value, bool throwOnError);
void setProcessingGain(const CameraSet& set, double value, bool throwOnError);
void setProcessingGamma(const CameraSet& set, double value, bool throwOnError);
void setProcessingInvert(const CameraSet& set, std::uint32_t value, bool throwOnError);

// The checks of the file paths and the processing values: valueAccepted or the code a set answers.
// A value read from a configuration file passes the same ones before it is stored.
std::int32_t checkFilePath(const CameraSet& set, std::string_view path);
std::int32_t checkProcessingOffset(const CameraSet& set, double value);
std::int32_t checkProcessingGain(const CameraSet& set, double value);
std::int32_t checkProcessingGamma(const CameraSet& set, double value);
std::int32_t checkProcessingInvert(const CameraSet& set, std::uint32_t value);

}  // namespace velq
