// Module button assignment pages: the function tables, Set, Clear and
// Default with each page's command form and button numbering, captions
// from the notifications, the kept list row, the lock, and touches on the
// drawn module buttons.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/module/modbtn.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Drives the four module pages with notifications, touches, keys and knob messages, then reads
// back ModStates, the list and the put lines that go out. ModStates has one record per module
// kind, with the selected button in noset, the list row in assign_select and the drawn captions.
// It outlives a page visit, so the fixture resets it before each test. The switcher model is set
// before a page is opened. Numbering is where the pages differ: three modules send noset itself,
// while Fade To Black sends noset plus one.
constexpr uint32_t kDc = 0x73210016, kJt = 0x73210017, kDsk = 0x73210014, kFtb = 0x73210013;
const std::string kPB = "Engineering Setup@Panel@Config@Program Button@";
const std::string kDcPath = kPB + "Device Control Module@Search Dial";
const std::string kJtPath = kPB + "Device Control Module@Joystick/Trackball Module";
const std::string kDskPath = kPB + "DSK/FTB Module";
const std::string kFtbPath = kPB + "Fade To Black Module";

class ModuleButtons : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The module state is global, so without this reset a caption or list row left by one test
        // would show up in the next.
        ModButtons_Reset();
    }
    void open_page(uint32_t id)
    {
        switcher(64);
        ASSERT_EQ(open(id), id);
        // Reading the sent lines also uses them up, which keeps the subscriptions made on opening
        // out of the exact comparisons that follow.
        sent();
    }
    // The knob counts from one and the list from zero, so knob(40) chooses row 39.
    void knob(int v) { SendMessage(LMSG_KNOBVAR, 1, v, 0, 0); }
    // The module name is a separate argument because the local keys say "DSKFTB Module" where the
    // menu path has "DSK/FTB Module".
    void press_local(const std::string &module, const char *what) { press(("LOCAL@" + kPB + module + "@" + what).c_str()); }
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(ModuleButtons, FunctionTablesTranscribed)
{
    struct Row {
        const ModFunction *table;
        int i;
        // The list shows list_name, the menu protocol carries value, and the button is drawn with
        // caption. The M/E key rows show why the first two are kept apart: "M/E1 KEY1" is listed
        // but "ME1 KEY1" is sent.
        const char *list, *value, *caption;
    };
    // The rows pick the ends of each numbered run, where an index slip would show: SBOX1 sits at
    // 22, so SBOX99 must sit at 22 + 98 = 120. They also pin the caption padding, which loses one
    // blank when the number gains a digit.
    const Row rows[] = {
        {RegName_DEVCTRL_Tbl, 0, "DEV1", "DEV1", "DEV\n  1"},     {RegName_DEVCTRL_Tbl, 9, "DEV10", "DEV10", "DEV\n 10"},
        {RegName_DEVCTRL_Tbl, 12, "DELAY", "DELAY", "DELAY"},     {RegName_DEVCTRL_Tbl, 20, "FM8 CLIP", "FM8 CLIP", "FM8\nCLIP"},
        {RegName_DEVCTRL_Tbl, 21, "FM LOOP", "FM LOOP", "  FM\nLOOP"}, {RegName_DEVCTRL_Tbl, 22, "SBOX1", "SBOX1", "SBOX\n   1"},
        {RegName_DEVCTRL_Tbl, 31, "SBOX10", "SBOX10", "SBOX\n  10"}, {RegName_DEVCTRL_Tbl, 120, "SBOX99", "SBOX99", "SBOX\n  99"},
        {RegName_DEVCTRL_Tbl, 121, "RECUE", "RECUE", "RECUE"},   {RegName_DEVCTRL_Tbl, 123, "NO ASSIGN", "NO ASSIGN", ""},
        {RegName_JoyTrack_Tbl, 12, "FM1 CLIP", "FM1 CLIP", "FM1\nCLIP"}, {RegName_JoyTrack_Tbl, 20, "FM LOOP", "FM LOOP", "  FM\nLOOP"},
        {RegName_JoyTrack_Tbl, 22, "LOOP", "LOOP", "LOOP"},      {RegName_JoyTrack_Tbl, 23, "NO ASSIGN", "NO ASSIGN", ""},
        {RegName_DSKFTB_Tbl, 3, "DSK4", "DSK4", "DSK\n  4"},      {RegName_DSKFTB_Tbl, 4, "M/E1 KEY1", "ME1 KEY1", "M/E1\nKEY1"},
        {RegName_DSKFTB_Tbl, 15, "M/E3 KEY4", "ME3 KEY4", "M/E3\nKEY4"},
    };
    for (const Row &r : rows) {
        EXPECT_STREQ(r.table[r.i].list_name, r.list) << r.list;
        EXPECT_STREQ(r.table[r.i].value, r.value) << r.list;
        EXPECT_STREQ(r.table[r.i].caption, r.caption) << r.list;
    }
    // This table has separate texts for the unshifted and shifted function, which fill columns 1
    // and 2 of the page's list.
    EXPECT_STREQ(stFtbModLstStsTable_mp2[6].caption, "M/E\n  1\nSUB");
    EXPECT_STREQ(stFtbModLstStsTable_mp2[17].unshift, "VQE Monitor Video");
    EXPECT_STREQ(stFtbModLstStsTable_mp2[18].shift, "VQE Monitor Video");
    EXPECT_STREQ(stFtbModLstStsTable_mp2[19].list_name, "20");
    EXPECT_STREQ(stFtbModLstStsTable_mp2[21].value, "AUTO/AUTO");
}

