// What the clip record and the disk-recorder record share inside the
// file-record console.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/dm_data/dm_data.h"

namespace frec {

// Control codes the text pad withholds in the name steps (ENTER(TXT) among
// them, so that it reaches the dialog).
extern const char kProhibitCtrl[];

// The big-endian 32-bit value at p.
uint32_t be32(const uint8_t *p);
// The device byte of the panel's answers for a logical id (R is 73).
uint8_t dev_byte(uint8_t id);
// Dialog mode, step and function-key row at once.
void set_dialog(int mode, int step, unsigned row);
// The dialog's texts after it was closed on an error: the title, no
// messages, no dialog control, the effect-type row.
void error_texts(int title);
// 1 when a logical id is a source of the DM (from, to unless CUT, audio,
// C-roll).
bool dm_uses_src(const DM_DATA *dm, LOGID id);
// The recorder duration of the current decision check, or -1 when unset.
int32_t checked_rec_dur();
// The typed line of the text pad.
void pad_line(char *out, unsigned size);
// Opens the text pad for one line of `count` characters holding `text`.
void open_pad(uint32_t count, const char *text);

// The plan and source record of a file record.
extern AX_DATA Plan;
extern AX_SRC_DATA Src;

// Each dialog's record back to "nothing chosen".
void clip_reset();
void ddr_reset();

// Start of a record: the dialog closed, the plan cleared, the store record
// pointed at the scratch DM, the constant-register pop-up closed.
void start_common();
// The failure of the possibility check (error 48 shown as such, otherwise
// the DM's timing shown, the resume point kept for the direct-set-reel
// dialog, and the error with its ids unless the reels take over).
void start_refused(DM_DATA *dm, int mode, int resume_step, int title);
// The run started: console mode 15, the record's dialog, the DM's sending
// marks from the copy's edit tag.
void start_run(DM_DATA *dm, const DM_DATA *copy, int mode, int step);

} // namespace frec
