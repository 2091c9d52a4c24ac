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
