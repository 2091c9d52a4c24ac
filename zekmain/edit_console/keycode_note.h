// The note of an edit (the NOTE dialog, dialog mode 38): up to 64 lines of
// 60 characters typed on the text pad and written back into the DM. A first
// line starting with "PAUSE" pauses the automatic recording before the
// edit; one starting with "==US " carries eight hexadecimal digits of user
// bits for the auto edit.
#pragma once

#include <cstdint>

struct _DM_DATA;

enum : int { NOTE_CPY_BUF_SIZE = 90, NOTE_COLUMN_MAX = 60 };

void keycode_dmmod_Note();
void keycode_dlgmod_Note(uint16_t key);

// 1 when the note's first line starts with "PAUSE", else 0.
int keycode_note_chk_pause(const _DM_DATA *dm);
// 1 with the user bits in *ub when the note's first line starts with
// "==US ": the next eight characters as hexadecimal digits, the first the
// most significant, any other character counted as 0. Else 0.
int keycode_note_get_ub(const _DM_DATA *dm, uint32_t *ub);

// The line operations on the text pad.
void keycode_note_set_txtpad(const _DM_DATA *dm);
void keycode_note_ins_line();
void keycode_note_del_line();
void keycode_note_del_after();
void keycode_note_cpy_line();
void keycode_note_paste();
void keycode_note_set_pause();
void keycode_note_set_us();
void keycode_note_CR();
void keycode_note_clear_space(char *line);
void keycode_note_cancel();
// The COPY LINE buffer.
const char *keycode_note_get_cpy_buf();
