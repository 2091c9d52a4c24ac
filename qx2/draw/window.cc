// The pop-up window manager and its window kinds: the key tables, the key
// drawing and hit test, the timed key flash with its deferred close, the
// message masks and the saved background; then each kind's opening, key
// handler and close function.
#include "qx2/draw/window.h"

#include "common/panel_env.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/palette/palette.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/pages/topmenu/usrpage_local.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int WinX = 0, WinY = 0;
char Input[32];
int InputPos = 0, InputMax = 0, CapsLock = 0, Shift = 0, BkgdSelect = 0;

namespace {

using SelFn = int (*)(WindowKeyRow *row);
using QuitFn = int (*)(intptr_t code);

int Window = 0;
WindowKeyRow *Keys = nullptr;
SelFn SelectFunc = nullptr;
QuitFn QuitFunc = nullptr;
QuitFn ReserveQuit = nullptr;
intptr_t ReserveQuitVar = 0;
intptr_t OKFunc = 0, OKVar = 0;
char Caption[256];
int Minus = 0, TimeCode = 0, ReturnTimeCode = 0, FirstInput = 0, PathSelType = 0;
double MinValue = 0, MaxValue = 0;
char MinText[32], MaxText[32];
uint32_t TickNow = 0, TickBefore = 0;
int FieldRed = 0;
int MBoxIcon = 0;
int SelectCount = 0;
int *SelectFlags[128];
const char *PullName = nullptr;

constexpr int kEnd = -1;

#define K(code, cap, style, x, y, dis) {code, cap, style, x, y, dis, 0, 0, 0, 0, 0}
#define END {kEnd, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0}

} // namespace

WindowKeyRow PageJumpWnd[] = {
    K(0x10, "0", 0, 267, 371, 0), K(0x11, "1", 0, 267, 312, 0), K(0x12, "2", 0, 321, 312, 0), K(0x13, "3", 0, 375, 312, 0),
    K(0x14, "4", 0, 267, 253, 0), K(0x15, "5", 0, 321, 253, 0), K(0x16, "6", 0, 375, 253, 0),
    K(0x17, "7", 0, 267, 194, 0), K(0x18, "8", 0, 321, 194, 0), K(0x19, "9", 0, 375, 194, 0),
    K(0x1A, ".", 0, 321, 371, 0), K(0x20, "Enter", 1, 375, 371, 0), K(0x30, "Trim", 0, 429, 312, 1),
    K(0x40, "Clear", 0, 429, 253, 0), K(0x50, "-", 0, 429, 194, 1), K(0x60, "TC", 0, 429, 135, 1),
    K(0x70, "Shut\ndown", 3, 267, 17, 0), K(0x80, "   Add\nFavorite", 3, 350, 17, 0), K(0xF0, "Close", 2, 425, 10, 0),
    K(0x111, "M/E\n  1", 3, 17, 17, 0), K(0x112, "M/E\n  2", 3, 71, 17, 0), K(0x113, "M/E\n  3", 3, 125, 17, 0),
    K(0x114, "P/P", 3, 179, 17, 0),
    K(0x121, "FRAME\n  MEM", 3, 17, 76, 0), K(0x122, "COLOR\n BKGD", 3, 71, 76, 0), K(0x123, "AUX", 3, 125, 76, 0),
    K(0x124, "CCR", 3, 179, 76, 0),
    K(0x131, "COPY\nSWAP", 3, 17, 135, 0), K(0x132, "MISC", 3, 71, 135, 0), K(0x133, "STATS", 3, 125, 135, 0),
    K(0x134, "", 3, 179, 135, 1),
    K(0x141, "VQE", 3, 17, 194, 0), K(0x142, "GLB\nEFF", 3, 71, 194, 0), K(0x143, "", 3, 125, 194, 1),
    K(0x144, "", 3, 179, 194, 1),
    K(0x151, "RTR", 3, 17, 253, 0), K(0x152, "", 3, 71, 253, 1), K(0x153, "DEV", 3, 125, 253, 0),
    K(0x154, "MCRO", 3, 179, 253, 0),
    K(0x161, "  KEY\nFRAME", 3, 17, 312, 0), K(0x162, "EFF", 3, 71, 312, 0), K(0x163, "SNAP\nSHOT", 3, 125, 312, 0),
    K(0x164, "SHOT\n BOX", 3, 179, 312, 0),
    K(0x171, "FILE", 3, 17, 371, 0), K(0x172, " USER\nSETUP", 3, 71, 371, 1), K(0x173, "  ENG\nSETUP", 3, 125, 371, 0),
    K(0x174, "DIAG", 3, 179, 371, 0),
    END,
};

#define TENKEY(dot, enter, trim, clear, minus, tc)                                                              \
    K(0x10, "0", 0, 17, 310, 0), K(0x11, "1", 0, 17, 251, 0), K(0x12, "2", 0, 71, 251, 0),                     \
        K(0x13, "3", 0, 125, 251, 0), K(0x14, "4", 0, 17, 192, 0), K(0x15, "5", 0, 71, 192, 0),                \
        K(0x16, "6", 0, 125, 192, 0), K(0x17, "7", 0, 17, 133, 0), K(0x18, "8", 0, 71, 133, 0),                \
        K(0x19, "9", 0, 125, 133, 0), K(0x1A, ".", 0, 71, 310, dot), K(0x20, "Enter", 1, 125, 310, enter),     \
        K(0x30, "Trim", 0, 179, 251, trim), K(0x40, "Clear", 0, 179, 192, clear),                              \
        K(0x50, "-", 0, 179, 133, minus), K(0x60, "TC", 0, 179, 74, tc), K(0xF0, "Close", 2, 175, 10, 0), END

WindowKeyRow KnobInputWnd[] = {TENKEY(0, 0, 0, 0, 0, 1)};
WindowKeyRow PageIniWnd[] = {TENKEY(0, 0, 1, 0, 1, 1)};

// The ten-key side of the page jump window alone.
WindowKeyRow PageGetWnd[] = {
    K(0x10, "0", 0, 267, 371, 0), K(0x11, "1", 0, 267, 312, 0), K(0x12, "2", 0, 321, 312, 0), K(0x13, "3", 0, 375, 312, 0),
    K(0x14, "4", 0, 267, 253, 0), K(0x15, "5", 0, 321, 253, 0), K(0x16, "6", 0, 375, 253, 0),
    K(0x17, "7", 0, 267, 194, 0), K(0x18, "8", 0, 321, 194, 0), K(0x19, "9", 0, 375, 194, 0),
    K(0x1A, ".", 0, 321, 371, 0), K(0x20, "Enter", 1, 375, 371, 0), K(0x30, "Trim", 0, 429, 312, 1),
    K(0x40, "Clear", 0, 429, 253, 0), K(0x50, "-", 0, 429, 194, 1), K(0x60, "TC", 0, 429, 135, 1),
    K(0xF0, "Close", 2, 425, 10, 0), END,
};
WindowKeyRow KnobInputWnd_TC[] = {TENKEY(0, 0, 0, 0, 0, 0)};
WindowKeyRow BankSelWnd[] = {TENKEY(1, 1, 1, 1, 1, 1)};

WindowKeyRow HexKeyWnd[] = {
    K(0x10, "0", 0, 17, 430, 0), K(0x11, "1", 0, 17, 371, 0), K(0x12, "2", 0, 71, 371, 0), K(0x13, "3", 0, 125, 371, 0),
    K(0x14, "4", 0, 17, 312, 0), K(0x15, "5", 0, 71, 312, 0), K(0x16, "6", 0, 125, 312, 0),
    K(0x17, "7", 0, 17, 253, 0), K(0x18, "8", 0, 71, 253, 0), K(0x19, "9", 0, 125, 253, 0),
    K(0x1A, "A", 0, 17, 194, 0), K(0x1B, "B", 0, 71, 194, 0), K(0x1C, "C", 0, 125, 194, 0),
    K(0x1D, "D", 0, 17, 135, 0), K(0x1E, "E", 0, 71, 135, 0), K(0x1F, "F", 0, 125, 135, 0),
    K(0x20, "00", 0, 71, 430, 0), K(0x30, "Enter", 1, 125, 430, 0), K(0x40, "Trim", 0, 179, 371, 1),
    K(0x50, "Clear", 0, 179, 312, 0), K(0x60, "-", 0, 179, 253, 1), K(0x70, "TC", 0, 179, 135, 1),
    K(0xF0, "Close", 2, 175, 10, 0), END,
};

