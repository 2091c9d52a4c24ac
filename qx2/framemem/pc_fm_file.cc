// The Delete and Rename pages (2141.0 to 2144.0) of the first frame-memory
// generation: stills marked on the FM object's file grid or in a list of
// register rows are deleted, and the main and sub register of one row are
// renamed. The switcher deletes and renames on the commands; its answers
// rebuild the register table.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/pc_fm2_still.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace pcfm {

namespace {

// Deletes and renames stills through marks kept in the FM object, which all four pages share.
// Entries come in pairs: row r holds its main register at entry 2r and its sub register at 2r + 1.
// Deleting goes from the marks through a question window to delthumb_delete_core(), which sends
// the commands and clears the marks. Renaming first stores the row's names in Renaming, then opens
// a keyboard whose answer renamexxx_rename_core() checks and sends. Kind is set as each page opens
// and tells the shared helpers which tallies and buttons to refresh.
constexpr char kDelThumbDelete[] = "LOCAL@Frame Mem@File@Delete Thumbnail@Delete";
constexpr char kDelThumbSelectAll[] = "LOCAL@Frame Mem@File@Delete Thumbnail@Select All";
constexpr char kDelListDelete[] = "LOCAL@Frame Mem@File@Delete List@Delete";
constexpr char kDelListSelectAll[] = "LOCAL@Frame Mem@File@Delete List@Select All";
constexpr char kDelListMain[] = "LOCAL@Frame Mem@File@Delete List@Select@Main";
constexpr char kDelListSub[] = "LOCAL@Frame Mem@File@Delete List@Select@Sub";
constexpr char kRenameThumb[] = "LOCAL@Frame Mem@File@Rename Thumbnail@Rename";
constexpr char kRenameList[] = "LOCAL@Frame Mem@File@Rename List@Rename";

// The page shown of this family: its Select All line and how it greys.
enum FileKind { kDelThumb, kDelList, kRenameThumbPage, kRenameListPage };
FileKind Kind = kDelThumb;

// A negative register ID marks an entry without a register; such entries are skipped by both
// checks below.
bool has_reg(int e) { return FM_GetRegID(e) >= 0; }

// Every entry with a register is marked (also when there is none).
bool all_marked()
{
    for (int e = 0; e < FM_GetRegMax(); e++)
        if (has_reg(e) && !FM_GetRegSelect(e))
            return false;
    return true;
}

bool any_marked()
{
    for (int e = 0; e < FM_GetRegMax(); e++)
        if (has_reg(e) && FM_GetRegSelect(e))
            return true;
    return false;
}

void tally(const char *path, bool on)
{
    // The longest path used here has 48 characters, so with "#false" the line needs 55 bytes
    // including the terminator.
    char line[96];
    std::snprintf(line, sizeof line, "%s#%s", path, on ? "true" : "false");
    SendDummyTally(line);
}

void select_all_tally()
{
    // all_marked() is also true for an empty table, so the count is tested to keep Select All
    // unlit there.
    tally(Kind == kDelList ? kDelListSelectAll : kDelThumbSelectAll, FM_GetRegMax() > 0 && all_marked());
}

// Cell status of an entry on the Delete List: grey without register,
// yellow text when marked.
int cell_status(int e)
{
    if (!has_reg(e))
        return 1;
    return FM_GetRegSelect(e) ? 3 : 0;
}

// The Delete List's buttons and tallies; with marks also every cell's
// status and the Select All tally.
void dellist_buttons(int marks)
{
    if (marks) {
        select_all_tally();
        // Even entries go to column 1 and odd ones to column 2 of row e / 2, so entry 5 is column
        // 2 of row 2.
        for (int e = 0; e < FM_GetRegMax(); e++)
            LS_SetStatus(1, (e & 1) ? 2 : 1, e / 2, cell_status(e));
    }
    // The cursor row gives both halves: row 3 means entries 6 and 7. A half without a register has
    // its button disabled.
    int main = 2 * ListSel, sub = main + 1;
    BT_SetDisable(161, !has_reg(main));
    BT_SetDisable(177, !has_reg(sub));
    tally(kDelListMain, FM_GetRegSelect(main) != 0);
    tally(kDelListSub, FM_GetRegSelect(sub) != 0);
}

void marks_changed()
{
    if (Kind == kDelList)
        dellist_buttons(1);
    else
        select_all_tally();
}

void select_all()
{
    // Works as a toggle: if everything is marked already, all marks are removed. Entry -1
    // addresses the whole table.
    FM_SetRegSelect(-1, all_marked() ? 0 : 1);
    marks_changed();
}

} // namespace

