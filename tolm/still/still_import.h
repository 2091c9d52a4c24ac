// Shared steps of the TIFF, BMP and TGA importers: the frame being built
// (video and, when asked, key sample arrays) and the still writer.
#pragma once

#include "tolm/still/still_file.h"
#include "tolm/still/still_io.h"

#include <cstdint>

struct ImportFrame {
    const SfmGeometry *g = nullptr;
    SfmFrame video;
    SfmFrame key;
    bool with_key = false;
};

// Allocates the arrays (key arrays too when with_key) filled blank. 0 or -1.
int import_frame_init(ImportFrame *fr, const SfmGeometry *g, bool with_key);

// Converts a pixel pair by the integer rule and stores it at frame line
// `line`, sample `col` (even). Pairs outside the frame are dropped. Pixels
// are `bpp` bytes (3 or 4), in order R, G, B, A or, with bgr, B, G, R, A.
void import_put_pair(ImportFrame *fr, int64_t line, int64_t col, const uint8_t *p0,
                     const uint8_t *p1, int bpp, bool bgr);

// Writes the video (or key) arrays as a still into a side file beside path,
// sealed but not yet placed. 0, -1 the file cannot be created, -2 a write failed.
int import_write_still(StillOutFile *out, const char *path, SfmHeader *header,
                       const SfmGeometry *g, const SfmFrame *frame);

// Opening steps of an import: the geometry of fmFormat, the headers of the
// stills to write (the key one only when key is given) and the source.
struct ImportOpen {
    const SfmGeometry *g = nullptr;
    SfmHeader vhead;
    SfmHeader khead;
    FilePtr in;
};

// 0, -4 unknown format or negative offset, -2 video name refused, -5 key
// name refused, -1 source cannot be opened.
int import_open(ImportOpen *op, const char *src, const char *video, const char *key, int fmFormat,
                int Voffset, int Hoffset);

// Closing steps: closes the source, writes the video still and, when the
// frame carries a key, the key still, each beside its name; only when both
// are whole do they replace what stood under their names. The geometry's
// result class (+10 with a key still), -2 video write failed, -5 key write
// failed (neither still replaced then).
int import_finish(ImportOpen *op, const ImportFrame *fr, const char *video, const char *key);

// Rounds a horizontal offset up to an even number.
inline int64_t import_even(int64_t h)
{
    return (h + 1) & ~(int64_t)1;
}
