// The recorder backup page 2564.0 and restore page 2565.0 with a scripted
// peer: subscriptions, which buttons may be used (model, channel, extended
// capacity, dual operation, File Name Data), the exclusive toggles, the
// preparation counted from the elapsed time the panes report, the
// commands of each stage, progress and post-process, cancels, the result
// codes' texts and reports that are refused.
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/pc_fm2_recorder.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm2_still_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives the backup and restore pages through button presses, pane messages and reported lines,
// then checks the commands sent, the open panes and the state kept by fmrecorder. A backup passes
// through preparing, a yes/no question, executing and post-process panes to a completion message;
// a restore starts at the question. Pane ids in the state tell which stage is open, with 0 for
// none. Toggles and stage state outlive a page change, so cases that need a fresh run call
// fmrecorder::reset() first, and often Pane_Reset() as well.
constexpr uint32_t kBackupPage = 0x25640000, kRestorePage = 0x25650000;
// The tests append three fields: the channel counted from 0, the bank (0 Clip/Still, 1 Ext Clip)
// and the stage (0 prepare, 1 execute). "5,0,1" thus executes a Clip/Still backup on the sixth
// channel. The reported result line repeats these fields and adds a code.
constexpr char kPrepare[] = "put 16@Frame Mem@External Device@Backup to DDR/VTR#";
constexpr char kBackupCancel[] = "put 16@Frame Mem@External Device@Backup to DDR/VTR Cancel#";
constexpr char kRestoreCancel[] = "put 16@Frame Mem@External Device@Restore from DDR/VTR Cancel#";

// Fixture that stands in for the operator, the clock and the switcher: press and answer act on
// buttons and panes, elapse advances the preparation, and notify brings in reported lines.
class RecorderPages : public fm2_still_kit::StillPageTest {
protected:
    void SetUp() override
    {
        // The base is set up first because extended() below already sends a report through notify.
        // The values that follow let Ext Clip be used and give the short preparation limit of
        // 10000 ms.
        StillPageTest::SetUp();
        fmrecorder::reset();
        SYS_StoreFree2 = 100;
        SYS_RefSwrSignalFormat = 1;
        SYS_DualProc = 0;
        extended(true);
    }
    void TearDown() override
    {
        StillPageTest::TearDown();
        fmrecorder::reset();
        SYS_StoreFree2 = 0;
        SYS_RefSwrSignalFormat = 0;
        SYS_DualProc = 0;
        // SetUp doesn't touch the model or the device number, so a test that changes them relies
        // on these two lines to keep them out of the next test.
        SYS_RefSwrType = 0;
        GL_DeviceNo = -1;
    }
    static void extended(bool on) { notify(std::string("Frame Mem@Status@Extended Capacity#") + (on ? "1" : "0")); }
    static fmrecorder::State st() { return fmrecorder::state(); }
    // No real time passes: the milliseconds are handed over in the message and the preparation
    // adds them up. Two calls of 5000 count as 10000.
    static void elapse(int ms) { SendMessage(MSG_PANEDONE, ms, 0, 0, 0); }
    // The operator's answer on a pane that the page opened.
    static void answer(int pane, int button)
    {
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_NE(pane, 0);
        // The pane is closed before its quit message is sent, so the page handles the answer with
        // the pane already gone. Button 1 is Yes and 2 is No on a question; on an executing pane
        // button 1 cancels the run.
        Pane_Quit(pane);
        lmsg(LMSG_PANEQUIT, pane, button);
    }
    // Id 0 means that no pane is open for the stage, so it gives nullptr without a search.
    static const PaneNode *pane(int id) { return id ? Pane_Find(id) : nullptr; }
    static std::string text_of(int id)
    {
        const PaneNode *p = pane(id);
        return p && p->text ? p->text : "(none)";
    }
    // The newest message pane: its title, icon and text.
    static std::string last_message()
    {
        // The highest id counts as the newest, whatever the order of the list. The result joins
        // title, icon and text with bars, for example "Restore|0|Restore was Completed.", so that
        // one comparison covers all three.
        const PaneNode *found = nullptr;
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->kind == PANE_MESSAGE && (!found || p->id > found->id))
                found = p;
        if (!found)
            return "(none)";
        return std::string(found->title ? found->title : "") + "|" + std::to_string(found->f[0]) + "|" +
               (found->text ? found->text : "");
    }
    static int message_count()
    {
        int n = 0;
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            n += p->kind == PANE_MESSAGE;
        return n;
    }
    static int percent(int id)
    {
        const PaneNode *p = pane(id);
        // The same field f[0] that holds the icon of a message pane holds the percentage of a
        // progress pane. A missing pane gives -1, which can't be taken for a progress of 0.
        return p ? p->f[0] : -1;
    }
    // Backup page open, Clip/Still on, Backup Start pressed.
    void prepare()
    {
        // Passing through another page first makes the backup page be entered anew even when it is
        // already shown.
        open(0x25000000);
        open(kBackupPage);
        // This press toggles, so prepare() needs Clip/Still to be off beforehand. With a kept "on"
        // it would switch the bank off and leave Backup Start greyed.
        press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still");
        press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start");
        ASSERT_NE(st().preparing_pane, 0);
    }
    // Prepared, the wait over and Yes answered: the play-out runs.
    void execute()
    {
        prepare();
        // One millisecond past the limit is needed, because at exactly the limit the preparation
        // still counts and there is no question to answer yet.
        elapse(fmrecorder::preparing_limit() + 1);
        answer(st().yesno_pane, 1);
        ASSERT_NE(st().executing_pane, 0);
    }
    // The tests give the value with a leading space, which isn't part of the name: " TAPE0001" is
    // stored as TAPE0001.
    void file_name_data(const std::string &value) { notify("16@Frame Mem@External Device@File Name Data#" + value); }
    // Restore page open with a File Name Data and Clip/Still on.
    void restore_ready()
    {
        open(kRestorePage);
        // The name has to arrive before the press, since Clip/Still stays greyed on the restore
        // page without File Name Data.
        file_name_data(" TAPE0001");
        press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still");
    }
};

