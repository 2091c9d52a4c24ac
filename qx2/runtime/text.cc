// Command text helpers of the menu program.
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/text.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <strings.h>

const char *const True = "true";
const char *const False = "false";

const char *Bool(int flag) { return flag ? True : False; }
const char *ToggleBool(int flag) { return flag ? False : True; }

char *ktr_strncpy(char *dst, const char *src, unsigned size)
{
    if (size == 0)
        return dst;
    size_t n = std::strlen(src);
    if (n < size) {
        std::memcpy(dst, src, n + 1);
    } else {
        std::memcpy(dst, src, size - 1);
        dst[size - 1] = 0;
    }
    return dst;
}

char *ktr_strncat(char *dst, const char *src, unsigned size)
{
    if (size == 0)
        return dst;
    dst[size - 1] = 0;
    size_t dl = std::strlen(dst), sl = std::strlen(src);
    if (dl + sl < size) {
        std::memcpy(dst + dl, src, sl + 1);
    } else {
        size_t room = size - 1 - dl;
        std::memcpy(dst + dl, src, room);
        dst[dl + room] = 0;
    }
    return dst;
}

char *strncpy_close(char *dst, const char *src, int n)
{
    if (n < 0)
        return dst;
    std::strncpy(dst, src, static_cast<size_t>(n));
    dst[n] = 0;
    return dst;
}

char *strncpy_secu(char *dst, const char *src, unsigned size, unsigned n)
{
    if (!dst || !src || size == 0)
        return nullptr;
    if (n >= size)
        n = size - 1;
    std::strncpy(dst, src, n);
    dst[n] = 0;
    return dst;
}

int StrICmp(const char *a, const char *b) { return strcasecmp(a, b); }
int StrNICmp(const char *a, const char *b, int n) { return n <= 0 ? 0 : strncasecmp(a, b, static_cast<size_t>(n)); }

const char *StrIStr(const char *text, const char *pattern)
{
    size_t pl = std::strlen(pattern);
    for (const char *p = text; *p; p++)
        if (strncasecmp(p, pattern, pl) == 0)
            return p;
    return pl == 0 ? text : nullptr;
}

namespace {

bool is_control(unsigned char c) { return c < 0x20 || c >= 0x80; }

int clean_with(char *text, const char *set)
{
    for (char *p = text; *p; p++) {
        if (is_control(static_cast<unsigned char>(*p))) {
            *p = 0;
            break;
        }
        if (std::strchr(set, *p))
            *p = '_';
    }
    return text[0] ? 1 : 0;
}

} // namespace

int StrFileName(char *t) { return clean_with(t, " \"*,./:;<>?\\|"); }
int StrFatFileName(char *t) { return clean_with(t, " \"*/:<>?\\|"); }
int StrRegName(char *t) { return clean_with(t, " \"*,./:;<>?\\"); }
int StrSourceName(char *t) { return clean_with(t, ","); }

int StrClean(char *text)
{
    for (char *p = text; *p; p++)
        if (is_control(static_cast<unsigned char>(*p))) {
            *p = 0;
            break;
        }
    return 0;
}

int StrUpr(char *text)
{
    for (char *p = text; *p; p++)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    return 0;
}

int StrLwr(char *text)
{
    for (char *p = text; *p; p++)
        if (*p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p - 'A' + 'a');
    return 0;
}

const char *NumStr(unsigned n)
{
    constexpr unsigned kCount = 11336;
    static char table[kCount][6];
    static bool built = false;
    if (!built) {
        for (unsigned i = 0; i < kCount - 1; i++)
            std::snprintf(table[i], sizeof table[i], "%u", i);
        std::snprintf(table[kCount - 1], sizeof table[0], "--");
        built = true;
    }
    return table[n < kCount - 1 ? n : kCount - 1];
}

int Reg2Index(int reg)
{
    for (int bank = 0; bank < 4; bank++)
        if (reg >= bank * 100 + 1 && reg <= bank * 100 + 99)
            return reg - (bank + 1);
    return -1;
}

int Index2Reg(int index)
{
    if (index < 0 || index > 395)
        return -1;
    return index + index / 99 + 1;
}

int32_t Hash(const char *path)
{
    int32_t h = 0;
    for (const char *p = path; *p; p++)
        h += static_cast<signed char>(*p);
    return h;
}

char *FindVarPointer(char *line)
{
    char *p = std::strchr(line, '#');
    return p ? p + 1 : line + std::strlen(line);
}

const char *FindVarPointer(const char *line) { return FindVarPointer(const_cast<char *>(line)); }

