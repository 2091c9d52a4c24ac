// The Router Control pages: the notifications and their bounds, protect
// status, names on buttons by display mode, the list and level texts, the
// subscriptions of both pages, the source-name subscription switch, the
// touches of Change Xpt and its drawing: each button's picture and text
// colour by its state, and the protect lock above a destination, which
// goes when the protect does.
#include "qx2/pages/router/router.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/objects/ls_status.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kRtr = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@";

class Router : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Router_Reset();
        router_default_names();
    }
    void TearDown() override
    {
        Router_Reset();
        PageTest::TearDown();
    }
    void open_page(const PageTable &r)
    {
        row = r;
        open_row(row);
        tick();
    }
    std::vector<std::string> lines(const char *prefix)
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    // The centre of button i of Change Xpt.
    static void touch_button(int i)
    {
        const RtrRect &r = RTR_BtnRect[i];
        lmsg(MSG_TOUCHDOWN, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // The picture on button i (its rows and columns up to the button's
    // size) and the colour at its middle, where its name is drawn.
    bool picture_on(int i, const char *picture) const
    {
        const RtrRect &r = RTR_BtnRect[i];
        return menu_kit::picture_at(screen, picture, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    }
    uint32_t name_colour(int i) const
    {
        const RtrRect &r = RTR_BtnRect[i];
        return screen.pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // True when every pixel of (x1, y1)-(x2, y2) is the page's background.
    bool plain(int x1, int y1, int x2, int y2) const
    {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                if (screen.pixel(x, y) != 0x100E18)
                    return false;
        return true;
    }
    // The lock stands in the square above the left edge of button i.
    bool lock_on(int i) const
    {
        const RtrRect &r = RTR_BtnRect[i];
        return menu_kit::picture_at(screen, "Lock_On_Button_Bk", r.left, r.top - RTR_LOCK_SIZE, RTR_LOCK_SIZE,
                                    RTR_LOCK_SIZE);
    }
    bool lock_square_plain(int i) const
    {
        const RtrRect &r = RTR_BtnRect[i];
        return plain(r.left, r.top - RTR_LOCK_SIZE, r.left + RTR_LOCK_SIZE - 1, r.top - 1);
    }
    PageTable row{};
};

TEST_F(Router, ProtectStatusGroupsFromTheRight)
{
    struct Row {
        const char *value;
        int protected_dest; // the only one
    } rows[] = {{"0000000000000001", 1}, {"8000000000000000", 64}, {"0000000000010000", 17}, {"0002000000000000", 50}};
    for (const Row &r : rows) {
        ASSERT_EQ(router_tally("Router@Router Control@Protect Status", r.value), 0) << r.value;
        for (int d = 1; d <= 64; d++)
            EXPECT_EQ(RtrAssignDest[d - 1].protect, d == r.protected_dest ? 1 : 0) << r.value << " " << d;
    }
    EXPECT_EQ(router_tally("Router@Router Control@Protect Status", "000000000000001"), -1);
    EXPECT_EQ(router_tally("Router@Router Control@Protect Status", "000000000000000G"), -1);
    EXPECT_NE(log().find("Protect Status \"000000000000000G\" is not 16 hex digits, refused"), std::string::npos)
        << log();
}

TEST_F(Router, NotificationsOutOfRangeChangeNothing)
{
    struct Row {
        std::string path;
        const char *value;
    } bad[] = {
        {kRtr + "Assign", "0,5,true"},      {kRtr + "Assign", "129,5,true"},    {kRtr + "Assign", "1,1025,true"},
        {kRtr + "Assign", "1,5"},           {kRtr + "Source Table Assign@Table Assign@Assign", "5,1,1,false"},
        {kRtr + "Source Table Assign@Table Assign@Assign", "0,129,1,false"},
        {kRtr + "Source Table Assign@Table Assign@Assign", "0,1,0,false"},
        {kRtr + "TableSet", "1,6"},         {kRtr + "TableSet", "129,1"},
        {kRtr + "Level Button Assign@Level Assign", "5,3"},
        {"Router@Router Control@Src Btn Name@TBL 6@1", "X"},
        {"Router@Router Control@Src Btn Name@TBL 1@129", "X"},
        {"Router@Router Control@Xpt Select@65", "3"},
        {"Router@Router Control@Xpt Select@1", "129"},
        {"Router@Router Control@Level", "4"},
        {"Router@Router Control@Dest Name@0", "X"},
    };
    for (const Row &r : bad)
        EXPECT_EQ(router_tally(r.path.c_str(), r.value), -1) << r.path << "#" << r.value;
    EXPECT_EQ(RtrAssignDest[0].out, 0);
    EXPECT_EQ(st_src_select[0], 1);
    EXPECT_EQ(LblBtnAssignLevel, 0);
    EXPECT_EQ(router_tally((kRtr + "Assign").c_str(), "3,17,true"), 0);
    EXPECT_EQ(RtrAssignDest[2].out, 17);
    EXPECT_EQ(RtrAssignDest[2].inhibit, 1);
    EXPECT_EQ(router_tally((kRtr + "Source Table Assign@Table Assign@Assign").c_str(), "4,128,1024,false"), 0);
    EXPECT_EQ(RtrAssignSrc[4][127].in, 1024);
    EXPECT_EQ(router_tally((kRtr + "TableSet").c_str(), "128,5"), 0);
    EXPECT_EQ(RtrAssignDest[127].table, 4);
}

TEST_F(Router, NamesAndTheirLines)
{
    router_tally((kRtr + "Assign").c_str(), "1,7,false");
    EXPECT_STREQ(router_dest_name(1), "OUT|0007");
    char l1[20], l2[20];
    int font = 0;
    EXPECT_EQ(router_name_lines(router_dest_name(1), l1, l2, &font), 2);
    EXPECT_STREQ(l1, "OUT");
    EXPECT_STREQ(l2, "0007");
    router_tally("Router@Router Control@Dest Name@1", "CAM1");
    EXPECT_STREQ(router_dest_name(1), "CAM1");
    struct Row {
        int type;
        const char *name, *l1, *l2;
        int font;
    } rows[] = {
        {0, "AB", "AB", "", 9},          {0, "ABCD", "ABCD", "", 3},      {0, "ABCDEFGHIJ", "ABCD", "EFGH", 3},
        {0, "AB|CDEFG", "AB", "CDEF", 3}, {0, "ABCDE|F", "ABCD", "E", 3}, {1, "VTR1", "VT", "", 9},
        {2, "ABCDEF|G", "ABCD", "", 3},   {2, "AB|CD", "AB", "", 3},
    };
    for (const Row &r : rows) {
        btn_name_draw_type = r.type;
        router_name_lines(r.name, l1, l2, &font);
        EXPECT_STREQ(l1, r.l1) << r.name;
        EXPECT_STREQ(l2, r.l2) << r.name;
        EXPECT_EQ(font, r.font) << r.name;
    }
    EXPECT_EQ(router_name_lines("", l1, l2, &font), 0);
    router_tally("Engineering Setup@Panel@Operation@Name Display Mode", "2 Character");
    EXPECT_EQ(btn_name_draw_type, 1);
    router_tally("Engineering Setup@Panel@Operation@Name Display Mode", "4 Character");
    EXPECT_EQ(btn_name_draw_type, 2);
    router_tally("Engineering Setup@Panel@Operation@Name Display Mode", "Auto");
    EXPECT_EQ(btn_name_draw_type, 0);
    // Source names: the table's name, else the input's default.
    router_tally((kRtr + "Source Table Assign@Table Assign@Assign").c_str(), "2,3,12,false");
    EXPECT_STREQ(router_src_name(2, 3), "IN|0012");
    router_tally("Router@Router Control@Src Btn Name@TBL 3@3", "VTR");
    EXPECT_STREQ(router_src_name(2, 3), "VTR");
}

TEST_F(Router, LevelAssignText)
{
    router_tally((kRtr + "Level Button Assign@Level Assign").c_str(), "1,5");
    router_tally((kRtr + "Level Button Assign@Level Assign").c_str(), "4,255");
    char t[9];
    router_level_text(0, t);
    EXPECT_STREQ(t, "1-3-----");
    router_level_text(1, t);
    EXPECT_STREQ(t, "--------");
    router_level_text(3, t);
    EXPECT_STREQ(t, "12345678");
}

TEST_F(Router, ControlPageListsAndChoosesLevelsAndDestinations)
{
    open_page(PageRow_RouterControl);
    std::vector<std::string> adds = lines("add ");
    ASSERT_GE(adds.size(), 4u + 192u + 2u);
    EXPECT_EQ(adds[0], "add " + kRtr + "Source Table Assign@Table Assign@Assign");
    EXPECT_EQ(adds[4], "add Router@Router Control@Xpt Select@1");
    EXPECT_EQ(adds.back(), "add Router@Router Control@Protect Status");
    notify("Router@Router Control@Protect Status#0000000000000002");
    notify(kRtr + "Assign#2,9,true");
    notify("Router@Router Control@Src Name@2#VTR 1");
    notify(kRtr + "Level Button Assign@Level Assign#1,5");
    tick();
    EXPECT_STREQ(LS_GetData(1, 0, 1), "2");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "_CL_Lock");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "OUT|0009");
    EXPECT_STREQ(LS_GetData(1, 3, 1), "VTR 1");
    EXPECT_EQ(LS_GetStatus(1, 0, 1), 1);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "1-3-----");
    EXPECT_STREQ(LS_GetData(2, 0, 3), "4");
    lmsg(LMSG_LISTSEL, 1, 5);
    EXPECT_EQ(st_dest_select, 6);
    EXPECT_EQ(NB_GetVar(1), 6);
    lmsg(LMSG_KNOBVAR, 1, 40);
    EXPECT_EQ(st_dest_select, 40);
    EXPECT_EQ(LS_GetNowLine(1), 39);
    sent();
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level"), MsgArg("2"));
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put Router@Router Control@Level#2"}));
    notify("Router@Router Control@Level#2");
    EXPECT_EQ(LblBtnAssignLevel, 2);
    EXPECT_TRUE(BT_GetLamp(53));
    open_row(row); // closing sends the removes in their order
    std::vector<std::string> rm = lines("remove ");
    ASSERT_GE(rm.size(), 4u);
    EXPECT_EQ(rm[0], "remove " + kRtr + "TableSet");
    EXPECT_EQ(rm[3], "remove " + kRtr + "Source Table Assign@Table Assign@Assign");
    EXPECT_EQ(rm[4], "remove Router@Router Control@Dest Name@1");
}