WindowKeyRow KeyboardWnd[] = {
    K(0x100, "~\n`", 9, 12, 91, 0), K(0x101, "!\n1", 9, 66, 91, 0), K(0x102, "@\n2", 9, 120, 91, 0),
    K(0x103, "#\n3", 9, 174, 91, 0), K(0x104, "$\n4", 9, 228, 91, 0), K(0x105, "%\n5", 9, 282, 91, 0),
    K(0x106, "^\n6", 9, 336, 91, 0), K(0x107, "&\n7", 9, 390, 91, 0), K(0x108, "*\n8", 9, 444, 91, 0),
    K(0x109, "(\n9", 9, 498, 91, 0), K(0x10A, ")\n0", 9, 552, 91, 0), K(0x10B, "_\n-", 9, 606, 91, 0),
    K(0x10C, "+\n=", 9, 660, 91, 0),
    K(0x110, "Q", 9, 78, 151, 0), K(0x111, "W", 9, 132, 151, 0), K(0x112, "E", 9, 186, 151, 0),
    K(0x113, "R", 9, 240, 151, 0), K(0x114, "T", 9, 294, 151, 0), K(0x115, "Y", 9, 348, 151, 0),
    K(0x116, "U", 9, 402, 151, 0), K(0x117, "I", 9, 456, 151, 0), K(0x118, "O", 9, 510, 151, 0),
    K(0x119, "P", 9, 564, 151, 0), K(0x11A, "{\n[", 9, 618, 151, 0), K(0x11B, "}\n]", 9, 672, 151, 0),
    K(0x11C, "|\n\\", 9, 726, 151, 0),
    K(0x120, "A", 9, 90, 211, 0), K(0x121, "S", 9, 144, 211, 0), K(0x122, "D", 9, 198, 211, 0),
    K(0x123, "F", 9, 252, 211, 0), K(0x124, "G", 9, 306, 211, 0), K(0x125, "H", 9, 360, 211, 0),
    K(0x126, "J", 9, 414, 211, 0), K(0x127, "K", 9, 468, 211, 0), K(0x128, "L", 9, 522, 211, 0),
    K(0x129, ":\n;", 9, 576, 211, 0), K(0x12A, "\"\n'", 9, 630, 211, 0),
    K(0x130, "Z", 9, 102, 271, 0), K(0x131, "X", 9, 156, 271, 0), K(0x132, "C", 9, 210, 271, 0),
    K(0x133, "V", 9, 264, 271, 0), K(0x134, "B", 9, 318, 271, 0), K(0x135, "N", 9, 372, 271, 0),
    K(0x136, "M", 9, 426, 271, 0), K(0x137, "<\n,", 9, 480, 271, 0), K(0x138, ">\n.", 9, 534, 271, 0),
    K(0x139, "?\n/", 9, 588, 271, 0),
    K(0x200, "Caps\nLock", 6, 11, 211, 0), K(0x300, "Shift", 10, 12, 271, 0), K(0x13F, "Space", 11, 170, 331, 0),
    K(0x400, "Del", 9, 588, 331, 0), K(0x500, "Left", 4, 654, 331, 0), K(0x600, "Right", 4, 717, 331, 0),
    K(0x700, "BS", 5, 714, 91, 0), K(0x800, "Clear", 9, 534, 331, 0), K(0xE00, "Enter", 8, 684, 211, 0),
    K(0xF00, "Close", 7, 718, 15, 0), END,
};

WindowKeyRow MessageBox[] = {K(0x10, "OK", 14, 155, 248, 0), END};
WindowKeyRow YesNoBox[] = {K(0x10, "Yes", 14, 100, 248, 0), K(0x20, "No", 14, 210, 248, 0), END};
WindowKeyRow ProgressBox[] = {K(0x10, "Cancel", 14, 155, 248, 0), END};
WindowKeyRow NoButtonWnd[] = {END};
WindowKeyRow PullDownBox[128];
WindowKeyRow SelectBox[128];

