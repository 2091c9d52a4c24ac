// The P-Bus Timeline page (5321.0) and its Rewind Action sub-page (5321.1)
// in process: the lines each sends when built and left, the assignment,
// name and control-mode notifications with the refused ones, the mode
// "Trigger" that greys the lists and silences the buttons, Set, All OFF,
// Direct Store through its ten-key window, Test Fire, the action kinds and
// their knob, and the selections kept across visits.
#include "tests/qx2/pages/operation/device_timeline_kit.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/sysconf.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using device_timeline_kit::DevicePage;

// Drives the two pages through simulated presses, list rows, knobs and notification lines, then
// compares the lines sent, the list cells and the page's global state. The fixture fixes the panel
// number, builds the long expected subscription lists and operates the ten-key window. Reading the
// sent lines also empties them, so a bare sent() before a press limits the next check to that
// press. IDs run from 0 to 23 in the lists, knobs and name paths, but from 1 to 24 in the
// assignment items.
constexpr uint32_t kPbus = 0x53210000, kRwact = 0x53210001;
const std::string kAct = "Device@P-BUS Timeline@Action Assign@0@";
const std::string kRw = "Device@P-BUS Timeline@Rewind Action@Set@0@0@";
const std::string kMode = "Engineering Setup@Panel@Device Interface@P-Bus Control";
const char *const kSet = "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Set";
const char *const kAllOff = "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@All OFF";
const char *const kTestFire = "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Test Fire";
const char *const kDirect = "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store";

// The id is a string so that tests can build bad paths too, such as an empty ID or "-1". It counts
// from 0: list row 5 has the name path "...@2@5@Name Set" but the assignment item 6.
std::string name_path(int panel, const std::string &id) {
    return "Engineering Setup@DCU@Serial Port Assign@P-Bus@" + std::to_string(panel) + "@" + id + "@Name Set";
}

class PbusTimeline : public DevicePage {
protected:
    void SetUp() override
    {
        DevicePage::SetUp();
        // Must be set before a page is opened, because page_lines() expects the names under panel
        // 2 and the names test treats panel 3 as a foreign one.
        SYS_MyPnl = 2;
    }
    // The creation (verb "add", tally back "true") or destruction lines of
    // a page whose assignments are under `item`.
    static std::vector<std::string> page_lines(const std::string &verb, const std::string &item, const char *tally)
    {
        std::vector<std::string> v;
        // The sub-page passes a null tally, as it sends no Tally Back line in either direction.
        if (tally)
            v.push_back(std::string("put Device@P-BUS Timeline@Tally Back#") + tally);
        v.push_back(verb + " " + kMode);
        // Name and assignment alternate row by row, and the comparison is exact, so a page that
        // sent the 24 names first and the 24 items after them would fail.
        for (int r = 0; r < 24; r++) {
            v.push_back(verb + " " + name_path(2, std::to_string(r)));
            v.push_back(verb + " " + item + std::to_string(r + 1));
        }
        return v;
    }
    // A value typed into the open ten-key window and confirmed.
    static void type_value(const std::string &digits)
    {
        auto key = [](const char *caption) {
            // The key table ends at a negative code. Keys without a caption are skipped, since
            // strcmp must not get a null pointer.
            for (WindowKeyRow *k = Window_Keys(); k && k->code >= 0; k++)
                if (k->caption && !std::strcmp(k->caption, caption)) {
                    // Key positions are relative to the window, so the window's origin is added;
                    // 20 pixels more puts the touch inside the key instead of on its corner.
                    lmsg(MSG_TOUCHDOWN, WinX + k->x + 20, WinY + k->y + 20);
                    lmsg(MSG_TOUCHUP, WinX + k->x + 20, WinY + k->y + 20);
                    tick();
                    return;
                }
            // Reports the missing key but does not stop the test: the remaining characters are
            // still tried.
            ADD_FAILURE() << "no key " << caption;
        };
        for (char c : digits)
            key(std::string(1, c).c_str());
        key("Enter");
    }
};

