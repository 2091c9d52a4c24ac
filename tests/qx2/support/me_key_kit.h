// What the tests of the M/E key pages share: picking sent lines, reading
// button and knob tables and touching a button of the open page.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace me_key_kit {

using Lines = std::vector<std::string>;

inline bool has(const Lines &lines, const std::string &l)
{
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// The lines that begin with prefix, in order.
inline Lines starting(const Lines &lines, const std::string &prefix)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.compare(0, prefix.size(), prefix) == 0)
            out.push_back(l);
    return out;
}

// The row of button `id` in a button table, null when it has none.
inline const ButtonDef *button(const ButtonDef *t, int id)
{
    for (; t->id > 0; t++)
        if (t->id == id)
            return t;
    return nullptr;
}

// The page-table row of a page id, null when the table has none (the
// SUB-layer pages, which the page search shows only in Multi Program 2
// operation, are built from their rows).
inline PageTable *page_row(uint32_t id)
{
    for (PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
        if (t->id == id)
            return t;
    return nullptr;
}

// The knob rows of a button: id caption format first..second command, one
// a line.
inline std::string knob_text(const ButtonDef &b)
{
    std::string s;
    const auto *k = reinterpret_cast<const KnobDef *>(b.knob);
    for (; k && k->id > 0; k++) {
        char line[256];
        std::snprintf(line, sizeof line, "%d %s %d %g..%g %s\n", k->id, k->caption, k->format, k->first, k->second,
                      k->command);
        s += line;
    }
    return s;
}

// A touch pressed and released in the middle of button `id` of the open
// page.
inline void touch(int id)
{
    const ButtonEntry *b = BT_Find(id);
    ASSERT_NE(b, nullptr) << id;
    int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
    SendMessage(MSG_TOUCHDOWN, x, y, 0, 0);
    SendMessage(MSG_TOUCHUP, x, y, 0, 0);
}

} // namespace me_key_kit
