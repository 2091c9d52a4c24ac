// The TRACK MENU on the real road: procsim plays the panel through the real
// Varnix; the editor code runs in this process and takes its keys and the
// devices' states and timecodes as the panel sends them. ACTION TRK sets
// an in point from the devices' positions, and RECORDER finds a stored
// edit by the recorder's reel and in point and proposes its source.
#include "tests/zekmain/support/console_stack.h"

#include <string>
#include <vector>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/disp/disp_info.h"

namespace {

using editor_stack::Bytes;

constexpr uint16_t kCut = 0x1018, kRecorder = 0x101E, kP1 = 0x101F, kPlusR = 0x109E, kPlusP1 = 0x109F;
constexpr uint16_t kSetIn = 0x1041, kSetDur = 0x104A, kStore = 0x1104, kEnter = 0x102A;
constexpr uint16_t kTrackMenu = 0x10B1, kActionTrk = 0x10B2, kF4 = 0x1056;
// The recorder's id on the panel link.
constexpr uint8_t kPanelR = 73;
constexpr uint8_t kReady = 3;

class TrackMenuEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        assign(LOGID_R, 0);
        assign(LOGID_P1, 1);
        zek_auxsetup_set_reel_name(aux(), "0990", LOGID_R);
        zek_auxsetup_set_reel_name(aux(), "0001", LOGID_P1);
        dm_sync_dmdata_from_auxetup(dm(), aux());
    }
    void TearDown() override
    {
        keycode_init_dlg();
        Console::TearDown();
    }
    // Field count of a packed BCD timecode in the timecode type of the
    // id's in point in the DM.
    static int32_t fields(LOGID id, uint32_t bcd)
    {
        TCPOS p{};
        TcSetPosData(&p, 0, dm_get_inpoint(dm(), id)->tctype);
        EXPECT_EQ(TcCnvHMSFPos(&p, bcd), 0);
        return p.tcfield;
    }
    // The keys of a timecode typed on the keyboard (eight digits).
    bool type(const char *digits)
    {
        static constexpr uint16_t code[10] = {0x1049, 0x1044, 0x1048, 0x104D, 0x1043,
                                              0x1047, 0x104C, 0x1042, 0x1046, 0x104B};
        for (const char *d = digits; *d; ++d)
            if (!key(code[*d - '0']))
                return false;
        return true;
    }
    // A device's state and timecode as the panel reports them.
    bool report(uint8_t id, uint32_t bcd)
    {
        return send(0x2005, {0x80, 0x03, id, kReady}) &&
               send(0x2005, {0x80, 0x02, id, uint8_t(bcd >> 24), uint8_t(bcd >> 16), uint8_t(bcd >> 8), uint8_t(bcd)});
    }
    static int32_t in_of(LOGID id) { return dm_get_inpoint(dm(), id)->tcfield; }
};

TEST_F(TrackMenuEndToEnd, ActionTrackSetsTheInPointFromTheDevicesPositions)
{
    // R in at 01:00:00:00 and at 01:00:05:00 now; P1 at 02:00:05:00 now:
    // P1's in point is 02:00:00:00.
    ASSERT_TRUE(key(kRecorder));
    ASSERT_TRUE(type("01000000"));
    ASSERT_TRUE(key(kSetIn));
    ASSERT_TRUE(pump([] { return in_of(LOGID_R) == fields(LOGID_R, 0x01000000); })) << vlog();
    // R (the reference) and P1 selected: PLUS R starts the selection anew
    // (the key before it was SET IN), PLUS P1 right after it adds P1.
    ASSERT_TRUE(key(kPlusR));
    ASSERT_TRUE(key(kPlusP1));
    ASSERT_TRUE(pump([] {
        const uint32_t *m = src_sel_get_srcdata();
        return (m[0] & 0x3u) == 0x3u;
    })) << vlog();
    ASSERT_TRUE(report(kPanelR, 0x01000500));
    ASSERT_TRUE(report(1, 0x02000500));
    ASSERT_TRUE(pump([] { return get_dev_cur_time(1)->time == 0x02000500u; })) << vlog();
    ASSERT_TRUE(key(kActionTrk));
    ASSERT_TRUE(pump([] { return in_of(LOGID_P1) == fields(LOGID_P1, 0x02000000); }))
        << "dialog " << keycode_get_dlg_mode() << ", error " << int(disp_get_cur_info()->dlg_info.err) << "\n"
        << vlog();
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(in_of(LOGID_R), fields(LOGID_R, 0x01000000));
    // A successful ACTION TRK leaves no dialog open.
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
}

TEST_F(TrackMenuEndToEnd, RecorderFindsTheStoredEditAndEnterSetsItsSource)
{
    // A cut from P1, ten seconds from 01:00:00:00 on both, stored.
    ASSERT_TRUE(key(kCut));
    ASSERT_TRUE(key(kP1));
    ASSERT_TRUE(type("01000000"));
    ASSERT_TRUE(key(kSetIn));
    ASSERT_TRUE(key(kRecorder));
    ASSERT_TRUE(type("01000000"));
    ASSERT_TRUE(key(kSetIn));
    ASSERT_TRUE(type("00001000"));
    ASSERT_TRUE(key(kSetDur));
    ASSERT_TRUE(key(kStore));
    ASSERT_TRUE(pump([] { return lo_ChkEditExist() != 0; })) << vlog();
    // The next edit's recorder in at 01:00:05:00, inside the stored edit.
    ASSERT_TRUE(key(kRecorder));
    ASSERT_TRUE(type("01000500"));
    ASSERT_TRUE(key(kSetIn));
    ASSERT_TRUE(pump([] { return in_of(LOGID_R) == fields(LOGID_R, 0x01000500); })) << vlog();
    ASSERT_TRUE(key(kTrackMenu));
    ASSERT_TRUE(pump([] { return keycode_get_dlg_mode() == DLG_MODE_TRACK_MENU; })) << vlog();
    ASSERT_TRUE(key(kF4));
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_REC_TRACK_SET_TC; })) << vlog();
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_REC_TRACK);
    EXPECT_EQ(track_menu_get_mng_data()->set_id, LOGID_P1);
    // ENTER sets P1's in point five seconds into the stored edit; no other
    // source is left, so the menu comes back.
    ASSERT_TRUE(key(kEnter));
    ASSERT_TRUE(pump([] { return in_of(LOGID_P1) == fields(LOGID_P1, 0x01000500); })) << vlog();
    EXPECT_TRUE(pump([] { return keycode_get_dlg_mode() == DLG_MODE_TRACK_MENU; })) << vlog();
}

} // namespace
