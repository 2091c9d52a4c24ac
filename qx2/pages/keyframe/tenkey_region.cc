// The panel's 10-key region-select buttons as the menu shows them (see
// tenkey_region.h).
#include "qx2/pages/keyframe/tenkey_region.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/sysconf.h"

// Holds the region names, button records and cell positions of the 10-key block and draws the
// label strips above the cells. GL_GXN_Mode picks the layout: Def_Tbl_seting derives the search
// limits from it, and RegBtnSel_assign_disp picks the matching rectangles. Cell i of a layout is
// drawn from BtnNo[i], so the rectangles must stay in button order.
#define RN(NAME, CAPTION, ID) {NAME, CAPTION, ID}
#define REGION_ROWS_COMMON                                                                                     \
    RN("M/E1", "M/E\n  1", 1), RN("M/E1 SUB", "M/E\n  1\nSUB", 13), RN("M/E2", "M/E\n  2", 2),               \
        RN("M/E2 SUB", "M/E\n  2\nSUB", 14), RN("M/E3", "M/E\n  3", 3), RN("M/E3 SUB", "M/E\n  3\nSUB", 15), \
        RN("P/P", "P/P", 0), RN("P/P SUB", "P/P\nSUB", 12), RN("USER1", "USER\n    1", 4),                  \
        RN("USER2", "USER\n    2", 5), RN("USER3", "USER\n    3", 6), RN("USER4", "USER\n    4", 7),         \
        RN("USER5", "USER\n    5", 8), RN("USER6", "USER\n    6", 9), RN("USER7", "USER\n    7", 10),        \
        RN("USER8", "USER\n    8", 11), RN("VQE1", "VQE\n   1", 32), RN("VQE2", "VQE\n   2", 33),            \
        RN("VQE3", "VQE\n   3", 34), RN("VQE4", "VQE\n   4", 35), RN("VQE5", "VQE\n   5", 36),               \
        RN("VQE6", "VQE\n   6", 37), RN("VQE7", "VQE\n   7", 38), RN("VQE8", "VQE\n   8", 39),               \
        RN("DEV1", "DEV\n  1", 96), RN("DEV2", "DEV\n  2", 97), RN("DEV3", "DEV\n  3", 98),                  \
        RN("DEV4", "DEV\n  4", 99), RN("DEV5", "DEV\n  5", 100), RN("DEV6", "DEV\n  6", 101),                \
        RN("DEV7", "DEV\n  7", 102), RN("DEV8", "DEV\n  8", 103), RN("DEV9", "DEV\n  9", 104),               \
        RN("DEV10", "DEV\n 10", 105), RN("DEV11", "DEV\n 11", 106), RN("DEV12", "DEV\n 12", 107),            \
        RN("P-BUS", "P-BUS", 64), RN("GPI", "GPI", 65), RN("RTR", "RTR", 67), RN("MACRO", "MCRO", 69)

// The common part fills rows 0 to 39, so "MASTER" is row 40 here and "No Assign" row 41. In the
// 2444 table "No Assign" is row 40. The search limits in Def_Tbl_seting rest on these positions,
// so a new common row moves them too.
const RegionNameRow RegNameTbl_MP2[REGNAME_ROWS] = {
    REGION_ROWS_COMMON, RN("MASTER", "MSTR", 128), RN("No Assign", "", 255), RN("", "", 255),
};
const RegionNameRow RegName2444Tbl_MP2[REGNAME2444_ROWS] = {
    REGION_ROWS_COMMON, RN("No Assign", "", 255), RN("", "", 255),
};
#undef REGION_ROWS_COMMON
#undef RN

const RegionNameRow *SL_RegNameTbl = RegNameTbl_MP2, *SL_RegName2444Tbl = RegName2444Tbl_MP2;
int SL_btnassignmax = 40, SL_btnassign2444max = 40;
int RegBtn_Knob_Max = 40;
int GL_GXN_Mode = 0;
RegionButton BtnNo[REGBTN_RECORDS];
int TenKey_VorlaPadSel = 0;
const char *const wk_assignno_tbl[5] = {"0", "1", "2", "3", "4"};

