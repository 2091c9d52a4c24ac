// Xpt Assign page and the crosspoint assign data: the bank block kept
// inside the 106 rows, Table Assign Set for each bank of the block with the
// model's exceptions, the table column from the notifications, Audio
// Follow, the lock, the M/E output sources and the row status rule.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/xpt/xpt_assign.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Drives the page by messages and reads its lists, buttons and knobs, then checks the crosspoint
// data behind it without a page. A press only sends a put; the list columns change when the
// daemon's report is passed in through notify, so the tests check the two halves separately. List
// rows and XptTableBankSelect count from 0, while the knobs and the shown row numbers count from
// 1. In these tests bt_state gives 0 for a usable button, 1 for a disabled one and 2 for a hidden
// one.
constexpr uint32_t kXpt = 0x73220000;
const std::string kTA = "Engineering Setup@Panel@Xpt Assign@Table Assign";
const std::string kAF = "Engineering Setup@Panel@Xpt Assign@Audio Follow";

// The selected rows of list 1 as shown numbers joined by commas: list rows 101 to 105 give
// "102,103,104,105,106", and no selection gives an empty string.
std::string selected()
{
    std::string out;
    for (int r = 0; r < 106; r++)
        if (LS_IsSelected(1, r) == 1)
            out += (out.empty() ? "" : ",") + std::to_string(r + 1);
    return out;
}

class XptAssignPage : public PageTest {
protected:
    // The page keeps its tables and selection between visits, so without this reset one test's
    // banks would show up in the next.
    void SetUp() override
    {
        PageTest::SetUp();
        XptData_Reset();
    }
    // Knob 1 is the first bank of the block, knob 2 the number of banks and knob 3 the table,
    // where 1 is Main and n + 1 is Table n.
    void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // The model is set before the page opens because the row names and usable buttons depend on
    // it. The closing sent() drains the creation traffic, so a later puts() holds only what the
    // test itself caused.
    void open_xpt(int model = 64)
    {
        switcher(model);
        ASSERT_EQ(open(kXpt), kXpt);
        sent();
    }
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(XptAssignPage, CreationSubscribesFillsBothListsAndRemovesOnLeaving)
{
    switcher(64);
    ASSERT_EQ(open(kXpt), kXpt);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kTA));
    EXPECT_TRUE(has(lines, "add " + kAF));
    EXPECT_EQ(LS_GetNData(1), 106);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "M/E-1");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "EDPVW");
    EXPECT_STREQ(LS_GetData(1, 1, 53), "MON1");
    EXPECT_STREQ(LS_GetData(1, 1, 70), "PP UTIL 1");
    EXPECT_STREQ(LS_GetData(1, 1, 105), "P/P SUB");
    EXPECT_STREQ(LS_GetData(1, 0, 105), "106");
    EXPECT_EQ(LS_GetNData(2), 15);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "Main");
    EXPECT_STREQ(LS_GetData(2, 1, 14), "Table14");
    EXPECT_EQ(selected(), "1");
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    EXPECT_EQ(bt_state(52), 0);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kTA));
    EXPECT_TRUE(has(lines, "remove " + kAF));
}

