// The SPLIT dialog. The side (in or out) is the dialog mode; the step says
// what a typed duration means: an advance or a delay of the audio (audio
// base) or of the video (video base), of all channels of a multi split or
// of the channel under the cursor. Even steps are advance steps, odd steps
// delay steps.
// CONV BASE describes the same edit on the other base: the points move by
// the split, the split turns its sign.
#include "zekmain/edit_console/keycode_split.h"

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// Side the dialog opens on next time. split_bkup_dlg_mode writes it and keycode_dmmod_split reads
// it, so a change of side outlives the closing of the dialog.
int Key_Dlg_Mode_Split = DLG_MODE_SPLIT_IN;
// Edit number the channel cursor belongs to. When the dialog opens on another number, the cursor
// goes back to 0.
uint16_t Mlt_Splt_Ad_Edit_Num = 0xFFFF;
// Channel cursor, counted from 1; 0 means that no single channel is chosen and a multi split is
// entered for the channels together. The DM calls count channels from 0, hence the "- 1" at those
// calls.
int Mlt_Splt_Ad_Cur = 0;
// Index of the last pop-up line shown, 0 to POPUP_LINE_MAX. Lines before it stay visible, so a
// higher value shows more channels, not other ones.
int Mlt_Splt_Popup_line = 0;

namespace {

constexpr uint32_t HMSF_MASK = 0x3F7F7F3Fu;
constexpr uint32_t NO_TIMECODE = 0xFFFFFFFFu;
constexpr int POPUP_LINE_MAX = 3;
constexpr int CHANNELS_PER_LINE = 4;

// How the split of a side is held: not at all, as one typed duration, as a mark on a source, or as
// a duration per channel.
enum : uint8_t { STAT_NONE = 0, STAT_DUR = 1, STAT_MARK = 2, STAT_MULTI = 3 };

enum : uint16_t {
    K_LEFT = 0x103C,
    K_UP = 0x103D,
    K_DOWN = 0x103E,
    K_RIGHT = 0x1040,
    K_LEFT_END = 0x10BC,
    K_LEFT_END2 = 0x113C,
    K_RIGHT_END = 0x10C0,
    K_RIGHT_END2 = 0x1140,
    K_TOP = 0x10C2,
    K_TOP2 = 0x113D,
    K_END = 0x10C4,
    K_END2 = 0x113E,
};

_DM_DATA *dm() { return dm_get_cur_dmdata(); }
// Index of the side in the DM and DC split tables: 0 is in, 1 is out. A dialog mode other than
// split-out counts as in.
int side() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }
bool multi_step(int step) { return step >= DLG_STEP_SPLIT_MA && step <= DLG_STEP_SPLIT_MAD; }
// The last channel the pop-up shows (4, 8, 12 or 16).
int last_shown() { return (Mlt_Splt_Popup_line + 1) * CHANNELS_PER_LINE; }

// Derives the step from the stored data again. It belongs after a change of a duration, the base,
// the side or the cursor, because split_get_dlg_step reads all four.
void choose_step() { split_set_dlg_step(split_get_dlg_step()); }

void pad_error() { scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, DISP_ERROR_MSG_SCR_TC_ENTRY); }
void pad_clear() { scrpad_data_init(scrpad_get_cur_scrdata()); }

void redraw_split()
{
    disp_dm_split();
    if (multi_step(keycode_get_dlg_step()))
        disp_popup();
}

void cursor_down()
{
    const int n = last_shown();
    Mlt_Splt_Ad_Cur = Mlt_Splt_Ad_Cur >= n ? 1 : Mlt_Splt_Ad_Cur + 1;
    choose_step();
}

void dur_set(TCDUR *d, int32_t fields) { TcSetDurData(d, fields, static_cast<uint8_t>(g_zek_frame_rate)); }

} // namespace

// ---- for the screen and the other consoles ------------------------------------

int keycode_get_mlt_audio_cur() { return Mlt_Splt_Ad_Cur; }
int keycode_get_sel_mlt_audio_ch() { return Mlt_Splt_Ad_Cur; }
int split_get_start_mlt_ch() { return 0; }
int split_get_end_mlt_ch()
{
    if (Mlt_Splt_Popup_line < 0 || Mlt_Splt_Popup_line > POPUP_LINE_MAX)
        return 0;
    return last_shown() - 1;
}
int split_get_dlg_mode() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }

void mlt_splt_popup_line_set(int line)
{
    if (line >= 0 && line <= POPUP_LINE_MAX)
        Mlt_Splt_Popup_line = line;
}

void split_set_mlt_audio_edit_num(uint16_t number) { Mlt_Splt_Ad_Edit_Num = number; }
uint16_t split_get_mlt_audio_edit_num() { return Mlt_Splt_Ad_Edit_Num; }

