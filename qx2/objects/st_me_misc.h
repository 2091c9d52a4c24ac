// Status boxes of the M/E miscellaneous pages: transition, video process,
// key priority now and after the next transition, and the key assignment
// of the programme outputs. They draw through st_me_draw_ops
// (st_me_wipe.h).
#pragma once

#include "qx2/objects/objects.h"

// Definition tables of the miscellaneous pages and of the SUB banks'
// transition page.
extern const StatusDef st_me_misc[];
extern const StatusDef st_me_misc_sub[];

int st_drw_me_misc_transition(StatusBox *box);
int st_drw_me_misc_video_proc(StatusBox *box);
int st_drw_me_misc_key_priority(StatusBox *box);
int st_drw_me_misc_next_key_priority(StatusBox *box);
int st_drw_me_misc_key_assign(StatusBox *box);

// Value readers (pure, any text in, null included).
// The transition rate text in square brackets: with `timecode` the rate
// read as frames and shown as seconds and frames at `frame_rate` (30 when
// not positive), else the text right-aligned in three characters. A
// pattern text goes first when not null. out holds `size` bytes.
int st_me_rate_text(char *out, int size, const char *pattern, const char *rate, int timecode, int frame_rate);
// A key priority value: four comma-separated positions, at most 32
// characters read. pos[j] is the position of key j+1 (0 when it is not a
// number 1 to 4). 0, or -1 when the value is not four fields.
int st_me_priority_parse(const char *value, int pos[4]);
// The centre-square text of the first transition type flag that is
// "true" among six; its index in *type; null with none.
const char *st_me_transition_type(const char *const flags[6], int *type);
// Video process bits: background (bit 1 A, bit 2 B) and utility (bits 1,
// 2, 4) from the five flags, of which the first `count` are looked at.
void st_me_video_proc_bits(const char *const flags[5], int count, int *bkgd, int *util);
// Applies one key-assign value to the table of bank g (0 to 3): 0, or -1
// when it is left unchanged (not six fields, other bank, no output).
int st_me_key_assign_apply(char table[16][6], int g, const char *value);
// Writes the four key fields (each "Enable" or not) into one entry of
// the key-assign table: the digit n or a blank at key position n, and the
// marker 'K' while at least one key is enabled. The program-wide update of
// the table matches its output by name alone, the box's own update by bank
// and output together; both write the entry this way.
void st_me_key_assign_entry(char *entry, char *const keys[4]);

// The private copies of the miscellaneous draws are forgotten.
void st_me_misc_reset();
