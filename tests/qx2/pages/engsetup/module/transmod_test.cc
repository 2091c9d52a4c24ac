// Transition Module page: the module kind of each bank from the module
// rows and key units, the buttons each kind offers, the list and knob per
// group, Set, Clear and Default with the banks' wire numbers, the
// fall-backs when a module changes, and a page without any module.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/module/transmod.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>
#include "tests/support/bytes.h"

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Checks the page through its global state: region_select is the chosen bank, mode_btn_select the
// button, mode_type_select the button group, NowList_sel_point the list row, and TransMod holds
// the assignments per bank. Assignments arrive as notifications, touches and the knob move the
// selection, and Set, Clear and Default turn it into put lines. A bank needs a module before it
// offers buttons, so most tests first assign a row and report its key unit. Wire numbers 1 to 3
// are TransMod records 0 to 2, and wire number 0, P/P, is record 3.
constexpr uint32_t kTm = 0x73210009;
const std::string kPath = "Engineering Setup@Panel@Config@Program Button@Transition Module";
// Prefix of the page's own keys; "@Set", "@Clear" or "@Default" is appended to it.
const std::string kLocal = "LOCAL@" + kPath;
const char *kRows[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};

class TransitionModule : public PageTest {
protected:
    void open_tm()
    {
        switcher(64);
        ASSERT_EQ(open(kTm), kTm);
        // Drops the lines sent on opening, so that puts() later sees just what a key press caused.
        sent();
    }
    // Module row `row` (0-3) assigned to bank text `bank`, its key unit
    // reporting `ids`.
    void row(int r, const char *bank, const char *ids)
    {
        // The bank is assigned before the unit reports, so the page can already tie the ids to a
        // bank when they arrive.
        notify(std::string("Engineering Setup@Panel@Config@M/E Assign@") + kRows[r] + "#" + bank);
        unit(r, ids);
    }
    void unit(int u, const char *ids)
    {
        notify("Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@" + std::to_string(u) + "#" + ids);
    }
    // Buttons stand three to a row, 64 pixels apart, but the rows are unevenly spaced and so come
    // from a list. Button 7 is column 1 of row 2: x = 132 + 64 + 23 = 219, y = 294 + 23 = 317.
    void tap_button(int i) { touch(132 + 64 * (i % 3) + 23, std::initializer_list<int>{125, 198, 294, 390}.begin()[i / 3] + 23); }
    void tap_bank(int r) { touch(432 + 70 * r, 138); }
    void knob(int v) { SendMessage(LMSG_KNOBVAR, 1, v, 0, 0); }
    Lines puts() { return with_verbs(sent(), {"put"}); }
    // Which of the twelve buttons a choice is taken for.
    static std::string offered()
    {
        std::string out;
        // Asking nb_selct_dataset about a button also selects it when the choice is taken, so the
        // button and its group are saved first and put back after the loop.
        const int keep_mode = mode_type_select, keep_btn = mode_btn_select;
        for (int i = 0; i < 12; i++)
            out += nb_selct_dataset(i) ? '1' : '0';
        nb_selct_dataset(keep_btn);
        mode_type_select = keep_mode;
        return out;
    }
};

TEST_F(TransitionModule, KeyUnitKinds)
{
    struct Case {
        const char *ids;
        int kind;
    };
    // Kind 1 is standard, 2 compact, 3 simple and 0 no module. In a mixed unit the order of the
    // ids does not matter: 10 with 1B gives 2 either way round, and adding 08 gives 1. Empty or
    // unreadable text counts as no module.
    const Case cases[] = {{"0000000000000000", 0}, {"0800000000000000", 1}, {"1B00000000000000", 2},
                          {"1000000000000000", 3}, {"10001B0000000000", 2}, {"1B10000000000000", 2},
                          {"101B080000000000", 1}, {"3F00000000000031", 1}, {"4100000000000000", 3},
                          {"", 0},                 {"zz", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(transmod_key_unit_kind(c.ids), c.kind) << c.ids;
}

TEST_F(TransitionModule, CreationSubscribesEveryBankAndUnit)
{
    switcher(64);
    ASSERT_EQ(open(kTm), kTm);
    Lines lines = sent();
    for (int b = 0; b < 4; b++) {
        EXPECT_TRUE(has(lines, "add " + kPath + "@Limit@" + std::to_string(b)));
        EXPECT_TRUE(has(lines, "add " + kPath + "@Norm@" + std::to_string(b)));
        // The row assignments are only read, not subscribed, which is why leaving the page must
        // not remove them below.
        EXPECT_TRUE(has(lines, std::string("read Engineering Setup@Panel@Config@M/E Assign@") + kRows[b]));
        EXPECT_TRUE(has(lines, "add " + kPath + "@Transtype@" + std::to_string(b) + "@5"));
    }
    // Key units are numbered apart from the banks and go beyond the four rows, so unit 6 is
    // checked outside the loop.
    EXPECT_TRUE(has(lines, "add Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@6"));
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kPath + "@Transtype@3@5"));
    EXPECT_TRUE(has(lines, "remove Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@0"));
    EXPECT_FALSE(has(lines, testsupport::concat({"remove Engineering Setup@Panel@Config@M/E Assign@", kRows[0]})));
}

