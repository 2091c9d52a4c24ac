// Switcher events of the DM and what the mixer-event dialog shares with them:
// the new event's time (a recorder position or an offset), the time entry
// from the scratch pad or a mark of the panel, the transition-rate entry
// and the conversion of an entered time into an event time.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"

// The new event's time (SW_EVT_TIME) and what the operator entered
// (SW_EVT_VALID_*) are declared with the screen's event lines.
#include "zekmain/stand_ins/event_lines_needs.h"

// Takes the time typed on the scratch pad (read in the timecode type of the
// recorder's IN point) into `valid` and `time`: 0, else the error number
// (68 no recorder IN, 1 no valid timecode, 67 no time can be formed).
int sw_evt_settime(uint8_t *valid, SW_EVT_TIME *time);
// Takes `value` fields of timecode type `type` with scratch-pad sign `sign`:
// without sign a position; with a sign added to an entered position or
// offset, or an offset when nothing was entered. 0, else 67.
int sw_evt_clc_settime(int32_t value, uint8_t type, uint8_t sign, uint8_t *valid, SW_EVT_TIME *time);
// Takes the rate typed on the scratch pad (a duration, or with a sign an
// adjustment of `*rate`) in the editor's frame rate, below one minute and
// not negative: 0 taken (pad cleared), 1 empty pad, -1 invalid (error 1 on
// the pad).
int sw_evt_set_trans_rate(int32_t *rate);
// MARK IN: the recorder leaves the marked set `map` and the other marked
// sources get their IN points (*r -1 when that failed, else 0); 1 when the
// recorder was among the marked sources, else 0.
int sw_evt_mark_others(int *changed, const uint32_t *map, int *r);
// The recorder's marked timecode in the timecode type of its IN point: 0,
// else the error number (68 no recorder IN, 67 no timecode).
int sw_evt_mark_rec_pos(TCPOS *pos);
// The end of a MARK IN: with error e set *err and -1; else one more change
// counted and r.
int sw_evt_mark_result(int e, int r, int *changed, int *err);
// MARK IN while an event dialog is in the background: the recorder leaves
// the marked set `map`, the other sources get their IN points, and the
// recorder's marked timecode becomes the entered time. Returns -1 when a
// mark could not be used; `*err` gets the event's error number (0 none).
int sw_evt_marktime(int *changed, const uint32_t *map, int *err, uint8_t *valid, SW_EVT_TIME *time);
// The event time of the entered time: a position through the time track,
// an offset added to `base` (the recalled event's time, 0 at the top).
// 0 and the time, else 70 (nothing entered), 68 (no recorder IN) or 67.
int sw_evt_entered_time(DM_DATA *dm, uint8_t valid, const SW_EVT_TIME *time, int32_t base, int32_t *out);
// 1 when the entered position is the recorder position of event time `t`.
int sw_evt_same_pos(const DM_DATA *dm, const TCPOS *entered, int32_t t);
// Fields in one second at the editor's frame rate.
int32_t sw_evt_one_second();

// Helpers of all event dialogs.
// The pad's time in fields of timecode type `type` (two digits or the frame
// mode are frames; without sign a position, with one a duration): 0, or
// error 1 when the pad holds no valid time.
int sw_evt_pad_fields(uint8_t type, int32_t *fields);
// An error on the dialog's error line with the error buzzer (68 names the
// recorder); through the scratch pad's error line.
void sw_evt_show_error(int err);
void sw_evt_show_pad_error(int err);
// The event number typed on the pad for a recall (at most the list's
// largest): 1 with it in *n, 0 when the pad is empty or holds no number
// (then error 2 on the pad).
int sw_evt_pad_event_no(int *n);
