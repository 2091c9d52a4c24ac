// Helpers the tests of the effects-processor leaves share: effects-processor
// messages, leaf rows, encoding into hex texts, scale codes and the panel
// state of a single operation with the effects processors open.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"

namespace vqe_kit {

using nb_kit::Bytes;
using nb_kit::hex;

// An effects-processor message [host][8][count][channel][cmd1][cmd2][data].
inline Bytes vqe_msg(uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, const Bytes &data = {})
{
    Bytes m{host, 8, static_cast<uint8_t>(4 + data.size()), channel, cmd1, static_cast<uint8_t>(cmd2 >> 8),
            static_cast<uint8_t>(cmd2 & 0xFF)};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// Writes an item into the mirror as a processor report would: the item is
// marked changed.
inline int mirror_write(const Bytes &msg)
{
    Bytes m = msg;
    m.resize(m.size() + 64, 0);
    return vqe_bridgefunc_bufaccess(WR_DATA, m.data());
}

// The need-send step on the item msg names: it reads as unchanged
// afterwards.
inline void mirror_step(const Bytes &msg)
{
    Bytes m = msg;
    m.resize(m.size() + 64, 0);
    vqe_bridgefunc_bufaccess(SUB_SENDCOUNT, m.data());
}

// A leaf row.
inline CmdString_t leaf(uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec = nullptr, int16_t scv = -1)
{
    return CmdString_t{"leaf", 0, cmd1, cmd2, nullptr, enc, dec, scv, 0, 0, 0};
}

// The 16-bit code of a text by scale type (big-endian as sent), as hex text.
inline std::string scale_hex(const char *text, unsigned scale)
{
    uint16_t code = 0;
    EXPECT_EQ(scv_asc2para(&code, text, scale), 1) << text << " scale " << scale;
    char t[8];
    snprintf(t, sizeof t, "%02X %02X", code >> 8, code & 0xFF);
    return t;
}

struct Enc {
    int result = 0;
    std::vector<std::string> msgs; // nodes of length 0 left out
    int nodes = 0;
};

// The result and the nodes of list as hex texts; frees list.
inline Enc collect(int result, CmdData *list)
{
    Enc e;
    e.result = result;
    for (CmdData *n = list; n != nullptr; n = n->next) {
        e.nodes++;
        if (n->length > 0)
            e.msgs.push_back(hex(n->data, n->length));
    }
    cmddata_free(&list);
    return e;
}

inline Enc encode(EncFunc enc, ClientCmdData_t &r)
{
    CmdData *list = nullptr;
    int result = enc(&r, &list);
    return collect(result, list);
}

// A multiple-item encoder with its item list.
using MultiEnc = int (*)(ClientCmdData_t *, CmdData **, const uint16_t *, int);
inline Enc encode_multi(MultiEnc enc, ClientCmdData_t &r, const std::vector<uint16_t> &ids)
{
    CmdData *list = nullptr;
    int result = enc(&r, &list, ids.data(), static_cast<int>(ids.size()));
    return collect(result, list);
}

// Single operation with the effects processors open and TallyMode off; with
// channels also the selected channels VQE1 0x03, VQE2 0x01 and reference
// channel 1 on VQE1 and VQE2.
inline void open_single_operation(bool channels)
{
    PnlBuf[24 + 3] = 0;
    if (channels) {
        pnl_set_vqeselch(0x00000013);
        pnl_set_vqerefch(0x00000011);
    }
    for (int i = 0; i < 4; i++)
        procstatus_vqe[i] = 1;
    TallyMode = 0;
}

// TallyMode off and no processor frame left queued.
inline void close_operation()
{
    TallyMode = 0;
    remove_all_proc_sendqueue();
}

// A clean daemon on a single-operation panel with the channels of
// open_single_operation; every send queue emptied afterwards.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_kit::reset();
        open_single_operation(true);
    }
    void TearDown() override
    {
        close_operation();
        for (int i = 0; i < SENDQUEUE_SLOTS; i++)
            remove_all_client_sendqueue(i);
        nb_kit::reset();
    }
};

} // namespace vqe_kit
