// Page table and page switching.
#pragma once

#include <cstdint>

struct PageSlot {
    int32_t kind;
    const void *def;
    intptr_t arg;
};

struct PageTable {
    uint32_t id;
    const char *path[8];
    PageSlot slots[8];
    int32_t knob; // button that owns the knob column on this page
};

enum PageObjectKind : int {
    OBJ_BA = 1, OBJ_BT, OBJ_HF, OBJ_VF, OBJ_NB, OBJ_PS, OBJ_LS, OBJ_PC, OBJ_KF, OBJ_ST,
    OBJ_DW, OBJ_FM, OBJ_KP, OBJ_DEBUG, OBJ_ERR, OBJ_FM2,
};

struct TopMenuRow {
    const char *name;
    uint32_t last;
};

// The table, ended by a row with id 0xFFFFFFFF.
extern PageTable PageTableRows[];
extern TopMenuRow TopMenu[];

extern PageTable *Page;
extern uint32_t GL_NowPage, GL_PrevPage, GL_CreatePage;
extern const char *const *GL_NowTree;
extern char NowTopMenu[256];
extern int OmoteFlag, OmoteChange;
extern uint32_t GL_OmoteNowPage, GL_OmotePrevPage, GL_UraNowPage, GL_UraPrevPage;
extern uint32_t Omote_History[50], Ura_History[50];
extern int Omote_History_NowPtr, Omote_History_MaxPtr, Ura_History_NowPtr, Ura_History_MaxPtr;
extern int GL_AllPageDisplayMode;
extern int GL_Macro_Offline_Store, GL_Macro_Online_TrueOrFalse, GL_MenuMacro_Edit;
extern int GL_Progressbar_Restore_End;

int CreatePage(uint32_t id);
PageTable *SearchPageTable(uint32_t id);
PageTable *SearchPageTable_Free_ALL(int ignored, uint32_t id);
int Page_GetKnobAssign();
int Page_SetKnobAssign(int owner);
int IsObjetype(int kind);
int IsUserPages(uint32_t id);
int IsTopHistory(int site);
int IsLastHistory(int site);
int HistoryBack(int site);
int HistoryFwd(int site);
uint32_t GetHistoryBack(int site);
uint32_t GetHistoryFwd(int site);
TopMenuRow *TopMenu_ForPage(uint32_t id);
// 1 when a "TopMenu" line from the daemon answers one of the top-menu
// writes a page change made (and takes it off the awaited answers), 0 for
// a top-menu key of the panel.
int Page_TopMenuAnswer(const char *name);
// Back to the state at program start (tests).
void Page_Reset();
