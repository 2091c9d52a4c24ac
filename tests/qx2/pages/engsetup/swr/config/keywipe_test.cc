// Key/Wipe/FM/CCR, Show Key and Key Auto Drop: subscriptions, the bank
// list and its shortened texts, the lamps of the cursor bank, the puts,
// the colour corrector's confirmation, model and lock conditions.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// The path constants end in "@" so that an item name can be appended directly. kKw starts the
// paths exchanged with the switcher, and kLocal is the same path behind "LOCAL@", under which the
// tests press the buttons. The colour corrector's item lies under Key/Wipe/FM/CCR, so neither
// prefix fits it and its path is written out where needed.
constexpr uint32_t kKeyWipe = 0x73350000;
const std::string kKw = "Engineering Setup@Switcher@Key/Wipe@";
const std::string kLocal = "LOCAL@Engineering Setup@Switcher@Key/Wipe@";

std::string cell(int column, int row)
{
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

void select_bank(int row)
{
    // The cursor is moved first and the selection message follows with the same row. Tests that
    // compare the next lines exactly call sent() afterwards, so that lines caused by the selection
    // do not count.
    LS_SetNowLine(1, row);
    SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
}

// The "add" lines of every bank item, Wipe Edge Default's soft edge only
// when asked.
Lines item_lines(const char *verb, bool wipe_edge)
{
    Lines out;
    // The order matters because callers hand the result to in_order: item by item, and the four
    // banks within each item. That makes 6 x 4 = 24 lines, or 20 without the soft edge.
    for (const char *item : {"Key Memory", "Mask/Border Process", "Key Priority", "Xpt Hold Mode",
                             "Pattern Limit Transition", "Wipe Edge Default@Soft"}) {
        if (!wipe_edge && !std::strcmp(item, "Wipe Edge Default@Soft"))
            continue;
        for (const char *bank : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
            out.push_back(std::string(verb) + " " + kKw + item + "@" + bank);
    }
    return out;
}

class KeyWipe : public PageTest {
protected:
    Lines open_kw()
    {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. The
        // returned lines are those sent while the page opened, and taking them here leaves the
        // next sent() with later lines only.
        EXPECT_EQ(open(kKeyWipe), kKeyWipe);
        return sent();
    }
};

TEST_F(KeyWipe, CreationSubscribesListReadsAndItemsAndDestructionRemovesThem)
{
    // The model is set before the page opens, since it decides which buttons and subscriptions the
    // page gets.
    switcher(64);
    Lines lines = open_kw();
    Lines want = {"add " + kKw + "List", "read " + kKw + "FM Auto Store",
                  "read Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl"};
    for (const std::string &l : item_lines("add", true))
        want.push_back(l);
    EXPECT_TRUE(in_order(lines, want)) << testing::PrintToString(lines);
    // Column 0 holds the bank names, and columns 1 to 6 hold one item each, blank until the first
    // notification.
    for (int r = 0; r < 4; r++) {
        EXPECT_EQ(cell(0, r), swrcnf::SwcnfOutTable[r]);
        for (int c = 1; c <= 6; c++)
            EXPECT_EQ(cell(c, r), " ");
    }
    EXPECT_EQ(bt_state(38), 0);
    EXPECT_EQ(bt_state(37), 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    // Opening another page closes this one, which is what sends the "remove" lines.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    Lines gone = sent();
    Lines want_gone = {"remove " + kKw + "List"};
    for (const std::string &l : item_lines("remove", true))
        want_gone.push_back(l);
    EXPECT_TRUE(in_order(gone, want_gone)) << testing::PrintToString(gone);
}

TEST_F(KeyWipe, Model256SendsNoWipeEdgeSubscriptionsAndLeavesItsColumnEmpty)
{
    switcher(256);
    Lines lines = open_kw();
    EXPECT_TRUE(in_order(lines, item_lines("add", false)));
    // in_order only shows that the wanted lines are there, so the absence of the soft edge needs
    // its own pass over all the lines.
    for (const std::string &l : lines)
        EXPECT_EQ(l.find("Wipe Edge"), std::string::npos) << l;
    // bt_state gives 0 for a usable button, 1 for a disabled one and 2 for one that is not
    // present.
    EXPECT_EQ(bt_state(37), 2);
    EXPECT_EQ(bt_state(38), 0);
    // Even a notification must not fill column 6 on this model. The cell stays without text,
    // "(null)", rather than blank.
    notify(kKw + "Wipe Edge Default@Soft@M/E-1#12");
    EXPECT_EQ(cell(6, 0), "(null)");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("Wipe Edge"), std::string::npos) << l;
}

TEST_F(KeyWipe, CcrButtonIsPresentOnlyOnTheLargerModels)
{
    for (int model : {1, 2, 16, 32, 64, 128, 256, 512, 1024}) {
        SCOPED_TRACE(model);
        switcher(model);
        open_kw();
        const bool present = model == 64 || model == 128 || model == 256 || model == 512 || model == 1024;
        EXPECT_EQ(bt_state(38), present ? 0 : 2);
    }
}

TEST_F(KeyWipe, BankItemsAreListedShortenedAndLightTheCursorBank)
{
    open_kw();
    // The row follows the bank order M/E-1, M/E-2, M/E-3, P/P and the column follows the item
    // order. Xpt Hold Mode at P/P therefore lands in row 3, column 4.
    struct Case {
        std::string path, value;
        int row, column;
        const char *shown;
    } cases[] = {
        {"Key Memory@M/E-1", "Simple", 0, 1, "Simple"},
        {"Mask/Border Process@M/E-1", "Mask>Border", 0, 2, "Mask>Bdr"},
        {"Mask/Border Process@M/E-2", "Border>Mask", 1, 2, "Bdr>Mask"},
        {"Key Priority@M/E-3", "Fix", 2, 3, "Fix"},
        {"Xpt Hold Mode@P/P", "Key Disable with Status", 3, 4, "K-Dsbl w Sts"},
        {"Xpt Hold Mode@M/E-1", "Xpt Hold", 0, 4, "Xpt Hold"},
        {"Pattern Limit Transition@M/E-1", "Manual", 0, 5, "Manual"},
        {"Wipe Edge Default@Soft@P/P", "-12", 3, 6, "-12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        notify(kKw + c.path + "#" + c.value);
        EXPECT_EQ(cell(c.column, c.row), c.shown);
    }
    // Cursor on M/E-1: its lamps.
    EXPECT_EQ(BT_GetOnOff(18), 1);
    // Four of the cases above belong to M/E-1, the row under the cursor, and each accounts for one
    // of the four lamps checked here.
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(53), 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    // Another mask/border word leaves the text.
    notify(kKw + "Mask/Border Process@M/E-1#Sideways");
    EXPECT_EQ(cell(2, 0), "Mask>Bdr");
    // A path without a bank is refused; LOCAL lines are not bank items.
    notify(kKw + "Key Memory#Full");
    EXPECT_NE(log().find("keywipe: no bank in Engineering Setup@Switcher@Key/Wipe@Key Memory#Full"),
              std::string::npos);
    // The value differs from the one shown, so a LOCAL line wrongly taken for a bank item would
    // turn "Simple" into "Off".
    notify("LOCAL@" + kKw + "Key Memory@M/E-1#Off");
    EXPECT_EQ(cell(1, 0), "Simple");
}

TEST_F(KeyWipe, WipeEdgeNotificationsLightNothing)
{
    open_kw();
    notify(kKw + "Key Memory@M/E-1#Full");
    EXPECT_EQ(BT_GetOnOff(17), 1);
    // The log keeps growing, and lighting the Key Memory lamp has already written to it. Only the
    // part added after this point can show whether the soft edge sent a LOCAL line.
    const std::string before = log();
    notify(kKw + "Wipe Edge Default@Soft@M/E-1#3");
    const std::string after = log().substr(before.size());
    EXPECT_EQ(after.find("LOCAL: LOCAL@"), std::string::npos) << after;
    EXPECT_EQ(cell(6, 0), "3");
}

// With the cursor on P/P, "Key Dsbl with Status" puts the full value; the
// notification shows "K-Dsbl w Sts" and lights the button again.
TEST_F(KeyWipe, KeyDisableWithStatusOnPpPutsFullValueAndShowsItShort)
{
    open_kw();
    select_bank(3);
    sent();
    press_value((kLocal + "Xpt Hold Mode").c_str(), "Key Disable with Status");
    // The whole list is compared, so a second put or any stray line would fail as well.
    EXPECT_EQ(sent(), Lines{"put " + kKw + "Xpt Hold Mode@P/P#Key Disable with Status"});
    notify(kKw + "Xpt Hold Mode@P/P#Key Disable with Status");
    EXPECT_EQ(cell(4, 3), "K-Dsbl w Sts");
    EXPECT_EQ(BT_GetOnOff(52), 1);
    // The lamp is lit through a LOCAL line that carries the full value. The shortened text belongs
    // to the list cell alone.
    EXPECT_NE(log().find("LOCAL: LOCAL@Engineering Setup@Switcher@Key/Wipe@Xpt Hold Mode#Key Disable with Status"),
              std::string::npos);
}

TEST_F(KeyWipe, BankButtonsPutForTheCursorBank)
{
    open_kw();
    struct Case {
        int row;
        const char *item, *value, *line;
    } cases[] = {
        {1, "Mask/Border Process", "Border>Mask", "Mask/Border Process@M/E-2#Border>Mask"},
        {0, "Key Memory", "Full", "Key Memory@M/E-1#Full"},
        {2, "Key Priority", "Normal", "Key Priority@M/E-3#Normal"},
        {3, "Pattern Limit Transition", "Auto", "Pattern Limit Transition@P/P#Auto"},
        {1, "Xpt Hold Mode", "Key Disable", "Xpt Hold Mode@M/E-2#Key Disable"},
    };
    // The button's path names no bank. The page adds the one under the cursor, so row 1 with
    // "Border>Mask" must give a put ending in M/E-2.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        select_bank(c.row);
        sent();
        press_value((kLocal + c.item).c_str(), c.value);
        EXPECT_EQ(sent(), Lines{"put " + kKw + c.line});
    }
    // Knob 1 chooses the bank; values outside 1..4 are refused.
    lmsg(LMSG_KNOBVAR, 1, 2, 1);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    sent();
    press_value((kLocal + "Key Memory").c_str(), "Off");
    EXPECT_EQ(sent(), Lines{"put " + kKw + "Key Memory@M/E-2#Off"});
    lmsg(LMSG_KNOBVAR, 1, 5, 1);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_NE(log().find("keywipe knob: 5 outside 1..4"), std::string::npos);
}

TEST_F(KeyWipe, WipeEdgeDefaultGivesKnob3TheSoftEdgeOfTheCursorBank)
{
    open_kw();
    select_bank(2);
    touch(504 + 42, 360 + 30); // button 37
    char path[256] = "";
    // The call returns the number of the knob named "Soft" and fills in its path. The wire counts
    // knobs from 0, so knob 3 appears as Knob2 in the assign line.
    ASSERT_EQ(NB_GetKnob_info("Soft", path, nullptr, sizeof path), 3);
    EXPECT_STREQ(path, "Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@M/E-3");
    // Knob 1 shows the bank counted from 1, so row 2 reads 3.0.
    EXPECT_EQ(NB_GetVar(1), 3.0);
    EXPECT_TRUE(has(sent(), "assign Knob2#Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@M/E-3"));
    // Moving the cursor must carry knob 3 along without another touch on the button. The new path
    // is also read, which fetches the value of the newly chosen bank.
    select_bank(3);
    NB_GetKnob_info("Soft", path, nullptr, sizeof path);
    EXPECT_STREQ(path, "Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@P/P");
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "read Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@P/P"));
}

