// What the tests of the Frame Memory file and clip pages share: the page
// fixture with those pages' state back at its start, the put and
// pause lines they queued, clip registers and outputs as the switcher
// names them, and the status row and button states to look at.
#pragma once

#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"
#include "qx2/runtime/net.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace fmem_file_kit {

// The output value of a frame register: a clip frame has the top bit of its
// channel letter set.
inline std::string clip_out(const std::string &reg)
{
    std::string v = reg;
    v[0] = static_cast<char>(static_cast<unsigned char>(v[0]) | 0x80);
    return v;
}

// The frame registers of clip `name` (frames 0000 up) on the main channel,
// numbered from `first`; with `sub` the sub channel's follow them.
inline std::vector<pages_kit::Reg> clip_regs(const std::string &name, int frames, int first, bool sub = false)
{
    std::vector<pages_kit::Reg> regs;
    for (int half = 0; half < (sub ? 2 : 1); half++)
        for (int f = 0; f < frames; f++) {
            char t[16];
            std::snprintf(t, sizeof t, "%c%s%04d", half ? 'S' : 'M', name.c_str(), f);
            regs.push_back({first + half * frames + f, t});
        }
    return regs;
}

class FilePagesTest : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        pcfm2::reset_file_pages();
        pcfm2::reset_clip_play();
        pcfm2::reset_clip_record();
        pcfm2::reset_auto_extraction();
    }
    // The put and pause lines queued since the last look, in their order.
    // The pause lines never reach the daemon, so the queue is written here
    // and its lines are read from the log of the text link; the lines the
    // daemon got are taken off its link.
    std::vector<std::string> puts()
    {
        std::string before = log();
        for (int i = 0; i < 100 && Net_QueuedLines() > 0; i++)
            Net_SendCommandQueue();
        std::string after = log();
        std::vector<std::string> out;
        size_t daemon_lines = 0;
        const std::string tag = "][ 15] ";
        for (size_t p = after.find(tag, before.size()); p != std::string::npos; p = after.find(tag, p + 1)) {
            size_t end = after.find('\n', p);
            std::string line = after.substr(p + tag.size(), end == std::string::npos ? end : end - p - tag.size());
            bool pause = line.rfind("QX2WAIT#", 0) == 0;
            daemon_lines += pause ? 0 : 1;
            if (pause || line.rfind("put ", 0) == 0)
                out.push_back(line);
        }
        std::string got;
        testsupport::recv_until(
            daemon.text(), got,
            [&](const std::string &s) { return size_t(std::count(s.begin(), s.end(), '\n')) >= daemon_lines; }, 15000);
        return out;
    }
    // Whether `line` was queued since the last look (which it ends).
    bool queued(const std::string &line)
    {
        std::vector<std::string> lines = sent();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static std::string cell(int c)
    {
        const char *t = LS_GetData(1, c, 0);
        return t ? t : "(null)";
    }
    // Button `id` is greyed (1), cut off (2) or usable (0).
    static int button_state(int id) { return BT_GetVisible(id); }
};

} // namespace fmem_file_kit
