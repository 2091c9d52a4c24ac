// The background-transfer notice: the page object of the group pages that
// the runtime shows in place of a page while a register-file transfer with
// the processors runs in the background, and the return of the transfer's
// progress pane when the operator comes back to the page that runs it.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

extern const PageProcDef pc_file_bkgdfiletransfer;

int pc_file_bkgdfiletransfer_create(int on);
int pc_file_bkgdfiletransfer_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// Called by the register-file pages when they are created: while the
// current page carries a background-transfer mark its progress pane comes
// back on the screen and the queued requests report to it. 0.
int bkgdfiletransfer_progressbar_restore();

#include "qx2/runtime/page.h"

// The first-generation Frame Memory column (qx2/framemem), which the heads
// of that menu keep under the notice.
extern ColumnDef vf_fmem[];

// The group pages shown in place of a page while a background transfer
// runs: each carries the notice as its only object of its own. The heads
// of the first-generation Frame Memory menus keep that menu's column, lit
// at their own entry, so that the operator sees which menu is held and
// can go on to another.
#define FILE_BKGD_ROW(pageid, ...)                                                                                 \
    {pageid, {__VA_ARGS__}, {{OBJ_BA, &base_main, 0}, {OBJ_PC, &pc_file_bkgdfiletransfer, 0}}, 0}
#define FILE_BKGD_FMEM_ROW(pageid, entry, ...)                                                                     \
    {pageid,                                                                                                       \
     {__VA_ARGS__},                                                                                                \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, entry}, {OBJ_PC, &pc_file_bkgdfiletransfer, 0}},                  \
     0}
#define PageRows_FileBkgdNotice                                                                                    \
    FILE_BKGD_ROW(0x11700000u, "M/E-1", "Misc", "Clip Transition"),                                                \
        FILE_BKGD_ROW(0x12700000u, "M/E-2", "Misc", "Clip Transition"),                                            \
        FILE_BKGD_ROW(0x13700000u, "M/E-3", "Misc", "Clip Transition"),                                            \
        FILE_BKGD_ROW(0x14700000u, "PGM/PST", "Misc", "Clip Transition"),                                          \
        FILE_BKGD_ROW(0x15700000u, "M/E-1", "Misc", "Clip Transition"),                                            \
        FILE_BKGD_ROW(0x16700000u, "M/E-2", "Misc", "Clip Transition"),                                            \
        FILE_BKGD_ROW(0x17700000u, "M/E-3", "Misc", "Clip Transition"),                                            \
        FILE_BKGD_ROW(0x18700000u, "PGM/PST", "Misc", "Clip Transition"),                                          \
        FILE_BKGD_FMEM_ROW(0x21100000u, 1, "Frame Memory", "Recall"),                                              \
        FILE_BKGD_FMEM_ROW(0x21200000u, 2, "Frame Memory", "Edit"),                                                \
        FILE_BKGD_FMEM_ROW(0x21300000u, 3, "Frame Memory", "Reposition / Lock"),                                   \
        FILE_BKGD_FMEM_ROW(0x21400000u, 4, "Frame Memory", "File"),                                                \
        FILE_BKGD_FMEM_ROW(0x21500000u, 5, "Frame Memory", "Animation"),                                           \
        FILE_BKGD_ROW(0x25100000u, "Frame Memory", "Still"), FILE_BKGD_ROW(0x25200000u, "Frame Memory", "Clip"),   \
        FILE_BKGD_ROW(0x25300000u, "Frame Memory", "Reposition/Lock"),                                             \
        FILE_BKGD_ROW(0x25400000u, "Frame Memory", "File"), FILE_BKGD_ROW(0x25500000u, "Frame Memory", "Folder"),  \
        FILE_BKGD_ROW(0x25600001u, "Frame Memory", "External Device"),                                             \
        FILE_BKGD_ROW(0x31100000u, "Copy/Swap", "Copy/Swap"), FILE_BKGD_ROW(0x54100000u, "Macro", "Register"),     \
        FILE_BKGD_ROW(0x54200000u, "Macro", "Attachment"),                                                         \
        FILE_BKGD_ROW(0x54300000u, "Macro", "Menu Macro Register"),                                                \
        FILE_BKGD_ROW(0x54400000u, "Macro", "Timeline"), FILE_BKGD_ROW(0x62100000u, "Effect", "Master Timeline"),  \
        FILE_BKGD_ROW(0x62200000u, "Effect", "Effect 1-99"),                                                       \
        FILE_BKGD_ROW(0x62300000u, "Effect", "User VQE Wipe 101-199"),                                             \
        FILE_BKGD_ROW(0x62400000u, "Effect", "User VQE Wipe 201-299"),                                             \
        FILE_BKGD_ROW(0x62500000u, "Effect", "User VQE Wipe 301-399"),                                             \
        FILE_BKGD_ROW(0x62600000u, "Effect", "DEV/PBUS Effect 1-250"),                                             \
        FILE_BKGD_ROW(0x63100000u, "Snapshot", "Master Snapshot"),                                                 \
        FILE_BKGD_ROW(0x63200000u, "Snapshot", "Snapshot"),                                                        \
        FILE_BKGD_ROW(0x63300000u, "Snapshot", "Wipe Snapshot"),                                                   \
        FILE_BKGD_ROW(0x63400000u, "Snapshot", "VQE Snapshot"),                                                    \
        FILE_BKGD_ROW(0x63500000u, "Snapshot", "Key Snapshot"), FILE_BKGD_ROW(0x64100000u, "Shotbox", "Register"), \
        FILE_BKGD_ROW(0x71100000u, "File", "Setup, Init, VKMem"), FILE_BKGD_ROW(0x71200000u, "File", "Effect"),    \
        FILE_BKGD_ROW(0x71300000u, "File", "Snapshot"), FILE_BKGD_ROW(0x71400000u, "File", "Shotbox, Macro"),      \
        FILE_BKGD_ROW(0x71500000u, "File", "Frame Memory"),                                                        \
        FILE_BKGD_ROW(0x71600000u, "File", "All, External File"), FILE_BKGD_ROW(0x71700000u, "File", "Configure"), \
        FILE_BKGD_ROW(0x73100000u, "Engineering Setup", "System"),                                                 \
        FILE_BKGD_ROW(0x74100000u, "Diag", "Error Info"), FILE_BKGD_ROW(0x74200000u, "Diag", "Online Manual"),     \
        FILE_BKGD_ROW(0x74300000u, "Diag", "System Info")
