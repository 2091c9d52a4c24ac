// The Processed Key pages of the M/E keys: button tables, the rotation
// table the dispatcher fills, the channel status and its lamps, the channel
// and override presses, the rotation buttons, the partner key's grey-outs,
// the screen-aspect guard, the Monitor page with the smaller model's
// monitor output, the Resizer Process greying by active line and the
// grey-out flags of Border/Crop, Enhanced Effect and Mask.
#include "qx2/objects/knob_by_number.h"
#include "qx2/pages/me/me_key_prockey.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using me_key_kit::Lines;
using me_key_kit::starting;

// id|caption|group|type|commands;...|col,row|knob (a number, "t" a table, "" none)
std::string row_text(const ButtonDef &b)
{
    // Null captions, groups and commands print as empty text, so a null pointer and an empty
    // string look the same in the expected rows.
    std::string s = std::to_string(b.id) + "|" + (b.caption ? b.caption : "") + "|" + (b.group ? b.group : "") +
                    "|" + std::to_string(b.type) + "|";
    // Trailing null commands are dropped, but slot 0 is kept even when null, so a row without
    // commands still has its field and the later fields stay in place.
    int last = 7;
    while (last > 0 && !b.command[last])
        last--;
    // A null or empty command between or before used ones still leaves its semicolon. That is why
    // the Color Adjust rows begin their command field with ";": slot 0 is blank and the conditions
    // start in slot 1.
    for (int k = 0; k <= last; k++)
        s += (k ? ";" : "") + std::string(b.command[k] ? b.command[k] : "");
    // Pixels become a grid cell, with a pitch of 98 across and 88 down from the corner 112,272.
    // For x1 = 308 and y1 = 360 this gives 196/98+1 = 3 and 88/88+1 = 2, printed as "3,2". The
    // division drops remainders, so a button shifted by a few pixels inside its cell still prints
    // the same position.
    s += "|" + std::to_string((b.x1 - 112) / 98 + 1) + "," + std::to_string((b.y1 - 272) / 88 + 1) + "|";
    // The knob field does double duty: values 1 to 255 are a knob number, anything else that is
    // not zero is the address of a KnobDef table. An address differs from build to build, so it
    // prints as "t" and the contents of such a table have to be checked separately.
    if (b.knob > 0 && b.knob < 256)
        s += std::to_string(b.knob);
    else if (b.knob)
        s += "t";
    return s;
}

// Walks a button table up to the first row whose id is zero or less, so a table has to end with
// such a row or the loop runs past it. Row order is kept, and the comparisons below therefore fix
// the order and number of buttons as well as their contents.
Lines rows(const ButtonDef *t)
{
    Lines out;
    for (; t->id > 0; t++)
        out.push_back(row_text(*t));
    return out;
}

// Builds the command of a channel button by stringizing the argument, so CH(3) ends in "VQE3#*".
// The local item is spelled "VQE Slelect", while the lines the presses send out use "VQE Select";
// both are matched letter by letter.
#define CH(n) "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE" #n "#*"

TEST(MeKeyProckeyTables, ProcessedKeyAndVariant)
{
    // The full page: eight channels in two rows of four, with ids that jump from 8 to 16 and are
    // not in order at the end of the Resizer group. Other tests here find buttons by these ids, so
    // renumbering a row breaks them too.
    EXPECT_EQ(rows(bt_me_key_prockey),
              (Lines{"1|VQE 1|@VQE Select|1|" CH(1) "|1,1|", "2|VQE 2|@VQE Select|1|" CH(2) "|2,1|",
                     "3|VQE 3|@VQE Select|1|" CH(3) "|3,1|", "4|VQE 4|@VQE Select|1|" CH(4) "|4,1|",
                     "5|VQE 5|@VQE Select|1|" CH(5) "|1,2|", "6|VQE 6|@VQE Select|1|" CH(6) "|2,2|",
                     "7|VQE 7|@VQE Select|1|" CH(7) "|3,2|", "8|VQE 8|@VQE Select|1|" CH(8) "|4,2|",
                     "16|Resizer||1|~3@Resizer#*|5,1|105",
                     "17|Resizer\nProcess|@Resizer Effect|6|#+11150003|5,3|",
                     "18|Border/\nCrop|@Resizer Effect|6|#+11150002|5,2|",
                     "53|Enhanced\nEffect|@Resizer Effect|6|#+11150004|6,2|",
                     "22|Dual Rszr\nEffect||1|~3@Rszr Combine#*|6,1|",
                     "49|Override||1|LOCAL@M/E-X@KeyX@Processed Key@Override#*|1,3|",
                     "50|Monitor||6|#+11150001|2,3|", "51|Ext\nProc Key||1|~@Ext Proc Key#*|3,3|",
                     "52|FM Feed||4|~@FM Feed#*|4,3|"}));
    // The variant keeps the ids of the buttons it shares with the full page but moves some of
    // them: Resizer sits at 3,1 here and at 5,1 there. Its Resizer row also carries a second
    // command on Rotation, and the X, Y and Rotation Enable rows carry one on the Resizer.
    EXPECT_EQ(rows(bt_me_key_prockey_e),
              (Lines{"1|VQE 1|@VQE Select|1|" CH(1) "|1,1|", "2|VQE 2|@VQE Select|1|" CH(2) "|2,1|",
                     "16|Resizer||1|~3@Resizer#*;~3@Rotation#|3,1|105",
                     "21|Rotation\nEnable||1|LOCAL@Processed Key@Rotation@Enable#*;~3@Resizer#false|4,1|",
                     "19|X|Rotation|1|LOCAL@Processed Key@X Rotation#*;~3@Resizer#false|5,1|t",
                     "20|Y|Rotation|1|LOCAL@Processed Key@Y Rotation#*;~3@Resizer#false|6,1|t",
                     "17|Resizer\nProcess|@Resizer Effect|6|#+11150003|5,3|",
                     "18|Border/\nCrop|@Resizer Effect|6|#+11150002|5,2|",
                     "53|Enhanced\nEffect|@Resizer Effect|6|#+11150004|6,2|",
                     "49|Override||1|LOCAL@M/E-X@KeyX@Processed Key@Override#*|1,3|",
                     "50|Monitor||6|#+11150001|2,3|"}));
    // the rotation knobs: four decimals
    const auto *x = reinterpret_cast<const KnobDef *>(bt_me_key_prockey_e[4].knob);
    // Rows 4 and 5 of the variant are the X and Y buttons, ids 19 and 20. Their knob fields
    // printed just "t" above, so the tables behind them are read through a cast. Inserting a row
    // before them would make these indexes point at another button.
    EXPECT_EQ(x[0].id, 1);
    EXPECT_STREQ(x[0].command, "~3@Rotation@Rotation X");
    EXPECT_DOUBLE_EQ(x[0].first, -99.9999);
    EXPECT_DOUBLE_EQ(x[0].second, 99.9999);
    EXPECT_EQ(x[0].format, 4);
    EXPECT_STREQ(x[1].command, "~3@Rotation@Perspect");
    // The X and Y tables share knob 3 as their second entry and differ in the first, which is knob
    // 1 for X and knob 2 for Y.
    EXPECT_EQ(x[1].id, 3);
    const auto *y = reinterpret_cast<const KnobDef *>(bt_me_key_prockey_e[5].knob);
    EXPECT_EQ(y[0].id, 2);
    EXPECT_STREQ(y[0].command, "~3@Rotation@Rotation Y");
    EXPECT_EQ(y[1].id, 3);
}

