// The edit being composed (the DM record) with its member records, and the
// DM buffers the editor keeps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_logid.h"

// ------------------------------------------------------------- edit mode
enum _DM_EDITMODE : uint32_t {
    // Values are bit numbers in DM_DATA::editmode[0], not masks: DM_EDITMODE_VIDEO is stored as 1u
    // << 2 = 0x4 and DM_EDITMODE_AUDIO16 as 1u << 18 = 0x40000. The first two modes exclude all
    // the others; dm_set_editmode_on keeps that rule.
    DM_EDITMODE_1STEDIT = 0,
    DM_EDITMODE_ASSEMBLE = 1,
    DM_EDITMODE_VIDEO = 2,
    DM_EDITMODE_AUDIO1 = 3,
    DM_EDITMODE_AUDIO16 = 18,
    // Upper bound for bit numbers and the length of dm_audio_name_table. The map is a single
    // 32-bit word, so it must not grow past 32.
    DM_EDITMODE_MAX = 19,
};
extern const char *const dm_audio_name_table[DM_EDITMODE_MAX];

// Effect types and key types.
enum : uint8_t {
    // Only DM_EFF_KEY gives keytype a meaning in the dm_chk_key* tests; with another type they
    // return 0 whatever keytype holds.
    DM_EFF_DEFAULT = 0, DM_EFF_CUT = 1, DM_EFF_MIX = 2, DM_EFF_WIPE = 3,
    DM_EFF_SMIX = 4, DM_EFF_NAM = 5, DM_EFF_MAN = 6, DM_EFF_KEY = 7,
};
enum : uint8_t {
    // The numeric order matters: dm_chk_keydly accepts a key delay for keytype <= DM_KEY_WIPE_IN,
    // so values 0 to 4 pass while the fade-in and the out types do not. A type inserted in the
    // middle would shift that limit.
    DM_KEY_CUT_IN = 0, DM_KEY_MIX_IN = 1, DM_KEY_NAM_IN = 2, DM_KEY_SMIX_IN = 3,
    DM_KEY_WIPE_IN = 4, DM_KEY_FADE_IN = 5, DM_KEY_CUT_OUT = 6, DM_KEY_MIX_OUT = 7,
    DM_KEY_NAM_OUT = 8, DM_KEY_SMIX_OUT = 9, DM_KEY_WIPE_OUT = 10, DM_KEY_FADE_OUT = 11,
};

// Timecode status of an in point, out point or duration.
enum : uint8_t {
    // Zero doubles as the "no value" test: dm_set_time_track_pos does nothing while the recorder's
    // in point has status 0.
    DM_TCSTAT_INVALID = 0, DM_TCSTAT_SET = 1, DM_TCSTAT_MARK = 2, DM_TCSTAT_IMAGINARY = 3,
    DM_TCSTAT_TIMETRACK = 4, DM_TCSTAT_INVISIBLE = 5, DM_TCSTAT_UNDEF = 6,
};
enum : uint8_t { ZEK_INIT_TCFLD_1ST = 0, ZEK_INIT_TCFLD_2ND = 1 };

// C-roll selector bits (DM source flags).
enum : uint8_t { DM_CSRC = 1, DM_TMPCSRC = 2, DM_MSCSRC = 4 };

// ---------------------------------------------------------- member records
typedef struct _WIPEDATA {
    uint16_t pattern;
    uint8_t direction;  // 0 normal, otherwise reverse
} WIPEDATA;

// Copied as one value by dm_cpy_effdata, so a field added here travels with the effect.
typedef struct _EFFTYPE {
    uint8_t type;
    uint8_t keytype;
    uint8_t keysel;
    LOGID fromsrc;
    LOGID tosrc;
    LOGID fgsrc;
    TCDUR transtime;
    TCDUR keytranstime;
    TCDUR keydly;
    // LOGID_PGM_MAX here means the key delay was not taken from a mark. dm_clr_markkeydly and
    // dm_cnv_markkeydly decide by this field alone, not by markkeypos.
    LOGID markkeysrc;
    TCPOS markkeypos;
    WIPEDATA wipeparam;
} EFFTYPE;

typedef struct _POSINFO {
    uint8_t stat;
    uint8_t field;
    TCPOS pos;
} POSINFO;

typedef struct _DURINFO {
    uint8_t stat;
    TCDUR dur;
} DURINFO;

typedef struct _DMCDATA {
    uint8_t validflag;
    uint8_t dmc_type;
    int32_t dmcspeed;
} DMCDATA;

