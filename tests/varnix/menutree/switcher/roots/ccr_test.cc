// CCR menu: the rows of the two colour correctors, the mask leaves (cmd1
// plus the mask number), the mask pattern number, the spot auto start and
// the mask position pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/roots_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/roots/ccr.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"

namespace {

using namespace roots_kit;

// Drives the CCR menu in both directions: a menu path and a verb go in and the switcher messages
// that come out are compared byte by byte, or a reported item goes in and the decoded text is
// compared. An expected message holds two leading bytes, the count of the bytes that follow, the
// region, cmd1, cmd2 and the data. The region comes from the CCR1 or CCR2 row and the mask number
// is added to cmd1, so both correctors can share one set of tables. The position leaves also read
// the mirror that report() fills, so the report has to come first.
class CCR : public CleanMirrors {};

// ---- the Edge cases ---------------------------------------------------------

TEST_F(CCR, EdgeCases)
{
    // Pattern#1234 on Mask 2 of CCR2 shows how an address is put together: cmd1 0x41 plus mask
    // number 1 is 0x42, with the set bit 0x80 it becomes C2, and 1234 travels as the BCD bytes 12
    // 34. Auto Start can be started but not stopped: true sends 02, while false gives -1 and no
    // message. Reading Multi takes two messages, one for item 22 and one for item 23.
    const PathCase cases[] = {
        {CMDID_SET, "CCR@CCR2@Primary CCR@Mask 2 Adjust@Mask Ptn Select@Pattern#1234", 0, {"01 03 05 17 C2 00 12 34"}},
        {CMDID_SET, "CCR@CCR1@Spot CCR/Output@Auto@Auto Start#false", -1, {}},
        {CMDID_SET, "CCR@CCR1@Spot CCR/Output@Auto@Auto Start#true", 0, {"01 03 04 16 96 31 02"}},
        {CMDID_GET, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Multi", 0, {"01 03 03 16 42 22", "01 03 03 16 42 23"}},
    };
    expect_walks(cases);
}

// Pos H and Pos V are halves of one item, H in the first two data bytes and V in the last two, so
// an absolute set of one half has to fill in the other from the mirror. The two reported halves
// differ, which makes a swapped or lost half visible in the messages and in the decoded texts.
TEST_F(CCR, PositionKeepsTheOtherHalfOfTheMirror)
{
    // Mask 1 of CCR1: H 0x1234, V 0x5678 as the switcher reports them.
    ASSERT_GE(report({0x16, 0x51, 0x8E, 0x12, 0x34, 0x56, 0x78}), 0);
    // The expected code is computed instead of written out, on scale 22, the scale number that
    // kRows lists for both position leaves. The conversion has to succeed here, otherwise the
    // texts built from code would not stand for a 10.
    uint16_t code = 0;
    ASSERT_NE(scv_asc2para(&code, "10", 22), 0);
    char want[64];
    // Each byte of the 16-bit code is printed as two upper case digits, high byte first, to match
    // the text form of the walked messages. cmd1 is 0x51 with the set bit, D1, and cmd2 is 0x86
    // with the absolute mark 0x08, 8E. The 12 34 in front is the H half from the report.
    snprintf(want, sizeof want, "01 03 07 16 D1 8E 12 34 %02X %02X", code >> 8, code & 0xFF);
    Walked v = walk(CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos V#10");
    EXPECT_EQ(v.result, 0);
    EXPECT_EQ(v.messages, std::vector<std::string>{want});
    // V is expected as 56 78 although Pos V was set to 10 just before: a walk builds the message
    // but leaves the mirror as reported. Two sets in a row therefore both start from the last
    // report, not from each other.
    snprintf(want, sizeof want, "01 03 07 16 D1 8E %02X %02X 56 78", code >> 8, code & 0xFF);
    Walked h = walk(CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos H#10");
    EXPECT_EQ(h.messages, std::vector<std::string>{want});
    // A relative step carries the other half as 0 and no absolute mark.
    const PathCase cases[] = {
        {CMDID_SET, "CCR@CCR2@Secondary CCR@Mask 2 Adjust@Position@Pos V#diff-3", 0, {"01 03 07 17 D2 86 00 00 FF FD"}},
        {CMDID_GET, "CCR@CCR2@Secondary CCR@Mask 2 Adjust@Position@Pos H", 0, {"01 03 03 17 52 8E"}},
        {CMDID_ASSIGN, "Knob1#CCR@CCR2@Secondary CCR@Mask 2 Adjust@Position@Pos H", 0, {"01 03 03 17 D2 86"}},
        {CMDID_DEFAULT, "CCR@CCR2@Secondary CCR@Mask 2 Adjust@Position@Pos H", 0, {"01 03 07 20 85 01 03 17 D2 8E"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos V#ten", -1, {}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos V#", -1, {}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos V#diffx", -1, {}},
    };
    // The step of -3 goes out as the two's complement FF FD with cmd2 86. The assign uses 86 as
    // well, while the get and the default carry the mark and use 8E. A word, an empty value and a
    // diff without a number are each refused with -1 and send nothing.
    expect_walks(cases);
    // The decoders take the two halves of the item.
    Subscription sh, sv;
    ASSERT_TRUE(subscribed(sh, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos H"));
    ASSERT_TRUE(subscribed(sv, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos V"));
    // Both subscriptions cover the same four data bytes, so the decoder of the row alone decides
    // which half is shown: 12 34 for H and 56 78 for V. The values are still those of the report
    // at the top, whatever the walks in between have sent.
    EXPECT_EQ(decode(sh), swr_kit::scale_text(0x1234, 22));
    EXPECT_EQ(decode(sv), swr_kit::scale_text(0x5678, 22));
}

// ---- the rows --------------------------------------------------------------------

const RowCase kRows[] = {
    {"CCR@CCR1@Input Process@CCR@CCR", 0x00, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Input Process@CCR@Unity", 0x00, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Input Process@Input Process@Input Process", 0x01, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Input Process@Input Process@Unity", 0x01, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Input Process@Input Process@Input Process@V Gain", 0x21, 0x00, ktr_enc_short_std, ktr_dec_short_std, 22},
    {"CCR@CCR1@Input Process@Input Process@Input Process@Hue", 0x21, 0x03, ktr_enc_short_std, ktr_dec_short_std, 20},
    {"CCR@CCR1@Input Process@Input Process@Input Process@Black", 0x21, 0x04, ktr_enc_short_std, ktr_dec_short_std, 46},
    {"CCR@CCR1@Primary CCR@Primary CCR@Primary CCR", 0x10, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Primary CCR@Unity", 0x10, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@Red", 0x30, 0x01, ktr_enc_short_std, ktr_dec_short_std, 18},
    {"CCR@CCR1@Primary CCR@Primary CCR Adjust@White@All", 0x30, 0x10, ktr_enc_short_std, ktr_dec_short_std, 6},
    {"CCR@CCR1@Primary CCR@Primary CCR Adjust@Gamma@Blue", 0x30, 0x23, ktr_enc_short_std, ktr_dec_short_std, 18},
    {"CCR@CCR1@Primary CCR@Primary CCR Adjust@Knee@Green", 0x30, 0x32, ktr_enc_short_std, ktr_dec_short_std, 47},
    {"CCR@CCR1@Primary CCR@Mask", 0x10, 0x12, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Primary Mask", 0x10, 0x10, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Mask Invert", 0x10, 0x11, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Primary Mask@Mask 2@Box@Right", 0x53, 0x03, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18},
    {"CCR@CCR1@Primary CCR@Primary Mask@Mask 1@Box@Soft", 0x53, 0x04, ktr_enc_ccr_mask_short, ktr_dec_short_std, 3},
    {"CCR@CCR1@Primary CCR@Primary Mask@Mask 1@Pattern@Size", 0x51, 0xA7, ktr_enc_ccr_mask_short, ktr_dec_short_std, 3},
    {"CCR@CCR1@Primary CCR@Primary Mask@Mask 1@Pattern@Pattern", 0x41, 0x00, ktr_enc_ccr_pattern, ktr_dec_ccr_pattern, -1},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Mask Source", 0x41, 0xFF, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Mask Source@Box@Top", 0x53, 0x00, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Position", 0x41, 0x15, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos H", 0x51, 0x86, ktr_enc_ccr_position_an, ktr_dec_position_an_h, 22},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos V", 0x51, 0x86, ktr_enc_ccr_position_an, ktr_dec_position_an_v, 22},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Multi", 0x41, 0x22, ktr_enc_ccr_multi, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Multi@H Multi", 0x51, 0xB4, ktr_enc_ccr_mask_short, ktr_dec_short_std, 128},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Multi@V Multi", 0x51, 0xB5, ktr_enc_ccr_mask_short, ktr_dec_short_std, 128},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Multi@Invert Type", 0x41, 0x17, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Aspect", 0x41, 0x03, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Aspect@Aspect", 0x51, 0xA0, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Rotation", 0x41, 0x06, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Rotation@Angle@Angle", 0x51, 0xB3, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Rotation@Speed@Speed", 0x51, 0xB1, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18},
    {"CCR@CCR1@Primary CCR@Mask 1 Adjust@Mask Ptn Select@Soft", 0x51, 0xF0, ktr_enc_ccr_mask_short, ktr_dec_short_std, 3},
    {"CCR@CCR1@Secondary CCR@2nd CCR@2nd CCR", 0x11, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Secondary CCR@2nd CCR@Unity", 0x11, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Secondary CCR@2nd CCR Adj@Blue@Lum", 0x31, 0x00, ktr_enc_short_std, ktr_dec_short_std, 18},
    {"CCR@CCR1@Secondary CCR@2nd CCR Adj@Cyan@Sat", 0x31, 0x11, ktr_enc_short_std, ktr_dec_short_std, 6},
    {"CCR@CCR1@Secondary CCR@2nd CCR Adj@Green@Hue", 0x31, 0x22, ktr_enc_short_std, ktr_dec_short_std, 20},
    {"CCR@CCR1@Secondary CCR@2nd CCR Adj@Yellow@Lum", 0x31, 0x30, ktr_enc_short_std, ktr_dec_short_std, 18},
    {"CCR@CCR1@Secondary CCR@2nd CCR Adj@Red@Sat", 0x31, 0x41, ktr_enc_short_std, ktr_dec_short_std, 6},
    {"CCR@CCR1@Secondary CCR@2nd CCR Adj@Magenta@Hue", 0x31, 0x52, ktr_enc_short_std, ktr_dec_short_std, 20},
    {"CCR@CCR1@Secondary CCR@Mask", 0x11, 0x12, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Secondary CCR@2nd Mask", 0x11, 0x10, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Secondary CCR@Primary/Secondary Mask", 0x10, 0x10, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Secondary CCR@Mask Invert", 0x11, 0x11, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Secondary CCR@Pri/Sec Mask Invert", 0x10, 0x11, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Secondary CCR@Primary Mask@Mask 2@Pattern@Soft", 0x51, 0xF0, ktr_enc_ccr_mask_short, ktr_dec_short_std, 3},
    {"CCR@CCR1@RGB Clip@RGB Clip@RGB Clip", 0x12, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@RGB Clip@RGB Clip@Unity", 0x12, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@RGB Clip@RGB Clip Adjust@Dark@Green", 0x32, 0x02, ktr_enc_short_std, ktr_dec_short_std, 55},
    {"CCR@CCR1@RGB Clip@RGB Clip Adjust@White@All", 0x32, 0x10, ktr_enc_short_std, ktr_dec_short_std, 55},
    {"CCR@CCR1@Luminance Process@Lum Proc@Lum Proc", 0x13, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Luminance Process@Lum Proc@Unity", 0x13, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Luminance Process@Bound@Level@Over B", 0x33, 0x00, ktr_enc_short_std, ktr_dec_short_std, 52},
    {"CCR@CCR1@Luminance Process@Bound@Level@Mid B", 0x33, 0x10, ktr_enc_short_std, ktr_dec_short_std, 51},
    {"CCR@CCR1@Luminance Process@Bound@Level@Dark Mid", 0x33, 0x20, ktr_enc_short_std, ktr_dec_short_std, 53},
    {"CCR@CCR1@Luminance Process@Bound@Level@Under D", 0x33, 0x30, ktr_enc_short_std, ktr_dec_short_std, 54},
    {"CCR@CCR1@Luminance Process@Bound@Soft@Over B", 0x33, 0x01, ktr_enc_short_std, ktr_dec_short_std, 49},
    {"CCR@CCR1@Luminance Process@Bound@Soft@Dark Mid", 0x33, 0x21, ktr_enc_short_std, ktr_dec_short_std, 48},
    {"CCR@CCR1@Luminance Process@Mode", 0x13, 0x20, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Luminance Process@Mode@Y Modify@White", 0x33, 0xA0, ktr_enc_short_std, ktr_dec_short_std, 6},
    {"CCR@CCR1@Luminance Process@Mode@Y Modify@Y Dark", 0x33, 0xA3, ktr_enc_short_std, ktr_dec_short_std, 25},
    {"CCR@CCR1@Luminance Process@Lum Proc Adj@Dark@Tint Lum", 0x33, 0x40, ktr_enc_short_std, ktr_dec_short_std, 18},
    {"CCR@CCR1@Luminance Process@Lum Proc Adj@Mid@Hue", 0x33, 0x52, ktr_enc_short_std, ktr_dec_short_std, 81},
    {"CCR@CCR1@Luminance Process@Lum Proc Adj@Bright@Hue Delay", 0x33, 0x92, ktr_enc_short_std, ktr_dec_short_std, 20},
    {"CCR@CCR1@Luminance Process@Lum Proc Adj@Mid@C Gain", 0x33, 0x81, ktr_enc_short_std, ktr_dec_short_std, 6},
    {"CCR@CCR1@Luminance Process@Lum Mask", 0x13, 0x10, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Luminance Process@Mask Invert", 0x13, 0x11, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Out Proc@Out Proc", 0x14, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Out Proc@Out Proc@Black", 0x34, 0x04, ktr_enc_short_std, ktr_dec_short_std, 46},
    {"CCR@CCR1@Spot CCR/Output@Out Proc@Unity", 0x14, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Spot CCR/Output@Outer Proc@Outer Proc", 0x15, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Outer Proc@Outer Proc@C Gain", 0x35, 0x02, ktr_enc_short_std, ktr_dec_short_std, 22},
    {"CCR@CCR1@Spot CCR/Output@Outer Proc@Unity", 0x15, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Spot CCR/Output@Spot CCR@Spot CCR", 0x16, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Spot CCR@Spot CCR@Lum", 0x36, 0x00, ktr_enc_short_std, ktr_dec_short_std, 25},
    {"CCR@CCR1@Spot CCR/Output@Spot CCR@Spot CCR@Hue", 0x36, 0x02, ktr_enc_short_std, ktr_dec_short_std, 81},
    {"CCR@CCR1@Spot CCR/Output@Spot CCR@Unity", 0x16, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@Spot CCR/Output@Auto@Sample Mark", 0x16, 0x31, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Auto@Sample Mark@Pos V", 0x36, 0x31, ktr_enc_short_std, ktr_dec_short_std, 18},
    {"CCR@CCR1@Spot CCR/Output@Auto@Sample Mark@Size", 0x36, 0x32, ktr_enc_short_std, ktr_dec_short_std, 50},
    {"CCR@CCR1@Spot CCR/Output@Auto@Auto Start", 0x16, 0x31, ktr_enc_ccr_autostart, ktr_dec_ccr_autostart, -1},
    {"CCR@CCR1@Spot CCR/Output@Key Adjust@Lum", 0x36, 0x10, ktr_enc_short_std, ktr_dec_short_std, 25},
    {"CCR@CCR1@Spot CCR/Output@Key Adjust@Gain", 0x36, 0x13, ktr_enc_short_std, ktr_dec_short_std, 18},
    {"CCR@CCR1@Spot CCR/Output@Window", 0x16, 0x32, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Window@Hue", 0x36, 0x22, ktr_enc_short_std, ktr_dec_short_std, 3},
    {"CCR@CCR1@Spot CCR/Output@Mask", 0x16, 0x12, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Spot Mask", 0x16, 0x10, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@Spot CCR/Output@Mask Invert", 0x16, 0x11, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@YUV Clip@YUV Clip@YUV Clip", 0x17, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@YUV Clip@YUV Clip@Unity", 0x17, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@YUV Clip@YUV Clip Adjust@Luminance@Dark", 0x37, 0x10, ktr_enc_short_std, ktr_dec_short_std, 31},
    {"CCR@CCR1@YUV Clip@YUV Clip Adjust@Chroma@V Nega", 0x37, 0x50, ktr_enc_short_std, ktr_dec_short_std, 32},
    {"CCR@CCR1@YUV Clip/RGB Clip@YUV Clip@Unity", 0x17, 0x01, ktr_enc_byte_std, nullptr, -1},
    {"CCR@CCR1@YUV Clip/RGB Clip@RGB Clip@RGB Clip", 0x12, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
    {"CCR@CCR1@YUV Clip/RGB Clip@YUV Clip Adjust@Chroma@U Posi", 0x37, 0x20, ktr_enc_short_std, ktr_dec_short_std, 32},
    {"CCR@CCR1@YUV Clip/RGB Clip@RGB Clip Adjust@Dark@Red", 0x32, 0x01, ktr_enc_short_std, ktr_dec_short_std, 55},
    {"CCR@CCR1@YUV Clip/RGB Clip@CCR@CCR", 0x00, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1},
};

// Checks the tables themselves, not messages: first the entries of kRows, then the rows above the
// leaves that supply the region and the mask number. The cmd1 listed for a mask leaf is the base
// value without the mask number, so Box@Right of Mask 2 is listed with 0x53, just like Box@Soft of
// Mask 1.
TEST_F(CCR, RowsOfTheListing)
{
    // A fatal failure inside the helper would only leave the helper. The wrapper ends this test as
    // well, so the checks below don't add noise about tables already known to be wrong.
    ASSERT_NO_FATAL_FAILURE(expect_rows(kRows));
    // Both correctors share every table below their row.
    const CmdString_t *c1 = row_at("CCR@CCR1");
    const CmdString_t *c2 = row_at("CCR@CCR2");
    // Both pointers are dereferenced below, so a missing row has to end the test here; with an
    // EXPECT the whole test program could crash.
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    // The pointers are compared, not the contents. As both rows lead to one table, a change to a
    // row below CCR1 changes CCR2 too, and the region in CD_EA is what keeps the messages of their
    // leaves apart.
    EXPECT_EQ(c1->child, CCRV01_tbl);
    EXPECT_EQ(c2->child, CCRV01_tbl);
    EXPECT_EQ(cd_value(c1, CD_EA), 0x16);
    EXPECT_EQ(cd_value(c2, CD_EA), 0x17);
    // The corrector rows are branches, yet they have a command of their own for the default verb.
    // cmd1 0x04 with the set bit gives 84, then comes 0D, as in the message 20 84 0D 05 68 for
    // CCR1; CCR2 ends in 69. They have no decoder, and MaskLeavesByVerb shows that a get on such a
    // row is refused.
    for (const CmdString_t *c : {c1, c2}) {
        EXPECT_EQ(c->cmd1, 0x04);
        EXPECT_EQ(c->cmd2, 0x0D);
        EXPECT_EQ(c->encfunc, ktr_enc_defaultrecall);
        EXPECT_EQ(c->decfunc, nullptr);
    }
    // These are the eight names that follow CCR1 in the paths of kRows, from Input Process to YUV
    // Clip/RGB Clip. A row added to the table needs this count raised, and its leaves are covered
    // only once they are listed in kRows.
    EXPECT_EQ(rows_of(CCRV01_tbl), 8);
    // The mask rows set the mask number.
    EXPECT_EQ(cd_value(row_at("CCR@CCR1@Luminance Process@Mask 2 Adjust"), CD_NUMARG1), 1);
    // Mask numbers count from 0, one less than the number in the name. The Mask n Adjust rows set
    // the number, and so do the Mask n rows below Primary Mask, so a leaf gets its mask on either
    // road.
    EXPECT_EQ(cd_value(row_at("CCR@CCR1@Spot CCR/Output@Primary Mask@Mask 1"), CD_NUMARG1), 0);
    EXPECT_EQ(row_at("CCR@CCR1@Spot CCR/Output@Mask 1 Adjust")->child, CCRV01H0204_tbl);
}

// Reads on CCR2 the rows that kRows lists for CCR1, which proves the shared tables under the
// second region. The expected bytes are worked out from the columns of each entry and compared
// with the first message only; the second one that Multi sends is covered by EdgeCases.
TEST_F(CCR, EveryRowWalksToItsCorrector)
{
    // A read of every leaf of the listing on CCR2 goes to region 0x17 with
    // the row's cmd1 (plus the mask) and cmd2 (with the absolute mark on the
    // 16-bit items).
    for (const RowCase &c : kRows) {
        std::string path = c.path;
        // Eight characters is exactly the length of CCR@CCR1, so the rest of the path stays as
        // listed. An entry with a prefix of another length would be cut in the wrong place.
        path.replace(0, 8, "CCR@CCR2");
        Walked w = walk(CMDID_GET, path);
        if (c.dec == nullptr)
            continue; // the Unity rows are only written
        // Calling front() on an empty list is undefined, so a row that unexpectedly refuses the
        // read has to end the test before the bytes are looked at.
        ASSERT_FALSE(w.raw.empty()) << path;
        const Bytes &m = w.raw.front();
        EXPECT_EQ(m[3], 0x17) << path;
        // kRows has no column for the mask number, so it is taken from the path. A path without
        // Mask 2 counts as mask 0, which adds nothing to cmd1.
        int mask = path.find("Mask 2") != std::string::npos ? 1 : 0;
        int cmd1 = c.cmd1;
        // In kRows the mask leaves use cmd1 0x41, 0x51 and 0x53, and the other rows stay at 0x37
        // or below, so this limit separates the two groups. Box@Right of Mask 2, for example, is
        // read with 0x53 + 1 = 0x54.
        if (cmd1 >= 0x41)
            cmd1 += mask;
        EXPECT_EQ(m[4], cmd1) << path;
        bool analog = c.scv >= 0;
        // A scale number of 0 or more marks a 16-bit item, which is read with 0x08 set in cmd2:
        // the pattern Size at 0xA7 is asked for as 0xAF. Entries with -1, the pattern number among
        // them, keep cmd2 as listed.
        EXPECT_EQ(m[5], analog ? (c.cmd2 | 0x08) : c.cmd2) << path;
    }
}

// ---- the mask leaves ---------------------------------------------------------------

TEST_F(CCR, MaskLeavesByVerb)
{
    // Each kind of mask leaf goes through the verbs. A set puts 0x80 on cmd1 and appends the
    // value, a get leaves cmd1 plain, an assign has the set bit but no value, and a default wraps
    // the address in a message to region 20. For the Aspect byte of Mask 2 that gives 42 03 for
    // the get, C2 03 for the assign and 85 01 03 16 C2 03 after region 20 for the default.
    const PathCase cases[] = {
        // bytes
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Rotation#Speed", 0, {"01 03 04 16 C1 06 04"}},
        {CMDID_SET, "CCR@CCR2@Primary CCR@Mask 2 Adjust@Mask Source#Pattern", 0, {"01 03 04 17 C2 FF 01"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Multi@Invert Type#3", 0, {"01 03 04 16 C2 17 04"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Rotation#Magnitude", -1, {}},
        {CMDID_GET, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect", 0, {"01 03 03 16 42 03"}},
        {CMDID_ASSIGN, "Knob0#CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect", 0, {"01 03 03 16 C2 03"}},
        {CMDID_DEFAULT, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect", 0, {"01 03 07 20 85 01 03 16 C2 03"}},
        // 16-bit
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect@Aspect#diff-1", 1, {"01 03 05 16 D2 A0 FF FF"}},
        {CMDID_GET, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect@Aspect", 0, {"01 03 03 16 52 A8"}},
        {CMDID_ASSIGN, "Knob0#CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect@Aspect", 0, {"01 03 03 16 D2 A0"}},
        {CMDID_DEFAULT, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect@Aspect", 0, {"01 03 07 20 85 01 03 16 D2 A8"}},
        {CMDID_GET, "CCR@CCR2@Luminance Process@Primary Mask@Mask 2@Box@Bottom", 0, {"01 03 03 17 54 09"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect@Aspect#1.5x", -1, {}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 2 Adjust@Aspect@Aspect#", -1, {}},
        // multi: one message per item, the same byte
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Multi#true", 0, {"01 03 04 16 C1 22 01", "01 03 04 16 C1 23 01"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Multi#maybe", -1, {}},
        {CMDID_DEFAULT, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Multi", 0,
         {"01 03 07 20 85 01 03 16 C1 2A", "01 03 07 20 85 01 03 16 C1 2B"}},
        // pattern number: four BCD digits
        {CMDID_SET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#7", 0, {"01 03 05 16 C1 00 00 07"}},
        {CMDID_SET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#9999", 0, {"01 03 05 16 C1 00 99 99"}},
        {CMDID_SET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#10000", -1, {}},
        {CMDID_SET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#-1", -1, {}},
        {CMDID_SET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#", -1, {}},
        {CMDID_SET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#12a", -1, {}},
        {CMDID_GET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern", 0, {"01 03 03 16 41 00"}},
        {CMDID_DEFAULT, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern", 0,
         {"01 03 07 20 85 01 03 16 C1 00"}},
        // auto start
        {CMDID_GET, "CCR@CCR2@Spot CCR/Output@Auto@Auto Start", 0, {"01 03 03 17 16 31"}},
        {CMDID_ASSIGN, "Knob3#CCR@CCR2@Spot CCR/Output@Auto@Auto Start", 0, {"01 03 03 17 96 31"}},
        {CMDID_DEFAULT, "CCR@CCR2@Spot CCR/Output@Auto@Auto Start", -1, {}},
        {CMDID_SET, "CCR@CCR2@Spot CCR/Output@Auto@Auto Start#True", -1, {}},
        // the branch rows serve the default verb only
        {CMDID_DEFAULT, "CCR@CCR1", 0, {"01 03 05 20 84 0D 05 68"}},
        {CMDID_DEFAULT, "CCR@CCR2", 0, {"01 03 05 20 84 0D 05 69"}},
        {CMDID_GET, "CCR@CCR2", -1, {}},
    };
    // The byte sent for a choice need not be the number shown: Invert Type 3 goes out as 04. Multi
    // carries 0x08 in its default only, where 22 and 23 become 2A and 2B; the default of the
    // Aspect byte stays at 03. Pattern 7 is padded to 00 07, and 9999 is the largest number four
    // BCD digits can hold. Auto Start compares with case, so True is refused where true is taken.
    expect_walks(cases);
}

// A refused command sends no message, so the log line is what tells a user which value was wrong.
// The texts are matched literally, encoder name included, so rewording a log line means changing
// it here too.
TEST_F(CCR, RefusalsAreLogged)
{
    // The capture has to exist before the first walk, or the lines logged by the refusals would
    // not be in it.
    nb_kit::TestLog log;
    EXPECT_EQ(walk(CMDID_SET, "CCR@CCR1@Spot CCR/Output@Auto@Auto Start#false").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_ccr_autostart: could not found [false]."));
    EXPECT_EQ(walk(CMDID_SET, "CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#12345").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_ccr_pattern: illegal pattern number [12345], 0-9999 only."));
    // A mask number other than 0 and 1 exists on no path.
    const CmdString_t *row = row_at("CCR@CCR1@Primary CCR@Mask 1 Adjust@Rotation");
    ClientCmdData_t r = swr_kit::make_record(row, CMDID_GET, "", 0x16);
    // No row holds this number, so the record is built by hand and the mask overwritten
    // afterwards. The encoder has to check it because it adds the number to cmd1: a 2 would turn
    // 0x41 into 0x43, which belongs to neither mask.
    r.num_arg1 = 2;
    EXPECT_EQ(swr_kit::encode(r).result, -1);
    EXPECT_TRUE(log.has("ktr_enc_ccr_mask_byte: illegal mask [2]."));
}

// ---- the decoders ---------------------------------------------------------------------

TEST_F(CCR, PatternAndAutoStartDecoders)
{
    // autostart and mark read the same item, 16 31, through different decoders, so a single report
    // drives both. pattern reads item 42 00, cmd1 0x41 plus 1 for Mask 2.
    Subscription pattern, autostart, mark;
    ASSERT_TRUE(subscribed(pattern, "CCR@CCR2@Primary CCR@Mask 2 Adjust@Mask Ptn Select@Pattern"));
    ASSERT_TRUE(subscribed(autostart, "CCR@CCR2@Spot CCR/Output@Auto@Auto Start"));
    ASSERT_TRUE(subscribed(mark, "CCR@CCR2@Spot CCR/Output@Auto@Sample Mark"));
    ASSERT_GE(report({0x17, 0x42, 0x00, 0x12, 0x34}), 0);
    EXPECT_EQ(decode(pattern), "1234");
    // Once a value is marked as sent, decoding it again gives an empty text, so subscribers get no
    // repeat of a value that has not changed. An empty text alone is therefore no sign of an
    // error.
    sent(pattern);
    EXPECT_EQ(decode(pattern), "");
    // The A and F of the last byte are not decimal digits, so the decoder refuses the whole item
    // and does not show the readable part 12. The result is checked along with the text because an
    // unchanged value gives an empty text too.
    ASSERT_GE(report({0x17, 0x42, 0x00, 0x12, 0xFA}), 0);
    int result = 0;
    EXPECT_EQ(decode(pattern, &result), "");
    EXPECT_EQ(result, -1);

    struct Case {
        uint8_t byte;
        const char *start; // null: not a start code (-1)
        const char *mark;
    };
    // Auto Start knows the bytes 0 and 2, where 2 is what its own set sends. Sample Mark sends 1
    // for true but shows true for 1 and for 2. So a reported 1 gives true on the mark and a
    // refusal on Auto Start, and a reported 2 gives true on both.
    const Case cases[] = {{0, "false", "false"}, {2, "true", "true"}, {1, nullptr, "true"}};
    for (const Case &c : cases) {
        ASSERT_GE(report({0x17, 0x16, 0x31, c.byte}), 0);
        // The null is replaced by an empty text before the comparison, since comparing a
        // std::string with a null pointer is undefined.
        EXPECT_EQ(decode(autostart, &result), c.start != nullptr ? c.start : "") << int(c.byte);
        EXPECT_EQ(result, c.start != nullptr ? 0 : -1);
        EXPECT_EQ(decode(mark), c.mark) << int(c.byte);
    }
    // The capture starts after the loop, so it doesn't hold the refusal of byte 1 from there. The
    // byte is logged in hex with two digits.
    nb_kit::TestLog log;
    ASSERT_GE(report({0x17, 0x16, 0x31, 0x07}), 0);
    EXPECT_EQ(decode(autostart), "");
    EXPECT_TRUE(log.has("ktr_dec_ccr_autostart: could not found [0x07]."));
}

// Checks the choice texts of the byte rows against the codes they send. The row's own table
// decides, so a text that is valid on one row can be refused on another.
TEST_F(CCR, ValueTablesOfTheCorrectors)
{
    // As a choice of Primary Mask, Mask 2 is code 03, which has nothing to do with the mask number
    // 1 that is added to cmd1. The text null is a real choice with code 00, both here and on
    // Rotation. Mode has no choice called Mask 1, so that text gives -1 although it looks like a
    // valid name.
    const PathCase cases[] = {
        {CMDID_SET, "CCR@CCR1@Primary CCR@Primary Mask#Mask 2", 0, {"01 03 04 16 90 10 03"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Primary Mask#null", 0, {"01 03 04 16 90 10 00"}},
        {CMDID_SET, "CCR@CCR1@Luminance Process@Mode#Y Modify", 0, {"01 03 04 16 93 20 03"}},
        {CMDID_SET, "CCR@CCR1@Luminance Process@Mode#Tint", 0, {"01 03 04 16 93 20 01"}},
        {CMDID_SET, "CCR@CCR1@Spot CCR/Output@Auto@Sample Mark#true", 0, {"01 03 04 16 96 31 01"}},
        {CMDID_SET, "CCR@CCR1@Spot CCR/Output@Window#On", 0, {"01 03 04 16 96 32 01"}},
        {CMDID_SET, "CCR@CCR1@YUV Clip@YUV Clip@YUV Clip#OFF", 0, {"01 03 04 16 97 00 00"}},
        {CMDID_SET, "CCR@CCR1@YUV Clip@YUV Clip@Unity#true", 0, {"01 03 04 16 97 01 01"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Mask Source#Box", 0, {"01 03 04 16 C1 FF 00"}},
        {CMDID_SET, "CCR@CCR1@Primary CCR@Mask 1 Adjust@Rotation#null", 0, {"01 03 04 16 C1 06 00"}},
        {CMDID_SET, "CCR@CCR1@Luminance Process@Mode#Mask 1", -1, {}},
    };
    expect_walks(cases);
}

} // namespace
