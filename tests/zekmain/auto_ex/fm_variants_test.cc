// Frame-memory tracks of the clip record, the non-stop record and the sync
// play.
#include "tests/zekmain/support/track_mng_kit.h"
#include "tests/zekmain/support/track_kit.h"

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/frec_console/frec_console.h"

namespace {

using track_kit::Bytes;
using track_kit::put32;

constexpr uint32_t FM(int n) { return LOGID_FM1 + uint32_t(n) - 1; }

Bytes cmd(uint32_t id, uint8_t sts, const std::string &name, uint8_t tc, int32_t d, int32_t r, int32_t p, int32_t in,
          int32_t dur)
{
    Bytes b{uint8_t(id), sts};
    Bytes n(9, 0);
    std::memcpy(n.data(), name.data(), name.size() < 9 ? name.size() : 9);
    track_kit::append(b, n);
    b.push_back(tc);
    put32(b, uint32_t(d));
    put32(b, uint32_t(r));
    put32(b, uint32_t(p));
    put32(b, uint32_t(in));
    put32(b, uint32_t(dur));
    return b;
}

class FmVariants : public track_kit::Track {
protected:
    static constexpr int32_t kIn1 = kT0 + 10 * kSec;
    ~FmVariants() override
    {
        track_mng_kit::clear();
        frec_reset();
    }

    // R (port 0) records FM1 for 600 fields.
    void cut_from_fm1(bool open_end = false)
    {
        use(LOGID_R, 0);
        in(LOGID_R, kT0);
        if (!open_end)
            out(LOGID_R, kT0 + 10 * kSec);
        in(FM(1), kIn1);
        dm_set_fromsrc(dm(), FM(1));
    }
    void clip_target(uint8_t type, uint32_t id, const char *name)
    {
        fm_clip_get_rec_data()->clip_type = type;
        fm_clip_get_rec_data()->src = uint8_t(id);
        std::memcpy(fm_clip_get_rec_data()->name, name, 5);
    }
    Bytes track()
    {
        const AX_FM_TRACK_DATA &t = plan()->ax_fm_track_data;
        return Bytes(t.data, t.data + t.len);
    }
};

TEST_F(FmVariants, ClipRecordAppendsTheRecorderEntry)
{
    cut_from_fm1();
    check();
    struct Row {
        uint8_t type;
        uint8_t sts;
    };
    for (const Row &r : {Row{0, 0x82}, Row{1, 0xA2}}) {
        clip_target(r.type, FM(5), "AB123");
        new_plan();
        AX_SRC_DATA s = src(AX_EDIT_P_PVW);
        ASSERT_EQ(ax_create_fm_clip_rec_data(plan(), &s), 1);
        Bytes want = cmd(FM(1), 0, "", 1, 0, 600, kIn1, kIn1, -1);
        track_kit::append(want, cmd(FM(5), r.sts, "AB123", 1, 0, 600, kT0, kT0, kT0 + 600));
        EXPECT_EQ(track_kit::hex(track()), track_kit::hex(want));
    }
}

TEST_F(FmVariants, ClipRecordOfAnOpenEndEndsTheRecorderEntryAtItsInPoint)
{
    cut_from_fm1(true);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_OPEN_END);
    clip_target(0, FM(6), "OPEN1");
    AX_SRC_DATA s = src(AX_EDIT_P_PVW);
    ASSERT_EQ(ax_create_fm_clip_rec_data(plan(), &s), 1);
    const int32_t ten_h = 10 * 3600 * kSec;
    const Bytes t = track();
    ASSERT_EQ(t.size(), 64u);
    EXPECT_EQ(Bytes(t.begin() + 32, t.end()), cmd(FM(6), 0x82, "OPEN1", 1, 0, ten_h, kT0, kT0, kT0));
}

class FmVariantsFull : public FmVariants {
protected:
    // A mix from FM1 to FM2 with FM3 as audio and C rolls FM4 up to FM(last).
    void eight_sources(int last)
    {
        cut_from_fm1();
        dur(FM(1), 150);
        in(FM(2), kT0 + 20 * kSec);
        dm_set_efftype(dm(), DM_EFF_MIX);
        dm_set_tosrc(dm(), FM(2));
        in(FM(3), kT0 + 30 * kSec);
        dm_set_audiosrc(dm(), FM(3));
        for (int n = 4; n <= last; ++n) {
            in(FM(n), kT0 + n * 10 * kSec);
            dm_tgl_csrc(dm(), FM(n), 1);
        }
        check();
        clip_target(0, FM(8), "FULL1");
    }
};

