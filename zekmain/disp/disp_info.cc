// Display state of the editor screen: the shown and the wanted record, the
// reset, and the setters and getters through which the key consoles and the
// other editor subsystems change what the screen is to show.
#include "zekmain/disp/disp_info.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dm_data.h"

_DISP_INFO Disp_Info[2];

namespace {

constexpr int kShown = 0;
constexpr int kWanted = 1;

// Highest numbers the dialog renderer knows, composed ones included.
constexpr UINT kDlgTitleLast = 150;
constexpr UINT kDlgMsgLast = 231;
constexpr UINT kDlgSecondMsgLast = 71;

_DISP_INFO &wanted() { return Disp_Info[kWanted]; }
_DISP_INFO &shown() { return Disp_Info[kShown]; }

void set_err(UINT type, int argErr, int argBeep)
{
    _DISP_DLG_INFO &d = wanted().dlg_info;
    d.disp_err = 1;
    d.disp_err_beep = argBeep;
    d.err_typ = type;
    d.err = static_cast<UINT>(argErr);
}

bool err_ok(int argErr) { return argErr >= 0 && static_cast<UINT>(argErr) < DISP_ERROR_MSG_MAX; }

} // namespace

_DISP_INFO *disp_get_cur_info() { return &Disp_Info[kWanted]; }
_DISP_INFO *disp_get_pre_info() { return &Disp_Info[kShown]; }

_ZEK_INIT_DATA *disp_get_init_data()
{
    _ZEK_INIT_DATA *init = wanted().pInit;
    return init ? init : zek_init_get_cur_init_data();
}

void disp_init_info()
{
    _DISP_INFO &pre = shown();
    std::memset(&pre, 0, sizeof(pre));
    pre.ctrl = 1;
    pre.type = DISP_TYP_DM;
    pre.pInit = zek_init_get_cur_init_data();
    pre.popup_info.type = 0;
    pre.dlg_info.ctrl = 1;
    pre.dlg_info.err = DISP_ERROR_MSG_MAX;
    pre.scrl_info.type = DISP_SCRL_TYP_NOTE;
    pre.func_info.type = DISP_FUNC_KEY_EFF_TYPE;
    pre.func_info.disp = 1;
    disp_make_dm_layout(&pre, 0);
    disp_make_popup_layout(&pre);
    wanted() = pre;
}

void disp_set_no_ctrl() { wanted().ctrl = 0; }
void disp_set_ctrl() { wanted().ctrl = 1; }

void disp_set_type(UINT argType)
{
    if (argType > DISP_TYP_FLIST)
        return;
    if (shown().type == argType && wanted().type == argType)
        return;
    wanted().type = argType;
    disp_up_layout();
}

UINT disp_get_type() { return wanted().type; }

// A pop-up that shrinks on the DM screen leaves part of the old window
// behind, so the DM screen is drawn again under the new one; closing the
// pop-up redraws the whole screen.
void disp_set_popup_info(UINT argType)
{
    if (argType >= DISP_POPUP_TYP_MAX)
        return;
    _DISP_INFO &w = wanted();
    UINT open = w.popup_info.type;
    if (open != 0 && argType != 0 && w.type == DISP_TYP_DM) {
        if (disp_popup_get_height(argType) < disp_popup_get_height(open) ||
            disp_popup_get_width(argType) < disp_popup_get_width(open))
            disp_dm_main(dm_get_cur_dmdata());
    }
    w.popup_info.type = argType;
    if (argType == 0)
        disp_all_main();
    disp_make_popup_layout(&w);
}

UINT disp_get_popup_type() { return wanted().popup_info.type; }

void disp_set_dlg_ctrl(int argCtrl) { wanted().dlg_info.ctrl = argCtrl; }

void disp_set_dlg_title(int argTitle)
{
    if (argTitle < 0 || static_cast<UINT>(argTitle) == DISP_DLG_TITLE_MAX ||
        static_cast<UINT>(argTitle) > kDlgTitleLast)
        return;
    wanted().dlg_info.title = static_cast<UINT>(argTitle);
    wanted().dlg_info.disp_title = 1;
}

void disp_set_dlg_msg_fst(int argMsg)
{
    if (argMsg < 0 || static_cast<UINT>(argMsg) == DISP_DLG_MSG_MAX ||
        static_cast<UINT>(argMsg) > kDlgMsgLast)
        return;
    wanted().dlg_info.fst_msg = static_cast<UINT>(argMsg);
    wanted().dlg_info.disp_fst_msg = 1;
}

void disp_set_dlg_msg_snd(int argMsg)
{
    if (argMsg < 0 || static_cast<UINT>(argMsg) == DISP_DLG_SECOND_MSG_MAX ||
        static_cast<UINT>(argMsg) > kDlgSecondMsgLast)
        return;
    wanted().dlg_info.snd_msg = static_cast<UINT>(argMsg);
    wanted().dlg_info.disp_snd_msg = 1;
}

