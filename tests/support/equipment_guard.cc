// A source of every test and benchmark binary: before any other static
// initialiser runs, the process becomes test equipment with a temporary
// root of its own that holds a stand-in for every board tool. Program code
// takes its tools from there unless a test gives a root of its own
// (PANEL_ROOT).
#include "tests/support/equipment.h"

namespace {
struct EquipmentGuard {
    EquipmentGuard() { testsupport::guard_equipment(true); }
};
__attribute__((init_priority(101))) EquipmentGuard equipment_guard;
} // namespace
