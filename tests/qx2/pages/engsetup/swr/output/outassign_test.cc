// Output Assign in process: the variants, the lines of creation and
// destruction, the class lists, Set and Inhibit with their puts, the grey
// rule, the Set/Inhibit table of dual-link operation row by row, model 256
// and the locked page.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/output_kit.h"

#include <string>
#include <vector>

namespace {

using namespace output_kit;
using swrout::OutAssign;

// Exercises the output assignment page from its notifications to the puts of Set and Inhibit.
// Selecting an output in list 1 picks the source class, fills list 2 with the sources of that
// class and moves its cursor to the source in use; the buttons are then enabled from the output,
// class and source together. On the wire, class 1 is re-entry and 9 is aux, while OutClass holds 0
// or 1. Outputs count from 1 in lines and knobs, but from 0 in rows and in OutAssign.
constexpr const char *Src = "Engineering Setup@Switcher@Output@Source#";
constexpr const char *Asg = "Engineering Setup@Switcher@Output@Assign#";
constexpr const char *Inh = "Engineering Setup@Switcher@Output@Inhibit#";
constexpr const char *ClassPath = "LOCAL@Engineering Setup@Switcher@Output@Output Assign";
constexpr const char *SetPath = "LOCAL@Engineering Setup@Switcher@Output@Set";
constexpr const char *InhibitPath = "LOCAL@Engineering Setup@Switcher@Output@Inhibit";

class OutAssignPage : public swr_page_kit::PageTest {
protected:
    // The page of the model with re-entry sources 5, 114, 82 and 123 and aux
    // buses 1-3; output 3 carries 114, output 4 re-entry 5, output 6 aux 2.
    uint32_t open_with_sources(int model, int line = 0)
    {
        // The model has to be set before opening, because it decides which page variant is built;
        // the id of that variant is returned for the caller to check.
        switcher(model, line);
        uint32_t id = open(0x73330001);
        // List 2 keeps arrival order within a class. The re-entry rows are therefore 0 for source
        // 5, 1 for 114, 2 for 82 and 3 for 123, and the tests below rely on these positions.
        for (const char *s : {"5,CAM 5,1", "114,RET B,1", "82,RET 82,1", "123,RET C,1", "1,AUX 1,9", "2,AUX 2,9",
                              "3,AUX 3,9"})
            notify(std::string(Src) + s);
        for (const char *a : {"3,114,1", "4,5,1", "6,2,9"})
            notify(std::string(Asg) + a);
        return id;
    }
    static void choose_class(const char *value)
    {
        SendMessage(LMSG_BTNSEL, MsgArg(ClassPath), MsgArg(value), 0, 0);
    }
    // Only visibility 1 counts as disabled; a hidden button gives 0 just like a usable one.
    static int disabled(int id) { return BT_GetVisible(id) == 1 ? 1 : 0; }
    int grey(int row, int x) { return row_grey(screen, 1, x, 80, 200, row); }
};

TEST_F(OutAssignPage, VariantsAndCreationLines)
{
    struct Row {
        int model;
        uint32_t built;
        int b53; // 0 shown, 1 disabled, 2 hidden
    } rows[] = {{1, 0x73330101, 2}, {64, 0x73330201, 1}, {128, 0x73330201, 1}, {512, 0x73330201, 2},
                {256, 0x73330301, 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.model);
        switcher(r.model);
        EXPECT_EQ(open(0x73330001), r.built);
        std::vector<std::string> lines = with_prefix(sent(), {"add Engineering Setup@Switcher@Output"});
        std::vector<std::string> want = {"add Engineering Setup@Switcher@Output@Source",
                                         "add Engineering Setup@Switcher@Output@Assign",
                                         "add Engineering Setup@Switcher@Output@Inhibit"};
        if (r.model != 1) {
            want.push_back("add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@0");
            want.push_back("add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1");
        }
        if (r.model == 256)
            for (int n = 0; n < 24; n++)
                want.push_back("add Engineering Setup@Switcher@Output@ReEntryAssign@" + std::to_string(n));
        EXPECT_EQ(lines, want);
        // Model 1 is expected to have no button 53 at all, which reads as -1 and not as hidden.
        EXPECT_EQ(BT_GetVisible(53), r.model == 1 ? -1 : r.b53);
        EXPECT_EQ(BT_GetLamp(49), 1);
        open(0x00110000);
        // Turns each expected "add" into "remove", so closing the page must give up the same paths
        // in the same order.
        for (std::string &l : want)
            l.replace(0, 3, "remove");
        EXPECT_EQ(with_prefix(sent(), {"remove Engineering Setup@Switcher@Output"}), want);
    }
    // With the converter board, no dual link and no 3D the FC Output Assign
    // jump is usable on 64.
    switcher(64);
    // The same model showed button 53 disabled in the table above; the board flag, set before
    // opening, is what makes it usable.
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73330001), 0x73330201u);
    EXPECT_EQ(BT_GetVisible(53), 0);
}

