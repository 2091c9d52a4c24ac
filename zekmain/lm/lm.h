// The EDL engine: the cell store, edit blocks and lookup, edit timecodes,
// block formats, storing and recalling edits, whole-edit operations and
// trimming. Lists are caller-owned buffers of 1024-byte cells (cell 0 the
// header); cells are passed as indices unless an argument says "address".
// Functions answer 0 (or a count) for success and small negative codes for
// failure; the engine never allocates and never prints.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/lm/lm_data.h"

// Results of the engine's functions. 0 is success (or a count) and -1 a plain
// failure (a bad cell, an unreadable edit, a broken chain); the codes below
// tell the caller what else went wrong. Not every function gives every code.
enum LmResult : int {
    LM_OK = 0,
    LM_SAME_END = 3,              // the corrected edit ends where the stored one does, on the same reel
    LM_FAILED = -1,
    LM_FULL = -2,                 // no room: no free cell, number, table row or buffer space left
    LM_EDIT_NUMBER_TAKEN = -3,    // the edit number to store or renumber to is already in the list
    LM_EDIT_NOT_FOUND = -4,       // an edit asked for is not in the list, or the list is empty
    LM_TARGET_NOT_FOUND = -5,     // the edit to insert after is not in the list
    LM_BAD_EDIT_RANGE = -6,       // an edit number outside 1-9999, a range out of order, or an edit of
                                  // the job that is no longer in the list
    LM_EDIT_NOT_STORED = -7,      // a block of the edit could not be written, or a transition lacks its B roll
    LM_FILE_FAILED = -8,          // a list or image file is missing, damaged, or could not be read,
                                  // positioned or written
    LM_REEL_NOT_LOGGED = -9,      // the reel is not in the reel log
    LM_EDIT_NUMBERS_USED_UP = -10, // no edit number is left above the highest one
    LM_PAIR_VARIABLE_SPEED = -12, // clean-up: a roll of the front edit runs at variable speed
    LM_PAIR_SPLIT = -13,          // clean-up: an edit of the pair has a split
    LM_REELS_DIFFER = -14,        // the two edits are of different recorder reels
    LM_BAD_EDIT_MODE = -15,       // the edit modes do not fit: a clean-up pair whose modes cannot be
                                  // joined, or a list line without a known edit-mode text
    LM_FIRST_EDIT_NOT_FOUND = -16, // the first edit of the range is not in the list
    LM_LAST_EDIT_NOT_FOUND = -17, // the last edit is not in the list or not after the first
    LM_CUT_IN_TRANSITION = -18,   // the cut point lies inside the edit's transition: nothing cut
    LM_NO_ROOM_FOR_EDIT = -19,    // the list has no room for the corrected edit
    LM_EDIT_UNCHANGED = -20,      // the corrected edit equals the stored one
    LM_PAIR_GPI_EVENTS = -21,     // clean-up: the front edit has GPI events
    LM_TC_FAILED = -22,           // timecode arithmetic failed, a timecode type is unknown, or the list
                                  // insert failed
    LM_RANGE_NOT_FOUND = -23,     // the start or end edit of a job is not in the list
    LM_FRAME_RATE_MISMATCH = -24, // timecodes of 24 or 25 frames meet timecodes of another rate
    LM_PAIR_PREREAD = -25,        // clean-up: the back edit is a preread edit
    LM_BAD_ARGUMENT = -26,        // a missing or out-of-range argument or an inconsistent list header
    LM_EDIT_INCOMPLETE = -27,     // an edit lacks what the job needs (its basis, its B roll, its link
                                  // numbers), a range counts more edits than the list holds, or the
                                  // list holds no edit at all
    LM_PAIR_MULTI_SPLIT_IN = -28, // clean-up: an edit of the pair has a multi-split in
    LM_PAIR_MULTI_SPLIT_OUT = -29, // clean-up: an edit of the pair has a multi-split out
    LM_PAIR_REGISTER_LINK = -30,  // clean-up: the front edit is linked to a register
    LM_LINK_NUMBER_RANGE = -31,   // a register link number of the image is above the highest one
    LM_LINK_NUMBER_TAKEN = -32,   // the edit's register link number is already used in the list
    LM_PAIR_EFFECT_REGISTER = -34, // clean-up: a roll of the front edit recalls an effect register
    LM_HAS_EVENTS = -35,          // the edit carries device-control events (clean-up), or event data
                                  // (material copy)
    LM_NO_FREE_SLOT = -36,        // no free block slot in the edit's cells
    LM_NOTES_NOT_UNITED = -37,    // the notes of two merged edits could not be put together
    LM_OVER_12_HOURS = -39,       // the total duration of the gap list exceeds 12 hours
    LM_PAIR_SWITCHER_EVENTS = -40, // clean-up: the front edit has switcher events
    LM_TBC_BLOCKS = -41,          // a time-base-corrector block could not be stored, or (clean-up) the
                                  // front edit has one
    LM_PAIR_MIXER_EVENTS = -42,   // clean-up: the front edit has mixer events
    LM_SWVP_NOT_STORED = -43,     // a switcher video-process block could not be stored
    LM_CCR_NOT_STORED = -44,      // a colour-corrector block could not be stored
    LM_PAIR_SWVP = -45,           // clean-up: the front edit has switcher video-process blocks
    LM_PAIR_CCR = -46,            // clean-up: the front edit has colour-corrector blocks
    LM_PAIR_KEY_EVENTS = -47,     // clean-up: the front edit has key events
    LM_PULLDOWN_TYPES = -48,      // the list holds timecode types the 24-frame pulldown cannot convert
};

