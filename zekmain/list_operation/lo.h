// The list-operation layer: the one road by which the key consoles reach the
// internal EDL. The internal EDL and its backup ring with undo and redo
// (lo_int_edl.cc), the register directories linked to edits and their link
// bitmaps (lo_linkbit.cc, lo_internal_reg.cc, lo_edit_reg.cc), queries,
// checks, modifications and job drivers (lo_query.cc, lo_modify.cc), and
// storing, recalling and moving edits (lo_store.cc, lo_recall.cc).
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/lm/lm_data.h"
#include "zekmain/lm/lm_jobs.h" // _LoEditNoBit

// ---- internal EDL and backup ring --------------------------------------------

// Cells of the internal EDL: 10 MiB of 1024-byte cells.
constexpr uint32_t LO_INT_EDL_CELLS = 10240;
constexpr uint32_t LO_INT_EDL_SIZE = 0xA00000;
// Slots of the backup ring: 0 .. LO_INT_BACKUP_MAX.
constexpr int32_t LO_INT_BACKUP_MAX = 5;
constexpr int LO_INT_BACKUP_SLOTS = 6;

// System-error bits noted by the start-up and the ring (g_zek_system_error).
constexpr uint32_t LO_SYSERR_EDL_MEM = 0x80;     // "cannot alocate EDL memory."
constexpr uint32_t LO_SYSERR_EDL_RESTORE = 0x100; // "cannot restore EDL."
constexpr uint32_t LO_SYSERR_EDL_BACKUP = 0x200;  // "cannot use EDL Backup/Undo/Redo."

// Ring state; all four -1 = disk backup off.
struct lo_int_backup_info {
    int32_t curNo;   // slot holding the current state
    int32_t max;     // highest slot (5)
    int32_t undoLmt; // oldest slot undo may return to
    int32_t redoLmt; // newest slot redo may return to
};
static_assert(sizeof(lo_int_backup_info) == 16);
extern lo_int_backup_info g_loIntBackupInfo;

int lo_intInit();
lm_edit_data *lo_intGetEdl();
// Points the internal EDL at a caller's list (tests, tools); null gives the
// list of lo_intInit back.
void lo_intUseEdl(lm_edit_data *edl);
void lo_intBackupTrigger();
int lo_intBackup();
int lo_intUndoReady();
int lo_intRedoReady();
int lo_intUndo(DM_DATA *dm, DM_DATA *np);
int lo_intRedo(DM_DATA *dm, DM_DATA *np);
int lo_intReinit(const char *path);
int lo_intMakeEmpEdl(const char *path);
void lo_intDisableHDD();

// ---- link bitmaps ------------------------------------------------------------

// _LoLinkBit (zekmain/lm/lm_data.h) and _LoEditNoBit (lm_jobs.h): 313 words; link number n (1 .. 9999) is
// bit (n - 1) % 32 of word (n - 1) / 32.
constexpr int LO_LINK_BIT_WORDS = 313;

// Operation codes of llb_ope_link_bit.
enum : int {
    LLB_SET_NO = 0,
    LLB_CLEAR_NO = 1,
    LLB_IS_SET_NO = 2,
    LLB_GET_EMPTY_NO = 3,
    LLB_SET_EMPTY_NO = 4,
    LLB_GET_FILL_NO = 5,
    LLB_CLEAR_FILL_NO = 6,
};

int lo_linkBitInitBit(_LoLinkBit *bits);
int lo_linkBitSetNo(_LoLinkBit *bits, int n);
int lo_linkBitClearNo(_LoLinkBit *bits, int n);
int lo_linkBitIsSetNo(_LoLinkBit *bits, int n);
int lo_linkBitGetEmptyNo(_LoLinkBit *bits, int n);
int lo_linkBitSetEmptyNo(_LoLinkBit *bits, int n);
int lo_linkBitGetFillNo(_LoLinkBit *bits, int n);
int lo_linkBitClearFillNo(_LoLinkBit *bits, int n);
int llb_ope_link_bit(_LoLinkBit *bits, int number, int operation);
void llb_print_link_bit(const _LoLinkBit *bits);

// ---- register directories linked to edits --------------------------------------

int lo_intRegInit(const char *edl_dir);
int lo_intRegTrigger(const _LoLinkBit *add, const _LoLinkBit *del, const char *work_dir, const char *copy_target);
int lo_intRegBackup();
int lo_intRegMerge();
int lo_intRegPreBackup();
int lo_intRegUndo(const char *work_area);
int lo_intRegRedo(const char *work_area);
int lo_intRegForceDelete(const char *dir, const _LoLinkBit *bits);

// Requests recorded during a key and run by lo_intRegBackup after it.
int lo_rename_reg_path(char *dc_reg_name, char *caller_reg_name);
void lo_req_add_reg(int link, const DC_DATA *dc);
void lo_req_crct_reg(int old_link, int new_link, const DC_DATA *dc);
void lo_req_del_reg(const _LoLinkBit *bits);
void lo_req_copy_reg(uint16_t first, uint16_t last, uint16_t first_new, uint16_t last_new);
void lo_req_merge_reg(const _LoLinkBit *range, const _LoLinkBit *before, const _LoLinkBit *after,
                      const char *target_dir);
