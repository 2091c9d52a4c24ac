// Effects-processor leaf decoders: the storing family, the report
// decoders, the snapshot decoders and the auto-load questions.
#include "common/framing.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/codec_needs.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstdio>
#include <cstring>

uint32_t AutoLoadExist_VQE1_cid, AutoLoadExist_VQE2_cid, AutoLoadExist_VQE3_cid, AutoLoadExist_VQE4_cid;
uint32_t AutoLoadStart_VQE1_cid, AutoLoadStart_VQE2_cid, AutoLoadStart_VQE3_cid, AutoLoadStart_VQE4_cid;

namespace {

MirrorItemHeader *head(unsigned char *item) { return reinterpret_cast<MirrorItemHeader *>(item); }

// Standard write: inquiry bit off, need-send bit on, need-send count =
// reference count; the new flags reported.
void mark(unsigned char *item, unsigned char *flags)
{
    MirrorItemHeader *h = head(item);
    h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
    h->needsend = h->refcount;
    *flags = h->flags;
}

// Header modes 0-5, 8-10 and 12; nothing for 11 and above 12.
void header(int mode, unsigned char *item, unsigned char *flags)
{
    if ((mode >= 0 && mode <= 5) || mode == RD_FLAG || mode == ADD_REFCOUNT || mode == SUB_REFCOUNT ||
        mode == SUB_SENDCOUNT)
        vqe_dec_vqebhead(mode, item, nullptr, flags);
}

void trace(const char *name, unsigned offset, unsigned char *item)
{
    if (log_get_loglevel() <= 0)
        printf("%s: offset = [%ld], refcount = %d, needsend = %d.\n", name, static_cast<long>(offset),
               head(item)->refcount, head(item)->needsend);
}

enum Conv { RAW, BE16, BE32 };

// One value of `width` bytes kept behind the header at `item`.
void store(unsigned char *item, const unsigned char *src, unsigned width, Conv c)
{
    if (c == BE16) {
        uint16_t v = get_be16(src);
        memcpy(item + 3, &v, 2);
    } else if (c == BE32) {
        uint32_t v = get_be32(src);
        memcpy(item + 3, &v, 4);
    } else {
        memcpy(item + 3, src, width);
    }
}

// The storing family's body: value at data + skip, kept as conv says, read
// back as kept.
int plain(const char *name, int mode, unsigned char *unit, unsigned offset, unsigned char *data,
          unsigned char *flags, unsigned width, Conv conv, unsigned skip, int result)
{
    unsigned char *item = unit + offset;
    if (mode == WR_DATA) {
        mark(item, flags);
        store(item, data + skip, width, conv);
    } else if (mode == RD_DATA) {
        *flags = head(item)->flags;
        memcpy(data + skip, item + 3, width);
    } else {
        header(mode, item, flags);
    }
    trace(name, offset, item);
    return result;
}

int unit_index(const unsigned char *unit) { return static_cast<int>((unit - VqeBuf) / VQE_UNIT_SIZE); }

} // namespace

int vqe_dec_byte(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return plain("vqe_dec_byte", mode, unit, offset, data, flags, 1, RAW, 0, 1);
}

int vqe_dec_short(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return plain("vqe_dec_short", mode, unit, offset, data, flags, 2, BE16, 0, 2);
}

int vqe_dec_long(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return plain("vqe_dec_long", mode, unit, offset, data, flags, 4, BE32, 0, 4);
}

int vqe_dec_data3(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return plain("vqe_dec_data3", mode, unit, offset, data, flags, 3, RAW, 0, 3);
}

int vqe_dec_data8(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return plain("vqe_dec_data8", mode, unit, offset, data, flags, 8, RAW, 0, 8);
}

int vqe_dec_defkfduration(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    return plain("vqe_dec_defkfduration", mode, unit, offset, data, flags, 4, RAW, 0, 4);
}

int vqe_dec_byte_patternmodify(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags)
{
    return plain("vqe_dec_byte_patternmodify", mode, unit, offset, data, flags, 1, RAW, 4, 1);
}

