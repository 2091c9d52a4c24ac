// The auto-edit burst on its real road: the editor code of this process
// sends through the real Varnix to procsim playing the panel, which
// records every editor message. A recorded frame-memory cut, a GPI track
// cut into two chunks and a non-stop run of 152 edits arrive in order and
// byte for byte.
#include "tests/zekmain/support/editor_stack.h"

#include <cstring>
#include <memory>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

constexpr int32_t kSec = auto_ex_kit::kSec;
constexpr int32_t kT0 = auto_ex_kit::kT0;

// A message's data: sub-code and n bytes (built by index: GCC's -O2
// bounds warnings misread vector inserts).
Bytes msg(uint16_t sub, const uint8_t *p = nullptr, size_t n = 0)
{
    Bytes m(2 + (p != nullptr ? n : 0));
    m[0] = uint8_t(sub >> 8);
    m[1] = uint8_t(sub);
    for (size_t i = 0; p != nullptr && i < n; ++i)
        m[2 + i] = p[i];
    return m;
}
Bytes be32(int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
}

class EndToEnd : public editor_stack::Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        plan_ = std::make_unique<AX_DATA>();
        std::memset(plan_.get(), 0, sizeof(AX_DATA));
    }
    // The AID 0x2006 messages procsim received, oldest first.
    std::vector<Bytes> ax_msgs() const
    {
        std::vector<Bytes> out;
        for (const EditorMsg &m : editor_msgs())
            if (m.aid == 0x2006)
                out.push_back(m.data);
        return out;
    }
    // Waits until procsim holds n of them, or until one is the message end.
    bool wait_ax(const Bytes &last)
    {
        return wait_editor([&](const std::vector<EditorMsg> &m) {
            for (const EditorMsg &e : m)
                if (e.aid == 0x2006 && e.data == last)
                    return true;
            return false;
        });
    }
    static void device(uint32_t id, uint8_t port)
    {
        assign(id, port);
        status(id == 0 ? uint32_t(LOGID_R1) : id, 3);
    }

    std::unique_ptr<AX_DATA> plan_;
};

// Recording a cut from FM1 to R (R1 on a port, switcher control 0, mixer
// control 1, no events) sends start, system data, switcher before,
// switcher track, device track, frame-memory track and end, in this order,
// each arriving byte for byte.
TEST_F(EndToEnd, RecordedCutArrivesAsSevenMessagesInOrderByteExact)
{
    device(LOGID_R, 0);
    status(LOGID_FM1, 3);
    zek_setup_set_swer_control(setup(), 0);
    zek_setup_set_mixer_control(setup(), 1);
    zek_init_set_user_bit(init(), 0x00112233);
    TCDUR pre{};
    TcSetDurData(&pre, 5 * kSec, TC_TYPE_30ND);
    zek_init_set_pre_roll_time(init(), &pre);
    zek_init_set_output_dly(init(), 0, 0);
    dm_set_fromsrc(dm(), LOGID_FM1);
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_FM1, kT0);
    check();
    keycode_set_dlg_step(0);
    AX_SRC_DATA src{};
    ax_create_src_data(&src, AX_EDIT_REC);
    ASSERT_EQ(src.ax_err.err_stat, AX_ERR_OK);
    ASSERT_EQ(ax_check_possible(&src, plan_.get()), 1) << int(src.ax_err.err_stat);
    ax_create_data(plan_.get(), &src);
    ASSERT_EQ(Ax_Data_Send_F, AX_SEND_SWER | AX_SEND_DEV | AX_SEND_FM);
    ASSERT_EQ(ax_send_data(plan_.get()), 0);

    // The system data as this edit gives it: 30 ND, insert, record from the
    // in point, pre-roll 5 s, post-roll 1 s, 10 s, no splits, a cut, the
    // user bits, rec-off from 0 to the end, edit mode for the whole edit,
    // the recorder in point.
    Bytes sys(63);
    const uint8_t head[7] = {TC_TYPE_30ND, TC_TYPE_30ND, 0, AX_EDIT_REC, AX_PART_IN, 0, 0};
    for (size_t i = 0; i < 7; ++i)
        sys[i] = head[i];
    size_t at = 7;
    for (int32_t v : {5 * kSec, kSec, 10 * kSec, 0, 0, -1, 0x00112233, 0, 10 * kSec, -1, -1, 0, 10 * kSec, kT0}) {
        const Bytes b = be32(v);
        for (size_t i = 0; i < 4 && at < sys.size(); ++i)
            sys[at++] = b[i];
    }
    ASSERT_EQ(at, 63u);
    ASSERT_EQ(sys.size(), 63u);
    const AX_DATA &p = *plan_;
    const std::vector<Bytes> want = {
        msg(0x8000),
        msg(0x8100, sys.data(), sys.size()),
        msg(0x8200, reinterpret_cast<const uint8_t *>(&p.ax_swer_before_data), 57),
        msg(0x8201, reinterpret_cast<const uint8_t *>(&p.ax_swer_track_data), 32),
        msg(0x8401, p.ax_dev_track_data.data, p.ax_dev_track_data.len),
        msg(0x8901, p.ax_fm_track_data.data, p.ax_fm_track_data.len),
        msg(0x8001),
    };
    // The frame-memory command is FM1's.
    ASSERT_EQ(p.ax_fm_track_data.len, 32u);
    EXPECT_EQ(p.ax_fm_track_data.data[0], LOGID_FM1);
    ASSERT_TRUE(wait_ax(msg(0x8001))) << vlog();
    EXPECT_EQ(ax_msgs(), want);
}

