// The Wipe pages of the M/E banks: the page rows of every bank and half,
// the button and knob tables, the Edge/Direction and Main Modify pages on
// the smaller model, their Multi Program 2 grey-out, and the Invert Type
// knob of the Multi modifier.
#include "qx2/pages/me/me_wipe.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;

// Checks the Wipe pages at two levels: static tables first, then live pages opened through the
// `MeWipe` fixture. The table test flattens buttons and knobs into text with `find`, `table_of`
// and `knob_text`, so a wrong row shows up as a readable string difference. The page tests set
// global state (switcher type, second-programme flags, output assignment), open a page by id, and
// then read button visibility or the lines drained by `sent()`. The globals have to be set before
// the page is opened, and the fixture puts them back afterwards.
const ButtonDef *find(const ButtonDef *t, int id)
{
    // Button tables end at the first id of 0 or less, so an id is found only ahead of that row.
    // With two rows of the same id the first one wins.
    for (; t->id > 0; t++)
        if (t->id == id)
            return t;
    return nullptr;
}

// Flattens a knob table into one string, one "id caption first..second command;" per knob, so a
// whole table is compared in a single check. A null table gives an empty string.
std::string knob_text(const KnobDef *k)
{
    std::string s;
    // Knob tables end at a negative id, unlike button tables, where 0 already ends the walk.
    for (; k && k->id >= 0; k++) {
        char t[200];
        // The limits print in table order, not sorted: Hue gives "359.99..0" because its first
        // value is the larger one. snprintf cuts an entry at 199 characters, so a longer command
        // would need a larger buffer.
        std::snprintf(t, sizeof t, "%d %s %g..%g %s;", k->id, k->caption, k->first, k->second, k->command);
        s += t;
    }
    return s;
}
// The knob field holds either a small set number or the address of a knob table. Values up to 255,
// such as 113 and 57, count as numbers and give null here; anything larger is read as a pointer.
const KnobDef *table_of(const ButtonDef *b) { return b && b->knob > 255 ? reinterpret_cast<const KnobDef *>(b->knob) : nullptr; }

