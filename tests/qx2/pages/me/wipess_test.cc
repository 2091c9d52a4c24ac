// The banks' Wipe Snapshot and VQE Wipe Snapshot pages: their tables and
// page rows, the paths each bank and layer builds, the read delay, recall,
// Store and Delete by register touch, the Pattern No entry, the
// notifications with their refusals, the greyed pages of Multi Program 2
// operation and the current pattern box with and without a picture.
#include "qx2/pages/me/me_wipess.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/draw/window.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using me_key_kit::Lines;
using me_key_kit::starting;

// Drives the Wipe Snapshot and VQE Wipe Snapshot pages by feeding them notification lines,
// touches, button presses and clock ticks, then checks the lines they send, the state in
// `wipess_view`, the button lamps and the drawn pixels. Plain table tests come first; the rest use
// the `WipeSnapshot` fixture, which resets the page state and register cache around each test.
// Most tests begin with `ready`, which opens a page, waits out its read delay and drops the
// opening lines. A register's state comes from its List and Pattern Attribute lines, and a pending
// redraw needs a `tick` before its effect is checked.
constexpr const char *kDisplay = "Engineering Setup@Panel@Operation@Vorla Pad Mode@Wipe/VQE Display";

// Returns the first row with this id, or null when the walk reaches the 0xFFFFFFFF end row. The
// page row test also uses the null to count which pages exist.
const PageTable *row_of(uint32_t id)
{
    for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
        if (t->id == id)
            return t;
    return nullptr;
}

TEST(WipeSnapshotTables, RegionsRectanglesAndTheButtonMap)
{
    // Each region is one bit. The main layers use bits 0 to 3 with P/P lowest, and a Sub layer is
    // its main bit shifted left by 21: M/E-1 is 0x2 and M/E-1 Sub is 0x2 << 21 = 0x400000. The
    // commands carry this mask in hex without a prefix.
    struct Row {
        const char *caption;
        int mask;
    } rows[] = {{"M/E-1", 0x2},         {"M/E-2", 0x4},         {"M/E-3", 0x8},         {"P/P", 0x1},
                {"M/E-1 Sub", 0x400000}, {"M/E-2 Sub", 0x800000}, {"M/E-3 Sub", 0x1000000}, {"P/P Sub", 0x200000},
                {"PGM/PST", 0},          {"", 0},                {"User1", 0}};
    // "PGM/PST" gives 0 although it is the bank name in the page paths: the regions spell that
    // bank "P/P". An unknown or null caption also gives 0, not an error.
    for (const Row &r : rows)
        EXPECT_EQ(wipess_region_bitmap(r.caption), r.mask) << r.caption;
    EXPECT_EQ(wipess_region_bitmap(nullptr), 0);
    // The table order is M/E-1, M/E-2, M/E-3, P/P, while the ids start at P/P, so 256 comes fourth
    // and 260 eighth.
    const int ids[8] = {257, 258, 259, 256, 261, 262, 263, 260};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(VQEWipeSSRegion[i].id, ids[i]);
    // The entry after the eight regions has mask -1 and ends the table.
    EXPECT_EQ(VQEWipeSSRegion[8].mask, -1);
    // the map is its own inverse
    for (int n = 1; n <= 10; n++)
        EXPECT_EQ(WIPEVQE_BTN_TO_REG[WIPEVQE_BTN_TO_REG[n - 1] - 1], n);
    // Index 9 is the tenth and last register button. Index 10 is no register but the key that
    // opens the Pattern No entry. Both are 71 wide and 74 high, as is the current pattern box
    // checked below.
    const WipeSSRect r9 = WipeVQERegPos[9], r10 = WipeVQERegPos[10];
    EXPECT_EQ((std::vector<int>{r9.top, r9.left, r9.right, r9.bottom}), (std::vector<int>{357, 262, 333, 431}));
    EXPECT_EQ((std::vector<int>{r10.top, r10.left, r10.right, r10.bottom}), (std::vector<int>{357, 357, 428, 431}));
    // Compares addresses, not values: both names refer to the same storage, so moving a button on
    // one page moves it on the other.
    EXPECT_EQ(&VQESS_RegBtn_Rect[4], &WipeVQERegPos[4]);
    EXPECT_EQ((std::vector<int>{WipeCurPos.top, WipeCurPos.left, WipeCurPos.right, WipeCurPos.bottom}),
              (std::vector<int>{121, 138, 209, 195}));
}

// Flattens id, caption, type and first command of each button into one string. Caption and
// command[0] must not be null, since both are appended as C strings; groups and knobs are left out
// of the comparison.
std::string button_text(const ButtonDef *t)
{
    std::string s;
    for (; t->id > 0; t++)
        s += std::to_string(t->id) + "|" + t->caption + "|" + std::to_string(t->type) + "|" + t->command[0] + ";";
    return s;
}

