// The TRACK MENU: the menu and its shortcut keys, ACTION from the devices'
// positions, SCROLL from the edit under the cursor, the order in which
// AUTO and RECORDER propose the sources of a found edit, and mounting a
// found reel on a source.
#include <gtest/gtest.h>

#include "tests/zekmain/support/timing_kit.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/keycode_track_menu.h"

namespace timing_kit {
namespace {

constexpr uint16_t kF1 = 0x1053;
constexpr uint16_t kRet = 0x100F;

class TrackMenu : public Timing {
protected:
    void TearDown() override
    {
        keycode_init_dlg();
        Timing::TearDown();
    }
    static TIME_TRACK_MNG *mng() { return track_menu_get_mng_data(); }
    static void reel(uint32_t id, const char *name)
    {
        zek_auxsetup_set_reel_name(aux(), name, static_cast<int32_t>(id));
        uint8_t r[7] = {};
        for (int i = 0; i < 7 && name[i]; ++i)
            r[i] = static_cast<uint8_t>(name[i]);
        dm_set_reel(dm(), id, r);
    }
    static TCPOS pos(int32_t count)
    {
        TCPOS p{};
        TcSetPosData(&p, count, TC_TYPE_30ND);
        return p;
    }
};

TEST_F(TrackMenu, MenuOpensWithItsRowAndRetReturnsFromAFunction)
{
    keycode_dmmod_track_menu();
    EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_TRACK_MENU);
    EXPECT_EQ(mng()->p_cur_dm, dm());
    EXPECT_EQ(mng()->set_id, LOGID_PGM_MAX);
    EXPECT_EQ(mng()->base_id, LOGID_PGM_MAX);
    EXPECT_EQ(mng()->set_pos.tcfield, -1);
    // Keys other than F1-F5 are ignored.
    keycode_dlgmod_track_menu(0x102A);
    EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU);
    // RET in a running function returns to the menu.
    for (int m : {DLG_MODE_AUTO_TRACK, DLG_MODE_REC_TRACK, DLG_MODE_PLAY_TRACK}) {
        keycode_set_dlg_mode(m);
        keycode_set_dlg_step(DLG_STEP_REC_TRACK_SET_TC);
        keycode_dmmod(kRet, m, 0);
        EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU) << m;
        EXPECT_EQ(step(), 0) << m;
    }
}

TEST_F(TrackMenu, FunctionsThatFailShowTheirError)
{
    // Nothing to refer to: no in point, no reel, no list.
    struct Row {
        uint16_t fkey;
        int err;
        const char *text;
    };
    const Row rows[] = {
        {kF1, 55, "DEFINE REFERENCE POINT"},
        {kF1 + 2, 55, "DEFINE REFERENCE POINT"},
        {kF1 + 3, 55, "DEFINE REFERENCE POINT"},
        {kF1 + 4, 55, "DEFINE REFERENCE POINT"},
    };
    for (const Row &r : rows) {
        keycode_dmmod_track_menu();
        keycode_dlgmod_track_menu(r.fkey);
        EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU) << std::hex << r.fkey;
        EXPECT_EQ(err(), r.err) << std::hex << r.fkey;
        EXPECT_EQ(err_table_text(r.err), r.text);
    }
    // An in point without a reel, then a reel without a list.
    in(LOGID_R, kT0);
    reel(LOGID_R, "");
    keycode_dmmod_track_menu();
    keycode_dlgmod_track_menu(kF1 + 3);
    EXPECT_EQ(err(), 17);
    EXPECT_EQ(err_table_text(17), "REEL NOT SET");
    reel(LOGID_R, "RL00");
    keycode_dlgmod_track_menu(kF1 + 3);
    EXPECT_EQ(err(), 40);
    EXPECT_EQ(err_table_text(40), "EDIT NOT FOUND");
}

TEST_F(TrackMenu, ActionWithTwoReferencesIsAConflict)
{
    in(LOGID_R, kT0);
    in(LOGID_P1, kT0 + 10 * kSec);
    select({LOGID_R, LOGID_P1});
    shrtcut_action_trk();
    EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU);
    EXPECT_EQ(err(), 56);
    EXPECT_EQ(err_table_text(56), "REFERENCE POINT CONFLICT");
}

