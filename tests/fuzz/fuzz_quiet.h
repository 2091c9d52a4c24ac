// Keeps a fuzz target's program from flooding the run with its own
// diagnostics: what the program prints on standard output, and what it
// reports through the C stream stderr, goes to /dev/null. The fuzzer's own
// lines and the sanitizers' reports still reach descriptor 2 (the fuzzer
// keeps the stream it was given at start, the sanitizers write to the
// descriptor). With FUZZ_PROGRAM_OUTPUT set in the environment nothing is
// hidden, to read what the program said about an input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzquiet {

inline void quiet_program_output()
{
    static bool done = false;
    if (done || std::getenv("FUZZ_PROGRAM_OUTPUT") != nullptr)
        return;
    done = true;
    std::fflush(stdout);
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    if (FILE *null = std::fopen("/dev/null", "w"))
        stderr = null;
}

} // namespace fuzzquiet
