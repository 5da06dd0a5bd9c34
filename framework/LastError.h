// The instance's last result code, which Fg_getLastErrorNumber answers. Stored and read whole, so
// calls on one instance from several threads leave the result of the one that stored last.
#pragma once

#include <atomic>
#include <cstdint>

namespace velq {

class LastError {
public:
  std::int32_t set(std::int32_t code) {
    code_.store(code, std::memory_order_relaxed);
    return code;
  }
  std::int32_t get() const { return code_.load(std::memory_order_relaxed); }

private:
  std::atomic<std::int32_t> code_{0};
};

}  // namespace velq
