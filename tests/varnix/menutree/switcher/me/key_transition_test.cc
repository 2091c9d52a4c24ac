// A key's transition branch: ON/OFF type and rate, the wipe direction byte,
// blink, key transition direction, auto transition, and the
// effects-processor wipe items that keys and the bank share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/wipes_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/trans_leaves.h"
#include "varnix/menutree/swr_system_reads.h"

using namespace wipes_kit;

namespace {

// Adds nothing to CleanMirrors beyond a suite name. gtest builds a fresh fixture for each TEST_F,
// not for each row of a table, so the loops below that write the mirror call reset_state()
// themselves; otherwise one row's status would still be there for the next.
class KeyTransition : public CleanMirrors {};

// Each row gives a command, a path with its value after '#', the expected result and the expected
// messages. In a message the third byte counts the bytes after it, the fourth is the M/E (00 for
// PGM/PST) and the fifth is cmd1, whose 0x80 bit is set for a write and clear for a GET: 91 writes
// what 11 reads. A DEFAULT wraps the item's address behind a count of its own and carries no
// value, as in 20 85 01 04 and then 01 98 02 00. Rows with result -1 expect no message.
const PathCase kPaths[] = {
    // Transition type: cmd2 0x01 + key, index 0 ON / 1 OFF.
    {CMDID_SET, "M/E-1@Key1@Transition@ON Transition Type#Mix", 0, {"01 03 05 01 91 01 00 02"}},
    {CMDID_SET, "M/E-1@Key3@Transition@OFF Transition Type#Cut", 0, {"01 03 05 01 91 03 01 14"}},
    {CMDID_PUT, "M/E-2@Key4@Transition@ON Transition Type#VQE Wipe", 0, {"01 03 05 02 91 04 00 20"}},
    {CMDID_GET, "M/E-1@Key2@Transition@OFF Transition Type", 0, {"01 03 04 01 11 02 01"}},
    {CMDID_ASSIGN, "Knob0#M/E-1@Key1@Transition@ON Transition Type", 0, {"01 03 04 01 91 01 00"}},
    {CMDID_SET, "M/E-1@Key1@Transition@ON Transition Type#Dissolve", -1, {}},
    {CMDID_DEFAULT, "M/E-1@Key1@Transition@ON Transition Type", -1, {}},
    // Transition rate: four BCD digits after the side.
    {CMDID_SET, "M/E-1@Key2@Transition@ON Transition Type@Mix@Transition Rate#30", 0,
     {"01 03 06 01 98 02 00 00 30"}},
    {CMDID_SET, "M/E-1@Key2@Transition@OFF Transition Type@Mix@Transition Rate#30", 0,
     {"01 03 06 01 98 02 01 00 30"}},
    {CMDID_SET, "M/E-3@Key1@Transition@ON Transition Type@Wipe@Transition Rate#9999", 0,
     {"01 03 06 03 98 01 00 99 99"}},
    {CMDID_SET, "M/E-1@Key4@Transition@OFF Transition Type@VQE Wipe@Transition Rate#0", 0,
     {"01 03 06 01 98 04 01 00 00"}},
    {CMDID_GET, "M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate", 0, {"01 03 04 01 18 01 00"}},
    {CMDID_DEFAULT, "M/E-1@Key2@Transition@ON Transition Type@Mix@Transition Rate", 0,
     {"01 03 08 20 85 01 04 01 98 02 00"}},
    {CMDID_SET, "M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#10000", -1, {}},
    {CMDID_SET, "M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#-1", -1, {}},
    {CMDID_SET, "M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#3O", -1, {}},
    {CMDID_SET, "M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#", -1, {}},
    // The wipe pattern of a key's transition (wipe group 0x33 + 8 x key).
    {CMDID_SET, "M/E-1@Key2@Transition@ON Transition Type@Wipe@Pattern#123", 0, {"01 03 05 01 BB 00 01 23"}},
    {CMDID_SET, "M/E-1@Key1@Transition@Wipe Adjust@Soft#On", 0, {"01 03 04 01 B3 1A 01"}},
    {CMDID_SET, "M/E-1@Key4@Transition@Wipe Adjust@Multi#On", 0, {"01 03 04 01 CB 22 01", "01 03 04 01 CB 23 01"}},
    {CMDID_SET, "M/E-1@Key3@Transition@Wipe Adjust@Position@H Position#diff-3", 0,
     {"01 03 07 01 C3 86 FF FD 00 00"}},
    {CMDID_SET, "M/E-1@Key1@Transition@Wipe Adjust@Rotation#Speed", 0, {"01 03 04 01 B3 03 04"}},
    // Key transition direction and key on: the key is the index byte.
    {CMDID_SET, "M/E-1@Key3@Transition@Key Trans Direction#Off", 0, {"01 03 05 01 9E 00 03 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@Key Trans Direction#ON", 0, {"01 03 05 01 9E 00 01 00"}},
    {CMDID_SET, "PGM/PST@DSK2@Transition@KeyON#On", 0, {"01 03 05 00 9E 04 02 01"}},
    {CMDID_GET, "M/E-2@Key4@Transition@KeyON", 0, {"01 03 04 02 1E 04 04"}},
    {CMDID_SET, "M/E-1@Key3@Transition@Key Trans Direction#Sideways", -1, {}},
    // Auto transition: put and set only.
    {CMDID_SET, "M/E-1@Key4@Transition@Auto Trans#45", 0, {"01 03 05 01 96 04 00 45"}},
    {CMDID_GET, "M/E-1@Key4@Transition@Auto Trans", -1, {}},
    {CMDID_SET, "M/E-1@Key4@Transition@Auto Trans#forty", -1, {}},
    // Blink.
    {CMDID_SET, "M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate#12", 0, {"01 03 04 01 E2 3C 0C"}},
    {CMDID_SET, "M/E-1@Key2@Transition@Blink@Edge Blink@Blink Rate#255", 0, {"01 03 04 01 E6 3C FF"}},
    {CMDID_DEFAULT, "M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate", 0, {"01 03 07 20 85 01 03 01 E2 3C"}},
    {CMDID_SET, "M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate#256", -1, {}},
    {CMDID_SET, "M/E-1@Key1@Transition@Blink#Edge Blink", 0, {"01 03 04 01 E2 3B 02"}},
    // Effects-processor wipe of a key: cmd2 offset 16 x (key + 1).
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge#Soft Border", 0,
     {"01 03 04 01 9C 13 01", "01 03 04 01 9C 14 01"}},
    {CMDID_SET, "M/E-1@Key3@Transition@VQE Wipe Adjust@Edge#Border", 0,
     {"01 03 04 01 9C 33 01", "01 03 04 01 9C 34 00"}},
    {CMDID_GET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge", 0, {"01 03 03 01 1C 13", "01 03 03 01 1C 14"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge#Hard", -1, {}},
    {CMDID_DEFAULT, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge", -1, {}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@4:3 Crop@2#", 0,
     {"01 03 06 01 AC 11 09 FF FF", "01 03 06 01 AC 11 0A 00 00", "01 03 06 01 AC 11 0B 20 00",
      "01 03 06 01 AC 11 0C DF FF"}},
    {CMDID_GET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@4:3 Crop@2", -1, {}},
    {CMDID_SET, "M/E-1@Key2@Transition@VQE Wipe Adjust@Pattern Select@Pattern#2801", 0,
     {"01 03 05 01 9C 20 28 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Direction#Reverse", 0, {"01 03 04 01 9C 11 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Normal/Reverse#true", 0, {"01 03 04 01 9C 12 01"}},
    {CMDID_DEFAULT, "M/E-1@Key1@Transition@VQE Wipe Adjust@Normal/Reverse", -1, {}},
    {CMDID_SET, "M/E-1@Key3@Transition@VQE Wipe Adjust@Position#On", 0, {"01 03 04 01 9C 36 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Position@Center#", 0,
     {"01 03 05 01 AE 16 80 00", "01 03 05 01 AE 17 80 00"}},
    {CMDID_GET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Position@Center", -1, {}},
    {CMDID_SET, "M/E-1@Key2@Transition@VQE Wipe Adjust@Position@Position#On", 0, {"01 03 05 01 9D 20 02 01"}},
    {CMDID_SET, "M/E-1@Key2@Transition@VQE Wipe Adjust@Position@Position@H#diff-2", 1,
     {"01 03 06 01 A4 20 06 FF FE"}},
    {CMDID_GET, "M/E-1@Key2@Transition@VQE Wipe Adjust@Position@Position@V", 0, {"01 03 04 01 2C 20 07"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Size#On", 0, {"01 03 05 01 9D 10 03 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge@Border@Width#diff3", 1, {"01 03 05 01 A6 10 00 03"}},
    {CMDID_GET, "M/E-1@Key4@Transition@VQE Wipe Adjust@Edge@Soft Border@Hue", 0, {"01 03 03 01 2E 43"}},
    {CMDID_DEFAULT, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge@Soft@Soft", 0,
     {"01 03 07 20 85 01 03 01 AE 15"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge@Border@Width#wide", -1, {}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@3#On", 0, {"01 03 05 01 9D 12 04 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@Top@1#diff5", 1,
     {"01 03 06 01 A4 10 09 00 05"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@Bottom@4#diff5", 1,
     {"01 03 06 01 A4 13 0A 00 05"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge2@Border@2#On", 0, {"01 03 05 01 9D 11 00 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge2@Soft Border@Soft@4#diff1", 1,
     {"01 03 06 01 A4 13 05 00 01"}},
    {CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Remove From Begin@Crop Trans@1#Linear", 0,
     {"01 03 05 01 9D 10 80 02"}},
    {CMDID_SET, "M/E-1@Key2@Transition@VQE Wipe Adjust@Remove From Begin@Crop After Trans@4#Last 5p", 0,
     {"01 03 05 01 9D 23 0F 02"}},
    {CMDID_SET, "M/E-1@Key2@Transition@VQE Wipe Adjust@Remove From Begin@Crop After Trans@4#Linear", -1, {}},
};

// The key number moves a different byte in each group. With Key1 counted as 0, the pattern of Key2
// lands in 0x33 + 8 = 0x3B, sent as BB, while the blink group steps by 4, from E2 for Key1 to E6
// for Key2. The effects-processor wipe keeps cmd1 and shifts cmd2: Border is item 3, so Key1 sends
// 13 and Key3 sends 33. Rows with a channel add that too, counted from 0: Crop@3 of Key1 gives
// 0x10 + 2 = 12.
TEST_F(KeyTransition, PathsToTheirBytes)
{
    // Some rows expect several messages, and their order is part of the expectation. Edge sends
    // border and then soft, including the zero: "Border" must send 34 00 for Key3, or an earlier
    // soft setting would survive. The 4:3 crop writes four items of one channel, the last two
    // being 0x2000 and 0xDFFF, equally far from the two ends of the 16-bit range. A relative
    // "diff" value on the effects-processor rows is expected to return 1 instead of 0.
    expect_walks(kPaths);
}

// The expected bytes are computed with scv_asc2para instead of being written out, so this test
// pins which scale a row uses and where the code lands in the message, not the conversion itself.
TEST_F(KeyTransition, AbsoluteValuesOfTheEffectsProcessorWipe)
{
    // An absolute value goes through the row's scale and marks cmd1.
    uint16_t code = 0;
    // The last argument selects the scale, 18 for the crop row walked below. A return of 1 means
    // the text was converted; the ASSERT stops the test before an unset code could be used.
    ASSERT_EQ(scv_asc2para(&code, "10", 18), 1);
    char want[64];
    // The code travels high byte first, each byte as two upper-case hex digits to match the text
    // of the walked messages: 0x012A would become "01 2A".
    snprintf(want, sizeof want, "01 03 06 01 AC 10 09 %02X %02X", code >> 8, code & 0xFF);
    // The same item with "diff5" in kPaths sends cmd1 A4 and returns 1. The absolute value sends
    // AC, which is A4 with the 0x08 bit added, and returns 0.
    Walked w = walk(CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@Top@1#10");
    ASSERT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, std::vector<std::string>{want});
    // From here code holds 50 on scale 76, and the key's Luminance row further down is compared
    // against this same conversion.
    ASSERT_EQ(scv_asc2para(&code, "50", 76), 1);
    snprintf(want, sizeof want, "01 03 05 01 AE 01 %02X %02X", code >> 8, code & 0xFF);
    w = walk(CMDID_SET, "M/E-1@VQE Wipe@Edge/Direction@Edge@Border@Lum@1#50");
    EXPECT_EQ(w.result, 0);
    // Key1 adds 0x10 to cmd2, so item 1 is addressed as 11. There is no channel in this path and
    // no extra index byte, hence a count of 05 where the crop row has 06.
    w = walk(CMDID_SET, "M/E-1@Key1@Transition@VQE Wipe Adjust@Edge@Border@Luminance#50");
    snprintf(want, sizeof want, "01 03 05 01 AE 11 %02X %02X", code >> 8, code & 0xFF);
    EXPECT_EQ(w.messages, std::vector<std::string>{want});
}

struct DirectionCase {
    const char *path;
    // The byte held by the mirror before the walk. Bit 0 is the Normal/Reverse flag; the bits
    // above it hold the direction, 0x02 for Normal and 0x04 for Reverse. So 0x05 is Reverse with
    // the flag set, and choosing Normal gives 0x02 + 0x01 = 03, while clearing the flag of 0x03
    // leaves 02.
    uint8_t current;
    const char *byte; // the byte sent, "" when refused
};

// The key transition's and the bank wipe's Direction rows share the
// encoder; the bank's wipe item (1B/04) is used here.
const DirectionCase kDirections[] = {
    {"M/E-1@Wipe@Edge/Direction@Direction#Normal", 0x05, "03"},
    {"M/E-1@Wipe@Edge/Direction@Direction#Reverse", 0x03, "05"},
    {"M/E-1@Wipe@Edge/Direction@Direction#Normal", 0x00, "02"},
    {"M/E-1@Wipe@Edge/Direction@Normal/Reverse#false", 0x03, "02"},
    {"M/E-1@Wipe@Edge/Direction@Normal/Reverse#true", 0x04, "05"},
    {"M/E-1@Wipe@Edge/Direction@Direction#normal", 0x05, ""},
    {"M/E-1@Wipe@Edge/Direction@Direction#", 0x05, ""},
    {"M/E-1@Wipe@Edge/Direction@Normal/Reverse#On", 0x03, ""},
    // The rows of the common and local transitions under Direction.
    {"M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse#true", 0x04, "05"},
    {"M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse#false", 0x05, "04"},
    {"M/E-1@Wipe@Edge/Direction@Direction@Normal#", 0x05, "03"},
    {"M/E-1@Wipe@Edge/Direction@Direction@Reverse#", 0x03, "05"},
    {"M/E-1@Wipe@Edge/Direction@Direction@Reverse#ignored", 0x02, "04"},
    {"M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse#", 0x04, ""},
};

// Two settings share one byte on the wire, so writing one of them has to carry the other along.
// The encoder takes the other one from the mirror, which makes the result depend on the last
// status received and not on the path alone.
TEST_F(KeyTransition, DirectionKeepsTheOtherBitsOfTheMirror)
{
    for (const DirectionCase &c : kDirections) {
        // Drops what the previous row left, so that the byte written next is the only source for
        // the bits to be kept.
        swr_kit::reset_state();
        // Has to come before the walk, which reads this byte. It is written in status form, with
        // cmd1 1B, while the message that goes out carries 9B.
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1B, 0x04, c.current}), 0);
        Walked w = walk(CMDID_SET, c.path);
        // An empty expectation stands for a refusal: -1 and no message at all. The names are
        // case-sensitive ("normal" fails), and Normal/Reverse takes "true" or "false" but not
        // "On".
        if (c.byte[0] == '\0') {
            EXPECT_EQ(w.result, -1) << c.path;
            EXPECT_TRUE(w.messages.empty()) << c.path;
            continue;
        }
        EXPECT_EQ(w.result, 0) << c.path;
        EXPECT_EQ(w.messages, std::vector<std::string>{std::string("01 03 04 01 9B 04 ") + c.byte}) << c.path;
    }
}

// One status and the text a subscriber to the path gets from it, the reverse direction of kPaths.
struct ReadCase {
    const char *path;
    Bytes status; // a status of the switcher
    const char *text;
};

// Statuses carry cmd1 without the 0x80 bit. A BCD rate loses its leading zeros, so 00 30 reads
// "30" and 12 34 reads "1234". Key Trans Direction is inverted, with 0 for "On" and 1 for "Off",
// whereas for KeyON 1 is "true". In the last row 0x11 is Key1 (0x10) plus channel 2 counted as 1.
const ReadCase kReads[] = {
    {"M/E-1@Key2@Transition@ON Transition Type@Mix@Transition Rate", {1, 3, 6, 1, 0x18, 0x02, 0x00, 0x00, 0x30}, "30"},
    {"M/E-1@Key2@Transition@OFF Transition Type@Mix@Transition Rate", {1, 3, 6, 1, 0x18, 0x02, 0x01, 0x12, 0x34},
     "1234"},
    {"M/E-1@Key1@Transition@ON Transition Type", {1, 3, 5, 1, 0x11, 0x01, 0x00, 0x04}, "Wipe"},
    {"M/E-1@Key1@Transition@OFF Transition Type", {1, 3, 5, 1, 0x11, 0x01, 0x01, 0x20}, "VQE Wipe"},
    {"M/E-2@Wipe@Edge/Direction@Direction", {1, 3, 4, 2, 0x1B, 0x04, 0x03}, "Normal"},
    {"M/E-2@Wipe@Edge/Direction@Direction", {1, 3, 4, 2, 0x1B, 0x04, 0x05}, "Reverse"},
    {"M/E-2@Wipe@Edge/Direction@Normal/Reverse", {1, 3, 4, 2, 0x1B, 0x04, 0x05}, "true"},
    {"M/E-2@Wipe@Edge/Direction@Normal/Reverse", {1, 3, 4, 2, 0x1B, 0x04, 0x04}, "false"},
    {"M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate", {1, 3, 4, 1, 0x62, 0x3C, 0x0C}, "12"},
    {"M/E-1@Key3@Transition@Key Trans Direction", {1, 3, 5, 1, 0x1E, 0x00, 0x03, 0x01}, "Off"},
    {"M/E-1@Key3@Transition@Key Trans Direction", {1, 3, 5, 1, 0x1E, 0x00, 0x03, 0x00}, "On"},
    {"M/E-1@Key4@Transition@KeyON", {1, 3, 5, 1, 0x1E, 0x04, 0x04, 0x01}, "true"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Direction", {1, 3, 4, 1, 0x1C, 0x11, 0x01}, "Reverse"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Pattern Select@Pattern", {1, 3, 5, 1, 0x1C, 0x10, 0x28, 0x01}, "2801"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Remove From Begin@Crop After Trans@2",
     {1, 3, 5, 1, 0x1D, 0x11, 0x0F, 0x01},
     "Last 30p"},
};

// Follows a subscription through its life: a status arrives, the text is decoded, the line is
// marked as sent, and after that the text appears again only under TallyMode.
TEST_F(KeyTransition, ReadsComeBackAsText)
{
    for (const ReadCase &c : kReads) {
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, c.path)) << c.path;
        ASSERT_GE(swr_kit::mirror_write(c.status), 0) << c.path;
        // Starts at a value that the check below does not accept, so the test passes only if
        // decode really stores a result.
        int result = -2;
        EXPECT_EQ(decode(s, &result), c.text) << c.path;
        EXPECT_EQ(result, 0) << c.path;
        // Nothing new once the line went out; every pass in TallyMode.
        sent(s);
        EXPECT_EQ(decode(s), "") << c.path;
        // TallyMode is global and has to go back to 0 before the next row, or the check for an
        // empty text after sent() would fail there. The check in between is an EXPECT, which does
        // not leave the function, so the reset runs even when it fails.
        TallyMode = 1;
        EXPECT_EQ(decode(s), c.text) << c.path;
        TallyMode = 0;
    }
}

// The last byte, 0x3A, has the low digit A, which is not decimal. The whole rate is dropped with
// an empty text and -1; the valid leading digits are not reported on their own.
TEST_F(KeyTransition, RateThatIsNoBcdIsNotReported)
{
    Subscription s;
    ASSERT_TRUE(subscribe_path(s, "M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate"));
    ASSERT_GE(swr_kit::mirror_write({1, 3, 6, 1, 0x18, 0x01, 0x00, 0x00, 0x3A}), 0);
    int result = 0;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, -1);
}

// The two bytes that together make up one Edge text; they arrive as separate statuses.
struct EdgeCase {
    uint8_t border, soft;
    const char *text;
};

// All four combinations of the two flags. With neither set the text is "null", which is a reported
// value and not the same as the empty string that means nothing new.
const EdgeCase kEdges[] = {
    {1, 1, "Soft Border"},
    {1, 0, "Border"},
    {0, 1, "Soft"},
    {0, 0, "null"},
};

TEST_F(KeyTransition, EdgeTextOfBorderAndSoft)
{
    for (const EdgeCase &c : kEdges) {
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, "M/E-2@Key2@Transition@VQE Wipe Adjust@Edge"));
        // Border is item 3 and soft is item 4. Key2 adds 0x20, which gives 23 and 24.
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 2, 0x1C, 0x23, c.border}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 2, 0x1C, 0x24, c.soft}), 0);
        EXPECT_EQ(decode(s), c.text) << int(c.border) << "," << int(c.soft);
        sent(s);
        EXPECT_EQ(decode(s), "");
        // One of the two changing is enough.
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 2, 0x1C, 0x24, c.soft}), 0);
        // The write just above repeats the soft byte already held, so a newly arrived status is
        // enough to report again, even with an equal value. The text is still built from both
        // bytes, border included.
        EXPECT_EQ(decode(s), c.text);
    }
}

