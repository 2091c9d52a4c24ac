// Sync-play offsets and FRAME BUMP: the panel's report at the end of sync
// play stored relative to a reference device, re-based on the device the
// operator picks, applied to the IN points by TRIM IN; the sync-play end
// command when the dialog is left; reports cut short or padded with a part
// of an entry read only as far as whole entries arrived.
#include <gtest/gtest.h>

#include <map>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace {

using key_console_kit::kSec;
using key_console_kit::kT0;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kNone = SYNC_PLAY_NO_OFFSET;
constexpr uint16_t kRecorderKey = 0x101E, kP1Key = 0x101F, kP2Key = 0x1020;

// One report entry: the logical id byte and the signed field offset.
void entry(Bytes *b, uint8_t id, int32_t offset)
{
    const uint32_t v = static_cast<uint32_t>(offset);
    b->insert(b->end(), {id, uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

// The PCL frame (four bytes of its own, then the PIP message from its data
// length on) of the sync-play end answer with these entries.
Bytes frame(const Bytes &entries)
{
    const size_t n = entries.size() + 2;
    const uint8_t head[] = {uint8_t((n + 6) >> 8), uint8_t(n + 6), 0,    4,   uint8_t((n + 2) >> 8),
                            uint8_t(n + 2),       0x20,           0x06, 0x80, 0x07};
    Bytes f(std::begin(head), std::end(head));
    f.reserve(sizeof head + entries.size());
    f.insert(f.end(), entries.begin(), entries.end());
    return f;
}

class SyncPlayOffsets : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        keycode_set_syncplay_init();
        Mon_Sel = 78;
        for (int32_t id = 0; id <= 12; ++id)
            sys_data_set_dev_tc_type(id, TC_TYPE_30ND);
    }
    void TearDown() override
    {
        keycode_init_dlg();
        keycode_set_syncplay_init();
        key_console_kit::Console::TearDown();
    }
    // The answer as it arrives at the end of sync play.
    void report(const Bytes &entries)
    {
        keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
        keycode_set_dlg_mode(DLG_MODE_SYNC_PLAY);
        const Bytes f = frame(entries);
        pclDecode(f.data(), static_cast<int>(f.size()));
        pump();
    }
    // The stored offsets of R and P1-P12 that hold one.
    static std::map<int, int32_t> offsets()
    {
        std::map<int, int32_t> m;
        for (int id = 0; id <= 12; ++id)
            if (sync_play_get_dur(id) != kNone)
                m[id] = sync_play_get_dur(id);
        return m;
    }
    int sync_play_end_commands()
    {
        int n = 0;
        for (const Bytes &m : ax_msgs())
            n += m == Bytes{0x80, 0x07};
        return n;
    }
};

TEST_F(SyncPlayOffsets, ReportOpensFrameBumpAndRebasingMovesTheReference)
{
    Bytes e;
    entry(&e, 73, 0); // R1 stands for the recorder
    entry(&e, 1, 4);
    report(e);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_FRAME_BUMP);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
    EXPECT_EQ(disp_get_popup_type(), static_cast<UINT>(DISP_POPUP_TYP_FRAME_BUMP));
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, 0}, {1, 4}}));
    key(kP1Key);
    EXPECT_EQ(mon_sel_get_mondata(), 1);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, -4}, {1, 0}}));
    // P1 is the reference now: pressing it again changes nothing.
    key(kP1Key);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, -4}, {1, 0}}));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_FRAME_BUMP);
}

TEST_F(SyncPlayOffsets, FirstReportIsRelativeToTheMonitoredDeviceWhenReported)
{
    struct Case {
        const char *what;
        int32_t mon;
        std::map<int, int32_t> want;
    } cases[] = {
        {"monitor reported", 2, {{0, 10}, {1, 4}, {2, 0}}},
        {"monitor not reported", 5, {{0, 0}, {1, -6}, {2, -10}}},
        {"no monitor", 78, {{0, 0}, {1, -6}, {2, -10}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keycode_set_syncplay_init();
        Mon_Sel = c.mon;
        Bytes e;
        entry(&e, 0, 10);
        entry(&e, 1, 4);
        entry(&e, 2, 0);
        const Bytes f = frame(e);
        sync_play_set_res(f.data() + 4, static_cast<int>(f.size()) - 4);
        EXPECT_EQ(offsets(), c.want);
    }
}

TEST_F(SyncPlayOffsets, LaterReportsAddToTheStoredOffsets)
{
    sync_play_set_dur(0, 0);
    sync_play_set_dur(1, 4);
    sync_play_set_dur(2, -6);
    // The reference reported moved: every other device moves against it.
    // Another device reported: its offset grows by what was reported.
    Bytes e;
    entry(&e, 0, 3);
    entry(&e, 1, 2);
    const Bytes f = frame(e);
    sync_play_set_res(f.data() + 4, static_cast<int>(f.size()) - 4);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, 0}, {1, 3}, {2, -9}}));
}

TEST_F(SyncPlayOffsets, EntriesOfOtherIdsAndOfMasterSubSourcesAreSkipped)
{
    dm_set_ms_data(dm(), 3, 2); // P3 runs as a sub
    Bytes e;
    for (uint8_t id : {74, 75, 76, 78, 13, 72})
        entry(&e, id, 30);
    entry(&e, 3, 30);
    entry(&e, 0, 0);
    entry(&e, 2, 8);
    report(e);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, 0}, {2, 8}}));
    dm_set_ms_data(dm(), 3, 0);
}

