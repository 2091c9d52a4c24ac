// The transition pages: the rate table of the Misc Transition page with its
// headers, buttons and knob paths for the Multi Program 2 and independent
// key settings; each bank's Misc Transition page with its type and clip
// buttons; the Video Process page's shape; the Clip Transition page's
// grey-out, directions, timing and knobs.
#include "qx2/pages/transition/transition.h"

#include "qx2/objects/knob_by_number.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// An id with no entry gives -1, which is neither 1 (disabled) nor 2 (hidden), so a true answer
// from either predicate below also proves that the button exists.
int state(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b ? b->state : -1;
}
bool disabled(int id) { return state(id) == 1; }
bool hidden(int id) { return state(id) == 2; }
// A null from LS_GetData becomes "", which differs from the " " of a cell the page has blanked, so
// the tests can tell the two apart.
std::string cell(int list, int column, int row)
{
    const char *s = LS_GetData(list, column, row);
    return s ? s : "";
}

// Fixture for the tests of all the transition pages. The settings the pages read are globals that
// outlive a test, so they are put back to zero both before and after each one.
class TransitionPages : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        for (int r = 0; r < 4; r++)
            multiprogram2_me[r] = me_config_type[r] = 0;
        Transition_Reset();
        keys(0, 0, 0, 0);
        SYS_RefSwrType = 0;
    }
    void TearDown() override
    {
        // The base class closes down first and the globals follow. The bank assignments are
        // cleared here and not in this class's SetUp, so a test that sets them depends on this
        // step to leave the next test unassigned banks.
        PageTest::TearDown();
        Transition_Reset();
        keys(0, 0, 0, 0);
        SYS_RefSwrType = 0;
        for (int r = 0; r < 4; r++)
            GL_MEAssign[r] = GL_MainSubAssign[r] = multiprogram2_me[r] = me_config_type[r] = 0;
    }
    // Independent key transitions per bank, P/P last: keys(0, 1, 0, 0) switches on M/E-2 alone.
    // The values are written straight to the globals, with no notification, so a page that is
    // already open isn't told.
    static void keys(int me1, int me2, int me3, int pp)
    {
        SYS_KeyTransitionME1 = me1;
        SYS_KeyTransitionME2 = me2;
        SYS_KeyTransitionME3 = me3;
        SYS_KeyTransitionPP = pp;
    }
    // Switches a bank to Multi Program 2 through a notification rather than by writing the array.
    // The bank goes by its M/E Config name, so the PGM/PST bank is "P/P" here.
    static void mp2(const char *bank) { notify(std::string("Engineering Setup@Switcher@Config@M/E Config@") + bank + "#Multi Program 2"); }
    void open_page(uint32_t id)
    {
        open(id);
        tick();
    }
    // Lines sent since the last look that start with `head`.
    std::vector<std::string> lines(const std::string &head)
    {
        // Reading sent() uses up the lines, including those that don't match `head`. A test that
        // needs several checks on one batch must keep the returned vector, and a bare sent()
        // elsewhere serves to discard what came before.
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind(head, 0) == 0)
                out.push_back(l);
        return out;
    }
    // As a fixture member it is built before SetUp and destroyed after TearDown, so it spans the
    // whole life of the pages a test opens.
    top_menu_memory_kit::Memory top_menu_memory;
    // Compares whole lines, so an "M/E-1@" path is not satisfied by its "M/E-1 SUB@" neighbour.
    static bool has(const std::vector<std::string> &v, const std::string &l)
    {
        return std::find(v.begin(), v.end(), l) != v.end();
    }
};

// ---------------------------------------------------------------- 3231

