// Switcher leaf decoders by data shape.
#include "varnix/codecs/swr_dec.h"

#include "varnix/core/initread.h"
#include "varnix/core/log.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// Moves one message value into or out of a mirror item, which is a three-byte header followed by
// the value. The public decoders are thin entries that hand a constant Member to shape(), which
// finds the item from the offset plus any index bytes and then stores, reads back or passes header
// work to ktr_dec_ktrbhead. Three decoders add to that: the plain 8-byte one rebuilds a short
// message, the 32-byte one does its own write and notes a step of the initial read, and the
// indexed 7-byte one reports the written link. ktr_shape_of repeats the Member sizes for callers
// that hold only a function pointer, so the two tables have to agree.
enum Order { RAW, BE16, BE32 };

// For plain and one-index items the stride is the width plus the three header bytes, so a BE16
// item is 2 + 3 = 5. The two-index members instead lie in 38-byte bus records, and there the
// caller's offset picks the place inside the record.
struct Member {
    const char *name;
    int module;
    unsigned index_bytes; // 0 none, 1 element, 2 bank and bus
    unsigned width;
    unsigned stride;      // element stride (item size for a plain item)
    Order order;
    bool editor_modes;    // modes 14-16 reach the header
};

MirrorItemHeader *head(unsigned char *item) { return reinterpret_cast<MirrorItemHeader *>(item); }

// Header half of a write: drops MIF_INQUIRE, raises MIF_NEEDSEND and reloads needsend from
// refcount. Other flag bits survive, which ktr_dec_data32 relies on when it tests MIF_ZEKINQUIRY
// afterwards. The value itself is stored separately.
void standard_write(unsigned char *item, unsigned char *flags)
{
    MirrorItemHeader *h = head(item);
    h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
    h->needsend = h->refcount;
    *flags = h->flags;
}

// Stores big-endian message numbers in the machine's own byte order, so the mirror can be read as
// a native integer. memcpy is used because the value starts at item + 3 and may be unaligned. BE16
// and BE32 ignore width and store 2 and 4 bytes.
void store_value(unsigned char *dst, const unsigned char *src, unsigned width, Order order)
{
    switch (order) {
    case BE16: {
        uint16_t v = static_cast<uint16_t>((src[0] << 8) | src[1]);
        memcpy(dst, &v, 2);
        break;
    }
    case BE32: {
        uint32_t v = (uint32_t(src[0]) << 24) | (uint32_t(src[1]) << 16) | (uint32_t(src[2]) << 8) | src[3];
        memcpy(dst, &v, 4);
        break;
    }
    default:
        memcpy(dst, src, width);
        break;
    }
}

// Expects the stored form, not the message form: numbers are already native here, so they are
// copied without swapping.
unsigned long trace_value(const unsigned char *v, unsigned width, Order order)
{
    if (order == BE16) {
        uint16_t x;
        memcpy(&x, v, 2);
        return x;
    }
    if (order == BE32) {
        uint32_t x;
        memcpy(&x, v, 4);
        return x;
    }
    // Raw data shows its first byte only, whatever the width.
    return width > 0 ? v[0] : 0;
}

const char *mode_name(int mode)
{
    // Indexed by mode number, so the order of the names must follow the numbering of the modes.
    static constexpr std::array<const char *, 18> names = {
        "WR_INQUIREBIT_ON", "WR_INQUIREBIT_OFF", "RD_INQUIREBIT", "WR_NEEDSENDBIT_ON", "WR_NEEDSENDBIT_OFF",
        "RD_NEEDSENDBIT", "WR_DATA", "RD_DATA", "RD_FLAG", "ADD_REFCOUNT", "SUB_REFCOUNT", "MODE11",
        "SUB_SENDCOUNT", "MODE13", "WR_ZEKINQUIRY_ON", "WR_ZEKINQUIRY_OFF", "RD_ZEKINQUIRY", "MODE17"};
    return (mode >= 0 && mode < 18) ? names[static_cast<size_t>(mode)] : "UNKNOWN";
}

