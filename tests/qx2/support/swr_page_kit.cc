/*
 * Drives menu pages inside the test process by sending the runtime's messages directly and reading
 * the lines that come out on the daemon link. The runtime keeps its state in globals that outlive
 * a test, so SetUp and TearDown both reset them. A test opens a page by id or from a table row,
 * acts on it with notify, tick or touch, and checks the outcome with sent() or, for a picture,
 * ref_diff.
 */
#include "tests/support/bytes.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/support/ref_picture.h"

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace swr_page_kit {

namespace {

// The switcher and operating-mode settings the setup pages read, back at
// their start-up values (the runtime's own resets leave them).
void reset_switcher_state()
{
    SYS_TargetSwrType = SYS_RefSwrType = SYS_RefSwrActiveLine = 0;
    SYS_3DMode = SYS_ConnectorPair = SYS_FrameDelayMode = 0;
    for (int i = 0; i < 2; i++)
        FCBoardExist[i] = OutBoardExist[i] = 0;
    for (int i = 0; i < 4; i++)
        multiprogram2_me[i] = me_config_type[i] = 0;
    DEV_MySwr[0] = nullptr;
    SYS_MySwrMax = 0;
}

void put_le32(std::string &out, uint32_t v)
{
    // Least significant byte first whatever the host's order: 0x0102 gives 02 01 00 00.
    for (int i = 0; i < 4; i++)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

void PageTest::SetUp()
{
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    reset_switcher_state();
    SwrPages_Reset();
    // The program's pictures stay loaded from test to test (loading them
    // takes longer than most tests); a test that freed them has them loaded
    // again.
    ASSERT_TRUE(menu_kit::link_graphics(true));
    if (!G_FC_sel_on || !G_FC_input_on_ue || !G_hidariya)
        menu_kit::load_graphics();
    // Must come before Log_Init and setupmenu_init: log() and lock_file() expect their files under
    // this root.
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    unsetenv("QX2LOGLEVEL");
    Log_Init("/var/log2/pages.log", 4000000);
    Log_SetLevel(0);
    setupmenu_init();
    SetupLock_id = -1;
    ASSERT_TRUE(daemon.open());
    // The result is dropped on purpose: this drains what opening the link wrote, so the test's
    // first sent() returns only its own lines.
    sent();
}

void PageTest::TearDown()
{
    // Leaving the page runs its destruction like a page change does.
    if (Page && GL_NowPage)
        CreatePage(0x00110000);
    // The link closes only after the page's destruction, which may still write to it.
    daemon.close();
    Pane_Reset();
    Window_Reset();
    Objects_Reset();
    menu_kit::reset_runtime();
    reset_switcher_state();
    SetupLock = {};
    std::memset(SetupMenu, 0, sizeof SetupMenu);
    std::memset(SetupMenuTbl, 0, sizeof SetupMenuTbl);
    SetupMenu_Max = 0;
    SetupLock_id = -1;
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

// Splits the line in place: "A@B#1" becomes the path "A@B" and the value "1". The '#' has to be
// cut before Hash runs, so that the hash covers the path alone. Both pointers lead into a local
// buffer, so they are good only until this call returns.
void PageTest::notify(const std::string &line)
{
    char buf[1024];
    ktr_strncpy(buf, line.c_str(), sizeof buf);
    char *v = FindVarPointer(buf);
    if (v > buf && v[-1] == '#')
        v[-1] = 0;
    SendMessage(MSG_COMMAND, MsgArg(buf), MsgArg(v), Hash(buf), 0);
}

void PageTest::tick(int ms) { SendMessage(MSG_TICK, ms, 0, 0, 0); }

void PageTest::press(const char *path) { SendMessage(LMSG_BTNSEL, MsgArg(path), MsgArg("*"), 0, 0); }

void PageTest::touch(int x, int y)
{
    SendMessage(MSG_TOUCHDOWN, x, y, 1, 0);
    SendMessage(MSG_TOUCHUP, x, y, 1, 0);
}

void PageTest::lmsg(int msg, intptr_t ax, intptr_t bx, intptr_t cx) { SendMessage(msg, ax, bx, cx, 0); }

uint32_t PageTest::open(uint32_t id)
{
    // Clears a request left from earlier, so that follow_page_request afterwards sees only one
    // made since this page was opened.
    GL_CreatePage = 0;
    if (CreatePage(id) != 0 || !Page)
        return 0;
    return Page->id;
}

// Does by hand what opening the row needs: the globals first, then its objects in slot order. Page
// points at the caller's row, which must therefore live until another page replaces it or TearDown
// has run.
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
    for (const PageSlot &s : row.slots) {
        switch (s.kind) {
        case OBJ_BA: BA_Create(s.def, s.arg); break;
        case OBJ_BT: BT_Create(s.def, s.arg); break;
        case OBJ_HF: HF_Create(s.def, s.arg); break;
        case OBJ_VF: VF_Create(s.def, s.arg); break;
        case OBJ_NB: NB_Create(s.def, s.arg); break;
        case OBJ_LS: LS_Create(s.def, s.arg); break;
        case OBJ_PC: PC_Create(s.def, s.arg); break;
        default: break;
        }
    }
}

bool PageTest::follow_page_request()
{
    if (!GL_CreatePage)
        return false;
    uint32_t id = GL_CreatePage;
    // Cleared before the call, so a request the new page makes during its creation is kept for the
    // next call.
    GL_CreatePage = 0;
    CreatePage(id);
    return true;
}

// A marker line goes out behind whatever the pages have written or queued,
// so every line before it is theirs, however late the link delivers it.
std::vector<std::string> PageTest::sent()
{
    // The count runs on across tests, so no two markers are alike. The newline in the search keeps
    // "sent 1" from matching "sent 12".
    static int n = 0;
    std::string marker = "PAGETEST sent " + std::to_string(++n);
    Net_SendCommand(marker.c_str());
    // Bounded, so a queue that never empties ends in the failure below and not in a hang.
    for (int i = 0; i < 1000 && Net_QueuedLines() > 0; i++)
        Net_SendCommandQueue();
    testsupport::recv_until(
        daemon.text(), pending_, [&](const std::string &s) { return s.find(marker + "\n") != std::string::npos; },
        testsupport::kWaitMs);
    std::vector<std::string> out;
    size_t p;
    while ((p = pending_.find('\n')) != std::string::npos) {
        std::string line = pending_.substr(0, p);
        pending_.erase(0, p + 1);
        // Anything behind the marker stays in pending_ for the next call.
        if (line == marker)
            return out;
        out.push_back(line);
    }
    ADD_FAILURE() << "marker line never arrived";
    return out;
}

std::string PageTest::log() const { return root.read("/var/log2/pages.log"); }

// Record layout: 20 bytes of password (at most 19 characters and a zero), the lock, the count,
// then up to 192 ids of 4 bytes, so 20 + 4 + 4 + 768 = 796. Two ids fill 36 bytes and zeros the
// rest. setupmenu_init then runs again to take up the new file.
void PageTest::lock_file(const testsupport::TempRoot &root, std::initializer_list<uint32_t> ids, int lock,
                         const char *password)
{
    std::string rec(20, '\0');
    for (size_t i = 0; i < 19 && password && password[i]; i++)
        rec[i] = password[i];
    put_le32(rec, static_cast<uint32_t>(lock));
    put_le32(rec, static_cast<uint32_t>(ids.size()));
    size_t n = 0;
    for (uint32_t id : ids)
        if (n++ < 192)
            put_le32(rec, id);
    rec.resize(796, '\0');
    root.mkdirs("/mnt/data");
    root.write("/mnt/data/.setuplock", rec);
    setupmenu_init();
}

void PageTest::switcher(int model, int active_line, int dual_flag, int p3g)
{
    DevRecord &r = DEV_Swr[0];
    r.model = model;
    r.active_line = active_line;
    r.funclist[26] = dual_flag;
    r.funclist[31] = p3g;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    // These repeat what the record holds and have to agree with it, or pages would see two
    // different switchers.
    SYS_TargetSwrType = SYS_RefSwrType = model;
    SYS_RefSwrActiveLine = active_line;
}

// Goes through notify, so the setting arrives as a daemon line would bring it; bank 3 is "P/P".
void PageTest::mp2(int bank, bool on)
{
    static const char *const kBank[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    if (bank < 0 || bank > 3) {
        ADD_FAILURE() << "bank index " << bank;
        return;
    }
    notify(std::string("Engineering Setup@Switcher@Config@M/E Config@") + kBank[bank] +
           (on ? "#Multi Program 2" : "#Standard"));
}

// Returns the number of pixels whose colour differs, or -1 when no comparison is possible. Both
// edges count: x 10 to 19 is 10 pixels wide. When writing references it still compares, against
// the file at that path after the save.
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
                // Steps by pitch because SDL pads rows: 37 pixels take 111 bytes but a pitch of
                // 112.
                uint8_t *p = static_cast<uint8_t *>(crop->pixels) + y * crop->pitch + x * 3;
                uint32_t v = SDL_MapRGB(crop->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
                std::memcpy(p, &v, 3);
            }
        ref_picture::save(crop, path);
        SDL_FreeSurface(crop);
    }
    menu_kit::Shot ref(ref_picture::load(path), SDL_FreeSurface);
    if (!ref || ref->w != w || ref->h != h)
        return -1;
    int n = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            n += menu_kit::surface_rgb(ref.get(), x, y) != menu_kit::surface_rgb(shot, x1 + x, y1 + y);
    return n;
}

} // namespace swr_page_kit
