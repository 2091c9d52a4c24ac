// Helpers of the key-branch tests: menu paths walked from the root as the
// daemon walks them, their messages as hex texts, subscriptions holding
// every query of a path's read verb, mirror notes of the switchers, and the
// daemon log of the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/varnix/menutree/swr_testutil.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"

namespace keytest {

using m1test::Bytes;
using m1test::hex;
using Texts = std::vector<std::string>;

struct Walked {
    int result = -2; // -2: the path names no row
    Texts messages;  // as sent (empty when refused)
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

// A subscription holding every query of a walked read, each framed by its
// 16-bit big-endian length, and the subscriber entry of its record.
struct Subscription {
    Clientdmb block;
    ClientReqDataQueue_t entry;
    char path[64];
};

inline void subscribe(Subscription &s, const Walked &w)
{
    const ClientCmdData_t &r = w.record;
    memset(&s.block, 0, sizeof s.block);
    memset(&s.entry, 0, sizeof s.entry);
    size_t pos = 0;
    for (const Bytes &q : w.raw) {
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

// The decoder of the walked row on a subscription; *result its result.
inline std::string decode(Subscription &s, int *result = nullptr)
{
    char value[512];
    memset(value, 'x', sizeof value);
    int r = s.entry.decfunc(&s.block, &s.entry, value, sizeof value);
    if (result != nullptr)
        *result = r;
    return std::string(value, strnlen(value, sizeof value));
}

// Switcher notifications into the mirror: [host][3][count][address and data].
inline int note(uint8_t host, Bytes address_and_data)
{
    Bytes msg = {host, 3, static_cast<uint8_t>(address_and_data.size())};
    msg.insert(msg.end(), address_and_data.begin(), address_and_data.end());
    return m1test::mirror_write(msg);
}

// The type of key (0-3) of region ea on switcher host.
inline int set_keytype(uint8_t ea, int key, uint8_t type, uint8_t host = 1)
{
    return note(host, {ea, static_cast<uint8_t>(0x62 + 4 * key), 0x05, type});
}

// The text a 16-bit code gives through a scale type (leading blanks removed).
inline std::string scale_text(uint16_t code, int scv)
{
    char buf[SCV_TEXT_SIZE] = {};
    scv_para2asc(&code, buf, static_cast<unsigned>(scv), SCV_TEXT_SIZE);
    const char *p = buf;
    while (*p == ' ')
        p++;
    return p;
}
inline uint16_t scale_code(const char *text, int scv)
{
    uint16_t code = 0;
    scv_asc2para(&code, text, static_cast<unsigned>(scv));
    return code;
}

inline std::string hex16(uint16_t v)
{
    char t[8];
    snprintf(t, sizeof t, "%02X %02X", v >> 8, v & 0xFF);
    return t;
}

// A fixture with clean mirrors and a log file of its own at level 3.
class KeyFixture : public ::testing::Test {
protected:
    testsupport::TempRoot root;
    std::string logpath;
    void SetUp() override
    {
        m1test::reset_state();
        logpath = root.at("/var/log2/keys.log");
        root.write("/var/log2/keys.log", "");
        Log_Init(logpath.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    void TearDown() override
    {
        Log_SetLevel(10);
        m1test::reset_state();
    }
    std::string log() const
    {
        std::ifstream f(logpath);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    bool logged(const std::string &text) const { return log().find(text) != std::string::npos; }
};

} // namespace keytest
