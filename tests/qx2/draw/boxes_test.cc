// Message, yes/no and progress boxes; pull-down list, select box and path
// select: their keys, deferred closes, callbacks, local messages and looks.
#include "qx2/draw/tdl.h"
#include "tests/qx2/support/win_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using win_kit::Sent;
using win_kit::WinTest;

// Holds the argument of each on_ok call in order. It is a global because a plain function has no
// access to the test object.
std::vector<intptr_t> Calls;
void on_ok(intptr_t arg) { Calls.push_back(arg); }

class BoxTest : public WinTest {
protected:
    void SetUp() override
    {
        // Clearing comes after the base set-up, so a test starts with an empty record whatever ran
        // before it.
        WinTest::SetUp();
        Calls.clear();
    }
};
// The four empty classes only give each kind of box its own suite name; they share the set-up
// above.
class MessageBox : public BoxTest {};
class PullDown : public BoxTest {};
class SelectBox : public BoxTest {};
class PathSelect : public BoxTest {};

// Kind 5 has a Yes key (0x10) and a No key (0x20), kind 4 a single key (0x10). Only 0x10 with a
// callback calls back, passing on the 77 given at creation; with a null callback the box just
// closes.
TEST_F(MessageBox, YesNoCallbacks)
{
    struct Row {
        int kind;
        WinOkFn cb;
        int code;
        size_t calls;
    } rows[] = {{5, on_ok, 0x10, 1}, {5, on_ok, 0x20, 0}, {5, nullptr, 0x10, 0}, {4, on_ok, 0x10, 1}};
    for (const Row &r : rows) {
        Calls.clear();
        ASSERT_EQ(CreateWindow(r.kind, "Question", 1, "Sure?", r.cb, 77), 0);
        press(r.code);
        EXPECT_EQ(GetWindow(), r.kind); // deferred: still open
        settle();
        EXPECT_EQ(GetWindow(), 0);
        // This must stop the test on a mismatch, since Calls[0] is read next and an empty vector
        // has no such element.
        ASSERT_EQ(Calls.size(), r.calls);
        if (r.calls) {
            EXPECT_EQ(Calls[0], 77);
        }
    }
    // CloseWindow is a No.
    CreateWindow(5, "Question", 1, "Sure?", WinOkFn{on_ok}, 1);
    EXPECT_EQ(CloseWindow(), 0);
    // The one entry is left from the table's last row, as Calls is cleared only at the top of the
    // loop. A count of 1 therefore means that CloseWindow added nothing.
    EXPECT_EQ(Calls.size(), 1u);
}

