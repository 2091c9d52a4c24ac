// The Effect status page: its tables, the status table built from the
// register cache, selection by cell and knob, the reports it takes and
// ignores, Lock, the copy from one register to another in every region
// that holds it, Delete with its effect on From and To, Rename with the
// name made safe for the put line, the button captions and grey states,
// and the labels of the detail panel.
#include "qx2/pages/effect/effect_status.h"
#include "qx2/draw/window.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/pages/effect/effect_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using effreg::EffectRegion;
using namespace effstatus;
using Lines = std::vector<std::string>;

// Checks the Effect status page from its constant tables up to the pixels of its detail panel.
// Register values put into the cache by hold() or effect_list become rows of EffectStatus when the
// page opens or a report arrives. A knob turn or a touch sets EffectStatusSel, and the buttons act
// on that register in the regions that hold it. From and To are kept in EffectFromBuf and
// EffectToBuf between presses, so EffectStatusPage resets the page state before and after each
// test.
TEST(EffectStatusTables, ButtonsKnobAndPageRow)
{
    std::string rows;
    // The button table ends at the first id that is not positive. A null group is turned into an
    // empty string, because a null pointer may not be added to a std::string.
    for (const ButtonDef *b = bt_effect_status; b->id > 0; b++)
        rows += std::to_string(b->id) + "|" + b->caption + "|" + (b->group ? b->group : "") + "|" +
                std::to_string(b->type) + "|" + b->command[0] + ";";
    EXPECT_EQ(rows, "49|Lock||1|LOCAL@Effect@Lock@Lock#*;50|From|Copy|4|LOCAL@Effect@Copy@From#*;"
                    "51|To|Copy|4|LOCAL@Effect@Copy@To#*;52|Delete||4|LOCAL@Effect@Delete@Delete#*;"
                    "53|Rename||10|LOCAL@Effect@Rename@Rename#*;");
    EXPECT_EQ(nb_effect_status[0].id, 1);
    EXPECT_STREQ(nb_effect_status[0].caption, "Register");
    EXPECT_EQ(nb_effect_status[0].first, 1);
    EXPECT_EQ(nb_effect_status[0].second, 99);
    EXPECT_STREQ(nb_effect_status[0].command, "Panel@Common@Knob0");
    // An id of -1 closes the knob table, so the page has one knob.
    EXPECT_EQ(nb_effect_status[1].id, -1);
    EXPECT_EQ(PageRow_EffectStatus.id, 0x62000000u);
    EXPECT_STREQ(PageRow_EffectStatus.path[0], "Effect");
    EXPECT_STREQ(PageRow_EffectStatus.path[1], "Status");
    EXPECT_EQ(PageRow_EffectStatus.slots[1].def, vf_effect);
    EXPECT_EQ(PageRow_EffectStatus.slots[1].arg, 0);
    bool listed = false;
    // The walk stops at the closing row with id 0xFFFFFFFF. It proves that the page is in the
    // common table and not merely defined.
    for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
        listed |= t->id == 0x62000000u;
    EXPECT_TRUE(listed);
}

