// What the design-register tests share: a bare applet object on the simulated board, opened on
// TetraPlaneMono8's design (or a design built from a description), with its register map, and
// TetraPlaneMono8's documented binding list.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"
#include "applets/common/design/DesignRegisterMap.h"
#include "framework/AppletObject.h"
#include "sim/boardsim/boardsim.h"
#include "tests/applets/common/DocumentedRegisterList.h"

namespace velq::testing {

// An applet object with no parameters of its own: only the runtime binding and the handles.
class BareApplet : public AppletObject {
public:
  BareApplet() : AppletObject(EntryGeneration::Current) {}
  bool loadParameterValues(Fg_ConfigFileParser&) override { return true; }
  void saveParameterValues(Fg_ConfigFileParser&) override {}
  void buildParameterInfo() override {}
  const char* getTypeName() override { return "BareApplet"; }
  void setParameterById(std::int32_t, const void*, std::int32_t, std::int32_t) override {}
  void getParameterById(std::int32_t, void*, std::int32_t, std::int32_t) override {}
  void registerParameters() override {}
  void bindDesignRegisters() override {}
  void initTriggerOutputs() override {}
  void applyDefaultParameters() override {}
};

// TetraPlaneMono8's 246 design parameters as its documents list them.
const std::vector<DocumentedRegister>& tetraPlaneMono8DesignParameters();

// TetraPlaneMono8's design description as the applet's folder holds it.
std::string tetraPlaneMono8DesignText();

// A fresh world with one board, a design loaded through bitrun and the runtime opened on both.
class DesignRegisterTest : public ::testing::Test {
protected:
  void SetUp() override;
  // Replaces the design by one built from `description`, and opens the runtime on it.
  void openDesign(const std::string& description);
  std::vector<BoardsimLogEntry> logEntries() const;

  void* board = nullptr;
  void* design = nullptr;
  // Held by pointer: an applet object's destructor may throw, a test fixture's may not.
  std::unique_ptr<BareApplet> appletObject = std::make_unique<BareApplet>();
  BareApplet& applet = *appletObject;
  DesignRegisterMap map{TetraPlaneMono8::designRegisterTable};
};

}  // namespace velq::testing