TEST(MeWipeTables, ButtonsAndKnobs)
{
    struct Row {
        const ButtonDef *table;
        int id;
        const char *caption, *group;
        int type;
        // command[0] is what the button sends or stands for, grey is command[1], and knobs is the
        // text made by `knob_text`. An empty knobs string does not tell a button without knobs
        // from one that holds a set number, which is why the numbers are checked separately after
        // the loop.
        const char *command, *grey, *knobs;
    } rows[] = {
        {bt_me_wipe_edgedir, 18, "Normal/\nReverse", "@Direction", 1, "~@Direction@Normal/Reverse#*", nullptr, ""},
        {bt_me_wipe_edgedir, 22, "Independ\nTrans Rate", "Pattern Limit Release", 2, "~@Pattern Limit Release#Independ",
         nullptr, "1 Transition\nRate 0..999 ~@Pattern Limit Release@Independ@Transition Rate;"},
        {bt_me_wipe_edgedir, 35, "Soft\nBorder", "Edge", 3, "~@Edge#Soft Border", nullptr,
         "1 Width 0..100 ~@Edge@Soft Border@Width;2 Inner Soft 0..100 ~@Edge@Soft Border@Inner Soft;3 Outer Soft "
         "0..100 ~@Edge@Soft Border@Outer Soft;"},
        {bt_me_wipe_edgedir, 36, "Split", nullptr, 1, "~@Split#*", nullptr,
         "1 Split No 1..4 ~@Split@Split No.;2 Spacing 0..100 ~@Split@Spacing;"},
        {bt_me_wipe_edgedir, 50, "Matte", "Edge Fill", 2, "~@Edge Fill#Matte", nullptr,
         "1 Luminance 0..100 ~@Edge Fill@Matte@Luminance;2 Saturation 0..100 ~@Edge Fill@Matte@Saturation;3 Hue "
         "359.99..0 ~@Edge Fill@Matte@Hue;"},
        {bt_me_wipe_edgedir, 51, "Matte\nAdjust", nullptr, 6, "#+11540001", "~@Edge Fill#!Matte", ""},
        {bt_me_wipe_edgedir_sub, 50, "Edge\nColor", nullptr, 7, "~@Edge Fill#Matte", nullptr,
         "1 Luminance 0..100 ~@Edge Fill@Matte@Luminance;2 Saturation 0..100 ~@Edge Fill@Matte@Saturation;3 Hue "
         "359.99..0 ~@Edge Fill@Matte@Hue;"},
        {bt_me_wipe_mainmodify, 18, "Center", "@Position", 4, "~@Position@Center#true", nullptr, ""},
        {bt_me_wipe_mainmodify, 22, "Magnitude", "Rotation", 3, "~@Rotation#Magnitude", nullptr,
         "1 Angle -100..100 ~@Rotation@Magnitude@Angle;2 Magnitude -200..200 ~@Rotation@Magnitude@Magnitude;"},
        {bt_me_wipe_mainmodify, 35, "Multi\nAdjust", nullptr, 6, "#+11550001", "~@Multi#false", ""},
        {bt_me_wipe_mainmodify, 36, "H", "Pairing", 3, "~@Pairing#H", nullptr,
         "1 Width 1..128 ~@Pairing@H@Width;2 H Offset -100..100 ~@Pairing@H@H Offset;3 V Offset -100..100 "
         "~@Pairing@H@V Offset;"},
        {bt_me_wipe_mainmodify, 51, "Fringe", "@Modulation", 1, "~@Modulation@Fringe#*", nullptr,
         "1 Amplitude 0..100 ~@Modulation@Fringe@Amplitude;2 Frequency 0..100 ~@Modulation@Fringe@Frequency;3 Speed "
         "-100..100 ~@Modulation@Fringe@Speed;4 Shape 1..3 ~@Modulation@Fringe@Shape;"},
        {bt_me_wipe_mainmodify, 53, "Spiral", nullptr, 1, "~@Spiral#*", nullptr,
         "1 Magnitude -100..100 ~@Spiral@Magnitude;2 Wave Speed -100..100 ~@Spiral@Wave Speed;"},
        {bt_me_wipe_submodify, 18, "Center", "@Position", 4, "~@Position@Center", nullptr, ""},
        {bt_me_wipe_submodify, 35, "Multi\nAdjust", nullptr, 6, "#+11560001", "~@Multi#false", ""},
        {bt_me_wipe_submodify, 34, "Multi", nullptr, 1, "~@Multi#*", nullptr,
         "1 H Multi 1..63 ~@Multi@H Multi;2 V Multi 1..63 ~@Multi@V Multi;3 Shift -100..100 ~@Multi@Shift;"},
        {bt_me_wipe_ptnmix, 20, "Morphing", nullptr, 3, "~@Pattern Mix#Morphing", nullptr,
         "1 Start -50..150 ~@Pattern Mix@Morphing@Start;2 End -50..150 ~@Pattern Mix@Morphing@End;"},
        {bt_me_wipe_ptnmix, 34, "Semi", nullptr, 3, "~@Main/Sub Link#Semi", "~@Pattern Mix#null", ""},
        {bt_me_wipe_edgedir_matteadj, 18, "Mix Color", nullptr, 2, "~@Edge Matte#Mix Color", "~@Mix Pattern#", ""},
        {bt_me_wipe_edgedir_matteadj, 51, "Mix Pattern\nSelect", nullptr, 6, "#+11540002", "~@Edge Matte#!Mix Color",
         ""},
        {bt_me_wipe_mainmodify_multiadj, 20, "Position", nullptr, 1, "~@Position#*", nullptr,
         "1 Position H -200..200 ~@Position@H Position;2 Position V -200..200 ~@Position@V Position;"},
    };
    for (const Row &r : rows) {
        const ButtonDef *b = find(r.table, r.id);
        // A missing button has to stop the test here, as the lines below dereference b.
        ASSERT_NE(b, nullptr) << r.caption;
        SCOPED_TRACE(r.caption);
        EXPECT_STREQ(b->caption, r.caption);
        // Null and the empty string count as equal for group, command and grey, so a row may leave
        // the field out either way.
        EXPECT_STREQ(b->group ? b->group : "", r.group ? r.group : "");
        EXPECT_EQ(b->type, r.type);
        EXPECT_STREQ(b->command[0] ? b->command[0] : "", r.command);
        EXPECT_STREQ(b->command[1] ? b->command[1] : "", r.grey ? r.grey : "");
        EXPECT_EQ(knob_text(table_of(b)), r.knobs);
    }
    // The Matte Adjust page's Mix Pattern Select also needs the Pattern mix.
    EXPECT_STREQ(find(bt_me_wipe_edgedir_matteadj, 51)->command[2], "~@Mix Pattern#!Pattern");
    // The Multi buttons of the main half pick their knob set by number.
    EXPECT_EQ(find(bt_me_wipe_mainmodify, 34)->knob, 113);
    EXPECT_EQ(find(bt_me_wipe_mainmodify_sub, 34)->knob, 113);
    EXPECT_EQ(find(bt_me_wipe_edgedir_matteadj, 18)->knob, 57);
    // This set has Invert Type as its third knob, with a range of 1 to 4. The knob test at the end
    // of the file moves knob 3 and relies on the same position and range.
    EXPECT_EQ(knob_text(nb_me_wipe_mainmodify_multi_e),
              "1 H Multi 1..63 ~@Multi@H Multi;2 V Multi 1..63 ~@Multi@V Multi;3 Invert Type 1..4 Panel@Common@Knob2;");
    EXPECT_EQ(knob_text(nb_me_wipe_edgedir_matteadj_mixptnsel),
              "1 Size 0..100 ~4@Edge Matte@Mix Color@Size;2 Soft 0..100 ~4@Edge Matte@Mix Color@Soft;");
    // Every table is known by name.
    for (const char *n : {"nb_me_wipe_mainmodify_multi", "nb_me_wipe_mainmodify_multi_e",
                          "nb_me_wipe_edgedir_matteadj_mixptnsel", "nb_me_wipe_edgedir_split"})
        EXPECT_NE(NB_TableByName(n), nullptr) << n;
    // Row counts: the SUB half's tables are the shorter ones.
    auto count = [](const ButtonDef *t) {
        // Counts the rows ahead of the terminator, so it needs a table that ends with an id of 0
        // or less.
        int n = 0;
        for (; t->id > 0; t++)
            n++;
        return n;
    };
    // The rows above sample only part of each table. The exact counts also catch a button added or
    // dropped elsewhere, so they change together with the tables.
    EXPECT_EQ(count(bt_me_wipe_edgedir), 13);
    EXPECT_EQ(count(bt_me_wipe_edgedir_sub), 10);
    EXPECT_EQ(count(bt_me_wipe_mainmodify), 16);
    EXPECT_EQ(count(bt_me_wipe_mainmodify_sub), 8);
    EXPECT_EQ(count(bt_me_wipe_ptnmix), 7);
    EXPECT_EQ(count(bt_me_wipe_edgedir_matteadj), 13);
    EXPECT_EQ(count(bt_me_wipe_mainmodify_multiadj), 4);
}