TEST(EffectStatusTables, NamesAreMadeSafeForThePutLine)
{
    // Separators, spaces, slashes and colons become underscores, while a control character or a
    // byte outside ASCII ends the name. So A,B gives A_B, but AB followed by a line break and CD
    // gives AB. If the very first byte ends it, nothing is left.
    struct Row {
        const char *typed, *sent; // nullptr: nothing left
    } rows[] = {
        {"ABC", "ABC"},         {"A,B", "A_B"},           {"A#B", "A_B"},         {"A@B", "A_B"},
        {"#@,", "___"},         {"AB\x01" "CD", "AB"},     {"AB\nCD", "AB"},       {"AB\rCD", "AB"},
        {"\x03", nullptr},      {"", nullptr},            {"A B", "A_B"},         {"X\x7F", "X"},
        {"\xC3\xA9t\xC3\xA9", nullptr},                   {"AB\xC3\xA9", "AB"},   {"a/b:c", "a_b_c"},
        {"0123456789012345678901234567890123456789", "0123456789012345678901234567890"},
    };
    for (const Row &r : rows) {
        char name[32];
        // The size includes the closing zero: 32 bytes hold 31 characters, so the forty digits are
        // cut to 31.
        int rc = effect_status_clean_name(r.typed, name, sizeof name);
        if (!r.sent) {
            // After -1 the buffer is not looked at, since no usable name was produced.
            EXPECT_EQ(rc, -1) << r.typed;
            continue;
        }
        EXPECT_EQ(rc, 0) << r.typed;
        EXPECT_STREQ(name, r.sent) << r.typed;
        // None of these characters may survive, because commas, # and @ structure a put line and a
        // line break would end it.
        EXPECT_EQ(std::strpbrk(name, ",#@\r\n"), nullptr) << r.typed;
    }
}

class EffectStatusPage : public effect_kit::EffectFixture {
protected:
    void SetUp() override
    {
        effect_kit::EffectFixture::SetUp();
        effect_status_reset();
    }
    void TearDown() override
    {
        effect_kit::EffectFixture::TearDown();
        effect_status_reset();
    }
    void show() { open_page(PageRow_EffectStatus); }
    static void hold(const char *region, int n, const std::string &name, bool locked = false)
    {
        effect_list(region, effect_kit::effect_value(n, false, name, locked));
    }
    // Registers run down the columns in tens, 58 pixels across and 26 down. Register 42 is column
    // 4, row 2, so the touch lands at 120 + 232 + 25 = 377 and 165 + 52 + 10 = 227.
    static void cell(int n) { touch(120 + 58 * (n / 10) + 25, 165 + 26 * (n % 10) + 10); }
    static int count(const menu_kit::Screen &s, int x1, int y1, int x2, int y2, uint32_t colour)
    {
        int n = 0;
        // Both corners belong to the area, and a pixel counts only when its colour matches
        // exactly.
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += s.pixel(x, y) == colour;
        return n;
    }
};

TEST_F(EffectStatusPage, StatusTableFromTheCache)
{
    hold("M/E-2 Sub", 3, "subonly");
    hold("User3", 4, "USR");
    hold("VQE2", 4, "VQE", true);
    effect_list("M/E-1", effect_kit::effect_value(5, true, ""));
    show();
    // Entries are indexed by register number minus one.
    const EffectStatusEntry &three = EffectStatus[2], &four = EffectStatus[3], &five = EffectStatus[4];
    EXPECT_EQ(three.empty, 0);
    // The first region is the lowest row of the region table that holds the register. Register 3
    // is only in M/E-2 Sub, which is row 5.
    EXPECT_EQ(three.first_index, 5);
    EXPECT_STREQ(three.first_name, "M/E-2 Sub");
    EXPECT_EQ(three.first_id, 262);
    // the Sub regions' masks stand in the high word
    EXPECT_EQ(three.first_mask_high, 0x8000u);
    EXPECT_EQ(three.first_mask_low, 0u);
    EXPECT_STREQ(three.name, "subonly");
    // Register 4 is locked in VQE2 but not in User 3, its first region. A lock in a later region
    // still marks the entry, while the name comes from the first region.
    EXPECT_EQ(four.locked, 1);
    EXPECT_EQ(four.first_index, 10);
    EXPECT_STREQ(four.name, "USR");
    EXPECT_EQ(five.empty, 1);
    // A register held nowhere shows its own number in place of a name.
    EXPECT_STREQ(five.name, "5");
    EXPECT_EQ(EffectStatus[98].number, 99);
}

