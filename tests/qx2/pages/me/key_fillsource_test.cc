// The Signal Select pages of the M/E keys: the tables, what creation and
// destruction subscribe, the shifted range and the greyed columns, the
// crosspoint table notifications with their refusals, the choice on 1110
// that is sent at once, the choice on 1111.3 that waits for Set Xpt, the
// bank's sub tables and the small list with its re-reads.
#include "qx2/objects/ls_status.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
#include "qx2/pages/me/me_key_fillsource.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;

constexpr const char *kAssign = "Engineering Setup@Panel@Xpt Assign@Assign#";
constexpr const char *kSource = "Engineering Setup@Panel@Xpt Assign@Source@List#";
constexpr const char *kInhibit = "Engineering Setup@Panel@Xpt Assign@Inhibit#";
constexpr const char *kTable = "Engineering Setup@Panel@Xpt Assign@Table Assign#";

std::string button_text(const ButtonDef &b)
{
    return std::to_string(b.id) + "|" + (b.caption ? b.caption : "") + "|" + (b.group ? b.group : "") + "|" +
           std::to_string(b.type) + "|" + (b.command[0] ? b.command[0] : "") + "|" + std::to_string(b.x1) + "," +
           std::to_string(b.y1);
}
Lines buttons(const ButtonDef *t)
{
    Lines out;
    for (; t->id > 0; t++)
        out.push_back(button_text(*t));
    return out;
}

TEST(MeKeyFillsourceTables, ButtonsListsAndKnob)
{
    EXPECT_EQ(buttons(bt_me_key_fillsource),
              (Lines{"22|Return||6|#+11110000|602,96", "49|Fill|Target|2|LOCAL@FillSource@Assign#Fill|112,448",
                     "50|Source|Target|2|LOCAL@FillSource@Assign#Source|210,448",
                     "51|Video||1|LOCAL@FillSource@Video#*|308,448",
                     "52|Self|Key Source|2|LOCAL@FillSource@Key Source#Self|406,448",
                     "53|Auto\nSelect|Key Source|2|LOCAL@FillSource@Key Source#Auto Select|504,448",
                     "54|Split|Key Source|2|LOCAL@FillSource@Key Source#Split|602,448"}));
    EXPECT_EQ(bt_me_key_fillsource[0].x2, 686);
    EXPECT_EQ(bt_me_key_fillsource[0].y2, 161);
    EXPECT_EQ(buttons(bt_me_key_fillsource_new),
              (Lines{"33|Fill|Target|2|LOCAL@FillSource@Target#Fill|112,360",
                     "34|Source|Target|2|LOCAL@FillSource@Target#Source|210,360",
                     "49|Video|Assign|2|LOCAL@FillSource@Assign#Video|112,448",
                     "50|Key|Assign|2|LOCAL@FillSource@Assign#Key|210,448",
                     "51|Set Xpt||4|LOCAL@FillSource@Set Xpt#*|308,448",
                     "52|Self|Key Source|2|LOCAL@FillSource@Key Source#Self|406,448",
                     "53|Auto\nSelect|Key Source|2|LOCAL@FillSource@Key Source#Auto Select|504,448",
                     "54|Split|Key Source|2|LOCAL@FillSource@Key Source#Split|602,448"}));
    const ListDef &a = ls_me_key_fillsource[0];
    EXPECT_EQ(std::vector<int>({a.columns, a.rows, a.x, a.y, a.width[0], a.width[1], a.width[2], a.width[3]}),
              std::vector<int>({4, 15, 100, 76, 50, 50, 120, 120}));
    EXPECT_STREQ(a.caption[2], "Fill");
    EXPECT_STREQ(a.caption[3], "Source");
    const ListDef &b = ls_me_key_fillsource_new[0], &c = ls_me_key_fillsource_new[1];
    EXPECT_EQ(std::vector<int>({b.rows, b.x, b.y, b.width[0], b.width[2]}), std::vector<int>({10, 370, 76, 35, 100}));
    EXPECT_STREQ(b.caption[2], "Video");
    EXPECT_EQ(std::vector<int>({c.id, c.rows, c.x, c.y, c.width[0], c.width[3]}),
              std::vector<int>({2, 2, 100, 170, 50, 90}));
    EXPECT_STREQ(c.caption[3], "Name");
    EXPECT_EQ(nb_me_key_fillsource[0].id, 1);
    EXPECT_STREQ(nb_me_key_fillsource[0].caption, "No");
    EXPECT_STREQ(nb_me_key_fillsource[0].command, "Panel@Common@Knob0");
    EXPECT_DOUBLE_EQ(nb_me_key_fillsource[0].second, 128);
}

