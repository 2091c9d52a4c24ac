// Helpers for the panel-codec, effects-processor frame and master-snapshot
// tests: records on a row, encoding into hex texts, panel mirror writes,
// subscription blocks and the last lines of a test log.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/varnix/support/swr_kit.h"
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/swr_system_reads.h"

namespace nb_kit {

using swr_kit::Bytes;
using swr_kit::decode_with;
using swr_kit::hex;
using swr_kit::panel_write;

// A leaf row with cmd1, cmd2, codec and scale type.
inline CmdString_t row(uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec = nullptr, int16_t scv = -1)
{
    return CmdString_t{"leaf", 0, cmd1, cmd2, nullptr, enc, dec, scv, 0, 0, 0};
}

inline ClientCmdData_t record(const CmdString_t *r, int cmdid, const char *value = "", uint16_t aid = 0)
{
    ClientCmdData_t c;
    memset(&c, 0, sizeof c);
    c.cmdargp = r;
    c.cmdid = cmdid;
    c.aid = aid;
    snprintf(c.value, sizeof c.value, "%s", value);
    return c;
}

struct Encoded {
    int result = 0;
    std::vector<std::string> messages; // nodes of length 0 left out, as the walker does
    int nodes = 0;
};

inline Encoded encode_with(EncFunc enc, ClientCmdData_t &r)
{
    CmdData *list = nullptr;
    Encoded e;
    e.result = enc(&r, &list);
    for (CmdData *n = list; n != nullptr; n = n->next) {
        e.nodes++;
        if (n->length > 0)
            e.messages.push_back(hex(n->data, n->length));
    }
    cmddata_free(&list);
    return e;
}

// A subscription block holding framed queries and one subscriber entry.
struct Subscription {
    Clientdmb block;
    ClientReqDataQueue_t entry;
    char path[128];
};

inline void subscribe(Subscription &s, const std::vector<Bytes> &queries, const ClientCmdData_t &r,
                      const char *path = "test#")
{
    memset(&s.block, 0, sizeof s.block);
    memset(&s.entry, 0, sizeof s.entry);
    int at = 0;
    for (const Bytes &q : queries) {
        s.block.cmd_array[at] = static_cast<uint8_t>(q.size() >> 8);
        s.block.cmd_array[at + 1] = static_cast<uint8_t>(q.size() & 0xFF);
        memcpy(s.block.cmd_array + at + 2, q.data(), q.size());
        at += 2 + static_cast<int>(q.size());
    }
    s.block.length = static_cast<uint16_t>(at);
    s.block.scvindex = r.cmdargp != nullptr ? r.cmdargp->scvindex : -1;
    s.block.strp = &s.entry;
    snprintf(s.path, sizeof s.path, "%.*s", static_cast<int>(sizeof s.path - 1), path);
    s.entry.strp = s.path;
    s.entry.cid = 1;
    s.entry.decfunc = r.cmdargp != nullptr ? r.cmdargp->decfunc : nullptr;
    s.entry.num_arg1 = r.num_arg1;
    s.entry.num_arg2 = r.num_arg2;
    s.entry.vqe_sendcm = r.vqe_sendcm;
    s.entry.sendhostinfo = r.sendhostinfo;
    s.entry.hostinfo = r.hostinfo;
}

// Bytes from a hex text "00 04 ..." (the texts the tests compare with).
inline Bytes bytes(const std::string &text)
{
    Bytes out;
    for (size_t i = 0; i + 1 < text.size() + 1; i += 3)
        out.push_back(static_cast<uint8_t>(strtoul(text.substr(i, 2).c_str(), nullptr, 16)));
    return out;
}

// The daemon log of a test, in a temporary root.
class TestLog {
public:
    TestLog()
    {
        path_ = root_.at("/var/log2/m2.log");
        root_.write("/var/log2/m2.log", "");
        Log_Init(path_.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    ~TestLog() { Log_SetLevel(10); }
    std::string text() const { return root_.read("/var/log2/m2.log"); }
    bool has(const std::string &s) const { return text().find(s) != std::string::npos; }

private:
    testsupport::TempRoot root_;
    std::string path_;
};

// The lines queued for text client cid (each without "\r\n").
inline std::vector<std::string> client_lines(int cid)
{
    std::vector<std::string> out;
    for (SendQueue_t *q = client_sendqueue_head(cid); q != nullptr; q = q->next) {
        std::string l(reinterpret_cast<const char *>(q->buf), q->length);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
            l.pop_back();
        out.push_back(l);
    }
    return out;
}

// This panel's connection record: panel 1, switchers 1 and 2, effects
// processors in slots 1-4 (0 for an empty slot); System Operation Mode.
inline void panel_record(const int (&vqe)[4], int opmode)
{
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    for (int k = 0; k < 4; k++)
        if (vqe[k] != 0)
            sys_dec_syscon_tally(1, static_cast<unsigned>(17 + k), static_cast<unsigned>(vqe[k]));
    PnlBuf[24 + 3] = static_cast<unsigned char>(opmode);
}

inline void reset()
{
    mirror_kit::reset_daemon();
    vqe_bridgefunc_init();
    TallyMode = 0;
    IsMasterSnapshotRegChangedAll = IsMasterEffectRegChangedAll = 0;
    sys_set_setuptarget(3);
}

} // namespace nb_kit