TEST_F(EffectStatusPage, CopyFromFiveToSevenSendsOneLinePerRegionInTableOrder)
{
    // The regions are filled in the reverse of their table order, so the order of the lines below
    // can only come from the table.
    hold("MACRO", 5, "five");
    hold("User2", 5, "five");
    hold("M/E-3", 5, "five");
    show();
    knob(1, 5);
    press("LOCAL@Effect@Copy@From");
    knob(1, 7);
    press("LOCAL@Effect@Copy@To");
    // Each line copies within one region: source and target region are the same, and only the
    // register changes from 5 to 7.
    EXPECT_EQ(puts(), (Lines{"put Effect@Effect@Copy/Merge@Copy#M/E-3,5,5,M/E-3,7,false",
                             "put Effect@Effect@Copy/Merge@Copy#User2,5,5,User2,7,false",
                             "put Effect@Effect@Copy/Merge@Copy#MACRO,5,5,MACRO,7,false"}));
    EXPECT_EQ(EffectFromBuf, 5);
    EXPECT_EQ(EffectToBuf, 7);
    // The entry for the target is updated by the press itself, with no report from outside. Index
    // 2 is M/E-3.
    EXPECT_EQ(EffectStatus[6].first_index, 2); // register 7 took 5's first region
    effreg::EffectWOName = 1;
    knob(1, 8);
    press("LOCAL@Effect@Copy@To");
    // From keeps register 5 after a copy, so a second To needs no new From. The last field is the
    // W/o Name flag shared with the other Effect pages.
    EXPECT_EQ(puts().front(), "put Effect@Effect@Copy/Merge@Copy#M/E-3,5,5,M/E-3,8,true");
}

TEST_F(EffectStatusPage, LockToggles)
{
    hold("M/E-1", 2, "two", true);
    hold("P/P", 2, "two");
    hold("Dev5", 3, "three");
    show();
    knob(1, 2);
    press("LOCAL@Effect@Lock@Lock");
    // The command covers both regions that hold the register, 0x2 plus 0x1, although only M/E-1
    // has it locked. One lock is enough to make the button unlock.
    EXPECT_EQ(puts(), (Lines{"put Effect@Effect@Lock@Lock#0000000000000003,2,2,false"}));
    // Sending the command does not change the lamp. No report has come back in this test, so it
    // stays lit.
    EXPECT_EQ(BT_GetLamp(49), 1);
    knob(1, 3);
    press("LOCAL@Effect@Lock@Lock");
    // Dev5 is bit 0 of the high word, so the mask ends in eight zeros.
    EXPECT_EQ(puts(), (Lines{"put Effect@Effect@Lock@Lock#0000000100000000,3,3,true"}));
    EXPECT_EQ(BT_GetLamp(49), 0);
}

TEST_F(EffectStatusPage, DeleteClearsFromAndTo)
{
    hold("M/E-1", 5, "five");
    hold("M/E-1", 7, "seven");
    show();
    // The rows build on each other. No leaves From 5 and To 7 alone, deleting register 7 clears
    // only To, and deleting register 5 then clears From.
    struct Row {
        int select;
        int key; // 0x10 Yes, 0x20 No
        int from, to;
        const char *line;
    } rows[] = {
        {7, 0x20, 5, 7, nullptr},
        {7, 0x10, 5, 0, "put Effect@Effect@Delete@Delete#0000000000000002,7,7"},
        {5, 0x10, 0, 0, "put Effect@Effect@Delete@Delete#0000000000000002,5,5"},
    };
    knob(1, 5);
    press("LOCAL@Effect@Copy@From");
    knob(1, 7);
    press("LOCAL@Effect@Copy@To");
    // Drops the copy line sent by To, which would otherwise be counted with the first row.
    puts();
    for (const Row &r : rows) {
        knob(1, r.select);
        press("LOCAL@Effect@Delete@Delete");
        ASSERT_EQ(GetWindow(), 5);
        window_key(r.key);
        EXPECT_EQ(puts(), r.line ? Lines{r.line} : Lines{}) << r.select;
        EXPECT_EQ(EffectFromBuf, r.from);
        EXPECT_EQ(EffectToBuf, r.to);
    }
}