TEST_F(TransitionModule, NoModuleAnywhereOffersNothing)
{
    open_tm();
    unit(0, "0000000000000000");
    EXPECT_EQ(transmod_is_region_empty(), 1);
    tick();
    // With nothing to offer, the list is overwritten with blanks of the column width, so no old
    // text stays on the screen.
    EXPECT_STREQ(LS_GetData(1, 0, 0), "  ");
    EXPECT_STREQ(LS_GetData(1, 1, 0), std::string(23, ' ').c_str());
    tap_button(1);
    EXPECT_EQ(mode_btn_select, 0);
    for (const char *b : {"@Set", "@Clear", "@Default"})
        press((kLocal + b).c_str());
    // The selection still reads button 0 here, so the keys themselves must hold back; otherwise
    // they would send an assignment for a bank without a module.
    EXPECT_TRUE(puts().empty());
}

TEST_F(TransitionModule, ButtonsOfferedByModuleKind)
{
    open_tm();
    row(0, "M/E-1", "0800000000000000"); // standard
    row(1, "M/E-2", "1B00000000000000"); // compact
    row(2, "M/E-3", "1000000000000000"); // simple
    // The standard module offers all twelve buttons, the compact one drops the limit group (9 to
    // 11), and the simple one keeps four places.
    EXPECT_EQ(offered(), "111111111111");
    tap_bank(1);
    EXPECT_EQ(region_select, 1);
    EXPECT_EQ(offered(), "111111111000");
    tap_bank(2);
    EXPECT_EQ(offered(), "111100000000");
    // A bank without a module cannot be chosen.
    tap_bank(3);
    EXPECT_EQ(region_select, 2);
}

TEST_F(TransitionModule, PpBankCarriesWireNumberZero)
{
    open_tm();
    row(3, "P/P", "0800000000000000");
    // The page moves to this bank without a touch.
    EXPECT_EQ(region_select, 3); // the only bank with a module
    notify(kPath + "@Transtype@0@2#WIPE");
    // Types are stored as list rows: WIPE is row 4, the row that knob 5 chooses below.
    EXPECT_EQ(TransMod[3].type[2], 4);
    EXPECT_STREQ(tr_bt_name[2], "WIPE");
    notify(kPath + "@Transtype@0@3#bogus");
    // An unknown type is stored as 11 and its caption is blanked, so the previous assignment does
    // not stay visible.
    EXPECT_EQ(TransMod[3].type[3], 11);
    EXPECT_STREQ(tr_bt_name[3], "");
    tap_button(2);
    knob(5); // WIPE
    press((kLocal + "@Set").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Transtype@0@2#WIPE"}));
    press((kLocal + "@Clear").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Transtype@0@2#No Assign"}));
    press((kLocal + "@Default").c_str());
    // Default works on the whole type group and not just the selected button: six puts, in button
    // order, although button 2 is selected.
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Transtype@0@0#MIX", "put " + kPath + "@Transtype@0@1#NAM",
                             "put " + kPath + "@Transtype@0@2#SUPER MIX",
                             "put " + kPath + "@Transtype@0@3#PRESET COLOR MIX", "put " + kPath + "@Transtype@0@4#WIPE",
                             "put " + kPath + "@Transtype@0@5#VQE"}));
}

// A bank or button number that is not the one digit the item ends with
// (a bank above 3 above all) is refused and logged; no bank's record or
// caption changes.
TEST_F(TransitionModule, BankAndButtonNumbersOutOfRangeAreRefused)
{
    open_tm();
    for (int r = 0; r < 4; r++)
        row(r, std::initializer_list<const char *>{"M/E-1", "M/E-2", "M/E-3", "P/P"}.begin()[r], "0800000000000000");
    // Gives bank 1 a known limit and direction that differ from the Main/Sub sent below, so a
    // wrongly accepted line would change the record.
    notify(kPath + "@Limit@1#Ptn Limit/KF");
    notify(kPath + "@Norm@1#Normal/Reverse");
    // The copy covers 32 bytes, eight for each of the four banks. It has to grow with the record,
    // or changes past that size would go unnoticed.
    uint8_t before[4][8];
    std::memcpy(before, TransMod, sizeof before);
    // The values are all valid, so only the number can be the reason for refusal: two digits, a
    // stray character or blank, a missing number, bank 4 or button 6.
    const char *bad[] = {
        "@Transtype@13@2#WIPE", "@Transtype@x3@2#WIPE", "@Transtype@4@2#WIPE", "@Transtype@1@6#WIPE",
        "@Transtype@1@#WIPE",   "@Transtype@12#WIPE",   "@Limit@13#Main/Sub",  "@Limit@1x#Main/Sub",
        "@Limit@4#Main/Sub",    "@Limit@#Main/Sub",     "@Norm@21#Main/Sub",   "@Norm@ 1#Main/Sub",
    };
    for (const char *b : bad)
        notify(kPath + b);
    EXPECT_EQ(std::memcmp(before, TransMod, sizeof before), 0);
    for (const char *b : bad) {
        // The log names the item without its value, so the text from '#' on is cut:
        // "@Limit@13#Main/Sub" is looked up as "@Limit@13".
        const std::string line = "Transition Module: " + kPath + std::string(b).substr(0, std::string(b).find('#'));
        EXPECT_NE(log().find(line + " refused"), std::string::npos) << b;
    }
    // The one-digit forms are taken.
    notify(kPath + "@Transtype@3@2#WIPE");
    EXPECT_EQ(TransMod[2].type[2], 4);
    notify(kPath + "@Limit@1#Main/Sub");
    EXPECT_EQ(TransMod[0].limit, 2);
}

