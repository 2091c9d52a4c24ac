// Helpers of the Switcher Input section's page tests.
#pragma once

#include "qx2/objects/objects.h"
#include "tests/qx2/support/menu_kit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace input_kit {

inline constexpr const char *P = "Engineering Setup@Switcher@Input";
inline constexpr const char *F = "Engineering Setup@Switcher@Input@FC Adjust";

// 0 usable, 1 disabled, 2 hidden, -1 no such button.
inline int button_state(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b ? b->state : -1;
}
inline std::string caption(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->caption ? b->caption : "";
}
inline std::string cell(int col, int row)
{
    const char *t = LS_GetData(1, col, row);
    return t ? t : "(null)";
}
inline bool has(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
// Lines that start with prefix, in order.
inline std::vector<std::string> starting(const std::vector<std::string> &lines, const std::string &prefix)
{
    std::vector<std::string> out;
    for (const std::string &l : lines)
        if (!l.compare(0, prefix.size(), prefix))
            out.push_back(l);
    return out;
}

// How list 1 (laid out by def) drew the cell of list row `row` and
// column `col` on the screen: 1 greyed (grey text, or the grey fill of the
// cursor row), 0 plain (white text, or the plain cursor fill), -1 when the
// cell shows neither (no text drawn, or both), -2 when the row is not in
// view. The list object keeps a row's state to itself; its drawing shows it.
inline int cell_grey(const menu_kit::Screen &screen, const ListDef &def, int col, int row)
{
    int v = row - LS_GetTopLine(1);
    if (v < 0 || v >= def.rows || col < 0 || col >= def.columns)
        return -2;
    int x = def.x;
    for (int c = 0; c < col; c++)
        x += def.width[c];
    int top = def.y + 22 * (v + 1);
    int grey = 0, plain = 0;
    for (int y = top + 1; y <= top + 20; y++)
        for (int px = x + 1; px <= x + def.width[col] - 3; px++) {
            uint32_t c = screen.pixel(px, y);
            grey += c == 0x787878 || c == 0x8C8C8C;
            plain += c == 0xFFFFFF || c == 0x00C8F0;
        }
    if (grey && !plain)
        return 1;
    if (plain && !grey)
        return 0;
    return -1;
}

} // namespace input_kit
