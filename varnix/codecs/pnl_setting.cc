// Panel setting members: one pattern (check the index bytes, locate the
// element, store or copy out the value, run the side effect), told once in
// run() and described per member by a row; the members whose rules do not
// fit the pattern follow it.
#include "varnix/codecs/pnl_setting.h"

#include "common/framing.h"
#include "varnix/core/log.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/codec_needs.h"

#include <cstdio>
#include <cstring>

// Raised to 1 after a shotbox label, byte or contents value has been stored, by h_sb() and
// panel_dec_sbcontents(). It carries no register number, so it tells that some register changed
// but not which one.
int32_t IsShotboxRegChangedAll;
// Raised by writes of master labels, bytes and contents whose message byte 8 is 0. Byte 8 selects
// one of two register blocks in the mirror, and this flag belongs to the first.
int32_t IsMasterSnapshotRegChangedAll;
// The counterpart for byte 8 = 1, the second block. h_ms() and panel_dec_mscontents() both choose
// between the two flags by that byte, so the two places must stay in step.
int32_t IsMasterEffectRegChangedAll;
// Indexed by 4 x message byte 8 + message byte 9, both 0-3: ME 2 with key 1 is element 9. The
// values are kept here and not in the mirror, so they have no item header and no send count.
int32_t KeySSRecallMode[16];
// Set to 1 at the same index right after KeySSRecallMode has its new value, so that a value of 0
// in that array can be told from one that was just written.
int32_t IsKeySSRecallMode[16];

namespace {

// Field kinds: a byte; a 16-bit big-endian value kept in host order and
// read back so; the same read back big-endian; a run of bytes; a 0 byte
// kept behind a label (not read back).
enum FK : uint8_t { F_B, F_S, F_SB, F_RAW, F_Z };
// One value of a message. pos counts from the start of the message, not from the data pointer,
// which stands at byte 6. n is the length of an F_RAW run and is ignored for the other kinds. For
// F_Z the position is not used either, since its byte does not come from the message.
struct Fld {
    uint8_t pos;
    FK k;
    uint16_t n = 0;
};
// An index: message bytes pos (1 or 2, big-endian), accepted lo-hi, the
// element's distance coef x (value - sub), the refusal text.
struct Chk {
    // The position is a message byte number, as in Fld. The refusal text must hold exactly one
    // integer conversion, because locate() passes the refused value as its sole argument.
    uint8_t pos;
    uint8_t len;
    int lo;
    int hi;
    int sub;
    int coef;
    const char *msg;
    int module = 0; // the refusal's log module, where not the member's
};
// What a member does beyond the plain header modes. M12 ignores the ZEKINQUIRY modes. M16 hands
// them to the header code and also drops MIF_ZEKINQUIRY from the reported flags when a write
// brings the value already stored. M16NR hands them on too but skips that comparison.
enum Modes : uint8_t { M12, M16, M16NR };

// The description run() works from. Values are packed behind the 3-byte item header in the order
// of fld, without padding, so reordering the fields changes the mirror layout. Members left out at
// the end of a row are null or false, which is why a row with a hook but no check has to write
// nullptr in between.
struct Setting {
    const char *name;
    int module;
    uint8_t nchk;
    // Three is also the size of the idx array in run(), which locate() fills with one entry per
    // check. A fourth index needs both enlarged.
    Chk chk[3];
    uint8_t nfld;
    Fld fld[7];
    // The value returned on success. It is given by hand and is not the sum of the field sizes:
    // S_sblabel stores 8 + 1 bytes and returns 8, S_gpiin stores 7 and returns 8.
    int width;
    Modes modes;
    // Called in WR_DATA after the length and index checks and before the item is touched, so a
    // refusal leaves value and header as they were. It may read only bytes that the row's checks
    // and fields cover, since those are what the length check has counted.
    bool (*wcheck)(const unsigned char *d);
    // Called after the new value is in the mirror. idx holds the index values as they came in the
    // message, with sub not yet taken off, so a hook that needs numbers from 0 has to subtract by
    // itself.
    void (*hook)(const unsigned char *d, const int *idx);
    bool workcopy; // the data is the handler's zero-filled work copy
    bool trace_stdout; // the trace lines go to standard output (at log level 0), not to the log
};

// Message byte n of a panel message whose byte 6 is at d.
inline unsigned B(const unsigned char *d, int n) { return d[n - 6]; }
// Big-endian 16-bit value from message bytes n and n + 1, independent of the host's byte order.
inline unsigned W(const unsigned char *d, int n) { return static_cast<unsigned>(d[n - 6]) << 8 | d[n - 5]; }
// Whole length of the message. The count in bytes 2-3 leaves out the first four bytes: a count of
// 8 means 12 bytes, numbered 0 to 11.
inline int msg_total(const unsigned char *d) { return static_cast<int>(get_be16(d - 4)) + 4; }

// The header lies directly on the first bytes of an item, and the code here takes the value from
// item + 3. The strides in the rows include these 3 bytes.
MirrorItemHeader *head(unsigned char *item) { return reinterpret_cast<MirrorItemHeader *>(item); }

// Prepares an item for sending after a write. It does not store the value, so callers pair it with
// a copy to item + 3, and they call it only when no refusal can follow.
void mark(unsigned char *item, unsigned char *flags)
{
    // The inquiry flag goes and the send flag comes in one assignment; the other flag bits,
    // MIF_ZEKINQUIRY among them, survive.
    MirrorItemHeader *h = head(item);
    h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
    // The send count restarts from the reference count instead of being added to: with refcount 3
    // and one send still open from an earlier write, the result is 3, not 4.
    h->needsend = h->refcount;
    *flags = h->flags;
}

// The modes that work on the item header alone, passed on without a value pointer. A mode outside
// the listed ones does nothing and leaves *flags unchanged, while the calling member still returns
// its normal width.
void header(int mode, unsigned char *item, unsigned char *flags, bool editor)
{
    // The ZEKINQUIRY modes get through only for members that support them, told by editor. The
    // test relies on the enumerators from WR_ZEKINQUIRY_ON to RD_ZEKINQUIRY being consecutive.
    if ((mode >= 0 && mode <= 5) || mode == RD_FLAG || mode == ADD_REFCOUNT || mode == SUB_REFCOUNT ||
        mode == SUB_SENDCOUNT || (editor && mode >= WR_ZEKINQUIRY_ON && mode <= RD_ZEKINQUIRY))
        panel_dec_pnlbhead(mode, item, nullptr, flags);
}

// Bytes a field takes in the mirror, which is how far run() advances through the value. F_Z counts
// as 1 here although it takes nothing from the message.
int fsize(const Fld &f)
{
    switch (f.k) {
    case F_B:
    case F_Z:
        return 1;
    case F_S:
    case F_SB:
        return 2;
    default:
        return f.n;
    }
}

// First message byte behind the field, used as the length a message must have: {10, F_S} ends at
// 12, {10, F_RAW, 8} at 18. F_Z gives 0, so it never raises the required length.
int fend(const Fld &f) { return f.k == F_Z ? 0 : f.pos + (f.k == F_RAW ? f.n : fsize(f)); }

// Index checks and element position; -1 when refused (logged). A panel's
// write (WR_DATA) is logged each time it is refused. The other modes are the
// daemon's own look-ups in the mirror (a read and its send count), which a
// subscribed row's decoder repeats at every notification pass: their
// refusal is logged the first time only.
long locate(const Setting &s, int mode, const unsigned char *d, unsigned offset, int *idx)
{
    // Starts at the member's offset and adds one distance per index. With S_xptassign, table 2 and
    // button 3 give 2 x 640 + (3 - 1) x 5 = 1290 bytes behind the offset.
    long pos = offset;
    for (int i = 0; i < s.nchk; i++) {
        const Chk &c = s.chk[i];
        int v = static_cast<int>(c.len == 2 ? W(d, c.pos) : B(d, c.pos));
        if (v < c.lo || v > c.hi) {
            // A check may name another module for its refusal, as the second check of S_rtrsrctbl
            // does; 0 stands for the member's own.
            int module = c.module != 0 ? c.module : s.module;
            if (mode != WR_DATA)
                Log_OutputOnce(3, module, c.msg, v);
            else
                Log_Output(3, module, c.msg, v);
            return -1;
        }
        // The value is kept as received, before sub is taken off. The hooks depend on this.
        idx[i] = v;
        pos += static_cast<long>(c.coef) * (v - c.sub);
    }
    return pos;
}

// The trace line of a write or read: logged at level 0, or for the members
// that print theirs, printed on standard output while the log level is 0.
void trace(const Setting &s, const char *what, long pos, unsigned char *item)
{
    // Shared by both outputs, so the log line and the printed line read the same. Flags and
    // refcount are taken from the item at the time of the call; after a write they already show
    // what mark() has set.
    static const char format[] = "%s: %s, offset == [0x%08lX], flag == %u, refcount = %d.";
    unsigned flag = head(item)->flags;
    int refcount = head(item)->refcount;
    if (!s.trace_stdout) {
        Log_Output(0, s.module, format, s.name, what, static_cast<unsigned long>(pos), flag, refcount);
        return;
    }
    // printf does not go through the log's own level filter, so the level is asked for here. The
    // flush makes the line appear at once even when standard output is buffered.
    if (Log_GetLevel() > 0)
        return;
    printf(format, s.name, what, static_cast<unsigned long>(pos), flag, refcount);
    printf("\n");
    fflush(stdout);
}

// Common path of the members described by a row: length check, answer size check for reads, index
// checks, then write, read or header mode. A refusal returns 0 and comes before any change to the
// item or *flags; success returns the row's width in all modes.
int run(const Setting &s, int mode, unsigned char *mirror, unsigned offset, unsigned char *d, unsigned char *flags)
{
    // The message must hold the index bytes, and in WR_DATA the value.
    int need = 0;
    // The furthest byte wins, whatever the order in the row. For S_xptassign the indexes end at 10
    // and the value at 12, so a query needs 10 bytes and a write 12.
    for (int i = 0; i < s.nchk; i++)
        need = need > s.chk[i].pos + s.chk[i].len ? need : s.chk[i].pos + s.chk[i].len;
    if (mode == WR_DATA)
        for (int i = 0; i < s.nfld; i++)
            need = need > fend(s.fld[i]) ? need : fend(s.fld[i]);
    // A write with workcopy set skips this check: its data is zero-filled beyond the message, so a
    // label shorter than its field is stored with zeros behind it. Its queries are checked like
    // the others.
    if (!(s.workcopy && mode == WR_DATA) && msg_total(d) < need) {
        Log_Output(3, s.module, "%s: message of [%d] bytes, [%d] needed.", s.name, msg_total(d), need);
        return 0;
    }
    // This check must come before the copying below, because the answer may be longer than the
    // query that asked for it. For S_rtrcontents the answer would end at 11 + 2048 = 2059.
    if (mode == RD_DATA) {
        // The answer goes into the request's own buffer, of a panel
        // query's size: an item longer than fits there is not read.
        int end = 0;
        for (int i = 0; i < s.nfld; i++)
            end = end > fend(s.fld[i]) ? end : fend(s.fld[i]);
        if (end > PNL_QUERY_SIZE) {
            Log_Output(3, s.module, "%s: answer of [%d] bytes beyond a read's [%d].", s.name, end, PNL_QUERY_SIZE);
            return 0;
        }
    }
    // Zeroed, so a hook of a row with fewer than three checks finds 0 in the unused places.
    int idx[3] = {};
    long pos = locate(s, mode, d, offset, idx);
    // A valid position is never negative, which leaves negative values free to mean a refused
    // index that locate() has already logged.
    if (pos < 0)
        return 0;
    unsigned char *item = mirror + pos;
    unsigned char *value = item + 3;
    if (mode == WR_DATA) {
        if (s.wcheck && !s.wcheck(d))
            return 0;
        // The value is built here first, so that it can be compared with the stored one as a
        // whole. The longest value is the 2048 bytes of S_rtrcontents; a row with more than 2056
        // bytes needs a larger buffer.
        unsigned char nv[2048 + 8];
        int at = 0;
        for (int i = 0; i < s.nfld; i++) {
            const Fld &f = s.fld[i];
            switch (f.k) {
            case F_B:
                nv[at] = static_cast<unsigned char>(B(d, f.pos));
                break;
            case F_S:
            // The two 16-bit kinds are stored alike, in host order, and differ in the read only.
            // memcpy is used because the packed values can lie on odd addresses.
            case F_SB: {
                uint16_t v = static_cast<uint16_t>(W(d, f.pos));
                memcpy(nv + at, &v, 2);
                break;
            }
            case F_RAW:
                memcpy(nv + at, d + f.pos - 6, f.n);
                break;
            case F_Z:
                nv[at] = 0;
                break;
            }
            at += fsize(f);
        }
        // mark() has to run before the comparison, as it is what fills *flags, and the comparison
        // has to run before the copy, which would make old and new value equal.
        mark(item, flags);
        // An unchanged value takes MIF_ZEKINQUIRY out of the flags handed to the caller. The bit
        // in the item's own header stays as it is.
        if (s.modes == M16 && (*flags & MIF_ZEKINQUIRY) && memcmp(nv, value, static_cast<size_t>(at)) == 0)
            *flags = static_cast<unsigned char>(*flags & ~MIF_ZEKINQUIRY);
        memcpy(value, nv, static_cast<size_t>(at));
        // Runs after the copy, so code called by the hook that looks at the mirror sees the new
        // value. It runs for unchanged values too.
        if (s.hook)
            s.hook(d, idx);
        trace(s, "WR_DATA", pos, item);
    } else if (mode == RD_DATA) {
        *flags = head(item)->flags;
        // Walks the value in the same order as the write did. The answer is put at the message
        // positions the write takes the value from, so the index bytes of the request stay in
        // place.
        int at = 0;
        for (int i = 0; i < s.nfld; i++) {
            const Fld &f = s.fld[i];
            unsigned char *q = d + f.pos - 6;
            switch (f.k) {
            case F_B:
                q[0] = value[at];
                break;
            // Host order goes out unchanged: on a little-endian host a value received as 01 02 is
            // returned as 02 01. F_SB returns 01 02 on any host.
            case F_S:
                memcpy(q, value + at, 2);
                break;
            case F_SB: {
                uint16_t v;
                memcpy(&v, value + at, 2);
                put_be16(q, v);
                break;
            }
            case F_RAW:
                memcpy(q, value + at, f.n);
                break;
            // The 0 byte is skipped in the answer, but the position below still moves on by its
            // one byte.
            case F_Z:
                break;
            }
            at += fsize(f);
        }
        trace(s, "RD_DATA", pos, item);
    } else {
        // Header modes come here after the index checks, so a query for an element that does not
        // exist cannot change a count. M16 and M16NR both let the ZEKINQUIRY modes through.
        header(mode, item, flags, s.modes != M12);
    }
    return s.width;
}

// ---- write checks and side effects -------------------------------------

bool trig_9(const unsigned char *d, const char *name, int module)
{
    // Trigger types 0-4 are accepted. The message is formatted in two steps: snprintf puts in the
    // name and turns %%x into %x, which Log_Output then fills with the refused byte.
    if (B(d, 9) > 4) {
        char f[128];
        snprintf(f, sizeof f, "%s: illegal Trigger Type. = [%%x].", name);
        Log_Output(3, module, f, B(d, 9));
        return false;
    }
    return true;
}
bool w_gpiin(const unsigned char *d) { return trig_9(d, "panel_dec_GpiInputAssign", LOGMOD_PANEL_DEC_GPIINPUTASSIGN); }
bool w_gpiout(const unsigned char *d)
{
    return trig_9(d, "panel_dec_GpiOutputAssign", LOGMOD_PANEL_DEC_GPIOUTPUTASSIGN);
}
bool w_inputassign(const unsigned char *d)
{
    if (!trig_9(d, "panel_dec_InputAssign", LOGMOD_PANEL_DEC_INPUTASSIGN))
        return false;
    // Reached only with a valid trigger type, so a message with both bytes wrong is logged for the
    // trigger alone.
    if (B(d, 10) > 4) {
        Log_Output(3, LOGMOD_PANEL_DEC_INPUTASSIGN, "panel_dec_InputAssign: illegal Target Type. = [%x].", B(d, 10));
        return false;
    }
    return true;
}
bool w_outputassign(const unsigned char *d)
{
    if (!trig_9(d, "panel_dec_OutputAssign", LOGMOD_PANEL_DEC_OUTPUTASSIGN))
        return false;
    unsigned target = B(d, 10);
    // Besides 0-4, the targets 48 and 49 are accepted, and for these two the region in bytes 19-20
    // has to be 0. With target 3 the region is not looked at.
    if (target > 4 && target != 48 && target != 49) {
        Log_Output(3, LOGMOD_PANEL_DEC_OUTPUTASSIGN, "panel_dec_OutputAssign: illegal Target Type. = [%x].", target);
        return false;
    }
    unsigned region = W(d, 19);
    if ((target == 48 || target == 49) && region != 0) {
        Log_Output(3, LOGMOD_PANEL_DEC_OUTPUTASSIGN,
                   "panel_dec_OutputAssign: illegal Region no. = [%x].  target = %x", region, target);
        return false;
    }
    return true;
}
bool w_inputconf(const unsigned char *d)
{
    // A data byte of 0 is refused; 1-255 pass. The logged value is the constant 0 because no other
    // value gets here.
    if (B(d, 9) == 0) {
        Log_Output(3, LOGMOD_PANEL_DEC_INPUTCONF, "panel_dec_InputConf: illegal Write Assign Data = [%x] .", 0);
        return false;
    }
    return true;
}
bool w_outputconf(const unsigned char *d)
{
    // The same rule as for the inputs, one byte later: the output number takes two bytes (8-9), so
    // the data byte is byte 10.
    if (B(d, 10) == 0) {
        Log_Output(3, LOGMOD_PANEL_DEC_OUTPUTCONF, "panel_dec_OutputConf: illegal Write Assign Data = [%x] .", 0);
        return false;
    }
    return true;
}
bool w_extmatrix(const unsigned char *d)
{
    // In each of the three fields the all-ones value passes whatever the limit: 0xFFFF for the two
    // start numbers, 255 for the level. Otherwise 0-1024 and 0-8 are accepted, so 1024 passes and
    // 1025 is refused.
    unsigned src = W(d, 9), dst = W(d, 11), lvl = B(d, 13);
    if (src != 0xFFFF && src > 1024) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKMATRIXASSIGN,
                   "panel_dec_extlinkmatrixassign: illegal source start number = [%d] > MAX_TALLY_MATRIX.",
                   src);
        return false;
    }
    if (dst != 0xFFFF && dst > 1024) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKMATRIXASSIGN,
                   "panel_dec_extlinkmatrixassign: illegal destination start number = [%d] > MAX_TALLY_MATRIX.", dst);
        return false;
    }
    if (lvl != 255 && lvl > 8) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKMATRIXASSIGN,
                   "panel_dec_extlinkmatrixassign: illegal matrix level = [%d] > MAX_BUSLINK_LINKMATRIX.",
                   lvl);
        return false;
    }
    return true;
}
bool w_extbus(const unsigned char *d)
{
    // Four independent one-byte fields, each with its own upper limit and with 255 let through.
    // They are tested in message order and the first one out of range ends the check, so one log
    // line is written per refused message.
    unsigned m = B(d, 9), bus = B(d, 10), dst = B(d, 11), tbl = B(d, 12);
    if (m != 255 && m > 8) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKBUSASSIGN,
                   "panel_dec_extlinkbusassign: illegal matrix number = [%d] > MAX_BUSLINK_LINKMATRIX.", m);
        return false;
    }
    if (bus != 255 && bus > 122) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKBUSASSIGN,
                   "panel_dec_extlinkbusassign: illegal master bus number = [%d] > MAX_EXT_BUSLINK_MASTERBUSSRC_TBL.",
                   bus);
        return false;
    }
    if (dst != 255 && dst > 128) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKBUSASSIGN,
                   "panel_dec_extlinkbusassign: illegal linked destination number = [%d] > MAX_BUSLINK_MATRIXSIZE.",
                   dst);
        return false;
    }
    if (tbl != 255 && tbl > 8) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKBUSASSIGN,
                   "panel_dec_extlinkbusassign: illegal link table number = [%d] > MAX_BUSLINK_LINKMATRIX.",
                   tbl);
        return false;
    }
    return true;
}
bool w_extxpt(const unsigned char *d)
{
    // The linked source stands in byte 11 because the pair number in front of it takes two bytes,
    // 9 and 10. 0-128 and 255 pass.
    unsigned src = B(d, 11);
    if (src != 255 && src > 128) {
        Log_Output(3, LOGMOD_PANEL_DEC_EXTLINKXPTTABLEASSIGN,
                   "panel_dec_extlinkxpttableassign: illegal linked src number = [%d] > MAX_BUSLINK_MATRIXSIZE.", src);
        return false;
    }
    return true;
}

