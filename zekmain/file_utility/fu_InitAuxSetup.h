// The editor's XML settings files: the initial-condition file (initial
// settings, aux setup and key assignment) and the setup file. One document
// type with the root element EditingControl; the loader fills whichever of
// the three records it is given, the writer writes the save areas chosen.
#pragma once

#include <cstdint>
#include <cstdio>

struct _ZEK_INIT_DATA;
struct _ZEK_AUXSETUP_DATA;
struct _ZEK_SETUP_DATA;

// Save areas of the section mask: the initial-condition file uses bits 16 to
// 26, the setup file bits 0 to 6.
enum : uint32_t {
    FU_SEG_KBD = 0x1,
    FU_SEG_AUD = 0x2,
    FU_SEG_SWR = 0x4,
    FU_SEG_MIX = 0x8,
    FU_SEG_VTR = 0x10,
    FU_SEG_SPR = 0x20,
    FU_SEG_VQE = 0x40,
    FU_SEG_SYS = 0x10000,
    FU_SEG_EXE = 0x20000,
    FU_SEG_EDL = 0x40000,
    FU_SEG_AS1 = 0x80000,
    FU_SEG_AS2 = 0x100000,
    FU_SEG_AS3 = 0x200000,
    FU_SEG_GPI = 0x400000,
    FU_SEG_AUX = 0x800000,
    FU_SEG_PFK = 0x1000000,
    FU_SEG_DSP = 0x2000000,
    FU_SEG_KEY = 0x4000000,
    FU_SEG_SETUP_ALL = 0x7F,
    FU_SEG_INIT_ALL = 0x7FF0000,
};

enum : int {
    FU_HEADER_TEXT_SIZE = 30,  // time, model and version buffers of a load
    FU_NO_ENTRY = 100,         // the current record has no valid entry
};

// Loader results besides the reader's (fu_xml_parse.h).
enum : int {
    FU_LOAD_ERR_START_DOC = -18,
    FU_LOAD_ERR_END_DOC = -19,
    FU_LOAD_ERR_START_ELEMENT = -20,
    FU_LOAD_ERR_END_ELEMENT = -21,
    FU_LOAD_ERR_CHARS = -22,
    FU_LOAD_ERR_NAME = -23,
    FU_LOAD_ERR_STATE = -24,
};

enum : int {
    FU_NAME_EVENT_ROWS = 198,
    FU_STATE_MAX = 238,
    FU_CHILD_ROWS = 236,
    FU_EVENT_UNKNOWN = 174,
    FU_DCEM_ROWS = 37,
};

typedef int FU_TAG_STATE;

enum : FU_TAG_STATE {
    FU_S_START = 0,
    FU_S_FINISH = 1,
    FU_S_EC = 2,
};

struct FU_NAME_EVENT {
    const char *name;
    uint8_t len;
    uint16_t event;
};

struct FU_STATE_ROW {
    int16_t endEvent;    // the state's own end event (-1: none)
    int16_t endState;    // state after the own end event
    int8_t others;       // 0 ignore, 1 skip, 2 colour-edit rule
    int16_t firstChild;  // rows of fu_childTable
    int16_t children;
};

struct FU_EVENT_STATE {
    int16_t event;
    int16_t state;
};

extern const FU_NAME_EVENT name2event[FU_NAME_EVENT_ROWS];
extern const FU_STATE_ROW fu_stateTable[FU_STATE_MAX];
extern const FU_EVENT_STATE fu_childTable[FU_CHILD_ROWS];
extern const FU_EVENT_STATE g_esmap_EC_EV_DCEM[FU_DCEM_ROWS];

typedef struct _fu_handler_state {
    FU_TAG_STATE curState;
    int isSkipString;
    int isSkipElement;
    int skipDepth;
} FU_HANDLER_STATE;

typedef struct _fu_handler_rec_list {
    uint8_t funcID;
    uint8_t index;
    uint8_t isAvailable;
} FU_HANDLER_REC_LIST;

typedef struct _fu_handler_output {
    _ZEK_INIT_DATA *initData;
    _ZEK_AUXSETUP_DATA *auxData;
    _ZEK_SETUP_DATA *setupData;
    char *timeStr;
    char *modeName;
    char *version;
    char *keyboard;
    uint8_t keyboardtype;
} FU_HANDLER_OUTPUT;

typedef struct _fu_handler_ctxt {
    FU_HANDLER_STATE state;
    FU_HANDLER_REC_LIST recList;
    uint8_t tcFrameRate;
    FU_HANDLER_OUTPUT output;
} FU_HANDLER_CTXT;

extern int g_init_xjlReel;

// Loading: any record or buffer may be null; fields are stored while reading.
int fu_loadXMLuniversal(FILE *stream, _ZEK_INIT_DATA *p_initData, _ZEK_AUXSETUP_DATA *p_auxData,
                        _ZEK_SETUP_DATA *p_setupData, char *p_timeStr, char *p_modeName, char *p_version);
int fu_loadInitAuxSetup(FILE *stream, _ZEK_INIT_DATA *p_initData, _ZEK_AUXSETUP_DATA *p_auxData,
                        _ZEK_SETUP_DATA *p_setupData, char *p_timeStr, char *p_modeName, char *p_version);
int fu_loadInitAuxSetupKey(FILE *stream, _ZEK_INIT_DATA *p_initData, _ZEK_AUXSETUP_DATA *p_auxData,
                           _ZEK_SETUP_DATA *p_setupData, char *p_timeStr, char *p_modeName, char *p_version);

int fu_startDocument(void *usrdat);
int fu_endDocument(void *usrdat);
int fu_startElement(void *usrdat, const char *name, uint16_t len);
int fu_endElement(void *usrdat, const char *name, uint16_t len);
int fu_charsFound(void *usrdat, const char *ch, uint16_t len);
int fu_getEventFromName(const char *name, uint16_t len, int tagType, uint16_t *event);
int fu_stateEventMachine(FU_HANDLER_STATE *state, uint16_t curEvent, int tagType);
int fu_skipUnknown(FU_HANDLER_STATE *state, int tagType);

// Writing: the sections the mask selects (seg_bit_map), or with the mask-free
// writer every section whose record is given. 0 when the whole document was
// written, -1 for a null stream, -3 as soon as a write fails.
enum : int { FU_SAVE_ERR_WRITE = -3 };

int fu_saveInitAuxSetup_Segment(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                                const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                                const char *p_version, uint32_t seg_bit_map);
int fu_saveXMLuniversal(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                        const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                        const char *p_version);
int fu_saveInitAuxSetup(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                        const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                        const char *p_version);
int fu_saveInitAuxSetupKey(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                           const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                           const char *p_version);

// Writes the document beside `path` and renames it into place only when all
// of it is on disk; a failure leaves the file that was there untouched.
// 0, -1 (no path) or -3 (the document could not be written).
int fu_saveInitAuxSetupFile(const char *path, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                            const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                            const char *p_version, uint32_t seg_bit_map);