TEST(MeKeyProckeyTables, SubPages)
{
    Lines mon = rows(bt_me_key_prockey_mon);
    // This has to be an ASSERT: the next line reads element 8, which does not exist in a shorter
    // table.
    ASSERT_EQ(mon.size(), 9u);
    EXPECT_EQ(mon[8], "49|Monitor\nSet||1|LOCAL@M/E-X@KeyX@Processed Key@Monitor Set#*|1,3|");
    EXPECT_EQ(rows(bt_me_key_prockey_resproc),
              (Lines{"16|Resizer||1|~3@Resizer#*;~3@Rotation#|1,1|105",
                     "17|Adaptive\nY/C|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Adaptive Y/C|2,1|t",
                     "18|Adaptive\nY|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Adaptive Y|3,1|t",
                     "19|Field|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Field|4,1|",
                     "20|Frame|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Frame|5,1|",
                     "33|Adaptive|Key Field/Frame Mode|2|~@Key Field/Frame Mode#Adaptive|2,2|t",
                     "34|Field|Key Field/Frame Mode|2|~@Key Field/Frame Mode#Field|3,2|",
                     "35|Frame|Key Field/Frame Mode|2|~@Key Field/Frame Mode#Frame|4,2|",
                     "37|Border/\nCrop|@Resizer Effect|6|#+11150002|5,2|",
                     "38|Enhanced\nEffect|@Resizer Effect|6|#+11150004|6,2|",
                     "49|Multi|Interpolation Mode|2|~@Interpolation Mode#Multi|2,3|",
                     "50|Linear|Interpolation Mode|2|~@Interpolation Mode#Linear|3,3|",
                     "51|Mode1|Filter Mode|2|~@Filter Mode#Mode1|4,3|",
                     "52|Mode2|Filter Mode|2|~@Filter Mode#Mode2|5,3|",
                     "54|Mode3|Filter Mode|2|~@Filter Mode#Mode3|6,3|"}));
    // Two conditions that recur in many rows are named once. Each row still spells out its own
    // order, because the position of a command in its slot is part of what is compared.
    const std::string off = "~3@Resizer#false", border = "~@Border#false";
    EXPECT_EQ(rows(bt_me_key_prockey_bordercrop),
              (Lines{"17|Resizer||1|~3@Resizer#*;~3@Rotation#|1,1|105", "18|Crop||1|~@Crop#*|2,1|106",
                     "19|Edge\nSoft||1|~@Edge Soft#*|3,1|t", "21|Resizer\nProcess|@Resizer Effect|6|#+11150003|5,1|",
                     "22|Enhanced\nEffect|@Resizer Effect|6|#+11150004|6,1|",
                     "33|Border||1|~@Border#*;" + off + ";~@Border Mode#|1,2|107",
                     "34|Flat Color|Border Mode|2|~@Border Mode#Flat Color;" + off + ";" + border + "|2,2|t",
                     "35|Beveled\nLight Edge|Border Mode|2|~@Border Mode#Beveled Light Edge;" + off + ";" + border +
                         "|3,2|t",
                     "36|Beveled\nColor Edge|Border Mode|2|~@Border Mode#Beveled Color Edge;" + off + ";" + border +
                         "|4,2|",
                     "37|Border\nSoft||1|~@Border Soft#*;" + off + ";" + border + ";~@Border Mode#|5,2|108",
                     "49|Top|Color Adjust|7|;" + off + ";" + border + ";~@Border Mode#!Beveled Color Edge|1,3|t",
                     "50|Left|Color Adjust|7|;" + off + ";" + border + ";~@Border Mode#!Beveled Color Edge|2,3|t",
                     "51|Right|Color Adjust|7|;" + off + ";" + border + ";~@Border Mode#!Beveled Color Edge|3,3|t",
                     "52|Bottom|Color Adjust|7|;" + off + ";" + border + ";~@Border Mode#!Beveled Color Edge|4,3|t",
                     "53|All|Color Adjust|7|;" + off + ";" + border + ";~@Border Mode#!Beveled Color Edge|5,3|t"}));
    const std::string comb = "~3@Rszr Combine#false";
    EXPECT_EQ(rows(bt_me_key_prockey_enhancedeffect),
              (Lines{"16|Resizer||1|~3@Resizer#*;~3@Rotation#|1,1|105", "18|Dual Rszr\nEffect||1|~3@Rszr Combine#*|2,1|",
                     "19|Wide Key\nBorder||1|~@Wide Key Border#*;" + off + ";" + comb + "|3,1|t",
                     "20|Outline||1|~@Outline#*;" + off + ";" + comb + ";~@Wide Key Border#false|4,1|",
                     "21|Border\nColor||7|;" + off + ";" + comb + ";~@Wide Key Border#false|5,1|t",
                     "22|Drop\nShadow||1|~@Drop Shadow#*;" + off + ";" + comb + "|6,1|109",
                     "33|Edge\nEnhance||1|~@Edge Enhance#*;" + off + "|1,2|t",
                     "34|Mosaic||1|~@Mosaic#*;" + off + ";~@Relief#|2,2|110",
                     "35|Relief||1|~@Relief#*;" + off + ";~@Mosaic#false|3,2|t",
                     "37|Border/\nCrop|@Resizer Effect|6|#+11150002|5,2|",
                     "38|Resizer\nProcess|@Resizer Effect|6|#+11150003|6,2|",
                     "49|Defocus||1|~@Defocus#*;" + off + "|1,3|t",
                     "50|Clean\nDefocus||1|~@Clean Defocus#*;" + off + ";~@Defocus#false|2,3|",
                     "51|Video/Key|Mosaic/Defocus Mode|2|~@Defocus Mode#Video/Key|3,3|",
                     "52|Video|Mosaic/Defocus Mode|2|~@Defocus Mode#Video|4,3|", "53|Mask||1|~3@Mask@Mask#*|5,3|111",
                     "54|Mask Menu||6|#+11150005|6,3|"}));
    EXPECT_EQ(rows(bt_me_key_prockey_mask),
              (Lines{"16|Resizer||1|~3@Resizer#*|1,1|105", "18|Dual Rszr\nEffect||1|~3@Rszr Combine#*|2,1|",
                     "33|Mask||1|~@Mask#*|1,2|", "34|Box|Mask Source|2|~@Mask Source#Box|2,2|111",
                     "35|Circle|Mask Source|2|~@Mask Source#Circle|3,2|111", "36|Mask\nInvert||1|~@Invert#*|4,2|",
                     "51|Angle|Rotation|2|~@Rotation#false|3,3|t", "52|Speed|Rotation|1|~@Rotation#*|4,3|t"}));
}

// ---- the rotation table

