// One value to several items, the signed shapes (crop, corner pin), the
// transitions, the corner reset and the non-linear pattern with its on item.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "tests/varnix/support/feat_kit.h"

using namespace feat_kit;

namespace {

// Checks encoders that turn one client value into messages for several items, plus two with
// special shapes: a corner reset that sends no data and a pattern that travels with a separate on
// item. Tables pair each encoder with the item numbers, signs and scales it must produce, and the
// tests build the expected hex from them and compare whole message lists, so order counts as much
// as content. One refused item fails the whole command. The pattern decoder goes the other way: it
// reads both stored messages in order and lets the on item decide between the pattern's name and
// "null".
class VqeFeatItems : public Fixture {};

// One wrapper encoder and the items it must write.
struct MultiCase {
    const char *name;
    EncFunc enc;
    // True for an on/off item with one data byte, false for a scaled value with two. It also
    // selects cmd1, the value text and the expected header in the test.
    bool byte;
    // The cmd2 numbers in sending order, which is not always ascending: defocus_all goes 110, 112,
    // 111, 113. Sorting a list would break the comparison.
    std::vector<uint16_t> ids;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A wrapper is covered by both the write and the read check as soon as it has a row
// here.
const std::vector<MultiCase> &multi_cases()
{
    static const std::vector<MultiCase> cases = {
        {"border_all", vqe_enc_border_all, false, {1, 2, 3, 4}},
        {"border_h", vqe_enc_border_h, false, {1, 2}},
        {"border_v", vqe_enc_border_v, false, {3, 4}},
        {"bordersoft_all", vqe_enc_bordersoft_all, false, {15, 10}},
        {"defocus_all", vqe_enc_defocus_all, false, {110, 112, 111, 113}},
        {"defocus_h", vqe_enc_defocus_h, false, {110, 111}},
        {"defocus_v", vqe_enc_defocus_v, false, {112, 113}},
        {"defocus_videoall", vqe_enc_defocus_videoall, false, {110, 112}},
        {"defocus_keyall", vqe_enc_defocus_keyall, false, {111, 113}},
        {"blur_all", vqe_enc_blur_all, false, {115, 117, 116, 118}},
        {"blur_h", vqe_enc_blur_h, false, {115, 116}},
        {"blur_v", vqe_enc_blur_v, false, {117, 118}},
        {"blur_videoall", vqe_enc_blur_videoall, false, {115, 117}},
        {"blur_keyall", vqe_enc_blur_keyall, false, {116, 118}},
        {"sepia_mixall", vqe_enc_sepia_mixall, false, {152, 153}},
        {"poster_solar", vqe_enc_poster_solar, true, {101, 100}},
        {"contrast", vqe_enc_contrast, true, {98, 99}},
        {"front_vinvert", vqe_enc_front_vinvert, true, {123, 125}},
        {"front_hinvert", vqe_enc_front_hinvert, true, {122, 124}},
        {"back_vinvert", vqe_enc_back_vinvert, true, {114, 118}},
        {"back_hinvert", vqe_enc_back_hinvert, true, {113, 117}},
        {"wave_random_all", vqe_enc_wave_random_all, false, {233, 234}},
        {"mosaicglass_random_all", vqe_enc_mosaicglass_random_all, false, {233, 234}},
        {"ripple_random_all", vqe_enc_ripple_random_all, false, {236, 237}},
        {"beveled_all", vqe_enc_beveled_all, false, {160, 161, 162, 163}},
        {"beveled_h", vqe_enc_beveled_h, false, {160, 161}},
        {"beveled_v", vqe_enc_beveled_v, false, {162, 163}},
        {"beveledintensity_all", vqe_enc_beveledintensity_all, false, {167, 168, 169, 170}},
        {"beveledlum_all", vqe_enc_beveledlum_all, false, {64, 68, 72, 76}},
        {"beveledsat_all", vqe_enc_beveledsat_all, false, {65, 69, 73, 77}},
        {"beveledhue_all", vqe_enc_beveledhue_all, false, {66, 70, 74, 78}},
        {"keyborder_width_all", vqe_enc_keyborder_width_all, false, {352, 353}},
        {"sketchsharp_all", vqe_enc_sketchsharp_all, false, {326, 327}},
        {"artedge_width_h", vqe_enc_artedge_width_h, false, {384, 385}},
        {"artedge_width_v", vqe_enc_artedge_width_v, false, {386, 387}},
        {"artedge_width_all", vqe_enc_artedge_width_all, false, {384, 385, 386, 387}},
        {"artedge_pos_all", vqe_enc_artedge_pos_all, false, {388, 389, 390, 391}},
        {"artedge_soft_all", vqe_enc_artedge_soft_all, false, {394, 395, 392, 393}},
        {"flexshadow_size_all", vqe_enc_flexshadow_size_all, false, {418, 419}},
    };
    return cases;
}

// Writes cmd2 as it stands in a message, high byte first: 528 is 0x0210 and gives "02 10". The
// text needs six characters with its end, so the buffer of eight is enough.
std::string cmd2_hex(uint16_t cmd2)
{
    char t[8];
    snprintf(t, sizeof t, "%02X %02X", cmd2 >> 8, cmd2 & 0xFF);
    return t;
}

// The row's own cmd2 is 0 and must not appear in any message, since the wrapper puts its item
// numbers in that place. For border_h and "10" the expected list is item 00 01, then 00 02, both
// with the same two scaled bytes.
TEST_F(VqeFeatItems, EveryWrapperWritesItsItemsInOrder)
{
    for (const MultiCase &c : multi_cases()) {
        // The 8-bit wrappers carry on/off items of cmd1 50; the 16-bit ones
        // a plain scaled item of cmd1 88 (scale 56).
        CmdString_t row = c.byte ? leaf(50, 0, c.enc) : leaf(88, 0, c.enc, nullptr, 56);
        ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, c.byte ? "true" : "10");
        Enc e = encode(c.enc, r);
        Msgs want;
        for (uint16_t id : c.ids)
            want.push_back(c.byte ? "03 08 05 01 B2 " + cmd2_hex(id) + " 01"
                                  : "03 08 06 01 D8 " + cmd2_hex(id) + " " + scaled("10", 56));
        EXPECT_EQ(e.result, 0) << c.name;
        EXPECT_EQ(e.msgs, want) << c.name;

        // A read carries no data and leaves the write bit 80 out of cmd1, so B2 becomes 32 and D8
        // becomes 58, while the items and their order stay the same.
        ClientCmdData_t rd = vqe1_record(&row, CMDID_READ);
        Enc reads = encode(c.enc, rd);
        Msgs headers;
        for (uint16_t id : c.ids)
            headers.push_back(std::string(c.byte ? "03 08 04 01 32 " : "03 08 04 01 58 ") + cmd2_hex(id));
        EXPECT_EQ(reads.msgs, headers) << c.name;
    }
}

// A wrapper adds no checks of its own to the expectation: text that is neither on nor off, text
// that is no number and the raw verb all come back as -1.
TEST_F(VqeFeatItems, WrappersRefuseWhatTheirItemsRefuse)
{
    CmdString_t row = leaf(50, 0, vqe_enc_contrast);
    ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, "maybe");
    EXPECT_EQ(encode(vqe_enc_contrast, r).result, -1);
    CmdString_t srow = leaf(88, 0, vqe_enc_border_all, nullptr, 56);
    ClientCmdData_t s = vqe1_record(&srow, CMDID_PUT, "ten");
    EXPECT_EQ(encode(vqe_enc_border_all, s).result, -1);
    ClientCmdData_t raw = vqe1_record(&srow, CMDID_RAW);
    EXPECT_EQ(encode(vqe_enc_border_all, raw).result, -1);
}

