// What the tests of the M/E key pages share: picking sent lines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace me_key_kit {

using Lines = std::vector<std::string>;

inline bool has(const Lines &lines, const std::string &l)
{
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// The lines that begin with prefix, in order.
inline Lines starting(const Lines &lines, const std::string &prefix)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.compare(0, prefix.size(), prefix) == 0)
            out.push_back(l);
    return out;
}

} // namespace me_key_kit
