// Helpers of the runtime tests: an SDL screen on the dummy driver with a
// synthetic bitmap font of known glyph widths, and a scratch working
// directory.
#pragma once

#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <memory>
#include <string>
#include <vector>

struct PageTable;

namespace menu_kit {

// Font f of the synthetic font: height 10 + f; glyph widths 6, except
// 'W' 8 and 'i' 3; every coverage byte 255 (solid blocks).
int glyph_width(char c);
int font_height(int f);

// Writes font.dat and font_ofs.dat of the synthetic font into dir.
void write_synthetic_font(const std::string &dir);

// A temporary folder that becomes the working directory while the object
// lives.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string &path() const { return path_; }
    void write(const std::string &name, const std::string &content) const;
    std::string read(const std::string &name) const;

private:
    std::string path_, old_cwd_;
};

// SDL on the dummy driver with an 800x600 32-bit surface and the drawing
// library initialised on the synthetic font.
class Screen {
public:
    Screen();
    ~Screen();
    SDL_Surface *surface() const { return s_; }
    uint32_t pixel(int x, int y) const; // 0xRRGGBB

private:
    ScratchDir dir_;
    SDL_Surface *s_ = nullptr;
};

// Loads the generated pictures of this build, the search for the wipe
// patterns running in a root of the kit's own.
void load_graphics();
// The folder of the generated fonts and pictures.
std::string data_dir();
// Links the generated pictures into the working directory as "graphics",
// where the picture store finds them, after forgetting the loaded ones
// unless `keep` (they do not depend on the directory they came from); false
// when the link could not be made.
bool link_graphics(bool keep = false);
// True when the named picture stands on the screen with its corner at
// (x, y): its top rows and left columns, where no caption is drawn over it,
// within w x h pixels (what was drawn after it may cover the rest).
bool picture_at(const Screen &screen, const char *name, int x, int y, int w = 9999, int h = 9999);

// A stand-in daemon on loopback: listening sockets for both links at a
// free port offset, which the runtime connects to.
class StubDaemon {
public:
    StubDaemon() = default;
    StubDaemon(const StubDaemon &) = delete;
    StubDaemon &operator=(const StubDaemon &) = delete;
    ~StubDaemon() { close(); }

    // Listens on both ports, points the runtime at them (PANEL_PORT_OFFSET,
    // GL_ServerAddress), runs Net_Init and accepts both links; false when a
    // port could not be opened.
    bool open();
    // Closes every socket and forgets PANEL_PORT_OFFSET.
    void close();
    // Sends what the runtime has queued on the text link and returns the
    // lines received since the last call.
    std::vector<std::string> sent();

    // The accepted links: text (port 10001) and binary (port 10000).
    int text() const { return text_; }
    int bin() const { return bin_; }
    // Closes the text link and stops listening for it.
    void drop_text();
    // Listens for the text link again; accept_text() takes the connection.
    void listen_text();
    void accept_text();

private:
    int offset_ = 0, text_listen_ = -1, bin_listen_ = -1, text_ = -1, bin_ = -1;
    std::string pending_;
};

// Accepts one connection on a listening socket within ms milliseconds;
// -1 when none came (the program under test did not start).
int accept_within(int listen_fd, int ms);

// True when prog exists and can be run.
bool have(const char *prog);
// The standard output of a shell command line (test tooling only: xdotool).
std::string run_out(const std::string &cmd);
// The colour of one pixel of a surface as 0xRRGGBB.
uint32_t surface_rgb(SDL_Surface *s, int x, int y);
// False where a blit would not copy the pixel as it is: the colour key or
// an alpha below 255.
bool surface_opaque(SDL_Surface *s, int x, int y);

// Resets the runtime's program-wide state between tests.
void reset_runtime();

// Destroys the objects of the kinds the row builds, as a page change does
// before the next page is built.
void take_down(const PageTable &row);

// A notification line "path#value" handed to the runtime as the daemon's
// link hands it over.
void notify(const std::string &line);

// The menu program's screenshots (F10): menuss_<page>_<sub>_<n>.bmp in
// the memory-card folder of its root, n the first free number of nine.
using Shot = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface *)>;
std::string shot_dir(const testsupport::TempRoot &root);
// Removes every screenshot in dir.
void clear_shots(const std::string &dir);
// True once the BMP file at path is written whole: the file is as long as
// its header says.
bool bmp_complete(const std::string &path);
// Waits up to ms until a screenshot stands complete in dir; its path, or
// empty when none came.
std::string wait_shot(const std::string &dir, int ms);
// Loads a BMP; null when it cannot be read.
Shot load_shot(const std::string &path);
// The running test binary (which runs as the menu program when asked).
std::string self_path();
// Fills a test root for the menu program run as a process: links to the
// generated fonts and pictures of this build (read only; of the wipe
// patterns only the first eight), a qx2.ini that dials loopback, a link to
// find and stand-ins for the board tools it runs at start-up, and the
// memory-card folder its screenshots go to.
bool prepare_qx2_root(testsupport::TempRoot &root);

} // namespace menu_kit
