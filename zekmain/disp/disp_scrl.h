// The EDL scroll view: a window of the edit decision list around one edit,
// kept as a ring of prepared text lines. It is built around an edit, moved
// line by line, page by page, with the jog dial and with the shuttle, keeps a
// cursor on one line and one of four timecode columns, decides when it
// follows the edit being composed or the recorder, and answers what lies
// under the cursor. The scroll-area renderer draws the prepared lines.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_scrl_data.h"

struct _DM_DATA;

typedef int32_t INT;

inline constexpr int DSP_SCRL_RING = 64;      // ring lines; index arithmetic modulo 64
inline constexpr int DSP_SCRL_MSG_LEN = 115;  // text bytes of one line, the zero included
inline constexpr int DSP_SCRL_COLUMNS = 102;  // visible columns of one line at most
inline constexpr int DSP_SCRL_HEIGHT_MAX = 37;

enum SCROLL_TYPE : INT {
    SCROLL_TYPE_OFF = 0,
    SCROLL_TYPE_ON = 1,
    SCROLL_TYPE_AUTO = 2,  // follow the recorder
    SCROLL_TYPE_FULL = 3,  // the full-scroll screen
};

enum DSP_SCRL_MSG_TYP : INT {
    DSP_SCRL_MSG_TYP_CLR = 0,
    DSP_SCRL_MSG_TYP_TOP = 1,
    DSP_SCRL_MSG_TYP_END = 2,
    DSP_SCRL_MSG_TYP_MST = 3,
    DSP_SCRL_MSG_TYP_REC = 4,
    DSP_SCRL_MSG_TYP_INV = 5,
    DSP_SCRL_MSG_TYP_ARL = 6,
    DSP_SCRL_MSG_TYP_CONST = 6,  // the first kind that carries source data
    DSP_SCRL_MSG_TYP_BRL = 7,
    DSP_SCRL_MSG_TYP_CRL = 8,
    DSP_SCRL_MSG_TYP_AUD = 9,
    DSP_SCRL_MSG_TYP_NOT = 10,
    DSP_SCRL_MSG_TYP_ARF = 11,
    DSP_SCRL_MSG_TYP_BRF = 12,
    DSP_SCRL_MSG_TYP_CRF = 13,
    DSP_SCRL_MSG_TYP_ASF = 14,
    DSP_SCRL_MSG_TYP_MAX = 15,
};

// One prepared line: kind, EDL position of its edit (-1 none), a value by
// kind (last position of a " ----" run, C-roll slot, note line + 1) and the
// text, which may hold the font switches 0x80..0x83 (no column each).
typedef struct _DSP_SCRL_MSG {
    INT typ;
    INT pos;
    INT ofs;
    char buf[DSP_SCRL_MSG_LEN];
} DSP_SCRL_MSG;

typedef struct _DSP_SCRL_DIAL {
    INT val;       // jog remainder, or the shuttle's call counter
    uint16_t pos;  // last dial position of the panel
} DSP_SCRL_DIAL;

typedef struct _DSP_SCRL_CUR {
    INT pos;  // ring index of the cursor line
    INT blk;  // timecode column: 0 source in, 1 source out, 2 record in, 3 record out
} DSP_SCRL_CUR;

typedef struct _DSP_SCRL_BUF {
    DSP_SCRL_MSG msg[DSP_SCRL_RING];
    DSP_SCRL_DIAL dial;
    DSP_SCRL_CUR cur;
    INT type;      // SCROLL_TYPE
    INT pre_type;  // the type before the last change
    INT crtpos;    // position of the edit recalled into the DM, -1 none
    INT edtpos;    // position the window was last built around, -1 after a manual move in AUTO
    INT top;       // ring index of the window's first line
    INT end;       // ring index one past the window's last line
    int32_t msgset;  // the window is valid
    int32_t dsprec;  // recorded edits shown (setting copy)
    int32_t dspfil;  // file names shown (setting copy)
    char reel[SCRL_REEL_LEN];  // master recorder reel and file the window was built with
    char file[SCRL_FILE_LEN];
} DSP_SCRL_BUF;

// Line counts of one edit.
typedef struct _DSP_SCRL_CNT {
    INT invisible;
    INT reel;
    INT note;
    INT aroll;
    INT arfil;
    INT broll;
    INT brfil;
    INT audio;
    INT asfil;
    INT croll;
    INT crfil;
    INT total;
} DSP_SCRL_CNT;

// Fixed texts: CLR, TOP, END, MST, REC, INV.
extern const char *const p_scrl_msg[6];
extern const char wkDsp1st[];
extern const char wkDspAsm[];
extern const char wkDspAud[];
extern const char wkDspTyp[];
extern const char *const p_wkDspEff[8];

DSP_SCRL_BUF *disp_dm_get_scrl_data();