// Tells whether a side holds a channel duration other than zero. A channel without a record counts
// as zero.
int split_chk_mlt_audio_data(_DM_DATA *d, int s)
{
    for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch) {
        const TCDUR *x = dm_get_mlt_split_dur(d, s, ch);
        if (x != nullptr && x->tcfield != 0)
            return 1;
    }
    return 0;
}

// ---- steps ---------------------------------------------------------------------

int split_get_dlg_step()
{
    _DM_DATA *d = dm();
    const int s = side();
    const int32_t single = dm_get_split_dur(d, s)->tcfield;
    if (dm_get_dmbase(d) == 1)
        return single >= 1 ? DLG_STEP_SPLIT_VD : DLG_STEP_SPLIT_VA;
    if (dm_get_split_data_stat(d, s) != STAT_MULTI)
        return single > 0 ? DLG_STEP_SPLIT_AD : DLG_STEP_SPLIT_AA;
    // With no channel chosen, the single duration decides. The current step is asked too, so that
    // a delay picked while the duration is still zero is kept when the user changes from the
    // single to the multi split.
    if (Mlt_Splt_Ad_Cur <= 0 || Mlt_Splt_Ad_Cur > DM_SPLIT_AUDIO_MAX)
        return single > 0 || keycode_get_dlg_step() == DLG_STEP_SPLIT_AD ? DLG_STEP_SPLIT_MD : DLG_STEP_SPLIT_MA;
    const int32_t ch = dm_get_mlt_split_dur(d, s, Mlt_Splt_Ad_Cur - 1)->tcfield;
    // A channel without a duration takes the direction of the single split. With the single at 5,
    // a channel at 0 gives a delay step, but a channel at -3 an advance step.
    return ch > 0 || (ch == 0 && single > 0) ? DLG_STEP_SPLIT_MAD : DLG_STEP_SPLIT_MAA;
}

void mul_splt_popup_disp_set_info()
{
    disp_set_popup_info(static_cast<UINT>(DISP_POPUP_TYP_MLT_SPLIT_4_LINE + Mlt_Splt_Popup_line));
}

// Stores the step and fits the function key labels to it. The pop-up is set up only on the way
// from a single step to a multi step; a change of line within the multi steps has to call
// mul_splt_popup_disp_set_info itself, as split_sel_line does.
void split_set_dlg_step(int step)
{
    const int before = keycode_get_dlg_step();
    keycode_set_dlg_step(step);
    if (multi_step(step) && !multi_step(before))
        mul_splt_popup_disp_set_info();
    if (step == DLG_STEP_SPLIT_AA || step == DLG_STEP_SPLIT_AD)
        disp_set_func(DISP_FUNC_KEY_SPLIT_ALL);
    else if (step == DLG_STEP_SPLIT_VA || step == DLG_STEP_SPLIT_VD)
        disp_set_func(DISP_FUNC_KEY_SPLIT);
    else if (multi_step(step))
        disp_set_func(DISP_FUNC_KEY_SPLIT_MLT);
}

// Other modes are ignored, so the remembered value remains one of the two sides.
void split_bkup_dlg_mode(int mode)
{
    if (mode == DLG_MODE_SPLIT_IN || mode == DLG_MODE_SPLIT_OUT)
        Key_Dlg_Mode_Split = mode;
}

// Entry into the dialog. The same edit gets its channel cursor back, another edit starts at 0.
void keycode_dmmod_split()
{
    const uint16_t n = dm_get_editnum(dm());
    if (n != Mlt_Splt_Ad_Edit_Num) {
        Mlt_Splt_Ad_Edit_Num = n;
        Mlt_Splt_Ad_Cur = 0;
    }
    keycode_set_dlg_mode(Key_Dlg_Mode_Split);
    // The old step is cleared first, because split_get_dlg_step looks at it: a delay step left
    // from an earlier visit would otherwise steer the new choice.
    keycode_set_dlg_step(0);
    choose_step();
}

// ---- durations -------------------------------------------------------------------

int split_make_set_dur(TCDUR *out, const TCDUR *direction, const TCDUR *base, int step)
{
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    TCDUR b{};
    // The pad works on the size without its sign, so that a typed plus lengthens an advance as it
    // does a delay.
    dur_set(&b, base->tcfield < 0 ? -base->tcfield : base->tcfield);
    TCDUR r{};
    if (scrpad_calc_1m(&r, &b, pad) == -1)
        return -1;
    // The stored sign wins over the step. Only with a zero direction does the step decide, by its
    // lowest bit: even is an advance.
    const bool advance = direction->tcfield < 0 || (direction->tcfield == 0 && (step & 1) == 0);
    // In an advance a result of 15 is stored as -15. After a typed minus a result below zero is
    // turned as well: -3 becomes 3, and the advance has crossed over into a delay.
    if (advance && (scrpad_get_sign(pad) == SCRPAD_SIGN_MINUS || r.tcfield >= 0))
        r.tcfield = -r.tcfield;
    dur_set(out, r.tcfield);
    return 0;
}