TEST_F(TrackMenu, ActionSetsTheOthersFromTheDevicesAndLeavesNoDialog)
{
    // R in 01:00:00:00 and at 01:00:05:00 now; P1 at 02:00:05:00 now: P1's
    // in point is 02:00:00:00.
    in(LOGID_R, kT0);
    select({LOGID_R, LOGID_P1});
    cur_time(LOGID_R, 0x01000500u);
    cur_time(LOGID_P1, 0x02000500u);
    shrtcut_action_trk();
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(err(), 0);
    EXPECT_EQ(in_of(LOGID_P1), 2 * kT0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(in_of(LOGID_R), kT0);
}

TEST_F(TrackMenu, ActionWithAnUnreadableDeviceCannotReadTimecode)
{
    in(LOGID_R, kT0);
    select({LOGID_R, LOGID_P1});
    cur_time(LOGID_R, 0x01000500u);
    cur_time(LOGID_P1, 0xFFFFFFFFu);
    keycode_dmmod_track_menu();
    keycode_dlgmod_track_menu(kF1);
    EXPECT_EQ(err(), 50);
    EXPECT_EQ(err_table_text(50), "CANNOT READ TIMECODE");
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVALID);
    // The reference itself unreadable.
    cur_time(LOGID_R, 0xFFFFFFFFu);
    keycode_dlgmod_track_menu(kF1);
    EXPECT_EQ(err(), 50);
}

TEST_F(TrackMenu, RecorderProposesTheSourcesOfAFoundMixInOrder)
{
    // The found edit: a MIX from P1 to P2 whose transition starts 10 s after
    // the recorder's in point and lasts 2 s; audio from P3; P5 among the
    // background sources. The DM's recorder in point lies inside the
    // transition.
    device(kP5, 5);
    keycode_dmmod_track_menu();
    in(LOGID_R, kT0 + 11 * kSec);
    TIME_TRACK_MNG *t = mng();
    DM_DATA *s = &t->srch_dm;
    dm_set_efftype(s, DM_EFF_MIX);
    dm_set_fromsrc(s, LOGID_P1);
    dm_set_tosrc(s, kP2);
    dm_set_audiosrc(s, kP3);
    dm_kit::in(s, LOGID_R, kT0);
    for (uint32_t id : {uint32_t(LOGID_P1), kP2, kP3, kP5})
        dm_kit::in(s, id, kT0 + int32_t(id) * kMin);
    dm_kit::dur(s, LOGID_P1, 10 * kSec);
    TCDUR tr{};
    TcSetDurData(&tr, 2 * kSec, TC_TYPE_30ND);
    dm_set_trans(s, &tr);
    dm_idset_on(s->csrc, kP5);
    dm_idset_on(s->tmpcsrc, kP5);
    t->base_id = LOGID_R;
    TcSetDurData(&t->offset_dur, 11 * kSec, TC_TYPE_30ND);
    std::vector<LOGID> order;
    for (int n = 0; n < 6; ++n) {
        const int st = rec_track_get_next_step(t);
        if (st <= 0)
            break;
        EXPECT_EQ(st, DLG_STEP_REC_TRACK_SET_TC);
        order.push_back(t->set_id);
    }
    EXPECT_EQ(order, (std::vector<LOGID>{kP2, LOGID_P1, kP3, kP5}));
    // The proposed position is the source's in point moved by the offset.
    EXPECT_EQ(t->set_pos.tcfield, kT0 + int32_t(kP5) * kMin + 11 * kSec);
    EXPECT_EQ(rec_track_get_next_step(t), 0);
}

TEST_F(TrackMenu, BeforeTheTransitionOnlyTheFromSourceIsProposed)
{
    keycode_dmmod_track_menu();
    in(LOGID_R, kT0 + 5 * kSec);
    TIME_TRACK_MNG *t = mng();
    DM_DATA *s = &t->srch_dm;
    dm_set_efftype(s, DM_EFF_MIX);
    dm_set_fromsrc(s, LOGID_P1);
    dm_set_tosrc(s, kP2);
    dm_kit::in(s, LOGID_R, kT0);
    dm_kit::in(s, LOGID_P1, 2 * kT0);
    dm_kit::in(s, kP2, 3 * kT0);
    dm_kit::dur(s, LOGID_P1, 10 * kSec);
    t->base_id = LOGID_R;
    EXPECT_EQ(rec_track_get_next_step(t), DLG_STEP_REC_TRACK_SET_TC);
    EXPECT_EQ(t->set_id, LOGID_P1);
    EXPECT_EQ(rec_track_get_next_step(t), 0);
}

