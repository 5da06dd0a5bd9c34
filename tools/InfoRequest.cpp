// Info requests: the few that write a value cell are listed with the cell's width; every other
// request hands out a text or nothing and answers in its result.
#include "tools/InfoRequest.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "tools/NumberText.h"

namespace velq::host {
namespace {

struct ValueCellRequest {
  std::int32_t request;
  std::size_t width;  // bytes of the cell Info writes
};

constexpr std::array<ValueCellRequest, 5> valueCellRequests{{
    {1041, 8},  // icon: its byte count (its bytes go to the text pointer)
    {1042, 8},  // design image: its byte count (its bytes go to the text pointer)
    {2304, 4},
    {4144, 8},  // board handle of the most recent initialisation
    {4160, 8},  // design handle of the most recent initialisation
}};

struct RequestText {
  std::int32_t code = 0;
  std::uint32_t index = 0;
  std::uint32_t subindex = 0;
};

std::optional<RequestText> parseRequest(std::string_view text) {
  const auto at = text.find('@');
  const auto code = parseWholeNumber<std::int32_t>(text.substr(0, at));
  if (!code) return std::nullopt;
  if (at == std::string_view::npos) return RequestText{*code, 0, 0};
  const std::string_view position = text.substr(at + 1);
  const auto dot = position.find('.');
  const auto index = parseWholeNumber<std::uint32_t>(position.substr(0, dot));
  const auto subindex = dot == std::string_view::npos ? std::optional<std::uint32_t>{0}
                                                       : parseWholeNumber<std::uint32_t>(position.substr(dot + 1));
  if (!index || !subindex) return std::nullopt;
  return RequestText{*code, *index, *subindex};
}

}  // namespace

InfoAnswer readInfoRecord(const AppletExports& exports, const std::string& requestText) {
  const std::optional<RequestText> request = parseRequest(requestText);
  if (!request) return {std::nullopt, 0, "info takes CODE[@INDEX[.SUBINDEX]], not '" + requestText + "'"};
  const auto cell = std::find_if(valueCellRequests.begin(), valueCellRequests.end(),
                                 [&](const ValueCellRequest& entry) { return entry.request == request->code; });
  std::array<unsigned char, 8> value{};
  const char* text = nullptr;
  const std::int32_t result = exports.Info(request->code, request->index, request->subindex,
                                           cell == valueCellRequests.end() ? nullptr : value.data(), &text);
  if (result < 0) return {std::nullopt, result};
  if (cell != valueCellRequests.end()) {
    // The cell starts at zero, so a narrower cell reads as its own number (every target is
    // little-endian).
    std::uint64_t number = 0;
    std::memcpy(&number, value.data(), cell->width);
    return {std::to_string(number), 0};
  }
  if (text != nullptr) return {std::string{text}, 0};
  return {std::to_string(result), 0};
}

}  // namespace velq::host
