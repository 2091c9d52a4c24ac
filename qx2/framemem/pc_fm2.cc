// The Frame Memory menu of the second frame-memory generation: the state
// and routines its pages share (grid and folder strip of the page shown,
// folder and channel kept from page to page, status row and knobs of the
// selected file) and the status page 2500.0.
#include "qx2/framemem/pc_fm2.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstring>

namespace pcfm2 {

// File_area and Folder_area belong to the page shown: a create step makes them, the leaving step
// destroys them, and they are null in between. The selection, the knobs and the status row are all
// worked out from File_area->list, so a page needs its area and list before it calls those
// routines.
FileArea *File_area = nullptr;
FolderArea *Folder_area = nullptr;
// Kept from page to page, so the folder may have been deleted meanwhile. Pass it through
// init_folder_id before using it on a new page.
int Folder_id = 0;
// Frame-memory channel counted from 0. The pages derive Proc from its lowest bit, so channel 5
// belongs to Proc 1, the second processor.
int Select = 0;
int Proc = 0;
int Ancillary_onoff = 0;

namespace {

// The status row's cells point at these texts, so they outlive the call
// that filled them.
char StatusName[32];
char StatusDuration[32];

} // namespace

// Null both when no file area exists and when the area has no list yet; callers test for null
// once.
FileList *area_list() { return File_area ? File_area->list : nullptr; }

// The stored selection can be -1, or past the end after the list has shrunk. Only an index below
// shown with a non-null item is returned, so callers may use items[sel] without checking again;
// anything else gives -1.
int selected_index()
{
    FileList *list = area_list();
    if (!list || !list->items)
        return -1;
    int sel = list->selected;
    if (sel < 0 || sel >= list->shown || !list->items[sel])
        return -1;
    return sel;
}

// Channels are sent counting from 1. In pair mode the result is the odd channel of the pair:
// select 4 and select 5 both give 5. Unpaired they give 5 and 6.
int recall_channel(int *pair_flag)
{
    int pair = FM2_IsPair() ? 1 : 0;
    int select = FM2_GetSelect();
    if (pair_flag)
        *pair_flag = pair;
    return pair ? ((select & 0xfe) | 1) : select + 1;
}

// Sets the card layout only. The caller still has to set columns, rows, left and top, and must
// make its own changes after this call. The 32-high picture starts at 3 and ends at 35, which
// leaves the name its place at 40.
int set_file_area_common(FileArea *area)
{
    if (!area)
        return -1;
    area->card_w = 68;
    area->card_h = 56;
    area->pitch_x = 80;
    area->pitch_y = 66;
    area->pic_w = 56;
    area->pic_h = 32;
    area->pic_x = 5;
    area->pic_y = 3;
    area->name_x = 5;
    area->name_y = 40;
    area->pair_x = 6;
    area->pair_y = 4;
    area->frame_w = 2;
    return 0;
}

// Falls back to the folder at index 0 when the given one is no longer there.
int init_folder_id(int id)
{
    if (FMCtrl_GetIsFolderIdx(id) >= 0)
        return id;
    return FMCtrl_GetIsFolderId(0);
}

int init_recall_file_list(int type)
{
    if (!File_area)
        return -1;
    // Checked before the old list is destroyed, so a refused type leaves the page with the list it
    // had.
    if (type < 0 || type > 2) {
        Log_Output(3, LOGMOD_FMEM, "init_recall_file_list: file type %d is none of clips, stills or both", type);
        return -1;
    }
    // The destroyed list's pointer is overwritten at once. If creation fails it becomes null,
    // which area_list and selected_index treat as no list.
    FM2_DestoryFileList(File_area->list);
    File_area->list = FM2_CreateFileList();
    if (!File_area->list)
        return -1;
    FM2_InitFileListFolder(File_area->list, type, 0, Folder_id);
    return 0;
}

int init_selected_idx()
{
    FileList *list = area_list();
    if (list) {
        if (list->shown > 0 && list->items) {
            FM2_SetFileListSelect(list, 0, 1, 1);
        } else {
            // Written even though selected_index would already refuse an index when nothing is
            // shown, so that code reading the field directly sees no selection either.
            list->selected = -1;
        }
        int sel = selected_index();
        FM2_MoveFileArea(File_area, sel >= 0 ? sel : 0);
    }
    return manage_recall_selected_rec();
}

// Call this after each change of list or selection: it brings the knobs and then the status row
// into line. Knob 1 counts files from 1, so the third of 12 files gives a range of 1 to 12 and
// value 3; an empty list keeps 1 to 1.
int manage_recall_selected_rec()
{
    FileList *list = area_list();
    int n = list ? list->shown : 0;
    int sel = selected_index();
    NB_SetMinMax(1, 1, n > 0 ? n : 1);
    NB_SetVar(1, sel >= 0 ? sel + 1 : 1);
    if (sel >= 0 && list->items[sel]->clip) {
        int frames = FM2_GetFileListFrameNum(list, sel);
        // Knob 3 counts frames from 0, so a clip of 120 frames gives 0 to 119.
        NB_SetMinMax(3, 0, frames > 1 ? frames - 1 : 0);
        NB_SetVar(3, FM2_GetFileListFrameNo(list, sel));
    } else {
        // A still has no frame to choose: the range closes to -1 and the knob shows a word
        // instead, or nothing when no file is selected.
        NB_SetMinMax(3, -1, -1);
        NB_SetVar(3, -1);
        NB_SetStrVar(3, sel >= 0 ? "Still" : "");
    }
    return disp_status_ls();
}

int disp_status_ls()
{
    if (!FMCtrl2_IsExtendedCapacity())
        LS_SetHeadStr(1, 3, "");
    if (isSingleProc_DualLink()) {
        LS_SetHeadStr(1, 3, "");
        LS_SetHeadStr(1, 4, "");
    }
    FileList *list = area_list();
    int sel = selected_index();
    int ancillary = 0;
    if (sel < 0) {
        // The same columns the other branch fills, so nothing of the previous file stays behind.
        // Column 5 is not written by this routine.
        static constexpr int kBlank[] = {0, 1, 2, 3, 4, 6};
        for (int c : kBlank)
            LS_SetData(1, c, 0, " ");
    } else {
        const FileListItem *item = list->items[sel];
        LS_SetData(1, 0, 0, NumStr(static_cast<unsigned>(sel + 1)));
        const char *name = FM2_GetFileListName2(list, sel);
        ktr_strncpy(StatusName, name ? name : "", sizeof StatusName);
        LS_SetData(1, 1, 0, StatusName);
        LS_SetData(1, 2, 0, FM2_IsFileListPair(list, sel) ? "P" : " ");
        if (item->clip) {
            // The clip's number in FMCtrl, which differs from sel, the position in the shown list.
            // The FMCtrl queries need the former, the FM2 list queries the latter.
            int k = item->index;
            LS_SetData(1, 3, 0, FMCtrl_IsClipExtended(k) ? "E" : " ");
            ktr_strncpy(StatusDuration, Frame2TC(FM2_GetFileListFrameNum(list, sel), 3), sizeof StatusDuration);
            LS_SetData(1, 6, 0, StatusDuration);
            // Only an answer of exactly 1 counts as on.
            ancillary = FMCtrl_GetClipAncillary(k) == 1;
            LS_SetData(1, 4, 0, ancillary ? "A" : " ");
        } else {
            LS_SetData(1, 3, 0, " ");
            LS_SetData(1, 4, 0, " ");
            LS_SetData(1, 6, 0, "Still");
        }
    }
    // On the ancillary page the enable button follows the selected file. A still or an empty
    // selection has left ancillary at 0, so the button goes to false.
    if (GL_NowPage == PAGE_FM_CLIP_ANCILLARY) {
        Ancillary_onoff = ancillary ? 1 : 0;
        char line[128];
        std::snprintf(line, sizeof line, "LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#%s",
                      Ancillary_onoff ? "true" : "false");
        SendDummyTally(line);
    }
    return 0;
}

int set_still_hf() { return 0; }

// The destroy calls free each area of the object, so both shared pointers must be cleared here;
// area_list would otherwise read a freed area.
void free_areas()
{
    FM2_DestoryFileAreaALL();
    FM2_DestoryFolderAreaALL();
    File_area = nullptr;
    Folder_area = nullptr;
}

void reset_shared()
{
    free_areas();
    Folder_id = 0;
    Select = 0;
    Proc = 0;
    Ancillary_onoff = 0;
    StatusName[0] = StatusDuration[0] = 0;
}

} // namespace pcfm2