// Stores the typed duration as the single split of a side. The old duration gives both direction
// and base. A mark is dropped, since the duration now defines the split; on -1 nothing has been
// changed.
int split_set_split_dur(int s, int step)
{
    _DM_DATA *d = dm();
    const TCDUR cur = *dm_get_split_dur(d, s);
    TCDUR r{};
    if (split_make_set_dur(&r, &cur, &cur, step) == -1)
        return -1;
    dm_set_split_dur(d, s, &r);
    dm_init_split_mark_data(d, s);
    dm_set_split_data_stat(d, s, STAT_DUR);
    return 0;
}

// Enters a duration for DM_SPLIT_AUDIO_MAX channels, hidden ones included. A signed entry changes
// each channel by itself, an unsigned one gives them all the same duration.
int split_set_mlt_all_split_dur(int s, int step)
{
    _DM_DATA *d = dm();
    if (scrpad_get_sign(scrpad_get_cur_scrdata()) != SCRPAD_SIGN_NONE) {
        const TCDUR single = *dm_get_split_dur(d, s);
        TCDUR zero{};
        dur_set(&zero, 0);
        for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch) {
            const TCDUR had = *dm_get_mlt_split_dur(d, s, ch);
            TCDUR r{};
            // A channel with a duration is changed from its own value and keeps its own direction.
            // An empty one starts from zero and takes the direction of the single split, or of the
            // step if that is zero too.
            const int e = had.tcfield != 0 ? split_make_set_dur(&r, &had, &had, step)
                                           : split_make_set_dur(&r, &single, &zero, step);
            if (e == -1)
                return -1;
            dm_set_mlt_split_dur(d, s, ch, &r);
        }
        return 0;
    }
    TCDUR zero{};
    dur_set(&zero, 0);
    TCDUR r{};
    // With zero as direction the step alone gives the sign: a result of 10 is stored as -10 in
    // step MA and as 10 in step MD.
    if (split_make_set_dur(&r, &zero, &zero, step) == -1)
        return -1;
    for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch)
        dm_set_mlt_split_dur(d, s, ch, &r);
    return 0;
}

// Changes one channel, counted from 1. A number out of range returns 0 without a change, so the
// caller does not see it as an entry error.
int split_set_mlt_split_dur(int s, int step, int ch)
{
    _DM_DATA *d = dm();
    if (ch < 1 || ch > DM_SPLIT_AUDIO_MAX)
        return 0;
    const TCDUR had = *dm_get_mlt_split_dur(d, s, ch - 1);
    TCDUR r{};
    if (split_make_set_dur(&r, &had, &had, step) == -1)
        return -1;
    dm_set_mlt_split_dur(d, s, ch - 1, &r);
    return 0;
}

// Takes over the scratch pad according to the step. A single split closes the dialog after
// storing; the multi steps stay open so that more channels can be entered. After an entry error
// the pad is not cleared.
void keycode_dlgmod_split_ENTER()
{
    const int step = keycode_get_dlg_step();
    const int s = side();
    const bool filled = scrpad_get_cnt(scrpad_get_cur_scrdata()) != 0;
    // The range test needs the four single steps AA, AD, VA and VD to be consecutive numbers.
    if (step >= DLG_STEP_SPLIT_AA && step <= DLG_STEP_SPLIT_VD) {
        if (!filled)
            return;
        if (split_set_split_dur(s, step) == -1) {
            pad_error();
            return;
        }
        pad_clear();
        disp_dm_split();
        keycode_init_dlg();
        return;
    }
    if (step == DLG_STEP_SPLIT_MA || step == DLG_STEP_SPLIT_MD) {
        if (!filled)
            return;
        if (split_set_mlt_all_split_dur(s, step) == -1) {
            pad_error();
            redraw_split();
            return;
        }
        pad_clear();
        // The entry may have changed the sign of the duration, so the step is derived again before
        // the screen is drawn.
        choose_step();
        redraw_split();
        return;
    }
    if (step == DLG_STEP_SPLIT_MAA || step == DLG_STEP_SPLIT_MAD) {
        // ENTER on an empty pad walks down the channels instead of storing something.
        if (!filled) {
            cursor_down();
            redraw_split();
            return;
        }
        if (Mlt_Splt_Ad_Cur == 0) {
            pad_clear();
            return;
        }
        if (split_set_mlt_split_dur(s, step, Mlt_Splt_Ad_Cur) == -1) {
            pad_error();
            return;
        }
        pad_clear();
        choose_step();
        redraw_split();
    }
}

// ---- function keys -----------------------------------------------------------

void split_swap_base()
{
    _DM_DATA *d = dm();
    dm_toggle_dmbase(d);
    // There are no channel steps on the video base, so the cursor must not stay on a channel.
    if (dm_get_dmbase(d) == 1)
        Mlt_Splt_Ad_Cur = 0;
    choose_step();
    disp_dm_base();
    disp_dm_split();
}

