// Helpers of the snapshot row tests: a menu path walked from the root and
// encoded as the daemon does, the messages as hexadecimal texts, the lines
// a decoder queued for a text client, and clean caches for every test.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"

namespace ss_kit {

using swr_kit::Bytes;

struct Walked {
    int result; // the encoder's result; -2 when the path leads to no row
    std::vector<std::string> messages;
    ClientCmdData_t record;
};

// The path (as a client writes it after the verb) walked and encoded; the
// messages of a refused command are dropped, as the walker drops them.
inline Walked walk(int cmdid, const char *path)
{
    Walked w{};
    memset(&w.record, 0, sizeof w.record);
    char text[CMD_WORK_SIZE];
    snprintf(text, sizeof text, "%s", path);
    if (analyze_client_arg(cmdid, &w.record, text) != 0) {
        w.result = -2;
        return w;
    }
    w.record.cmdid = cmdid;
    CmdData *list = nullptr;
    w.result = create_command(&w.record, &list);
    for (CmdData *n = list; n != nullptr; n = n->next)
        if (n->length > 0 && w.result >= 0)
            w.messages.push_back(swr_kit::hex(Bytes(n->data, n->data + n->length)));
    cmddata_free(&list);
    return w;
}

// The lines queued for text client cid (without their CR LF); the queue is
// emptied.
inline std::vector<std::string> take_lines(int cid)
{
    std::vector<std::string> out;
    for (SendQueue_t *q = client_sendqueue_head(cid); q != nullptr; q = q->next) {
        std::string s(reinterpret_cast<const char *>(q->buf), q->length);
        if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0)
            s.resize(s.size() - 2);
        out.push_back(s);
    }
    remove_all_client_sendqueue(cid);
    return out;
}

// A list subscriber entry as the subscription list keeps it.
struct Entry {
    ClientReqDataQueue_t e;
    char path[256];
};
inline void make_entry(Entry &x, const char *path, uint32_t clients, int region, int kind)
{
    memset(&x, 0, sizeof x);
    snprintf(x.path, sizeof x.path, "%s", path);
    x.e.strp = x.path;
    x.e.cid = clients;
    x.e.ea = 0x21;
    x.e.num_arg1 = static_cast<uint16_t>(region);
    x.e.num_arg2 = static_cast<uint16_t>(kind);
}

inline void reset()
{
    swr_kit::reset_state();
    ss_store_clear();
    cdmb_clear_all();
    for (int c = 0; c < 32; c++)
        remove_all_client_sendqueue(c);
    memset(KeySSRecallMode, 0, sizeof KeySSRecallMode);
    memset(IsKeySSRecallMode, 0, sizeof IsKeySSRecallMode);
}

// Hexadecimal text of bytes built by hand.
inline std::string hex(const Bytes &b) { return swr_kit::hex(b); }

} // namespace ss_kit
