// The smaller Xpt Assign sub pages: naming and colouring sources one or a
// block at a time, the source list kept against the output assignment,
// Table Copy with its question, Name Export's station, the Side Flags
// button and Mixer Xpt Assign.
#include "qx2/draw/window.h"
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/xpt/xpt_main.h"
#include "qx2/pages/engsetup/xpt/xpt_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Opens the sub pages by id and works them through knobs, list messages, button paths and notified
// lines, then compares the puts they send with exact text. The pages share globals for the
// selected source, pair and table, which carry over from one page to the next. Knob values count
// from 1, while list messages carry zero-based rows. A page that is left must undo its
// subscriptions and flags, so several tests end by opening another page.
const std::string kXA = "Engineering Setup@Panel@Xpt Assign@";
const std::string kSource = kXA + "Source@List";
const std::string kOut = "Engineering Setup@Switcher@Config@M/E Output Assign@List";

// Selections and flags live in globals that survive a test, so SetUp gives them known values.
// StationID and MixerXptNoSelect start at 0, which is no valid choice, to show that their pages
// move them to 1 on opening.
class XptSubPages : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        XptData_Reset();
        XptSourceNum = 1;
        XptUPDNameColor = 0;
        SubTableSrcSelect = SubTableDstSelect = 0;
        StationID = 0;
        MixerXptNoSelect = 0;
        count = GL_XptButtonCount;
        GL_XptButtonCount = 24;
    }
    void TearDown() override
    {
        GL_XptButtonCount = count;
        PageTest::TearDown();
    }
    // Opens a page and discards its creation traffic; tests that check that traffic call open
    // themselves.
    void go(uint32_t id)
    {
        ASSERT_EQ(open(id), id);
        sent();
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    Lines puts() { return with_verbs(sent(), {"put"}); }
    // Lists the selected rows as numbers counted from 1, so rows 9 to 11 read 10,11,12.
    static std::string selected(int list, int rows)
    {
        std::string out;
        for (int r = 0; r < rows; r++)
            if (LS_IsSelected(list, r) == 1)
                out += (out.empty() ? "" : ",") + std::to_string(r + 1);
        return out;
    }
    int count = 0;
};

// ---- Src Name/LCD Color

TEST_F(XptSubPages, NameColorCreationReadsAndSelectsOneSource)
{
    // Set before opening, because the page must start from the source chosen earlier and not from
    // source 1.
    XptSourceSelect = 7;
    ASSERT_EQ(open(0x73220006), 0x73220006u);
    const Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"read " + kSource, "read " + kOut}));
    EXPECT_EQ(XptAssignMenu, XPTMENU_SRCNAME);
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    EXPECT_EQ(selected(1, 128), "7");
    EXPECT_EQ(NB_GetVar(1), 7);
    EXPECT_EQ(NB_GetVar(3), 1);
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(bt_state(id), 0) << id;
}

TEST_F(XptSubPages, NamingABlockNumbersFromTheLastDigit)
{
    go(0x73220006);
    // Knob 3 is the size of the block and knob 1 its first source: 3 from 10 covers 10 to 12.
    knob(3, 3);
    knob(1, 10);
    EXPECT_EQ(selected(1, 128), "10,11,12");
    struct Case {
        const char *typed;
        Lines want;
    };
    const std::string n = "put " + kXA + "Source@Name#";
    // Only the last digit counts up, without a carry, so CAM8 runs CAM8, CAM9, CAM0. A name
    // without a digit repeats unchanged. A comma becomes an underscore, since commas separate the
    // fields of a line, and 19 letters are cut to 16. An empty name is still sent.
    const Case cases[] = {
        {"CAM8", {n + "10,CAM8", n + "11,CAM9", n + "12,CAM0"}},
        {"CAM12", {n + "10,CAM12", n + "11,CAM13", n + "12,CAM14"}},
        {"A,B", {n + "10,A_B", n + "11,A_B", n + "12,A_B"}},
        {"", {n + "10,", n + "11,", n + "12,"}},
        {"ABCDEFGHIJKLMNOPQRS", {n + "10,ABCDEFGHIJKLMNOP", n + "11,ABCDEFGHIJKLMNOP", n + "12,ABCDEFGHIJKLMNOP"}},
    };
    for (const Case &c : cases) {
        xptassign_namecolor_srcname_core(c.typed);
        EXPECT_EQ(puts(), c.want) << c.typed;
    }
    knob(3, 1);
    xptassign_namecolor_srcname_core("CAM8");
    EXPECT_EQ(puts(), Lines{n + "10,CAM8"});
    // The button opens the keyboard on the first source's name.
    notify(kSource + "#10,IN10,VTR A,Green");
    // The entry must start with the third field of the source line, VTR A, and not with the
    // second, IN10.
    press("LOCAL@Source Name");
    EXPECT_EQ(GetWindow(), 3);
    EXPECT_STREQ(Window_ShownEntry(), "VTR A");
    // Closes the keyboard window so that it does not stay open into the next test.
    CloseWindow();
}

