// Lines of the EDL scroll view: the texts of each line kind, the lines of
// one edit in list order, and the line that follows or precedes a given line
// in the whole list.
//
// Every text is built into the line's 115 bytes and never beyond: the
// fields have fixed widths, and names from the list (reels, files, notes)
// are cut to their fields, with anything but printable ASCII shown as a
// blank so that a damaged name cannot switch fonts or move the columns.
#include <cstring>

#include "zekmain/disp/disp_scrl.h"
#include "zekmain/system/zek_sys.h"

// The letter a is also a hex digit, so the bar must stay a separate literal: written straight
// after \x82 it would be read as part of the escape.
#define SCRL_BAR44 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"

// Indexed by line kind in disp_scrl_make_fixed and the reel lines, so the order of the entries
// must follow the kind values.
const char *const p_scrl_msg[6] = {
    "",
    " \x82" SCRL_BAR44 "\x80" " TOP OF EDL " "\x82" SCRL_BAR44,
    " \x82" SCRL_BAR44 "\x80" " END OF EDL " "\x82" SCRL_BAR44,
    " MASTER RECORDER REEL ",
    " RECORDER REEL ",
    " ----",
};
// This text and the next fill all 11 columns of the edit-mode field; a different length would
// shift everything to its right.
const char wkDsp1st[] = " ASSY1     ";
const char wkDspAsm[] = " ASMBL     ";
const char wkDspAud[] = "12345678";
// Two halves of five separators, one per timecode type, the second half for a set flag: type 2
// gives a comma without the flag and, at index 7, a semicolon with it.
const char wkDspTyp[] = "..,..::;::";
const char *const p_wkDspEff[8] = {"   ", "C  ", "D  ", "W  ", "D  ", "D  ", "FM ", "KB "};