// Table number from 0 and source number from 1 go on as received, followed by the 16-bit value
// just stored.
void h_rtrtbl(const unsigned char *d, const int *i) { sys_dec_rtrtblassigntally(i[0], i[1], W(d, 10)); }
void h_sb(const unsigned char *, const int *) { IsShotboxRegChangedAll = 1; }
void h_ms(const unsigned char *, const int *i)
{
    // The index check has limited byte 8 to 0 or 1, so the else branch means exactly 1.
    if (i[0] == 0)
        IsMasterSnapshotRegChangedAll = 1;
    else
        IsMasterEffectRegChangedAll = 1;
}
// Passes a pointer into the message data, at the first of the label's 8 bytes, and not the stored
// copy with its 0 byte behind it.
void h_rtrlabel(const unsigned char *d, const int *i) { pnl_rtr_ss_reg_label(i[0], d + 10 - 6); }
void h_rtrregstat(const unsigned char *d, const int *i)
{
    // One status byte feeds two settings of the same register, so both calls get the same value.
    pnl_rtr_ss_register_status(i[0], B(d, 10));
    pnl_rtr_ss_lock_attrib(i[0], B(d, 10));
}
void h_rtrxpt(const unsigned char *d, const int *i) { pnl_rtr_ss_xpt_attrib(i[0], i[1], i[2], B(d, 12)); }
// The first argument tells the called function which part of a startpoint is set: 0 address, 1
// type, 2 enable. Arguments a part does not use are passed as 0.
void h_tsaddr(const unsigned char *d, const int *i) { sys_dec_tally_enable_tally(0, i[0], W(d, 9), B(d, 11), 0); }
void h_tstype(const unsigned char *d, const int *i) { sys_dec_tally_enable_tally(1, i[0], B(d, 9), 0, 0); }
void h_tsenbl(const unsigned char *d, const int *i)
{
    // The last two arguments are not in message order: byte 11 goes before byte 10. The mirror, in
    // contrast, keeps bytes 9, 10 and 11 in their order.
    sys_dec_tally_enable_tally(2, i[0], B(d, 9), B(d, 11), B(d, 10));
}
void h_wire(const unsigned char *d, const int *i)
{
    // Source and level count from 1 in the message and from 0 here: source 10 with level 2 is
    // passed as 9 and 1.
    sys_dec_tally_wiresetup_tally(i[0] - 1, i[1] - 1, W(d, 11), B(d, 13));
}
void h_copy(const unsigned char *d, const int *i) { sys_dec_tally_copy_tally(i[0], W(d, 10), W(d, 12)); }
void h_paraaddr(const unsigned char *d, const int *i)
{
    // The DCU number goes first although the output number comes first in the message, hence i[1]
    // before i[0]. The address and type hooks share one function and are told apart by the command
    // number.
    sys_dec_paratally_tally(0x1400, i[1], i[0], W(d, 11), B(d, 13), B(d, 14));
}
void h_paratype(const unsigned char *d, const int *i) { sys_dec_paratally_tally(0x1401, i[1], i[0], B(d, 11), 0, 0); }
void h_extmatrix(const unsigned char *d, const int *i)
{
    // The three link hooks share one function too, with the command number first and unused
    // arguments 0. An argument added for one command has to be passed by all three.
    sys_dec_buslink_extlink_tally(0x5000, i[0], W(d, 9), W(d, 11), B(d, 13), 0);
}
void h_extbus(const unsigned char *d, const int *i)
{
    sys_dec_buslink_extlink_tally(0x5001, i[0], B(d, 9), B(d, 10), B(d, 11), B(d, 12));
}
void h_extxpt(const unsigned char *d, const int *i) { sys_dec_buslink_extlink_tally(0x5002, i[0], i[1], B(d, 11), 0, 0); }

