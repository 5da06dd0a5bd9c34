// The simulated world, one per process: boards, loaded designs, runtime handles, the call log,
// the injected faults and the runtime's description trees, all behind one lock. Every call of a
// stand-in is served here: resolved, checked for faults, answered, and logged.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>

#include "sim/boardsim/Board.h"
#include "sim/boardsim/Call.h"
#include "sim/boardsim/CallLog.h"
#include "sim/boardsim/DescriptionTree.h"
#include "sim/boardsim/FaultInjector.h"
#include "sim/boardsim/LoadedDesign.h"
#include "sim/boardsim/RuntimeHandle.h"

namespace velq::sim {

class World {
public:
  static World& instance();

  // Serves one call of a stand-in. `body` answers it or throws a CallFailure, which `failure`
  // turns into the function's failure result; an injected fault answers its code (null for a
  // pointer result) without running the body.
  template <typename Result, typename Failure, typename Body>
  Result serve(Call& call, Failure failure, Body body);

  // Runs a control function under the world's lock.
  template <typename Body>
  auto control(Body body) {
    std::lock_guard lock(mutex_);
    return body(*this);
  }

  // The live objects a call's handle resolved to; a CallFailure when it resolved to none.
  Board& board(const Call& call) const;
  const LoadedDesign& design(const Call& call) const;
  RuntimeHandle& runtime(const Call& call) const;

  void* addBoard();
  bool removeBoard(const void* board);
  std::shared_ptr<Board> findBoard(const void* board) const;
  // The board of a board or runtime handle.
  std::shared_ptr<Board> boardOf(const void* boardOrHandle) const;

  void* addDesign(Design design);
  std::shared_ptr<const LoadedDesign> findDesign(const void* design) const;
  void removeDesign(const Call& call);

  // A runtime handle on the call's board and the given design; a CallFailure when either is
  // not live.
  void* openRuntime(const Call& call, const void* design);
  void freeRuntime(const Call& call);
  void* newestRuntimeOn(const Board& board) const;

  void reset();
  CallLog& log() { return log_; }
  FaultInjector& faults() { return faults_; }
  // Null for a port outside 0 to 3.
  DescriptionTree* tree(std::int64_t port);
  // The tree that owns a node, or null.
  DescriptionTree* treeOf(const void* node);
  void resetTrees();
  std::int32_t& initErrorNumber() { return initErrorNumber_; }

private:
  World();
  void resolve(Call& call);
  std::int32_t* errorNumberOf(const Call& call);
  // Stores the call's outcome in its error number and logs the call; no note means success.
  void finish(Call& call, std::int64_t result, std::int64_t code, const char* note);
  const char* invalidHandleNote(const void* handle, HandleKind kind) const;

  std::mutex mutex_;
  std::uint64_t nextSerial_ = 1;  // never reset, so no handle value is ever given out twice
  std::map<std::uint64_t, std::shared_ptr<Board>> boards_;
  std::map<std::uint64_t, std::shared_ptr<const LoadedDesign>> designs_;
  std::map<std::uint64_t, std::unique_ptr<RuntimeHandle>> runtimes_;
  CallLog log_;
  FaultInjector faults_;
  std::array<DescriptionTree, BOARDSIM_DMA_COUNT> trees_;
  std::int32_t initErrorNumber_ = 0;
};

// Failure answers for serve: the code itself, or a fixed value whatever the code.
inline constexpr auto answerCode = [](std::int32_t code) { return code; };
inline constexpr auto answerCode64 = [](std::int32_t code) { return std::int64_t{code}; };
template <auto Value>
inline constexpr auto answerValue = [](std::int32_t) { return Value; };

template <typename Result>
std::int64_t loggedResult(Result result) {
  if constexpr (std::is_pointer_v<Result>) {
    return static_cast<std::int64_t>(handleValue(result));
  } else {
    return static_cast<std::int64_t>(result);
  }
}

template <typename Result, typename Failure, typename Body>
Result World::serve(Call& call, Failure failure, Body body) {
  std::lock_guard lock(mutex_);
  resolve(call);
  if (const auto code = faults_.match(call)) {
    Result result{};
    if constexpr (!std::is_pointer_v<Result>) {
      result = static_cast<Result>(*code);
    }
    finish(call, loggedResult(result), *code, "injected fault");
    return result;
  }
  try {
    const Result result = body();
    finish(call, loggedResult(result), 0, nullptr);
    return result;
  } catch (const CallFailure& rejected) {
    const Result result = failure(rejected.code);
    finish(call, loggedResult(result), rejected.code, rejected.note);
    return result;
  }
}

}  // namespace velq::sim
