// The M/E key Type pages: the button and knob tables, the frame's bank and
// key lookup, the subscriptions of the Type page, its lamps by key type,
// the entry rule, the Key Position knobs following the key type, the
// captions by model, the page jumps of its local buttons, the Matte Adjust
// mix pattern, and notifications the pages refuse.
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;
using me_key_kit::button;
using me_key_kit::knob_text;
using me_key_kit::touch;

// A button row as written here: id|caption|group|type|command;conditions|x1,y1
std::string row_text(const ButtonDef &b)
{
    // A null caption or group is written as empty text, so a table row holding a null pointer and
    // one holding "" compare equal here.
    std::string s = std::to_string(b.id) + "|" + (b.caption ? b.caption : "") + "|" + (b.group ? b.group : "") +
                    "|" + std::to_string(b.type) + "|";
    // The first command is written even when it is null; after that the first null ends the list.
    // Matte Adjust's button 20 thus reads ";~@Fill Matte#!Mix Color": nothing before the
    // semicolon, then its condition.
    for (int k = 0; k < 8; k++) {
        if (k && !b.command[k])
            break;
        s += (k ? ";" : "") + std::string(b.command[k] ? b.command[k] : "");
    }
    // Only the upper left corner goes into the text. A changed width or height does not show in a
    // row comparison and needs its own check, as TypePageRows does for the Type page.
    return s + "|" + std::to_string(b.x1) + "," + std::to_string(b.y1);
}

// Walks a table up to its end row, the first one whose id is not above 0. A table without such a
// row would be read past its end.
std::vector<std::string> rows(const ButtonDef *t)
{
    std::vector<std::string> out;
    for (; t->id > 0; t++)
        out.push_back(row_text(*t));
    return out;
}

// ---- tables

TEST(MeKeyTypeTables, TypePageRows)
{
    // Rows stand in table order. The text after the semicolon is the condition that greys the
    // button: 33 is greed while Key Type is one of the three listed names, while "!" turns the
    // test round, so 36 is greyed for each type but Chroma. GreyedByKeyType checks both at run
    // time.
    const std::vector<std::string> want = {
        "17|Luminance|Key Type|2|~@Key Type#Luminance|112,272",
        "18|Linear|Key Type|2|~@Key Type#Linear|210,272",
        "19|Chroma|Key Type|2|~@Key Type#Chroma|308,272",
        "20|Color\nVector|Key Type|2|~@Key Type#Color Vector|406,272",
        "21|Wipe\nPattern|Key Type|2|~@Key Type#Wipe Pattern|504,272",
        "22|Key Wipe\nPattern|Key Type|2|~@Key Type#Key Wipe Pattern|602,272",
        "33|Clean\nMode||1|LOCAL@M/E@Key@Type@Clean Mode#*;~@Key Type#Chroma,Wipe Pattern,Key Wipe Pattern|112,360",
        "34|Key Invert||1|~@Key Invert#*|210,360",
        "35|Key\nPosition||1|LOCAL@M/E@Key@Type@Key Position#*;~@Key Type#Wipe Pattern,Key Wipe Pattern|308,360",
        "36|Chroma\nAdjust||6|#+11110001;~@Key Type#!Chroma|406,360",
        "37|Key\nPriority||6|#11730000|504,360",
        "38|Signal\nSelect||6|LOCAL@M/E@Key@Type@Pattern Select#true|602,360",
        "49|Key Bus|Key Fill|2|~@Key Fill#Key Bus|112,448",
        "50|Matte|Key Fill|2|~@Key Fill#Matte|210,448",
        "51|Signal\nSelect||6|LOCAL@M/E@Key@Key Fill@Adjust#true|308,448",
        "52|Self|Key Source|2|~@Key Source#Self|406,448",
        "53|Auto\nSelect|Key Source|2|~@Key Source#Auto Select|504,448",
        "54|Split|Key Source|2|~@Key Source#Split|602,448",
    };
    // The whole vectors are compared, so a row added, dropped or moved in the table fails as well
    // as a changed one.
    EXPECT_EQ(rows(bt_me_key_type), want);
    // The row text carries no lower right corner, so the size is checked here: button 17 runs from
    // 112,272 to 196,337. With columns 98 apart and rows 88 apart, this leaves gaps between the
    // buttons of 14 across and 23 down.
    for (const ButtonDef *b = bt_me_key_type; b->id > 0; b++) {
        EXPECT_EQ(b->x2 - b->x1, 84) << b->id;
        EXPECT_EQ(b->y2 - b->y1, 65) << b->id;
    }
}

// Each knob line holds the knob's number, name, a further number, its range and its command path.
// Ranges are kept in the order of the table, so Clip reads 109.59..-7.31 and Hue 359.99..0, high
// end first; swapping the ends is a change this test catches.
TEST(MeKeyTypeTables, TypePageKnobs)
{
    struct Row {
        int id;
        const char *knobs;
    } rows_[] = {
        {17, "1 Clip 2 109.59..-7.31 ~@Key Type@Luminance@Clip\n2 Gain 2 -100..100 ~@Key Type@Luminance@Gain\n"
             "3 Density 2 0..100 ~@Key Type@Luminance@Density\n4 Filter 16 1..9 ~@Key Type@Luminance@Filter\n"},
        {18, "1 Clip 2 109.59..-7.31 ~@Key Type@Linear@Clip\n2 Gain 2 -100..100 ~@Key Type@Linear@Gain\n"
             "3 Density 2 0..100 ~@Key Type@Linear@Density\n4 Filter 16 1..9 ~@Key Type@Linear@Filter\n"},
        {19, "3 Density 2 0..100 ~@Key Type@Chroma@Density\n"},
        {20, "1 Y Clip 2 109.59..-7.31 ~@Key Type@Color Vector@Y Clip\n"
             "2 Y Gain 2 -100..100 ~@Key Type@Color Vector@Y Gain\n3 C Clip 2 100..0 ~@Key Type@Color Vector@C Clip\n"
             "4 C Gain 2 -100..100 ~@Key Type@Color Vector@C Gain\n"
             "5 Density 2 0..100 ~@Key Type@Color Vector@Density\n"
             "17 Y Filter 16 1..9 ~@Key Type@Color Vector@Y Filter\n"
             "18 C Filter 16 1..9 ~@Key Type@Color Vector@C Filter\n"},
        {21, "1 Size 2 0..100 ~@Key Type@Wipe Pattern@Size\n2 Soft 2 0..100 ~@Key Type@Wipe Pattern@Soft\n"
             "3 Density 2 0..100 ~@Key Type@Wipe Pattern@Density\n"},
        {22, "1 Size 2 0..100 ~@Key Type@Key Wipe Pattern@Size\n2 Soft 2 0..100 ~@Key Type@Key Wipe Pattern@Soft\n"
             "3 Density 2 0..100 ~@Key Type@Key Wipe Pattern@Density\n"},
        {33, ""},
        {34, ""},
        {35, "1 H Phase 2 -4..4 ~@Key Position@H Phase@Luminance\n2 Left 2 -4..4 ~@Key Position@Left@Luminance\n"
             "3 Right 2 -4..4 ~@Key Position@Right@Luminance\n"},
        {49, ""},
        {50, "1 Luminance 2 0..100 ~@Key Fill@Matte@Luminance\n2 Saturation 2 0..100 ~@Key Fill@Matte@Saturation\n"
             "3 Hue 2 359.99..0 ~@Key Fill@Matte@Hue\n"},
    };
    // An empty text means the button has no knobs. The table of button 35 names Luminance in its
    // three paths; that is only the starting point, since the page points them at the current key
    // type while it runs (see PositionKnobsFollowCurrentType).
    for (const Row &r : rows_)
        EXPECT_EQ(knob_text(*button(bt_me_key_type, r.id)), r.knobs) << r.id;
}