TEST_F(FmVariantsFull, ClipRecordWhoseSourcesFillTheTrackIsRefused)
{
    eight_sources(8);
    AX_SRC_DATA s = src(AX_EDIT_P_PVW);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_fm_clip_rec_data(plan(), &s), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_fm_clip_rec_data] no room for the recorder entry\n");
    EXPECT_EQ(plan()->ax_fm_track_data.len, 0u);
    EXPECT_EQ(Bytes(plan()->ax_fm_track_data.data, plan()->ax_fm_track_data.data + 256), Bytes(256, 0));
}

TEST_F(FmVariantsFull, SevenSourcesLeaveRoomForTheRecorder)
{
    eight_sources(7);
    AX_SRC_DATA s = src(AX_EDIT_P_PVW);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_fm_clip_rec_data(plan(), &s), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(plan()->ax_fm_track_data.len, 256u);
    EXPECT_EQ(plan()->ax_fm_track_data.data[7 * 32], FM(8));
    EXPECT_EQ(plan()->ax_fm_track_data.data[7 * 32 + 1], 0x82);
}

class FmVariantsNs : public FmVariants {
protected:
    std::unique_ptr<NS_REC_INF> ns_ = [] {
        auto ns = std::make_unique<NS_REC_INF>();
        std::memset(ns.get(), 0, sizeof(NS_REC_INF));
        for (TCPOS &p : ns->inpos)
            TcSetPosData(&p, -1, 0);
        ns->cnt = 2;
        ns->inf[0].rdur = 600;
        ns->inf[1].rdur = 300;
        return ns;
    }();
};

TEST_F(FmVariantsNs, NonStopAddsTheFrameMemoriesWithAnInPositionOnly)
{
    cut_from_fm1();
    check();
    // FM3 is used by a later edit without an in position: no command.
    std::snprintf(ns_->devfile[FM(3)], 24, "%s", "LATER");
    TcSetPosData(&ns_->inpos[FM(4)], kT0 + 70 * kSec, TC_TYPE_30ND);
    ns_->offset[FM(4)] = 600;
    std::snprintf(ns_->devfile[FM(4)], 24, "%s", "SECONDCLIP77");
    ns_->fmfile[FM(4)].attr = 0x4;
    ns_->fmfile[FM(4)].dur = 1200;
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_fm_ns_rec_data(ns_.get(), plan(), &s), 1);
    Bytes want = cmd(FM(1), 0, "", 1, 0, 900, kIn1, kIn1, -1);
    track_kit::append(want, cmd(FM(4), 0x43, "SECONDCLI", 1, 600, 900, kT0 + 70 * kSec, kT0 + 70 * kSec, 1200));
    EXPECT_EQ(track_kit::hex(track()), track_kit::hex(want));
    // The checked edit keeps its own recorder duration.
    EXPECT_EQ(dc()->bkg.rec.time.dur, 600);
}

TEST_F(FmVariantsNs, NonStopStartingWithAKeyEditHasNoCommands)
{
    cut_from_fm1();
    in(FM(2), kT0 + 20 * kSec);
    dm_set_efftype(dm(), DM_EFF_KEY);
    dm_set_tosrc(dm(), FM(2));
    check();
    TcSetPosData(&ns_->inpos[FM(4)], kT0 + 70 * kSec, TC_TYPE_30ND);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_create_fm_ns_rec_data(ns_.get(), plan(), &s), 0);
    EXPECT_EQ(plan()->ax_fm_track_data.len, 0u);
}

TEST_F(FmVariants, SyncPlayCommandsTheSelectedReadyFrameMemories)
{
    cut_from_fm1();
    in(FM(2), kT0 + 20 * kSec);
    in(FM(3), kT0 + 30 * kSec);
    check();
    for (int n : {1, 2, 3})
        src_sel_add_lgid(int32_t(FM(n)), 1);
    status(FM(1), 3);
    status(FM(2), 3);
    status(FM(3), 25); // not ready
    AX_SRC_DATA s = src(AX_EDIT_SYNC_PLAY);
    ASSERT_EQ(ax_create_fm_sync_play_data(plan(), &s), 1);
    Bytes want = cmd(FM(1), 0, "", 1, 0, 0, kIn1, kIn1, 0);
    track_kit::append(want, cmd(FM(2), 0, "", 1, 0, 0, kT0 + 20 * kSec, kT0 + 20 * kSec, 0));
    EXPECT_EQ(track_kit::hex(track()), track_kit::hex(want));
}

} // namespace
