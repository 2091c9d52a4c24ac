// Extended EDL text: the line primitives and line kinds shared by every text
// format of the family, the input normaliser, the reel-name fields, the
// column templates of the extended format, its writer and row writers, its
// line and source-row readers, the GPI line reader, the load records with
// their assemble / replace / timecode-shift machinery and the stepwise
// loaders. One EDL text job (a write, or a load between its init and its
// last step) runs at a time: the functions below keep process-wide state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_data.h"

// ------------------------------------------------------------ line framing

inline constexpr int LM_LINE_MAX = 140;              // reader's line buffer
inline constexpr int LM_HEADER_SCAN = 480;           // header search window
inline constexpr int LM_EDIT_NUM_MAX = 9999;
extern const char gcLineTerminator[3];               // 0x0D 0x0A 0x0F
extern const char gcEditTerminator[1];               // 0x00 before each edit
extern int gOutputInPrinters;                        // 0 file mode, 1 printer mode

// Load / write status codes shared by the family.
inline constexpr int LM_LOAD_MORE = 10;              // an edit was loaded, more follow
inline constexpr int LM_LOAD_LAST = 50;              // the last edit was loaded
inline constexpr int LM_ERR_FILE = LM_FILE_FAILED;   // no file / file not positionable
inline constexpr int LM_ERR_TCTYPE = LM_FRAME_RATE_MISMATCH; // 25/24-frame mixed with another type
inline constexpr int LM_ERR_DESC = LM_BAD_ARGUMENT;  // null descriptor / buffer

// ------------------------------------------------------------ column templates
// Each template is the blank-filled image of one line; columns count from 1
// in the comments. Writers fill a template and write sizeof() bytes (then the
// line end); readers take the same columns from a normalised line.

#pragma pack(push, 1)

typedef struct TAG_LM_FIELD_HEADER {
    char line10[5];  // 0x00 0x00 0x0D 0x0A 0x0F
    char lineAt[1];  // "@"
    char line20[40]; // blanks (comment)
    char line25[3];
    char line30[79]; // "-" x 79
    char line35[3];
    char line40[3];
    char line50[3];
    char line60[3];
    char line70[3];
} TAG_LM_FIELD_HEADER;
static_assert(sizeof(TAG_LM_FIELD_HEADER) == 143, "header block is 143 bytes");
static_assert(offsetof(TAG_LM_FIELD_HEADER, line25) == 46 && offsetof(TAG_LM_FIELD_HEADER, line30) == 49 &&
                  offsetof(TAG_LM_FIELD_HEADER, line70) == 140,
              "header block layout");

typedef struct TAG_LM_FIELD_XSOURCE {
    char id[5];               // 1-5
    char reelname[7];         // 6-12
    char editMode1[6];        // 13-18
    char editType[4];         // 19-22
    char pattern[3];          // 23-25
    char split[7];            // 26-32
    char playInPoint[12];     // 33-44
    char playOutPoint[12];    // 45-56
    char recorderInPoint[12]; // 57-68
    char recorderOutPoint[12];// 69-80
    char reserve[4];          // 81-84
    char slowSpeed[10];       // 85-94
    char editMode2[5];        // 95-99
    char color[2];            // 100-101
    char videoXpt[9];         // 102-110
    char audioXpt[9];         // 111-119
    char recorder[3];         // 120-122
    char player[3];           // 123-125
    char audioSource[4];      // 126-129
    char fieldEditing[3];     // 130-132
} TAG_LM_FIELD_XSOURCE;
static_assert(sizeof(TAG_LM_FIELD_XSOURCE) == 132, "X Source line is 132 characters");
static_assert(offsetof(TAG_LM_FIELD_XSOURCE, playInPoint) == 32 && offsetof(TAG_LM_FIELD_XSOURCE, slowSpeed) == 84 &&
                  offsetof(TAG_LM_FIELD_XSOURCE, audioXpt) == 110 && offsetof(TAG_LM_FIELD_XSOURCE, fieldEditing) == 129,
              "X Source columns");

typedef struct TAG_LM_FIELD_YSOURCE {
    char id[5];               // 1-5
    char reelname[7];         // 6-12
    char editMode1[6];        // 13-18
    char editType[3];         // 19-21
    char pattern[5];          // 22-26
    char transition[6];       // 27-32
    char playInPoint[12];     // 33-44
    char playOutPoint[12];    // 45-56
    char recorderInPoint[12]; // 57-68
    char recorderOutPoint[12];// 69-80
    char reserve[4];          // 81-84
    char slowSpeed[10];       // 85-94
    char editMode2[5];        // 95-99
    char color[2];            // 100-101
    char editType2[9];        // 102-110
    char audioXpt[12];        // 111-122
    char player[3];           // 123-125
    char audioSource[4];      // 126-129
    char fieldEditing[3];     // 130-132
} TAG_LM_FIELD_YSOURCE;
static_assert(sizeof(TAG_LM_FIELD_YSOURCE) == 132, "Y Source line is 132 characters");
static_assert(offsetof(TAG_LM_FIELD_YSOURCE, pattern) == 21 && offsetof(TAG_LM_FIELD_YSOURCE, editType2) == 101 &&
                  offsetof(TAG_LM_FIELD_YSOURCE, player) == 122,
              "Y Source columns");

typedef struct TAG_LM_FIELD_ZSOURCE {
    char id[5];               // 1-5
    char reelname[7];         // 6-12
    char editMode1[20];       // 13-32
    char playInPoint[12];     // 33-44
    char playOutPoint[12];    // 45-56
    char recorderInPoint[12]; // 57-68
    char recorderOutPoint[12];// 69-80
    char reserve[4];          // 81-84
    char slowSpeed[10];       // 85-94
    char editMode2[5];        // 95-99
    char color[2];            // 100-101
    char videoXpt[9];         // 102-110
    char audioXpt[12];        // 111-122
    char player[7];           // 123-129
    char audioSource[3];      // 130-132
} TAG_LM_FIELD_ZSOURCE;
static_assert(sizeof(TAG_LM_FIELD_ZSOURCE) == 132, "Z Source line is 132 characters");
static_assert(offsetof(TAG_LM_FIELD_ZSOURCE, playInPoint) == 32 && offsetof(TAG_LM_FIELD_ZSOURCE, audioSource) == 129,
              "Z Source columns");

typedef struct TAG_LM_FIELD_GPI {
    char id[7];              // 1-7 (number in 1-4)
    char gpiMark[4];         // 8-11 "GPI"
    char port[10];           // 12-21 (number in 12-13)
    char reference[5];       // 22-26 "REEL" / "RA"
    char reel[30];           // 27-56
    char eventTime[27];      // 57-83 (time in 57-67)
    char waitField[4];       // 84-87
    char sustain[6];         // 88-93
    char repeatMode[4];      // 94-97 "RPT"
    char repeatTime[5];      // 98-102
    char repeatInterval[11]; // 103-113
} TAG_LM_FIELD_GPI;
static_assert(sizeof(TAG_LM_FIELD_GPI) == 113, "GPI line is 113 characters");
static_assert(offsetof(TAG_LM_FIELD_GPI, eventTime) == 56 && offsetof(TAG_LM_FIELD_GPI, repeatInterval) == 102,
              "GPI columns");

