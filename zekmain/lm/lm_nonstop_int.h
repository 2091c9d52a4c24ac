// Helpers of the non-stop check: the per-edit conditions and the reel and
// device-file registration of the run.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/lm/lm.h"

// Reason codes: why the next edit cannot follow without a stop.
inline constexpr int LM_NS_SPLIT = 30;
// The values do not follow the order of declaration. They are distinct and lie between 20 and 39,
// with 28 not taken here, so check a new code against the whole block.
inline constexpr int LM_NS_MULTI_IN = 31;
inline constexpr int LM_NS_MULTI_OUT = 32;
inline constexpr int LM_NS_EVENT = 24;
inline constexpr int LM_NS_FIRST_EDIT = 26;
inline constexpr int LM_NS_AUX_FM = 22;
inline constexpr int LM_NS_MAN_KEY = 27;
inline constexpr int LM_NS_RECORDED = 37;
inline constexpr int LM_NS_FIELD = 36;
inline constexpr int LM_NS_WIPE = 35;
inline constexpr int LM_NS_NOTE = 38;
inline constexpr int LM_NS_SHORT = 39;
inline constexpr int LM_NS_RECORDER = 33;
inline constexpr int LM_NS_GAP = 21;
inline constexpr int LM_NS_SPEED = 29;
inline constexpr int LM_NS_BITS = 20;
inline constexpr int LM_NS_MODE = 23;
inline constexpr int LM_NS_NO_ID = 25;
inline constexpr int LM_NS_OUT_OF_STEP = 34;

// pRecSrc is read-only here, while pRecInfo and the list are open to writing.
int lm_isSameTerm(lm_edit_data *pEDL, const NS_REC_SRC *pRecSrc, NS_REC_INF *pRecInfo, uint32_t nodeOffset);
int lm_haveSpeedSetup(lm_edit_data *pEDL, uint32_t nodeOffset);
int lm_is1STOfEditField(lm_edit_data *pEDL, uint32_t nodeOffset);
// The table's row pointers and bytes are const, as are the names and p_fmfile, so pRecInfo is the
// one argument that can carry back more than the int.
int lm_getIdFrNameTable(const uint8_t *const *pReelTable, const char *reelName, NS_REC_INF *pRecInfo,
                        const char *p_fileName, const FMFILEDATA *p_fmfile);
// Takes the same arguments as lm_isInNameTable, so the compiler will not catch a mix-up of the
// two.
int lm_isInNameTableForCB1(const uint8_t *const *pReelTable, const char *reelName);
int lm_isInNameTable(const uint8_t *const *pReelTable, const char *reelName);
