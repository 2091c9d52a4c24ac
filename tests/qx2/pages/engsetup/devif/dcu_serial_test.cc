// DCU Serial Port Assign page: the ports this panel owns, the DCU and
// panel notifications and those it refuses, the puts of the DEV buttons,
// Same File List Set and the editor enable, the knobs and the locked page.
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"
#include "qx2/pages/engsetup/devif/dcu_serial.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kDcu = 0x73250004;
const std::string kPnl = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";
const std::string kDcu1 = "Engineering Setup@DCU1@Serial Port Assign";
const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign";

// 30 active-status fields: `on` for the listed ports (1-based), else 0.
std::string active(std::initializer_list<int> ports, int on = 1)
{
    std::string out;
    for (int p = 1; p <= 30; p++) {
        bool hit = false;
        for (int q : ports)
            hit = hit || q == p;
        // Each field is one digit and a comma, so port p starts at offset 2 * (p - 1). The list
        // test relies on this to overwrite a single field.
        out += (p > 1 ? "," : "") + std::to_string(hit ? on : 0);
    }
    return out;
}

class DcuSerialPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The page lists only ports that belong to this panel. Making it panel 1 means that ports
        // notified with "SCU1" are its own, and the former number is put back in TearDown.
        my_pnl = SYS_MyPnl;
        SYS_MyPnl = 1;
    }
    void TearDown() override
    {
        SYS_MyPnl = my_pnl;
        PageTest::TearDown();
    }
    void open_dcu()
    {
        ASSERT_EQ(open(kDcu), kDcu);
        sent();
    }
    // Port n (1-30) of DCU d (1-2) of type and panel.
    void dcu_port(int d, int n, const char *type, const char *scu, const char *name = "VTR A")
    {
        // These three items alone do not list the port. It also needs a non-zero field in its
        // DCU's active status, which the tests notify separately.
        const std::string base = (d == 1 ? kDcu1 : kDcu2) + "@";
        notify(base + "Device Type Set@" + std::to_string(n) + "#" + type);
        notify(base + "Name Set@" + std::to_string(n) + "#" + name);
        notify(base + "SCU Select@" + std::to_string(n) + "#" + scu);
    }
    void panel(int n, const char *item, const char *value)
    {
        // Here n counts from 0 across both DCUs: 0 to 29 are the ports of DCU1 and 30 to 59 those
        // of DCU2. Port 5 of DCU2 is 30 + 4 = 34.
        notify(kPnl + "@" + std::to_string(n) + "@" + item + "#" + value);
    }
    // No, port, type, name, assign and file list of row r (the newer
    // board's list has the editor column before the file list).
    std::string row(int r)
    {
        std::string out;
        for (int c : {0, 1, 2, 3, 4, IsKVB549() ? 6 : 5}) {
            const char *t = LS_GetData(1, c, r);
            // A cell without text counts as empty, so it is told apart from the single blank the
            // page shows for a port with no device or file list.
            out += std::string(c ? "|" : "") + (t ? t : "");
        }
        return out;
    }
    std::string editor(int r)
    {
        const char *t = IsKVB549() ? LS_GetData(1, 5, r) : nullptr;
        return t ? t : "";
    }
    void press_dev(const char *dev) { press_value(("LOCAL@" + kPnl + "@Device Assign").c_str(), dev); }
    Lines puts() { return with_verbs(sent(), {"put"}); }
    int my_pnl = 0;
};