// The family's one body: item position from the index bytes, then the mode.
int shape(const Member &m, int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned pos = offset;
    // Only the one-index kind uses m.stride. With stride 6, index 4 adds 24 to the offset.
    if (m.index_bytes == 1) {
        pos += data[0] * m.stride;
    } else if (m.index_bytes == 2) {
        // Banks run 0-10 and buses 0-63. Both are checked before any address is formed, and a
        // refused index leaves item and flags untouched.
        if (data[0] > 10) {
            printf("%s: illegal BUSBANK_ID == [%d].\n", m.name, data[0]);
            return -1;
        }
        if (data[1] >= 64) {
            printf("%s: illegal VPROCBUS_ID == [%d].\n", m.name, data[1]);
            return -1;
        }
        // A bank is 64 buses of 38 bytes, 2432 in all. Bank 1, bus 2 gives 2432 + 76 = 2508 past
        // the offset.
        pos += data[0] * 2432u + data[1] * 38u;
    }
    unsigned char *item = unit + pos;
    // The value follows the index bytes in the message, and a read puts it back at the same place.
    unsigned char *value = data + m.index_bytes;
    MirrorItemHeader *h = head(item);
    switch (mode) {
    case WR_DATA:
        standard_write(item, flags);
        store_value(item + 3, value, m.width, m.order);
        break;
    case RD_DATA:
        *flags = h->flags;
        // Copies the stored bytes as they are, so BE16 and BE32 values come back in native order,
        // not in message order.
        memcpy(value, item + 3, m.width);
        break;
    case WR_INQUIREBIT_ON:
    case WR_INQUIREBIT_OFF:
    case RD_INQUIREBIT:
    case WR_NEEDSENDBIT_ON:
    case WR_NEEDSENDBIT_OFF:
    case RD_NEEDSENDBIT:
    case RD_FLAG:
    case ADD_REFCOUNT:
    case SUB_REFCOUNT:
    case SUB_SENDCOUNT:
        // Header work gets the whole data pointer, index bytes included, rather than value.
        ktr_dec_ktrbhead(mode, item, data, flags);
        break;
    case WR_ZEKINQUIRY_ON:
    case WR_ZEKINQUIRY_OFF:
    case RD_ZEKINQUIRY:
        // For members without editor_modes these three modes do nothing and leave *flags as the
        // caller set it. The width is still returned.
        if (m.editor_modes)
            ktr_dec_ktrbhead(mode, item, data, flags);
        break;
    default:
        break;
    }
    // Runs after the mode has been handled, so the trace shows the header and value as they stand
    // afterwards. Values wider than four bytes are printed as two digits, matching the single byte
    // trace_value returns for them.
    if (log_get_loglevel() <= 0) {
        if (mode == WR_DATA || mode == RD_DATA)
            Log_Output(0, m.module, "%s: %s, data = [0x%0*lX], base = [%p], offset == [0x%08lX], flag == %u, refcount = %d.",
                       m.name, mode_name(mode), static_cast<int>(m.width > 4 ? 2 : m.width * 2),
                       trace_value(item + 3, m.width, m.order), static_cast<void *>(unit),
                       static_cast<unsigned long>(pos), h->flags, h->refcount);
        else if (mode == SUB_SENDCOUNT)
            Log_Output(0, m.module, "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, needsend = %d.", m.name,
                       mode_name(mode), static_cast<void *>(unit), static_cast<unsigned long>(pos), h->flags,
                       h->needsend);
        else
            Log_Output(0, m.module, "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, refcount = %d.", m.name,
                       mode_name(mode), static_cast<void *>(unit), static_cast<unsigned long>(pos), h->flags,
                       h->refcount);
        printf("%s: mode = %d, offset = 0x%08X, flag = %u, refcount = %d, needsend = %d.\n", m.name, mode, pos,
               h->flags, h->refcount, h->needsend);
    }
    // The width is the result for every mode, including those that moved no data. Only a refused
    // bank or bus gives -1.
    return static_cast<int>(m.width);
}