TEST(MeKeyRotation, Tally)
{
    // The rotation table and its flag are globals shared with the page tests, so they are cleared
    // before the rows and again after them. The rows themselves are not independent: each one
    // starts from what the earlier ones left.
    me_key_prockey_reset();
    // The expected slot is four per bank plus the key, both counted from zero: M/E-2 Key3 is 1*4+2
    // = 6, and PGM/PST DSK4 is 3*4+3 = 15. A "Disable" value with an axis clears enable but keeps
    // the axis in info, while "Not Select" clears both. For the rows returning -1 the path is
    // refused, and index 9 is merely a slot that must stay untouched.
    struct Row {
        const char *path, *value;
        int ret, index, enable, info, raised;
    } rows_[] = {
        {"M/E-1@Key1@Processed Key@Rotation", "X", 0, 0, 1, 1, 1},
        {"M/E-1@Key1@Processed Key@Rotation", "X", 0, 0, 1, 1, 0},
        {"M/E-1@Key1@Processed Key@Rotation", "Disable X", 0, 0, 0, 1, 1},
        {"PGM/PST@DSK4@Processed Key@Rotation", "Y", 0, 15, 1, 2, 1},
        {"PGM/PST@DSK4@Processed Key@Rotation", "Disable Y", 0, 15, 0, 2, 1},
        {"M/E-2@Key3@Processed Key@Rotation", "Yes", 0, 6, 1, 2, 1},
        {"M/E-2@Key3@Processed Key@Rotation", "Not Select", 0, 6, 0, 0, 1},
        {"M/E-3@Key2@Processed Key@Rotation", "Disable", 0, 9, 0, 0, 0},
        {"M/E-3@Key2@Processed Key@Rotation", "", 0, 9, 0, 0, 0},
        {"M/E-3@Key2@Processed Key@Rotation", "x", 0, 9, 0, 0, 0},
        {"M/E-4@Key2@Processed Key@Rotation", "X", -1, 9, 0, 0, 0},
        {"M/E-3@Key5@Processed Key@Rotation", "X", -1, 9, 0, 0, 0},
        {"M/E-3 SUB@Key2@Processed Key@Rotation", "X", -1, 9, 0, 0, 0},
        {"M/E-3@Key2@Rotation", "X", -1, 9, 0, 0, 0},
        {"", "X", -1, 9, 0, 0, 0},
    };
    for (const Row &r : rows_) {
        // Lowered before each call so that the last column shows what this call alone did. The
        // second row repeats the first value and must leave the flag down: a tally that changes
        // nothing raises no update.
        GL_ResizerTly_Rotation_up = 0;
        // The return value judges the path, not the value. "Disable", an empty value and a
        // lower-case "x" all return 0 on a good path, yet change nothing.
        EXPECT_EQ(GL_ProcKey_Rotation(r.path, r.value), r.ret) << r.path << " " << r.value;
        EXPECT_EQ(GL_ProcKeyRotationEnable[r.index], r.enable) << r.path << " " << r.value;
        EXPECT_EQ(GL_ProcKeyRotationInfo[r.index], r.info) << r.path << " " << r.value;
        EXPECT_EQ(GL_ResizerTly_Rotation_up, r.raised) << r.path << " " << r.value;
    }
    me_key_prockey_reset();
}

// ---- the pages

class MeKeyProckey : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the switcher settings are saved and overridden
        // after it. The model chosen below is therefore the one a test starts with, unless it sets
        // its own before opening a page.
        pages_kit::PageTest::SetUp();
        me_key_prockey_reset();
        saved_type_ = SYS_RefSwrType;
        saved_line_ = SYS_RefSwrActiveLine;
        saved_max_ = SYS_MySwrMax;
        // The size is taken from the saved copy of five ints, so that copy must not be longer than
        // the global array it mirrors.
        std::memcpy(saved_aspect_, SYS_RefSwrScreenAspect, sizeof saved_aspect_);
        saved_swr_ = DEV_MySwr[0];
        // The first own-switcher entry is pointed at a device record, matching the count of one
        // set below. The old pointer is put back in TearDown.
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_RefSwrType = 64;
        SYS_MySwrMax = 1;
    }
    void TearDown() override
    {
        // The base is torn down while the test's switcher settings still stand. The saved globals
        // are restored afterwards, and the page state is cleared last so that nothing carries over
        // to the next test.
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        SYS_RefSwrActiveLine = saved_line_;
        SYS_MySwrMax = saved_max_;
        std::memcpy(SYS_RefSwrScreenAspect, saved_aspect_, sizeof saved_aspect_);
        DEV_MySwr[0] = saved_swr_;
        me_key_prockey_reset();
    }
    // Lamp states of buttons 1 to n, which on these pages are the channel buttons, so element 0
    // belongs to VQE 1.
    static std::vector<int> statuses(int n)
    {
        std::vector<int> out;
        for (int i = 1; i <= n; i++)
            out.push_back(BT_GetStatus(i));
        return out;
    }
    // Reads the given buttons in the order given. As the expectations use it, 0 is a usable
    // button, 1 a greyed one and 2 a hidden one.
    static std::vector<int> visible(std::initializer_list<int> ids)
    {
        std::vector<int> out;
        for (int id : ids)
            out.push_back(BT_GetVisible(id));
        return out;
    }
    int saved_type_ = 0, saved_line_ = 0, saved_max_ = 0, saved_aspect_[5] = {};
    DevRecord *saved_swr_ = nullptr;
};

// The channel status: the bank digit and key digit of this key give 2,
// 'F' 0, anything else 1; lamps 3, 2 and 1.
TEST_F(MeKeyProckey, VqeStatusAndLamps)
{
    // Each pair of digits is one channel. The key digit counts from zero and PGM/PST has bank
    // digit 0, so "10" is M/E-1 Key1, "01" is PGM/PST key 2 and "33" is M/E-3 Key4. In the first
    // row "10" gives 2, "F0" gives 0, "20" and "11" give 1, and the lamps follow as 3, 2, 1, 1.
    struct Row {
        uint32_t page;
        const char *value;
        std::vector<int> vqe, lamps;
    } rows_[] = {
        {0x11150000, "10F02011FFFFFFFF", {2, 0, 1, 1, 0, 0, 0, 0}, {3, 2, 1, 1, 2, 2, 2, 2}},
        {0x14250000, "01F00010F2F3FF31", {2, 0, 1, 1, 0, 0, 0, 1}, {3, 2, 1, 1, 2, 2, 2, 1}},
        {0x13450000, "33333333333333F3", {2, 2, 2, 2, 2, 2, 2, 0}, {3, 3, 3, 3, 3, 3, 3, 2}},
    };
    for (const Row &r : rows_) {
        open(r.page);
        // (the status header subscribes the item too)
        EXPECT_FALSE(starting(sent(), "add M/E-1@Key1@Processed Key@VQE Status").empty()) << std::hex << r.page;
        // Before a status has arrived all eight lamps look as they do for free channels.
        EXPECT_EQ(statuses(8), std::vector<int>(8, 2));
        notify(std::string("M/E-1@Key1@Processed Key@VQE Status#") + r.value);
        // The view is a copy, so it has to be fetched again after each notification; an old copy
        // would go on showing the state before it.
        MeKeyProckeyView v = me_key_prockey_view();
        EXPECT_EQ(std::vector<int>(v.vqe, v.vqe + 8), r.vqe) << r.value;
        EXPECT_EQ(statuses(8), r.lamps) << r.value;
        // the daemon's form: the channels, "_" and the override mask
        notify(std::string("M/E-1@Key1@Processed Key@VQE Status#") + r.value + "_3");
        v = me_key_prockey_view();
        EXPECT_EQ(std::vector<int>(v.vqe, v.vqe + 8), r.vqe) << r.value << "_3";
        // refused: fewer than eight channels, or more without the mask
        for (const char *bad : {"10F0", "", "10F02011FFFFFFFFF", "10F02011FFFFFFFFFF_0"}) {
            // The four values have 4, 0, 17 and 18 digits, the last one with a mask behind it.
            // Each must leave the previous channels as they were, so a broken line never shows up
            // as a half-updated row of lamps.
            notify(std::string("M/E-1@Key1@Processed Key@VQE Status#") + bad);
            v = me_key_prockey_view();
            EXPECT_EQ(std::vector<int>(v.vqe, v.vqe + 8), r.vqe) << bad;
        }
        EXPECT_NE(log().find("VQE status [10F0] is not 8 channels"), std::string::npos);
        // Moving to another page is what closes this one, and the subscription has to be given
        // back at that moment.
        CreatePage(0x00110000);
        EXPECT_FALSE(starting(sent(), "remove M/E-1@Key1@Processed Key@VQE Status").empty());
    }
}

