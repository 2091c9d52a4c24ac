// QUICK TRACE: the destination name, the track keys, a run through the
// list-management console that writes the result EDL into the current
// project by file-system calls, and ALL STOP during a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "common/panel_env.h"

#include "tests/zekmain/support/store_kit.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"

namespace {

using store_kit::D;

constexpr uint16_t kQTrace = 0x106C;

class LmQTrace : public D {
protected:
    void SetUp() override
    {
        D::SetUp();
        lm_qtrace_reset();
        std::filesystem::create_directories(local("PROJ/PRJ1/CUR"));
        file_set_cur_proj_edl("PRJ1", "CUR");
    }
    void TearDown() override
    {
        lm_qtrace_reset();
        keycode_set_cons_mode(CONS_MODE_DM);
        file_clr_cur_proj();
        file_clr_cur_edl();
        D::TearDown();
    }
    static void name(const char *text)
    {
        txtpad_set_data(0, text);
        keycode_dlgmod_lm_qtrace(DMK_ENTER_TXT);
    }
    // Where the editor finds a path below its data directory.
    std::string local(const std::string &rel) { return panel_path(data_path(rel)); }
    bool exists(const std::string &rel)
    {
        struct stat st {};
        return stat(local(rel).c_str(), &st) == 0;
    }
    void open_dialog()
    {
        key(kQTrace);
        ASSERT_EQ(mode(), DLG_MODE_LM_QTRACE);
        ASSERT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST);
    }
};

TEST_F(LmQTrace, DestinationNames)
{
    const struct {
        const char *name;
        int ok;
    } rows[] = {{"DST1", 1}, {"", 0}, {".", 0}, {"..", 0}, {"A/B", 0}, {"..A", 1}};
    for (const auto &r : rows)
        EXPECT_EQ(lm_qtrace_dest_name_ok(r.name), r.ok) << r.name;
}

TEST_F(LmQTrace, RefusedOnTheTopPage)
{
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    key(kQTrace);
    EXPECT_EQ(err_text(), "CANNOT EXECUTE IN TOP PAGE");
    EXPECT_EQ(mode(), DLG_MODE_LM_MAIN);
}

TEST_F(LmQTrace, NameEntryDecisions)
{
    fixture_list({1, 2});
    std::filesystem::create_directories(local("PROJ/PRJ1/OLD1"));
    std::ofstream(local("PROJ/PRJ1/OLD1/internal_edl")) << std::string(36, '\0');
    open_dialog();
    EXPECT_EQ(lm_qtrace_mng_get()->Result_EditCnt, -1);
    // An empty name does nothing; the current EDL is refused.
    name("");
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST);
    name("CUR");
    EXPECT_EQ(err_text(), "CANNOT SELECT CURRENT EDL");
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST);
    // A name in use asks once more; another key cancels the warning.
    name("OLD1");
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST_OVERLAP);
    keycode_dlgmod_lm_qtrace(0x0041);
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST);
    name("OLD1");
    name("OLD1");
    ASSERT_EQ(step(), DLG_STEP_LM_QTRACE_SELECT_MAIN);
    EXPECT_STREQ(lm_qtrace_mng_get()->DestEDL, "OLD1");
    EXPECT_EQ(func_row(), 166);
}

TEST_F(LmQTrace, TrackKeysAndPages)
{
    fixture_list({1, 2});
    open_dialog();
    name("DST1");
    LM_QTRACE_MNG *q = lm_qtrace_mng_get();
    const uint32_t before = q->Track;
    keycode_dlgmod_lm_qtrace(DMK_F1);
    EXPECT_EQ(q->Track, before ^ (1u << 2));
    keycode_dlgmod_lm_qtrace(DMK_F10);
    EXPECT_EQ(func_row(), 167);
    keycode_dlgmod_lm_qtrace(DMK_F8);
    EXPECT_EQ(q->Track, before ^ (1u << 2) ^ (1u << 14));
    keycode_dlgmod_lm_qtrace(DMK_F10);
    EXPECT_EQ(func_row(), 168);
    keycode_dlgmod_lm_qtrace(DMK_F4);
    EXPECT_EQ(q->Track, before ^ (1u << 2) ^ (1u << 14) ^ (1u << 18));
    keycode_dlgmod_lm_qtrace(DMK_F5); // no track on this key of page 2
    EXPECT_EQ(q->Track, before ^ (1u << 2) ^ (1u << 14) ^ (1u << 18));
    keycode_dlgmod_lm_qtrace(DMK_F10);
    EXPECT_EQ(func_row(), 166);
    // NEW DEST goes back to the name.
    keycode_dlgmod_lm_qtrace(DMK_F8);
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST);
}

// Cuts from player reels trace to no edit: the run ends with 0 edits shown
// and writes no EDL.
TEST_F(LmQTrace, EmptyResultWritesNoEdl)
{
    fixture_list({1, 2, 3});
    master_reel();
    compose(store_kit::kT0 + 200 * store_kit::kSec);
    open_dialog();
    name("DST1");
    keycode_dlgmod_lm_qtrace(DMK_STORE);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_EXEC_PRE_PROC);
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_SELECT_MAIN);
    EXPECT_EQ(func_row(), 166);
    const LM_QTRACE_MNG *q = lm_qtrace_mng_get();
    EXPECT_EQ(q->Result_EditCnt, 0);
    EXPECT_EQ(q->p_IntEdl, nullptr);
    EXPECT_EQ(q->p_LibInfo, nullptr);
    EXPECT_FALSE(exists("PROJ/PRJ1/DST1"));
    // The current list is untouched.
    EXPECT_EQ(lo_get_edt_cnt(), 3);
}

TEST_F(LmQTrace, AllStopLeavesNoEdl)
{
    fixture_list({1, 2, 3});
    master_reel();
    compose(store_kit::kT0 + 200 * store_kit::kSec);
    open_dialog();
    name("DST2");
    keycode_dlgmod_lm_qtrace(DMK_STORE);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    keycode_lmmod(DMK_ALL_STOP, DLG_MODE_LM_QTRACE, 0);
    EXPECT_EQ(lm_qtrace_mng_get()->Result_EditCnt, -2);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_SELECT_MAIN);
    pump();
    EXPECT_FALSE(exists("PROJ/PRJ1/DST2"));
}

} // namespace