TEST_F(RecorderPages, BackupPageSubscribesAndStartsWithNothingEnabled)
{
    open(kBackupPage);
    EXPECT_TRUE(was_sent("add 16@Frame Mem@External Device@Backup to DDR/VTR"));
    EXPECT_TRUE(was_sent("add 16@Frame Mem@External Device@File Name Data"));
    // On this page 17 is Clip/Still, 18 Ext Clip, 19 Backup Start and 51 the way to page 7153.0.
    // The numbers 19 and 51 belong to other buttons on the restore page.
    EXPECT_EQ(BT_GetStatus(17), fmrecorder::kOff);
    EXPECT_EQ(BT_GetStatus(18), fmrecorder::kOff);
    EXPECT_EQ(greyed(17), 0);
    EXPECT_EQ(greyed(18), 0);
    EXPECT_EQ(greyed(19), 1) << "nothing to back up";
    EXPECT_EQ(greyed(51), 0);
    EXPECT_EQ(command(51), "#71530000");
    // -1 means that no preparation is being counted; a started one begins at 0.
    EXPECT_EQ(st().preparing_wait, -1);
    tick();
    // The arrow between the steps is drawn.
    EXPECT_NE(screen.pixel(245 + 10, 465 + 10), 0u);
    open(0x25000000);
    EXPECT_TRUE(was_sent("remove 16@Frame Mem@External Device@Backup to DDR/VTR"));
    EXPECT_TRUE(was_sent("remove 16@Frame Mem@External Device@File Name Data"));
}

TEST_F(RecorderPages, EnableTogglesAreExclusiveAndKeptAcrossPages)
{
    open(kBackupPage);
    // Called only to take away the lines collected so far, so that the later check sees what the
    // presses themselves sent.
    puts();
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still");
    EXPECT_EQ(BT_GetStatus(17), fmrecorder::kOn);
    EXPECT_EQ(greyed(19), 0);
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip");
    EXPECT_EQ(BT_GetStatus(17), fmrecorder::kOff);
    EXPECT_EQ(BT_GetStatus(18), fmrecorder::kOn);
    EXPECT_EQ(greyed(19), 0);
    EXPECT_TRUE(puts().empty()) << "the toggles send nothing";
    open(0x25000000);
    open(kBackupPage);
    EXPECT_EQ(BT_GetStatus(18), fmrecorder::kOn) << "kept";
    puts();
    // Pressing the toggle that is on switches it off, so both may be off at once. Backup Start is
    // then greyed, as no bank is chosen.
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip");
    EXPECT_EQ(BT_GetStatus(18), fmrecorder::kOff);
    EXPECT_EQ(greyed(19), 1);
    EXPECT_TRUE(puts().empty()) << "the toggles send nothing";
}

// Ext Clip needs extended capacity and a channel that the model allows for it. The channel counts
// from 0, so FM3 is 2, which is refused on model 16, while FM8 as 7 is accepted on model 64. Both
// pages must give the same result for each case.
TEST_F(RecorderPages, ExtClipFollowsModelChannelAndCapacity)
{
    struct Case {
        const char *what;
        int model, channel;
        bool capacity;
        int state; // of Ext Clip: 0 usable, 1 greyed, 2 hidden
    } cases[] = {
        {"model 16, channel FM1", 16, 0, true, 0},
        {"model 16, channel FM2", 16, 1, true, 0},
        {"model 16, channel FM3", 16, 2, true, 1},
        {"model 4", 4, 0, true, 1},
        {"model 64, channel FM8", 64, 7, true, 0},
        {"no extended capacity", 16, 0, false, 1},
        {"model 256 hides it", 256, 0, false, 2},
    };
    for (const Case &c : cases) {
        for (uint32_t page : {kBackupPage, kRestorePage}) {
            SCOPED_TRACE(std::string(c.what) + (page == kBackupPage ? " (backup)" : " (restore)"));
            // Toggles survive page changes, so without this reset an Ext Clip left on by the
            // previous case would be switched off by the press below.
            fmrecorder::reset();
            SYS_RefSwrType = c.model;
            DEV_Swr[0].model = c.model;
            extended(c.capacity);
            GL_DeviceNo = c.channel;
            // The model, capacity and channel are set before the page is entered, because the
            // state of the buttons is checked right after opening.
            open(0x25000000);
            open(page);
            // Without a name the restore page greys Ext Clip anyway, which would hide the effect
            // of the model, channel and capacity.
            if (page == kRestorePage)
                file_name_data(" TAPE");
            const char *ext = page == kBackupPage ? "LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip"
                                                  : "LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip";
            int id = page == kBackupPage ? 18 : 50;
            // Confirms that the page really took its channel from GL_DeviceNo; otherwise the
            // expected state below would be tested for the wrong channel.
            ASSERT_EQ(FM2_GetSelect(), c.channel);
            EXPECT_EQ(greyed(id), c.state);
            if (c.state == 0) {
                press(ext);
                EXPECT_EQ(BT_GetStatus(id), fmrecorder::kOn);
            } else {
                EXPECT_EQ(BT_GetStatus(id), fmrecorder::kOff);
            }
            // With Ext Clip hidden, the first toggle is the only one left and its caption names
            // the whole function instead of one bank.
            if (c.model == 256) {
                int first = page == kBackupPage ? 17 : 49;
                const ButtonEntry *b = BT_Find(first);
                ASSERT_NE(b, nullptr);
                EXPECT_STREQ(b->caption, page == kBackupPage ? "Backup\nEnable" : "Restore\nEnable");
                EXPECT_STREQ(b->group, "");
            }
        }
    }
}