// The "~" stands for the path of the page itself, so on this page "~@Window#*" and "~@Color
// Cancel@Window#*" are two different switches although both buttons are captioned Window. The same
// holds for the two Y Balance buttons, 21 and 37.
TEST(MeKeyTypeTables, ChromaAdjustRows)
{
    const std::vector<std::string> want = {
        "17|Sample\nMark|@Auto|1|~@Auto@Sample Mark#*|112,272",
        "18|Auto Start|@Auto|5|~@Auto@Auto Start#*;~@Auto@Sample Mark#false|210,272",
        "19|Key Active||1|~@Key Active#*|308,272",
        "20|Window||1|~@Window#*|406,272",
        "21|Y Balance||1|~@Y Balance#*|504,272",
        "22|Shadow||1|~@Shadow#*|602,272",
        "33|Color\nCancel|@Color Cancel|1|~@Color Cancel@Color Cancel#*|112,360",
        "34|Cancel\nKey|@Color Cancel|1|~@Color Cancel@Cancel Key#*;~@Color Cancel@Color Cancel#false|210,360",
        "35|Key\nPosition|@Color Cancel|1|~@Color Cancel@Key Position#*;~@Color Cancel@Color Cancel#false|308,360",
        "36|Window|@Color Cancel|1|~@Color Cancel@Window#*;~@Color Cancel@Color Cancel#false|406,360",
        "37|Y Balance|@Color Cancel|1|~@Color Cancel@Y Balance#*;~@Color Cancel@Color Cancel#false|504,360",
        "38|FRGD CCR||1|~@FRGD CCR#*|602,360",
        "49|Normal\nMix||2|~@Mix Mode#Normal Mix|112,448",
        "50|Additive\nMix||2|~@Mix Mode#Additive Mix|210,448",
        "51|Plane||1|~@Plane#*;~@Mix Mode#!Additive Mix|308,448",
    };
    // Five buttons, 34 to 37 and 18, hang on another switch of the page: 18 is greyed while Sample
    // Mark is false, 34 to 37 while Color Cancel is false. Plane (51) is greyed unless Mix Mode is
    // Additive Mix.
    EXPECT_EQ(rows(bt_me_key_type_crkadj), want);
    struct Row {
        int id;
        const char *knobs;
    } rows_[] = {
        {17, "1 Position H 2 -100..100 ~@Auto@Sample Mark@H Position\n"
             "2 Position V 2 -100..100 ~@Auto@Sample Mark@V Position\n3 Size 2 1..100 ~@Auto@Sample Mark@Size\n"},
        {18, ""},
        {19, "1 Clip 2 0..100 ~@Key Active@Clip\n2 Gain 2 -100..100 ~@Key Active@Gain\n"
             "3 Hue 2 359.99..0 ~@Key Active@Hue\n4 Density 2 0..100 ~@Key Active@Density\n"
             "5 Filter 16 1..9 ~@Key Active@Filter\n"},
        {20, "1 Crop 2 100..0 ~@Window@Crop\n2 Angle 2 180..0 ~@Window@Angle\n"},
        {21, "1 Clip 2 0..100 ~@Y Balance@Clip\n2 Gain 2 -100..100 ~@Y Balance@Gain\n"
             "3 Luminance 2 0..100 ~@Y Balance@Luminance\n"},
        {22, "1 Luminance 2 0..100 ~@Shadow@Luminance\n2 Gain 2 -100..100 ~@Shadow@Gain\n"
             "3 Density 2 0..100 ~@Shadow@Density\n4 Soft 2 0..100 ~@Shadow@Soft\n"},
        {33, "1 Luminance 2 0..100 ~@Color Cancel@Color Cancel@Luminance\n"
             "2 Saturation 2 0..100 ~@Color Cancel@Color Cancel@Saturation\n"
             "3 Hue 2 359.99..0 ~@Color Cancel@Color Cancel@Hue\n4 Filter 16 1..9 ~@Color Cancel@Color Cancel@Filter\n"},
        {34, "1 Clip 2 0..100 ~@Color Cancel@Cancel Key@Clip\n2 Gain 2 -100..100 ~@Color Cancel@Cancel Key@Gain\n"},
        {35, "1 H Phase 2 -3..3 ~@Color Cancel@Key Position@H Phase\n"
             "2 Left 2 -3..3 ~@Color Cancel@Key Position@Left\n3 Right 2 -3..3 ~@Color Cancel@Key Position@Right\n"},
        {36, "1 Crop 2 100..0 ~@Color Cancel@Window@Crop\n2 Angle 2 180..0 ~@Color Cancel@Window@Angle\n"},
        {37, "1 Mixture 2 0..100 ~@Color Cancel@Y Balance@Mixture\n"},
        {38, "1 Video Gain 2 -100..100 ~@FRGD CCR@Video Gain\n2 Y Gain 2 -100..100 ~@FRGD CCR@Y Gain\n"
             "3 C Gain 2 -100..100 ~@FRGD CCR@C Gain\n4 Hue 2 -180..180 ~@FRGD CCR@Hue\n"},
        {49, ""},
        {50, ""},
        {51, "1 Luminance 2 0..100 ~@Plane@Luminance\n"},
    };
    // Key Position's knobs here run -3..3 and carry no key type in their paths, unlike button 35
    // of the Type page, which runs -4..4 and ends in a type name. The two sets must not be merged.
    for (const Row &r : rows_)
        EXPECT_EQ(knob_text(*button(bt_me_key_type_crkadj, r.id)), r.knobs) << r.id;
}

