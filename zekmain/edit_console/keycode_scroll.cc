// The EDL scroll keys, which move the scroll view's cursor in every console
// mode before the console's own handler sees the key, and the scroll search
// dialog of the DM console, whose steps are the full-scroll console's.
#include <cstdint>

#include "zekmain/disp/disp_scrl.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/key_common/keycode.h"

namespace {

constexpr uint16_t SCRL_KEY_RET_TXT = 0x000D;

void scroll_key_scrol()
{
    const int mode = keycode_get_dlg_mode();
    if (mode == DLG_MODE_SCRL_SRCH)
        return;
    if (mode == DLG_MODE_GPI)
        keycode_init_dlg();
    disp_scroll_area(SCROLL_TYPE_ON);
}

void scroll_key_aut_scr()
{
    if (keycode_get_cons_mode() != CONS_MODE_FULLSCRL)
        disp_scroll_area(SCROLL_TYPE_AUTO);
}

struct ScrollKeyRow {
    uint16_t key;
    void (*action)();
};

constexpr ScrollKeyRow scroll_key_rows[] = {
    {0x1009, scroll_key_scrol},           // SCROL
    {0x103C, disp_scroll_cur_left},       // LEFT
    {0x1040, disp_scroll_cur_right},      // RIGHT
    {0x103D, disp_scroll_cur_up},         // UP
    {0x103E, disp_scroll_cur_down},       // DOWN
    {0x10BC, disp_scroll_cur_left_most},  // LEFT END
    {0x113C, disp_scroll_cur_left_most},
    {0x10C0, disp_scroll_cur_right_most}, // RIGHT END
    {0x1140, disp_scroll_cur_right_most},
    {0x10BD, disp_scroll_page_up},        // PG UP
    {0x10CB, disp_scroll_page_up},
    {0x10BE, disp_scroll_page_down},      // PG DN
    {0x10CD, disp_scroll_page_down},
    {0x10C2, disp_scroll_cur_top},        // TOP
    {0x113D, disp_scroll_cur_top},
    {0x10C4, disp_scroll_cur_end},        // END
    {0x113E, disp_scroll_cur_end},
    {0x1109, scroll_key_aut_scr},         // AUT SCR
};

struct ScrlSrchStepRow {
    int step;
    void (*handler)(uint16_t);
};

constexpr ScrlSrchStepRow scrl_srch_step_rows[] = {
    {DLG_STEP_RCL_EDIT_NO, fullscrl_main},
    {DLG_STEP_RCL_LAST_REC_ERR, fullscrl_main},
    {DLG_STEP_RCL_TC, fullscrl_tc_main},
    {DLG_STEP_RCL_TC_REP, fullscrl_tc_rep_main},
    {DLG_STEP_RCL_REEL, fullscrl_reel_main},
    {DLG_STEP_RCL_REEL_REP, fullscrl_reel_rep_main},
    {DLG_STEP_RCL_NOTE, fullscrl_note_main},
    {DLG_STEP_RCL_NOTE_REP, fullscrl_note_rep_main},
};

} // namespace

void keycode_scroll(uint16_t key)
{
    for (const ScrollKeyRow &r : scroll_key_rows)
        if (r.key == key) {
            r.action();
            return;
        }
}

void keycode_dlgmod_scrlsrch(uint16_t key)
{
    if (key == SCRL_KEY_RET_TXT)
        keycode_fullscrl_mod(SCRL_KEY_RET_TXT, 0, 0);
    const int step = keycode_get_dlg_step();
    for (const ScrlSrchStepRow &r : scrl_srch_step_rows)
        if (r.step == step) {
            r.handler(key);
            return;
        }
}
