// The wipe and miscellaneous status boxes inside the status display
// object: their subscriptions on a loopback stand-in daemon, the values
// that reach each box, jump pages, and whole pages of them drawn under
// Xvfb with our font and pictures, compared pixel for pixel with kept
// references. PANEL_WRITE_REFS=1 writes the references.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_misc.h"
#include "qx2/objects/st_me_wipe.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/wipe_kit.h"
#include "tests/qx2/support/xmenu_stack.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace wipe_kit;
using Strings = std::vector<std::string>;

// The first entry is the bank's name in item paths. The page decides whether the sub bank is
// meant: TreeWipe2 gives "M/E-2@Wipe..." on page 0x12540000 and "M/E-2 SUB@Wipe..." on page
// 0x16550000.
const char *const TreeWipe2[8] = {"M/E-2", "Wipe", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const char *const TreeMisc2[8] = {"M/E-2", "Misc", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const char *const TreeWipe1[8] = {"M/E-1", "Wipe", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const char *const TreeMisc1[8] = {"M/E-1", "Misc", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Hands one changed value to the object as the daemon's message would: path, value and the hash of
// the path, the strings as plain pointers cast to integers. The tests look for the resulting draws
// after a tick(), not after this call.
int notify(const std::string &path, const char *value)
{
    return ST_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(path.c_str()), reinterpret_cast<intptr_t>(value),
                   Hash(path.c_str()), 0);
}
void tick() { ST_Proc(MSG_TICK, 10, 0, 0, 0); }

// Runs the status object against the stub daemon, with the box primitives replaced by the
// recorder. A test therefore sees both ends: the lines sent to the daemon and the draw calls made
// for the values that come back.
class WipePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        // The daemon must be listening before a test calls ST_Create, or the subscription lines
        // would have nowhere to go. A failed ASSERT here skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(daemon.open());
        st_me_draw_ops = &Recorder;
        st_me_wipe_reset();
        st_me_misc_reset();
        Calls.clear();
    }
    void TearDown() override
    {
        // The boxes are dropped while the daemon is still open, because dropping them sends their
        // "remove" lines. For a test that has already done so this is a second, empty pass.
        ST_Create(nullptr, 0);
        st_me_draw_ops = &st_me_draw_screen;
        st_me_wipe_reset();
        st_me_misc_reset();
        Objects_Reset();
        menu_kit::reset_runtime();
        daemon.close();
    }
    // Takes the lines received since the last call, not the whole history: the first test gets 41
    // "add" lines, then 41 again after teardown rather than 82.
    Strings sent() { return daemon.sent(); }
    static long count(const Strings &lines, const std::string &line)
    {
        return std::count(lines.begin(), lines.end(), line);
    }
    menu_kit::StubDaemon daemon;
};

// Follows the main wipe table through its whole life: subscribe, take values, draw, unsubscribe.
TEST_F(WipePage, WipeBoxesSubscribeOnceAndTakeTheirValues)
{
    GL_NowTree = TreeWipe2;
    GL_NowPage = 0x12540000;
    GL_ProcStatus[1] = 0;
    ASSERT_EQ(ST_Create(st_me_wipe, 0), 0);
    Strings lines = sent();
    // The number of distinct items, not of box slots. Pattern Mix@Pattern Mix feeds both the
    // Pattern Mix and the Sub Pattern box and is still added once, as the counts below check.
    EXPECT_EQ(lines.size(), 41u);
    for (const char *l : {"add M/E-2@Wipe@Main Pattern@Pattern", "add M/E-2@Wipe@Main Modify@Position@Auto Center",
                          "add M/E-2@Wipe@Edge/Direction@Direction@Normal/Reverse",
                          "add M/E-2@Wipe@Pattern Mix@Main/Sub Link", "add M/E-2@Wipe@Sub Modify@Position@Position@V Position",
                          "add M/E-2@Wipe@Main Modify@Pairing", "add M/E-2@Wipe@Main Modify@Modulation@Fringe",
                          "add M/E-2@Wipe@Edge/Direction@Matte Adjust@Edge Matte", "add M/E-2@Status@Xpt Assign@UTIL1",
                          "add M/E-2@Wipe@Sub Modify@Spiral", "add M/E-2@Wipe@Pattern Mix@Pattern Mix",
                          "add M/E-2@Wipe@Edge/Direction@Edge"})
        EXPECT_EQ(count(lines, l), 1) << l;
    // Jump pages of the wipe area keep the bank shown.
    const uint32_t jumps[12] = {0x12510000, 0x12550000, 0x12540000, 0x12520000, 0x12530000, 0x12560000,
                                0x12550000, 0x12550000, 0x12540000, 0x12540000, 0x12560000, 0x12560000};
    // The shown page 0x12540000 supplies the leading 0x12 of the jump pages. Boxes may share a
    // target: boxes 1, 6 and 7 all lead to 0x12550000.
    for (int i = 0; i < 12; i++) {
        ASSERT_NE(ST_GetBox(i), nullptr);
        EXPECT_EQ(ST_GetBox(i)->jump_page, jumps[i]) << i;
    }
    // A null box just past the twelfth shows that the table ends there.
    EXPECT_EQ(ST_GetBox(12), nullptr);

    // One value shared by two boxes: both draw it.
    notify("M/E-2@Wipe@Pattern Mix@Pattern Mix", "null");
    tick();
    auto f = of("frame");
    // One frame is recorded for a drawn box, so the number of frames tells how many boxes were
    // redrawn, and their order follows the table.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].text, "Pattern Mix");
    EXPECT_EQ(f[1].text, "Sub Pattern");
    EXPECT_EQ(of("lines")[0].label[0], "Mix");
    EXPECT_EQ(of("veil").size(), 1u); // the sub pattern, its mix "null"
    Calls.clear();
    notify("M/E-2@Wipe@Main Pattern@Pattern", "24");
    notify("M/E-2@Wipe@Edge/Direction@Direction@Normal", "true");
    notify("M/E-2@Wipe@Edge/Direction@Direction@Reverse", "false");
    notify("M/E-1@Wipe@Main Pattern@Pattern", "7"); // another bank
    tick();
    f = of("frame");
    // Four values arrived, yet two boxes draw: Normal and Reverse belong to the same Direction
    // box, which is drawn once in the tick, and the M/E-1 value matches no subscription.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].text, "Main Pattern");
    EXPECT_EQ(f[1].text, "Direction");
    EXPECT_EQ(f[1].a, 1); // the edge/direction page is shown
    EXPECT_EQ(of("under")[0].text, "24");
    EXPECT_EQ(of("lines")[0].label[0], "Normal");

    // Creating with a null table takes the boxes down and must send one "remove" for each earlier
    // "add".
    ST_Create(nullptr, 0);
    lines = sent();
    EXPECT_EQ(lines.size(), 41u);
    EXPECT_EQ(count(lines, "remove M/E-2@Wipe@Edge/Direction@Edge"), 1);
}

TEST_F(WipePage, SubBankWipeBoxes)
{
    GL_NowTree = TreeWipe2;
    // The leading 0x16 selects the sub bank of M/E-2 although the tree still says "M/E-2"; the
    // subscriptions and the jump pages have to follow the page.
    GL_NowPage = 0x16550000;
    ASSERT_EQ(ST_Create(st_me_wipe_sub, 0), 0);
    Strings lines = sent();
    EXPECT_EQ(lines.size(), 14u);
    EXPECT_EQ(count(lines, "add M/E-2 SUB@Wipe@Main Pattern@Pattern"), 1);
    EXPECT_EQ(count(lines, "add M/E-2 SUB@Wipe@Main Modify@Multi"), 1);
    // The sub bank's Modify box has three lines and no pairing, so the pairing item must not be
    // asked for.
    EXPECT_EQ(count(lines, "add M/E-2 SUB@Wipe@Main Modify@Pairing"), 0);
    const uint32_t jumps[5] = {0x16510000, 0x16550000, 0x16540000, 0x16550000, 0x16540000};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(ST_GetBox(i)->jump_page, jumps[i]) << i;
    EXPECT_EQ(ST_GetBox(5), nullptr);
    notify("M/E-2 SUB@Wipe@Main Pattern@Pattern", "3");
    notify("M/E-2 SUB@Wipe@Main Modify@Rotation", "Angle");
    notify("M/E-2 SUB@Wipe@Main Modify@Position@Position", "true");
    tick();
    auto f = of("frame");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].text, "Pattern");
    EXPECT_EQ(f[1].text, "Position");
    EXPECT_EQ(f[1].a, 1);
    EXPECT_EQ(f[2].text, "Modify");
    EXPECT_EQ(f[2].a, 1);
    // Only the rotation was sent. "Angle" becomes "Rot Angle", while Aspect and Multi keep their
    // fixed labels even without a value.
    EXPECT_EQ(of("lines")[0].label, (Strings{"Rot Angle", "Aspect", "Multi"}));
}

