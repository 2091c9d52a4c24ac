// Helpers of the panel, switcher transition and effects-processor setup
// tests: paths walked from the root, the decoder of a walked leaf after a
// panel or processor notification, and row counts of a subtree.
#pragma once

#include <string>
#include <vector>

#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_pnlsetup.h"

namespace panel_setup_kit {

using swr_kit::Walked;
using swr_kit::walk;
using Msgs = std::vector<std::string>;

// The messages of a walked command, or {"refused"} when it failed.
inline Msgs sent(int cmdid, const std::string &path)
{
    Walked w = walk(cmdid, path);
    if (w.result < 0)
        return {"refused"};
    return w.messages;
}

// The value text of the leaf's decoder for a subscription made by a read
// of path (decoder result in *result).
inline std::string decoded(const std::string &path, int *result = nullptr)
{
    Walked w = walk(CMDID_READ, path);
    if (w.result < 0 || w.record.cmdargp == nullptr || w.record.cmdargp->decfunc == nullptr)
        return "<no decoder>";
    swr_kit::Subscription s;
    swr_kit::subscribe(s, w);
    char value[512] = {};
    int r = w.record.cmdargp->decfunc(&s.block, &s.entry, value, sizeof value);
    if (result != nullptr)
        *result = r;
    return value;
}

// Rows of a table and everything below it; a child table shared by
// several rows counts once.
inline int count_rows(const CmdString_t *tbl, std::vector<const CmdString_t *> &seen)
{
    for (const CmdString_t *t : seen)
        if (t == tbl)
            return 0;
    seen.push_back(tbl);
    int n = 0;
    for (const CmdString_t *r = tbl; r->name != nullptr; r++) {
        n++;
        if (r->child != nullptr)
            n += count_rows(r->child, seen);
    }
    return n;
}
inline int count_rows(const CmdString_t *tbl)
{
    std::vector<const CmdString_t *> seen;
    return count_rows(tbl, seen);
}

} // namespace panel_setup_kit
