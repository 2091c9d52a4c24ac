// The clip time strip: the clip timing of every channel from the
// notifications, the puts that set start, stop and current frame and their
// refusals, the rows, time lines and buttons drawn for the selected pair,
// the ten-key entry and its refusals.
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/a_fm2_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/timecode.h"
#include "tests/qx2/support/fm2_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fm2_kit;
using Lines = std::vector<std::string>;

constexpr uint32_t ClipPlay = 0x25220000, StillFreeze = 0x25120000;
constexpr uint32_t Bg = 0x100E18, Cyan = 0x00DDD4, Yellow = 0xFFFF00, Red = 0xFF0000, White = 0xFFFFFF;

std::string clip_value(const std::string &name)
{
    std::string v = name;
    v[0] = static_cast<char>(static_cast<unsigned char>(v[0]) | 0x80);
    return v;
}

std::string frame4(int f)
{
    char t[8];
    std::snprintf(t, sizeof t, "%04d", f);
    return t;
}

class Fm2Clip : public Fm2Test {
protected:
    // The clip CLP of ten main frames (registers 1-10) and the clip ONE with
    // one main and two sub frames (11-13); thumbnails of CLP's frames 3 and
    // 8 (registers 3 and 8).
    void model()
    {
        bank(512);
        for (int f = 1; f <= 10; f++)
            reg(f, "MCLP" + frame4(f));
        reg(11, "MONE0001");
        reg(12, "SONE0001");
        reg(13, "SONE0002");
        thumbnail(3, 0x3050A0);
        thumbnail(8, 0xA05030);
        sent();
    }
    void play_page()
    {
        show(fm_fmem2_clip_play, ClipPlay, {"Frame Memory", "Clip", "Play"});
        Messages.clear();
    }
    // A knob turned far up and far down: the ends of its range.
    std::pair<intptr_t, intptr_t> knob_range(int knob)
    {
        std::string path = "Panel@Common@Knob" + std::to_string(knob - 1);
        Messages.clear();
        notify(path + "#100000");
        LocalMsg up = last(LMSG_KNOBUPPER);
        notify(path + "#-200000");
        LocalMsg down = last(LMSG_KNOBLOWER);
        EXPECT_EQ(up.ax, knob);
        EXPECT_EQ(down.ax, knob);
        return {down.bx, up.bx};
    }
    // The pixels of the strip (both rows).
    std::vector<uint32_t> strip() const
    {
        std::vector<uint32_t> v;
        for (int y = 192; y <= 341; y++)
            for (int x = 109; x <= 691; x++)
                v.push_back(px(x, y));
        return v;
    }
    // Touches the ten-key window's key of that code.
    static void key(int code)
    {
        for (WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == code) {
                touch(WinX + r->x + 20, WinY + r->y + 20);
                return;
            }
        ADD_FAILURE() << "no key " << code;
    }
};

