// The board and design handles of the most recent successful initialisation in this library,
// shared by all its instances and read by Info. Nothing clears them.
#pragma once

namespace velq {

// Each stores a non-null handle and answers the cell's value; called with null it only reads.
void* lastBoardHandle(void* board);
void* lastDesignHandle(void* design);

}  // namespace velq
