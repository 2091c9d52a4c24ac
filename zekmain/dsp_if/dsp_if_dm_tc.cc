// Item renderers of the DM timecode area: the frame labels of the six
// columns, the logical-id column with its selection, C-roll, reel and
// master/sub marks, device positions and status, IN, OUT and durations with
// the DMC speed and event count, source names, frame-control marks, the
// countdown timer, the background-record edit number and the monitor-mute
// marks; with the text makers behind them.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

constexpr int FONT0 = 0;
constexpr int FONT2 = 2;
constexpr int FONT3 = 3;
// Not a font number but an attribute: callers OR it onto FONT0 in the font argument of box().
constexpr int BLINK = EGL_FONT_BLINK;

// Frame labels, drawn starting in font 2 ("a" a horizontal line, "b", "c"
// vertical lines, "d", "e", "f", "g" the corners); 0x81 switches to font 1
// for a word, 0x82 back to font 2.
const char kIdTop[] = "daa" "\x81" "ID" "\x82" "aaa" "\x81" "REEL" "\x82" "aaa";
const char kIdEnd[] = "gaaaaaaaaaaaaaa";
// The literals are split after the control bytes because a hex escape takes in every hex digit
// that follows: "\x82aa" would be read as one overlong escape, not as 0x82 and two line cells.
const char kPosTop[] = "aaa" "\x81" "POSITION" "\x82" "aa";
const char kPosEnd[] = "aaaaaaaaaaaaa";
const char kStatTop[] = "\x81" "STATUS";
const char kStatEnd[] = "aaaaaa";
// 55 cells without the control bytes. The words sit over the fields that dsp_if_dm_tc and its
// neighbours draw: IN at cells 2-12, OUT at 16-26, duration at 30-40, speed from 43. Moving a
// field means changing this string as well.
const char kTcTop[] = "aaaaaaa" "\x81" "IN" "\x82" "aaaaaaaaaaa" "\x81" "OUT" "\x82" "aaaaaaaa"
                      "\x81" "DURATION" "\x82" "aaaa" "\x81" "SPEED" "\x82" "aaaaaaa";
const char kTcEnd[] = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
const char kSrcTop[] = "aa" "\x81" "SOURCE" "\x82" "aa";
const char kSrcEnd[] = "aaaaaaaaaa";
// Two line cells and the corner, which puts the right edge at cell 2, where dsp_if_dm_rightlbl
// draws the side.
const char kFcmTop[] = "aae";
const char kFcmEnd[] = "aaf";
// A frame line standing in for an empty item: font 2 and that many "a".
const char kLine14[] = "\x82" "aaaaaaaaaaaaaa";
const char kLine11[] = "\x82" "aaaaaaaaaaa";
const char kLine10[] = "\x82" "aaaaaaaaaa";
// Eleven cells, the width of "HH:MM:SS:FF"; the text makers start from it so that a missing value
// overwrites the old one.
const char kBlank11[] = "           ";
// One cell more than a time, for the mark that dsp_if_dm_make_pos_str puts after the position.
const char kBlank12[] = "            ";

// The range test needs the ids R1 to R4 to stay consecutive.
bool recorder_id(LOGID id) { return id == LOGID_R || (id >= LOGID_R1 && id <= LOGID_R4); }

// The current recorder: its multi-record id, 0 (R) when none is selected.
LOGID cur_rec_id()
{
    // Compared as a signed number before the cast, so a negative or otherwise out-of-range result
    // becomes LOGID_R instead of a large id.
    int32_t m = multi_rec_get_lgid();
    return (m >= static_cast<int32_t>(LOGID_R1) && m <= static_cast<int32_t>(LOGID_R4))
               ? static_cast<LOGID>(m)
               : LOGID_R;
}

// Device data behind a line: the recorder line shows the current recorder
// (R1 when none is selected).
LOGID dev_id(LOGID id)
{
    if (!recorder_id(id))
        return id;
    // The id asked for does not matter here: a request for R2 while R3 is current yields R3, as
    // the recorders share one line.
    LOGID r = cur_rec_id();
    return r == LOGID_R ? LOGID_R1 : r;
}

// Edit data behind a line: the recorder lines read the edit's recorder (0).
LOGID edit_id(LOGID id) { return recorder_id(id) ? LOGID_R : id; }

// R and R1 to R4 all land on the line of LOGID_R. A negative result means the id has no line on
// the screen at present.
int line_of(LOGID id) { return disp_dm_tc_get_src_line(recorder_id(id) ? LOGID_R : id); }

UINT cell(UINT base, int offset) { return base + static_cast<UINT>(offset); }

void fill(const DISP_LAYOUT_COL *col, UINT line, UINT column, UINT width, UINT height)
{
    // Callers may compute an empty rectangle, for example from a column of width 0; nothing is
    // drawn then.
    if (width == 0 || height == 0)
        return;
    EGL_FillRectS(static_cast<int>(line), static_cast<int>(column), static_cast<int>(width),
                  static_cast<int>(height), col->bkgd_col);
}

// The width is given separately from the text because renderers also pass short or empty texts,
// such as a source without a name, and still mean the whole field.
void box(UINT line, UINT column, const char *text, int font, UINT fg, UINT width, UINT bg)
{
    EGL_TextFillRectS(static_cast<int>(line), static_cast<int>(column), text, font, fg,
                      static_cast<int>(width), bg, EGL_ALIGN_LEFT, 0);
}

