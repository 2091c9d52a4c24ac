// The DDR/VTR File List page in the menu runtime: the port notifications
// choose the device's port and type, the recorder's notices fill the
// group's records, and the buttons send the update, cancel, load, unload
// and new-file lines.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_device_vtr_filelist.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/master_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notifications go in as "path#value" text, and these two prefixes build their paths. Each test
// opens the page, gives a port a device, a group and a type through the Engineering Setup paths,
// ends with the last port's type, and then drives the buttons, knobs and lists with messages. The
// results are read from the lines sent, the list cells, the panes and the state kept in ddrfile.
// Both prefixes end in "@", so an index or item name can follow directly.
constexpr char kPort[] = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
constexpr char kList[] = "Device@DDR/VTR@File List@";

// The page's own lines of one verb (not those of the other objects).
std::vector<std::string> verb_lines(const std::vector<std::string> &lines, const std::string &verb)
{
    // The verb must bring its trailing blank ("add "), as it is joined straight to the path. rfind
    // with position 0 matches only at the start of a line. The order of the lines is kept, which
    // the checks by index rely on.
    std::vector<std::string> out;
    for (const std::string &l : lines)
        if (l.rfind(verb + "Engineering Setup@", 0) == 0 || l.rfind(verb + "Device@DDR/VTR@File List@", 0) == 0)
            out.push_back(l);
    return out;
}

// Every test starts with the page open, the ddrfile state reset and the opening's lines already
// taken. Device rows are counted from 0 in port() and in the ddrfile calls, but from 1 in info(),
// item(), the knob and the item paths.
class VtrFileListPage : public master_kit::PageFixture {
protected:
    void SetUp() override
    {
        master_kit::PageFixture::SetUp();
        ddrfile::reset();
        open_page(PageRow_DeviceDdrVtrFileList);
        // Reading the lines takes them away, so those of the opening don't turn up in a test's
        // first check.
        sent();
    }
    void TearDown() override
    {
        master_kit::PageFixture::TearDown();
        // Reset once more after the base has torn down, so that whatever leaving the page stores
        // in ddrfile doesn't reach the next test.
        ddrfile::reset();
    }
    // Port `port` (0-59) serves device row `dev` with file list `group`
    // and is of `type`; dcu_port is the port's number on its DCU (1-30).
    static void port(int port, int dev, int group, const std::string &type, const std::string &ddr_type = "",
                     const std::string &name_mode = "")
    {
        // The panel path takes the port as 0-59 and the device as a row from 0.
        notify(kPort + std::to_string(port) + "@Device Assign#" + std::to_string(dev));
        notify(kPort + std::to_string(port) + "@Same File List Set#" + std::to_string(group));
        // The DCU paths count differently from the panel path: port 40 is 40 / 30 + 1 = DCU2 and
        // 40 % 30 + 1 = port 11 there. A wrong conversion would give the type to a port that
        // serves no device.
        std::string dcu = "Engineering Setup@DCU" + std::to_string(port / 30 + 1) + "@Serial Port Assign@";
        std::string p = std::to_string(port % 30 + 1);
        if (!ddr_type.empty())
            notify(dcu + (type == "DDR RK7L" ? "DDR RK7L@" : "DDR VDCP@") + p + "@DDR Type#" + ddr_type);
        if (!name_mode.empty())
            notify(dcu + "DDR VDCP@" + p + "@Name Mode#" + name_mode);
        // The type goes out after the DDR type and the name mode, so both have been notified by
        // the time it arrives.
        notify(dcu + "Device Type Set@" + p + "#" + type);
    }
    // The last port's type notification: the page fills.
    static void last_port(const std::string &type = "No Assign")
    {
        // Port 30 of DCU2 is port 59 of the panel's count, the end of the port items. The default
        // type leaves that port without a device.
        notify("Engineering Setup@DCU2@Serial Port Assign@Device Type Set@30#" + type);
    }
    // The value holds six fields: file number, number of files in all, date, time, length and
    // name. Date, time and length are hex words whose digits are read as decimal, and -1 leaves
    // the field blank.
    static void info(int dev, const std::string &value) { notify(kList + std::string("Notice Info@") + std::to_string(dev) + "#" + value); }
    static void item(const char *name, int dev, const std::string &value)
    {
        notify(kList + std::string(name) + "@" + std::to_string(dev) + "#" + value);
    }
    static std::string cell(int list, int col, int row)
    {
        // A cell without text may come back as null, which a std::string must not be built from.
        const char *t = LS_GetData(list, col, row);
        return t ? t : "";
    }
    static std::string pane_text(int id)
    {
        // A pane that is gone and a pane without text both give "", so tests that need the pane
        // itself ask Pane_Exist.
        PaneNode *p = Pane_Find(id);
        return p && p->text ? p->text : "";
    }
    // A recorder on device 1 (port 0, group 0) with three files.
    void three_files()
    {
        port(0, 0, 0, "DDR RK7L", "Player");
        last_port();
        press("LOCAL@Device@DDR/VTR@File List@File List Update");
        // The three files are chosen so that each order differs from the others. They arrive as
        // Older, Newest, #hash; by number they are 7, 55, 100; by name "#" comes before the
        // letters; and #hash has no date at all.
        info(1, "100,3,0x20061231,0x23000000,0x00001000,Older");
        info(1, "7,3,0x20070115,0x12300000,-1,Newest");
        info(1, "55,3,-1,-1,-1,#hash");
        item("Notice Complet", 1, "0");
    }
};

