// Helpers of the frame-memory edit, clip, folder and external-storage
// tests: text commands walked through the real tables into switcher
// messages (with the client index of the line), the pair-mode and
// mask-link items, this panel's connection record, and the decoder of a
// path over the switcher mirror.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/swr_kit.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/core/cmdparse.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

namespace fmem_kit {

using swr_kit::Bytes;
using swr_kit::hex;
using swr_kit::mirror_write;
using switcher_kit::code_hex;

// Walk results besides the encoder's own.
constexpr int NO_PATH = -100;    // the walker finds no such row
constexpr int NO_ENCODER = -101; // the row has no encoder

struct Walked {
    int result = 0;
    std::vector<std::string> messages; // as sent (none when the encoder failed)
    std::vector<Bytes> raw;
    ClientCmdData_t record{};
};

// A text command as the walker takes it: the verb's id and the rest of the
// line ("path" or "path#value"; assign goes to knob 0) from client cid.
inline Walked walk(int cmdid, const std::string &line, int cid = 0)
{
    Walked w;
    memset(&w.record, 0, sizeof w.record);
    std::string text = cmdid == CMDID_ASSIGN ? "Knob0#" + line : line;
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    if (analyze_client_arg(cmdid, &w.record, buf.data()) != 0) {
        w.result = NO_PATH;
        return w;
    }
    w.record.cmdid = cmdid;
    w.record.cid = cid;
    if (w.record.cmdargp == nullptr || w.record.cmdargp->encfunc == nullptr) {
        w.result = NO_ENCODER;
        return w;
    }
    swr_kit::Encoded e = swr_kit::encode(w.record);
    w.result = e.result;
    // On -1 the walker frees the list: nothing is sent.
    if (e.result != -1)
        for (const Bytes &m : e.messages) {
            w.raw.push_back(m);
            w.messages.push_back(hex(m));
        }
    return w;
}

// The pair mode of the outputs and the mask link of the processors as
// switcher 1 reports them.
inline void set_pairmode(bool on) { mirror_write({1, 3, 4, 0x14, 0x00, 0x14, static_cast<uint8_t>(on)}); }
inline void set_masklink(bool on) { mirror_write({1, 3, 4, 0x14, 0x02, 0x60, static_cast<uint8_t>(on)}); }

inline void clear_masks()
{
    FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = 0;
    FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = 0;
}

// This panel (unit 1, or unit) in the connection record with switcher 1
// of host id swr1 and switcher 2 of host id swr2 (0: none); the System
// Operation Mode single unless given.
inline void panel_record(int swr1, int swr2, int unit = 1, int opmode = 0)
{
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = static_cast<unsigned char>(unit);
    sys_dec_syscon_tally(static_cast<unsigned>(unit), 1, static_cast<unsigned>(swr1));
    sys_dec_syscon_tally(static_cast<unsigned>(unit), 2, static_cast<unsigned>(swr2));
    PnlBuf[24 + 3] = static_cast<unsigned char>(opmode);
}

// A clean daemon: mirrors, subscriptions, client queues, connection
// records, modes and event masks.
inline void reset()
{
    nb_kit::reset();
    clear_masks();
}

// The text the decoder of path gives over the mirror as it stands: the
// path's read queries subscribed as a client's add would, the decoder
// run once; *result its result.
inline std::string decode_path(const std::string &path, int *result = nullptr)
{
    Walked w = walk(CMDID_GET, path);
    if (w.raw.empty() || w.record.cmdargp == nullptr || w.record.cmdargp->decfunc == nullptr) {
        if (result != nullptr)
            *result = -999;
        return "<no subscription>";
    }
    swr_kit::Subscription s;
    swr_kit::subscribe(s, w.raw, w.record);
    return swr_kit::decode_with(w.record.cmdargp->decfunc, s, result);
}

// A clean daemon before and after each test.
class CleanDaemon : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
};

// A notification into the mirror and the text the decoder of path gives
// over it.
struct DecodeCase {
    const char *what;
    std::string path;
    Bytes notification;
    std::string text;
    int result;
};

// Each case over a clean daemon (this panel's record with switcher 1 of
// host id swr1 when swr1 is not 0).
inline void expect_decodes(const std::vector<DecodeCase> &cases, int swr1 = 0)
{
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        if (swr1 != 0)
            panel_record(swr1, 0);
        ASSERT_GE(mirror_write(c.notification), 0);
        int result = 0;
        EXPECT_EQ(decode_path(c.path, &result), c.text);
        EXPECT_EQ(result, c.result);
    }
}

// A subscribed query that does not lead to the decoder's whole item.
struct BrokenQuery {
    const char *what;
    DecFunc dec;
    Bytes query;
};

// Each query subscribed with the record of w: the decoder reports nothing
// and fails, whatever the mirror holds.
template <size_t N> void expect_broken_refused(const Walked &w, const BrokenQuery (&queries)[N])
{
    TallyMode = 1;
    for (const BrokenQuery &b : queries) {
        SCOPED_TRACE(b.what);
        swr_kit::Subscription s;
        swr_kit::subscribe(s, b.query, w.record);
        int result = 0;
        EXPECT_EQ(swr_kit::decode_with(b.dec, s, &result), "");
        EXPECT_EQ(result, -1);
    }
    TallyMode = 0;
}

// A verb's name for traces.
inline const char *verb_name(int cmdid)
{
    switch (cmdid) {
    case CMDID_ADD:
        return "add";
    case CMDID_REMOVE:
        return "remove";
    case CMDID_PUT:
        return "put";
    case CMDID_GET:
        return "get";
    case CMDID_ASSIGN:
        return "assign";
    case CMDID_SET:
        return "set";
    case CMDID_READ:
        return "read";
    case CMDID_INITREAD:
        return "initread";
    case CMDID_DEFAULT:
        return "default";
    default:
        return "other";
    }
}

} // namespace fmem_kit
