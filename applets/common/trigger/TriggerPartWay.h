// The one way a change leaves a camera port part way: a design write that the runtime or the board
// refuses while the port's routing changes (a step of a change of mode or state, a source's write).
// What the writes may have left is then noted as unknown in the block's record of the trigger unit,
// and the port as interrupted, so that the next set of the mode or the state, an equal one too, puts
// the port right. Anything else that ends the writes passes on unmarked: a change is planned and
// judged before its first write, so a refusal of the change itself writes nothing. A start-up cut
// short leaves the ports it did not ready part way too (`markTriggerNotReadied`).
#pragma once

#include "applets/common/shapes/CameraContext.h"

namespace velq {

// Runs `writes` on the port with its refused writes counted; where one was refused,
// `noteUnknown(record)` notes what the writes may have left before the failure passes on.
template <typename Writes, typename NoteUnknown>
void writeOrMarkPartWay(const CameraSet& set, Writes&& writes, NoteUnknown&& noteUnknown) {
  FailedWrites refused;
  const CameraSet counted{.runtime = set.runtime,
                          .registers = set.registers.countingInto(refused),
                          .block = set.block,
                          .profile = set.profile,
                          .camera = set.camera};
  try {
    writes(counted);
  } catch (...) {
    if (refused.count != 0) {
      TriggerRouting& routing = set.block.triggerRouting;
      noteUnknown(routing);
      routing.interrupted = true;
    }
    throw;
  }
}

}  // namespace velq
