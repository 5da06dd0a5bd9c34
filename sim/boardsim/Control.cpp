// The control interface of boardsim.h: direct access to the world for tests and the host
// program. Nothing here is logged; the log records only the stand-ins' calls.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "interfaces/Export.h"
#include "sim/boardsim/Guarded.h"
#include "sim/boardsim/World.h"
#include "sim/boardsim/boardsim.h"

using velq::ParameterInfoNode;
using velq::sim::Board;
using velq::sim::DesignParameterCells;
using velq::sim::DescriptionTree;
using velq::sim::guarded;
using velq::sim::World;

namespace {

// Runs a control function's body under the world's lock; an escaping exception answers `failure`.
template <typename Result, typename Body>
Result controlled(Result failure, Body body) {
  // The guard is outside and the lock inside, so an exception from the body has already left the
  // world's control function when it is turned into the failure answer.
  return guarded<Result>(failure, [&] { return World::instance().control(body); });
}

// The form for functions that return nothing. It takes the body alone, so the number of arguments
// decides which of the two overloads a call gets.
template <typename Body>
void controlled(Body body) {
  guarded([&] { World::instance().control(body); });
}

// 0, or the code that refuses a design parameter's board, name or DMA index.
std::int32_t checkDesignArguments(const Board* board, const char* name, uint32_t dma) {
  // The order decides which code a caller sees when several arguments are wrong: first the board,
  // then the name, then the DMA index.
  if (board == nullptr) {
    return BOARDSIM_ERR_INVALID_HANDLE;
  }
  if (name == nullptr) {
    return BOARDSIM_ERR_NULL_POINTER;
  }
  return dma < BOARDSIM_DMA_COUNT ? BOARDSIM_OK : BOARDSIM_ERR_INVALID_DMA;
}

// Reads one value of a design parameter: 1 when written or set, 0 when never.
template <typename Read>
std::int32_t readDesign(const void* boardOrHandle, const char* name, uint32_t dma, uint64_t* value, Read read) {
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int32_t {
    // Accepts a board or a handle, where the writing functions take only a board through
    // findBoard. Code that holds nothing but a runtime handle can therefore still inspect the
    // values.
    const auto board = world.boardOf(boardOrHandle);
    if (const std::int32_t code = checkDesignArguments(board.get(), name, dma); code != BOARDSIM_OK) {
      return code;
    }
    // Refused calls return before the output is touched. Past this point the output is 0 unless
    // the reader stores something else, so a name that was never used gives the value 0 and the
    // answer 0.
    if (value == nullptr) {
      return BOARDSIM_ERR_NULL_POINTER;
    }
    *value = 0;
    // Looks without creating, so asking for an unknown name leaves no empty cells on the board.
    const DesignParameterCells* cells = board->findCells(name);
    return cells == nullptr ? 0 : read(*cells, *value);
  });
}

// Sets a design parameter of a board through its cells, after the checks of its arguments.
template <typename Write>
std::int32_t writeDesign(void* board, const char* name, uint32_t dma, Write write) {
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) {
    const auto target = world.findBoard(board);
    if (const std::int32_t code = checkDesignArguments(target.get(), name, dma); code != BOARDSIM_OK) {
      return code;
    }
    // This lambda has no declared return type, and its other return is a std::int32_t, so write
    // must return exactly that type too. That is why the callers below spell it out.
    return write(target->cells(name));
  });
}

// A board's register access by the control interface, checked as velq_hw checks it.
template <typename Access>
std::int32_t accessRegister(void* board, uint32_t address, Access access) {
  // The board is checked first and then the address. The access function runs only after both have
  // passed, so it can use the board reference directly.
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int32_t {
    const auto target = world.findBoard(board);
    if (target == nullptr) {
      return BOARDSIM_ERR_INVALID_HANDLE;
    }
    if (address >= BOARDSIM_REGISTER_LIMIT) {
      return BOARDSIM_ERR_BAD_ADDRESS;
    }
    return access(*target);
  });
}

// Finds first the tree that owns the node and then the record inside it. A pointer that belongs to
// no tree gives null, so callers can test a node from outside before they change it.
ParameterInfoNode* nodeOf(World& world, const void* node) {
  DescriptionTree* tree = world.treeOf(node);
  return tree == nullptr ? nullptr : tree->find(node);
}

}  // namespace