// The pressed key shows for 150 ms of ticks before the box closes.
TEST_F(MessageBox, DeferredCloseAfterFlash)
{
    CreateWindow(5, "Question", 0, "Sure?", WinOkFn{on_ok}, 0);
    tick();
    press(0x10);
    tick(0);
    // 149 ms after the press the box is still open and the callback has not run; the next
    // millisecond makes 150 and brings both the close and the call.
    tick(149);
    EXPECT_EQ(GetWindow(), 5);
    EXPECT_TRUE(Calls.empty());
    tick(1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(Calls.size(), 1u);
}

// After the tick counter wrapped the previous tick time counts as 0.
TEST_F(MessageBox, TickCounterWrap)
{
    // The clock falls from 1000 to 100. With the previous time taken as 0, the ticks add 100, then
    // 49, then 1, which reaches 150 exactly at the last one. An unsigned 100 - 1000 would be huge
    // and close the box at the first tick after the wrap.
    win_kit::FakeNow = 1000;
    CreateWindow(4, "Note", 0, "Text", WinOkFn{on_ok}, 0);
    press(0x10);
    tick(0);            // TickBefore = 1000
    win_kit::FakeNow = 100; // wrapped: 100 ms since 0
    tick(0);
    EXPECT_EQ(GetWindow(), 4);
    win_kit::FakeNow = 149;
    tick(0);
    EXPECT_EQ(GetWindow(), 4);
    win_kit::FakeNow = 150;
    tick(0);
    EXPECT_EQ(GetWindow(), 0);
}

// The check follows settle() because closes are deferred: looking straight after the touch would
// miss a close that was still pending.
TEST_F(MessageBox, TouchOutsideDoesNothing)
{
    CreateWindow(4, "Note", 0, "Text", nullptr, 0);
    EXPECT_EQ(touch(10, 10), 0);
    settle();
    EXPECT_EQ(GetWindow(), 4);
}

TEST_F(MessageBox, Look)
{
    struct Row {
        int icon;
        const char *pic;
    } rows[] = {{0, "BOX_info"}, {1, "BOX_alert"}, {2, "BOX_fatal"}, {3, nullptr}};
    for (const Row &r : rows) {
        // This colour is none of those expected below, so pixels left from the previous row's box
        // cannot pass for the new one.
        TDL_FillRectS(0, 0, 799, 599, 0x123456);
        CreateWindow(4, "Title", r.icon, "Text", nullptr, 0);
        tick();
        // The edge samples fix the frame at x 200 to 599 and y 140 to 439, with a second ring one
        // pixel further in.
        EXPECT_EQ(px(200, 140), 0xE8E8E8u);
        EXPECT_EQ(px(201, 141), 0xDBDBDBu);
        EXPECT_EQ(px(200, 439), 0x343434u);
        EXPECT_EQ(px(599, 300), 0x5F5F5Fu);
        EXPECT_EQ(px(598, 300), 0xAAAAAAu);
        EXPECT_EQ(px(210, 300), 0xCFCFCFu);
        EXPECT_EQ(px(250, 205), 0xA0A0A0u); // text panel, sunken
        EXPECT_EQ(px(550, 375), 0xDCDCDCu);
        EXPECT_EQ(px(300, 350), 0xB9B9B9u);
        EXPECT_EQ(px(261, 216), 0x000000u); // text, font 4 black
        EXPECT_EQ(px(265, 161), 0x000000u); // title, font 8 black
        if (r.pic) {
            SDL_Surface *icon = GFX_Get(r.pic);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(px(215 + 10, 155 + 10), menu_kit::surface_rgb(icon, 10, 10)) << r.icon;
        } else {
            EXPECT_EQ(px(215 + 10, 155 + 10), 0xCFCFCFu);
        }
        // The OK key with its black caption.
        SDL_Surface *k = GFX_Get("BOX_key_off");
        EXPECT_EQ(px(355 + 1, 388 + 1), menu_kit::surface_rgb(k, 1, 1));
        CloseWindow();
    }
}

// A line longer than 300 pixels is cut at that width.
TEST_F(MessageBox, LongLineCut)
{
    // At anything above 3.75 pixels a glyph, 80 of them overrun the 300 pixel limit.
    std::string text(80, 'x');
    CreateWindow(4, "Title", 0, text.c_str(), nullptr, 0);
    EXPECT_EQ(px(262, 216), 0x000000u);
    EXPECT_EQ(px(552, 216), 0x000000u);
    EXPECT_EQ(px(556, 216), 0xCFCFCFu); // 300 pixels from x 260: no more glyphs
    EXPECT_EQ(px(262, 240), 0xB9B9B9u); // no wrap onto the next line
}

TEST_F(MessageBox, RedrawMessage)
{
    // With no box open there is nothing to redraw, and the call reports -1.
    EXPECT_EQ(MBox_RedrawMessage("T", 0, "x"), -1);
    CreateWindow(4, "Title", 0, "Text", nullptr, 0);
    tick();
    // Icon 3 has no picture and the text is null, so the spots where the Look test finds icon and
    // text must show bare background again.
    EXPECT_EQ(MBox_RedrawMessage("New", 3, nullptr), 0);
    EXPECT_EQ(px(225, 165), 0xCFCFCFu); // icon gone
    EXPECT_EQ(px(261, 216), 0xB9B9B9u); // text gone
    EXPECT_EQ(px(200, 140), 0xE8E8E8u); // frame stays
}

TEST_F(MessageBox, ProgressBar)
{
    EXPECT_EQ(ProgBox_RedrawProgress(nullptr, 0), -1);
    struct Row {
        int percent;
        int bar_end; // last bar column, relative to WinX
    } rows[] = {{-5, 50}, {0, 50}, {50, 200}, {250, 350}};
    for (const Row &r : rows) {
        // Kind 7 takes its text before the number, while kinds 4 and 5 take the icon number before
        // the text.
        CreateWindow(7, "Saving", "Busy", r.percent, nullptr, 0);
        EXPECT_EQ(Window_Keys()[0].code, -1); // no Cancel key
        // The percentage is held to 0..100 and the last column is 50 + 3 * percent: 50 gives 200,
        // and 250 counts as 100 and gives 350. At 0 or below, column 50 is still lit.
        EXPECT_EQ(px(200 + r.bar_end, 220), 0xB4FFDCu) << r.percent;
        if (r.bar_end < 350) {
            EXPECT_EQ(px(200 + r.bar_end + 1, 220), 0xCFCFCFu) << r.percent;
        }
        EXPECT_EQ(px(249, 215), 0xB9B9B9u); // bar frame
        CloseWindow();
    }
    // The Cancel key calls back; the owner advances the bar.
    CreateWindow(7, "Saving", "Busy", 10, WinOkFn{on_ok}, 5);
    EXPECT_EQ(ProgBox_RedrawProgress("Still busy", 120), 0);
    // 120 counts as 100, so the last column is 200 + 350 = 550.
    EXPECT_EQ(px(550, 220), 0xB4FFDCu);
    press(0x10);
    settle();
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0], 5);
}

