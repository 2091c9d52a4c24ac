// Converters between settings-record values and the value texts of the XML
// settings files: numbers, device, logical and function-key names, keyword
// tables, escaped text, timecodes, the audio channel set and the region set.
//
// Texts handed in are counted (pointer and length) and need no terminator;
// texts handed out are terminated. Each converter returns 0 on success and a
// negative code otherwise, and changes its output only on success unless said
// otherwise.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"

enum : int {
    FU_ERR = -1,            // missing pointer, length of 1024 or more, ...
    FU_ERR_SRCH = -25,      // keyword look-up without table, text or output
    FU_ERR_CHAR = -26,      // character not allowed, or text too long for its form
    FU_ERR_RANGE = -27,     // decimal number above 4294967295
    FU_ERR_TC_TEXT = -28,   // bad timecode text or beyond 24 hours less one frame
    FU_ERR_TC_POS = -29,    // position the timecode library could not convert
    FU_ERR_NAME = -30,      // name not in its table, or id not below its size
    FU_ERR_BCD = -32,       // BCD digit above 9
    FU_ERR_FIELD = -33,     // text over 48, or a result that does not fit
};

enum : int {
    FU_TEXT_MAX = 1024,     // counted texts must be shorter
    FU_ENTITY_MAX = 48,     // longest text or field of the entity converter
};

// Modes of the number converter.
enum : int {
    FU_CNV_DEC2NUM = 0,
    FU_CNV_NUM2DEC = 1,
    FU_CNV_HEX2NUM = 2,
    FU_CNV_NUM2HEX = 3,
};

// Modes of the timecode text converter (fu_getHMSFStr); the timecode
// converter's mode is bit 0 text-to-timecode and bit 1 duration.
enum : int {
    FU_HMSF_POS2STR = 0,
    FU_HMSF_STR2POS = 1,
    FU_HMSF_DUR2STR = 2,
    FU_HMSF_STR2DUR = 3,
};

typedef struct _fu_str_data {
    const char *str;
    uint8_t len;
    uint8_t data;
} FU_STR_DATA;

// Keyword tables of the settings documents.
extern const FU_STR_DATA syncGrade[6];
extern const FU_STR_DATA timeCodeSource[6];
extern const FU_STR_DATA timeCodeDisplay[6];
extern const FU_STR_DATA sourceDisplay[4];
extern const FU_STR_DATA timeCodeJump[3];
extern const FU_STR_DATA controlMode[6];
extern const FU_STR_DATA monitoring[5];
extern const FU_STR_DATA usedRegion[4];
extern const FU_STR_DATA usedPvwBus[13];
extern const FU_STR_DATA characterType[8];
extern const FU_STR_DATA AudioPreset[3];
extern const FU_STR_DATA jog_dial_response[4];
extern const FU_STR_DATA select_r1[2];
extern const FU_STR_DATA select_cut[2];
extern const FU_STR_DATA display_layout[5];
extern const FU_STR_DATA position_popup[4];
extern const FU_STR_DATA strData_layout[6];
// Two-way keywords of single elements.
extern const FU_STR_DATA onOff[2];
extern const FU_STR_DATA frameControlMode[2];
extern const FU_STR_DATA decisionBase[2];
extern const FU_STR_DATA editPoint[2];
extern const FU_STR_DATA fieldEditing[2];
extern const FU_STR_DATA newEditStore[2];
extern const FU_STR_DATA lastPageStore[2];
extern const FU_STR_DATA dialRange[2];
extern const FU_STR_DATA swerCueupXpt[2];
extern const FU_STR_DATA mixerCueupXpt[2];
extern const FU_STR_DATA vqeControlMode[2];

// Name tables: devices, logical ids, audio insert function keys.
enum : int {
    FU_DEV_NAME_ROWS = 90,
    FU_DEV_NAME_SIZE = 9,
    FU_LOG_NAME_ROWS = 79,
    FU_LOG_NAME_SIZE = 9,
    FU_FKEY_NAME_ROWS = 27,
    FU_FKEY_NAME_SIZE = 7,
};
extern const char devSTR[FU_DEV_NAME_ROWS][FU_DEV_NAME_SIZE];
extern const char logSTR[FU_LOG_NAME_ROWS][FU_LOG_NAME_SIZE];
extern const char funcSTR[FU_FKEY_NAME_ROWS][FU_FKEY_NAME_SIZE];

int fu_trimStr(const char **srcStr, uint16_t *strLen);
int fu_srchStr(const char *name, uint8_t len, const FU_STR_DATA *strData, int size, uint8_t *data);
int fu_cnvStr2Num(char *p_char, uint16_t strLen, uint32_t *p_Id, int cnvMode);
int fu_cnvDevID2Str(uint8_t *p_devID, char *p_devSTR, uint16_t strLen, int cnvMode);
int fu_cnvLogID2Str(uint8_t *p_logID, char *p_logSTR, uint16_t strLen, int cnvMode);
int fu_cnvFuncID2Str(uint8_t *p_funcID, char *p_funcSTR, uint16_t strLen, int cnvMode);
int fu_cnvEntity2ASCII(char *dest, const char *src, int srclen, int destlen, int cnvMode);
int fu_cnvTC2HMSF(TCBASE *p_TC, char *str_xmlHMSF, uint16_t strLen, const int *speed, int cnvMode);
int fu_getHMSFStr(char *p_xmlHMSF, TCBASE *p_TC, uint32_t *p_HMSF, int cnvMode);
int fu_cnvEMD2Str(char *p_EMDstr, uint16_t strLen, uint32_t *p_editMode, int cnvMode);
void fu_cnvBmp2str(uint32_t bitmap, char *p_ARstr);
void fu_cnvStr2Bmp(const char *p_ARstr, uint32_t *bitmap, uint16_t strLen);