TEST_F(TransitionModule, SimpleModulePlacesStandForButtonsFourAndFive)
{
    open_tm();
    row(0, "M/E-1", "1000000000000000");
    notify(kPath + "@Transtype@1@4#FM1&2 CLIP");
    // A simple module has four places, 0 to 3, and the last two show buttons 4 and 5. The text for
    // wire button 4 therefore appears at place 2.
    EXPECT_STREQ(tr_bt_name[2], "FM1&2\n CLIP");
    tap_button(2);
    EXPECT_EQ(mode_btn_select, 2);
    knob(5); // WIPE
    press((kLocal + "@Set").c_str());
    // mode_btn_select holds the place, 2, and it must be turned back into button 4 before sending.
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Transtype@1@4#WIPE"}));
    press((kLocal + "@Default").c_str());
    // Buttons 2 and 3 have no place on this module, so Default leaves them out.
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Transtype@1@0#MIX", "put " + kPath + "@Transtype@1@1#NAM",
                             "put " + kPath + "@Transtype@1@4#WIPE", "put " + kPath + "@Transtype@1@5#VQE"}));
}

TEST_F(TransitionModule, GroupListsClampTheRowAndShowTheirTexts)
{
    open_tm();
    row(0, "M/E-1", "0800000000000000");
    tick();
    knob(9);
    EXPECT_EQ(NowList_sel_point, 8);
    tap_button(7); // direction group
    EXPECT_EQ(mode_type_select, 1);
    // The type list stood on row 8, but the direction list ends at row 2, so the row is pulled
    // back and the knob follows to 3.
    EXPECT_EQ(NowList_sel_point, 2);
    EXPECT_EQ(NB_GetVar(1), 3);
    knob(11);
    EXPECT_EQ(NowList_sel_point, 2);
    tick();
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Normal/Reverse");
    tap_button(10); // limit group
    tick();
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Pattern Limit/KF");
    knob(1);
    press((kLocal + "@Set").c_str());
    // The list text and the menu value differ: "Pattern Limit/KF" is shown, "Ptn Limit/KF" is
    // sent. The limit belongs to the bank, so the item has no button number.
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Limit@1#Ptn Limit/KF"}));
    press((kLocal + "@Clear").c_str());
    // Clearing a limit sends Inhibit, where a type button gets "No Assign".
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Limit@1#Inhibit"}));
    notify(kPath + "@Limit@1#Play/Stop/Cue");
    EXPECT_STREQ(tr_bt_name[9], "PLAY");
    notify(kPath + "@Norm@1#Main/Sub");
    EXPECT_STREQ(tr_bt_name[8], "");
    // One direction value labels the whole group, so a single notification sets the caption of
    // button 7 and blanks button 8.
    EXPECT_STREQ(tr_bt_name[7], "SUB");
    notify(kPath + "@Norm@1#nothing");
    EXPECT_EQ(TransMod[0].norm, 2);
    // The module turns compact while the limit list is shown: back to
    // button 0 and the type list.
    unit(0, "1B00000000000000");
    // Button 10 does not exist on a compact module, so keeping the selection would leave the keys
    // acting on a button that is no longer offered.
    EXPECT_EQ(mode_type_select, 0);
    EXPECT_EQ(mode_btn_select, 0);
    // The direction group survives on a compact module, and its Default is one put for the bank.
    tap_button(6);
    press((kLocal + "@Default").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kPath + "@Norm@1#Normal/Reverse"}));
}

TEST_F(TransitionModule, LockedPageDisablesSetClearDefault)
{
    // The lock has to exist before open_tm, as the page is created there.
    lock_file(root, {kTm});
    open_tm();
    for (int id : {49, 50, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