// All buttons from 19 on are greyed unless Fill Matte is Mix Color. Button 34 is captioned Key
// Edge Pattern but its value on the wire is "Edge Pattern", the name the page must also accept in
// a notification.
TEST(MeKeyTypeTables, MatteAdjustRows)
{
    const std::vector<std::string> want = {
        "17|Flat Color|Fill Matte|2|~@Fill Matte#Flat Color|112,272",
        "18|Mix Color|Fill Matte|2|~@Fill Matte#Mix Color|210,272",
        "19|Color\nInvert||1|~@Color Invert#*;~@Fill Matte#!Mix Color|308,272",
        "20|Color 1||7|;~@Fill Matte#!Mix Color|406,272",
        "21|Color 2||7|;~@Fill Matte#!Mix Color|504,272",
        "33|Key Wipe|Mix Pattern|2|~@Mix Pattern#Key Wipe;~@Fill Matte#!Mix Color|112,360",
        "34|Key Edge\nPattern|Mix Pattern|2|~@Mix Pattern#Edge Pattern;~@Fill Matte#!Mix Color|210,360",
        "35|Pattern\nSelect||6|LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select#*;~@Fill Matte#!Mix Color|308,360",
        "36|Pattern\nAdjust||6|LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust#*;~@Fill Matte#!Mix Color|406,360",
    };
    EXPECT_EQ(rows(bt_me_key_type_matteadj), want);
    struct Row {
        int id;
        const char *knobs;
    } rows_[] = {
        {17, "1 Luminance 2 0..100 ~@Fill Matte@Flat Color@Luminance\n"
             "2 Saturation 2 0..100 ~@Fill Matte@Flat Color@Saturation\n3 Hue 2 359.99..0 ~@Fill Matte@Flat Color@Hue\n"},
        {18, "1 Size 2 0..100 ~@Fill Matte@Mix Color@Size\n2 Soft 2 0..100 ~@Fill Matte@Mix Color@Soft\n"},
        {19, ""},
        {20, "1 Luminance 2 0..100 ~@Color 1@Luminance\n2 Saturation 2 0..100 ~@Color 1@Saturation\n"
             "3 Hue 2 359.99..0 ~@Color 1@Hue\n"},
        {21, "1 Luminance 2 0..100 ~@Color 2@Luminance\n2 Saturation 2 0..100 ~@Color 2@Saturation\n"
             "3 Hue 2 359.99..0 ~@Color 2@Hue\n"},
    };
    // Buttons 20 and 21 have no command of their own, yet each has three knobs: touching them
    // serves to bring up the knobs of Color 1 or Color 2.
    for (const Row &r : rows_)
        EXPECT_EQ(knob_text(*button(bt_me_key_type_matteadj, r.id)), r.knobs) << r.id;
}

TEST(MeKeyTypeTables, FrameTabsAndColumns)
{
    const char *const tabs[] = {"Type", "Edge", "Main Mask", "Sub Mask", "Processed\nKey", "Transition", "Video\nProcess"};
    // Tab i leads to 0x11110000 plus i in the fourth hex digit, so Processed Key (i = 4) is
    // 0x11150000 and Transition (i = 5) is 0x11160000. The jumps tested further down rely on these
    // digits.
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(hf_me_key[i].id, i + 1);
        EXPECT_STREQ(hf_me_key[i].caption, tabs[i]);
        EXPECT_EQ(hf_me_key[i].page, 0x11110000u + 0x10000u * static_cast<uint32_t>(i));
    }
    // The row after the seven tabs has id 0 and ends the table.
    EXPECT_EQ(hf_me_key[7].id, 0);
    struct Col {
        const ColumnDef *table;
        uint32_t top;
        const char *key1;
    } cols[] = {{vf_me1, 0x11000000, "Key"}, {vf_me2, 0x12000000, "Key"}, {vf_me3, 0x13000000, "Key"},
                {vf_pp, 0x14000000, "DSK"}};
    const char *const rest[] = {"Wipe", "VQE Wipe", "Misc"};
    // The four bank columns share one layout: four keys, then Wipe, VQE Wipe and Misc. Only the
    // names of the keys differ, so i = 2 gives "Key3" in the M/E banks and "DSK3" in vf_pp, and i
    // = 4 gives "Wipe" in each.
    for (const Col &c : cols) {
        for (int i = 0; i < 7; i++) {
            EXPECT_EQ(c.table[i].id, i + 1);
            std::string cap = i < 4 ? c.key1 + std::to_string(i + 1) : rest[i - 4];
            EXPECT_EQ(c.table[i].caption, cap);
        }
        EXPECT_EQ(c.table[7].id, 0);
    }
    // The entry pages (an entry of vf_me1 takes the page last shown under
    // it, so only the fresh tables of the other banks are compared).
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(vf_pp[i].page & 0xFFFF0000u, 0x14000000u | (0x00110000u + 0x00100000u * static_cast<uint32_t>(i)))
            << i;
}

// ---- the frame's bank and key lookup