TEST_F(WipePage, MiscBoxesTransitionAndKeyAssign)
{
    GL_NowTree = TreeMisc2;
    GL_NowPage = 0x12750000;
    ASSERT_EQ(ST_Create(st_me_misc, 0), 0);
    Strings lines = sent();
    // 23 items are subscribed with "add" and one is fetched with "read", which is why the teardown
    // below sends 23 "remove" lines.
    EXPECT_EQ(lines.size(), 24u);
    EXPECT_EQ(count(lines, "add M/E-2@Misc@Transition@Transition Type@Preset Color Mix@Transition Rate"), 1);
    EXPECT_EQ(count(lines, "add M/E-2@VQE Wipe@Pattern Select@Pattern"), 1);
    EXPECT_EQ(count(lines, "add Engineering Setup@Panel@Operation@Trans Rate Display"), 1);
    EXPECT_EQ(count(lines, "add M/E-2@Misc@Video Process@Utility3@Video Process"), 1);
    EXPECT_EQ(count(lines, "add M/E-2@Misc@Next Key Priority"), 1);
    EXPECT_EQ(count(lines, "read Engineering Setup@Switcher@Config@PGM Config@List"), 1);

    const std::string me = "M/E-2@Misc@Transition@Transition Type@";
    // The rate is turned into seconds and frames with this value: 45 frames at 30 a second are 1
    // second and 15 frames, shown as 01:15. The "1" in front of it is the wipe pattern.
    SYS_FrameRate = 30;
    notify(me + "Wipe", "true");
    notify(me + "Wipe@Transition Rate", "45");
    notify("M/E-2@Wipe@Main Pattern@Pattern", "1");
    notify("Engineering Setup@Panel@Operation@Trans Rate Display", "Timecode");
    notify("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-2 PGM3,x,Enable,Disable,Disable,Enable");
    tick();
    auto f = of("frame");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].text, "Transition");
    EXPECT_EQ(of("under")[0].text, "1 [01:15]");
    EXPECT_EQ(f[1].text, "Key Assign");
    EXPECT_EQ(f[1].a, 1);
    // The four flags of the PGM3 entry stand for keys 1 to 4. Enable, Disable, Disable, Enable
    // keeps the 1 and the 4 and leaves blanks in between, "K1  4", in the third row. The rows that
    // got no entry show the full "K1234".
    EXPECT_EQ(of("pairs_ka")[0].value, (Strings{"K1234", "K1234", "K1  4", "K1234"}));

    // The transition box opens the transition page of the bank shown.
    ASSERT_EQ(ST_Proc(MSG_TOUCHDOWN, 150, 120, 0, 0), 0);
    EXPECT_EQ(GL_CreatePage, 0x12710000u);
    // Cleared between the two touches, so that the second check cannot pass on the page left by
    // the first.
    GL_CreatePage = 0;
    ASSERT_EQ(ST_Proc(MSG_TOUCHDOWN, 550, 120, 0, 0), 0);
    EXPECT_EQ(GL_CreatePage, 0x12750000u);
    GL_CreatePage = 0;

    ST_Create(nullptr, 0);
    lines = sent();
    EXPECT_EQ(lines.size(), 23u); // the key-assign item was read, not subscribed
    EXPECT_EQ(count(lines, "remove Engineering Setup@Switcher@Config@PGM Config@List"), 0);
}

