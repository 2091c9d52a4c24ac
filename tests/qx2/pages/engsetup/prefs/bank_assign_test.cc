// Utility Module Assign and Key2/4 Bus Button Assign pages: the bank and
// button numbering on the wire, notifications refused outside the page's
// rows, labels and names, the panel knob's walk across banks, the bank
// sizes the panel may report, and the lock.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/prefs/bank_assign.h"
#include "qx2/pages/engsetup/prefs/prefs_utility.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kUtl = 0x73240001, kKey = 0x73240002;
const std::string kU = "Engineering Setup@Panel@Prefs/Utility@Utility Module Assign";
const std::string kK = "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign";

class BankAssignPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        PrefsCatalogue_Reset();
        PrefsUtility_Reset();
        BankAssign_Reset();
        GL_RegNameDisplay = 0;
        GL_XptButtonCount = 0;
        GL_UtlAsgnSelectButtonID = GL_XptAsgnSelectButtonID = 0;
        // The pages keep their state in globals, so the fixture puts them back by hand. The two
        // ShortCutMenu values need it most: one left over would make the next opening of its page
        // store a shortcut by itself, as the capture test shows for the key bus page.
        GL_UtlAsgnShortCutMenu = GL_XptAsgnShortCutMenu = 0;
    }
    void TearDown() override
    {
        GL_XptButtonCount = 0;
        PageTest::TearDown();
    }
    void open_page(uint32_t id, int buttons = 0)
    {
        switcher(64);
        // The button count is set before opening, as the bank size is fixed then; 0 gives banks of
        // 24. The call of sent at the end drops the subscription lines, so a test sees only its
        // own traffic.
        GL_XptButtonCount = buttons;
        ASSERT_EQ(open(id), id);
        sent();
    }
    static void knob(int id, int v, int changed = 1) { SendMessage(LMSG_KNOBVAR, id, v, changed, 0); }
    void select(int bank, int button)
    {
        knob(1, bank);
        knob(2, button);
    }
    Lines puts() { return with_verbs(sent(), {"put"}); }
    // Types a text into the open keyboard window and presses Enter.
    static void type(const char *text)
    {
        ASSERT_EQ(GetWindow(), 3);
        std::memset(Input, 0, sizeof Input);
        std::strncpy(Input, text, sizeof Input - 1);
        InputPos = static_cast<int>(std::strlen(Input));
        WindowProc(MSG_KEY, 13, 0, 0, 0);
    }
};

TEST_F(BankAssignPage, WireIndexOfKeyBusRows)
{
    struct Case {
        int n, buttons, row;
    };
    // On the wire each bank takes 32 indexes whatever its size, while rows are packed. With 16
    // buttons, 34 = 1 x 32 + 2 is row 1 x 16 + 2 = 18, and with 28 buttons 155 = 4 x 32 + 27 is
    // row 4 x 28 + 27 = 139. Refused with -1 are a button past the bank (20 of 16), a sixth bank
    // (160), negative numbers and a bank size of 0.
    const Case cases[] = {
        {0, 16, 0},   {34, 16, 18},  {15, 16, 15},   {16, 16, -1},  {20, 16, -1}, {47, 16, 31}, {48, 16, -1}, {159, 32, 159},
        {160, 32, -1}, {-1, 24, -1}, {-32, 24, -1},  {23, 24, 23},  {24, 24, -1}, {32, 24, 24}, {151, 24, 119},
        {152, 24, -1}, {155, 28, 139}, {0, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(key2busassign_row(c.n, c.buttons), c.row) << c.n << " with " << c.buttons;
}

TEST_F(BankAssignPage, ClearOnBankTwoButtonThreeWith16Buttons)
{
    open_page(kKey, 16);
    EXPECT_EQ(LS_GetNData(1), 80);
    EXPECT_STREQ(LS_GetData(1, 0, 18), "2-3");
    select(2, 3);
    EXPECT_EQ(LS_GetNowLine(1), 18);
    press(("LOCAL@" + kK + "@Clear").c_str());
    const Lines p = puts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], "put " + kK + "@Set@34#0,0");
}

