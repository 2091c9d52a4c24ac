// The Frame Memory folder page 2551.0: the frame memory's folders with
// their still and clip counts; New, Rename and Delete of folders.
#pragma once

#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

extern const ButtonDef bt_fmem2_folder[];
extern const KnobDef nb_fmem2_folder[];
extern const ListDef ls_fmem2_folder[];
extern const PageProcDef pc_fmem2_folder;

inline constexpr PageTable PageRow_Fmem2Folder = {
    0x25510000, {"Frame Memory", "Folder"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 5}, {OBJ_LS, ls_fmem2_folder, 0}, {OBJ_BT, bt_fmem2_folder, 0},
     {OBJ_NB, nb_fmem2_folder, 0}, {OBJ_PC, &pc_fmem2_folder, 0}},
    0,
};

namespace fmfolder {

// The keyboard's answers (tests call them as the window does).
int folder_new_core(const char *text);
int folder_rename_core(const char *text);
// The selection kept between visits.
int selected_index();
int selected_num();
// Back to the start-up state (tests).
void reset();

} // namespace fmfolder
