// The Aux Bus monitor page: the opening burst and its pace, the blank rows
// until the replies come, the list line and parameter notifications (bad
// ones refused with a log line), the knob column by the current bus's
// Video Process state, the puts of the knobs and buttons, the AUX Bus knob
// and the list moving the one followed bus, and the page's picture.
#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_auxmon.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;

constexpr uint32_t kAux = 0x23110000;
const std::string P = "Aux/Mon@Aux Bus";
const char *const kNames[7] = {"@Video Gain", "@Y Gain", "@C Gain", "@Hue Delay", "@Black Level",
                               "@Video Process", "@Unity"};
constexpr const char *kKnobCaption[6] = {"", "Video Gain", "Y Gain", "C Gain", "Hue Delay", "Black Level"};

std::string cell(int column, int row)
{
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

bool has_knob(int id)
{
    const char *caption = id == 0x11 ? "AUX Bus" : kKnobCaption[id];
    return NB_GetKnob_info(caption, nullptr, nullptr, 0) == id;
}

double knob_shown(int id)
{
    double v = 0;
    NB_GetKnob_info(kKnobCaption[id], nullptr, &v, 0);
    return v;
}

Lines of_page(const Lines &lines)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.find(P) != std::string::npos)
            out.push_back(l);
    return out;
}

// The seven lines "verb P@bus<name>".
Lines seven(const std::string &verb, int bus)
{
    Lines out;
    for (const char *n : kNames)
        out.push_back(verb + " " + P + "@" + std::to_string(bus) + n);
    return out;
}

size_t count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
        n++;
    return n;
}

class AuxBusPage : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        pc_auxmon_Reset();
    }
    void TearDown() override
    {
        swr_page_kit::PageTest::TearDown();
        pc_auxmon_Reset();
    }
    void open_aux()
    {
        ASSERT_EQ(open(kAux), kAux);
        sent();
    }
    // The No cell of a row in view as drawn: 1 grey, 0 plain.
    int row_grey(int row)
    {
        tick(10);
        tick(10);
        return input_kit::cell_grey(screen, ls_auxmon_auxbus[0], 0, row);
    }
    void fknob(int id, double v) { SendMessage(LMSG_KNOBFVAR, id, MsgArg(&v), 0, 0); }
    // Bus n made the current one through the list.
    void choose(int n)
    {
        LS_SetNowLine(1, n - 1);
        lmsg(LMSG_LISTSEL, 1, n - 1);
    }
};

TEST_F(AuxBusPage, OpeningReadsEveryBusFollowsBusOneAndPacesTheLines)
{
    ASSERT_EQ(open(kAux), kAux);
    // The runtime writes at most 33 queued lines a pass.
    const int queued = Net_QueuedLines();
    ASSERT_GE(queued, 337 + 7);
    Net_SendCommandQueue();
    EXPECT_EQ(Net_QueuedLines(), queued - 33);
    Lines lines = of_page(sent());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "read " + P + "@List");
    Lines reads = with_verbs(lines, {"read"});
    EXPECT_EQ(reads.size(), 337u);
    EXPECT_EQ(reads[1], "read " + P + "@1@Video Gain");
    EXPECT_EQ(reads[7], "read " + P + "@1@Unity");
    EXPECT_EQ(reads[336], "read " + P + "@48@Unity");
    EXPECT_EQ(with_verbs(lines, {"add"}), seven("add", 1));
    EXPECT_EQ(lines.size(), 337u + 7);
    // Blank values and "Off" until the replies come: every row grey, the
    // AUX Bus knob alone, the button dark.
    for (int r = 0; r < 48; r++) {
        EXPECT_EQ(cell(0, r), std::to_string(r + 1));
        EXPECT_EQ(cell(1, r), " ");
        EXPECT_EQ(cell(2, r), "");
        EXPECT_EQ(cell(7, r), " ");
        EXPECT_STREQ(AuxAuxStatus[r][8], "Off");
    }
    for (int r = 0; r < 15; r++)
        EXPECT_EQ(row_grey(r), 1) << r;
    EXPECT_TRUE(has_knob(0x11));
    EXPECT_EQ(NB_GetVar(0x11), 1);
    EXPECT_FALSE(has_knob(1));
    EXPECT_EQ(BT_GetOnOff(50), 0);
    // Leaving: the list and the followed bus, in that order.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    Lines gone = of_page(sent());
    Lines want = {"remove " + P + "@List"};
    for (const std::string &l : seven("remove", 1))
        want.push_back(l);
    EXPECT_EQ(gone, want);
}