// The lines of the page itself: those of the frame, the top menu and the
// knob column left out.
Lines own(const Lines &lines)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.find("TopMenu") == std::string::npos && l.find("@Format@") == std::string::npos &&
            l.find("Panel@Common@Knob") == std::string::npos)
            out.push_back(l);
    return out;
}

class MeKeyFillsource : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        XptData_Reset();
        me_key_fillsource_reset();
        saved_count_ = GL_XptButtonCount;
        saved_pnl_ = SYS_RefPnlType;
        GL_XptButtonCount = 0;
        SYS_RefPnlType = 8;
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        GL_XptButtonCount = saved_count_;
        SYS_RefPnlType = saved_pnl_;
        XptData_Reset();
        me_key_fillsource_reset();
    }
    // Buttons 1-4 with sources: button n has video n and key n+10.
    void sources()
    {
        for (int n = 1; n <= 14; n++)
            notify(std::string(kSource) + std::to_string(n) + "," + std::to_string(n) + ",Source " +
                   std::to_string(n) + ",S" + std::to_string(n));
        for (int n = 1; n <= 4; n++)
            notify(std::string(kAssign) + std::to_string(n) + "," + std::to_string(n) + "," + std::to_string(n + 10));
    }
    int saved_count_ = 0, saved_pnl_ = 0;
};

TEST_F(MeKeyFillsource, CreationAndDestruction)
{
    open(0x12300000);
    Lines s = own(sent());
    EXPECT_EQ(s, (Lines{"add Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign",
                        "add Engineering Setup@Panel@Xpt Assign@Xpt Shift Mode",
                        "read Engineering Setup@Panel@Xpt Assign@Source@List",
                        "read Engineering Setup@Panel@Xpt Assign@Assign",
                        "read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                        "add Engineering Setup@Panel@Xpt Assign@Inhibit", "add M/E-2@Key3@Type@Key Source",
                        "add M/E-2@Status@Xpt Assign@K3F", "add M/E-2@Status@Xpt Assign@K3S"}));
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    EXPECT_EQ(BT_GetLamp(49), 1); // target Fill
    CreatePage(0x00110000);
    EXPECT_EQ(starting(own(sent()), "remove "),
              (Lines{"remove Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign",
                     "remove Engineering Setup@Panel@Xpt Assign@Inhibit",
                     "remove Engineering Setup@Panel@Xpt Assign@Xpt Shift Mode", "remove M/E-2@Status@Xpt Assign@K3F",
                     "remove M/E-2@Status@Xpt Assign@K3S", "remove M/E-2@Key3@Type@Key Source"}));
    open(0x14410003);
    s = own(sent());
    EXPECT_EQ(s.front(), "add Engineering Setup@Panel@Xpt Assign@Table Assign");
    EXPECT_TRUE(has(s, "add PGM/PST@Status@Xpt Assign@K4F"));
    EXPECT_FALSE(has(s, "add Engineering Setup@Panel@Xpt Assign@Inhibit"));
    EXPECT_STREQ(LS_GetData(2, 0, 0), "Fill");
    EXPECT_STREQ(LS_GetData(2, 0, 1), "Source");
    EXPECT_EQ(BT_GetVisible(49), 1); // target Fill: the side buttons greyed
    CreatePage(0x00110000);
    s = starting(own(sent()), "remove ");
    EXPECT_EQ(s.front(), "remove Engineering Setup@Panel@Xpt Assign@Table Assign");
    EXPECT_EQ(s.back(), "remove  Engineering Setup@Panel@Xpt Assign@Inhibit");
}

