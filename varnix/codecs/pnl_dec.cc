// Panel leaf decoders: the shape family, the operation and status items,
// and the group handlers that work without a command table.
#include "varnix/codecs/pnl_dec.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/bintimeline.h"
#include "varnix/core/childproc.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/procstatus.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/subscription.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/panel/paneltransfer.h"
#include "varnix/menutree/panel/sram.h"

#include <cstdio>
#include <cstring>

// Each entry is a 3-byte item header, a 5-byte key at byte 3 and a 2-byte value at byte 8.
// panel_dec_MacroAttach searches this table by key, so an entry's position carries no meaning, and
// a zero at byte 8 counts as no assignment.
unsigned char MacroAttachData[MACRO_ATTACH_ENTRIES][MACRO_ATTACH_SIZE];
// Indexed by the first key byte of a macro attach message; that is an unsigned char, so 256 words
// cover every value it can take.
int32_t IsMacroAttachChanged[256];
int32_t IsMacroAttachChangedAll;
// Number of the next line for each register, 0 to 99. It is 8 bits wide and wraps at 256: 250 plus
// 10 lines gives 4.
uint8_t MacroEventLineCount[100];

namespace {

// Every mirror item starts with a 3-byte header (refcount, needsend, flags at byte 2) and its
// value follows at byte 3. The strides put items at odd addresses, which is why the decoders move
// multi-byte values with memcpy.
MirrorItemHeader *head(unsigned char *item) { return reinterpret_cast<MirrorItemHeader *>(item); }

// Run by every decoder that stores a value in the mirror. It drops the inquiry bit, raises the
// send bit and reloads needsend from refcount: with a refcount of 3, needsend is 3 again even if
// some sends were still outstanding. The new flags also go back to the caller.
void mark(unsigned char *item, unsigned char *flags)
{
    MirrorItemHeader *h = head(item);
    h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
    h->needsend = h->refcount;
    *flags = h->flags;
}

// Tells whether a mode works on the item header alone. Callers test WR_DATA and RD_DATA first, so
// this sees the remaining modes. A limit of 12 leaves out the ZEKINQUIRY modes and 16 admits them;
// a mode refused here leaves both the item and the caller's flags as they were.
bool header_mode(int mode, int limit)
{
    return (mode >= 0 && mode <= 5) || mode == RD_FLAG || mode == ADD_REFCOUNT || mode == SUB_REFCOUNT ||
           mode == SUB_SENDCOUNT || (limit >= 16 && mode >= WR_ZEKINQUIRY_ON && mode <= RD_ZEKINQUIRY);
}

// How WR_DATA carries a value from message to mirror: RAW copies the bytes as they are, BE16 and
// BE32 turn a big-endian number into the host's own order.
enum Order { RAW, BE16, BE32 };

// Describes one decoder of the family, so that shape() can serve them all. Adding a decoder takes
// a row here, a wrapper function and a matching row in pnl_shape_of.
struct Member {
    // The name and module below serve the log lines alone; the decoding does not depend on them.
    const char *name;
    int module;
    // 0 or 1. With 1, the byte at data[2] is an index and the value moves back one byte.
    unsigned index_bytes;
    // Size of the value in bytes, without the 3-byte header.
    unsigned width;
    // Distance between neighbouring items, header included. It is read only when index_bytes is 1;
    // a stride of 0 makes every index land on the same item.
    unsigned stride;
    Order order;
};

// The family's body. data: message byte 6; index at data[2], value behind.
int shape(const Member &m, int mode, unsigned char *mirror, unsigned offset, unsigned char *data,
          unsigned char *flags)
{
    // For example, panel_dec_short_with_numarg1 with offset 100 and index 4 gives 100 + 4 * 5 =
    // 120: the header is at 120 to 122 and the number at 123 and 124.
    unsigned pos = offset;
    if (m.index_bytes == 1)
        pos += data[2] * m.stride;
    unsigned char *item = mirror + pos;
    // Without an index the value starts at data[2], which is message byte 8; with one it starts at
    // data[3], message byte 9.
    unsigned char *value = data + 2 + m.index_bytes;
    MirrorItemHeader *h = head(item);
    if (mode == WR_DATA) {
        // A write marks the item for sending even when the new value equals the stored one.
        mark(item, flags);
        if (m.order == BE16) {
            uint16_t v = get_be16(value);
            memcpy(item + 3, &v, 2);
        } else if (m.order == BE32) {
            uint32_t v = get_be32(value);
            memcpy(item + 3, &v, 4);
        } else {
            memcpy(item + 3, value, m.width);
        }
    } else if (mode == RD_DATA) {
        *flags = h->flags;
        memcpy(value, item + 3, m.width);
    } else if (header_mode(mode, 12)) {
        // The remaining modes concern flags and counters, so shape() leaves the value bytes alone
        // and passes the item's header on.
        panel_dec_pnlbhead(mode, item, data, flags);
    }
    // The trace reads the value back from the mirror, so after a write it shows what was stored,
    // not what the message held.
    if ((mode == WR_DATA || mode == RD_DATA) && log_get_loglevel() <= 0) {
        unsigned long v = 0;
        if (m.order == BE16) {
            uint16_t x;
            memcpy(&x, item + 3, 2);
            v = x;
        } else if (m.order == BE32) {
            uint32_t x;
            memcpy(&x, item + 3, 4);
            v = x;
        } else {
            // A RAW value is traced by its first byte alone: 11 22 33 in hex appears as 0x0011.
            v = item[3];
        }
        Log_Output(0, m.module, "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, data = 0x%04lX.",
                   m.name, mode == WR_DATA ? "WR_DATA" : "RD_DATA", static_cast<void *>(mirror),
                   static_cast<unsigned long>(pos), h->flags, h->refcount, v);
        // The 13-byte decoder sends this second line to the log; the others print it to standard
        // output.
        if (m.module == LOGMOD_PANEL_DEC_DATA13)
            Log_Output(0, m.module, "%s: flag = %u, refcount = %d, needsend = %d.", m.name, h->flags, h->refcount,
                       h->needsend);
        else
            printf("%s: flag = %u, refcount = %d, needsend = %d.\n", m.name, h->flags, h->refcount, h->needsend);
    }
    // This is the value's size in every mode, including modes that did nothing, so it cannot be
    // used to tell success from failure.
    return static_cast<int>(m.width);
}

// The rows without an index byte come first. Their strides are still width plus 3 but are not used
// in the position.
constexpr Member P_byte{"panel_dec_byte", LOGMOD_PANEL_DEC_BYTE, 0, 1, 4, RAW};
constexpr Member P_short{"panel_dec_short", LOGMOD_PANEL_DEC_SHORT, 0, 2, 5, BE16};
constexpr Member P_long{"panel_dec_long", LOGMOD_PANEL_DEC_LONG, 0, 4, 7, BE32};
constexpr Member P_data3{"panel_dec_data3", LOGMOD_PANEL_DEC_DATA3, 0, 3, 6, RAW};
constexpr Member P_data5{"panel_dec_data5", LOGMOD_PANEL_DEC_DATA5, 0, 5, 8, RAW};
constexpr Member P_data13{"panel_dec_data13", LOGMOD_PANEL_DEC_DATA13, 0, 13, 16, RAW};
// In the indexed rows the stride has to be width plus 3, the size of one item: 8 + 3 = 11 for the
// 8-byte values. A smaller stride would make neighbouring items overlap.
constexpr Member P_byte_n{"panel_dec_byte_with_numarg1", LOGMOD_PANEL_DEC_BYTE_WITH_NUMARG1, 1, 1, 4, RAW};
constexpr Member P_short_n{"panel_dec_short_with_numarg1", LOGMOD_PANEL_DEC_SHORT_WITH_NUMARG1, 1, 2, 5, BE16};
constexpr Member P_data3_n{"panel_dec_data3_with_numarg1", LOGMOD_PANEL_DEC_DATA3_WITH_NUMARG1, 1, 3, 6, RAW};
constexpr Member P_data4_n{"panel_dec_data4_with_numarg1", LOGMOD_PANEL_DEC_DATA4_WITH_NUMARG1, 1, 4, 7, RAW};
constexpr Member P_data5_n{"panel_dec_data5_with_numarg1", LOGMOD_PANEL_DEC_DATA5_WITH_NUMARG1, 1, 5, 8, RAW};
constexpr Member P_data8_n{"panel_dec_data8_with_numarg1", LOGMOD_PANEL_DEC_DATA8_WITH_NUMARG1, 1, 8, 11, RAW};
// The router members skip byte 8: their value starts at byte 9.
constexpr Member P_byte_r{"panel_dec_byte_router", LOGMOD_PANEL_DEC_BYTE_ROUTER, 1, 1, 0, RAW};
// The zero stride multiplies the router's number away, so all destinations share one mirror item.
constexpr Member P_data8_r{"panel_dec_data8_router", LOGMOD_PANEL_DEC_DATA8_ROUTER, 1, 8, 0, RAW};

// Initial-read flags set by a first Setup byte of these commands.
int setup_initread_flag(unsigned cmd)
{
    // These words, 7 to 12, lie between those set elsewhere: 0 by panel_dec_ipaddr, 1 to 6 by
    // panel_dec_systemconfig and 16 by panel_dec_functionlist. A new command needs a word outside
    // these. The -1 is ignored by set_initread.
    switch (cmd) {
    case 1:
        return 11;
    case 2:
        return 12;
    case 7:
        return 10;
    case 9:
        return 7;
    case 10:
        return 8;
    case 11:
        return 9;
    default:
        return -1;
    }
}

// Raises a word from 0 to 1 and leaves any other value alone, so a word that has already moved on
// is not set back by a later message. Flags out of range, -1 among them, are ignored, which spares
// callers the test.
void set_initread(int flag)
{
    if (flag >= 0 && flag < PNL_INITREAD_WORDS && PnlInitReadInfo[flag] == 0)
        PnlInitReadInfo[flag] = 1;
}

} // namespace