TEST(WipeSnapshotTables, ButtonsOfEveryBankAndLayer)
{
    struct Row {
        const ButtonDef *wipe, *vqe;
        // region is the snapshot spelling of the bank and digits the first two digits of its page
        // ids. Button 54 uses them to jump to the sister page of the same bank and layer: for
        // M/E-1 Sub the Wipe page goes to 15670000 and the VQE page to 15570000.
        const char *region, *digits;
    } rows[] = {
        {bt_me_wipe_wipess_me1, bt_me_vqewipe_vqewipesnapshot_me1, "M/E-1", "11"},
        {bt_me_wipe_wipess_me2, bt_me_vqewipe_vqewipesnapshot_me2, "M/E-2", "12"},
        {bt_me_wipe_wipess_me3, bt_me_vqewipe_vqewipesnapshot_me3, "M/E-3", "13"},
        {bt_me_wipe_wipess_pp, bt_me_vqewipe_vqewipesnapshot_pp, "P/P", "14"},
        {bt_me_wipe_wipess_sub_me1, bt_me_vqewipe_vqewipesnapshot_sub_me1, "M/E-1 Sub", "15"},
        {bt_me_wipe_wipess_sub_me2, bt_me_vqewipe_vqewipesnapshot_sub_me2, "M/E-2 Sub", "16"},
        {bt_me_wipe_wipess_sub_me3, bt_me_vqewipe_vqewipesnapshot_sub_me3, "M/E-3 Sub", "17"},
        {bt_me_wipe_wipess_sub_pp, bt_me_vqewipe_vqewipesnapshot_sub_pp, "P/P Sub", "18"},
    };
    for (const Row &r : rows) {
        std::string reg = r.region, d = r.digits;
        EXPECT_EQ(button_text(r.wipe), "49|Store|1|LOCAL@" + reg + "@Wipe@WipeSS@Store#*;51|Delete|1|LOCAL@" + reg +
                                           "@Wipe@WipeSS@Delete#*;54|VQE Wipe\nSnapshot|6|#" + d + "670000;");
        // The VQE commands name no region, so Store and Delete read the same on all eight VQE
        // pages. The Wipe commands carry the region, and tests that press them must use the one of
        // the open page.
        EXPECT_EQ(button_text(r.vqe), "49|Store|1|LOCAL@VQE Wipe Snapshot@Store#*;51|Delete|1|LOCAL@VQE Wipe "
                                      "Snapshot@Delete#*;54|Wipe\nSnapshot|6|#" +
                                          d + "570000;");
    }
}

TEST(WipeSnapshotTables, PageRows)
{
    struct Row {
        uint32_t id;
        const char *bank, *menu, *page;
        // Held as plain addresses, so the checks below ask for the very same table and not an
        // equal copy.
        const void *bt, *hf, *pc;
        int column;
    } rows[] = {
        {0x11570000, "M/E-1", "Wipe", "Wipe Snapshot", bt_me_wipe_wipess_me1, hf_me_wipe, &pc_me_wipe_wipess, 5},
        {0x14570000, "PGM/PST", "Wipe", "Wipe Snapshot", bt_me_wipe_wipess_pp, hf_me_wipe, &pc_me_wipe_wipess, 5},
        {0x16570000, "M/E-2", "Wipe", "Wipe Snapshot", bt_me_wipe_wipess_sub_me2, hf_me_wipe_sub, &pc_me_wipe_wipess,
         5},
        {0x13670000, "M/E-3", "VQE Wipe", "VQE Wipe Snapshot", bt_me_vqewipe_vqewipesnapshot_me3, hf_me_vqewipe,
         &pc_me_vqewipe_vqewipesnapshot, 6},
        {0x18670000, "PGM/PST", "VQE Wipe", "VQE Wipe Snapshot", bt_me_vqewipe_vqewipesnapshot_sub_pp, hf_me_vqewipe,
         &pc_me_vqewipe_vqewipesnapshot, 6},
    };
    // The SUB half has its own function table on the Wipe side, while the VQE rows use
    // `hf_me_vqewipe` for both halves. The path keeps the bank name without the half.
    for (const Row &r : rows) {
        const PageTable *t = row_of(r.id);
        ASSERT_NE(t, nullptr) << std::hex << r.id;
        EXPECT_STREQ(t->path[0], r.bank);
        EXPECT_STREQ(t->path[1], r.menu);
        EXPECT_STREQ(t->path[2], r.page);
        EXPECT_EQ(t->slots[1].arg, r.column);
        EXPECT_EQ(t->slots[2].def, r.hf);
        EXPECT_EQ(t->slots[2].arg, 7);
        EXPECT_EQ(t->slots[3].def, r.bt);
        EXPECT_EQ(t->slots[5].def, r.pc);
    }
    int count = 0;
    // Builds the ids from bank and page bytes, such as 0x11 and 0x57 giving 0x11570000. Eight
    // banks and halves with two pages each make the 16.
    for (uint32_t top = 0x11; top <= 0x18; top++)
        for (uint32_t tab : {0x57u, 0x67u})
            count += row_of((top << 24) | (tab << 16)) != nullptr;
    EXPECT_EQ(count, 16);
}

