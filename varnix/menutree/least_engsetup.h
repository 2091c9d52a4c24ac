// What the daemon needs of the Engineering Setup tree now: this panel's
// connection record, kept from the panel's System Config items, and the
// switcher function-list checks.
#pragma once

#include <cstddef>
#include <cstdint>

// The connection record of one panel (also the Common Area slot layout).
struct ConnInfo {
    int32_t conn_id;
    int32_t swr1;
    int32_t swr2;
    int32_t vqe1;
    int32_t vqe2;
    int32_t vqe3;
    int32_t vqe4;
    char names[7][16]; // PNL, SWR1, SWR2, VQE1-VQE4
};
static_assert(sizeof(ConnInfo) == 140);
static_assert(offsetof(ConnInfo, swr1) == 4 && offsetof(ConnInfo, vqe4) == 24 && offsetof(ConnInfo, names) == 28);

inline constexpr int SYSCONF_MAX = 16;

// This panel's record, or null (logged).
const ConnInfo *sys_search_my_connection();
int sys_dec_syscon_tally(unsigned panel, unsigned device, unsigned value);
int create_syscon_tbl(unsigned panel);
int set_defaulthostinfo();
// Forgets every record (tests).
void sysconf_clear();
int sysconf_count();

// Switcher 1 or 2 has command set V6.00 (bit 0 of byte 1 of its list).
int ktr_chk_SwrV600(int unit);
int is_swr_dualprocmode();
// The switchers of this panel's record: bit 0 switcher 1, bit 1 switcher 2;
// -1 without a record.
int swr_my_switchers(int *swr);
int sys_read_setuptarget(int32_t *out);
int sys_set_setuptarget(int value);
int ktr_dec_buslink_intlink_tally(int kind, unsigned swr, unsigned a, unsigned b, unsigned c, unsigned d,
                                  unsigned e, unsigned f, int g);
