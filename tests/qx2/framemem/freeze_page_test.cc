// The Freeze/Store page 2512.0 and the Composite pages 2513.0 and 2513.1
// with a scripted peer: the commands their buttons and knobs carry by
// channel, pair mode and mask link, the greying from the processors'
// reports, the store of a frozen picture with its name checks, Freeze &
// Store, the freeze folder, refused reports, and the Freeze/Store page
// compared pixel for pixel with tests/qx2/refs/freeze_page.png
// (PANEL_WRITE_REFS=1 writes it).
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm2_kit.h"
#include "tests/qx2/support/fm2_still_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kFreezePage = 0x25120000, kCompositePage = 0x25130000, kInputAdjPage = 0x25130001;

// The generated font of this build, which the reference pictures are made
// with.
struct FontAccess : fm2_kit::Fm2Test {
    using Fm2Test::use_real_font;
};

// The tests act as the processors through notify() and as the operator through touches and button
// commands, then look at button paths, greying, page state and the lines sent. Lines pass from
// sent() through take() into all_, where sent_line() searches them, while puts() narrows one batch
// to its commands.
class FreezePage : public fm2_still_kit::StillPageTest {
protected:
    // The button's first command without its value.
    static std::string path(int id)
    {
        // A missing button gives "(none)", so a comparison fails with readable text instead of
        // following a null pointer.
        const ButtonEntry *b = BT_Find(id);
        return b ? b->command[0] : "(none)";
    }
    // Only lines already collected by take() are searched, so take() must come first. The search
    // covers everything since the test began, and a hit doesn't show at which step the line was
    // sent.
    bool sent_line(const std::string &line)
    {
        for (const std::string &l : all_)
            if (l == line)
                return true;
        return false;
    }
    // Returns just the new lines but also keeps them for sent_line(). Calling sent() directly
    // would lose them for later searches.
    std::vector<std::string> take()
    {
        std::vector<std::string> s = sent();
        all_.insert(all_.end(), s.begin(), s.end());
        return s;
    }
    // Drops the subscriptions (add, read, remove), so a test can compare the exact commands
    // without depending on what the page subscribes. The prefix must stand at the start of the
    // line.
    static std::vector<std::string> puts(const std::vector<std::string> &lines)
    {
        std::vector<std::string> out;
        for (const std::string &l : lines)
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    // Grows through a test. A test that expects a line to be absent on a later page has to clear
    // it in between.
    std::vector<std::string> all_;
};

// Adds nothing to the fixture; it gives the composite tests a suite name of their own.
class CompositePage : public FreezePage {};

TEST_F(FreezePage, ButtonsCarryTheProcessorOfTheChannelAndThePair)
{
    // P is the processor that freezes, p the channel's own and mask the one whose box mask is
    // edited. Channel 3 belongs to PROC2; in pair mode its freeze commands go to PROC1 while Video
    // Process stays on PROC2, hence 1, 2, 2. With the masks linked the mask is PROC1's: channel 1
    // gives 2, 2, 1.
    struct Case {
        int channel;
        bool pair;
        bool link;
        int P, p, mask;
    } cases[] = {
        {0, false, false, 1, 1, 1}, {1, false, false, 2, 2, 2}, {3, true, false, 1, 2, 2},
        {1, false, true, 2, 2, 1},  {2, true, true, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " pair " << c.pair << " link " << c.link);
        open(kFreezePage);
        // The link is reported in both directions, so a case without it doesn't depend on what the
        // case before left behind.
        notify(std::string("Frame Mem@Edit@Freeze@Mask Link#") + (c.link ? "true" : "false"));
        channel(c.channel, c.pair);
        std::string P = std::to_string(c.P), p = std::to_string(c.p), m = std::to_string(c.mask);
        EXPECT_EQ(path(17), "Frame Mem@Edit@Freeze@Freeze Enable@PROC" + P);
        EXPECT_EQ(path(33), "Frame Mem@Edit@Freeze@Video Process@PROC" + p);
        EXPECT_EQ(path(34), "Frame Mem@Edit@Freeze@Video Process@Unity@PROC" + p);
        EXPECT_EQ(path(35), "Frame Mem@Edit@Freeze@Box Mask@PROC" + m);
        EXPECT_EQ(path(49), "Frame Mem@Edit@Freeze@Freeze@Frame@PROC" + P);
        EXPECT_EQ(path(50), "Frame Mem@Edit@Freeze@Freeze@Field@PROC" + P);
        EXPECT_EQ(path(51), "Frame Mem@Edit@Freeze@Freeze@Off@PROC" + P);
        EXPECT_EQ(path(52), "Frame Mem@Edit@Freeze@Freeze@Undo@PROC" + P);
        // Frame, Field and Off share one form of command: the path names the action and "true"
        // triggers it.
        EXPECT_STREQ(BT_Find(49)->argument[0], "true");
        EXPECT_EQ(path(53), "LOCAL@Frame Memory@Edit@Freeze@Store");
        EXPECT_EQ(path(54), "LOCAL@Freeze & Store");
    }
}

TEST_F(FreezePage, CreationSubscribesWhatTheButtonsShowAndTheFreezeFolder)
{
    open(kFreezePage);
    std::vector<std::string> s = take();
    // Subscribed rows are added, the others only read once.
    EXPECT_TRUE(sent_line("read Frame Mem@Edit@Freeze@Freeze Enable@PROC1"));
    EXPECT_TRUE(sent_line("add Frame Mem@Edit@Freeze@Video Process@PROC1"));
    EXPECT_TRUE(sent_line("add Frame Mem@Edit@Freeze@Box Mask@PROC1"));
    EXPECT_TRUE(sent_line("read Frame Mem@Edit@Freeze@Freeze@Frame@PROC1"));
    EXPECT_TRUE(sent_line("add Frame Mem@Edit@Freeze@Freeze@Undo@PROC1"));
    EXPECT_TRUE(sent_line("add Frame Mem@Folder@Freeze Folder Set"));
    // An ASSERT, because the next line follows the pointer.
    ASSERT_NE(pcfm2::Folder_area, nullptr);
    EXPECT_EQ(pcfm2::Folder_area->y, 80);
    open(0x25110000);
    take();
    // The subscription must end with the page, so another page is opened and the matching remove
    // is expected.
    EXPECT_TRUE(sent_line("remove Frame Mem@Folder@Freeze Folder Set"));
}

TEST_F(FreezePage, KnobColumnFollowsTheButtonThatOwnsIt)
{
    open(kFreezePage);
    // Selects channel 1, whose processor is PROC2. The knob lines below must name it.
    lmsg(LMSG_FMSELCHANGE, 1);
    take();
    // Video Process owns the column: its five knobs on PROC2.
    touch_button(33);
    take();
    for (const char *k : {"Video Gain", "Y Gain", "C Gain", "Hue Delay", "Black Level"})
        EXPECT_TRUE(sent_line(std::string("add Frame Mem@Edit@Freeze@Video Process@") + k + "@PROC2")) << k;
    // Box Mask with the masks linked: PROC1 for both processors.
    notify("Frame Mem@Edit@Freeze@Mask Link#true");
    // The link moves Box Mask to PROC1 although the selected channel is still PROC2's.
    EXPECT_EQ(pc_fmem2_freeze_mask_link(), 1);
    touch_button(35);
    take();
    for (const char *k : {"Top", "Left", "Right", "Bottom"})
        EXPECT_TRUE(sent_line(std::string("add Frame Mem@Edit@Freeze@Box Mask@") + k + "@PROC1")) << k;
    // Anything but exactly "true" is no link.
    notify("Frame Mem@Edit@Freeze@Mask Link#truex");
    // A malformed value clears the link instead of leaving the old state, and Box Mask returns to
    // the channel's own PROC2.
    EXPECT_EQ(pc_fmem2_freeze_mask_link(), 0);
    EXPECT_EQ(path(35), "Frame Mem@Edit@Freeze@Box Mask@PROC2");
}

TEST_F(FreezePage, GreyingFollowsEnableFreezeModeUndoAndFreeRegisters)
{
    struct Case {
        const char *what;
        bool enable;
        int mode; // 0 none, 1 frame, 2 field
        bool undo;
        int free_registers;
        int active_line;
        // greyed: 49 50 51 52 53 54
        int g[6];
    } cases[] = {
        {"disabled", false, 0, false, 100, 4, {1, 1, 1, 1, 1, 0}},
        {"enabled", true, 0, false, 100, 4, {0, 0, 1, 1, 1, 0}},
        {"frozen by frame", true, 1, false, 100, 4, {0, 0, 0, 1, 0, 1}},
        {"frozen by field, undo", true, 2, true, 100, 4, {0, 0, 0, 0, 0, 1}},
        {"no free register", true, 1, true, 0, 4, {0, 0, 0, 0, 1, 1}},
        {"active line 3", true, 0, false, 100, 3, {0, 1, 1, 1, 1, 0}},
        {"active line 5", true, 0, false, 100, 5, {0, 1, 1, 1, 1, 0}},
        {"active line 6", true, 0, false, 100, 6, {0, 1, 1, 1, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both globals are set before the page opens and the reports arrive, because the greying
        // is worked out from them.
        SYS_StoreFree = c.free_registers;
        DEV_Swr[0].active_line = c.active_line;
        open(kFreezePage);
        notify(std::string("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#") + (c.enable ? "true" : "false"));
        notify(std::string("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#") + (c.undo ? "true" : "false"));
        // Both modes are reported off before the wanted one is reported on, so a freeze from the
        // previous row can't show through.
        notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#false");
        notify("Frame Mem@Edit@Freeze@Freeze@Field@PROC1#false");
        if (c.mode == 1)
            notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
        if (c.mode == 2)
            notify("Frame Mem@Edit@Freeze@Freeze@Field@PROC1#true");
        // State index 0 is PROC1 and index 1 is PROC2.
        EXPECT_EQ(pc_fmem2_freeze_state(0)->mode, c.mode);
        int id = 49;
        for (int g : c.g) {
            EXPECT_EQ(greyed(id), g) << "button " << id;
            id++;
        }
    }
}

TEST_F(FreezePage, FreezeModeEndsOnlyByItsOwnOffOrByOff)
{
    open(kFreezePage);
    notify("Frame Mem@Edit@Freeze@Freeze@Field@PROC2#true");
    EXPECT_EQ(pc_fmem2_freeze_state(1)->mode, 2);
    // Frame going false leaves a field freeze alone.
    notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC2#false");
    // The mode is one value for both kinds of freeze, so a false report may clear it only if it
    // names the kind in force: Frame false must not end mode 2.
    EXPECT_EQ(pc_fmem2_freeze_state(1)->mode, 2);
    notify("Frame Mem@Edit@Freeze@Freeze@Off@PROC2#true");
    // Off ends the freeze whichever kind it was.
    EXPECT_EQ(pc_fmem2_freeze_state(1)->mode, 0);
    EXPECT_EQ(pc_fmem2_freeze_state(0)->mode, 0);
}

TEST_F(FreezePage, ReportsOfOtherProcessorsAreRefusedWithALogLine)
{
    open(kFreezePage);
    // The whole text after PROC has to be 1 or 2. "12" and "1x" begin with a valid digit, so they
    // would slip through a check that stopped at the first character.
    for (const char *line :
         {"Frame Mem@Edit@Freeze@Freeze Enable@PROC3#true", "Frame Mem@Edit@Freeze@Freeze Enable@PROC#true",
          "Frame Mem@Edit@Freeze@Freeze Enable@PROC12#true", "Frame Mem@Edit@Freeze@Freeze@Frame@PROC0#true",
          "Frame Mem@Edit@Freeze@Freeze@Undo@PROC-1#true", "Frame Mem@Edit@Freeze@Freeze@Field@PROC1x#true"})
        notify(line);
    for (int i = 0; i < 2; i++) {
        // None of the refused lines may reach either state, for example by falling back to PROC1.
        EXPECT_EQ(pc_fmem2_freeze_state(i)->enable, 0);
        EXPECT_EQ(pc_fmem2_freeze_state(i)->mode, 0);
        EXPECT_EQ(pc_fmem2_freeze_state(i)->undo, 0);
    }
    EXPECT_NE(log().find("processor \"3\" is neither 1 nor 2"), std::string::npos) << log();
    EXPECT_NE(log().find("processor \"1x\" is neither 1 nor 2"), std::string::npos) << log();
    // A freeze folder that is no number.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    // PROC1 has just been enabled, so a strip without amber comes from the refused "3a" and not
    // from a disabled processor. A lenient number parser would have taken it as folder 3.
    notify("Frame Mem@Folder@Freeze Folder Set#3a");
    EXPECT_NE(log().find("Freeze Folder Set: \"3a\" is not a folder id"), std::string::npos);
    EXPECT_EQ(pcfm2::Folder_area->amber, -1);
}

TEST_F(FreezePage, FreezeFolderIsAmberWhileTheProcessorIsEnabled)
{
    folders({{1, "Logos"}, {2, "News"}});
    open(kFreezePage);
    ASSERT_NE(pcfm2::Folder_area, nullptr);
    notify("Frame Mem@Folder@Freeze Folder Set#2");
    // A report that arrives while the processor is off lights nothing, which is why it is sent
    // again after the enable.
    EXPECT_EQ(pcfm2::Folder_area->amber, -1) << "not enabled";
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    notify("Frame Mem@Folder@Freeze Folder Set#2");
    int amber = pcfm2::Folder_area->amber;
    // amber holds a slot of the strip, with -1 for none. The slot is turned into an id before it
    // is compared with the reported 2.
    EXPECT_GE(amber, 0);
    EXPECT_EQ(FMCtrl_GetFolderId(amber), 2);
    // The other processor going off leaves it; this one clears it.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    // The channel shown belongs to PROC1, so PROC2 going off doesn't concern this strip.
    EXPECT_EQ(pcfm2::Folder_area->amber, amber);
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false");
    EXPECT_EQ(pcfm2::Folder_area->amber, -1);
    // Without a switcher of its own the panel takes no freeze folder.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    // PROC1 is enabled again just before, which leaves SYS_MySwrMax at 0 as the reason for the
    // missing amber.
    SYS_MySwrMax = 0;
    notify("Frame Mem@Folder@Freeze Folder Set#2");
    EXPECT_EQ(pcfm2::Folder_area->amber, -1);
}

TEST_F(FreezePage, FolderChosenInTheStripIsKeptAndBadChoicesAreRefused)
{
    folders({{1, "Logos"}, {2, "News"}});
    open(kFreezePage);
    ASSERT_NE(pcfm2::Folder_area, nullptr);
    // The slot of folder 2 is searched for, since the strip counts slots and the page keeps ids.
    int news = -1;
    for (int slot = 0; slot < FMCtrl_GetFolderNum(); slot++)
        if (FMCtrl_GetFolderId(slot) == 2)
            news = slot;
    ASSERT_GE(news, 0);
    // A choice in the strip carries the strip's address and the slot, and the page stores the id
    // found there.
    lmsg(LMSG_FMFOLDERCHANGE, MsgArg(pcfm2::Folder_area), news);
    EXPECT_EQ(pcfm2::Folder_id, 2);
    lmsg(LMSG_FMFOLDERCHANGE, MsgArg(pcfm2::Folder_area), 99);
    // Slot 0 exists, so only the address, one off this page's strip, can make the page ignore this
    // message. Had it been accepted, Folder_id would no longer be 2.
    lmsg(LMSG_FMFOLDERCHANGE, MsgArg(pcfm2::Folder_area) + 1, 0);
    EXPECT_EQ(pcfm2::Folder_id, 2);
    EXPECT_NE(log().find("Folder change: slot 99 of this page's strip is no folder"), std::string::npos) << log();
    // The model re-read its folders: the page is asked for again.
    GL_CreatePage = 0;
    // With 0 in place of a strip's address the same message means that the folder table changed.
    // GL_CreatePage is cleared before it, so the value below must come from this message, and
    // afterwards, so no page request is left over.
    lmsg(LMSG_FMFOLDERCHANGE, 0, 0);
    EXPECT_EQ(GL_CreatePage, kFreezePage);
    GL_CreatePage = 0;
}

TEST_F(FreezePage, FreezeEnableSwitchedOnSetsTheFreezeFolderOfTheStrip)
{
    folders({{1, "Logos"}, {2, "News"}});
    // Chosen before the page opens: the page takes over the kept folder and sends it with the
    // enable.
    pcfm2::Folder_id = 2;
    open(kFreezePage);
    lmsg(LMSG_FMSELCHANGE, 1);
    take();
    // Freeze Enable at 112,272.
    SendMessage(MSG_TOUCHDOWN, 150, 300, 0, 0);
    SendMessage(MSG_TOUCHUP, 150, 300, 0, 0);
    // Switching on sends two commands in this order, the enable for the channel's PROC2 and then
    // the freeze folder, which names no processor.
    EXPECT_EQ(puts(take()), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true",
                                                      "put Frame Mem@Folder@Freeze Folder Set#2"}));
    // The processor confirms, so the page knows the enable is on and the second touch asks for
    // false.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true");
    tick(200);
    SendMessage(MSG_TOUCHDOWN, 150, 300, 0, 0);
    SendMessage(MSG_TOUCHUP, 150, 300, 0, 0);
    // Switching off sends the enable alone; the freeze folder is left as it was set.
    EXPECT_EQ(puts(take()), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false"}));
}

TEST_F(FreezePage, FreezeAndStoreTogglesAndSwitchesItselfOffWithoutRoom)
{
    open(kFreezePage);
    // These four reports leave the processor enabled with Undo available and no freeze in force,
    // the state in which Freeze & Store can be pressed and Undo would otherwise be open.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze@Off@PROC1#true");
    press("LOCAL@Freeze & Store");
    // The flag is a global shared with the composite pages, so it is checked along with the
    // button's lamp.
    EXPECT_EQ(GL_FreezeStore, 1);
    EXPECT_EQ(BT_GetLamp(54), 1);
    // Undo had been reported available, so its grey comes from Freeze & Store. It opens again
    // below once the toggle is off.
    EXPECT_EQ(greyed(52), 1);
    EXPECT_EQ(greyed(53), 1);
    press("LOCAL@Freeze & Store");
    EXPECT_EQ(GL_FreezeStore, 0);
    EXPECT_EQ(BT_GetLamp(54), 0);
    EXPECT_EQ(greyed(52), 0);
    press("LOCAL@Freeze & Store");
    ASSERT_EQ(GL_FreezeStore, 1);
    // Single channel outside dual link needs one free register.
    SYS_StoreFree = 0;
    // Changing SYS_StoreFree tells the page nothing. The report makes it work out its greying
    // again, and there it finds no room and switches Freeze & Store off.
    notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#false");
    EXPECT_EQ(GL_FreezeStore, 0);
    EXPECT_EQ(BT_GetLamp(54), 0);
    EXPECT_EQ(greyed(54), 1);
}

TEST_F(FreezePage, StoreNeedsTheFreeRegistersOfItsCase)
{
    // Pair mode and dual link each double the registers one store takes: 1 alone, 2 with either, 4
    // with both.
    struct Case {
        bool pair;
        int dual; // 0 none, 2 dual-processor dual link (the Frame Memory menu
                  // is not shown in single-processor dual link)
        int needed;
    } cases[] = {{false, 0, 1}, {true, 0, 2}, {false, 2, 2}, {true, 2, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "pair " << c.pair << " dual " << c.dual);
        // The link mode is set before the page opens, and the ASSERT below makes sure it took
        // effect; otherwise the dual rows would test the single case.
        dual_link(c.dual);
        open(kFreezePage);
        ASSERT_EQ(isDualProc_DualLink() || isSingleProc_DualLink(), c.dual != 0);
        channel(0, c.pair);
        notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
        // Each case is tried on both sides of its limit: one register short greys Store, exactly
        // enough opens it. The same Frame report is sent after each change so that the page looks
        // at the count again.
        SYS_StoreFree = c.needed - 1;
        notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
        EXPECT_EQ(greyed(53), 1);
        SYS_StoreFree = c.needed;
        notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
        EXPECT_EQ(greyed(53), 0);
    }
    // The link mode outlives the loop's last case, so it is put back for whatever runs next.
    dual_link(0);
}

// Adds the steps of a store that the other tests don't need: typing on the name keyboard,
// answering the overwrite question and reading lines that follow a pause.
class StorePage : public FreezePage {
protected:
    // Enter a name on the store keyboard.
    static void type_name(const std::string &name)
    {
        // Window 3 is the name keyboard. A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        ASSERT_EQ(GetWindow(), 3);
        // Twelve backspaces (key 8) clear any name already in the field, which holds at most eight
        // characters. Return (key 13) then confirms the new one.
        for (int i = 0; i < 12; i++)
            WindowProc(MSG_KEY, 8, 0, 0, 0);
        for (char c : name)
            WindowProc(MSG_KEY, c, 0, 0, 0);
        WindowProc(MSG_KEY, 13, 0, 0, 0);
    }
    // The lines of a store that deletes registers first: its pause lines
    // stay in the program, so they are read as they come rather than
    // counted.
    std::vector<std::string> store_lines(size_t n)
    {
        // Sends what is queued, pauses included, but gives up after 100 rounds so that a queue
        // that never empties can't hang the test.
        for (int i = 0; i < 100 && Net_QueuedLines() > 0; i++)
            Net_SendCommandQueue();
        std::string buf;
        // Waits for n complete lines or the time limit. On a timeout the caller gets fewer lines
        // and its comparison fails, showing what did arrive.
        testsupport::recv_until(
            daemon.text(), buf, [&](const std::string &t) { return size_t(std::count(t.begin(), t.end(), '\n')) >= n; },
            15000);
        std::vector<std::string> out;
        // Splits at the line ends and drops an unfinished rest. Lines beyond n that came in the
        // same read are returned too, so an extra command isn't hidden.
        size_t p;
        while ((p = buf.find('\n')) != std::string::npos) {
            out.push_back(buf.substr(0, p));
            buf.erase(0, p + 1);
        }
        return out;
    }
    static void answer_yes()
    {
        // Window 5 is the question whether to overwrite.
        ASSERT_EQ(GetWindow(), 5);
        ASSERT_NE(popup::QuitFunc, nullptr);
        // In this popup 0 is the answer that goes ahead, unlike the folder page's pane, where 1
        // does.
        popup::QuitFunc(0);
    }
};

TEST_F(StorePage, NameKeyboardStoresUnderTheMainName)
{
    bank(256);
    open(kFreezePage);
    take();
    press("LOCAL@Frame Memory@Edit@Freeze@Store");
    ASSERT_EQ(GetWindow(), 3);
    // Eight characters without the leading M, which the store adds: "news" becomes Mnews.
    EXPECT_EQ(InputMax, 8);
    type_name("news");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(puts(take()), std::vector<std::string>{"put Frame Mem@Edit@Freeze@StoreV3#Mnews,0,0"});
    // A single channel of PROC2 leaves the second field empty.
    lmsg(LMSG_FMSELCHANGE, 3);
    take();
    // Called directly, the store skips the keyboard but checks the name in the same way.
    EXPECT_EQ(freeze_store_exec("news"), 0);
    EXPECT_EQ(puts(take()), std::vector<std::string>{"put Frame Mem@Edit@Freeze@StoreV3#Mnews,,0"});
    // In pair mode PROC1 stores the pair.
    channel(3, true);
    take();
    EXPECT_EQ(freeze_store_exec("news"), 0);
    EXPECT_EQ(puts(take()), std::vector<std::string>{"put Frame Mem@Edit@Freeze@StoreV3#Mnews,0,0"});
}

TEST_F(StorePage, ExistingNamesAskBeforeTheyAreOverwritten)
{
    bank(256);
    // Two unrelated registers, a main without a sub and a sub without a main, so that each kind of
    // clash can be met alone.
    store({{1, "Mlogo"}, {2, "Sbug"}});
    open(kFreezePage);
    take();
    // The main name exists: the question, then the old one deleted first.
    EXPECT_EQ(freeze_store_exec("logo"), 1);
    EXPECT_EQ(GetWindow(), 5);
    EXPECT_STREQ(popup::Caption, "Store");
    EXPECT_TRUE(puts(take()).empty());
    answer_yes();
    // The old register has to be deleted before the store, or the new picture would be asked for
    // while its name is still taken.
    EXPECT_EQ(store_lines(2), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mlogo",
                                                        "put Frame Mem@Edit@Freeze@StoreV3#Mlogo,0,0"}));
    // Only the sub name exists: a single channel overwrites it unasked.
    Window_Reset();
    // A single channel writes only Mbug, yet the left-over Sbug is deleted as well, so the new
    // main doesn't end up paired with an old sub.
    EXPECT_EQ(freeze_store_exec("bug"), 0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(store_lines(2), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Sbug",
                                                        "put Frame Mem@Edit@Freeze@StoreV3#Mbug,0,0"}));
    // A pair asks for it.
    channel(0, true);
    take();
    // The pair would write Sbug itself, so here the clash needs an answer before anything is sent.
    EXPECT_EQ(freeze_store_exec("bug"), 1);
    EXPECT_EQ(GetWindow(), 5);
    EXPECT_TRUE(puts(take()).empty());
}