TEST_F(PbusTimeline, EachPageSubscribesModeNamesAndActionsInOrder)
{
    open(kPbus);
    EXPECT_EQ(item_lines(), page_lines("add", kAct, "true"));
    open(kRwact);
    // Moving from one page to the other sends the old page's removals, led by the tally "false",
    // before the new page's additions.
    std::vector<std::string> expected = page_lines("remove", kAct, "false");
    for (const std::string &l : page_lines("add", kRw, nullptr))
        expected.push_back(l);
    EXPECT_EQ(item_lines(), expected);
    open(0x00110000);
    EXPECT_EQ(item_lines(), page_lines("remove", kRw, nullptr));
}

TEST_F(PbusTimeline, AssignmentNotificationsFillTheRowOfTheirId)
{
    // The item is one above the row it fills: item "3" lands in row 2. OFF and an unknown kind
    // show no number, while Trigger shows even 0. The last limit concerns the text alone:
    // "Trigger-123456789" is cut to "Trigger-123", yet the stored number stays 123456789.
    struct Row {
        const char *item;
        const char *value;
        int row;
        const char *text;
        int number;
    } rows[] = {
        {"3", "Recall,250", 2, "Recall-250", 250},
        {"1", "OFF,0", 0, "OFF", 0},
        {"24", "Trigger,0", 23, "Trigger-0", 0},
        {"2", "Store,1", 1, "Store-1", 1},
        {"5", "Trigger,123456789", 4, "Trigger-123", 123456789}, // 11 characters at most
        {"6", "Other,4", 5, "Other", 4},
    };
    open(kPbus);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        notify(kAct + r.item + "#" + r.value);
        EXPECT_EQ(cell(1, 2, r.row), r.text);
        EXPECT_EQ(PbusTL_Dev[r.row].number, r.number);
        EXPECT_EQ(cell(1, 0, r.row), std::to_string(r.row));
    }
    EXPECT_STREQ(PbusTL_Dev[2].kind, "Recall");
    // Row 2 holds "Recall-250" from the table above, so a line for item 3 that was wrongly
    // accepted would show as "Store-1" or similar. The lines cover items outside 1 to 24, trailing
    // characters, a missing, non-numeric or surplus value, an overlong kind and a different index
    // before the item.
    for (const std::string &line : std::vector<std::string>{
             kAct + "0#Store,1", kAct + "25#Store,1", kAct + "3x#Store,1", kAct + "3#Store", kAct + "3#Store,x",
          kAct + "3#Store,1,2", kAct + "3#" + std::string(200, 'S') + ",1", "Device@P-BUS Timeline@Action Assign@1@3#Store,1"}) {
        notify(line);
        EXPECT_EQ(cell(1, 2, 2), "Recall-250") << line;
    }
    EXPECT_NE(log().find("P-Bus Timeline: item \"25\" is not 1 to 24"), std::string::npos) << log();
    EXPECT_NE(log().find("P-Bus Timeline: entry 3 number \"x\" is not a number"), std::string::npos) << log();
    // The sub-page reads its own items.
    open(kRwact);
    // Both lines carry the same value, so the cell cannot tell which one filled it. The main
    // page's record for row 0, still "OFF" from the table, shows that neither line wrote there.
    notify(kAct + "1#Store,9");
    notify(kRw + "1#Store,9");
    EXPECT_EQ(cell(1, 2, 0), "Store-9");
    EXPECT_STREQ(PbusTL_Dev[0].text, "OFF");
}

TEST_F(PbusTimeline, NamesComeFromThisPanelsDcuSettings)
{
    open(kPbus);
    notify(name_path(2, "5") + "#CAMERA12345");
    // Names keep 8 characters, so "CAMERA12345" becomes "CAMERA12". The ID is used as the index as
    // it stands, without the minus one of the assignment items.
    EXPECT_STREQ(PbusTL_Dev[5].name, "CAMERA12");
    notify(name_path(3, "6") + "#OTHER"); // another panel's number changes nothing
    EXPECT_STREQ(PbusTL_Dev[6].name, "");
    // The cases are an ID past the end, a negative one, an empty one, a path with something after
    // "Name Set" and one without it. The last two name ID 6, whose entry has to stay empty.
    for (const std::string &line : std::vector<std::string>{name_path(2, "24") + "#X", name_path(2, "-1") + "#X", name_path(2, "") + "#X",
                                    name_path(2, "6") + "@More#X", "Engineering Setup@DCU@Serial Port Assign@P-Bus@2@6#X"}) {
        notify(line);
        EXPECT_STREQ(PbusTL_Dev[6].name, "") << line;
    }
    EXPECT_NE(log().find("name of ID \"24\" is not 0 to 23"), std::string::npos) << log();
    // Shown at the list's next drawing.
    lmsg(MSG_TICK, 10);
    EXPECT_EQ(cell(1, 1, 5), "CAMERA12");
}

