// The Transition tab of the M/E keys: button and knob tables, the page
// rows of every key, the greying of VQE Wipe Adjust by the stored ON and
// OFF types, the smaller model's Edge Blink; and the VQE Wipe Adjust page:
// pattern tallies with their channel rows, the crop, border and soft-border
// state and values, the buttons, every knob action and the 4:3 crop mask.
#include "qx2/objects/bt_variants.h"
#include "qx2/pages/me/me_key_trans.h"
#include "qx2/pages/me/me_vqewipe_chan.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;

// id|caption|group|type|commands|knobs "caption first..second path;..."
std::string row_text(const ButtonDef &b)
{
    // A null caption or group prints as an empty field, the same as an empty string would, so the
    // Wipe Adjust row reads "21|Wipe\nAdjust||6|...".
    std::string s = std::to_string(b.id) + "|" + (b.caption ? b.caption : "") + "|" + (b.group ? b.group : "") +
                    "|" + std::to_string(b.type) + "|";
    // Reads at most eight commands and stops at the first null one, so a command after a gap would
    // not show up in the row.
    for (int k = 0; k < 8 && b.command[k]; k++)
        s += (k ? ";" : "") + std::string(b.command[k]);
    s += "|";
    // The knob field does double duty: above 255 it is taken as the address of a KnobDef list that
    // ends at a negative id, and anything smaller leaves the last field of the row empty, as for
    // Cut.
    if (b.knob > 255)
        for (const auto *k = reinterpret_cast<const KnobDef *>(b.knob); k->id >= 0; k++) {
            char t[160];
            // The bounds are printed in table order and not sorted, so a reversed knob stays
            // visible as "100..-100" or "359.99..0". %g drops trailing zeros, which is why the
            // expected rows say 0..999 without decimals. Text past 159 characters would be cut.
            std::snprintf(t, sizeof t, "%d %s %g..%g %d %s;", k->id, k->caption, k->first, k->second, k->format,
                          k->command);
            s += t;
        }
    return s;
}
// Turns a button table into text rows. The walk ends at the first id that is zero or negative, so
// a table needs such an end row.
Lines rows(const ButtonDef *t)
{
    Lines out;
    for (; t->id > 0; t++)
        out.push_back(row_text(*t));
    return out;
}

