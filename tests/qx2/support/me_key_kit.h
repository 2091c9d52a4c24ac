// What the tests of the M/E key pages share: picking sent lines.
#pragma once

#include "qx2/runtime/page.h"

#include <algorithm>
#include <cstdint>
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

} // namespace me_key_kit
