// The allocator the register cache keeps its list texts with. It is the
// counted allocation of the runtime unless a test puts another in its place
// (to see what the cache does when a copy cannot be made).
#pragma once

#include <cstddef>

using RegisterAllocFn = void *(*)(size_t n);

// Sets the allocator; null restores the runtime's counted one.
void Register_SetAllocator(RegisterAllocFn fn);