// Twelve captions fill the 4 by 3 grid. Index 2 is empty on purpose for the choosing test, and
// index 3 is the current value "Auto".
const char *const kItems[12] = {"Off", "On", "", "Auto", "A", "B", "C", "D", "E", "F", "G", "H"};

TEST_F(PullDown, CentredWithCurrentLit)
{
    ASSERT_EQ(CreateWindow(6, "Mode", 4, 3, kItems, "Auto"), 0);
    // Four columns of 89 make 356, and (800 - 356) / 2 = 222; three rows of 40 make 120, and (600
    // - 120) / 2 = 240.
    EXPECT_EQ(WinX, 222);
    EXPECT_EQ(WinY, 240);
    WindowKeyRow *t = Window_Keys();
    for (int n = 0; n < 12; n++) {
        // Codes are the item's index plus one; a code of -1 ends the table.
        EXPECT_EQ(t[n].code, n + 1);
        EXPECT_EQ(t[n].x, (n % 4) * 89);
        EXPECT_EQ(t[n].y, (n / 4) * 40);
        EXPECT_EQ(t[n].x2, t[n].x + 88);
        EXPECT_EQ(t[n].y2, t[n].y + 39);
        EXPECT_EQ(t[n].lit, n == 3 ? 1 : 0);
    }
    EXPECT_EQ(t[12].code, -1);
    tick();
    SDL_Surface *on = GFX_Get("PD_p1o1");
    EXPECT_EQ(px(222 + 267 + 1, 240 + 1), menu_kit::surface_rgb(on, 1, 1));
}

TEST_F(PullDown, ChoosingAndCancel)
{
    // A named item sends its caption when the box closes. The empty item also closes the box but
    // sends nothing, and a touch outside closes it at once, without settle().
    struct Row {
        int item; // -1: touch outside
        const char *chosen;
    } rows[] = {{1, "On"}, {2, nullptr}, {-1, nullptr}};
    for (const Row &r : rows) {
        Sent.clear();
        CreateWindow(6, "Mode", 4, 3, kItems, "Auto");
        if (r.item >= 0) {
            press(r.item + 1);
            // The light moves from "Auto" to the pressed key at once, while the box is still open.
            EXPECT_EQ(Window_Keys()[3].lit, 0);
            EXPECT_EQ(Window_Keys()[r.item].lit, 1);
            EXPECT_EQ(GetWindow(), 6);
            settle();
        } else {
            EXPECT_EQ(touch(5, 5), 1);
        }
        EXPECT_EQ(GetWindow(), 0);
        if (r.chosen) {
            ASSERT_EQ(Sent.size(), 1u);
            EXPECT_EQ(Sent[0].msg, LMSG_PULLDOWNSEL);
            EXPECT_EQ(Sent[0].ax_text, "Mode");
            EXPECT_EQ(Sent[0].bx_text, r.chosen);
        } else {
            EXPECT_TRUE(Sent.empty());
        }
    }
    Sent.clear();
    CreateWindow(6, "Mode", 4, 3, kItems, nullptr);
    CloseWindow();
    EXPECT_TRUE(Sent.empty());
}

// A key shows the first 15 characters of its caption: a caption of 17
// draws exactly what its first 15 draw.
TEST_F(PullDown, CaptionShowsFifteenCharacters)
{
    // Returns the x of each white pixel in the key's band, one entry per pixel, so two captions
    // compare equal when their columns hold the same number of white pixels.
    auto drawn = [this](const char *caption) {
        const char *items[1] = {caption};
        CreateWindow(6, "Mode", 1, 1, items, nullptr);
        tick();
        std::vector<int> columns;
        for (int x = 0; x < 800; x++)
            for (int y = WinY; y < WinY + 40; y++)
                if (px(x, y) == 0xFFFFFF)
                    columns.push_back(x);
        // The box is reset before the local items array goes out of scope.
        Window_Reset();
        return columns;
    };
    std::vector<int> fifteen = drawn("ABCDEFGHIJKLMNO");
    // Two blank keys would also compare equal, so the caption must be shown to draw something.
    EXPECT_FALSE(fifteen.empty());
    EXPECT_EQ(drawn("ABCDEFGHIJKLMNOPQ"), fifteen);
    // One character fewer draws differently, which proves that the fifteenth is really shown.
    EXPECT_NE(drawn("ABCDEFGHIJKLMN"), fifteen);
}

