// The page set window (kind 11) and the initial page window (kind 12): the
// numbers they take, the lines they send and the numbers they refuse.
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/usrpage_kit.h"

#include <algorithm>
#include <vector>

namespace {

using namespace usrpage_kit;

class PageEntryTest : public UserPageTest {
protected:
    void SetUp() override
    {
        UserPageTest::SetUp();
        ASSERT_TRUE(daemon.open());
    }
    void TearDown() override
    {
        daemon.close();
        UserPageTest::TearDown();
    }
    // Lines sent since the last call, waited for up to a deadline when one
    // is expected.
    std::vector<std::string> sent_now() { return daemon.sent(); }
    void enter(int kind, const char *text)
    {
        ASSERT_EQ(CreateWindow(kind, kind == 11 ? "Page Set" : "Initial Page", "0001", "9999", 0, 0), 0);
        type_digits(text);
        press(0x20);
    }
    static bool has(const std::vector<std::string> &v, const std::string &line)
    {
        return std::find(v.begin(), v.end(), line) != v.end();
    }
    menu_kit::StubDaemon daemon;
};

class PageSet : public PageEntryTest {};
class InitialPage : public PageEntryTest {};

TEST_F(PageSet, WindowOpensWithTheTenKeySideOnly)
{
    ASSERT_EQ(CreateWindow(11, "Page Set", 0, 0, 0, 0), 0);
    EXPECT_EQ(GetWindow(), 11);
    EXPECT_EQ(WinX, 185);
    EXPECT_EQ(WinY, 90);
    EXPECT_EQ(field(), std::string(11, ' '));
    int n = 0;
    for (WindowKeyRow *r = Window_Keys(); r->code > 0; r++, n++) {
        EXPECT_TRUE(r->code < 0x70 || r->code == 0xF0) << std::hex << r->code; // no Shut down, Favorite or top-menu keys
        if (r->code == 0x30 || r->code == 0x50 || r->code == 0x60) {
            EXPECT_EQ(r->disabled, 1);
        }
    }
    EXPECT_EQ(n, 17);
    EXPECT_EQ(key(0xF0)->x, 425);
    EXPECT_EQ(key(0x10)->x, 267);
    EXPECT_EQ(key(0x10)->y, 371);
}

// ".7" is menu macro 7 (an empty register: its default name); ".05" is read
// without a format check as sub 5; a user page goes in as a page; ".0", ".100", a page that is not a user page
// and a number nothing offers are refused.
TEST_F(PageSet, NumbersGiveMacroOrPageAndTheShortcutLine)
{
    struct Row {
        const char *typed;
        const char *line; // null: refused
    } rows[] = {
        {".7", "put Info@Operation Setup Data@Shortcut Name@1#1,1,00000007,0,MMCR7"},
        {".05", "put Info@Operation Setup Data@Shortcut Name@1#1,1,00000005,0,MMCR5"},
        {".12", "put Info@Operation Setup Data@Shortcut Name@1#1,1,00000012,0,MMCR12"},
        {".99", "put Info@Operation Setup Data@Shortcut Name@1#1,1,00000099,0,MMCR99"},
        {"1111", "put Info@Operation Setup Data@Shortcut Name@1#1,0,11110000,0,"},
        {".0", nullptr},
        {".100", nullptr},
        {".", nullptr},
        {"7777", nullptr}, // the colour checker: offered, not a user page
        {"1239", nullptr},
        {"123456789", nullptr},
    };
    for (const Row &r : rows) {
        sent_now();
        enter(11, r.typed);
        if (r.line) {
            EXPECT_EQ(GetWindow(), 0) << r.typed;
            // A page shortcut takes the page's name for its caption.
            std::string want = r.line;
            if (want.find(",0,11110000,0,") != std::string::npos) {
                char name[32];
                page_to_name(0x11110000, name, sizeof name);
                want += name;
            }
            std::vector<std::string> lines;
            ASSERT_TRUE(testsupport::wait_until(
                [&] {
                    auto more = sent_now();
                    lines.insert(lines.end(), more.begin(), more.end());
                    return has(lines, want);
                },
                15000))
                << r.typed << ": " << testing::PrintToString(lines);
        } else {
            EXPECT_EQ(GetWindow(), 11) << r.typed;
            EXPECT_EQ(field(), std::string(11, ' ')) << r.typed;
            EXPECT_NE(log().find("page_get_quit: \"" + std::string(r.typed) + "\" refused"), std::string::npos)
                << r.typed;
            CloseWindow();
        }
        EXPECT_EQ(BkgdSelect, 0);
    }
}

TEST_F(PageSet, CloseAndBlankEnterCloseWithoutAssigning)
{
    enter(11, "");
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(CreateWindow(11, "Page Set", 0, 0, 0, 0), 0);
    type_digits(".7");
    press(0xF0);
    EXPECT_EQ(GetWindow(), 0);
    // A marker line proves nothing went before it.
    Net_SendCommand("get marker");
    std::vector<std::string> lines;
    ASSERT_TRUE(testsupport::wait_until(
        [&] {
            auto more = sent_now();
            lines.insert(lines.end(), more.begin(), more.end());
            return has(lines, "get marker");
        },
        15000));
    for (const std::string &l : lines)
        EXPECT_EQ(l.find("Shortcut Name"), std::string::npos) << l;
}

TEST_F(InitialPage, WindowOpensWithItsKeysAndField)
{
    ASSERT_EQ(CreateWindow(12, "Initial Page", "0001", "9999", 0, 0), 0);
    EXPECT_EQ(GetWindow(), 12);
    EXPECT_EQ(WinX, 400);
    EXPECT_EQ(WinY, 110);
    EXPECT_EQ(key(0x30)->disabled, 1);
    EXPECT_EQ(key(0x50)->disabled, 1);
    EXPECT_EQ(key(0x60)->disabled, 1);
    EXPECT_EQ(key(0x1A)->disabled, 0);
    EXPECT_EQ(key(0x10)->x, 17);
    EXPECT_EQ(key(0x10)->y, 310);
    type_digits("12");
    EXPECT_EQ(field(), "         12");
}

TEST_F(InitialPage, OfferedPageIsSentAndShownAtOnce)
{
    // Page 12 stands in the table for these tests (the fixture's rows).
    ASSERT_NE(SearchPageTable(0x00120000), nullptr);
    struct Row {
        const char *typed;
        const char *put, *local;
    } rows[] = {
        {"12", "put Info@Operation Setup Data@Initial Menu Set#00120000",
         "LOCAL: LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#00120000"},
        {"0012", "put Info@Operation Setup Data@Initial Menu Set#00120000",
         "LOCAL: LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#00120000"},
        {"1111", "put Info@Operation Setup Data@Initial Menu Set#11110000",
         "LOCAL: LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#11110000"},
    };
    for (const Row &r : rows) {
        enter(12, r.typed);
        EXPECT_EQ(GetWindow(), 0) << r.typed;
        std::vector<std::string> lines;
        EXPECT_TRUE(testsupport::wait_until(
            [&] {
                auto more = sent_now();
                lines.insert(lines.end(), more.begin(), more.end());
                return has(lines, r.put);
            },
            15000))
            << r.typed;
        EXPECT_NE(log().find(r.local), std::string::npos) << r.typed;
    }
}

TEST_F(InitialPage, ExcludedMalformedAndUnofferedNumbersAreRefused)
{
    const char *rows[] = {"9999", "09999", "4172",   "4178",  "8888", "5555", "7777", "9996.5",
                          "4196.58", "7316", "9991.9", "0",    "12.05", "12.", "1239", "10000.1"};
    for (const char *typed : rows) {
        BkgdSelect = 0;
        enter(12, typed);
        EXPECT_EQ(GetWindow(), 12) << typed;
        EXPECT_EQ(field(), std::string(11, ' ')) << typed;
        EXPECT_EQ(BkgdSelect, 0) << typed; // no knock counting here
        EXPECT_NE(log().find("pageini_quit: \"" + std::string(typed) + "\" refused"), std::string::npos) << typed;
        CloseWindow();
        EXPECT_EQ(GetWindow(), 0) << typed;
    }
    // Nothing was sent for any of them.
    Net_SendCommand("get marker");
    std::vector<std::string> lines;
    ASSERT_TRUE(testsupport::wait_until(
        [&] {
            auto more = sent_now();
            lines.insert(lines.end(), more.begin(), more.end());
            return has(lines, "get marker");
        },
        15000));
    for (const std::string &l : lines)
        EXPECT_EQ(l.find("Initial Menu Set"), std::string::npos) << l;
}

// Close blanks the field first, so the window closes whatever was typed.
TEST_F(InitialPage, CloseWithDigitsClosesTheWindow)
{
    ASSERT_EQ(CreateWindow(12, "Initial Page", "0001", "9999", 0, 0), 0);
    type_digits("9999");
    press(0xF0);
    EXPECT_EQ(GetWindow(), 0);
    // CloseWindow with a refused number in the field is refused.
    ASSERT_EQ(CreateWindow(12, "Initial Page", "0001", "9999", 0, 0), 0);
    type_digits("9999");
    CloseWindow();
    EXPECT_EQ(GetWindow(), 12);
}

} // namespace