void split_chg_in_out()
{
    const int mode = keycode_get_dlg_mode() == DLG_MODE_SPLIT_IN ? DLG_MODE_SPLIT_OUT : DLG_MODE_SPLIT_IN;
    // The mode has to change before the step is worked out, because split_get_dlg_step takes the
    // side from it.
    keycode_set_dlg_mode(mode);
    const int step = split_get_dlg_step();
    split_bkup_dlg_mode(mode);
    // The new side may hold no multi split. The cursor is then dropped, while the step found above
    // remains valid.
    if (!multi_step(step))
        Mlt_Splt_Ad_Cur = 0;
    split_set_dlg_step(step);
    redraw_split();
}

// Switches between advance and delay. What the step covers is cleared first: the single split, the
// shown channels, or the channel under the cursor.
void split_chg_adv_delay()
{
    _DM_DATA *d = dm();
    const int s = side();
    const int step = keycode_get_dlg_step();
    switch (step) {
    case DLG_STEP_SPLIT_AA:
    case DLG_STEP_SPLIT_AD:
    case DLG_STEP_SPLIT_VA:
    case DLG_STEP_SPLIT_VD:
        dm_init_split_set_data(d, s);
        dm_init_split_mark_data(d, s);
        dm_set_split_data_stat(d, s, STAT_NONE);
        break;
    case DLG_STEP_SPLIT_MA:
    case DLG_STEP_SPLIT_MD:
        for (int ch = 0; ch < last_shown(); ++ch)
            dm_init_mlt_split_set_data(d, s, ch);
        break;
    case DLG_STEP_SPLIT_MAA:
    case DLG_STEP_SPLIT_MAD:
        if (Mlt_Splt_Ad_Cur >= 1 && Mlt_Splt_Ad_Cur <= DM_SPLIT_AUDIO_MAX)
            dm_init_mlt_split_set_data(d, s, Mlt_Splt_Ad_Cur - 1);
        break;
    default:
        return;
    }
    // The lowest bit swaps the two steps of a pair. choose_step would not do here: the duration is
    // now zero, and from a zero single split it would choose the advance step again.
    split_set_dlg_step(step ^ 1);
    decision_check_force(d, dc_get_cur_dcdata(), 7);
    redraw_split();
}

void split_data_off()
{
    Mlt_Splt_Ad_Cur = 0;
    dm_init_split_data(dm(), side());
    choose_step();
    disp_dm_split();
}

// Turns the multi split of a side on or off; on the video base it does nothing. On the way back
// the split becomes a mark if a mark source is stored, else a duration.
void split_chg_mlt_all()
{
    _DM_DATA *d = dm();
    if (dm_get_dmbase(d) == 1)
        return;
    const int s = side();
    Mlt_Splt_Ad_Cur = 0;
    const uint8_t stat = dm_get_split_data_stat(d, s);
    if (stat == STAT_MULTI) {
        dm_set_split_data_stat(d, s, dm_get_mark_split_src(d, s) != LOGID_PGM_MAX ? STAT_MARK : STAT_DUR);
    } else {
        dm_set_split_data_stat(d, s, STAT_MULTI);
        // The first change to multi split copies the present split to the channels. The duration
        // comes from the check's data and not from the DM, because a split held as a mark has its
        // duration there. Channel durations that exist already are left alone.
        if (split_chk_mlt_audio_data(d, s) == 0 && stat != STAT_NONE) {
            TCDUR cur{};
            dur_set(&cur, dc_get_cur_dcdata()->bkg.split.info[s].dur);
            for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch)
                dm_set_mlt_split_dur(d, s, ch, &cur);
        }
    }
    choose_step();
    redraw_split();
}

// Shows one more line of channels per key press. After the last line it goes back to the fewest
// lines that still show the cursor: channel 10 gives (10 - 1) / 4 = 2, which shows 12 channels.
void split_sel_line()
{
    if (!multi_step(keycode_get_dlg_step()))
        return;
    int line = Mlt_Splt_Popup_line + 1;
    if (line > POPUP_LINE_MAX)
        line = Mlt_Splt_Ad_Cur <= 0 ? 0 : (Mlt_Splt_Ad_Cur - 1) / CHANNELS_PER_LINE;
    Mlt_Splt_Popup_line = line;
    mul_splt_popup_disp_set_info();
    MltSpltPopupLineResumeWrite(line);
    choose_step();
}

// Clears the split data and takes the base from the initial settings. Mode and remembered side
// both go to split-in, so the next opening starts there as well.
void split_date_all_off()
{
    _DM_DATA *d = dm();
    dm_all_init_split_data(d);
    dm_set_dmbase(d, static_cast<uint8_t>(zek_init_get_decision_base(zek_init_get_cur_init_data())));
    disp_dm_base();
    Mlt_Splt_Ad_Cur = 0;
    keycode_set_dlg_mode(DLG_MODE_SPLIT_IN);
    split_bkup_dlg_mode(DLG_MODE_SPLIT_IN);
    choose_step();
    disp_dm_split();
}