// One per logical id, indexed directly by the id in DM_DATA::tcdata.
typedef struct _TCDATA {
    POSINFO inpoint;
    POSINFO outpoint;
    DURINFO duration;
    DMCDATA dmcdata;
} TCDATA;

enum { DM_SPLIT_AUDIO_MAX = 16 };
typedef struct _SPLITDATA {
    // The record's dmbase selects the slot that dm_get_split_data_stat reads.
    uint8_t splitdatastat[2];  // [0] video base, [1] audio base
    TCDUR single_dur;
    // One duration for each audio channel, indexed 0 to 15; single_dur is kept apart and is not
    // derived from these.
    TCDUR multi_dur[DM_SPLIT_AUDIO_MAX];
    // LOGID_PGM_MAX means no mark, and markpos.tcfield is then -1.
    LOGID marksrc;
    TCPOS markpos;
} SPLITDATA;

typedef struct _EVTDATA {
    uint32_t valid;   // bit 0 input point, bit 1 effect, bit 2 snapshot registers
    uint8_t path[16];
} EVTDATA;

// DMC (variable-speed) events.
enum _DM_DMCEVT_TYP : uint8_t {
    DM_DMCEVT_TYP_UNDEF = 0, DM_DMCEVT_TYP_STEP = 1, DM_DMCEVT_TYP_LINEAR = 2,
    DM_DMCEVT_TYP_FREEZE_OFF = 3, DM_DMCEVT_TYP_FREEZE_ON = 4,
};
// Shared capacity of the DMC, switcher and mixer event lists. Their cnt fields are 8 bits wide, so
// a capacity above 255 could not be counted.
enum { DM_EVT_MAX = 100 };
// The members take 4 + 4 + 1 = 9 bytes and alignment pads them to 12, which the assertion below
// pins down.
typedef struct _DMCEVT {
    int32_t spd;
    int32_t time;
    uint8_t type;
} DMCEVT;
static_assert(sizeof(DMCEVT) == 12, "a DMC event is 12 bytes");

typedef struct _DMCEVTDATA {
    uint8_t cnt;
    uint8_t enbl;
    uint16_t regno;
    DMCEVT dmc[DM_EVT_MAX];
} DMCEVTDATA;

// Video process of players and reels (ids 0-41).
enum { DM_VPROC_MAX = 42 };
typedef struct _VPROCDATA {
    uint16_t valid;
    int16_t hdy;
    int16_t hdpb;
    int16_t hdpr;
    int16_t hdstup;
    int16_t video;
    int16_t chroma;
    int16_t sc;
    int16_t hdfn;
    int16_t hdsy;
    int8_t hue;
    int8_t stup;
    int8_t h;
} VPROCDATA;

// Switcher video process.
enum _DM_SWVP_DATA : uint8_t {
    DM_SWVP_ENBL = 0, DM_SWVP_V_GAIN = 1, DM_SWVP_Y_GAIN = 2, DM_SWVP_C_GAIN = 3,
    DM_SWVP_BLACK = 4, DM_SWVP_HUE = 5,
};
typedef struct _SWVPDATA {
    uint8_t valid;
    uint8_t enbl;
    uint16_t v_gain;
    uint16_t y_gain;
    uint16_t c_gain;
    uint16_t black;
    uint16_t hue;
} SWVPDATA;

// Switcher events.
enum _DM_SWEVT_TYP : uint8_t { DM_SWEVT_TYP_UNDEF = 0, DM_SWEVT_TYP_TRANS = 1, DM_SWEVT_TYP_SS = 2 };
typedef struct _SWEVT_TRANS {
    uint8_t rgn;
    uint16_t type;
    int32_t rate;
} SWEVT_TRANS;
typedef struct _SWEVT_SS {
    uint32_t rgn;
    uint16_t regno;
} SWEVT_SS;
// type tells which union member is live: DM_SWEVT_TYP_TRANS for trans, DM_SWEVT_TYP_SS for ss. The
// size is 4 for time, 1 for type, 3 of padding and 8 for the union, 16 in all.
typedef struct _SWEVT {
    int32_t time;
    uint8_t type;
    union {
        SWEVT_TRANS trans;
        SWEVT_SS ss;
    } evt;
} SWEVT;
static_assert(sizeof(SWEVT) == 16, "a switcher event is 16 bytes");
typedef struct _SWEVTDATA {
    uint8_t cnt;
    uint8_t enbl;
    SWEVT swer[DM_EVT_MAX];
} SWEVTDATA;

