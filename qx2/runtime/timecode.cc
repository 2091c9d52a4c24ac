// Timecode conversion between frame counts, texts and BCD words.
#include "qx2/runtime/timecode.h"

#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Converts between signed frame counts, colon-separated texts and packed BCD words. Both text
// readers cut their input with split_tc and weight the fields by how many there are, the last
// being frames. TC2Frame reads decimal digits and checks ranges; TC2BTC reads the digits as
// hexadecimal, so a digit pair becomes one BCD byte. The two writers take the number of fields as
// type, and each returns its own static buffer, which its next call overwrites.
struct TcFields {
    bool negative;
    int count;
    char field[4][16];
};

// At most the first 15 characters; "-" first makes it negative; split at
// ":" into up to four fields (a fourth ":" stays in the fourth field).
void split_tc(const char *text, TcFields *t)
{
    // The copy loop writes no terminators, so this zeroing is what ends each field and leaves
    // unreached fields empty.
    std::memset(t, 0, sizeof *t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s", text ? text : "");
    const char *p = buf;
    if (*p == '-') {
        t->negative = true;
        p++;
    }
    t->count = 1;
    int len = 0;
    for (; *p; p++) {
        if (*p == ':' && t->count < 4) {
            t->count++;
            len = 0;
            continue;
        }
        if (len < 15)
            t->field[t->count - 1][len++] = *p;
    }
}

// A decimal field: its leading digits; empty or non-numeric is 0. Very
// long digit runs saturate so that they stay out of range.
long dec_field(const char *s)
{
    // Growth stops once v reaches 100000000, so the result is at most 999999999, which fits a
    // 32-bit long and still fails the checks against 23 and 59.
    long v = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        v = v < 100000000 ? v * 10 + (*s - '0') : v;
    return v;
}

unsigned hex_field(const char *s) { return static_cast<unsigned>(std::strtoul(s, nullptr, 16)); }

// The rate is used as a divisor, so a setting of zero or below falls back to 30.
int frame_rate() { return SYS_FrameRate > 0 ? SYS_FrameRate : 30; }

} // namespace

int TC2Frame(const char *text)
{
    if (!text || !*text)
        return 0;
    TcFields t;
    split_tc(text, &t);
    long r = frame_rate(), v[4] = {};
    for (int i = 0; i < t.count; i++)
        v[i] = dec_field(t.field[i]);
    long frames = 0;
    // The leading field is limited too: "90:00" is refused, not read as a minute and a half. At 30
    // frames "-01:00:10" gives 1 * 1800 + 0 + 10 = 1810, returned as -1810. The sign is applied
    // last, so TC_INVALID comes back positive even for a negative text.
    switch (t.count) {
    case 1:
        if (v[0] >= r)
            return TC_INVALID;
        frames = v[0];
        break;
    case 2:
        if (v[0] > 59 || v[1] >= r)
            return TC_INVALID;
        frames = v[0] * r + v[1];
        break;
    case 3:
        if (v[0] > 59 || v[1] > 59 || v[2] >= r)
            return TC_INVALID;
        frames = v[0] * 60 * r + v[1] * r + v[2];
        break;
    default:
        if (v[0] > 23 || v[1] > 59 || v[2] > 59 || v[3] >= r)
            return TC_INVALID;
        frames = v[0] * 3600 * r + v[1] * 60 * r + v[2] * r + v[3];
        break;
    }
    return static_cast<int>(t.negative ? -frames : frames);
}

const char *Frame2TC(int frames, int type)
{
    static char buf[32];
    long r = frame_rate();
    long n = frames < 0 ? -static_cast<long>(frames) : frames;
    const char *sign = frames < 0 ? "-" : "";
    // Shorter types drop the higher units: at 30 frames, 1810 is "01:00:10" as type 3 but "00:10"
    // as type 2. Hours are not wrapped at 24.
    switch (type) {
    case 1: std::snprintf(buf, sizeof buf, "%s%02ld", sign, n % r); break;
    case 2: std::snprintf(buf, sizeof buf, "%s%02ld:%02ld", sign, (n / r) % 60, n % r); break;
    case 3: std::snprintf(buf, sizeof buf, "%s%02ld:%02ld:%02ld", sign, (n / (60 * r)) % 60, (n / r) % 60, n % r); break;
    case 4:
        std::snprintf(buf, sizeof buf, "%s%02ld:%02ld:%02ld:%02ld", sign, n / (3600 * r), (n / (60 * r)) % 60,
                      (n / r) % 60, n % r);
        break;
    default: break;
    }
    return buf;
}

char *BTC2TC(int bcd, int type)
{
    static char buf[32];
    // Tested before unpacking, because -1 has every bit set and would otherwise read as a negative
    // timecode.
    if (bcd == -1) {
        std::snprintf(buf, sizeof buf, "--");
        return buf;
    }
    unsigned w = static_cast<unsigned>(bcd);
    const char *sign = (w & 0x80000000u) ? "-" : "";
    // The masks keep the sign bit out of the hours. Printing in hexadecimal shows the BCD digits
    // as they are: 0x80012510 as type 3 is "-01:25:10".
    unsigned f = w & 0x3F, s = (w >> 8) & 0x7F, m = (w >> 16) & 0x7F, h = (w >> 24) & 0x3F;
    switch (type) {
    case 1: std::snprintf(buf, sizeof buf, "%s%02X", sign, f); break;
    case 2: std::snprintf(buf, sizeof buf, "%s%02X:%02X", sign, s, f); break;
    case 3: std::snprintf(buf, sizeof buf, "%s%02X:%02X:%02X", sign, m, s, f); break;
    case 4: std::snprintf(buf, sizeof buf, "%s%02X:%02X:%02X:%02X", sign, h, m, s, f); break;
    default: break;
    }
    return buf;
}

int TC2BTC(const char *text)
{
    TcFields t;
    split_tc(text, &t);
    unsigned v[4] = {};
    for (int i = 0; i < t.count; i++)
        v[i] = hex_field(t.field[i]);
    unsigned w = 0;
    // Each field needs at most two digits, since a third would run into the neighbouring byte.
    // "-01:25:10" becomes 0x01 << 16 | 0x25 << 8 | 0x10 = 0x00012510, and the sign bit makes it
    // 0x80012510.
    switch (t.count) {
    case 1: w = v[0]; break;
    case 2: w = v[0] << 8 | v[1]; break;
    case 3: w = v[0] << 16 | v[1] << 8 | v[2]; break;
    default: w = v[0] << 24 | v[1] << 16 | v[2] << 8 | v[3]; break;
    }
    if (t.negative)
        w |= 0x80000000u;
    return static_cast<int>(w);
}
