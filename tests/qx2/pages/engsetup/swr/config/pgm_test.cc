// PGM Config and K-PVW Config: reads and subscriptions, the sorted PGM
// table and the K-PVW table in arrival order, in-use greying, the button
// tables and rules, the Bkgd knobs, puts, and refused values.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// This is the id that open() returns after 0x73310002 is asked for. The two differ, so the lock
// test names 0x73310002, the id that is opened, and not this one.
constexpr uint32_t kPgm = 0x73310102;
constexpr uint32_t kKpvw = 0x73310003;
const std::string kOutList = "Engineering Setup@Switcher@Config@M/E Output Assign@List#";
const std::string kPgmList = "Engineering Setup@Switcher@Config@PGM Config@List#";
const std::string kKpvwList = "Engineering Setup@Switcher@Config@K-PVW Config@List#";
const char *const kPgmLocal = "LOCAL@Engineering Setup@Switcher@Config@PGM Config@";
const char *const kKpvwLocal = "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@";

std::string cell(int column, int row)
{
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

std::vector<std::string> names()
{
    // The names are collected from the list widget and not from the page's table, so comparing
    // them checks what is on the screen, including the row order.
    std::vector<std::string> out;
    for (int r = 0; r < LS_GetNData(1); r++)
        out.push_back(cell(0, r));
    return out;
}

void select_row(int row)
{
    // The cursor is moved before the message is sent, so the list and the message agree on the row
    // when the page updates its buttons.
    LS_SetNowLine(1, row);
    SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
}

class PgmConfig : public PageTest {
protected:
    // Returns the lines sent during creation. Taking them here also leaves the record empty, so a
    // later sent() holds just what the test itself caused.
    Lines open_pgm()
    {
        EXPECT_EQ(open(0x73310002), kPgm);
        return sent();
    }
};

TEST_F(PgmConfig, CreationReadsBothListsAndDestructionSendsNothing)
{
    Lines lines = open_pgm();
    // The output assignments are read before the PGM list. They decide which entries count as in
    // use.
    EXPECT_TRUE(in_order(lines, {"read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                                 "read Engineering Setup@Switcher@Config@PGM Config@List"}))
        << testing::PrintToString(lines);
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowPage, 1);
    EXPECT_EQ(swrcnfpgm::SwcnfPgmMax, 0);
    EXPECT_EQ(BT_Find(33)->caption, std::string("Clean"));
    EXPECT_EQ(BT_Find(34)->caption, std::string("Utility2"));
    // Nothing is selectable yet: every button disabled.
    for (int id : {33, 34, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("PGM Config"), std::string::npos) << l;
}

TEST_F(PgmConfig, CreationOnMultiProgram2AndModel256ChoosesTableAndCaption)
{
    // Index 2 is M/E-2. With no entry listed yet, the mode of one bank is enough for the page to
    // open on table 3. The flag is cleared before the second opening, so model 256 is tested on
    // table 1.
    multiprogram2_me[2] = 1; // M/E-2
    open_pgm();
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowPage, 3);
    EXPECT_EQ(BT_Find(18)->caption, std::string("Sub Clean"));
    multiprogram2_me[2] = 0;
    switcher(256);
    open_pgm();
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowPage, 1);
    EXPECT_EQ(BT_Find(34)->caption, std::string("Utility"));
}

// PGM entries arriving M/E-2 PGM1, P/P PGM2, M/E-1 PGM1 list as P/P PGM2,
// M/E-1 PGM1, M/E-2 PGM1.
TEST_F(PgmConfig, PgmEntriesAreListedInBankAndOutputOrderWhateverTheirArrival)
{
    open_pgm();
    notify(kPgmList + "M/E-2 PGM1,Clean,Enable,Enable,Enable,Enable");
    notify(kPgmList + "P/P PGM2,Clean,Enable,Enable,Enable,Enable");
    notify(kPgmList + "M/E-1 PGM1,Clean,Enable,Enable,Enable,Enable");
    EXPECT_EQ(names(), (std::vector<std::string>{"P/P PGM2", "M/E-1 PGM1", "M/E-2 PGM1"}));
    // A repeated report updates its row in place.
    notify(kPgmList + "M/E-1 PGM1,Utility2,Disable,Enable,Disable,Enable");
    EXPECT_EQ(names(), (std::vector<std::string>{"P/P PGM2", "M/E-1 PGM1", "M/E-2 PGM1"}));
    EXPECT_EQ(cell(1, 1), "Utility2");
    EXPECT_EQ(cell(2, 1), "Disable");
    EXPECT_EQ(cell(5, 1), "Enable");
    EXPECT_EQ(swrcnfpgm::SwcnfPgmMax, 3);
    // DSK shares P/P's base; M/E-3 comes last.
    notify(kPgmList + "M/E-3 PGM2,Clean,Enable,Enable,Enable,Enable");
    notify(kPgmList + "DSK PGM1,Bkgd1,Enable,Enable,Enable,Enable");
    EXPECT_EQ(names(), (std::vector<std::string>{"DSK PGM1", "P/P PGM2", "M/E-1 PGM1", "M/E-2 PGM1", "M/E-3 PGM2"}));
    // The order is the bank's base plus the output digit. DSK PGM1 gives 0 + 1 = 1 and M/E-3 PGM2
    // gives 30 + 2 = 32, so comparing orders sorts by bank first and by output second.
    EXPECT_EQ(swrcnfpgm::SwcnfPgm[0].order, 1);
    EXPECT_EQ(swrcnfpgm::SwcnfPgm[4].order, 32);
}

TEST_F(PgmConfig, KillEmptiesTheListAndLaterEntriesBuildItAnew)
{
    open_pgm();
    notify(kPgmList + "M/E-1 PGM1,Clean,Enable,Enable,Enable,Enable");
    notify(kPgmList + "M/E-1 PGM2,Clean,Enable,Enable,Enable,Enable");
    notify(kPgmList + "KILL");
    EXPECT_EQ(LS_GetNData(1), 0);
    EXPECT_EQ(swrcnfpgm::SwcnfPgmMax, 0);
    // The whole array is checked and not just the rows that were filled: an order of -1 marks a
    // free slot, and a stale order would disturb the sorting of later entries.
    for (const auto &r : swrcnfpgm::SwcnfPgm)
        EXPECT_EQ(r.order, -1);
    notify(kPgmList + "M/E-3 PGM1,Clean,Enable,Enable,Enable,Enable");
    EXPECT_EQ(names(), (std::vector<std::string>{"M/E-3 PGM1"}));
}

TEST_F(PgmConfig, BadPgmValuesAreRefusedAndLogged)
{
    open_pgm();
    notify(kPgmList + "M/E-1 PGM1,Clean,Enable,Enable,Enable,Enable");
    // Each value is paired with text that must occur somewhere in the log. The cases cover too few
    // and too many fields, a misspelt bank, the digit 0, a letter in place of the digit, and a
    // name with no output at all.
    struct Bad {
        const char *value, *log;
    } bad[] = {
        {"M/E-1 PGM2,Clean,Enable,Enable,Enable", "swcnfpgm_list: 5 fields, 6 wanted"},
        {"M/E-1 PGM2,Clean,Enable,Enable,Enable,Enable,X", "swcnfpgm_list: 7 fields, 6 wanted"},
        {"ME-1 PGM2,Clean,Enable,Enable,Enable,Enable", "swcnfpgm_list: no bank: ME-1 PGM2"},
        {"M/E-1 PGM0,Clean,Enable,Enable,Enable,Enable", "swcnfpgm_list: output digit not 1-9: M/E-1 PGM0"},
        {"P/P PGMx,Clean,Enable,Enable,Enable,Enable", "swcnfpgm_list: output digit not 1-9: P/P PGMx"},
        {"M/E-2,Clean,Enable,Enable,Enable,Enable", "swcnfpgm_list: output digit not 1-9: M/E-2,"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.value);
        notify(kPgmList + b.value);
        EXPECT_NE(log().find(b.log), std::string::npos);
        // The one good entry must remain alone after each refusal, so a bad value may neither add
        // a row nor change the existing one.
        EXPECT_EQ(names(), (std::vector<std::string>{"M/E-1 PGM1"}));
    }
}

// A new entry while the table holds 24 is refused wherever it would sort:
// the table, the list and the knob range stay as they were.
TEST_F(PgmConfig, TwentyFifthEntryIsRefusedAndTheTableStaysWhole)
{
    open_pgm();
    // The longest text written here, such as "M/E-1 PGM1,Clean,Enable,Enable,Enable,Enable", is 44
    // characters plus the terminator, so 64 bytes hold it.
    char v[64];
    // P/P 1-9, M/E-1 1-9 but 5, M/E-2 1-7: 24 entries.
    for (const char *bank : {"P/P", "M/E-1"})
        for (int d = 1; d <= 9; d++) {
            // Leaving out M/E-1 PGM5 keeps a gap inside the sorted order, which the full-table
            // test below uses for an entry that would have to push others down. The first letter
            // tells M/E-1 from P/P.
            if (d == 5 && bank[0] == 'M')
                continue;
            std::snprintf(v, sizeof v, "%s PGM%d,Clean,Enable,Enable,Enable,Enable", bank, d);
            notify(kPgmList + v);
        }
    for (int d = 1; d <= 7; d++) {
        std::snprintf(v, sizeof v, "M/E-2 PGM%d,Clean,Enable,Enable,Enable,Enable", d);
        notify(kPgmList + v);
    }
    // The refusals below mean something only if the table is really full, so the test stops here
    // when the count is wrong.
    ASSERT_EQ(swrcnfpgm::SwcnfPgmMax, 24);
    const std::vector<std::string> full = names();
    ASSERT_EQ(full.size(), 24u);
    // The first two entries are valid and fail for lack of room, one at the end and one in the
    // middle. DSK PGM0 has the digit 0, which is not accepted even when there is room.
    for (const char *extra : {"M/E-3 PGM1,Clean,Enable,Enable,Enable,Enable", // sorts last
                              "M/E-1 PGM5,Clean,Enable,Enable,Enable,Enable", // sorts in the middle
                              "DSK PGM0,Clean,Enable,Enable,Enable,Enable"}) {
        SCOPED_TRACE(extra);
        notify(kPgmList + extra);
        EXPECT_EQ(swrcnfpgm::SwcnfPgmMax, 24);
        EXPECT_EQ(names(), full);
    }
    // The two refusals are logged differently. An entry that sorts among the rows meets the
    // full-table message, while one that sorts after all 24 gets position 24, one past the last
    // index, 23.
    EXPECT_NE(log().find("swcnfpgm_list: table full (24 entries): M/E-1 PGM5"), std::string::npos);
    EXPECT_NE(log().find("swcnfpgm_list: position 24 past the table: M/E-3 PGM1"), std::string::npos);
    // A repeat still updates in place.
    notify(kPgmList + "M/E-2 PGM7,Utility2,Enable,Enable,Enable,Enable");
    // M/E-2 PGM7 sorts last of the 24, so it is row 23.
    EXPECT_EQ(cell(1, 23), "Utility2");
}

TEST_F(PgmConfig, UnassignedEntryIsGreyWithButtonsDisabledAndAssignedOneUsable)
{
    open_pgm();
    // An entry is in use when its bank's outputs include it. M/E-1 has PGM1 on an output but not
    // PGM2, which makes the first entry below usable and the second one grey.
    notify(kOutList + "M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A");
    notify(kPgmList + "M/E-1 PGM1,Clean,Enable,Disable,Enable,Disable");
    notify(kPgmList + "M/E-1 PGM2,Utility2,Enable,Enable,Enable,Enable");
    // Cursor on row 0 (in use): lamps of its values, buttons usable.
    EXPECT_EQ(BT_GetOnOff(33), 1);
    // The lamps follow the reported fields: Clean lights 33, Enable for Key1 lights 37, Disable
    // for Key2 lights 50 and Enable for Key3 lights 51.
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    for (int id : {33, 34, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 0) << id;
    // Row 1 is not assigned to an output: every button disabled.
    select_row(1);
    EXPECT_EQ(swrcnfpgm::SwiConfPgmNowline, 1);
    // The lamp still shows the entry's background although its buttons are disabled: lamps follow
    // the values, and being in use governs only whether the buttons can be pressed.
    EXPECT_EQ(BT_GetOnOff(34), 1);
    for (int id : {33, 34, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    // Puts go to the selected entry.
    sent();
    press_value((std::string(kPgmLocal) + "Bkgd").c_str(), "Clean");
    press_value((std::string(kPgmLocal) + "Key3").c_str(), "Disable");
    EXPECT_EQ(sent(), (Lines{"put Engineering Setup@Switcher@Config@PGM Config@Bkgd@M/E-1 PGM2#Clean",
                             "put Engineering Setup@Switcher@Config@PGM Config@Key3@M/E-1 PGM2#Disable"}));
    // Knob 1 moves the cursor to row value-1; values past 16 are refused.
    lmsg(LMSG_KNOBVAR, 1, 1, 1);
    EXPECT_EQ(swrcnfpgm::SwiConfPgmNowline, 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(bt_state(33), 0);
    // After the refused 17 the cursor must still be on row 0, where the accepted value 1 put it.
    lmsg(LMSG_KNOBVAR, 1, 17, 1);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_NE(log().find("swcnfpgm knob: 17 outside 1..16"), std::string::npos);
    lmsg(LMSG_KNOBVAR, 1, 0, 1);
    EXPECT_NE(log().find("swcnfpgm knob: 0 outside 1..16"), std::string::npos);
    // No valid row: nothing is put.
    LS_SetNowLine(1, -1);
    press_value((std::string(kPgmLocal) + "Key1").c_str(), "Enable");
    EXPECT_TRUE(sent().empty());
}

TEST_F(PgmConfig, LockedPgmPageDisablesEveryButtonOfAnEntryInUse)
{
    lock_file(root, {0x73310002});
    open_pgm();
    notify(kOutList + "M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A");
    notify(kPgmList + "M/E-1 PGM1,Clean,Enable,Disable,Enable,Disable");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    for (int id : {33, 34, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    // A DSK entry in use shows no Bkgd knobs on a locked page.
    notify(kOutList + "P/P,PGM1,PVW,CLEAN,N/A,N/A,N/A");
    notify(kPgmList + "DSK PGM1,Bkgd2,Enable,Enable,Enable,Enable");
    select_row(0);
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowPage, 2);
    // NB_GetKnob_info gives -1 for a knob that is not present and the knob number otherwise, so
    // the lock removes the Bkgd knobs but leaves the row knob on 1.
    EXPECT_EQ(NB_GetKnob_info("Bkgd1", nullptr, nullptr, 0), -1);
    EXPECT_EQ(NB_GetKnob_info("No (PGM)", nullptr, nullptr, 0), 1);
    for (int id : {33, 34, 35, 36})
        EXPECT_EQ(bt_state(id), 1) << id;
}

TEST_F(PgmConfig, MultiProgram2BackgroundsSubCleanAndUtilityDisableKey1)
{
    multiprogram2_me[1] = 1; // M/E-1
    open_pgm();
    notify(kOutList + "M/E-1,PGM1,PGM2,PGM3,PGM4,PVW,CLEAN");
    // key1 is the expected state of buttons 37 and 38, with 1 for disabled, and lit is the button
    // whose lamp must be on.
    struct Case {
        const char *bkgd;
        int key1;
        int lit;
    } cases[] = {{"Sub Clean", 1, 18}, {"Utility2", 1, 21}, {"Utility3", 1, 22},
                 {"Clean", 0, 17},     {"BkgdA", 0, 19},    {"BkgdB", 0, 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bkgd);
        // The same entry is reported each time, so the table keeps one row with the cursor on it,
        // and the buttons follow the new background without another selection.
        notify(kPgmList + "M/E-1 PGM1," + c.bkgd + ",Enable,Enable,Enable,Enable");
        EXPECT_EQ(swrcnfpgm::SwcnfPgmNowPage, 3);
        EXPECT_EQ(BT_GetOnOff(c.lit), 1);
        EXPECT_EQ(bt_state(37), c.key1);
        EXPECT_EQ(bt_state(38), c.key1);
        // Only Key1 is affected: the background buttons stay usable, so another background can
        // still be chosen, and so do the buttons at both ends of the other keys.
        for (int id : {17, 18, 19, 20, 21, 22, 49, 54})
            EXPECT_EQ(bt_state(id), 0) << id;
    }
}

TEST_F(PgmConfig, DskEntryInUseShowsBkgdKnobsAndOtherEntriesRemoveThem)
{
    open_pgm();
    notify(kOutList + "P/P,PGM1,PGM2,PVW,CLEAN,N/A,N/A");
    notify(kPgmList + "DSK PGM1,Bkgd3,Enable,Enable,Enable,Enable");
    notify(kPgmList + "P/P PGM2,Clean,Enable,Enable,Enable,Enable");
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowPage, 2);
    // Knob set 2 includes the Bkgd knobs and set 1 does not. The set changes together with the
    // button table when the cursor moves to an entry of another bank.
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowKnob, 2);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    char path[256] = "";
    // Knob 1 is the row knob, and Bkgd4 is on knob 5. The call also fills in the item path that
    // the knob works on.
    EXPECT_EQ(NB_GetKnob_info("Bkgd4", path, nullptr, sizeof path), 5);
    EXPECT_STREQ(path, "Engineering Setup@Switcher@Config@PGM Config@Bkgd@Bkgd4@Bkgd4");
    for (int id : {33, 34, 35, 36})
        EXPECT_EQ(bt_state(id), 0) << id;
    select_row(1);
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowPage, 1);
    EXPECT_EQ(swrcnfpgm::SwcnfPgmNowKnob, 1);
    EXPECT_EQ(NB_GetKnob_info("Bkgd1", nullptr, nullptr, 0), -1);
    EXPECT_EQ(BT_Find(33)->caption, std::string("Clean"));
}

TEST_F(PgmConfig, Model256ListsUtility2AsUtilityAndStillLightsIt)
{
    switcher(256);
    open_pgm();
    notify(kOutList + "M/E-1,PGM1,PGM2,PVW,CLEAN,N/A,N/A");
    notify(kPgmList + "M/E-1 PGM1,Utility2,Enable,Enable,Enable,Enable");
    // Only the shown text is shortened on this model. The lamp is still set with the value
    // Utility2, as the LOCAL line in the log proves, so matching on the shown text would leave
    // button 34 dark.
    EXPECT_EQ(cell(1, 0), "Utility");
    EXPECT_STREQ(BT_Find(34)->caption, "Utility");
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_NE(log().find("LOCAL: LOCAL@Engineering Setup@Switcher@Config@PGM Config@Bkgd#Utility2"),
              std::string::npos);
}

class KpvwConfig : public PageTest {
protected:
    Lines open_kpvw()
    {
        EXPECT_EQ(open(kKpvw), kKpvw);
        return sent();
    }
};

TEST_F(KpvwConfig, CreationSubscribesTheListAndDestructionRemovesIt)
{
    switcher(256);
    Lines lines = open_kpvw();
    // The K-PVW list is subscribed with an add, unlike the PGM list, which is only read. That is
    // why leaving this page must send a matching remove.
    EXPECT_TRUE(in_order(lines, {"read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                                 "add Engineering Setup@Switcher@Config@K-PVW Config@List"}))
        << testing::PrintToString(lines);
    EXPECT_EQ(swrcnfpgm::SwcnfKpvwNowPage, 1);
    EXPECT_STREQ(BT_Find(21)->caption, "Utility");
    EXPECT_EQ(NB_GetKnob_info("No (K-PVW)", nullptr, nullptr, 0), 1);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove Engineering Setup@Switcher@Config@K-PVW Config@List"));
}

TEST_F(KpvwConfig, EntriesStayInArrivalOrderAndKillEmpties)
{
    open_kpvw();
    notify(kKpvwList + "M/E-2 K-PVW1,Video,Clean,Link,On,Off,Link");
    notify(kKpvwList + "M/E-1 K-PVW2,Key,Clean,Link,On,Off,Link");
    // The third report repeats the first name, so it rewrites row 0: Mode goes to column 1, the
    // background to column 2 and the four keys to columns 3 to 6.
    notify(kKpvwList + "M/E-2 K-PVW1,Key,Utility2,Off,Off,Off,Off");
    EXPECT_EQ(names(), (std::vector<std::string>{"M/E-2 K-PVW1", "M/E-1 K-PVW2"}));
    EXPECT_EQ(cell(1, 0), "Key");
    EXPECT_EQ(cell(2, 0), "Utility2");
    EXPECT_EQ(cell(6, 0), "Off");
    for (const char *bad : {"M/E-3 K-PVW1,Video,Clean,Link,On,Off", "M/E-3 K-PVW1,Video,Clean,Link,On,Off,Link,X"}) {
        notify(kKpvwList + bad);
        EXPECT_EQ(swrcnfpgm::SwcnfKpvwMax, 2);
    }
    EXPECT_NE(log().find("swcnfkpvw_list: 6 fields, 7 wanted"), std::string::npos);
    EXPECT_NE(log().find("swcnfkpvw_list: 8 fields, 7 wanted"), std::string::npos);
    notify(kKpvwList + "KILL");
    EXPECT_EQ(LS_GetNData(1), 0);
    EXPECT_EQ(swrcnfpgm::SwcnfKpvwMax, 0);
    // This entry was in row 1 before the KILL and must now come first, which shows that no old
    // position is kept.
    notify(kKpvwList + "M/E-1 K-PVW2,Key,Clean,Link,On,Off,Link");
    EXPECT_EQ(names(), (std::vector<std::string>{"M/E-1 K-PVW2"}));
}

TEST_F(KpvwConfig, TableHoldsTwentyEntriesAndRefusesTheTwentyFirst)
{
    open_kpvw();
    char v[80];
    for (int i = 1; i <= 21; i++) {
        // Outputs go up to 21 here, so names with two digits are accepted, unlike in the PGM table
        // with its single digit 1-9.
        std::snprintf(v, sizeof v, "DSK K-PVW%d,Video,Bkgd1,Link,On,Off,Link", i);
        notify(kKpvwList + v);
    }
    EXPECT_EQ(swrcnfpgm::SwcnfKpvwMax, 20);
    EXPECT_EQ(LS_GetNData(1), 20);
    EXPECT_NE(log().find("swcnfkpvw_list: table full (20 entries): DSK K-PVW21"), std::string::npos);
}

TEST_F(KpvwConfig, KeyModeDisablesBackgroundButtonsAndShowsNoBkgdKnobs)
{
    open_kpvw();
    // K-PVW1 on a P/P output puts the DSK entry in use, as with PGM. M/E-2 gets no output report,
    // so its entry further down counts as not in use.
    notify(kOutList + "P/P,K-PVW1,K-PVW2,PGM1,PVW,N/A,N/A");
    notify(kOutList + "M/E-1,K-PVW1,PGM1,PGM2,PVW,N/A,N/A");
    notify(kKpvwList + "DSK K-PVW1,Video,Bkgd2,Link,On,Off,Link");
    // DSK in Video mode, in use: table 2 with the Bkgd knobs.
    EXPECT_EQ(swrcnfpgm::SwcnfKpvwNowPage, 2);
    EXPECT_EQ(NB_GetKnob_info("Bkgd1", nullptr, nullptr, 0), 2);
    // Video lights 17, Bkgd2 lights 20 and Link for Key1 lights 33.
    EXPECT_EQ(BT_GetOnOff(17), 1);
    EXPECT_EQ(BT_GetOnOff(20), 1);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 54})
        EXPECT_EQ(bt_state(id), 0) << id;
    // Key mode: background buttons disabled, no Bkgd knobs.
    notify(kKpvwList + "DSK K-PVW1,Key,Bkgd2,Link,On,Off,Link");
    EXPECT_EQ(NB_GetKnob_info("Bkgd1", nullptr, nullptr, 0), -1);
    for (int id : {19, 20, 21, 22})
        EXPECT_EQ(bt_state(id), 1) << id;
    // The mode buttons 17 and 18 must stay usable in Key mode, or there would be no way back to
    // Video from the page.
    for (int id : {17, 18, 33, 36, 49, 54})
        EXPECT_EQ(bt_state(id), 0) << id;
    // Sub Clean background: Key1 (33-35) disabled.
    notify(kKpvwList + "DSK K-PVW1,Video,Sub Clean,Link,On,Off,Link");
    for (int id : {33, 34, 35})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(36), 0);
    // An entry not in use: every button disabled.
    notify(kKpvwList + "M/E-2 K-PVW1,Video,Clean,Link,On,Off,Link");
    select_row(1);
    EXPECT_EQ(swrcnfpgm::SwcnfKpvwNowPage, 1);
    for (int id : {17, 18, 20, 21, 33, 36, 49, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
}

// Knob 1 reaches rows 1-8 of the 20-row table only: a 9 moves nothing; a
// touch on row 9 selects it and the puts go to that entry.
TEST_F(KpvwConfig, KnobReachesTheFirstEightRowsAndATouchReachesRowNine)
{
    open_kpvw();
    char v[80];
    for (int i = 1; i <= 10; i++) {
        // The bank cycles through 1 to 3 while the output number counts up. For i = 9 it is 8 % 3
        // + 1 = 3, which gives the M/E-3 K-PVW9 expected in the puts below.
        std::snprintf(v, sizeof v, "M/E-%d K-PVW%d,Video,Clean,Link,On,Off,Link", (i - 1) % 3 + 1, i);
        notify(kKpvwList + v);
    }
    lmsg(LMSG_KNOBVAR, 1, 8, 1);
    EXPECT_EQ(LS_GetNowLine(1), 7);
    EXPECT_EQ(swrcnfpgm::SwiConfKpvwNowline, 7);
    lmsg(LMSG_KNOBVAR, 1, 9, 1);
    EXPECT_EQ(LS_GetNowLine(1), 7);
    EXPECT_EQ(swrcnfpgm::SwiConfKpvwNowline, 7);
    EXPECT_EQ(swrcnfpgm::SwcnfKpvwMax, 10);
    EXPECT_NE(log().find("swcnfkpvw knob: 9 outside 1..8"), std::string::npos);
    // Row 9 (index 8) by a touch on the scrolled list.
    LS_SetTopLine(1, 3);
    touch(160, 78 + 22 + (8 - 3) * 22 + 11);
    EXPECT_EQ(LS_GetSelected(1), 8);
    EXPECT_EQ(swrcnfpgm::SwiConfKpvwNowline, 8);
    sent();
    press_value((std::string(kKpvwLocal) + "Mode").c_str(), "Key");
    press_value((std::string(kKpvwLocal) + "Bkgd").c_str(), "Utility2");
    press_value((std::string(kKpvwLocal) + "Key4").c_str(), "Off");
    EXPECT_EQ(sent(), (Lines{"put Engineering Setup@Switcher@Config@K-PVW Config@Mode@M/E-3 K-PVW9#Key",
                             "put Engineering Setup@Switcher@Config@K-PVW Config@Bkgd@M/E-3 K-PVW9#Utility2",
                             "put Engineering Setup@Switcher@Config@K-PVW Config@Key4@M/E-3 K-PVW9#Off"}));
}

TEST_F(KpvwConfig, LockedKpvwPageDisablesEveryButton)
{
    lock_file(root, {kKpvw});
    open_kpvw();
    notify(kOutList + "M/E-1,K-PVW1,PGM1,PGM2,PVW,N/A,N/A");
    notify(kKpvwList + "M/E-1 K-PVW1,Video,Clean,Link,On,Off,Link");
    // The lock disables the buttons but not the lamps, so the entry's values can still be read on
    // a locked page.
    EXPECT_EQ(BT_GetOnOff(20), 1);
    for (int id : {17, 18, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(NB_GetKnob_info("Bkgd1", nullptr, nullptr, 0), -1);
}

TEST_F(KpvwConfig, Model256StoresUtility2AsUtilityAndLightsIt)
{
    switcher(256);
    open_kpvw();
    notify(kOutList + "M/E-1,K-PVW1,PGM1,PGM2,PVW,N/A,N/A");
    notify(kKpvwList + "M/E-1 K-PVW1,Video,Utility2,Link,On,Off,Link");
    // The list shows the shortened name here as well, and the lamp of button 21 must light all the
    // same.
    EXPECT_EQ(cell(2, 0), "Utility");
    EXPECT_EQ(BT_GetOnOff(21), 1);
}

} // namespace
