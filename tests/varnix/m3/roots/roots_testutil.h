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
#include "tests/varnix/m3/m3_testutil.h"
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
using m3test::cd_value;
using m3test::expect_rows;
using m3test::row_at;
using m3test::row_in;
using m3test::RowCase;
using m3test::rows_of;
using wipetest::CleanMirrors;
using wipetest::expect_walks;
using wipetest::PathCase;
using wipetest::sent;
using wipetest::subscribe_path;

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
