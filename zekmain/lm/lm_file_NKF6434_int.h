// Internals of the extended EDL writer shared by its two files: the fixed
// line templates, checked writes and the timecode texts of a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "zekmain/lm/lm_extraEdl.h"

#pragma pack(push, 1)

typedef struct TAG_LM_FIELD_TIMECODE {
    char title[17];  // 1-17 "TIME CODE MODULES"
    char sp[1];
    char tcType[2];  // 19-20 "30" / "25" / "24"
} TAG_LM_FIELD_TIMECODE;
static_assert(sizeof(TAG_LM_FIELD_TIMECODE) == 20, "TIME line is 20 characters");

typedef struct TAG_LM_FIELD_MASTER {
    char title[20];    // 1-20 "MASTER RECORDER REEL"
    char sp[1];
    char reelName[6];  // 22-27
} TAG_LM_FIELD_MASTER;
static_assert(sizeof(TAG_LM_FIELD_MASTER) == 27, "MASTER line is 27 characters");

typedef struct TAG_LM_FIELD_RECORDER {
    char title[13];    // 1-13 "RECORDER REEL"
    char sp[1];
    char reelName[8];  // 15-22
} TAG_LM_FIELD_RECORDER;
static_assert(sizeof(TAG_LM_FIELD_RECORDER) == 22, "RECORDER line is 22 characters");

typedef struct TAG_LM_FIELD_EXTRA {
    char extra[5];     // 1-5 "EXTRA"
    char sp1[1];
    char channels[8];  // 7-14 "CHANNELS"
    char sp2[1];
    char a9[2];        // 16-17
    char a10[3];       // 18-20
    char a11[3];       // 21-23
    char a12[3];       // 24-26
    char a13[3];       // 27-29
    char a14[3];       // 30-32
    char a15[3];       // 33-35
    char a16[3];       // 36-38
} TAG_LM_FIELD_EXTRA;
static_assert(sizeof(TAG_LM_FIELD_EXTRA) == 38 && offsetof(TAG_LM_FIELD_EXTRA, a16) == 35,
              "EXTRA line is 38 characters");

typedef struct TAG_LM_FIELD_PREREAD {
    char part1[14];  // 1-14 "RECORDED ON" / "PREREAD ON" ...
    char part2[14];  // 15-28 "PREREAD ON" ...
} TAG_LM_FIELD_PREREAD;
static_assert(sizeof(TAG_LM_FIELD_PREREAD) == 28, "RECORDED / PREREAD line is 28 characters");

typedef struct TAG_LM_FIELD_DECISION {
    char text[11];  // "VIDEO BASED" / "AUDIO BASED"
} TAG_LM_FIELD_DECISION;
static_assert(sizeof(TAG_LM_FIELD_DECISION) == 11, "decision line is 11 characters");

typedef struct TAG_LM_FIELD_NOTE {
    char blank[10];  // 1-10
    char text[60];   // 11 on, written without trailing blanks
} TAG_LM_FIELD_NOTE;
static_assert(sizeof(TAG_LM_FIELD_NOTE) == 70, "note line template");

typedef struct TAG_LM_FIELD_SPEED {
    char speed[5];   // 1-5 "SPEED"
    char sp1[1];
    char mode[3];    // 7-9 "VAR" / "PP"
    char sp2[2];
    char value[10];  // 12-21 "+100.0"
} TAG_LM_FIELD_SPEED;
static_assert(sizeof(TAG_LM_FIELD_SPEED) == 21 && offsetof(TAG_LM_FIELD_SPEED, value) == 11,
              "SPEED line is 21 characters");

typedef struct TAG_LM_FIELD_TOTALLINE {
    char dot[1];         // 1 "."
    char sp1[61];
    char time[4];        // 63-66 "TIME"
    char sp2[2];
    char totalTime[11];  // 69-79
} TAG_LM_FIELD_TOTALLINE;
static_assert(sizeof(TAG_LM_FIELD_TOTALLINE) == 79 && offsetof(TAG_LM_FIELD_TOTALLINE, time) == 62 &&
                  offsetof(TAG_LM_FIELD_TOTALLINE, totalTime) == 68,
              "BLOCK TOTAL line is 79 characters");

typedef struct TAG_LM_FIELD_END {
    char end[3];         // 1-3 "END"
    char sp1[53];
    char totalTime[10];  // 57-66 "TOTAL TIME"
    char sp2[2];
    char time[11];       // 69-79
} TAG_LM_FIELD_END;
static_assert(sizeof(TAG_LM_FIELD_END) == 79 && offsetof(TAG_LM_FIELD_END, totalTime) == 56 &&
                  offsetof(TAG_LM_FIELD_END, time) == 68,
              "END line is 79 characters");

#pragma pack(pop)

// Writes n bytes; 0, or -1 (logged) when the file refused them.
int lm_x1_write(FILE *fp, const void *p, size_t n);
// The line end and the page count after a line; 0, or -1 on a failed write.
int lm_x1_endLine(FILE *fp);
// A line of n bytes, its line end and the page count; 1, or -1 on a failed write.
int lm_x1_writeLine(FILE *fp, const void *p, size_t n);
// HH:MM:SS?FF (11 characters, no terminator) of a position of the type.
void lm_x1_posText(char *dst, int32_t field, uint8_t type);
// Edit-mode text of the source rows (5 characters) and the slow-speed text
// (DM+nnn / DM-nnn, when the flag is above 0).
void lm_x1_editMode1(char *col, uint32_t mode);
void lm_x1_slowSpeed(char *col, int8_t flag, int32_t speed);

// B-roll fields of the Y lines (edit type, pattern, transition, the four
// points from `points` in 12-column steps, slow speed).
void lm_x1_yRollFields(char *editType, char *pattern, char *transition, char *points, char *slowSpeed,
                       const lm_basis *b, const lm_broll &r);
// The cell of startEdit and the count of edits up to endEdit (searched on
// from startEdit); -1 when either is not held.
int lm_x1_findRange(lm_edit_data *pEDL, int startEdit, int endEdit, uint32_t *startCell, int32_t *count);

// GPI lines of an edit. The extended format writes the edit number in four
// digits and the reel as stored; with a reel table the edit-controller
// dialect writes three digits and the reel's code.
typedef struct TAG_LM_GPI_STYLE {
    LM_INFO_XJL2444 *reelTable;
} LM_GPI_STYLE;
int lm_gpiExtendOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                    const LM_GPI_STYLE *style);
int lm_gpiPlainOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                   const LM_GPI_STYLE *style);
int lm_gpiAllOut(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, FILE *fp, const LM_GPI_STYLE *style);

// The representative split of an edit for the edit-controller dialects: the
// smallest split-in of the first four audio channels (the largest when none
// leads), else the split block's split-in; 0 without either.
int32_t lm_representativeSplit(lm_edit_data *pList, lm_edit_data *pThis);

// SS:FF (5 characters) of the magnitude of a duration of the type.
void lm_x1_durText(char *dst, int32_t field, uint8_t type);
