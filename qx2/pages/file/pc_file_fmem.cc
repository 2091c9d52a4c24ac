// The frame-memory File pages 7151.200 and 7151.201: objects, the
// file-type selector, the extended-capacity state, the Register side's
// rows and the dispatch of the pages' messages to the frame-memory File
// module.
#include "qx2/pages/file/pc_file_fmem.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/fmem_file_find.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/pages/file/pc_file_bkgd.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstring>

#define FMEM_BT_OF(kind, bid, cap, x1_, y1_, x2_, y2_, cmd)                                                         \
    {.id = bid, .caption = cap, .type = kind, .x1 = x1_, .y1 = y1_, .x2 = x2_, .y2 = y2_,                          \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
#define FMEM_BT(bid, cap, x1_, y1_, x2_, y2_, cmd) FMEM_BT_OF(BT_JMP, bid, cap, x1_, y1_, x2_, y2_, cmd)

// The store, directory and folder captions follow the sides' state.
const ButtonDef bt_file2_dual[] = {
    FMEM_BT(1, "Register", 100, 80, 188, 119, "LOCAL@File@Single@Device A#*"),
    FMEM_BT(2, "SYSTEM", 200, 80, 288, 119, "LOCAL@File@Single@Dir A#*"),
    FMEM_BT(9, "DEFAULT", 300, 80, 388, 119, "LOCAL@File@Single@Fol A#*"),
    FMEM_BT(12, "Find", 100, 125, 184, 173, "LOCAL@File@Single@Sort/Find A#*"),
    FMEM_BT(3, "HDD", 408, 80, 496, 119, "LOCAL@File@Single@Device B#*"),
    FMEM_BT(4, "SYSTEM", 508, 80, 596, 119, "LOCAL@File@Single@Dir B#*"),
    FMEM_BT(10, "DEFAULT", 608, 80, 696, 119, "LOCAL@File@Single@Fol B#*"),
    FMEM_BT(11, "Find", 608, 125, 692, 173, "LOCAL@File@Single@Sort/Find B#*"),
    // The transfers are drawn as arrows towards side B and side A.
    FMEM_BT_OF(BT_TRR, 5, "Save", 357, 210, 441, 275, "LOCAL@File@Single@L to R#*"),
    FMEM_BT_OF(BT_TRL, 6, "Load", 357, 310, 441, 375, "LOCAL@File@Single@R to L#*"),
    FMEM_BT(7, "File Edit", 112, 448, 196, 513, "LOCAL@File@Single@Detail A#*"),
    FMEM_BT(8, "File Edit", 462, 448, 546, 513, "LOCAL@File@Single@Detail B#*"),
    {},
};

const ButtonDef bt_file2_single[] = {
    FMEM_BT(1, "Register", 100, 80, 188, 119, "LOCAL@File@Single@Device C#*"),
    FMEM_BT(2, "SYSTEM", 200, 80, 288, 119, "LOCAL@File@Single@Dir C#*"),
    FMEM_BT(5, "DEFAULT", 300, 80, 388, 119, "LOCAL@File@Single@Fol C#*"),
    FMEM_BT(3, "Rename", 112, 448, 196, 513, "LOCAL@File@Single@Rename#*"),
    FMEM_BT(4, "Delete", 210, 448, 294, 513, "LOCAL@File@Single@Delete#*"),
    FMEM_BT(6, "Clip ->\nExt Clip", 308, 448, 392, 513, "LOCAL@File@Single@Convert#*"),
    FMEM_BT(11, "Find", 608, 125, 692, 173, "LOCAL@File@Single@Sort/Find C#*"),
    {},
};
#undef FMEM_BT
#undef FMEM_BT_OF

// Below the from-to texts, their Plural/Block and ALL buttons above the
// File Edit buttons; eight rows shown.
const ListDef ls_file2_dual[] = {
    {.id = 1, .columns = 3, .rows = 8, .x = 100, .y = 200, .caption = {"No", "Name", "Ext"}, .width = {45, 110, 45},
     .single = 1, .scroll_top = 200, .scroll_bottom = 398},
    {.id = 2, .columns = 3, .rows = 8, .x = 450, .y = 200, .caption = {"No", "Name", "Ext"}, .width = {45, 110, 45},
     .single = 1, .scroll_top = 200, .scroll_bottom = 398},
    {},
};

const ListDef ls_file2_single[] = {
    {.id = 1, .columns = 10, .rows = 8, .x = 100, .y = 200,
     .caption = {"No", "Name", "Pair", "Ext", "Ancillary", "Date/Time", "SWR", "", "", ""},
     .width = {45, 105, 40, 40, 70, 130, 40, 40, 35, 5}, .single = 1, .scroll_top = 200, .scroll_bottom = 398},
    {},
};

namespace fmem {

const char FileTypeStr[4][9] = {"Still", "Clip", "Ext Clip", "All"};
int FileType_Redraw[4];
int FileTypeX = 334;

namespace {

// Plain side numbers: the module's functions take an int.
constexpr int kSideA = 0, kSideB = 1, kSideC = 2;
constexpr uint32_t kBlank = 0x100E18, kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x464646;
constexpr int kTypeY = 126, kTypeW = 62, kTypeH = 48, kTypePitch = 69;

bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

void redraw_types()
{
    for (int &r : FileType_Redraw)
        r = 1;
}

void set_type_x() { FileTypeX = FMCtrl2_IsExtendedCapacity() ? 265 : 334; }

// The selector under a touch, -1 none.
int type_at(intptr_t x, intptr_t y)
{
    if (y < kTypeY || y > kTypeY + 45)
        return -1;
    for (int i = 0; i < 4; i++)
        if (x >= FileTypeX + kTypePitch * i && x <= FileTypeX + kTypePitch * i + 59)
            return i;
    return -1;
}

// A file type that may be chosen now and differs from the present one.
bool type_choosable(int i)
{
    if (i < TYPE_STILL || i > TYPE_ALL || FileType[i])
        return false;
    return i < TYPE_EXTCLIP || extended_condition();
}

// Ext Clip and All fall back to Still without the extended condition.
void type_fallback()
{
    if (!extended_condition() && file_type() >= TYPE_EXTCLIP)
        set_file_type(TYPE_STILL);
    redraw_types();
}

void ticks_selectors()
{
    for (int i = 0; i < 4; i++)
        if (FileType_Redraw[i])
            fmem_filetype_draw(i);
}

// The convert button follows the file type and side C's store.
void convert_button()
{
    int type = file_type();
    bool store = DevC != STORE_REGISTER;
    const char *caption = nullptr;
    if (type == TYPE_CLIP && store && extended_condition())
        caption = "Clip ->\nExt Clip";
    else if (type == TYPE_EXTCLIP && store)
        caption = "Ext Clip ->\nClip";
    if (caption)
        BT_SetCaption(6, caption);
    BT_SetCutoffEx(6, caption ? 0 : 1);
}

void rebuild_dual(int side)
{
    list_init(side);
    dual_init();
}

void rebuild_single()
{
    list_init(kSideC);
    single_init();
    convert_button();
}

// A listing or find result of kind 64 for one of the page's labels.
void file_status(intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    if (ax != 64 || !cx)
        return;
    const char *date = dx ? MsgText(dx) : "";
    if (!find_status(static_cast<int>(bx), MsgText(cx), date) && bx == Find_FileFindID)
        find_find_tly(MsgText(cx), date);
}

void find_ended(intptr_t ax, intptr_t bx)
{
    if (ax != 64)
        return;
    if (!find_end(static_cast<int>(bx)) && bx == Find_FileFindID)
        find_find_end_tly();
}

// The cursor side C took over from side A or B, put back once the
// side's rows are there (a new list starts at its first row); -1 none.
int KeepCursorC = -1;

void keep_cursor_c()
{
    if (KeepCursorC < 0 || ListMaxC <= 0)
        return;
    ListSelC = KeepCursorC < ListMaxC ? KeepCursorC : ListMaxC - 1;
    KeepCursorC = -1;
    type_init(kSideC);
}

void page_common(int enter)
{
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    if (!enter) {
        find_cancel();
        return;
    }
    RegionGrp = FMEM_ROW;
    BA_SetRegionGrp(FMEM_ROW);
    RegisterInitFunc = fmem_register_init;
    set_type_x();
}

} // namespace

bool extended_condition() { return FMCtrl2_IsExtendedCapacity() && !isSingleProc_DualLink(); }

void fmem_filetype_draw(int i)
{
    if (i < 0 || i > 3)
        return;
    FileType_Redraw[i] = 0;
    int x = FileTypeX + kTypePitch * i, y = kTypeY;
    if (i >= TYPE_EXTCLIP && !extended_condition()) {
        TDL_FillRectS(x, y, x + kTypeW - 1, y + kTypeH - 1, kBlank);
    } else {
        bool on = FileType[i] != 0;
        SDL_Surface *pic = on ? G_PSELm_on : G_PSELm_off;
        if (pic)
            TDL_Put(x, y, pic);
        else
            TDL_FillRectS(x, y, x + kTypeW - 1, y + kTypeH - 1, on ? 0xDCDCDC : 0x3C3C3C);
        TDL_SymbolS(x + 5, y + 10, FileTypeStr[i], 3, on ? kBlack : kWhite);
    }
    TDL_UpdateRect(x, y, x + kTypeW - 1, y + kTypeH - 1);
}

int fmem_filetype_sel(int i)
{
    if (!type_choosable(i))
        return -1;
    set_file_type(i);
    redraw_types();
    list_type_init(kSideA);
    list_type_init(kSideB);
    return 0;
}

int fmem_edit_filetype_sel(int i)
{
    if (!type_choosable(i))
        return -1;
    set_file_type(i);
    redraw_types();
    list_type_init(kSideC);
    convert_button();
    return 0;
}

void fmem_extended_capacity()
{
    const char *head = extended_condition() ? "Ext" : "";
    LS_SetHeadStr(1, 2, head);
    LS_SetHeadStr(2, 2, head);
    type_fallback();
}

void fmemdetail_extended_capacity()
{
    LS_SetHeadStr(1, 3, extended_condition() ? "Ext" : "");
    type_fallback();
}

void fmemdetail_detail_draw()
{
    Detail_Redraw = 0;
    single_detailbase_draw();
    for (int i = 0; i < 8; i++) {
        if (PaneRegion_GetGrpID(FMEM_ROW, 0, i) == 0)
            continue;
        int state = exist(kSideC, ListSelC, 0, i);
        if (state == 0)
            continue;
        const char *name = i < SYS_MySwrMax && DEV_MySwr[i] ? DEV_MySwr[i]->name : "";
        TDL_SymbolS(430 + 50 * i, 103, name, 2, state > 0 ? kWhite : kGrey);
    }
    TDL_UpdateRect(410, 80, 697, 122);
}

void fmem_register_init(int side, int slot)
{
    std::vector<FmemRow> *rows = side_rows(side);
    if (!rows)
        return;
    *file_side(side)->max = register_slot_rows(slot, *rows);
    for (int r = 0; r < static_cast<int>(rows->size()); r++)
        list_setdata(*rows, r, side);
}

int dual_page_create(int enter)
{
    page_common(enter);
    if (!enter) {
        cell_removeall(kSideA);
        cell_removeall(kSideB);
        return 1;
    }
    Get_FMDataPortStatus();
    list_init(kSideA);
    list_init(kSideB);
    dual_init();
    fmem_extended_capacity();
    bkgdfiletransfer_progressbar_restore();
    return 0;
}

int dual_page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    case MSG_TICK:
        if (FromToA_Redraw)
            dual_fromtoA_redraw();
        else if (FromToB_Redraw)
            dual_fromtoB_redraw();
        ticks_selectors();
        find_tick(Sort_Find_ABC == kSideB ? kSideB : kSideA);
        break;
    case MSG_TOUCHDOWN: fmem_filetype_sel(type_at(ax, bx)); break;
    case LMSG_LISTSEL:
        if (ax == 1)
            dual_listA_sel(static_cast<int>(bx));
        else if (ax == 2)
            dual_listB_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Single@Device A"))
            ::dual_devA_sel();
        else if (is(ax, "LOCAL@File@Single@Dir A"))
            fmem::dual_dirA_sel();
        else if (is(ax, "LOCAL@File@Single@Fol A"))
            dual_folA_sel();
        else if (is(ax, "LOCAL@File@Single@Sort/Find A"))
            sort_find_sel(kSideA);
        else if (is(ax, "LOCAL@File@Single@Device B"))
            ::dual_devB_sel();
        else if (is(ax, "LOCAL@File@Single@Dir B"))
            fmem::dual_dirB_sel();
        else if (is(ax, "LOCAL@File@Single@Fol B"))
            dual_folB_sel();
        else if (is(ax, "LOCAL@File@Single@Sort/Find B"))
            sort_find_sel(kSideB);
        else if (is(ax, "LOCAL@File@Single@L to R"))
            dual_a2b_sel();
        else if (is(ax, "LOCAL@File@Single@R to L"))
            dual_b2a_sel();
        else if (is(ax, "LOCAL@File@Single@Detail A"))
            fmem::dual_detailA_sel();
        else if (is(ax, "LOCAL@File@Single@Detail B"))
            fmem::dual_detailB_sel();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            dual_knob_listA(static_cast<int>(bx));
        else if (ax == 2)
            dual_knob_listB(static_cast<int>(bx));
        else if (ax == 3)
            dual_knob_num(static_cast<int>(bx));
        break;
    case LMSG_LISTFLASH:
        if (ax == 1 || ax == 2)
            dual_list_all(static_cast<int>(ax));
        break;
    case LMSG_FMCTRLCHANGE:
        if (bx != 1) {
            if (DevA == STORE_REGISTER)
                list_type_init(kSideA);
            if (DevB == STORE_REGISTER)
                list_type_init(kSideB);
        }
        break;
    case LMSG_PANEBTNSEL:
        if (ax == 17 || ax == 18)
            find_pane_button(static_cast<int>(ax));
        break;
    case LMSG_PANEQUIT: {
        const int id = static_cast<int>(bx);
        if (DevA_PaneID && ax == DevA_PaneID) {
            DevA_PaneID = 0;
            ::dual_devA_change(id);
            rebuild_dual(kSideA);
        } else if (DevB_PaneID && ax == DevB_PaneID) {
            DevB_PaneID = 0;
            ::dual_devB_change(id);
            rebuild_dual(kSideB);
        } else if (DirA_PaneID && ax == DirA_PaneID) {
            DirA_PaneID = 0;
            ::dual_dirA_change(id);
            rebuild_dual(kSideA);
        } else if (DirB_PaneID && ax == DirB_PaneID) {
            DirB_PaneID = 0;
            ::dual_dirB_change(id);
            rebuild_dual(kSideB);
        } else if (FolA_PaneID && ax == FolA_PaneID) {
            FolA_PaneID = 0;
            if (dual_folA_change(id) == 0)
                rebuild_dual(kSideA);
        } else if (FolB_PaneID && ax == FolB_PaneID) {
            FolB_PaneID = 0;
            if (dual_folB_change(id) == 0)
                rebuild_dual(kSideB);
        } else {
            find_pane_quit(static_cast<int>(ax), id);
        }
        break;
    }
    case LMSG_PANEREGION:
        list_type_init(kSideA);
        list_type_init(kSideB);
        dual_init();
        break;
    case LMSG_FILESTATUS: file_status(ax, bx, cx, dx); break;
    case LMSG_FINDEND: find_ended(ax, bx); break;
    case LMSG_FMFOLDERCHANGE:
        if (DevA == STORE_REGISTER)
            list_type_init(kSideA);
        else if (DevB == STORE_REGISTER)
            list_type_init(kSideB);
        dual_init();
        fmem_extended_capacity();
        break;
    default: break;
    }
    return 0;
}