extern "C" {

VELQ_EXPORT void boardsim_reset(void) {
  controlled([](World& world) { world.reset(); });
}

VELQ_EXPORT void* boardsim_create_board(void) {
  return controlled<void*>(nullptr, [](World& world) { return world.addBoard(); });
}

VELQ_EXPORT int32_t boardsim_destroy_board(void* board) {
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) {
    return world.removeBoard(board) ? BOARDSIM_OK : BOARDSIM_ERR_INVALID_HANDLE;
  });
}

// Stores the full 64 bits, and no register has to be declared first: an address below the limit
// comes into being with its first write.
VELQ_EXPORT int32_t boardsim_write_register(void* board, uint32_t address, uint64_t value) {
  return accessRegister(board, address, [&](Board& target) {
    target.writeRegister(address, value);
    return std::int32_t{BOARDSIM_OK};
  });
}

// The board and address checks come before the null check of the output. A register that was never
// written succeeds with the value 0.
VELQ_EXPORT int32_t boardsim_read_register(void* board, uint32_t address, uint64_t* value) {
  return accessRegister(board, address, [&](const Board& source) -> std::int32_t {
    if (value == nullptr) {
      return BOARDSIM_ERR_NULL_POINTER;
    }
    *value = source.readRegister(address);
    return BOARDSIM_OK;
  });
}

// The DMA index is checked but plays no part in the storage: a value set with index 0 is read back
// with index 3. Setting the written flag matters as much as the value, since without it
// poweredUpCells would put the power-up value back at the next access.
VELQ_EXPORT int32_t boardsim_set_design_value(void* board, const char* name, uint32_t dma, uint64_t value) {
  return writeDesign(board, name, dma, [&](DesignParameterCells& cells) {
    cells.value = value;
    cells.written = true;
    return std::int32_t{BOARDSIM_OK};
  });
}

// Leaves the plain value and its written flag alone, so a parameter with table elements only still
// answers 0 to boardsim_get_design_value.
VELQ_EXPORT int32_t boardsim_set_design_element(void* board, const char* name, uint32_t dma, uint32_t index,
                                                uint64_t value) {
  return writeDesign(board, name, dma, [&](DesignParameterCells& cells) -> std::int32_t {
    // The limit has to be tested before the resize, because the index decides how much memory the
    // table takes.
    if (index >= BOARDSIM_TABLE_LIMIT) {
      return BOARDSIM_ERR_OUT_OF_RANGE;
    }
    std::vector<std::uint64_t>& table = cells.table;
    // The table only grows. With 2 elements, setting index 5 makes it 6 long and fills elements 2
    // to 4 with 0; setting index 1 afterwards keeps all 6.
    table.resize(std::max<std::size_t>(table.size(), std::size_t{index} + 1));
    table[index] = value;
    return BOARDSIM_OK;
  });
}

// Answers 1 for a written value and 0 for one that is not, so the return value and not the
// delivered number tells a written 0 from no write at all.
VELQ_EXPORT int32_t boardsim_get_design_value(const void* boardOrHandle, const char* name, uint32_t dma,
                                              uint64_t* value) {
  return readDesign(boardOrHandle, name, dma, value, [&](const DesignParameterCells& cells, std::uint64_t& out) {
    out = cells.value;
    return cells.written ? 1 : 0;
  });
}

// Presence is judged by the table's length alone. An element filled in as a gap by a later index
// therefore answers 1 with the value 0, while an index past the end answers 0.
VELQ_EXPORT int32_t boardsim_get_design_element(const void* boardOrHandle, const char* name, uint32_t dma,
                                                uint32_t index, uint64_t* value) {
  return readDesign(boardOrHandle, name, dma, value, [&](const DesignParameterCells& cells, std::uint64_t& out) {
    const std::vector<std::uint64_t>& table = cells.table;
    if (index >= table.size()) {
      return 0;
    }
    out = table[index];
    return 1;
  });
}

// Status values are kept per parameter and DMA index, unlike design values, so setting one for DMA
// 0 leaves DMA 1 as it was. Parameter numbers are not checked; a new one simply gets an entry.
VELQ_EXPORT int32_t boardsim_set_status(void* board, int32_t param, uint32_t dma, int64_t value) {
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int32_t {
    const auto target = world.findBoard(board);
    if (target == nullptr) {
      return BOARDSIM_ERR_INVALID_HANDLE;
    }
    if (dma >= BOARDSIM_DMA_COUNT) {
      return BOARDSIM_ERR_INVALID_DMA;
    }
    target->setStatus(param, dma, value);
    return BOARDSIM_OK;
  });
}

