// The editor as the demo starts it, for walks over its screens: the menu's
// launcher stand-in (written by scripts/editor-launcher, as the demo writes
// it) starts zekmain with the launcher's argument, its data folder and fonts
// on a virtual X server of its own, against the real Varnix (which starts
// tolm) and the simulator's complete default system. Keys of the editing
// keyboard, sent as the panel sends them, walk the screens; each screen is
// kept under the build tree (editor-walk/) for review and compared with its
// reviewed reference tests/zekmain/refs/editor_walk_<name>.png; with
// PANEL_WRITE_REFS=1 the references are written from what was drawn instead.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace editor_walk {

// Keys of the editing keyboard.
constexpr uint16_t KeyF1 = 0x1053, KeyF10 = 0x105C;
constexpr uint16_t KeyCut = 0x1018, KeyMix = 0x1019, KeyWipe = 0x101A;
constexpr uint16_t KeySetup = 0x1101, KeyFullScroll = 0x10F7, KeyRet = 0x100F, KeyStore = 0x1104;
constexpr uint16_t KeyEdl = 0x1002, KeyProj = 0x1082;
constexpr uint16_t KeyUp = 0x103D, KeyDown = 0x103E, KeyLeft = 0x103C, KeyRight = 0x1040;
constexpr uint16_t KeyTop = 0x10C2, KeyEnd = 0x10C4, KeyLeftEnd = 0x10BC, KeyRightEnd = 0x10C0;
constexpr uint16_t KeyAllStop = 0x1039;
constexpr uint16_t KeyEnter = 0x102A;
constexpr uint16_t KeySplit = 0x1135;
constexpr uint16_t KeyRecallSeg = 0x1173;
constexpr uint16_t KeyNote = 0x1008, KeySwerEvent = 0x105D, KeyDmcEvent = 0x115D;
constexpr uint16_t KeyListMng = 0x1003, KeyGap = 0x1064, KeyReelSum = 0x1065;
constexpr uint16_t KeyRecorder = 0x101E, KeyP1 = 0x101F, KeySetIn = 0x1041, KeySetDur = 0x104A;
// F10 as the keyboard sends it while the text pad has it.
constexpr uint16_t KeyF10Text = 0x00B9;
// A name typed on the keyboard: its character codes, then line feed to end it.
constexpr uint16_t KeyLineFeed = 0x000A;
// RET as the keyboard sends it while the text pad has it.
constexpr uint16_t KeyRetText = 0x000D;

constexpr uint16_t fkey(int n) { return static_cast<uint16_t>(KeyF1 + n - 1); }

// The digit keys of a timecode typed on the keyboard, in order.
std::vector<uint16_t> digit_keys(const char *digits);

struct FreeSurface {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;

// The colour of a pixel as 0xRRGGBB, whatever the picture's format.
uint32_t pixel_of(SDL_Surface *s, int x, int y);
// The picture with a palette of its colours (the editor's screens use a
// few), so that a reference takes a third of the room; null when it has
// more than 256 colours.
Picture indexed(SDL_Surface *s);
// Pixels that differ between two pictures of one size (-1 when the sizes
// differ); the first such pixel in *fx, *fy.
long differing(SDL_Surface *a, SDL_Surface *b, int *fx = nullptr, int *fy = nullptr);
// Pixels that differ between two pictures of one size within an area (-1
// when the sizes differ).
long differing_in(SDL_Surface *a, SDL_Surface *b, const SDL_Rect &area);
// Pixels of a picture that are not the colour of its top-left corner.
long drawn_pixels(SDL_Surface *s);

// A key message as the panel sends it for one physical key of the editing
// keyboard: the code the key gives, the keyboard state and the key number
// (the plain keys of a step carry neither, as the panel sends a code that
// no physical key gave).
struct PanelKey {
    uint16_t code;
    uint8_t state;
    uint8_t keynum;
};

// One step of a walk: the keys pressed, in order, and the screen they lead
// to, kept as editor_walk_<name>.bmp; a step that comes back to a screen
// shown before in the same walk names that step in same_as and must show it
// again (it has no reference of its own).
struct Step {
    const char *name;
    std::vector<uint16_t> keys;
    const char *same_as = nullptr;
    // A board folder whose entries get the fixed listed time before the
    // keys are pressed, so that a list showing times draws the same on
    // every run (none: nullptr).
    const char *listed = nullptr;
    // An area of the screen left out of the comparison and blanked in the
    // kept picture: a time the editor takes from the clock as the keys are
    // pressed (none: width 0).
    SDL_Rect unsteady{0, 0, 0, 0};
    // Keys of particular physical keys, pressed after keys.
    std::vector<PanelKey> panel_keys = {};
    // What the panel does after the keys, as a test scripts it: a report
    // sent or an answer taught (none: empty).
    std::function<void()> panel = {};
    // An area that must differ from the screen before: the screen the step
    // leads to is the one in which the last of several changes (a key and
    // the panel's answer to it) is drawn (none: width 0).
    SDL_Rect changed{0, 0, 0, 0};
};

// The demo's system and the editor on its own X server; a test derives its
// suite from this and calls start_all(), then edit_screen() and walk().
class Walk : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the simulator, Varnix (and so tolm) and the editor as the
    // launcher starts it.
    void start_all();
    // Waits (generously) for the editor to leave its wait for the panel and
    // finish its start-up, then for its edit screen; that screen, compared
    // with its reference as "edit", or null (with a failure) when none came.
    Picture edit_screen();
    // Presses the keys of each step and compares the screen they lead to, as
    // the steps say; start is the screen shown before the first step. The
    // names of steps after which the screen did not change are reported as
    // a failure.
    void walk(const std::vector<Step> &steps, Picture start);
    // Everything below the board folder gets the fixed listed time, deepest
    // first.
    void fix_listed_times(const char *board_dir);
    static constexpr time_t kListedTime = 1797408600; // 16 Dec 2026, 08:10 UTC

    std::string vlog() const;
    std::string zlog() const;
    std::string why() const;

    // The editor's window as it is now; null when the shot failed.
    Picture shot();
    // Takes shots until two in a row are the same and pred accepts it (the
    // editor has drawn what a key asked for and stopped drawing); that
    // shot, or null when none came within ms.
    Picture settled(const std::function<bool(SDL_Surface *)> &pred, int ms = testsupport::kWaitMs);
    // Keeps the picture for review and compares it with its reference;
    // with PANEL_WRITE_REFS=1 writes the reference instead.
    void keep_and_compare(const std::string &name, SDL_Surface *pic);
    // One key of the editing keyboard, as the panel sends it; false when
    // the panel link is down.
    bool key(uint16_t code);
    // The key message of one physical key; false when the panel link is down.
    bool key(const PanelKey &k);

    testsupport::TempRoot root;
    int off = 0;
    std::string display;
    std::string shots;
    testsupport::Child xvfb;
    testsupport::Child varnix;
    testsupport::Child zek;
    std::unique_ptr<procsim::Sim> sim;
};

} // namespace editor_walk
