// Colour rules between 8-bit RGB pictures and the 10-bit samples of a still.
// SD stills (formats 1, 2) use the BT.601 weights, HD stills (3-6) BT.709.
#pragma once

#include "tolm/still/still_file.h"

#include <cstddef>
#include <cstdint>

// Integer rules (TIFF, BMP and TGA converters).
// A pixel pair: both lumas, and Cb, Cr from the even pixel.
void rgb2yuv_int_pair(bool hd, int r0, int g0, int b0, int r1, int g1, int b1, uint16_t *y0,
                      uint16_t *y1, uint16_t *cb, uint16_t *cr);
// Key luma from an alpha byte (chroma of a key is 512).
uint16_t alpha2key_int(int alpha);
// One pixel back to R, G, B from its luma and its pair's Cb, Cr.
void yuv2rgb_int(bool hd, int y, int cb, int cr, uint8_t *r, uint8_t *g, uint8_t *b);

// Floating-point rules (PNG converter), on whole frames. They give exactly
// what the floating-point formulas give, by tables worked out once.
// Four pixels (RGB, or one key byte each) packed into 5 luma and 5 chroma bytes.
void rgb2yuvUnit(const uint8_t *src, int key, bool hd, uint8_t *luma, uint8_t *chroma);
// One frame line of width pixels into its stored luma and chroma lines.
void rgb2yuvRow(const uint8_t *src, int width, int key, bool hd, uint8_t *luma, uint8_t *chroma);
// Builds a packed still body (both planes) from a frame-sized RGB buffer
// (key 0) or a frame-sized buffer of key bytes (key 1). 0, or -1.
int tranRGB2YUV(const uint8_t *rgb, StillBuf *body, size_t *body_bytes, int fmFormat, int key);

using YUV2RGBFunc = void (*)(int y, int cb, int cr, uint8_t *rgb);
void tranYUV2RGB_SD(int y, int cb, int cr, uint8_t *rgb);
void tranYUV2RGB_HD(int y, int cb, int cr, uint8_t *rgb);
// The per-pixel rule chosen by the last tranYUV2RGB call.
extern YUV2RGBFunc pFuncYUV2RGB;
int checkYUV(int v);
uint8_t checkRGB(double v);
// One stored line pair to width RGB pixels: 0, -1 no rule chosen, -2 no source.
int colYUV2RGB(const uint8_t *luma, const uint8_t *chroma, int width, uint8_t *rgb);
// A packed body (both planes) into rgb, width x lines x 3 bytes of the
// geometry its size chooses (the buffer the caller keeps): 0, or -2 a body
// size that is none of the four. Chooses the rule as tranYUV2RGB does.
int yuv2rgbFrame(const uint8_t *body, size_t body_bytes, uint8_t *rgb);
// A packed body (both planes) to a frame-sized RGB buffer: 0, -1 no memory,
// -2 a body size that is none of the four.
int tranYUV2RGB(const uint8_t *body, size_t body_bytes, StillBuf *rgb, size_t *rgb_bytes);
