// Device assignment pages of the initial-settings console (the 30 ports of
// each device control unit and the editor's other sources) and its GPI page:
// row and column movement, logical IDs with the multi-record recorders,
// crosspoints, delays, offsets, same list, reel names, GPI reaction times and
// port names, and the record setters that redraw the cell they change.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"

struct _SCRPAD_DATA;

// Text-entry lists: characters and control codes the text pad refuses (the
// control codes still reach the page, which moves with them).
extern const char xjl_reel_prohibit_char[];
extern const char xjl_reel_prohibit_ctrl[];
extern const char Init_Gpi_prohibit_char[];
extern const char Init_Gpi_prohibit_ctrl[];
// An unnamed GPI port: eight blanks.
extern const char gpi_port_name_undefined_char[];

// Rows of the assignment pages (0-33) and of the reel column (0-28).
enum : int { INIT_ASGN_ROW_LAST = 33, INIT_ASGN_REEL_ROW_LAST = 28, INIT_GPI_ROW_LAST = 31 };

// Record setters with redraw: each stores through the record's own setter
// and marks the changed cell when its slot (or GPI port) is on the page
// shown.
void init_dtb_set_logical_id(_ZEK_INIT_DATA *rec, int32_t id, int n);
void init_dtb_set_index_swtchr_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n);
void init_dtb_set_index_mixer_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n);
void init_dtb_set_input_dly(_ZEK_INIT_DATA *rec, int v, int n);
void init_dtb_set_output_dly(_ZEK_INIT_DATA *rec, int v, int n);
void init_dtb_set_offset_time(_ZEK_INIT_DATA *rec, const TCPOS *pos, int n);
void init_dtb_set_file_list(_ZEK_INIT_DATA *rec, int n, int32_t id);
// Stores a reel name (at most 6 characters) for a reel slot (60-67, 84,
// 85); a non-empty name another reel slot holds is taken from it first.
void init_dtb_set_xjl_reel(_ZEK_INIT_DATA *rec, int slot, const char *name);
void init_dtb_set_gpi_rct_time(_ZEK_INIT_DATA *rec, uint8_t n, int v);
void init_dtb_set_gpi_port_name(_ZEK_INIT_DATA *rec, uint8_t n, const char *name);

// Whether a row of an assignment page is a separator (1) the cursor skips.
int keycode_initmod_asgn_separator(int row, int func_mode);

// Steps of the assignment pages.
// UP / DOWN (and their text codes): one row with wrap, separators skipped;
// the reel column keeps to its reel rows. The sub-dialog is set again after
// the move and, in the reel column, the new row's name loaded.
void keycode_assign_position_exe(uint16_t keycode);
// First and last column of the page shown.
void keycode_initmod_position_Leftmost_exe();
void keycode_initmod_position_Rightmost_exe();
// A source or function key in the logical-ID column.
void keycode_initmod_logical_id_exe(uint16_t keycode);
// Gives slot n the logical ID: the ID is taken from every other port slot,
// the recorders are closed up around the slot's old ID, then it is stored.
void keycode_initmod_set_logical_id(_ZEK_INIT_DATA *rec, int n, int32_t id);
// When slot n holds R1, R2 or R3, every higher recorder that has a port slot
// moves down one number (run before the slot loses its ID).
void keycode_initmod_rdy_multi_rec(_ZEK_INIT_DATA *rec, int n);
// "F7" in the logical-ID column: every R2-R4 removed and R1 given to slot n,
// only while the function keys offer it; 0 when done, -1 when not offered.
int keycode_initmod_set_R1_only(int n);
// ENTER in the offset column: 0 when stored, else the entry-error message
// (1) and nothing stored.
int keycode_initmod_enter_exe_offset_time(const _SCRPAD_DATA *pad);
// ENTER(TXT) in the reel column.
void keycode_initmod_enter_exe_xjl_reel();
// Moves the cursor onto a reel row (rows 9-25 to 7, rows 29-33 to 28).
void keycode_initmod_set_init_xjl_reel_pos();
// Loads the reel name of the cursor row into text line 0, editing not
// started, and redraws the text line.
void keycode_initmod_xjl_reel_txtpad_disp();
// ENTER with digits in the pad on an assignment page and in the palette
// editor (keycode_initmod_enter_exe_assign, keycode_initmod_enter_exe_plt)
// are declared with the console's ENTER rule.

// GPI page.
void keycode_initmod_funcmod_gpi_rct_time(uint16_t keycode);
void keycode_initmod_funcmod_gpi_port_name(uint16_t keycode);
void keycode_initmod_gpi_enter_rct_time();
void keycode_initmod_gpi_enter_port_name();
// Back to the reaction-time sub-dialog (text entry ended, pad reset).
void keycode_initmod_gpi_chg_rct_time_set();
// Into the port-name sub-dialog (pad reset, text entry of 8 characters).
void keycode_initmod_gpi_chg_port_name_set();
// Loads the cursor row's port name into text line 0 (an unnamed port shows
// an empty line), editing not started.
void keycode_initmod_gpi_port_name_set();
// Clears text line 0 and puts the text cursor at column 0.
void keycode_initmod_gpi_txtpad_init();