TEST_F(TransitionPages, MiscTransitionSubscribesEveryRateAndDropsThemOnClosing)
{
    open_page(0x32310000);
    std::vector<std::string> adds = lines("add ");
    // A sample from each family of paths, main and SUB, ON and OFF, M/E and P/P; the count further
    // down covers the rest.
    for (const char *l : {
             "add M/E-1@Misc@Transition@Clip Transition Type", "add M/E-1 SUB@Misc@Transition@Clip Transition Type",
             "add PGM/PST SUB@Misc@Transition@Clip Transition Type",
             "add M/E-2@Misc@Transition@Transition Type@Mix@Transition Rate",
             "add M/E-3 SUB@Misc@Transition@Transition Type@Mix@Transition Rate",
             "add M/E-1@Key4@Transition@OFF Transition Type@Mix@Transition Rate",
             "add M/E-3@Key1@Transition@ON Transition Type@Mix@Transition Rate",
             "add PGM/PST@Misc@Transition@Transition Type@Mix@Transition Rate",
             "add PGM/PST SUB@Misc@Transition@Transition Type@Mix@Transition Rate",
             "add PGM/PST@Misc@Transition@FTB@Transition Rate",
             "add PGM/PST@Key2@Transition@ON Transition Type@Mix@Transition Rate",
             "add PGM/PST@Key3@Transition@OFF Transition Type@Mix@Transition Rate"})
        EXPECT_TRUE(has(adds, l)) << l;
    // 8 clip types, 6 bank rates, 24 M/E key rates, 2 P/P rates, FTB, 8 DSK rates.
    int rates = static_cast<int>(std::count_if(adds.begin(), adds.end(), [](const std::string &l) {
        // Clip type paths don't contain "Transition Rate", so both texts are tested. The key
        // figures come from 3 banks x 4 keys x ON and OFF = 24, and 4 x 2 = 8 for the DSKs.
        return l.find("Transition Rate") != std::string::npos || l.find("Clip Transition Type") != std::string::npos;
    }));
    // 8 + 6 + 24 + 2 + 1 + 8 = 49. Since lines are counted and not distinct paths, a path
    // subscribed twice would fail here too.
    EXPECT_EQ(rates, 49);
    // Creating another page closes the open one, which is what sends the removals.
    CreatePage(0x00110000);
    std::vector<std::string> removes = lines("remove ");
    for (const std::string &a : adds)
        if (a.find("Transition") != std::string::npos) {
            // substr(4) drops the four characters of "add ", leaving the bare path to look for
            // behind "remove ".
            EXPECT_TRUE(has(removes, "remove " + a.substr(4))) << a;
        }
}

TEST_F(TransitionPages, RateNotificationsAreClassifiedByBankAndColumn)
{
    // Banks run 0 to 2 for the M/Es and 3 for PGM/PST; a SUB path keeps its bank and moves to
    // column 2. Key n has column 2n + 1 for ON and 2n + 2 for OFF, so Key4 gives 9 and 10, and FTB
    // follows at 11.
    struct Row {
        const char *path;
        int bank, column;
    } rows[] = {
        {"M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate", 0, 1},
        {"M/E-2 SUB@Misc@Transition@Transition Type@Mix@Transition Rate", 1, 2},
        {"M/E-3@Key1@Transition@ON Transition Type@Mix@Transition Rate", 2, 3},
        {"M/E-1@Key1@Transition@OFF Transition Type@Mix@Transition Rate", 0, 4},
        {"M/E-2@Key4@Transition@ON Transition Type@Mix@Transition Rate", 1, 9},
        {"PGM/PST@Key4@Transition@OFF Transition Type@Mix@Transition Rate", 3, 10},
        {"PGM/PST@Misc@Transition@FTB@Transition Rate", 3, 11},
        {"PGM/PST SUB@Misc@Transition@Transition Type@Mix@Transition Rate", 3, 2},
        // Refused: FTB of another bank, a bank rate without its type, a key
        // path without the rate, an unknown bank.
        {"M/E-1@Misc@Transition@FTB@Transition Rate", 0, -1},
        {"M/E-1@Misc@Transition@Transition Rate", 0, -1},
        {"M/E-1@Key2@Transition@ON Transition Type@Mix", 0, -1},
        {"Misc@Transition@Transition Type@Mix@Transition Rate", 0, -1},
        {"M/E-4@Misc@Transition@Transition Type@Mix@Transition Rate", 0, -1},
    };
    for (const Row &r : rows) {
        // Starts at a value no bank has, so an accepted path that left the bank unset would fail,
        // even in the rows that expect bank 0.
        int bank = -9;
        int column = trans_command_ck(r.path, &bank);
        EXPECT_EQ(column, r.column) << r.path;
        // For refused paths just the -1 column counts; the bank of 0 in those rows is filler and
        // isn't compared.
        if (r.column > 0) {
            EXPECT_EQ(bank, r.bank) << r.path;
        }
    }
}

// With only M/E-2 set to independent key transitions, M/E-1's key rates
// stand right-aligned in the K1(On) column and its K1(Off) column is
// blank; M/E-2 shows ON and OFF rates.
TEST_F(TransitionPages, IndependentKeyTransitionsOfOneBank)
{
    // Set before the page opens, so the first layout is already the mixed one.
    keys(0, 1, 0, 0);
    open_page(0x32310000);
    notify("M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#30");
    notify("M/E-1@Key1@Transition@OFF Transition Type@Mix@Transition Rate#45");
    notify("M/E-2@Key1@Transition@ON Transition Type@Mix@Transition Rate#20");
    notify("M/E-2@Key1@Transition@OFF Transition Type@Mix@Transition Rate#10");
    notify("M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate#60");
    notify("PGM/PST@Misc@Transition@FTB@Transition Rate#15");
    EXPECT_EQ(cell(1, 0, 0), "M/E-1");
    EXPECT_EQ(cell(1, 1, 0), "60");
    // The padding is part of the cell's text: seven spaces before "30". The 45 sent for M/E-1's
    // OFF rate is received but not shown.
    EXPECT_EQ(cell(1, 3, 0), "       30");
    EXPECT_EQ(cell(1, 4, 0), " ");
    EXPECT_EQ(cell(1, 3, 1), "20");
    EXPECT_EQ(cell(1, 4, 1), "10");
    EXPECT_EQ(cell(1, 0, 3), "P/P");
    // The FTB rate is classified as column 11 but appears in a list of its own, list 2, at column
    // 0 and row 0.
    EXPECT_EQ(cell(2, 0, 0), "15");
    // Headers and buttons: M/E-2 has its Key (On) and Key (Off) buttons,
    // the other banks their Key button alone.
    const ButtonEntry *key2 = BT_Find(21);
    ASSERT_NE(key2, nullptr);
    EXPECT_STREQ(key2->caption, "Key (On)");
    // Button 22 is the Key (Off) button of M/E-2; 19, 35 and 38 are its counterparts for M/E-1,
    // M/E-3 and P/P.
    EXPECT_FALSE(hidden(22));
    for (int off : {19, 35, 38})
        EXPECT_TRUE(hidden(off)) << off;
    EXPECT_STREQ(BT_Find(18)->caption, "Key");
    EXPECT_STREQ(BT_Find(37)->caption, "DSK");
}