TEST_F(BankAssignPage, ButtonsPastTheBankAreRefused)
{
    open_page(kKey, 16);
    notify(kK + "@Set@32#0,0"); // bank 2 button 1 is row 16
    EXPECT_STREQ(LS_GetData(1, 1, 16), "NO ASGN");
    notify(kK + "@Set@20#0,0"); // button 21 of a 16-button bank
    // Index 20 must not be taken for row 20, which belongs to bank 2 button 5. The empty cell
    // differs from NO ASGN, which would mean that the row had received a 0,0.
    EXPECT_STREQ(LS_GetData(1, 1, 20), "");
    EXPECT_STREQ(LS_GetData(1, 0, 20), "2-5");
    EXPECT_EQ(Key2BusAssign[20].kind, 0);
    EXPECT_STREQ(Key2BusAssign[20].name, "");
    EXPECT_NE(log().find("Key2/4 Bus Button Assign: button 20"), std::string::npos);
    for (const char *n : {"-1", "160", "999999999999", "1x", ""}) {
        notify(kK + "@Set@" + n + "#3,5");
        notify(kK + "@Label@" + n + "#ABCD");
    }
    for (int r = 0; r < 80; r++)
        EXPECT_EQ(Key2BusAssign[r].kind, 0) << r;
}

TEST_F(BankAssignPage, BankSizesTheLayoutsDoNotKnow)
{
    struct Case {
        int count, buttons;
        BankAssignRec *table;
        int rows;
    };
    // A count without a table of its own uses the next larger table but keeps its number of
    // buttons: 20 runs in the 24 table with 5 x 20 = 100 rows, 28 in the 32 table with 140. Counts
    // of 0 or below become 24, and 40 is held at 32.
    const Case cases[] = {
        {0, 24, Key2BusAssign24, 120},  {16, 16, Key2BusAssign16, 80},  {24, 24, Key2BusAssign24, 120},
        {32, 32, Key2BusAssign32, 160}, {20, 20, Key2BusAssign24, 100}, {28, 28, Key2BusAssign32, 140},
        {40, 32, Key2BusAssign32, 160}, {-3, 24, Key2BusAssign24, 120},
    };
    for (const Case &c : cases) {
        open_page(kKey, c.count);
        EXPECT_EQ(KEY2BUSBUTTON, c.buttons) << c.count;
        EXPECT_EQ(Key2BusAssign, c.table) << c.count;
        EXPECT_EQ(LS_GetNData(1), c.rows) << c.count;
        // The last button of the last bank takes its notification.
        const int n = 4 * 32 + c.buttons - 1;
        notify(kK + "@Set@" + std::to_string(n) + "#0,0");
        EXPECT_STREQ(LS_GetData(1, 1, c.rows - 1), "NO ASGN") << c.count;
        ASSERT_EQ(open(0x00110000), 0x00110000u);
    }
}

TEST_F(BankAssignPage, CreationSubscribesEveryIndexWhateverTheBankSize)
{
    switcher(64);
    GL_XptButtonCount = 16;
    ASSERT_EQ(open(kKey), kKey);
    Lines lines = sent();
    // Index 159 is the last of 5 banks of 32 and is subscribed although a bank has only 16 buttons
    // here. The utility page has 4 banks of 24 without gaps on the wire, so 95 is its last index
    // and 96 must not appear.
    EXPECT_TRUE(has(lines, "add " + kK + "@Set@159"));
    EXPECT_TRUE(has(lines, "add " + kK + "@Label@159"));
    EXPECT_TRUE(has(lines, "add Engineering Setup@Switcher@Output@Source"));
    ASSERT_EQ(open(kUtl), kUtl);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kK + "@Set@159"));
    EXPECT_TRUE(has(lines, "add " + kU + "@Set@95"));
    EXPECT_TRUE(has(lines, "add " + kU + "@Label@95"));
    EXPECT_FALSE(has(lines, "add " + kU + "@Set@96"));
    EXPECT_EQ(LS_GetNData(1), 96);
    EXPECT_STREQ(LS_GetData(1, 0, 95), "4-24");
}

TEST_F(BankAssignPage, DecodedKindsWithLabelsAndNames)
{
    open_page(kUtl);
    // Kind 1 is a page jump with the id in hex: 73240001 is page 7324, sub-page 1. The label comes
    // separately, so the row asks for it with a read, and 8 characters of it are kept.
    notify(kU + "@Set@3#1,73240001");
    EXPECT_STREQ(LS_GetData(1, 2, 3), "Menu Page7324.1");
    EXPECT_TRUE(has(sent(), "read " + kU + "@Label@3"));
    notify(kU + "@Label@3#VERYLONGLABEL");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "VERYLONG");
    notify(kU + "@Set@4#3,7");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "Macro 7 Recall");
    const std::string name = UtlAssign[4].name;
    notify(kU + "@Label@4#OTHER");
    EXPECT_EQ(UtlAssign[4].name, name) << "a macro row keeps the register name";
    EXPECT_EQ(LS_GetData(1, 1, 4), name);
    notify(kU + "@Set@5#0,0");
    EXPECT_STREQ(LS_GetData(1, 1, 5), "NO ASGN");
    EXPECT_STREQ(LS_GetData(1, 2, 5), "");
}

