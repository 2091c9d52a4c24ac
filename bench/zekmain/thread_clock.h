// The calling thread's processor time, for benchmarks that time parts of an
// iteration on a machine shared with other work.
#pragma once

#include <time.h>

#include <chrono>

namespace benchclock {

struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    static duration now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
};

}  // namespace benchclock