// The sub bank's misc table has a single box, so its subscriptions are the 16 items which the
// transition box needs by itself.
TEST_F(WipePage, MiscSubTableHoldsTheTransitionBoxAlone)
{
    GL_NowTree = TreeMisc2;
    GL_NowPage = 0x16710000;
    ASSERT_EQ(ST_Create(st_me_misc_sub, 0), 0);
    EXPECT_EQ(sent().size(), 16u);
    ASSERT_NE(ST_GetBox(0), nullptr);
    EXPECT_EQ(ST_GetBox(0)->draw, st_drw_me_misc_transition);
    EXPECT_EQ(ST_GetBox(1), nullptr);
    notify("M/E-2 SUB@Misc@Transition@Transition Type@Super Mix", "true");
    notify("M/E-2 SUB@Misc@Transition@Transition Type@Super Mix@Transition Rate", "30");
    tick();
    EXPECT_EQ(of("frame")[0].a, 1);
    EXPECT_EQ(of("square")[0].text, "Super\nMix");
    // No Trans Rate Display value arrives in this test, so the rate stays a plain frame count
    // padded to three places. Super Mix also shows no pattern number in front of it.
    EXPECT_EQ(of("under")[0].text, "[ 30]");
}

// ---- pages of boxes under Xvfb

struct Value {
    const char *path; // after the bank's path, or whole when it starts with '!'
    const char *value;
};

