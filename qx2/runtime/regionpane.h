// Region and router-level selection panes (pane kinds 5 and 6) and the
// region tables they keep: per region group, the buttons with their
// states (0 not selected, 1 selected, 2 the reference), and the group
// table of register-file names and title-bar indicator places.
#pragma once

#include "qx2/runtime/pane.h"

#include <cstdint>

constexpr int REGION_GROUP_MAX = 42;

struct RegionGroupColumn {
    const char *name;
    int pos;
    int ids[12];
    const char *regions[12];
    const char *extensions[12];
};

struct RegionBtnRow {
    PaneChoice *buttons;
    RegionGroupColumn *group;
    const char *category;
    int columns, rows;
};

extern RegionBtnRow RegionBtn[REGION_GROUP_MAX];
extern char FC_SwrName[8][16];
extern PaneChoice RTRLVLBtn_RTRLEVEL[9];

// Pane state while a region pane is open.
extern int Region_Grp, Region_Single, Region_BtnNum;
extern PaneButton *Button_Region;
extern PaneChoice *Region_BtnSel;
extern int RTRLvl_Single, RTRLvl_BtnNum;
extern PaneButton *Button_RTRLvl;
extern PaneChoice *RTRLvl_BtnSel;

int PaneRegion_Create(int group, int single);
int PaneRegion_InitID(int group);
int PaneRegion_IsSelected(int group, int id);
int PaneRegion_GetRef(int group);
void PaneRegion_SetDefaultSelected(int group);
int PaneRegion_GetGrpID(int group, int col, int index);
const char *PaneRegion_GetGrpFIRegion(int group, int col, int index);
const char *PaneRegion_GetGrpFIExt(int group, int col, int index);
const char *PaneRegion_GetGrpFIRegion_DualProc(int group, int col, int index);
int PaneRegion_GetGrpMainSub(int group, int id, int *col, int *index);
const char *PaneRegion_GetGrpName(int group, int col);
int PaneRegion_GetGrpPos(int group, int col);
const char *PaneRegion_GetGrpCategoryStr(int group);
int region_setid(int group);

int PaneRTRLvl_Create(int single);
int PaneRTRLvl_Selected();
int PaneRTRLvl_SetSelect(int mask);
int PaneRTRLvl_IsSelected(int id);
int PaneRTRLvl_LvlSetSelect(int id, int state);

// Hooks of the pane framework for kinds 5 and 6.
int RegionPane_Routine(PaneNode *p, int msg, intptr_t ax, intptr_t bx);
int RegionPane_FrameMargin(const PaneNode *p);
void RegionPane_DrawLabels(const PaneNode *p);
void RegionPane_Free(PaneNode *p);

// Back to the tables' start-up contents (tests).
void RegionTables_Reset();