TEST_F(StorePage, DualLinkNamesCarryTheSuffixButTheStoreDoesNot)
{
    bank(256);
    // The existing names already carry the suffix A. Storing "clip" has to find them, although
    // neither equals Mclip or Sclip.
    store({{1, "MclipA"}, {2, "SclipA"}});
    dual_link(2);
    open(kFreezePage);
    ASSERT_TRUE(isDualProc_DualLink() || isSingleProc_DualLink());
    take();
    press("LOCAL@Frame Memory@Edit@Freeze@Store");
    ASSERT_EQ(GetWindow(), 3);
    // One of the eight characters is kept for the suffix, so the keyboard takes seven.
    EXPECT_EQ(InputMax, 7);
    Window_Reset();
    EXPECT_EQ(freeze_store_exec("clip"), 1);
    answer_yes();
    // Both suffixed registers are deleted although only a single channel is selected, while the
    // store command names plain Mclip.
    EXPECT_EQ(store_lines(3),
              (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#MclipA",
                                        "put Frame Mem@File@Delete Thumbnail@Single#SclipA",
                                        "put Frame Mem@Edit@Freeze@StoreV3#Mclip,0,0"}));
    dual_link(0);
}

TEST_F(StorePage, BadNamesAndAFullStoreAreRefused)
{
    // Two registers with one in use leave exactly one free: enough for a single channel and one
    // short for a pair.
    bank(2);
    store({{1, "Ma"}});
    open(kFreezePage);
    take();
    // Nothing left after cleaning (a control character ends the name):
    // "Invalid Name".
    for (const char *name : {"", "\x01" "abc", "\x80", "\n"}) {
        // Closes the previous name's window, so that window 4 below belongs to this name. The
        // second name is written as two literals because a, b and c are hex digits and would
        // otherwise be read into the escape before them.
        Window_Reset();
        EXPECT_EQ(freeze_store_exec(name), -1) << name;
        EXPECT_EQ(GetWindow(), 4) << name;
        EXPECT_STREQ(popup::Caption, "Invalid Name");
    }
    Window_Reset();
    // A null name is refused like an empty one.
    EXPECT_EQ(freeze_store_exec(nullptr), -1);
    // Characters a register name may not hold become "_".
    EXPECT_EQ(freeze_store_exec("a b*"), 0);
    // The space and the star are each replaced, so the name keeps its length: "a b*" becomes
    // "a_b_".
    EXPECT_EQ(puts(take()), std::vector<std::string>{"put Frame Mem@Edit@Freeze@StoreV3#Ma_b_,0,0"});
    // Longer than the keyboard allows: refused with a log line.
    Window_Reset();
    EXPECT_EQ(freeze_store_exec("abcdefghijklmnopqrstuvwxyz0123456789"), -1);
    // A name that is too long isn't cut to fit: nothing opens on the screen and the reason goes to
    // the log.
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_NE(log().find("is longer than 8 characters"), std::string::npos);
    // One register free: a pair needs two.
    EXPECT_EQ(freeze_store_exec("b"), 0);
    take();
    channel(0, true);
    take();
    Window_Reset();
    // The name that a single channel could store is stopped by the count in pair mode, 1 free
    // against 2 needed. The result is 1 as for a question, but window 4 is a plain message.
    EXPECT_EQ(freeze_store_exec("b"), 1);
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_STREQ(popup::Caption, "Store");
    EXPECT_TRUE(puts(take()).empty());
}