TEST_F(Router, SourceNameSubscriptionFollowsTheTable)
{
    st_dest_select = 1;
    open_page(PageRow_RouterChangeXpt);
    notify(kRtr + "TableSet#1,1");
    notify(kRtr + "TableSet#2,3");
    notify(kRtr + "TableSet#3,3");
    std::vector<std::string> s = sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "add Router@Router Control@Src Btn Name@TBL 1@128"), s.end());
    // Destination 2 and then 3, both of table 3: the second sends nothing.
    touch_button(1);
    EXPECT_EQ(st_dest_select, 2);
    sent();
    touch_button(2);
    EXPECT_EQ(st_dest_select, 3);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Router, SwitchSendsRemovesThenAdds)
{
    st_dest_select = 1;
    open_page(PageRow_RouterChangeXpt);
    notify(kRtr + "TableSet#1,1");
    notify(kRtr + "TableSet#2,3");
    sent();
    touch_button(1);
    std::vector<std::string> s = sent();
    ASSERT_EQ(s.size(), 256u);
    EXPECT_EQ(s[0], "remove Router@Router Control@Src Btn Name@TBL 1@1");
    EXPECT_EQ(s[127], "remove Router@Router Control@Src Btn Name@TBL 1@128");
    EXPECT_EQ(s[128], "add Router@Router Control@Src Btn Name@TBL 3@1");
    EXPECT_EQ(RouterTblAddFlag[0], 0);
    EXPECT_EQ(RouterTblAddFlag[2], 1);
}

