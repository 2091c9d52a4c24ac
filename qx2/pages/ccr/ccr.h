// Colour corrector pages: the seven pages of each corrector (CCR1 241x,
// CCR2 242x), the mask adjust pages and their pattern selectors. One set of
// tables serves both correctors; the page procedures add the Unity resets
// with the re-reading of the knob values, the CCR configuration rule, the
// button tables of the wide switcher models and the CCR2 restriction.
#pragma once

#include "qx2/objects/nb_registry.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/ps.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

extern ColumnDef vf_ccr[];
extern TabDef hf_ccr[];

extern const ButtonDef bt_ccr_inputprocess[], bt_ccr_primaryccr[], bt_ccr_primaryccr_6444x[],
    bt_ccr_primccr_maskptn1adj[], bt_ccr_primccr_maskptn2adj[], bt_ccr_secondaryccr[], bt_ccr_secondaryccr_6444x[],
    bt_ccr_rgbclip[], bt_ccr_luminanceprocess[], bt_ccr_spotccroutput[], bt_ccr_spotccroutput_6444x[],
    bt_ccr_yuvclip[], bt_ccr_yuvrgbclip_6444x[];

extern const KnobDef nb_ccr_inputprocess_inputprocess[], nb_ccr_primaryccr_adjustblack[],
    nb_ccr_primaryccr_adjustwhite[], nb_ccr_primaryccr_adjustgamma[], nb_ccr_primaryccr_adjustknee[],
    nb_ccr_primaryccr_masksrcbox1[], nb_ccr_primaryccr_masksrcbox2[], nb_ccr_primaryccr_masksrcptn1[],
    nb_ccr_primaryccr_masksrcptn2[], nb_ccr_primccr_maskptnadj_box[], nb_ccr_primccr_maskptnadj_ptn[],
    nb_ccr_primccr_maskptnadj_pos[], nb_ccr_primccr_maskptnadj_multi[], nb_ccr_primccr_maskptnadj_aspect[],
    nb_ccr_primccr_maskptnadj_angle[], nb_ccr_primccr_maskptnadj_speed[], nb_ccr_primccr_maskptnadj_ptnsel[],
    nb_ccr_secondaryccr_adjustblue[], nb_ccr_secondaryccr_adjustcyan[], nb_ccr_secondaryccr_adjustgreen[],
    nb_ccr_secondaryccr_adjustyellow[], nb_ccr_secondaryccr_adjustred[], nb_ccr_secondaryccr_adjustmagenta[],
    nb_ccr_rgbclip_adjustdark[], nb_ccr_rgbclip_adjustwhite[], nb_ccr_lumproc_boundlevel[],
    nb_ccr_lumproc_boundsoft[], nb_ccr_lumproc_modeymodify[], nb_ccr_lumproc_lumprocadj_darktint[],
    nb_ccr_lumproc_lumprocadj_darkcmod[], nb_ccr_lumproc_lumprocadj_midtint[], nb_ccr_lumproc_lumprocadj_midcmod[],
    nb_ccr_lumproc_lumprocadj_brighttint[], nb_ccr_lumproc_lumprocadj_brightcmod[], nb_ccr_spotccroutput_outproc[],
    nb_ccr_spotccroutput_outerproc[], nb_ccr_spotccroutput_spotccr[], nb_ccr_spotccroutput_samplemark[],
    nb_ccr_spotccroutput_keyadjust[], nb_ccr_spotccroutput_window[], nb_ccr_yuvclip_adjust_luminance[],
    nb_ccr_yuvclip_adjust_chroma[];

// The knob sets that the state rules and the pattern selector find by name.
extern const NamedKnobTable ccr_knob_tables[];
// Registers the tab bars and the named knob sets (done at program start;
// tests that forgot the registry call it again). 0, or -1.
int CcrPages_Init();

extern const PageProcDef pc_ccr_inputprocess, pc_ccr_primaryccr, pc_ccr_primccr_maskptn1adj,
    pc_ccr_primccr_maskptn2adj, pc_ccr_secondaryccr, pc_ccr_rgbclip, pc_ccr_luminanceprocess, pc_ccr_spotccroutput,
    pc_ccr_yuvclip, pc_ccr_yuvrgbclip_6444x;

// Id of the open Unity confirmation pane (0 none).
extern int Ccr_PaneID;
// The whole-corrector Unity after the confirmation (answer 1 yes).
int ccr_unity_exec(int answer);
// The CCR configuration value on the Secondary CCR and Spot CCR/Output pages.
int secondaryccr_tly(int value);
int spotccroutput_tly(int value);

// ---- page rows: the buttons are made before the page procedure that
// disables some (the pages whose procedure builds its buttons carry the
// empty table, so that the page has a button array); a missing object
// (kind 0) ends a row's slots, so it stands last.
constexpr PageSlot ccr_bt_slot(const ButtonDef *t) { return {OBJ_BT, t, 0}; }
constexpr PageSlot ccr_pc_slot(const PageProcDef *p) { return {OBJ_PC, p, 0}; }
constexpr PageSlot kCcrNoSlot = {0, nullptr, 0};

