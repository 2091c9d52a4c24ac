// Edit-mode keys (1ST EDIT, ASSEMBLE, video and audio insert), the edit
// number of the next edit, the temporary recorder and the pre-read setting.
#include <cstdio>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"

namespace {

// Changes the current DM record key by key. The keycode_dmmod_* handlers either act at once or
// open a dialog by setting its mode, step and function row, and the keycode_dlgmod_* handlers then
// take that dialog's keys. Edit-mode keys first ask keycode_editmode_target() for their record:
// while the LM dialog edits an old or new edit-mode word this is a scratch copy, and the changed
// word is written back afterwards. AUDIO, ASSEMBLE, 1ST EDIT and the insert presets share
// EditMode_Audio_B, so the order in which they are pressed decides what AUDIO can bring back.
constexpr uint32_t kAudioBits = 0x7FFF8u; // edit-mode bits 3-18
// The DM_EDITMODE_* values are bit numbers, so they are shifted into a mask here. The mask is
// cleared wherever audio channels are switched on by AUDIO or by a preset.
constexpr uint32_t kExclusive = (1u << DM_EDITMODE_1STEDIT) | (1u << DM_EDITMODE_ASSEMBLE);
constexpr uint32_t kRecalledTag = 0x2; // edit tag bit 1: an edit recalled from the list

// Audio channels switched off by AUDIO or replaced by ASSEMBLE or 1ST EDIT.
uint32_t EditMode_Audio_B = 0;
// The page of audio-insert presets on F1-F9 (0-2).
int Stup_Audio_Insert_Page = 0;

// Function-key row of the insert dialog; it is set again after each page change so that F1-F9 show
// the new page.
constexpr int kInsertRow = 216;

// The channel keys and their edit-mode bits.
struct ChannelKey {
    uint16_t key;
    // A bit number, not a mask: keycode_dmmod_set_ch() hands it on unshifted.
    uint32_t bit;
};
// The key codes of A1-A8 follow no order, so each key is listed with its bit instead of being
// computed. A key may stand here only once, as the search in keycode_dmmod_EditMode() does not
// stop at a match and a second row would toggle again.
constexpr ChannelKey kChannelKeys[] = {
    {0x1016, DM_EDITMODE_VIDEO},                                                     // VIDEO
    {0x1144, DM_EDITMODE_AUDIO1 + 0},  {0x1148, DM_EDITMODE_AUDIO1 + 1},             // A1, A2
    {0x114D, DM_EDITMODE_AUDIO1 + 2},  {0x1143, DM_EDITMODE_AUDIO1 + 3},             // A3, A4
    {0x1147, DM_EDITMODE_AUDIO1 + 4},  {0x114C, DM_EDITMODE_AUDIO1 + 5},             // A5, A6
    {0x1142, DM_EDITMODE_AUDIO1 + 6},  {0x1146, DM_EDITMODE_AUDIO1 + 7},             // A7, A8
    {0x1150, DM_EDITMODE_AUDIO1 + 8},  {0x1151, DM_EDITMODE_AUDIO1 + 9},             // A9, A10
    {0x1152, DM_EDITMODE_AUDIO1 + 10}, {0x1153, DM_EDITMODE_AUDIO1 + 11},            // A11, A12
    {0x1154, DM_EDITMODE_AUDIO1 + 12}, {0x1155, DM_EDITMODE_AUDIO1 + 13},            // A13, A14
    {0x1156, DM_EDITMODE_AUDIO1 + 14}, {0x1157, DM_EDITMODE_AUDIO1 + 15},            // A15, A16
};

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
bool recalled(const DM_DATA *dm) { return (dm_get_edittag(dm) & kRecalledTag) != 0; }
// Returns a reference into the record, so an assignment to it changes the record itself. Only the
// first edit-mode word is used here.
uint32_t &mode_word(DM_DATA *dm) { return dm_get_editmode(dm)[0]; }

// ASSEMBLE or 1ST EDIT on the target: the audio channels are remembered.
void set_exclusive(DM_DATA *dm, uint32_t bit)
{
    // With no audio channel on, the earlier memory is left alone. After AUDIO has switched A1 and
    // A2 off, a following ASSEMBLE thus does not overwrite the remembered pair with nothing.
    if (mode_word(dm) & kAudioBits)
        dm_lib_editmode_audio_copy(mode_word(dm), &EditMode_Audio_B);
    dm_set_editmode_on(dm, bit);
}

// Common body of the ASSEMBLE and 1ST EDIT dialogs; keys other than ENTER do nothing. A non-zero
// `close` ends the dialog and redraws. The scratch path passes 0, because there the open dialog is
// the LM one and has to stay.
void exclusive_dlg(uint16_t key, int close, DM_DATA *dm, uint32_t bit)
{
    if (!is_enter(key) || dm == nullptr)
        return;
    set_exclusive(dm, bit);
    if (close) {
        keycode_init_dlg();
        disp_dm_edit_mode();
    }
}

} // namespace

