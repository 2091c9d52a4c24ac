#include "varnix/core/initread.h"

#include "varnix/core/initinfo.h"
#include "varnix/core/sockset.h"

int32_t PnlInitReadInfo[PNL_INITREAD_WORDS] = {-2, -2, -2, -2, -2, -2, -2, -2, -2,
                                               -2, -2, -2, -2, -2, -2, -2, -2};
int32_t gInitReadCount_pnl = -2;
int32_t gInitReadCount_ktr[2] = {-2, -2};
int32_t gInitReadCount_vqe[4] = {-2, -2, -2, -2};
int32_t KtrInitReadDateFlag[2] = {-1, -1};

int pnl_initreadinfo_init(int value)
{
    for (int32_t &w : PnlInitReadInfo)
        w = value;
    return 0;
}

void initial_read_reset(int all)
{
    if (InitInfo.InitialRead != 0) {
        gInitReadCount_pnl = -1;
        pnl_initreadinfo_init(-1);
        PnlInitReadInfo[0] = 0;
        if (all) {
            gInitReadCount_ktr[0] = gInitReadCount_ktr[1] = -1;
            for (int32_t &c : gInitReadCount_vqe)
                c = -1;
        }
    } else {
        gInitReadCount_pnl = -2;
        pnl_initreadinfo_init(-2);
        gInitReadCount_ktr[0] = gInitReadCount_ktr[1] = -2;
        for (int32_t &c : gInitReadCount_vqe)
            c = -2;
    }
}

int initial_load_data()
{
    procstatus_pnl = 129;
    if (InitInfo.InitialRead != 0) {
        gInitReadCount_pnl = 0;
        pnl_initreadinfo_init(-1);
        gInitReadCount_ktr[0] = gInitReadCount_ktr[1] = -1;
        for (int32_t &c : gInitReadCount_vqe)
            c = -1;
    }
    return 0;
}

// The read steps need the menu trees' encoders; without them no step is
// sent and nothing is waited for.
int check_pnlinitreadtly(SOCK_SET *) { return 0; }
int check_swrinitreadtly(SOCK_SET *, int) { return 0; }
int check_vqeinitreadtly(SOCK_SET *, int) { return 0; }
int pnl_init_read() { return 0; }
int ktr_init_read(int32_t *, int) { return 0; }
int vqe_init_read(int32_t *, int) { return 0; }