TEST_F(OutAssignPage, StartsOnTheOutputAndClassOfTheOutputPage)
{
    switcher(1);
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    // Class 9 on output 6 is what makes selecting row 5 set OutClass to 1, and the assignment page
    // then has to open with that row and the aux lamp.
    notify(std::string(Asg) + "6,2,9");
    lmsg(LMSG_LISTSEL, 1, 5);
    ASSERT_EQ(swrout::OutClass, 1);
    ASSERT_EQ(open(0x73330001), 0x73330101u);
    EXPECT_EQ(swrout::OutAssignSelect, 5);
    EXPECT_EQ(LS_GetNowLine(1), 5);
    EXPECT_EQ(NB_GetVar(1), 6);
    EXPECT_EQ(BT_GetLamp(50), 1);
    EXPECT_EQ(BT_GetLamp(49), 0);
    // The page's own selection is not written back.
    lmsg(LMSG_LISTSEL, 1, 9);
    EXPECT_EQ(swrout::SwitcherOutputNowline, 5);
}

TEST_F(OutAssignPage, SelectingAnAuxOutputShowsTheAuxBusesWithTheCursorOnItsBus)
{
    ASSERT_EQ(open_with_sources(1), 0x73330101u);
    // Output 6 carries aux bus 2, so the cursor goes to row 1 and the knob reads 2.
    lmsg(LMSG_LISTSEL, 1, 5);
    EXPECT_EQ(swrout::OutClass, 1);
    EXPECT_EQ(BT_GetLamp(50), 1);
    EXPECT_EQ(cell(2, 1, 0), "AUX 1");
    EXPECT_EQ(cell(2, 1, 2), "AUX 3");
    EXPECT_EQ(cell(2, 0, 1), "2");
    EXPECT_EQ(LS_GetNowLine(2), 1);
    EXPECT_EQ(NB_GetVar(2), 2);
    EXPECT_EQ(LS_GetNData(2), 3);
}

TEST_F(OutAssignPage, AuxBusOnAReEntryOutputShowsTheBusesFromRow0)
{
    ASSERT_EQ(open_with_sources(1), 0x73330101u);
    lmsg(LMSG_LISTSEL, 1, 3);
    EXPECT_EQ(cell(2, 1, LS_GetNowLine(2)), "CAM 5");
    // Output 4 carries a re-entry source, which has no row among the aux buses, so the cursor
    // falls back to row 0.
    choose_class("Aux");
    EXPECT_EQ(cell(2, 1, 0), "AUX 1");
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(NB_GetVar(2), 1);
    EXPECT_EQ(BT_GetLamp(50), 1);
}

TEST_F(OutAssignPage, SetPutsTheSourceAtTheCursorWithItsClass)
{
    ASSERT_EQ(open_with_sources(1), 0x73330101u);
    lmsg(LMSG_LISTSEL, 1, 9);
    lmsg(LMSG_LISTSEL, 2, 0);
    LS_SetNowLine(2, 0);
    // Discards the lines of the opening and selection so that the check sees only the press.
    sent();
    press(SetPath);
    EXPECT_TRUE(has_line(sent(), "put Engineering Setup@Switcher@Output@Assign#10,5,1"));
    choose_class("Aux");
    // Row 2 of the aux list is bus 3, so the put ends in 3,9: the source number and its class, not
    // the row.
    LS_SetNowLine(2, 2);
    press(SetPath);
    EXPECT_TRUE(has_line(sent(), "put Engineering Setup@Switcher@Output@Assign#10,3,9"));
    // With no source row selected nothing is sent.
    LS_SetNowLine(2, -1);
    press(SetPath);
    // Inhibit concerns the output alone, so it is still put when no source row is selected.
    press(InhibitPath);
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(with_prefix(lines, {"put Engineering Setup@Switcher@Output@Assign"}).empty());
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Output@Inhibit#10,true"));
}