// ---- state --------------------------------------------------------------------

void keycode_editmode_reset()
{
    EditMode_Audio_B = 0;
    Stup_Audio_Insert_Page = 0;
}
void keycode_init_An_Buf() { EditMode_Audio_B = 0; }
uint32_t keycode_get_An_Buf() { return EditMode_Audio_B; }
void keycode_set_An_Buf(uint32_t word) { EditMode_Audio_B = word; }
int keycode_get_dlgmod_Insert_Func_Stup_Page() { return Stup_Audio_Insert_Page; }
void keycode_init_dlgmod_Insert_Func_Stup_Page() { Stup_Audio_Insert_Page = 0; }
// Steps 0, 1, 2 and back to 0. Only the number changes; showing the row again is left to the
// caller.
void keycode_dlgmod_Insert_Func_Stup_Page() { Stup_Audio_Insert_Page = (Stup_Audio_Insert_Page + 1) % 3; }

// ---- edit-mode keys ------------------------------------------------------------

DM_DATA *keycode_editmode_target(DM_DATA *scratch, int *is_scratch)
{
    const int step = keycode_get_dlg_step();
    *is_scratch = 0;
    if (keycode_get_dlg_mode() == DLG_MODE_LM_MODIFY &&
        (step == DLG_STEP_LM_MOD_EDMD_OLD || step == DLG_STEP_LM_MOD_EDMD_NEW)) {
        const EDIT_NUM_DATA *num = edl_get_edit_num_data();
        dm_copy_dmdata(scratch, dm_get_cur_dmdata());
        // The scratch starts as a full copy of the current record, then gets the word being edited
        // in place of its own. The key handlers can so work on it as on any DM record, while the
        // current record stays unchanged.
        mode_word(scratch) = step == DLG_STEP_LM_MOD_EDMD_OLD ? num->old_editmode : num->new_editmode;
        *is_scratch = 1;
        return scratch;
    }
    return dm_get_cur_dmdata();
}

// Finds the target, applies the key, then either stores the scratch word or redraws. A key that
// belongs to no case returns early and causes neither.
void keycode_dmmod_EditMode(uint16_t keycode)
{
    // Being static, it keeps its contents between calls, but keycode_editmode_target() refills it
    // each time before it is used as the target.
    static DM_DATA scratch; // one DM record is too large for the stack
    int is_scratch = 0;
    DM_DATA *target = keycode_editmode_target(&scratch, &is_scratch);
    bool acted = false;
    for (const ChannelKey &c : kChannelKeys)
        if (c.key == keycode) {
            keycode_dmmod_set_ch(target, c.bit);
            acted = true;
        }
    if (!acted) {
        switch (keycode) {
        case DMK_AUDIO:
            keycode_dmmod_Audio(target);
            break;
        case DMK_F1:
        case DMK_F2:
        case DMK_F3:
        case DMK_F4:
        case DMK_F5:
        case DMK_F6:
        case DMK_F7:
        case DMK_F8:
        case DMK_F9:
            keycode_dlgmod_Insert_Func(keycode, target);
            break;
        case DMK_F10:
            keycode_dlgmod_Insert_Func_Stup_Page();
            break;
        case 0x1096: // ASMBL
            // In the LM dialog the key acts at once, as if ENTER had been pressed, with `close` 0.
            // Opening the ASSEMBLE dialog would overwrite the LM dialog's mode and step, which are
            // needed below for the write-back.
            if (is_scratch)
                keycode_dlgmod_Asmbl(DMK_ENTER, 0, target);
            else
                keycode_dmmod_Asmbl();
            break;
        case 0x1116: // 1ST-ED
            if (is_scratch)
                keycode_dlgmod_1stEd(DMK_ENTER, 0, target);
            else
                keycode_dmmod_1stEd();
            break;
        case 0x1097: // An
            // The insert dialog would replace the LM dialog in the same way, so An changes nothing
            // on the scratch copy.
            if (!is_scratch)
                keycode_dmmod_An();
            break;
        default:
            return;
        }
    }
    if (is_scratch) {
        EDIT_NUM_DATA *num = edl_get_edit_num_data();
        // The step is read again to choose the word to store, so no branch above may move the step
        // while the scratch is in use. Only the mode word goes back; anything else changed in the
        // scratch is dropped.
        const int step = keycode_get_dlg_step();
        if (step == DLG_STEP_LM_MOD_EDMD_OLD)
            num->old_editmode = mode_word(target);
        else
            num->new_editmode = mode_word(target);
        keycode_set_dlg_step(step);
    } else {
        disp_dm_edit_mode();
    }
}

