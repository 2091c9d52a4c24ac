// Entry points of the still converters, as the image worker calls them.
//
// Importers: (source picture, video still path, key still path or nullptr,
// still format 1-6, vertical offset, horizontal offset). They return the
// result class of the format (1 480i, 2 576i, 3 1080i, 4 720p), the class
// + 10 when a key still was written too, or: -1 the source cannot be opened
// or read; -2 the video still name breaks the naming rule or the still
// cannot be written; -3 an unsupported or undecodable picture, or one cut
// short; -4 an illegal
// parameter (format outside 1-6, negative offset); -5 the key still name
// breaks the naming rule or the key still cannot be written; 0 no memory
// (and, for PNG, a conversion or write failure after the header checks).
// A still that cannot be completed is never left behind, and the video and
// key stills replace what stood under their names only when both are whole:
// a refused picture keeps the old ones.
//
// Exporters: (still path, picture path). They return the class 1-4, or: -1
// the still cannot be opened; -2 the picture cannot be written; -3 the still
// is not one of the four geometries (or is short); PNG also -4 colour
// conversion failed, -5 encoder failed.
#pragma once

#include "tolm/still/still_compress.h"
#include "tolm/still/still_file.h"

#include <cstdint>
#include <cstdio>

// TIFF.
int tiff2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
             int Hoffset);
int sfm2tiff(const char *still, const char *tiff);
// 1 four samples per pixel, 0 otherwise, -1 cannot be opened or 8 bytes or less.
int isTiffAlphaChannel(const char *path);

// BMP and TGA.
int bmp2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
            int Hoffset);
int tga2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
            int Hoffset);
int sfm2bmp(const char *still, const char *bmp);
int sfm2tga(const char *still, const char *tga);
// 1 uncompressed 32-bit Targa, 0 otherwise, -1 cannot be opened or 18 bytes or less.
int isTgaAlphaChannel(const char *path);
// Small BMP picture of a still: the class, -1, -2, -3 as the exporters.
int mk_thumbnail(const char *still, const char *bmp);

// PNG.
int png2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
            int Hoffset);
int sfm2png(const char *still, const char *png);

// Vector map.
// 0 resized copy written (size code set), 1 no resizing needed, -1 source
// cannot be opened or read, -2 destination cannot be written, -3 not 24 bits,
// -4 too large, -5 no size code fits.
int resizebmp(const char *src, const char *dst, int *size_code);
// 0, or -1 with a message.
int bmp2vsc(const char *src, const char *dst, int edge_mode, int no_smoothing);
