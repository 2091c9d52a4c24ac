// The checked edit (the DC record) that the decision check builds from the
// DM record, and the check's entry points.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"

// set_map bits of DC_TIME.
enum : uint32_t {
    // The low bits, the bits 16 places higher and DC_ASN_DUR are separate marks for the same
    // value, so more than one can be set at once. Code that only needs to know whether a value
    // exists should use the masks below.
    DC_SET_IN = 0x1, DC_SET_OUT = 0x2, DC_SET_DUR = 0x4, DC_SET_DMC = 0x8,
    DC_IMG_IN = 0x10000, DC_IMG_OUT = 0x20000, DC_IMG_DUR = 0x40000,
    DC_ASN_DUR = 0x40000000,
    // A mask joins three bits of one value, at n, n+16 and n+28: DC_MASK_DUR is 0x4 | 0x40000 |
    // 0x40000000. One of the three is enough for the value to count as known.
    DC_MASK_IN = 0x10010001, DC_MASK_OUT = 0x20020002, DC_MASK_DUR = 0x40040004,
    // This is DC_MASK_IN | DC_MASK_OUT, so a plain & test is true when either point is known. It
    // doesn't prove that both are.
    DC_MASK_POINT = 0x30030003,
};

// A time value counts only while set_map has a bit of its mask. Zero is a legal duration and
// doesn't mean "unknown", so test the map before trusting in, out or dur.
typedef struct _DC_TIME {
    uint32_t set_map;
    int32_t in;
    int32_t out;
    int32_t dur;
    int32_t dmc;  // speed, 1000 when the DM has none
    uint8_t dmctype;
    uint8_t tctype;
    uint8_t in_type;   // field of the in point, 1 = second field
    uint8_t out_type;
} DC_TIME;

// One source slot of the edit, used alike for the recorder, the A and B rolls, audio and the C
// sources. The slot is empty when id is LOGID_PGM_MAX, and two empty slots have equal ids, so
// check for presence before comparing ids.
typedef struct _DC_SRC {
    DC_TIME time;
    DMCEVT dmcevt[DM_EVT_MAX];
    VPROCDATA vproc;
    SWVPDATA swvp;
    TMPXPT tmpxpt;
    FMFILEDATA fmfile;
    // Holds DC_SRCERR bits, which are numbered apart from the DC_ERR bits in DC_BKG.err_map. The
    // time check assigns this map afresh, so extra bits such as DC_SRCERR_SHORT must be added
    // after it.
    uint32_t err_map;
    uint16_t regno;
    // An empty string here is what dc_chk_err_reel reports as DC_ERR_NO_REEL.
    char reel[8];  // 7 characters and a terminating NUL that is always there
    char devfile[24];
    uint8_t id;
    uint8_t ms;
} DC_SRC;

typedef struct _DC_KEY {
    // Same unit as the durations. It raises the shortest legal duration of kinds 7 to 11 and
    // shifts B roll event times when a key comes in.
    int32_t delay;
    uint8_t type;
    uint8_t sel;
} DC_KEY;

// set_map bits of DC_TRAN.
enum : uint32_t {
    DC_TRAN_START = 0x1, DC_TRAN_END = 0x2, DC_TRAN_RATE = 0x4,
    DC_TRAN_START2 = 0x10000, DC_TRAN_END2 = 0x20000,
};

typedef struct _DC_TRAN {
    uint32_t set_map;
    // Compared directly with source durations, so it must stay in their unit.
    int32_t rate;
    int32_t start;
    int32_t end;
    // The start that dc_get_efftype_trans_start answers for kinds 13 to 18; the other kinds use
    // start.
    int32_t start2;
    int32_t end2;
    uint16_t ptrn;
    uint8_t type;   // 1 mix, 2 wipe, 3 NAM, 4 S-mix
    uint8_t mode;   // bit 0 background, bit k+1 keyer k
    uint8_t lever;  // bit k+4 keyer k
    uint8_t point;  // 0 effect start, 1 effect centre
    uint8_t dir;
    uint8_t fld_type;
    uint8_t fld_type2;
} DC_TRAN;