int lo_get_reg_link_bit(const char *image_path, _LoLinkBit *out, int *code);
int lo_clean_up_reg(const char *edl_dir);
void lo_post_edl_ld(int load_mode);

// ---- queries, checks, modifications ------------------------------------------------

// Edit number answered for "no edit".
constexpr uint16_t LO_NO_EDIT = 0xFFFF;

uint16_t lo_GetEditNumberMax();
// The number the list gives the first of a run of copies asked to start at
// first_new: first_new, or the highest number + 1 when it is not above it.
uint16_t lo_GetCopyFirstNumber(uint16_t first_new);
uint16_t lo_GetEditNumberMin();
uint16_t lo_GetEditNumMaxRange(uint16_t first, uint16_t last);
uint16_t lo_GetEditNumberTop();
uint16_t lo_GetEditNumberEnd();
int32_t lo_GetEditNumberNew();
uint16_t lo_GetEditNumNewRange(uint16_t n);
uint16_t lo_GetEditNumTcRev(const char *reel, const TCPOS *pos);
int lo_ChkEditNumberRange(uint16_t a, uint16_t b);
int lo_ChkEditExist();
int32_t lo_GetEditCountRange(uint16_t a, uint16_t b);
int32_t lo_GetNoRecMarkCount(uint16_t a, uint16_t b);
int32_t lo_CvtNumPos(uint16_t num);
uint16_t lo_CvtPosNum(int32_t pos);
int32_t lo_get_edt_cnt();
int lo_chk_edt_num_ext(uint16_t num);
int lo_CvtRippleRange(uint16_t a, uint16_t b, uint16_t *c, uint16_t *d);
int lo_ChkModEdit(DM_DATA *dm, uint8_t option);
int lo_ChkCorrectEdit(DM_DATA *dm, uint8_t option);

int lo_ModRecMarkOn(uint16_t num);
int lo_ModRecMark(uint16_t first, uint16_t last, int on);
int lo_ModEditMode(uint16_t num, uint32_t old_mode, uint32_t new_mode);

// ---- storing, recalling and moving edits ----------------------------------------------

int lo_StoreAppend(DM_DATA *dm, DC_DATA *dc, uint8_t option);
int lo_StoreRinOrder(DM_DATA *dm, DC_DATA *dc, uint8_t option);
int lo_CorrectEdit(DM_DATA *dm, DC_DATA *dc, uint8_t option);
int lo_InsertEdit(DM_DATA *dm, int32_t position, uint16_t num, uint8_t option);
int lo_RecallEditNumber(uint16_t num, DM_DATA *out);
int lo_RecallPosition(int32_t position, DC_DATA *out);
int lo_DeleteEditAll();

// ---- further queries, checks, modifications and job drivers ------------------------------

#include <cstdio>

struct _SCRPAD_DATA;
struct _ZEK_INIT_DATA;

uint16_t lo_GetEditNumberScr(const _SCRPAD_DATA *pad);
int lo_getTCType(lm_edit_data *list);
int lo_GetTCRecMax(TCPOS *out);
int lo_GetTCRecMin(TCPOS *out);
int lo_GetTCRecMaxRange(uint16_t first, uint16_t last, TCPOS *out);
int lo_GetTCRecMinRange(uint16_t first, uint16_t last, TCPOS *out);
int lo_GetTCRecSplitMaxRng(uint16_t first, uint16_t last, TCPOS *out);
int lo_GetTCRecSplitMinRng(uint16_t first, uint16_t last, TCPOS *out);
int lo_GetTCRecVideoMaxRng(uint16_t first, uint16_t last, TCPOS *out);
int lo_GetTCRecVideoMinRng(uint16_t first, uint16_t last, TCPOS *out);
int lo_ChkReelRange(uint16_t a, uint16_t b, const char *reel);
int lo_ChkVqeReelRange(uint16_t a, uint16_t b);
// Reel name 0 of the current aux setup (the master recorder), 7 characters
// and a terminator.
void lo_get_mst_rec_reel(char *out);
// DM edit-mode bitmap -> selector (video, audio, mode).
void lo_cvt_edit_mode(uint32_t dm_mode, DC_EMD *out);
// Temporary crosspoints that merely repeat the assignment of the init data
// become "none" (0xFFFF).
void lo_clr_tmpxpt_data(DC_SRC *src);
void lo_clr_tmpxpt(DC_DATA *dc);

int lo_ModRipple(uint16_t first, uint16_t last, const char *reel, const TCPOS *in, const TCPOS *out,
                 const TCDUR *dur);
int lo_ModRenumber(uint16_t first, uint16_t new_first, uint16_t *cur);
int lo_ModAutoRenumber();
int lo_ModReelName(uint16_t first, uint16_t last, const char *old_reel, const char *new_reel);
int lo_ModEditModeRange(uint16_t first, uint16_t last, uint32_t old_mode, uint32_t new_mode);
int lo_ModTimeCode(uint16_t first, uint16_t last, const char *reel, const TCPOS *old_tc, const TCPOS *new_tc);
int lo_ModFieldEdit(uint16_t first, uint16_t last, const char *reel, int type);
int lo_ModTmpXpt(uint16_t first, uint16_t last, const char *reel, int32_t kind, uint16_t old_xpt,
                 uint16_t new_xpt);
