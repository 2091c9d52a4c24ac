// End to end: the test binary run as the menu program under Xvfb with the
// user-page mode on, against a stand-in daemon on loopback. Set, ReName,
// Delete and COLOR are touched in the page jump window; each writes the
// group's file below the test root, whose 672 bytes are checked. The menu
// program is then started again: it reads the file back (the grid of User 1
// matches the one drawn before the restart), and COLOR with the same
// colours writes the same bytes again.
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/runtime/mainloop.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace testsupport;

__attribute__((constructor)) void run_as_qx2_with_user_pages(int argc, char **argv, char **)
{
    if (!std::getenv("USRPAGE_RUN_AS_QX2"))
        return;
    GL_TOP_MENU_EXP = 1;
    std::exit(qx2_main(argc, argv));
}

// The page jump window stands at (185, 90); its keys are 40 pixels square
// and hit at their middle, the mode keys at x 115-172.
constexpr int WinX = 185, WinY = 90;
constexpr int ModeX = 143;
constexpr int ModeY[7] = {113, 168, 223, 278, 333, 388, 458};
enum Mode { Top = 0, User1 = 1, ReName = 1, Delete = 4, Colour = 5, EditExit = 6 };
// The grid of the user slots.
constexpr xmenu_stack::Rect Grid{WinX, WinY, WinX + 247, WinY + 438};

const std::string File = "/mnt/data/TopMenu/user_date1.usa";

uint32_t page_at(const std::string &f, int i)
{
    uint32_t v = 0;
    for (int k = 0; k < 4; k++)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(f[static_cast<size_t>(i) * 24 + static_cast<size_t>(k)]))
             << (8 * k);
    return v;
}
uint8_t byte_at(const std::string &f, int i, int o)
{
    return static_cast<uint8_t>(f[static_cast<size_t>(i) * 24 + static_cast<size_t>(o)]);
}
std::string name_at(const std::string &f, int i) { return f.substr(static_cast<size_t>(i) * 24 + 6, 18); }

