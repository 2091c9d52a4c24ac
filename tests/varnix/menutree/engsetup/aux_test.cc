// Aux bus assignment: the Engineering Setup leaves of "Panel@Aux Assign"
// (Assign, Bus, Shift Mode, Inhibit, Assign/Inhibit), the panel hook that
// keeps the buttons' buses per aux box, and the Option rows.
#include "tests/varnix/support/auxrtr_kit.h"

#include <gtest/gtest.h>

namespace {

using sysconf_kit::panel_report;
using auxrtr_kit::Lines;
using auxrtr_kit::Walked;
using auxrtr_kit::panel;
using auxrtr_kit::option;
using auxrtr_kit::Subscribed;

class Aux : public sysconf_kit::Fixture {};

// One put with all it should cause. The text before "#" is the path and the rest is the value; an
// empty message list means that nothing may be sent.
struct PutCase {
    const char *name;
    const char *path_value;
    int result;
    std::vector<std::string> messages;
    const char *log; // expected log text, "" for none
};

// In the first case 0x1003 is sent with its write bit as 90 03, followed by box 02, button 05 and
// bus 00 0C, which is 12; the 00 08 before them counts the bytes that follow. Inhibit is the top
// bit of the bus value, so bus 143 inhibited goes out as 80 8F. Button 257 would become 1 if it
// were cut to a byte before the range check, and an empty name must not match an empty entry of
// the name table.
const PutCase PutCases[] = {
    {"button 5 to AUX12", "Aux Assign@Assign#5,AUX12", 0, {"00 04 00 08 00 0A 90 03 02 05 00 0C"}, ""},
    {"a bus name with blanks: only the first separator splits", "Aux Assign@Assign#5,ME1 KEY1 FILL", 0,
     {"00 04 00 08 00 0A 90 03 02 05 00 80"}, ""},
    {"blank as the first separator", "Aux Assign@Assign#128 EDPVW", 0, {"00 04 00 08 00 0A 90 03 02 80 00 00"}, ""},
    {"button 0", "Aux Assign@Assign#0,AUX12", -1, {}, "sys_enc_auxassign: illegal delegation number, [0]."},
    {"button 129", "Aux Assign@Assign#129,AUX12", -1, {}, "sys_enc_auxassign: illegal delegation number, [129]."},
    {"button 257 is not button 1", "Aux Assign@Assign#257,AUX12", -1, {},
     "sys_enc_auxassign: illegal delegation number, [257]."},
    {"name in other letter case", "Aux Assign@Assign#5,aux12", -1, {}, "sys_enc_auxassign: illegal bus name, [aux12]."},
    {"empty name", "Aux Assign@Assign#5", -1, {}, "sys_enc_auxassign: illegal bus name, []."},
    {"an empty table entry", "Aux Assign@Assign#5,", -1, {}, "sys_enc_auxassign: illegal bus name, []."},
    {"shift mode Hold", "Aux Assign@Shift Mode#Hold", 0, {"00 04 00 06 00 0A 90 04 00 02"}, ""},
    {"shift mode Off", "Aux Assign@Shift Mode#Off", 0, {"00 04 00 06 00 0A 90 04 00 00"}, ""},
    {"shift mode unknown word: refused, nothing sent", "Aux Assign@Shift Mode#Toggle", -1, {},
     "sys_enc_auxshiftmode: illegal shift mode, [Toggle]."},
    {"shift mode in lower case: refused", "Aux Assign@Shift Mode#lock", -1, {},
     "sys_enc_auxshiftmode: illegal shift mode, [lock]."},
    {"assign/inhibit with blanks in the name", "Aux Assign@Assign/Inhibit#7,ME2 KEY4 SOURCE,true", 0,
     {"00 04 00 08 00 0A 90 03 02 07 80 8F"}, ""},
    {"assign/inhibit released", "Aux Assign@Assign/Inhibit#7,AUX1,no", 0, {"00 04 00 08 00 0A 90 03 02 07 00 01"}, ""},
    {"assign/inhibit button 0", "Aux Assign@Assign/Inhibit#0,AUX1,true", -1, {},
     "sys_enc_auxassign_inhibit: illegal delgnum = 0."},
    {"assign/inhibit bad name", "Aux Assign@Assign/Inhibit#7,AUX99,true", -1, {},
     "sys_enc_auxassign_inhibit: illegal bus name, [AUX99]."},
    {"inhibit button 129", "Aux Assign@Inhibit#129,true", -1, {}, "sys_enc_auxinhibit: illegal delgnum = 129."},
};

TEST_F(Aux, Puts)
{
    for (const PutCase &c : PutCases) {
        // Without this, text logged by an earlier case could satisfy the log check of a later one.
        clear();
        Walked w = panel(CMDID_PUT, c.path_value);
        EXPECT_EQ(w.result, c.result) << c.name;
        EXPECT_EQ(w.messages, c.messages) << c.name;
        // An empty text means the log is not looked at; it does not prove that nothing was logged.
        if (c.log[0] != '\0') {
            EXPECT_TRUE(logged(c.log)) << c.name << "\n" << logtext();
        }
        // set behaves as put.
        Walked s = panel(CMDID_SET, c.path_value);
        EXPECT_EQ(s.result, c.result) << c.name;
        EXPECT_EQ(s.messages, c.messages) << c.name;
    }
}

TEST_F(Aux, AssignKeepsTheInhibitOfTheMirror)
{
    // The panel has reported button 5 of box 2 as inhibited on bus 3. Assign replaces only the bus
    // and takes the inhibit bit from the mirror, so 80 03 becomes 80 0C. Sending 00 0C would
    // release the button as a side effect.
    panel_report(0x0A, 0x1003, {2, 5, 0x80, 0x03});
    EXPECT_EQ(panel(CMDID_PUT, "Aux Assign@Assign#5,AUX12").messages,
              Lines{"00 04 00 08 00 0A 90 03 02 05 80 0C"});
}

TEST_F(Aux, InhibitTakesTheBusOfTheMirror)
{
    // The opposite case: the bus 12 comes from the mirror and the inhibit bit from the value. The
    // word is compared with its letter case, so "TRUE" does not set the bit and goes out as 00 0C.
    panel_report(0x0A, 0x1003, {2, 9, 0x00, 0x0C});
    EXPECT_EQ(panel(CMDID_PUT, "Aux Assign@Inhibit#9,true").messages, Lines{"00 04 00 08 00 0A 90 03 02 09 80 0C"});
    EXPECT_EQ(panel(CMDID_PUT, "Aux Assign@Inhibit#9,false").messages, Lines{"00 04 00 08 00 0A 90 03 02 09 00 0C"});
    EXPECT_EQ(panel(CMDID_PUT, "Aux Assign@Inhibit#9 TRUE").messages, Lines{"00 04 00 08 00 0A 90 03 02 09 00 0C"});
}

TEST_F(Aux, ReadForms)
{
    // Adding "Assign" succeeds without asking the panel for anything, while "Inhibit" and
    // "Assign/Inhibit" each send one read per button.
    Walked a = panel(CMDID_ADD, "Aux Assign@Assign");
    EXPECT_EQ(a.result, 0);
    EXPECT_TRUE(a.messages.empty());
    EXPECT_EQ(panel(CMDID_GET, "Aux Assign@Assign").result, -1);
    EXPECT_EQ(panel(CMDID_ASSIGN, "Aux Assign@Assign").result, -1);
    Walked i = panel(CMDID_READ, "Aux Assign@Inhibit");
    ASSERT_EQ(i.messages.size(), 128u);
    // A read has the command without the write bit, 10 03, and ends after the button: 01 for the
    // first and 80, which is 128, for the last.
    EXPECT_EQ(i.messages[0], "00 04 00 06 00 0A 10 03 02 01");
    EXPECT_EQ(i.messages[127], "00 04 00 06 00 0A 10 03 02 80");
    EXPECT_EQ(panel(CMDID_ADD, "Aux Assign@Assign/Inhibit").messages, i.messages);
    EXPECT_EQ(panel(CMDID_INITREAD, "Aux Assign@Shift Mode").messages, Lines{"00 04 00 05 00 0A 10 04 00"});
    EXPECT_EQ(panel(CMDID_GET, "Aux Assign@Shift Mode").result, -1);
    Walked b = panel(CMDID_ADD, "Aux Assign@Bus");
    EXPECT_EQ(b.result, 0);
    EXPECT_TRUE(b.messages.empty());
    // "Bus" is a list of names to choose from, so it can be added but not put.
    EXPECT_EQ(panel(CMDID_PUT, "Aux Assign@Bus#x").result, -1);
}

TEST_F(Aux, AssignListsAllButtonsInTwoPasses)
{
    // The report comes before the subscription, so button 3 already shows its bus in the first
    // listing, at index 2.
    panel_report(0x0A, 0x1003, {2, 3, 0x00, 0x0C});
    Subscribed s(panel, "Aux Assign@Assign", "EA");
    EXPECT_EQ(s.pass(), 1);
    Lines first = s.lines();
    // The 128 buttons are split 65 + 63, so the second pass starts at button 66.
    ASSERT_EQ(first.size(), 65u);
    EXPECT_EQ(first[0], "1,EDPVW");
    EXPECT_EQ(first[2], "3,AUX12");
    EXPECT_EQ(first[64], "65,EDPVW");
    EXPECT_EQ(s.pass(), 1);
    Lines second = s.lines();
    ASSERT_EQ(second.size(), 63u);
    EXPECT_EQ(second[0], "66,EDPVW");
    EXPECT_EQ(second[62], "128,EDPVW");
    // The result stays 1 even with nothing left to list, so a caller cannot use it to detect the
    // end.
    EXPECT_EQ(s.pass(), 1);
    EXPECT_TRUE(s.lines().empty());
    // A later report marks one button again.
    panel_report(0x0A, 0x1003, {2, 100, 0x00, 0x80});
    // One changed button gives one line and not a new listing. Bus 0x80 is 128, the code of ME1
    // KEY1 FILL.
    s.pass();
    EXPECT_EQ(s.lines(), Lines{"100,ME1 KEY1 FILL"});
}

// Reports of aux boxes 0 and 1 are kept apart from box 2, whose buttons the
// Engineering Setup leaves show.
TEST_F(Aux, BoxesAreKeptApart)
{
    // Two passes use up the opening listing and lines() takes it away, so whatever is read later
    // comes from the reports that follow.
    Subscribed s(panel, "Aux Assign@Assign", "EA");
    s.pass();
    s.pass();
    s.lines();
    // Box 2 reports its bus in two bytes, boxes 0 and 1 in one. All three name button 4, so a
    // mix-up of boxes would show as AUX7 or AUX8.
    panel_report(0x0A, 0x1003, {2, 4, 0x00, 0x05});
    panel_report(0x0A, 0x1003, {0, 4, 0x07});
    panel_report(0x0A, 0x1003, {1, 4, 0x08});
    // The mirror is indexed by box and by button - 1.
    EXPECT_EQ(AuxAssign[2][3].value, 5);
    EXPECT_EQ(AuxAssign[0][3].value, 7);
    EXPECT_EQ(AuxAssign[1][3].value, 8);
    s.pass();
    EXPECT_EQ(s.lines(), Lines{"4,AUX5"});
    // Box 0 and 1 alone: nothing changes in box 2's list.
    panel_report(0x0A, 0x1003, {0, 6, 0x07});
    panel_report(0x0A, 0x1003, {1, 6, 0x09});
    s.pass();
    EXPECT_TRUE(s.lines().empty());
    EXPECT_EQ(AuxAssign[2][5].value, 0);
}

TEST_F(Aux, HookRows)
{
    // Calls the hook directly, to reach values and limits one by one. In the second row 0x8090 is
    // stored as 0x90, so the inhibit bit is kept out of the bus value. Bus 144 is logged as
    // invalid but still stored with result 0, while a bad box or button gives -1.
    struct {
        unsigned box;
        int button;
        unsigned value;
        int result;
        int stored; // -1: nothing stored
        const char *log;
    } rows[] = {
        {2, 1, 0x000C, 0, 12, ""},
        {2, 128, 0x8090, 0, 0x90, ""},
        {0, 2, 0x0010, 0, 0x10, ""},
        {2, 3, 0x0090, 0, 0x90, "sys_dec_auxassigntally: invalid bus [144]."},
        {3, 1, 0x0001, -1, -1, "sys_dec_auxassigntally: invalid auxbox [3]."},
        {2, 0, 0x0001, -1, -1, "sys_dec_auxassigntally: invalid button [0]."},
        {2, 129, 0x0001, -1, -1, "sys_dec_auxassigntally: invalid button [129]."},
    };
    for (auto &r : rows) {
        clear();
        EXPECT_EQ(sys_dec_auxassigntally(r.box, r.button, r.value), r.result) << r.box << "," << r.button;
        // The rows with -1 have a box or button outside the mirror, for example button 0 with
        // index -1, so the array must not be read for them.
        if (r.stored >= 0) {
            EXPECT_EQ(AuxAssign[r.box][r.button - 1].value, r.stored);
        }
        if (r.log[0] != '\0') {
            EXPECT_TRUE(logged(r.log)) << r.log;
        }
    }
}

TEST_F(Aux, BusListInThreePasses)
{
    Subscribed s(panel, "Aux Assign@Bus", "EB");
    EXPECT_EQ(s.pass(), 1);
    Lines a = s.lines();
    // The 140 names come as 65 + 64 + 11. KILL and EDPVW stand before AUX1, so the name AUXn is at
    // index n + 1 and AUX63 ends the first pass.
    ASSERT_EQ(a.size(), 65u);
    EXPECT_EQ(a[0], "KILL");
    EXPECT_EQ(a[1], "EDPVW");
    EXPECT_EQ(a[64], "AUX63");
    EXPECT_EQ(s.pass(), 1);
    Lines b = s.lines();
    ASSERT_EQ(b.size(), 64u);
    EXPECT_EQ(b[0], "AUX64");
    EXPECT_EQ(b[63], "ME3 KEY3 FILL");
    EXPECT_EQ(s.pass(), 1);
    Lines c = s.lines();
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0], "ME3 KEY3 SOURCE");
    EXPECT_EQ(c[10], "CCR2");
    // Unlike the button list, this one reports its end with -1.
    EXPECT_EQ(s.pass(), -1);
    EXPECT_TRUE(s.lines().empty());
    // A read restarts the whole list from KILL.
    panel(CMDID_READ, "Aux Assign@Bus");
    s.pass();
    Lines again = s.lines();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0], "KILL");
}