// Drawing and flushing are separate steps: a renderer registers the rectangle it has just drawn,
// in the timecode area or in the immediate area.
void flush(UINT area, UINT line, UINT column, UINT width, UINT height)
{
    dsp_if_set_flsh_rect(area, line, column, width, height);
}

// A frame label across the top or bottom line of a column.
void label_line(const DISP_LAYOUT_COL *col, UINT line, const char *text, int mode)
{
    // Mode 0 draws over what is there; any other mode clears the line first.
    if (mode)
        fill(col, line, col->column, col->width, 1);
    EGL_TextS(static_cast<int>(line), static_cast<int>(col->column), text, FONT2, col->font_col);
    flush(DSP_IF_FLSH_TC_AREA, line, col->column, col->width, 1);
}

// A side label ("b" or "c") on every inner line of one cell column.
void label_side(const DISP_LAYOUT_COL *col, UINT column, const char *text, int mode)
{
    if (col->height < 3)
        return;
    UINT first = col->line + 1;
    UINT count = col->height - 2;
    if (mode)
        fill(col, first, column, 1, count);
    for (UINT l = first; l < first + count; ++l)
        EGL_TextS(static_cast<int>(l), static_cast<int>(column), text, FONT2, col->font_col);
    flush(DSP_IF_FLSH_TC_AREA, first, column, 1, count);
}

// A height of 0 gives the top line rather than wrapping to a huge line number.
UINT bottom_line(const DISP_LAYOUT_COL *col) { return col->line + (col->height ? col->height - 1 : 0); }

// Walks an id set, calls fn(id, line) for every id that has a line, and
// empties the set.
template <typename Fn> void each_line(UINT set[3], Fn fn)
{
    // The set is copied and emptied before any drawing, so an id set again while fn runs stays
    // pending for the next pass instead of being wiped at the end.
    UINT ids[3] = {set[0], set[1], set[2]};
    set[0] = set[1] = set[2] = 0;
    // 96 ids are the 32 bits of each of the three words.
    for (LOGID id = 0; id < 96; ++id) {
        if (!dm_idset_chk(ids, id))
            continue;
        int line = line_of(id);
        // The request is dropped, not postponed: its bit is already gone from the set, so the id
        // must be marked again once it has a line.
        if (line < 0)
            continue;
        fn(id, static_cast<UINT>(line));
    }
}

// base goes in as the default and is handed to the lookup by address, so the caller's column
// colour stands where the lookup leaves it alone.
UINT src_colour(_DM_DATA *dm, LOGID id, UINT base)
{
    disp_dm_tc_get_src_col(dm, id, &base);
    return base;
}

// Draws a one-line text that may lie under the open pop-up, clipped
// against it; returns false when nothing of it was drawn.
bool clipped_box(UINT line, UINT column, UINT width, const char *text, int font, UINT fg, UINT bg,
                 UINT area)
{
    // The request is packed into a structure because the pop-up adjustment works on it in place;
    // from there on the line, column, width and text in t are used, not the arguments.
    DSP_IF_ADJST_POP t{};
    t.line = line;
    t.column = column;
    t.width = width;
    t.height = 1;
    std::snprintf(t.str, sizeof(t.str), "%s", text);
    DISP_LAYOUT_COL popup{};
    disp_get_layout_col_popup(&popup);
    // A zero result or a width cut down to 0 leaves nothing visible, so neither a draw nor a flush
    // is made.
    if (dsp_if_adjst_popup_area(&t, &popup) == 0 || t.width == 0)
        return false;
    box(t.line, t.column, t.str, font, fg, t.width, bg);
    flush(area, t.line, t.column, t.width, 1);
    return true;
}

// Copies at most n bytes of a name that need not be terminated.
void copy_name(char *dst, const uint8_t *src, size_t n)
{
    // dst needs n + 1 bytes, since the terminator is written after up to n characters. A null src
    // gives an empty string.
    size_t i = 0;
    if (src)
        for (; i < n && src[i]; ++i)
            dst[i] = static_cast<char>(src[i]);
    dst[i] = 0;
}

} // namespace

// ---- text makers -------------------------------------------------------------------

void dsp_if_dm_make_pos_str(char *dst, LOGID id)
{
    // Device data is kept under R1 to R4, so plain R is read as R1. dev_id() has done this already
    // for the renderers; the step serves direct callers.
    if (id == LOGID_R)
        id = LOGID_R1;
    // Set before the checks, so that a device without a time blanks its 12 cells instead of
    // keeping the last position.
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", kBlank12);
    const ZEK_DEV_CUR_TIME *t = get_dev_cur_time(static_cast<int32_t>(id));
    // The no-time value has to be tested on the raw word: after the mask below it could no longer
    // be recognised.
    if (!t || t->time == 0xFFFFFFFFu)
        return;
    char hmsf[DISP_TCPOS_STR_SIZE + 4] = "";
    // The mask keeps six bits of the top and bottom bytes and seven of the middle two, so flag
    // bits do not reach the digits: 0x41A30592 becomes 0x01230512.
    disp_common_make_hmsf(hmsf, t->time & 0x3F7F7F3Fu,
                          static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id))));
    // One visible cell in either case, as the bytes around the "C" are font switches. The "C"
    // needs both an accepted device status and a timecode source of 2.
    const char *tail = " ";
    if (deviceStatusJudge(get_dev_status(static_cast<int32_t>(id))) &&
        get_crt_tmp_tc_src(static_cast<int32_t>(id)) == 2)
        tail = "\x81" "C" "\x80";
    // Padded and cut to exactly 11 cells, which keeps the mark in the twelfth whatever the
    // formatter returned.
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%-11.11s%s", hmsf, tail);
}

