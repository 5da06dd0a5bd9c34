// The rows of the line-scan table: what each of the three line-scan applets answers where their
// shared code behaves alike, typed by hand from the applets' documents, and the session a row's
// tests run in.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {

// The simulator's register widths of a camera format: FG_GEN_WIDTH 1001 with FG_GEN_LINE_GAP 4.
struct GeneratorWidths {
  std::uint32_t cameraFormat;
  std::uint32_t width;
  std::uint32_t lineWidth;
};

struct SymbolValue {
  const char* symbol;
  std::int32_t value;  // -2070 where the applet has no such symbol
};

struct LineScanApplet {
  const char* name;
  std::uint32_t format;                      // the one FG_FORMAT value
  std::span<const EnumerationEntry> cameraFormats;
  std::span<const GeneratorWidths> generatorWidths;  // of every camera format
  // FG_GBE_CAMTYPE of ports A to D in a configuration carried into a fresh instance: on the mono
  // applets port D's is MONO14.
  std::array<std::uint32_t, 4> configuredCameraFormats;
  std::uint32_t pixelDepth;
  // Info.
  const char* description;
  const char* appletClass;
  const char* buildVersion;
  const char* identifier;
  std::int32_t answer848;
  std::int32_t portNumber;  // request 4704
  std::span<const SymbolValue> symbols;
};

inline void PrintTo(const LineScanApplet& applet, std::ostream* out) { *out << applet.name; }

inline const std::array<EnumerationEntry, 8> monoCameraFormats{{
    {"Mono 8bit", 0, "MONO8"},
    {"Mono 8bit signed", 1, "MONO8_SIGNED"},
    {"Mono 10bit", 2, "MONO10"},
    {"Mono 10bit packed", 3, "MONO10_PACKED"},
    {"Mono 12bit", 4, "MONO12"},
    {"Mono 12bit packed", 5, "MONO12_PACKED"},
    {"Mono 14bit", 7, "MONO14"},
    {"Mono 16bit", 6, "MONO16"},
}};
inline const std::array<EnumerationEntry, 4> rgbCameraFormats{{
    {"RGB 8bit packed", 0, "RGB8_PACKED"},
    {"BGR 8bit packed", 1, "BGR8_PACKED"},
    {"RGBA 8bit packed", 2, "RGBA8_PACKED"},
    {"BGRA 8bit packed", 3, "BGRA8_PACKED"},
}};

// The factor 2e/d: 1 for 8-bit formats, 1.5 for the packed ones, 2 for the unpacked wider ones,
// MONO14 among them.
inline constexpr std::array<GeneratorWidths, 8> monoWidths{{
    {0, 1001, 1005}, {1, 1001, 1005}, {3, 1501, 1507}, {5, 1501, 1507},
    {2, 2002, 2010}, {4, 2002, 2010}, {7, 2002, 2010}, {6, 2002, 2010},
}};
inline constexpr std::array<GeneratorWidths, 4> rgbWidths{{
    {0, 1001, 1005}, {1, 1001, 1005}, {2, 1001, 1005}, {3, 1001, 1005},
}};

inline constexpr std::array<SymbolValue, 17> mono16Symbols{{
    {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO10_PACKED", 3}, {"MONO12", 4}, {"MONO12_PACKED", 5},
    {"MONO14", 7}, {"MONO16", 6}, {"FG_GRAY16", 1}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0},
    {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1}, {"FG_ON", 1}, {"FG_OFF", 0}, {"FG_GRAY", -2070}, {"fg_on", -2070},
}};
inline constexpr std::array<SymbolValue, 17> mono8Symbols{{
    {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO10_PACKED", 3}, {"MONO12", 4}, {"MONO12_PACKED", 5},
    {"MONO14", 7}, {"MONO16", 6}, {"FG_GRAY", 3}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0},
    {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1}, {"FG_ON", 1}, {"FG_OFF", 0}, {"FG_GRAY16", -2070}, {"FG_MEDIAN", -2070},
}};
inline constexpr std::array<SymbolValue, 14> color24Symbols{{
    {"RGB8_PACKED", 0}, {"BGR8_PACKED", 1}, {"RGBA8_PACKED", 2}, {"BGRA8_PACKED", 3}, {"FG_COL24", 2},
    {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1}, {"FG_ON", 1},
    {"FG_OFF", 0}, {"FG_GRAY16", -2070}, {"MONO8", -2070}, {"ATM_GENERATOR", -2070},
}};