typedef struct TAG_LM_FIELD_SPLIT {
    char split[10];     // 1-10 "SPLIT-IN" / "SPLIT-OUT"
    char dataField[10]; // 11-20
    char sp1[1];
    char ch2Field[10];  // 22-31
    char sp2[1];
    char ch3Field[10];  // 33-42
    char sp3[1];
    char ch4Field[10];  // 44-53
} TAG_LM_FIELD_SPLIT;
static_assert(sizeof(TAG_LM_FIELD_SPLIT) == 53 && offsetof(TAG_LM_FIELD_SPLIT, ch4Field) == 43,
              "SPLIT line is 53 characters");

typedef struct TAG_LM_FIELD_SPLITEX {
    char split[12];     // 1-12 "SPLIT-EXIN" / "SPLIT-EXOUT"
    char dataField[12]; // 13-24
    char ch2Field[12];  // 25-36
    char ch3Field[12];  // 37-48
    char ch4Field[12];  // 49-60
} TAG_LM_FIELD_SPLITEX;
static_assert(sizeof(TAG_LM_FIELD_SPLITEX) == 60 && offsetof(TAG_LM_FIELD_SPLITEX, ch4Field) == 48,
              "SPLIT-EX line is 60 characters");

// Source lines of the 2444 dialect: 99 columns, of which 1-98 are written.
typedef struct TAG_LM_FIELD_XSOURCE2444 {
    char id[4];                // 1-4 "%.3d"
    char reelname[7];          // 5-11
    char editMode1[6];         // 12-17
    char editType[5];          // 18-22
    char pattern[3];           // 23-25
    char split[7];             // 26-32
    char playInPoint[12];      // 33-44
    char playOutPoint[12];     // 45-56
    char recorderInPoint[12];  // 57-68
    char recorderOutPoint[12]; // 69-80
    char reserve[3];           // 81-83
    char slowSpeed[11];        // 84-94
    char editMode2[5];         // 95-99
} TAG_LM_FIELD_XSOURCE2444;
typedef struct TAG_LM_FIELD_YSOURCE2444 {
    char id[4];
    char reelname[7];
    char editMode1[6];
    char editType[4];          // 18-21
    char pattern[5];           // 22-26
    char transition[6];        // 27-32
    char playInPoint[12];
    char playOutPoint[12];
    char recorderInPoint[12];
    char recorderOutPoint[12];
    char reserve[3];
    char slowSpeed[11];
    char editMode2[5];
} TAG_LM_FIELD_YSOURCE2444;
typedef struct TAG_LM_FIELD_ZSOURCE2444 {
    char id[4];
    char reelname[7];
    char editMode1[21];        // 12-32
    char playInPoint[12];
    char playOutPoint[12];
    char recorderInPoint[12];
    char recorderOutPoint[12];
    char reserve[3];
    char slowSpeed[11];
    char editMode2[5];
} TAG_LM_FIELD_ZSOURCE2444;
// CMX event lines (92 columns), SPLIT line (32) and the audio field (13).
typedef struct TAG_LM_FIELD_XSOURCE_CMX {
    char id[5];                // 1-5, "%.3d" in 1-3
    char reelname[5];          // 6-10
    char editMode1[7];         // 11-17
    char editType[9];          // 18-26
    char playInPoint[12];      // 27-38
    char playOutPoint[12];     // 39-50
    char recorderInPoint[12];  // 51-62
    char recorderOutPoint[12]; // 63-74
    char reserve[5];           // 75-79
    char audio[13];            // 80-92
} TAG_LM_FIELD_XSOURCE_CMX;
typedef struct TAG_LM_FIELD_YSOURCE_CMX {
    char id[5];
    char reelname[5];
    char editMode1[7];
    char editType[1];          // 18
    char pattern[4];           // 19-22
    char transition[4];        // 23-26
    char playInPoint[12];
    char playOutPoint[12];
    char recorderInPoint[12];
    char recorderOutPoint[12];
    char reserve[5];
    char audio[13];
} TAG_LM_FIELD_YSOURCE_CMX;
typedef struct TAG_LM_FIELD_SPLIT_CMX {
    char id[7];       // 1-7 "SPLIT:"
    char channel[13]; // 8-20 "AUDIO DELAY=" / "VIDEO DELAY="
    char inpoint[12]; // 21-32
} TAG_LM_FIELD_SPLIT_CMX;
typedef struct TAG_LM_FIELD_AUDIO_CMX {
    char id[6];  // 80-85 "AUD"
    char A3[6];  // 86-91
    char A4[1];  // 92
} TAG_LM_FIELD_AUDIO_CMX;
static_assert(sizeof(TAG_LM_FIELD_XSOURCE_CMX) == 92 && sizeof(TAG_LM_FIELD_YSOURCE_CMX) == 92 &&
                  sizeof(TAG_LM_FIELD_SPLIT_CMX) == 32 && sizeof(TAG_LM_FIELD_AUDIO_CMX) == 13,
              "CMX line templates");
static_assert(offsetof(TAG_LM_FIELD_XSOURCE_CMX, playInPoint) == 26 &&
                  offsetof(TAG_LM_FIELD_XSOURCE_CMX, audio) == 79 &&
                  offsetof(TAG_LM_FIELD_YSOURCE_CMX, transition) == 22,
              "CMX event line columns");

// VQE line of the 2744 dialect (18 columns, 17 written).
typedef struct TAG_LM_FIELD_VQE {
    char id[4];     // 1-4 "VQE"
    char effNO[9];  // 5-13 "EFF-NO"
    char effect[5]; // 14-18 register number
} TAG_LM_FIELD_VQE;
static_assert(sizeof(TAG_LM_FIELD_VQE) == 18 && offsetof(TAG_LM_FIELD_VQE, effect) == 13, "VQE line");

static_assert(sizeof(TAG_LM_FIELD_XSOURCE2444) == 99 && sizeof(TAG_LM_FIELD_YSOURCE2444) == 99 &&
                  sizeof(TAG_LM_FIELD_ZSOURCE2444) == 99,
              "2444 source lines are 99 characters");
