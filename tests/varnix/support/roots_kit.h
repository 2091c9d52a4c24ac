// Helpers of the tests of the small operation roots (Key Frame, CCR, Color
// Bkgd, Aux/Mon, Copy/Swap, Default, Misc, Effect, format converters): rows
// found by their menu path, row counts, and what the wipe tests' helpers
// already give (walked paths, subscriptions, mirror notes).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/support/wipes_kit.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/swr_kit.h"
#include "varnix/core/cmdtree.h"

namespace roots_kit {

using swr_kit::Bytes;
using swr_kit::decode;
using swr_kit::hex;
using swr_kit::mirror_write;
using swr_kit::subscribe;
using swr_kit::Subscription;
using swr_kit::walk;
using swr_kit::Walked;
using switcher_kit::cd_value;
using switcher_kit::expect_rows;
using switcher_kit::row_at;
using switcher_kit::row_in;
using switcher_kit::RowCase;
using switcher_kit::rows_of;
using wipes_kit::CleanMirrors;
using wipes_kit::expect_walks;
using wipes_kit::PathCase;
using wipes_kit::sent;
using wipes_kit::subscribe_path;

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

} // namespace roots_kit