TEST_F(OutAssignPage, InhibitPutsAndLightsAndAnInhibitedOutputStaysGrey)
{
    ASSERT_EQ(open_with_sources(1), 0x73330101u);
    lmsg(LMSG_KNOBVAR, 1, 4, 1);
    notify(std::string(Inh) + "4,true");
    EXPECT_EQ(OutAssign[3].inhibit, 1);
    EXPECT_EQ(BT_GetLamp(52), 1);
    sent();
    // The button sends the opposite of the stored state, so an inhibited output is released with
    // false.
    press(InhibitPath);
    EXPECT_TRUE(has_line(sent(), "put Engineering Setup@Switcher@Output@Inhibit#4,false"));
    // The name must follow a new assignment while the row stays grey, because assigning a source
    // does not lift the inhibit.
    notify(std::string(Asg) + "4,1,9");
    EXPECT_EQ(cell(1, 1, 3), "AUX 1");
    EXPECT_EQ(grey(3, 130), 1);
    notify(std::string(Inh) + "4,false");
    EXPECT_EQ(grey(3, 130), 0);
    EXPECT_EQ(BT_GetLamp(52), 0);
    // Another word than "true" releases; wrong field counts are refused.
    notify(std::string(Inh) + "4,true");
    notify(std::string(Inh) + "4,yes");
    EXPECT_EQ(OutAssign[3].inhibit, 0);
    // Remembers the end of the log so that the searches below cannot match messages from earlier
    // steps.
    size_t n = log().size();
    notify(std::string(Inh) + "4,true,1");
    notify(std::string(Inh) + "49,true");
    notify(std::string(Inh) + "4");
    EXPECT_EQ(OutAssign[3].inhibit, 0);
    EXPECT_NE(log().find("2 needed", n), std::string::npos);
    EXPECT_NE(log().find("outside 1-48", n), std::string::npos);
}

// Dual-link operation, F = the selected output is on link B, G = re-entry
// class with a link-B source at the cursor.
TEST_F(OutAssignPage, SetInhibitTableInDualLink)
{
    // Inhibit depends on the output alone: it is off for outputs 3 and 30 and on for output 4. Set
    // depends on both sides: for output 3, source 114 blocks it and an aux bus frees it, whereas
    // output 30 has it off in either class.
    struct Row {
        const char *what;
        int output;         // 1-48
        const char *cls;    // class chosen after the selection, null: keep
        int source_row;     // cursor of list 2 after that, -1 keep
        int set_off, inhibit_off;
    } rows[] = {
        {"F yes G yes: output 3 carrying 114", 3, nullptr, -1, 1, 1},
        {"F no G yes: output 4, cursor on 114", 4, nullptr, 1, 1, 0},
        {"F yes (25-48) G no: output 30", 30, "Aux", -1, 1, 1},
        {"F yes (1-24) G no: output 3 with Aux Bus", 3, "Aux", -1, 0, 1},
        {"F no G no: output 4 on source 5", 4, nullptr, -1, 0, 0},
        {"output 30 in the re-entry class", 30, nullptr, -1, 1, 1},
    };
    ASSERT_EQ(open_with_sources(1, 6), 0x73330101u);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        // The output comes first, because selecting it resets the class and the source cursor; the
        // later steps then override them.
        lmsg(LMSG_KNOBVAR, 1, r.output, 1);
        if (r.cls)
            choose_class(r.cls);
        // The knob counts from 1, so source row 1 is sent as 2 and lands on source 114.
        if (r.source_row >= 0)
            lmsg(LMSG_KNOBVAR, 2, r.source_row + 1, 1);
        EXPECT_EQ(disabled(51), r.set_off);
        EXPECT_EQ(disabled(52), r.inhibit_off);
    }
    // Output 3 with 114: the cursor of list 2 lands on source 114.
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_EQ(cell(2, 1, LS_GetNowLine(2)), "RET B");
    // The link-B sources are grey in the re-entry list, the others not.
    EXPECT_EQ(row_grey(screen, 2, 451, 80, 200, 1), 1);
    EXPECT_EQ(row_grey(screen, 2, 451, 80, 200, 3), 1);
    // Source 82 in row 2 stays normal here, although model 256 greys it.
    EXPECT_EQ(row_grey(screen, 2, 451, 80, 200, 2), 0);
    // Outputs 25-48 show "--" and keep source "0".
    notify(std::string(Asg) + "30,5,1");
    EXPECT_EQ(cell(1, 1, 29), "--");
    EXPECT_STREQ(OutAssign[29].source, "0");
}