namespace {

WindowKeyRow PathSel_Xpt[] = {K(1, "", 19, 30, 45, 0), K(2, "", 20, 110, 45, 0), END};
WindowKeyRow PathSel_Hue[] = {K(3, "", 23, 30, 10, 0), K(4, "", 24, 110, 10, 0), K(5, "", 25, 30, 80, 0),
                              K(6, "", 26, 110, 80, 0), END};
WindowKeyRow PathSel_Curve0[] = {K(1, "", 27, 5, 10, 0), K(2, "", 28, 70, 10, 0), K(3, "", 29, 135, 10, 0),
                                 K(4, "", 30, 5, 80, 0), K(5, "", 31, 70, 80, 0), END};
WindowKeyRow PathSel_Curve1[] = {K(1, "", 27, 5, 10, 0), K(2, "", 28, 70, 10, 0), K(3, "", 29, 135, 10, 0),
                                 K(4, "", 30, 5, 80, 0), END};
WindowKeyRow PathSel_Curve2[] = {K(1, "", 27, 5, 45, 0), K(2, "", 28, 70, 45, 0), K(3, "", 29, 135, 45, 0), END};
WindowKeyRow PathSel_Curve3[] = {K(1, "", 27, 30, 45, 0), K(2, "", 28, 110, 45, 0), END};
WindowKeyRow *const kPathTables[6] = {PathSel_Xpt, PathSel_Hue, PathSel_Curve0, PathSel_Curve1, PathSel_Curve2,
                                      PathSel_Curve3};

// The character pairs of the keyboard: (lower, upper) for letters,
// (shifted, unshifted) for every other key.
const char kCharPairs[64][2] = {
    {'~', '`'}, {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'},
    {'*', '8'}, {'(', '9'}, {')', '0'}, {'_', '-'}, {'+', '='}, {0, 0}, {0, 0}, {0, 0},
    {'q', 'Q'}, {'w', 'W'}, {'e', 'E'}, {'r', 'R'}, {'t', 'T'}, {'y', 'Y'}, {'u', 'U'}, {'i', 'I'},
    {'o', 'O'}, {'p', 'P'}, {'{', '['}, {'}', ']'}, {'|', '\\'}, {0, 0}, {0, 0}, {0, 0},
    {'a', 'A'}, {'s', 'S'}, {'d', 'D'}, {'f', 'F'}, {'g', 'G'}, {'h', 'H'}, {'j', 'J'}, {'k', 'K'},
    {'l', 'L'}, {':', ';'}, {'"', '\''}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {'z', 'Z'}, {'x', 'X'}, {'c', 'C'}, {'v', 'V'}, {'b', 'B'}, {'n', 'N'}, {'m', 'M'}, {'<', ','},
    {'>', '.'}, {'?', '/'}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {' ', ' '},
};

const char *const kTopMenuNames[7][4] = {
    {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"},       {"Frame Memory", "Color Bkgd", "Aux/Mon", "CCR"},
    {"Copy/Swap", "Misc", "Status", ""},          {"VQE", "Global Effect", "", ""},
    {"Router", "", "Device", "Macro"},            {"Key Frame", "Effect", "Snapshot", "Shotbox"},
    {"File", "User Setup", "Engineering Setup", "Diag"},
};

struct StylePics {
    const char *on, *off;
};

StylePics style_pics(int style)
{
    switch (style) {
    case 0: case 3: return {"10K_key_on", "10K_key_off"};
    case 1: return {"10K_enter_on", "10K_enter_off"};
    case 2: return {"10K_close_on", "10K_close_off"};
    case 4: return {"KYB_arrow_on", "KYB_arrow_off"};
    case 5: return {"KYB_back_on", "KYB_back_off"};
    case 6: return {"KYB_caps_on", "KYB_caps_off"};
    case 7: return {"KYB_close_on", "KYB_close_off"};
    case 8: return {"KYB_enter_on", "KYB_enter_off"};
    case 9: return {"KYB_key_on", "KYB_key_off"};
    case 10: return {"KYB_shift_on", "KYB_shift_off"};
    case 11: return {"KYB_space_on", "KYB_space_off"};
    case 12: return {"BOX_up_on", "BOX_up_off"};
    case 13: return {"BOX_down_on", "BOX_down_off"};
    case 14: return {"BOX_key_on", "BOX_key_off"};
    case 18: return {"PD_p1o1", "PD_p0o0"};
    case 19: return {"PATHSEL_xpt_enable_on", "PATHSEL_xpt_enable_off"};
    case 20: return {"PATHSEL_xpt_disable_on", "PATHSEL_xpt_disable_off"};
    case 21: return {"PATHSEL_hue_off_on", "PATHSEL_hue_off_off"};
    case 22: return {"PATHSEL_hue_step_on", "PATHSEL_hue_step_off"};
    case 23: return {"PATHSEL_hue_cw_on", "PATHSEL_hue_cw_off"};
    case 24: return {"PATHSEL_hue_ccw_on", "PATHSEL_hue_ccw_off"};
    case 25: return {"PATHSEL_hue_long_on", "PATHSEL_hue_long_off"};
    case 26: return {"PATHSEL_hue_short_on", "PATHSEL_hue_short_off"};
    case 27: return {"PATHSEL_curve_off_on", "PATHSEL_curve_off_off"};
    case 28: return {"PATHSEL_curve_step_on", "PATHSEL_curve_step_off"};
    case 29: return {"PATHSEL_curve_linear_on", "PATHSEL_curve_linear_off"};
    case 30: return {"PATHSEL_curve_scurve_on", "PATHSEL_curve_scurve_off"};
    case 31: return {"PATHSEL_curve_spline_on", "PATHSEL_curve_spline_off"};
    default: return {"10K_key_on", "10K_key_off"};
    }
}

void mask_for_window(bool numeric)
{
    HackMessage(0, 1 | 2 | 4);
    if (numeric) {
        UnHackMessage(OBJ_NB);
        HackMessage(OBJ_NB, 2 | 4);
    }
}

void close_common()
{
    if (Window == 2)
        color_palette_close();
    TDL_PopScreen();
    Window = 0;
    Keys = nullptr;
    ReserveQuit = nullptr;
    UnHackMessage(0);
}

// The group whose slots the grid shows in user-page mode; 0 for the fixed
// top menu.
int user_group_shown()
{
    if (Window != 1 || !GL_TOP_MENU_EXP)
        return 0;
    return Shortcut_sel_mode == 1 ? Shortcut_last_editmode : Shortcut_Select[0];
}

void draw_key(WindowKeyRow &r)
{
    if (Window == 1 && r.caption && !std::strcmp(r.caption, "   Add\nFavorite"))
        r.disabled = add_faverite_set_data_area() == 0;
    if (Window == 1 && GL_TOP_MENU_EXP) {
        if (Shortcut_sel_color) {
            // The palette covers the grid: one drawing serves every key.
            usrpage::draw_palette();
            for (WindowKeyRow *k = Keys; k && k->code > 0; k++)
                k->redraw = 0;
            return;
        }
        if (int g = user_group_shown(); g && r.style == 3 && (r.code & 0xF00) == 0x100) {
            if (const UserPageSlot *s = usrpage::slot_of_code(g, r.code)) {
                usrpage::draw_slot_key(r, *s);
                r.redraw = 0;
                return;
            }
        }
    }
    StylePics sp = style_pics(r.style);
    SDL_Surface *pic;
    bool down = r.lit || r.flash;
    if (r.disabled) {
        if (r.style != 0 && r.style != 3) {
            r.redraw = 0;
            return;
        }
        pic = GFX_Get("10K_key_dis");
    } else {
        pic = GFX_Get(down ? sp.on : sp.off);
    }
    char cap[18];
    ktr_strncpy(cap, r.caption ? r.caption : "", sizeof cap);
    if ((Window == 2 || Window == 13) && TimeCode && cap[0] == '.')
        std::strcpy(cap, "00");
    int font = r.style == 18 ? 4 : r.style == 3 ? 3 : 7;
    uint32_t colour = 0xFFFFFF;
    if (r.style == 14 || (r.style == 18 && down))
        colour = 0;
    if (r.disabled)
        colour = 0x8C9696;
    if (!std::strcmp(cap, "Shut\ndown"))
        colour = 0xE48B1B;
    int x = WinX + r.x, y = WinY + r.y;
    TDL_Put(x, y, pic);
    uint32_t sz = TDL_GetSymbolSize(cap, font);
    int tw = static_cast<int>(sz & 0xFFFF), th = static_cast<int>(sz >> 16);
    int m = (r.lit || r.flash) ? 1 : 0;
    if (cap[0])
        TDL_Symbol(x + ((GFX_W(pic) - tw) >> 1) + m, y + ((GFX_H(pic) - th) >> 1) + 1 + m, cap, font, colour);
    r.redraw = 0;
}

void prepare_rows(WindowKeyRow *t)
{
    for (WindowKeyRow *r = t; r->code > 0; r++) {
        StylePics sp = style_pics(r->style);
        SDL_Surface *pic = GFX_Get(sp.off);
        r->x2 = r->x + GFX_W(pic) - 1;
        r->y2 = r->y + GFX_H(pic) - 1;
        r->lit = (TimeCode && r->caption && !std::strcmp(r->caption, "TC")) ? 1 : 0;
        if (r->style == 6)
            r->lit = CapsLock;
        r->flash = 0;
        r->redraw = 1;
    }
}

WindowKeyRow *find_code(int code)
{
    for (WindowKeyRow *r = Keys; r && r->code > 0; r++)
        if (r->code == code)
            return r;
    return nullptr;
}

void redraw_code(int code)
{
    if (WindowKeyRow *r = find_code(code))
        r->redraw = 1;
}

bool field_blank(int n)
{
    for (int i = 0; i < n; i++)
        if (Input[i] != ' ')
            return false;
    return true;
}

void field_blank_set(int n)
{
    std::memset(Input, ' ', static_cast<size_t>(n));
    Input[n] = 0;
}

void field_shift_append(int n, char c)
{
    std::memmove(Input, Input + 1, static_cast<size_t>(n - 1));
    Input[n - 1] = c;
    Input[n] = 0;
}

// The ten-key entry field: picture, sign and text.
void draw_tenkey_field(int fx, int fy, int n, int pitch, const char *pic)
{
    TDL_PutS(WinX + fx, WinY + fy, GFX_Get(pic));
    if (Minus)
        TDL_SymbolS(WinX + fx + 5, WinY + fy + 14, "-", 9, FieldRed ? 0xFF0000 : 0xFFFFFF);
    char text[32];
    ktr_strncpy(text, Input, static_cast<unsigned>(n + 1));
    TDL_SymbolPS(WinX + fx + 19, WinY + fy + 16, pitch, text, 9, FieldRed ? 0xFF0000 : 0xFFFFFF);
    SDL_Surface *p = GFX_Get(pic);
    TDL_UpdateRect(WinX + fx, WinY + fy, WinX + fx + (p ? p->w : 200), WinY + fy + (p ? p->h : 40));
}

void draw_field()
{
    switch (Window) {
    case 1: case 11: draw_tenkey_field(267, 135, 11, 12, "10K_input"); break;
    case 2: case 12: case 13: case 14: draw_tenkey_field(17, 74, 11, 12, "10K_input"); break;
    case 10: draw_tenkey_field(17, 74, 14, 13, "16K_input"); break;
    default: break;
    }
}

void refuse_field(int n)
{
    FieldRed = 1;
    field_blank_set(n);
    Minus = 0;
    draw_field();
}

// ---------------------------------------------------------------- page jump

std::string_view trim_left(const char *s)
{
    while (*s == ' ')
        s++;
    return s;
}

bool field_is(const char *value)
{
    char ref[16];
    std::snprintf(ref, sizeof ref, "%11s", value);
    return !std::strcmp(Input, ref);
}

int pagejump_sel(WindowKeyRow *r)
{
    int c = r->code & 0xFF0;
    if (c == 0x10) {
        field_shift_append(11, r->caption[0]);
        FieldRed = 0;
        draw_field();
    } else if (c == 0x20) {
        QuitFunc(0);
    } else if (c == 0x40) {
        field_blank_set(11);
        Minus = 0;
        FieldRed = 0;
        draw_field();
    } else if (c == 0x70) {
        QuitFunc(2);
    } else if (c == 0x80) {
        QuitFunc(3);
    } else if (c == 0xF0) {
        field_blank_set(11);
        QuitFunc(1);
    } else if (c >= 0x110 && c <= 0x170) {
        QuitFunc(r->code & 0xFF);
    }
    return 0;
}

// The Yes key of the shut-down question.
void logoff_yes(intptr_t arg) { logoff_exec(arg); }

int pagejump_refuse()
{
    refuse_field(11);
    return -1;
}

// The page number's form: a main number that is not zero, and after a "."
// a sub number without a leading zero.
bool page_field_well_formed()
{
    const char *dot = std::strchr(Input, '.');
    auto has_nonzero = [](const char *a, const char *b) {
        for (const char *p = a; p < b; p++)
            if (*p >= '1' && *p <= '9')
                return true;
        return false;
    };
    if (!dot)
        return has_nonzero(Input, Input + 11);
    return has_nonzero(Input, dot) && dot[1] != 0 && dot[1] != '0' && dot[1] != '.';
}

// Main and sub number of the field read as hexadecimal (no form checks).
void page_field_numbers(unsigned long &mainv, unsigned long &subv)
{
    char main_part[16] = "", sub_part[16] = "";
    std::string_view t = trim_left(Input);
    size_t d = t.find('.');
    std::snprintf(main_part, sizeof main_part, "%.*s", static_cast<int>(d == std::string_view::npos ? t.size() : d), t.data());
    if (d != std::string_view::npos)
        std::snprintf(sub_part, sizeof sub_part, "%.*s", static_cast<int>(t.size() - d - 1), t.data() + d + 1);
    mainv = std::strtoul(main_part, nullptr, 16);
    subv = sub_part[0] ? std::strtoul(sub_part, nullptr, 16) : 0;
}

// The page id of the field; 0 when either number exceeds 0xFFFF.
uint32_t page_field_id()
{
    unsigned long mainv = 0, subv = 0;
    page_field_numbers(mainv, subv);
    return (mainv > 0xFFFF || subv > 0xFFFF) ? 0 : static_cast<uint32_t>(mainv << 16 | subv);
}

int pagejump_quit(intptr_t code)
{
    if (!field_blank(11)) {
        if (!page_field_well_formed())
            return pagejump_refuse();
        if (SYS_RefSwrType == 512 || SYS_RefSwrType == 1024) {
            if (field_is("2414") || field_is("2424") || field_is("2431"))
                return pagejump_refuse();
        } else if (field_is("2451")) {
            return pagejump_refuse();
        }
        if (!SYS_PnlMFVP && (field_is("7321.20") || field_is("7321.21") || field_is("7321.22") || field_is("7321.23")))
            return pagejump_refuse();
        if (field_is("4178.1")) {
            BkgdSelect++;
            return pagejump_refuse();
        }
        if (BkgdSelect != 2) {
            static const char *const kGuarded[] = {"4172", "4178", "8888", "9991", "9991.1", "9991.2", "9991.3",
                                                   "9991.4", "9991.9", "4196.58"};
            for (const char *g : kGuarded)
                if (field_is(g)) {
                    BkgdSelect++;
                    return pagejump_refuse();
                }
        }
        if (code == 0) {
            uint32_t id = page_field_id();
            if (!SearchPageTable(id))
                return pagejump_refuse();
            GL_CreatePage = id;
        }
    }
    close_common();
    BkgdSelect = 0;
    BA_SetPagebtn(0);
    if (code > 16 && !(code & 0x80) && (code & 0xF) < 5) {
        int row = static_cast<int>((code >> 4) & 0xF), col = static_cast<int>(code & 0xF);
        const char *name = (row >= 1 && row <= 7 && col >= 1 && col <= 4) ? kTopMenuNames[row - 1][col - 1] : "";
        char line[64];
        std::snprintf(line, sizeof line, "TopMenu#%s", name);
        SendDummyTally(line);
    } else if (code == 2) {
        if ((BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0)) && GL_Progressbar_Restore_End == 0)
            CreateWindow(4, "Shutdown", 1, "Operation in this button is inhibited\nduring file transfer.", 0, 0);
        else
            CreateWindow(5, "Shutdown", 1, "Are you sure you want to shutdown\nthe menu?", WinOkFn{logoff_yes}, 0);
    } else if (code == 3) {
        if (IsUserPages(GL_NowPage) == 1)
            add_favorite_put_shortcut_set();
    } else if (code == 4) {
        SendDummyTally("TopMenu#Top");
    }
    return 0;
}

// ------------------------------------------------ user pages of page jump

void usrpage_redraw()
{
    usrpage::draw_left_side();
    for (WindowKeyRow *r = Keys; r && r->code > 0; r++)
        r->redraw = 1;
}

// A slot of the shown group touched: jump to its page (use mode) or the
// edit action on it.
int usrpage_slot(int code)
{
    if (BkgdSelect != 2) {
        static const char *const kKnocks[] = {"4172", "4178", "8888", "4196.58"};
        for (const char *k : kKnocks)
            if (field_is(k)) {
                BkgdSelect++;
                refuse_field(11);
                return -1;
            }
    }
    int row = (code >> 4) & 0xF, col = code & 0xF;
    int index = (row - 1) * 4 + (col - 1);
    if (Shortcut_sel_mode != 1) {
        const UserPageSlot *s = usrpage::slot_at(Shortcut_Select[0], index);
        uint32_t id = s ? s->page : 0;
        close_common();
        BkgdSelect = 0;
        BA_SetPagebtn(0);
        if (!SearchPageTable(id)) {
            Log_Output(3, 18, "usrpage: page %08X of User %d is not offered", id, Shortcut_Select[0]);
            return 0;
        }
        GL_CreatePage = id;
        return 0;
    }
    int g = Shortcut_last_editmode;
    Shortcut_last_button = index;
    switch (Shortcut_Select[1]) {
    case 0: usrpage::slot_set(g, index); break;
    case 1:
        // The page jump window closes as the keyboard opens; a blank field
        // lets it close whatever was typed.
        field_blank_set(11);
        usrpage::slot_rename(g, index);
        break;
    case 4: usrpage::slot_delete(g, index); break;
    case 5: usrpage::slot_colour(g, index); break;
    default: break;
    }
    return 0;
}

// A grid key touched in edit mode or with a user group shown.
void usrpage_grid(int code)
{
    bool edit = Shortcut_sel_mode == 1;
    const UserPageSlot *s = usrpage::slot_of_code(user_group_shown(), code);
    if (!s)
        return;
    bool filled = s->page != 0;
    if (edit) {
        int a = Shortcut_Select[1];
        if (a == 0 ? filled : (a == 2 || a == 3 || !filled))
            return;
    } else if (!filled) {
        return;
    }
    usrpage_slot(code);
}

// Touch down in the page jump window with the user-page mode on.
int usrpage_touch(int x, int y)
{
    if (int k = usrpage::mode_key_at(x, y); k >= 0) {
        bool edit = Shortcut_sel_mode == 1;
        if (k < 6) {
            Shortcut_sel_color = (edit && k == 5 && Shortcut_Select[1] == 5 && !Shortcut_sel_color) ? 1 : 0;
            if (edit) {
                Shortcut_Select[1] = k;
            } else {
                Shortcut_Select[0] = k;
                if (k >= 1)
                    Shortcut_last_editmode = k;
            }
        } else {
            if (edit) {
                Shortcut_sel_mode = 0;
            } else {
                Shortcut_sel_mode = 1;
                Shortcut_Select[1] = 0;
            }
            Shortcut_sel_color = 0;
        }
        usrpage_redraw();
        return 1;
    }
    auto hit = [x, y](const WindowKeyRow *r) {
        return x >= WinX + r->x && x <= WinX + r->x2 && y >= WinY + r->y && y <= WinY + r->y2;
    };
    if (Shortcut_sel_color) {
        for (WindowKeyRow *r = Keys; r && r->code > 0 && r->code < 0x110; r++) {
            if (r->disabled || !hit(r))
                continue;
            r->flash = 150;
            r->redraw = 1;
            SelectFunc(r);
            return 1;
        }
        int p = usrpage::palette_key_at(x, y);
        if (p >= 0 && p < 8) {
            user_button_color = static_cast<uint8_t>(p << 4 | (user_button_color & 0x0F));
        } else if (p >= 8 && p < 16) {
            user_button_color = static_cast<uint8_t>((user_button_color & 0xF0) | (p - 8));
        } else if (p == 16) {
            user_button_color = 0xFF;
            Default_Set_mode = 20;
        }
        if (p >= 0)
            usrpage_redraw();
        return 1;
    }
    bool users = Shortcut_sel_mode == 1 || Shortcut_Select[0] != 0;
    for (WindowKeyRow *r = Keys; r && r->code > 0; r++) {
        if ((!users && r->disabled) || !hit(r))
            continue;
        r->flash = 150;
        r->redraw = 1;
        if (users && (r->code & 0xF00) == 0x100)
            usrpage_grid(r->code);
        else
            SelectFunc(r);
        return 1;
    }
    return 1;
}

void open_pagejump(const char *title)
{
    Keys = PageJumpWnd;
    WinX = 185;
    WinY = 90;
    SelectFunc = pagejump_sel;
    QuitFunc = pagejump_quit;
    field_blank_set(11);
    Minus = TimeCode = 0;
    FieldRed = 0;
    mask_for_window(true);
    Shortcut_sel_mode = 0;
    if (GL_TOP_MENU_EXP)
        usrpage::load_all();
    else
        Shortcut_Select[0] = Shortcut_Select[1] = 0;
    TDL_PushScreen(105, 90, 590, 450);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 447);
    if (!GL_TOP_MENU_EXP) {
        Panel_Shadow(WinX - 56, WinY + 9, WinX + 256, WinY + 447);
        Panel_Draw(WinX - 65, WinY, WinX + 247, WinY + 438);
    }
    Panel_Shadow(WinX + 259, WinY + 9, WinX + 506, WinY + 447);
    Panel_Draw(WinX + 250, WinY, WinX + 497, WinY + 438);
    TDL_LineHS(WinX + 260, WinY + 80, 228, 0x000000);
    TDL_LineHS(WinX + 260, WinY + 81, 228, 0x5A5F5F);
    if (GL_TOP_MENU_EXP) {
        usrpage::draw_left_side();
    } else {
        TDL_PutS(WinX - 50, WinY + 17, GFX_Get("10K_key_off"));
        TDL_SymbolCS(WinX - 50, WinY + 17, WinX + 3, WinY + 70, "Home", 3, 0xFFFFFF);
        TDL_PutS(WinX - 50, WinY + 76, GFX_Get("10K_key_dis"));
    }
    TDL_SymbolS(WinX + 270, WinY + 100, title, 8, 0xFFFFFF);
    TDL_UpdateRect(WinX - 80, WinY, WinX + 260, WinY + 450);
    TDL_UpdateRect(WinX + 250, WinY, WinX + 506, WinY + 447);
    draw_field();
}

// ---------------------------------------------- page set and initial page

// The ten-key handler of both windows: digits, Enter, Clear, Close.
int page_entry_sel(WindowKeyRow *r)
{
    int c = r->code & 0xFF0;
    if (c == 0x10) {
        field_shift_append(11, r->caption[0]);
        FieldRed = 0;
        draw_field();
    } else if (c == 0x20) {
        QuitFunc(0);
    } else if (c == 0x40) {
        field_blank_set(11);
        Minus = 0;
        FieldRed = 0;
        draw_field();
    } else if (c == 0xF0) {
        field_blank_set(11);
        QuitFunc(1);
    }
    return 0;
}

int page_get_sel(WindowKeyRow *r) { return page_entry_sel(r); }
int pageini_sel(WindowKeyRow *r) { return page_entry_sel(r); }

int page_entry_refuse(const char *why)
{
    char shown[16];
    ktr_strncpy(shown, std::string(trim_left(Input)).c_str(), sizeof shown);
    Log_Output(3, 18, "%s: \"%s\" refused", why, shown);
    refuse_field(11);
    return -1;
}

void page_entry_close()
{
    close_common();
    BkgdSelect = 0;
    BA_SetPagebtn(0);
}

int page_get_quit(intptr_t code)
{
    if (code == 0 && !field_blank(11)) {
        unsigned long mainv = 0, subv = 0;
        page_field_numbers(mainv, subv);
        uint32_t id = (mainv > 0xFFFF || subv > 0xFFFF) ? 0 : static_cast<uint32_t>(mainv << 16 | subv);
        if (id && SearchPageTable(id) && IsUserPages(id) == 1)
            edit_put_shortcut_page_set(id);
        else if (mainv == 0 && subv >= 1 && subv <= 0x99)
            edit_put_shortcut_macro_set(static_cast<int>(subv));
        else
            return page_entry_refuse("page_get_quit");
    }
    page_entry_close();
    return 0;
}

// Pages the menu may not start with, from the first digit 1-9 on.
constexpr const char *kNotInitial[] = {
    "5555", "7777", "8888", "9900", "4172", "9996", "9996.1", "9996.2", "9996.3", "9996.4", "9996.5", "4178", "9998",
    "9999", "9991", "9991.1", "9991.2", "9991.3", "9991.4", "9991.9", "4196.58", "7142.2", "9993", "9993.1",
    "7142.3", "7316",
};

int pageini_quit(intptr_t code)
{
    if (!field_blank(11)) {
        if (!page_field_well_formed())
            return page_entry_refuse("pageini_quit");
        const char *from = Input;
        while (*from && !(*from >= '1' && *from <= '9'))
            from++;
        for (const char *x : kNotInitial)
            if (!std::strcmp(from, x))
                return page_entry_refuse("pageini_quit");
        if (code == 0) {
            uint32_t id = page_field_id();
            if (!SearchPageTable(id))
                return page_entry_refuse("pageini_quit");
            char line[96];
            Net_SendCommandFormat("put Info@Operation Setup Data@Initial Menu Set#%08x", id);
            std::snprintf(line, sizeof line, "LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#%08x", id);
            SendDummyTally(line);
        }
    }
    page_entry_close();
    return 0;
}

void open_pageget(const char *title)
{
    Keys = PageGetWnd;
    WinX = 185;
    WinY = 90;
    SelectFunc = page_get_sel;
    QuitFunc = page_get_quit;
    field_blank_set(11);
    Minus = TimeCode = 0;
    FieldRed = 0;
    mask_for_window(false);
    TDL_PushScreen(185, 90, 510, 450);
    Panel_Shadow(WinX + 259, WinY + 9, WinX + 506, WinY + 447);
    Panel_Draw(WinX + 250, WinY, WinX + 497, WinY + 438);
    TDL_LineHS(WinX + 260, WinY + 80, 228, 0x000000);
    TDL_LineHS(WinX + 260, WinY + 81, 228, 0x5A5F5F);
    TDL_SymbolS(WinX + 270, WinY + 100, title, 8, 0xFFFFFF);
    TDL_UpdateRect(WinX + 250, WinY, WinX + 506, WinY + 447);
}

void open_pageini(const char *title)
{
    Keys = PageIniWnd;
    WinX = 400;
    WinY = 110;
    SelectFunc = pageini_sel;
    QuitFunc = pageini_quit;
    field_blank_set(11);
    Minus = TimeCode = 0;
    FieldRed = 0;
    mask_for_window(true);
    TDL_PushScreen(400, 110, 270, 400);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 386);
    Panel_Draw(WinX, WinY, WinX + 247, WinY + 377);
    TDL_SymbolS(WinX + 20, WinY + 15, title, 8, 0xFFFFFF);
    TDL_UpdateRect(WinX, WinY, WinX + 270, WinY + 400);
}

