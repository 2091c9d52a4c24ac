// The key-frame path object (kind 13): one row per parameter group of the
// effect being key-framed, with its crosspoint, hue and curve settings
// read from and written to the daemon's menu paths under the group, the
// spline values on the knobs for the chosen group, and a scroll bar.
#include "qx2/objects/kp.h"

#include "common/panel_env.h"
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps a scrolling list of parameter groups in step with the daemon. KP_Create filters a PathDef
// table by processor model into KFPath, draws the headings and scroll bar, and subscribes the
// settings. KP_Proc then feeds incoming values to notify and touches to touch, which selects a row
// or opens a window; the window's answer reaches path_chosen and goes out as a "put". Changed rows
// are marked with redraw and painted on the next tick. Topline and Nowline are indexes into
// KFPath, not into the table. KP_Create with null has to run before the list is dropped, because
// it unsubscribes from that same list.
const char *const XptTypeStr[2] = {"Enable", "Disable"};
// The position of a word is the stored hue_index, the place of its picture in draw_group and the
// index path_chosen receives, so these orders must change together.
const char *const HueTypeStr[6] = {"Off", "Step", "CW", "CCW", "Long", "Short"};
// kCurveOff, kCurveStep and kCurveSpline are positions in this list, as are the curve pictures.
const char *const CurveTypeStr[5] = {"Off", "Step", "Linear", "S-Curve", "Spline"};