TEST_F(VtrFileListPage, SubscribesOnCreationAndRemovesOnLeaving)
{
    CreatePage(0x00110000); // leaving stores the page's device
    ddrfile::reset();
    // Set only after the page has been left, since leaving would overwrite it. Row 4 is shown on
    // the knob as 5.
    SelectDevNo = 4;
    open_page(PageRow_DeviceDdrVtrFileList);
    std::vector<std::string> lines = verb_lines(sent(), "add ");
    // 120 lines for the 60 panel ports with two items each, 180 for the 30 port numbers with three
    // items on each of two DCUs, 60 for the 12 devices with five items each, and 60 name modes:
    // 420.
    ASSERT_EQ(lines.size(), 420u);
    EXPECT_EQ(lines[0], "add Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@0@Device Assign");
    EXPECT_EQ(lines[1], "add Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@0@Same File List Set");
    EXPECT_EQ(lines[119], "add Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@59@Same File List Set");
    EXPECT_EQ(lines[120], "add Engineering Setup@DCU1@Serial Port Assign@Device Type Set@1");
    // Within one port number the two DCUs alternate item by item, so DCU2 follows directly instead
    // of after DCU1's 30 ports.
    EXPECT_EQ(lines[121], "add Engineering Setup@DCU2@Serial Port Assign@Device Type Set@1");
    EXPECT_EQ(lines[122], "add Engineering Setup@DCU1@Serial Port Assign@DDR RK7L@1@DDR Type");
    EXPECT_EQ(lines[125], "add Engineering Setup@DCU2@Serial Port Assign@DDR VDCP@1@DDR Type");
    EXPECT_EQ(lines[299], "add Engineering Setup@DCU2@Serial Port Assign@DDR VDCP@30@DDR Type");
    EXPECT_EQ(lines[300], "add Device@DDR/VTR@File List@Notice Start@1");
    EXPECT_EQ(lines[304], "add Device@DDR/VTR@File List@File Name@1");
    EXPECT_EQ(lines[359], "add Device@DDR/VTR@File List@File Name@12");
    EXPECT_EQ(lines[360], "add Engineering Setup@DCU1@Serial Port Assign@DDR VDCP@1@Name Mode");
    EXPECT_EQ(lines[419], "add Engineering Setup@DCU2@Serial Port Assign@DDR VDCP@30@Name Mode");
    EXPECT_EQ(cell(1, 0, 0), "Current");
    EXPECT_EQ(NB_GetVar(1), 5);
    // No port serves the device yet, so none of the buttons 49 to 54 can be used.
    for (int id = 49; id <= 54; id++)
        EXPECT_EQ(disabled(id), 1) << id;

    knob(1, 3);
    CreatePage(0x00110000);
    lines = verb_lines(sent(), "remove ");
    ASSERT_EQ(lines.size(), 420u);
    EXPECT_EQ(lines[0], "remove Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@0@Device Assign");
    EXPECT_EQ(lines[419], "remove Engineering Setup@DCU2@Serial Port Assign@DDR VDCP@30@Name Mode");
    // Knob value 3 is row 2, and that row is stored when the page is left.
    EXPECT_EQ(SelectDevNo, 2);
}

