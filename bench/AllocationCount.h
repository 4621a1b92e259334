#pragma once

#include <cstddef>

// The benchmark program's count of heap allocations (operator new in every form), for the goals
// that ask a path to allocate nothing.
namespace allocationcount {
size_t Count();
}
