// What the tests of the Frame Memory pages share: the in-process runtime
// on an SDL dummy screen with the generated pictures, a scripted peer that
// records what the pages send, a log to read, notifications and local
// messages handed to the dispatcher, and the frame-memory model fed by the
// notifications the switcher sends.
#pragma once

#include "qx2/framemem/pc_fm2.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pages_kit {

// One register of the model: number from 1, name.
struct Reg {
    int number;
    std::string name;
};

class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A notification line "path#value" as the daemon sends it.
    static void notify(const std::string &line);
    static void tick(int ms = 10);
    // A "LOCAL@" button of the page pressed (its path without value).
    static void press(const char *path);
    static void lmsg(int msg, intptr_t ax = 0, intptr_t bx = 0, intptr_t cx = 0);
    // Opens a page of the page table through the page request.
    static void open(uint32_t id);
    // Builds a row that is not in the page table (an M/E page not built
    // yet) as the page request would, the shown page destroyed first.
    static void open_row(PageTable &row);
    // Lines the pages queued since the last call.
    std::vector<std::string> sent();
    // The log from the fixture's start (module switches and levels as the
    // runtime keeps them; level 0 shown).
    std::string log() const;

    // The frame-memory model as the switcher reports it: the bank size,
    // the stored registers (one Register Status per block, then the names
    // the model asks for) and the folders (id and name, in the order of
    // the folder table; every register in the folder `folder_of` gives).
    static void bank(int registers);
    static void store(const std::vector<Reg> &regs);
    // One File Name Sense answer: register number, status, name.
    static void name_sense(int number, const std::string &status, const std::string &name);
    static void folders(const std::vector<std::pair<int, std::string>> &list, const std::vector<std::pair<int, int>> &reg_folder = {});

    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    testsupport::TempRoot root;
};

// 32 hexadecimal digits of a Register Status block with these bits (0-127)
// set: the last eight digits hold registers 0-31, least significant bit
// first.
std::string block_hex(const std::vector<int> &bits);

} // namespace pages_kit

namespace pages_kit {

// The notifications that make SWR1, host name `host` at data-network
// address `address`, the panel's own switcher with the new frame memory:
// the device table (panel 1 and SWR1), the panel's assignment and SWR1's
// function list with flag 8.
std::vector<std::string> switcher_config(const std::string &host, const std::string &address);
// The frame memory as the switcher reports it: the bank size, one Register
// Status per block of the stored registers, their names.
std::vector<std::string> fmem_lines(int bank_size, const std::vector<Reg> &regs);
// The folder table: Folder Status of block 0 (register number, folder id)
// and the names (folder id, name).
std::vector<std::string> folder_lines(const std::vector<std::pair<int, std::string>> &names,
                                      const std::vector<std::pair<int, int>> &reg_folder);

// Compares the rectangle (x1, y1)-(x2, y2) of a shot with the reference
// picture tests/qx2/refs/<name>.png (which holds only that rectangle):
// the number of differing pixels, -1 when the reference is missing or of
// another size. With PANEL_WRITE_REFS=1 the reference is written from the
// shot first.
int ref_diff(SDL_Surface *shot, int x1, int y1, int x2, int y2, const std::string &name);

} // namespace pages_kit