// The values tie in with what draw_page() loads: patterns 24 and 1 and the soft edge have pictures
// there, and UTIL2's crosspoint 5 leads to the one source name it sets. Another pattern number
// here needs its picture loaded as well. The sub position uses 200 and -200, the ends of the
// position range.
const Value WipeValues[] = {
    {"Wipe@Main Pattern@Pattern", "24"},
    {"Wipe@Main Modify@Position@Position", "false"},
    {"Wipe@Main Modify@Position@Position@H Position", "0"},
    {"Wipe@Main Modify@Position@Position@V Position", "0"},
    {"Wipe@Main Modify@Position@Auto Center", "true"},
    {"Wipe@Edge/Direction@Direction@Normal", "true"},
    {"Wipe@Edge/Direction@Direction@Reverse", "true"},
    {"Wipe@Edge/Direction@Direction@Normal/Reverse", "false"},
    {"Wipe@Edge/Direction@Pattern Limit", "true"},
    {"Wipe@Pattern Mix@Pattern Mix", "Off"},
    {"Wipe@Pattern Mix@Dust Mix", "false"},
    {"Wipe@Pattern Mix@Main/Sub Link", "Full"},
    {"Wipe@Sub Pattern@Pattern", "1"},
    {"Wipe@Sub Modify@Position@Position", "true"},
    {"Wipe@Sub Modify@Position@Position@H Position", "200"},
    {"Wipe@Sub Modify@Position@Position@V Position", "-200"},
    {"Wipe@Sub Modify@Position@Auto Center", "false"},
    {"Wipe@Main Modify@Rotation", "Speed"},
    {"Wipe@Main Modify@Aspect", "true"},
    {"Wipe@Main Modify@Multi", "true"},
    {"Wipe@Main Modify@Pairing", "V"},
    {"Wipe@Main Modify@Modulation@H", "false"},
    {"Wipe@Main Modify@Modulation@V", "true"},
    {"Wipe@Main Modify@Modulation@Fringe", "false"},
    {"Wipe@Main Modify@Spring", "false"},
    {"Wipe@Main Modify@Spiral", "true"},
    {"Wipe@Edge/Direction@Edge", "Soft"},
    {"Wipe@Edge/Direction@Split", "false"},
    {"Wipe@Edge/Direction@Edge Fill", "Utility2 Bus"},
    {"Status@Xpt Assign@UTIL2", "5"},
    {"Wipe@Sub Modify@Rotation", "Off"},
    {"Wipe@Sub Modify@Aspect", "false"},
    {"Wipe@Sub Modify@Multi", "true"},
    {"Wipe@Sub Modify@Pairing", "Off"},
    {"Wipe@Sub Modify@Modulation@H", "true"},
    {"Wipe@Sub Modify@Modulation@Fringe", "true"},
    {"Wipe@Sub Modify@Spring", "true"},
    {"Wipe@Sub Modify@Spiral", "false"},
};

// Most of these paths are below the bank, while the two setup items carry '!' because they do not
// belong to a bank. The key-assign entry must name M/E-1, the bank this page is drawn for.
const Value MiscValues[] = {
    {"Misc@Transition@Transition Type@Wipe", "true"},
    {"Misc@Transition@Transition Type@Wipe@Transition Rate", "45"},
    {"Wipe@Main Pattern@Pattern", "1"},
    {"!Engineering Setup@Panel@Operation@Trans Rate Display", "Timecode"},
    {"Misc@Video Process@Bkgd-A@Video Process", "true"},
    {"Misc@Video Process@Utility2@Video Process", "true"},
    {"Misc@Key Priority", "2,1,4,3"},
    {"Misc@Next Key Priority", "1,2,3,4"},
    {"!Engineering Setup@Switcher@Config@PGM Config@List", "M/E-1 PGM3,x,Enable,Disable,Disable,Enable"},
};

