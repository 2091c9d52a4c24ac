// Copy/Swap pages in the menu runtime: the lists and knobs of each page,
// the grouping of the grouped lists, the availability of Copy and Swap,
// and the lines Copy, Swap and Undo send.
#include "qx2/objects/ls_status.h"
#include "qx2/pages/operation/pc_copy.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class CopySwap : public edge_page_kit::VqePageTest {
protected:
    void SetUp() override
    {
        edge_page_kit::VqePageTest::SetUp();
        pc_copy_Reset();
        SYS_3DMode = 0;
    }
    void TearDown() override
    {
        edge_page_kit::VqePageTest::TearDown();
        pc_copy_Reset();
        SYS_3DMode = 0;
        GL_ProcStatus[3] = 0;
    }
    void show(uint32_t id)
    {
        ASSERT_EQ(open(id), id);
        sent();
    }
    static void pick(int side, int row) { lmsg(LMSG_LISTSEL, side, row); }
    static void knob(int side, int value) { lmsg(LMSG_KNOBVAR, side, value); }
    // 1 when Copy and Swap are both greyed, 0 when both are enabled.
    static int copy_swap_grey()
    {
        int c = BT_GetVisible(49), s = BT_GetVisible(50);
        EXPECT_EQ(c, s);
        return c;
    }
    // 1 when the row is drawn grey in both lists, 0 when in neither.
    static int row_grey(int row)
    {
        int a = LS_GetStatus(1, 1, row), b = LS_GetStatus(2, 1, row);
        EXPECT_EQ(a, b) << row;
        return a;
    }
    static void data_select(const char *value)
    {
        SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Copy/Swap@Data Select"), MsgArg(value), 0, 0);
    }
    static void dual_proc_vqe(bool on)
    {
        SYS_MyVqeMax = 1;
        DEV_MyVqe[0] = &DEV_Vqe[0];
        DEV_Vqe[0].funclist[129] = on ? 1 : 0;
        GL_ProcStatus[3] = 1;
    }
    top_menu_memory_kit::Memory top_menu_;
};

TEST_F(CopySwap, KeyCopyOfMe2Key1OntoPpDsk3)
{
    show(0x31120000);
    pick(1, 4);  // M/E-2 Key1
    pick(2, 14); // P/P DSK3
    EXPECT_EQ(NB_GetVar(1), 5);
    EXPECT_EQ(NB_GetVar(2), 15);
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Copy#2,3,18,0,1,20,0"}));
    EXPECT_EQ(BT_GetVisible(54), 0);
    press("LOCAL@Copy/Swap@Swap");
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Swap#2,3,18,0,1,20,0", "put Copy/Swap@Undo#true"}));
}

struct PageCase {
    uint32_t id;
    int rows;
    int columns; // 2 plain, 3 grouped
    const char *row0, *last;
};
const PageCase kPages[] = {
    {0x31110000, 4, 2, "M/E-1", "P/P"},
    {0x31120000, 16, 3, "Key1", "DSK4"},
    {0x31130000, 4, 3, "Wipe", "Wipe"},
    {0x31130100, 4, 3, "Wipe", "Wipe"},
    {0x31140000, 4, 3, "VQE Wipe", "VQE Wipe"},
    {0x31150000, 38, 3, "Wipe Border", "Bkgd2 Matte"},
    {0x31160000, 152, 3, "Wipe Border Color1", "Ch8 Trail"},
    {0x31170000, 4, 2, "VQE CH1", "VQE CH4"},
    {0x24310000, 2, 2, "CCR1", "CCR2"},
    {0x24510000, 2, 2, "CCR1", "CCR2"},
};

TEST_F(CopySwap, EachPageBuildsBothListsAndKnobs)
{
    for (const PageCase &c : kPages) {
        pc_copy_Reset();
        show(c.id);
        SCOPED_TRACE(c.id);
        for (int list = 1; list <= 2; list++) {
            EXPECT_EQ(LS_GetNData(list), c.rows);
            EXPECT_STREQ(LS_GetData(list, 0, 0), "1");
            EXPECT_STREQ(LS_GetData(list, 0, c.rows - 1), std::to_string(c.rows).c_str());
            EXPECT_STREQ(LS_GetData(list, c.columns - 1, 0), c.row0);
            EXPECT_STREQ(LS_GetData(list, c.columns - 1, c.rows - 1), c.last);
        }
        bool ccr = (c.id >> 24) == 0x24;
        EXPECT_EQ(LS_GetNowLine(1), 0);
        EXPECT_EQ(LS_GetNowLine(2), ccr ? 1 : 0);
        EXPECT_EQ(NB_GetVar(1), 1);
        EXPECT_EQ(NB_GetVar(2), ccr ? 2 : 1);
        EXPECT_EQ(CopyMax, c.rows);
        EXPECT_EQ(BT_GetVisible(54), 1);
        EXPECT_EQ(copy_swap_grey(), 0);
        EXPECT_TRUE(menu_kit::picture_at(screen, "migiya", 385, 250, 8, 8));
    }
}

