// The binding lists of the link-aggregation applets: the documented position of every design
// register of both cameras and of the trigger unit, and agreement with the design each applet carries.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "applets/Twin2xPlaneMono12/Twin2xPlaneMono12.h"
#include "applets/Twin2xPlaneMosaic8/Twin2xPlaneMosaic8.h"
#include "applets/common/design/DesignRegisterMap.h"
#include "sim/design/DesignImage.h"
#include "tests/applets/common/DocumentedRegisterList.h"

namespace velq {
namespace {

using enum DesignRegisterRole;
using testing::absent;

// The trigger unit is one process shared by both cameras, which are processes 0 and 1. The tables
// write Process2 literally in each trigger name and put the camera in TriggerCam<k> or Cam<k>
// instead, so this number and those names have to change together. Both tests that ask for the
// bound names pass it on.
constexpr std::uint32_t triggerProcess = 2;
// The total is 75 leading positions plus 103 trailing ones. The 38 leading rows name two cameras
// each, less the one absent entry of SynchronizeSlaveMode, which gives 75. Of the 53 trailing
// rows, 50 have an entry per camera and 3 have one shared entry, which gives 103. A row added to a
// table without raising this number breaks the comparisons that use it.
constexpr std::size_t registerCount = 178;

// Entry = position - 1; camera 1's name is camera 0's with its process and trigger camera, the
// ports' own "Cam0"/"Cam1" kept. Positions 1 to 75 are each design's own.
constexpr std::array<testing::DocumentedRegister, 38> mosaic8LeadingRegisters{{
    {LagLineLengthPort0, "Device1_Process<k>_LAG_MTUSizeCam0_LineLength", {0, 24, absent, absent}},
    {LagLineLengthPort1, "Device1_Process<k>_LAG_MTUSizeCam1_LineLength", {1, 25, absent, absent}},
    {LagPixelFormatPort0, "Device1_Process<k>_Camera0_PixelFormat", {2, 26, absent, absent}},
    {LagPixelFormatPort1, "Device1_Process<k>_Camera1_PixelFormat", {3, 27, absent, absent}},
    {LookupTableRedContent, "Device1_Process<k>_LookupTable_R_LUTcontent", {4, 28, absent, absent}},
    {LookupTableGreenContent, "Device1_Process<k>_LookupTable_G_LUTcontent", {5, 29, absent, absent}},
    {LookupTableBlueContent, "Device1_Process<k>_LookupTable_B_LUTcontent", {6, 30, absent, absent}},
    {WhiteBalanceBayerInit, "Device1_Process<k>_Bayer_White_BayerInit", {7, 31, absent, absent}},
    {BayerFilterBayerInit, "Device1_Process<k>_Bayer_Bayer_BayerInit", {8, 32, absent, absent}},
    {TriggerOutputSelect0, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select0_Select_Select", {9, 33, absent, absent}},
    {TriggerOutputSelect1, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select1_Select_Select", {10, 34, absent, absent}},
    {TriggerOutputSelect2, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select2_Select_Select", {11, 35, absent, absent}},
    {TriggerOutputSelect3, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select3_Select_Select", {12, 36, absent, absent}},
    {TriggerModeSelectExternal, "Device1_Process2_Trigger_TriggerCam<k>_TriggerMode_SelectExternal_Select", {13, 38, absent, absent}},
    {PulseFormGeneratorsEnable, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_Enable_Select", {14, 39, absent, absent}},
    {MissingFrameResetMissing, "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam<k>_ResetMissing_Mode", {15, 40, absent, absent}},
    {PulseFormGenerator0ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", {16, 41, absent, absent}},
    {PulseFormGenerator1ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", {17, 42, absent, absent}},
    {PulseFormGenerator2ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", {18, 43, absent, absent}},
    {PulseFormGenerator3ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", {19, 44, absent, absent}},
    {GeneratorsClearQueuePulse, "Device1_Process2_Trigger_TriggerCam<k>_Generators_ClearQueuePulse_Mode", {20, 45, absent, absent}},
    {GeneratorsEnableQueue, "Device1_Process2_Trigger_TriggerCam<k>_Generators_EnableQueue_Select", {21, 46, absent, absent}},
    {DownscaleClear, "Device1_Process2_Trigger_TriggerCam<k>_Downscale_Clear_Mode", {22, 47, absent, absent}},
    {GeneratorsClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_Generators_ClearDownscale_Mode", {23, 48, absent, absent}},
    {SynchronizeSlaveMode, "Device1_Process2_Trigger_TriggerCam<k>_Synchronize_SlaveMode_Select", {absent, 37, absent, absent}},
    {LagSwap, "Device1_Process<k>_LAG_Swap_Swap_Value", {49, 52, absent, absent}},
    {LagSelectTop, "Device1_Process<k>_LAG_SelectTop_SelectSource", {50, 53, absent, absent}},
    {LagSelectBottom, "Device1_Process<k>_LAG_SelectBottom_SelectSource", {51, 54, absent, absent}},
    {LagCameraWidth, "Device1_Process<k>_LAG_CameraWidth_LineLength", {55, 56, absent, absent}},
    {BufferXLength, "Device1_Process<k>_Buffer_0_DRAM_A_0_XLength", {57, 58, absent, absent}},
    {BufferYLength, "Device1_Process<k>_Buffer_0_DRAM_A_0_YLength", {59, 60, absent, absent}},
    {BufferXOffset, "Device1_Process<k>_Buffer_0_DRAM_A_0_XOffset", {61, 62, absent, absent}},
    {BufferYOffset, "Device1_Process<k>_Buffer_0_DRAM_A_0_YOffset", {63, 64, absent, absent}},
    {BufferOverflow, "Device1_Process<k>_Overflow_OverflowOccurred", {65, 67, absent, absent}},
    {BufferFillLevel, "Device1_Process<k>_Buffer_0_DRAM_A_0_FillLevel", {66, 68, absent, absent}},
    {WhiteBalanceGreenCoefficient, "Device1_Process<k>_Bayer_White_GreenCoefficient", {69, 70, absent, absent}},
    {WhiteBalanceRedCoefficient, "Device1_Process<k>_Bayer_White_RedCoefficient", {71, 72, absent, absent}},
    {WhiteBalanceBlueCoefficient, "Device1_Process<k>_Bayer_White_BlueCoefficient", {73, 74, absent, absent}},
}};

// This design has one lookup table and no Bayer or white balance registers, but a second buffer
// and an output format, so its positions differ from the mosaic design although both lists end at
// entry 74. Camera 1 first follows camera 0 by 20, as in 0 and 20. Entry 29, the slave mode that
// camera 0 lacks, then pushes the distance to 21, as in 9 and 30. The buffer registers go camera
// by camera: 49 and 50 are camera 0's two X lengths, 51 and 52 camera 1's.
constexpr std::array<testing::DocumentedRegister, 38> mono12LeadingRegisters{{
    {LagLineLengthPort0, "Device1_Process<k>_LAG_MTUSizeCam0_LineLength", {0, 20, absent, absent}},
    {LagLineLengthPort1, "Device1_Process<k>_LAG_MTUSizeCam1_LineLength", {1, 21, absent, absent}},
    {LagPixelFormatPort0, "Device1_Process<k>_Camera0_PixelFormat", {2, 22, absent, absent}},
    {LagPixelFormatPort1, "Device1_Process<k>_Camera1_PixelFormat", {3, 23, absent, absent}},
    {LookupTableContent, "Device1_Process<k>_LookupTable_LookupTable_LUTcontent", {4, 24, absent, absent}},
    {TriggerOutputSelect0, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select0_Select_Select", {5, 25, absent, absent}},
    {TriggerOutputSelect1, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select1_Select_Select", {6, 26, absent, absent}},
    {TriggerOutputSelect2, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select2_Select_Select", {7, 27, absent, absent}},
    {TriggerOutputSelect3, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select3_Select_Select", {8, 28, absent, absent}},
    {TriggerModeSelectExternal, "Device1_Process2_Trigger_TriggerCam<k>_TriggerMode_SelectExternal_Select", {9, 30, absent, absent}},
    {PulseFormGeneratorsEnable, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_Enable_Select", {10, 31, absent, absent}},
    {MissingFrameResetMissing, "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam<k>_ResetMissing_Mode", {11, 32, absent, absent}},
    {PulseFormGenerator0ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", {12, 33, absent, absent}},
    {PulseFormGenerator1ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", {13, 34, absent, absent}},
    {PulseFormGenerator2ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", {14, 35, absent, absent}},
    {PulseFormGenerator3ClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", {15, 36, absent, absent}},
    {GeneratorsClearQueuePulse, "Device1_Process2_Trigger_TriggerCam<k>_Generators_ClearQueuePulse_Mode", {16, 37, absent, absent}},
    {GeneratorsEnableQueue, "Device1_Process2_Trigger_TriggerCam<k>_Generators_EnableQueue_Select", {17, 38, absent, absent}},
    {DownscaleClear, "Device1_Process2_Trigger_TriggerCam<k>_Downscale_Clear_Mode", {18, 39, absent, absent}},
    {GeneratorsClearDownscale, "Device1_Process2_Trigger_TriggerCam<k>_Generators_ClearDownscale_Mode", {19, 40, absent, absent}},
    {SynchronizeSlaveMode, "Device1_Process2_Trigger_TriggerCam<k>_Synchronize_SlaveMode_Select", {absent, 29, absent, absent}},
    {LagSwap, "Device1_Process<k>_LAG_Swap_Swap_Value", {41, 44, absent, absent}},
    {LagSelectTop, "Device1_Process<k>_LAG_SelectTop_SelectSource", {42, 45, absent, absent}},
    {LagSelectBottom, "Device1_Process<k>_LAG_SelectBottom_SelectSource", {43, 46, absent, absent}},
    {LagCameraWidth, "Device1_Process<k>_LAG_CameraWidth_LineLength", {47, 48, absent, absent}},
    {BufferXLength, "Device1_Process<k>_Buffer_0_DRAM_A_0_XLength", {49, 51, absent, absent}},
    {SecondBufferXLength, "Device1_Process<k>_Buffer_0_DRAM_A_1_XLength", {50, 52, absent, absent}},
    {BufferYLength, "Device1_Process<k>_Buffer_0_DRAM_A_0_YLength", {53, 55, absent, absent}},
    {SecondBufferYLength, "Device1_Process<k>_Buffer_0_DRAM_A_1_YLength", {54, 56, absent, absent}},
    {BufferXOffset, "Device1_Process<k>_Buffer_0_DRAM_A_0_XOffset", {57, 59, absent, absent}},
    {SecondBufferXOffset, "Device1_Process<k>_Buffer_0_DRAM_A_1_XOffset", {58, 60, absent, absent}},
    {BufferYOffset, "Device1_Process<k>_Buffer_0_DRAM_A_0_YOffset", {61, 63, absent, absent}},
    {SecondBufferYOffset, "Device1_Process<k>_Buffer_0_DRAM_A_1_YOffset", {62, 64, absent, absent}},
    {BufferOverflow, "Device1_Process<k>_Overflow_OverflowOccurred", {65, 68, absent, absent}},
    {BufferFillLevel, "Device1_Process<k>_Buffer_0_DRAM_A_0_FillLevel", {66, 69, absent, absent}},
    {SecondBufferFillLevel, "Device1_Process<k>_Buffer_0_DRAM_A_1_FillLevel", {67, 70, absent, absent}},
    {OutputFormatSelect, "Device1_Process<k>_OutputFormat_FG_FORMAT_SelectSource", {71, 72, absent, absent}},
    {OutputBitAlignment, "Device1_Process<k>_OutputFormat_FG_BITALIGNMENT_Value", {73, 74, absent, absent}},
}};

// Positions 76 to 178, the same in both designs: the rest of the trigger unit.
constexpr std::array<testing::DocumentedRegister, 53> trailingTriggerRegisters{{
    {GeneratorMinimumPeriod, "Device1_Process2_Trigger_TriggerCam<k>_Generators_Generator_MinimumPeriod_Number", {75, 76, absent, absent}},
    {ReadQueueStatus, "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", {77, 77, 77, 77}},
    {ClearOverride, "Device1_Process2_Trigger_Monitoring_ClearOverrideCam<k>_Mode", {78, 79, absent, absent}},
    {TriggerInputDebounce, "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", {80, 80, 80, 80}},
    {TriggerInputStatus, "Device1_Process2_Trigger_TriggerInput_InputStatus_Status", {81, 81, 81, 81}},
    {InputSelect, "Device1_Process2_Trigger_TriggerCam<k>_InputSelect_Select_Select", {82, 83, absent, absent}},
    {InputPolarity, "Device1_Process2_Trigger_TriggerCam<k>_InputSelect_Polarity_Invert", {84, 85, absent, absent}},
    {InputDownscale, "Device1_Process2_Trigger_TriggerCam<k>_Downscale_Downscale_Downscale", {86, 87, absent, absent}},
    {InputDownscalePhase, "Device1_Process2_Trigger_TriggerCam<k>_Downscale_Downscale_SelectedPulse", {88, 89, absent, absent}},
    {InputBypassSelect, "Device1_Process2_Trigger_TriggerCam<k>_InputSelect_BypassSelect_Select", {90, 91, absent, absent}},
    {SoftwareTrigger, "Device1_Process2_Trigger_TriggerCam<k>_TriggerMode_SoftwareTrigger_Mode", {92, 93, absent, absent}},
    {GeneratorMaximumReached, "Device1_Process2_Trigger_TriggerCam<k>_Generators_Generator_MaximumReached_Status", {94, 96, absent, absent}},
    {GeneratorQueueValue, "Device1_Process2_Trigger_TriggerCam<k>_Generators_QueueValue_Status", {95, 97, absent, absent}},
    {InputStatisticsReadPulses, "Device1_Process2_Trigger_TriggerCam<k>_InputStatistics_ReadPulses_Status", {98, 99, absent, absent}},
    {InputStatisticsClearPulses, "Device1_Process2_Trigger_TriggerCam<k>_InputStatistics_ClearPulses_Mode", {100, 101, absent, absent}},
    {InputStatisticsReadPeriod, "Device1_Process2_Trigger_TriggerCam<k>_InputStatistics_ReadPeriod_Status", {102, 103, absent, absent}},
    {InputStatisticsReadMax, "Device1_Process2_Trigger_TriggerCam<k>_InputStatistics_ReadMax_Status", {104, 105, absent, absent}},
    {InputStatisticsReadMin, "Device1_Process2_Trigger_TriggerCam<k>_InputStatistics_ReadMin_Status", {106, 107, absent, absent}},
    {InputStatisticsClearMinMax, "Device1_Process2_Trigger_TriggerCam<k>_InputStatistics_ClearMinMax_Value", {108, 109, absent, absent}},
    {SequenceDownscale, "Device1_Process2_Trigger_TriggerCam<k>_Generators_Sequence_Downscale", {110, 112, absent, absent}},
    {SequenceSelectedPulse, "Device1_Process2_Trigger_TriggerCam<k>_Generators_Sequence_SelectedPulse", {111, 113, absent, absent}},
    {QueueFullValue, "Device1_Process2_Trigger_TriggerCam<k>_Generators_Queue_QueueFullValue_Number", {114, 116, absent, absent}},
    {QueueEnabled, "Device1_Process2_Trigger_TriggerCam<k>_Generators_Queue_QueueEnabled_Select", {115, 117, absent, absent}},
    {HysteresisOnLevel, "Device1_Process2_Trigger_TriggerCam<k>_Hysteresis_OnLevel_Number", {118, 119, absent, absent}},
    {HysteresisOffLevel, "Device1_Process2_Trigger_TriggerCam<k>_Hysteresis_OffLevel_Number", {120, 121, absent, absent}},
    {PulseFormGenerator0Downscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", {122, 123, absent, absent}},
    {PulseFormGenerator0DownscalePhase, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", {124, 125, absent, absent}},
    {PulseFormGenerator0Delay, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", {126, 127, absent, absent}},
    {PulseFormGenerator0Width, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Width_Width", {128, 129, absent, absent}},
    {PulseFormGenerator1Downscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", {130, 131, absent, absent}},
    {PulseFormGenerator1DownscalePhase, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", {132, 133, absent, absent}},
    {PulseFormGenerator1Delay, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", {134, 135, absent, absent}},
    {PulseFormGenerator1Width, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Width_Width", {136, 137, absent, absent}},
    {PulseFormGenerator2Downscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", {138, 139, absent, absent}},
    {PulseFormGenerator2DownscalePhase, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", {140, 141, absent, absent}},
    {PulseFormGenerator2Delay, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", {142, 143, absent, absent}},
    {PulseFormGenerator2Width, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator2_Width_Width", {144, 145, absent, absent}},
    {PulseFormGenerator3Downscale, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", {146, 147, absent, absent}},
    {PulseFormGenerator3DownscalePhase, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", {148, 149, absent, absent}},
    {PulseFormGenerator3Delay, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", {150, 151, absent, absent}},
    {PulseFormGenerator3Width, "Device1_Process2_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator3_Width_Width", {152, 153, absent, absent}},
    {TriggerCameraSelect, "Device1_Process2_Trigger_TriggerCam<k>_TriggerCamera_SelectTriggerCamera_Select_Select", {154, 156, absent, absent}},
    {TriggerCameraPolarity, "Device1_Process2_Trigger_TriggerCam<k>_TriggerCamera_SelectTriggerCamera_Polarity_Invert", {155, 157, absent, absent}},
    {ActionCommandPendingCount, "Device1_Process2_Trigger_TriggerCam<k>_TriggerCamera_ActionCommand_PendingActionCmdCount", {158, 159, absent, absent}},
    {TriggerOutputSelect0Polarity, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select0_Polarity_Invert", {160, 161, absent, absent}},
    {TriggerOutputSelect1Polarity, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select1_Polarity_Invert", {162, 163, absent, absent}},
    {TriggerOutputSelect2Polarity, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select2_Polarity_Invert", {164, 165, absent, absent}},
    {TriggerOutputSelect3Polarity, "Device1_Process2_Trigger_TriggerCam<k>_TriggerOutput_Select3_Polarity_Invert", {166, 167, absent, absent}},
    {OutputStatisticsSelect, "Device1_Process2_Trigger_TriggerCam<k>_OutputStatistics_Select_Select", {168, 169, absent, absent}},
    {OutputStatisticsReadPulses, "Device1_Process2_Trigger_TriggerCam<k>_OutputStatistics_ReadPulses_Status", {170, 171, absent, absent}},
    {OutputStatisticsClearPulses, "Device1_Process2_Trigger_TriggerCam<k>_OutputStatistics_ClearPulses_Mode", {172, 173, absent, absent}},
    {MissingFrameClear, "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam<k>_Mode", {174, 175, absent, absent}},
    {OutputEventSelect, "Device1_Process2_Trigger_TriggerCam<k>_OutputEvent_Select_Select", {176, 177, absent, absent}},
}};

// A row ties an applet's own register table to the documented list it is checked against and to
// the design file that has the last word on the names. It owns nothing: the table pointer and the
// span refer to objects of static lifetime, so the rows can be copied freely by the test
// framework. The trailing registers are not part of a row because both applets share them.
struct BindingRow {
  const char* applet;
  const DesignRegisterTable* table;
  std::span<const testing::DocumentedRegister> leading;
  const char* designFile;
};

// Another applet fits in here only if its leading list fills entries 0 to 74 and its trigger unit
// continues at 75 as the shared list says, since the fixture appends that list unchanged and the
// total is one constant for all rows.
const BindingRow bindingRows[] = {
    {"Twin2xPlaneMosaic8", &Twin2xPlaneMosaic8::designRegisterTable, mosaic8LeadingRegisters,
     TWIN2X_PLANE_MOSAIC8_DESIGN_FILE},
    {"Twin2xPlaneMono12", &Twin2xPlaneMono12::designRegisterTable, mono12LeadingRegisters,
     TWIN2X_PLANE_MONO12_DESIGN_FILE},
};

// Each test gets a fresh fixture holding the two sides to compare: the map built from the applet's
// table, and the documented registers joined from the leading and the shared part. The first two
// tests compare these sides with each other, and the third holds the map against the design file,
// so an error made alike in the table and in the documentation still shows up.
class BindingTest : public ::testing::TestWithParam<BindingRow> {
protected:
  // GetParam may be used this early because the framework sets the parameter before it constructs
  // the fixture. The map is built from the table the row points to, which must not be null.
  BindingTest() : map(*GetParam().table) {
    documented.assign(GetParam().leading.begin(), GetParam().leading.end());
    // The joined list is in role order, not in entry order: the first mosaic row already holds
    // entries 0 and 24. Code that needs the binding order has to sort by entry, as
    // namesInEntryOrder is asked to do, and must not rely on a row's index.
    documented.insert(documented.end(), trailingTriggerRegisters.begin(), trailingTriggerRegisters.end());
  }

  // The whole file is returned as one string. A file that cannot be opened raises no error here:
  // the stream inserts nothing and the result is empty, so a wrong path shows up only in the
  // checks of the caller.
  std::string designText() const {
    std::ifstream file(GetParam().designFile);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // The map is const, so a test can only query it. It is declared before the list and therefore
  // initialised first, while the list is filled in the constructor's body.
  const DesignRegisterMap map;
  std::vector<testing::DocumentedRegister> documented;
};

// Positions are looked up by role and camera here, which also covers the entries that must not
// exist. SynchronizeSlaveMode has none for camera 0 but entry 37 for camera 1 in the mosaic design
// and 29 in the mono one. The three shared trigger registers, such as ReadQueueStatus at 77, carry
// the same entry in all four camera columns, whereas the other rows are absent for cameras 2 and
// 3.
TEST_P(BindingTest, EveryRoleAndCameraHasItsDocumentedPosition) {
  testing::expectEntriesOfEveryRoleAndCamera(documented, &DesignRegisterMap::parameterEntry, map);
}

// Order matters here, since an entry is an index into the bound list: two swapped names would
// leave the set of names intact and yet send a value to the wrong register. In the mosaic design
// entry 9 is TriggerCam0's first output select and entry 33 is TriggerCam1's, both under Process2.
// Entry 24 is Process1's line length for port Cam0, where only the process number has changed from
// entry 0.
TEST_P(BindingTest, BindsTheDocumentedNamesInOrderAndNoBoardRegister) {
  EXPECT_EQ(testing::boundNames(map.boundParameters(), triggerProcess),
            testing::namesInEntryOrder(documented, registerCount));
  // With no board register bound, the 178 entries above are the complete binding of these applets.
  EXPECT_TRUE(map.boundBoardRegisters().empty());
}

// The names are checked against the design itself, not against the documented list. Order plays no
// part, because the test above already fixes it.
TEST_P(BindingTest, EveryBoundNameIsAParameterOfTheDesign) {
  const sim::DesignParseResult parsed = sim::parseDesignDescription(designText());
  // The assertion has to stop the test on a failed parse, because the next line dereferences the
  // design. The parser's own message is printed with the failure.
  ASSERT_TRUE(parsed.design) << parsed.error;
  // The set gives a lookup by name and drops repeats, so the size checked at the end counts
  // distinct names.
  const std::set<std::string> parameters(parsed.design->parameters.begin(), parsed.design->parameters.end());
  for (const std::string& name : testing::boundNames(map.boundParameters(), triggerProcess))
    EXPECT_TRUE(parameters.contains(name)) << name;
  // The loop alone would pass if the design had parameters that no applet binds. The count closes
  // that gap: together with the 178 distinct names of the order test, it means that the design and
  // the binding hold exactly the same names.
  EXPECT_EQ(parameters.size(), registerCount);
}

// The returned text becomes the last part of the test's name, in place of a plain index. The
// framework accepts only letters, digits and underscores there and wants each name once, so the
// applet field of a new row must keep to that.
std::string appletOf(const ::testing::TestParamInfo<BindingRow>& row) { return row.param.applet; }

// The three tests run once per row, which makes six in all, with names such as
// LinkAggregation/BindingTest.EveryBoundNameIsAParameterOfTheDesign/Twin2xPlaneMono12. A row added
// to bindingRows is picked up here without further change.
INSTANTIATE_TEST_SUITE_P(LinkAggregation, BindingTest, ::testing::ValuesIn(bindingRows), appletOf);

}  // namespace
}  // namespace velq
