// A host's commands on one applet instance, as the family's configuration tests give them: the
// instance made again with the default set, sets and gets in the host program's words, saves and
// loads.
#pragma once

#include <cstdint>
#include <string>

#include "tests/integration/AppletSession.h"
#include "tools/HostSession.h"

namespace velq::testing {

class LoadSession : public AppletTest {
protected:
  using AppletTest::AppletTest;

  static constexpr std::int32_t withDefaults = 0;

  // A fresh instance after the default set, as a host has one before it loads a file.
  void recreate() {
    freeInstance();
    ASSERT_NE(create(withDefaults), nullptr);
  }
  std::string run(host::Verb verb, const std::string& argument) {
    return host::HostSession(applet(), slot()).run({verb, {argument}}).text;
  }
  static std::string target(const std::string& parameter, std::uint32_t port) {
    return parameter + "@" + std::to_string(port);
  }
  // "ok", or what the host printed instead.
  std::string set(const std::string& parameter, std::uint32_t port, const std::string& value) {
    return run(host::Verb::Set, target(parameter, port) + "=" + value);
  }
  // The value as the host program prints it (a number in the shortest form that reads back the
  // same), or its "error CODE: MEANING".
  std::string valueOf(const std::string& parameter, std::uint32_t port) {
    const std::string text = run(host::Verb::Get, target(parameter, port));
    const auto equals = text.find(" = ");
    return equals == std::string::npos ? text : text.substr(equals + 3);
  }
  std::int32_t save(const std::string& path) { return applet().Fg_saveConfig(slot(), path.c_str()); }
  std::int32_t load(const std::string& path) { return applet().Fg_loadConfig(slot(), path.c_str()); }
  std::int32_t lastError() { return applet().Fg_getLastErrorNumber(slot()); }
};

}  // namespace velq::testing
