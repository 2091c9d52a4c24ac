// Switcher snapshot decoders: attribute messages unpacked into the
// snapshot stores, with a change flag per register.
#include "varnix/codecs/swr_snap.h"

#include "common/framing.h"
#include "varnix/core/log.h"

#include <cstring>

// Unpacks attribute messages of two switchers into global snapshot stores and raises change flags
// beside the records they touch. A write reaches attrib, which reads the header bytes in front of
// the data and takes the bank form for command byte 0xD3, the region form otherwise; clip entries,
// pattern numbers and the current register have their own paths. Messages that list entries are
// walked twice, first to check and then to store, so a refused list leaves the stores as they
// were. Registers count from 1 in messages and from 0 in the arrays. Refused messages still return
// 1, so a reason shows only in the log.
SnapShotAttrib_t SnapShotAttribInfo[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS];
// The decoders raise slot 2 alone and do not lower it; only ss_store_clear touches the other two
// slots here. The other flag arrays with three slots work the same way.
uint8_t IsSnapShotAttribChanged[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS][3];
// Durations sent for register 0, the temporary register. It has no place in SnapShotAttribInfo,
// where register 1 already takes index 0, so its value and flag are kept per region.
uint16_t SnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
uint8_t IsSnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
// Indexed by group code - 1, kind - 18 and register - 1: group code 2, kind 19, register 4 is
// [1][1][3].
BankSSAttrib_t KeySSAttribInfo[SS_SWITCHERS][4][4][4];
uint8_t IsKeySSAttribChanged[SS_SWITCHERS][4][4][4][3];
// Eight groups of ten registers: group codes 1-4 take indexes 0-3 and codes 13-16 take 4-7, as
// wipe_groups maps them.
BankSSAttrib_t WipeSSAttribInfo[SS_SWITCHERS][8][10];
uint8_t IsWipeSSAttribChanged[SS_SWITCHERS][8][10][3];
BankSSAttrib_t VqeSSAttribInfo[SS_SWITCHERS][8][10];
uint8_t IsVqeSSAttribChanged[SS_SWITCHERS][8][10][3];
// Pattern numbers as plain integers from 0 to 9999, already converted from the four BCD digits of
// the message.
uint16_t WipeSSPtnInfo[SS_SWITCHERS][8][10];
uint16_t VQEWipeSSPtnInfo[SS_SWITCHERS][8][10];
uint8_t IsWipeSSPtnChanged[SS_SWITCHERS][8][10][3];
uint8_t IsVQEWipeSSPtnChanged[SS_SWITCHERS][8][10][3];
// Indexed by entry code - 5, channel code - 110 and register - 1.
SSClipAttrib_t SSClipAttribInfo[SS_SWITCHERS][8][8][SS_REGISTERS];
uint8_t IsSSClipAttribChanged[SS_SWITCHERS][8][8][SS_REGISTERS][3];
uint8_t SnapShotRtrXpt[SS_SWITCHERS][SS_REGISTERS][SS_RTR_DESTS];
int SnapShotKillFlag[SS_REGIONS];
int SSClipKillFlag[8];
int WipeSSKillFlag[8];
int VqeSSKillFlag[8];
int WipeSSPtnKillFlag[8];
int VQEWipeSSPtnKillFlag[8];
int KeySSKillFlag[16];

// Zeroes the change flags along with the values, so clearing does not itself count as a change. A
// cleared status pair is (0, 0), neither stored nor empty, so the first status report of a region
// register raises its flag whichever state it brings. A store added above needs its line here too.
void ss_store_clear()
{
    memset(SnapShotAttribInfo, 0, sizeof SnapShotAttribInfo);
    memset(IsSnapShotAttribChanged, 0, sizeof IsSnapShotAttribChanged);
    memset(SnapShotTempDuration, 0, sizeof SnapShotTempDuration);
    memset(IsSnapShotTempDuration, 0, sizeof IsSnapShotTempDuration);
    memset(KeySSAttribInfo, 0, sizeof KeySSAttribInfo);
    memset(IsKeySSAttribChanged, 0, sizeof IsKeySSAttribChanged);
    memset(WipeSSAttribInfo, 0, sizeof WipeSSAttribInfo);
    memset(IsWipeSSAttribChanged, 0, sizeof IsWipeSSAttribChanged);
    memset(VqeSSAttribInfo, 0, sizeof VqeSSAttribInfo);
    memset(IsVqeSSAttribChanged, 0, sizeof IsVqeSSAttribChanged);
    memset(WipeSSPtnInfo, 0, sizeof WipeSSPtnInfo);
    memset(VQEWipeSSPtnInfo, 0, sizeof VQEWipeSSPtnInfo);
    memset(IsWipeSSPtnChanged, 0, sizeof IsWipeSSPtnChanged);
    memset(IsVQEWipeSSPtnChanged, 0, sizeof IsVQEWipeSSPtnChanged);
    memset(SSClipAttribInfo, 0, sizeof SSClipAttribInfo);
    memset(IsSSClipAttribChanged, 0, sizeof IsSSClipAttribChanged);
    memset(SnapShotRtrXpt, 0, sizeof SnapShotRtrXpt);
    memset(SnapShotKillFlag, 0, sizeof SnapShotKillFlag);
    memset(SSClipKillFlag, 0, sizeof SSClipKillFlag);
    memset(WipeSSKillFlag, 0, sizeof WipeSSKillFlag);
    memset(VqeSSKillFlag, 0, sizeof VqeSSKillFlag);
    memset(WipeSSPtnKillFlag, 0, sizeof WipeSSPtnKillFlag);
    memset(VQEWipeSSPtnKillFlag, 0, sizeof VQEWipeSSPtnKillFlag);
    memset(KeySSKillFlag, 0, sizeof KeySSKillFlag);
}