// Pins the row numbers and flags the other tests rely on. Flag 1 marks banks that take Audio
// Follow, 2 those left out on model 256 and 4 the monitor buses left out on models 512 and 1024; a
// bank with 0 still takes a table.
TEST_F(XptAssignPage, BankFlagsTableTranscribed)
{
    struct Row {
        int row;
        const char *bank;
        int flags;
    };
    const Row rows[] = {{1, "M/E-1", 1},      {4, "P/P", 1},         {5, "EDPVW", 0},      {6, "AUX1", 1},
                        {53, "AUX48", 1},     {54, "MON1", 4},       {61, "MON8", 4},      {62, "FM", 0},
                        {63, "VQE1", 0},      {65, "VQE3", 2},       {66, "VQE4", 2},      {70, "VQE8", 0},
                        {71, "PP UTIL 1", 0}, {72, "PP UTIL 2", 2},  {78, "ME3 UTIL 2", 2}, {79, "DSK1", 0},
                        {83, "ME1 KEY1", 0},  {94, "ME3 KEY4", 0},   {95, "PP EXT VQE", 0}, {98, "ME3 EXT VQE", 0},
                        {99, "VQE UTIL1", 2}, {100, "VQE UTIL2", 2}, {101, "CCR1", 0},  {102, "CCR2", 0},
                        {103, "M/E1 SUB", 1}, {106, "P/P SUB", 1}};
    for (const Row &r : rows) {
        EXPECT_STREQ(XptTable[r.row - 1].bank, r.bank) << r.row;
        EXPECT_EQ(XptTable[r.row - 1].flags, r.flags) << r.row;
        EXPECT_EQ(std::string(XptTable[r.row - 1].number), std::to_string(r.row));
    }
    EXPECT_EQ(XptTableBankMax, 106);
}

// Knob 1 at 6 and knob 2 at 5 cover rows 6 to 10, AUX1 to AUX5. Each bank gets its own put, and
// the table shown as Table3 travels as "Sub 3".
TEST_F(XptAssignPage, TableAssignSetPutsEachBankOfTheBlockInRowOrder)
{
    open_xpt();
    knob(1, 6);
    knob(2, 5);
    SendMessage(LMSG_LISTSEL, 2, 3, 0, 0); // Table3
    EXPECT_EQ(NB_GetVar(3), 4);
    press("LOCAL@Xpt Assign@Table Assign Set");
    EXPECT_EQ(puts(), (Lines{"put " + kTA + "#AUX1,Sub 3", "put " + kTA + "#AUX2,Sub 3", "put " + kTA + "#AUX3,Sub 3",
                             "put " + kTA + "#AUX4,Sub 3", "put " + kTA + "#AUX5,Sub 3"}));
    // Nothing changes until the daemon reports it.
    EXPECT_STREQ(LS_GetData(1, 2, 5), "");
    knob(3, 1);
    press("LOCAL@Xpt Assign@Table Assign Set");
    EXPECT_EQ(puts().front(), "put " + kTA + "#AUX1,Main");
}