// Wraps the page kit with a clean snapshot state. Page state and register cache are reset both
// before and after each test, so registers reported in one test do not count as filled in the
// next.
class WipeSnapshot : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        wipess_reset();
        Register_ResetCache();
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        // These globals go back to fixed zeros, not to saved values. A test that changes another
        // global has to restore it itself or add it here.
        for (int i = 0; i < 4; i++) {
            multiprogram2_me[i] = 0;
            GL_MEAssign[i] = GL_MainSubAssign[i] = 0;
        }
        SYS_DWSubEnable = 0;
        GL_ScreenSaver_Now = 0;
        wipess_reset();
        Register_ResetCache();
    }
    void open_page(uint32_t id)
    {
        const PageTable *t = row_of(id);
        ASSERT_NE(t, nullptr);
        // The row is copied into a member, so the copy handed to `open_row` lives as long as the
        // fixture and not just for this call.
        row_ = *t;
        open_row(row_);
    }
    // Opens the page and lets the read delay run out.
    void ready(uint32_t id)
    {
        // Twelve ticks of 10 make 120 ms, just past the 100 ms read delay. The final `sent()`
        // throws away the subscriptions and reads of the opening, so a test sees only what it
        // causes itself.
        open_page(id);
        for (int i = 0; i < 12; i++)
            tick(10);
        sent();
    }
    // Touches the button that shows register n.
    static void reg(int n)
    {
        // Takes registers 1 to 10 and touches a point 5 pixels inside the button's corner. For
        // register 7 the map gives button 1, so rectangle 0 is touched.
        const WipeSSRect &r = WipeVQERegPos[WIPEVQE_BTN_TO_REG[n - 1] - 1];
        lmsg(MSG_TOUCHDOWN, r.left + 5, r.top + 5);
    }
    Lines puts()
    {
        // `sent()` drains the queue, so this also discards the lines that are not puts, and a
        // second call sees only what was sent in between.
        return starting(sent(), "put ");
    }
    PageTable row_{};
};

TEST_F(WipeSnapshot, EachBankAndLayerBuildsItsPaths)
{
    struct Row {
        uint32_t id;
        // The bank is spelled differently by path: pattern paths say "P/P" for the main layer but
        // "PGM/PST SUB" for the other, while snapshot paths say "P/P" and "P/P Sub". Mixing them
        // up would address the wrong node, so the rows cover both layers of that bank.
        const char *pattern, *attr, *list, *current, *region;
    } rows[] = {
        {0x11570000, "M/E-1@Wipe@Main Pattern@Pattern", "Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute",
         "Snapshot@Wipe Snapshot@M/E-1@List", "Snapshot@Wipe Snapshot@M/E-1@Current Register", "M/E-1"},
        {0x14570000, "P/P@Wipe@Main Pattern@Pattern", "Snapshot@Wipe Snapshot@P/P@Pattern Attribute",
         "Snapshot@Wipe Snapshot@P/P@List", "Snapshot@Wipe Snapshot@P/P@Current Register", "P/P"},
        {0x18570000, "PGM/PST SUB@Wipe@Main Pattern@Pattern", "Snapshot@Wipe Snapshot@P/P Sub@Pattern Attribute",
         "Snapshot@Wipe Snapshot@P/P Sub@List", "Snapshot@Wipe Snapshot@P/P Sub@Current Register", "P/P Sub"},
        {0x16570000, "M/E-2 SUB@Wipe@Main Pattern@Pattern", "Snapshot@Wipe Snapshot@M/E-2 Sub@Pattern Attribute",
         "Snapshot@Wipe Snapshot@M/E-2 Sub@List", "Snapshot@Wipe Snapshot@M/E-2 Sub@Current Register", "M/E-2 Sub"},
        {0x13670000, "M/E-3@VQE Wipe@Pattern Select@Pattern", "Snapshot@VQE Snapshot@M/E-3@Pattern Attribute",
         "Snapshot@VQE Snapshot@M/E-3@List", "Snapshot@VQE Snapshot@M/E-3@Current Register", "M/E-3"},
        {0x14670000, "P/P@VQE Wipe@Pattern Select@Pattern", "Snapshot@VQE Snapshot@P/P@Pattern Attribute",
         "Snapshot@VQE Snapshot@P/P@List", "Snapshot@VQE Snapshot@P/P@Current Register", "P/P"},
        {0x18670000, "PGM/PST SUB@VQE Wipe@Pattern Select@Pattern",
         "Snapshot@VQE Snapshot@P/P Sub@Pattern Attribute", "Snapshot@VQE Snapshot@P/P Sub@List",
         "Snapshot@VQE Snapshot@P/P Sub@Current Register", "P/P Sub"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.pattern);
        open_page(r.id);
        Lines all = sent();
        // Comparison starts at the attribute subscription and runs to the end, so the lines before
        // it are free while the order and number of the four from there on are fixed. If the
        // subscription is missing, the range is empty and the check fails.
        auto first = std::find(all.begin(), all.end(), std::string("add ") + r.attr);
        EXPECT_EQ(Lines(first, all.end()), (Lines{std::string("add ") + r.attr, std::string("add ") + r.pattern,
                                 std::string("read ") + r.list, std::string("read ") + kDisplay}));
        EXPECT_STREQ(WipeVQE_RegName, r.region);
        // the read delay: the current register is read after 100 ms
        tick(60);
        // Nothing may go out at 60 ms; the next tick brings the total to 120 ms and the read
        // appears.
        EXPECT_TRUE(sent().empty());
        tick(60);
        EXPECT_EQ(sent(), (Lines{std::string("read ") + r.current}));
        // Goes to an unrelated page. The filter keeps only removes under Snapshot, so just the
        // attribute shows here; the pattern path's remove is covered by the next test.
        open(0x62210000);
        EXPECT_EQ(starting(sent(), "remove Snapshot"), (Lines{std::string("remove ") + r.attr}));
    }
}