// Closing Change Xpt drops the source names of the table it showed; the
// next opening subscribes them again.
TEST_F(Router, ClosingChangeXptRemovesTheSourceNames)
{
    st_dest_select = 2;
    open_page(PageRow_RouterChangeXpt);
    notify(kRtr + "TableSet#2,4");
    touch_button(0);
    touch_button(1);
    ASSERT_EQ(RouterTblAddFlag[3], 1);
    sent();
    open_page(PageRow_RouterControl);
    std::vector<std::string> s = lines("remove Router@Router Control@Src Btn Name@");
    ASSERT_EQ(s.size(), 128u);
    EXPECT_EQ(s[0], "remove Router@Router Control@Src Btn Name@TBL 4@1");
    EXPECT_EQ(s[127], "remove Router@Router Control@Src Btn Name@TBL 4@128");
    for (int f : RouterTblAddFlag)
        EXPECT_EQ(f, 0);
    open_page(PageRow_RouterChangeXpt);
    s = lines("add Router@Router Control@Src Btn Name@");
    ASSERT_EQ(s.size(), 128u);
    EXPECT_EQ(s[0], "add Router@Router Control@Src Btn Name@TBL 4@1");
}

TEST_F(Router, SourceTouchesSendAndRespectInhibitAndEmptyPositions)
{
    st_dest_select = 5;
    open_page(PageRow_RouterChangeXpt);
    notify(kRtr + "Source Table Assign@Table Assign@Assign#0,3,3,true");
    sent();
    touch_button(16); // source 1
    touch_button(18); // source 3: inhibited
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put Router@Router Control@Xpt Select@5#1"}));
    // The lit source follows only the notification.
    EXPECT_EQ(st_src_select[4], 1);
    notify("Router@Router Control@Xpt Select@5#2");
    EXPECT_EQ(st_src_select[4], 2);
    // Class "121-128": eight buttons; the others send nothing.
    lmsg(MSG_TOUCHDOWN, 106 + 500 + 10, 290);
    EXPECT_EQ(st_src_select_class[4], 5);
    touch_button(16 + 7); // source 128
    touch_button(16 + 8); // past 128
    touch_button(39);
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put Router@Router Control@Xpt Select@5#128"}));
    // An inhibited destination cannot be chosen.
    notify(kRtr + "Assign#7,7,true");
    touch_button(6);
    EXPECT_EQ(st_dest_select, 5);
    // Destination class 2 shows 33-48.
    lmsg(MSG_TOUCHDOWN, 306 + 200, 100);
    EXPECT_EQ(st_dest_sel_class, 2);
    touch_button(0);
    EXPECT_EQ(st_dest_select, 33);
    // The highlight runs out after 150 ms of ticks.
    tick();
    EXPECT_STREQ(router_button_look(0).picture, "PSELm_on");
    EXPECT_TRUE(picture_on(0, "PSELm_on"));
    tick(100);
    tick(100);
    EXPECT_STREQ(router_button_look(0).picture, "PSELm_off_an");
    EXPECT_FALSE(picture_on(0, "PSELm_on"));
}