// ------------------------------------------------------------ value entry

WinValueFn value_cb() { return reinterpret_cast<WinValueFn>(OKFunc); }

void tc_append(char c)
{
    char digits[16];
    int n = 0;
    for (int i = 0; Input[i]; i++)
        if (Input[i] >= '0' && Input[i] <= '9')
            digits[n++] = Input[i];
    digits[n++] = c;
    int start = n > 8 ? n - 8 : 0;
    char out[16];
    int o = 0;
    for (int i = start; i < n; i++) {
        int left = n - i; // digits from here to the end
        out[o++] = digits[i];
        if (left > 1 && left % 2 == 1)
            out[o++] = ':';
    }
    out[o] = 0;
    std::snprintf(Input, sizeof Input, "%11.11s", out);
}

int knobinput_quit(intptr_t code);

int knobinput_sel(WindowKeyRow *r)
{
    int c = r->code & 0xF0;
    if (FirstInput && c != 0x20 && c != 0x30) {
        field_blank_set(11);
        FirstInput = 0;
    }
    switch (c) {
    case 0x10:
        if (TimeCode) {
            if (r->code == 0x1A) {
                tc_append('0');
                tc_append('0');
            } else {
                tc_append(r->caption[0]);
            }
        } else {
            field_shift_append(11, r->caption[0]);
        }
        break;
    case 0x20: knobinput_quit(0); return 0;
    case 0x30: knobinput_quit(2); return 0;
    case 0x40: field_blank_set(11); Minus = 0; break;
    case 0x50: Minus = !Minus; break;
    case 0x60:
        TimeCode = !TimeCode;
        r->lit = TimeCode;
        field_blank_set(11);
        Minus = 0;
        redraw_code(0x1A);
        break;
    case 0xF0: field_blank_set(11); knobinput_quit(1); return 0;
    default: break;
    }
    FieldRed = 0;
    draw_field();
    return 0;
}