constexpr PageTable ccr_row(uint32_t id, const char *unit, const char *path, int vf, int hf, PageSlot first,
                            PageSlot second)
{
    return {id,
            {"CCR", unit, path},
            {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_ccr, vf}, {OBJ_HF, hf_ccr, hf}, {OBJ_NB, NB_Non, 0}, first, second},
            0};
}

// The mask adjust pages and their pattern selectors, below base_sub with
// the id of the page above.
constexpr PageTable ccr_sub_row(uint32_t id, const char *unit, const char *mask, const char *selector,
                                uint32_t above, int vf, PageSlot first, PageSlot second)
{
    return {id,
            {"CCR", unit, "Primary CCR", mask, selector},
            {{OBJ_BA, &base_sub, above}, {OBJ_VF, vf_ccr, vf}, {OBJ_HF, hf_ccr, 2}, {OBJ_NB, NB_Non, 0}, first, second},
            0};
}

constexpr PageSlot kCcrMaskPtnSel = {OBJ_PS, &ps_ccr_primccr_maskptnadj_ptnsel, 0};

// The rows of one corrector: base 0x24100000 (CCR1) or 0x24200000 (CCR2).
#define CCR_UNIT_ROWS(UNIT, BASE, VF, MASKPC1, MASKPC2)                                                         \
    ccr_row(BASE | 0x00010000, UNIT, "Input Process", VF, 1, ccr_bt_slot(bt_ccr_inputprocess),                  \
            ccr_pc_slot(&pc_ccr_inputprocess)),                                                                \
        ccr_row(BASE | 0x00020000, UNIT, "Primary CCR", VF, 2, ccr_bt_slot(bt_non), ccr_pc_slot(&pc_ccr_primaryccr)),    \
        ccr_sub_row(BASE | 0x00020001, UNIT, "Mask 1 Adjust", nullptr, BASE | 0x00020000, VF,                  \
                    ccr_bt_slot(bt_ccr_primccr_maskptn1adj), MASKPC1),                                          \
        ccr_sub_row(BASE | 0x00020002, UNIT, "Mask 1 Adjust", "Mask Ptn Select", BASE | 0x00020001, VF,        \
                    kCcrMaskPtnSel, kCcrNoSlot),                                                               \
        ccr_sub_row(BASE | 0x00020003, UNIT, "Mask 2 Adjust", nullptr, BASE | 0x00020000, VF,                  \
                    ccr_bt_slot(bt_ccr_primccr_maskptn2adj), MASKPC2),                                          \
        ccr_sub_row(BASE | 0x00020004, UNIT, "Mask 2 Adjust", "Mask Ptn Select", BASE | 0x00020003, VF,        \
                    kCcrMaskPtnSel, kCcrNoSlot),                                                               \
        ccr_row(BASE | 0x00030000, UNIT, "Secondary CCR", VF, 3, ccr_bt_slot(bt_non), ccr_pc_slot(&pc_ccr_secondaryccr)), \
        ccr_row(BASE | 0x00040000, UNIT, "RGB Clip", VF, 4, ccr_bt_slot(bt_ccr_rgbclip), ccr_pc_slot(&pc_ccr_rgbclip)), \
        ccr_row(BASE | 0x00050000, UNIT, "Luminance Process", VF, 5, ccr_bt_slot(bt_ccr_luminanceprocess),      \
                ccr_pc_slot(&pc_ccr_luminanceprocess)),                                                        \
        ccr_row(BASE | 0x00060000, UNIT, "Spot CCR/Output", VF, 6, ccr_bt_slot(bt_non), ccr_pc_slot(&pc_ccr_spotccroutput)), \
        ccr_row(BASE | 0x00070000, UNIT, "YUV Clip", VF, 7, ccr_bt_slot(bt_ccr_yuvclip), ccr_pc_slot(&pc_ccr_yuvclip)), \
        ccr_row(BASE | 0x00070100, UNIT, "YUV Clip/RGB Clip", VF, 7, ccr_bt_slot(bt_ccr_yuvrgbclip_6444x),      \
                ccr_pc_slot(&pc_ccr_yuvrgbclip_6444x))

inline constexpr PageTable CcrPageRows[] = {
    CCR_UNIT_ROWS("CCR1", 0x24100000u, 1, kCcrNoSlot, kCcrNoSlot),
    CCR_UNIT_ROWS("CCR2", 0x24200000u, 2, ccr_pc_slot(&pc_ccr_primccr_maskptn1adj),
                  ccr_pc_slot(&pc_ccr_primccr_maskptn2adj)),
};
#undef CCR_UNIT_ROWS

// Back to the state at program start (tests).
void pc_ccr_Reset();
