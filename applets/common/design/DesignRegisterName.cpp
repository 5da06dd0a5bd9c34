// The naming rules of design registers: camera paths are processes 0 to 3 of the design, the
// trigger unit is one further process, the camera simulator's registers carry bare names.
#include "applets/common/design/DesignRegisterName.h"

namespace velq {

std::string designRegisterName(const DesignRegisterRow& row, std::uint32_t camera, std::uint32_t triggerProcess) {
  std::string name;
  switch (row.kind) {
    case RegisterKind::CameraPath: name = "Device1_"; break;
    case RegisterKind::TriggerUnit: name = "Device1_Process" + std::to_string(triggerProcess) + "_"; break;
    case RegisterKind::BoardRegister: break;
  }
  const std::size_t form = name.size();
  name += row.nameForm;
  const std::size_t hash = name.find('#', form);
  if (hash != std::string::npos) name.replace(hash, 1, std::to_string(camera));
  return name;
}

}  // namespace velq
