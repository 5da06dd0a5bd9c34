// The Windows semantics of the critical section and the mutex object.
#include "platform/Locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Long enough for a thread that is not blocked to have finished its step.
constexpr auto settleTime = 50ms;

// Runs the step on a thread of its own and waits for its result. std::launch::async is needed,
// since a deferred step would run on the calling thread, which may own the lock.
template <typename Step>
auto onOtherThread(Step step) {
  return std::async(std::launch::async, step).get();
}

TEST(CriticalSection, OwnerEntersAgainWhileOtherThreadsAreRefusedUntilTheLastLeave) {
  velq::os::CriticalSection section;
  section.enter();
  section.enter();
  EXPECT_TRUE(section.tryEnter());
  auto otherTryEnter = [&] {
    const bool entered = section.tryEnter();
    // A successful try is undone on the same thread, as ownership belongs to the thread that
    // entered.
    if (entered) {
      section.leave();
    }
    return entered;
  };
  EXPECT_FALSE(onOtherThread(otherTryEnter));
  // Two enters and one tryEnter make three entries, so after these two leaves one entry still
  // keeps others out.
  section.leave();
  section.leave();
  EXPECT_FALSE(onOtherThread(otherTryEnter));
  section.leave();
  EXPECT_TRUE(onOtherThread(otherTryEnter));
}

TEST(CriticalSection, EnterWaitsUntilTheHolderLeaves) {
  velq::os::CriticalSection section;
  std::atomic<bool> entered{false};
  section.enter();
  std::thread other{[&] {
    section.enter();
    entered = true;
    section.leave();
  }};
  std::this_thread::sleep_for(settleTime);
  // A late start of the other thread cannot fail this check, since the flag stays false until that
  // thread gets the section.
  EXPECT_FALSE(entered);
  section.leave();
  other.join();
  EXPECT_TRUE(entered);
}

TEST(Mutex, OwnerWaitsAgainAndHoldsItUntilReleasedAsOften) {
  velq::os::Mutex mutex;
  std::atomic<bool> taken{false};
  mutex.wait();
  mutex.wait();
  std::thread other{[&] {
    mutex.wait();
    taken = true;
    EXPECT_TRUE(mutex.release());
  }};
  // The first of two releases takes the count from two to one, so the other thread must go on
  // waiting.
  EXPECT_TRUE(mutex.release());
  std::this_thread::sleep_for(settleTime);
  EXPECT_FALSE(taken);
  EXPECT_TRUE(mutex.release());
  other.join();
  EXPECT_TRUE(taken);
}

TEST(Mutex, ReleaseByAThreadThatDoesNotOwnItFailsAndChangesNothing) {
  velq::os::Mutex mutex;
  EXPECT_FALSE(mutex.release());
  mutex.wait();
  EXPECT_FALSE(onOtherThread([&] { return mutex.release(); }));
  EXPECT_TRUE(mutex.release());
  EXPECT_FALSE(mutex.release());
}

}  // namespace
