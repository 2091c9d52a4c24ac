// Helpers for the switcher-tree tests: command records on a row, encoding
// into byte vectors, mirror writes and subscription blocks for decoders.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_neighbours.h"

namespace m1test {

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

inline void subscribe(Subscription &s, const Bytes &query, const ClientCmdData_t &r, int16_t scv = -1)
{
    memset(&s.block, 0, sizeof s.block);
    memset(&s.entry, 0, sizeof s.entry);
    s.block.cmd_array[0] = static_cast<uint8_t>(query.size() >> 8);
    s.block.cmd_array[1] = static_cast<uint8_t>(query.size() & 0xFF);
    memcpy(s.block.cmd_array + 2, query.data(), query.size());
    s.block.length = static_cast<uint16_t>(query.size() + 2);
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

inline std::string decode_with(DecFunc dec, Subscription &s, int *result = nullptr)
{
    char value[512];
    memset(value, 'x', sizeof value);
    int r = dec(&s.block, &s.entry, value, sizeof value);
    if (result != nullptr)
        *result = r;
    return std::string(value, strnlen(value, sizeof value));
}

inline std::string hex(const Bytes &b)
{
    std::string s;
    char t[4];
    for (size_t i = 0; i < b.size(); i++) {
        snprintf(t, sizeof t, i ? " %02X" : "%02X", b[i]);
        s += t;
    }
    return s;
}

// Clean mirrors and modes for every test.
inline void reset_state()
{
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    TallyMode = 0;
}

} // namespace m1test
