// The cross-point hold text of a snapshot register read back into one flag
// per bus, and the short summary and mark the register lists show for it.
#include "qx2/pages/registers/snapshot.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

namespace {

// The decoders return these counts, and snapshot_xpthold_summary uses the count to tell the two ME
// layouts apart: 8 flags for config type 3, 9 otherwise.
constexpr int kMeFlags = 9, kMeConfig3Flags = 8, kSubFlags = 7, kUserFlags = 60, kVqeFlags = 4, kRtrFlags = 1024;
// A user text has 22 characters: two flags, 2 hex digits for the monitors, 8 for Aux 33 and up, 8
// for Aux 1 to 32, and two flags. A router text is 128 bytes of two hex digits each.
constexpr int kUserTextLen = 22, kRtrTextLen = 256;

// Flags of the user-region layout.
constexpr int kFlagFm1 = 0, kFlagFm2 = 1, kFlagMon1 = 2, kFlagAux1 = 10, kFlagAux33 = 42, kFlagCcr1 = 58,
              kFlagCcr2 = 59;

int hexval(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// n hex digits from text into *out; -1 when one is not a hex digit.
int hexfield(const char *text, int n, uint32_t *out)
{
    uint32_t v = 0;
    for (int i = 0; i < n; i++) {
        int d = hexval(text[i]);
        if (d < 0)
            return -1;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    *out = v;
    return 0;
}

// Maps regions 0, 1 and 2 to config index 1, 2 and 3, and region 3 to index 0.
bool me_config3(int region) { return isME_ConfigSelectType((region + 1) % 4) == 3; }

// Finds every two-letter token in work, blanks it and reports it.
bool take_token(char *work, const char *token)
{
    bool found = false;
    // Blanking with spaces keeps the length, so the search can go on from the same place. It also
    // hides the token's digit from the single-character scans that follow.
    for (char *p = std::strstr(work, token); p; p = std::strstr(p, token)) {
        p[0] = ' ';
        p[1] = ' ';
        found = true;
    }
    return found;
}

int decode_me(int region, const char *text, uint8_t *flags)
{
    char work[kRtrTextLen + 1];
    std::snprintf(work, sizeof work, "%s", text);
    bool cfg3 = me_config3(region);
    // Tokens must go before the single characters: in "AU2" the 2 would otherwise also set the
    // flag of bus 2. U3 is removed for that reason alone, as it has no flag in this layout.
    if (take_token(work, "U1"))
        flags[6] = 1;
    bool u2 = take_token(work, "U2");
    bool d2 = take_token(work, "D2");
    take_token(work, "U3");
    // With config type 3, D2 takes flag 7 and U2 is dropped. In the other layout U2 has flag 7 and
    // D2 flag 8.
    if (cfg3) {
        if (d2)
            flags[7] = 1;
    } else {
        if (u2)
            flags[7] = 1;
        if (d2)
            flags[8] = 1;
    }
    for (const char *p = work; *p; p++) {
        switch (*p) {
        case 'A': flags[0] = 1; break;
        case 'B': flags[1] = 1; break;
        case '1': case '2': case '3': case '4': flags[2 + (*p - '1')] = 1; break;
        default: break;
        }
    }
    return cfg3 ? kMeConfig3Flags : kMeFlags;
}

int decode_sub(const char *text, uint8_t *flags)
{
    char work[kRtrTextLen + 1];
    std::snprintf(work, sizeof work, "%s", text);
    if (take_token(work, "U1"))
        flags[3] = 1;
    if (take_token(work, "U2"))
        flags[4] = 1;
    if (take_token(work, "U3"))
        flags[5] = 1;
    if (take_token(work, "D2"))
        flags[6] = 1;
    // With the tokens blanked, the digits left are buses 2 to 4 on flags 0 to 2. "23U2" sets flags
    // 0, 1 and 4.
    for (const char *p = work; *p; p++)
        if (*p >= '2' && *p <= '4')
            flags[*p - '2'] = 1;
    return kSubFlags;
}

int decode_user(int region, const char *text, uint8_t *flags)
{
    size_t len = std::strlen(text);
    if (len == 0)
        return kUserFlags;
    uint32_t mon = 0, aux33 = 0, aux1 = 0;
    // The length is tested first, so the hex reads stay inside the text. An empty text was
    // accepted earlier and means that nothing is held.
    if (len != kUserTextLen || hexfield(text + 2, 2, &mon) < 0 || hexfield(text + 4, 8, &aux33) < 0 ||
        hexfield(text + 12, 8, &aux1) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "snapshot hold: user region %d text [%.32s] (%zu characters) is not a user hold text",
                   region, text, len);
        return -1;
    }
    // Each pair of single flags is stored with the second bus first: character 0 is Fm2 and
    // character 1 is Fm1, and the Ccr pair at the end follows the same order.
    flags[kFlagFm2] = text[0] == '1';
    flags[kFlagFm1] = text[1] == '1';
    // Bit 0 is the first bus of its group, so monitor digits "05" set flags 2 and 4. Of the eight
    // digits for Aux 33 and up only the low 16 bits are used, which fills flags 42 to 57.
    for (int n = 0; n < 8; n++)
        flags[kFlagMon1 + n] = (mon >> n) & 1;
    for (int n = 0; n < 16; n++)
        flags[kFlagAux33 + n] = (aux33 >> n) & 1;
    for (int n = 0; n < 32; n++)
        flags[kFlagAux1 + n] = (aux1 >> n) & 1;
    flags[kFlagCcr2] = text[20] == '1';
    flags[kFlagCcr1] = text[21] == '1';
    return kUserFlags;
}

int decode_rtr(const char *text, uint8_t *flags)
{
    size_t len = std::strlen(text);
    if (len == 0)
        return kRtrFlags;
    if (len != kRtrTextLen) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot hold: router text of %zu characters, not %d", len, kRtrTextLen);
        return -1;
    }
    for (int k = 0; k < 128; k++) {
        uint32_t v = 0;
        if (hexfield(text + 2 * k, 2, &v) < 0) {
            Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot hold: router text has a non-hex digit at %d", 2 * k);
            return -1;
        }
        // The text starts with the highest destination. A leading "03" belongs to destination 128
        // and sets flags 1016 and 1017; a final "80" belongs to destination 1 and sets flag 7.
        int dest = 128 - k; // 1-128
        for (int n = 0; n < 8; n++)
            flags[8 * (dest - 1) + n] = (v >> n) & 1;
    }
    return kRtrFlags;
}

// Text that does not fit is cut at the end of the buffer, and out must already be a terminated
// string.
void append(char *out, size_t size, const char *text)
{
    size_t len = std::strlen(out);
    if (len + 1 < size)
        std::snprintf(out + len, size - len, "%s", text);
}

bool any(const uint8_t *flags, int first, int count)
{
    for (int i = first; i < first + count; i++)
        if (flags[i])
            return true;
    return false;
}

} // namespace

