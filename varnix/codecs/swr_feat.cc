// Switcher feature decoders and the frame-memory and auto-load decoders.
#include "varnix/codecs/swr_feat.h"

#include "common/framing.h"
#include "varnix/codecs/swr_dec.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/codec_needs.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Decodes the switcher messages that need more than a plain value: checked indexes, bit-coded
// ports, runs of entries, text, and events passed on to clients. Decoders that mirror state work
// out an item address from the leading data bytes and let value_item or header act on it by mode.
// Event decoders ignore the unit and, for WR_DATA, format text for client queues or status
// reports, or call a tally. Several read message bytes in front of data, such as the host, so data
// must point into a whole message. ktr_feature_need gives the data bytes each decoder needs and
// has to follow its layout.
uint32_t FMemHDDEvent_cid, FMemAutoExtract_cid, FMemFieldInvert_cid, FMemFolderMoveStill_cid,
    FMemAncillaryPlaybackEnable_cid;
// Client sets handed to queue_client_line; each switcher has its own pair, so the host id decides
// which one gets a line.
uint32_t AutoLoadExist_SWR1_cid, AutoLoadExist_SWR2_cid, AutoLoadStart_SWR1_cid, AutoLoadStart_SWR2_cid;

namespace {

// Bound for the bank index of several decoders below. Others use KTR_SETUP_MES, so check which one
// a table was laid out for before sharing code.
constexpr unsigned ME_BANKS = 8;

MirrorItemHeader *head(unsigned char *item) { return reinterpret_cast<MirrorItemHeader *>(item); }

// Notes a new value in the header: inquiry answered, send needed, and needsend reloaded from
// refcount. MIF_ZEKINQUIRY is not touched, so callers can still test it in *flags afterwards.
void mark(unsigned char *item, unsigned char *flags)
{
    MirrorItemHeader *h = head(item);
    h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
    h->needsend = h->refcount;
    *flags = h->flags;
}

// Header modes 0-5, 8-10 and 12 (and 14-16 for the editor's items).
void header(int mode, unsigned char *item, unsigned char *flags, bool editor = false)
{
    // Modes outside this list do nothing and leave *flags alone. WR_DATA and RD_DATA never arrive
    // here from the decoders, which handle them first. The header routine gets a null data
    // pointer, since no value is moved.
    if ((mode >= 0 && mode <= 5) || mode == RD_FLAG || mode == ADD_REFCOUNT || mode == SUB_REFCOUNT ||
        mode == SUB_SENDCOUNT || (editor && mode >= WR_ZEKINQUIRY_ON && mode <= RD_ZEKINQUIRY))
        ktr_dec_ktrbhead(mode, item, nullptr, flags);
}

// How value_item stores a value: unchanged, or as a native 16-bit number taken from big-endian
// bytes.
enum Conv { RAW, BE16 };

// Standard write of width bytes from val (converted), or copy out to val.
int value_item(int mode, unsigned char *item, unsigned char *val, unsigned width, Conv conv, unsigned char *flags,
               int result)
{
    // The caller must have checked its indexes, as item is used at once. For BE16 exactly two
    // bytes are stored and width matters only to the read.
    if (mode == WR_DATA) {
        mark(item, flags);
        if (conv == BE16) {
            uint16_t v = get_be16(val);
            memcpy(item + 3, &v, 2);
        } else {
            memcpy(item + 3, val, width);
        }
    } else if (mode == RD_DATA) {
        *flags = head(item)->flags;
        // No conversion on the way out: a BE16 item comes back in native byte order.
        memcpy(val, item + 3, width);
    } else {
        header(mode, item, flags);
    }
    // The same result is returned for every mode, so it does not tell whether data was moved.
    return result;
}

// Traces the index bytes before they are checked, so a refused index still shows in the log.
void trace_index(const char *name, const unsigned char *data, int n)
{
    // Skips the formatting work unless the lowest log level is on.
    if (log_get_loglevel() > 0)
        return;
    char t[64] = "";
    for (int i = 0; i < n; i++) {
        char b[8];
        snprintf(b, sizeof b, " %02X", data[i]);
        // Each byte takes three characters; the bound keeps room for the ending zero, so an
        // overlong list would be cut short.
        strncat(t, b, sizeof t - strlen(t) - 1);
    }
    Log_Output(0, LOGMOD_KTR_DEC_INDEX_TRACE, "%s: index [%s ].", name, t);
}

// Side-table switcher: host id 2 is switcher 2 (1), any other switcher 1.
unsigned swr_of(unsigned host) { return host == 2 ? 1 : 0; }

// Input or output port 1-8 from a byte with a single bit; 0 when not.
unsigned gpi_port(unsigned char b)
{
    // Exactly one bit may be set: 0x08 gives port 4, while 0x00 and 0x03 both give 0. Callers
    // treat 0 as a refusal.
    for (unsigned n = 1; n <= 8; n++)
        if (b == (1u << (n - 1)))
            return n;
    return 0;
}

// Zero-based, and further bits are ignored: 0x0C gives 2. This differs from gpi_port, which counts
// from 1 and refuses a byte with two bits. Zero gives -1.
int lowest_bit(unsigned char b)
{
    for (int i = 0; i < 8; i++)
        if (b & (1u << i))
            return i;
    return -1;
}

} // namespace

// ---- kind 1 ------------------------------------------------------------------

int ktr_dec_meconfig(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    // One index byte, then one value byte. Items are 4 bytes, header plus value, so bank 2 lies 8
    // past the offset.
    trace_index("ktr_dec_meconfig", data, 1);
    if (data[0] >= ME_BANKS)
        return -1;
    return value_item(mode, unit + offset + data[0] * 4u, data + 1, 1, RAW, flags, 1);
}

int ktr_dec_bustoggle(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    trace_index("ktr_dec_bustoggle", data, 1);
    // Refused before an address is formed, so neither the mirror nor *flags changes.
    if (data[0] >= ME_BANKS)
        return -1;
    return value_item(mode, unit + offset + data[0] * 4u, data + 1, 1, RAW, flags, 1);
}

int ktr_dec_screenformat(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    // Same layout as ktr_dec_meconfig: bank in data[0], value in data[1].
    trace_index("ktr_dec_screenformat", data, 1);
    if (data[0] >= ME_BANKS)
        return -1;
    return value_item(mode, unit + offset + data[0] * 4u, data + 1, 1, RAW, flags, 1);
}

namespace {
// me x a + index x b, value at data[vpos]; me < mes and index < n.
int me_indexed(const char *name, int mode, unsigned char *unit, unsigned offset, unsigned char *data,
               unsigned char *flags, unsigned mes, unsigned me_stride, unsigned n, unsigned stride)
{
    trace_index(name, data, 2);
    // Both limits belong to the table's layout: me_stride has to be n x stride, or neighbouring
    // rows would overlap or leave gaps.
    if (data[0] >= mes || data[1] >= n)
        return -1;
    return value_item(mode, unit + offset + data[0] * me_stride + data[1] * stride, data + 2, 1, RAW, flags, 1);
}
} // namespace

