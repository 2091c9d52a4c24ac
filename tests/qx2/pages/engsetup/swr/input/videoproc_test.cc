// Input Video Process: the creation burst, the rows greyed until their
// processing state arrives, the value and state notifications, the knob
// sets, the value knob puts, the source knob and list cursor with their
// subscriptions, and the locked page that shows only the source knob and
// sends nothing.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kVp = 0x73320001;
const std::string V = "Engineering Setup@Switcher@Input@Video Process";

std::string cell(int column, int row)
{
    // A null result is turned into readable text, since a std::string must not be built from a
    // null pointer.
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

// Index 0 is a filler, so a knob's id picks its caption directly.
constexpr const char *kKnobCaption[6] = {"", "Video Gain", "Y Gain", "C Gain", "Hue Delay", "Black Level"};

// Whether the knob column holds knob id (1-5 the value knobs, 17 Src No).
bool has_knob(int id) { return NB_GetKnob_info(id == 17 ? "Src No" : kKnobCaption[id], nullptr, nullptr, 0) == id; }

double knob_shown(int id)
{
    double v = 0;
    NB_GetKnob_info(kKnobCaption[id], nullptr, &v, 0);
    return v;
}

// The lines on the page's paths.
Lines of_page(const Lines &lines)
{
    // Lines of other parts of the panel are dropped, so the counts and positions checked by the
    // tests hold for this page only.
    Lines out;
    for (const std::string &l : lines)
        if (l.find(V) != std::string::npos)
            out.push_back(l);
    return out;
}

class InputVideoProcess : public PageTest {
protected:
    // The Src No cell of a row in view as drawn: 1 greyed, 0 plain.
    int row_status(int row)
    {
        // The grey is read from the drawn cell, so two ticks let the list redraw first. Only rows
        // in view can be asked for, which is why the loops stop at 15.
        tick(10);
        tick(10);
        return input_kit::cell_grey(screen, ls_engsetup_switcher_input_videoprocess[0], 0, row);
    }
    // Returns the creation burst and empties the record with it, so whatever a test reads next was
    // caused by its own steps.
    Lines open_vp()
    {
        EXPECT_EQ(open(kVp), kVp);
        return sent();
    }
    // The message carries the address of the local v, so the value must be read before SendMessage
    // returns.
    void fknob(int id, double v) { SendMessage(LMSG_KNOBFVAR, id, MsgArg(&v), 0, 0); }
};

TEST_F(InputVideoProcess, CreationReadsEveryInputAndGreysEveryRow)
{
    // The cursor is the one the Switcher Input page uses. Row 4 makes input 5 the one with full
    // subscriptions.
    swrin::SwitcherInputNowline = 4;
    Lines lines = of_page(open_vp());
    EXPECT_EQ(lines.front(), "read " + V + "@List");
    // One read for the list and six for each of the 80 inputs, 481 in all.
    EXPECT_EQ(with_verbs(lines, {"read"}).size(), 1u + 80 * 6);
    Lines adds = with_verbs(lines, {"add"});
    // The processing state is subscribed for all 80 inputs, and six more items for the cursor's
    // input only. The states come first, so entry 80 is the first item of input 5.
    ASSERT_EQ(adds.size(), 80u + 6);
    EXPECT_EQ(adds[0], "add " + V + "@1@Video Process");
    EXPECT_EQ(adds[80], "add " + V + "@5@Video Gain");
    EXPECT_EQ(adds[85], "add " + V + "@5@Unity");
    EXPECT_TRUE(has(lines, "read " + V + "@80@Black Level"));
    EXPECT_EQ(LS_GetNowLine(1), 4);
    EXPECT_EQ(NB_GetVar(17), 5);
    for (int r = 0; r < 15; r++)
        EXPECT_EQ(row_status(r), 1) << r;
    EXPECT_FALSE(has_knob(1)); // processing not on yet: the source knob only
    EXPECT_TRUE(has_knob(17));
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    Lines gone = of_page(with_verbs(sent(), {"remove"}));
    // Leaving removes the list, the six cursor items and the 80 states, 87 lines together.
    EXPECT_EQ(gone.size(), 1u + 6 + 80);
    EXPECT_TRUE(has(gone, "remove " + V + "@5@Hue Delay"));
}

TEST_F(InputVideoProcess, NotificationsFillRowsAndTheStateUngreysAndRereads)
{
    open_vp();
    // A list value has seven fields: the number, the name and five values. The texts go into the
    // cells as received, the last one in column 6.
    notify(V + "@List#3,CAM3,100.00,1.00,2.00,3.00,4.00");
    EXPECT_EQ(cell(1, 2), "CAM3");
    EXPECT_EQ(cell(6, 2), "4.00");
    notify(V + "@3@Video Process#true");
    EXPECT_EQ(row_status(2), 0);
    // Processing switched on makes the page read six items of that input again.
    EXPECT_EQ(with_verbs(sent(), {"read"}).size(), 6u);
    // A repeated state changes nothing on screen but still reads.
    notify(V + "@3@Video Process#true");
    EXPECT_EQ(with_verbs(sent(), {"read"}).size(), 6u);
    notify(V + "@3@C Gain#-5.5");
    EXPECT_EQ(cell(4, 2), "-5.5");
    notify(V + "@3@Video Process#false");
    // Switching off greys the row again.
    EXPECT_EQ(row_status(2), 1);
}

TEST_F(InputVideoProcess, StateOnForTheCursorShowsTheValueKnobsAndOffRemovesThem)
{
    open_vp();
    // The value arrives while the knobs are still hidden; the state that follows brings all of
    // them in.
    notify(V + "@1@Black Level#7.5");
    notify(V + "@1@Video Process#true");
    EXPECT_TRUE(has_knob(1));
    EXPECT_TRUE(has_knob(5));
    EXPECT_EQ(BT_GetOnOff(49), 1);
    notify(V + "@1@Video Gain#12");
    EXPECT_EQ(knob_shown(1), 12);
    // Switching off takes the value knobs away but leaves the source knob, so the operator can
    // still move to another input.
    notify(V + "@1@Video Process#false");
    EXPECT_FALSE(has_knob(1));
    EXPECT_TRUE(has_knob(17));
    EXPECT_EQ(BT_GetOnOff(49), 0);
}

TEST_F(InputVideoProcess, ValueKnobPutsTwoDecimalsAndReadsTheState)
{
    open_vp();
    notify(V + "@1@Video Process#true");
    sent();
    // The value is sent rounded to two decimals, 12.345 as 12.35, and each put is followed by a
    // read of the processing state.
    fknob(5, 12.345);
    EXPECT_EQ(sent(), (Lines{"put " + V + "@1@Black Level#12.35", "read " + V + "@1@Video Process"}));
    fknob(1, -200);
    EXPECT_EQ(sent(), (Lines{"put " + V + "@1@Video Gain#-200.00", "read " + V + "@1@Video Process"}));
    // Beyond the knob's range: nothing.
    fknob(4, 181);
    // The limits differ by knob: 181 is too much for knob 4 and 110 for knob 5, while knob 1 took
    // -200 just above.
    fknob(5, 110);
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(log().find("videoprocess: knob 4 value 181.000 refused"), std::string::npos);
}

TEST_F(InputVideoProcess, ButtonsPutTheStateAndUnity)
{
    open_vp();
    sent();
    // No state has arrived yet, which counts as off, so the first press asks for true. Only after
    // the notification does the same button ask for false.
    press(("LOCAL@" + V + "@Video Process").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + V + "@1@Video Process#true"}));
    notify(V + "@1@Video Process#true");
    sent();
    press(("LOCAL@" + V + "@Video Process").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + V + "@1@Video Process#false"}));
    // Unity is a one-way command: it always puts true here and then reads the processing state.
    press(("LOCAL@" + V + "@Unity").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + V + "@1@Unity#true", "read " + V + "@1@Video Process"}));
}

