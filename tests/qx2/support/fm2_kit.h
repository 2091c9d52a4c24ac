// What the tests of the FM2 browser object share: the in-process runtime
// on an SDL dummy screen with the generated pictures, a page row with the
// object (and knobs, buttons and a recorder of local messages) put in
// place, a scripted peer that takes what is sent, a log to read, and the
// frame-memory model fed by the notifications the switcher sends.
#pragma once

#include "qx2/framemem/a_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fm2_kit {

// A local message the page received; texts copied where an argument is one.
struct LocalMsg {
    int msg;
    intptr_t ax, bx, cx;
    std::string text; // LMSG_FMOUTCHANGE: bx; LMSG_FMREGSEL: cx
};
extern std::vector<LocalMsg> Messages;

// The knobs 1 to 3 of a page: panel knobs that keep their value.
extern const KnobDef Knobs[];
// Buttons 33 and 49 of the Create Key Frame page.
extern const ButtonDef KeyFrameButtons[];

class Fm2Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a page of `id` in place with `def` in its FM2 slot, the knobs,
    // the given buttons (may be null) and the recorder, creates it as the
    // page request does and draws it once (tick of 0 ms); the lines the
    // creation sent, the page shown before destroyed first.
    std::vector<std::string> show(const Fmem2Def *def, uint32_t id, std::initializer_list<const char *> tree,
                                  const ButtonDef *buttons = nullptr);
    // The page request's destruction of the page's objects.
    static void leave();

    // A notification line "path#value" handed to the dispatcher as the
    // daemon's would be.
    static void notify(const std::string &line);
    static void tick(int ms = 10);
    static void touch(int x, int y);
    // Lines qx2 wrote to the peer since the last call.
    std::vector<std::string> sent();
    // The log since the start of the test.
    std::string log() const;
    // How many local messages of that kind the page got.
    static int count(int msg);
    // The last local message of that kind (its msg is 0 when none came).
    static LocalMsg last(int msg);

    // The model: bank size, stored registers (number from 1, name; status
    // 81, so no thumbnail fetch starts), a synthetic small thumbnail of a
    // solid colour with a mark in its corner, folder table and register
    // folders.
    static void bank(int registers);
    static void reg(int number, const std::string &name);
    static void thumbnail(int number, uint32_t colour);
    static void folders(const std::vector<std::pair<int, std::string>> &list,
                        const std::vector<std::pair<int, int>> &reg_folder = {});

    // The generated font of this build in place of the synthetic one
    // (reference pictures are made with it).
    static bool use_real_font();
    uint32_t px(int x, int y) const { return screen.pixel(x, y); }
    // Pixels of colour c in (x1, y1)-(x2, y2).
    int pixels(int x1, int y1, int x2, int y2, uint32_t c) const;
    // True when `text` in font f and colour fg, drawn at (x, y) over bg,
    // stands on the screen there: every pixel its glyphs set is compared.
    bool text_at(int x, int y, const char *text, int font, uint32_t fg, uint32_t bg) const;
    // Writes (PANEL_WRITE_REFS=1) or compares the rectangle with the reference
    // picture tests/qx2/refs/<name>; the number of differing pixels, -1
    // without a reference.
    int reference(const char *name, int x1, int y1, int x2, int y2) const;

    testsupport::TempRoot root;
    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    std::string pending_; // peer bytes read past the last marker
    PageTable row{};
    const char *tree_[8] = {};
};

} // namespace fm2_kit
