// The applet rows of the benchmarks.
#include "bench/BenchedApplets.h"

#include <array>

#include "TetraPlaneMono8DesignImage.h"
#include "TetraPlaneMosaic24DesignImage.h"

namespace velq::bench {

std::span<const BenchedApplet> benchedApplets() {
  // Built on first use: the design images' sizes live in other translation units.
  static const std::array applets{
      BenchedApplet{.name = "TetraPlaneMono8",
                    .designImage = TetraPlaneMono8::designImage,
                    .designImageSize = TetraPlaneMono8::designImageSize,
                    .boundDesignParameters = 246,
                    .boundBoardRegisters = 32,
                    .hasProcessingLut = true},
      BenchedApplet{.name = "TetraPlaneMosaic24",
                    .designImage = TetraPlaneMosaic24::designImage,
                    .designImageSize = TetraPlaneMosaic24::designImageSize,
                    .boundDesignParameters = 258,
                    .boundBoardRegisters = 32,
                    .hasProcessingLut = false},
  };
  return applets;
}

}  // namespace velq::bench