TEST_F(SyncPlayOffsets, ReportOutsideSyncPlayIsStoredWithoutOpeningTheDialog)
{
    Bytes e;
    entry(&e, 1, 4); // alone it would be its own reference, at 0
    entry(&e, 2, 1);
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    keycode_set_dlg_mode(DLG_MODE_RVW);
    const Bytes f = frame(e);
    pclDecode(f.data(), static_cast<int>(f.size()));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_RVW);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{1, 0}, {2, -3}}));
    keycode_set_cons_mode(CONS_MODE_DM);
}

// A part of an entry after the whole ones is not an entry: the data length
// divided by five counts it, but nothing is read past what arrived.
TEST_F(SyncPlayOffsets, OnlyWholeEntriesThatArrivedAreRead)
{
    struct Case {
        const char *what;
        size_t tail;      // bytes of a third entry that arrived
        uint16_t told;    // data length field written over the real one (0: real)
    } cases[] = {
        {"two whole entries", 0, 0},
        {"a third entry of one byte", 1, 0},
        {"a third entry of four bytes", 4, 0},
        {"a length field of far more", 0, 0xFFFF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keycode_set_syncplay_init();
        Bytes e;
        entry(&e, 0, 0);
        entry(&e, 1, 4);
        const uint8_t third[] = {2, 0, 0, 0, 9};
        e.insert(e.end(), third, third + c.tail);
        Bytes f = frame(e);
        Bytes msg(f.begin() + 4, f.end()); // exactly what arrived, from the data length on
        if (c.told != 0) {
            msg[0] = uint8_t(c.told >> 8);
            msg[1] = uint8_t(c.told);
        }
        testing::internal::CaptureStderr();
        sync_play_set_res(msg.data(), static_cast<int>(msg.size()));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, 0}, {1, 4}}));
    }
    // Through the link as well, with the part entry at the frame's end.
    keycode_set_syncplay_init();
    Bytes e;
    entry(&e, 0, 0);
    entry(&e, 1, 4);
    e.insert(e.end(), {2, 0, 0});
    report(e);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, 0}, {1, 4}}));
    // Nothing but the head: no entries, nothing stored.
    keycode_set_syncplay_init();
    report({});
    EXPECT_TRUE(offsets().empty());
}

TEST_F(SyncPlayOffsets, TrimInAddsTheOffsetsAndClearsThem)
{
    keycode_dmmod_frame_bump();
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    in(key_console_kit::kP2, kT0 + 20 * kSec);
    check();
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_IMAGINARY); // a derived IN
    sync_play_set_dur(0, 0);
    sync_play_set_dur(1, 4);
    // P2 took no part: no offset, not trimmed.
    key(DMK_F1);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, kT0);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_P1)->tcfield, kT0 + 10 * kSec + 4);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_inpoint(dm(), key_console_kit::kP2)->tcfield, kT0 + 20 * kSec);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, 0}, {1, 0}}));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_FRAME_BUMP) << "the dialog stays open";
}

TEST_F(SyncPlayOffsets, LeavingFrameBumpEndsSyncPlayOnce)
{
    keycode_dmmod_frame_bump();
    ax_msgs();
    key(kRecorderKey);
    key(kP2Key);
    EXPECT_EQ(sync_play_end_commands(), 0);
    key(DMK_RET);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(sync_play_end_commands(), 1);
}

TEST_F(SyncPlayOffsets, OffsetDifferencesAndRebasingAtTheDayLimits)
{
    const int32_t half = TcGetInfField(TCINF_12H, TC_TYPE_30ND);
    const int32_t day = TcGetInfField(TCINF_24H, TC_TYPE_30ND);
    int32_t out = 7;
    EXPECT_FALSE(sync_play_calc_set_data(1, kNone, 0, &out));
    EXPECT_FALSE(sync_play_calc_set_data(1, 0, kNone, &out));
    EXPECT_EQ(out, 7);
    EXPECT_TRUE(sync_play_calc_set_data(1, 10, 4, &out));
    EXPECT_EQ(out, 6);
    // Twelve hours is out of range but kept (as its normal form); more is not.
    EXPECT_TRUE(sync_play_calc_set_data(1, half, 0, &out));
    EXPECT_EQ(out, -half);
    out = 7;
    EXPECT_FALSE(sync_play_calc_set_data(1, day, -day, &out));
    EXPECT_EQ(out, 7);
    // Slots above 12 hold nothing and take nothing.
    sync_play_set_dur(13, 5);
    EXPECT_EQ(sync_play_get_dur(13), kNone);
    EXPECT_EQ(sync_play_get_dur(-1), kNone);
    // Re-basing on a reference of minus a day: a device at 0 takes a day.
    Mon_Sel = 1;
    sync_play_set_dur(0, 0);
    sync_play_set_dur(1, -day);
    keycode_set_frame_bump();
    EXPECT_EQ(sync_play_get_dur(1), 0);
    EXPECT_EQ(sync_play_get_dur(0), day);
    // A device at 0 and a reference of 0 or none: nothing changes.
    for (int32_t r : {0, kNone}) {
        sync_play_set_dur(1, r);
        sync_play_set_dur(0, 3);
        keycode_set_frame_bump();
        EXPECT_EQ(sync_play_get_dur(0), 3);
    }
}

} // namespace