// Cursor keys of the pop-up, without effect outside the multi steps. Up and down wrap within the
// shown channels.
void split_sel_audio_ch(uint16_t key)
{
    if (!multi_step(keycode_get_dlg_step()))
        return;
    const int n = last_shown();
    switch (key) {
    case K_LEFT:
    case K_RIGHT:
    case K_LEFT_END:
    case K_LEFT_END2:
    case K_RIGHT_END:
    case K_RIGHT_END2:
        // Left and right change the side only if the other side is a multi split too; otherwise
        // there would be no channel there to stand on.
        if (dm_get_split_data_stat(dm(), side() ^ 1) == STAT_MULTI) {
            // Must come before the change of side, which derives the step from the cursor: at 0 it
            // would give a step for all channels.
            if (Mlt_Splt_Ad_Cur < 1)
                Mlt_Splt_Ad_Cur = 1;
            split_chg_in_out();
        }
        return;
    case K_UP:
        Mlt_Splt_Ad_Cur = Mlt_Splt_Ad_Cur <= 1 ? n : Mlt_Splt_Ad_Cur - 1;
        break;
    case K_DOWN:
        Mlt_Splt_Ad_Cur = Mlt_Splt_Ad_Cur >= n ? 1 : Mlt_Splt_Ad_Cur + 1;
        break;
    case K_TOP:
    case K_TOP2:
        Mlt_Splt_Ad_Cur = 1;
        break;
    case K_END:
    case K_END2:
        Mlt_Splt_Ad_Cur = n;
        break;
    default:
        return;
    }
    choose_step();
    redraw_split();
}

// ---- marks ---------------------------------------------------------------------

int split_chk_mark_data(int32_t id, uint32_t time, TCPOS *pos)
{
    const uint8_t type = static_cast<uint8_t>(sys_data_get_dev_tc_type(id));
    TCPOS p{};
    TcSetPosData(&p, 0, type);
    if (TcChkHMSF(time & HMSF_MASK, type) != 0 || TcCnvHMSFPos(&p, time & HMSF_MASK) != 0)
        return -1;
    *pos = p;
    return 0;
}

// Makes the point of a source the split mark of a side; type 4 is the out side, other types the in
// side. Returns -1 only for a missing or bad time. A source that is not allowed gives 0, so
// applied is what tells the caller whether the mark was stored.
int split_set_mark_data(int type, int32_t id, uint32_t time, int *applied)
{
    if (applied != nullptr)
        *applied = 0;
    _DM_DATA *d = dm();
    const int s = type == 4 ? 1 : 0;
    if (id < 0 || dm_chk_mark_split_lgid(d, s, static_cast<uint32_t>(id)) != 0)
        return 0;
    const int enable = checkMarkEnable(id);
    if (enable == 1)
        return 0;
    // Tested before the time is masked, as masking would destroy this value.
    if (time == NO_TIMECODE)
        return enable == 2 ? 0 : -1;
    TCPOS pos{};
    if (split_chk_mark_data(id, time, &pos) != 0)
        return -1;
    // The typed duration goes before the mark is stored, since the mark now defines the split.
    dm_init_split_set_data(d, s);
    dm_set_mark_split_src(d, s, static_cast<LOGID>(id));
    dm_set_mark_split_pos(d, s, &pos);
    // A multi split remains one; the mark is kept beside it and is used when split_chg_mlt_all
    // turns the multi split off.
    if (dm_get_split_data_stat(d, s) != STAT_MULTI)
        dm_set_split_data_stat(d, s, STAT_MARK);
    if (applied != nullptr)
        *applied = 1;
    disp_dm_split();
    return 0;
}


// ---- conversion to the other base ---------------------------------------------