TEST_F(TransitionPages, SameKeyTransitionsEverywhere)
{
    open_page(0x32310000);
    notify("M/E-3@Key2@Transition@ON Transition Type@Mix@Transition Rate#25");
    notify("M/E-3@Key2@Transition@OFF Transition Type@Mix@Transition Rate#99");
    // With no bank independent, the rate stands unpadded, unlike M/E-1's in the mixed layout. The
    // OFF rate of 99 leaves its cell blank, because the ON rate speaks for both directions.
    EXPECT_EQ(cell(1, 5, 2), "25");
    EXPECT_EQ(cell(1, 6, 2), " ");
    for (int off : {19, 22, 35, 38})
        EXPECT_TRUE(hidden(off)) << off;
    // A bank switched to independent key transitions while the page is
    // open: the next rate brings its buttons.
    SYS_KeyTransitionPP = 1;
    // Writing the global alone changes nothing on screen. The page notices the new setting while
    // handling this rate, then shows the 7 in the OFF column and rebuilds the buttons.
    notify("PGM/PST@Key1@Transition@OFF Transition Type@Mix@Transition Rate#7");
    EXPECT_EQ(cell(1, 4, 3), "7");
    EXPECT_FALSE(hidden(38));
    EXPECT_STREQ(BT_Find(37)->caption, "DSK (On)");
    // Index 3 is P/P. The stored copy now matches the new setting, so it can serve to detect the
    // next change.
    EXPECT_EQ(SYS_KeyTransitionOLD[3], 1);
}

TEST_F(TransitionPages, MultiProgram2SubRatesAndButtons)
{
    mp2("M/E-2");
    open_page(0x32310000);
    // One bank in Multi Program 2 is enough to bring the layout with Sub rates. Buttons 50 to 53
    // are the Sub buttons of M/E-1, M/E-2, M/E-3 and P/P, and just the one for M/E-2 shows.
    EXPECT_EQ(TransPgmNowPage, 2);
    EXPECT_TRUE(hidden(50));
    EXPECT_FALSE(hidden(51));
    EXPECT_TRUE(hidden(52));
    EXPECT_TRUE(hidden(53));
    notify("M/E-2 SUB@Misc@Transition@Transition Type@Mix@Transition Rate#33");
    notify("M/E-1 SUB@Misc@Transition@Transition Type@Mix@Transition Rate#44");
    EXPECT_EQ(cell(1, 2, 1), "33");
    // The 44 for M/E-1's sub half did arrive, but that bank runs a single program, so its Sub cell
    // stays blank.
    EXPECT_EQ(cell(1, 2, 0), " ");
}

// A clip transition type FM3&4 on M/E-1 disables the Transition rate button
// of M/E-1; "Off" gives it back.
TEST_F(TransitionPages, ClipTransitionTypeDisablesTheBankRate)
{
    open_page(0x32310000);
    notify("M/E-1@Misc@Transition@Clip Transition Type#FM3&4");
    EXPECT_TRUE(disabled(17));
    // Button 20 is the same rate button for M/E-2; the clip type of one bank must not reach
    // another.
    EXPECT_FALSE(disabled(20));
    notify("M/E-1@Misc@Transition@Clip Transition Type#Off");
    EXPECT_FALSE(disabled(17));
    // A Sub button hidden for a bank in one program stays hidden.
    mp2("M/E-2");
    // Opened again so that the buttons are laid out for the new Multi Program 2 setting.
    open_page(0x32310000);
    ASSERT_TRUE(hidden(52));
    notify("M/E-3 SUB@Misc@Transition@Clip Transition Type#Off");
    // Hidden and disabled share one state field, so an "Off" that simply wrote the enabled state
    // would make this button appear.
    EXPECT_TRUE(hidden(52));
    notify("M/E-2 SUB@Misc@Transition@Clip Transition Type#FM1&2");
    EXPECT_TRUE(disabled(51));
}

