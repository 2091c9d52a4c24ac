// Helpers of the SRAM setup data tests: a clean daemon under a test root
// (the hosts work file, a stand-in /bin/touch, the test's own log), the
// panel's address, SRAM reports fed through the panel mirror as the panel
// sends them, client lines through the command path and the notification
// pass, and the hosts work file's lines.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/varnix/support/panel_stack.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_system_reads.h"

#include <gtest/gtest.h>

namespace sram_kit {

using Bytes = std::vector<uint8_t>;

inline constexpr int OPE = 3968;

// A panel message: host 0, class 4, count, group, command, data (built by
// index: GCC 12 warns falsely about vector inserts at -O2).
inline Bytes pnl_msg(uint16_t group, uint16_t cmd, const Bytes &data, size_t room = 0)
{
    Bytes m(8 + data.size() + room, 0);
    const size_t count = 4 + data.size();
    m[1] = 4;
    m[2] = static_cast<uint8_t>(count >> 8);
    m[3] = static_cast<uint8_t>(count);
    m[4] = static_cast<uint8_t>(group >> 8);
    m[5] = static_cast<uint8_t>(group);
    m[6] = static_cast<uint8_t>(cmd >> 8);
    m[7] = static_cast<uint8_t>(cmd);
    for (size_t i = 0; i < data.size(); i++)
        m[8 + i] = data[i];
    return m;
}

// An SRAM report of the panel (aid 18, command 0x8000): bytes at offset,
// through the panel mirror as the panel link hands it over.
inline void report(int offset, const Bytes &bytes)
{
    Bytes data{static_cast<uint8_t>(offset >> 8), static_cast<uint8_t>(offset),
               static_cast<uint8_t>(bytes.size() >> 8), static_cast<uint8_t>(bytes.size())};
    data.resize(4 + bytes.size());
    std::copy(bytes.begin(), bytes.end(), data.begin() + 4);
    Bytes msg = pnl_msg(18, 0x8000, data);
    panel_bridgefunc_bufaccess(WR_DATA, msg.data());
}

inline Bytes ff(size_t n) { return Bytes(n, 0xFF); }
inline Bytes text_bytes(const std::string &t, size_t width)
{
    Bytes b(width, 0);
    std::copy(t.begin(), t.begin() + static_cast<long>(std::min(t.size(), width)), b.begin());
    return b;
}
// The text of an item up to its first NUL.
template <int N>
std::string text_of(const SramTextItem<N> &item)
{
    return std::string(item.text, strnlen(item.text, N));
}
inline bool marked(const MirrorItemHeader &h) { return (h.flags & MIF_NEEDSEND) != 0; }
// Marks an item as the walks do: need-send count := reference count.
inline void mark(MirrorItemHeader &h)
{
    h.needsend = h.refcount;
    h.flags |= MIF_NEEDSEND;
}

// A decoder run for a subscriber entry of its own: value text, or the
// lines it queued itself.
struct Decoded {
    int result = 0;
    std::string value;
};
inline Decoded decode(DecFunc dec, int num_arg1 = 0, const char *path = "P#", uint32_t cid = 1)
{
    ClientReqDataQueue_t e{};
    char strp[256];
    snprintf(strp, sizeof strp, "%s", path);
    e.strp = strp;
    e.cid = cid;
    e.num_arg1 = static_cast<uint16_t>(num_arg1);
    char value[TALLY_VALUE_SIZE] = "x";
    Decoded d;
    d.result = dec(nullptr, &e, value, sizeof value);
    d.value = value;
    return d;
}

// A clean daemon with the SRAM data at its start, PANEL_ROOT a test root
// of its own, the panel's address 10.129.1.3 (control network 1) and the
// test's log at level 3.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        panel_stack::reset();
        TallyMode = 0;
        InitInfo.ReadTallyDataInterval = 0;
        root.mkdirs("/tmp");
        root.mkdirs("/var/log2");
        root.mkdirs("/var/tmp");
        root.stand_in_tool("/bin/touch");
        root.write("/var/log2/sram.log", "");
        Log_Init(root.at("/var/log2/sram.log").c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
        address(10, 0x81, 1, 3);
        remove_all_panel_sendqueue();
    }
    void TearDown() override
    {
        Log_SetLevel(10);
        TallyMode = 0;
        panel_stack::reset();
        remove_all_panel_sendqueue();
        for (int c = 0; c < SENDQUEUE_SLOTS; c++)
            remove_all_client_sendqueue(c);
        unsetenv("PANEL_ROOT");
    }

    // The panel's own address as the mirror holds it.
    static void address(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
    {
        const uint8_t v[4] = {a, b, c, d};
        memcpy(PnlBuf + PNL_IPADDR_ITEM + 3, v, 4);
    }
    std::string log() const { return root.read("/var/log2/sram.log"); }
    bool logged(const std::string &s) const { return log().find(s) != std::string::npos; }
    // The lines of the hosts work file.
    std::vector<std::string> host_lines() const
    {
        std::vector<std::string> out;
        std::istringstream in(root.read("/tmp/hosts"));
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    }
    // The calls of the stand-in /bin/touch, one argument line each.
    std::string touched() const { return root.read("/var/tmp/touch.calls"); }

    // A client line through the command path, as client cid sends it.
    static void line(const std::string &l, int cid = 0)
    {
        std::string t = l;
        process_client_command(t.data(), cid);
    }
    // One notification pass; the lines queued for client cid.
    static std::vector<std::string> notified(int cid = 0)
    {
        read_tallydata();
        return panel_stack::lines(cid);
    }

    testsupport::TempRoot root;
};

} // namespace sram_kit