TEST_F(BankAssignPage, MalformedValuesLeaveTheRow)
{
    open_page(kUtl);
    // 7324 is read as hex 00007324 and shown as 0000.24. This text can be told from an untouched
    // row, so a refused value that still took effect would be noticed at the end of the loop.
    notify(kU + "@Set@7#1,7324");
    ASSERT_STREQ(LS_GetData(1, 2, 7), "Menu Page0000.24");
    // The list covers too few and too many fields, text that is not a number, nine hex digits that
    // overflow 32 bits, numbers outside the range of their kind such as macro 251, and kinds that
    // do not exist.
    for (const char *v : {"1", "1,2,3", "", "x,1", "1,0xZZ", "1,123456789", "1,", "3,251", "4,0", "4,-1", "2,abc",
                          "2,999999", "-1,0", "9,0", "3,1e3"})
        notify(kU + "@Set@7#" + v);
    EXPECT_STREQ(LS_GetData(1, 2, 7), "Menu Page0000.24");
    EXPECT_NE(log().find("Utility Module Assign: page of button 7 1,0xZZ refused"), std::string::npos);
}

TEST_F(BankAssignPage, NameWindowTakesTheLimitThenDropsLeadingBlanks)
{
    open_page(kUtl);
    notify(kU + "@Set@2#1,73240000");
    select(1, 3);
    sent();
    EXPECT_EQ(bt_state(49), 0) << "Name usable on a shortcut row";
    press(("LOCAL@" + kU + "@Name").c_str());
    // The order of the two steps decides the result: 8 characters are taken first, giving two
    // blanks and ABCDEF, and then the blanks go. The other way round would leave ABCDEFGH.
    type("  ABCDEFGHIJ");
    EXPECT_TRUE(has(puts(), "put " + kU + "@Label@2#ABCDEF"));

    open_page(kKey, 16);
    notify(kK + "@Set@34#2,5");
    select(2, 3);
    sent();
    press(("LOCAL@" + kK + "@Name").c_str());
    type("W Y123");
    EXPECT_TRUE(has(puts(), "put " + kK + "@Label@34#W_Y1")) << "four characters, the blank replaced";
}

TEST_F(BankAssignPage, PanelKnobWalksAcrossBanks)
{
    open_page(kKey, 24);
    select(1, 24);
    notify("Panel@Common@Knob1#1");
    EXPECT_EQ(Key2BusAssignSelect, 25) << "bank 2 button 2";
    EXPECT_EQ(NB_GetVar(1), 2);
    EXPECT_EQ(NB_GetVar(2), 2);
    notify("Panel@Common@Knob1#-1");
    notify("Panel@Common@Knob1#-1");
    EXPECT_EQ(Key2BusAssignSelect, 23) << "back to the last button of bank 1";
    // The knob value is a relative step, held at the ends: -3 from row 0 stays at 0 and +2 from
    // row 119 stays at 119. Text that is no number moves nothing.
    select(1, 1);
    notify("Panel@Common@Knob1#-3");
    EXPECT_EQ(Key2BusAssignSelect, 0);
    select(5, 24);
    notify("Panel@Common@Knob1#2");
    EXPECT_EQ(Key2BusAssignSelect, 119);
    notify("Panel@Common@Knob1#junk");
    EXPECT_EQ(Key2BusAssignSelect, 119);
}