TEST_F(TransitionPages, KnobPathsFollowTheOwner)
{
    open_page(0x32310000);
    // Discards the subscriptions from opening the page, so that "add" lines found later can come
    // only from creating knobs.
    sent();
    struct Row {
        int owner;
        std::vector<std::string> paths;
    } rows[] = {
        {17, {"M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate"}},
        {33, {"M/E-3@Misc@Transition@Transition Type@Mix@Transition Rate"}},
        {21,
         {"M/E-2@Key1@Transition@ON Transition Type@Mix@Transition Rate",
          "M/E-2@Key2@Transition@ON Transition Type@Mix@Transition Rate",
          "M/E-2@Key3@Transition@ON Transition Type@Mix@Transition Rate",
          "M/E-2@Key4@Transition@ON Transition Type@Mix@Transition Rate"}},
        {38,
         {"PGM/PST@Key1@Transition@OFF Transition Type@Mix@Transition Rate",
          "PGM/PST@Key2@Transition@OFF Transition Type@Mix@Transition Rate",
          "PGM/PST@Key3@Transition@OFF Transition Type@Mix@Transition Rate",
          "PGM/PST@Key4@Transition@OFF Transition Type@Mix@Transition Rate"}},
        {36, {"PGM/PST@Misc@Transition@Transition Type@Mix@Transition Rate"}},
        {49, {"PGM/PST@Misc@Transition@FTB@Transition Rate"}},
        {53, {"PGM/PST SUB@Misc@Transition@Transition Type@Mix@Transition Rate"}},
    };
    for (const Row &r : rows) {
        // One path means a single rate knob, four mean the key knobs. The owner sent with the next
        // message decides the bank and whether the ON or OFF rates are used.
        NB_Create(r.paths.size() == 1 ? nb_misc_transition_rate : nb_misc_transition_key, reinterpret_cast<intptr_t>(""));
        lmsg(LMSG_KNOBCREATE, r.owner);
        for (size_t k = 0; k < r.paths.size(); k++) {
            // Emptied for each knob, so a lookup that finds nothing compares unequal instead of
            // passing on the previous knob's path.
            char path[256] = "";
            double v = 0;
            // Key knobs are named from 1 while k counts from 0. The temporary string behind
            // c_str() lives until the end of this full expression, so the pointer is good for the
            // whole call.
            NB_GetKnob_info(r.paths.size() == 1 ? "Transition\nRate" : (std::string("Key") + std::to_string(k + 1) + "\nTrans Rate").c_str(),
                            path, &v, sizeof path);
            EXPECT_EQ(std::string(path), r.paths[k]) << r.owner << " knob " << k + 1;
        }
        // The page's own subscriptions cover the knobs.
        std::vector<std::string> adds = lines("add ");
        EXPECT_TRUE(adds.empty()) << r.owner << ": " << (adds.empty() ? "" : adds[0]);
    }
}

// ---------------------------------------------------------------- 1171

TEST_F(TransitionPages, MeMiscTransitionTypeAndClipButtons)
{
    open_page(0x11710000);
    std::vector<std::string> adds = lines("add ");
    EXPECT_TRUE(has(adds, "add M/E-1@Misc@Transition@Next Transition"));
    EXPECT_TRUE(has(adds, "add M/E-1@Misc@Transition@Clip Transition Type"));
    ASSERT_NE(BT_Find(33), nullptr); // clip transitions available
    EXPECT_EQ(BT_Find(49), nullptr);
    // The news of a next transition carries no lamp state by itself; the page answers it by
    // reading the state of each transition type.
    notify("M/E-1@Misc@Transition@Next Transition#Wipe");
    std::vector<std::string> reads = lines("read ");
    for (const char *t : {"Mix", "Nam", "Super Mix", "Preset Color Mix", "Wipe", "VQE Wipe"})
        EXPECT_TRUE(has(reads, std::string("read M/E-1@Misc@Transition@Transition Type@") + t)) << t;
    notify("M/E-1@Misc@Transition@Transition Type@Wipe#true");
    // A value that is neither "true" nor "false" must not light the lamp.
    notify("M/E-1@Misc@Transition@Transition Type@Mix#maybe");
    EXPECT_EQ(BT_GetLamp(21), 1);
    EXPECT_EQ(BT_GetLamp(17), 0);
    // FM3&4 lights its clip button and puts the type buttons out.
    notify("M/E-1@Misc@Transition@Clip Transition Type#FM3&4");
    EXPECT_EQ(ClipTransTypeBtnId, 34);
    EXPECT_EQ(BT_GetLamp(34), 1);
    EXPECT_EQ(BT_GetLamp(21), 0);
    notify("M/E-1@Misc@Transition@Clip Transition Type#Off");
    EXPECT_EQ(BT_GetLamp(34), 0);
    // Wipe lights again with no new notification for it, so the page has to remember the type
    // states while a clip type covers them.
    EXPECT_EQ(BT_GetLamp(21), 1);
    notify("M/E-1@Misc@Transition@Preset Color Mix Fill#Flat Color");
    EXPECT_STREQ(GL_PstColMixFilStr, "Flat Color");
    sent();
    press("LOCAL@M/E@Misc@Transition@Transition Type@Super Mix");
    // The LOCAL@M/E prefix is replaced by the bank of the open page. Choosing a normal type first
    // turns the clip type off and then sets the type; comparing whole vectors fixes both the order
    // and the number of lines.
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put M/E-1@Misc@Transition@Clip Transition Type#Off",
                                                      "put M/E-1@Misc@Transition@Transition Type@Super Mix#true"}));
    press("LOCAL@M/E@Misc@Transition@Transition Type@FM7&8Clip");
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put M/E-1@Misc@Transition@Clip Transition Type#FM7&8"}));
    CreatePage(0x00110000);
    std::vector<std::string> removes = lines("remove ");
    EXPECT_TRUE(has(removes, "remove M/E-1@Misc@Transition@Next Transition"));
    EXPECT_TRUE(has(removes, "remove M/E-1@Misc@Transition@Clip Transition Type"));
}