// ---- members -------------------------------------------------------------
#define REG_MSG(n) "panel_dec_" n ": illegal register number = [%d] > MAX_MS_SNAPSHOT_REGNUM or 0."
// Adjacent literals are joined at compile time, so the text stays usable in a constexpr row and
// keeps the single conversion that locate() needs.
#define SORE_MSG(n) "panel_dec_" n ": illegal SorE value = [%d]."
#define RTR_REG_MSG(n) "panel_dec_" n ": illegal register number = [%d] > MAX_RouterSS_REGNUM or 0."
#define PORT_MSG(n) "panel_dec_dcuserial_" n ": illegal port no = [%d]."

constexpr Setting S_videoformat{
    "panel_dec_videoformat", LOGMOD_PANEL_DEC_VIDEOFORMAT, 0, {}, 1, {{8, F_RAW, 3}}, 3, M16};
// 15 tables of 128 buttons. An element is 3 header bytes + 2 value bytes = 5, and a table 128 x 5
// = 640. Tables count from 0 and buttons from 1, hence the different sub values.
constexpr Setting S_xptassign{"panel_dec_xptassign",
                              LOGMOD_PANEL_DEC_XPTASSIGN,
                              2,
                              {{8, 1, 0, 14, 0, 640, "panel_dec_xptassign: illegal table No. = [0x%02X] > MAX_XPTTABLE."},
                               {9, 1, 1, 128, 1, 5, "panel_dec_xptassign: illegal button No. = [0x%02X] > MAX_VKPAIR."}},
                              1,
                              {{10, F_S}},
                              2,
                              M12};
constexpr Setting S_xptshiftmode{
    "panel_dec_xptshiftmode",
    LOGMOD_PANEL_DEC_XPTSHIFTMODE,
    1,
    {{8, 1, 0, 14, 0, 4, "panel_dec_xptshiftmode: illegal table No. = [0x%02X] > MAX_XPTTABLE."}},
    1,
    {{9, F_B}},
    1,
    M12};
constexpr Setting S_xpttableassign{
    "panel_dec_xpttableassign",
    LOGMOD_PANEL_DEC_XPTTABLEASSIGN,
    1,
    {{8, 1, 0, 121, 0, 4, "panel_dec_xpttableassign: illegal block No. = [0x%02X] > MAX_XPT_BLOCK_NUM."}},
    1,
    {{9, F_B}},
    1,
    M12};
constexpr Setting S_auxshiftmode{
    "panel_dec_auxshiftmode",
    LOGMOD_PANEL_DEC_AUXSHIFTMODE,
    1,
    {{8, 1, 0, 1, 0, 4, "panel_dec_auxshiftmode: illegal auxbox No. = [0x%02X] > MAX_AUXBOX."}},
    1,
    {{9, F_B}},
    1,
    M12};
// Room for byte 8 and byte 9 values 0 to 3 each.
constexpr Setting S_localtranslink{"panel_dec_localtranslink",
                                   LOGMOD_PANEL_DEC_LOCALTRANSLINK,
                                   2,
                                   {{8, 1, 0, 3, 0, 16, "panel_dec_localtranslink: index [%d] has no element."},
                                    {9, 1, 0, 3, 0, 4, "panel_dec_localtranslink: index [%d] has no element."}},
                                   1,
                                   {{10, F_B}},
                                   1,
                                   M12};
// Room for 4 x 4 elements of 5 bytes: byte 8 = 1 and byte 9 = 2 give 20 + 10 = 30.
constexpr Setting S_dskfader{"panel_dec_dskfaderbtnassign",
                             LOGMOD_PANEL_DEC_DSKFADERBTNASSIGN,
                             2,
                             {{8, 1, 0, 3, 0, 20, "panel_dec_dskfaderbtnassign: index [%d] has no element."},
                              {9, 1, 0, 3, 0, 5, "panel_dec_dskfaderbtnassign: index [%d] has no element."}},
                             1,
                             {{10, F_S}},
                             2,
                             M12};
// Element of 10 bytes: 3 of header, the trigger byte and three 16-bit values. The trigger byte is
// checked by w_gpiin before anything is stored.
constexpr Setting S_gpiin{
    "panel_dec_GpiInputAssign",
    LOGMOD_PANEL_DEC_GPIINPUTASSIGN,
    1,
    {{8, 1, 1, 8, 1, 10, "panel_dec_GpiInputAssign: illegal GPI Input Port No. = [%d] > MAX_SCU_GpiInputPort or 0."}},
    4,
    {{9, F_B}, {10, F_S}, {12, F_S}, {14, F_S}},
    8,
    M12,
    w_gpiin};
constexpr Setting S_gpiout{"panel_dec_GpiOutputAssign",
                           LOGMOD_PANEL_DEC_GPIOUTPUTASSIGN,
                           1,
                           {{8, 1, 1, 8, 1, 14,
                             "panel_dec_GpiOutputAssign: illegal GPI Output Port No. = [%d] > MAX_SCU_GpiOutputPort or 0."}},
                           6,
                           {{9, F_B}, {10, F_S}, {12, F_S}, {14, F_S}, {16, F_S}, {18, F_S}},
                           12,
                           M12,
                           w_gpiout};
// Each port has room for options 0 and 1.
constexpr Setting S_fcassign{
    "panel_dec_FormatConverterAssign",
    LOGMOD_PANEL_DEC_FORMATCONVERTERASSIGN,
    2,
    {{8, 1, 1, 8, 1, 14,
      "panel_dec_FormatConverterAssign: illegal FC Input Port No. = [%d] > MAX_SCU_GpiInputPort or 0."},
     {9, 1, 0, 1, 0, 7, "panel_dec_FormatConverterAssign: illegal FC Option No. = [%d] > MAX_FC_Option"}},
    2,
    {{10, F_S}, {12, F_S}},
    4,
    M12};
constexpr Setting S_dcuserialport{
    "panel_dec_dcuserialportassign",
    LOGMOD_PANEL_DEC_DCUSERIALPORTASSIGN,
    1,
    {{8, 1, 0, 59, 0, 4, "panel_dec_dcuserialportassign: illegal Serial Port number = [%d]."}},
    1,
    {{9, F_B}},
    1,
    M16};
constexpr Setting S_mixerxpt{
    "panel_dec_mixerxptassign",
    LOGMOD_PANEL_DEC_MIXERXPTASSIGN,
    1,
    {{8, 1, 1, 128, 0, 5, "panel_dec_mixerxptassign: illegal Button No. = [0x%02X] > MAX_MIXERXPTASSIGN."}},
    1,
    {{9, F_S}},
    1,
    M12};
// Like S_xptassign in layout, but with F_SB, so the value is returned big-endian as it was
// received.
constexpr Setting S_rtrdest{
    "panel_dec_routerdestinationassign",
    LOGMOD_PANEL_DEC_ROUTERDESTINATIONASSIGN,
    2,
    {{8, 1, 0, 1, 0, 640, "panel_dec_routerdestinationassign: illegal auxbox No. = [0x%02X] > MAX_AUXBOX."},
     {9, 1, 1, 128, 1, 5, "panel_dec_routerdestinationassign: illegal destination No. = [0x%02X] > MAX_RTRDEST_NUM."}},
    1,
    {{10, F_SB}},
    2,
    M12};
constexpr Setting S_rtrdestshift{
    "panel_dec_RouterDestinationShiftMode",
    LOGMOD_PANEL_DEC_ROUTERDESTINATIONSHIFTMODE,
    1,
    {{8, 1, 0, 1, 0, 4, "panel_dec_RouterDestinationShiftMode: illegal auxbox No. = [0x%02X] > MAX_AUXBOX."}},
    1,
    {{9, F_B}},
    1,
    M12};
// The second index is refused in the name and under the log module of the destination member,
// which is why its check carries a module of its own.
constexpr Setting S_rtrsrctbl{
    "panel_dec_RouterSourceTableAssign",
    LOGMOD_PANEL_DEC_ROUTERSOURCETABLEASSIGN,
    2,
    {{8, 1, 0, 1, 0, 512, "panel_dec_RouterSourceTableAssign: illegal auxbox No. = [0x%02X] > MAX_AUXBOX."},
     {9, 1, 1, 128, 1, 4, "panel_dec_routerdestinationassign: illegal destination No. = [0x%02X] > MAX_RTRDEST_NUM.",
      LOGMOD_PANEL_DEC_ROUTERDESTINATIONASSIGN}},
    1,
    {{10, F_B}},
    1,
    M12};
// Five tables of 128 sources, 640 bytes each. The hook passes every stored write on, so it sees
// table 0-4 and source 1-128 in the message's own counting.
constexpr Setting S_rtrctrlsrc{
    "panel_dec_RouterControlSourceAssign",
    LOGMOD_PANEL_DEC_ROUTERCONTROLSOURCEASSIGN,
    2,
    {{8, 1, 0, 4, 0, 640, "panel_dec_RouterControlSourceAssign: illegal source table No. = [0x%02X] > MAX_RTRTBL_NUM."},
     {9, 1, 1, 128, 1, 5,
      "panel_dec_RouterControlSourceAssign: illegal control source No. = [0x%02X] > MAX_RTRSRC_NUM."}},
    1,
    {{10, F_SB}},
    2,
    M12,
    nullptr,
    h_rtrtbl};
// Source tables 0-4 as the menu and the panel count them, table n at
// element n of the five.
constexpr Setting S_rtrxptshift{
    "panel_dec_RouterXptShiftMode",
    LOGMOD_PANEL_DEC_ROUTERXPTSHIFTMODE,
    1,
    {{8, 1, 0, 4, 0, 4, "panel_dec_RouterControlSourceAssign: illegal source table No. = [0x%02X] > MAX_RTRTBL_NUM.",
      LOGMOD_PANEL_DEC_ROUTERCONTROLSOURCEASSIGN}},
    1,
    {{9, F_B}},
    1,
    M12};
constexpr Setting S_rtrexpand{
    "panel_dec_RouterExpandXptShiftAssign",
    LOGMOD_PANEL_DEC_ROUTEREXPANDXPTSHIFTASSIGN,
    1,
    {{8, 1, 0, 4, 0, 4, "panel_dec_RouterControlSourceAssign: illegal source table No. = [0x%02X] > MAX_RTRTBL_NUM.",
      LOGMOD_PANEL_DEC_ROUTERCONTROLSOURCEASSIGN}},
    1,
    {{9, F_B}},
    1,
    M12};
// Level buttons 0-3 on the wire, button n at element n: the first level
// button is the processor's button 0.
constexpr Setting S_rtrlevel{
    "panel_dec_RouterLevelButtonAssign",
    LOGMOD_PANEL_DEC_ROUTERLEVELBUTTONASSIGN,
    2,
    {{8, 1, 0, 1, 0, 20, "panel_dec_RouterLevelButtonAssign: illegal auxbox No. = [0x%02X] > MAX_AUXBOX."},
     {9, 1, 0, 3, 0, 5, "panel_dec_RouterLevelButtonAssign: illegal button No. = [0x%02X] > MAX_RTRLVBTN_NUM."}},
    1,
    {{10, F_SB}},
    2,
    M12};
