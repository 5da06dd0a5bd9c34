// The call log's ring buffer and the printable form of its entries.
#include "sim/boardsim/CallLog.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace velq::sim {
namespace {

// Cuts text that is too long and always ends it with a zero byte: a target of 8 takes at most 7
// characters.
template <std::size_t Size>
void copyText(char (&target)[Size], std::string_view text) {
  const std::size_t length = std::min(text.size(), Size - 1);
  std::copy_n(text.data(), length, target);
  target[length] = '\0';
}

// snprintf returns the length the full text would have had, so the append is capped at the 159
// characters that fit in the field. A negative return, a formatting error, adds nothing.
template <typename... Arguments>
void appendFormatted(std::string& line, const char* format, Arguments... arguments) {
  char field[160];
  const int length = std::snprintf(field, sizeof field, format, arguments...);
  if (length > 0) {
    line.append(field, std::min(static_cast<std::size_t>(length), sizeof field - 1));
  }
}

}  // namespace

// Calls made while the log is off are not counted either, so sequence numbers run on without a
// gap. The first entry after a clear has sequence 0.
void CallLog::append(const Call& call, std::int64_t result, bool isError, std::string_view note) {
  if (!enabled_) {
    return;
  }
  BoardsimLogEntry entry{};
  entry.sequence = total_;
  copyText(entry.function, call.function);
  entry.handle = handleValue(call.handle);
  entry.dma = call.dma;
  entry.id = call.id;
  entry.address = call.address;
  entry.type = call.type;
  entry.index = call.index;
  entry.count = call.count;
  entry.valueSize = call.valueSize;
  std::copy(call.value.begin(), call.value.end(), entry.value);
  entry.result = result;
  entry.isError = isError ? 1 : 0;
  copyText(entry.name, call.name);
  copyText(entry.note, note);

  if (ring_.size() < BOARDSIM_LOG_CAPACITY) {
    ring_.push_back(entry);
  } else {
    // total_ is also the next sequence number, so each entry lands in the slot of its sequence
    // modulo the capacity.
    ring_[total_ % BOARDSIM_LOG_CAPACITY] = entry;
  }
  ++total_;
}

// Both must be reset together: slots and the oldest entry are worked out from total_, which has to
// equal the ring's size until the ring is full.
void CallLog::clear() {
  ring_.clear();
  total_ = 0;
}

std::uint64_t CallLog::count() const { return ring_.size(); }

// Counts kept entries only, so the number can fall when a newer call overwrites an error.
std::uint64_t CallLog::errorCount() const {
  return static_cast<std::uint64_t>(
      std::count_if(ring_.begin(), ring_.end(), [](const BoardsimLogEntry& e) { return e.isError != 0; }));
}

const BoardsimLogEntry* CallLog::entry(std::uint64_t i) const {
  if (i >= ring_.size()) {
    return nullptr;
  }
  // Once the ring is full, the oldest kept entry is the one the next call overwrites.
  const std::uint64_t oldest = ring_.size() < BOARDSIM_LOG_CAPACITY ? 0 : total_ % BOARDSIM_LOG_CAPACITY;
  // With a capacity of 4 and 6 calls, the slots hold sequences 4, 5, 2, 3 and the oldest is slot 6
  // % 4 = 2. Entry 0 is then sequence 2, and entry 3 is slot (2 + 3) % 4 = 1, sequence 5.
  return &ring_[(oldest + i) % ring_.size()];
}

// Leaves out fields at their defaults; a plain release reads like "#3 hapRelease handle=0x10 id=0
// address=0x0 result=0".
std::string formatLogEntry(const BoardsimLogEntry& entry) {
  std::string line;
  appendFormatted(line, "#%" PRIu64 " %s handle=0x%" PRIx64, entry.sequence, entry.function, entry.handle);
  if (entry.name[0] != '\0') {
    appendFormatted(line, " name=\"%s\"", entry.name);
  }
  appendFormatted(line, " id=%" PRId32 " address=0x%" PRIx32, entry.id, entry.address);
  if (entry.dma >= 0) {
    appendFormatted(line, " dma=%" PRId64, entry.dma);
  }
  if (entry.type != 0) {
    appendFormatted(line, " type=%" PRId32, entry.type);
  }
  if (entry.index != 0 || entry.count != 0) {
    appendFormatted(line, " index=%" PRIu32 " count=%" PRIu32, entry.index, entry.count);
  }
  if (entry.valueSize != 0) {
    line += " value=";
    // Bytes are printed in memory order, so on a little-endian machine a 32-bit 256 appears as
    // 00010000.
    for (std::uint32_t i = 0; i < entry.valueSize; ++i) {
      appendFormatted(line, "%02x", entry.value[i]);
    }
  }
  appendFormatted(line, " result=%" PRId64, entry.result);
  if (entry.isError != 0) {
    appendFormatted(line, " ERROR: %s", entry.note);
  }
  return line;
}

}  // namespace velq::sim
