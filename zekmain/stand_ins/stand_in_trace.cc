// The call log of the editor's stand-ins (see stand_in_trace.h).
#include "zekmain/stand_ins/stand_in_trace.h"

#include <cstdarg>
#include <cstdio>

namespace {
std::vector<std::string> trace;
constexpr size_t TRACE_MAX = 4096;
} // namespace

void stand_in_note(const char *fmt, ...)
{
    char line[256];
    va_list ap;
    va_start(ap, fmt);
    // Longer text is cut to 255 characters plus the ending zero.
    vsnprintf(line, sizeof(line), fmt, ap);
    va_end(ap);
    // Bounds the log: at 4096 entries the oldest 2048 go, and the new line makes 2049, so a long
    // run loses its old calls first.
    if (trace.size() >= TRACE_MAX)
        trace.erase(trace.begin(), trace.begin() + TRACE_MAX / 2);
    trace.emplace_back(line);
}

const std::vector<std::string> &stand_in_trace() { return trace; }

void stand_in_trace_clear() { trace.clear(); }

// An empty prefix matches any entry.
bool stand_in_called(const std::string &prefix)
{
    for (const std::string &s : trace)
        if (s.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

StandInState g_stand_in;
