// The EDL engine's list jobs and views: edit searches and navigation,
// recorder time ranges, the EDL image and merging, the clean-ups, ripple and
// the list modifications, separation, joining and maximizing of channel
// edits, the stepwise sorts, the gap list, reel and file-name summaries,
// append and pull-up, the non-stop check, the scroll view and the quick
// trace. Long jobs run one step per call on a caller-owned job record.
// Results follow the engine's rule: 0 (or a count, an edit number) for
// success, small negative codes for failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "zekmain/PNL/timecode.h"
#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/disp/disp_scrl_data.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_data.h"

#pragma pack(push, 1)

// ------------------------------------------------------------ job records

// Edit-number bitmap: edit number n (1 .. 9999) is bit n % 32 of word n / 32.
typedef struct TAG_LM_EDITNO_BIT {
    // Numbers 0 to 10015 fit in 313 words, so 9999 lands in the last one: 9999 / 32 is 312, bit
    // 15. Edit number 100 is bit 4 of word 3. Bit 0 of word 0 belongs to no edit number.
    int32_t bits[313];
} _LoEditNoBit;
static_assert(sizeof(_LoEditNoBit) == 1252, "edit-number bitmap is 1252 bytes");

// What the last clean-up step cut from the front edit.
typedef struct TAG_LM_INFO_CLEANUP_CUT {
    uint8_t haveCut;
    // This field and cutOut lie at odd offsets. Read and write them through the record, or with
    // memcpy, and don't hand out a plain int32_t pointer to them.
    int32_t cutIn;
    int32_t cutOut;
    uint8_t tcType;
    uint32_t editMode;
} lm_info_cleanup_cut;
static_assert(sizeof(lm_info_cleanup_cut) == 14, "clean-up cut record");

// Pairwise clean-up job.
typedef struct TAG_LM_INFO_CLEANUP {
    uint16_t startNum;
    uint16_t endNum;
    // The counters here are 32 bits wide, while those of lm_info_advcleanup are 16 bits, so code
    // shared between the two jobs has to mind the narrowing.
    uint32_t totalCount;
    uint32_t finishCount;
    uint16_t frwdNum;
    uint16_t cutNum;
    // The fields before this one take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. The cut record adds 14,
    // which puts the reel name at 30 and the end at 38.
    lm_info_cleanup_cut cutInfo;
    char recordReelName[8];
} lm_info_cleanup;
static_assert(sizeof(lm_info_cleanup) == 38, "clean-up job record is 38 bytes");
// The total size alone would not notice two fields of equal size changing places, so the offsets
// of the nested record and of the name are pinned as well.
static_assert(offsetof(lm_info_cleanup, cutInfo) == 16 && offsetof(lm_info_cleanup, recordReelName) == 30,
              "clean-up job record layout");

// Advanced clean-up job: separation, join, maximize and pull-up.
typedef struct TAG_LM_INFO_ADVCLEANUP {
    uint16_t startNum;
    uint16_t endNum;
    char recorderReelName[8];
    // Sixteen bits are enough to count the 9999 entries that validOffset can hold.
    uint16_t totalCount;
    uint16_t finishCount;
    uint16_t currEditNum;
    // Packing leaves this field at offset 18, which is not a multiple of 4. The same holds for the
    // 32-bit fields after it, up to and including validOffset at 34.
    uint32_t cmpEditOffset;
    uint32_t nextEDIT;
    uint32_t editIndex;
    // For the maximize job this holds one of the LM_MAXIMIZE_ phases. It keeps the job's place
    // between calls, so a caller must not alter it between steps.
    int32_t currStatus;
    // One entry for each possible edit number, 1 to 9999, at indexes 0 to 9998. The array makes up
    // 39996 of the record's 40030 bytes, so think about stack space before declaring the record as
    // a local variable.
    uint32_t validOffset[9999];
} lm_info_advcleanup;
static_assert(sizeof(lm_info_advcleanup) == 40030, "advanced clean-up job record is 40030 bytes");
static_assert(offsetof(lm_info_advcleanup, cmpEditOffset) == 18 && offsetof(lm_info_advcleanup, validOffset) == 34,
              "advanced clean-up job record layout");

