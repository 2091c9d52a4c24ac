// Helpers of the tests of the set-up items, Info rows, Engineering Setup
// rows, shotbox registers, clip events and all-delete commands: a clean
// daemon with this panel's record, paths walked from the root as a client
// sends them, the frames queued for the processors and the lines queued
// for text clients, and the daemon log of the test.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/swr_kit.h"
#include "tests/varnix/support/codec_kit.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/swr_system_reads.h"

#include <gtest/gtest.h>

namespace setup_kit {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<std::string>;

// A path as a client sends it after the verb ("#value" for put and set)
// walked from the root and encoded, from client cid.
using swr_kit::walk;
using swr_kit::Walked;

// The frames queued for the processors since the last call (without their
// 16-bit length), as hex texts.
inline Msgs proc_frames()
{
    Msgs out;
    for (const Bytes &f : codec_kit::take_proc_frames())
        if (f.size() > 2)
            out.push_back(swr_kit::hex(f.data() + 2, f.size() - 2));
    return out;
}
// The same for the panel's queue.
inline Msgs panel_frames()
{
    Msgs out;
    for (SendQueue_t *q = Panelsendqueue; q != nullptr; q = q->next)
        if (q->length > 2)
            out.push_back(swr_kit::hex(q->buf + 2, q->length - 2));
    remove_all_panel_sendqueue();
    return out;
}

// The lines queued for text client cid (without CR LF); the queue is emptied.
inline std::vector<std::string> lines(int cid)
{
    std::vector<std::string> out = nb_kit::client_lines(cid);
    remove_all_client_sendqueue(cid);
    return out;
}

// Switcher 1's function list with the V6.00 bit (byte 1 bit 0) and byte 3.
inline void functionlist(uint8_t unit, bool v600, uint8_t b3 = 0)
{
    Bytes msg = {unit, 0x03, 35, 0x20, 0x10, 0x11};
    Bytes list(32, 0);
    list[1] = v600 ? 1 : 0;
    list[3] = b3;
    msg.insert(msg.end(), list.begin(), list.end());
    swr_kit::mirror_write(msg);
}

// Clean daemon, both switchers open, this panel's record (switcher ids 1
// and swr2) in single operation, setup target 1; logging at level 3 into
// the test's own log.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        codec_kit::reset();
        remove_all_panel_sendqueue();
        procstatus_ktr[0] = procstatus_ktr[1] = 1;
        TallyMode = 0;
        codec_kit::panel_record({0, 0, 0, 0}, 2, 0);
        sys_set_setuptarget(1);
        path_ = root_.at("/var/log2/m3.log");
        root_.write("/var/log2/m3.log", "");
        Log_Init(path_.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    void TearDown() override
    {
        Log_SetLevel(10);
        codec_kit::reset();
        remove_all_panel_sendqueue();
    }
    std::string log() const { return root_.read("/var/log2/m3.log"); }
    bool logged(const std::string &s) const { return log().find(s) != std::string::npos; }

private:
    testsupport::TempRoot root_;
    std::string path_;
};

} // namespace setup_kit