TEST(MeKeyTransTables, SameIndependentAndWipeAdjust)
{
    // Comparing whole lists pins the order and number of the buttons as well as their content.
    // Adjacent literals join into one string, so the commas alone separate rows: a comma lost
    // between two rows would merge them into one.
    EXPECT_EQ(rows(bt_me_key_trans_same),
              (Lines{"17|Mix|Transition Type|2|~@ON Transition Type#Mix|1 Transition\nRate 0..999 16 ~@ON Transition "
                     "Type@Mix@Transition Rate;",
                     "18|Wipe|Transition Type|2|~@ON Transition Type#Wipe|1 Transition\nRate 0..999 16 ~@ON Transition "
                     "Type@Wipe@Transition Rate;5 Pattern 1..24 16 ~@ON Transition Type@Wipe@Pattern;",
                     "19|VQE Wipe|Transition Type|2|~@ON Transition Type#VQE Wipe|1 Transition\nRate 0..999 16 ~@ON "
                     "Transition Type@VQE Wipe@Transition Rate;",
                     "20|Cut|Transition Type|2|~@ON Transition Type#Cut|", "21|Wipe\nAdjust||6|#+11160001|",
                     "22|VQE Wipe\nAdjust||6|#+11160003|",
                     "33|Key\nBlink|Blink|3|~@Blink#Key Blink|1 Blink\nRate 1..100 16 ~@Blink@Key Blink@Blink Rate;2 "
                     "Duty 0..100 2 ~@Blink@Key Blink@Duty;",
                     "34|Edge\nBlink|Blink|3|~@Blink#Edge Blink|1 Blink\nRate 1..100 16 ~@Blink@Edge Blink@Blink Rate;2 "
                     "Duty 0..100 2 ~@Blink@Edge Blink@Duty;"}));
    Lines ind = rows(bt_me_key_trans_independ);
    // An ASSERT, because the checks below index up to row 11; with a shorter table the test has to
    // stop here and not read past the end.
    ASSERT_EQ(ind.size(), 12u);
    // The prefix length covers id, caption, group and type: 3 + 4 + 19 + 2 = 28 characters. The
    // command and knobs of this row are not compared.
    EXPECT_EQ(ind[0].substr(0, 28), "17|Mix|ON Transition Type|2|");
    // Index 6 is the first OFF row: ids 17 to 22 fill indexes 0 to 5, 33 to 36 fill 6 to 9, and
    // the two blink buttons close the table as 49 and 50.
    EXPECT_EQ(ind[6], "33|Mix|OFF Transition Type|2|~@OFF Transition Type#Mix|1 Transition\nRate 0..999 16 ~@OFF "
                      "Transition Type@Mix@Transition Rate;");
    EXPECT_EQ(ind[9], "36|Cut|OFF Transition Type|2|~@OFF Transition Type#Cut|");
    EXPECT_EQ(ind[10].substr(0, 33), "49|Key\nBlink|Blink|3|~@Blink#Key ");
    EXPECT_EQ(ind[11].substr(0, 34), "50|Edge\nBlink|Blink|3|~@Blink#Edge");
    // The independent page's VQE Wipe Adjust carries the two-row grey rule;
    // the same page's and every other button the ordinary tally.
    for (const ButtonDef *t = bt_me_key_trans_independ; t->id > 0; t++)
        EXPECT_EQ(t->tally_cb == bt_tly_trans_vqewipeadj, t->id == 22) << t->id;
    for (const ButtonDef *t = bt_me_key_trans_same; t->id > 0; t++)
        EXPECT_EQ(t->tally_cb, bt_tly_normal) << t->id;
    EXPECT_EQ(rows(bt_me_key_trans_wipeadj),
              (Lines{"17|Pattern\nSelect||6|#+11160002|", "18|Normal|@Direction|2|~@Direction#Normal|",
                     "19|Normal /\nReverse|@Direction|1|~@Direction@Normal/Reverse#*|",
                     "20|Reverse|@Direction|2|~@Direction#Reverse|", "21|Soft||1|~@Soft#*|1 Soft 0..100 2 ~@Soft@Soft;",
                     "22|Multi||1|~@Multi#*|1 H Multi 1..63 16 ~@Multi@H Multi;2 V Multi 1..63 16 ~@Multi@V Multi;3 "
                     "Invert Type 1..4 16 ~@Multi@Invert Type;",
                     "33|Position||1|~@Position#*|1 Position H -200..200 2 ~@Position@H Position;2 Position V "
                     "-200..200 2 ~@Position@V Position;",
                     "34|Auto\nCenter||1|~@Auto Center#*|", "35|Aspect||1|~@Aspect#*|1 Aspect -100..100 2 ~@Aspect@Aspect;",
                     "36|Angle|Rotation|3|~@Rotation#Angle|1 Angle -100..100 2 ~@Rotation@Angle@Angle;",
                     "37|Speed|Rotation|3|~@Rotation#Speed|1 Speed -100..100 2 ~@Rotation@Speed@Speed;",
                     "38|Magnitude|Rotation|3|~@Rotation#Magnitude|1 Angle -100..100 2 ~@Rotation@Magnitude@Angle;2 "
                     "Magnitude -200..200 2 ~@Rotation@Magnitude@Magnitude;"}));
}