TEST_F(WipeSnapshot, LeavingThePageRemovesItsTwoSubscriptions)
{
    // Moves between the two snapshot pages of one bank. Only the attribute and the pattern were
    // added, while the list and the current register were merely read, so exactly two removes are
    // due and none for the page being opened.
    ready(0x12570000);
    open_page(0x12670000);
    Lines lines = sent();
    Lines removes = starting(lines, "remove ");
    EXPECT_EQ(removes, (Lines{"remove Snapshot@Wipe Snapshot@M/E-2@Pattern Attribute",
                              "remove M/E-2@Wipe@Main Pattern@Pattern"}));
}

TEST_F(WipeSnapshot, RecallSendsTheRegisterThenItsPattern)
{
    ready(0x11570000);
    // The List line carries register, name and flag, and the Attribute line register and pattern.
    // Recall needs both: the first marks the register as filled, the second supplies the 25 that
    // is put.
    notify("Snapshot@Wipe Snapshot@M/E-1@List#7,seven,");
    notify("Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#7,25");
    reg(7);
    // The 2 in "2,7" is the mask of M/E-1 and 7 the register. The recall goes first and the
    // pattern after it.
    EXPECT_EQ(puts(), (Lines{"put Snapshot@Wipe Snapshot@Recall#2,7", "put M/E-1@Wipe@Main Pattern@Pattern#25"}));
    // The view is indexed by button from 0, not by register: register 7 sits on button 1, so it is
    // reg[0]. The name is kept in capitals.
    EXPECT_EQ(wipess_view(false).reg[0].flash, 150);
    EXPECT_STREQ(wipess_view(false).reg[0].name, "SEVEN");
    // an empty register recalls nothing
    reg(3);
    EXPECT_TRUE(puts().empty());
    // the flash ends 150 ms later
    for (int i = 0; i < 20; i++)
        tick(10);
    EXPECT_EQ(wipess_view(false).reg[0].flash, 0);
}

TEST_F(WipeSnapshot, SubLayerMasksAndVqeCommands)
{
    // Set before the page opens. The test of the greyed pages shows a SUB page of the VQE wipe
    // that ignores touches while this is 0.
    SYS_DWSubEnable = 1;
    ready(0x17670000);
    notify("Snapshot@VQE Snapshot@M/E-3 Sub@List#10,ten,");
    notify("Snapshot@VQE Snapshot@M/E-3 Sub@Pattern Attribute#10,1201");
    reg(10);
    // 1000000 is the mask of M/E-3 Sub, 0x1000000, in hex without a prefix; read as decimal it
    // would name other bits.
    EXPECT_EQ(puts(), (Lines{"put Snapshot@VQE Snapshot@Recall#1000000,10",
                             "put M/E-3 SUB@VQE Wipe@Pattern Select@Pattern#1201"}));
    press("LOCAL@VQE Wipe Snapshot@Delete");
    reg(10);
    // Delete sends the register twice, as first and last of a range, where Recall and Store send
    // it once.
    EXPECT_EQ(puts(), (Lines{"put Snapshot@VQE Snapshot@Delete#1000000,10,10"}));
    press("LOCAL@VQE Wipe Snapshot@Store");
    // Register 2 was never reported, so this also shows that Store takes an empty register.
    reg(2);
    EXPECT_EQ(puts(), (Lines{"put Snapshot@VQE Snapshot@Store#1000000,2"}));
}