// Adds one step to the shared body: a write in the Setup group also raises the command's
// initial-read word. The command number is taken from d[0..1] without its top bit, so 0x8007
// counts as 7 and raises word 10.
int panel_dec_byte(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    // The value is stored before the initial-read word goes up, so whoever sees the word set finds
    // the value already in the mirror.
    int r = shape(P_byte, mode, mi, o, d, f);
    // d is message byte 6: the group id is at d[-2..-1].
    if (mode == WR_DATA && get_be16(d - 2) == PNL_GRP_SETUP)
        set_initread(setup_initread_flag(get_be16(d) & 0x7FFFu));
    return r;
}
// This wrapper and those below differ just in the row they pass. They are separate functions
// because pnl_shape_of tells decoders apart by address.
int panel_dec_short(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_short, mode, mi, o, d, f);
}
int panel_dec_long(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_long, mode, mi, o, d, f);
}
int panel_dec_data3(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data3, mode, mi, o, d, f);
}
int panel_dec_data5(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data5, mode, mi, o, d, f);
}
int panel_dec_data13(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data13, mode, mi, o, d, f);
}
int panel_dec_byte_with_numarg1(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_byte_n, mode, mi, o, d, f);
}
int panel_dec_short_with_numarg1(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_short_n, mode, mi, o, d, f);
}
int panel_dec_data3_with_numarg1(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data3_n, mode, mi, o, d, f);
}
int panel_dec_data4_with_numarg1(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data4_n, mode, mi, o, d, f);
}
int panel_dec_data5_with_numarg1(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data5_n, mode, mi, o, d, f);
}
int panel_dec_data8_with_numarg1(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data8_n, mode, mi, o, d, f);
}
int panel_dec_byte_router(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_byte_r, mode, mi, o, d, f);
}
int panel_dec_data8_router(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(P_data8_r, mode, mi, o, d, f);
}

