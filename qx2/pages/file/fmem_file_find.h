// Frame-memory File module: the Find of a side. A name is searched first in
// the rest of the shown folder, then folder by folder over the side's store
// (or the frame memory's folders on the Register side), and last in the
// part of the shown folder before the starting row; a match in another
// folder switches the side to that folder and puts the cursor on the row.
#pragma once

#include "qx2/pages/file/fmem_file_lists.h"

#include <vector>

namespace fmem {

// The side searched (0 A, 1 B, 2 C), the mode (0 whole name, 1 part of the
// name), the direction (1 forward), the starting row of the shown folder.
extern int Sort_Find_ABC, Find_Mode, Find_Direction, Find_StartIdx;
// The folder searched and the shown folder, as indexes into the side's
// folder list (the shown folder missing: the list's count).
extern int Find_FolListIdx, Find_FolListStartIdx;
// The running store find, -1 none.
extern int Find_FileFindID;
// The searched folder: its found entries, index lists and rows, and the
// matching row (-1 none).
extern std::vector<FmemFoundEntry> FindListBase;
extern std::vector<FmemIndexEntry> FindListClip, FindListExtClip, FindListStill, FindListAll;
extern std::vector<FmemRow> FindList;
extern int FindListMax, FindList_FindIdx;

// The name typed into the keyboard: a whole-name search from row 0; -1 for
// an empty name (the pane comes back).
int fmem_find_exec(const char *text);
// "< Prev" (0) and "Next >" (1): a part-of-name search from the row before
// or after the cursor; -1 without a name.
int fmem_find_exec2(int direction);
// The search itself; 1 while a store find runs, 0 when the cursor moved,
// -1 when it ended without a move.
int fmem_find(int start, int direction, int mode);

// A result of the running store find and its end (LMSG_FILESTATUS and
// LMSG_FINDEND kind 64 with label Find_FileFindID); 1 when taken.
int find_find_tly(const char *path, const char *date);
int find_find_end_tly();

// The page's share: the find pane closed (with value 16 the keyboard
// opens; 1 when it was the find pane), its "< Prev" / "Next >" buttons,
// and on every tick its reopening for the page's side.
int find_pane_quit(int pane, int value);
int find_pane_button(int button);
void find_tick(int side);
// Drops a running find and the find list (the page is left).
void find_cancel();

// Back to the state at program start (tests).
void find_Reset();

} // namespace fmem