TEST_F(WipeSnapshot, StoreIntoAnEmptyRegisterAndDeleteStaysOn)
{
    ready(0x14570000);
    press("LOCAL@P/P@Wipe@WipeSS@Store");
    EXPECT_EQ(BT_GetLamp(49), 1);
    reg(4);
    // 1 is the mask of P/P. The put goes out at the touch itself, but Store stays on until the
    // redraw that follows the reports.
    EXPECT_EQ(puts(), (Lines{"put Snapshot@Wipe Snapshot@Store#1,4"}));
    EXPECT_EQ(wipess_view(false).store, 1);
    // Register 4 comes back as the answer to the store, and register 5 is filled here so that the
    // Delete part has two registers to work on.
    notify("Snapshot@Wipe Snapshot@P/P@List#4,four,");
    notify("Snapshot@Wipe Snapshot@P/P@List#5,five,");
    tick(10); // the redraw ends the mode
    EXPECT_EQ(wipess_view(false).store, 0);
    EXPECT_EQ(BT_GetLamp(49), 0);
    press("LOCAL@P/P@Wipe@WipeSS@Delete");
    // Three touches under one press of Delete: the mode survives each of them, so both filled
    // registers are deleted in turn and the empty one sends nothing.
    reg(4);
    reg(5);
    reg(6); // empty: nothing
    EXPECT_EQ(puts(), (Lines{"put Snapshot@Wipe Snapshot@Delete#1,4,4", "put Snapshot@Wipe Snapshot@Delete#1,5,5"}));
    EXPECT_EQ(wipess_view(false).del, 1);
}

// At most one of the two modes is on. Pressing the other button moves the lamp from 49 to 51 or
// back, and pressing the lit Store again leaves both off.
TEST_F(WipeSnapshot, StoreAndDeleteTurnEachOtherOff)
{
    ready(0x11570000);
    press("LOCAL@M/E-1@Wipe@WipeSS@Store");
    EXPECT_EQ((std::vector<int>{BT_GetLamp(49), BT_GetLamp(51)}), (std::vector<int>{1, 0}));
    press("LOCAL@M/E-1@Wipe@WipeSS@Delete");
    EXPECT_EQ((std::vector<int>{BT_GetLamp(49), BT_GetLamp(51)}), (std::vector<int>{0, 1}));
    EXPECT_EQ(wipess_view(false).store, 0);
    press("LOCAL@M/E-1@Wipe@WipeSS@Store");
    EXPECT_EQ((std::vector<int>{BT_GetLamp(49), BT_GetLamp(51)}), (std::vector<int>{1, 0}));
    press("LOCAL@M/E-1@Wipe@WipeSS@Store");
    EXPECT_EQ((std::vector<int>{BT_GetLamp(49), BT_GetLamp(51)}), (std::vector<int>{0, 0}));
}

TEST_F(WipeSnapshot, ALockedRegisterEndsTheModeAndSendsNothing)
{
    // Runs on both pages since they have separate commands: the Wipe ones carry the bank, the VQE
    // ones do not.
    for (uint32_t id : {0x11570000u, 0x11670000u}) {
        ready(id);
        const char *under = id == 0x11570000u ? "Wipe Snapshot" : "VQE Snapshot";
        std::string store = id == 0x11570000u ? "LOCAL@M/E-1@Wipe@WipeSS@Store" : "LOCAL@VQE Wipe Snapshot@Store";
        std::string del = id == 0x11570000u ? "LOCAL@M/E-1@Wipe@WipeSS@Delete" : "LOCAL@VQE Wipe Snapshot@Delete";
        // The L in the third field marks the register as locked. It also gets a name and a
        // pattern, so the refusal below comes from the lock and not from the register being empty.
        notify(std::string("Snapshot@") + under + "@M/E-1@List#8,locked,L");
        notify(std::string("Snapshot@") + under + "@M/E-1@Pattern Attribute#8,3");
        for (const std::string &mode : {store, del}) {
            // The mode is pressed anew for each round because the touch on the locked register has
            // switched it off, as the lamp check at the end of the round shows.
            press(mode.c_str());
            EXPECT_EQ(BT_GetLamp(mode == store ? 49 : 51), 1);
            reg(8);
            EXPECT_TRUE(puts().empty()) << mode;
            EXPECT_EQ(BT_GetLamp(mode == store ? 49 : 51), 0) << mode;
        }
    }
}

TEST_F(WipeSnapshot, AttributeDuringTheReadDelaySelectsNothing)
{
    // Uses `open_page` and not `ready`, because the first report has to arrive while the read
    // delay is still running.
    open_page(0x11570000);
    notify("Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#5,12");
    // The pattern is stored at once even though nothing becomes selected. Register 5 sits on
    // button 5, so its index is 4.
    EXPECT_EQ(wipess_view(false).reg[4].pattern, 12);
    EXPECT_EQ(wipess_view(false).selected, -1);
    for (int i = 0; i < 12; i++)
        tick(10);
    // The same kind of report after the delay does select the register: `selected` goes from -1,
    // meaning none, to index 4.
    notify("Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#5,13");
    EXPECT_EQ(wipess_view(false).selected, 4);
    // VQE page: a pattern of 0 or less selects nothing either
    ready(0x11670000);
    notify("Snapshot@VQE Snapshot@M/E-1@Pattern Attribute#5,0");
    EXPECT_EQ(wipess_view(true).selected, -1);
    notify("Snapshot@VQE Snapshot@M/E-1@Pattern Attribute#5,1002");
    EXPECT_EQ(wipess_view(true).selected, 4);
}

