// The clip time strip of the FM2 object: the clip timing of all eight
// channels from the switcher's notifications, and for the two channels of
// the selected output pair a row each with the clip's extent, its start,
// stop and current marks on a time line and three time buttons that open
// the ten-key window; the puts that set start, stop and current frame.
#include "qx2/framemem/a_fm2_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstring>

namespace fm2 {

// Redraw flags and press countdowns of the two rows. Notifications and touches set them, and
// clip_tick works them off.
TimeRow Time[2] = {};
// Remembers which button opened the entry window, because clip_time_entered receives only the
// text.
int TimeTouchRow = 0, TimeTouchBtn = 0;

namespace {

const char *const FMTCStr[3] = {"Start", "Current", "Stop"};
constexpr uint32_t FMTCcol[3] = {0x00DDD4, 0xFF0000, 0xFFFF00};
const char *const TitleFM[kChannels] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};
const char *const TitleTC[3] = {"Start TC", "Current TC", "Stop TC"};
constexpr uint32_t kFrameLine = 0x04535A;

// These values index the label, colour and title tables, the btn arrays and SetItem, so the order
// must stay the same in all of them.
enum { BTN_START = 0, BTN_CURRENT = 1, BTN_STOP = 2 };

// With Select at 5 the pair is 4 and 5, so row 0 shows FM5 and row 1 FM6.
int row_channel(int r) { return 2 * (Select / 2) + r; }

// The row of a channel of the selected pair, -1 for another channel.
int row_of(int ch) { return ch / 2 == Select / 2 ? ch & 1 : -1; }

const char *tc_text(int frames)
{
    // One shared buffer: the text holds only until the next call, so it must be used at once.
    static char buf[32];
    std::snprintf(buf, sizeof buf, "01:%s", Frame2TC(frames, 3));
    return buf;
}

// (pair flag, kind, frame) of the out-time, start and stop notifications;
// false (logged) for a value of another form.
bool time_value(const char *what, int n, const char *value, char *first, long *kind, long *frame)
{
    char label[64];
    std::snprintf(label, sizeof label, "%s@FM%d", what, n);
    char buf[256];
    char *f[3];
    if (!split_exact(label, value, buf, sizeof buf, f, 3))
        return false;
    if (!parse_dec(f[1], kind) || !parse_dec(f[2], frame)) {
        Log_Output(3, LOGMOD_FMEM, "FM2: %s [%s]: kind and frame must be numbers", label, value);
        return false;
    }
    // Refused here, so below_count has only the upper end to limit.
    if (*frame < 0) {
        Log_Output(3, LOGMOD_FMEM, "FM2: %s [%s]: negative frame", label, value);
        return false;
    }
    *first = f[0][0];
    return true;
}

// Limits a frame to the last one of the clip: 100 in a clip of 50 becomes 49. With a count of 0
// the result is -1, which the drawing treats as undefined for start and stop.
int below_count(const ClipStatusEntry &cs, long frame)
{
    return static_cast<int>(frame >= cs.count ? cs.count - 1 : frame);
}

// ---------------------------------------------------------------- drawing

void frame_lines(int b)
{
    TDL_LineHS(145, 242 + b, 269, kFrameLine);
    TDL_LineHS(145, 243 + b, 269, kFrameLine);
    TDL_LineVS(145, 227 + b, 15, kFrameLine);
    TDL_LineVS(413, 227 + b, 15, kFrameLine);
}

// Paints one button with its thumbnail and time. draw_row passes update as false because it
// updates the whole row itself afterwards.
void draw_button(int r, int k, bool update)
{
    int u = 91 * k, b = 78 * r;
    int ch = row_channel(r);
    const ClipStatusEntry &cs = ClipStatus[ch];
    TDL_FillRectS(425 + u, 192 + b, 512 + u, 263 + b, kStripBg);
    bool pressed = Time[r].btn_count[k] > 0;
    put_clipped(426 + u, 201 + b, pressed ? G_FMTC_down : G_FMTC_up, 425 + u, 192 + b, 512 + u, 263 + b);
    int s = pressed ? 1 : 0, x = u + s, y = b + s;
    TDL_SymbolCS(444 + x, 205 + y, 491 + x, 212 + y, FMTCStr[k], 1, kWhite);
    TDL_FillRectS(444 + x, 214 + y, 491 + x, 241 + y, kBlack);
    int f = k == BTN_START ? cs.start : k == BTN_CURRENT ? cs.current : cs.stop;
    if (shows_clip(ch) && cs.clip >= 0 && f >= 0) {
        // In skip mode the clip's register is looked up at twice the frame number, so frame 10
        // asks for 20. The time text below keeps the undoubled number.
        int reg = FMCtrl_GetClipRegId(cs.clip, cs.sub, isClipSkip() ? 2 * f : f);
        SDL_Surface *pic = reg >= 0 ? FMCtrl2_GetThumbnailMulti(reg, 1) : nullptr;
        if (pic)
            put_clipped(468 + x - pic->w / 2, 214 + y, pic, 444 + x, 214 + y, 491 + x, 241 + y);
    }
    TDL_FillRectS(430 + x, 245 + y, 503 + x, 258 + y, kBlack);
    TDL_RectS(430 + x, 245 + y, 503 + x, 259 + y, FMTCcol[k]);
    // Only start and stop can read Undefined; the current frame is always shown as a time.
    if (k == BTN_CURRENT || f >= 0)
        TDL_SymbolS(436 + x, 249 + y, tc_text(f), 1, kWhite);
    else
        TDL_SymbolS(441 + x, 249 + y, "Undefined", 1, kWhite);
    if (update)
        TDL_UpdateRect(425 + u, 192 + b, 512 + u, 263 + b);
    Time[r].btn_redraw[k] = 0;
}

void draw_line(int r)
{
    // Cleared before the test, so a row without a clip does not ask again on every tick.
    Time[r].line_redraw = 0;
    int ch = row_channel(r);
    if (!shows_clip(ch))
        return;
    const ClipStatusEntry &cs = ClipStatus[ch];
    int b = 78 * r, count = cs.count;
    // Maps frames 0 to count - 1 onto 0 to 267 pixels: frame 50 of 101 gives 50 * 267 / 100 = 133.
    // The 64-bit product avoids overflow, and a count below 2 returns early to avoid dividing by
    // zero.
    auto pos = [count](int f) {
        if (count < 2)
            return 0;
        f = f < 0 ? 0 : f > count - 1 ? count - 1 : f;
        return static_cast<int>(static_cast<int64_t>(f) * 267 / (count - 1));
    };
    TDL_FillRectS(144, 226 + b, 415, 248 + b, kStripBg);
    // The fill above wiped part of the frame, so it is drawn again before the marks.
    frame_lines(b);
    if (cs.start >= 0 && count > 1) {
        // Each mark is two pixels wide; the last frame puts it at 412 and 413, right on the
        // frame's right edge.
        TDL_LineVS(145 + pos(cs.start), 232 + b, 12, kCyan);
        TDL_LineVS(146 + pos(cs.start), 232 + b, 12, kCyan);
    }
    if (cs.stop >= 0 && count > 1) {
        TDL_LineVS(145 + pos(cs.stop), 232 + b, 12, kYellow);
        TDL_LineVS(146 + pos(cs.stop), 232 + b, 12, kYellow);
    }
    int cur = cs.current < 1 || count < 2 ? 0 : pos(cs.current);
    // Drawn last and longer than the others, so the current mark stays visible where it meets
    // start or stop.
    TDL_LineVS(145 + cur, 232 + b, 17, kRed);
    TDL_LineVS(146 + cur, 232 + b, 17, kRed);
    TDL_UpdateRect(142, 225 + b, 416, 249 + b);
}

// Repaints a whole row on a fresh background, which is why the three buttons are drawn again with
// it.
void draw_row(int r)
{
    int b = 78 * r, ch = row_channel(r);
    const ClipStatusEntry &cs = ClipStatus[ch];
    TDL_FillRectS(110, 193 + b, 690, 262 + b, kStripBg);
    TDL_SymbolS(120, 193 + b, "Clip Begin", 1, kWhite);
    TDL_SymbolS(120, 209 + b, "01:00:00:00", 1, kWhite);
    TDL_SymbolS(371, 193 + b, "Clip End", 1, kWhite);
    TDL_SymbolS(354, 209 + b, tc_text(cs.count - 1), 1, kWhite);
    if (cs.count < 2) {
        TDL_SymbolS(349, 249 + b, "Dur 00:00:00", 1, kWhite);
    } else {
        // An undefined start counts as frame 0 and an undefined stop as the last frame. Both ends
        // are included: 10 to 19 gives a duration of 10 frames.
        int s = cs.start < 0 ? 0 : cs.start, e = cs.stop < 0 ? cs.count - 1 : cs.stop;
        char text[40];
        if (s <= e) {
            std::snprintf(text, sizeof text, "Dur %s", Frame2TC(e - s + 1, 3));
            TDL_SymbolS(349, 249 + b, text, 1, kWhite);
        } else {
            TDL_SymbolS(349, 249 + b, "Dur", 1, kWhite);
            // Stop before start gives a negative length in red, again with both ends counted:
            // start 20 and stop 10 give -11.
            std::snprintf(text, sizeof text, " %s", Frame2TC(e - s - 1, 3));
            TDL_SymbolS(367, 249 + b, text, 1, kRed);
        }
    }
    for (int k = 0; k < 3; k++)
        draw_button(r, k, false);
    uint32_t label = kWhite;
    // Cyan is the selected channel's row; the other row turns amber when the two channels work as
    // a pair.
    if (r == (Select & 1))
        label = kCyan;
    else if (Pair || FMOut_dual[Select / 2])
        label = kAmber;
    char fm[16];
    std::snprintf(fm, sizeof fm, "FM%d", ch + 1);
    TDL_SymbolS(110, 231 + b, fm, 5, label);
    frame_lines(b);
    TDL_UpdateRect(109, 192 + b, 691, 263 + b);
    Time[r].redraw = 0;
    if (shows_clip(ch)) {
        // The NB variables are numbered from 1, one per row, and take the clip's frames as their
        // range. A row without a clip invalidates its variable instead.
        NB_SetMinMax(r + 1, 0, cs.count - 1);
        NB_SetDispVar(r + 1, cs.current);
        // The row's fill covered the marks: the time line follows at once.
        Time[r].line_redraw = 1;
    } else {
        NB_InvalidVar(r + 1);
    }
}

// ---------------------------------------------------------------- entry

// A time code text: an optional "-", then one to four groups of one or two
// digits joined by ":".
bool time_code_text(const char *t)
{
    if (*t == '-')
        t++;
    int groups = 0;
    while (true) {
        int n = 0;
        while (t[n] >= '0' && t[n] <= '9')
            n++;
        // Also refuses a lone "-", an empty text and a trailing colon, since each leaves a group
        // without digits. "1:02:3" passes with three groups.
        if (n < 1 || n > 2)
            return false;
        groups++;
        t += n;
        if (!*t)
            return groups <= 4;
        if (*t != ':')
            return false;
        t++;
    }
}

// Opens the ten-key window with limits that keep start and stop in order: start may go up to the
// stop, stop begins at the start, and current has the whole clip. The answer arrives in
// clip_time_entered.
void open_entry(int r, int k)
{
    int ch = row_channel(r);
    const ClipStatusEntry &cs = ClipStatus[ch];
    char title[32], lower[16], upper[16];
    std::snprintf(title, sizeof title, "%s %s", TitleFM[ch], TitleTC[k]);
    int lo = 0, hi = cs.count - 1;
    if (k == BTN_START)
        hi = cs.stop >= 0 ? cs.stop : cs.count - 1;
    else if (k == BTN_STOP)
        lo = cs.start >= 0 ? cs.start : 0;
    std::snprintf(lower, sizeof lower, "%d", lo);
    std::snprintf(upper, sizeof upper, "%d", hi);
    CreateWindow(2, title, lower, upper, 1, static_cast<WinValueFn>(clip_time_entered));
}

// Indexed by which; the current frame is put under the item name Out Time.
const char *const SetItem[3] = {"Start TC", "Out Time", "Stop TC"};

// Checks the frame and sends the put; 0 means sent, -1 refused and logged. ClipStatus is not
// changed here but by the notifications that clip_out_time and clip_start_stop take.
int set_frame(int row, int frame, int which)
{
    if (row < 0 || row > 1) {
        Log_Output(3, LOGMOD_FMEM, "FM2: %s: row %d refused", SetItem[which], row);
        return -1;
    }
    // With Pair set both rows address the pair's first channel: Select at 3 gives channel 2, so
    // the command names FM3 with #1.
    int ch = 2 * (Select / 2) + (Pair ? 0 : row);
    const ClipStatusEntry &cs = ClipStatus[ch];
    const char *why = nullptr;
    if (cs.clip < 0)
        why = "no clip";
    else if (frame < 0 || frame >= cs.count)
        why = "frame outside the clip";
    else if (which == BTN_START && cs.stop >= 0 && cs.stop < frame)
        why = "start after the stop";
    else if (which == BTN_STOP && cs.start >= 0 && cs.start > frame)
        why = "stop before the start";
    if (why) {
        Log_Output(3, LOGMOD_FMEM, "FM2: %s of FM%d to %d refused: %s", SetItem[which], ch + 1, frame, why);
        return -1;
    }
    Net_SendCommandFormat("put Frame Mem@Clip@%s@FM%d#%d,4,%d", SetItem[which], ch + 1, Pair ? 1 : 0, frame);
    // For a locked output the out time is read back after the put, from both channels when they
    // work as a pair.
    if (which == BTN_CURRENT && Out[ch].lock) {
        Net_SendCommandFormat("read Frame Mem@Clip@Out Time@FM%d", ch + 1);
        if (Pair)
            Net_SendCommandFormat("read Frame Mem@Clip@Out Time@FM%d", ch + 2);
    }
    return 0;
}

} // namespace