namespace {

// The copies the conversion works on; they replace the DM and its check only
// when every step succeeded.
DM_DATA Split_Conv_Dm;
DC_DATA Split_Conv_Dc;
AX_SRC_DATA Split_Conv_Ax_Src;

// The check's split duration of a side, 0 when the side has no split type.
int64_t conv_split_dur(const DC_DATA *dc, int s)
{
    const DC_SPLIT_INF &i = dc->bkg.split.info[s];
    return i.type != 0 ? i.dur : 0;
}

// H: 0 for an open-ended edit, else minus the split-out duration.
int64_t conv_open_end_ref(const DC_DATA *dc)
{
    return (dc->edt_sts & DC_STS_OPEN_END) != 0 ? 0 : -conv_split_dur(dc, 1);
}

bool transition(uint8_t eff) { return eff >= DM_EFF_MIX && eff <= DM_EFF_NAM; }

int conv_refused()
{
    disp_set_dlg_err(DISP_ERROR_MSG_SPLT_CONVERT, 1);
    return -1;
}

// v as a field count; false when it does not fit (a duration read from a
// list may hold anything).
bool fits(int64_t v, int32_t *out)
{
    // Needed for a plain change of sign too: the negative of INT32_MIN is 2147483648, one more
    // than an int32_t can hold.
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    *out = static_cast<int32_t>(v);
    return true;
}

int32_t conv_speed(const DM_DATA *d, uint32_t id)
{
    return dm_get_dmc_valid_flag(d, id) == 1 ? dm_get_dmc_speed(d, id) : 1000;
}

// The source that keeps its point on a side: its point belongs to the
// transition or the key, not to the edit point.
LOGID conv_kept_src(const DM_DATA *d, const DC_DATA *dc, int s)
{
    const uint8_t eff = dc_get_eff_type(dc);
    // In a transition the to source keeps its in point and the from source its out point.
    if (transition(eff))
        return s == 0 ? dm_get_tosrc(d) : dm_get_fromsrc(d);
    if (eff != DM_EFF_KEY)
        return LOGID_PGM_MAX;
    const uint8_t kt = dc_get_key_type(dc);
    if (kt <= DM_KEY_WIPE_IN) {
        if (s == 0)
            return dm_get_tosrc(d);
        const int64_t r = dc_get_rec_dur(dc), b = dc_get_broll_dur(dc), dly = dc_get_key_dly(dc);
        // LOGID_PGM_MAX means that no source is kept. With a record duration of 100, a B-roll of
        // 70 and a delay of 30 the key lasts to the end of the edit, so its out point moves with
        // the others. With a B-roll of 60 it ends earlier and keeps its point.
        return r == b + dly ? LOGID_PGM_MAX : dm_get_tosrc(d);
    }
    if (kt == DM_KEY_FADE_IN)
        return s == 0 ? dm_get_tosrc(d) : LOGID_PGM_MAX;
    if (kt <= DM_KEY_FADE_OUT)
        return s == 0 ? LOGID_PGM_MAX : dm_get_tosrc(d);
    return dm_get_tosrc(d);
}

} // namespace

// Refuses a conversion that would move an edit point past the transition. An A-roll of 20 can't
// take a split-in of 25. With a B-roll of 50 and a transition of 30, 20 remain, too few for a
// split-out of -25.
int split_conv_base_chk_abroll_err(const DC_DATA *dc)
{
    const int64_t a = dc_get_aroll_dur(dc), b = dc_get_broll_dur(dc), t = dc_get_tran_rate(dc);
    if (a < conv_split_dur(dc, 0))
        return 2;
    if ((dc->edt_sts & DC_STS_OPEN_END) == 0 && b - t < -conv_split_dur(dc, 1))
        return 2;
    return 0;
}

// Does the same for keys: the moved in and out points must not cut into the key or its transition.
// Cuts count with a transition of 0.
int split_conv_base_chk_key_err(const DC_DATA *dc)
{
    const uint8_t kt = dc_get_key_type(dc);
    const int64_t s_in = conv_split_dur(dc, 0), h = conv_open_end_ref(dc);
    const int64_t r = dc_get_rec_dur(dc), b = dc_get_broll_dur(dc), d = dc_get_key_dly(dc);
    const int64_t t = kt == DM_KEY_CUT_IN || kt == DM_KEY_CUT_OUT ? 0 : dc_get_tran_rate(dc);
    bool refused = false;
    if (kt == DM_KEY_FADE_IN) {
        refused = s_in != 0 || r - t < h;
    } else if (kt >= DM_KEY_CUT_OUT && kt <= DM_KEY_WIPE_OUT) {
        refused = b < s_in || r - t - b < h;
    } else if (kt == DM_KEY_FADE_OUT) {
        refused = b < s_in || h != 0;
    } else if (kt <= DM_KEY_WIPE_IN) {
        // The delay must hold the split-in, because split_conv_base_pos subtracts the one from the
        // other: a delay of 10 with a split-in of 15 would become -5.
        if (d < s_in)
            refused = true;
        else if (r == b + d)
            refused = r - d - t < h;
        else if (t != 0)
            refused = r - t - b - d < h;
        else
            refused = h >= r - b - d;
    }
    return refused ? 2 : 0;
}

// Returns 0 when the edit can be converted, 1 when it can't be executed as it is, and 2 when the
// split does not fit. The message is already on the screen in both error cases.
int split_conv_base_chk_err(DC_DATA *dc)
{
    if (!dc_get_ax_possible(dc)) {
        ax_create_src_data_dc(&Split_Conv_Ax_Src, AX_EDIT_REC, dc);
        disp_set_dlg_err_lgid(Split_Conv_Ax_Src.ax_err.err_stat, Split_Conv_Ax_Src.ax_err.err_lgid, 1);
        return 1;
    }
    const uint8_t eff = dc_get_eff_type(dc);
    int e = 0;
    if (transition(eff))
        e = split_conv_base_chk_abroll_err(dc);
    else if (eff == DM_EFF_KEY)
        e = split_conv_base_chk_key_err(dc);
    if (e != 0)
        disp_set_dlg_err(DISP_ERROR_MSG_SPLT_CONVERT, 1);
    return e;
}

