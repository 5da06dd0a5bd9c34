// The records a LUT file is read into and written from: one lookup table with its four keys, and
// the floating-point table of the knee-LUT variant.
#pragma once

#include <cstdint>
#include <vector>

namespace velq {

struct LutData {
  // The table entries. For writing, the caller's table; after a read, nrOfElements entries, all 0
  // where the file holds no entry line. A read replaces whatever the record held before.
  std::vector<std::int32_t> values;
  std::int32_t id = 0;
  // The value of the nrOfElements key. A writer writes this many entry lines; an entry that
  // values does not hold is written as 0, which reads back as the same table.
  std::uint32_t nrOfElements = 0;
  std::int32_t format = 0;
  std::int32_t number = 0;

  bool operator==(const LutData&) const = default;
};

// No applet reads or writes knee-LUT files; the reader and writer exist for completeness.
struct KneeLutData {
  // After a read, count entries, 0.0 where the file holds no entry line.
  std::vector<double> values;
  // For reading, the number of entries to read (knee-LUT files carry no count of their own); for
  // writing, the number of entry lines, an entry that values does not hold written as 0.
  std::uint32_t count = 0;

  bool operator==(const KneeLutData&) const = default;
};

}  // namespace velq
