// The editor as the demo starts it: the menu's launcher stand-in (written by
// scripts/editor-launcher, as the demo writes it) starts zekmain with the
// launcher's argument, its data folder and fonts on a virtual X server of
// its own, against the real Varnix (which starts tolm) and the simulator's
// complete default system. The editor must leave its wait for the panel and
// draw its edit screen; keys of the editing keyboard, sent as the panel
// sends them, then walk the screens that keys reach from there. Each screen
// is kept under the build tree (editor-walk/) for review and compared with
// its reviewed reference in tests/zekmain/refs/; with PANEL_WRITE_REFS=1
// the test writes the references from what it drew instead.
#include "tests/procsim/plays_editor.h"
#include "tests/procsim/procsim.h"
#include "tests/support/equipment.h"
#include "tests/support/support.h"
#include "tests/zekmain/support/zekmain_stack.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using testsupport::Child;
using testsupport::kWaitMs;

namespace {

// The editor's window: 1024 x 768 at the place the launcher gives it.
constexpr int WinX = 810, WinY = 0, WinW = 1024, WinH = 768;

// The demo's daemon settings: faults and warnings only.
constexpr const char *DemoIni = "LogInitLevel=3\n";

// The daemon's initial read of the complete system comes before the
// editor's data pass and so before its edit screen; it is paced by the
// fields (a quick rate here), and waited for generously on a loaded machine.
constexpr int StartWaitMs = 240000;

// Keys of the editing keyboard.
constexpr uint16_t KeyF1 = 0x1053, KeyF10 = 0x105C;
constexpr uint16_t KeyCut = 0x1018, KeyMix = 0x1019, KeyWipe = 0x101A;
constexpr uint16_t KeySetup = 0x1101, KeyFullScroll = 0x10F7, KeyRet = 0x100F, KeyStore = 0x1104;
constexpr uint16_t KeyEdl = 0x1002, KeyProj = 0x1082, KeyDown = 0x103E;

constexpr uint16_t fkey(int n) { return static_cast<uint16_t>(KeyF1 + n - 1); }

// One step of the walk: the keys pressed, in order, and the screen they
// lead to, kept as editor_walk_<name>.bmp; a step that comes back to a
// screen shown before names that step in same_as and must show it again
// (it has no reference of its own).
struct Step {
    const char *name;
    std::vector<uint16_t> keys;
    const char *same_as = nullptr;
};

// From the edit screen: the transition keys change the edit's transition;
// the setup menu's pages open and close again (F10 leaves each page, RET
// the handle-file and initialise pages; the handle file's save dialog is
// opened but not confirmed); the initial-settings menu follows the setup
// menu's F10, and its pages open and close the same way (F10 on the menu
// itself turns to its second row of pages, RET closes it; on the menu
// display page the screen-colours row opens the colour set-up of the DM
// screen with F1 and the palette with F7, RET closing each); STORE refuses
// an edit without its points ("DEFINE EDIT POINT": the system has no device
// to take them from), and the full-screen scroll of the empty list answers
// "EDIT NOT FOUND"; EDL and PROJ open the file console's lists (last:
// without a project or list chosen the file console keeps the keys).
// Not walked: PGM PF and the second row's ASSIGN KEY open consoles that
// are not built yet (the latter takes no key at all, so nothing leaves it).
const std::vector<Step> &walk()
{
    static const std::vector<Step> steps = {
        {"mix", {KeyMix}},
        {"wipe", {KeyWipe}},
        {"cut", {KeyCut}},
        {"setup_menu", {KeySetup}},
        {"setup_control_panel", {fkey(1)}},
        {"setup_menu_again", {KeyF10}, "setup_menu"},
        {"setup_audio_insert_keys", {fkey(2)}},
        {"setup_after_audio", {KeyF10}, "setup_menu"},
        {"setup_switcher_control", {fkey(3)}},
        {"setup_after_switcher", {KeyF10}, "setup_menu"},
        {"setup_mixer_control", {fkey(4)}},
        {"setup_after_mixer", {KeyF10}, "setup_menu"},
        {"setup_vtr_constants", {fkey(5)}},
        {"setup_after_vtr", {KeyF10}, "setup_menu"},
        {"setup_superimpose", {fkey(6)}},
        {"setup_after_superimpose", {KeyF10}, "setup_menu"},
        {"setup_vqe_control", {fkey(7)}},
        {"setup_after_vqe", {KeyF10}, "setup_menu"},
        {"setup_handle_file", {fkey(8)}},
        {"setup_handle_file_save", {fkey(3)}},
        {"setup_after_handle_file", {KeyRet}, "setup_menu"},
        {"setup_initialize", {fkey(9)}},
        {"setup_after_initialize", {KeyRet}},
        {"init_menu", {KeyF10}},
        {"init_system", {fkey(1)}},
        {"init_after_system", {KeyF10}, "init_menu"},
        {"init_execution", {fkey(2)}},
        {"init_after_execution", {KeyF10}, "init_menu"},
        {"init_edl", {fkey(3)}},
        {"init_after_edl", {KeyF10}, "init_menu"},
        {"init_assign1", {fkey(4)}},
        {"init_after_assign1", {KeyF10}, "init_menu"},
        {"init_assign2", {fkey(5)}},
        {"init_after_assign2", {KeyF10}, "init_menu"},
        {"init_assign3", {fkey(6)}},
        {"init_after_assign3", {KeyF10}, "init_menu"},
        {"init_gpi", {fkey(7)}},
        {"init_after_gpi", {KeyF10}, "init_menu"},
        {"init_menu_second_row", {KeyF10}},
        {"init_menu_display", {fkey(2)}},
        {"init_menu_display_on_screen_colours", std::vector<uint16_t>(13, KeyDown)},
        {"init_colour_dm", {fkey(1)}},
        {"init_colour_dm_closed", {KeyRet}},
        {"init_palette", {fkey(7)}},
        {"init_palette_closed", {KeyRet}},
        {"init_after_menu_display", {KeyF10}, "init_menu_second_row"},
        {"init_closed", {KeyRet}},
        {"store_without_edit_points", {KeyStore}},
        {"full_scroll_of_empty_list", {KeyFullScroll}},
        {"edl_list", {KeyEdl}},
        {"project_list", {KeyProj}},
    };
    return steps;
}

struct FreeSurface {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;

// The colour of a pixel as 0xRRGGBB, whatever the picture's format.
uint32_t pixel_of(SDL_Surface *s, int x, int y)
{
    const uint8_t *p = static_cast<const uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    uint32_t v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// The picture with a palette of its colours (the editor's screens use a
// few), so that a reference takes a third of the room; null when it has
// more than 256 colours.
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

// Pixels that differ between two pictures of one size (-1 when the sizes
// differ); the first such pixel in *fx, *fy.
long differing(SDL_Surface *a, SDL_Surface *b, int *fx = nullptr, int *fy = nullptr)
{
    if (!a || !b || a->w != b->w || a->h != b->h)
        return -1;
    long n = 0;
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (pixel_of(a, x, y) != pixel_of(b, x, y)) {
                if (n == 0 && fx && fy)
                    *fx = x, *fy = y;
                ++n;
            }
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(a);
    return n;
}

// Pixels of a picture that are not the colour of its top-left corner.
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

class EditorWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *t : {"/usr/bin/Xvfb", "/usr/bin/import"})
            if (access(t, X_OK) != 0)
                GTEST_SKIP() << "no " << t;
        off = testsupport::pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003, 10004});
        ASSERT_GT(off, 0);
        shots = std::string(PANEL_BIN_DIR) + "/../editor-walk";
        std::error_code ec;
        std::filesystem::create_directories(shots, ec);
        start_xvfb();
    }
    void TearDown() override
    {
        zek.stop(SIGKILL);
        if (varnix.pid() > 0)
            varnix.stop(15, kWaitMs);
        if (sim)
            sim->stop();
        xvfb.stop();
    }

    // The screen is as large as the demo's, so the editor's window lies
    // where the launcher puts it.
    void start_xvfb()
    {
        std::string why;
        display = zekmain_stack::start_xvfb(xvfb, "1920x1080x24", root.at("/var/tmp/xvfb.out"), &why);
        ASSERT_FALSE(display.empty()) << why;
    }

    // The demo's system: the simulator's complete default system, Varnix
    // with the demo's settings, tolm where Varnix starts it, the board's
    // tools as stand-ins, and the launcher stand-in; then the launcher is
    // run as the menu runs it.
    void start_all()
    {
        testsupport::put_board_tools(root.path());
        std::error_code ec;
        std::filesystem::create_symlink(testsupport::bin_path("tolm"), root.at("/usr/local/sbin/tolm"), ec);
        ASSERT_FALSE(ec) << ec.message();
        root.write("/usr/local/lib/Varnix/Varnix.ini", DemoIni);
        Child launcher_writer;
        ASSERT_TRUE(launcher_writer.start({"/bin/sh", PANEL_SOURCE_DIR "/scripts/editor-launcher", root.path(),
                                           std::string(PANEL_BIN_DIR) + "/.."},
                                          {}, root.at("/var/tmp/launcher.out")));
        int st = -1;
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
        ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent() && sim->fields_sent() > 3; }, kWaitMs)) << vlog();
        ASSERT_TRUE(testsupport::wait_until([&] { return testsupport::port_open(10003 + off); }, kWaitMs)) << vlog();
        std::map<std::string, std::string> zenv = env;
        zenv["DISPLAY"] = display;
        ASSERT_TRUE(zek.start({root.at("/usr/local/bin/ZEKMenu"), "WDQ-6474A"}, zenv, root.at("/var/tmp/zek.out")));
    }

    std::string vlog() const
    {
        std::string all;
        for (int n = 9; n >= 0; n--)
            all += root.read("/var/log2/Varnix.log." + std::to_string(n));
        return all + root.read("/var/log2/Varnix.log");
    }
    std::string zlog() const { return root.read("/var/log2/zekmain.out"); }
    std::string why() const { return "zekmain:\n" + tail(zlog()) + "\nVarnix:\n" + tail(vlog()); }
    static std::string tail(const std::string &s) { return s.size() > 4000 ? s.substr(s.size() - 4000) : s; }

    // The editor's window as it is now; null when the shot failed.
    Picture shot()
    {
        const std::string file = root.at("/var/tmp/shot.bmp");
        std::remove(file.c_str());
        Child imp;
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
    // Takes shots until two in a row are the same and pred accepts it (the
    // editor has drawn what a key asked for and stopped drawing); that
    // shot, or null when none came within ms.
    Picture settled(const std::function<bool(SDL_Surface *)> &pred, int ms = kWaitMs)
    {
        Picture before;
        Picture got;
        testsupport::wait_until(
            [&] {
                Picture now = shot();
                if (!now)
                    return false;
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

    // Keeps the picture for review and compares it with its reference;
    // with PANEL_WRITE_REFS=1 writes the reference instead.
    void keep_and_compare(const std::string &name, SDL_Surface *pic)
    {
        const std::string kept = shots + "/editor_walk_" + name + ".bmp";
        ASSERT_EQ(SDL_SaveBMP(pic, kept.c_str()), 0) << kept;
        const std::string ref = PANEL_SOURCE_DIR "/tests/zekmain/refs/editor_walk_" + name + ".bmp";
        const char *regen = std::getenv("PANEL_WRITE_REFS");
        if (regen && std::strcmp(regen, "1") == 0) {
            Picture small = indexed(pic);
            ASSERT_EQ(SDL_SaveBMP(small ? small.get() : pic, ref.c_str()), 0) << ref;
            return;
        }
        Picture want(SDL_LoadBMP(ref.c_str()));
        ASSERT_NE(want.get(), nullptr) << "no reference " << ref << " (PANEL_WRITE_REFS=1 writes it)";
        int fx = 0, fy = 0;
        long n = differing(pic, want.get(), &fx, &fy);
        EXPECT_EQ(n, 0) << name << ": the screen differs from " << ref << ", first at (" << fx << ", " << fy
                        << "); drawn picture in " << kept;
    }

    bool key(uint16_t code)
    {
        return procsim::send_to_editor(*sim, 0x2001, {uint8_t(code >> 8), uint8_t(code), 0, 0, 0});
    }

    testsupport::TempRoot root;
    int off = 0;
    std::string display;
    std::string shots;
    Child xvfb;
    Child varnix;
    Child zek;
    std::unique_ptr<procsim::Sim> sim;
};

TEST_F(EditorWalk, StartsAsTheDemoStartsItAndWalksTheScreensKeysReach)
{
    start_all();
    // The wait for the panel ends (the editing keyboard's status and type,
    // the port assignment and the system configuration were answered) and
    // the start-up completes.
    ASSERT_TRUE(testsupport::wait_until([&] { return zlog().find("waiting panel...done.") != std::string::npos; },
                                        StartWaitMs))
        << why();
    ASSERT_TRUE(testsupport::wait_until([&] { return zlog().find("Initializing Done.") != std::string::npos; },
                                        kWaitMs))
        << why();
    // Files named from the data folder keep its closing slash.
    EXPECT_EQ(zlog().find("/mnt/dataPROJ"), std::string::npos) << why();

    // The edit screen: drawn, and as the reference shows it.
    Picture edit = settled([](SDL_Surface *s) { return drawn_pixels(s) > 1000; });
    ASSERT_NE(edit.get(), nullptr) << "no edit screen\n" << why();
    keep_and_compare("edit", edit.get());

    std::map<std::string, Picture> seen;
    Picture last = std::move(edit);
    std::vector<std::string> unchanged;
    for (const Step &s : walk()) {
        SCOPED_TRACE(s.name);
        for (uint16_t k : s.keys)
            ASSERT_TRUE(key(k)) << "the panel link is down";
        Picture now = settled([&](SDL_Surface *p) { return differing(p, last.get()) > 0; });
        if (!now) {
            unchanged.push_back(s.name);
            now = settled([](SDL_Surface *) { return true; });
            ASSERT_NE(now.get(), nullptr);
        }
        if (s.same_as) {
            ASSERT_TRUE(seen.count(s.same_as)) << s.same_as;
            int fx = 0, fy = 0;
            EXPECT_EQ(differing(now.get(), seen[s.same_as].get(), &fx, &fy), 0)
                << s.name << " does not show " << s.same_as << " again, first difference at (" << fx << ", " << fy
                << ")";
            SDL_SaveBMP(now.get(), (shots + "/editor_walk_" + s.name + ".bmp").c_str());
        } else {
            keep_and_compare(s.name, now.get());
            seen[s.name] = Picture(SDL_ConvertSurface(now.get(), now->format, now->flags));
        }
        last = std::move(now);
    }
    std::ofstream(shots + "/zekmain.out") << zlog();
    EXPECT_TRUE(unchanged.empty()) << "keys that changed nothing on the screen: " << testing::PrintToString(unchanged);
    EXPECT_TRUE(zek.running()) << why();
}

} // namespace