// Maximize phases (currStatus).
inline constexpr int32_t LM_MAXIMIZE_COLLECT = 0;
// LM_MAXIMIZE_COLLECT is 0, so a record cleared to zero bytes already stands in the collecting
// phase, while the two later phases have to be set explicitly.
inline constexpr int32_t LM_MAXIMIZE_NEIGHBOURS = 0x3000;
inline constexpr int32_t LM_MAXIMIZE_ACROSS = 0x3100;

// Join verdicts.
inline constexpr int32_t LM_JOIN_NEVER = 0x2000;
// Both verdicts are positive, so a test for a negative result does not catch them. Compare with
// the constants by name.
inline constexpr int32_t LM_JOIN_NOT_THIS = 0x2001;

// Sort keys, one per edit; a reel name is referred to by its byte offset
// from the start of the list buffer (inside the edit's A-roll block), so
// that the work buffer needs n x 12 / 24 / 12 / 28 bytes on every machine.
typedef struct TAG_LM_SORT_EDITNO {
    // The sort keys share this first field, but their sizes differ. In an array of keys, key 3
    // starts at byte 24 for this type and at byte 60 for lm_sort_tc, so code that walks keys must
    // know which type it has.
    uint32_t offset;
    uint16_t editNum;
    // Fills the key up to 8 bytes, so that the next key's 32-bit offset stays on a multiple of 4.
    uint16_t rsv;
} lm_sort_editno;
// The 4 added to the key size matches one uint16_t entry in each of the two index arrays of
// lm_sort_info. Sorting 1000 edits by number thus needs 12000 bytes.
static_assert(sizeof(lm_sort_editno) + 4 == 12, "edit-number sort key");

typedef struct TAG_LM_SORT_TC {
    uint32_t offset;
    TCPOS inpoint;
    TCPOS outpoint;
} lm_sort_tc;
// The key is 4 bytes plus two TCPOS, so this holds only while TCPOS takes 8 bytes: 4 + 8 + 8 + 4 =
// 24. A change to TCPOS shows up here at compile time.
static_assert(sizeof(lm_sort_tc) + 4 == 24, "timecode sort key");

typedef struct TAG_LM_SORT_BMode {
    uint32_t offset;
    // Being an offset and not a pointer, this stays 4 bytes wide and must be added to the start of
    // the same list buffer to reach the name. It is good only while that edit's A-roll block stays
    // where it was when the key was built.
    uint32_t reelName;
} lm_sort_bmode;
static_assert(sizeof(lm_sort_bmode) + 4 == 12, "B-mode sort key");

typedef struct TAG_LM_SORT_CMode {
    uint32_t offset;
    uint32_t reelName;
    TCPOS inpoint;
    TCPOS outpoint;
} lm_sort_cmode;
// Two offsets, two timecodes and the index share: 4 + 4 + 8 + 8 + 4 = 28, the largest need of the
// four sorts.
static_assert(sizeof(lm_sort_cmode) + 4 == 28, "C-mode sort key");

#pragma pack(pop)

// Stepwise sort job (in memory only; holds pointers into the caller's buffer).
typedef struct TAG_LM_SORT_INFO {
    // The step functions lm_sort_merge_getTotalSteps and lm_sort_insert_getTotalSteps answer in
    // the same 16-bit type, so a job can count no more than 65535 steps.
    uint16_t totalSteps;
    uint16_t finishSteps;
    uint16_t curEditNum;
    uint32_t buffSize;
    // The job does not own this memory. The caller keeps the buffer alive and unmoved until the
    // sort is finished, because the two index pointers below lead into it too.
    void *pSortBuff;
    // The index arrays hold 16-bit key numbers, so sorting can reorder these small entries in
    // place of whole keys. A key number is what lm_sort_key_cell_fn turns into a main cell.
    uint16_t *pSortIndexSrc;
    uint16_t *pSortIndexDst;
    uint16_t sortListLen;
    uint16_t sortTail;
} lm_sort_info;

// Key number -> main cell, handed to the relinking of a finished sort.
typedef uint32_t (*lm_sort_key_cell_fn)(const lm_sort_info *info, uint16_t key);

// One stretch of the gap list.
typedef struct TAG_LM_GAP_INFO {
    uint16_t headOfEditNum;
    uint16_t tailOfEditNum;
    TCPOS inpoint;
    TCPOS outpoint;
} lm_gap_info;
// This type lies outside the packed region, so the assertion also proves that natural alignment
// adds no padding: 2 + 2 + 8 + 8 = 20.
static_assert(sizeof(lm_gap_info) == 20 && offsetof(lm_gap_info, inpoint) == 4, "gap entry is 20 bytes");

