// The Frame Memory pages of the first frame-memory generation: the menu
// skeleton every page shows, the buttons most pages share, and the recall
// pages.
#pragma once

#include "qx2/framemem/a_fm.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/ps.h"
#include "qx2/pages/file/pc_file_bkgd.h"
#include "qx2/runtime/page.h"

// The column and tab tables are declared without const, unlike the buttons, lists and knobs below,
// so their entries can be changed while the program runs. All the pages of this menu point at the
// one vf_fmem, so a change to one of its entries shows on each of them.
extern ColumnDef vf_fmem[];
// One tab bar for each column entry. A page row names the bar together with the number of its own
// tab, so moving a tab inside a bar means changing the number in the page rows too.
extern TabDef hf_fmem_recall[], hf_fmem_edit[], hf_fmem_reposlock[], hf_fmem_file[], hf_fmem_animation[],
    hf_fmem_externalhdd[];
extern const ButtonDef bt_fmem_recall_thumbnail[], bt_fmem_recall_list[], bt_fmem_recall_fieldinvert[],
    bt_fmem_reposlock_repos[], bt_fmem_reposlock_lock[], bt_fmem_file_delthumb[], bt_fmem_file_dellist[],
    bt_fmem_file_renamethumb[], bt_fmem_file_renamelist[], bt_fmem_edit_freeze[], bt_fmem_edit_composite[],
    bt_fmem_edit_composite_inputadj[], bt_fmem_edit_composite_ptrnadj[], bt_fmem_animation_record[],
    bt_fmem_animation_createkeyframe[];
extern const ListDef ls_fmem_recall_list[], ls_fmem_file_dellist[], ls_fmem_file_renamelist[];
// These knob tables are shared. nb_fmem_regsel serves the thumbnail pages and Field Invert,
// nb_fmem_listsel the three list pages, and nb_fmem_animation Create Key Frame alone, so an edit
// for one page reaches the others that use the same table.
extern const KnobDef nb_fmem_regsel[], nb_fmem_listsel[], nb_fmem_animation[];
// A const object at namespace scope is private to its source file in C++ unless an extern
// declaration comes first, so a file that defines one of these must include this header or the
// page rows will not link. pc_fmem_animation_createkeyframe shares its message procedure with the
// second generation's page.
extern const PageProcDef pc_fmem_recall_thumbnail, pc_fmem_recall_list, pc_fmem_recall_fieldinvert,
    pc_fmem_reposlock_repos, pc_fmem_reposlock_lock, pc_fmem_file_delthumb, pc_fmem_file_dellist,
    pc_fmem_file_renamethumb, pc_fmem_file_renamelist, pc_fmem_edit_freeze, pc_fmem_edit_composite,
    pc_fmem_edit_composite_inputadj, pc_fmem_file_restore, pc_fmem_animation_record,
    pc_fmem_animation_createkeyframe, pc_fmem_externalhdd, pc_fmem_externalhdd_format,
    pc_fmem_externalhdd_backuprestore;
// Format uses only the button table, while Backup/Restore also takes the list and the knobs
// declared next.
extern const ButtonDef bt_fmem_externalhdd_format[], bt_fmem_externalhdd_backuprestore[];
extern const ListDef ls_fmem_externalhdd_backuprestore[];
extern const KnobDef nb_fmem_externalhdd_backuprestore[];
extern const ButtonDef bt_fmem_file_restore[];

// The Field Invert tab and page exist only on a reference switcher of the
// eight-bit family whose first switcher (if any) runs a high line format.
bool pc_fmem_fieldinvert_available();
// Hides tab 7 of the recall tab bar where Field Invert is not available.
void pc_fmem_fieldinvert_tab();

// What the freeze and composite pages know of each processor (0 PROC1,
// 1 PROC2), for tests.
struct FreezeProcState;
// Both state structs are only declared here. Code that includes just this header can hold the
// pointers returned below but needs the full definition to read a member.
struct CompositeProcState;
const FreezeProcState *pc_fmem_freeze_state(int proc);
const CompositeProcState *pc_fmem_composite_state(int proc);

