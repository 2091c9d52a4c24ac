// What the tests of the Output and Transition pages share: list cells and
// their grey state as drawn, and the lines the pages sent.
#pragma once

#include "qx2/objects/objects.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace output_kit {

// The text of a list cell, "" for none.
inline std::string cell(int list, int column, int row)
{
    const char *t = LS_GetData(list, column, row);
    return t ? t : "";
}

inline bool has_line(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of `lines` that start with one of the verbs (e.g. "add ",
// "remove ", "put "), in order.
inline std::vector<std::string> with_prefix(const std::vector<std::string> &lines,
                                            std::initializer_list<const char *> prefixes)
{
    std::vector<std::string> out;
    for (const std::string &l : lines)
        for (const char *p : prefixes)
            if (l.rfind(p, 0) == 0) {
                out.push_back(l);
                break;
            }
    return out;
}

// How row `row` of the list at (x, y) of width w is drawn: 1 grey text, 0
// normal text, -1 no text seen. The list is scrolled so that the row is
// its first visible one, and drawn.
int row_grey(const menu_kit::Screen &screen, int list, int x, int y, int w, int row);

} // namespace output_kit
