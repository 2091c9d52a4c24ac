// What the frame-memory model tests share: tallies fed to the model's
// handler, a page object that records the model's local messages, the lines
// the model sends (read at a stand-in daemon), the model's log and a text
// picture of the whole model to compare before and after.
#pragma once

#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace fmctrl_kit {

// A local message as the page object saw it.
struct Msg {
    int msg;
    intptr_t ax, bx, cx;
    bool operator==(const Msg &o) const { return msg == o.msg && ax == o.ax && bx == o.bx && cx == o.cx; }
};
std::ostream &operator<<(std::ostream &os, const Msg &m);

// Feeds one notification to the model's handler as the dispatcher does.
void tally(const std::string &path, const std::string &value);
// Register Status value of 32 hexadecimal digits with the bits of the
// block's registers k (0-127) set.
std::string status_bits(std::initializer_list<int> regs);
// Folder Status value of 256 hexadecimal digits: fill for every register of
// the block but those given.
std::string folder_block(const std::map<int, int> &ids, int fill = 0);
// A thumbnail file as the switcher keeps it: 64 bytes of header, then a
// w x h BMP picture filled with colour (0xRRGGBB) whose top-left pixel is
// corner.
std::string thumb_file(int w, int h, uint32_t colour, uint32_t corner);
// The register's label in a "put File@Frame Memory@Get#L<label>,..." line;
// -1 for another line.
int get_label(const std::string &line);
// The whole model as text: counts, every register that is stored or has
// state, the still, clip and folder lists.
std::string model_dump();

// The fixture: a board root (PANEL_ROOT) with the log in it, an SDL screen,
// a stand-in daemon that receives the lines the model sends, a page whose
// page object records local messages, the new frame-memory generation and a
// folder table as at start-up.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "Max Register" of n with the lines and messages it caused dropped.
    void max_register(int n);
    // A File Name Sense reply for register number (combined index + 1).
    void name_sense(int number, const std::string &name, const std::string &status = "01");
    // Stores the names in registers 1, 2, ... of the normal bank.
    void store_all(std::initializer_list<const char *> names);
    // Lines received by the daemon since the last call.
    std::vector<std::string> lines() { return daemon.sent(); }
    // The model's log so far.
    std::string log() const;
    // The messages seen since the last call.
    std::vector<Msg> seen();
    // Makes switcher 1 (host "SWR000D001") the panel's own switcher.
    static void own_switcher();

    service_kit::BoardRoot board;
    menu_kit::Screen scr;
    menu_kit::StubDaemon daemon;
    PageTable row{};
};

} // namespace fmctrl_kit