// Moves the in or out point of one source by the split. A source without a valid point is skipped
// and counts as success.
int split_conv_base_calc_dm_pos(DM_DATA *d, uint32_t id, int s, int32_t dur)
{
    const uint8_t stat = s == 0 ? dm_get_inpoint_stat(d, id) : dm_get_outpoint_stat(d, id);
    if (stat == DM_TCSTAT_INVALID)
        return 0;
    int32_t offset = 0;
    // dur counts at normal speed, 1000; the source's point has to move by what it plays in that
    // time at its own speed.
    dc_cvt_dmc_dur(&offset, dur, conv_speed(d, id), 1000);
    const TCPOS *p = s == 0 ? dm_get_inpoint(d, id) : dm_get_outpoint(d, id);
    TCDUR off{};
    TcSetDurData(&off, offset, p->tctype);
    TCPOS moved{};
    if (TcAddPosDur(&moved, p, &off) != 0)
        return -1;
    if (s == 0)
        dm_set_inpoint(d, id, &moved);
    else
        dm_set_outpoint(d, id, &moved);
    return 0;
}

// Moves the points of one side by its split, except that of the kept source. Some points may have
// moved already when it returns -1, so it needs a working copy of the DM.
int split_conv_base_pos(DM_DATA *d, DC_DATA *dc, int s)
{
    const int32_t dur = dc->bkg.split.info[s].dur;
    const LOGID kept = conv_kept_src(d, dc, s);
    // The edit starts at another time but the key must not, so the delay takes up the difference:
    // 30 with a split-in of 10 becomes 20, with -10 it becomes 40.
    if (s == 0 && dc_get_eff_type(dc) == DM_EFF_KEY && dc_get_key_type(dc) <= DM_KEY_WIPE_IN) {
        TCDUR dly = *dm_get_keydly(d);
        if (!fits(static_cast<int64_t>(dly.tcfield) - dur, &dly.tcfield))
            return -1;
        dm_set_keydly(d, &dly);
    }
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (id == kept)
            continue;
        if (split_conv_base_calc_dm_pos(d, id, s, dur) != 0)
            return -1;
    }
    return 0;
}

// Reads a checked in or out point from the DC. In a transition, id matters only for the recorder:
// the in side takes the A-roll, the out side the B-roll. Returns -1 if the check has not set that
// point.
int split_conv_get_dc_inout(const DC_DATA *dc, uint32_t id, int s, TCPOS *point)
{
    const DC_BKG &b = dc->bkg;
    const DC_SRC *src = nullptr;
    if (id == b.rec.id) {
        src = &b.rec;
    } else {
        switch (b.eff_typ) {
        case DM_EFF_MIX:
        case DM_EFF_WIPE:
        case DM_EFF_SMIX:
        case DM_EFF_NAM:
            src = s == 0 ? &b.aroll : &b.broll;
            break;
        case DM_EFF_CUT:
        case DM_EFF_MAN:
        case DM_EFF_KEY:
            src = id == b.aroll.id ? &b.aroll : &b.broll;
            break;
        default:
            return -1;
        }
    }
    const uint32_t known = s == 0 ? DC_MASK_IN : DC_MASK_OUT;
    if ((src->time.set_map & known) == 0)
        return -1;
    TcSetPosData(point, s == 0 ? src->time.in : src->time.out, src->time.tctype);
    return 0;
}

// Puts the mark where the converted split has it: the new edit point plus the split, which the
// caller has already turned.
int split_conv_base_calc_mark_pos(DM_DATA *d, const DC_DATA *dc, int s, int32_t dur)
{
    const LOGID src = dm_get_mark_split_src(d, s);
    TCPOS p{};
    if (split_conv_get_dc_inout(dc, src, s, &p) != 0)
        return -1;
    // A mark source without a valid speed plays at normal speed, and the
    // converted edit holds that speed for it.
    if (dm_get_dmc_valid_flag(d, src) != 1)
        dm_set_dmc_speed(d, src, 1000);
    // At speed 500 a split of -20 moves a point at 1000 by -10, to 990.
    const double field = static_cast<double>(p.tcfield) + static_cast<double>(dur) * conv_speed(d, src) / 1000.0;
    // The range is tested in double, because converting a value that does not fit to int32_t is
    // undefined.
    if (field <= static_cast<double>(INT32_MIN) || field >= static_cast<double>(INT32_MAX))
        return -1;
    TCPOS moved{};
    TcSetPosData(&moved, static_cast<int32_t>(field), dm_get_mark_split_pos(d, s)->tctype);
    if (TcSetPosNorm(&moved) != 0)
        return -1;
    dm_set_mark_split_pos(d, s, &moved);
    return 0;
}

