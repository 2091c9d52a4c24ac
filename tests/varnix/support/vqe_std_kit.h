// Helpers for the tests of the standard effects-processor leaves: a clean
// daemon on a single panel, effects-processor mirror writes (format,
// aspect, non-linear mode), encoding into hex texts and subscriptions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/vqe_kit.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/vqe/vqe_std.h"

namespace vqe_std_kit {

using vqe_kit::Bytes;
using vqe_kit::Enc;
using vqe_kit::encode;
using vqe_kit::encode_multi;
using vqe_kit::Fixture;
using vqe_kit::hex;
using vqe_kit::leaf;
using vqe_kit::mirror_write;
using vqe_kit::MultiEnc;
using vqe_kit::vqe_msg;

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
inline Bytes bytes(const std::string &text) { return nb_kit::bytes(text); }

// 16-bit code of a text by scale type (big-endian as sent), as hex text.
inline std::string scale_code(const char *text, int scale)
{
    return vqe_kit::scale_hex(text, static_cast<unsigned>(scale));
}

} // namespace vqe_std_kit
