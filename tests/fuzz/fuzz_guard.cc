// Linked into every fuzz target: whatever a fuzz input makes a program do,
// its board paths (outside tools such as /sbin/ifconfig included) resolve
// below a folder that does not exist, so nothing on this machine is run or
// changed. Targets that need a real root set their own before use.
#include <cstdlib>

namespace {
struct FuzzGuard {
    FuzzGuard()
    {
        const char *r = getenv("PANEL_ROOT");
        if (r == nullptr || *r == '\0')
            setenv("PANEL_ROOT", "/nonexistent-fuzz-root", 1);
    }
} fuzz_guard;
} // namespace