TEST_F(TrackMenu, AnUnmountedReelAsksForASourceAndGoesOntoIt)
{
    // PLAYER found an edit whose recorder reel "RLX" is on no device:
    // pressing P3 gives P3 that reel and the proposed in point.
    keycode_dmmod_track_menu();
    TIME_TRACK_MNG *t = mng();
    t->base_id = LOGID_P1;
    t->set_id = LOGID_UNMNT1;
    std::memcpy(t->set_reel, "RLX\0\0\0\0", 7);
    t->set_pos = pos(kT0 + 3 * kSec);
    keycode_set_dlg_mode(DLG_MODE_PLAY_TRACK);
    keycode_set_dlg_step(DLG_STEP_PLY_TRACK_SET_REEL);
    ply_track_step_set_reel(int32_t(LOGID_P1)); // the reference itself is refused
    EXPECT_EQ(step(), DLG_STEP_PLY_TRACK_SET_REEL);
    ply_track_step_set_reel(int32_t(kP3));
    EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(dm_get_reel(dm(), kP3)), 3), "RLX");
    char aux_reel[8] = {};
    zek_auxsetup_get_reel_name(aux(), aux_reel, int32_t(kP3));
    EXPECT_STREQ(aux_reel, "RLX");
    EXPECT_EQ(in_of(kP3), kT0 + 3 * kSec);
    EXPECT_EQ(in_stat(kP3), DM_TCSTAT_TIMETRACK);
}

TEST_F(TrackMenu, AReelGoesOntoASourceOnlyWhileOneIsProposed)
{
    keycode_dmmod_track_menu();
    keycode_set_dlg_mode(DLG_MODE_REC_TRACK);
    keycode_set_dlg_step(DLG_STEP_REC_TRACK_SET_REEL);
    const auto before = dm_copy();
    rec_track_step_set_reel(int32_t(LOGID_AUX1) + 2); // nothing proposed
    EXPECT_TRUE(same_dm(before.get()));
    // AUX3 (a source of the AUX group) takes the proposed reel.
    TIME_TRACK_MNG *t = mng();
    t->base_id = LOGID_R;
    t->set_id = LOGID_UNMNT1;
    std::memcpy(t->set_reel, "RLY\0\0\0\0", 7);
    t->set_pos = pos(kT0 + 7 * kSec);
    rec_track_step_set_reel(int32_t(LOGID_AUX1) + 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(dm_get_reel(dm(), LOGID_AUX1 + 2)), 3), "RLY");
    EXPECT_EQ(in_of(LOGID_AUX1 + 2), kT0 + 7 * kSec);
    // A source above 20 never takes a reel.
    keycode_set_dlg_mode(DLG_MODE_AUTO_TRACK);
    keycode_set_dlg_step(DLG_STEP_AUTO_TRACK_SET_REEL);
    t->set_id = LOGID_UNMNT1;
    const auto kept = dm_copy();
    auto_track_step_set_reel(55);
    EXPECT_TRUE(same_dm(kept.get()));
}

TEST_F(TrackMenu, ScrollOnAnEditOfAnotherRecorderReelDoesNothing)
{
    reel(LOGID_R, "RL00");
    edits({1}); // recorded on no reel
    in(LOGID_R, kT0 + 15 * kSec);
    select({LOGID_P1});
    const auto before = dm_copy();
    shrtcut_scrl_trk();
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(err(), 0); // SCROLL reports nothing
}

TEST_F(TrackMenu, ShortcutsOpenTheMenuAndActAsItsKeys)
{
    for (auto f : {shrtcut_auto_trk, shrtcut_rec_trk, shrtcut_ply_trk}) {
        keycode_init_dlg();
        f();
        EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU);
        EXPECT_EQ(err(), 55); // nothing to refer to
    }
}

} // namespace
} // namespace timing_kit
