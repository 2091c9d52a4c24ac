// The list, selection and New / Rename / Delete handling shared by the pages
// that list the directories of a store: the Directory page (the user
// directories of a store) and the Frame Memory Folder page (the folders of
// a store directory). Each page keeps its own state variables; its record
// points at them and names, in its functions and texts, what differs.
// Both pages use list 1, knob 1 and the buttons 49 (New), 50 (Rename) and
// 51 (Delete).
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/pages/file/file_lists.h"

#include <cstddef>
#include <cstdint>

struct DirListPage {
    // The page's state.
    int *list_max;      // rows shown
    int *list_sel;      // selected row, -1 none
    int *delete_pane;   // the delete question
    int *progress_pane; // the delete progress pane

    // The rows names are compared with and the selection is read from.
    const FileDirEntry *(*shown)(int *count);
    // New is disabled.
    bool (*full)();
    // A row Rename and Delete leave alone.
    bool (*fixed)(const char *name);
    // A name the page refuses: 1 with the message in `text`.
    int (*reserved)(const char *name, char *text, size_t size);
    // "MYHOST:" + the directory of `name` on the page's store.
    void (*path)(const char *name, char *out, size_t size);
    // The knob without a selection.
    void (*blank_knob)();
    // Called when a Mkdir, Move or Rmdir request has ended.
    FileSingleFn done;
    void (*rename_entered)(const char *text);
    const char *rename_title;
    const char *exists; // a new name already listed
    const char *delete_question;
    // Renaming the selected row to its own name in another case ends
    // silently even when another row holds that name in another case;
    // otherwise the first row holding the name decides.
    bool own_name_any_case;

    // Kept by the functions below.
    char chosen[16]; // the selected row's name when it was selected
    int delete_row;  // the row the delete question was asked for
    char delete_name[16];
};

namespace dir_list {
// The selected row's name while that row still holds the name it had when
// it was selected (a listing that is still filling in may move the rows),
// else null.
const char *selected(const DirListPage &p);
// Fills list 1 and the knob from `list`, keeps a selection that is still
// inside the rows and sets the buttons.
void show(DirListPage &p, const FileDirEntry *list, int count);
void buttons(const DirListPage &p);
// A touched row / a knob number from 1: 0, or -1 when outside the rows.
int list_sel(DirListPage &p, int row);
int knob_list(DirListPage &p, int number);
// The store of a store pull-down answer (hard disk, card, network), -1 none.
int store_of(int id);
// Steps of a typed name: cleaned into `name`; 0, or -1 with the message
// pane shown.
int check_name(const DirListPage &p, const char *typed, char *name, size_t size);
// The shown row equal to `name` without regard to case, -1 none.
int listed_index(const DirListPage &p, const char *name);
int new_core(const DirListPage &p, const char *typed);
int rename_sel(const DirListPage &p);
int rename_core(const DirListPage &p, const char *typed);
int delete_sel(DirListPage &p);
int delete_exec(DirListPage &p, int answer);
// Forgets the selection memory and the delete question.
void reset(DirListPage &p);
} // namespace dir_list
