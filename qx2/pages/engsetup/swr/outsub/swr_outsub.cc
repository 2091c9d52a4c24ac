// What the Output sub pages share: the link-B test by source name with its
// table of names, the strict readers of output numbers and levels, and the
// reset of the three pages.
#include "qx2/pages/engsetup/swr/outsub/swr_outsub_local.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace swroutsub {

// Decides which output rows take no setting, prepares their names, and parses text strictly for
// the sub pages. isLinkB_ByName combines LinkBMode, the row test of swrout and the table here,
// whose order matters because 3D mode skips the first eight entries. StoreRowName builds on it
// when a name is stored. The parsers keep no state and report a refusal by their return value,
// while the link tests read the current setup at each call, so their answer changes with it.
const LinkBNameEntry LinkBName_Table[26] = {
    {"Frame Memory 1", 1},   {"Frame Memory 2", 1},   {"Frame Memory 3", 1},  {"Frame Memory 4", 1},
    {"Frame Memory 5", 1},   {"Frame Memory 6", 1},   {"Frame Memory 7", 1},  {"Frame Memory 8", 1},
    {"Color Corrector 2", 1}, {"VQE Monitor Key", 1}, {"M/E-2 Proc Video", 2}, {"M/E-2 Proc Key", 2},
    {"M/E-2 Out 1", 2},      {"M/E-2 Out 2", 2},      {"M/E-2 Out 3", 2},     {"M/E-2 Out 4", 2},
    {"M/E-2 Out 5", 2},      {"M/E-2 Out 6", 2},      {"M/E-3 Proc Video", 1}, {"M/E-3 Proc Key", 1},
    {"M/E-3 Out 1", 1},      {"M/E-3 Out 2", 1},      {"M/E-3 Out 3", 1},     {"M/E-3 Out 4", 1},
    {"M/E-3 Out 5", 1},      {"M/E-3 Out 6", 1},
};

int LinkBMode() { return SwrSetup_DualLink() || SwrSetup_3D() ? 1 : 0; }

int isLinkB_ByName(int row, const char *name)
{
    if (!LinkBMode() || row < 0 || row > 47)
        return 0;
    if (swrout::isLinkB_OutputRow(row))
        return 1;
    // A link-B output row has already been answered without a name; for the other rows a null name
    // means no match.
    if (!name)
        return 0;
    // In 3D mode the search starts at "Color Corrector 2".
    for (int i = SwrSetup_3D() ? 8 : 0; i < 26; i++)
        if ((LinkBName_Table[i].flags & swrout::LinkB_Mask) && !std::strcmp(LinkBName_Table[i].name, name))
            return 1;
    return 0;
}

int isUpper256(int row) { return SYS_TargetSwrType == 256 && row >= 24 && row <= 47 ? 1 : 0; }

void StoreRowName(int row, const char *text, char *name, size_t size)
{
    ktr_strncpy(name, text, static_cast<unsigned>(size));
    if (LinkBMode()) {
        if (!std::strcmp(name, "VQE Monitor Video"))
            ktr_strncpy(name, "VQE Monitor", static_cast<unsigned>(size));
        if (isLinkB_ByName(row, name)) {
            if (swrout::isLinkB_OutputRow(row))
                ktr_strncpy(name, "--", static_cast<unsigned>(size));
            LS_SetHStatus(1, row, 1);
        } else {
            LS_SetHStatus(1, row, 0);
        }
    }
    // This comes last because the else branch above may just have cleared the grey of the same
    // row.
    if (isUpper256(row))
        LS_SetHStatus(1, row, 1);
}

int OutputNumber(const char *text, size_t len)
{
    // At most two characters keep n at 99 or less, so it cannot overflow: "48" gives 4, then 48;
    // "49" is parsed and then refused by the range; "07" stops here.
    if (!text || len == 0 || len > 2 || text[0] == '0')
        return 0;
    int n = 0;
    for (size_t i = 0; i < len; i++) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        n = n * 10 + (text[i] - '0');
    }
    return n >= 1 && n <= 48 ? n : 0;
}

int IsDecimal(const char *text)
{
    if (!text)
        return 0;
    const char *p = text;
    if (*p == '+' || *p == '-')
        p++;
    int digits = 0;
    while (*p >= '0' && *p <= '9')
        p++, digits++;
    if (*p == '.') {
        p++;
        while (*p >= '0' && *p <= '9')
            p++, digits++;
    }
    // digits counts both sides of the point, so "-6.85", ".5" and "5." pass while "-" and "."
    // fail; the whole text may have 32 characters at most.
    return digits > 0 && *p == 0 && p - text <= 32 ? 1 : 0;
}

const char *LogCut(const char *text, char *buf, size_t size)
{
    if (!buf || size == 0)
        return "";
    buf[0] = 0;
    if (!text)
        return buf;
    size_t i = 0;
    // One byte stays free for the terminator, so a buffer of 80 takes 79 characters; control
    // characters become '?' so that a value cannot break up the log line.
    for (; text[i] && i + 1 < size; i++)
        buf[i] = (text[i] >= ' ' && text[i] != 0x7F) ? text[i] : '?';
    buf[i] = 0;
    return buf;
}

void MaskEndRange(int *min, int *max)
{
    int lo = 0, hi = 0, any = 0;
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++) {
        const DevRecord *d = DEV_MySwr[i];
        if (!d)
            continue;
        int a = 6, b = 41;
        switch (d->active_line) {
        case 1: a = 10, b = 19; break;
        case 2: a = 6, b = 22; break;
        case 3: a = 7, b = 25; break;
        case 4:
        case 5: a = 7, b = 20; break;
        case 6:
            if (d->funclist[31])
                a = 15, b = 41;
            else
                a = 7, b = 20;
            break;
        default: break;
        }
        // The result spans the ranges found: active_line 1 (10 to 19) with active_line 3 (7 to 25)
        // gives 7 to 25. The first switcher replaces the initial zeros, otherwise lo would stay 0.
        lo = any ? (a < lo ? a : lo) : a;
        hi = any ? (b > hi ? b : hi) : b;
        any = 1;
    }
    if (!any)
        lo = 6, hi = 41;
    *min = lo;
    *max = hi;
}

} // namespace swroutsub

void SwrOutsub_Reset()
{
    swroutsub::VideoClip_Reset();
    swroutsub::VBlank_Reset();
    swroutsub::SafeTitle_Reset();
}
