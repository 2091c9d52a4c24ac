// BMP and TGA still converters: records and the run-length reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#pragma pack(push, 1)
// The 54-byte Windows bitmap header (file header and 40-byte info header).
struct BmpHeader {
    uint8_t type[2];         // "BM"
    uint8_t file_size[4];
    uint8_t reserved1[2];
    uint8_t reserved2[2];
    uint8_t data_offset[4];
    uint8_t info_size[4];    // 40
    uint8_t width[4];
    uint8_t height[4];       // positive: rows stored bottom-up
    uint8_t planes[2];
    uint8_t bit_count[2];
    uint8_t compression[4];
    uint8_t image_size[4];
    uint8_t x_ppm[4];
    uint8_t y_ppm[4];
    uint8_t colours_used[4];
    uint8_t colours_important[4];
};
// The 18-byte Targa header.
struct TgaHeader {
    uint8_t id_length;
    uint8_t cmap_type;
    uint8_t image_type;      // 2 true colour, 10 run-length true colour
    uint8_t cmap_first[2];
    uint8_t cmap_length[2];
    uint8_t cmap_depth;
    uint8_t x_origin[2];
    uint8_t y_origin[2];
    uint8_t width[2];
    uint8_t height[2];
    uint8_t depth;           // 24 or 32
    uint8_t descriptor;      // bits 4-5: 00 bottom-up, 10 top-down
};
#pragma pack(pop)
static_assert(sizeof(BmpHeader) == 54);
static_assert(offsetof(BmpHeader, data_offset) == 10);
static_assert(offsetof(BmpHeader, width) == 18);
static_assert(offsetof(BmpHeader, height) == 22);
static_assert(offsetof(BmpHeader, planes) == 26);
static_assert(offsetof(BmpHeader, bit_count) == 28);
static_assert(offsetof(BmpHeader, image_size) == 34);
static_assert(offsetof(BmpHeader, colours_important) == 50);
static_assert(sizeof(TgaHeader) == 18);
static_assert(offsetof(TgaHeader, width) == 12);
static_assert(offsetof(TgaHeader, depth) == 16);
static_assert(offsetof(TgaHeader, descriptor) == 17);

// Fills a 24-bit bottom-up bitmap header for width x height pixels.
void bmp_fill_header(BmpHeader *h, uint32_t width, uint32_t height);

// Run-length reader state of the Targa import (per process).
extern uint8_t RLE_Buffer[512];
extern int p_RLE;
extern int p_RLE_e;
extern int isRleTga;
extern uint8_t RLE_B, RLE_G, RLE_R, RLE_A;

void init_RLE();
// Delivers the next pixel of the run-length stream; 0, or -1 at the end of the file.
int getRLE(FILE *f, int bytes_per_pixel);