TEST_F(DcuSerialPage, CreationReadsAndSubscribesBothTrees)
{
    // Opened directly rather than through open_dcu(), which would throw away the lines checked
    // below.
    ASSERT_EQ(open(kDcu), kDcu);
    Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"read " + kDcu1 + "@Active Status", "read " + kDcu2 + "@Active Status",
                                 "add " + kDcu1 + "@SCU Select@1", "add " + kDcu1 + "@SCU Select@30",
                                 "add " + kDcu1 + "@Device Type Set@1", "add " + kDcu1 + "@Name Set@30",
                                 "add " + kDcu2 + "@SCU Select@1", "add " + kDcu2 + "@Name Set@30",
                                 "add " + kPnl + "@0@Device Assign", "add " + kPnl + "@0@Same File List Set",
                                 "add " + kPnl + "@0@ZEK Editor Enbl", "add " + kPnl + "@59@ZEK Editor Enbl"}));
    size_t adds = 0;
    for (const std::string &l : with_verbs(lines, {"add"}))
        adds += l.find("Serial Port Assign") != std::string::npos ? 1 : 0;
    // Two DCUs with 3 items for 30 ports make 180, and the panel's 60 ports with 3 items make
    // another 180. The filter text occurs in the panel's paths as well as in those of the DCUs.
    EXPECT_EQ(adds, 2u * 3 * 30 + 60 * 3);
    EXPECT_EQ(LS_GetNData(1), 0); // no port of this panel yet
    EXPECT_EQ(NB_GetVar(1), 1);
    // The name is the DCU, a group of six ports counted from 2, and the port in that group. Index
    // 29 gives group 29 / 6 + 2 = 6 and port 29 % 6 + 1 = 6; index 6 gives group 3, port 1.
    EXPECT_STREQ(DCUSerialPortInfo[1][29].portname, "2-6.6");
    EXPECT_STREQ(DCUSerialPortInfo[0][6].portname, "1-3.1");
    if (!IsKVB549()) {
        EXPECT_EQ(bt_state(50), 2);
    }
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kDcu2 + "@Name Set@30"));
    EXPECT_TRUE(has(lines, "remove " + kPnl + "@59@ZEK Editor Enbl"));
    // The active status is read but not subscribed on entry, so there is nothing to remove for it.
    EXPECT_FALSE(has(lines, "remove " + kDcu1 + "@Active Status"));
}

TEST_F(DcuSerialPage, OnlyTheActivePortsOfThisPanelAreListedInOrder)
{
    open_dcu();
    // DCU2 is notified before DCU1 so that the order of the rows cannot come from the order of
    // arrival.
    dcu_port(2, 5, "VTR", "SCU1", "VTR B");
    dcu_port(1, 3, "DDR VDCP", "SCU1", "DDR");
    dcu_port(1, 4, "VTR", "SCU2");         // another panel
    dcu_port(1, 7, "P-Bus", "SCU1");       // not active
    dcu_port(2, 1, "VTR", "No Assign");    // no panel
    dcu_port(1, 9, "AS ES-BUS", "SCU1");   // active status 255
    notify(kDcu1 + "@Active Status#" + active({3, 4}));
    notify(kDcu2 + "@Active Status#" + active({5, 1}));
    // Port 3 of DCU1 and port 5 of DCU2 remain. Each of the others misses one condition: the
    // panel, the active status or both.
    ASSERT_EQ(LS_GetNData(1), 2);
    // Offset 16 is the field of port 9, as 2 * 8 = 16. Any port whose status is not 0 counts as
    // active, so 255 adds it to the list.
    notify(kDcu1 + "@Active Status#" + active({3, 4}).replace(16, 1, "255")); // port 9 unknown
    ASSERT_EQ(DCUSerialPortInfo[0][8].active, 255);
    ASSERT_EQ(LS_GetNData(1), 3);
    // The rows run by DCU and then by port, and the first column is renumbered: port 9 of DCU1
    // slips in as row 1 and moves the DCU2 port to row 2.
    EXPECT_EQ(row(0), "1|1-2.3|DDR VDCP|DDR| | ");
    EXPECT_EQ(row(1), "2|1-3.3|AS ES-BUS|VTR A| | ");
    EXPECT_EQ(row(2), "3|2-2.5|VTR|VTR B| | ");
    // "No Assign" is stored as panel "255", which does not match this panel, so the active port 1
    // of DCU2 stays off the list.
    EXPECT_STREQ(DCUSerialPortInfo[1][0].panel, "255");
    EXPECT_EQ(DcuSerial_NowPortCount, 3);
}

