// Checks one line of the daemon log against "[%3s %02d %02d:%02d:%02d][%3d] %s".
#pragma once

#include <cctype>
#include <cstring>
#include <string>

namespace logline_kit {

inline bool log_line_ok(const std::string &l)
{
    static const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (l.size() < 23 || l[0] != '[')
        return false;
    bool month = false;
    for (const char *m : months)
        month = month || l.compare(1, 3, m) == 0;
    auto dig = [&](size_t i) { return i < l.size() && isdigit(static_cast<unsigned char>(l[i])); };
    if (!month || l[4] != ' ' || !dig(5) || !dig(6) || l[7] != ' ' || !dig(8) || !dig(9) || l[10] != ':' ||
        !dig(11) || !dig(12) || l[13] != ':' || !dig(14) || !dig(15) || l[16] != ']' || l[17] != '[')
        return false;
    size_t close = l.find(']', 18);
    if (close == std::string::npos || close < 21)
        return false;
    std::string mod = l.substr(18, close - 18);
    size_t i = 0;
    while (i < mod.size() && mod[i] == ' ')
        i++;
    if (i < mod.size() && mod[i] == '-')
        i++;
    if (i == mod.size())
        return false;
    for (; i < mod.size(); i++)
        if (!isdigit(static_cast<unsigned char>(mod[i])))
            return false;
    return close + 1 < l.size() && l[close + 1] == ' ';
}

} // namespace logline_kit
