// The LIVE EDIT dialog: F1 and F2 start a fly preview or a fly record on the
// fly-edit console with the edit's sources on the function keys; a recalled
// edit is refused; the sources take the keys in their fixed order, ten at
// most.
#include <gtest/gtest.h>

#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/keycode_live_edit.h"

namespace {

using key_console_kit::kP2;
using key_console_kit::kP3;
using key_console_kit::kSec;
using key_console_kit::kT0;

constexpr uint16_t kLiveEdit = 0x1110;
constexpr LOGID kAux3 = 15;

class LiveEdit : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        fly_edit_reset();
        // P1 cut to R from 01:00:00:00.
        in(LOGID_R, kT0);
        in(LOGID_P1, kT0 + 100 * kSec);
        in(kP2, kT0 + 200 * kSec);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_efftype(dm(), DM_EFF_CUT);
        check();
    }
    void TearDown() override
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        edl_get_edit_str_data()->pDm = nullptr;
        fly_edit_reset();
        key_console_kit::Console::TearDown();
    }
    static FLY_EDIT_INFO &f() { return live_edit_get_data()->fly; }
    static std::vector<LOGID> func()
    {
        std::vector<LOGID> v;
        for (LOGID id : f().func)
            v.push_back(id);
        return v;
    }
    // A decision check whose background record uses no source at all.
    static void empty_bkg(DC_DATA *dc)
    {
        DC_BKG &b = dc->bkg;
        b.rec.id = b.aroll.id = b.broll.id = b.audio.id = LOGID_PGM_MAX;
        for (DC_SRC &c : b.croll)
            c.id = LOGID_PGM_MAX;
    }
};

TEST_F(LiveEdit, KeyOpensTheDialogWithACopyOfTheEdit)
{
    key(kLiveEdit);
    EXPECT_EQ(mode(), DLG_MODE_LIVE_EDIT);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(disp_get_cur_info()->func_info.type, static_cast<UINT>(DISP_FUNC_KEY_LIVE_EDIT));
    EXPECT_EQ(std::memcmp(&live_edit_get_data()->dm, dm(), sizeof(DM_DATA)), 0);
    EXPECT_EQ(live_edit_get_data()->pAxData, edl_get_edit_str_data());
    // Keys other than F1 and F2 leave the dialog as it is.
    key(DMK_F3);
    key(DMK_ENTER);
    EXPECT_EQ(mode(), DLG_MODE_LIVE_EDIT);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(LiveEdit, FunctionKeysStartTheFlyRunOnTheFlyEditConsole)
{
    struct Case {
        uint16_t key;
        int dlg;
    } cases[] = {{DMK_F1, DLG_MODE_FLY_PVW}, {DMK_F2, DLG_MODE_FLY_REC}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dlg);
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        ax_msgs();
        key(kLiveEdit);
        key(c.key);
        ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FLYEDT) << err_line();
        EXPECT_EQ(mode(), c.dlg);
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(disp_get_cur_info()->func_info.type, static_cast<UINT>(DISP_FUNC_KEY_FLY_EDIT));
        EXPECT_FALSE(ax_msgs().empty()) << "the plan went to the panel";
        EXPECT_EQ(f().dlg, static_cast<uint32_t>(c.dlg));
        EXPECT_EQ(f().efftype, DM_EFF_CUT);
        EXPECT_EQ(f().src, LOGID_PGM_MAX);
        EXPECT_EQ(f().cnt, 0);
        EXPECT_EQ(f().str_err, 0u);
        EXPECT_EQ(f().trgt[0], 1u << LOGID_P1);
        EXPECT_EQ(func()[0], LOGID_P1);
        EXPECT_EQ(func()[1], LOGID_PGM_MAX);
        EXPECT_EQ(edl_get_edit_str_data()->pDm, dm_get_tmp_dmdata());
    }
}

TEST_F(LiveEdit, RecalledEditIsRefused)
{
    dm()->edittag |= DM_EDITTAG_RECALL;
    key(kLiveEdit);
    key(DMK_F1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(err_line(), "CANNOT EXECUTE IN RECALL PAGE");
    dm()->edittag &= ~DM_EDITTAG_RECALL;
}

TEST_F(LiveEdit, TargetsTakeTheFunctionKeysInTheirOrder)
{
    auto dc = std::make_unique<DC_DATA>();
    empty_bkg(dc.get());
    // A mix from P1 to P2 with AUX3 as a C roll; the recorder is no target.
    dc->bkg.rec.id = LOGID_R;
    dc->bkg.aroll.id = LOGID_P1;
    dc->bkg.broll.id = kP2;
    dc->bkg.eff_typ = 2;
    dc->bkg.croll[kAux3].id = kAux3;
    fly_edit_make_trgt(dc.get());
    fly_edit_make_func();
    EXPECT_EQ(func(), (std::vector<LOGID>{LOGID_P1, kP2, kAux3, 78, 78, 78, 78, 78, 78, 78}));
    // A cut leaves the B roll out; the audio source and the recorder ids
    // among the C rolls are (or are not) taken.
    dc->bkg.eff_typ = DM_EFF_CUT;
    dc->bkg.audio.id = kP3;
    for (LOGID r : {0u, 73u, 74u, 75u, 76u})
        dc->bkg.croll[r].id = static_cast<uint8_t>(r);
    fly_edit_make_trgt(dc.get());
    fly_edit_make_func();
    EXPECT_EQ(func(), (std::vector<LOGID>{LOGID_P1, kP3, kAux3, 78, 78, 78, 78, 78, 78, 78}));

    // Fourteen targets: the first ten in key order win.
    empty_bkg(dc.get());
    const LOGID ids[] = {72, 13, 62, 46, 42, 43, 54, 12, 2, 1, 20, 70, 45, 61};
    for (LOGID id : ids)
        dc->bkg.croll[id].id = static_cast<uint8_t>(id);
    fly_edit_make_trgt(dc.get());
    fly_edit_make_func();
    EXPECT_EQ(func(), (std::vector<LOGID>{1, 2, 12, 54, 61, 43, 45, 42, 46, 62}));
}

TEST_F(LiveEdit, EditInformationFromTheCheck)
{
    auto dc = std::make_unique<DC_DATA>();
    empty_bkg(dc.get());
    dc->bkg.rec.id = LOGID_R;
    struct Case {
        uint32_t tag;
        bool rec_dur_in_dm;
        int32_t rec_dur;
        uint8_t want;
    } cases[] = {
        {0x100, true, 300, 1}, {0, true, 300, 2}, {0, false, 300, 0}, {0, true, 0, 0}, {0, true, -4, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.rec_dur_in_dm << " " << c.rec_dur);
        dc->edt_tag = c.tag;
        dc->bkg.rec.time.dur = c.rec_dur;
        if (c.rec_dur_in_dm)
            dur(LOGID_R, 10 * kSec);
        else
            dm_set_dur_stat(dm(), LOGID_R, DM_TCSTAT_INVALID);
        fly_edit_make_edt_inf(dc.get());
        EXPECT_EQ(f().edt_inf, c.want);
    }
}

} // namespace
