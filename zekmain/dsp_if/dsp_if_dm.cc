// Render side of the DM screen: the item tables of the seven areas, the
// area renderers that draw the marked items, the full redraw, the part
// renderer of the render pass and the immediate items (one per pass).
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/dsp_if/dsp_if_dm_edit.h"
#include "zekmain/dsp_if/dsp_if_scrl.h"

namespace {

// Position, status and countdown take a fourth argument (1 from the
// immediate path); in the tables they are called from the part path.
void dsp_if_dm_pos_part(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode)
{
    dsp_if_dm_pos(dm, col, mode, 0);
}

void dsp_if_dm_stat_part(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode)
{
    dsp_if_dm_stat(dm, col, mode, 0);
}

void dsp_if_dm_runtime_part(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode)
{
    dsp_if_dm_runtime(dm, col, mode, 0);
}

constexpr UINT bits(UINT n) { return n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1u; }

// Draws the marked items of one area in item order, each with the plain
// layout or (for the items of title_mask) the copy in the title colour,
// clearing each item bit after its renderer; then the area's spacing call
// when its bit is set.
void draw_items(DSP_IF_DM_DATA *dm, UINT area, const DSP_IF_DM_ITEM_FUNC *table, UINT count,
                const DISP_LAYOUT_COL *plain, UINT title_mask, int mode,
                void (*spc)(const DISP_LAYOUT_COL *, int))
{
    DISP_LAYOUT_COL title = *plain;
    disp_get_font_col_tc_title(&title.font_col);
    UINT &flags = dm->dm_part_flg[area];
    flags &= bits(count);
    for (UINT item = 0; item < count; ++item) {
        if (!(flags & (1u << item)))
            continue;
        table[item](dm, (title_mask & (1u << item)) ? &title : plain, mode);
        flags &= ~(1u << item);
    }
    if (spc && (dm->dm_spc_flg & (1u << area))) {
        spc(plain, mode);
        dm->dm_spc_flg &= ~(1u << area);
    }
}

} // namespace

const UINT DspDmItemCnt[DSP_IF_DM_MAX] = {DSP_IF_EDT_MAX, DSP_IF_ID_MAX,  DSP_IF_POS_MAX, DSP_IF_STAT_MAX,
                                          DSP_IF_TC_MAX,  DSP_IF_SRC_MAX, DSP_IF_FCM_MAX};

const DSP_IF_DM_ITEM_FUNC DspDmEdtFunc[DSP_IF_EDT_MAX] = {
    dsp_if_dm_edttag,  dsp_if_dm_totaltime, dsp_if_dm_edtmode,  dsp_if_dm_dcbase,   dsp_if_dm_scrltype,
    dsp_if_dm_efftype, dsp_if_dm_keysel,    dsp_if_dm_recsrc,   dsp_if_dm_frsrc,    dsp_if_dm_tosrc,
    dsp_if_dm_adsrc,   dsp_if_dm_tranrate,  dsp_if_dm_wipeptrn, dsp_if_dm_wipedir,  dsp_if_dm_kdly,
    dsp_if_dm_spltin,  dsp_if_dm_spltout,   dsp_if_dm_swevt,    dsp_if_dm_mxevt,    dsp_if_dm_ccrevt,
    dsp_if_dm_vpevt,   dsp_if_dm_keyevt,    dsp_if_dm_proj,     dsp_if_dm_edl,      dsp_if_dm_graph,
};

const DSP_IF_DM_ITEM_FUNC DspDmIdFunc[DSP_IF_ID_MAX] = {
    dsp_if_dm_id_toplbl, dsp_if_dm_leftlbl, dsp_if_dm_id_endlbl, dsp_if_dm_srcsel, dsp_if_dm_csrc,
    dsp_if_dm_lgid,      dsp_if_dm_reel,    dsp_if_dm_ms,        dsp_if_dm_pfinf,
};

