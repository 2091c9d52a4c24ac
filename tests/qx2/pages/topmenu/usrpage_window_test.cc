// The user pages of the page jump window: the mode column, the slot
// actions Set, ReName, Delete and COLOR with the files they write, the
// palette of user colours, the jump from a slot in use mode and the knock.
#include "qx2/runtime/page.h"
#include "tests/qx2/support/usrpage_kit.h"

namespace {

using namespace usrpage_kit;

class UserPages : public UserPageTest {};

TEST_F(UserPages, OpeningLoadsTheGroupsAndStartsInUseMode)
{
    root_.mkdirs("/mnt/data/TopMenu");
    root_.write(group_file(3), file_with(6, 0x11120000, 2, 0xFF, "M/E 2", 5));
    Shortcut_sel_mode = 1;
    open_jump();
    EXPECT_EQ(GetWindow(), 1);
    EXPECT_EQ(Shortcut_sel_mode, 0);
    EXPECT_EQ(key_set_data[2][1][2].page, 0x11120000u);
    EXPECT_STREQ(key_set_data[2][1][2].name, "M/E 2");
    // With the mode off the selection goes back to Top and Set.
    CloseWindow();
    GL_TOP_MENU_EXP = 0;
    Shortcut_Select[0] = 3;
    Shortcut_Select[1] = 4;
    open_jump();
    EXPECT_EQ(Shortcut_Select[0], 0);
    EXPECT_EQ(Shortcut_Select[1], 0);
}

TEST_F(UserPages, ModeKeysChooseTheGroupAndTheEditAction)
{
    open_jump();
    EXPECT_EQ(mode_key(3), 1); // User 3
    EXPECT_EQ(Shortcut_Select[0], 3);
    EXPECT_EQ(Shortcut_last_editmode, 3);
    mode_key(0); // Top keeps the group edit mode works on
    EXPECT_EQ(Shortcut_Select[0], 0);
    EXPECT_EQ(Shortcut_last_editmode, 3);
    mode_key(6); // Edit
    EXPECT_EQ(Shortcut_sel_mode, 1);
    EXPECT_EQ(Shortcut_Select[1], 0);
    mode_key(4);
    EXPECT_EQ(Shortcut_Select[1], 4);
    mode_key(6); // Exit
    EXPECT_EQ(Shortcut_sel_mode, 0);
    EXPECT_EQ(GetWindow(), 1);
    // Outside the column (x 172 is its excluded right edge) nothing changes.
    touch(172, 120);
    EXPECT_EQ(Shortcut_Select[0], 0);
}

// Set stores the page shown behind the window, not the number typed, and
// names it by the low four bits of the sub number: a ".20" sub-page gets the
// main number only.
TEST_F(UserPages, SetStoresThePageShownAndNamesItByItsLowFourBits)
{
    struct Row {
        uint32_t page;
        const char *name;
    } rows[] = {{0x24150020, "2415"}, {0x24150000, "2415"}, {0x24150005, "2415.5"}, {0x00120021, "  12.21"},
                {0x71420003, "7142.3"}};
    user_button_color = 0x31;
    int i = 0;
    for (const Row &r : rows) {
        GL_NowPage = r.page;
        open_jump();
        mode_key(6);
        type_digits("1111");
        grid(1 + i / 4, 1 + i % 4);
        settle();
        EXPECT_EQ(GetWindow(), 1) << r.name;
        const UserPageSlot &s = key_set_data[0][i / 4][i % 4];
        EXPECT_EQ(s.page, r.page) << r.name;
        EXPECT_STREQ(s.name, r.name);
        EXPECT_EQ(s.button_colour, 3);
        EXPECT_EQ(s.char_colour, 1);
        std::string f = file(1);
        ASSERT_EQ(f.size(), 672u);
        EXPECT_EQ(page_at(f, i), r.page);
        EXPECT_EQ(byte_at(f, i, 4), 3);
        EXPECT_EQ(byte_at(f, i, 5), 1);
        CloseWindow();
        i++;
    }
    // Set acts only on an empty slot.
    GL_NowPage = 0x33330000;
    open_jump();
    mode_key(6);
    grid(1, 2);
    EXPECT_EQ(key_set_data[0][0][1].page, 0x24150000u);
}

TEST_F(UserPages, DeleteLeavesPageZeroAndColoursFFInTheFile)
{
    root_.mkdirs("/mnt/data/TopMenu");
    root_.write(group_file(2), file_with(9, 0x11110000, 2, 3, "del", 3));
    open_jump();
    mode_key(2); // User 2
    mode_key(6);
    mode_key(4); // Delete
    grid(3, 2);  // slot 9
    std::string f = file(2);
    ASSERT_EQ(f.size(), 672u);
    EXPECT_EQ(page_at(f, 9), 0u);
    EXPECT_EQ(byte_at(f, 9, 4), 0xFF);
    EXPECT_EQ(byte_at(f, 9, 5), 0xFF);
    EXPECT_EQ(name_field(f, 9), std::string(18, '\0'));
    EXPECT_EQ(GetWindow(), 1);
    // Delete on the now empty slot does nothing more.
    root_.write(group_file(2), "marker");
    grid(3, 2);
    EXPECT_EQ(file(2), "marker");
}

TEST_F(UserPages, ColourPressedOnceSelectsTwiceOpensThriceCloses)
{
    open_jump();
    mode_key(6);
    mode_key(5);
    EXPECT_EQ(Shortcut_Select[1], 5);
    EXPECT_EQ(Shortcut_sel_color, 0);
    mode_key(5);
    EXPECT_EQ(Shortcut_sel_color, 1);
    mode_key(5);
    EXPECT_EQ(Shortcut_sel_color, 0);
    mode_key(5);
    EXPECT_EQ(Shortcut_sel_color, 1);
    mode_key(0); // any other key closes it
    EXPECT_EQ(Shortcut_sel_color, 0);
    // A new window clears the palette.
    mode_key(5);
    mode_key(5);
    ASSERT_EQ(Shortcut_sel_color, 1);
    open_jump();
    EXPECT_EQ(Shortcut_sel_color, 0);
}

TEST_F(UserPages, PaletteKeysSetTheColoursAndDefaultShowsPressedFor20Ticks)
{
    open_jump();
    mode_key(6);
    mode_key(5);
    mode_key(5);
    ASSERT_EQ(Shortcut_sel_color, 1);
    EXPECT_EQ(user_button_color, 0xFF);
    touch(372 + 5, 133 + 5); // button colour 3
    EXPECT_EQ(user_button_color, 0x3F);
    touch(256 + 42, 191 + 42); // button colour 5, its last pixel
    EXPECT_EQ(user_button_color, 0x5F);
    touch(256 + 5, 281 + 5); // character colour 1
    EXPECT_EQ(user_button_color, 0x51);
    touch(241, 140); // between two keys
    EXPECT_EQ(user_button_color, 0x51);
    // A grid key under the palette does nothing.
    touch(WinX + 17 + 5, WinY + 17 + 5);
    EXPECT_EQ(GetWindow(), 1);
    touch(331 + 5, 473 + 5); // Color Default
    EXPECT_EQ(user_button_color, 0xFF);
    EXPECT_EQ(Default_Set_mode, 20);
    for (int t = 0; t < 19; t++)
        tick(10);
    EXPECT_EQ(Default_Set_mode, 1);
    tick(10);
    EXPECT_EQ(Default_Set_mode, 0);
    // COLOR on a filled slot takes the colours (once the palette closed).
    touch(331 + 5, 473 + 5);
    touch(314 + 5, 191 + 5); // button 6
    touch(372 + 5, 339 + 5); // character 7
    EXPECT_EQ(user_button_color, 0x67);
    key_set_data[0][0][0] = {0x11110000, 0xFF, 0xFF, "a"};
    mode_key(5); // closes the palette; COLOR stays the action
    ASSERT_EQ(Shortcut_sel_color, 0);
    grid(1, 1);
    EXPECT_EQ(key_set_data[0][0][0].button_colour, 6);
    EXPECT_EQ(key_set_data[0][0][0].char_colour, 7);
    std::string f = file(1);
    EXPECT_EQ(byte_at(f, 0, 4), 6);
    EXPECT_EQ(byte_at(f, 0, 5), 7);
    EXPECT_EQ(page_at(f, 0), 0x11110000u);
}

TEST_F(UserPages, PaletteLetsTheTenKeysWork)
{
    open_jump();
    mode_key(6);
    mode_key(5);
    mode_key(5);
    type_digits("12");
    EXPECT_EQ(field(), "         12");
    press(0xF0); // Close
    settle();
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(UserPages, ReNameTypesANewNameAndReopensTheWindow)
{
    key_set_data[0][1][0] = {0x11110000, 1, 2, "old"};
    open_jump();
    mode_key(6);
    mode_key(1); // ReName
    grid(2, 1);
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_EQ(field(), "old");
    EXPECT_EQ(Shortcut_last_button, 4);
    for (const char *c = "x1234567890123456789"; *c; c++)
        WindowProc(MSG_KEY, *c, 0, 0, 0);
    EXPECT_EQ(field(), "oldx12345678901234"); // the keyboard takes 18
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    EXPECT_EQ(GetWindow(), 1);
    // At most 17 characters are kept.
    EXPECT_STREQ(key_set_data[0][1][0].name, "oldx1234567890123");
    EXPECT_EQ(name_field(file(1), 4), std::string("oldx1234567890123") + std::string(1, '\0'));
}

TEST_F(UserPages, ReNameThenCloseLeavesTheNameAndDoesNotReopen)
{
    key_set_data[0][1][0] = {0x11110000, 1, 2, "old"};
    open_jump();
    mode_key(6);
    mode_key(1);
    grid(2, 1);
    ASSERT_EQ(GetWindow(), 3);
    WindowProc(MSG_KEY, 'z', 0, 0, 0);
    WindowProc(MSG_KEY, 27, 0, 0, 0); // Close
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_STREQ(key_set_data[0][1][0].name, "old");
    EXPECT_FALSE(root_.exists(group_file(1)));
}

TEST_F(UserPages, UseModeJumpsToAFilledSlotsPage)
{
    key_set_data[1][0][1] = {0x11110000, 1, 2, "ME1"};
    key_set_data[1][0][2] = {0x12390000, 1, 2, "none"};
    open_jump();
    mode_key(2);
    // An empty slot does nothing.
    grid(1, 1);
    settle();
    EXPECT_EQ(GetWindow(), 1);
    EXPECT_EQ(GL_CreatePage, 0u);
    grid(1, 2);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
    // A page the table does not offer closes the window without a switch.
    GL_CreatePage = 0;
    open_jump();
    ASSERT_EQ(Shortcut_Select[0], 2);
    grid(1, 3);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_NE(log().find("usrpage: page 12390000 of User 2 is not offered"), std::string::npos);
}

TEST_F(UserPages, KnockValuesInTheFieldAreRefusedFirst)
{
    key_set_data[0][0][0] = {0x11110000, 1, 2, "a"};
    for (const char *knock : {"4172", "4178", "8888", "4196.58"}) {
        BkgdSelect = 0;
        open_jump();
        mode_key(1);
        type_digits(knock);
        grid(1, 1);
        EXPECT_EQ(GetWindow(), 1) << knock;
        EXPECT_EQ(BkgdSelect, 1) << knock;
        EXPECT_EQ(field(), std::string(11, ' ')) << knock;
        EXPECT_EQ(GL_CreatePage, 0u) << knock;
        CloseWindow();
    }
    // Once the knock is complete they pass.
    BkgdSelect = 2;
    open_jump();
    type_digits("8888");
    grid(1, 1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
}

TEST_F(UserPages, EditModeTouchesDisabledTopMenuPositions)
{
    // 0x134 is a disabled key of the fixed top menu; its slot is still set.
    GL_NowPage = 0x11110000;
    open_jump();
    mode_key(6);
    grid(3, 4);
    EXPECT_EQ(key_set_data[0][2][3].page, 0x11110000u);
}

} // namespace
