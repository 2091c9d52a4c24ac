// What the button, pattern selector and wipe group tests share: a standard
// button row and the page a test puts in place.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace page_kit {

// A standard 85 x 66 button at (x1, y1) with its commands, knob and caption;
// the callbacks and the other fields are left empty.
inline ButtonDef button(int id, int type, int x1, int y1, std::initializer_list<const char *> cmds, intptr_t knob,
                        const char *caption)
{
    ButtonDef d{};
    d.id = id;
    d.caption = caption;
    d.type = type;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x1 + 84;
    d.y2 = y1 + 65;
    int k = 0;
    for (const char *c : cmds)
        d.command[k++] = c;
    d.knob = knob;
    return d;
}

// Shows row as the page id whose menu names are names (kept in tree).
inline void show_page(PageTable &row, uint32_t id, const char *(&tree)[8], std::initializer_list<const char *> names)
{
    std::fill(std::begin(tree), std::end(tree), nullptr);
    int i = 0;
    for (const char *n : names)
        tree[i++] = n;
    row.id = id;
    Page = &row;
    GL_NowPage = id;
    GL_NowTree = tree;
}

} // namespace page_kit