// The first three fields go to port(); the others are what is expected. sort_no holds for both
// buttons 51 and 52, sort_update for 53 and new_file for 50.
struct TypeCase {
    const char *type, *ddr_type, *name_mode;
    int dev_type;
    const char *load;
    int new_file, sort_no, sort_update; // 1 disabled
    int grey_length, grey_update;
};

TEST_F(VtrFileListPage, DeviceTypeSetsButtonsAndColumns)
{
    // A Recorder gets "Unload" and New File, while a Player gets "Load" and no New File. Device
    // type 1 loses the sort by update, and type 2 loses the other two sorts as well.
    const TypeCase cases[] = {
        {"DDR RK7L", "Recorder", "", 0, "Unload", 0, 0, 0, 0, 0},
        {"DDR RK7L", "Player", "", 0, "Load", 1, 0, 0, 0, 0},
        {"DDR VDCP", "Recorder", "Variable", 1, "Unload", 0, 0, 1, 0, 1},
        {"DDR VDCP", "Player", "Fixed8", 1, "Load", 1, 0, 1, 0, 1},
        {"Simple VDCP", "Recorder", "", 1, "Unload", 0, 0, 1, 1, 1},
        {"Extended VTR", "", "", 2, "Load", 1, 1, 1, 1, 1},
        {"AS ES-BUS", "", "", 0, "Load", 1, 0, 0, 0, 0},
    };
    for (const TypeCase &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.ddr_type);
        ddrfile::reset();
        open_page(PageRow_DeviceDdrVtrFileList);
        // Port 3, device row 0 and group 2 are all different, so same_id can only be 2 if the
        // group was taken and not the port or the device.
        port(3, 0, 2, c.type, c.ddr_type, c.name_mode);
        last_port();
        // A file notice is stored even though no update was started. It gives the group one file,
        // which the button checks below need.
        info(1, "1,1,-1,-1,-1,X");
        knob(1, 1); // chosen again: the group holds a file
        ddrfile::State s = ddrfile::state();
        EXPECT_EQ(s.dev_type, c.dev_type);
        EXPECT_EQ(s.same_id, 2);
        EXPECT_STREQ(BT_Find(54)->caption, c.load);
        EXPECT_EQ(disabled(49), 0);
        EXPECT_EQ(disabled(50), c.new_file);
        EXPECT_EQ(disabled(51), c.sort_no);
        EXPECT_EQ(disabled(52), c.sort_no);
        EXPECT_EQ(disabled(53), c.sort_update);
        EXPECT_EQ(disabled(54), 0);
        EXPECT_EQ(ddrfile::device_enabled(0), 1);
    }
}

