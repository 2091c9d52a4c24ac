// The switcher output assignment side table and its hook.
#pragma once

#include <cstddef>
#include <cstdint>

#include "varnix/menutree/engsetup/menu_engsetup_common.h"

inline constexpr int SWR_OUTPORTS = 48;

// One output's assignment as the switcher reported it.
#pragma pack(push, 1)
struct SwrOutAssignEntry {
    LocalItemHeader hdr;
    uint8_t spare;
    int32_t cls;    // signal class: 1, or 9 (classes 7 and 8 are kept as 9)
    int32_t signal; // signal number within the class
    char name[256]; // name from val_outputsignal_new, empty when none
};
#pragma pack(pop)
static_assert(sizeof(SwrOutAssignEntry) == 268);
static_assert(offsetof(SwrOutAssignEntry, cls) == 4 && offsetof(SwrOutAssignEntry, signal) == 8 &&
              offsetof(SwrOutAssignEntry, name) == 12);

// Switcher 1 and switcher 2, outputs 1-48 at 0-47.
extern SwrOutAssignEntry SwrOutAssign[2][SWR_OUTPORTS];
// The list of assignable signals (16-byte record).
struct SwrOutSrcEntry {
    LocalItemHeader hdr;
    uint8_t spare[13];
};
static_assert(sizeof(SwrOutSrcEntry) == 16);
extern SwrOutSrcEntry SwrOutSrc;

// Switcher 0 or 1, output 0-47: stores the reported assignment.
int sys_dec_swroutassigntally(unsigned swr, unsigned port, int cls, int signal);