inline constexpr uint32_t LM_GAP_MAX = 10000;

// Gap-list job (in memory only).
typedef struct TAG_LM_GAP_LIST {
    uint16_t startEdit;
    uint16_t endEdit;
    // Only the pointer is kept, unlike the clean-up records, which have a character array for the
    // name. The string must therefore outlive the whole gap job.
    const char *p_recorderReelName;
    uint32_t editMode;
    uint16_t numsOfEdits;
    uint16_t curEditNum;
    uint16_t linkTotalNum;
    // The entries are stored in the record itself and take 10000 x 20 = 200000 bytes, which is a
    // lot for a local variable.
    lm_gap_info gap[LM_GAP_MAX];
} lm_gap_list;

#pragma pack(push, 1)

// Sizes both summary tables. Changing it breaks the two table size assertions: 2 + 1000 x 12 =
// 12002 and 2 + 1000 x 36 = 36002.
inline constexpr uint32_t LM_SUMMARY_MAX = 1000;

typedef struct TAG_REEL_SUMMARY {
    // A name of the full 7 characters leaves no room for a terminator here. The byte that follows,
    // zero, is there to end it.
    char reelName[7];
    uint8_t zero;
    uint16_t editnum;
    uint16_t turns;
} REEL_SUMMARY;
static_assert(sizeof(REEL_SUMMARY) == 12, "reel summary entry");

typedef struct TAG_REEL_SUMMARY_DB {
    uint16_t total;
    REEL_SUMMARY summary[LM_SUMMARY_MAX];
} REEL_SUMMARY_DB;
static_assert(sizeof(REEL_SUMMARY_DB) == 12002, "reel summary table is 12002 bytes");

typedef struct TAG_FILENAME_SUMMARY {
    // No spare byte follows this field as one does after reelname: the next byte is already the
    // first of the reel name. A reader has to stop after 24 characters at the latest.
    char devfile[24];
    char reelname[7];
    uint8_t zero;
    uint16_t editnum;
    uint16_t turns;
} FILENAME_SUMMARY;
static_assert(sizeof(FILENAME_SUMMARY) == 36, "file-name summary entry");

typedef struct TAG_FILENAME_SUMMARY_LIST {
    uint16_t total;
    FILENAME_SUMMARY summary[LM_SUMMARY_MAX];
} FILENAME_SUMMARY_LIST;
static_assert(sizeof(FILENAME_SUMMARY_LIST) == 36002, "file-name summary table is 36002 bytes");

#pragma pack(pop)

// Quick-trace state (in memory only; 35044 bytes where a pointer has 4).
inline constexpr uint32_t LM_QKT_CELLS = 1000;
inline constexpr int32_t LM_QKT_STAGE_TRANSITION = 16;

// Where pointers have 4 bytes, the fields up to pDC take 40 bytes and the arrays 4000 + 7000 +
// 24000. With editCount that gives 35044. An 8-byte pointer changes the size, so the record must
// not be written to a file as it stands.
typedef struct TAG_LM_INFO_QUICKTRACE {
    uint16_t startNum;
    uint16_t endNum;
    uint32_t editMode;
    uint32_t srcEDLOffset;
    uint32_t srchStopEDLOffset;
    int32_t srcEDLCount;
    int32_t currStage;
    int32_t bFoundMidMaterial;
    int32_t totalCount;
    uint32_t curEditOffset;
    // The step call has no DC_DATA parameter and can reach the data only through this pointer, so
    // the caller's record has to stay valid until the trace ends.
    DC_DATA *pDC;
    uint32_t offsetSrchFrom[LM_QKT_CELLS];
    // Rows are exactly 7 bytes with no terminator of their own. A full name runs straight into the
    // next row unless reads are limited to 7 characters.
    char Reelname[LM_QKT_CELLS][7];
    char Filename[LM_QKT_CELLS][24];
    int32_t editCount;
} lm_info_quicktrace;

// -------------------------------------------- edit searches and navigation
int32_t lm_searchEditNum(lm_edit_data *pEDL, uint16_t number);
// The unsigned result cannot carry a negative failure code: a -1 would arrive as 65535, and a test
// for less than 0 would never be true. This goes for the other functions here that return
// uint16_t.
uint16_t lm_getEditNum(lm_edit_data *pEDL, int32_t pos);
uint16_t lm_getMinEditNum(lm_edit_data *pEDL);
// lm_getMaxEditNum: lm.h
uint16_t lm_getMinEditNumPart(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit);
uint16_t lm_getMaxEditNumPart(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit);