TEST_F(AuxBusPage, ListLineFillsItsRowAndKeepsTheBusName)
{
    open_aux();
    notify(P + "@List#3,AUX3,CAM 2,--,--,--,--,--");
    EXPECT_EQ(cell(0, 2), "3");
    EXPECT_EQ(cell(1, 2), "CAM 2");
    EXPECT_EQ(cell(2, 2), "");
    for (int c = 3; c <= 7; c++)
        EXPECT_EQ(cell(c, 2), "--") << c;
    EXPECT_STREQ(AuxAuxStatus[2][1], "AUX3");
    EXPECT_EQ(row_grey(2), 1);
    // A list line never ungreys a row whose processing is on.
    notify(P + "@3@Video Process#true");
    EXPECT_EQ(row_grey(2), 0);
    notify(P + "@List#3,AUX3,CAM 5,1.00,2.00,3.00,4.00,5.00");
    EXPECT_EQ(cell(1, 2), "CAM 5");
    EXPECT_EQ(row_grey(2), 0);
}

TEST_F(AuxBusPage, BadListLinesAreRefusedWithALogLine)
{
    open_aux();
    const char *const bad[] = {
        "3,AUX3,CAM 2,--,--,--,--",     // seven values
        "0,AUX0,CAM 2,--,--,--,--,--",  // bus 0
        "49,AUX49,CAM 2,--,--,--,--,--", // bus 49
        "-3,AUX3,CAM 2,--,--,--,--,--",
        "3x,AUX3,CAM 2,--,--,--,--,--",
        ",AUX3,CAM 2,--,--,--,--,--",
        "99999999999999999999,A,B,--,--,--,--,--",
        "",
    };
    for (const char *v : bad) {
        SCOPED_TRACE(v);
        const std::string before = log();
        notify(P + "@List#" + v);
        EXPECT_GT(count(log(), "Aux Bus: list line"), count(before, "Aux Bus: list line"));
    }
    for (int r = 0; r < 48; r++)
        EXPECT_EQ(cell(1, r), " ") << r;
    // A line longer than a field keeps to its field.
    notify(P + "@List#48,AUX48," + std::string(200, 'N') + ",--,--,--,--,--");
    EXPECT_EQ(cell(1, 47), std::string(63, 'N'));
    EXPECT_STREQ(AuxAuxStatus[47][3], "--");
}

TEST_F(AuxBusPage, ParameterNotificationsFindTheirBusOrAreRefused)
{
    open_aux();
    struct Row {
        const char *line;
        int row, column;
        const char *shown;
    } rows[] = {
        {"@5@Y Gain#-3.25", 4, 4, "-3.25"},
        {"@48@Black Level#7.50", 47, 7, "7.50"},
        // The second of two places of the name counts.
        {"@Hue Delay@7@Hue Delay#12.00", 6, 6, "12.00"},
    };
    for (const Row &r : rows) {
        notify(P + r.line);
        EXPECT_EQ(cell(r.column, r.row), r.shown) << r.line;
    }
    const char *const bad[] = {"@49@Video Gain#1", "@0@C Gain#1", "@x@C Gain#1", "@@C Gain#1", "@100@C Gain#1",
                               "@3@Video Process@3@Video Process@3@Video Process#true"};
    for (const char *b : bad) {
        const std::string before = log();
        notify(P + b);
        EXPECT_GT(count(log(), "Aux Bus: no bus 1-48"), count(before, "Aux Bus: no bus 1-48")) << b;
    }
    EXPECT_STREQ(AuxAuxStatus[2][8], "Off");
    // Paths of other pages and the page's own dummy notification.
    EXPECT_EQ(auxmon_auxbus_status_tallyset("Aux/Mon@Other@1@Video Gain", "5"), -1);
    EXPECT_EQ(auxmon_auxbus_status_tallyset(("LOCAL@" + P + "@Video Process").c_str(), "true"), -1);
}

TEST_F(AuxBusPage, VideoProcessStateSetsTheKnobColumnAndTheButton)
{
    open_aux();
    notify(P + "@1@Black Level#7.5");
    notify(P + "@1@Video Process#true");
    EXPECT_EQ(row_grey(0), 0);
    for (int k = 1; k <= 5; k++)
        EXPECT_TRUE(has_knob(k)) << k;
    EXPECT_TRUE(has_knob(0x11));
    EXPECT_EQ(knob_shown(5), 7.5);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    notify(P + "@1@Video Gain#12");
    EXPECT_EQ(knob_shown(1), 12);
    // A value of another bus changes its cell only.
    notify(P + "@2@Video Gain#50");
    EXPECT_EQ(cell(3, 1), "50");
    EXPECT_EQ(knob_shown(1), 12);
    // A value the knob cannot show leaves it blank and says so.
    notify(P + "@1@Hue Delay#500");
    EXPECT_EQ(cell(6, 0), "500");
    EXPECT_NE(log().find("Aux Bus: bus 1@Hue Delay value [500] not shown on its knob"), std::string::npos);
    // The same state again rebuilds nothing.
    const size_t dummies = count(log(), "LOCAL: LOCAL@" + P + "@Video Process#true");
    notify(P + "@1@Video Process#true");
    EXPECT_EQ(count(log(), "LOCAL: LOCAL@" + P + "@Video Process#true"), dummies);
    notify(P + "@1@Video Process#false");
    EXPECT_FALSE(has_knob(1));
    EXPECT_TRUE(has_knob(0x11));
    EXPECT_EQ(BT_GetOnOff(50), 0);
    EXPECT_EQ(row_grey(0), 1);
}