TEST_F(TransitionPages, MeMiscTransitionWithoutClipTransitions)
{
    // Must be set before the page opens, since it decides whether button 33 is created at all.
    SYS_FmemV6 = 0;
    open_page(0x14710000);
    EXPECT_EQ(BT_Find(33), nullptr);
    ASSERT_NE(BT_Find(49), nullptr); // P/P keeps its FTB knob button
    // The transition status box subscribes the clip type; the page itself
    // does not.
    std::vector<std::string> adds = lines("add ");
    EXPECT_EQ(std::count(adds.begin(), adds.end(), "add PGM/PST@Misc@Transition@Clip Transition Type"), 1);
    notify("PGM/PST@Misc@Transition@Clip Transition Type#FM1&2");
    // The notification arrives through the status box's subscription, yet the page must not take
    // it as its own clip type.
    EXPECT_EQ(ClipTransTypeBtnId, 0);
    press("LOCAL@M/E@Misc@Transition@Transition Type@Mix");
    // No clip type "Off" goes ahead of the put here, unlike on a page with clip transitions, and
    // the clip type press below sends nothing.
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put PGM/PST@Misc@Transition@Transition Type@Mix#true"}));
    press("LOCAL@M/E@Misc@Transition@Transition Type@FM1&2Clip");
    EXPECT_TRUE(lines("put ").empty());
    // This fixture's own SetUp and TearDown don't touch this setting, so the test puts it back
    // itself.
    SYS_FmemV6 = 1;
}

TEST_F(TransitionPages, SubPageOfABankAssignedToTheMainHalf)
{
    mp2("M/E-1");
    GL_MEAssign[0] = 1;
    GL_MainSubAssign[0] = 0; // the bank runs on the main half
    // The SUB pages lie 0x04000000 above the main ones: 0x11710000 for M/E-1 becomes 0x15710000.
    open_page(0x15710000);
    EXPECT_EQ(std::string(TransTypeCmdHeader), "M/E-1 SUB@Misc@Transition@");
    EXPECT_TRUE(has(lines("add "), "add M/E-1 SUB@Misc@Transition@Next Transition"));
    // The buttons are greyed because the page belongs to the half the bank isn't running on; the
    // subscriptions checked above are made all the same.
    for (int id : {17, 22, 33, 36, 50, 51, 54})
        EXPECT_TRUE(disabled(id)) << id;
    EXPECT_EQ(BT_Find(49), nullptr);
}

TEST_F(TransitionPages, MeMiscTransitionModelsAndDualLink)
{
    // Set before opening, because captions and button shapes are chosen while the page is built.
    SYS_RefSwrType = 256;
    open_page(0x12710000);
    EXPECT_STREQ(BT_Find(50)->caption, "Utility\nBus");
    EXPECT_FALSE(disabled(35));
}

// ---------------------------------------------------------------- 1172