static_assert(offsetof(TAG_LM_FIELD_XSOURCE2444, split) == 25 && offsetof(TAG_LM_FIELD_XSOURCE2444, playInPoint) == 32 &&
                  offsetof(TAG_LM_FIELD_XSOURCE2444, slowSpeed) == 83 &&
                  offsetof(TAG_LM_FIELD_XSOURCE2444, editMode2) == 94 &&
                  offsetof(TAG_LM_FIELD_YSOURCE2444, pattern) == 21 &&
                  offsetof(TAG_LM_FIELD_YSOURCE2444, transition) == 26 &&
                  offsetof(TAG_LM_FIELD_ZSOURCE2444, playInPoint) == 32,
              "2444 source line columns");

#pragma pack(pop)

// The key-out extension of a KEY FADE OUT edit (key type 11): the transition
// as played at the A roll's speed. A speed below 1000 in magnitude scales by
// 1000 / speed (the whole-number divisor speed / 1000 would be 0). Writer and
// reader use this one helper so that a written file reads back unchanged.
inline int32_t lm_keyOutExtension(int32_t transitionRate, uint8_t speedFlag, int32_t speed) {
    if (speedFlag == 0 || speed == 0) return 0;
    if (speed > -1000 && speed < 1000) return (int32_t)((int64_t)transitionRate * 1000 / speed);
    return transitionRate / (speed / 1000);
}

// ------------------------------------------------------------ line reading and line kinds

int lm_line_terminate(FILE *fp);
int lm_getlineXpri(FILE *fp, char *szLine, int *len, int *bNewEdit, int *bFinished, int *bIgnored,
                   int *bytesPerLine, uint16_t *pEditNumber);
int lm_getline(FILE *fp, char *szLine, int *len, int *bNewEdit, int *bFinished, int *bIgnored, int *bytesPerLine);
int lm_skipHeader(FILE *fp, int32_t *p_offset);
int32_t lm_GetNextReadingPos(FILE *fp, int32_t offset);
int lm_getLinesInExtraAtPos(FILE *fp, int32_t offset);
uint16_t lm_GetBlockTypeInEdit(lm_edit_data *pListHead, lm_edit_data *pThis, const uint8_t *pSrcBlock);
void lm_printf_exit(const char *szLineType, const char *szField, const char *szMsg);
int lm_trim_blank(char *szDst, const char *szSrc, int iSize);
int lm_getCommentEDL(FILE *fp, char *pComment);
int lm_setCommentEDL(FILE *fpOut, FILE *fpIn, const char *pComment);