TEST_F(VtrFileListPage, DeviceWithoutUsablePortShowsNothing)
{
    port(5, 0, 1, "P-Bus");
    // The name arrives while the device has only a P-Bus port. It isn't shown but must be kept, as
    // it appears further down without being sent again.
    notify(std::string(kList) + "File Name@1#clip9");
    last_port();
    EXPECT_EQ(ddrfile::device_enabled(0), 0);
    EXPECT_EQ(cell(1, 1, 0), "");
    EXPECT_EQ(LS_GetNData(2), 0);
    for (int id = 49; id <= 54; id++)
        EXPECT_EQ(disabled(id), 1) << id;
    // the device's name shows once a port serves it
    port(6, 0, 1, "DDR RK7L");
    // Port 5 still names the device with its P-Bus type; port 6 now serves it as well and is
    // enough. Choosing the device again brings out the name received earlier.
    knob(1, 1);
    EXPECT_EQ(cell(1, 1, 0), "clip9");
    // a value outside 1 to 12 disables and stops
    knob(1, 13);
    for (int id = 49; id <= 54; id++)
        EXPECT_EQ(disabled(id), 1) << id;
}

TEST_F(VtrFileListPage, UpdateFillsTheListAndLoadSendsTheName)
{
    port(0, 0, 0, "DDR RK7L", "Player");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    // Row 0 is device 1 in the path that is sent.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@File List Update@1#true"}));
    ddrfile::State s = ddrfile::state();
    ASSERT_EQ(s.update_exec, 1);
    // An assertion, because the lines after it use the pane found by this number without a null
    // check.
    ASSERT_TRUE(Pane_Exist(s.pane));
    EXPECT_STREQ(Pane_Find(s.pane)->title, "File List Update");
    // the device knob snaps back while the update runs
    knob(1, 4);
    // Both the row and the knob's own value must go back: row 0 is knob value 1. Otherwise the
    // later notices would belong to another device than the one shown.
    EXPECT_EQ(ddrfile::state().dev_select, 0);
    EXPECT_EQ(NB_GetVar(1), 1);

    info(1, "100,3,0x20061231,0x23000000,0x00001000,Older");
    // One file of three is 100 / 3, cut to 33 percent.
    EXPECT_EQ(Pane_Find(s.pane)->f[0], 33);
    EXPECT_STREQ(Pane_Find(s.pane)->progline, "Older");
    info(1, "7,3,0x20070115,0x12300000,-1,Newest");
    info(1, "55,3,-1,-1,-1,#hash");
    item("Notice Complet", 1, "0");
    EXPECT_FALSE(Pane_Exist(s.pane));
    EXPECT_EQ(ddrfile::state().update_exec, 0);
    EXPECT_EQ(ddrfile::group_count(0), 3);
    EXPECT_EQ(LS_GetNData(2), 3);
    // The first column holds the place in the list, not the file number, which is 7 here.
    EXPECT_EQ(cell(2, 0, 1), "2");
    EXPECT_EQ(cell(2, 1, 1), "Newest");
    // 0x00001000 is read two digits at a time as 00 00 10 00, so ten seconds. The length of -1 in
    // the next row stays blank.
    EXPECT_EQ(cell(2, 2, 0), "00:00:10:00");
    EXPECT_EQ(cell(2, 2, 1), "");
    // 0x20070115 gives year 2007, month 01 and day 15, and 0x12300000 gives 12:30. Only hours and
    // minutes are shown.
    EXPECT_EQ(cell(2, 3, 1), "Jan.15.2007 12:30");
    EXPECT_EQ(disabled(54), 0);

    lmsg(LMSG_LISTSEL, 2, 1);
    // List rows count from 0 and the knob from 1. Each must follow the other, or Load would send a
    // file that isn't the one marked.
    EXPECT_EQ(NB_GetVar(2), 2);
    press("LOCAL@Device@DDR/VTR@File List@Load");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@Load@1#Newest"}));
    knob(2, 3);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    press("LOCAL@Device@DDR/VTR@File List@Load");
    // "#" separates path and value in a line, so a "#" inside the name goes out as the byte 0x81.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@Load@1#\x81" "hash"}));
    // The replacement is made only in the line sent; the stored record keeps its "#".
    EXPECT_STREQ(ddrfile::record(0, 2)->name, "#hash");
}