TEST(MeKeyFrame, BankAndKeyFromTree)
{
    // PGM/PST has index 3 but digit 0, while its pages carry 4 in the second hex digit, so a page
    // number cannot be built from the bank digit. An unknown bank gives -1, -1 and page 0. Names
    // must match in full: "M/E-1 SUB" is no bank, and "Key5" gives key index -1 while its bank
    // still counts.
    struct Row {
        const char *bank, *key;
        int index, digit, key_index;
        uint32_t priority;
    } rows_[] = {
        {"M/E-1", "Key1", 0, 1, 0, 0x11730000}, {"M/E-2", "Key2", 1, 2, 1, 0x12730000},
        {"M/E-3", "Key4", 2, 3, 3, 0x13730000}, {"PGM/PST", "DSK3", 3, 0, 2, 0x14730000},
        {"PGM/PST", "Key5", 3, 0, -1, 0x14730000}, {"M/E-4", "Key1", -1, -1, 0, 0},
        {"M/E-1 SUB", "Key1", -1, -1, 0, 0}, {"VQE", "Key1", -1, -1, 0, 0},
    };
    // The lookups read the global tree pointer, which the test aims at local arrays. It has to be
    // put back before those arrays go out of scope, and the checks in between are EXPECTs so that
    // a failure does not skip the last line.
    const char *const *saved = GL_NowTree;
    for (const Row &r : rows_) {
        // The six places not named are null, so the tree ends after the key.
        const char *tree[8] = {r.bank, r.key};
        GL_NowTree = tree;
        EXPECT_EQ(me_key_bank_index(), r.index) << r.bank;
        EXPECT_EQ(me_key_bank_digit(), r.digit) << r.bank;
        EXPECT_EQ(me_key_index(), r.key_index) << r.key;
        // The page passed in is that of M/E-1, and the bank's digit is exchanged in it: M/E-2
        // turns 0x11730000 into 0x12730000.
        EXPECT_EQ(me_key_bank_page(0x11730000), r.priority) << r.bank;
    }
    // A tree that stops at the bank has a null key, which must read as no key (-1). Below, a null
    // tree must give -1 for both lookups.
    const char *only_bank[8] = {"M/E-1"};
    GL_NowTree = only_bank;
    EXPECT_EQ(me_key_index(), -1);
    GL_NowTree = nullptr;
    EXPECT_EQ(me_key_bank_index(), -1);
    EXPECT_EQ(me_key_index(), -1);
    GL_NowTree = saved;
}

// ---- the pages

class MeKeyType : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        // The page module keeps state beyond a page's life, the mix pattern for one, so it is
        // reset before and after each test; otherwise the outcome would depend on the order in
        // which tests run.
        me_key_type_reset();
        saved_type_ = SYS_RefSwrType;
        // Tests run as model 1 unless they set another. The value is global and is given back in
        // TearDown, so a test may change it freely without restoring it.
        SYS_RefSwrType = 1;
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        me_key_type_reset();
    }
    // The local lamps the page showed since the fixture's start, in order.
    Lines lamps() const
    {
        // Reads the lamps back out of the log. The log is not emptied by reading, so each call
        // returns the full list again, and tests compare either the whole history or the growth of
        // its size. Lamps outside "@Type@", such as Key Fill's, are not collected.
        Lines out;
        std::string l = log();
        for (size_t p = 0; (p = l.find("LOCAL: LOCAL@M/E@Key@Type@", p)) != std::string::npos;) {
            size_t e = l.find('\n', p);
            // Skips the 7 characters of "LOCAL: ", which leaves the path and value, as in
            // "LOCAL@M/E@Key@Type@Key Position#false". On a last line without a newline, the text
            // runs to the end of the log and the next search finds nothing.
            out.push_back(l.substr(p + 7, e - p - 7));
            p = e;
        }
        return out;
    }
    int saved_type_ = 0;
};

// The twelve "add" lines of the Type page, then the twelve "remove" lines
// when it closes, for a key of each bank.
TEST_F(MeKeyType, CreateSubscribesCleanModeAndPositionOfEachType)
{
    // The page number names the key: in 0x12310000 the second digit is the bank (2, M/E-2) and the
    // third the key (3). Bank digit 4 is PGM/PST, whose keys are called DSK, so 0x14410000 is
    // PGM/PST DSK4.
    struct Row {
        uint32_t page;
        const char *prefix;
    } rows_[] = {{0x11110000, "M/E-1@Key1@Type@"},
                 {0x12310000, "M/E-2@Key3@Type@"},
                 {0x13210000, "M/E-3@Key2@Type@"},
                 {0x14410000, "PGM/PST@DSK4@Type@"}};
    for (const Row &r : rows_) {
        open(r.page);
        Lines want;
        // The expected order is Clean Mode then Key Position for one type before the next type
        // starts, not all clean modes first.
        for (const char *t : KeyType_TypeStr) {
            want.push_back(std::string("add ") + r.prefix + "Clean Mode@" + t);
            want.push_back(std::string("add ") + r.prefix + "Key Position@" + t);
        }
        Lines lines = sent();
        // The status header subscribes three of the clean modes first; the
        // page's own twelve lines come last.
        Lines ordered;
        // Lines of other subscriptions are dropped and the order of the rest is kept. The header's
        // clean modes pass this filter too, so the list can be longer than twelve, which is why
        // only its last twelve are compared.
        for (const std::string &l : lines)
            if (has(want, l))
                ordered.push_back(l);
        // Has to be an ASSERT: with fewer than twelve lines, stepping back 12 from the end would
        // leave the vector.
        ASSERT_GE(ordered.size(), want.size());
        EXPECT_EQ(Lines(ordered.end() - 12, ordered.end()), want) << r.prefix;
        EXPECT_TRUE(has(lines, std::string("add ") + r.prefix + "Key Type")) << r.prefix;
        MeKeyTypeView v = me_key_type_view();
        EXPECT_EQ(std::string(v.type_cmd), std::string(r.prefix) + "Key Type");
        EXPECT_EQ(std::string(v.fill_cmd), std::string(r.prefix) + "Key Fill");
        // A page just opened is in its entry state, which lasts until the first Key Position tally
        // of the current type.
        EXPECT_EQ(v.entry, 1);
        // Going to another page closes this one, and that is what sends the remove lines. It also
        // leaves the next round of the loop a fresh opening.
        CreatePage(0x00110000);
        Lines removes;
        for (const std::string &l : sent())
            if (l.find(std::string("remove ") + r.prefix + "Clean Mode@") == 0 ||
                l.find(std::string("remove ") + r.prefix + "Key Position@") == 0)
                removes.push_back(l);
        Lines want_removes;
        // Cuts off the 4 characters of "add ", so the removes are expected for the same paths in
        // the same order as the adds.
        for (const std::string &l : want)
            want_removes.push_back("remove " + l.substr(4));
        ASSERT_GE(removes.size(), want_removes.size());
        EXPECT_EQ(Lines(removes.end() - 12, removes.end()), want_removes) << r.prefix;
    }
}