TEST_F(Fm2Clip, TimesOfEveryChannelFollowTheNotificationsWhateverTheRow)
{
    model();
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    notify("Frame Mem@Recall@Recall Thumbnail@FM7#" + clip_value("MCLP0001"));
    notify("Frame Mem@Recall@Recall Thumbnail@FM8#" + clip_value("MCLP0001"));
    const fm2::ClipStatusEntry &a = fm2::ClipStatus[6], &b = fm2::ClipStatus[7];
    ASSERT_EQ(a.count, 10);
    struct Row {
        const char *line;
        int current, start, stop, current8, start8, stop8;
    } rows[] = {
        {"Frame Mem@Clip@Out Time@FM7#0,4,5", 5, -1, -1, 0, -1, -1},
        {"Frame Mem@Clip@Out Time@FM7#0,2,6", 6, -1, -1, 0, -1, -1},
        {"Frame Mem@Clip@Out Time@FM7#0,3,1", 6, -1, -1, 0, -1, -1},   // other kinds ignored
        {"Frame Mem@Clip@Out Time@FM7#0,4,25", 9, -1, -1, 0, -1, -1},  // lowered to count - 1
        {"Frame Mem@Clip@Start TC@FM7#0,4,2", 9, 2, -1, 0, -1, -1},
        {"Frame Mem@Clip@Stop TC@FM7#1,4,7", 9, 2, 7, 0, -1, 7},       // pair flag on an odd channel
        {"Frame Mem@Clip@Start TC@FM7#1,4,12", 9, 9, 7, 0, 9, 7},      // a stop before the start is kept
        {"Frame Mem@Clip@Start TC@FM7#0,0,0", 9, -1, 7, 0, 9, 7},      // kind 0: undefined
        {"Frame Mem@Clip@Stop TC@FM7#0,1,3", 9, -1, 7, 0, 9, 7},       // other kinds ignored
        {"Frame Mem@Clip@Stop TC@FM8#1,4,4", 9, -1, 7, 0, 9, 4},       // an even channel copies nothing
        {"Frame Mem@Clip@Out Time@FM8#1,4,3", 9, -1, 7, 3, 9, 4},
    };
    for (const Row &r : rows) {
        notify(r.line);
        EXPECT_EQ(a.current, r.current) << r.line;
        EXPECT_EQ(a.start, r.start) << r.line;
        EXPECT_EQ(a.stop, r.stop) << r.line;
        EXPECT_EQ(b.current, r.current8) << r.line;
        EXPECT_EQ(b.start, r.start8) << r.line;
        EXPECT_EQ(b.stop, r.stop8) << r.line;
    }
    EXPECT_EQ(FM2_GetOutInfo(6)->start, -1);
    EXPECT_EQ(FM2_GetOutInfo(6)->stop, 7);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Fm2Clip, SettingFramesSendsOrRefuses)
{
    model();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MCLP0001"));
    notify("Frame Mem@Clip@Start TC@FM1#0,4,2");
    notify("Frame Mem@Clip@Stop TC@FM1#0,4,7");
    sent();
    Log_SetLevel(3);
    struct Row {
        int which; // 0 start, 1 current, 2 stop
        int row, frame;
        const char *put; // null: refused
    } rows[] = {
        {0, 0, -1, nullptr},
        {0, 0, 10, nullptr},
        {0, 0, 8, nullptr}, // after the stop
        {0, 0, 7, "put Frame Mem@Clip@Start TC@FM1#0,4,7"},
        {0, 0, 0, "put Frame Mem@Clip@Start TC@FM1#0,4,0"},
        {2, 0, 1, nullptr}, // before the start
        {2, 0, 2, "put Frame Mem@Clip@Stop TC@FM1#0,4,2"},
        {2, 0, 9, "put Frame Mem@Clip@Stop TC@FM1#0,4,9"},
        {2, 0, 10, nullptr},
        {1, 0, 9, "put Frame Mem@Clip@Out Time@FM1#0,4,9"},
        {1, 0, 10, nullptr},
        {1, 1, 0, nullptr}, // FM2 shows no clip
        {1, 2, 0, nullptr},
        {1, -1, 0, nullptr},
    };
    for (const Row &r : rows) {
        size_t before = log().size();
        int got = r.which == 0 ? FM2_ClipStartSet(r.row, r.frame)
                  : r.which == 1 ? FM2_ClipCurrentSet(r.row, r.frame)
                                 : FM2_ClipStopSet(r.row, r.frame);
        Lines s = sent();
        if (r.put) {
            EXPECT_EQ(got, 0) << r.put;
            EXPECT_EQ(s, Lines{r.put});
        } else {
            EXPECT_EQ(got, -1) << r.which << " " << r.row << " " << r.frame;
            EXPECT_TRUE(s.empty());
            EXPECT_NE(log().find("refused", before), std::string::npos);
        }
    }
}

