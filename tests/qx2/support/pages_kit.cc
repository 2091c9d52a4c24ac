/*
 * Runs pages inside the test process: the fixture resets the runtime, loads pictures, points the
 * log into a temporary root and opens a stub peer. A test then shows a page through `open` or
 * `open_row`, feeds it notification lines and local messages, and reads back what was sent or
 * logged. The line builders turn register and folder lists into notification text, which `store`
 * and `folders` hand on line by line. Page, window and object state is global, so set-up and
 * teardown both reset it. `ref_diff` stands apart and works on a screenshot and a stored picture.
 */
#include "tests/support/bytes.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/support/ref_picture.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pages_kit {

void PageTest::SetUp()
{
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    // The program's pictures (those of the frame-memory objects, the folder
    // strip and the find pane among them) stay loaded from test to test
    // (loading them takes longer than most tests); a test that freed them
    // has them loaded again.
    ASSERT_TRUE(menu_kit::link_graphics(true));
    // These pointers act as probes for the picture groups: one null among them is enough to load
    // the lot again.
    if (!G_FM_on || !G_FMSTILL_up || !G_PSELm_on || !G_JMP_Key_p0)
        menu_kit::load_graphics();
    // Set before `Log_Init`, as `log()` reads the same path back from under this root.
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    unsetenv("QX2LOGLEVEL");
    Log_Init("/var/log2/pages.log", 4000000);
    Log_SetLevel(0);
    ASSERT_TRUE(daemon.open());
    SYS_FmemV6 = 1;
    // Drops what was queued during set-up, so a test's first `sent()` starts empty.
    daemon.sent();
}

