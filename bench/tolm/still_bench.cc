// A full-size (1080i) still to PNG and back, each beside libpng's own work
// on the same pixels in the same run: the import beside a plain libpng read
// of the same PNG file, the export beside a plain libpng write of the
// exported picture's pixels; and the import of the part of a 3840 x 2160
// picture that offsets choose, beside a plain libpng read of that picture. Each iteration times both, one after the
// other, so that both see the same machine; the ratios are printed as the
// counters "x_libpng_read" and "x_libpng_write" and in a closing line.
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

constexpr int kW = 1920, kH = 1080;
constexpr int kLargeW = 3840, kLargeH = 2160;

// A picture with gradients and detail.
std::vector<uint8_t> bench_picture(int w, int h)
{
    std::vector<uint8_t> rgb((size_t)w * h * 3);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t *p = rgb.data() + ((size_t)y * w + x) * 3;
            p[0] = (uint8_t)(x * 255 / w);
            p[1] = (uint8_t)(y * 255 / h);
            p[2] = (uint8_t)((x ^ y) & 0xFF);
        }
    return rgb;
}

struct Fixture {
    std::string dir;
    std::string still;
    std::string png;
    std::string exported;
    std::string large_png;
    std::vector<uint8_t> rgb;      // the imported picture's pixels
    std::vector<uint8_t> out_rgb;  // the exported picture's pixels, for the plain write
    Fixture()
    {
        char tmpl[] = "/tmp/still_bench.XXXXXX";
        dir = mkdtemp(tmpl);
        still = dir + "/MBENCH01.FMEM_001.SFM";
        png = dir + "/picture.png";
        exported = dir + "/exported.png";
        // A picture imported as a 1080i still, and one four times its size.
        rgb = bench_picture(kW, kH);
        write_plain(png, rgb.data(), kW, kH);
        large_png = dir + "/large.png";
        write_plain(large_png, bench_picture(kLargeW, kLargeH).data(), kLargeW, kLargeH);
        if (png2sfm(png.c_str(), still.c_str(), nullptr, 3, 0, 0) != 3)
            fprintf(stderr, "still_bench: import failed\n");
        if (sfm2png(still.c_str(), exported.c_str()) != 3 ||
            !read_plain(exported, &out_rgb) || out_rgb.size() != rgb.size())
            fprintf(stderr, "still_bench: export failed\n");
    }
    ~Fixture()
    {
        std::string files[] = {still, png, exported, large_png, dir + "/out.png", dir + "/plain.png",
                               dir + "/MBACK001.FMEM_001.SFM"};
        for (auto &f : files)
            unlink(f.c_str());
        rmdir(dir.c_str());
    }
    static bool write_plain(const std::string &path, const uint8_t *pixels, int w, int h)
    {
        FILE *f = fopen(path.c_str(), "wb");
        if (!f)
            return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        std::vector<png_bytep> rows((size_t)h);
        for (int y = 0; y < h; y++)
            rows[(size_t)y] = (png_bytep)(pixels + (size_t)y * w * 3);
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
    // A plain decode of an 8-bit RGB PNG into rows of its own: the least
    // any reader of the file has to do.
    static bool read_plain(const std::string &path, std::vector<uint8_t> *pixels)
    {
        FILE *f = fopen(path.c_str(), "rb");
        if (!f)
            return false;
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        std::vector<png_bytep> rows;
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_read_struct(&png, &info, nullptr);
            fclose(f);
            return false;
        }
        png_init_io(png, f);
        png_read_info(png, info);
        png_read_update_info(png, info);
        png_uint_32 h = png_get_image_height(png, info);
        size_t rowbytes = png_get_rowbytes(png, info);
        pixels->resize(rowbytes * h);
        rows.resize(h);
        for (png_uint_32 y = 0; y < h; y++)
            rows[y] = pixels->data() + (size_t)y * rowbytes;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        return true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds of ours and of the plain libpng step over all runs of a benchmark
// (every repetition), for the closing line.
struct Totals {
    double mine = 0;
    double plain = 0;
    double ratio() const { return plain > 0 ? mine / plain : 0; }
};
Totals g_read, g_read_over, g_write, g_large;

// Runs the plain libpng step and ours one after the other in each
// iteration, timing each; ours is the benchmark's time. Sets the counters
// (the plain step's mean time in ms under plain_name, ours over it under
// ratio_name) and adds both times to totals.
template <typename Plain, typename Mine, typename Before>
void time_beside_plain(benchmark::State &state, Before before, Plain plain_step, Mine my_step,
                       const char *plain_name, const char *ratio_name, Totals *totals)
{
    double mine = 0, plain = 0;
    for (auto _ : state) {
        before();
        auto start = Clock::now();
        if (!plain_step())
            state.SkipWithError("plain libpng step failed");
        plain += seconds_since(start);
        start = Clock::now();
        if (!my_step())
            state.SkipWithError("conversion failed");
        double s = seconds_since(start);
        mine += s;
        state.SetIterationTime(s);
    }
    int64_t n = state.iterations();
    state.SetBytesProcessed(n * kW * kH * 3);
    totals->mine += mine;
    totals->plain += plain;
    if (n <= 0 || plain <= 0)
        return;
    state.counters[plain_name] = plain / (double)n * 1000;
    state.counters[ratio_name] = mine / plain;
}

// The import into a still name that is free (the previous iteration's still
// is removed outside the timing), and into one that holds a still already:
// moving the finished file onto an existing one makes the file system push
// the new file's data out at once, which costs milliseconds of its own.
void png_to_still(benchmark::State &state, bool over_existing, Totals *totals)
{
    Fixture &f = fixture();
    std::string back = f.dir + "/MBACK001.FMEM_001.SFM";
    time_beside_plain(
        state,
        [&] {
            if (!over_existing)
                unlink(back.c_str());
        },
        [&] {
            std::vector<uint8_t> pixels;
            bool ok = Fixture::read_plain(f.png, &pixels);
            benchmark::DoNotOptimize(pixels.data());
            return ok;
        },
        [&] { return png2sfm(f.png.c_str(), back.c_str(), nullptr, 3, 0, 0) == 3; }, "libpng_read_ms",
        "x_libpng_read", totals);
}

void BM_PngToStill(benchmark::State &state)
{
    png_to_still(state, false, &g_read);
}
BENCHMARK(BM_PngToStill)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PngToStillOverExisting(benchmark::State &state)
{
    png_to_still(state, true, &g_read_over);
}
BENCHMARK(BM_PngToStillOverExisting)->UseManualTime()->Unit(benchmark::kMillisecond);

// The part of a 3840 x 2160 picture at offsets into it, beside a plain
// read of the whole picture: both decode every row.
void BM_LargePngPartToStill(benchmark::State &state)
{
    Fixture &f = fixture();
    std::string back = f.dir + "/MBACK001.FMEM_001.SFM";
    time_beside_plain(
        state, [&] { unlink(back.c_str()); },
        [&] {
            std::vector<uint8_t> pixels;
            bool ok = Fixture::read_plain(f.large_png, &pixels);
            benchmark::DoNotOptimize(pixels.data());
            return ok;
        },
        [&] { return png2sfm(f.large_png.c_str(), back.c_str(), nullptr, 3, 517, 1283) == 3; },
        "libpng_read_ms", "x_libpng_read", &g_large);
}
BENCHMARK(BM_LargePngPartToStill)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StillToPng(benchmark::State &state)
{
    Fixture &f = fixture();
    std::string out = f.dir + "/out.png";
    std::string plain_out = f.dir + "/plain.png";
    time_beside_plain(
        state, [] {}, [&] { return Fixture::write_plain(plain_out, f.out_rgb.data(), kW, kH); },
        [&] { return sfm2png(f.still.c_str(), out.c_str()) == 3; }, "libpng_write_ms",
        "x_libpng_write", &g_write);
}
BENCHMARK(BM_StillToPng)->UseManualTime()->Unit(benchmark::kMillisecond);

// Printed after the runs (the registration object lives until exit).
struct RatioLine {
    ~RatioLine()
    {
        if (g_read.ratio() > 0 || g_write.ratio() > 0 || g_large.ratio() > 0)
            printf("still_bench: PNG->still %.2fx libpng read (%.2fx over an existing still), "
                   "still->PNG %.2fx libpng write, 3840x2160 PNG part->still %.2fx libpng read\n",
                   g_read.ratio(), g_read_over.ratio(), g_write.ratio(), g_large.ratio());
    }
} g_ratio_line;

} // namespace
