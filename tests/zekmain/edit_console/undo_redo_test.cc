// UNDO and REDO of the list through the DM console: the list of the editor's
// own backup ring in the fixture's data directory, keys through the key road
// (whose post-processing takes the backups) and the internal keys that
// perform them on the next pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;
using Lines = std::vector<std::string>;

class UndoRedo : public D {
protected:
    void SetUp() override
    {
        D::SetUp();
        const char *root = std::getenv("PANEL_ROOT");
        saved_root_ = root != nullptr ? root : "";
        had_root_ = root != nullptr;
        unsetenv("PANEL_ROOT");
        saved_err_ = g_zek_system_error;
        lo_intSetAllocator(nullptr);
        lo_intUseEdl(nullptr);
        ring_ = lo_intInit() == 0;
        dm_set_editnum(dm(), 1);
    }
    void TearDown() override
    {
        lo_intDisableHDD();
        lo_intRegClearJob();
        g_zek_system_error = saved_err_;
        if (had_root_)
            setenv("PANEL_ROOT", saved_root_.c_str(), 1);
        D::TearDown();
    }
    // Stores a cut at the recorder time through STORE.
    void store_at(int32_t rin)
    {
        compose(rin, 10 * kSec, kT0 + 300 * kSec);
        key(DMK_STORE);
    }

    bool ring_ = false;
    bool had_root_ = false;
    std::string saved_root_;
    uint32_t saved_err_ = 0;
};

TEST_F(UndoRedo, NothingToUndoDoesNothingAndShowsNoProgress)
{
    ASSERT_TRUE(ring_);
    ASSERT_EQ(lo_intUndoReady(), 0);
    disp_set_dlg_msg_fst(0);
    auto before = dm_copy();
    EXPECT_EQ(keycode_dmmod_pre_undo(), 0);
    EXPECT_EQ(keycode_dmmod_pre_redo(), 0);
    EXPECT_TRUE(same_dm(before.get()));
    key(DMK_UNDO);
    key(DMK_REDO);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.fst_msg, 0u);
    EXPECT_EQ(pump(), 0);
}

TEST_F(UndoRedo, UndoThenRedoGivesBackTheList)
{
    ASSERT_TRUE(ring_);
    store_at(kT0);
    store_at(kT0 + 20 * kSec);
    const Lines two = dump();
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(lo_intUndoReady(), 1);
    // UNDO shows the progress line and posts its internal key.
    EXPECT_EQ(keycode_dmmod_pre_undo(), 1);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.fst_msg, UINT(DISP_DLG_MSG_PROGRESS));
    EXPECT_EQ(pump(), 1);
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1"}));
    EXPECT_FALSE(recall_page());
    key(DMK_REDO);
    EXPECT_EQ(dump(), two);
}

TEST_F(UndoRedo, RecallPageIsRecalledAgain)
{
    ASSERT_TRUE(ring_);
    store_at(kT0);
    store_at(kT0 + 20 * kSec);
    zek_init_set_edl_ripple_mod(init(), 0);
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    rec_out(kT0 + 5 * kSec);
    key(0x1004); // CRCT
    EXPECT_EQ(mode(), DLG_MODE_EDIT_CRCT) << err_no();
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_EXEC);
    key(DMK_STORE);
    ASSERT_EQ(dump()[0], "0001 R 01:00:00:00 01:00:05:00 from 1") << err_no() << " " << mode() << " " << step();
    key(DMK_UNDO);
    EXPECT_EQ(dump()[0], "0001 R 01:00:00:00 01:00:10:00 from 1");
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 1);
    EXPECT_EQ(dm_get_duration(dm(), LOGID_R)->tcfield, 10 * kSec);
}

} // namespace
