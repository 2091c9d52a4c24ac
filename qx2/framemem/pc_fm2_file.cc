// The Move, Delete and Rename pages of the Frame Memory File tab (2544.0,
// 2545.0, 2546.0) and the file selection the thumbnail pages of the family
// share: a run of files from the touched one, Select All, the file selected
// again after the model was rebuilt, and the search by name.
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace pcfm2 {

// Set only while the Move page is built and null otherwise, which is why dest_list_rebuild,
// knob_moved, scrolled and set_dest_knob test it first.
FileArea *File_area_to = nullptr;
FolderArea *Folder_area_to = nullptr;
// Not cleared when the Move page closes, so the next opening offers the same folder to
// init_folder_id again.
int Folder_id_to = -1;
// Length of the selected run, counted from 1. It outlives a single touch, so the next file touched
// starts a run of the same length if the list is long enough.
int Nb_num_val = 1;
// Row number of the destination grid's top row, counted from 1: row 3 starts at file index 10.
int Nb_no_val_to = 1;
int Select_all_onoff = 0;
// Twelve characters and the terminator; empty when no file was selected as the data was set.
char Restore_name[13];
// 1 for a clip, 0 for a still. It is handed over with the name when the file is looked up after a
// rebuild.
uint8_t Restore_file_type = 0;
int Restore_top_line = 0;

namespace {

constexpr char kSelectAll[] = "LOCAL@Frame Mem@File@Delete@Select All";
constexpr char kFind[] = "LOCAL@Frame Mem@File@Delete@Find";

int file_count()
{
    // No list and an empty list both count as 0, so callers need a single test.
    FileList *list = area_list();
    return list ? list->shown : 0;
}

bool item_ok(const FileList *list, int i)
{
    // The order of the tests matters: items is read only once the list, the array and the range of
    // i are known to hold.
    return list && list->items && i >= 0 && i < list->shown && list->items[i];
}

// Remembers file i of the grid's list as the one to select after the
// model's rebuild.
void remember_file(const FileList *list, int i)
{
    // The caller must pass an index that holds an item, since items[i] is read unchecked below. A
    // missing name is stored as an empty one.
    const char *name = FM2_GetFileListName(list, i);
    ktr_strncpy(Restore_name, name ? name : "", sizeof Restore_name);
    Restore_file_type = list->items[i]->clip ? 1 : 0;
}

// After an operation on the selected files: the file after the last one,
// else the file before the first one, is selected once the model changed.
void remember_neighbour(const FileList *list, int first, int last)
{
    // In a list of 6, a run 1 to 3 remembers file 4 and a run 3 to 5 remembers file 2. When the
    // run covers the whole list neither case applies and the earlier remembered file stays.
    if (last >= 0 && last + 1 < list->shown)
        remember_file(list, last + 1);
    else if (first >= 1)
        remember_file(list, first - 1);
}

} // namespace

int file_area_top() { return File_area ? File_area->first : 0; }

void reset_num_knob()
{
    int n = file_count();
    Nb_num_val = 1;
    // The upper limit never falls below 1, so an empty list still gives the knob a valid range.
    NB_SetMinMax(2, 1, n > 0 ? n : 1);
    NB_SetVar(2, 1);
}

int set_restore_data_for_file_area()
{
    FileList *list = area_list();
    int sel = selected_index();
    // Clearing the name keeps a file remembered earlier from being selected again.
    // Restore_top_line is not touched here; callers that need it set it themselves, after any
    // scrolling.
    if (sel < 0) {
        Restore_name[0] = 0;
        Restore_file_type = 0;
        return 0;
    }
    remember_file(list, sel);
    return 0;
}

int file_thumnail_sel(int index)
{
    FileList *list = area_list();
    if (!item_ok(list, index)) {
        Log_Output(3, LOGMOD_FMEM, "File touch: %d is not a file of the list of %d", index, file_count());
        return -1;
    }
    int old = selected_index();
    // A touch on the file already selected leaves the run and knob 1 as they are and only goes to
    // FM2_ChangeFileListPair.
    if (index == old) {
        FM2_ChangeFileListPair(list, index);
    } else {
        // Has to come before the new selection, while old still names the file that loses its pair
        // state.
        if (old >= 0)
            FM2_SetFileListPair(list, old, 0);
        // A run length kept from a longer list may not fit this one: 8 in a list of 5 falls back
        // to 1.
        int n = Nb_num_val >= 1 && Nb_num_val <= list->shown ? Nb_num_val : 1;
        FM2_SetFileListSelectPul(list, index, n);
        // Read back from the list, not taken from index, so the knob shows the start the list
        // really holds. The list counts from 0 and the knob from 1.
        NB_SetVar(1, list->selected + 1);
    }
    manage_recall_selected_rec();
    set_restore_data_for_file_area();
    return 0;
}

int num_nb(int value)
{
    FileList *list = area_list();
    int n = file_count();
    if (n == 0)
        return 0;
    // A refused value leaves Nb_num_val and the selection unchanged.
    if (value < 1 || value > n) {
        Log_Output(3, LOGMOD_FMEM, "Knob Num: %d files is not a run of the list of %d", value, n);
        return -1;
    }
    // Stored before set_select_all_button runs below, because the lamp is worked out from this
    // value.
    Nb_num_val = value;
    int old = selected_index();
    FM2_SetFileListSelectPul(list, old >= 0 ? old : 0, value);
    // The start may differ from the old one once the new length is applied; the file that was the
    // start then gives up its pair state.
    if (old >= 0 && list->selected != old)
        FM2_SetFileListPair(list, old, 0);
    // Scrolls only when the run's last file is out of view. With 10 cells showing from index 0, a
    // run of 4 from index 7 ends at 10, one past the last cell, so the grid moves; a run of 3 ends
    // at 9 and it stays.
    int last = list->selected + value - 1;
    int first = File_area->first;
    if (last < first || last > first + File_area->cells - 1)
        FM2_MoveFileAreaLast(File_area, last);
    manage_recall_selected_rec();
    set_select_all_button();
    return 0;
}

int set_select_all_button()
{
    int n = file_count();
    // The lamp follows the run length, so turning knob 2 up to the file count lights it as well. A
    // list of one file never does.
    Select_all_onoff = (n > 1 && Nb_num_val == n) ? 1 : 0;
    char line[96];
    std::snprintf(line, sizeof line, "%s#%s", kSelectAll, Select_all_onoff ? "true" : "false");
    return SendDummyTally(line);
}

int select_all_button()
{
    FileList *list = area_list();
    int n = file_count();
    if (n < 2)
        return 0;
    // Flipped here to choose the branch. set_select_all_button works the state out again at the
    // end and agrees, as the run is then either n, with n at least 2, or 1.
    Select_all_onoff = Select_all_onoff ? 0 : 1;
    if (!Select_all_onoff) {
        // Switching off does not bring back the earlier run: all marks are cleared and the first
        // file alone is selected.
        FM2_SetFileListSelectAll(list, 0, 0);
        FM2_SetFileListSelect(list, 0, 1, 1);
        Nb_num_val = 1;
    } else {
        FM2_SetFileListSelectAll(list, 1, 1);
        Nb_num_val = n;
    }
    NB_SetVar(2, Nb_num_val);
    manage_recall_selected_rec();
    set_restore_data_for_file_area();
    set_select_all_button();
    return 0;
}

int init_select_all_button()
{
    // The value sent is derived again from Nb_num_val, so callers put the run back to one with
    // reset_num_knob before they call this.
    Select_all_onoff = 0;
    return set_select_all_button();
}

namespace {

// The grid and folder strip are drawn whole again once the find pane is
// gone.
void find_pane_closed()
{
    if (FileList *list = area_list())
        list->redraw_all = 1;
    if (Folder_area)
        Folder_area->redraw = 1;
}

} // namespace

int open_file_find_pane()
{
    GL_FM_Find_PaneID = PaneFind_Create(600, 376, GL_FM_Find_Indicator);
    return GL_FM_Find_PaneID;
}

int file_delete_find(int start, int forward, int exact)
{
    // Refused before the lamp or the pane is touched, so the pane stays as it is.
    if (!GL_FM_Find_Str[0]) {
        Log_Output(3, LOGMOD_FMEM, "Find: there is no file name to search for");
        return -1;
    }
    // The flag and the pane's lamp are switched on before the search, which runs to its end inside
    // the next call.
    GL_FM_Find_Indicator = 1;
    PaneFind_Indicator(1);
    // Gives the id of the folder the hit lies in, negative for no hit. That folder need not be the
    // one shown.
    int folder = File_area ? FM2_FildFileList(File_area, start, 2, Folder_id, FM2_IsPair(), GL_FM_Find_Str, forward,
                                              exact)
                           : -1;
    // The hit is the list's selected file; the old selection and the rest
    // of a run are cleared, whichever folder the hit lies in.
    int hit = folder >= 0 ? selected_index() : -1;
    if (hit >= 0) {
        FileList *list = area_list();
        // All marks go first, then the hit alone is set; otherwise files of an earlier run would
        // stay marked for Move or Delete.
        FM2_SetFileListSelectAll(list, 0, 0);
        FM2_SetFileListSelect2(list, hit, 1, 1);
        FM2_MoveFileArea(File_area, hit);
        manage_recall_selected_rec();
        // The knob goes first: it takes its range from the list that now holds the hit and sets
        // the run to one, which the Select All state below depends on.
        reset_num_knob();
        init_select_all_button();
        // The page's folder follows the hit, and the strip is moved to match, so that a later
        // rebuild lists the folder the file is in.
        Folder_id = folder;
        if (Folder_area)
            FM2_SetFolderAreaSelect(Folder_area, folder);
    } else {
        Log_Output(3, LOGMOD_FMEM, "Find: no further file matches \"%s\"", GL_FM_Find_Str);
    }
    if (GL_FM_Find_PaneID && Pane_Exist(GL_FM_Find_PaneID))
        Pane_Quit(GL_FM_Find_PaneID);
    // With the id at 0, file_find_pane_button and file_find_pane_quit ignore whatever still
    // arrives for this pane.
    GL_FM_Find_PaneID = 0;
    find_pane_closed();
    // Asks file_find_tick to open the pane again, whether or not a file was found. The lamp flag
    // is cleared on the next line, so the new pane starts with it off.
    GL_FM_Find_Window = 1;
    GL_FM_Find_Indicator = 0;
    return 0;
}

int file_delete_find_exec(const char *text)
{
    ktr_strncpy(GL_FM_Find_Str, text ? text : "", sizeof GL_FM_Find_Str);
    if (GL_FM_Find_Str[0]) {
        // A typed name is searched from the first file forward with exact set; the pane's own two
        // buttons search with it off. The result is not passed on: 0 means only that a search was
        // run.
        file_delete_find(0, 1, 1);
        return 0;
    }
    Log_Output(3, LOGMOD_FMEM, "Find: the file name is empty");
    // An empty entry still brings the find pane back on a later tick.
    GL_FM_Find_Window = 1;
    return -1;
}

void file_delete_find_keyboard(const char *text) { file_delete_find_exec(text); }

void file_find_pane_button(intptr_t button)
{
    if (!GL_FM_Find_PaneID || Pane_GetActiveID() != GL_FM_Find_PaneID)
        return;
    // The search starts beside the selected file, so the current hit is not found again: from file
    // 4, button 17 goes backward from 3 and button 18 forward from 5.
    int sel = selected_index();
    if (button == 17)
        file_delete_find(sel - 1, 0, 0);
    else if (button == 18)
        file_delete_find(sel + 1, 1, 0);
}

void file_find_pane_quit(intptr_t pane, intptr_t button)
{
    if (!GL_FM_Find_PaneID || pane != GL_FM_Find_PaneID)
        return;
    // Cleared before anything else so that the pane counts as closed even when the keyboard window
    // follows.
    GL_FM_Find_PaneID = 0;
    find_pane_closed();
    if (button != 16)
        return;
    RefreshScreen();
    CreateWindow(3, "File Name", GL_FM_Find_Str, file_delete_find_keyboard, 8, nullptr);
    // The request waits while the keyboard window is open, because the tick checks GetWindow. The
    // pane therefore returns after the window closes, with or without a name entered.
    GL_FM_Find_Window = 1;
}

void file_find_tick()
{
    // Opens only when no window and no pane is up. The flag is cleared first, so one request opens
    // one pane.
    if (GL_FM_Find_Window && !GetWindow() && !Pane_GetActiveID()) {
        GL_FM_Find_Window = 0;
        open_file_find_pane();
    }
}

FileArea *create_file_grid(int sb, int top, int sb_height, int rows)
{
    FileArea *area = FM2_CreateFileArea();
    if (!area)
        return nullptr;
    // The common settings come first; the scroll bar and the geometry of this grid are then
    // written over them.
    set_file_area_common(area);
    area->sb_index = sb;
    area->sb_x = 545;
    area->sb_y = top;
    area->sb_height = sb_height;
    // The row arithmetic in set_dest_knob, knob_moved and scrolled uses a literal 5 for this
    // width, so a change here must be made there too.
    area->columns = 5;
    area->rows = rows;
    area->left = 110;
    area->top = top;
    return area;
}

int file_list_knob(intptr_t knob, intptr_t v)
{
    FileList *list = area_list();
    int n = file_count();
    switch (knob) {
    case 1:
        if (v < 1)
            return 0;
        if (v > n) {
            Log_Output(3, LOGMOD_FMEM, "Knob No: %ld is not a file of the list of %d", static_cast<long>(v), n);
            return 0;
        }
        // The knob counts from 1 and the list from 0: knob value 5 selects index 4.
        file_thumnail_sel(static_cast<int>(v) - 1);
        FM2_MoveFileArea(File_area, static_cast<int>(v) - 1);
        // Taken after the grid has moved, so a rebuild returns to the rows shown now.
        Restore_top_line = file_area_top();
        return 1;
    case 2:
        if (v < 1)
            return 0;
        if (v > n) {
            Log_Output(3, LOGMOD_FMEM, "Knob Num: %ld files is more than the list's %d", static_cast<long>(v), n);
            return 0;
        }
        NB_SetVar(2, static_cast<double>(v));
        num_nb(static_cast<int>(v));
        // Follows num_nb because the new length may have moved the start of the run, and the start
        // is the file to remember.
        set_restore_data_for_file_area();
        Restore_top_line = file_area_top();
        return 0;
    case 3: {
        int sel = selected_index();
        if (v < 0)
            return 0;
        // Frames count from 0, so a clip of 30 frames accepts 0 to 29. The test for a selection
        // comes first, since a negative sel must not index items.
        if (sel < 0 || !list->items[sel]->clip || v >= FM2_GetFileListFrameNum(list, sel)) {
            Log_Output(3, LOGMOD_FMEM, "Knob Viewer: frame %ld is not a frame of the selected clip",
                       static_cast<long>(v));
            return 0;
        }
        NB_SetVar(3, static_cast<double>(v));
        FM2_MoveSelectedFileListFrame(list, static_cast<int>(v));
        return 0;
    }
    default: return 0;
    }
}

void create_source_grid(int type, int top, int sb_height, int rows)
{
    File_area = create_file_grid(1, top, sb_height, rows);
    // The folder is settled before the list is built from it.
    Folder_id = init_folder_id(Folder_id);
    init_recall_file_list(type);
    if (File_area)
        FM2_DispFileArea(File_area);
    init_selected_idx();
    // Needs the finished list for its range. The file is remembered further down, once
    // init_selected_idx has chosen one.
    reset_num_knob();
    Select_all_onoff = 0;
    set_restore_data_for_file_area();
    Restore_top_line = file_area_top();
}

int folder_list_chosen(intptr_t area, intptr_t slot, int type)
{
    if (!area) {
        GL_CreatePage = GL_NowPage;
        return -1;
    }
    int id = chosen_folder(area, slot, Folder_area);
    if (id < 0)
        return -1;
    Folder_id = id;
    init_recall_file_list(type);
    return 0;
}

int chosen_folder(intptr_t area, intptr_t slot, const FolderArea *strip)
{
    // Strips are told apart by their pointer, which travels as the message argument.
    if (!strip || area != MsgArg(strip)) {
        Log_Output(3, LOGMOD_FMEM, "Folder change: the folder strip is not this page's");
        return -1;
    }
    if (slot < 0 || slot >= FMCtrl_GetFolderNum()) {
        Log_Output(3, LOGMOD_FMEM, "Folder change: slot %ld is not one of %d folders", static_cast<long>(slot),
                   FMCtrl_GetFolderNum());
        return -1;
    }
    // The slot is a position on the strip; the rest of the code works with folder ids.
    return FMCtrl_GetFolderId(static_cast<int>(slot));
}

int rebuild_and_reselect(int type, int reset_num)
{
    // The folder shown may be gone after the change, so its id is settled again before the strip
    // and the list use it.
    Folder_id = init_folder_id(Folder_id);
    if (Folder_area)
        FM2_SetFolderAreaSelect(Folder_area, Folder_id);
    init_recall_file_list(type);
    // Done after the list is rebuilt, because the knob's range is the new file count.
    if (reset_num)
        reset_num_knob();
    // Looks for the remembered name and type; a file that was deleted or moved away is not found,
    // and init_selected_idx then chooses instead.
    int found = File_area ? FM2_MoveFileAreaName(File_area, Restore_name, Restore_file_type, Restore_top_line) : -1;
    if (found < 0)
        init_selected_idx();
    else
        manage_recall_selected_rec();
    return found;
}

// ---- Move

namespace {

// Which of the three pages is shown: its operation and its differences.
enum FilePage { kMovePage, kDeletePage, kRenamePage };
// The three pages share file_proc, which tells them apart by this value alone. It is set when a
// page opens and keeps its value when the page closes.
FilePage Now = kDeletePage;

void set_dest_knob()
{
    int n = (File_area_to && File_area_to->list) ? File_area_to->list->shown : 0;
    // The grid shows two rows of five, so the highest top row is one less than the number of rows:
    // 10 files give 1, 11 to 15 give 2, 16 give (16 - 6) / 5 + 1 = 3.
    NB_SetMinMax(5, 1, n <= 10 ? 1 : (n - 6) / 5 + 1);
    NB_SetVar(5, Nb_no_val_to);
}

// Has to run after any change to either folder id, as the button is disabled while both are the
// same.
void move_button_state() { BT_SetDisable(54, Folder_id_to == Folder_id ? 1 : 0); }

// The destination grid's list for Folder_id_to, from its first row.
void dest_list_rebuild()
{
    if (!File_area_to)
        return;
    // The new pointer, null included, replaces the destroyed list at once, so the area never keeps
    // the old one.
    FM2_DestoryFileList(File_area_to->list);
    File_area_to->list = FM2_CreateFileList();
    if (!File_area_to->list)
        return;
    FM2_InitFileListFolder(File_area_to->list, 2, 0, Folder_id_to);
    FM2_MoveFileArea(File_area_to, 0);
    // The grid was moved to its first file, so the knob's value goes back to row 1 before it is
    // shown.
    Nb_no_val_to = 1;
    set_dest_knob();
}

void source_grid(int top, int sb_height, int rows) { create_source_grid(2, top, sb_height, rows); }

void draw_move_separator()
{
    TDL_FillRect(97, 295, 702, 298, 0x45425B);
    TDL_LineH(98, 294, 605, 0x646464);
    TDL_LineH(99, 293, 603, 0x505050);
    TDL_LineH(97, 299, 606, 0x000000);
    TDL_LineH(97, 300, 605, 0x000000);
}

int file_move_create(int on)
{
    if (!on) {
        free_areas();
        // The destination pointers are cleared here by hand so that handlers running later find no
        // destination grid or strip.
        File_area_to = nullptr;
        Folder_area_to = nullptr;
        GL_FM_Find_Window = 0;
        GL_FM_Find_Indicator = 0;
        return 1;
    }
    Now = kMovePage;
    source_grid(150, 128, 2);
    draw_move_separator();
    File_area_to = create_file_grid(2, 390, 128, 2);
    Folder_id_to = init_folder_id(Folder_id_to);
    if (File_area_to) {
        // The area's list is replaced by one for the destination folder, which is chosen
        // independently of the source folder.
        FM2_DestoryFileList(File_area_to->list);
        File_area_to->list = FM2_CreateFileList();
        if (File_area_to->list)
            FM2_InitFileListFolder(File_area_to->list, 2, 0, Folder_id_to);
        FM2_DispFileArea(File_area_to);
    }
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    Folder_area_to = FM2_CreateFolderArea(320, Folder_id_to);
    Nb_no_val_to = 1;
    set_dest_knob();
    TDL_FillRect(377, 291, 417, 303, 0x100E18);
    if (G_sitaya)
        TDL_Put(385, 285, G_sitaya);
    // Only possible here, after source_grid and init_folder_id have settled both folder ids.
    move_button_state();
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    return 0;
}

int file_delete_create(int on)
{
    if (!on) {
        free_areas();
        GL_FM_Find_Window = 0;
        GL_FM_Find_Indicator = 0;
        return 1;
    }
    source_grid(198, 322, 5);
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    return 0;
}

int delete_page_create(int on)
{
    if (on)
        Now = kDeletePage;
    return file_delete_create(on);
}

int rename_page_create(int on)
{
    if (on)
        Now = kRenamePage;
    return file_delete_create(on);
}

// The selected files of the source list in order: first and last index,
// -1 when none.
int selected_run(const FileList *list, int *first, int *last)
{
    *first = *last = -1;
    // The marked files need not be adjacent: marks on 2, 3 and 6 give first 2, last 6 and a count
    // of 3. Callers that walk from first to last must test each mark again.
    if (!list || !list->items)
        return 0;
    int n = 0;
    for (int i = 0; i < list->shown; i++)
        if (list->items[i] && list->items[i]->selected) {
            if (*first < 0)
                *first = i;
            *last = i;
            n++;
        }
    return n;
}

// The register halves of a still, main then sub; a missing half is null.
void still_halves(const FileList *list, int i, const char **main, const char **sub)
{
    FM2_GetFileListRegName(list, i, main, sub);
}

// The clip's frame count on the half the list shows for it.
int clip_frames(const FileList *list, int i)
{
    const FileListItem *it = list->items[i];
    // Half 0 is main and half 1 is sub, the same numbering rename_core uses.
    return FMCtrl_GetClipFrameNum(it->index, FM2_IsFileListMain(list, i) ? 0 : 1);
}

bool clip_name_ok(const char *name, const char *what)
{
    size_t n = name ? std::strlen(name) : 0;
    if (n >= 1 && n <= 4)
        return true;
    Log_Output(3, LOGMOD_FMEM, "%s: clip name \"%.31s\" is not 1 to 4 characters", what, name ? name : "");
    return false;
}

// The commands of one operation: for a clip (its name checked) and for
// each register half of a still.
using ClipOp = void (*)(const FileList *list, int i, const char *name);
using StillOp = void (*)(const FileList *list, int i, const char *reg);

// Runs the operation on every marked file of the grid's list in order and
// remembers the file to select once the model has changed.
int walk_marked(const char *what, ClipOp clip_op, StillOp still_op)
{
    FileList *list = area_list();
    if (!list || !list->items)
        return -1;
    int first = -1, last = -1;
    for (int i = 0; i < list->shown; i++) {
        const FileListItem *it = list->items[i];
        if (!it || !it->selected)
            continue;
        if (it->clip) {
            const char *name = FM2_GetFileListName(list, i);
            // A clip with a refused name gets no command and does not count toward the first and
            // last file either; the walk goes on with the next one.
            if (!clip_name_ok(name, what))
                continue;
            clip_op(list, i, name);
        } else {
            const char *halves[2] = {nullptr, nullptr};
            still_halves(list, i, &halves[0], &halves[1]);
            // A still can be held as main, sub or both, and each half present gets its own
            // command.
            for (const char *reg : halves)
                if (reg && reg[0])
                    still_op(list, i, reg);
        }
        if (first < 0)
            first = i;
        last = i;
    }
    // Worked out from the old list, which stays in place until the model change arrives as a
    // message. With nothing marked, the remembered file is left alone, and the result is still 0.
    if (first >= 0)
        remember_neighbour(list, first, last);
    return 0;
}

char letter_of(const FileList *list, int i) { return FM2_IsFileListMain(list, i) ? 'M' : 'S'; }

void move_clip(const FileList *list, int i, const char *name)
{
    // For clip ABCD shown on its main half with destination folder 3, the part after the pair
    // value reads MABCD,3.
    Net_SendCommandFormat("put Frame Mem@Folder@Move Clip#%d,%c%s,%d", FM2_IsFileListPair(list, i), letter_of(list, i),
                          name, Folder_id_to);
    // The wait grows with the clip's length: 25 frames give 251. A still uses a fixed 1.
    Net_SendCommandFormat("QX2WAIT#%d", clip_frames(list, i) * 10 + 1);
}

void move_still(const FileList *list, int i, const char *reg)
{
    Net_SendCommandFormat("put Frame Mem@Folder@Move Still#%d,%s,%d", FM2_IsFileListPair(list, i), reg, Folder_id_to);
    Net_SendCommand("QX2WAIT#1");
}

void delete_clip(const FileList *list, int i, const char *name)
{
    Net_SendCommandFormat("put Frame Mem@Clip@Delete#%d,%c%s", FM2_IsFileListPair(list, i), letter_of(list, i), name);
    int frames = clip_frames(list, i);
    // Short clips are counted as 10 frames: 3 frames wait 101, while 25 wait 251.
    Net_SendCommandFormat("QX2WAIT#%d", (frames < 10 ? 10 : frames) * 10 + 1);
}

void delete_still(const FileList *, int, const char *reg)
{
    // The register name alone identifies the half, so the list and index that StillOp supplies are
    // not needed.
    Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", reg);
    Net_SendCommand("QX2WAIT#1");
}

} // namespace

int file_move_is_overlap() { return Folder_id_to == Folder_id ? 1 : 0; }

int file_move_core()
{
    // The folder may have disappeared since it was chosen. That source and destination differ is
    // checked in file_move_btn_sel, not here.
    if (FMCtrl_GetIsFolderIdx(Folder_id_to) < 0) {
        Log_Output(3, LOGMOD_FMEM, "Move: destination folder %d does not exist", Folder_id_to);
        return -1;
    }
    return walk_marked("Move", move_clip, move_still);
}

int file_move_btn_sel()
{
    if (file_count() <= 0)
        return 0;
    if (file_move_is_overlap()) {
        Log_Output(3, LOGMOD_FMEM, "Move: source and destination are the same folder %d", Folder_id);
        return -1;
    }
    return file_move_core();
}

// ---- Delete

int delete_core() { return walk_marked("Delete", delete_clip, delete_still); }

namespace {

// Runs on confirmation and reads the marks as they stand then, not as they were when the window
// opened.
void delete_yes(intptr_t) { delete_core(); }

} // namespace

int delete_button()
{
    FileList *list = area_list();
    int first = -1, last = -1;
    if (selected_run(list, &first, &last) == 0)
        return 0;
    bool playing = false;
    // The result only selects the wording of the question; the commands sent afterwards do not
    // depend on it.
    for (int i = first; i <= last && !playing; i++)
        if (list->items[i] && list->items[i]->selected && FM2_IsFileListPlay(list, i))
            playing = true;
    RefreshScreen();
    CreateWindow(5, "Frame Memory Delete", 1,
                 playing ? "This operation will cause the data to be\ndeleted except the one currently used\nfor "
                           "playback.\n\nContinue?"
                         : "This operation will cause the data to be\ndeleted.\n\nContinue?",
                 WinOkFn{delete_yes}, 0);
    return 0;
}

// ---- Rename

namespace {

void rename_keyboard(const char *text) { rename_core(text); }

// A refused name: the message window, and the same text in the log.
void refuse(const char *title, const char *text)
{
    Log_Output(3, LOGMOD_FMEM, "%s: %s", title, text);
    RefreshScreen();
    CreateWindow(4, title, 2, text, nullptr, 0);
}

int name_exists(const char *folder)
{
    // Static so that the text is still valid after this function returns, while the window may be
    // showing it.
    static char text[160];
    std::snprintf(text, sizeof text, "This name is already existing in\n\"%s\" folder.\nPlease enter other name.",
                  folder ? folder : "");
    refuse("Invalid Name", text);
    return -2;
}

int rename_limit(const FileList *list, int sel)
{
    // Clip names are held to 4 characters, matching clip_name_ok. Stills get 8, or 7 when either
    // dual link mode is on.
    if (list->items[sel]->clip)
        return 4;
    return (isDualProc_DualLink() || isSingleProc_DualLink()) ? 7 : 8;
}

} // namespace

int rename_button()
{
    FileList *list = area_list();
    int sel = selected_index();
    if (file_count() <= 0 || sel < 0)
        return 0;
    const char *name = FM2_GetFileListName(list, sel);
    RefreshScreen();
    CreateWindow(3, "File Name", name ? name : "", rename_keyboard, rename_limit(list, sel), nullptr);
    return 0;
}

int rename_core(const char *text)
{
    char name[32];
    // The buffer is longer than the largest limit on purpose of the length test below: a name of
    // 12 characters arrives whole and is refused, where a tighter buffer would shorten it to one
    // that passes.
    ktr_strncpy(name, text ? text : "", sizeof name);
    if (!StrRegName(name) || !name[0]) {
        refuse("Invalid Name", "Please input a name.");
        return -1;
    }
    FileList *list = area_list();
    // The selection is read when the name is entered, so the length is tested against the file
    // selected at that moment.
    int sel = selected_index();
    if (sel < 0) {
        Log_Output(3, LOGMOD_FMEM, "Rename: no file is selected");
        return -1;
    }
    int limit = rename_limit(list, sel);
    if (static_cast<int>(std::strlen(name)) > limit) {
        Log_Output(3, LOGMOD_FMEM, "Rename: name \"%s\" is longer than %d characters", name, limit);
        return -1;
    }
    if (FM2_IsFileListPlay(list, sel)) {
        refuse("Rename", "Files currently used for playback cannot be\nrenamed.");
        return -1;
    }
    const char *old = FM2_GetFileListName(list, sel);
    // An unchanged name, upper and lower case being equal, ends quietly. Without this the file
    // would be reported below as clashing with itself.
    if (old && !StrICmp(old, name))
        return -1;
    const FileListItem *it = list->items[sel];
    if (it->clip) {
        int other = FMCtrl_IsExistClip(name);
        // The lookup takes a name and no folder, so the window names the folder in which the clash
        // was found.
        if (other >= 0) {
            const ClipEntry *c = FMCtrl_GetClip(other);
            return name_exists(c ? FMCtrl_GetFolderName2(c->folder) : "");
        }
        int clip = it->index;
        // The new name is remembered before any command goes out, so the rebuild that follows
        // selects the file under its new name.
        Restore_file_type = 1;
        ktr_strncpy(Restore_name, name, sizeof Restore_name);
        // Opens the sequence; the same command with 0 closes it after the last frame, so the loops
        // between must not return early.
        Net_SendCommand("put Frame Mem@Clip@Rename Sequence#1");
        static constexpr char kLetter[2] = {'M', 'S'};
        for (int half = 0; half < 2; half++) {
            int frames = FMCtrl_GetClipFrameNum(clip, half);
            for (int i = 0; i < frames; i++) {
                const char *reg = FMCtrl2_GetRegNameMulti(FMCtrl_GetClipRegId(clip, half, i));
                if (!reg || !reg[0]) {
                    Log_Output(3, LOGMOD_FMEM, "Rename: frame %d of clip %s has no register", i, old ? old : "");
                    // The frame is skipped but the count goes on, so the remaining frames keep
                    // their own numbers.
                    continue;
                }
                // The new register name is the half's letter, the clip name and a four-digit frame
                // number: frame 7 of the sub half of ABCD becomes SABCD0007.
                Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,%c%s%04d", reg, kLetter[half],
                                      name, i);
                Net_SendCommand("QX2WAIT#1");
            }
        }
        Net_SendCommand("put Frame Mem@Clip@Rename Sequence#0");
        return 0;
    }
    if (const char *folder = FMCtrl_GetStillFolderName(name))
        return name_exists(folder);
    Restore_file_type = 0;
    ktr_strncpy(Restore_name, name, sizeof Restore_name);
    const char *main = nullptr, *sub = nullptr;
    still_halves(list, sel, &main, &sub);
    // Each half is renamed only if it exists, and both get the same name behind their own letter.
    if (main && main[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,M%s", main, name);
    if (sub && sub[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,S%s", sub, name);
    return 0;
}

// ---- the three procedures

namespace {

void operation_button(const char *path)
{
    // Select All and Find use one path on all three pages, even though it contains Delete. The
    // operation buttons count only on their own page.
    if (!std::strcmp(path, kSelectAll)) {
        // Rename works on one file at a time, so a run has no meaning there; knob_moved drops knob
        // 2 for the same reason.
        if (Now != kRenamePage)
            select_all_button();
    } else if (!std::strcmp(path, kFind)) {
        open_file_find_pane();
    } else if (Now == kMovePage && !std::strcmp(path, "LOCAL@Frame Mem@File@Move@Move")) {
        file_move_btn_sel();
    } else if (Now == kDeletePage && !std::strcmp(path, "LOCAL@Frame Mem@File@Delete@Delete")) {
        delete_button();
    } else if (Now == kRenamePage && !std::strcmp(path, "LOCAL@Frame Mem@File@Rename@Rename")) {
        rename_button();
    }
}

void knob_moved(intptr_t knob, intptr_t v)
{
    if (knob == 2 && Now == kRenamePage)
        return;
    if (knob != 5) {
        file_list_knob(knob, v);
        return;
    }
    if (Now != kMovePage || v < 1 || !File_area_to)
        return;
    Nb_no_val_to = static_cast<int>(v);
    // Row to first index: row 3 puts file 10 at the top. scrolled does the reverse when the bar is
    // used.
    FM2_MoveFileArea(File_area_to, (Nb_no_val_to - 1) * 5);
}

void scrolled(intptr_t bar)
{
    if (Now == kMovePage && bar == 2) {
        int first = File_area_to ? File_area_to->first : 0;
        // First index to row: 10 gives 10 / 5 + 1 = 3.
        Nb_no_val_to = first < 1 ? 1 : first / 5 + 1;
        set_dest_knob();
        return;
    }
    // On the Move page only the source grid's bar counts, since the remembered file is always
    // looked up in the source grid.
    if (Now != kMovePage || bar == 1)
        Restore_top_line = file_area_top();
}

void model_changed(intptr_t what)
{
    if (what == 2) {
        // The Move page has no status list to refresh.
        if (Now != kMovePage)
            disp_status_ls();
        return;
    }
    if (what != 0)
        return;
    // The Rename page passes 0, so its run knob is left untouched.
    rebuild_and_reselect(2, Now != kRenamePage);
    if (Now == kMovePage) {
        init_select_all_button();
        dest_list_rebuild();
        // The rebuild may have changed the source folder, so the comparison with the destination
        // is made again.
        move_button_state();
    } else if (Now == kDeletePage) {
        init_select_all_button();
    }
}

void folder_chosen(intptr_t area, intptr_t slot)
{
    if (!area) {
        GL_CreatePage = GL_NowPage;
        return;
    }
    // The Move page has two strips; the touched one decides whether the source or the destination
    // folder changes.
    bool dest = Now == kMovePage && Folder_area_to && area == MsgArg(Folder_area_to);
    int id = chosen_folder(area, slot, dest ? Folder_area_to : Folder_area);
    if (id < 0)
        return;
    if (dest) {
        Folder_id_to = id;
        dest_list_rebuild();
        move_button_state();
        return;
    }
    Folder_id = id;
    init_recall_file_list(2);
    if (Now == kRenamePage) {
        init_selected_idx();
        return;
    }
    // The order matters: the knob takes the new list's count, then a file is selected, then the
    // lamp follows from the run of one.
    reset_num_knob();
    init_selected_idx();
    init_select_all_button();
    if (Now == kMovePage)
        move_button_state();
}

int file_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: file_find_tick(); break;
    case LMSG_BTNSEL:
        if (ax)
            operation_button(MsgText(ax));
        break;
    case LMSG_KNOBVAR: knob_moved(ax, bx); break;
    case LMSG_SBSEL: scrolled(bx); break;
    case LMSG_FMREGSEL:
        // The Move page has two grids, and only touches on the source grid select files; the
        // destination only displays.
        if (Now == kMovePage && (!File_area || ax != MsgArg(File_area)))
            break;
        // Tested before the cast, since a wider value could turn into a valid-looking index when
        // narrowed to int.
        if (bx < 0 || bx > 0x7fffffff)
            Log_Output(3, LOGMOD_FMEM, "File touch: index %ld is out of range", static_cast<long>(bx));
        else
            file_thumnail_sel(static_cast<int>(bx));
        break;
    case LMSG_FMCTRLCHANGE: model_changed(bx); break;
    case LMSG_PANEBTNSEL: file_find_pane_button(ax); break;
    case LMSG_PANEQUIT: file_find_pane_quit(ax, bx); break;
    case LMSG_FMFOLDERCHANGE: folder_chosen(ax, bx); break;
    default: break;
    }
    return 0;
}

} // namespace

void reset_file_pages()
{
    File_area_to = nullptr;
    Folder_area_to = nullptr;
    Folder_id_to = -1;
    Nb_num_val = 1;
    Nb_no_val_to = 1;
    Select_all_onoff = 0;
    Restore_name[0] = 0;
    Restore_file_type = 0;
    Restore_top_line = 0;
    Now = kDeletePage;
}

} // namespace pcfm2

const PageProcDef pc_fmem2_file_move = {pcfm2::file_proc, pcfm2::file_move_create};
const PageProcDef pc_fmem2_file_delete = {pcfm2::file_proc, pcfm2::delete_page_create};
const PageProcDef pc_fmem2_file_rename = {pcfm2::file_proc, pcfm2::rename_page_create};
