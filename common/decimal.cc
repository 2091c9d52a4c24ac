/*
 * Reads an int by gathering digits in a long long and clamping at the end.
 */
#include "common/decimal.h"

int panel_decimal(const char *s)
{
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r')
        s++;
    bool neg = false;
    if (*s == '+' || *s == '-')
        neg = *s++ == '-';
    long long v = 0;
    while (*s >= '0' && *s <= '9') {
        // Further digits are dropped, so v stays below 100000000000, yet still beyond int.
        if (v < 10000000000LL)
            v = v * 10 + (*s - '0');
        s++;
    }
    if (neg)
        v = -v;
    if (v > 2147483647LL)
        v = 2147483647LL;
    if (v < -2147483648LL)
        v = -2147483648LL;
    return static_cast<int>(v);
}
