// The applet rows of the benchmarks.
#include "bench/BenchedApplets.h"

#include <array>

#include "TetraPlaneColor24DesignImage.h"
#include "TetraPlaneMono16DesignImage.h"
#include "TetraPlaneMono8DesignImage.h"
#include "TetraPlaneMosaic24DesignImage.h"
#include "TetraScanColor24DesignImage.h"
#include "TetraScanMono16DesignImage.h"
#include "TetraScanMono8DesignImage.h"
#include "Twin2xPlaneMono12DesignImage.h"
#include "Twin2xPlaneMosaic8DesignImage.h"

namespace velq::bench {
namespace {

// Names the four-camera area-scan designs share.
constexpr const char* areaScanDesignParameter = "Device1_Process4_Trigger_TriggerCam3_Downscale_Clear_Mode";
// The line-scan rows use this name too. The binding baseline looks it up 32 times per iteration
// for these rows, and first checks that it resolves to an address above zero; otherwise the case
// ends with an error instead of timing failed look-ups.
constexpr const char* areaScanBoardRegister = "CamGenRoll3";
// The direct baseline resolves this name to an id and sets it to 0, while the measured case sets
// FG_GBE_CAMTYPE to 0 through the applet. The ratio between them means something only while both
// end in the same register.
constexpr const char* areaScanPixelFormat = "Device1_Process0_Cam_PixelFormat";

// Port 0's processing tables: one gray table, or one per colour.
constexpr std::array<const char*, 1> grayLutContent{"Device1_Process0_LookupTable_LookupTable_LUTcontent"};
// The table baseline resolves each of these names and writes one table per name in every
// iteration: with 256 entries of 32 bits, that is 3 × 1024 = 3072 bytes. A row holds just a span
// over this array, so the array needs static storage to outlive the row.
constexpr std::array<const char*, 3> colourLutContents{"Device1_Process0_LookupTable_R_LUTcontent",
                                                       "Device1_Process0_LookupTable_G_LUTcontent",
                                                       "Device1_Process0_LookupTable_B_LUTcontent"};

// The line-scan designs bind the same 48 design parameters and 32 simulator registers.
BenchedApplet lineScanRow(const char* name, const std::uint8_t* designImage, std::size_t designImageSize) {
  // The empty span makes main leave out the two lookup-table cases, so such a row registers 14 of
  // the 16 cases, and the ratio between those two is dropped with them. The binding baseline does
  // 48 + 32 = 80 look-ups per iteration. The name and image pointers are stored as passed, so they
  // must stay valid for the whole run.
  return {.name = name,
          .designImage = designImage,
          .designImageSize = designImageSize,
          .boundDesignParameters = 48,
          .boundBoardRegisters = 32,
          .designParameterName = "Device1_Process3_StatusOut1_Mode",
          .boardRegisterName = areaScanBoardRegister,
          .pixelFormatName = areaScanPixelFormat,
          .processingLutContents = {},
          .processingLutEntries = 0};
}

}  // namespace

// A row's name does several jobs: it keys and loads the applet library, forms the design name by
// adding ".hap", and ends each case name, so it must be unique. The binding counts set the number
// of look-ups per iteration, 246 + 32 = 278 for TetraPlaneMono8. A null board register needs a
// count of 0, because the baseline then skips its check of the name but would still loop over the
// count. The entry count sizes the table written: 4096 entries make 16384 bytes.
std::span<const BenchedApplet> benchedApplets() {
  // Built on first use: the design images' sizes live in other translation units.
  static const std::array applets{
      BenchedApplet{.name = "TetraPlaneMono8",
                    .designImage = TetraPlaneMono8::designImage,
                    .designImageSize = TetraPlaneMono8::designImageSize,
                    .boundDesignParameters = 246,
                    .boundBoardRegisters = 32,
                    .designParameterName = areaScanDesignParameter,
                    .boardRegisterName = areaScanBoardRegister,
                    .pixelFormatName = areaScanPixelFormat,
                    .processingLutContents = grayLutContent,
                    .processingLutEntries = 256},
      BenchedApplet{.name = "TetraPlaneMosaic24",
                    .designImage = TetraPlaneMosaic24::designImage,
                    .designImageSize = TetraPlaneMosaic24::designImageSize,
                    .boundDesignParameters = 258,
                    .boundBoardRegisters = 32,
                    .designParameterName = areaScanDesignParameter,
                    .boardRegisterName = areaScanBoardRegister,
                    .pixelFormatName = areaScanPixelFormat,
                    .processingLutContents = {},
                    .processingLutEntries = 0},
      BenchedApplet{.name = "TetraPlaneColor24",
                    .designImage = TetraPlaneColor24::designImage,
                    .designImageSize = TetraPlaneColor24::designImageSize,
                    .boundDesignParameters = 250,
                    .boundBoardRegisters = 32,
                    .designParameterName = areaScanDesignParameter,
                    .boardRegisterName = areaScanBoardRegister,
                    .pixelFormatName = areaScanPixelFormat,
                    .processingLutContents = {},
                    .processingLutEntries = 0},
      BenchedApplet{.name = "TetraPlaneMono16",
                    .designImage = TetraPlaneMono16::designImage,
                    .designImageSize = TetraPlaneMono16::designImageSize,
                    .boundDesignParameters = 242,
                    .boundBoardRegisters = 32,
                    .designParameterName = areaScanDesignParameter,
                    .boardRegisterName = areaScanBoardRegister,
                    .pixelFormatName = areaScanPixelFormat,
                    .processingLutContents = {},
                    .processingLutEntries = 0},
      BenchedApplet{.name = "Twin2xPlaneMosaic8",
                    .designImage = Twin2xPlaneMosaic8::designImage,
                    .designImageSize = Twin2xPlaneMosaic8::designImageSize,
                    .boundDesignParameters = 178,
                    .boundBoardRegisters = 0,
                    .designParameterName = "Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select",
                    .boardRegisterName = nullptr,
                    .pixelFormatName = "Device1_Process0_Camera0_PixelFormat",
                    .processingLutContents = colourLutContents,
                    .processingLutEntries = 256},
      lineScanRow("TetraScanMono16", TetraScanMono16::designImage, TetraScanMono16::designImageSize),
      lineScanRow("TetraScanMono8", TetraScanMono8::designImage, TetraScanMono8::designImageSize),
      lineScanRow("TetraScanColor24", TetraScanColor24::designImage, TetraScanColor24::designImageSize),
      BenchedApplet{.name = "Twin2xPlaneMono12",
                    .designImage = Twin2xPlaneMono12::designImage,
                    .designImageSize = Twin2xPlaneMono12::designImageSize,
                    .boundDesignParameters = 178,
                    .boundBoardRegisters = 0,
                    .designParameterName = "Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select",
                    .boardRegisterName = nullptr,
                    .pixelFormatName = "Device1_Process0_Camera0_PixelFormat",
                    .processingLutContents = grayLutContent,
                    .processingLutEntries = 4096},
  };
  // The span points into the static array, so every call gives the same rows. The registered
  // benchmarks rely on this: their lambdas capture a reference to a row and run after main's loop
  // has ended.
  return applets;
}

}  // namespace velq::bench
