// Value, hexadecimal and bank entry windows: ranges, time-code entry, the
// knob's current value, Trim, the "00" key and the one-touch bank choice.
#include "tests/qx2/support/win_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using win_kit::WinTest;

std::vector<double> Values;
std::vector<std::string> Texts;
std::vector<int> Ints;
int WindowAtCall = -1;
void on_value(const void *v)
{
    Values.push_back(*static_cast<const double *>(v));
    WindowAtCall = GetWindow();
}
void on_text(const void *v) { Texts.emplace_back(static_cast<const char *>(v)); }
void on_int(int v) { Ints.push_back(v); }
void on_bank(const void *v) { Ints.push_back(*static_cast<const int *>(v)); }

class EntryTest : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        Values.clear();
        Texts.clear();
        Ints.clear();
        WindowAtCall = -1;
        GL_KnobSetVar[0] = 0;
    }
    void TearDown() override
    {
        GL_KnobSetVar[0] = 0;
        WinTest::TearDown();
    }
};

class ValueEntry : public EntryTest {
protected:
    // White pixels in a key's rectangle as drawn on the screen: its caption.
    int caption_pixels(int code)
    {
        WindowKeyRow *r = key(code);
        if (!r)
            return -1;
        int n = 0;
        for (int y = WinY + r->y; y <= WinY + r->y2; y++)
            for (int x = WinX + r->x; x <= WinX + r->x2; x++)
                n += px(x, y) == 0xFFFFFFu ? 1 : 0;
        return n;
    }
};
class HexEntry : public EntryTest {};
class BankSelect : public EntryTest {};

// Range texts 1 and 250, in either order.
TEST_F(ValueEntry, RangeBothOrders)
{
    struct Row {
        const char *lo, *hi, *typed;
        bool accepted;
    } rows[] = {{"1", "250", "250", true},  {"1", "250", "251", false}, {"1", "250", "0", false},
                {"250", "1", "250", true},  {"250", "1", "251", false}, {"250", "1", "0", false},
                {"250", "1", "1", true},    {"1", "250", "12.5", true}};
    for (const Row &r : rows) {
        Values.clear();
        ASSERT_EQ(CreateWindow(2, "Delay", r.lo, r.hi, 0, WinValueFn{on_value}), 0);
        type_digits(r.typed);
        press(0x20);
        EXPECT_EQ(GetWindow(), r.accepted ? 0 : 2) << r.lo << " " << r.hi << " " << r.typed;
        if (r.accepted) {
            ASSERT_EQ(Values.size(), 1u);
            EXPECT_DOUBLE_EQ(Values[0], std::atof(r.typed));
            EXPECT_EQ(WindowAtCall, 2); // called before the window closes
        } else {
            EXPECT_TRUE(Values.empty());
            EXPECT_EQ(field(), std::string(11, ' '));
        }
        Window_Reset();
    }
}

TEST_F(ValueEntry, SignAndClear)
{
    CreateWindow(2, "Pattern", "-10", "10", 0, WinValueFn{on_value});
    type_digits("5");
    press(0x50); // "-"
    press(0x20);
    ASSERT_EQ(Values.size(), 1u);
    EXPECT_DOUBLE_EQ(Values[0], -5);
    // A refusal clears the sign as well: the next entry counts as positive.
    CreateWindow(2, "Pattern", "-10", "10", 0, WinValueFn{on_value});
    type_digits("20");
    press(0x50);
    press(0x20);
    EXPECT_EQ(GetWindow(), 2);
    type_digits("3");
    press(0x20);
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(Values.size(), 2u);
    EXPECT_DOUBLE_EQ(Values[1], 3);
    // Clear blanks the field and turns the sign off.
    CreateWindow(2, "Pattern", "-10", "10", 0, WinValueFn{on_value});
    type_digits("3");
    press(0x50);
    press(0x40);
    EXPECT_EQ(field(), std::string(11, ' '));
    type_digits("4");
    press(0x20);
    ASSERT_EQ(Values.size(), 3u);
    EXPECT_DOUBLE_EQ(Values[2], 4);
    // A blank field closes without a value.
    CreateWindow(2, "Pattern", "-10", "10", 0, WinValueFn{on_value});
    press(0x40);
    press(0x20);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(Values.size(), 3u);
}