// Asks for both rows in full and drops presses still counting. The button flags can be 0 because
// draw_row paints the buttons too.
void clip_prepare()
{
    for (TimeRow &t : Time) {
        t.redraw = 1;
        for (int k = 0; k < 3; k++)
            t.btn_redraw[k] = t.btn_count[k] = 0;
    }
}

void clip_redraw_rows(bool lines)
{
    for (int r = 0; r < 2; r++) {
        Time[r].redraw = 1;
        if (lines && shows_clip(row_channel(r)))
            Time[r].line_redraw = Time[r].current_redraw = 1;
    }
}

void clip_reset()
{
    for (TimeRow &t : Time)
        t = {};
    TimeTouchRow = TimeTouchBtn = 0;
}

void clip_time_entered(const void *answer)
{
    const char *text = static_cast<const char *>(answer);
    if (!text) {
        Log_Output(3, LOGMOD_FMEM, "FM2: time entry without text");
        return;
    }
    // A leading T makes the time an offset from the row's current frame: an entry worth 10 frames
    // at current 100 gives 110, and a minus sign goes backwards.
    bool relative = text[0] == 'T';
    const char *t = relative ? text + 1 : text;
    // The form is checked first, so TC2Frame gets only texts of digit groups; either failure ends
    // in the same refusal.
    int f = time_code_text(t) ? TC2Frame(t) : TC_INVALID;
    if (f == TC_INVALID) {
        Log_Output(3, LOGMOD_FMEM, "FM2: time entry [%.32s] refused: not a time code", text);
        return;
    }
    int r = TimeTouchRow;
    if (relative)
        f += ClipStatus[row_channel(r)].current;
    switch (TimeTouchBtn) {
    case BTN_START: FM2_ClipStartSet(r, f); break;
    case BTN_CURRENT: FM2_ClipCurrentSet(r, f); break;
    default: FM2_ClipStopSet(r, f); break;
    }
}

