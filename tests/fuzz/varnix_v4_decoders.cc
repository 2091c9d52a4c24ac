// label: V4
// Effects-processor, switcher and panel messages through their mirrors in
// every access mode: the first byte picks the mirror, the second the mode.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/menutree/least_engsetup.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        // Outside tools (the panel's address item runs the network set-up
        // tools) resolve below an empty root of our own: nothing is run.
        static char root[] = "/tmp/varnix_v4_fuzz_XXXXXX";
        if (mkdtemp(root) == nullptr)
            abort();
        setenv("PANEL_ROOT", root, 1);
        Log_SetLevel(10);
        procstatus_pnl = 129;
        PnlBuf[790199 + 3 + 3] = 1;
        sys_dec_syscon_tally(1, 1, 1);
        sys_dec_syscon_tally(1, 2, 2);
        for (unsigned d = 17; d <= 20; d++)
            sys_dec_syscon_tally(1, d, d - 16);
        for (uint32_t &m : SelfDiagnosis_cid)
            m = 1;
        AutoLoadExist_VQE1_cid = AutoLoadStart_VQE3_cid = AutoLoadExist_SWR1_cid = FMemHDDEvent_cid = 1;
        ActiveNotice_VQE_Edge_cid = ActiveNotice_VQE_Freeze_cid = 1;
        init = true;
    }
    if (size < 3)
        return 0;
    int target = data[0] % 3;
    int mode = data[1] % 18;
    // A message as the receive path hands it over: its count fits the
    // bytes received; room behind it for what a read appends.
    static unsigned char msg[600 + 16384];
    size_t n = size - 2 < 600 ? size - 2 : 600;
    memset(msg, 0, sizeof msg);
    memcpy(msg, data + 2, n);
    if (target == 2) {
        if (n < 8)
            return 0;
        msg[0] = 0;
        msg[1] = 4;
        // The address group sets up the network; it is not this target's.
        if (msg[4] == 0 && msg[5] == 9)
            return 0;
        if (static_cast<size_t>(msg[2] << 8 | msg[3]) + 4 > n) {
            msg[2] = static_cast<unsigned char>((n - 4) >> 8);
            msg[3] = static_cast<unsigned char>(n - 4);
        }
        panel_bridgefunc_bufaccess(mode, msg);
    } else {
        if (n < 3)
            return 0;
        if (msg[2] + 3u > n)
            msg[2] = static_cast<unsigned char>(n - 3);
        if (target == 0) {
            msg[1] = 8;
            vqe_bridgefunc_bufaccess(mode, msg);
        } else {
            msg[1] = 3;
            ktr_bridgefunc_bufaccess(mode, msg);
        }
    }
    for (int c = 0; c < 32; c++)
        remove_all_client_sendqueue(c);
    remove_all_proc_sendqueue();
    return 0;
}