TEST_F(EffectStatusPage, RenameSendsOnlyASafeName)
{
    hold("User1", 9, "NINE");
    show();
    cell(9);
    struct Row {
        const char *typed, *line;
    } rows[] = {
        {"A,B", "put Effect@Effect@Rename@Rename#0000000000000010,9,A_B"},
        {"X#1@2", "put Effect@Effect@Rename@Rename#0000000000000010,9,X_1_2"},
        {"OK\x02MORE", "put Effect@Effect@Rename@Rename#0000000000000010,9,OK"},
        {"\x1b", nullptr},
    };
    for (const Row &r : rows) {
        press("LOCAL@Effect@Rename@Rename");
        ASSERT_EQ(GetWindow(), 3);
        // The field starts with the old name in every round, so a rename that was sent does not
        // change the stored name by itself.
        EXPECT_STREQ(Input, "NINE");
        std::strcpy(Input, r.typed);
        window_key(0xE00);
        // The mask 0x10 is User 1, the one region that holds register 9. With the escape character
        // nothing is left to send, and the refusal is logged instead.
        EXPECT_EQ(puts(), r.line ? Lines{r.line} : Lines{}) << r.typed;
    }
    EXPECT_NE(log().find("nothing left of the name"), std::string::npos);
}

TEST_F(EffectStatusPage, SelectionByCellAndKnob)
{
    show();
    // A cell is 50 by 20 pixels with its edges included. Register 10 covers x 178 to 228 and y 165
    // to 185, so x 229 misses. The next row starts at y 191, so y 190 falls in the gap.
    struct Row {
        int x, y;
        int selected; // register number, 0 none
    } touches[] = {
        {120, 165, 0},        // the place of register 0: no cell
        {178, 165, 10},       // top-left corner of 10
        {228, 185, 10},       // bottom-right corner of 10 (edges included)
        {229, 185, 0},        // just outside
        {120 + 58 * 9 + 50, 165 + 26 * 9 + 20, 99},
        {120, 191, 1},
        {150, 190, 0},        // between rows
    };
    for (const Row &r : touches) {
        // The selection is put back to register 42 before each touch, so a miss is seen as 42
        // still standing.
        EffectStatusSel = 41; // register 42
        touch(r.x, r.y);
        EXPECT_EQ(EffectStatusSel + 1, r.selected ? r.selected : 42) << r.x << "," << r.y;
        if (r.selected) {
            // A touch on a cell must move the knob along with the selection, or the two would show
            // different registers.
            EXPECT_EQ(NB_GetVar(1), r.selected);
        }
    }
    EffectStatusSel = 0;
    for (int v : {0, 100, -5, 1000}) {
        knob(1, v);
        // Values outside 1 to 99 are refused, not limited: 100 must not select register 99.
        EXPECT_EQ(EffectStatusSel, 0) << v;
    }
    knob(1, 77);
    EXPECT_EQ(EffectStatusSel, 76);
    knob(2, 5); // another knob
    EXPECT_EQ(EffectStatusSel, 76);
    EXPECT_TRUE(puts().empty());
}