// An Attribute line needs exactly two fields, a register from 1 to 10 and a pattern no larger than
// 4000 and not negative. A List line needs exactly three fields and a register that fits the same
// range. The current pattern must be a whole number from 1 to 4000 with nothing after the digits.
TEST_F(WipeSnapshot, BadNotificationsAreRefused)
{
    ready(0x11570000);
    struct Row {
        const char *line;
        bool taken;
    } rows[] = {
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#11,5", false},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#0,5", false},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#3", false},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#3,5,6", false},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#3,4001", false},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#3,-1", false},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#x,5", false},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#3,4000", true},
        {"Snapshot@Wipe Snapshot@M/E-1@List#3,name", false},
        {"Snapshot@Wipe Snapshot@M/E-1@List#3,name,,x", false},
        {"Snapshot@Wipe Snapshot@M/E-1@List#-3,name,", false},
        {"Snapshot@Wipe Snapshot@M/E-1@List#99999999999,name,", false},
        {"Snapshot@Wipe Snapshot@M/E-1@List#3,averylongregistername,", true},
        {"M/E-1@Wipe@Main Pattern@Pattern#4001", false},
        {"M/E-1@Wipe@Main Pattern@Pattern#0", false},
        {"M/E-1@Wipe@Main Pattern@Pattern#12a", false},
        {"M/E-1@Wipe@Main Pattern@Pattern#4000", true},
    };
    for (const Row &r : rows) {
        // Slot 8 is button 9, which shows register 3, the register used by the rows that are
        // accepted. The values are copied out before the notification, with the name as a
        // std::string so that it compares by text.
        WipeSSView before = wipess_view(false);
        int pattern = before.reg[8].pattern, current = before.current;
        std::string name = before.reg[8].name;
        notify(r.line);
        tick(10);
        WipeSSView after = wipess_view(false);
        // A row counts as taken only when something differs from before, so an accepted row must
        // bring a value that the earlier rows have not already set.
        bool changed = after.reg[8].pattern != pattern || after.current != current || name != after.reg[8].name;
        EXPECT_EQ(changed, r.taken) << r.line;
        EXPECT_TRUE(puts().empty()) << r.line;
    }
    // The name is put into capitals and cut to 11 characters.
    EXPECT_STREQ(wipess_view(false).reg[8].name, "AVERYLONGRE");
    EXPECT_EQ(wipess_view(false).reg[8].pattern, 4000);
    EXPECT_EQ(wipess_view(false).current, 4000);
    // At least one refusal must have reached the log; the loop itself only sees that the state did
    // not move.
    EXPECT_NE(log().find("refused"), std::string::npos);
    // pattern 4000 has no picture: its register still draws its number,
    // and a recall sends it
    notify("Snapshot@Wipe Snapshot@M/E-1@List#3,three,");
    tick(10);
    reg(3);
    EXPECT_EQ(puts(), (Lines{"put Snapshot@Wipe Snapshot@Recall#2,3", "put M/E-1@Wipe@Main Pattern@Pattern#4000"}));
    // the screen saver hides every notification
    GL_ScreenSaver_Now = 1;
    // 5 would be a valid pattern, so it is the screen saver alone that keeps the current value at
    // 4000.
    notify("M/E-1@Wipe@Main Pattern@Pattern#5");
    GL_ScreenSaver_Now = 0;
    EXPECT_EQ(wipess_view(false).current, 4000);
}

TEST_F(WipeSnapshot, PatternNumberEntry)
{
    ready(0x12570000);
    // Rectangle 10 is the Pattern No key, the one after the ten register buttons.
    const WipeSSRect &k = WipeVQERegPos[10];
    lmsg(MSG_TOUCHDOWN, k.left + 3, k.top + 3);
    // The touch opens window 2. It is closed again because the rows below call the entry functions
    // directly instead of typing into it.
    EXPECT_EQ(GetWindow(), 2);
    CloseWindow();
    struct Row {
        bool vqe;
        double v;
        // Null means that the entry sends nothing. The Wipe entry takes 999 but neither 0 nor
        // 1000; the VQE entry takes 1001 to 9999 at its ends, so 1000 belongs to neither.
        const char *line;
    } rows[] = {
        {false, 25, "put M/E-2@Wipe@Main Pattern@Pattern#25"},
        {false, 999, "put M/E-2@Wipe@Main Pattern@Pattern#999"},
        {false, 1000, nullptr},
        {false, 0, nullptr},
        {true, 1001, "put M/E-2@VQE Wipe@Pattern Select@Pattern#1001"},
        {true, 9999, "put M/E-2@VQE Wipe@Pattern Select@Pattern#9999"},
        {true, 1000, nullptr},
        {true, 10000, nullptr},
    };
    // Both pages of M/E-2 are opened once so that each has built its paths for this bank. The VQE
    // rows then run while the Wipe page is in front, and must still put to the VQE path.
    ready(0x12670000);
    ready(0x12570000);
    for (const Row &r : rows) {
        if (r.vqe)
            vqewipe_vqewipesnapshot_ptnno_sel_core(&r.v);
        else
            wipess_ptnno_select_core(&r.v);
        EXPECT_EQ(puts(), r.line ? Lines{r.line} : Lines{}) << r.v;
    }
}

