// The scratch pad and the constant registers that share its record.
#include "zekmain/key_common/scrpad.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/key_common/lgid.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/edit_console/dm_cons.h"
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

// Collects digits, sign, dot and frame flag from the keypad and turns them into numbers, timecodes
// and durations. keycode_scrpd_proc maps key codes to edits of the record chosen by the constant
// register index, where 0 is the scratch pad itself. Digits are stored newest first, so
// scr_data[0] is the lowest place and the readers walk upwards for cnt places. Most edits first
// drop a displayed error together with its digits. The numeric readers return -1 for an empty or
// unusable entry.
_SCRPAD_DATA ScrPadData[SCRPAD_MAX];

namespace {

// Fills unused places. It is neither a decimal nor a hex digit, so readers that meet it report -1.
constexpr uint8_t BLANK = 0x20;

bool is_dec(uint8_t c) { return c >= '0' && c <= '9'; }
int hex_val(uint8_t c)
{
    if (is_dec(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The field flag: 1 only when asked for and the pad holds plain digits.
void set_attr_fld(_SCRPAD_DATA *pad, int f)
{
    // Cleared first, so a request that fails the test below also switches the flag off.
    pad->attr.attr_fld = 0;
    if (f == 1 && pad->cnt > 0 && !pad->dot.dot_data_f && pad->sign == SCRPAD_SIGN_NONE)
        pad->attr.attr_fld = 1;
}

// A shown entry error goes with the pad's digits before the next edit.
void clear_error_pad(_SCRPAD_DATA *pad)
{
    if (pad->scr_err_stat) {
        scrpad_set_scr_err_stat(pad, 0, 0);
        scrpad_data_clear(pad);
    }
}

void set_dot(_SCRPAD_DATA *pad)
{
    clear_error_pad(pad);
    pad->dot.dot_data_f = 1;
    // A dot on an empty pad gets a leading zero, so a dot followed by 5 reads as 0.5 and not as an
    // empty entry.
    if (pad->cnt == 0) {
        pad->scr_data[0] = '0';
        pad->cnt = 1;
    }
    scrpad_attr_init(pad);
    set_attr_fld(pad, 0);
}

// Combines base with the pad: a plus adds, a minus subtracts, and no sign takes the pad's value
// alone. The result is then cut by the one-minute or one-hour mask.
int32_t calc_cut(TCDUR *result, TCDUR *base, const _SCRPAD_DATA *pad, bool one_minute)
{
    // This changes the caller's base, not a copy, so its type stays 1 after the call.
    if (one_minute && (base->tctype == 0 || base->tctype == 2))
        base->tctype = 1;
    if (base->tctype > TC_TYPE_MAX)
        return -1;
    int32_t v = scrpad_get_dur(pad, base->tctype, base->tctype);
    if (v == -1) {
        // An unreadable pad marks the result as a conflict, while the other -1 returns leave the
        // result unwritten.
        TcSetDurData(result, -1, TC_TYPE_CONFLICT);
        return -1;
    }
    TCDUR padv{};
    TcSetDurData(&padv, v, base->tctype);
    TCDUR r{};
    int32_t status = 0;
    if (pad->sign == SCRPAD_SIGN_PLUS)
        status = TcAddDurDur(&r, base, &padv);
    else if (pad->sign == SCRPAD_SIGN_MINUS)
        status = TcSubDurDur(&r, base, &padv);
    else
        r = padv;
    // A nonzero check clears a failed status, so such a sum is still masked and returned instead
    // of being rejected.
    if (TcChkDur12H(&r) != 0)
        status = 0;
    if (status == -1)
        return -1;
    // The mask is applied to the magnitude and the sign is put back afterwards, so -x and x are
    // cut alike.
    bool neg = r.tcfield < 0;
    if (neg)
        r.tcfield = -r.tcfield;
    if (one_minute)
        TcMaskDur1m(&r);
    else
        TcMaskDur1h(&r);
    if (neg)
        r.tcfield = -r.tcfield;
    *result = r;
    return status;
}

} // namespace

// Never null: an index out of range falls back to the scratch pad. scrpad_get_sel_scrdata returns
// null in that case.
_SCRPAD_DATA *scrpad_get_cur_scrdata()
{
    int i = keycode_const_reg_get_index();
    if (i < 0 || i >= SCRPAD_MAX)
        i = 0;
    return &ScrPadData[i];
}

_SCRPAD_DATA *scrpad_get_sel_scrdata(int index)
{
    if (index < 0 || index >= SCRPAD_MAX)
        return nullptr;
    return &ScrPadData[index];
}

void scrpad_scr_data_init(_SCRPAD_DATA *pad) { std::memset(pad->scr_data, BLANK, sizeof(pad->scr_data)); }

void scrpad_dot_init(_SCRPAD_DATA *pad)
{
    pad->dot.dot_data_f = 0;
    pad->dot.dot_data = BLANK;
}

// True only in the two tape-time steps, where the pad may carry a logical ID. Elsewhere
// scrpad_attr_init resets the ID on each edit.
bool scrpad_chk_attr_set_lgid()
{
    int m = keycode_get_dlg_mode(), s = keycode_get_dlg_step();
    return (m == DLG_MODE_GPI && s == DLG_STEP_GPI_TAPE_TIME) || (m == DLG_MODE_KEYEVT && s == DLG_STEP_KEYEVT_TAPE_TIME);
}

void scrpad_attr_init(_SCRPAD_DATA *pad)
{
    // LID_PGM_MAX stands for "no ID" here; scrpad_set_mon_id_attr refuses to store it as a source.
    if (!scrpad_chk_attr_set_lgid())
        pad->attr.attr_lgid = LID_PGM_MAX;
}

// Resets the entry but keeps attr_fld and attr_tctype. The error state is cleared only in the
// record, so a message on screen has to be removed first through scrpad_set_scr_err_stat.
void scrpad_data_clear(_SCRPAD_DATA *pad)
{
    scrpad_scr_data_init(pad);
    pad->scr_err_stat = 0;
    pad->cnt = 0;
    pad->sign = SCRPAD_SIGN_NONE;
    pad->ftc = 0;
    scrpad_dot_init(pad);
    scrpad_attr_init(pad);
}

void scrpad_data_init(_SCRPAD_DATA *pad)
{
    // With a register selected, this only goes back to the scratch pad. Neither the register nor
    // the pad's earlier digits are cleared; that takes another call with index 0.
    if (keycode_const_reg_get_index() != 0) {
        keycode_const_reg_set_index(0);
        return;
    }
    scrpad_data_clear(pad);
}

void scrpad_data_all_clear()
{
    // Needed besides the loop, because scrpad_data_clear leaves the field flag and the timecode
    // type alone.
    std::memset(ScrPadData, 0, sizeof(ScrPadData));
    for (_SCRPAD_DATA &pad : ScrPadData)
        scrpad_data_clear(&pad);
    keycode_const_reg_set_index(0);
}

uint8_t scrpad_get_scr_err_stat(const _SCRPAD_DATA *pad) { return pad->scr_err_stat; }

// State 0 takes the dialog's error message away and ignores the message argument; any other state
// shows it.
void scrpad_set_scr_err_stat(_SCRPAD_DATA *pad, uint8_t state, int message)
{
    pad->scr_err_stat = state;
    if (state == 0)
        disp_set_dlg_err(0, 0);
    else
        disp_set_dlg_err(message, 1);
    scrpad_attr_init(pad);
}

void scrpad_set_char(_SCRPAD_DATA *pad, int cont, uint8_t ch)
{
    clear_error_pad(pad);
    // After a dot there is room for one digit, so a further one replaces it, whatever cont says.
    if (pad->dot.dot_data_f) {
        pad->dot.dot_data = ch;
        return;
    }
    // cont 0 starts a new entry; otherwise the digits shift up one place. Typing 1, 2, 3 gives
    // '3', '2', '1' from index 0 with cnt 3. On a full pad the oldest digit falls off and cnt
    // stays.
    if (cont == 0) {
        scrpad_scr_data_init(pad);
        pad->cnt = 1;
        scrpad_dot_init(pad);
    } else {
        std::memmove(pad->scr_data + 1, pad->scr_data, SCRPAD_DIGITS - 1);
        if (pad->cnt < SCRPAD_DIGITS)
            pad->cnt++;
    }
    pad->scr_data[0] = ch;
    // The field flag is set by the first digit only, so a later toggle survives further typing.
    // The configured default applies only when disp_dm_check returns 1.
    if (pad->cnt == 1) {
        if (disp_dm_check() == 1)
            scrpad_set_attr_fld(pad, 2);
        else
            scrpad_set_attr_fld(pad, 0);
    }
    scrpad_attr_init(pad);
}

// Removes the last thing typed: 12.5 becomes "12.", then 12, then 1, then empty. Removing the last
// digit goes through scrpad_data_clear and so drops the sign and frame flag too.
void scrpad_clr1_char(_SCRPAD_DATA *pad)
{
    if (pad->dot.dot_data_f) {
        if (pad->dot.dot_data == BLANK)
            pad->dot.dot_data_f = 0;
        else
            pad->dot.dot_data = BLANK;
    } else if (pad->cnt < 2) {
        scrpad_data_clear(pad);
    } else {
        std::memmove(pad->scr_data, pad->scr_data + 1, SCRPAD_DIGITS - 1);
        pad->scr_data[SCRPAD_DIGITS - 1] = BLANK;
        pad->cnt--;
    }
    scrpad_attr_init(pad);
}

// Returns 1 when the key belonged to the pad and 0 when it did not, or when the delete and clear
// keys are disabled.
int keycode_scrpd_proc(uint16_t keycode, int cont)
{
    struct DigitRow {
        uint16_t key;
        uint8_t ch;
    };
    static constexpr DigitRow digits[] = {
        {0x1042, '7'}, {0x1043, '4'}, {0x1044, '1'}, {0x1046, '8'}, {0x1047, '5'},
        {0x1048, '2'}, {0x1049, '0'}, {0x104B, '9'}, {0x104C, '6'}, {0x104D, '3'},
    };
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    for (const DigitRow &d : digits) {
        if (d.key == keycode) {
            scrpad_set_char(pad, cont, d.ch);
            return 1;
        }
    }
    switch (keycode) {
    case 0x104E:
        scrpad_set_char(pad, cont, '0');
        // The second zero always continues the entry, so it does not wipe the first. After a dot
        // one zero fills the only place.
        if (!pad->dot.dot_data_f)
            scrpad_set_char(pad, 1, '0');
        return 1;
    case 0x103F:
        scrpad_set_ftc_toggle(pad);
        return 1;
    case 0x104F:
        scrpad_set_sign_toggle(pad, SCRPAD_SIGN_MINUS);
        return 1;
    case 0x1050:
        scrpad_set_sign_toggle(pad, SCRPAD_SIGN_PLUS);
        return 1;
    case 0x10CE:
        set_dot(pad);
        return 1;
    case 0x103B:
        if (scrpad_chk_dsb_key(keycode))
            return 0;
        // Unlike the other edits, this removes the message but keeps the digits, so one digit can
        // be corrected after an error.
        if (pad->scr_err_stat)
            scrpad_set_scr_err_stat(pad, 0, 0);
        scrpad_clr1_char(pad);
        return 1;
    case 0x10BB:
        if (scrpad_chk_dsb_key(keycode))
            return 0;
        if (pad->scr_err_stat)
            scrpad_set_scr_err_stat(pad, 0, 0);
        scrpad_data_clear(pad);
        auto_rec_log_clr_popup();
        return 1;
    default:
        return 0;
    }
}

uint8_t scrpad_get_cnt(const _SCRPAD_DATA *pad) { return pad->cnt; }
// Changes the count only; the digits stay where they are.
void scrpad_cnt_up(_SCRPAD_DATA *pad)
{
    if (pad->cnt < SCRPAD_DIGITS)
        pad->cnt++;
}
void scrpad_cnt_down(_SCRPAD_DATA *pad)
{
    if (pad->cnt > 0)
        pad->cnt--;
}
uint8_t scrpad_get_sign(const _SCRPAD_DATA *pad) { return pad->sign; }
void scrpad_set_sign(_SCRPAD_DATA *pad, int sign) { pad->sign = static_cast<uint8_t>(sign); }

void scrpad_set_sign_toggle(_SCRPAD_DATA *pad, int sign)
{
    // In the timecode calculator the sign keys are operators and go to that dialog, leaving the
    // pad's sign alone.
    if (keycode_get_dlg_mode() == DLG_MODE_TC_CAL) {
        keycode_dlgmod_tc_calculation(sign == SCRPAD_SIGN_PLUS ? 0x1050 : 0x104F);
        return;
    }
    clear_error_pad(pad);
    // Pressing the same sign again removes it and the other sign replaces it: plus, then minus,
    // gives minus, and another minus gives none.
    if (pad->sign == SCRPAD_SIGN_NONE)
        pad->sign = static_cast<uint8_t>(sign);
    else if (pad->sign == SCRPAD_SIGN_PLUS)
        pad->sign = sign == SCRPAD_SIGN_PLUS ? SCRPAD_SIGN_NONE : SCRPAD_SIGN_MINUS;
    else
        pad->sign = sign == SCRPAD_SIGN_PLUS ? SCRPAD_SIGN_PLUS : SCRPAD_SIGN_NONE;
    set_attr_fld(pad, 0);
}

uint8_t scrpad_get_ftc(const _SCRPAD_DATA *pad) { return pad->ftc; }
void scrpad_set_ftc(_SCRPAD_DATA *pad, uint8_t ftc) { pad->ftc = ftc; }
void scrpad_set_ftc_toggle(_SCRPAD_DATA *pad)
{
    clear_error_pad(pad);
    pad->ftc = pad->ftc ? 0 : 1;
    scrpad_attr_init(pad);
}
uint8_t scrpad_get_dot_f(const _SCRPAD_DATA *pad) { return pad->dot.dot_data_f; }
void scrpad_set_dot_f(_SCRPAD_DATA *pad) { pad->dot.dot_data_f = 1; }
uint8_t scrpad_get_dot_data(const _SCRPAD_DATA *pad) { return pad->dot.dot_data; }
int32_t scrpad_get_attr_lgid(const _SCRPAD_DATA *pad) { return pad->attr.attr_lgid; }
void scrpad_set_attr_lgid(_SCRPAD_DATA *pad, int32_t id) { pad->attr.attr_lgid = id; }
uint8_t scrpad_get_attr_tctype(const _SCRPAD_DATA *pad) { return pad->attr.attr_tctype; }
void scrpad_set_attr_tctype(_SCRPAD_DATA *pad, uint8_t type) { pad->attr.attr_tctype = type; }
uint8_t scrpad_get_attr_fld(const _SCRPAD_DATA *pad) { return pad->attr.attr_fld; }

// Takes 0 for off, 1 for on, 2 for the configured default and 3 for no change. Even 1 has no
// effect on a pad that is empty, signed or has a dot.
void scrpad_set_attr_fld(_SCRPAD_DATA *pad, int f)
{
    if (f == 3)
        return;
    if (f == 2)
        scrpad_set_attr_fld_def(pad);
    else
        set_attr_fld(pad, f);
}

void scrpad_set_attr_fld_toggle(_SCRPAD_DATA *pad) { set_attr_fld(pad, pad->attr.attr_fld ? 0 : 1); }

void scrpad_set_attr_fld_def(_SCRPAD_DATA *pad)
{
    set_attr_fld(pad, zek_init_get_field_editing(zek_init_get_cur_init_data()));
}

_SCRPAD_DATA *scrpad_get_scr_data(_SCRPAD_DATA *pad) { return pad; }

uint8_t scrpad_get_char(const _SCRPAD_DATA *pad, int position)
{
    if (position < 0 || position >= SCRPAD_DIGITS)
        return BLANK;
    return pad->scr_data[position];
}

// Stores the monitored source as the pad's logical ID and returns 1. Black, no source, or a dialog
// step that takes no ID gives 0 and changes nothing.
int scrpad_set_mon_id_attr()
{
    if (!scrpad_chk_attr_set_lgid())
        return 0;
    int32_t id = mon_sel_get_mondata();
    if (id == LID_PGM_MAX || id == LID_BLACK)
        return 0;
    scrpad_get_cur_scrdata()->attr.attr_lgid = id;
    return 1;
}

bool scrpad_chk_dsb_key(uint16_t keycode)
{
    if (keycode != 0x103B && keycode != 0x10BB)
        return false;
    return keycode_get_dlg_step() == DLG_STEP_RCLSEG_SEL_MULTI && keycode_rclseg_chk_en_clr_key() == 1;
}

// Position 0 is the digit typed last. Places above the entry are blank and give -1.
int32_t scrpad_get_1num(const _SCRPAD_DATA *pad, int position)
{
    if (position < 0 || position >= SCRPAD_DIGITS || pad->cnt == 0 || !is_dec(pad->scr_data[position]))
        return -1;
    return pad->scr_data[position] - '0';
}

int32_t scrpad_get_1hex(const _SCRPAD_DATA *pad, int position)
{
    if (position < 0 || position >= SCRPAD_DIGITS || pad->cnt == 0)
        return -1;
    return hex_val(pad->scr_data[position]);
}

// Reads the digits as a decimal number without sign or dot: '3', '2', '1' from index 0 is 3 + 20 +
// 100 = 123.
int32_t scrpad_get_num(const _SCRPAD_DATA *pad)
{
    if (pad->cnt == 0 || pad->cnt > SCRPAD_DIGITS)
        return -1;
    int32_t v = 0, mul = 1;
    for (int i = 0; i < pad->cnt; ++i, mul *= 10) {
        if (!is_dec(pad->scr_data[i]))
            return -1;
        v += (pad->scr_data[i] - '0') * mul;
    }
    return v;
}

int32_t scrpad_get_hex(const _SCRPAD_DATA *pad)
{
    if (pad->cnt == 0 || pad->cnt > SCRPAD_DIGITS)
        return -1;
    uint32_t v = 0;
    for (int i = 0; i < pad->cnt; ++i) {
        int d = hex_val(pad->scr_data[i]);
        if (d < 0)
            return -1;
        v |= static_cast<uint32_t>(d) << (4 * i);
    }
    return static_cast<int32_t>(v);
}

// Packs one decimal digit into each four bits, the form the timecode functions take: 1234 typed
// becomes 0x1234, not 1234.
int32_t scrpad_get_hmsf(const _SCRPAD_DATA *pad)
{
    if (pad->cnt == 0 || pad->cnt > SCRPAD_DIGITS)
        return -1;
    uint32_t v = 0;
    for (int i = 0; i < pad->cnt; ++i) {
        if (!is_dec(pad->scr_data[i]))
            return -1;
        v |= static_cast<uint32_t>(pad->scr_data[i] - '0') << (4 * i);
    }
    return static_cast<int32_t>(v);
}

// The digits are checked as a time of the given type before the conversion, so an impossible time
// gives -1. scrpad_get_field_tc_dur does the same for a length instead of a position.
int32_t scrpad_get_field_tc_pos(const _SCRPAD_DATA *pad, uint8_t type)
{
    int32_t h = scrpad_get_hmsf(pad);
    if (h == -1 || TcChkHMSF(static_cast<uint32_t>(h), type) != 0)
        return -1;
    TCPOS pos{};
    if (TcCnvHMSFField(&pos, static_cast<uint32_t>(h), type) != 0)
        return -1;
    return pos.tcfield;
}

int32_t scrpad_get_field_tc_dur(const _SCRPAD_DATA *pad, uint8_t type)
{
    int32_t h = scrpad_get_hmsf(pad);
    if (h == -1 || TcChkHMSF(static_cast<uint32_t>(h), type) != 0)
        return -1;
    TCDUR dur{};
    if (TcCnvHMSFFieldDur(&dur, static_cast<uint32_t>(h), type) != 0)
        return -1;
    return dur.tcfield;
}

int32_t scrpad_get_field_frame(const _SCRPAD_DATA *pad, uint8_t type)
{
    int32_t n = scrpad_get_num(pad);
    if (n < 0)
        return -1;
    int32_t day = TcGetInfField(TCINF_24H, type);
    if (day <= 0)
        return -1;
    // A frame has two fields, so 50 typed gives 100. A count that reaches the 24-hour limit of the
    // type is refused.
    int64_t fields = static_cast<int64_t>(n) * 2;
    if (fields >= day)
        return -1;
    return static_cast<int32_t>(fields);
}

int32_t scrpad_get_dur(const _SCRPAD_DATA *pad, uint8_t count_type, uint8_t tc_type)
{
    // Exactly two digits count as frames even without the frame flag: 75 gives 150 fields. One
    // digit, or three and more, is read as a timecode unless the flag is set.
    if (pad->cnt == 2 || pad->ftc)
        return scrpad_get_field_frame(pad, count_type);
    return scrpad_get_field_tc_dur(pad, tc_type);
}

int scrpad_get_speed(const _SCRPAD_DATA *pad, int32_t *out)
{
    int32_t n = scrpad_get_num(pad);
    if (n < 0)
        return -1;
    // The speed is in tenths, so 12.5 with a minus gives -125. A dot without a digit adds nothing,
    // and an empty pad returns -1 with out unwritten.
    int32_t v = n * 10;
    if (pad->dot.dot_data_f && is_dec(pad->dot.dot_data))
        v += pad->dot.dot_data - '0';
    if (pad->sign == SCRPAD_SIGN_MINUS)
        v = -v;
    *out = v;
    return 0;
}

void scrpad_set_bcd(_SCRPAD_DATA *pad, uint32_t value, int fld)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    scrpad_data_clear(pad);
    // The lowest four bits go to index 0, matching the typing order. Leading zeros are kept and
    // the pad counts as full.
    for (int i = 0; i < SCRPAD_DIGITS; ++i)
        pad->scr_data[i] = static_cast<uint8_t>(hex[(value >> (4 * i)) & 0xF]);
    // Must come before the field flag, which is refused while cnt is 0.
    pad->cnt = SCRPAD_DIGITS;
    scrpad_set_attr_fld(pad, fld);
}

int32_t scrpad_calc_1m(TCDUR *result, TCDUR *base, const _SCRPAD_DATA *pad) { return calc_cut(result, base, pad, true); }
int32_t scrpad_calc_1h(TCDUR *result, TCDUR *base, const _SCRPAD_DATA *pad) { return calc_cut(result, base, pad, false); }

// Prints the places from the highest down, so the digits read as typed; the dot and its digit are
// not shown.
void scrpad_dbg_print()
{
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    const char *sign = pad->sign == SCRPAD_SIGN_PLUS ? "+ " : pad->sign == SCRPAD_SIGN_MINUS ? "- " : " ";
    printf("Scratch Pad : %s%c%c %c%c %c%c %c%c %s(cnt = %d)\n", sign, pad->scr_data[7], pad->scr_data[6],
           pad->scr_data[5], pad->scr_data[4], pad->scr_data[3], pad->scr_data[2], pad->scr_data[1],
           pad->scr_data[0], pad->ftc ? "FRAME " : "", pad->cnt);
}
