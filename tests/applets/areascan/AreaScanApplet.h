// One row of the area-scan matrix: what an applet of the four-camera area-scan engine answers where
// the engine's behaviour is shared, typed by hand from that applet's documents.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "interfaces/ParameterInfoNode.h"
#include "tests/applets/areascan/AreaScanSymbols.h"
#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/AreaScanDocumentedParameters.h"

namespace velq::testing {

enum class ValueForm : std::uint8_t { Integer, Double };

// A parameter set to its own value on each port: port k takes values[k].
struct PortValues {
  const char* name;
  std::int32_t id;
  ValueForm form;
  double values[4];
};

// The camera formats and image widths of the grayscale applets, which take the mono formats and
// images up to 8192 pixels wide: MONO14 and a width near the limit among them. The simulator's line
// is set before the format, which a file holds first: a load computes the line in the bytes per
// pixel of the loaded format, port D's in those of MONO14.
inline constexpr std::array<PortValues, 4> grayscaleImageValues{{
    {"FG_GEN_WIDTH", 30102, ValueForm::Integer, {640, 1000, 1500, 2000}},
    {"FG_GEN_LINE_GAP", 30105, ValueForm::Integer, {6, 8, 12, 10}},
    {"FG_GBE_CAMTYPE", 11011, ValueForm::Integer, {1, 2, 4, 7}},
    {"FG_WIDTH", 100, ValueForm::Integer, {512, 640, 2048, 8000}},
}};

struct InfoText {
  std::int32_t request;
  const char* text;
};

struct NodeCount {
  ParameterInfoType type;
  std::size_t count;
};

struct AreaScanApplet {
  const char* name;
  // Switches: the registered parameters with their access, and the family's ids the applet lacks.
  std::span<const DocumentedParameter> parameters;
  std::span<const std::int32_t> absentIds;
  // The image: the output format, which the default set applies too, its pixel depth, and the width
  // bound of the region of interest.
  std::uint32_t defaultFormat;
  std::uint32_t pixelDepth;
  std::uint32_t maxImageWidth;
  // Configuration files: a port section of an instance made without the default set, the camera
  // formats and widths the applet takes (with the simulator's line where it follows the format),
  // and the applet's own parameters a file carries beyond those every area-scan applet has.
  std::span<const char* const> constructorSection;
  std::span<const PortValues> imageConfigurationValues;
  std::span<const PortValues> ownConfigurationValues;
  const char* otherApplet;  // an applet whose files this one refuses
  // Info.
  std::span<const InfoText> texts;
  std::int32_t answer848 = 0;
  std::int32_t outputFormatCode;  // request 4704
  std::span<const SymbolValue> symbols;  // -2070 where the applet's map lacks the symbol
  // Description tree of a port without the direct access groups.
  std::span<const char* const> categories;
  std::size_t parameterNodes;
  std::span<const NodeCount> nodesByType;
};

inline void PrintTo(const AreaScanApplet& applet, std::ostream* out) { *out << applet.name; }

template <typename Session>
using AreaScanMatrix = AppletMatrix<Session, AreaScanApplet>;

}  // namespace velq::testing