// Kind test of a reader-table row: the row's name, the line, the edit's
// X-source and Y-source flags. Non-zero for a match.
typedef int (*FN_LM_ISKINDOF)(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
int lm_isKindOfXSource(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
int lm_isKindOfYSource(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
int lm_isKindOfZSource(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
int lm_isKindOfLearn(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
int lm_isKindOf(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
int lm_isKindOfUnknown(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
// Kind tests of the extended reader table (line readers).
int lm_isKindOfYSource_Ex(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);
int lm_isKindOfGPI_Ex(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist);

int trimRight(const char *szBuff, int iSize);
int32_t lm_getSpeedFrmStr(const char *szSpeed, int iSize);

// ------------------------------------------------------------ input normaliser

enum LM_LINE_TYPE : int {
    LM_XSOURCE_LINE = 0,
    LM_YSOURCE_LINE = 3,
    LM_ZSOURCE_LINE = 6,
    LM_EXTRA_LINE = 9,
    LM_NOTE_LINE = 10,
    LM_BLOCK_LINE = 11,
    LM_GPI_LINE = 12,
    LM_LEARN_LINE = 13,
    LM_TITLE_LINE = 14,
    LM_TOTAL_LINE = 15,
    LM_END_LINE = 16,
    LM_MASTER_LINE = 17,
    LM_RECORDER_LINE = 18,
    LM_DECISION_BASE_LINE = 19,
    LM_RECORD_MP_LINE = 20,
    LM_SPLIT_LINE = 21,
    LM_SPLITEX_LINE = 22,
    LM_DSK_LINE = 23,
    LM_VQE_LINE = 24,
    LM_FIELD_LINE = 25,
    LM_TIME_CODE_LINE = 26,
    LM_SPEED_LINE = 27,
    LM_LINE_TYPE_MAX = 28,
};

enum LM_FIELD_TYPE : int {
    LM_FIELD_STRING = 0,
    LM_FIELD_NUMBER = 1,
    LM_FIELD_TIME_CODE = 2,
    LM_FIELD_TRANSITION_SPLIT = 3,
    LM_FIELD_GRIDED = 4,
    LM_FIELD_FIXED = 5,
};

enum LM_OPTIONAL_SECTION : int {
    LM_OPTION_EDIT_MODE_1 = 0,
    LM_OPTION_EDIT_TYPE = 1,
    LM_OPTION_SLOW_SPEED = 2,
    LM_OPTION_EDIT_MODE_2 = 3,
    LM_OPTION_EDIT_MODE_3 = 4,
    LM_OPTION_RECORDER = 5,
    LM_OPTION_PLAYER = 6,
    LM_OPTION_AUDIO_SOURCE = 7,
    LM_OPTION_FIELD_EDITING = 8,
    LM_OPTION_GPI_REFERENCE = 9,
    LM_OPTION_EXTRA_CH = 10,
    LM_OPTION_EDIT_TYPE_2 = 11,
    LM_OPTION_SPLITINEX = 12,
    LM_OPTION_EFFECT_TYPE = 13,
    LM_OPTION_EDIT_COLOR = 14,
    LM_FIXED_MASTER_RECORDER_REEL = 15,
    LM_FIXED_RECORDER_REEL = 16,
    LM_FIXED_TIME_CODE_MODULE = 17,
    LM_OPTION_MAX = 18,
    LM_OPTION_SPLITIN = 18,
    LM_OPTION_PATTERN = 18,
    LM_OPTION_TRANSITION = 18,
    LM_OPTION_GPI_REEL_NAME = 18,
    LM_OPTION_LEARN_MARK = 18,
    LM_OPTION_SPLITEX_A1 = 18,
    LM_OPTION_SPLITEX_A2 = 18,
    LM_OPTION_SPLITEX_A3 = 18,
};

enum LM_GRIDED : int {
    LM_GRIDED_SECTION_EDIT_MODE_1 = 0,
    LM_GRIDED_SECTION_EDIT_MODE_2 = 1,
    LM_GRIDED_SECTION_EDIT_MODE_3 = 2,
    LM_GRIDED_MAX = 3,
};

inline constexpr int LM_STD_SECTIONS = 20;
inline constexpr int LM_DATA_SECTIONS = 64;

typedef struct SECTION_DESC {
    uint8_t begin_pos; // column counted from 0
    uint8_t length;
} SECTION_DESC;

typedef struct DATA_SECTION_DESC {
    int8_t option_type; // 0xFF: no field
    int8_t field_type;
    SECTION_DESC sec_desc;
    union {
        uint16_t id; // grid number of a grid field
        uint16_t reserved;
    } un;
} DATA_SECTION_DESC;

typedef struct _standard_line_descriptor {
    int type; // LM_LINE_TYPE
    int total;
    DATA_SECTION_DESC data_sec[LM_STD_SECTIONS];
} STD_LINE_DESC;

typedef struct DATA_LINE_DESC {
    DATA_SECTION_DESC data_sec[LM_DATA_SECTIONS];
    uint16_t data_sec_count;
    char *pSource;
    int source_size;
    int reserved;
} DATA_LINE_DESC;

// Grid units of an edit-mode field, the grids by line type plus grid number,
// and the keyword sets by option set.
typedef struct _grid_unit {
    char data[32];
    uint16_t offset; // where the unit goes within the field
    uint8_t size;
} GRID_UNIT;
static_assert(sizeof(GRID_UNIT) == 36, "grid unit is 36 bytes");
typedef struct _grid_desc {
    uint8_t length; // field width
    const GRID_UNIT *pgu;
    uint8_t total;
} GRID_DESC;
typedef struct _key_set {
    char data[31];
    uint8_t size;
} KEY;
static_assert(sizeof(KEY) == 32, "key is 32 bytes");
typedef struct _data_set {
    KEY key[32];
    int total;
} CHARA_SET;
inline constexpr int LM_GRID_DESC_ROWS = 10;
extern const GRID_DESC g_grid_desc[LM_GRID_DESC_ROWS];
extern const CHARA_SET g_chara_set_group[LM_OPTION_MAX + 1];
extern const GRID_UNIT g_gu_edit_mode_1[6];
extern const GRID_UNIT g_gu_edit_mode_2[2];
extern const GRID_UNIT g_gu_edit_mode_3[4];
extern const GRID_UNIT g_gu_extra_ch[8];

int lm_getStdLineDesc(int lineType, const int8_t *pOption_type, const int8_t *pField_type, const uint8_t *pBegin_pos,
                      const uint8_t *pLength, int total, STD_LINE_DESC *pStdLineDesc);
int lm_getStdXSourceLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdYSourceLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdZSourceLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdExtraLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdNoteLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdBlockLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdGPILineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdLearnLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdTotalLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdEndLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdMasterLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdRecorderLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdDecBaseLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdRecMPLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdSplitLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdSplitExLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdDskLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdVqeLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdFieldLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdTimeCodeLineDesc(STD_LINE_DESC *pStdLineDesc);
int lm_getStdSpeedLineDesc(STD_LINE_DESC *pStdLineDesc);
// szBuffer holds at least 140 characters: the normalised line is written back at that width.
int lm_input_format(char *szBuffer, int size, STD_LINE_DESC *pStdLineDesc);
int lm_analysDataSection(char *pSourceData, int count, DATA_LINE_DESC *pDataLineDesc);
int lm_standardize(DATA_LINE_DESC *pDataLineDesc, STD_LINE_DESC *pStdLineDesc);
int lm_check_field_type(const char *data, int size);
int lm_check_string_chara(const char *data, int size, int set);
// szLineBuff holds at least 133 characters (132 for a Z line).
int lm_moveLineSource(char *szLineBuff, int szType);

// ------------------------------------------------------------ reel-name fields

extern int gAliasEnable;          // 1 while a write or load in alias mode runs
extern char gXjlReel[10][7];      // aliases of the internal names that can carry one

#pragma pack(push, 1)
typedef struct TAG_LM_INFO_CMX {
    const char **tblReelName; // 999 entries: entry n - 1 is the reel written as number n
    uint16_t iNumOfReelNum;
} LM_INFO_CMX;
#pragma pack(pop)
inline constexpr int LM_CMX_REEL_MAX = 999;

int lm_reelNameDump(const char *szReelName, char *szDst);
int lm_reelNameLoad(const char *szReelName, char *szDst);
int lm_reelNameLoad2744(const char *szReelName, char *szDst);
// In alias mode: the index (0-9) of the internal name equal to the reel when
// its alias field is set; else -1.
int lm_aliasOfReel(const char *szReelName);
int lm_initAliasTable(lm_edit_data *pList, uint32_t iSrchFrom, int iCount, const char *p_reelAliasTable);
int lm_setReelNameTable(lm_edit_data *pEDL, const char **szReelNameBuf, uint32_t startOffset, int iPod,
                        int *iNumOfReelNum);
int lm_reelNameCnvNum(const char *szSrc);
// 0, or -1 when the name would be the 1000th numbered reel (nothing written).
int lm_reelNameCnvDump(char *szDst, const char *szSrc, LM_INFO_CMX *pInfoCmx);

// Reel codes of the 2444 dialect: aliases, "BLK", the reel's own number, or a
// number handed out for the duration of one write (slot n - 1 is number n).
#pragma pack(push, 1)
typedef struct TAG_LM_INFO_XJL2444 {
    const char **tblReelName;  // 9999 slots
    uint16_t iNumOfReelNum;
} LM_INFO_XJL2444;
#pragma pack(pop)
inline constexpr int LM_XJL2444_REEL_MAX = 9999;
int lm_setReelNameTable_Xjl2444(lm_edit_data *pEDL, const char **szReelNameBuf, uint32_t startOffset, int iPod,
                                int *iNumOfReelNum);
int lm_reelNameCnvNum_Xjl2444(const char *szSrc);
int lm_reelNameCnvDump_Xjl2444(char *szDst, const char *szSrc, LM_INFO_XJL2444 *pInfoXjl2444);
int lm_reelNameCnvLoad(char *szDst, const char *szSrc);

// ------------------------------------------------------------ writer and row writers

// Row writer of the extended writer's table: file, block, list, the edit's
// main cell and the address of the edit's audio flag (set by a row that
// writes "AS"; may be null). Returns 1 (0 when nothing could be
// written), -1 on a failed write.
typedef int (*FN_LM_WRITETOEXTRA)(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit,
                                  int *bAudio);
typedef struct TAG_LM_OUT_EXTRA {
    char szTitle[15];
    uint16_t blockType;
    FN_LM_WRITETOEXTRA fpWriteOut;
} TAG_LM_OUT_EXTRA;
inline constexpr int LM_OUT_ROWS = 17;
extern const TAG_LM_OUT_EXTRA lmOut[LM_OUT_ROWS];

// Every writer reports a failed write (short write, full medium) as -1 (the
// top-level writers as their error status): a file that could not be written
// is never a success.
int lm_dumpEDL(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit);
int lm_dumpEDL_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_recordReelName);
// The 2444 dialect writer and its rows. Edits numbered above 999, without an
// A roll, or recording only channels above A4 are left out.
typedef int (*FN_LM_WRITETOEXTRA2444)(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit,
                                      int *bAudio, LM_INFO_XJL2444 *pInfoXjl2444);
typedef struct TAG_LM_OUT_EXTRA2444 {
    char szTitle[15];
    uint16_t blockType;
    FN_LM_WRITETOEXTRA2444 fpWriteOut;
} TAG_LM_OUT_EXTRA2444;
inline constexpr int LM_OUT2444_ROWS = 14;
extern const TAG_LM_OUT_EXTRA2444 lmOut2444[LM_OUT2444_ROWS];
int lm_dumpEDL2444(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit);
int lm_dumpEDL2444_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_recordReelName);
int lm_dumpEDL2444_Alias(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_reelAliasTable);
int lm_WriteTitleOfExtra2444(lm_basis *pBasisBlock, FILE *fp);
int lm_WriteMasterOfExtra2444(lm_basis *pFirstEditBasisBlock, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444);
int lm_WriteMasterOfExtra2444_Rreel(const char *p_recordReelName, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444);
int lm_WriteRecorderOfExtra2444(lm_basis *pBasisBlock, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444);
int lm_WriteCellToExtra2444(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, lm_edit_data *pListHead, int *bAudio,
                            FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444);
int lm_WriteGPIToExtra2444(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444);
int lm_GPIExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                       LM_INFO_XJL2444 *pInfoXjl2444);
int lm_ExtendGPIExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                             LM_INFO_XJL2444 *pInfoXjl2444);
int lm_NoteExtraOut2444(FILE *, uint8_t *, lm_edit_data *, lm_edit_data *, int *, LM_INFO_XJL2444 *);
int lm_ARowExtraOut2444(FILE *, uint8_t *, lm_edit_data *, lm_edit_data *, int *, LM_INFO_XJL2444 *);
int lm_BRowExtraOut2444(FILE *, uint8_t *, lm_edit_data *, lm_edit_data *, int *, LM_INFO_XJL2444 *);
int lm_CRowExtraOut2444(FILE *, uint8_t *, lm_edit_data *, lm_edit_data *, int *, LM_INFO_XJL2444 *);
int lm_AudioExtraOut2444(FILE *, uint8_t *, lm_edit_data *, lm_edit_data *, int *, LM_INFO_XJL2444 *);
int lm_KFillExtraOut2444(FILE *, uint8_t *, lm_edit_data *, lm_edit_data *, int *, LM_INFO_XJL2444 *);
int lm_KSourceExtraOut2444(FILE *, uint8_t *, lm_edit_data *, lm_edit_data *, int *, LM_INFO_XJL2444 *);

// The CMX writer. Edits numbered 1000 or more, without an A roll or without
// a channel in V, A1-A4 (or an assemble) are left out. A write that failed
// answers LM_ERR_FILE; more reels than CMX reel numbers answer -1.
extern const char gcLineTerminatorCMX[2];
extern uint8_t outTcType;  // timecode type of the last FCM decision
int lm_dumpEDL_CMX(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit);
int lm_dumpEDL_CMX_Alias(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_reelAliasTable);
int lm_out_cmx_Term(FILE *fp);
int lm_out_cmx_Title(FILE *fp, lm_edit_data *pListHead);
int lm_out_cmx_TimeCode(FILE *fp, uint8_t tcTypeRecorder, uint8_t tcTypeTarget, int bInit);
int lm_out_cmx_Split(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit);
int lm_out_cmx_MultiSplit(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit);
int lm_out_cmx_ARow(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit,
                    LM_INFO_CMX *pInfoCmx);
int lm_out_cmx_BRow(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit,
                    LM_INFO_CMX *pInfoCmx);
int32_t lm_getReprOfMultiSplit(lm_edit_data *pListHead, lm_edit_data *pHeadEdit);

// The 2744 dialect writer: the extended list without EXTRA, SPEED and A5-A16
// split lines; edits recording only A9-A16 are left out. In alias mode the
// effects-source reels carry their aliases and a VQE line names the
// register of an effects-processor source.
inline constexpr int LM_OUT2744_ROWS = 17;
extern const TAG_LM_OUT_EXTRA lmOut2744[LM_OUT2744_ROWS];
int lm_dumpEDL2744(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit);
int lm_dumpEDL2744_Alias(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_reelAliasTable);
int lm_dumpEDL2744_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_recordReelName);
int lm_WriteCellToExtra2744(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, lm_edit_data *pListHead, int *bAudio,
                            FILE *fp);
int lm_SplitExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_ARowExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_BRowExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_CRowExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_AudioExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);

// The same list in printer form: CR LF line ends, the short header, no
// framing bytes.
int lm_dumpPrintableEDL(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit);
int lm_dumpPrintableEDL_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit,
                              const char *p_recordReelName);