const DSP_IF_DM_ITEM_FUNC DspDmPosFunc[DSP_IF_POS_MAX] = {
    dsp_if_dm_pos_toplbl, dsp_if_dm_pos_endlbl, dsp_if_dm_pos_part,
};

const DSP_IF_DM_ITEM_FUNC DspDmStatFunc[DSP_IF_STAT_MAX] = {
    dsp_if_dm_stat_toplbl, dsp_if_dm_stat_endlbl, dsp_if_dm_stat_part,
};

const DSP_IF_DM_ITEM_FUNC DspDmTcFunc[DSP_IF_TC_MAX] = {
    dsp_if_dm_tc_toplbl, dsp_if_dm_tc_endlbl, dsp_if_dm_tc,           dsp_if_dm_edtdur,
    dsp_if_dm_dmcspd,    dsp_if_dm_dmcevt,    dsp_if_dm_runtime_part, dsp_if_dm_bkgdrecedtnum,
};

const DSP_IF_DM_ITEM_FUNC DspDmSrcFunc[DSP_IF_SRC_MAX] = {
    dsp_if_dm_src_toplbl, dsp_if_dm_src_endlbl, dsp_if_dm_src, dsp_if_dm_monmute,
};

const DSP_IF_DM_ITEM_FUNC DspDmFcmFunc[DSP_IF_FCM_MAX] = {
    dsp_if_dm_fcm_toplbl, dsp_if_dm_rightlbl, dsp_if_dm_fcm_endlbl, dsp_if_dm_fcm,
};

const DSP_IF_DM_AREA_FUNC DspDmFunc[DSP_IF_DM_MAX] = {
    dsp_if_dm_area_edt, dsp_if_dm_area_id,  dsp_if_dm_area_pos, dsp_if_dm_area_stat,
    dsp_if_dm_area_tc,  dsp_if_dm_area_src, dsp_if_dm_area_fcm,
};

// ---- area renderers -----------------------------------------------------------------

void dsp_if_dm_area_edt(DSP_IF_DM_DATA *dm, int mode)
{
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_edt_area(&col);
    UINT &flags = dm->dm_part_flg[DSP_IF_DM_EDT];
    flags &= bits(DSP_IF_EDT_MAX);
    for (UINT item = 0; item < DSP_IF_EDT_MAX; ++item) {
        if (!(flags & (1u << item)))
            continue;
        DspDmEdtFunc[item](dm, &col, mode);
        flags &= ~(1u << item);
    }
}

void dsp_if_dm_area_id(DSP_IF_DM_DATA *dm, int mode)
{
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_tc_id(&col);
    // Labels, selection and C-roll marks and the function-key message in the
    // title colour; logical id, reel and master/sub in the plain colours.
    constexpr UINT title = (1u << DSP_IF_ID_TOPLBL) | (1u << DSP_IF_ID_LEFTLBL) | (1u << DSP_IF_ID_ENDLBL) |
                           (1u << DSP_IF_ID_SRCSEL) | (1u << DSP_IF_ID_CSRC) | (1u << DSP_IF_ID_PFINF);
    draw_items(dm, DSP_IF_DM_ID, DspDmIdFunc, DSP_IF_ID_MAX, &col, title, mode, dsp_if_dm_id_spc);
}

void dsp_if_dm_area_pos(DSP_IF_DM_DATA *dm, int mode)
{
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_tc_pos(&col);
    draw_items(dm, DSP_IF_DM_POS, DspDmPosFunc, DSP_IF_POS_MAX, &col, bits(2), mode, dsp_if_dm_pos_spc);
}

void dsp_if_dm_area_stat(DSP_IF_DM_DATA *dm, int mode)
{
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_tc_stat(&col);
    draw_items(dm, DSP_IF_DM_STAT, DspDmStatFunc, DSP_IF_STAT_MAX, &col, bits(2), mode, dsp_if_dm_stat_spc);
}

void dsp_if_dm_area_tc(DSP_IF_DM_DATA *dm, int mode)
{
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_tc_tc(&col);
    draw_items(dm, DSP_IF_DM_TC, DspDmTcFunc, DSP_IF_TC_MAX, &col, bits(2), mode, dsp_if_dm_tc_spc);
}

