// Steps of the recorder-in order searches: one edit, and one slot of it.
#pragma once

#include <cstdint>

#include "zekmain/lm/lm_jobs.h"

// Answers of the steps.
inline constexpr int LM_RIN_BEHIND = 1;    // the edit lies wholly behind the new edit: go on back
inline constexpr int LM_RIN_STOP = 0;      // the new edit belongs after this edit
inline constexpr int LM_RIN_FAIL = -1;     // the widening of a range failed
inline constexpr int LM_RIN_NOBLOCK = -23;  // the slot holds no deciding block

// One slot: -23 when it holds no basis block of the reel; otherwise the
// edit's widened range against the new edit's range dcIn .. dcOut.
int lm_BLOCK_srchRin(lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot, const char *reel,
                     const TCPOS *dcIn, const TCPOS *dcOut);
// One edit: its slots in order (main cell, then extra cells) until one
// decides; an edit without a deciding block stops the walk (LM_RIN_STOP).
int lm_EDIT_srchRin(lm_edit_data *pEDL, uint32_t mainCell, const char *reel, const TCPOS *dcIn, const TCPOS *dcOut);

// The same where the deciding block may be any basis, A-roll, B-roll, audio
// or C-roll block of the reel.
int lm_BLOCK_srchRinWithSource(lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot,
                               const char *reel, const TCPOS *dcIn, const TCPOS *dcOut);
int lm_EDIT_srchRinWithSource(lm_edit_data *pEDL, uint32_t mainCell, const char *reel, const TCPOS *dcIn,
                              const TCPOS *dcOut);
