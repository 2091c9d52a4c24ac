// The Field Invert page 2517.0: the stills of the normal bank as main and
// sub cards side by side; the operator marks cards and the page sends the
// marked registers to the switcher as bitmaps, one bank of 128 at a time,
// with a progress pane and a time-out on the switcher's reports. The page
// works outside pair mode only.
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/framemem/fieldinvert_run.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Sixteen bytes give one bit to each of the 128 registers of a bank, so the four rows span 512.
// The page itself only clears this array and the bank number, in pc_fmem2_fieldinvert_Reset.
uint8_t GL_InvertReg[4][16];
uint32_t GL_RegBankSel = 0;

namespace pcfm2 {

namespace {

constexpr int kInvertRegisters = kFieldInvertRegisters;
constexpr uint32_t kLine = 0x3C5096;

constexpr char kFieldInvert[] = "Frame Mem@Recall@Field Invert";
constexpr char kPair[] = "Frame Mem@Recall@Recall Thumbnail@Pair";

// State of the one run, shared by the button that starts it, the switcher's reports and the
// time-out.
FieldInvertRun Run = {};
char StatusNo[16];

// Null for a missing list or an index outside 0 to shown - 1, so callers may pass -1 for "no
// entry".
FileListItem *entry(int i)
{
    FileList *l = area_list();
    if (!l || !l->items || i < 0 || i >= l->shown)
        return nullptr;
    return l->items[i];
}

// The register of entry i (main card or sub card), -1 when that side has
// none.
int entry_reg(int i)
{
    const FileListItem *it = entry(i);
    return it ? FMCtrl_GetStillRegId(it->index, it->show_sub ? 1 : 0) : -1;
}

// An entry that can be marked: it has a register the bitmaps hold.
bool markable(int i)
{
    int r = entry_reg(i);
    return r >= 0 && r < kInvertRegisters;
}

// entry(i) needs no null check here: markable() is false for a null entry, and it is tested first.
int marked_count()
{
    FileList *l = area_list();
    int n = 0;
    for (int i = 0; l && i < l->shown; i++)
        if (markable(i) && entry(i)->selected)
            n++;
    return n;
}

// Entries that cannot be marked are skipped, else one still without a sub card would keep the
// answer false for good. With nothing to mark the answer is false, so an empty page does not show
// Select All as lit.
bool all_marked()
{
    FileList *l = area_list();
    int candidates = 0;
    for (int i = 0; l && i < l->shown; i++) {
        if (!markable(i))
            continue;
        candidates++;
        if (!entry(i)->selected)
            return false;
    }
    return candidates > 0;
}

// Must follow each change of a mark, since both buttons are worked out from the marks in the list.
// In pair mode they are left as they stand.
int fieldinvert_buttons()
{
    if (FM2_IsPair())
        return 0;
    char line[96];
    std::snprintf(line, sizeof line, "LOCAL@Frame Mem@Recall@Field Invert@Select All#%s",
                  all_marked() ? "true" : "false");
    SendDummyTally(line);
    BT_SetDisable(49, marked_count() > 0 ? 0 : 1);
    return 0;
}

// The status row; its number column counts stills, two entries each.
int status_row()
{
    disp_status_ls();
    int sel = selected_index();
    if (sel >= 0) {
        // Main and sub share a number: entries 6 and 7 both give 4.
        ktr_strncpy(StatusNo, NumStr(static_cast<unsigned>(sel / 2 + 1)), sizeof StatusNo);
        LS_SetData(1, 0, 0, StatusNo);
    } else {
        LS_SetData(1, 0, 0, " ");
    }
    return 0;
}

// Knob 1 counts rows from 1. Its top value is one more than the rows that do not fit, rounded up:
// with 6 columns and 4 rows, 24 entries give 5 / 6 = 0 and a range of 1 to 1, while 25 give 6 / 6
// = 1 and a range of 1 to 2. The column test also guards the division.
int scroll_knob()
{
    FileList *l = area_list();
    if (!File_area || File_area->columns < 1)
        return -1;
    int cols = File_area->columns;
    int entries = l ? l->shown : 0;
    int cells = cols * File_area->rows;
    int q = (entries + cols - cells - 1) / cols;
    NB_SetMinMax(1, 1, q < 0 ? 1 : q + 1);
    NB_SetVar(1, File_area->first / cols + 1);
    return 0;
}

void grid_lines()
{
    // Centres each line in the 16 pixel gap after a main and sub pair (two pitches of 84): x is
    // 274 and 442.
    for (int i = 0; i < 2; i++)
        TDL_LineV(168 * i + 114 + 168 - (84 - 68) / 2, 146, 56 + 70 * 3 + 9, kLine);
    for (int i = 1; i <= 3; i++)
        TDL_LineH(110, 70 * i + 150 - (70 - 56) / 2, 68 + 84 * 5 + 9, kLine);
}

void redraw_entry(int i)
{
    if (FileListItem *it = entry(i))
        it->redraw = 1;
}

// The recall of a touched still onto the selected channel.
void show_still(const char *name)
{
    // Select counts from 0. In pair mode the lowest bit is dropped to reach the first channel of
    // the pair, so Select 3 addresses FM3 there and FM4 otherwise. The first character of the name
    // gives way to "M".
    if (FM2_IsPair())
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#M%s", (Select & 0xfe) + 1,
                              name[0] ? name + 1 : "");
    else
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", Select + 1, name);
}

int mark_entry(intptr_t ax, intptr_t cx)
{
    FileList *l = area_list();
    if (!l || ax < 0 || ax >= l->shown) {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: entry %ld is not in the list of %d", static_cast<long>(ax),
                   l ? l->shown : 0);
        return -1;
    }
    int i = static_cast<int>(ax);
    int r = entry_reg(i);
    const char *name = cx ? MsgText(cx) : "";
    if (r < 0 || !name || !name[0]) {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: entry %d has no register", i);
        return -1;
    }
    // The recall goes out before the mark is considered, so a still past the register limit, or
    // one touched in pair mode, is still shown.
    show_still(name);
    if (!FM2_IsPair()) {
        if (r >= kInvertRegisters) {
            Log_Output(3, LOGMOD_FMEM, "Field Invert: register %d (%.12s) lies past the %d registers a run can hold",
                       r + 1, name, kInvertRegisters);
        } else {
            // l->selected is the single entry touched last, while each entry's own flag holds its
            // mark. The old entry is redrawn before the index moves; -1 is harmless here.
            // Unmarking sets the index to -1 even when other cards stay marked.
            redraw_entry(l->selected);
            FileListItem *it = entry(i);
            it->selected = it->selected ? 0 : 1;
            l->selected = it->selected ? i : -1;
            redraw_entry(i);
            fieldinvert_buttons();
        }
    }
    status_row();
    return 0;
}

