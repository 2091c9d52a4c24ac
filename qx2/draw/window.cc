// The pop-up window manager: the table of window kinds, CreateWindow and
// the message handling of the open window (the key drawing and hit test,
// the timed key flash with its deferred close), the message masks and the
// saved background, and the helpers the kinds share (key rows, the entry
// field, the page number field). Each kind's keys, opening, key handler
// and close function are in its own file, window_<kind>.cc.
#include "qx2/draw/window.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/palette/palette.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// Origin of the open window on the screen. Key rows and entry fields hold positions relative to
// it, so drawing and the hit test both have to add it.
int WinX = 0, WinY = 0;
// For a field of n characters the text is padded with blanks on the left, newest character at
// Input[n - 1], terminator at Input[n]. So n can be at most 31.
char Input[32];
int InputPos = 0, InputMax = 0, CapsLock = 0, Shift = 0, BkgdSelect = 0;

namespace popup {

// 0 while no window is open. Otherwise it holds the window number of the table row, which is not
// necessarily the kind that CreateWindow was given.
int Window = 0;
// Rows of the open window. A row whose code is not above 0 ends the table, and every loop over the
// keys relies on that end row.
WindowKeyRow *Keys = nullptr;
SelFn SelectFunc = nullptr;
QuitFn QuitFunc = nullptr;
// A close put off until a key's flash has run out, so the pressed key stays visible first.
// WindowProc then calls it once with ReserveQuitVar.
QuitFn ReserveQuit = nullptr;
intptr_t ReserveQuitVar = 0;
intptr_t OKFunc = 0, OKVar = 0;
char Caption[256];
int Minus = 0, TimeCode = 0, FieldRed = 0;
double MinValue = 0, MaxValue = 0;
char MinText[32], MaxText[32];

namespace {

uint32_t TickNow = 0, TickBefore = 0;

// The entry fields of the ten-key windows.
constexpr EntryField kJumpField = {267, 135, 11, 12, "10K_input"};
constexpr EntryField kTenKeyField = {17, 74, 11, 12, "10K_input"};
constexpr EntryField kHexField = {17, 74, 14, 13, "16K_input"};

// The window kinds by the number CreateWindow is given. Kind 13 is the
// value entry with its Trim key and answers GetWindow as 2; the message,
// yes/no and progress boxes share their drawing.
constexpr WindowKind kKinds[] = {
    {.kind = 1, .window = 1, .open = open_pagejump, .field = &kJumpField, .draw_key = pagejump_draw_key,
     .caption_chars = pagejump_caption_chars, .touch = pagejump_touch, .outside = kOutsideTaken,
     .default_key_up = pagejump_default_key_up},
    {.kind = 2, .window = 2, .open = open_value, .field = &kTenKeyField, .tc_dot = true,
     .after_keys = color_palette_touch, .tick = color_palette_tick, .close = color_palette_close},
    {.kind = 3, .window = 3, .open = open_keyboard, .key = keyboard_key},
    {.kind = 4, .window = 4, .open = open_message_box},
    {.kind = 5, .window = 5, .open = open_message_box},
    {.kind = 6, .window = 6, .open = open_pulldown, .own_rows = true, .outside = kOutsideCloses},
    {.kind = 7, .window = 7, .open = open_progress_box},
    {.kind = 8, .window = 8, .open = open_selectbox, .own_rows = true},
    {.kind = 9, .window = 9, .open = open_pathsel, .shown = pathsel_shown, .outside = kOutsideCloses},
    {.kind = 10, .window = 10, .open = open_hexentry, .field = &kHexField},
    {.kind = 11, .window = 11, .open = open_pageset, .field = &kJumpField},
    {.kind = 12, .window = 12, .open = open_initialpage, .field = &kTenKeyField},
    {.kind = 13, .window = 2, .open = open_value, .field = &kTenKeyField, .tc_dot = true,
     .after_keys = color_palette_touch, .tick = color_palette_tick, .close = color_palette_close},
    {.kind = 14, .window = 14, .open = open_bankselect, .field = &kTenKeyField},
};

// Gives null for a number without a row. That covers 0, so looking up the open window also answers
// whether there is one.
const WindowKind *kind_row(int kind)
{
    for (const WindowKind &k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

struct StylePics {
    const char *on, *off;
};

// Style 3 shares its pictures with style 0 and differs in the font draw_key picks. A style not
// listed gets the plain ten-key pictures.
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

void draw_key(WindowKeyRow &r)
{
    // A kind may draw the key itself. When its hook returns true nothing below runs, so r.redraw
    // stays as the hook left it, and a row still marked is drawn again on the next tick.
    const WindowKind *k = open_kind();
    if (k && k->draw_key && k->draw_key(r))
        return;
    StylePics sp = style_pics(r.style);
    SDL_Surface *pic;
    bool down = r.lit || r.flash;
    // Only styles 0 and 3 have a picture for the disabled state. A disabled key of another style
    // is not drawn at all, just unmarked.
    if (r.disabled) {
        if (r.style != 0 && r.style != 3) {
            r.redraw = 0;
            return;
        }
        pic = GFX_Get("10K_key_dis");
    } else {
        pic = GFX_Get(down ? sp.on : sp.off);
    }
    // Fifteen characters of the caption; the page jump window's user pages
    // show names of up to seventeen.
    char cap[18];
    const unsigned chars = k && k->caption_chars ? static_cast<unsigned>(k->caption_chars()) : 15;
    // The limit includes the terminator: 15 characters need 16 bytes, and 17 fill the 18 bytes of
    // cap. The min keeps a larger count from a hook inside the buffer.
    ktr_strncpy(cap, r.caption ? r.caption : "", std::min(chars + 1, static_cast<unsigned>(sizeof cap)));
    if (k && k->tc_dot && TimeCode && cap[0] == '.')
        std::strcpy(cap, "00");
    int font = r.style == 18 ? 4 : r.style == 3 ? 3 : 7;
    uint32_t colour = 0xFFFFFF;
    if (r.style == 14 || (r.style == 18 && down))
        colour = 0;
    // The later test wins: disabled grey replaces the black of styles 14 and 18, and the shutdown
    // caption keeps its own colour even when disabled.
    if (r.disabled)
        colour = 0x8C9696;
    if (!std::strcmp(cap, "Shut\ndown"))
        colour = 0xE48B1B;
    int x = WinX + r.x, y = WinY + r.y;
    TDL_Put(x, y, pic);
    // The size comes packed, width in the low 16 bits and height in the high 16. A text 48 wide on
    // a picture 60 wide starts at (60 - 48) >> 1 = 6, or at 7 while the key is down, which makes
    // the caption move with the press.
    uint32_t sz = TDL_GetSymbolSize(cap, font);
    int tw = static_cast<int>(sz & 0xFFFF), th = static_cast<int>(sz >> 16);
    int m = (r.lit || r.flash) ? 1 : 0;
    if (cap[0])
        TDL_Symbol(x + ((GFX_W(pic) - tw) >> 1) + m, y + ((GFX_H(pic) - th) >> 1) + 1 + m, cap, font, colour);
    r.redraw = 0;
}

// The entry a refusal blanked: the field shows it in red until the next
// key, so the operator sees what was refused.
char RefusedShown[32] = "";

// The ten-key entry field: picture, sign and text.
void draw_tenkey_field(const EntryField &f)
{
    int fx = f.x, fy = f.y, n = f.chars;
    // The picture goes first because it wipes the previous sign and text. It and the sign are
    // drawn without a push, and the update of the whole field rectangle at the end brings them to
    // the display.
    TDL_PutS(WinX + fx, WinY + fy, GFX_Get(f.pic));
    if (Minus)
        TDL_SymbolS(WinX + fx + 5, WinY + fy + 14, "-", 9, FieldRed ? 0xFF0000 : 0xFFFFFF);
    char text[32];
    ktr_strncpy(text, field_shown(n), static_cast<unsigned>(n + 1));
    // Each character at the left of its cell.
    TDL_SymbolP(WinX + fx + 19, WinY + fy + 16, f.pitch, text, 9, FieldRed ? 0xFF0000 : 0xFFFFFF);
    SDL_Surface *p = GFX_Get(f.pic);
    TDL_UpdateRect(WinX + fx, WinY + fy, WinX + fx + (p ? p->w : 200), WinY + fy + (p ? p->h : 40));
}

} // namespace

// Searches by Window, not by the kind that was opened. Kind 13 stores 2 and is served by the row
// of kind 2 from then on, so the hooks of those two rows must stay the same.
const WindowKind *open_kind() { return kind_row(Window); }

// With numeric set, OBJ_NB ends up with the mask 2 | 4, without bit 1. close_common undoes the
// general mask.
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
    // The kind's close hook has to run before Window is cleared, since the row is found through
    // Window. Dropping ReserveQuit below keeps a pending close from hitting the next window.
    if (const WindowKind *k = open_kind(); k && k->close)
        k->close();
    TDL_PopScreen();
    Window = 0;
    Keys = nullptr;
    ReserveQuit = nullptr;
    UnHackMessage(0);
}

// Fills in what the key table leaves open. The far corner is inclusive and relative to the window:
// a key at x 10 with a picture 60 wide gets x2 = 69. Nothing is drawn here; the redraw mark makes
// the next tick do it.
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

// Only marks the key, and the next tick draws it. A code that is not in the open window is
// ignored.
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

// Moves the text one cell left and puts c at the right end. With n = 5, "   12" and '3' give "
// 123". In a full field the leftmost character drops out: "12345" and '6' give "23456".
void field_shift_append(int n, char c)
{
    std::memmove(Input, Input + 1, static_cast<size_t>(n - 1));
    Input[n - 1] = c;
    Input[n] = 0;
}

void draw_field()
{
    if (const WindowKind *k = open_kind(); k && k->field)
        draw_tenkey_field(*k->field);
}

// The refused text stands in only while the field is both red and blank. A red field that still
// holds text shows that text.
const char *field_shown(int n) { return FieldRed && field_blank(n) && RefusedShown[0] ? RefusedShown : Input; }

void refuse_field(int n)
{
    FieldRed = 1;
    // The copy must be taken before the field is blanked, and the drawing comes last so that it
    // shows the copy in red without a sign.
    ktr_strncpy(RefusedShown, Input, static_cast<unsigned>(std::min(n + 1, static_cast<int>(sizeof RefusedShown))));
    field_blank_set(n);
    Minus = 0;
    draw_field();
}

// The view points into s, so it holds only as long as that buffer is unchanged. Text of blanks
// alone gives an empty view.
std::string_view trim_left(const char *s)
{
    while (*s == ' ')
        s++;
    return s;
}

bool field_is(const char *value)
{
    // Pads value on the left to 11 characters, as the field holds it: "12" is compared as nine
    // blanks and "12". It therefore suits only fields of 11 characters.
    char ref[16];
    std::snprintf(ref, sizeof ref, "%11s", value);
    return !std::strcmp(Input, ref);
}

// The page number's form: a main number that is not zero, and after a "."
// a sub number without a leading zero.
bool page_field_well_formed()
{
    // "12" and "12.3" pass. "0.1" fails for its zero main number, "12." for the empty sub number
    // and "12.03" for the leading zero.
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
    // The digits typed become the hexadecimal digits of the number: "12.3" gives 0x12 and 0x3.
    // Without a dot the sub number is 0.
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
    // "12.3" becomes 0x00120003. A main number typed as "99999" is 0x99999, above 0xFFFF, and
    // gives 0. A blank field gives 0 as well.
    return (mainv > 0xFFFF || subv > 0xFFFF) ? 0 : static_cast<uint32_t>(mainv << 16 | subv);
}

int page_entry_sel(WindowKeyRow *r)
{
    // The low four bits are dropped, so the codes 0x10 to 0x1F all count as character keys and
    // append the first character of their caption.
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

// Logs the entry before refuse_field blanks it. The result is always -1, so a caller can return it
// directly as its own failure.
int page_entry_refuse(const char *why)
{
    char shown[16];
    ktr_strncpy(shown, std::string(trim_left(Input)).c_str(), sizeof shown);
    Log_Output(3, LOGMOD_DRAW, "%s: \"%s\" refused", why, shown);
    refuse_field(11);
    return -1;
}

void page_entry_close()
{
    close_common();
    BkgdSelect = 0;
    BA_SetPagebtn(0);
}

} // namespace popup

using namespace popup;

WindowKeyRow *Window_Keys() { return Keys; }

// Returns -1 only when no window is open. A window without an entry field draws nothing and still
// gives 0.
int Window_RedrawField()
{
    if (!Window)
        return -1;
    draw_field();
    return 0;
}

int CreateWindow(int kind, const char *caption, WinArg a1, WinArg a2, WinArg a3, WinArg a4)
{
    // The window already open is closed first, even if the new kind then turns out to be unknown.
    CloseWindow();
    HackMessage(0, 1 | 2 | 4);
    ReserveQuit = nullptr;
    color_palette_window_created();
    Shortcut_sel_color = 0;
    const WindowKind *k = kind_row(kind);
    if (!k) {
        Log_Output(9, LOGMOD_DRAW, "Can't create window...");
        UnHackMessage(0);
        return -1;
    }
    OKFunc = OKVar = 0;
    FieldRed = 0;
    TimeCode = 0;
    const OpenArgs args = {kind, caption, a1.v, a2.v, a3.v, a4.v};
    // The opening sets up Keys and the callbacks, so it must come before prepare_rows. Window is
    // set only afterwards, and draw_field needs it to find the field. TimeCode is cleared before
    // the opening, which leaves the opening free to set it for the TC key.
    k->open(args);
    Window = k->window;
    if (k->field)
        draw_field();
    if (!k->own_rows)
        prepare_rows(Keys);
    if (k->shown)
        k->shown(args);
    // Starts the flash clock here, so the first tick does not count time from before the window
    // opened.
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

// Returns 1 only for a touch the window has taken. Ticks, commands and keys give 0 even when they
// were handled.
int WindowProc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (!Window)
        return 0;
    if (msg == MSG_TICK) {
        TickNow = SDL_GetTicks();
        // The millisecond counter of SDL wraps to 0. Counting from 0 then keeps the elapsed time
        // small instead of a huge difference.
        if (TickNow < TickBefore)
            TickBefore = 0;
        for (WindowKeyRow *r = Keys; r && r->code > 0; r++) {
            if (r->redraw)
                draw_key(*r);
            if (r->flash) {
                // Flash is the time left in milliseconds. With ticks 60 apart, 150 goes to 90, 30
                // and -30, so the key is released on the third tick and redrawn on the one after.
                r->flash -= static_cast<int>(TickNow - TickBefore);
                if (r->flash <= 0) {
                    r->flash = 0;
                    r->redraw = 1;
                    if (ReserveQuit) {
                        // Cleared before the call, so a close reserved during the call is kept.
                        // The loop must end afterwards because the call may have replaced or
                        // dropped Keys, which r points into.
                        QuitFn q = ReserveQuit;
                        ReserveQuit = nullptr;
                        q(ReserveQuitVar);
                        break;
                    }
                }
            }
        }
        TickBefore = TickNow;
        // Looked up only now, since a deferred close above may have ended the window. The same
        // holds below, after the tick hook.
        const WindowKind *k = open_kind();
        if (k && k->tick)
            k->tick();
        // The Default key of the user colours shows pressed for 20 ticks.
        if (Default_Set_mode > 0 && --Default_Set_mode == 0 && (k = open_kind()) && k->default_key_up)
            k->default_key_up();
        return 0;
    }
    if (msg == MSG_TOUCHDOWN) {
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        // The kind's own touch hook comes before the keys, and a touch it takes never reaches
        // them.
        if (const WindowKind *k = open_kind(); k && k->touch && k->touch(x, y))
            return 1;
        int taken = 0;
        for (WindowKeyRow *r = Keys; r && r->code > 0; r++) {
            // Both corners belong to the key. Disabled keys are skipped, so a touch on one is
            // treated like a touch beside the keys.
            if (r->disabled || x < WinX + r->x || x > WinX + r->x2 || y < WinY + r->y || y > WinY + r->y2)
                continue;
            // The flash is set before SelectFunc runs, because that call may close the window. The
            // row is not used after it.
            r->flash = 150;
            r->redraw = 1;
            SelectFunc(r);
            taken = 1;
            break;
        }
        // A window beside the keys (the colour palette of the value window)
        // takes the touches its keys and swatches cover (a key may have
        // closed the window).
        if (const WindowKind *k = open_kind(); k && k->after_keys)
            k->after_keys(x, y);
        if (taken)
            return 1;
        const WindowKind *k = open_kind();
        // Reached only when no key took the touch. Depending on the kind, it closes the window, is
        // swallowed, or is reported as not taken.
        if (k && k->outside == kOutsideCloses) {
            QuitFunc(0);
            return 1;
        }
        return k && k->outside == kOutsideTaken ? 1 : 0;
    }
    // 39 is the full length of this prefix, so whatever follows the last "@" is left for
    // color_palette_command to deal with.
    if (msg == MSG_COMMAND && ax && bx &&
        !std::strncmp(MsgText(ax), "Info@Operation Setup Data@Color Select@", 39)) {
        color_palette_command(MsgText(ax), MsgText(bx));
        return 0;
    }
    if (msg == MSG_KEY) {
        if (const WindowKind *k = open_kind(); k && k->key)
            k->key(static_cast<int>(ax));
        return 0;
    }
    return 0;
}

// Only sets the state back. It calls no quit function, and does not itself restore the saved
// background or lift the message masks as close_common does.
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
