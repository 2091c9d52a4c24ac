// Frame-memory File module: the controls of a side that differ from the
// register File pages: the folder pull-down and its choice, the from-to
// text, the File Edit page's header, the jump to the File Edit page and the
// find pane. The store and directory pull-downs and the row, knob and
// select-all handlers are those of every File page (file_lists.h).
#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/file/fmem_file_find.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>

namespace fmem {

// Gives the pages' handlers for the folder pull-downs, from-to texts, detail jump and find pane.
// The handlers bind a side number, and mostly a screen position, to shared helpers that reach the
// side's state through file_side(). Opening a folder pull-down and taking its choice both go
// through folder_list(), so they agree as long as the side's store stays the same between them.
// The detail jump copies side A or B into the side C globals, which the File Edit header then
// draws from.
int FolA_PaneID, FolB_PaneID, FolC_PaneID;

namespace {

constexpr uint32_t kFromToBack = 0x100E18;

// The folder list a side chooses from: the frame memory's on Register,
// else the side's list of its store.
const FileDirEntry *folder_list(int side, int *count)
{
    switch (*file_side(side)->dev) {
    case STORE_REGISTER: *count = FolListREGMax; return FolListREG;
    case STORE_HDD: *count = FolListHDDMax[side]; return FolListHDD[side];
    case STORE_CARD: *count = FolListMCMax[side]; return FolListMC[side];
    case STORE_NETWORK: *count = FolListNetMax[side]; return FolListNet[side];
    default: *count = 0; return nullptr;
    }
}

int fol_sel(int side, int x)
{
    static int *const kPane[3] = {&FolA_PaneID, &FolB_PaneID, &FolC_PaneID};
    // One array per side, kept after the call returns, so opening one side's pull-down leaves the
    // rows of another untouched. The extra element holds the terminator when the list is full.
    static PaneChoice choices[3][FOLLIST_MAX + 1];
    int count = 0;
    const FileDirEntry *list = folder_list(side, &count);
    if (!list || count <= 0)
        return -1;
    PaneChoice *c = choices[side];
    // Choice ids are the list index plus one: three folders get ids 1 to 3 and the terminator goes
    // into c[3].
    for (int i = 0; i < count && i < FOLLIST_MAX; i++)
        c[i] = {i + 1, list[i].name, 0};
    c[count < FOLLIST_MAX ? count : FOLLIST_MAX] = {-1, nullptr, 0};
    return *kPane[side] = PanePullDown_Create(c, x, 130);
}

// Undoes the id offset, so id 2 takes list[1]. The list is fetched again and the id checked
// against its present count; an id out of range leaves the side's folder as it was.
int fol_change(int side, int id)
{
    int count = 0;
    const FileDirEntry *list = folder_list(side, &count);
    if (!list || id < 1 || id > count)
        return -1;
    ktr_strncpy(side_folder(side), list[id - 1].name, 16);
    return 0;
}

void fromto_redraw(int side, int x)
{
    const FileSideRefs &s = *file_side(side);
    *s.fromto_redraw = 0;
    char text[32];
    // The span is the smaller of max and ListNum: sel 4 and ListNum 5 give "5 ... 9" with max 20,
    // but "5 ... 7" with max 3.
    int rows = *s.max;
    if (rows > 1 && ListNum > 1)
        std::snprintf(text, sizeof text, "%d ... %d", *s.sel + 1, *s.sel + (rows < ListNum ? rows : ListNum));
    else if (rows > 1)
        std::snprintf(text, sizeof text, "%d", *s.sel + 1);
    else
        std::snprintf(text, sizeof text, "%d", 1);
    TDL_FillRectS(x, 178, x + 99, 178 + 18, kFromToBack);
    TDL_Symbol(x, 178, text, 7, 0xFFFFFF);
}

int detail_sel(int from)
{
    const FileSideRefs &s = *file_side(from);
    DevC = *s.dev;
    DevStrC = *s.devstr;
    ktr_strncpy(DirC, s.dir, 16);
    ktr_strncpy(FolC, side_folder(from), 16);
    // The _OLD copies start equal to the current store and directory.
    DevC_OLD = *s.dev;
    ktr_strncpy(DirC_OLD, s.dir, 16);
    ListSelC = *s.sel;
    ListMaxC = *s.max;
    // Only the low 16 bits are replaced: 0x00170005 would become 0x00170201.
    GL_CreatePage = (GL_NowPage & 0xFFFF0000u) | 0x201;
    return 0;
}

} // namespace

int dual_dirA_sel() { return file_dir_pane(0, 210) < 0 ? -1 : 0; }
int dual_dirB_sel() { return file_dir_pane(1, 518) < 0 ? -1 : 0; }
int single_dir_sel() { return file_dir_pane(2, 210) < 0 ? -1 : 0; }

int dual_folA_sel() { return fol_sel(0, 310) < 0 ? -1 : 0; }
int dual_folB_sel() { return fol_sel(1, 570) < 0 ? -1 : 0; }
int single_fol_sel() { return fol_sel(2, 310) < 0 ? -1 : 0; }
int dual_folA_change(int id) { return fol_change(0, id); }
int dual_folB_change(int id) { return fol_change(1, id); }
int single_fol_change(int id) { return fol_change(2, id); }

void dual_fromtoA_redraw() { fromto_redraw(0, 120); }
void dual_fromtoB_redraw() { fromto_redraw(1, 470); }
void single_fromto_redraw() { fromto_redraw(2, 120); }

// Both bands are painted before the selection is checked, so an index outside ListC leaves an
// empty header instead of stale text.
void single_detailbase_draw()
{
    TDL_FillRectS(410, 80, 697, 96, 0x003241);
    TDL_FillRectS(410, 97, 697, 118, 0x081928);
    if (ListSelC < 0 || ListSelC >= static_cast<int>(ListC.size()))
        return;
    char text[40];
    std::snprintf(text, sizeof text, "%d:  %s", ListSelC + 1, ListC[ListSelC].name);
    TDL_SymbolS(420, 84, text, 3, 0xB4FFC8);
    TDL_SymbolS(550, 84, ListC[ListSelC].date, 3, 0xB4FFC8);
}

int dual_detailA_sel() { return detail_sel(0); }
int dual_detailB_sel() { return detail_sel(1); }

int sort_find_sel(int side)
{
    if (side < 0 || side > 2)
        return -1;
    GL_FM_Find_Indicator = 0;
    Sort_Find_ABC = side;
    return sort_find_window(side);
}

// A side out of range falls back to the one sort_find_sel() recorded last, so the pane can be
// reopened without knowing its side. The indicator is kept here; only sort_find_sel() clears it.
int sort_find_window(int side)
{
    if (side < 0 || side > 2)
        side = Sort_Find_ABC;
    static const int kX[3] = {301, 410, 400};
    GL_FM_Find_PaneID = PaneFind_Create(kX[side], 445, GL_FM_Find_Indicator);
    return 0;
}

} // namespace fmem
