// Initial-condition menu: function-key rows by console state, the cursor
// part of its screens, its dialog texts and the device-type names.
#include "zekmain/disp/disp_init_func.h"

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_console.h"

#define ARROW_UP "\x82|\x80"
#define ARROW_DOWN "\x82}\x80"
#define ARROW_LEFT "\x82{\x80"
#define ARROW_RIGHT "\x82z\x80"

const uint8_t DispInitCnvSysPosFuncKeyIndex[DISP_INIT_SYS_POS_NUM] = {48, 49, 49, 49, 50, 51, 52, 54, 56};
const uint8_t DispInitCnvExePosFuncKeyIndex[DISP_INIT_EXE_POS_NUM] = {56, 56, 55, 56, 56, 56, 56, 56, 57};
const uint8_t DispInitCnvEdlPosFuncKeyIndex[DISP_INIT_EDL_POS_NUM] = {55, 55, 56, 56, 56, 59, 55,
                                                                       55, 55, 56, 56, 56, 61, 58};
const uint8_t DispInitCnvMenudispPosFuncKeyIndex[DISP_INIT_MENUDISP_POS_NUM] = {71, 72, 73, 74, 75, 76, 77,
                                                                                 78, 79, 80, 81, 82, 83, 84};
const uint8_t DispInitCnvSysPosDlgSecondMsgIndex[DISP_INIT_SYS_POS_NUM] = {1, 1, 1, 1, 2, 3, 3, 3, 3};
const uint8_t DispInitCnvExePosDlgSecondMsgIndex[DISP_INIT_EXE_POS_NUM] = {3, 3, 3, 3, 3, 3, 3, 3, 3};
const uint8_t DispInitCnvMenudispPosDlgSecondMsgIndex[DISP_INIT_MENUDISP_POS_NUM] = {3, 3, 3, 3, 3, 3, 3,
                                                                                      3, 3, 3, 3, 3, 3, 5};
const uint8_t DispInitCnvDlgModeDlgSecondMsgIndex[DISP_INIT_DLG_MODE_NUM] = {0, 4, 6, 7, 8, 9, 10, 29, 11,
                                                                               12, 13, 0, 0, 0, 0, 0, 0, 0};
const uint8_t DispInitDefCnvItemDlgSecondMsgIndex[DISP_INIT_DEF_ITEM_NUM] = {0,  15, 16, 17, 18, 19, 20,
                                                                              21, 22, 23, 24, 25, 26};

const char *const DispInitDlgMsg[DISP_INIT_DLG_MSG_NUM] = {
    " ",
    "SELECT FUNCTION",
    "SELECT ITEM ([ ],[ ] OR [ENTER])",
    "SELECT ITEM ([ ],[ ],[ ],[ ] OR [ENTER])",
    "SELECT ITEM ([" ARROW_UP "],[" ARROW_DOWN "],[I" ARROW_LEFT "] OR [ENTER])",
    "SELECT GPI PORT ([ ],[ ])",
    "RECALL DEFAULT SETTING, SELECT AREA",
    "CLEAR WHOLE EDL, PRESS [STORE] TO EXECUTE",
    "SELECT PALETTE ([" ARROW_UP "],[" ARROW_DOWN "],[" ARROW_LEFT "],[" ARROW_RIGHT "] OR [ENTER])",
    "SELECT COLOR ([" ARROW_UP "],[" ARROW_DOWN "] OR FUNCTION)",
};

const char *const DispInitDlgSecondMsg[DISP_INIT_DLG_SECOND_MSG_NUM] = {
    " ",
    "ENTER TIME",
    "ENTER 8-DIGITS HEXADECIMAL DATA",
    "SELECT SETTING (FUNCTION OR [ALL STOP])",
    "SELECT SOURCE (R-P12)",
    "SELECT FUNCTION",
    "ENTER SWITCHER PAIR NO. (1-128)",
    "ENTER MIXER XPT (0-255)",
    "ENTER INPUT DELAY [SWITCHER IN] (1-9 FRAME)",
    "ENTER OUTPUT DELAY [RECORDER IN] (1-9 FRAME)",
    "ENTER OFFSET TIME",
    "ENTER REEL NAME",
    "ENTER REACTION TIME (0 - 99 FRAME)",
    "ENTER PORT NAME",
    "ENTER PARAMETER (0-200)",
    "INITIALIZE SYSTEM, PRESS [STORE] TO EXECUTE",
    "INITIALIZE EXECUTION, PRESS [STORE] TO EXECUTE",
    "INITIALIZE EDL, PRESS [STORE] TO EXECUTE",
    "INITIALIZE ASSIGN1, PRESS [STORE] TO EXECUTE",
    "INITIALIZE ASSIGN2, PRESS [STORE] TO EXECUTE",
    "INITIALIZE ASSIGN3, PRESS [STORE] TO EXECUTE",
    "INITIALIZE GPI, PRESS [STORE] TO EXECUTE",
    "INITIALIZE AUX, PRESS [STORE] TO EXECUTE",
    "INITIALIZE PF KEY, PRESS [STORE] TO EXECUTE",
    "INITIALIZE MENU DISPLAY, PRESS [STORE] TO EXECUTE",
    "INITIALIZE ASSIGN KEY, PRESS [STORE] TO EXECUTE",
    "INITIALIZE ALL, PRESS [STORE] TO EXECUTE",
    "SELECT FUNCTION",
    "ENTER PARAMETER (0-255) OR [" ARROW_LEFT "],[" ARROW_RIGHT "]",
    "SELECT SOURCE (R-P12) FOR MASTER FILE LIST",
};

