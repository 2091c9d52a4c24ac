// A full-size (1080i) still to PNG and back, beside libpng's own write of
// the same pixels. The ratio of our export to the plain libpng write is
// printed as a counter ("x_libpng").
#include "tolm/still/still.h"
#include "tolm/still/still_colour.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <png.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Fixture {
    std::string dir;
    std::string still;
    std::string png;
    std::vector<uint8_t> rgb;  // the exported picture's pixels, for the plain write
    Fixture()
    {
        char tmpl[] = "/tmp/still_bench.XXXXXX";
        dir = mkdtemp(tmpl);
        still = dir + "/MBENCH01.FMEM_001.SFM";
        png = dir + "/picture.png";
        // A picture with gradients and detail, imported as a 1080i still.
        const int w = 1920, h = 1080;
        rgb.resize((size_t)w * h * 3);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint8_t *p = rgb.data() + ((size_t)y * w + x) * 3;
                p[0] = (uint8_t)(x * 255 / w);
                p[1] = (uint8_t)(y * 255 / h);
                p[2] = (uint8_t)((x ^ y) & 0xFF);
            }
        write_plain(png, rgb.data(), w, h);
        if (png2sfm(png.c_str(), still.c_str(), nullptr, 3, 0, 0) != 3)
            fprintf(stderr, "still_bench: import failed\n");
    }
    ~Fixture()
    {
        std::string cmd_files[] = {still, png, dir + "/out.png", dir + "/plain.png",
                                   dir + "/MBACK001.FMEM_001.SFM"};
        for (auto &f : cmd_files)
            unlink(f.c_str());
        rmdir(dir.c_str());
    }
    static bool write_plain(const std::string &path, const uint8_t *rgb, int w, int h)
    {
        FILE *f = fopen(path.c_str(), "wb");
        if (!f)
            return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        std::vector<png_bytep> rows((size_t)h);
        for (int y = 0; y < h; y++)
            rows[(size_t)y] = (png_bytep)(rgb + (size_t)y * w * 3);
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            fclose(f);
            return false;
        }
        png_init_io(png, f);
        png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return fclose(f) == 0;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

double g_plain_seconds = 0;

void BM_LibpngPlainWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    std::string out = f.dir + "/plain.png";
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!Fixture::write_plain(out, f.rgb.data(), 1920, 1080))
            state.SkipWithError("plain write failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        n++;
    }
    g_plain_seconds = n ? total / (double)n : 0;
    state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 3);
}
BENCHMARK(BM_LibpngPlainWrite)->Unit(benchmark::kMillisecond);

void BM_StillToPng(benchmark::State &state)
{
    Fixture &f = fixture();
    std::string out = f.dir + "/out.png";
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (sfm2png(f.still.c_str(), out.c_str()) != 3)
            state.SkipWithError("export failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        n++;
    }
    double mine = n ? total / (double)n : 0;
    if (g_plain_seconds > 0)
        state.counters["x_libpng"] = mine / g_plain_seconds;
    state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 3);
}
BENCHMARK(BM_StillToPng)->Unit(benchmark::kMillisecond);

void BM_PngToStill(benchmark::State &state)
{
    Fixture &f = fixture();
    std::string back = f.dir + "/MBACK001.FMEM_001.SFM";
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (png2sfm(f.png.c_str(), back.c_str(), nullptr, 3, 0, 0) != 3)
            state.SkipWithError("import failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        n++;
    }
    double mine = n ? total / (double)n : 0;
    if (g_plain_seconds > 0)
        state.counters["x_libpng"] = mine / g_plain_seconds;
    state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 3);
}
BENCHMARK(BM_PngToStill)->Unit(benchmark::kMillisecond);

} // namespace
