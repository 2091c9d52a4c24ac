// The value entry window: a ten-key pad for the value of a knob (or a
// time code), with the range it must lie in, Trim to add to the value
// instead of setting it and TC to type a time code; the colour palette
// opens beside it for the colour values.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/palette/palette.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

WindowKeyRow KnobInputWnd[] = {TENKEY(0, 0, 0, 0, 0, 1)};
WindowKeyRow KnobInputWnd_TC[] = {TENKEY(0, 0, 0, 0, 0, 0)};

namespace popup {
namespace {

int ReturnTimeCode = 0, FirstInput = 0;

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

} // namespace

// a3: 0 a number, 1 a time code handed to the callback as text, 2 a time
// code sent to the knob; a4 the callback (none: the knob takes the value).
// Kind 2 has no Trim key, kind 13 has.
void open_value(const OpenArgs &a)
{
    int kind = a.kind, tc = static_cast<int>(a.a3);
    const char *name = a.caption;
    const char *min_text = reinterpret_cast<const char *>(a.a1), *max_text = reinterpret_cast<const char *>(a.a2);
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
    OKFunc = tc == 2 ? 0 : a.a4;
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

} // namespace popup

using namespace popup;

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
