// Pop-up windows: the window manager (kinds, hit test, key flash and
// deferred close, masks, key drawing), the keyboard's reserved names, time
// codes. Also the clock and message recorder of the window tests' kit.
#include "qx2/draw/tdl.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/timecode.h"
#include "tests/qx2/support/win_kit.h"

#include <SDL/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

int PC_Create(const void *def, intptr_t arg);

namespace win_kit {
bool FakeClock = false;
uint32_t FakeNow = 0;
std::vector<LocalMsg> Sent;

namespace {
int record(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (static_cast<uint32_t>(msg) < 0x10000000u)
        return 0;
    LocalMsg m{msg, ax, bx, "", ""};
    if (msg == LMSG_PULLDOWNSEL) {
        m.ax_text = ax ? reinterpret_cast<const char *>(ax) : "";
        m.bx_text = bx ? reinterpret_cast<const char *>(bx) : "";
    }
    Sent.push_back(m);
    return 0;
}
const PageProcDef RecorderDef = {record, nullptr};
} // namespace

PageTable RecorderPage = {0x00110000, {"Home"}, {{OBJ_PC, &RecorderDef, 0}}, 0};

void install_recorder()
{
    Sent.clear();
    Page = &RecorderPage;
    PC_Create(&RecorderDef, 0);
}
} // namespace win_kit

extern "C" Uint32 SDL_GetTicks(void)
{
    if (win_kit::FakeClock)
        return win_kit::FakeNow;
    using Fn = Uint32 (*)(void);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_GetTicks"));
    return real ? real() : 0;
}

extern "C" void SDL_Delay(Uint32 ms)
{
    if (win_kit::FakeClock) {
        win_kit::FakeNow += ms;
        return;
    }
    using Fn = void (*)(Uint32);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_Delay"));
    if (real)
        real(ms);
}

