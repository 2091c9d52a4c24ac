// The direct-set-reel dialog (dialog mode 44): its keys, the mounting of
// unmounted reel 1 onto a source, and the resumption of the interrupted
// dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_lib.h"

namespace {

using ax_kit::kP2;
using ax_kit::kP4;
using event_reel_kit::kSec;
using event_reel_kit::kT0;

class DrctReel : public event_reel_kit::ReelBase {
protected:
    void SetUp() override
    {
        event_reel_kit::ReelBase::SetUp();
        blank_reels(false);
        std::memset(rcl_ed_get_buf(), 0, sizeof(DC_DATA));
    }
    void TearDown() override
    {
        drct_set_reel_set_dlg(0, 0);
        event_reel_kit::ReelBase::TearDown();
    }
    static void name(uint32_t id, const char *n)
    {
        if (id <= LOGID_AUX8)
            zek_auxsetup_set_reel_name(aux(), n, static_cast<int32_t>(id));
        dm_set_reel(dm(), id, reinterpret_cast<const uint8_t *>(n));
    }
    static std::pair<int, int> stored()
    {
        int m = -1, s = -1;
        drct_set_reel_get_dlg(&m, &s);
        return {m, s};
    }
};

// Unmounted reel 1 onto P2: a mounted source with the same name loses it,
// P2 takes the reel with its data and the list closes up.
TEST_F(DrctReel, MountsFirstUnmountedReel)
{
    name(LOGID_UNMNT1, "U1");
    in(LOGID_UNMNT1, kT0 + 3 * kSec);
    name(LOGID_UNMNT1 + 1, "U2");
    name(kP4, "U1");
    name(kP2, "R2");
    drct_set_reel(static_cast<int32_t>(kP2));
    EXPECT_EQ(dm_name(kP2), "U1");
    EXPECT_EQ(aux_name(kP2), "U1");
    EXPECT_EQ(dm_get_inpoint(dm(), kP2)->tcfield, kT0 + 3 * kSec);
    EXPECT_EQ(dm_name(kP4), "");
    EXPECT_EQ(aux_name(kP4), "");
    EXPECT_EQ(dm_name(LOGID_UNMNT1), "U2");
    EXPECT_EQ(dm_name(LOGID_UNMNT1 + 1), "");
}

// A role that the recalled edit played with the source's own reel goes to
// the unmounted slot, which keeps that reel and its master/sub setting.
TEST_F(DrctReel, RoleHandOverKeepsOldReel)
{
    name(LOGID_UNMNT1, "U1");
    in(LOGID_UNMNT1, kT0 + 3 * kSec);
    name(kP2, "R2");
    in(kP2, kT0 + 9 * kSec);
    dm_set_fromsrc(dm(), kP2);
    GPIEVT &g = dm()->gpidata[0].gpievt[0];
    g.refpoint = 1;
    g.source = kP2;
    std::strcpy(rcl_ed_get_buf()->bkg.aroll.reel, "R2");
    dc()->bkg.aroll.ms = 2;
    drct_set_reel(static_cast<int32_t>(kP2));
    EXPECT_EQ(dm_get_fromsrc(dm()), LOGID_UNMNT1);
    EXPECT_EQ(dm_name(LOGID_UNMNT1), "R2");
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_UNMNT1)->tcfield, kT0 + 9 * kSec);
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_UNMNT1), 2);
    EXPECT_EQ(dm_name(kP2), "U1");
    EXPECT_EQ(dm_get_inpoint(dm(), kP2)->tcfield, kT0 + 3 * kSec);
    EXPECT_EQ(g.source, LOGID_UNMNT1);
}

// Without a matching role the unmounted slot is emptied and removed.
TEST_F(DrctReel, NoRoleRemovesSlot)
{
    name(LOGID_UNMNT1, "U1");
    name(kP2, "R2");
    dm_set_fromsrc(dm(), kP2);
    std::strcpy(rcl_ed_get_buf()->bkg.aroll.reel, "OTHER");
    drct_set_reel(static_cast<int32_t>(kP2));
    EXPECT_EQ(dm_get_fromsrc(dm()), kP2);
    EXPECT_EQ(dm_name(kP2), "U1");
    EXPECT_EQ(dm_name(LOGID_UNMNT1), "");
}

