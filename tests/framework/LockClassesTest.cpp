// The lock classes: the held mark's usage errors, the guards' release on every way out, and the
// recursive mutex's nesting and exclusion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/templates/CriticalSection.h"
#include "framework/templates/CriticalSectionGuard.h"
#include "framework/templates/GenericLockGuard.h"
#include "framework/templates/RecursiveMutex.h"
#include "framework/templates/RecursiveMutexGuard.h"

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using velq::templates::patterns::GenericLock;
using velq::templates::patterns::GenericLockGuard;
using velq::templates::platform::CriticalSection;
using velq::templates::platform::CriticalSectionGuard;
using velq::templates::platform::RecursiveMutex;
using velq::templates::platform::RecursiveMutexGuard;

// These texts are compared whole with StrEq, so a change of one character in a thrown message
// fails the tests that use it.
constexpr const char* kReentered = "GenericLock object got lock but is already marked as locked";
constexpr const char* kNotHeld = "GenericLock::leave() called with lock not held";
constexpr const char* kDestroyedHeld = "GenericLock object destroyed with lock still held";

// Runs the function on another thread, waits for it and hands back its result; get also rethrows
// what the function threw. The async policy matters: a deferred call would run on the calling
// thread, which may already hold the lock being asked about.
template <typename Function>
auto onOtherThread(Function function) {
  return std::async(std::launch::async, function).get();
}

// The operating-system lock is free when another thread can take it without waiting.
bool isFreeForOtherThreads(GenericLock& lock) {
  // The lock is taken and given back inside one call, so the same thread does both and the lock is
  // left as it was found. tryLock and unlock go straight to the operating-system lock, past the
  // held mark that enter and leave keep.
  return onOtherThread([&lock] {
    const bool taken = lock.tryLock();
    if (taken) {
      lock.unlock();
    }
    return taken;
  });
}

TEST(CriticalSectionTest, SecondEnterOnHoldingThreadThrowsAndKeepsTheFirstHold) {
  CriticalSection section;
  section.enter();

  // The error has to come from the held mark before any wait, and it must not undo the first
  // enter, which the next check confirms from another thread.
  EXPECT_THAT([&] { section.enter(); }, ThrowsMessage<std::logic_error>(StrEq(kReentered)));
  EXPECT_FALSE(isFreeForOtherThreads(section));

  // One leave is enough: the failed enter neither added a second hold nor cleared the mark.
  section.leave();
  EXPECT_TRUE(isFreeForOtherThreads(section));
}

TEST(CriticalSectionTest, LeaveWithoutEnterThrowsAndChangesNothing) {
  CriticalSection section;
  EXPECT_THAT([&] { section.leave(); }, ThrowsMessage<std::logic_error>(StrEq(kNotHeld)));
  EXPECT_TRUE(isFreeForOtherThreads(section));

  // The second half repeats the check after a full enter and leave, when the mark has been set and
  // cleared once. The enter that follows shows that the failed leave did not disturb it.
  section.enter();
  section.leave();
  EXPECT_THAT([&] { section.leave(); }, ThrowsMessage<std::logic_error>(StrEq(kNotHeld)));
  EXPECT_NO_THROW(section.enter());
  section.leave();
}

TEST(CriticalSectionTest, DestroyingAHeldLockThrows) {
  // The lock is made with new so that its destructor runs inside the lambda below, where the
  // matcher can catch what it throws.
  auto* section = new CriticalSection;
  section->enter();
  // Release the operating-system lock behind the held mark, so that the system does not delete a
  // section that is still owned.
  section->unlock();
  EXPECT_THAT([&] { delete section; }, ThrowsMessage<std::logic_error>(StrEq(kDestroyedHeld)));
}

TEST(CriticalSectionGuardTest, HoldsTheLockForItsScope) {
  CriticalSection section;
  {
    CriticalSectionGuard guard(section);
    EXPECT_FALSE(isFreeForOtherThreads(section));
  }
  EXPECT_TRUE(isFreeForOtherThreads(section));
}

