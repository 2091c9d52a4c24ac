// Still compression: bytes 48 to the end of a still become one zlib stream;
// the 48-byte file header stays readable.
#pragma once

#include <cstddef>
#include <cstdint>

// Size of the work buffer and the room it leaves for converted data.
constexpr size_t FMEM_WORK_BUF = 8388608;
constexpr size_t FMEM_WORK_DATA = FMEM_WORK_BUF - 48;

// Both return 0, or: -1 no memory for the work buffer; -2 the source cannot
// be opened (or mapped); -3 zlib refused (or the source is shorter than the
// 48-byte header); -4 the source mapping cannot be released; -5 the
// destination cannot be created; -6 it cannot be extended (seek); -7 the
// extending write failed; -8 the destination mapping cannot be made or
// released. The destination (mode 0644) replaces an existing file only
// when the whole conversion succeeded.
int fmem_compress(const char *src, const char *dst, int level);
int fmem_uncompress(const char *src, const char *dst);

// Exclusive OR of big-endian 32-bit words over n bytes, the last partial
// word filled with zero bytes on the right.
uint32_t fmem_checksum(const uint8_t *p, size_t n);
