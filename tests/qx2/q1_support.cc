/*
 * Gives tests a synthetic font, a temporary working folder, an off-screen SDL display and small
 * process, socket and pixel helpers. The font writer takes its sizes from the two metric functions
 * at the top, so a test can work out text extents from the same functions. The folder and display
 * helpers set up in their constructors and undo it in their destructors, and they change the
 * working directory and environment of the whole process.
 */
#include "tests/qx2/q1_support.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace q1 {

int glyph_width(char c) { return c == 'W' ? 8 : c == 'i' ? 3 : 6; }
int font_height(int f) { return 10 + f; }

// Each font has 128 table entries: entry 0 holds the height, the others the byte offset of their
// glyph. A glyph takes width times height bytes, all 255, so 'W' in font 0 takes 8 * 10 = 80.
void write_synthetic_font(const std::string &dir)
{
    std::vector<uint8_t> img;
    std::vector<int32_t> ofs(10 * 128, 0);
    for (int f = 0; f < 10; f++) {
        int h = font_height(f);
        ofs[f * 128] = h;
        for (int c = 1; c < 128; c++) {
            ofs[f * 128 + c] = static_cast<int32_t>(img.size());
            // Code 127 has no pixels; its offset only marks where glyph 126 ends.
            if (c == 127)
                continue;
            int w = glyph_width(static_cast<char>(c));
            img.insert(img.end(), static_cast<size_t>(w * h), 255);
        }
    }
    // The glyphs fill 755 * 145 = 109475 bytes, so this only pads. Wider or taller metrics must
    // still fit in 120000, or glyphs are cut off.
    img.resize(120000, 0);
    std::ofstream(dir + "/font.dat", std::ios::binary).write(reinterpret_cast<const char *>(img.data()), 120000);
    std::ofstream o(dir + "/font_ofs.dat", std::ios::binary);
    // Offsets are stored low byte first: 300 becomes 2C 01 00 00.
    for (int32_t v : ofs) {
        char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        o.write(b, 4);
    }
}

ScratchDir::ScratchDir()
{
    char tmpl[] = "/tmp/q1testXXXXXX";
    path_ = mkdtemp(tmpl);
    char cwd[4096];
    old_cwd_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
    if (chdir(path_.c_str()) != 0)
        std::abort();
}

ScratchDir::~ScratchDir()
{
    // Leave the folder before deleting it, so the process is not left in a removed directory.
    if (chdir(old_cwd_.c_str()) != 0)
        std::abort();
    std::string cmd = "rm -rf '" + path_ + "'";
    if (std::system(cmd.c_str()) != 0)
        std::fprintf(stderr, "cleanup of %s failed\n", path_.c_str());
}

void ScratchDir::write(const std::string &name, const std::string &content) const
{
    std::ofstream(path_ + "/" + name, std::ios::binary) << content;
}

std::string ScratchDir::read(const std::string &name) const
{
    std::ifstream i(path_ + "/" + name, std::ios::binary);
    std::stringstream s;
    s << i.rdbuf();
    return s.str();
}

Screen::Screen()
{
    // SDL reads the driver name during SDL_Init, so it must be set first.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    s_ = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    write_synthetic_font(dir_.path());
    TDL_Init(s_);
    TDL_FillRectS(0, 0, 799, 599, 0);
}

Screen::~Screen()
{
    // The screen surface belongs to SDL and is released by SDL_Quit, so it is not freed here.
    TDL_Quit();
    SDL_Quit();
}

uint32_t Screen::pixel(int x, int y) const
{
    // Rows are pitch bytes apart, which may exceed 800 * 4. The coordinates must lie on the
    // screen.
    auto *p = static_cast<uint8_t *>(s_->pixels) + y * s_->pitch + x * 4;
    uint32_t v;
    std::memcpy(&v, p, 4);
    Uint8 r, g, b;
    SDL_GetRGB(v, s_->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
}

std::string data_dir() { return std::string(PANEL_BIN_DIR) + "/../share/qx2"; }

// If the data folder can't be entered, nothing is loaded and no error is reported.
void load_graphics()
{
    char cwd[4096];
    std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
    if (chdir(data_dir().c_str()) == 0) {
        LoadGraphics();
        if (chdir(old.c_str()) != 0)
            std::abort();
    }
}

void reset_runtime()
{
    Net_Reset();
    Pane_Reset();
    Page_Reset();
    Info_Reset();
    InitialCommand_Reset();
    SystemState_Reset();
    MainLoop_Reset();
    DeviceTables_Reset();
    UnHackMessage(0);
}

// Returns -1 on timeout as well as on error; otherwise the caller owns the new descriptor.
int accept_within(int listen_fd, int ms)
{
    pollfd p{listen_fd, POLLIN, 0};
    if (poll(&p, 1, ms) != 1)
        return -1;
    return accept(listen_fd, nullptr, nullptr);
}

bool have(const char *prog) { return access(prog, X_OK) == 0; }

std::string run_out(const std::string &cmd)
{
    std::string out;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[256];
    while (fgets(buf, sizeof buf, p))
        out += buf;
    pclose(p);
    return out;
}

uint32_t surface_rgb(SDL_Surface *s, int x, int y)
{
    SDL_LockSurface(s);
    Uint8 *p = static_cast<Uint8 *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    // Zeroed first because formats under 32 bits fill only part of it.
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
}

bool surface_opaque(SDL_Surface *s, int x, int y)
{
    SDL_LockSurface(s);
    Uint8 *p = static_cast<Uint8 *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    // A colour-key match counts as transparent; without SDL_SRCALPHA any other pixel counts as
    // opaque, whatever its alpha.
    if ((s->flags & SDL_SRCCOLORKEY) && v == s->format->colorkey)
        return false;
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return !(s->flags & SDL_SRCALPHA) || a == 255;
}

bool start_xvfb(testsupport::Child &xvfb, int first, std::string &display)
{
    for (int n = first; n < first + 200; n++) {
        std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (access(lock.c_str(), F_OK) == 0)
            continue;
        display = ":" + std::to_string(n);
        if (!xvfb.start({"/usr/bin/Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}, {}))
            return false;
        // Another server may claim the number after the lock check, so the lock must hold our
        // child's pid, and a client must get an answer.
        bool ours = testsupport::wait_until([&] {
            return xvfb.running() && std::atol(testsupport::read_text(lock).c_str()) == xvfb.pid() &&
                   run_out("DISPLAY=" + display + " xdotool getmouselocation 2>/dev/null").find("x:") != std::string::npos;
        }, 10000);
        if (ours)
            return true;
        xvfb.stop();
    }
    return false;
}

std::string self_path()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no terminating zero, so the length comes from its result.
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

} // namespace q1
