// The file-record console and the frame-memory clip record: the CLIP REC
// dialog's steps (frame memory, kind, name) with the panel's answers, the
// start of the record as an automatic edit, the keys while it runs and the
// panel's results.
#include "zekmain/frec_console/frec_console.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/frec_console/frec_local.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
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

// Carries a frame-memory clip record from the dialog to the panel and handles what comes back.
// keycode_dlgmod_clip_rec walks through source, kind and name; between those steps the dialog
// waits for the panel with the PF keys paused, and each fm_clip_rcv_ function acts only in its own
// step. Two of the waits need two answers, which may come in either order and are collected as
// bits in FmClipDlgInfStep and FmClipPreChkStep until both make 3. The choices live in
// FmClipRecData, cleared whenever the dialog opens. fm_clip_rec_start then turns the current edit
// into Plan by way of Src and sends it, and the frec_res_ functions deal with the outcome.
uint32_t FmClipDlgInfStep;
uint32_t FmClipPreChkStep;

namespace frec {

const char kProhibitCtrl[] = {'\x0A', '\xA2', '\xA3', '\xA6', '\xA7', '\xAA', '\xAB',
                              '\xA0', '\xA1', '\xAE', '\xAF', '\0'};

// Shared by successive starts and wiped by start_common. start_refused reads its error from Src,
// so it has to run before another start begins.
AX_DATA Plan;
AX_SRC_DATA Src;

// High byte first: 00 00 01 2C gives 300. The cast before the shift keeps a top byte of 0x80 or
// more from overflowing a signed int.
uint32_t be32(const uint8_t *p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

uint8_t dev_byte(uint8_t id) { return id == LOGID_R ? uint8_t(LOGID_R1) : id; }

void set_dialog(int mode, int step, unsigned row)
{
    keycode_set_dlg_mode(mode);
    keycode_set_dlg_step(step);
    disp_set_func(row);
}

void error_texts(int title)
{
    disp_set_dlg_title(title);
    disp_set_dlg_msg_fst(0);
    disp_set_dlg_msg_snd(0);
    disp_set_dlg_ctrl(0);
    disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
}

bool dm_uses_src(const DM_DATA *dm, LOGID id)
{
    if (dm_get_fromsrc(dm) == id || dm_get_audiosrc(dm) == id)
        return true;
    // A CUT has no "to" side, so a source left there does not count as used.
    if (dm_get_efftype(dm) != DM_EFF_CUT && dm_get_tosrc(dm) == id)
        return true;
    uint32_t c[3] = {0, 0, 0};
    dm_get_csrc(dm, DM_CSRC, c);
    // One bit for each id: id 40 is bit 8 of word 1. The range test comes first so that the index
    // stays inside the array.
    return id < LOGID_MAX && (c[id / 32] >> (id % 32) & 1u) != 0;
}

int32_t checked_rec_dur()
{
    const DC_TIME &t = dc_get_cur_dcdata()->bkg.rec.time;
    // -1 stands for "no checked duration"; the free-space test treats a negative value as no
    // requirement.
    return (t.set_map & DC_MASK_DUR) != 0 ? t.dur : -1;
}

void pad_line(char *out, unsigned size)
{
    // One byte more than a pad line, with the end set by hand, so a completely filled line is
    // still terminated. The copy is then cut to the caller's size.
    char line[TXTPAD_LINE_SIZE + 1] = {};
    txtpad_get_data(0, line);
    line[TXTPAD_LINE_SIZE] = 0;
    std::snprintf(out, size, "%s", line);
}

void open_pad(uint32_t count, const char *text)
{
    scrpad_data_clear(scrpad_get_cur_scrdata());
    txtpad_set_condition(count, 1, "", kProhibitCtrl);
    if (text != nullptr && text[0] != 0)
        txtpad_set_data(0, text);
}

void start_common()
{
    keycode_init_dlg();
    std::memset(&Plan, 0, sizeof(Plan));
    std::memset(&Src, 0, sizeof(Src));
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    // The store record points at the temporary DM, which fm_clip_rec_start fills with its working
    // copy of the edit.
    if (str != nullptr)
        str->pDm = dm_get_tmp_dmdata();
    if (keycode_const_reg_get_index() != 0)
        keycode_const_reg_set_index(0);
}

void start_refused(DM_DATA *dm, int mode, int resume_step, int title)
{
    // An unknown error names no device and gets a plain message. The others go through the reel
    // dialog first, and the error with its logical id is shown only when dm_recall_unmnt reports
    // nothing.
    if (Src.ax_err.err_stat == DISP_ERROR_MSG_UNKNOWN) {
        error_texts(title);
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
    disp_dm_all_in_out_dur();
    drct_set_reel_set_dlg(mode, resume_step);
    if (dm_recall_unmnt(dm)) {
        disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
        return;
    }
    event_set_dlg(0);
    // The title and message lines are replaced only while no background dialog is open.
    if (keycode_get_bkgd_dlg_mode() == DLG_MODE_INIT)
        error_texts(title);
    disp_set_dlg_err_lgid(Src.ax_err.err_stat, Src.ax_err.err_lgid, 1);
}

// Called once the plan has been accepted for sending. The checks ran on a copy of the edit, so the
// send marks they left there are carried over to the edit itself.
void start_run(DM_DATA *dm, const DM_DATA *copy, int mode, int step)
{
    keycode_set_cons_mode(CONS_MODE_FREC);
    set_dialog(mode, step, 0);
    const uint32_t tag = dm_get_edittag(copy);
    if (tag & DM_EDITTAG_EFF_SEND)
        dm_set_eff_send(dm);
    if (tag & DM_EDITTAG_SWVP_SEND)
        dm_set_swvp_send(dm);
    if (tag & DM_EDITTAG_SWVP_R_SEND)
        dm_set_swvp_r_send(dm);
    ax_console_clear_err_lgid();
    keycode_set_next_dlg_mode(0);
    keycode_set_next_dlg_step(0);
    keycode_set_cur_ax_mode(static_cast<uint32_t>(mode), static_cast<uint32_t>(step));
    // The PF keys stay paused when the run begins; fm_clip_rcv_pre_chk resumes them only when the
    // start fails.
    pause_pfkey();
}

} // namespace frec

using namespace frec;

namespace {

constexpr uint16_t kTxtEnter = 0x000A, kTxtRet = 0x000D, kF1 = 0x1053, kF2 = 0x1054, kF8 = 0x105A,
                   kAllStop = 0x1039, kRegXfer = 0xF00C, kRegRecall = 0xF00F;
constexpr uint8_t kDevRecording = 3; // device status " REC"
constexpr uint32_t kUnknown = 0xFFFFFFFFu;
constexpr int32_t kClipMin = 4;      // fields: the shortest clip is two frames

FM_CLIP_REC_DATA FmClipRecData;

DM_DATA *cur() { return dm_get_cur_dmdata(); }

void clip_error(int err)
{
    keycode_init_dlg();
    error_texts(DISP_DLG_TITLE_CLIP_REC);
    disp_set_dlg_err(err, 1);
}

// The switcher must leave the editor its control and enable it or its
// preview bus.
int fm_clip_chk_stup()
{
    const uint8_t ctl = zek_setup_get_swer_control(zek_setup_get_cur_setup_data());
    if (ctl == 1 || ctl == 3)
        return DISP_ERROR_MSG_AX_CANNOT_EX;
    if (!zekKtrGetEditorEnable() && !zekKtrGetEditorPvwBusEnable())
        return DISP_ERROR_MSG_AX_CANNOT_EX;
    return 0;
}

// No frame memory may play into the edit that records into one.
int fm_clip_chk_ilgl_src()
{
    for (LOGID id = LOGID_FM1; id <= LOGID_FM8; ++id)
        if (dm_uses_src(cur(), id))
            return DISP_ERROR_MSG_AX_CANNOT_EX_ILGL_SRC;
    return 0;
}

int fm_clip_checks()
{
    // Made when the dialog opens and again when the name is entered, since setup or sources may
    // have changed between the two. The setup error wins if both apply.
    const int err = fm_clip_chk_stup();
    return err != 0 ? err : fm_clip_chk_ilgl_src();
}

bool other_fm(const uint8_t *data, const char *who)
{
    // The first byte of an answer is the frame memory it is about. A different one belongs to
    // another request and must not be mixed into this record.
    if (data[0] == FmClipRecData.src)
        return false;
    std::fprintf(stderr, "%s:msg_id=%d(%d)\n", who, data[0], FmClipRecData.src);
    return true;
}

// The kind was chosen (or skipped): the default name and the free space.
void fm_clip_read_dlg_inf()
{
    // Step and collected bits are set before the two requests go out, so that the answers find the
    // dialog ready for them in fm_clip_rcv_dlg_inf.
    keycode_set_dlg_step(DLG_STEP_CLIP_REC_RD_DLG_INF);
    pause_pfkey();
    FmClipDlgInfStep = 0;
    pclPipSendFmDefNameReq(FmClipRecData.src);
    pclPipSendFileRecMemReq(FmClipRecData.src);
}

void fm_clip_rec_name_main(uint16_t key)
{
    if (key == kTxtRet) {
        txtpad_end();
        keycode_init_dlg();
        return;
    }
    if (key != kTxtEnter)
        return;
    char line[TXTPAD_LINE_SIZE + 1];
    pad_line(line, sizeof line);
    // ENTER on an empty pad is ignored and the dialog stays at the name.
    if (line[0] == 0)
        return;
    const int err = fm_clip_checks();
    if (err != 0) {
        txtpad_end();
        clip_error(err);
        return;
    }
    fm_clip_set_name(line, FmClipRecData.name);
    // Cleared before the requests are sent, so that only answers to this name are counted. The
    // free space is asked for again because it may have changed since the name step was opened.
    FmClipPreChkStep = 0;
    keycode_set_dlg_step(DLG_STEP_CLIP_REC_PRE_CHK);
    pause_pfkey();
    pclPipSendFileRecSetName(FmClipRecData.src, FmClipRecData.name);
    pclPipSendFileRecMemReq(FmClipRecData.src);
    txtpad_end();
}

// An answer can arrive after the dialog was closed or has moved on, so both the mode and the step
// have to match.
bool in_step(int step) { return keycode_get_dlg_mode() == DLG_MODE_CLIP_REC && keycode_get_dlg_step() == step; }

// Bytes 1-4 hold the length for kind 0 and bytes 5-8 the one for kind 1. While no kind has been
// chosen (255) the first is read.
uint32_t chosen_len(const uint8_t *data) { return be32(data + (FmClipRecData.clip_type == 1 ? 5 : 1)); }

} // namespace

void frec::clip_reset()
{
    std::memset(&FmClipRecData, 0, sizeof FmClipRecData);
    // 255 marks a kind not yet chosen, which 0 could not do because it is a valid kind. The source
    // and the free lengths get their own "none" values for the same reason.
    FmClipRecData.clip_type = 255;
    FmClipRecData.src = LOGID_PGM_MAX;
    FmClipRecData.free_dur[0] = FmClipRecData.free_dur[1] = kUnknown;
    FmClipDlgInfStep = FmClipPreChkStep = 0;
}

void frec_reset()
{
    clip_reset();
    ddr_reset();
}

namespace {
struct FrecInit {
    // Runs during static initialisation, so the clip data holds its "none" values even before a
    // dialog has been opened. Whatever frec_reset calls must therefore not depend on objects
    // constructed in other source files.
    FrecInit() { frec_reset(); }
};
FrecInit frec_init;
} // namespace

FM_CLIP_REC_DATA *fm_clip_get_rec_data() { return &FmClipRecData; }

uint32_t fm_clip_get_rec_src_id()
{
    const uint8_t src = FmClipRecData.src;
    // A cleared record holds LOGID_PGM_MAX, which lies outside the frame memories and comes back
    // as "none".
    return src >= LOGID_FM1 && src <= LOGID_FM8 ? src : static_cast<uint32_t>(LOGID_PGM_MAX);
}

void fm_clip_set_name(const char *line, char out[5])
{
    static constexpr char kBad[] = " \"*,./:;<>?\\|";
    // Five zeroed bytes and at most four characters written keep the name terminated.
    std::memset(out, 0, 5);
    // "A:1 B" becomes "A_1_": the colon and the space are replaced and the fifth character is cut.
    // The loop stops at the terminator, which strchr would otherwise find in any string.
    for (int i = 0; i < 4 && line[i] != 0; ++i)
        out[i] = std::strchr(kBad, line[i]) != nullptr ? '_' : line[i];
}

// ---- dialog -------------------------------------------------------------------------

void fm_clip_init_dlg()
{
    // The dialog opens only from the DM console, so a request made while a record is running has
    // no effect.
    if (keycode_get_cons_mode() != CONS_MODE_DM)
        return;
    const int err = fm_clip_checks();
    if (err != 0) {
        clip_error(err);
        return;
    }
    clip_reset();
    set_dialog(DLG_MODE_CLIP_REC, DLG_STEP_CLIP_REC_SRC, DISP_FUNC_KEY_FM);
}

void fm_clip_shrtcut_rec()
{
    disp_dm_rec_src(dm_get_rec(cur()));
    fm_clip_init_dlg();
}

void keycode_dlgmod_clip_rec(uint16_t key)
{
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_CLIP_REC_SRC:
        if (key < kF1 || key > kF8)
            return;
        // The function keys and the frame memories both run in order: F3, 0x1055, gives LOGID_FM1
        // + 2.
        FmClipRecData.src = static_cast<uint8_t>(LOGID_FM1 + (key - kF1));
        keycode_set_dlg_step(DLG_STEP_CLIP_REC_RD_FMBRD);
        // Paused until fm_clip_rcv_fmbrd receives the answer, so that a running PF key sequence
        // does not run ahead of the dialog.
        pause_pfkey();
        pclPipSendFmInfoReq(FmClipRecData.src);
        return;
    case DLG_STEP_CLIP_REC_CLIP:
        if (key != kF1 && key != kF2)
            return;
        FmClipRecData.clip_type = key == kF1 ? 0 : 1;
        fm_clip_read_dlg_inf();
        return;
    case DLG_STEP_CLIP_REC_NAME:
        fm_clip_rec_name_main(key);
        return;
    default:
        return;
    }
}

void fm_clip_rcv_fmbrd(const uint8_t *data)
{
    // Comes before the step test, so that the keys resume even when the answer is too late to be
    // used.
    continue_pfkey();
    if (!in_step(DLG_STEP_CLIP_REC_RD_FMBRD))
        return;
    if (other_fm(data, __func__)) {
        keycode_set_dlg_step(DLG_STEP_CLIP_REC_SRC);
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
    // Bit 1 lets the operator choose the kind. With bit 0 alone the choice is skipped and the kind
    // stays 255. With neither, the frame memory cannot be used and the dialog goes back to the
    // source.
    if (data[1] & 2) {
        disp_dm_rec_src(static_cast<LOGID>(FmClipRecData.src));
        keycode_set_dlg_step(DLG_STEP_CLIP_REC_CLIP);
        disp_set_func(DISP_FUNC_KEY_CLIP_REC_CLIP);
    } else if (data[1] & 1) {
        fm_clip_read_dlg_inf();
    } else {
        keycode_set_dlg_step(DLG_STEP_CLIP_REC_SRC);
        disp_set_dlg_err(DISP_ERROR_MSG_AX_SWER, 1);
    }
}

void fm_clip_rcv_dlg_inf(int answer, const uint8_t *data)
{
    if (!in_step(DLG_STEP_CLIP_REC_RD_DLG_INF)) {
        continue_pfkey();
        return;
    }
    int err = 0;
    if (answer == 1) {
        // The first character of the default name; zero means there is no name to offer.
        if (data[1] == 0)
            err = DISP_ERROR_MSG_AX_SWER;
        else if (other_fm(data, __func__))
            err = DISP_ERROR_MSG_UNKNOWN;
        else {
            // The name arrives as four characters without a terminator, so one is added.
            std::memcpy(FmClipRecData.def_name, data + 1, 4);
            FmClipRecData.def_name[4] = 0;
            FmClipDlgInfStep |= 1;
        }
    } else if (answer == 2) {
        if (other_fm(data, __func__))
            err = DISP_ERROR_MSG_UNKNOWN;
        else if (chosen_len(data) == kUnknown)
            err = DISP_ERROR_MSG_AX_SWER;
        else {
            // Both lengths are kept, although only the one for the chosen kind was tested.
            FmClipRecData.free_dur[0] = be32(data + 1);
            FmClipRecData.free_dur[1] = be32(data + 5);
            FmClipDlgInfStep |= 2;
        }
    } else {
        std::fprintf(stderr, "[%s]:dlg inf step err (%x)\n", __func__, answer);
        err = DISP_ERROR_MSG_UNKNOWN;
    }
    if (err != 0) {
        continue_pfkey();
        // Goes back to the last step where the operator had a choice: the kind if one was chosen,
        // otherwise the source. The other answer, if still on its way, then fails the step test.
        keycode_set_dlg_step(FmClipRecData.clip_type < 2 ? DLG_STEP_CLIP_REC_CLIP : DLG_STEP_CLIP_REC_SRC);
        disp_set_dlg_err(err, 1);
        return;
    }
    // With only one of the two answers in, the dialog keeps waiting and the PF keys stay paused.
    if (FmClipDlgInfStep != 3)
        return;
    continue_pfkey();
    set_dialog(DLG_MODE_CLIP_REC, DLG_STEP_CLIP_REC_NAME, 0);
    disp_dm_rec_src(static_cast<LOGID>(FmClipRecData.src));
    open_pad(4, FmClipRecData.def_name);
    // Settled only now, because the error path above needs 255 to tell that the kind step was
    // skipped.
    if (FmClipRecData.clip_type == 255)
        FmClipRecData.clip_type = 0;
}

void fm_clip_rcv_pre_chk(int answer, const uint8_t *data)
{
    if (!in_step(DLG_STEP_CLIP_REC_PRE_CHK)) {
        continue_pfkey();
        return;
    }
    int err = 0;
    if (answer == 1) {
        if (other_fm(data, __func__))
            err = DISP_ERROR_MSG_UNKNOWN;
        else if (data[1] == 0)
            err = DISP_ERROR_MSG_CLIP_NAME_CFT;
        else if (data[1] != 1)
            err = DISP_ERROR_MSG_AX_SWER;
        else
            FmClipPreChkStep |= 1;
    } else if (answer == 2) {
        const uint32_t len = chosen_len(data);
        const int32_t need = checked_rec_dur();
        if (other_fm(data, __func__))
            err = DISP_ERROR_MSG_UNKNOWN;
        else if (len == kUnknown)
            err = DISP_ERROR_MSG_AX_SWER;
        else if (len < uint32_t(kClipMin) || (need >= 0 && len < uint32_t(need)))
            err = DISP_ERROR_MSG_FM_MEM;
        else
            FmClipPreChkStep |= 2;
    } else {
        std::fprintf(stderr, "[%s]:pre chk step err (%x)\n", __func__, answer);
        err = DISP_ERROR_MSG_UNKNOWN;
    }
    if (err != 0) {
        // The pad was closed when the name was sent, so it is started again for the operator to
        // correct the name.
        txtpad_start();
        continue_pfkey();
        keycode_set_dlg_step(DLG_STEP_CLIP_REC_NAME);
        disp_set_dlg_err(err, 1);
        return;
    }
    if (FmClipPreChkStep != 3)
        return;
    // A refused start has already put up its own error. Only the keys and the recorder display
    // remain to be restored here.
    if (fm_clip_rec_start() != 1) {
        continue_pfkey();
        disp_dm_rec_src(dm_get_rec(cur()));
    }
}

// ---- start ----------------------------------------------------------------------------

int fm_clip_rec_start()
{
    start_common();
    // Any frame memory that is recording blocks the start, not just the chosen one.
    for (LOGID id = LOGID_FM1; id <= LOGID_FM8; ++id)
        if (get_dev_status(static_cast<int32_t>(id)) == kDevRecording) {
            error_texts(DISP_DLG_TITLE_CLIP_REC);
            disp_set_dlg_err(DISP_ERROR_MSG_AX_CANNOT_EX, 1);
            return 0;
        }
    DM_DATA *dm = cur();
    if (!butt_edit_mark_in(dm, 0)) {
        error_texts(DISP_DLG_TITLE_CLIP_REC);
        disp_set_dlg_err(DISP_ERROR_MSG_MARK, 1);
        return 0;
    }
    dm_conv_dev_tctype(dm);
    const LOGID fm = static_cast<LOGID>(FmClipRecData.src);
    // The frame memory being recorded must not be selected as a source while the plan's source
    // data is built. Its bit is taken out here and put back before the result is tested, so that a
    // refused start keeps the operator's selection.
    const bool selected = fm < LOGID_MAX && (SourceSelect[fm / 32] >> (fm % 32) & 1u) != 0;
    if (selected)
        SourceSelect[fm / 32] &= ~(1u << (fm % 32));
    DC_DATA *dc = dc_get_cur_dcdata();
    decision_check(dm, dc, 7);
    DM_DATA *tmp = dm_get_tmp_dmdata();
    // The two steps below may alter the edit, so they work on a copy and the operator's edit stays
    // as it was. The check is repeated after each one that reports a change.
    dm_copy_dmdata(tmp, dm);
    if (fm_clip_dmdata_remake(tmp, dc))
        decision_check_force(tmp, dc, 7);
    if (fm_clip_dmdata_adddur(tmp, dc))
        decision_check_force(tmp, dc, 7);
    ax_create_src_data(&Src, 2);
    const int possible = ax_file_rec_check_possible(&Src, &Plan);
    if (selected)
        SourceSelect[fm / 32] |= 1u << (fm % 32);
    if (possible != 1) {
        start_refused(dm, DLG_MODE_CLIP_REC, DLG_STEP_CLIP_REC_PRE_CHK, DISP_DLG_TITLE_CLIP_REC);
        return 0;
    }
    // Stops at the first failure, so an incomplete plan is not sent.
    if (ax_clip_rec_create_data(&Plan, &Src) == -1 || ax_send_data(&Plan) != 0) {
        // Nothing runs on the panel: the DM console stays.
        error_texts(DISP_DLG_TITLE_CLIP_REC);
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return 0;
    }
    start_run(dm, tmp, DLG_MODE_CLIP_REC, DLG_STEP_CLIP_RECORDING);
    return 1;
}

void fm_clip_disp_fm_rec() { disp_dm_rec_src(static_cast<LOGID>(FmClipRecData.src)); }

// ---- file-record console ---------------------------------------------------------------

int frec_chk_dlg_vld() { return keycode_get_cons_mode() == CONS_MODE_DM ? 1 : 0; }

void frec_restore_disp_rec_id(int dlg_mode)
{
    // Acts only when a record dialog has been left. If the dialog is still one of the two record
    // dialogs, the record source on display remains right.
    if (dlg_mode != DLG_MODE_CLIP_REC && dlg_mode != DLG_MODE_DDR_REC)
        return;
    const int now = keycode_get_dlg_mode();
    if (now == DLG_MODE_CLIP_REC || now == DLG_MODE_DDR_REC)
        return;
    disp_dm_rec_src(dm_get_rec(cur()));
}

void keycode_file_rec(uint16_t key, int cont)
{
    if (ax_src_sel_main(key, cont))
        return;
    if (key == kRegXfer || key == kRegRecall) {
        file_reg_evnt(key);
        return;
    }
    // Unlike the register keys above, ALL STOP goes on to source selection and device control
    // after stopping the panel and the file transfer.
    if (key == kAllStop) {
        pclPipSendAxStop(3);
        file_transfer_reg_abort();
    }
    keycode_src_sel(key, cont, 0);
    dev_ctrl_man_ctrl(key, 0);
}

void frec_res_ok()
{
    disp_dm_rec_src(dm_get_rec(cur()));
    ax_console_res_ok();
}

void frec_res_stop()
{
    disp_dm_rec_src(dm_get_rec(cur()));
    ax_console_res_stop();
}

void frec_res_err(int code)
{
    // The console handles the error first, because it may change the console mode. The recorder is
    // shown again only if that leaves the DM console active.
    ax_console_res_err(code);
    if (keycode_get_cons_mode() == CONS_MODE_DM)
        disp_dm_rec_src(dm_get_rec(cur()));
}