TEST_F(CompositePage, ButtonsAndKnobsOfCompositeAndInputAdjust)
{
    open(kCompositePage);
    channel(1, false);
    EXPECT_EQ(path(17), "Frame Mem@Edit@Composite@Edit Enable@PROC2");
    EXPECT_EQ(path(19), "Frame Mem@Edit@Composite@Frgd Color@PROC2");
    EXPECT_EQ(path(20), "Frame Mem@Edit@Composite@Bkgd Black@PROC2");
    EXPECT_EQ(path(33), "Frame Mem@Edit@Composite@Type@PROC2");
    // The type buttons share one command path and differ in their argument, so the argument is
    // checked too.
    EXPECT_STREQ(BT_Find(33)->argument[0], "Ptrn Key");
    EXPECT_STREQ(BT_Find(36)->argument[0], "NAM");
    EXPECT_EQ(path(53), "LOCAL@Frame Memory@Edit@Composite@Store");
    // The composite page has no Freeze & Store button.
    EXPECT_EQ(BT_Find(54), nullptr);
    channel(3, true);
    // In pair mode Edit Enable and Type go to PROC1, while Frgd Color stays with PROC2, the
    // processor of channel 3.
    EXPECT_EQ(path(17), "Frame Mem@Edit@Composite@Edit Enable@PROC1");
    EXPECT_EQ(path(19), "Frame Mem@Edit@Composite@Frgd Color@PROC2");
    EXPECT_EQ(path(35), "Frame Mem@Edit@Composite@Type@PROC1");
    take();
    touch_button(34);
    take();
    // The Ext Key button itself addresses PROC1 in pair mode, but its knobs belong to the
    // channel's own PROC2.
    EXPECT_TRUE(sent_line("add Frame Mem@Edit@Composite@Type@Ext Key@Key Clip@PROC2"));
    EXPECT_TRUE(sent_line("add Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC2"));
    // Input Adjust: the Box Mask of the channel's own processor whatever the link.
    open(kInputAdjPage);
    notify("Frame Mem@Edit@Freeze@Mask Link#true");
    channel(1, false);
    // On the Freeze/Store page the same link would have moved this button to PROC1.
    EXPECT_EQ(path(35), "Frame Mem@Edit@Freeze@Box Mask@PROC2");
    EXPECT_EQ(path(33), "Frame Mem@Edit@Freeze@Video Process@PROC2");
    EXPECT_EQ(path(36), "Frame Mem@Edit@Freeze@Mask Link");
    touch_button(35);
    take();
    EXPECT_TRUE(sent_line("add Frame Mem@Edit@Freeze@Box Mask@Top@PROC2"));
    EXPECT_EQ(BT_Find(21), nullptr);
}