// Shifted rows with 12 buttons a row: 12-22 with the shift on and the side
// flags not 255; the greyed column takes 5 there and 1 elsewhere.
TEST_F(MeKeyFillsource, ShiftRangeAndGreyedColumn)
{
    struct Row {
        int side, shift, lo, hi;
    } rows[] = {{0, 255, 12, 22}, {255, 255, 11, 20}, {255, 0, 12, 22}, {0, 0, 13, 24}};
    for (const Row &r : rows) {
        open(0x11100000);
        SideFlagsAssign_SideFlagsAssign = r.side;
        XptShiftMode_XptShiftMode = r.shift;
        notify("M/E-1@Key1@Type@Key Source#Self"); // resets rows, greys Source
        for (int n = 1; n <= 128; n++) {
            int in = n >= r.lo && n <= r.hi;
            EXPECT_EQ(LS_GetStatus(1, 0, n - 1), in ? 4 : 0) << n << " " << r.side << "/" << r.shift;
            EXPECT_EQ(LS_GetStatus(1, 3, n - 1), in ? 5 : 1) << n;
        }
        me_key_fillsource_reset();
    }
}

// Table notifications and their refusals; assignment rows fill list 1.
TEST_F(MeKeyFillsource, CrosspointTables)
{
    open(0x11100000);
    sources();
    EXPECT_STREQ(XptAssign[3].video, "3");
    EXPECT_EQ(XptAssign[3].key_src, 13);
    EXPECT_STREQ(LS_GetData(1, 1, 2), "3");
    EXPECT_STREQ(LS_GetData(1, 2, 2), "S3");
    EXPECT_STREQ(LS_GetData(1, 3, 2), "S13");
    EXPECT_STREQ(XptSource[5].source, "Source 5");
    notify(std::string(kInhibit) + "2,true");
    EXPECT_EQ(XptAssign[2].inhibit, 1);
    EXPECT_EQ(LS_GetStatus(1, 0, 1), 1);
    for (const char *bad : {"0,1,1", "129,1,1", "5,129,1", "5,1,-1", "5,x,1", "5,1"})
        notify(std::string(kAssign) + bad);
    for (const char *bad : {"0,1,a,b", "1,2"})
        notify(std::string(kSource) + bad);
    for (const char *bad : {"129,true", "1"})
        notify(std::string(kInhibit) + bad);
    EXPECT_EQ(XptAssign[5].video_src, 0);
    EXPECT_STREQ(XptSource[1].name, "S1");
    EXPECT_NE(log().find("[Engineering Setup@Panel@Xpt Assign@Assign#5,1] refused (-1)"), std::string::npos);
    EXPECT_NE(log().find("[Engineering Setup@Panel@Xpt Assign@Assign#129,1,1] refused (-2)"), std::string::npos);
    // shift mode: only "Main"; the inhibits are read again
    sent();
    notify("Engineering Setup@Panel@Xpt Assign@Xpt Shift Mode#Sub,Off");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 255);
    notify("Engineering Setup@Panel@Xpt Assign@Xpt Shift Mode#Main,Off");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 0);
    EXPECT_EQ(sent(), (Lines{"read Engineering Setup@Panel@Xpt Assign@Inhibit"}));
    notify("Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign#255");
    EXPECT_EQ(SideFlagsAssign_SideFlagsAssign, 255);
}

