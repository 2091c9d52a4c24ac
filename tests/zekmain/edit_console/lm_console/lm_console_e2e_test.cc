// The list-management dialogs and console on their real road: procsim plays
// the editing keyboard through the real Varnix, the editor's code in this
// process takes the key messages from the link, and the list jobs that run
// in passes take their continuation keys from the internal pipe as the main
// loop does.
#include "tests/zekmain/support/dm_road_kit.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/system/zek_sys.h"

namespace {

using Nums = std::vector<uint16_t>;

constexpr uint16_t kMove = 0x1067;
constexpr uint16_t kRenumber = 0x1069;
constexpr uint16_t kCleanUp = 0x106A;

class LmConsoleEndToEnd : public dm_road_kit::DmRoad {
protected:
    void SetUp() override
    {
        DmRoad::SetUp();
        // The stored edits' reels RL00-RL03 are mounted on R and P1-P3 (RL00
        // is then the master reel), so that a recall opens no reel dialog.
        zek_init_set_edl_direct_set_reel(init(), 0);
        for (int32_t id = 0; id <= 3; ++id) {
            char name[8] = {};
            std::snprintf(name, sizeof name, "RL%02d", int(id));
            zek_auxsetup_set_reel_name(aux(), name, id);
        }
        dm_apply_dmdata_from_auxetup(dm_get_cur_dmdata(), aux());
    }
    void TearDown() override
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        DmRoad::TearDown();
    }
    // Cut edits with these numbers, ten seconds each, twenty seconds apart
    // on the recorder; the DM a new page numbered after them.
    void edits(std::initializer_list<uint16_t> nums)
    {
        DC_DATA &work = *work_;
        int32_t k = 0;
        for (uint16_t n : nums) {
            lm_kit::make_cut(&work, n, lm_kit::kT0 + k * 20 * lm_kit::kSec, 10 * lm_kit::kSec);
            ASSERT_EQ(lm_storeEdit(list_.l, &work, LM_EDITNO_LAST), 0) << "edit " << n;
            k++;
        }
        const int32_t next = lo_GetEditNumberNew();
        dm_set_editnum(dm_get_cur_dmdata(), uint16_t(next));
        dm_get_new_page_dmdata()->editnum = uint16_t(next);
    }
    static Nums order()
    {
        Nums n;
        for (int32_t p = 0; p < lo_get_edt_cnt(); ++p)
            n.push_back(lo_CvtPosNum(p));
        return n;
    }
    // Waits until the dialog is at `step` (after the keys before it ran).
    bool at_step(int step)
    {
        return pump([step] { return keycode_get_dlg_step() == step; });
    }

    std::unique_ptr<DC_DATA> work_ = std::make_unique<DC_DATA>();
};

TEST_F(LmConsoleEndToEnd, RenumberFromTheKeyboardGivesTheEdlItsNewNumbers)
{
    edits({3, 5, 9});
    keys({kRenumber});
    ASSERT_TRUE(at_step(DLG_STEP_LM_RENUMBER_START)) << vlog();
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LM_RENUMBER);
    // The presets: from the first edit, new number 1.
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_RENUMBER_NEW));
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_RENUMBER_EXEC));
    keys({DMK_STORE});
    ASSERT_TRUE(pump([] { return order() == Nums{1, 2, 3}; })) << "order now " << ::testing::PrintToString(order());
    ASSERT_TRUE(pump([] { return keycode_get_dlg_mode() == DLG_MODE_INIT; }))
        << "mode " << keycode_get_dlg_mode() << " step " << keycode_get_dlg_step();
    // The first renumbered edit is recalled; the new page takes the next number.
    EXPECT_EQ(dm_get_editnum(dm_get_cur_dmdata()), 1);
    EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), 4);
}

// With ripple on, the moved edits end where the first edit begins.
TEST_F(LmConsoleEndToEnd, RippleMoveFromTheKeyboardPutsTheRangeFirst)
{
    zek_init_set_edl_ripple_mod(init(), 1);
    edits({1, 2, 3, 4});
    keys({kMove});
    ASSERT_TRUE(at_step(DLG_STEP_LM_MOVE_START)) << vlog();
    digits("3");
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_MOVE_END));
    digits("4");
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_MOVE_AFTER));
    digits("0");
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_MOVE_RPL_SELECT)) << "step " << keycode_get_dlg_step();
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_MOVE_RPL_START));
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_MOVE_RPL_END));
    keys({DMK_ENTER});
    ASSERT_TRUE(at_step(DLG_STEP_LM_MOVE_RPL_EXEC));
    keys({DMK_STORE});
    ASSERT_TRUE(pump([] { return order() == Nums{3, 4, 1, 2}; })) << "order now " << ::testing::PrintToString(order());
    ASSERT_TRUE(pump([] { return keycode_get_dlg_mode() == DLG_MODE_INIT; }))
        << "mode " << keycode_get_dlg_mode() << " step " << keycode_get_dlg_step();
    EXPECT_EQ(dm_get_editnum(dm_get_cur_dmdata()), 3);
    // Edit 4 now ends where edit 1 begins.
    const lm_basis b1 = lm_kit::basis(list_.l, lm_kit::cell_of(list_.l, 1));
    const lm_basis b4 = lm_kit::basis(list_.l, lm_kit::cell_of(list_.l, 4));
    EXPECT_EQ(int32_t(b4.outpoint), int32_t(b1.inpoint));
    zek_init_set_edl_ripple_mod(init(), 0);
}

// CLEAN UP runs in the list-management console one step per pass, each
// pass started by the key the step before posted; it ends back in the DM
// console with the dialog closed and the list kept.
TEST_F(LmConsoleEndToEnd, CleanUpRunsItsPassesToTheEnd)
{
    edits({1, 2, 3, 4});
    uint8_t reel[8] = {'R', 'L', '0', '0'};
    dm_set_reel(dm_get_cur_dmdata(), LOGID_R, reel);
    keys({kCleanUp});
    ASSERT_TRUE(at_step(DLG_STEP_LM_CLNUP_START)) << vlog();
    keys({DMK_STORE});
    ASSERT_TRUE(pump([] {
        return keycode_get_cons_mode() == CONS_MODE_DM && keycode_get_dlg_mode() == DLG_MODE_INIT;
    })) << "console " << keycode_get_cons_mode() << " step " << keycode_get_dlg_step();
    uint32_t total = 0, done = 0;
    lo_ModStatCleanUp(&total, &done);
    EXPECT_EQ(done, total);
    EXPECT_GT(total, 0u);
    EXPECT_EQ(order(), (Nums{1, 2, 3, 4}));
}

} // namespace