TEST_F(XptSubPages, NameColorBlockStaysInsideTheSources)
{
    go(0x73220006);
    knob(3, 5);
    // A block of 5 has to end by 128, so its first source is at most 128 - 5 + 1 = 124, although
    // row 126 asked for 127.
    SendMessage(LMSG_LISTSEL, 1, 126, 0, 0); // source 127
    EXPECT_EQ(selected(1, 128), "124,125,126,127,128");
    EXPECT_EQ(NB_GetVar(1), 124);
    knob(1, 128);
    EXPECT_EQ(NB_GetVar(1), 124);
    // Enlarging the block moves its start back as well: 128 - 10 + 1 = 119.
    knob(3, 10);
    EXPECT_EQ(XptSourceSelect, 119);
    EXPECT_EQ(NB_GetVar(1), 119);
    // 0 and 129 are outside the range for both knobs, and neither the size nor the start may
    // change.
    for (int bad : {0, 129}) {
        knob(1, bad);
        knob(3, bad);
    }
    EXPECT_EQ(XptSourceNum, 10);
    LS_SetALL(1, 1);
    // After this message the page takes the block from the rows marked in the list, so 128 marked
    // rows give size 128 and start 1.
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(XptSourceNum, 128);
    EXPECT_EQ(XptSourceSelect, 1);
    EXPECT_EQ(NB_GetVar(3), 128);
    press_value("LOCAL@LCD Color", "Yellow");
    const Lines lines = puts();
    // The colour goes out as one put per selected source, in ascending order.
    ASSERT_EQ(lines.size(), 128u);
    EXPECT_EQ(lines.front(), "put " + kXA + "Source@LCD Color#1,Yellow");
    EXPECT_EQ(lines.back(), "put " + kXA + "Source@LCD Color#128,Yellow");
    // With no row marked the block cannot be empty, so it falls back to source 1 alone.
    LS_SetALL(1, 0);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(XptSourceNum, 1);
    EXPECT_EQ(selected(1, 128), "1");
}

TEST_F(XptSubPages, SourceListKeepsTheOutputNamesOnceTheyCame)
{
    go(0x73220006);
    notify(kSource + "#98,Input 98,CAM98,Orange");
    EXPECT_STREQ(LS_GetData(1, 1, 97), "Input 98");
    // Source 98 carries the third field, PVW, and from now on its source text comes from the
    // output assignment, joined with the M/E name.
    notify(kOut + "#M/E-1,PGM1,PVW,PGM2,PGM3,PGM4,CLEAN");
    EXPECT_EQ(XptUPDNameColor, 1);
    EXPECT_STREQ(XptSource[98].source, "M/E-1 PVW");
    // After the output names have come, a source line still updates name and colour of source 98
    // but must leave its source text alone. Source 5, which is no output, goes on taking its text
    // from the line.
    notify(kSource + "#98,Input 98,NEW98,Green");
    EXPECT_STREQ(XptSource[98].source, "M/E-1 PVW");
    EXPECT_STREQ(XptSource[98].name, "NEW98");
    EXPECT_STREQ(LS_GetData(1, 3, 97), "Green");
    notify(kSource + "#5,Input 5,CAM5,Yellow");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "Input 5");
    // The selected source's colour lights its button.
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    for (const char *bad : {"0,x,BAD,Orange", "129,x,BAD,Orange", "-1,x,BAD,Orange", "5,x,BAD"})
        notify(kSource + "#" + bad);
    for (int s = 0; s <= 128; s++)
        EXPECT_STRNE(XptSource[s].name, "BAD") << s;
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    // Leaving resets the flag, so the next opening accepts the plain source texts until the output
    // names come again.
    EXPECT_EQ(XptUPDNameColor, 0);
}

TEST_F(XptSubPages, NameColorLocked)
{
    lock_file(root, {0x73220006});
    go(0x73220006);
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(bt_state(id), 1) << id;
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    // Selecting a source updates the colour buttons, which must not enable them on a locked page.
    EXPECT_EQ(bt_state(50), 1);
}

// ---- Table Copy

