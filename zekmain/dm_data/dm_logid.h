// Logical ids: the editor's numbering of every source and recorder.
#pragma once

#include <cstdint>

typedef uint32_t LOGID;

enum _LOGID : uint32_t {
    LOGID_R = 0,
    LOGID_P1 = 1,
    LOGID_P12 = 12,
    LOGID_AUX1 = 13,
    LOGID_AUX8 = 20,
    LOGID_UNMNT1 = 21,
    LOGID_UNMNT21 = 41,
    LOGID_PP = 42,
    LOGID_ME1 = 43,
    LOGID_ME3 = 45,
    LOGID_USR1 = 46,
    LOGID_USR8 = 53,
    LOGID_VQE1 = 54,
    LOGID_VQE8 = 61,
    LOGID_FM1 = 62,
    LOGID_FM8 = 69,
    LOGID_COLOR1 = 70,
    LOGID_COLOR2 = 71,
    LOGID_BLACK = 72,
    LOGID_MAX = 73,  // count of DM sources
    LOGID_R1 = 73,
    LOGID_R2 = 74,
    LOGID_R3 = 75,
    LOGID_R4 = 76,
    LOGID_R_MAX = 77,
    LOGID_PGM = 77,
    LOGID_PGM_MAX = 78,  // no source
};

// Display names, index = id (78 entries; "PGM" is the last).
extern const char *const dm_lgid_name_table[78];

// Id sets: three 32-bit words, bit n of word n/32 for id n.
inline bool dm_idset_chk(const uint32_t *set, uint32_t id) {
    return id < 96 && (set[id / 32] >> (id % 32)) & 1u;
}
inline void dm_idset_on(uint32_t *set, uint32_t id) {
    if (id < 96) set[id / 32] |= 1u << (id % 32);
}
inline void dm_idset_off(uint32_t *set, uint32_t id) {
    if (id < 96) set[id / 32] &= ~(1u << (id % 32));
}