int vqe_dec_short_patternmodify(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                                unsigned char *flags)
{
    return plain("vqe_dec_short_patternmodify", mode, unit, offset, data, flags, 2, BE16, 4, 2);
}

int vqe_dec_combinestatus(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    int r = plain("vqe_dec_combinestatus", mode, unit, offset, data, flags, 1, RAW, 0, 1);
    if (mode == WR_DATA)
        vqe_dec_combinestatus_tally(data[-7]);
    return r;
}

int vqe_dec_data32(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    if (mode == WR_DATA && (data[-3] & 0x7F) == 0x70 && data[-2] == 0) {
        unsigned idx = data[-1];
        if (idx != 49 && idx != 50)
            return -1;
        int u = unit_index(unit);
        int32_t &c = VqeInitReadInfo[u][idx == 49 ? 1 : 2];
        if (c == 0)
            c = 1;
    }
    return plain("vqe_dec_data32", mode, unit, offset, data, flags, 32, RAW, 0, 32);
}

// One header for the item; the 128 crop places follow it, 4 bytes each.
int vqe_dec_initialcrop(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned idx = get_be16(data);
    if (idx > 127) {
        Log_Output(3, LOGMOD_VQE_DEC_INITIALCROP, "vqe_dec_initialcrop: illegal crop index = [%u] .", idx);
        return 0;
    }
    unsigned char *item = unit + offset;
    unsigned char *place = item + 3 + 4 * idx;
    if (mode == WR_DATA) {
        mark(item, flags);
        uint16_t a = get_be16(data + 2), b = get_be16(data + 4);
        memcpy(place, &a, 2);
        memcpy(place + 2, &b, 2);
    } else if (mode == RD_DATA) {
        *flags = head(item)->flags;
        memcpy(data + 2, place, 4);
    } else {
        header(mode, item, flags);
    }
    trace("vqe_dec_initialcrop", offset, item);
    return 2;
}

int vqe_dec_gpiinout(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned port = data[0];
    if (port > 7) {
        Log_Output(3, LOGMOD_VQE_DEC_GPIINOUT, "vqe_dec_gpiinout: illegal GPI  Port No. = [%d] .", port);
        return 0;
    }
    return plain("vqe_dec_gpiinout", mode, unit, offset + 4 * port, data, flags, 1, RAW, 1, 1);
}

int vqe_dec_gpiaction(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned port = data[0];
    if (port > 7) {
        Log_Output(3, LOGMOD_VQE_DEC_GPIACTION, "vqe_dec_gpiaction: illegal GPI  Port No. = [%d] .", port);
        return 0;
    }
    unsigned char *item = unit + offset + 35 * port;
    if (mode == WR_DATA) {
        mark(item, flags);
        for (int e = 0; e < 8; e++) {
            const unsigned char *s = data + 1 + 4 * e;
            unsigned char *d = item + 3 + 4 * e;
            d[0] = s[0];
            d[1] = s[1];
            if (s[1] >= 1 && s[1] <= 3) {
                uint16_t v = get_be16(s + 2);
                memcpy(d + 2, &v, 2);
            } else {
                d[2] = s[2];
                d[3] = s[3];
            }
        }
    } else if (mode == RD_DATA) {
        *flags = head(item)->flags;
        for (int e = 0; e < 8; e++) {
            const unsigned char *s = item + 3 + 4 * e;
            unsigned char *d = data + 1 + 4 * e;
            d[0] = s[0];
            d[1] = s[1];
            if (s[1] >= 1 && s[1] <= 3) {
                uint16_t v;
                memcpy(&v, s + 2, 2);
                put_be16(d + 2, v);
            } else {
                d[2] = s[2];
                d[3] = s[3];
            }
        }
    } else {
        header(mode, item, flags);
    }
    trace("vqe_dec_gpiaction", offset, item);
    return 32;
}