TEST_F(XptSubPages, TableCopyAsksAndPutsWithMainAsTableZero)
{
    go(0x73220008);
    EXPECT_EQ(XptAssignMenu, XPTMENU_TABLECOPY);
    // The source list has 14 tables plus Main in row 15; the destination list has the tables only,
    // so Main cannot be copied onto.
    EXPECT_EQ(LS_GetNData(1), 15);
    EXPECT_STREQ(LS_GetData(1, 1, 14), "Main");
    EXPECT_STREQ(LS_GetData(1, 0, 14), "15");
    EXPECT_EQ(LS_GetNData(2), 14);
    EXPECT_STREQ(LS_GetData(2, 1, 13), "Table14");
    // Onto itself: no question, nothing sent.
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);
    EXPECT_EQ(NB_GetVar(1), 3);
    press("LOCAL@Table Copy");
    EXPECT_FALSE(answer_pane(1).open);
    knob(1, 15); // Main
    EXPECT_EQ(LS_GetNowLine(1), 14);
    // Row 15 is sent as table 0, so copying Main onto table 3 gives 0,3. Answer 0 sends nothing,
    // and the same question must come up again on the next press.
    press("LOCAL@Table Copy");
    PaneSeen seen = answer_pane(0);
    EXPECT_EQ(seen.title, "Copy");
    EXPECT_EQ(seen.text, "Are you sure you want to copy the Button\nAssign?");
    EXPECT_TRUE(puts().empty());
    press("LOCAL@Table Copy");
    answer_pane(1);
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Table Copy#0,3"});
    knob(1, 5);
    knob(2, 14);
    press("LOCAL@Table Copy");
    answer_pane(1);
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Table Copy#5,14"});
    // Values past either list are refused, which leaves the choice at 5 and 14. The globals hold
    // it from 0, hence 4 and 13 below.
    for (int bad : {0, 16})
        knob(1, bad);
    knob(2, 15);
    SendMessage(LMSG_LISTSEL, 2, 14, 0, 0);
    EXPECT_EQ(SubTableSrcSelect, 4);
    EXPECT_EQ(SubTableDstSelect, 13);
}

TEST_F(XptSubPages, TableCopyLocked)
{
    lock_file(root, {0x73220008});
    go(0x73220008);
    EXPECT_EQ(bt_state(49), 1);
}

// ---- Name Export

TEST_F(XptSubPages, NameExportToTheChosenStation)
{
    go(0x73220009);
    // SetUp left 0 here; opening the page must turn it into the first valid station.
    EXPECT_EQ(StationID, 1);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Target Station ID");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "1");
    EXPECT_EQ(NB_GetVar(1), 1);
    // 255 is shown as All but still goes out as the number 255.
    knob(1, 255);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "All");
    press("LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Src");
    press("LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Dest");
    EXPECT_EQ(puts(), (Lines{"put " + kXA + "Name Export@Src#255", "put " + kXA + "Name Export@Dest#255"}));
    knob(1, 0);
    knob(1, 256);
    knob(1, 42);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "42");
    press("LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Src");
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Name Export@Src#42"});
}

TEST_F(XptSubPages, NameExportLockedHasNoKnob)
{
    lock_file(root, {0x73220009});
    go(0x73220009);
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
    char path[128];
    double v = 0;
    // The locked page offers no station knob at all, so the lookup by name fails with -1.
    EXPECT_EQ(NB_GetKnob_info("Station ID", path, &v, sizeof path), -1);
}

// ---- Side Flags Button Assign

TEST_F(XptSubPages, SideFlagsLampPutAndMacroRead)
{
    // The page is offered on this larger model and refused on the small one tested further down,
    // so the model must be set before opening.
    switcher(64);
    ASSERT_EQ(open(0x73220010), 0x73220010u);
    EXPECT_TRUE(has(sent(), "add " + kXA + "Side Flags Button Assign"));
    // -1 stands for a value not yet received. That is how the page tells the first notification,
    // which reads nothing, from a later change, which reads the macro attachments.
    EXPECT_EQ(SideFlagsAssign_SideFlagsAssign, -1);
    notify(kXA + "Side Flags Button Assign#0");
    EXPECT_TRUE(sent().empty()); // the first value after opening reads nothing
    EXPECT_EQ(BT_GetOnOff(17), 0);
    // The button toggles between 0 and 255, based on the last notified value.
    press("LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign");
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Side Flags Button Assign#255"});
    notify(kXA + "Side Flags Button Assign#255");
    EXPECT_EQ(sent(), Lines{"read Macro@Attachment@List"});
    EXPECT_EQ(BT_GetOnOff(17), 1);
    // The same value again is no change and must not cause another read.
    notify(kXA + "Side Flags Button Assign#255");
    EXPECT_TRUE(sent().empty());
    press("LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign");
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Side Flags Button Assign#0"});
    notify(kXA + "Side Flags Button Assign#x");
    EXPECT_EQ(SideFlagsAssign_SideFlagsAssign, 255);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kXA + "Side Flags Button Assign"));
}