// One edit as 100-character display rows (row k at pBuff + 100 k); -2 when
// iSize cannot take the next row.
inline constexpr int LM_SCROLL_ROW = 100;
int lm_strconv_ScrollEdit(char *pBuff, int iSize, lm_edit_data *pEDL, int EditNumber);
int lm_dARowExtraOut(char *pRow, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_dBRowExtraOut(char *pRow, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_dCRowExtraOut(char *pRow, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_WriteCutOffLine(FILE *fp, int newCount);
int lm_WriteHeaderOfExtra(void *pInfo, FILE *fp);
int lm_WriteTimeOfExtra(lm_basis *pFirstEditBasisBlock, FILE *fp);
int lm_WriteTitleOfExtra(lm_basis *pBasisBlock, FILE *fp);
int lm_WriteMasterOfExtra(lm_basis *pFirstEditBasisBlock, FILE *fp);
int lm_WriteMasterOfExtra_Rreel(const char *p_recordReelName, FILE *fp);
int lm_WriteBlockOfExtra(lm_basis *pBasisBlock, FILE *fp);
int lm_WriteRecorderOfExtra(lm_basis *pBasisBlock, FILE *fp);
int lm_WriteExtraOfExtra(lm_basis *pBasis, FILE *fp);
int lm_WritePreReadOfExtra(lm_edit_data *pEDL, lm_edit_data *pEdit, FILE *fp);
int lm_WriteDecisionOfExtra(lm_basis *pBasisBlock, FILE *fp);
int lm_WriteBlockTotalOfExtra(lm_edit_data *pList, int startEdit, int endEdit, const char *p_reelName, FILE *fp);
int lm_WriteEndOfExtra(lm_edit_data *pList, int startEdit, int endEdit, const char *p_reelName, FILE *fp);
int lm_WriteTailOfExtra(lm_edit_data *pList, int startEdit, int endEdit, const char *p_reelName, FILE *fp);
int lm_WriteNotesToExtra(lm_edit_data *pHeadEdit, lm_edit_data *pListHead, int bAudio, FILE *fp);
int lm_WriteCellToExtra(lm_edit_data *pHeadEdit, lm_edit_data *pCell, lm_edit_data *pListHead, int *bAudio, FILE *fp);
int lm_WriteGPIToExtra(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, FILE *fp);
int lm_WriteRecordOfExtra(uint8_t *pBlock, FILE *fp);
int lm_WriteFieldOfExtra(uint8_t *pBlock, FILE *fp);

int lm_NoteExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_SplitExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_ARowExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_BRowExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_CRowExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_AudioExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_KFillExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_KSourceExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio);
int lm_GPIExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port);
int lm_ExtendGPIExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port);
int lm_out_multiSplit(FILE *fp, int bSplitIn, lm_basis *pBasis, const int32_t *pMSplit, int iGroup);