namespace {

// Font switches inside a text. They take a byte of the buffer but no column on screen, so field
// widths and byte counts differ.
constexpr char F0 = '\x80', F1 = '\x81', F2 = '\x82', F3 = '\x83';

// A text being built into a line buffer; it stops one byte before the end.
struct Out {
    char *p;
    int n = 0;
    // Terminated at once, so a line with no fields is a valid empty text.
    explicit Out(char *buf) : p(buf) { p[0] = 0; }
    void c(char ch) {
        // One byte is held back for the terminator written after each character. Further
        // characters are dropped, so the field functions need no length checks.
        if (n < DSP_SCRL_MSG_LEN - 1) {
            p[n++] = ch;
            p[n] = 0;
        }
    }
    void s(const char *t) {
        while (*t) c(*t++);
    }
    // A negative count writes nothing; name relies on this when the text is longer than its pad.
    void blanks(int k) {
        while (k-- > 0) c(' ');
    }
    // A name from the list, at most max bytes of it and at most width
    // columns, padded with blanks to pad columns.
    void name(const char *t, size_t max, int width, int pad) {
        // The name may fill its whole array without a terminator, so its length is bounded by max.
        const size_t len = strnlen(t, max);
        int w = 0;
        for (size_t k = 0; k < len && w < width; k++, w++) {
            // Taken as unsigned so that bytes from 0x80 up, the font switches among them, fail the
            // test and become blanks.
            const unsigned char ch = static_cast<unsigned char>(t[k]);
            c(ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : ' ');
        }
        blanks(pad - w);
    }
};

// Only the low four bits count, so callers can shift a packed value without masking it.
char hex_digit(uint32_t v) { return "0123456789ABCDEF"[v & 0xF]; }

DSP_SCRL_BUF *buf() { return disp_dm_get_scrl_data(); }

// Edit number field: 5 columns.
void num_field(Out &o, const SCRL_DATA *r) {
    // Recorded edits show their number in font 3; the closing F0 returns to the normal font for
    // the next field.
    o.c((r->edt_tag & SCRL_TAG_RECORDED) ? F3 : F0);
    o.c(' ');
    // Only four digits fit, so 12345 shows as 2345.
    const uint32_t n = r->edt_num % 10000u;
    o.c(hex_digit(n / 1000));
    o.c(hex_digit(n / 100 % 10));
    o.c(hex_digit(n / 10 % 10));
    o.c(hex_digit(n % 10));
    o.c(F0);
}

// Reel field: 6 columns; in font 3 when file names are hidden and the
// source has one.
void reel_field(Out &o, const char *reel, const char *file) {
    // With file names hidden, the font is the only sign that the source has a file.
    const bool mark = !buf()->dspfil && file[0] != 0;
    if (mark) o.c(F3);
    o.name(reel, SCRL_REEL_LEN, 6, 6);
    if (mark) o.c(F0);
}

void file_field(Out &o, const char *file) {
    o.s("FILE=");
    // No padding here: the file name is the last thing on its line.
    o.name(file, SCRL_FILE_LEN, SCRL_FILE_LEN, 0);
}

// Edit-mode field: 11 columns.
void mode_field(Out &o, uint32_t mode) {
    // The lowest bit wins over the next one, and with either of them the channel bits are not
    // shown.
    if (mode & 1u) {
        o.s(wkDsp1st);
    } else if (mode & 2u) {
        o.s(wkDspAsm);
    } else {
        o.c(' ');
        o.c((mode & 4u) ? 'V' : ' ');
        // Channel k sits at bit k + 2, from bit 3 for channel 1 to bit 10 for channel 8. Mode 0x0C
        // therefore shows V and 1.
        for (int k = 1; k <= 8; k++) o.c((mode >> (k + 2)) & 1u ? wkDspAud[k - 1] : ' ');
        // Bits 11 to 18 have no columns of their own; any of them set gives a single A in font 2.
        if (mode & 0x7F800u) {
            o.c(F2);
            o.c('A');
            o.c(F0);
        } else {
            o.c(' ');
        }
    }
}

// Duration text: 6 columns, sign column then SS:FF of the magnitude.
void dur_field(Out &o, int32_t v, bool sign) {
    o.c(sign ? (v < 0 ? '-' : '+') : ' ');
    // The smallest 32-bit value has no positive counterpart, so it is shown as the largest one
    // instead of overflowing.
    const int32_t mag = v == INT32_MIN ? INT32_MAX : (v < 0 ? -v : v);
    uint32_t h = 0;
    if (TcCnvFieldHMSF(&h, mag, static_cast<uint8_t>(g_zek_frame_rate)) != 0) {
        // Five blanks after the sign column keep the field at 6 columns when the conversion fails.
        o.blanks(5);
        return;
    }
    // The converted value holds two digits per byte, hours at the top. Only the lower half is
    // shown: 0x00010512 reads 05:12, without its minute.
    o.c(hex_digit(h >> 12));
    o.c(hex_digit(h >> 8));
    o.c(':');
    o.c(hex_digit(h >> 4));
    o.c(hex_digit(h));
}

// Timecode: 11 columns, HH:MM:SS, the separator by type and flag, FF.
void tc_field(Out &o, int32_t count, uint8_t type, uint8_t flag) {
    uint32_t h = 0;
    // The type is tested first because it also indexes the separator table below.
    if (type > TC_TYPE_MAX || TcCnvFieldHMSF(&h, count, type) != 0) {
        o.blanks(11);
        return;
    }
    o.c(hex_digit(h >> 28));
    o.c(hex_digit(h >> 24));
    o.c(':');
    o.c(hex_digit(h >> 20));
    o.c(hex_digit(h >> 16));
    o.c(':');
    o.c(hex_digit(h >> 12));
    o.c(hex_digit(h >> 8));
    o.c(wkDspTyp[type + 5 * (flag != 0 ? 1 : 0)]);
    o.c(hex_digit(h >> 4));
    o.c(hex_digit(h));
}

// Speed field: 9 columns, or nothing for a source without a speed.
void speed_field(Out &o, const SCRL_DMC &d) {
    if (d.type == 1) o.s(" DM");
    else if (d.type == 2) o.s(" PP");
    else return;
    o.c(d.speed < 0 ? '-' : '+');
    // Widened before the sign is removed, so the smallest 32-bit speed does not overflow.
    int64_t v = d.speed < 0 ? -static_cast<int64_t>(d.speed) : d.speed;
    // The speed is in tenths and the field has three digits before the point: 1000 reads 100.0,
    // and anything above 9999 reads 999.9.
    if (v > 9999) v = 9999;
    o.c(hex_digit(static_cast<uint32_t>(v / 1000)));
    o.c(hex_digit(static_cast<uint32_t>(v % 1000 / 100)));
    o.c(hex_digit(static_cast<uint32_t>(v % 100 / 10)));
    o.c('.');
    o.c(hex_digit(static_cast<uint32_t>(v % 10)));
}

// Types 0 and 2 both count as no split, so such a side is blank and does not bring up the A or V
// mark.
bool split_set(uint8_t type) { return type != 0 && type != 2; }

void split_side(Out &o, uint8_t type, int32_t v) {
    if (!split_set(type)) {
        // Seven columns either way: 6 for the duration and 1 for the M or its blank.
        o.blanks(7);
        return;
    }
    dur_field(o, v, true);
    if (type == 4) {
        o.c(F1);
        o.c('M');
        o.c(F0);
    } else {
        o.c(' ');
    }
}

// Split field: 15 columns.
void split_field(Out &o, const SCRL_DATA *r) {
    const SCRL_SPLIT &s = r->split;
    // One letter covers both sides and appears as soon as either is set.
    if (split_set(s.in_type) || split_set(s.out_type)) o.c((r->edt_tag & SCRL_TAG_AUDIO_SPLIT) ? 'A' : 'V');
    else o.c(' ');
    split_side(o, s.in_type, s.in);
    split_side(o, s.out_type, s.out);
}

void wipe_tran(Out &o, const SCRL_TRAN &t) {
    o.blanks(2);
    // The pattern number is written as four hex digits, highest first. With the blanks, direction
    // and rate, the field comes to 15 columns.
    for (int k = 3; k >= 0; k--) o.c(hex_digit(static_cast<uint32_t>(t.ptrn) >> (4 * k)));
    o.c(t.dir != 0 ? 'R' : ' ');
    o.c(' ');
    dur_field(o, t.rate, false);
    o.c(' ');
}

void named_tran(Out &o, const char *name, int32_t rate) {
    // The name must be 7 characters long, since the rest of the field takes 8.
    o.s(name);
    o.c(' ');
    dur_field(o, rate, false);
    o.c(' ');
}

// Transition field: 15 columns.
void tran_field(Out &o, const SCRL_DATA *r) {
    switch (r->eff_type) {
    case 2:
    case 4:
    case 5:
        o.blanks(8);
        dur_field(o, r->tran.rate, false);
        o.c(' ');
        return;
    case 3: wipe_tran(o, r->tran); return;
    case 7:
        switch (r->key_typ) {
        case 0:
        // These two key types show a fixed zero time instead of the stored rate.
        case 6: o.s("  MIX    00:00 "); return;
        case 1:
        case 5:
        case 7:
        case 11: named_tran(o, "  MIX  ", r->tran.rate); return;
        case 2:
        case 8: named_tran(o, "  NAM  ", r->tran.rate); return;
        case 3:
        case 9: named_tran(o, "  S-MIX", r->tran.rate); return;
        case 4:
        case 10: wipe_tran(o, r->tran); return;
        default: o.blanks(15); return;
        }
    default: o.blanks(15); return;
    }
}

void eff_field(Out &o, const SCRL_DATA *r, INT typ) {
    if (typ == DSP_SCRL_MSG_TYP_ARL) {
        // The A line carries the background side of a key; types 5 and 11 are marked KBF. For
        // other effects it shows a plain cut, except type 6, and the B line names the effect.
        if (r->eff_type == 7) o.s(r->key_typ == 5 || r->key_typ == 11 ? "KBF" : "KB ");
        else o.s(p_wkDspEff[r->eff_type == 6 ? 6 : 1]);
    } else if (typ == DSP_SCRL_MSG_TYP_BRL) {
        if (r->eff_type == 7) o.s(r->key_typ <= 5 ? "KI " : "KO ");
        else o.s(r->eff_type < 7 ? p_wkDspEff[r->eff_type] : "   ");
    } else {
        o.blanks(3);
    }
}

void set_line(DSP_SCRL_MSG *m, INT typ, INT pos, INT ofs) {
    // Kind, position and offset are all that next_line and prev_line use to find the place again;
    // the text is never read back.
    m->typ = typ;
    m->pos = pos;
    m->ofs = ofs;
}

// The source of a line kind: its reel and file (C-roll slot for kind CRL).
struct Src {
    const char *reel;
    const char *file;
};
Src src_of(const SCRL_DATA *r, INT typ, INT slot) {
    // The pointers returned lead into the edit record, so they are good only as long as it is.
    switch (typ) {
    case DSP_SCRL_MSG_TYP_ARL:
    case DSP_SCRL_MSG_TYP_ARF: return {r->aroll.reel, r->aroll.file};
    case DSP_SCRL_MSG_TYP_BRL:
    case DSP_SCRL_MSG_TYP_BRF: return {r->broll.reel, r->broll.file};
    case DSP_SCRL_MSG_TYP_AUD:
    case DSP_SCRL_MSG_TYP_ASF: return {r->audio.reel, r->audio.file};
    default: {
        // An offset outside the C-roll slots is pulled to the nearest one, so the index stays
        // inside the array.
        const int j = slot < 0 ? 0 : (slot >= SCRL_CROLL_MAX ? SCRL_CROLL_MAX - 1 : slot);
        return {r->croll[j].reel, r->croll[j].file};
    }
    }
}

// ---- the lines of one edit --------------------------------------------------

struct Item {
    INT typ;
    // Depends on the kind: a note's row counted from 1, a C-roll line's slot counted from 0,
    // otherwise 0.
    INT ofs;
};
// The largest edit: all note rows, seven lines that occur at most once, and a source and a file
// line per C-roll slot. A new line kind must raise this.
constexpr int ITEM_MAX = SCRL_NOTE_ROW_MAX + 7 + 2 * SCRL_CROLL_MAX;

int note_count(const SCRL_DATA *r) { return r->note.line > SCRL_NOTE_ROW_MAX ? SCRL_NOTE_ROW_MAX : r->note.line; }

// The lines of one edit in list order; the number of them.
int edit_items(const DSP_SCRL_CNT *cnt, const SCRL_DATA *r, Item *it) {
    int n = 0;
    // An invisible edit is one line, whatever else it holds.
    if (cnt->invisible) {
        it[n++] = {DSP_SCRL_MSG_TYP_INV, 0};
        return n;
    }
    for (int k = 0; k < cnt->note && k < SCRL_NOTE_ROW_MAX; k++) it[n++] = {DSP_SCRL_MSG_TYP_NOT, k + 1};
    if (cnt->reel) it[n++] = {DSP_SCRL_MSG_TYP_REC, 0};
    if (cnt->aroll) it[n++] = {DSP_SCRL_MSG_TYP_ARL, 0};
    if (cnt->arfil) it[n++] = {DSP_SCRL_MSG_TYP_ARF, 0};
    if (cnt->broll) it[n++] = {DSP_SCRL_MSG_TYP_BRL, 0};
    if (cnt->brfil) it[n++] = {DSP_SCRL_MSG_TYP_BRF, 0};
    if (cnt->audio) it[n++] = {DSP_SCRL_MSG_TYP_AUD, 0};
    if (cnt->asfil) it[n++] = {DSP_SCRL_MSG_TYP_ASF, 0};
    if (cnt->croll) {
        for (int j = 0; j < SCRL_CROLL_MAX; j++) {
            // Empty slots are skipped but j remains the slot number, so a line's offset finds its
            // source directly.
            if (r->croll[j].reel[0] == 0) continue;
            it[n++] = {DSP_SCRL_MSG_TYP_CRL, j};
            // The count only says that some slot shows a file, so each slot's file is tested
            // again.
            if (cnt->crfil && r->croll[j].file[0] != 0) it[n++] = {DSP_SCRL_MSG_TYP_CRF, j};
        }
    }
    return n;
}

// Place of a line kind in the list order of its edit.
int rank(INT typ, INT ofs) {
    // Ranks give an order that holds even when the line itself is gone, for example after file
    // names were hidden; neighbours are found by comparing, not by matching.
    const int j = ofs < 0 ? 0 : (ofs >= SCRL_CROLL_MAX ? SCRL_CROLL_MAX - 1 : ofs);
    switch (typ) {
    case DSP_SCRL_MSG_TYP_NOT: return ofs < 1 ? 0 : (ofs > SCRL_NOTE_ROW_MAX ? SCRL_NOTE_ROW_MAX - 1 : ofs - 1);
    case DSP_SCRL_MSG_TYP_REC: return 64;
    case DSP_SCRL_MSG_TYP_ARL: return 65;
    case DSP_SCRL_MSG_TYP_ARF: return 66;
    case DSP_SCRL_MSG_TYP_BRL: return 67;
    case DSP_SCRL_MSG_TYP_BRF: return 68;
    case DSP_SCRL_MSG_TYP_AUD: return 69;
    case DSP_SCRL_MSG_TYP_ASF: return 70;
    // Each slot takes two ranks, source before file: slot 0 has 71 and 72, slot 1 has 73 and 74.
    case DSP_SCRL_MSG_TYP_CRL: return 71 + 2 * j;
    case DSP_SCRL_MSG_TYP_CRF: return 72 + 2 * j;
    default: return -1;
    }
}

void write_item(DSP_SCRL_MSG *m, const SCRL_DATA *r, const Item &it, INT pos) {
    switch (it.typ) {
    // An invisible line covers a run of edits, so it takes the run's first and last position from
    // the record and ignores pos.
    case DSP_SCRL_MSG_TYP_INV: disp_scrl_make_inv(m, r->top, r->end); return;
    // Item offsets of notes count from 1, while the builder takes a row from 0 and stores it from
    // 1 again.
    case DSP_SCRL_MSG_TYP_NOT: disp_scrl_make_note(m, r, it.ofs - 1, pos); return;
    case DSP_SCRL_MSG_TYP_REC: disp_scrl_make_reel(m, r, pos); return;
    case DSP_SCRL_MSG_TYP_ARF:
    case DSP_SCRL_MSG_TYP_BRF:
    case DSP_SCRL_MSG_TYP_CRF:
    case DSP_SCRL_MSG_TYP_ASF: disp_scrl_make_file(m, r, it.typ, it.ofs, pos); return;
    default: disp_scrl_make_src(m, r, it.typ, it.ofs, pos); return;
    }
}

// The mask wraps both ways, so -1 is the last slot. This works only while DSP_SCRL_RING is a power
// of two.
DSP_SCRL_MSG *slot(INT idx) { return &buf()->msg[idx & (DSP_SCRL_RING - 1)]; }

bool read_fwd(INT pos, SCRL_DATA *r) { return lo_RclScrlDataPosFwd(pos, 1, buf()->dsprec, r) == 1; }
bool read_rev(INT pos, SCRL_DATA *r) { return lo_RclScrlDataPosRev(pos, 1, buf()->dsprec, r) == 1; }

// An edit as read, with its line counts and its lines in list order.
struct EditLines {
    SCRL_DATA r;
    DSP_SCRL_CNT cnt;
    Item it[ITEM_MAX];
    int n;
};

// Reads the edit at a position with `read`; false when there is none.
bool read_edit(INT pos, bool (*read)(INT, SCRL_DATA *), EditLines *e) {
    // Negative positions are refused here, which lets callers pass pos - 1 from the first edit
    // without a test.
    if (pos < 0 || !read(pos, &e->r)) return false;
    // The counts must come from the same record, as edit_items combines both. They always include
    // an A line or the invisible line, so n is at least 1 and the first and last items exist.
    get_line_cnt(&e->r, &e->cnt);
    e->n = edit_items(&e->cnt, &e->r, e->it);
    return true;
}

// The first (last) line of the edit at a position, or END OF EDL (the
// MASTER RECORDER REEL line) when there is none.
void first_line_at(DSP_SCRL_MSG *out, INT pos) {
    EditLines e;
    if (!read_edit(pos, read_fwd, &e)) {
        disp_scrl_make_fixed(out, DSP_SCRL_MSG_TYP_END);
        return;
    }
    write_item(out, &e.r, e.it[0], pos);
}

void last_line_at(DSP_SCRL_MSG *out, INT pos) {
    EditLines e;
    if (!read_edit(pos, read_rev, &e)) {
        disp_scrl_make_mst(out);
        return;
    }
    // The position stored is the record's own end, not the one asked for.
    write_item(out, &e.r, e.it[e.n - 1], e.r.end);
}

// Kinds that belong to no edit fail this test, and their neighbour is a blank line.
bool edit_kind(INT typ) { return typ == DSP_SCRL_MSG_TYP_REC || (typ >= DSP_SCRL_MSG_TYP_ARL && typ < DSP_SCRL_MSG_TYP_MAX); }

}  // namespace