// Key ids 0 to 3 are the keys and 4 is the bank. The rule of 16 x (key + 1) would put id 4 at
// 0x50, but the bank is a special case with offset 0.
TEST_F(KeyTransition, BankOwnWipeHasNoOffsetAndOtherKeyIdsAreRefused)
{
    // keyid 4: the bank's own effects-processor wipe.
    ClientCmdData_t r = swr_kit::make_record(nullptr, CMDID_SET, "Soft Border", 1, 4);
    // A row made by hand with cmd2 0x00, so that what shows up in cmd2 comes from the encoder
    // alone: 03 for border and 04 for soft, against 13 and 14 for Key1.
    static const CmdString_t edge = {"Edge", 0, 0x1C, 0x00, nullptr, ktr_enc_vqewipe_edge, nullptr, -1, 0, 0, 0};
    r.cmdargp = &edge;
    swr_kit::Encoded e = swr_kit::encode(r);
    EXPECT_EQ(e.result, 0);
    ASSERT_EQ(e.messages.size(), 2u);
    EXPECT_EQ(hex(e.messages[0]), "01 03 04 01 9C 03 01");
    EXPECT_EQ(hex(e.messages[1]), "01 03 04 01 9C 04 01");
    // A keyid above 4 is refused before anything is built.
    const EncFunc encoders[] = {ktr_enc_vqewipe_edge,          ktr_enc_vqewipe_wipepattern, ktr_enc_vqewipe_byte_std,
                                ktr_enc_vqewipe_short_abscmd1, ktr_enc_vqewipe_ch_byte_std, ktr_enc_vqewipe_ch_short_std,
                                ktr_enc_vqewipeposcenter,      ktr_enc_vqewipe_43crop};
    for (EncFunc enc : encoders) {
        // 5 is the first id past the bank and 255 the largest a uint8_t can hold.
        for (uint8_t keyid : {5, 6, 255}) {
            ClientCmdData_t bad = swr_kit::make_record(&edge, CMDID_SET, "On", 1, keyid);
            swr_kit::Encoded b = swr_kit::encode_with(enc, bad);
            EXPECT_EQ(b.result, -1);
            // Checks more than the return value: a refusal must not leave a partly built message
            // behind.
            EXPECT_EQ(b.nodes, 0);
        }
    }
}