void keycode_dmmod_set_ch(DM_DATA *dm, uint32_t bit) { dm_lib_set_editmode_toggle(dm, bit); }

// Works as a switch over all audio channels. With A1 and A2 on (0x18), the first press remembers
// 0x18 and clears bits 3-18; the second finds no audio on and brings 0x18 back. Other bits, such
// as VIDEO, are not cleared with the audio. With no channel on and none remembered, nothing
// changes.
void keycode_dmmod_Audio(DM_DATA *dm)
{
    uint32_t &w = mode_word(dm);
    if (w & kAudioBits) {
        dm_lib_editmode_audio_copy(w, &EditMode_Audio_B);
        w &= ~kAudioBits;
    } else if (EditMode_Audio_B & kAudioBits) {
        // Audio insert does not stand together with ASSEMBLE or 1ST EDIT, so both go off before
        // the channels return.
        w &= ~kExclusive;
        dm_lib_editmode_audio_copy(EditMode_Audio_B, &w);
    }
}

// Only opens the dialog; the bit is set when ENTER reaches keycode_dlgmod_Asmbl(). 1ST EDIT works
// the same way.
void keycode_dmmod_Asmbl()
{
    keycode_set_dlg_mode(DLG_MODE_ASSEMBLE);
    keycode_set_dlg_step(DLG_STEP_INIT);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void keycode_dmmod_1stEd()
{
    keycode_set_dlg_mode(DLG_MODE_1STEDIT);
    keycode_set_dlg_step(DLG_STEP_INIT);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void keycode_dlgmod_Asmbl(uint16_t key, int close, DM_DATA *dm) { exclusive_dlg(key, close, dm, DM_EDITMODE_ASSEMBLE); }
void keycode_dlgmod_1stEd(uint16_t key, int close, DM_DATA *dm) { exclusive_dlg(key, close, dm, DM_EDITMODE_1STEDIT); }

void keycode_dmmod_An()
{
    // Each opening starts at preset page 0, whatever page was left last time.
    keycode_init_dlgmod_Insert_Func_Stup_Page();
    keycode_set_dlg_mode(DLG_MODE_INSERT);
    keycode_set_dlg_step(DLG_STEP_INIT);
    disp_set_func(kInsertRow);
}

// Each preset key changes the current record at once, so ENTER has nothing left to store and just
// closes the dialog.
void keycode_dlgmod_Insert(uint16_t key, int cont)
{
    (void)cont;
    if (is_enter(key)) {
        keycode_init_dlg();
    } else if (key >= DMK_F1 && key <= DMK_F9) {
        keycode_dlgmod_Insert_Func(key, dm_get_cur_dmdata());
        disp_dm_edit_mode();
    } else if (key == DMK_F10) {
        keycode_dlgmod_Insert_Func_Stup_Page();
        disp_set_func(kInsertRow);
    }
}

void keycode_dlgmod_Insert_Func(uint16_t key, DM_DATA *target)
{
    if (key < DMK_F1 || key > DMK_F9 || target == nullptr)
        return;
    // Relies on F1-F9 having consecutive codes: F1 gives index 0 and F9 gives 8, within the page
    // chosen by F10.
    const uint8_t index = static_cast<uint8_t>(key - DMK_F1);
    const uint32_t preset = zek_setup_get_aud_insert_key(zek_setup_get_cur_setup_data(),
                                                         static_cast<uint8_t>(Stup_Audio_Insert_Page), index);
    uint32_t &w = mode_word(target);
    // A preset is added while any of its audio channels is off, and switched off once all of them
    // are on. With a preset of A1 and A2 (0x18) and only A1 on (0x08), the first press gives 0x18
    // and the next gives 0.
    bool missing = false;
    for (uint32_t ch = DM_EDITMODE_AUDIO1; ch <= DM_EDITMODE_AUDIO16; ++ch)
        if ((preset >> ch & 1u) && !(w >> ch & 1u))
            missing = true;
    if (missing) {
        w |= preset;
        w &= ~kExclusive;
    } else {
        w ^= preset;
    }
    // The preset replaces whatever AUDIO had remembered. After a preset has switched the last
    // channel off, AUDIO therefore has nothing to restore.
    EditMode_Audio_B = 0;
}

// ---- edit number ------------------------------------------------------------------

void keycode_dmmod_edit_num()
{
    const int32_t n = lo_GetEditNumberNew();
    // 9999 is still given out; from 10000 on the dialog does not open. The check also keeps the
    // cast to 16 bits below from cutting the number.
    if (n > 9999) {
        keycode_init_dlg();
        disp_set_dlg_err(38, 1); // "EDIT# REACHED UPPER LIMIT"
        return;
    }
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    // The proposed number doubles as the lowest one the dialog accepts. The end of the range is
    // not used here and is set to 0xFFFF, the value that stands for no edit.
    num->start = static_cast<uint16_t>(n);
    num->end = 0xFFFF;
    keycode_set_dlg_mode(DLG_MODE_EDIT_NUM);
    keycode_set_dlg_step(DLG_STEP_INIT);
    disp_set_func(DISP_FUNC_KEY_NO);
}

// The number typed on the pad for the edit-number dialog: 1 with the value in
// *out, 0 for an empty pad, -1 for anything that is no edit number from
// `least` to 9999.
int keycode_edit_num_pad_value(const _SCRPAD_DATA *pad, uint16_t least, uint16_t *out)
{
    // A sign or a dot without digits is not an empty pad: it falls through to the next test and
    // gives -1.
    if (scrpad_get_cnt(pad) == 0 && scrpad_get_sign(pad) == SCRPAD_SIGN_NONE && !scrpad_get_dot_f(pad))
        return 0;
    if (scrpad_get_sign(pad) != SCRPAD_SIGN_NONE || scrpad_get_dot_f(pad))
        return -1;
    const int32_t v = scrpad_get_num(pad);
    // With `least` 12, 11 is refused and 12 to 9999 are taken. `*out` is written only on success,
    // so the caller's preset survives the other results.
    if (v < 0 || v < least || v > 9999)
        return -1;
    *out = static_cast<uint16_t>(v);
    return 1;
}

void keycode_dlgmod_edit_num(uint16_t key)
{
    if (!is_enter(key))
        return;
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // An empty pad leaves this value as it is, so ENTER alone accepts the proposed number.
    uint16_t value = num->start;
    const int r = keycode_edit_num_pad_value(pad, num->start, &value);
    if (r < 0) {
        // The dialog stays open with the pad in its error state, and no record has been changed
        // yet.
        scrpad_set_scr_err_stat(pad, 1, 3); // "ENTRY ERROR, INVALID EDIT#"
        return;
    }
    num->start = value;
    DM_DATA *dm = dm_get_cur_dmdata();
    // A recalled edit keeps its own number; the new one goes to the new-page record, which is not
    // the one shown, hence the redraw only for the current record.
    DM_DATA *target = recalled(dm) ? dm_get_new_page_dmdata() : dm;
    // Read before the number is set: the split multi-audio number follows only if it was equal to
    // the old one.
    const uint16_t old = dm_get_editnum(target);
    dm_set_editnum(target, value);
    if (target == dm)
        disp_dm_editnum();
    if (split_get_mlt_audio_edit_num() == old)
        split_set_mlt_audio_edit_num(value);
    scrpad_data_clear(pad);
    keycode_init_dlg();
}

// ---- temporary recorder --------------------------------------------------------------

void keycode_dmmod_TMP_R()
{
    keycode_set_dlg_mode(DLG_MODE_TMP_R);
    keycode_set_dlg_step(DLG_STEP_INIT);
    select_lgid(static_cast<int32_t>(dm_get_rec(dm_get_cur_dmdata())), 0);
    disp_set_func(frec_chk_dlg_vld() ? 194 : 195);
}

void keycode_dlgmod_Temp_R(uint16_t key)
{
    switch (key) {
    case DMK_F1:
        // F1 takes LOGID_R as it is, while a source key that yields LOGID_R is first translated to
        // the recorder in use.
        keycode_dlgmod_set_Temp_R(LOGID_R);
        return;
    case DMK_F5:
        fm_clip_init_dlg();
        return;
    case DMK_F6:
        vdcp_ddr_init_dlg();
        return;
    default:
        break;
    }
    int32_t id = LOGID_PGM_MAX;
    int cls = 0;
    if (!cnvrt_all_src_lgid(key, &id, &cls))
        return; // not a source key
    if (id == LOGID_R)
        id = multi_rec_trns_lgid(LOGID_R); // the recorder in use (R1-R4 with multi-recorders)
    // A refused device leaves the record unchanged and the dialog open, so another source can be
    // pressed.
    if (!keycode_dlgmod_set_Temp_R(static_cast<LOGID>(id)))
        disp_set_dlg_err(60, 1); // "ILLEGAL DEVICE TYPE"
}

// Returns 0 before touching anything when the id is neither up to LOGID_P12 nor one of R1-R4.
// Otherwise it stores the recorder, resets its DMC data, closes the dialog, redraws and returns 1.
int keycode_dlgmod_set_Temp_R(LOGID id)
{
    if (!(id <= LOGID_P12 || (id >= LOGID_R1 && id <= LOGID_R4)))
        return 0;
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_rec(dm, id);
    dm_set_dmc_valid_flag(dm, id, 0);
    dm_set_dmc_speed(dm, id, 1000);
    dm_set_dmc_type(dm, id, 0);
    // For any recorder but LOGID_R, in-points in state 4 are put back to state 1, over all ids and
    // not just the chosen one.
    if (id != LOGID_R)
        for (uint32_t i = 0; i < LOGID_MAX; ++i)
            if (dm_get_inpoint_stat(dm, i) == 4)
                dm_set_inpoint_stat(dm, i, 1);
    keycode_init_dlg();
    disp_dm_rec_src(id);
    disp_dm_tc_data(dm);
    writeInitialSpeed();
    return 1;
}

// ---- pre-read ---------------------------------------------------------------------

void keycode_dmmod_PreRead(uint16_t key)
{
    (void)key;
    DM_DATA *dm = dm_get_cur_dmdata();
    keycode_set_dlg_mode(DLG_MODE_PREREAD);
    // The step mirrors the stored value, 2 being the continue setting, so the dialog opens on what
    // the record holds.
    keycode_set_dlg_step(dm_get_prerd(dm) == 2 ? DLG_STEP_PREREAD_CONTINUE : DLG_STEP_PREREAD);
    disp_set_func(recalled(dm) ? 200 : 201);
}

void keycode_dlgmod_PreRead(uint16_t key)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    uint8_t value;
    switch (key) {
    case DMK_F1:
        value = 1;
        break;
    case DMK_F2:
        value = 0;
        break;
    case DMK_F3:
        // The continue setting is refused for a recalled edit, which also gets its own function
        // row when the dialog opens.
        if (recalled(dm))
            return;
        value = 2;
        break;
    default:
        return;
    }
    dm_set_prerd(dm, value);
    // The dialog stays open after a choice and only its step follows the new value, so the setting
    // can be changed again.
    keycode_set_dlg_step(value == 2 ? DLG_STEP_PREREAD_CONTINUE : DLG_STEP_PREREAD);
    disp_dm_rec_src(dm_get_rec(dm));
}