// ------------------------------------------------------------ line readers

// The SPEED line waiting for the next source row.
typedef struct TAG_LM_IN_SPEED {
    char speedFlag; // 0 none, 1 VAR, 2 PP
    int32_t speed;  // tenths of a percent
} TAG_LM_IN_SPEED;

// Reader of one line kind: 1 when the line was taken, anything else fails
// the edit.
typedef int (*FN_LM_READFROMEXTRA)(FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl,
                                   lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, uint16_t *iSN,
                                   uint16_t *ISN_Note, uint16_t *iAudio, TAG_LM_IN_SPEED *pS);

typedef struct TAG_LM_IN_EXTRA {
    char szName[10];
    FN_LM_ISKINDOF fpIsKindOf;
    FN_LM_READFROMEXTRA fpReadIn;
} LM_EXTRAEDL_IN;

inline constexpr int LM_IN_6434_ROWS = 26;
extern const LM_EXTRAEDL_IN lmIn_6434[LM_IN_6434_ROWS];
// At most LM_NOTE_MAX (lm_data.h) note blocks 0x3000-0x303F per edit.

#define LM_READER_ARGS                                                                                        \
    FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl, lm_edit_data *pHeadOfEdit,               \
        lm_edit_data *pListHead, uint16_t *iSN, uint16_t *ISN_Note, uint16_t *iAudio, TAG_LM_IN_SPEED *pS
int lm_in_XSource_NKF6434(LM_READER_ARGS);
int lm_in_YSource_NKF6434(LM_READER_ARGS);
int lm_in_ZSource_NKF6434(LM_READER_ARGS);
int lm_in_GPI_XJL2744(LM_READER_ARGS);
// Source rows of the edit-controller dialects: dialect reel names, pending
// VQE registers, speed from the row only; the older three re-align raw
// columns instead of normalising.
int lm_in_XSource_XJL2744(LM_READER_ARGS);
int lm_in_YSource_XJL2744(LM_READER_ARGS);
int lm_in_ZSource_XJL2744(LM_READER_ARGS);
int lm_ExtraIn2744_XSource(LM_READER_ARGS);
int lm_ExtraIn2744_YSource(LM_READER_ARGS);
int lm_ExtraIn2744_ZSource(LM_READER_ARGS);
int lm_Learn_ExtraIn(LM_READER_ARGS);
int lm_Note_ExtraIn(LM_READER_ARGS);
int lm_in_Time(LM_READER_ARGS);
int lm_Block_ExtraIn(LM_READER_ARGS);
int lm_Title2744_ExtraIn(LM_READER_ARGS);
int lm_Title_ExtraIn(LM_READER_ARGS);
int lm_BlockTotal_ExtraIn(LM_READER_ARGS);
int lm_End_ExtraIn(LM_READER_ARGS);
int lm_in_Master(LM_READER_ARGS);
int lm_in_Recorder(LM_READER_ARGS);
int lm_Decision_ExtraIn(LM_READER_ARGS);
int lm_in_Recorded(LM_READER_ARGS);
int lm_in_Extra(LM_READER_ARGS);
int lm_in_Split(LM_READER_ARGS);
int lm_in_SplitEx(LM_READER_ARGS);
int lm_in_Speed(LM_READER_ARGS);
int lm_Dsk_ExtraIn(LM_READER_ARGS);
int lm_Field_ExtraIn(LM_READER_ARGS);
int lm_Unknown_ExtraIn(LM_READER_ARGS);

// Readers of the edit-controller dialect tables that live with the extended
// format: MASTER and RECORDER through the dialect's reel conversion (the
// first-generation pair reads the raw line), and the VQE line.
int lm_in_Master2744(LM_READER_ARGS);
int lm_in_Recorder2744(LM_READER_ARGS);
int lm_Master_ExtraIn2744(LM_READER_ARGS);
int lm_Recorder_ExtraIn2744(LM_READER_ARGS);
int lm_Vqe_ExtraIn(LM_READER_ARGS);
// Older readers of the TIME, SPLIT and RECORDED/PREREAD lines: the raw
// columns, without the normaliser.
int lm_Time_ExtraIn(LM_READER_ARGS);
int lm_Split_ExtraIn(LM_READER_ARGS);
int lm_Recorded_ExtraIn(LM_READER_ARGS);
// The first-generation readers of the extended format: the same lines into
// the same fields as the readers above, from the raw columns (the source
// rows after the column re-alignment).
int lm_Master_ExtraIn(LM_READER_ARGS);
int lm_Recorder_ExtraIn(LM_READER_ARGS);
int lm_SplitEx_ExtraIn(LM_READER_ARGS);
int lm_Extra_ExtraIn(LM_READER_ARGS);
int lm_Speed_ExtraIn(LM_READER_ARGS);
int lm_XSource_ExtraIn(LM_READER_ARGS);
int lm_YSource_ExtraIn(LM_READER_ARGS);
int lm_ZSource_ExtraIn(LM_READER_ARGS);
#undef LM_READER_ARGS


// Register number of the last VQE line and whether one was given; the
// dialect source-row readers take and clear them.
extern int gVQERegisterNO;
extern int gVQEEnable;

// 1 when the audio-based edit at cell pThis is written video based by the
// edit-controller dialect writer, else 0.
int lm_bChangeAudioToVideo(lm_edit_data *pList, lm_edit_data *pThis);

// GPI line counter that sizes the temporary list of a stepwise loader.
int lm_getLinesIn2744AtPos(FILE *fp, int32_t offset, int *p_lines);

// ------------------------------------------------------------ load records and load support

#pragma pack(push, 1)
typedef struct TAG_LM_INFO_MNG_HEADER {
    FILE *fp;
    int32_t fpOffset;
    uint32_t editCount;
    int32_t minRecorderInpoint;
    char masterRecorderReelName[8];
    char avBase[11];
    char infoPrehead[4];
    char infoRec[4];
    char infoField[29];
    char infoTcType[10];
} LM_INFO_MNG_HEADER;
static_assert(sizeof(LM_INFO_MNG_HEADER) == 78 + sizeof(FILE *), "load header: 82 bytes with a 4-byte file");

