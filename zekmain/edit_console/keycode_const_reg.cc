// Constant registers, last marks and device constants. The pop-up shows
// either the constants page (registers 1-10 and the user bits) or the
// last-marks page (12-16, the newest first); the index of the selected
// register is what the scratch pad edits while the pop-up is open.
#include "zekmain/edit_console/keycode_const_reg.h"

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pip_recv.h"

// Indexed directly by device id, 0 to 72. Ids 21 to 41 have an entry too, but dev_cnst_logid_chk
// refuses them, so store and recall do not reach it.
_SCRPAD_DATA DevCnstReg[DEV_CNST_MAX];

namespace {

// 0 means that no register is selected. The page is derived from this index alone, so there is no
// separate page state to keep in step.
uint8_t ConstRegIndex = 0;
uint8_t Page1ConstRegIndex = REG_CONST_1;
bool dev_cnst_ready = false;

constexpr int kTrue = 1;
constexpr int kFalse = 0;
constexpr uint32_t NO_TIME = 0xFFFFFFFFu;
// Drops the upper two bits of the outer bytes and the top bit of the middle ones before the value
// is used as BCD: 0x81D9A5E4 becomes 0x01592524.
constexpr uint32_t HMSF_MASK = 0x3F7F7F3Fu;
constexpr uint8_t BLANK = 0x20;

constexpr uint16_t K_RET = 0x100F, K_LEFT = 0x103C, K_UP = 0x103D, K_DOWN = 0x103E, K_RIGHT = 0x1040;
constexpr uint16_t K_TOP = 0x10C2, K_TOP2 = 0x113D, K_END = 0x10C4, K_END2 = 0x113E;

void ensure_dev_cnst()
{
    if (dev_cnst_ready)
        return;
    dev_cnst_ready = true;
    for (_SCRPAD_DATA &r : DevCnstReg) {
        r = _SCRPAD_DATA{};
        scrpad_scr_data_init(&r);
        scrpad_dot_init(&r);
        // 78 lies outside the ids 0 to 72 that have a register here; storing an empty pad puts the
        // same value back.
        r.attr.attr_lgid = 78;
    }
}

// First and last register of the page shown.
void page_bounds(int *first, int *last)
{
    // Index 11, which is on neither page, gets the constants bounds: cursor up goes from 11 to 10,
    // cursor down from 11 to 1.
    if (keycode_const_reg_get_page() == CONST_REG_PAGE_LAST_MARK) {
        *first = REG_LAST_MARK_1;
        *last = REG_LAST_MARK_5;
    } else {
        *first = REG_CONST_1;
        *last = REG_CONST_10;
    }
}

void put_time(_SCRPAD_DATA *pad, uint32_t hmsf, int32_t id, int fld)
{
    scrpad_set_bcd(pad, hmsf & HMSF_MASK, fld);
    scrpad_set_attr_lgid(pad, id);
}

} // namespace

void keycode_const_reg_reset()
{
    ConstRegIndex = 0;
    Page1ConstRegIndex = REG_CONST_1;
    dev_cnst_ready = false;
    ensure_dev_cnst();
}

int keycode_const_reg_get_index() { return ConstRegIndex; }

int keycode_const_reg_set_index(int index)
{
    if (index < 0 || index > REG_MAX)
        return 0;
    // Closing has to read the page before the index becomes 0, since the page follows from the
    // index. The register is remembered only from the constants page, and a pop-up of another kind
    // that is on display stays up.
    if (index == 0 && ConstRegIndex != 0) {
        if (keycode_const_reg_get_page() == CONST_REG_PAGE_CONST)
            Page1ConstRegIndex = ConstRegIndex;
        const UINT shown = disp_get_popup_type();
        ConstRegIndex = 0;
        if (shown == DISP_POPUP_TYP_CNSR || shown == DISP_POPUP_TYP_CNSR_LST_M)
            disp_set_popup_info(DISP_POPUP_TYP_NO);
        return 1;
    }
    ConstRegIndex = static_cast<uint8_t>(index);
    return 1;
}

int keycode_const_reg_get_page()
{
    if (ConstRegIndex >= REG_CONST_1 && ConstRegIndex <= REG_CONST_10)
        return CONST_REG_PAGE_CONST;
    if (ConstRegIndex >= REG_LAST_MARK_1 && ConstRegIndex <= REG_LAST_MARK_5)
        return CONST_REG_PAGE_LAST_MARK;
    return CONST_REG_PAGE_OTHER;
}

void keycode_const_reg()
{
    if (ConstRegIndex != 0)
        return;
    if (keycode_chk_popup_dlg())
        keycode_init_dlg();
    scrpad_data_clear(&ScrPadData[REG_SCRPAD]);
    keycode_const_reg_set_index(Page1ConstRegIndex);
    disp_set_popup_info(DISP_POPUP_TYP_CNSR);
}

uint16_t keycode_const_reg_main(uint16_t key)
{
    switch (key) {
    case K_RET:
        keycode_const_reg_set_index(0);
        disp_set_dlg_err(0, 0);
        return 0;
    case K_LEFT:
    case K_RIGHT:
        keycode_const_reg_toggle_page();
        keycode_set_cont(1);
        break;
    case K_UP:
        keycode_const_reg_cursor_up();
        keycode_set_cont(1);
        break;
    case K_DOWN:
        keycode_const_reg_cursor_down();
        keycode_set_cont(1);
        break;
    case K_TOP:
    case K_TOP2:
    case K_END:
    case K_END2:
        keycode_const_reg_top_end_exe(key);
        break;
    default:
        break;
    }
    return key;
}