// ---- line texts ----------------------------------------------------------------

int disp_scrl_text_columns(const char *text) {
    int n = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++)
        if (*p < 0x80 || *p > 0x83) n++;
    return n;
}

void disp_scrl_make_fixed(DSP_SCRL_MSG *m, INT typ) {
    // A kind outside the message table becomes a blank line instead of an index past its end.
    const INT t = typ >= DSP_SCRL_MSG_TYP_CLR && typ <= DSP_SCRL_MSG_TYP_INV ? typ : DSP_SCRL_MSG_TYP_CLR;
    set_line(m, t, -1, 0);
    Out o(m->buf);
    o.s(p_scrl_msg[t]);
}

void disp_scrl_make_mst(DSP_SCRL_MSG *m) {
    set_line(m, DSP_SCRL_MSG_TYP_MST, -1, 0);
    Out o(m->buf);
    o.s(p_scrl_msg[DSP_SCRL_MSG_TYP_MST]);
    reel_field(o, buf()->reel, buf()->file);
    // The same switch that shows the file name here turns off the font mark in reel_field, so a
    // file is shown in one way or the other.
    if (buf()->dspfil) {
        o.c(' ');
        file_field(o, buf()->file);
    }
}

void disp_scrl_make_reel(DSP_SCRL_MSG *m, const SCRL_DATA *r, INT pos) {
    set_line(m, DSP_SCRL_MSG_TYP_REC, pos, 0);
    Out o(m->buf);
    o.s(p_scrl_msg[DSP_SCRL_MSG_TYP_REC]);
    reel_field(o, r->rec.reel, r->rec.file);
    if (buf()->dspfil) {
        o.c(' ');
        file_field(o, r->rec.file);
    }
}