// Codes 13-16 jump to regions 21-24 (13 + 8 = 21). Indexes 12-20 have no code here, and code 0 or
// anything above 16 gives -1, which callers must test before they index a store.
int ss_region_of_code(unsigned code)
{
    if (code >= 1 && code <= 12)
        return static_cast<int>(code) - 1;
    if (code >= 13 && code <= 16)
        return static_cast<int>(code) + 8;
    return -1;
}

namespace {

// Only logs; the caller has to leave by itself. The value is whatever explains the refusal: a
// register, a count, a length or raw bytes.
void refuse(const char *why, unsigned cmd1, unsigned attr, int value)
{
    Log_Output(3, LOGMOD_SS_MIRROR, "ktr_dec_ss: attribute [0x%02X/0x%02X] refused: %s [%d].", cmd1, attr, why, value);
}

// A label's characters before its first NUL: none of them a control
// character.
bool label_ok(const unsigned char *p, int len)
{
    // Bytes after the NUL are not looked at, so 41 00 07 passes while 41 07 fails. Bytes from 0x80
    // up pass as well.
    for (int i = 0; i < len && p[i] != 0; i++)
        if (p[i] < 0x20 || p[i] == 0x7F)
            return false;
    return true;
}

// Three BCD digits (the first masked to its low nibble); -1 when a digit is not decimal.
int bcd3_of(unsigned b1, unsigned b2)
{
    // Each nibble is tested before the sum, since 0x1A would otherwise quietly count as 20. For
    // example 0x12, 0x34 gives 2 * 100 + 3 * 10 + 4 = 234; the high nibble of the first byte is
    // ignored.
    if ((b1 & 0x0F) > 9 || (b2 >> 4) > 9 || (b2 & 0x0F) > 9)
        return -1;
    return static_cast<int>((b1 & 0x0Fu) * 100 + (b2 >> 4) * 10 + (b2 & 0x0Fu));
}

// The parts of an attribute message every decoder reads.
struct Msg {
    int sw;     // 0: host id 1, else 1
    int count;  // message byte 2
    unsigned cmd1;
    unsigned attr;
    int have;   // data bytes in the message
    // Points into the caller's message, not to a copy, so a Msg must not outlive that buffer.
    const unsigned char *d;
};

// Reads backwards from the data: host id at -6, count at -4, command at -2, attribute at -1. The
// pointer must therefore stand six bytes into a whole message; a bare data buffer would be read
// before its start.
Msg msg_of(const unsigned char *data)
{
    Msg m{};
    m.sw = data[-6] == 1 ? 0 : 1;
    m.count = data[-4];
    m.cmd1 = data[-2];
    m.attr = data[-1];
    // Goes negative for a count below 3. It stays signed so that the tests for too few bytes catch
    // that case too.
    m.have = m.count - 3; // region, cmd1 and attribute bytes precede the data
    m.d = data;
    return m;
}

// Needs a register of 1 to 99: register 0 would index -1. Callers run reg_or_refuse first or
// handle register 0 apart.
SnapShotAttrib_t &rec(const Msg &m, int region, int reg) { return SnapShotAttribInfo[m.sw][region][reg - 1]; }
void changed(const Msg &m, int region, int reg) { IsSnapShotAttribChanged[m.sw][region][reg - 1][2] = 1; }

bool reg_ok(int reg) { return reg >= 1 && reg <= SS_REGISTERS; }

// Regions of a lock or empty-sense bit pair: byte a bits 0-3 -> 0-3, bits
// 4-7 -> 21-24; byte b bits 0-7 -> 4-11.
int region_of_bit(int byte, int bit)
{
    // Reaches the same sixteen regions as ss_region_of_code. Bit 5 of the first byte, for example,
    // gives 21 + 5 - 4 = 22.
    if (byte == 0)
        return bit < 4 ? bit : 21 + bit - 4;
    return 4 + bit;
}

// The value walk of dissolve and auto-transition. With apply false it only
// checks the entries: false when one names no region or is cut short.
bool value_walk(const Msg &m, int reg, bool at, bool apply)
{
    // An entry starts with a region byte: bits 0-4 the code, 0x40 a list of sub-entries instead of
    // one value, 0x80 another entry to follow. With data 05 81 10 02 20, register 5 gets 0x10 in
    // region 0 (code 1, more to come) and 0x20 in region 1 (code 2, last).
    const unsigned char *d = m.d;
    int end = 1 + (m.count - 4);
    if (end > m.have)
        end = m.have;
    int p = 1, last = -1;
    while (p < end) {
        unsigned rb = d[p];
        int r = ss_region_of_code(rb & 0x1F);
        if (r < 0)
            return false;
        p++;
        unsigned v = 0;
        if (!(rb & 0x40)) {
            if (p >= end)
                return false;
            v = d[p++];
        } else {
            // The first pair of a list must be whole or the message is refused; a later pair that
            // is cut short merely ends the list.
            if (p + 1 >= end)
                return false;
            for (;;) {
                if (p + 1 >= end)
                    break;
                unsigned sub = d[p];
                // The values of all pairs are ORed into one, because the record keeps a single
                // byte per region for this attribute.
                v |= d[p + 1];
                p += 2;
                if (!(sub & 0x80))
                    break;
            }
        }
        if (apply) {
            if (at)
                rec(m, r, reg).autotrans = static_cast<uint8_t>(v);
            else
                rec(m, r, reg).dissolve = static_cast<uint8_t>(v);
        }
        last = r;
        // Another entry needs at least a region byte and one more byte, so a single byte left over
        // is ignored even when bit 7 promises more.
        if (!(rb & 0x80) || end - p <= 1)
            break;
    }
    if (apply && last >= 0)
        changed(m, last, reg);
    return true;
}

// Maps a bus code to its byte in the crosspoint record of regions 0-3 and 21-24. The codes follow
// no order, hence the table; an unknown code gives -1 and xpt_walk skips it without refusing the
// message.
int xpt_me_byte(unsigned code)
{
    switch (code) {
    case 17:
        return 0;
    case 18:
        return 1;
    case 26:
        return 2;
    case 28:
        return 3;
    case 30:
        return 4;
    case 32:
        return 5;
    case 19:
        return 6;
    case 20:
        return 7;
    case 102:
        return 8;
    case 21:
        return 9;
    default:
        return -1;
    }
}

// Sets or clears one bus bit in the 11-byte form used by regions 4-11. Any nonzero value sets the
// bit, and a code outside 42-101 changes nothing.
void xpt_bus_bit(uint8_t *x, unsigned code, unsigned v)
{
    int byte = -1, bit = 0;
    if (code >= 98 && code <= 99) {
        byte = 0;
        bit = static_cast<int>(code - 98);
    } else if (code >= 100 && code <= 101) {
        byte = 10;
        bit = static_cast<int>(code - 100);
    } else if (code >= 90 && code <= 97) {
        byte = 1;
        bit = static_cast<int>(code - 90);
    } else if (code >= 42 && code <= 89) {
        // These 48 codes fill bytes 9 down to 4, eight to a byte: code 42 is byte 9 bit 0, code 57
        // is byte 8 bit 7, code 89 is byte 4 bit 7.
        byte = 9 - static_cast<int>((code - 42) / 8);
        bit = static_cast<int>((code - 42) % 8);
    }
    if (byte < 0)
        return;
    if (v)
        x[byte] = static_cast<uint8_t>(x[byte] | (1u << bit));
    else
        x[byte] = static_cast<uint8_t>(x[byte] & ~(1u << bit));
}

// The crosspoint walk; with apply false it only checks the entries.
bool xpt_walk(const Msg &m, int reg, bool apply)
{
    // Entries are framed as in value_walk, but here each sub-byte names a bus and its value is
    // stored on its own instead of being ORed with the others.
    const unsigned char *d = m.d;
    int end = 1 + (m.count - 4);
    if (end > m.have)
        end = m.have;
    int p = 1, last = -1;
    while (p < end) {
        unsigned rb = d[p];
        int r = ss_region_of_code(rb & 0x1F);
        if (r < 0)
            return false;
        p++;
        uint8_t *x = rec(m, r, reg).xpt;
        // Regions 0-3 and 21-24 keep one byte per bus, ten in all; the other regions keep one bit
        // per bus over eleven bytes. The two layouts must not be mixed.
        bool me = r <= 3 || r >= 21;
        if (!(rb & 0x40)) {
            if (p >= end)
                return false;
            unsigned v = d[p++];
            // The check pass consumes the same bytes but stores nothing, so both passes stay in
            // step.
            if (!apply) {
            } else if (me) {
                // One value without a list stands for every bus, so it fills the ten bytes that
                // xpt_me_byte can name.
                memset(x, static_cast<int>(v), 10);
            } else if (v) {
                // Switching everything on writes a fixed pattern. Bytes 0 and 10 get 3 because
                // only two codes lead to each of them; bytes 2 and 3 have no code in xpt_bus_bit
                // and change only through this whole write or the clear below.
                const uint8_t set[11] = {3, 255, 0, 47, 255, 255, 255, 255, 255, 255, 3};
                memcpy(x, set, 11);
            } else {
                memset(x, 0, 11);
            }
        } else {
            if (p + 1 >= end)
                return false;
            // The test above has ensured one whole pair. After that the list ends at a sub-byte
            // without bit 7 or when fewer than two bytes are left.
            while (p + 1 < end) {
                unsigned sub = d[p], v = d[p + 1];
                p += 2;
                unsigned code = sub & 0x7F;
                if (!apply) {
                } else if (me) {
                    int i = xpt_me_byte(code);
                    if (i >= 0)
                        x[i] = static_cast<uint8_t>(v);
                } else {
                    xpt_bus_bit(x, code, v);
                }
                if (!(sub & 0x80))
                    break;
            }
        }
        last = r;
        if (!(rb & 0x80) || end - p <= 1)
            break;
    }
    if (apply && last >= 0)
        changed(m, last, reg);
    return true;
}

void set_status(uint8_t *status, unsigned bit) // (0, 1) stored, (1, 0) empty
{
    // Exactly one of the two bytes is 1 after a call. Any nonzero argument counts as set, which
    // the bank form uses by passing a whole data byte.
    status[0] = bit ? 0 : 1;
    status[1] = bit ? 1 : 0;
}

// ---- bank form -------------------------------------------------------------

struct BankTarget {
    // One message can address two wipe groups, so there is room for two records, each with its
    // flags. The pointers lead into the global stores, and only the first n are filled.
    BankSSAttrib_t *rec[2];
    uint8_t *flag[2];
    int n;
};

// Groups of a wipe group byte: codes 1-4 -> 0-3, 13-16 -> 4-7; with bit 5
// (codes 1-4 only) the group + 4 as well. Returns the count (0: refused).
int wipe_groups(unsigned g, int *out)
{
    // Code 0x21 gives groups 0 and 4, 0x0D gives group 4 alone (13 - 9), and 0x2D is refused
    // because bit 5 goes only with codes 1-4. The caller's array must hold two entries.
    unsigned code = g & 0x1F;
    int grp = code >= 1 && code <= 4 ? static_cast<int>(code) - 1 : code >= 13 && code <= 16 ? static_cast<int>(code) - 9 : -1;
    if (grp < 0)
        return 0;
    out[0] = grp;
    if (g & 0x20) {
        if (code > 4)
            return 0;
        out[1] = grp + 4;
        return 2;
    }
    return 1;
}

// Turns group, kind and register into record pointers. Kinds 18-21 are key banks with group codes
// 1-4 and registers 1-4; kinds 36 and 37 are the wipe and VQE banks with registers 1-10. Use the
// target only after a true result. Callers mask bit 7 off the kind first.
bool bank_target(const Msg &m, unsigned group, unsigned kind, int reg, BankTarget *t)
{
    t->n = 0;
    if (kind >= 18 && kind <= 21) {
        unsigned code = group & 0x1F;
        if (code < 1 || code > 4 || reg < 1 || reg > 4)
            return false;
        t->rec[0] = &KeySSAttribInfo[m.sw][code - 1][kind - 18][reg - 1];
        t->flag[0] = IsKeySSAttribChanged[m.sw][code - 1][kind - 18][reg - 1];
        t->n = 1;
        return true;
    }
    if (kind != 36 && kind != 37)
        return false;
    if (reg < 1 || reg > 10)
        return false;
    int g[2];
    int n = wipe_groups(group, g);
    for (int i = 0; i < n; i++) {
        t->rec[i] = kind == 36 ? &WipeSSAttribInfo[m.sw][g[i]][reg - 1] : &VqeSSAttribInfo[m.sw][g[i]][reg - 1];
        t->flag[i] = kind == 36 ? IsWipeSSAttribChanged[m.sw][g[i]][reg - 1] : IsVqeSSAttribChanged[m.sw][g[i]][reg - 1];
    }
    t->n = n;
    return n > 0;
}

// False means the message is too short and the caller logs it. A label that is not text is logged
// here and returns true, so that it is not reported twice.
bool bank_label(const Msg &m, BankTarget &t)
{
    // The count covers three header bytes, then register, group and kind; what remains is the
    // label. A count of 11 leaves 5 characters.
    int len = m.count - 6;
    if (len < 0 || 3 + len > m.have)
        return false;
    if (len > SS_LABEL)
        len = SS_LABEL; // the label's own 32 characters, the rest is not kept
    if (!label_ok(m.d + 3, len)) {
        refuse("label not text, length", m.cmd1, m.attr, len);
        return true;
    }
    for (int i = 0; i < t.n; i++) {
        memcpy(t.rec[i]->label, m.d + 3, static_cast<size_t>(len));
        // The store needs SS_LABEL + 1 bytes, as a label of full length puts its terminator right
        // behind the last character. A length of 0 empties the label.
        t.rec[i]->label[len] = '\0';
        t.flag[i][2] = 1;
    }
    return true;
}

// Why a bank message names no record: its kind, group or register.
void refuse_bank(const Msg &m, unsigned group, unsigned kind, int reg)
{
    // The tests follow the order of bank_target, kind first, because the highest register depends
    // on the kind. What is left over must be the group byte.
    if (kind < 18 || (kind > 21 && kind != 36 && kind != 37))
        refuse("unknown bank kind", m.cmd1, m.attr, static_cast<int>(kind));
    else if (reg < 1 || reg > (kind <= 21 ? 4 : 10))
        refuse("register out of range", m.cmd1, m.attr, reg);
    else
        refuse("group byte names no bank", m.cmd1, m.attr, static_cast<int>(group));
}

// The position of the group and kind bytes depends on the attribute: in front for the bitmaps,
// behind the register for label, lock and status, and at data bytes 3 and 4 for 0x86 and 0x87.
// Unlike most of the region form, the flag goes up even when the value stays the same.
void bank_form(const Msg &m)
{
    const unsigned char *d = m.d;
    if (m.have < 3) {
        refuse("message too short, data bytes", m.cmd1, m.attr, m.have);
        return;
    }
    switch (m.attr) {
    case 0x80:
    case 0x88: {
        unsigned group = d[0], kind = d[1] & 0x7F;
        int regs = kind >= 18 && kind <= 21 ? 4 : 10;
        // Rounds up to whole bytes: 4 registers need one byte, 10 need two.
        int bytes = (regs + 7) / 8;
        if (m.have < 2 + bytes) {
            refuse("bitmap cut short, data bytes", m.cmd1, m.attr, m.have);
            return;
        }
        // Register 1 is valid for every known kind, so this probe tests group and kind before
        // anything is stored, and the loop below cannot stop halfway.
        BankTarget probe{};
        if (!bank_target(m, group, kind, 1, &probe)) {
            refuse_bank(m, group, kind, 1);
            return;
        }
        for (int reg = 1; reg <= regs; reg++) {
            BankTarget t{};
            if (!bank_target(m, group, kind, reg, &t))
                return;
            // Register 1 is the lowest bit of the first bitmap byte; register 10 is bit 1 of the
            // second.
            unsigned bit = (d[2 + (reg - 1) / 8] >> ((reg - 1) % 8)) & 1u;
            for (int i = 0; i < t.n; i++) {
                if (m.attr == 0x80)
                    set_status(t.rec[i]->status, bit);
                else
                    t.rec[i]->lock = static_cast<uint8_t>(bit);
                t.flag[i][2] = 1;
            }
        }
        return;
    }
    case 0x86:
    case 0x87: {
        if (m.count <= 7 || m.have < 5) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        BankTarget t{};
        if (!bank_target(m, d[3], d[4] & 0x7F, d[0], &t)) {
            refuse_bank(m, d[3], d[4] & 0x7F, d[0]);
            return;
        }
        for (int i = 0; i < t.n; i++) {
            t.rec[i]->lock = m.attr == 0x86 ? 1 : 0;
            t.flag[i][2] = 1;
        }
        return;
    }
    case 0x0D:
    case 0x01:
    case 0x00:
        break;
    default:
        return; // attributes the banks do not keep
    }
    BankTarget t{};
    if (!bank_target(m, d[1], d[2] & 0x7F, d[0], &t)) {
        refuse_bank(m, d[1], d[2] & 0x7F, d[0]);
        return;
    }
    switch (m.attr) {
    case 0x0D:
        if (!bank_label(m, t))
            refuse("label message too short, count", m.cmd1, m.attr, m.count);
        break;
    case 0x01:
        if (m.count <= 6 || m.have < 4) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        for (int i = 0; i < t.n; i++) {
            t.rec[i]->lock = d[3] ? 1 : 0;
            t.flag[i][2] = 1;
        }
        break;
    case 0x00:
        if (m.count <= 6 || m.have < 4) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        for (int i = 0; i < t.n; i++) {
            set_status(t.rec[i]->status, d[3]);
            t.flag[i][2] = 1;
        }
        break;
    default:
        break;
    }
}

// ---- region form -----------------------------------------------------------

// A register byte that must name one of the 99 registers.
bool reg_or_refuse(const Msg &m, int reg)
{
    if (reg_ok(reg))
        return true;
    refuse("register out of range", m.cmd1, m.attr, reg);
    return false;
}

// A region bitmap that must name a region; its region index or -1.
int bitmap_or_refuse(const Msg &m, const unsigned char *bitmap)
{
    int r = get_ktr_main_region(bitmap);
    if (r < SS_REGIONS)
        return r;
    refuse("region bitmap names no region, bitmap", m.cmd1, m.attr, bitmap[0] * 256 + bitmap[1]);
    return -1;
}

// Data byte 0 is the register except for the bitmaps 0x80 and 0x88, where a region bitmap comes
// first. That is why the register is checked inside each case and not once up here.
void region_form(const Msg &m)
{
    const unsigned char *d = m.d;
    if (m.have < 1) {
        refuse("message without register, count", m.cmd1, m.attr, m.count);
        return;
    }
    int reg = d[0];
    switch (m.attr) {
    case 0x02:
    case 0x04:
        if (reg == 0 && m.attr == 0x04)
            return; // the temporary register has no auto transition
        if (!reg_or_refuse(m, reg))
            return;
        // Checks every entry before the second walk stores any, so a bad third entry cannot leave
        // the first two applied.
        if (!value_walk(m, reg, m.attr == 0x04, false)) {
            refuse("entry without region or value, count", m.cmd1, m.attr, m.count);
            return;
        }
        value_walk(m, reg, m.attr == 0x04, true);
        break;
    case 0x03: {
        if (!reg_or_refuse(m, reg))
            return;
        if (m.have < 2) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        int r = ss_region_of_code(d[1] & 0x1F);
        if (r < 0) {
            refuse("region code out of range", m.cmd1, m.attr, d[1] & 0x1F);
            return;
        }
        // Only a message of exactly three data bytes carries a value; any other accepted length
        // stores 0.
        rec(m, r, reg).gpi = (m.count == 6 && m.have >= 3) ? d[2] : 0;
        changed(m, r, reg);
        break;
    }
    case 0x08: {
        if (m.count <= 6 || m.have < 4) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        if (reg > SS_REGISTERS) {
            refuse("register out of range", m.cmd1, m.attr, reg);
            return;
        }
        int r = ss_region_of_code(d[1] & 0x1F);
        if (r < 0) {
            refuse("region code out of range", m.cmd1, m.attr, d[1] & 0x1F);
            return;
        }
        // Bit 6 of the region byte means a sub-byte stands in front of the digits and is skipped.
        // The message then needs five data bytes, which the next test makes sure of.
        int at = (d[1] & 0x40) ? 3 : 2;
        if (at + 1 >= m.have) {
            refuse("duration cut short, count", m.cmd1, m.attr, m.count);
            return;
        }
        int v = bcd3_of(d[at], d[at + 1]);
        if (v < 0) {
            refuse("duration digits not decimal, bytes", m.cmd1, m.attr, d[at] * 256 + d[at + 1]);
            return;
        }
        // Register 0 is valid for this attribute and goes to the per-region temporary store; rec()
        // must not be called with it.
        if (reg == 0) {
            SnapShotTempDuration[m.sw][r] = static_cast<uint16_t>(v);
            IsSnapShotTempDuration[m.sw][r] = 1;
        } else {
            rec(m, r, reg).duration = static_cast<uint16_t>(v);
            changed(m, r, reg);
        }
        break;
    }
    case 0x06:
        if (!reg_or_refuse(m, reg))
            return;
        if (!xpt_walk(m, reg, false)) {
            refuse("entry without region or value, count", m.cmd1, m.attr, m.count);
            return;
        }
        xpt_walk(m, reg, true);
        break;
    case 0x0D: {
        if (!reg_or_refuse(m, reg))
            return;
        if (m.count < 6 || m.have < 3) {
            refuse("label message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        int r = bitmap_or_refuse(m, d + 1);
        if (r < 0)
            return;
        int len = m.count - 6;
        if (3 + len > m.have)
            len = m.have - 3;
        if (len > SS_LABEL)
            len = SS_LABEL; // the label's own 32 characters, the rest is not kept
        if (!label_ok(d + 3, len)) {
            refuse("label not text, length", m.cmd1, m.attr, len);
            return;
        }
        memcpy(rec(m, r, reg).label, d + 3, static_cast<size_t>(len));
        rec(m, r, reg).label[len] = '\0';
        changed(m, r, reg);
        break;
    }
    case 0x80:
    case 0x88: {
        // Two bytes of region bitmap and 13 bytes for 99 registers make 15 data bytes, that is a
        // count of 18. Register 99 is bit 2 of data byte 14.
        if (m.count <= 17 || m.have < 15) {
            refuse("bitmap cut short, count", m.cmd1, m.attr, m.count);
            return;
        }
        int r = bitmap_or_refuse(m, d);
        if (r < 0)
            return;
        for (int n = 1; n <= SS_REGISTERS; n++) {
            unsigned bit = (d[2 + (n - 1) / 8] >> ((n - 1) % 8)) & 1u;
            SnapShotAttrib_t &x = rec(m, r, n);
            if (m.attr == 0x80) {
                // These sense reports restate all 99 registers, so the flag goes up only where the
                // value differs; otherwise one report would mark every register as changed.
                uint8_t old[2] = {x.status[0], x.status[1]};
                set_status(x.status, bit);
                if (old[0] != x.status[0] || old[1] != x.status[1])
                    changed(m, r, n);
            } else if (x.lock != bit) {
                x.lock = static_cast<uint8_t>(bit);
                changed(m, r, n);
            }
        }
        break;
    }
    case 0x01: {
        if (!reg_or_refuse(m, reg))
            return;
        if (m.have < 3) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        // Here the two bytes hold one bit per region for a single register, the other way round
        // from 0x88, which gives all registers of one region.
        for (int byte = 0; byte < 2; byte++)
            for (int bit = 0; bit < 8; bit++) {
                int r = region_of_bit(byte, bit);
                uint8_t v = (d[1 + byte] >> bit) & 1u;
                if (rec(m, r, reg).lock != v) {
                    rec(m, r, reg).lock = v;
                    changed(m, r, reg);
                }
            }
        break;
    }
    case 0x86:
    case 0x87: {
        if (m.cmd1 != 0x88)
            return; // only the switcher's report of a lock changes it
        if (!reg_or_refuse(m, reg))
            return;
        if (m.count <= 7 || m.have < 5) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        int r = bitmap_or_refuse(m, d + 3);
        if (r < 0)
            return;
        rec(m, r, reg).lock = m.attr == 0x86 ? 1 : 0;
        changed(m, r, reg);
        break;
    }
    case 0x00: {
        if (reg == 0)
            return; // the temporary register has no status
        if (!reg_or_refuse(m, reg))
            return;
        if (m.count <= 5 || m.have < 3) {
            refuse("message too short, count", m.cmd1, m.attr, m.count);
            return;
        }
        // Each of the sixteen regions gets its own status for this register, and only regions
        // whose status differs are flagged.
        for (int byte = 0; byte < 2; byte++)
            for (int bit = 0; bit < 8; bit++) {
                int r = region_of_bit(byte, bit);
                SnapShotAttrib_t &x = rec(m, r, reg);
                uint8_t old[2] = {x.status[0], x.status[1]};
                set_status(x.status, (d[1 + byte] >> bit) & 1u);
                if (old[0] != x.status[0] || old[1] != x.status[1])
                    changed(m, r, reg);
            }
        break;
    }
    default:
        break;
    }
}

// Answers 1 in every mode and after a refusal too, so ktr_bridgefunc_bufaccess, which refuses a
// write on a negative result, does not see refusals made here.
int attrib(int mode, unsigned char *data)
{
    if (mode != WR_DATA)
        return 1;
    Msg m = msg_of(data);
    // In the bank form the group and kind bytes take the place of region codes, so the same
    // attribute numbers need another layout.
    if (m.cmd1 == 0xD3)
        bank_form(m);
    else
        region_form(m);
    return 1;
}

// ---- clip attributes -------------------------------------------------------

int clip(int mode, unsigned char *data, int width)
{
    if (mode != WR_DATA)
        return 1;
    Msg m = msg_of(data);
    const unsigned char *d = m.d;
    int end = m.have;
    if (end < 1 || !reg_ok(d[0])) {
        refuse("register out of range", m.cmd1, m.attr, end < 1 ? -1 : d[0]);
        return 1;
    }
    int reg = d[0];
    // Stores one value for one group and channel, and raises the flag only if the bytes differ.
    auto apply = [&](int grp, int ch, const unsigned char *v) {
        SSClipAttrib_t &c = SSClipAttribInfo[m.sw][grp][ch][reg - 1];
        uint8_t *dst = nullptr;
        unsigned char nv[SS_LABEL + 1] = {};
        switch (m.attr) {
        case 0x10:
            dst = &c.event;
            break;
        case 0x11:
            dst = &c.autoplay;
            break;
        case 0x12:
            dst = &c.loop;
            break;
        case 0x13:
            dst = reinterpret_cast<uint8_t *>(c.name);
            break;
        case 0x14:
            dst = c.start_tc;
            break;
        default:
            dst = c.stop_tc;
            break;
        }
        int n = width;
        // A name is copied up to its NUL into a zeroed buffer and compared over all 32 bytes.
        // Without that, leftover bytes behind the NUL would count as a change.
        if (m.attr == 0x13) {
            memcpy(nv, v, static_cast<size_t>(strnlen(reinterpret_cast<const char *>(v), SS_LABEL)));
            n = SS_LABEL;
            v = nv;
        }
        if (memcmp(dst, v, static_cast<size_t>(n)) != 0) {
            memcpy(dst, v, static_cast<size_t>(n));
            IsSSClipAttribChanged[m.sw][grp][ch][reg - 1][2] = 1;
        }
    };
    // The entries are checked whole before any is stored.
    auto walk = [&](bool store) {
        int p = 1;
        while (p < end) {
            unsigned eb = d[p];
            unsigned code = eb & 0x1F;
            // A code outside 5-12 ends the list without an error; entries before it are still
            // stored.
            if (code < 5 || code > 12)
                break;
            int grp = static_cast<int>(code) - 5;
            p++;
            if (eb & 0x40) {
                while (p < end) {
                    unsigned sub = d[p];
                    unsigned ch = sub & 0x7F;
                    // Every pair needs a channel code of 110-117 and its complete value. This also
                    // keeps apply from reading past the message, since it takes width bytes
                    // unchecked.
                    if (ch < 110 || ch > 117 || p + 1 + width > end)
                        return false;
                    if (m.attr == 0x13 && !label_ok(d + p + 1, width))
                        return false;
                    if (store)
                        apply(grp, static_cast<int>(ch - 110), d + p + 1);
                    p += 1 + width;
                    if (!(sub & 0x80))
                        break;
                }
            } else {
                if (p + width > end)
                    return false;
                if (m.attr == 0x13 && !label_ok(d + p, width))
                    return false;
                // Without a channel list the value goes to all eight channels of the group.
                if (store)
                    for (int ch = 0; ch < 8; ch++)
                        apply(grp, ch, d + p);
                p += width;
            }
            if (!(eb & 0x80))
                break;
        }
        return true;
    };
    if (!walk(false)) {
        refuse("clip entry with a bad channel, value or length, count", m.cmd1, m.attr, m.count);
        return 1;
    }
    walk(true);
    return 1;
}

} // namespace

// These entry points share one body because attrib chooses by the attribute byte in the message,
// not by the function called. Unit and offset stay unused: the data goes to the snapshot stores,
// not to the mirror.
#define SS_ATTR(fn)                                                                                               \
    int fn(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *) { return attrib(mode, data); }
SS_ATTR(ktr_dec_ss_empty_sense)
SS_ATTR(ktr_dec_ss_lock_attrib)
SS_ATTR(ktr_dec_ss_dissolve_attrib)
SS_ATTR(ktr_dec_ss_gpi_attrib)
SS_ATTR(ktr_dec_ss_at_attrib)
SS_ATTR(ktr_dec_ss_xpt_attrib)
SS_ATTR(ktr_dec_ss_duration_attrib)
SS_ATTR(ktr_dec_ss_reg_label)
SS_ATTR(ktr_dec_ss_register_status)
SS_ATTR(ktr_dec_ss_sub_lock_attrib)
SS_ATTR(ktr_dec_ss_lock_status)
#undef SS_ATTR

int ktr_dec_ss_clip_event_attrib(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    return clip(mode, data, 1);
}
int ktr_dec_ss_autoplay_attrib(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    return clip(mode, data, 1);
}
int ktr_dec_ss_loop_attrib(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    return clip(mode, data, 1);
}
int ktr_dec_ss_name_attrib(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    // The width must match the 32 characters that apply reads for a name.
    return clip(mode, data, 32);
}
int ktr_dec_ss_start_tc_attrib(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    return clip(mode, data, 3);
}
int ktr_dec_ss_stop_tc_attrib(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    return clip(mode, data, 3);
}

namespace {
// Raises pattern flags without a new number: a bank's current register has changed while the
// stored pattern stays as it is. One group byte can flag two groups.
void ptn_changed(int sw, unsigned kind, unsigned group, int reg)
{
    int g[2];
    int n = wipe_groups(group, g);
    if (reg < 1 || reg > 10)
        return;
    for (int i = 0; i < n; i++) {
        if (kind == 0x24)
            IsWipeSSPtnChanged[sw][g[i]][reg - 1][2] = 1;
        else if (kind == 0x25)
            IsVQEWipeSSPtnChanged[sw][g[i]][reg - 1][2] = 1;
    }
}
} // namespace

// Two message forms share this address. Commands 0x08 and 0x88 use a mirror item of 16 data bytes
// behind a 3-byte header; 0xD3 keeps nothing and only raises pattern flags.
int ktr_dec_ss_current_reg(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
{
    Msg m = msg_of(data);
    if (m.cmd1 == 0x08 || m.cmd1 == 0x88) {
        unsigned char *item = unit + offset;
        auto *h = reinterpret_cast<MirrorItemHeader *>(item);
        if (mode == WR_DATA) {
            // The copy below always takes 16 bytes, so a shorter write is dropped and both header
            // and data stay as they were.
            if (m.have < 16)
                return 1;
            // A report answers a pending inquiry, so that bit is cleared, and the pending-send
            // count restarts from the number of subscribers.
            h->flags = static_cast<uint8_t>((h->flags & ~MIF_INQUIRE) | MIF_NEEDSEND);
            h->needsend = h->refcount;
            *flags = h->flags;
            memcpy(item + 3, data, 16);
        } else if (mode == RD_DATA) {
            *flags = h->flags;
            memcpy(data, item + 3, 16);
        } else if ((mode >= 0 && mode <= 5) || mode == RD_FLAG || mode == ADD_REFCOUNT || mode == SUB_REFCOUNT ||
                   mode == SUB_SENDCOUNT) {
            // The remaining modes concern only the item header and go to the common header
            // routine; the 16 data bytes are not handled here.
            ktr_dec_ktrbhead(mode, item, data, flags);
        }
        return 1;
    }
    if (m.cmd1 == 0xD3 && mode == WR_DATA && m.count > 5 && m.have >= 3) {
        int g[2];
        // The order here is group, kind, register, whereas the bank form puts the register first.
        unsigned kind = data[1] & 0x7F;
        if (data[2] < 1 || data[2] > 10 || wipe_groups(data[0], g) == 0 || (kind != 0x24 && kind != 0x25)) {
            refuse("current register names no wipe bank register, register", m.cmd1, m.attr, data[2]);
            return 1;
        }
        ptn_changed(m.sw, kind, data[0], data[2]);
    }
    return 1;
}

// Data is register, group, kind, then two BCD bytes per group. A group byte with bit 5 names two
// groups and can bring a second number in data bytes 5 and 6.
int ktr_dec_ss_pattern_no(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return 1;
    Msg m = msg_of(data);
    const unsigned char *d = m.d;
    if (m.count <= 7 || m.have < 5) {
        refuse("message too short, count", m.cmd1, m.attr, m.count);
        return 1;
    }
    int reg = d[0];
    unsigned kind = d[2] & 0x7F;
    if (reg < 1 || reg > 10 || (kind != 0x24 && kind != 0x25)) {
        refuse(reg < 1 || reg > 10 ? "register out of range" : "unknown pattern kind", m.cmd1, m.attr,
               reg < 1 || reg > 10 ? reg : static_cast<int>(kind));
        return 1;
    }
    int g[2];
    int n = wipe_groups(d[1], g);
    if (n == 0) {
        refuse("group byte names no bank", m.cmd1, m.attr, d[1]);
        return 1;
    }
    auto digits_ok = [](const unsigned char *b) {
        return (b[0] >> 4) <= 9 && (b[0] & 0x0F) <= 9 && (b[1] >> 4) <= 9 && (b[1] & 0x0F) <= 9;
    };
    // The second number counts only if the message holds all of it. Its digits are checked
    // together with the first, so neither is stored when one is bad.
    bool pair = n == 2 && m.count > 9 && m.have >= 7;
    if (!digits_ok(d + 3) || (pair && !digits_ok(d + 5))) {
        refuse("pattern digits not decimal, count", m.cmd1, m.attr, m.count);
        return 1;
    }
    auto bcd4 = [](const unsigned char *b) {
        // Bytes 12 34 give 1 * 1000 + 2 * 100 + 3 * 10 + 4 = 1234.
        return static_cast<uint16_t>((b[0] >> 4) * 1000 + (b[0] & 0x0F) * 100 + (b[1] >> 4) * 10 + (b[1] & 0x0F));
    };
    for (int i = 0; i < n; i++) {
        // If two groups are named but only one number came, the second group keeps its old number
        // and its flag is not raised.
        if (i == 1 && (m.count <= 9 || m.have < 7))
            break;
        uint16_t v = bcd4(d + 3 + 2 * i);
        if (kind == 0x24) {
            WipeSSPtnInfo[m.sw][g[i]][reg - 1] = v;
            IsWipeSSPtnChanged[m.sw][g[i]][reg - 1][2] = 1;
        } else {
            VQEWipeSSPtnInfo[m.sw][g[i]][reg - 1] = v;
            IsVQEWipeSSPtnChanged[m.sw][g[i]][reg - 1][2] = 1;
        }
    }
    return 1;
}
