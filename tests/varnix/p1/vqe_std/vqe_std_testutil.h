// Helpers for the tests of the standard effects-processor leaves: a clean
// daemon on a single panel, effects-processor mirror writes (format,
// aspect, non-linear mode), encoding into hex texts and subscriptions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/varnix/m2/neighbours/nb_testutil.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_neighbours.h"
#include "varnix/menutree/vqe/vqe_std.h"

namespace p1vqe {

using nbtest::Bytes;
using nbtest::hex;

// An effects-processor message [host][8][count][channel][cmd1][cmd2][data].
inline Bytes vqe_msg(uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, const Bytes &data = {})
{
    Bytes m{host, 8, static_cast<uint8_t>(4 + data.size()), channel, cmd1, static_cast<uint8_t>(cmd2 >> 8),
            static_cast<uint8_t>(cmd2 & 0xFF)};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// Writes an item into the mirror as a processor report would.
inline int mirror_write(const Bytes &msg)
{
    Bytes m = msg;
    m.resize(m.size() + 64, 0);
    return vqe_bridgefunc_bufaccess(WR_DATA, m.data());
}

// Clears the changed mark of an item on every unit and channel.
inline void mirror_sent(uint8_t cmd1, uint16_t cmd2)
{
    Bytes q = vqe_msg(HOST_VQE1, 0xFF, cmd1, cmd2);
    q.resize(q.size() + 64, 0);
    for (int i = 0; i < 4; i++)
        vqe_bridgefunc_bufaccess(SUB_SENDCOUNT, q.data());
}

// The reference processor's video format, aspect and non-linear items
// (VQE1, channel 1 with the fixture's reference channels).
inline void set_format(uint8_t f) { ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 0, 128, {f, 0, 0})), 0); }
inline void set_aspect(uint8_t a) { ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 0, 129, {a})), 0); }
inline void set_nonlinear_mode(uint8_t m) { ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 52, 160, {m})), 0); }
inline void set_ripple_mode(uint8_t m) { ASSERT_GE(mirror_write(vqe_msg(HOST_VQE1, 0x01, 52, 161, {m})), 0); }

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
        nbtest::reset();
    }
};

// A leaf row.
inline CmdString_t leaf(uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec = nullptr, int16_t scv = -1)
{
    return CmdString_t{"leaf", 0, cmd1, cmd2, nullptr, enc, dec, scv, 0, 0, 0};
}

struct Enc {
    int result = 0;
    std::vector<std::string> msgs; // nodes of length 0 left out
    int nodes = 0;
};

inline Enc encode(EncFunc enc, ClientCmdData_t &r)
{
    CmdData *list = nullptr;
    Enc e;
    e.result = enc(&r, &list);
    for (CmdData *n = list; n != nullptr; n = n->next) {
        e.nodes++;
        if (n->length > 0)
            e.msgs.push_back(hex(n->data, n->length));
    }
    cmddata_free(&list);
    return e;
}

// A multiple-item encoder with its item list.
using MultiEnc = int (*)(ClientCmdData_t *, CmdData **, const uint16_t *, int);
inline Enc encode_multi(MultiEnc enc, ClientCmdData_t &r, const std::vector<uint16_t> &ids)
{
    CmdData *list = nullptr;
    Enc e;
    e.result = enc(&r, &list, ids.data(), static_cast<int>(ids.size()));
    for (CmdData *n = list; n != nullptr; n = n->next) {
        e.nodes++;
        if (n->length > 0)
            e.msgs.push_back(hex(n->data, n->length));
    }
    cmddata_free(&list);
    return e;
}

// Bytes from a hex text "03 08 04".
inline Bytes bytes(const std::string &text) { return nbtest::bytes(text); }

// 16-bit code of a text by scale type (big-endian as sent), as hex text.
inline std::string scale_code(const char *text, int scale)
{
    uint16_t code = 0;
    EXPECT_EQ(scv_asc2para(&code, text, static_cast<unsigned>(scale)), 1) << text << " scale " << scale;
    char t[8];
    snprintf(t, sizeof t, "%02X %02X", code >> 8, code & 0xFF);
    return t;
}

} // namespace p1vqe