// ---- signed shapes --------------------------------------------------------

struct ShapeCase {
    const char *name;
    EncFunc enc;
    // The text the client sends; its sign may differ from the signs expected per item.
    const char *value;
    // item, the text it converts, its scale (single operation, format and
    // aspect 0: the S rows of the cmd1 80 scale table, else the row's 56)
    std::vector<std::tuple<uint16_t, const char *, unsigned>> items;
};

// The crops and corner pins give each item a fixed sign and use only the size of the value, so
// -12.5 and 12.5 lead to the same two messages. The transitions pass the text on as it is, -3 to
// both items.
TEST_F(VqeFeatItems, SignedShapesAndTransitions)
{
    const ShapeCase cases[] = {
        {"crop_h", vqe_enc_crop_h, "-12.5", {{26, "-12.5", 107}, {27, "12.5", 107}}},
        {"crop_h positive", vqe_enc_crop_h, "12.5", {{26, "-12.5", 107}, {27, "12.5", 107}}},
        {"crop_v", vqe_enc_crop_v, "-4", {{28, "4", 109}, {29, "-4", 109}}},
        {"crop_all", vqe_enc_crop_all, "5", {{26, "-5", 107}, {27, "5", 107}, {28, "5", 109}, {29, "-5", 109}}},
        {"corner pin X", vqe_enc_short_cornpin_allposx, "3",
         {{528, "-3", 101}, {530, "3", 101}, {532, "-3", 101}, {534, "3", 101}}},
        {"corner pin Y", vqe_enc_short_cornpin_allposy, "-7",
         {{529, "7", 103}, {531, "7", 103}, {533, "-7", 103}, {535, "-7", 103}}},
        {"transition H", vqe_enc_type_mode_transitionh, "-3", {{224, "-3", 56}, {235, "-3", 56}}},
        {"transition V", vqe_enc_type_mode_transitionv, "40", {{225, "40", 56}, {236, "40", 56}}},
    };
    for (const ShapeCase &c : cases) {
        // The row's scale of 56 is what the transitions use. The crop and corner pin items must
        // come out with their own scales instead, for example 107 for item 26.
        CmdString_t row = leaf(80, 0, c.enc, nullptr, 56);
        ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, c.value);
        Enc e = encode(c.enc, r);
        Msgs want;
        // The sign is already part of the text in the table, so the expected bytes come from
        // converting "-12.5" and "12.5" separately.
        for (const auto &[item, text, scale] : c.items)
            want.push_back("03 08 06 01 D0 " + cmd2_hex(item) + " " + scaled(text, scale));
        EXPECT_EQ(e.result, 0) << c.name;
        EXPECT_EQ(e.msgs, want) << c.name;
    }
}