// Moves a running acquisition forward and answers its new last picture number: at picture 5, a
// count of 3 gives 8. On a DMA that is not running nothing changes and the call is refused, so a
// test has to start the acquisition first.
VELQ_EXPORT int64_t boardsim_deliver_pictures(void* board, uint32_t dma, int64_t count) {
  return controlled<std::int64_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int64_t {
    const auto target = world.findBoard(board);
    if (target == nullptr) {
      return BOARDSIM_ERR_INVALID_HANDLE;
    }
    if (dma >= BOARDSIM_DMA_COUNT) {
      return BOARDSIM_ERR_INVALID_DMA;
    }
    velq::sim::DmaAcquisition& acquisition = target->acquisition[dma];
    if (!acquisition.running) {
      return BOARDSIM_ERR_ACQUISITION;
    }
    acquisition.lastPicture += count;
    return acquisition.lastPicture;
  });
}

// Lets a test that knows only the board get at the handle the code under test has opened. An
// unknown board gives null.
VELQ_EXPORT void* boardsim_runtime_handle_of(const void* board) {
  return controlled<void*>(nullptr, [&](World& world) -> void* {
    const auto target = world.findBoard(board);
    return target == nullptr ? nullptr : world.newestRuntimeOn(*target);
  });
}

// Assigns through the reference that the world hands out, so the number replaces whatever was
// there.
VELQ_EXPORT void boardsim_set_init_error_number(int32_t number) {
  controlled([&](World& world) { world.initErrorNumber() = number; });
}

// Anything but 0 switches the log on. Switching it off keeps the entries already there, and they
// can still be read.
VELQ_EXPORT void boardsim_log_enable(int32_t enabled) {
  controlled([&](World& world) { world.log().enable(enabled != 0); });
}

// Counts the entries that can be read now, so valid indexes for the entry and line functions run
// from 0 to one less than this.
VELQ_EXPORT uint64_t boardsim_log_count(void) {
  return controlled<std::uint64_t>(0, [](World& world) { return world.log().count(); });
}

// Also counts entries already overwritten, so the total minus the count is how many have been lost
// since the last clear.
VELQ_EXPORT uint64_t boardsim_log_total(void) {
  return controlled<std::uint64_t>(0, [](World& world) { return world.log().total(); });
}

// Hands out a copy, made under the lock, so the caller's entry stays as it is when later calls
// overwrite the ring. Index 0 is the oldest kept entry, so in a full ring the same index means a
// newer entry after each logged call.
VELQ_EXPORT int32_t boardsim_log_entry(uint64_t i, BoardsimLogEntry* entry) {
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int32_t {
    const BoardsimLogEntry* kept = world.log().entry(i);
    if (kept == nullptr) {
      return BOARDSIM_ERR_OUT_OF_RANGE;
    }
    if (entry == nullptr) {
      return BOARDSIM_ERR_NULL_POINTER;
    }
    *entry = *kept;
    return BOARDSIM_OK;
  });
}

// Answers the full length of the line without its zero byte, even when the buffer is too small. A
// null buffer or a size of 0 only measures, and the caller then needs one byte more than the
// answer.
VELQ_EXPORT int64_t boardsim_log_line(uint64_t i, char* buffer, uint64_t size) {
  return controlled<std::int64_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int64_t {
    const BoardsimLogEntry* kept = world.log().entry(i);
    if (kept == nullptr) {
      return BOARDSIM_ERR_OUT_OF_RANGE;
    }
    const std::string line = velq::sim::formatLogEntry(*kept);
    if (buffer != nullptr && size > 0) {
      // One byte is kept for the terminator: for a line of 40 characters and a size of 16, 15 are
      // copied, the zero goes to position 15 and the answer is 40.
      const std::size_t copied = std::min<std::size_t>(line.size(), static_cast<std::size_t>(size - 1));
      std::memcpy(buffer, line.data(), copied);
      buffer[copied] = '\0';
    }
    return static_cast<std::int64_t>(line.size());
  });
}

VELQ_EXPORT uint64_t boardsim_log_error_count(void) {
  return controlled<std::uint64_t>(0, [](World& world) { return world.log().errorCount(); });
}

// Sets the total back to 0 as well, but leaves the log switched on or off as it was.
VELQ_EXPORT void boardsim_log_clear(void) {
  controlled([](World& world) { world.log().clear(); });
}