// Saves the globals that these tests change and gives each test the same starting model. The
// copies are taken after the base SetUp and written back after the base TearDown, so the base
// class still runs its own cleanup under the values the test left behind.
class MeWipe : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        saved_type_ = SYS_RefSwrType;
        // 64 is the starting model for each test; the tests about the smaller one switch to 256
        // themselves before opening a page.
        SYS_RefSwrType = 64;
        // The sizes come from the local arrays of four ints. If the globals grow, these have to
        // grow too, or the new entries are neither saved nor restored.
        std::memcpy(saved_mp2_, multiprogram2_me, sizeof saved_mp2_);
        std::memcpy(saved_assign_, GL_MEAssign, sizeof saved_assign_);
        std::memcpy(saved_mainsub_, GL_MainSubAssign, sizeof saved_mainsub_);
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        std::memcpy(multiprogram2_me, saved_mp2_, sizeof saved_mp2_);
        std::memcpy(GL_MEAssign, saved_assign_, sizeof saved_assign_);
        std::memcpy(GL_MainSubAssign, saved_mainsub_, sizeof saved_mainsub_);
    }
    int saved_type_ = 0;
    int saved_mp2_[4] = {};
    int saved_assign_[4] = {};
    int saved_mainsub_[4] = {};
};

// In a page id the top byte picks bank and half: 0x11 to 0x14 are the main halves, 0x15 to 0x18
// the SUB halves. The next byte is the page and the low 16 bits the sub-page. The half does not
// appear in the path, so 0x11510000 and 0x15510000 both read M/E-1, Wipe, Main Pattern.
TEST_F(MeWipe, PageRows)
{
    struct Row {
        uint32_t page;
        std::vector<std::string> path;
    } rows_[] = {
        {0x11510000, {"M/E-1", "Wipe", "Main Pattern"}},
        {0x12520000, {"M/E-2", "Wipe", "Pattern Mix"}},
        {0x13530000, {"M/E-3", "Wipe", "Sub Pattern"}},
        {0x14540000, {"PGM/PST", "Wipe", "Edge/Direction"}},
        {0x11540001, {"M/E-1", "Wipe", "Edge/Direction", "Matte Adjust"}},
        {0x12540002, {"M/E-2", "Wipe", "Edge/Direction", "Matte Adjust", "Mix Ptn Select"}},
        {0x13550000, {"M/E-3", "Wipe", "Main Modify"}},
        {0x14550001, {"PGM/PST", "Wipe", "Main Modify", "Multi Adjust"}},
        {0x11560000, {"M/E-1", "Wipe", "Sub Modify"}},
        {0x12560001, {"M/E-2", "Wipe", "Sub Modify", "Multi Adjust"}},
        {0x15510000, {"M/E-1", "Wipe", "Main Pattern"}},
        {0x16540000, {"M/E-2", "Wipe", "Edge/Direction"}},
        {0x18550000, {"PGM/PST", "Wipe", "Main Modify"}},
    };
    for (const Row &r : rows_) {
        const PageTable *row = nullptr;
        // The page table ends at id 0xFFFFFFFF. The walk does not stop at a match, so with a
        // duplicate id the last row is the one compared.
        for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
            if (t->id == r.page)
                row = t;
        ASSERT_NE(row, nullptr) << std::hex << r.page;
        std::vector<std::string> path;
        // Unused path entries are null and are skipped, so paths of three, four or five names
        // compare by their filled entries alone.
        for (const char *p : row->path)
            if (p)
                path.push_back(p);
        EXPECT_EQ(path, r.path) << std::hex << r.page;
    }
}