// Six 4-byte items make a 24-byte row: row 1, index 2 lies at 24 + 8 = 32.
int ktr_dec_meoutputassign(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return me_indexed("ktr_dec_meoutputassign", mode, unit, offset, data, flags, KTR_SETUP_MES, 24, 6, 4);
}

// Five items of 4 bytes per row. The row limit is ME_BANKS here, not KTR_SETUP_MES.
int ktr_dec_dskautodropmode(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return me_indexed("ktr_dec_dskautodropmode", mode, unit, offset, data, flags, ME_BANKS, 20, 5, 4);
}

// Fifteen items of 4 bytes make the 60-byte row.
int ktr_dec_pgmpvwbkgdbusassign(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                                unsigned char *flags)
{
    return me_indexed("ktr_dec_pgmpvwbkgdbusassign", mode, unit, offset, data, flags, KTR_SETUP_MES, 60, 15, 4);
}

// Has a third index, so it cannot use me_indexed. Five 4-byte items make 20, and fifteen of those
// groups make 300: indexes 1, 2, 3 give 300 + 40 + 12 = 352.
int ktr_dec_pgmpvwkeysetup(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    trace_index("ktr_dec_pgmpvwkeysetup", data, 3);
    if (data[0] >= KTR_SETUP_MES || data[1] >= 15 || data[2] >= 5)
        return -1;
    return value_item(mode, unit + offset + data[0] * 300u + data[1] * 20u + data[2] * 4u, data + 3, 1, RAW, flags,
                      1);
}

// Nine items of 4 bytes make the 36-byte row.
int ktr_dec_keypvwmode(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return me_indexed("ktr_dec_keypvwmode", mode, unit, offset, data, flags, KTR_SETUP_MES, 36, 9, 4);
}

// Same row shape as ktr_dec_dskautodropmode, but with KTR_SETUP_MES rows.
int ktr_dec_dskbussignalassign(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags)
{
    return me_indexed("ktr_dec_dskbussignalassign", mode, unit, offset, data, flags, KTR_SETUP_MES, 20, 5, 4);
}

// Four rows of eight 4-byte items, hence 32 per row.
int ktr_dec_vqechassign(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    trace_index("ktr_dec_vqechassign", data, 2);
    if (data[0] > 3 || data[1] > 7)
        return -1;
    return value_item(mode, unit + offset + data[0] * 32u + data[1] * 4u, data + 2, 1, RAW, flags, 1);
}

// Ports 0-4 are accepted, one 4-byte item each; a higher number is printed and refused with -1.
int ktr_dec_remoteassign(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    trace_index("ktr_dec_remoteassign", data, 1);
    if (data[0] > 4) {
        printf("ktr_dec_remoteassign: illegal Remote Port No. == [%d].\n", data[0]);
        return -1;
    }
    return value_item(mode, unit + offset + data[0] * 4u, data + 1, 1, RAW, flags, 1);
}

// Each port holds 49 buses (0-48) of 4 bytes, 196 in all. Port 2, bus 3 lies at 392 + 12 = 404.
int ktr_dec_auxcontrol(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    trace_index("ktr_dec_auxcontrol", data, 2);
    if (data[0] > 4) {
        printf("ktr_dec_auxcontrol: illegal Remote Port No. == [%d].\n", data[0]);
        return -1;
    }
    if (data[1] > 48) {
        printf("ktr_dec_auxcontrol: illegal Bus Name No. == [%d].\n", data[1]);
        return -1;
    }
    return value_item(mode, unit + offset + data[0] * 196u + data[1] * 4u, data + 2, 1, RAW, flags, 1);
}

// A single item: data[0] takes no part in the address and is not checked; the value is data[1].
int ktr_dec_vqelextprockey(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return value_item(mode, unit + offset, data + 1, 1, RAW, flags, 1);
}

// The port arrives as a single bit and is counted from 1, so port 1 lies one 4-byte step past the
// offset. A bad port is logged and returns 0, not the -1 used by the index checks above.
int ktr_dec_GpiInTrriger(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned n = gpi_port(data[0]);
    if (n == 0) {
        Log_Output(3, LOGMOD_KTR_DEC_GPIINTRRIGER,
                   "ktr_dec_GpiInTrriger: illegal GPI Input Port No. = [%d] .", data[0]);
        return 0;
    }
    return value_item(mode, unit + offset + 4 * n, data + 1, 1, RAW, flags, 1);
}

// The item lies a fixed 4 bytes past the offset; no index byte is sent, so the value is data[0].
int ktr_dec_kfpathXpt(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return value_item(mode, unit + offset + 4, data, 1, RAW, flags, 1);
}

// As ktr_dec_kfpathXpt, one 4-byte item further on.
int ktr_dec_kfpathtype(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return value_item(mode, unit + offset + 8, data, 1, RAW, flags, 1);
}

// ---- kind 2 ------------------------------------------------------------------

int ktr_dec_wipesoftedgedefault(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                                unsigned char *flags)
{
    // This leading byte makes the message a no-op in every mode: nothing is stored and *flags is
    // not set.
    if (data[0] == 0x80)
        return 0;
    if (data[1] >= ME_BANKS)
        return -1;
    // The bank is data[1], not data[0]. Items are 5 bytes: three of header and a native 16-bit
    // value.
    return value_item(mode, unit + offset + data[1] * 5u, data + 2, 2, BE16, flags, 2);
}

// Four rows of five 5-byte items, so a row is 25 bytes: indexes 2 and 3 give 50 + 15 = 65.
int ktr_dec_sideflags_width(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                            unsigned char *flags)
{
    if (data[0] > 3 || data[1] > 4)
        return -1;
    return value_item(mode, unit + offset + data[0] * 25u + data[1] * 5u, data + 2, 2, BE16, flags, 2);
}

int ktr_dec_ptnmodifier(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    // Only listed pairs of the first two bytes are accepted: 0x28 with 0x12 passes, 0x28 with 0x05
    // does not. The pair does not enter the address; the caller's offset must already reflect it.
    unsigned a = data[0], b = data[1];
    bool ok = (a == 0x28 && ((b >= 1 && b <= 4) || (b >= 0x11 && b <= 0x14) || (b >= 0x51 && b <= 0x54) ||
                             (b >= 0x61 && b <= 0x64))) ||
              (a == 0x36 && b == 1);
    // The element must lie in the 20-byte places the address map gives.
    if (!ok || data[3] >= KTR_PTNMOD_ELEMENTS)
        return -1;
    // The item fills 5 of the 20 bytes in each place. data[2] is not looked at, and the value
    // starts at data[4].
    return value_item(mode, unit + offset + data[3] * 20u, data + 4, 2, BE16, flags, 2);
}

// Three raw bytes per port in 6-byte items. Ports count from 1, so port 1 lies at 6 and port 8 at
// 48.
int ktr_dec_GpiOutTrriger(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned n = gpi_port(data[0]);
    if (n == 0) {
        Log_Output(3, LOGMOD_KTR_DEC_GPIOUTTRRIGER,
                   "ktr_dec_GpiOutTrriger: illegal GPI Input Port No. = [%d] .", data[0]);
        return 0;
    }
    return value_item(mode, unit + offset + 6 * n, data + 1, 3, RAW, flags, 3);
}

