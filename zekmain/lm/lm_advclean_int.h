// Helpers shared by the advanced clean-up jobs (separation, joining,
// maximizing) and the stepwise sorts.
#pragma once

#include <cstdint>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

// The list header a job step can work on: at most 0x10000 cells, fewer edits
// than cells, a head inside the list and at least one edit.
bool lm_adv_headerOk(lm_edit_data *pEDL);

// Main cell of an edit number after 0 / 10000 are made valid, searched from
// the list head; -1 when absent.
int lm_adv_findEdit(lm_edit_data *pEDL, uint16_t editNo, uint32_t *cell);

// Copy of the edit's basis block; -1 when it has none.
int lm_adv_basis(lm_edit_data *pEDL, uint32_t mainCell, lm_basis *b);

// Address of the edit's first block of the code (main cell, then extras).
uint8_t *lm_adv_block(lm_edit_data *pEDL, uint32_t mainCell, uint16_t code);

// Reel-name length of an 8-byte field (0 .. 8).
inline uint32_t lm_adv_reelLen(const char *name) { return static_cast<uint32_t>(strnlen(name, 8)); }

// Stepwise sorts: merging of runs, insertion into the chain, the keys.
int lm_sort_mergInStep(lm_edit_data *pEDL, lm_sort_info *info, int kind);
int lm_sort_merg(lm_edit_data *pEDL, lm_sort_info *info, int kind, uint32_t left, uint32_t mid, uint32_t right);
int lm_sort_insert(lm_edit_data *pEDL, lm_sort_info *info, int kind, uint16_t key, uint32_t chainLen);
int lm_sort_getKeyEditNo(lm_edit_data *pEDL, uint32_t cell, lm_sort_editno *key);
int lm_sort_getKeyBmode(lm_edit_data *pEDL, uint32_t cell, lm_sort_bmode *key);
int lm_sort_getKeyCmode(lm_edit_data *pEDL, uint32_t cell, lm_sort_cmode *key);
int lm_sort_getKeyTC(lm_edit_data *pEDL, uint32_t cell, const char *reelName, lm_sort_tc *key);
int lm_sort_BLOCK_getKeyTC(lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot, const char *reelName,
                           lm_sort_tc *key);
