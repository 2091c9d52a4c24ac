// Helpers of the effect-register tests: a clean daemon with its log in the
// test's root, client lines through the core's own command path, and the
// panel's timeline and macro reports written into the panel mirror as the
// receive path writes them.
#pragma once

#include "tests/varnix/support/panel_stack.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_system_reads.h"

#include <algorithm>
#include <string>
#include <vector>

namespace effect_kit {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<std::string>;

inline uint8_t hi(int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); }
inline uint8_t lo(int v) { return static_cast<uint8_t>(v & 0xFF); }

// A timeline report of the panel: [0][4][count][0x1000][command][data].
inline Bytes timeline(uint8_t command, const Bytes &data)
{
    // Sized once and filled in place: the header, then the data.
    Bytes m(7 + data.size(), 0);
    const uint8_t head[7] = {0, 4, hi(static_cast<int>(3 + data.size())), lo(static_cast<int>(3 + data.size())), 0x10,
                             0x00, command};
    std::copy(head, head + 7, m.begin());
    std::copy(data.begin(), data.end(), m.begin() + 7);
    return m;
}
// A register-status report: region, register, name (8 bytes), attribute,
// value.
inline Bytes regstat(int region, int reg, const std::string &name, uint8_t attribute, uint16_t value)
{
    Bytes d{static_cast<uint8_t>(region), hi(reg), lo(reg)};
    for (size_t i = 0; i < 8; i++)
        d.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    d.push_back(attribute);
    d.push_back(hi(value));
    d.push_back(lo(value));
    return timeline(0x20, d);
}
inline Bytes duration(int region, uint16_t value) { return timeline(6, {static_cast<uint8_t>(region), hi(value), lo(value)}); }
// An attachment report (group 17, command 2): id, two values, used, timing.
inline Bytes attachment(uint8_t id, uint16_t v1, uint16_t v2, uint8_t used, uint8_t timing)
{
    return mirror_kit::pnl(17, 0x0002, {id, hi(v1), lo(v1), hi(v2), lo(v2), used, timing});
}
// Writes a panel report into the mirror, as the receive path does.
inline int report(Bytes msg) { return panel_bridgefunc_bufaccess(WR_DATA, msg.data()); }

// A command line from text client cid through the core (walk, encoder,
// subscription, queues); the core's result.
inline int say(const std::string &line, int cid = 1)
{
    std::string copy = line;
    return process_client_command(copy.data(), cid);
}

// One notification pass, then the lines queued for client cid.
inline std::vector<std::string> pass(int cid = 1)
{
    read_tallydata();
    return panel_stack::lines(cid);
}

// Lines of `all` that start with prefix.
inline std::vector<std::string> starting(const std::vector<std::string> &all, const std::string &prefix)
{
    std::vector<std::string> out;
    for (const std::string &l : all)
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    return out;
}

// A clean daemon (panel open, tally pass on every call) logging at level
// 3 into the test's own log.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_stack::reset();
        InitInfo.ReadTallyDataInterval = 0;
        TallyMode = 0;
        for (int c = 0; c < SENDQUEUE_SLOTS; c++)
            remove_all_client_sendqueue(c);
        path_ = root_.at("/var/log2/p2effect.log");
        root_.write("/var/log2/p2effect.log", "");
        Log_Init(path_.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    void TearDown() override
    {
        Log_SetLevel(10);
        panel_stack::reset();
        for (int c = 0; c < SENDQUEUE_SLOTS; c++)
            remove_all_client_sendqueue(c);
    }
    std::string log() const { return root_.read("/var/log2/p2effect.log"); }
    bool logged(const std::string &s) const { return log().find(s) != std::string::npos; }

private:
    testsupport::TempRoot root_;
    std::string path_;
};

} // namespace effect_kit