double read_field_value()
{
    if (TimeCode) {
        char t[16];
        std::snprintf(t, sizeof t, "%s", std::string(trim_left(Input)).c_str());
        return TC2Frame(t);
    }
    return std::strtod(Input, nullptr);
}

int knobinput_quit(intptr_t code)
{
    bool send_knob = false;
    double value = 0;
    if (!field_blank(11)) {
        double lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
        if (code == 0) {
            value = read_field_value();
            if (Minus)
                value = -value;
            if (value < lo || value > hi) {
                refuse_field(11);
                return 1;
            }
            if (OKFunc) {
                if (ReturnTimeCode == 1) {
                    char t[16];
                    ktr_strncpy(t, Frame2TC(static_cast<int>(value), 4), sizeof t);
                    value_cb()(t);
                } else {
                    value_cb()(&value);
                }
            } else {
                send_knob = true;
            }
        } else if (code == 2) {
            value = read_field_value();
            if (value > hi - lo) {
                refuse_field(11);
                return 1;
            }
            if (Minus)
                value = -value;
            if (!OKFunc) {
                NB_SendTrimValue(value);
                FieldRed = 0;
                return 2;
            }
            if (ReturnTimeCode == 1) {
                char t[20];
                std::snprintf(t, sizeof t, "T%s", Frame2TC(static_cast<int>(value), 4));
                value_cb()(t);
            } else {
                value_cb()(&value);
            }
        }
    }
    close_common();
    if (send_knob)
        NB_SendValue(value);
    NB_SetSelect(0);
    return 0;
}

void open_value(int kind, const char *name, const char *min_text, const char *max_text, int tc, intptr_t a4)
{
    Keys = tc ? KnobInputWnd_TC : KnobInputWnd;
    WindowKeyRow *trim = nullptr;
    for (WindowKeyRow *r = Keys; r->code > 0; r++)
        if (r->code == 0x30)
            trim = r;
    trim->disabled = kind == 2 ? 1 : 0;
    if (!tc && name && (!std::strcmp(name, "No (PGM)") || !std::strcmp(name, "No (K-PVW)")))
        trim->disabled = 1;
    ktr_strncpy(MinText, min_text ? min_text : "", sizeof MinText);
    ktr_strncpy(MaxText, max_text ? max_text : "", sizeof MaxText);
    MinValue = std::strtod(MinText, nullptr);
    MaxValue = std::strtod(MaxText, nullptr);
    TimeCode = ReturnTimeCode = tc;
    OKFunc = tc == 2 ? 0 : a4;
    WinX = 400;
    WinY = 110;
    SelectFunc = knobinput_sel;
    QuitFunc = knobinput_quit;
    char cur[12];
    ktr_strncpy(cur, GL_KnobSetVar, sizeof cur);
    std::snprintf(Input, 12, "%11s", cur);
    FirstInput = 1;
    Minus = 0;
    FieldRed = 0;
    mask_for_window(true);
    TDL_PushScreen(400, 110, 270, 400);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 386);
    Panel_Draw(WinX, WinY, WinX + 247, WinY + 377);
    TDL_SymbolS(WinX + 20, WinY + 15, name ? name : "", 8, 0xFFFFFF);
    if (!tc) {
        char range[80];
        std::snprintf(range, sizeof range, "%s ... %s", MinText, MaxText);
        TDL_SymbolS(WinX + 30, WinY + 55, range, 4, 0xFFFFFF);
    }
    TDL_UpdateRect(WinX, WinY, WinX + 270, WinY + 400);
    draw_field();
    color_palette_open(name);
}

// ----------------------------------------------------- hexadecimal entry

int hex_quit(intptr_t code)
{
    if (!field_blank(14) && code == 0) {
        long lo = static_cast<long>(std::min(MinValue, MaxValue)), hi = static_cast<long>(std::max(MinValue, MaxValue));
        long v = std::strtol(std::string(trim_left(Input)).c_str(), nullptr, 16);
        if (Minus)
            v = -v;
        if (v < lo || v > hi) {
            refuse_field(14);
            return 1;
        }
        if (OKFunc)
            reinterpret_cast<WinIntFn>(OKFunc)(static_cast<int>(v));
    }
    close_common();
    NB_SetSelect(0);
    return 0;
}

