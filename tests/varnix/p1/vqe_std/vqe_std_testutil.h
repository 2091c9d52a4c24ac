// Helpers for the tests of the standard effects-processor leaves: a clean
// daemon on a single panel, effects-processor mirror writes (format,
// aspect, non-linear mode), encoding into hex texts and subscriptions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/varnix/m2/neighbours/nb_testutil.h"
#include "tests/varnix/p1/p1_testutil.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/vqe/vqe_std.h"

namespace p1vqe {

using p1test::Bytes;
using p1test::Enc;
using p1test::encode;
using p1test::encode_multi;
using p1test::Fixture;
using p1test::hex;
using p1test::leaf;
using p1test::mirror_write;
using p1test::MultiEnc;
using p1test::vqe_msg;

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

// Bytes from a hex text "03 08 04".
inline Bytes bytes(const std::string &text) { return nbtest::bytes(text); }

// 16-bit code of a text by scale type (big-endian as sent), as hex text.
inline std::string scale_code(const char *text, int scale)
{
    return p1test::scale_hex(text, static_cast<unsigned>(scale));
}

} // namespace p1vqe