// Each entry has a twin row in ktr_shape_of with the same index bytes, width and stride. Change
// both together.
constexpr Member M_byte{"ktr_dec_byte", LOGMOD_KTR_DEC_BYTE, 0, 1, 4, RAW, false};
constexpr Member M_short{"ktr_dec_short", LOGMOD_KTR_DEC_SHORT, 0, 2, 5, BE16, false};
constexpr Member M_long{"ktr_dec_long", LOGMOD_KTR_DEC_LONG, 0, 4, 7, BE32, false};
constexpr Member M_data3{"ktr_dec_data3", LOGMOD_KTR_DEC_DATA3, 0, 3, 6, RAW, false};
constexpr Member M_data4{"ktr_dec_data4", LOGMOD_KTR_DEC_DATA4, 0, 4, 7, RAW, false};
constexpr Member M_data6{"ktr_dec_data6", LOGMOD_KTR_DEC_DATA6, 0, 6, 9, RAW, false};
constexpr Member M_data8{"ktr_dec_data8", LOGMOD_KTR_DEC_DATA8, 0, 8, 11, RAW, false};
constexpr Member M_data9{"ktr_dec_data9", LOGMOD_KTR_DEC_DATA9, 0, 9, 12, RAW, false};
constexpr Member M_data10{"ktr_dec_data10", LOGMOD_KTR_DEC_DATA10, 0, 10, 13, RAW, false};
constexpr Member M_data12{"ktr_dec_data12", LOGMOD_KTR_DEC_DATA12, 0, 12, 15, RAW, false};
constexpr Member M_data32{"ktr_dec_data32", LOGMOD_KTR_DEC_DATA32, 0, 32, 35, RAW, true};
constexpr Member M_byte_n{"ktr_dec_byte_with_numarg1", LOGMOD_KTR_DEC_BYTE_WITH_NUMARG1, 1, 1, 4, RAW, false};
constexpr Member M_short_n{"ktr_dec_short_with_numarg1", LOGMOD_KTR_DEC_SHORT_WITH_NUMARG1, 1, 2, 5, BE16, false};
constexpr Member M_data3_n{"ktr_dec_data3_with_numarg1", LOGMOD_KTR_DEC_DATA3_WITH_NUMARG1, 1, 3, 6, RAW, false};
constexpr Member M_data4_n{"ktr_dec_data4_with_numarg1", LOGMOD_KTR_DEC_DATA4_WITH_NUMARG1, 1, 4, 7, RAW, false};
constexpr Member M_data7_n{"ktr_dec_data7_with_numarg1", LOGMOD_KTR_DEC_DATA7_WITH_NUMARG1, 1, 7, 10, RAW, false};
constexpr Member M_data8_n{"ktr_dec_data8_with_numarg1", LOGMOD_KTR_DEC_DATA8_WITH_NUMARG1, 1, 8, 11, RAW, false};
constexpr Member M_byte_vp{"ktr_dec_byte_vproc", LOGMOD_KTR_DEC_BYTE_VPROC, 2, 1, 38, RAW, false};
constexpr Member M_short_vp{"ktr_dec_short_vproc", LOGMOD_KTR_DEC_SHORT_VPROC, 2, 2, 38, BE16, false};

} // namespace

int ktr_dec_byte(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_byte, mode, u, o, d, f);
}
int ktr_dec_short(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_short, mode, u, o, d, f);
}
int ktr_dec_long(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_long, mode, u, o, d, f);
}
int ktr_dec_data3(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data3, mode, u, o, d, f);
}
int ktr_dec_data4(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data4, mode, u, o, d, f);
}
int ktr_dec_data6(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data6, mode, u, o, d, f);
}

// Reads the message count at d[-4], so on a write d must point into a full message with its head
// in front. Other modes, and other counts, take the common path.
int ktr_dec_data8(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    // A message of count 10 carries seven bytes: value byte 5 is not sent.
    if (mode == WR_DATA && d[-4] == 10) {
        // Bytes 1 2 3 4 5 6 7 are stored as 1 2 3 4 5 0 6 7, so the last two keep their usual
        // places in the 8-byte value. This path returns before shape() and writes no trace.
        unsigned char v[8] = {d[0], d[1], d[2], d[3], d[4], 0, d[5], d[6]};
        unsigned char *item = u + o;
        standard_write(item, f);
        memcpy(item + 3, v, 8);
        return 8;
    }
    return shape(M_data8, mode, u, o, d, f);
}

int ktr_dec_data9(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data9, mode, u, o, d, f);
}
int ktr_dec_data10(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data10, mode, u, o, d, f);
}
int ktr_dec_data12(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data12, mode, u, o, d, f);
}

// Writes are handled here because the old value has to be compared with the new one; all other
// modes go through shape().
int ktr_dec_data32(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    if (mode != WR_DATA)
        return shape(M_data32, mode, u, o, d, f);
    unsigned char *item = u + o;
    // Must come before the memcpy below, which would make the two equal.
    bool same = memcmp(item + 3, d, 32) == 0;
    standard_write(item, f);
    // Clears the bit only in the flags handed back, and only when the value did not change. The
    // item's own header keeps it.
    if ((*f & MIF_ZEKINQUIRY) && same)
        *f = static_cast<unsigned char>(*f & ~MIF_ZEKINQUIRY);
    memcpy(item + 3, d, 32);
    // The system-setup item 32/0x10(0x90)/0x12 answers a step of the
    // switcher's initial read; data sits three address bytes deep.
    if (d[-3] == 0x20 && (d[-2] & 0x7F) == 0x10 && d[-1] == 0x12) {
        // The host byte lies three places before the first address byte. HOST_SWR_BOTH counts as
        // unit 0, and other hosts raise no flag. The flag moves only from 0 to 1, so a later state
        // is not set back.
        int host = d[-6];
        int unit = host == HOST_SWR2 ? 1 : 0;
        if (host == HOST_SWR1 || host == HOST_SWR2 || host == HOST_SWR_BOTH)
            if (KtrInitReadDateFlag[unit] == 0)
                KtrInitReadDateFlag[unit] = 1;
    }
    return 32;
}