int vqe_dec_vqewipemodedata(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                            unsigned char *flags)
{
    unsigned base;
    switch (data[0]) {
    case 0x19:
        base = 0;
        break;
    case 0x29:
        base = 100;
        break;
    case 0x39:
        base = 200;
        break;
    default:
        Log_Output(3, LOGMOD_VQE_DEC_VQEWIPEMODEDATA,
                   "vqe_dec_vqewipemodedata: illegal VQE Wipe CH No. = [%02x] .\n", data[0]);
        return 0;
    }
    unsigned hi = data[1] >> 4, lo = data[1] & 0x0F;
    if (hi > 9 || lo > 9) {
        Log_Output(3, LOGMOD_VQE_DEC_VQEWIPEMODEDATA,
                   "vqe_dec_vqewipemodedata: illegal BCD number = [%02x] .", data[1]);
        return 0;
    }
    unsigned place = base + hi * 10 + lo;
    return plain("vqe_dec_vqewipemodedata", mode, unit, offset + 4 * place, data, flags, 1, RAW, 2, 1);
}

int vqe_dec_byte_with_numarg1(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                              unsigned char *flags)
{
    unsigned pos = offset + 4 * data[0];
    int r = plain("vqe_dec_byte_with_numarg1", mode, unit, pos, data, flags, 1, RAW, 1, 1);
    if (mode == WR_DATA || mode == RD_DATA) {
        MirrorItemHeader *h = head(unit + pos);
        Log_Output(0, LOGMOD_VQE_DEC_BYTE_WITH_NUMARG1,
                   "vqe_dec_byte_with_numarg1: %s, data = [0x%02X], base = [%p], offset == [0x%08lX], flag == %u, "
                   "refcount = %d.",
                   mode == WR_DATA ? "WR_DATA" : "RD_DATA", data[1], static_cast<void *>(unit),
                   static_cast<unsigned long>(pos), h->flags, h->refcount);
    }
    return r;
}

int vqe_dec_data8_name(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    unsigned idx = data[0];
    if (idx > 204) {
        Log_Output(3, LOGMOD_VQE_DEC_BYTE_WITH_NUMARG1, "vqe_dec_data8_name: illegal name index = [%u] .", idx);
        return 0;
    }
    return plain("vqe_dec_data8_name", mode, unit, offset + 11 * idx, data, flags, 8, RAW, 1, 8);
}

// ---- report decoders ----------------------------------------------------

int vqe_dec_errorstatus(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    printf("vqe_dec_errorstatus: host_id = [0x%02X].\n", data[-7]);
    send_statusreport(9, data[-7], nullptr);
    return 0;
}

int vqe_dec_fileprocessprogress(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    static char pid[8], progress[8], text[16];
    snprintf(pid, sizeof pid, "%04X", get_be16(data));
    snprintf(progress, sizeof progress, "%04X", get_be16(data + 2));
    printf("vqe_dec_fileprocessprogress: host_id = [0x%02X], pid = [0x%s], progress = [0x%s].\n", data[-7], pid,
           progress);
    snprintf(text, sizeof text, "%s,%s", pid, progress);
    send_statusreport(12, data[-7], text);
    return 0;
}

