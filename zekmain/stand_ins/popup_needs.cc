// Stand-ins for what the pop-up windows need from parts of the editor not
// built yet (see popup_needs.h). The editor screen's list and editor pop-ups
// (with the consoles that fill them) and the video-process, sync-play and
// aux-setup dialogs of the key consoles replace them.
#include "zekmain/stand_ins/popup_needs.h"

#include <cstring>

#include "common/stand_in.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/lib/egl/egl.h"

namespace {

LEAST_POPUP_STATE state;
bool ready = false;

void ensure_ready()
{
    if (!ready)
        least_popup_reset();
}

// The list and editor pop-ups clear their rectangle and write their title
// line when they have one.
void clear_with_title(const DISP_LAYOUT_COL *l, UINT kind)
{
    EGL_FillRectS(static_cast<int>(l->line), static_cast<int>(l->column), static_cast<int>(l->width),
                  static_cast<int>(l->height), l->bkgd_col);
    const char *title = DispPopupTitleStr[kind];
    bool blank = true;
    for (const char *p = title; *p; ++p)
        if (*p != ' ')
            blank = false;
    if (blank || l->width == 0 || l->height == 0)
        return;
    char buf[DISP_POPUP_TITLE_LEN + 1];
    std::memcpy(buf, title, sizeof buf);
    if (l->width < static_cast<UINT>(DISP_POPUP_TITLE_LEN))
        buf[l->width] = '\0';
    EGL_TextS(static_cast<int>(l->line), static_cast<int>(l->column), buf, 0, l->font_col);
}

// The items of the video-process pop-up: four HD items, a blank line, four
// SD items.
constexpr VPROC_CTRL vproc_ctrl[VPROC_ITEM_MAX] = {
    {0, 2, 16384, dm_get_vproc_hdy},  {0, 3, 16384, dm_get_vproc_hdpb},  {0, 4, 16384, dm_get_vproc_hdpr},
    {1, 5, 0, dm_get_vproc_hdstup},   {0, 7, 16384, dm_get_vproc_video}, {0, 8, 16384, dm_get_vproc_chroma},
    {1, 9, 0, dm_get_vproc_hue},      {1, 10, 0, dm_get_vproc_stup},
};

} // namespace

PANEL_STAND_IN void disp_popup_gpi_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_GPI); }
// The attribute pop-up shows everything of the GPI pop-up.
PANEL_STAND_IN void disp_popup_attr_gpi_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_GPI); }
PANEL_STAND_IN void disp_popup_cnsr_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_CNSR); }
PANEL_STAND_IN void disp_popup_cnsr_lst_m_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_CNSR_LST_M); }
PANEL_STAND_IN void disp_popup_mlt_split_main(const DISP_LAYOUT_COL *l, UINT kind)
{
    clear_with_title(l, kind >= DISP_POPUP_TYP_MLT_SPLIT_4_LINE && kind <= DISP_POPUP_TYP_MLT_SPLIT_16_LINE
                            ? kind
                            : static_cast<UINT>(DISP_POPUP_TYP_MLT_SPLIT_4_LINE));
}
PANEL_STAND_IN void disp_popup_tc_calc_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_TC_CALC); }
PANEL_STAND_IN void disp_popup_pf_key_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_PF_KEY); }
PANEL_STAND_IN void disp_popup_lm_reelsum_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_LM_REELSUM); }
PANEL_STAND_IN void disp_popup_lm_gaplist_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_LM_GAPLIST); }
PANEL_STAND_IN void disp_popup_lm_qtrace_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_LM_QTRACE); }
PANEL_STAND_IN void disp_popup_auto_rec_log_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_AUTOREC_LOG); }
PANEL_STAND_IN void disp_popup_coldm_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_INIT_COLOR); }
PANEL_STAND_IN void disp_popup_keyevt_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_KEYEVT); }
PANEL_STAND_IN void disp_popup_fm_flist_main(const DISP_LAYOUT_COL *l) { clear_with_title(l, DISP_POPUP_TYP_FM_FLIST); }

PANEL_STAND_IN const VPROC_CTRL *vproc_get_ctrl() { return vproc_ctrl; }

PANEL_STAND_IN int vproc_get_cursor()
{
    ensure_ready();
    return state.vproc_cursor;
}

PANEL_STAND_IN int32_t sync_play_get_dur(int32_t id)
{
    ensure_ready();
    return id >= 0 && id <= 12 ? state.sync_play_dur[id] : INT32_MIN;
}

PANEL_STAND_IN int32_t keycode_auxsetup_get_tmpxpt_lgid()
{
    int32_t sel = mon_sel_get_mondata();
    if ((sel >= 0 && sel <= 20) || sel == 72)
        return sel;
    if (sel == 73)
        return 0;
    return 78;
}

LEAST_POPUP_STATE *least_popup_state()
{
    ensure_ready();
    return &state;
}

void least_popup_reset()
{
    ready = true;
    state = LEAST_POPUP_STATE{};
    for (int32_t &d : state.sync_play_dur)
        d = INT32_MIN;
}