int ktr_dec_GpiInOutAction(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                           unsigned char *flags)
{
    unsigned n = gpi_port(data[0]);
    if (n == 0) {
        Log_Output(3, LOGMOD_KTR_DEC_GPIINOUTACTION,
                   "ktr_dec_GpiInOutAction: illegal GPI Input Port No. = [%d] .", data[0]);
        return 0;
    }
    unsigned action = data[1];
    // Actions count from 1 as ports do; the address below has an unused place for number 0 in
    // both.
    if (action < 1 || action > 8) {
        Log_Output(3, LOGMOD_KTR_DEC_GPIINOUTACTION,
                   "ktr_dec_GpiInOutAction: illegal Action ID. = [%d] port no = %d.", action, n);
        return 0;
    }
    // Nine 7-byte places (0-8) make 63 per port. Port byte 0x02 is port 2, and with action 3 the
    // item lies at 126 + 21 = 147.
    return value_item(mode, unit + offset + 63 * n + 7 * action, data + 2, 4, RAW, flags, 4);
}

// Port, action and option are checked in that order; each failure is logged and returns 0 with
// nothing stored.
int ktr_dec_FCInOutAction(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned n = gpi_port(data[0]);
    if (n == 0) {
        Log_Output(3, LOGMOD_KTR_DEC_FCINOUTACTION,
                   "ktr_dec_FCInOutAction: illegal GPI Input Port No. = [%d] .", data[0]);
        return 0;
    }
    unsigned action = data[1], option = data[2];
    if (action < 1 || action > 8) {
        Log_Output(3, LOGMOD_KTR_DEC_FCINOUTACTION,
                   "ktr_dec_FCInOutAction: illegal Action ID. = [%d] port no = %d.", action, n);
        return 0;
    }
    if (option > 1) {
        Log_Output(3, LOGMOD_KTR_DEC_FCINOUTACTION,
                   "ktr_dec_FCInOutAction: illegal Action ID. = [%d] port no = %d Option no = [%d].", action,
                   n, option);
        return 0;
    }
    // Two 5-byte options make 10 per action, and nine action places make 90 per port. Port 1,
    // action 2, option 1 lies at 90 + 20 + 5 = 115. The two value bytes stay in message order.
    return value_item(mode, unit + offset + 90 * n + 10 * action + 5 * option, data + 3, 2, RAW, flags, 2);
}

namespace {
// Shared by the three link decoders. The port is the lowest set bit counted from 0, so bit 0 uses
// the item right at the offset, unlike the gpi_port tables. stride must be width plus the three
// header bytes.
int link_port(const char *name, int mode, unsigned char *unit, unsigned offset, unsigned char *data,
              unsigned char *flags, unsigned stride, unsigned width, Conv conv)
{
    int i = lowest_bit(data[0]);
    if (i < 0) {
        printf("%s: illegal Port ID == [0x%02X].\n", name, data[0]);
        return -1;
    }
    return value_item(mode, unit + offset + stride * static_cast<unsigned>(i), data + 1, width, conv, flags,
                      static_cast<int>(width));
}
} // namespace

// 16 + 3 gives the stride of 19; port byte 0x04 is index 2 and lies at 38.
int ktr_dec_gpi_linkmasterevent(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                                unsigned char *flags)
{
    return link_port("ktr_dec_gpi_linkmasterevent", mode, unit, offset, data, flags, 19, 16, RAW);
}

// The only link value stored as a number, converted from big-endian.
int ktr_dec_gpi_linkmasterdelay(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                                unsigned char *flags)
{
    return link_port("ktr_dec_gpi_linkmasterdelay", mode, unit, offset, data, flags, 5, 2, BE16);
}

// 18 raw bytes plus the header give the stride of 21.
int ktr_dec_gpi_linkbusselect(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                              unsigned char *flags)
{
    return link_port("ktr_dec_gpi_linkbusselect", mode, unit, offset, data, flags, 21, 18, RAW);
}

// Output 0-7 comes from data[0]; data[1] is skipped and ten raw bytes follow from data[2].
int ktr_dec_fmem_outselect(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    if (data[0] > 7) {
        printf("ktr_dec_fmem_outselect: illegal FMEM_OUTPUT_ID == [%d].\n", data[0]);
        return -1;
    }
    unsigned char *item = unit + offset + 20u * data[0];
    int r = value_item(mode, item, data + 2, 10, RAW, flags, 10);
    // Zero directly after the ten bytes, so they can be read as text. It fits because each place
    // is 20 bytes and the item proper uses 13. The other modes must not touch it.
    if (mode == WR_DATA)
        item[3 + 10] = 0;
    return r;
}

// Plain item without index bytes: eight raw bytes from data[0].
int ktr_encdec_vqelchallocinfo(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags)
{
    return value_item(mode, unit + offset, data, 8, RAW, flags, 8);
}

// Two raw bytes, kept in message order rather than made into a native number.
int ktr_dec_vqelfmfeed(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return value_item(mode, unit + offset, data, 2, RAW, flags, 2);
}

int ktr_dec_videoformat(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    // Three bytes are moved; the result is 4 in all modes, so value_item's own return is not used.
    value_item(mode, unit + offset, data, 3, RAW, flags, 4);
    return 4;
}

// Handles a run of one-byte items: data[0..1] is the first number, data[2] the count, and the
// values follow.
int ktr_dec_sideflagsaspect(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                            unsigned char *flags)
{
    unsigned first = get_be16(data);
    if (first < 1 || first > 128)
        return -1;
    unsigned n = data[2];
    // Cuts the run at item 128. First 127 with count 5 would reach 131, so n becomes 129 - 127 = 2
    // and items 127 and 128 are done.
    if (first + n > 129)
        n = 129 - first;
    // *flags is overwritten on each pass, so it ends up describing the last item. With a count of
    // zero it is never set and the result is 0.
    for (unsigned k = 0; k < n; k++)
        value_item(mode, unit + offset + (first + k) * 4, data + 3 + k, 1, RAW, flags, 1);
    return static_cast<int>(n);
}

namespace {
int buslink(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags, int epos)
{
    // The entry number is read at epos, but the six stored bytes start at data[1] in both layouts,
    // so the entry number is kept as part of the value.
    unsigned t = data[0], e = get_be16(data + epos);
    // Tables 0-7 and entries 1-128 have places in the address map.
    if (t >= KTR_BUSLINK_TABLES || e < 1 || e > 128)
        return -1;
    // Entries are 9 bytes and 128 of them make a 1152-byte table. Table 1, entry 2 lies at 1152 +
    // 9 = 1161.
    int r = value_item(mode, unit + offset + t * 1152 + (e - 1) * 9, data + 1, 6, RAW, flags, 6);
    // Only a write is reported onward, after the mirror holds the new value. The host byte is at
    // data[-5].
    if (mode == WR_DATA)
        ktr_dec_buslink_intlink_tally(178, swr_of(data[-5]), t, e, get_be16(data + 5), 0, 0, 0, 0);
    return r;
}
} // namespace

