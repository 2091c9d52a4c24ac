// Initial read of processor state: counts, the panel step record (whose
// word 0 gates text clients) and the per-pass steps.
#pragma once

#include <cstdint>

struct SOCK_SET;

inline constexpr int PNL_INITREAD_WORDS = 17;
extern int32_t PnlInitReadInfo[PNL_INITREAD_WORDS];
extern int32_t gInitReadCount_pnl;
extern int32_t gInitReadCount_ktr[2];
extern int32_t gInitReadCount_vqe[4];
// Per switcher: the date-and-time item (setup 32/0x10/0x12) has been
// answered (0 waiting, 1 answered, -1 not asked).
extern int32_t KtrInitReadDateFlag[2];

// all == 0: the panel alone; else the panel, both switchers and the four
// effects processors.
void initial_read_reset(int all);
int initial_load_data();
int pnl_initreadinfo_init(int value);
int check_pnlinitreadtly(SOCK_SET *s);
int check_swrinitreadtly(SOCK_SET *s, int unit);
int check_vqeinitreadtly(SOCK_SET *s, int host);
int pnl_init_read();
int ktr_init_read(int32_t *count, int unit);
int vqe_init_read(int32_t *count, int host);