TEST_F(Router, ChangeXptButtonsShowTheirStateInPictureAndTextColour)
{
    constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x787878, kBlack = 0x000000;
    struct Case {
        const char *what;
        std::vector<std::string> lines; // notifications before the drawing
        int touch;                      // button touched before the drawing, -1 none
        int button;                     // the button looked at
        const char *picture;
        uint32_t colour;
    };
    // Destination 2 is chosen, its source is 1 (all start at 1), its table
    // the first.
    const std::string inhibit2 = kRtr + "Assign#2,2,true", inhibit3 = kRtr + "Assign#3,3,true";
    const std::string protect2 = "Router@Router Control@Protect Status#0000000000000002";
    const std::string src = kRtr + "Source Table Assign@Table Assign@Assign#0,";
    const Case cases[] = {
        {"inhibited destination", {inhibit3}, -1, 2, "PSELm_dis", kGrey},
        {"inhibited chosen destination", {inhibit2}, -1, 1, "PSELm_an_dis", kGrey},
        {"touched destination", {}, 4, 4, "PSELm_on", kBlack},
        {"chosen destination", {}, -1, 1, "PSELm_off_an", kBlack},
        {"other destination", {}, -1, 3, "PSELm_off", kWhite},
        {"protected destination", {protect2}, -1, 1, "PSELm_off_an", kBlack},
        {"source of an inhibited destination", {inhibit2}, -1, 16 + 4, "PSELm_dis", kGrey},
        {"current source of a protected destination", {protect2}, -1, 16, "PSELm_dis", kGrey},
        {"inhibited current source", {src + "1,1,true"}, -1, 16, "PSELm_an_dis", kGrey},
        {"inhibited source", {src + "3,3,true"}, -1, 16 + 2, "PSELm_dis", kGrey},
        {"touched source", {}, 16 + 3, 16 + 3, "PSELm_on", kBlack},
        {"current source", {}, -1, 16, "PSELm_off_an", kBlack},
        {"other source", {}, -1, 16 + 4, "PSELm_off", kWhite},
    };
    for (const Case &c : cases) {
        Router_Reset();
        router_default_names();
        st_dest_select = 2;
        open_page(PageRow_RouterChangeXpt);
        for (int n = 1; n <= 16; n++)
            notify("Router@Router Control@Dest Name@" + std::to_string(n) + "#AB");
        for (int s = 1; s <= 24; s++)
            notify("Router@Router Control@Src Btn Name@TBL 1@" + std::to_string(s) + "#AB");
        for (const std::string &l : c.lines)
            notify(l);
        if (c.touch >= 0)
            touch_button(c.touch);
        tick();
        // The look names the picture (a picture and its "_an" form may be
        // drawn alike); the screen shows that picture and the name colour.
        RtrLook look = router_button_look(c.button);
        EXPECT_STREQ(look.picture, c.picture) << c.what;
        EXPECT_EQ(look.colour, c.colour) << c.what;
        // What the page drew.
        EXPECT_TRUE(picture_on(c.button, c.picture)) << c.what;
        EXPECT_EQ(name_colour(c.button), c.colour) << c.what;
    }
}