// A GPI track of 1002 bytes: the first message carries 1001 bytes with
// index 00 00, the second one byte with index 00 5B.
TEST_F(EndToEnd, GpiTrackOf1002BytesArrivesAsTwoMessagesWithIndex0And91)
{
    AX_DATA &p = *plan_;
    p.ax_gpi_track_data.len = 1002;
    for (int i = 0; i < 1002; ++i)
        p.ax_gpi_track_data.data[i] = static_cast<uint8_t>(i * 13 + 1);
    Ax_Data_Send_F = AX_SEND_GPI;
    ASSERT_EQ(ax_send_data(plan_.get()), 0);
    ASSERT_TRUE(wait_ax(msg(0x8001))) << vlog();
    Bytes first(2 + 2 + 1001);
    first[0] = 0x85;
    first[1] = 0x01;
    for (size_t i = 0; i < 1001; ++i)
        first[4 + i] = p.ax_gpi_track_data.data[i];
    const Bytes second = {0x85, 0x01, 0x00, 0x5B, p.ax_gpi_track_data.data[1001]};
    const std::vector<Bytes> want = {msg(0x8000), msg(0x8100, reinterpret_cast<const uint8_t *>(&p.ax_sys_data), 63),
                                     first, second, msg(0x8001)};
    EXPECT_EQ(ax_msgs(), want);
}

// A non-stop run of 152 edits: its switcher entries go as two 0x8204
// messages of 151 and 1 entries (906 and 6 bytes), right after the
// switcher track.
TEST_F(EndToEnd, NonStopRunOf152EditsSendsItsSwitcherEntriesAs151And1)
{
    device(LOGID_R, 0);
    device(LOGID_P1, 1);
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    check();
    auto ns = std::make_unique<NS_REC_INF>();
    ns->cnt = 152;
    ns->edtmd.type = 1;
    ns->edtmd.v_map = 1;
    for (TCPOS &pos : ns->inpos)
        pos.tcfield = -1;
    for (int32_t &o : ns->offset)
        o = -1;
    for (int k = 0; k < 152; ++k) {
        NS_REC_EDT_INF &e = ns->inf[k];
        e.rdur = 10 * kSec;
        e.adur = -1;
        e.efftype = k % 2 == 0 ? 1 : 2;
        e.rate = 30;
        e.swxpt[0] = static_cast<uint8_t>(1 + k % 7);
        e.swxpt[1] = static_cast<uint8_t>(2 + k % 5);
    }
    keycode_set_dlg_step(0);
    AX_SRC_DATA src{};
    ax_create_src_data(&src, AX_EDIT_REC);
    ASSERT_EQ(ax_ns_rec_check_possible(ns.get(), &src), 1) << int(src.ax_err.err_stat);
    ax_ns_rec_create_data(ns.get(), plan_.get(), &src);
    ASSERT_TRUE(Ax_Data_Send_F & AX_SEND_SWER);
    ASSERT_EQ(ax_ns_rec_send_data(ns.get(), plan_.get()), 0);
    ASSERT_TRUE(wait_ax(msg(0x800B))) << vlog();
    const std::vector<Bytes> got = ax_msgs();
    size_t track = got.size();
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].size() >= 2 && got[i][0] == 0x82 && got[i][1] == 0x01)
            track = i;
    ASSERT_LT(track + 2, got.size());
    const Bytes &a = got[track + 1];
    const Bytes &b = got[track + 2];
    ASSERT_GE(a.size(), 2u);
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(a[0] << 8 | a[1], 0x8204);
    EXPECT_EQ(a.size() - 2, 906u);
    EXPECT_EQ(b[0] << 8 | b[1], 0x8204);
    EXPECT_EQ(b.size() - 2, 6u);
    // Each entry carries its edit's from crosspoint (bit 1 of the flags);
    // the 152nd, a mix, also the to crosspoint and the transition.
    for (int k = 0; k < 151; ++k) {
        EXPECT_TRUE(a[2 + 6 * k] & 0x2) << k;
        EXPECT_EQ(a[2 + 6 * k + 1], 1 + k % 7) << k;
    }
    EXPECT_EQ(b[2] & 0x0E, 0x0E);
    EXPECT_EQ(b[3], 1 + 151 % 7);
    EXPECT_EQ(b[4], 2 + 151 % 5);
    // The burst ends with the non-stop end and began with its start.
    EXPECT_EQ(got.front(), msg(0x800A));
    EXPECT_EQ(got.back(), msg(0x800B));
}

} // namespace