TEST_F(VtrFileListPage, SortByUpdatePutsTheNewestFirst)
{
    three_files();
    // The cursor is put on the last row first, so that its return to the top after the sort can be
    // seen.
    lmsg(LMSG_LISTSEL, 2, 2);
    press("LOCAL@Device@DDR/VTR@File List@Sort@Update");
    EXPECT_EQ(cell(2, 1, 0), "Newest");
    EXPECT_EQ(cell(2, 3, 0), "Jan.15.2007 12:30");
    EXPECT_EQ(cell(2, 1, 1), "Older");
    // A file without a date goes behind all dated ones.
    EXPECT_EQ(cell(2, 1, 2), "#hash");
    // The place numbers are written anew after a sort and don't travel with their records.
    for (int r = 0; r < 3; r++)
        EXPECT_EQ(cell(2, 0, r), std::to_string(r + 1));
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(NB_GetVar(2), 1);
    press("LOCAL@Device@DDR/VTR@File List@Sort@File No");
    // The numbers 7, 55, 100 are compared as numbers. Compared as text, "100" would come first.
    EXPECT_EQ(cell(2, 1, 0), "Newest");
    EXPECT_EQ(cell(2, 1, 1), "#hash");
    EXPECT_EQ(cell(2, 1, 2), "Older");
    press("LOCAL@Device@DDR/VTR@File List@Sort@File Name");
    EXPECT_EQ(cell(2, 1, 0), "#hash");
    EXPECT_EQ(cell(2, 1, 1), "Newest");
    // another device of the same group shows the sorted records
    port(40, 6, 0, "DDR RK7L");
    // Knob value 7 is row 6, served by port 40 and sharing group 0. The order belongs to the
    // group's records, so it shows without another sort.
    knob(1, 7);
    EXPECT_EQ(cell(2, 1, 0), "#hash");
    EXPECT_EQ(cell(1, 0, 0), "Current");
}

TEST_F(VtrFileListPage, PaneClosedDuringAnUpdateCancelsIt)
{
    port(0, 0, 0, "DDR RK7L");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    // Takes the update's own line, so that the check below sees the cancel alone.
    puts();
    // The test delivers the pane's closing message itself. With the update still running, it must
    // both stop the recorder and clear update_exec.
    lmsg(LMSG_PANEQUIT, ddrfile::state().pane, 1);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@Cancel@1#true"}));
    EXPECT_EQ(ddrfile::state().update_exec, 0);
}

// The status comes in as a decimal number and is shown as two hex digits: 255 is FF and 10 is 0A.
// A code without a known text shows the number alone.
struct CodeCase {
    const char *status, *text;
};

TEST_F(VtrFileListPage, NoticeStartErrorsGoToThePaneAndCloseSendsNothing)
{
    const CodeCase cases[] = {{"1", "ERROR (01): Device Busy"},
                              {"2", "ERROR (02): Not Connected"},
                              {"255", "ERROR (FF): No target device has been assigned"},
                              {"10", "ERROR (0A)"}};
    port(0, 0, 0, "DDR RK7L");
    last_port();
    for (const CodeCase &c : cases) {
        SCOPED_TRACE(c.status);
        press("LOCAL@Device@DDR/VTR@File List@File List Update");
        puts();
        int pane = ddrfile::state().pane;
        item("Notice Start", 1, "0");
        // Status 0 is no error and must leave status_error at 0; each case sends it before the
        // real error.
        EXPECT_EQ(ddrfile::state().status_error, 0);
        item("Notice Start", 1, c.status);
        EXPECT_NE(pane_text(pane).find(c.text), std::string::npos) << pane_text(pane);
        // A start error doesn't end the update by itself. update_exec stays 1 while the pane shows
        // the text.
        EXPECT_EQ(ddrfile::state().update_exec, 1);
        Pane_Quit(pane);
        lmsg(LMSG_PANEQUIT, pane, 1);
        // In contrast to closing the pane of a running update, no Cancel goes out after a start
        // error. Closing also clears status_error, so the next press starts afresh.
        EXPECT_TRUE(puts().empty());
        EXPECT_EQ(ddrfile::state().status_error, 0);
    }
}

