// State of the Switcher Input section that both of its pages share: the
// per-input table, the re-entry rows, the input cursor and the number of
// inputs that can pass a format converter; and the helpers of both pages.
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace swrin {

SwitcherInputRow SwitcherInputStatus[80];
int32_t OutPortStatus[23];
int SwitcherInputNowline = 0;
int FcInputMax = 16;

int isReentry_e(int row)
{
    if (SYS_TargetSwrType != 256 || row < 0 || row >= 80)
        return 0;
    return SwitcherInputStatus[row].reentry ? 1 : 0;
}

} // namespace swrin

namespace swrin_local {

int read_int(const char *text, int *out)
{
    if (!text || !out)
        return -1;
    const char *s = text;
    int sign = 1;
    if (*s == '-' || *s == '+') {
        sign = *s == '-' ? -1 : 1;
        s++;
    }
    int digits = 0;
    long v = 0;
    for (; *s >= '0' && *s <= '9'; s++) {
        if (++digits > 9)
            return -1;
        v = v * 10 + (*s - '0');
    }
    if (!digits || *s)
        return -1;
    *out = static_cast<int>(sign * v);
    return 0;
}

int number_after(const char *path, const char *prefix, int *out)
{
    if (!path || !prefix)
        return -1;
    const char *p = std::strstr(path, prefix);
    if (!p)
        return -1;
    p += std::strlen(prefix);
    char num[16];
    int n = 0;
    while (p[n] && p[n] != '@') {
        if (n == static_cast<int>(sizeof num) - 1)
            return -1;
        num[n] = p[n];
        n++;
    }
    num[n] = 0;
    return read_int(num, out);
}

void copy_value(char *buf, int size, const char *value)
{
    ktr_strncpy(buf, value ? value : "", static_cast<unsigned>(size));
}

void fc_items(const char *verb, int i)
{
    for (const char *item : kFCItems)
        Net_SendCommandFormat("%s %s@%s@%d", verb, kFCAdjustPath, item, i);
}

int parse_list_value(const char *value, ListValue *out, const char *who)
{
    char buf[512];
    copy_value(buf, sizeof buf, value);
    char *f[5] = {};
    int n = SplitVars(buf, f, 5);
    if (n != 4) {
        Log_Output(3, LOGMOD_SWR_SETUP,
                   "%s: Input list value \"%.64s\" has %d fields, not 4", who, value ? value : "", n);
        return -1;
    }
    int num = 0;
    if (read_int(f[0], &num) < 0 || num < 1 || num > kInputs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: Input list number \"%.16s\" is not an input 1-80", who, f[0]);
        return -1;
    }
    if (std::strcmp(f[3], "true") && std::strcmp(f[3], "false")) {
        Log_Output(3, LOGMOD_SWR_SETUP,
                   "%s: Input list through value \"%.16s\" of input %d is neither true nor false", who,
                   f[3], num);
        return -1;
    }
    out->n = num;
    ktr_strncpy(out->name, f[1], sizeof out->name);
    ktr_strncpy(out->phase, f[2], sizeof out->phase);
    out->through = !std::strcmp(f[3], "true");
    return 0;
}

} // namespace swrin_local

void SwrInput_Reset()
{
    std::memset(swrin::SwitcherInputStatus, 0, sizeof swrin::SwitcherInputStatus);
    std::memset(swrin::OutPortStatus, 0, sizeof swrin::OutPortStatus);
    swrin::SwitcherInputNowline = 0;
    swrin::FcInputMax = 16;
    swrin_page::reset();
    swrin_fca::reset();
    swrvp::swrvp_reset(); // the Video Process page
}