TEST_F(TransitionPages, VideoProcessShapesItsButtons)
{
    open_page(0x11720000);
    // Each bus's pair stands in a grey frame captioned with the bus.
    const struct {
        int id;
        const char *group;
    } groups[] = {{17, "@Bkgd-A"},   {18, "@Bkgd-A"},   {19, "@Bkgd-B"},   {20, "@Bkgd-B"},   {33, "@Utility1"},
                  {34, "@Utility1"}, {35, "@Utility2"}, {36, "@Utility2"}, {37, "@Utility3"}, {38, "@Utility3"}};
    for (const auto &g : groups)
        EXPECT_STREQ(BT_Find(g.id)->group, g.group) << g.id;
    // Buttons 37 and 38, the Utility3 pair, stay hidden until the bank runs Multi Program 2, as
    // the P/P page shows next.
    EXPECT_TRUE(hidden(37));
    EXPECT_TRUE(hidden(38));
    EXPECT_FALSE(hidden(35));
    mp2("P/P");
    open_page(0x14720000);
    EXPECT_FALSE(hidden(37));
    SYS_RefSwrType = 256;
    open_page(0x13720000);
    for (int id : {35, 36, 37, 38})
        EXPECT_TRUE(hidden(id)) << id;
    // With this type a single utility pair remains, so its frame caption has neither the number
    // nor the leading "@".
    EXPECT_STREQ(BT_Find(33)->group, "Utility");
    EXPECT_STREQ(BT_Find(18)->command[0], "M/E-3@Misc@Video Process@Bkgd-A@Unity");
    // Commands are filled in for hidden buttons as well, so the hiding rests on the state alone.
    EXPECT_STREQ(BT_Find(38)->command[0], "M/E-3@Misc@Video Process@Utility3@Unity");
}

// ---------------------------------------------------------------- 1176

class ClipTransitionPage : public TransitionPages {
protected:
    // Throws away the lines sent while opening; a test that checks those must call open_page
    // instead.
    void open_clip(uint32_t id = 0x11760000)
    {
        open_page(id);
        sent();
    }
    // Addresses M/E-1 only. Tests on other banks or on a SUB page spell out their own path.
    static void clip_type(const char *v) { notify(std::string("M/E-1@Misc@Transition@Clip Transition Type#") + v); }
};

TEST_F(ClipTransitionPage, OpeningSubscribesAndClosingRemoves)
{
    open_page(0x11760000);
    std::vector<std::string> adds = lines("add ");
    for (const char *l : {"add M/E-1@Misc@Transition@Preset Color Mix Fill", "add M/E-1@Misc@Transition@Next Transition",
                          "add M/E-1@Misc@Transition@Clip Transition Type",
                          "add M/E-1@Wipe@Edge/Direction@Direction@Normal",
                          "add M/E-1@VQE Wipe@Edge/Direction@Direction@Normal",
                          "add M/E-1@Misc@Clip Transition@Clip Direction@Normal"})
        EXPECT_TRUE(has(adds, l)) << l;
    // CmdHeader has no closing "@" and ClipTransCmdHeader has one, so paths built on them must
    // differ accordingly.
    EXPECT_STREQ(CmdHeader, "M/E-1");
    EXPECT_STREQ(ClipTransCmdHeader, "M/E-1@Misc@Clip Transition@");
    CreatePage(0x00110000);
    std::vector<std::string> removes = lines("remove ");
    for (const std::string &a : adds)
        if (a.find("Direction@Normal") != std::string::npos || a.find("@Misc@Transition@") != std::string::npos) {
            EXPECT_TRUE(has(removes, "remove " + a.substr(4))) << a;
        }
}

// With clip type "Off" every button is disabled.
TEST_F(ClipTransitionPage, NoClipTypeDisablesEverything)
{
    open_clip();
    // No clip type has been reported yet, and the page treats that like "Off".
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_TRUE(disabled(id)) << id;
    clip_type("FM5&6");
    EXPECT_FALSE(disabled(17));
    EXPECT_FALSE(disabled(54));
    EXPECT_STREQ(BT_Find(34)->caption, "FM5&6\nClip");
    clip_type("Off");
    EXPECT_TRUE(disabled(52));
    // The caption falls back to FM1&2 when the type is "Off", rather than keeping the last clip.
    EXPECT_STREQ(BT_Find(34)->caption, "FM1&2\nClip");
}

// With BKGD lit and neither Wipe nor VQE Wipe as next type, Normal is lit
// and the three direction buttons are disabled.
TEST_F(ClipTransitionPage, BkgdWithoutWipeShowsNormal)
{
    open_clip();
    clip_type("FM1&2");
    EXPECT_EQ(BT_GetLamp(33), 1);
    // Lamp and state are separate: Normal is lit although the button is disabled.
    EXPECT_EQ(BT_GetLamp(49), 1);
    EXPECT_EQ(BT_GetLamp(50), 0);
    EXPECT_EQ(BT_GetLamp(51), 0);
    for (int id : {49, 50, 51})
        EXPECT_TRUE(disabled(id)) << id;
    EXPECT_FALSE(disabled(52));
    EXPECT_FALSE(disabled(53));
    EXPECT_STREQ(BT_Find(49)->group, "@BKGD Transition Direction");
    EXPECT_STREQ(BT_Find(52)->group, "@BKGD Transition Set Timing");
}