TEST_F(ValueEntry, TimeCodeDigits)
{
    CreateWindow(2, "Start TC", "0", "9999999", 1, WinValueFn{on_text});
    const char *digits = "01020304";
    const char *shown[] = {"0", "01", "0:10", "01:02", "0:10:20", "01:02:03", "0:10:20:30", "01:02:03:04"};
    for (int i = 0; i < 8; i++) {
        press(0x10 + (digits[i] - '0'));
        char want[16];
        std::snprintf(want, sizeof want, "%11s", shown[i]);
        EXPECT_EQ(field(), want) << i;
    }
    press(0x20);
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(Texts[0], "01:02:03:04");
    // The "." key types two zeros and its caption shows "00": the glyphs
    // of the "0" key twice over, where the number entry shows its dot.
    CreateWindow(2, "Stop TC", "0", "9999999", 1, WinValueFn{on_text});
    EXPECT_EQ(key(0x60)->lit, 1); // TC lit in time-code mode
    tick();
    const int tc_caption = caption_pixels(0x1A), zero_caption = caption_pixels(0x10);
    EXPECT_GT(zero_caption, 0);
    EXPECT_EQ(tc_caption, 2 * zero_caption);
    type_digits("1.");
    EXPECT_EQ(field(), "       1:00");
    Window_Reset();
    CreateWindow(2, "Delay", "0", "100", 0, WinValueFn{on_value});
    tick();
    const int dot_caption = caption_pixels(0x1A);
    EXPECT_GT(dot_caption, 0);
    EXPECT_NE(dot_caption, tc_caption);
}

TEST_F(ValueEntry, TcKeyTogglesMode)
{
    CreateWindow(2, "Duration", "0", "1000", 1, WinValueFn{on_text});
    press(0x60);
    EXPECT_EQ(key(0x60)->lit, 0);
    type_digits("12.5");
    EXPECT_EQ(field(), "       12.5");
    // The number table has the TC key disabled.
    CreateWindow(2, "Duration", "0", "1000", 0, WinValueFn{on_value});
    EXPECT_EQ(key(0x60)->disabled, 1);
}

// Opened from a knob: the current value shows; a digit replaces it; Enter
// at once re-sends the shown value (after the window has closed).
TEST_F(ValueEntry, KnobCurrentValue)
{
    std::strcpy(GL_KnobSetVar, "42");
    CreateWindow(13, "Gain", "0", "100", 0, nullptr);
    EXPECT_EQ(GetWindow(), 2);
    EXPECT_EQ(field(), "         42");
    EXPECT_EQ(key(0x30)->disabled, 0);
    press(0x20);
    EXPECT_EQ(GetWindow(), 0);
    std::strcpy(GL_KnobSetVar, "42");
    CreateWindow(13, "Gain", "0", "100", 0, nullptr);
    type_digits("7");
    EXPECT_EQ(field(), "          7");
    // A value text longer than the field fills its 11 places. (Closing
    // the knob's window ends the knob selection, which clears its text.)
    CloseWindow();
    std::strcpy(GL_KnobSetVar, "123456789012345");
    CreateWindow(13, "Gain", "0", "100", 0, nullptr);
    EXPECT_EQ(field(), "12345678901");
}

TEST_F(ValueEntry, TrimRange)
{
    struct Row {
        const char *typed;
        bool minus, accepted;
        double value;
    } rows[] = {{"100", false, true, 100}, {"101", false, false, 0}, {"100", true, true, -100}, {"101", true, false, 0}};
    for (const Row &r : rows) {
        Values.clear();
        CreateWindow(13, "Gain", "0", "100", 0, WinValueFn{on_value});
        type_digits(r.typed);
        if (r.minus)
            press(0x50);
        press(0x30);
        EXPECT_EQ(GetWindow(), r.accepted ? 0 : 2) << r.typed;
        ASSERT_EQ(Values.size(), r.accepted ? 1u : 0u);
        if (r.accepted) {
            EXPECT_DOUBLE_EQ(Values[0], r.value);
        }
        Window_Reset();
    }
    // Time-code return mode passes "T" and the time code.
    CreateWindow(13, "Delay", "0", "1000", 1, WinValueFn{on_text});
    type_digits("1.");
    press(0x30);
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(Texts[0], "T00:00:01:00");
}

