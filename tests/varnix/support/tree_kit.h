// Helpers of the panel tree tests: a table checked row by row against its
// listing (name, common data, command words, child, codecs, init and m1
// marks), runs of numbered rows made by their rule, and the rows the
// panel's initial read visits below a table.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/varnix/support/panel_stack.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

#include <gtest/gtest.h>

namespace tree_kit {

// A row as a listing gives it. child: the table it opens must be this one
// (null: no table); any_child: it opens some table (checked elsewhere).
struct Row {
    std::string name;
    uint32_t cd = 0;
    uint16_t cmd1 = 0, cmd2 = 0;
    EncFunc enc = nullptr;
    DecFunc dec = nullptr;
    bool init = false;
    bool m1 = false;
    const CmdString_t *child = nullptr;
    bool any_child = false;
};

inline constexpr uint32_t aid(uint32_t v) { return commondata(CD_AID, v); }
inline constexpr uint32_t a1(int v) { return commondata(CD_NUMARG1, static_cast<uint32_t>(v)); }
inline constexpr uint32_t a2(int v) { return commondata(CD_NUMARG2, static_cast<uint32_t>(v)); }
inline constexpr uint32_t ea(int v) { return commondata(CD_EA, static_cast<uint32_t>(v)); }

// A leaf and a branch in listing words.
inline Row leaf(std::string name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec,
                bool init = false)
{
    Row r;
    r.name = std::move(name);
    r.cd = cd;
    r.cmd1 = cmd1;
    r.cmd2 = cmd2;
    r.enc = enc;
    r.dec = dec;
    r.init = init;
    return r;
}
inline Row branch(std::string name, uint32_t cd, bool m1 = false, const CmdString_t *child = nullptr)
{
    Row r;
    r.name = std::move(name);
    r.cd = cd;
    r.m1 = m1;
    r.child = child;
    r.any_child = child == nullptr;
    return r;
}

// n rows made by make(i), i = 0 .. n-1.
inline std::vector<Row> run(int n, const std::function<Row(int)> &make)
{
    std::vector<Row> out;
    for (int i = 0; i < n; i++)
        out.push_back(make(i));
    return out;
}

// The table matches the listing row by row and ends after it.
inline void expect_table(const CmdString_t *table, const std::vector<Row> &rows, const std::string &where)
{
    ASSERT_NE(table, nullptr) << where;
    size_t i = 0;
    for (; i < rows.size(); i++) {
        const CmdString_t &t = table[i];
        const Row &r = rows[i];
        ASSERT_NE(t.name, nullptr) << where << ": the table ends before row " << i << " \"" << r.name << "\"";
        const std::string at = where + "@" + r.name;
        EXPECT_EQ(std::string(t.name), r.name) << where << " row " << i;
        EXPECT_EQ(t.commondata, r.cd) << at;
        EXPECT_EQ(t.cmd1, r.cmd1) << at;
        EXPECT_EQ(t.cmd2, r.cmd2) << at;
        EXPECT_EQ(t.encfunc, r.enc) << at;
        EXPECT_EQ(t.decfunc, r.dec) << at;
        EXPECT_EQ(t.scvindex, -1) << at;
        EXPECT_EQ(t.readflags, r.init ? IR_PANEL : 0) << at;
        EXPECT_EQ(t.descflags, r.m1 ? IR_PANEL : 0) << at;
        if (r.any_child)
            EXPECT_NE(t.child, nullptr) << at;
        else
            EXPECT_EQ(t.child, r.child) << at;
    }
    EXPECT_EQ(table[i].name, nullptr) << where << ": more rows than the listing's " << rows.size();
    EXPECT_EQ(table[i].child, nullptr) << where << ": the end row opens a table";
}

// The table a path opens (from the root).
inline const CmdString_t *table_at(const std::string &path)
{
    const CmdString_t *row = panel_stack::row_at(path);
    return row == nullptr ? nullptr : row->child;
}

// The leaves the panel's initial read takes from table down, in order.
inline std::vector<const CmdString_t *> initread_leaves(const CmdString_t *table)
{
    std::vector<const CmdString_t *> out;
    InitReadQueue_t *queue = alloc_initreadqueue(nullptr);
    for (const CmdString_t *row = arg_table_search(table, &queue, IR_PANEL); row != nullptr;
         row = arg_table_search(row, &queue, IR_PANEL))
        out.push_back(row);
    free_initreadqueue(&queue);
    return out;
}

// Every table reachable from table (each once) and the named rows they
// hold together.
struct TreeCount {
    int tables = 0;
    int rows = 0;
};
inline TreeCount count_tree(const CmdString_t *table)
{
    std::set<const CmdString_t *> seen;
    TreeCount c;
    std::function<void(const CmdString_t *)> visit = [&](const CmdString_t *t) {
        if (t == nullptr || !seen.insert(t).second)
            return;
        c.tables++;
        for (const CmdString_t *r = t; r->name != nullptr; r++) {
            c.rows++;
            visit(r->child);
        }
    };
    visit(table);
    return c;
}

} // namespace tree_kit
