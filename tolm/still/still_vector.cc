// Bitmap resizing to a power-of-two size and the vector map.
#include "tolm/still/still_vector.h"

#include "tolm/still/still.h"
#include "tolm/still/still_bmptga.h"
#include "common/framing.h"
#include "tolm/still/still_io.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// Turns bitmap files into texture data along two separate paths. resizebmp copies a 24-bit picture
// unscaled onto a larger black canvas, whose sides power_size and size_code choose. bmp2vsc loads
// a whole picture as brightness sums, lets expand_edge add a margin around it and writes one
// gradient word per grid point. Both paths write through StillOutFile and commit only after the
// last row.
uint32_t power_size(uint32_t v)
{
    return v <= 128 ? 128 : v <= 256 ? 256 : v <= 512 ? 512 : 1024;
}

int size_code(uint32_t v)
{
    switch (v) {
    case 128:
        return 1;
    case 256:
        return 2;
    case 512:
        return 3;
    case 1024:
        return 4;
    default:
        return 0;
    }
}

// The % operator keeps the sign of a, so a negative remainder is moved up by m: -2 with m = 10
// gives 8. m must be positive.
int64_t pos_mod(int64_t a, int64_t m)
{
    int64_t r = a % m;
    return r < 0 ? r + m : r;
}

} // namespace

// Returns 0 when dst was written, 1 when the picture can stay as it is and dst is not touched, and
// a negative number on failure, which leaves size_code_out unset.
int resizebmp(const char *src, const char *dst, int *size_code_out)
{
    FilePtr in(fopen(src, "rb"));
    if (!in)
        return -1;
    BmpHeader h;
    if (fread(&h, 1, sizeof h, in.get()) != sizeof h)
        return -3;
    if (get_le16(h.bit_count) != 24)
        return -3;
    // Read as unsigned, so a negative height becomes a huge number and fails the limit below.
    uint32_t w = get_le32(h.width), ht = get_le32(h.height);
    if (w > 1024 || ht > 1024)
        return -4;
    if (w % 128 == 0 && ht % 128 == 0) {
        *size_code_out = 0;
        return 1;
    }
    uint32_t nw = power_size(w), nh = power_size(ht);
    int cw = size_code(nw), ch = size_code(nh);
    if (!cw || !ch)
        return -5;
    StillOutFile out;
    if (out.create(dst) != 0)
        return -2;
    BmpHeader oh;
    bmp_fill_header(&oh, nw, nh);
    if (fwrite(&oh, 1, sizeof oh, out.fp()) != sizeof oh)
        return -2;
    // Sized for the widest canvas, 1024 pixels of 3 bytes.
    std::array<uint8_t, 1024 * 3> row{};
    // BMP stores the bottom row first, so these black rows lie under the picture, which ends up at
    // the top left.
    for (uint32_t r = 0; r < nh - ht; r++)
        if (fwrite(row.data(), 1, (size_t)nw * 3, out.fp()) != (size_t)nw * 3)
            return -2;
    // A 24-bit row fills up to a multiple of 4 bytes, which takes w % 4 bytes: w = 5 gives 15
    // bytes and 1 of padding. Output rows need none, as nw is a multiple of 128.
    size_t pad = w % 4;
    for (uint32_t r = 0; r < ht; r++) {
        // Clears what lies right of the picture, as only the first w * 3 bytes are read anew.
        row.fill(0);
        if (still_read_exact(in.get(), row.data(), (size_t)w * 3) != 0)
            return -1;
        if (pad && fseek(in.get(), (long)pad, SEEK_CUR) != 0)
            return -1;
        if (fwrite(row.data(), 1, (size_t)nw * 3, out.fp()) != (size_t)nw * 3)
            return -2;
    }
    if (out.commit() != 0)
        return -2;
    *size_code_out = 16 * cw + ch;
    return 0;
}

void expand_edge(const int32_t *picture, int32_t *extended, int w, int h, int edge_mode, int left,
                 int right, int top, int bottom)
{
    const int64_t W = (int64_t)w + left + right;
    const int64_t H = (int64_t)h + top + bottom;
    auto X = [&](int64_t r, int64_t c) -> int32_t & { return extended[r * W + c]; };
    if (edge_mode == 1) {
        for (int64_t r = 0; r < H; r++)
            for (int64_t c = 0; c < W; c++)
                X(r, c) = picture[pos_mod(r - top, h) * w + pos_mod(c - left, w)];
        return;
    }
    for (int64_t r = 0; r < h; r++)
        for (int64_t c = 0; c < w; c++)
            X(r + top, c + left) = picture[r * w + c];
    // Each new cell continues the line through its two inner neighbours, so the loops run outwards
    // from the picture: edge values 10, 13 give 7, then 4.
    for (int64_t c = left; c < left + w; c++) {
        for (int64_t r = top - 1; r >= 0; r--)
            X(r, c) = 2 * X(r + 1, c) - X(r + 2, c);
        for (int64_t r = top + h; r < H; r++)
            X(r, c) = 2 * X(r - 1, c) - X(r - 2, c);
    }
    // Runs over all H rows, the new ones included, so the corners are filled too. It must follow
    // the column pass.
    for (int64_t r = 0; r < H; r++) {
        for (int64_t c = left - 1; c >= 0; c--)
            X(r, c) = 2 * X(r, c + 1) - X(r, c + 2);
        for (int64_t c = left + w; c < W; c++)
            X(r, c) = 2 * X(r, c - 1) - X(r, c - 2);
    }
}