TEST_F(CompositePage, GreyingFollowsEditEnableAndExtKeyNeedsThePair)
{
    open(kCompositePage);
    // Freeze Enable is not this page's.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    // Composite editing has its own enable. If Freeze Enable were taken for it, the buttons would
    // open while editing is off.
    EXPECT_EQ(pc_fmem2_composite_state(0)->enable, 0);
    notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#false");
    EXPECT_EQ(greyed(19), 1);
    EXPECT_EQ(greyed(49), 1);
    EXPECT_EQ(greyed(34), 1);
    notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
    // The freeze reports do count here: the same Frame line that drives the Freeze/Store page sets
    // the mode of the composite state.
    notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
    EXPECT_EQ(pc_fmem2_composite_state(0)->enable, 1);
    EXPECT_EQ(pc_fmem2_composite_state(0)->mode, 1);
    EXPECT_EQ(greyed(19), 0);
    EXPECT_EQ(greyed(51), 0);
    EXPECT_EQ(greyed(53), 0);
    channel(0, true);
    notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
    // Edit Enable and pair mode are now both on, which is what opens Ext Key.
    EXPECT_EQ(greyed(34), 0);
    EXPECT_EQ(greyed(52), 0);
}

// Freeze & Store stores after any freeze the menu sends, so Undo and Store
// stay greyed on the composite pages too while it is on; switching it off
// is the Freeze/Store page's alone.
TEST_F(CompositePage, FreezeAndStoreGreysUndoAndStoreHereToo)
{
    for (uint32_t page : {kCompositePage, kInputAdjPage}) {
        SCOPED_TRACE(page);
        // Both globals outlast a page, so each round starts from known values: Freeze & Store off
        // and room for any store.
        GL_FreezeStore = 0;
        SYS_StoreFree = 10;
        open(page);
        notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
        notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
        notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
        // Undo and Store are shown open first, so the grey below can only come from the flag.
        EXPECT_EQ(greyed(52), 0);
        EXPECT_EQ(greyed(53), 0);
        // The flag is set by hand, and the repeated Undo report makes the page take notice of it.
        GL_FreezeStore = 1;
        notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
        EXPECT_NE(greyed(52), 0);
        EXPECT_NE(greyed(53), 0);
        // Off stays open, so a running freeze can still be ended.
        EXPECT_EQ(greyed(51), 0);
        // No room left: Store greys, Freeze & Store stays as it is.
        SYS_StoreFree = 0;
        notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
        // Without room the Freeze/Store page would clear this flag; here it must survive.
        EXPECT_EQ(GL_FreezeStore, 1);
        GL_FreezeStore = 0;
        SYS_StoreFree = 10;
        notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
        // With the flag off and room again both buttons open, so the grey was not a lasting state
        // of the page.
        EXPECT_EQ(greyed(52), 0);
        EXPECT_EQ(greyed(53), 0);
        open(0x25110000);
        take();
    }
}