#undef ARROW_UP
#undef ARROW_DOWN
#undef ARROW_LEFT
#undef ARROW_RIGHT

namespace {

// Entry of a table by the low byte of the index. The position comes from the
// console; one outside the table gives entry 0 rather than a read past it.
template <int N> uint8_t table_entry(const uint8_t (&table)[N], int index)
{
    const int i = index & 0xFF;
    return i < N ? table[i] : 0;
}

} // namespace

uint8_t disp_init_def_sys_pos_dlg_second_msg_index(int index)
{
    return table_entry(DispInitCnvSysPosDlgSecondMsgIndex, index);
}

uint8_t disp_init_def_exe_pos_dlg_second_msg_index(int index)
{
    return table_entry(DispInitCnvExePosDlgSecondMsgIndex, index);
}

uint8_t disp_init_def_menudisp_pos_dlg_second_msg_index(int index)
{
    return table_entry(DispInitCnvMenudispPosDlgSecondMsgIndex, index);
}

uint8_t disp_init_def_dlgmod_dlg_second_msg_index(int index)
{
    return table_entry(DispInitCnvDlgModeDlgSecondMsgIndex, index);
}

uint8_t disp_init_def_item_dlg_second_msg_index(int index)
{
    return table_entry(DispInitDefCnvItemDlgSecondMsgIndex, index);
}

uint8_t disp_init_def_sys_pos_func_index(int index) { return table_entry(DispInitCnvSysPosFuncKeyIndex, index); }

uint8_t disp_init_def_exe_pos_func_index(int index) { return table_entry(DispInitCnvExePosFuncKeyIndex, index); }

uint8_t disp_init_def_edl_pos_func_index(int index) { return table_entry(DispInitCnvEdlPosFuncKeyIndex, index); }

uint8_t disp_init_def_menudisp_pos_func_index(int index)
{
    return table_entry(DispInitCnvMenudispPosFuncKeyIndex, index);
}

unsigned disp_init_funckey_multi_rec(int port)
{
    const _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    const bool r2 = rec != nullptr && zek_init_get_port_number(rec, LOGID_R2) != 255;
    if (keycode_initmod_chk_multi_rec(LOGID_R4, port))
        return DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC4;
    if (keycode_initmod_chk_multi_rec(LOGID_R3, port))
        return DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC3;
    if (keycode_initmod_chk_multi_rec(LOGID_R2, port))
        return r2 ? DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC2_R1_ONLY : DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC2;
    return r2 ? DISP_FUNC_KEY_INIT_ASSIGN_R1_ONLY : DISP_FUNC_KEY_INIT_ASSIGN;
}