int hex_sel(WindowKeyRow *r)
{
    switch (r->code & 0xF0) {
    case 0x10: field_shift_append(14, r->caption[0]); break;
    case 0x20: field_shift_append(14, '0'); field_shift_append(14, '0'); break;
    case 0x30: hex_quit(0); return 0;
    case 0x50: field_blank_set(14); Minus = 0; break;
    case 0x60: Minus = !Minus; break;
    case 0xF0: field_blank_set(14); hex_quit(1); return 0;
    default: return 0;
    }
    FieldRed = 0;
    draw_field();
    return 0;
}

// ------------------------------------------------------------ bank select

int bank_quit(intptr_t code)
{
    int v = std::atoi(Input);
    if (code == 0 && OKFunc)
        reinterpret_cast<WinValueFn>(OKFunc)(&v);
    close_common();
    return 0;
}

int bank_sel(WindowKeyRow *r)
{
    if ((r->code & 0xF0) == 0x10) {
        field_shift_append(11, r->caption[0]);
        draw_field();
        bank_quit(0);
    } else if (r->code == 0xF0) {
        field_blank_set(11);
        bank_quit(1);
    }
    return 0;
}

// --------------------------------------------------------------- keyboard

void kyb_draw_field(uint32_t colour)
{
    TDL_PutS(WinX + 226, WinY + 30, GFX_Get("KYB_input2"));
    TDL_SymbolS(WinX + 230, WinY + 40, Input, 9, colour);
    char before[32];
    ktr_strncpy(before, Input, static_cast<unsigned>(InputPos + 1));
    TDL_LineVS(WinX + 230 + TDL_GetSymbolWidth(before, 9), WinY + 36, 24, 0xFF0000);
    SDL_Surface *p = GFX_Get("KYB_input2");
    TDL_UpdateRect(WinX + 226, WinY + 30, WinX + 226 + (p ? p->w : 320), WinY + 30 + (p ? p->h : 44));
}

bool is_file_page(uint32_t id)
{
    uint32_t top = id >> 24;
    return top == 0x21 || top == 0x25 || top == 0x62 || top == 0x63 || top == 0x64 || top == 0x71 ||
           (id >= 0x54100000 && id <= 0x541FFFFF) || (id >= 0x54300000 && id <= 0x543FFFFF);
}

int kyb_quit(intptr_t code)
{
    char text[32];
    ktr_strncpy(text, Input, sizeof text);
    WinTextFn cb = reinterpret_cast<WinTextFn>(OKFunc);
    close_common();
    if (code == 0 && cb)
        cb(text);
    return 0;
}

int kyb_sel(WindowKeyRow *r)
{
    int c = r->code & 0xF00;
    int len = static_cast<int>(std::strlen(Input));
    bool changed = false;
    uint32_t colour = 0xFFFFFF;
    switch (c) {
    case 0x100: {
        if (InputPos < InputMax) {
            const char *pair = kCharPairs[r->code & 0x3F];
            int on = Shift;
            if (!CapsLock && std::islower(static_cast<unsigned char>(pair[0])))
                on = !on;
            char ch = on ? pair[0] : pair[1];
            // The rest moves one place right; what passes InputMax is lost.
            int keep = std::min(len, InputMax - 1) - InputPos;
            if (keep > 0)
                std::memmove(Input + InputPos + 1, Input + InputPos, static_cast<size_t>(keep));
            Input[InputPos] = ch;
            Input[InputPos + 1 + (keep > 0 ? keep : 0)] = 0;
            InputPos++;
        } else {
            colour = 0x00FFFF;
        }
        changed = true;
        break;
    }
    case 0x200:
        CapsLock = !CapsLock;
        r->lit = CapsLock;
        r->redraw = 1;
        break;
    case 0x300:
        Shift = !Shift;
        r->lit = Shift;
        r->redraw = 1;
        return 0;
    case 0x400:
        if (InputPos < InputMax && InputPos < len)
            std::memmove(Input + InputPos, Input + InputPos + 1, static_cast<size_t>(len - InputPos));
        changed = true;
        break;
    case 0x500:
        if (InputPos > 0)
            InputPos--;
        changed = true;
        break;
    case 0x600:
        if (Input[InputPos] && InputPos < InputMax)
            InputPos++;
        changed = true;
        break;
    case 0x700:
        if (InputPos > 0) {
            std::memmove(Input + InputPos - 1, Input + InputPos, static_cast<size_t>(len - InputPos + 1));
            InputPos--;
        }
        changed = true;
        break;
    case 0x800:
        std::memset(Input, 0, sizeof Input);
        InputPos = 0;
        changed = true;
        break;
    case 0xE00:
        if (InvalidFileNameCheck(Input) && is_file_page(GL_NowPage)) {
            kyb_draw_field(0xFF0000);
        } else {
            Shift = 0;
            kyb_quit(0);
            return 0;
        }
        break;
    case 0xF00: Shift = 0; kyb_quit(1); return 0;
    default: break;
    }
    if (Shift) {
        Shift = 0;
        if (WindowKeyRow *s = find_code(0x300)) {
            s->lit = 0;
            s->redraw = 1;
        }
    }
    if (changed)
        kyb_draw_field(colour);
    return 0;
}

void open_keyboard(const char *title, const char *initial, intptr_t cb, int max)
{
    Keys = KeyboardWnd;
    Shift = 0;
    WinX = 4;
    WinY = 90;
    SelectFunc = kyb_sel;
    QuitFunc = kyb_quit;
    OKFunc = cb;
    InputMax = max > 31 ? 31 : max < 1 ? 16 : max;
    std::memset(Input, 0, sizeof Input);
    if (initial && max > 0) {
        int n = max < 31 ? max : 31;
        std::strncpy(Input, initial, static_cast<size_t>(n));
        Input[n] = 0;
    }
    InputPos = static_cast<int>(std::strlen(Input));
    mask_for_window(false);
    TDL_PushScreen(0, 90, 800, 530);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 798, WinY + 432);
    Panel_Draw(WinX, WinY, WinX + 789, WinY + 423);
    TDL_SymbolS(WinX + 20, WinY + 20, title ? title : "", 8, 0xFFFFFF);
    TDL_UpdateRect(0, 90, 799, 599);
    kyb_draw_field(0xFFFFFF);
}

// --------------------------------------------------- message, yes/no, progress

void draw_box_body()
{
    TDL_FillRectS(WinX, WinY, WinX + 399, WinY + 299, 0xCFCFCF);
    TDL_LineHS(WinX, WinY, 400, 0xE8E8E8);
    TDL_LineHS(WinX + 1, WinY + 1, 398, 0xDBDBDB);
    TDL_LineVS(WinX, WinY + 1, 298, 0xDADADA);
    TDL_LineVS(WinX + 1, WinY + 2, 296, 0xD5D5D5);
    TDL_LineHS(WinX, WinY + 299, 400, 0x343434);
    TDL_LineHS(WinX + 1, WinY + 298, 398, 0x919191);
    TDL_LineVS(WinX + 399, WinY + 1, 298, 0x5F5F5F);
    TDL_LineVS(WinX + 398, WinY + 2, 296, 0xAAAAAA);
}

void draw_text_panel(int top)
{
    TDL_FillRectS(WinX + 50, WinY + top, WinX + 350, WinY + 235, 0xB9B9B9);
    TDL_LineHS(WinX + 50, WinY + top, 301, 0xA0A0A0);
    TDL_LineVS(WinX + 50, WinY + top, 236 - top, 0xA0A0A0);
    TDL_LineHS(WinX + 50, WinY + 235, 301, 0xDCDCDC);
    TDL_LineVS(WinX + 350, WinY + top, 236 - top, 0xDCDCDC);
}

void draw_box_content(int icon, const char *text, bool progress)
{
    draw_text_panel(progress ? 115 : 65);
    static const char *const kIcons[3] = {"BOX_info", "BOX_alert", "BOX_fatal"};
    if (icon >= 0 && icon <= 2)
        TDL_PutS(WinX + 15, WinY + 15, GFX_Get(kIcons[icon]));
    TDL_SymbolS(WinX + 64, WinY + 20, Caption, 8, 0x000000);
    if (text)
        TDL_SymbolWS(WinX + 60, WinY + (progress ? 125 : 75), 300, text, 4, 0x000000);
}

void draw_progress(int percent)
{
    percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    TDL_RectS(WinX + 49, WinY + 70, WinX + 351, WinY + 85, 0xB9B9B9);
    TDL_FillRectS(WinX + 50, WinY + 71, WinX + 50 + 3 * percent, WinY + 84, 0xB4FFDC);
    TDL_FillRectS(WinX + 50, WinY + 90, WinX + 350, WinY + 105, 0xCFCFCF);
    char t[8];
    std::snprintf(t, sizeof t, "%d%%", percent);
    TDL_SymbolCS(WinX + 50, WinY + 90, WinX + 350, WinY + 105, t, 4, 0x000000);
}

int mbox_quit(intptr_t code)
{
    intptr_t cb = OKFunc, arg = OKVar;
    close_common();
    if (code == 0 && cb)
        reinterpret_cast<WinOkFn>(cb)(arg);
    return 0;
}