TEST_F(CompositePage, WithoutCompositingEverythingButPairIsGreyed)
{
    for (int type : {512, 1024}) {
        SCOPED_TRACE(type);
        // The type is set before the page opens, since the page chooses its commands and
        // subscriptions at creation.
        SYS_RefSwrType = type;
        open(kCompositePage);
        std::vector<std::string> s = take();
        EXPECT_FALSE(sent_line("add Frame Mem@Folder@Freeze Folder Set"));
        // Any non-zero value counts as greyed here, so the check is "not 0" rather than 1.
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50, 51, 52, 53})
            EXPECT_NE(greyed(id), 0) << id;
        EXPECT_EQ(greyed(1), 0);
        // The command shrinks to a bare LOCAL without a processor.
        EXPECT_EQ(path(17), "LOCAL");
        notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
        // Even a report that editing is enabled must not open the buttons.
        EXPECT_NE(greyed(19), 0);
        open(0x25110000);
        take();
        // The folder was never subscribed, so leaving the page must not remove it either.
        EXPECT_FALSE(sent_line("remove Frame Mem@Folder@Freeze Folder Set"));
        // Starts the second type with an empty record; the absence checks would otherwise also
        // search the first type's lines.
        all_.clear();
    }
}

TEST_F(FreezePage, PageMatchesTheReference)
{
    // The reference was drawn with this font, so it must be in use before the page draws its text.
    ASSERT_TRUE(FontAccess::use_real_font());
    folders({{1, "Logos"}, {2, "News"}, {3, "Sports"}});
    open(kFreezePage);
    // The picture shows a working state: PROC1 enabled and frozen by frame, Video Process on and
    // folder 2 amber. A change to any of these reports needs a new reference.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Video Process@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
    notify("Frame Mem@Folder@Freeze Folder Set#2");
    for (int i = 0; i < 5; i++)
        tick(200);
    // The corners are inclusive, so 0 to 799 by 0 to 599 is the full 800 x 600 screen, and not one
    // differing pixel is accepted.
    EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, "freeze_page"), 0)
        << "the Freeze/Store page differs from tests/qx2/refs/freeze_page.png";
}

} // namespace
