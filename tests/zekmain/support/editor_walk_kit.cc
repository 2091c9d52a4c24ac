// The editor on its own X server against the demo's system, and the walk
// over its screens; see editor_walk_kit.h.
#include "tests/zekmain/support/editor_walk_kit.h"

#include "tests/procsim/plays_editor.h"
#include "tests/support/equipment.h"
#include "tests/zekmain/support/zekmain_stack.h"
#include "tests/support/ref_picture.h"

#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

using testsupport::Child;
using testsupport::kWaitMs;

namespace editor_walk {

namespace {

// The editor's window: 1024 x 768 at the place the launcher gives it.
constexpr int WinX = 810, WinY = 0, WinW = 1024, WinH = 768;

// The demo's daemon settings: faults and warnings only.
constexpr const char *DemoIni = "LogInitLevel=3\n";

// The daemon's initial read of the complete system comes before the
// editor's data pass and so before its edit screen; it is paced by the
// fields (a quick rate here), and waited for generously on a loaded machine.
constexpr int StartWaitMs = 240000;

// Keeps only the last 4000 bytes, so a failure message shows how a log ended and not its whole
// length.
std::string tail(const std::string &s) { return s.size() > 4000 ? s.substr(s.size() - 4000) : s; }

} // namespace

// Each character indexes the table by its distance from '0', so the string must hold digits only,
// without colons or spaces: "102" gives 0x1044, 0x1049, 0x1048. An empty string gives no keys.
std::vector<uint16_t> digit_keys(const char *digits)
{
    static constexpr uint16_t code[10] = {0x1049, 0x1044, 0x1048, 0x104D, 0x1043,
                                          0x1047, 0x104C, 0x1042, 0x1046, 0x104B};
    std::vector<uint16_t> keys;
    for (const char *d = digits; *d; ++d)
        keys.push_back(code[*d - '0']);
    return keys;
}

// The caller holds the surface's lock and keeps x and y inside the picture; neither is checked
// here, as this runs once or more per pixel.
uint32_t pixel_of(SDL_Surface *s, int x, int y)
{
    // Rows are stepped by pitch, not by width, because SDL may pad the end of a row.
    const uint8_t *p = static_cast<const uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    uint32_t v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    uint8_t r = 0, g = 0, b = 0;
    // For an 8-bit picture the value is a palette index, which SDL resolves here; that is what
    // lets a reference with a palette be compared with a true-colour shot.
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// Works in two passes: the first numbers the colours in the order they are met, row by row, the
// second writes each pixel's number into an 8-bit surface. Null also comes back when that surface
// can't be created.
Picture indexed(SDL_Surface *s)
{
    std::map<uint32_t, uint8_t> index;
    std::vector<SDL_Color> colours;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint32_t c = pixel_of(s, x, y);
            if (index.count(c))
                continue;
            // Checked before a new colour is added, so the numbers stay within 0 to 255 and fit
            // the uint8_t; a 257th colour ends the attempt, with the lock released first.
            if (colours.size() == 256) {
                SDL_UnlockSurface(s);
                return nullptr;
            }
            index[c] = uint8_t(colours.size());
            colours.push_back(SDL_Color{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0});
        }
    Picture out(SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, 8, 0, 0, 0, 0));
    if (out) {
        SDL_SetColors(out.get(), colours.data(), 0, int(colours.size()));
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                static_cast<uint8_t *>(out->pixels)[y * out->pitch + x] = index[pixel_of(s, x, y)];
    }
    SDL_UnlockSurface(s);
    return out;
}

// A null picture also gives -1. Callers that wait for a change therefore test for > 0, and those
// that want equality test for exactly 0, so -1 satisfies neither.
long differing(SDL_Surface *a, SDL_Surface *b, int *fx, int *fy)
{
    if (!a || !b || a->w != b->w || a->h != b->h)
        return -1;
    long n = 0;
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (pixel_of(a, x, y) != pixel_of(b, x, y)) {
                // Rows are scanned from the top and each from the left, so this is the topmost
                // difference; the coordinates are stored only when both pointers are given.
                if (n == 0 && fx && fy)
                    *fx = x, *fy = y;
                ++n;
            }
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(a);
    return n;
}

