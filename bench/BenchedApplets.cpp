// The applet rows of the benchmarks.
#include "bench/BenchedApplets.h"

#include <array>

#include "TetraPlaneColor24DesignImage.h"
#include "TetraPlaneMono16DesignImage.h"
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
      BenchedApplet{.name = "TetraPlaneColor24",
                    .designImage = TetraPlaneColor24::designImage,
                    .designImageSize = TetraPlaneColor24::designImageSize,
                    .boundDesignParameters = 250,
                    .boundBoardRegisters = 32,
                    .hasProcessingLut = false},
      BenchedApplet{.name = "TetraPlaneMono16",
                    .designImage = TetraPlaneMono16::designImage,
                    .designImageSize = TetraPlaneMono16::designImageSize,
                    .boundDesignParameters = 242,
                    .boundBoardRegisters = 32,
                    .hasProcessingLut = false},
  };
  return applets;
}

}  // namespace velq::bench
