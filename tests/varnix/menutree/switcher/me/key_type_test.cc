// A key's Type branch: the leaves whose item follows the key's current type
// (clean mode, key position), the chroma-key sample cursor and auto start,
// the key fill, and their decoders (one switcher).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/keys_kit.h"
#include "varnix/menutree/switcher/me/key_type.h"
#include "varnix/menutree/swr_system_reads.h"

using namespace keys_kit;

namespace {

// Adds nothing of its own to KeyFixture; the name groups the tests. They work in two directions.
// Downwards, a text line is walked and the frames it produces are compared as hex text. Upwards, a
// leaf is walked with CMDID_ADD, the result becomes a Subscription, a switcher status is noted in
// the mirror, and the leaf's decoder must give the right text. For leaves that follow the key
// type, the type has to be in the mirror before the walk or decode that depends on it.
class KeyType : public KeyFixture {};

// The key type (0 = leave the mirror as it is) of key `key` of M/E-1 before
// the line is walked.
struct TypeCase {
    const char *what;
    // Zero-based: 0 is Key1 and 3 is Key4. It picks the key whose type goes into the mirror, while
    // the path names its key by itself, so the two must agree in a row that sets a type, as key 1
    // does with M/E-1@Key2. With type 0 the number has no effect.
    int key;
    // Type codes used by the rows: 1 Luminance, 2 Linear, 4 Chroma, 5 Color Vector, 8 Key Wipe
    // Pattern, 136 (0x88) Wipe Pattern.
    uint8_t type;
    int cmdid;
    const char *path;
    // What the walk returns: -1 for a refused line, 1 for accepted relative sets of positions,
    // clip and hue, but 0 for relative sets of the cursor. A get, add or assign of Clean Mode
    // returns the key type instead, so 5 there means Color Vector.
    int result;
    // Frames as hex text, in sending order. An empty list is a check of its own: the line may send
    // nothing.
    Texts messages;
};

// The third byte of a frame counts the bytes after it. A write address is the read address with
// 0x80 set: Clean Mode of a Linear Key1 is written at E0 06 and read at 60 06. These addresses go
// up by 4 per key (E0, E4, EC for Key4), the chroma-key ones by 1 (D0, D1, D2). Relative values
// are 16-bit two's complement, so diff-2 is FF FE, and go to an item 8 below the absolute one:
// Luminance Left is changed at B1 and read at B9.
const TypeCase kTypeCases[] = {
    // Clean mode follows the key type.
    {"clean mode, Linear", 0, 2, CMDID_SET, "M/E-1@Key1@Type@Clean Mode#On", 0, {"01 03 04 01 E0 06 01"}},
    {"clean mode, Luminance", 0, 1, CMDID_SET, "M/E-1@Key1@Type@Clean Mode#Off", 0, {"01 03 04 01 E0 05 00"}},
    {"clean mode, Color Vector", 0, 5, CMDID_PUT, "M/E-1@Key1@Type@Clean Mode#true", 0, {"01 03 04 01 E0 07 01"}},
    {"clean mode of Key2", 1, 2, CMDID_SET, "M/E-1@Key2@Type@Clean Mode#On", 0, {"01 03 04 01 E4 06 01"}},
    {"clean mode of Key4", 3, 1, CMDID_SET, "M/E-1@Key4@Type@Clean Mode#On", 0, {"01 03 04 01 EC 05 01"}},
    {"clean mode assign", 0, 2, CMDID_ASSIGN, "Knob1#M/E-1@Key1@Type@Clean Mode", 2, {"01 03 03 01 E0 06"}},
    {"clean mode get gives the type", 0, 5, CMDID_GET, "M/E-1@Key1@Type@Clean Mode", 5, {"01 03 03 01 60 07"}},
    {"clean mode value not in the table", 0, 2, CMDID_SET, "M/E-1@Key1@Type@Clean Mode#maybe", -1, {}},
    {"clean mode default", 0, 2, CMDID_DEFAULT, "M/E-1@Key1@Type@Clean Mode", -1, {}},
    // A type without clean mode: no write reaches item 0x00 (another
    // setting); a read still goes out (to a clean-mode item) so a
    // subscription follows the key.
    {"clean mode, Chroma, set", 0, 4, CMDID_SET, "M/E-1@Key1@Type@Clean Mode#On", -1, {}},
    {"clean mode, Wipe Pattern, assign", 0, 136, CMDID_ASSIGN, "Knob0#M/E-1@Key1@Type@Clean Mode", -1, {}},
    {"clean mode, Chroma, add", 0, 4, CMDID_ADD, "M/E-1@Key1@Type@Clean Mode", 4, {"01 03 03 01 60 05"}},
    {"clean mode, no type yet, get", 0, 0, CMDID_GET, "M/E-1@Key1@Type@Clean Mode", 0, {"01 03 03 01 60 05"}},
    {"clean mode per page", 0, 1, CMDID_SET, "M/E-1@Key1@Type@Clean Mode@Linear#On", 0, {"01 03 04 01 E0 06 01"}},
    // Key position on/off.
    {"key position, Color Vector", 1, 5, CMDID_SET, "M/E-1@Key2@Type@Key Position#On", 0,
     {"01 03 04 01 E6 2B 01", "01 03 04 01 E6 2C 01"}},
    {"key position, Luminance", 0, 1, CMDID_SET, "M/E-1@Key1@Type@Key Position#On", 0, {"01 03 04 01 E2 1A 01"}},
    {"key position, Linear", 0, 2, CMDID_SET, "M/E-1@Key1@Type@Key Position#Off", 0, {"01 03 04 01 E2 1B 00"}},
    {"key position, Chroma of Key3", 2, 4, CMDID_SET, "M/E-1@Key3@Type@Key Position#On", 0,
     {"01 03 04 01 D2 01 01"}},
    {"key position, Wipe Pattern", 0, 136, CMDID_SET, "M/E-1@Key1@Type@Key Position#On", -1, {}},
    {"key position, Key Wipe Pattern, get", 0, 8, CMDID_GET, "M/E-1@Key1@Type@Key Position", 0,
     {"01 03 03 01 62 1A"}},
    {"H Phase, Wipe Pattern, get", 0, 136, CMDID_GET, "M/E-1@Key1@Type@Key Position@H Phase", 0,
     {"01 03 03 01 62 B9", "01 03 03 01 62 BA"}},
    {"key position, Color Vector, get", 0, 5, CMDID_GET, "M/E-1@Key1@Type@Key Position", 0,
     {"01 03 03 01 62 2B", "01 03 03 01 62 2C"}},
    {"key position, Color Vector row", 0, 1, CMDID_SET, "M/E-1@Key1@Type@Key Position@Color Vector#On", 0,
     {"01 03 04 01 E2 2B 01", "01 03 04 01 E2 2C 01"}},
    // Left, Right and both by the key type.
    {"left, Luminance", 0, 1, CMDID_SET, "M/E-1@Key1@Type@Key Position@Left#diff5", 1, {"01 03 05 01 E2 B1 00 05"}},
    {"right, Linear", 0, 2, CMDID_SET, "M/E-1@Key1@Type@Key Position@Right#diff-2", 1,
     {"01 03 05 01 E2 B4 FF FE"}},
    {"both, Chroma", 0, 4, CMDID_SET, "M/E-1@Key1@Type@Key Position@H Phase#diff3", 1,
     {"01 03 05 01 D0 A7 00 03", "01 03 05 01 D0 B0 00 03"}},
    {"both, Color Vector", 1, 5, CMDID_SET, "M/E-1@Key2@Type@Key Position@H Phase#diff1", 1,
     {"01 03 05 01 E6 F3 00 01", "01 03 05 01 E6 F4 00 01"}},
    {"left get, Luminance", 0, 1, CMDID_GET, "M/E-1@Key1@Type@Key Position@Left", 0, {"01 03 03 01 62 B9"}},
    {"left, Wipe Pattern", 0, 136, CMDID_SET, "M/E-1@Key1@Type@Key Position@Left#diff5", -1, {}},
    {"left, bad relative value", 0, 1, CMDID_SET, "M/E-1@Key1@Type@Key Position@Left#diff5x", -1, {}},
    {"left, text without number", 0, 1, CMDID_SET, "M/E-1@Key1@Type@Key Position@Left#left", -1, {}},
    // The per-type H Phase rows do not read the type.
    {"H Phase of Chroma on Key2", 1, 0, CMDID_SET, "M/E-1@Key2@Type@Key Position@H Phase@Chroma#diff10", 1,
     {"01 03 05 01 D1 A7 00 0A", "01 03 05 01 D1 B0 00 0A"}},
    {"H Phase of Luminance", 0, 4, CMDID_SET, "M/E-1@Key1@Type@Key Position@H Phase@Luminance#diff10", 1,
     {"01 03 05 01 E2 B1 00 0A", "01 03 05 01 E2 B2 00 0A"}},
    {"H Phase of Linear", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Key Position@H Phase@Linear#diff10", 1,
     {"01 03 05 01 E2 B3 00 0A", "01 03 05 01 E2 B4 00 0A"}},
    {"H Phase of Color Vector", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Key Position@H Phase@Color Vector#diff10", 1,
     {"01 03 05 01 E2 F3 00 0A", "01 03 05 01 E2 F4 00 0A"}},
    // Colour-cancel key position H Phase: Left and Right of the chroma key.
    {"colour cancel H Phase", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Color Cancel@Key Position@H Phase#diff3",
     1, {"01 03 05 01 D0 B1 00 03", "01 03 05 01 D0 B2 00 03"}},
    // Sample cursor.
    {"cursor V relative", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#diff5", 0,
     {"01 03 09 01 D0 80 00 00 00 05 00 00"}},
    {"cursor size relative", 1, 0, CMDID_SET, "M/E-1@Key2@Type@Chroma Adjust@Auto@Sample Mark@Size#diff-1", 0,
     {"01 03 09 01 D1 80 00 00 00 00 FF FF"}},
    {"cursor get", 0, 0, CMDID_GET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position", 0,
     {"01 03 03 01 50 88"}},
    {"cursor assign", 0, 0, CMDID_ASSIGN, "Knob0#M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position", 0,
     {"01 03 03 01 D0 80"}},
    {"cursor default", 0, 0, CMDID_DEFAULT, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position", 0,
     {"01 03 07 20 85 01 03 01 D0 88"}},
    {"cursor bad text", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position#centre", -1, {}},
    {"cursor bad relative", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position#diff",
     -1, {}},
    // Auto start and sample mark share one byte.
    {"auto start", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start#true", 0,
     {"01 03 04 01 D0 00 03"}},
    {"auto start off", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start#false", 0,
     {"01 03 04 01 D0 00 01"}},
    {"auto start On is not in its table", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start#On", -1,
     {}},
    {"auto start default", 0, 0, CMDID_DEFAULT, "M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start", -1, {}},
    {"sample mark", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark#true", 0,
     {"01 03 04 01 D0 00 02"}},
    // Key fill: the selection and a zero byte.
    {"key fill matte", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Key Fill#Matte", 0, {"01 03 05 01 E2 00 02 00"}},
    {"key fill key bus Key3", 2, 0, CMDID_PUT, "M/E-1@Key3@Type@Key Fill#Key Bus", 0, {"01 03 05 01 EA 00 01 00"}},
    {"key fill get", 0, 0, CMDID_GET, "M/E-1@Key1@Type@Key Fill", 0, {"01 03 03 01 62 00"}},
    {"key fill assign", 0, 0, CMDID_ASSIGN, "Knob0#M/E-1@Key1@Type@Key Fill", 0, {"01 03 03 01 E2 00"}},
    {"key fill unknown", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Key Fill#Wipe", -1, {}},
    {"key fill default", 0, 0, CMDID_DEFAULT, "M/E-1@Key1@Type@Key Fill", -1, {}},
    // Standard leaves of the branch.
    {"key type", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Key Type#Wipe Pattern", 0, {"01 03 04 01 E2 05 88"}},
    {"key source", 3, 0, CMDID_SET, "M/E-2@Key4@Type@Key Source#Auto Select", 0, {"01 03 04 02 EE 01 08"}},
    {"luminance filter", 0, 0, CMDID_SET, "M/E-1@Key1@Type@Key Type@Luminance@Filter#10", 0,
     {"01 03 04 01 E2 0A 10"}},
    {"chroma clip relative", 1, 0, CMDID_SET, "M/E-1@Key2@Type@Key Type@Chroma@Clip#diff-5", 1,
     {"01 03 05 01 D1 81 FF FB"}},
    {"fill matte colour, Key2", 1, 0, CMDID_SET, "M/E-1@Key2@Type@Matte Adjust@Color 2@Hue#diff7", 1,
     {"01 03 05 01 B9 85 00 07"}},
    {"fill matte", 3, 0, CMDID_SET, "M/E-1@Key4@Type@Matte Adjust@Fill Matte#Mix Color", 0,
     {"01 03 04 01 C9 08 01"}},
};

TEST_F(KeyType, PathsToTheirBytes)
{
    for (const TypeCase &c : kTypeCases) {
        // A type left in the mirror by one row would steer the next, and rows with type 0 need a
        // key without any reported type.
        swr_kit::reset_state();
        // Type 0 is left unreported, not written. A failed write ends the whole test, because the
        // row would then be judged against the wrong key type.
        if (c.type != 0) {
            ASSERT_GE(set_keytype(1, c.key, c.type), 0) << c.what;
        }
        Walked w = walk(c.cmdid, c.path);
        // Result and frames are checked apart because neither implies the other: Clean Mode on a
        // Chroma key gives -1 and no frame for a set, but 4 and one frame for an add.
        EXPECT_EQ(w.result, c.result) << c.what;
        EXPECT_EQ(w.messages, c.messages) << c.what;
    }
}

// Checks the logged reason as well as the refusal. The log prints the type in decimal, so Wipe
// Pattern, which is 88 in a frame, appears as [136].
TEST_F(KeyType, CleanModeOnATypeWithoutItLogsAndSendsNothing)
{
    ASSERT_GE(set_keytype(1, 0, 4), 0);
    Walked w = walk(CMDID_SET, "M/E-1@Key1@Type@Clean Mode#On");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(logged("ktr_enc_cleanmode: cannot activate [Clean Mode], Key Type == [4].")) << log();
    // The type has to change for this half: Chroma lacks a clean mode but does have a key
    // position, so it would not be refused here.
    ASSERT_GE(set_keytype(1, 0, 136), 0);
    EXPECT_EQ(walk(CMDID_SET, "M/E-1@Key1@Type@Key Position#On").result, -1);
    EXPECT_TRUE(logged("ktr_enc_keyposition: cannot activate [Key Position], Key Type == [136].")) << log();
}

// The lookup depends on three parts of the record: bank (ea), zero-based key (keyid) and the
// switcher given by the host fields. The same bank and key hold 5 on switcher 1 and 136 on
// switcher 2, so an answer taken from the wrong mirror shows.
TEST_F(KeyType, CurrentKeyTypeOfTheRecordsSwitcher)
{
    ASSERT_GE(set_keytype(2, 3, 5, 1), 0);
    ASSERT_GE(set_keytype(2, 3, 136, 2), 0);
    ClientCmdData_t r;
    // Leaves both host fields at 0, the case without a prefix, which reads switcher 1.
    memset(&r, 0, sizeof r);
    r.ea = 2;
    r.keyid = 3;
    EXPECT_EQ(ktr_get_current_keytype(&r), 5);
    r.hostinfo = 0x20; // the 32@ prefix
    r.sendhostinfo = 0x8000;
    EXPECT_EQ(ktr_get_current_keytype(&r), 136);
    // Keys run from 0 to 3, so 4 is the first number out of range. The answer is -1 and not 0,
    // since 0 stands for a key that has no type yet.
    r.keyid = 4; // no key
    EXPECT_EQ(ktr_get_current_keytype(&r), -1);
    // A missing clean mode shows in two ways. Wipe Pattern has no item row at all, so callers must
    // check for nullptr; Chroma has a row, but with clean set to 0. Both have to be checked before
    // an address is built.
    EXPECT_EQ(ktr_keytype_items(136), nullptr);
    ASSERT_NE(ktr_keytype_items(4), nullptr);
    EXPECT_EQ(ktr_keytype_items(4)->clean, 0);
}

// H, V and size travel in one six-byte item, two bytes each, so an absolute change of one part
// must repeat the other two as the mirror holds them. The relative rows of the table get by
// without a mirror because they send 0 for the other parts.
TEST_F(KeyType, CursorAbsoluteKeepsTheOtherParts)
{
    // H is 0x1122, V is 0x3344 and size is 0x5566. All six bytes differ, so a part put in the
    // wrong place cannot pass.
    ASSERT_GE(note(1, {0x01, 0x50, 0x88, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}), 0);
    std::string code = hex16(scale_code("10", 18));
    Walked h = walk(CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position#10");
    EXPECT_EQ(h.result, 0);
    EXPECT_EQ(h.messages, Texts{"01 03 09 01 D0 88 " + code + " 33 44 55 66"});
    // H is still 11 22 in this frame although a new H was just sent: the other parts come from
    // what the switcher has reported, and no report arrived in between.
    Walked v = walk(CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#10");
    EXPECT_EQ(v.messages, Texts{"01 03 09 01 D0 88 11 22 " + code + " 55 66"});
    // Size is converted with scale 3 and the two positions with scale 18, so the expected code is
    // worked out separately for the same text.
    std::string size = hex16(scale_code("10", 3));
    Walked z = walk(CMDID_SET, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@Size#10");
    EXPECT_EQ(z.messages, Texts{"01 03 09 01 D0 88 11 22 33 44 " + size});
}

// The decoder looks the type up at each pass and does not rely on the item in the stored query.
// Subscribed with item 06, it reads item 07 once the key is Color Vector, without a new
// subscription.
TEST_F(KeyType, TypedDecodersFollowTheKeyType)
{
    // A subscription to Clean Mode made while the key was Linear.
    ASSERT_GE(set_keytype(1, 0, 2), 0);
    Walked w = walk(CMDID_ADD, "M/E-1@Key1@Type@Clean Mode");
    ASSERT_EQ(w.messages, Texts{"01 03 03 01 60 06"});
    Subscription s;
    subscribe(s, w);
    // Opposite values in the Linear item (06) and the Color Vector item (07) show which one was
    // read when the type changes.
    ASSERT_GE(note(1, {0x01, 0x60, 0x06, 0x01}), 0);
    ASSERT_GE(note(1, {0x01, 0x60, 0x07, 0x00}), 0);
    EXPECT_EQ(decode(s), "true");
    EXPECT_EQ(decode(s), "true"); // every pass, changed or not
    ASSERT_GE(set_keytype(1, 0, 5), 0);
    EXPECT_EQ(decode(s), "false");
    ASSERT_GE(set_keytype(1, 0, 136), 0);
    // Starts at a value no check expects, so the 0 below must come from the decode: a type without
    // clean mode reads as false and is not a failure.
    int result = -2;
    EXPECT_EQ(decode(s, &result), "false");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(decode(s), "false");

    // Key position of Key2: Color Vector reads item 0x2B, Chroma the chroma key.
    ASSERT_GE(set_keytype(1, 1, 5), 0);
    Walked p = walk(CMDID_ADD, "M/E-1@Key2@Type@Key Position");
    Subscription sp;
    subscribe(sp, p);
    ASSERT_GE(note(1, {0x01, 0x66, 0x2B, 0x01}), 0);
    EXPECT_EQ(decode(sp), "true");
    ASSERT_GE(set_keytype(1, 1, 4), 0);
    // Item 2B still holds 1, so false shows that the decoder has moved on to the chroma key's
    // item, which has not been reported yet.
    EXPECT_EQ(decode(sp), "false");
    // Key2's chroma key reads at 0x51, one above Key1's 0x50, while its key position item above is
    // at 0x66, four above Key1's 0x62.
    ASSERT_GE(note(1, {0x01, 0x51, 0x01, 0x01}), 0);
    EXPECT_EQ(decode(sp), "true");
}

TEST_F(KeyType, PositionSideDecodersReadTheAbsoluteItemOfTheType)
{
    ASSERT_GE(set_keytype(1, 0, 1), 0);
    Walked l = walk(CMDID_ADD, "M/E-1@Key1@Type@Key Position@Left");
    Walked r = walk(CMDID_ADD, "M/E-1@Key1@Type@Key Position@Right");
    Subscription sl, sr;
    subscribe(sl, l);
    subscribe(sr, r);
    // B9 and BA are Luminance Left and Right, and AF under 0x50 is the chroma key's Left. All are
    // reported up front with different values, so after a type change the text alone tells which
    // item was read.
    ASSERT_GE(note(1, {0x01, 0x62, 0xB9, 0x12, 0x34}), 0);
    ASSERT_GE(note(1, {0x01, 0x62, 0xBA, 0x23, 0x45}), 0);
    ASSERT_GE(note(1, {0x01, 0x50, 0xAF, 0x45, 0x67}), 0);
    EXPECT_EQ(decode(sl), scale_text(0x1234, 15));
    EXPECT_EQ(decode(sr), scale_text(0x2345, 15));
    ASSERT_GE(set_keytype(1, 0, 4), 0);
    EXPECT_EQ(decode(sl), scale_text(0x4567, 15));
    ASSERT_GE(set_keytype(1, 0, 8), 0);
    // For type 8 the decoder gives false in place of a number, even though B9 and AF still hold
    // values.
    EXPECT_EQ(decode(sl), "false");
}

TEST_F(KeyType, TypedDecoderRefusesAQueryOfNoKey)
{
    // Key Invert only supplies a well-formed query to spoil. The decoders under test are put in
    // through decfunc, so the leaf's own decoder plays no part.
    Walked w = walk(CMDID_ADD, "M/E-1@Key1@Type@Key Invert");
    Subscription s;
    subscribe(s, w);
    s.entry.decfunc = ktr_dec_cleanmode;
    // The frame starts at index 2 of cmd_array, so 2 + 4 is its address byte, the 62 in 01 03 03
    // 01 62 11. The decoder derives the key from that byte and must give up when it belongs to no
    // key.
    s.block.cmd_array[2 + 4] = 0x1B; // a wipe item: no key family
    int result = 0;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(logged("ktr_dec_cleanmode: ktr_get_keyid returns -1, EXIT")) << log();
    // A block whose first frame claims more than it holds.
    subscribe(s, w);
    s.entry.decfunc = ktr_dec_keyposition;
    // Index 1 holds the length of the first frame. A length of 40 reaches past the short read
    // frame, so the decoder has to refuse before it takes an address from it.
    s.block.cmd_array[1] = 40;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, -1);
}

TEST_F(KeyType, CursorDecodersReadTheirPart)
{
    const char *base = "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@";
    Walked x = walk(CMDID_ADD, std::string(base) + "H Position");
    Walked y = walk(CMDID_ADD, std::string(base) + "V Position");
    Walked z = walk(CMDID_ADD, std::string(base) + "Size");
    Subscription sx, sy, sz;
    subscribe(sx, x);
    subscribe(sy, y);
    subscribe(sz, z);
    sz.block.scvindex = 18; // the size reads with scale 3 whatever the block says
    // One report serves all three decoders: they read the same item at byte offsets 0, 2 and 4.
    ASSERT_GE(note(1, {0x01, 0x50, 0x88, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}), 0);
    EXPECT_EQ(decode(sx), scale_text(0x1122, 18));
    EXPECT_EQ(decode(sy), scale_text(0x3344, 18));
    EXPECT_EQ(decode(sz), scale_text(0x5566, 3));
    // Nothing changed since the last sent count: no text.
    swr_kit::mirror_sent(x.raw[0]);
    EXPECT_EQ(decode(sx), "");
    // With TallyMode set, the decoder gives the unchanged value again, so the sent count no longer
    // holds it back.
    TallyMode = 1;
    EXPECT_EQ(decode(sx), scale_text(0x1122, 18));
}

// The two leaves use different tables for the same byte. 02 means true for Sample Mark but is
// unknown to Auto Start, which fails with a log line; 01 reads as false for both, and 03 is Auto
// Start's true.
TEST_F(KeyType, AutoStartAndSampleMarkReadTheSameByte)
{
    Walked a = walk(CMDID_ADD, "M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start");
    Walked m = walk(CMDID_ADD, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark");
    ASSERT_EQ(a.messages, Texts{"01 03 03 01 50 00"});
    Subscription sa, sm;
    subscribe(sa, a);
    subscribe(sm, m);
    ASSERT_GE(note(1, {0x01, 0x50, 0x00, 0x02}), 0);
    int result = 0;
    EXPECT_EQ(decode(sa, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(logged("ktr_dec_chr_autostart: could not found [0x02].")) << log();
    EXPECT_EQ(decode(sm), "true");
    ASSERT_GE(note(1, {0x01, 0x50, 0x00, 0x03}), 0);
    EXPECT_EQ(decode(sa), "true");
    ASSERT_GE(note(1, {0x01, 0x50, 0x00, 0x01}), 0);
    EXPECT_EQ(decode(sa), "false");
    EXPECT_EQ(decode(sm), "false");
}

TEST_F(KeyType, KeyFillReadsBack)
{
    // The report has the same two data bytes as the write: 02 selects Matte (01 would be Key Bus),
    // followed by the zero byte.
    ASSERT_GE(note(1, {0x01, 0x62, 0x00, 0x02, 0x00}), 0);
    Walked w = walk(CMDID_ADD, "M/E-1@Key1@Type@Key Fill");
    Subscription s;
    subscribe(s, w);
    EXPECT_EQ(decode(s), "Matte");
}

TEST_F(KeyType, TooLongValueTextsAreRefused)
{
    // A Luminance key has both a Left item and a clean mode, so a refusal below is due to the
    // text. Without a type those two paths would give -1 whatever the text was.
    ASSERT_GE(set_keytype(1, 0, 1), 0);
    std::string longtext(400, '9');
    for (const char *path : {"M/E-1@Key1@Type@Key Position@Left#", "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#",
                             "M/E-1@Key1@Type@Clean Mode#", "M/E-1@Key1@Type@Key Fill#"}) {
        Walked w = walk(CMDID_SET, path + longtext);
        EXPECT_EQ(w.result, -1) << path;
        EXPECT_TRUE(w.messages.empty()) << path;
        // The relative form is parsed from the text after diff, so it needs its own long input.
        // For Clean Mode and Key Fill it is simply another name missing from their tables.
        Walked d = walk(CMDID_SET, std::string(path) + "diff" + longtext);
        EXPECT_EQ(d.result, -1) << path;
    }
}

} // namespace
