// The list result file "LM_LIST/lmreslist.dat": the gap list and the reel
// summary, kept in a shared file mapping so that they survive until the next
// report and the file console can save them (lm_result.cc); and the SORT,
// REEL SUMMARY and GAP LIST dialogs with the gap search in the
// list-management console (lmmod_gaplist.cc).
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm_jobs.h"

// ---- the file, as it lies on the disk (little-endian) ---------------------------------
#pragma pack(push, 1)
typedef struct _LM_RESULT_GAPLIST {
    uint16_t startEdit;
    uint16_t endEdit;
    uint32_t p_recorderReelName; // an address while searching; always 0 in the file
    uint32_t editMode;
    uint16_t numsOfEdits;
    uint16_t curEditNum;
    uint16_t linkTotalNum;
    uint16_t pad;
    lm_gap_info gap[LM_GAP_MAX];
} LM_RESULT_GAPLIST;

typedef struct _LM_RESULT_LIST {
    uint32_t valid; // bit 0 gap list, bit 1 reel summary
    LM_RESULT_GAPLIST gaplist;
    REEL_SUMMARY_DB reelsum;
    uint8_t pad[2];
} LM_RESULT_LIST;
#pragma pack(pop)
static_assert(sizeof(LM_RESULT_GAPLIST) == 200020, "gap-list block");
static_assert(offsetof(LM_RESULT_LIST, gaplist) == 4, "gap list at 4");
static_assert(offsetof(LM_RESULT_LIST, gaplist) + offsetof(LM_RESULT_GAPLIST, linkTotalNum) == 20, "count at 20");
static_assert(offsetof(LM_RESULT_LIST, gaplist) + offsetof(LM_RESULT_GAPLIST, gap) == 24, "gaps at 24");
static_assert(offsetof(LM_RESULT_LIST, reelsum) == 200024, "reel summary at 200024");
static_assert(sizeof(LM_RESULT_LIST) == 212028, "the result file is 212028 bytes");

enum : uint32_t { LM_RESULT_GAPLIST_VALID = 1u << 0, LM_RESULT_REELSUM_VALID = 1u << 1 };

// The mapping (none until lm_init_result_file made it).
extern LM_RESULT_LIST *pLmResultList;

// Makes the file in dir (ending in "/") and maps it; 1 ready, 0 failed.
int lm_init_result_file(const char *dir);
// Unmaps and closes the file (tests; the program keeps it to the end).
void lm_close_result_file();

int lm_gaplist_chk_list();
// The last gap list (the searching copy, laid out for the engine) and the
// reel-summary block of the file; none when the file is not mapped or the
// report is not valid.
lm_gap_list *lm_gaplist_get_lst();
REEL_SUMMARY_DB *lm_reelsum_get_lst();
void lm_clr_gaplist();
void lm_clr_reelsum();
// Set the report's bit, copy a whole block in when one is given, and with
// sync 1 flush the mapping and the disks; 0 when the file is not mapped.
int lm_write_gaplist(const lm_gap_list *block, int sync);
int lm_write_reelsum(const REEL_SUMMARY_DB *block, int sync);
// The gap search's working list (the engine's layout in memory).
lm_gap_list *lm_gaplist_work();

// ---- the pop-up pages ---------------------------------------------------------------
// One page of the reel summary.
typedef struct _LM_REELSUM_INFO {
    REEL_SUMMARY *dispdata; // the rows of the page
    int displine;           // rows on the page
    int pageline;
    int lastline;
    unsigned pageno;
    unsigned totalpage;
} LM_REELSUM_INFO;

// One gap of the gap list: the edits after and before it and their times.
typedef struct _LM_GAP_INFO {
    uint16_t headOfEditNum;
    uint16_t tailOfEditNum;
    TCPOS inpoint;
    TCPOS outpoint;
} LM_GAP_INFO;
constexpr int LM_GAPLIST_PAGE_MAX = 10;

typedef struct _LM_GAPLIST_MNG {
    uint8_t valid;
    uint32_t track; // bit 2 video, bits 3-18 audio channels 1-16
    int cnt;
    int cur_page;
    int total_page;
    TCPOS start;
    TCPOS end;
    LM_GAP_INFO inf[LM_GAPLIST_PAGE_MAX];
} LM_GAPLIST_MNG;

// The page shown: the reel summary's when the summary is valid (else none),
// the gap list's.
LM_REELSUM_INFO *lm_reelsum_info_get();
LM_GAPLIST_MNG *lm_gaplist_get_mng();
// The reel-summary page record whatever the summary (tests of the screen).
LM_REELSUM_INFO *lm_reelsum_info_record();
void lm_reelsum_info_init();
// Both pages empty (gap times unset), the gap dialog on its first page.
void lm_report_pages_reset();
void lm_gaplist_make_mng();
void lm_gaplist_more_mng();

// ---- dialogs --------------------------------------------------------------------------
void keycode_dlgmod_lm_sort(uint16_t key);
void keycode_dlgmod_lm_reelsum(uint16_t key);
void keycode_dlgmod_lm_gaplist(uint16_t key);
int lm_gaplist_get_function_page();
