// Keyboard window: the length limit, caps lock and one-shot shift, the
// cursor keys, insertion at the limit, reserved names on file pages and the
// PC keyboard.
#include "tests/qx2/support/win_kit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using win_kit::WinTest;

std::vector<std::string> Names;
int WindowAtCall = -1;
void on_name(const char *text)
{
    Names.emplace_back(text);
    WindowAtCall = GetWindow();
}

class Keyboard : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        Names.clear();
        CapsLock = 0;
    }
    static void open(const char *initial = nullptr, int max = 16)
    {
        ASSERT_EQ(CreateWindow(3, "Name", initial, WinTextFn{on_name}, max, nullptr), 0);
    }
    // The character key that types c unshifted (letters: lower case).
    static int char_code(char c)
    {
        static const char unshifted[] = "`1234567890-=\0\0\0qwertyuiop[]\\\0\0\0asdfghjkl;'\0\0\0\0\0zxcvbnm,./";
        for (int i = 0; i < static_cast<int>(sizeof unshifted); i++)
            if (unshifted[i] == std::tolower(static_cast<unsigned char>(c)) && c)
                return 0x100 + i;
        return c == ' ' ? 0x13F : 0;
    }
    static void type(const char *text)
    {
        for (const char *c = text; *c; c++)
            press(char_code(*c));
    }
    static int pc(int sym) { return WindowProc(MSG_KEY, sym, 0, 0, 0); }
};

TEST_F(Keyboard, MaximumLength)
{
    struct Row {
        int max, limit;
    } rows[] = {{0, 16}, {-3, 16}, {1, 1}, {31, 31}, {40, 31}};
    for (const Row &r : rows) {
        open(nullptr, r.max);
        EXPECT_EQ(InputMax, r.limit) << r.max;
        Window_Reset();
    }
    // The initial text is cut at the caller's maximum; the cursor behind it.
    open("abcdefgh", 5);
    EXPECT_EQ(field(), "abcde");
    EXPECT_EQ(InputPos, 5);
    Window_Reset();
    open("abc", 0);
    EXPECT_EQ(field(), "");
    EXPECT_EQ(InputPos, 0);
}

TEST_F(Keyboard, CapsAndShift)
{
    struct Row {
        int caps, shift;
        int code;
        const char *typed;
    } rows[] = {
        {0, 0, 0x120, "a"}, {0, 1, 0x120, "A"}, {1, 0, 0x120, "A"}, {1, 1, 0x120, "a"},
        {0, 0, 0x101, "1"}, {0, 1, 0x101, "!"}, {1, 0, 0x101, "1"}, {1, 1, 0x101, "!"},
    };
    for (const Row &r : rows) {
        CapsLock = r.caps;
        open();
        EXPECT_EQ(key(0x200)->lit, r.caps);
        if (r.shift)
            press(0x300);
        press(r.code);
        EXPECT_EQ(field(), r.typed) << r.caps << r.shift << std::hex << r.code;
        Window_Reset();
    }
    // Shift is one-shot: only the first letter is upper case.
    CapsLock = 0;
    open();
    press(0x300);
    EXPECT_EQ(key(0x300)->lit, 1);
    type("ab");
    EXPECT_EQ(field(), "Ab");
    EXPECT_EQ(Shift, 0);
    EXPECT_EQ(key(0x300)->lit, 0);
    // Caps lock survives the window; Shift does not.
    press(0x200);
    press(0x300);
    press(0xF00);
    open();
    EXPECT_EQ(CapsLock, 1);
    EXPECT_EQ(Shift, 0);
    EXPECT_EQ(key(0x200)->lit, 1);
}

TEST_F(Keyboard, EditingKeys)
{
    struct Row {
        const char *initial;
        std::vector<int> keys;
        const char *text;
        int cursor;
    } rows[] = {
        {"abc", {0x500, 0x500, char_code('x')}, "axbc", 2}, // insert in the middle
        {"abc", {0x700}, "ab", 2},                          // BS
        {"abc", {0x500, 0x400}, "ab", 2},                   // Del at the cursor
        {"abc", {0x600}, "abc", 3},                         // Right at the end stays
        {"abc", {0x500, 0x500, 0x500, 0x500}, "abc", 0},    // Left stops at 0
        {"abc", {0x800}, "", 0},                            // Clear
        {"", {0x700}, "", 0},
    };
    for (const Row &r : rows) {
        open(r.initial);
        for (int k : r.keys)
            press(k);
        EXPECT_EQ(field(), r.text) << r.initial;
        EXPECT_EQ(InputPos, r.cursor) << r.initial;
        Window_Reset();
    }
}

