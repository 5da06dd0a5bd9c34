// A session of a link-aggregation applet that saves and loads one configuration file.
#pragma once

#include <string>

#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/linkaggregation/LinkAggregationSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {

class ConfigurationSession : public LinkAggregationSession {
protected:
  explicit ConfigurationSession(const std::string& applet) : LinkAggregationSession(applet) {}

  std::int32_t save() { return applet().Fg_saveConfig(slot(), path.c_str()); }
  std::int32_t load() { return applet().Fg_loadConfig(slot(), path.c_str()); }
  // A fresh instance with the default set, into which the tests load.
  void recreate() {
    freeInstance();
    ASSERT_NE(create(0), nullptr);
  }

  const ScratchFolder folder{runningTestName()};
  const std::string path = folder.file("camera.dcf");
};

}  // namespace velq::testing