VELQ_EXPORT int32_t boardsim_fault_add(const char* function, int32_t match, int64_t number, const char* name,
                                       int32_t everyCall, int64_t code) {
  // Needs only the arguments, so it runs before the lock is taken. A missing name is refused only
  // when the fault is matched by name.
  if (function == nullptr || (match == BOARDSIM_MATCH_NAME && name == nullptr)) {
    return BOARDSIM_ERR_NULL_POINTER;
  }
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) {
    // The null name is replaced by an empty text because building a C++ string or string view from
    // a null pointer is undefined.
    world.faults().add({.function = function,
                        .match = match,
                        .number = number,
                        .name = name == nullptr ? "" : name,
                        .everyCall = everyCall != 0,
                        .code = code});
    return std::int32_t{BOARDSIM_OK};
  });
}

VELQ_EXPORT void boardsim_fault_clear(void) {
  controlled([](World& world) { world.faults().clear(); });
}

// Empties the tree of each port. The loop stays within the valid DMA indexes, which double as port
// numbers, and so uses the tree pointers without a test.
VELQ_EXPORT void boardsim_tree_clear(void) {
  controlled([](World& world) {
    for (std::int64_t port = 0; port < BOARDSIM_DMA_COUNT; ++port) {
      world.tree(port)->clear();
    }
  });
}

VELQ_EXPORT void boardsim_tree_reset_default(void) {
  controlled([](World& world) { world.resetTrees(); });
}

// The returned node can be passed as the parent of later groups and values, which is how a test
// builds a nested tree. A null name or a port without a tree gives null and adds nothing.
VELQ_EXPORT void* boardsim_tree_add_group(int32_t port, void* parent, const char* displayName) {
  return controlled<void*>(nullptr, [&](World& world) -> void* {
    DescriptionTree* tree = world.tree(port);
    if (tree == nullptr || displayName == nullptr) {
      return nullptr;
    }
    return tree->addGroup(static_cast<ParameterInfoNode*>(parent), displayName);
  });
}

// Needs both names, the one for display and the one of the parameter, where a group needs only the
// first.
VELQ_EXPORT void* boardsim_tree_add_value(int32_t port, void* parent, int32_t type, const char* displayName,
                                          const char* name, int32_t id, int32_t access, int64_t min, int64_t max,
                                          int64_t inc) {
  return controlled<void*>(nullptr, [&](World& world) -> void* {
    DescriptionTree* tree = world.tree(port);
    if (tree == nullptr || displayName == nullptr || name == nullptr) {
      return nullptr;
    }
    return tree->addValue(static_cast<ParameterInfoNode*>(parent), type, displayName, name, id, access, min, max,
                          inc, nullptr);
  });
}

// Separate from the integer form so that fractional limits survive: an increment of 0.5 would
// become 0 in an int64_t.
VELQ_EXPORT void* boardsim_tree_add_double(int32_t port, void* parent, int32_t type, const char* displayName,
                                           const char* name, int32_t id, int32_t access, double min, double max,
                                           double inc) {
  return controlled<void*>(nullptr, [&](World& world) -> void* {
    DescriptionTree* tree = world.tree(port);
    if (tree == nullptr || displayName == nullptr || name == nullptr) {
      return nullptr;
    }
    return tree->addDouble(static_cast<ParameterInfoNode*>(parent), type, displayName, name, id, access, min, max,
                           inc, nullptr);
  });
}

// No port is needed, because the owning tree is found from the node itself. A node in no tree and
// an entry the tree refuses get the same code. The symbol may be null here and is passed on
// unchanged.
VELQ_EXPORT int32_t boardsim_tree_add_enum_entry(void* node, const char* displayName, int32_t value,
                                                 const char* symbol) {
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int32_t {
    if (displayName == nullptr) {
      return BOARDSIM_ERR_NULL_POINTER;
    }
    DescriptionTree* tree = world.treeOf(node);
    const bool added =
        tree != nullptr && tree->addEnumEntry(static_cast<ParameterInfoNode*>(node), displayName, value, symbol);
    return added ? BOARDSIM_OK : BOARDSIM_ERR_INVALID_HANDLE;
  });
}

// Overwrites one link between records, so a test can build chains that adding nodes in order would
// not give. A null previous cuts the link. The two nodes are looked up separately, so they may
// come from the trees of different ports.
VELQ_EXPORT int32_t boardsim_tree_set_previous(void* node, void* previous) {
  return controlled<std::int32_t>(BOARDSIM_ERR_FAILED, [&](World& world) -> std::int32_t {
    ParameterInfoNode* record = nodeOf(world, node);
    if (record == nullptr || (previous != nullptr && nodeOf(world, previous) == nullptr)) {
      return BOARDSIM_ERR_INVALID_HANDLE;
    }
    record->previous = static_cast<ParameterInfoNode*>(previous);
    return BOARDSIM_OK;
  });
}

}  // extern "C"