void disp_init_funckey(int func_mode)
{
    const int pos = keycode_initmod_get_init_position();
    const int dlg = keycode_initmod_get_dlgmod();
    UINT row = DISP_FUNC_KEY_NO;
    switch (func_mode) {
    case DISP_INIT_FUNC_MAIN:
    case DISP_INIT_FUNC_CLEAR_EDL:
        row = keycode_initmod_get_disp_funckey_init_main();
        break;
    case DISP_INIT_FUNC_SYSTEM:
        row = disp_init_def_sys_pos_func_index(pos);
        break;
    case DISP_INIT_FUNC_EXECUTION:
        row = disp_init_def_exe_pos_func_index(pos);
        break;
    case DISP_INIT_FUNC_EDL:
        row = disp_init_def_edl_pos_func_index(pos);
        break;
    case DISP_INIT_FUNC_MENUDISP:
        row = disp_init_def_menudisp_pos_func_index(pos);
        break;
    case DISP_INIT_FUNC_ASSIGN1:
    case DISP_INIT_FUNC_ASSIGN2:
        row = dlg == INIT_DLG_MODE_ASSIGN_LOGID
                  ? disp_init_funckey_multi_rec(keycode_initmod_cnv_port(pos, func_mode))
                  : static_cast<unsigned>(DISP_FUNC_KEY_INIT_ASSIGN);
        break;
    case DISP_INIT_FUNC_ASSIGN3:
        row = DISP_FUNC_KEY_INIT_ASSIGN;
        break;
    case DISP_INIT_FUNC_GPI:
        row = DISP_FUNC_KEY_INIT_GPI;
        break;
    case DISP_INIT_FUNC_HNDL_FILE:
        if (dlg == INIT_DLG_MODE_HNDL_FILE_SAVE_HDD || dlg == INIT_DLG_MODE_HNDL_FILE_SAVE_USB)
            row = keycode_initmod_hndl_file_save_funckey_page() != 0 ? DISP_FUNC_KEY_INIT_DEFAULT2
                                                                     : DISP_FUNC_KEY_INIT_DEFAULT1;
        else
            row = DISP_FUNC_KEY_SEL_HNDL_FILE;
        break;
    case DISP_INIT_FUNC_DEFAULT:
        row = dlg == INIT_DLG_MODE_INIT_SEL1 ? DISP_FUNC_KEY_INIT_DEFAULT1 : DISP_FUNC_KEY_INIT_DEFAULT2;
        break;
    case DISP_INIT_FUNC_PALETTE:
        row = dlg == INIT_DLG_MODE_PALETTE_EDIT ? DISP_FUNC_KEY_INIT_PALETTE_EDIT
                                                : DISP_FUNC_KEY_INIT_PALETTE_SELECT;
        break;
    case DISP_INIT_FUNC_COLOR:
        row = DISP_FUNC_KEY_INIT_COLOR;
        break;
    default:
        row = DISP_FUNC_KEY_NO;
        break;
    }
    disp_set_func(row);
}

void disp_init_cursor()
{
    constexpr UINT cursor_part = 1;
    switch (keycode_initmod_get_funcmod()) {
    case DISP_INIT_FUNC_SYSTEM:
        dsp_if_sys_trg(cursor_part);
        break;
    case DISP_INIT_FUNC_EXECUTION:
        dsp_if_exc_trg(cursor_part);
        break;
    case DISP_INIT_FUNC_EDL:
        dsp_if_edl_trg(cursor_part);
        break;
    case DISP_INIT_FUNC_ASSIGN1:
        dsp_if_asgn1_trg(cursor_part, 0);
        break;
    case DISP_INIT_FUNC_ASSIGN2:
        dsp_if_asgn2_trg(cursor_part, 0);
        break;
    case DISP_INIT_FUNC_ASSIGN3:
        dsp_if_asgn3_trg(cursor_part, 0);
        break;
    case DISP_INIT_FUNC_GPI:
        dsp_if_gpi_trg(cursor_part, 0);
        break;
    case DISP_INIT_FUNC_MENUDISP:
        dsp_if_menudsp_trg(cursor_part);
        break;
    default:
        break;
    }
}

const char *disp_init_get_dlg_msg_str(int func_mode)
{
    const int dlg = keycode_initmod_get_dlgmod();
    int msg = 0;
    switch (func_mode) {
    case DISP_INIT_FUNC_MAIN:
    case DISP_INIT_FUNC_HNDL_FILE:
        msg = 1;
        break;
    case DISP_INIT_FUNC_SYSTEM:
    case DISP_INIT_FUNC_EXECUTION:
    case DISP_INIT_FUNC_EDL:
    case DISP_INIT_FUNC_MENUDISP:
        msg = 2;
        break;
    case DISP_INIT_FUNC_ASSIGN1:
    case DISP_INIT_FUNC_ASSIGN2:
        msg = 3;
        break;
    case DISP_INIT_FUNC_ASSIGN3:
        msg = dlg == INIT_DLG_MODE_ASSIGN_XJL_REEL ? 4 : 3;
        break;
    case DISP_INIT_FUNC_GPI:
        msg = 5;
        break;
    case DISP_INIT_FUNC_DEFAULT:
        msg = 6;
        break;
    case DISP_INIT_FUNC_CLEAR_EDL:
        msg = 7;
        break;
    case DISP_INIT_FUNC_PALETTE:
        msg = dlg == INIT_DLG_MODE_PALETTE_EDIT ? 9 : 8;
        break;
    default:
        msg = 0;
        break;
    }
    return DispInitDlgMsg[msg];
}

const char *disp_init_get_dlg_second_msg_str(int index)
{
    if (index < 0 || index >= DISP_INIT_DLG_SECOND_MSG_NUM)
        return "";
    return DispInitDlgSecondMsg[index];
}

void disp_init_make_devtype_str(char *dst, int devtype)
{
    if (dst == nullptr)
        return;
    const char *name = "";
    switch (devtype) {
    case 2:
        name = "VTR";
        break;
    case 3:
        name = "DDR RK7L";
        break;
    case 4:
        name = "DDR VDCP";
        break;
    case 6:
        name = "MIXER";
        break;
    default:
        break;
    }
    std::memcpy(dst, name, std::strlen(name) + 1);
}
