// Writes a design as its binary design image (layout in DesignImageFormat.h).
#include "sim/design/DesignImage.h"
#include "sim/design/DesignImageFormat.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace velq::sim {
namespace {

// Appends fields to one buffer with no tags or padding, so the order of the calls is the layout
// and must match the order in which the decoder reads.
class ImageWriter {
 public:
  void bytes(const std::uint8_t* data, std::size_t size) { image_.insert(image_.end(), data, data + size); }

  void u8(std::uint8_t value) { image_.push_back(value); }

  void u32(std::uint32_t value) {
    // Shifting puts the lowest byte first whatever the host's byte order: 0x01020304 becomes 04 03
    // 02 01.
    for (int shift = 0; shift < 32; shift += 8) {
      image_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }

  void u64(std::uint64_t value) {
    // The low half goes first, so the eight bytes are little-endian as a whole.
    u32(static_cast<std::uint32_t>(value));
    u32(static_cast<std::uint32_t>(value >> 32));
  }

  // The bit pattern is kept: -1 is written as FF FF FF FF, and the decoder casts it back.
  void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }

  void count(std::size_t value) {
    // The format counts in 32 bits; a design that large is a caller's fault, not an image.
    if (value > std::numeric_limits<std::uint32_t>::max()) {
      throw std::length_error("design image: count or name length exceeds 32 bits");
    }
    u32(static_cast<std::uint32_t>(value));
  }

  void name(const std::string& text) {
    count(text.size());
    bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }

  // Gives the buffer away without a copy, so the writer is finished after this call.
  std::vector<std::uint8_t> take() { return std::move(image_); }

 private:
  std::vector<std::uint8_t> image_;
};

}  // namespace

std::vector<std::uint8_t> encodeDesignImage(const Design& design) {
  ImageWriter writer;
  writer.bytes(image::magic.data(), image::magic.size());
  writer.u32(image::version);
  writer.name(design.name);

  writer.count(design.parameters.size());
  for (const std::string& parameter : design.parameters) {
    writer.name(parameter);
  }

  writer.count(design.powerUpValues.size());
  // The map iterates by rising position, which is the order the decoder insists on.
  for (const auto& [position, value] : design.powerUpValues) {
    // With two parameters, positions 0 and 1 pass and 2 throws; the partly written image is
    // dropped with the writer.
    if (position >= design.parameters.size()) {
      throw std::invalid_argument("design image: a power-up value of parameter " + std::to_string(position) +
                                  ", past the last");
    }
    writer.u32(position);
    writer.u64(value);
  }

  writer.count(design.registers.size());
  for (const DesignRegister& reg : design.registers) {
    writer.name(reg.name);
    writer.u32(reg.address);
    writer.u32(reg.width);
    // The decoder refuses a byte above 1, so exactly 0 or 1 is written.
    writer.u8(reg.writable ? 1 : 0);
  }

  writer.count(design.events.size());
  for (const DesignEvent& event : design.events) {
    writer.name(event.name);
    writer.i32(event.registered);
  }
  return writer.take();
}

}  // namespace velq::sim
