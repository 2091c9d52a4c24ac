// The reader of fetched thumbnail files: any bytes as the file the
// switcher sent (64 bytes of header, then a BMP picture). The reader must
// yield a picture of thumbnail size or fail; it must never read past the
// file or let a picture too large or malformed reach the loader. Every
// picture that loads is also halved as the kept thumbnail is.
//
// Input: the fetched file's bytes.
#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl_local.h"
#include "tests/fuzz/fuzz_guard.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The thumbnail folder in the target's root, and a video mode for the
// loader's display conversion.
std::string set_up()
{
    const std::string &root = fuzzguard::root_with({"/var/tmp/FrameMemory"});
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(64, 64, 32, SDL_SWSURFACE))
        std::abort();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    const std::string fetched = root + "/var/tmp/FrameMemory/FM_0001.SFT";
    FILE *f = std::fopen(fetched.c_str(), "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    SDL_Surface *s = fmctrl::thumb_read("/var/tmp/FrameMemory/FM_0001.SFT", "/var/tmp/FrameMemory/FM_0001.BMP");
    bool valid = size > 64 && fmctrl::thumb_bmp_valid(data + 64, size - 64);
    if (s && !valid)
        std::abort();
    if (s) {
        if (s->w < 1 || s->w > 1024 || s->h < 1 || s->h > 1024)
            std::abort();
        SDL_Surface *small = TDL_CreateSmallSurface(s);
        if (small && (small->w != (s->w / 2 > 0 ? s->w / 2 : 1) || small->h != (s->h / 2 > 0 ? s->h / 2 : 1)))
            std::abort();
        if (small)
            SDL_FreeSurface(small);
        SDL_FreeSurface(s);
    }
    unlink((root + "/var/tmp/FrameMemory/FM_0001.BMP").c_str());
    return 0;
}
