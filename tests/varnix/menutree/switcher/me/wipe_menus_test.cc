// The bank's Wipe and VQE Wipe branches: their paths to bytes, the
// two-item switches and their texts, position and centre, pattern limit,
// the direction items of the common and local transitions, and the
// pattern modifiers of the effects-processor wipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/wipes_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/wipe_leaves.h"
#include "varnix/menutree/switcher/me/wipe_tables.h"
#include "varnix/menutree/swr_system_reads.h"

using namespace wipes_kit;

namespace {

// Follows the wipe branches in both directions: walk() takes a menu path to its messages, and
// subscribe_path() with decode() takes switcher reports in the mirror back to text. The two meet
// in the mirror, because a write that covers more than its own leaf, such as one half of a
// position or the pattern in front of a modifier, fills in the rest from what was last reported.
// sent() marks a subscription as delivered, after which decode() is empty until there is news.
// Loops that write reports reset the state in each round, so no report carries over.
class WipeMenus : public CleanMirrors {};

// Columns are command, path, result and messages. The result is -1 for a refused value or command,
// -2 for a path that does not exist, 1 for a relative value of a single item and 0 for the rest,
// including relative positions that send both halves. Bit 7 of the command marks a write, so
// Pairing writes 9B and reads 1B; 0x08 marks an absolute position, AB against A3. Sub Modify adds
// 0x80 to the item: 26 becomes A6. A default is 20 85 01, a count and the address it is for. Rates
// travel as BCD: 120 is 01 20.
const PathCase kPaths[] = {
    // Two items with one text.
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Pairing#V", 0, {"01 03 04 01 9B 26 01", "01 03 04 01 9B 3B 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Pairing#H", 0, {"01 03 04 01 9B 26 01", "01 03 04 01 9B 3B 00"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Pairing#null", 0, {"01 03 04 01 9B 26 00", "01 03 04 01 9B 3B 00"}},
    {CMDID_SET, "M/E-2@Wipe@Sub Modify@Pairing#V", 0, {"01 03 04 02 9B A6 01", "01 03 04 02 9B BB 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Pairing#Diagonal", -1, {}},
    {CMDID_GET, "M/E-1@Wipe@Main Modify@Pairing", 0, {"01 03 03 01 1B 26", "01 03 03 01 1B 3B"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Edge#Soft Border", 0, {"01 03 04 01 9B 19 01", "01 03 04 01 9B 1A 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Edge#Soft", 0, {"01 03 04 01 9B 19 00", "01 03 04 01 9B 1A 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Multi#On", 0, {"01 03 04 01 9B 22 01", "01 03 04 01 9B 23 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Multi#Off", 0, {"01 03 04 01 9B A2 00", "01 03 04 01 9B A3 00"}},
    {CMDID_SET, "M/E-3@Wipe@Pattern Mix@Dust Mix#true", 0, {"01 03 04 03 9B 37 01", "01 03 04 03 9B 38 01"}},
    {CMDID_DEFAULT, "M/E-1@Wipe@Pattern Mix@Dust Mix", 0,
     {"01 03 07 20 85 01 03 01 9B 3F", "01 03 07 20 85 01 03 01 9B 38"}},
    // Position and centre of the wipe (absolute mark on cmd1).
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Center#", 0, {"01 03 07 01 AB 21 80 00 80 00"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Position@Center#anything", 0, {"01 03 07 01 AB A1 80 00 80 00"}},
    {CMDID_DEFAULT, "M/E-1@Wipe@Main Modify@Position@Center", -1, {}},
    {CMDID_GET, "M/E-1@Wipe@Main Modify@Position@Center", 0, {"01 03 03 01 2B 21"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#diff5", 0, {"01 03 07 01 A3 21 00 00 00 05"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@H Position#diff-1", 0,
     {"01 03 07 01 A3 21 FF FF 00 00"}},
    {CMDID_GET, "M/E-1@Wipe@Main Modify@Position@Position@H Position", 0, {"01 03 03 01 2B 21"}},
    {CMDID_DEFAULT, "M/E-1@Wipe@Main Modify@Position@Position@H Position", 0, {"01 03 07 20 85 01 03 01 AB 21"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Multi Adjust@Position@V Position#diff2", 0,
     {"01 03 07 01 A3 2D 00 00 00 02"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Multi Adjust@Position@H Position#diff2", 0,
     {"01 03 07 01 A3 AD 00 02 00 00"}},
    // Position texts that do not convert are refused.
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#abc", -1, {}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#", -1, {}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#12abc", -1, {}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#diff", -1, {}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#diff5x", -1, {}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#diff99999", -1, {}},
    // Pattern limit: no cmd2.
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Pattern Limit#true", 0, {"01 03 03 01 95 01"}},
    {CMDID_SET, "M/E-2@VQE Wipe@Edge/Direction@Pattern Limit#false", 0, {"01 03 03 02 95 00"}},
    {CMDID_GET, "M/E-1@Wipe@Edge/Direction@Pattern Limit", 0, {"01 03 02 01 15"}},
    {CMDID_DEFAULT, "M/E-1@Wipe@Edge/Direction@Pattern Limit", -1, {}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Pattern Limit#maybe", -1, {}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Pattern Limit@Pattern Limit#diff3", 1, {"01 03 05 01 A5 04 00 03"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Pattern Limit@Pattern Limit#diff2", 1,
     {"01 03 05 01 A5 20 00 02"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Pattern Limit@Trans Rate#30", 0, {"01 03 06 01 98 00 00 00 30"}},
    // The independent rate of the pattern limit: side 2 of the common rate.
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Pattern Limit Release#Independ", 0, {"01 03 04 01 9E 02 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#120", 0,
     {"01 03 06 01 98 00 02 01 20"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#5", 0,
     {"01 03 06 01 98 00 02 00 05"}},
    // Patterns and their modifiers.
    {CMDID_SET, "M/E-1@Wipe@Main Pattern@Pattern#123", 0, {"01 03 05 01 9B 00 01 23"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Pattern@Pattern#200", 0, {"01 03 05 01 9B 80 02 00"}},
    {CMDID_SET, "M/E-1@Wipe@Main Pattern@Pattern@49@No.#diff1", 1, {"01 03 05 01 A3 17 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Pattern@Pattern@49@Star Rate#diff1", 1, {"01 03 05 01 A3 98 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Pattern@Pattern@222@Row No.#diff1", 1, {"01 03 05 01 A3 3C 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Pattern@Pattern@273@Volatility#diff1", 1, {"01 03 05 01 A3 BA 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Pattern@Pattern@274@Flash Rate#diff1", 1, {"01 03 05 01 A3 1B 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Pattern@Pattern@274@Flash Rate#diff1", 1, {"01 03 05 01 A3 1B 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Pattern@Pattern@269@V Tile No.#diff1", 1, {"01 03 05 01 A3 37 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Pattern@Pattern@206@H Tile No.#diff1", 1, {"01 03 05 01 A3 B6 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Pattern Mix@Pattern Mix#Morphing", 0, {"01 03 04 01 9B 05 10"}},
    {CMDID_SET, "M/E-1@Wipe@Pattern Mix@Pattern Mix@- Nam@End#diff1", 1, {"01 03 05 01 A3 25 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Pattern Mix@Main/Sub Link#Full", 0, {"01 03 04 01 9B 45 02"}},
    // Edge, split, fill and edge matte.
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Edge@Soft Border@Outer Soft#diff1", 1, {"01 03 05 01 A3 1D 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Split#On", 0, {"01 03 04 01 9B 1B 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Split@Split No.#diff1", 1, {"01 03 05 01 A3 26 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Edge Fill#Utility2 Bus", 0, {"01 03 04 01 9B 49 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Edge Fill@Matte@Luminance#diff5", 1, {"01 03 05 01 B7 80 00 05"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Mix Pattern#Pattern", 0, {"01 03 04 01 B7 0C 08"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Edge Matte#Mix Color", 0, {"01 03 04 01 B7 08 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Edge Matte@Mix Color@Pattern#7", 0,
     {"01 03 05 01 B7 00 00 07"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 2@Hue#diff1", 1, {"01 03 05 01 B7 85 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Mix Ptn Select@Pattern@7@Size#diff1", 1,
     {"01 03 05 01 B7 91 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Mix Ptn Select@Pattern@19@Size#diff1", 1,
     {"01 03 05 01 B7 91 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Multi#On", 0, {"01 03 04 01 B7 22 01", "01 03 04 01 B7 23 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Position@V Position#diff1", 0,
     {"01 03 07 01 B7 86 00 00 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Rotation@Speed@Speed#diff1", 1,
     {"01 03 05 01 B7 B1 00 01"}},
    // Modify tables: main and sub (bit 7).
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Rotation#Magnitude", 0, {"01 03 04 01 9B 03 02"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Rotation@Magnitude@Magnitude#diff1", 1, {"01 03 05 01 A3 8A 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Modulation@Fringe@Shape#3", 0, {"01 03 04 01 9B 2A 02"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Modulation@V@Speed#diff1", 1, {"01 03 05 01 A3 93 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Multi Adjust@Non-Mask#On", 0, {"01 03 04 01 9B B3 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Pairing@V@V Offset#diff1", 1, {"01 03 05 01 A3 AB 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Spiral@Wave Speed#diff1", 1, {"01 03 05 01 A3 A9 00 01"}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Spring#On", 0, {"01 03 04 01 9B 9F 01"}},
    {CMDID_SET, "M/E-1@Wipe@Main Modify@Multi@Invert Type#4", 0, {"01 03 04 01 9B 06 03"}},
    // Effects-processor wipe of the bank (no key offset).
    {CMDID_SET, "M/E-1@VQE Wipe@Pattern Select@Pattern#2801", 0, {"01 03 05 01 9C 00 28 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Direction#Reverse", 0, {"01 03 04 01 9C 01 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Direction@Reverse#", 0, {"01 03 04 01 9C 01 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Direction@Normal#", 0, {"01 03 04 01 9C 01 00"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse#On", 0, {"01 03 04 01 9C 02 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse#Sometimes", -1, {}},
    {CMDID_DEFAULT, "M/E-1@VQE Wipe@Edge/Direction@Direction@Reverse", -1, {}},
    {CMDID_GET, "M/E-1@VQE Wipe@Edge/Direction@Direction@Reverse", 0,
     {"01 03 03 01 1C 01", "01 03 03 01 1C 11", "01 03 03 01 1C 21", "01 03 03 01 1C 31", "01 03 03 01 1C 41"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Edge@Soft Border@3#On", 0, {"01 03 05 01 9D 02 01 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Edge@Soft Border@Soft@2#diff1", 1, {"01 03 06 01 A4 01 05 00 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Modify@Position@Center@3#", 0, {"01 03 06 01 AC 02 06 80 00", "01 03 06 01 AC 02 07 80 00"}},
    {CMDID_GET, "M/E-1@VQE Wipe@Modify@Position@Center@3", -1, {}},
    {CMDID_SET, "M/E-1@VQE Wipe@Modify@Position@Position@4#On", 0, {"01 03 05 01 9D 03 02 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Modify@Position@Position@H@2#diff1", 1, {"01 03 06 01 A4 01 06 00 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Modify@Size@1#On", 0, {"01 03 05 01 9D 00 03 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Modify@Size@Size@4#diff1", 1, {"01 03 06 01 A4 03 08 00 01"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Modify@Crop Mode@4:3 Crop@1#", 0,
     {"01 03 06 01 AC 00 09 FF FF", "01 03 06 01 AC 00 0A 00 00", "01 03 06 01 AC 00 0B 20 00",
      "01 03 06 01 AC 00 0C DF FF"}},
    {CMDID_SET, "M/E-1@VQE Wipe@Modify@Remove From Begin@Crop Trans@2#Cut", 0, {"01 03 05 01 9D 01 80 00"}},
    // Direction of the bank's wipe with its local items.
    {CMDID_GET, "M/E-1@Wipe@Edge/Direction@Direction@Reverse", 0,
     {"01 03 03 01 1B 04", "01 03 03 01 33 04", "01 03 03 01 3B 04", "01 03 03 01 43 04", "01 03 03 01 4B 04"}},
    {CMDID_DEFAULT, "M/E-1@Wipe@Edge/Direction@Direction@Reverse", -1, {}},
    {CMDID_ASSIGN, "Knob0#M/E-1@Wipe@Edge/Direction@Direction@Reverse", 0, {"01 03 03 01 9B 04"}},
    // Paths that do not exist.
    {CMDID_SET, "M/E-1@Wipe@Main Pattern@Pattern@204@H Tile No.#diff1", -2, {}},
    {CMDID_SET, "M/E-1@Wipe@Sub Modify@Multi@Invert Type#1", -2, {}},
    {CMDID_SET, "M/E-1@VQE Wipe@PatternModifier@5@2801@0#1", -2, {}},
    {CMDID_SET, "M/E-1@VQE Wipe@PatternModifier@1@2851@0#1", -2, {}},
};

TEST_F(WipeMenus, PathsToTheirBytes)
{
    expect_walks(kPaths);
}

// A position message carries H and V together, so setting one half has to resend the other, or the
// wipe would move on that axis too. The four reported bytes all differ, which shows up swapped
// halves or swapped bytes.
TEST_F(WipeMenus, AbsolutePositionKeepsTheOtherHalfOfTheMirror)
{
    // The switcher reports H 0x1234, V 0x5678 for the main wipe position,
    // at the absolute address its reads use.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 7, 1, 0x2B, 0x21, 0x12, 0x34, 0x56, 0x78}), 0);
    uint16_t code = 0;
    // The wanted bytes come from the converter itself, with scale 22, so the test fixes where the
    // two bytes go and not what the scale yields. The return of 1 confirms that the text
    // converted.
    ASSERT_EQ(scv_asc2para(&code, "25", 22), 1);
    char want[64];
    snprintf(want, sizeof want, "01 03 07 01 AB 21 12 34 %02X %02X", code >> 8, code & 0xFF);
    Walked w = walk(CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@V Position#25");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, std::vector<std::string>{want});
    // walk() does not put its own message in the mirror: the second write still carries the
    // reported V of 56 78 and not the 25 sent just before.
    snprintf(want, sizeof want, "01 03 07 01 AB 21 %02X %02X 56 78", code >> 8, code & 0xFF);
    w = walk(CMDID_SET, "M/E-1@Wipe@Main Modify@Position@Position@H Position#25");
    EXPECT_EQ(w.messages, std::vector<std::string>{want});
    // And it reads back by halves.
    Subscription h, v;
    ASSERT_TRUE(subscribe_path(h, "M/E-1@Wipe@Main Modify@Position@Position@H Position"));
    ASSERT_TRUE(subscribe_path(v, "M/E-1@Wipe@Main Modify@Position@Position@V Position"));
    // Both halves sit in one mirror item and each leaf must pick its own two bytes, H the first
    // pair and V the second. Two different values keep a mix-up from passing.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 7, 1, 0x2B, 0x21, 0x80, 0x00, 0xC0, 0x00}), 0);
    EXPECT_EQ(decode(h), scale_text(0x8000, 22));
    EXPECT_EQ(decode(v), scale_text(0xC000, 22));
}

// a is reported for item 0x26 and b for item 0x3B, the two items behind the one Pairing leaf; text
// is what they read as together.
struct PairCase {
    uint8_t a, b;
    const char *text;
};

// The first item switches pairing on and the second picks the direction, so b counts only while a
// is 1. The leaf itself writes 0,0 for null, but a reported 0,1 must read as null too.
const PairCase kPairings[] = {{1, 1, "V"}, {1, 0, "H"}, {0, 0, "null"}, {0, 1, "null"}};

TEST_F(WipeMenus, PairingAndEdgeTexts)
{
    for (const PairCase &c : kPairings) {
        // Each round starts on a fresh mirror, so a value left over from the case before cannot
        // decide the text.
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, "M/E-1@Wipe@Main Modify@Pairing"));
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1B, 0x26, c.a}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1B, 0x3B, c.b}), 0);
        EXPECT_EQ(decode(s), c.text) << int(c.a) << "," << int(c.b);
        // Once delivered, the same pair must not go out again: decode() gives an empty text
        // although the mirror still holds the values.
        sent(s);
        EXPECT_EQ(decode(s), "");
    }
    // Written as V, read back as V; null as null.
    for (const char *text : {"V", "H", "null"}) {
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, "M/E-2@Wipe@Sub Modify@Pairing"));
        Walked w = walk(CMDID_SET, std::string("M/E-2@Wipe@Sub Modify@Pairing#") + text);
        // status_of() turns the sent message into the report that would answer it, which closes
        // the loop from text to bytes and back. This round uses the sub wipe of bank 2, items A6
        // and BB, where the cases above used the main wipe of bank 1.
        for (const Bytes &m : w.raw)
            ASSERT_GE(swr_kit::mirror_write(status_of(m)), 0);
        EXPECT_EQ(decode(s), text);
    }
    // The bank wipe's edge through the same edge text.
    Subscription e;
    ASSERT_TRUE(subscribe_path(e, "M/E-1@Wipe@Edge/Direction@Edge"));
    // Item 0x19 tells the two edge texts apart: in the path cases Soft sends 0 for it and Soft
    // Border sends 1, while both send 1 for item 0x1A.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1B, 0x19, 1}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1B, 0x1A, 1}), 0);
    EXPECT_EQ(decode(e), "Soft Border");
}

// The program output mode of a bank, the next transition and the direction
// bytes of the common and local transitions as the switcher reports them.
void set_mode(uint8_t region, uint8_t mode)
{
    // The region is the first data byte here, as the address itself belongs to the system region
    // 0x20. ASSERT_GE needs a function that returns void, and a failure leaves this helper but not
    // the test that called it.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 0x20, 0x12, 0x0A, region, mode}), 0);
}
// next is a set of bits: 0x01 is the background, and 0x02, 0x04, 0x08 and 0x10 are keys 1 to 4, so
// 0x11 means the background together with key 4. The item has no second command byte, which is why
// the count is 3.
void set_next(uint8_t region, uint8_t next) { ASSERT_GE(swr_kit::mirror_write({1, 3, 3, region, 0x10, next}), 0); }

// mode and next decide which direction bytes count; common and locals hold those bytes, with
// locals[0] for key 1. The text is true when at least one byte that counts matches the leaf in
// path.
struct Phase2Case {
    const char *what;
    const char *path;
    uint8_t mode;
    uint8_t next;
    uint8_t common;
    uint8_t locals[4];
    const char *text;
};

// Modes 1 and 4 are multi-program: the background bit brings in the common byte, and a key bit
// brings in that key's local byte. Modes 0 and 3 look at the common byte alone. In the key 4 case,
// next 0x11 picks the common 0x04, which is not Normal, and the local 3, which is, so one match is
// enough. In the key 2 normal case, next 0x04 picks the 2 of key 2, and the 4 in the other bytes
// must not leak in. With nothing next, no byte counts and the answer is false.
const Phase2Case kPhase2[] = {
    {"single, common reverse", "M/E-1@Wipe@Edge/Direction@Direction@Reverse", 0, 0x00, 0x04, {0, 0, 0, 0}, "true"},
    {"single, locals ignored", "M/E-1@Wipe@Edge/Direction@Direction@Reverse", 0, 0x04, 0x02, {4, 4, 4, 4}, "false"},
    {"multi, key 2 reverse", "M/E-1@Wipe@Edge/Direction@Direction@Reverse", 1, 0x04, 0x02, {0, 4, 0, 0}, "true"},
    {"multi 2, key 2 reverse", "M/E-1@Wipe@Edge/Direction@Direction@Reverse", 4, 0x04, 0x02, {0, 4, 0, 0}, "true"},
    {"multi, key 2 normal", "M/E-1@Wipe@Edge/Direction@Direction@Reverse", 1, 0x04, 0x04, {4, 2, 4, 4}, "false"},
    {"multi, background", "M/E-1@Wipe@Edge/Direction@Direction@Normal", 1, 0x01, 0x03, {4, 4, 4, 4}, "true"},
    {"multi, background no, key 4", "M/E-1@Wipe@Edge/Direction@Direction@Normal", 1, 0x11, 0x04, {0, 0, 0, 3},
     "true"},
    {"multi, nothing next", "M/E-1@Wipe@Edge/Direction@Direction@Normal", 1, 0x00, 0x02, {2, 2, 2, 2}, "false"},
    {"multi, alternation of key 1", "M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse", 1, 0x02, 0x00,
     {0x05, 0, 0, 0}, "true"},
    {"DSK mode is single", "M/E-1@Wipe@Edge/Direction@Direction@Reverse", 3, 0x04, 0x02, {0, 4, 0, 0}, "false"},
};

TEST_F(WipeMenus, DirectionOfCommonAndLocalTransitions)
{
    for (const Phase2Case &c : kPhase2) {
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, c.path)) << c.what;
        set_mode(1, c.mode);
        set_next(1, c.next);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1B, 0x04, c.common}), 0);
        // The wipe groups of the keys lie 8 apart, so k runs through the command bytes 33, 3B, 43
        // and 4B, the same four that a read of the leaf asks for after the common 1B.
        for (int k = 0; k < 4; k++)
            ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, static_cast<uint8_t>(0x33 + 8 * k), 0x04, c.locals[k]}), 0)
                << "the wipe groups of the keys must be in the mirror";
        EXPECT_EQ(decode(s), c.text) << c.what;
    }
}

TEST_F(WipeMenus, EffectsProcessorDirectionOfCommonAndLocalTransitions)
{
    // For Normal and Reverse a direction byte is 0 for normal and 1 for reverse. In the third case
    // next 0x08 is key 3, whose 0 makes Normal true although the common byte and the other three
    // keys hold 1. The last case turns this round: key 4 alone counts and holds 0, so
    // Normal/Reverse is false in spite of the ones elsewhere.
    struct Case {
        const char *path;
        uint8_t mode, next, common;
        uint8_t locals[4];
        const char *text;
    } cases[] = {
        {"M/E-1@VQE Wipe@Edge/Direction@Direction@Reverse", 0, 0x00, 1, {0, 0, 0, 0}, "true"},
        {"M/E-1@VQE Wipe@Edge/Direction@Direction@Normal", 0, 0x00, 1, {0, 0, 0, 0}, "false"},
        {"M/E-1@VQE Wipe@Edge/Direction@Direction@Normal", 1, 0x08, 1, {1, 1, 0, 1}, "true"},
        {"M/E-1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse", 1, 0x10, 0, {0, 0, 0, 1}, "true"},
        {"M/E-1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse", 1, 0x10, 1, {1, 1, 1, 0}, "false"},
    };
    for (const auto &c : cases) {
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, c.path)) << c.path;
        set_mode(1, c.mode);
        set_next(1, c.next);
        // Normal/Reverse has its own item, 2, while Normal and Reverse share item 1. The search
        // needs the full text, since both shorter names are contained in it.
        uint8_t low = strstr(c.path, "Normal/Reverse") != nullptr ? 0x02 : 0x01;
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1C, low, c.common}), 0);
        // This wipe keeps one command byte and puts the key in the upper half of the item: key 3
        // of item 1 is 16 * 3 + 1 = 0x31. The loop counts from 1 because upper half 0 is the
        // common item.
        for (int k = 1; k <= 4; k++)
            ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1C, static_cast<uint8_t>(16 * k + low), c.locals[k - 1]}),
                      0);
        EXPECT_EQ(decode(s), c.text) << c.path << " next " << int(c.next);
    }
}

TEST_F(WipeMenus, Phase2NothingNewGivesNoText)
{
    Subscription s;
    ASSERT_TRUE(subscribe_path(s, "M/E-1@Wipe@Edge/Direction@Direction@Reverse"));
    // Multi-program with key 1 next, so the local byte at 33 decides and the common byte, not
    // reported here, has no say.
    set_mode(1, 1);
    set_next(1, 0x02);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x33, 0x04, 0x04}), 0);
    EXPECT_EQ(decode(s), "true");
    sent(s);
    EXPECT_EQ(decode(s), "");
    // A local item changing is news in multi-program operation only.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x3B, 0x04, 0x02}), 0);
    // The byte that changed belongs to key 2, which is not next. The text is given again all the
    // same, and it is still true because key 1 has not changed.
    EXPECT_EQ(decode(s), "true");
    sent(s);
    set_mode(1, 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x3B, 0x04, 0x04}), 0);
    // In single operation the change at 3B is no news, and the change of mode gives no text here
    // either.
    EXPECT_EQ(decode(s), "");
    TallyMode = 1;
    // Tally mode gives the text without news. It is now false, because single operation looks at
    // the common byte, which was never reported in this test and does not read as reverse.
    EXPECT_EQ(decode(s), "false");
}

TEST_F(WipeMenus, Phase2MatchTable)
{
    const uint8_t none[4] = {0, 0, 0, 0};
    const uint8_t key3[4] = {0, 0, 4, 0};
    // The arguments are the multi-program flag, the next bits, the common byte, the four local
    // bytes, the way to compare and its operand. With the flag at 0 the next bits have no say:
    // even 0xFF leaves the common byte alone to answer, 1 for 4 & 4 and 0 for 2 & 4, although key
    // 3 holds a 4.
    EXPECT_EQ(ktr_phase2_match(0, 0xFF, 4, key3, PHASE2_ANY_BIT, 4), 1);
    EXPECT_EQ(ktr_phase2_match(0, 0xFF, 2, key3, PHASE2_ANY_BIT, 4), 0);
    // Bit 0x08 is key 3, index 2 of the locals, and 4 & 4 matches; 0x01 asks the common 2 alone
    // and fails. With 0x09 both are asked and one match is enough.
    EXPECT_EQ(ktr_phase2_match(1, 0x08, 2, key3, PHASE2_ANY_BIT, 4), 1);
    EXPECT_EQ(ktr_phase2_match(1, 0x01, 2, key3, PHASE2_ANY_BIT, 4), 0);
    EXPECT_EQ(ktr_phase2_match(1, 0x09, 2, key3, PHASE2_ANY_BIT, 4), 1);
    EXPECT_EQ(ktr_phase2_match(1, 0x01, 0, none, PHASE2_EQUAL, 0), 1);
    // The common byte and the locals all equal 0 here, so this catches a match made without
    // looking at next: no bit set means no match.
    EXPECT_EQ(ktr_phase2_match(1, 0x00, 0, none, PHASE2_EQUAL, 0), 0);
    EXPECT_EQ(ktr_phase2_match(1, 0x1E, 0, none, PHASE2_NONZERO, 0), 0);
    // 0x20 lies outside the background and key bits. It must select nothing, even though the
    // common 7 and the 4 of key 3 are both nonzero.
    EXPECT_EQ(ktr_phase2_match(1, 0x20, 7, key3, PHASE2_NONZERO, 0), 0);
}

// After the command come the group less one, the pattern in two BCD bytes, the parameter index and
// the value, two bytes each. The pattern comes from the mirror and not from the path, so 2801 in
// the path sends 00 00 until the switcher has reported a pattern.
TEST_F(WipeMenus, PatternModifierCarriesTheCurrentPattern)
{
    // Nothing reported yet: the mirror holds pattern 0.
    Walked w = walk(CMDID_SET, "M/E-1@VQE Wipe@PatternModifier@1@2801@2#diff3");
    EXPECT_EQ(w.result, 1);
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 09 01 D7 00 00 00 00 02 00 03"});
    // A region the mirror does not hold: the pattern cannot be read, 0xFFFF is sent.
    w = walk(CMDID_SET, "M/E-1 BOTH@VQE Wipe@PatternModifier@1@2801@2#diff3");
    // The reader of the current pattern answers -1 for a region without mirror items, and -1 in 16
    // bits is FF FF. The command is still sent and not refused.
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 09 71 D7 00 FF FF 00 02 00 03"});
    // Pattern 2801 set: its four BCD digits come first.
    Walked p = walk(CMDID_SET, "M/E-1@VQE Wipe@Pattern Select@Pattern#2801");
    ASSERT_EQ(p.raw.size(), 1u);
    // The pattern counts once it is in the mirror, so the message must be fed back as a report
    // before the next walk can carry 28 01.
    ASSERT_GE(swr_kit::mirror_write(status_of(p.raw[0])), 0);
    w = walk(CMDID_SET, "M/E-1@VQE Wipe@PatternModifier@1@2801@2#diff3");
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 09 01 D7 00 28 01 00 02 00 03"});
    // The path names pattern 3601 but 28 01 goes out, the pattern that is current; the one in the
    // path serves to find the row. Group 4 is sent as 03 and the step of -1 as FF FF.
    w = walk(CMDID_SET, "M/E-1@VQE Wipe@PatternModifier@4@3601@9#diff-1");
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 09 01 D7 03 28 01 00 09 FF FF"});
    // An absolute value marks cmd1 with 0x08 as well.
    uint16_t code = 0;
    ASSERT_EQ(scv_asc2para(&code, "20", 18), 1);
    char want[64];
    snprintf(want, sizeof want, "01 03 09 01 DF 01 28 01 00 03 %02X %02X", code >> 8, code & 0xFF);
    w = walk(CMDID_SET, "M/E-1@VQE Wipe@PatternModifier@2@2811@3#20");
    EXPECT_EQ(w.messages, std::vector<std::string>{want});
    // Read, assign and default; a text that is no number is refused.
    w = walk(CMDID_GET, "M/E-1@VQE Wipe@PatternModifier@1@2801@0");
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 07 01 5F 00 28 01 00 00"});
    w = walk(CMDID_DEFAULT, "M/E-1@VQE Wipe@PatternModifier@1@2801@0");
    // The default wraps the address of the absolute item, with the pattern but without a value.
    // The inner count 07 covers 01 DF 00 28 01 00 00, and the outer 0B adds the four bytes from 20
    // to that count.
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 0B 20 85 01 07 01 DF 00 28 01 00 00"});
    w = walk(CMDID_SET, "M/E-1@VQE Wipe@PatternModifier@1@2801@0#fast");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
}

TEST_F(WipeMenus, PatternModifierRowFourOfTheFiftiesCarriesIndexZero)
{
    // Patterns 2851-2854 have the one row "4", sent with parameter index 0.
    for (const char *ptn : {"2851", "2852", "2853", "2854"}) {
        // Row name and index differ here, unlike row 2 above, which sends 00 02. No pattern has
        // been reported in this test, so the pattern bytes are 00 00 for all four names and one
        // expected message serves them.
        Walked w = walk(CMDID_SET, std::string("M/E-1@VQE Wipe@PatternModifier@2@") + ptn + "@4#diff1");
        EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 09 01 D7 01 00 00 00 00 00 01"}) << ptn;
    }
    const CmdString_t *row = nullptr;
    for (const CmdString_t *r = ME1V06H02C01_tbl; r->name != nullptr; r++)
        if (strcmp(r->name, "2851") == 0)
            row = r;
    // row stays null if the table has no 2851, so this has to stop the test before the children
    // are read through it.
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->child[0].name, "4");
    // The low half of commondata is zero, which agrees with the index 0 in the messages above in
    // spite of the row name 4.
    EXPECT_EQ(row->child[0].commondata, 0x00070000u);
    // A null name ends a table, so finding it right after the first child proves that there is one
    // row.
    EXPECT_EQ(row->child[1].name, nullptr);
}

TEST_F(WipeMenus, CurrentEffectsProcessorPattern)
{
    ClientCmdData_t r = swr_kit::make_record(nullptr, CMDID_SET, "", 2, 4);
    // Three answers have to be kept apart: the BCD digits read as a hex number, so pattern 2861 is
    // 0x2861; 0 when the item exists but nothing was reported; and -1 when there is no item to
    // read.
    EXPECT_EQ(ktr_get_current_vqewipepattern(&r), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 2, 0x1C, 0x00, 0x28, 0x61}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 2, 0x1C, 0x30, 0x36, 0x01}), 0);
    EXPECT_EQ(ktr_get_current_vqewipepattern(&r), 0x2861);
    r.keyid = 2;
    // keyid 2 reads item 0x30, the third of the key blocks that lie 0x10 apart, and must not fall
    // back to the 0x2861 at item 0x00. A keyid of 5 has no block and gives -1.
    EXPECT_EQ(ktr_get_current_vqewipepattern(&r), 0x3601);
    r.keyid = 5;
    EXPECT_EQ(ktr_get_current_vqewipepattern(&r), -1);
    r.keyid = 4;
    r.ea = 3;
    // Bank 3 has its item but no report yet, so the answer is 0 and the pattern of bank 2 must not
    // show through.
    EXPECT_EQ(ktr_get_current_vqewipepattern(&r), 0);
    // A region without mirror items: the reply keeps its count, -1.
    r.ea = 0x72;
    EXPECT_EQ(ktr_get_current_vqewipepattern(&r), -1);
}

TEST_F(WipeMenus, PatternModifierReadsBack)
{
    // The read address contains the current pattern, so 2801 has to be in the mirror before the
    // subscription is made; otherwise the address would carry pattern 0 and not fit the report
    // below.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x1C, 0x00, 0x28, 0x01}), 0);
    Subscription s;
    ASSERT_TRUE(subscribe_path(s, "M/E-1@VQE Wipe@PatternModifier@1@2801@2"));
    ASSERT_GE(swr_kit::mirror_write({1, 3, 9, 1, 0x5F, 0x00, 0x28, 0x01, 0x00, 0x02, 0x00, 0x00}), 0);
    EXPECT_EQ(decode(s), scale_text(0x0000, 3));
}

TEST_F(WipeMenus, TableShapes)
{
    int n = 0;
    for (const CmdString_t *r = ME1V05H01C11_tbl; r->name != nullptr; r++)
        n++;
    // Both tables must have the same number of rows, because the twin check below uses one index
    // for the two and stops at the end of the main table.
    EXPECT_EQ(n, 61);
    n = 0;
    for (const CmdString_t *r = ME1V05H03C11_tbl; r->name != nullptr; r++)
        n++;
    EXPECT_EQ(n, 61);
    // Every main modifier has its sub twin with bit 7, but pattern 274's.
    for (int i = 0; ME1V05H01C11_tbl[i].name != nullptr; i++) {
        const CmdString_t *m = ME1V05H01C11_tbl[i].child;
        // s is read with the index that runs over m, so the sub rows have to follow the main rows
        // one for one.
        const CmdString_t *s = ME1V05H03C11_tbl[i].child;
        EXPECT_STREQ(ME1V05H01C11_tbl[i].name, ME1V05H03C11_tbl[i].name);
        for (int j = 0; m[j].name != nullptr; j++) {
            bool dust = strcmp(ME1V05H01C11_tbl[i].name, "274") == 0;
            // The sub Volatility of 273 sends BA, for example, which is 3A with bit 7. The Flash
            // Rate of 274 is one item for main and sub, so both paths send 1B and setting the bit
            // there would address something else.
            EXPECT_EQ(s[j].cmd2, dust ? m[j].cmd2 : (m[j].cmd2 | 0x80)) << ME1V05H01C11_tbl[i].name;
            EXPECT_EQ(m[j].encfunc, ktr_enc_short_abscmd1);
        }
    }
    const char *const groups[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; i++) {
        EXPECT_STREQ(ME1V06H02_tbl[i].name, groups[i]);
        // The low digits count the groups from 0 and match the group byte of a modifier message:
        // group 4 holds 3 and goes out as 03.
        EXPECT_EQ(ME1V06H02_tbl[i].commondata, 0x00060000u + static_cast<uint32_t>(i));
    }
}

} // namespace