int mbox_sel(WindowKeyRow *r)
{
    ReserveQuit = mbox_quit;
    ReserveQuitVar = r->code == 0x20 ? 1 : 0;
    return 0;
}

void open_box(int kind, const char *title, int icon, const char *text, int percent, intptr_t cb, intptr_t arg)
{
    Keys = kind == 4 ? MessageBox : kind == 5 ? YesNoBox : cb ? ProgressBox : NoButtonWnd;
    WinX = 200;
    WinY = 140;
    SelectFunc = mbox_sel;
    QuitFunc = mbox_quit;
    ktr_strncpy(Caption, title ? title : "", sizeof Caption);
    mask_for_window(false);
    TDL_PushScreen(200, 140, 410, 310);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 409, WinY + 309);
    draw_box_body();
    draw_box_content(kind == 7 ? 0 : icon, text, kind == 7);
    if (kind == 7)
        draw_progress(percent);
    TDL_UpdateRect(WinX, WinY, WinX + 410, WinY + 310);
    OKFunc = cb;
    OKVar = arg;
    MBoxIcon = icon;
}

// ------------------------------------------------------------- pull-down

int pulldown_quit(intptr_t choice)
{
    const char *name = PullName;
    close_common();
    if (choice && choice != 1)
        SendMessage(LMSG_PULLDOWNSEL, MsgArg(name), choice, 0, 0);
    return 0;
}

// A choice is the caption pointer; 0 and 1 (cancel) send nothing.
int pulldown_quit_code(intptr_t code) { return pulldown_quit(code); }

int pulldown_sel(WindowKeyRow *r)
{
    for (WindowKeyRow *k = Keys; k->code > 0; k++)
        if (k->lit) {
            k->lit = 0;
            k->redraw = 1;
        }
    r->lit = 1;
    ReserveQuit = pulldown_quit;
    ReserveQuitVar = (r->caption && r->caption[0]) ? reinterpret_cast<intptr_t>(r->caption) : 0;
    return 0;
}

void open_pulldown(const char *name, int cols, int rows, const char *const *items, const char *current)
{
    Keys = PullDownBox;
    WinX = (800 - cols * 89) / 2;
    WinY = (600 - rows * 40) / 2;
    ktr_strncpy(Caption, name ? name : "", sizeof Caption);
    PullName = name;
    SelectFunc = pulldown_sel;
    QuitFunc = pulldown_quit_code;
    mask_for_window(false);
    TDL_PushScreen(0, 0, 799, 599);
    TDL_FillRectA(100, 75, 700, 525, 0x000000, 180);
    int n = 0;
    for (int r = 0; r < rows && n < 127; r++)
        for (int c = 0; c < cols && n < 127; c++) {
            const char *cap = items ? items[r * cols + c] : nullptr;
            if (!cap)
                continue;
            PullDownBox[n] = {n + 1, cap, 18, c * 89, r * 40, 0, c * 89 + 88, r * 40 + 39,
                              current && !std::strcmp(current, cap) ? 1 : 0, 0, 1};
            n++;
        }
    PullDownBox[n] = END;
}

// ------------------------------------------------------------- select box

int select_quit(intptr_t)
{
    close_common();
    SendMessage(LMSG_SELECTBOX, 0, 0, 0, 0);
    return 0;
}

int select_sel(WindowKeyRow *r)
{
    if (r->code == 9999) {
        ReserveQuit = select_quit;
        ReserveQuitVar = 0;
        return 0;
    }
    int i = r->code - 1;
    if (i >= 0 && i < SelectCount && SelectFlags[i]) {
        *SelectFlags[i] = !*SelectFlags[i];
        r->lit = *SelectFlags[i];
        r->redraw = 1;
    }
    return 0;
}

void open_select(const char *title, int cols, int rows, const char *const *items, int *const *flags)
{
    Keys = SelectBox;
    WinX = (800 - cols * 94) / 2;
    WinY = (600 - rows * 45) / 2;
    SelectFunc = select_sel;
    QuitFunc = select_quit;
    mask_for_window(false);
    TDL_PushScreen(0, 0, 799, 599);
    TDL_FillRectA(100, 75, 700, 525, 0x000000, 180);
    TDL_Symbol(WinX, WinY - 40, title ? title : "", 8, 0xFFFFFF);
    int n = 0, lx = 0, ly = 0;
    for (int r = 0; r < rows && n < 126; r++)
        for (int c = 0; c < cols && n < 126; c++) {
            const char *cap = items ? items[r * cols + c] : nullptr;
            if (!cap)
                continue;
            int *flag = flags ? flags[r * cols + c] : nullptr;
            SelectFlags[n] = flag;
            lx = c * 94;
            ly = r * 45;
            SelectBox[n] = {n + 1, cap, 18, lx, ly, 0, lx + 88, ly + 39, flag && *flag ? 1 : 0, 0, 1};
            n++;
        }
    SelectCount = n;
    SelectBox[n] = {9999, "OK", 18, lx, ly + 60, 0, lx + 88, ly + 60 + 39, 0, 0, 1};
    SelectBox[n + 1] = END;
}

// ------------------------------------------------------------ path select

int pathsel_quit(intptr_t code)
{
    int kind = PathSelType;
    close_common();
    if (code != 0)
        SendMessage(LMSG_PATHSELSEL, kind, code - 1, 0, 0);
    return 0;
}

int pathsel_sel(WindowKeyRow *r)
{
    for (WindowKeyRow *k = Keys; k->code > 0; k++)
        if (k->lit) {
            k->lit = 0;
            k->redraw = 1;
        }
    r->lit = 1;
    ReserveQuit = pathsel_quit;
    ReserveQuitVar = r->code;
    return 0;
}

void open_pathsel(const char *title, int x, int y, int kind)
{
    if (kind < 0 || kind > 5)
        kind = 0;
    Keys = kPathTables[kind];
    PathSelType = kind;
    WinX = x;
    WinY = y;
    ktr_strncpy(Caption, title ? title : "", sizeof Caption);
    SelectFunc = pathsel_sel;
    QuitFunc = pathsel_quit;
    mask_for_window(false);
    TDL_PushScreen(x, y, x + 220, y + 170);
    Panel_Shadow(WinX + 10, WinY + 10, WinX + 209, WinY + 159);
    Panel_Draw(WinX, WinY, WinX + 199, WinY + 149);
    TDL_UpdateRect(WinX, WinY, WinX + 209, WinY + 159);
}

} // namespace

WindowKeyRow *Window_Keys() { return Keys; }

int Window_RedrawField()
{
    if (!Window)
        return -1;
    draw_field();
    return 0;
}

int CreateWindow(int kind, const char *caption, WinArg a1, WinArg a2, WinArg a3, WinArg a4)
{
    CloseWindow();
    HackMessage(0, 1 | 2 | 4);
    ReserveQuit = nullptr;
    color_palette_window_created();
    Shortcut_sel_color = 0;
    if (static_cast<unsigned>(kind) - 1 > 13) {
        Log_Output(9, 18, "Can't create window...");
        UnHackMessage(0);
        return -1;
    }
    OKFunc = OKVar = 0;
    FieldRed = 0;
    TimeCode = 0;
    switch (kind) {
    case 1: open_pagejump(caption ? caption : ""); break;
    case 11: open_pageget(caption ? caption : ""); break;
    case 12: open_pageini(caption ? caption : ""); break;
    case 2: case 13:
        open_value(kind, caption, reinterpret_cast<const char *>(a1.v), reinterpret_cast<const char *>(a2.v),
                   static_cast<int>(a3.v), a4.v);
        break;
    case 3: open_keyboard(caption, reinterpret_cast<const char *>(a1.v), a2.v, static_cast<int>(a3.v)); break;
    case 4: case 5:
        open_box(kind, caption, static_cast<int>(a1.v), reinterpret_cast<const char *>(a2.v), 0, a3.v, a4.v);
        break;
    case 6:
        open_pulldown(caption, static_cast<int>(a1.v), static_cast<int>(a2.v),
                      reinterpret_cast<const char *const *>(a3.v), reinterpret_cast<const char *>(a4.v));
        break;
    case 7:
        open_box(7, caption, 0, reinterpret_cast<const char *>(a1.v), static_cast<int>(a2.v), a3.v, a4.v);
        break;
    case 8:
        open_select(caption, static_cast<int>(a1.v), static_cast<int>(a2.v),
                    reinterpret_cast<const char *const *>(a3.v), reinterpret_cast<int *const *>(a4.v));
        break;
    case 9: open_pathsel(caption, static_cast<int>(a1.v), static_cast<int>(a2.v), static_cast<int>(a3.v)); break;
    case 10:
        Keys = HexKeyWnd;
        MinValue = static_cast<double>(a1.v);
        MaxValue = static_cast<double>(a2.v);
        OKFunc = a3.v;
        WinX = 400;
        WinY = 50;
        SelectFunc = hex_sel;
        QuitFunc = hex_quit;
        field_blank_set(14);
        Minus = 0;
        mask_for_window(true);
        TDL_PushScreen(400, 50, 270, 520);
        Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 506);
        Panel_Draw(WinX, WinY, WinX + 247, WinY + 497);
        TDL_SymbolS(WinX + 20, WinY + 15, caption ? caption : "", 8, 0xFFFFFF);
        {
            char range[64];
            std::snprintf(range, sizeof range, "%X ... %X", static_cast<unsigned>(a1.v), static_cast<unsigned>(a2.v));
            TDL_SymbolS(WinX + 30, WinY + 55, range, 4, 0xFFFFFF);
        }
        TDL_UpdateRect(WinX, WinY, WinX + 270, WinY + 520);
        Window = 10;
        draw_field();
        break;
    case 14:
        Keys = BankSelWnd;
        ktr_strncpy(MinText, reinterpret_cast<const char *>(a1.v) ? reinterpret_cast<const char *>(a1.v) : "", sizeof MinText);
        ktr_strncpy(MaxText, reinterpret_cast<const char *>(a2.v) ? reinterpret_cast<const char *>(a2.v) : "", sizeof MaxText);
        OKFunc = a4.v;
        WinX = 400;
        WinY = 110;
        SelectFunc = bank_sel;
        QuitFunc = bank_quit;
        field_blank_set(11);
        Minus = 0;
        mask_for_window(true);
        TDL_PushScreen(400, 110, 270, 400);
        Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 386);
        Panel_Draw(WinX, WinY, WinX + 247, WinY + 377);
        TDL_SymbolS(WinX + 20, WinY + 15, caption ? caption : "", 8, 0xFFFFFF);
        {
            char range[80];
            std::snprintf(range, sizeof range, "%s ... %s", MinText, MaxText);
            TDL_SymbolS(WinX + 30, WinY + 55, range, 4, 0xFFFFFF);
        }
        TDL_UpdateRect(WinX, WinY, WinX + 270, WinY + 400);
        break;
    default: break;
    }
    Window = kind == 13 ? 2 : kind;
    if (kind == 1 || kind == 2 || kind == 11 || kind == 12 || kind == 13 || kind == 14)
        draw_field();
    if (kind != 6 && kind != 8)
        prepare_rows(Keys);
    if (kind == 9 && a4.v >= 0) {
        int i = 0;
        for (WindowKeyRow *r = Keys; r->code > 0; r++, i++)
            if (i == a4.v)
                r->lit = 1;
    }
    TickBefore = SDL_GetTicks();
    return 0;
}