// The lock of a protected destination stands in the square above its left
// edge and goes when the protect goes or another class of destinations is
// shown; nothing of it is left beside the square either. (The squares of
// the first two buttons reach into the box of "Destination Select" above
// them and are left out.)
TEST_F(Router, ProtectLockComesAndGoesAboveTheDestination)
{
    st_dest_select = 1;
    open_page(PageRow_RouterChangeXpt);
    // Destinations 4 (fourth column of the first row), 9 and 12 (first and
    // fourth column of the second row).
    const int locked[] = {3, 8, 11};
    notify("Router@Router Control@Protect Status#0000000000000908");
    tick();
    for (int i : locked)
        EXPECT_TRUE(lock_on(i)) << i;
    for (int i : {2, 4, 9, 10})
        EXPECT_TRUE(lock_square_plain(i)) << i;
    EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 100, 118, 700, 260, "router_xpt_locks_on"), 0);
    notify("Router@Router Control@Protect Status#0000000000000000");
    tick();
    for (int i : locked) {
        const RtrRect &r = RTR_BtnRect[i];
        EXPECT_TRUE(lock_square_plain(i)) << i;
        // Left of the square: the work area's edge or the button before.
        EXPECT_TRUE(plain(i % 8 ? RTR_BtnRect[i - 1].right + 1 : 99, r.top - RTR_LOCK_SIZE, r.left - 1, r.top - 1))
            << i;
    }
    EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 100, 118, 700, 260, "router_xpt_locks_off"), 0);
    // Protected again, then the class of destinations 17-32 is shown.
    notify("Router@Router Control@Protect Status#0000000000000100");
    tick();
    ASSERT_TRUE(lock_on(8));
    lmsg(MSG_TOUCHDOWN, 306 + 100 + 10, 100);
    tick();
    EXPECT_EQ(st_dest_sel_class, 1);
    EXPECT_TRUE(lock_square_plain(8));
}

} // namespace