typedef struct TAG_LM_INFO_MNG_ASSEMBLE {
    LM_INFO_MNG_HEADER h;
    uint8_t validRecOut;
    uint8_t validRecIn;
    char recorderReelName[8];
    uint32_t curPos;
    uint16_t maxEditNum;
    int32_t maxRecorderOutpoint;
} LM_INFO_MNG_ASSEMBLE;

typedef struct TAG_LM_INFO_MNG_REPLACE {
    LM_INFO_MNG_HEADER h;
    uint32_t curPos;
} LM_INFO_MNG_REPLACE;

typedef struct TAG_LM_INFO_MNG_VERIFY {
    LM_INFO_MNG_HEADER h;
    uint32_t startPos;
    uint32_t endPos;
} LM_INFO_MNG_VERIFY;
#pragma pack(pop)

extern int gStageOfAssemble;  // 1 loaded edits keep their numbers, 2 renumbering has begun
extern uint32_t gBitArray;    // basis bitArray of the edit loaded last

int lm_InsertEdlAfterPos(lm_edit_data *pDstEdl, lm_edit_data *pSrcEdl, uint32_t uPos);
// Checks every shift before changing anything: a failed shift leaves the list as it was.
int lm_shiftTCAssembleLoad(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_EDIT_shiftTC(lm_edit_data *pEDL, uint32_t offset, const char *szRecorderReelName, const TCDUR *dur);
int lm_BLOCK_shiftTC(lm_edit_data *pEDL, uint32_t offset, lm_edit_data *cell, int iBlock,
                     const char *szRecorderReelName, const TCDUR *dur);
int lm_TIMECODE_shiftTC(lm_edit_data *pEDL, uint32_t offset, lm_edit_data *cell, int iBlock, const TCDUR *dur);
int lm_TIMECODE_RshiftTC(lm_edit_data *pEDL, uint32_t offset, lm_edit_data *cell, int iBlock, const TCDUR *dur);
int lm_clearEDLReplaceLoad(lm_edit_data *pEDL, void *pInfo);
int lm_compareEDIT(lm_edit_data *pMem, uint32_t memOffset, lm_edit_data *pObj, uint32_t objOffset);
// lm_compareEDITByType is declared in lm_jobs.h.
int lm_GetAudioFromSource(uint8_t *pDst, lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, uint16_t iAudio);
// The assemble and replace rules that every dialect's step applies to the
// edit it has read into the temporary list pTmp (the caller frees pTmp):
// numbering, first-edit bookkeeping, the -10 / -24 / -2 checks and the
// insertion. newOffset is the file offset after the edit; status (10 or 50)
// is returned when the edit was inserted, else the error.
int lm_assembleRuleLoad(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo, lm_edit_data *pTmp, int32_t newOffset,
                        int status);
int lm_replaceRuleLoad(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo, lm_edit_data *pTmp, int32_t newOffset,
                       int status);

// ------------------------------------------------------------ stepwise loaders

int lm_initAssembleLoad_NKF6434(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                const char *pRecorderReelName);
int lm_stepAssembleLoad_NKF6434(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad_NKF6434(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo);
int lm_stepReplaceLoad_NKF6434(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_initVerifyLoad_NKF6434(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit);
int lm_stepVerifyLoad_NKF6434(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo);
int lm_loadEDL_NKF6434(lm_edit_data *pEDL, FILE *fp);
// The one-edit list is allocated with new[] of (iFreeCellNum + 1) cells; the caller delete[]s it.
lm_edit_data *lm_loadOneEDL_NKF6434(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                    char *szMasterReelName, int *iError);

// ------------------------------------------------------------ CMX reading

inline constexpr int LM_CMX_LINE = 140;  // bytes kept of a read line
inline constexpr uint8_t LM_CMX_EVENT = 0x80, LM_CMX_AUD = 0x40, LM_CMX_SPLIT = 0x20, LM_CMX_FCM = 0x10;

typedef struct TAG_LM_IN_CMX_EDIT {
    int bValid;                    // the line holds text
    char szLineBuff[LM_CMX_LINE];  // the kept bytes, NUL-terminated
    uint16_t editNumber;           // 0 for lines without one
    uint8_t lineType;              // LM_CMX_*, 0 not recognised
    long charsInLine;              // bytes of the file the line took
} LM_IN_CMX_EDIT;
typedef struct TAG_LM_IN_CMX_MNG {
    uint8_t tcType;  // recorder timecode type of the file
    int bFinish;     // the file ended with a complete edit
    int32_t offset;  // file offset of the next unread line
} LM_IN_CMX_MNG;
typedef struct TAG_LM_IN_CMX_PARAM {
    uint8_t tcType;
    int bArollKB;
    int bBrollKB;
    int numberLines;  // event lines of the edit
    int readTimes;    // event lines after the first handled so far
} LM_IN_CMX_PARAM;
typedef int (*FN_LM_ISTHISKINDOFCMX)(const char *szKind, const char *szLineBuff, int *bXSourceExist);
typedef int (*FN_LM_GETLINEINFO)(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber);
typedef int (*FN_LM_READINFROMCMX)(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead,
                                   void *pShared);
typedef struct TAG_LM_IN_CMX {
    char szName[10];
    FN_LM_ISTHISKINDOFCMX fpIsKindOf;
    FN_LM_GETLINEINFO fGetLineInfo;
    FN_LM_READINFROMCMX fpReadIn;
} LM_IN_CMX;
inline constexpr int LM_IN_CMX_ROWS = 5;
extern const LM_IN_CMX lmInCMX[LM_IN_CMX_ROWS];

// Event lines as read (103 columns, 0-based offsets in the comments).
#pragma pack(push, 1)
typedef struct TAG_LM_FIELD_XSOURCE_IN_CMX {
    char id[5];                // 0-4
    char reelname[7];          // 5-11
    char editMode1[6];         // 12-17
    char editType[9];          // 18-26
    char playInPoint[12];      // 27-38
    char playOutPoint[12];     // 39-50
    char recorderInPoint[12];  // 51-62
    char recorderOutPoint[12]; // 63-74
    char reserve[4];           // 75-78
    char audio[24];            // 79-102
} TAG_LM_FIELD_XSOURCE_IN_CMX;
typedef struct TAG_LM_FIELD_YSOURCE_IN_CMX {
    char id[5];
    char reelname[7];
    char editMode1[6];
    char editType[1];   // 18
    char pattern[4];    // 19-22
    char transition[4]; // 23-26
    char playInPoint[12];
    char playOutPoint[12];
    char recorderInPoint[12];
    char recorderOutPoint[12];
    char reserve[4];
    char audio[24];
} TAG_LM_FIELD_YSOURCE_IN_CMX;
#pragma pack(pop)
static_assert(sizeof(TAG_LM_FIELD_XSOURCE_IN_CMX) == 103 && sizeof(TAG_LM_FIELD_YSOURCE_IN_CMX) == 103,
              "CMX event lines as read");

extern uint8_t refTcType;  // recorder timecode type of the file being loaded
extern uint8_t curTcType;  // timecode type of the latest FCM line
extern int &gAssembleFlag; // the assemble stage of a CMX load
extern int bInitInpoint;   // a recorder in-point was taken in this load

int lm_line_Read_CMX(FILE *fp, LM_IN_CMX_EDIT *pCmxEdit, int *pFinish);
int lm_line_Parse_CMX(LM_IN_CMX_EDIT *pCmxEdit);
int lm_in_cmx_Title(FILE *fp, LM_IN_CMX_MNG *pcmxMng);
int lm_isKindOfXSourceCMX(const char *szKind, const char *szLineBuff, int *bXSourceExist);
int lm_isKindOfYSourceCMX(const char *szKind, const char *szLineBuff, int *bXSourceExist);
int lm_isKindOfCMX(const char *szKind, const char *szLineBuff, int *bXSourceExist);
int lm_get_cmx_lineInfo_x(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber);
int lm_get_cmx_lineInfo_split(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber);
int lm_get_cmx_lineInfo_time(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber);
int lm_get_cmx_lineInfo_audio(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber);
int lm_in_CMX_XSource(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared);
int lm_in_CMX_YSource(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared);
int lm_in_CMX_Split(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared);
int lm_in_CMX_Time(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared);
int lm_in_CMX_Audio(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared);
int lm_updateXYSource(lm_aroll *aroll, lm_broll *broll, lm_basis *basis, int bIn);
const char *lm_getString(const char *pLine, int iSize);
// Reads the edit at the manager's offset into the empty cell node; the last
// handler's result, -1 when the seek fails, -8 when no line was recognised
// or the edit needs more blocks than its cell holds.
int lm_in_EDIT_CMX(lm_edit_data *pEDL, uint32_t node, FILE *fp, LM_IN_CMX_MNG *pcmxMng);
lm_edit_data *lm_loadOneEDLCMX(FILE *fp, int32_t offset, const char *szMasterReelName, char *infoTcType,
                               int *iError, int32_t *bytesOfEdit);
int lm_get_LinesOfEdit_CMX(FILE *fp, int32_t offset, int *p_lines);
int lm_initAssembleLoad_CMX(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName);
int lm_stepAssembleLoad_CMX(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad_CMX(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo);
int lm_stepReplaceLoad_CMX(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_initVerifyLoad_CMX(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit);
int lm_stepVerifyLoad_CMX(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo);
int lm_initAssembleLoad_CMX_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                  const char *pRecorderReelName, const char *p_reelAliasTable);
int lm_stepAssembleLoad_CMX_Alias(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad_CMX_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo,
                                 const char *p_reelAliasTable);
int lm_stepReplaceLoad_CMX_Alias(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_loadEDL_CMX(lm_edit_data *pEDL, FILE *fp);
// What the CMX load set up last has to show: why it failed ("LINE n: " and
// the reason), and for a load that went through, two reel names it stored as
// one. "" when there is nothing to show.
const char *lm_getLoadErrorText_CMX();
const char *lm_getLoadWarningText_CMX();

// ------------------------------------------------------------ dialect loaders

inline constexpr int LM_IN_2744_ROWS = 24;
inline constexpr int LM_IN_2444_ROWS = 20;
extern const LM_EXTRAEDL_IN lmIn_2744[LM_IN_2744_ROWS];
extern const LM_EXTRAEDL_IN lmIn_2444[LM_IN_2444_ROWS];
lm_edit_data *lm_loadOneEDL_XJL2444(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                    char *szMasterReelName, int *iError);
lm_edit_data *lm_loadOneEDL_XJL2744(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                    char *szMasterReelName, int *iError);
int lm_initAssembleLoad_XJL2444(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                const char *pRecorderReelName);
int lm_stepAssembleLoad_XJL2444(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad_XJL2444(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo);
int lm_stepReplaceLoad_XJL2444(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_initAssembleLoad2444_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                  const char *pRecorderReelName, const char *p_reelAliasTable);
int lm_stepAssembleLoad2444_Alias(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad2444_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo,
                                 const char *p_reelAliasTable);
int lm_stepReplaceLoad2444_Alias(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_loadEDL_XJL2444(lm_edit_data *pEDL, FILE *fp);
int lm_initAssembleLoad_XJL2744(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                const char *pRecorderReelName);
int lm_stepAssembleLoad_XJL2744(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad_XJL2744(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo);
int lm_stepReplaceLoad_XJL2744(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_initAssembleLoad2744_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                  const char *pRecorderReelName, const char *p_reelAliasTable);
int lm_stepAssembleLoad2744_Alias(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad2744_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo,
                                 const char *p_reelAliasTable);
int lm_stepReplaceLoad2744_Alias(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_initVerifyLoad_XJL2744(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit);
int lm_stepVerifyLoad_XJL2744(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo);
int lm_loadEDL_XJL2744(lm_edit_data *pEDL, FILE *fp);

// The older reader tables and the first-generation loaders that read with
// them (raw columns re-aligned instead of normalised).
extern const LM_EXTRAEDL_IN lmIn2744[LM_IN_2744_ROWS];
extern const LM_EXTRAEDL_IN lmIn2444[LM_IN_2444_ROWS];
lm_edit_data *lm_loadOneEDL2444(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                char *szMasterReelName, int *iError);
lm_edit_data *lm_loadOneEDL2744(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                char *szMasterReelName, int *iError);
int lm_loadEDL2444_P1(lm_edit_data *pEDL, FILE *fp);
int lm_initAssembleLoad2444_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName);
int lm_stepAssembleLoad2444_P1(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad2444_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo);
int lm_stepReplaceLoad2444_P1(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_loadEDL2744_P1(lm_edit_data *pEDL, FILE *fp);
int lm_initAssembleLoad2744_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName);
int lm_stepAssembleLoad2744_P1(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad2744_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo);
int lm_stepReplaceLoad2744_P1(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_initVerifyLoad2744_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit);
int lm_stepVerifyLoad2744_P1(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo);

// The first-generation reader table of the extended format and its loaders.
extern const LM_EXTRAEDL_IN lmIn[LM_IN_6434_ROWS];
lm_edit_data *lm_loadOneEDL(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                            char *szMasterReelName, int *iError);
int lm_loadEDL_P1(lm_edit_data *pEDL, FILE *fp);
int lm_initAssembleLoad_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName);
int lm_stepAssembleLoad_P1(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo);
int lm_initReplaceLoad_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo);
int lm_stepReplaceLoad_P1(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo);
int lm_initVerifyLoad_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit);
int lm_stepVerifyLoad_P1(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo);
