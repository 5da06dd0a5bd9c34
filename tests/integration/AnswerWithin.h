// Applet calls that must return in bounded time, each run on a thread of its own so that one that
// never returns fails the test instead of hanging it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <future>

namespace velq::testing {

// The call's answer. A call still running after `limit` fails the test and ends the process: its
// thread cannot be stopped, and waiting for it is what the limit is there to avoid.
inline std::int32_t answerWithin(std::chrono::seconds limit, const std::function<std::int32_t()>& call) {
  auto answer = std::async(std::launch::async, call);
  if (answer.wait_for(limit) != std::future_status::ready) {
    ADD_FAILURE() << "the call did not return within " << limit.count() << " s";
    std::abort();
  }
  return answer.get();
}

}  // namespace velq::testing
