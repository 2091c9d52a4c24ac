// Initial-settings console: the system, execution and EDL pages, their item
// tables and record setters, the cursor moves and "ALL STOP" shared with the
// menu-display page, and the ENTER rule of every page.
#include "zekmain/init_console/init_console.h"

#include <ctime>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr uint16_t KEY_RET = 0x100F;
constexpr uint16_t KEY_ENTER = 0x102A;
constexpr uint16_t KEY_ALL_STOP = 0x1039;
constexpr uint16_t KEY_UP = 0x103D;
constexpr uint16_t KEY_DOWN = 0x103E;
constexpr uint16_t KEY_ENTER2 = 0x1051;
constexpr uint16_t KEY_F1 = 0x1053;
constexpr uint16_t KEY_F2 = 0x1054;
constexpr uint16_t KEY_F6 = 0x1058;
constexpr uint16_t KEY_F7 = 0x1059;
constexpr uint16_t KEY_F9 = 0x105B;
constexpr uint16_t KEY_F10 = 0x105C;
constexpr uint16_t KEY_TOP = 0x10C2;
constexpr uint16_t KEY_TOP2 = 0x113D;
constexpr uint16_t KEY_END = 0x10C4;
constexpr uint16_t KEY_END2 = 0x113E;

// System page rows.
enum : int {
    SYS_ROW_SHOW_START = 0,
    SYS_ROW_PRE_ROLL = 1,
    SYS_ROW_POST_ROLL = 2,
    SYS_ROW_REACTION = 3,
    SYS_ROW_USER_BIT = 4,
    SYS_ROW_FIRST_SETTING = 5, // rows from here on take no entry
};

_ZEK_INIT_DATA *work() { return &init_work_data; }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
uint8_t frame_rate() { return static_cast<uint8_t>(g_zek_frame_rate); }

// Redraws the row of an item: the cursor position plus 2.
void sys_row(int pos) { dsp_if_sys_trg(static_cast<UINT>(pos + 2)); }
void exc_row(int pos) { dsp_if_exc_trg(static_cast<UINT>(pos + 2)); }
void edl_row(int pos) { dsp_if_edl_trg(static_cast<UINT>(pos + 2)); }

} // namespace

// ---- record setters with redraw ----------------------------------------------------

void init_dtb_set_show_start_time(_ZEK_INIT_DATA *rec, const TCPOS *pos)
{
    zek_init_set_show_start_time(rec, pos);
    sys_row(SYS_ROW_SHOW_START);
}

void init_dtb_set_pre_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur)
{
    zek_init_set_pre_roll_time(rec, dur);
    sys_row(SYS_ROW_PRE_ROLL);
}

void init_dtb_set_post_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur)
{
    zek_init_set_post_roll_time(rec, dur);
    sys_row(SYS_ROW_POST_ROLL);
}

void init_dtb_set_user_bit(_ZEK_INIT_DATA *rec, uint32_t bits)
{
    zek_init_set_user_bit(rec, bits);
    sys_row(SYS_ROW_USER_BIT);
}

#define INIT_DTB_SETTER(name, row_of, pos)                                                                   \
    void init_dtb_set_##name(_ZEK_INIT_DATA *rec, int value)                                                 \
    {                                                                                                        \
        zek_init_set_##name(rec, value);                                                                     \
        row_of(pos);                                                                                         \
    }