// num_arg1 is the channel counted from 0, so 3 is the last valid one and 4 the first to be
// refused. Both sides of the limit are tried on the same record, with only the channel changed.
TEST_F(KeyTransition, ChannelOutsideTheFourIsRefused)
{
    static const CmdString_t row = {"1", 0, 0x1D, 0x04, nullptr, ktr_enc_vqewipe_ch_byte_std, nullptr, -1, 0, 0, 0};
    for (EncFunc enc : {ktr_enc_vqewipe_ch_byte_std, ktr_enc_vqewipe_ch_short_std, ktr_enc_vqewipe_43crop}) {
        // The short encoder takes a number and the byte encoder a switch value. Each gets a text
        // that it accepts, so the -1 for channel 4 can only come from the channel.
        const char *value = enc == ktr_enc_vqewipe_ch_short_std ? "diff1" : "On";
        ClientCmdData_t r = swr_kit::make_record(&row, CMDID_SET, value, 1, 0);
        r.num_arg1 = 4;
        swr_kit::Encoded e = swr_kit::encode_with(enc, r);
        EXPECT_EQ(e.result, -1);
        r.num_arg1 = 3;
        e = swr_kit::encode_with(enc, r);
        // Compares against -1 and not for 0, because an accepted relative value such as "diff1"
        // may return 1.
        EXPECT_NE(e.result, -1);
    }
}