// Entry number in data[1..2], the first of the three stored pairs.
int ktr_dec_buslinktableslaveinfo(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                                  unsigned char *flags)
{
    return buslink(mode, unit, offset, data, flags, 1);
}

// Entry number in data[3..4], the second stored pair, so even a read needs five data bytes.
int ktr_dec_buslinktableinfo(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                             unsigned char *flags)
{
    return buslink(mode, unit, offset, data, flags, 3);
}

// ---- kind 3 ------------------------------------------------------------------

int ktr_dec_regionconfig(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    // Regions count from 1 in the message and from 0 in the mirror; a zero must be refused or r -
    // 1 would wrap.
    unsigned r = data[0];
    if (r < 1 || r > KTR_REGIONCONFIG_ELEMENTS)
        return -1;
    unsigned char *item = unit + offset + (r - 1) * 131;
    char *text = reinterpret_cast<char *>(item + 3);
    if (mode == WR_DATA) {
        // The message count covers three address bytes and the region byte as well as the text, so
        // a count of 9 means 5 characters. Below 5 there is no text.
        int count = data[-4];
        int len = count < 5 ? 0 : count - 4;
        // One of the 128 value bytes is kept for the ending zero.
        if (len > 127)
            len = 127;
        mark(item, flags);
        memcpy(text, data + 1, static_cast<size_t>(len));
        text[len] = '\0';
        // An empty text still returns 1, the same as the read below, which answers with a single
        // zero byte.
        return len == 0 ? 1 : len;
    }
    if (mode == RD_DATA) {
        *flags = head(item)->flags;
        // The search is bounded, so a stored text that fills its space cannot run into the next
        // item.
        size_t len = strnlen(text, 127);
        if (len == 0) {
            data[1] = 0;
            return 1;
        }
        // No ending zero is added here; the returned length marks the end.
        memcpy(data + 1, text, len);
        return static_cast<int>(len);
    }
    header(mode, item, flags);
    return 0;
}

int ktr_dec_modelname(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned char *item = unit + offset;
    if (mode == WR_DATA) {
        // The length is the message count less three address bytes: a count of 13 gives 10
        // characters, and at most 80 are kept.
        int len = data[-4] - 3;
        if (len < 0)
            len = 0;
        if (len > 80)
            len = 80;
        mark(item, flags);
        // Clears all 81 bytes first, so a shorter name leaves no tail of the old one and is
        // zero-ended even at 80 characters.
        memset(item + 3, 0, 81);
        memcpy(item + 3, data, static_cast<size_t>(len));
        return len;
    }
    if (mode == RD_DATA) {
        *flags = head(item)->flags;
        size_t len = strnlen(reinterpret_cast<const char *>(item + 3), 80);
        memcpy(data, item + 3, len);
        // Adds a zero that the returned length does not count, so data must have room for 81
        // bytes.
        data[len] = 0;
        return static_cast<int>(len);
    }
    header(mode, item, flags);
    return 0;
}

// ---- kind 4 ------------------------------------------------------------------

int ktr_dec_outassign_reentry(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    // Nothing is mirrored, so the other modes have nothing to do and return 0.
    if (mode != WR_DATA)
        return 0;
    // Reported as class 1, with data[0] as the output and data[1] as the number. The host is at
    // data[-5], one place nearer than for decoders that read data[-6].
    return sys_dec_swroutassigntally(swr_of(data[-5]), data[0], 1, data[1]);
}

int ktr_dec_outassign_aux(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    // Only class 9 carries a number, in data[2]. Classes 7 and 8 pass 0, and their messages may be
    // one byte shorter, as ktr_feature_need allows.
    int cls = data[1];
    if (cls != 7 && cls != 8 && cls != 9)
        return -1;
    return sys_dec_swroutassigntally(swr_of(data[-5]), data[0], cls, cls == 9 ? data[2] : 0);
}

int ktr_dec_xptsource_color(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    // data[4] is taken as signed, so 0xFF is passed on as -1. data[3] is not used.
    return sys_dec_xptsourcecolortally(swr_of(data[-5]), get_be16(data + 1), data[0],
                                       static_cast<signed char>(data[4]));
}

// Reports the event with the host only; no data byte is read. Modes other than WR_DATA return -1
// here, not 0.
int ktr_dec_errorstatus(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    printf("ktr_dec_errorstatus: Host = 0x%2x \n", data[-5]);
    send_statusreport(10, data[-5], nullptr);
    return 0;
}

int ktr_dec_fileprocessprogress(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    char text[16];
    // Two big-endian numbers as four hex digits each: 00 0A 01 00 gives "000A,0100". That is nine
    // characters, well inside the buffer.
    snprintf(text, sizeof text, "%04X,%04X", get_be16(data), get_be16(data + 2));
    send_statusreport(13, data[-6], text);
    return 0;
}

// ---- kind 5 ------------------------------------------------------------------

int ktr_dec_xptsource_name(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                           unsigned char *flags)
{
    unsigned cls = data[0], signal = get_be16(data + 1);
    // Has to be tested before the lookup below, where signal is the table index.
    if (signal >= 200) {
        Log_Output(3, LOGMOD_KTR_DEC_XPTSOURCE_NAME, "ktr_dec_xptsource_name: illegal primary No. = [0x%02X].", signal);
        return 0;
    }
    // The table gives a slot counted from 1. Zero, negative or over 128 means the signal has no
    // item, and the call returns -1.
    int slot = sigconvert_tbl[signal];
    if (slot <= 0 || slot > 128) {
        Log_Output(3, LOGMOD_KTR_DEC_XPTSOURCE_NAME, "ktr_dec_xptsource_name: invalid signum [%d].", slot - 1);
        return -1;
    }
    // Each item is 22 bytes: the header, three leading bytes and a 16-byte name.
    unsigned char *item = unit + offset + static_cast<unsigned>(slot - 1) * 22;
    if (mode == WR_DATA) {
        // Works on a copy of the flags: this write does not call mark, so the stored header stays
        // as it was and only the reply flags can lose MIF_ZEKINQUIRY.
        unsigned char rep = head(item)->flags;
        if ((rep & MIF_ZEKINQUIRY) && memcmp(item + 3, data, 19) == 0)
            rep = static_cast<unsigned char>(rep & ~MIF_ZEKINQUIRY);
        *flags = rep;
        // The comparison above needs the old bytes, so the store comes after it.
        memset(item + 3, 0, 19);
        memcpy(item + 3, data, 19);
        // One byte longer than the name and zeroed, so a full 16-character name still ends in a
        // zero.
        char name[17] = {};
        memcpy(name, data + 3, 16);
        return sys_dec_xptsourcenametally(swr_of(data[-5]), signal, static_cast<int>(cls), name);
    }
    if (mode == RD_DATA) {
        *flags = head(item)->flags;
        memcpy(data, item + 3, 19);
        // Returns the length of the name alone, although all 19 bytes were copied. item + 6 is the
        // name behind the three leading bytes.
        return static_cast<int>(strnlen(reinterpret_cast<const char *>(item + 6), 16));
    }
    header(mode, item, flags, true);
    return 0;
}