int lo_ModFrameCtrlMode(uint16_t first, uint16_t last, const char *reel, int32_t mode);

int lo_ModAutoCleanUp(uint16_t edit);
int lo_ModInitCleanUp(uint16_t first, uint16_t last);
int lo_ModStepCleanUp(int *code);
int lo_ModStatCleanUp(uint32_t *total, uint32_t *finished);
int lo_ModInitSeparateCleanUp(uint16_t first, uint16_t last);
int lo_ModInitJoinCleanUp(uint16_t first, uint16_t last);
int lo_ModInitMaximizeCleanUp(uint16_t first, uint16_t last);
int lo_ModInitPullupCleanUp(uint16_t first, uint16_t last);
int lo_ModInitOverlapCleanUp(uint16_t first, uint16_t last);
int lo_ModStepSeparateCleanUp(int *code, uint16_t *first, uint16_t *last);
int lo_ModStepJoinCleanUp(int *code, uint16_t *first, uint16_t *last);
int lo_ModStepMaximizeCleanUp(int *code, uint16_t *first, uint16_t *last);
int lo_ModStepPullupCleanUp(int *code, uint16_t *first, uint16_t *last);
int lo_ModStepOverlapCleanUp(int *code, uint16_t *first, uint16_t *last);
int lo_ModStatSeparateCleanUp(uint32_t *total, uint32_t *finished);
int lo_ModStatJoinCleanUp(uint32_t *total, uint32_t *finished);
int lo_ModStatMaximizeCleanUp(uint32_t *total, uint32_t *finished);
int lo_ModStatPullupCleanUp(uint32_t *total, uint32_t *finished);
int lo_ModStatOverlapCleanUp(uint32_t *total, uint32_t *finished);
int lo_ModSortEditNumber();
int lo_ModSortRecTimeCode(const char *reel);
int lo_ModSortBMode();
int lo_ModSortCMode();
const lm_info_cleanup *lo_get_cleanup_data();
lm_info_advcleanup *lo_get_adv_clnup_data();

// ---- further recalls, moves, merging and report drivers -----------------------------------

// Reel names of the aux setup (73 x 7), refreshed before every recall.
extern uint8_t lo_reel_data[73 * 7];
void lo_cvt_reel_data();
int lo_rcl_edt_num(uint16_t num, const uint8_t *reels, DC_DATA *dc);
int lo_RecallOffset(const DM_DATA *dm, int offset, DM_DATA *out);
int lo_RecallTimeCode(const DM_DATA *dm, const char *reel, const TCPOS *tc, DM_DATA *out);
int lo_RecallReelName(const DM_DATA *dm, const char *reel, DM_DATA *out);
int lo_RecallNoteKeyword(const DM_DATA *dm, const char *keyword, DM_DATA *out);
int lo_RecallRecReelName(const DM_DATA *dm, const char *reel, DM_DATA *out);
int lo_RecallTimeTrack(const DM_DATA *dm, const char *reel, const char *tc_text, DM_DATA *out);
int lo_RecallEdtModRecTimeCode(const DM_DATA *dm, uint32_t edit_mode, const char *reel, const TCPOS *tc,
                               DM_DATA *out);
int lo_RecallRecTimeCode(const DM_DATA *dm, const char *reel, const TCPOS *tc, DM_DATA *out);
int lo_RecallPlyTimeCode(const DM_DATA *dm, const char *reel, const TCPOS *tc, DM_DATA *out);
int32_t lo_RclScrlDataNum(uint16_t num, int32_t count, int32_t disp, SCRL_DATA *rows);
int32_t lo_RclScrlDataPos(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows);
int32_t lo_RclScrlDataPosFwd(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows);
int32_t lo_RclScrlDataPosRev(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows);
int lo_DeleteEditNumber(uint16_t first, uint16_t last, uint16_t *next);
int lo_MoveEdit(uint16_t first, uint16_t last, uint16_t after);
int lo_CopyRegEdit(uint16_t first, uint16_t last, uint16_t after, uint16_t first_new);
int lo_AppendEdit(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
int lo_MergePreChk(const char *path);
int lo_MergeEdit(uint16_t first, uint16_t last, const char *edl_dir, const char *image_path, const char *out_path,
                 int *code);
int lo_GapList_init(lm_gap_list *gap, uint32_t edit_mode);
int lo_GapList_step(lm_gap_list *gap, int *code);
int lo_GapList_print(FILE *fp, const lm_gap_list *gap);
int lo_ReelSummary(uint16_t first, uint16_t last, REEL_SUMMARY_DB *table);
int lo_ReelSummary_print(FILE *fp, REEL_SUMMARY_DB *table, uint16_t first, uint16_t last);
int lo_QuickTrace_init(lm_edit_data *tmp, lm_info_quicktrace *job, uint32_t mode, int *code);
int lo_QuickTrace_step(lm_edit_data *tmp, lm_info_quicktrace *job, int *code);