TEST_F(MeKeyType, FirstAddLineOfPage1111)
{
    open(0x11110000);
    // The filter keeps the order of sending, so the first element is the earliest Clean Mode
    // subscription of this key, whoever asked for it.
    Lines adds = starting(sent(), "add M/E-1@Key1@Type@Clean Mode@");
    ASSERT_FALSE(adds.empty());
    EXPECT_EQ(adds[0], "add M/E-1@Key1@Type@Clean Mode@Luminance");
}

// Lamps follow the type's flags only after the first Key Position tally of
// the current type ended the entry.
TEST_F(MeKeyType, EntryHoldsLampsUntilFirstPositionTallyOfCurrentType)
{
    // Types are counted from 0 in the order of their buttons: Luminance 0, Linear 1, Chroma 2,
    // Color Vector 3, Wipe Pattern 4, Key Wipe Pattern 5. During the entry, flags and type are
    // stored but no lamp is written.
    open(0x11110000);
    notify("M/E-1@Key1@Type@Clean Mode@Chroma#true");
    notify("M/E-1@Key1@Type@Key Type#Chroma");
    EXPECT_EQ(me_key_type_view().type, 2);
    EXPECT_EQ(me_key_type_view().clean_mode[2], 1);
    EXPECT_EQ(lamps(), Lines{});
    // a position tally of another type keeps the entry
    notify("M/E-1@Key1@Type@Key Position@Luminance#true");
    EXPECT_EQ(me_key_type_view().entry, 1);
    EXPECT_EQ(lamps(), Lines{});
    notify("M/E-1@Key1@Type@Key Position@Chroma#false");
    EXPECT_EQ(me_key_type_view().entry, 0);
    // The tally that ends the entry lights or clears the Key Position lamp alone. Chroma's Clean
    // Mode flag, true since before the type was known, does not bring a lamp of its own here.
    EXPECT_EQ(lamps(), Lines{"LOCAL@M/E@Key@Type@Key Position#false"});
    notify("M/E-1@Key1@Type@Key Type#Luminance");
    // Once the entry is over, a change of type writes both lamps from the stored flags.
    // Luminance's position was told as true during the entry and shows now, which proves that it
    // was kept; its clean mode was never told and counts as off.
    EXPECT_EQ(lamps(), (Lines{"LOCAL@M/E@Key@Type@Key Position#false", "LOCAL@M/E@Key@Type@Clean Mode#false",
                              "LOCAL@M/E@Key@Type@Key Position#true"}));
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(33), 0);
}

TEST_F(MeKeyType, CleanModeAndPositionLampsOfCurrentTypeOnly)
{
    open(0x11110000);
    // These two lines end the entry. Without them no lamp would be written at all, and the check
    // that Color Vector's flag leaves the lamps alone would prove nothing.
    notify("M/E-1@Key1@Type@Key Type#Linear");
    notify("M/E-1@Key1@Type@Key Position@Linear#false");
    size_t before = lamps().size();
    notify("M/E-1@Key1@Type@Clean Mode@Color Vector#true");
    EXPECT_EQ(lamps().size(), before);
    EXPECT_EQ(me_key_type_view().clean_mode[3], 1);
    // a value that does not begin with 't' is off
    notify("M/E-1@Key1@Type@Clean Mode@Linear#True");
    // Only the first character counts, and in lower case: "True" gives off, "tru" gives on.
    notify("M/E-1@Key1@Type@Clean Mode@Linear#tru");
    Lines l = lamps();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], "LOCAL@M/E@Key@Type@Clean Mode#false");
    EXPECT_EQ(l.back(), "LOCAL@M/E@Key@Type@Clean Mode#true");
    EXPECT_EQ(BT_GetOnOff(33), 1);
}

// Refused notifications: a key-type name outside the six, a flag of such a
// type, an unknown Key Fill value; each logged, nothing changed.
TEST_F(MeKeyType, UnknownNamesRefusedAndLogged)
{
    open(0x11110000);
    // The starting state is the last type, 5, and Matte rather than the first entries of their
    // lists, so that an unknown name falling back to entry 0 would show as a change.
    notify("M/E-1@Key1@Type@Key Type#Key Wipe Pattern");
    notify("M/E-1@Key1@Type@Key Fill#Matte");
    MeKeyTypeView before = me_key_type_view();
    struct Row {
        const char *line, *logged;
    } rows_[] = {
        {"M/E-1@Key1@Type@Key Type#Luma", "unknown key type [Luma]"},
        {"M/E-1@Key1@Type@Key Type#", "unknown key type []"},
        {"M/E-1@Key1@Type@Clean Mode@Sepia#true", "unknown key type [Sepia]"},
        {"M/E-1@Key1@Type@Key Position@#true", "unknown key type []"},
        {"M/E-1@Key1@Type@Key Position@Luminance@X#true", "unknown key type [Luminance@X]"},
        {"M/E-1@Key1@Type@Key Fill#-1", "unknown key fill [-1]"},
        {"M/E-1@Key1@Type@Key Fill#key bus", "unknown key fill [key bus]"},
    };
    for (const Row &r : rows_) {
        notify(r.line);
        EXPECT_NE(log().find(r.logged), std::string::npos) << r.line;
        MeKeyTypeView v = me_key_type_view();
        EXPECT_EQ(v.type, before.type) << r.line;
        EXPECT_EQ(v.fill, before.fill) << r.line;
        for (int i = 0; i < 6; i++) {
            EXPECT_EQ(v.clean_mode[i], before.clean_mode[i]) << r.line;
            EXPECT_EQ(v.position[i], before.position[i]) << r.line;
        }
    }
    // button 38 is captioned again from the kept type
    EXPECT_STREQ(BT_Find(38)->caption, "Pattern\nSelect");
    EXPECT_STREQ(BT_Find(51)->caption, "Matte\nAdjust");
    // another key's paths are not this page's
    notify("M/E-1@Key2@Type@Key Type#Luminance");
    // Still 5, Key Wipe Pattern: the page goes by the full path with bank and key, so Key2's
    // Luminance does not reach Key1's page.
    EXPECT_EQ(me_key_type_view().type, 5);
}