int SplitVars(char *values, char **fields, int max)
{
    for (int i = 0; i < max; i++)
        fields[i] = nullptr;
    if (!values || max < 1)
        return 0;
    int n = 1;
    fields[0] = values;
    for (char *p = values; *p && n < max; p++) {
        if (*p != ',')
            continue;
        *p = 0;
        if (p[1] == ' ') {
            p[1] = 0;
            p++;
        }
        fields[n++] = p + 1;
    }
    return n;
}

int SplitCmds(char *path, char **parts, int max)
{
    for (int i = 0; i < max; i++)
        parts[i] = nullptr;
    if (!path || max < 1)
        return 0;
    int n = 1;
    parts[0] = path;
    for (char *p = path; *p && n < max; p++) {
        if (*p != '@')
            continue;
        *p = 0;
        parts[n++] = p + 1;
    }
    return n;
}

int SendDummyTally(const char *line)
{
    static char buf[1024];
    if (!line)
        return -1;
    ktr_strncpy(buf, line, sizeof buf);
    Log_Output(1, LOGMOD_SYSTEM, "LOCAL: %s", buf);
    char *value = FindVarPointer(buf);
    if (value > buf && value[-1] == '#')
        value[-1] = 0;
    SendMessage(MSG_COMMAND, reinterpret_cast<intptr_t>(buf), reinterpret_cast<intptr_t>(value), Hash(buf), 0);
    return 0;
}

int IsDisableCondition(const char *conditions, const char *value)
{
    char buf[1024];
    ktr_strncpy(buf, conditions, sizeof buf);
    char *p = buf;
    for (;;) {
        char *comma = std::strchr(p, ',');
        if (comma)
            *comma = 0;
        if (p[0] == '!') {
            if (std::strcmp(p + 1, value) != 0)
                return 1;
        } else if (std::strcmp(p, value) == 0) {
            return 1;
        }
        if (!comma)
            return 0;
        p = comma + 1;
    }
}

namespace {

int decode(char *out, const char *tmpl, const char *var, int size)
{
    if (size <= 0)
        return 0;
    out[0] = 0;
    if (!tmpl)
        return 0;
    unsigned usize = static_cast<unsigned>(size);
    const char *rest = tmpl;
    if (tmpl[0] == '~') {
        int n = 8;
        rest = tmpl + 1;
        if (*rest >= '1' && *rest <= '6') {
            n = *rest - '0';
            rest++;
        }
        for (int i = 0; i < n; i++) {
            const char *name = GL_NowTree ? GL_NowTree[i] : nullptr;
            if (!name)
                continue;
            ktr_strncat(out, name, usize);
            if (i == 0 && isNowPageME(0) == 2)
                ktr_strncat(out, " SUB", usize);
            ktr_strncat(out, "@", usize);
        }
        size_t len = std::strlen(out);
        if (len > 0 && out[len - 1] == '@')
            out[len - 1] = 0;
    }
    // The rest of the template, bounded like the path part, with the first
    // "$" replaced by var and later ones dropped.
    size_t len = std::strlen(out);
    bool used = false;
    for (const char *p = rest; *p && len + 1 < usize; p++) {
        if (var && *p == '$') {
            if (!used) {
                out[len] = 0;
                ktr_strncat(out, var, usize);
                len = std::strlen(out);
                used = true;
            }
            continue;
        }
        out[len++] = *p;
    }
    out[len] = 0;
    return 0;
}

} // namespace

int DecodeCommand(char *out, const char *tmpl, int size) { return decode(out, tmpl, nullptr, size); }
int DecodeCommandWithVar(char *out, const char *tmpl, const char *var, int size) { return decode(out, tmpl, var ? var : "", size); }

int AddPageOffset(uint32_t *page_id)
{
    const char *c0 = GL_NowTree ? GL_NowTree[0] : nullptr;
    if (!c0)
        return 0;
    if (!std::strcmp(c0, "M/E-2"))
        *page_id += 0x01000000;
    else if (!std::strcmp(c0, "M/E-3"))
        *page_id += 0x02000000;
    else if (!std::strcmp(c0, "PGM/PST"))
        *page_id += 0x03000000;
    const char *c1 = GL_NowTree[1];
    if (!c1)
        return 0;
    bool sub = isNowPageME(0) == 2;
    if (!std::strcmp(c1, "VQE Wipe") && sub)
        *page_id += 0x04000000;
    else if (!std::strcmp(c1, "Misc") && sub && *page_id <= PAGE_MAIN_BANKS_LAST)
        *page_id += 0x04000000;
    else if (!std::strcmp(c1, "Key2") || !std::strcmp(c1, "DSK2") || !std::strcmp(c1, "CCR2"))
        *page_id += 0x00100000;
    else if (!std::strcmp(c1, "Key3") || !std::strcmp(c1, "DSK3"))
        *page_id += 0x00200000;
    else if (!std::strcmp(c1, "Key4") || !std::strcmp(c1, "DSK4"))
        *page_id += 0x00300000;
    return 0;
}