// -------------------------------------------------------------- cell store
lm_edit_data *lm_initEditList(void *buffer, size_t size);
int lm_clearList(lm_edit_data *pEDL, uint32_t cells);
int32_t lm_getListNum(const lm_edit_data *pEDL);
int32_t lm_getFreeListNum(const lm_edit_data *pEDL);
int lm_makeNode(lm_edit_data *pEDL, uint32_t n, uint32_t *mainCell);
int lm_freeNode(lm_edit_data *pEDL, uint32_t mainCell);
int lm_insAfter(lm_edit_data *pEDL, uint32_t after, uint32_t first, uint32_t last, uint32_t n);
int lm_remove(lm_edit_data *pEDL, uint32_t first, uint32_t last, uint32_t n);
int lm_move(lm_edit_data *pEDL, uint32_t after, uint32_t first, uint32_t last);

// ------------------------------------------------- edit blocks and lookup
uint8_t *lm_GetBlockInCell(lm_edit_data *cell, uint16_t code);
uint8_t *lm_GetBlockInEdit(lm_edit_data *pEDL, lm_edit_data *mainCell, uint16_t code);
int lm_searchBlock(lm_edit_data *pEDL, uint16_t code, uint32_t *cell, uint8_t *slot, uint8_t *extra);
int lm_gotoNextBlk(lm_edit_data *pEDL, uint32_t mainCell, uint32_t *cell, uint8_t *slot);
int lm_getBlkPointers(lm_edit_data *pEDL, uint32_t mainCell, lm_blk_pointers *dir);
int lm_getEditNo(lm_edit_data *pEDL, uint32_t mainCell, uint16_t *editNo);
int lm_setEditNo(lm_edit_data *pEDL, uint32_t mainCell, uint16_t editNo);
// Cells of the edit; 0 for a null argument or an extra chain that is broken
// or loops (a sound edit has at least one cell).
uint16_t lm_getCellNumOfEdit(lm_edit_data *pEDL, lm_edit_data *mainCell);
int lm_clearEdit(lm_edit_data *pEDL, uint32_t mainCell);
int lm_copyNewEdit(lm_edit_data *pEDL, uint32_t mainCell);
int lm_deleteEditBlock(lm_edit_data *pEDL, uint32_t mainCell, uint16_t code);
int lm_getValidEditNum(lm_edit_data *pEDL, uint16_t *editNo);
int lm_searchByEditNo(lm_edit_data *pEDL, uint16_t editNo, uint32_t *cell, int32_t *pos);
int lm_searchByPos(lm_edit_data *pEDL, int32_t wanted, int32_t start, uint32_t *cell, uint16_t *editNo);
uint8_t GetBCDCode(int32_t value);
int32_t GetBinary(uint8_t bcd);