TEST_F(XptAssignPage, BlockStaysInsideTheRowsAndAllRowsModeFollowsTheCount)
{
    open_xpt();
    knob(2, 5);
    // Five banks from row 105 would end at 109, so the start is pulled back to 106 - 5 + 1 = 102
    // and the count is kept.
    knob(1, 105);
    EXPECT_EQ(selected(), "102,103,104,105,106");
    EXPECT_EQ(NB_GetVar(1), 102);
    EXPECT_EQ(LS_GetALL(1), 0);
    // A count equal to the number of rows turns on the list's all-rows mode and moves the start to
    // the first row; one less turns it off again.
    knob(2, 106);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(XptTableBankSelect, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    knob(2, 105);
    EXPECT_EQ(LS_GetALL(1), 0);
    // Out of range: nothing changes.
    for (int v : {0, 107}) {
        knob(1, v);
        knob(2, v);
    }
    EXPECT_EQ(XptTableBankNum, 105);
    // List rows count from 0, so 106 is one past the last row and is ignored.
    SendMessage(LMSG_LISTSEL, 1, 106, 0, 0);
    EXPECT_EQ(XptTableBankSelect, 0);
    // A touch near the end keeps the count.
    knob(2, 3);
    // Row 105 is the last one; with three banks the block has to start at row 103, shown as 104.
    SendMessage(LMSG_LISTSEL, 1, 105, 0, 0);
    EXPECT_EQ(selected(), "104,105,106");
    EXPECT_EQ(NB_GetVar(1), 104);
}

// Setting the list's switch does nothing to the block until LMSG_LISTFLASH tells the page.
// Switching off leaves one bank at row 1, not the row 10 chosen before.
TEST_F(XptAssignPage, AllRowsSwitchOfTheList)
{
    open_xpt();
    knob(1, 10);
    LS_SetALL(1, 1);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(XptTableBankNum, 106);
    EXPECT_EQ(XptTableBankSelect, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 106);
    LS_SetALL(1, 0);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(XptTableBankNum, 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    EXPECT_EQ(selected(), "1");
}

TEST_F(XptAssignPage, TableColumnFollowsTheNotificationsAndMovesTheTableCursor)
{
    open_xpt();
    // "Sub 14" is table index 14, so knob 3 shows 15. The cursor follows because M/E-1 is the
    // selected bank.
    notify(kTA + "#M/E-1,Sub 14");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Table14");
    EXPECT_EQ(XptTableAssignSelect, 14);
    EXPECT_EQ(NB_GetVar(3), 15);
    notify(kTA + "#AUX3,Main");
    EXPECT_STREQ(LS_GetData(1, 2, 7), "Main");
    EXPECT_EQ(XptTableAssignSelect, 14); // not the selected bank
    // Choosing the bank brings the cursor to its table.
    SendMessage(LMSG_LISTSEL, 1, 7, 0, 0);
    EXPECT_EQ(XptTableAssignSelect, 0);
    // Refused: wrong field count, unknown bank.
    for (const char *bad : {"AUX3", "AUX3,Sub 2,x", "AUX99,Sub 2", ""})
        notify(kTA + "#" + bad);
    EXPECT_STREQ(LS_GetData(1, 2, 7), "Main");
    // A bank never notified leaves the cursor where it is.
    SendMessage(LMSG_LISTSEL, 2, 5, 0, 0);
    SendMessage(LMSG_LISTSEL, 1, 20, 0, 0);
    EXPECT_EQ(XptTableAssignSelect, 5);
    // Tables are kept between visits.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    ASSERT_EQ(open(kXpt), kXpt);
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Table14");
    // The selection outlives the visit as well: list row 20, chosen above, is still selected and
    // shows as 21.
    EXPECT_EQ(selected(), "21");
}

TEST_F(XptAssignPage, AudioFollowPressAndNotification)
{
    open_xpt();
    EXPECT_EQ(bt_state(38), 0);
    // The press asks for the selected bank, and the button lights only once the report names that
    // bank. Pressed while lit, it sends "No Assign" instead.
    press("LOCAL@Xpt Assign@Audio Follow");
    EXPECT_EQ(puts(), (Lines{"put " + kAF + "#M/E-1"}));
    notify(kAF + "#M/E-1");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "Enable");
    EXPECT_EQ(BT_GetOnOff(38), 1);
    press("LOCAL@Xpt Assign@Audio Follow");
    EXPECT_EQ(puts(), (Lines{"put " + kAF + "#No Assign"}));
    // One bank at a time has Audio Follow, so a report for AUX2 also clears M/E-1's cell and puts
    // out the button of the bank still selected.
    notify(kAF + "#AUX2");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "");
    EXPECT_STREQ(LS_GetData(1, 3, 6), "Enable");
    EXPECT_EQ(BT_GetOnOff(38), 0);
    notify(kAF + "#No Assign"); // no row: only clears
    EXPECT_STREQ(LS_GetData(1, 3, 6), "");
    // Banks without audio follow disable the button.
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0); // EDPVW
    EXPECT_EQ(bt_state(38), 1);
}

