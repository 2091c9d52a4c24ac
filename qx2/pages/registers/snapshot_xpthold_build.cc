// Building a snapshot register's cross-point hold text anew: the hold
// page's bus entries by region class, the mapping from the decoded flags to
// those entries and the text the switcher takes back.
#include "qx2/pages/registers/snapshot.h"
#include "qx2/pages/registers/snapshot_attribute.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>
#include <string>

// Moves cross-point hold states between three forms: the decoder's flags, one state per hold page
// entry, and the switcher's text. snapshot_region_class() picks the layout and
// xpthold_entry_count() its length; labels, flag mapping and encoder must keep to one entry order.
// snapshot_xpthold_encode() goes from flags through entries to text, while xpthold_xpthold_sel()
// starts from entries, changes the selected ones and encodes them. xpthold_command() wraps such a
// text in a put command.
XptHoldEntry XptHold[XPTHOLD_ENTRY_MAX];
int XptHold_Max = 0;
int SnapshotRTRLvl = 255;

namespace {

bool me_config3(int region) { return isME_ConfigSelectType((region + 1) % 4) == 3; }
bool user_without_monitors() { return SYS_RefSwrType == 512 || SYS_RefSwrType == 1024; }

// Flags the decoder gives for a class.
int decoder_count(int region)
{
    // This is the least number of flags snapshot_xpthold_encode() accepts, not the number of page
    // entries: a user region needs 60 flags even when SYS_RefSwrType 512 or 1024 leaves it 52
    // entries.
    switch (snapshot_region_class(region)) {
    case SSHOLD_ME:
        return me_config3(region) ? 8 : 9;
    case SSHOLD_SUB:
        return 7;
    case SSHOLD_USER:
        return 60;
    case SSHOLD_VQE:
        return 1; // only flag 0 ("Fv") carries meaning
    case SSHOLD_RTR:
        return 1024;
    default:
        return -1;
    }
}

void put(std::string &s, const char *token) { s += token; }

std::string hex_bits(const uint8_t *entries, int first, int n, int digits)
{
    // The first entry lands in the lowest bit, so n must not exceed 32. Entries 1,0,1,0,0,0,0,0
    // with two digits give v = 5 and the text "05"; sixteen entries in eight digits leave the
    // upper four at 0.
    uint32_t v = 0;
    for (int i = 0; i < n; i++)
        if (entries[first + i])
            v |= 1u << i;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, v);
    return buf;
}

// The text from one state per entry (the hold page's order).
int encode_entries(int region, const uint8_t *e, int n, std::string &s)
{
    int cls = snapshot_region_class(region);
    if (n != xpthold_entry_count(region))
        return -1;
    switch (cls) {
    case SSHOLD_ME: {
        static const char *const kTok[7] = {"A", "B", "1", "2", "3", "4", "U1"};
        for (int i = 0; i < 7; i++)
            if (e[i])
                put(s, kTok[i]);
        // The end of the list depends on the switcher type: D2 is entry 8 in the nine-entry
        // layouts and entry 7 where config type 3 shortens the list to eight.
        if (SYS_RefSwrType == 256) {
            if (e[8])
                put(s, "D2");
        } else if (me_config3(region)) {
            if (e[7])
                put(s, "D2");
        } else {
            if (e[7])
                put(s, "U2");
            if (e[8])
                put(s, "D2");
        }
        return 0;
    }
    case SSHOLD_SUB: {
        static const char *const kTok[7] = {"2", "3", "4", "U1", "U2", "U3", "D2"};
        for (int i = 0; i < 7; i++)
            if (e[i])
                put(s, kTok[i]);
        return 0;
    }
    case SSHOLD_USER:
        // High entries come first: FM 2 before FM 1, Aux 33-48 before Aux 1-32, CCR 2 before CCR
        // 1. Both layouts give 2 + 2 + 8 + 8 + 2 = 22 characters.
        s += e[1] ? "1" : "0";
        s += e[0] ? "1" : "0";
        if (n == 60) {
            s += hex_bits(e, 2, 8, 2);
            s += hex_bits(e, 42, 16, 8);
            s += hex_bits(e, 10, 32, 8);
            s += e[59] ? "1" : "0";
            s += e[58] ? "1" : "0";
        } else {
            // The two monitor digits stay as zeros, so the later fields keep their position in the
            // text. The entries behind FM 2 sit eight places lower than above: Aux 1 is entry 2
            // instead of 10.
            s += "00";
            s += hex_bits(e, 34, 16, 8);
            s += hex_bits(e, 2, 32, 8);
            s += e[51] ? "1" : "0";
            s += e[50] ? "1" : "0";
        }
        return 0;
    case SSHOLD_VQE:
        if (e[0])
            put(s, "FvFkBvBk");
        return 0;
    case SSHOLD_RTR:
        // Destinations go out highest first, two hex digits for the eight entries of one
        // destination. Destination 1 owns entries 0-7 and ends the text.
        for (int d = XPTHOLD_RTR_DESTINATIONS; d >= 1; d--)
            s += hex_bits(e, 8 * (d - 1), 8, 2);
        return 0;
    default:
        return -1;
    }
}