TEST_F(VtrFileListPage, CompletionEndedEarlyOrFailed)
{
    port(0, 0, 0, "DDR RK7L");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    int pane = ddrfile::state().pane;
    // The notices announce ten files but only two come before the completion.
    info(1, "1,10,-1,-1,-1,One");
    info(1, "2,10,-1,-1,-1,Two");
    item("Notice Complet", 1, "1");
    // Status 1 means ended early: the two files received stay usable and Load is enabled, but the
    // pane stays open, unlike after status 0.
    EXPECT_EQ(ddrfile::group_count(0), 2);
    EXPECT_TRUE(Pane_Exist(pane));
    EXPECT_EQ(ddrfile::state().update_exec, 0);
    EXPECT_EQ(disabled(54), 0);
    Pane_Quit(pane);

    const CodeCase cases[] = {{"2", "ERROR (02): Communication Error"},
                              {"255", "ERROR (FF): No target device has been assigned"},
                              {"3", "ERROR (03)"}};
    for (const CodeCase &c : cases) {
        SCOPED_TRACE(c.status);
        press("LOCAL@Device@DDR/VTR@File List@File List Update");
        pane = ddrfile::state().pane;
        info(1, "1,10,-1,-1,-1,One");
        item("Notice Complet", 1, c.status);
        EXPECT_NE(pane_text(pane).find(c.text), std::string::npos) << pane_text(pane);
        // Any other status throws away what has arrived: the count, the records and the list rows
        // go together, so no row is left pointing at a freed record.
        EXPECT_EQ(ddrfile::group_count(0), 0);
        EXPECT_EQ(ddrfile::record(0, 0), nullptr);
        EXPECT_EQ(LS_GetNData(2), 0);
        EXPECT_EQ(ddrfile::state().status_error, std::stoi(c.status));
        // the pane still draws its line: it outlives the freed record
        tick();
        // The progress line was set from the record "One", which has been freed by now. The pane
        // therefore needs text that doesn't depend on that record.
        EXPECT_STREQ(Pane_Find(pane)->progline, "One");
        Pane_Quit(pane);
        lmsg(LMSG_PANEQUIT, pane, 1);
    }
    // Takes the update lines of all the cases, so that the check after Load is exact.
    puts();
    // nothing to load: nothing sent
    press("LOCAL@Device@DDR/VTR@File List@Load");
    EXPECT_TRUE(puts().empty());
}

TEST_F(VtrFileListPage, BadNoticesDoNoHarm)
{
    port(0, 0, 0, "DDR RK7L");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    int pane = ddrfile::state().pane;
    // a count of 0
    info(1, "1,0,-1,-1,-1,Zero");
    // A total of 0 must not be divided by. Progress stays 0, and the file itself is still
    // accepted.
    EXPECT_EQ(Pane_Find(pane)->f[0], 0);
    // a month byte 0x13 and a BCD word that is not one
    info(1, "2,0,0x20071315,0x12300000,-1,BadMonth");
    info(1, "3,0,0x20070115,0x12FF0000,-1,BadTime");
    // Devices run from 1 to 12, so 13 has no row to store into.
    info(13, "5,0,-1,-1,-1,NoDevice");
    // Only four of the six values.
    info(1, "6,0,-1,-1");
    // Only "Zero" was stored. The bad date, the bad time, the unknown device and the short notice
    // are dropped whole, so no half-filled record enters the list.
    EXPECT_EQ(ddrfile::state().file_sum, 1);
    std::string l = log();
    EXPECT_NE(l.find("date 20071315 time 12300000 not a BCD date and time"), std::string::npos);
    EXPECT_NE(l.find("date 20070115 time 12FF0000 not a BCD date and time"), std::string::npos);
    EXPECT_NE(l.find("not six values"), std::string::npos);
    item("Notice Complet", 1, "0");
    EXPECT_EQ(LS_GetNData(2), 1);
}

