// M/E Output Assign: the output list in cell-selection mode, the two
// button tables by the selected bank's mode, the lamps of the selected
// cell, puts, model 256 and the lock rule.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kOut = 0x73310001;
const std::string kOutList = "Engineering Setup@Switcher@Config@M/E Output Assign@List#";
const char *const kLocal = "LOCAL@Engineering Setup@Switcher@Config@M/E Output Assign";

// The arguments run column first, the reverse of select_cell. A null from LS_GetData becomes
// "(null)", because building a std::string from a null pointer is undefined.
std::string cell(int column, int row)
{
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

// Selects the cell (row, column) as a touch does.
void select_cell(int row, int column)
{
    // The row and column are stored in list 1 before the message goes out, so the list's own
    // selection and the message arguments name the same cell when the page handles it.
    LS_SetNowLine(1, row);
    LS_SetSplitSel(1, column);
    SendMessage(LMSG_LISTSEL, 1, row, column, 0);
}

class MEOutputAssign : public PageTest {};

TEST_F(MEOutputAssign, CreationReadsTheListAndShowsTableOneWithTheFirstCellSelected)
{
    ASSERT_EQ(open(kOut), kOut);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "read Engineering Setup@Switcher@Config@M/E Output Assign@List"));
    EXPECT_EQ(swrcnf::SwcnfOutNowPage, 1);
    EXPECT_EQ(cell(0, 0), "M/E-1");
    EXPECT_EQ(cell(0, 3), "P/P");
    // Column 0 holds the bank name, so the first output cell is column 1 of row 0.
    EXPECT_EQ(LS_GetSplitSel(1), 1);
    EXPECT_EQ(LS_GetSelected(1), 0);
    EXPECT_EQ(BT_Find(33)->caption, std::string("PVW"));
    EXPECT_EQ(BT_Find(37)->caption, std::string("N/A"));
    EXPECT_EQ(BT_Find(49), nullptr);
    // The value is the bank followed by six outputs, and output n lands in column n of that bank's
    // row: PGM1 in column 1, PGM2 in column 6. Column 1 is the selected cell, which is why lamp 17
    // lights.
    notify(kOutList + "M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,PGM2");
    EXPECT_EQ(cell(1, 0), "PGM1");
    EXPECT_EQ(cell(6, 0), "PGM2");
    EXPECT_EQ(BT_GetOnOff(17), 1);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("M/E Output Assign"), std::string::npos) << l;
}

TEST_F(MEOutputAssign, MultiProgram2BankSwitchesToTableTwoAndBack)
{
    // The index is not the list row: 0 is P/P and 2 is M/E-2, while the list has M/E-1 in row 0
    // and P/P in row 3. The page still opens on table one because the selected bank, M/E-1, is not
    // in this mode.
    multiprogram2_me[2] = 1; // M/E-2
    ASSERT_EQ(open(kOut), kOut);
    EXPECT_EQ(swrcnf::SwcnfOutNowPage, 1);
    notify(kOutList + "M/E-2,PGM1,PVW,SUB CLEAN,N/A,N/A,N/A");
    EXPECT_EQ(cell(2, 1), "PVW1");
    EXPECT_EQ(cell(3, 1), "SUB CLE");
    select_cell(1, 2);
    EXPECT_EQ(swrcnf::SwcnfOutNowPage, 2);
    EXPECT_EQ(BT_Find(33)->caption, std::string("PVW1"));
    EXPECT_EQ(BT_Find(50)->caption, std::string("SUB\nCLEAN"));
    EXPECT_EQ(BT_GetOnOff(33), 1); // "PVW1" lights the button whose value is "PVW"
    select_cell(1, 3);
    EXPECT_EQ(BT_GetOnOff(50), 1); // "SUB CLE" lights SUB CLEAN
    select_cell(0, 1);
    EXPECT_EQ(swrcnf::SwcnfOutNowPage, 1);
    EXPECT_EQ(BT_Find(49), nullptr);
    EXPECT_EQ(BT_Find(37)->caption, std::string("N/A"));
}

TEST_F(MEOutputAssign, ValueButtonPutsTheSelectedBankAndOutput)
{
    ASSERT_EQ(open(kOut), kOut);
    sent();
    select_cell(3, 4);
    press_value(kLocal, "N/A");
    select_cell(0, 6);
    press_value(kLocal, "K-PVW2");
    Lines lines = with_verbs(sent(), {"put"});
    EXPECT_EQ(lines, (Lines{"put Engineering Setup@Switcher@Config@M/E Output Assign@P/P@Out4#N/A",
                            "put Engineering Setup@Switcher@Config@M/E Output Assign@M/E-1@Out6#K-PVW2"}));
    // The Bank column is no output: the press does nothing; nothing is sent
    // and the page writes nothing to the log.
    select_cell(2, 0);
    // Column 0 is set again after the message, so the press finds the Bank column selected
    // whatever the selection handling did with it.
    LS_SetSplitSel(1, 0);
    // The log length is taken just before the press, and the search starts there, so entries from
    // opening the page do not count.
    const size_t logged = log().size();
    press_value(kLocal, "PGM1");
    EXPECT_TRUE(with_verbs(sent(), {"put"}).empty());
    EXPECT_EQ(log().find("][ 31] ", logged), std::string::npos) << log().substr(logged);
}

TEST_F(MEOutputAssign, Model256DashCellsDisableTheButtons)
{
    switcher(256);
    ASSERT_EQ(open(kOut), kOut);
    notify(kOutList + "M/E-1,PGM1,PVW,CLEAN,N/A,PGM2,PGM3");
    // Outputs 5 and 6 show dashes on this model even though the report carried PGM2 and PGM3 for
    // them.
    EXPECT_EQ(cell(5, 0), "--");
    EXPECT_EQ(cell(6, 0), "--");
    select_cell(0, 5);
    // A bt_state of 1 means disabled and 0 means usable.
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37})
        EXPECT_EQ(bt_state(id), 1) << id;
    select_cell(0, 2);
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37})
        EXPECT_EQ(bt_state(id), 0) << id;
}

TEST_F(MEOutputAssign, LockedPageKeepsTheButtonsDisabledOnEveryCell)
{
    lock_file(root, {kOut});
    ASSERT_EQ(open(kOut), kOut);
    notify(kOutList + "M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A");
    for (int c = 1; c <= 6; c++) {
        select_cell(0, c);
        for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37})
            EXPECT_EQ(bt_state(id), 1) << id;
    }
    multiprogram2_me[0] = 1; // P/P
    select_cell(3, 1);
    EXPECT_EQ(swrcnf::SwcnfOutNowPage, 2);
    for (int id : {17, 18, 19, 20, 33, 34, 49, 50, 51, 52, 53})
        EXPECT_EQ(bt_state(id), 1) << id;
}

TEST_F(MEOutputAssign, BadOutputListsAreIgnored)
{
    ASSERT_EQ(open(kOut), kOut);
    notify(kOutList + "M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A");
    // The three values have six fields, eight fields and an unknown bank; seven fields are wanted.
    // The first two carry PGM2 for M/E-1, so a partly applied report would show in the cell that
    // must keep PGM1.
    for (const char *bad : {"M/E-1,PGM2,PVW,CLEAN,N/A,N/A", "M/E-1,PGM2,PVW,CLEAN,N/A,N/A,N/A,X",
                            "M/E-9,PGM2,PVW,CLEAN,N/A,N/A,N/A"}) {
        notify(kOutList + bad);
        EXPECT_EQ(cell(1, 0), "PGM1") << bad;
    }
}

} // namespace