TEST_F(BankAssignPage, EachPageHasItsOwnNotificationHandlers)
{
    using Handler = int (*)(const char *);
    struct Case {
        Handler fn;
        const char *value;
        int want;
    };
    // The result is 1 for KILL, 0 for an accepted entry, -1 for a wrong number of fields or a
    // macro or shotbox number out of range, and -2 for an output number out of range, such as 0 or
    // 49.
    const Case cases[] = {
        {utlassign_output_srclist, "KILL", 1},          {key2busassign_output_srclist, "KILL", 1},
        {utlassign_output_srclist, "5,CAM5", -1},       {key2busassign_output_srclist, "5,CAM5,0,1", -1},
        {utlassign_output_srclist, "5,CAM5,0", 0},      {key2busassign_output_srclist, "6,CAM6,9", 0},
        {utlassign_output_outlist, "3,5", -1},          {key2busassign_output_outlist, "3,5,0,0", -1},
        {utlassign_output_outlist, "49,5,0", -2},       {key2busassign_output_outlist, "0,5,0", -2},
        {utlassign_output_outlist, "3,5,0", 0},         {key2busassign_output_outlist, "4,6,9", 0},
        {utlassign_macro_namelist, "7,x,OPEN,y", 0},    {key2busassign_macro_namelist, "251,x,OPEN,y", -1},
        {utlassign_macro_namelist, "7,x,OPEN", -1},     {key2busassign_macro_namelist, "0,x,OPEN,y", -1},
        {utlassign_shotbox_namelist, "3,WIDE", -1},     {key2busassign_shotbox_namelist, "100,WIDE", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.fn(c.value), c.want) << c.value;
    EXPECT_EQ(utlassign_utility_cmdlist_init(), 0);
    EXPECT_EQ(key2busassign_utility_cmdlist_init(), 0);

    // A full source table refuses a 257th source on either page.
    EXPECT_EQ(utlassign_output_srclist("KILL"), 1);
    for (int n = 1; n <= 256; n++)
        ASSERT_EQ(utlassign_output_srclist((std::to_string(n) + ",S,0").c_str()), 0) << n;
    EXPECT_EQ(key2busassign_output_srclist("257,S,0"), -2);
}

TEST_F(BankAssignPage, NamedHandlersWorkOnTheirOwnPage)
{
    open_page(kUtl);
    notify(kU + "@Set@4#3,7");
    EXPECT_EQ(utlassign_macro_namelist("7,x,OPENING1,y"), 0);
    EXPECT_STREQ(LS_GetData(1, 1, 4), "OPENING1");
    utlassign_knob_bank(3);
    EXPECT_EQ(UtlAssignSelect, 48);
    utlassign_knob_button(5, 0);
    EXPECT_EQ(UtlAssignSelect, 48) << "knob 2 without a change moves nothing";
    utlassign_knob_button(5, 1);
    EXPECT_EQ(UtlAssignSelect, 52);
    utlassign_knob_bank(5);
    EXPECT_EQ(UtlAssignSelect, 52) << "four banks only";
    utlassign_knobsel("1");
    EXPECT_EQ(UtlAssignSelect, 53);
    notify(kU + "@Set@53#1,73240000");
    utlassign_name_sel();
    EXPECT_EQ(GetWindow(), 3);
    type("NEWNAME");
    EXPECT_TRUE(has(puts(), "put " + kU + "@Label@53#NEWNAME"));

    open_page(kKey, 16);
    notify(kK + "@Set@34#2,5");
    key2busassign_knob_bank(2);
    key2busassign_knob_button(3, 1);
    EXPECT_EQ(Key2BusAssignSelect, 18);
    key2busassign_knobsel("-1");
    EXPECT_EQ(Key2BusAssignSelect, 17);
    key2busassign_knobsel("1");
    sent();
    kwy2busassign_name_sel();
    type("AB");
    EXPECT_TRUE(has(puts(), "put " + kK + "@Label@34#AB"));
}

TEST_F(BankAssignPage, ShortcutCaptureStartsWithTheBank)
{
    open_page(kKey, 16);
    ActionMode = 1;
    UtlActionMode = 1;
    select(3, 1);
    press_value(("LOCAL@" + kK + "@Action").c_str(), "Menu Shortcut");
    Lines p = sent();
    EXPECT_TRUE(has(p, "put " + kK + "@Short Cut#3,3"));
    EXPECT_EQ(ActionMode, 0);
    EXPECT_EQ(UtlActionMode, 0);
    // Back from the captured page: the shortcut is stored for button 5 of bank 2.
    GL_XptAsgnSelectButtonID = 36;
    GL_XptAsgnShortCutMenu = 0x73310010;
    ASSERT_EQ(open(kKey), kKey);
    p = sent();
    EXPECT_TRUE(has(p, "put " + kK + "@Set@36#1,0x73310010"));
    EXPECT_EQ(Key2BusAssignSelect, 20);
}

TEST_F(BankAssignPage, ActionSetSendsTheWireIndex)
{
    open_page(kKey, 16);
    select(5, 16);
    press_value(("LOCAL@" + kK + "@Action").c_str(), "Macro Recall");
    LS_SetNowLine(2, 9); // the list touch moves the cursor, then tells the page
    SendMessage(LMSG_LISTSEL, 2, 9, 0, 0);
    press(("LOCAL@" + kK + "@Set").c_str());
    EXPECT_TRUE(has(puts(), "put " + kK + "@Set@143#3,10"));
}

TEST_F(BankAssignPage, LockedPagesNameNothing)
{
    lock_file(root, {kUtl});
    switcher(64);
    ASSERT_EQ(open(kUtl), kUtl);
    for (int id : {33, 34, 35, 36, 37, 38, 49, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
    // A page shortcut makes the Name button 49 usable on an unlocked page; the lock has to win
    // even when the row's assignment arrives after opening.
    notify(kU + "@Set@0#1,73240000");
    EXPECT_EQ(bt_state(49), 1);
}

} // namespace
