// QUICK TRACE: the destination name, the track keys, a run through the
// list-management console that writes the result EDL into the current
// project by file-system calls, and ALL STOP during a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "common/panel_env.h"

#include "tests/zekmain/support/lm_kit.h"
#include "tests/zekmain/support/store_kit.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lm/lm_jobs.h"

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

// Work done by the children this process has waited for: any command run
// through a shell or another program shows here.
long child_faults()
{
    struct rusage ru {};
    getrusage(RUSAGE_CHILDREN, &ru);
    return ru.ru_minflt + ru.ru_majflt;
}

// The list edits 1 to 3 record RL00 from RL01 (A roll from 1000); the DM
// records the master reel MST playing RL00 where edit 1 was recorded, so
// the trace finds edit 1's material.
class LmQTraceResult : public LmQTrace {
protected:
    void SetUp() override
    {
        LmQTrace::SetUp();
        zek_setup_set_comp_beep(zek_setup_get_cur_setup_data(), 1);
        pips();
    }
    void traced_dm()
    {
        fixture_list({1, 2, 3});
        master_reel("MST");
        compose(store_kit::kT0 + 200 * store_kit::kSec, 10 * store_kit::kSec, store_kit::kT0);
        const uint8_t rl00[8] = {'R', 'L', '0', '0'};
        dm_set_reel(dm(), LOGID_P1, rl00);
    }
    // Runs the trace into `dest` from the track step to the end.
    void run(const char *dest)
    {
        open_dialog();
        name(dest);
        ASSERT_EQ(step(), DLG_STEP_LM_QTRACE_SELECT_MAIN) << dest;
        keycode_dlgmod_lm_qtrace(DMK_STORE);
        ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM) << err_text();
        pump();
        ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    }
    // Edit numbers of the EDL image in `rel`, with the A-roll reel of the first.
    std::vector<uint16_t> image_numbers(const std::string &rel, std::string *first_reel)
    {
        lm_kit::List l{0xA00000 / LM_CELL_SIZE};
        FILE *fp = std::fopen(local(rel).c_str(), "rb");
        if (fp == nullptr)
            return {};
        const int r = lm_restoreEDLImage(l, fp);
        std::fclose(fp);
        if (r != 0)
            return {};
        const std::vector<uint16_t> nos = lm_kit::numbers(l);
        if (!nos.empty() && first_reel != nullptr) {
            const lm_aroll a = lm_kit::block<lm_aroll>(l, lm_kit::cell_of(l, nos[0]), LM_BLK_AROLL);
            *first_reel = std::string(a.t.reelName, strnlen(a.t.reelName, 8));
        }
        return nos;
    }
};

TEST_F(LmQTraceResult, TracedEditsAreWrittenAsANewEdlOfTheProject)
{
    traced_dm();
    store_beeps();
    const long faults = child_faults();
    run("DST3");
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_SELECT_MAIN);
    EXPECT_EQ(store_beeps(), 1);
    const LM_QTRACE_MNG *q = lm_qtrace_mng_get();
    EXPECT_EQ(q->Result_EditCnt, 1);
    EXPECT_STREQ(q->Result_Reel[0], "MST");
    EXPECT_STREQ(q->Result_Reel[1], "RL01");
    EXPECT_EQ(q->p_IntEdl, nullptr);
    EXPECT_EQ(q->p_LibInfo, nullptr);
    // The result EDL: its image and its information file.
    std::string reel;
    EXPECT_EQ(image_numbers("PROJ/PRJ1/DST3/internal_edl", &reel), std::vector<uint16_t>{1});
    EXPECT_EQ(reel, "RL01");
    EXPECT_TRUE(exists("PROJ/PRJ1/DST3/edlinf"));
    // No program was started for the files, none is left running.
    EXPECT_EQ(child_faults(), faults);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    // The current list is untouched.
    EXPECT_EQ(lo_get_edt_cnt(), 3);
    EXPECT_STREQ(file_get_cur_edl(), "CUR");
}

// The names reach the file system as they are: characters a command line
// would read otherwise make a directory of exactly that name, and an EDL
// of that name written before is replaced.
TEST_F(LmQTraceResult, NameIsUsedLiterallyAndReplacesAnOldEdl)
{
    traced_dm();
    const char *dest = "Q'$X&`Z";
    std::filesystem::create_directories(local(std::string("PROJ/PRJ1/") + dest));
    std::ofstream(local(std::string("PROJ/PRJ1/") + dest + "/internal_edl")) << std::string(36, '\0');
    std::ofstream(local(std::string("PROJ/PRJ1/") + dest + "/stale")) << "old";
    open_dialog();
    name(dest);
    ASSERT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST_OVERLAP);
    name(dest);
    ASSERT_EQ(step(), DLG_STEP_LM_QTRACE_SELECT_MAIN);
    keycode_dlgmod_lm_qtrace(DMK_STORE);
    pump();
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(lm_qtrace_mng_get()->Result_EditCnt, 1);
    EXPECT_EQ(image_numbers(std::string("PROJ/PRJ1/") + dest + "/internal_edl", nullptr),
              std::vector<uint16_t>{1});
    EXPECT_TRUE(exists(std::string("PROJ/PRJ1/") + dest + "/edlinf"));
    EXPECT_FALSE(exists(std::string("PROJ/PRJ1/") + dest + "/stale"));
    EXPECT_FALSE(exists("PROJ/PRJ1/Q'"));
    EXPECT_FALSE(exists("PROJ/PRJ1/Z"));
}

// Names are made file names before they are used: what would leave the
// project's directory becomes a name of its own in it.
TEST_F(LmQTraceResult, NamesStayInsideTheProject)
{
    fixture_list({1, 2});
    const struct {
        const char *typed;
        const char *dest;
    } rows[] = {{".", "_"}, {"..", "__"}, {"A/B", "A_B"}, {"../X", "___X"}, {"ABCDEFGHIJ", "ABCDEFGH"}};
    for (const auto &r : rows) {
        open_dialog();
        name(r.typed);
        ASSERT_EQ(step(), DLG_STEP_LM_QTRACE_SELECT_MAIN) << r.typed;
        EXPECT_STREQ(lm_qtrace_mng_get()->DestEDL, r.dest) << r.typed;
        EXPECT_TRUE(lm_qtrace_dest_name_ok(lm_qtrace_mng_get()->DestEDL)) << r.typed;
        keycode_init_dlg();
    }
    // An empty name does nothing at all.
    open_dialog();
    disp_set_dlg_err(0, 0);
    name("");
    EXPECT_EQ(err_no(), 0);
    EXPECT_EQ(step(), DLG_STEP_LM_QTRACE_NEW_DEST);
}

} // namespace