int ktr_dec_xptassign(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    // The first pair is at data[1..2]; the count is the sum of data[0] and data[3..4].
    unsigned first = get_be16(data + 1);
    if (first < 1 || first > 128) {
        Log_Output(3, LOGMOD_KTR_DEC_XPTASSIGN, "ktr_dec_xptassign: illegal primary No. = [0x%02X].", first);
        return 0;
    }
    unsigned n = data[0] + get_be16(data + 3);
    int sum = 0;
    bool changed = false;
    unsigned sw = swr_of(data[-5]);
    // The items end at pair 128: entries beyond it touch nothing (the
    // message need not hold them). Reported ones are refused as the
    // tally refuses a pair past 128, -1 each, in one log line.
    if (first + n > 129) {
        // First 120 with 20 pairs would end at 139: 11 are cut, 9 are handled, and on a write the
        // sum starts at -11.
        unsigned cut = first + n - 129;
        n = 129 - first;
        if (mode == WR_DATA) {
            Log_Output(3, LOGMOD_KTR_DEC_XPTASSIGN, "ktr_dec_xptassign: pairs [%u] to [%u] beyond 128, refused.", 129u,
                       128 + cut);
            sum -= static_cast<int>(cut);
        }
    }
    for (unsigned k = 0; k < n; k++) {
        unsigned pair = first + k;
        // Items are 9 bytes, header plus a six-byte entry, and pairs count from 1. Entries start
        // behind the five leading data bytes.
        unsigned char *item = unit + offset + (pair - 1) * 9;
        unsigned char *entry = data + 5 + 6 * k;
        if (mode == WR_DATA) {
            unsigned char rep = head(item)->flags;
            // Looks for a real difference among items under a MIF_ZEKINQUIRY. After the first one
            // the answer is settled and the comparison is skipped.
            if (!changed && (rep & MIF_ZEKINQUIRY)) {
                if (memcmp(item + 3, entry, 6) == 0)
                    rep = static_cast<unsigned char>(rep & ~MIF_ZEKINQUIRY);
                else
                    changed = true;
            }
            *flags = rep;
            // Stored after the comparison and without mark, so the item's header is unchanged by
            // the write.
            memcpy(item + 3, entry, 6);
            // The numbers in entry[2..3] and entry[4..5] are paired with entry[0] and entry[1].
            // The tally results add up to the return value.
            sum += sys_dec_xptassigntally(sw, pair, get_be16(entry + 2), entry[0], get_be16(entry + 4), entry[1]);
        } else if (mode == RD_DATA) {
            *flags = head(item)->flags;
            // Entries go back to the places they hold in the message, so data must have room for
            // five bytes plus six per pair.
            memcpy(entry, item + 3, 6);
            sum += 6;
        } else {
            header(mode, item, flags, true);
        }
    }
    // *flags holds only the last pair's state by now. If an earlier pair differed, the bit is put
    // back so that the change is not lost.
    if (mode == WR_DATA && changed)
        *flags = static_cast<unsigned char>(*flags | MIF_ZEKINQUIRY);
    return sum;
}

int ktr_dec_functionlist(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned char *item = unit + offset;
    if (mode == WR_DATA) {
        // Sets *flags, so it has to run before the test below; the comparison in turn has to run
        // before the store.
        mark(item, flags);
        if ((*flags & MIF_ZEKINQUIRY) && memcmp(item + 3, data, 32) == 0)
            *flags = static_cast<unsigned char>(*flags & ~MIF_ZEKINQUIRY);
        memcpy(item + 3, data, 32);
        unsigned host = data[-6];
        // Sent from the mirror, so this must follow the memcpy.
        ifd_send_funclist_swr_to_tolm(static_cast<int>(host), item + 3);
        // Marks the initial read as answered for this switcher, only from 0 to 1, so a later state
        // is kept.
        int32_t &read = KtrInitReadInfo[swr_of(host)];
        if (read == 0)
            read = 1;
    } else if (mode == RD_DATA) {
        *flags = head(item)->flags;
        memcpy(data, item + 3, 32);
    } else {
        header(mode, item, flags, true);
    }
    return 32;
}

// ---- kind 6 ------------------------------------------------------------------

int ktr_dec_ssstorerecall(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    // The layouts differ: a write has the value in data[0] and the mask in data[1..2], while other
    // modes have the mask in data[0..1].
    if (mode == WR_DATA) {
        unsigned mask = data[1] * 256u + data[2];
        // One value goes to every item whose mask bit is set: mask 0x0005 writes items 0 and 2, at
        // 0 and 8 past the offset. With an empty mask *flags is not set.
        for (unsigned i = 0; i < 16; i++)
            if (mask & (1u << i)) {
                unsigned char *item = unit + offset + 4 * i;
                mark(item, flags);
                item[3] = data[0];
            }
        return 1;
    }
    unsigned mask = data[0] * 256u + data[1];
    int at = 2;
    for (unsigned i = 0; i < 16; i++) {
        if (!(mask & (1u << i)))
            continue;
        unsigned char *item = unit + offset + 4 * i;
        if (mode == RD_DATA) {
            // Values are packed behind the mask, one per set bit from the lowest up, so up to 16
            // bytes are written from data[2].
            data[at++] = item[3];
            *flags = head(item)->flags;
        } else {
            header(mode, item, flags);
        }
    }
    // Returns 1 however many items were read.
    return 1;
}

// ---- frame memory ------------------------------------------------------------

namespace {
// Folds two block ranges into one run of banks: 0 and up stay as they are, and 128 and up follow
// directly, so 129 becomes KTR_FMEM_BLOCKS + 1. Anything else is -1.
int fmem_bank(unsigned b)
{
    if (b < KTR_FMEM_BLOCKS)
        return static_cast<int>(b);
    if (b >= 128 && b < 128 + KTR_FMEM_BLOCKS)
        return static_cast<int>(b - 128 + KTR_FMEM_BLOCKS);
    return -1;
}
} // namespace

int ktr_dec_fmemregisterstatus(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags)
{
    int bank = fmem_bank(data[0]);
    if (bank < 0) {
        Log_Output(3, LOGMOD_KTR_DEC_FMEMREGISTERSTATUS,
                   "ktr_dec_fmemregisterstatus: illegal register block [%d].", data[0]);
        return -1;
    }
    // 16 value bytes plus the header make 19 per bank.
    unsigned char *item = unit + offset + static_cast<unsigned>(bank) * 19;
    if (mode == WR_DATA) {
        mark(item, flags);
        // The bytes are stored in reverse: data[1] lands in item[18] and data[16] in item[3].
        for (int i = 0; i < 16; i++)
            item[3 + 15 - i] = data[1 + i];
    } else if (mode == RD_DATA) {
        *flags = head(item)->flags;
        memcpy(data + 1, item + 3, 16);
    } else {
        header(mode, item, flags);
    }
    return 16;
}

int ktr_dec_fmemfolderstatus(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                             unsigned char *flags)
{
    int bank = fmem_bank(data[0]);
    if (bank < 0)
        return -1;
    // 128 raw bytes plus the header make 131 per bank, with the same block numbering as the
    // register status.
    return value_item(mode, unit + offset + static_cast<unsigned>(bank) * 131, data + 1, 128, RAW, flags, 128);
}