TEST_F(InputVideoProcess, CursorMovesChangeTheSubscriptions)
{
    open_vp();
    // The test moves the list line itself and then sends the selection message. Row 9 is input 10,
    // and the subscriptions and the shared cursor follow.
    LS_SetNowLine(1, 9);
    SendMessage(LMSG_LISTSEL, 1, 9, 0, 0);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "remove " + V + "@1@Y Gain"));
    EXPECT_TRUE(has(lines, "add " + V + "@10@Y Gain"));
    EXPECT_EQ(swrin::SwitcherInputNowline, 9);
    // The source knob sends input numbers, so 80 means row 79, and the list line must follow it.
    SendMessage(LMSG_KNOBVAR, 17, 80, 0, 0);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + V + "@10@Unity"));
    EXPECT_TRUE(has(lines, "add " + V + "@80@Unity"));
    EXPECT_EQ(LS_GetNowLine(1), 79);
    // 81 is past the last input: the cursor stays on row 79 and no subscription changes.
    SendMessage(LMSG_KNOBVAR, 17, 81, 0, 0);
    EXPECT_EQ(swrin::SwitcherInputNowline, 79);
    EXPECT_TRUE(sent().empty());
}

// On a locked page no value knob appears and nothing is sent by the
// knobs or the buttons.
TEST_F(InputVideoProcess, LockedPageShowsOnlyTheSourceKnobAndSendsNothing)
{
    lock_file(root, {kVp});
    open_vp();
    notify(V + "@1@Video Process#true");
    // The lock stops editing, not display: the notified state still ungreys the row.
    EXPECT_EQ(row_status(0), 0);
    for (int id = 1; id <= 5; id++)
        EXPECT_FALSE(has_knob(id)) << id;
    EXPECT_TRUE(has_knob(17));
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
    sent();
    fknob(5, 12.345);
    press(("LOCAL@" + V + "@Video Process").c_str());
    press(("LOCAL@" + V + "@Unity").c_str());
    // Only puts are ruled out here; other verbs would not fail the check.
    EXPECT_TRUE(with_verbs(sent(), {"put"}).empty());
    // Unlocked, the same turn is sent.
    lock_file(root, {});
    // The page is opened again after the lock file has been emptied, and the value knobs then
    // appear once the state is on.
    open_vp();
    notify(V + "@1@Video Process#true");
    EXPECT_TRUE(has_knob(5));
    sent();
    fknob(5, 12.345);
    EXPECT_EQ(sent(), (Lines{"put " + V + "@1@Black Level#12.35", "read " + V + "@1@Video Process"}));
}