TEST_F(MeWipe, SmallerModelTrimsEdgeDirectionAndMainModify)
{
    // The model is set before `open`, and each later change of it is followed by a fresh `open`.
    SYS_RefSwrType = 256;
    open(0x11540000);
    // A trimmed button reports 2, which differs from the 1 that the grey-out test expects for a
    // greyed button; 0 is the normal state.
    EXPECT_EQ(BT_GetVisible(36), 2);
    EXPECT_STREQ(BT_Find(49)->caption, "Utility\nBus");
    open(0x11550000);
    // Multi Adjust (35) goes while Multi itself (34) stays. The two lists name sixteen ids, as
    // many as the table test counts for the Main Modify page, so a button added there needs a
    // place in one of them.
    for (int id : {35, 36, 37, 49, 50, 51, 52, 53})
        EXPECT_EQ(BT_GetVisible(id), 2) << id;
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34})
        EXPECT_EQ(BT_GetVisible(id), 0) << id;
    // Going back to the larger model in the same test shows that the trimming is worked out again
    // on each opening: button 36 returns from 2 to 0 and button 49 gets its other caption.
    SYS_RefSwrType = 64;
    open(0x11540000);
    EXPECT_EQ(BT_GetVisible(36), 0);
    EXPECT_STREQ(BT_Find(49)->caption, "Utility2\nBus");
}