namespace {

// Notice type of a self-diagnosis item: by the index byte, and for index
// 55 by the count byte; 0 for none.
int vqe_selfdiag_type(const unsigned char *data)
{
    switch (data[-1]) {
    case 20:
        return 11;
    case 21:
        return 18;
    case 22:
        return 20;
    case 23:
        return 21;
    case 24:
        return 22;
    case 55:
        switch (data[-5]) {
        case 7:
            return 23;
        case 8:
            return 24;
        case 10:
            return 25;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

} // namespace

int vqe_dec_selfdiagnosis(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    int type = vqe_selfdiag_type(data);
    if (type != 0)
        send_selfdiagnosis(static_cast<unsigned>(type), data[-7], data);
    return 0;
}

// ---- snapshot decoders --------------------------------------------------

namespace {

struct SsTarget {
    int half;
    int region;
    unsigned bit; // the channel's bit
};

// Half and region of the unit and the message's channel; false when the
// channel mask names none of channels 0-3.
bool ss_target(const unsigned char *unit, const unsigned char *data, SsTarget *t)
{
    unsigned mask = data[-4] & 0x0F;
    if (mask == 0)
        return false;
    int ch = 0;
    while (!(mask & (1u << ch)))
        ch++;
    int u = unit_index(unit);
    t->half = u < 2 ? 0 : 1;
    t->region = ((u == 0 || u == 2) ? 12 : 16) + ch;
    t->bit = 1u << ch;
    return true;
}

void ss_changed(const SsTarget &t, int entry) { IsSnapShotAttribChanged[t.half][t.region][entry][2] = 1; }

unsigned bcd3(unsigned b1, unsigned b2) { return (b1 & 0x0F) * 100 + (b2 >> 4) * 10 + (b2 & 0x0F); }

void ss_duration(const SsTarget &t, unsigned reg, unsigned value)
{
    if (reg == 0) {
        SnapShotTempDuration[t.half][t.region] = static_cast<uint16_t>(value);
        IsSnapShotTempDuration[t.half][t.region] = 1;
        return;
    }
    SnapShotAttribInfo[t.half][t.region][reg - 1].duration = static_cast<uint16_t>(value);
    ss_changed(t, static_cast<int>(reg - 1));
}

void ss_label(const SsTarget &t, unsigned reg, const unsigned char *src, int len)
{
    if (len < 0)
        len = 0;
    if (len > SS_LABEL)
        len = SS_LABEL;
    SnapShotAttrib_t &r = SnapShotAttribInfo[t.half][t.region][reg - 1];
    memcpy(r.label, src, static_cast<size_t>(len));
    r.label[len] = '\0';
    ss_changed(t, static_cast<int>(reg - 1));
}

} // namespace

int vqe_dec_ss_attribute(int mode, unsigned char *unit, unsigned, unsigned char *data, unsigned char *)
{
    SsTarget t{};
    if (mode != WR_DATA || !ss_target(unit, data, &t))
        return 1;
    unsigned reg = data[0];
    unsigned idx = data[-1];
    if (reg > SS_REGISTERS || (reg == 0 && idx != 35)) {
        Log_Output(3, LOGMOD_VQE_DEC_SS_ATTRIBUTE, "vqe_dec_ss_attribute: illegal register = [%u] .", reg);
        return 1;
    }
    int count = data[-5];
    switch (idx) {
    case 31:
        ss_label(t, reg, data + 1, count - 5);
        break;
    case 32: {
        SnapShotAttrib_t &r = SnapShotAttribInfo[t.half][t.region][reg - 1];
        r.xpt[0] = static_cast<uint8_t>(data[1] & t.bit);
        r.dissolve = static_cast<uint8_t>(data[2] & t.bit);
        r.gpi = data[3];
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    }
    case 33:
        SnapShotAttribInfo[t.half][t.region][reg - 1].xpt[0] = static_cast<uint8_t>(data[1] & t.bit);
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    case 34:
        SnapShotAttribInfo[t.half][t.region][reg - 1].dissolve = static_cast<uint8_t>(data[1] & t.bit);
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    case 35:
        ss_duration(t, reg, bcd3(data[1], data[2]));
        break;
    case 36:
        SnapShotAttribInfo[t.half][t.region][reg - 1].gpi = data[1];
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    default:
        break;
    }
    return 1;
}

int vqe_dec_ss_list(int mode, unsigned char *unit, unsigned, unsigned char *data, unsigned char *)
{
    SsTarget t{};
    if (mode != WR_DATA || !ss_target(unit, data, &t))
        return 1;
    unsigned idx = data[-1];
    for (int reg = 1; reg <= SS_REGISTERS; reg++) {
        int j = (reg - 1) / 8, l = (reg - 1) % 8;
        unsigned bit = (data[j] >> l) & 1u;
        SnapShotAttrib_t &r = SnapShotAttribInfo[t.half][t.region][reg - 1];
        if (idx == 64) {
            r.status[0] = bit ? 0 : 1;
            r.status[1] = bit ? 1 : 0;
        } else if (idx == 65) {
            r.lock = static_cast<uint8_t>(bit);
        } else {
            return 1;
        }
        ss_changed(t, reg - 1);
    }
    return 1;
}

int vqe_dec_ss_tally(int mode, unsigned char *unit, unsigned, unsigned char *data, unsigned char *)
{
    SsTarget t{};
    if (mode != WR_DATA || !ss_target(unit, data, &t))
        return 1;
    unsigned reg = data[0];
    unsigned idx = data[-1];
    if (idx == 67)
        return 1;
    if (reg > SS_REGISTERS || (reg == 0 && idx != 66)) {
        Log_Output(3, LOGMOD_VQE_DEC_SS_TALLY, "vqe_dec_ss_tally: illegal register = [%u] .", reg);
        return 1;
    }
    // A label (48) may end with its register byte: no value behind it.
    unsigned v = idx != 48 ? data[1] : 0;
    switch (idx) {
    case 1: {
        SnapShotAttrib_t &r = SnapShotAttribInfo[t.half][t.region][reg - 1];
        r.status[0] = v ? 0 : 1;
        r.status[1] = v ? 1 : 0;
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    }
    case 2:
        SnapShotAttribInfo[t.half][t.region][reg - 1].lock = v ? 1 : 0;
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    case 48:
        ss_label(t, reg, data + 1, data[-5] - 5);
        break;
    case 64:
        SnapShotAttribInfo[t.half][t.region][reg - 1].xpt[0] = static_cast<uint8_t>(v);
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    case 65:
        SnapShotAttribInfo[t.half][t.region][reg - 1].dissolve = static_cast<uint8_t>(v);
        ss_changed(t, static_cast<int>(reg - 1));
        break;
    case 66:
        ss_duration(t, reg, bcd3(data[1], data[2]));
        break;
    default:
        break;
    }
    return 1;
}

// ---- auto load ----------------------------------------------------------

namespace {

uint32_t *exist_mask(int host)
{
    static uint32_t *const m[4] = {&AutoLoadExist_VQE1_cid, &AutoLoadExist_VQE2_cid, &AutoLoadExist_VQE3_cid,
                                   &AutoLoadExist_VQE4_cid};
    return m[host - HOST_VQE1];
}

uint32_t *start_mask(int host)
{
    static uint32_t *const m[4] = {&AutoLoadStart_VQE1_cid, &AutoLoadStart_VQE2_cid, &AutoLoadStart_VQE3_cid,
                                   &AutoLoadStart_VQE4_cid};
    return m[host - HOST_VQE1];
}

int32_t record_vqe(const ConnInfo *c, int host)
{
    const int32_t ids[4] = {c->vqe1, c->vqe2, c->vqe3, c->vqe4};
    return ids[host - HOST_VQE1];
}

} // namespace

int vqe_dec_autoload_exist_addqueue(unsigned clients, const char *name)
{
    char line[1200];
    snprintf(line, sizeof line, "%s%s#\r\n", "Info@Auto Load@Data Exist@", name ? name : "");
    queue_client_line(clients, line, "");
    return 0;
}

int vqe_dec_autoload_start_addqueue(unsigned clients, const char *name, const char *state)
{
    char line[1200];
    snprintf(line, sizeof line, "%s%s#%s\r\n", "Info@Auto Load@Start@", name ? name : "", state ? state : "");
    queue_client_line(clients, line, "");
    return 0;
}

int vqe_send_autoload_exist_force(unsigned host)
{
    if (host < HOST_VQE1 || host > HOST_VQE4)
        return -1;
    unsigned char frame[10] = {0x00, 0x08, static_cast<unsigned char>(host), 8, 5, 0x01, 0xF0, 0x01, 0x11, 0x00};
    add_to_sendqueue(static_cast<int>(sizeof frame), frame, SENDQUE_MODE_FORCE);
    return 0;
}

int vqe_dec_autoload_exist(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 1;
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr || !(procstatus_pnl & 1))
        return -1;
    if (!pnl_initread_ended()) {
        for (int k : {3, 4, 5, 6, 10})
            if (PnlInitReadInfo[k] <= 0)
                return -1;
    }
    int host = data[-7];
    if (host < HOST_VQE1 || host > HOST_VQE4)
        return 1;
    bool line = false;
    if (host == HOST_VQE1 || host == HOST_VQE2) {
        line = record_vqe(c, host) != 0;
    } else {
        bool named = record_vqe(c, host) != 0;
        line = ((is_pnl_dualsimulmode() || is_vqe_dualprocmode()) && c->swr2 != 0 && named) ||
               (is_vqe_singleproc3g() && c->swr1 != 0 && named);
    }
    if (line)
        vqe_dec_autoload_exist_addqueue(*exist_mask(host), c->names[3 + host - HOST_VQE1]);
    else
        vqe_send_autoload_exist_force(static_cast<unsigned>(host));
    return 1;
}

int vqe_dec_autoload_start(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 1;
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr)
        return -1;
    const char *state = "";
    switch (data[0]) {
    case 0:
        state = "none";
        break;
    case 1:
        state = "true";
        break;
    case 2:
        state = "false";
        break;
    default:
        break;
    }
    int host = data[-7];
    if (host >= HOST_VQE1 && host <= HOST_VQE4)
        vqe_dec_autoload_start_addqueue(*start_mask(host), c->names[3 + host - HOST_VQE1], state);
    return 1;
}

// ---- message lengths ------------------------------------------------------

int vqe_data_need(LeafDecoder d, int mode, const unsigned char *data)
{
    struct Need {
        LeafDecoder d;
        int write;
        int index;
    };
    static const Need needs[] = {
        {vqe_dec_byte, 1, 0},
        {vqe_dec_short, 2, 0},
        {vqe_dec_long, 4, 0},
        {vqe_dec_data3, 3, 0},
        {vqe_dec_data8, 8, 0},
        {vqe_dec_data32, 32, 0},
        {vqe_dec_defkfduration, 4, 0},
        {vqe_dec_byte_patternmodify, 5, 4},
        {vqe_dec_short_patternmodify, 6, 4},
        {vqe_dec_combinestatus, 1, 0},
        {vqe_dec_initialcrop, 6, 2},
        {vqe_dec_gpiinout, 2, 1},
        {vqe_dec_gpiaction, 33, 1},
        {vqe_dec_vqewipemodedata, 3, 2},
        {vqe_dec_byte_with_numarg1, 2, 1},
        {vqe_dec_data8_name, 9, 1},
        {vqe_dec_errorstatus, 0, 0},
        {vqe_dec_fileprocessprogress, 4, 0},
        {vqe_dec_ss_list, 13, 0},
        {vqe_dec_ss_tally, 2, 0},
        {vqe_dec_autoload_exist, 0, 0},
        {vqe_dec_autoload_start, 1, 0},
    };
    if (d == vqe_dec_selfdiagnosis)
        return mode == WR_DATA ? selfdiag_data_need(vqe_selfdiag_type(data)) : 0;
    if (d == vqe_dec_ss_attribute) {
        if (mode != WR_DATA)
            return 0;
        switch (data[-1]) {
        case 31:
            return 1;
        case 32:
            return 4;
        case 35:
            return 3;
        default:
            return 2;
        }
    }
    if (d == vqe_dec_ss_tally && mode == WR_DATA && data[-1] == 66)
        return 3;
    if (d == vqe_dec_ss_tally && mode == WR_DATA && data[-1] == 48)
        return 1;
    for (const Need &n : needs)
        if (n.d == d)
            return mode == WR_DATA ? n.write : n.index;
    return -1;
}