INIT_DTB_SETTER(reaction_time, sys_row, 3)
INIT_DTB_SETTER(frame_ctrl_mode, sys_row, 5)
INIT_DTB_SETTER(decision_base, sys_row, 6)
INIT_DTB_SETTER(field_editing, sys_row, 7)
INIT_DTB_SETTER(cf_learn, sys_row, 8)
INIT_DTB_SETTER(skip_rec, exc_row, 0)
INIT_DTB_SETTER(cont_rec, exc_row, 1)
INIT_DTB_SETTER(live_prvw, exc_row, 2)
INIT_DTB_SETTER(bkgd_rec, exc_row, 3)
INIT_DTB_SETTER(butt_edit, exc_row, 4)
INIT_DTB_SETTER(nonstop_rec, exc_row, 5)
INIT_DTB_SETTER(vtr_release, exc_row, 6)
INIT_DTB_SETTER(a_roll_release_mode, exc_row, 7)
INIT_DTB_SETTER(pre_cueup_mod, exc_row, 8)
INIT_DTB_SETTER(edl_ripple_mod, edl_row, 0)
INIT_DTB_SETTER(edl_auto_cleanup, edl_row, 1)
INIT_DTB_SETTER(edl_auto_renumber, edl_row, 2)
INIT_DTB_SETTER(edl_disp_rec_edt, edl_row, 3)
INIT_DTB_SETTER(edl_str_new_edt_by_fs, edl_row, 4)
INIT_DTB_SETTER(edl_new_edt_str_pos, edl_row, 5)
INIT_DTB_SETTER(edl_scroll_follow_edt, edl_row, 6)
INIT_DTB_SETTER(edl_direct_set_reel, edl_row, 7)
INIT_DTB_SETTER(edl_qck_edt_mod, edl_row, 8)
INIT_DTB_SETTER(edl_master_sub_src_str, edl_row, 9)
INIT_DTB_SETTER(edl_auto_time_track, edl_row, 10)
INIT_DTB_SETTER(edl_file_name_disp_scrl, edl_row, 11)
INIT_DTB_SETTER(edl_pull_down, edl_row, 12)
INIT_DTB_SETTER(edl_last_page_str_mod, edl_row, 13)

#undef INIT_DTB_SETTER

// ---- item tables ---------------------------------------------------------------

using InitSetUbyte = void (*)(_ZEK_INIT_DATA *, int);
using InitGetUbyte = uint8_t (*)(const _ZEK_INIT_DATA *);

// By page (rows 1-3: system, execution, EDL) and cursor position.
constexpr InitSetUbyte Init_Set_Ubyte[INIT_FUNC_MODE_EDL + 1][INIT_POS_MAX] = {
    {},
    {nullptr, nullptr, nullptr, init_dtb_set_reaction_time, nullptr, init_dtb_set_frame_ctrl_mode,
     init_dtb_set_decision_base, init_dtb_set_field_editing, init_dtb_set_cf_learn},
    {init_dtb_set_skip_rec, init_dtb_set_cont_rec, init_dtb_set_live_prvw, init_dtb_set_bkgd_rec,
     init_dtb_set_butt_edit, init_dtb_set_nonstop_rec, init_dtb_set_vtr_release, init_dtb_set_a_roll_release_mode,
     init_dtb_set_pre_cueup_mod},
    {init_dtb_set_edl_ripple_mod, init_dtb_set_edl_auto_cleanup, init_dtb_set_edl_auto_renumber,
     init_dtb_set_edl_disp_rec_edt, init_dtb_set_edl_str_new_edt_by_fs, init_dtb_set_edl_new_edt_str_pos,
     init_dtb_set_edl_scroll_follow_edt, init_dtb_set_edl_direct_set_reel, init_dtb_set_edl_qck_edt_mod,
     init_dtb_set_edl_master_sub_src_str, init_dtb_set_edl_auto_time_track, init_dtb_set_edl_file_name_disp_scrl,
     init_dtb_set_edl_pull_down, init_dtb_set_edl_last_page_str_mod},
};

