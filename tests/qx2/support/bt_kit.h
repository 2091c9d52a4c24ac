// Shared fixture of the button variant and special knob tests: the
// synthetic screen with the generated pictures (and, where a caption's
// letters matter, the generated font), a stand-in daemon on loopback that
// records the lines sent, a page row with a button array and a log file
// the tests read.
#pragma once

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/bt_variants.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/knob_by_number.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace bt_kit {

using Lines = std::vector<std::string>;

// A standard 85 x 66 button with its callbacks (null: the ordinary ones).
ButtonDef btn(int id, int type, int x1, int y1, std::initializer_list<const char *> cmds, BtSelFn s = nullptr,
              BtDrwFn d = nullptr, BtTlyFn t = nullptr, intptr_t knob = 0, const char *caption = "");

// Stand-in knob tables by name: one knob whose caption is the table's name
// and whose path is "Info@ButtonTest@Knob", so the column shows which table it
// holds. Names are added once and registered together.
class StandIns {
public:
    const KnobDef *add(const std::string &name);
    void register_all();

private:
    std::deque<std::string> names_;
    std::deque<std::vector<KnobDef>> tables_;
    std::vector<NamedKnobTable> rows_;
};

// True when the knob column holds the stand-in table of that name.
bool column_shows(const std::string &name);

class BtFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void set_page(uint32_t id, std::initializer_list<const char *> names);
    Lines sent() { return daemon.sent(); }
    // Builds the array from rows (the end row is added) and forgets what
    // the creation sent.
    void create(const std::vector<ButtonDef> &rows);
    ButtonEntry *entry(int id) { return const_cast<ButtonEntry *>(BT_Find(id)); }
    static void touch(int x, int y) { BT_Proc(MSG_TOUCHDOWN, x, y, 0, 0); }
    static void tick(int ms) { BT_Proc(MSG_TICK, ms, 0, 0, 0); }
    static void notify(const char *path, const char *value)
    {
        BT_Proc(MSG_COMMAND, MsgArg(path), MsgArg(value), Hash(path), 0);
    }
    // The log written since SetUp.
    std::string log() const;
    // Replaces the synthetic font by the generated one, so that captions
    // of equal width but other letters draw differently.
    static void use_generated_font();
    // The pixels of a rectangle of the screen, row by row.
    std::vector<uint32_t> grab(int x1, int y1, int x2, int y2) const;

    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    std::vector<ButtonDef> table;
    PageTable row{};
    const char *tree[8] = {};
    int next_version_ = 0;
};

// Back to the start-up values of the settings the variants and the knob
// rules read.
void reset_inputs();

} // namespace bt_kit