// Pins the order of the rows as well as their names, since the checks after the loop pick rows by
// position.
TEST_F(KeyTransition, BranchRows)
{
    const char *const names[] = {"ON Transition Type", "ON Wipe Adjust",      "Wipe Adjust", "VQE Wipe Adjust",
                                 "OFF Transition Type", "OFF Wipe Adjust",    "Blink",       "Key Trans Direction",
                                 "Auto Trans",          "KeyON"};
    size_t i = 0;
    // The table ends at a row with a null name. The bound is checked before names[i] is read, so
    // an extra row stops the test there, and a missing row shows in the count after the loop.
    for (const CmdString_t *r = ME1V01H06_tbl; r->name != nullptr; r++, i++) {
        ASSERT_LT(i, std::size(names));
        EXPECT_STREQ(r->name, names[i]);
    }
    EXPECT_EQ(i, std::size(names));
    // The ON and OFF rows differ only in the lowest part of commondata, 0 or 1, matching the index
    // byte that follows the key in their messages.
    EXPECT_EQ(ME1V01H06_tbl[0].commondata, 0x00060000u);
    EXPECT_EQ(ME1V01H06_tbl[4].commondata, 0x00060001u);
    // ON Wipe Adjust and Wipe Adjust open one table; only the latter is
    // descended by the initial read.
    EXPECT_EQ(ME1V01H06_tbl[1].child, ME1V01H06_tbl[2].child);
    EXPECT_EQ(ME1V01H06_tbl[1].descflags, 0);
    EXPECT_EQ(ME1V01H06_tbl[2].descflags, 6);
    // Auto Trans has no decoder, in line with kPaths, where a GET on it is refused.
    EXPECT_EQ(ME1V01H06_tbl[8].decfunc, nullptr);
    EXPECT_EQ(ME1V01H06_tbl[7].readflags, 6);
}

} // namespace