void dsp_if_dm_make_stat_str(char *dst, LOGID id, UINT *colour)
{
    if (id == LOGID_R)
        id = LOGID_R1;
    uint8_t st = get_dev_status(static_cast<int32_t>(id));
    // In these four states the measured speed replaces the status word.
    if (st == 30 || st == 31 || st == 34 || st == 35) {
        int32_t spd = getDeviceSpeed(static_cast<int32_t>(id));
        // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
        // counterpart.
        int64_t mag = spd < 0 ? -static_cast<int64_t>(spd) : spd;
        char sign = spd < 0 ? '-' : '+';
        // The last digit of the speed is dropped and the text stays six cells wide: 1000 gives "
        // +100 ", 12345 gives " +1234" and -5 gives " -000 ".
        if (mag > 9999)
            std::snprintf(dst, DSP_IF_DM_TXT_SIZE, " %c%04d", sign, static_cast<int>(mag / 10));
        else
            std::snprintf(dst, DSP_IF_DM_TXT_SIZE, " %c%03d ", sign, static_cast<int>(mag / 10));
    } else if (st == 255) {
        // 255 shares the text of entry 0, so it is picked out before the value is used as an
        // index.
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", DspDevStatStr[0]);
    } else if (st >= DSP_DEV_STAT_STR_MAX) {
        // States beyond the table show six blanks, which also keeps the index below within bounds.
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "      ");
    } else {
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", DspDevStatStr[st]);
    }
    // The caller may pass null when it needs the text alone.
    if (colour) {
        if (st == 3 || st == 45)
            disp_get_font_col_tc_red_stat(colour);
        else
            disp_get_font_col_tc_normal_stat(colour);
    }
}

void dsp_if_dm_make_tc_pos(char *dst, _DM_DATA *dm, LOGID id, int in_out, int *reverse)
{
    // Text and reverse flag get their neutral values first, so every early return leaves both
    // defined.
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", kBlank11);
    if (reverse)
        *reverse = 0;
    if (!dm)
        return;
    // in_out is 0 for IN and non-zero for OUT, here and in dsp_if_dm_make_tc_stat.
    uint8_t stat = in_out ? dm_get_outpoint_stat(dm, id) : dm_get_inpoint_stat(dm, id);
    uint8_t fld = in_out ? dm_get_outpoint_fld(dm, id) : dm_get_inpoint_fld(dm, id);
    // A range test, so it depends on the order of the DM_TCSTAT values. A status outside it keeps
    // the blank field.
    if (stat >= DM_TCSTAT_SET && stat <= DM_TCSTAT_TIMETRACK) {
        const TCPOS *pos = in_out ? dm_get_outpoint(dm, id) : dm_get_inpoint(dm, id);
        if (pos) {
            char text[DISP_TCPOS_STR_SIZE + 4];
            std::snprintf(text, sizeof(text), "%s", kBlank11);
            disp_common_make_tcpos(text, pos);
            std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%-11.11s", text);
        }
    }
    // The upper bound differs from the one used for the digits: a status past TIMETRACK but within
    // this range leaves the field blank and still reverses it when the point is on the second
    // field.
    if (reverse && stat >= DM_TCSTAT_SET && stat <= DM_TCSTAT_INVISIBLE && fld == ZEK_INIT_TCFLD_2ND)
        *reverse = 1;
}

// Makes the one-cell mark behind a time and returns the font attribute to draw it with: a steady
// dot for IMAGINARY, a blinking one for TIMETRACK and INVISIBLE, otherwise a blank.
int dsp_if_dm_make_tc_stat(char *dst, _DM_DATA *dm, LOGID id, int in_out)
{
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, " ");
    if (!dm)
        return 0;
    uint8_t stat = in_out ? dm_get_outpoint_stat(dm, id) : dm_get_inpoint_stat(dm, id);
    if (stat == DM_TCSTAT_IMAGINARY) {
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, ".");
        return 0;
    }
    if (stat == DM_TCSTAT_TIMETRACK || stat == DM_TCSTAT_INVISIBLE) {
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, ".");
        return BLINK;
    }
    return 0;
}

void dsp_if_dm_make_tc_dur(char *dst, _DM_DATA *dm, LOGID id)
{
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", kBlank11);
    if (!dm)
        return;
    uint8_t stat = dm_get_dur_stat(dm, id);
    // With any other status the field stays blank. For the recorder line in the INVALID state,
    // dsp_if_dm_edtdur then fills the same cells.
    if (stat != DM_TCSTAT_SET && stat != DM_TCSTAT_IMAGINARY)
        return;
    const TCDUR *dur = dm_get_duration(dm, id);
    if (!dur)
        return;
    // Just the field count is taken over; the type is replaced by the system frame rate, so
    // durations are shown in the system's counting whatever type is stored with them.
    TCDUR d{};
    d.tcfield = dur->tcfield;
    d.tctype = static_cast<uint8_t>(g_zek_frame_rate);
    char text[DISP_TCDUR_STR_SIZE + 4];
    std::snprintf(text, sizeof(text), "%s", kBlank11);
    disp_common_make_tcdur(text, &d);
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%-11.11s", text);
}