TEST(MeKeyTransTables, VqeWipeAdjustButtons)
{
    Lines r = rows(bt_me_key_trans_vqewipeadj_new);
    // Crop, Border and Soft Border all point their knobs at the same LOCAL Panel Knob0 to Knob4,
    // so a panel turn does not say by itself which of the three it is meant for; the button that
    // holds the knob column decides. In the edge rows knob id n is Knob(n-1), so Border, which has
    // no Inner Soft, skips id 2 and Knob1 to keep Luminance on Knob2 in both.
    EXPECT_EQ(r, (Lines{"17|1ch|Pattern Select|6|#+11160004|", "18|2ch|Pattern Select|6|#+11160005|",
                        "19|3ch|Pattern Select|6|#+11160006|", "20|Normal|Direction|2|~@Direction#Normal|",
                        "21|Normal /\nReverse|Direction|1|~@Normal/Reverse#*|",
                        "22|Reverse|Direction|2|~@Direction#Reverse|",
                        "33|Position|Position|1|~@Position@Position#*;~4@Pattern Select@Pattern#|1 H -200..200 2 "
                        "~@Position@Position@H;2 V -200..200 2 ~@Position@Position@V;",
                        "34|Center|Position|4|~@Position@Center#*;~@Position@Position#false|",
                        "35|Size||1|~@Size#*;~4@Pattern Select@Pattern#|1 Size 0..200 2 ~@Size@Size;",
                        "36|Crop|Crop Mode|1|LOCAL@VQE Wipe Adjust@Crop Mode@Crop#*|17 Top -100..100 2 "
                        "LOCAL@Panel@Common@Knob0;18 Left -100..100 2 LOCAL@Panel@Common@Knob1;19 Right -100..100 2 "
                        "LOCAL@Panel@Common@Knob2;20 Bottom -100..100 2 LOCAL@Panel@Common@Knob3;1 H -100..100 2 "
                        "LOCAL@Panel@Common@Knob0;2 V 100..-100 2 LOCAL@Panel@Common@Knob1;3 All -100..100 2 "
                        "LOCAL@Panel@Common@Knob2;",
                        "37|4:3 Crop|Crop Mode|4|LOCAL@VQE Wipe Adjust@Crop Mode@4:3 Crop#*|",
                        "38|Remove\nFrom\nBegin|Crop Mode|6|#+11160007|",
                        "49|Border|Edge|2|LOCAL@VQE Wipe Adjust@Edge#Border|1 Width 0..100 2 LOCAL@Panel@Common@Knob0;3 "
                        "Luminance 0..100 2 LOCAL@Panel@Common@Knob2;4 Saturation 0..100 2 LOCAL@Panel@Common@Knob3;5 "
                        "Hue 359.99..0 2 LOCAL@Panel@Common@Knob4;",
                        "50|Soft\nBorder|Edge|2|LOCAL@VQE Wipe Adjust@Edge#Soft|1 Width 0..100 2 "
                        "LOCAL@Panel@Common@Knob0;2 Inner Soft 0..100 2 LOCAL@Panel@Common@Knob1;3 Luminance 0..100 2 "
                        "LOCAL@Panel@Common@Knob2;4 Saturation 0..100 2 LOCAL@Panel@Common@Knob3;5 Hue 359.99..0 2 "
                        "LOCAL@Panel@Common@Knob4;"}));
    Lines old = rows(bt_me_key_trans_vqewipeadj);
    // The older table has to equal the first nine rows of the newer one, ids 17 to 35. Crop (36)
    // is the first button it lacks, so a change to a shared row has to be made in both tables.
    EXPECT_EQ(old, Lines(r.begin(), r.begin() + 9));
}

// Gives each test the model type 64 and five zero screen aspects. Both are globals that outlive a
// test, so they are saved before being overwritten and put back at the end.
class MeKeyTrans : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        me_key_trans_reset();
        saved_type_ = SYS_RefSwrType;
        std::memcpy(saved_aspect_, SYS_RefSwrScreenAspect, sizeof saved_aspect_);
        std::memset(SYS_RefSwrScreenAspect, 0, sizeof saved_aspect_);
        SYS_RefSwrType = 64;
    }
    void TearDown() override
    {
        // The base class tears down first, while the test's model type and aspects are still in
        // force; the saved globals come back after that, and the stored transition state is
        // cleared last.
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        std::memcpy(SYS_RefSwrScreenAspect, saved_aspect_, sizeof saved_aspect_);
        me_key_trans_reset();
    }
    // Sends an absolute value for one knob id. The message carries the address of the parameter,
    // which is valid until this call returns, so a receiver may not keep the pointer.
    static void fvar(int id, double v) { SendMessage(LMSG_KNOBFVAR, id, MsgArg(&v), 1, 0); }
    int saved_type_ = 0, saved_aspect_[5] = {};
};

