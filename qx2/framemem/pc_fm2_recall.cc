// The still and clip recall pages (2511.0 and 2521.0; the clip page object
// also serves the Clip Transition pages of the M/E banks): the files of one
// folder as a thumbnail grid, the folder strip, the status row, Recall,
// Direct Recall and Find.
#include "qx2/framemem/pc_fm2.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace pcfm2 {

namespace {

// File types of the recall pages' lists: stills on the still page, clips on
// the clip page.
constexpr int kStills = 1, kClips = 0;

// Matched as a prefix in recall_proc and spelled out in full again where the value is sent, added
// and removed, so a change here has to be made in those strings too.
constexpr char kDirectRecall[] = "Info@Operation Setup Data@Direct Recall";

// Follows the value that comes back through MSG_COMMAND, not the button press. Neither this nor
// Sub_display_onoff is cleared when a page is destroyed, so the next recall page starts with both
// as they were left.
int Direct_recall_onoff = 0;
int Sub_display_onoff = 0;
const char *const Bt_recall_caption = "Recall";
const char *const Bt_Sub_display_caption = "Sub\nDisplay";
// Set once the grid has been moved for an output change of the selected channel; recall_create
// clears it, so the move happens at most once per page built.
int Exec_FM2_MoveFileAreaProc_flag = 0;
// The file type of the recall page built last.
int Recall_type = kStills;

// Builds the text "path#true" or "path#false", for example "LOCAL@Frame Mem@Recall@Recall#true",
// to set a button lamp locally. Text beyond 159 characters is cut.
void dummy_tally(const char *path, int on)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, on ? "true" : "false");
    SendDummyTally(line);
}

// Sends the recall of the grid's selected file to the selected channel.
int recall_exec()
{
    FileList *list = area_list();
    // All refusals return -1 before anything is sent, so a failed recall leaves no half-sent
    // command pair.
    int sel = selected_index();
    if (sel < 0) {
        Log_Output(3, LOGMOD_FMEM, "Recall: no file is selected");
        return -1;
    }
    int pair = 0;
    int ch = recall_channel(&pair);
    if (Recall_type == kStills) {
        // Stills are recalled by register name, and in pair mode the name comes from the Main
        // variant of the lookup. Clips, below, are recalled by file name with a letter for the
        // half wanted.
        const char *reg = pair ? FM2_GetFileListSelectedRegNameMain(list) : FM2_GetFileListSelectedRegName(list);
        if (!reg || !reg[0]) {
            Log_Output(3, LOGMOD_FMEM, "Recall: file %d has no register name", sel);
            return -1;
        }
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", ch, reg);
        return 0;
    }
    const char *name = FM2_GetFileListName(list, sel);
    if (!name || !name[0]) {
        Log_Output(3, LOGMOD_FMEM, "Recall: clip %d has no name", sel);
        return -1;
    }
    // A file that is not a main file always goes out as S. A main file goes out as M in pair mode,
    // otherwise by the half its card shows. Example: channel 3, no pair, main clip ABC with
    // show_sub set gives "FM3#0,SABC", while the macro command below carries "FM3#0,ABC" without
    // the letter.
    int sub = !FM2_IsFileListMain(list, sel) ? 1 : pair ? 0 : (list->items[sel]->show_sub ? 1 : 0);
    Net_SendCommandFormat("put Frame Mem@Clip@Recall@FM%d#%d,%c%s", ch, pair, sub ? 'S' : 'M', name);
    Net_SendCommandFormat("put Macro@Clip Recall@FM%d#%d,%s", ch, pair, name);
    return 0;
}