void dsp_if_dm_make_dmc_spd(char *dst, _DM_DATA *dm, LOGID id)
{
    dst[0] = 0;
    const DMCDATA *d = dm ? dm_get_dmc_data(dm, id) : nullptr;
    if (!d || !d->validflag)
        return;
    int64_t mag = d->dmcspeed < 0 ? -static_cast<int64_t>(d->dmcspeed) : d->dmcspeed;
    // The speed is in tenths: -125 gives "-012.5" and 1000 gives "+100.0". The optional "P" is
    // preceded by a font switch that takes no cell, so the text fills at most the seven cells of
    // the field for speeds below 1000.
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%c%03ld.%01ld%s", d->dmcspeed < 0 ? '-' : '+',
                  static_cast<long>(mag / 10), static_cast<long>(mag % 10),
                  d->dmc_type == 1 ? "\x81" "P" : "");
}

void dsp_if_dm_make_dmcevtcnt(char *dst, _DM_DATA *dm, LOGID id)
{
    dst[0] = 0;
    const DMCEVTDATA *e = dm ? dm_get_dmcevtdata(dm, id) : nullptr;
    if (!e)
        return;
    // The letter is settled by priority: a register number from 1 to 99 gives E even if the
    // video-process check would also match, then V, and D when neither applies.
    char kind = 'D';
    if (e->regno >= 1 && e->regno <= 99)
        kind = 'E';
    else if (dm_chk_vproc(dm, id, 0) == 1)
        kind = 'V';
    // With events present, enabled ones show the letter and a bar, as in "E___", and others show
    // the count padded to four cells: 5 events give "E5  ".
    if (e->cnt > 0) {
        if (e->enbl)
            std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%c___", kind);
        else
            std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%c%-3d", kind, static_cast<int>(e->cnt));
        return;
    }
    // Without events a plain D has nothing to report and the field is left empty; E and V still
    // show that the register or process is there.
    if (kind == 'D')
        return;
    // Either check succeeding gives a zero count, as in "V0  "; otherwise the bar is shown.
    if (dm_dmcevt_chk_regno(dm, id) == 1 || dm_chk_vproc(dm, id, 1) == 1)
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%c0  ", kind);
    else
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%c___", kind);
}

void dsp_if_dm_make_srcname(char *dst, _DM_DATA *dm, LOGID id)
{
    dst[0] = 0;
    if (id == LOGID_R1)
        id = LOGID_R;
    // Ids above LOGID_BLACK get no name, and the crosspoint lookups are not made for them.
    if (id > LOGID_BLACK)
        return;
    // The edit's temporary crosspoint goes first and the initial data is the fallback. 0xFFFF
    // means no crosspoint in both, and without an edit the fallback is used directly.
    uint16_t xpt = dm ? dm_get_swer_tmpxpt(dm, id) : 0xFFFF;
    if (xpt == 0xFFFF)
        xpt = zek_init_get_swtchr_xpt(zek_init_get_cur_init_data(), static_cast<int32_t>(id));
    if (xpt == 0xFFFF)
        return;
    disp_common_make_str(dst, zekKtrGetPairName(xpt), 8);
}

void dsp_if_dm_make_fcm(char *dst, LOGID id)
{
    dst[0] = 0;
    if (!zekSysFrameRateIsNTSC())
        return;
    int type = sys_data_get_dev_tc_type(static_cast<int32_t>(id));
    // The case of the letter tells whether the device agrees with the system: with a drop-frame
    // system, a drop-frame device shows "d" and a non-drop one "N".
    bool same = type == g_zek_frame_rate;
    if (type == TC_TYPE_30ND)
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", same ? "n" : "N");
    else if (type == TC_TYPE_30D)
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", same ? "d" : "D");
}