int ktr_dec_byte_with_numarg1(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_byte_n, mode, u, o, d, f);
}
int ktr_dec_short_with_numarg1(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_short_n, mode, u, o, d, f);
}
int ktr_dec_data3_with_numarg1(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data3_n, mode, u, o, d, f);
}
int ktr_dec_data4_with_numarg1(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data4_n, mode, u, o, d, f);
}

// Stores the value through shape(), then passes a completed write on to the link tally.
int ktr_dec_data7_with_numarg1(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    int r = shape(M_data7_n, mode, u, o, d, f);
    if (mode == WR_DATA && r >= 0) {
        const unsigned char *v = d + 1;
        unsigned swr = d[-6] == HOST_SWR2 ? 1 : 0;
        // A zero first byte is reported as an empty link with all fields zero, whatever the other
        // bytes hold. Otherwise v[2] is left out of the call.
        if (v[0] == 0)
            ktr_dec_buslink_intlink_tally(42, swr, d[0], 0, 0, 0, 0, 0, 0);
        else
            ktr_dec_buslink_intlink_tally(42, swr, d[0], v[0], v[1], v[3], v[4], v[5], v[6]);
    }
    return r;
}

int ktr_dec_data8_with_numarg1(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_data8_n, mode, u, o, d, f);
}
int ktr_dec_byte_vproc(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_byte_vp, mode, u, o, d, f);
}
int ktr_dec_short_vproc(int mode, unsigned char *u, unsigned o, unsigned char *d, unsigned char *f)
{
    return shape(M_short_vp, mode, u, o, d, f);
}

// Matches by function address. The result points into a static table, so it stays valid and is not
// to be freed; a decoder not listed gives nullptr.
const KtrShape *ktr_shape_of(LeafDecoder dec)
{
    // A message needs index_bytes + width data bytes for a write: ktr_dec_data7_with_numarg1 takes
    // 1 + 7 = 8.
    static const KtrShape shapes[] = {
        {ktr_dec_byte, "ktr_dec_byte", 0, 1, 4},
        {ktr_dec_short, "ktr_dec_short", 0, 2, 5},
        {ktr_dec_long, "ktr_dec_long", 0, 4, 7},
        {ktr_dec_data3, "ktr_dec_data3", 0, 3, 6},
        {ktr_dec_data4, "ktr_dec_data4", 0, 4, 7},
        {ktr_dec_data6, "ktr_dec_data6", 0, 6, 9},
        {ktr_dec_data8, "ktr_dec_data8", 0, 8, 11},
        {ktr_dec_data9, "ktr_dec_data9", 0, 9, 12},
        {ktr_dec_data10, "ktr_dec_data10", 0, 10, 13},
        {ktr_dec_data12, "ktr_dec_data12", 0, 12, 15},
        {ktr_dec_data32, "ktr_dec_data32", 0, 32, 35},
        {ktr_dec_byte_with_numarg1, "ktr_dec_byte_with_numarg1", 1, 1, 4},
        {ktr_dec_short_with_numarg1, "ktr_dec_short_with_numarg1", 1, 2, 5},
        {ktr_dec_data3_with_numarg1, "ktr_dec_data3_with_numarg1", 1, 3, 6},
        {ktr_dec_data4_with_numarg1, "ktr_dec_data4_with_numarg1", 1, 4, 7},
        {ktr_dec_data7_with_numarg1, "ktr_dec_data7_with_numarg1", 1, 7, 10},
        {ktr_dec_data8_with_numarg1, "ktr_dec_data8_with_numarg1", 1, 8, 11},
        {ktr_dec_byte_vproc, "ktr_dec_byte_vproc", 2, 1, 38},
        {ktr_dec_short_vproc, "ktr_dec_short_vproc", 2, 2, 38},
    };
    for (const KtrShape &s : shapes)
        if (s.decoder == dec)
            return &s;
    return nullptr;
}