constexpr Setting S_rtrssdest{
    "panel_dec_RouterSSDestDisable",
    LOGMOD_PANEL_DEC_ROUTERSSDESTDISABLE,
    2,
    {{8, 1, 0, 1, 0, 512, "panel_dec_RouterSSDestDisable: illegal auxbox No. = [0x%02X] > MAX_AUXBOX."},
     {9, 1, 1, 128, 1, 4, "panel_dec_RouterSSDestDisable: illegal destination No. = [0x%02X] > MAX_RTRDEST_NUM."}},
    1,
    {{10, F_B}},
    1,
    M12};
constexpr Setting S_auxbtnsel{
    "panel_dec_auxbuttonselect",
    LOGMOD_PANEL_DEC_AUXBUTTONSELECT,
    1,
    {{8, 1, 0, 1, 0, 4, "panel_dec_auxbuttonselect: illegal auxbox No. = [0x%02X] > MAX_AUXBOX."}},
    1,
    {{9, F_B}},
    1,
    M12};
// Shotbox registers 1 to 99 (the number is not checked by the panel).
constexpr Setting S_sblabel{"panel_dec_sblabel",
                            LOGMOD_PANEL_DEC_SBLABEL,
                            1,
                            {{8, 2, 1, 99, 1, 12, "panel_dec_sblabel: register number [%d] has no element."}},
                            2,
                            {{10, F_RAW, 8}, {18, F_Z}},
                            8,
                            M12,
                            nullptr,
                            h_sb,
                            true};
constexpr Setting S_sbbyte{"panel_dec_sbbyte",
                           LOGMOD_PANEL_DEC_SBBYTE,
                           1,
                           {{8, 2, 1, 99, 1, 4, "panel_dec_sbbyte: register number [%d] has no element."}},
                           1,
                           {{10, F_B}},
                           1,
                           M12,
                           nullptr,
                           h_sb};
// 10921 bytes separate the two blocks chosen by byte 8. One block holds several arrays, reached by
// different members with the same distance, so it is larger than the 100 x 12 bytes of labels.
// Registers count from 0 here, unlike those of the shotbox: block 1, register 5 lies at 10921 + 60
// = 10981.
constexpr Setting S_mslabel{"panel_dec_mslabel",
                            LOGMOD_PANEL_DEC_MSLABEL,
                            2,
                            {{8, 1, 0, 1, 0, 10921, SORE_MSG("mslabel")}, {9, 2, 0, 99, 0, 12, REG_MSG("mslabel")}},
                            2,
                            {{11, F_RAW, 8}, {19, F_Z}},
                            8,
                            M12,
                            nullptr,
                            h_ms,
                            true};
constexpr Setting S_msbyte{"panel_dec_msbyte",
                           LOGMOD_PANEL_DEC_MSBYTE,
                           2,
                           {{8, 1, 0, 1, 0, 10921, SORE_MSG("msbyte")}, {9, 2, 0, 99, 0, 4, REG_MSG("msbyte")}},
                           1,
                           {{11, F_B}},
                           1,
                           M12,
                           nullptr,
                           h_ms};
// One value per block, with no register number in the message, so the value follows directly in
// bytes 9-10.
constexpr Setting S_msshort{"panel_dec_msshort", LOGMOD_PANEL_DEC_MSSHORT, 1,
                            {{8, 1, 0, 1, 0, 10921, SORE_MSG("msshort")}}, 1, {{9, F_S}}, 2, M12};
constexpr Setting S_rtrlabel{"panel_dec_rtrlabel",
                             LOGMOD_PANEL_DEC_RTRLABEL,
                             1,
                             {{8, 2, 0, 99, 0, 12, RTR_REG_MSG("rtrlabel")}},
                             2,
                             {{10, F_RAW, 8}, {18, F_Z}},
                             8,
                             M12,
                             nullptr,
                             h_rtrlabel,
                             true};
constexpr Setting S_rtrregstat{"panel_dec_rtrregstat",
                               LOGMOD_PANEL_DEC_RTRREGSTAT,
                               1,
                               {{8, 2, 0, 99, 0, 4, RTR_REG_MSG("rtrregstat")}},
                               1,
                               {{10, F_B}},
                               1,
                               M12,
                               nullptr,
                               h_rtrregstat};
// The largest element of all rows: 3 + 2048 = 2051 bytes, two of them per register. Register 3
// with module 1 lies at 3 x 4102 + 2051 = 14357. The size of nv in run() follows from this row.
constexpr Setting S_rtrcontents{
    "panel_dec_rtrcontents",
    LOGMOD_PANEL_DEC_RTRCONTENTS,
    2,
    {{8, 2, 0, 99, 0, 4102, RTR_REG_MSG("rtrcontents")},
     {10, 1, 0, 1, 0, 2051, "panel_dec_rtrcontents: illegal aux module number = [%d] > MAX_AUXBOX or 0."}},
    1,
    {{11, F_RAW, 2048}},
    2048,
    M12};
// Three nested indexes: 128 buttons of 4 bytes make 512, two modules make 1024. Register 1, module
// 1, button 5 lies at 1024 + 512 + 20 = 1556.
constexpr Setting S_rtrxpthold{
    "panel_dec_rtrxpthold",
    LOGMOD_PANEL_DEC_RTRXPTHOLD,
    3,
    {{8, 2, 0, 99, 0, 1024, RTR_REG_MSG("rtrxpthold")},
     {10, 1, 0, 1, 0, 512, "panel_dec_rtrxpthold: illegal aux module number = [%d] > MAX_AUXBOX or 0."},
     {11, 1, 0, 127, 0, 4, "panel_dec_rtrxpthold: illegal dest button number = [%d] > MAX_RouterSS_DESTNUM or 0."}},
    1,
    {{12, F_B}},
    2,
    M12,
    nullptr,
    h_rtrxpt};

#define TSP_MSG(n) "panel_dec_" n ": illegal startpoint No. = [%u] > MAX_TALLY_STARTPOINT."
// Address word and one more byte, 3 + 2 + 1 = 6 bytes per startpoint. Startpoints count from 0, in
// the mirror as well as in the hook.
constexpr Setting S_tsaddr{"panel_dec_tallystartpointaddr",
                           LOGMOD_PANEL_DEC_TALLYSTARTPOINTADDR,
                           1,
                           {{8, 1, 0, 127, 0, 6, TSP_MSG("tallystartpointaddr")}},
                           2,
                           {{9, F_SB}, {11, F_B}},
                           3,
                           M12,
                           nullptr,
                           h_tsaddr};
constexpr Setting S_tstype{"panel_dec_tallystartpointtype",
                           LOGMOD_PANEL_DEC_TALLYSTARTPOINTTYPE,
                           1,
                           {{8, 1, 0, 127, 0, 4, TSP_MSG("tallystartpointtype")}},
                           1,
                           {{9, F_B}},
                           1,
                           M12,
                           nullptr,
                           h_tstype};
constexpr Setting S_tsenbl{"panel_dec_tallystartpointenbl",
                           LOGMOD_PANEL_DEC_TALLYSTARTPOINTENBL,
                           1,
                           {{8, 1, 0, 127, 0, 6, TSP_MSG("tallystartpointenbl")}},
                           3,
                           {{9, F_B}, {10, F_B}, {11, F_B}},
                           3,
                           M12,
                           nullptr,
                           h_tsenbl};
// The level is the outer dimension although it comes second in the message: 1024 sources x 6 bytes
// = 6144 per level. Source 10, level 2 lies at 9 x 6 + 6144 = 6198.
constexpr Setting S_wire{
    "panel_dec_tallywiresetup",
    LOGMOD_PANEL_DEC_TALLYWIRESETUP,
    2,
    {{8, 2, 1, 1024, 1, 6, "panel_dec_tallywiresetup: illegal src addr = [%d] > MAX_TALLY_MATRIX."},
     {10, 1, 1, 8, 1, 6144, "panel_dec_tallywiresetup: illegal src level = [%d] > MAX_TALLY_LEVEL."}},
    2,
    {{11, F_SB}, {13, F_B}},
    3,
    M12,
    nullptr,
    h_wire};
constexpr Setting S_copy{"panel_dec_tallydatacopy",
                         LOGMOD_PANEL_DEC_TALLYDATACOPY,
                         1,
                         {{8, 2, 0, 1023, 0, 7, "panel_dec_tallydatacopy: illegal copyset no. = [%u] > MAX_TALLY_MATRIX."}},
                         2,
                         {{10, F_SB}, {12, F_SB}},
                         4,
                         M12,
                         nullptr,
                         h_copy};
// 270 outputs of 7 bytes per DCU, with the DCU as the outer dimension: output 5 of DCU 1 lies at
// 35 + 1890 = 1925. S_paratype has the same order with 4-byte elements.
constexpr Setting S_paraaddr{
    "panel_dec_paratallyassignaddr",
    LOGMOD_PANEL_DEC_PARATALLYASSIGNADDR,
    2,
    {{8, 2, 0, 269, 0, 7, "panel_dec_paratallyassignaddr: illegal output number = [%d] > MAX_PARATALLY_OUT."},
     {10, 1, 0, 1, 0, 7 * 270, "panel_dec_paratallyassignaddr: illegal dcu number = [%d] > MAX_DCU."}},
    3,
    {{11, F_SB}, {13, F_B}, {14, F_B}},
    4,
    M12,
    nullptr,
    h_paraaddr};
constexpr Setting S_paratype{
    "panel_dec_paratallyassigntype",
    LOGMOD_PANEL_DEC_PARATALLYASSIGNTYPE,
    2,
    {{8, 2, 0, 269, 0, 4, "panel_dec_paratallyassigntype: illegal output number = [%d] > MAX_PARATALLY_OUT."},
     {10, 1, 0, 1, 0, 4 * 270, "panel_dec_paratallyassigntype: illegal dcu number = [%d] > MAX_DCU."}},
    1,
    {{11, F_B}},
    1,
    M12,
    nullptr,
    h_paratype};
constexpr Setting S_extmatrix{"panel_dec_extlinkmatrixassign",
                              LOGMOD_PANEL_DEC_EXTLINKMATRIXASSIGN,
                              1,
                              {{8, 1, 1, 8, 1, 8,
                                "panel_dec_extlinkmatrixassign: illegal link number = [%d] > MAX_BUSLINK_LINKMATRIX or 0."}},
                              3,
                              {{9, F_S}, {11, F_S}, {13, F_B}},
                              5,
                              M12,
                              w_extmatrix,
                              h_extmatrix};
constexpr Setting S_extbus{
    "panel_dec_extlinkbusassign",
    LOGMOD_PANEL_DEC_EXTLINKBUSASSIGN,
    1,
    {{8, 1, 1, 64, 1, 7, "panel_dec_extlinkbusassign: illegal link number = [%d] > MAX_BUSLINK_LINKNUM or 0."}},
    4,
    {{9, F_B}, {10, F_B}, {11, F_B}, {12, F_B}},
    4,
    M12,
    w_extbus,
    h_extbus};
// Links are 128 pairs x 4 bytes = 512 apart. The pair number is a 16-bit index although its range
// would fit one byte, so the value starts at byte 11.
constexpr Setting S_extxpt{
    "panel_dec_extlinkxpttableassign",
    LOGMOD_PANEL_DEC_EXTLINKXPTTABLEASSIGN,
    2,
    {{8, 1, 1, 8, 1, 4 * 128,
      "panel_dec_extlinkxpttableassign: illegal link number = [%d] > MAX_BUSLINK_LINKNUM or 0."},
     {9, 2, 1, 128, 1, 4, "panel_dec_extlinkxpttableassign: illegal pair number = [%d] > MAX_PAIR_NUM or 0."}},
    1,
    {{11, F_B}},
    1,
    M12,
    w_extxpt,
    h_extxpt};
constexpr Setting S_inputconf{
    "panel_dec_InputConf",
    LOGMOD_PANEL_DEC_INPUTCONF,
    1,
    {{8, 1, 1, 102, 1, 4,
      "panel_dec_InputConf: illegal Parallel Input Port No. = [%d] > MAX_DCU_ParalellInputPort or 0."}},
    1,
    {{9, F_B}},
    1,
    M12,
    w_inputconf};