// A channel of this key is released ("false"); any other, even another
// key's, is asked for ("true"); with Override the override item; the
// override ends with the press.
TEST_F(MeKeyProckey, ChannelPressesAndOverride)
{
    // This page edits M/E-2 Key3, so in the status below "22" is this key's own channel, "F0" a
    // free one and "10" one that M/E-1 Key1 holds.
    open(0x12350000);
    notify("M/E-1@Key1@Processed Key@VQE Status#22F010FFFFFFFFFF");
    // Taking the sent lines also empties the list, so what is collected further down starts with
    // the presses.
    sent();
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE1");
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE2");
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE3");
    press("LOCAL@M/E-X@KeyX@Processed Key@Override");
    EXPECT_EQ(me_key_prockey_view().override_, 1);
    // VQE1 still sends "false" on its second press. A press does not alter the stored channel
    // status, which changes by notification, so the channel still counts as this key's own.
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE1");
    EXPECT_EQ(me_key_prockey_view().override_, 0);
    // Two presses of Override switch it on and off again, so the VQE8 press after them goes to the
    // ordinary VQE Select item.
    press("LOCAL@M/E-X@KeyX@Processed Key@Override");
    press("LOCAL@M/E-X@KeyX@Processed Key@Override");
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE8");
    // The channel name must be "VQE" followed by exactly one number from 1 to 8. None of these may
    // send anything, which the exact list of five puts below confirms.
    for (const char *bad : {"VQE9", "VQE0", "VQE", "VQE1x", "VQE-1"})
        press((std::string("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@") + bad).c_str());
    EXPECT_EQ(starting(sent(), "put "),
              (Lines{"put M/E-2@Key3@Processed Key@VQE Select@VQE1#false",
                     "put M/E-2@Key3@Processed Key@VQE Select@VQE2#true",
                     "put M/E-2@Key3@Processed Key@VQE Select@VQE3#true",
                     "put M/E-2@Key3@Processed Key@Override@VQE1#false",
                     "put M/E-2@Key3@Processed Key@VQE Select@VQE8#true"}));
    EXPECT_NE(log().find("channel [9] out of range"), std::string::npos);
    EXPECT_NE(log().find("LOCAL: LOCAL@M/E-X@KeyX@Processed Key@Override#true"), std::string::npos);
}