// The fields are in the order top, left, right, bottom: CELL(167, 112) gives 167, 112, 158, 213.
#define CELL(TOP, LEFT) {TOP, LEFT, (LEFT) + 46, (TOP) + 46}
#define CELL56(TOP, LEFT) {TOP, LEFT, (LEFT) + 56, (TOP) + 56}
// Four rows of five buttons, then buttons 20 and 21 in the top row, then the All Select cell as
// row 22.
const CellRect RegBtnRect[23] = {
    CELL(167, 112), CELL(167, 170), CELL(167, 228), CELL(167, 286), CELL(167, 344),
    CELL(240, 112), CELL(240, 170), CELL(240, 228), CELL(240, 286), CELL(240, 344),
    CELL(313, 112), CELL(313, 170), CELL(313, 228), CELL(313, 286), CELL(313, 344),
    CELL(386, 112), CELL(386, 170), CELL(386, 228), CELL(386, 286), CELL(386, 344),
    CELL(94, 286),  CELL(94, 344),  CELL(94, 199),
};
const CellRect RegBtnRect_2444[13] = {
    CELL(167, 141), CELL(167, 199), CELL(167, 257), CELL(167, 315), CELL(240, 141), CELL(240, 199), CELL(240, 257),
    CELL(240, 315), CELL(313, 141), CELL(313, 199), CELL(313, 257), CELL(313, 315), CELL(94, 228),
};
const CellRect RegBtnRect_6444E_RegSel[8] = {
    CELL(94, 170), CELL(94, 228), CELL(167, 112), CELL(167, 170), CELL(167, 228), CELL(240, 112), CELL(240, 170),
    CELL(94, 112),
};
const CellRect RegBtnRect_6444E_MemRcl[15] = {
    CELL56(110, 174), CELL56(110, 238), CELL56(110, 302), CELL56(196, 110), CELL56(196, 174),
    CELL56(196, 238), CELL56(196, 302), CELL56(282, 110), CELL56(282, 174), CELL56(282, 238),
    CELL56(282, 302), CELL56(368, 110), CELL56(368, 174), CELL56(368, 238), CELL56(368, 302),
};
#undef CELL
#undef CELL56

int system_type_cheak_10key()
{
    switch (SYS_RefPnlType) {
    // The panel type is tested first, so a 2444-family panel gives 1 whatever SYS_PnlMFVP holds.
    case 4:
    case 8:
    case 16:
    case 32: return 1;
    default: break;
    }
    return SYS_PnlMFVP ? 2 : 0;
}

int Def_Tbl_seting()
{
    SL_RegNameTbl = RegNameTbl_MP2;
    SL_RegName2444Tbl = RegName2444Tbl_MP2;
    // Layout 2 searches one row further and so reaches "No Assign" at row 41.
    SL_btnassignmax = GL_GXN_Mode == 2 ? 41 : 40;
    SL_btnassign2444max = 40;
    RegBtn_Knob_Max = GL_GXN_Mode == 1 ? SL_btnassign2444max : SL_btnassignmax;
    // The knob limit is set afresh above before 2 is taken off, so repeated calls give the same
    // result: 40 becomes 38 each time.
    if (SYS_TargetSwrType == 256)
        RegBtn_Knob_Max -= 2;
    return 0;
}

void RegBtn_draw_label(const CellRect &r, const RegionButton &b)
{
    // The count is an index into the five digit texts, so a value outside 0 to 4 is brought to the
    // nearest end.
    int count = b.count < 0 ? 0 : b.count > 4 ? 4 : b.count;
    TDL_FillRectS(r.left, r.top - 14, r.right, r.top - 1, 0x100E18);
    TDL_SymbolCS(r.left, r.top - 14, r.right - 25, r.top, b.label, 3, 0xFFFFFF);
    // The parentheses and the digit are drawn in the same box, so the digit lands in the gap
    // between them.
    TDL_SymbolCS(r.left, r.top - 14, r.right + 20, r.top, "(   )", 3, 0xE48B1B);
    TDL_SymbolCS(r.left, r.top - 14, r.right + 20, r.top, wk_assignno_tbl[count], 3, 0xE48B1B);
}

int RegBtnSel_assign_disp()
{
    const CellRect *rect = nullptr;
    int n = 0;
    // The counts leave out the All Select cell, which has no label strip: 22 of 23 cells, 12 of 13
    // and 7 of 8. The memory-recall area has no such cell and draws all 15.
    switch (GL_GXN_Mode) {
    case 0: rect = RegBtnRect, n = 22; break;
    case 1: rect = RegBtnRect_2444, n = 12; break;
    case 2:
        if (TenKey_VorlaPadSel == 1)
            rect = RegBtnRect_6444E_MemRcl, n = 15;
        else
            rect = RegBtnRect_6444E_RegSel, n = 7;
        break;
    // With an unknown layout there are no rectangles to use, so nothing is drawn.
    default: return 0;
    }
    for (int i = 0; i < n; i++)
        RegBtn_draw_label(rect[i], BtnNo[i]);
    // Pushed after the whole set is drawn. The area reaches 20 to the right of the cell because
    // the count text does, past the filled background.
    for (int i = 0; i < n; i++)
        TDL_UpdateRect(rect[i].left, rect[i].top - 14, rect[i].right + 20, rect[i].top);
    return 0;
}
