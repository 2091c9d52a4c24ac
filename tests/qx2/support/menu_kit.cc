/*
 * Lets qx2's drawing, network and message code run inside a test process, and prepares folders in
 * which the whole program can run. Screen gives an off-screen SDL surface with a made-up font, and
 * its pixels can be compared with loaded pictures or with screenshots read from disk. StubDaemon
 * takes both of qx2's connections and returns the queued lines, while notify feeds a line in the
 * other direction. Much of this is state of the whole process (current directory, environment, the
 * globals of qx2), so whatever a test sets up must be undone before the next one; reset_runtime
 * does that for the runtime modules.
 */
#include "tests/support/bytes.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/equipment.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/palette/palette.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace menu_kit {

// The widths differ by character, so a test can work out the width of a text: "WiA" takes 8 + 3 +
// 6 = 17 pixels in every font.
int glyph_width(char c) { return c == 'W' ? 8 : c == 'i' ? 3 : 6; }
int font_height(int f) { return 10 + f; }

// Writes ten fonts of solid glyphs, one byte a pixel, and a table of 128 offsets for each font.
// Entry 0 of a font holds its height instead of an offset.
void write_synthetic_font(const std::string &dir)
{
    std::vector<uint8_t> img;
    std::vector<int32_t> ofs(10 * 128, 0);
    for (int f = 0; f < 10; f++) {
        int h = font_height(f);
        ofs[f * 128] = h;
        for (int c = 1; c < 128; c++) {
            ofs[f * 128 + c] = static_cast<int32_t>(img.size());
            // Character 127 has an offset but no pixels: it marks where 126 ends, so the distance
            // between neighbouring offsets is the glyph's width times its height for every
            // character from 1 to 126.
            if (c == 127)
                continue;
            int w = glyph_width(static_cast<char>(c));
            img.insert(img.end(), static_cast<size_t>(w * h), 255);
        }
    }
    // The glyphs of a font add up to 124 * 6 + 8 + 3 = 755 pixels across and the ten heights to
    // 145, so 109475 bytes are filled and the rest is zero. Larger glyphs could pass 120000, and
    // the resize would then cut off the last ones.
    img.resize(120000, 0);
    std::ofstream(dir + "/font.dat", std::ios::binary).write(reinterpret_cast<const char *>(img.data()), 120000);
    std::ofstream o(dir + "/font_ofs.dat", std::ios::binary);
    // The offsets are written low byte first, whatever the byte order of the machine.
    for (int32_t v : ofs) {
        char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        o.write(b, 4);
    }
}

// Makes a new folder and moves the whole process into it, so relative paths land there. Nested
// objects must go in reverse order, since each one returns to the directory it found.
ScratchDir::ScratchDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "menu_scratch.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so tmpl holds the real path only after this
    // call.
    if (mkdtemp(tmpl.data()) == nullptr)
        std::abort();
    path_ = tmpl;
    testsupport::watch_root(path_);
    char cwd[4096];
    old_cwd_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
    if (chdir(path_.c_str()) != 0)
        std::abort();
}

ScratchDir::~ScratchDir()
{
    // Leave the folder before removing it, or the process would stay in a directory that no longer
    // exists.
    if (chdir(old_cwd_.c_str()) != 0)
        std::abort();
    std::error_code ec;
    if (std::filesystem::remove_all(path_, ec) == static_cast<std::uintmax_t>(-1) || ec)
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
    // SDL reads the driver name in SDL_Init, so it must be set first; the dummy driver needs no
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    s_ = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    write_synthetic_font(dir_.path());
    TDL_Init(s_);
    TDL_FillRectS(0, 0, 799, 599, 0);
}

Screen::~Screen()
{
    TDL_Quit();
    SDL_Quit();
}

