// Register, snapshot, macro and menu-macro services in the minimal form the
// runtime calls.
#pragma once

#include <cstdint>

int RegisterProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int mm_protcol_get(const char *line);
int mm_macro_file_load(int n);
int mm_macro_run(int n);
int mm_auto_run_exec(int elapsed);
// Menu-macro work files of the transfer lists: the copy of register NN kept
// for a transfer ("mm_reg%02d.tmp"), taken over after one arrives, removed
// afterwards (n = -1: all registers).
struct XferNode;
int mm_macro_tmpfile_save(XferNode *node);
int mm_macro_tmpfile_load(XferNode *node, const char *path);
int mm_macro_tmpfile_del(int n);
extern int GL_MenuMacro_Run;
int Register_InitCommand();
int Register_InitCommand_MP2();
int Register_InitCommand_FmemV6();
int Register_DeathCommand();

// Menu macro being edited, in the least form the page base frame needs:
// its register number and name, the current event and the event count,
// and the free share of the macro store in percent.
struct MenuMacroEdit {
    int number;
    char name[32];
    int event, events;
    double remain;
};
extern MenuMacroEdit MM_Edit;
// Draws the edit status beside the Menu Macro Edit button (no screen
// update).
int mm_edit_on_draw();
// Inserts an event after the current one of the macro being edited.
int mm_event_insert();
