// The two generations of the framework's entry points, which applets choose between.
#pragma once

namespace velq {

// The older generation hands its switches no type code and reaches the runtime's own parameters
// through the runtime's untyped calls; its Std_entry passes the runtime only whether any flag is
// set and applies the default set only without flags.
enum class EntryGeneration { Current, Older };

}  // namespace velq