// Split lengths are signed: an in split eats into the edit when positive, an out split when
// negative. With in.dur 20 and out.dur -30 the two sides take 50 together, which is why the check
// computes in.dur - out.dur.
typedef struct _DC_SPLIT_INF {
    // Bit i marks a non-zero m_dur[i]. The bits are set by OR, so the map has to be clear before a
    // multi split is read in.
    uint32_t m_map;
    int32_t m_dur[DM_SPLIT_AUDIO_MAX];
    int32_t dur;
    // Types 3 and 4 take part in the split check and raise status bits. Types 1 and 2 keep a
    // duration but are passed over by both.
    uint8_t type;  // 0 none, 1/3 single, 2/4 multi
} DC_SPLIT_INF;

typedef struct _DC_SPLIT {
    DC_SPLIT_INF info[2];
    uint8_t base;
} DC_SPLIT;

typedef struct _DC_BKG {
    DC_SRC rec;
    DC_SRC aroll;
    DC_SRC broll;
    DC_SRC audio;
    // Indexed by the source's logical id. An entry is in use when its own id equals its index, and
    // lookups test just that.
    DC_SRC croll[LOGID_MAX];
    DC_SRC mltrec[4];
    DC_KEY key;
    DC_TRAN tran;
    DC_SPLIT split;
    // Zero is needed for both store and execute. One lone DC_ERR_EDITNUM or DC_ERR_UNMNT still
    // leaves one of the two allowed.
    uint32_t err_map;
    uint8_t eff_typ;
    uint32_t edtsrc[3];
} DC_BKG;

typedef struct _DC_EMD {
    uint32_t v_map;
    // Bit i is the audio channel whose split length is m_dur[i], so both must keep the same
    // numbering.
    uint32_t a_map;
    uint8_t type;  // 0 not set, 1 insert, 2 assemble, 3 first edit
} DC_EMD;

typedef struct _DC_GPI_EVENT {
    // Read as a tape time of source when ref_point is 1. With another ref_point,
    // dc_get_gpi_r_tape_time answers 0.
    TCPOS abs_time;
    TCDUR rel_time;
    uint32_t source;
    int32_t interval;
    uint32_t repeat;
    uint8_t ref_point;
    uint8_t fld_type;
} DC_GPI_EVENT;

typedef struct _DC_GPI_PORT {
    DC_GPI_EVENT event[DM_GPI_EVT_MAX];
    uint8_t data_ctrl;
    uint8_t exec_ctrl;
} DC_GPI_PORT;

typedef struct _DC_GPI {
    DC_GPI_PORT port[DM_GPI_PORT_MAX];
} DC_GPI;

typedef struct _DC_KEYEVT_EVENT {
    // Handled like the GPI event: source, ref_point and this time go through the same conversion
    // to recorder time.
    TCPOS abs_time;
    TCDUR rel_time;
    uint32_t source;
    uint8_t ref_point;
    uint8_t fld_type;
    uint8_t trans;
} DC_KEYEVT_EVENT;

typedef struct _DC_KEYEVT_KEYER {
    DC_KEYEVT_EVENT event[DM_KEYEVT_EVT_MAX];
    uint8_t data_ctrl;
    uint8_t exec_ctrl;
} DC_KEYEVT_KEYER;

typedef struct _DC_KEYEVT {
    DC_KEYEVT_KEYER keyer[DM_KEYEVT_RGN_MAX][DM_KEY_MAX];
} DC_KEYEVT;

typedef struct _DC_NOTE {
    char data[DM_NOTE_ROW_MAX][DM_NOTE_COL_MAX];
    uint8_t line;
} DC_NOTE;

typedef struct _DC_TOTAL {
    TCDUR time;
    uint32_t status;
} DC_TOTAL;

typedef struct _DC_EVENT {
    uint32_t map;
    // A zero first byte means there is no name, and dc_get_reg_name then answers a null pointer.
    uint8_t reg[16];
} DC_EVENT;

