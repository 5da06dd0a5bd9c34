// Updates of a port's published parameter descriptions: limits that setters tighten when a partner
// parameter changes, so that a host reading the description sees how far a parameter may now go,
// and access flags that follow the trigger mode. An update never fails: a port or id without a
// node, or a node of another type, stays as it is.
#pragma once

#include <cstdint>

#include "framework/FgGxWrapper.h"

namespace velq {

void publishMaximum(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, std::uint32_t maximum);
void publishMinimum(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, std::uint32_t minimum);
void publishMinimum(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, double minimum);
// Access bits: 1 read only, 3 and 7 read and write.
void publishAccess(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, std::int32_t access);

}  // namespace velq