// A disabled key is skipped and the search goes on; of two overlapping
// keys the earlier in the table wins.
TEST_F(PullDown, HitTestOrder)
{
    CreateWindow(6, "Mode", 4, 3, kItems, nullptr);
    // t is the live table, so moving a row here changes what the next touch hits.
    WindowKeyRow *t = Window_Keys();
    // Item 5 ("B") moved over item 0 ("Off").
    t[5].x = t[0].x;
    t[5].y = t[0].y;
    t[5].x2 = t[0].x2;
    t[5].y2 = t[0].y2;
    touch(WinX + 5, WinY + 5);
    EXPECT_EQ(t[0].lit, 1);
    EXPECT_EQ(t[5].lit, 0);
    t[0].lit = 0;
    t[0].disabled = 1;
    touch(WinX + 5, WinY + 5);
    EXPECT_EQ(t[5].lit, 1);
    settle();
    // Two keys were touched before the close, yet one message goes out, with the later choice.
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].bx_text, "B");
}

TEST_F(SelectBox, TogglesAndOk)
{
    // The box reads and writes these flags through ptrs, so they must outlive it.
    int flags[3] = {0, 1, 0};
    int *ptrs[3] = {&flags[0], &flags[1], &flags[2]};
    const char *items[3] = {"Red", "Green", "Blue"};
    ASSERT_EQ(CreateWindow(8, "Colours", 3, 1, items, ptrs), 0);
    EXPECT_EQ(WinX, (800 - 3 * 94) / 2);
    EXPECT_EQ(WinY, (600 - 45) / 2);
    WindowKeyRow *t = Window_Keys();
    EXPECT_EQ(t[1].lit, 1);
    EXPECT_EQ(t[2].x, 188);
    // OK under the last item.
    EXPECT_EQ(t[3].code, 9999);
    EXPECT_EQ(t[3].x, 188);
    EXPECT_EQ(t[3].y, 60);
    EXPECT_EQ(t[3].y2, 99);
    EXPECT_EQ(t[4].code, -1);
    press(1);
    // A press changes the caller's flag immediately, not at OK; the message sent at closing only
    // announces the end.
    EXPECT_EQ(flags[0], 1);
    press(1);
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(t[0].lit, 0);
    press(3);
    EXPECT_EQ(flags[2], 1);
    EXPECT_EQ(touch(5, 5), 0); // outside: nothing
    EXPECT_EQ(GetWindow(), 8);
    press(9999);
    EXPECT_EQ(GetWindow(), 8);
    settle();
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].msg, LMSG_SELECTBOX);
    EXPECT_EQ(flags[1], 1);
}

TEST_F(PathSelect, KindsAndChoices)
{
    // The reported index is the touched key's code minus one, such as 6 giving 5. A lit_index of
    // -1 lights no key.
    struct Row {
        int kind, lit_index, touch_code;
        intptr_t reported; // -1: none
    } rows[] = {{1, 0, 6, 5}, {1, -1, 3, 2}, {0, 1, 1, 0}, {2, 4, 5, 4}, {5, 0, 2, 1}};
    for (const Row &r : rows) {
        Sent.clear();
        ASSERT_EQ(CreateWindow(9, "Path", 300, 200, r.kind, r.lit_index), 0);
        EXPECT_EQ(WinX, 300);
        EXPECT_EQ(WinY, 200);
        WindowKeyRow *t = Window_Keys();
        for (int i = 0; t[i].code > 0; i++)
            EXPECT_EQ(t[i].lit, i == r.lit_index ? 1 : 0) << r.kind << " " << i;
        // Inside the key's bottom-right corner (the pictures overlap).
        WindowKeyRow *k = key(r.touch_code);
        touch(WinX + k->x2 - 2, WinY + k->y2 - 2);
        settle();
        EXPECT_EQ(GetWindow(), 0);
        ASSERT_EQ(Sent.size(), 1u);
        EXPECT_EQ(Sent[0].msg, LMSG_PATHSELSEL);
        EXPECT_EQ(Sent[0].ax, r.kind);
        EXPECT_EQ(Sent[0].bx, r.reported);
    }
    // Path kind 1, index 0 lights hue cw; a touch outside closes at once
    // with nothing.
    Sent.clear();
    CreateWindow(9, "Path", 300, 200, 1, 0);
    tick();
    SDL_Surface *cw = GFX_Get("PATHSEL_hue_cw_on");
    EXPECT_EQ(px(330 + 1, 210 + 1), menu_kit::surface_rgb(cw, 1, 1));
    EXPECT_EQ(px(310, 200), 0xBEBEBEu);
    EXPECT_EQ(touch(10, 10), 1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(Sent.empty());
}

} // namespace