// The plain record is not narrowed to one target as vqe1_record does, so each item goes to two
// hosts: 03 with target mask 03 and 04 with mask 01.
TEST_F(VqeFeatItems, SignedShapesFanOutEveryItem)
{
    // Both processors of the side, each item behind the copies of the one
    // before it.
    CmdString_t row = leaf(80, 0, vqe_enc_crop_h, nullptr, 56);
    ClientCmdData_t r = nb_kit::record(&row, CMDID_PUT, "1");
    Enc e = encode(vqe_enc_crop_h, r);
    ASSERT_EQ(e.result, 0);
    // Item 26 (1A) gets the negative value and item 27 (1B) the positive one; the two copies of an
    // item must carry the same bytes.
    std::string m = scaled("-1", 107), p = scaled("1", 107);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 06 03 D0 00 1A " + m, "04 08 06 01 D0 00 1A " + m, "03 08 06 03 D0 00 1B " + p,
                            "04 08 06 01 D0 00 1B " + p}));
}

// Without a value there is no sign to work out, and the encoder only walks its items: 529 is
// 0x0211, so the list runs 02 11, 02 13, 02 15, 02 17.
TEST_F(VqeFeatItems, SignedShapesOtherVerbs)
{
    CmdString_t row = leaf(80, 0, vqe_enc_short_cornpin_allposy, nullptr, 59);
    ClientCmdData_t r = vqe1_record(&row, CMDID_ADD);
    EXPECT_EQ(encode(vqe_enc_short_cornpin_allposy, r).msgs,
              (Msgs{"03 08 04 01 50 02 11", "03 08 04 01 50 02 13", "03 08 04 01 50 02 15", "03 08 04 01 50 02 17"}));
    // The default verb sends D2 and one zero byte per item, while the assign verb below sends D1
    // with no data at all.
    r.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(encode(vqe_enc_short_cornpin_allposy, r).msgs,
              (Msgs{"03 08 05 01 D2 02 11 00", "03 08 05 01 D2 02 13 00", "03 08 05 01 D2 02 15 00",
                    "03 08 05 01 D2 02 17 00"}));
    r.cmdid = CMDID_ASSIGN;
    Enc a = encode(vqe_enc_crop_v, r);
    EXPECT_EQ(a.msgs, (Msgs{"03 08 04 01 D1 00 1C", "03 08 04 01 D1 00 1D"}));
    r.cmdid = CMDID_FIRSTREF;
    EXPECT_EQ(encode(vqe_enc_crop_v, r).result, -1);
}