TEST_F(ClipTransitionPage, BkgdWipeDirections)
{
    open_clip();
    clip_type("FM1&2");
    sent();
    notify("M/E-1@Misc@Transition@Transition Type@Wipe#true");
    std::vector<std::string> reads = lines("read ");
    EXPECT_TRUE(has(reads, "read M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse"));
    // Only the type that became next is asked for its directions.
    EXPECT_FALSE(has(reads, "read M/E-1@VQE Wipe@Edge/Direction@Direction@Normal"));
    EXPECT_FALSE(disabled(50));
    notify("M/E-1@Wipe@Edge/Direction@Direction@Normal#false");
    notify("M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse#true");
    notify("M/E-1@Wipe@Edge/Direction@Direction@Reverse#false");
    EXPECT_EQ(BT_GetLamp(49), 0);
    EXPECT_EQ(BT_GetLamp(50), 1);
    // With both next types the lamps are either's.
    notify("M/E-1@Misc@Transition@Transition Type@VQE Wipe#true");
    notify("M/E-1@VQE Wipe@Edge/Direction@Direction@Reverse#true");
    // Button 50 is lit by Wipe's Normal/Reverse and 51 by VQE Wipe's Reverse, so two directions
    // can be lit together.
    EXPECT_EQ(BT_GetLamp(50), 1);
    EXPECT_EQ(BT_GetLamp(51), 1);
    sent();
    press("LOCAL@Normal/Reverse");
    // Pressing a lit button sends "false", and it goes to both next types, Wipe first, even though
    // VQE Wipe never reported Normal/Reverse as true.
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse#false",
                                                      "put M/E-1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse#false"}));
    press("LOCAL@Start");
    press("LOCAL@Stop");
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put M/E-1@Misc@Clip Transition@Set BKGD Start TC#Current",
                                                      "put M/E-1@Misc@Clip Transition@Set BKGD Stop TC#Current"}));
}

// A reverse clip allows only Stop, which sets the clip's start timecode.
TEST_F(ClipTransitionPage, ReverseClipAllowsOnlyStop)
{
    open_clip();
    clip_type("FM3&4");
    sent();
    press("LOCAL@Clip");
    // Index 0 is M/E-1. Choosing Clip over BKGD makes the direction and timing buttons act on the
    // clip, so their states are read afresh and the frames name the clip type.
    EXPECT_EQ(Select_btn_id[0], 34);
    EXPECT_EQ(BT_GetLamp(34), 1);
    EXPECT_EQ(BT_GetLamp(33), 0);
    std::vector<std::string> reads = lines("read ");
    EXPECT_TRUE(has(reads, "read M/E-1@Misc@Clip Transition@Clip Direction@Reverse"));
    EXPECT_STREQ(BT_Find(49)->group, "@FM3&4 Clip Direction");
    EXPECT_STREQ(BT_Find(53)->group, "@FM3&4 Clip Set Timing");
    notify("M/E-1@Misc@Clip Transition@Clip Direction@Reverse#true");
    notify("M/E-1@Misc@Clip Transition@Clip Direction@Current#true");
    EXPECT_EQ(BT_GetLamp(51), 1);
    EXPECT_TRUE(disabled(52));
    EXPECT_FALSE(disabled(53));
    press("LOCAL@Stop");
    press("LOCAL@Reverse");
    // In reverse, Stop writes the start timecode. Pressing the lit Reverse asks for "false", but
    // the buttons change only when the notification below confirms it.
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put M/E-1@Misc@Clip Transition@Set Start TC#Current",
                                                      "put M/E-1@Misc@Clip Transition@Clip Direction@Reverse#false"}));
    notify("M/E-1@Misc@Clip Transition@Clip Direction@Reverse#false");
    EXPECT_FALSE(disabled(52));
    EXPECT_TRUE(disabled(53));
    // The selection stays with the bank; another bank starts on BKGD.
    open_clip(0x12760000);
    EXPECT_EQ(BT_GetLamp(33), 1);
    open_clip(0x11760000);
    EXPECT_EQ(BT_GetLamp(34), 1);
}

TEST_F(ClipTransitionPage, TimingResetKnobDefaultsAndPresetColorKnob)
{
    open_clip();
    clip_type("FM1&2");
    sent();
    press("LOCAL@Timing Reset");
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put M/E-1@Misc@Clip Transition@Set Start TC#Clear",
                                                      "put M/E-1@Misc@Clip Transition@Set BKGD Start TC#Clear",
                                                      "put M/E-1@Misc@Clip Transition@Set BKGD Stop TC#Clear"}));
    BT_SetKnobAssign(33);
    lmsg(LMSG_KNOBDEFAULT, 2);
    BT_SetKnobAssign(34);
    lmsg(LMSG_KNOBDEFAULT, 1);
    lmsg(LMSG_KNOBDEFAULT, 2);
    BT_SetKnobAssign(-1);
    // Three default messages yield two lines, so one of them has no command to send. The assigned
    // button, 33 or 34, selects which timecodes the knob numbers stand for.
    EXPECT_EQ(lines("default "), (std::vector<std::string>{"default M/E-1@Misc@Clip Transition@Set BKGD Stop TC",
                                                          "default M/E-1@Misc@Clip Transition@Set Start TC"}));
    lmsg(LMSG_KNOBCREATE, 34);
    EXPECT_TRUE(has(lines("add "), "add M/E-1@Misc@Clip Transition@BKGD Stop TC"));
    notify("M/E-1@Misc@Transition@Preset Color Mix Fill#Flat Color");
    // Button 20 offers its color knob only while the fill is Flat Color; with a bus as the fill
    // the knob is 0.
    EXPECT_EQ(BT_Find(20)->knob, reinterpret_cast<intptr_t>(nb_me_misc_cliptrans_transtype_presetcolormix));
    notify("M/E-1@Misc@Transition@Preset Color Mix Fill#Util2 Bus");
    EXPECT_EQ(BT_Find(20)->knob, 0);
    // The timecode subscriptions of the knob columns end with the page.
    CreatePage(0x00110000);
    std::vector<std::string> removes = lines("remove ");
    EXPECT_TRUE(has(removes, "remove M/E-1@Misc@Clip Transition@BKGD Stop TC"));
}