// Model 256 has one utility bus per level, so the list drops the number from the name, while puts
// and notifications keep "PP UTIL 1".
TEST_F(XptAssignPage, UtilityBusesOnModel256)
{
    open_xpt(256);
    EXPECT_STREQ(LS_GetData(1, 1, 70), "PP UTIL");
    EXPECT_EQ(XptTable[71].flags & XPTF_NO_256, XPTF_NO_256);
    notify(kTA + "#PP UTIL 1,Sub 2");
    EXPECT_STREQ(LS_GetData(1, 2, 70), "Table2");
    knob(1, 71);
    // The block is rows 71 to 76. The three second buses in it are skipped in the puts, yet the
    // button stays usable because other banks in the block take a table.
    knob(2, 6); // PP UTIL 1 .. ME2 UTIL 2
    EXPECT_EQ(bt_state(36), 0);
    knob(3, 3);
    press("LOCAL@Xpt Assign@Table Assign Set");
    EXPECT_EQ(puts(), (Lines{"put " + kTA + "#PP UTIL 1,Sub 2", "put " + kTA + "#ME1 UTIL 1,Sub 2",
                             "put " + kTA + "#ME2 UTIL 1,Sub 2"}));
    // Rows 63 to 66, of which VQE3 and VQE4 carry the model 256 flag and get no put.
    knob(1, 63);
    knob(2, 4); // VQE1-VQE4
    press("LOCAL@Xpt Assign@Table Assign Set");
    EXPECT_EQ(puts(), (Lines{"put " + kTA + "#VQE1,Sub 2", "put " + kTA + "#VQE2,Sub 2"}));
    knob(2, 1);
    // With the count at 1 the block is this excluded bank alone, which disables Table Assign Set.
    knob(1, 76); // ME2 UTIL 2
    EXPECT_EQ(bt_state(36), 1);
    // Another model gives the names their number back.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    switcher(64);
    ASSERT_EQ(open(kXpt), kXpt);
    EXPECT_STREQ(LS_GetData(1, 1, 70), "PP UTIL 1");
}

TEST_F(XptAssignPage, MonitorBusesOnModels512And1024)
{
    for (int model : {512, 1024}) {
        open_xpt(model);
        EXPECT_STREQ(LS_GetData(1, 1, 53), "--") << model;
        EXPECT_STREQ(LS_GetData(1, 1, 60), "--") << model;
        EXPECT_STREQ(LS_GetData(1, 1, 52), "AUX48") << model;
        // Rows 53 to 55 straddle the edge of the monitor buses, so only AUX48 is put. The table is
        // Main because nothing has moved the cursor since the reset.
        knob(1, 53);
        knob(2, 3); // AUX48, MON1, MON2
        press("LOCAL@Xpt Assign@Table Assign Set");
        EXPECT_EQ(puts(), (Lines{"put " + kTA + "#AUX48,Main"})) << model;
        knob(2, 1);
        knob(1, 54);
        EXPECT_EQ(bt_state(36), 1) << model;
        // Row 62, FM, comes right after the last monitor bus and takes a table again.
        knob(1, 62);
        EXPECT_EQ(bt_state(36), 0) << model;
        ASSERT_EQ(open(0x00110000), 0x00110000u);
        // Clears the kept block and tables, so that the second model starts from the same state as
        // the first.
        XptData_Reset();
    }
}

TEST_F(XptAssignPage, SideFlagsJumpHiddenOnSmallModels)
{
    for (int model : {1, 2, 4, 8}) {
        open_xpt(model);
        EXPECT_EQ(bt_state(52), 2) << model;
        ASSERT_EQ(open(0x00110000), 0x00110000u);
    }
}

TEST_F(XptAssignPage, LockedPageDisablesTableAssignSetAndAudioFollow)
{
    // The lock file is in place before the page opens, since the disabled buttons are expected
    // straight after creation.
    lock_file(root, {kXpt});
    open_xpt();
    EXPECT_EQ(bt_state(36), 1);
    EXPECT_EQ(bt_state(38), 1);
    EXPECT_EQ(bt_state(33), 0);
    // EDPVW takes no Audio Follow and M/E-1 does, so coming back to M/E-1 would enable the button
    // if the lock did not take precedence.
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    EXPECT_EQ(bt_state(38), 1);
    // The lock stops presses only; a report from the daemon still lights the button.
    notify(kAF + "#M/E-1");
    EXPECT_EQ(BT_GetOnOff(38), 1);
}