// The 32-bit signed result has room for an edit number and for a negative code. Test it before
// storing it in a uint16_t, where -1 would turn into 65535.
int32_t lm_getEditNoByTC(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos);
int32_t lm_getEditNoByTCRev(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos);
int32_t lm_getEditNoByRecTC(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos);
int32_t lm_getEditNoByPlayTC(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos);
int32_t lm_getEditNoByReel(lm_edit_data *pEDL, const char *p_reelName);
int32_t lm_getEditNoByReelRev(lm_edit_data *pEDL, const char *p_reelName);
int32_t lm_getEditNoByRecReel(lm_edit_data *pEDL, const char *p_reelName);
int32_t lm_getEditNoByRecReelRev(lm_edit_data *pEDL, const char *p_reelName);
int32_t lm_srchNoteAll(lm_edit_data *pEDL, const char *p_noteKeyword);
int32_t lm_srchNoteAllRev(lm_edit_data *pEDL, const char *p_noteKeyword);
int32_t lm_srchNoteTop(lm_edit_data *pEDL, const char *p_noteKeyword);
int32_t lm_srchNoteTopRev(lm_edit_data *pEDL, const char *p_noteKeyword);
int32_t lm_getEditNoByRmark(lm_edit_data *pEDL, int32_t bit_stat);
int32_t lm_getEditNoByRmarkRev(lm_edit_data *pEDL, int32_t bit_stat);
int32_t lm_srchPreread(lm_edit_data *pEDL);
int32_t lm_srchPrereadRev(lm_edit_data *pEDL);
int32_t lm_srchAutoTrack(lm_edit_data *pEDL, const char *reelName, const TCPOS *p_tcPos, uint32_t editMode);
int32_t lm_srchTimeTrack(lm_edit_data *pEDL, const char *p_recorderReelName, const char *p_sourceReelName);

// The result is a count, so 0 means that no edit matched and is not a failure.
int32_t lm_countRmark(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit, int32_t iREC);
int32_t lm_srchRinOrder(lm_edit_data *pEDL, const DC_DATA *pDCData, const char *szRecorderReelName);
int32_t lm_srchRinOrderWithSource(lm_edit_data *pEDL, const DC_DATA *pDCData, const char *szRecorderReelName);
int32_t lm_detectDC_Reel(const DC_DATA *pDCData, const char *szReelName);
int32_t lm_getDC_InOut(const DC_DATA *pDCData, const char *szReelName, TCPOS *pIn, TCPOS *pOut);

uint16_t lm_gotoTopEdit(lm_edit_data *pEDL);
uint16_t lm_gotoBottomEdit(lm_edit_data *pEDL);
uint16_t lm_stepFwdEdit(lm_edit_data *pEDL);
uint16_t lm_stepBackEdit(lm_edit_data *pEDL);
uint16_t lm_gotoEditNum(lm_edit_data *pEDL, uint16_t editNum);

// The play-timecode search's (and the timecode adjustment's) scaling of a
// duration by a speed in per mille, when the speed flag is set.
int32_t lm_scaleBySpeed(int32_t dur, int32_t speed);

// ------------------------------------------------- recorder time ranges
int lm_getRecorderMinTC(lm_edit_data *pEDL, const char *p_reelName, TCPOS *p_Pos);
// The return value is the status and the timecode comes back through p_Pos, so check the status
// before using the timecode. The other range functions work the same way.
int lm_getRecorderMaxTC(lm_edit_data *pEDL, const char *p_reelName, TCPOS *p_Pos);
int lm_getRecorderMinTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                            TCPOS *p_tcpos);
int lm_getRecorderMaxTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                            TCPOS *p_tcpos);
int lm_getRecorderMinSplitTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos);
int lm_getRecorderMaxSplitTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos);
int lm_getRecorderMinVideoTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos);
int lm_getRecorderMaxVideoTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos);