TEST_F(EffectStatusPage, ReportsRebuildTheTableOrAreIgnored)
{
    show();
    // The page opened on an empty cache, so the change seen next can only come from the report.
    ASSERT_EQ(EffectStatus[3].empty, 1);
    hold("M/E-1", 4, "four");
    EXPECT_EQ(EffectStatus[3].empty, 0);
    EXPECT_STREQ(EffectStatus[3].name, "four");
    // a device register (index 120) changes nothing
    EffectStatusEntry before[EFFECT_STATUS_COUNT];
    // A byte copy of the whole table lets the checks below catch a change in any entry, not only
    // in the one reported.
    std::memcpy(before, EffectStatus, sizeof before);
    hold("Dev1", 121, "dev");
    lmsg(LMSG_REGISTER, REGREPORT_EFFECT, 24, 120);
    // -1 and 99 are the first indices outside the table's 0 to 98.
    lmsg(LMSG_REGISTER, REGREPORT_EFFECT, 0, -1);
    lmsg(LMSG_REGISTER, REGREPORT_EFFECT, 0, 99);
    EXPECT_EQ(std::memcmp(before, EffectStatus, sizeof before), 0);
    // a report whose cached value is missing or has another number is ignored
    lmsg(LMSG_REGISTER, REGREPORT_EFFECT, 0, 50);
    // Index 50 is within the table, but register 51 was never put in the cache, so there is
    // nothing to build the entry from.
    EXPECT_EQ(std::memcmp(before, EffectStatus, sizeof before), 0);
    EXPECT_TRUE(puts().empty());
    EXPECT_NE(log().find("register index 120 ignored"), std::string::npos);
    // leaving the page ends the reports
    open(0x62210000);
    hold("M/E-1", 6, "six");
    // The value for register 6 arrives while another page is open, so the status table keeps its
    // old entry.
    EXPECT_EQ(EffectStatus[5].empty, 1);
}

TEST_F(EffectStatusPage, ButtonCaptionsAndGreyStates)
{
    hold("M/E-1", 1, "one");
    hold("M/E-1", 2, "two", true);
    show();
    tick();
    // Without a From both captions show dashes, even To, although the selected register 1 has a
    // name.
    EXPECT_STREQ(EffectFromStr, "From --\n--------");
    EXPECT_STREQ(EffectToStr, "To --\n--------");
    // register 1 stored, no From: only To greyed
    EXPECT_EQ((std::vector<int>{disabled(49), disabled(50), disabled(51), disabled(52), disabled(53)}),
              (std::vector<int>{0, 0, 1, 0, 0}));
    press("LOCAL@Effect@Copy@From");
    tick();
    EXPECT_STREQ(EffectFromStr, "From 1\none");
    EXPECT_STREQ(EffectToStr, "To 1\none");
    // A register cannot be copied onto itself, so To stays grey until another register is
    // selected.
    EXPECT_EQ(disabled(51), 1); // the From register itself
    knob(1, 2);
    tick();
    EXPECT_STREQ(EffectToStr, "To 2\ntwo");
    // Register 2 is locked: To, Delete and Rename, which would change it, are grey, while Lock and
    // From stay available.
    EXPECT_EQ((std::vector<int>{disabled(49), disabled(50), disabled(51), disabled(52), disabled(53)}),
              (std::vector<int>{0, 0, 1, 1, 1}));
    knob(1, 3);
    tick();
    EXPECT_STREQ(EffectToStr, "To 3\n--------");
    // Register 3 is empty and can only serve as a target, so To is the one button left enabled.
    EXPECT_EQ((std::vector<int>{disabled(49), disabled(50), disabled(51), disabled(52), disabled(53)}),
              (std::vector<int>{1, 1, 0, 1, 1}));
}

TEST_F(EffectStatusPage, DetailLabels)
{
    hold("M/E-2 Sub", 1, "one");
    hold("M/E-2", 2, "two");
    hold("M/E-2 Sub", 2, "two", true);
    show();
    tick();
    const uint32_t white = 0xFFFFFF, red = 0xFF0000;
    // ME2S at 422 only
    EXPECT_GT(count(screen, 422, 103, 450, 115, white), 0);
    EXPECT_EQ(count(screen, 398, 103, 420, 115, white), 0);
    knob(1, 2);
    tick();
    EXPECT_GT(count(screen, 398, 103, 425, 115, white), 0); // ME2
    // Colour is decided for each region: register 2 is locked in M/E-2 Sub only, so that label is
    // red while ME2 stays white. The Sub part now stands further right, after ME2.
    EXPECT_GT(count(screen, 432, 103, 455, 115, red), 0);   // Sub, locked there
    EXPECT_EQ(count(screen, 330, 118, 700, 145, 0xE48B1B), 0); // no group headers
}

} // namespace