// A file of the grid chosen by touch (recall 1: Direct Recall recalls it)
// or by knob 1 (recall 0).
int recall_sel(int n, int recall)
{
    FileList *list = area_list();
    // The index counts from 0 and must be below shown. This test also protects the later uses of
    // File_area, since there is no list without a grid.
    if (!list || n < 0 || n >= list->shown) {
        Log_Output(3, LOGMOD_FMEM, "recall_sel: file %d is not in the list of %d", n, list ? list->shown : 0);
        return -1;
    }
    int old = selected_index();
    // With Direct Recall on, FM2_SetFileAreaProc runs before the new file is selected, the same
    // order as everywhere else in these pages, so the selection is applied last. Choosing the
    // selected file again changes no selection but still recalls it when touched.
    if (Direct_recall_onoff) {
        if (n != old) {
            if (old >= 0)
                FM2_SetFileListSelect(list, old, 0, 0);
            FM2_SetFileAreaProc(File_area);
            FM2_SetFileListSelect2(list, n, 1, 1);
            // Knob 1 counts files from 1, so index 4 is shown as 5.
            NB_SetVar(1, n + 1);
        }
        manage_recall_selected_rec();
        if (recall)
            recall_exec();
        return 0;
    }
    // Without Direct Recall, choosing the selected file again switches its pair display instead of
    // selecting it. Choosing another file first takes selection and pair display off the old one.
    if (n == old) {
        FM2_ChangeFileListPair(list, n);
    } else {
        if (old >= 0) {
            FM2_SetFileListSelect(list, old, 0, 0);
            FM2_SetFileListPair(list, old, 0);
        }
        FM2_SetFileListSelect2(list, n, 1, 1);
        NB_SetVar(1, n + 1);
    }
    manage_recall_selected_rec();
    return 0;
}

// Has an effect on the lamp and the cards while Direct Recall is on, because only then is button
// 12 the Sub Display toggle; otherwise it just refreshes knobs and status row.
void set_sub_display_button()
{
    // The lamp path is that of the Recall button, since Sub Display is the same button under
    // another caption.
    if (Direct_recall_onoff) {
        dummy_tally("LOCAL@Frame Mem@Recall@Recall", Sub_display_onoff);
        if (FileList *list = area_list())
            FM2_SetFileListPairAll(list, Sub_display_onoff);
    }
    manage_recall_selected_rec();
}

// Brings button 12, lamps and grid in line with Direct_recall_onoff. Called on each valid tally
// and when a page is built, so it must work without a grid.
void set_direct_recall_button()
{
    FileList *list = area_list();
    // Read before the branches, because the off branch deselects the whole list; the file is
    // selected again at the end.
    int sel = selected_index();
    dummy_tally("LOCAL@Frame Mem@Recall@Direct Recall", Direct_recall_onoff);
    if (Direct_recall_onoff) {
        BT_SetCaption(12, Bt_Sub_display_caption);
        BT_SetType(12, BT_TOGGLE);
        if (File_area)
            FM2_SetFileAreaProc(File_area);
    } else {
        // The lamp may still show Sub Display, so it is put out before the button becomes Recall
        // again. Sub_display_onoff itself is kept and applies again when Direct Recall returns.
        dummy_tally("LOCAL@Frame Mem@Recall@Recall", 0);
        BT_SetCaption(12, Bt_recall_caption);
        BT_SetType(12, BT_EXECUTE);
        if (list) {
            FM2_SetFileListPairAll(list, 0);
            FM2_SetFileListSelectAll(list, 0, 0);
        }
    }
    if (list && sel >= 0)
        FM2_SetFileListSelect2(list, sel, 1, 1);
    set_sub_display_button();
}

// With Direct Recall on: the file on air marked, the selection kept.
void set_recall_data()
{
    if (!Direct_recall_onoff || !File_area)
        return;
    int sel = selected_index();
    FM2_SetFileAreaProc(File_area);
    if (sel >= 0)
        FM2_SetFileListSelect2(area_list(), sel, 1, 1);
}

// type: 0 still page, 1 clip page (the kind the grid looks up by name).
void recall_pair_change(int type)
{
    FileList *list = area_list();
    // The name is saved first because init_selected_idx below goes back to the first file; the
    // grid is then moved to the saved name at the end. With nothing selected the name stays empty
    // and that move is skipped.
    char name[13] = "";
    int sel = selected_index();
    if (sel >= 0) {
        const char *n = FM2_GetFileListName(list, sel);
        ktr_strncpy(name, n ? n : "", sizeof name);
    }
    if (list)
        FM2_ChangeFileListPairMode(list, FM2_IsPair());
    init_selected_idx();
    if (Direct_recall_onoff && File_area) {
        int s = selected_index();
        FM2_SetFileAreaProc(File_area);
        if (s >= 0)
            FM2_SetFileListSelect2(area_list(), s, 1, 1);
        set_sub_display_button();
    }
    if (name[0] && File_area)
        FM2_MoveFileAreaName(File_area, name, type, -1);
    manage_recall_selected_rec();
}

