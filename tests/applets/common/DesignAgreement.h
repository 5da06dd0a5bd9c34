// The check that an applet's binding list and the design description in its folder name the same
// registers: a wrong name on either side shows as a name only one of them has.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "applets/common/design/DesignRegisterMap.h"
#include "applets/common/design/DesignRegisterName.h"
#include "sim/design/DesignImage.h"

namespace velq::testing {

inline void expectBindsExactlyTheDesign(const DesignRegisterMap& map, const char* designFile, const char* applet) {
  std::ifstream file(designFile);
  std::ostringstream text;
  text << file.rdbuf();
  const sim::DesignParseResult parsed = sim::parseDesignDescription(text.str());
  ASSERT_TRUE(parsed.design) << parsed.error;
  EXPECT_EQ(parsed.design->name, applet);

  constexpr std::uint32_t triggerProcess = 4;
  std::set<std::string> bound;
  for (const BoundRegister& r : map.boundParameters())
    EXPECT_TRUE(bound.insert(designRegisterName(*r.row, r.camera, triggerProcess)).second) << "bound twice";
  EXPECT_EQ(bound, std::set<std::string>(parsed.design->parameters.begin(), parsed.design->parameters.end()));

  std::set<std::string> boundRegisters;
  for (const BoundRegister& r : map.boundBoardRegisters())
    boundRegisters.insert(designRegisterName(*r.row, r.camera, triggerProcess));
  std::set<std::string> designedRegisters;
  for (const sim::DesignRegister& r : parsed.design->registers) designedRegisters.insert(r.name);
  EXPECT_EQ(boundRegisters, designedRegisters);
}

}  // namespace velq::testing