// The result tells the caller what to draw: 0 for nothing, with dst not written, 1 for a time or
// blanks, 2 for the frame line that takes the title colour.
int dsp_if_dm_make_runtime(char *dst, int32_t value)
{
    if (value == DISP_TC_RUNNING_TIME_NONE) {
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", kLine11);
        return 2;
    }
    int64_t mag = value < 0 ? -static_cast<int64_t>(value) : value;
    uint32_t hmsf = 0;
    // The size test must come first, since it guards the cast to 32 bits; it can be true just for
    // the lowest negative value. A failed conversion gives blanks.
    if (mag > INT32_MAX ||
        TcCnvFieldHMSFDur(&hmsf, static_cast<int32_t>(mag), static_cast<uint8_t>(g_zek_frame_rate)) < 0) {
        std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", kBlank11);
        return 1;
    }
    // Splits the packed time into tens and units, two digits each for hours, minutes, seconds and
    // frames: 0x01234512 gives 0 1 2 3 4 5 1 2.
    int d[8] = {
        static_cast<int>((hmsf >> 28) & 0x3), static_cast<int>((hmsf >> 24) & 0xF),
        static_cast<int>((hmsf >> 20) & 0x7), static_cast<int>((hmsf >> 16) & 0xF),
        static_cast<int>((hmsf >> 12) & 0x7), static_cast<int>((hmsf >> 8) & 0xF),
        static_cast<int>((hmsf >> 4) & 0x3),  static_cast<int>(hmsf & 0xF),
    };
    // Any non-zero hour or minute digit counts, so a negative time is shown down to 59 seconds and
    // its frames, and not from a minute on.
    bool minute = d[0] || d[1] || d[2] || d[3];
    if (value < 0 && minute)
        return 0;
    char t[12];
    // Copies 12 bytes, the 11 blanks and the terminator, so cells not written below stay blank.
    std::memcpy(t, kBlank11, 12);
    // Cells: 0-1 hours, 2 ":", 3-4 minutes, 5 ":", 6-7 seconds, 8 ":", 9-10 frames.
    int from = d[0] ? 0 : d[1] ? 1 : d[2] ? 3 : d[3] ? 4 : -1;
    const int digit_cell[6] = {0, 1, 3, 4, 6, 7};
    if (from >= 0) {
        // Leading zeros are dropped but zeros after the first digit are kept: 5 minutes, 12
        // seconds and 3 frames start at cell 4 and give "    5:12:03".
        for (int i = 0; i < 6; ++i)
            if (digit_cell[i] >= from)
                t[digit_cell[i]] = static_cast<char>('0' + d[i]);
        // The first colon belongs to the hours, so it is left out when the text starts in the
        // minutes.
        if (from <= 1)
            t[2] = ':';
        t[5] = ':';
    } else {
        // Below a minute the sign stands directly before the first digit: -7 seconds 10 frames
        // gives "      -7:10" and -12 seconds 10 frames gives "     -12:10". Longer times never
        // need a sign, since negative ones have returned above.
        char sign = value < 0 ? '-' : ' ';
        if (d[4] == 0) {
            t[6] = sign;
        } else {
            t[5] = sign;
            t[6] = static_cast<char>('0' + d[4]);
        }
        t[7] = static_cast<char>('0' + d[5]);
    }
    t[8] = ':';
    t[9] = static_cast<char>('0' + d[6]);
    t[10] = static_cast<char>('0' + d[7]);
    t[11] = 0;
    std::snprintf(dst, DSP_IF_DM_TXT_SIZE, "%s", t);
    return 1;
}

// ---- ID column -----------------------------------------------------------------------

void dsp_if_dm_id_toplbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, col->line, kIdTop, mode);
}

void dsp_if_dm_leftlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_side(col, col->column, "b", mode);
}

void dsp_if_dm_id_endlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, bottom_line(col), kIdEnd, mode);
}

void dsp_if_dm_srcsel(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    const uint32_t *sel = src_sel_get_srcdata();
    uint32_t none[3] = {0, 0, 0};
    // Without selection data the column is still drawn, with blanks, so old stars disappear.
    if (!sel)
        sel = none;
    each_line(dm->dm_srcsel_id, [&](LOGID id, UINT line) {
        bool star;
        bool reverse = false;
        if (recorder_id(id)) {
            LOGID cur = cur_rec_id();
            if (cur != LOGID_R) {
                // With a current recorder, its own bit decides the star, and the cell is reversed
                // when R1 and R2 are selected along with it. With none selected, R1 stands for the
                // recorder line.
                star = dm_idset_chk(sel, cur);
                reverse = star && dm_idset_chk(sel, LOGID_R1) && dm_idset_chk(sel, LOGID_R2);
            } else {
                star = dm_idset_chk(sel, LOGID_R1);
            }
        } else {
            star = dm_idset_chk(sel, id);
        }
        // Reversing is done by swapping the two colours, not by a font attribute.
        UINT fg = reverse ? col->bkgd_col : col->font_col;
        UINT bg = reverse ? col->font_col : col->bkgd_col;
        box(line, cell(col->column, 1), star ? "*" : " ", FONT0, fg, 1, bg);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 1), 1, 1);
    });
}

void dsp_if_dm_csrc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    // Stays empty when there is no current edit, which turns the marks off.
    uint32_t csrc[3] = {0, 0, 0};
    _DM_DATA *edit = dm_get_cur_dmdata();
    if (edit)
        dm_get_csrc(edit, DM_CSRC, csrc);
    each_line(dm->dm_csrc_id, [&](LOGID id, UINT line) {
        bool on = dm_idset_chk(csrc, edit_id(id));
        box(line, cell(col->column, 2), on ? "~" : " ", on ? FONT2 : FONT0, col->font_col, 1, col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 2), 1, 1);
    });
}