// Without a callback Trim sends the relative value to the knob and the
// window stays; the next digit still replaces the shown value.
TEST_F(ValueEntry, KnobTrimStaysOpen)
{
    std::strcpy(GL_KnobSetVar, "42");
    CreateWindow(13, "Gain", "0", "100", 0, nullptr);
    press(0x30);
    EXPECT_EQ(GetWindow(), 2);
    EXPECT_EQ(field(), "         42");
    press(0x15);
    EXPECT_EQ(field(), "          5");
    press(0x30);
    EXPECT_EQ(GetWindow(), 2);
    press(0x17);
    EXPECT_EQ(field(), "         57");
}

// The knob object changes the parameter of the open window.
TEST_F(ValueEntry, ChangeWindowRange)
{
    CreateWindow(2, "Gain", "0", "10", 0, WinValueFn{on_value});
    tick();
    EXPECT_EQ(ChangeWindow("Lift", "0", "500", 0, 0), 0);
    EXPECT_EQ(px(560, 120), 0x6E7E7Bu); // cleared area
    EXPECT_EQ(px(421, 126), 0xFFFFFFu); // new caption
    type_digits("400");
    press(0x20);
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(Values.size(), 1u);
    EXPECT_DOUBLE_EQ(Values[0], 400);
}

TEST_F(ValueEntry, TrimKeyPerKindAndName)
{
    struct Row {
        int kind;
        const char *name;
        int tc;
        int disabled;
    } rows[] = {{2, "Gain", 0, 1},        {13, "Gain", 0, 0},      {13, "No (PGM)", 0, 1},
                {13, "No (K-PVW)", 0, 1}, {13, "No (PGM)", 2, 0},  {2, "No (PGM)", 2, 1}};
    for (const Row &r : rows) {
        CreateWindow(r.kind, r.name, "0", "10", r.tc, nullptr);
        EXPECT_EQ(key(0x30)->disabled, r.disabled) << r.kind << " " << r.name << " " << r.tc;
        Window_Reset();
    }
}

// Range line and panel.
TEST_F(ValueEntry, Drawing)
{
    CreateWindow(2, "Delay", "1", "250", 0, WinValueFn{on_value});
    tick();
    EXPECT_EQ(px(410, 110), 0xBEBEBEu);
    EXPECT_EQ(px(500, 300), 0x6E7E7Bu);
    EXPECT_EQ(px(421, 126), 0xFFFFFFu); // name, font 8
    EXPECT_EQ(px(431, 166), 0xFFFFFFu); // "1 ... 250", font 4
    SDL_Surface *in = GFX_Get("10K_input");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(px(417 + 1, 184 + 1), menu_kit::surface_rgb(in, 1, 1));
}

TEST_F(HexEntry, KeysAndRange)
{
    struct Row {
        std::vector<int> keys;
        bool accepted;
        int value;
    } rows[] = {
        {{0x20, 0x1F}, true, 15},          // "00", "F"
        {{0x11, 0x10, 0x10}, false, 0},    // 1, 0, 0: 256
        {{0x1F, 0x1F}, true, 255},
        {{0x1A, 0x1B}, true, 0xAB},
    };
    for (const Row &r : rows) {
        Ints.clear();
        ASSERT_EQ(CreateWindow(10, "Baud", 0, 0xFF, WinIntFn{on_int}, 0), 0);
        EXPECT_EQ(field(), std::string(14, ' '));
        for (int k : r.keys)
            press(k);
        press(0x30);
        EXPECT_EQ(GetWindow(), r.accepted ? 0 : 10);
        ASSERT_EQ(Ints.size(), r.accepted ? 1u : 0u);
        if (r.accepted) {
            EXPECT_EQ(Ints[0], r.value);
        }
        Window_Reset();
    }
    // The range the other way round behaves the same; Close calls nothing.
    Ints.clear();
    CreateWindow(10, "Baud", 0xFF, 0, WinIntFn{on_int}, 0);
    press(0x1F);
    press(0xF0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(Ints.empty());
}

TEST_F(BankSelect, DigitChoosesAtOnce)
{
    ASSERT_EQ(CreateWindow(14, "Bank", "0", "9", 0, WinValueFn{on_bank}), 0);
    for (int code : {0x1A, 0x20, 0x30, 0x40, 0x50, 0x60})
        EXPECT_EQ(key(code)->disabled, 1);
    press(0x13);
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(Ints.size(), 1u);
    EXPECT_EQ(Ints[0], 3);
    CreateWindow(14, "Bank", "0", "9", 0, WinValueFn{on_bank});
    press(0xF0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(Ints.size(), 1u);
}

} // namespace