// On the smaller model Key3/Key4 keep VQE Wipe Adjust live only while one
// of the stored types is VQE Wipe; a deeper item changes no type; on the
// big models and on Key1/Key2 nothing greys it.
TEST_F(MeKeyTrans, VqeWipeAdjustGreyedByTheTypes)
{
    SYS_RefSwrType = 256;
    // greyed is compared with BT_GetVisible, where 0 is a live button, 1 a greyed one and 2 a
    // hidden one.
    struct Row {
        uint32_t page;
        std::vector<std::string> lines;
        int greyed;
    } rows_[] = {
        {0x11360100, {"M/E-1@Key3@Transition@ON Transition Type#Mix"}, 1},
        {0x11360100, {"M/E-1@Key3@Transition@ON Transition Type#VQE Wipe"}, 0},
        {0x11360100,
         {"M/E-1@Key3@Transition@ON Transition Type#VQE Wipe", "M/E-1@Key3@Transition@ON Transition Type@Wipe@Pattern#3"},
         0},
        {0x11460200,
         {"M/E-1@Key4@Transition@ON Transition Type#Mix", "M/E-1@Key4@Transition@OFF Transition Type#VQE Wipe"}, 0},
        {0x11460200,
         {"M/E-1@Key4@Transition@ON Transition Type#Mix", "M/E-1@Key4@Transition@OFF Transition Type#Cut"}, 1},
        {0x11460200, {"M/E-1@Key4@Transition@ON Transition Type@VQE Wipe@Transition Rate#VQE Wipe"}, 0},
    };
    for (const Row &r : rows_) {
        // Each row opens its page anew and then feeds its tallies in order, so the check sees the
        // state after the last one. Consecutive rows share a page number, so a type left over from
        // the row before would spoil the result.
        open(r.page);
        for (const std::string &l : r.lines)
            notify(l);
        EXPECT_EQ(BT_GetVisible(22), r.greyed) << std::hex << r.page << " " << r.lines.back();
    }
    // The row before this one stored Mix and Cut for the same page, so the empty string also shows
    // that reopening a page forgets its types. With no type known yet the button stays live, which
    // is why the last row expects 0.
    EXPECT_STREQ(me_key_trans_type(0), ""); // the deeper item stored nothing
    open(0x11160100);
    notify("M/E-1@Key1@Transition@ON Transition Type#Mix");
    EXPECT_EQ(BT_GetVisible(22), 0);
    // On Key1 the type is not even stored, although this tally has the same form as the one that
    // greys Key3.
    EXPECT_STREQ(me_key_trans_type(0), "");
    // the smaller model hides Edge Blink on Key3/Key4 and clears Key Blink's group
    open(0x13360100);
    // Edge Blink is id 34 in the same-type table and id 50 in the independent one, so the two page
    // kinds need different ids here.
    EXPECT_EQ(BT_GetVisible(34), 2);
    // The static table gives this button the group "Blink"; on this page the row found must carry
    // an empty string, and a null pointer would fail the comparison.
    EXPECT_STREQ(BT_Find(33)->group, "");
    open(0x13460200);
    EXPECT_EQ(BT_GetVisible(50), 2);
    // Same page and same Mix tally as the first row above, which greyed the button; with type 64
    // it stays live and Edge Blink is shown again.
    SYS_RefSwrType = 64;
    open(0x11360100);
    notify("M/E-1@Key3@Transition@ON Transition Type#Mix");
    EXPECT_EQ(BT_GetVisible(22), 0);
    EXPECT_EQ(BT_GetVisible(34), 0);
}

// Every key's Transition pages are in the page table with their paths.
TEST_F(MeKeyTrans, PageRows)
{
    // The page numbers are built by position. The second hex digit is the bank, 1 to 3 for M/E and
    // 4 for PGM/PST, the third is the key, and the last is the subpage: 0x12360001 is M/E-2, Key3,
    // Wipe Adjust. The sixth digit does not change the path, as the three 1ch Pattern Select rows
    // with 0004, 0104 and 0204 show.
    struct Row {
        uint32_t page;
        std::vector<std::string> path;
    } rows_[] = {
        {0x11160100, {"M/E-1", "Key1", "Transition"}},
        {0x13260200, {"M/E-3", "Key2", "Transition"}},
        {0x12360001, {"M/E-2", "Key3", "Transition", "Wipe Adjust"}},
        {0x14460002, {"PGM/PST", "DSK4", "Transition", "Wipe Adjust", "Pattern Select"}},
        {0x11160003, {"M/E-1", "Key1", "Transition", "VQE Wipe Adjust"}},
        {0x11460004, {"M/E-1", "Key4", "Transition", "VQE Wipe Adjust", "1ch Pattern Select"}},
        {0x12160104, {"M/E-2", "Key1", "Transition", "VQE Wipe Adjust", "1ch Pattern Select"}},
        {0x14260204, {"PGM/PST", "DSK2", "Transition", "VQE Wipe Adjust", "1ch Pattern Select"}},
        {0x13360005, {"M/E-3", "Key3", "Transition", "VQE Wipe Adjust", "2ch Pattern Select"}},
        {0x11160006, {"M/E-1", "Key1", "Transition", "VQE Wipe Adjust", "3ch Pattern Select"}},
    };
    for (const Row &r : rows_) {
        const PageTable *row = nullptr;
        // The search does not stop at a match, so if an id were listed twice the later row would
        // be the one compared.
        for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
            if (t->id == r.page)
                row = t;
        ASSERT_NE(row, nullptr) << std::hex << r.page;
        std::vector<std::string> path;
        // Null path slots are skipped, so the comparison covers the names and their order but not
        // which slots they sit in.
        for (const char *p : row->path)
            if (p)
                path.push_back(p);
        EXPECT_EQ(path, r.path) << std::hex << r.page;
    }
}

// The key selectors name the pattern groups without their 0x8000 bit:
// the groups are found in both forms, so the tabs have names and cells.
TEST_F(MeKeyTrans, PatternSelectorFindsTheGroups)
{
    open(0x11260004);
    WipeGroupInfo w = DW_GetInfo();
    // Stops the test if no wipe group exists, since the names and cell counts below would then say
    // nothing.
    ASSERT_EQ(w.exists, 1);
    EXPECT_NE(w.tab_name[0], nullptr);
    EXPECT_GT(w.tab_cells[0], 0);
    EXPECT_EQ(w.tab_name[2], nullptr); // an empty slot
    EXPECT_GT(w.tab_cells[6], 0);
    open(0x11260005);
    w = DW_GetInfo();
    EXPECT_GT(w.tab_cells[6], 0);
}