void dsp_if_dm_lgid(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    each_line(dm->dm_lgid_id, [&](LOGID id, UINT line) {
        LOGID lid = id;
        if (recorder_id(id)) {
            LOGID cur = cur_rec_id();
            // LOGID_R is a request for the recorder line as such and always passes. A specific
            // recorder passes only if it is current, otherwise it would overwrite the shared line
            // with its own name.
            if (id != LOGID_R && id != cur)
                return; // a recorder that is not the current one
            lid = cur;
        }
        UINT fg = src_colour(edit, lid, col->font_col);
        // Blinking changes the look of an unchanged id, so the attribute is part of the check
        // below as well as of the drawing.
        int attr = disp_chk_blink_id(lid) ? BLINK : 0;
        // A zero result skips the redraw. The check and dsp_lgid_data_up after the draw take the
        // same four values and have to stay in step; anything new that changes the look of this
        // cell must go into both.
        if (!dsp_lgid_chk(lid, line, attr, fg))
            return;
        box(line, cell(col->column, 3), disp_common_get_str_lgid(static_cast<int>(lid)), FONT0 | attr, fg, 3,
            col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 3), 3, 1);
        dsp_lgid_data_up(lid, line, attr, fg);
    });
}

void dsp_if_dm_reel(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    each_line(dm->dm_reel_id, [&](LOGID id, UINT line) {
        LOGID eid = edit_id(id);
        char name[8];
        // Six characters and the terminator fit the eight-byte buffer; without an edit the name is
        // empty.
        copy_name(name, edit ? dm_get_reel(edit, eid) : nullptr, 6);
        char text[DSP_IF_DM_TXT_SIZE];
        // The brackets keep their place for short names: "AB" gives "(AB    )", eight cells.
        std::snprintf(text, sizeof(text), "(%-6.6s)", name);
        box(line, cell(col->column, 6), text, FONT0, src_colour(edit, eid, col->font_col), 8, col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 6), 8, 1);
    });
}

void dsp_if_dm_ms(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    each_line(dm->dm_ms_id, [&](LOGID id, UINT line) {
        LOGID eid = edit_id(id);
        const char *text = " ";
        switch (edit ? dm_get_ms_data(edit, eid) : 0) {
        case 1: text = "M"; break;
        case 2: text = "S"; break;
        // 129 and 130 are 1 and 2 with bit 7 set, drawn as the same letters in lower case.
        case 129: text = "m"; break;
        case 130: text = "s"; break;
        default: break;
        }
        box(line, cell(col->column, 14), text, FONT0, src_colour(edit, eid, col->font_col), 1, col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 14), 1, 1);
    });
}

void dsp_if_dm_pfinf(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int)
{
    char msg[128] = "";
    make_pfkey_msg(msg);
    // Forces an end at the last byte before the message is used as a string.
    msg[sizeof(msg) - 1] = 0;
    UINT line = bottom_line(col);
    // The message lies on the bottom frame line, in the cells that dsp_if_dm_id_endlbl draws too,
    // so it has to be drawn after that label. Without a message kLine14 puts the frame line back.
    box(line, cell(col->column, 1), msg[0] ? msg : kLine14, FONT0, col->font_col, 14, col->bkgd_col);
    flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 1), 14, 1);
}

// ---- POS and STAT columns -------------------------------------------------------------------

void dsp_if_dm_pos_toplbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, col->line, kPosTop, mode);
}

void dsp_if_dm_pos_endlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, bottom_line(col), kPosEnd, mode);
}

void dsp_if_dm_pos(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int, int imdt)
{
    UINT area = imdt ? DSP_IF_FLSH_IMDT_AREA : DSP_IF_FLSH_TC_AREA;
    // The text starts one cell into the column, hence one cell less; a width of 0 must not wrap.
    UINT width = col->width ? col->width - 1 : 0;
    each_line(dm->dm_pos_id, [&](LOGID id, UINT line) {
        char text[DSP_IF_DM_TXT_SIZE];
        // Positions come from the device, so the id goes through dev_id() and follows the current
        // recorder, unlike the edit fields, which use edit_id().
        dsp_if_dm_make_pos_str(text, dev_id(id));
        clipped_box(line, cell(col->column, 1), width, text, FONT0, col->font_col, col->bkgd_col, area);
    });
}

void dsp_if_dm_stat_toplbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, col->line, kStatTop, mode);
}

void dsp_if_dm_stat_endlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, bottom_line(col), kStatEnd, mode);
}

void dsp_if_dm_stat(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int, int imdt)
{
    UINT area = imdt ? DSP_IF_FLSH_IMDT_AREA : DSP_IF_FLSH_TC_AREA;
    each_line(dm->dm_stat_id, [&](LOGID id, UINT line) {
        char text[DSP_IF_DM_TXT_SIZE];
        // The column colour is just the starting value; dsp_if_dm_make_stat_str chooses the normal
        // or the red one.
        UINT fg = col->font_col;
        dsp_if_dm_make_stat_str(text, dev_id(id), &fg);
        clipped_box(line, col->column, col->width, text, FONT0, fg, col->bkgd_col, area);
    });
}

// ---- TC column -------------------------------------------------------------------------------

void dsp_if_dm_tc_toplbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, col->line, kTcTop, mode);
}

void dsp_if_dm_tc_endlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, bottom_line(col), kTcEnd, mode);
}