void disp_scrl_make_inv(DSP_SCRL_MSG *m, INT first, INT last) {
    // The run's last position goes into the offset: going on starts at ofs + 1 and going back at
    // pos - 1.
    set_line(m, DSP_SCRL_MSG_TYP_INV, first, last);
    Out o(m->buf);
    o.s(p_scrl_msg[DSP_SCRL_MSG_TYP_INV]);
}

void disp_scrl_make_note(DSP_SCRL_MSG *m, const SCRL_DATA *r, INT line, INT pos) {
    // The row is clamped before use, and the offset stored is the clamped one.
    const int k = line < 0 ? 0 : (line >= SCRL_NOTE_ROW_MAX ? SCRL_NOTE_ROW_MAX - 1 : line);
    set_line(m, DSP_SCRL_MSG_TYP_NOT, pos, k + 1);
    Out o(m->buf);
    o.blanks(7);
    o.name(r->note.data[k], SCRL_NOTE_COL_MAX - 1, SCRL_NOTE_COL_MAX - 1, 0);
}

void disp_scrl_make_file(DSP_SCRL_MSG *m, const SCRL_DATA *r, INT typ, INT slot, INT pos) {
    const bool crf = typ == DSP_SCRL_MSG_TYP_CRF;
    // Only C-roll file lines need the slot to be found again; the others are unique in their edit.
    set_line(m, typ, pos, crf ? slot : 0);
    Out o(m->buf);
    num_field(o, r);
    o.blanks(2);
    file_field(o, src_of(r, typ, slot).file);
}

