// The per-camera reading of an applet's event-alias table.
#include "applets/common/vocabulary/AppletProfile.h"

namespace velq {
namespace {

// The text with every camera token rewritten for the camera.
std::string forCamera(std::string_view text, std::span<const std::string_view> tokens, std::uint32_t camera) {
  std::string result(text);
  for (const std::string_view token : tokens) {
    const char mark = token.back() == 'A' ? static_cast<char>('A' + camera) : static_cast<char>('0' + camera);
    std::string replacement(token);
    replacement.back() = mark;
    for (auto at = result.find(token); at != std::string::npos; at = result.find(token, at + token.size()))
      result.replace(at, token.size(), replacement);
  }
  return result;
}

}  // namespace

CameraEventAlias cameraEventAlias(const EventAliasTable& table, std::size_t row, std::uint32_t camera) {
  const EventAlias& written = table.cameraZeroRows[row];
  return {forCamera(written.alias, table.cameraTokens, camera),
          forCamera(written.designEvent, table.cameraTokens, camera)};
}

}  // namespace velq