TEST_F(WipeSnapshot, DeleteIsGreyedWhileNoRegisterHoldsData)
{
    ready(0x11570000);
    // The grey state of Delete follows with the redraw, so each check in this test comes after a
    // tick.
    tick(10);
    EXPECT_EQ(BT_GetVisible(51), 1);
    notify("Snapshot@Wipe Snapshot@M/E-1@List#2,two,");
    tick(10);
    EXPECT_EQ(BT_GetVisible(51), 0);
    // An empty name with the flag E reports the register as empty. It was the only filled one, so
    // Delete greys again.
    notify("Snapshot@Wipe Snapshot@M/E-1@List#2,,E");
    tick(10);
    EXPECT_EQ(BT_GetVisible(51), 1);
    // the VQE page counts registers with a pattern
    ready(0x11670000);
    notify("Snapshot@VQE Snapshot@M/E-1@List#2,two,");
    tick(10);
    // The same List line that enabled Delete on the Wipe page is not enough here; it takes the
    // pattern 1005 reported next.
    EXPECT_EQ(BT_GetVisible(51), 1);
    notify("Snapshot@VQE Snapshot@M/E-1@Pattern Attribute#2,1005");
    tick(10);
    EXPECT_EQ(BT_GetVisible(51), 0);
    notify("Snapshot@VQE Snapshot@M/E-1@List#2,,E"); // empty: pattern 0
    tick(10);
    EXPECT_EQ(BT_GetVisible(51), 1);
}

TEST_F(WipeSnapshot, GreyedPagesIgnoreTouches)
{
    // Output row 0 carries bank 1 with layer 1, so the main pages of M/E-1 are greyed and its SUB
    // pages are live.
    multiprogram2_me[1] = 1;
    GL_MEAssign[0] = 1;
    GL_MainSubAssign[0] = 1; // M/E-1 runs its SUB layer only
    struct Row {
        uint32_t id;
        int dw_sub;
        // The fourth row is the special case: page 0x15670000 belongs to the layer that is
        // running, yet it greys because `SYS_DWSubEnable` is 0. The third row is the same page
        // with it set to 1.
        bool grey;
    } rows[] = {{0x11570000, 1, true}, {0x15570000, 1, false}, {0x15670000, 1, false}, {0x15670000, 0, true},
                {0x11670000, 1, true}};
    for (const Row &r : rows) {
        // Set before the page opens, like the assignment above, so that the page is built under
        // the row's conditions.
        SYS_DWSubEnable = r.dw_sub;
        ready(r.id);
        const char *under = (r.id >> 16 & 0xFF) == 0x57 ? "Wipe Snapshot" : "VQE Snapshot";
        const char *region = (r.id >> 24) == 0x15 ? "M/E-1 Sub" : "M/E-1";
        // Register 1 is filled on greyed pages too, so that a missing put is due to the greying
        // and not to an empty register.
        notify(std::string("Snapshot@") + under + "@" + region + "@List#1,one,");
        notify(std::string("Snapshot@") + under + "@" + region + "@Pattern Attribute#1,1001");
        tick(10);
        reg(1);
        EXPECT_EQ(puts().empty(), r.grey) << std::hex << r.id << " " << r.dw_sub;
        // Store reports 1 when greyed and 0 when usable. Delete would be a poor witness, since it
        // also greys when no register holds data.
        EXPECT_EQ(BT_GetVisible(49), r.grey ? 1 : 0) << std::hex << r.id;
    }
}

TEST_F(WipeSnapshot, NameDisplaySettingRedrawsTheButtons)
{
    ready(0x11570000);
    struct Row {
        const char *value;
        // The order of the rows matters: "Other" arrives while the mode is 1 and leaves it at 1,
        // and "Pattern" is what brings it to 0.
        int mode;
    } rows[] = {{"Register Name", 1}, {"Other", 1}, {"Pattern", 0}, {"", 0}, {"Register Name", 1}};
    for (const Row &r : rows) {
        notify(std::string(kDisplay) + "#" + r.value);
        EXPECT_EQ(WipeVQE_Name_Display, r.mode) << r.value;
        // A redraw is asked for even when the mode stays as it was. The tick that follows lets it
        // run before the next row.
        EXPECT_EQ(wipess_view(false).redraw, 1);
        tick(10);
    }
}

