// Helpers for the tests of the effects-processor feature leaves: a clean
// single-operation panel, effects-processor mirror writes, encoding into
// hex texts and subscriptions made of the reads an encoder builds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/vqe_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/vqe/vqe_feat.h"
#include "varnix/menutree/vqe/vqe_std.h"

namespace feat_kit {

using Msgs = std::vector<std::string>;
using vqe_kit::Bytes;
using vqe_kit::Enc;
using vqe_kit::encode;
using vqe_kit::encode_multi;
using vqe_kit::hex;
using vqe_kit::leaf;
using vqe_kit::MultiEnc;
using vqe_kit::vqe_msg;

// A processor report written into the mirror: the item is marked changed.
inline int report(uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, const Bytes &data)
{
    return vqe_kit::mirror_write(vqe_msg(host, channel, cmd1, cmd2, data));
}

// The need-send step on an item (index bytes as the item needs them): the
// item reads as unchanged afterwards.
inline void settle(uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, const Bytes &index = {})
{
    vqe_kit::mirror_step(vqe_msg(host, channel, cmd1, cmd2, index));
}

// The scale conversion of a text, as two hex bytes big-endian.
inline std::string scaled(const char *text, unsigned scale) { return vqe_kit::scale_hex(text, scale); }

// A record on row aimed at VQE1 alone, channel 1: one message per item.
inline ClientCmdData_t vqe1_record(const CmdString_t *row, int cmdid, const char *value = "")
{
    ClientCmdData_t r = nb_kit::record(row, cmdid, value);
    r.hostinfo = 1;
    r.vqe_sendcm = VQE_SENDCM_EXPLICIT | 0x01;
    return r;
}

// A Global Effect record: channel by the command table, the processor of
// the side by ea (flag byte 0x42), plus the given fields.
inline ClientCmdData_t geffect_record(const CmdString_t *row, int cmdid, const char *value, uint8_t ea,
                                      uint16_t num_arg1)
{
    ClientCmdData_t r = nb_kit::record(row, cmdid, value);
    r.ea = ea;
    r.num_arg1 = num_arg1;
    r.vqe_sendcm = VQE_SENDCM_BYCMD;
    r.sendhostinfo = VQE_SHI_CHOOSE;
    return r;
}

// A subscription as the daemon keeps one after add: the read messages the
// row's encoder builds for add, and the subscriber record of r.
inline void subscribe(nb_kit::Subscription &s, ClientCmdData_t r, const char *path = "test#")
{
    r.cmdid = CMDID_ADD;
    CmdData *list = nullptr;
    ASSERT_GE(r.cmdargp->encfunc(&r, &list), 0);
    std::vector<Bytes> reads;
    for (CmdData *n = list; n != nullptr; n = n->next)
        if (n->length > 0)
            reads.emplace_back(n->data, n->data + n->length);
    cmddata_free(&list);
    nb_kit::subscribe(s, reads, r, path);
}

// The subscription's decoder: its text and result.
inline std::string decode(nb_kit::Subscription &s, int *result = nullptr)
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
class Fixture : public vqe_kit::Fixture {
protected:
    // Dual-processor operation of the effects processors.
    static void dual_processor() { PnlBuf[24 + 3] = 3; }
};

} // namespace feat_kit
