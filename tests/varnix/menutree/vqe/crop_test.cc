// The symmetric crop of an effects processor: item 26 (left) and 29
// (bottom) with the value made negative, 27 (right) and 28 (top) with it
// made positive, each in the scale the reference processor's video format
// and aspect give it, one half added and the code truncated toward zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/feat_kit.h"

namespace vqe_crop_test {

using namespace feat_kit;

struct CropCase {
    const char *what;
    EncFunc enc;
    uint8_t format, aspect; // of VQE1, channel 1 (the reference)
    const char *value;
    Msgs sent;
};

// Scales: items 26 and 27 on 107 (-12..12 over -12288..12287) in format
// group S (formats other than 3 and 4) with an aspect other than 1, 104
// (-16..16 over -16384..16383) in group S with aspect 1, 115 (-4..4 over
// -12288..12287) in group H with another aspect, 116 (-4..4 over
// -16384..16383) in group H with aspect 1; items 28 and 29 on 109 (-9..9
// over -9216..9215) in group S, 118 (-3..3 over -9216..9215) and 121
// (-2.25..2.25 over -9216..9215) in group H.
const CropCase kCases[] = {
    {"H -12.5, group S", vqe_enc_crop_h, 1, 0, "-12.5", {"03 08 06 01 D0 00 1A CE 01", "03 08 06 01 D0 00 1B 31 FF"}},
    {"H 12.5, group S", vqe_enc_crop_h, 1, 0, "12.5", {"03 08 06 01 D0 00 1A CE 01", "03 08 06 01 D0 00 1B 31 FF"}},
    {"H -12.5, format 0", vqe_enc_crop_h, 0, 2, "-12.5", {"03 08 06 01 D0 00 1A CE 01", "03 08 06 01 D0 00 1B 31 FF"}},
    {"H -12.5, group S, aspect 1", vqe_enc_crop_h, 1, 1, "-12.5",
     {"03 08 06 01 D0 00 1A CE 01", "03 08 06 01 D0 00 1B 31 FF"}},
    {"V 6, group S", vqe_enc_crop_v, 1, 0, "6", {"03 08 06 01 D0 00 1C 17 FF", "03 08 06 01 D0 00 1D E8 01"}},
    {"All 6, group S", vqe_enc_crop_all, 1, 0, "6",
     {"03 08 06 01 D0 00 1A E8 01", "03 08 06 01 D0 00 1B 17 FF", "03 08 06 01 D0 00 1C 17 FF",
      "03 08 06 01 D0 00 1D E8 01"}},
    {"All 2, format 3", vqe_enc_crop_all, 3, 0, "2",
     {"03 08 06 01 D0 00 1A E8 01", "03 08 06 01 D0 00 1B 17 FF", "03 08 06 01 D0 00 1C 17 FF",
      "03 08 06 01 D0 00 1D E8 01"}},
    {"All -2, format 4, aspect 1", vqe_enc_crop_all, 4, 1, "-2",
     {"03 08 06 01 D0 00 1A E0 01", "03 08 06 01 D0 00 1B 1F FF", "03 08 06 01 D0 00 1C 1F FF",
      "03 08 06 01 D0 00 1D E0 01"}},
    // The corner pins take the same rule: items 528-535, scale 101 (-24..24
    // over -24576..24575) for X and 103 (-18..18 over -18432..18431) for Y
    // in group S with another aspect.
    {"corner pin X 3", vqe_enc_short_cornpin_allposx, 1, 0, "3",
     {"03 08 06 01 D0 02 10 F4 01", "03 08 06 01 D0 02 12 0B FF", "03 08 06 01 D0 02 14 F4 01",
      "03 08 06 01 D0 02 16 0B FF"}},
    {"corner pin Y 7", vqe_enc_short_cornpin_allposy, 1, 0, "7",
     {"03 08 06 01 D0 02 11 1B FF", "03 08 06 01 D0 02 13 1B FF", "03 08 06 01 D0 02 15 E4 01",
      "03 08 06 01 D0 02 17 E4 01"}},
};

class VqeCropEncode : public Fixture {};

TEST_F(VqeCropEncode, EachSideWithItsSignAndScale)
{
    for (const CropCase &c : kCases) {
        ASSERT_GE(report(HOST_VQE1, 0x01, 0, 128, {c.format, 0, 0}), 0) << c.what;
        ASSERT_GE(report(HOST_VQE1, 0x01, 0, 129, {c.aspect}), 0) << c.what;
        CmdString_t row = leaf(80, 0, c.enc, nullptr, 104);
        ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, c.value);
        Enc e = encode(c.enc, r);
        EXPECT_EQ(e.result, 0) << c.what;
        EXPECT_EQ(e.msgs, c.sent) << c.what;
    }
}

} // namespace vqe_crop_test