TEST_F(PbusTimeline, TriggerModeGreysTheListsAndSilencesTheButtons)
{
    open(kPbus);
    notify(kMode + "#Trigger");
    EXPECT_EQ(PbusCTL_mode, 1);
    EXPECT_EQ(cell(3, 0, 0), "Trigger");
    // Despite the function's name, the value 1 goes with the greyed state here and 0 with the
    // working one.
    for (int id : {49, 50, 52, 53, 54})
        EXPECT_EQ(BT_GetVisible(id), 1) << id;
    // Discards the lines sent while opening, so that the empty result below speaks for the four
    // presses.
    sent();
    for (const char *b : {kSet, kAllOff, kTestFire, kDirect})
        press(b);
    EXPECT_TRUE(lines("put ").empty());
    EXPECT_EQ(GetWindow(), 0);
    notify(kMode + "#Unknown"); // dropped: the mode stays
    EXPECT_EQ(PbusCTL_mode, 1);
    EXPECT_NE(log().find("control mode \"Unknown\" refused"), std::string::npos);
    notify(kMode + "#Timeline");
    EXPECT_EQ(PbusCTL_mode, 0);
    EXPECT_EQ(cell(3, 0, 0), "Timeline");
    for (int id : {49, 50, 52, 53, 54})
        EXPECT_EQ(BT_GetVisible(id), 0) << id;
    // The same button that was silent above now sends its line, which proves that the silence came
    // from the mode and not from a wrong button path.
    press(kTestFire);
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put Device@P-BUS Timeline@Test Fire@P-BUS@0#true"});
    // The sub-page greys its three buttons.
    open(kRwact);
    notify(kMode + "#Trigger");
    for (int id : {49, 50, 54})
        EXPECT_EQ(BT_GetVisible(id), 1) << id;
    sent();
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Set");
    EXPECT_TRUE(lines("put ").empty());
    // A new visit works in the mode "Timeline" until the mode comes.
    open(kPbus);
    // The last notification said Trigger, but creating the page puts the mode back to 0 and leaves
    // the cell blank until a new notification arrives.
    EXPECT_EQ(PbusCTL_mode, 0);
    EXPECT_EQ(cell(3, 0, 0), "");
}

TEST_F(PbusTimeline, SetAllOffAndTestFireSendTheirPuts)
{
    open(kPbus);
    // Knob 1 carries the ID itself, so 11 is sent as item 12. Knob 3 sets the number for the kind
    // chosen in list 2, which is why the kind is picked first.
    knob(1, 11);
    row(2, 2); // Recall
    knob(3, 77);
    sent();
    press(kSet);
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kAct + "12#Recall,77"});
    // The 77 belonged to Recall: OFF is sent with 0, and Trigger, whose number was not touched,
    // with its own start value 0.
    row(2, 0);
    press(kSet);
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kAct + "12#OFF,0"});
    row(2, 3);
    press(kSet);
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kAct + "12#Trigger,0"});
    press(kAllOff);
    std::vector<std::string> off;
    // All OFF goes through items 1 to 24 in order, whichever ID is chosen, with one line for each.
    for (int n = 1; n <= 24; n++)
        off.push_back("put " + kAct + std::to_string(n) + "#OFF,0");
    EXPECT_EQ(lines("put "), off);
    open(kRwact);
    // Chooses ID 0 afresh, so the expected item 1 does not depend on the ID 11 chosen on the main
    // page.
    row(1, 0);
    row(2, 1);
    sent();
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Set");
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put " + kRw + "1#Store,1"});
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Test Fire");
    // The sub-page's Test Fire has its own path and sends "0", where the main page's sends "true".
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put Device@P-BUS Timeline@Rewind Action@Test Fire@P-BUS@0#0"});
    press(kDirect); // not a button of the sub-page
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(PbusTimeline, DirectStoreSendsTheEnteredRegisterForTheChosenId)
{
    open(kPbus);
    sent();
    press(kDirect);
    ASSERT_NE(GetWindow(), 0);
    type_value("17");
    EXPECT_EQ(GetWindow(), 0);
    // With ID 0 chosen the path ends in 1, and the typed register follows as the value.
    EXPECT_EQ(lines("put "), std::vector<std::string>{"put Device@P-BUS Timeline@Direct Store@0@1#17"});
    // Beyond 250 the window refuses the entry.
    knob(1, 23);
    press(kDirect);
    ASSERT_NE(GetWindow(), 0);
    type_value("251");
    EXPECT_TRUE(lines("put ").empty());
    // Closed by the test itself, so that a window left open by the refused entry does not outlast
    // it.
    CloseWindow();
}