void disp_scrl_make_src(DSP_SCRL_MSG *m, const SCRL_DATA *r, INT typ, INT slot, INT pos) {
    const bool a = typ == DSP_SCRL_MSG_TYP_ARL, b = typ == DSP_SCRL_MSG_TYP_BRL;
    const int j = slot < 0 ? 0 : (slot >= SCRL_CROLL_MAX ? SCRL_CROLL_MAX - 1 : slot);
    set_line(m, typ, pos, typ == DSP_SCRL_MSG_TYP_CRL ? j : 0);
    // The fields below add up to at most 102 columns. An A line can carry 12 font bytes as well,
    // which makes 114 and just fills the buffer's 115 with the terminator; any wider field would
    // cut the speed.
    Out o(m->buf);
    num_field(o, r);
    if (a && (r->edt_tag & SCRL_TAG_RECORDED)) {
        o.c(F3);
        o.s("R ");
        o.c(F0);
    } else {
        o.blanks(2);
    }
    const Src s = src_of(r, typ, j);
    reel_field(o, s.reel, s.file);
    mode_field(o, r->edt_mode);
    // Only the A line shows the learn mark; the others keep the column blank.
    o.c(a && (r->edt_tag & SCRL_TAG_LEARN_MASK) ? '!' : ' ');
    eff_field(o, r, typ);
    if (a) split_field(o, r);
    else if (b) tran_field(o, r);
    else o.blanks(15);
    const SCRL_TIME *src, *rec;
    const SCRL_DMC *dmc;
    // The A and B rolls have record times of their own. Audio and C-roll sources don't, so their
    // lines show the record time of the edit.
    if (a || b) {
        const SCRL_ROLL &roll = a ? r->aroll : r->broll;
        src = &roll.src_time;
        rec = &roll.rec_time;
        dmc = &roll.dmc;
    } else {
        const SCRL_SRC &x = typ == DSP_SCRL_MSG_TYP_AUD ? r->audio : r->croll[j];
        src = &x.time;
        rec = &r->rec.time;
        dmc = &x.dmc;
    }
    tc_field(o, src->in, src->type, src->in_type);
    o.blanks(2);
    tc_field(o, src->out, src->type, src->out_type);
    o.blanks(2);
    tc_field(o, rec->in, rec->type, rec->in_type);
    o.blanks(2);
    tc_field(o, rec->out, rec->type, rec->out_type);
    // Last on the line because its width varies: a source without a speed adds nothing.
    speed_field(o, *dmc);
}

