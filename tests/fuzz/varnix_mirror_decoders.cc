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
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        // Outside tools (the panel's address item runs the network set-up
        // tools) resolve below an empty root of our own: nothing is run.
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
    // bytes received. It is handed over in a buffer of its own size, so
    // that a decoder reading past its count is caught; a read gets the
    // room of the largest message (the panel's: of its largest answer).
    unsigned char head[600] = {};
    size_t n = size - 2 < 600 ? size - 2 : 600;
    memcpy(head, data + 2, n);
    std::vector<unsigned char> msg;
    if (target == 2) {
        if (n < 8)
            return 0;
        head[0] = 0;
        head[1] = 4;
        // The address group sets up the network; it is not this target's.
        if (head[4] == 0 && head[5] == 9)
            return 0;
        if (static_cast<size_t>(head[2] << 8 | head[3]) + 4 > n) {
            head[2] = static_cast<unsigned char>((n - 4) >> 8);
            head[3] = static_cast<unsigned char>(n - 4);
        }
        size_t len = static_cast<size_t>(head[2] << 8 | head[3]) + 4;
        msg.assign(mode == RD_DATA ? len + 16384 : len, 0);
        memcpy(msg.data(), head, len);
        panel_bridgefunc_bufaccess(mode, msg.data());
    } else {
        if (n < 3)
            return 0;
        if (head[2] + 3u > n)
            head[2] = static_cast<unsigned char>(n - 3);
        head[1] = target == 0 ? 8 : 3;
        size_t len = head[2] + 3u;
        msg.assign(mode == RD_DATA ? 3 + 255 : len, 0);
        memcpy(msg.data(), head, len);
        if (target == 0)
            vqe_bridgefunc_bufaccess(mode, msg.data());
        else
            ktr_bridgefunc_bufaccess(mode, msg.data());
    }
    for (int c = 0; c < 32; c++)
        remove_all_client_sendqueue(c);
    remove_all_proc_sendqueue();
    return 0;
}