typedef struct _DC_DATA {
    DC_BKG bkg;
    DC_EMD emd;
    DC_GPI gpi;
    DC_NOTE note;
    DC_TOTAL total;
    DC_EVENT event;
    SWEVT sw_event[DM_EVT_MAX];
    MXEVT mx_event[DM_EVT_MAX];
    CCRDATA ccrdata;
    DC_KEYEVT key_event;
    uint32_t edt_sts;
    // Numbers above 9999 raise DC_ERR_EDITNUM; 9999 itself still passes.
    uint32_t edt_num;
    uint32_t edt_tag;
    uint8_t chk_opt;
} DC_DATA;

// edt_sts bits.
enum : uint32_t {
    // Store and execute are granted separately. An edit number that is too large keeps execute and
    // loses store, while an unmounted source does the reverse.
    DC_STS_STORE = 0x1, DC_STS_EXEC = 0x2, DC_STS_IN_SPLIT = 0x4, DC_STS_OUT_SPLIT = 0x8,
    DC_STS_IN_MSPLIT = 0x10, DC_STS_OUT_MSPLIT = 0x20, DC_STS_NOT_R = 0x40, DC_STS_PREREAD = 0x80,
    DC_STS_OPEN_END = 0x100, DC_STS_MULTI_REC = 0x200, DC_STS_GPI = 0x400, DC_STS_NOTE = 0x800,
    DC_STS_SWVP = 0x1000, DC_STS_KEYEVT = 0x2000, DC_STS_VALID = 0x80000000,
};

// Edit error bits (bkg.err_map).
enum : uint32_t {
    // The verdict code in dc_get.cc tests several of these bits as plain hex numbers, for example
    // 0x1E00 for the split errors from DC_ERR_IN_SPLIT to DC_ERR_SPLIT_OVER. A renumbered bit must
    // be changed there too.
    DC_ERR_NO_EFF = 0x1, DC_ERR_NO_EMD = 0x2, DC_ERR_REC_IS_SRC = 0x4, DC_ERR_UNMNT = 0x8,
    DC_ERR_NO_REEL = 0x10, DC_ERR_SAME_AB = 0x20, DC_ERR_NO_REC = 0x40, DC_ERR_NO_A = 0x80,
    DC_ERR_NO_B = 0x100, DC_ERR_IN_SPLIT = 0x200, DC_ERR_OUT_SPLIT = 0x400, DC_ERR_SPLIT_EQ = 0x800,
    DC_ERR_SPLIT_OVER = 0x1000, DC_ERR_IN_MSPLIT = 0x2000, DC_ERR_OUT_MSPLIT = 0x4000,
    DC_ERR_REC_TIME = 0x8000, DC_ERR_A_TIME = 0x10000, DC_ERR_B_TIME = 0x20000,
    DC_ERR_AUDIO_TIME = 0x40000, DC_ERR_C_TIME = 0x80000, DC_ERR_EDITNUM = 0x80000000,
};

// Source time error bits (DC_SRC.err_map).
enum : uint32_t {
    // DC_SRCERR_IN_ONLY is also tested by its value 2 in dc_get.cc, so the number must not change
    // alone.
    DC_SRCERR_NO_IN = 0x1, DC_SRCERR_IN_ONLY = 0x2, DC_SRCERR_NO_OUT = 0x4,
    DC_SRCERR_INCONSIST = 0x8, DC_SRCERR_SHORT = 0x10,
};

extern DC_DATA Dc_Data;

// Decision check (the cached check and the forced rebuild).
void decision_check(DM_DATA *dm, DC_DATA *dc, uint8_t option);
void decision_check_force(DM_DATA *dm, DC_DATA *dc, uint8_t option);
void pre_dck_in(DM_DATA *dm, uint32_t id);
void pre_dck_out(DM_DATA *dm, uint32_t id);
void pre_dck_dur(DM_DATA *dm, uint32_t id);
void pre_dck_dmc(DM_DATA *dm, uint32_t id);