// A source without a reel hands over no role, even to a recalled edit
// whose roles had no reel either: it takes the unmounted reel, keeps its
// roles and C-roll, and the slot leaves the list.
TEST_F(DrctReel, SourceWithoutReelHandsOverNoRole)
{
    name(LOGID_UNMNT1, "U1");
    in(LOGID_UNMNT1, kT0 + 3 * kSec);
    name(kP2, "");
    dm_set_rec(dm(), LOGID_R);
    dm_set_fromsrc(dm(), kP2);
    dm_set_audiosrc(dm(), kP2);
    dm_tgl_csrc(dm(), kP2, DM_CSRC);
    GPIEVT &g = dm()->gpidata[0].gpievt[0];
    g.refpoint = 1;
    g.source = kP2;
    // The recalled edit's entries all carry the undefined reel.
    drct_set_reel(static_cast<int32_t>(kP2));
    EXPECT_EQ(dm_name(kP2), "U1");
    EXPECT_EQ(dm_get_inpoint(dm(), kP2)->tcfield, kT0 + 3 * kSec);
    EXPECT_EQ(dm_get_fromsrc(dm()), kP2);
    EXPECT_EQ(dm_get_audiosrc(dm()), kP2);
    EXPECT_TRUE(dm_chk_csrc(dm(), kP2, DM_CSRC));
    EXPECT_FALSE(dm_chk_csrc(dm(), LOGID_UNMNT1, DM_CSRC));
    EXPECT_EQ(g.source, kP2);
    EXPECT_EQ(dm_name(LOGID_UNMNT1), "");
}

// Ids outside 0-20 are ignored.
TEST_F(DrctReel, OtherIdsIgnored)
{
    name(LOGID_UNMNT1, "U1");
    name(kP2, "U1");
    drct_set_reel_set_dlg(DLG_MODE_P_PVW, 17);
    auto before = dm_copy();
    for (int32_t id : {-1, 21, 41, 42, 72, 73, 78, 1000})
        drct_set_reel(id);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(aux_name(kP2), "U1");
    EXPECT_EQ(stored(), std::make_pair(int(DLG_MODE_P_PVW), 17));
}

// ENTER clears the error line; a source key mounts onto that source; a key
// that names no source does nothing.
TEST_F(DrctReel, DialogKeys)
{
    name(LOGID_UNMNT1, "U1");
    keycode_set_dlg_mode(DLG_MODE_DRCT_SET_REEL);
    disp_set_dlg_err(17, 1);
    keycode_dlgmod_drct_set_reel(DMK_ENTER, 0);
    EXPECT_EQ(shown_err(), 0);
    disp_set_dlg_err(17, 1);
    keycode_dlgmod_drct_set_reel(DMK_ENTER2, 0);
    EXPECT_EQ(shown_err(), 0);
    auto before = dm_copy();
    keycode_dlgmod_drct_set_reel(0x1000, 0);
    keycode_dlgmod_drct_set_reel(0xFFFF, 0);
    EXPECT_TRUE(same_dm(before.get()));
    keycode_dlgmod_drct_set_reel(0x1020, 0); // P2
    EXPECT_EQ(dm_name(kP2), "U1");
}

// F1-F10 with no effect type go nowhere.
TEST_F(DrctReel, FunctionKeysWithoutEffectType)
{
    name(LOGID_UNMNT1, "U1");
    dm_set_efftype(dm(), DM_EFF_DEFAULT);
    keycode_set_dlg_mode(DLG_MODE_DRCT_SET_REEL);
    auto before = dm_copy();
    for (uint16_t k = DMK_F1; k <= DMK_F10; ++k)
        keycode_dlgmod_drct_set_reel(k, 0);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_DRCT_SET_REEL);
}

struct ResumeRow {
    int mode;
    int step;
};

