// What a piece of code allocates while it runs, seen through the address
// sanitizer's allocation hooks: every allocation of the process, libpng's
// and zlib's included.
#pragma once

#include <cstddef>
#include <functional>

namespace alloc_watch {

struct Allocations {
    size_t largest = 0;  // the largest single allocation
    size_t peak = 0;     // the most bytes held at once beyond what was held at the start
};

// False where the hooks do not exist (a build without the sanitizer).
bool available();
// The allocations of fn; meaningful only where available().
Allocations watch(const std::function<void()> &fn);

} // namespace alloc_watch
