// Helpers of the tests of the small operation roots (Key Frame, CCR, Color
// Bkgd, Aux/Mon, Copy/Swap, Default, Misc, Effect, format converters): rows
// found by their menu path, row counts, and what the wipe tests' helpers
// already give (walked paths, subscriptions, mirror notes).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/m2/wipes/wipes_testutil.h"
#include "tests/varnix/menutree/swr_testutil.h"
#include "varnix/core/cmdtree.h"

namespace rootstest {

using m1test::Bytes;
using m1test::decode;
using m1test::hex;
using m1test::mirror_write;
using m1test::subscribe;
using m1test::Subscription;
using m1test::walk;
using m1test::Walked;
using wipetest::CleanMirrors;
using wipetest::expect_walks;
using wipetest::PathCase;
using wipetest::sent;
using wipetest::subscribe_path;

// The row a menu path (names joined by "@") names below table; null when
// there is none.
inline const CmdString_t *row_in(const CmdString_t *table, const std::string &path)
{
    const CmdString_t *row = nullptr;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t at = path.find('@', pos);
        std::string name = path.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
        if (table == nullptr)
            return nullptr;
        row = nullptr;
        for (const CmdString_t *r = table; r->name != nullptr; r++)
            if (name == r->name) {
                row = r;
                break;
            }
        if (row == nullptr)
            return nullptr;
        if (at == std::string::npos)
            break;
        table = row->child;
        pos = at + 1;
    }
    return row;
}

// The same from the root of the tree.
inline const CmdString_t *row_at(const std::string &path) { return row_in(Topmenu_tbl, path); }

// The rows of a table (without its end row).
inline int rows_of(const CmdString_t *table)
{
    int n = 0;
    while (table != nullptr && table[n].name != nullptr)
        n++;
    return n;
}

// The value of commondata field kind of a row (-1 when it sets another).
inline int cd_value(const CmdString_t *row, uint32_t kind)
{
    return ((row->commondata >> 16) & 0xFF) == kind ? static_cast<int>(row->commondata & 0xFFFF) : -1;
}

// A switcher notification into the mirror of switcher 1: the address bytes
// and the value.
inline int report(const Bytes &address_and_value)
{
    Bytes msg = {1, 3, static_cast<uint8_t>(address_and_value.size())};
    msg.insert(msg.end(), address_and_value.begin(), address_and_value.end());
    return mirror_write(msg);
}

// A walked read subscribed; false when the path is refused.
inline bool subscribed(Subscription &s, const std::string &path) { return subscribe_path(s, path); }

} // namespace rootstest
