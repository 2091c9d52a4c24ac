// The field invert run that the Field Invert pages of both frame-memory
// generations start: the marked registers as bitmaps, sent to the switcher
// one bank of 128 at a time, the progress pane, and the switcher's reports.
// Each page keeps its own FieldInvertRun (counters, pane, time-out); the
// bitmaps and the banks to do are program-wide (pc_fm2_still.h).
#pragma once

#include "qx2/framemem/pc_fm2_still.h"

#include <cstdint>

// The bitmaps hold registers 0 to 511 only.
constexpr int kFieldInvertRegisters = 512;
// Milliseconds a run waits for a report before it is given up.
constexpr int kFieldInvertTimeoutMs = 420000;

// Clears the bitmaps and run's counters for a new run; -1 while a run is
// under way.
int FieldInvert_Begin(FieldInvertRun &run);
// Marks register r (0-based); false (logged) past the bitmaps' reach.
bool FieldInvert_Mark(FieldInvertRun &run, int r);
// Starts the marked run: greys button 49, opens the progress pane and
// sends the lowest bank; -1 when nothing is marked.
int FieldInvert_Start(FieldInvertRun &run);
// A report of the switcher ("Frame Mem@Recall@Field Invert" value): a bank
// repeated, a step of progress, or a bank done. When the last bank is done
// `finished` runs (the page's greying) and the progress pane closes. -1
// (logged) for a report no run waits for.
int FieldInvert_Report(FieldInvertRun &run, const char *value, void (*finished)());
// Message 256's elapsed milliseconds taken from a waiting run; true when
// the run has just timed out (GL_RegBankSel cleared; the page closes its
// pane and shows the message).
bool FieldInvert_Elapsed(FieldInvertRun &run, intptr_t ms);
