// What the tests of the switcher Engineering Setup pages share: the
// in-process runtime on an SDL dummy screen with the generated pictures, a
// scripted peer that records what the pages send, a log to read,
// notifications and local messages handed to the dispatcher, the setup
// lock file, the switcher the setup pages address, and reference pictures.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace swr_page_kit {

class PageTest : public ::testing::Test {
protected:
    // Runtime, objects and every switcher setup page back at their start-up
    // state, PANEL_ROOT on the fixture's root, the peer connected, and the
    // setup menu built from the page table with no lock file (lock switch
    // on, no row marked).
    void SetUp() override;
    void TearDown() override;

    // A notification line "path#value" as the daemon sends it.
    static void notify(const std::string &line);
    static void tick(int ms = 10);
    // A "LOCAL@" button of the page pressed (its path without value).
    static void press(const char *path);
    // A touch at (x, y): down and up.
    static void touch(int x, int y);
    static void lmsg(int msg, intptr_t ax = 0, intptr_t bx = 0, intptr_t cx = 0);
    // Runs the page request for id (redirects included) and returns the id
    // of the row that was built, Page->id (0 when the request was refused).
    // GL_NowPage keeps the id asked for: 7333.0 builds row 7333.200 on
    // model 64 while GL_NowPage stays 0x73330000.
    static uint32_t open(uint32_t id);
    // Builds a row that is not in the page table as the page request would,
    // the shown page destroyed first.
    static void open_row(PageTable &row);
    // Carries out a page change the page or the runtime asked for (a page
    // jump, a tab, the rebuild after an M/E Config change) as the main loop
    // does; false when none was pending.
    static bool follow_page_request();
    // Lines the pages sent or queued since the last call (read up to a
    // marker line, so nothing of the pages is cut off).
    std::vector<std::string> sent();
    // The log from the fixture's start (level 0 shown).
    std::string log() const;

    // Writes the 796-byte setup lock record (password, lock switch, the
    // page ids marked locked, little-endian) to <root>/mnt/data/.setuplock
    // and builds the setup menu again from it. Pages read SetupLock_id as
    // the base frame sets it at their creation: open the page afterwards.
    static void lock_file(const testsupport::TempRoot &root, std::initializer_list<uint32_t> ids, int lock = 1,
                          const char *password = "");
    // The switcher the setup pages address: SWR1 of model `model` (1, 2,
    // 16, 32, 64, 128, 256, 512, 1024), its active-line code, the dual
    // processor flag (function word 26) and the 1080P 3G flag (function
    // word 31); it is the panel's only switcher, the target and the
    // reference switcher.
    static void switcher(int model, int active_line = 0, int dual_flag = 0, int p3g = 0);
    // The M/E Config notification of bank index 0-3 ("M/E-1", "M/E-2",
    // "M/E-3", "P/P"): "Multi Program 2" when on, else "Standard". The
    // runtime asks for the shown page again when the bank's state changes
    // (not on 7331.0): follow_page_request() carries it out.
    static void mp2(int bank, bool on);

    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    testsupport::TempRoot root;

private:
    std::string pending_; // peer bytes read past the last marker
};

// Compares the rectangle (x1, y1)-(x2, y2) of a shot with the reference
// picture tests/qx2/refs/<name>.png (which holds only that rectangle; name
// as "config"): the number of differing pixels, -1 when the reference
// is missing or of another size. With PANEL_WRITE_REFS=1 the reference is
// written from the shot first.
int ref_diff(SDL_Surface *shot, int x1, int y1, int x2, int y2, const std::string &name);

} // namespace swr_page_kit
