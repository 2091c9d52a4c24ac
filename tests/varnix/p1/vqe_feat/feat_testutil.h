// Helpers for the tests of the effects-processor feature leaves: a clean
// single-operation panel, effects-processor mirror writes, encoding into
// hex texts and subscriptions made of the reads an encoder builds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/varnix/m2/neighbours/nb_testutil.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_neighbours.h"
#include "varnix/menutree/vqe/vqe_feat.h"
#include "varnix/menutree/vqe/vqe_std.h"

namespace p1feat {

using nbtest::Bytes;
using nbtest::hex;
using Msgs = std::vector<std::string>;

// An effects-processor message [host][8][count][channel][cmd1][cmd2][data].
inline Bytes vqe_msg(uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, const Bytes &data = {})
{
    Bytes m{host, 8, static_cast<uint8_t>(4 + data.size()), channel, cmd1, static_cast<uint8_t>(cmd2 >> 8),
            static_cast<uint8_t>(cmd2 & 0xFF)};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// A processor report written into the mirror: the item is marked changed.
inline int report(uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, const Bytes &data)
{
    Bytes m = vqe_msg(host, channel, cmd1, cmd2, data);
    m.resize(m.size() + 64, 0);
    return vqe_bridgefunc_bufaccess(WR_DATA, m.data());
}

// The need-send step on an item (index bytes as the item needs them): the
// item reads as unchanged afterwards.
inline void settle(uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, const Bytes &index = {})
{
    Bytes m = vqe_msg(host, channel, cmd1, cmd2, index);
    m.resize(m.size() + 64, 0);
    vqe_bridgefunc_bufaccess(SUB_SENDCOUNT, m.data());
}

// The scale conversion of a text, as two hex bytes big-endian.
inline std::string scaled(const char *text, unsigned scale)
{
    uint16_t code = 0;
    EXPECT_EQ(scv_asc2para(&code, text, scale), 1) << text << " " << scale;
    char t[8];
    snprintf(t, sizeof t, "%02X %02X", code >> 8, code & 0xFF);
    return t;
}

// A leaf row.
inline CmdString_t leaf(uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec = nullptr, int16_t scv = -1)
{
    return CmdString_t{"leaf", 0, cmd1, cmd2, nullptr, enc, dec, scv, 0, 0, 0};
}

// A record on row aimed at VQE1 alone, channel 1: one message per item.
inline ClientCmdData_t vqe1_record(const CmdString_t *row, int cmdid, const char *value = "")
{
    ClientCmdData_t r = nbtest::record(row, cmdid, value);
    r.hostinfo = 1;
    r.vqe_sendcm = VQE_SENDCM_EXPLICIT | 0x01;
    return r;
}

// A Global Effect record: channel by the command table, the processor of
// the side by ea (flag byte 0x42), plus the given fields.
inline ClientCmdData_t geffect_record(const CmdString_t *row, int cmdid, const char *value, uint8_t ea,
                                      uint16_t num_arg1)
{
    ClientCmdData_t r = nbtest::record(row, cmdid, value);
    r.ea = ea;
    r.num_arg1 = num_arg1;
    r.vqe_sendcm = VQE_SENDCM_BYCMD;
    r.sendhostinfo = VQE_SHI_CHOOSE;
    return r;
}

struct Enc {
    int result = 0;
    Msgs msgs; // nodes of length 0 left out
};

inline Enc encode(EncFunc enc, ClientCmdData_t &r)
{
    CmdData *list = nullptr;
    Enc e;
    e.result = enc(&r, &list);
    for (CmdData *n = list; n != nullptr; n = n->next)
        if (n->length > 0)
            e.msgs.push_back(hex(n->data, n->length));
    cmddata_free(&list);
    return e;
}

using MultiEnc = int (*)(ClientCmdData_t *, CmdData **, const uint16_t *, int);
inline Enc encode_multi(MultiEnc enc, ClientCmdData_t &r, const std::vector<uint16_t> &ids)
{
    CmdData *list = nullptr;
    Enc e;
    e.result = enc(&r, &list, ids.data(), static_cast<int>(ids.size()));
    for (CmdData *n = list; n != nullptr; n = n->next)
        if (n->length > 0)
            e.msgs.push_back(hex(n->data, n->length));
    cmddata_free(&list);
    return e;
}

// A subscription as the daemon keeps one after add: the read messages the
// row's encoder builds for add, and the subscriber record of r.
inline void subscribe(nbtest::Subscription &s, ClientCmdData_t r, const char *path = "test#")
{
    r.cmdid = CMDID_ADD;
    CmdData *list = nullptr;
    ASSERT_GE(r.cmdargp->encfunc(&r, &list), 0);
    std::vector<Bytes> reads;
    for (CmdData *n = list; n != nullptr; n = n->next)
        if (n->length > 0)
            reads.emplace_back(n->data, n->data + n->length);
    cmddata_free(&list);
    nbtest::subscribe(s, reads, r, path);
}

// The subscription's decoder: its text and result.
inline std::string decode(nbtest::Subscription &s, int *result = nullptr)
{
    char value[512];
    memset(value, 'x', sizeof value);
    int r = s.entry.decfunc(&s.block, &s.entry, value, sizeof value);
    if (result != nullptr)
        *result = r;
    return std::string(value, strnlen(value, sizeof value));
}

// A single-operation panel; selected channels VQE1 0x03, VQE2 0x01;
// reference channel 1 on VQE1 and VQE2; effects processors open.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        nbtest::reset();
        PnlBuf[24 + 3] = 0;
        pnl_set_vqeselch(0x00000013);
        pnl_set_vqerefch(0x00000011);
        for (int i = 0; i < 4; i++)
            procstatus_vqe[i] = 1;
        TallyMode = 0;
    }
    void TearDown() override
    {
        TallyMode = 0;
        remove_all_proc_sendqueue();
        for (int i = 0; i < SENDQUEUE_SLOTS; i++)
            remove_all_client_sendqueue(i);
        nbtest::reset();
    }
    // Dual-processor operation of the effects processors.
    static void dual_processor() { PnlBuf[24 + 3] = 3; }
};

} // namespace p1feat