// The models without resizer pairs hide the resizer buttons and build no
// partner paths; those with them subscribe the partner's items (when the
// newer frame-memory mode is on) and grey by them.
TEST_F(MeKeyProckey, PartnerKeyGreysDualRszrAndResizer)
{
    // The model has to be set before the page is opened, since the visibility and the partner
    // paths checked next are there without any notification.
    SYS_RefSwrType = 1;
    open(0x11150000);
    EXPECT_EQ(visible({16, 17, 18, 22, 53}), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_STREQ(me_key_prockey_view().resizer_cmd, "");
    // Keys pair up as 1 with 2 and 3 with 4, in both directions, and the partner stays in the same
    // bank. On PGM/PST the pairs are made of DSK names, so DSK4 looks at DSK3.
    struct Row {
        int model;
        uint32_t page;
        const char *partner;
    } rows_[] = {{64, 0x11150000, "M/E-1@Key2"}, {128, 0x12250000, "M/E-2@Key1"}, {512, 0x13350000, "M/E-3@Key4"},
                 {1024, 0x14450000, "PGM/PST@DSK3"}};
    for (const Row &r : rows_) {
        SYS_RefSwrType = r.model;
        open(r.page);
        std::string p = r.partner;
        // The prefix stops after the "R" so that it catches both Resizer and Rszr Combine of the
        // partner and no other name that starts differently.
        Lines adds = starting(sent(), "add " + p + "@Processed Key@R");
        EXPECT_EQ(adds, (Lines{"add " + p + "@Processed Key@Resizer", "add " + p + "@Processed Key@Rszr Combine"}));
        EXPECT_EQ(visible({16, 22}), (std::vector<int>{0, 0}));
        // The partner's Resizer alone takes away the dual effect, button 22, but leaves this key
        // its own Resizer, button 16.
        notify(p + "@Processed Key@Resizer#true");
        EXPECT_EQ(visible({16, 22}), (std::vector<int>{0, 1}));
        notify(p + "@Processed Key@Rszr Combine#true");
        EXPECT_EQ(visible({16, 22}), (std::vector<int>{1, 1}));
        // The partner's combine is enough to grey both buttons by itself, so switching its Resizer
        // off changes nothing until the combine goes off as well.
        notify(p + "@Processed Key@Resizer#false");
        EXPECT_EQ(visible({16, 22}), (std::vector<int>{1, 1}));
        notify(p + "@Processed Key@Rszr Combine#false");
        EXPECT_EQ(visible({16, 22}), (std::vector<int>{0, 0}));
        CreatePage(0x00110000);
        EXPECT_EQ(starting(sent(), "remove " + p + "@Processed Key@R").size(), 2u);
    }
    // With the newer frame-memory mode off the paths are built, not
    // subscribed.
    SYS_FmemV6 = 0;
    // The model is set again because the loop above leaves it at its last row's value.
    SYS_RefSwrType = 64;
    open(0x11150000);
    EXPECT_EQ(starting(sent(), "add M/E-1@Key2@Processed Key@R"), Lines{});
    EXPECT_STREQ(me_key_prockey_view().combine_cmd, "M/E-1@Key2@Processed Key@Rszr Combine");
}

// A change of the switcher's screen aspect re-creates the page instead of
// applying the line.
TEST_F(MeKeyProckey, ScreenAspectGuard)
{
    for (uint32_t page : {0x11150000u, 0x11150002u, 0x11150003u, 0x11150004u, 0x11150005u}) {
        open(page);
        // Flipping one bit makes the value differ from the one the page was opened under, whatever
        // that was. Each pass opens its page under the already changed value, so the next flip
        // counts as a change again.
        SYS_RefSwrScreenAspect[2] ^= 1;
        // Cleared after opening so that a page number found here later can come from nothing but
        // the notifications.
        GL_CreatePage = 0;
        notify("M/E-1@Key1@Processed Key@VQE Status#10FFFFFFFFFFFFFF");
        notify("M/E-1@Key2@Processed Key@Rszr Combine#true");
        EXPECT_EQ(GL_CreatePage, page) << std::hex << page;
        // "10" is this key's own channel and would have stored 2, so a 0 shows that the line was
        // dropped and not applied before the page was requested again.
        EXPECT_EQ(me_key_prockey_view().vqe[0], 0);
        EXPECT_EQ(me_key_prockey_view().is_combine, 0);
        // The pending request is cleared so that it does not reach the next page in the list.
        GL_CreatePage = 0;
    }
}

// The smaller model: the variant page, its rotation buttons and lamps.
TEST_F(MeKeyProckey, RotationButtonsOnTheSmallerModel)
{
    SYS_RefSwrType = 256;
    GL_CreatePage = 0;
    ASSERT_EQ(CreatePage(0x11150000), 0);
    // The plain page number was asked for and the page in place has the variant's number. The
    // missing button 3 below confirms it from the table side, since the variant has just two
    // channels.
    ASSERT_EQ(Page->id, 0x11150100u);
    EXPECT_EQ(BT_Find(3), nullptr);
    sent();
    // Enable toggles the rotation about the last known axis: after "Y" it sends "Disable Y", and
    // after "Disable Y" it sends "Y". With no axis known, at the start or after "Not Select", it
    // falls back to X. The rows run in order, and those without a tally use the state left by the
    // row before.
    struct Row {
        const char *tally; // rotation value first, "" none
        const char *press;
        const char *put;
    } rows_[] = {
        {"", "LOCAL@Processed Key@Rotation@Enable", "X"},
        {"X", "LOCAL@Processed Key@Rotation@Enable", "Disable X"},
        {"Disable X", "LOCAL@Processed Key@Rotation@Enable", "X"},
        {"Y", "LOCAL@Processed Key@Rotation@Enable", "Disable Y"},
        {"Disable Y", "LOCAL@Processed Key@Rotation@Enable", "Y"},
        {"Not Select", "LOCAL@Processed Key@Rotation@Enable", "X"},
        {"", "LOCAL@Processed Key@X Rotation", "X"},
        {"", "LOCAL@Processed Key@Y Rotation", "Y"},
    };
    for (const Row &r : rows_) {
        if (r.tally[0])
            notify(std::string("M/E-1@Key1@Processed Key@Rotation#") + r.tally);
        press(r.press);
        EXPECT_EQ(starting(sent(), "put "), Lines{std::string("put M/E-1@Key1@Processed Key@Rotation#") + r.put})
            << r.tally << " " << r.press;
    }
}

TEST_F(MeKeyProckey, RotationLampsFollowTheTableOnTick)
{
    SYS_RefSwrType = 256;
    ASSERT_EQ(CreatePage(0x12250000), 0);
    ASSERT_EQ(Page->id, 0x12250100u);
    // A tick straight after opening uses up any update that is still waiting, so the later ticks
    // answer to the tallies alone.
    tick();
    // rotation on about Y while the Resizer is off: X and Y stay greyed
    notify("M/E-2@Key2@Processed Key@Rotation#Y");
    // M/E-2 Key2 is slot 1*4+1 = 5. The notification fills the table at once, but the lamps wait
    // for the next tick, which also lowers the flag.
    EXPECT_EQ(GL_ProcKeyRotationEnable[5], 1);
    tick();
    EXPECT_EQ(GL_ResizerTly_Rotation_up, 0);
    EXPECT_NE(log().find("LOCAL: LOCAL@Processed Key@Y Rotation#true"), std::string::npos);
    EXPECT_NE(log().find("LOCAL: LOCAL@Processed Key@Rotation@Enable#true"), std::string::npos);
    EXPECT_EQ(visible({19, 20}), (std::vector<int>{1, 1}));
    // the Resizer on: the next change un-greys them
    notify("M/E-2@Key2@Processed Key@Resizer#true");
    // Besides ungreying the buttons this moves the axis from Y to X, so the tick has to light
    // button 19 and put out button 20.
    notify("M/E-2@Key2@Processed Key@Rotation#X");
    tick();
    EXPECT_EQ(visible({19, 20}), (std::vector<int>{0, 0}));
    EXPECT_EQ(BT_GetOnOff(19), 1);
    EXPECT_EQ(BT_GetOnOff(20), 0);
    // With no axis selected X and Y grey again although the Resizer is still on, so the two
    // buttons need both conditions.
    notify("M/E-2@Key2@Processed Key@Rotation#Not Select");
    tick();
    EXPECT_EQ(visible({19, 20}), (std::vector<int>{1, 1}));
    EXPECT_EQ(BT_GetOnOff(21), 0);
    // a local lamp line is not a rotation tally
    notify("LOCAL@Processed Key@Rotation@Enable#true");
    // The local line also ends in a rotation name with a "true" value. Taking it for a tally would
    // let the page's own lamp output write back into the table.
    EXPECT_EQ(GL_ProcKeyRotationEnable[5], 0);
}

// ---- Monitor page

TEST_F(MeKeyProckey, MonitorPage)
{
    SYS_RefSwrType = 1;
    open(0x11250001);
    Lines lines = sent();
    // These items belong to M/E-1 Key1 although the page is the one of Key2. The order counts,
    // because the last three matches are compared as a list.
    Lines want = {"add M/E-1@Key1@Processed Key@VQE Status", "add Engineering Setup@VQE@Output@Monitor Output@VQE1",
                  "add M/E-1@Key1@Processed Key@Monitor"};
    // the page's own three lines come after the status header's
    Lines got;
    for (const std::string &l : lines)
        if (std::find(want.begin(), want.end(), l) != want.end())
            got.push_back(l);
    // The status line can appear twice, once from the header and once from the page, so more than
    // three matches are allowed. The assert keeps the end-minus-three iterator inside the list.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(Lines(got.end() - 3, got.end()), want);
    // nothing in use: every channel and Monitor Set greyed
    EXPECT_EQ(visible({1, 2, 8, 49}), (std::vector<int>{1, 1, 1, 1}));
    // On this page it does not matter which key holds a channel: "11", "30" and "10" all light
    // lamp 1, and the free ones show 2. One channel in use is enough to make Monitor Set usable,
    // while the channels stay greyed until it is pressed.
    notify("M/E-1@Key1@Processed Key@VQE Status#11F030FFFFFFFF10");
    EXPECT_EQ(statuses(8), (std::vector<int>{1, 2, 1, 2, 2, 2, 2, 1}));
    EXPECT_EQ(visible({1, 2, 3, 8, 49}), (std::vector<int>{1, 1, 1, 1, 0}));
    // The monitored channel's lamp goes from 1 to 3, and the others keep their state.
    notify("M/E-1@Key1@Processed Key@Monitor#3");
    EXPECT_EQ(statuses(8), (std::vector<int>{1, 2, 3, 2, 2, 2, 2, 1}));
    // Values outside 1 to 8, trailing characters and an empty value are refused, and the last good
    // channel stays monitored.
    for (const char *bad : {"9", "0", "-1", "3x", ""}) {
        notify(std::string("M/E-1@Key1@Processed Key@Monitor#") + bad);
        EXPECT_EQ(me_key_prockey_view().monitor, 3) << bad;
    }
    EXPECT_NE(log().find("monitor [9] out of range"), std::string::npos);
    // the smaller model's output item is not read here
    notify("Engineering Setup@VQE@Output@Monitor Output@VQE1#0,4,1");
    EXPECT_EQ(me_key_prockey_view().mon_out[0][0], 0);
    sent();
    // Without Monitor Set a channel press is ignored here, unlike on the main page where the same
    // item selects the channel.
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE1");
    EXPECT_EQ(starting(sent(), "put "), Lines{});
    press("LOCAL@M/E-X@KeyX@Processed Key@Monitor Set");
    // Monitor Set opens the channels that are in use, 1, 3 and 8. Channel 2 is free and stays
    // greyed, so it cannot be chosen for monitoring.
    EXPECT_EQ(visible({1, 2, 3, 8}), (std::vector<int>{0, 1, 0, 0}));
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE8");
    EXPECT_EQ(starting(sent(), "put "), Lines{"put M/E-1@Key1@Processed Key@Monitor#8"});
    // Monitor Set lasts for a single choice: the channel press sends the item, clears the state
    // and reports the lamp off.
    EXPECT_EQ(me_key_prockey_view().monitor_set, 0);
    EXPECT_NE(log().find("LOCAL: LOCAL@M/E-X@KeyX@Processed Key@Monitor Set#false"), std::string::npos);
    CreatePage(0x00110000);
    Lines removes = starting(sent(), "remove ");
    Lines rwant = {"remove M/E-1@Key1@Processed Key@VQE Status",
                   "remove Engineering Setup@VQE@Output@Monitor Output@VQE1", "remove M/E-1@Key1@Processed Key@Monitor"};
    Lines rgot;
    for (const std::string &l : removes)
        if (std::find(rwant.begin(), rwant.end(), l) != rwant.end())
            rgot.push_back(l);
    ASSERT_GE(rgot.size(), 3u);
    // The page releases its three items in the same order in which it subscribed them.
    EXPECT_EQ(Lines(rgot.end() - 3, rgot.end()), rwant);
}

TEST_F(MeKeyProckey, MonitorOutputOfTheSmallerModel)
{
    SYS_RefSwrType = 256;
    open(0x11150001);
    // This model has two channels, so buttons 3 to 8 are hidden and the first two are greyed until
    // a channel is in use and Monitor Set is pressed.
    EXPECT_EQ(visible({1, 2, 3, 4, 5, 6, 7, 8}), (std::vector<int>{1, 1, 2, 2, 2, 2, 2, 2}));
    notify("M/E-1@Key1@Processed Key@VQE Status#1010FFFFFFFFFFFF");
    // Values build on each other. "0,4,1" alone names no channel yet, "1,1,1" then gives channel
    // 2, "1,1,0" leaves it at 2, and "0,4,0" completes the change to channel 1. A wrong number of
    // fields returns -1, and a bad first, second or third field returns -3, -4 or -5. A refused
    // value keeps the channel at 1.
    struct Row {
        const char *value;
        int ret, monitor;
    } rows_[] = {
        {"0,4,1", 0, 0},  {"1,1,1", 0, 2}, {"1,1,0", 0, 2}, {"0,4,0", 0, 1}, {"0,4", -1, 1},
        {"0,4,1,1", -1, 1}, {"2,4,0", -3, 1}, {"-1,4,0", -3, 1}, {"0,2,0", -4, 1}, {"0,4,2", -5, 1},
        {"x,4,0", -3, 1}, {"", -1, 1},
    };
    for (const Row &r : rows_) {
        EXPECT_EQ(prockey_monout_tly(r.value), r.ret) << r.value;
        EXPECT_EQ(me_key_prockey_view().monitor, r.monitor) << r.value;
    }
    // through the notification, and the plain Monitor item ignored
    notify("Engineering Setup@VQE@Output@Monitor Output@VQE1#0,4,1");
    // The rows above ended on channel 1, so it takes both lines again to get back to channel 2.
    notify("Engineering Setup@VQE@Output@Monitor Output@VQE1#1,1,1");
    EXPECT_EQ(me_key_prockey_view().monitor, 2);
    notify("Engineering Setup@VQE@Output@Monitor Output@VQE1#0,9,1");
    EXPECT_NE(log().find("monitor output [0,9,1] refused (-4)"), std::string::npos);
    // This model takes its monitored channel from the output item, so the plain Monitor item must
    // not overwrite it.
    notify("M/E-1@Key1@Processed Key@Monitor#1");
    EXPECT_EQ(me_key_prockey_view().monitor, 2);
    EXPECT_EQ(statuses(2), (std::vector<int>{1, 3}));
    sent();
    press("LOCAL@M/E-X@KeyX@Processed Key@Monitor Set");
    press("LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE2");
    // One press sends two lines here, and they are the same pair that reads back as channel 2
    // above. Sending just one of them would leave the choice half made.
    EXPECT_EQ(starting(sent(), "put "), (Lines{"put Engineering Setup@VQE@Output@Monitor Output@VQE1#0,4,1",
                                                "put Engineering Setup@VQE@Output@Monitor Output@VQE1#1,1,1"}));
}

// ---- Resizer Process: greyed by the active-line code

TEST_F(MeKeyProckey, ResizerProcessByActiveLine)
{
    // The mode buttons whose greying depends on the active line. Resizer, Border/Crop and Enhanced
    // Effect are on the page as well but are left out of this comparison.
    const std::vector<int> all = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 54};
    // Codes 0 and 7 grey the whole list, but with no own switcher the same code 7 greys nothing.
    // With code 4 the two models differ: 256 also loses 19, 34 and the three filter modes.
    struct Row {
        int model, line, swr;
        std::vector<int> greyed;
    } rows_[] = {
        {64, 1, 1, {}},
        {64, 2, 1, {}},
        {64, 3, 1, {17, 18, 19, 33, 34}},
        {64, 5, 1, {17, 18, 19, 33, 34}},
        {64, 4, 1, {17, 18, 20, 33, 35}},
        {256, 4, 1, {17, 18, 19, 20, 33, 34, 35, 51, 52, 54}},
        {64, 6, 1, {17, 18, 19, 33, 34, 49, 50}},
        {64, 0, 1, all},
        {64, 7, 1, all},
        {64, 7, 0, {}},
    };
    for (const Row &r : rows_) {
        // All three settings are in place before the page opens, because no notification follows
        // and the greying is read straight after opening.
        SYS_RefSwrType = r.model;
        SYS_RefSwrActiveLine = r.line;
        SYS_MySwrMax = r.swr;
        open(0x11150003);
        std::vector<int> greyed;
        for (int id : all)
            if (BT_GetVisible(id) == 1)
                greyed.push_back(id);
        EXPECT_EQ(greyed, r.greyed) << r.model << " " << r.line << " " << r.swr;
        // This pins down model 256, where both buttons must be hidden. For the other models both
        // sides read the same buttons, and their state is covered by the greyed list above.
        EXPECT_EQ(visible({49, 50}), r.model == 256 ? (std::vector<int>{2, 2})
                                                     : (std::vector<int>{BT_GetVisible(49), BT_GetVisible(50)}));
        // The page is left after each row so that the next open builds it anew under the next
        // settings.
        CreatePage(0x00110000);
    }
    // the partner's Rszr Combine greys the Resizer
    SYS_RefSwrType = 64;
    SYS_RefSwrActiveLine = 1;
    SYS_MySwrMax = 1;
    open(0x11150003);
    notify("M/E-1@Key2@Processed Key@Rszr Combine#true");
    EXPECT_EQ(BT_GetVisible(16), 1);
}