// --------------------------------------------- EDL image and merging
int lm_saveEDLImage(lm_edit_data *pEDL, FILE *fp);
int lm_restoreEDLImage(lm_edit_data *pEDL, FILE *fp);
// No list is passed, so the count comes from the image stream alone. It can be taken without
// touching the list in memory.
int32_t lm_countEdit_EDLimage(FILE *fp);
int lm_getRegLinkBit_EDLimage(FILE *fp, _LoLinkBit *bits);
// Fills the kind of bitmap that lm_check_mergeConds takes as editNos. That parameter is not const,
// so a caller that still needs the original bits should keep a copy.
int lm_getEditNoBit(lm_edit_data *pEDL, _LoEditNoBit *bits);
// lm_getMinRegLinkNo_Unused: lm.h
int lm_check_mergeConds(lm_edit_data *pEDL, uint32_t mainCell, uint8_t refTcType, int32_t roomCells,
                        _LoEditNoBit *editNos, int32_t renumber, int32_t tcCheck);
int lm_mergeEDL_RegLink(lm_edit_data *pEDL, FILE *imageIn, FILE *imageOut, uint16_t firstNum, uint16_t lastNum);
int lm_mergeEDL(lm_edit_data *pEDL, FILE *imageIn, FILE *imageOut, uint16_t firstNum, uint16_t lastNum);
// The source list comes first and the destination second. Both have the same type, so the compiler
// accepts them swapped.
int lm_mergeEDLonMem(lm_edit_data *pSrc, lm_edit_data *pDst, uint16_t firstNum, uint16_t lastNum);

// ------------------------------- pairwise clean-up of overwritten material
int lm_setCleanUpCount(lm_edit_data *pEDL, lm_info_cleanup *info);
// The record must go through an init call before the first step. The plain, overlap and
// recorder-reel jobs share one record type, so the compiler does not notice when the init of one
// is paired with the step of another.
int lm_initCleanUp(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, lm_info_cleanup *info);
int lm_initCleanUp_Rreel(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, lm_info_cleanup *info,
                         const char *recordReelName);
int lm_initCleanOlap(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, lm_info_cleanup *info);
int lm_stepCleanUp(lm_edit_data *pEDL, lm_info_cleanup *info);
int lm_stepCleanOlap(lm_edit_data *pEDL, lm_info_cleanup *info);
// The name is handed over again at each step, although the record has a field for one. Use the
// same name as in the init call throughout the job.
int lm_stepCleanUp_Rreel(lm_edit_data *pEDL, lm_info_cleanup *info, const char *recordReelName);
// The arguments are cell indexes and not edit numbers, and their order matters: front edit first,
// back edit second.
int lm_chkCleanUpCondition(lm_edit_data *pEDL, uint32_t frontCell, uint32_t backCell);
int lm_chkCleanOlapCondition(lm_edit_data *pEDL, uint32_t frontCell, uint32_t backCell);

// ----------------- auto clean-up of the previous edit, correction checks
int lm_autoCleanUp(lm_edit_data *pEDL, uint16_t editNum);
int lm_autoCleanUp_Rreel(lm_edit_data *pEDL, uint16_t editNum, const char *recorderReelName);
int lm_checkCorrectEdit(lm_edit_data *pEDL, DC_DATA *pDC);
int lm_chkCleanRecOver(lm_edit_data *pEDL, DC_DATA *pDC);
// 100 when the two edits are equal block by block (the second taken with the
// first's edit number), 200 otherwise or when either cell is 0.
int lm_compareEDITByType(lm_edit_data *pMemList, uint32_t memOffset, lm_edit_data *pObjList, uint32_t objOffset);

// ------------------------------ ripple, correct edit, list modifications
int lm_ripple(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit, const TCPOS *p_rippleIn,
              const TCPOS *p_rippleOut, const char *p_rReel, int32_t shiftTime);
int lm_rippleWithSource(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit, const TCPOS *p_rippleIn,
                        const TCPOS *p_rippleOut, const char *p_rReel, int32_t shiftTime);
int lm_getRippleCondition(lm_edit_data *pEDL, uint16_t editNum, const TCPOS *p_rippleIn, const TCPOS *p_rippleOut,
                          const char *p_rReel, int32_t shiftTime);
int lm_correctEdit(lm_edit_data *pEDL, DC_DATA *pDC);
int lm_updateRmark(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, int32_t bit_stat);
int lm_modifyReelName(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *oldName,
                      const char *newName);
int lm_modifyEditMode(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const DC_EMD *oldMode,
                      const DC_EMD *newMode);
int lm_modifyTimebyReel(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *reelName,
                        int32_t dur);