int copy_out(const std::string &s, char *out, size_t out_size)
{
    if (!out || s.size() + 1 > out_size)
        return -1;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return 0;
}

void label(int i, const char *text) { std::snprintf(XptHold[i].label, sizeof XptHold[i].label, "%s", text); }

} // namespace

int xpthold_entry_count(int region)
{
    switch (snapshot_region_class(region)) {
    case SSHOLD_ME:
        return (SYS_RefSwrType != 256 && me_config3(region)) ? 8 : 9;
    case SSHOLD_SUB:
        return 7;
    case SSHOLD_USER:
        return user_without_monitors() ? 52 : 60;
    case SSHOLD_VQE:
        return 1;
    case SSHOLD_RTR:
        return 1024;
    default:
        return -1;
    }
}

int xpthold_entries_from_flags(int region, const uint8_t *flags, int nflags, uint8_t *entries)
{
    int n = xpthold_entry_count(region);
    if (n < 0 || !flags || !entries)
        return -1;
    auto flag = [&](int i) -> uint8_t { return (i >= 0 && i < nflags) ? (flags[i] ? 1 : 0) : 0; };
    if (snapshot_region_class(region) == SSHOLD_USER && n == 52) {
        entries[0] = flag(0);
        entries[1] = flag(1);
        // Flags 2-9 belong to the monitors and are skipped: entry 2 takes flag 10 and entry 51
        // takes flag 59.
        for (int k = 2; k < 52; k++)
            entries[k] = flag(k + 8);
    } else {
        for (int k = 0; k < n; k++)
            entries[k] = flag(k);
    }
    return n;
}

int xpthold_set_labels(int region)
{
    int n = xpthold_entry_count(region);
    if (n < 0)
        return -1;
    // The class was checked before this, so a refused region leaves the old table in place. Whole
    // entries are wiped, not just their labels.
    std::memset(XptHold, 0, sizeof XptHold);
    int i = 0;
    char buf[16];
    switch (snapshot_region_class(region)) {
    case SSHOLD_ME: {
        static const char *const kMe[4] = {"BKGD A", "BKGD B", "Key 1", "Key 2"};
        for (const char *t : kMe)
            label(i++, t);
        label(i++, "Key 3");
        label(i++, "Key 4");
        if (SYS_RefSwrType == 256) {
            label(i++, "Util");
            label(i++, "Util 2");
        } else if (me_config3(region)) {
            label(i++, "Util 1");
        } else {
            label(i++, "Util 1");
            label(i++, "Util 2");
        }
        label(i++, "VQE 2nd Video");
        break;
    }
    case SSHOLD_SUB: {
        static const char *const kSub[7] = {"Key 2", "Key 3", "Key 4", "Util 1", "Util 2", "Util 3", "VQE 2nd Video"};
        for (const char *t : kSub)
            label(i++, t);
        break;
    }
    case SSHOLD_USER:
        label(i++, "FM 1");
        label(i++, "FM 2");
        if (n == 60)
            for (int m = 1; m <= 8; m++) {
                std::snprintf(buf, sizeof buf, "Mon %d", m);
                label(i++, buf);
            }
        for (int a = 1; a <= 48; a++) {
            std::snprintf(buf, sizeof buf, "Aux %d", a);
            label(i++, buf);
        }
        label(i++, "CCR 1");
        label(i++, "CCR 2");
        break;
    case SSHOLD_VQE:
        label(i++, "Fv Fk Bv Bk");
        break;
    case SSHOLD_RTR:
        for (int d = 1; d <= XPTHOLD_RTR_DESTINATIONS; d++)
            for (int l = 0; l < 8; l++) {
                // Eight neighbouring entries share one label, so the level shows only in the entry
                // number: entry 19 is the fourth entry of destination 3.
                std::snprintf(buf, sizeof buf, "RTR %d", d);
                label(i++, buf);
            }
        break;
    default:
        return -1;
    }
    XptHold_Max = i;
    return i;
}

