// The panel's 10-key region-select buttons as the menu shows them: the
// region-name tables, the button records and cell rectangles of the three
// key-block layouts, the layout choice by panel model and the label strips
// above the cells. Shared by the key-frame Region Select page and the
// 10 Key Region Assign page of the panel setup.
#pragma once

#include <cstdint>

struct RegionNameRow {
    char name[16];
    char caption[16];
    int32_t id; // 10-key region id, 255 none
};

struct RegionButton {
    char label[4];          // button number as text
    char caption[4][16];    // cell caption of each slot
    int32_t lamp;           // All Select lamp
    char name[4][16];       // region name of each slot, "No Assign" when empty
    int32_t count;          // slots holding a region, 0-4
    int32_t region[4];      // region id of each slot, 255 none
    int32_t selected[4];    // All Select state of each slot
    int32_t compacted[4];   // the region ids other than 255, in slot order, then 255
    int32_t spare;
    uint8_t kf_selected[4]; // per compacted entry: its key-frame region selected (255 unknown)
};

// One cell: top, left, right, bottom; a point hits it when
// left <= x < right and top <= y < bottom.
struct CellRect {
    int32_t top, left, right, bottom;
};

constexpr int REGBTN_RECORDS = 23;
constexpr int REGNAME_ROWS = 43;
constexpr int REGNAME2444_ROWS = 42;

extern const RegionNameRow RegNameTbl_MP2[REGNAME_ROWS];
extern const RegionNameRow RegName2444Tbl_MP2[REGNAME2444_ROWS];
extern const RegionNameRow *SL_RegNameTbl, *SL_RegName2444Tbl;
// The last row index the look-ups search in each table.
extern int SL_btnassignmax, SL_btnassign2444max;
extern int RegBtn_Knob_Max;
// Key-block layout: 0 plain (22 buttons), 1 the 2444 family (12), 2 the
// panel with the multi-function pad (7 region-select or 15 memory-recall).
extern int GL_GXN_Mode;
extern RegionButton BtnNo[REGBTN_RECORDS];
// Area of the multi-function pad shown by the 10 Key Region Assign page:
// 0 region select, 1 memory recall.
extern int TenKey_VorlaPadSel;
extern const char *const wk_assignno_tbl[5];

// Cells of each layout; the row after the last button is the All Select
// cell (none in the memory-recall area).
extern const CellRect RegBtnRect[23];
extern const CellRect RegBtnRect_2444[13];
extern const CellRect RegBtnRect_6444E_RegSel[8];
extern const CellRect RegBtnRect_6444E_MemRcl[15];

// Layout of the reference panel: 1 the 2444 family (panel types 4, 8, 16,
// 32), 2 the panel with the multi-function pad, else 0.
int system_type_cheak_10key();
// Chooses the region-name tables and the rows searched for GL_GXN_Mode.
int Def_Tbl_seting();
// Draws the label strip (number and count) above every cell of the
// present layout and pushes the strips to the display.
int RegBtnSel_assign_disp();
// The label strip of one cell: number in white, "(   )" with the count
// digit in orange. Draws without pushing.
void RegBtn_draw_label(const CellRect &r, const RegionButton &b);
