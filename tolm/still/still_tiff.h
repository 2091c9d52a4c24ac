// TIFF still converter: the subset of baseline TIFF the import needs
// (uncompressed 8-bit RGB or RGBA in strips, either byte order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// A full frame stored one row per strip needs 1080 strips; a 0 entry
// follows the last strip taken.
constexpr int TIFF_STRIP_TABLE = 1081;  // entries of each strip table
constexpr int TIFF_MAX_STRIPS = 1080;   // strips taken from a file
constexpr int TIFF_DIR_ENTRIES = 100;   // entries of the first IFD that are read

// Strip tables and reader state (per process).
extern uint32_t StripOffsets[TIFF_STRIP_TABLE];
extern uint32_t StripByteCounts[TIFF_STRIP_TABLE];
extern int64_t FgetcCount;
extern int StripCount;
extern int64_t TotalByteCount;

// Reads bytes / step values of step (2 or 4) bytes in the given byte order.
// 0, -1 bytes not a multiple of step or a read error, -2 step not 2 or 4.
int fread_data(uint32_t *values, size_t bytes, int step, bool big_endian, FILE *f);
// Resets the strip reader (the next delivery seeks to strip 0).
void fgetc_init(int strips);
// The next n bytes, or the next byte, of the strip sequence; -1 at the end
// of the file, past the last strip, or when a seek fails.
int fread_strip(size_t n, uint8_t *buf, FILE *f);
int fgetc_strip(FILE *f);

// The 180-byte header of an exported TIFF.
#pragma pack(push, 1)
struct TiffIfdEntry {
    uint8_t tag[2];
    uint8_t type[2];
    uint8_t count[4];
    uint8_t value[4];
};
struct TiffExportHeader {
    uint8_t order[2];         // "II"
    uint8_t magic[2];         // 42
    uint8_t ifd_offset[4];    // 8
    uint8_t entry_count[2];   // 12
    TiffIfdEntry entry[12];
    uint8_t next_ifd[4];      // 0
    uint8_t bits[3][2];       // 8, 8, 8
    uint8_t xres[8];          // 960000 / 10000
    uint8_t yres[8];
};
#pragma pack(pop)
static_assert(sizeof(TiffIfdEntry) == 12);
static_assert(sizeof(TiffExportHeader) == 180);
static_assert(offsetof(TiffExportHeader, entry) == 10);
static_assert(offsetof(TiffExportHeader, next_ifd) == 154);
static_assert(offsetof(TiffExportHeader, bits) == 158);
static_assert(offsetof(TiffExportHeader, xres) == 164);
static_assert(offsetof(TiffExportHeader, yres) == 172);
