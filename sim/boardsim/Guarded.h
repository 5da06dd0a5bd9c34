// The catch-all around the body of an exported C function: no exception ever leaves one, an
// escaping one is answered with the function's failure result.
#pragma once

#include <utility>

namespace velq::sim {

template <typename Result, typename Body>
Result guarded(Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return failure;
  }
}

template <typename Body>
void guarded(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    // Nothing to answer: the call simply has no effect.
  }
}

}  // namespace velq::sim