namespace {

using namespace pcfm2;

// Sends the flag to the page's own button as a local tally, so the button shows the global value
// and not the last press.
int unnecessarythumb_buttons()
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@Frame Mem@Status@Unnecessary Thumbnail#%s",
                  GL_UnnecessaryThumb ? "true" : "false");
    return SendDummyTally(line);
}

int status_refreshthumb_sel() { return FMCtrl_RefreshThumbnailAll(); }

// Flips the flag, tells the switcher with 0 or 1, then updates the button, whose tally takes true
// or false instead.
int status_unnecessarythumb_sel()
{
    GL_UnnecessaryThumb = GL_UnnecessaryThumb ? 0 : 1;
    Net_SendCommandFormat("put Info@Operation Setup Data@Unnecessary Thumbnail#%d", GL_UnnecessaryThumb);
    return unnecessarythumb_buttons();
}

int pc_fmem2_status_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if (msg != LMSG_BTNSEL || !ax)
        return 0;
    const char *path = MsgText(ax);
    if (!std::strcmp(path, "LOCAL@Frame Mem@Status@Refresh Thumbnail"))
        status_refreshthumb_sel();
    else if (!std::strcmp(path, "LOCAL@Frame Mem@Status@Unnecessary Thumbnail"))
        status_unnecessarythumb_sel();
    return 0;
}

// Entering gives the button its current state, since no press has set it yet.
int pc_fmem2_status_create(int on)
{
    if (!on)
        return 1;
    unnecessarythumb_buttons();
    return 0;
}

} // namespace

const PageProcDef pc_fmem2_status = {pc_fmem2_status_proc, pc_fmem2_status_create};

// Clearing the first character is enough to empty the find text.
void pc_fmem2_Reset()
{
    pcfm2::reset_recall();
    pcfm2::reset_shared();
    GL_FM_Find_Str[0] = 0;
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    GL_FM_Find_PaneID = 0;
}