// Converts the edit to the other base. The steps work on copies, and each early return leaves d
// and dc as they were. An edit without a split passes through and only changes its base.
int split_conv_base(DM_DATA *d, DC_DATA *dc)
{
    const int chk = split_conv_base_chk_err(dc);
    if (chk != 0)
        return -1;
    // Saved before the loop, because the check gets c in between and the second side must still be
    // judged by the split it had at the start.
    const uint8_t types[2] = {dc->bkg.split.info[0].type, dc->bkg.split.info[1].type};
    DM_DATA *w = &Split_Conv_Dm;
    DC_DATA *c = &Split_Conv_Dc;
    dm_copy_dmdata(w, d);
    *c = *dc;
    // The points are fixed and the durations follow them.
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        const uint8_t in = dm_get_inpoint_stat(w, id), out = dm_get_outpoint_stat(w, id);
        if (in == DM_TCSTAT_IMAGINARY || out == DM_TCSTAT_IMAGINARY) {
            dm_set_inpoint_stat(w, id, DM_TCSTAT_SET);
            dm_set_outpoint_stat(w, id, DM_TCSTAT_SET);
            dm_set_dur_stat(w, id, DM_TCSTAT_IMAGINARY);
        } else if (in == DM_TCSTAT_SET && out == DM_TCSTAT_SET) {
            dm_set_dur_stat(w, id, DM_TCSTAT_IMAGINARY);
        }
    }
    bool converted = false;
    for (int s = 0; s < 2; ++s) {
        if (types[s] == 0)
            continue;
        converted = true;
        if (split_conv_base_pos(w, c, s) != 0)
            return conv_refused();
        if (dm_get_mark_split_src(w, s) == LOGID_PGM_MAX) {
            TCDUR sd = *dm_get_split_dur(w, s);
            if (!fits(-static_cast<int64_t>(sd.tcfield), &sd.tcfield))
                return conv_refused();
            dm_set_split_dur(w, s, &sd);
            decision_check_force(w, c, 7);
            continue;
        }
        int32_t n = 0;
        if (!fits(-static_cast<int64_t>(c->bkg.split.info[s].dur), &n))
            return conv_refused();
        c->bkg.split.info[s].dur = n;
        decision_check_force(w, c, 7);
        // Written once more after the check, so that the turned duration stays in c even if the
        // check worked out another one from the mark, which has not moved yet.
        c->bkg.split.info[s].dur = n;
        if (split_conv_base_calc_mark_pos(w, c, s, n) != 0)
            return conv_refused();
    }
    // Gives the points back the states they had before the conversion. d must still be the old
    // edit here, so this has to come before the copy.
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        dm_set_inpoint_stat(w, id, dm_get_inpoint_stat(d, id));
        dm_set_outpoint_stat(w, id, dm_get_outpoint_stat(d, id));
        if (dm_get_dur_stat(d, id) == DM_TCSTAT_SET)
            dm_set_dur_stat(w, id, DM_TCSTAT_SET);
    }
    // Runs while d still holds the unconverted edit.
    last_x_buf_store();
    dm_copy_dmdata(d, w);
    *dc = *c;
    dc_reset_dc_exec(dc);
    // The base changes last and in d alone; the checks in the loop above ran on the old base.
    dm_toggle_dmbase(d);
    if (dm_get_dmbase(d) == 1)
        Mlt_Splt_Ad_Cur = 0;
    choose_step();
    disp_dm_base();
    disp_dm_split();
    sync_tc_ms_normal(d, 0);
    if (converted)
        disp_dm_tc_data(d);
    return 0;
}

namespace {
// The result can be dropped, as a refusal has already shown its message.
void split_conv_base_key() { split_conv_base(dm(), dc_get_cur_dcdata()); }
} // namespace

// ---- key table -------------------------------------------------------------------

namespace {

struct SplitKeyRow {
    uint16_t key;
    void (*run)();
};

// Gives F7 and F8 a row of their own, so that they end in the table and are not passed on as
// cursor keys.
void nothing() {}

const SplitKeyRow split_keys[] = {
    {DMK_ENTER, keycode_dlgmod_split_ENTER},
    {DMK_ENTER2, keycode_dlgmod_split_ENTER},
    {DMK_F1, split_swap_base},
    {DMK_F2, split_conv_base_key},
    {DMK_F3, split_chg_in_out},
    {DMK_F4, split_chg_adv_delay},
    {DMK_F5, split_data_off},
    {DMK_F6, split_chg_mlt_all},
    {DMK_F7, nothing},
    {DMK_F8, nothing},
    {DMK_F9, split_sel_line},
    {DMK_F10, split_date_all_off},
};

} // namespace

// Runs the first row that matches the key; a key without a row goes to the channel cursor.
void keycode_dlgmod_split(uint16_t key, int cont)
{
    (void)cont;
    for (const SplitKeyRow &row : split_keys) {
        if (row.key == key) {
            row.run();
            return;
        }
    }
    split_sel_audio_ch(key);
}