// Whatever the stored dialog, resuming forgets it; modes without a
// resumption leave the DM and the dialog alone.
TEST_F(DrctReel, ResumptionForgetsStoredDialog)
{
    const ResumeRow rows[] = {
        {DLG_MODE_MS_PVW, 17}, {DLG_MODE_P_PVW, 17}, {DLG_MODE_R_PVW, 17}, {DLG_MODE_SW_PVW, 3},
        {DLG_MODE_REC, 0},     {DLG_MODE_MAN_REC, 0}, {DLG_MODE_CLIP_REC, 382}, {DLG_MODE_DDR_REC, 0},
        {DLG_MODE_AUTO_REC, 0}, {DLG_MODE_INIT, 0},   {DLG_MODE_CUT, 5},
    };
    for (const ResumeRow &r : rows) {
        SCOPED_TRACE(r.mode);
        keycode_init_dlg();
        drct_set_reel_set_dlg(r.mode, r.step);
        EXPECT_EQ(stored(), std::make_pair(r.mode, r.step));
        drct_set_reel_ax();
        EXPECT_EQ(stored(), std::make_pair(0, 0));
    }
    drct_set_reel_set_dlg(DLG_MODE_CUT, 5);
    auto before = dm_copy();
    drct_set_reel_ax();
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(step(), 0);
}

// The clip and disk-recorder records resume only when their start works
// (their consoles are not built yet: the start refuses).
TEST_F(DrctReel, ClipResumptionNeedsStart)
{
    drct_set_reel_set_dlg(DLG_MODE_CLIP_REC, 382);
    auto before = dm_copy();
    drct_set_reel_ax();
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(stored(), std::make_pair(0, 0));
}

// An aux source's audio role: the slot takes the master/sub setting of the
// recalled edit's audio entry.
TEST_F(DrctReel, AuxAudioRoleTakesRecalledMasterSub)
{
    name(LOGID_UNMNT1, "UNM1");
    name(LOGID_AUX1, "AUXR");
    dm_set_audiosrc(dm(), LOGID_AUX1);
    std::strcpy(rcl_ed_get_buf()->bkg.audio.reel, "AUXR");
    rcl_ed_get_buf()->bkg.audio.ms = 2;
    dc()->bkg.audio.ms = 1;
    drct_set_reel(static_cast<int32_t>(LOGID_AUX1));
    EXPECT_EQ(dm_get_audiosrc(dm()), LOGID_UNMNT1);
    EXPECT_EQ(dm_name(LOGID_UNMNT1), "AUXR");
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_UNMNT1), 2);
    EXPECT_EQ(dm_name(LOGID_AUX1), "UNM1");
    EXPECT_EQ(aux_name(LOGID_AUX1), "UNM1");
}

// A source in the C-roll set whose reel the recalled edit used as a C roll:
// the C-roll bit moves to the unmounted slot.
TEST_F(DrctReel, CrollMovesToSlot)
{
    name(LOGID_UNMNT1, "UNM1");
    name(ax_kit::kP3, "REL3");
    dm_tgl_csrc(dm(), ax_kit::kP3, DM_CSRC);
    std::strcpy(rcl_ed_get_buf()->bkg.croll[7].reel, "REL3");
    dc()->bkg.croll[ax_kit::kP3].ms = 1;
    drct_set_reel(static_cast<int32_t>(ax_kit::kP3));
    EXPECT_FALSE(dm_chk_csrc(dm(), ax_kit::kP3, DM_CSRC));
    EXPECT_TRUE(dm_chk_csrc(dm(), LOGID_UNMNT1, DM_CSRC));
    EXPECT_EQ(dm_name(LOGID_UNMNT1), "REL3");
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_UNMNT1), 1);
    EXPECT_EQ(dm_name(ax_kit::kP3), "UNM1");
}

// The recorder role is handed over like the others.
TEST_F(DrctReel, RecorderRoleHandOver)
{
    name(LOGID_UNMNT1, "UNM1");
    name(LOGID_P1, "REL1");
    dm_set_rec(dm(), LOGID_P1);
    std::strcpy(rcl_ed_get_buf()->bkg.rec.reel, "REL1");
    drct_set_reel(static_cast<int32_t>(LOGID_P1));
    EXPECT_EQ(dm_get_rec(dm()), LOGID_UNMNT1);
    EXPECT_EQ(dm_name(LOGID_UNMNT1), "REL1");
    EXPECT_EQ(dm_name(LOGID_P1), "UNM1");
}

} // namespace