// ---- counts and the lines of one edit ----------------------------------------

void get_line_cnt(const SCRL_DATA *r, DSP_SCRL_CNT *cnt) {
    std::memset(cnt, 0, sizeof(*cnt));
    // The early return leaves all other counts at 0, so the total of 1 agrees with the single line
    // from edit_items.
    if (r->edt_tag & SCRL_TAG_INVISIBLE) {
        cnt->invisible = 1;
        cnt->total = 1;
        return;
    }
    const DSP_SCRL_BUF *sb = buf();
    const bool fil = sb->dspfil != 0;
    cnt->note = note_count(r);
    // A reel line appears only where the edit differs from the master reel. A different file alone
    // counts only while file names are shown.
    cnt->reel = std::strncmp(r->rec.reel, sb->reel, SCRL_REEL_LEN) != 0 ||
                (fil && std::strncmp(r->rec.file, sb->file, SCRL_FILE_LEN) != 0);
    cnt->aroll = 1;
    // Effect type 1 has no B source, so both its B line and the B file line are left out.
    if (r->eff_type != 1) cnt->broll = 1;
    if (fil) {
        cnt->arfil = r->aroll.file[0] != 0;
        if (r->eff_type != 1) cnt->brfil = r->broll.file[0] != 0;
    }
    cnt->audio = r->audio.reel[0] != 0;
    if (fil && cnt->audio) cnt->asfil = r->audio.file[0] != 0;
    for (const SCRL_SRC &c : r->croll) {
        if (c.reel[0] == 0) continue;
        cnt->croll++;
        if (fil && c.file[0] != 0) cnt->crfil++;
    }
    // This total has to match the number of items edit_items makes; a change of the rules in one
    // needs the same in the other.
    cnt->total = cnt->note + cnt->reel + cnt->aroll + cnt->arfil + cnt->broll + cnt->brfil + cnt->audio +
                 cnt->asfil + cnt->croll + cnt->crfil;
}

