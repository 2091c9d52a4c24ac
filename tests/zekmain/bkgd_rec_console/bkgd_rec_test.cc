// The background record console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/lo_kit.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

namespace {

using lo_kit::Lo;
using lo_kit::kSec;
using lo_kit::kT0;

// A register transfer in use (the initial position of P/P) or none.
void set_reg_xfer_pending(int on)
{
    // Clearing the pointer of each register kind first means a call with 0 leaves no transfer
    // pending, and a call with 1 starts from a clean state whatever an earlier test left behind.
    _FloRegTransfer *p = reg_xfer_param();
    for (int k = 0; k < FLO_REG_KINDS; ++k)
        p->lgid[k] = nullptr;
    // Kind 0 alone is armed, which is enough for reg_xfer_pending() to report 1. The parameter
    // block points into the shared target and request-number buffers instead of holding copies, so
    // the numbers are zeroed here to drop those of an earlier transfer.
    if (on) {
        p->lgid[0] = reg_xfer_trgt()[0];
        p->reqid[0] = reg_xfer_uid()[0];
        std::memset(reg_xfer_uid()[0], 0, sizeof(uint32_t) * FLO_REG_LGID_MAX);
        reg_lgid_on(reg_xfer_trgt()[0], 42);
    }
}

// Fixture that starts each test inside the background record console with no dialog, no transfer,
// no error bitmap and no edit number. These are globals that outlive a test, so a new test relying
// on further global state should set it itself.
class BkgdRec : public Lo {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the console mode and dialog state set below are the ones
        // the test starts with.
        Lo::SetUp();
        disp_init_info();
        keycode_set_cons_mode(CONS_MODE_BKGDREC);
        keycode_set_dlg_mode(0);
        keycode_set_dlg_step(0);
        set_reg_xfer_pending(0);
        ax_console_clear_err_lgid();
        init_war_lgid();
        // Number 0 stands for no recorded edit, so a test that expects a mark has to set the
        // number itself.
        bkgd_rec_set_edtnum(0);
    }
    void TearDown() override
    {
        // The console mode and the transfer are put back before the base tear-down, so neither
        // leaks into tests that use other fixtures.
        keycode_set_cons_mode(CONS_MODE_DM);
        set_reg_xfer_pending(0);
        Lo::TearDown();
    }
    // Returns a reference into the current display info, looked up again on each call, so an
    // expectation reads the state after the latest answer.
    static const _DISP_DLG_INFO &dlg() { return disp_get_cur_info()->dlg_info; }
    // The error bitmap of the panel's error answer: code and three words.
    static void err_ids(uint8_t code, std::initializer_list<uint32_t> ids)
    {
        uint32_t w[3] = {};
        for (uint32_t id : ids)
            w[id / 32] |= 1u << (id % 32);
        uint8_t data[13] = {code};
        for (int i = 0; i < 3; i++)
            for (int b = 0; b < 4; b++)
                data[1 + 4 * i + b] = static_cast<uint8_t>(w[i] >> (24 - 8 * b));
        ax_console_set_err_lgid(data);
    }
};

struct KeyRow {
    uint16_t key;
    bool to_edit_console;
};

