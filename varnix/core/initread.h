// Initial read of processor state: counts, the panel step record (whose
// word 0 gates text clients), the function-list flags of the switchers and
// effects processors, the walkers of the menu tree and the feeder tool.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"

struct SOCK_SET;
struct CmdString_t;

inline constexpr int PNL_INITREAD_WORDS = 17;
inline constexpr int INITREAD_PNL_WALK = 33;   // panel count of the first walk pass
inline constexpr int INITREAD_UNIT_WALK = 6;   // the same for the other processors
inline constexpr int INITREAD_ROWS_PER_PASS = 10;
inline constexpr int INITREAD_WAIT_SECONDS = 15;
inline constexpr int INITREAD_SENDSIZE = 256;
inline constexpr const char *LOADFEED_PATH = "/usr/local/sbin/loadfeed";

extern int32_t PnlInitReadInfo[PNL_INITREAD_WORDS];
extern int32_t gInitReadCount_pnl;
extern int32_t gInitReadCount_ktr[2];
extern int32_t gInitReadCount_vqe[4];
// Per switcher: its function list has arrived (0 waiting, 1 arrived, -1
// not asked).
extern int32_t KtrInitReadInfo[2];
// Per effects processor: words 1 and 2 for its function lists 1 and 2.
extern int32_t VqeInitReadInfo[4][3];
// Per switcher: the date-and-time item (setup 32/0x10/0x12) has been
// answered (0 waiting, 1 answered, -1 not asked).
extern int32_t KtrInitReadDateFlag[2];
// Number of reads and inner size a loop row's encoder reports.
extern int32_t gInitReadLoop;
extern int32_t gInitReadLoopSub;
// Which problem the panel's wait reports (0, 1, 4 or 6).
extern int32_t statusmode;

// One walker of the menu tree (the panel, a switcher or an effects
// processor): its stack, current row, pending flag and loop state.
struct InitReadWalker {
    InitReadQueue_t *que;       // InitReadQue_*
    const CmdString_t *cca;     // InitReadLoopCCA_*
    int32_t get;                // InitReadGet_*
    int32_t loop;               // InitReadLoop_*: number of reads, 0 none
    int32_t loopsub;            // InitReadLoopSub_*
    int32_t looppnt;            // InitReadLoopPnt_*
    int32_t val1;               // InitReadLoopVal1_*
    int32_t val2;               // InitReadLoopVal2_*
    ClientCmdData_t ccp;        // InitReadLoopCCP_*
};
extern InitReadWalker InitReadWalker_pnl;
extern InitReadWalker InitReadWalker_ktr[2];
extern InitReadWalker InitReadWalker_vqe[4];

// all == 0: the panel alone; else the panel, both switchers and the four
// effects processors.
void initial_read_reset(int all);
int initial_load_data();
int initial_read(const char *path, int count, int delay);
int pnl_initreadinfo_init(int value);
int swr_initreadinfo_init(int value, int unit);
int vqe_initreadinfo_init(int value, int host);
int check_pnlinitreadtly(SOCK_SET *s);
int check_swrinitreadtly(SOCK_SET *s, int unit);
int check_vqeinitreadtly(SOCK_SET *s, int host);
int pnl_init_read();
int ktr_init_read(int32_t *count, int unit);
int vqe_init_read(int32_t *count, int host);
int initread_statusreport(int mode);

// Called by the receive path for every processor message written to a
// mirror: marks the function lists the initial read waits for.
void initread_note_message(const unsigned char *msg, int length);

// One walker's loop rows: the start (the row's first batch) and each
// continuation; and the walker's reset.
void initread_loop_start(InitReadWalker *w, ClientCmdData_t *record);
void initread_loop_continue(InitReadWalker *w);
void initread_walker_reset(InitReadWalker *w);