int snapshot_region_class(int region)
{
    if (region < 0 || region > SNAPSHOT_RTR)
        return -1;
    if (region < 4)
        return SSHOLD_ME;
    if (region < 8)
        return SSHOLD_SUB;
    if (region < 16)
        return SSHOLD_USER;
    if (region < 24)
        return SSHOLD_VQE;
    return SSHOLD_RTR;
}

int snapshot_xpthold_decode(int region, const char *text, uint8_t *flags)
{
    if (!flags)
        return -1;
    // Clears the full XPTHOLD_MAX_FLAGS bytes whatever the region, so the caller's array must have
    // that size even for a region with few flags.
    std::memset(flags, 0, XPTHOLD_MAX_FLAGS);
    if (!text)
        text = "";
    // The ME and Sub decoders copy the text into a buffer of 257 bytes, and this limit makes sure
    // nothing is cut off there.
    if (std::strlen(text) > kRtrTextLen) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "snapshot hold: region %d text longer than %d characters", region, kRtrTextLen);
        return -1;
    }
    int n = -1;
    switch (snapshot_region_class(region)) {
    case SSHOLD_ME: n = decode_me(region, text, flags); break;
    case SSHOLD_SUB: n = decode_sub(text, flags); break;
    case SSHOLD_USER: n = decode_user(region, text, flags); break;
    case SSHOLD_VQE:
        if (std::strstr(text, "Fv"))
            flags[0] = 1;
        n = kVqeFlags;
        break;
    case SSHOLD_RTR: n = decode_rtr(text, flags); break;
    default:
        Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot hold: region %d is not a snapshot region", region);
        return -1;
    }
    // The router decoder may have set flags before it met a bad digit, so a failed decode is wiped
    // and the caller sees no partial result.
    if (n < 0)
        std::memset(flags, 0, XPTHOLD_MAX_FLAGS);
    return n;
}

