/*
 * Takes one picture import from file names to finished stills. import_open settles the geometry
 * and headers before it tries the source, import_frame_init and import_put_pair build the frame in
 * memory, and import_finish writes it out. The ImportOpen and the ImportFrame need the same
 * geometry, since samples are stored by the frame's and written out by the other's.
 */
#include "tolm/still/still_import.h"

#include "tolm/still/still_colour.h"
#include "tolm/still/still_io.h"

int import_frame_init(ImportFrame *fr, const SfmGeometry *g, bool with_key)
{
    fr->g = g;
    fr->with_key = with_key;
    if (sfm_frame_alloc(&fr->video, g) != 0)
        return -1;
    if (with_key && sfm_frame_alloc(&fr->key, g) != 0)
        return -1;
    return 0;
}

void import_put_pair(ImportFrame *fr, int64_t line, int64_t col, const uint8_t *p0,
                     const uint8_t *p1, int bpp, bool bgr)
{
    const SfmGeometry *g = fr->g;
    // Must come before the casts to size_t below, which would turn a negative position into a huge
    // index.
    if (line < 0 || line >= g->lines || col < 0 || col >= g->width)
        return;
    int ri = bgr ? 2 : 0, bi = bgr ? 0 : 2;
    uint16_t y0, y1, cb, cr;
    rgb2yuv_int_pair(g->hd, p0[ri], p0[1], p0[bi], p1[ri], p1[1], p1[bi], &y0, &y1, &cb, &cr);
    size_t at = (size_t)line * (size_t)g->width + (size_t)col;
    fr->video.luma[at] = y0;
    fr->video.chroma[at] = cb;
    // The two pixels share one Cb and one Cr, so an even col keeps Cb on even samples and Cr on
    // odd ones: col 6 puts Cb at 6 and Cr at 7.
    bool odd_inside = col + 1 < g->width;
    if (odd_inside) {
        fr->video.luma[at + 1] = y1;
        fr->video.chroma[at + 1] = cr;
    }
    if (fr->with_key && bpp == 4) {
        fr->key.luma[at] = alpha2key_int(p0[3]);
        if (odd_inside)
            fr->key.luma[at + 1] = alpha2key_int(p1[3]);
    }
}

int import_write_still(StillOutFile *out, const char *path, SfmHeader *header,
                       const SfmGeometry *g, const SfmFrame *frame)
{
    if (out->create(path) != 0)
        return -1;
    if (sfm_write_frame(out->fp(), header, g, frame) != 0)
        return -2;
    return out->seal() == 0 ? 0 : -2;
}

int import_open(ImportOpen *op, const char *src, const char *video, const char *key, int fmFormat,
                int Voffset, int Hoffset)
{
    const SfmGeometry *g = sfm_geometry(fmFormat);
    op->g = g;
    if (!g || Voffset < 0 || Hoffset < 0)
        return -4;
    if (!set_fmhead(video, &op->vhead, g->body_length, g->plane_size, fmFormat))
        return -2;
    if (key && !set_fmhead(key, &op->khead, g->body_length, g->plane_size, fmFormat))
        return -5;
    op->in.reset(still_open_source(src));
    if (!op->in)
        return -1;
    return 0;
}

int import_finish(ImportOpen *op, const ImportFrame *fr, const char *video, const char *key)
{
    op->in.reset();
    StillOutFile vout, kout;
    // Both stills are sealed before the first place(). An early return up to there leaves the old
    // files alone, and the destructors unlink the side files.
    if (import_write_still(&vout, video, &op->vhead, op->g, &fr->video) != 0)
        return -2;
    if (fr->with_key && import_write_still(&kout, key, &op->khead, op->g, &fr->key) != 0)
        return -5;
    if (vout.place() != 0)
        return -2;
    if (!fr->with_key)
        return op->g->result_class;
    if (kout.place() != 0)
        return -5;
    // A 1080i import gives 3 without a key still and 13 with one.
    return op->g->result_class + 10;
}