void dsp_if_dm_area_src(DSP_IF_DM_DATA *dm, int mode)
{
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_tc_src(&col);
    draw_items(dm, DSP_IF_DM_SRC, DspDmSrcFunc, DSP_IF_SRC_MAX, &col, bits(2), mode, dsp_if_dm_src_spc);
}

void dsp_if_dm_area_fcm(DSP_IF_DM_DATA *dm, int mode)
{
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_tc_fcm(&col);
    draw_items(dm, DSP_IF_DM_FCM, DspDmFcmFunc, DSP_IF_FCM_MAX, &col, bits(3), mode, dsp_if_dm_fcm_spc);
}

// ---- full redraw, part renderer, immediate items -----------------------------------------

void dsp_if_all_dm_main(DSP_IF_DATA *d)
{
    if (!d)
        return;
    DSP_IF_DM_DATA *dm = &d->base_data.dm;
    // The key select, the sources, the transition, the wipe and the key delay
    // are drawn by the effect-type item in its own arrangement.
    constexpr UINT by_effect = (1u << DSP_IF_EDT_KEYSEL) | (1u << DSP_IF_EDT_FRSRC) | (1u << DSP_IF_EDT_TOSRC) |
                               (1u << DSP_IF_EDT_ADSRC) | (1u << DSP_IF_EDT_TRANRATE) |
                               (1u << DSP_IF_EDT_WIPEPTRN) | (1u << DSP_IF_EDT_WIPEDIR) | (1u << DSP_IF_EDT_KDLY);
    dm->dm_part_flg[DSP_IF_DM_EDT] = bits(DSP_IF_EDT_MAX) & ~by_effect;
    dsp_if_dm_area_edt(dm, 0);

    dsp_if_dm_set_all_tcparam();
    dsp_if_dm_init_tcdm_inf();

    for (UINT area = DSP_IF_DM_ID; area < DSP_IF_DM_MAX; ++area) {
        dm->dm_part_flg[area] = bits(DspDmItemCnt[area]);
        DspDmFunc[area](dm, 0);
    }
}

void dsp_if_dm_main(DSP_IF_DATA *d)
{
    if (!d)
        return;
    DSP_IF_DM_DATA *dm = &d->base_data.dm;
    for (UINT area = 0; area < DSP_IF_DM_MAX; ++area) {
        if (!(dm->dm_main_flg & (1u << area)))
            continue;
        DspDmFunc[area](dm, 1);
        dm->dm_main_flg &= ~(1u << area);
    }
}

void dsp_if_imdt_dm_main(DSP_IF_DATA *d)
{
    if (!d)
        return;
    UINT &flags = d->imdt_data.imdt_main_flg;
    flags &= bits(DSP_IF_IMDT_MAX);
    UINT part = 0;
    while (part < DSP_IF_IMDT_MAX && !(flags & (1u << part)))
        ++part;
    if (part < DSP_IF_IMDT_MAX) {
        flags &= ~(1u << part);
        if (disp_dm_check()) {
            DSP_IF_DM_DATA *dm = &d->base_data.dm;
            DISP_LAYOUT_COL col{};
            switch (part) {
            case DSP_IF_IMDT_CNTDN_TIMER:
                disp_get_layout_col_run_time(&col);
                dsp_if_dm_runtime(dm, &col, 1, 1);
                break;
            case DSP_IF_IMDT_STAT:
                disp_get_layout_col_tc_stat(&col);
                dsp_if_dm_stat(dm, &col, 1, 1);
                break;
            case DSP_IF_IMDT_POS:
                disp_get_layout_col_tc_pos(&col);
                dsp_if_dm_pos(dm, &col, 1, 1);
                break;
            default:
                dsp_if_scrl_imdt_main(d);
                break;
            }
        }
    }
    if (flags == 0)
        d->dsp_main_flg &= ~(1u << DSP_IF_MAIN_IMDT_AREA);
}
