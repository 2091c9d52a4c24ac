// The SPLIT dialog. The side (in or out) is the dialog mode; the step says
// what a typed duration means: an advance or a delay of the audio (audio
// base) or of the video (video base), of all channels of a multi split or
// of the channel under the cursor. Even steps are advance steps, odd steps
// delay steps.
#include "zekmain/edit_console/keycode_split.h"

#include "zekmain/PNL/zek_init_data.h"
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

int Key_Dlg_Mode_Split = DLG_MODE_SPLIT_IN;
uint16_t Mlt_Splt_Ad_Edit_Num = 0xFFFF;
int Mlt_Splt_Ad_Cur = 0;
int Mlt_Splt_Popup_line = 0;

namespace {

constexpr uint32_t HMSF_MASK = 0x3F7F7F3Fu;
constexpr uint32_t NO_TIMECODE = 0xFFFFFFFFu;
constexpr int POPUP_LINE_MAX = 3;
constexpr int CHANNELS_PER_LINE = 4;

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
int side() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }
bool multi_step(int step) { return step >= DLG_STEP_SPLIT_MA && step <= DLG_STEP_SPLIT_MAD; }
// The last channel the pop-up shows (4, 8, 12 or 16).
int last_shown() { return (Mlt_Splt_Popup_line + 1) * CHANNELS_PER_LINE; }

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
    if (Mlt_Splt_Ad_Cur <= 0 || Mlt_Splt_Ad_Cur > DM_SPLIT_AUDIO_MAX)
        return single > 0 || keycode_get_dlg_step() == DLG_STEP_SPLIT_AD ? DLG_STEP_SPLIT_MD : DLG_STEP_SPLIT_MA;
    const int32_t ch = dm_get_mlt_split_dur(d, s, Mlt_Splt_Ad_Cur - 1)->tcfield;
    return ch > 0 || (ch == 0 && single > 0) ? DLG_STEP_SPLIT_MAD : DLG_STEP_SPLIT_MAA;
}

void mul_splt_popup_disp_set_info()
{
    disp_set_popup_info(static_cast<UINT>(DISP_POPUP_TYP_MLT_SPLIT_4_LINE + Mlt_Splt_Popup_line));
}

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

void split_bkup_dlg_mode(int mode)
{
    if (mode == DLG_MODE_SPLIT_IN || mode == DLG_MODE_SPLIT_OUT)
        Key_Dlg_Mode_Split = mode;
}

void keycode_dmmod_split()
{
    const uint16_t n = dm_get_editnum(dm());
    if (n != Mlt_Splt_Ad_Edit_Num) {
        Mlt_Splt_Ad_Edit_Num = n;
        Mlt_Splt_Ad_Cur = 0;
    }
    keycode_set_dlg_mode(Key_Dlg_Mode_Split);
    keycode_set_dlg_step(0);
    choose_step();
}

// ---- durations -------------------------------------------------------------------

int split_make_set_dur(TCDUR *out, const TCDUR *direction, const TCDUR *base, int step)
{
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    TCDUR b{};
    dur_set(&b, base->tcfield < 0 ? -base->tcfield : base->tcfield);
    TCDUR r{};
    if (scrpad_calc_1m(&r, &b, pad) == -1)
        return -1;
    const bool advance = direction->tcfield < 0 || (direction->tcfield == 0 && (step & 1) == 0);
    if (advance && (scrpad_get_sign(pad) == SCRPAD_SIGN_MINUS || r.tcfield >= 0))
        r.tcfield = -r.tcfield;
    dur_set(out, r.tcfield);
    return 0;
}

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
    if (split_make_set_dur(&r, &zero, &zero, step) == -1)
        return -1;
    for (int ch = 0; ch < DM_SPLIT_AUDIO_MAX; ++ch)
        dm_set_mlt_split_dur(d, s, ch, &r);
    return 0;
}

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

void keycode_dlgmod_split_ENTER()
{
    const int step = keycode_get_dlg_step();
    const int s = side();
    const bool filled = scrpad_get_cnt(scrpad_get_cur_scrdata()) != 0;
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
        choose_step();
        redraw_split();
        return;
    }
    if (step == DLG_STEP_SPLIT_MAA || step == DLG_STEP_SPLIT_MAD) {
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
    if (dm_get_dmbase(d) == 1)
        Mlt_Splt_Ad_Cur = 0;
    choose_step();
    disp_dm_base();
    disp_dm_split();
}

void split_chg_in_out()
{
    const int mode = keycode_get_dlg_mode() == DLG_MODE_SPLIT_IN ? DLG_MODE_SPLIT_OUT : DLG_MODE_SPLIT_IN;
    keycode_set_dlg_mode(mode);
    const int step = split_get_dlg_step();
    split_bkup_dlg_mode(mode);
    if (!multi_step(step))
        Mlt_Splt_Ad_Cur = 0;
    split_set_dlg_step(step);
    redraw_split();
}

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
        if (dm_get_split_data_stat(dm(), side() ^ 1) == STAT_MULTI) {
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
    if (time == NO_TIMECODE)
        return enable == 2 ? 0 : -1;
    TCPOS pos{};
    if (split_chk_mark_data(id, time, &pos) != 0)
        return -1;
    dm_init_split_set_data(d, s);
    dm_set_mark_split_src(d, s, static_cast<LOGID>(id));
    dm_set_mark_split_pos(d, s, &pos);
    if (dm_get_split_data_stat(d, s) != STAT_MULTI)
        dm_set_split_data_stat(d, s, STAT_MARK);
    if (applied != nullptr)
        *applied = 1;
    disp_dm_split();
    return 0;
}

// ---- key table -------------------------------------------------------------------

namespace {

struct SplitKeyRow {
    uint16_t key;
    void (*run)();
};

void nothing() {}

const SplitKeyRow split_keys[] = {
    {DMK_ENTER, keycode_dlgmod_split_ENTER},
    {DMK_ENTER2, keycode_dlgmod_split_ENTER},
    {DMK_F1, split_swap_base},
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