// ---- grey-out flags

TEST_F(MeKeyProckey, GreyOutFlags)
{
    // The function compares each path with the key of the open page, here M/E-1 Key1, so a page
    // must be open before the rows run.
    open(0x11150002);
    // The flags add up from row to row. A return of 1 means the path is one of this key's watched
    // items, while sub-items such as "Resizer@H" and paths of other keys return 0 and change
    // nothing. With the Resizer on, Mosaic or Defocus opens the mode buttons and Rszr Combine
    // opens Mask; Video/Key closes Mask again. With the Resizer off both are greyed whatever else
    // is on. A bare "t" counts as true.
    struct Row {
        const char *path, *value;
        int ret;
        const char *flags; // resizer mosaic defocus video_key dual mask, then mosaic/defocus and mask grey-outs
    } rows_[] = {
        {"M/E-1@Key1@Processed Key@Resizer", "true", 1, "100000 11"},
        {"M/E-1@Key1@Processed Key@Resizer@H", "false", 0, "100000 11"},
        {"M/E-1@Key1@Processed Key@Enhanced Effect@Mosaic", "true", 1, "110000 01"},
        {"M/E-1@Key1@Processed Key@Enhanced Effect@Mosaic@Size", "false", 0, "110000 01"},
        {"M/E-1@Key1@Processed Key@Rszr Combine", "true", 1, "110010 00"},
        {"M/E-1@Key1@Processed Key@Enhanced Effect@Defocus Mode", "Video/Key", 1, "110110 01"},
        {"M/E-1@Key1@Processed Key@Enhanced Effect@Defocus Mode", "Video", 1, "110010 00"},
        {"M/E-1@Key1@Processed Key@Enhanced Effect@Defocus", "true", 1, "111010 00"},
        {"M/E-1@Key1@Processed Key@Enhanced Effect@Defocus@H", "false", 0, "111010 00"},
        {"M/E-1@Key1@Processed Key@Mask@Mask", "true", 1, "111011 00"},
        {"M/E-1@Key1@Processed Key@Mask@Mask@Top", "false", 0, "111011 00"},
        {"M/E-1@Key1@Main Mask@Mask@Mask Type", "false", 0, "111011 00"},
        {"M/E-1@Key1@Processed Key@Border/Crop@Crop", "false", 1, "111011 00"},
        {"M/E-1@Key1@Processed Key@Border/Crop@Crop@Top", "false", 0, "111011 00"},
        {"M/E-2@Key1@Processed Key@Resizer", "false", 0, "111011 00"},
        {"M/E-1@Key2@Processed Key@Resizer", "false", 0, "111011 00"},
        {"M/E-1@Key1@Processed Key@Resizer", "false", 1, "011011 11"},
        {"M/E-1@Key1@Processed Key@Resizer", "t", 1, "111011 00"},
    };
    for (const Row &r : rows_) {
        EXPECT_EQ(prockey_set_grayout(r.path, r.value), r.ret) << r.path;
        MeKeyProckeyView v = me_key_prockey_view();
        // The flags are joined into one string so that a failed row shows the whole state at once.
        // The order must stay that of the comment in the table, and Crop is not among them,
        // although its path returns 1.
        std::string f = std::to_string(v.resizer) + std::to_string(v.mosaic) + std::to_string(v.defocus) +
                        std::to_string(v.video_key) + std::to_string(v.dual_rszr_effect) + std::to_string(v.mask) +
                        " " + std::to_string(v.mosaiz_defocus_mode_grayout) + std::to_string(v.mask_grayout);
        EXPECT_EQ(f, r.flags) << r.path << "#" << r.value;
    }
}