// The sign is put in front of the text, so the text is only checked once it has been joined: "abc"
// is reported as "-abc" for an item that needs a minus and unchanged for one that does not.
TEST_F(VqeFeatItems, SignedShapesRefuseWhatHasNoSign)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(80, 0, vqe_enc_crop_h, nullptr, 56);
    struct {
        EncFunc enc;
        const char *value;
        const char *line;
    } cases[] = {
        // "-diff5" is no number: the whole command goes.
        {vqe_enc_crop_h, "diff5", "vqe_enc_crop_h: value [-diff5] refused for item [26]."},
        // A relative value keeps no sign: both messages are left out.
        {vqe_enc_type_mode_transitionh, "diff5", "vqe_enc_type_mode_transitionh: value [diff5] leaves no message to send."},
        {vqe_enc_crop_all, "abc", "vqe_enc_crop_all: value [-abc] refused for item [26]."},
        {vqe_enc_crop_v, "", "vqe_enc_crop_v: value [] refused for item [28]."},
        // The 20-byte buffer holds 19 characters and the sign.
        {vqe_enc_short_cornpin_allposx, "1234567890123456789",
         "vqe_enc_short_cornpin_allposx: value [1234567890123456789] is too long."},
        {vqe_enc_type_mode_transitionv, "12345678901234567890",
         "vqe_enc_type_mode_transitionv: value [12345678901234567890] is too long."},
    };
    // All cases share one row; the encoder called is the one from the table, and each refusal has
    // to leave its own line in the log.
    for (const auto &c : cases) {
        ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, c.value);
        EXPECT_EQ(encode(c.enc, r).result, -1) << c.value;
        EXPECT_TRUE(log.has(c.line)) << c.line << "\n" << log.text();
    }
    // 18 digits and a "-" still fit.
    ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, "0.0000000000000001");
    EXPECT_EQ(encode(vqe_enc_crop_h, r).result, 0);
}

// The reset is a bare trigger: "true" produces cmd1 F0 and cmd2 104 (68) with a count of 04, and
// the value itself is not sent. There is nothing to read back, so reads are refused like the other
// verbs.
TEST_F(VqeFeatItems, CornerReset)
{
    CmdString_t row = leaf(112, 104, vqe_enc_reset_corner);
    ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, "true");
    Enc e = encode(vqe_enc_reset_corner, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 04 01 F0 00 68"}));
    for (int verb : {CMDID_READ, CMDID_ADD, CMDID_ASSIGN, CMDID_DEFAULT}) {
        ClientCmdData_t o = vqe1_record(&row, verb);
        EXPECT_EQ(encode(vqe_enc_reset_corner, o).result, -1) << verb;
    }
}

// ---- non-linear pattern -----------------------------------------------------

class VqeFeatNonLinear : public Fixture {
protected:
    // The row's first number, 160, ends up as cmd2 (00 A0) in both messages. The encoder supplies
    // cmd1 itself: 52 for the pattern and 50 for its on item.
    CmdString_t row = leaf(160, 0, vqe_enc_nonlinear, vqe_dec_nonlinear);
};