// Twelve folders (0-11) of 11 bytes: the header and an eight-byte name.
int ktr_dec_fmemfoldernamesense(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                                unsigned char *flags)
{
    if (data[0] > 11)
        return -1;
    return value_item(mode, unit + offset + data[0] * 11u, data + 1, 8, RAW, flags, 8);
}

// Sixteen rows of two 11-byte names, 22 per row: indexes 3 and 1 give 66 + 11 = 77.
int ktr_dec_hdddirectoryname(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                             unsigned char *flags)
{
    if (data[0] > 15 || data[1] > 1)
        return -1;
    return value_item(mode, unit + offset + data[0] * 22u + data[1] * 11u, data + 2, 8, RAW, flags, 8);
}

// Same two indexes as ktr_dec_hdddirectoryname, with 5-byte items holding a native 16-bit number.
int ktr_dec_fmem_hddfilenum(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                            unsigned char *flags)
{
    if (data[0] > 15 || data[1] > 1)
        return -1;
    return value_item(mode, unit + offset + data[0] * 10u + data[1] * 5u, data + 2, 2, BE16, flags, 2);
}

int ktr_dec_fmemcreateclipdata(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags)
{
    // A write meant for another panel is dropped with 0. Unit ids count from 1 and wrap at eight,
    // so units 1 and 9 both answer to 0. Other modes skip the test.
    if (mode == WR_DATA && data[0] != ((static_cast<unsigned>(pnl_read_unitid()) - 1) & 7))
        return 0;
    // data[0] only selects the panel; the value is the next byte, stored as a plain byte item.
    return ktr_dec_byte(mode, unit, offset, data + 1, flags);
}

// Scales 0-65535 to 0-100, rounding down: 32768 gives 50 and only 65535 gives 100.
int ktr_fmem_percent(unsigned p)
{
    unsigned long product = static_cast<unsigned long>(p) * 100;
    // Anything started shows at least 1: 655 x 100 = 65500 would otherwise round down to 0. A true
    // zero stays 0.
    if (p > 0 && product < 65535)
        return 1;
    return static_cast<int>(product / 65535);
}

namespace {


// Unit prefix number of a host id: 16 or 32; -1 for another host.
int prefix_of(unsigned host) { return host == 1 ? 16 : host == 2 ? 32 : -1; }

// out needs n + 1 bytes. Message text has no ending zero of its own, so one is added.
void chars(char *out, const unsigned char *src, int n)
{
    memcpy(out, src, static_cast<size_t>(n));
    out[n] = '\0';
}

// Shared by the decoders that queue client lines. Each call overwrites it, so a line has to be
// formatted and queued before another of them runs.
char Line[1200];

} // namespace

// Names the event from the command byte at data[-1]; the host at data[-6] gives the prefix.
int ktr_dec_fmem_hddevent(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    int prefix = prefix_of(data[-6]);
    const char *text = nullptr;
    unsigned cmd2 = data[-1];
    switch (cmd2) {
    case 26:
        text = "Frame Mem@External HDD@Restore#";
        break;
    case 27:
        text = "Frame Mem@External HDD@Restore Cancel#";
        break;
    case 28:
        text = "Frame Mem@External HDD@Backup#";
        break;
    case 29:
        text = "Frame Mem@External HDD@Backup Cancel#";
        break;
    case 30:
        text = "Frame Mem@External HDD@Format#";
        break;
    case 42:
        text = "Frame Mem@External HDD@Restore Append#";
        break;
    case 44:
        text = "Frame Mem@External HDD@Backup Append#";
        break;
    case 46:
        text = "Frame Mem@External HDD@15 Partition Format#";
        break;
    default:
        break;
    }
    // Checked before formatting: an unknown host or command queues nothing.
    if (prefix < 0 || text == nullptr)
        return -1;
    // The two format commands report data[0]. The rest report data[1] as a signed number unless it
    // is zero: 03 FE gives -2 for a restore but 3 for a format.
    int value = (cmd2 == 30 || cmd2 == 46 || data[1] == 0) ? data[0] : static_cast<signed char>(data[1]);
    snprintf(Line, sizeof Line, "%d@%s%d\r\n", prefix, text, value);
    if (log_get_loglevel() <= 2)
        Log_Output(2, LOGMOD_KTR_DEC_FMEM_HDDEVENT,
                   "ktr_dec_fmem_hddevent: %s data = [%02X %02X].", Line, data[0], data[1]);
    queue_client_line(FMemHDDEvent_cid, Line, "");
    return 0;
}

namespace {
// Common tail of the two progress decoders; a null text means the command was not known. Bytes 00
// 05 80 00 from host 1 end in "5,50,0" after the "16@" prefix and text.
int progress_line(unsigned char *data, uint32_t clients, const char *text)
{
    int prefix = prefix_of(data[-6]);
    if (prefix < 0 || text == nullptr)
        return -1;
    snprintf(Line, sizeof Line, "%d@%s%d,%d,0\r\n", prefix, text, get_be16(data), ktr_fmem_percent(get_be16(data + 2)));
    queue_client_line(clients, Line, "");
    return 0;
}
} // namespace

int ktr_dec_fmem_hddprogress(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    const char *text = nullptr;
    // An unlisted command leaves text null, which progress_line turns into -1.
    switch (data[-1]) {
    case 0x48:
        text = "Frame Mem@External HDD@Progress Restore#";
        break;
    case 0x49:
        text = "Frame Mem@External HDD@Progress Backup#";
        break;
    case 0x4A:
        text = "Frame Mem@External HDD@Progress Format#";
        break;
    default:
        break;
    }
    return progress_line(data, FMemHDDEvent_cid, text);
}

// Same data layout as the HDD progress, but the lines go to the clients of FMemAutoExtract_cid.
int ktr_dec_fmem_autoextractprogress(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    const char *text = nullptr;
    switch (data[-1]) {
    case 0x50:
        text = "Frame Mem@Progress Post-Process#";
        break;
    case 0x51:
        text = "Frame Mem@Clip@Progress AutoExtract#";
        break;
    case 0x52:
        text = "Frame Mem@External Device@Progress Backup to DDR/VTR#";
        break;
    case 0x53:
        text = "Frame Mem@External Device@Progress Restore from DDR/VTR#";
        break;
    default:
        break;
    }
    return progress_line(data, FMemAutoExtract_cid, text);
}

int ktr_dec_fmem_autoextractevent(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    int prefix = prefix_of(data[-6]);
    // Only command 0x30 is taken; the host must be one of the two switchers.
    if (prefix < 0 || data[-1] != 0x30)
        return -1;
    char name[6];
    // The five name bytes are copied so that they can be zero-ended; data[5] follows as a signed
    // number.
    chars(name, data, 5);
    snprintf(Line, sizeof Line, "%d@%s%s,%d\r\n", prefix, "Frame Mem@Clip@Auto Extract@Start#", name,
             static_cast<signed char>(data[5]));
    queue_client_line(FMemAutoExtract_cid, Line, "");
    return 0;
}

