// The Device menu's vertical tab bar and the notification readers of its
// timeline pages.
#include "qx2/pages/operation/pc_device_common.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns the text of panel notifications into checked numbers and swaps the knob that goes with a
// chosen kind. The item and assignment readers rest on one strict decimal parser, and the caller's
// result variables are written after the last check, so a refused message leaves them as they
// were. A result of -1 tells the caller that the path belongs to another reader, -2 that it was
// this reader's but bad.
ColumnDef vf_device[] = {
    {1, "GPI\nTimeline", 0x53110000, nullptr},
    {2, "P-Bus\nTimeline", 0x53210000, nullptr},
    {3, "DDR/VTR", 0x53310000, nullptr},
    {0, nullptr, 0, nullptr},
};

bool devpage_decimal(const char *text, long lo, long hi, long *out)
{
    if (!text)
        return false;
    const char *p = text[0] == '-' ? text + 1 : text;
    // An empty text and a lone "-" both stop here; strtol by itself would also accept leading
    // blanks and a "+".
    if (*p < '0' || *p > '9')
        return false;
    for (const char *q = p; *q; q++)
        if (*q < '0' || *q > '9')
            return false;
    // strtol sets errno on overflow but does not clear it, so an old error would refuse a good
    // number.
    errno = 0;
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (errno || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

bool devpage_decimal32(const char *text, int32_t *out)
{
    long v = 0;
    if (!devpage_decimal(text, INT32_MIN, INT32_MAX, &v))
        return false;
    *out = static_cast<int32_t>(v);
    return true;
}

int devpage_dcu_port(const char *dcu, const char *port_text)
{
    bool dcu2 = dcu && !std::strcmp(dcu, "DCU2");
    if (!dcu2 && !(dcu && !std::strcmp(dcu, "DCU1")))
        return -1;
    long p = 0;
    if (!devpage_decimal(port_text, 1, 30, &p))
        return -1;
    // DCU2 port 5 gives 5 - 1 + 30 = 34.
    return static_cast<int>(p - 1) + (dcu2 ? 30 : 0);
}

int devpage_panel_port(const char *text)
{
    long p = 0;
    return devpage_decimal(text, 0, DEVPAGE_SERIAL_PORTS - 1, &p) ? static_cast<int>(p) : -1;
}

int devpage_item_number(const char *path, const char *prefix, int lo, int hi, const char *who)
{
    size_t n = std::strlen(prefix);
    if (!path || std::strncmp(path, prefix, n))
        return -1;
    long v = 0;
    if (!devpage_decimal(path + n, lo, hi, &v)) {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "%s: item \"%.40s\" is not %d to %d, refused", who, path + n, lo, hi);
        return -2;
    }
    return static_cast<int>(v);
}

int devpage_assignment(const char *path, const char *value, const char *prefix, int max, char *buf, int size,
                       char **word, char **number_text, int32_t *number, const char *who)
{
    int n = devpage_item_number(path, prefix, 1, max, who);
    if (n < 0)
        return n;
    const char *v = value ? value : "";
    // A value cut to fit could still end in a valid but shorter number, so it is refused before
    // the copy.
    if (std::strlen(v) >= static_cast<size_t>(size)) {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "%s: entry %d value \"%.40s...\" too long, refused", who, n, v);
        return -2;
    }
    ktr_strncpy(buf, v, static_cast<unsigned>(size));
    char *f[2] = {};
    if (SplitVars(buf, f, 2) != 2) {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "%s: entry %d value \"%.40s\" has no two fields, refused", who, n, v);
        return -2;
    }
    long num = 0;
    if (!devpage_decimal(f[1], INT32_MIN, INT32_MAX, &num)) {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "%s: entry %d number \"%.20s\" is not a number, refused", who, n, f[1]);
        return -2;
    }
    *word = f[0];
    *number_text = f[1];
    *number = static_cast<int32_t>(num);
    return n;
}

void devpage_kind_knob(int *shown, int kind, const KnobDef *table, int value)
{
    // value reaches the knob just when the kind changes; for the same kind the knob keeps what it
    // was turned to.
    if (*shown == kind)
        return;
    if (*shown != 0)
        NB_PopTable();
    if (kind != 0 && table) {
        NB_PushTable(table);
        NB_SetVar(3, value);
    }
    *shown = kind;
}

void devpage_text(char *dst, unsigned size, const char *format, ...)
{
    // The whole text is formatted here before dst is written, so dst may itself be among the
    // arguments.
    char text[128];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    ktr_strncpy(dst, text, size);
}