TEST_F(BkgdRec, KeysIgnoredOrPassedOn)
{
    const KeyRow rows[] = {
        {0x1001, false}, {0x1003, false}, {0x1005, false}, {0x100E, false}, {0x1010, false}, {0x1012, false},
        {0x1014, false}, {0x1036, false}, {0x1038, false}, {0x1052, false}, {0x105D, false}, {0x1063, false},
        {0x1068, false}, {0x106F, false}, {0x1081, false}, {0x1082, false}, {0x108E, false}, {0x1092, false},
        {0x1095, false}, {0x109B, false}, {0x10AC, false}, {0x10AD, false}, {0x10D2, false}, {0x10DD, false},
        {0x10F7, false}, {0x10F8, false}, {0x1101, false}, {0x1110, false}, {0x1113, false}, {0x1136, false},
        {0x115D, false}, {0x1172, false}, {0x1190, false}, {0x1191, false},
        {0x1000, true},  {0x1006, true},  {0x100D, true},  {0x100F, true},  {0x1013, true},  {0x1015, true},
        {0x1035, true},  {0x1039, true},  {0x1062, true},  {0x1070, true},  {0x1080, true},  {0x1083, true},
        {0x1096, true},  {0x10AE, true},  {0x10F9, true},  {0x1192, true},
    };
    // An ignored key never reaches the edit console: the constant-register
    // pop-up it would go through first stays on its register, and no dialog
    // opens (SETUP, LIVE EDIT, the record dialogs among them would).
    for (const KeyRow &r : rows) {
        // Rows marked true are skipped here; the pass-on path is checked through the register
        // pop-up keys further down.
        if (r.to_edit_console)
            continue;
        // Register 3 serves as a marker: if the index is still 3 after the key, the pop-up did not
        // react to it.
        keycode_const_reg_set_index(3);
        keycode_bkgd_rec_mod(r.key, 3, 1);
        EXPECT_EQ(keycode_const_reg_get_index(), 3) << std::hex << r.key;
        EXPECT_EQ(keycode_get_dlg_mode(), 0) << std::hex << r.key;
        // Closes whatever dialog a failing row may have opened, so one failure does not spread to
        // the rows after it.
        keycode_init_dlg();
    }
    // A key the edit console receives goes through the pop-up first: its
    // cursor, page and RET keys move or close the real registers' pop-up.
    const struct {
        uint16_t key;
        int index;
    } reg_keys[] = {{0x103E, 4}, {0x103D, 2}, {0x10C2, 1}, {0x10C4, 10}, {0x1040, 12}, {0x100F, 0}};
    // The pop-up is reopened on register 3 for each key, so the expected index is one step from 3:
    // 0x103E gives 4, 0x103D gives 2 and 0x100F closes it with 0. None of the expected values is
    // 3, so a swallowed key would fail.
    for (const auto &k : reg_keys) {
        keycode_const_reg_set_index(3);
        keycode_bkgd_rec_mod(k.key, 3, 1);
        EXPECT_EQ(keycode_const_reg_get_index(), k.index) << std::hex << k.key;
    }
    // The pop-up index is global, so it is closed here before later tests send keys.
    keycode_const_reg_set_index(0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_BKGDREC);
}