TEST_F(KeyWipe, FmAutoStorePutsTheOppositeOfItsLamp)
{
    open_kw();
    notify(kKw + "FM Auto Store#true");
    EXPECT_EQ(BT_GetOnOff(54), 1);
    press((kLocal + "FM Auto Store").c_str());
    EXPECT_EQ(sent(), Lines{"put " + kKw + "FM Auto Store#false"});
    // The put is the opposite of the last notified state, so the peer's answer is played back
    // before the second press: lit gives false, dark gives true.
    notify(kKw + "FM Auto Store#false");
    press((kLocal + "FM Auto Store").c_str());
    EXPECT_EQ(sent(), Lines{"put " + kKw + "FM Auto Store#true"});
}

// The colour corrector's internal signal asks before on, not before off.
TEST_F(KeyWipe, CcrInternalSignalAsksBeforeOnNotOff)
{
    // The smaller models have no button 38, so one that has it is chosen.
    switcher(64);
    open_kw();
    const std::string path = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl";
    const char *local = "LOCAL@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl";
    notify(path + "#false");
    EXPECT_EQ(BT_GetOnOff(38), 0);
    press(local);
    // Answer 2 declines, and nothing may be put. Answer 1 below accepts, and the put goes out.
    PaneSeen no = answer_pane(2);
    ASSERT_TRUE(no.open);
    EXPECT_EQ(no.title, "CCR Internal Signal Enable");
    EXPECT_EQ(no.text, "When you turn this mode on, you can also\nselect signals generated within the switcher\non the "
                       "CCR1 and CCR2 buses.\nPlease note that a picture will shift\ndownwards while selecting M/E "
                       "output\nsignals.\n\nAre you sure you want to continue this\noperation?");
    EXPECT_TRUE(sent().empty());
    press(local);
    ASSERT_TRUE(answer_pane(1).open);
    EXPECT_EQ(sent(), Lines{"put " + path + "#true"});
    notify(path + "#true");
    EXPECT_EQ(BT_GetOnOff(38), 1);
    press(local);
    // Switching off must open no pane, and the put follows the press directly.
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(sent(), Lines{"put " + path + "#false"});
}