// The group word shows on the first row of a group, on every "Color" row,
// per effects-processor channel, and on the top row.
TEST_F(CopySwap, GroupedListShowsGroupWords)
{
    show(0x31160000);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "M/E-1");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "");
    EXPECT_STREQ(LS_GetData(1, 1, 23), "M/E-2");
    EXPECT_STREQ(LS_GetData(1, 1, 92), "FM1");
    EXPECT_STREQ(LS_GetData(1, 1, 93), "FM2");
    for (int r = 94; r < 98; r++)
        EXPECT_STREQ(LS_GetData(1, 1, r), "Color") << r;
    EXPECT_STREQ(LS_GetData(1, 1, 98), "VQE");
    EXPECT_STREQ(LS_GetData(1, 1, 99), "");
    EXPECT_STREQ(LS_GetData(1, 1, 105), "VQE"); // Ch2
    EXPECT_STREQ(LS_GetData(1, 2, 105), "Ch2 Bkgd");
    // Scrolled down by a selection: the new top row shows its group word.
    knob(1, 41);
    int top = LS_GetTopLine(1);
    ASSERT_GT(top, 23);
    ASSERT_LT(top, 40);
    EXPECT_STREQ(LS_GetData(1, 1, top), "M/E-2");
    knob(1, 1);
    EXPECT_STREQ(LS_GetData(1, 1, top), "");
}

TEST_F(CopySwap, SelectionsOutsideTheRowsChangeNothing)
{
    show(0x31110000);
    pick(1, 2);
    knob(2, 4);
    for (auto [msg, side, v] : {std::tuple{LMSG_LISTSEL, 1, 4}, std::tuple{LMSG_LISTSEL, 2, -1},
                                std::tuple{LMSG_KNOBVAR, 1, 0}, std::tuple{LMSG_KNOBVAR, 2, 5},
                                std::tuple{LMSG_LISTSEL, 3, 0}, std::tuple{LMSG_KNOBVAR, 0, 1}})
        lmsg(msg, side, v);
    EXPECT_EQ(SelectA, 2);
    EXPECT_EQ(SelectB, 3);
    EXPECT_EQ(LS_GetNowLine(2), 3);
    EXPECT_EQ(NB_GetVar(1), 3);
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Copy#0,4,0,0,1,0,0"}));
}

// Reopening the Wipe page after Key Wipe: the Key Wipe list, its button
// lit, the rows kept (or back to 0 beyond the list).
TEST_F(CopySwap, WipePageKeepsItsDataSetAndRows)
{
    show(0x31130000);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    data_select("Key Wipe");
    EXPECT_EQ(LS_GetNData(1), 16);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_EQ(BT_GetOnOff(51), 0);
    pick(1, 9);
    pick(2, 2);
    show(0x31110000);
    EXPECT_EQ(SelectA, 0); // beyond the M/E list
    EXPECT_EQ(SelectB, 2);
    pick(1, 3);
    show(0x31130000);
    EXPECT_EQ(WipeWhich, 1);
    EXPECT_EQ(LS_GetNData(1), 16);
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Key1 Wipe");
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    // Copy, then a data-set change: Undo greyed again.
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Copy#4,2,31,0,2,30,0"}));
    EXPECT_EQ(BT_GetVisible(54), 0);
    data_select("Wipe");
    EXPECT_EQ(BT_GetVisible(54), 1);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    // Any other value only lights nothing and keeps the list.
    data_select("wipe");
    EXPECT_EQ(LS_GetNData(1), 4);
}

TEST_F(CopySwap, SubWipeRowsOfBanksWithoutMultiProgram2AreGrey)
{
    mp2(1, true); // M/E-2
    show(0x31130100);
    data_select("Sub Wipe");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Sub Wipe");
    EXPECT_EQ(ListDataGray[0], 1);
    EXPECT_EQ(ListDataGray[1], 0);
    EXPECT_EQ(ListDataGray[2], 1);
    EXPECT_EQ(ListDataGray[3], 1);
    for (int r = 0; r < 4; r++)
        EXPECT_EQ(row_grey(r), r == 1 ? 0 : 1) << r;
    EXPECT_EQ(copy_swap_grey(), 1); // rows 0 and 0
    pick(1, 1);
    EXPECT_EQ(copy_swap_grey(), 1);
    pick(2, 1);
    EXPECT_EQ(copy_swap_grey(), 0);
    press("LOCAL@Copy/Swap@Swap");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Swap#4,7,26,0,7,26,0"}));
    knob(2, 4);
    EXPECT_EQ(copy_swap_grey(), 1);
    // Reopened on the Sub Wipe set with its button lit.
    show(0x31130100);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_EQ(copy_swap_grey(), 1);
}

