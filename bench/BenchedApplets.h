// The applets the benchmarks measure, one row each: every per-applet case runs once per row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velq::bench {

struct BenchedApplet {
  const char* name;
  // The design image the applet embeds; the baselines open the runtime on the same bytes.
  const std::uint8_t* designImage;
  std::size_t designImageSize;
  // What Std_entry binds by name: design parameters through the runtime, board registers through bitrun.
  int boundDesignParameters;
  int boundBoardRegisters;
  // A name of each kind that the design has, for the binding baseline (null where none is bound).
  const char* designParameterName;
  const char* boardRegisterName;
  // The design register FG_GBE_CAMTYPE writes on port 0, for the baseline of a one-register set.
  const char* pixelFormatName;
  // The design registers of port 0's processing lookup tables (FG_LUT_TYPE, FG_PROCESSING_GAIN), one
  // per channel, and the entries of each; empty and 0 where the applet has none.
  std::span<const char* const> processingLutContents;
  std::uint32_t processingLutEntries;
};

std::span<const BenchedApplet> benchedApplets();

}  // namespace velq::bench