TEST_F(DcuSerialPage, DevButtonsAssignAndRemoveTheDevice)
{
    open_dcu();
    dcu_port(2, 5, "VTR", "SCU1");
    notify(kDcu2 + "@Active Status#" + active({5}));
    ASSERT_EQ(DcuSerial_NowPortCount, 1);
    press_dev("DEV3");
    // The device goes out counted from 0, so DEV3 is sent as 2.
    EXPECT_EQ(puts(), Lines{"put " + kPnl + "@34@Device Assign#2"});
    EXPECT_EQ(BT_GetOnOff(19), 0); // the put alone changes nothing
    panel(34, "Device Assign", "2");
    EXPECT_EQ(row(0), "1|2-2.5|VTR|VTR A|DEV3| ");
    EXPECT_EQ(BT_GetOnOff(19), 1);
    press_dev("DEV3");
    // Pressing the device that is already assigned removes it. No notification follows, so the
    // port still has DEV3 when DEV12 is pressed, and that replaces it in one put.
    EXPECT_EQ(puts(), Lines{"put " + kPnl + "@34@Device Assign#No Assign"});
    press_dev("DEV12");
    EXPECT_EQ(puts(), Lines{"put " + kPnl + "@34@Device Assign#11"});
    panel(34, "Device Assign", "No Assign");
    EXPECT_EQ(BT_GetOnOff(19), 0);
}

TEST_F(DcuSerialPage, PortsWithoutDeviceNumbersSendNothing)
{
    open_dcu();
    press_dev("DEV1"); // no entry at all
    // The same port is given each type in turn, and the single check after the loop covers the
    // presses of all three as well as the one on the empty list.
    for (const char *type : {"No Assign", "P-Bus", "Mixer ESAM-II"}) {
        dcu_port(1, 2, type, "SCU1");
        notify(kDcu1 + "@Active Status#" + active({2}));
        ASSERT_EQ(DcuSerial_NowPortCount, 1);
        press_dev("DEV1");
        panel(1, "Device Assign", "4"); // stored for the port, not shown for the entry
        EXPECT_STREQ(DCUSerialPort[0].assign, " ") << type;
    }
    EXPECT_TRUE(puts().empty());
    if (IsKVB549()) { // a Mixer ESAM-II port always shows its editor enabled, in grey
        EXPECT_EQ(editor(0), "Enbl");
        EXPECT_EQ(LS_GetStatus(1, 5, 0), 1);
    }
}

TEST_F(DcuSerialPage, SameFileListSetPutsTheKnobChoice)
{
    open_dcu();
    dcu_port(1, 1, "DDR VDCP", "SCU1");
    notify(kDcu1 + "@Active Status#" + active({1}));
    // The knob counts from 1 and the wire from 0: knob value 4 is DEV4 and is put as 3.
    SendMessage(LMSG_KNOBVAR, 2, 4, 1, 0);
    press(("LOCAL@" + kPnl + "@Same File List Set").c_str());
    EXPECT_TRUE(puts().empty()); // no device assigned yet
    panel(0, "Same File List Set", "5"); // refused while the port has no device
    EXPECT_STREQ(DCUSerialPortInfo[0][0].filelist, " ");
    panel(0, "Device Assign", "0");
    // The button is usable once the port has a device, as a file list can only be shared by a port
    // with a number of its own.
    EXPECT_EQ(bt_state(49), 0);
    press(("LOCAL@" + kPnl + "@Same File List Set").c_str());
    EXPECT_EQ(puts(), Lines{"put " + kPnl + "@0@Same File List Set#3"});
    panel(0, "Same File List Set", "3");
    EXPECT_EQ(row(0), "1|1-2.1|DDR VDCP|VTR A|DEV1|DEV4");
    // The notified 3 comes back to the knob as 4, the same choice that was put.
    EXPECT_EQ(NB_GetVar(2), 4);
    panel(0, "Same File List Set", "No Assign");
    EXPECT_EQ(row(0), "1|1-2.1|DDR VDCP|VTR A|DEV1| ");
}