// After a new file list: pair mode as the FM2 object shows it, sub halves
// in front while Sub Display is on, the first file selected.
void common_tail()
{
    if (FileList *list = area_list()) {
        FM2_ChangeFileListPairMode(list, FM2_IsPair());
        if (Sub_display_onoff)
            FM2_SetFileListPairAll(list, 1);
    }
    init_selected_idx();
}

// Folder_id is settled first, since the strip and the new list both depend on it; a folder that
// has vanished is replaced by the first one. Selecting a file is left to the caller.
void reread_folder()
{
    Folder_id = init_folder_id(Folder_id);
    if (Folder_area)
        FM2_SetFolderAreaSelect(Folder_area, Folder_id);
    init_recall_file_list(Recall_type);
}

// The grid and folder strip are drawn whole again once the find pane is
// gone.
void find_pane_closed()
{
    if (FileList *list = area_list())
        list->redraw_all = 1;
    if (Folder_area)
        Folder_area->redraw = 1;
}

// The name search from file `start` (type 1 stills, 0 clips), forward or
// backward, whole names first when `whole` is set; it may move to another
// folder.
int still_recall_find(int start, int type, int forward, int whole)
{
    if (!GL_FM_Find_Str[0]) {
        Log_Output(3, LOGMOD_FMEM, "Find: there is no file name to search for");
        return -1;
    }
    GL_FM_Find_Indicator = 1;
    PaneFind_Indicator(1);
    int found = -1;
    if (File_area) {
        // The search may give the grid another list. The old index is deselected only if folder
        // and list are unchanged, as it would mean a different file in a new list. Example: file 2
        // selected and file 6 found in the same folder deselects 2 and selects 6.
        FileList *before = area_list();
        int old = selected_index();
        int folder =
            FM2_FildFileList(File_area, start, type, Folder_id, FM2_IsPair(), GL_FM_Find_Str, forward, whole);
        FileList *list = area_list();
        int sel = selected_index();
        if (folder >= 0 && sel >= 0) {
            if (folder == Folder_id && list == before && old >= 0 && old != sel)
                FM2_SetFileListSelect(list, old, 0, 0);
            if (Direct_recall_onoff) {
                FM2_SetFileAreaProc(File_area);
                if (Sub_display_onoff)
                    FM2_SetFileListPairAll(list, 1);
            }
            FM2_SetFileListSelect2(list, sel, 1, 1);
            FM2_MoveFileArea(File_area, sel);
            manage_recall_selected_rec();
            Folder_id = folder;
            if (Folder_area)
                FM2_SetFolderAreaSelect(Folder_area, folder);
            found = sel;
        }
    }
    if (found < 0)
        Log_Output(3, LOGMOD_FMEM, "Find: no further file matches \"%s\"", GL_FM_Find_Str);
    if (GL_FM_Find_PaneID && Pane_Exist(GL_FM_Find_PaneID))
        Pane_Quit(GL_FM_Find_PaneID);
    GL_FM_Find_PaneID = 0;
    find_pane_closed();
    // Makes a later MSG_TICK open the find pane again, whether or not a file was found. The
    // indicator is cleared next so that the new pane is created with it off.
    GL_FM_Find_Window = 1;
    GL_FM_Find_Indicator = 0;
    return found >= 0 ? 0 : -1;
}

// OK of the "File Name" keyboard.
void find_keyboard_ok(const char *text)
{
    // A refused name leaves the previous search text as it was, and GL_FM_Find_Window brings the
    // find pane back.
    if (!text || !text[0]) {
        Log_Output(3, LOGMOD_FMEM, "Find: the file name is empty");
        GL_FM_Find_Window = 1;
        return;
    }
    if (std::strlen(text) > 8) {
        Log_Output(3, LOGMOD_FMEM, "Find: the file name \"%.31s\" is longer than 8 characters", text);
        GL_FM_Find_Window = 1;
        return;
    }
    ktr_strncpy(GL_FM_Find_Str, text, sizeof GL_FM_Find_Str);
    still_recall_find(0, Recall_type, 1, 1);
}