// ---- VQE Wipe Adjust

constexpr const char *kPat = "M/E-1@Key2@Transition@VQE Wipe Adjust@Pattern Select@Pattern#";
// kPat and A spell out M/E-1 Key2, the key of page 0x11260003. Tests that open another bank or key
// write their tally paths in full instead.
const std::string A = "M/E-1@Key2@Transition@VQE Wipe Adjust@";

TEST_F(MeKeyTrans, VqeWipeAdjustCreationAndPatterns)
{
    open(0x11260003);
    // sent() hands over the lines sent since its last call and starts afresh; the exact list after
    // the pattern tally below depends on the opening traffic being taken away here.
    Lines s = sent();
    // The VQE status is registered under M/E-1 Key1 although the open page belongs to Key2, while
    // the pattern is registered under the page's own key.
    for (const std::string &l : {std::string("read Engineering Setup@System@Format@VQE Aspect"),
                                 std::string("add M/E-1@Key1@Processed Key@VQE Status"),
                                 "add " + A + "Pattern Select@Pattern"})
        EXPECT_TRUE(has(s, l)) << l;
    // Here 17, 18 and 19 are the 1ch, 2ch and 3ch pattern buttons, so on this model 3ch is greyed
    // and 2ch is live.
    EXPECT_EQ(BT_GetVisible(19), 1);
    EXPECT_EQ(BT_GetVisible(18), 0);
    EXPECT_NE(BT_Find(50), nullptr); // the newer software's table
    notify(std::string(kPat) + "2651");
    // A two-channel pattern registers crop, border and soft border channel by channel, numbered
    // from 1. No value rows such as Crop@Left are added, because no crop or edge button holds the
    // knob column yet.
    EXPECT_EQ(sent(), (Lines{"add " + A + "Crop Mode@Crop@1", "add " + A + "Edge2@Border@1",
                             "add " + A + "Edge2@Soft Border@1", "add " + A + "Crop Mode@Crop@2",
                             "add " + A + "Edge2@Border@2", "add " + A + "Edge2@Soft Border@2"}));
    MeKeyVqewipeadView v = me_key_vqewipead_view();
    EXPECT_EQ(v.ptn, 2);
    // A new pattern selects the channels it has and leaves the rest of the four slots at 0.
    EXPECT_EQ(std::vector<int>(v.chsel, v.chsel + 4), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(BT_GetVisible(36), 0);
    EXPECT_EQ(BT_GetVisible(37), 1);
    // fewer channels: the rows of channel 2 go
    notify(std::string(kPat) + "1001");
    // The removals come first and name channel 2 alone. Channel 1 is then added a second time
    // without having been removed.
    EXPECT_EQ(sent(), (Lines{"remove " + A + "Crop Mode@Crop@2", "remove " + A + "Edge2@Border@2",
                             "remove " + A + "Edge2@Soft Border@2", "add " + A + "Crop Mode@Crop@1",
                             "add " + A + "Edge2@Border@1", "add " + A + "Edge2@Soft Border@1"}));
    // mosaic and defocus grey the crop controls, the channels stay
    for (const char *p : {"1701", "1702", "7701", "7702"}) {
        // Lights the Crop lamp first, so that the 0 expected below shows the pattern tally put it
        // out and not that it was never on.
        SendDummyTally("LOCAL@VQE Wipe Adjust@Crop Mode@Crop#true");
        notify(std::string(kPat) + p);
        EXPECT_EQ(BT_GetVisible(36), 1) << p;
        EXPECT_EQ(BT_GetVisible(38), 1) << p;
        EXPECT_EQ(BT_GetLamp(36), 0) << p;
        EXPECT_EQ(me_key_vqewipead_view().ptn, 1) << p;
    }
    notify(std::string(kPat) + "x");
    EXPECT_NE(log().find("pattern [x] is no pattern number"), std::string::npos);
    CreatePage(0x00110000);
    s = sent();
    EXPECT_TRUE(has(s, "remove " + A + "Pattern Select@Pattern"));
    // Channel 1 was added more than once by now, yet leaving the page removes each of its rows a
    // single time.
    EXPECT_EQ(starting(s, "remove " + A + "Crop Mode@Crop@"), (Lines{"remove " + A + "Crop Mode@Crop@1"}));
    EXPECT_EQ(starting(s, "remove " + A + "Edge2@"),
              (Lines{"remove " + A + "Edge2@Border@1", "remove " + A + "Edge2@Soft Border@1"}));
    // the smaller model greys 2ch on PGM/PST pages; without the newer
    // software no crop or edge buttons
    SYS_RefSwrType = 256;
    // This switch selects the nine-row table, so button 36 cannot be found at all, which is
    // different from being hidden or greyed. The pattern tally is still evaluated and gives one
    // channel.
    SYS_FmemV6 = 0;
    open(0x14160003);
    EXPECT_EQ(BT_GetVisible(18), 1);
    EXPECT_EQ(BT_Find(36), nullptr);
    notify("PGM/PST@DSK1@Transition@VQE Wipe Adjust@Pattern Select@Pattern#1201");
    EXPECT_EQ(me_key_vqewipead_view().ptn, 1);
}

// Crop state and values, the Crop and 4:3 Crop keys.
TEST_F(MeKeyTrans, VqeWipeAdjustCrop)
{
    open(0x11260003);
    // Crop takes the knob column before the pattern arrives. That is what makes the same 2651
    // tally now also put Crop to true on both channels and add the value rows; in the test above
    // it sent neither.
    BT_SetKnobAssign(36);
    notify(std::string(kPat) + "2651");
    Lines s = sent();
    EXPECT_EQ(starting(s, "put " + A), (Lines{"put " + A + "Crop Mode@Crop@1#true", "put " + A + "Crop Mode@Crop@2#true"}));
    EXPECT_TRUE(has(s, "add " + A + "Crop Mode@Crop@Bottom@1"));
    EXPECT_EQ(me_key_vqewipead_view().crop, 1);
    notify(A + "Crop Mode@Crop@1#true");
    EXPECT_EQ(BT_GetLamp(36), 1);
    notify(A + "Crop Mode@Crop@Left@1#-20.7");
    notify(A + "Crop Mode@Crop@Right@1#20");
    // The value is cut toward zero: -20.7 is kept as -20, where rounding would give -21. Index 1
    // is Left, in the order Top, Left, Right, Bottom of the crop knobs.
    EXPECT_EQ(me_key_vqewipead_view().crop_value[1], -20);
    notify(A + "Crop Mode@Crop@1#false");
    EXPECT_EQ(BT_GetLamp(36), 0);
    // Turning crop off takes the value rows away again. The count is four even though two channels
    // are selected.
    EXPECT_EQ(starting(sent(), "remove ").size(), 4u);
    // refused channel numbers and path lengths
    for (const char *bad : {"Crop Mode@Crop@5#true", "Crop Mode@Crop@0#true", "Crop Mode@Crop@x#true"})
        notify(A + bad);
    notify("M/E-1@VQE Wipe Adjust@Crop Mode@Crop#true");
    EXPECT_EQ(me_key_vqewipead_view().cropactive[0], 0);
    EXPECT_NE(log().find("channel of [M/E-1@Key2@Transition@VQE Wipe Adjust@Crop Mode@Crop@5] refused"),
              std::string::npos);
    // the Crop key: on for the selected channels, then off
    press("LOCAL@VQE Wipe Adjust@Crop Mode@Crop");
    s = sent();
    EXPECT_EQ(starting(s, "put " + A), (Lines{"put " + A + "Crop Mode@Crop@1#true", "put " + A + "Crop Mode@Crop@2#true"}));
    // The test feeds no crop tally between the two presses, and the second one still has to send
    // false.
    press("LOCAL@VQE Wipe Adjust@Crop Mode@Crop");
    s = sent();
    EXPECT_EQ(starting(s, "put " + A), (Lines{"put " + A + "Crop Mode@Crop@1#false", "put " + A + "Crop Mode@Crop@2#false"}));
    EXPECT_EQ(starting(s, "remove ").size(), 4u);
    press("LOCAL@VQE Wipe Adjust@Crop Mode@4:3 Crop");
    EXPECT_EQ(sent(), (Lines{"put " + A + "Crop Mode@4:3 Crop@1#true", "put " + A + "Crop Mode@4:3 Crop@2#true"}));
}

// Border and soft border: state tallies with their lamps, the edge keys.
TEST_F(MeKeyTrans, VqeWipeAdjustEdges)
{
    open(0x11260003);
    notify(std::string(kPat) + "1201");
    // Drops the lines caused by opening the page and by the pattern, so that later exact lists
    // hold just what the edge keys send.
    sent();
    notify(A + "Edge2@Border@1#true");
    notify(A + "Edge2@Soft Border@1#false");
    // The type is derived from two tallies: 0 when both are false, 1 with Border alone, 2 when
    // Soft Border is on as well. A soft border therefore counts on top of a border, and the lamp
    // moves from 49 to 50.
    EXPECT_EQ(me_key_vqewipead_view().type, 1);
    EXPECT_EQ(BT_GetLamp(49), 1);
    notify(A + "Edge2@Soft Border@1#true");
    EXPECT_EQ(me_key_vqewipead_view().type, 2);
    EXPECT_EQ(BT_GetLamp(50), 1);
    sent();
    // type 2, Border key: Border stays on (it is), Soft Border off
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@VQE Wipe Adjust@Edge"), MsgArg("Border"), 0, 0);
    EXPECT_EQ(sent(), (Lines{"put " + A + "Edge2@Soft Border@1#false", "add " + A + "Edge2@Border@Width@1",
                             "add " + A + "Edge2@Border@Lum@1", "add " + A + "Edge2@Border@Sat@1",
                             "add " + A + "Edge2@Border@Hue@1"}));
    notify(A + "Edge2@Soft Border@1#false");
    EXPECT_EQ(me_key_vqewipead_view().type, 1);
    sent();
    // type 1 with the border rows: off
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@VQE Wipe Adjust@Edge"), MsgArg("Border"), 0, 0);
    Lines s = sent();
    // The same key that stepped down from type 2 now clears both states, because the type is 1 and
    // its rows are in place.
    EXPECT_EQ(starting(s, "put " + A), (Lines{"put " + A + "Edge2@Border@1#false", "put " + A + "Edge2@Soft Border@1#false"}));
    EXPECT_EQ(starting(s, "remove ").size(), 4u);
    notify(A + "Edge2@Border@1#false");
    notify(A + "Edge2@Soft Border@1#false");
    EXPECT_EQ(me_key_vqewipead_view().type, 0);
    sent();
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@VQE Wipe Adjust@Edge"), MsgArg("Soft"), 0, 0);
    s = sent();
    // From type 0 the Soft key has to set both states, as a soft border needs Border true too.
    // Five rows are added where the plain border had four; Inner Soft is the extra one.
    EXPECT_EQ(starting(s, "put " + A), (Lines{"put " + A + "Edge2@Border@1#true", "put " + A + "Edge2@Soft Border@1#true"}));
    EXPECT_EQ(starting(s, "add ").size(), 5u);
    // values go to the knobs only while an edge owns the column
    BT_SetKnobAssign(50);
    // Builds the knob column from the live button's own list, since the knob field holds that
    // list's address. The tally below names Soft, and its value has to land on knob id 2, Inner
    // Soft.
    NB_Create(reinterpret_cast<const KnobDef *>(BT_Find(50)->knob), 0);
    notify(A + "Edge2@Soft Border@Soft@1#40");
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 40);
}

