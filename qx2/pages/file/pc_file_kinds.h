// The register-file pages by kind: for each kind of register data kept in
// files (setup, initial status, key memory, video process memory, effects
// and their VQE wipe banks, the DEV/PBUS effects, snapshots of four sorts,
// shotbox, macro attachment, frame memory) the two-sided File page and its
// single-list File Edit page. What makes a page a kind: its category row,
// how a side that holds Register is built from the register cache or the
// frame-memory model, how register reports keep that side current, which
// File Load Lock guards it and, on the File Edit page, the detail area
// that tells which regions and units the selected row holds.
#pragma once

#include "qx2/framemem/a_fm.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// Register-list builders: fill side 0 (A), 1 (B) or 2 (C) from the cache.
void setup_register_init(int side);
void initstat_register_init(int side);
void keymem_register_init(int side);
void vprocmem_register_init(int side);
void effect_register_init(int side);
void eff100_register_init(int side);
void eff200_register_init(int side);
void eff300_register_init(int side);
void effect_ex_register_init(int side);
void snapshot_register_init(int side);
void wipess_register_init(int side);
void vqess_register_init(int side);
void keyss_register_init(int side);
void shotbox_register_init(int side);
void macroatc_register_init(int side);
void fmem_register_init(int side);

// Report updaters of the two-sided pages: one register (region or bank,
// index) rebuilt on every side that holds Register. 0; the DEV/PBUS
// updater gives -1 for a region outside 24-36.
int effect_register_tly(int region, int index);
int eff100_register_tly(int bank, int index);
int eff200_register_tly(int bank, int index);
int eff300_register_tly(int bank, int index);
int effect_ex_register_tly(int region, int index);
int snapshot_register_tly(int region, int index);
int wipess_register_tly(int region, int index);
int vqess_register_tly(int region, int index);
int keyss_register_tly(int key, int index);
int shotbox_register_tly(int index);

// The same for list C of a File Edit page: -1 when list C holds a store.
int effectdetail_register_tly(int region, int index);
int eff100detail_register_tly(int bank, int index);
int eff200detail_register_tly(int bank, int index);
int eff300detail_register_tly(int bank, int index);
int effectdetail_ex_register_tly(int region, int index);
int snapshotdetail_register_tly(int region, int index);
int wipessdetail_register_tly(int region, int index);
int vqessdetail_register_tly(int region, int index);
int keyssdetail_register_tly(int key, int index);
int shotboxdetail_register_tly(int index);

// The File Load Lock of lock index `lock` on the buttons "L to R" (5) and
// "R to L" (6): loading into the processors is refused, saving never.
int load_btn_grayout(int lock);

// Detail drawers of the File Edit pages (the whole area; clear
// Detail_Redraw).
void setupdetail_detail_draw();
void initstatdetail_detail_draw();
void keymemdetail_detail_draw();
void vprocmemdetail_detail_draw();
void effectdetail_detail_draw();
void eff100detail_detail_draw();
void eff200detail_detail_draw();
void eff300detail_detail_draw();
void effectdetail_detail_ex_draw();
void snapshotdetail_detail_draw();
void wipessdetail_detail_draw();
void vqessdetail_detail_draw();
void keyssdetail_detail_draw();
void shotboxdetail_detail_draw();
void macroatcdetail_detail_draw();
void fmemdetail_detail_draw();

// Group and column of a cache effect region (0-39) and snapshot region
// (0-25) in the File pages' region maps.
void file_effect_region_cell(int region, int *group, int *column);
void file_snapshot_region_cell(int region, int *group, int *column);
// The processors of my effects-processor roles that hold cache effect or
// snapshot region 16-23 (an empty role, or one naming no processor of
// mine, is left out): their count, at most 2.
int file_vqe_region_hosts(int region, int hosts[2]);

// The category row of each kind under the present system.
int file_kind_category(uint32_t page);

#define FILE_KIND_DECLARE(name)                                                                                    \
    extern const PageProcDef pc_file_##name, pc_file_##name##_detail;                                              \
    int pc_file_##name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);                        \
    int pc_file_##name##_create(int enter);                                                                        \
    int pc_file_##name##_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);                 \
    int pc_file_##name##_detail_create(int enter);
FILE_KIND_DECLARE(setup)
FILE_KIND_DECLARE(initstat)
FILE_KIND_DECLARE(keymem)
FILE_KIND_DECLARE(vprocmem)
FILE_KIND_DECLARE(effect)
FILE_KIND_DECLARE(eff100)
FILE_KIND_DECLARE(eff200)
FILE_KIND_DECLARE(eff300)
FILE_KIND_DECLARE(effect_ex)
FILE_KIND_DECLARE(snapshot)
FILE_KIND_DECLARE(wipess)
FILE_KIND_DECLARE(vqess)
FILE_KIND_DECLARE(keyss)
FILE_KIND_DECLARE(shotbox)
FILE_KIND_DECLARE(macroatc)
FILE_KIND_DECLARE(fmem)
#undef FILE_KIND_DECLARE