// An int is no std::exception, so the release cannot depend on a handler for that type; it has to
// come from the guard's destructor while the stack unwinds.
TEST(CriticalSectionGuardTest, ReleasesTheLockWhenAnIntIsThrownThroughIt) {
  CriticalSection section;
  EXPECT_THROW(
      {
        CriticalSectionGuard guard(section);
        throw -2070;
      },
      int);
  EXPECT_TRUE(isFreeForOtherThreads(section));
  // Entering again checks the held mark, which the line before does not: a guard that freed just
  // the operating-system lock would fail here.
  EXPECT_NO_THROW(section.enter());
  section.leave();
}

TEST(CriticalSectionGuardTest, NestedGuardOnTheSameThreadThrowsAndTheOuterOneStillReleases) {
  CriticalSection section;
  {
    CriticalSectionGuard outer(section);
    // The inner constructor throws, so no inner guard exists and no inner destructor runs. A
    // release at that point would end the outer guard's hold too early.
    EXPECT_THAT([&] { CriticalSectionGuard inner(section); },
                ThrowsMessage<std::logic_error>(StrEq(kReentered)));
    EXPECT_FALSE(isFreeForOtherThreads(section));
  }
  EXPECT_TRUE(isFreeForOtherThreads(section));
}

// Records what a guard does to its lock, and when the lock is destroyed.
class RecordingLock : public GenericLock {
public:
  // Keeps a reference, so the event list has to outlive the lock; the destructor still writes to
  // it.
  explicit RecordingLock(std::vector<std::string>& events) : events_(events) {}
  ~RecordingLock() override { events_.push_back("destroyed"); }
  void lock() override { events_.push_back("lock"); }
  // Records nothing: a guard that took its lock this way would leave "lock" out of the expected
  // events.
  bool tryLock() override { return true; }
  void unlock() override { events_.push_back("unlock"); }

private:
  std::vector<std::string>& events_;
};

TEST(GenericLockGuardTest, DestroysTheLockAfterLeavingItOnlyWhenAskedTo) {
  std::vector<std::string> events;
  {
    // With true the guard takes over the lock made by new. It must leave before it destroys, since
    // a GenericLock destroyed with its mark still set throws.
    GenericLockGuard guard(new RecordingLock(events), true);
  }
  EXPECT_THAT(events, ElementsAre("lock", "unlock", "destroyed"));

  events.clear();
  {
    // This lock is a local variable, so the guard must be told not to destroy it.
    RecordingLock lock(events);
    {
      GenericLockGuard guard(&lock, false);
    }
    // Checked inside the lock's own scope, because its destructor adds "destroyed" on leaving it.
    EXPECT_THAT(events, ElementsAre("lock", "unlock"));
  }
}

TEST(RecursiveMutexGuardTest, NestedGuardsOnOneThreadCountAndReleaseTheMutex) {
  RecursiveMutex mutex;
  {
    RecursiveMutexGuard outer(mutex);
    {
      RecursiveMutexGuard inner(mutex);
      // The count is read while the mutex is held: 2 inside both guards, 1 after the inner one and
      // 0 after the outer one.
      EXPECT_EQ(mutex.lockCount(), 2);
    }
    EXPECT_EQ(mutex.lockCount(), 1);
  }
  EXPECT_EQ(mutex.lockCount(), 0);
  // Blocks for good if the nested guards left the mutex owned.
  onOtherThread([&mutex] { RecursiveMutexGuard guard(mutex); });
  EXPECT_EQ(mutex.lockCount(), 0);
}

TEST(RecursiveMutexGuardTest, ExcludesOtherThreadsAndKeepsItsCountConsistent) {
  RecursiveMutex mutex;
  // A plain int without any atomic access: the mutex alone keeps increments of the two threads
  // from overlapping.
  int sharedCounter = 0;
  constexpr int kRounds = 20000;
  const auto work = [&] {
    for (int round = 0; round < kRounds; ++round) {
      RecursiveMutexGuard guard(mutex);
      ++sharedCounter;
    }
  };
  std::thread first(work);
  std::thread second(work);
  first.join();
  second.join();
  // Both threads have been joined, so the read needs no lock. Two threads of 20000 rounds make
  // 40000; a lost increment would give less.
  EXPECT_EQ(sharedCounter, 2 * kRounds);
  EXPECT_EQ(mutex.lockCount(), 0);
}

}  // namespace