int CloseWindow()
{
    if (!Window || !QuitFunc)
        return -1;
    QuitFunc(1);
    return 0;
}

int GetWindow() { return Window; }

int WindowProc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (!Window)
        return 0;
    if (msg == MSG_TICK) {
        TickNow = SDL_GetTicks();
        if (TickNow < TickBefore)
            TickBefore = 0;
        for (WindowKeyRow *r = Keys; r && r->code > 0; r++) {
            if (r->redraw)
                draw_key(*r);
            if (r->flash) {
                r->flash -= static_cast<int>(TickNow - TickBefore);
                if (r->flash <= 0) {
                    r->flash = 0;
                    r->redraw = 1;
                    if (ReserveQuit) {
                        QuitFn q = ReserveQuit;
                        ReserveQuit = nullptr;
                        q(ReserveQuitVar);
                        break;
                    }
                }
            }
        }
        TickBefore = TickNow;
        if (Window == 2)
            color_palette_tick();
        // The Default key of the user colours shows pressed for 20 ticks.
        if (Default_Set_mode > 0 && --Default_Set_mode == 0 && Window == 1 && GL_TOP_MENU_EXP && Shortcut_sel_color)
            usrpage::draw_palette();
        return 0;
    }
    if (msg == MSG_TOUCHDOWN) {
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        if (Window == 1 && GL_TOP_MENU_EXP)
            return usrpage_touch(x, y);
        if (Window == 1 && x >= 135 && x < 187 && y >= 107 && y < 159) {
            QuitFunc(4);
            return 1;
        }
        int taken = 0;
        for (WindowKeyRow *r = Keys; r && r->code > 0; r++) {
            if (r->disabled || x < WinX + r->x || x > WinX + r->x2 || y < WinY + r->y || y > WinY + r->y2)
                continue;
            r->flash = 150;
            r->redraw = 1;
            SelectFunc(r);
            taken = 1;
            break;
        }
        // The colour palette beside the value window takes the touches its
        // keys and swatches cover (a key may have closed the window).
        if (Window == 2)
            color_palette_touch(x, y);
        if (taken)
            return 1;
        if (Window == 6 || Window == 9) {
            QuitFunc(0);
            return 1;
        }
        return Window == 1 ? 1 : 0;
    }
    if (msg == MSG_COMMAND && ax && bx &&
        !std::strncmp(MsgText(ax), "Info@Operation Setup Data@Color Select@", 39)) {
        color_palette_command(MsgText(ax), MsgText(bx));
        return 0;
    }
    if (msg == MSG_KEY && Window == 3) {
        int key = static_cast<int>(ax), code = 0;
        if (key == ' ')
            code = 0x13F;
        else if (key >= 33 && key < 127)
            for (int i = 0; i < 64 && !code; i++) {
                const char *pair = kCharPairs[i];
                if (!pair[0])
                    continue;
                bool letter = std::islower(static_cast<unsigned char>(pair[0]));
                if ((letter ? pair[0] : pair[1]) == key)
                    code = 0x100 + i;
            }
        else if (key == 8) code = 0x700;
        else if (key == 12) code = 0x800;
        else if (key == 13) code = 0xE00;
        else if (key == 27) code = 0xF00;
        else if (key == 127) code = 0x400;
        else if (key == 275) code = 0x600;
        else if (key == 276) code = 0x500;
        else if (key == 303 || key == 304) code = 0x300;
        else if (key == 278 || key == 279) {
            InputPos = key == 278 ? 0 : static_cast<int>(std::strlen(Input));
            kyb_draw_field(0xFFFFFF);
            return 0;
        }
        if (WindowKeyRow *r = code ? find_code(code) : nullptr)
            SelectFunc(r);
        return 0;
    }
    return 0;
}

int ChangeWindow(const char *caption, const char *min_text, const char *max_text, int, int)
{
    ktr_strncpy(MinText, min_text ? min_text : "", sizeof MinText);
    ktr_strncpy(MaxText, max_text ? max_text : "", sizeof MaxText);
    MinValue = std::strtod(MinText, nullptr);
    MaxValue = std::strtod(MaxText, nullptr);
    TDL_FillRect(WinX + 3, WinY + 3, WinX + 172, WinY + 70, 0x6E7E7B);
    TDL_Symbol(WinX + 20, WinY + 15, caption ? caption : "", 8, 0xFFFFFF);
    char range[80];
    std::snprintf(range, sizeof range, "%s ... %s", MinText, MaxText);
    TDL_Symbol(WinX + 30, WinY + 55, range, 4, 0xFFFFFF);
    return 0;
}

int MBox_RedrawMessage(const char *title, int icon, const char *text)
{
    if (!Window)
        return -1;
    ktr_strncpy(Caption, title ? title : "", sizeof Caption);
    TDL_FillRectS(WinX + 2, WinY + 2, WinX + 397, WinY + 235, 0xCFCFCF);
    draw_box_content(icon, text, false);
    TDL_UpdateRect(WinX + 2, WinY + 2, WinX + 397, WinY + 235);
    return 0;
}

int ProgBox_RedrawProgress(const char *text, int percent)
{
    if (!Window)
        return -1;
    draw_text_panel(115);
    draw_progress(percent);
    if (text)
        TDL_SymbolWS(WinX + 60, WinY + 125, 300, text, 4, 0x000000);
    TDL_UpdateRect(WinX, WinY, WinX + 400, WinY + 300);
    return 0;
}

int InvalidFileNameCheck(const char *text)
{
    static const char *const kFixed[] = {"CON", "PRN", "AUX", "CLOCK$", "NUL"};
    for (const char *n : kFixed)
        if (!StrICmp(text, n))
            return 1;
    if (std::strlen(text) == 4 && (!StrNICmp(text, "COM", 3) || !StrNICmp(text, "LPT", 3)) && text[3] >= '0' && text[3] <= '9')
        return 1;
    return 0;
}

int logoff_exec(intptr_t)
{
    CreateWindow(7, "Shutdown", "The menu is going down for system halt\nnow...", 0, 0, 0);
    for (int p = 0; p < 100; p++) {
        ProgBox_RedrawProgress(nullptr, p);
        SDL_Delay(10);
    }
    // The board's tools run through the program's own runner, without a
    // shell; the log folder is a board path like the tools themselves.
    if (!FileExist(panel_path("/var/log/.datadiskerror").c_str())) {
        Log_Output(5, 18, "system(\"logbackup2 /mnt/data/logs\" called.");
        int ret = ktr_system_args({"/usr/sbin/logbackup2", panel_path("/mnt/data/logs")});
        Log_Output(5, 18, "ret = %d", ret);
    }
    ktr_system_args({"/usr/sbin/shalt"});
    return 0;
}

void Window_Reset()
{
    ColorPalette_Reset();
    UserPage_Reset();
    Window = 0;
    Keys = nullptr;
    ReserveQuit = nullptr;
    OKFunc = OKVar = 0;
    BkgdSelect = 0;
    CapsLock = Shift = 0;
    FieldRed = 0;
    TimeCode = 0;
}