// The order matters: draw_row sets line_redraw after covering the marks, so draw_line has to
// follow in the same tick or the time line would be blank for a moment.
void clip_tick(int ms)
{
    for (int r = 0; r < 2; r++) {
        TimeRow &t = Time[r];
        if (t.redraw)
            draw_row(r);
        if (t.line_redraw)
            draw_line(r);
        if (t.current_redraw) {
            t.current_redraw = 0;
            draw_button(r, BTN_CURRENT, true);
        }
        for (int k = 0; k < 3; k++) {
            if (t.btn_count[k] > 0) {
                t.btn_count[k] -= ms;
                // The release sets btn_redraw, and the test below then paints the raised button in
                // the same tick.
                if (t.btn_count[k] <= 1) {
                    t.btn_count[k] = 0;
                    t.btn_redraw[k] = 1;
                }
            }
            if (t.btn_redraw[k])
                draw_button(r, k, true);
        }
    }
}

int clip_touch(int x, int y)
{
    for (int r = 0; r < 2; r++)
        for (int k = 0; k < 3; k++) {
            int x0 = 426 + 91 * k, y0 = 193 + 78 * r;
            if (x < x0 || x >= x0 + 85 || y < y0 || y >= y0 + 65)
                continue;
            int ch = row_channel(r);
            // A button without a clip still takes the touch, but opens no window.
            if (!shows_clip(ch) || !FMCtrl_GetClip(ClipStatus[ch].clip))
                return 1;
            Time[r].btn_count[k] = kPressMs;
            // Painted right away instead of on the next tick, so the press is visible before the
            // window opens.
            draw_button(r, k, true);
            // Set before open_entry, so the answer already finds its row and button.
            TimeTouchRow = r;
            TimeTouchBtn = k;
            open_entry(r, k);
            return 1;
        }
    return 0;
}