// Captions of buttons 38 and 51 by model, type and fill.
TEST_F(MeKeyType, PatternAndFillButtonsByModel)
{
    // The grey columns hold what BT_GetVisible returns: 0 shown, 1 greyed, 2 hidden. Model 1
    // recaptions the two buttons and leaves them usable; model 256 keeps one caption and greys the
    // button when the type is no pattern, or the fill is not Matte.
    struct Row {
        int model;
        const char *type;
        const char *caption38;
        int grey38;
        const char *fill;
        const char *caption51;
        int grey51;
    } rows_[] = {
        {1, "Luminance", "Signal\nSelect", 0, "Key Bus", "Signal\nSelect", 0},
        {1, "Wipe Pattern", "Pattern\nSelect", 0, "Matte", "Matte\nAdjust", 0},
        {1, "Key Wipe Pattern", "Pattern\nSelect", 0, "Key Bus", "Signal\nSelect", 0},
        {1, "Chroma", "Signal\nSelect", 0, "Matte", "Matte\nAdjust", 0},
        {256, "Luminance", "Pattern\nSelect", 1, "Key Bus", "Matte\nAdjust", 1},
        {256, "Wipe Pattern", "Pattern\nSelect", 0, "Matte", "Matte\nAdjust", 0},
        {256, "Key Wipe Pattern", "Pattern\nSelect", 0, "Key Bus", "Matte\nAdjust", 1},
        {256, "Color Vector", "Pattern\nSelect", 1, "Matte", "Matte\nAdjust", 0},
    };
    for (const Row &r : rows_) {
        // The model is set before the page opens, and the page is closed at the end of each round,
        // so that each row starts from a page built for its own model.
        SYS_RefSwrType = r.model;
        open(0x11110000);
        notify(std::string("M/E-1@Key1@Type@Key Type#") + r.type);
        notify(std::string("M/E-1@Key1@Type@Key Fill#") + r.fill);
        EXPECT_STREQ(BT_Find(38)->caption, r.caption38) << r.model << r.type;
        EXPECT_EQ(BT_GetVisible(38), r.grey38) << r.model << r.type;
        EXPECT_STREQ(BT_Find(51)->caption, r.caption51) << r.model << r.fill;
        EXPECT_EQ(BT_GetVisible(51), r.grey51) << r.model << r.fill;
        CreatePage(0x00110000);
    }
}

// On the smaller model Key Wipe Pattern takes the place of Wipe Pattern,
// which is hidden; the Chroma Adjust page hides Shadow, the Matte Adjust
// page the two mix patterns.
TEST_F(MeKeyType, SmallerModelLayout)
{
    SYS_RefSwrType = 256;
    open(0x11110000);
    // Button 21 is hidden and 22 moves onto its place: x 504 instead of 602, with the same size,
    // so 504 + 84 = 588 and 272 + 65 = 337.
    EXPECT_EQ(BT_GetVisible(21), 2);
    const ButtonEntry *b = BT_Find(22);
    EXPECT_EQ((std::vector<int>{b->x1, b->y1, b->x2, b->y2}), (std::vector<int>{504, 272, 588, 337}));
    open(0x11110001);
    EXPECT_EQ(BT_GetVisible(22), 2);
    // The neighbours are checked as well, here Y Balance and below Pattern Select, so that hiding
    // one button does not take others with it.
    EXPECT_EQ(BT_GetVisible(21), 0);
    open(0x11110002);
    EXPECT_EQ(BT_GetVisible(33), 2);
    EXPECT_EQ(BT_GetVisible(34), 2);
    EXPECT_EQ(BT_GetVisible(35), 0);
    // Going back to model 1 must restore the places and the hidden buttons. This fails if the
    // smaller layout is left behind in data that outlives the page.
    SYS_RefSwrType = 1;
    open(0x11110000);
    EXPECT_EQ(BT_GetVisible(21), 0);
    b = BT_Find(22);
    EXPECT_EQ((std::vector<int>{b->x1, b->y1, b->x2, b->y2}), (std::vector<int>{602, 272, 686, 337}));
    open(0x11110001);
    EXPECT_EQ(BT_GetVisible(22), 0);
    open(0x11110002);
    EXPECT_EQ(BT_GetVisible(33), 0);
}

// The local Clean Mode and Key Position buttons put the toggled flag of the
// current type; a press that only took over the knob column puts nothing.
TEST_F(MeKeyType, LocalButtonsPutFlagOfCurrentType)
{
    open(0x12310000);
    notify("M/E-2@Key3@Type@Key Type#Color Vector");
    notify("M/E-2@Key3@Type@Clean Mode@Color Vector#true");
    // Reading the sent lines also empties them, so this call throws away those of opening the page
    // and the lists below hold only what the presses caused.
    sent();
    // Color Vector's Clean Mode was told as true, so the press puts false. Its Key Position was
    // never told and counts as off, so that press puts true.
    press("LOCAL@M/E@Key@Type@Clean Mode");
    press("LOCAL@M/E@Key@Type@Key Position");
    // This message is the press that only took over the knobs. The list below is compared whole,
    // so a third put would fail the test.
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@M/E@Key@Type@Key Position"), MsgArg("*"), 1);
    Lines puts = starting(sent(), "put ");
    EXPECT_EQ(puts, (Lines{"put M/E-2@Key3@Type@Clean Mode@Color Vector#false",
                           "put M/E-2@Key3@Type@Key Position@Color Vector#true"}));
}

// M/E-1 Key1 on Chroma: Key Position puts Chroma's flag.
TEST_F(MeKeyType, KeyPositionPutsTheFlagOfChroma)
{
    open(0x11110000);
    notify("M/E-1@Key1@Type@Key Type#Chroma");
    notify("M/E-1@Key1@Type@Key Position@Chroma#false");
    sent();
    press("LOCAL@M/E@Key@Type@Key Position");
    // The flag was told as false and the press has put true; this selection message after it must
    // add no second put.
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@M/E@Key@Type@Key Position"), MsgArg("*"), 1);
    EXPECT_EQ(starting(sent(), "put "), (Lines{"put M/E-1@Key1@Type@Key Position@Chroma#true"}));
}