// The destination comes first, as with memcpy. The const on the input makes the compiler reject
// most swapped calls.
int lm_cnvTimecodeType(TCPOS *out, const TCPOS *in);
int lm_modifyTimecodeType(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *reelName,
                          uint8_t newType);
int lm_modifyEditField(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *reelName,
                       int32_t editFlag, int32_t newFieldType);

// ------------------------------------------- append edit and pull-up
uint16_t lm_getAppendEditNumber(lm_edit_data *pEDL, uint16_t desEditNum, uint16_t startEditNum,
                                uint16_t endEditNum);
int32_t lm_getAppendEditTime(lm_edit_data *pEDL, uint16_t appEditNum);
// Four edit numbers of the same type stand in a row: destination, appended edit, then start and
// end of the range. Compare lm_getAppendEditNumber, where the range follows the destination
// directly.
int lm_appendEdit(lm_edit_data *pEDL, uint16_t desEditNum, uint16_t appEditNum, uint16_t startEditNum,
                  uint16_t endEditNum);
int lm_initPullUp(lm_edit_data *pEDL, lm_info_advcleanup *p_pullInfo, uint16_t startNum, uint16_t endNum,
                  const char *p_recordReelName);
// List and record are the only inputs, so the range and the recorder reel name have to be in the
// record from lm_initPullUp. The separate, join and maximize steps follow the same pattern.
int lm_stepPullUp(lm_edit_data *pEDL, lm_info_advcleanup *p_pullInfo);

// ------------------------------ separation of multi-channel insert edits
int lm_initSeparate(lm_edit_data *pEDL, lm_info_advcleanup *info, uint16_t startNum, uint16_t endNum,
                    const char *recorderReelName);
int lm_stepSeparate(lm_edit_data *pEDL, lm_info_advcleanup *info);
int lm_copyEditByCell(lm_edit_data *pEDL, uint32_t cell);

// ----------------------------------------------- joining continuous edits
int lm_initJoin(lm_edit_data *pEDL, lm_info_advcleanup *info, uint16_t startNum, uint16_t endNum,
                const char *recorderReelName);
int lm_stepJoin(lm_edit_data *pEDL, lm_info_advcleanup *info);
// Called with cells, the edit to extend first and the candidate second. The reel name is a
// parameter because this check does not receive the job record.
int lm_chkJoinCondition(lm_edit_data *pEDL, uint32_t baseCell, uint32_t candCell, const char *recorderReelName);

// ------------------------------------------------- maximizing insert edits
int lm_initMaximize(lm_edit_data *pEDL, lm_info_advcleanup *info, uint16_t startNum, uint16_t endNum,
                    const char *recorderReelName);
int lm_stepMaximize(lm_edit_data *pEDL, lm_info_advcleanup *info);
int lm_chkMaximizeCondition(lm_edit_data *pEDL, uint32_t baseCell, uint32_t candCell);
// The record is const and the position is kept by the caller in index, which the function can move
// on between calls. validOffset ends at index 9998, so totalCount must not exceed 9999.
uint32_t lm_getNextValidOffset(const lm_info_advcleanup *info, uint32_t *index, uint32_t totalCount);
// The receiving edit comes first, the edit whose notes are read second.
int lm_unionNoteInfo(lm_edit_data *pEDL, uint32_t toCell, uint32_t fromCell);
// An edit can span several cells through its extra chain, so a block number alone does not locate
// a block. The cell it belongs to comes back through the pointer.
int lm_getNoUseBlockNoInEdit(lm_edit_data *pEDL, uint32_t mainCell, uint32_t *cell);

// ------------------------------------------------------- stepwise sorts
int lm_initSortEDLByEditNo(lm_edit_data *pEDL, lm_sort_info *info);
int lm_initSortEDLByBmode(lm_edit_data *pEDL, lm_sort_info *info);
int lm_initSortEDLByTC(lm_edit_data *pEDL, lm_sort_info *info, const char *reelName);
int lm_initSortEDLByCmode(lm_edit_data *pEDL, lm_sort_info *info);
int lm_stepSortEDLByEditNo(lm_edit_data *pEDL, lm_sort_info *info);
int lm_stepSortEDLByBmode(lm_edit_data *pEDL, lm_sort_info *info);
int lm_stepSortEDLByCmode(lm_edit_data *pEDL, lm_sort_info *info);
// lm_sort_info has no field for a reel name, so this sort takes it at the init and again at each
// step. It must stay the same, or the steps would not match the keys built at the start.
int lm_stepSortEDLByTC(lm_edit_data *pEDL, lm_sort_info *info, const char *reelName);
uint16_t lm_sort_merge_getTotalSteps(uint32_t n);
uint16_t lm_sort_insert_getTotalSteps(uint32_t n);
// The four key types differ in size, so the relinking cannot index the sort buffer by itself. The
// keyCell function supplied by the caller knows the type and finds the main cell for a key number.
int lm_sort_sortEDL(lm_edit_data *pEDL, lm_sort_info *info, lm_sort_key_cell_fn keyCell);