void clip_out_time(int n, const char *value)
{
    char first = 0;
    long kind = 0, frame = 0;
    if (!time_value("Out Time", n, value, &first, &kind, &frame))
        return;
    // Other kinds carry nothing for this strip and are dropped without a log line.
    if (kind != 4 && kind != 2)
        return;
    int ch = n - 1;
    // The value is stored for any channel, awake or not; the flags below are set only when the
    // channel has a row on the visible page. A channel selected later thus shows its last known
    // frame.
    ClipStatus[ch].current = below_count(ClipStatus[ch], frame);
    int r = row_of(ch);
    if (Awake && word(4) && r >= 0 && shows_clip(ch)) {
        Time[r].line_redraw = Time[r].current_redraw = 1;
        NB_SetDispVar(r + 1, ClipStatus[ch].current);
    }
}

void clip_start_stop(int n, const char *value, int stop)
{
    char first = 0;
    long kind = 0, frame = 0;
    if (!time_value(stop ? "Stop TC" : "Start TC", n, value, &first, &kind, &frame))
        return;
    if (kind != 4 && kind != 0)
        return;
    // The leading '1' on an odd channel means the pair: FM3 then covers indexes 2 and 3. On an
    // even channel it is ignored.
    int last = ((n & 1) && first == '1') ? n : n - 1;
    for (int ch = n - 1; ch <= last; ch++) {
        ClipStatusEntry &cs = ClipStatus[ch];
        // Kind 0 clears the mark to -1; otherwise the frame is limited by each channel's own
        // count, which may differ within a pair.
        int v = kind == 0 ? -1 : below_count(cs, frame);
        (stop ? cs.stop : cs.start) = v;
        int r = row_of(ch);
        if (Awake && word(4) && r >= 0 && shows_clip(ch)) {
            Time[r].line_redraw = 1;
            Time[r].btn_redraw[stop ? BTN_STOP : BTN_START] = 1;
            // The whole row is needed because its duration text depends on both start and stop.
            Time[r].redraw = 1;
        }
    }
}

void clip_play(int n, const char *value)
{
    char label[32];
    std::snprintf(label, sizeof label, "Play@FM%d", n);
    char buf[256];
    char *f[2];
    if (!split_exact(label, value, buf, sizeof buf, f, 2))
        return;
    long play = 0;
    if (!parse_dec(f[1], &play)) {
        Log_Output(3, LOGMOD_FMEM, "FM2: %s [%s]: play must be a number", label, value);
        return;
    }
    ClipStatus[n - 1].play = static_cast<int>(play);
    // The boxes are indexed by place within a pair, so FM1, FM3, FM5 and FM7 share box 0.
    BoxRedraw[(n - 1) & 1] = 1;
    if ((n & 1) && f[0][0] == '1') {
        // n counts from 1, so index n is the channel after this one, the second of the pair.
        ClipStatus[n].play = static_cast<int>(play);
        BoxRedraw[1] = 1;
    }
}

} // namespace fm2

using namespace fm2;

int FM2_ClipStartSet(int row, int frame) { return set_frame(row, frame, 0); }
int FM2_ClipCurrentSet(int row, int frame) { return set_frame(row, frame, 1); }
int FM2_ClipStopSet(int row, int frame) { return set_frame(row, frame, 2); }