// Key Position on with the knob column on button 35: the three knobs point
// at the current type as soon as its Key Position tally arrives after the
// page opened.
TEST_F(MeKeyType, PositionKnobsFollowCurrentType)
{
    open(0x11110000);
    notify("M/E-1@Key1@Type@Key Type#Chroma");
    notify("M/E-1@Key1@Type@Key Position@Chroma#true");
    // The button is lit by the tally above, so this touch gives it the knob column. Its three
    // paths then end in Chroma in place of the table's Luminance.
    touch(35);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add M/E-1@Key1@Type@Key Position@Left@Chroma"));
    EXPECT_TRUE(has(lines, "add M/E-1@Key1@Type@Key Position@Right@Chroma"));
    EXPECT_TRUE(has(lines, "add M/E-1@Key1@Type@Key Position@H Phase@Chroma"));
    ASSERT_EQ(BT_GetKnobAssign(), 35);
    char path[128] = "";
    EXPECT_EQ(NB_GetKnob_info("Left", path, nullptr, sizeof path), 2);
    EXPECT_STREQ(path, "M/E-1@Key1@Type@Key Position@Left@Chroma");
    // The page opens again with the column on 35 and type Chroma kept; the
    // tally of another type first does nothing, Chroma's re-points.
    open(0x11110000);
    // The knob column survives the reopening, and this matters: knobs are pointed anew only while
    // button 35 holds them, so the checks that follow would be empty otherwise.
    ASSERT_EQ(BT_GetKnobAssign(), 35);
    sent();
    notify("M/E-1@Key1@Type@Key Type#Chroma");
    notify("M/E-1@Key1@Type@Key Position@Luminance#true");
    // Luminance is not the current type, so its tally neither ends the entry nor moves the knobs;
    // the entry is still open for Chroma's tally on the next line.
    EXPECT_EQ(starting(sent(), "add M/E-1@Key1@Type@Key Position@Left@"), Lines{});
    notify("M/E-1@Key1@Type@Key Position@Chroma#true");
    EXPECT_TRUE(has(sent(), "add M/E-1@Key1@Type@Key Position@Left@Chroma"));
    // later tallies no longer re-point (the entry is over)
    notify("M/E-1@Key1@Type@Key Type#Linear");
    notify("M/E-1@Key1@Type@Key Position@Linear#true");
    EXPECT_EQ(starting(sent(), "add M/E-1@Key1@Type@Key Position@Left@"), Lines{});
    // The lamp went off with Linear's first tally, which took the knob
    // column from the button; a touch of the lit button takes it back and
    // points the knobs at Linear without a put.
    ASSERT_NE(BT_GetKnobAssign(), 35);
    touch(35);
    Lines l = sent();
    EXPECT_TRUE(has(l, "add M/E-1@Key1@Type@Key Position@Left@Linear"));
    EXPECT_EQ(starting(l, "put "), Lines{});
    // a press of the button puts the toggled flag and re-points them
    press("LOCAL@M/E@Key@Type@Key Position");
    // Linear's position was told as true, so the press puts false. The knobs are pointed at Linear
    // in the same step, although they were there already.
    l = sent();
    EXPECT_TRUE(has(l, "add M/E-1@Key1@Type@Key Position@Right@Linear"));
    EXPECT_TRUE(has(l, "put M/E-1@Key1@Type@Key Position@Linear#false"));
    // a knob set built for button 35 is re-pointed; for another button not
    lmsg(LMSG_KNOBCREATE, 35);
    EXPECT_TRUE(has(sent(), "add M/E-1@Key1@Type@Key Position@H Phase@Linear"));
    lmsg(LMSG_KNOBCREATE, 17);
    EXPECT_EQ(starting(sent(), "add M/E-1@Key1@Type@Key Position@"), Lines{});
}

// The button that holds the knob column decides, not the one named in a message: with the column
// on 17, neither a press of Key Position nor a knob message for 35 may touch the knob paths.
TEST_F(MeKeyType, RepointOnlyWhenButton35OwnsKnobs)
{
    open(0x11110000);
    touch(17);
    ASSERT_EQ(BT_GetKnobAssign(), 17);
    sent();
    press("LOCAL@M/E@Key@Type@Key Position");
    lmsg(LMSG_KNOBCREATE, 35);
    EXPECT_EQ(starting(sent(), "add M/E-1@Key1@Type@Key Position@Left"), Lines{});
}

// Page jumps of the local buttons and Key Priority.
TEST_F(MeKeyType, JumpsOfLocalButtons)
{
    // Wipe Pattern goes to the bank's Wipe page, without the key: M/E-2 Key3 gives 0x12510000. Key
    // Wipe Pattern stays with the key, on its Transition tab: 0x13410000 gives 0x13460002. Other
    // types open page 3 under the key's Type page. Key Fill's Adjust opens page 2 for Matte and
    // page 3 for Key Bus.
    struct Row {
        uint32_t page;
        const char *prefix, *type, *fill, *press;
        uint32_t target;
    } rows_[] = {
        {0x11110000, "M/E-1@Key1", "Wipe Pattern", "Key Bus", "LOCAL@M/E@Key@Type@Pattern Select", 0x11510000},
        {0x12310000, "M/E-2@Key3", "Wipe Pattern", "Key Bus", "LOCAL@M/E@Key@Type@Pattern Select", 0x12510000},
        {0x14210000, "PGM/PST@DSK2", "Wipe Pattern", "Key Bus", "LOCAL@M/E@Key@Type@Pattern Select", 0x14510000},
        {0x13410000, "M/E-3@Key4", "Key Wipe Pattern", "Key Bus", "LOCAL@M/E@Key@Type@Pattern Select", 0x13460002},
        {0x11210000, "M/E-1@Key2", "Luminance", "Key Bus", "LOCAL@M/E@Key@Type@Pattern Select", 0x11210003},
        {0x14410000, "PGM/PST@DSK4", "Chroma", "Key Bus", "LOCAL@M/E@Key@Type@Pattern Select", 0x14410003},
        {0x12210000, "M/E-2@Key2", "Luminance", "Matte", "LOCAL@M/E@Key@Key Fill@Adjust", 0x12210002},
        {0x12210000, "M/E-2@Key2", "Luminance", "Key Bus", "LOCAL@M/E@Key@Key Fill@Adjust", 0x12210003},
    };
    for (const Row &r : rows_) {
        open(r.page);
        notify(std::string(r.prefix) + "@Type@Key Type#" + r.type);
        notify(std::string(r.prefix) + "@Type@Key Fill#" + r.fill);
        // The jump is read from the requested page number. It is cleared before each press so that
        // the request of an earlier row cannot pass for this one.
        GL_CreatePage = 0;
        press(r.press);
        EXPECT_EQ(GL_CreatePage, r.target) << std::hex << r.page << " " << r.type << " " << r.press;
    }
    // Key Priority: the bank's page, no key offset; Chroma Adjust: the key's.
    open(0x13410000);
    GL_CreatePage = 0;
    touch(37);
    // Bank 3 turns the table's 0x11730000 into 0x13730000, and Key4 plays no part. Chroma Adjust
    // below has a "+" in its command and takes the key in too: 0x11110001 becomes 0x13410001.
    EXPECT_EQ(GL_CreatePage, 0x13730000u);
    // Chroma Adjust is greyed for other key types, so the type has to be Chroma before the button
    // is touched.
    notify("M/E-3@Key4@Type@Key Type#Chroma");
    GL_CreatePage = 0;
    touch(36);
    EXPECT_EQ(GL_CreatePage, 0x13410001u);
    GL_CreatePage = 0;
}

