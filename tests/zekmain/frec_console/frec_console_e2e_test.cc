// The clip record and the fly edit on the real road: procsim plays the
// editing keyboard and the panel through the real Varnix; the editor code
// runs in this process. CLIP REC asks the panel about the frame memory, its
// default name and free space, the typed name is checked by the panel and
// the clip records as an automatic edit; a fly preview's switch is reported
// by the panel and stores the running edit.
#include "tests/zekmain/support/console_stack.h"

#include <cstring>
#include <string>
#include <vector>

#include "tests/procsim/plays_editor.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/list_operation/lo.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

class FrecEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        console_stack::Console::SetUp();
        frec_reset();
        fly_edit_reset();
        enable_ = g_zek_ktr_editor_enable;
        g_zek_ktr_editor_enable = 1;
    }
    void TearDown() override
    {
        txtpad_end();
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        edl_get_edit_str_data()->pDm = nullptr;
        frec_reset();
        fly_edit_reset();
        g_zek_ktr_editor_enable = enable_;
        console_stack::Console::TearDown();
    }
    int enable_ = 0;
};

TEST_F(FrecEndToEnd, ClipRecordOfFm3UpToTheNameCheck)
{
    ASSERT_TRUE(key(0x1191)) << vlog(); // CLIP REC
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_CLIP_REC_SRC; })) << vlog();
    ASSERT_TRUE(key(0x1055)) << vlog(); // F3: FM3
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_CLIP_REC_CLIP; })) << vlog();
    EXPECT_TRUE(pump_until_sent(0x200B, {0x00, 0x07, 64})) << vlog();
    ASSERT_TRUE(key(0x1053)) << vlog(); // F1: CLIP
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_CLIP_REC_NAME; })) << vlog();
    EXPECT_STREQ(fm_clip_get_rec_data()->def_name, "CLP1");
    EXPECT_EQ(fm_clip_get_rec_data()->free_dur[0], procsim::kFrecFreeFields);
    ASSERT_TRUE(key(0x000A)) << vlog(); // ENTER(TXT): the default name
    // Both answers in: the record starts or shows why it cannot.
    ASSERT_TRUE(pump([] { return FmClipPreChkStep == 3; })) << vlog();
    Bytes set = {0x80, 0x05, 64, 'C', 'L', 'P', '1'};
    set.resize(3 + 23, 0);
    ASSERT_TRUE(pump_until_sent(0x200B, set)) << vlog();
    EXPECT_EQ(sent(0x200B, {0x80, 0x05}), std::vector<Bytes>{set});
    EXPECT_EQ(std::string(fm_clip_get_rec_data()->name, 4), "CLP1");
}

TEST_F(FrecEndToEnd, FlyPreviewSwitchIsReportedAndStored)
{
    DM_DATA *d = dm_get_cur_dmdata();
    TCPOS in{};
    TcSetPosData(&in, 108000 * 2, TC_TYPE_30ND);
    dm_set_inpoint(d, LOGID_R, &in);
    dm_set_inpoint_stat(d, LOGID_R, DM_TCSTAT_SET);
    TcSetPosData(&in, 108000 * 2 + 6000, TC_TYPE_30ND);
    dm_set_inpoint(d, LOGID_P1, &in);
    dm_set_inpoint_stat(d, LOGID_P1, DM_TCSTAT_SET);
    TcSetPosData(&in, 108000 * 2 + 12000, TC_TYPE_30ND);
    dm_set_inpoint(d, 2, &in);
    dm_set_inpoint_stat(d, 2, DM_TCSTAT_SET);
    dm_set_fromsrc(d, LOGID_P1);
    dm_set_efftype(d, DM_EFF_CUT);
    LIVE_EDIT_INFO *li = live_edit_get_data();
    dm_copy_dmdata(&li->dm, d);
    dm_copy_dmdata(dm_get_tmp_dmdata(), d);
    EDIT_STR_DATA *s = edl_get_edit_str_data();
    s->pDm = dm_get_tmp_dmdata();
    li->pAxData = s;
    li->fly.dlg = DLG_MODE_FLY_PVW;
    li->fly.trgt[0] = 1u << 1 | 1u << 2;
    li->fly.func[1] = static_cast<LOGID>(2);
    keycode_set_cons_mode(CONS_MODE_FLYEDT);
    keycode_set_dlg_mode(DLG_MODE_FLY_PVW);
    const int before = lo_get_edt_cnt();
    ASSERT_TRUE(key(0x1054)) << vlog(); // F2: P2
    ASSERT_TRUE(pump([&] { return lo_get_edt_cnt() == before + 1; })) << vlog();
    ASSERT_TRUE(pump_until_sent(0x2006, {0x88, 0x01})) << vlog();
    EXPECT_EQ(sent(0x2006, {0x88, 0x01}).size(), 1u);
    EXPECT_EQ(live_edit_get_data()->fly.cnt, 1);
    EXPECT_EQ(dm_get_fromsrc(edl_get_edit_str_data()->pDm), 2u);
}

} // namespace