#define FILE_KIND_ROWS(id, group, kind, tabs, tab, name, pc)                                                      \
    {id, {"File", group, kind},                                                                                    \
     {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_file, tabs}, {OBJ_HF, hf_file_##name, tab},                        \
      {OBJ_LS, ls_file_dual, 0}, {OBJ_BT, bt_file_dual, 0}, {OBJ_NB, nb_file_dual, 0}, {OBJ_PC, &pc_file_##pc, 0}},  \
     0},                                                                                                           \
    {(id) | 1, {"File", group, kind, "File Edit"},                                                                 \
     {{OBJ_BA, &base_file_sub, id}, {OBJ_VF, vf_file, tabs}, {OBJ_HF, hf_file_##name, tab},                        \
      {OBJ_LS, ls_file_single, 0}, {OBJ_BT, bt_file_single, 0}, {OBJ_NB, nb_file_single, 0},                       \
      {OBJ_PC, &pc_file_##pc##_detail, 0}},                                                                        \
     0}

// The page-table rows: each kind's File page and File Edit page.
#define PageRows_FileKinds                                                                                         \
    FILE_KIND_ROWS(0x71110000u, "Setup, Init, VKMem", "Setup", 1, 1, setup, setup),                                \
        FILE_KIND_ROWS(0x71120000u, "Setup, Init, VKMem", "Initial Status", 1, 2, setup, initstat),                \
        FILE_KIND_ROWS(0x71130000u, "Setup, Init, VKMem", "Key Memory", 1, 3, setup, keymem),                      \
        FILE_KIND_ROWS(0x71140000u, "Setup, Init, VKMem", "Video Proc Mem", 1, 4, setup, vprocmem),                \
        FILE_KIND_ROWS(0x71210000u, "Effect", "Effect 1-99", 2, 1, effect, effect),                                \
        FILE_KIND_ROWS(0x71220000u, "Effect", "User VQE Wipe 101-199", 2, 2, effect, eff100),                      \
        FILE_KIND_ROWS(0x71230000u, "Effect", "User VQE Wipe 201-299", 2, 3, effect, eff200),                      \
        FILE_KIND_ROWS(0x71240000u, "Effect", "User VQE Wipe 301-399", 2, 4, effect, eff300),                      \
        FILE_KIND_ROWS(0x71250000u, "Effect", "DEV/PBUS Effect 1-250", 2, 5, effect, effect_ex),                   \
        FILE_KIND_ROWS(0x71310000u, "Snapshot", "Snapshot", 3, 1, snapshot, snapshot),                             \
        FILE_KIND_ROWS(0x71320000u, "Snapshot", "Wipe Snapshot", 3, 2, snapshot, wipess),                          \
        FILE_KIND_ROWS(0x71330000u, "Snapshot", "VQE Snapshot", 3, 3, snapshot, vqess),                            \
        FILE_KIND_ROWS(0x71340000u, "Snapshot", "Key Snapshot", 3, 4, snapshot, keyss),                            \
        FILE_KIND_ROWS(0x71410000u, "Shotbox, Macro", "Shotbox", 4, 1, shotbox, shotbox),                          \
        FILE_KIND_ROWS(0x71430000u, "Shotbox, Macro", "Macro Attachment", 4, 3, shotbox, macroatc)

// The frame-memory File page and its File Edit page without folders
// (7151.100, 7151.101), shown while the frame memory has no folders.
#define PageRows_FileFmem                                                                                          \
    {0x71510100u,                                                                                                  \
     {"File", "Frame Memory", "Frame Memory"},                                                                     \
     {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_file, 5}, {OBJ_HF, hf_file_fmem, 1}, {OBJ_LS, ls_file_dual, 0},     \
      {OBJ_BT, bt_file_dual, 0}, {OBJ_NB, nb_file_dual, 0}, {OBJ_FM, fm_file, 0}, {OBJ_PC, &pc_file_fmem, 0}},        \
     0},                                                                                                           \
    {                                                                                                              \
        0x71510101u, {"File", "Frame Memory", "Frame Memory", "File Edit"},                                        \
            {{OBJ_BA, &base_file_sub, 0x71510000u}, {OBJ_VF, vf_file, 5}, {OBJ_HF, hf_file_fmem, 1},                \
             {OBJ_LS, ls_file_single, 0}, {OBJ_BT, bt_file_single, 0}, {OBJ_NB, nb_file_single, 0},                \
             {OBJ_FM, fm_file, 0}, {OBJ_PC, &pc_file_fmem_detail, 0}},                                             \
            0                                                                                                      \
    }

// The File Edit page of a kind (page number such as 0x7142) for the pages
// that add their own work around it: create and message procedure.
int file_kind_detail_create(uint32_t page, int enter);
int file_kind_detail_proc(uint32_t page, int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// Back to the state at program start (tests).
void pc_file_kinds_Reset();
