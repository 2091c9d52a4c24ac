// Touch Panel Calibration: the calibration file read and written, the two
// targets and the touches each takes, the new offsets, the restart through
// the board's tools (stand-ins below the test's root), a file that cannot
// be written (no restart), the locked page that only shows target A; and the
// Maintenance page's settings, initial menu and mouse buttons.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/mainte/mainte.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/yesno_kit.h"

#include <chrono>
#include <cstring>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kMainte = 0x73270000, kCalib = 0x73270001;
const std::string kFile = "/usr/local/etc/calibration.cfg";

TEST(CalibrationFile, ReaderTakesTheOffsetsUpToTheFirstMismatch)
{
    struct Case {
        const char *text;
        int got;
        int off[4];
    };
    // Both target lines must come first, then up to four offsets are read, and the result counts
    // those taken. Spacing and empty lines do not matter. In the fourth case A' has only one
    // number, so reading stops after the 3 and the complete B' line is not used. Numbers such as
    // 801 or 99999999999 are refused as out of range.
    const Case cases[] = {
        {"A  : 50 50\nB  : 750 550\nA' : 3 -2\nB' : -4 7\n", 4, {3, -2, -4, 7}},
        {"A  :50 50\nB  :   750 550\n\nA' :  3 -2\nB' : -4 7", 4, {3, -2, -4, 7}},
        {"A  : 50 50\nB  : 750 550\nA' : 3 -2\n", 2, {3, -2, 9, 9}},
        {"A  : 50 50\nB  : 750 550\nA' : 3\nB' : 1 1\n", 1, {3, 9, 9, 9}},
        {"A  : 50 50\nB  : 750 550\nA' : 99999999999 1\nB' : 1 1\n", 0, {9, 9, 9, 9}},
        {"A  : 50 50\nB  : 750 550\nA' : 801 1\n", 0, {9, 9, 9, 9}},
        {"A' : 3 -2\nB' : -4 7\n", 0, {9, 9, 9, 9}},
        {"garbage", 0, {9, 9, 9, 9}},
        {"", 0, {9, 9, 9, 9}},
        {"A  : 50 50\nB  : 750 550\nA' : - 1\n", 0, {9, 9, 9, 9}},
    };
    for (const Case &c : cases) {
        // Nines mark the entries the parser did not write, so a partial read shows exactly where
        // it stopped.
        int off[4] = {9, 9, 9, 9};
        EXPECT_EQ(calibration_parse(c.text, std::strlen(c.text), off), c.got) << c.text;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(off[i], c.off[i]) << c.text << " " << i;
    }
    char text[160];
    calibration_text(text, sizeof text, 5, -3, 0, 0);
    EXPECT_STREQ(text, "A  : 50 50\nB  : 750 550\nA' : 5 -3\nB' : 0 0\n");
}

TEST(CalibrationFile, MainteNumbersOfInitialPages)
{
    // The first four digits are the page and the last ones its sub number without leading zeros,
    // 0010 giving .10. Where the sub number is 00 the point goes as well; 73320100 gives plain
    // 7332.
    struct Case {
        const char *hex, *want;
    } cases[] = {{"73260010", "7326.10"}, {"73170001", "7317.1"}, {"73320100", "7332"}, {"11110000", "1111"}};
    for (const Case &c : cases) {
        char out[16];
        mainte_page_number(c.hex, out, sizeof out);
        EXPECT_STREQ(out, c.want) << c.hex;
    }
}