TEST_F(VtrFileListPage, AFileNameKeepsItsCommas)
{
    port(0, 0, 0, "DDR RK7L", "Player");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    puts();
    // Only the first five commas separate values, and everything after them is the name.
    // "2,2,-1,-1,-1,a,b,c" therefore has the name "a,b,c" and is not a notice with too many
    // values.
    info(1, "1,2,-1,-1,-1,Take 1, wide");
    info(1, "2,2,-1,-1,-1,a,b,c");
    EXPECT_EQ(ddrfile::state().file_sum, 2);
    item("Notice Complet", 1, "0");
    ASSERT_EQ(LS_GetNData(2), 2);
    EXPECT_EQ(cell(2, 1, 0), "Take 1, wide");
    EXPECT_EQ(cell(2, 1, 1), "a,b,c");
    lmsg(LMSG_LISTSEL, 2, 1);
    press("LOCAL@Device@DDR/VTR@File List@Load");
    // Load sends a stored name with its commas, so the recorder gets the name it reported.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@Load@1#a,b,c"}));
}

TEST_F(VtrFileListPage, AListKeepsAtMost5120Files)
{
    port(0, 0, 0, "DDR RK7L");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    int pane = ddrfile::state().pane;
    // One notice more than the list holds. The last must be refused without touching what is
    // stored.
    for (int i = 1; i <= 5121; i++)
        info(1, std::to_string(i) + ",5120,-1,-1,-1,F" + std::to_string(i));
    EXPECT_EQ(ddrfile::state().file_sum, 5120);
    EXPECT_EQ(ddrfile::group_stored(0), 5120);
    // Index 5119 is the last record. It still being F5120 shows that file 5121 neither overwrote
    // it nor was added.
    EXPECT_STREQ(ddrfile::record(0, 5119)->name, "F5120");
    EXPECT_STREQ(ddrfile::record(0, 5119)->row, "5120");
    // 5120 of 5120 is 100, and the refused file doesn't push it higher.
    EXPECT_EQ(Pane_Find(pane)->f[0], 100);
    EXPECT_NE(log().find("file 5121 beyond the 5120 a list holds"), std::string::npos);
    item("Notice Complet", 1, "0");
    puts();
    // The largest knob value must still reach the last row.
    knob(2, 5120);
    press("LOCAL@Device@DDR/VTR@File List@Load");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@Load@1#F5120"}));
}

TEST_F(VtrFileListPage, ExtendedVtrNumbersRowsFromZero)
{
    port(0, 0, 0, "Extended VTR");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    info(1, "1,2,-1,-1,-1,A");
    info(1, "2,2,-1,-1,-1,B");
    item("Notice Complet", 1, "0");
    // This type counts its places from 0, so knob value and row index are equal here, while for
    // the other types the knob is one higher.
    EXPECT_EQ(cell(2, 0, 0), "0");
    EXPECT_EQ(cell(2, 0, 1), "1");
    EXPECT_EQ(NB_GetVar(2), 0);
    knob(2, 1);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    lmsg(LMSG_LISTSEL, 2, 0);
    EXPECT_EQ(NB_GetVar(2), 0);
    for (int id = 50; id <= 53; id++)
        EXPECT_EQ(disabled(id), 1) << id;
    press("LOCAL@Device@DDR/VTR@File List@New File");
    // New File is disabled for this type, and its press must not open the entry window even when
    // the message arrives.
    EXPECT_EQ(GetWindow(), 0);
}

struct NewFileCase {
    const char *type, *name_mode;
    int limit;
};

