// The switcher's address map against what the daemon itself asks the
// switchers for: every read that the initial read of a switcher sends must
// find its item in the mirror, or the switcher's answer (and every later
// read of a subscribed row) ends in "No function available".
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/initread.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

using mirror_kit::Bytes;

namespace {

std::string hex(const Bytes &m, size_t from, size_t n)
{
    std::string s;
    char b[4];
    for (size_t i = from; i < from + n && i < m.size(); i++) {
        snprintf(b, sizeof b, "%s%02X", s.empty() ? "" : " ", m[i]);
        s += b;
    }
    return s;
}

// The messages of the queued frames of one processor queue, and the queue
// emptied.
void take_frames(std::vector<Bytes> *out)
{
    for (SendQueue_t *q : {InitProcsendqueue, Procsendqueue})
        for (const Bytes &f : mirror_kit::queue_frames(q))
            if (f.size() > 2)
                out->emplace_back(f.begin() + 2, f.end());
    remove_all_proc_sendqueue();
}

class SwitcherAddressMap : public testing::Test {
protected:
    void SetUp() override
    {
        mirror_kit::reset_daemon();
        mirror_kit::panel_with_switchers();
        InitInfo.InitialRead = 1;
        gConnectStatus = 3;
    }
    void TearDown() override
    {
        remove_all_proc_sendqueue();
        gConnectStatus = 0;
        gInitReadCount_ktr[0] = gInitReadCount_ktr[1] = -2;
        swr_initreadinfo_init(-1, 1);
        swr_initreadinfo_init(-1, 2);
        ktr_bridgefunc_init();
    }

    // A switcher's function list, with the bit of the V6.00 command set,
    // so that the walk takes the rows kept for it too.
    static void v600_list(uint8_t unit)
    {
        Bytes m{unit, 3, 35, 0x20, 0x10, 0x11};
        m.resize(m.size() + 32, 0);
        m[6 + 1] = 1;
        ASSERT_GE(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }

    // Every switcher message the walk of the menu tree for switcher `unit`
    // sends, from its first row to its end.
    static std::vector<Bytes> walk(int unit)
    {
        std::vector<Bytes> out;
        int32_t *count = &gInitReadCount_ktr[unit - 1];
        *count = 5; // the walk's preparation step
        ktr_init_read(count, unit);
        EXPECT_EQ(*count, INITREAD_UNIT_WALK);
        for (int pass = 0; pass < 200000 && *count >= INITREAD_UNIT_WALK; pass++) {
            ktr_init_read(count, unit);
            take_frames(&out);
        }
        EXPECT_EQ(*count, -2) << "the walk did not end";
        return out;
    }
};

TEST_F(SwitcherAddressMap, EveryReadOfTheInitialReadFindsItsItem)
{
    v600_list(1);
    v600_list(2);
    for (int unit = 1; unit <= 2; unit++) {
        std::vector<Bytes> msgs = walk(unit);
        ASSERT_GT(msgs.size(), 1000u) << "switcher " << unit;
        std::set<std::string> missing, refused;
        size_t reads = 0;
        for (const Bytes &m : msgs) {
            if (m.size() < 4 || m[1] != CLASS_SWR)
                continue;
            ASSERT_EQ(static_cast<size_t>(m[2]) + 3, m.size()) << hex(m, 0, m.size());
            reads++;
            // A set-up item that the switcher reports only in its written
            // form (output assignment, source colour) is found under that.
            KtrAddrWalk w{};
            Bytes q = m;
            if (ktr_addr_walk(q.data(), &w) != 0) {
                q[4] |= 0x80;
                if (ktr_addr_walk(q.data(), &w) != 0)
                    missing.insert(hex(m, 3, m[2] < 3 ? m[2] : 3));
                continue; // its report is a notice, kept outside the mirror
            }
            // The read itself, with room behind it for the largest answer.
            q.resize(q.size() + 256, 0);
            if (ktr_bridgefunc_bufaccess(RD_DATA, q.data()) < 0)
                refused.insert(hex(m, 0, m.size()));
        }
        EXPECT_GT(reads, 1000u);
        std::string all;
        for (const std::string &s : missing)
            all += "[" + s + "] ";
        EXPECT_TRUE(missing.empty()) << "switcher " << unit << ": reads without an item: " << all;
        all.clear();
        for (const std::string &s : refused)
            all += "[" + s + "] ";
        EXPECT_TRUE(refused.empty()) << "switcher " << unit << ": reads the mirror refuses: " << all;
    }
}

} // namespace