// A name sends the pattern number first and then switches it on, so Wave is B4 with 01 followed by
// B2 with 01. "null" and the empty text only send the off message and leave the stored pattern
// alone.
TEST_F(VqeFeatNonLinear, PatternAndItsOnItem)
{
    ClientCmdData_t r = vqe1_record(&row, CMDID_PUT, "Wave");
    Enc e = encode(vqe_enc_nonlinear, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 05 01 B4 00 A0 01", "03 08 05 01 B2 00 A0 01"}));
    ClientCmdData_t blind = vqe1_record(&row, CMDID_SET, "Blind");
    EXPECT_EQ(encode(vqe_enc_nonlinear, blind).msgs, (Msgs{"03 08 05 01 B4 00 A0 18", "03 08 05 01 B2 00 A0 01"}));
    for (const char *off : {"null", ""}) {
        ClientCmdData_t n = vqe1_record(&row, CMDID_PUT, off);
        Enc o = encode(vqe_enc_nonlinear, n);
        EXPECT_EQ(o.result, 0) << off;
        EXPECT_EQ(o.msgs, (Msgs{"03 08 05 01 B2 00 A0 00"})) << off;
    }
}

// Verbs without a value still address both items, pattern first. This order matters to the
// decoder, which looks for the on item behind the pattern.
TEST_F(VqeFeatNonLinear, OtherVerbsAndRefusals)
{
    ClientCmdData_t r = vqe1_record(&row, CMDID_ADD);
    EXPECT_EQ(encode(vqe_enc_nonlinear, r).msgs, (Msgs{"03 08 04 01 34 00 A0", "03 08 04 01 32 00 A0"}));
    r.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(encode(vqe_enc_nonlinear, r).msgs, (Msgs{"03 08 05 01 B5 00 A0 00", "03 08 05 01 B3 00 A0 00"}));
    r.cmdid = CMDID_ASSIGN;
    EXPECT_EQ(encode(vqe_enc_nonlinear, r).msgs, (Msgs{"03 08 04 01 B4 00 A0", "03 08 04 01 B2 00 A0"}));
    nb_kit::TestLog log;
    // An unknown name fails in the conversion, and the command is refused as a whole.
    ClientCmdData_t bad = vqe1_record(&row, CMDID_PUT, "Wobble");
    EXPECT_EQ(encode(vqe_enc_nonlinear, bad).result, -1);
    EXPECT_TRUE(log.has("vqe_convert_byte_std: could not found [Wobble].")) << log.text();
    ClientCmdData_t raw = vqe1_record(&row, CMDID_RAW);
    EXPECT_EQ(encode(vqe_enc_nonlinear, raw).result, -1);
}

// The same subscription is used all through, so each step depends on the mirror state left by the
// one before it.
TEST_F(VqeFeatNonLinear, DecoderAnswersThePatternWhileItIsOn)
{
    nb_kit::Subscription s;
    subscribe(s, vqe1_record(&row, CMDID_ADD));
    // Both items are reported, since the pattern number alone does not tell whether the pattern is
    // in use.
    ASSERT_GE(report(3, 0x01, 52, 160, {1}), 0);
    ASSERT_GE(report(3, 0x01, 50, 160, {1}), 0);
    int result = -9;
    EXPECT_EQ(decode(s, &result), "Wave");
    EXPECT_EQ(result, 0);
    // Off: the on item's text.
    ASSERT_GE(report(3, 0x01, 50, 160, {0}), 0);
    EXPECT_EQ(decode(s), "null");
    // Nothing changed: nothing to tell.
    settle(3, 0x01, 52, 160);
    // Both have to be settled; a change left on the on item would still produce a text.
    settle(3, 0x01, 50, 160);
    EXPECT_EQ(decode(s), "");
    // The pattern changed, its on item not.
    ASSERT_GE(report(3, 0x01, 52, 160, {3}), 0);
    EXPECT_EQ(decode(s), "");
    // With the tally option every value is told.
    TallyMode = 1;
    EXPECT_EQ(decode(s), "null");
    // Pattern 3 was stored while the item was off, and switching it on is enough to bring up its
    // name.
    ASSERT_GE(report(3, 0x01, 50, 160, {1}), 0);
    EXPECT_EQ(decode(s), "Ripple");
}

// The stored messages are handed over directly instead of coming from the encoder, so each case
// can stop the decoder at a different step: the first message, the search for the second, or the
// second itself.
TEST_F(VqeFeatNonLinear, DecoderFailsOnStoredMessagesItCannotUse)
{
    nb_kit::TestLog log;
    ClientCmdData_t r = vqe1_record(&row, CMDID_ADD);
    // Gives the pattern item a changed value, so a good first message has something to read and
    // the decoder can go on to the second.
    ASSERT_GE(report(3, 0x01, 52, 160, {1}), 0);
    struct {
        // The decoder expects cmd1 52 and then 50. A single message ends the search, a second 52
        // is not the on item, and host 0 with target 0 cannot be used in either place.
        std::vector<Bytes> stored;
        const char *line;
    } cases[] = {
        {{vqe_msg(0, 0, 52, 160)}, "vqe_dec_nonlinear: vqe_skip_command_nohostcm returns -1, EXIT"},
        {{vqe_msg(3, 1, 52, 160)}, "vqe_dec_nonlinear: vqe_skip_to_nextcommand returns -1, EXIT"},
        {{vqe_msg(3, 1, 52, 160), vqe_msg(3, 1, 52, 160)}, "vqe_dec_nonlinear: vqe_skip_to_nextcommand returns -1, EXIT"},
        {{vqe_msg(3, 1, 52, 160), vqe_msg(0, 0, 50, 160)},
         "vqe_dec_nonlinear: vqe_skip_command_nohostcm(2nd) returns -1, EXIT"},
    };
    for (const auto &c : cases) {
        nb_kit::Subscription s;
        nb_kit::subscribe(s, c.stored, r);
        int result = 0;
        std::string v = decode(s, &result);
        EXPECT_EQ(result, -1) << c.line;
        EXPECT_EQ(v, "");
        EXPECT_TRUE(log.has(c.line)) << c.line << "\n" << log.text();
    }
    // A stored message whose count runs past its frame.
    nb_kit::Subscription s;
    Bytes broken = vqe_msg(3, 1, 52, 160);
    // Byte 2 is the count. The message has four bytes behind it, so 9 claims five that are not
    // there.
    broken[2] = 9;
    nb_kit::subscribe(s, {broken}, r);
    int result = 0;
    decode(s, &result);
    EXPECT_EQ(result, -1);
    // Either step may be the one that notices the bad count, so both lines are accepted, but the
    // result has to be -1 in both cases.
    EXPECT_TRUE(log.has("vqe_dec_nonlinear: vqe_skip_command_nohostcm returns -1, EXIT") ||
                log.has("vqe_dec_nonlinear: vqe_dec_pack_vqecommand_refch returns -1, EXIT"))
        << log.text();
}

} // namespace