int single_page_create(int enter)
{
    page_common(enter);
    if (!enter) {
        KeepCursorC = -1;
        cell_removeall(kSideC);
        return 1;
    }
    KeepCursorC = ListSelC;
    list_init(kSideC);
    if (DevC == STORE_REGISTER)
        keep_cursor_c();
    single_init();
    fmemdetail_extended_capacity();
    convert_button();
    Detail_Redraw = FromToC_Redraw = 1;
    return 0;
}

int single_page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    case MSG_TICK:
        if (FromToC_Redraw)
            single_fromto_redraw();
        if (Detail_Redraw)
            fmemdetail_detail_draw();
        ticks_selectors();
        find_tick(kSideC);
        break;
    case MSG_TOUCHDOWN: fmem_edit_filetype_sel(type_at(ax, bx)); break;
    case LMSG_LISTSEL:
        if (ax == 1)
            single_list_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Single@Device C"))
            ::single_dev_sel();
        else if (is(ax, "LOCAL@File@Single@Dir C"))
            fmem::single_dir_sel();
        else if (is(ax, "LOCAL@File@Single@Fol C"))
            single_fol_sel();
        else if (is(ax, "LOCAL@File@Single@Rename"))
            single_rename_sel();
        else if (is(ax, "LOCAL@File@Single@Delete"))
            single_delete_sel();
        else if (is(ax, "LOCAL@File@Single@Convert"))
            single_convert_sel();
        else if (is(ax, "LOCAL@File@Single@Sort/Find C"))
            sort_find_sel(kSideC);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            single_knob_list(static_cast<int>(bx));
        else if (ax == 3)
            single_knob_num(static_cast<int>(bx));
        break;
    case LMSG_LISTFLASH:
        if (ax == 1)
            single_list_all();
        break;
    case LMSG_FMCTRLCHANGE:
        if (bx != 1 && DevC == STORE_REGISTER) {
            list_type_init(kSideC);
            Detail_Redraw = 1;
        }
        break;
    case LMSG_PANEBTNSEL:
        if (ax == 17 || ax == 18)
            find_pane_button(static_cast<int>(ax));
        break;
    case LMSG_PANEQUIT: {
        const int id = static_cast<int>(bx);
        if (DevC_PaneID && ax == DevC_PaneID) {
            DevC_PaneID = 0;
            ::single_dev_change(id);
            rebuild_single();
        } else if (DirC_PaneID && ax == DirC_PaneID) {
            DirC_PaneID = 0;
            ::single_dir_change(id);
            rebuild_single();
        } else if (FolC_PaneID && ax == FolC_PaneID) {
            FolC_PaneID = 0;
            if (single_fol_change(id) == 0)
                rebuild_single();
        } else if (DetailDelete_PaneID && ax == DetailDelete_PaneID) {
            single_delete_exec(id);
        } else {
            find_pane_quit(static_cast<int>(ax), id);
        }
        break;
    }
    case LMSG_PANEREGION:
        list_type_init(kSideC);
        single_init();
        break;
    case LMSG_FILESTATUS:
        file_status(ax, bx, cx, dx);
        Detail_Redraw = 1;
        break;
    case LMSG_FINDEND:
        find_ended(ax, bx);
        if (ax == 64 && bx == FileFindIDC)
            keep_cursor_c();
        break;
    case LMSG_FMFOLDERCHANGE:
        if (DevC == STORE_REGISTER) {
            list_type_init(kSideC);
            single_init();
            fmemdetail_extended_capacity();
            convert_button();
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace fmem

int pc_file2_fmem_create(int enter) { return fmem::dual_page_create(enter); }
int pc_file2_fmem_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    return fmem::dual_page_proc(msg, ax, bx, cx, dx);
}
int pc_file2_fmem_detail_create(int enter) { return fmem::single_page_create(enter); }
int pc_file2_fmem_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    return fmem::single_page_proc(msg, ax, bx, cx, dx);
}

const PageProcDef pc_file2_fmem = {pc_file2_fmem_proc, pc_file2_fmem_create};
const PageProcDef pc_file2_fmem_detail = {pc_file2_fmem_detail_proc, pc_file2_fmem_detail_create};