int delthumb_delete_core()
{
    // One command covers the whole table when everything is marked. With no registers at all this
    // is true as well, so callers must check for marks first, as delete_sel() does.
    if (all_marked()) {
        Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    } else {
        for (int e = 0; e < FM_GetRegMax(); e++)
            if (has_reg(e) && FM_GetRegSelect(e))
                Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", FM_GetRegFilename(e));
    }
    // The marks go as soon as the commands are sent, without waiting for the switcher's answers.
    FM_SetRegSelect(-1, 0);
    marks_changed();
    return 0;
}

namespace {

void delete_yes(intptr_t) { delthumb_delete_core(); }

void delete_sel()
{
    // Without a marked register no question appears, and so no command can follow.
    if (!any_marked())
        return;
    CreateWindow(5, "Delete", 1, "This operation will cause the data to be\ndeleted in the file.\n\nContinue?", delete_yes,
                 nullptr);
}

// The halves of list row `row` and their register names ("" for none).
struct RowNames {
    // A register name is a letter and up to eight characters, ten bytes with the terminator.
    char main[12], sub[12];
};
RowNames row_names(int row)
{
    RowNames n{};
    // The names are copied, with a null pointer becoming "", so they stay valid for the keyboard's
    // answer even if the table changes meanwhile.
    const char *m = FM_GetRegFilename(2 * row), *s = FM_GetRegFilename(2 * row + 1);
    ktr_strncpy(n.main, m ? m : "", sizeof n.main);
    ktr_strncpy(n.sub, s ? s : "", sizeof n.sub);
    return n;
}

// The row being renamed, kept for the keyboard's answer.
RowNames Renaming;

void rename_keyboard(const char *text) { renamexxx_rename_core(text); }

int rename_row_sel(int row)
{
    // Stored before the keyboard opens, because its answer brings only the new text and not the
    // row.
    Renaming = row_names(row);
    if (!Renaming.main[0] && !Renaming.sub[0])
        return 1;
    // The first letter is left out of the proposal, since M or S is put in front again on
    // renaming: "SCAT01" proposes "CAT01". The sub name is preferred and the main name used if
    // there is none.
    const char *proposal = Renaming.sub[0] ? Renaming.sub + 1 : Renaming.main + 1;
    char name[12];
    ktr_strncpy(name, proposal, sizeof name);
    return CreateWindow(3, "File Name", name, rename_keyboard, 8, nullptr);
}

int first_marked()
{
    // Registers are not checked, because mark_pair() also marks a half that has none.
    for (int e = 0; e < FM_GetRegMax(); e++)
        if (FM_GetRegSelect(e))
            return e;
    return -1;
}

int renamethumb_rename_sel()
{
    int e = first_marked();
    return e < 0 ? 1 : rename_row_sel(e / 2);
}

int renamelist_rename_sel() { return rename_row_sel(ListSel); }

void mark_pair(int e)
{
    FM_SetRegSelect(-1, 0);
    FM_SetRegSelect(e, 1);
    // Flipping the lowest bit gives the other half of the row: 6 pairs with 7, and 7 with 6.
    // Clearing all marks first keeps exactly one row marked.
    FM_SetRegSelect(e ^ 1, 1);
}

// ---- procedures

bool is(intptr_t ax, const char *path) { return ax && !std::strcmp(MsgText(ax), path); }

int delthumb_create(int on)
{
    if (!on)
        return 1;
    Kind = kDelThumb;
    FM_SetRegSelect(-1, 0);
    select_all_tally();
    return 0;
}

int delthumb_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_FMREGSEL:
        // The range is tested before the entry is looked up, and an entry without a register
        // cannot be marked.
        if (ax >= 0 && ax < FM_GetRegMax() && has_reg(static_cast<int>(ax))) {
            FM_SetRegSelect(static_cast<int>(ax), FM_GetRegSelect(static_cast<int>(ax)) ? 0 : 1);
            select_all_tally();
        }
        break;
    case LMSG_BTNSEL:
        if (is(ax, kDelThumbSelectAll))
            select_all();
        else if (is(ax, kDelThumbDelete))
            delete_sel();
        break;
    default: break;
    }
    return 0;
}