// ---- building and moving ---------------------------------------------------
void clr_scroll_data();
void req_scroll_data();
void disp_scroll_area(INT type);
int disp_dm_scroll_area(_DM_DATA *dm);
void make_scroll_msg(INT pos);
int disp_scroll_msg(int unused);
// Scrolls by lines (positive down the list); 1 when the window moved.
int disp_scroll_dial(INT lines, int unused);
void disp_up_full_scroll_msg();
void adjust_scroll_data(INT delta);
void disp_scroll_cur_left();
void disp_scroll_cur_right();
void disp_scroll_cur_left_most();
void disp_scroll_cur_right_most();
void disp_scroll_cur_up();
void disp_scroll_cur_down();
void disp_scroll_cur_top();
void disp_scroll_cur_end();
void disp_scroll_page_up();
void disp_scroll_page_down();
void disp_dm_scroll_dial(int pos);
void disp_dm_scroll_set_dial_pos(int pos);
// In FULL the signed number of lines scrolled; otherwise the speed untouched.
int disp_dm_scroll_shtl(int speed);
int disp_dm_scroll_edtno(uint16_t num);
int disp_scroll_source(uint16_t num, const char *reel);
void chk_scroll_time();
void disp_dm_scroll_type();
void set_scroll_dial_mode(INT type);

// ---- queries ----------------------------------------------------------------
INT get_scroll_type();
INT get_scroll_edtpos();
int disp_scroll_chk_valid();
uint16_t get_scroll_edt_num();
uint16_t get_scroll_rec_edt_num();
// The cursor line's source (reel of 8 bytes, 7 characters and a zero), its
// time and field flag; 1, or 0 when there is none.
int get_scroll_source(char *reel, TCPOS *pos, uint8_t *fld);
INT get_current_pos(_DM_DATA *dm);
INT get_recorder_pos();
int get_init_disp_recorder_edit();
int get_init_scroll_follow_edit();
int get_init_disp_file_name();
// Reel (7 bytes) and file (24 bytes) of the master recorder.
void get_master_rec_reel_name(char *reel);
void get_master_rec_file_name(char *file);

// ---- permission checks of the cursor keys -----------------------------------
int chk_allow_cursor_right();
int chk_allow_cursor_left();
int chk_allow_cursor_most_right();
int chk_allow_cursor_most_left();
int chk_allow_cursor_up();
int chk_allow_cursor_down();
int chk_allow_cursor_top();
int chk_allow_cursor_end();

// ---- lines of the window (the ring and its helpers) -------------------------
// Line counts of one edit, with the file names shown or not and the master
// recorder reel and file the window is built with.
void get_line_cnt(const SCRL_DATA *rec, DSP_SCRL_CNT *cnt);
// The lines of one edit downward from ring index idx (upward ending at idx),
// at most left of them; the number written.
INT make_fwd_src(const DSP_SCRL_CNT *cnt, const SCRL_DATA *rec, INT idx, INT left, INT pos);
INT make_rev_src(const DSP_SCRL_CNT *cnt, const SCRL_DATA *rec, INT idx, INT left, INT pos);
// The line that follows (precedes) msg in the whole list, into ring slot idx.
void update_fwd_src(const DSP_SCRL_MSG *msg, INT idx);
// The same into a line of the caller's, leaving the ring as it is.
void disp_scrl_next_line(const DSP_SCRL_MSG *msg, DSP_SCRL_MSG *out);
void update_rev_src(const DSP_SCRL_MSG *msg, INT idx);
void upd_msg_invisible(DSP_SCRL_MSG *msg, INT pos);
int make_fwd_msg(INT pos);
void make_rev_msg(INT pos, int cur_invisible);
int update_scroll_msg(INT lines);
int update_fwd_msg(INT lines);
int update_rev_msg(INT lines);
void update_force_fwd_msg(INT lines);
void update_force_rev_msg(INT lines);
void add_scroll_data(INT lines);
void sub_scroll_data(INT lines);
INT get_reel_offset(INT pos, const char *reel);

// ---- line texts (buf of DSP_SCRL_MSG_LEN bytes) ------------------------------
void disp_scrl_make_fixed(DSP_SCRL_MSG *msg, INT typ);
void disp_scrl_make_reel(DSP_SCRL_MSG *msg, const SCRL_DATA *rec, INT pos);
void disp_scrl_make_mst(DSP_SCRL_MSG *msg);
void disp_scrl_make_inv(DSP_SCRL_MSG *msg, INT first, INT last);
void disp_scrl_make_src(DSP_SCRL_MSG *msg, const SCRL_DATA *rec, INT typ, INT slot, INT pos);
void disp_scrl_make_note(DSP_SCRL_MSG *msg, const SCRL_DATA *rec, INT line, INT pos);
void disp_scrl_make_file(DSP_SCRL_MSG *msg, const SCRL_DATA *rec, INT typ, INT slot, INT pos);
// Visible columns of a line text (font switches take none).
int disp_scrl_text_columns(const char *text);