// What the record page holds, for tests.
struct FmRecordState {
    int box_mask[2], freeze_enable[2];
    int record_enable;
    int frames; // chosen duration, 0 undefined
    const char *name; // the recording's name with its channel letter
};
// Returned by value, but the name member is a bare pointer. Copy the text if it has to be kept
// past the next change of the page.
FmRecordState pc_fmem_record_state();

namespace exthdd1 {
// The first generation's per-switcher failure flags back to the start
// (tests); the disk's state is the newer pages'.
void reset();
} // namespace exthdd1

// Back to the start-up state (tests).
void pc_fmem_Reset();

// The upper digits of a page number repeat the menu position: 0x2111 is column entry 1 (third
// digit, the number beside vf_fmem) and tab 1 (fourth digit, the number beside hf_fmem_recall).
// Keep all three in step when a page is added or moved. Being inline, each row is one object
// however many files include this header.
inline constexpr PageTable PageRow_FmemRecallThumbnail = {
    0x21110000, {"Frame Memory", "Recall", "Recall Thumbnail"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 1}, {OBJ_HF, hf_fmem_recall, 1},
     {OBJ_BT, bt_fmem_recall_thumbnail, 0}, {OBJ_NB, nb_fmem_regsel, 0}, {OBJ_FM, fm_fmem_recall_thumbnail, 0},
     {OBJ_PC, &pc_fmem_recall_thumbnail, 0}},
    0,
};
// A list page has both an LS and an FM object, and takes the list knobs instead of the register
// knobs of the thumbnail page.
inline constexpr PageTable PageRow_FmemRecallList = {
    0x21120000, {"Frame Memory", "Recall", "Recall List"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 1}, {OBJ_HF, hf_fmem_recall, 2}, {OBJ_BT, bt_fmem_recall_list, 0},
     {OBJ_LS, ls_fmem_recall_list, 0}, {OBJ_FM, fm_fmem_recall_list, 0}, {OBJ_NB, nb_fmem_listsel, 0},
     {OBJ_PC, &pc_fmem_recall_list, 0}},
    0,
};
// Tab numbers jump from 2 to 7 here, and the page number 0x2117 follows the tab. The row itself
// carries no condition; whether the page may be shown is decided by pc_fmem_fieldinvert_available.
inline constexpr PageTable PageRow_FmemRecallFieldInvert = {
    0x21170000, {"Frame Memory", "Recall", "Field Invert"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 1}, {OBJ_HF, hf_fmem_recall, 7},
     {OBJ_BT, bt_fmem_recall_fieldinvert, 0}, {OBJ_NB, nb_fmem_regsel, 0}, {OBJ_FM, fm_fmem_recall_fieldinvert, 0},
     {OBJ_PC, &pc_fmem_recall_fieldinvert, 0}},
    0,
};
// NB_Non stands in the knob place of pages that have no knobs of their own, so the row still names
// a knob object.
inline constexpr PageTable PageRow_FmemReposLockRepos = {
    0x21310000, {"Frame Memory", "Reposition / Lock", "Reposition"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 3}, {OBJ_HF, hf_fmem_reposlock, 1},
     {OBJ_BT, bt_fmem_reposlock_repos, 0}, {OBJ_FM, fm_fmem_reposlock_repos, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem_reposlock_repos, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemReposLockLock = {
    0x21320000, {"Frame Memory", "Reposition / Lock", "Lock"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 3}, {OBJ_HF, hf_fmem_reposlock, 2},
     {OBJ_BT, bt_fmem_reposlock_lock, 0}, {OBJ_FM, fm_fmem_reposlock_lock, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem_reposlock_lock, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemFileDelThumb = {
    0x21410000, {"Frame Memory", "File", "Delete Thumbnail"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 4}, {OBJ_HF, hf_fmem_file, 1}, {OBJ_BT, bt_fmem_file_delthumb, 0},
     {OBJ_NB, nb_fmem_regsel, 0}, {OBJ_FM, fm_fmem_file_delthumb, 0}, {OBJ_PC, &pc_fmem_file_delthumb, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemFileDelList = {
    0x21420000, {"Frame Memory", "File", "Delete List"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 4}, {OBJ_HF, hf_fmem_file, 2}, {OBJ_BT, bt_fmem_file_dellist, 0},
     {OBJ_LS, ls_fmem_file_dellist, 0}, {OBJ_FM, fm_fmem_file_dellist, 0}, {OBJ_NB, nb_fmem_listsel, 0},
     {OBJ_PC, &pc_fmem_file_dellist, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemFileRenameThumb = {
    0x21430000, {"Frame Memory", "File", "Rename Thumbnail"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 4}, {OBJ_HF, hf_fmem_file, 3},
     {OBJ_BT, bt_fmem_file_renamethumb, 0}, {OBJ_NB, nb_fmem_regsel, 0}, {OBJ_FM, fm_fmem_file_renamethumb, 0},
     {OBJ_PC, &pc_fmem_file_renamethumb, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemFileRenameList = {
    0x21440000, {"Frame Memory", "File", "Rename List"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 4}, {OBJ_HF, hf_fmem_file, 4},
     {OBJ_BT, bt_fmem_file_renamelist, 0}, {OBJ_LS, ls_fmem_file_renamelist, 0},
     {OBJ_FM, fm_fmem_file_renamelist, 0}, {OBJ_NB, nb_fmem_listsel, 0}, {OBJ_PC, &pc_fmem_file_renamelist, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemEditFreeze = {
    0x21210000, {"Frame Memory", "Edit", "Freeze"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 2}, {OBJ_HF, hf_fmem_edit, 1}, {OBJ_BT, bt_fmem_edit_freeze, 0},
     {OBJ_FM, fm_fmem_edit_freeze, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_fmem_edit_freeze, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemEditComposite = {
    0x21220000, {"Frame Memory", "Edit", "Composite"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 2}, {OBJ_HF, hf_fmem_edit, 2}, {OBJ_BT, bt_fmem_edit_composite, 0},
     {OBJ_FM, fm_fmem_edit_composite, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_fmem_edit_composite, 0}},
    0,
};
// A page below another uses base_sub, and the number beside it is the parent's page number, here
// Composite 0x21220000. Column 2 and tab 2 are the parent's as well, and only the low half of the
// page number differs.
inline constexpr PageTable PageRow_FmemEditCompositeInputAdj = {
    0x21220001, {"Frame Memory", "Edit", "Composite", "Input Adjust"},
    {{OBJ_BA, &base_sub, 0x21220000}, {OBJ_VF, vf_fmem, 2}, {OBJ_HF, hf_fmem_edit, 2},
     {OBJ_BT, bt_fmem_edit_composite_inputadj, 0}, {OBJ_FM, fm_fmem_edit_composite_inputadj, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_fmem_edit_composite_inputadj, 0}},
    0,
};
// No FM object and no page procedure: this page consists of its buttons over the shared skeleton.
inline constexpr PageTable PageRow_FmemEditCompositePtrnAdj = {
    0x21220002, {"Frame Memory", "Edit", "Composite", "Pattern Adjust"},
    {{OBJ_BA, &base_sub, 0x21220000}, {OBJ_VF, vf_fmem, 2}, {OBJ_HF, hf_fmem_edit, 2},
     {OBJ_BT, bt_fmem_edit_composite_ptrnadj, 0}, {OBJ_NB, NB_Non, 0}},
    0,
};
// The parent is Pattern Adjust, not Composite, so the chain runs 0x21220003, 0x21220002,
// 0x21220000. If Pattern Adjust is renumbered, the number beside base_sub here must change with
// it.
inline constexpr PageTable PageRow_FmemEditCompositePtrnSel = {
    0x21220003, {"Frame Memory", "Edit", "Composite", "Pattern Adjust", "Pattern Select"},
    {{OBJ_BA, &base_sub, 0x21220002}, {OBJ_VF, vf_fmem, 2}, {OBJ_HF, hf_fmem_edit, 2},
     {OBJ_PS, &ps_fmem_edit_composite_ptrnadj_ptrnsel, 0}, {OBJ_NB, NB_Non, 0}},
    0,
};
// The tables are named after restore alone, but the page carries both words in its title. It is
// tab 5 of the File bar and has no FM object.
inline constexpr PageTable PageRow_FmemFileBackupRestore = {
    0x21450000, {"Frame Memory", "File", "Backup / Restore"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 4}, {OBJ_HF, hf_fmem_file, 5}, {OBJ_BT, bt_fmem_file_restore, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_fmem_file_restore, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemAnimationRecord = {
    0x21510000, {"Frame Memory", "Animation", "Record"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 5}, {OBJ_HF, hf_fmem_animation, 1},
     {OBJ_BT, bt_fmem_animation_record, 0}, {OBJ_FM, fm_fmem_animation_record, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem_animation_record, 0}},
    0,
};
// This row pairs the first generation's FM object with pc_fmem_animation_createkeyframe, whose
// create step points the shared key-frame code at that object. With the second generation's
// PageProcDef here, the code would work on the FM2 object instead.
inline constexpr PageTable PageRow_FmemAnimationCreateKeyFrame = {
    0x21520000, {"Frame Memory", "Animation", "Create Key Frame"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 5}, {OBJ_HF, hf_fmem_animation, 2},
     {OBJ_BT, bt_fmem_animation_createkeyframe, 0}, {OBJ_NB, nb_fmem_animation, 0},
     {OBJ_FM, fm_fmem_animation_createkeyframe, 0}, {OBJ_PC, &pc_fmem_animation_createkeyframe, 0}},
    0,
};
// The menu's entry page has no tab bar and no buttons, and is built on base_file_main as the other
// External HDD rows are, not on base_main.
inline constexpr PageTable PageRow_FmemExternalHdd = {
    0x21600000, {"Frame Memory", "External HDD"},
    {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_fmem, 6}, {OBJ_PC, &pc_fmem_externalhdd, 0}},
    0,
};
// The low half is 0x99, where the other tabbed pages have 0, so this number cannot be put together
// from the column and tab digits alone.
inline constexpr PageTable PageRow_FmemExternalHddFormat = {
    0x21610099, {"Frame Memory", "External HDD", "Format"},
    {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_fmem, 6}, {OBJ_HF, hf_fmem_externalhdd, 1},
     {OBJ_BT, bt_fmem_externalhdd_format, 0}, {OBJ_PC, &pc_fmem_externalhdd_format, 0}},
    0,
};
// The 0x99 low half applies here as well. This is the one External HDD row with a list and knobs.
inline constexpr PageTable PageRow_FmemExternalHddBackupRestore = {
    0x21620099, {"Frame Memory", "External HDD", "Backup/Restore"},
    {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_fmem, 6}, {OBJ_HF, hf_fmem_externalhdd, 2},
     {OBJ_BT, bt_fmem_externalhdd_backuprestore, 0}, {OBJ_LS, ls_fmem_externalhdd_backuprestore, 0},
     {OBJ_NB, nb_fmem_externalhdd_backuprestore, 0}, {OBJ_PC, &pc_fmem_externalhdd_backuprestore, 0}},
    0,
};

// The External HDD menu's head: the column and the background-transfer
// notice, shown in place of the menu's pages while a transfer runs.
inline constexpr PageTable PageRow_FmemHeadExternalHdd = {
    0x21600001,
    {"Frame Memory", "External HDD"},
    {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_fmem, 6}, {OBJ_PC, &pc_file_bkgdfiletransfer, 0}},
    0};