// One parameter of the screen test. The name serves three times: in the picture file names, in the
// reference's file name and as the suffix of the test's name.
struct PageCase {
    const char *name;
    const StatusDef *table;
    uint32_t page;
    const char *const *tree;
    const Value *values;
    size_t count;
};

// Page and tree must name the same bank, here 0x11 with "M/E-1": the subscriptions follow the
// page, while draw_page() builds the value paths from the tree.
const PageCase Pages[] = {
    {"wipe", st_me_wipe, 0x11540000, TreeWipe1, WipeValues, sizeof WipeValues / sizeof WipeValues[0]},
    {"misc", st_me_misc, 0x11730000, TreeMisc1, MiscValues, sizeof MiscValues / sizeof MiscValues[0]},
};

// Runs the test body once for each entry of Pages, with a display of its own started in SetUp.
class WipeScreen : public xmenu_stack::XMenuTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so no display is started and the body does not run.
        // TearDown still does, which means stop_display() is also called with nothing started.
        if (!have_tools())
            GTEST_SKIP() << "no Xvfb";
        start_display();
        display_ready();
    }
    void TearDown() override { stop_display(); }
};

// Pixels whose colour differs between two surfaces of 800 x 600.
int pixels_differing(SDL_Surface *a, SDL_Surface *b)
{
    // The first surface is converted to the second one's format, so that two files of different
    // depth or channel order can be compared by colour. The copy belongs to this function and is
    // freed on both ways out.
    SDL_Surface *ac = SDL_ConvertSurface(a, b->format, SDL_SWSURFACE);
    if (!ac || ac->w != 800 || ac->h != 600 || b->w != 800 || b->h != 600) {
        if (ac)
            SDL_FreeSurface(ac);
        // A negative result can never equal the 0 the caller expects, so a wrong size or a failed
        // conversion counts as a mismatch.
        return -1;
    }
    int diff = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            diff += menu_kit::surface_rgb(ac, x, y) != menu_kit::surface_rgb(b, x, y);
    SDL_FreeSurface(ac);
    return diff;
}