constexpr Setting S_outputconf{
    "panel_dec_OutputConf",
    LOGMOD_PANEL_DEC_OUTPUTCONF,
    1,
    {{8, 2, 1, 270, 1, 4,
      "panel_dec_OutputConf: illegal Parallel Output Port No. = [%d] > MAX_DCU_ParalellOutputPort or 0."}},
    1,
    {{10, F_B}},
    1,
    M16,
    w_outputconf};
constexpr Setting S_inputassign{
    "panel_dec_InputAssign",
    LOGMOD_PANEL_DEC_INPUTASSIGN,
    1,
    {{8, 1, 1, 50, 1, 11, "panel_dec_InputAssign: illegal GPI Input Port No. = [%d] > MAX_DCU_GpiInputPort or 0."}},
    5,
    {{9, F_B}, {10, F_B}, {11, F_S}, {13, F_S}, {15, F_S}},
    8,
    M12,
    w_inputassign};
// The longest of the assignments: 2 + 5 x 2 = 12 value bytes behind the header, 15 per port. All
// seven places of fld are taken, so one more field means a larger array in Setting.
constexpr Setting S_outputassign{
    "panel_dec_OutputAssign",
    LOGMOD_PANEL_DEC_OUTPUTASSIGN,
    1,
    {{8, 1, 1, 50, 1, 15,
      "panel_dec_OutputAssign: illegal GPI Output Port No. = [%d] > MAX_DCU_GpiOutputPort or 0."}},
    7,
    {{9, F_B}, {10, F_B}, {11, F_S}, {13, F_S}, {15, F_S}, {17, F_S}, {19, F_S}},
    12,
    M16,
    w_outputassign};
// Each port has room for options 0 and 1.
constexpr Setting S_fcinput{
    "panel_dec_FC_InputAssign",
    LOGMOD_PANEL_DEC_FC_INPUTASSIGN,
    2,
    {{8, 1, 1, 50, 1, 14, "panel_dec_FC_InputAssign: illegal GPI Input Port No. = [%d] > MAX_DCU_GpiInputPort or 0."},
     {9, 1, 0, 1, 0, 7, "panel_dec_FC_InputAssign: option [%d] has no element."}},
    2,
    {{10, F_S}, {12, F_S}},
    4,
    M12};
// No index at all: the item lies at the member's offset itself, and a query need not be longer
// than its header bytes.
constexpr Setting S_serialtype{
    "panel_dec_serialtallytype", LOGMOD_PANEL_DEC_SERIALTALLYTYPE, 0, {}, 1, {{8, F_RAW, 4}}, 4, M12};
// Ports count from 1 and sub is 0, so port 1 lies at 4 and port 30 at 120; the first 4 bytes are
// not addressed by this member. S_dcuscu, S_tcsrc, S_ddrtype and panel_dec_dcuserial_name() count
// the same way, while the constants tables subtract 1.
constexpr Setting S_dcutype{"panel_dec_dcuserial_type", LOGMOD_PANEL_DEC_DCUSERIAL_TYPE, 1,
                            {{8, 1, 1, 30, 0, 4, PORT_MSG("type")}}, 1, {{9, F_B}}, 1, M16};
constexpr Setting S_dcustatus{
    "panel_dec_dcuserial_status", LOGMOD_PANEL_DEC_DCUSERIAL_STATUS, 0, {}, 1, {{8, F_RAW, 30}}, 30, M16};
constexpr Setting S_dcuscu{"panel_dec_dcuserial_scu", LOGMOD_PANEL_DEC_DCUSERIAL_SCU, 1,
                           {{8, 1, 1, 30, 0, 4, PORT_MSG("scu")}}, 1, {{9, F_B}}, 1, M16};
// A device has 18 commands x 4 = 72 bytes. The distance between SCUs, 1732, is 4 more than 24 x 72
// = 1728, so it cannot be worked out from the inner dimensions. SCU 2, device 3, command 5 lies at
// 1732 + 216 + 16 = 1964.
constexpr Setting S_pbusdelay{
    "panel_dec_dcuserial_pbusdelay",
    LOGMOD_PANEL_DEC_DCUSERIAL_PBUSDELAY,
    3,
    {{8, 1, 1, 3, 1, 1732, "panel_dec_dcuserial_pbusdelay: illegal scu no = [%d]."},
     {9, 1, 0, 23, 0, 72, "panel_dec_dcuserial_pbusdelay: illegal device id = [%d]."},
     {10, 1, 1, 18, 1, 4, "panel_dec_dcuserial_pbusdelay: illegal command no = [%d]."}},
    1,
    {{11, F_B}},
    1,
    M12};
constexpr Setting S_tcsrc{"panel_dec_dcuserial_vtrddr_tcsrc",
                          LOGMOD_PANEL_DEC_DCUSERIAL_VTRDDR_TCSRC,
                          1,
                          {{8, 1, 1, 30, 0, 4, PORT_MSG("vtrddr_tcsrc")}},
                          1,
                          {{9, F_B}},
                          1,
                          M16NR};
// 16 constants x 4 bytes = 64 per port. Port and constant both count from 1, so port 1, constant 1
// is the first element.
constexpr Setting S_vtrconst{"panel_dec_dcuserial_vtrconstant",
                             LOGMOD_PANEL_DEC_DCUSERIAL_VTRCONSTANT,
                             2,
                             {{8, 1, 1, 30, 1, 64, PORT_MSG("vtrconstant")},
                              {9, 1, 1, 16, 1, 4, "panel_dec_dcuserial_vtrconstant: illegal constant id = [%d]."}},
                             1,
                             {{10, F_B}},
                             1,
                             M12};
constexpr Setting S_ddrtype{"panel_dec_dcuserial_ddrtype", LOGMOD_PANEL_DEC_DCUSERIAL_DDRTYPE, 1,
                            {{8, 1, 1, 30, 0, 4, PORT_MSG("ddrtype")}}, 1, {{9, F_B}}, 1, M16NR};
constexpr Setting S_ddrconst{"panel_dec_dcuserial_ddrconstant",
                             LOGMOD_PANEL_DEC_DCUSERIAL_DDRCONSTANT,
                             2,
                             {{8, 1, 1, 30, 1, 36, PORT_MSG("ddrconstant")},
                              {9, 1, 1, 9, 1, 4, "panel_dec_dcuserial_ddrconstant: illegal constant id = [%d]."}},
                             1,
                             {{10, F_B}},
                             1,
                             M12};
// The extended VTR's constants 1-4 travel as 0-3 (the menu tree sends them
// so, and the panel reports them so): the mirror takes 0-3.
constexpr Setting S_dveconst{"panel_dec_dcuserial_dveousconstant",
                             LOGMOD_PANEL_DEC_DCUSERIAL_DVEOUSCONSTANT,
                             2,
                             {{8, 1, 1, 30, 1, 16, PORT_MSG("dveousconstant")},
                              {9, 1, 0, 3, 0, 4, "panel_dec_dcuserial_dveousconstant: illegal constant id = [%d]."}},
                             1,
                             {{10, F_B}},
                             1,
                             M12};
// P-bus devices 1-24, device 1 in the item's first place.
constexpr Setting S_pbuswork{
    "panel_dec_pbusworkbufstatus",
    LOGMOD_PANEL_DEC_PBUSWORKBUFSTATUS,
    1,
    {{9, 1, 1, 24, 1, 5, "panel_dec_pbusworkbufstatus: illegal device id = [%d] > MAX_PBUS_DEVNUM or 0."}},
    1,
    {{10, F_S}},
    2,
    M12};
// The device id is byte 11 here and byte 9 in S_pbuswork. The bytes before it are neither checked
// nor stored, though the length check requires them to be there.
constexpr Setting S_pbusrewind{
    "panel_dec_pbusrewindeventattr",
    LOGMOD_PANEL_DEC_PBUSREWINDEVENTATTR,
    1,
    {{11, 1, 1, 24, 1, 5, "panel_dec_pbusrewindeventattr: illegal device id = [%d] > MAX_PBUS_DEVNUM or 0."}},
    1,
    {{12, F_S}},
    2,
    M12};
// GPI outputs 1-8 of the GPI timeline, output 1 in the item's first place
// (the room before the P-bus rewind items holds eight).
constexpr Setting S_gpioutput{
    "panel_dec_gpioutputassign",
    LOGMOD_PANEL_DEC_SHORT_WITH_NUMARG1,
    1,
    {{8, 1, 1, 8, 1, 5, "panel_dec_gpioutputassign: illegal GPI output = [%d] > 8 or 0."}},
    1,
    {{9, F_S}},
    2,
    M12};
// The index is taken from byte 10 and counts from 0, which gives nine elements, 0 to 8.
constexpr Setting S_gpirewind{"panel_dec_gpirewindeventattr",
                              LOGMOD_PANEL_DEC_GPIREWINDEVENTATTR,
                              1,
                              {{10, 1, 0, 8, 0, 5, "panel_dec_gpirewindeventattr: index [%d] has no element."}},
                              1,
                              {{11, F_S}},
                              2,
                              M12};
// 12 groups of 100 entries, 7 bytes each, so 700 per group. The entry number is 16 bits wide;
// group 2, entry 30 lies at 1400 + 210 = 1610.
constexpr Setting S_vtrtc{"panel_dec_vtrtimecode",
                          LOGMOD_PANEL_DEC_VTRTIMECODE,
                          2,
                          {{8, 1, 0, 11, 0, 700, "panel_dec_vtrtimecode: index [%d] has no element."},
                           {9, 2, 0, 99, 0, 7, "panel_dec_vtrtimecode: entry [%d] has no element."}},
                          1,
                          {{11, F_RAW, 4}},
                          4,
                          M12};
constexpr Setting S_varspeed{"panel_dec_variablespeed",
                             LOGMOD_PANEL_DEC_VARIABLESPEED,
                             2,
                             {{8, 1, 0, 11, 0, 700, "panel_dec_variablespeed: index [%d] has no element."},
                              {9, 2, 0, 99, 0, 7, "panel_dec_variablespeed: entry [%d] has no element."}},
                             1,
                             {{11, F_RAW, 4}},
                             4,
                             M12};
// The element distance of 44 is one more than header and value (3 + 40) need, and run() does not
// touch that byte. The trailing false and true leave workcopy off and send the trace lines to
// standard output.
constexpr Setting S_ddrfileinfo{"panel_dec_ddrfileinfo",
                                LOGMOD_PANEL_DEC_DDRFILE,
                                1,
                                {{8, 1, 0, 11, 0, 44, "panel_dec_ddrfileinfo: index [%d] has no element."}},
                                1,
                                {{9, F_RAW, 40}},
                                40,
                                M12,
                                nullptr,
                                nullptr,
                                false,
                                true};
constexpr Setting S_ddrfilename{"panel_dec_ddrfilename",
                                LOGMOD_PANEL_DEC_DDRFILE,
                                1,
                                {{8, 1, 0, 11, 0, 28, "panel_dec_ddrfilename: index [%d] has no element."}},
                                1,
                                {{9, F_RAW, 24}},
                                24,
                                M12,
                                nullptr,
                                nullptr,
                                false,
                                true};
constexpr Setting S_ddrwb4{"panel_dec_ddrwbdata4",
                           LOGMOD_PANEL_DEC_DDRWBDATA4,
                           1,
                           {{8, 1, 0, 11, 0, 7, "panel_dec_ddrwbdata4: index [%d] has no element."}},
                           1,
                           {{9, F_RAW, 4}},
                           4,
                           M12};
constexpr Setting S_ddrvtrbyte{"panel_dec_ddrvtrbyte",
                               LOGMOD_PANEL_DEC_DDRVTRBYTE,
                               2,
                               {{8, 1, 0, 11, 0, 400, "panel_dec_ddrvtrbyte: index [%d] has no element."},
                                {9, 2, 0, 99, 0, 4, "panel_dec_ddrvtrbyte: entry [%d] has no element."}},
                               1,
                               {{11, F_B}},
                               1,
                               M12};
