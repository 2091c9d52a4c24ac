// The Frame Memory pages in their minimal form: empty tab, column, button,
// list and knob tables and page procedures that do nothing.
#include "qx2/framemem/pc_fm2.h"

#include "qx2/objects/hfvf.h"

ColumnDef vf_fmem2[] = {{0, nullptr, 0, nullptr}};
TabDef hf_fmem2_still[] = {{0, nullptr, 0, {}}};
TabDef hf_fmem2_clip[] = {{0, nullptr, 0, {}}};
TabDef hf_fmem2_repositionlock[] = {{0, nullptr, 0, {}}};
TabDef hf_fmem2_file[] = {{0, nullptr, 0, {}}};
const ButtonDef bt_fmem2_status[] = {{0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0}};
const ButtonDef bt_fmem2_still_recall[] = {{0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0}};
const ButtonDef bt_fmem2_clip_recall[] = {{0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0}};
const ListDef ls_fmem2_clip_recall[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
const KnobDef nb_fmem2_still_recall[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
const KnobDef nb_fmem2_clip_recall[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};

namespace {
int page_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int page_create(int) { return 0; }
} // namespace

const PageProcDef pc_fmem2_status = {page_proc, page_create};
const PageProcDef pc_fmem2_still_recall = {page_proc, page_create};
const PageProcDef pc_fmem2_clip_recall = {page_proc, page_create};

int pc_fmem2_register_tables()
{
    VF_RegisterTable("vf_fmem2", vf_fmem2);
    HF_RegisterTable("hf_fmem2_still", hf_fmem2_still);
    HF_RegisterTable("hf_fmem2_clip", hf_fmem2_clip);
    HF_RegisterTable("hf_fmem2_file", hf_fmem2_file);
    return 0;
}

void pc_fmem2_Reset() {}
