// Helpers of the quick trace: roll ranges, partial ranges, and the edits the
// trace makes in its destination list.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/lm/lm.h"

// Declares the steps by which a quick trace reads roll times from an edit list and changes its
// destination list. State travels through the arguments: a caller names a list and a cell,
// receives time codes through the non-const TCPOS pointers, and can hand them on to the calls that
// take const ones.
int lm_splitEditOfMultiSplit(lm_edit_data *pEDL, uint32_t cell);
int lm_splitEditByEditMode(lm_edit_data *pEDL, uint32_t cell, uint16_t rollType, uint32_t kept);
int lm_roll_getTCPos(lm_edit_data *pEDL, uint32_t cell, uint16_t type, TCPOS *in, TCPOS *out, uint32_t mask);
int lm_roll_getPatrialRecTC(lm_edit_data *pEDL, uint32_t cell, uint16_t rollType, const TCPOS *nin,
                            const TCPOS *nout, const TCPOS *fin, const TCPOS *fout, TCPOS *recIn, TCPOS *recOut,
                            TCPOS *srcIn, TCPOS *srcOut, int useSplit);
int lm_putMaterailAside(lm_edit_data *pDst, uint32_t cell, uint16_t rollType, const TCPOS *nin, const TCPOS *nout,
                        const TCPOS *fin, const TCPOS *fout, uint32_t editMode, const lm_split *split);
int lm_SaveMaterailAsARoll(lm_edit_data *pDst, uint32_t cell, uint16_t rollType, uint32_t before,
                           const TCPOS *recIn, const TCPOS *recOut, const TCPOS *srcIn, const TCPOS *srcOut);
int lm_GetMaterialTransition(lm_edit_data *pDst, uint32_t cell, const TCPOS *recIn, const TCPOS *recOut);
// The bracketed sizes are only a note to the caller, since an array parameter is really a pointer.
// Buffers of 8 and 24 chars and 2 uint16_t are expected, and sizeof on them inside the function
// gives a pointer's size.
int lm_roll_getTransitionTC(lm_edit_data *pSrc, uint32_t srcCell, const TCPOS *rollIn, const TCPOS *rollOut,
                            TCPOS *srcIn, TCPOS *srcOut, uint32_t mask, char reel[8], char fileName[24],
                            int *fileFlag, uint16_t xpt[2]);
int lm_insertMaterialAddition(lm_edit_data *pDst, uint32_t cell, const char *recReel, uint32_t after,
                              const DC_DATA *pDC);
// Destination and source lists share one type, as do the roll and rec points, so swapped arguments
// still compile.
int lm_getMaterialByTC(lm_edit_data *pDst, uint32_t cell, uint16_t rollType, lm_edit_data *pSrc, uint32_t srcCell,
                       const TCPOS *rollIn, const TCPOS *rollOut, const TCPOS *recIn, const TCPOS *recOut,
                       uint32_t mask, const lm_split *split);
