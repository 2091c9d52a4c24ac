// Selections and register operations of the menu-macro register pages,
// and the edit status of the title bar.
#pragma once

extern int register_list1;     // selected register, 1..99
extern int register_list_num;  // registers the range pages act on
extern int register_from_list, register_to_list;
extern int mm_copy_name_frag;  // Copy: W/o Name
// Redraw flags the Recall & Run page reads on its tick.
extern int mm_exec_lists_redraw, mm_exec_buttons_redraw, mm_exec_follow_redraw;

// Hooks of the run into the Recall & Run page.
void mm_exec_redraw_lists();
void mm_exec_redraw_buttons();
void mm_exec_run_prepared();
void mm_exec_follow_run_line();
void mm_exec_run_ended();

// First register of a range page, lowered so that count registers end at
// or before 99.
int mm_range_first(int first, int count);
// Lock: the opposite of the first register's lock to every register of the
// range that holds events; the kept copies of the range are written.
int mm_register_lock_exec(int first, int count);
// Delete: every unlocked register of the range that holds events becomes
// empty and loses its kept copy.
int mm_register_delete_exec(int first, int count);
// Copy of one pair (source, destination numbers 1..99).
int mm_register_copy_exec(int from, int to, int without_name);
// Copy of count registers from the first source to the first destination,
// in the order that keeps overlapping ranges intact.
int mm_register_copy_range(int from, int to, int count, int without_name);
// The total after such a copy (registers outside the destination range
// plus the source range).
int mm_register_copy_total(int from, int to, int count);
// Rename of register_list1 with an entered text; 0 renamed, -1 unchanged.
int mm_rename_rename(const char *text);

int MM_Register_Edit_line(int n);
int MM_set_rename_button(int row);
int MM_set_del_button(int row, int count);
int mm_edit_on_draw();