TEST_F(BkgdRec, StopKeyOnlyAbortsARegisterTransfer)
{
    // With a constant-register pop-up open, the key stays with the record:
    // the pop-up keeps its register.
    keycode_const_reg_set_index(3);
    // First press with no transfer running: the key must change neither the pop-up nor the console
    // mode. The second press, with a transfer armed, must end the transfer and still leave the
    // record console active.
    keycode_bkgd_rec_mod(0x10B9, 3, 1);
    EXPECT_EQ(keycode_const_reg_get_index(), 3);
    EXPECT_EQ(reg_xfer_pending(), 0);
    set_reg_xfer_pending(1);
    keycode_bkgd_rec_mod(0x10B9, 3, 1);
    EXPECT_EQ(reg_xfer_pending(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_BKGDREC);
    // A key that continues a transfer is consumed.
    set_reg_xfer_pending(1);
    keycode_bkgd_rec_mod(0xF00F, 3, 1);
    // Taken by the transfer: with no daemon link the request gets no line,
    // so the load ends at once.
    EXPECT_EQ(reg_xfer_pending(), 0);
    // The pop-up still on register 3 shows that the transfer took the key before the edit console
    // could see it.
    EXPECT_EQ(keycode_const_reg_get_index(), 3);
    keycode_const_reg_set_index(0);
}

TEST_F(BkgdRec, EndMarksTheRecordedEdit)
{
    edits({1, 2, 3});
    bkgd_rec_set_edtnum(2);
    // The current DM carries the number of the recorded edit, so the end answer has to tag the DM
    // as well as the edit in the list.
    dm()->editnum = 2;
    dm()->edittag = 0;
    disp_dm_running_time(55);
    bkgd_rec_res_ok();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(recorded(2));
    EXPECT_FALSE(recorded(1));
    EXPECT_TRUE(dm()->edittag & DM_EDITTAG_RECORDED);
    // Setting a new record mark is what requests the backup; the tests below expect no request
    // when no mark is set.
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    EXPECT_EQ(dm_recall_get_last_rec_edtnum(), 2);
}

// The end answer arrives from the panel, not as a key: the completion beep
// goes out with the answer, not with whatever key the operator presses next.
TEST_F(BkgdRec, EndSoundsTheStoreBeepAtOnce)
{
    // Counts the beep messages among those sent since the previous pips() call. Reading takes the
    // messages away, which is why the later zero counts are not disturbed by the first beep.
    auto beeps = [this] {
        int n = 0;
        for (const auto &p : pips())
            n += p.aid == 0x2003 && p.data == link_kit::Bytes{0x80, 0x03, 10};
        return n;
    };
    zek_setup_set_comp_beep(zek_setup_get_cur_setup_data(), 1);
    edits({1, 2});
    bkgd_rec_set_edtnum(2);
    // Discards whatever the set-up above sent, so the count covers the end answer alone.
    pips();
    bkgd_rec_res_ok();
    EXPECT_EQ(beeps(), 1);
    // Stopped: no beep.
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    bkgd_rec_res_stop();
    EXPECT_EQ(beeps(), 0);
    // The completion-beep switch off: none either.
    zek_setup_set_comp_beep(zek_setup_get_cur_setup_data(), 0);
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    // A valid edit number is set again, so the missing beep can be put down to the switch and not
    // to a missing edit.
    bkgd_rec_set_edtnum(1);
    bkgd_rec_res_ok();
    EXPECT_EQ(beeps(), 0);
}

TEST_F(BkgdRec, EndFollowsTheEditAfterRenumbering)
{
    edits({1, 2, 3});
    bkgd_rec_set_edtnum(2);
    // The operator stores another edit in front and the list is renumbered;
    // the edit console lets the number follow the edit's place.
    const int32_t pos = lo_CvtNumPos(bkgd_rec_get_edtnum());
    cut_of(TC_TYPE_30ND, 40);
    ASSERT_EQ(lo_InsertEdit(dm(), 0, 40, 7), 0);
    uint16_t cur = 1;
    ASSERT_EQ(lo_ModRenumber(40, 10, &cur), 1);
    ASSERT_EQ(numbers(), (std::vector<uint16_t>{10, 11, 12, 13}));
    // The new edit in front moves the recorded one down a place, hence pos + 1. Edit 2 was second
    // in 1, 2, 3; it is now third in 10, 11, 12, 13 and so has number 12. Without the + 1 the mark
    // would land on 11.
    bkgd_rec_set_edtnum(lo_CvtPosNum(pos + 1));
    EXPECT_EQ(bkgd_rec_get_edtnum(), 12);
    // Reset after the insert and renumbering, so the 1 expected below can come from nothing but
    // the end answer.
    g_loIntBackupTrigger = 0;
    // 99 matches no edit in the list, so the current DM is not the recorded edit and its tag must
    // stay clear.
    dm()->editnum = 99;
    bkgd_rec_res_ok();
    EXPECT_TRUE(recorded(12));
    EXPECT_FALSE(recorded(11));
    EXPECT_FALSE(recorded(13));
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    // Not the current DM: its tag stays.
    EXPECT_FALSE(dm()->edittag & DM_EDITTAG_RECORDED);
}

TEST_F(BkgdRec, DeletedOrMarkedEditGetsNoMark)
{
    edits({1, 2, 3});
    bkgd_rec_set_edtnum(2);
    uint16_t next = 0;
    // Edit 2 is deleted while the record still refers to it. The end answer then finds no such
    // edit: it marks no neighbour and requests no backup.
    ASSERT_EQ(lo_DeleteEditNumber(2, 2, &next), 1);
    g_loIntBackupTrigger = 0;
    bkgd_rec_res_ok();
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    // Both remaining edits, 1 and 3, still count as unmarked.
    EXPECT_EQ(lo_GetNoRecMarkCount(1, 3), 2);
    // The last recorded number is stored even though the edit has gone from the list.
    EXPECT_EQ(dm_recall_get_last_rec_edtnum(), 2);
    // Already marked: no second backup.
    ASSERT_EQ(lo_ModRecMarkOn(3), 1);
    // The previous end answer left the record console, so the mode is set again before the next
    // answer.
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    bkgd_rec_set_edtnum(3);
    bkgd_rec_res_ok();
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    // No edit number at all marks nothing.
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    bkgd_rec_set_edtnum(0);
    bkgd_rec_res_ok();
    EXPECT_FALSE(recorded(1));
}

TEST_F(BkgdRec, AnswerInTheFileConsole)
{
    edits({1});
    keycode_set_cons_mode(CONS_MODE_FILE);
    // While the file console is showing, the running record is noted in the edit string's type.
    // The end answer resets that type and marks the edit, but must not pull the operator out of
    // the file console.
    edl_get_edit_str_data()->type = DM_STR_TYPE_BKGD_REC;
    bkgd_rec_set_edtnum(1);
    bkgd_rec_res_ok();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(edl_get_edit_str_data()->type, DM_STR_TYPE_NO_REC);
    EXPECT_TRUE(recorded(1));
}

// One starting state of console, dialog and step, with the state expected once the common end
// handling has run.
struct CommonRow {
    int cons, dlg_mode, dlg_step;
    int want_cons, want_step;
    int want_func; // -1: unchanged
};

TEST_F(BkgdRec, CommonEnd)
{
    // The register recall step falls back to 0, while another step such as 17 is kept. DM recall
    // gets its function-key page back in both consoles; TMP_R gets it in the record console but
    // not in the file console.
    const CommonRow rows[] = {
        {CONS_MODE_BKGDREC, 0, DLG_STEP_RCL_REG, CONS_MODE_DM, 0, -1},
        {CONS_MODE_BKGDREC, 0, 17, CONS_MODE_DM, 17, -1},
        {CONS_MODE_BKGDREC, DLG_MODE_DM_RECALL, 0, CONS_MODE_DM, 0, DISP_FUNC_KEY_DM_RECALL},
        {CONS_MODE_BKGDREC, DLG_MODE_TMP_R, 0, CONS_MODE_DM, 0, DISP_FUNC_KEY_TMP_R},
        {CONS_MODE_FILE, DLG_MODE_TMP_R, 0, CONS_MODE_FILE, 0, -1},
        {CONS_MODE_FILE, DLG_MODE_DM_RECALL, DLG_STEP_RCL_REG, CONS_MODE_FILE, 0, DISP_FUNC_KEY_DM_RECALL},
    };
    for (const CommonRow &r : rows) {
        disp_init_info();
        // Page 1 is a known start value, so rows with want_func -1 can show that the page was left
        // alone.
        disp_set_func(1);
        keycode_set_cons_mode(r.cons);
        keycode_set_dlg_mode(r.dlg_mode);
        keycode_set_dlg_step(r.dlg_step);
        // An error is put up first, so the checks below prove that it is cleared.
        disp_set_dlg_err(DISP_ERROR_MSG_AX_REC, 1);
        bkgd_rec_res_common_stop();
        EXPECT_EQ(keycode_get_cons_mode(), r.want_cons);
        EXPECT_EQ(keycode_get_dlg_step(), r.want_step);
        EXPECT_EQ(disp_get_func(), r.want_func < 0 ? 1u : static_cast<UINT>(r.want_func));
        // The error line is cleared without beep.
        EXPECT_EQ(dlg().err, 0u);
        EXPECT_EQ(dlg().disp_err_beep, 0);
    }
}

TEST_F(BkgdRec, Stopped)
{
    edits({1});
    bkgd_rec_set_edtnum(1);
    // A stop leaves the console as a normal end does, but the edit stays unmarked and no backup is
    // requested.
    bkgd_rec_res_stop();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_FALSE(recorded(1));
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

// One error code with the device ids in its bitmap. The field ends tells whether the record is
// over, and lgid whether the message is shown with the device list.
struct ErrRow {
    int code;
    std::vector<uint32_t> ids;
    bool ends;
    int msg;  // -1: nothing shown
    bool lgid;
};

TEST_F(BkgdRec, ErrorAnswers)
{
    // Codes 0, 1, 4 and 5 let the record go on, and 5 shows nothing at all. Code 10 depends on the
    // bitmap: P1 alone gives the load message, but an FM id in it, even next to P1, gives the
    // recall message. Code 12 and the 0xE codes show the unknown message without a list although
    // ids were sent.
    const ErrRow rows[] = {
        {0, {}, false, DISP_ERROR_MSG_AX_SWER, false},
        {1, {}, false, DISP_ERROR_MSG_AX_MIXER, false},
        {4, {}, false, DISP_ERROR_MSG_AX_REC, false},
        {5, {LOGID_P1}, false, -1, false},
        {2, {LOGID_P1}, true, DISP_ERROR_MSG_AX_DEV, true},
        {3, {LOGID_P1}, true, DISP_ERROR_MSG_AX_CUEUP, true},
        {6, {LOGID_P1}, true, DISP_ERROR_MSG_AX_CF_LEARN, true},
        {9, {LOGID_P1}, true, DISP_ERROR_MSG_AX_REC_INHIBIT, true},
        {10, {LOGID_P1}, true, DISP_ERROR_MSG_LOAD_FILE, true},
        {10, {LOGID_P1, LOGID_FM1 + 2}, true, DISP_ERROR_MSG_RECALL_FILE, true},
        {10, {LOGID_FM1 + 7}, true, DISP_ERROR_MSG_RECALL_FILE, true},
        {7, {}, true, DISP_ERROR_MSG_UNKNOWN, false},
        {11, {}, true, DISP_ERROR_MSG_UNKNOWN, false},
        {12, {LOGID_P1}, true, DISP_ERROR_MSG_UNKNOWN, false},
        {0xE1, {LOGID_P1}, true, DISP_ERROR_MSG_UNKNOWN, false},
        {0xE2, {LOGID_P1}, true, DISP_ERROR_MSG_UNKNOWN, false},
    };
    for (const ErrRow &r : rows) {
        // Starting from a blank display in each row keeps the message of the row before from
        // passing as this row's result.
        disp_init_info();
        keycode_set_cons_mode(CONS_MODE_BKGDREC);
        ax_console_clear_err_lgid();
        uint8_t data[13] = {static_cast<uint8_t>(r.code)};
        uint32_t w[3] = {};
        // An id selects word id / 32 and bit id % 32; id 40, for example, is bit 8 of word 1.
        for (uint32_t id : r.ids)
            w[id / 32] |= 1u << (id % 32);
        // The words follow the code byte with the high byte first. Word 1 holding 0x100 fills
        // data[5] to data[8] with 00 00 01 00.
        for (int i = 0; i < 3; i++)
            for (int b = 0; b < 4; b++)
                data[1 + 4 * i + b] = static_cast<uint8_t>(w[i] >> (24 - 8 * b));
        // The bitmap has to be stored before the error is handled, because bkgd_rec_res_err
        // receives the code alone.
        ax_console_set_err_lgid(data);
        bkgd_rec_res_err(r.code);
        EXPECT_EQ(keycode_get_cons_mode(), r.ends ? CONS_MODE_DM : CONS_MODE_BKGDREC) << "code " << r.code;
        if (r.msg < 0) {
            EXPECT_EQ(dlg().disp_err, 0) << "code " << r.code;
            continue;
        }
        EXPECT_EQ(dlg().err, static_cast<UINT>(r.msg)) << "code " << r.code;
        // The beep goes with errors that end the record; one that lets it continue is shown
        // silently.
        EXPECT_EQ(dlg().disp_err_beep, r.ends ? 1 : 0) << "code " << r.code;
        EXPECT_EQ(dlg().err_typ, r.lgid ? DISP_ERR_TYP_LGID : DISP_ERR_TYP_NORMAL) << "code " << r.code;
        if (r.lgid) {
            // The display must hold the same three words that were packed above, which also checks
            // the byte order.
            for (int i = 0; i < 3; i++) {
                EXPECT_EQ(dlg().err_lgid[i], w[i]) << "code " << r.code;
            }
        }
    }
}

TEST_F(BkgdRec, EndingErrorAbortsATransferInTheRegisterStep)
{
    keycode_set_dlg_step(DLG_STEP_RCL_REG);
    set_reg_xfer_pending(1);
    // Code 2 ends the record, so the recall step is left and the transfer belonging to it is
    // aborted too.
    bkgd_rec_res_err(2);
    EXPECT_EQ(reg_xfer_pending(), 0);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
    // An error that lets the record go on keeps the transfer.
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    // The ending error cleared both the step and the transfer, so both are set up again for the
    // code that lets the record continue.
    keycode_set_dlg_step(DLG_STEP_RCL_REG);
    set_reg_xfer_pending(1);
    bkgd_rec_res_err(0);
    EXPECT_EQ(reg_xfer_pending(), 1);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_REG);
}

} // namespace