int ktr_dec_fmem_vtrevent(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    int prefix = prefix_of(data[-6]);
    if (prefix < 0)
        return -1;
    // Values are signed, so 0xFF prints as -1.
    auto s = [data](int i) { return static_cast<int>(static_cast<signed char>(data[i])); };
    // Commands 0x40 and 0x42 use four data bytes and the two cancels only one. ktr_feature_need
    // asks for the same numbers, so keep both in step.
    switch (data[-1]) {
    case 0x40:
        snprintf(Line, sizeof Line, "%d@%s%d,%d,%d,%d\r\n", prefix, "Frame Mem@External Device@Backup to DDR/VTR#",
                 s(0), s(1), s(2), s(3));
        break;
    case 0x42:
        snprintf(Line, sizeof Line, "%d@%s%d,%d,%d,%d\r\n", prefix, "Frame Mem@External Device@Restore from DDR/VTR#",
                 s(0), s(1), s(2), s(3));
        break;
    case 0x41:
        snprintf(Line, sizeof Line, "%d@%s%d\r\n", prefix, "Frame Mem@External Device@Backup to DDR/VTR Cancel#",
                 s(0));
        break;
    case 0x43:
        snprintf(Line, sizeof Line, "%d@%s%d\r\n", prefix, "Frame Mem@External Device@Restore from DDR/VTR Cancel#",
                 s(0));
        break;
    default:
        return -1;
    }
    queue_client_line(FMemAutoExtract_cid, Line, "");
    return 0;
}

int ktr_dec_fmem_fieldinvert(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    // Low byte first here, unlike the big-endian fields elsewhere: data[2] = 0x34 and data[3] =
    // 0x12 print as 0x1234. The line carries no switcher prefix.
    snprintf(Line, sizeof Line, "%s0x%04X\r\n", "Frame Mem@Recall@Field Invert#", data[2] + 256u * data[3]);
    queue_client_line(FMemFieldInvert_cid, Line, "");
    return 0;
}

int ktr_dec_fmemfoldermovestill(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    char name[10];
    chars(name, data + 1, 9);
    // Any nonzero data[0] prints as 1. Nine name bytes follow, then data[10] as an unsigned
    // number.
    snprintf(Line, sizeof Line, "%s%d,%s,%d\r\n", "Frame Mem@Folder@Move Still#", data[0] ? 1 : 0, name, data[10]);
    queue_client_line(FMemFolderMoveStill_cid, Line, "");
    return 0;
}

int ktr_dec_fmemancillaryplaybackenable(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 0;
    char name[6];
    chars(name, data + 1, 5);
    // Same pattern as the folder move, with a five-byte name and the last number in data[6].
    snprintf(Line, sizeof Line, "%s%d,%s,%d\r\n", "Frame Mem@Clip@Ancillary Playback Enable#", data[0] ? 1 : 0, name,
             data[6]);
    queue_client_line(FMemAncillaryPlaybackEnable_cid, Line, "");
    return 0;
}

int ktr_dec_fmemfilenamesense(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    char name[10], text[128], pre[16] = "";
    chars(name, data + 3, 9);
    int prefix = prefix_of(data[-6]);
    // An unknown host does not stop the report; it only goes out without the prefix, where the
    // event decoders return -1.
    if (prefix > 0)
        snprintf(pre, sizeof pre, "%d@", prefix);
    snprintf(text, sizeof text, "%s%s%d,%02X,%s", pre, "Frame Mem@Status@File Name Sense#", get_be16(data), data[2],
             name);
    send_statusreport(15, 0, text);
    return 12;
}

int ktr_dec_fmem_internaltable(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    char name[6], text[128];
    chars(name, data + 5, 5);
    // The order of the text differs from the message: the name at data[5..9] is printed before the
    // number at data[2..3] and the 0 or 1 from data[4].
    snprintf(text, sizeof text, "%s%d,%d,%s,%d,%d", "Frame Mem@Clip@Internal Table#", data[0], data[1], name,
             get_be16(data + 2), data[4] ? 1 : 0);
    send_statusreport(16, 0, text);
    return 10;
}

// ---- auto load -----------------------------------------------------------------

int ktr_dec_autoload_exist_addqueue(unsigned clients, const char *name)
{
    // A null name gives an empty field, so the line keeps its shape.
    snprintf(Line, sizeof Line, "%s%s#\r\n", "Info@Auto Load@Data Exist@", name ? name : "");
    queue_client_line(clients, Line, "");
    return 0;
}

int ktr_dec_autoload_start_addqueue(unsigned clients, const char *name, const char *state)
{
    snprintf(Line, sizeof Line, "%s%s#%s\r\n", "Info@Auto Load@Start@", name ? name : "", state ? state : "");
    queue_client_line(clients, Line, "");
    return 0;
}

int ktr_send_autoload_exist_force(unsigned switcher)
{
    // The switcher number goes into the frame as it is, so only 1 and 2 are let through.
    if (switcher != 1 && switcher != 2)
        return -1;
    unsigned char frame[9] = {0x00, 0x07, static_cast<unsigned char>(switcher), CLASS_SWR, 4, 0x20, 0x90, 0x0B, 0x00};
    add_to_sendqueue(9, frame, SENDQUE_MODE_FORCE);
    return 0;
}

int ktr_dec_autoload_exist(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 1;
    // Without a connection record, with no switcher assigned, or with the lowest bit of
    // procstatus_pnl clear, the call returns -1 and queues nothing.
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr || (c->swr1 == 0 && c->swr2 == 0) || !(procstatus_pnl & 1))
        return -1;
    // While the panel's initial read runs (its status line is not "end"),
    // the answer waits until the panel has told both switchers' assignments
    // (flags 1 and 2) and its operation mode (flag 10): the switcher a
    // line names and the dual-switcher test below rest on them. Once the
    // read has ended (or never ran) the record is what the panel last said.
    if (InitreadNotify_status[0] != 0)
        for (int k : {1, 2, 10})
            if (PnlInitReadInfo[k] <= 0)
                return -1;
    unsigned host = data[-6];
    if (host == 1) {
        // If switcher 1 is not assigned, a forced frame for it is sent instead of a client line.
        if (c->swr1 != 0)
            ktr_dec_autoload_exist_addqueue(AutoLoadExist_SWR1_cid, c->names[1]);
        else
            ktr_send_autoload_exist_force(1);
    } else if (host == 2) {
        // Switcher 2 needs a dual mode as well as an assignment before its line is queued.
        if ((is_pnl_dualsimulmode() || is_swr_dualprocmode()) && c->swr2 != 0)
            ktr_dec_autoload_exist_addqueue(AutoLoadExist_SWR2_cid, c->names[2]);
        else
            ktr_send_autoload_exist_force(2);
    }
    return 1;
}

int ktr_dec_autoload_start(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 1;
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr)
        return -1;
    // Codes 0, 1 and 2 have words; any other value gives an empty state, and the line is still
    // queued.
    const char *state = data[0] == 0 ? "none" : data[0] == 1 ? "true" : data[0] == 2 ? "false" : "";
    // A host other than 1 or 2 queues nothing and still returns 1. Unlike ktr_dec_autoload_exist,
    // this one does not wait for the initial read.
    unsigned host = data[-6];
    if (host == 1)
        ktr_dec_autoload_start_addqueue(AutoLoadStart_SWR1_cid, c->names[1], state);
    else if (host == 2)
        ktr_dec_autoload_start_addqueue(AutoLoadStart_SWR2_cid, c->names[2], state);
    return 1;
}