// ---- the shared data

class XptData : public ::testing::Test {
protected:
    // These tests call the data functions directly with no page open. The multi-program flags are
    // cleared before and after each test, so that one set here cannot rename another test's
    // previews.
    void SetUp() override
    {
        XptData_Reset();
        for (int k = 0; k < 4; k++)
            multiprogram2_me[k] = 0;
    }
    void TearDown() override
    {
        for (int k = 0; k < 4; k++)
            multiprogram2_me[k] = 0;
    }
};

// The text is a bank followed by its six outputs. Each bank's sources start 8 after the previous
// one's: M/E-1 at 97, M/E-2 at 105, M/E-3 at 113 and P/P at 121. An output named "N/A" is marked
// unavailable, and it or an unknown name is called "Out" with its position.
TEST_F(XptData, OutputAssignNamesTheSixSourcesOfTheBank)
{
    EXPECT_EQ(xptassign_outputassign_tly("M/E-1,PGM1,PVW,N/A,CLEAN,SUB CLEAN,K-PVW2"), 0);
    const char *want[6] = {"M/E-1 PGM1", "M/E-1 PVW", "M/E-1 Out 3", "M/E-1 Clean", "M/E-1 Sub Clean", "M/E-1 K-PVW2"};
    for (int k = 0; k < 6; k++) {
        EXPECT_STREQ(XptSource[97 + k].source, want[k]) << k;
        EXPECT_EQ(XptSource[97 + k].unavailable, k == 2 ? 1 : 0) << k;
    }
    EXPECT_EQ(xptassign_outputassign_tly("P/P,PGM2,PGM3,PGM4,PVW2,PVW3,PVW4"), 0);
    EXPECT_STREQ(XptSource[121].source, "P/P PGM2");
    EXPECT_STREQ(XptSource[126].source, "P/P PVW4");
    EXPECT_EQ(xptassign_outputassign_tly("M/E-3,x,x,x,x,x,K-PVW1"), 0);
    EXPECT_STREQ(XptSource[113].source, "M/E-3 Out 1");
    EXPECT_STREQ(XptSource[118].source, "M/E-3 K-PVW1");
    // A pair that uses an unavailable source is grey.
    XptAssign[5].video_src = 99;
    // Source 99 is M/E-1's third output, the "N/A" one. Either half of a pair using it is enough
    // to set bit 0 of the status.
    XptAssign[6].key_src = 99;
    XptAssign[7].video_src = 97;
    EXPECT_EQ(xptassign_pair_status(5) & 1, 1);
    EXPECT_EQ(xptassign_pair_status(6) & 1, 1);
    EXPECT_EQ(xptassign_pair_status(7) & 1, 0);
}

// In turn: five outputs, seven outputs, an unknown bank, a bank in lower case and an empty text.
TEST_F(XptData, OutputAssignRefusals)
{
    for (const char *bad : {"M/E-1,PGM1,PVW,PVW,PVW,PVW", "M/E-1,a,b,c,d,e,f,g", "M/E-4,PGM1,PVW,PVW,PVW,PVW,PVW",
                            "m/e-1,PGM1,PVW,PVW,PVW,PVW,PVW", ""}) {
        EXPECT_EQ(xptassign_outputassign_tly(bad), -1) << bad;
    }
    // A refused text must leave no partial names, so the whole span from M/E-1's first source to
    // P/P's last is checked.
    for (int s = 97; s <= 126; s++)
        EXPECT_STREQ(XptSource[s].source, "") << s;
}

