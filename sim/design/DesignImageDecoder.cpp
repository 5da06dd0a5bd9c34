// Reads a binary design image (layout in DesignImageFormat.h), refusing anything malformed.
#include "sim/design/DesignImage.h"
#include "sim/design/DesignImageFormat.h"

#include <algorithm>
#include <cstring>

namespace velq::sim {
namespace {

// Reads fields front to back. The first failure sticks: later reads answer zero or empty and the
// image is refused, so a damaged image costs no more than its own size.
class ImageReader {
 public:
  ImageReader(const std::uint8_t* data, std::size_t size)
      : next_(data), remaining_(data == nullptr ? 0 : size), failed_(data == nullptr) {}

  bool ok() const { return !failed_; }
  bool atEnd() const { return remaining_ == 0; }

  void expect(const std::uint8_t* expected, std::size_t size) {
    const std::uint8_t* field = take(size);
    if (field != nullptr && std::memcmp(field, expected, size) != 0) {
      fail();
    }
  }

  void expect(std::uint32_t expected) {
    if (u32() != expected) {
      fail();
    }
  }

  std::uint8_t u8() {
    const std::uint8_t* field = take(1);
    return field == nullptr ? 0 : field[0];
  }

  std::uint32_t u32() {
    const std::uint8_t* field = take(4);
    if (field == nullptr) {
      return 0;
    }
    return static_cast<std::uint32_t>(field[0]) | static_cast<std::uint32_t>(field[1]) << 8 |
           static_cast<std::uint32_t>(field[2]) << 16 | static_cast<std::uint32_t>(field[3]) << 24;
  }

  std::uint64_t u64() {
    const std::uint64_t low = u32();
    return low | static_cast<std::uint64_t>(u32()) << 32;
  }

  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }

  std::string name() {
    const std::uint32_t length = u32();
    if (length == 0) {
      fail();
      return {};
    }
    const std::uint8_t* field = take(length);
    if (field == nullptr || std::find(field, field + length, std::uint8_t{0}) != field + length) {
      fail();
      return {};
    }
    return std::string(reinterpret_cast<const char*>(field), length);
  }

  // A record count, refused unless the remaining bytes could hold that many of the smallest
  // record, so that no count reserves memory the image does not back.
  std::size_t count(std::size_t smallestRecord) {
    const std::uint32_t value = u32();
    if (value > remaining_ / smallestRecord) {
      fail();
      return 0;
    }
    return value;
  }

  void fail() {
    failed_ = true;
    remaining_ = 0;
  }

 private:
  const std::uint8_t* take(std::size_t size) {
    if (failed_ || size > remaining_) {
      fail();
      return nullptr;
    }
    const std::uint8_t* field = next_;
    next_ += size;
    remaining_ -= size;
    return field;
  }

  const std::uint8_t* next_;
  std::size_t remaining_;
  bool failed_;
};

// Positions must ascend, so that each value has one place in the image, and name a parameter.
void readPowerUpValues(ImageReader& reader, Design& design) {
  const std::size_t count = reader.count(image::smallestPowerUp);
  for (std::size_t i = 0; i < count && reader.ok(); ++i) {
    const std::uint32_t position = reader.u32();
    const std::uint64_t value = reader.u64();
    const bool ascends = design.powerUpValues.empty() || position > design.powerUpValues.rbegin()->first;
    if (position >= design.parameters.size() || !ascends) {
      reader.fail();
      return;
    }
    design.powerUpValues.emplace_hint(design.powerUpValues.end(), position, value);
  }
}

DesignRegister readRegister(ImageReader& reader) {
  DesignRegister reg;
  reg.name = reader.name();
  reg.address = reader.u32();
  reg.width = reader.u32();
  const std::uint8_t writable = reader.u8();
  if (reg.width < image::minimumWidth || reg.width > image::maximumWidth || writable > 1) {
    reader.fail();
  }
  reg.writable = writable == 1;
  return reg;
}

DesignEvent readEvent(ImageReader& reader) {
  DesignEvent event;
  event.name = reader.name();
  event.registered = reader.i32();
  return event;
}

}  // namespace

std::optional<Design> decodeDesignImage(const std::uint8_t* data, std::size_t size) {
  ImageReader reader(data, size);
  reader.expect(image::magic.data(), image::magic.size());
  reader.expect(image::version);

  Design design;
  design.name = reader.name();

  design.parameters.resize(reader.count(image::smallestParameter));
  for (std::string& parameter : design.parameters) {
    parameter = reader.name();
  }
  readPowerUpValues(reader, design);

  design.registers.resize(reader.count(image::smallestRegister));
  for (DesignRegister& reg : design.registers) {
    reg = readRegister(reader);
  }

  design.events.resize(reader.count(image::smallestEvent));
  for (DesignEvent& event : design.events) {
    event = readEvent(reader);
  }

  if (!reader.ok() || !reader.atEnd()) {
    return std::nullopt;
  }
  return design;
}

}  // namespace velq::sim
