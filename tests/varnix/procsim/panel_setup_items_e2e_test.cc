// The panel set-up and info items the menu subscribes to at its start and on
// its Engineering Setup and Misc Enable pages, and the router's and the
// switchers' link items, through the real Varnix against the
// simulator's complete default system: a subscription is told the value a
// freshly started panel holds, and a value put is reported back (the macro
// all clear is reported as the attachments it clears) and is what a later
// read gives.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ItemCase {
    const char *path;
    const char *start; // the value told to a new subscriber
    const char *put;   // a value put, then read back; nullptr: none
    bool reported = true; // the panel reports the value put
};

const ItemCase ItemCases[] = {
    {"Engineering Setup@Panel@Config@10 Key Region Assign@Set@1", "M/E1,No Assign,No Assign,No Assign",
     "P/P,M/E2,GPI,No Assign"},
    {"Engineering Setup@Panel@Config@10 Key Region Assign@Set@5", "No Assign,No Assign,No Assign,No Assign", nullptr},
    {"Engineering Setup@Panel@Config@10 Key Region Assign@Set@22", "GPI,No Assign,No Assign,No Assign", nullptr},
    {"Engineering Setup@Panel@Config@M/E Operation@P/P", "Enable", "Inhibit"},
    {"Engineering Setup@Panel@Config@M/E Operation@M/E-3", "Enable", "Disable"},
    {"Engineering Setup@Panel@Config@M/E Assign@1st Row", "M/E-1", "No Assign"},
    {"Engineering Setup@Panel@Config@M/E Assign@3rd Row", "M/E-3", nullptr},
    {"Engineering Setup@Panel@Config@M/E Assign@4th Row", "P/P", "M/E-2"},
    {"Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@1st Row", "Main", "Main&Sub"},
    {"Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@4th Row", "Main", "Sub"},
    {"Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@0", "0000000000000000", "AB"},
    {"Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@7", "0000000000000000", nullptr},
    {"Engineering Setup@Panel@Config@Reference Module", "Joystick", "Trackball"},
    {"Engineering Setup@Panel@Config@Dual M/E Xpt Swap", "false", "true"},
    {"Engineering Setup@Panel@Config@DSK Fader Assign@Fader Assign@1st Module", "Key1", "All"},
    {"Engineering Setup@Panel@Config@DSK Fader Assign@Fader Assign@4th Module", "Key1", "Disable"},
    {"Engineering Setup@Panel@Device Interface@Aux Bus Override Mode", "Momentary", "Latch"},
    {"Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@0@ZEK Editor Enbl", "false", "true"},
    {"Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@59@ZEK Editor Enbl", "false", nullptr},
    {"Engineering Setup@Panel@Maintenance@LCD Brightness", "1", "5"},
    {"Engineering Setup@Panel@Maintenance@LED Brightness", "1", "3"},
    {"Engineering Setup@Panel@Maintenance@Switch Brightness", "1", nullptr},
    {"Engineering Setup@Panel@Xpt Assign@Button No", "0", "17"},
    {"Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign", "0", "255"},
    {"Engineering Setup@System@System Config@S-Bus Remote", "Mode1", "Mode2"},
    {"Info@Xpt Button Count", "24", nullptr},
    {"Macro@Attachment@All Clear", "false", "true", false},
    // The panel's switches of the editor's control of the switcher.
    {"Misc@Enable@ZEK Editor@Editor Enable", "true", "false"},
    {"Misc@Enable@ZEK Editor@PVW Bus Enable", "false", "true"},
    {"Misc@Enable@Port Enable@System Manager", "false", "true"},
    // The units as they leave the factory: the router and the panel's
    // router assignment, program buttons, links and port settings. The
    // router's destination n is named RTRnnnn and carries source n; the
    // source buttons of table t name source (t - 1) x 128 + button.
    {"Router@Router Control@Level", "0", nullptr},
    {"Router@Router Control@Xpt Select@5", "5", nullptr},
    {"Router@Router Control@Xpt Select@64", "64", nullptr},
    {"Router@Router Control@Dest Name@5", "RTR0005", nullptr},
    {"Router@Router Control@Src Name@64", "SRC0064", nullptr},
    {"Router@Router Control@Src Btn Name@TBL 2@3", "SRC0131", nullptr},
    {"Router@Router Control@Protect Status", "0000000000000000", nullptr},
    // The panel's router assignment: delegation button n on destination n
    // through table 1, the level buttons on levels 1-4.
    {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@Assign", "5,5,false", nullptr},
    {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@TableSet", "128,1", nullptr},
    {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign", "1,3,131,false", nullptr},
    {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign", "4,128,640,false", nullptr},
    {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@Level Button Assign@Level Assign", "4,8", nullptr},
    {"Engineering Setup@Panel@Aux Assign@Inhibit", "7,false", nullptr},
    // Program buttons: the first entry of each table.
    {"Engineering Setup@Panel@Config@Program Button@Menu Panel@Set@0", "TOP", nullptr},
    {"Engineering Setup@Panel@Config@Program Button@Menu Panel@Set@37", "TOP", "RTR"},
    {"Engineering Setup@Panel@Config@Program Button@Multi Function Module@Mode Sel Assign@Set@7", "Effect", nullptr},
    {"Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@Macro@15",
     "Insert/Insert Before", nullptr},
    {"Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@Effect P2@0",
     "Insert/Insert Before", nullptr},
    // The switchers' GPI links may be entered again.
    {"Engineering Setup@Switcher@Link@GPI Link@Re-Entry Enable", "Enable", nullptr},
    // The next transition takes the background alone.
    {"Engineering Setup@Panel@Operation@Custom Button@Next Trans All@Bkgd", "true", nullptr},
    {"Engineering Setup@Panel@Operation@Custom Button@Next Trans All@Key Priority", "false", nullptr},
    // No DCU port drives a device or shares a file list; a port's recorder
    // settings start on the first word of their tables.
    {"Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@0@Device Assign", "No Assign", nullptr},
    {"Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@59@Same File List Set", "No Assign", nullptr},
    {"Engineering Setup@DCU1@Serial Port Assign@DDR RK7L@1@DDR Type", "Player", nullptr},
    {"Engineering Setup@DCU2@Serial Port Assign@DDR VDCP@30@DDR Type", "Player", nullptr},
    {"Engineering Setup@DCU1@Serial Port Assign@DDR VDCP@4@Name Mode", "Fixed8", nullptr},
    // Each DSK fader module's button n works key n of the P/P bank.
    {"Engineering Setup@Panel@Config@DSK Fader Assign@Button Assign@2nd Module@Key3", "P/P,Key3", "M/E-2,Key1"},
    // No compact key module is fitted, so none is assigned.
    {"Engineering Setup@Panel@Config@Compact Key Module Assign@Module Assign@63", "No Assign,No Assign", nullptr},
};

// What a read gives after a put: the decoder's text of the bytes the panel
// holds (the unit configuration is put as text and read as the hex of its
// eight bytes).
std::string read_back(const ItemCase &c)
{
    if (std::string(c.path).find("KY Unit Config") != std::string::npos)
        return "4142000000000000";
    return c.put;
}

class PanelSetupItemsOfTheCompleteSystem : public varnix_stack::CompleteSystemClientStack {
protected:
    // Sends line and waits for the complete line `want`, looking only at
    // what comes after it.
    bool told(const std::string &line, const std::string &want)
    {
        EXPECT_TRUE(sync(fd, acc));
        acc.clear();
        send_line(fd, line);
        return line_seen(fd, acc, want, kInitialReadWaitMs);
    }
};

TEST_F(PanelSetupItemsOfTheCompleteSystem, ASubscriberIsToldTheStartValue)
{
    for (const ItemCase &c : ItemCases) {
        const std::string p = c.path;
        EXPECT_TRUE(told("add " + p, p + "#" + c.start)) << p << "\n" << acc;
    }
}

TEST_F(PanelSetupItemsOfTheCompleteSystem, AValuePutIsReportedAndReadBack)
{
    for (const ItemCase &c : ItemCases) {
        if (c.put == nullptr)
            continue;
        const std::string p = c.path;
        ASSERT_TRUE(told("add " + p, p + "#" + c.start)) << p << "\n" << acc;
        if (c.reported)
            EXPECT_TRUE(told("put " + p + "#" + c.put, p + "#" + read_back(c))) << p << "\n" << acc;
        else
            send_line(fd, "put " + p + "#" + c.put);
        EXPECT_TRUE(told("read " + p, p + "#" + read_back(c))) << p << "\n" << acc;
    }
}

// The crosspoint button count is the panel's own: a put carries no value
// and leaves it as it is.
TEST_F(PanelSetupItemsOfTheCompleteSystem, TheButtonCountStaysThePanels)
{
    const std::string p = "Info@Xpt Button Count";
    ASSERT_TRUE(told("add " + p, p + "#24")) << acc;
    EXPECT_TRUE(told("put " + p + "#12", p + "#24")) << acc;
}

// A crosspoint taken on a destination is reported, and so is the name of
// the source the destination then carries; a later read gives both.
TEST_F(PanelSetupItemsOfTheCompleteSystem, ACrosspointTakenRenamesTheDestinationsSource)
{
    const std::string xpt = "Router@Router Control@Xpt Select@9";
    const std::string src = "Router@Router Control@Src Name@9";
    ASSERT_TRUE(told("add " + src, src + "#SRC0009")) << acc;
    ASSERT_TRUE(told("add " + xpt, xpt + "#9")) << acc;
    EXPECT_TRUE(told("put " + xpt + "#100", src + "#SRC0100")) << acc;
    EXPECT_TRUE(told("read " + xpt, xpt + "#100")) << acc;
    EXPECT_TRUE(told("read " + src, src + "#SRC0100")) << acc;
}

// The crosspoint follows the destination's source table: on table 3 the
// same source button is router source 2 x 128 + button.
TEST_F(PanelSetupItemsOfTheCompleteSystem, ACrosspointTakesTheSourceOfTheDestinationsTable)
{
    const std::string table = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@TableSet";
    const std::string src = "Router@Router Control@Src Name@2";
    ASSERT_TRUE(told("add " + table, table + "#2,1")) << acc;
    ASSERT_TRUE(told("put " + table + "#2,3", table + "#2,3")) << acc;
    ASSERT_TRUE(told("add " + src, src + "#SRC0002")) << acc;
    EXPECT_TRUE(told("put Router@Router Control@Xpt Select@2#7", src + "#SRC0263")) << acc;
}

// The top menu is told as the whole line the panel holds (the line its
// top-menu key sends): the top page at the start, then the top menu the
// menu last named.
TEST_F(PanelSetupItemsOfTheCompleteSystem, TheTopMenuIsTheOneTheMenuNamed)
{
    ASSERT_TRUE(told("add TopMenu", "TopMenu#Top")) << acc;
    send_line(fd, "set TopMenu#M/E-2");
    EXPECT_TRUE(told("read TopMenu", "TopMenu#M/E-2")) << acc;
    send_line(fd, "set TopMenu#Engineering Setup");
    EXPECT_TRUE(told("add TopMenu", "TopMenu#Engineering Setup")) << acc;
}

// The switchers' outputs start each on its own aux bus, which the initial
// read asks them for: the safe-title list names output n "AUXn" (the list
// is read again until that part of the initial read is over).
TEST_F(PanelSetupItemsOfTheCompleteSystem, TheSafeTitleListNamesTheOutputsByTheirStartSignals)
{
    const std::string p = "Engineering Setup@Switcher@Output@Safe Title@List";
    bool named = testsupport::wait_until(
        [&] {
            EXPECT_TRUE(sync(fd, acc));
            acc.clear();
            send_line(fd, "read " + p);
            return line_starting(fd, acc, p + "#48,AUX48,", 2000);
        },
        kInitialReadWaitMs);
    ASSERT_TRUE(named) << acc;
    for (const char *l : {"#1,AUX1,", "#7,AUX7,", "#24,AUX24,"})
        EXPECT_TRUE(line_starting(fd, acc, p + l)) << l << "\n" << acc;
}

} // namespace
