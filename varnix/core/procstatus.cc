// A processor's state from the panel's processor-status item: the send
// queues take messages for a processor only while its state is open, and
// only processors of this panel's own connection record are followed.
#include "varnix/core/procstatus.h"

#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstring>

int pnl_dec_procstatus_tally(int proc, unsigned char status)
{
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr)
        return -1;
    bool simul = is_pnl_dualsimulmode() != 0;
    bool ok;
    switch (proc) {
    case 1:
        ok = ci->swr1 != 0;
        break;
    case 2:
        ok = ci->swr2 != 0 && (simul || is_swr_dualprocmode());
        break;
    case 3:
        ok = ci->vqe1 != 0;
        break;
    case 4:
        ok = ci->vqe2 != 0;
        break;
    case 5:
        ok = ci->vqe3 != 0 && (simul || is_vqe_dualprocmode());
        break;
    case 6:
        ok = ci->vqe4 != 0 && (simul || is_vqe_dualprocmode());
        break;
    default:
        ok = false;
        break;
    }
    if (!ok)
        return -1;
    uint8_t *stored = proc <= 2 ? &procstatus_ktr[proc - 1] : &procstatus_vqe[proc - 3];
    bool changed = ((*stored ^ status) & 1) != 0 || (status & 0x80) != 0;
    *stored = status;
    if (!changed)
        return -1;
    ifd_send_procsts_to_tolm(proc, status);
    int32_t *count = proc <= 2 ? &gInitReadCount_ktr[proc - 1] : &gInitReadCount_vqe[proc - 3];
    if ((status & 1) == 0) {
        remove_proc_sendqueue_hostspcfy(proc);
        *count = InitInfo.InitialRead != 0 ? -1 : -2;
    } else {
        *count = InitInfo.InitialRead != 0 ? 0 : -2;
    }
    Log_Output(0, LOGMOD_PNL_DEC_PROCSTATUS_TALLY,
               "pnl_dec_procstatus_tally: processor [%d] status [0x%02X].", proc, status);
    return 0;
}

void procstatus_reset()
{
    memset(procstatus_ktr, 0, sizeof procstatus_ktr);
    memset(procstatus_vqe, 0, sizeof procstatus_vqe);
}