TEST_F(AuxBusPage, KnobsPutTheCurrentBusValues)
{
    open_aux();
    choose(5);
    sent();
    notify(P + "@5@Video Process#true");
    ASSERT_TRUE(has_knob(1));
    sent(); // the knob column's own lines
    fknob(1, 12.5);
    EXPECT_EQ(sent(), (Lines{"put " + P + "@5@Video Gain#12.50"}));
    fknob(5, -7.31);
    EXPECT_EQ(sent(), (Lines{"put " + P + "@5@Black Level#-7.31"}));
    lmsg(LMSG_KNOBDEFAULT, 3);
    EXPECT_EQ(sent(), (Lines{"default " + P + "@5@C Gain"}));
    // Beyond a knob's range, or a knob the page does not have: nothing.
    fknob(4, 180.5);
    fknob(2, -200.01);
    fknob(6, 1);
    lmsg(LMSG_KNOBDEFAULT, 6);
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(log().find("Aux Bus: knob 4 value 180.500 refused"), std::string::npos);
}

TEST_F(AuxBusPage, ButtonsPutTheStateAndUnity)
{
    open_aux();
    const std::string vp = "LOCAL@" + P + "@Video Process";
    // Never reported: counts as off, the button asks for on.
    press(vp.c_str());
    EXPECT_EQ(sent(), (Lines{"put " + P + "@1@Video Process#true"}));
    // The lamp follows the switcher's answer only.
    EXPECT_EQ(BT_GetOnOff(50), 0);
    notify(P + "@1@Video Process#true");
    EXPECT_EQ(BT_GetOnOff(50), 1);
    sent();
    press(vp.c_str());
    EXPECT_EQ(sent(), (Lines{"put " + P + "@1@Video Process#false"}));
    press(("LOCAL@" + P + "@Unity").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + P + "@1@Unity#true"}));
    press(("LOCAL@" + P + "@Other").c_str());
    EXPECT_TRUE(sent().empty());
}

TEST_F(AuxBusPage, ListAndAuxBusKnobMoveTheFollowedBus)
{
    open_aux();
    notify(P + "@10@Video Process#true");
    sent();
    choose(10);
    Lines lines = sent();
    Lines want = seven("remove", 1);
    for (const std::string &l : seven("add", 10))
        want.push_back(l);
    EXPECT_EQ(of_page(lines), want);
    EXPECT_TRUE(has_knob(1));
    EXPECT_EQ(NB_GetVar(0x11), 10);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    // The AUX Bus knob: the list follows it; the knob column stays.
    lmsg(LMSG_KNOBVAR, 0x11, 48);
    want = seven("remove", 10);
    for (const std::string &l : seven("add", 48))
        want.push_back(l);
    EXPECT_EQ(of_page(sent()), want);
    EXPECT_EQ(LS_GetNowLine(1), 47);
    EXPECT_EQ(BT_GetOnOff(50), 0);
    EXPECT_TRUE(has_knob(1));
    // Beyond the range: nothing.
    lmsg(LMSG_KNOBVAR, 0x11, 49);
    lmsg(LMSG_KNOBVAR, 0x11, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(LS_GetNowLine(1), 47);
    // Leaving removes the bus followed last.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + P + "@48@Unity"));
}

// The page as drawn, with replies for a few buses and bus 2 current with
// its processing on, against tests/qx2/refs/auxmon_auxbus.png.
TEST_F(AuxBusPage, PictureMatchesTheReference)
{
    open_aux();
    const char *const sources[] = {"CAM 1", "CAM 2", "VTR 1", "FM 1", "BLACK", "CLR BKGD 1"};
    for (int n = 1; n <= 20; n++)
        notify(P + "@List#" + std::to_string(n) + ",AUX" + std::to_string(n) + "," + sources[n % 6] +
               ",--,--,--,--,--");
    for (int n = 1; n <= 6; n++) {
        notify(P + "@" + std::to_string(n) + "@Video Gain#" + std::to_string(n * 10) + ".00");
        notify(P + "@" + std::to_string(n) + "@Hue Delay#-" + std::to_string(n) + ".50");
        if (n % 2 == 0)
            notify(P + "@" + std::to_string(n) + "@Video Process#true");
    }
    choose(2);
    for (int i = 0; i < 5; i++)
        tick(10);
    EXPECT_EQ(swr_page_kit::ref_diff(screen.surface(), 0, 0, 799, 599, "auxmon_auxbus"), 0)
        << "the page differs from tests/qx2/refs/auxmon_auxbus.png";
}

} // namespace