int select_all()
{
    FileList *l = area_list();
    if (!l)
        return -1;
    // Decided once before the loop, because the loop changes what all_marked() sees. A partly
    // marked list is therefore completed first, and only a fully marked one is cleared.
    int value = all_marked() ? 0 : 1;
    int past = 0;
    for (int i = 0; i < l->shown; i++) {
        if (entry_reg(i) >= kInvertRegisters)
            past++;
        if (!markable(i))
            continue;
        entry(i)->selected = static_cast<uint8_t>(value);
        entry(i)->redraw = 1;
    }
    if (value && past)
        Log_Output(3, LOGMOD_FMEM, "Field Invert: %d entries past register %d left unmarked", past,
                   kInvertRegisters);
    if (!value)
        l->selected = -1;
    fieldinvert_buttons();
    status_row();
    return 0;
}

int fieldinvert_fieldinvert_sel()
{
    // Begin comes before any mark is handed over; when it refuses, the run is neither filled nor
    // started. The marks in the list stay as they are.
    if (FieldInvert_Begin(Run) < 0)
        return -1;
    FileList *l = area_list();
    for (int i = 0; l && i < l->shown; i++)
        if (entry(i)->selected)
            FieldInvert_Mark(Run, entry_reg(i));
    return FieldInvert_Start(Run);
}

void report_finished() { fieldinvert_buttons(); }

// Acts only when FieldInvert_Elapsed reports that the wait has run out. The pane is told to quit
// before its handle is zeroed, since the handle is needed for that call.
void elapsed(intptr_t ms)
{
    if (!FieldInvert_Elapsed(Run, ms))
        return;
    fieldinvert_buttons();
    Pane_SetQuitFlag(Run.pane);
    Run.pane = 0;
    PaneMessage_Create("Field Invert", 2, "Time out.");
}

