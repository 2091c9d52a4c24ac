// REC of a stored edit on the real road: procsim plays the editing keyboard
// and the panel through the real Varnix; the editor code runs in this
// process. An unchanged recalled edit is recorded as it is (no correction,
// no record-selection dialog): procsim receives the auto-edit burst and the
// console goes to automatic edit.
#include "tests/zekmain/support/console_stack.h"

#include <memory>
#include <vector>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

constexpr int32_t kSec = auto_ex_kit::kSec;
constexpr int32_t kT0 = auto_ex_kit::kT0;

class RecEndToEnd : public console_stack::Console {
protected:
    // The sub-codes of the AID 0x2006 messages procsim received, in order.
    std::vector<uint16_t> ax_subs() const
    {
        std::vector<uint16_t> out;
        for (const EditorMsg &m : editor_msgs())
            if (m.aid == 0x2006 && m.data.size() >= 2)
                out.push_back(uint16_t(m.data[0] << 8 | m.data[1]));
        return out;
    }
};

TEST_F(RecEndToEnd, RecOfAnUnchangedStoredEditSendsTheBurstAndStartsTheAutoEdit)
{
    // A cut from P1 to R (both on ports and ready), switcher control 0,
    // mixer control 1, 5 s pre-roll.
    assign(LOGID_R, 0);
    status(LOGID_R1, 3);
    assign(LOGID_P1, 1);
    status(LOGID_P1, 3);
    zek_setup_set_swer_control(setup(), 0);
    zek_setup_set_mixer_control(setup(), 1);
    TCDUR pre{};
    TcSetDurData(&pre, 5 * kSec, TC_TYPE_30ND);
    zek_init_set_pre_roll_time(init(), &pre);
    zek_init_set_output_dly(init(), 0, 0);
    // The stored edit: a cut from P1 (reel RL01) to R (reel RL00), both
    // reels mounted, so that the recall finds them on their devices.
    zek_auxsetup_set_reel_name(aux(), "RL00", LOGID_R);
    zek_auxsetup_set_reel_name(aux(), "RL01", LOGID_P1);
    dm_apply_dmdata_from_auxetup(dm(), aux());
    // The panel reports the devices' timecode type (procsim's recorder runs
    // drop frame); REC reads the points in that type, so the stored edit
    // is made in it once the report is in.
    pump([] { return sys_data_get_dev_tc_type(LOGID_R) != TC_TYPE_30ND; });
    const uint8_t type = static_cast<uint8_t>(sys_data_get_dev_tc_type(LOGID_R));
    auto stored = lm_kit::cut_dc(1, kT0, 10 * kSec, type);
    ASSERT_EQ(lm_storeEdit(list_.l, stored.get(), LM_EDITNO_LAST), 0);
    ASSERT_EQ(lo_get_edt_cnt(), 1);
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    ASSERT_TRUE(dm_get_edittag(dm()) & DM_EDITTAG_RECALL);
    ASSERT_EQ(dm_get_fromsrc(dm()), uint32_t(LOGID_P1));
    ASSERT_EQ(lo_ChkCorrectEdit(dm(), 3), -1);
    const size_t before = ax_subs().size();

    ASSERT_TRUE(key(DMK_REC)) << vlog();
    const bool ok = pump([&] { return keycode_get_cons_mode() == CONS_MODE_AUTOEXEC; });
    ASSERT_TRUE(ok)
        << "types " << sys_data_get_dev_tc_type(LOGID_R) << " " << int(type) << " " << sys_data_get_dev_tc_type(LOGID_P1) << " dialog " << keycode_get_dlg_mode() << " step " << keycode_get_dlg_step() << " error "
        << disp_get_cur_info()->dlg_info.err << " machine " << keycode_dmmod_machine_last() << "\n"
        << vlog();
    EXPECT_NE(keycode_get_dlg_mode(), DLG_MODE_REC_SELECT);
    ASSERT_TRUE(wait_editor([&](const std::vector<EditorMsg> &m) {
        for (const EditorMsg &e : m)
            if (e.aid == 0x2006 && e.data == Bytes{0x80, 0x01})
                return true;
        return false;
    })) << vlog();
    std::vector<uint16_t> got = ax_subs();
    got.erase(got.begin(), got.begin() + static_cast<long>(before));
    // Start, system data, switcher before and track, device track, end.
    EXPECT_EQ(got, (std::vector<uint16_t>{0x8000, 0x8100, 0x8200, 0x8201, 0x8401, 0x8001}));
    // Recorded without a correction: the list is as it was.
    EXPECT_EQ(lo_get_edt_cnt(), 1);
    EXPECT_EQ(rec_backup_check_data(), 0);
}

} // namespace