TEST_F(XptData, MultiProgramTwoNamesThePreviewPvw1)
{
    // Only M/E-2 is set, so its "PVW" becomes "PVW1" beside "PVW2", while M/E-1 keeps the plain
    // name.
    multiprogram2_me[2] = 1;
    ASSERT_EQ(isMP2SettingME(2), 1);
    EXPECT_EQ(xptassign_outputassign_tly("M/E-2,PVW,PVW2,PGM1,PGM1,PGM1,PGM1"), 0);
    EXPECT_STREQ(XptSource[105].source, "M/E-2 PVW1");
    EXPECT_STREQ(XptSource[106].source, "M/E-2 PVW2");
    EXPECT_EQ(xptassign_outputassign_tly("M/E-1,PVW,PGM1,PGM1,PGM1,PGM1,PGM1"), 0);
    EXPECT_STREQ(XptSource[97].source, "M/E-1 PVW");
}

// In these cases each of the two settings at 255 takes one button from the row. With w buttons
// left the second page is w + 1 to 2w: 12 buttons with one setting at 255 leave 11, giving 12 to
// 22, and with both they leave 10, giving 11 to 20.
TEST_F(XptData, SecondShiftPageBySideFlagsAndShiftMode)
{
    struct Case {
        int n, side, shift;
        int lo, hi;
    };
    const Case cases[] = {
        {12, 255, 0, 12, 22}, {12, 0, 255, 12, 22}, {24, 255, 255, 23, 44}, {24, -1, 0, 25, 48}, {12, 255, 255, 11, 20},
    };
    for (const Case &c : cases) {
        Shift_Btn = c.n;
        SideFlagsAssign_SideFlagsAssign = c.side;
        XptShiftMode_XptShiftMode = c.shift;
        for (int b = 1; b <= 128; b++)
            EXPECT_EQ(xptassign_shift_page(b), b >= c.lo && b <= c.hi ? 4 : 0) << c.n << " " << c.side << " " << b;
    }
    // Status 5: dark cell with grey text.
    Shift_Btn = 12;
    SideFlagsAssign_SideFlagsAssign = 255;
    XptShiftMode_XptShiftMode = 0;
    // The second page is 12 to 22 here. Pair 13 lies in it (4) and is inhibited (1), which makes
    // 5; pair 14 is only in it, and pair 23 is just past it.
    XptAssign[13].inhibit = 1;
    EXPECT_EQ(xptassign_pair_status(13), 5);
    EXPECT_EQ(xptassign_pair_status(14), 4);
    EXPECT_EQ(xptassign_pair_status(23), 0);
    // Index 2 holds table 3, whose button 13 leads to pair 40. Pair 40 is outside 12 to 22, so the
    // 4 in the result comes from the button's own position, not from the pair's.
    SubXptAssign[2][13] = {"13", "40", 40, 0};
    XptAssign[40].key_src = 100;
    XptSource[100].unavailable = 1;
    EXPECT_EQ(xptassign_button_status(3, 13), 5);
    EXPECT_EQ(xptassign_main_sideflags_tly(0), 0);
    EXPECT_EQ(SideFlagsAssign_SideFlagsAssign, 0);
}

// A count other than 0 wins over the panel type, as 20 does on panel 4. With count 0, types 4, 8,
// 16 and 32 give 12 and the others tried give 24. The result is both returned and stored in
// Shift_Btn.
TEST_F(XptData, ShiftButtonsFromTheCountOrThePanel)
{
    struct Case {
        int count, panel, want;
    };
    const Case cases[] = {{0, 4, 12}, {0, 8, 12}, {0, 16, 12}, {0, 32, 12}, {0, 64, 24}, {0, 0, 24}, {20, 4, 20}};
    // Both globals are saved here and put back at the end. The checks in the loop are EXPECTs, so
    // a failed case still reaches the restore.
    const int count = GL_XptButtonCount, panel = SYS_RefPnlType;
    for (const Case &c : cases) {
        GL_XptButtonCount = c.count;
        SYS_RefPnlType = c.panel;
        EXPECT_EQ(xptassign_shift_btn_init(), c.want) << c.count << " " << c.panel;
        EXPECT_EQ(Shift_Btn, c.want);
    }
    GL_XptButtonCount = count;
    SYS_RefPnlType = panel;
}

} // namespace