TEST_F(Aux, InhibitAndAssignInhibitLists)
{
    Subscribed i(panel, "Aux Assign@Inhibit", "EI");
    Subscribed ai(panel, "Aux Assign@Assign/Inhibit", "EAI");
    // Both subscriptions are counted before the reports arrive, so each of them gets its own look
    // at the changed buttons.
    i.count_in_mirror();
    ai.count_in_mirror();
    panel_report(0x0A, 0x1003, {2, 1, 0x80, 0x0C});
    panel_report(0x0A, 0x1003, {2, 2, 0x00, 0x90});
    i.pass();
    // The parentheses keep the macro from splitting the braced list at its comma. Button 2 appears
    // here although its bus is unknown, since this list needs no bus name.
    EXPECT_EQ(i.lines(), (Lines{"1,true", "2,false"}));
    clear();
    ai.pass();
    // Button 2 holds bus 144, which no entry has: it is skipped.
    EXPECT_EQ(ai.lines(), Lines{"1,AUX12,true"});
    EXPECT_TRUE(logged("sys_dec_auxassign_inhibit: invalid busnum = [144]."));
    // Counted down: the next pass has nothing.
    i.pass();
    EXPECT_TRUE(i.lines().empty());
}

TEST_F(Aux, ShiftModeReportsBoxZeroOnly)
{
    // Mode 1 is shown as "Lock"; the put cases above cover the other two words, Off as 0 and Hold
    // as 2.
    TallyMode = 1;
    panel_report(0x0A, 0x1004, {0, 1});
    Subscribed s(panel, "Aux Assign@Shift Mode", "ES");
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), Lines{"Lock"});
}