class UserPagesEndToEnd : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        root.mkdirs("/mnt/data/TopMenu");
        ASSERT_NO_FATAL_FAILURE(start());
    }
    void start()
    {
        start_qx2(menu_kit::self_path(), {{"USRPAGE_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    // Ends the menu program and starts it again on the same root.
    void restart()
    {
        qx2.stop();
        for (int *fd : {&t, &b})
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
        text.clear();
        win.clear();
        ASSERT_NO_FATAL_FAILURE(start());
    }
    void mode(int k) { click(ModeX, ModeY[k] + 21); }
    void slot(int r, int c) { click(WinX + 17 + 54 * (c - 1) + 20, WinY + 17 + 59 * (r - 1) + 20); }
    // The page key of the title bar opens the page jump window; User 1 shows
    // the first group.
    void open_user1()
    {
        ASSERT_TRUE(open_window(40, 30, xmenu_stack::JumpKeys)) << "the page jump window did not open";
        mode(User1);
    }
    // COLOR selected, the palette opened, button colour 3 and character
    // colour 1 chosen, the palette closed again (COLOR stays selected).
    void choose_colours_3_1()
    {
        mode(Colour);
        mode(Colour);
        click(372 + 21, 133 + 21);
        click(256 + 21, 281 + 21);
        mode(Colour);
    }
    // The file once cond holds for it (empty after the deadline).
    std::string file_when(const std::function<bool(const std::string &)> &cond)
    {
        std::string f;
        wait_until([&] {
            f = root.exists(File) ? root.read(File) : std::string();
            return f.size() == kUserPageFileSize && cond(f);
        }, Long);
        return f.size() == kUserPageFileSize && cond(f) ? f : std::string();
    }
    ino_t inode() const
    {
        struct stat st{};
        return ::stat(root.at(File).c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST_F(UserPagesEndToEnd, SetReNameDeleteAndColourWriteTheFileAndARestartReadsItBack)
{
    ASSERT_NO_FATAL_FAILURE(open_user1());
    mode(EditExit); // Edit, with Set selected

    // Set on two empty slots: the page shown behind the window (Home).
    slot(1, 1);
    slot(1, 2);
    std::string f = file_when([](const std::string &x) { return page_at(x, 1) == 0x00110000; });
    ASSERT_FALSE(f.empty()) << "Set did not write " << File;
    EXPECT_EQ(page_at(f, 0), 0x00110000u);
    EXPECT_EQ(name_at(f, 0), testsupport::concat({"0011", std::string(14, '\0')}));
    EXPECT_EQ(byte_at(f, 0, 4), 0x0F); // the default colours' nibbles
    EXPECT_EQ(byte_at(f, 0, 5), 0x0F);

    // ReName on slot 1: the keyboard opens on "0011"; "new" and Enter.
    mode(ReName);
    ASSERT_TRUE(open_window(WinX + 17 + 20, WinY + 17 + 20, xmenu_stack::KeyboardKeys)) << "the keyboard did not open";
    click(4 + 372 + 20, 90 + 271 + 20); // n
    click(4 + 186 + 20, 90 + 151 + 20); // e
    click(4 + 132 + 20, 90 + 151 + 20); // w
    click(4 + 684 + 20, 90 + 211 + 20); // Enter
    f = file_when([](const std::string &x) { return x[6 + 4] != 0; });
    ASSERT_FALSE(f.empty()) << "ReName did not write " << File;
    std::string typed = f.substr(6, 7);
    EXPECT_TRUE(typed == "0011new" || typed == "0011NEW") << typed;
    EXPECT_EQ(name_at(f, 0), typed + std::string(11, '\0'));

    // The page jump window is open again, in use mode: Edit, Delete on
    // slot 2.
    ASSERT_TRUE(lines_drawn());
    mode(EditExit);
    mode(Delete);
    slot(1, 2);
    f = file_when([](const std::string &x) { return page_at(x, 1) == 0; });
    ASSERT_FALSE(f.empty()) << "Delete did not write " << File;
    EXPECT_EQ(byte_at(f, 1, 4), 0xFF);
    EXPECT_EQ(byte_at(f, 1, 5), 0xFF);
    EXPECT_EQ(name_at(f, 1), std::string(18, '\0'));

    // COLOR with button colour 3 and character colour 1 on slot 1.
    choose_colours_3_1();
    slot(1, 1);
    f = file_when([](const std::string &x) { return byte_at(x, 0, 4) == 3; });
    ASSERT_FALSE(f.empty()) << "COLOR did not write " << File;
    EXPECT_EQ(byte_at(f, 0, 5), 1);

    // The whole file: slot 1 filled, slot 2 deleted, the rest empty.
    std::string want(kUserPageFileSize, '\0');
    want.replace(0, 4, std::string("\x00\x00\x11\x00", 4));
    want[4] = 3;
    want[5] = 1;
    want.replace(6, typed.size(), typed);
    want[24 + 4] = static_cast<char>(0xFF);
    want[24 + 5] = static_cast<char>(0xFF);
    EXPECT_EQ(f, want);
    const std::string before = f;

    // The grid of User 1 as the window shows it when it opens.
    mode(EditExit);
    click(WinX + 425 + 20, WinY + 10 + 20); // Close
    ASSERT_NO_FATAL_FAILURE(open_user1());
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot grid1 = shot();
    ASSERT_NE(grid1, nullptr);

    // A new start reads the file: the same grid.
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_NO_FATAL_FAILURE(open_user1());
    menu_kit::Shot grid2 = shot_until([&](const menu_kit::Shot &s) { return differing(grid1, s, Grid) == 0; });
    EXPECT_NE(grid2, nullptr) << "the grid of User 1 differs after the restart by "
                              << differing(grid1, shot(), Grid) << " pixels";

    // COLOR with the same colours saves the same bytes again.
    const ino_t old = inode();
    mode(EditExit);
    choose_colours_3_1();
    slot(1, 1);
    ASSERT_TRUE(wait_until([&] { return inode() != old && inode() != 0; }, Long)) << "COLOR did not save again";
    EXPECT_EQ(root.read(File), before);
}

} // namespace