// On the smaller model only Defocus opens the mode buttons, and only while
// the key's rotation is off.
TEST_F(MeKeyProckey, GreyOutFlagsOfTheSmallerModel)
{
    SYS_RefSwrType = 256;
    open(0x11150004);
    prockey_set_grayout("M/E-1@Key1@Processed Key@Resizer", "true");
    prockey_set_grayout("M/E-1@Key1@Processed Key@Enhanced Effect@Mosaic", "true");
    // On the larger model Mosaic would have opened the mode buttons at this point.
    EXPECT_EQ(me_key_prockey_view().mosaiz_defocus_mode_grayout, 1);
    prockey_set_grayout("M/E-1@Key1@Processed Key@Enhanced Effect@Defocus", "true");
    EXPECT_EQ(me_key_prockey_view().mosaiz_defocus_mode_grayout, 0);
    // the rotation switched on: the tick recomputes and greys
    notify("M/E-1@Key1@Processed Key@Rotation#X");
    // The notification just updates the rotation table and raises its flag; the grey-outs depend
    // on it but are worked out again on the tick.
    tick();
    EXPECT_EQ(me_key_prockey_view().mosaiz_defocus_mode_grayout, 1);
    EXPECT_EQ(visible({49, 50, 51, 52}), (std::vector<int>{1, 1, 1, 1}));
    // Defocus has stayed on all the while, so ending the rotation is enough to give the buttons
    // back.
    notify("M/E-1@Key1@Processed Key@Rotation#Disable X");
    tick();
    EXPECT_EQ(me_key_prockey_view().mosaiz_defocus_mode_grayout, 0);
    EXPECT_EQ(visible({49, 50, 51, 52}), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(MeKeyProckey, BorderCropGreysCropAndEdgeSoft)
{
    // The lines are sent in order, and the last two columns are the states of buttons 18 and 19.
    // Edge Soft needs Crop on as well as the Resizer. On model 64 Mosaic or Defocus greys both
    // once the mode is Video/Key, whereas on model 256 Mosaic does so by itself and Defocus does
    // not.
    struct Row {
        int model;
        std::vector<const char *> lines;
        int crop, soft;
    } rows_[] = {
        {64, {"Resizer#false"}, 1, 1},
        {64, {"Resizer#true", "Crop#true"}, 0, 0},
        {64, {"Resizer#true", "Crop#false"}, 0, 1},
        {64, {"Resizer#true", "Crop#true", "Enhanced Effect@Mosaic#true"}, 0, 0},
        {64, {"Resizer#true", "Crop#true", "Enhanced Effect@Mosaic#true", "Enhanced Effect@Defocus Mode#Video/Key"}, 1, 1},
        {64, {"Resizer#true", "Crop#true", "Enhanced Effect@Defocus#true", "Enhanced Effect@Defocus Mode#Video/Key"}, 1, 1},
        {256, {"Resizer#true", "Crop#true", "Enhanced Effect@Mosaic#true"}, 1, 1},
        {256, {"Resizer#true", "Crop#true", "Enhanced Effect@Mosaic#false", "Enhanced Effect@Defocus#true"}, 0, 0},
    };
    for (const Row &r : rows_) {
        // The grey-out flags outlive a page, so without this a Mosaic or Defocus left on by one
        // row would decide the next.
        me_key_prockey_reset();
        SYS_RefSwrType = r.model;
        open(0x11250002);
        Lines lines = sent();
        // Crop depends on effects that are set on another page, so this page has to subscribe
        // those three items itself.
        EXPECT_EQ(starting(lines, "add M/E-1@Key2@Processed Key@Enhanced Effect@"),
                  (Lines{"add M/E-1@Key2@Processed Key@Enhanced Effect@Mosaic",
                         "add M/E-1@Key2@Processed Key@Enhanced Effect@Defocus",
                         "add M/E-1@Key2@Processed Key@Enhanced Effect@Defocus Mode"}));
        for (const char *l : r.lines) {
            std::string line = l;
            // The short "Crop#" form is completed to its real item path. The test is for the start
            // of the line, and the Resizer and Enhanced Effect lines go through unchanged.
            if (line.rfind("Crop#", 0) == 0)
                line = "Border/Crop@" + line;
            notify("M/E-1@Key2@Processed Key@" + line);
        }
        EXPECT_EQ(BT_GetVisible(18), r.crop) << r.model << " " << r.lines.back();
        EXPECT_EQ(BT_GetVisible(19), r.soft) << r.model << " " << r.lines.back();
        CreatePage(0x00110000);
        EXPECT_EQ(starting(sent(), "remove M/E-1@Key2@Processed Key@Enhanced Effect@").size(), 3u);
    }
}

TEST_F(MeKeyProckey, EnhancedEffectButtons)
{
    open(0x11150004);
    const std::string k = "M/E-1@Key1@Processed Key@";
    // Before the first item arrives nothing is greyed; the state comes with the notifications.
    EXPECT_EQ(visible({51, 52, 53}), (std::vector<int>{0, 0, 0}));
    notify(k + "Resizer#false");
    EXPECT_EQ(visible({51, 52, 53}), (std::vector<int>{1, 1, 1}));
    notify(k + "Resizer#true");
    notify(k + "Enhanced Effect@Defocus#true");
    // Defocus opens the two mode buttons, but Mask, button 53, also needs this key's own Rszr
    // Combine, which comes next.
    EXPECT_EQ(visible({51, 52, 53}), (std::vector<int>{0, 0, 1}));
    notify(k + "Rszr Combine#true");
    EXPECT_EQ(visible({51, 52, 53}), (std::vector<int>{0, 0, 0}));
    // partner greys Dual Rszr (18) and with its combine the Resizer (16)
    notify("M/E-1@Key2@Processed Key@Resizer#true");
    EXPECT_EQ(visible({16, 18}), (std::vector<int>{0, 1}));
    notify("M/E-1@Key2@Processed Key@Rszr Combine#true");
    EXPECT_EQ(visible({16, 18}), (std::vector<int>{1, 1}));
    // the smaller model: hidden buttons, group caption, Defocus by rotation
    SYS_RefSwrType = 256;
    // The flags set for the larger model are cleared before the page is opened under the new one,
    // or the Defocus and combine states would still count.
    me_key_prockey_reset();
    open(0x11150004);
    EXPECT_EQ(visible({18, 19, 20, 21, 22, 33, 35, 53, 54}), std::vector<int>(9, 2));
    // The table holds "Mosaic/Defocus Mode" as the group, so the page replaces it for this model
    // after loading the table.
    EXPECT_STREQ(BT_Find(51)->group, "Defocus Mode");
    EXPECT_STREQ(BT_Find(52)->group, "Defocus Mode");
    notify(k + "Resizer#true");
    EXPECT_EQ(visible({49, 50}), (std::vector<int>{0, 0}));
    notify(k + "Enhanced Effect@Defocus#false");
    notify(k + "Resizer#false");
    // Defocus and Clean Defocus follow the Resizer here: off greys them, and switching it on again
    // gives them back while the rotation is off.
    EXPECT_EQ(visible({49, 50}), (std::vector<int>{1, 1}));
    notify(k + "Resizer#true");
    EXPECT_EQ(BT_GetVisible(49), 0);
}

TEST_F(MeKeyProckey, MaskPage)
{
    // Opened for M/E-1 Key4, so a pairing that runs from the higher key to the lower one is
    // covered too.
    open(0x11450005);
    const std::string k = "M/E-1@Key4@Processed Key@";
    notify(k + "Resizer#true");
    notify(k + "Enhanced Effect@Mosaic#true");
    notify(k + "Rszr Combine#true");
    EXPECT_EQ(me_key_prockey_view().mask_grayout, 0);
    // With the grey-out lifted only the Mask switch itself is usable. The source, invert and
    // rotation buttons wait until the mask is on.
    EXPECT_EQ(visible({33, 34, 35, 36, 51, 52}), (std::vector<int>{0, 1, 1, 1, 1, 1}));
    notify(k + "Mask@Mask#true");
    EXPECT_EQ(visible({33, 34, 35, 36, 51, 52}), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    notify(k + "Enhanced Effect@Defocus Mode#Video/Key");
    // Video/Key greys the Mask switch too, although the mask was on, so this condition outranks
    // the mask's own state.
    EXPECT_EQ(visible({33, 34, 35, 36, 51, 52}), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    // Key4's partner is Key3
    notify("M/E-1@Key3@Processed Key@Resizer#true");
    EXPECT_EQ(BT_GetVisible(18), 1);
}

} // namespace

namespace {

// Each of the three enhanced-effect items is subscribed once and released
// once on every page that watches them: by the page code on Border/Crop and
// Mask, by the buttons on Enhanced Effect.
TEST_F(MeKeyProckey, EnhancedEffectItemsSubscribedOnce)
{
    const std::string k = "M/E-1@Key2@Processed Key@Enhanced Effect@";
    for (uint32_t page : {0x11250002u, 0x11250004u, 0x11250005u}) {
        open(page);
        // The subscriptions are taken out of the list before the page is left, which keeps opening
        // and closing apart.
        Lines added = sent();
        CreatePage(0x00110000);
        Lines removed = sent();
        for (const char *item : {"Mosaic", "Defocus", "Defocus Mode"}) {
            // Whole lines are counted, so "Defocus" does not also count the "Defocus Mode" line. A
            // count of 2 would mean that both the page code and a button subscribed the item, and
            // 0 that neither did.
            EXPECT_EQ(std::count(added.begin(), added.end(), "add " + k + item), 1) << std::hex << page << " " << item;
            EXPECT_EQ(std::count(removed.begin(), removed.end(), "remove " + k + item), 1)
                << std::hex << page << " " << item;
        }
    }
}

} // namespace
