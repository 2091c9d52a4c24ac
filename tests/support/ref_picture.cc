/*
 * Reads PNG files into SDL surfaces and writes surfaces out as PNG through libpng. load and save
 * open the file and keep it, with the libpng structs and buffers, in a state struct on their own
 * stack, which read_core or write_core then fills. Those two set the jump point that on_error
 * returns to, so a libpng error comes out as -1 and the state's destructor frees what was made so
 * far. On success load takes the surface out of the state first, and save closes the file itself
 * to learn whether the last bytes got out.
 */
#include "tests/support/ref_picture.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ref_picture {

namespace {

// The largest reference taken: the editor's screen is 1024x768.
constexpr png_uint_32 kMaxSide = 4096;

// The path is held by reference, so the caller's string has to outlive this. As a member of the
// state structs it is destroyed after their destructor bodies, so the file closes once the libpng
// structs using it are gone.
struct Io {
    const std::string &path;
    FILE *f = nullptr;
    ~Io()
    {
        if (f)
            std::fclose(f);
    }
};

// libpng requires that an error handler does not return. The error pointer is the Io passed when
// the struct was created, which gives the message its path.
void on_error(png_structp png, png_const_charp msg)
{
    const Io *io = static_cast<const Io *>(png_get_error_ptr(png));
    std::fprintf(stderr, "%s: %s\n", io->path.c_str(), msg);
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// What a read holds, kept outside the function that sets the error return
// so that it is still valid and freed after a libpng error.
struct ReadState {
    Io io;
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface *surface = nullptr;
    std::vector<png_bytep> rows;
    explicit ReadState(const std::string &path) : io{path} {}
    ~ReadState()
    {
        // The png struct can exist without its info when the second allocation failed.
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

// Expects io.f to be open. No local set after the setjmp is read once an error has jumped back, so
// none has to be volatile.
int read_core(ReadState *st)
{
    st->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &st->io, on_error, on_warning);
    if (!st->png)
        return -1;
    st->info = png_create_info_struct(st->png);
    if (!st->info)
        return -1;
    if (setjmp(png_jmpbuf(st->png)))
        return -1;
    // A picture wider or higher than 4096 fails in png_read_info, before a surface is made for it.
    png_set_user_limits(st->png, kMaxSide, kMaxSide);
    png_init_io(st->png, st->io.f);
    png_read_info(st->png, st->info);
    png_uint_32 w = png_get_image_width(st->png, st->info), h = png_get_image_height(st->png, st->info);
    const int type = png_get_color_type(st->png, st->info);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_colorp plte = nullptr;
        int n = 0;
        // An 8-bit surface has a palette of 256 colours, so a larger n would write past it.
        if (!png_get_PLTE(st->png, st->info, &plte, &n) || n < 1 || n > 256)
            png_error(st->png, "palette picture without a usable palette");
        // Spreads indices of 1, 2 or 4 bits to a byte each: 10 pixels at 4 bits grow from 5 bytes
        // to 10, as the surface needs.
        png_set_packing(st->png);
        st->surface = SDL_CreateRGBSurface(SDL_SWSURFACE, int(w), int(h), 8, 0, 0, 0, 0);
        if (!st->surface)
            png_error(st->png, "no memory for the picture");
        SDL_Palette *pal = st->surface->format->palette;
        for (int i = 0; i < n; i++)
            pal->colors[i] = SDL_Color{plte[i].red, plte[i].green, plte[i].blue, 0};
        // Cut to the file's own count, so that save writes back as many colours as were read.
        pal->ncolors = n;
    } else {
        // These steps bring every other kind to three bytes a pixel: a 2-bit grey of 1 becomes 85,
        // then 85, 85, 85.
        png_set_strip_16(st->png);
        png_set_strip_alpha(st->png);
        png_set_expand_gray_1_2_4_to_8(st->png);
        if (!(type & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(st->png);
        // The masks below put blue in the lowest byte, which a little-endian machine stores first,
        // while PNG stores red first.
        if (SDL_BYTEORDER == SDL_LIL_ENDIAN)
            png_set_bgr(st->png);
        st->surface = SDL_CreateRGBSurface(SDL_SWSURFACE, int(w), int(h), 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
        if (!st->surface)
            png_error(st->png, "no memory for the picture");
    }
    // Has to come before png_read_update_info, which settles the row size checked below.
    // png_read_image then makes all passes of an interlaced file.
    png_set_interlace_handling(st->png);
    png_read_update_info(st->png, st->info);
    if (png_get_rowbytes(st->png, st->info) != size_t(w) * st->surface->format->BytesPerPixel)
        png_error(st->png, "unexpected row layout");
    st->rows.resize(h);
    // Rows are placed by pitch, which SDL pads: 5 pixels of 3 bytes take 15 bytes, but the pitch
    // is 16.
    for (png_uint_32 y = 0; y < h; y++)
        st->rows[y] = static_cast<png_bytep>(st->surface->pixels) + size_t(y) * st->surface->pitch;
    png_read_image(st->png, st->rows.data());
    png_read_end(st->png, nullptr);
    return 0;
}

// The surface s is borrowed and not freed here. The vectors are members because a jump out of
// libpng would skip the destructors of locals.
struct WriteState {
    Io io;
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface *s = nullptr;
    std::vector<png_color> plte;
    std::vector<png_byte> row;
    explicit WriteState(const std::string &path) : io{path} {}
    ~WriteState()
    {
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

// Gives the raw value in the machine's byte order, as SDL_GetRGB expects it; memcpy avoids any
// need for alignment.
uint32_t pixel_at(const SDL_Surface *s, int x, int y)
{
    const uint8_t *p = static_cast<const uint8_t *>(s->pixels) + size_t(y) * s->pitch + size_t(x) * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case 3:
        return SDL_BYTEORDER == SDL_LIL_ENDIAN ? uint32_t(p[0] | p[1] << 8 | p[2] << 16)
                                               : uint32_t(p[2] | p[1] << 8 | p[0] << 16);
    default: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}

int write_core(WriteState *st)
{
    SDL_Surface *s = st->s;
    const SDL_Palette *pal = s->format->palette;
    const bool indexed = s->format->BitsPerPixel == 8 && pal && pal->ncolors > 0;
    if (indexed) {
        // Every index in the picture has its colour in the file, even one
        // past the surface's own palette (it shows black).
        int n = pal->ncolors > 256 ? 256 : pal->ncolors;
        // With 16 colours and a highest index of 20, n becomes 21 and entries 16 to 20 stay black.
        // A byte index keeps n within 256.
        for (int y = 0; y < s->h; y++)
            for (int x = 0; x < s->w; x++)
                if (int(pixel_at(s, x, y)) >= n)
                    n = int(pixel_at(s, x, y)) + 1;
        st->plte.assign(size_t(n), png_color{0, 0, 0});
        for (int i = 0; i < n && i < pal->ncolors; i++)
            st->plte[size_t(i)] = png_color{pal->colors[i].r, pal->colors[i].g, pal->colors[i].b};
    }
    // Room for RGB; a palette picture uses just the first third.
    st->row.resize(size_t(s->w) * 3);
    st->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &st->io, on_error, on_warning);
    if (!st->png)
        return -1;
    st->info = png_create_info_struct(st->png);
    if (!st->info)
        return -1;
    if (setjmp(png_jmpbuf(st->png)))
        return -1;
    png_init_io(st->png, st->io.f);
    png_set_compression_level(st->png, 9);
    png_set_IHDR(st->png, st->info, png_uint_32(s->w), png_uint_32(s->h), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
        png_set_PLTE(st->png, st->info, st->plte.data(), int(st->plte.size()));
    png_write_info(st->png, st->info);
    for (int y = 0; y < s->h; y++) {
        png_bytep out = st->row.data();
        if (indexed)
            std::memcpy(out, static_cast<const uint8_t *>(s->pixels) + size_t(y) * s->pitch, size_t(s->w));
        else
            for (int x = 0; x < s->w; x++, out += 3)
                SDL_GetRGB(pixel_at(s, x, y), s->format, &out[0], &out[1], &out[2]);
        png_write_row(st->png, st->row.data());
    }
    png_write_end(st->png, nullptr);
    return 0;
}

} // namespace

bool writing()
{
    const char *v = std::getenv("PANEL_WRITE_REFS");
    return v && std::strcmp(v, "1") == 0;
}

SDL_Surface *load(const std::string &path)
{
    ReadState st(path);
    st.io.f = std::fopen(path.c_str(), "rb");
    if (!st.io.f) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    if (read_core(&st) != 0)
        return nullptr;
    // From here the caller owns the surface and has to free it.
    SDL_Surface *s = st.surface;
    st.surface = nullptr;
    return s;
}

int save(SDL_Surface *s, const std::string &path)
{
    // PNG has no picture of zero width or height; refusing it here comes before fopen would empty
    // an existing file.
    if (!s || s->w < 1 || s->h < 1)
        return -1;
    WriteState st(path);
    st.s = s;
    st.io.f = std::fopen(path.c_str(), "wb");
    if (!st.io.f) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        return -1;
    }
    if (SDL_LockSurface(s) != 0)
        return -1;
    int rc = write_core(&st);
    SDL_UnlockSurface(s);
    // Buffered bytes may be written only now, so a full disk can first show here. The pointer is
    // cleared below because Io would close the file again.
    if (std::fclose(st.io.f) != 0)
        rc = -1;
    st.io.f = nullptr;
    // A partly written file must not stay behind to be taken for a reference.
    if (rc != 0)
        std::remove(path.c_str());
    return rc;
}

} // namespace ref_picture