TEST_F(Fm2Clip, PairModeStopFromRowOneGoesToTheFirstChannel)
{
    model();
    play_page();
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    ASSERT_EQ(FM2_IsPair(), 1);
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MCLP0001"));
    sent();
    EXPECT_EQ(FM2_ClipStopSet(1, 5), 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Stop TC@FM1#1,4,5"});
}

TEST_F(Fm2Clip, CurrentOfALockedChannelRereadsItsOutTime)
{
    model();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM3#" + clip_value("MCLP0001"));
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    notify("Frame Mem@Reposition/Lock@Lock@Lock@FM3#true");
    sent();
    EXPECT_EQ(FM2_ClipCurrentSet(0, 4), 0);
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@Clip@Out Time@FM3#0,4,4", "read Frame Mem@Clip@Out Time@FM3"}));
    // In pair mode the partner's out time is read as well.
    notify("Frame Mem@Clip@Pair@FM3&4#true");
    sent();
    EXPECT_EQ(FM2_ClipCurrentSet(1, 4), 0);
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@Clip@Out Time@FM3#1,4,4", "read Frame Mem@Clip@Out Time@FM3",
                              "read Frame Mem@Clip@Out Time@FM4"}));
}

TEST_F(Fm2Clip, RowOfAClipWithMarksButtonsAndKnob)
{
    model();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MCLP0001"));
    notify("Frame Mem@Clip@Start TC@FM1#0,4,2");
    notify("Frame Mem@Clip@Stop TC@FM1#0,4,7");
    notify("Frame Mem@Clip@Out Time@FM1#0,4,5");
    tick(10);
    EXPECT_TRUE(text_at(120, 193, "Clip Begin", 1, White, Bg));
    EXPECT_TRUE(text_at(120, 209, "01:00:00:00", 1, White, Bg));
    EXPECT_TRUE(text_at(371, 193, "Clip End", 1, White, Bg));
    EXPECT_TRUE(text_at(354, 209, "01:00:00:09", 1, White, Bg));
    EXPECT_TRUE(text_at(349, 249, "Dur 00:00:06", 1, White, Bg));
    EXPECT_TRUE(text_at(110, 231, "FM1", 5, Cyan, Bg));
    EXPECT_TRUE(text_at(110, 231 + 78, "FM2", 5, White, Bg));
    // Marks: x(f) = f * 267 / 9.
    for (int y : {232, 243}) {
        EXPECT_EQ(px(145 + 59, y), Cyan);
        EXPECT_EQ(px(146 + 59, y), Cyan);
        EXPECT_EQ(px(145 + 207, y), Yellow);
        EXPECT_EQ(px(145 + 148, y), Red);
        EXPECT_EQ(px(146 + 148, y), Red);
    }
    EXPECT_EQ(px(145 + 148, 248), Red); // the current mark is 17 long
    EXPECT_EQ(px(145 + 59, 244), Bg);   // the others 12
    EXPECT_EQ(px(200, 242), 0x04535Au); // the line
    // Buttons: the start (frame 2, register 3) and the stop (frame 7,
    // register 8) show their thumbnails, cut to the picture box; frame 5
    // has none. Time boxes outlined in the buttons' colours.
    EXPECT_TRUE(text_at(436, 249, "01:00:00:02", 1, White, 0));
    EXPECT_TRUE(text_at(436 + 91, 249, "01:00:00:05", 1, White, 0));
    EXPECT_TRUE(text_at(436 + 182, 249, "01:00:00:07", 1, White, 0));
    EXPECT_EQ(px(430, 245), Cyan);
    EXPECT_EQ(px(430 + 91, 259), Red);
    EXPECT_EQ(px(503 + 182, 250), Yellow);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMTC_up", 426, 201, 84, 2)); // the caption may reach row 2
    EXPECT_EQ(px(440 + 10, 214 + 10), 0x3050A0u);
    EXPECT_EQ(px(445, 216), White); // the thumbnail's marked corner, cut at x 444
    EXPECT_EQ(px(440 + 182 + 10, 214 + 10), 0xA05030u);
    EXPECT_EQ(px(440 + 91 + 10, 214 + 10), 0u);
    // The knob of row 0 runs over the clip.
    std::pair<intptr_t, intptr_t> r = knob_range(1);
    EXPECT_EQ(r.first, 0);
    EXPECT_EQ(r.second, 9);
    // Row 1 (FM2) shows no clip: no marks, start and stop undefined.
    EXPECT_EQ(pixels(144, 226 + 78, 415, 248 + 78, Red), 0);
    EXPECT_TRUE(text_at(441, 249 + 78, "Undefined", 1, White, 0));
    EXPECT_TRUE(text_at(349, 249 + 78, "Dur 00:00:00", 1, White, Bg));
}