// ---- message lengths -----------------------------------------------------------

namespace {
// Pairs a crosspoint-assignment message names (first pair, then a count
// in two parts) that have an item: those past 128 are skipped.
int xptassign_pairs(const unsigned char *data)
{
    // Follows the same limits as ktr_dec_xptassign, so that length checks and decoding agree.
    // First 120 with 20 pairs gives 9; a first pair outside 1-128 gives 0. Five data bytes must be
    // present.
    unsigned first = get_be16(data + 1), n = data[0] + get_be16(data + 3);
    if (first < 1 || first > 128)
        return 0;
    if (first + n > 129)
        n = 129 - first;
    return static_cast<int>(n);
}
} // namespace

// Returns the data bytes a decoder needs, index bytes included, or -1 for a decoder it does not
// know. When count is too small to read the length fields, it returns the size of that leading
// part, so the caller sees that the message is short.
int ktr_feature_need(LeafDecoder d, int mode, const unsigned char *data, int count)
{
    bool wr = mode == WR_DATA;
    // write applies to WR_DATA and other to all remaining modes, which mostly need just the index
    // bytes.
    struct Need {
        LeafDecoder d;
        int write;
        int other;
    };
    // Fixed needs only: three index bytes and one value make 4 and 3 for ktr_dec_pgmpvwkeysetup.
    // Text decoders list only the fixed part, as their length comes from the message count. A
    // layout change in a decoder has to be repeated here.
    static const Need needs[] = {
        {ktr_dec_meconfig, 2, 1},
        {ktr_dec_bustoggle, 2, 1},
        {ktr_dec_screenformat, 2, 1},
        {ktr_dec_meoutputassign, 3, 2},
        {ktr_dec_dskautodropmode, 3, 2},
        {ktr_dec_pgmpvwbkgdbusassign, 3, 2},
        {ktr_dec_pgmpvwkeysetup, 4, 3},
        {ktr_dec_keypvwmode, 3, 2},
        {ktr_dec_dskbussignalassign, 3, 2},
        {ktr_dec_vqechassign, 3, 2},
        {ktr_dec_remoteassign, 2, 1},
        {ktr_dec_auxcontrol, 3, 2},
        {ktr_dec_vqelextprockey, 2, 0},
        {ktr_dec_GpiInTrriger, 2, 1},
        {ktr_dec_kfpathXpt, 1, 0},
        {ktr_dec_kfpathtype, 1, 0},
        {ktr_dec_wipesoftedgedefault, 4, 2},
        {ktr_dec_sideflags_width, 4, 2},
        {ktr_dec_ptnmodifier, 6, 4},
        {ktr_dec_GpiOutTrriger, 4, 1},
        {ktr_dec_GpiInOutAction, 6, 2},
        {ktr_dec_FCInOutAction, 5, 3},
        {ktr_dec_gpi_linkmasterevent, 17, 1},
        {ktr_dec_gpi_linkmasterdelay, 3, 1},
        {ktr_dec_gpi_linkbusselect, 19, 1},
        {ktr_dec_fmem_outselect, 12, 1},
        {ktr_encdec_vqelchallocinfo, 8, 0},
        {ktr_dec_vqelfmfeed, 2, 0},
        {ktr_dec_videoformat, 3, 0},
        {ktr_dec_buslinktableslaveinfo, 7, 3},
        {ktr_dec_buslinktableinfo, 7, 5},
        {ktr_dec_regionconfig, 1, 1},
        {ktr_dec_modelname, 0, 0},
        {ktr_dec_outassign_reentry, 2, 0},
        {ktr_dec_xptsource_color, 5, 0},
        {ktr_dec_errorstatus, 0, 0},
        {ktr_dec_fileprocessprogress, 4, 0},
        {ktr_dec_xptsource_name, 19, 3},
        {ktr_dec_functionlist, 32, 0},
        {ktr_dec_ssstorerecall, 3, 2},
        {ktr_dec_fmemregisterstatus, 17, 1},
        {ktr_dec_fmemfolderstatus, 129, 1},
        {ktr_dec_fmemfoldernamesense, 9, 1},
        {ktr_dec_hdddirectoryname, 10, 2},
        {ktr_dec_fmem_hddfilenum, 4, 2},
        {ktr_dec_fmemcreateclipdata, 2, 1},
        {ktr_dec_fmem_hddevent, 2, 0},
        {ktr_dec_fmem_hddprogress, 4, 0},
        {ktr_dec_fmem_autoextractprogress, 4, 0},
        {ktr_dec_fmem_autoextractevent, 6, 0},
        {ktr_dec_fmem_fieldinvert, 4, 0},
        {ktr_dec_fmemfoldermovestill, 11, 0},
        {ktr_dec_fmemancillaryplaybackenable, 7, 0},
        {ktr_dec_fmemfilenamesense, 12, 0},
        {ktr_dec_fmem_internaltable, 10, 0},
        {ktr_dec_autoload_exist, 0, 0},
        {ktr_dec_autoload_start, 1, 0},
    };
    int have = count;
    // The class in data[1] decides the length, so it is read only once two bytes are known to be
    // there.
    if (d == ktr_dec_outassign_aux)
        return !wr ? 0 : have < 2 ? 2 : (data[1] == 9 ? 3 : 2);
    // The length depends on the diagnosis type taken from the command byte at data[-1].
    if (d == ktr_dec_selfdiagnosis)
        return wr ? selfdiag_data_need(ktr_selfdiag_type(data[-1])) : 0;
    if (d == ktr_dec_fmem_vtrevent)
        return wr ? ((data[-1] == 0x40 || data[-1] == 0x42) ? 4 : 1) : 0;
    // Three leading bytes, then one per item. The run is cut at 128 as in the decoder, so first
    // 127 with count 5 needs 3 + 2 = 5 bytes.
    if (d == ktr_dec_sideflagsaspect) {
        if (!wr || have < 3)
            return 3;
        unsigned first = get_be16(data);
        unsigned n = data[2];
        if (first >= 1 && first <= 128 && first + n > 129)
            n = 129 - first;
        return 3 + static_cast<int>(n);
    }
    // Five leading bytes plus six per pair that has an item; entries past 128 need not be in the
    // message.
    if (d == ktr_dec_xptassign) {
        if (!wr || have < 5)
            return 5;
        return 5 + 6 * xptassign_pairs(data);
    }
    for (const Need &n : needs)
        if (n.d == d)
            return wr ? n.write : n.other;
    return -1;
}

// Bytes a crosspoint-assignment read gives back: six per pair, without the five leading bytes.
// With fewer than five bytes the pairs cannot be counted and the result is 0; -1 means the decoder
// has no special rule here.
int ktr_feature_reply(LeafDecoder d, const unsigned char *data, int have)
{
    if (d == ktr_dec_xptassign)
        return have < 5 ? 0 : 6 * xptassign_pairs(data);
    return -1;
}
