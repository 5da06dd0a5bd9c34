// hapc, the design-image build tool: turns an applet's design description into its design image
// file and into the C++ header and source that embed the same bytes in the applet library.
#include "sim/design/DesignImage.h"
#include "sim/design/EmbeddedImageSource.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using velq::sim::Design;

// Runs one straight pass: check the arguments, parse the description, encode the image once, then
// write the image file, the header and the source. No file is written until both the applet name
// and the design's own name have been checked. The helpers report failure by throwing, and main
// turns the exception into one line on stderr and exit code 1. A wrong argument count prints the
// usage and gives 2 instead.
constexpr std::string_view usage = "usage: hapc <description> <applet> <image.hap> <source.cpp> <header.h>";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view content) {
  // A bare file name such as image.hap has an empty parent path, so there is no folder to create.
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path());
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // An open or write that failed earlier leaves the stream in a failed state, so this one test
  // covers opening, writing and flushing.
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

// The applet names a C++ namespace and the generated files.
bool isIdentifier(std::string_view name) {
  // The casts matter where char is signed: passing a negative value other than EOF to isalnum or
  // isdigit is undefined.
  const auto identifierChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  return !name.empty() && std::isdigit(static_cast<unsigned char>(name.front())) == 0 &&
         std::all_of(name.begin(), name.end(), identifierChar);
}

Design parseDescription(const fs::path& path) {
  velq::sim::DesignParseResult parsed = velq::sim::parseDesignDescription(readFile(path));
  if (!parsed.design) {
    throw std::runtime_error(path.string() + ": " + parsed.error);
  }
  return std::move(*parsed.design);
}

int run(std::span<char*> arguments) {
  // Six is the program name at index 0 plus the five arguments of the usage line.
  if (arguments.size() != 6) {
    std::cerr << usage << '\n';
    return 2;
  }
  const fs::path description = arguments[1];
  const std::string applet = arguments[2];
  const fs::path imagePath = arguments[3];
  const fs::path sourcePath = arguments[4];
  const fs::path headerPath = arguments[5];

  if (!isIdentifier(applet)) {
    throw std::runtime_error("applet name '" + applet + "' is not a C++ identifier");
  }
  const Design design = parseDescription(description);
  if (design.name != applet) {
    throw std::runtime_error(description.string() + ": describes design '" + design.name + "', not '" + applet + "'");
  }

  const std::vector<std::uint8_t> image = velq::sim::encodeDesignImage(design);
  const std::string descriptionName = description.filename().string();
  writeFile(imagePath, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
  writeFile(headerPath, velq::sim::embeddedImageHeader(applet, descriptionName));
  // The source gets the header by file name alone: for out/gen/a.h it is given a.h, so the
  // compiler must find that folder itself.
  writeFile(sourcePath,
            velq::sim::embeddedImageSource(applet, headerPath.filename().string(), descriptionName, image));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::span<char*>(argv, static_cast<std::size_t>(argc)));
  } catch (const std::exception& error) {
    std::cerr << "hapc: " << error.what() << '\n';
    return 1;
  }
}
