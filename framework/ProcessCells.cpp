// Process-wide cells of the last initialised board and design.
#include "framework/ProcessCells.h"

#include <atomic>

namespace velq {
namespace {

void* exchangeUnlessNull(std::atomic<void*>& cell, void* handle) {
  if (handle != nullptr) {
    cell.store(handle);
    return handle;
  }
  return cell.load();
}

std::atomic<void*> boardCell{nullptr};
std::atomic<void*> designCell{nullptr};

}  // namespace

void* lastBoardHandle(void* board) { return exchangeUnlessNull(boardCell, board); }
void* lastDesignHandle(void* design) { return exchangeUnlessNull(designCell, design); }

}  // namespace velq