// At InputMax the last character falls off; with the cursor at the limit
// nothing is typed.
TEST_F(Keyboard, InsertAtLimit)
{
    open("abcd", 4);
    press(0x500);
    press(0x500);
    type("x");
    EXPECT_EQ(field(), "abxc");
    EXPECT_EQ(InputPos, 3);
    Window_Reset();
    open("abcd", 4);
    type("x");
    EXPECT_EQ(field(), "abcd");
    EXPECT_EQ(InputPos, 4);
    Window_Reset();
    // The largest field: 31 characters and its terminator, nothing beyond.
    std::string full(31, 'q');
    open(full.c_str(), 31);
    pc(278); // Home
    type("z");
    EXPECT_EQ(field(), "z" + std::string(30, 'q'));
    EXPECT_EQ(Input[31], 0);
}

TEST_F(Keyboard, ReservedNamesOnFilePages)
{
    struct Row {
        uint32_t page;
        const char *text;
        bool accepted;
    } rows[] = {
        {0x21110000, "con", false}, {0x25620000, "LPT1", false}, {0x62110000, "nul", false},
        {0x63110000, "aux", false}, {0x64110000, "prn", false},  {0x71110000, "com0", false},
        {0x54100000, "con", false}, {0x541FFFFF, "con", false},  {0x54300000, "con", false},
        {0x543FFFFF, "con", false}, {0x54200000, "con", true},   {0x11110000, "con", true},
        {0x21110000, "console", true},
    };
    for (const Row &r : rows) {
        Names.clear();
        GL_NowPage = r.page;
        open(r.text);
        press(0xE00);
        EXPECT_EQ(GetWindow(), r.accepted ? 0 : 3) << std::hex << r.page << " " << r.text;
        if (r.accepted) {
            ASSERT_EQ(Names.size(), 1u);
            EXPECT_EQ(Names[0], r.text);
            EXPECT_EQ(WindowAtCall, 0); // called after the window closed
        } else {
            EXPECT_EQ(field(), r.text); // the text stays
        }
        Window_Reset();
    }
    // Close calls nothing.
    Names.clear();
    open("abc");
    press(0xF00);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(Names.empty());
}

TEST_F(Keyboard, PcKeyboard)
{
    open();
    for (int sym : {'q', 'Q', '1', ' ', ';', '`', '\\', '!'})
        EXPECT_EQ(pc(sym), 0);
    EXPECT_EQ(field(), "q1 ;`\\"); // upper case and shifted symbols are ignored
    pc(278);                         // Home
    EXPECT_EQ(InputPos, 0);
    pc(127); // Delete
    EXPECT_EQ(field(), "1 ;`\\");
    pc(279); // End
    EXPECT_EQ(InputPos, 5);
    pc(8); // Backspace
    EXPECT_EQ(field(), "1 ;`");
    pc(276); // Left
    pc(303); // Shift
    pc('a');
    EXPECT_EQ(field(), "1 ;A`");
    pc(275); // Right
    EXPECT_EQ(InputPos, 5);
    pc(12); // Clear
    EXPECT_EQ(field(), "");
    EXPECT_EQ(key(0x100)->flash, 0); // no flash from the PC keyboard
    pc('x');
    pc(13); // Return
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(Names.size(), 1u);
    EXPECT_EQ(Names[0], "x");
    open();
    pc(27); // Escape
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(Names.size(), 1u);
}

TEST_F(Keyboard, Drawing)
{
    open("ab");
    tick();
    EXPECT_EQ(px(20, 100), 0x6E7E7Bu); // panel fill
    EXPECT_EQ(px(10, 90), 0xBEBEBEu);
    SDL_Surface *in = GFX_Get("KYB_input2");
    ASSERT_NE(in, nullptr);
    // Cursor: red line behind the two glyphs (6 pixels each).
    EXPECT_EQ(px(4 + 230 + 12, 90 + 36 + 5), 0xFF0000u);
    EXPECT_EQ(px(4 + 230 + 2, 90 + 40 + 2), 0xFFFFFFu);
}

} // namespace