// The id is kept because find_pane_quit and find_pane_button use it to tell this pane's messages
// from those of other panes; 0 means no find pane.
int open_find_pane()
{
    GL_FM_Find_PaneID = PaneFind_Create(600, 376, GL_FM_Find_Indicator);
    return GL_FM_Find_PaneID;
}

// Tests the full-width message value, so callers can narrow it to int afterwards without losing
// bits.
bool valid_channel(intptr_t ch, const char *what)
{
    if (ch >= 0 && ch <= 7)
        return true;
    Log_Output(3, LOGMOD_FMEM, "%s: channel %ld is not 0-7", what, static_cast<long>(ch));
    return false;
}

// Accepts exactly "true" and "false"; any other text is logged and leaves the mode unchanged.
void direct_recall_tally(const char *value)
{
    int on;
    if (!std::strcmp(value, "true")) {
        on = 1;
    } else if (!std::strcmp(value, "false")) {
        on = 0;
    } else {
        Log_Output(3, LOGMOD_FMEM, "Direct Recall: value \"%.31s\" is neither true nor false", value);
        return;
    }
    Direct_recall_onoff = on;
    set_direct_recall_button();
}

void button_selected(const char *path)
{
    if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Find")) {
        if (Recall_type == kStills)
            GL_FM_Find_Indicator = 0;
        open_find_pane();
    } else if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Direct Recall")) {
        // Sends the opposite value but does not change the flag here. The page switches when the
        // value arrives as MSG_COMMAND, so button, lamp and grid follow the reported state.
        Net_SendCommandFormat("put Info@Operation Setup Data@Direct Recall#%s", Direct_recall_onoff ? "false" : "true");
    } else if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Recall")) {
        // One button path serves two uses: Sub Display toggle with Direct Recall on, recall of the
        // selected file with it off.
        if (Direct_recall_onoff) {
            Sub_display_onoff = Sub_display_onoff ? 0 : 1;
            set_sub_display_button();
        } else {
            recall_exec();
        }
    }
}

void knob_moved(intptr_t knob, intptr_t v)
{
    FileList *list = area_list();
    if (knob == 1) {
        // Knob 1 runs from 1 to shown: in a list of 12, value 12 selects index 11, while 0 and 13
        // are refused.
        if (!list || v <= 0 || v > list->shown) {
            Log_Output(3, LOGMOD_FMEM, "Knob No: %ld is not a file of the list of %d", static_cast<long>(v),
                       list ? list->shown : 0);
            return;
        }
        int n = static_cast<int>(v) - 1;
        // Passing 0 keeps the knob from recalling, even with Direct Recall on; turning it just
        // selects and scrolls.
        recall_sel(n, 0);
        FM2_MoveFileArea(File_area, n);
    } else if (knob == 3 && Recall_type == kClips) {
        int sel = selected_index();
        // The order of the tests matters: a negative sel ends the condition before items[sel] is
        // read. Frames count from 0, so a clip of 30 frames accepts 0 to 29.
        if (sel < 0 || !list->items[sel]->clip || v < 0 || v >= FM2_GetFileListFrameNum(list, sel)) {
            Log_Output(3, LOGMOD_FMEM,
                       "Knob Viewer: frame %ld is not a frame of the selected clip", static_cast<long>(v));
            return;
        }
        NB_SetVar(3, static_cast<double>(v));
        FM2_MoveSelectedFileListFrame(list, static_cast<int>(v));
    }
}

void output_changed(intptr_t ch)
{
    if (!valid_channel(ch, "Output change"))
        return;
    // The first output change of the selected channel moves the grid; later ones leave the scroll
    // position alone. The marks are refreshed for any valid channel.
    if (!Exec_FM2_MoveFileAreaProc_flag && ch == Select) {
        if (File_area)
            FM2_MoveFileAreaProc(File_area);
        manage_recall_selected_rec();
        Exec_FM2_MoveFileAreaProc_flag = 1;
    }
    set_recall_data();
}