TEST_F(OutAssignPage, Model256DisablesSetForItsSourcesAndOutputs25To48)
{
    ASSERT_EQ(open_with_sources(256), 0x73330301u);
    lmsg(LMSG_KNOBVAR, 1, 4, 1);
    EXPECT_EQ(disabled(51), 0);
    EXPECT_EQ(disabled(52), 0);
    // These eight sources are appended as rows 4 to 11, behind the four that the helper sent.
    for (const char *s : {"87", "88", "95", "96", "103", "104", "112", "113"})
        notify(std::string(Src) + s + ",R" + s + ",1");
    // Source rows: 5, 114, 82, 123, then the eight above.
    for (int row = 2; row < 12; row++) {
        SCOPED_TRACE(row);
        lmsg(LMSG_KNOBVAR, 2, row + 1, 1);
        // Source 123 in row 3 is the only one in this range that leaves Set usable; 82 and the
        // eight added sources disable it. Inhibit stays usable because output 4 is still selected.
        EXPECT_EQ(disabled(51), row == 3 ? 0 : 1);
        EXPECT_EQ(disabled(52), 0);
    }
    lmsg(LMSG_KNOBVAR, 2, 1, 1);
    EXPECT_EQ(disabled(51), 0);
    EXPECT_EQ(row_grey(screen, 2, 455, 80, 195, 2), 1);
    EXPECT_EQ(row_grey(screen, 2, 455, 80, 195, 0), 0);
    // The aux class leaves Set usable for output 4, so the tests of outputs 25 and 48 that follow
    // show the limit on the output itself.
    choose_class("Aux");
    EXPECT_EQ(disabled(51), 0);
    lmsg(LMSG_KNOBVAR, 1, 25, 1);
    EXPECT_EQ(disabled(51), 1);
    EXPECT_EQ(disabled(52), 1);
    lmsg(LMSG_KNOBVAR, 1, 48, 1);
    EXPECT_EQ(disabled(51), 1);
    // Row 40 is output 41, for which no assignment was sent.
    EXPECT_EQ(cell(1, 2, 40), "No Assign");
}

TEST_F(OutAssignPage, LockedPageDisablesClassSetAndInhibitButStillBrowses)
{
    lock_file(root, {0x73330001});
    ASSERT_EQ(open_with_sources(1, 6), 0x73330101u);
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(disabled(id), 1) << id;
    lmsg(LMSG_KNOBVAR, 1, 4, 1);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    // Source row 1 can still be reached on the locked page; only the changes are barred, not
    // moving through the lists.
    lmsg(LMSG_KNOBVAR, 2, 2, 1);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    // Checked again because selecting an output or source normally works out the button states
    // anew, and that must not undo the lock.
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(disabled(id), 1) << id;
}

TEST_F(OutAssignPage, KillMidStreamAndKnobValuesOutOfRange)
{
    ASSERT_EQ(open_with_sources(1), 0x73330101u);
    lmsg(LMSG_LISTSEL, 1, 3);
    EXPECT_EQ(LS_GetNData(2), 4);
    // KILL empties the source list in the middle of the stream. Later sources fill it from row 0,
    // so 5 now lands in row 1 behind 9.
    notify(std::string(Src) + "KILL");
    EXPECT_EQ(LS_GetNData(2), 0);
    notify(std::string(Src) + "9,CAM 9,1");
    notify(std::string(Src) + "5,CAM 5,1");
    EXPECT_EQ(LS_GetNData(2), 2);
    EXPECT_EQ(cell(2, 1, 1), "CAM 5");
    // Output 4 still carries source 5, so the cursor finds it in its new row.
    EXPECT_EQ(LS_GetNowLine(2), 1);
    size_t n = log().size();
    // The upper limit for the source knob is the current list length: 3 was valid with four
    // sources but is refused with two.
    lmsg(LMSG_KNOBVAR, 2, 3, 1);
    lmsg(LMSG_KNOBVAR, 1, 49, 1);
    // Row 48 would be output 49; like the knob value before it, it must leave row 3 selected.
    lmsg(LMSG_LISTSEL, 1, 48);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    EXPECT_EQ(swrout::OutAssignSelect, 3);
    EXPECT_NE(log().find("Source No 3 outside 1-2", n), std::string::npos);
    EXPECT_NE(log().find("Output No 49 outside 1-48", n), std::string::npos);
}

} // namespace