// The order matters: the page is left while the peer is still open and its objects still exist,
// and the resets follow.
void PageTest::TearDown()
{
    // Leaving the page runs its destruction like a page change does.
    if (Page && GL_NowPage)
        CreatePage(0x00110000);
    daemon.close();
    Pane_Reset();
    Window_Reset();
    Objects_Reset();
    menu_kit::reset_runtime();
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

void PageTest::notify(const std::string &line) { menu_kit::notify(line); }

void PageTest::tick(int ms) { SendMessage(MSG_TICK, ms, 0, 0, 0); }

void PageTest::press(const char *path) { SendMessage(LMSG_BTNSEL, MsgArg(path), MsgArg("*"), 0, 0); }

void PageTest::lmsg(int msg, intptr_t ax, intptr_t bx, intptr_t cx) { SendMessage(msg, ax, bx, cx, 0); }

// A failed assertion returns from this function but not from the calling test, which runs on.
void PageTest::open(uint32_t id)
{
    GL_CreatePage = 0;
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    ASSERT_EQ(GL_NowPage, id);
}

// Keeps the address of `row`, so the row must outlive the page, teardown included. Its id must not
// be 0, or the checks on `GL_NowPage` here and in `TearDown` skip leaving it.
void PageTest::open_row(PageTable &row)
{
    if (Page && GL_NowPage) {
        CreatePage(0x00110000);
        // The first page's objects go too: only the row's take messages.
        if (Page)
            menu_kit::take_down(*Page);
    }
    Page = &row;
    GL_NowPage = row.id;
    GL_NowTree = row.path;
    // Objects are created in slot order; a kind without a case is passed over silently.
    for (const PageSlot &s : row.slots) {
        switch (s.kind) {
        case OBJ_BA: BA_Create(s.def, s.arg); break;
        case OBJ_BT: BT_Create(s.def, s.arg); break;
        case OBJ_HF: HF_Create(s.def, s.arg); break;
        case OBJ_VF: VF_Create(s.def, s.arg); break;
        case OBJ_NB: NB_Create(s.def, s.arg); break;
        case OBJ_LS: LS_Create(s.def, s.arg); break;
        case OBJ_PC: PC_Create(s.def, s.arg); break;
        case OBJ_FM2: FM2_Create(s.def, s.arg); break;
        default: break;
        }
    }
}

std::vector<std::string> PageTest::sent() { return daemon.sent(); }

std::string PageTest::log() const { return root.read("/var/log2/pages.log"); }

void PageTest::bank(int registers) { notify("16@Frame Mem@Status@Max Register#" + std::to_string(registers)); }

// Bits outside 0-127 are ignored and repeats do no harm. Words print highest first: bits 0 and 33
// give word 0 = 1 and word 1 = 2, so the text ends in "0000000200000001".
std::string block_hex(const std::vector<int> &bits)
{
    uint32_t word[4] = {0, 0, 0, 0};
    for (int b : bits)
        if (b >= 0 && b < 128)
            word[b / 32] |= 1u << (b % 32);
    char text[33];
    std::snprintf(text, sizeof text, "%08X%08X%08X%08X", word[3], word[2], word[1], word[0]);
    return text;
}

std::vector<std::string> fmem_lines(int bank_size, const std::vector<Reg> &regs)
{
    std::vector<std::string> out;
    if (bank_size > 0)
        out.push_back("16@Frame Mem@Status@Max Register#" + std::to_string(bank_size));
    // Numbers start at 1, blocks and bits at 0: register 129 becomes block 1, bit 0. The 45 blocks
    // reach register 5760.
    std::vector<int> blocks[45];
    for (const Reg &r : regs)
        if (r.number >= 1 && r.number <= 45 * 128)
            blocks[(r.number - 1) / 128].push_back((r.number - 1) % 128);
    for (int b = 0; b < 45; b++)
        if (!blocks[b].empty())
            out.push_back("16@Frame Mem@Status@Register Status@" + std::to_string(b) + "#" + block_hex(blocks[b]));
    for (const Reg &r : regs)
        out.push_back("16@Frame Mem@Status@File Name Sense#" + std::to_string(r.number) + ",01," + r.name);
    return out;
}

std::vector<std::string> folder_lines(const std::vector<std::pair<int, std::string>> &names,
                                      const std::vector<std::pair<int, int>> &reg_folder)
{
    std::vector<std::string> out;
    if (!reg_folder.empty()) {
        // Two digits for each of 128 registers; those not listed stay in folder 00. Register 3 in
        // folder 10 puts "0A" at offset 4.
        std::string ids(256, '0');
        for (const auto &[reg, folder] : reg_folder) {
            if (reg < 1 || reg > 128)
                continue;
            char two[3];
            std::snprintf(two, sizeof two, "%02X", folder & 0xFF);
            ids.replace(static_cast<size_t>(2 * (reg - 1)), 2, two);
        }
        out.push_back("16@Frame Mem@Status@Folder Status@0#" + ids);
    }
    // Pairs are joined flat: (1, A) and (2, B) give "1,A,2,B".
    std::string value;
    for (const auto &[id, name] : names)
        value += (value.empty() ? "" : ",") + std::to_string(id) + "," + name;
    if (!value.empty())
        out.push_back("16@Frame Mem@Status@Folder Name Sense#" + value);
    return out;
}

// `host` needs at least three characters, or `substr` throws. Its characters 4 to 7 go into the
// panel's name: "ABC1234" gives "PNL1234001".
std::vector<std::string> switcher_config(const std::string &host, const std::string &address)
{
    return {
        "Engineering Setup@System@Network Config@List#KILL",
        "Engineering Setup@System@Network Config@List#PNL" + host.substr(3, 4) + "001,PNL1,0.0.0.0,0.0.0.0,0.0.0.0",
        "Engineering Setup@System@Network Config@List#" + host + ",SWR1,0.0.0.0," + address + ",0.0.0.0",
        "Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
        "Engineering Setup@System@Install@License@Function List@SWR1#0001" + std::string(60, '0'),
    };
}

// Both corners are inclusive, and a null shot or reversed corners give -1. A pixel counts once
// however far its colour is off.
int ref_diff(SDL_Surface *shot, int x1, int y1, int x2, int y2, const std::string &name)
{
    if (!shot || x2 < x1 || y2 < y1)
        return -1;
    std::string path = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", name, ".png"});
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    if (ref_picture::writing()) {
        SDL_Surface *crop = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
        if (!crop)
            return -1;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = menu_kit::surface_rgb(shot, x1 + x, y1 + y);
                // Rows may be padded, so the row offset comes from `pitch`, not from the width
                // times 3.
                uint8_t *p = static_cast<uint8_t *>(crop->pixels) + y * crop->pitch + x * 3;
                uint32_t v = SDL_MapRGB(crop->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
                std::memcpy(p, &v, 3);
            }
        ref_picture::save(crop, path);
        SDL_FreeSurface(crop);
    }
    // Loaded from disk even just after writing, so a failed save shows up as -1 or as differences.
    // The holder frees the surface on each return.
    menu_kit::Shot ref(ref_picture::load(path), SDL_FreeSurface);
    if (!ref || ref->w != w || ref->h != h)
        return -1;
    int n = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            n += menu_kit::surface_rgb(ref.get(), x, y) != menu_kit::surface_rgb(shot, x1 + x, y1 + y);
    return n;
}

// Passing bank size 0 leaves out the Max Register line, so the size set through `bank` is not
// announced again.
void PageTest::store(const std::vector<Reg> &regs)
{
    for (const std::string &l : fmem_lines(0, regs))
        notify(l);
}

void PageTest::name_sense(int number, const std::string &status, const std::string &name)
{
    notify("16@Frame Mem@Status@File Name Sense#" + std::to_string(number) + "," + status + "," + name);
}

void PageTest::folders(const std::vector<std::pair<int, std::string>> &list,
                       const std::vector<std::pair<int, int>> &reg_folder)
{
    for (const std::string &l : folder_lines(list, reg_folder))
        notify(l);
}

} // namespace pages_kit
