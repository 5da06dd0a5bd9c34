// What each failure code means, in one table: the applets' codes, then the simulated board's.
#include "tools/ErrorMeanings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/AppletError.h"
#include "sim/boardsim/boardsim.h"

namespace velq::host {
namespace {

// Turns a numeric failure code into one line of text by searching a fixed table of codes and
// phrases. The codes of the applets and those of the simulated board stand in the same table, so a
// caller need not know which of them answered. A code without a row still gives a line with its
// number, so no failure goes unreported for want of a phrase.
struct ErrorMeaning {
  std::int32_t code;
  std::string_view meaning;
};

// The array's length follows from its rows, so a new row needs no count changed. The search takes
// the first match: if a board code ever equalled an applet code, the applet's phrase would be
// shown for both. The phrases are string literals, so the views to them stay valid for the whole
// run.
constexpr auto meanings = std::to_array<ErrorMeaning>({
    {AppletError::Failed, "the operation failed"},
    {AppletError::NotAvailable, "not available: the parameter cannot be written, or its design register is missing"},
    {AppletError::SoftwareTriggerBusy, "the software trigger is still busy"},
    {AppletError::InitFailed, "initialisation failed: no design image, or the runtime opened no handle"},
    {AppletError::BufferTooSmall, "the buffer is too small"},
    {AppletError::InvalidHandle, "not a valid applet instance"},
    {AppletError::RuntimeLibraryMissing, "the frame-grabber runtime could not be loaded or lacks an entry point"},
    {AppletError::InvalidParameter, "invalid parameter: an id or DMA index the applet does not have, or no value"},
    {AppletError::UnsupportedValue, "a value the parameter does not support"},
    {AppletError::FileNotOpened, "the file could not be opened"},
    {AppletError::DownscaleTimingConflict, "the downscale conflicts with the trigger period"},
    {AppletError::TriggerTimingConflict, "a delay, width or rate conflicts with the trigger period"},
    {AppletError::NotSupported, "not supported"},
    {AppletError::WrongTriggerMode, "the trigger mode does not allow it"},
    {AppletError::WrongTriggerState, "the trigger state does not allow it"},
    {AppletError::ConfigLoadFailed, "the configuration could not be loaded completely"},
    {AppletError::FileAccessFailed, "the file could not be read or written"},
    {AppletError::ValueOutOfRange, "the value is out of range"},
    {AppletError::ValueNotAligned, "the value is not a multiple of the parameter's step"},
    {AppletError::KeyNotFound, "a configuration key is missing"},
    {BOARDSIM_ERR_INVALID_HANDLE, "the simulated board: unknown, released or wrong kind of handle"},
    {BOARDSIM_ERR_NULL_POINTER, "the simulated board: a required pointer argument is null"},
    {BOARDSIM_ERR_UNKNOWN_ID, "the simulated board: the runtime has no parameter of that id"},
    {BOARDSIM_ERR_UNKNOWN_TYPE, "the simulated board: value type code or element type not supported"},
    {BOARDSIM_ERR_INVALID_DMA, "the simulated board: DMA index or port outside 0 to 3"},
    {BOARDSIM_ERR_OUT_OF_RANGE, "the simulated board: table index or count outside the table"},
    {BOARDSIM_ERR_READ_ONLY, "the simulated board: the runtime parameter cannot be written"},
    {BOARDSIM_ERR_INIT_FAILED, "the simulated board: initialisation on an unknown board or design"},
    {BOARDSIM_ERR_TIMEOUT, "the simulated board: the picture waited for has not arrived"},
    {BOARDSIM_ERR_ACQUISITION, "the simulated board: acquisition started twice or stopped while idle"},
    {BOARDSIM_ERR_BAD_ADDRESS, "the simulated board: board register address outside the register file"},
    {BOARDSIM_ERR_BAD_IMAGE, "the simulated board: design image malformed or file not readable"},
});

}  // namespace

// Zero gets no special treatment and would read as an error too, so a caller sorts out success
// first, as outcome() in the host session does.
std::string errorLine(std::int32_t code) {
  std::string line = "error " + std::to_string(code);
  // A scan from the top, so the rows need not be sorted by code.
  const auto found = std::find_if(meanings.begin(), meanings.end(),
                                  [code](const ErrorMeaning& entry) { return entry.code == code; });
  // Without a row the line ends after the number, with no colon behind it.
  if (found != meanings.end()) line.append(": ").append(found->meaning);
  return line;
}

}  // namespace velq::host
