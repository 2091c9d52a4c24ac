// A key's Edge, Main Mask and Sub Mask branches: mask type pairs, multi,
// fine-key phases, pattern numbers and pattern positions, and the rows that
// share one item (one switcher).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/keys_kit.h"
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/me/key_tables.h"

using namespace keys_kit;

namespace {

// Checks a key's edge and mask branches in both directions: menu lines are walked into switcher
// messages and compared byte for byte, and reported values are decoded back into menu text. The
// table test resets the mirror for each row. The read-back tests build up state step by step: walk
// with CMDID_ADD to get the queries, subscribe with them, report a value with note, then decode. A
// decode also depends on whether the item changed since mirror_sent, so the order of these calls
// matters. The last tests look at table rows and at a scale chosen from reported items.
class KeyEdge : public KeyFixture {};

// A refused row has result -1 and an empty message list, so a walk that fails but still queues
// bytes is caught.
struct EdgeCase {
    const char *what;
    // The command shapes the bytes. In these rows GET sends cmd1 with bit 7 clear (0x62), SET and
    // PUT send it set (0xE2) with a value, ASSIGN sends that address without a value, and DEFAULT
    // wraps the address in a 20 85 message.
    int cmdid;
    const char *path;
    // 0 for an accepted line, 1 for a relative write of 16-bit items, -1 for a refused line. A
    // relative pattern position gives 0 although its text is relative too; its message carries H
    // and V together.
    int result;
    // Order counts: a leaf with two items must queue them as listed, for the main mask type cmd2
    // 0x12 before 0x17.
    Texts messages;
};

// A message is 01 03, the count of bytes that follow, the region, cmd1, cmd2 and the value; in the
// first row the four bytes are 01 (M/E-1), E2, 12, 01. The key is part of cmd1: edge matte items
// are on B2 for Key1, BA for Key2 and CA for Key4. Relative values are 16-bit two's complement, so
// diff-4 is FF FC, and they go to a cmd2 eight below the one that is read: H phase C0 against C8,
// position 86 against 8E.
const EdgeCase kEdgeCases[] = {
    // Mask type pairs.
    {"main mask Bkgd Mask", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Type#Bkgd Mask", 0,
     {"01 03 04 01 E2 12 01", "01 03 04 01 E2 17 01"}},
    {"main mask Key Mask", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Type#Key Mask", 0,
     {"01 03 04 01 E2 12 01", "01 03 04 01 E2 17 00"}},
    {"main mask null", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Type#null", 0,
     {"01 03 04 01 E2 12 00", "01 03 04 01 E2 17 00"}},
    {"sub mask of Key3", CMDID_SET, "M/E-2@Key3@Sub Mask@Mask Type#Bkgd Mask", 0,
     {"01 03 04 02 EA 13 01", "01 03 04 02 EA 19 01"}},
    {"mask type not in the tables", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Type#Box", -1, {}},
    {"mask type get", CMDID_GET, "M/E-1@Key1@Main Mask@Mask Type", 0, {"01 03 03 01 62 12", "01 03 03 01 62 17"}},
    {"mask type default", CMDID_DEFAULT, "M/E-1@Key1@Main Mask@Mask Type", 0,
     {"01 03 07 20 85 01 03 01 E2 1A", "01 03 07 20 85 01 03 01 E2 1F"}},
    // Sub mask source takes the region prefix.
    {"sub mask source on M/E-2", CMDID_SET, "M/E-2@Key1@Sub Mask@Mask Source#Wipe", 0, {"01 03 04 02 E2 03 04"}},
    {"sub mask source on PGM/PST", CMDID_SET, "PGM/PST@DSK1@Sub Mask@Mask Source#Wipe", 0,
     {"01 03 04 00 E2 03 02"}},
    // Multi of the pattern families: the same byte to 0x22 and 0x23.
    {"main mask multi", CMDID_SET, "M/E-1@Key1@Main Mask@Multi#On", 0, {"01 03 04 01 B0 22 01", "01 03 04 01 B0 23 01"}},
    {"edge matte multi of Key2", CMDID_SET, "M/E-1@Key2@Edge@Matte Adjust@Multi#Off", 0,
     {"01 03 04 01 BA 22 00", "01 03 04 01 BA 23 00"}},
    {"multi not on/off", CMDID_SET, "M/E-1@Key1@Main Mask@Multi#3", -1, {}},
    // Fine key phases: Left and Right, Top and Bottom.
    {"fine key H phase", CMDID_SET, "M/E-1@Key1@Edge@Fine Key@H Phase#diff4", 1,
     {"01 03 05 01 E2 C0 00 04", "01 03 05 01 E2 C1 00 04"}},
    {"fine key V phase", CMDID_SET, "M/E-1@Key1@Edge@Fine Key@V Phase#diff-4", 1,
     {"01 03 05 01 E2 C2 FF FC", "01 03 05 01 E2 C3 FF FC"}},
    {"fine key H phase get", CMDID_GET, "M/E-1@Key1@Edge@Fine Key@H Phase", 0,
     {"01 03 03 01 62 C8", "01 03 03 01 62 C9"}},
    {"fine key bad text", CMDID_SET, "M/E-1@Key1@Edge@Fine Key@H Phase#left", -1, {}},
    // Pattern numbers: four BCD digits.
    {"pattern 123", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#123", 0, {"01 03 05 01 B0 00 01 23"}},
    {"pattern 9999", CMDID_PUT, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#9999", 0, {"01 03 05 01 B0 00 99 99"}},
    {"pattern 0", CMDID_PUT, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#0", 0, {"01 03 05 01 B0 00 00 00"}},
    {"pattern 2801 of the edge matte, Key4", CMDID_SET,
     "M/E-3@Key4@Edge@Matte Adjust@Mix Ptn Select@Pattern#2801", 0, {"01 03 05 03 CA 00 28 01"}},
    {"pattern of the box source", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Source@Pattern@Pattern#24", 0,
     {"01 03 05 01 B0 00 00 24"}},
    {"pattern above 9999", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#10000", -1, {}},
    {"pattern negative", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#-1", -1, {}},
    {"pattern not a number", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#12a", -1, {}},
    {"pattern empty", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#", -1, {}},
    {"pattern get", CMDID_GET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern", 0, {"01 03 03 01 30 00"}},
    {"pattern assign", CMDID_ASSIGN, "Knob2#M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern", 0,
     {"01 03 03 01 B0 00"}},
    {"pattern default", CMDID_DEFAULT, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern", 0,
     {"01 03 07 20 85 01 03 01 B0 00"}},
    // Pattern position: H and V in one item.
    {"H position relative, Key2", CMDID_SET, "M/E-1@Key2@Main Mask@Position@H Position#diff-3", 0,
     {"01 03 07 01 B8 86 FF FD 00 00"}},
    {"V position relative", CMDID_SET, "M/E-1@Key1@Main Mask@Position@V Position#diff7", 0,
     {"01 03 07 01 B0 86 00 00 00 07"}},
    {"edge matte position relative", CMDID_SET, "M/E-1@Key1@Edge@Matte Adjust@Position@H Position#diff1", 0,
     {"01 03 07 01 B2 86 00 01 00 00"}},
    {"position get", CMDID_GET, "M/E-1@Key1@Main Mask@Position@H Position", 0, {"01 03 03 01 30 8E"}},
    {"position assign", CMDID_ASSIGN, "Knob0#M/E-1@Key1@Main Mask@Position@V Position", 0, {"01 03 03 01 B0 86"}},
    {"position default", CMDID_DEFAULT, "M/E-1@Key1@Main Mask@Position@H Position", 0,
     {"01 03 07 20 85 01 03 01 B0 8E"}},
    {"position text without number", CMDID_SET, "M/E-1@Key1@Main Mask@Position@H Position#middle", -1, {}},
    {"position relative without number", CMDID_SET, "M/E-1@Key1@Main Mask@Position@H Position#diff-", -1, {}},
    {"position relative too large", CMDID_SET, "M/E-1@Key1@Main Mask@Position@H Position#diff70000", -1, {}},
    // Numbered pattern rows are path elements only.
    {"pattern 7 size", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern@7@Size#diff2", 1,
     {"01 03 05 01 E2 E4 00 02"}},
    {"pattern 19 size", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern@19@Size#diff2", 1,
     {"01 03 05 01 E2 E4 00 02"}},
    {"mix pattern 24 soft", CMDID_SET, "M/E-1@Key1@Edge@Matte Adjust@Mix Ptn Select@Pattern@24@Soft#diff2", 1,
     {"01 03 05 01 B2 A7 00 02"}},
    {"mix pattern, lower-case row", CMDID_SET, "M/E-1@Key1@Edge@Matte Adjust@Mix Ptn select@Pattern@1@Size#diff2",
     1, {"01 03 05 01 B2 91 00 02"}},
    // Standard leaves of the branches.
    {"edge modify", CMDID_SET, "M/E-1@Key1@Edge@Edge#Drop Border", 0, {"01 03 04 01 E2 06 04"}},
    {"zabton", CMDID_SET, "M/E-1@Key2@Edge@Zabton#On", 0, {"01 03 04 01 E4 02 01"}},
    {"zabton pattern", CMDID_SET, "M/E-1@Key1@Edge@Zabton Adjust@Zabton Pattern#Mask Pattern", 0,
     {"01 03 04 01 B5 0C 03"}},
    {"zabton density is a key process 2 item", CMDID_SET, "M/E-1@Key1@Edge@Zabton Adjust@Zabton Color@Density#diff1",
     1, {"01 03 05 01 E0 87 00 01"}},
    {"8H Drop and Key Drop share an item", CMDID_SET, "M/E-1@Key1@Edge@8H Drop#On", 0, {"01 03 04 01 E0 04 01"}},
    {"key drop", CMDID_SET, "M/E-1@Key1@Edge@Key Drop#On", 0, {"01 03 04 01 E0 04 01"}},
    {"edge fill", CMDID_SET, "M/E-1@Key1@Edge@Edge Fill#Utility1 Bus", 0, {"01 03 04 01 E2 3E 01"}},
    {"edge matte colour invert", CMDID_SET, "M/E-1@Key1@Edge@Matte Adjust@Color Invert#true", 0,
     {"01 03 04 01 B2 04 04"}},
    {"box mask top relative", CMDID_SET, "M/E-1@Key1@Main Mask@Mask Source@Box@Top#diff-1", 1,
     {"01 03 05 01 E2 A0 FF FF"}},
    {"sub mask gain", CMDID_SET, "M/E-1@Key1@Sub Mask@Mask Source@Utility1 Bus@Gain#diff1", 1,
     {"01 03 05 01 E2 B0 00 01"}},
    {"sub mask soft: the same item as gain", CMDID_SET, "M/E-1@Key1@Sub Mask@Mask Source@Utility1 Bus@Soft#diff1", 1,
     {"01 03 05 01 E2 B0 00 01"}},
};

TEST_F(KeyEdge, PathsToTheirBytes)
{
    for (const EdgeCase &c : kEdgeCases) {
        // Keeps a row from seeing items of an earlier one. Encoders may read the mirror, as the
        // absolute pattern position does for its other half.
        swr_kit::reset_state();
        Walked w = walk(c.cmdid, c.path);
        // Not fatal, so one wrong row does not hide those after it; the text names the row.
        EXPECT_EQ(w.result, c.result) << c.what;
        EXPECT_EQ(w.messages, c.messages) << c.what;
    }
}

TEST_F(KeyEdge, PatternNumberAboveFourDigitsIsLoggedAndRefused)
{
    // Two BCD bytes hold 0000 to 9999. A fifth digit has no place, so nothing is queued and the
    // text goes to the log.
    Walked w = walk(CMDID_SET, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#12345");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(logged("ktr_enc_wipepattern: illegal pattern number [12345], 0-9999 only.")) << log();
    // The 0xAA fill makes sure that the checks see bytes the call wrote: 4071 is packed two digits
    // to a byte, 40 and 71.
    uint8_t bcd[2] = {0xAA, 0xAA};
    EXPECT_EQ(ktr_wipepattern_bcd("test", "4071", bcd), 0);
    EXPECT_EQ(bcd[0], 0x40);
    EXPECT_EQ(bcd[1], 0x71);
    // Blanks around the number are accepted. 12 becomes 0x12 in the low byte, not the binary 0x0C.
    EXPECT_EQ(ktr_wipepattern_bcd("test", " 12 ", bcd), 0);
    EXPECT_EQ(bcd[1], 0x12);
    EXPECT_EQ(ktr_wipepattern_bcd("test", "99999", bcd), -1);
    // The way back takes each hex digit as a decimal one. The A in 0x0A01 is no decimal digit,
    // hence -1.
    EXPECT_EQ(ktr_wipepattern_number(0x2801), 2801);
    EXPECT_EQ(ktr_wipepattern_number(0x0A01), -1);
}

TEST_F(KeyEdge, PatternNumberReadsBack)
{
    Walked w = walk(CMDID_ADD, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern");
    Subscription s;
    subscribe(s, w);
    // Nothing is reported yet, so the text is empty and not "0", which is itself a pattern number
    // that can be set.
    EXPECT_EQ(decode(s), "");
    ASSERT_GE(note(1, {0x01, 0x30, 0x00, 0x01, 0x23}), 0);
    EXPECT_EQ(decode(s), "123");
    // Marks the item as passed on: the same value gives empty text until the switcher reports
    // again, as it does with 2801 below.
    swr_kit::mirror_sent(w.raw[0]);
    EXPECT_EQ(decode(s), "");
    ASSERT_GE(note(1, {0x01, 0x30, 0x00, 0x28, 0x01}), 0);
    EXPECT_EQ(decode(s), "2801");
    // Digits above 9 in the switcher's answer: nothing is reported.
    ASSERT_GE(note(1, {0x01, 0x30, 0x00, 0x1F, 0x00}), 0);
    // An unchanged item gives empty text as well, so the return code is checked too. The second
    // digit of 0x1F00 is F.
    int result = 0;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(logged("ktr_dec_wipepattern: illegal BCD pattern number [0x1F00].")) << log();
}

TEST_F(KeyEdge, AbsolutePositionKeepsTheOtherHalf)
{
    // The switcher reports the pair of Key1's main mask as H 0x1111, V 0x2222.
    ASSERT_GE(note(1, {0x01, 0x30, 0x8E, 0x11, 0x11, 0x22, 0x22}), 0);
    // The expected code comes from the same scale, index 22, so this test checks where the code is
    // put and not the scale's arithmetic.
    std::string code = hex16(scale_code("50", 22));
    // One message carries both halves, H first. An absolute write of H has to send V as the mirror
    // holds it, here 22 22, or moving one would move the other.
    Walked h = walk(CMDID_SET, "M/E-1@Key1@Main Mask@Position@H Position#50");
    EXPECT_EQ(h.result, 0);
    EXPECT_EQ(h.messages, Texts{"01 03 07 01 B0 8E " + code + " 22 22"});
    // H is still 11 11 and not the code sent above: walking a line queues a message but leaves the
    // mirror as last reported.
    Walked v = walk(CMDID_SET, "M/E-1@Key1@Main Mask@Position@V Position#50");
    EXPECT_EQ(v.messages, Texts{"01 03 07 01 B0 8E 11 11 " + code});
    // Key2's pair is another item.
    Walked h2 = walk(CMDID_SET, "M/E-1@Key2@Main Mask@Position@H Position#50");
    // Nothing was reported for Key2, so its V half goes out as zero.
    EXPECT_EQ(h2.messages, Texts{"01 03 07 01 B8 8E " + code + " 00 00"});
}

TEST_F(KeyEdge, PositionDecodersTakeTheirHalf)
{
    Walked h = walk(CMDID_ADD, "M/E-1@Key1@Main Mask@Position@H Position");
    Walked v = walk(CMDID_ADD, "M/E-1@Key1@Main Mask@Position@V Position");
    Subscription sh, sv;
    subscribe(sh, h);
    subscribe(sv, v);
    // The halves differ, so a decoder that took the wrong two bytes would show the other one's
    // text.
    ASSERT_GE(note(1, {0x01, 0x30, 0x8E, 0x40, 0x00, 0xC0, 0x00}), 0);
    EXPECT_EQ(decode(sh), scale_text(0x4000, 22));
    EXPECT_EQ(decode(sv), scale_text(0xC000, 22));
    swr_kit::mirror_sent(h.raw[0]);
    EXPECT_EQ(decode(sh), "");
}

TEST_F(KeyEdge, MaskTypeReadsThePair)
{
    Walked w = walk(CMDID_ADD, "M/E-1@Key1@Main Mask@Mask Type");
    // Fatal, because raw[0] and raw[1] are both used further down.
    ASSERT_EQ(w.raw.size(), 2u);
    Subscription s;
    subscribe(s, w);
    EXPECT_EQ(decode(s), ""); // nothing reported yet
    struct {
        // mask goes to item 0x12 and decides whether there is a mask at all; forced goes to 0x17
        // and picks between the two names. With mask 0 the text is null for either value of
        // forced.
        uint8_t mask, forced;
        const char *text;
    } cases[] = {{1, 0, "Key Mask"}, {1, 1, "Bkgd Mask"}, {0, 0, "null"}, {0, 1, "null"}};
    for (const auto &c : cases) {
        ASSERT_GE(note(1, {0x01, 0x62, 0x12, c.mask}), 0);
        ASSERT_GE(note(1, {0x01, 0x62, 0x17, c.forced}), 0);
        EXPECT_EQ(decode(s), c.text) << int(c.mask) << "," << int(c.forced);
    }
    // Neither item changed since it was sent: no text unless TallyMode.
    swr_kit::mirror_sent(w.raw[0]);
    swr_kit::mirror_sent(w.raw[1]);
    EXPECT_EQ(decode(s), "");
    // Now the decoder answers although nothing changed; the last case left mask 0 and forced 1,
    // hence null. The mode is cleared again so that the next text has to come from a changed item.
    TallyMode = 1;
    EXPECT_EQ(decode(s), "null");
    TallyMode = 0;
    // One changed item is enough.
    ASSERT_GE(note(1, {0x01, 0x62, 0x12, 0x01}), 0);
    // Only 0x12 was reported anew. 0x17 still holds the 1 of the last case, and 1 with 1 is Bkgd
    // Mask.
    EXPECT_EQ(decode(s), "Bkgd Mask");
    // The sub mask pair.
    Walked sub = walk(CMDID_ADD, "M/E-1@Key1@Sub Mask@Mask Type");
    ASSERT_EQ(sub.messages, (Texts{"01 03 03 01 62 13", "01 03 03 01 62 19"}));
    Subscription ss;
    subscribe(ss, sub);
    ASSERT_GE(note(1, {0x01, 0x62, 0x13, 0x01}), 0);
    ASSERT_GE(note(1, {0x01, 0x62, 0x19, 0x00}), 0);
    EXPECT_EQ(decode(ss), "Key Mask");
    // A subscription that holds only one query of the pair.
    Subscription one;
    Walked single = sub;
    // Drops the query for 62 19. The decoder needs both items and returns -1 rather than judge
    // from one.
    single.raw.pop_back();
    subscribe(one, single);
    int result = 0;
    EXPECT_EQ(decode(one, &result), "");
    EXPECT_EQ(result, -1);
}

TEST_F(KeyEdge, SharedRowsAreKeptAsListed)
{
    // Gain and Soft of the Utility1 Bus sub mask address one item with two
    // scales.
    const CmdString_t *t = ME1V01H04C13_tbl;
    ASSERT_STREQ(t[1].name, "Gain");
    ASSERT_STREQ(t[2].name, "Soft");
    EXPECT_EQ(t[1].cmd1, 0x62);
    EXPECT_EQ(t[1].cmd2, 0xB0);
    EXPECT_EQ(t[2].cmd1, 0x62);
    EXPECT_EQ(t[2].cmd2, 0xB0);
    // The scale is what tells the two rows apart. Merging them would convert one of the texts with
    // the wrong scale.
    EXPECT_EQ(t[1].scvindex, 18);
    EXPECT_EQ(t[2].scvindex, 3);
    EXPECT_EQ(t[3].name, nullptr);
    // 24 numbered pattern rows lead to one table.
    int n = 0;
    // Names count from 1 and n from 0, so row 0 must be "1". With one child table for all rows,
    // pattern 7 and pattern 19 reach the same size item.
    for (const CmdString_t *r = ME1V01H03C1411_tbl; r->name != nullptr; r++, n++) {
        EXPECT_EQ(std::to_string(n + 1), r->name);
        EXPECT_EQ(r->child, ME1V01H03C141101_tbl);
        EXPECT_EQ(r->encfunc, nullptr);
    }
    EXPECT_EQ(n, 24);
}

TEST_F(KeyEdge, EdgeWidthScaleFollowsTheKeyType)
{
    // Width of a Luminance key converts with scale 1; of a Wipe Pattern key
    // with a Border edge with scale 3.
    ASSERT_GE(set_keytype(1, 0, 1), 0);
    Walked lum = walk(CMDID_SET, "M/E-1@Key1@Edge@Edge@Border@Width#2");
    EXPECT_EQ(lum.messages, Texts{"01 03 05 01 E2 9A " + hex16(scale_code("2", 1))});
    // The arguments are region, key counted from 0 and key type. This must come before the walk,
    // since the scale is picked from what the mirror holds at that moment.
    ASSERT_GE(set_keytype(1, 0, 136), 0);
    ASSERT_GE(note(1, {0x01, 0x62, 0x06, 0x02}), 0);
    Walked wipe = walk(CMDID_SET, "M/E-1@Key1@Edge@Edge@Border@Width#2");
    // The address is the same as for the Luminance key and only the code differs, so a wrong scale
    // would set a wrong width without any error.
    EXPECT_EQ(wipe.messages, Texts{"01 03 05 01 E2 9A " + hex16(scale_code("2", 3))});
}

} // namespace