TEST_F(CopySwap, Type256GreysFlag10Rows)
{
    switcher(256);
    show(0x31150000);
    struct {
        int row;
        bool grey;
    } rows[] = {{6, true}, {8, true}, {4, false}, {33, true}, {35, true}, {37, true}, {36, false}, {15, true}};
    for (auto r : rows) {
        EXPECT_EQ(row_grey(r.row), r.grey ? 1 : 0) << r.row;
        pick(1, r.row);
        pick(2, 0);
        EXPECT_EQ(copy_swap_grey(), r.grey ? 1 : 0) << r.row;
        pick(1, 0);
        pick(2, r.row);
        EXPECT_EQ(copy_swap_grey(), r.grey ? 1 : 0) << r.row;
    }
    // On another type the same rows are neither grey nor held back.
    switcher(2);
    show(0x31150000);
    for (auto r : rows)
        EXPECT_EQ(row_grey(r.row), 0) << r.row;
    pick(1, 37);
    EXPECT_EQ(copy_swap_grey(), 0);
}

TEST_F(CopySwap, DualLinkAnd3DGreyMe3AndOnSomeTypesMe1)
{
    struct Case {
        int model, line, three_d;
        bool me1, me3;
    } cases[] = {
        {2, 6, 0, false, true}, {32, 6, 0, true, true}, {128, 6, 0, true, true}, {2, 1, 1, false, true},
        {32, 1, 1, true, true}, {2, 1, 0, false, false}, {128, 1, 0, false, false},
    };
    for (const Case &c : cases) {
        switcher(c.model, c.line);
        SYS_3DMode = c.three_d;
        for (uint32_t page : {0x31110000u, 0x31120000u, 0x31140000u}) {
            pc_copy_Reset();
            show(page);
            int me3 = page == 0x31110000u ? 2 : page == 0x31120000u ? 8 : 2;
            pick(2, CopyMax - 1); // P/P
            EXPECT_EQ(copy_swap_grey(), c.me1 ? 1 : 0) << c.model << " " << page;
            pick(1, me3);
            EXPECT_EQ(copy_swap_grey(), c.me3 ? 1 : 0) << c.model << " " << page;
        }
    }
    // In 3D mode a colour row with flag 0x40 is not held back by it; in
    // dual link it is.
    switcher(2, 1);
    SYS_3DMode = 1;
    pc_copy_Reset();
    show(0x31160000);
    pick(1, 92); // FM1 Color
    pick(2, 94); // Color Bkgd1 Color1
    EXPECT_EQ(copy_swap_grey(), 0);
    SYS_3DMode = 0;
    switcher(2, 6);
    pick(2, 95);
    EXPECT_EQ(copy_swap_grey(), 1);
}

TEST_F(CopySwap, VqeChannelsAndTheirUndo)
{
    show(0x31170000);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    pick(1, 0);
    pick(2, 2);
    press("LOCAL@Copy/Swap@Undo"); // nothing done yet
    press("LOCAL@Copy/Swap@Swap");
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Swap@VQE#1,3", "put Copy/Swap@Undo@VQE#1", "put Copy/Swap@Undo@VQE#3"}));
    EXPECT_EQ(BT_GetVisible(54), 0);
    press("LOCAL@Copy/Swap@Copy");
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Copy@VQE#1,3", "put Copy/Swap@Undo@VQE#3"}));
    // A selection ends what can be undone.
    pick(2, 1);
    EXPECT_EQ(BT_GetVisible(54), 1);
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), Lines{});
    data_select("VQE Ch5-Ch8");
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "VQE CH5");
    pick(2, 3);
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Copy@VQE#5,8"}));
}

TEST_F(CopySwap, DualProcessorVqeCopiesWithinAPair)
{
    dual_proc_vqe(true);
    show(0x31170000);
    struct {
        int a, b;
        bool grey;
    } rows[] = {{0, 1, false}, {1, 2, true}, {2, 3, false}, {3, 0, true}, {1, 0, false}};
    for (auto r : rows) {
        pick(1, r.a);
        pick(2, r.b);
        EXPECT_EQ(copy_swap_grey(), r.grey ? 1 : 0) << r.a << " " << r.b;
    }
    dual_proc_vqe(false);
    pick(2, 2);
    EXPECT_EQ(copy_swap_grey(), 0);
}