// Unlike PutCase this one names the command as well, because these rows are tried with reads and
// refused commands too.
struct OptionCase {
    const char *name;
    const char *path_value;
    int cmdid;
    int result;
    std::vector<std::string> messages;
    const char *log;
};

// The path carries box and button, and the value is a bus code instead of a name. Box 1 sends code
// 12 as the single byte 0C, while box 2 sends 143 as 00 8F. The box is checked for commands
// without a value too, as the get case shows. Shift takes boxes 0 and 1 and modes 0 to 2.
const OptionCase OptionCases[] = {
    {"box 3 fails", "Aux@Assign@3@10#12", CMDID_PUT, -1, {},
     "commandsetup_enc_auxassign: Illegal aux box number = [3]."},
    {"200 is no bus code", "Aux@Assign@1@10#200", CMDID_PUT, -1, {},
     "commandsetup_enc_auxassign: Illegal bus number = [200]."},
    {"codes 123-127 have no name", "Aux@Assign@1@10#123", CMDID_PUT, -1, {},
     "commandsetup_enc_auxassign: Illegal bus number = [123]."},
    {"box 1 one byte", "Aux@Assign@1@10#12", CMDID_PUT, 0, {"00 04 00 07 00 0A 90 03 01 0A 0C"}, ""},
    {"box 2 16 bits", "Aux@Assign@2@128#143", CMDID_SET, 0, {"00 04 00 08 00 0A 90 03 02 80 00 8F"}, ""},
    {"read form", "Aux@Assign@0@1", CMDID_INITREAD, 0, {"00 04 00 06 00 0A 10 03 00 01"}, ""},
    {"get form", "Aux@Assign@4@1", CMDID_GET, -1, {}, "commandsetup_enc_auxassign: Illegal aux box number = [4]."},
    {"assign: write bit only", "Aux@Assign@0@5", CMDID_ASSIGN, 0, {"00 04 00 06 00 0A 90 03 00 05"}, ""},
    {"code 10 fails", "Aux@Assign@0@5", CMDID_FIRSTREF, -1, {}, ""},
    {"shift box 2 fails", "Aux@Shift@2#1", CMDID_PUT, -1, {},
     "commandsetup_enc_auxshiftmode: Illegal aux box number = [2]."},
    {"shift mode 3 fails", "Aux@Shift@1#3", CMDID_PUT, -1, {},
     "commandsetup_enc_auxshiftmode: Illegal shiftmode = [3]."},
    {"shift put", "Aux@Shift@1#2", CMDID_PUT, 0, {"00 04 00 06 00 0A 90 04 01 02"}, ""},
    {"shift read", "Aux@Shift@0", CMDID_READ, 0, {"00 04 00 05 00 0A 10 04 00"}, ""},
};