TEST_F(KeyWipe, LockedPagesDisableTheirSettingsAndKeepTheirJumps)
{
    switcher(64);
    // Each page is locked by its own id, so all three are listed. The file is written before the
    // first page opens.
    lock_file(root, {kKeyWipe, 0x73350001, 0x73350002});
    open_kw();
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    // Buttons 21 and 22 lead to the other pages and stay usable under the lock.
    EXPECT_EQ(bt_state(21), 0);
    EXPECT_EQ(bt_state(22), 0);
    ASSERT_EQ(open(0x73350001), 0x73350001u);
    for (int id : {33, 34, 35, 36, 37, 49})
        EXPECT_EQ(bt_state(id), 1) << id;
    ASSERT_EQ(open(0x73350002), 0x73350002u);
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 65, 66, 67, 68})
        EXPECT_EQ(bt_state(id), 1) << id;
}

TEST_F(KeyWipe, ShowKeyButtonsAreMenuItemsWithTheHoldTimeKnob)
{
    // The comma operator runs open before sent, so the lines taken are those of this page's
    // opening.
    Lines lines = (open(0x73350001), sent());
    for (const char *c : {"M/E1 PVW", "M/E2 PVW", "M/E3 PVW", "P/P PVW", "EDIT PVW"})
        EXPECT_TRUE(has(lines, std::string("add ") + kKw + "Show Key@Show Key Enable@" + c)) << c;
    for (int id : {33, 34, 35, 36, 37, 49})
        EXPECT_EQ(bt_state(id), 0) << id;
    touch(112 + 42, 448 + 30);
    EXPECT_EQ(NB_GetKnob_info("Hold Time", nullptr, nullptr, 0), 1);
}