TEST_F(ModuleButtons, DeviceControlSetAndCaptionOfButtonThree)
{
    switcher(64);
    ASSERT_EQ(open(kDc), kDc);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kDcPath + "@0"));
    EXPECT_TRUE(has(lines, "add " + kDcPath + "@11"));
    // NO ASSIGN is row 123 of the table, but the list ends at row 122, LOOP. It can therefore be
    // reached through Clear and not by turning the knob.
    EXPECT_EQ(LS_GetNData(1), 123);
    EXPECT_STREQ(LS_GetData(1, 1, 122), "LOOP");
    touch(300, 190); // module button 3
    tick();
    EXPECT_EQ(ModStates[MOD_DEVCTRL].noset, 3);
    // The list message carries the row counted from zero, so 22 is SBOX1 and the knob has to
    // follow to 23.
    SendMessage(LMSG_LISTSEL, 1, 22, 0, 0);
    EXPECT_EQ(NB_GetVar(1), 23);
    press_local("Device Control Module", "Set");
    EXPECT_EQ(puts(), (Lines{"put " + kDcPath + "@3#SBOX1"}));
    notify(kDcPath + "@3#SBOX1");
    EXPECT_STREQ(ModStates[MOD_DEVCTRL].caption[3], "SBOX\n   1");
    notify(kDcPath + "@3#NO ASSIGN");
    EXPECT_STREQ(ModStates[MOD_DEVCTRL].caption[3], "");
    notify(kDcPath + "@4#FM1 CLIP");
    notify(kDcPath + "@4#bogus"); // Device Control blanks an unknown value
    EXPECT_STREQ(ModStates[MOD_DEVCTRL].caption[4], "");
    notify(kDcPath + "@12#DEV1");
    press_local("Device Control Module", "Clear");
    EXPECT_EQ(puts(), (Lines{"put " + kDcPath + "@3#NO ASSIGN"}));
    press_local("Device Control Module", "Default");
    EXPECT_EQ(puts(), (Lines{"put " + kDcPath + "@Default#NO ASSIGN"}));
    // Default also moves the selection from button 3 back to button 0, which the Fade To Black
    // page does not do.
    EXPECT_EQ(ModStates[MOD_DEVCTRL].noset, 0);
    // The list row is kept for the next visit.
    knob(40);
    // Opening another page closes this one, so the row found afterwards must come from ModStates
    // and not from the page itself.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    ASSERT_EQ(open(kDc), kDc);
    EXPECT_EQ(ModStates[MOD_DEVCTRL].assign_select, 39);
    EXPECT_EQ(NB_GetVar(1), 40);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kDcPath + "@11"));
}

TEST_F(ModuleButtons, JoystickKeepsCaptionOfAnUnknownValue)
{
    open_page(kJt);
    EXPECT_EQ(LS_GetNData(1), 23);
    notify(kJtPath + "@15#RECUE");
    EXPECT_STREQ(ModStates[MOD_JOYTRACK].caption[15], "RECUE");
    // SBOX1 is a Device Control value that the joystick page does not know. Here the old caption
    // stays, whereas Device Control would blank it.
    notify(kJtPath + "@15#SBOX1");
    EXPECT_STREQ(ModStates[MOD_JOYTRACK].caption[15], "RECUE");
    notify(kJtPath + "@16#DEV1");
    touch(300, 336); // button 15, third row
    tick();
    // Knob 21 is row 20 of the joystick table, FM LOOP.
    knob(21);
    press_local("Joystick/Trackball Module", "Set");
    EXPECT_EQ(puts(), (Lines{"put " + kJtPath + "@15#FM LOOP"}));
}