int snapshot_xpthold_encode(int region, const uint8_t *flags, int count, char *out, size_t out_size)
{
    int need = decoder_count(region);
    if (need < 0 || !flags || count < need) {
        Log_Output(3, LOGMOD_REGISTER_CACHE,
                   "snapshot_xpthold_encode: region %d with %d flags cannot be encoded\n", region, count);
        return -1;
    }
    uint8_t entries[XPTHOLD_ENTRY_MAX] = {};
    int n = xpthold_entries_from_flags(region, flags, count, entries);
    std::string s;
    if (n < 0 || encode_entries(region, entries, n, s) != 0)
        return -1;
    return copy_out(s, out, out_size);
}

int xpthold_xpthold_sel(int region, const uint8_t *entries, int count, const uint8_t *selected, int rows, int on,
                        int rtr_levels, char *out, size_t out_size)
{
    int n = xpthold_entry_count(region);
    if (n < 0 || !entries || !selected || count != n) {
        Log_Output(3, LOGMOD_REGISTER_CACHE, "xpthold_xpthold_sel: region %d with %d entries refused\n", region, count);
        return -1;
    }
    uint8_t f[XPTHOLD_ENTRY_MAX];
    for (int i = 0; i < n; i++)
        f[i] = entries[i] ? 1 : 0;
    uint8_t v = on ? 1 : 0;
    if (snapshot_region_class(region) == SSHOLD_RTR) {
        if (rows != XPTHOLD_RTR_DESTINATIONS)
            return -1;
        bool any = false;
        // For the router, a row is a destination and rtr_levels picks among its eight entries. Row
        // 2 with level bit 3 set changes entry 8 * 2 + 3 = 19.
        for (int r = 0; r < XPTHOLD_RTR_DESTINATIONS; r++) {
            if (!selected[r])
                continue;
            for (int l = 0; l < 8; l++)
                if (rtr_levels & (1 << l)) {
                    f[8 * r + l] = v;
                    any = true;
                }
        }
        // Nothing to change has its own result, 1, and out is not written. The other classes
        // encode even when no row is selected.
        if (!any)
            return 1;
    } else {
        if (rows != n)
            return -1;
        for (int r = 0; r < n; r++)
            if (selected[r])
                f[r] = v;
    }
    std::string s;
    if (encode_entries(region, f, n, s) != 0)
        return -1;
    return copy_out(s, out, out_size);
}

int xpthold_command(int region, int number, const char *text, char *out, size_t out_size)
{
    if (region < 0 || region >= SNAPSHOT_REGION_COUNT || !text || !out)
        return -1;
    // The number goes out twice, so number 5 with the text A1 ends in ",5,5,A1". If the command
    // does not fit, the result is -1 and out may hold a cut text.
    int w = std::snprintf(out, out_size, "put Snapshot@Snapshot@Attribute@Xpt Hold#%X,%d,%d,%s",
                          static_cast<unsigned>(SnapshotRegion[region].bit), number, number, text);
    return (w < 0 || static_cast<size_t>(w) >= out_size) ? -1 : 0;
}

void XptHold_ResetState()
{
    std::memset(XptHold, 0, sizeof XptHold);
    XptHold_Max = 0;
    SnapshotRTRLvl = 255;
}