void channel_selected(intptr_t ch)
{
    if (!valid_channel(ch, "Channel change"))
        return;
    Select = static_cast<int>(ch);
    Proc = Select & 1;
    // For these two values the clip page reads its list again for the new channel, and the
    // selection returns to the first file. Otherwise the list stays and just the Direct Recall
    // marks are renewed.
    if (Recall_type == kClips && (SYS_RefSwrType == 16 || SYS_RefSwrType == 32)) {
        reread_folder();
        if (FileList *list = area_list())
            FM2_ChangeFileListPairMode(list, FM2_IsPair());
        init_selected_idx();
    }
    set_recall_data();
}

void folder_chosen(intptr_t area, intptr_t slot)
{
    // Without a strip in the message, the current page number is stored in GL_CreatePage and no
    // folder is changed.
    if (!area) {
        GL_CreatePage = GL_NowPage;
        return;
    }
    if (!Folder_area || area != MsgArg(Folder_area)) {
        Log_Output(3, LOGMOD_FMEM, "Folder change: the folder strip is not this page's");
        return;
    }
    if (slot < 0 || slot >= FMCtrl_GetFolderNum()) {
        Log_Output(3, LOGMOD_FMEM, "Folder change: slot %ld is not one of %d folders", static_cast<long>(slot),
                   FMCtrl_GetFolderNum());
        return;
    }
    // The message carries a position in the strip; Folder_id holds the folder's id, so the slot is
    // translated after its range check.
    Folder_id = FMCtrl_GetFolderId(static_cast<int>(slot));
    init_recall_file_list(Recall_type);
    common_tail();
}

void find_pane_quit(intptr_t pane, intptr_t button)
{
    if (!GL_FM_Find_PaneID || pane != GL_FM_Find_PaneID)
        return;
    GL_FM_Find_PaneID = 0;
    find_pane_closed();
    // Button 16 goes on to the name keyboard. Any other way of closing leaves GL_FM_Find_Window
    // alone, so the pane is not reopened from here.
    if (button != 16)
        return;
    RefreshScreen();
    CreateWindow(3, "File Name", GL_FM_Find_Str, find_keyboard_ok, 8, nullptr);
    // Set while the keyboard is still open; the tick waits until no window and no pane is active,
    // so the find pane also returns after the keyboard closes without an OK.
    GL_FM_Find_Window = 1;
}

void find_pane_button(intptr_t button)
{
    if (!GL_FM_Find_PaneID || Pane_GetActiveID() != GL_FM_Find_PaneID)
        return;
    // Button 17 searches backward and 18 forward, starting beside the selected file so that it is
    // not found again at once: with file 4 selected, from 3 or from 5.
    int sel = selected_index();
    if (button == 17)
        still_recall_find(sel - 1, Recall_type, 0, 0);
    else if (button == 18)
        still_recall_find(sel + 1, Recall_type, 1, 0);
}

// Message handler of both recall pages; Recall_type tells them apart where they differ.
int recall_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        // The request flag is cleared before the pane opens, so each request opens one pane.
        if (GL_FM_Find_Window && !GetWindow() && !Pane_GetActiveID()) {
            GL_FM_Find_Window = 0;
            open_find_pane();
        }
        break;
    case MSG_COMMAND:
        if (ax && bx && !std::strncmp(MsgText(ax), kDirectRecall, sizeof kDirectRecall - 1))
            direct_recall_tally(MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button_selected(MsgText(ax));
        break;
    case LMSG_KNOBVAR: knob_moved(ax, bx); break;
    case LMSG_FMREGSEL:
        if (File_area && ax == MsgArg(File_area)) {
            // The index is checked against the int range before the cast; recall_sel then checks
            // it against the list.
            if (bx < 0 || bx > 0x7fffffff)
                Log_Output(3, LOGMOD_FMEM, "File touch: index %ld is out of range", static_cast<long>(bx));
            else
                recall_sel(static_cast<int>(bx), 1);
        }
        break;
    // The pair change uses 0 for stills and 1 for clips, the reverse of kStills and kClips, so
    // Recall_type must not be passed straight through.
    case LMSG_FMPAIRCHANGE: recall_pair_change(Recall_type == kStills ? 0 : 1); break;
    case LMSG_FMOUTCHANGE: output_changed(ax); break;
    case LMSG_FMSELCHANGE: channel_selected(ax); break;
    case LMSG_FMCTRLCHANGE:
        // Value 0 rereads folder and files, which resets the selection to the first file; value 2
        // just redraws the status row, on the clip page.
        if (bx == 0) {
            reread_folder();
            common_tail();
        } else if (bx == 2 && Recall_type == kClips) {
            disp_status_ls();
        }
        break;
    case LMSG_FMFOLDERCHANGE: folder_chosen(ax, bx); break;
    case LMSG_PANEBTNSEL: find_pane_button(ax); break;
    case LMSG_PANEQUIT: find_pane_quit(ax, bx); break;
    default: break;
    }
    return 0;
}