TEST_F(Fm2Clip, ClipOfOneFrame)
{
    model();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MONE0001"));
    ASSERT_EQ(fm2::ClipStatus[0].clip, 1);
    ASSERT_EQ(fm2::ClipStatus[0].count, 1);
    notify("Frame Mem@Clip@Start TC@FM1#0,4,0");
    notify("Frame Mem@Clip@Stop TC@FM1#0,4,0");
    tick(10);
    EXPECT_TRUE(text_at(349, 249, "Dur 00:00:00", 1, White, Bg));
    EXPECT_EQ(pixels(144, 226, 415, 248, Cyan), 0);
    EXPECT_EQ(pixels(144, 226, 415, 248, Yellow), 0);
    EXPECT_EQ(px(145, 240), Red);
    EXPECT_EQ(px(146, 240), Red);
    EXPECT_EQ(pixels(144, 226, 415, 248, Red), 2 * 17);
    std::pair<intptr_t, intptr_t> r = knob_range(1);
    EXPECT_EQ(r.first, 0);
    EXPECT_EQ(r.second, 0);
}

TEST_F(Fm2Clip, ThreeHundredFramesWithoutMarksShowTheirWholeDuration)
{
    bank(512);
    for (int f = 1; f <= 300; f++)
        reg(f, "MBIG" + frame4(f));
    sent();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MBIG0001"));
    ASSERT_EQ(fm2::ClipStatus[0].count, 300);
    tick(10);
    EXPECT_TRUE(text_at(349, 249, "Dur 00:10:00", 1, White, Bg));
    EXPECT_TRUE(text_at(354, 209, "01:00:09:29", 1, White, Bg));
    EXPECT_TRUE(text_at(441, 249, "Undefined", 1, White, 0));
    EXPECT_TRUE(text_at(441 + 182, 249, "Undefined", 1, White, 0));
    // A stop before the start shows a negative duration in red.
    notify("Frame Mem@Clip@Start TC@FM1#0,4,8");
    notify("Frame Mem@Clip@Stop TC@FM1#0,4,3");
    tick(10);
    EXPECT_TRUE(text_at(349, 249, "Dur", 1, White, Bg));
    // (The synthetic font is wider than the real one: the text's end runs
    // under the Start button.)
    EXPECT_TRUE(text_at(367, 249, " -00:00", 1, Red, Bg));
}

TEST_F(Fm2Clip, TouchOpensTheEntryWithItsBounds)
{
    model();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MCLP0001"));
    notify("Frame Mem@Clip@Start TC@FM1#0,4,2");
    tick(10);
    sent();
    // Row 1 shows no clip: its buttons take no touch.
    touch(426 + 10, 193 + 78 + 10);
    EXPECT_EQ(GetWindow(), 0);
    // The Stop button: lower bound the start (2), upper the last frame.
    touch(426 + 182 + 10, 193 + 10);
    ASSERT_EQ(GetWindow(), 2);
    tick(10); // the keys are drawn
    key(0x11); // 1: below the start
    key(0x20);
    EXPECT_EQ(GetWindow(), 2);
    EXPECT_TRUE(sent().empty());
    key(0x40);
    key(0x15); // 5
    key(0x20);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Stop TC@FM1#0,4,5"});
    // The Start button's upper bound is the stop.
    notify("Frame Mem@Clip@Stop TC@FM1#0,4,5");
    touch(426 + 10, 193 + 10);
    ASSERT_EQ(GetWindow(), 2);
    tick(10);
    key(0x16); // 6: after the stop
    key(0x20);
    EXPECT_EQ(GetWindow(), 2);
    key(0x40);
    key(0x14); // 4
    key(0x20);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Start TC@FM1#0,4,4"});
}

