// Helpers of the transition, wipe and Misc tests: menu paths walked from the
// root as the daemon walks them, their messages as hex texts, subscriptions
// that hold every query a path's read verb builds, and mirror notes.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/menutree/swr_testutil.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

namespace wipetest {

using m1test::Bytes;
using m1test::hex;

struct Walked {
    int result = -2;                   // -2: the path names no row
    std::vector<std::string> messages; // as sent (empty when refused)
    std::vector<Bytes> raw;
    ClientCmdData_t record{};
};

// Walks the path (with "#value" for put and set) and encodes its leaf.
inline Walked walk(int cmdid, const std::string &path)
{
    Walked w;
    memset(&w.record, 0, sizeof w.record);
    char text[CMD_WORK_SIZE];
    snprintf(text, sizeof text, "%s", path.c_str());
    if (analyze_client_arg(cmdid, &w.record, text) != 0)
        return w;
    w.record.cmdid = cmdid;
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

// A subscription holding every query of the list, each framed by its
// 16-bit big-endian length, and the subscriber entry of the record.
struct Subscription {
    Clientdmb block;
    ClientReqDataQueue_t entry;
    char path[64];
};

inline void subscribe(Subscription &s, const std::vector<Bytes> &queries, const ClientCmdData_t &r)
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
    s.block.scvindex = r.cmdargp != nullptr ? r.cmdargp->scvindex : -1;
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

// Walks the path with the add verb and subscribes to what it sends.
inline bool subscribe_path(Subscription &s, const std::string &path)
{
    Walked w = walk(CMDID_ADD, path);
    if (w.result < 0 || w.raw.empty())
        return false;
    subscribe(s, w.raw, w.record);
    return true;
}

// The decoder of the subscription's row: its text and result.
inline std::string decode(Subscription &s, int *result = nullptr)
{
    char value[512];
    memset(value, 'x', sizeof value);
    int r = s.entry.decfunc(&s.block, &s.entry, value, sizeof value);
    if (result != nullptr)
        *result = r;
    return std::string(value, strnlen(value, sizeof value));
}

// The switcher's status of a write: the same message without the write bit.
inline Bytes status_of(Bytes msg)
{
    if (msg.size() > 4)
        msg[4] &= 0x7F;
    return msg;
}

// Lowers the need-send counts of every query of the subscription, as the
// notification pass does after a line went out.
inline void sent(const Subscription &s)
{
    size_t pos = 0;
    while (pos + 2 <= s.block.length) {
        size_t n = (s.block.cmd_array[pos] << 8) | s.block.cmd_array[pos + 1];
        Bytes q(s.block.cmd_array + pos + 2, s.block.cmd_array + pos + 2 + n);
        m1test::mirror_sent(q);
        pos += 2 + n;
    }
}

} // namespace wipetest