INT make_fwd_src(const DSP_SCRL_CNT *cnt, const SCRL_DATA *r, INT idx, INT left, INT pos) {
    Item it[ITEM_MAX];
    const int n = edit_items(cnt, r, it);
    INT k = 0;
    // Stops when the room given by left is used up. The return is the number of lines written,
    // which can be less than the edit has.
    for (; k < n && k < left; k++) write_item(slot(idx + k), r, it[k], pos);
    return k;
}

INT make_rev_src(const DSP_SCRL_CNT *cnt, const SCRL_DATA *r, INT idx, INT left, INT pos) {
    Item it[ITEM_MAX];
    const int n = edit_items(cnt, r, it);
    INT k = 0;
    // The edit's last line goes to idx and earlier ones to the slots before it, so the ring still
    // reads in list order.
    for (; k < n && k < left; k++) write_item(slot(idx - k), r, it[n - 1 - k], pos);
    return k;
}

// Moves the end of an invisible run without rebuilding the line, whose text does not depend on it.
void upd_msg_invisible(DSP_SCRL_MSG *m, INT pos) { m->ofs = pos; }

// ---- successor and predecessor -------------------------------------------------

namespace {

void next_line(const DSP_SCRL_MSG &line, DSP_SCRL_MSG *out) {
    switch (line.typ) {
    case DSP_SCRL_MSG_TYP_TOP: disp_scrl_make_mst(out); return;
    case DSP_SCRL_MSG_TYP_MST: first_line_at(out, 0); return;
    // The line's offset is the last position of the run, so the whole run is passed in one step.
    case DSP_SCRL_MSG_TYP_INV: first_line_at(out, line.ofs + 1); return;
    default: break;
    }
    if (!edit_kind(line.typ)) {
        disp_scrl_make_fixed(out, DSP_SCRL_MSG_TYP_CLR);
        return;
    }
    EditLines e;
    // The edit is read again because it may have changed since the line was made; if it is gone,
    // the list ends here.
    if (!read_edit(line.pos, read_fwd, &e)) {
        disp_scrl_make_fixed(out, DSP_SCRL_MSG_TYP_END);
        return;
    }
    const int own = rank(line.typ, line.ofs);
    for (int k = 0; k < e.n; k++) {
        // Takes the first line ranked after this one. From a B line with file names hidden, that
        // is the audio line if there is one, else the first C-roll line.
        if (e.it[k].typ != DSP_SCRL_MSG_TYP_INV && rank(e.it[k].typ, e.it[k].ofs) > own) {
            write_item(out, &e.r, e.it[k], line.pos);
            return;
        }
    }
    // Nothing is left in this edit, so the next one follows. If the edit has become invisible, its
    // whole run is passed.
    first_line_at(out, (e.cnt.invisible ? e.r.end : line.pos) + 1);
}

void prev_line(const DSP_SCRL_MSG &line, DSP_SCRL_MSG *out) {
    switch (line.typ) {
    // Going back from the end marker starts at the last edit number; an empty list leads to the
    // master reel line.
    case DSP_SCRL_MSG_TYP_END: last_line_at(out, lo_CvtNumPos(lo_GetEditNumberEnd())); return;
    case DSP_SCRL_MSG_TYP_MST: disp_scrl_make_fixed(out, DSP_SCRL_MSG_TYP_TOP); return;
    case DSP_SCRL_MSG_TYP_INV: last_line_at(out, line.pos - 1); return;
    default: break;
    }
    if (!edit_kind(line.typ)) {
        disp_scrl_make_fixed(out, DSP_SCRL_MSG_TYP_CLR);
        return;
    }
    EditLines e;
    if (!read_edit(line.pos, read_fwd, &e)) {
        disp_scrl_make_mst(out);
        return;
    }
    const int own = rank(line.typ, line.ofs);
    // Searched from the end, so the first hit is the nearest line above.
    for (int k = e.n - 1; k >= 0; k--) {
        if (e.it[k].typ != DSP_SCRL_MSG_TYP_INV && rank(e.it[k].typ, e.it[k].ofs) < own) {
            write_item(out, &e.r, e.it[k], line.pos);
            return;
        }
    }
    // From position 0 this asks for -1, which read_edit refuses, and the master reel line comes
    // out.
    last_line_at(out, line.pos - 1);
}

}  // namespace