long differing_in(SDL_Surface *a, SDL_Surface *b, const SDL_Rect &area)
{
    if (!a || !b || a->w != b->w || a->h != b->h)
        return -1;
    long n = 0;
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    // The area is clipped to the picture, so it may reach over an edge: x = -10 with w = 30
    // compares columns 0 to 19.
    for (int y = std::max(0, int(area.y)); y < std::min(a->h, area.y + area.h); ++y)
        for (int x = std::max(0, int(area.x)); x < std::min(a->w, area.x + area.w); ++x)
            n += pixel_of(a, x, y) != pixel_of(b, x, y);
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(a);
    return n;
}

// A picture of one colour gives 0, which is how edit_screen() tells an empty window from a drawn
// one.
long drawn_pixels(SDL_Surface *s)
{
    long n = 0;
    SDL_LockSurface(s);
    const uint32_t bg = pixel_of(s, 0, 0);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            n += pixel_of(s, x, y) != bg;
    SDL_UnlockSurface(s);
    return n;
}

void Walk::SetUp()
{
    for (const char *t : {"/usr/bin/Xvfb", "/usr/bin/import"})
        if (access(t, X_OK) != 0)
            GTEST_SKIP() << "no " << t;
    // The one offset goes both to the simulator's options and, as PANEL_PORT_OFFSET, to the
    // started programs; they find each other only while the two agree.
    off = testsupport::pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003, 10004});
    ASSERT_GT(off, 0);
    shots = PANEL_BIN_DIR "/../editor-walk";
    // With the error code nothing is thrown here; if the folder can't be made, the first
    // SDL_SaveBMP in keep_and_compare() fails and names the path.
    std::error_code ec;
    std::filesystem::create_directories(shots, ec);
    // The screen is as large as the demo's, so the editor's window lies
    // where the launcher puts it.
    std::string why;
    display = zekmain_stack::start_xvfb(xvfb, "1920x1080x24", root.at("/var/tmp/xvfb.out"), &why);
    ASSERT_FALSE(display.empty()) << why;
}

// Runs after a skipped or failed SetUp too, so it must cope with parts that never started, hence
// the checks on the pid and on sim. The editor goes first and its X server last, so each part
// stops before what it connects to.
void Walk::TearDown()
{
    zek.stop(SIGKILL);
    if (varnix.pid() > 0)
        varnix.stop(15, kWaitMs);
    if (sim)
        sim->stop();
    xvfb.stop();
}

// The demo's system: the simulator's complete default system, Varnix with
// the demo's settings, tolm where Varnix starts it, the board's tools as
// stand-ins, and the launcher stand-in; then the launcher is run as the
// menu runs it.
void Walk::start_all()
{
    testsupport::put_board_tools(root.path());
    ASSERT_TRUE(root.wrap_tool("/usr/local/sbin/tolm", testsupport::bin_path("tolm")));
    root.write("/usr/local/lib/Varnix/Varnix.ini", DemoIni);
    Child launcher_writer;
    ASSERT_TRUE(launcher_writer.start({"/bin/sh", PANEL_SOURCE_DIR "/scripts/editor-launcher", root.path(),
                                       PANEL_BIN_DIR "/.."},
                                      {}, root.at("/var/tmp/launcher.out")));
    int st = -1;
    // The script has to be finished, with status 0, before ZEKMenu is run at the end of this
    // method, since it writes that launcher.
    ASSERT_TRUE(launcher_writer.wait_exit(kWaitMs, &st));
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << root.read("/var/tmp/launcher.out");

    procsim::Options o;
    o.port_offset = off;
    o.field_rate_hz = procsim::kQuickFieldRateHz;
    sim = std::make_unique<procsim::Sim>(o);
    ASSERT_TRUE(sim->start());
    const std::map<std::string, std::string> env = {{"PANEL_ROOT", root.path()},
                                                    {"PANEL_PORT_OFFSET", std::to_string(off)}};
    ASSERT_TRUE(varnix.start({testsupport::bin_path("Varnix"), "127.0.0.1"}, env, root.at("/var/tmp/varnix.out")));
    // Each part is started only once the one before it is up: first the simulator, then Varnix,
    // and the editor after fields are flowing and the port below accepts connections.
    ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent() && sim->fields_sent() > 3; }, kWaitMs)) << vlog();
    ASSERT_TRUE(testsupport::wait_until([&] { return testsupport::port_open(10003 + off); }, kWaitMs)) << vlog();
    // Only the editor gets DISPLAY, set to the private X server, so it never draws on the display
    // of whoever runs the tests.
    std::map<std::string, std::string> zenv = env;
    zenv["DISPLAY"] = display;
    ASSERT_TRUE(zek.start({root.at("/usr/local/bin/ZEKMenu"), "WDQ-6474A"}, zenv, root.at("/var/tmp/zek.out")));
}