// The Clip key of each bank's Clip Transition page, on both halves, opens
// the Clip page of that bank and half: the clip recall page inside the
// bank's Misc menu.
TEST_F(ClipTransitionPage, ClipKeyOpensTheClipPageOfItsBankAndHalf)
{
    struct Case {
        uint32_t page;
        const char *bank; // first path name
        const char *config; // M/E Config name
        int number;         // M/E number of the bank
    } cases[] = {
        {0x11760000, "M/E-1", "M/E-1", 1}, {0x12760000, "M/E-2", "M/E-2", 2}, {0x13760000, "M/E-3", "M/E-3", 3},
        {0x14760000, "PGM/PST", "P/P", 0},
    };
    for (const Case &c : cases) {
        for (uint32_t sub : {0u, 0x04000000u}) {
            // Takes the main page and then its SUB page: 0x11760000 becomes 0x15760000. The Clip
            // page expected below is that number plus 1.
            uint32_t page = c.page + sub;
            SCOPED_TRACE(std::to_string(page));
            if (sub) {
                // The SUB page works while the bank runs on the sub half.
                mp2(c.config);
                GL_MEAssign[0] = c.number;
                GL_MainSubAssign[0] = 1;
            }
            open_clip(page);
            notify(std::string(c.bank) + (sub ? " SUB" : "") + "@Misc@Transition@Clip Transition Type#FM3&4");
            const ButtonEntry *clip = BT_Find(37);
            ASSERT_NE(clip, nullptr);
            // The clip type sent just before is what enables the key; a disabled one would make
            // the touch below meaningless, so the test stops here.
            ASSERT_FALSE(disabled(37));
            EXPECT_STREQ(clip->caption, "Clip");
            // Cleared so that a request left from an earlier round can't satisfy the check after
            // the touch.
            GL_CreatePage = 0;
            // Touches the middle of the button's rectangle, so the route from screen position to
            // button is tested too.
            lmsg(MSG_TOUCHDOWN, (clip->x1 + clip->x2) / 2, (clip->y1 + clip->y2) / 2);
            EXPECT_EQ(GL_CreatePage, page + 1);
            // The touch merely records the wanted page; the test has to create it, and 0 means
            // success.
            ASSERT_EQ(CreatePage(GL_CreatePage), 0);
            EXPECT_EQ(GL_NowPage, page + 1);
            EXPECT_STREQ(GL_NowTree[3], "Clip");
            EXPECT_EQ(IsObjetype(OBJ_FM2), 1);
            GL_CreatePage = 0;
            CreatePage(0x00110000);
            // Done after the page is closed, so that the next bank's main page isn't greyed out by
            // this bank's assignment to the sub half.
            for (int r = 0; r < 4; r++)
                GL_MEAssign[r] = GL_MainSubAssign[r] = multiprogram2_me[r] = me_config_type[r] = 0;
        }
    }
}

TEST_F(ClipTransitionPage, SubPageOfABankOnTheSubHalf)
{
    mp2("M/E-2");
    GL_MEAssign[1] = 2;
    GL_MainSubAssign[1] = 1; // the bank runs on the sub half: the SUB page works
    open_clip(0x16760000);
    // 0 here goes with a page whose half is the one the bank runs on.
    EXPECT_EQ(Mainsub_status_check, 0);
    EXPECT_STREQ(CmdHeader, "M/E-2 SUB");
    notify("M/E-2 SUB@Misc@Transition@Clip Transition Type#FM1&2");
    EXPECT_FALSE(disabled(17));
    // The main page of the same bank is greyed out.
    open_clip(0x12760000);
    notify("M/E-2@Misc@Transition@Clip Transition Type#FM1&2");
    // A clip type is active, so the grey-out can only come from the bank running on the other
    // half.
    EXPECT_TRUE(disabled(17));
}

} // namespace