// Builds the page (on not 0, returns 0) or takes it down (on 0, returns 1). Folder, Direct Recall
// and Sub Display settings outlive the page.
int recall_create(int on, int type)
{
    if (!on) {
        // Undoes the pair lock that building the clip page may have set, whether or not it was
        // set.
        if (type == kClips)
            FM2_PairBtDisable(0);
        free_areas();
        Net_SendCommand("remove Info@Operation Setup Data@Direct Recall");
        GL_FM_Find_Window = 0;
        GL_FM_Find_Indicator = 0;
        return 1;
    }
    Recall_type = type;
    Select = FM2_GetSelect();
    Proc = Select & 1;
    if (type == kClips) {
        // The M/E banks' Clip Transition pages: in Multi Program 2 mode the
        // bank of a main-tree page assigned as sub (or of a SUB-tree page
        // assigned as main) may not pair or recall.
        int assign = MainSubAssign_StatusCheck();
        if ((GL_NowPage <= PAGE_MAIN_BANKS_LAST && assign == 1) ||
            (GL_NowPage > PAGE_MAIN_BANKS_LAST && GL_NowPage < PAGE_BANK_AREA_END && assign == 0)) {
            FM2_PairBtDisable(1);
            BT_SetDisable(11, 1);
            BT_SetDisable(12, 1);
        }
    }
    Net_SendCommand("add Info@Operation Setup Data@Direct Recall");
    if (type == kStills)
        set_still_hf();
    File_area = FM2_CreateFileArea();
    if (File_area) {
        set_file_area_common(File_area);
        File_area->sb_index = 1;
        File_area->sb_x = 545;
        File_area->sb_y = 327;
        File_area->sb_height = 190;
        File_area->columns = 5;
        File_area->rows = 3;
        File_area->left = 110;
        File_area->top = 327;
    }
    // The folder is fixed before the file list is read, and a file is selected before
    // set_direct_recall_button, which reads the selection and restores it after changing the
    // marks.
    Folder_id = init_folder_id(Folder_id);
    init_recall_file_list(type);
    if (File_area)
        FM2_DispFileArea(File_area);
    if (FileList *list = area_list())
        FM2_ChangeFileListPairMode(list, FM2_IsPair());
    init_selected_idx();
    Exec_FM2_MoveFileAreaProc_flag = 0;
    set_direct_recall_button();
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    if (type == kStills)
        LS_SetHeadStr(1, 4, "");
    return 0;
}

int still_recall_create(int on) { return recall_create(on, kStills); }
int clip_recall_create(int on) { return recall_create(on, kClips); }

} // namespace

// Covers the state private to the recall pages; the grid, folder and channel belong to
// reset_shared.
void reset_recall()
{
    Direct_recall_onoff = 0;
    Sub_display_onoff = 0;
    Exec_FM2_MoveFileAreaProc_flag = 0;
    Recall_type = kStills;
}

} // namespace pcfm2

// Both pages share one handler and differ in the create function, which sets Recall_type.
const PageProcDef pc_fmem2_still_recall = {pcfm2::recall_proc, pcfm2::still_recall_create};
const PageProcDef pc_fmem2_clip_recall = {pcfm2::recall_proc, pcfm2::clip_recall_create};