namespace {

struct ReservedCase {
    const char *text;
    int reserved;
};

class ReservedName : public ::testing::TestWithParam<ReservedCase> {};

TEST_P(ReservedName, Check) { EXPECT_EQ(InvalidFileNameCheck(GetParam().text), GetParam().reserved); }

INSTANTIATE_TEST_SUITE_P(Rows, ReservedName,
                         ::testing::Values(ReservedCase{"con", 1}, ReservedCase{"CON", 1}, ReservedCase{"console", 0},
                                           ReservedCase{"CLOCK$", 1}, ReservedCase{"com0", 1}, ReservedCase{"LPT9", 1},
                                           ReservedCase{"COM10", 0}, ReservedCase{"", 0}));

struct TcCase {
    const char *text;
    int frames;
};

class TimeCode : public ::testing::TestWithParam<TcCase> {};

TEST_P(TimeCode, Frames) { EXPECT_EQ(TC2Frame(GetParam().text), GetParam().frames); }

INSTANTIATE_TEST_SUITE_P(Rows, TimeCode,
                         ::testing::Values(TcCase{"01:02:03:04", ((1 * 60 + 2) * 60 + 3) * 30 + 4}, TcCase{"0:10", 10},
                                           TcCase{"-00:00:01:00", -30}, TcCase{"00:60:00:00", 9999999},
                                           TcCase{"00:00:00:30", 9999999}));

TEST(TimeCodeText, FormatsByType)
{
    EXPECT_STREQ(Frame2TC(30 * 61 + 5, 3), "01:01:05");
    EXPECT_STREQ(Frame2TC(-35, 2), "-01:05");
    EXPECT_STREQ(Frame2TC(30 * 3600, 4), "01:00:00:00");
}

TEST(Window, RefusedKindLeavesNoWindow)
{
    Window_Reset();
    EXPECT_EQ(CreateWindow(0, "x", 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(CreateWindow(15, "x", 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(CloseWindow(), -1);
}

class WindowManager : public win_kit::WinTest {};

TEST_F(WindowManager, KindThirteenIsTwo)
{
    ASSERT_EQ(CreateWindow(13, "Gain", "0", "10", 0, nullptr), 0);
    EXPECT_EQ(GetWindow(), 2);
}

// Opening a window closes the open one as cancel before anything of the
// new one is drawn; a refused kind also closes it and is logged.
TEST_F(WindowManager, OpeningClosesTheOpenOne)
{
    static uint32_t at_close = 0;
    static const PageProcDef probe = {[](int msg, intptr_t, intptr_t, intptr_t, intptr_t) {
                                          if (msg == LMSG_SELECTBOX) {
                                              auto *s = SDL_GetVideoSurface();
                                              at_close = menu_kit::surface_rgb(s, 210, 300);
                                          }
                                          return 0;
                                      },
                                      nullptr};
    PC_Create(&probe, 0);
    static PageTable row = {0x00110000, {"Home"}, {{OBJ_PC, &probe, 0}}, 0};
    Page = &row;
    int flag = 0;
    int *ptrs[1] = {&flag};
    const char *items[1] = {"One"};
    TDL_FillRectS(0, 0, 799, 599, 0x123456);
    CreateWindow(8, "Pick", 1, 1, items, ptrs);
    CreateWindow(4, "Note", 0, "Text", nullptr, 0);
    EXPECT_EQ(at_close, 0x123456u); // the box was not drawn yet
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_EQ(px(210, 300), 0xCFCFCFu);
    EXPECT_EQ(CreateWindow(15, "x", 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_NE(log().find("Can't create window..."), std::string::npos);
}

// While a numeric window is open the knob objects keep their ticks; other
// kinds withhold ticks and touches from every page object.
TEST_F(WindowManager, MessageMasks)
{
    struct Row {
        int kind;
        bool knob_tick;
    } rows[] = {{1, true}, {2, true}, {10, true}, {14, true}, {3, false}, {4, false}};
    for (const Row &r : rows) {
        switch (r.kind) {
        case 2: CreateWindow(2, "V", "0", "1", 0, nullptr); break;
        case 14: CreateWindow(14, "B", "0", "9", 0, nullptr); break;
        case 10: CreateWindow(10, "H", 0, 9, nullptr, 0); break;
        case 3: CreateWindow(3, "K", nullptr, nullptr, 8, nullptr); break;
        default: CreateWindow(r.kind, "W", 0, nullptr, nullptr, 0); break;
        }
        EXPECT_EQ(MsgMask[OBJ_NB] & 1, r.knob_tick ? 0u : 1u) << r.kind;
        EXPECT_EQ(MsgMask[OBJ_NB] & 6, 6u) << r.kind;
        EXPECT_EQ(MsgMask[OBJ_BT] & 7, 7u) << r.kind;
        CloseWindow();
        Window_Reset();
        EXPECT_EQ(MsgMask[OBJ_BT] & 7, 0u) << r.kind;
    }
}

// A password window shows a star for each character; the window after it
// shows its text again.
TEST_F(WindowManager, HiddenEntryShowsStars)
{
    Window_HideNextEntry();
    CreateWindow(3, "K", "abc", nullptr, 8, nullptr);
    EXPECT_STREQ(Window_ShownEntry(), "***");
    popup::keyboard_key('d');
    EXPECT_STREQ(Window_ShownEntry(), "****");
    EXPECT_EQ(field(), "abcd");
    CloseWindow();
    Window_Reset();
    CreateWindow(3, "K", "abc", nullptr, 8, nullptr);
    EXPECT_STREQ(Window_ShownEntry(), "abc");
    CloseWindow();
}

void on_hex(int) {}

// The entry field of the ten-key windows draws each character at the left
// of its cell of the field's pitch (every glyph of the test font, the blank
// too, is a block 6 pixels wide: centred in a cell it would start 3 pixels
// further right).
TEST_F(WindowManager, EntryFieldCharactersAtTheLeftOfTheirCells)
{
    struct Row {
        int kind;
        int text_x, text_y; // the field's text, screen
        int pitch, chars;
    } rows[] = {
        {1, 185 + 286, 90 + 151, 12, 11},
        {10, 400 + 36, 50 + 90, 13, 14},
    };
    for (const Row &r : rows) {
        if (r.kind == 1)
            CreateWindow(1, "Page", 0, nullptr, 0, nullptr);
        else
            CreateWindow(10, "Address", 0, 0xFFF, WinIntFn{on_hex}, 0);
        tick();
        press(0x11);
        press(0x12);
        std::vector<int> white;
        for (int x = r.text_x; x < r.text_x + r.pitch * r.chars; x++)
            if (px(x, r.text_y + 5) == 0xFFFFFF)
                white.push_back(x);
        std::vector<int> expected;
        for (int cell = 0; cell < r.chars; cell++)
            for (int i = 0; i < 6; i++)
                expected.push_back(r.text_x + cell * r.pitch + i);
        EXPECT_EQ(white, expected) << r.kind;
        CloseWindow();
        Window_Reset();
    }
}

// Captions: centred, one pixel right and down while pressed; the "." key
// of the value window shows "00" in time-code mode.
TEST_F(WindowManager, KeyCaptions)
{
    auto white = [this](const WindowKeyRow &k, int *left) {
        int n = 0;
        *left = 9999;
        for (int y = WinY + k.y; y <= WinY + k.y2; y++)
            for (int x = WinX + k.x; x <= WinX + k.x2; x++)
                if (px(x, y) == 0xFFFFFF) {
                    n++;
                    *left = std::min(*left, x);
                }
        return n;
    };
    int left_number = 0, left_tc = 0;
    CreateWindow(2, "V", "0", "9", 0, nullptr);
    tick();
    int dot_number = white(*key(0x1A), &left_number);
    CreateWindow(2, "V", "0", "9", 1, nullptr);
    tick();
    int dot_tc = white(*key(0x1A), &left_tc);
    EXPECT_EQ(dot_tc - dot_number, 6 * menu_kit::font_height(7)); // one more glyph
    EXPECT_EQ(left_number - left_tc, 3);                     // still centred
    // Pressed: the caption moves one pixel right.
    int released = 0, pressed = 0;
    white(*key(0x11), &released);
    press(0x11);
    tick();
    white(*key(0x11), &pressed);
    EXPECT_EQ(pressed, released + 1);
    tick(200);
    tick();
    white(*key(0x11), &pressed);
    EXPECT_EQ(pressed, released);
}

} // namespace