// Draws the page of case c on qx2's drawing library in an SDL window on
// the Xvfb display, saves the drawn screen as <dir>/q4_<name>.bmp and the
// window as the X server shows it as <dir>/q4_<name>_x.bmp. Runs in a
// child process of its own, which leaves without running the exit
// handlers: the X library keeps a few bytes to the end.
int draw_page(const PageCase &c, const std::string &display, const std::string &win_tool, const std::string &dir)
{
    // Each failing step returns its own code from 2 to 7, which becomes the child's exit status
    // and tells the parent where the drawing stopped.
    menu_kit::reset_runtime();
    Objects_Reset();
    // SDL reads both variables while it starts its video part, so they have to be set before
    // SDL_Init.
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 2;
    // The grab further down finds the window by this exact title.
    SDL_WM_SetCaption("q4 status page", nullptr);
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    // The order matters: the surface must exist before the drawing library is given it, and the
    // change of directory comes before TDL_Init and LoadGFile so that short names such as "ptn/24"
    // can be found.
    if (!s || chdir(menu_kit::data_dir().c_str()) != 0 || TDL_Init(s) != 0)
        return 3;
    // Our pictures of patterns 1 and 24 and of the edges.
    const std::pair<SDL_Surface **, const char *> pics[] = {
        {&G_WipePtn[1], "ptn/1"},          {&G_WipePtn[24], "ptn/24"},
        {&G_Edge_Soft, "edge_soft_02"},    {&G_Edge_Soft_Border, "edge_soft_border_02"},
        {&G_Edge_Border_2, "edge_border_02"}, {&G_Edge_Off, "edge_off_02"}};
    for (auto &p : pics)
        if (!(*p.first = LoadGFile(p.second)))
            return 4;
    // The crosspoint chain behind the edge fill: UTIL2 is 5, slot 4 of the assignment holds 9, and
    // source 9 is "CAM 1 WIDE". The name's text lives in this function, which is long enough
    // because the process ends right after it returns.
    std::string src = "CAM 1 WIDE";
    static char *names[128];
    names[9] = src.data();
    BUS_XptSrc = names;
    SYS_XptAssignV[4] = 9;
    SYS_FrameRate = 30;
    // With 256 here, the smaller switcher, several boxes of the wipe page would stay blank.
    SYS_RefSwrType = 1;
    GL_NowPage = c.page;
    GL_NowTree = c.tree;
    st_me_draw_ops = &st_me_draw_screen;
    st_me_wipe_reset();
    st_me_misc_reset();
    // Gives the pixels that no box covers a known colour, since the comparison takes in the whole
    // 800 x 600 area.
    TDL_FillRectS(0, 0, 799, 599, 0);
    if (ST_Create(c.table, 0) != 0)
        return 5;
    for (size_t i = 0; i < c.count; i++) {
        const Value &v = c.values[i];
        // "!Engineering Setup@..." loses its mark and is used whole; "Wipe@Main Pattern@Pattern"
        // becomes "M/E-1@Wipe@Main Pattern@Pattern".
        std::string path = v.path[0] == '!' ? std::string(v.path + 1) : std::string(c.tree[0]) + "@" + v.path;
        notify(path, v.value);
    }
    // One tick after the last value draws the boxes with their full set of values. The update then
    // brings the surface to the window, which has to happen before the window is grabbed.
    tick();
    TDL_UpdateRect(0, 0, 799, 599);
    if (SDL_SaveBMP(s, (dir + "/q4_" + c.name + ".bmp").c_str()) != 0)
        return 6;
    // What the X server shows in the window, grabbed from the server.
    std::string win = menu_kit::run_out("DISPLAY=" + display + " " + win_tool + " search --name 'q4 status page'");
    // The tool prints one window number to a line; the first is kept. An empty answer means that
    // no window has the title.
    win = win.substr(0, win.find('\n'));
    if (win.empty())
        return 7;
    // A failed grab is not noticed here: it shows in the parent, where the file cannot be loaded.
    // The bmp3 prefix asks for the plain BMP form that SDL_LoadBMP reads.
    menu_kit::run_out("DISPLAY=" + display + " /usr/bin/import -window " + win + " bmp3:" + dir + "/q4_" + c.name + "_x.bmp");
    return 0;
}

TEST_P(WipeScreen, PageMatchesReference)
{
    const PageCase &c = GetParam();
    if (!menu_kit::have("/usr/bin/import"))
        GTEST_SKIP() << "no import to grab the window";
    std::string dir = root.path();
    // The child changes globals, the environment and the working directory; in a process of its
    // own none of that reaches the other tests.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
        _exit(draw_page(c, display, "/usr/bin/xdotool", dir));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Tells a crash from a failed step: a child killed by a signal stops here, and the next line
    // reports the step's number.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::string drawn = dir + "/q4_" + c.name + ".bmp", grabbed = dir + "/q4_" + c.name + "_x.bmp";
    std::string ref = std::string(PANEL_SOURCE_DIR) + "/tests/qx2/refs/" + c.name + ".png";
    SDL_Surface *d = SDL_LoadBMP(drawn.c_str());
    ASSERT_NE(d, nullptr) << drawn;
    // When references are being written, the fresh picture is saved first and then loaded back
    // below, so the first comparison is of the picture with itself and the window is still checked
    // against it.
    if (ref_picture::writing())
        ref_picture::save(d, ref);
    SDL_Surface *r = ref_picture::load(ref);
    SDL_Surface *x = SDL_LoadBMP(grabbed.c_str());
    // EXPECT and not ASSERT from here on, so that a missing picture does not leave the function
    // before the surfaces are freed.
    EXPECT_NE(r, nullptr) << ref;
    EXPECT_NE(x, nullptr) << grabbed;
    if (r) {
        EXPECT_EQ(pixels_differing(d, r), 0) << c.name;
        if (x) {
            EXPECT_EQ(pixels_differing(x, r), 0) << "X window of " << c.name;
        }
    }
    for (SDL_Surface *p : {d, r, x})
        if (p)
            SDL_FreeSurface(p);
}

// The case's name becomes the last part of the test's name, so a new case needs a unique one made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, WipeScreen, ::testing::ValuesIn(Pages),
                         [](const ::testing::TestParamInfo<PageCase> &i) { return std::string(i.param.name); });

} // namespace