// Chroma Adjust is greyed unless the key type is Chroma; Clean Mode for
// Chroma and the two pattern types; Key Position for the pattern types.
TEST_F(MeKeyType, GreyedByKeyType)
{
    // No Key Position tally is sent, so the page stays in its entry state throughout. Greying
    // follows the key type at once; only the lamps wait for the entry to end.
    open(0x11110000);
    struct Row {
        const char *type;
        int clean, position, chroma_adjust;
    } rows_[] = {
        {"Luminance", 0, 0, 1},   {"Linear", 0, 0, 1},           {"Chroma", 1, 0, 0},
        {"Color Vector", 0, 0, 1}, {"Wipe Pattern", 1, 1, 1}, {"Key Wipe Pattern", 1, 1, 1},
    };
    for (const Row &r : rows_) {
        notify(std::string("M/E-1@Key1@Type@Key Type#") + r.type);
        EXPECT_EQ(BT_GetVisible(33), r.clean) << r.type;
        EXPECT_EQ(BT_GetVisible(35), r.position) << r.type;
        EXPECT_EQ(BT_GetVisible(36), r.chroma_adjust) << r.type;
    }
}

// The Matte Adjust page keeps the mix pattern and jumps by it.
TEST_F(MeKeyType, MatteAdjustMixPatternAndJumps)
{
    open(0x12210002);
    EXPECT_STREQ(me_key_type_view().mix_pattern_cmd, "M/E-2@Key2@Type@Matte Adjust@Mix Pattern");
    struct Row {
        const char *value;
        int kept;
        uint32_t select, adjust;
    } rows_[] = {
        {"Edge Pattern", 1, 0x12220002, 0x12220001},
        {"Bogus", 1, 0x12220002, 0x12220001},
        {"", 1, 0x12220002, 0x12220001},
        {"Key Wipe", 0, 0x12260002, 0x12260001},
        {"edge pattern", 0, 0x12260002, 0x12260001},
    };
    for (const Row &r : rows_) {
        notify(std::string("M/E-2@Key2@Type@Matte Adjust@Mix Pattern#") + r.value);
        EXPECT_EQ(me_key_type_view().mix_pattern, r.kept) << r.value;
        GL_CreatePage = 0;
        press("LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select");
        EXPECT_EQ(GL_CreatePage, r.select) << r.value;
        GL_CreatePage = 0;
        press("LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust");
        EXPECT_EQ(GL_CreatePage, r.adjust) << r.value;
    }
    EXPECT_NE(log().find("unknown mix pattern [Bogus]"), std::string::npos);
    GL_CreatePage = 0;
    // kept between visits
    notify("M/E-2@Key2@Type@Matte Adjust@Mix Pattern#Edge Pattern");
    open(0x11110002);
    EXPECT_EQ(me_key_type_view().mix_pattern, 1);
    // The open page is now M/E-1 Key1's, so this line for M/E-2 Key2 is not its own and the kept
    // value stays 1.
    notify("M/E-2@Key2@Type@Matte Adjust@Mix Pattern#Key Wipe");
    EXPECT_EQ(me_key_type_view().mix_pattern, 1);
}

// The sub-pages' back key returns to their own key's Type page.
TEST_F(MeKeyType, SubPagesRowsOfEachKey)
{
    struct Row {
        uint32_t id;
        const char *bank, *key, *leaf;
    } rows_[] = {
        {0x11110001, "M/E-1", "Key1", "Chroma Adjust"}, {0x12410002, "M/E-2", "Key4", "Matte Adjust"},
        {0x14310001, "PGM/PST", "DSK3", "Chroma Adjust"}, {0x13210000, "M/E-3", "Key2", nullptr},
    };
    for (const Row &r : rows_) {
        PageTable *row = SearchPageTable(r.id);
        // Stops the test on a missing row, because each check after it reads through the pointer.
        ASSERT_NE(row, nullptr) << std::hex << r.id;
        EXPECT_EQ(row->id, r.id);
        EXPECT_STREQ(row->path[0], r.bank);
        EXPECT_STREQ(row->path[1], r.key);
        EXPECT_STREQ(row->path[2], "Type");
        if (r.leaf) {
            EXPECT_STREQ(row->path[3], r.leaf);
            EXPECT_EQ(row->slots[0].def, &base_sub);
            // The back target is the page's own number with the lower 16 bits cleared: 0x12410002
            // returns to 0x12410000, the Type page of M/E-2 Key4.
            EXPECT_EQ(static_cast<uint32_t>(row->slots[0].arg), r.id & 0xFFFF0000u);
        } else {
            EXPECT_EQ(row->slots[0].def, &base_main);
        }
        // The second slot carries the key's number counted from 1. "Key" and "DSK" are both 3
        // letters long, so cutting 3 characters leaves the number for either: "DSK3" gives 3.
        EXPECT_EQ(row->slots[1].arg, std::stoi(std::string(r.key).substr(3)));
    }
}

} // namespace