// Returns 0xRRGGBB whatever the channel order of the surface. The four bytes a pixel match the
// 32-bit mode set above, and x and y are not checked against the surface.
uint32_t Screen::pixel(int x, int y) const
{
    auto *p = static_cast<uint8_t *>(s_->pixels) + y * s_->pitch + x * 4;
    uint32_t v;
    std::memcpy(&v, p, 4);
    Uint8 r, g, b;
    SDL_GetRGB(v, s_->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
}

std::string data_dir() { return PANEL_BIN_DIR "/../share/qx2"; }

void load_graphics()
{
    // The loader's search writes beside the scratch file of its root: a root
    // of the kit's own, never the board's /var/tmp that every test process
    // without a root would share. The search is this machine's own find.
    testsupport::TempRoot root;
    if (!root.wrap_tool("/usr/bin/find"))
        std::fprintf(stderr, "menu kit: no find; every wipe pattern number is tried\n");
    testsupport::ScopedPanelRoot in_root(root.path().c_str());
    char cwd[4096];
    std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
    // LoadGraphics runs with the data folder as current directory. Failing to get back aborts,
    // because every later relative path would point into the data folder.
    if (chdir(data_dir().c_str()) == 0) {
        LoadGraphics();
        if (chdir(old.c_str()) != 0)
            std::abort();
    }
    // The loader logs what it could not load into a log this kit has not
    // opened: a picture of this build that is missing is named here, so a
    // test that then misses it says why.
    const std::string graphics = testsupport::concat({data_dir(), "/graphics/"});
    // A picture counts as missing only when its file is readable but its pointer is still null;
    // one that was never built is not reported.
    auto made = [&](const std::string &name) {
        return access(testsupport::concat({graphics, name, ".png"}).c_str(), R_OK) == 0;
    };
    std::string missing;
    for (int i = 0; i < GraphicsNameCount; i++)
        if (!*GraphicsNames[i].ptr && made(GraphicsNames[i].name))
            missing += testsupport::concat({" ", GraphicsNames[i].name});
    for (int n = 0; n < WIPE_PTN_MAX; n++)
        if (const std::string name = testsupport::concat({"ptn/", std::to_string(n)}); !G_WipePtn[n] && made(name))
            missing += testsupport::concat({" ", name});
    if (!missing.empty())
        std::fprintf(stderr, "menu kit: pictures of this build that did not load:%s\n", missing.c_str());
}

// The link is made in the current directory, so a second call there returns false because the name
// is taken. Unless keep is set, the pictures held by GFX are reset first.
bool link_graphics(bool keep)
{
    if (!keep)
        GFX_Reset();
    return symlink(testsupport::concat({data_dir(), "/graphics"}).c_str(), "graphics") == 0;
}

// True when the opaque pixels of the picture's top six rows and left six columns are on the screen
// at x, y. For a 40 by 40 picture that is at most 1600 - 34 * 34 = 444 pixels, so anything drawn
// further inside does not matter.
bool picture_at(const Screen &screen, const char *name, int x, int y, int w, int h)
{
    SDL_Surface *p = GFX_Get(name);
    if (!p)
        return false;
    int compared = 0;
    for (int py = 0; py < std::min(p->h, h); py++)
        for (int px = 0; px < std::min(p->w, w); px++) {
            if ((py >= 6 && px >= 6) || !surface_opaque(p, px, py))
                continue;
            if (surface_rgb(p, px, py) != screen.pixel(x + px, y + py))
                return false;
            compared++;
        }
    // A picture with no opaque pixel in that border proves nothing, so it does not count as found.
    return compared > 0;
}

namespace {
// Marks the descriptor as closed, so a second call does nothing and cannot close a number that has
// been given out again.
void close_fd(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}
} // namespace

// The port offset must be in the environment and both sockets must listen before Net_Init, whose
// connections then wait in the backlog until accept takes them in this same thread. After a false
// return, close() still has to release a listener that did open.
bool StubDaemon::open()
{
    offset_ = testsupport::pick_port_offset({10000, 10001});
    setenv("PANEL_PORT_OFFSET", std::to_string(offset_).c_str(), 1);
    ktr_strncpy(GL_ServerAddress, "127.0.0.1", sizeof GL_ServerAddress);
    text_listen_ = testsupport::tcp_listen(10001 + offset_);
    bin_listen_ = testsupport::tcp_listen(10000 + offset_);
    if (text_listen_ < 0 || bin_listen_ < 0)
        return false;
    Net_Init();
    text_ = accept(text_listen_, nullptr, nullptr);
    bin_ = accept(bin_listen_, nullptr, nullptr);
    return true;
}

void StubDaemon::close()
{
    for (int *fd : {&text_, &bin_, &text_listen_, &bin_listen_})
        close_fd(*fd);
    pending_.clear();
    unsetenv("PANEL_PORT_OFFSET");
}

// Flushes the command queue and returns as many lines as it held on entry, without their newline.
// Bytes beyond those stay in pending_ for the next call; if the 15 seconds run out, fewer lines
// come back.
std::vector<std::string> StubDaemon::sent()
{
    size_t want = static_cast<size_t>(Net_QueuedLines());
    for (int i = 0; i < 100 && Net_QueuedLines() > 0; i++)
        Net_SendCommandQueue();
    EXPECT_EQ(Net_QueuedLines(), 0);
    testsupport::recv_until(
        text_, pending_, [&](const std::string &s) { return size_t(std::count(s.begin(), s.end(), '\n')) >= want; },
        15000);
    std::vector<std::string> out;
    size_t p;
    while (out.size() < want && (p = pending_.find('\n')) != std::string::npos) {
        out.push_back(pending_.substr(0, p));
        pending_.erase(0, p + 1);
    }
    return out;
}

// The listener goes too, so a new connection is refused until listen_text() opens the same port
// again. accept_text() then takes it, and blocks until there is one.
void StubDaemon::drop_text()
{
    close_fd(text_);
    close_fd(text_listen_);
}

void StubDaemon::listen_text() { text_listen_ = testsupport::tcp_listen(10001 + offset_); }

void StubDaemon::accept_text() { text_ = accept(text_listen_, nullptr, nullptr); }

// Sends a line as a command message. With v just past the '#', "A@B#5" splits into "A@B" and "5".
// The '#' must become the end of the string before Hash runs, or the hash would cover the value as
// well. Both pointers lead into buf, which ends with this call.
void notify(const std::string &line)
{
    std::string buf = line;
    char *b = buf.data();
    char *v = FindVarPointer(b);
    if (v > b && v[-1] == '#')
        v[-1] = 0;
    SendMessage(MSG_COMMAND, MsgArg(b), MsgArg(v), Hash(b), 0);
}

// Creates the objects of the row's slots anew with a null table, by kind; a kind without a case
// here is left as it is.
void take_down(const PageTable &row)
{
    for (const PageSlot &s : row.slots) {
        switch (s.kind) {
        case OBJ_BA: BA_Create(nullptr, 0); break;
        case OBJ_BT: BT_Create(nullptr, 0); break;
        case OBJ_HF: HF_Create(nullptr, 0); break;
        case OBJ_VF: VF_Create(nullptr, 0); break;
        case OBJ_NB: NB_Create(nullptr, 0); break;
        case OBJ_PS: PS_Create(nullptr, 0); break;
        case OBJ_LS: LS_Create(nullptr, 0); break;
        case OBJ_PC: PC_Create(nullptr, 0); break;
        case OBJ_ST: ST_Create(nullptr, 0); break;
        case OBJ_FM2: FM2_Create(nullptr, 0); break;
        default: break;
        }
    }
}

// A module that keeps state of its own and is not reset here carries it into the next test of the
// same process.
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
    KF_Init();
    SYS_FmemV6 = 0;
    File_Reset();
    FMCtrl_Reset();
    FM2_Reset();
    pc_fmem2_Reset();
    FM_Reset();
    pc_fmem_Reset();
    SwrPages_Reset();
    // Global effect, user pages, colour palette and colour checker.
    st_glbeff_reset();
    UserPage_Reset();
    ColorPalette_Reset();
    ColorChecker_Reset();
    UnHackMessage(0);
}