void dsp_if_dm_tc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    each_line(dm->dm_tc_id, [&](LOGID id, UINT line) {
        LOGID eid = edit_id(id);
        UINT fg = src_colour(edit, eid, col->font_col);
        UINT bg = col->bkgd_col;
        char text[DSP_IF_DM_TXT_SIZE];
        for (int side = 0; side < 2; ++side) {
            int reverse = 0;
            // Each side takes 12 cells: eleven for the time and one for its mark, so the marks
            // fall on cells 13 and 27.
            UINT at = cell(col->column, side ? 16 : 2);
            dsp_if_dm_make_tc_pos(text, edit, eid, side, &reverse);
            // Only the time is reversed; its mark keeps the normal colours.
            box(line, at, text, FONT0, reverse ? bg : fg, 11, reverse ? fg : bg);
            int attr = dsp_if_dm_make_tc_stat(text, edit, eid, side);
            box(line, at + 11, text, FONT0 | attr, fg, 1, bg);
        }
        dsp_if_dm_make_tc_dur(text, edit, eid);
        box(line, cell(col->column, 30), text, FONT0, fg, 11, bg);
        // One flush covers both points and the duration: in a 55-cell column it is 39 cells, from
        // 2 to 40. Speed and event count are flushed by their own renderers.
        UINT width = col->width > 16 ? col->width - 16 : 0;
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 2), width, 1);
    });
}

void dsp_if_dm_edtdur(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    int line = line_of(LOGID_R);
    // Runs just when the edit's recorder duration is INVALID. dsp_if_dm_tc blanks the same cells
    // in that state, so this has to be drawn after it or the value is lost.
    if (!edit || line < 0 || dm_get_dur_stat(edit, LOGID_R) != DM_TCSTAT_INVALID)
        return;
    char text[DISP_TCDUR_STR_SIZE + 4];
    std::snprintf(text, sizeof(text), "%s", kBlank11);
    const DC_DATA *dc = dc_get_cur_dcdata();
    // An open-ended or negative duration leaves the blanks in place.
    if (dc && !(dc->edt_sts & DC_STS_OPEN_END) && dc->bkg.rec.time.dur >= 0) {
        TCDUR d{};
        d.tcfield = dc->bkg.rec.time.dur;
        // A recorded type of 0 is replaced by the system frame rate.
        d.tctype = dc->bkg.rec.time.tctype ? dc->bkg.rec.time.tctype : static_cast<uint8_t>(g_zek_frame_rate);
        disp_common_make_tcdur(text, &d);
    }
    // Cuts the text to the eleven cells of the duration field.
    text[11] = 0;
    box(static_cast<UINT>(line), cell(col->column, 30), text, FONT0, col->font_col, 11, col->bkgd_col);
    flush(DSP_IF_FLSH_TC_AREA, static_cast<UINT>(line), cell(col->column, 30), 11, 1);
}

void dsp_if_dm_dmcspd(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    each_line(dm->dm_spd_id, [&](LOGID id, UINT line) {
        LOGID eid = edit_id(id);
        char text[DSP_IF_DM_TXT_SIZE];
        dsp_if_dm_make_dmc_spd(text, edit, eid);
        // Seven cells, 43 to 49; an invalid speed makes an empty text, which is still drawn over
        // the full field.
        box(line, cell(col->column, 43), text, FONT0, src_colour(edit, eid, col->font_col), 7, col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 43), 7, 1);
    });
}

void dsp_if_dm_dmcevt(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    each_line(dm->dm_dmcevt_id, [&](LOGID id, UINT line) {
        LOGID eid = edit_id(id);
        char text[DSP_IF_DM_TXT_SIZE];
        dsp_if_dm_make_dmcevtcnt(text, edit, eid);
        // Four cells, 51 to 54, the last ones of a 55-cell column.
        box(line, cell(col->column, 51), text, FONT0, src_colour(edit, eid, col->font_col), 4, col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 51), 4, 1);
    });
}

void dsp_if_dm_runtime(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *, int mode, int imdt)
{
    DISP_LAYOUT_COL rt{};
    disp_get_layout_col_run_time(&rt);
    UINT area = imdt ? DSP_IF_FLSH_IMDT_AREA : DSP_IF_FLSH_TC_AREA;
    char text[DSP_IF_DM_TXT_SIZE];
    int kind = dsp_if_dm_make_runtime(text, Disp_Tc_Running_Time);
    if (kind == 0) {
        // A negative value of a minute or more: the countdown is not shown.
        if (mode)
            clipped_box(rt.line, rt.column, 11, "", FONT0, rt.font_col, rt.bkgd_col, area);
        return;
    }
    UINT fg = rt.font_col;
    if (kind == 2)
        disp_get_font_col_tc_title(&fg);
    clipped_box(rt.line, rt.column, 11, text, FONT0, fg, rt.bkgd_col, area);
}

void dsp_if_dm_bkgdrecedtnum(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *, int)
{
    DISP_LAYOUT_COL b{};
    disp_get_layout_col_bkgdrec_num(&b);
    char text[DSP_IF_DM_TXT_SIZE];
    UINT fg = b.font_col;
    uint16_t num = bkgd_rec_get_edtnum();
    // Both conditions are needed: the background-record console mode and a number that fits four
    // digits. Number 42 shows "[REC 0042]", ten cells, as wide as the line drawn otherwise.
    if (keycode_get_cons_mode() == CONS_MODE_BKGDREC && num >= 1 && num <= 9999) {
        std::snprintf(text, sizeof(text), "[REC %04d]", num);
    } else {
        std::snprintf(text, sizeof(text), "%s", kLine10);
        disp_get_font_col_tc_title(&fg);
    }
    box(b.line, b.column, text, FONT0, fg, b.width, b.bkgd_col);
    flush(DSP_IF_FLSH_TC_AREA, b.line, b.column, b.width, 1);
}