void keycode_const_reg_cursor_up()
{
    int first = 0, last = 0;
    page_bounds(&first, &last);
    keycode_const_reg_set_index(ConstRegIndex <= first ? last : ConstRegIndex - 1);
}

void keycode_const_reg_cursor_down()
{
    int first = 0, last = 0;
    page_bounds(&first, &last);
    keycode_const_reg_set_index(ConstRegIndex >= last ? first : ConstRegIndex + 1);
}

void keycode_const_reg_toggle_page()
{
    const int page = keycode_const_reg_get_page();
    if (page == CONST_REG_PAGE_CONST) {
        // Setting a non-zero index does not save the old one, so it is saved here. From register 4
        // the toggle goes to 12, and the next toggle returns to 4.
        Page1ConstRegIndex = ConstRegIndex;
        disp_set_popup_info(DISP_POPUP_TYP_CNSR_LST_M);
        keycode_const_reg_set_index(REG_LAST_MARK_1);
    } else if (page == CONST_REG_PAGE_LAST_MARK) {
        keycode_const_reg_set_index(Page1ConstRegIndex);
        disp_set_popup_info(DISP_POPUP_TYP_CNSR);
    }
}

void keycode_const_reg_top_end_exe(uint16_t key)
{
    int first = 0, last = 0;
    page_bounds(&first, &last);
    keycode_const_reg_set_index(key == K_TOP || key == K_TOP2 ? first : last);
}

void keycode_const_reg_last_mark(int32_t id, uint32_t hmsf)
{
    if (hmsf == NO_TIME)
        return;
    // Starts at the oldest slot, copying 15 to 16 first and 12 to 13 last, so that each mark is
    // moved before it is overwritten. The former register 16 is lost.
    for (int i = REG_LAST_MARK_5; i > REG_LAST_MARK_1; --i)
        ScrPadData[i] = ScrPadData[i - 1];
    put_time(&ScrPadData[REG_LAST_MARK_1], hmsf, id, 2);
}

void keycode_const_reg_mark_const(int32_t id, uint32_t hmsf, uint32_t users_bits)
{
    if (checkMarkEnable(id) != 0)
        return;
    if (id >= 73 && id <= 76)
        id = 0;
    // Tested before any register is written, so a mark without a time leaves the user bits and the
    // last marks as they were.
    if (hmsf == NO_TIME) {
        disp_set_dlg_err(DISP_ERROR_MSG_MARK, 1);
        return;
    }
    scrpad_set_bcd(&ScrPadData[REG_USERS_BITS], users_bits, 0);
    scrpad_set_attr_lgid(&ScrPadData[REG_USERS_BITS], id);
    keycode_const_reg_last_mark(id, hmsf);
    // On the last-marks page the selected register is itself a last mark; writing there as well
    // could put the new time over an older mark.
    if (keycode_const_reg_get_page() != CONST_REG_PAGE_LAST_MARK)
        put_time(scrpad_get_cur_scrdata(), hmsf, id, 2);
    alarmKeyboardBuzzer_MARK();
    disp_set_dlg_err(0, 0);
}

int dev_cnst_chk_str_char(uint8_t ch) { return (ch >= '0' && ch <= '9') || ch == BLANK ? kTrue : kFalse; }

int dev_cnst_logid_chk(int32_t id) { return (id >= 0 && id <= 20) || (id >= 42 && id <= 72) ? kTrue : kFalse; }

int dev_cnst_scrpad_chk(const _SCRPAD_DATA *pad)
{
    return pad->cnt == 0 && pad->sign == SCRPAD_SIGN_NONE && pad->ftc == 0 ? kTrue : kFalse;
}

void keycode_store_const_exe(_SCRPAD_DATA *pad, int32_t id)
{
    ensure_dev_cnst();
    if (pad == nullptr || !dev_cnst_logid_chk(id))
        return;
    // The whole pad is checked before the register is touched: one character other than a digit or
    // a blank, and the old constant stays.
    for (uint8_t ch : pad->scr_data)
        if (!dev_cnst_chk_str_char(ch))
            return;
    if (pad->dot.dot_data_f && !dev_cnst_chk_str_char(pad->dot.dot_data))
        return;
    _SCRPAD_DATA &reg = DevCnstReg[id];
    if (dev_cnst_scrpad_chk(pad)) {
        scrpad_data_clear(&reg);
        reg.attr.attr_lgid = 78;
    } else {
        reg = *pad;
    }
    alarmKeyboardBuzzer_MARK();
}

void keycode_recal_const_exe(_SCRPAD_DATA *pad, int32_t id)
{
    ensure_dev_cnst();
    if (pad == nullptr || !dev_cnst_logid_chk(id))
        return;
    _SCRPAD_DATA &reg = DevCnstReg[id];
    if (dev_cnst_scrpad_chk(&reg)) {
        scrpad_data_clear(pad);
    } else {
        // The copy below replaces the whole pad, so the pad's present error state is put into the
        // register first. State 1 is cleared together with its message, since the recalled value
        // replaces the input; other states survive the recall.
        reg.scr_err_stat = pad->scr_err_stat;
        if (reg.scr_err_stat == 1) {
            reg.scr_err_stat = 0;
            disp_set_dlg_err(0, 0);
        }
        *pad = reg;
    }
    alarmKeyboardBuzzer_MARK();
}
