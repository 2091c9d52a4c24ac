// Shared state set-up for the V2 unit tests: defaults, an open panel, an
// empty set of queues, subscriptions and connection records.
#pragma once

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace mirror_kit {

using Bytes = std::vector<unsigned char>;

inline void reset_daemon()
{
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    cdmb_clear_all();
    initial_panel_sendqueue();
    for (int i = 0; i < SENDQUEUE_SLOTS; i++)
        remove_all_client_sendqueue(i);
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    sysconf_clear();
    procstatus_pnl = 129;
    procstatus_ktr[0] = procstatus_ktr[1] = 0;
    memset(procstatus_vqe, 0, 4);
    Pnl2ndboot = 0;
    VD_Info = {0, 0, 0};
    gPnl_VdCount = 0;
    for (int32_t &w : PnlInitReadInfo)
        w = 0;
    pnl_forget_unknown_codes();
}

// Frames of a paced queue, each as its bytes (count included).
inline std::vector<Bytes> queue_frames(SendQueue_t *q)
{
    std::vector<Bytes> out;
    for (; q != nullptr; q = q->next)
        out.emplace_back(q->buf, q->buf + q->length);
    return out;
}

inline Bytes frame(const Bytes &msg)
{
    Bytes f{static_cast<unsigned char>(msg.size() >> 8), static_cast<unsigned char>(msg.size())};
    f.insert(f.end(), msg.begin(), msg.end());
    return f;
}

// A panel message: host 0, class 4, count, group, command, data.
inline Bytes pnl(uint16_t group, uint16_t cmd, const Bytes &data, size_t room = 0)
{
    // Sized once and filled in place: the header, the data, then the room.
    Bytes m(8 + data.size() + room, 0);
    const unsigned char head[8] = {0, 4, static_cast<unsigned char>((4 + data.size()) >> 8),
                                   static_cast<unsigned char>(4 + data.size()), static_cast<unsigned char>(group >> 8),
                                   static_cast<unsigned char>(group), static_cast<unsigned char>(cmd >> 8),
                                   static_cast<unsigned char>(cmd)};
    std::copy(head, head + 8, m.begin());
    std::copy(data.begin(), data.end(), m.begin() + 8);
    return m;
}

// Makes panel 1 with switchers 1 and 2 this panel's record, both open.
inline void panel_with_switchers(int opmode = 2)
{
    PnlBuf[790199 + 3 + 3] = 1; // address byte 4: host id 1
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    PnlBuf[24 + 3] = static_cast<unsigned char>(opmode);
    procstatus_ktr[0] = procstatus_ktr[1] = 1;
}

} // namespace mirror_kit
