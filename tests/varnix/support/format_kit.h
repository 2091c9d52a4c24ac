// Helpers of the Format tests: this panel's connection record and modes,
// the walk below "Engineering Setup@System@Format" as the daemon walks it
// (every row's common data applied in path order), mirror writes of the
// three processors and the subscription of a walked read.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/varnix/support/nb_kit.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_format.h"

namespace format_kit {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

inline const std::string Path = "Engineering Setup@System@Format@";

// Clean daemon state: queues, subscriptions, mirrors, no connection record.
inline void reset()
{
    nb_kit::reset();
    for (int i = 0; i < SENDQUEUE_SLOTS; i++)
        remove_all_client_sendqueue(i);
}

// This panel (host id me) and its units as the panel reports them: switcher
// slots 1 and 2, effects-processor slots 1-4 (0: absent), and the System
// Operation Mode (0 single, 2 dual simultaneous).
inline void record(int me, int swr1, int swr2, std::array<int, 4> vqe, uint8_t opmode)
{
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = static_cast<unsigned char>(me);
    if (swr1 != 0)
        sys_dec_syscon_tally(static_cast<unsigned>(me), 1, static_cast<unsigned>(swr1));
    if (swr2 != 0)
        sys_dec_syscon_tally(static_cast<unsigned>(me), 2, static_cast<unsigned>(swr2));
    for (int k = 0; k < 4; k++)
        if (vqe[k] != 0)
            sys_dec_syscon_tally(static_cast<unsigned>(me), static_cast<unsigned>(17 + k),
                                 static_cast<unsigned>(vqe[k]));
    if (swr1 == 0 && swr2 == 0 && vqe == std::array<int, 4>{})
        create_syscon_tbl(static_cast<unsigned>(me));
    PnlBuf[24 + 3] = opmode;
}

// Switcher 1's function list with byte 3 (0x04 dual processor, 0x80 3G).
inline void switcher_functionlist(uint8_t b3) { swr_kit::set_functionlist_byte3(1, b3); }

// A walked command below Format.
struct Walk {
    int result = -2; // -2: no such row
    Texts messages;  // hex texts, empty when refused
    std::vector<Bytes> raw;
    ClientCmdData_t record{};
};

// The row of path below table, applying every row's common data to r.
inline const CmdString_t *find_row(const CmdString_t *table, const std::string &path, ClientCmdData_t *r)
{
    const CmdString_t *row = nullptr;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('@', at);
        std::string name = path.substr(at, end == std::string::npos ? std::string::npos : end - at);
        row = nullptr;
        for (const CmdString_t *p = table; p != nullptr && p->name != nullptr; p++)
            if (name == p->name) {
                row = p;
                break;
            }
        if (row == nullptr)
            return nullptr;
        abstract_commondata(row->commondata, r);
        if (end == std::string::npos)
            break;
        table = row->child;
        at = end + 1;
    }
    return row;
}

inline Walk walk(int cmdid, const std::string &path, const std::string &value = "", int cid = 1,
                 uint16_t hostinfo = 0)
{
    Walk w;
    memset(&w.record, 0, sizeof w.record);
    const CmdString_t *row = find_row(EngSetupV01H03_tbl, path, &w.record);
    if (row == nullptr)
        return w;
    w.record.cmdargp = row;
    w.record.cmdid = cmdid;
    w.record.cid = cid;
    if (hostinfo != 0) {
        w.record.hostinfo = hostinfo;
        w.record.sendhostinfo = static_cast<uint16_t>(w.record.sendhostinfo | 0x8000);
    }
    snprintf(w.record.arg, sizeof w.record.arg, "%s%s#", Path.c_str(), path.c_str());
    snprintf(w.record.value, sizeof w.record.value, "%s", value.c_str());
    if (row->encfunc == nullptr)
        return w;
    CmdData *list = nullptr;
    w.result = row->encfunc(&w.record, &list);
    if (w.result >= 0)
        for (CmdData *n = list; n != nullptr; n = n->next)
            if (n->length > 0) {
                w.raw.emplace_back(n->data, n->data + n->length);
                w.messages.push_back(swr_kit::hex(w.raw.back()));
            }
    cmddata_free(&list);
    return w;
}

// A subscription of a walked read, as the daemon records it.
inline void subscribe(nb_kit::Subscription &s, const Walk &w)
{
    std::vector<swr_kit::Bytes> q(w.raw.begin(), w.raw.end());
    nb_kit::subscribe(s, q, w.record, (w.record.arg));
    s.entry.cid = 1u << w.record.cid;
}

inline std::string decode(nb_kit::Subscription &s, int *result = nullptr)
{
    return swr_kit::decode_with(s.entry.decfunc, s, result);
}

// Mirror writes as the processors report: a switcher item, the panel's
// video format, an effects-processor item on a channel mask.
inline int swr_report(uint8_t host, Bytes body)
{
    Bytes m{host, 3, static_cast<uint8_t>(body.size())};
    testsupport::append(m, body);
    m.resize(m.size() + 32, 0);
    return ktr_bridgefunc_bufaccess(WR_DATA, m.data());
}
inline int panel_format(uint8_t line, uint8_t rate, uint8_t scan)
{
    return swr_kit::panel_write({0x00, 0x04, 0x00, 0x07, 0x00, 0x0A, 0x00, 0x06, line, rate, scan});
}
inline int vqe_report(uint8_t host, uint8_t mask, uint16_t cmd2, Bytes data)
{
    Bytes m{host, 8, static_cast<uint8_t>(4 + data.size()), mask, 0x00, static_cast<uint8_t>(cmd2 >> 8),
            static_cast<uint8_t>(cmd2 & 0xFF)};
    m.insert(m.end(), data.begin(), data.end());
    m.resize(m.size() + 32, 0);
    return vqe_bridgefunc_bufaccess(WR_DATA, m.data());
}

// Whether the switcher mirror keeps the item at address (region, cmd1,
// cmd2, index bytes); items it lacks cannot be read back.
inline bool swr_mirror_has(const Bytes &address)
{
    Bytes m{1, 3, static_cast<uint8_t>(address.size() + 1)};
    m.insert(m.end(), address.begin(), address.end());
    m.resize(m.size() + 40, 0);
    KtrAddrWalk w{};
    return ktr_addr_walk(m.data(), &w) == 0 && w.decoder != nullptr;
}

// Lines queued for client cid, then emptied.
inline Texts take_lines(int cid)
{
    Texts t = nb_kit::client_lines(cid);
    remove_all_client_sendqueue(cid);
    return t;
}

} // namespace format_kit
