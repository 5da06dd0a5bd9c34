// The world's handle tables, the resolution of a call's handle and the bookkeeping after a call.
#include "sim/boardsim/World.h"

namespace velq::sim {

// Keeps boards, designs and runtime handles in maps keyed by serial number, and a handle value
// encodes an object's kind and serial. For each served call, resolve looks the handle up and fills
// in the call's object pointer, the body fetches that object through board, design or runtime,
// which throw if there is none, and finish stores the error number and logs the outcome. One
// counter numbers all three kinds, so serials grow in order of creation. The functions here take
// no lock themselves: serve and control hold the mutex around them.
World& World::instance() {
  // Never destroyed: libraries that call in while the process exits still find their world.
  static World* const world = new World;
  return *world;
}

// The number given to each tree matches its position in the array, which tree() indexes by port.
World::World() : trees_{DescriptionTree{0}, DescriptionTree{1}, DescriptionTree{2}, DescriptionTree{3}} {
  resetTrees();
}

void World::reset() {
  // Boards and designs may go before the runtime handles, since each handle shares ownership of
  // its own board and design.
  boards_.clear();
  designs_.clear();
  runtimes_.clear();
  log_.clear();
  log_.enable(true);
  faults_.clear();
  resetTrees();
  initErrorNumber_ = 0;
}

void World::resolve(Call& call) {
  const auto id = decodeHandle(call.handle);
  // A handle that does not resolve is not an error yet. The pointers stay unset and the accessors
  // throw later, so an injected fault can still answer such a call.
  if (!id || id->kind != call.handleKind) {
    return;
  }
  switch (id->kind) {
    case HandleKind::Board:
      if (const auto found = boards_.find(id->serial); found != boards_.end()) {
        call.board = found->second.get();
      }
      break;
    case HandleKind::Design:
      if (const auto found = designs_.find(id->serial); found != designs_.end()) {
        call.design = found->second.get();
      }
      break;
    case HandleKind::Runtime:
      if (const auto found = runtimes_.find(id->serial); found != runtimes_.end()) {
        call.runtime = found->second.get();
        if (call.idIsParameter) {
          // The name is filled in before serve matches faults, which lets a fault by name hit
          // calls that pass only an id.
          call.name = call.runtime->nameOf(call.id);
        }
      }
      break;
  }
}

std::int32_t* World::errorNumberOf(const Call& call) {
  switch (call.errorNumberKind) {
    case Call::ErrorNumber::OfHandle:
      return call.runtime == nullptr ? nullptr : &call.runtime->lastErrorNumber();
    case Call::ErrorNumber::OfInitialisation:
      return &initErrorNumber_;
    case Call::ErrorNumber::None:
      break;
  }
  return nullptr;
}

void World::finish(Call& call, std::int64_t result, std::int64_t code, const char* note) {
  // The note alone decides failure, not the sign of the result.
  const bool failed = note != nullptr;
  if (std::int32_t* errorNumber = errorNumberOf(call)) {
    // A successful initialisation leaves the error number of the last failed one.
    if (failed || call.errorNumberKind == Call::ErrorNumber::OfHandle) {
      *errorNumber = static_cast<std::int32_t>(code);
    }
  }
  log_.append(call, result, failed, failed ? note : "");
}

const char* World::invalidHandleNote(const void* handle, HandleKind kind) const {
  if (handle == nullptr) {
    return "null handle";
  }
  const auto id = decodeHandle(handle);
  if (!id || id->kind != kind) {
    return "unknown handle";
  }
  // Asked only after the lookup failed, so a serial already given out must belong to a removed
  // object. With nextSerial_ at 8, serial 5 is released and serial 9 unknown.
  return id->serial < nextSerial_ ? "released handle" : "unknown handle";
}

Board& World::board(const Call& call) const {
  if (call.board == nullptr) {
    throw CallFailure{BOARDSIM_ERR_INVALID_HANDLE, invalidHandleNote(call.handle, HandleKind::Board)};
  }
  return *call.board;
}

const LoadedDesign& World::design(const Call& call) const {
  if (call.design == nullptr) {
    throw CallFailure{BOARDSIM_ERR_INVALID_HANDLE, invalidHandleNote(call.handle, HandleKind::Design)};
  }
  return *call.design;
}

RuntimeHandle& World::runtime(const Call& call) const {
  if (call.runtime == nullptr) {
    throw CallFailure{BOARDSIM_ERR_INVALID_HANDLE, invalidHandleNote(call.handle, HandleKind::Runtime)};
  }
  return *call.runtime;
}

void* World::addBoard() {
  const std::uint64_t serial = nextSerial_++;
  boards_.emplace(serial, std::make_shared<Board>());
  return makeHandle(HandleKind::Board, serial);
}

bool World::removeBoard(const void* board) {
  const auto id = decodeHandle(board);
  // erase answers 1 only for a board still listed, so removing it twice gives false the second
  // time. Open runtime handles keep the board object alive.
  return id && id->kind == HandleKind::Board && boards_.erase(id->serial) == 1;
}

std::shared_ptr<Board> World::findBoard(const void* board) const {
  const auto id = decodeHandle(board);
  if (!id || id->kind != HandleKind::Board) {
    return nullptr;
  }
  const auto found = boards_.find(id->serial);
  return found == boards_.end() ? nullptr : found->second;
}

std::shared_ptr<Board> World::boardOf(const void* boardOrHandle) const {
  const auto id = decodeHandle(boardOrHandle);
  // A runtime handle leads to its board even after that board was removed from boards_.
  if (id && id->kind == HandleKind::Runtime) {
    const auto found = runtimes_.find(id->serial);
    return found == runtimes_.end() ? nullptr : found->second->board();
  }
  return findBoard(boardOrHandle);
}

void* World::addDesign(Design design) {
  const std::uint64_t serial = nextSerial_++;
  designs_.emplace(serial, std::make_shared<const LoadedDesign>(std::move(design)));
  return makeHandle(HandleKind::Design, serial);
}

std::shared_ptr<const LoadedDesign> World::findDesign(const void* design) const {
  const auto id = decodeHandle(design);
  if (!id || id->kind != HandleKind::Design) {
    return nullptr;
  }
  const auto found = designs_.find(id->serial);
  return found == designs_.end() ? nullptr : found->second;
}

void World::removeDesign(const Call& call) {
  design(call);  // refuses a design that is not loaded
  // The check above has proved that the handle decodes, so the optional can be dereferenced.
  designs_.erase(decodeHandle(call.handle)->serial);
}

void* World::openRuntime(const Call& call, const void* design) {
  // Looked up again instead of using call.board, because the new handle needs shared ownership. A
  // missing board is reported as a failed initialisation here, not as an invalid handle.
  std::shared_ptr<Board> board = findBoard(call.handle);
  if (board == nullptr) {
    throw CallFailure{BOARDSIM_ERR_INIT_FAILED, "no such board"};
  }
  std::shared_ptr<const LoadedDesign> loaded = findDesign(design);
  if (loaded == nullptr) {
    throw CallFailure{BOARDSIM_ERR_INIT_FAILED, "no such design"};
  }
  const std::uint64_t serial = nextSerial_++;
  runtimes_.emplace(serial, std::make_unique<RuntimeHandle>(serial, std::move(board), std::move(loaded)));
  return makeHandle(HandleKind::Runtime, serial);
}

void World::freeRuntime(const Call& call) {
  const RuntimeHandle& handle = runtime(call);
  for (DmaAcquisition& acquisition : handle.board()->acquisition) {
    // Other handles may be open on the same board, so only acquisitions this handle owns are
    // stopped.
    if (acquisition.ownerSerial == handle.serial()) {
      acquisition.running = false;
    }
  }
  // Must come last: erasing destroys the object that handle refers to.
  runtimes_.erase(handle.serial());
}

void* World::newestRuntimeOn(const Board& board) const {
  // The map is ordered by serial, so walking it backwards meets the newest handle first: of
  // serials 3 and 5 on one board, 5 is answered.
  for (auto handle = runtimes_.rbegin(); handle != runtimes_.rend(); ++handle) {
    if (handle->second->board().get() == &board) {
      return makeHandle(HandleKind::Runtime, handle->first);
    }
  }
  return nullptr;
}

DescriptionTree* World::tree(std::int64_t port) {
  // Checked at full 64-bit width, before the cast could turn a negative port into a huge index.
  if (port < 0 || port >= BOARDSIM_DMA_COUNT) {
    return nullptr;
  }
  return &trees_[static_cast<std::size_t>(port)];
}

DescriptionTree* World::treeOf(const void* node) {
  for (DescriptionTree& tree : trees_) {
    if (tree.find(node) != nullptr) {
      return &tree;
    }
  }
  return nullptr;
}

void World::resetTrees() {
  for (DescriptionTree& tree : trees_) {
    // Emptied first, so nodes added by a test do not survive beside the default ones.
    tree.clear();
    buildDefaultTree(tree);
  }
}

}  // namespace velq::sim