// 28 bytes per entry, again one more than 3 + 24, and 100 entries make the 2800 between groups.
constexpr Setting S_ddrvtrname{"panel_dec_ddrvtrfilename",
                               LOGMOD_PANEL_DEC_DDRVTRFILENAME,
                               2,
                               {{8, 1, 0, 11, 0, 2800, "panel_dec_ddrvtrfilename: index [%d] has no element."},
                                {9, 2, 0, 99, 0, 28, "panel_dec_ddrvtrfilename: entry [%d] has no element."}},
                               1,
                               {{11, F_RAW, 24}},
                               24,
                               M12};
constexpr Setting S_macrotl{
    "panel_dec_macrotimeline", LOGMOD_PANEL_DEC_MACROTIMELINE, 0, {}, 2, {{8, F_B}, {9, F_S}}, 3, M12};

} // namespace

// Turns a row into a function with external linkage and the same signature as the members written
// out below. A new member of the common pattern takes a row and one line here; the macro ends
// after the list.
#define SETTING(fn, s)                                                                                            \
    int fn(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f) { return run(s, mode, mi, o, d, f); }
SETTING(panel_dec_videoformat, S_videoformat)
SETTING(panel_dec_xptassign, S_xptassign)
SETTING(panel_dec_xptshiftmode, S_xptshiftmode)
SETTING(panel_dec_xpttableassign, S_xpttableassign)
SETTING(panel_dec_auxshiftmode, S_auxshiftmode)
SETTING(panel_dec_localtranslink, S_localtranslink)
SETTING(panel_dec_dskfaderbtnassign, S_dskfader)
SETTING(panel_dec_GpiInputAssign, S_gpiin)
SETTING(panel_dec_GpiOutputAssign, S_gpiout)
SETTING(panel_dec_FormatConverterAssign, S_fcassign)
SETTING(panel_dec_dcuserialportassign, S_dcuserialport)
SETTING(panel_dec_mixerxptassign, S_mixerxpt)
SETTING(panel_dec_routerdestinationassign, S_rtrdest)
SETTING(panel_dec_RouterDestinationShiftMode, S_rtrdestshift)
SETTING(panel_dec_RouterSourceTableAssign, S_rtrsrctbl)
SETTING(panel_dec_RouterControlSourceAssign, S_rtrctrlsrc)
SETTING(panel_dec_RouterXptShiftMode, S_rtrxptshift)
SETTING(panel_dec_RouterExpandXptShiftAssign, S_rtrexpand)
SETTING(panel_dec_RouterLevelButtonAssign, S_rtrlevel)
SETTING(panel_dec_RouterSSDestDisable, S_rtrssdest)
SETTING(panel_dec_auxbuttonselect, S_auxbtnsel)
SETTING(panel_dec_sblabel, S_sblabel)
SETTING(panel_dec_sbbyte, S_sbbyte)
SETTING(panel_dec_mslabel, S_mslabel)
SETTING(panel_dec_msbyte, S_msbyte)
SETTING(panel_dec_msshort, S_msshort)
SETTING(panel_dec_rtrlabel, S_rtrlabel)
SETTING(panel_dec_rtrregstat, S_rtrregstat)
SETTING(panel_dec_rtrcontents, S_rtrcontents)
SETTING(panel_dec_rtrxpthold, S_rtrxpthold)
SETTING(panel_dec_tallystartpointaddr, S_tsaddr)
SETTING(panel_dec_tallystartpointtype, S_tstype)
SETTING(panel_dec_tallystartpointenbl, S_tsenbl)
SETTING(panel_dec_tallywiresetup, S_wire)
SETTING(panel_dec_tallydatacopy, S_copy)
SETTING(panel_dec_paratallyassignaddr, S_paraaddr)
SETTING(panel_dec_paratallyassigntype, S_paratype)
SETTING(panel_dec_extlinkmatrixassign, S_extmatrix)
SETTING(panel_dec_extlinkbusassign, S_extbus)
SETTING(panel_dec_extlinkxpttableassign, S_extxpt)
SETTING(panel_dec_InputConf, S_inputconf)
SETTING(panel_dec_OutputConf, S_outputconf)
SETTING(panel_dec_InputAssign, S_inputassign)
SETTING(panel_dec_OutputAssign, S_outputassign)
SETTING(panel_dec_FC_InputAssign, S_fcinput)
SETTING(panel_dec_serialtallytype, S_serialtype)
SETTING(panel_dec_dcuserial_type, S_dcutype)
SETTING(panel_dec_dcuserial_status, S_dcustatus)
SETTING(panel_dec_dcuserial_scu, S_dcuscu)
SETTING(panel_dec_dcuserial_pbusdelay, S_pbusdelay)
SETTING(panel_dec_dcuserial_vtrddr_tcsrc, S_tcsrc)
SETTING(panel_dec_dcuserial_vtrconstant, S_vtrconst)
SETTING(panel_dec_dcuserial_ddrtype, S_ddrtype)
SETTING(panel_dec_dcuserial_ddrconstant, S_ddrconst)
SETTING(panel_dec_dcuserial_dveousconstant, S_dveconst)
SETTING(panel_dec_pbusworkbufstatus, S_pbuswork)
SETTING(panel_dec_pbusrewindeventattr, S_pbusrewind)
SETTING(panel_dec_gpioutputassign, S_gpioutput)
SETTING(panel_dec_gpirewindeventattr, S_gpirewind)
SETTING(panel_dec_vtrtimecode, S_vtrtc)
SETTING(panel_dec_variablespeed, S_varspeed)
SETTING(panel_dec_ddrfileinfo, S_ddrfileinfo)
SETTING(panel_dec_ddrfilename, S_ddrfilename)
SETTING(panel_dec_ddrwbdata4, S_ddrwb4)
SETTING(panel_dec_ddrvtrbyte, S_ddrvtrbyte)
SETTING(panel_dec_ddrvtrfilename, S_ddrvtrname)
SETTING(panel_dec_macrotimeline, S_macrotl)
#undef SETTING

// ---- members with rules of their own ---------------------------------------

namespace {

// True means refused, and the refusal has been logged, so callers return when it is true. need is
// a full message length: with need 10 the message count must be at least 6.
bool short_msg(const char *name, int module, const unsigned char *d, int need)
{
    if (msg_total(d) >= need)
        return false;
    Log_Output(3, module, "%s: message of [%d] bytes, [%d] needed.", name, msg_total(d), need);
    return true;
}

// A one-byte element: standard write of message byte `at`, copy out to it.
// The byte is looked at only when written: a query ends before it.
int byte_item(int mode, unsigned char *item, unsigned char *d, unsigned char *f, int at, int width)
{
    // The caller has checked the index bytes and, for writes, the length up to byte `at`. An
    // unchanged value is not treated specially, and the ZEKINQUIRY modes are ignored.
    if (mode == WR_DATA) {
        mark(item, f);
        item[3] = static_cast<unsigned char>(B(d, at));
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        d[at - 6] = item[3];
    } else {
        header(mode, item, f, false);
    }
    return width;
}

} // namespace

int panel_dec_auxdelegassign(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    // Ten bytes cover box and button, which is what a query brings. The value's length is checked
    // later, once the box is known.
    if (short_msg("panel_dec_auxdelegassign", LOGMOD_PANEL_DEC_AUXDELEGASSIGN, d, 10))
        return 0;
    unsigned box = B(d, 8), button = B(d, 9);
    if (box > 2) {
        Log_Output(3, LOGMOD_PANEL_DEC_AUXDELEGASSIGN,
                   "panel_dec_auxdelegassign: illegal auxbox No. = [0x%02X] > VAL_AUXBOX_1_EXP.", box);
        return 0;
    }
    if (button < 1 || button > 128) {
        Log_Output(3, LOGMOD_PANEL_DEC_AUXDELEGASSIGN,
                   "panel_dec_auxdelegassign: illegal button No. = [0x%02X] > MAX_AUXDELG_NUM.", button);
        return 0;
    }
    // Box 2 shares its elements with box 0; what differs is the form of the value it sends. Box 1,
    // button 4 lies at 640 + 15 = 655.
    unsigned char *item = mi + o + 640 * (box == 2 ? 0 : box) + 5 * (button - 1);
    if (mode == WR_DATA) {
        // Box 2 sends a 16-bit value and needs 12 bytes, boxes 0 and 1 send one byte and need 11.
        // The check stands before mark(), so a short message leaves the item alone.
        if (short_msg("panel_dec_auxdelegassign", LOGMOD_PANEL_DEC_AUXDELEGASSIGN, d, box == 2 ? 12 : 11))
            return 0;
        uint16_t v;
        if (box == 2) {
            v = static_cast<uint16_t>(W(d, 10));
        } else {
            unsigned b = B(d, 10);
            // Widens the one-byte form to the 16-bit one: bit 7 moves up to bit 15 and the low
            // seven bits stay. 0x85 becomes 0x8005, and 0x05 stays 0x0005.
            v = static_cast<uint16_t>(((b & 0x80u) << 8) | (b & 0x7Fu));
        }
        mark(item, f);
        memcpy(item + 3, &v, 2);
        // The box goes on as received, so box 2 is passed as 2 although it was stored in box 0's
        // element.
        sys_dec_auxassigntally(box, static_cast<int>(button), v);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        // An answer is two bytes in host order for all three boxes, also for those whose writes
        // carry a single byte.
        memcpy(d + 10 - 6, item + 3, 2);
    } else {
        header(mode, item, f, false);
    }
    return 2;
}