// Here the destination selects an item, unlike in the other two router decoders: d[2] is not read,
// d[3] is the destination and d[4] the value.
int panel_dec_byte_router_with_numarg1(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    // Destinations run from 1 to 64 and the item is at o + 4 * dest, so the first is at o + 4 and
    // the last at o + 256. A destination outside that range returns 0 and leaves the flags unset.
    unsigned dest = d[3];
    if (dest == 0 || dest > 64) {
        Log_Output(3, LOGMOD_PANEL_DEC_BYTE_ROUTER_WITH_NUMARG1,
                   "panel_dec_byte_router_with_numarg1: illegal dest no = [%d].", dest);
        return 0;
    }
    // Used for the trace line alone, which therefore appears under the name and module of
    // panel_dec_byte_with_numarg1; the refusal above uses this decoder's own.
    constexpr Member M{"panel_dec_byte_with_numarg1", LOGMOD_PANEL_DEC_BYTE_WITH_NUMARG1, 1, 1, 0, RAW};
    unsigned char *item = mi + o + 4 * dest;
    if (mode == WR_DATA) {
        mark(item, f);
        item[3] = d[4];
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        d[4] = item[3];
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    if ((mode == WR_DATA || mode == RD_DATA) && log_get_loglevel() <= 0)
        Log_Output(0, M.module, "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, data = 0x%04X.",
                   M.name, mode == WR_DATA ? "WR_DATA" : "RD_DATA", static_cast<void *>(mi),
                   static_cast<unsigned long>(o + 4 * dest), head(item)->flags, head(item)->refcount, item[3]);
    return 1;
}

// Finds a decoder's layout by its function address and returns null for one that is not listed.
// The pointer leads into a static table, so it stays valid and must not be freed.
const PnlShape *pnl_shape_of(LeafDecoder d)
{
    // After the decoder come the index bytes, the value bytes and the stride. A row has to agree
    // with what its decoder does: panel_dec_knob reads one id byte and two value bytes and steps 5
    // bytes per id, hence 1, 2, 5. The width is 0 where the length varies, as for the version text
    // and the SRAM data.
    static const PnlShape shapes[] = {
        {panel_dec_byte, 0, 1, 0},
        {panel_dec_short, 0, 2, 0},
        {panel_dec_long, 0, 4, 0},
        {panel_dec_data3, 0, 3, 0},
        {panel_dec_data5, 0, 5, 0},
        {panel_dec_data13, 0, 13, 0},
        {panel_dec_byte_with_numarg1, 1, 1, 4},
        {panel_dec_short_with_numarg1, 1, 2, 5},
        {panel_dec_data3_with_numarg1, 1, 3, 6},
        {panel_dec_data4_with_numarg1, 1, 4, 7},
        {panel_dec_data5_with_numarg1, 1, 5, 8},
        {panel_dec_data8_with_numarg1, 1, 8, 11},
        {panel_dec_byte_router, 1, 1, 0},
        {panel_dec_byte_router_with_numarg1, 2, 1, 0},
        {panel_dec_data8_router, 1, 8, 0},
        {panel_dec_vd, 0, 1, 0},
        {panel_dec_knob, 1, 2, 5},
        {panel_dec_procstatus, 1, 1, 4},
        {panel_dec_versioninfo, 1, 0, 259},
        {panel_dec_byte_with_check_zek, 0, 1, 0},
        {panel_dec_panelgpiinstatus, 1, 0, 0},
        {panel_dec_selfdiagnosis, 2, 0, 0},
        {panel_dec_EthernetStatus, 0, 0, 0},
        {panel_dec_MacroAllClear, 0, 1, 0},
        {panel_dec_MacroAttach, 5, 2, 0},
        {panel_dec_menumacrorun, 1, 0, 0},
        {panel_dec_sramsetupdata, 4, 0, 0},
        {panel_dec_functionlist, 0, 32, 0},
        {panel_dec_systemconfig, 2, 1, 0},
        {panel_dec_macro_eventdata, 0, 0, 0},
    };
    for (const PnlShape &s : shapes)
        if (s.decoder == d)
            return &s;
    return nullptr;
}

// ---- operation and status items --------------------------------------

int panel_dec_vd(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    // The item is the header, the value byte at 3 and a 4-byte count of writes at 4 to 7, kept in
    // the host's order.
    unsigned char *item = mi + o;
    MirrorItemHeader *h = head(item);
    if (mode == WR_DATA) {
        mark(item, f);
        item[3] = d[2];
        // Every write adds one, even when the value byte is the same, so a reader can tell a
        // repeated message from none. After 4294967295 the count starts again at 0. It goes
        // through a local because item + 4 need not be aligned.
        uint32_t c;
        memcpy(&c, item + 4, 4);
        c++;
        memcpy(item + 4, &c, 4);
        // The global repeats the count, so other code can follow it without going through the
        // mirror.
        gPnl_VdCount = c;
        if (log_get_loglevel() <= 0)
            Log_Output(0, LOGMOD_PANEL_DEC_VD,
                       "panel_dec_vd: WR_DATA, flag == %u, refcount = %d, data = [0x%02X], count = [%u].",
                       h->flags, h->refcount, item[3], c);
    } else if (mode == RD_DATA) {
        *f = h->flags;
        // A read returns the value byte and the count together, so the buffer needs five bytes
        // from d + 2 on.
        memcpy(d + 2, item + 3, 5);
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    return 5;
}

// The knob id is in d[2] and a 16-bit big-endian number in d[3..4]. The mirror holds the number in
// host order, so it is converted on the way in and back again on the way out.
int panel_dec_knob(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned id = d[2];
    // Room for knob ids 0 to 6 before the next Operation item.
    if (id > 6) {
        Log_Output(3, LOGMOD_PANEL_DEC_KNOB, "panel_dec_knob: illegal knob id = [%d].", id);
        return 0;
    }
    // Knob 6 is at o + 30 and ends at o + 34, the last byte of the 35 set aside.
    unsigned char *item = mi + o + 5 * id;
    if (mode == WR_DATA) {
        mark(item, f);
        uint16_t v = get_be16(d + 3);
        memcpy(item + 3, &v, 2);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        uint16_t v;
        memcpy(&v, item + 3, 2);
        put_be16(d + 3, v);
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    return 2;
}

// Holds one status byte for each of the processes 0 to 6, four bytes apart. A higher number is
// refused with 0 before anything is touched.
int panel_dec_procstatus(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned id = d[2];
    if (id > 6) {
        Log_Output(3, LOGMOD_PANEL_DEC_PROCSTATUS, "panel_dec_procstatus: illegal proc No. = [%d] > HOST_MAX.", id);
        return 0;
    }
    unsigned char *item = mi + o + 4 * id;
    if (mode == WR_DATA) {
        mark(item, f);
        item[3] = d[3];
        // Called after the mirror has the new status, so code it reaches can already read it
        // there.
        pnl_dec_procstatus_tally(static_cast<int>(id), d[3]);
        printf("panel_dec_procstatus: WR_DATA, proc No. = [%d], status = [0x%02X].\n", id, d[3]);
        Log_Output(0, LOGMOD_PANEL_DEC_PROCSTATUS,
                   "panel_dec_procstatus: WR_DATA, proc No. = [%d], status = [0x%02X].", id, d[3]);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        d[3] = item[3];
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    return 1;
}

// Each of the ids 0 to 5 has a slot of 259 bytes: 3 of header, up to 255 of text and a terminating
// zero.
int panel_dec_versioninfo(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned id = d[2];
    if (id > 5) {
        Log_Output(3, LOGMOD_PANEL_DEC_VERSIONINFO,
                   "panel_dec_versioninfo: illegal software id = [%d] > MAX_VERSIONINFO.", id);
        return 0;
    }
    unsigned char *item = mi + o + 259 * id;
    if (mode == WR_DATA) {
        // The text runs to the end of the message: count - 5 bytes.
        int count = get_be16(d - 4);
        // The count covers the message from byte 4 on. Before the text come two group bytes, two
        // command bytes and the id, five in all: a count of 12 means 7 characters.
        int n = count - 5;
        // A count below 5 is taken as an empty text; without this the negative number would become
        // a huge size in memcpy.
        if (n < 0)
            n = 0;
        // With 255 characters the terminating zero goes to item[258], the slot's last byte. One
        // character more would put it in the next slot's header.
        if (n > 255)
            n = 255;
        mark(item, f);
        memcpy(item + 3, d + 3, static_cast<size_t>(n));
        item[3 + n] = '\0';
        // A write returns 0, while a read returns the length of the text, which may also be 0.
        return 0;
    }
    if (mode == RD_DATA) {
        *f = head(item)->flags;
        // The search stops at 255 bytes, so it stays inside the slot even if no zero is found.
        size_t len = strnlen(reinterpret_cast<char *>(item + 3), 255);
        memcpy(d + 3, item + 3, len);
        d[3 + len] = '\0';
        return static_cast<int>(len);
    }
    if (header_mode(mode, 12))
        panel_dec_pnlbhead(mode, item, d, f);
    return 0;
}

// Like panel_dec_byte, but a write that repeats the stored value is reported to the caller without
// the ZEKINQUIRY bit.
int panel_dec_byte_with_check_zek(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned char *item = mi + o;
    if (mode == WR_DATA) {
        // The comparison has to come before the store further down; after it the two bytes would
        // be equal every time.
        bool same = item[3] == d[2];
        mark(item, f);
        // The bit is taken out of the caller's copy of the flags alone; the item's header keeps
        // it. mark() must run first, since it fills that copy.
        if ((*f & MIF_ZEKINQUIRY) && same)
            *f = static_cast<unsigned char>(*f & ~MIF_ZEKINQUIRY);
        item[3] = d[2];
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        d[2] = item[3];
    } else if (header_mode(mode, 16)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    return 1;
}

// Passes the status byte straight on and keeps nothing in the mirror, so there is nothing to read
// back: every mode but WR_DATA gives -1, and the flags are not written.
int panel_dec_panelgpiinstatus(int mode, unsigned char *, unsigned, unsigned char *d, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    send_panelgpiinstatus(d[2]);
    return 0;
}

namespace {
// The notice formatter reads its bytes from message byte 8 (d + 2) on: the
// message must hold them.
bool selfdiag_fits(const char *name, const unsigned char *d, unsigned kind)
{
    // The count starts at message byte 4 and the data at byte 8, so four bytes are taken off: a
    // count of 10 leaves 6. The result can be negative, in which case the log line shows 0.
    int have = get_be16(d - 4) - 4;
    int need = selfdiag_data_need(static_cast<int>(kind));
    if (have >= need)
        return true;
    Log_Output(3, LOGMOD_PANEL_BRIDGEFUNC_BUFACCESS,
               "%s: message too short, [%d] of [%d] bytes.", name, have < 0 ? 0 : have, need);
    return false;
}
} // namespace

// Turns the panel's item number into a notice kind and sends the notice on; the mirror is not
// involved.
int panel_dec_selfdiagnosis(int mode, unsigned char *, unsigned, unsigned char *d, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    // Indexed by item number minus one: item 1 gives kind 12, item 2 gives 26 and item 6 gives 13.
    // The bound of 9 in the test below must change with the length of this table.
    static constexpr int codes[9] = {12, 26, 27, 28, 29, 13, 14, 15, 16};
    unsigned item = d[3];
    if (item >= 1 && item <= 9) {
        unsigned kind = static_cast<unsigned>(codes[item - 1]);
        // The length needed depends on the kind, so the check can run only after the lookup.
        if (!selfdiag_fits("panel_dec_selfdiagnosis", d, kind))
            return -1;
        // d[-6] is byte 0 of the message, since d points at byte 6.
        send_selfdiagnosis(kind, d[-6], d + 2);
    }
    return 0;
}

// Same path as panel_dec_selfdiagnosis, but the kind is fixed at 19 and so needs no lookup.
int panel_dec_EthernetStatus(int mode, unsigned char *, unsigned, unsigned char *d, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    if (!selfdiag_fits("panel_dec_EthernetStatus", d, 19))
        return -1;
    printf("panel_dec_EthernetStatus: Host = 0x%2x \n", d[-6]);
    send_selfdiagnosis(19, d[-6], d + 2);
    return 0;
}

int panel_dec_menumacrorun(int mode, unsigned char *, unsigned, unsigned char *d, unsigned char *)
{
    // The byte is taken as signed: 0xFF is passed on as -1.
    if (mode == WR_DATA)
        send_menumacroreport(static_cast<int8_t>(d[2]));
    return 0;
}

// A write stores its own byte, empties the whole macro attach table and then issues an
// initial-read command for the macro group.
int panel_dec_MacroAllClear(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned char *item = mi + o;
    if (mode == WR_DATA) {
        mark(item, f);
        item[3] = d[2];
        // Clearing starts at byte 2: the flags, key and value go, while the two counters in bytes
        // 0 and 1 stay. With the send bit and byte 8 both zero, panel_dec_MacroAttach sees every
        // entry as free again.
        for (auto &e : MacroAttachData)
            memset(e + 2, 0, MACRO_ATTACH_SIZE - 2);
        // Both records are static, so the pointer from rec to row remains valid after this
        // function returns. They are zeroed on each call, so nothing from the previous one is left
        // over.
        static ClientCmdData_t rec;
        static CmdString_t row;
        memset(&rec, 0, sizeof rec);
        memset(&row, 0, sizeof row);
        row.name = "";
        row.cmd1 = 1;
        row.encfunc = pnl_enc_byte_std;
        row.scvindex = -1;
        rec.cmdargp = &row;
        rec.cmdid = CMDID_INITREAD;
        rec.pid = 4;
        rec.aid = PNL_GRP_MACROOPE;
        encode_command(&rec);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        d[2] = item[3];
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    return 1;
}

// Works on MacroAttachData instead of the mirror address it is given. The message holds the key in
// d[2..6] and the value in d[7..8], the same order as in an entry from byte 3 on.
int panel_dec_MacroAttach(int mode, unsigned char *, unsigned, unsigned char *d, unsigned char *f)
{
    const unsigned char *key = d + 2;
    if (mode == WR_DATA) {
        // Both change marks go up on every write, whether or not the value differs from the stored
        // one.
        IsMacroAttachChangedAll = 1;
        IsMacroAttachChanged[key[0]] = 1;
        // One pass looks for two things: the first free entry and the first entry with this key.
        // It stops at the match, so a free entry found along with a match is never behind it.
        int first_free = -1, match = -1;
        for (int i = 0; i < MACRO_ATTACH_ENTRIES; i++) {
            unsigned char *e = MacroAttachData[i];
            // An entry whose value was cleared but which still waits to be sent is not free.
            // Reusing it early would lose the message that the assignment is gone.
            if (first_free < 0 && e[3 + 5] == 0 && !(e[2] & MIF_NEEDSEND))
                first_free = i;
            if (memcmp(e + 3, key, 5) == 0) {
                match = i;
                break;
            }
        }
        // A match normally keeps its place. If its value is empty, the write goes to the first
        // free entry instead: with the match at 7 and a free entry at 2, entry 2 is taken. Entry 7
        // still holds the key, but a search from the start finds entry 2 first.
        int target = match;
        if (match >= 0 && MacroAttachData[match][3 + 5] == 0 && first_free >= 0 && first_free <= match)
            target = first_free;
        if (match < 0)
            target = first_free;
        // Reached when the key is new and no entry is free.
        if (target < 0) {
            Log_Output(3, LOGMOD_PANEL_DEC_MACROATTACH, "panel_dec_MacroAttach: WR_DATA, Error of Buffer Address !");
            return -1;
        }
        mark(MacroAttachData[target], f);
        // Seven bytes are the key and the value together, so a reused entry gets its new key here
        // as well.
        memcpy(MacroAttachData[target] + 3, key, 7);
        return 7;
    }
    // A read takes the first entry with this key, the same one a write would find.
    if (mode == RD_DATA) {
        for (auto &e : MacroAttachData)
            if (memcmp(e + 3, key, 5) == 0) {
                *f = head(e)->flags;
                memcpy(d + 2, e + 3, 7);
                return 7;
            }
        *f = MIF_NEEDSEND;
        // An unknown key is answered like an unassigned one: the value is zero, the flags hold the
        // send bit and the length is still 7.
        d[7] = 0;
        d[8] = 0;
        Log_Output(0, LOGMOD_PANEL_DEC_MACROATTACH, "panel_dec_MacroAttach: RD_DATA, Not Matching!");
        return 7;
    }
    // Header modes ignore the key and are applied to every entry in turn.
    if (header_mode(mode, 12))
        for (auto &e : MacroAttachData)
            panel_dec_pnlbhead(mode, e, d, f);
    return 7;
}

// Formats the text as one line and queues a copy for every client that asked for macro event data.
int panel_dec_macro_eventdata_addqueue(const char *text)
{
    char line[1200];
    int n = snprintf(line, sizeof line, "%s#%s\r\n", "Macro@Reg@On Line Edit@Current Work Register Event Data", text);
    // snprintf returns the length the full line would have had, so a cut line has to be brought
    // back to the 1,199 characters really stored. Lines from panel_dec_macro_eventdata stay below
    // this: 58 fixed characters and at most 1,023 of text.
    if (n >= static_cast<int>(sizeof line))
        n = static_cast<int>(sizeof line) - 1;
    // Bit c of MacroEventData_cid stands for client c, hence 32 rounds.
    for (int c = 0; c < 32; c++) {
        if (!(MacroEventData_cid & (1u << c)))
            continue;
        // A client without a queue entry misses this line; the others still get theirs.
        SendQueue_t *q = alloc_client_sendqueue(c);
        if (q == nullptr)
            continue;
        // The length leaves out the terminating zero, though the buffer below carries it. Each
        // queue entry gets a buffer of its own, so entries can be finished with at different
        // times.
        q->length = static_cast<uint16_t>(n);
        q->buf = static_cast<unsigned char *>(ifd_malloc(n + 1));
        memcpy(q->buf, line, static_cast<size_t>(n) + 1);
    }
    return 0;
}

// Splits a register's event text into lines and queues each as "register,line number,text".
int panel_dec_macro_eventdata(int mode, unsigned char *, unsigned, unsigned char *d, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    // d is message byte 6; the whole message holds count + 4 bytes.
    int count = get_be16(d - 4);
    // For a count of 20 the message has 24 bytes, 16 of them from byte 8 on. The first 10 are the
    // fixed fields, up to and including the line count, which leaves 6 for the text.
    int avail = count + 4 - 8; // bytes from message byte 8 on
    if (avail < 10) {
        Log_Output(3, LOGMOD_PANEL_DEC_MACRO_EVENTDATA,
                   "panel_dec_macro_eventdata: message too short, [%d] bytes.", avail);
        return 0;
    }
    unsigned reg = get_be16(d + 2);
    unsigned reset = d[4];
    uint32_t textlen = get_be32(d + 6);
    unsigned lines = get_be16(d + 10);
    char out[1100]; // cut at 1,023 characters before queueing
    // An empty text sends a single "register,0," line. This comes before the range check because
    // it does not use the line counter table.
    if (textlen == 0) {
        snprintf(out, sizeof out, "%d,0,", reg);
        panel_dec_macro_eventdata_addqueue(out);
        return 0;
    }
    // The register number indexes MacroEventLineCount from here on, which has 100 entries.
    if (reg >= 100)
        return 0;
    // Values 0 and 1 start the numbering again at 0; with any other value the lines continue where
    // the register's previous message ended.
    if (reset == 0 || reset == 1)
        MacroEventLineCount[reg] = 0;
    const unsigned char *text = d + 12;
    uint32_t have = static_cast<uint32_t>(avail - 10);
    if (textlen > have)
        textlen = have; // a text shorter than its length field says ends at the message
    uint32_t used = 0;
    // The loop ends at whichever comes first, the end of the text or the announced number of
    // lines.
    for (unsigned i = 0; used < textlen && i < lines; i++) {
        uint32_t start = used;
        while (used < textlen && text[used] != '\r' && text[used] != '\n')
            used++;
        uint32_t len = used - start;
        // 1,023 characters and the terminating zero just fill lbuf. A longer line is replaced by a
        // notice but keeps its number, so the lines after it are numbered as before.
        if (len <= 1023) {
            char lbuf[1024];
            memcpy(lbuf, text + start, len);
            lbuf[len] = '\0';
            snprintf(out, sizeof out, "%d,%d,%s", reg, MacroEventLineCount[reg] + i, lbuf);
        } else {
            snprintf(out, sizeof out, "%d,%d,%s", reg, MacroEventLineCount[reg] + i,
                     "(This line is too long to display)");
        }
        // The numbers in front count towards the limit: behind "5,12," a line of 1,023 characters
        // keeps its first 1,018.
        out[1023] = '\0';
        panel_dec_macro_eventdata_addqueue(out);
        // A whole run of line ends is skipped at once, so blank lines between texts vanish: "A",
        // two CR LF pairs and "B" give two lines, numbered one after the other.
        while (used < textlen && (text[used] == '\r' || text[used] == '\n'))
            used++;
    }
    // Advances by the message's line count field, modulo 256, so that the next message without a
    // reset continues from there.
    MacroEventLineCount[reg] = static_cast<uint8_t>(MacroEventLineCount[reg] + (lines & 0xFF));
    return 0;
}

// Reads or writes a stretch of the SRAM image, given by a 16-bit offset and a 16-bit size. The
// whole image is a single mirror item with one header.
int panel_dec_sramsetupdata(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned off = get_be16(d + 2);
    unsigned size = get_be16(d + 4);
    // Both numbers are at most 65,535, so their sum cannot overflow. The check comes before the
    // mode is looked at and so covers every mode.
    if (off + size > PNL_SRAM_SIZE) {
        Log_Output(3, LOGMOD_PANEL_DEC_SRAMSETUPDATA,
                   "panel_dec_sramsetupdata: illegal data offset or data size. data offset : [0x%x], data size : "
                   "[0x%x].",
                   off, size);
        return 0;
    }
    unsigned char *item = mi + o;
    if (mode == WR_DATA) {
        int count = get_be16(d - 4);
        // The data starts at message byte 12 and the message has count + 4 bytes: a size of 16
        // needs a count of at least 24.
        if (static_cast<unsigned>(count + 4) < 12 + size) {
            Log_Output(3, LOGMOD_PANEL_DEC_SRAMSETUPDATA,
                       "panel_dec_sramsetupdata: data size [%u] beyond the message.", size);
            return 0;
        }
        mark(item, f);
        memcpy(item + 3 + off, d + 6, size);
        // Gets the bytes from the message together with their offset, after the image has been
        // updated.
        pnl_dec_sramsetupdata_tally(static_cast<int>(off), static_cast<int>(size), d + 6);
        return static_cast<int>(size);
    }
    if (mode == RD_DATA) {
        // The answer goes behind the request's twelve bytes, in a buffer
        // of a panel query's size: a read of more than fits is refused.
        if (12 + size > static_cast<unsigned>(PNL_QUERY_SIZE)) {
            Log_Output(3, LOGMOD_PANEL_DEC_SRAMSETUPDATA,
                       "panel_dec_sramsetupdata: data size [%u] beyond a read's answer.", size);
            return 0;
        }
        *f = head(item)->flags;
        memcpy(d + 6, item + 3 + off, size);
        return static_cast<int>(size);
    }
    // Header modes are handed over with the offset and size, so they act on the stretch named in
    // the message instead of this item's header.
    if (header_mode(mode, 12))
        return pnl_sram_header_mode(mode, off, size, f);
    return 0;
}

int panel_dec_functionlist(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned char *item = mi + o;
    if (mode == WR_DATA) {
        mark(item, f);
        memcpy(item + 3, d + 2, 32);
        // The list is sent on from the mirror, so it has to be stored first.
        ifd_send_funclist_to_tolm(item + 3);
        Log_Output(0, LOGMOD_PANEL_DEC_FUNCTIONLIST, "panel_dec_functionlist: WR_DATA, flag == %u.", head(item)->flags);
        set_initread(16);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        memcpy(d + 2, item + 3, 32);
    } else if (mode == CLR_PNLDATA32) {
        // Clears the 32 data bytes and leaves the header and the caller's flags unchanged.
        memset(item + 3, 0, 32);
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    return 32;
}

// Each panel has six device slots of 4 bytes, 24 in all. Panel 2 with device 18 is slot 3, at 24 +
// 12 = 36 bytes from o.
int panel_dec_systemconfig(int mode, unsigned char *mi, unsigned o, unsigned char *d, unsigned char *f)
{
    unsigned panel = d[2], device = d[3];
    int slot;
    // Devices 1 and 2 take slots 0 and 1, and 17 to 20 take 2 to 5, which closes the gap in the
    // numbers. Another device gives -1, whereas a bad panel number gives 0.
    switch (device) {
    case 1:
        slot = 0;
        break;
    case 2:
        slot = 1;
        break;
    case 17:
    case 18:
    case 19:
    case 20:
        slot = static_cast<int>(device) - 15;
        break;
    default:
        Log_Output(0, LOGMOD_PANEL_DEC_SYSTEMCONFIG,
                   "panel_dec_systemconfig: Illegal Data for Device_ID = [0x%02X].", device);
        return -1;
    }
    // The mirror holds panels 1 to 4.
    if (panel < 1 || panel > 4) {
        Log_Output(3, LOGMOD_PANEL_DEC_SYSTEMCONFIG, "panel_dec_systemconfig: illegal panel number [%d].", panel);
        return 0;
    }
    unsigned char *item = mi + o + 24 * (panel - 1) + 4 * static_cast<unsigned>(slot);
    if (mode == WR_DATA) {
        // Compared before the store, as in panel_dec_byte_with_check_zek, and used in the same way
        // to drop the ZEKINQUIRY bit from the caller's flags.
        bool same = item[3] == d[4];
        mark(item, f);
        if ((*f & MIF_ZEKINQUIRY) && same)
            *f = static_cast<unsigned char>(*f & ~MIF_ZEKINQUIRY);
        item[3] = d[4];
        sys_dec_syscon_tally(panel, device, d[4]);
        // Slots 0 to 5 raise words 1 to 6, whichever panel the message is about.
        set_initread(slot + 1);
    } else if (mode == RD_DATA) {
        *f = head(item)->flags;
        d[4] = item[3];
    } else if (header_mode(mode, 16)) {
        panel_dec_pnlbhead(mode, item, d, f);
    }
    return 1;
}

// ---- group handlers without a table ------------------------------------

int panel_dec_errormessage(int mode, unsigned char *m)
{
    if (mode != WR_DATA)
        return -1;
    // The group handlers get the message from its first byte: the count is at byte 2 and the
    // parameters start at byte 6. A count of 4 reaches to byte 7, the end of the code.
    if (get_be16(m + 2) < 4) {
        Log_Output(3, LOGMOD_PANEL_DEC_ERRORMESSAGE, "panel_dec_errormessage: message too short.");
        return -1;
    }
    unsigned code = get_be16(m + 6);
    // Code 0 sets Pnl2ndboot and is then reported like any other code.
    if (code == 0)
        Pnl2ndboot = 1;
    send_statusreport(8, static_cast<int>(code), nullptr);
    return 0;
}

// Keeps the panel's address in the mirror and, on a write, sets up the network with it. It returns
// the item's flags, not a length.
int panel_dec_ipaddr(int mode, unsigned char *m)
{
    unsigned count = get_be16(m + 2);
    if (count <= 1) {
        Log_Output(0, LOGMOD_PANEL_DEC_IPADDR, "panel_dec_ipaddr: Illegal BC = [%u].", count);
        return -1;
    }
    unsigned char *item = PnlBuf + PNL_IPADDR_ITEM;
    unsigned char flags = 0;
    if (mode == WR_DATA) {
        // Two group bytes and four address bytes make 6, the smallest count a write can have.
        if (count <= 5) {
            Log_Output(0, LOGMOD_PANEL_DEC_IPADDR, "panel_dec_ipaddr: WR_DATA, Illegal BC = [%u].", count);
            return -1;
        }
        mark(item, &flags);
        memcpy(item + 3, m + 6, 4);
        char addr[256];
        snprintf(addr, sizeof addr, "%u.%u.%u.%u", m[6], m[7], m[8], m[9]);
        char cmd[512];
        snprintf(cmd, sizeof cmd, "/sbin/ifconfig eth1 %s broadcast 10.191.255.255 netmask 255.192.0.0", addr);
        int r = ifd_system(cmd);
        printf("###############################\n");
        printf("panel_dec_ipaddr: addr_str: pnlb->data = [%s].\n", addr);
        printf("panel_dec_ipaddr: [%s] returns [%d].\n", cmd, r);
        Log_Output(2, LOGMOD_PANEL_DEC_IPADDR, "###############################");
        Log_Output(2, LOGMOD_PANEL_DEC_IPADDR, "panel_dec_ipaddr: addr_str: pnlb->data = [%s].", addr);
        Log_Output(2, LOGMOD_PANEL_DEC_IPADDR, "panel_dec_ipaddr: [%s] returns [%d].\n", cmd, r);
        // The route has to come after the interface command: a gateway is accepted only once an
        // interface has an address in its network.
        const char *route = "/sbin/route add default gw 10.129.8.1";
        r = ifd_system(route);
        printf("panel_dec_ipaddr: [%s] returns [%d].\n", route, r);
        Log_Output(2, LOGMOD_PANEL_DEC_IPADDR, "panel_dec_ipaddr: [%s] returns [%d].\n", route, r);
        printf("###############################\n");
        Log_Output(2, LOGMOD_PANEL_DEC_IPADDR, "###############################");
        // The steps that rely on the address follow once the commands have run, and the
        // initial-read word is raised last.
        create_syscon_tbl(m[9]);
        set_defaulthostinfo();
        ifd_send_ipreadycmd_to_tolm();
        set_initread(0);
    } else if (mode == RD_DATA) {
        flags = head(item)->flags;
        // The answer grows by the four address bytes: a request with a count of 2 comes back with
        // 6.
        put_be16(m + 2, static_cast<uint16_t>(count + 4));
        memcpy(m + 6, item + 3, 4);
        set_initread(0);
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, nullptr, &flags);
    }
    return flags;
}

int panel_dec_vqechannelinfo(int mode, unsigned char *m)
{
    unsigned count = get_be16(m + 2);
    if (count <= 2) {
        Log_Output(0, LOGMOD_PANEL_DEC_VQECHANNELINFO, "panel_dec_vqechannelinfo: Illegal BC = [%u].", count);
        return -1;
    }
    unsigned char *item = PnlBuf + PNL_VQECH_ITEM;
    unsigned action = m[6];
    // The low seven bits choose the channel, 0 for the selected and 1 for the reference one. The
    // top bit must be set for a write: 0x80 writes the selected channel.
    unsigned kind = action & 0x7F;
    unsigned char flags = 0;
    // words: reference local, selected local, reference global, selected global
    int local_w = kind == 0 ? 1 : 0, global_w = kind == 0 ? 3 : 2;
    if (mode == WR_DATA) {
        if (!(action & 0x80)) {
            if (kind == 0)
                Log_Output(3, LOGMOD_PANEL_DEC_VQECHANNELINFO,
                           "panel_dec_vqechannelinfo: ENC_CA_SelChannel, does not support Query.");
            else if (kind == 1)
                Log_Output(3, LOGMOD_PANEL_DEC_VQECHANNELINFO,
                           "panel_dec_vqechannelinfo: ENC_CA_RefChannel, does not support Query.");
            return 0;
        }
        if (kind > 1)
            return 0;
        // Group, action byte and two 16-bit numbers add up to 7.
        if (count < 7) {
            Log_Output(3, LOGMOD_PANEL_DEC_VQECHANNELINFO,
                       "panel_dec_vqechannelinfo: message too short, BC = [%u].", count);
            return -1;
        }
        // The message gives the global number first, while the item keeps both local words ahead
        // of both global ones.
        uint16_t global = get_be16(m + 7), local = get_be16(m + 9);
        Log_Output(0, LOGMOD_PANEL_DEC_VQECHANNELINFO,
                   "panel_dec_vqechannelinfo: global = [0x%04X], local = [0x%04X].", global, local);
        mark(item, &flags);
        uint16_t w[4];
        memcpy(w, item + 3, sizeof w);
        bool changed = w[local_w] != local || w[global_w] != global;
        if (log_get_loglevel() <= 0)
            printf("%s", kind == 0 ? (changed ? "SelCH: was CHANGED.\n" : "SelCH: was NOT CHANGED.\n")
                                   : (changed ? "RefCH: was CHANGED.\n" : "RefCH: was NOT CHANGED.\n"));
        // The item was marked for sending either way, but the tally is notified only when one of
        // the two words differs.
        if (changed) {
            w[local_w] = local;
            w[global_w] = global;
            memcpy(item + 3, w, sizeof w);
            notify_vqech_assign_tally(kind == 0 ? 0 : 1);
        }
        return flags;
    }
    if (mode == RD_DATA) {
        if (kind > 1)
            return -1;
        uint16_t w[4];
        memcpy(w, item + 3, sizeof w);
        put_be16(m + 7, w[global_w]);
        put_be16(m + 9, w[local_w]);
        flags = head(item)->flags;
        put_be16(m + 2, static_cast<uint16_t>(count + 2));
        return flags;
    }
    if (header_mode(mode, 12))
        panel_dec_pnlbhead(mode, item, nullptr, &flags);
    return flags;
}

int panel_dec_pageswitch(int mode, unsigned char *m)
{
    unsigned count = get_be16(m + 2);
    unsigned char *item = PnlBuf + PNL_PAGESWITCH_ITEM;
    unsigned char flags = 0;
    if (mode == WR_DATA) {
        // The text is what remains of the count after the two group bytes; a count below 2 gives
        // an empty text instead of wrapping round to a huge size.
        size_t n = count >= 2 ? count - 2 : 0;
        if (n > 255) {
            Log_Output(3, LOGMOD_PANEL_DEC_PAGESWITCH, "panel_dec_pageswitch: text of [%zu] characters cut to 255.", n);
            // Leaves room for the terminating zero at item[258].
            n = 255;
        }
        mark(item, &flags);
        memcpy(item + 3, m + 6, n);
        item[3 + n] = '\0';
        Log_Output(0, LOGMOD_PANEL_DEC_PAGESWITCH,
                   "panel_dec_pageswitch: WR_DATA, [%s].", reinterpret_cast<char *>(item + 3));
    } else if (mode == RD_DATA) {
        flags = head(item)->flags;
        ifd_strncpy(reinterpret_cast<char *>(m + 6), reinterpret_cast<char *>(item + 3), 256);
        size_t len = strlen(reinterpret_cast<char *>(m + 6));
        // The count grows by the text's length without its terminating zero.
        put_be16(m + 2, static_cast<uint16_t>(count + len));
        Log_Output(0, LOGMOD_PANEL_DEC_PAGESWITCH,
                   "panel_dec_pageswitch: RD_DATA, [%s].", reinterpret_cast<char *>(m + 6));
    } else if (header_mode(mode, 12)) {
        panel_dec_pnlbhead(mode, item, nullptr, &flags);
    }
    return flags;
}

int panel_dec_filexfer(int mode, unsigned char *m)
{
    if (mode != WR_DATA) {
        Log_Output(0, LOGMOD_PANEL_DEC_FILEXFER, "panel_dec_filexfer: no support for mode = %d.", mode);
        return -1;
    }
    unsigned count = get_be16(m + 2);
    // Forwarded before any check, so short messages and unknown actions are passed on too, even
    // though this function then returns -1.
    ifd_send_pnl_process_filexfer_to_tlm(m);
    if (count < 4) {
        Log_Output(3, LOGMOD_PANEL_DEC_FILEXFER, "panel_dec_filexfer: message too short, BC = [%u].", count);
        return -1;
    }
    switch (m[6]) {
    case 1: {
        int st = m[7];
        if (st == 0)
            Log_Output(0, LOGMOD_PANEL_DEC_FILEXFER,
                       "panel_dec_filexfer: FILE DOWNLOAD READY, status = [%d], ENC_FX_Ok.", st);
        else
            Log_Output(3, LOGMOD_PANEL_DEC_FILEXFER,
                       "panel_dec_filexfer: FILE DOWNLOAD READY, error might occur, status = [%d].", st);
        return pnl_process_filexfer_ready(st);
    }
    // Uses the byte at 7 and the number at 8 and 9, which takes a count of 6.
    case 17:
        if (count < 6)
            return -1;
        return pnl_process_fileupload_ready(m[7], get_be16(m + 8));
    case 19:
        if (count < 5)
            return -1;
        // The block number is at bytes 7 and 8 and the data runs from byte 9 to the end: a count
        // of 105 means 100 bytes, a count of 5 an empty block.
        return pnl_process_fileupload_block(get_be16(m + 7), static_cast<int>(count) - 5, m + 9);
    default:
        Log_Output(0, LOGMOD_PANEL_DEC_FILEXFER, "panel_dec_filexfer: no support for action parameter = %d.", m[6]);
        return -1;
    }
}

int panel_dec_operatedevice(int mode, unsigned char *m)
{
    if (mode != WR_DATA) {
        Log_Output(0, LOGMOD_PANEL_DEC_OPERATEDEVICE, "panel_dec_operatedevice: no support for mode = %d.", mode);
        return -1;
    }
    unsigned count = get_be16(m + 2);
    ifd_send_pnl_process_operatedevice_to_tlm(m);
    // A count of 7 reaches to byte 10, the last byte that any of the three actions reads.
    if (count < 7) {
        Log_Output(3, LOGMOD_PANEL_DEC_OPERATEDEVICE, "panel_dec_operatedevice: message too short, BC = [%u].", count);
        return -1;
    }
    switch (m[6]) {
    case 1: {
        int st = m[9];
        // The status decides just the level of the log line; it is handed on unchanged in both
        // cases.
        if (st == 0 || st == 1 || st == 16 || st == 17 || st == 18)
            Log_Output(0, LOGMOD_PANEL_DEC_OPERATEDEVICE,
                       "panel_dec_operatedevice: FILE DOWNLOAD READY, status = [%d], ENC_FX_Ok.", st);
        else
            Log_Output(3, LOGMOD_PANEL_DEC_OPERATEDEVICE,
                       "panel_dec_operatedevice: FILE DOWNLOAD READY, unexpected status = [%d], ENC_FX_Ok.", st);
        return pnl_process_operatedevice_finished(st);
    }
    case 2: {
        int r = pnl_process_operatedevice_status(m[9], m[10]);
        Log_Output(0, LOGMOD_PANEL_DEC_OPERATEDEVICE, "panel_dec_operatedevice: Progress [%d / %d].", m[9], m[10]);
        return r;
    }
    case 3:
        return panel_dec_fileprocessprogress(WR_DATA, m);
    default:
        Log_Output(0, LOGMOD_PANEL_DEC_OPERATEDEVICE,
                   "panel_dec_operatedevice: no support for action parameter = %d.", m[6]);
        return -1;
    }
}

int panel_dec_fileprocessprogress(int mode, const unsigned char *m)
{
    if (mode != WR_DATA)
        return -1;
    char text[16];
    // Two numbers of four hex digits: 5 and 100 become "0005,0064". That is always 9 characters,
    // well within the buffer.
    snprintf(text, sizeof text, "%04X,%04X", get_be16(m + 7), get_be16(m + 9));
    send_statusreport(14, 0, text);
    return 0;
}

int panel_dec_filexfer_via_ftp(int mode, unsigned char *m)
{
    if (mode != WR_DATA) {
        Log_Output(0, LOGMOD_PANEL_DEC_FILEXFER_VIA_FTP, "panel_dec_filexfer_via_ftp: no support for mode = %d.", mode);
        return -1;
    }
    // As in panel_dec_filexfer, the message is forwarded before its length is checked.
    ifd_send_pnl_process_file_viaFTP_to_tlm(m);
    if (get_be16(m + 2) < 4)
        return -1;
    if (m[6] == 1) {
        int st = m[7];
        Log_Output(st != 0 ? 3 : 0, LOGMOD_PANEL_DEC_FILEXFER_VIA_FTP,
                   "panel_dec_filexfer_via_ftp: FILEXFER_VIA_FTP_END, status = [%d], ENC_FX_Ok.",
                   st);
        return pnl_process_filexferviaftp_end(st);
    }
    Log_Output(0, LOGMOD_PANEL_DEC_FILEXFER_VIA_FTP,
               "panel_dec_filexfer_via_ftp: no support for action parameter = %d.", m[6]);
    return -1;
}

int panel_dec_timeline(int mode, unsigned char *m)
{
    if (mode != WR_DATA)
        return -1;
    // A count of 3 is the least that includes the command byte at m[6].
    if (get_be16(m + 2) < 3)
        return -1;
    // These three commands are tallied in addition; they still go on to read_timeline_command like
    // the rest. Both calls take the message from byte 1.
    if (m[6] == 6 || m[6] == 32 || m[6] == 134)
        effect_dec_timelinecmd_tally(m + 1);
    return read_timeline_command(m + 1);
}

int panel_dec_zekcmd(int mode, unsigned char *m)
{
    if (mode != WR_DATA)
        return -1;
    return read_zek_command(m);
}

int panel_dec_panellog(int mode, unsigned char *m)
{
    if (mode != WR_DATA)
        return -1;
    // Static, so each message overwrites the one before, and two calls must not run at the same
    // time.
    static char text[2048];
    int count = get_be16(m + 2);
    // Group, 4-byte index and level byte add up to 7, so a count of 7 is a valid message with an
    // empty text.
    if (count < 7) {
        Log_Output(3, LOGMOD_PANEL_DEC_PANELLOG, "panel_dec_panellog: message too short, BC = [%d].", count);
        return -1;
    }
    long index = static_cast<long>(get_be32(m + 6));
    int level = m[10];
    int n = count - 7;
    if (n > static_cast<int>(sizeof text) - 1)
        n = static_cast<int>(sizeof text) - 1; // a longer text is cut
    memcpy(text, m + 11, static_cast<size_t>(n));
    text[n] = '\0';
    // An index that names no log module is replaced by this function's own, so the text is still
    // logged.
    int module = (index >= 0 && index < LOG_MODULE_COUNT) ? static_cast<int>(index) : LOGMOD_PANEL_DEC_PANELLOG;
    // Passed through "%s" so that percent signs in the panel's text are printed and not taken as
    // format directives.
    Log_Output(level, module, "%s", text);
    printf("panel_dec_panellog: level = %d, index = %ld, length = %d, message = [%s].\n", level, index, n, text);
    return 0;
}