// A picture is on the screen at (x, y) as its own pixels.
bool shows(const menu_kit::Screen &screen, SDL_Surface *pic, int x, int y)
{
    // A missing picture counts as not shown, so a check that expects false needs to know
    // beforehand that the picture exists.
    if (!pic)
        return false;
    // Every third pixel in both directions is enough to tell pictures apart. Transparent pixels
    // are skipped, because the background shows there.
    for (int py = 0; py < pic->h; py += 3)
        for (int px = 0; px < pic->w; px += 3)
            if (menu_kit::surface_opaque(pic, px, py) &&
                menu_kit::surface_rgb(pic, px, py) != screen.pixel(x + px, y + py))
                return false;
    return true;
}

TEST_F(WipeSnapshot, CurrentBoxPictures)
{
    // Without these checks the later EXPECT_FALSE would also pass for a picture that was never
    // loaded.
    ASSERT_NE(G_WipePtn[1005], nullptr);
    ASSERT_NE(G_WipePtn[12], nullptr);
    // The picture starts 5 pixels right of and 4 below the corner of the box; the Wipe page's box
    // uses the same offsets.
    const int x = VQEWipe_CurPos.left + 5, y = VQEWipe_CurPos.top + 4;
    ready(0x11670000);
    // Pattern 7005 is drawn with the picture of 1005, so both numbers must give the same pixels.
    notify("M/E-1@VQE Wipe@Pattern Select@Pattern#7005");
    EXPECT_TRUE(shows(screen, G_WipePtn[1005], x, y));
    notify("M/E-1@VQE Wipe@Pattern Select@Pattern#1005");
    EXPECT_TRUE(shows(screen, G_WipePtn[1005], x, y));
    // 1950 has no picture: the square of user VQE wipe register 150, dimmed
    // while it does not exist
    notify("M/E-1@VQE Wipe@Pattern Select@Pattern#1950");
    // Confirms that the earlier picture was cleared and not left standing under the new number.
    EXPECT_FALSE(shows(screen, G_WipePtn[1005], x, y));
    EXPECT_NE(screen.pixel(VQEWipe_CurPos.left + 4, VQEWipe_CurPos.top + 20), 0xFFFFFFu);
    ready(0x11570000);
    notify("M/E-1@Wipe@Main Pattern@Pattern#12");
    EXPECT_TRUE(shows(screen, G_WipePtn[12], WipeCurPos.left + 5, WipeCurPos.top + 4));
    // 4000 is taken but has no picture: the box shows only its number
    notify("M/E-1@Wipe@Main Pattern@Pattern#4000");
    // Makes sure that the number was accepted, so the pixel below is judged on a box drawn for
    // 4000 and not on one left from 12.
    EXPECT_EQ(wipess_view(false).current, 4000);
    EXPECT_EQ(screen.pixel(WipeCurPos.left + 10, WipeCurPos.top + 10), 0x100E18u);
}

TEST_F(WipeSnapshot, PagesMatchTheirReferences)
{
    // ref is the name of the reference picture. Both pages get the same registers, so a picture
    // has to be renewed when the data below changes.
    struct Row {
        uint32_t id;
        const char *under, *ref;
    } rows[] = {{0x11570000, "Wipe Snapshot", "wipe_snapshot"}, {0x11670000, "VQE Snapshot", "vqe_wipe_snapshot"}};
    for (const Row &r : rows) {
        ready(r.id);
        std::string base = std::string("Snapshot@") + r.under + "@M/E-1@";
        // The three registers cover a plain, a locked and another filled button; the remaining
        // ones stay empty and are compared in that state.
        notify(base + "List#1,one,");
        notify(base + "List#2,locked,L");
        notify(base + "List#5,five,");
        notify(base + "Pattern Attribute#1,3");
        notify(base + "Pattern Attribute#2,1010");
        notify(base + "Pattern Attribute#5,7005");
        // The current pattern has its own path on each page, so the line is chosen by page id.
        notify(r.id == 0x11570000 ? "M/E-1@Wipe@Main Pattern@Pattern#3" : "M/E-1@VQE Wipe@Pattern Select@Pattern#7005");
        // Five ticks of 50 give the pages 250 ms to finish their redraws before the pixels are
        // compared.
        for (int i = 0; i < 5; i++)
            tick(50);
        // No differing pixel is tolerated, so even a small change in drawing on these pages fails
        // here.
        EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 100, 70, 630, 440, r.ref), 0)
            << "the page differs from tests/qx2/refs/" << r.ref << ".png";
    }
}

} // namespace