TEST_F(RecorderPages, ChannelChangeTakesExtClipAway)
{
    open(kBackupPage);
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip");
    EXPECT_EQ(BT_GetStatus(18), fmrecorder::kOn);
    // The switcher reports another output pair chosen.
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    // The pair FM3&4 is selected by its first channel, counted from 0, hence 2. That channel can't
    // use Ext Clip on this model.
    ASSERT_EQ(FM2_GetSelect(), 2);
    EXPECT_EQ(greyed(18), 1);
    EXPECT_EQ(BT_GetStatus(18), fmrecorder::kOff);
    // The kept state is cleared along with the button, not just its display, so Backup Start has
    // no chosen bank and is greyed too.
    EXPECT_EQ(st().backup_extclip, fmrecorder::kOff);
    EXPECT_EQ(greyed(19), 1);
}

TEST_F(RecorderPages, DualOperationDisablesEveryButton)
{
    struct Case {
        const char *what;
        int dual_proc, link;
    } cases[] = {{"dual processor", 1, 0}, {"single-processor dual link", 0, 1}, {"dual-processor dual link", 0, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t page : {kBackupPage, kRestorePage}) {
            // The page manager keeps the frame-memory pages away in
            // single-processor dual link: the operation changes while the
            // page is shown, and the next channel change applies it.
            open(0x25000000);
            open(page);
            if (page == kRestorePage)
                file_name_data(" TAPE");
            // A bank is switched on first so that the start button is usable. Only then does its
            // greying below show the effect of dual operation.
            press(page == kBackupPage ? "LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still"
                                      : "LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still");
            SYS_DualProc = c.dual_proc;
            dual_link(c.link);
            // Changing the variables alone doesn't redraw the buttons; this message makes the page
            // work out their states again.
            lmsg(LMSG_FMSELCHANGE, 0);
            for (int id : page == kBackupPage ? std::vector<int>{17, 18, 19, 51} : std::vector<int>{19, 49, 50, 51, 52, 53})
                EXPECT_EQ(greyed(id), 1) << id;
            SYS_DualProc = 0;
            dual_link(0);
            lmsg(LMSG_FMSELCHANGE, 0);
            // Start comes back without another press, which shows that dual operation greys the
            // buttons but doesn't drop the chosen bank.
            EXPECT_EQ(greyed(page == kBackupPage ? 19 : 53), 0) << "usable again";
            // The bank toggle is still on here, and the next pass would switch it off with its
            // press.
            fmrecorder::reset();
        }
    }
}

