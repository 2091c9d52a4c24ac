// What the EDL scroll view needs of the list-operation layer: the scroll
// record of one edit (or of a run of recorded edits folded into one line),
// windows of them read forward or backward from a list position, the
// conversions between edit numbers and positions, the first and last edit
// numbers and the search of the edit under a recorder timecode. All of them
// work on the internal EDL and are defined in zekmain/list_operation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm_data.h"

inline constexpr int SCRL_REEL_LEN = 7;
inline constexpr int SCRL_FILE_LEN = 24;
inline constexpr int SCRL_CROLL_MAX = 52;
inline constexpr int SCRL_NOTE_ROW_MAX = 64;
inline constexpr int SCRL_NOTE_COL_MAX = 61;

// edt_tag bits of a scroll record.
inline constexpr uint32_t SCRL_TAG_RECORDED = 0x00000001u;
inline constexpr uint32_t SCRL_TAG_AUDIO_SPLIT = 0x00000002u;
inline constexpr uint32_t SCRL_TAG_LEARN_MASK = 0x7F800000u;  // bits 23 to 30
inline constexpr uint32_t SCRL_TAG_KEYEVT = 0x00800000u;
inline constexpr uint32_t SCRL_TAG_CCR = 0x01000000u;
inline constexpr uint32_t SCRL_TAG_SWVP = 0x02000000u;
inline constexpr uint32_t SCRL_TAG_DMC = 0x04000000u;
inline constexpr uint32_t SCRL_TAG_EFFREG = 0x08000000u;
inline constexpr uint32_t SCRL_TAG_MIXER = 0x10000000u;
inline constexpr uint32_t SCRL_TAG_SWER = 0x20000000u;
inline constexpr uint32_t SCRL_TAG_GPI = 0x40000000u;
inline constexpr uint32_t SCRL_TAG_INVISIBLE = 0x80000000u;

typedef struct _SCRL_TIME {
    int32_t in;        // field counts
    int32_t out;
    uint8_t type;      // timecode type 0..4
    uint8_t in_type;   // field flags, 0 or 1
    uint8_t out_type;
    uint8_t rsv;
} SCRL_TIME;
static_assert(sizeof(SCRL_TIME) == 12 && offsetof(SCRL_TIME, type) == 8, "SCRL_TIME layout");

typedef struct _SCRL_DMC {
    int32_t speed;
    uint8_t type;  // 0 none, 1, 2
    uint8_t rsv[3];
} SCRL_DMC;
static_assert(sizeof(SCRL_DMC) == 8, "SCRL_DMC layout");

typedef struct _SCRL_FMFILE {
    uint16_t attr;   // clip attribute without its top bit
    uint8_t top;     // the top bit of the attribute
    uint8_t rsv;
    int32_t dur;     // clip duration, -1 when bit 2 of the attribute is clear
} SCRL_FMFILE;
static_assert(sizeof(SCRL_FMFILE) == 8 && offsetof(SCRL_FMFILE, dur) == 4, "SCRL_FMFILE layout");

typedef struct _SCRL_REC {
    char reel[SCRL_REEL_LEN];
    char file[SCRL_FILE_LEN];
    uint8_t rsv;
    SCRL_TIME time;
} SCRL_REC;
static_assert(sizeof(SCRL_REC) == 44 && offsetof(SCRL_REC, time) == 32, "SCRL_REC layout");

typedef struct _SCRL_ROLL {
    char reel[SCRL_REEL_LEN];
    char file[SCRL_FILE_LEN];
    uint8_t rsv;
    SCRL_TIME src_time;
    SCRL_TIME rec_time;
    SCRL_DMC dmc;
    SCRL_FMFILE fmfile;
} SCRL_ROLL;
static_assert(sizeof(SCRL_ROLL) == 72 && offsetof(SCRL_ROLL, rec_time) == 44 && offsetof(SCRL_ROLL, dmc) == 56,
              "SCRL_ROLL layout");

typedef struct _SCRL_SRC {
    char reel[SCRL_REEL_LEN];
    char file[SCRL_FILE_LEN];
    uint8_t rsv;
    SCRL_TIME time;
    SCRL_DMC dmc;
    SCRL_FMFILE fmfile;
} SCRL_SRC;
static_assert(sizeof(SCRL_SRC) == 60 && offsetof(SCRL_SRC, dmc) == 44, "SCRL_SRC layout");

typedef struct _SCRL_TRAN {
    int32_t rate;
    uint16_t ptrn;  // four BCD digits
    uint8_t dir;
    uint8_t rsv;
} SCRL_TRAN;
static_assert(sizeof(SCRL_TRAN) == 8, "SCRL_TRAN layout");

typedef struct _SCRL_SPLIT {
    uint8_t in_type;
    uint8_t rsv1[3];
    int32_t in;
    uint8_t out_type;
    uint8_t rsv2[3];
    int32_t out;
} SCRL_SPLIT;
static_assert(sizeof(SCRL_SPLIT) == 16 && offsetof(SCRL_SPLIT, out) == 12, "SCRL_SPLIT layout");

typedef struct _SCRL_NOTE {
    char data[SCRL_NOTE_ROW_MAX][SCRL_NOTE_COL_MAX];
    uint8_t line;
} SCRL_NOTE;
static_assert(sizeof(SCRL_NOTE) == 3905, "SCRL_NOTE layout");

typedef struct _SCRL_DATA {
    SCRL_REC rec;
    SCRL_ROLL aroll;
    SCRL_ROLL broll;
    SCRL_SRC croll[SCRL_CROLL_MAX];
    SCRL_SRC audio;
    SCRL_TRAN tran;
    SCRL_SPLIT split;
    SCRL_NOTE note;
    uint32_t edt_mode;
    uint32_t edt_tag;
    uint16_t edt_num;
    uint8_t eff_type;
    uint8_t key_typ;
    int32_t top;
    int32_t end;
} SCRL_DATA;
static_assert(sizeof(SCRL_DATA) == 7320, "a scroll record is 7320 bytes");
static_assert(offsetof(SCRL_DATA, croll) == 188 && offsetof(SCRL_DATA, note) == 3392 &&
                  offsetof(SCRL_DATA, edt_mode) == 7300 && offsetof(SCRL_DATA, edt_num) == 7308 &&
                  offsetof(SCRL_DATA, top) == 7312,
              "SCRL_DATA layout");

// The internal EDL (null while there is none) and the setter that names it.
lm_edit_data *lo_intGetEdl();
void lo_intUseEdl(lm_edit_data *edl);

// Up to count records going forward (backward) from a 0-based list position.
// disp 0 folds each run of consecutive recorded edits into one record with
// edt_tag bit 31 and its first and last positions in top and end; disp 1
// gives one record per edit with top = end = its position. Returns the
// number of records read; 0 for a position outside the list, an empty or
// damaged list or bad arguments.
int32_t lo_RclScrlDataPosFwd(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows);
int32_t lo_RclScrlDataPos(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows);
int32_t lo_RclScrlDataPosRev(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows);

// Edit number -> 0-based position (-1 when not in the list); position -> edit
// number (0xFFFF outside the list).
int32_t lo_CvtNumPos(uint16_t num);
uint16_t lo_CvtPosNum(int32_t pos);
// First and last edit numbers of the list, 0xFFFF when it is empty.
uint16_t lo_GetEditNumberTop();
uint16_t lo_GetEditNumberEnd();
// From the end of the list, the first edit whose recorder reel is reel and
// whose record range holds the position; 0xFFFF when none.
uint16_t lo_GetEditNumTcRev(const char *reel, const TCPOS *pos);
