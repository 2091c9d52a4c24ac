// State the first generation's Frame Memory pages share: the selected
// frame-memory channel and its processor, and the row of the list pages.
#pragma once

namespace pcfm {

extern int Select;  // channel 0-7 (FM1-FM8)
extern int Proc;    // Select & 1: PROC1 or PROC2
extern int ListSel; // current row of the Recall, Delete and Rename lists
extern int ListMax;

// Select and Proc from the FM object, or from an LMSG_FMSELCHANGE value.
void take_select(int channel);
// Recalls register name onto the selected channel: in pair mode the main
// still of the pair onto the pair's first channel, otherwise the name as
// it is onto the selected channel.
void recall_touched(const char *name);

// Back to the start-up state (tests).
void fieldinvert_Reset();

} // namespace pcfm
