// Byte strings of the tests' messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Appends n bytes from p to b. Out of line on purpose: GCC 12 misreads the
// growth of a vector built from a brace list when the append is inlined
// into it, and reports the copy as out of bounds.
void append(std::vector<uint8_t> &b, const void *p, size_t n);
inline void append(std::vector<uint8_t> &b, const std::vector<uint8_t> &more) { append(b, more.data(), more.size()); }

// The parts joined into one string, out of line for the same reason: GCC 12
// at -O2 reports a short string grown by an inlined + as written out of
// bounds.
std::string concat(std::initializer_list<std::string_view> parts);

} // namespace testsupport
