// Layouts of the editor screen: where each area of a screen type lies on the
// 45 x 102 grid, the order of the DM screen's stacked areas from the
// menu-display settings, the pop-up's place, and the updates that follow a
// change of screen type or of the scroll area's height.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"

namespace {

// The five stacked areas of the DM screen, in their default order.
enum DmArea { AREA_EDIT = 0, AREA_SRC, AREA_DLG, AREA_SCRL, AREA_FUNC, AREA_NUM };

constexpr UINT kEditHeight = 10;
constexpr UINT kDlgHeight = 3;
constexpr UINT kFuncHeight = 2;
// Source area height is the source display lines + 5, the scroll area's
// 25 - lines, so the five areas always fill the 45 lines.
constexpr UINT kSrcExtra = 5;
constexpr UINT kScrlBase = 25;
constexpr UINT kDispLineMin = 3;
constexpr UINT kDispLineMax = 22;
constexpr UINT kDispLineDefault = 6;
// The colour set-up preview's fixed heights.
constexpr UINT kColourSrcHeight = 19;
constexpr UINT kColourScrlHeight = 11;
// Lines kept below a reduced scroll area for its event or reel lines.
constexpr UINT kScrlReduce = 2;

// Columns of the position, status and timecode sub-columns by the
// source-data layout setting (any setting above 5 takes row 0).
struct SrcCols {
    UINT pos, stat, tc;
};
constexpr SrcCols kSrcCols[] = {
    {15, 28, 34}, // ZEK_INIT_MND_SRCDT_PO_ST_TC
    {70, 83, 15}, // ZEK_INIT_MND_SRCDT_TC_PO_ST
    {76, 70, 15}, // ZEK_INIT_MND_SRCDT_TC_ST_PO
    {21, 15, 34}, // ZEK_INIT_MND_SRCDT_ST_PO_TC
    {76, 15, 21}, // ZEK_INIT_MND_SRCDT_ST_TC_PO
    {15, 83, 28}, // ZEK_INIT_MND_SRCDT_PO_TC_ST
};
constexpr UINT kSrcLayoutNum = sizeof(kSrcCols) / sizeof(kSrcCols[0]);

constexpr UINT kTcIdWidth = 15, kTcPosWidth = 13, kTcStatWidth = 6, kTcTcWidth = 55;
constexpr UINT kTcSrcCol = 89, kTcSrcWidth = 10, kTcFcmCol = 99, kTcFcmWidth = 3;
constexpr UINT kDmTitleWidth = 35, kDmMsgCol = 35, kDmMsgWidth = 67;
constexpr UINT kSetTitleWidth = 31, kSetMsgCol = 31, kSetMsgWidth = 71;

_DISP_LAYOUT_PARA para(UINT line, UINT col, UINT width, UINT height)
{
    return _DISP_LAYOUT_PARA{line, col, width, height};
}

// Clears every area but the pop-up, which is placed on its own.
void clear_areas(_DISP_LAYOUT &l)
{
    _DISP_LAYOUT_PARA popup = l.popup;
    std::memset(&l, 0, sizeof(l));
    l.popup = popup;
}

const _ZEK_INIT_DATA *init_of(const _DISP_INFO *info)
{
    return info->pInit ? info->pInit : zek_init_get_cur_init_data();
}

UINT src_disp_lines()
{
    UINT d = zek_auxsetup_get_disp_line(zek_auxsetup_get_cur_auxsetup_data());
    // A damaged aux-setup record must not push the areas off the grid.
    if (d < kDispLineMin || d > kDispLineMax)
        d = kDispLineDefault;
    return d;
}

// The scroll area gives two lines to the lines below it while a background
// event dialog is open or the edit holds an unmounted reel.
bool scrl_reduced()
{
    if (keycode_get_bkgd_dlg_mode() != 0)
        return true;
    DM_DATA *dm = dm_get_cur_dmdata();
    return dm && disp_dm_chck_unmnt_reel(dm) != 0;
}

void make_setting_layout(_DISP_LAYOUT &l, UINT edit_height)
{
    clear_areas(l);
    l.edit = para(0, 0, DISP_SCREEN_COLUMNS, edit_height);
    l.dlg_title = para(39, 0, kSetTitleWidth, 4);
    l.dlg_msg = para(39, kSetMsgCol, kSetMsgWidth, 4);
    l.func = para(43, 0, DISP_SCREEN_COLUMNS, kFuncHeight);
}

void make_fullscrl_layout(_DISP_LAYOUT &l)
{
    clear_areas(l);
    l.edit = para(0, 0, DISP_SCREEN_COLUMNS, 2);
    l.scrl = para(2, 0, DISP_SCREEN_COLUMNS, 37);
    l.dlg_title = para(40, 0, kDmTitleWidth, kDlgHeight);
    l.dlg_msg = para(40, kDmMsgCol, kDmMsgWidth, kDlgHeight);
    l.func = para(43, 0, DISP_SCREEN_COLUMNS, kFuncHeight);
}

void make_flist_layout(_DISP_LAYOUT &l)
{
    clear_areas(l);
    l.edit = para(0, 0, DISP_SCREEN_COLUMNS, 39);
    l.dlg_title = para(40, 0, kSetTitleWidth, kDlgHeight);
    l.dlg_msg = para(40, kSetMsgCol, kSetMsgWidth, kDlgHeight);
    l.func = para(43, 0, DISP_SCREEN_COLUMNS, kFuncHeight);
}

} // namespace

