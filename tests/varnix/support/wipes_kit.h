// Helpers of the transition, wipe and Misc tests: menu paths walked from the
// root as the daemon walks them, their messages as hex texts, subscriptions
// that hold every query a path's read verb builds, and mirror notes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

namespace wipes_kit {

using swr_kit::Bytes;
using swr_kit::decode;
using swr_kit::hex;
using swr_kit::scale_text;
using swr_kit::subscribe;
using swr_kit::Subscription;
using swr_kit::walk;
using swr_kit::Walked;

// A fixture with clean mirrors and modes.
class CleanMirrors : public ::testing::Test {
protected:
    void SetUp() override { swr_kit::reset_state(); }
};

// A path with its verb, and what walking it gives: the result and the
// messages as sent.
struct PathCase {
    int cmdid;
    const char *path;
    int result;
    std::vector<std::string> messages;
};

// Walks every case's path and checks its result and messages.
template <class Cases> void expect_walks(const Cases &cases)
{
    for (const PathCase &c : cases) {
        Walked w = walk(c.cmdid, c.path);
        EXPECT_EQ(w.result, c.result) << c.path;
        EXPECT_EQ(w.messages, c.messages) << c.path;
    }
}

// Walks the path with the add verb and subscribes to what it sends.
inline bool subscribe_path(Subscription &s, const std::string &path)
{
    Walked w = walk(CMDID_ADD, path);
    if (w.result < 0 || w.raw.empty())
        return false;
    subscribe(s, w.raw, w.record);
    return true;
}

// The switcher's status of a write: the same message without the write bit.
inline Bytes status_of(Bytes msg)
{
    if (msg.size() > 4)
        msg[4] &= 0x7F;
    return msg;
}

// Lowers the need-send counts of every query of the subscription, as the
// notification pass does after a line went out.
inline void sent(const Subscription &s)
{
    size_t pos = 0;
    while (pos + 2 <= s.block.length) {
        size_t n = (s.block.cmd_array[pos] << 8) | s.block.cmd_array[pos + 1];
        Bytes q(s.block.cmd_array + pos + 2, s.block.cmd_array + pos + 2 + n);
        swr_kit::mirror_sent(q);
        pos += 2 + n;
    }
}

} // namespace wipes_kit