// ---- SRC column ------------------------------------------------------------------------------

void dsp_if_dm_src_toplbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, col->line, kSrcTop, mode);
}

void dsp_if_dm_src_endlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, bottom_line(col), kSrcEnd, mode);
}

void dsp_if_dm_src(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    _DM_DATA *edit = dm_get_cur_dmdata();
    // Leaves one cell free on either side of the name.
    UINT width = col->width > 2 ? col->width - 2 : 0;
    each_line(dm->dm_src_id, [&](LOGID id, UINT line) {
        char text[DSP_IF_DM_TXT_SIZE];
        dsp_if_dm_make_srcname(text, edit, edit_id(id));
        box(line, cell(col->column, 1), text, FONT0, col->font_col, width, col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 1), width, 1);
    });
}

void dsp_if_dm_monmute(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *, int)
{
    // The marks are left alone while the DM screen check fails or the setup's mixer control is 1.
    if (!disp_dm_check() || zek_setup_get_mixer_control(zek_setup_get_cur_setup_data()) == 1)
        return;
    DISP_LAYOUT_COL a{};
    disp_get_layout_col_aud_mon(&a);
    uint8_t mute = sys_dtb_get_mon_mute();
    bool any = false;
    for (int i = 0; i < DSP_MONMUTE_MAX; ++i) {
        const DSP_MONMUTE_DTB &row = dsp_monmute_dtb[i];
        // A row whose key is not assigned is skipped without closing the gap: the cell position
        // follows the table index, so the other marks stay where they are.
        if (!chk_asn_key_set_keycode(row.keycode))
            continue;
        box(a.line, cell(a.column, i), (mute & row.mask) ? row.str : " ", FONT3, a.font_col, 1, a.bkgd_col);
        any = true;
    }
    // One flush for the whole row of marks, and none if no key was assigned.
    if (any)
        flush(DSP_IF_FLSH_TC_AREA, a.line, a.column, a.width, 1);
}

// ---- FCM column ------------------------------------------------------------------------------

void dsp_if_dm_fcm_toplbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, col->line, kFcmTop, mode);
}

void dsp_if_dm_rightlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    // The side line is in the third cell of the column, under the corner of kFcmTop.
    label_side(col, cell(col->column, 2), "c", mode);
}

void dsp_if_dm_fcm_endlbl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    label_line(col, bottom_line(col), kFcmEnd, mode);
}

void dsp_if_dm_fcm(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int)
{
    each_line(dm->dm_fcm_id, [&](LOGID id, UINT line) {
        char text[DSP_IF_DM_TXT_SIZE];
        // The timecode type is a property of the device, so the recorder line shows that of the
        // current recorder.
        dsp_if_dm_make_fcm(text, dev_id(id));
        box(line, cell(col->column, 1), text, FONT0, col->font_col, 1, col->bkgd_col);
        flush(DSP_IF_FLSH_TC_AREA, line, cell(col->column, 1), 1, 1);
    });
}

// ---- spacing ----------------------------------------------------------------------------------

namespace {

// Clears the lines left over below the sources, between the source lines and the bottom label, and
// does so in mode 1 only.
void spacing(const char *name, const DISP_LAYOUT_COL *col, int mode, UINT from_col, UINT width)
{
    if (mode != 1)
        return;
    UINT n = disp_dm_tc_get_line_cnt();
    if (n + 3 < col->height) {
        UINT line = col->line + n + 2;
        UINT count = col->height - n - 3;
        fill(col, line, from_col, width, count);
        flush(DSP_IF_FLSH_TC_AREA, line, from_col, width, count);
    } else {
        std::fprintf(stderr, "%s:h / cnt = %d / %d\n", name, static_cast<int>(col->height), static_cast<int>(n));
    }
}

// Keeps a zero width at zero, which fill() then ignores.
UINT less_one(UINT w) { return w ? w - 1 : 0; }

} // namespace

void dsp_if_dm_id_spc(const DISP_LAYOUT_COL *col, int mode)
{
    // Starts one cell in so that the left frame line drawn by dsp_if_dm_leftlbl is not erased.
    spacing(__func__, col, mode, cell(col->column, 1), less_one(col->width));
}

void dsp_if_dm_pos_spc(const DISP_LAYOUT_COL *col, int mode)
{
    // This column has no side line of its own, so the full width is cleared.
    spacing(__func__, col, mode, col->column, col->width);
}

void dsp_if_dm_stat_spc(const DISP_LAYOUT_COL *col, int mode)
{
    spacing(__func__, col, mode, col->column, col->width);
}

void dsp_if_dm_tc_spc(const DISP_LAYOUT_COL *col, int mode)
{
    spacing(__func__, col, mode, col->column, col->width);
}

void dsp_if_dm_src_spc(const DISP_LAYOUT_COL *col, int mode)
{
    spacing(__func__, col, mode, col->column, col->width);
}

void dsp_if_dm_fcm_spc(const DISP_LAYOUT_COL *col, int mode)
{
    // One cell less on the right, which spares the frame line of dsp_if_dm_rightlbl in a
    // three-cell column.
    spacing(__func__, col, mode, col->column, less_one(col->width));
}