void rebuild_list()
{
    if (!File_area)
        return;
    // Pointers to entries of the old list must not be kept across this call. The selected index is
    // reset too, as it referred to a position in the old list.
    FM2_DestoryFileList(File_area->list);
    File_area->list = FM2_CreateFileList();
    if (File_area->list) {
        FM2_FieldInitFileList(File_area->list);
        File_area->list->selected = -1;
        File_area->list->redraw_all = 1;
    }
}

void knob_moved(intptr_t knob, intptr_t v)
{
    if (knob != 1 || !File_area)
        return;
    FM2_MoveFileAreaPage(File_area, static_cast<int>(v));
    // Sets the knob again from the row the area really moved to, which need not be the value asked
    // for.
    scroll_knob();
}

int fieldinvert_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_PANEDONE: elapsed(ax); break;
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        // Answers the read sent on creation as well as later reports: a value starting with "t"
        // means pair mode is on, and the page switches it off.
        if (!std::strcmp(path, kPair)) {
            if (value[0] == 't')
                Net_SendCommandFormat("put %s#false", kPair);
        } else if (!std::strcmp(path, kFieldInvert)) {
            FieldInvert_Report(Run, value, report_finished);
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert"))
            fieldinvert_fieldinvert_sel();
        else if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Select All"))
            select_all();
        break;
    }
    case LMSG_FMREGSEL: mark_entry(ax, cx); break;
    case LMSG_KNOBVAR: knob_moved(ax, bx); break;
    case LMSG_SBSEL: scroll_knob(); break;
    case LMSG_FMSELCHANGE:
        if (take_channel(ax))
            fieldinvert_buttons();
        break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMOUTCHANGE: fieldinvert_buttons(); break;
    case LMSG_FMCTRLCHANGE:
        if (bx != 0)
            break;
        // The list is rebuilt first because the status row, knob range and buttons are all derived
        // from it.
        rebuild_list();
        status_row();
        scroll_knob();
        fieldinvert_buttons();
        break;
    default: break;
    }
    return 0;
}

// Called with 0 it undoes the "add" of the opening and frees the areas, returning 1; otherwise it
// builds the page and returns 0.
int fieldinvert_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kFieldInvert);
        free_areas();
        return 1;
    }
    set_still_hf();
    Select = FM2_GetSelect();
    Proc = Select & 1;
    Net_SendCommandFormat("read %s", kPair);
    Net_SendCommandFormat("add %s", kFieldInvert);
    File_area = FM2_CreateFileArea();
    if (File_area) {
        set_file_area_common(File_area);
        File_area->sb_index = 1;
        File_area->sb_x = 625;
        File_area->sb_y = 150;
        File_area->sb_height = 273;
        // Six columns hold three main and sub pairs, so the 24 cells show 12 stills at a time. The
        // columns end at 114 + 6 * 84 = 618, just left of the scroll bar at 625.
        File_area->columns = 6;
        File_area->rows = 4;
        File_area->left = 114;
        File_area->top = 150;
        File_area->pitch_x = 84;
        File_area->pitch_y = 70;
        File_area->list = FM2_CreateFileList();
        if (File_area->list)
            FM2_FieldInitFileList(File_area->list);
        FM2_DispFileArea(File_area);
        if (File_area->list)
            File_area->list->selected = -1;
    }
    status_row();
    scroll_knob();
    grid_lines();
    fieldinvert_buttons();
    return 0;
}

} // namespace

} // namespace pcfm2

// Returns a copy, so a caller can read the run but not alter it.
FieldInvertRun pc_fmem2_fieldinvert_run() { return pcfm2::Run; }

// Clears the run, the bitmaps and the status text; the file area and the marks in its list are not
// touched.
void pc_fmem2_fieldinvert_Reset()
{
    std::memset(GL_InvertReg, 0, sizeof GL_InvertReg);
    GL_RegBankSel = 0;
    pcfm2::Run = {};
    pcfm2::StatusNo[0] = 0;
}

const PageProcDef pc_fmem2_still_fieldinvert = {pcfm2::fieldinvert_proc, pcfm2::fieldinvert_create};
