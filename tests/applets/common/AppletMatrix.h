// Tables of applets x cases: a session of one row, the fixture `Session` constructed on the row's
// applet library, and suite instances named after their applet.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace velq::testing {

template <typename Session, typename Row>
class AppletMatrix : public Session, public ::testing::WithParamInterface<Row> {
protected:
  AppletMatrix() : Session(std::string{row().name}) {}
  static const Row& row() { return ::testing::WithParamInterface<Row>::GetParam(); }
};

struct AppletName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return std::string{info.param.name};
  }
};

}  // namespace velq::testing