// Panel knob steps, values, drag and defaults of the three owners.
TEST_F(MeKeyTrans, VqeWipeAdjustKnobs)
{
    open(0x11260003);
    notify(std::string(kPat) + "2651");
    notify(A + "Crop Mode@Crop@1#true");
    // Gives Left and Right of channel 1 a known 0 as the starting point for the relative steps
    // below. Channel 2 gets neither a crop state nor values.
    notify(A + "Crop Mode@Crop@Left@1#0");
    notify(A + "Crop Mode@Crop@Right@1#0");
    BT_SetKnobAssign(36);
    sent();
    notify("Panel@Common@Knob0#25");
    // A positive H step from 0 goes out for Left alone, and a negative one for both sides with
    // opposite signs. The amount is not proportional to the count: one step gives 8.00, while 25
    // steps give 11536.00 and not 200. These steps reach channel 1 alone.
    EXPECT_EQ(sent(), (Lines{"put " + A + "Crop Mode@Crop@Left@1#diff11536.00"}));
    notify("Panel@Common@Knob0#-1");
    EXPECT_EQ(sent(), (Lines{"put " + A + "Crop Mode@Crop@Left@1#diff-8.00", "put " + A + "Crop Mode@Crop@Right@1#diff8.00"}));
    // Knob 3 is All, which places the four sides as mirrored pairs: Left and Bottom take the
    // value, Right and Top its negative. Unlike the steps above, the absolute value is written to
    // both selected channels.
    fvar(3, -30);
    EXPECT_EQ(sent(), (Lines{"put " + A + "Crop Mode@Crop@Left@1#-30.00", "put " + A + "Crop Mode@Crop@Right@1#30.00",
                             "put " + A + "Crop Mode@Crop@Top@1#30.00", "put " + A + "Crop Mode@Crop@Bottom@1#-30.00",
                             "put " + A + "Crop Mode@Crop@Left@2#-30.00", "put " + A + "Crop Mode@Crop@Right@2#30.00",
                             "put " + A + "Crop Mode@Crop@Top@2#30.00", "put " + A + "Crop Mode@Crop@Bottom@2#-30.00"}));
    double d = -20;
    SendMessage(LMSG_KNOBVAR, 2, MsgArg(&d), 0, 0);
    // The -20 does not go out as given: both edges are written as 0.00, Bottom before Top, on both
    // channels.
    EXPECT_EQ(sent(), (Lines{"put " + A + "Crop Mode@Crop@Bottom@1#0.00", "put " + A + "Crop Mode@Crop@Top@1#0.00",
                             "put " + A + "Crop Mode@Crop@Bottom@2#0.00", "put " + A + "Crop Mode@Crop@Top@2#0.00"}));
    lmsg(LMSG_KNOBDEFAULT, 2);
    // Knob 2 is V, so its default covers Top and Bottom. It is sent for channel 1 alone, whereas
    // the Soft Border default further down goes to both.
    EXPECT_EQ(sent(), (Lines{"default " + A + "Crop Mode@Crop@Top@1", "default " + A + "Crop Mode@Crop@Bottom@1"}));
    // From here the same panel knobs write the border. Knob4 is Hue, and three steps back become
    // -76.00 on both channels; knob id 3, Luminance, is sent under the shorter name Lum.
    BT_SetKnobAssign(49);
    notify("Panel@Common@Knob4#-3");
    EXPECT_EQ(sent(), (Lines{"put " + A + "Edge2@Border@Hue@1#diff-76.00", "put " + A + "Edge2@Border@Hue@2#diff-76.00"}));
    fvar(3, 55);
    EXPECT_EQ(sent(), (Lines{"put " + A + "Edge2@Border@Lum@1#55.00", "put " + A + "Edge2@Border@Lum@2#55.00"}));
    BT_SetKnobAssign(50);
    lmsg(LMSG_KNOBDEFAULT, 2);
    EXPECT_EQ(sent(), (Lines{"default " + A + "Edge2@Soft Border@Soft@1", "default " + A + "Edge2@Soft Border@Soft@2"}));
    // Position's knobs have commands of their own and do not use the shared panel knobs, so with
    // it as owner neither a panel step nor an absolute value may send anything.
    BT_SetKnobAssign(33);
    notify("Panel@Common@Knob0#1");
    fvar(1, 5);
    EXPECT_EQ(sent(), Lines{});
}