class Calibration : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        PanelMainte_Reset();
        Calibration_FlashMs = 1;
        root.mkdirs("/var/tmp");
        root.mkdirs("/usr/local/etc");
        // These take the place of the board's programs below the test's root and record their
        // arguments, so a restart shows up as a recorded call and nothing is really rebooted.
        for (const char *t : {"/bin/mount", "/bin/umount", "/bin/cp", "/bin/rm", "/bin/mkdir", "/sbin/reboot"})
            root.stand_in_tool(t);
        GL_Kvb549_OsMode = 1;
        GL_Kvb549_BootMode = 0;
    }
    void TearDown() override
    {
        // Both modes are globals, so they go back to 0 for the tests that follow.
        GL_Kvb549_OsMode = GL_Kvb549_BootMode = 0;
        PageTest::TearDown();
    }
    // The recorded arguments of a tool, or an empty string if it never ran; comparing with ""
    // therefore proves there was no call.
    std::string calls(const std::string &tool) const
    {
        return root.exists("/var/tmp/" + tool + ".calls") ? root.read("/var/tmp/" + tool + ".calls") : "";
    }
    // The extra tick lets the page put up its start question, which start() then expects to find
    // open.
    void open_calibration()
    {
        ASSERT_EQ(open(kCalib), kCalib);
        tick();
    }
    // The start question answered.
    void start(int answer = 1)
    {
        // Answer 1 is yes and begins with target A; 2 is no and leads back to the Maintenance
        // page.
        ASSERT_TRUE(answer_pane(answer).open);
        tick();
    }
    void touch_at(int x, int y) { SendMessage(MSG_TOUCHDOWN, x, y, 1, 0); }
};

TEST_F(Calibration, TouchedTargetsGiveTheNewOffsetsAndTheRestart)
{
    root.write(kFile, "A  : 50 50\nB  : 750 550\nA' : 3 -2\nB' : 0 0\n");
    open_calibration();
    start();
    // Target A is centred on 50,50 and this touch lies 101 to the right. The -999 in AX means no
    // touch has been taken yet.
    touch_at(151, 20); // outside A
    EXPECT_EQ(AX, -999);
    // Off the centre by 2 and -1. Added to the old offsets 3 and -2, that gives the 5 and -3
    // written below.
    touch_at(52, 49);
    EXPECT_EQ(AX, 52);
    // The same distance of 101, this time to the left of B's centre at 750.
    touch_at(649, 500); // outside B
    EXPECT_EQ(BX, -999);
    // The question about saving must not appear before B has been taken.
    EXPECT_EQ(GetWindow(), 0);
    touch_at(750, 550);
    // Clears the earlier lines, so the reboot put found below can only follow from the answer.
    sent();
    yesno_kit::answer_window(true);
    EXPECT_EQ(root.read(kFile), "A  : 50 50\nB  : 750 550\nA' : 5 -3\nB' : 0 0\n");
    EXPECT_EQ(calls("reboot"), "-f\n");
    // The disk has to be made writable for the copy and read-only again afterwards; both mounts
    // are looked for.
    EXPECT_NE(calls("mount").find("-o rw,remount /dev/hda3"), std::string::npos);
    EXPECT_NE(calls("mount").find("-o ro,remount /\n"), std::string::npos);
    EXPECT_NE(calls("cp").find(root.at(kFile)), std::string::npos);
    EXPECT_TRUE(has(sent(), "put File@Download@ControlPanel@Reboot#true"));
    EXPECT_NE(log().find("Touch Panel Calibration: AX=5 AY=-3 BX=0 BY=0"), std::string::npos);
}

TEST_F(Calibration, ExactTouchesWithoutAFileWriteZeroOffsets)
{
    open_calibration();
    start();
    touch_at(50, 50);
    touch_at(750, 550);
    yesno_kit::answer_window(true);
    // Without a file the old offsets count as zero, so exact touches leave all four at 0.
    EXPECT_EQ(root.read(kFile), "A  : 50 50\nB  : 750 550\nA' : 0 0\nB' : 0 0\n");
}

TEST_F(Calibration, NoKeepsTheOldFileAndAsksAgain)
{
    root.write(kFile, "A  : 50 50\nB  : 750 550\nA' : 1 1\nB' : 2 2\n");
    open_calibration();
    start();
    touch_at(50, 50);
    touch_at(750, 550);
    yesno_kit::answer_window(false);
    EXPECT_EQ(root.read(kFile), "A  : 50 50\nB  : 750 550\nA' : 1 1\nB' : 2 2\n");
    EXPECT_EQ(calls("reboot"), "");
    // After a No one touch near B is enough to bring the question back; A is not touched again.
    touch_at(751, 551);
    EXPECT_EQ(GetWindow(), 5);
    CloseWindow();
}