TEST_F(Fm2Clip, RelativeEntryMovesTheCurrentFrameFromWhereItIs)
{
    model();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MCLP0001"));
    notify("Frame Mem@Clip@Out Time@FM1#0,4,3");
    touch(426 + 91 + 10, 193 + 10);
    ASSERT_EQ(GetWindow(), 2);
    CloseWindow();
    sent();
    fm2::clip_time_entered("T00:00:00:04");
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Out Time@FM1#0,4,7"});
    fm2::clip_time_entered("T-00:00:00:02");
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Out Time@FM1#0,4,1"});
    fm2::clip_time_entered("00:00:00:08");
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Out Time@FM1#0,4,8"});
}

TEST_F(Fm2Clip, RefusedEntriesLeaveTheStripAsItWas)
{
    model();
    play_page();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MCLP0001"));
    notify("Frame Mem@Clip@Out Time@FM1#0,4,3");
    tick(10);
    touch(426 + 91 + 10, 193 + 10);
    ASSERT_EQ(GetWindow(), 2);
    CloseWindow();
    tick(200);
    std::vector<uint32_t> before = strip();
    sent();
    Log_SetLevel(3);
    const char *const texts[] = {
        "abc", "T", "", "1:2:3:4:5", "00:00:99:00", "00:00:01:00" /* 30 frames, past the clip */,
        "T00:00:00:07" /* 3 + 7 = 10 */, "-00:00:00:01", "T-00:00:00:04", "123", "00:0a", "T00:00:00:04x",
        "99999999999999999999999999999999999999999999",
    };
    for (const char *t : texts) {
        size_t at = log().size();
        fm2::clip_time_entered(t);
        EXPECT_NE(log().find("refused", at), std::string::npos) << t;
    }
    fm2::clip_time_entered(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(fm2::ClipStatus[0].current, 3);
    tick(10);
    EXPECT_EQ(strip(), before);
}

} // namespace

namespace {

using namespace fm2_kit;

class Fm2ClipSkip : public Fm2Test {
protected:
    void TearDown() override
    {
        SYS_RefSwrActiveLine = 0;
        Fm2Test::TearDown();
    }
};

// In clip skip mode a clip frame takes two frame registers: frame f is
// shown by register 2f, and the counts are halved.
TEST_F(Fm2ClipSkip, FrameButtonsShowEveryOtherRegister)
{
    bank(64);
    for (int f = 1; f <= 10; f++) {
        char name[16];
        std::snprintf(name, sizeof name, "MCLP%04d", f);
        reg(f, name);
    }
    thumbnail(3, 0x3050A0); // frame register 2: clip frame 1
    thumbnail(2, 0xA05030); // frame register 1
    SYS_RefSwrActiveLine = 3;
    show(fm_fmem2_clip_play, 0x25220000, {"Frame Memory", "Clip", "Play"});
    std::string v = "MCLP0001";
    v[0] = static_cast<char>('M' | 0x80);
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + v);
    ASSERT_EQ(fm2::ClipStatus[0].count, 5);
    notify("Frame Mem@Clip@Start TC@FM1#0,4,1");
    notify("Frame Mem@Clip@Out Time@FM1#0,4,7"); // lowered to 4
    EXPECT_EQ(fm2::ClipStatus[0].current, 4);
    tick(10);
    EXPECT_EQ(px(440 + 10, 214 + 10), 0x3050A0u);
    EXPECT_TRUE(text_at(354, 209, "01:00:00:04", 1, 0xFFFFFF, 0x100E18));
    EXPECT_TRUE(text_at(436, 249, "01:00:00:01", 1, 0xFFFFFF, 0));
    EXPECT_EQ(FM2_ClipCurrentSet(0, 5), -1);
    EXPECT_EQ(FM2_ClipCurrentSet(0, 4), 0);
}

} // namespace