// Steps of the check (each reads the DM and writes the DC record).
void dc_init(DM_DATA *dm, DC_DATA *dc);
void dc_tc_inf(DM_DATA *dm, DC_DATA *dc);
void dc_key(DM_DATA *dm, DC_DATA *dc);
void dc_tran(DM_DATA *dm, DC_DATA *dc);
void dc_tmpcsrc(DM_DATA *dm, DC_DATA *dc);
void dc_mscsrc(DM_DATA *dm, DC_DATA *dc);
void dc_gpi(DM_DATA *dm, DC_DATA *dc);
void dc_multi_rec(DM_DATA *dm, DC_DATA *dc);
void dc_total_time(DM_DATA *dm, DC_DATA *dc);
void dc_event(DM_DATA *dm, DC_DATA *dc);
void dc_ccr(DM_DATA *dm, DC_DATA *dc);
void dc_keyevt(DM_DATA *dm, DC_DATA *dc);
void dc_set_edt_mod(DM_DATA *dm, DC_DATA *dc);
void dc_set_note(DM_DATA *dm, DC_DATA *dc);
void dc_set_edt_tag(DM_DATA *dm, DC_DATA *dc);
void dc_tc_typ(DM_DATA *dm, uint32_t id);
uint8_t dc_chk_tc_typ(DM_DATA *dm, uint32_t id);
void dc_set_tc_typ(DM_DATA *dm, uint32_t id, uint8_t type);
void dc_addcsrc(DM_DATA *dm, DC_DATA *dc, uint32_t id);

// Edit timing.
void dc_tc(DM_DATA *dm, uint32_t id);
void dc_clc_tc_in(DM_DATA *dm, uint32_t id);
void dc_clc_tc_out(DM_DATA *dm, uint32_t id);
void dc_clc_tc_dur(DM_DATA *dm, uint32_t id);
int dc_cvt_dmc_dur(int32_t *result, int32_t value, int32_t num, int32_t den);
// result = position + (a - b) in fields, in the position's type; 1 when the
// difference and the sum are valid times, else 0 (result untouched).
int dc_clc_offset(TCPOS *result, const TCPOS *position, const TCPOS *a, const TCPOS *b);
void dc_time(DC_DATA *dc);
void dc_set_time(DC_SRC *slot, int32_t a, int32_t b, uint32_t preference, uint32_t mark);
void dc_set_dur_time(DC_SRC *slot, int32_t threshold, int32_t a, int32_t b, uint32_t preference,
                     uint32_t mark);
void dc_set_zero_dur(DC_SRC *slot);
void dc_set_tran(DC_DATA *dc);
void dc_set_key_tran(DC_DATA *dc, uint8_t kind);
void dc_chk_fld_typ(DC_DATA *dc, uint8_t *in_flag, uint8_t *out_flag);
void dc_set_fld_typ(DC_DATA *dc, uint8_t in_flag, uint8_t out_flag);
// Callers switch on the result as a kind from 1 to 18, with the key edits from 7 up.
// dc_get_eff_type returns the eff_typ field instead, which is compared with DM_EFF values; the two
// must not be mixed.
uint8_t dc_get_eff_typ(const DC_DATA *dc);

// Errors, status and splits.
void dc_error(DC_DATA *dc);
uint32_t dc_chk_err_time(const DC_SRC *src);
uint32_t dc_chk_err_reel(const DC_SRC *src);
void dc_chk_trans(DC_DATA *dc);
void dc_status(DM_DATA *dm, DC_DATA *dc);
void dc_split(DM_DATA *dm, DC_DATA *dc);
void dc_set_split(DM_DATA *dm, DC_DATA *dc, int side);
void dc_set_split_dur(DM_DATA *dm, DC_DATA *dc, int side);
void dc_set_split_type(DC_DATA *dc, int side, int32_t duration);
void dc_set_multi_split_dur(DM_DATA *dm, DC_DATA *dc, int side);
void dc_mrk_split_in(DM_DATA *dm, DC_DATA *dc);
void dc_mrk_split_out(DM_DATA *dm, DC_DATA *dc);
int dc_mrk_split_dur(const DC_DATA *dc, int32_t *out, const TCPOS *mark, int32_t point, int32_t speed);
void dc_chk_split_err(DC_DATA *dc);
void dc_set_split_sts(DC_DATA *dc);