void disp_make_dm_layout(_DISP_INFO *info, int colour_dm)
{
    const _ZEK_INIT_DATA *init = init_of(info);
    _DISP_LAYOUT &l = info->layout;

    UINT height[AREA_NUM];
    UINT d = src_disp_lines();
    height[AREA_EDIT] = kEditHeight;
    height[AREA_SRC] = colour_dm ? kColourSrcHeight : d + kSrcExtra;
    height[AREA_DLG] = kDlgHeight;
    height[AREA_SCRL] = colour_dm ? kColourScrlHeight : kScrlBase - d;
    height[AREA_FUNC] = kFuncHeight;

    // Each area names its place (0..4) in the stack; a clash or a place
    // outside the stack falls back to the default order.
    UINT place[AREA_NUM] = {
        zek_init_get_edit_area_pos(init), zek_init_get_src_area_pos(init),
        zek_init_get_dlg_area_pos(init), zek_init_get_scrl_area_pos(init),
        zek_init_get_func_area_pos(init),
    };
    int at_place[AREA_NUM] = {-1, -1, -1, -1, -1};
    bool ok = true;
    for (int a = 0; a < AREA_NUM && ok; a++) {
        if (place[a] >= AREA_NUM || at_place[place[a]] != -1)
            ok = false;
        else
            at_place[place[a]] = a;
    }
    if (!ok) {
        fprintf(stderr, "[%s]:DM Menu Display Layout Data Error !!\n", "disp_make_dm_layout");
        for (int a = 0; a < AREA_NUM; a++)
            at_place[a] = a;
    }
    UINT start[AREA_NUM] = {};
    UINT line = 0;
    for (int p = 0; p < AREA_NUM; p++) {
        start[at_place[p]] = line;
        line += height[at_place[p]];
    }

    UINT layout_set = zek_init_get_src_layout(init);
    const SrcCols &cols = kSrcCols[layout_set < kSrcLayoutNum ? layout_set : 0];
    UINT src_line = start[AREA_SRC], src_h = height[AREA_SRC];

    clear_areas(l);
    l.edit = para(start[AREA_EDIT], 0, DISP_SCREEN_COLUMNS, kEditHeight);
    l.tc_id = para(src_line, 0, kTcIdWidth, src_h);
    l.tc_pos = para(src_line, cols.pos, kTcPosWidth, src_h);
    l.tc_stat = para(src_line, cols.stat, kTcStatWidth, src_h);
    l.tc_tc = para(src_line, cols.tc, kTcTcWidth, src_h);
    l.tc_src = para(src_line, kTcSrcCol, kTcSrcWidth, src_h);
    l.tc_fcm = para(src_line, kTcFcmCol, kTcFcmWidth, src_h);
    l.dlg_title = para(start[AREA_DLG], 0, kDmTitleWidth, kDlgHeight);
    l.dlg_msg = para(start[AREA_DLG], kDmMsgCol, kDmMsgWidth, kDlgHeight);
    l.scrl = para(start[AREA_SCRL], 0, DISP_SCREEN_COLUMNS, height[AREA_SCRL]);
    l.func = para(start[AREA_FUNC], 0, DISP_SCREEN_COLUMNS, kFuncHeight);

    if (!colour_dm && scrl_reduced())
        l.scrl.height -= kScrlReduce;
}