TEST_F(PbusTimeline, KindsStartOnTheirFirstNumbersAndDecideTheNumberKnob)
{
    open(kPbus);
    EXPECT_EQ(cell(2, 1, 0), "OFF");
    EXPECT_EQ(cell(2, 1, 1), "Store-1");
    EXPECT_EQ(cell(2, 1, 2), "Recall-1");
    EXPECT_EQ(cell(2, 1, 3), "Trigger-0");
    EXPECT_EQ(knob_with("Store No"), -1);
    // Knob 2 counts the kinds from 1 and list 2 from 0, so 4 means row 3, Trigger. knob_with()
    // gives the number of the knob with that caption, or -1 when there is none.
    knob(2, 4);
    EXPECT_EQ(knob_with("Trigger No"), 3);
    EXPECT_EQ(NB_GetVar(3), 0);
    // 16 lies above Trigger's highest number and is ignored; 15 is accepted and appears in the
    // kind's own row.
    knob(3, 16);
    knob(3, 15);
    EXPECT_EQ(cell(2, 1, 3), "Trigger-15");
    row(2, 1);
    EXPECT_EQ(knob_with("Trigger No"), -1);
    EXPECT_EQ(knob_with("Store No"), 3);
    EXPECT_EQ(NB_GetVar(3), 1);
    // Store takes neither 0 nor 251, so its number is still the 1 it started with.
    knob(3, 0);
    knob(3, 251);
    EXPECT_EQ(PbusTL_ActPort[1], 1);
    knob(2, 3);
    EXPECT_EQ(knob_with("Recall No"), 3);
    // Value 1 is OFF, which has no number, so the number knob carries neither caption.
    knob(2, 1);
    EXPECT_EQ(knob_with("Recall No"), -1);
    EXPECT_EQ(knob_with("Store No"), -1);
    // Out of range: ignored.
    knob(1, 24);
    knob(1, -1);
    row(1, 24);
    row(2, 4);
    knob(2, 5);
    EXPECT_EQ(PbusTL_DevSel, 0);
    EXPECT_EQ(PbusTL_ActSel, 0);
}

TEST_F(PbusTimeline, TheChosenIdOutlivesThePage)
{
    open(kPbus);
    row(1, 12);
    EXPECT_EQ(NB_GetVar(1), 12);
    row(2, 2);
    // Opening another page destroys this one; the choices survive because they are kept in globals
    // outside the page.
    open(0x00110000);
    open(kPbus);
    EXPECT_EQ(PbusTL_DevSel, 12);
    EXPECT_EQ(LS_GetNowLine(1), 12);
    EXPECT_EQ(NB_GetVar(1), 12);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    EXPECT_EQ(knob_with("Recall No"), 3);
    open(0x00110000);
    // Spoils the kept values between two visits. Creating the page has to bring them into range
    // before they are used as indexes: 30 and 9 become 0, and Trigger's -2 becomes its lowest
    // number, 0.
    PbusTL_DevSel = 30;
    PbusTL_ActSel = 9;
    PbusTL_ActPort[3] = -2;
    open(kPbus);
    EXPECT_EQ(PbusTL_DevSel, 0);
    EXPECT_EQ(PbusTL_ActSel, 0);
    EXPECT_EQ(PbusTL_ActPort[3], 0);
}

} // namespace