// Only the bank that is switched on counts. One free still register with 100 free in the extended
// bank is refused for Clip/Still, and exactly two free ones are enough.
TEST_F(RecorderPages, BackupStartNeedsTwoFreeRegistersOfTheChosenBank)
{
    struct Case {
        const char *toggle;
        int free_still, free_ext;
        bool runs;
        const char *line;
    } cases[] = {
        {"Clip/Still", 2, 0, true, "0,0,0"},
        {"Clip/Still", 1, 100, false, nullptr},
        {"Ext Clip", 100, 1, false, nullptr},
        {"Ext Clip", 0, 2, true, "0,1,0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.toggle) + " " + std::to_string(c.free_still) + "/" + std::to_string(c.free_ext));
        fmrecorder::reset();
        // A refused case leaves its message pane open, and last_message() or the pane checks of
        // the next case could pick it up.
        Pane_Reset();
        SYS_StoreFree = c.free_still;
        SYS_StoreFree2 = c.free_ext;
        open(0x25000000);
        open(kBackupPage);
        puts();
        press((std::string("LOCAL@Frame Mem@Ext Dev@Backup DDR@") + c.toggle).c_str());
        press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start");
        std::vector<std::string> p = puts();
        if (c.runs) {
            EXPECT_EQ(p, std::vector<std::string>{std::string(kPrepare) + c.line});
            EXPECT_EQ(text_of(st().preparing_pane), "Preparing now ...");
            // 0 marks a preparation that has just begun, as opposed to -1 for none. The remaining
            // part stands at 100 because nothing has been played out.
            EXPECT_EQ(st().preparing_wait, 0);
            EXPECT_EQ(st().backup_remain, 100);
        } else {
            // The check comes before any command, so a refusal leaves the switcher untouched and
            // opens only the message.
            EXPECT_TRUE(p.empty());
            EXPECT_EQ(last_message(),
                      "Backup|2|Cannot be executed.\n\nThis function requires two frames of\nframe memory.");
            EXPECT_EQ(st().preparing_pane, 0);
        }
    }
}

// The limit is 10000 ms for signal format 1 and 20000 ms for 0. The percentage is the elapsed
// share of it: 5000 of 10000 gives 50.
TEST_F(RecorderPages, PreparationTimeFollowsTheSignalFormat)
{
    struct Case {
        int signal_format, limit;
    } cases[] = {{1, 10000}, {0, 20000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.signal_format);
        fmrecorder::reset();
        Pane_Reset();
        SYS_RefSwrSignalFormat = c.signal_format;
        EXPECT_EQ(fmrecorder::preparing_limit(), c.limit);
        prepare();
        int prep = st().preparing_pane;
        elapse(c.limit / 2);
        EXPECT_EQ(percent(prep), 50);
        elapse(c.limit / 2);
        EXPECT_EQ(st().yesno_pane, 0) << "at the limit the count goes on";
        EXPECT_EQ(percent(prep), 100);
        // Any time beyond the limit ends the wait: the counter returns to -1, the preparing pane
        // closes and the question opens in its place.
        elapse(10);
        EXPECT_EQ(st().preparing_wait, -1);
        EXPECT_EQ(st().preparing_pane, 0);
        ASSERT_NE(st().yesno_pane, 0);
        EXPECT_EQ(text_of(st().yesno_pane),
                  "Are you sure you want to backup?\n\nPlease start recording on DDR/VTR before\npressing 'Yes' button.");
        // The preparing pane is gone, not left under the question.
        EXPECT_EQ(Pane_Find(prep), nullptr);
    }
}

TEST_F(RecorderPages, BackupRunsToItsCompletionMessage)
{
    // A model and channel other than the defaults show that the first field of the commands
    // follows the selected channel; GL_DeviceNo 5 gives "5,0,0" and then "5,0,1".
    SYS_RefSwrType = 64;
    DEV_Swr[0].model = 64;
    GL_DeviceNo = 5;
    execute();
    EXPECT_TRUE(was_sent(std::string(kPrepare) + "5,0,0"));
    EXPECT_TRUE(was_sent(std::string(kPrepare) + "5,0,1"));
    EXPECT_EQ(st().select, 5);
    int exec = st().executing_pane;
    EXPECT_EQ(text_of(exec), "Executing now ...");
    notify("16@Frame Mem@External Device@Backup to DDR/VTR#5,0,1,0");
    EXPECT_EQ(st().executing_pane, exec) << "a code of 0 changes nothing";
    // The second field is what remains, while the pane shows what is done: 70 remaining gives 30
    // percent.
    notify("16@Frame Mem@External Device@Progress Backup to DDR/VTR#1,70,0");
    EXPECT_EQ(percent(exec), 30);
    EXPECT_EQ(st().backup_remain, 70);
    // Nothing remaining ends the play-out. The executing pane closes, the post-process pane opens,
    // and the remaining value goes back to 100 for this new stage.
    notify("16@Frame Mem@External Device@Progress Backup to DDR/VTR#1,0,0");
    EXPECT_EQ(st().executing_pane, 0);
    EXPECT_EQ(Pane_Find(exec), nullptr);
    int post = st().postprocess_pane;
    EXPECT_EQ(text_of(post), "Please wait for a while.");
    EXPECT_EQ(st().backup_remain, 100);
    // The post-process line has the same name for backup and restore, so the open stage decides
    // which of them it belongs to.
    notify("16@Frame Mem@Progress Post-Process#1,40,0");
    EXPECT_EQ(percent(post), 60);
    EXPECT_EQ(message_count(), 0);
    notify("16@Frame Mem@Progress Post-Process#1,0,0");
    EXPECT_EQ(st().postprocess_pane, 0);
    EXPECT_EQ(last_message(), "Backup|0|Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)");
    // Completion switches the bank off, so another backup needs a new choice before Backup Start
    // can be used.
    EXPECT_EQ(BT_GetStatus(17), fmrecorder::kOff);
    EXPECT_EQ(st().backup_clipstill, fmrecorder::kOff);
    EXPECT_EQ(greyed(19), 1);
    notify("16@Frame Mem@External Device@File Name Data# FM000012");
    EXPECT_STREQ(LS_GetData(1, 0, 0), "FM000012");
}

TEST_F(RecorderPages, NoAtTheQuestionCancelsWithoutCompletion)
{
    prepare();
    elapse(fmrecorder::preparing_limit() + 1);
    // Drops the prepare command, leaving only what the answer sends.
    puts();
    // No still sends a cancel, because the switcher was already told to prepare when Backup Start
    // was pressed. The post-process pane then waits for the switcher to finish.
    answer(st().yesno_pane, 2);
    EXPECT_EQ(puts(), std::vector<std::string>{kBackupCancel});
    // This flag is what separates a cancelled run from a finished one: the end of the post-process
    // closes the pane in both cases but gives the completion message only without it.
    EXPECT_EQ(st().backup_cancel, 1);
    int post = st().postprocess_pane;
    EXPECT_EQ(text_of(post), "Please wait for a while.");
    notify("16@Frame Mem@Progress Post-Process#1,0,0");
    EXPECT_EQ(st().postprocess_pane, 0);
    EXPECT_EQ(message_count(), 0) << "a cancelled run is not completed";
}

TEST_F(RecorderPages, CancelDuringExecutionGivesNoCompletion)
{
    execute();
    puts();
    int exec = st().executing_pane;
    // On the executing pane button 1 is the cancel, unlike the question, where it means Yes.
    answer(exec, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{kBackupCancel});
    EXPECT_EQ(st().executing_pane, 0);
    ASSERT_NE(st().postprocess_pane, 0);
    // A late progress report of the play-out opens no second pane.
    int post = st().postprocess_pane;
    notify("16@Frame Mem@External Device@Progress Backup to DDR/VTR#1,0,0");
    EXPECT_EQ(st().postprocess_pane, post);
    int progress_panes = 0;
    for (const PaneNode *p = PaneRoot; p; p = p->next)
        progress_panes += p->kind == PANE_PROGRESS;
    // The one progress pane left is the post-process. A second would mean that the late report was
    // taken for the normal end of the play-out.
    EXPECT_EQ(progress_panes, 1);
    notify("16@Frame Mem@Progress Post-Process#1,0,0");
    EXPECT_EQ(message_count(), 0);
    EXPECT_EQ(st().postprocess_pane, 0);
}

// Each code is tried in both stages that can receive it. Codes such as -51 report a success with a
// remark and have icon 1, yet they close the stage like an error. -30 has no text of its own and
// gets the general one.
TEST_F(RecorderPages, ErrorsCloseTheirStageWithTheirText)
{
    struct Case {
        int code, icon;
        const char *text;
    } cases[] = {
        {-1, 2, "ERROR (-1)."},
        {-5, 2, "FM DDR/VTR Backup/Restore is running (-5)."},
        {-13, 2, "Backup failed, bad Clip id (-13) ."},
        {-22, 2, "Prepare failed, because there is clip\nplaying (-22)."},
        {-51, 1, "Success!! But some still files had been\nrenamed because the same file name\nalready existed (-51)!"},
        {-30, 2, "ERROR (-30)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // During the preparation: the count stops.
        fmrecorder::reset();
        Pane_Reset();
        prepare();
        elapse(1000);
        int prep = st().preparing_pane;
        notify("16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0," + std::to_string(c.code));
        EXPECT_EQ(st().preparing_pane, 0);
        EXPECT_EQ(Pane_Find(prep), nullptr);
        EXPECT_EQ(st().preparing_wait, -1);
        EXPECT_EQ(last_message(), "Backup|" + std::to_string(c.icon) + "|" + c.text);
        // Far beyond either preparation limit, so a count that had merely been hidden would open
        // the question here.
        elapse(60000);
        EXPECT_EQ(st().yesno_pane, 0) << "no question after an error";
        // During the play-out.
        fmrecorder::reset();
        Pane_Reset();
        execute();
        // The third field is 1 as in the execute command; the preparation above was answered with
        // 0.
        notify("16@Frame Mem@External Device@Backup to DDR/VTR#0,0,1," + std::to_string(c.code));
        EXPECT_EQ(st().executing_pane, 0);
        EXPECT_EQ(last_message(), "Backup|" + std::to_string(c.icon) + "|" + c.text);
    }
}

TEST_F(RecorderPages, CancelResultErrorClosesThePostProcess)
{
    execute();
    answer(st().executing_pane, 1);
    ASSERT_NE(st().postprocess_pane, 0);
    // A result of 0 only confirms the cancel, so the pane stays until the post-process reports its
    // end. A negative result closes it at once with its text.
    notify("16@Frame Mem@External Device@Backup to DDR/VTR Cancel#0");
    EXPECT_NE(st().postprocess_pane, 0);
    notify("16@Frame Mem@External Device@Backup to DDR/VTR Cancel#-12");
    EXPECT_EQ(st().postprocess_pane, 0);
    EXPECT_EQ(last_message(), "Backup|2|Backup failed, not prepared yet (-12).");
}

// A result line needs four decimal fields, a progress line three with the remaining part from 0 to
// 100, and a cancel result a single one. Wrong counts, letters, a number too large for an int and
// a remaining part of 101 must all leave the running backup as it was.
TEST_F(RecorderPages, MalformedReportsAreRefusedAndLogged)
{
    execute();
    int exec = st().executing_pane;
    for (const char *line : {
             "16@Frame Mem@External Device@Backup to DDR/VTR#-1",
             "16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0,-1,9",
             "16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0,x",
             "16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0,99999999999999999999",
             "16@Frame Mem@External Device@Backup to DDR/VTR#",
             "16@Frame Mem@External Device@Progress Backup to DDR/VTR#1,0",
             "16@Frame Mem@External Device@Progress Backup to DDR/VTR#1,-5,0",
             "16@Frame Mem@External Device@Progress Backup to DDR/VTR#1,101,0",
             "16@Frame Mem@External Device@Progress Backup to DDR/VTR#a,b,c",
             "16@Frame Mem@External Device@Backup to DDR/VTR Cancel#-3,1",
         }) {
        SCOPED_TRACE(line);
        notify(line);
        // The run is the evidence: a negative code that was accepted would close the executing
        // pane and open a message.
        EXPECT_EQ(st().executing_pane, exec);
        EXPECT_EQ(message_count(), 0);
    }
    EXPECT_NE(log().find("is not 4 decimal fields"), std::string::npos);
    EXPECT_NE(log().find("no remaining percentage"), std::string::npos);
    // A File Name Data with a control character is refused.
    notify("16@Frame Mem@External Device@File Name Data# GOOD");
    // The final D is added separately because a hex escape takes in every hex digit after it:
    // "\x01D" would be the single character 0x1D.
    notify(std::string("16@Frame Mem@External Device@File Name Data# BA\x01") + "D");
    // A refused name doesn't clear the field; the last good one stays.
    EXPECT_STREQ(st().file_name_data, "GOOD");
}

TEST_F(RecorderPages, ReportsWithoutARunChangeNothing)
{
    open(kBackupPage);
    notify("16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0,-5");
    notify("16@Frame Mem@External Device@Progress Backup to DDR/VTR#1,0,0");
    notify("16@Frame Mem@Progress Post-Process#1,0,0");
    // Not even a message pane is open, so a backup error without a run is only logged. The same
    // code for a restore is shown further down.
    EXPECT_EQ(PaneRoot, nullptr);
    EXPECT_NE(log().find("while no backup runs"), std::string::npos);
    open(kRestorePage);
    notify("16@Frame Mem@External Device@Progress Restore from DDR/VTR#1,0,0");
    notify("16@Frame Mem@Progress Post-Process#1,0,0");
    EXPECT_EQ(PaneRoot, nullptr);
    // A restore's error is shown even when no stage waits for it.
    notify("16@Frame Mem@External Device@Restore from DDR/VTR#0,0,0,-5");
    EXPECT_EQ(last_message(), "Restore|2|FM DDR/VTR Backup/Restore is running (-5).");
}

TEST_F(RecorderPages, FileNameDataIsClearedOnEntryAndCut)
{
    open(kBackupPage);
    file_name_data(" ABCDEFGHIJ");
    EXPECT_STREQ(st().file_name_data, "ABCDEFGH");
    EXPECT_STREQ(LS_GetData(1, 0, 0), "ABCDEFGH");
    open(kRestorePage);
    // Entering a page empties the name, so a restore can't begin with one left over from the
    // backup page.
    EXPECT_STREQ(st().file_name_data, "");
    EXPECT_TRUE(was_sent("add 16@Frame Mem@External Device@Restore from DDR/VTR"));
    EXPECT_TRUE(was_sent("add 16@Frame Mem@External Device@File Name Data"));
}

TEST_F(RecorderPages, RestoreNeedsFileNameData)
{
    open(kRestorePage);
    // Here 49 is Clip/Still, 50 Ext Clip, 51 Append, 52 Replace and 53 Restore Start, while 19
    // leads to the File Name Data page.
    EXPECT_EQ(greyed(49), 1);
    EXPECT_EQ(greyed(50), 1);
    EXPECT_EQ(greyed(53), 1);
    EXPECT_EQ(greyed(19), 0) << "the File Name Data page is reachable";
    EXPECT_EQ(command(19), "#71530000");
    EXPECT_EQ(BT_GetStatus(51), fmrecorder::kOn) << "append by default";
    EXPECT_EQ(BT_GetStatus(52), fmrecorder::kOff);
    file_name_data(" TAPE0001");
    EXPECT_EQ(greyed(49), 0);
    EXPECT_EQ(greyed(50), 0);
    EXPECT_EQ(greyed(53), 1) << "nothing enabled yet";
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still");
    EXPECT_EQ(greyed(53), 0);
    // An empty name takes it away again.
    file_name_data(" ");
    // A lone space leaves an empty name once it is dropped. Restore Start is greyed again although
    // Clip/Still had been switched on.
    EXPECT_EQ(greyed(49), 1);
    EXPECT_EQ(greyed(53), 1);
}

TEST_F(RecorderPages, ExtClipRestoresOnlyByAppending)
{
    restore_ready();
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Replace");
    EXPECT_EQ(BT_GetStatus(52), fmrecorder::kOn);
    EXPECT_EQ(BT_GetStatus(51), fmrecorder::kOff);
    // Choosing Ext Clip overrides an earlier Replace: Append is switched on, Replace off and
    // greyed. Going back to Clip/Still only makes Replace usable again; it has to be pressed anew.
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip");
    EXPECT_EQ(BT_GetStatus(50), fmrecorder::kOn);
    EXPECT_EQ(BT_GetStatus(49), fmrecorder::kOff);
    EXPECT_EQ(BT_GetStatus(51), fmrecorder::kOn);
    EXPECT_EQ(BT_GetStatus(52), fmrecorder::kOff);
    EXPECT_EQ(greyed(52), 1);
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still");
    EXPECT_EQ(greyed(52), 0);
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Replace");
    EXPECT_EQ(st().restore_replace, fmrecorder::kOn);
    open(0x25000000);
    open(kRestorePage);
    EXPECT_EQ(BT_GetStatus(52), fmrecorder::kOn) << "kept";
    EXPECT_EQ(BT_GetStatus(49), fmrecorder::kOn);
}

// The fields are the channel, the bank and 1 for Append or 0 for Replace. In the last case Replace
// is pressed first and Ext Clip then forces Append, so "0,1,1" is sent.
TEST_F(RecorderPages, RestoreRunsToItsCompletionMessage)
{
    struct Case {
        const char *toggle, *type, *line;
    } cases[] = {
        {"Clip/Still", "Append", "0,0,1"},
        {"Clip/Still", "Replace", "0,0,0"},
        {"Ext Clip", "Replace", "0,1,1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        fmrecorder::reset();
        Pane_Reset();
        open(0x25000000);
        open(kRestorePage);
        file_name_data(" TAPE0001");
        press((std::string("LOCAL@Frame Mem@Ext Dev@Restore DDR@") + c.type).c_str());
        press((std::string("LOCAL@Frame Mem@Ext Dev@Restore DDR@") + c.toggle).c_str());
        puts();
        press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
        // Unlike a backup, a restore has no preparation to send: its first command goes out with
        // the Yes.
        EXPECT_TRUE(puts().empty()) << "nothing before the answer";
        int yn = st().restore_yesno_pane;
        EXPECT_EQ(text_of(yn),
                  "Are you sure you want to restore?\n\nPlease start playback on DDR/VTR\nbefore pressing 'Yes' button.");
        answer(yn, 1);
        EXPECT_EQ(puts(), std::vector<std::string>{std::string("put 16@Frame Mem@External Device@Restore from DDR/VTR#") +
                                                   c.line});
        int exec = st().restore_executing_pane;
        EXPECT_EQ(text_of(exec), "Executing now ...");
        notify("16@Frame Mem@External Device@Progress Restore from DDR/VTR#1,25,0");
        EXPECT_EQ(percent(exec), 75);
        // As with a backup, 0 remaining moves from executing to post-process, and only the end of
        // that stage gives the message.
        notify("16@Frame Mem@External Device@Progress Restore from DDR/VTR#1,0,0");
        EXPECT_EQ(st().restore_executing_pane, 0);
        ASSERT_NE(st().restore_postprocess_pane, 0);
        notify("16@Frame Mem@Progress Post-Process#1,0,0");
        EXPECT_EQ(st().restore_postprocess_pane, 0);
        EXPECT_EQ(last_message(), "Restore|0|Restore was Completed.");
        EXPECT_EQ(BT_GetStatus(49), fmrecorder::kOff);
        EXPECT_EQ(BT_GetStatus(50), fmrecorder::kOff);
        EXPECT_EQ(greyed(53), 1);
    }
}

TEST_F(RecorderPages, RestoreNoSendsNothingAndCancelStopsIt)
{
    restore_ready();
    puts();
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    // No has nothing to cancel on the switcher, so no line is sent. The bank stays on, which is
    // why Restore Start can be pressed again straight away.
    answer(st().restore_yesno_pane, 2);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(st().restore_executing_pane, 0);
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    answer(st().restore_yesno_pane, 1);
    // Takes away the restore command sent by Yes, so the next check sees the cancel alone.
    puts();
    answer(st().restore_executing_pane, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{kRestoreCancel});
    EXPECT_EQ(st().restore_cancel, 1);
    EXPECT_EQ(text_of(st().restore_postprocess_pane), "Please wait for a while.");
    notify("16@Frame Mem@Progress Post-Process#1,0,0");
    EXPECT_EQ(message_count(), 0);
}

// One restore_ready() serves three runs, because an error closes the stage but keeps the name and
// the chosen bank. The runs fail while executing, in the post-process and after a cancel.
TEST_F(RecorderPages, RestoreErrorsCloseTheOpenStage)
{
    restore_ready();
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    answer(st().restore_yesno_pane, 1);
    notify("16@Frame Mem@External Device@Restore from DDR/VTR#0,0,1,-21");
    EXPECT_EQ(st().restore_executing_pane, 0);
    EXPECT_EQ(last_message(),
              "Restore|2|Cannot find the File Name Data, please\nload the File Name Data first (-21).");
    // Removes the message of the run before, so that last_message() can only find the next one.
    Pane_Reset();
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    answer(st().restore_yesno_pane, 1);
    notify("16@Frame Mem@External Device@Progress Restore from DDR/VTR#1,0,0");
    ASSERT_NE(st().restore_postprocess_pane, 0);
    notify("16@Frame Mem@External Device@Restore from DDR/VTR#0,0,1,-52");
    EXPECT_EQ(st().restore_postprocess_pane, 0);
    EXPECT_EQ(last_message(),
              "Restore|1|Success!! But some Clip files had been\nrenamed because the same Clip name\nalready existed (-52)!");
    Pane_Reset();
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    answer(st().restore_yesno_pane, 1);
    answer(st().restore_executing_pane, 1);
    notify("16@Frame Mem@External Device@Restore from DDR/VTR Cancel#-8");
    EXPECT_EQ(st().restore_postprocess_pane, 0);
    EXPECT_EQ(last_message(),
              "Restore|2|Restore failed, some Clip files cannot be\ndeleted on this board (-8).");
}

TEST(RecorderMessages, EveryCodeHasItsTextAndIcon)
{
    char buf[256];
    int icon = -1;
    // Checks the code ranges: -22 to -1 are failures with icon 2, -52 to -50 successes with a
    // remark and icon 1. Everything else, 0 and positive numbers included, gets the general error
    // text.
    for (int code = -22; code <= -1; code++) {
        fmrecorder::backupddr_get_error_message(code, &icon, buf, sizeof buf);
        EXPECT_EQ(icon, 2) << code;
        EXPECT_NE(std::string(buf).find("(" + std::to_string(code) + ")"), std::string::npos) << buf;
    }
    for (int code = -52; code <= -50; code++) {
        fmrecorder::backupddr_get_error_message(code, &icon, buf, sizeof buf);
        EXPECT_EQ(icon, 1) << code;
        EXPECT_EQ(std::string(buf).rfind("Success!!", 0), 0u) << buf;
    }
    // The neighbours of both ranges are tried, and the smallest int. That one is written as a
    // subtraction because 2147483648 doesn't fit an int literal.
    for (int code : {0, 5, -23, -49, -53, -2147483647 - 1}) {
        fmrecorder::backupddr_get_error_message(code, &icon, buf, sizeof buf);
        EXPECT_EQ(icon, 2);
        EXPECT_EQ(std::string(buf), "ERROR (" + std::to_string(code) + ").");
    }
    // A short buffer is cut, never overrun.
    char small[8];
    fmrecorder::backupddr_get_error_message(-21, &icon, small, sizeof small);
    // Eight bytes hold seven characters and the terminating zero, so the text ends after the space
    // of "Cannot ".
    EXPECT_EQ(std::string(small), "Cannot ");
}

// Fixes the wording, line breaks and punctuation of the texts, so a change to any listed message
// has to be made here too. Some differ in form: -19 has its code in the middle and -13 a space
// before the full stop.
TEST(RecorderMessages, EveryCodeGivesItsExactText)
{
    struct Case {
        int code;
        const char *text;
        int icon;
    };
    const Case cases[] = {
        {-1, "ERROR (-1).", 2},
        {-2, "External HDD Backup/Restore is\nrunning (-2).", 2},
        {-3, "FM file auto extraction is running (-3).", 2},
        {-4, "Clip is recording (-4).", 2},
        {-5, "FM DDR/VTR Backup/Restore is running (-5).", 2},
        {-6, "Invalid FM OutCh (-6).", 2},
        {-7, "Specified FM OutCh was locked (-7).", 2},
        {-8, "Restore failed, some Clip files cannot be\ndeleted on this board (-8).", 2},
        {-9, "FM 2nd board not exist (-9).", 2},
        {-10, "Not enough free register area for Backup\nor Restore process (-10).", 2},
        {-11, "Prepare failed, not any file was found on\nthis board (-11).", 2},
        {-12, "Backup failed, not prepared yet (-12).", 2},
        {-13, "Backup failed, bad Clip id (-13) .", 2},
        {-14, "Prepare failed, all one Clip create failed\n(-14).", 2},
        {-15, "Prepare failed, insufficient Clip id (-15).", 2},
        {-16, "Prepare failed, symbol files create failed\n(-16).", 2},
        {-17, "Prepare failed, all one Clip recall failed\n(-17).", 2},
        {-18, "Restore failed, Cannot find symbol files\non this tape (-18).", 2},
        {-19, "ERROR (-19). Bad register number.", 2},
        {-20, "Restore failed, file name already exist ,\ntry to rename but unsuccessful (-20).", 2},
        {-21, "Cannot find the File Name Data, please\nload the File Name Data first (-21).", 2},
        {-22, "Prepare failed, because there is clip\nplaying (-22).", 2},
        {-50, "Success!! But the number of folder\nexceeds the max limit(12) and the files\nexpected for the folders were "
              "restored in\nthe default folder (-50)!",
         1},
        {-51, "Success!! But some still files had been\nrenamed because the same file name\nalready existed (-51)!", 1},
        {-52, "Success!! But some Clip files had been\nrenamed because the same Clip name\nalready existed (-52)!", 1},
        {-30, "ERROR (-30).", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        char buf[256];
        // Set to -1 anew for each code, so a call that left the icon unset would fail instead of
        // passing with the value of the code before.
        int icon = -1;
        EXPECT_STREQ(fmrecorder::backupddr_get_error_message(c.code, &icon, buf, sizeof buf), c.text);
        EXPECT_EQ(icon, c.icon);
    }
}

} // namespace