// Mixer events.
enum _DM_MXEVT_TYP : uint8_t { DM_MXEVT_TYP_UNDEF = 0, DM_MXEVT_TYP_TRANS = 1, DM_MXEVT_TYP_RCL = 2 };
enum : uint16_t {
    DM_MXEVT_AD1 = 0x01, DM_MXEVT_AD2 = 0x02, DM_MXEVT_AD3 = 0x04, DM_MXEVT_AD4 = 0x08,
    DM_MXEVT_AD5 = 0x10, DM_MXEVT_AD6 = 0x20, DM_MXEVT_AD7 = 0x40, DM_MXEVT_AD8 = 0x80,
};
typedef struct _MXEVT_TRANS {
    uint16_t ch;
    int32_t rate;
} MXEVT_TRANS;
typedef struct _MXEVT_RCL {
    uint16_t regno;
} MXEVT_RCL;
// Tagged by type like SWEVT. The union is 8 bytes because of trans (2 + 2 padding + 4), although
// rcl needs only 2.
typedef struct _MXEVT {
    int32_t time;
    uint8_t type;
    union {
        MXEVT_TRANS trans;
        MXEVT_RCL rcl;
    } evt;
} MXEVT;
static_assert(sizeof(MXEVT) == 16, "a mixer event is 16 bytes");
typedef struct _MXEVTDATA {
    uint8_t cnt;
    uint8_t enbl;
    MXEVT mixer[DM_EVT_MAX];
} MXEVTDATA;

// CCR data.
typedef struct _CCRCH {
    // A name may fill all 7 bytes with no terminating zero, so compare and print it with a length
    // limit.
    uint8_t reel[7];
    uint8_t ctldata[288];
} CCRCH;
typedef struct _CCRDATA {
    uint8_t valid;  // bit c = channel c holds data
    CCRCH ccr[2];
} CCRDATA;

// GPI ports.
enum { DM_GPI_PORT_MAX = 32, DM_GPI_EVT_MAX = 8 };
typedef struct _GPIEVT {
    uint8_t refpoint;  // 0 empty, 1 tape time, 2 rec in, 3 rec out, 4 transition start
    TCPOS tapetime;
    TCDUR reftime;
    LOGID source;
    uint32_t repeat;
    int32_t interval;
} GPIEVT;
typedef struct _GPIDATA {
    uint8_t cont;
    uint8_t enbl;
    GPIEVT gpievt[DM_GPI_EVT_MAX];
} GPIDATA;

// Note text.
enum { DM_NOTE_ROW_MAX = 64, DM_NOTE_COL_MAX = 61 };
typedef struct _NOTEDATA {
    uint8_t row_cnt;
    uint8_t data[DM_NOTE_ROW_MAX][DM_NOTE_COL_MAX];
} NOTEDATA;

// Master/sub data: ids 0-12 (entries 0-12) and 21-41 (entries 13-33).
enum { DM_MS_MAX = 34 };
// The low 7 bits hold the setting, 0 meaning none, and bit 7 marks it as disabled: 0x81 is setting
// 1 switched off. Entries are found through dm_adjst_ms_id because ids 13 to 20 have no place
// here.
typedef struct _MSDATA {
    uint8_t data[DM_MS_MAX];
} MSDATA;

typedef struct _TT_DATA {
    TCPOS pos[LOGID_MAX];
    int32_t spd[LOGID_MAX];
} TT_DATA;

// 0xFFFF in either field means no temporary crosspoint for that id.
typedef struct _TMPXPT {
    uint16_t swer;
    uint16_t mixer;
} TMPXPT;

// Key events: region 0 M/E1, 1 M/E2, 2 M/E3, 3 P/P; keyer 0-3.
enum _DM_KEYEVT_RGN : uint8_t { DM_KEYEVT_RGN_ME1 = 0, DM_KEYEVT_RGN_ME2, DM_KEYEVT_RGN_ME3, DM_KEYEVT_RGN_PP, DM_KEYEVT_RGN_MAX };
enum _DM_KEY : uint8_t { DM_KEY1 = 0, DM_KEY2, DM_KEY3, DM_KEY4, DM_KEY_MAX };
enum { DM_KEYEVT_EVT_MAX = 8 };
typedef struct _KEYEVT {
    uint8_t refpoint;
    uint8_t trans;
    TCPOS tapetime;
    TCDUR reftime;
    LOGID source;
} KEYEVT;
typedef struct _KEYEVTDATA {
    uint8_t cont;
    uint8_t enbl;
    KEYEVT evt[DM_KEYEVT_EVT_MAX];
} KEYEVTDATA;