Picture Walk::edit_screen()
{
    // The wait for the panel ends (the editing keyboard's status and type,
    // the port assignment and the system configuration were answered) and
    // the start-up completes.
    if (!testsupport::wait_until([&] { return zlog().find("waiting panel...done.") != std::string::npos; },
                                 StartWaitMs)) {
        ADD_FAILURE() << "the editor still waits for the panel\n" << why();
        return nullptr;
    }
    if (!testsupport::wait_until([&] { return zlog().find("Initializing Done.") != std::string::npos; }, kWaitMs)) {
        ADD_FAILURE() << "the editor's start-up did not complete\n" << why();
        return nullptr;
    }
    // The limit of 1000 drawn pixels rejects a window that is steady but still empty or nearly so.
    Picture edit = settled([](SDL_Surface *s) { return drawn_pixels(s) > 1000; });
    if (!edit) {
        ADD_FAILURE() << "no edit screen\n" << why();
        return nullptr;
    }
    // A mismatch is recorded as a failure inside the call, but the picture is still returned, so
    // the walk can go on from it.
    keep_and_compare("edit", edit.get());
    return edit;
}

// Every step is judged against the screen the previous one left, held in last. Within a step the
// order is fixed: file times, plain keys, physical keys, then the panel's script, and only then
// the wait for the new screen.
void Walk::walk(const std::vector<Step> &steps, Picture start)
{
    std::map<std::string, Picture> seen;
    Picture last = std::move(start);
    std::vector<std::string> unchanged;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        if (s.listed) {
            ASSERT_NO_FATAL_FAILURE(fix_listed_times(s.listed));
        }
        for (uint16_t k : s.keys)
            ASSERT_TRUE(key(k)) << "the panel link is down";
        for (const PanelKey &k : s.panel_keys)
            ASSERT_TRUE(key(k)) << "the panel link is down";
        if (s.panel) {
            ASSERT_NO_FATAL_FAILURE(s.panel());
        }
        // A busy machine may take a while to draw a whole setting screen;
        // the wait ends as soon as it is drawn.
        Picture now = settled(
            [&](SDL_Surface *p) {
                // Without changed, one differing pixel is enough. With it, a settled screen that
                // shows only the key's own effect is passed over until the named area differs as
                // well.
                return differing(p, last.get()) > 0 &&
                       (s.changed.w == 0 || differing_in(p, last.get(), s.changed) > 0);
            },
            4 * testsupport::kWaitMs);
        // A step without effect doesn't end the walk: its name is noted, whatever screen is steady
        // is taken, and the later steps still run. The names are reported together at the end.
        if (!now) {
            unchanged.push_back(s.name);
            now = settled([](SDL_Surface *) { return true; });
            ASSERT_NE(now.get(), nullptr);
        }
        if (s.unsteady.w != 0) {
            // A copy, because the step is const and SDL_FillRect may clip the rectangle it is
            // given. Blanking comes before comparing and saving, so the kept picture, the
            // reference and the copy in seen all have the same filled area.
            SDL_Rect r = s.unsteady;
            SDL_FillRect(now.get(), &r, 0);
        }
        if (s.same_as) {
            // Only steps without a same_as of their own enter seen, so the name must be that of
            // such an earlier step.
            ASSERT_TRUE(seen.count(s.same_as)) << s.same_as;
            int fx = 0, fy = 0;
            EXPECT_EQ(differing(now.get(), seen[s.same_as].get(), &fx, &fy), 0)
                << s.name << " does not show " << s.same_as << " again, first difference at (" << fx << ", " << fy
                << ")";
            SDL_SaveBMP(now.get(), (shots + "/editor_walk_" + s.name + ".bmp").c_str());
        } else {
            keep_and_compare(s.name, now.get());
            // A copy is stored because the picture itself moves on into last.
            seen[s.name] = Picture(SDL_ConvertSurface(now.get(), now->format, now->flags));
        }
        last = std::move(now);
    }
    std::ofstream(shots + "/zekmain.out") << zlog();
    EXPECT_TRUE(unchanged.empty()) << "keys that changed nothing on the screen: " << testing::PrintToString(unchanged);
}