// 1110: a touch sends at once (fill, or source in Split with the video or
// key side); inhibited buttons and an unknown mode send nothing; switching
// the target sends the new target's button again.
TEST_F(MeKeyFillsource, ChoosingOnTheSignalSelectPage)
{
    open(0x11100000);
    sources();
    sent();
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_EQ(sent(), Lines{});
    notify("M/E-1@Key1@Type@Key Source#Self");
    EXPECT_EQ(BT_GetVisible(49), 1);
    EXPECT_EQ(BT_GetLamp(52), 1);
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_EQ(sent(), (Lines{"put M/E-1@Status@Xpt Assign@K1F#3", "read M/E-1@Status@Xpt Assign@K1F"}));
    notify(std::string(kInhibit) + "4,true");
    lmsg(LMSG_LISTSEL, 1, 3);
    EXPECT_EQ(sent(), Lines{});
    notify("M/E-1@Status@Xpt Assign@K1F#3");
    notify("M/E-1@Status@Xpt Assign@K1S#2,KeySrc");
    notify("M/E-1@Key1@Type@Key Source#Split");
    EXPECT_EQ(BT_GetVisible(49), 0);
    EXPECT_EQ(BT_GetVisible(51), 1);
    EXPECT_EQ(me_key_fillsource_view().select, 3);
    sent();
    press("LOCAL@FillSource@Assign");
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@FillSource@Assign"), MsgArg("Source"), 0, 0);
    EXPECT_EQ(sent(), (Lines{"put M/E-1@Status@Xpt Assign@K1S#2,KeySrc", "read M/E-1@Status@Xpt Assign@K1S"}));
    EXPECT_EQ(BT_GetVisible(51), 0);
    EXPECT_EQ(LS_GetStatus(1, 2, 0), 1); // Fill column greyed
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@FillSource@Video"), MsgArg("*"), 0, 0);
    EXPECT_EQ(sent(), (Lines{"put M/E-1@Status@Xpt Assign@K1S#2", "read M/E-1@Status@Xpt Assign@K1S"}));
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@FillSource@Key Source"), MsgArg("Auto Select"), 0, 0);
    EXPECT_EQ(sent(), (Lines{"put M/E-1@Key1@Type@Key Source#Auto Select"}));
    // refused: a mode that is none of the three, a fill out of range
    notify("M/E-1@Key1@Type@Key Source#Other");
    notify("M/E-1@Status@Xpt Assign@K1F#0");
    EXPECT_STREQ(me_key_fillsource_view().mode, "Split");
    EXPECT_EQ(me_key_fillsource_view().org[0], 3);
}

// 1111.3: a touch only chooses; Set Xpt sends; a key source with "KeySrc"
// fills the small list's Source row with the button's key source.
TEST_F(MeKeyFillsource, SetXptAndTheSmallList)
{
    GL_FillSourceAssignMode = 1;
    open(0x11110003);
    EXPECT_EQ(BT_GetLamp(50), 1); // key side
    EXPECT_EQ(LS_GetStatus(1, 2, 0), 1);
    sources();
    static char v1[] = "Cam1", v2[] = "Cam2", k12[] = "Key12";
    static char *names[128] = {};
    names[1] = v1, names[2] = v2, names[12] = k12;
    char **saved = BUS_XptSrc;
    BUS_XptSrc = names;
    SYS_XptAssignV[1] = 1, SYS_XptAssignK[1] = 12, SYS_XptAssignV[0] = 2;
    sent();
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(me_key_fillsource_view().select_sel, 2);
    press("LOCAL@FillSource@Set Xpt");
    EXPECT_EQ(sent(), (Lines{"put M/E-1@Status@Xpt Assign@K1S#2,KeySrc", "read M/E-1@Status@Xpt Assign@K1S"}));
    notify("M/E-1@Status@Xpt Assign@K1F#1");
    notify("M/E-1@Status@Xpt Assign@K1S#2,KeySrc");
    tick();
    MeKeyFillsourceView v = me_key_fillsource_view();
    EXPECT_STREQ(v.small[0][2], "Cam2");
    EXPECT_STREQ(v.small[1][0], "2");
    EXPECT_STREQ(v.small[1][2], "Key12");
    EXPECT_STREQ(LS_GetData(2, 3, 1), "Key12");
    notify("M/E-1@Status@Xpt Assign@K1S#2");
    tick();
    EXPECT_STREQ(LS_GetData(2, 3, 1), "Cam1");
    EXPECT_EQ(starting(sent(), "read "), Lines{});
    // an inhibited button is not sent
    notify(std::string(kInhibit) + "2,true");
    press("LOCAL@FillSource@Set Xpt");
    EXPECT_EQ(starting(sent(), "put "), Lines{});
    BUS_XptSrc = saved;
    SYS_XptAssignV[0] = SYS_XptAssignV[1] = SYS_XptAssignK[1] = 0;
}