// Only "Variable" lifts a DDR VDCP to 23 characters; "Fixed8" and an unknown mode both give 8. A
// DDR RK7L has 23 without any mode.
TEST_F(VtrFileListPage, NewFileNameLimitFollowsTheNameMode)
{
    const NewFileCase cases[] = {{"DDR RK7L", "", 23}, {"DDR VDCP", "Fixed8", 8}, {"DDR VDCP", "Variable", 23},
                                {"DDR VDCP", "Other", 8}};
    for (const NewFileCase &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.name_mode);
        ddrfile::reset();
        open_page(PageRow_DeviceDdrVtrFileList);
        port(0, 0, 0, c.type, "Recorder", c.name_mode);
        last_port();
        press("LOCAL@Device@DDR/VTR@File List@New File");
        ASSERT_NE(GetWindow(), 0);
        EXPECT_EQ(InputMax, c.limit);
        EXPECT_STREQ(Input, "src001");
        // Left open, this window would satisfy the next case's GetWindow check whether or not its
        // own had opened.
        CloseWindow();
    }
}

TEST_F(VtrFileListPage, NewFileNameSentWithTheHashReplaced)
{
    port(0, 0, 0, "DDR VDCP", "Recorder", "Fixed8");
    last_port();
    press("LOCAL@Device@DDR/VTR@File List@New File");
    CloseWindow();
    puts();
    // Calls the function that takes the finished entry, with text longer than the window would
    // accept. In Fixed8 mode it is cut to eight characters, "#clip 1,", and the blank and the
    // comma become "_".
    ddrfile::ddrvtr_newfile_vdcp_core("#clip 1,234567");
    // The literal is split because "c" is a hex digit and would otherwise be read as part of the
    // \x81 escape.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@New File@1#\x81" "clip_1_"}));
    // The text kept for the next entry has the same cut and underscores but a real "#"; 0x81
    // exists only in the line sent.
    EXPECT_STREQ(ddrfile::device_input(0), "#clip_1_");
    // An entry of just a line feed counts as empty and sends no line.
    ddrfile::ddrvtr_newfile_vdcp_core("\n");
    EXPECT_TRUE(puts().empty());
    // the Unload form of the Load button
    press("LOCAL@Device@DDR/VTR@File List@Load");
    // On a recorder the same button path sends Unload with "true" instead of a file name.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Device@DDR/VTR@File List@Unload@1#true"}));
}

TEST_F(VtrFileListPage, FileOpenStatusOpensAMessagePane)
{
    const CodeCase cases[] = {{"1", "ERROR (01)"}, {"2", "ERROR (02)"},
                              {"255", "ERROR (FF): No target device has been assigned"}, {"4", "ERROR (04)"}};
    // Device 3 has no port here and isn't the one shown; its errors are reported all the same.
    // Status 0 opens no pane.
    item("Status", 3, "0");
    EXPECT_EQ(Pane_GetActiveID(), 0);
    for (const CodeCase &c : cases) {
        SCOPED_TRACE(c.status);
        item("Status", 3, c.status);
        int id = Pane_GetActiveID();
        ASSERT_NE(id, 0);
        EXPECT_STREQ(Pane_Find(id)->title, "File Open Status");
        EXPECT_EQ(pane_text(id), c.text);
        // Closed before the next case, so that the active pane found there is the one its own
        // status opened.
        Pane_Quit(id);
    }
}

TEST_F(VtrFileListPage, CurrentFileNameOfTheSelectedDevice)
{
    port(0, 1, 0, "DDR RK7L");
    // Row 1 is chosen, which is device 2 in the item paths.
    knob(1, 2);
    item("File Name", 2, "clipA");
    item("File Name", 3, "clipB");
    item("File Name", 13, "none");
    EXPECT_EQ(cell(1, 1, 0), "clipA");
    // The name of a device that isn't shown is kept for later. Index 2 is device 3; the name for
    // device 13 has no row and is dropped.
    EXPECT_STREQ(ddrfile::device_current(2), "clipB");
}

} // namespace