// The paths are empty because choose gives the knobs their commands for the selected row. Knobs 1
// to 3 must keep the order of kItem there.
const KnobDef nb_kf_path_curve_spline[] = {
    {1, "Tens", 2, -4, 4, "", 1},
    {2, "Bias", 2, -4, 4, "", 1},
    {3, "Cont", 2, -4, 4, "", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

// One entry more than the maximum, so that a full list still has room for the empty entry
// KP_Create puts after it.
PathEntry KFPath[KP_GROUP_MAX + 1];
int KFPathMax = 0;
int Topline = 0;
// -1 while no row is selected; tests on it come before each use as an index outside choose.
int Nowline = -1;
// Set while the spline knobs are in the column, so that going from one spline row to another only
// changes their commands and values.
int KnobCreated = 0;
int IsScrollbar = 0;

constexpr int kCurveOff = 0, kCurveStep = 1, kCurveSpline = 4;
constexpr uint32_t kOrange = 0xE48B1B, kCyan = 0x00FFFF, kWhite = 0xFFFFFF, kDark = 0x05080C;

// Rows are 45 pixels high and start at 120, so screen row 2 begins at 210.
int row_y(int b) { return 120 + 45 * b; }

// Whether the caption's leading mark hides the row for the model.
bool hidden(const char *caption, int model)
{
    // '!' and '#' rows need a model other than 0, '!' also rules out 4 and 5, '%' rules out 5, and
    // '|' rows show for model 5 alone. Unmarked and empty captions are shown.
    switch (caption[0]) {
    case '!': return model == 0 || model == 4 || model == 5;
    case '#': return model == 0;
    case '%': return model == 5;
    case '|': return model != 5;
    default: return false;
    }
}

// The test for an empty caption is needed because strchr also finds the closing zero. The
// characters must match those in hidden, or a mark would be printed.
bool marked(const char *caption) { return caption[0] && std::strchr("!#%|", caption[0]); }

// -1 means a value not in the list; draw_cell then paints a plain dark cell.
int index_in(const char *const *list, int n, const char *value)
{
    for (int i = 0; i < n; i++)
        if (!std::strcmp(list[i], value))
            return i;
    return -1;
}

// Walks KFPath, so "remove" covers the same paths as "add" only if the list has not changed in
// between.
void send_settings(const char *verb)
{
    for (int i = 0; i < KFPathMax; i++) {
        const PathEntry &e = KFPath[i];
        if (e.xpt)
            Net_SendCommandFormat("%s %sXpt", verb, e.path);
        if (e.hue)
            Net_SendCommandFormat("%s %sHue", verb, e.path);
        if (e.curve) {
            Net_SendCommandFormat("%s %sCurve", verb, e.path);
            Net_SendCommandFormat("%s %sCurve@Spline@Tens", verb, e.path);
            Net_SendCommandFormat("%s %sCurve@Spline@Bias", verb, e.path);
            Net_SendCommandFormat("%s %sCurve@Spline@Cont", verb, e.path);
        }
    }
}

void clear_list()
{
    std::memset(KFPath, 0, sizeof KFPath);
    KFPathMax = 0;
    Topline = 0;
    Nowline = -1;
    KnobCreated = 0;
}

void mark_all()
{
    for (int i = 0; i < KFPathMax; i++)
        KFPath[i].redraw = 1;
}

void draw_arrow(int y, bool left, uint32_t colour)
{
    int cy = y + 33;
    for (int i = 0; i < 6; i++) {
        // The columns grow from 1 to 11 pixels for the left arrow and shrink from 11 to 1 for the
        // right one, which puts the tip on the proper side.
        int h = left ? i : 5 - i; // half height of the column
        TDL_LineVS(82 + i, cy - h, 2 * h + 1, colour);
    }
}

void draw_cell(int x, int y, const char *picture, bool known, bool dim)
{
    // picture is null for an unknown value and is not read in that case.
    if (known)
        TDL_PutS(x, y + 4, GFX_Get(picture));
    else
        TDL_FillRectS(x, y + 4, x + 47, y + 39, kDark);
    if (dim)
        TDL_FillRectAS(x, y + 4, x + 47, y + 39, 0x000000, 180);
}

void draw_group(int i)
{
    PathEntry &e = KFPath[i];
    // Callers make sure that the entry is in view; otherwise b would place the row outside the
    // list area.
    int b = i - Topline;
    int y = row_y(b);
    // A row with a page gets light edges at the top and left, as a raised button; pressed or
    // without a page, the edges are swapped and it looks sunk.
    if (e.page && !e.pressed) {
        TDL_FillRectS(4, y + 2, 92, y + 43, 0x45425B);
        TDL_LineHS(4, y + 2, 89, 0x786C7B);
        TDL_LineVS(4, y + 2, 42, 0x786C7B);
        TDL_LineHS(4, y + 43, 89, 0x141221);
        TDL_LineVS(92, y + 2, 42, 0x141221);
    } else {
        TDL_FillRectS(4, y + 2, 92, y + 43, e.pressed ? 0xB4BEC8 : 0x323049);
        TDL_LineHS(4, y + 2, 89, 0x1E1C35);
        TDL_LineVS(4, y + 2, 42, 0x1E1C35);
        TDL_LineHS(4, y + 43, 89, 0x645871);
        TDL_LineVS(92, y + 2, 42, 0x645871);
    }
    if (e.page)
        draw_arrow(y, i == 0, i == 0 ? kOrange : kWhite);
    // The order sets the priority: pressed, then selected, then the orange of the first entry.
    uint32_t c = e.pressed ? 0x000000 : i == Nowline ? kCyan : i == 0 ? kOrange : kWhite;
    TDL_SymbolS(10, y + 11, e.caption, 3, c);

    TDL_FillRectS(99, y, 650, y + 44, i == Nowline ? 0x001446 : (b % 2) ? 0x100E18 : 0x000000);
    static constexpr const char *kXpt[2] = {"PATH_xpt_enable", "PATH_xpt_disable"};
    static constexpr const char *kHue[6] = {"PATH_hue_off", "PATH_hue_step", "PATH_hue_cw",
                                            "PATH_hue_ccw", "PATH_hue_long", "PATH_hue_short"};
    static constexpr const char *kCurve[5] = {"PATH_curve_off", "PATH_curve_step", "PATH_curve_linear",
                                              "PATH_curve_scurve", "PATH_curve_spline"};
    // Curve Off dims both crosspoint and hue, Step dims hue only. An unknown curve (-1) dims
    // neither.
    bool off = e.curve_index == kCurveOff, step = e.curve_index == kCurveStep;
    if (e.xpt) {
        bool k = e.xpt_index >= 0 && e.xpt_index < 2;
        draw_cell(140, y, k ? kXpt[e.xpt_index] : nullptr, k, off);
    }
    if (e.hue) {
        bool k = e.hue_index >= 0 && e.hue_index < 6;
        draw_cell(230, y, k ? kHue[e.hue_index] : nullptr, k, off || step);
    }
    if (e.curve) {
        bool k = e.curve_index >= 0 && e.curve_index < 5;
        draw_cell(320, y, k ? kCurve[e.curve_index] : nullptr, k, false);
        if (e.curve_index == kCurveSpline) {
            uint32_t vc = i == Nowline ? kCyan : kWhite;
            char s[32];
            const double v[3] = {e.tens, e.bias, e.cont};
            for (int k2 = 0; k2 < 3; k2++) {
                std::snprintf(s, sizeof s, "%5.2f", v[k2]);
                TDL_SymbolS(390 + 50 * k2, y + 18, s, 5, vc);
            }
        }
    }
    TDL_UpdateRect(0, y, 650, y + 44);
}

void set_scroll()
{
    // The order matters for a list shorter than the screen: the first line makes Topline negative
    // and the second brings it back to 0.
    Topline = std::min(Topline, KFPathMax - KP_ROWS);
    Topline = std::max(Topline, 0);
    if (IsScrollbar)
        SB_SetPosition(0, Topline, KP_ROWS, KFPathMax);
    // Every entry moves to another screen row, so all are marked, not just the new ones.
    mark_all();
}

// The window's y for a cell of screen row b.
int window_y(int b) { return 45 * b + 165 > 350 ? 45 * b - 30 : 45 * b + 165; }

void choose(int i)
{
    // The row selected before must be painted again to lose its highlight. The range test covers
    // -1.
    if (Nowline >= 0 && Nowline < KFPathMax)
        KFPath[Nowline].redraw = 1;
    Nowline = i;
    PathEntry &e = KFPath[i];
    e.redraw = 1;
    // Groups without a spline empty the column; clearing KnobCreated makes the next spline row
    // build it again.
    if (e.no_spline) {
        NB_CreateBlank();
        KnobCreated = 0;
    } else {
        if (!KnobCreated) {
            NB_Create_NoAdd(nb_kf_path_curve_spline, "Spline\nCurve");
            KnobCreated = 1;
        }
        char cmd[1100];
        static constexpr const char *kItem[3] = {"Tens", "Bias", "Cont"};
        const double v[3] = {e.tens, e.bias, e.cont};
        for (int k = 0; k < 3; k++) {
            std::snprintf(cmd, sizeof cmd, "%sCurve@Spline@%s", e.path, kItem[k]);
            // Knob numbers start at 1 while k starts at 0, so "Tens" goes to knob 1.
            NB_SetCommand_NoAdd(k + 1, cmd);
            NB_SetVar(k + 1, v[k]);
        }
    }
    RefreshScreen();
}

void touch(int x, int y)
{
    if (y < row_y(0) || y > row_y(KP_ROWS) - 1)
        return;
    // A touch at y 210 gives (210 - 120) / 45 = row 2, and Topline turns that into the entry.
    int b = (y - row_y(0)) / 45;
    int i = Topline + b;
    if (i < 0 || i >= KFPathMax)
        return;
    PathEntry &e = KFPath[i];
    if (x >= 4 && x <= 92 && e.page) {
        GL_CreatePage = e.page;
        e.pressed = 1;
        // Painted at once and not left to the tick, because the delay below would hold the tick
        // back and the pressed look would not be seen.
        draw_group(i);
        SDL_Delay(static_cast<Uint32>(panel_scaled_ms(150)));
    }
    // The setting cells lie inside this range, so the row is selected before a window opens.
    // path_chosen sends its answer to the selected row and relies on this.
    if (x >= 100 && x <= 629)
        choose(i);
    // Down to row 4 the window goes at 45 * 4 + 165 = 345 at most; row 5 would give 390, over 350,
    // so it goes above the row at 195.
    int wy = window_y(b);
    if (x >= 140 && x <= 187 && e.xpt)
        CreateWindow(9, e.caption, 160, wy, 0, e.xpt_index);
    if (x >= 230 && x <= 277 && e.hue)
        CreateWindow(9, e.caption, 250, wy, 1, e.hue_index - 2);
    // Lists 2 and 3 both end in the last branch of path_chosen, which sends the curve.
    if (x >= 320 && x <= 367 && e.curve)
        CreateWindow(9, e.caption, 340, wy, e.no_spline ? 3 : 2, e.curve_index);
}

void notify(const char *path, const char *value)
{
    if (!path || !value)
        return;
    // The search goes on after a match, as one path may be the beginning of another or occur
    // twice.
    for (int i = 0; i < KFPathMax; i++) {
        PathEntry &e = KFPath[i];
        size_t n = std::strlen(e.path);
        if (std::strncmp(path, e.path, n) != 0)
            continue;
        const char *rest = path + n;
        if (!std::strcmp(rest, "Xpt"))
            e.xpt_index = index_in(XptTypeStr, 2, value);
        else if (!std::strcmp(rest, "Hue"))
            e.hue_index = index_in(HueTypeStr, 6, value);
        else if (!std::strcmp(rest, "Curve"))
            e.curve_index = index_in(CurveTypeStr, 5, value);
        else if (!std::strcmp(rest, "Curve@Spline@Tens"))
            e.tens = std::atof(value);
        else if (!std::strcmp(rest, "Curve@Spline@Bias"))
            e.bias = std::atof(value);
        else if (!std::strcmp(rest, "Curve@Spline@Cont"))
            e.cont = std::atof(value);
        else
            continue;
        // Reached only when one of the names matched; the continue above skips entries whose path
        // merely begins the same.
        e.redraw = 1;
    }
}

void path_chosen(int list, int index)
{
    // Drops an answer that has no selected row to go to, or a negative index.
    if (Nowline < 0 || Nowline >= KFPathMax || index < 0)
        return;
    // The entry itself is not changed here; the row shows the new setting when the value comes in
    // through notify.
    const PathEntry &e = KFPath[Nowline];
    if (list == 0) {
        if (index <= 1)
            Net_SendCommandFormat("put %sXpt#%s", e.path, XptTypeStr[index]);
    } else if (list == 1) {
        if (index <= 5)
            Net_SendCommandFormat("put %sHue#%s", e.path, HueTypeStr[index]);
    } else if (index <= 4) {
        Net_SendCommandFormat("put %sCurve#%s", e.path, CurveTypeStr[index]);
    }
}

} // namespace

int KP_Create(const void *def, intptr_t)
{
    if (!def) {
        // Must precede clear_list, which wipes the paths that have to be named in the commands.
        send_settings("remove");
        if (IsScrollbar)
            CloseScrollBar(0);
        IsScrollbar = 0;
        clear_list();
        return 1;
    }
    IsScrollbar = 0;
    clear_list();
    int ref = SYS_VQEReference & 0xFF, model;
    // The same priority as in special_knob_ref_vqe: the low four bits win. With neither group set
    // the list stays empty and there is no scroll bar.
    if (ref & 0x0F)
        model = GL_VqeModel[0];
    else if (ref & 0xF0)
        model = GL_VqeModel[1];
    else
        return 0;
    const auto *rows = static_cast<const PathDef *>(def);
    // A null caption ends the table; the maximum keeps KFPath within bounds if it comes late.
    for (int r = 0; r < KP_GROUP_MAX && rows[r].caption; r++) {
        const PathDef &d = rows[r];
        if (hidden(d.caption, model))
            continue;
        // Hidden rows take no entry, so the list has no gaps and its indexes differ from those of
        // the table.
        PathEntry &e = KFPath[KFPathMax++];
        e.caption = marked(d.caption) ? d.caption + 1 : d.caption;
        e.xpt = d.xpt;
        e.hue = d.hue;
        e.curve = d.curve;
        e.no_spline = d.no_spline;
        e.page = d.page;
        DecodeCommand(e.path, d.path, sizeof e.path);
        // -1 marks the settings as unknown until the daemon reports them.
        e.xpt_index = e.hue_index = e.curve_index = -1;
        e.redraw = 1;
    }
    KFPath[KFPathMax] = PathEntry{};
    Topline = 0;
    Nowline = -1;
    KnobCreated = 0;
    TDL_FillRectS(99, 75, 650, 114, 0x003241);
    static constexpr struct {
        const char *text;
        int x;
    } kHead[] = {{"Xpt", 150}, {"Hue", 240}, {"Curve", 325}, {"Tens", 390}, {"Bias", 440}, {"Cont", 490}};
    for (const auto &h : kHead)
        TDL_SymbolS(h.x, 90, h.text, 4, kWhite);
    TDL_UpdateRect(99, 75, 650, 114);
    CreateScrollBar(0, 653, 75, 450);
    IsScrollbar = 1;
    SB_SetPosition(0, Topline, KP_ROWS, KFPathMax);
    // Sent last, when the list is complete, because notify finds the entry for a reported value by
    // its path.
    send_settings("add");
    return 0;
}

int KP_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        for (int i = 0; i < KFPathMax; i++) {
            if (!KFPath[i].redraw)
                continue;
            // Rows out of view lose their mark without being painted; set_scroll marks them again
            // when the list moves.
            if (i >= Topline && i < Topline + KP_ROWS)
                draw_group(i);
            KFPath[i].redraw = 0;
        }
        break;
    case MSG_TOUCHDOWN: touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND: notify(reinterpret_cast<const char *>(ax), reinterpret_cast<const char *>(bx)); break;
    case LMSG_SBSEL:
        if (bx != 0 || !IsScrollbar)
            break;
        // Kind 0 carries a position, and the top row is set four above it: 10 gives 6. Kinds 1 and
        // 2 carry a step. set_scroll then brings either into range.
        if (ax == 0)
            Topline = static_cast<int>(cx) - 4;
        else if (ax == 1 || ax == 2)
            Topline += static_cast<int>(cx);
        else
            break;
        set_scroll();
        break;
    case LMSG_PATHSELSEL: path_chosen(static_cast<int>(ax), static_cast<int>(bx)); break;
    // The rows were filtered for the model read in KP_Create, so a new reference asks for the
    // current page to be created again.
    case LMSG_VQEREFCHANGE: GL_CreatePage = GL_NowPage; break;
    default: break;
    }
    return 0;
}

