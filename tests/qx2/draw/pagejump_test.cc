// Page jump window: the right-aligned entry field, the format checks, the
// configuration blocks, the service knock, the jump through the page table,
// the close codes with the top-menu lines they inject, Home, and the
// shut-down question with the board tools run through the runner.
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/win_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

using win_kit::WinTest;

class PageJump : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        SYS_RefSwrType = 0;
        SYS_PnlMFVP = 1;
        BkgdSelect = 0;
        GL_Progressbar_Restore_End = 0;
    }
    void TearDown() override
    {
        BkgdHDDTransfer_Set(0, 0);
        SYS_RefSwrType = 0;
        SYS_PnlMFVP = 0;
        BkgdSelect = 0;
        WinTest::TearDown();
    }
    static void open() { ASSERT_EQ(CreateWindow(1, "Page", 0, nullptr, 0, nullptr), 0); }
    static void enter_text(const char *text)
    {
        type_digits(text);
        press(0x20);
    }
    static std::string blank() { return std::string(11, ' '); }
    static std::string trim(const std::string &s)
    {
        size_t at = s.find_first_not_of(' ');
        return at == std::string::npos ? "" : s.substr(at);
    }
};

TEST_F(PageJump, DigitsEnterFromTheRight)
{
    open();
    EXPECT_EQ(GetWindow(), 1);
    EXPECT_EQ(field(), blank());
    type_digits("2415");
    EXPECT_EQ(field(), "       2415");
    type_digits(".20");
    EXPECT_EQ(field(), "    2415.20");
    press(0x40); // Clear
    EXPECT_EQ(field(), blank());
    // The disabled Trim, "-" and TC keys do nothing.
    type_digits("7");
    for (int code : {0x30, 0x50, 0x60})
        press(code);
    EXPECT_EQ(field(), "          7");
    EXPECT_EQ(GetWindow(), 1);
}

// Malformed numbers and numbers the page table does not offer are refused:
// the window stays, the field is blanked and the knock count is untouched.
TEST_F(PageJump, RefusedEntries)
{
    const char *rows[] = {"0", "000", ".5", "12.", "12.05", "12..3", "12.50", "12345", "2419"};
    for (const char *text : rows) {
        open();
        enter_text(text);
        EXPECT_EQ(GetWindow(), 1) << text;
        EXPECT_EQ(field(), blank()) << text;
        EXPECT_EQ(BkgdSelect, 0) << text;
        EXPECT_EQ(GL_CreatePage, 0u) << text;
        Window_Reset();
    }
}

// A refused entry stays in view, in red, until the next key: the field
// itself is blank (the next digit starts a new number, a top-menu key
// passes), only its picture shows what was refused.
TEST_F(PageJump, RefusedEntryShownInRedUntilTheNextKey)
{
    for (const char *text : {"12.05", "2210", "3311", "7313.0"}) {
        open();
        enter_text(text);
        EXPECT_EQ(GetWindow(), 1) << text;
        EXPECT_EQ(field(), blank()) << text;
        EXPECT_EQ(trim(popup::field_shown(11)), text);
        EXPECT_EQ(popup::FieldRed, 1) << text;
        type_digits("1");
        EXPECT_EQ(field(), "          1") << text;
        EXPECT_EQ(std::string(popup::field_shown(11)), "          1") << text;
        EXPECT_EQ(popup::FieldRed, 0) << text;
        Window_Reset();
    }
    // 7313.100 is a page of the table: typed whole it opens.
    GL_CreatePage = 0;
    open();
    enter_text("7313.100");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_CreatePage, 0x73130100u);
}

TEST_F(PageJump, JumpToOfferedPage)
{
    struct Row {
        const char *text;
        uint32_t id;
    } rows[] = {{"11", 0x00110000}, {"0011", 0x00110000}};
    for (const Row &r : rows) {
        GL_CreatePage = 0;
        open();
        enter_text(r.text);
        EXPECT_EQ(GetWindow(), 0) << r.text;
        EXPECT_EQ(GL_CreatePage, r.id) << r.text;
    }
}

// The configuration blocks hold for every close code: a top-menu key is
// refused the same way while the field holds a blocked number, and passes
// (without a page lookup) otherwise.
TEST_F(PageJump, ConfigurationBlocks)
{
    struct Row {
        int swr, mfvp;
        const char *text;
        bool refused;
    } rows[] = {
        {512, 1, "2414", true},   {512, 1, "02414", false}, {1024, 1, "2424", true}, {512, 1, "2431", true},
        {512, 1, "2451", false},  {0, 1, "2451", true},     {0, 1, "2414", false},   {0, 0, "7321.20", true},
        {0, 0, "7321.23", true},  {0, 1, "7321.20", false}, {0, 0, "7321.24", false},
    };
    for (const Row &r : rows) {
        SYS_RefSwrType = r.swr;
        SYS_PnlMFVP = r.mfvp;
        open();
        type_digits(r.text);
        press(0x111); // M/E 1
        EXPECT_EQ(GetWindow(), r.refused ? 1 : 0) << r.swr << " " << r.text;
        Window_Reset();
    }
    // With Enter, 02414 goes on to the page table lookup, which offers it.
    SYS_RefSwrType = 512;
    GL_CreatePage = 0;
    open();
    enter_text("02414");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_CreatePage, 0x24140000u);
}

