// Non-stop switcher entries: one compact entry per edit of a continuous
// record, sent in batches.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_swer_local.h"
#include "zekmain/netif/pip_send.h"

namespace {

// Packs a non-stop plan's edits into fixed-size switcher entries and sends them in batches. An
// entry starts as zeros, and the NS_SW bits in its data_f tell which of its fields were filled.
// The switcher control setting decides first whether anything is sent, and then whether
// crosspoints go along. Entries collect in one buffer that is refilled from the start after a full
// batch has been sent.
enum : uint8_t {
    NS_SW_WIPE_REV = 0x01,
    NS_SW_FRM_XPT = 0x02,
    NS_SW_TO_XPT = 0x04,
    NS_SW_TRAN_TYPE = 0x08,
    NS_SW_WIPE_PTRN = 0x10,
};

// Both 0 and 255 count as no crosspoint, so the matching flag stays clear.
bool xpt_ok(uint8_t xpt) { return xpt != 0 && xpt != 255; }

} // namespace

int ax_snd_swer_ns_data(const NS_REC_INF *ns, uint8_t *work)
{
    if (ns == nullptr) {
        std::fprintf(stderr, "[ax_snd_swer_ns_data] no non-stop plan\n");
        return -1;
    }
    const uint8_t ctl = zek_setup_get_swer_control(zek_setup_get_cur_setup_data());
    if (!ax_swer_ctl_full(ctl))
        return 0;
    // An edit of type 1 whose bit 0 of v_map is clear has nothing for the switcher; that is
    // success, not an error.
    if (ns->edtmd.type == 1 && !(ns->edtmd.v_map & 1))
        return 0;
    uint8_t own[AX_NS_SWER_BATCH * sizeof(NS_REC_SWER_DATA)];
    // A buffer passed by the caller must hold AX_NS_SWER_BATCH entries, as the local one does.
    uint8_t *buf = work != nullptr ? work : own;
    int cnt = ns->cnt;
    const int max = static_cast<int>(sizeof(ns->inf) / sizeof(ns->inf[0]));
    if (cnt > max) {
        std::fprintf(stderr, "[ax_snd_swer_ns_data] %d edits, %d sent\n", cnt, max);
        cnt = max;
    }
    int result = 0;
    int n = 0;
    for (int k = 0; k < cnt; ++k) {
        const NS_REC_EDT_INF &inf = ns->inf[k];
        NS_REC_SWER_DATA e{};
        if (ctl == 0 && xpt_ok(inf.swxpt[0])) {
            e.frm_xpt = inf.swxpt[0];
            e.data_f |= NS_SW_FRM_XPT;
        }
        const uint8_t eff = inf.efftype;
        const bool to = ctl == 0 && xpt_ok(inf.swxpt[1]);
        // These two kinds send at most the "to" crosspoint and leave the transition type
        // unflagged.
        if (eff == DM_EFF_MAN || eff == DM_EFF_KEY) {
            if (to) {
                e.to_xpt = inf.swxpt[1];
                e.data_f |= NS_SW_TO_XPT;
            }
        } else if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) {
            e.data_f |= NS_SW_TRAN_TYPE;
            e.tran_type = Ax_Ns_Eff_Type_Table[eff];
            if (to) {
                e.to_xpt = inf.swxpt[1];
                e.data_f |= NS_SW_TO_XPT;
            }
            if (eff == DM_EFF_WIPE) {
                e.data_f |= NS_SW_WIPE_PTRN;
                ax_put_be16(e.wipe_ptrn, inf.ptrn);
                if (inf.edtinf & 1)
                    e.data_f |= NS_SW_WIPE_REV;
            }
        }
        std::memcpy(buf + n * sizeof(e), &e, sizeof(e));
        // Sending at the limit keeps the next copy inside the buffer; a failed batch ends the run
        // of messages.
        if (++n == AX_NS_SWER_BATCH) {
            result = pclPipSendNSRecSwer(buf, n);
            if (result == -1)
                return -1;
            n = 0;
        }
    }
    if (n > 0)
        result = pclPipSendNSRecSwer(buf, n);
    // The answer is that of the last message sent, or 0 when the plan had no edits.
    return result;
}