TEST_F(CopySwap, Type256VqePageHasTwoChannels)
{
    switcher(256);
    show(0x31170000);
    EXPECT_EQ(LS_GetNData(1), 2);
    ASSERT_NE(BT_Find(51), nullptr);
    EXPECT_STREQ(BT_Find(51)->caption, "VQE\nCh1-Ch2");
    data_select("VQE Ch5-Ch8");
    EXPECT_EQ(LS_GetNData(1), 4);
    pick(1, 2); // VQE CH7: flag 0x08 is no type 256 rule
    EXPECT_EQ(copy_swap_grey(), 0);
}

TEST_F(CopySwap, VqeChannelsOfADualLinkProcessor)
{
    edge_page_kit::Processors p;
    p.models = {1, 1};
    p.line[0] = 6;
    processors(p);
    show(0x31170000);
    pick(2, 1);
    EXPECT_EQ(copy_swap_grey(), 0);
    pick(2, 2); // CH3, flag 0x04
    EXPECT_EQ(copy_swap_grey(), 1);
    SYS_RefVqeActiveLine[0] = 1;
    SYS_3DMode = 1;
    pick(2, 3);
    EXPECT_EQ(copy_swap_grey(), 1);
}

TEST_F(CopySwap, CcrSidesAreNeverTheSameCorrector)
{
    show(0x24310000);
    pick(1, 1);
    EXPECT_EQ(SelectB, 0);
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(NB_GetVar(2), 1);
    knob(2, 2);
    EXPECT_EQ(SelectA, 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    press("LOCAL@Copy/Swap@Copy");
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Copy#12,5,104,0,5,105,0", "put Copy/Swap@Undo#true"}));
    // Reopened: CCR1 onto CCR2 again.
    pick(1, 1);
    show(0x24510000);
    EXPECT_EQ(SelectA, 0);
    EXPECT_EQ(SelectB, 1);
}

TEST_F(CopySwap, CcrPageLockedInDualLinkAnd3D)
{
    for (int three_d : {0, 1}) {
        switcher(2, three_d ? 1 : 6);
        SYS_3DMode = three_d;
        show(0x24310000);
        EXPECT_EQ(BT_GetVisible(49), 1);
        EXPECT_EQ(BT_GetVisible(50), 1);
        EXPECT_EQ(BT_GetVisible(54), 1);
        lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Copy/Swap@Copy"));
        EXPECT_EQ(sent(), Lines{});
        // The 6444X page has no such lock.
        show(0x24510000);
        EXPECT_EQ(copy_swap_grey(), 0);
        press("LOCAL@Copy/Swap@Swap");
        EXPECT_EQ(sent(), (Lines{"put Copy/Swap@Swap#12,5,104,0,5,105,0"}));
    }
}

// The pages as they stand on the screen: the Key page with M/E-2 Key1
// onto P/P DSK3 after a Copy, the Sub Wipe set with its grey rows, the
// colour list of switcher type 256 scrolled into the VQE channels, and the
// CCR page. Each is compared with tests/qx2/refs/<name>.png
// (PANEL_WRITE_REFS=1 writes them).
TEST_F(CopySwap, PagesMatchTheirReferences)
{
    struct Case {
        uint32_t page;
        const char *ref;
        void (*before)();
    } cases[] = {
        {0x31120000, "copyswap_key",
         [] {
             knob(1, 5);
             knob(2, 15);
             press("LOCAL@Copy/Swap@Copy");
         }},
        {0x31130100, "copyswap_subwipe",
         [] {
             data_select("Sub Wipe");
             knob(2, 2);
         }},
        {0x31160000, "copyswap_color_256",
         [] {
             knob(1, 112);
             knob(2, 126);
         }},
        {0x24310000, "copyswap_ccr", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ref);
        pc_copy_Reset();
        if (c.page == 0x31160000)
            switcher(256);
        if (c.page == 0x31130100)
            mp2(2, true);
        show(c.page);
        if (c.before)
            c.before();
        for (int i = 0; i < 5; i++)
            tick(50);
        EXPECT_EQ(swr_page_kit::ref_diff(screen.surface(), 0, 0, 799, 599, c.ref), 0)
            << "the page differs from tests/qx2/refs/" << c.ref << ".png";
    }
}

} // namespace