int dellist_create(int on)
{
    if (!on)
        return 1;
    Kind = kDelList;
    // The rows are set up first, then dellist_buttons(1) puts the status on their cells.
    list_rows();
    FM_SetRegSelect(-1, 0);
    dellist_buttons(1);
    return 0;
}

void invert_half(int e)
{
    if (!has_reg(e))
        return;
    FM_SetRegSelect(e, FM_GetRegSelect(e) ? 0 : 1);
    dellist_buttons(1);
}

int dellist_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // Moving the cursor changes no marks, so the cells need no update, only the two half
        // buttons and their tallies.
        if (list_choice(msg, ax, bx))
            dellist_buttons(0);
        break;
    case LMSG_FMCTRLCHANGE:
        // The register table may have changed, for example after a delete, so rows and cell states
        // are both redone.
        list_rows();
        dellist_buttons(1);
        break;
    case LMSG_BTNSEL:
        if (is(ax, kDelListMain))
            invert_half(2 * ListSel);
        else if (is(ax, kDelListSub))
            invert_half(2 * ListSel + 1);
        else if (is(ax, kDelListSelectAll))
            select_all();
        else if (is(ax, kDelListDelete))
            delete_sel();
        break;
    default: break;
    }
    return 0;
}

int renamethumb_create(int on)
{
    if (!on)
        return 1;
    Kind = kRenameThumbPage;
    // The first row starts out marked, so Rename has a row to work on before any touch.
    mark_pair(0);
    return 0;
}

int renamethumb_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_FMREGSEL:
        // No register is required here; rename_row_sel() returns without a keyboard if both halves
        // of the row are empty.
        if (ax >= 0 && ax < FM_GetRegMax())
            mark_pair(static_cast<int>(ax));
        break;
    case LMSG_BTNSEL:
        if (is(ax, kRenameThumb))
            renamethumb_rename_sel();
        break;
    default: break;
    }
    return 0;
}

int renamelist_create(int on)
{
    if (!on)
        return 1;
    Kind = kRenameListPage;
    list_rows();
    return 0;
}

int renamelist_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: list_choice(msg, ax, bx); break;
    case LMSG_FMCTRLCHANGE: list_rows(); break;
    case LMSG_BTNSEL:
        if (is(ax, kRenameList))
            renamelist_rename_sel();
        break;
    default: break;
    }
    return 0;
}

} // namespace

int renamexxx_rename_core(const char *text)
{
    char name[32];
    // Returns -1 for a refused name, 1 for a name already in use and 0 once the commands are sent.
    if (pc_fmem_reg_name(text, 8, "Rename", name) < 0)
        return -1;
    char main[12], sub[12];
    std::snprintf(main, sizeof main, "M%.8s", name);
    std::snprintf(sub, sizeof sub, "S%.8s", name);
    // Both new names must be free even if the row has only one half, so the pair never shares a
    // name with another row.
    if (FMCtrl_ExistRegName(main) || FMCtrl_ExistRegName(sub)) {
        CreateWindow(4, "Invalid Name", 2, "The file exists already...", nullptr, nullptr);
        return 1;
    }
    // Only halves that exist are renamed. For the row "MDOG" and "SDOG", entering "CAT" sends
    // "MDOG,MCAT" and then "SDOG,SCAT".
    if (Renaming.main[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,%s", Renaming.main, main);
    if (Renaming.sub[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,%s", Renaming.sub, sub);
    return 0;
}

void file_Reset()
{
    Kind = kDelThumb;
    Renaming = {};
}

} // namespace pcfm

const PageProcDef pc_fmem_file_delthumb = {pcfm::delthumb_proc, pcfm::delthumb_create};
const PageProcDef pc_fmem_file_dellist = {pcfm::dellist_proc, pcfm::dellist_create};
const PageProcDef pc_fmem_file_renamethumb = {pcfm::renamethumb_proc, pcfm::renamethumb_create};
const PageProcDef pc_fmem_file_renamelist = {pcfm::renamelist_proc, pcfm::renamelist_create};