TEST_F(InputVideoProcess, BadNotificationsAreRefusedAndLogged)
{
    open_vp();
    // The bad lists cover a number above and below 1-80, one field too few, one too many, and a
    // number that is not numeric.
    for (const char *bad : {"@List#81,X,1,1,1,1,1", "@List#0,X,1,1,1,1,1", "@List#1,X,1,1,1,1", "@List#1,X,1,1,1,1,1,1",
                            "@List#a,X,1,1,1,1,1"})
        notify(V + bad);
    EXPECT_NE(log().find("videoprocess: list value refused: [81,X,1,1,1,1,1]"), std::string::npos);
    notify(V + "@81@Video Gain#1");
    notify(V + "@0@Video Process#true");
    notify(V + "@x@Hue Delay#1");
    EXPECT_NE(log().find("videoprocess: no input 1-80 in " + V + "@81@Video Gain"), std::string::npos);
    notify(V + "@2@Hue Delay#abc");
    EXPECT_NE(log().find("videoprocess: input 2@Hue Delay not a number: [abc]"), std::string::npos);
    // None of the refused lines may leave a trace: all 80 names are still a single blank and the
    // rows in view are still grey.
    for (int r = 0; r < 80; r++)
        EXPECT_EQ(cell(1, r), " ") << r;
    for (int r = 0; r < 15; r++)
        EXPECT_EQ(row_status(r), 1) << r;
    // Three occurrences of the searched text give -1 and none gives 0, so a caller can tell the
    // two cases apart.
    EXPECT_EQ(numofstr("a@Video Process@Video Process@Video Process", "@Video Process"), -1);
    EXPECT_EQ(numofstr("abc", "@Video Process"), 0);
}

} // namespace
