// Linked into every fuzz target: before any other static initialiser runs,
// the process becomes test equipment with an empty temporary root of its
// own as PANEL_ROOT (unless one is given). Whatever an input makes a
// program do, its board paths resolve below that root, where nothing
// exists: every outside tool fails to start at once (no stand-in slows the
// run) and nothing on this machine is run or changed; a tool that would
// start outside a temporary root stops the target loudly. Targets that need a root with files set their own before
// use; tools started while PANEL_ROOT is unset come from the empty root too.
#include "tests/support/equipment.h"

namespace {
struct FuzzGuard {
    FuzzGuard() { testsupport::guard_equipment(false); }
};
__attribute__((init_priority(101))) FuzzGuard fuzz_guard;
} // namespace
