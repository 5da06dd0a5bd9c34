// The generated C++ header and source that embed a design image in an applet library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velq::sim {

// Declares velq::<applet>::designImage and velq::<applet>::designImageSize.
std::string embeddedImageHeader(std::string_view applet, std::string_view descriptionName);

// Defines them with the bytes of `image`; includes the header by `headerName`.
std::string embeddedImageSource(std::string_view applet, std::string_view headerName,
                                std::string_view descriptionName, const std::vector<std::uint8_t>& image);

}  // namespace velq::sim