// 4:3 Crop by the key's effects-processor channel and its aspect; above
// 7000 by the bank's screen aspect.
TEST_F(MeKeyTrans, VqeWipeAdjustCropMask)
{
    open(0x12260003);
    notify("Engineering Setup@System@Format@VQE Aspect#VQE2,4:3,16:9,4:3,4:3");
    // The status is 16 hex digits, two for each of eight channels; here the fifth and sixth pairs
    // are the ones that are not FF. The short form 2121 sent later holds two pairs and has to be
    // logged as wrong.
    notify("M/E-1@Key1@Processed Key@VQE Status#FFFFFFFF2121FFFF");
    notify("M/E-2@Key2@Transition@VQE Wipe Adjust@Pattern Select@Pattern#2651");
    MeKeyVqewipeadView v = me_key_vqewipead_view();
    // The two channels of the pattern disagree, the first 0 and the second 1, and with such a
    // mixed mask the 4:3 Crop key stays greyed.
    EXPECT_EQ(std::vector<int>(v.nextcrop, v.nextcrop + 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(BT_GetVisible(37), 1);
    // Index 1 belongs to M/E-2, the bank of this page. It is set before the page is opened again,
    // so the new page starts with this aspect.
    SYS_RefSwrScreenAspect[1] = 1;
    open(0x12260003);
    notify("M/E-2@Key2@Transition@VQE Wipe Adjust@Pattern Select@Pattern#7201");
    EXPECT_EQ(BT_GetVisible(37), 0);
    notify("M/E-1@Key1@Processed Key@VQE Status#2121");
    EXPECT_NE(log().find("pc_me_key_trans_vqewipead: VQE status [2121] is not 8 channels"), std::string::npos);
    // the aspect guard
    SYS_RefSwrScreenAspect[1] = 0;
    // Cleared first, so that the number found below can come only from the tally. The aspect has
    // changed since the page was opened, and the next crop tally makes the page ask to be created
    // again under its own number.
    GL_CreatePage = 0;
    notify("M/E-2@Key2@Transition@VQE Wipe Adjust@Crop Mode@Crop@1#true");
    EXPECT_EQ(GL_CreatePage, 0x12260003u);
}

} // namespace