enum { DM_FMFILE_MAX = 8 };
// Entry n belongs to id LOGID_FM1 + n. Without bit 2 in attr, the copy and store functions drop
// the loop bit and set dur to -1.
typedef struct _FMFILEDATA {
    uint16_t attr;  // bit 2 keeps duration and loop, bit 3 loop
    uint8_t board;
    int32_t dur;    // fields, -1 none
} FMFILEDATA;

// --------------------------------------------------------------- the record
typedef struct _DM_DATA {
    uint16_t editnum;  // 0xFFFF = empty buffer
    uint8_t dmbase;
    uint8_t effbase;
    // Takes the values 0, 1 and 2 in dm_copy_prerd, which does not copy them one to one.
    uint8_t preread;
    uint32_t edittag;
    // An array of one word, so that it can be handed around as a map pointer to dm_exst_editmode
    // and dm_cpy_editmode.
    uint32_t editmode[1];
    LOGID rec;
    EFFTYPE efftype;
    LOGID audiosrc;
    // This and the next two fields are bit sets over logical ids: id n is bit n % 32 of word n /
    // 32. Three words hold 96 ids, so LOGID_MAX must not exceed 96.
    uint32_t csrc[3];
    uint32_t tmpcsrc[3];
    uint32_t mscsrc[3];
    uint8_t tcreel[LOGID_MAX][7];
    // For the FM ids an empty first byte means no file is assigned, and the matching fmfiledata
    // entry then counts as invalid.
    uint8_t devfile[LOGID_MAX][24];
    TCDATA tcdata[LOGID_MAX];
    SPLITDATA splitdata[2];
    EVTDATA event;
    DMCEVTDATA dmcevt[LOGID_MAX];
    VPROCDATA vproc[DM_VPROC_MAX];
    SWVPDATA swvp[LOGID_MAX];
    SWEVTDATA swevt;
    MXEVTDATA mxevt;
    CCRDATA ccrdata;
    GPIDATA gpidata[DM_GPI_PORT_MAX];
    NOTEDATA note;
    MSDATA ms;
    TT_DATA tt_data;
    TMPXPT tmpxpt[LOGID_MAX];
    // Indexed by region first, then by keyer.
    KEYEVTDATA keyevt[DM_KEYEVT_RGN_MAX][DM_KEY_MAX];
    FMFILEDATA fmfiledata[DM_FMFILE_MAX];
} DM_DATA;

// Edit-tag bits.
enum : uint32_t {
    // Independent bits, set and cleared one at a time, so each new flag needs a bit of its own.
    DM_EDITTAG_RECORDED = 0x01, DM_EDITTAG_RECALL = 0x02, DM_EDITTAG_IP_MOD = 0x04,
    DM_EDITTAG_EFF_SEND = 0x08, DM_EDITTAG_SWVP_SEND = 0x10, DM_EDITTAG_SWVP_R_SEND = 0x20,
};

// ---------------------------------------------------------------- buffers
struct _DC_DATA;
// An incomplete type is enough for the extern declaration below; code that reads the members needs
// the full definition.
struct _LAST_X_BUF;

extern DM_DATA Dm_Data[3];
extern uint8_t Cur_dm_index;
extern uint8_t Last_edit_buf_index;
extern uint8_t Last_edit_tmp_buf_index;
extern DM_DATA New_Page_Dm_Data;
extern DM_DATA Tmp_Dm_Data;
extern DM_DATA CLR_ALL_Dm_Data;
extern DM_DATA Dm_Save_Buf;
extern DM_DATA Edit_Cons_Internal_Dm;
extern struct _DC_DATA Rcl_Ed_Dc;
extern uint8_t Last_edit_Reg_Mod_F;
extern void (*const Dm_Set_Toggle_Fld[2])(DM_DATA *dm, uint32_t id);

DM_DATA *dm_get_cur_dmdata();
DM_DATA *dm_get_last_ed_dmdata();
DM_DATA *dm_get_last_ed_tmp_dmdata();
DM_DATA *dm_get_new_page_dmdata();
DM_DATA *dm_get_tmp_dmdata();
void dm_copy_dmdata(DM_DATA *dst, const DM_DATA *src);
void dm_init_dmdata(DM_DATA *dm);
void dm_init_new_page_dmdata();
void dm_all_clear_dmdata(DM_DATA *dm);
struct _ZEK_AUXSETUP_DATA;
void dm_apply_dmdata_from_auxetup(DM_DATA *dm, const struct _ZEK_AUXSETUP_DATA *auxsetup);
int dm_sync_dmdata_from_auxetup(DM_DATA *dm, struct _ZEK_AUXSETUP_DATA *auxsetup);
int dm_chk_is_unmnt(uint32_t id);

// One second of the system frame rate, in fields.
int32_t dm_one_second();
