// The ordered log of the stand-ins' calls: a ring of the newest entries, cheap to switch off.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/boardsim/Call.h"
#include "sim/boardsim/boardsim.h"

namespace velq::sim {

class CallLog {
public:
  void append(const Call& call, std::int64_t result, bool isError, std::string_view note);
  void clear();
  void enable(bool enabled) { enabled_ = enabled; }

  std::uint64_t count() const;
  std::uint64_t total() const { return total_; }
  std::uint64_t errorCount() const;
  // Kept entry i, oldest first; null outside.
  const BoardsimLogEntry* entry(std::uint64_t i) const;

private:
  std::vector<BoardsimLogEntry> ring_;
  std::uint64_t total_ = 0;
  bool enabled_ = true;
};

// One printable line of an entry.
std::string formatLogEntry(const BoardsimLogEntry& entry);

}  // namespace velq::sim