void disp_set_dlg_err(int argErr, int argBeep)
{
    if (!err_ok(argErr))
        return;
    set_err(DISP_ERR_TYP_NORMAL, argErr, argBeep);
}

void disp_set_dlg_err_lgid(int argErr, const UINT *p_argSrc, int argBeep)
{
    if (!err_ok(argErr))
        return;
    set_err(DISP_ERR_TYP_LGID, argErr, argBeep);
    _DISP_DLG_INFO &d = wanted().dlg_info;
    for (int i = 0; i < 3; i++)
        d.err_lgid[i] = p_argSrc ? p_argSrc[i] : 0;
}

void disp_set_dlg_err_str(int argErr, const char *p_argStr, int argBeep)
{
    if (!err_ok(argErr))
        return;
    set_err(DISP_ERR_TYP_STR, argErr, argBeep);
    _DISP_DLG_INFO &d = wanted().dlg_info;
    std::memset(d.err_str, 0, sizeof(d.err_str));
    if (p_argStr)
        std::strncpy(d.err_str, p_argStr, sizeof(d.err_str) - 1);
}

void disp_set_dlg_pre_err(int argBeep)
{
    _DISP_DLG_INFO &d = wanted().dlg_info;
    if (d.disp_err)
        return;
    const _DISP_DLG_INFO &s = shown().dlg_info;
    d.disp_err = 1;
    d.disp_err_beep = argBeep;
    d.err_typ = s.err_typ;
    d.err = s.err;
    std::memcpy(d.err_lgid, s.err_lgid, sizeof(d.err_lgid));
    std::memcpy(d.err_str, s.err_str, sizeof(d.err_str));
}

void disp_set_remake_dlg()
{
    _DISP_DLG_INFO &d = wanted().dlg_info;
    d.disp_title = 0;
    d.disp_fst_msg = 0;
    d.disp_snd_msg = 0;
    d.disp_err = 0;
}

void disp_set_scrl_type(UINT argType)
{
    if (argType <= DISP_SCRL_TYP_GPI)
        wanted().scrl_info.type = argType;
}

UINT disp_get_scrl_type() { return wanted().scrl_info.type; }

UINT disp_set_func(UINT argIndex)
{
    if (argIndex == DISP_FUNC_KEY_MAX)
        return argIndex;
    wanted().func_info.type = argIndex;
    wanted().func_info.disp = 1;
    return argIndex;
}

UINT disp_get_func() { return wanted().func_info.type; }

void disp_set_init_data(_ZEK_INIT_DATA *p_argInit)
{
    if (!p_argInit) {
        fprintf(stderr, "[%s]:init pointer is null\n", "disp_set_init_data");
        return;
    }
    wanted().pInit = p_argInit;
}

_DISP_LAYOUT_PARA *disp_get_edit_layout() { return &wanted().layout.edit; }
_DISP_LAYOUT_PARA *disp_get_tc_id_layout() { return &wanted().layout.tc_id; }
_DISP_LAYOUT_PARA *disp_get_tc_pos_layout() { return &wanted().layout.tc_pos; }
_DISP_LAYOUT_PARA *disp_get_tc_stat_layout() { return &wanted().layout.tc_stat; }
_DISP_LAYOUT_PARA *disp_get_tc_tc_layout() { return &wanted().layout.tc_tc; }
_DISP_LAYOUT_PARA *disp_get_tc_src_layout() { return &wanted().layout.tc_src; }
_DISP_LAYOUT_PARA *disp_get_tc_fcm_layout() { return &wanted().layout.tc_fcm; }
_DISP_LAYOUT_PARA *disp_get_dlg_title_layout() { return &wanted().layout.dlg_title; }
_DISP_LAYOUT_PARA *disp_get_dlg_msg_layout() { return &wanted().layout.dlg_msg; }
_DISP_LAYOUT_PARA *disp_get_scrl_layout() { return &wanted().layout.scrl; }
_DISP_LAYOUT_PARA *disp_get_func_layout() { return &wanted().layout.func; }
_DISP_LAYOUT_PARA *disp_get_popup_layout() { return &wanted().layout.popup; }

int disp_dm_check() { return wanted().type == DISP_TYP_DM ? 1 : 0; }

int disp_dm_type_check()
{
    UINT t = wanted().type;
    return (t == DISP_TYP_DM || t == DISP_TYP_INIT_COLOR_DM || t == DISP_TYP_FULLSCRL) ? 1 : 0;
}

int disp_chk_scrl_area_heightmax()
{
    const _DISP_LAYOUT &l = wanted().layout;
    int max = static_cast<int>(DISP_SCREEN_LINES) -
              static_cast<int>(l.tc_id.height + l.edit.height + l.dlg_title.height + l.func.height);
    if (wanted().type == DISP_TYP_FULLSCRL)
        max -= 1;
    return static_cast<int>(l.scrl.height) == max ? 1 : 0;
}