// 4172 then 4178 open the guarded service pages; a guarded number passes
// the knock once the count is 2 and goes on like any page number.
TEST_F(PageJump, ServiceKnock)
{
    open();
    enter_text("4172");
    EXPECT_EQ(BkgdSelect, 1);
    EXPECT_EQ(GetWindow(), 1);
    enter_text("4178");
    EXPECT_EQ(BkgdSelect, 2);
    // Enter: past the knock, refused by the page table (not counted).
    enter_text("9991");
    EXPECT_EQ(BkgdSelect, 2);
    EXPECT_EQ(GetWindow(), 1);
    // A top-menu key with 9991 in the field now passes and closes.
    type_digits("9991");
    press(0x111);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(BkgdSelect, 0);

    // Without the knock the same entry is refused and counted.
    open();
    type_digits("9991");
    press(0x111);
    EXPECT_EQ(GetWindow(), 1);
    EXPECT_EQ(BkgdSelect, 1);
    // Close blanks the field first, so it passes and resets the count.
    type_digits("4172");
    press(0xF0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(BkgdSelect, 0);
}

TEST_F(PageJump, GuardedNumbersCountToo)
{
    const char *guarded[] = {"8888", "9991", "9991.1", "9991.2", "9991.3", "9991.4", "9991.9", "4196.58", "4172", "4178"};
    for (const char *g : guarded) {
        BkgdSelect = 0;
        open();
        enter_text(g);
        EXPECT_EQ(BkgdSelect, 1) << g;
        Window_Reset();
    }
    // 8888 twice brings the count to 2; the third passes the knock.
    BkgdSelect = 0;
    open();
    enter_text("8888");
    enter_text("8888");
    EXPECT_EQ(BkgdSelect, 2);
    type_digits("8888");
    press(0x174); // DIAG
    EXPECT_EQ(GetWindow(), 0);
    // Opening does not reset the count; 4178.1 is refused and counted in
    // every state.
    BkgdSelect = 2;
    open();
    enter_text("4178.1");
    EXPECT_EQ(BkgdSelect, 3);
    EXPECT_EQ(GetWindow(), 1);
}

// CloseWindow (cancel without blanking) is refused while the field holds a
// refused entry.
TEST_F(PageJump, CancelRefusedWhileFieldRefuses)
{
    open();
    type_digits("0");
    EXPECT_EQ(CloseWindow(), 0);
    EXPECT_EQ(GetWindow(), 1);
    EXPECT_EQ(field(), blank());
    EXPECT_EQ(CloseWindow(), 0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_CreatePage, 0u);
}

// Every top-menu key injects "TopMenu#<name>" once the window has closed.
TEST_F(PageJump, TopMenuKeys)
{
    struct Row {
        int code;
        const char *name;
        uint32_t page;
    } rows[] = {
        {0x111, "M/E-1", 0x11110000},   {0x112, "M/E-2", 0},      {0x113, "M/E-3", 0},        {0x114, "PGM/PST", 0},
        {0x121, "Frame Memory", 0},     {0x122, "Color Bkgd", 0}, {0x123, "Aux/Mon", 0},      {0x124, "CCR", 0},
        {0x131, "Copy/Swap", 0},        {0x132, "Misc", 0},       {0x133, "Status", 0},       {0x141, "VQE", 0},
        {0x142, "Global Effect", 0},    {0x151, "Router", 0},     {0x153, "Device", 0},       {0x154, "Macro", 0},
        {0x161, "Key Frame", 0},        {0x162, "Effect", 0},     {0x163, "Snapshot", 0},     {0x164, "Shotbox", 0},
        {0x171, "File", 0},             {0x173, "Engineering Setup", 0}, {0x174, "Diag", 0},
    };
    for (const Row &r : rows) {
        GL_CreatePage = 0;
        open();
        press(r.code);
        EXPECT_EQ(GetWindow(), 0) << r.name;
        if (r.page) {
            EXPECT_EQ(GL_CreatePage, r.page);
        }
        EXPECT_NE(log().find("LOCAL: TopMenu#" + std::string(r.name) + "\n"), std::string::npos) << r.name;
    }
    // The empty and the User Setup keys are disabled: not touchable.
    for (int code : {0x134, 0x143, 0x144, 0x152, 0x172}) {
        open();
        press(code);
        EXPECT_EQ(GetWindow(), 1) << std::hex << code;
        Window_Reset();
    }
}

TEST_F(PageJump, HomeKey)
{
    struct Row {
        int x, y;
        bool home;
    } rows[] = {{135, 107, true}, {186, 158, true}, {187, 130, false}, {150, 159, false}, {150, 170, false}};
    for (const Row &r : rows) {
        open();
        EXPECT_EQ(touch(r.x, r.y), 1);
        EXPECT_EQ(GetWindow(), r.home ? 0 : 1) << r.x << "," << r.y;
        Window_Reset();
    }
    EXPECT_NE(log().find("LOCAL: TopMenu#Top\n"), std::string::npos);
}

TEST_F(PageJump, AddFavoriteCloses)
{
    open();
    tick();
    EXPECT_EQ(key(0x80)->disabled, 0); // free favourite slots exist
    press(0x80);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(PageJump, ShutDownDuringTransferShowsInhibit)
{
    BkgdHDDTransfer_Set(0, 1);
    open();
    press(0x70);
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_NE(Window_Keys(), nullptr);
    EXPECT_EQ(Window_Keys()[0].code, 0x10); // OK only
    EXPECT_EQ(Window_Keys()[1].code, -1);
    // Once the restore progress has ended the question is asked.
    Window_Reset();
    GL_Progressbar_Restore_End = 1;
    open();
    press(0x70);
    EXPECT_EQ(GetWindow(), 5);
}

// Yes runs the shut-down: the progress box, then the log backup unless the
// data disk failed, then the halt tool; both through the runner.
TEST_F(PageJump, ShutDownRunsBoardTools)
{
    std::string order = root_.at("/var/tmp/order");
    for (const char *tool : {"/usr/sbin/logbackup2", "/usr/sbin/shalt"}) {
        std::string name = std::strrchr(tool, '/') + 1;
        root_.write(tool, "#!/bin/sh\necho \"" + name + " $*\" >> '" + order + "'\nexit 3\n");
        ASSERT_EQ(chmod(root_.at(tool).c_str(), 0755), 0);
    }
    struct Row {
        bool disk_error;
        std::string expected;
    } rows[] = {
        {false, "logbackup2 " + root_.at("/mnt/data/logs") + "\nshalt \n"},
        {true, "shalt \n"},
    };
    for (const Row &r : rows) {
        std::remove(order.c_str());
        if (r.disk_error)
            root_.write("/var/log/.datadiskerror", "");
        open();
        press(0x70);
        ASSERT_EQ(GetWindow(), 5);
        press(0x10); // Yes
        settle();
        EXPECT_EQ(GetWindow(), 7); // the progress box stays up
        // Its text is still shown after the progress redraws.
        EXPECT_EQ(px(200 + 61, 140 + 130), 0x000000u);
        EXPECT_EQ(px(200 + 61, 140 + 130 + 14), 0x000000u); // "now..."
        EXPECT_EQ(root_.exists("/var/tmp/order") ? root_.read("/var/tmp/order") : "", r.expected);
        Window_Reset();
    }
    std::string text = log();
    EXPECT_NE(text.find("system(\"logbackup2 /mnt/data/logs\" called.\n"), std::string::npos);
    EXPECT_NE(text.find("ret = 768\n"), std::string::npos);
}

// No leaves the menu running.
TEST_F(PageJump, ShutDownNo)
{
    root_.stand_in_tool("/usr/sbin/shalt");
    open();
    press(0x70);
    press(0x20); // No
    settle();
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_FALSE(root_.exists("/var/tmp/shalt.calls"));
}

// Panels, separator, title and the Home keys; the Shut down caption in its
// own colour.
TEST_F(PageJump, Drawing)
{
    open();
    tick();
    EXPECT_EQ(px(130, 90), 0xBEBEBEu);  // left panel, top bevel
    EXPECT_EQ(px(445, 90), 0xBEBEBEu);  // right panel
    EXPECT_EQ(px(440, 200), 0x6E7E7Bu); // right panel fill
    EXPECT_EQ(px(445, 170), 0x000000u); // separator
    EXPECT_EQ(px(445, 171), 0x5A5F5Fu);
    EXPECT_EQ(px(456, 191), 0xFFFFFFu); // title, font 8
    SDL_Surface *home = GFX_Get("10K_key_off");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(px(135 + 2, 107 + 2), menu_kit::surface_rgb(home, 2, 2));
    int orange = 0;
    for (int y = 107; y < 160; y++)
        for (int x = 452; x < 540; x++)
            orange += px(x, y) == 0xE48B1B;
    EXPECT_GT(orange, 0);
    // The disabled Trim key: greyed caption.
    int grey = 0;
    for (int y = 90 + 312; y < 90 + 312 + 50; y++)
        for (int x = 185 + 429; x < 185 + 429 + 50; x++)
            grey += px(x, y) == 0x8C9696;
    EXPECT_GT(grey, 0);
    // A disabled top-menu key shows the disabled picture.
    SDL_Surface *dis = GFX_Get("10K_key_dis");
    EXPECT_EQ(px(185 + 179 + 2, 90 + 135 + 2), menu_kit::surface_rgb(dis, 2, 2));
}

} // namespace