// Edit-number extremes and the register-link allocator of the list (the
// searches and the EDL image build on the same functions).
uint16_t lm_getMaxEditNum(lm_edit_data *pEDL);
int lm_getMinRegLinkNo_Unused(_LoLinkBit *used, _LoLinkBit *range, uint16_t *newLink, uint16_t oldLink);

// --------------------------------------------- edit timecodes, conversions
int32_t lm_TcCnvPosUnify(const TCPOS *pos);
int32_t lm_TcCmpPosPos(const TCPOS *a, const TCPOS *b);
int32_t lm_TcCmpPosPosUnify(const TCPOS *a, const TCPOS *b);
int lm_TIMECODE_adjust(TCPOS *in, TCPOS *out, lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell,
                       uint8_t slot);
int32_t lm_fcm_convert(int32_t field, uint8_t fromType, uint8_t toType);
int32_t lm_subpospos_tcfield(int32_t a, int32_t b, uint8_t type);
int32_t lm_addposdur_tcfield(int32_t pos, uint8_t posType, int32_t dur, uint8_t durType, int8_t speedFlag,
                             int32_t speed);
int32_t lm_tctype_Dur30to24(int32_t dur);
int lm_tctype_30to24(int32_t *pos, uint8_t type, int32_t phase, int32_t inFlag);
int lm_precheckPulldown(lm_edit_data *pEDL);
int lm_excutePulldown(lm_edit_data *pEDL, int32_t phase);
int lm_modifyFrameControlMode(lm_edit_data *pEDL, uint16_t first, uint16_t last, const char *reel,
                              int32_t mode);
int lm_chgVideoAudioBase(lm_edit_data *pEDL, uint32_t mainCell);

// ------------------------------------------------- storing and recalling
int lm_storeEdit(lm_edit_data *pEDL, DC_DATA *pDC, uint16_t aheadEditNo);
int lm_recallEdit(lm_edit_data *pEDL, uint16_t editNo, const uint8_t *p_reelLog, DC_DATA *pDC);
int32_t lm_calcEditSize(lm_edit_data *pEDL, const DC_DATA *pDC);
int lm_initDC(DC_DATA *pDC);
int lm_getLogID(const uint8_t *reelLog, const char *reel, uint8_t *id);
int lm_setLogID(lm_edit_data *pEDL, const lm_blk_pointers *dir, const uint8_t *reelLogIn, uint8_t *reelLogOut);
uint8_t lm_getSourceType(uint8_t id);

// -------------------------------- block formats: basis, splits, sources
int lm_setBasisBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setSplitBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setMultiSplitInBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setMultiSplitOutBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n);
int lm_setAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setFilenameRecorderBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setFilenameArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setFilenameBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setFilenameCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id,
                             uint16_t codeOffset);
int lm_setFilenameAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);

int lm_getBasisBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC);
int lm_getSplitBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC,
                     uint32_t mainCell);
int lm_getMultiSplitInBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                            DC_DATA *pDC, uint32_t mainCell);
int lm_getMultiSplitOutBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                             DC_DATA *pDC, uint32_t mainCell);
int lm_getArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC);
int lm_getBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC);
int lm_getCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC);
int lm_getAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC,
                     uint32_t mainCell);
int lm_getFilenameRecorderBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                                DC_DATA *pDC);
int lm_getFilenameArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                             DC_DATA *pDC);
int lm_getFilenameBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                             DC_DATA *pDC);
int lm_getFilenameCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                             DC_DATA *pDC, uint32_t mainCell);
int lm_getFilenameAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                             DC_DATA *pDC);

// --------------------- block formats: notes, events, GPI, video process
int lm_setNoteBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t line);
int lm_setKeyevtBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t keyer,
                      uint8_t firstEvent);
int lm_setGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t port);
int lm_setExtendGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t port,
                         uint8_t firstEvent);
int lm_setDMCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent);
int lm_setDMCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent);
int lm_setDMCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n,
                        uint8_t firstEvent);
int lm_setDMCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent);
int lm_setSwerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent);
int lm_setMixerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent);
int lm_setTBCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setTBCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setTBCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n);
int lm_setTBCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setSWVPArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setSWVPBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_setSWVPCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n);
int lm_setSWVPAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);