int bmp2vsc(const char *src, const char *dst, int edge_mode, int no_smoothing)
{
    static const char kReadError[] = "Cannot Open File for Read!!!\n";
    FilePtr in(fopen(src, "rb"));
    if (!in) {
        fputs(kReadError, stdout);
        return -1;
    }
    BmpHeader bh;
    if (fread(&bh, 1, sizeof bh, in.get()) != sizeof bh) {
        fputs(kReadError, stdout);
        return -1;
    }
    long off_bits = (long)get_le32(bh.data_offset);
    int32_t w = (int32_t)get_le32(bh.width);
    int32_t h = (int32_t)get_le32(bh.height);
    int bits = get_le16(bh.bit_count);
    printf("biBitCount=%d, ", bits);
    if (bits != 8 && bits != 24) {
        fputs("Error : Bit Count != 1byte or 3byte!!!\n", stdout);
        return -1;
    }
    int bytes_pp = bits / 8;
    int pad = w > 0 ? (4 - (int)(((int64_t)w * bytes_pp) % 4)) % 4 : 0;
    printf("bfOffBits=%ld, biWidth=%ld, biHeight=%ld, pad=%d\n", off_bits, (long)w, (long)h, pad);
    // The rows must all be there: an empty, negative or cut-short picture
    // cannot be read.
    int64_t size = still_file_size(in.get());
    int64_t stride = (int64_t)w * bytes_pp + pad;
    // w is tested first, so stride is positive when it divides. Dividing the bytes present,
    // instead of multiplying h by stride, cannot overflow.
    if (w <= 0 || h <= 0 || size < off_bits || h > (size - off_bits) / stride) {
        fputs(kReadError, stdout);
        return -1;
    }
    const int64_t W = (int64_t)w + 6, H = (int64_t)h + 6;
    std::unique_ptr<int32_t[], FreeDeleter> pic((int32_t *)calloc((size_t)W * (size_t)H, 4));
    std::unique_ptr<int32_t[], FreeDeleter> ext((int32_t *)calloc((size_t)W * (size_t)H, 4));
    StillBuf row((uint8_t *)malloc((size_t)stride));
    if (!pic || !ext || !row)
        return -1;
    if (fseek(in.get(), off_bits, SEEK_SET) != 0) {
        fputs(kReadError, stdout);
        return -1;
    }
    for (int64_t r = 0; r < h; r++) {
        if (still_read_exact(in.get(), row.get(), (size_t)stride) != 0) {
            fputs(kReadError, stdout);
            return -1;
        }
        // File rows run bottom up; the array has the top row first.
        int32_t *p = pic.get() + (h - 1 - r) * (int64_t)w;
        for (int64_t x = 0; x < w; x++) {
            const uint8_t *px = row.get() + x * bytes_pp;
            // An 8-bit value counts three times, so both depths share the range 0 to 765.
            p[x] = bytes_pp == 3 ? px[0] + px[1] + px[2] : 3 * px[0];
        }
    }
    in.reset();
    // The margins of 2 and 4 add up to the 6 in W and H. The loops below reach from index 0 to H -
    // 1 and W - 1 of the array, so the margins cannot shrink alone.
    expand_edge(pic.get(), ext.get(), w, h, edge_mode, 2, 4, 2, 4);

    auto E = [&](int64_t r, int64_t c) { return ext[r * W + c]; };
    auto V = [&](int64_t r, int64_t c) -> int32_t {
        if (no_smoothing)
            return E(r - 1, c - 1);
        return E(r - 1, c - 1) + 2 * E(r - 1, c) + E(r - 1, c + 1) + 2 * E(r, c - 1) + 4 * E(r, c) +
               2 * E(r, c + 1) + E(r + 1, c - 1) + 2 * E(r + 1, c) + E(r + 1, c + 1);
    };
    // The smoothing weights add up to 16 and the brightness is a sum of three, hence 48;
    // unsmoothed, only the 3 remains.
    const int div = no_smoothing ? 3 : 48;
    // Continued margins can leave 0 to 765, so a gradient there may pass 255 and would not fit its
    // 9 bits.
    auto limit = [](int32_t v) { return v < -255 ? -255 : v > 255 ? 255 : v; };

    StillOutFile out;
    if (out.create(dst) != 0) {
        fputs("Cannot Open File for Write!!!\n", stdout);
        return -1;
    }
    const int64_t cols = (int64_t)w + 2, rows = (int64_t)h + 2;
    uint8_t head[8];
    put_be32(head, (uint32_t)cols);
    put_be32(head + 4, (uint32_t)rows);
    bool bad = fwrite(head, 1, 8, out.fp()) != 8;
    StillBuf line((uint8_t *)malloc((size_t)cols * 4));
    if (!line)
        return -1;
    for (int64_t y = 0; y < rows && !bad; y++) {
        int64_t e = y + 2;
        for (int64_t x = 0; x < cols; x++) {
            int64_t i = x + 2;
            // Left minus right, so brightness rising to the right is negative: unsmoothed greys
            // 100 and 110 give (300 - 330) / 3 = -10, stored as 0x1F6.
            int32_t hz = limit((V(e, i - 1) - V(e, i + 1)) / div);
            int32_t vt = limit((V(e - 1, i) - V(e + 1, i)) / div);
            put_be32(line.get() + 4 * x, vector_word(hz, vt));
        }
        bad = fwrite(line.get(), 1, (size_t)cols * 4, out.fp()) != (size_t)cols * 4;
    }
    if (bad || out.commit() != 0) {
        fputs("Cannot Open File for Write!!!\n", stdout);
        return -1;
    }
    return 0;
}