// Getters and edit-status checks.
typedef enum _DC_CHK_EDIT_STAT : uint8_t {
    DC_CHK_EDIT_OK = 0,
    DC_CHK_EDIT_ILGL_CUT_SRC_DUR = 1,
    DC_CHK_EDIT_ILGL_R_DUR = 2,
    DC_CHK_EDIT_ILGL_BROLL_DUR = 3,
    DC_CHK_EDIT_ILGL_BGA_DUR = 4,
    DC_CHK_EDIT_ILGL_BGB_DUR = 5,
    DC_CHK_EDIT_ILGL_BG_DUR = 6,
    DC_CHK_EDIT_ILGL_FG_DUR = 7,
    DC_CHK_EDIT_UNDEF_OUT_POINT = 8,
    DC_CHK_EDIT_UNDEF_EDIT_POINT = 9,
    DC_CHK_EDIT_ILGL_SPLIT = 10,
    DC_CHK_EDIT_MAX = 11,
} DC_CHK_EDIT_STAT;

// err_lgid names the faulty source for the illegal duration codes and is LOGID_PGM_MAX for
// DC_CHK_EDIT_OK and DC_CHK_EDIT_MAX. For the split and undefined point codes it isn't written and
// keeps what the caller had in it.
typedef struct _DC_CHK_EDIT_DATA {
    uint8_t stat;
    LOGID err_lgid;
} DC_CHK_EDIT_DATA;

DC_DATA *dc_get_cur_dcdata();
uint8_t dc_get_rec_tctype(const DC_DATA *dc);
int32_t dc_get_rec_dur(const DC_DATA *dc);
int32_t dc_get_aroll_dur(const DC_DATA *dc);
int32_t dc_get_broll_dur(const DC_DATA *dc);
uint8_t dc_get_eff_type(const DC_DATA *dc);
uint8_t dc_get_key_type(const DC_DATA *dc);
DC_EMD *dc_get_edit_mode(DC_DATA *dc);
uint16_t dc_get_wipe_ptrn(const DC_DATA *dc);
uint8_t dc_get_wipe_dir(const DC_DATA *dc);
uint8_t dc_get_tran_point(const DC_DATA *dc);
int32_t dc_get_tran_rate(const DC_DATA *dc);
uint8_t dc_get_tran_mode(const DC_DATA *dc);
int32_t dc_get_key_dly(const DC_DATA *dc);
int dc_get_ax_possible(const DC_DATA *dc);
void dc_reset_dc_exec(DC_DATA *dc);
const uint8_t *dc_get_reg_name(const DC_DATA *dc);
const char *dc_get_dev_file_name(const DC_DATA *dc, uint32_t id);
int32_t dc_get_efftype_trans_start(const DC_DATA *dc);
int dc_is_broll_src(const DC_DATA *dc, uint32_t id);
int dc_get_in_point(TCPOS *out, const DC_DATA *dc, const DM_DATA *dm, uint32_t id);
int dc_get_gpi_r_tape_time(TCDUR *out, const DC_DATA *dc, const DC_GPI_EVENT *event);
int dc_get_keyevt_r_tape_time(TCDUR *out, const DC_DATA *dc, const DC_KEYEVT_EVENT *event);
void dc_set_dm_inpos(DM_DATA *dm, const DC_DATA *dc);
void dc_set_dm_id_inpos(DM_DATA *dm, const DC_SRC *src);
void dc_chk_edit_stat(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
void dc_chk_edit_stat_cut(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
void dc_chk_edit_stat_abroll(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
void dc_chk_edit_stat_man(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
void dc_chk_edit_stat_key_in(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
void dc_chk_edit_stat_key_out(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
void dc_chk_edit_stat_key_fade_in(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
void dc_chk_edit_stat_key_fade_out(DC_CHK_EDIT_DATA *result, const DC_DATA *dc);
int dc_chk_edit_as_stat(const DC_DATA *dc);
void dc_dbg_print(const DC_DATA *dc);