TEST_F(Aux, OptionRows)
{
    Log_SetLevel(0);
    for (const OptionCase &c : OptionCases) {
        clear();
        // Only one capture can be open at a time, so each round has to close its own. It is closed
        // before the checks so that their failure messages reach the real output.
        testing::internal::CaptureStdout();
        Walked w = option(c.cmdid, c.path_value);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(w.result, c.result) << c.name;
        EXPECT_EQ(w.messages, c.messages) << c.name;
        if (c.log[0] != '\0') {
            EXPECT_TRUE(logged(c.log)) << c.name;
        }
    }
}

TEST_F(Aux, OptionRowsAndInitialRead)
{
    // Assign: boxes 0 and 2 are descended, 1, 3 and 4 not; Shift 0 and 1 are read.
    const CmdString_t *assign = sysconf_kit::find_row(CommandSetupAux_tbl, "Assign");
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(assign->descflags, IR_PANEL);
    for (int b = 0; b < 5; b++) {
        const CmdString_t *row = &assign->child[b];
        // The box row decides what is read: the button leaves below are marked in all five boxes,
        // as checked further down, but only those of boxes 0 and 2 are reached.
        EXPECT_EQ(row->descflags, (b == 0 || b == 2) ? IR_PANEL : 0) << b;
        int n = 0;
        // The table ends with a row without a name; n counts the rows before it and also gives the
        // expected name, n + 1.
        for (const CmdString_t *l = row->child; l->name != nullptr; l++, n++) {
            EXPECT_EQ(std::string(l->name), std::to_string(n + 1));
            EXPECT_EQ(l->cmd1, 0x1003);
            EXPECT_EQ(l->readflags, IR_PANEL);
        }
        EXPECT_EQ(n, 128);
    }
    const CmdString_t *shift = sysconf_kit::find_row(CommandSetupAux_tbl, "Shift");
    ASSERT_NE(shift, nullptr);
    // Here the box row is itself the leaf, so its read flag is checked and not its descend flag.
    for (int b = 0; b < 5; b++)
        EXPECT_EQ(shift->child[b].readflags, b < 2 ? IR_PANEL : 0) << b;
}

} // namespace