// While the fill or source is unknown both are read again, at most once a
// second of ticks.
TEST_F(MeKeyFillsource, UnknownFillIsReadAgainOnceASecond)
{
    open(0x11110003);
    sent();
    notify(std::string(kSource) + "1,1,A,B"); // any handled line asks for the small list
    int reads = 0;
    for (int i = 0; i < 250; i++) {
        tick(10);
        reads += static_cast<int>(starting(sent(), "read M/E-1@Status@Xpt Assign@K1F").size());
    }
    EXPECT_EQ(reads, 3); // at once, after 1 s and after 2 s of 2.5 s
    notify("M/E-1@Status@Xpt Assign@K1F#1");
    notify("M/E-1@Status@Xpt Assign@K1S#1");
    for (int i = 0; i < 200; i++)
        tick(10);
    EXPECT_EQ(starting(sent(), "read "), Lines{});
}

// Sub tables: the bank's table choice (P/P for PGM/PST; another bank
// changes nothing), the sub-table rows, the inhibit of the main table
// ignored, Set Xpt sending the sub table's assigned button.
TEST_F(MeKeyFillsource, SubTables)
{
    open(0x14110003);
    sources();
    sent();
    notify(std::string(kTable) + "M/E-1,Sub 3");
    EXPECT_EQ(me_key_fillsource_view().table, 0);
    EXPECT_EQ(sent(), Lines{});
    notify(std::string(kTable) + "P/P,Sub 3");
    EXPECT_EQ(me_key_fillsource_view().table, 3);
    EXPECT_EQ(sent(), (Lines{"add Engineering Setup@Panel@Xpt Assign@Table3 Button Assign@Assign/Inhibit",
                             "read PGM/PST@Status@Xpt Assign@K1F", "read PGM/PST@Status@Xpt Assign@K1S"}));
    notify(std::string(kTable) + "P/P,Sub 3");
    EXPECT_EQ(starting(sent(), "add "), Lines{});
    notify("Engineering Setup@Panel@Xpt Assign@Table3 Button Assign@Assign/Inhibit#5,4,false");
    EXPECT_EQ(SubXptAssign[2][5].pair_no, 4);
    EXPECT_STREQ(LS_GetData(1, 2, 4), "S4");
    EXPECT_STREQ(LS_GetData(1, 3, 4), "S14");
    for (const char *bad : {"0,4,false", "5,129,false", "5"})
        notify(std::string("Engineering Setup@Panel@Xpt Assign@Table3 Button Assign@Assign/Inhibit#") + bad);
    EXPECT_EQ(SubXptAssign[2][5].pair_no, 4);
    // the main table's inhibit is not taken
    notify(std::string(kInhibit) + "5,true");
    EXPECT_EQ(XptAssign[5].inhibit, 0);
    // the fill is mapped to its sub-table row
    notify("PGM/PST@Status@Xpt Assign@K1F#4");
    EXPECT_EQ(me_key_fillsource_view().org[0], 5);
    lmsg(LMSG_LISTSEL, 1, 4);
    sent();
    press("LOCAL@FillSource@Set Xpt");
    EXPECT_EQ(sent(), (Lines{"put PGM/PST@Status@Xpt Assign@K1F#4", "read PGM/PST@Status@Xpt Assign@K1F"}));
    // back to the main table: list 1 rows from the main table
    notify(std::string(kTable) + "P/P,Main");
    EXPECT_EQ(me_key_fillsource_view().table, 0);
    EXPECT_STREQ(LS_GetData(1, 2, 4), "");
    CreatePage(0x00110000);
    EXPECT_EQ(starting(sent(), "remove ").back(), "remove  Engineering Setup@Panel@Xpt Assign@Inhibit");
}

} // namespace