int snapshot_xpthold_summary(int region, const uint8_t *flags, int count, char *summary, size_t summary_size,
                             char *mark, size_t mark_size)
{
    char s[128] = "";
    int cls = snapshot_region_class(region);
    // A failed decode can be passed straight on: its count of -1 ends here with both strings
    // empty.
    if (!flags || count <= 0 || count > XPTHOLD_MAX_FLAGS || cls < 0) {
        if (summary && summary_size)
            summary[0] = 0;
        if (mark && mark_size)
            mark[0] = 0;
        return -1;
    }
    switch (cls) {
    case SSHOLD_ME: {
        static const char *const kMe[9] = {" A", " B", " 1", " 2", " 3", " 4", " U1", " U2", " D2"};
        bool ref256 = SYS_RefSwrType == 256;
        for (int i = 0; i < count && i < 9; i++) {
            if (!flags[i])
                continue;
            // With a reference type of 256, U1 is shown as plain " U" and U2 is left out. The test
            // for the 8-flag layout has to come before that skip, because flag 7 is D2 there and
            // must still appear.
            if (i == 6 && ref256)
                append(s, sizeof s, " U");
            else if (count == kMeConfig3Flags && i == 7)
                append(s, sizeof s, " D2");
            else if (i == 7 && ref256)
                continue;
            else
                append(s, sizeof s, kMe[i]);
        }
        break;
    }
    case SSHOLD_SUB: {
        static const char *const kSub[7] = {" 2", " 3", " 4", " U1", " U2", " U3", " D2"};
        for (int i = 0; i < count && i < 7; i++)
            if (flags[i])
                append(s, sizeof s, kSub[i]);
        break;
    }
    case SSHOLD_USER:
        if (count >= kUserFlags) {
            // The 48 flags from 10 to 57 cover both Aux groups, 32 and 16 buses, which lie next to
            // each other.
            if (any(flags, kFlagAux1, 48))
                append(s, sizeof s, " Aux");
            if (any(flags, kFlagMon1, 8))
                append(s, sizeof s, " Mon");
            if (flags[kFlagFm1])
                append(s, sizeof s, " Fm1");
            if (flags[kFlagFm2])
                append(s, sizeof s, " Fm2");
            if (flags[kFlagCcr1])
                append(s, sizeof s, " Ccr1");
            if (flags[kFlagCcr2])
                append(s, sizeof s, " Ccr2");
        }
        break;
    case SSHOLD_VQE:
        if (flags[0])
            append(s, sizeof s, " Fv Fk Bv Bk");
        break;
    case SSHOLD_RTR:
        if (any(flags, 0, count))
            append(s, sizeof s, " RTR");
        break;
    default: break;
    }
    // The cut matters for a user region with everything held: its 26 characters are shortened to "
    // Aux Mon Fm1 Fm2 Ccr1 C".
    s[23] = 0; // the summary holds at most 23 characters
    int set = 0;
    for (int i = 0; i < count; i++)
        set += flags[i] ? 1 : 0;
    if (summary && summary_size)
        std::snprintf(summary, summary_size, "%s", s);
    // No mark when nothing is held, a capital X when all count flags are set, a small x for
    // anything between. Since count is at least 1 here, none and all cannot coincide.
    if (mark && mark_size)
        std::snprintf(mark, mark_size, "%s", set == 0 ? "" : set == count ? " X" : " x");
    return 0;
}