TEST_F(MeWipe, HalfLeftOutByTheBankAssignmentGreysEveryButton)
{
    // M/E-1 runs a second programme; its one output row carries the main
    // layer (0) or the SUB layer (1) only.
    multiprogram2_me[1] = 1;
    // Clearing all four rows first leaves row 0 as the only one that names bank 1. A second row
    // carrying the other layer would blur which half is left out.
    for (int r = 0; r < 4; r++)
        GL_MEAssign[r] = GL_MainSubAssign[r] = 0;
    GL_MEAssign[0] = 1;
    struct Row {
        uint32_t page;
        const ButtonDef *table;
        int assign;
        bool grey;
    } rows_[] = {
        {0x11540000, bt_me_wipe_edgedir, 1, true},       {0x11540000, bt_me_wipe_edgedir, 0, false},
        {0x11550000, bt_me_wipe_mainmodify, 1, true},    {0x11550000, bt_me_wipe_mainmodify, 0, false},
        {0x15540000, bt_me_wipe_edgedir_sub, 0, true},   {0x15540000, bt_me_wipe_edgedir_sub, 1, false},
        {0x15550000, bt_me_wipe_mainmodify_sub, 0, true}, {0x15550000, bt_me_wipe_mainmodify_sub, 1, false},
    };
    // Each half is opened with both assignments. With 1 the row carries SUB, so main page
    // 0x11540000 greys and SUB page 0x15540000 stays usable; with 0 it is the other way round.
    for (const Row &r : rows_) {
        // The assignment changes before the page is opened again, so each row is judged on a
        // freshly built page.
        GL_MainSubAssign[0] = r.assign;
        open(r.page);
        int buttons = 0;
        for (const ButtonDef *b = r.table; b->id > 0; b++, buttons++)
            EXPECT_EQ(BT_GetVisible(b->id), r.grey ? 1 : 0) << std::hex << r.page << std::dec << " " << b->id;
        // A table that ended at its first row would pass the loop without a single check; this
        // makes that fail.
        EXPECT_GT(buttons, 0);
    }
}

TEST_F(MeWipe, MainModifySubscribesInvertTypeOfItsHalf)
{
    struct Row {
        uint32_t page;
        const char *reg;
    } rows_[] = {{0x11550000, "M/E-1"}, {0x16550000, "M/E-2 SUB"}, {0x18550000, "PGM/PST SUB"}};
    // The SUB pages open on banks that run a second program.
    for (int &b : multiprogram2_me)
        b = 1;
    for (const Row &r : rows_) {
        open(r.page);
        // `WipeReg` is the prefix of the page's paths. It carries the half, so 0x16550000 gives
        // "M/E-2 SUB" although the page path names only the bank.
        EXPECT_STREQ(WipeReg, r.reg);
        EXPECT_TRUE(has(sent(), std::string("add ") + r.reg + "@Wipe@Main Modify@Multi@Invert Type"));
        // Going to another page has to remove exactly the path that was added. The earlier
        // `sent()` has already drained the add line, so the next one shows what leaving the page
        // produced.
        CreatePage(0x00110000);
        EXPECT_TRUE(has(sent(), std::string("remove ") + r.reg + "@Wipe@Main Modify@Multi@Invert Type"));
    }
}

TEST_F(MeWipe, InvertTypeKnobTakesOnlyTheFirstValue)
{
    // Runs on the smaller model, where the Multi button is still visible.
    SYS_RefSwrType = 256;
    open(0x12550000);
    // The Multi button takes the knob column and its knob set is built.
    BT_SetKnobAssign(34);
    lmsg(LMSG_KNOBCREATE, 34);
    Lines l = sent();
    EXPECT_TRUE(has(l, "read M/E-2@Wipe@Main Modify@Multi@Invert Type"));
    // Building the knob set only asks for the value; the entry flag stays 0 until a value has been
    // reported.
    EXPECT_EQ(InvertTypeEntry, 0);
    notify("M/E-2@Wipe@Main Modify@Multi@Invert Type#3");
    EXPECT_EQ(InvertTypeEntry, 1);
    // Empties the lines collected so far, so that the last check sees only what the two knob moves
    // send.
    sent();
    lmsg(LMSG_KNOBVAR, 3, 2);
    lmsg(LMSG_KNOBVAR, 3, 9); // outside 1-4
    // Two moves give one put: 2 goes out, while 9 is dropped and not clamped to 4.
    EXPECT_EQ(starting(sent(), "put "), (Lines{"put M/E-2@Wipe@Main Modify@Multi@Invert Type#2"}));
}

} // namespace
