// Colour Copy/Swap page: the switcher has no copy command for colours, so
// the page follows the luminance, saturation and hue of the two selected
// colours and writes them itself, keeping its own undo values.
#include "qx2/draw/tdl.h"
#include "qx2/pages/operation/pc_copy.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

CopyColorSide ColorA, ColorB;

namespace {

constexpr int kBtUndo = 54;
constexpr const char *kItems[3] = {"Luminance", "Saturation", "Hue"};

void subscribe(const char *verb, const char *cmd)
{
    if (!cmd[0])
        return;
    for (const char *item : kItems)
        Net_SendCommandFormat("%s %s@%s", verb, cmd, item);
}

void put_values(const char *cmd, double lum, double sat, double hue)
{
    if (!cmd[0])
        return;
    Net_SendCommandFormat("put %s@Luminance#%.2f", cmd, lum);
    Net_SendCommandFormat("put %s@Saturation#%.2f", cmd, sat);
    Net_SendCommandFormat("put %s@Hue#%.2f", cmd, hue);
}

void set_undo_button() { BT_SetDisable(kBtUndo, ColorA.undo_cmd[0] || ColorB.undo_cmd[0] ? 0 : 1); }

void row_cmd(int row, char *out, size_t size)
{
    const char *cmd = row >= 0 && row < CopyMax ? copy_color_cmd(Copy[row]) : "";
    std::snprintf(out, size, "%s", cmd);
}

// A side whose values were never read keeps no undo record: writing them
// back would put values nobody read into the switcher.
void save_undo(CopyColorSide &s)
{
    if (s.invalid) {
        s.undo_cmd[0] = 0;
        return;
    }
    std::snprintf(s.undo_cmd, sizeof s.undo_cmd, "%s", s.cmd);
    s.undo_lum = s.lum;
    s.undo_sat = s.sat;
    s.undo_hue = s.hue;
}

void clear_undo()
{
    ColorA.undo_cmd[0] = 0;
    ColorB.undo_cmd[0] = 0;
}

// A colour value as the daemon writes it: a decimal number. Anything else
// is refused, and the side keeps what it had.
bool parse_value(const char *text, double *out)
{
    if (!text || !*text)
        return false;
    char *end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    if (end == text || *end || errno == ERANGE || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

void take_value(CopyColorSide &s, const char *path, const char *value)
{
    size_t n = std::strlen(s.cmd);
    if (!n || std::strncmp(path, s.cmd, n) || path[n] != '@')
        return;
    double v = 0;
    if (!parse_value(value, &v)) {
        Log_Output(3, LOGMOD_PAGES, "Color Copy/Swap: value [%.32s] of %.128s is no number, ignored\n",
                   value ? value : "", path);
        return;
    }
    s.invalid = 0;
    switch (path[n + 1]) {
    case 'L': s.lum = v; break;
    case 'S': s.sat = v; break;
    case 'H': s.hue = v; break;
    default: break;
    }
}

// The side whose row changed: its old colour is dropped unless the other
// side shows it too, the new one is followed unless the other side does
// already.
void side_change(int side)
{
    CopyColorSide &s = side == 1 ? ColorA : ColorB;
    const CopyColorSide &o = side == 1 ? ColorB : ColorA;
    if (std::strcmp(s.cmd, o.cmd))
        subscribe("remove", s.cmd);
    row_cmd(side == 1 ? SelectA : SelectB, s.cmd, sizeof s.cmd);
    if (std::strcmp(s.cmd, o.cmd))
        subscribe("add", s.cmd);
    s.invalid = 1;
    s.undo_cmd[0] = 0;
    set_undo_button();
}

// Writes the values of src to the colour of dst, keeping dst's old values
// as its undo record; dst then holds (and knows) src's values.
void write_over(CopyColorSide &dst, const CopyColorSide &src)
{
    save_undo(dst);
    put_values(dst.cmd, src.lum, src.sat, src.hue);
    dst.lum = src.lum;
    dst.sat = src.sat;
    dst.hue = src.hue;
    dst.invalid = 0;
}

void color_copy()
{
    clear_undo();
    if (!ColorA.invalid)
        write_over(ColorB, ColorA);
    set_undo_button();
}

void color_swap()
{
    clear_undo();
    CopyColorSide a = ColorA, b = ColorB;
    if (!a.invalid)
        write_over(ColorB, a);
    if (!b.invalid)
        write_over(ColorA, b);
    set_undo_button();
}

void undo_side(CopyColorSide &s)
{
    if (!s.undo_cmd[0])
        return;
    put_values(s.undo_cmd, s.undo_lum, s.undo_sat, s.undo_hue);
    double lum = s.lum, sat = s.sat, hue = s.hue;
    s.lum = s.undo_lum;
    s.sat = s.undo_sat;
    s.hue = s.undo_hue;
    s.undo_lum = lum;
    s.undo_sat = sat;
    s.undo_hue = hue;
}

} // namespace

int pc_copy_color_create(int flag)
{
    if (!flag) {
        subscribe("remove", ColorA.cmd);
        if (std::strcmp(ColorA.cmd, ColorB.cmd))
            subscribe("remove", ColorB.cmd);
        return 1;
    }
    create_list_with_basename(CopyColor);
    row_cmd(SelectA, ColorA.cmd, sizeof ColorA.cmd);
    subscribe("add", ColorA.cmd);
    row_cmd(SelectB, ColorB.cmd, sizeof ColorB.cmd);
    if (std::strcmp(ColorA.cmd, ColorB.cmd))
        subscribe("add", ColorB.cmd);
    ColorA.invalid = ColorB.invalid = 1;
    clear_undo();
    set_undo_button();
    TDL_Put(385, 250, G_migiya);
    return 0;
}

int pc_copy_color_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        take_value(ColorA, path, value);
        take_value(ColorB, path, value);
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: {
        bool knob = msg == LMSG_KNOBVAR;
        int side = static_cast<int>(ax);
        if (copy_select(side, static_cast<int>(bx) - (knob ? 1 : 0), knob) < 0)
            break;
        buttons_copyswap();
        side_change(side);
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Copy/Swap@Copy")) {
            color_copy();
        } else if (!std::strcmp(path, "LOCAL@Copy/Swap@Swap")) {
            color_swap();
        } else if (!std::strcmp(path, "LOCAL@Copy/Swap@Undo")) {
            undo_side(ColorA);
            undo_side(ColorB);
            set_undo_button();
        }
        break;
    }
    default: break;
    }
    return 0;
}

const PageProcDef pc_copy_color = {pc_copy_color_proc, pc_copy_color_create};