TEST_F(DcuSerialPage, TypesWithoutFilesDisableTheFileListAndEditorFollowsItsText)
{
    open_dcu();
    dcu_port(1, 1, "VTR", "SCU1");
    dcu_port(1, 2, "P-Bus", "SCU1");
    notify(kDcu1 + "@Active Status#" + active({1, 2}));
    EXPECT_EQ(bt_state(49), 1);
    SendMessage(LMSG_KNOBVAR, 2, 4, 1, 0);
    // A VTR port has no file list, so the turn of the knob is not taken over.
    EXPECT_EQ(DcuSerial_NowFileList, 0);
    press(("LOCAL@" + kPnl + "@ZEK Editor").c_str());
    // The button sends the opposite of the text shown: true while the cell is empty, false once it
    // reads "Enbl". The text changes only with the notification.
    EXPECT_EQ(puts(), Lines{"put " + kPnl + "@0@ZEK Editor Enbl#true"});
    panel(0, "ZEK Editor Enbl", "true");
    EXPECT_STREQ(DCUSerialPort[0].editor, "Enbl");
    press(("LOCAL@" + kPnl + "@ZEK Editor").c_str());
    EXPECT_EQ(puts(), Lines{"put " + kPnl + "@0@ZEK Editor Enbl#false"});
    // A value other than "true" clears the text instead of being refused.
    panel(0, "ZEK Editor Enbl", "x");
    EXPECT_STREQ(DCUSerialPort[0].editor, "");
    SendMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
    EXPECT_EQ(DcuSerial_NowListNo, 1);
    EXPECT_EQ(bt_state(50), IsKVB549() ? 1 : 2); // P-Bus: hidden off the newer board, disabled on it
    SendMessage(LMSG_KNOBVAR, 1, 3, 1, 0);       // beyond the entries: ignored
    EXPECT_EQ(DcuSerial_NowListNo, 1);
    // Row 5 does not exist, so the cursor stays, just as it does for the knob. A valid row then
    // moves it back.
    SendMessage(LMSG_LISTSEL, 1, 5, 0, 0);
    EXPECT_EQ(DcuSerial_NowListNo, 1);
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    EXPECT_EQ(DcuSerial_NowListNo, 0);
}

TEST_F(DcuSerialPage, BadNotificationsAreRefusedAndLogged)
{
    open_dcu();
    dcu_port(1, 1, "VTR", "SCU1");
    notify(kDcu1 + "@Active Status#" + active({1}));
    panel(0, "Device Assign", "1");
    // The status lines have too few fields, too many, or one that is no number. The port lines go
    // just past either end (0 and 31, -1 and 60), carry an extra path part, or name a device
    // outside 0 to 11 or in the wrong form.
    const std::string bad[] = {
        kDcu1 + "@Active Status#1,0,0",
        kDcu1 + "@Active Status#" + active({1}) + ",0",
        kDcu1 + "@Active Status#" + active({}).replace(0, 1, "x"),
        kDcu1 + "@SCU Select@0#SCU2",
        kDcu1 + "@SCU Select@31#SCU2",
        kDcu1 + "@SCU Select@-1#SCU2",
        kDcu1 + "@SCU Select@1@2#SCU2",
        kPnl + "@60@Device Assign#3",
        kPnl + "@-1@Device Assign#3",
        kPnl + "@0@Device Assign#12",
        kPnl + "@0@Device Assign#-1",
        kPnl + "@0@Device Assign#DEV3",
        kPnl + "@0@Same File List Set#12",
        kPnl + "@x@Device Assign#3",
    };
    for (const std::string &line : bad) {
        notify(line);
        // The row is compared after each line, so a failure names the line that got through.
        EXPECT_EQ(row(0), "1|1-2.1|VTR|VTR A|DEV2| ") << line;
        EXPECT_EQ(DcuSerial_NowPortCount, 1) << line;
    }
    notify(kDcu1 + "@SCU Select@1#SCU9"); // no such panel: the field stays
    // Were the unknown panel stored, the port would no longer belong to this panel and the count
    // would fall to 0.
    EXPECT_EQ(DcuSerial_NowPortCount, 1);
    EXPECT_NE(log().find("DCU Serial Port Assign: DCU1 active status is not 30 numbers"), std::string::npos);
    EXPECT_NE(log().find("DCU Serial Port Assign: " + kDcu1 + "@SCU Select@31 is no DCU port"), std::string::npos);
    EXPECT_NE(log().find("DCU Serial Port Assign: port 0 device 12 outside 0-11"), std::string::npos);
    EXPECT_NE(log().find("DCU Serial Port Assign: " + kPnl + "@60@Device Assign is no panel port"),
              std::string::npos);
}