TEST_F(KeyWipe, KeyAutoDropRowsFollowTheMEConfiguration)
{
    // The entries of me stand for M/E-1, M/E-2, M/E-3 and P/P, whose button rows start at 17, 33,
    // 49 and 65. An empty entry counts as not Standard. On model 64, M/E-2 as Multi Program keeps
    // its row, while P/P as DSK loses 65 to 68.
    struct Case {
        const char *name;
        int model;
        const char *me[4];
        std::vector<int> disabled, usable;
    } cases[] = {
        {"model 1, M/E-2 not Standard", 1, {"Standard", "Multi Program", "Standard", "Standard"},
         {33, 34, 35, 36}, {17, 20, 49, 52, 65, 68}},
        {"model 2, P/P not Standard", 2, {"Standard", "Standard", "Standard", "Multi Program"}, {65, 66, 67, 68},
         {17, 33, 49}},
        {"model 1, nothing notified", 1, {"", "", "", ""}, {17, 33, 49, 65}, {}},
        {"model 64, M/E-2 not Standard", 64, {"Standard", "Multi Program", "Standard", "Standard"}, {},
         {33, 34, 35, 36, 65}},
        {"model 64, P/P in DSK mode", 64, {"Standard", "Standard", "Standard", "DSK"}, {65, 66, 67, 68},
         {17, 33, 49}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        switcher(c.model);
        // MEConfig is shared state that outlives a case, so all four entries are written each
        // time, before the page opens. strncpy fills the rest with zeros, which leaves nothing of
        // a longer earlier name.
        for (int b = 0; b < 4; b++)
            std::strncpy(swrcnf::MEConfig[b], c.me[b], sizeof swrcnf::MEConfig[b] - 1);
        ASSERT_EQ(open(0x73350002), 0x73350002u);
        for (int id : c.disabled)
            EXPECT_EQ(bt_state(id), 1) << id;
        for (int id : c.usable)
            EXPECT_EQ(bt_state(id), 0) << id;
    }
}

} // namespace