// Returns 1 when it has replaced the position and 0 when it is left as it was.
int KP_ConvPosForWheel(int16_t *x, int16_t *y, int button)
{
    if (!IsScrollbar || !x || !y)
        return 0;
    ScrollBarRecord sb = SB_GetInfo(0);
    if (*x < 100 || *x > sb.dw_x2 || *y < sb.up_y1 || *y > sb.dw_y2)
        return 0;
    // SDL reports the wheel as buttons 4 (up) and 5 (down); each is turned into a position on the
    // matching end of the scroll bar.
    if (button == 4) {
        *x = static_cast<int16_t>(sb.up_x1);
        *y = static_cast<int16_t>(sb.up_y1);
        return 1;
    }
    if (button == 5) {
        *x = static_cast<int16_t>(sb.up_x1);
        *y = static_cast<int16_t>(sb.dw_y2);
        return 1;
    }
    return 0;
}

int KP_GetMax() { return KFPathMax; }
int KP_GetTopline() { return Topline; }
int KP_GetNowline() { return Nowline; }
int KP_IsKnobCreated() { return KnobCreated; }
int KP_IsScrollbar() { return IsScrollbar; }
// The pointer leads into KFPath, so its contents change as soon as KP_Create runs again.
const PathEntry *KP_GetEntry(int i) { return (i >= 0 && i < KFPathMax) ? &KFPath[i] : nullptr; }
