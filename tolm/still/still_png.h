// PNG still converter (libpng).
#pragma once

#include "tolm/still/still_file.h"

#include <cstdint>
#include <cstdio>

// 0 at the start of an import; -1 after libpng reported an error.
extern int pngerr;

// Decodes a PNG into width x height x 3 bytes of R, G, B (top row first) and,
// for colour types 4 and 6, width x height alpha bytes. 0 or -1.
int readPNG(FILE *f, StillBuf *rgb, StillBuf *alpha, uint32_t *height, uint32_t *width,
            int *colour_type);
// Encodes a frame-sized RGB buffer as an 8-bit RGB PNG of the still's size. 0 or -1.
int writePNG(FILE *f, const SfmHeader *header, const uint8_t *rgb);