constexpr InitGetUbyte Init_Get_Ubyte[INIT_FUNC_MODE_EDL + 1][INIT_POS_MAX] = {
    {},
    {nullptr, nullptr, nullptr, zek_init_get_reaction_time, nullptr, zek_init_get_frame_ctrl_mode,
     zek_init_get_decision_base, zek_init_get_field_editing, zek_init_get_cf_learn},
    {zek_init_get_skip_rec, zek_init_get_cont_rec, zek_init_get_live_prvw, zek_init_get_bkgd_rec,
     zek_init_get_butt_edit, zek_init_get_nonstop_rec, zek_init_get_vtr_release, zek_init_get_a_roll_release_mode,
     zek_init_get_pre_cueup_mod},
    {zek_init_get_edl_ripple_mod, zek_init_get_edl_auto_cleanup, zek_init_get_edl_auto_renumber,
     zek_init_get_edl_disp_rec_edt, zek_init_get_edl_str_new_edt_by_fs, zek_init_get_edl_new_edt_str_pos,
     zek_init_get_edl_scroll_follow_edt, zek_init_get_edl_direct_set_reel, zek_init_get_edl_qck_edt_mod,
     zek_init_get_edl_master_sub_src_str, zek_init_get_edl_auto_time_track, zek_init_get_edl_file_name_disp_scrl,
     zek_init_get_edl_pull_down, zek_init_get_edl_last_page_str_mod},
};

// Number of values "ALL STOP" cycles through (0: it does nothing).
constexpr uint8_t Init_Index_Max[INIT_FUNC_MODE_EDL + 1][INIT_POS_MAX] = {
    {},
    {0, 0, 0, 0, 0, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 2},
};