// A button number beyond the int range is refused and logged on every
// page: it would wrap to a button of the module (4294967299 to 3).
TEST_F(ModuleButtons, ButtonNumbersBeyondTheIntRangeAreRefused)
{
    struct Row {
        uint32_t page;
        int kind;
        std::string item; // path up to the button number
        const char *number, *value;
        // Index in caption where the number would land if it were cut to 32 bits, so the test
        // looks at the button that would be hit.
        int button;
    };
    // 4294967296 is 2 to the power 32, so 4294967311 would wrap to 15 and 4294967297 to 1. For
    // Fade To Black, number 1 is caption 0. Its plain 0 is refused too, because that page counts
    // from one.
    const Row rows[] = {
        {kDc, MOD_DEVCTRL, kDcPath + "@", "4294967299", "DEV1", 3},
        {kJt, MOD_JOYTRACK, kJtPath + "@", "4294967311", "RECUE", 15},
        {kDsk, MOD_DSKFTB, kDskPath + "@Set@", "4294967297", "DSK1", 1},
        {kFtb, MOD_FTB, kFtbPath + "@Set@", "4294967297", "PST", 0},
        {kFtb, MOD_FTB, kFtbPath + "@Set@", "0", "PST", 0},
    };
    for (const Row &row : rows) {
        open_page(row.page);
        notify(row.item + row.number + "#" + row.value);
        EXPECT_STREQ(ModStates[row.kind].caption[row.button], "") << row.item << row.number;
        EXPECT_NE(log().find("module buttons: " + row.item + row.number + " refused"), std::string::npos)
            << row.item << row.number;
    }
}

TEST_F(ModuleButtons, DskFtbButtonsCountFromZeroAndSendTheValueName)
{
    open_page(kDsk);
    EXPECT_STREQ(LS_GetData(1, 1, 4), "M/E1 KEY1");
    EXPECT_EQ(bt_state(50), -1);
    // Row 4 is listed as "M/E1 KEY1", and the put below must carry the value "ME1 KEY1" instead.
    knob(5);
    press_local("DSKFTB Module", "Set");
    EXPECT_EQ(puts(), (Lines{"put " + kDskPath + "@Set@0#ME1 KEY1"}));
    // Only the button changes; the list row stays at 4, so the second Set sends the same value to
    // button 1.
    touch(290, 250); // button 1
    tick();
    press_local("DSKFTB Module", "Set");
    EXPECT_EQ(puts(), (Lines{"put " + kDskPath + "@Set@1#ME1 KEY1"}));
    notify(kDskPath + "@Set@1#ME1 KEY1");
    EXPECT_STREQ(ModStates[MOD_DSKFTB].caption[1], "M/E1\nKEY1");
    notify(kDskPath + "@Set@2#DSK1");
    press_local("DSKFTB Module", "Default");
    EXPECT_EQ(puts(), (Lines{"put " + kDskPath + "@Set@Default#NO ASSIGN"}));
    EXPECT_EQ(ModStates[MOD_DSKFTB].noset, 0);
}

TEST_F(ModuleButtons, FadeToBlackCountsFromOneAndKeepsItsSelectionOnDefault)
{
    open_page(kFtb);
    EXPECT_EQ(LS_GetNData(1), 20);
    EXPECT_STREQ(LS_GetData(1, 1, 1), "P/P PVW");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "P/P Sub PVW");
    // Nothing has been touched yet: row 0 and noset 0 give PST on wire number 1.
    press_local("Fade To Black Module", "Set");
    EXPECT_EQ(puts(), (Lines{"put " + kFtbPath + "@Set@1#PST"}));
    touch(200, 380); // button 10
    tick();
    // Row 19 is SHIFT, the last of the 20 rows. Touching button 10 has set noset to 9, which goes
    // out as 10 again.
    knob(20);
    press_local("Fade To Black Module", "Set");
    EXPECT_EQ(puts(), (Lines{"put " + kFtbPath + "@Set@10#SHIFT"}));
    press_local("Fade To Black Module", "Default");
    EXPECT_EQ(puts(), (Lines{"put " + kFtbPath + "@Set@Default#NO ASSIGN"}));
    EXPECT_EQ(ModStates[MOD_FTB].noset, 9);
    notify(kFtbPath + "@Set@10#M/E1 Sub");
    EXPECT_STREQ(ModStates[MOD_FTB].caption[9], "M/E\n  1\nSUB");
    notify(kFtbPath + "@Set@0#PST"); // outside 1-11
    notify(kFtbPath + "@Set@12#PST");
    // The page starts again on row 0 and button 0.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    ASSERT_EQ(open(kFtb), kFtb);
    EXPECT_EQ(ModStates[MOD_FTB].assign_select, 0);
    EXPECT_EQ(ModStates[MOD_FTB].noset, 0);
}

TEST_F(ModuleButtons, LockedPageIgnoresTouchesButMovesTheList)
{
    // The lock is written before the page opens, so that the page finds it when it is created.
    lock_file(root, {kDc});
    open_page(kDc);
    for (int id : {49, 50, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
    // The same spot selects button 3 when the page is not locked.
    touch(300, 190);
    tick();
    EXPECT_EQ(ModStates[MOD_DEVCTRL].noset, 0);
    knob(7);
    EXPECT_EQ(ModStates[MOD_DEVCTRL].assign_select, 6);
}

} // namespace