inline const std::array<LineScanApplet, 3> lineScanApplets{{
    {.name = "TetraScanMono16",
     .format = 1,
     .cameraFormats = monoCameraFormats,
     .generatorWidths = monoWidths,
     .configuredCameraFormats = {0, 1, 2, 7},
     .pixelDepth = 16,
     .description = "Framewell Applet with 16 bit image processing for 4 GigE Vision grayscale line scan cameras.",
     .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
     .buildVersion = "3.0.2.2.20170412.022418",
     .identifier = "8de1be24-4977-4143-9a1c-9f36d1b72b13",
     .answer848 = 0,
     .portNumber = 3,
     .symbols = mono16Symbols},
    {.name = "TetraScanMono8",
     .format = 3,
     .cameraFormats = monoCameraFormats,
     .generatorWidths = monoWidths,
     .configuredCameraFormats = {0, 1, 2, 7},
     .pixelDepth = 8,
     .description = "Framewell Applet with 8 bit image processing for 4 GigE Vision grayscale line scan cameras.",
     .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
     .buildVersion = "3.0.2.2.20170412.022513",
     .identifier = "8f06a88a-c63d-4688-a6da-a34a55043812",
     .answer848 = 0,
     .portNumber = 2,
     .symbols = mono8Symbols},
    {.name = "TetraScanColor24",
     .format = 2,
     .cameraFormats = rgbCameraFormats,
     .generatorWidths = rgbWidths,
     .configuredCameraFormats = {0, 1, 2, 3},
     .pixelDepth = 8,
     .description = "Framewell Applet with 8 bit image processing (per color component) for 4 GigE Vision RGB line "
                    "scan cameras.",
     .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=rgb,interface=gige,lag=1",
     .buildVersion = "3.0.2.2.20170412.022607",
     .identifier = "4badd066-2c96-4f9f-96c8-fc75d57cde55",
     .answer848 = 1,
     .portNumber = 8,
     .symbols = color24Symbols},
}};


// A row's applet with the default set applied (flags 0) and the log cleared after it, its design
// parameters and simulator registers by name, and its description nodes by port and id.
class LineScanSession : public AppletMatrix<SetterSession, LineScanApplet> {
protected:
  void SetUp() override {
    ASSERT_NE(create(0), nullptr);
    boardsim_log_clear();
  }

  // Camera k's design parameter "Device1_Process<k>_" + rest.
  std::uint64_t cameraValue(const std::string& rest, std::uint32_t camera) {
    return designValue(("Device1_Process" + std::to_string(camera) + "_" + rest).c_str(), camera);
  }
  void setCameraStatus(const std::string& rest, std::uint32_t camera, std::uint64_t value) {
    const std::string name = "Device1_Process" + std::to_string(camera) + "_" + rest;
    ASSERT_EQ(boardsim_set_design_value(board_, name.c_str(), camera, value), 0) << name;
  }
  // The simulator registers lie in one block of 0x100 per camera, in role order from 0x1000.
  static std::uint32_t simulatorAddress(std::uint32_t role, std::uint32_t camera) {
    return 0x1000 + 0x100 * camera + 4 * role;
  }

  const ParameterInfoNode* root(std::int32_t port) { return applet().Fg_getParameterInfo(slot(), port); }
  // The parameter node of `id` in a port's tree, searched as a host walks it; null without one.
  const ParameterInfoNode* node(std::int32_t port, std::int32_t id) {
    for (const ParameterInfoNode* category : categoriesOf(root(port)))
      for (const ParameterInfoNode* child : childrenOf(*category))
        if (child->type != ParameterInfoType::Group && child->id == id) return child;
    return nullptr;
  }
};

}  // namespace velq::testing