TEST_F(Calibration, AFileThatCannotBeWrittenShowsTheFailureAndDoesNotRestart)
{
    root.write(kFile, "A  : 50 50\nB  : 750 550\nA' : 1 1\nB' : 2 2\n");
    // A directory with something in it occupies the temporary's name, so the new file cannot be
    // created there and the old one must survive unchanged.
    root.mkdirs(kFile + ".new/x"); // the file's temporary cannot be made
    open_calibration();
    start();
    touch_at(50, 50);
    touch_at(750, 550);
    sent();
    yesno_kit::answer_window(true);
    EXPECT_EQ(root.read(kFile), "A  : 50 50\nB  : 750 550\nA' : 1 1\nB' : 2 2\n");
    EXPECT_EQ(calls("reboot"), "");
    EXPECT_FALSE(has(sent(), "put File@Download@ControlPanel@Reboot#true"));
    // Window 4 is the failure notice, opened instead of the restart.
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_NE(log().find("cannot be written, no restart"), std::string::npos);
}

TEST_F(Calibration, NoOnTheStartQuestionLeadsBack)
{
    open_calibration();
    // Cleared first, so the page request found after the answer comes from that answer.
    GL_CreatePage = 0;
    start(2);
    EXPECT_EQ(GL_CreatePage, kMainte);
    GL_CreatePage = 0;
}

TEST_F(Calibration, LockedPageOpensNoPaneAndTakesNoTouch)
{
    lock_file(root, {kCalib});
    open_calibration();
    GL_CreatePage = 0;
    // Further ticks must not bring up the start question late; FirstTick still being 1 shows that
    // the page never got past its first step.
    tick();
    tick();
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(FirstTick, 1);
    touch_at(50, 50);
    EXPECT_EQ(AX, -999);
    // Target A drawn, nothing else happened.
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_CreatePage, 0);
}

TEST_F(Calibration, MaintenanceSettingsAndMouseButtons)
{
    GL_ScreenSaverInterval = 0;
    GL_TouchBuzz = 0;
    GL_InitialPage = 0x73260010;
    ASSERT_EQ(open(kMainte), kMainte);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add Engineering Setup@Panel@Maintenance@Switch Brightness"));
    EXPECT_STREQ(LS_GetData(1, 1, 0), "7326.10");
    press("LOCAL@Engineering Setup@Panel@Maintenance@Screensaver");
    // One press takes the interval from 0 to 1200, and the same value goes out in the put below.
    EXPECT_EQ(GL_ScreenSaverInterval, 1200);
    press("LOCAL@Engineering Setup@Panel@Maintenance@Touch Beep");
    EXPECT_EQ(GL_TouchBuzz, 1);
    notify("Engineering Setup@Panel@Maintenance@LED Brightness#4");
    notify("Engineering Setup@Panel@Maintenance@LED Brightness#9");
    // The second notification, 9, is refused, so the 4 before it stays.
    EXPECT_EQ(Mainte_LEDBright, 4);
    lines = with_verbs(sent(), {"put"});
    // Only the two presses send puts, in the order pressed; the brightness notifications cause
    // none.
    EXPECT_EQ(lines, (Lines{"put Info@Operation Setup Data@Screen Saver#1200",
                            "put Info@Operation Setup Data@Touch Buzz#1"}));
    GL_ScreenSaverInterval = 0;
    GL_TouchBuzz = 0;
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove Engineering Setup@Panel@Maintenance@LCD Brightness"));
    EXPECT_TRUE(has(lines, "add Info@Operation Setup Data@Mouse Slider Control"));
    SYS_RefPnlType = 1;
    ASSERT_EQ(open(kMainte), kMainte);
    // On this panel type the four buttons have state 2, which differs from the 1 of a button
    // disabled by a lock.
    for (int id : {53, 54, 21, 22})
        EXPECT_EQ(bt_state(id), 2) << id;
    // The panel type is a global the fixture does not restore, so the test resets it itself.
    SYS_RefPnlType = 0;
}

} // namespace