// Values of "F1" and "F2" by row.
constexpr uint8_t Init_Exe_Parameter[INIT_EXE_POS_NUM][2] = {
    {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
};
constexpr uint8_t Init_Edl_Parameter[12][2] = {
    {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
};

namespace {

constexpr int EDL_ROW_PULL_DOWN = 12;
constexpr int EDL_ROW_LAST_PAGE = 13;

void set_ubyte(int page, int pos, int value)
{
    if (page < INIT_FUNC_MODE_SYSTEM || page > INIT_FUNC_MODE_EDL || pos < 0 || pos >= INIT_POS_MAX)
        return;
    if (InitSetUbyte set = Init_Set_Ubyte[page][pos])
        set(work(), value);
}

// The keys every one of the three pages shares; false for the others.
bool common_key(uint16_t keycode, int rows)
{
    switch (keycode) {
    case KEY_RET:
        keycode_initmod_return_exe();
        return true;
    case KEY_F10:
        keycode_initmod_cancel_exe();
        return true;
    case KEY_UP:
    case KEY_DOWN:
        keycode_initmod_position_exe(keycode, rows);
        return true;
    case KEY_TOP:
    case KEY_TOP2:
    case KEY_END:
    case KEY_END2:
        keycode_initmod_position_top_end_exe(keycode, rows - 1);
        return true;
    case KEY_ENTER:
    case KEY_ENTER2:
        keycode_initmod_enter_exe(rows);
        return true;
    case KEY_ALL_STOP:
        keycode_initmod_all_stop_exe();
        return true;
    default:
        return false;
    }
}

// Types one character into the pad, continuing the entry, so that it joins
// digits typed on the ten-key block.
void type_char(uint8_t ch)
{
    scrpad_set_char(pad(), 1, ch);
    keycode_set_cont(KEYCODE_GRP_TENKEY);
}

// "F1" and "F2" of the system page rows that store a setting.
struct SysFuncRow {
    int f1; // value of "F1", -1 none
    int f2; // value of "F2", -1 none
};
constexpr SysFuncRow sys_func_rows[INIT_SYS_POS_NUM] = {
    {-1, -1}, {-1, -1}, {-1, -1}, {0, -1}, {-1, -1}, {0, 1}, {0, 1}, {0, 1}, {1, 0},
};

void sys_funckey(uint16_t keycode, int pos)
{
    const uint8_t rate = frame_rate();
    switch (pos) {
    case SYS_ROW_SHOW_START:
        if (keycode == KEY_F1) {
            TCPOS p{};
            TcSetPosData(&p, -1, rate);
            init_dtb_set_show_start_time(work(), &p);
        }
        return;
    case SYS_ROW_PRE_ROLL:
    case SYS_ROW_POST_ROLL:
        if (keycode == KEY_F1) {
            TCDUR d{};
            if (pos == SYS_ROW_PRE_ROLL) {
                TcSetDurData(&d, static_cast<int32_t>(zek_init_get_pre_roll_time_default(rate)), rate);
                init_dtb_set_pre_roll_time(work(), &d);
            } else {
                TcSetDurData(&d, static_cast<int32_t>(zek_init_get_post_roll_time_default(rate)), rate);
                init_dtb_set_post_roll_time(work(), &d);
            }
        }
        return;
    case SYS_ROW_USER_BIT:
        if (keycode >= KEY_F1 && keycode <= KEY_F6)
            type_char(static_cast<uint8_t>('A' + (keycode - KEY_F1)));
        else if (keycode >= KEY_F7 && keycode <= KEY_F9)
            keycode_initmod_date_info_exe(keycode);
        return;
    default:
        break;
    }
    if (pos < 0 || pos >= INIT_SYS_POS_NUM)
        return;
    const SysFuncRow &r = sys_func_rows[pos];
    const int v = keycode == KEY_F1 ? r.f1 : keycode == KEY_F2 ? r.f2 : -1;
    if (v >= 0)
        set_ubyte(INIT_FUNC_MODE_SYSTEM, pos, v);
}

} // namespace

// ---- pages -------------------------------------------------------------------------

void keycode_initmod_funcmod_system(uint16_t keycode)
{
    if (common_key(keycode, INIT_SYS_POS_NUM))
        return;
    if (keycode >= KEY_F1 && keycode <= KEY_F9)
        sys_funckey(keycode, keycode_initmod_get_init_position());
}

void keycode_initmod_funcmod_exe(uint16_t keycode)
{
    if (common_key(keycode, INIT_EXE_POS_NUM))
        return;
    const int pos = keycode_initmod_get_init_position();
    if ((keycode == KEY_F1 || keycode == KEY_F2) && pos >= 0 && pos < INIT_EXE_POS_NUM)
        set_ubyte(INIT_FUNC_MODE_EXE, pos, Init_Exe_Parameter[pos][keycode - KEY_F1]);
}

void keycode_initmod_funcmod_edl(uint16_t keycode)
{
    if (common_key(keycode, INIT_EDL_POS_NUM))
        return;
    const int pos = keycode_initmod_get_init_position();
    if (keycode < KEY_F1 || keycode > KEY_F9)
        return;
    const int n = keycode - KEY_F1;
    if (pos >= 0 && pos < EDL_ROW_PULL_DOWN) {
        if (n <= 1)
            set_ubyte(INIT_FUNC_MODE_EDL, pos, Init_Edl_Parameter[pos][n]);
    } else if (pos == EDL_ROW_PULL_DOWN) {
        if (n <= 4)
            set_ubyte(INIT_FUNC_MODE_EDL, pos, n);
    } else if (pos == EDL_ROW_LAST_PAGE) {
        if (n <= 1)
            set_ubyte(INIT_FUNC_MODE_EDL, pos, n);
    }
}

// ---- cursor and "ALL STOP" -------------------------------------------------------------

void keycode_initmod_position_exe(uint16_t keycode, int n)
{
    if (n <= 0)
        return;
    const int pos = keycode_initmod_get_init_position();
    if (keycode == KEY_UP)
        keycode_initmod_set_init_position(pos <= 0 || pos >= n ? n - 1 : pos - 1);
    else if (keycode == KEY_DOWN)
        keycode_initmod_set_init_position(pos >= n - 1 ? 0 : pos + 1);
}

void keycode_initmod_position_top_end_exe(uint16_t keycode, int last)
{
    if (keycode == KEY_TOP || keycode == KEY_TOP2)
        keycode_initmod_set_init_position(0);
    else if ((keycode == KEY_END || keycode == KEY_END2) && last >= 0)
        keycode_initmod_set_init_position(last);
}

void keycode_initmod_all_stop_exe()
{
    const int page = keycode_initmod_get_funcmod();
    const int pos = keycode_initmod_get_init_position();
    if (page < INIT_FUNC_MODE_SYSTEM || page > INIT_FUNC_MODE_EDL || pos < 0 || pos >= INIT_POS_MAX)
        return;
    const uint8_t max = Init_Index_Max[page][pos];
    const InitGetUbyte get = Init_Get_Ubyte[page][pos];
    if (max == 0 || get == nullptr || Init_Set_Ubyte[page][pos] == nullptr)
        return;
    int v = get(work()) + 1;
    if (v >= max)
        v = 0;
    set_ubyte(page, pos, v);
}

// ---- ENTER ------------------------------------------------------------------------------

int keycode_initmod_enter_exe_show_start_time(_SCRPAD_DATA *p)
{
    TCPOS base{};
    zek_init_get_show_start_time(work(), &base);
    // An unset time keeps its count; a set one is taken to the system rate.
    if (base.tcfield == -1)
        base.tctype = frame_rate();
    else if (TcCnvPosType(&base, frame_rate()) != 0)
        return -1;
    TCPOS pos{};
    if (dm_lib_create_set_pos_data(&pos, nullptr, &base, p) < 0)
        return 1;
    init_dtb_set_show_start_time(work(), &pos);
    return 0;
}

int keycode_initmod_enter_exe_pre_post_time(_SCRPAD_DATA *p, int row)
{
    TCDUR base{};
    if (row == SYS_ROW_PRE_ROLL)
        zek_init_get_pre_roll_time(work(), &base);
    else if (row == SYS_ROW_POST_ROLL)
        zek_init_get_post_roll_time(work(), &base);
    else
        return -1;
    TCDUR result{};
    if (scrpad_calc_1m(&result, &base, p) == -1)
        return 1;
    if (result.tcfield < 0)
        result.tcfield = 0;
    if (row == SYS_ROW_PRE_ROLL)
        init_dtb_set_pre_roll_time(work(), &result);
    else
        init_dtb_set_post_roll_time(work(), &result);
    return 0;
}

int keycode_initmod_enter_exe_rct_time(_SCRPAD_DATA *p)
{
    const int32_t digit = scrpad_get_1num(p, 0);
    if (digit < 0 || digit > 9)
        return 1;
    init_dtb_set_reaction_time(work(), digit);
    return 0;
}

namespace {

// The pad read as hexadecimal user bits; -1 when a cell holds no
// hexadecimal digit.
int enter_user_bit(_SCRPAD_DATA *p)
{
    const int cnt = scrpad_get_cnt(p);
    for (int i = 0; i < cnt; ++i)
        if (scrpad_get_1hex(p, i) < 0)
            return -1;
    init_dtb_set_user_bit(work(), static_cast<uint32_t>(scrpad_get_hex(p)));
    return 0;
}

// The cursor one row down, by the page's own movement.
void enter_move(int page, int dlg, int n)
{
    switch (page) {
    case INIT_FUNC_MODE_ASSIGN1:
    case INIT_FUNC_MODE_ASSIGN2:
    case INIT_FUNC_MODE_ASSIGN3:
        keycode_initmod_funcmod_assign(KEY_DOWN);
        break;
    case INIT_FUNC_MODE_PALETTE:
        if (dlg == INIT_DLG_MODE_PALETTE_EDIT)
            keycode_initmod_funcmod_plt_edt(KEY_DOWN);
        break;
    default:
        keycode_initmod_position_exe(KEY_DOWN, n);
        break;
    }
}

bool is_assign(int page) { return page >= INIT_FUNC_MODE_ASSIGN1 && page <= INIT_FUNC_MODE_ASSIGN3; }

} // namespace

void keycode_initmod_enter_exe(int n)
{
    _SCRPAD_DATA *p = pad();
    const int page = keycode_initmod_get_funcmod();
    const int dlg = keycode_initmod_get_dlgmod();
    const int pos = keycode_initmod_get_init_position();
    const bool palette_edit = page == INIT_FUNC_MODE_PALETTE && dlg == INIT_DLG_MODE_PALETTE_EDIT;
    const bool takes_pad = (page == INIT_FUNC_MODE_SYSTEM && pos < SYS_ROW_FIRST_SETTING) ||
                           (is_assign(page) && dlg != INIT_DLG_MODE_ASSIGN_LOGID &&
                            dlg != INIT_DLG_MODE_ASSIGN_SAME_LIST) ||
                           palette_edit;
    if (scrpad_get_cnt(p) == 0 || !takes_pad) {
        keycode_set_cont(KEYCODE_GRP_TENKEY);
        enter_move(page, dlg, n);
        return;
    }
    int err = -1;
    if (page == INIT_FUNC_MODE_SYSTEM) {
        switch (pos) {
        case SYS_ROW_SHOW_START:
            err = keycode_initmod_enter_exe_show_start_time(p);
            break;
        case SYS_ROW_PRE_ROLL:
        case SYS_ROW_POST_ROLL:
            err = keycode_initmod_enter_exe_pre_post_time(p, pos);
            break;
        case SYS_ROW_REACTION:
            err = keycode_initmod_enter_exe_rct_time(p);
            break;
        case SYS_ROW_USER_BIT:
            err = enter_user_bit(p);
            break;
        default:
            break;
        }
    } else if (is_assign(page)) {
        err = keycode_initmod_enter_exe_assign(p);
    } else if (palette_edit) {
        err = keycode_initmod_enter_exe_plt(p);
    }
    if (err < 0)
        return;
    if (err > 0) {
        scrpad_set_scr_err_stat(p, 1, err);
        return;
    }
    scrpad_data_init(p);
    if (is_assign(page))
        enter_move(page, dlg, n);
}

// ---- date keys ----------------------------------------------------------------------------

char keycode_initmod_conv_num_asc(int num) { return num >= 0 && num <= 9 ? static_cast<char>('0' + num) : '0'; }

int keycode_initmod_conv_2_num_asc(int num, char *out)
{
    if (num < 0 || num > 99) {
        out[0] = out[1] = '0';
        return -1;
    }
    out[0] = keycode_initmod_conv_num_asc(num / 10);
    out[1] = keycode_initmod_conv_num_asc(num % 10);
    return 0;
}

void keycode_initmod_date_info_exe(uint16_t keycode)
{
    if (keycode < KEY_F7 || keycode > KEY_F9)
        return;
    const time_t now = time(nullptr);
    struct tm t{};
    if (localtime_r(&now, &t) == nullptr)
        return;
    const int year = t.tm_year + 1900;
    char century[2], yy[2], mm[2], dd[2];
    keycode_initmod_conv_2_num_asc(year / 100 % 100, century);
    keycode_initmod_conv_2_num_asc(year % 100, yy);
    keycode_initmod_conv_2_num_asc(t.tm_mon + 1, mm);
    keycode_initmod_conv_2_num_asc(t.tm_mday, dd);
    const char *parts[4];
    if (keycode == KEY_F7) { // YYYYMMDD
        parts[0] = century; parts[1] = yy; parts[2] = mm; parts[3] = dd;
    } else if (keycode == KEY_F7 + 1) { // MMDDYYYY
        parts[0] = mm; parts[1] = dd; parts[2] = century; parts[3] = yy;
    } else { // DDMMYYYY
        parts[0] = dd; parts[1] = mm; parts[2] = century; parts[3] = yy;
    }
    _SCRPAD_DATA *p = pad();
    if (scrpad_get_scr_err_stat(p))
        scrpad_set_scr_err_stat(p, 0, 0);
    scrpad_data_init(p);
    for (const char *part : parts) {
        scrpad_set_char(p, 1, static_cast<uint8_t>(part[0]));
        scrpad_set_char(p, 1, static_cast<uint8_t>(part[1]));
    }
    keycode_set_cont(KEYCODE_GRP_TENKEY);
}