// Gives -1 on a timeout and also when poll fails, for instance on a signal. The caller owns the
// descriptor returned.
int accept_within(int listen_fd, int ms)
{
    pollfd p{listen_fd, POLLIN, 0};
    if (poll(&p, 1, ms) != 1)
        return -1;
    return accept(listen_fd, nullptr, nullptr);
}

// prog is a path; the PATH variable is not searched.
bool have(const char *prog) { return access(prog, X_OK) == 0; }

// Collects standard output only. The exit status is dropped, so a command that failed silently
// looks like one that had nothing to say.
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

namespace {
// The pixel value as the surface stores it.
Uint32 raw_pixel(SDL_Surface *s, int x, int y)
{
    SDL_LockSurface(s);
    Uint8 *p = static_cast<Uint8 *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    // Pixels can be shorter than four bytes, so the rest of v must be zero: on a little-endian
    // machine the bytes 10 20 30 give 0x302010.
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    return v;
}
} // namespace

// Has the same 0xRRGGBB form as Screen::pixel, so surfaces of different formats can be compared.
uint32_t surface_rgb(SDL_Surface *s, int x, int y)
{
    Uint32 v = raw_pixel(s, x, y);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
}

bool surface_opaque(SDL_Surface *s, int x, int y)
{
    Uint32 v = raw_pixel(s, x, y);
    // The colour key is compared with the stored value, before any conversion to RGB.
    if ((s->flags & SDL_SRCCOLORKEY) && v == s->format->colorkey)
        return false;
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    // Alpha counts only when the surface blends. A half-transparent pixel is not opaque, since its
    // colour on the screen depends on what lies below.
    return !(s->flags & SDL_SRCALPHA) || a == 255;
}