void disp_make_layout(_DISP_INFO *info)
{
    switch (info->type) {
    case DISP_TYP_INIT_COLOR_DM:
        disp_make_dm_layout(info, 1);
        break;
    case DISP_TYP_INIT_SYS:
    case DISP_TYP_INIT_EXC:
    case DISP_TYP_INIT_EDL:
    case DISP_TYP_INIT_ASGN1:
    case DISP_TYP_INIT_ASGN2:
    case DISP_TYP_INIT_ASGN3:
    case DISP_TYP_INIT_GPI:
    case DISP_TYP_INIT_MENUDISP:
    case DISP_TYP_INIT_COLOR_PLT:
    case DISP_TYP_INIT_ASSIGN_KEY:
    case DISP_TYP_STUP_KEYBOAD:
    case DISP_TYP_STUP_AUDIO:
    case DISP_TYP_STUP_SWER:
    case DISP_TYP_STUP_MIXER:
    case DISP_TYP_STUP_SUPER:
    case DISP_TYP_STUP_VQE:
    case DISP_TYP_STUP_VTR_CONST:
    case DISP_TYP_FILE:
        make_setting_layout(info->layout, 39);
        break;
    case DISP_TYP_PGMPF:
        make_setting_layout(info->layout, 32);
        break;
    case DISP_TYP_FULLSCRL:
        make_fullscrl_layout(info->layout);
        break;
    case DISP_TYP_FLIST:
        make_flist_layout(info->layout);
        break;
    default: // the DM screen, and any type outside the table
        disp_make_dm_layout(info, 0);
        break;
    }
}

void disp_make_popup_layout(_DISP_INFO *info)
{
    UINT kind = info->popup_info.type;
    if (kind >= DISP_POPUP_TYP_MAX)
        kind = 0;
    UINT w = disp_popup_get_width(kind);
    UINT h = disp_popup_get_height(kind);
    if (w > DISP_SCREEN_COLUMNS)
        w = DISP_SCREEN_COLUMNS;
    if (h > DISP_SCREEN_LINES)
        h = DISP_SCREEN_LINES;
    _DISP_LAYOUT_PARA &p = info->layout.popup;
    if (kind == 0) {
        p = para(0, 0, w, h);
        return;
    }
    if (kind == DISP_POPUP_TYP_INIT_COLOR) {
        p = para(0, DISP_SCREEN_COLUMNS - w, w, h);
        return;
    }
    switch (zek_init_get_popup_pos(init_of(info))) {
    case ZEK_INIT_MND_POPUP_UP_LEFT:
        p = para(0, 0, w, h);
        break;
    case ZEK_INIT_MND_POPUP_LOW_LEFT:
        p = para(DISP_SCREEN_LINES - h, 0, w, h);
        break;
    case ZEK_INIT_MND_POPUP_LOW_RIGHT:
        p = para(DISP_SCREEN_LINES - h, DISP_SCREEN_COLUMNS - w, w, h);
        break;
    default:
        p = para(0, DISP_SCREEN_COLUMNS - w, w, h);
        break;
    }
}

void disp_up_layout()
{
    _DISP_INFO *cur = disp_get_cur_info();
    const _DISP_INFO *pre = disp_get_pre_info();
    disp_make_layout(cur);
    if (pre->type == DISP_TYP_FULLSCRL)
        disp_up_full_scroll_msg();
    if (cur->layout.scrl.height != pre->layout.scrl.height && pre->type != DISP_TYP_FULLSCRL)
        adjust_scroll_data(static_cast<int>(cur->layout.scrl.height) -
                           static_cast<int>(pre->layout.scrl.height));
    disp_make_popup_layout(cur);
}

void disp_up_scrl_layout()
{
    _DISP_INFO *cur = disp_get_cur_info();
    if (cur->type != DISP_TYP_DM)
        disp_set_type(DISP_TYP_DM);
    _DISP_LAYOUT &l = cur->layout;
    int h = static_cast<int>(DISP_SCREEN_LINES) -
            static_cast<int>(l.tc_id.height + l.edit.height + l.dlg_title.height + l.func.height);
    if (scrl_reduced())
        h -= static_cast<int>(kScrlReduce);
    if (h < 0)
        h = 0;
    int old = static_cast<int>(l.scrl.height);
    if (h == old)
        return;
    adjust_scroll_data(h - old);
    l.scrl.height = static_cast<UINT>(h);
    if (cur->scrl_info.type != DISP_SCRL_TYP_NO)
        disp_scrl_area();
}
