// A session of one matrix row: the fixture `Session` constructed on the row's applet library.
#pragma once

#include <gtest/gtest.h>

#include "tests/applets/areascan/AreaScanApplet.h"

namespace velq::testing {

template <typename Session>
class AppletMatrix : public Session, public ::testing::WithParamInterface<AreaScanApplet> {
protected:
  AppletMatrix() : Session(GetParam().name) {}
  static const AreaScanApplet& row() { return GetParam(); }
};

}  // namespace velq::testing
