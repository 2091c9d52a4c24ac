// Vector map of brightness gradients from a texture bitmap.
#pragma once

#include <cstdint>

// Fills the extended array ((w + left + right) x (h + top + bottom)) from
// the picture (w x h): edge mode 1 repeats the picture, other modes continue
// it linearly outwards.
void expand_edge(const int32_t *picture, int32_t *extended, int w, int h, int edge_mode, int left,
                 int right, int top, int bottom);

// The vector word of one grid point: vertical in bits 16-24, horizontal in
// bits 0-8, each a 9-bit two's-complement number.
inline uint32_t vector_word(int horizontal, int vertical)
{
    return ((uint32_t)vertical & 0x1FF) << 16 | ((uint32_t)horizontal & 0x1FF);
}