int lm_getNoteBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t line);
int lm_getKeyevtBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t index,
                      uint32_t mainCell, const uint8_t *reelLog);
int lm_getGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t port,
                   uint32_t mainCell, const uint8_t *reelLog);
int lm_getExtendGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t index,
                         uint32_t mainCell, const uint8_t *reelLog);
int lm_getDMCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getDMCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getDMCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint32_t mainCell,
                        const uint8_t *reelLog);
int lm_getDMCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getSwerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getMixerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getTBCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getTBCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getTBCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint32_t mainCell,
                        const uint8_t *reelLog);
int lm_getTBCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getSWVPArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getSWVPBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);
int lm_getSWVPCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint32_t mainCell,
                         const uint8_t *reelLog);
int lm_getSWVPAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC);

// ------------------------- deleting, moving, copying, renumbering, links
int lm_deleteEdit(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum);
int lm_moveEdit(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum, uint16_t insertNum);
int lm_copyEdit(lm_edit_data *pEDL, uint16_t startEditNo, uint16_t endEditNo, uint16_t insertEditNo,
                uint16_t copyEditNo);
int lm_copyEdit_RegLink(lm_edit_data *pEDL, uint16_t startEditNo, uint16_t endEditNo, uint16_t insertEditNo,
                        uint16_t copyEditNo);
int lm_checkCopyEdit(lm_edit_data *pEDL, uint32_t firstCell, uint32_t lastCell, int32_t firstPos,
                     int32_t lastPos);
int lm_updateEditNum(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum, uint16_t newNum);
int lm_AutoRenum(lm_edit_data *pEDL);
int lm_getRegLinkBit(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum, _LoLinkBit *bits);
int32_t lm_getRegLinkNum(lm_edit_data *pEDL, uint16_t applyEditNo);
int lm_setRegLinkNum(lm_edit_data *pEDL, uint16_t applyEditNo, uint16_t regLinkNO);
uint16_t lm_srchRegLinkNum(lm_edit_data *pEDL, uint16_t regLinkNO);

// ------------------------------------- trimming, material between lists
int lm_cutEditHead(lm_edit_data *pEDL, uint32_t mainCell, const TCPOS *cut);
int lm_cutEditTail(lm_edit_data *pEDL, uint32_t mainCell, const TCPOS *cut);
int lm_haveEventData(lm_edit_data *pEDL, uint32_t mainCell, int withGpi);
int32_t lm_getCalcEditSize(DC_DATA *pDC, int *eventFlag);
int32_t lm_copyMaterial_fromDC_toEDL(lm_edit_data *pEDL, DC_DATA *pDC, int *eventFlag);
int lm_copyEDIT_fromEDL(lm_edit_data *dst, uint32_t *newCell, uint32_t after, lm_edit_data *src,
                        uint32_t srcCell, const lm_split *split);
int32_t lm_getBlocksOfMaterialRemains(lm_edit_data *pEDL, uint32_t mainCell);
uint32_t lm_qkt_noteline(lm_edit_data *pEDL, uint32_t mainCell, const DC_DATA *pDC, uint16_t editNo);
int lm_getSplit_Reprentative(lm_edit_data *pEDL, uint32_t mainCell, const DC_DATA *pDC, int32_t kind,
                             int32_t *value);
uint16_t lm_getBlockTypeFromReel(lm_edit_data *pEDL, uint32_t mainCell, const char *reel);
int lm_setCCRBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, uint16_t sourceCode, uint8_t part,
                   uint8_t corrector, const DC_DATA *pDC);
int lm_getCCRBlock(lm_edit_data *pEDL, uint32_t mainCell, uint16_t sourceCode, uint8_t corrector, DC_DATA *pDC);
int lm_modifyTemporaryCrosspoint(lm_edit_data *pEDL, uint16_t first, uint16_t last, const char *reel,
                                 int32_t kind, uint16_t oldXpt, uint16_t newXpt);
int lm_filename_reset(lm_edit_data *pEDL, uint32_t mainCell, uint16_t sourceCode, const char *name, int set);
int lm_filename_replace(lm_edit_data *pEDL, uint32_t mainCell, uint16_t target, uint16_t from);
