// Parameter ids and typed access of a runtime handle.
#include "sim/boardsim/RuntimeHandle.h"

#include "interfaces/TypedValues.h"
#include "sim/boardsim/ValueCodec.h"

namespace velq::sim {
namespace {

// Turns a handle's parameter names into ids and back, and moves typed values between a caller's
// pointer and 64-bit cells. An id at or above BOARDSIM_DESIGN_PARAMETER_ID_BASE stands for a
// position in the design, reached through cell pointers the constructor collects from the board; a
// lower id is looked up in runtimeParameters, and its slot indexes the handle's own values. Both
// set and get check the pointer and DMA index first, then try the design cells, then the runtime's
// table.
const RuntimeParameter& parameterAt(std::int32_t slot) { return runtimeParameters[static_cast<std::size_t>(slot)]; }

void requireValue(const void* value) {
  if (value == nullptr) {
    throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null value pointer"};
  }
}

}  // namespace

RuntimeHandle::RuntimeHandle(std::uint64_t serial, std::shared_ptr<Board> board,
                             std::shared_ptr<const LoadedDesign> design)
    : serial_(serial),
      board_(std::move(board)),
      design_(std::move(design)) {
  // Opening a design powers it up: what no call or test has written yet starts at its power-up value.
  const Design& loaded = design_->design();
  cells_.reserve(loaded.parameters.size());
  // Cells are collected in design order, so cells_[i] belongs to id base + i. idOf, nameOf and
  // designCells all depend on that match.
  for (std::uint32_t position = 0; position < loaded.parameters.size(); ++position) {
    const auto powerUp = loaded.powerUpValues.find(position);
    const std::uint64_t value = powerUp == loaded.powerUpValues.end() ? 0 : powerUp->second;
    // The raw pointer is kept as long as the handle lives. board_ keeps the board alive, and the
    // board must not move these cells when it gains more parameters.
    cells_.push_back(&board_->poweredUpCells(loaded.parameters[position], value));
  }
  for (std::size_t slot = 0; slot < runtimeParameters.size(); ++slot) {
    for (std::uint32_t dma = 0; dma < BOARDSIM_DMA_COUNT; ++dma) {
      const RuntimeParameter& parameter = runtimeParameters[slot];
      // FG_DMA_PORT thus holds 0, 1, 2 and 3 in its four cells, while FG_TIMEOUT holds 10 in each.
      runtimeValues_[slot][dma] = static_cast<std::uint64_t>(parameter.answersDmaIndex ? dma : parameter.value);
    }
  }
}

std::int32_t RuntimeHandle::idOf(std::string_view name) const {
  // The design is asked first, so its parameter hides a runtime parameter of the same name. The
  // design's third parameter has id 0x00100002.
  if (const auto index = design_->parameterIndex(name)) {
    return BOARDSIM_DESIGN_PARAMETER_ID_BASE + static_cast<std::int32_t>(*index);
  }
  const std::int32_t slot = runtimeParameterSlot(name);
  return slot < 0 ? 0 : parameterAt(slot).id;
}

std::string_view RuntimeHandle::nameOf(std::int32_t id) const {
  if (id >= BOARDSIM_DESIGN_PARAMETER_ID_BASE) {
    const auto index = static_cast<std::size_t>(id - BOARDSIM_DESIGN_PARAMETER_ID_BASE);
    const auto& parameters = design_->design().parameters;
    return index < parameters.size() ? std::string_view{parameters[index]} : std::string_view{};
  }
  const std::int32_t slot = runtimeParameterSlot(id);
  return slot < 0 ? std::string_view{} : parameterAt(slot).name;
}

std::int32_t RuntimeHandle::naturalType(std::int32_t id) const {
  // Design ids and unknown ids have no slot here, so both come out as UInt32.
  const std::int32_t slot = runtimeParameterSlot(id);
  return slot >= 0 && parameterAt(slot).width == 8 ? ValueType::Int64 : ValueType::UInt32;
}

DesignParameterCells* RuntimeHandle::designCells(std::int32_t id) {
  if (id < BOARDSIM_DESIGN_PARAMETER_ID_BASE) {
    return nullptr;
  }
  const auto index = static_cast<std::size_t>(id - BOARDSIM_DESIGN_PARAMETER_ID_BASE);
  return index < cells_.size() ? cells_[index] : nullptr;
}

void RuntimeHandle::set(const void* value, Call& call) {
  requireValue(value);
  const std::uint32_t dma = call.checkedDma();
  if (DesignParameterCells* cells = designCells(call.id)) {
    if (isTableType(call.type)) {
      storeTableElements(cells->table, value, call);
      return;
    }
    // readScalar throws on an unknown type code before anything is stored, so a refused write
    // leaves both the value and the written flag alone.
    cells->value = readScalar(value, call.type);
    cells->written = true;
    call.setValue(value, scalarWidth(call.type));
    return;
  }
  const std::int32_t slot = runtimeParameterSlot(call.id);
  if (slot < 0) {
    throw CallFailure{BOARDSIM_ERR_UNKNOWN_ID, "unknown parameter id"};
  }
  if (!parameterAt(slot).writable) {
    throw CallFailure{BOARDSIM_ERR_READ_ONLY, "read-only runtime parameter"};
  }
  // A table type code also ends up here for a runtime parameter, and readScalar refuses it because
  // scalarWidth knows scalars only.
  runtimeCell(slot, dma) = readScalar(value, call.type);
  call.setValue(value, scalarWidth(call.type));
}

void RuntimeHandle::get(void* value, Call& call) {
  requireValue(value);
  const std::uint32_t dma = call.checkedDma();
  if (const DesignParameterCells* cells = designCells(call.id)) {
    if (isTableType(call.type)) {
      loadTableElements(cells->table, value, call);
      return;
    }
    // The type code of the read need not match that of the write: a 4-byte read of an 8-byte value
    // answers its low half.
    writeScalar(value, call.type, cells->value);
    call.setValue(value, scalarWidth(call.type));
    return;
  }
  const std::int32_t slot = runtimeParameterSlot(call.id);
  if (slot < 0) {
    throw CallFailure{BOARDSIM_ERR_UNKNOWN_ID, "unknown parameter id"};
  }
  writeScalar(value, call.type, runtimeCell(slot, dma));
  call.setValue(value, scalarWidth(call.type));
}

}  // namespace velq::sim