TEST_F(XptSubPages, SideFlagsNotOfferedOnSmallModels)
{
    switcher(8);
    EXPECT_EQ(open(0x73220010), 0u);
}

// ---- Mixer Xpt Assign

TEST_F(XptSubPages, MixerCreationFillsBothListsAndMarksTheSecondShiftPage)
{
    ASSERT_EQ(open(0x73220011), 0x73220011u);
    const Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"read " + kSource, "read " + kXA + "Assign", "add " + kXA + "Inhibit", "read " + kOut,
                                 "add " + kXA + "Mixer Xpt Assign", "put " + kXA + "Button Enable#true"}));
    EXPECT_EQ(XptAssignMenu, XPTMENU_MIXER);
    // 256 rows for crosspoints 0 to 255, so the crosspoint is the row number shown in the first
    // column less 1.
    EXPECT_EQ(LS_GetNData(2), 256);
    EXPECT_STREQ(LS_GetData(2, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "0");
    EXPECT_STREQ(LS_GetData(2, 1, 255), "255");
    for (int p = 1; p <= 128; p++)
        EXPECT_EQ(LS_GetStatus(1, 0, p - 1), p >= 24 && p <= 46 ? 4 : 0) << p;
    EXPECT_EQ(MixerXptNoSelect, 1);
    EXPECT_EQ(NB_GetVar(3), 1);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    const Lines gone = sent();
    for (const std::string &want :
         {"remove " + kXA + "Inhibit", "remove " + kXA + "Mixer Xpt Assign", "put " + kXA + "Button Enable#false"})
        EXPECT_TRUE(has(gone, want)) << want;
}

TEST_F(XptSubPages, MixerButtonsPutPairCrosspointAndOperation)
{
    go(0x73220011);
    knob(1, 7);
    SendMessage(LMSG_LISTSEL, 2, 10, 0, 0); // crosspoint 10
    // The knob shows the row counted from 1, hence 11 for crosspoint 10.
    EXPECT_EQ(NB_GetVar(3), 11);
    const std::string m = "put " + kXA + "Mixer Xpt Assign#";
    struct Case {
        const char *button;
        std::string line;
    };
    // The last field is the operation: 0 overwrites, 1 inserts, 2 deletes. Clear is an overwrite
    // with crosspoint -1.
    const Case cases[] = {{"LOCAL@Mixer Xpt Assign@Overwrite", m + "7,10,0"},
                          {"LOCAL@Mixer Xpt Assign@Insert", m + "7,10,1"},
                          {"LOCAL@Mixer Xpt Assign@Delete", m + "7,10,2"},
                          {"LOCAL@Mixer Xpt Assign@Clear", m + "7,-1,0"}};
    for (const Case &c : cases) {
        press(c.button);
        EXPECT_EQ(puts(), Lines{c.line}) << c.button;
    }
    knob(3, 256);
    EXPECT_EQ(LS_GetNowLine(2), 255);
    press("LOCAL@Mixer Xpt Assign@Overwrite");
    EXPECT_EQ(puts(), Lines{m + "7,255,0"});
    // 257 is one past the last row, so the selection stays at 256, which is crosspoint 255.
    knob(3, 257);
    EXPECT_EQ(MixerXptNoSelect, 256);
    notify(kXA + "Mixer Xpt Assign#7,255");
    EXPECT_STREQ(LS_GetData(1, 5, 6), "255");
    // 255 is the highest crosspoint accepted; 300 is ignored and the cell keeps its value.
    notify(kXA + "Mixer Xpt Assign#7,300");
    EXPECT_STREQ(LS_GetData(1, 5, 6), "255");
    // Button 120 is pair 121, where 36 and 37 are disabled but 35 stays usable; pair 12 enables 36
    // again.
    notify(kXA + "Button No#120");
    EXPECT_EQ(XptAssignSelect, 121);
    EXPECT_EQ(bt_state(36), 1);
    EXPECT_EQ(bt_state(37), 1);
    EXPECT_EQ(bt_state(35), 0);
    knob(1, 12);
    EXPECT_EQ(bt_state(36), 0);
}

TEST_F(XptSubPages, MixerLocked)
{
    lock_file(root, {0x73220011});
    go(0x73220011);
    for (int id : {35, 36, 37, 38})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(33), 0);
    knob(1, 5);
    // Pair 5 would enable button 36 on an unlocked page, so this shows that the lock outranks the
    // selection.
    EXPECT_EQ(bt_state(36), 1);
}

} // namespace