TEST_F(DcuSerialPage, LongNamesAndTypesAreCut)
{
    open_dcu();
    dcu_port(1, 1, "VTR", "SCU1", "A NAME OF TWENTY CHARS");
    notify(kDcu1 + "@Active Status#" + active({1}));
    // The name has 22 characters and the first 16 are kept. The type below arrives when the port
    // is already listed, and its 80 characters are cut to 63 in the entry itself.
    EXPECT_STREQ(DCUSerialPort[0].name, "A NAME OF TWENTY");
    notify(kDcu1 + "@Device Type Set@1#" + std::string(80, 'T'));
    EXPECT_EQ(std::strlen(DCUSerialPort[0].devtype), 63u);
}

TEST_F(DcuSerialPage, LockedPageLeavesNoSettingControl)
{
    lock_file(root, {kDcu});
    open_dcu();
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49})
        EXPECT_EQ(bt_state(id), 1) << id;
    char path[64] = "";
    double v = 0;
    // The locked page has no File List knob at all, hence -1 instead of a value.
    EXPECT_EQ(NB_GetKnob_info("File List", path, &v, sizeof path), -1);
    dcu_port(1, 1, "DDR VDCP", "SCU1");
    notify(kDcu1 + "@Active Status#" + active({1}));
    EXPECT_EQ(bt_state(49), 1);
    // The lock stops settings, not the display: notifications still fill the list.
    EXPECT_EQ(LS_GetNData(1), 1);
}

// The File List knob stays blank (not valid) wherever no port with files is
// under the cursor, a turn of the panel's knob included; on such a port it
// shows the port's file list.
TEST_F(DcuSerialPage, FileListKnobIsBlankWithoutAFileListPort)
{
    auto file_list_valid = [] {
        const char *caption = nullptr;
        // It starts at -1, so a failed call cannot pass for either valid (1) or blank (0).
        int valid = -1;
        EXPECT_EQ(NB_GetSlot(2, &caption, &valid), 0);
        EXPECT_STREQ(caption, "File List");
        return valid;
    };
    open_dcu();
    EXPECT_EQ(file_list_valid(), 0); // no port at all
    // A turn of the panel's first knob goes through the cursor code even with an empty list, and
    // that must not bring the File List value back.
    notify("Panel@Common@Knob1#1");
    EXPECT_EQ(file_list_valid(), 0);
    dcu_port(1, 1, "VTR", "SCU1");
    dcu_port(1, 2, "DDR VDCP", "SCU1");
    notify(kDcu1 + "@Active Status#" + active({1, 2}));
    EXPECT_EQ(file_list_valid(), 0);
    notify("Panel@Common@Knob1#1");
    EXPECT_EQ(file_list_valid(), 0);
    // The blank knob holds 0, which is no file list choice because the choices count from 1.
    EXPECT_EQ(NB_GetVar(2), 0);
    SendMessage(LMSG_KNOBVAR, 2, 3, 1, 0);
    EXPECT_EQ(file_list_valid(), 0);
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0); // the DDR VDCP port: file list 1 until it has one
    EXPECT_EQ(file_list_valid(), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    notify("Panel@Common@Knob1#2");
    EXPECT_EQ(file_list_valid(), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    // Going back to the VTR port blanks the knob again, so the value shown for the DDR VDCP port
    // does not linger.
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    EXPECT_EQ(file_list_valid(), 0);
}

} // namespace