std::string shot_dir(const testsupport::TempRoot &root) { return root.at("/mnt/usb/usb1"); }

namespace {
// The screenshots in dir, by path.
std::vector<std::string> shots_in(const std::string &dir)
{
    std::vector<std::string> out;
    // A folder that cannot be opened gives an empty list; the order is that of the directory, not
    // of time.
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (std::strncmp(e->d_name, "menuss_", 7) == 0)
                out.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    return out;
}
} // namespace

// Run this before asking for a new shot, or wait_shot may return an old one at once.
void clear_shots(const std::string &dir)
{
    for (const std::string &f : shots_in(dir))
        unlink(f.c_str());
}

// Tells a finished screenshot from one still being written by comparing the size in the header,
// low byte first from byte 2, with the size of the file. An 800 by 600 picture of 24 bits has 54 +
// 1440000 = 1440054 bytes.
bool bmp_complete(const std::string &path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char h[6] = {};
    struct stat st {};
    bool whole = read(fd, h, sizeof h) == static_cast<ssize_t>(sizeof h) && fstat(fd, &st) == 0 && h[0] == 'B' &&
                 h[1] == 'M';
    close(fd);
    uint32_t size = h[2] | (h[3] << 8) | (h[4] << 16) | (static_cast<uint32_t>(h[5]) << 24);
    return whole && size > 54 && size == static_cast<uint64_t>(st.st_size);
}

// Returns the first complete shot found, or an empty string when ms runs out.
std::string wait_shot(const std::string &dir, int ms)
{
    std::string found;
    testsupport::wait_until([&] {
        for (const std::string &f : shots_in(dir))
            if (bmp_complete(f)) {
                found = f;
                return true;
            }
        return false;
    }, ms);
    return found;
}

// The result frees its surface through SDL_FreeSurface; it is null when the file cannot be loaded.
Shot load_shot(const std::string &path) { return Shot(SDL_LoadBMP(path.c_str()), SDL_FreeSurface); }

std::string self_path()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink writes no ending zero, so the string is built from the returned length.
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

namespace {
// Links every entry of folder `from` into folder `to` (made here) but
// `except`.
bool link_entries(const std::string &from, const std::string &to, const std::string &except)
{
    if (mkdir(to.c_str(), 0755) != 0)
        return false;
    DIR *d = opendir(from.c_str());
    if (!d)
        return false;
    bool ok = true;
    while (dirent *e = readdir(d)) {
        std::string n = e->d_name;
        // After the first failed link no more are tried, but the loop still runs out and the
        // folder is closed.
        if (n != "." && n != ".." && n != except)
            ok = ok && symlink((from + "/" + n).c_str(), (to + "/" + n).c_str()) == 0;
    }
    closedir(d);
    return ok;
}
} // namespace

// On a false return the root stays partly filled and is of no use for a run.
bool prepare_qx2_root(testsupport::TempRoot &root)
{
    std::string data = data_dir();
    for (const char *f : {"font.dat", "font_ofs.dat"})
        if (symlink((data + "/" + f).c_str(), root.at(std::string("/") + f).c_str()) != 0)
            return false;
    // The pictures, but of the four thousand wipe patterns only the first
    // few: the pages of these tests show none, and loading them all is most
    // of the program's start-up. qx2 lists them with find, a harmless tool.
    if (!link_entries(data + "/graphics", root.at("/graphics"), "ptn") || mkdir(root.at("/graphics/ptn").c_str(), 0755) != 0)
        return false;
    for (int n = 0; n < 8; n++) {
        std::string f = "/graphics/ptn/" + std::to_string(n) + ".png";
        if (symlink((data + f).c_str(), root.at(f).c_str()) != 0)
            return false;
    }
    if (!root.wrap_tool("/usr/bin/find"))
        return false;
    root.write("/qx2.ini", "I/FAddress=127.0.0.1\nLogFileName=x\n");
    for (const char *tool : {"/sbin/sfdisk", "/sbin/modprobe", "/sbin/rmmod", "/usr/local/tarq/bin/bootflagset",
                             "/bin/mkdir", "/bin/rm", "/bin/touch"})
        root.stand_in_tool(tool, 0);
    root.stand_in_tool("/bin/grep", 1);
    root.mkdirs("/usr/local/bin");
    root.stand_in_tool("/usr/local/bin/ZEKMenu", 0);
    // This is the folder shot_dir() names.
    root.mkdirs("/mnt/usb/usb1");
    return true;
}

} // namespace menu_kit