void disp_scrl_next_line(const DSP_SCRL_MSG *line, DSP_SCRL_MSG *out) {
    // Copied first because out may be the same line, and building the new one overwrites its kind
    // and position.
    const DSP_SCRL_MSG copy = *line;
    next_line(copy, out);
}

void update_fwd_src(const DSP_SCRL_MSG *m, INT idx) { disp_scrl_next_line(m, slot(idx)); }

void update_rev_src(const DSP_SCRL_MSG *m, INT idx) {
    // The source may be a line of the ring itself, even the slot about to be written.
    const DSP_SCRL_MSG copy = *m;
    prev_line(copy, slot(idx));
}

INT get_reel_offset(INT pos, const char *reel) {
    // An empty name would match any empty reel field, so it is turned away first.
    if (reel == nullptr || reel[0] == 0) return -1;
    SCRL_DATA r;
    if (lo_RclScrlDataPos(pos, 1, buf()->dsprec, &r) != 1) return -1;
    DSP_SCRL_CNT cnt;
    get_line_cnt(&r, &cnt);
    if (cnt.invisible) return -1;
    const auto same = [reel](const char *name) { return std::strncmp(name, reel, SCRL_REEL_LEN) == 0; };
    // The offset counts lines from the top of the edit and follows the order of edit_items. With 2
    // notes, a reel line, an A line and its file line, the B line is at 5.
    INT ofs = cnt.note + cnt.reel;
    // When several sources share the reel, the first in list order wins.
    if (same(r.aroll.reel)) return ofs;
    ofs += cnt.aroll + cnt.arfil;
    if (cnt.broll && same(r.broll.reel)) return ofs;
    ofs += cnt.broll + cnt.brfil;
    if (cnt.audio && same(r.audio.reel)) return ofs;
    ofs += cnt.audio + cnt.asfil;
    for (const SCRL_SRC &c : r.croll) {
        if (c.reel[0] == 0) continue;
        if (same(c.reel)) return ofs;
        // A slot's file line counts only if it is shown, the same test as in edit_items.
        ofs += 1 + (cnt.crfil && c.file[0] != 0 ? 1 : 0);
    }
    return -1;
}