// ------------------------------------------------------------- gap list
int lm_initGapList(lm_edit_data *pEDL, lm_gap_list *p_gapList);
// The init call takes just the list and this record, so startEdit, endEdit, p_recorderReelName and
// editMode have to be filled in by the caller beforehand.
int lm_stepGapList(lm_edit_data *pEDL, lm_gap_list *p_gapList);
int lm_printGapList(FILE *fp, const lm_gap_list *p_gapList, const char *showStTime);

// -------------------------------------------- reel and file-name summaries
int lm_getReelSummary(lm_edit_data *pEDL, REEL_SUMMARY_DB *pReelSummary, int32_t largestNum, uint16_t startNum,
                      uint16_t endNum);
// The table is not const here, so its contents may change during printing. Note that largestNum is
// 16 bits wide here and 32 bits in lm_getReelSummary.
int lm_printReelSummary(lm_edit_data *pEDL, FILE *fp, REEL_SUMMARY_DB *pReelSummary, uint16_t largestNum,
                        uint16_t startNum, uint16_t endNum);
// No row count is passed, so the caller must provide enough rows. The row widths of 7 and 24 match
// Reelname and Filename in lm_info_quicktrace.
int lm_getReelSummary_quickTrace(lm_edit_data *pEDL, char (*reelNameArray)[7], char (*fileNameArray)[24],
                                 uint16_t startNum, uint16_t endNum);
int lm_getFileNameSummary(lm_edit_data *pEDL, FILENAME_SUMMARY_LIST *pFileNameSummary, int32_t largestNum,
                          uint16_t startNum, uint16_t endNum);

// ------------------------------------------------------- non-stop check
int lm_initNonStopCheck(lm_edit_data *pEDL, const _NS_REC_SRC *pRecSrc, _NS_REC_INF *pRecInfo, uint16_t startNum,
                        uint16_t endNum);
// The source description is passed to the init and to each step. Keep it unchanged in between, so
// that all steps judge by the same data.
int lm_stepNonStopCheck(lm_edit_data *pEDL, const _NS_REC_SRC *pRecSrc, _NS_REC_INF *pRecInfo);
int lm_chkNonStopCondition(lm_edit_data *pEDL, const _NS_REC_SRC *pRecSrc, _NS_REC_INF *pRecInfo,
                           uint32_t curOffset, uint32_t nextOffset);

// ----------------------------------------------------------- scroll view
int lm_cnvEDIT2SCRL(lm_edit_data *pEDL, uint32_t cell, SCRL_DATA *rec);
// The function has no size for rows other than n, so the caller must provide at least n records.
int32_t lm_getScrollEDLbyPos(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t startPos, uint16_t n, int32_t showAll);
int32_t lm_getScrollEDLbyPosRev(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t startPos, uint16_t n,
                                int32_t showAll);
// Starts from an edit number, where lm_getScrollEDLbyPos starts from a position. Both are
// uint16_t, so mixing them up compiles without complaint.
int32_t lm_getScrollEDL(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t editNum, uint16_t n, int32_t showAll);
int32_t lm_getScrollEDLRev(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t editNum, uint16_t n, int32_t showAll);

// ------------------------------------------------------------ quick trace
int lm_initQuickTrace(lm_edit_data *pSrc, lm_edit_data *pDst, DC_DATA *pDC, lm_info_quicktrace *info,
                      uint16_t startNum, uint16_t endNum, uint32_t editMode);
// The record keeps offsets into the lists and not the lists themselves, so pass the same two lists
// as at the init in each step.
int lm_stepQuickTrace(lm_edit_data *pSrc, lm_edit_data *pDst, lm_info_quicktrace *info);
