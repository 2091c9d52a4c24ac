/*
 * Runs a frame memory object on a page made up for the test, with a scripted peer on the other end
 * of the text link. show() builds the page and returns the lines the object sent while being
 * created; after that, touch(), tick() and notify() drive it. What it does is then visible in
 * three places: the lines from sent(), the local messages gathered in Messages, and the screen
 * pixels. bank() and reg() feed register state in as peer notifications, whereas thumbnail()
 * writes straight into the register table.
 */
#include "tests/support/bytes.h"
#include "tests/qx2/support/fm2_kit.h"
#include "tests/qx2/support/menu_kit.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/support/support.h"
#include "tests/support/ref_picture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fm2_kit {

// Global because the page procedure that fills it is a plain function with no access to the
// fixture. SetUp, TearDown and show() empty it.
std::vector<LocalMsg> Messages;

const KnobDef Knobs[] = {
    {1, "Start", 16, 0, 0, "Panel@Common@Knob0", 1},
    {2, "Current", 16, 0, 0, "Panel@Common@Knob1", 1},
    {3, "Viewer", 16, 0, 0, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

ButtonDef key_button(int id, int y, const char *caption)
{
    ButtonDef d{};
    d.id = id;
    d.caption = caption;
    d.type = 4;
    d.x1 = 602;
    d.y1 = y;
    d.x2 = 686;
    d.y2 = y + 65;
    // The id alone selects the command: 33 creates a key frame, and another id appends one.
    d.command[0] = id == 33 ? "LOCAL@Frame Mem@Create Key Frame#*" : "LOCAL@Frame Mem@Append Key Frame#*";
    return d;
}

int record(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    // Messages with none of the top four bits set are skipped, which keeps ordinary traffic such
    // as ticks and touches out of the record.
    if ((static_cast<uint32_t>(msg) & 0xF0000000u) == 0)
        return 0;
    // The arguments are kept as raw numbers, but text is copied at once, so a test can still read
    // it after the sender's buffer has changed.
    LocalMsg m{msg, ax, bx, cx, ""};
    if (msg == LMSG_FMOUTCHANGE && bx)
        m.text = MsgText(bx);
    if (msg == LMSG_FMREGSEL && cx)
        m.text = MsgText(cx);
    Messages.push_back(m);
    return 0;
}

const PageProcDef Recorder = {record, nullptr};

constexpr const char *kPictures[] = {
    "FM_on", "FM_off", "FMOUT_up", "FMOUT_down", "FMTC_up", "FMTC_down", "FMSTILL_up", "FMSTILL_down",
    "FMCLIP_up", "FMCLIP_down", "PSELm_on", "PSELm_off", "TGL_p0o0", "TGL_p0o1", "TGL_p1o0", "TGL_p1o1",
    "TGL_o0_dis",
};

} // namespace

// The two keys cover y 300-365 and 380-445 at x 602-686. The zeroed entry ends the table.
const ButtonDef KeyFrameButtons[] = {key_button(33, 300, "Create\nKey Frame"), key_button(49, 380, "Append\nKey Frame"),
                                     ButtonDef{}};

void Fm2Test::SetUp()
{
    // The root has to be in the environment before the log is opened, so that the log lands in the
    // test's temporary directory, where log() reads it.
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    unsetenv("QX2LOGLEVEL");
    GL_LogFileName[0] = 0;
    Log_Init("/var/log2/fm2.log", 8000000);
    Log_SetLevel(0);
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    ASSERT_TRUE(menu_kit::link_graphics());
    // Checking the pictures by name here makes a missing one fail with its name instead of as an
    // unexplained pixel difference later.
    for (const char *p : kPictures)
        ASSERT_NE(GFX_Get(p), nullptr) << p;
    ASSERT_TRUE(daemon.open());
    SYS_FmemV6 = 1;
    GL_IsRamDisk = 1;
    SYS_FrameRate = 30;
    FMCtrl_InitClipStillList();
    Messages.clear();
    // Discards what the setup itself wrote, so the first sent() of a test starts empty.
    sent();
}

void Fm2Test::TearDown()
{
    // The page goes first, while the link and the runtime state its objects were created with are
    // still in place.
    leave();
    daemon.close();
    Pane_Reset();
    Window_Reset();
    Objects_Reset();
    menu_kit::reset_runtime();
    GFX_Reset();
    GL_IsRamDisk = 0;
    SYS_FrameRate = 0;
    Page = nullptr;
    GL_NowPage = 0;
    GL_NowTree = nullptr;
    Messages.clear();
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

std::vector<std::string> Fm2Test::show(const Fmem2Def *def, uint32_t id, std::initializer_list<const char *> tree,
                                       const ButtonDef *buttons)
{
    leave();
    sent();
    row = PageTable{};
    // Clears names left by a longer earlier tree. The names are stored as pointers and not copied,
    // so the caller's strings must outlive the page.
    std::fill(std::begin(tree_), std::end(tree_), nullptr);
    int i = 0;
    for (const char *n : tree) {
        if (i >= 8)
            break;
        tree_[i] = n;
        row.path[i] = n;
        i++;
    }
    row.id = id;
    // Slots are filled without gaps: FM2 lands in slot 3 when there are buttons and in slot 2 when
    // there are none.
    int s = 0;
    row.slots[s++] = {OBJ_BA, &base_main, 0};
    if (buttons)
        row.slots[s++] = {OBJ_BT, buttons, 0};
    row.slots[s++] = {OBJ_NB, Knobs, 0};
    row.slots[s++] = {OBJ_FM2, def, 0};
    row.slots[s++] = {OBJ_PC, &Recorder, 0};
    Page = &row;
    GL_NowPage = id;
    GL_NowTree = row.path;
    BA_Create(&base_main, 0);
    if (buttons)
        BT_Create(buttons, 0);
    NB_Create(Knobs, 0);
    // Emptying the link just before FM2_Create and reading it just after leaves the object's own
    // lines in the result, without those of the other objects.
    sent();
    FM2_Create(def, 0);
    std::vector<std::string> lines = sent();
    PC_Create(&Recorder, 0);
    tick(0);
    // The first tick may already have produced local messages; dropping them lets a test count
    // from zero.
    Messages.clear();
    return lines;
}

void Fm2Test::leave()
{
    // The object is taken down before the recorder and the controls it was created after. show()
    // also calls this when no page has been shown yet.
    FM2_Create(nullptr, 0);
    PC_Create(nullptr, 0);
    NB_Create(nullptr, 0);
    BT_Create(nullptr, 0);
    BA_Create(nullptr, 0);
    CloseScrollBarAll();
}

void Fm2Test::notify(const std::string &line) { menu_kit::notify(line); }

void Fm2Test::tick(int ms) { SendMessage(MSG_TICK, ms, 0, 0, 0); }

void Fm2Test::touch(int x, int y)
{
    SendMessage(MSG_TOUCHDOWN, x, y, 1, 0);
    SendMessage(MSG_TOUCHUP, x, y, 1, 0);
}

// A marker line goes out behind whatever qx2 has written or queued, so every
// line before it is qx2's, however late the link delivers it.
std::vector<std::string> Fm2Test::sent()
{
    // The number makes each marker unique within the run, so a marker left from an earlier call
    // cannot end this one.
    static int n = 0;
    std::string marker = "FM2TEST sent " + std::to_string(++n);
    Net_SendCommand(marker.c_str());
    for (int i = 0; i < 1000 && Net_QueuedLines() > 0; i++)
        Net_SendCommandQueue();
    testsupport::recv_until(
        daemon.text(), pending_, [&](const std::string &s) { return s.find(marker + "\n") != std::string::npos; },
        testsupport::kWaitMs);
    std::vector<std::string> out;
    size_t p;
    while ((p = pending_.find('\n')) != std::string::npos) {
        std::string line = pending_.substr(0, p);
        // Text is consumed line by line; what follows the marker stays in pending_ for the next
        // call.
        pending_.erase(0, p + 1);
        if (line == marker)
            return out;
        out.push_back(line);
    }
    ADD_FAILURE() << "marker line never arrived";
    return out;
}

std::string Fm2Test::log() const { return root.read("/var/log2/fm2.log"); }

int Fm2Test::count(int msg)
{
    int n = 0;
    for (const LocalMsg &m : Messages)
        n += m.msg == msg;
    return n;
}

LocalMsg Fm2Test::last(int msg)
{
    for (auto it = Messages.rbegin(); it != Messages.rend(); ++it)
        if (it->msg == msg)
            return *it;
    // A msg of 0 means nothing was found. It cannot be mistaken for a recorded message, since the
    // recorder skips values without a high bit.
    return LocalMsg{0, 0, 0, 0, ""};
}

void Fm2Test::bank(int registers) { notify("16@Frame Mem@Status@Max Register#" + std::to_string(registers)); }

void Fm2Test::reg(int number, const std::string &name)
{
    notify("16@Frame Mem@Status@File Name Sense#" + std::to_string(number) + ",81," + name);
}

void Fm2Test::thumbnail(int number, uint32_t colour)
{
    // The register table must exist already, and number counts from 1 while the table and the
    // change message count from 0.
    ASSERT_NE(FmemReg, nullptr);
    ASSERT_GE(number, 1);
    ASSERT_LE(number, SYS_FmemRegMax);
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 56, 32, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    // A white 6 by 6 corner marks the top left, so a shifted or flipped thumbnail can be told from
    // a correct one.
    SDL_Rect corner{0, 0, 6, 6};
    SDL_FillRect(s, &corner, SDL_MapRGB(s->format, 255, 255, 255));
    FmemRegEntry &e = FmemReg[number - 1];
    // The entry owns its surface, so the old one is freed before the pointer is replaced.
    if (e.thumbnail)
        SDL_FreeSurface(e.thumbnail);
    e.thumbnail = s;
    SendMessage(LMSG_FMCTRLCHANGE, number - 1, 1, 0, 0);
}

void Fm2Test::folders(const std::vector<std::pair<int, std::string>> &list,
                      const std::vector<std::pair<int, int>> &reg_folder)
{
    if (!reg_folder.empty()) {
        // Two hex digits for each of 128 registers. Register 3 in folder 10 writes "0A" at offset
        // 4; registers not listed stay "00".
        std::string ids(256, '0');
        for (const auto &[r, folder] : reg_folder) {
            if (r < 1 || r > 128)
                continue;
            char two[3];
            std::snprintf(two, sizeof two, "%02X", folder & 0xFF);
            ids.replace(static_cast<size_t>(2 * (r - 1)), 2, two);
        }
        notify("16@Frame Mem@Status@Folder Status@0#" + ids);
    }
    if (list.empty())
        return;
    std::string value;
    for (const auto &[id, name] : list)
        value += (value.empty() ? "" : ",") + std::to_string(id) + "," + name;
    notify("16@Frame Mem@Status@Folder Name Sense#" + value);
}

bool Fm2Test::use_real_font()
{
    std::string dir = menu_kit::data_dir();
    FILE *f = std::fopen((dir + "/font.dat").c_str(), "rb");
    if (!f)
        return false;
    size_t n = std::fread(FontImg, 1, sizeof FontImg, f);
    std::fclose(f);
    f = std::fopen((dir + "/font_ofs.dat").c_str(), "rb");
    if (!f)
        return false;
    uint8_t raw[sizeof FontOfs] = {};
    size_t m = std::fread(raw, 1, sizeof raw, f);
    std::fclose(f);
    for (int i = 0; i < TDL_FONT_COUNT * TDL_FONT_CODES; i++) {
        // Offsets are stored low byte first and assembled by hand, so the host's byte order does
        // not matter: bytes 10 02 00 00 (hex) give 528. A short file leaves the remaining offsets
        // zero.
        const uint8_t *b = raw + 4 * i;
        FontOfs[i / TDL_FONT_CODES][i % TDL_FONT_CODES] =
            static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
    }
    return n > 0 && m > 0;
}

int Fm2Test::pixels(int x1, int y1, int x2, int y2, uint32_t c) const
{
    // Both corners are included: 0,0 to 9,9 looks at 100 pixels.
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            n += px(x, y) == c;
    return n;
}

bool Fm2Test::text_at(int x, int y, const char *text, int font, uint32_t fg, uint32_t bg) const
{
    // Drawn apart in the screen's bottom strip, which no face of the object
    // uses, then compared glyph pixel by glyph pixel.
    const int sx = 0, sy = 560;
    int w = TDL_GetSymbolWidth(text, font) + 2;
    TDL_FillRectS(sx, sy, sx + w + 2, 599, bg);
    TDL_SymbolS(sx, sy, text, font, fg);
    int glyph = 0;
    bool same = true;
    for (int dy = 0; dy < 40 && sy + dy < 600; dy++)
        for (int dx = 0; dx < w; dx++) {
            uint32_t e = px(sx + dx, sy + dy);
            // Background pixels are skipped, so the ground around the glyphs at the target is not
            // checked.
            if (e == bg)
                continue;
            glyph++;
            if (px(x + dx, y + dy) != e)
                same = false;
        }
    TDL_FillRectS(sx, sy, sx + w + 2, 599, 0);
    // Without the glyph count, blank text or text in the background colour would match anywhere.
    return same && glyph > 0;
}

int Fm2Test::reference(const char *name, int x1, int y1, int x2, int y2) const
{
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", name});
    // In writing mode the current screen area is saved first and then loaded back through the same
    // comparison as usual.
    if (ref_picture::writing()) {
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        if (!out)
            return -1;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = px(x1 + x, y1 + y);
                // Rows are addressed through pitch because a surface row may be longer than w * 4
                // bytes.
                std::memcpy(static_cast<uint8_t *>(out->pixels) + y * out->pitch + x * 4, &c, 4);
            }
        ref_picture::save(out, ref);
        SDL_FreeSurface(out);
    }
    menu_kit::Shot r(ref_picture::load(ref), SDL_FreeSurface);
    // -1 marks a missing or differently sized picture, keeping it apart from 0, which means that
    // no pixel differs.
    if (!r || r->w != w || r->h != h)
        return -1;
    int diff = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            diff += menu_kit::surface_rgb(r.get(), x, y) != px(x1 + x, y1 + y);
    return diff;
}

} // namespace fm2_kit
