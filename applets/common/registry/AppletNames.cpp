// The design- and runtime-bound names of an applet, after its parameter table.
#include "applets/common/registry/AppletNames.h"

#include "applets/common/registry/EventRegistration.h"
#include "applets/common/registry/PublishedNames.h"
#include "framework/Switch.h"
#include "platform/Environment.h"

namespace velq {

// Gathers the design handle, the settings, the register-access flag and a by-name lookup into the
// runtime in one NameSources, lets registerPublishedNames work from it, then registers the
// design's events with the profile's aliases and camera count. An environment switch, read anew on
// each call, decides whether the runtime's parameter tree is fetched at all.
void registerDesignAndRuntimeNames(FgGxWrapper& applet, ParameterRegistry& registry, IniSettings& settings,
                                   const std::string& moduleName, bool directRegisterAccess,
                                   const AppletProfile& profile) {
  const bool publishAll = isSwitchedOn(os::environmentValue("VELQ_ENABLE_DGXA"));
  // The lookup lambda holds the applet by reference, so it must not be called once the applet is
  // gone.
  const NameSources sources{
      .design = applet.getDesignHandle(),
      .directRegisterAccess = directRegisterAccess,
      .settings = settings,
      .moduleName = moduleName,
      .runtimeTree = publishAll ? applet.runtimeGetParameterInfo() : nullptr,
      .publishAllRuntimeParameters = publishAll,
      .runtimeIdOf = [&applet](const std::string& name) { return applet.runtimeGetParameterIdByName(name.c_str()); },
  };
  registerPublishedNames(registry, sources, static_cast<std::int32_t>(profile.parameterTable.size()));
  registerEvents(registry, applet.getDesignHandle(), profile.eventAliases, profile.cameraCount);
}

}  // namespace velq