int panel_dec_10keybuttonassign(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_10keybuttonassign", LOGMOD_PANEL_DEC_10KEYBUTTONASSIGN, d, 9))
        return 0;
    unsigned button = B(d, 8);
    if (button < 1 || button > 22) {
        Log_Output(3, LOGMOD_PANEL_DEC_10KEYBUTTONASSIGN,
                   "panel_dec_10keybuttonassign: illegal button number = [%d] > MAX_REGION_BUTTON_NUM or 0.",
                   button);
        return 0;
    }
    // 22 elements of 3 + 4 bytes, button 1 first.
    unsigned char *item = mi + o + 7 * (button - 1);
    if (mode == WR_DATA) {
        int count = static_cast<int>(get_be16(d - 4));
        // The short form fills the first byte only. With a count of 6 (10 bytes in all) and 0x21
        // in byte 9, the element becomes 21 FF FF FF. Any other count must bring all four bytes,
        // that is 13 bytes in all.
        unsigned char v[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        if (count == 6) {
            v[0] = static_cast<unsigned char>(B(d, 9));
        } else {
            if (short_msg("panel_dec_10keybuttonassign", LOGMOD_PANEL_DEC_10KEYBUTTONASSIGN, d, 13))
                return 0;
            memcpy(v, d + 9 - 6, 4);
        }
        mark(item, f);
        memcpy(item + 3, v, 4);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        memcpy(d + 9 - 6, item + 3, 4);
    } else {
        header(mode, item, f, false);
    }
    return 4;
}

int panel_dec_short_with_compact_key_assign(int mode, unsigned char *mi, unsigned o, unsigned char *d,
                                            unsigned char *f)
{
    // Byte 8 is enough for a query; a write also needs the two value bytes 9-10.
    if (short_msg("panel_dec_short_with_compact_key_assign", LOGMOD_PANEL_DEC_SHORT_WITH_COMPACT_KEY_ASSIGN, d,
                  mode == WR_DATA ? 11 : 9))
        return 0;
    unsigned code = B(d, 8);
    // Rows 0-6 in the high nibble, columns 0-3 in the low nibble.
    if ((code >> 4) > 6 || (code & 0x0F) > 3)
        return 0;
    // Four columns to a row: code 0x52 is row 5, column 2, position 22, and lies 110 bytes behind
    // the offset. A code outside the rows and columns returns 0 without a log line.
    unsigned position = (code >> 4) * 4 + (code & 0x0F);
    unsigned char *item = mi + o + 5 * position;
    if (mode == WR_DATA) {
        mark(item, f);
        // The two bytes are copied as they came and returned the same way, so no byte order enters
        // here.
        memcpy(item + 3, d + 9 - 6, 2);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        memcpy(d + 9 - 6, item + 3, 2);
    } else {
        header(mode, item, f, false);
    }
    return 2;
}

int panel_dec_compactkeytrans(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_compactkeytrans", LOGMOD_PANEL_DEC_COMPACTKEYTRANS, d, mode == WR_DATA ? 11 : 10))
        return 0;
    // Byte 8 packs row and column as in the compact key assignment, and byte 9 adds a button, so
    // elements are found by three indexes.
    unsigned rc = B(d, 8), row = (rc >> 4) & 0x0F, col = rc & 0x0F, button = B(d, 9);
    // Bit 7 rules out rows 8-15, and row 7 is left to the later check. Both end in a return of 0,
    // but with different log texts.
    if ((rc & 0x80) || col > 3) {
        Log_Output(3, LOGMOD_PANEL_DEC_COMPACTKEYTRANS,
                   "panel_dec_compactkeytrans: illegal row or column = row : [%x] , column : [%x].", row, col);
        return 0;
    }
    if (button > 7 && button != 255) {
        Log_Output(3, LOGMOD_PANEL_DEC_COMPACTKEYTRANS,
                   "panel_dec_compactkeytrans: illegal button = button : [%x].", button);
        return 0;
    }
    // The compact keys have rows 0 to 6; button 255 names no element.
    if (row > 6 || button == 255) {
        Log_Output(3, LOGMOD_PANEL_DEC_COMPACTKEYTRANS,
                   "panel_dec_compactkeytrans: row [%x] button [%x] has no element.", row, button);
        return 0;
    }
    // 8 buttons x 4 bytes make 32 per column, 4 columns make 128 per row. Byte 8 = 0x52 with
    // button 3 lies at 640 + 64 + 12 = 716.
    return byte_item(mode, mi + o + 128 * row + 32 * col + 4 * button, d, f, 10, 1);
}

namespace {

int module_button(const char *name, int module, int mode, unsigned char *mi, unsigned o, unsigned char *d,
                  unsigned char *f, int block, int buttons, int base, unsigned max_id)
{
    // Shared by two members that have checked length and module already. base and block are both
    // added to the offset; buttons is a count, so the last valid number is buttons - 1.
    unsigned button = B(d, 9);
    if (button != 255 && button > static_cast<unsigned>(buttons - 1)) {
        char fmt[160];
        // The name goes in now and the doubled percent signs leave %d for Log_Output, as in
        // trig_9().
        snprintf(fmt, sizeof fmt, "%s: illegal progarm button = [%%d] not between 0 and %%d or equal 0xFF.", name);
        Log_Output(3, module, fmt, button, buttons - 1);
        return 0;
    }
    // Button 255 passes the check but names no element of the array.
    if (button == 255) {
        Log_Output(3, module, "%s: button [255] has no element.", name);
        return 0;
    }
    // The id is looked at for writes only, since a query may end at byte 9. 255 is accepted as an
    // id and is stored, unlike 255 as a button.
    if (mode == WR_DATA) {
        unsigned id = B(d, 10);
        if (id != 255 && id > max_id) {
            char fmt[160];
            snprintf(fmt, sizeof fmt, "%s: illegal button id = [%%d] > %%d or equal 0xFF.", name);
            Log_Output(3, module, fmt, id, max_id);
            return 0;
        }
    }
    return byte_item(mode, mi + o + static_cast<unsigned>(base + block + 4 * static_cast<int>(button)), d, f, 10, 1);
}

} // namespace

int panel_dec_devctrlbtnassign(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_devctrlbtnassign", LOGMOD_PANEL_DEC_DEVCTRLBTNASSIGN, d, mode == WR_DATA ? 11 : 10))
        return 0;
    unsigned module = B(d, 8);
    if (module > 1) {
        Log_Output(3, LOGMOD_PANEL_DEC_DEVCTRLBTNASSIGN,
                   "panel_dec_devctrlbtnassign: illegal module = [%d] not equal 0 or 1.", module);
        return 0;
    }
    // Module 1 comes first in the item with 12 buttons x 4 = 48 bytes, and module 0 follows with
    // its 17. Module 0, button 5 lies at 48 + 20 = 68. Changing the 12 moves the start of module
    // 0.
    return module_button("panel_dec_devctrlbtnassign", LOGMOD_PANEL_DEC_DEVCTRLBTNASSIGN, mode, mi, o, d, f, 0,
                         module == 0 ? 17 : 12, module == 0 ? 48 : 0, 122);
}

int panel_dec_effmacro_editassign(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_effmacro_editassign", LOGMOD_PANEL_DEC_EFFMACRO_EDITASSIGN, d, mode == WR_DATA ? 11 : 10))
        return 0;
    unsigned module = B(d, 8);
    // Module numbers 0, 1 and 16 map to blocks 0, 1 and 2 so that the item has no gap. A block is
    // 16 buttons x 4 = 64 bytes: module 16, button 3 lies at 128 + 12 = 140.
    int block = module == 0 ? 0 : module == 1 ? 1 : module == 16 ? 2 : -1;
    if (block < 0) {
        Log_Output(3, LOGMOD_PANEL_DEC_EFFMACRO_EDITASSIGN,
                   "panel_dec_effmacro_editassign: illegal module = [%d] not equal 0 or 1.", module);
        return 0;
    }
    return module_button("panel_dec_effmacro_editassign", LOGMOD_PANEL_DEC_EFFMACRO_EDITASSIGN, mode, mi, o, d, f,
                         64 * block, 16, 0, 67);
}

namespace {
int silent_pair(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f, unsigned max8,
                unsigned max9, unsigned coef8)
{
    // Refusals are not logged here and return negative values: -1 for a short message or byte 8
    // out of range, -2 for byte 9. The other members return 0 in such cases, so a caller testing
    // for 0 alone would take these for success.
    if (msg_total(d) < (mode == WR_DATA ? 11 : 10))
        return -1;
    if (B(d, 8) > max8)
        return -1;
    if (B(d, 9) > max9)
        return -2;
    return byte_item(mode, mi + o + coef8 * B(d, 8) + 4 * B(d, 9), d, f, 10, 1);
}
} // namespace

int panel_dec_meoperationinhibit(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    // coef8 must be 4 x (max9 + 1), or the elements of neighbouring byte 8 values overlap: 16 x 4
    // = 64. Byte 8 = 3 and byte 9 = 5 give 192 + 20 = 212.
    return silent_pair(mode, mi, o, d, f, 7, 15, 64);
}

int panel_dec_transmoduletranstype(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    // Four groups of six elements, 6 x 4 = 24 bytes apart.
    return silent_pair(mode, mi, o, d, f, 3, 5, 24);
}

int panel_dec_banknoselect(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return silent_pair(mode, mi, o, d, f, 5, 7, 32);
}

int panel_dec_key_ss_attrib(int mode, unsigned char *, unsigned, unsigned char *d, unsigned char *)
{
    // The mirror, offset and flags parameters have no names because they are not used. The
    // function returns 0 for stored and refused writes alike, so the result does not tell them
    // apart.
    if (short_msg("panel_dec_key_ss_attrib", LOGMOD_PANEL_DEC_KEY_SS_ATTRIB, d, mode == WR_DATA ? 11 : 10))
        return 0;
    unsigned me = B(d, 8), key = B(d, 9);
    if (me > 3) {
        Log_Output(3, LOGMOD_PANEL_DEC_KEY_SS_ATTRIB, "panel_dec_key_ss_attrib: illegal ME id = [%d] > ME3.", me);
        return 0;
    }
    if (key > 3) {
        Log_Output(3, LOGMOD_PANEL_DEC_KEY_SS_ATTRIB, "panel_dec_key_ss_attrib: illegal Keyer id = [%d] > key4.", key);
        return 0;
    }
    if (mode == WR_DATA) {
        // Value first, then its marker, both at 4 x ME + key. The range checks above keep the
        // index within the 16 elements.
        KeySSRecallMode[4 * me + key] = static_cast<int32_t>(B(d, 10));
        IsKeySSRecallMode[4 * me + key] = 1;
    }
    return 0;
}

namespace {
// Contents: n = count - 7 data bytes; a short message leaves zeros behind.
void contents_value(const unsigned char *src, int n, int size, bool short_form, unsigned char *out)
{
    // Clears size + 1 bytes, so out must be one byte larger than the value; the callers have 137
    // for 136 and 91 for 90. The clearing comes first, and a negative n, from a count below 7,
    // copies nothing. In the short form n must not exceed size.
    if (short_form) {
        memset(out, 0, static_cast<size_t>(size) + 1);
        memcpy(out, src, static_cast<size_t>(n < 0 ? 0 : n));
    } else {
        memcpy(out, src, static_cast<size_t>(size));
    }
}
} // namespace

int panel_dec_sbcontents(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_sbcontents", LOGMOD_PANEL_DEC_SBCONTENTS, d, 10))
        return 0;
    unsigned reg = W(d, 8);
    // The mirror holds registers 1 to 99.
    if (reg < 1 || reg > 99) {
        Log_Output(3, LOGMOD_PANEL_DEC_SBCONTENTS, "panel_dec_sbcontents: register number [%d] has no element.", reg);
        return 0;
    }
    // 3 + 136 = 139 bytes per register: register 12 lies at 11 x 139 = 1529.
    unsigned char *item = mi + o + 139 * (reg - 1);
    if (mode == WR_DATA) {
        int n = static_cast<int>(get_be16(d - 4)) - 7;
        // Above 134 the full 136 bytes are copied, so the message must reach byte 145. A count of
        // 142 gives n = 135 and a length of 146, exactly enough.
        if (n > 134 && short_msg("panel_dec_sbcontents", LOGMOD_PANEL_DEC_SBCONTENTS, d, 10 + 136))
            return 0;
        unsigned char v[137];
        contents_value(d + 10 - 6, n, 136, n <= 134, v);
        mark(item, f);
        // Only the 136 bytes of the value go into the mirror; the extra byte of v stays behind,
        // where the next element's header would otherwise be hit.
        memcpy(item + 3, v, 136);
        IsShotboxRegChangedAll = 1;
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        memcpy(d + 10 - 6, item + 3, 136);
    } else {
        header(mode, item, f, false);
    }
    return 136;
}

int panel_dec_mscontents(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_mscontents", LOGMOD_PANEL_DEC_MSCONTENTS, d, 11))
        return 0;
    unsigned side = B(d, 8), reg = W(d, 9);
    if (side > 1) {
        Log_Output(3, LOGMOD_PANEL_DEC_MSCONTENTS, "panel_dec_mscontents: illegal SorE value = [%d].", side);
        return 0;
    }
    if (reg > 99) {
        Log_Output(3, LOGMOD_PANEL_DEC_MSCONTENTS,
                   "panel_dec_mscontents: illegal register number = [%d] > MAX_MS_SNAPSHOT_REGNUM or 0.", reg);
        return 0;
    }
    // Uses the same block distance as S_mslabel, with 3 + 90 = 93 bytes per register: block 1,
    // register 20 lies at 10921 + 1860 = 12781.
    unsigned char *item = mi + o + 10921 * side + 93 * reg;
    if (mode == WR_DATA) {
        int n = static_cast<int>(get_be16(d - 4)) - 7;
        // From n = 90 on the value is complete and anything longer is cut to 90 bytes. A count of
        // 97 gives n = 90 and a length of 101, the 11 + 90 asked for.
        if (n >= 90 && short_msg("panel_dec_mscontents", LOGMOD_PANEL_DEC_MSCONTENTS, d, 11 + 90))
            return 0;
        unsigned char v[91];
        contents_value(d + 11 - 6, n, 90, n < 90, v);
        mark(item, f);
        memcpy(item + 3, v, 90);
        if (side == 0)
            IsMasterSnapshotRegChangedAll = 1;
        else
            IsMasterEffectRegChangedAll = 1;
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        memcpy(d + 11 - 6, item + 3, 90);
    } else {
        header(mode, item, f, false);
    }
    return 90;
}

namespace {

// A name item: `field` bytes of name behind the header. front: message
// bytes in front of the name (counted in the message count); max_count:
// the largest count accepted; rd: bytes copied into a query.
int name_item(const char *name, int module, int mode, unsigned char *item, unsigned char *d, unsigned char *f,
              int front, int max_count, int field, int rd, bool rd_fixed, bool unchanged, int name_pos)
{
    int count = static_cast<int>(get_be16(d - 4));
    // front is name_pos - 4 in all callers, because the count leaves out the first four message
    // bytes. len is therefore the number of bytes from name_pos to the end: a router name with a
    // count of 16 has 16 - 6 = 10.
    int len = count - front;
    if (mode == WR_DATA) {
        // Has to come before the copies below, where a negative length cast to size_t would become
        // a huge one. The check applies to writes only; a query carries no name.
        if (len < 0) {
            Log_Output(3, module, "%s: message of [%d] bytes holds no name.", name, count + 4);
            return 0;
        }
        if (count > max_count) {
            char text[64];
            // The name in the message need not end in a 0 byte, so at most 63 characters are
            // copied and ended here before they are printed with %s.
            int n = len < 63 ? len : 63;
            memcpy(text, d + name_pos - 6, static_cast<size_t>(n));
            text[n] = '\0';
            char fmt[96];
            snprintf(fmt, sizeof fmt, "%s: illegal name length = [%%s].", name);
            Log_Output(3, module, fmt, text);
            return 0;
        }
        // Zero-filled, so a short name compares equal only if the stored one ends at the same
        // place. It must hold the longest accepted name, max_count - front, which is 17 for the
        // present callers.
        unsigned char nv[32] = {};
        memcpy(nv, d + name_pos - 6, static_cast<size_t>(len));
        mark(item, f);
        // Only the DCU names set unchanged, and their names have at most 16 bytes, so 16 compared
        // bytes cover them. As in run(), only the caller's copy of the flags loses the bit.
        if (unchanged && (*f & MIF_ZEKINQUIRY) && memcmp(nv, item + 3, 16) == 0)
            *f = static_cast<unsigned char>(*f & ~MIF_ZEKINQUIRY);
        // The whole field is cleared before the copy, or the tail of a longer old name would stay
        // behind a shorter new one. field is larger than the longest name in all callers, so at
        // least one 0 byte follows it.
        memset(item + 3, 0, static_cast<size_t>(field));
        memcpy(item + 3, nv, static_cast<size_t>(len));
        return len;
    }
    if (mode == RD_DATA) {
        *f = head(item)->flags;
        // Looks at no more than rd bytes, so the length is bounded even if no 0 is found. With
        // rd_fixed the full rd bytes are returned, zeros included; otherwise only the name itself,
        // and the return value gives its length.
        int stored = static_cast<int>(strnlen(reinterpret_cast<const char *>(item + 3), static_cast<size_t>(rd)));
        memcpy(d + name_pos - 6, item + 3, static_cast<size_t>(rd_fixed ? rd : stored));
        return rd_fixed ? rd : stored;
    }
    // unchanged also decides whether the ZEKINQUIRY modes are supported. The length returned in
    // header modes comes from the message, not from the stored name.
    header(mode, item, f, unchanged);
    return len < 0 ? 0 : len;
}

} // namespace

int panel_dec_router_name(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_router_name", LOGMOD_PANEL_DEC_ROUTER_NAME, d, 10))
        return 0;
    unsigned dest = B(d, 9);
    if (dest < 1 || dest > 64) {
        Log_Output(3, LOGMOD_PANEL_DEC_ROUTER_NAME, "panel_dec_router_name: illegal dest no = [%d].", dest);
        return 0;
    }
    // 22 bytes per destination: 3 of header and 19 of field. Counts up to 23 leave 23 - 6 = 17
    // name bytes, the same 17 a read returns. Destination 3 lies at 44.
    return name_item("panel_dec_router_name", LOGMOD_PANEL_DEC_ROUTER_NAME, mode, mi + o + 22 * (dest - 1), d, f, 6, 23,
                     19, 17, true, false, 10);
}

int panel_dec_router_tbl_name(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_router_tbl_name", LOGMOD_PANEL_DEC_ROUTER_TBL_NAME, d, 11))
        return 0;
    unsigned tbl = B(d, 9), src = B(d, 10);
    if (tbl < 1 || tbl > 5 || src < 1 || src > 128) {
        Log_Output(3, LOGMOD_PANEL_DEC_ROUTER_TBL_NAME,
                   "panel_dec_router_tbl_name: illegal tbl no = [%d] : src no = [%d]. ", tbl, src);
        return 0;
    }
    // 128 sources x 22 bytes = 2816 per table: table 2, source 5 lies at 2816 + 88 = 2904. One
    // more index byte than in the destination names moves front, the count limit and the name
    // position up by one.
    return name_item("panel_dec_router_tbl_name", LOGMOD_PANEL_DEC_ROUTER_TBL_NAME, mode,
                     mi + o + 2816 * (tbl - 1) + 22 * (src - 1), d, f, 7, 24, 19, 17, true, false, 11);
}

// The DCU names read the message count (message bytes 2-3, data - 4).
int panel_dec_dcuserial_name(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_dcuserial_name", LOGMOD_PANEL_DEC_DCUSERIAL_NAME, d, 9))
        return 0;
    unsigned port = B(d, 8);
    if (port < 1 || port > 30) {
        Log_Output(3, LOGMOD_PANEL_DEC_DCUSERIAL_NAME, "panel_dec_dcuserial_name: illegal port no = [%d].", port);
        return 0;
    }
    // The port is not reduced by 1, as in S_dcutype: port 1 lies at 20. A count of 21 leaves 16
    // name bytes in a field of 17, and a read returns the name without its padding.
    return name_item("panel_dec_dcuserial_name", LOGMOD_PANEL_DEC_DCUSERIAL_NAME, mode, mi + o + 20 * port, d, f, 5, 21,
                     17, 16, false, true, 9);
}

int panel_dec_dcuserial_pbusdevname(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_dcuserial_pbusdevname", LOGMOD_PANEL_DEC_DCUSERIAL_PBUSDEVNAME, d, 10))
        return 0;
    unsigned scu = B(d, 8), dev = B(d, 9);
    if (scu < 1 || scu > 3) {
        Log_Output(3, LOGMOD_PANEL_DEC_DCUSERIAL_PBUSDEVNAME,
                   "panel_dec_dcuserial_pbusdevname: illegal scu no = [%d].", scu);
        return 0;
    }
    if (dev > 23) {
        Log_Output(3, LOGMOD_PANEL_DEC_DCUSERIAL_PBUSDEVNAME,
                   "panel_dec_dcuserial_pbusdevname: illegal device id = [%d].", dev);
        return 0;
    }
    // 12 bytes per device (3 + 9). The 300 between SCUs is 12 more than 24 x 12 = 288. SCU 2,
    // device 4 lies at 300 + 48 = 348, and names have at most 14 - 6 = 8 bytes.
    return name_item("panel_dec_dcuserial_pbusdevname", LOGMOD_PANEL_DEC_DCUSERIAL_PBUSDEVNAME, mode,
                     mi + o + 300 * (scu - 1) + 12 * dev, d, f, 6, 14, 9, 8, false, false, 10);
}

namespace {
// One buffer for both serial tally members: each write fills it anew with the table concerned.
// What it holds is the table written last, so it must be filled right before it is passed on.
unsigned short SerialWork[128];

void serial_values(const unsigned char *item, unsigned short *out)
{
    // Elements are 259 bytes apart, so the values can start at odd addresses. They are copied one
    // by one into an aligned array instead of being read through a cast pointer.
    for (int i = 0; i < 128; i++) {
        uint16_t v;
        memcpy(&v, item + 3 + 2 * i, 2);
        out[i] = v;
    }
}
} // namespace

int panel_dec_serialtallyassignaddr(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    // The table is told by the command itself, in message bytes 6-7, with the top bit masked off.
    // The five commands lie 5 apart, and 0x1510 selects table 2, at 2 x 259 = 518.
    unsigned cmd = get_be16(d) & 0x7FFF;
    int table;
    switch (cmd) {
    case 0x1500:
        table = 0;
        break;
    case 0x1505:
        table = 1;
        break;
    case 0x1510:
        table = 2;
        break;
    case 0x1515:
        table = 3;
        break;
    case 0x1520:
        table = 4;
        break;
    default:
        Log_Output(3, LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDR,
                   "panel_dec_serialtallyassignaddr: illegal cmd = [%d].", cmd);
        return 0;
    }
    unsigned char *item = mi + o + 259 * static_cast<unsigned>(table);
    if (mode == WR_DATA) {
        // 8 bytes up to the first value and 128 values of two bytes: 8 + 256 = 264.
        if (short_msg("panel_dec_serialtallyassignaddr", LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDR, d, 264))
            return 0;
        mark(item, f);
        for (int i = 0; i < 128; i++) {
            // Values arrive big-endian and are kept in host order, which serial_values() relies
            // on; the read below turns them back.
            uint16_t v = static_cast<uint16_t>(W(d, 8 + 2 * i));
            memcpy(item + 3 + 2 * i, &v, 2);
        }
        serial_values(item, SerialWork);
        sys_dec_serialtallysrc_tally(static_cast<unsigned>(table), SerialWork);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        for (int i = 0; i < 128; i++) {
            uint16_t v;
            memcpy(&v, item + 3 + 2 * i, 2);
            put_be16(d + 8 - 6 + 2 * i, v);
        }
    } else {
        header(mode, item, f, false);
    }
    return 256;
}

int panel_dec_serialtallyassignaddrbit(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    if (short_msg("panel_dec_serialtallyassignaddrbit", LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDRBIT, d,
                  mode == WR_DATA ? 13 : 11))
        return 0;
    // Addresses a single value of the tables that panel_dec_serialtallyassignaddr() handles as a
    // whole. Offset and layout must therefore agree between the two.
    unsigned dcu = B(d, 8), port = B(d, 9), entry = B(d, 10);
    int table;
    if (dcu == 0 || dcu == 1) {
        if (port > 1) {
            Log_Output(3, LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDRBIT,
                       "panel_dec_serialtallyassignaddrbit: illegal port no = [%d].  dcu no = [%d]", port, dcu);
            return 0;
        }
        // DCU 0 and 1 have two ports each and give tables 0-3: DCU 1, port 1 is table 3. DCU 16
        // has port 0 only and takes table 4.
        table = static_cast<int>(2 * dcu + port);
    } else if (dcu == 16) {
        if (port != 0) {
            Log_Output(3, LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDRBIT,
                       "panel_dec_serialtallyassignaddrbit: illegal port no = [%d].  dcu no = [%d]", port, dcu);
            return 0;
        }
        table = 4;
    } else {
        Log_Output(3, LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDRBIT,
                   "panel_dec_serialtallyassignaddrbit: illegal dcu no = [%d].", dcu);
        return 0;
    }
    if (entry > 127) {
        Log_Output(3, LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDRBIT,
                   "panel_dec_serialtallyassignaddrbit: illegal bit no = [%d].  dcu no = [%d], port no = [%d]",
                   entry, dcu, port);
        return 0;
    }
    unsigned char *item = mi + o + 259 * static_cast<unsigned>(table);
    if (mode == WR_DATA) {
        // The 128 entries share one header, so writing a single one marks the whole table for
        // sending.
        mark(item, f);
        uint16_t v = static_cast<uint16_t>(W(d, 11));
        memcpy(item + 3 + 2 * entry, &v, 2);
        // The tally side takes complete tables, so all 128 values are passed on even though one
        // has changed. The new value must be in the mirror before they are collected.
        serial_values(item, SerialWork);
        sys_dec_serialtallysrc_tally(static_cast<unsigned>(table), SerialWork);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        uint16_t v;
        memcpy(&v, item + 3 + 2 * entry, 2);
        put_be16(d + 11 - 6, v);
    } else {
        header(mode, item, f, false);
    }
    return 2;
}
