// Helpers for the switcher-tree tests: command records on a row, encoding
// into byte vectors, mirror writes and subscription blocks for decoders.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_system_reads.h"

namespace swr_kit {

using Bytes = std::vector<uint8_t>;
using Messages = std::vector<Bytes>;

// A zeroed command record on row, with verb, value and the fields a path
// would set.
inline ClientCmdData_t make_record(const CmdString_t *row, int cmdid, const char *value = "", uint8_t ea = 0,
                                   uint8_t keyid = 0)
{
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = row;
    r.cmdid = cmdid;
    r.pid = 3;
    r.ea = ea;
    r.keyid = keyid;
    snprintf(r.value, sizeof r.value, "%s", value);
    return r;
}

struct Encoded {
    int result;
    Messages messages; // nodes of length 0 are left out, as the walker does
    int nodes;         // every node of the list
};

inline Encoded encode_with(EncFunc enc, ClientCmdData_t &r)
{
    CmdData *list = nullptr;
    Encoded e{enc(&r, &list), {}, 0};
    for (CmdData *n = list; n != nullptr; n = n->next) {
        e.nodes++;
        if (n->length > 0)
            e.messages.emplace_back(n->data, n->data + n->length);
    }
    cmddata_free(&list);
    return e;
}

inline Encoded encode(ClientCmdData_t &r) { return encode_with(r.cmdargp->encfunc, r); }

// Writes a switcher notification into the mirror (as the receive path does).
inline int mirror_write(Bytes msg)
{
    return ktr_bridgefunc_bufaccess(WR_DATA, msg.data());
}

// A panel notification into the panel mirror.
inline int panel_write(Bytes msg)
{
    return panel_bridgefunc_bufaccess(WR_DATA, msg.data());
}

// Lowers the need-send count of the item that query addresses.
inline int mirror_sent(Bytes query)
{
    query.resize(query.size() + 40);
    return ktr_bridgefunc_bufaccess(SUB_SENDCOUNT, query.data());
}

// The System Operation Mode of the panel (0 single ... 4 single 3G).
inline int set_panel_mode(uint8_t mode)
{
    return panel_write({0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x80, 0x07, mode});
}

// Byte 3 of switcher unit's 32-byte function list.
inline int set_functionlist_byte3(uint8_t unit, uint8_t b3)
{
    Bytes msg = {unit, 0x03, 35, 0x20, 0x10, 0x11};
    Bytes list(32, 0);
    list[3] = b3;
    msg.insert(msg.end(), list.begin(), list.end());
    return mirror_write(msg);
}

// A subscription block holding one framed query and the entry of a
// subscriber, as the subscription list keeps them.
struct Subscription {
    Clientdmb block;
    ClientReqDataQueue_t entry;
    char path[64];
};

// The block holds every query, each framed by its 16-bit big-endian length.
inline void subscribe_all(Subscription &s, const Messages &queries, const ClientCmdData_t &r, int16_t scv)
{
    memset(&s.block, 0, sizeof s.block);
    memset(&s.entry, 0, sizeof s.entry);
    size_t pos = 0;
    for (const Bytes &q : queries) {
        s.block.cmd_array[pos] = static_cast<uint8_t>(q.size() >> 8);
        s.block.cmd_array[pos + 1] = static_cast<uint8_t>(q.size() & 0xFF);
        memcpy(s.block.cmd_array + pos + 2, q.data(), q.size());
        pos += q.size() + 2;
    }
    s.block.length = static_cast<uint16_t>(pos);
    s.block.scvindex = scv;
    s.block.strp = &s.entry;
    snprintf(s.path, sizeof s.path, "test#");
    s.entry.strp = s.path;
    s.entry.cid = 1;
    s.entry.encfunc = r.cmdargp != nullptr ? r.cmdargp->encfunc : nullptr;
    s.entry.decfunc = r.cmdargp != nullptr ? r.cmdargp->decfunc : nullptr;
    s.entry.cmd1 = r.cmdargp != nullptr ? r.cmdargp->cmd1 : 0;
    s.entry.cmd2 = r.cmdargp != nullptr ? r.cmdargp->cmd2 : 0;
    s.entry.ea = r.ea;
    s.entry.keyid = r.keyid;
    s.entry.num_arg1 = r.num_arg1;
    s.entry.num_arg2 = r.num_arg2;
    s.entry.sendhostinfo = r.sendhostinfo;
    s.entry.hostinfo = r.hostinfo;
}

inline void subscribe(Subscription &s, const Bytes &query, const ClientCmdData_t &r, int16_t scv = -1)
{
    subscribe_all(s, {query}, r, scv);
}

// Every query of the list, with the scale type of r's row.
inline void subscribe(Subscription &s, const Messages &queries, const ClientCmdData_t &r)
{
    subscribe_all(s, queries, r, r.cmdargp != nullptr ? r.cmdargp->scvindex : -1);
}

// The decoder dec on a subscription's block and entry (of any helper's
// Subscription); *result its result.
template <class Sub> inline std::string decode_with(DecFunc dec, Sub &s, int *result = nullptr)
{
    char value[512];
    memset(value, 'x', sizeof value);
    int r = dec(&s.block, &s.entry, value, sizeof value);
    if (result != nullptr)
        *result = r;
    return std::string(value, strnlen(value, sizeof value));
}

// The decoder of the subscription's row: its text and result.
inline std::string decode(Subscription &s, int *result = nullptr)
{
    return decode_with(s.entry.decfunc, s, result);
}

// Bytes as a hex text "00 0B 80".
inline std::string hex(const uint8_t *p, size_t n)
{
    std::string s;
    char t[4];
    for (size_t i = 0; i < n; i++) {
        snprintf(t, sizeof t, i ? " %02X" : "%02X", p[i]);
        s += t;
    }
    return s;
}
inline std::string hex(const Bytes &b) { return hex(b.data(), b.size()); }

// A menu path walked from the root as the daemon walks it, and its leaf
// encoded.
struct Walked {
    int result = -2;                   // -2: the path names no row
    std::vector<std::string> messages; // as sent, as hex texts (empty when refused)
    Messages raw;
    ClientCmdData_t record{};
};

// Walks the path (with "#value" for put and set) from client cid and
// encodes its leaf.
inline Walked walk(int cmdid, const std::string &path, int cid = 0)
{
    Walked w;
    memset(&w.record, 0, sizeof w.record);
    char text[CMD_WORK_SIZE];
    snprintf(text, sizeof text, "%s", path.c_str());
    if (analyze_client_arg(cmdid, &w.record, text) != 0)
        return w;
    w.record.cmdid = cmdid;
    w.record.cid = cid;
    CmdData *list = nullptr;
    w.result = create_command(&w.record, &list);
    for (CmdData *n = list; n != nullptr; n = n->next) {
        if (n->length == 0)
            continue;
        w.raw.emplace_back(n->data, n->data + n->length);
        w.messages.push_back(hex(w.raw.back()));
    }
    if (w.result < 0) {
        w.raw.clear();
        w.messages.clear();
    }
    cmddata_free(&list);
    return w;
}

// Every query of a walked read.
inline void subscribe(Subscription &s, const Walked &w) { subscribe(s, w.raw, w.record); }

// The text a 16-bit code gives through a scale type, as the decoders show
// it (leading blanks removed).
inline std::string scale_text(uint16_t code, int scv)
{
    char buf[SCV_TEXT_SIZE] = {};
    scv_para2asc(&code, buf, static_cast<unsigned>(scv), SCV_TEXT_SIZE);
    const char *p = buf;
    while (*p == ' ')
        p++;
    return p;
}

// Clean mirrors and modes for every test.
inline void reset_state()
{
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    TallyMode = 0;
}

} // namespace swr_kit
