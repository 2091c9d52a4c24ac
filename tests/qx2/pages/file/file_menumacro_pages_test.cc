// The Menu Macro File page and its File Edit page in-process: the Register
// side built from the menu-macro registers (empty registers have no row
// entry), the editing buttons of the File Edit page by lock, store and the
// register being edited, and the File page's deafness to panel macro
// register reports.
#include "qx2/pages/file/pc_file_menumacro.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/pc_file_macro.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/pages/menumacro/mm_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint32_t kFilePage = 0x71440000, kEditPage = 0x71440001;

class MenuMacroFilePages : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        file_lists_Reset();
        MenuMacro_Reset();
        GL_MenuMacro_Edit = 0;
        GL_MenuMacro_Current_No = 0;
        mm_kit::fill_register(3, {2}, "THREE");
        mm_kit::fill_register(5, {1, 1}, "FIVE");
        reg_data[4].lock = 1;
        mm_kit::fill_register(99, {1}, "LAST");
    }
    void TearDown() override
    {
        CreatePage(0x00110000);
        GL_MenuMacro_Edit = 0;
        GL_MenuMacro_Current_No = 0;
        MenuMacro_Reset();
        file_lists_Reset();
        PageTest::TearDown();
    }
    static bool enabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
    // The File Edit page on Register with row `r` selected; its buttons
    // evaluated at the next tick.
    static void edit_row(int r)
    {
        DevC = STORE_REGISTER;
        open(kEditPage);
        lmsg(LMSG_LISTSEL, 1, r);
        tick();
    }
};

TEST_F(MenuMacroFilePages, RegisterSideHoldsTheRegistersThatHoldEvents)
{
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    open(kFilePage);
    ASSERT_EQ(ListA.size(), 99u);
    EXPECT_STREQ(ListA[2].name, "THREE");
    EXPECT_STREQ(ListA[4].name, "FIVE");
    EXPECT_STREQ(ListA[98].name, "LAST");
    EXPECT_EQ(existnum(SIDE_A, 2), 1);
    EXPECT_EQ(existnum(SIDE_A, 0), 0);
    EXPECT_EQ(register_lock(SIDE_A, 4, 0, 0), 1);
    EXPECT_EQ(RegionGrp, 33);
    // A register emptied is gone from the side at the next build.
    mm_current_register_all_dele(reg_data[2].events);
    reg_data[2].events = nullptr;
    menu_macro_register_init(SIDE_A);
    EXPECT_EQ(existnum(SIDE_A, 2), 0);
}

TEST_F(MenuMacroFilePages, PanelMacroReportsChangeNeitherList)
{
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    open(kFilePage);
    const std::string before = cell(1, 1, 2);
    notify("Macro@Register@List#3,,PANELMAC,,0,0");
    lmsg(LMSG_REGISTER, 9, 0, 2);
    tick();
    EXPECT_EQ(cell(1, 1, 2), before);
    EXPECT_STREQ(ListA[2].name, "THREE");
}

TEST_F(MenuMacroFilePages, LockedOrNamelessRowsOfferNeitherRenameNorDelete)
{
    struct Case {
        int row;
        bool rename_delete;
    };
    for (const Case &c : {Case{2, true}, Case{4, false}, Case{0, false}}) {
        edit_row(c.row);
        EXPECT_EQ(enabled(3), c.rename_delete) << c.row;
        EXPECT_EQ(enabled(4), c.rename_delete) << c.row;
        EXPECT_TRUE(enabled(5)) << c.row;
        EXPECT_EQ(List_Button_Detail_Redraw, 0);
    }
}

TEST_F(MenuMacroFilePages, EditDoorOnlyOnTheRegisterBeingEdited)
{
    GL_MenuMacro_Edit = 1;
    GL_MenuMacro_Current_No = 5;
    edit_row(2);
    EXPECT_FALSE(enabled(5));
    lmsg(LMSG_LISTSEL, 1, 4);
    tick();
    EXPECT_TRUE(enabled(5));
}

TEST_F(MenuMacroFilePages, EditDoorClosedOnAStore)
{
    DevC = STORE_HDD;
    open(kEditPage);
    tick();
    EXPECT_FALSE(enabled(5));
    EXPECT_EQ(f_is_register, 0);
}

TEST_F(MenuMacroFilePages, SelectingARowMakesItTheEditedRegister)
{
    edit_row(4);
    EXPECT_EQ(register_list1, 5);
    lmsg(LMSG_KNOBVAR, 1, 3);
    EXPECT_EQ(register_list1, 3);
    lmsg(LMSG_LISTFLASH, 1);
    EXPECT_EQ(register_list1, 1);
}

// A hard-disk side left in the power-on auto-load directory shows "SYSTEM"
// on entry, side A and side B alike.
TEST_F(MenuMacroFilePages, FilePageTurnsTheAutoLoadDirectoryToSystem)
{
    DevA = DevB = STORE_HDD;
    std::snprintf(DirA, sizeof DirA, "PWON_LD");
    std::snprintf(DirA_HDD, sizeof DirA_HDD, "PWON_LD");
    std::snprintf(DirB, sizeof DirB, "PWON_LD");
    open(kFilePage);
    EXPECT_STREQ(DirA, "SYSTEM");
    EXPECT_STREQ(DirA_HDD, "SYSTEM");
    EXPECT_STREQ(DirB, "SYSTEM");
}

} // namespace