void Walk::fix_listed_times(const char *board_dir)
{
    const std::string top = root.at(board_dir);
    std::vector<std::string> paths;
    for (const auto &e : std::filesystem::recursive_directory_iterator(top))
        paths.push_back(e.path().string());
    paths.push_back(top);
    // The iterator lists a folder before its contents and top is added at the end, so the list is
    // turned round except for top. Paths are collected first, so no folder is being read while
    // times change.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        const utimbuf t{kListedTime, kListedTime};
        ASSERT_EQ(utime(it->c_str(), &t), 0) << *it;
    }
}

// Joined from .9 down to .0 with the unnumbered file last, so that tail() in why() keeps the end
// of that file.
std::string Walk::vlog() const
{
    std::string all;
    for (int n = 9; n >= 0; n--)
        all += root.read("/var/log2/Varnix.log." + std::to_string(n));
    return all + root.read("/var/log2/Varnix.log");
}

std::string Walk::zlog() const { return root.read("/var/log2/zekmain.out"); }

std::string Walk::why() const { return "zekmain:\n" + tail(zlog()) + "\nVarnix:\n" + tail(vlog()); }

Picture Walk::shot()
{
    const std::string file = root.at("/var/tmp/shot.bmp");
    // Without this, an import that wrote nothing could leave the previous shot to be loaded as the
    // current one.
    std::remove(file.c_str());
    Child imp;
    // The crop comes out as 1024x768+810+0; +repage then drops the offset, leaving a plain picture
    // of the window's size.
    if (!imp.start({"/usr/bin/import", "-display", display, "-window", "root", "-crop",
                    std::to_string(WinW) + "x" + std::to_string(WinH) + "+" + std::to_string(WinX) + "+" +
                        std::to_string(WinY),
                    "+repage", "bmp3:" + file},
                   {}, root.at("/var/tmp/import.out")))
        return nullptr;
    int st = -1;
    if (!imp.wait_exit(kWaitMs, &st) || !WIFEXITED(st) || WEXITSTATUS(st) != 0)
        return nullptr;
    return Picture(SDL_LoadBMP(file.c_str()));
}

Picture Walk::settled(const std::function<bool(SDL_Surface *)> &pred, int ms)
{
    Picture before;
    Picture got;
    testsupport::wait_until(
        [&] {
            Picture now = shot();
            if (!now)
                return false;
            // The first shot has nothing to match, so at least two are needed. With shots A, B, B
            // the third is the first that pred gets to see; a failed shot leaves the earlier one
            // in place for the next comparison.
            bool same = before && differing(before.get(), now.get()) == 0;
            before = std::move(now);
            if (!same || !pred(before.get()))
                return false;
            got = std::move(before);
            return true;
        },
        ms);
    return got;
}

void Walk::keep_and_compare(const std::string &name, SDL_Surface *pic)
{
    const std::string kept = shots + "/editor_walk_" + name + ".bmp";
    // Saved before any comparison, so the drawn picture is there to look at when the check below
    // fails.
    ASSERT_EQ(SDL_SaveBMP(pic, kept.c_str()), 0) << kept;
    const std::string ref = PANEL_SOURCE_DIR "/tests/zekmain/refs/editor_walk_" + name + ".png";
    if (ref_picture::writing()) {
        // A picture with too many colours for a palette is written as it is. Nothing is compared
        // in this mode.
        Picture small = indexed(pic);
        ASSERT_EQ(ref_picture::save(small ? small.get() : pic, ref), 0) << ref;
        return;
    }
    Picture want(ref_picture::load(ref));
    ASSERT_NE(want.get(), nullptr) << "no reference " << ref << " (PANEL_WRITE_REFS=1 writes it)";
    int fx = 0, fy = 0;
    // A reference of another size gives -1 and so fails too, with the position left at (0, 0).
    long n = differing(pic, want.get(), &fx, &fy);
    EXPECT_EQ(n, 0) << name << ": the screen differs from " << ref << ", first at (" << fx << ", " << fy
                    << "); drawn picture in " << kept;
}

// The code goes high byte first, followed by three zero bytes: KeyF1, 0x1053, is sent as 10 53 00
// 00 00. The simulator must exist, so start_all() comes first.
bool Walk::key(uint16_t code)
{
    return procsim::send_to_editor(*sim, 0x2001, {uint8_t(code >> 8), uint8_t(code), 0, 0, 0});
}

// The same five-byte message with the state in the fourth byte and the key number in the fifth;
// with both zero it equals the plain form.
bool Walk::key(const PanelKey &k)
{
    return procsim::send_to_editor(*sim, 0x2001, {uint8_t(k.code >> 8), uint8_t(k.code), 0, k.state, k.keynum});
}

} // namespace editor_walk
