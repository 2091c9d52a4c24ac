/*
 * Grows byte vectors and strings by copying parts onto their end.
 */
#include "tests/support/bytes.h"

#include <cstring>

namespace testsupport {

void append(std::vector<uint8_t> &b, const void *p, size_t n)
{
    // An empty source may come with a null p, which memcpy must not get.
    if (n == 0)
        return;
    size_t at = b.size();
    // Growing may move b's bytes, so p must not point into b.
    b.resize(at + n);
    memcpy(b.data() + at, p, n);
}

std::string concat(std::initializer_list<std::string_view> parts)
{
    std::string s;
    for (std::string_view p : parts)
        s.append(p);
    return s;
}

} // namespace testsupport
