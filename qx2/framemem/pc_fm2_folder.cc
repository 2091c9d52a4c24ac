// The Frame Memory folder page 2551.0. The folders are the frame-memory
// model's; the page changes them only by commands to the switcher and
// builds its list again when the model reports the change. The default
// folder keeps its name and is never deleted: deleting it deletes the
// stills and clips it holds.
#include "qx2/framemem/pc_fm2_folder.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

// Shows the folders as a twelve-row list and turns button, knob and list events into a selection
// or a switcher command. The selection is a first row and a run length, held in two variables that
// the list, both knobs and the delete loop share; folder_list_sel fits them to the list and greys
// the buttons. New and Rename open a keyboard whose answer goes to the matching core function,
// which checks the name and sends the command. Delete first asks in a pane and runs when the
// pane's closing message brings back the same id and a yes.
const ButtonDef bt_fmem2_folder[] = {
    {.id = 33, .caption = "New", .type = BT_JMP_Key, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Folder@New#*"}},
    {.id = 34, .caption = "Rename", .type = BT_JMP_Key, .x1 = 210, .y1 = 448, .x2 = 294, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Folder@Rename#*"}},
    {.id = 35, .caption = "Delete", .type = BT_EXECUTE, .x1 = 308, .y1 = 448, .x2 = 392, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Folder@Delete#*"}},
    {},
};

// Knob 1 is the first selected folder counted from 1, and knob 2 the length of the run.
// folder_init sets both ranges from the folder count.
const KnobDef nb_fmem2_folder[] = {
    {1, "No", 0x10, 1, 1, "Panel@Common@Knob0", 10},
    {2, "Num", 0x10, 1, 1, "Panel@Common@Knob1", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Column 2 has no heading and gets no data, so from there on list columns and Cells indexes differ
// by one: the Still count is column 3 but cell 2. The twelve rows match kMaxFolders.
const ListDef ls_fmem2_folder[] = {
    {.id = 1, .columns = 6, .rows = 12, .x = 109, .y = 80,
     .caption = {"No", "Folder", "", "Still", "Clip", "Ext Clip"}, .width = {40, 178, 135, 60, 60, 60},
     .scroll_top = 80, .scroll_bottom = 366},
    {},
};

namespace fmfolder {

namespace {

// Bounds the rows of Cells, the list and the ids tried for a new folder, so these must change
// together.
constexpr int kMaxFolders = 12;
constexpr int kFolderNameMax = 8;

// Row of the first selected folder, counted from 0. It becomes -1 when the list is empty, so users
// must test it before using it as an index.
int Folder_selected_sel_idx = 0;
// Number of folders in the run. It is 0 until folder_list_sel first raises it to 1.
int Folder_selected_num = 0;
// Id of the open delete question, or 0 when none is waiting.
int Folder_delete_pane_id = 0;

// Compared without regard to case and against the whole name. The closing nullptr ends the search
// in check_name.
const char *const InvalidFolderName[] = {
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "DEFAULT", "FLASH1", "FLASH2", "PWON_LD", "COM0",
    "COM1", "COM2", "COM3", "COM4",   "COM5", "COM6",    "COM7",   "COM8",   "COM9",    "LPT0",
    "LPT1", "LPT2", "LPT3", "LPT4",   "LPT5", "LPT6",    "LPT7",   "LPT8",   "LPT9",    nullptr,
};

// The list's cells point here, so they outlive the build.
char Cells[kMaxFolders][5][16];

// The clamp keeps row loops inside Cells whatever count the model reports.
int folder_count() { return std::clamp(FMCtrl_GetFolderNum(), 0, kMaxFolders); }

// Gives nullptr for an empty list and for an index the list no longer reaches, so callers must
// test the result.
const FolderEntry *selected_folder()
{
    if (Folder_selected_sel_idx < 0 || Folder_selected_sel_idx >= folder_count())
        return nullptr;
    return FMCtrl_GetFolder(Folder_selected_sel_idx);
}

// Takes both the list column and the index in Cells, because the two differ on this page.
void set_count(int row, int column, int cell, int n)
{
    // A count of zero is shown as a blank cell, not as 0.
    if (n > 0)
        std::snprintf(Cells[row][cell], sizeof Cells[row][cell], "%d", n);
    else
        Cells[row][cell][0] = 0;
    LS_SetData(1, column, row, Cells[row][cell]);
}

// Rename needs a user folder. Delete needs a user folder, or a default folder with something to
// empty or with further folders in the run.
void folder_set_btn()
{
    const FolderEntry *f = selected_folder();
    if (!f) {
        BT_SetDisable(34, 1);
        BT_SetDisable(35, 1);
        return;
    }
    if (f->user) {
        BT_SetDisable(34, 0);
        BT_SetDisable(35, 0);
        return;
    }
    int slot = Folder_selected_sel_idx;
    bool holds = FMCtrl_GetFolderStillNum(slot) > 0 || FMCtrl_GetFolderClipNum(slot) > 0 ||
                 FMCtrl_GetFolderExtClipNum(slot) > 0;
    BT_SetDisable(34, 1);
    // Read as (holds or run above 1) ? 0 : 1. An empty default folder selected alone gives 1 and
    // greys Delete; with a run of 2 it gives 0, as the next folder can still be deleted.
    BT_SetDisable(35, holds || Folder_selected_num > 1 ? 0 : 1);
}

// Every change of selection passes through here, so list, knobs and buttons stay in step.
void folder_list_sel(int index)
{
    int count = folder_count();
    if (Folder_selected_num < 1)
        Folder_selected_num = 1;
    // Slides the run back so that it ends on the last folder. With 5 folders, a run of 3 and index
    // 4, 4 + 3 exceeds 5 and the index becomes 2, covering rows 2 to 4. With no folders the run of
    // 1 gives -1.
    if (index + Folder_selected_num > count)
        index = count - Folder_selected_num;
    Folder_selected_sel_idx = index;
    if (index < 0) {
        NB_SetVar(1, 1);
    } else {
        NB_SetVar(1, index + 1);
        LS_SetNowLine(1, index);
        LS_SetFromN(1, index, Folder_selected_num, 0);
    }
    NB_SetVar(2, Folder_selected_num);
    folder_set_btn();
}

// Rebuilds all rows from the model, then puts the selection back as near to index as the new count
// allows.
void folder_init(int index)
{
    LS_ClearData(1);
    int count = folder_count();
    for (int i = 0; i < count; i++) {
        const FolderEntry *f = FMCtrl_GetFolder(i);
        std::snprintf(Cells[i][0], sizeof Cells[i][0], "%d", i + 1);
        LS_SetData(1, 0, i, Cells[i][0]);
        // A folder the model does not return still gets its row, with a blank name.
        ktr_strncpy(Cells[i][1], f ? f->name : "", sizeof Cells[i][1]);
        LS_SetData(1, 1, i, Cells[i][1]);
        set_count(i, 3, 2, FMCtrl_GetFolderStillNum(i));
        set_count(i, 4, 3, FMCtrl_GetFolderClipNum(i));
        set_count(i, 5, 4, FMCtrl_GetFolderExtClipNum(i));
    }
    LS_SetNData(1, count);
    // Must come before folder_list_sel, which uses the run to fit the index. If the last of 5
    // folders was selected and 4 remain, index 4 then becomes 3.
    Folder_selected_num = 1;
    folder_list_sel(index);
    // The upper limit stays at 1 for an empty list, so the range never turns upside down.
    NB_SetMinMax(1, 1, count > 0 ? count : 1);
    NB_SetMinMax(2, 1, count > 0 ? count : 1);
    // New is open from 1 to 11 folders. It is greyed at 12, when no id is left, and at 0.
    BT_SetDisable(33, count >= 1 && count <= kMaxFolders - 1 ? 0 : 1);
    folder_set_btn();
    LS_RedrawData(1);
}

// Steps 1 to 3 of a new name: 0 and the cleaned name in out, or -1 (the
// operator told why).
int check_name(const char *text, char *out, size_t n, const char *present)
{
    char name[32];
    ktr_strncpy(name, text ? text : "", sizeof name);
    // Cleaning comes before the empty test, since it may leave nothing of what was typed.
    StrFileName(name);
    if (!name[0]) {
        CreateWindow(4, "Invalid Name", 2, "Please input a name.", nullptr, 0);
        return -1;
    }
    // Rename passes the present name, New passes nullptr. An unchanged name, or one that differs
    // only in case, ends here without a window, before the test for existing names can meet the
    // folder's own name.
    if (present && !strcasecmp(name, present))
        return -1;
    // Only a full match counts: "con" is refused, "CON1" passes.
    for (const char *const *bad = InvalidFolderName; *bad; bad++)
        if (!strcasecmp(name, *bad)) {
            char msg[96];
            std::snprintf(msg, sizeof msg, "The name \"%s\" cannot be used.", name);
            PaneMessage_Create("Invalid Name", 2, msg);
            return -1;
        }
    if (FMCtrl_ExistFolderName(name)) {
        CreateWindow(4, "Invalid Name", 2, "This name is already existing.\n\nPlease enter other name.", nullptr, 0);
        return -1;
    }
    // Reached only when every test has passed; on failure out is left untouched.
    ktr_strncpy(out, name, static_cast<unsigned>(n));
    return 0;
}

// The name goes into a command line as a value.
bool sendable(const char *name)
{
    // A comma separates values and # starts them in a command, so either inside a name would
    // change how the line is read. The unsigned cast lets bytes above 0x7f pass where char is
    // signed.
    for (const char *p = name; *p; p++)
        if (*p == ',' || *p == '#' || *p == '\r' || *p == '\n' || static_cast<unsigned char>(*p) < 0x20)
            return false;
    return true;
}

void folder_new_btn_sel() { CreateWindow(3, "Folder Name", "", WinTextFn{[](const char *t) { folder_new_core(t); }}, kFolderNameMax, nullptr); }

void folder_rename_btn_sel()
{
    const FolderEntry *f = selected_folder();
    if (!f) {
        Log_Output(3, LOGMOD_FMEM, "Folder rename: no folder is selected");
        return;
    }
    // Static, so the text outlives this call while the keyboard window is open.
    static char present[12];
    ktr_strncpy(present, f->name, sizeof present);
    CreateWindow(3, "Folder Name", present, WinTextFn{[](const char *t) { folder_rename_core(t); }}, kFolderNameMax,
                 nullptr);
}

// Only asks. The pane's id is kept so that folder_proc can match the answer to this question.
void folder_delete_btn_sel()
{
    Folder_delete_pane_id = PaneYesNo_Create(
        "Delete", 1, "This operation will cause the folder and the data to be deleted.\nContinue?");
}

// Sends a delete for each clip and each still register whose folder is id, but none for the folder
// itself. An entry without a usable name is logged and skipped, and the rest go on.
void empty_default_folder(int id)
{
    for (int k = 0; k < FMCtrl_GetClipNum(); k++) {
        const ClipEntry *c = FMCtrl_GetClip(k);
        if (!c || c->folder != id)
            continue;
        const char *name = FMCtrl_GetClipName(k);
        if (!name || !name[0] || !sendable(name)) {
            Log_Output(3, LOGMOD_FMEM, "Folder delete: clip %d has no usable name", k);
            continue;
        }
        int main = FMCtrl_IsClipMain(k);
        // The letter tells main from sub: a main clip ABC with pair value 1 gives the value
        // 1,MABC.
        Net_SendCommandFormat("put Frame Mem@Clip@Delete#%d,%c%s", FMCtrl_IsClipPair(k), main ? 'M' : 'S', name);
        // The wait grows with the clip's length and has a floor: 3 frames count as 10 and give
        // 101, 50 frames give 501.
        int frames = std::max(FMCtrl_GetClipFrameNum(k, main ? 0 : 1), 10);
        Net_SendCommandFormat("QX2WAIT#%d", frames * 10 + 1);
    }
    for (int k = 0; k < FMCtrl_GetStillNum(); k++) {
        const StillEntry *s = FMCtrl_GetStill(k);
        if (!s || s->folder != id)
            continue;
        // A still can have two registers, each deleted by its own name. A negative register number
        // means that side does not exist.
        for (int sub = 0; sub < 2; sub++) {
            int reg = FMCtrl_GetStillRegId(k, sub);
            if (reg < 0)
                continue;
            const char *name = FMCtrl2_GetRegNameMulti(reg);
            if (!name || !name[0] || !sendable(name)) {
                Log_Output(3, LOGMOD_FMEM, "Folder delete: register %d has no usable name", reg);
                continue;
            }
            Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", name);
            Net_SendCommand("QX2WAIT#1");
        }
    }
}

void folder_delete_core()
{
    int count = folder_count();
    // The end is tested against the present count as well, since folders may have gone while the
    // question was open.
    for (int i = Folder_selected_sel_idx; i < Folder_selected_sel_idx + Folder_selected_num && i < count; i++) {
        if (i < 0)
            continue;
        const FolderEntry *f = FMCtrl_GetFolder(i);
        if (!f)
            continue;
        // User folders are deleted by id, not by row. The default folder is only emptied.
        if (f->user)
            Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", f->id);
        else
            empty_default_folder(f->id);
    }
}

void button_selected(const char *path)
{
    // Paths arrive here without the "#*" that ends the command in the button table.
    if (!std::strcmp(path, "LOCAL@Frame Mem@Folder@New"))
        folder_new_btn_sel();
    else if (!std::strcmp(path, "LOCAL@Frame Mem@Folder@Rename"))
        folder_rename_btn_sel();
    else if (!std::strcmp(path, "LOCAL@Frame Mem@Folder@Delete"))
        folder_delete_btn_sel();
}

int folder_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL:
        // The range test comes before the cast, so a large message value cannot be cut down to a
        // valid row.
        if (ax == 1 && bx >= 0 && bx < kMaxFolders)
            folder_list_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button_selected(MsgText(ax));
        break;
    case LMSG_KNOBVAR:
        if (bx < -0x10000 || bx > 0x10000)
            break;
        if (ax == 1)
            folder_list_sel(static_cast<int>(bx) - 1);
        else if (ax == 2) {
            // The new run length is stored first, then the old index is applied again so that a
            // longer run is pulled back into the list.
            Folder_selected_num = std::clamp(static_cast<int>(bx), 1, std::max(folder_count(), 1));
            folder_list_sel(Folder_selected_sel_idx);
        }
        break;
    case LMSG_LISTFLASH:
        if (ax == 1) {
            // With all rows flagged the run covers the whole list; otherwise it falls back to one
            // folder. Either way it starts at row 0.
            Folder_selected_num = LS_GetALL(1) ? std::max(folder_count(), 1) : 1;
            folder_list_sel(0);
        }
        break;
    case LMSG_FMCTRLCHANGE:
        if (bx == 0)
            folder_init(Folder_selected_sel_idx);
        break;
    case LMSG_FMFOLDERCHANGE: folder_init(Folder_selected_sel_idx); break;
    case LMSG_PANEQUIT:
        // The test for 0 keeps a pane with id 0 from counting as the answer. The id is cleared
        // before the delete, so one question leads to one delete at most.
        if (Folder_delete_pane_id && ax == Folder_delete_pane_id) {
            Folder_delete_pane_id = 0;
            if (bx == 1)
                folder_delete_core();
        }
        break;
    default: break;
    }
    return 0;
}

int folder_create(int on)
{
    if (!on)
        return 1;
    if (!FMCtrl2_IsExtendedCapacity())
        LS_SetHeadStr(1, 5, "");
    // Forgets a question from an earlier visit, so its late answer deletes nothing.
    Folder_delete_pane_id = 0;
    folder_init(0);
    return 0;
}

} // namespace

// A new folder is made by sending Rename for an id that no listed folder uses. The lowest free id
// is taken: with 0, 1 and 3 in use, the name goes to 2.
int folder_new_core(const char *text)
{
    char name[32];
    if (check_name(text, name, sizeof name, nullptr) < 0)
        return -1;
    if (!sendable(name)) {
        Log_Output(3, LOGMOD_FMEM, "New folder: the name cannot be sent");
        return -1;
    }
    for (int id = 0; id < kMaxFolders; id++) {
        bool taken = false;
        for (int i = 0; i < folder_count() && !taken; i++) {
            const FolderEntry *f = FMCtrl_GetFolder(i);
            taken = f && f->id == id;
        }
        if (!taken) {
            Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", id, name);
            return 0;
        }
    }
    Log_Output(3, LOGMOD_FMEM, "New folder: all %d folders are taken", kMaxFolders);
    return 0;
}

int folder_rename_core(const char *text)
{
    const FolderEntry *f = selected_folder();
    if (!f)
        return -1;
    char present[16];
    ktr_strncpy(present, f->name, sizeof present);
    // Id and present name are taken before the checks, and f is not read again after them.
    int id = f->id;
    char name[32];
    if (check_name(text, name, sizeof name, present) < 0)
        return -1;
    if (!sendable(name)) {
        Log_Output(3, LOGMOD_FMEM, "Folder rename: the name cannot be sent");
        return -1;
    }
    Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", id, name);
    return 0;
}

int selected_index() { return Folder_selected_sel_idx; }
int selected_num() { return Folder_selected_num; }

// A run of 0 is the start-up value; the next folder_list_sel makes it 1.
void reset()
{
    Folder_selected_sel_idx = 0;
    Folder_selected_num = 0;
    Folder_delete_pane_id = 0;
}

} // namespace fmfolder

const PageProcDef pc_fmem2_folder = {fmfolder::folder_proc, fmfolder::folder_create};
