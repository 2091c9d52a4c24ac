// Network Config page in process: the host list lines, the server address
// entry (only an address or host name reaches the daemon), the mount lamp
// and the NFS Server button, the lock and the re-read after Define.
#include "tests/qx2/pages/engsetup/system/sys_setup_fixture.h"

#include "qx2/runtime/childproc.h"
#include "qx2/runtime/info.h"
#include "tests/support/bytes.h"

namespace {

using namespace sys_fixture;
using namespace sys_setup_fixture;
using sysnetconf::NetConf;

constexpr uint32_t kPage = 0x73110000;
constexpr const char *kList = "Engineering Setup@System@Network Config@List";

// Fixture for the page: a test opens it, feeds daemon lines in through host() or notify(), and
// compares the drawn cells and button states, or the lines collected by sent(), with what it
// expects.
class NetConfPage : public SetupPage {
protected:
    void TearDown() override
    {
        // The flag is a global that outlives the fixture; left at 1 it would make the page of the
        // next test refuse its server button.
        GL_NFS_Mounted = 0;
        SetupPage::TearDown();
    }
    // Delivers one list line the way the daemon does: host("KILL") becomes the list's item name, a
    // '#', then KILL.
    void host(const std::string &value) { notify(testsupport::concat({kList, "#", value})); }
};

TEST_F(NetConfPage, CreationRenewsTheSubscriptionAndReadsTheServer)
{
    ASSERT_EQ(open(kPage), kPage);
    auto lines = sent();
    // A line that was not sent gives the size of the list as its position, so both lines are
    // asserted present before their order is compared.
    auto at = [&](const std::string &l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
    ASSERT_TRUE(has(lines, testsupport::concat({"remove ", kList})));
    ASSERT_TRUE(has(lines, testsupport::concat({"add ", kList})));
    EXPECT_LT(at(testsupport::concat({"remove ", kList})), at(testsupport::concat({"add ", kList})));
    EXPECT_TRUE(has(lines, "read Info@System Setup Data@NFS Server"));
}

TEST_F(NetConfPage, ListLinesFillRowsByDeviceId)
{
    ASSERT_EQ(open(kPage), kPage);
    // The trailing comma makes a fifth, empty field, which shows as an empty cell. Without it the
    // line would have four fields and be refused.
    host("SWR001D001,SWR1,10.1.2.1,10.129.2.1,");
    EXPECT_EQ(cell(0, 0), "SWR001D001");
    EXPECT_EQ(cell(1, 0), "SWR1");
    EXPECT_EQ(cell(4, 0), "");
    // The same device ID again: row 0 is rewritten in place, so the row count stays 1 and the
    // empty fifth column is filled.
    host("SWR001D001,SWR1,10.1.2.9,10.129.2.9,10.2.2.9");
    EXPECT_EQ(cell(2, 0), "10.1.2.9");
    EXPECT_EQ(cell(4, 0), "10.2.2.9");
    EXPECT_EQ(LS_GetNData(1), 1);
    host("PNL001D001,PNL1,10.1.0.1,10.129.0.1,");
    EXPECT_EQ(cell(0, 1), "PNL001D001");
}

TEST_F(NetConfPage, LinesWithoutFiveFieldsAreLeftAside)
{
    // The update function is called directly, because its return value tells a refused line from
    // one that was taken but not drawn. The cases hold four, six, no and one field.
    for (const char *v : {"A,B,C,D", "A,B,C,D,E,F", "", "A"})
        EXPECT_EQ(sysnetconf::netconf_updatelist(v), -1) << v;
    // The first table entry still has no ID, so a refused line was not stored in part either.
    EXPECT_EQ(NetConf[0].devid[0], 0);
}

TEST_F(NetConfPage, KillFollowedByFewerLinesLeavesOnlyTheNewRows)
{
    ASSERT_EQ(open(kPage), kPage);
    for (int i = 0; i < 3; i++)
        host("DEV" + std::to_string(i) + ",N,1,2,3");
    host("KILL");
    EXPECT_EQ(LS_GetNData(1), 0);
    host("DEV9,N,1,2,3");
    EXPECT_EQ(LS_GetNData(1), 1);
    // Had KILL cleared only the drawing and not the table, DEV9 would come fourth, after DEV0 to
    // DEV2, and not in row 0.
    EXPECT_EQ(cell(0, 0), "DEV9");
}

TEST_F(NetConfPage, ASixtyFifthDeviceIsNotShown)
{
    ASSERT_EQ(open(kPage), kPage);
    // D0 to D63 take all 64 entries, so that D64 is the first ID without a place. A full table
    // refuses new IDs only.
    for (int i = 0; i < 64; i++)
        EXPECT_EQ(sysnetconf::netconf_updatelist(("D" + std::to_string(i) + ",N,1,2,3").c_str()), 0);
    EXPECT_EQ(sysnetconf::netconf_updatelist("D64,N,1,2,3"), -1);
    EXPECT_EQ(sysnetconf::netconf_updatelist("D3,M,1,2,3"), 0) << "a known device still updates";
}

TEST_F(NetConfPage, ServerAddressReachesTheDaemonOnlyAsOneHostArgument)
{
    struct Case {
        const char *typed;
        bool sent;
    } cases[] = {
        {"10.129.8.1", true},        {"nfs-host_2.local", true},  {"fe80::1", true},
        {"10.0.0.1;reboot", false},  {"$(touch x)", false},       {"-o rw", false},
        {"a b", false},              {"", false},                 {"host`id`", false},
        {"x:/etc -o", false},
    };
    ASSERT_EQ(open(kPage), kPage);
    for (const Case &c : cases) {
        // Throws away the lines sent so far, so the check below sees this round's put and not one
        // of an earlier text.
        sent();
        press_id(51);
        ASSERT_EQ(GetWindow(), 3) << c.typed;
        type(c.typed);
        const bool put = has(sent(), std::string("put Info@System Setup Data@NFS Server#") + c.typed);
        EXPECT_EQ(put, c.sent) << c.typed;
        // The check function is asked as well, so that the page and the function are held to the
        // same verdict on each text.
        EXPECT_EQ(sysnetconf::server_ok(c.typed), c.sent) << c.typed;
        // Clears away what the round left open, so that the next press starts from the bare page.
        // Whether a window is still there can differ between an accepted and a refused text, hence
        // the test before closing.
        Pane_Reset();
        if (GetWindow())
            CloseWindow();
    }
}

TEST_F(NetConfPage, ServerButtonIsRefusedWhileTheShareIsMounted)
{
    GL_NFS_Mounted = 1;
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(button_state(51), 1);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    // The flag is changed first and the notification follows, since it is the notification that
    // makes the page draw the button and the lamp again from the flag.
    GL_NFS_Mounted = 0;
    notify("Info@System Setup Data@NFS Server#10.129.8.1");
    EXPECT_EQ(button_state(51), 0);
    EXPECT_EQ(BT_GetOnOff(52), 0);
    EXPECT_EQ(std::string(LS_GetData(2, 0, 0)), GL_NFS_Server);
}

TEST_F(NetConfPage, LockedPageRefusesTheButtonsButShowsTheList)
{
    lock_file(root, {kPage});
    ASSERT_EQ(open(kPage), kPage);
    // 38 is Define, 33 Network Auto Config, 51 the server button and 52 the mount lamp; state 1
    // means refused.
    for (int id : {33, 38, 51, 52})
        EXPECT_EQ(button_state(id), 1) << id;
    host("DEV1,N,1,2,3");
    EXPECT_EQ(cell(0, 0), "DEV1");
}

TEST_F(NetConfPage, DefineAndAutoConfigSendTheirLines)
{
    ASSERT_EQ(open(kPage), kPage);
    sent();
    press_id(38);
    answer(sysnetconf::NetConfDefine_PaneID, 1);
    // Compares the whole list of puts, so a second put sent along with Define would fail here too.
    EXPECT_EQ(starting(sent(), "put "),
              (std::vector<std::string>{"put Engineering Setup@System@Network Config@Define#true"}));
    EXPECT_EQ(sysnetconf::NetConfChanged, 1);
    press_id(33);
    answer(sysnetconf::NetConfAutoConf_PaneID, 1);
    auto lines = sent();
    EXPECT_TRUE(has(lines, "put Engineering Setup@System@Network Config@Network Auto Config#true"));
    EXPECT_TRUE(has(lines, "read Engineering Setup@Switcher@SDI I/F@VQE1"));
    EXPECT_TRUE(has(lines, "read Engineering Setup@Switcher@SDI I/F@VQE2"));
    EXPECT_EQ(GL_CreatePage, kPage) << "the page is asked for again";
}

TEST_F(NetConfPage, NoAnswerButYesRunsAnOperation)
{
    ASSERT_EQ(open(kPage), kPage);
    sent();
    press_id(38);
    // Answer 1 is Yes; 2 stands for the other ways out. Neither a put nor the changed flag may
    // result from it.
    answer(sysnetconf::NetConfDefine_PaneID, 2);
    EXPECT_TRUE(starting(sent(), "put ").empty());
    EXPECT_EQ(sysnetconf::NetConfChanged, 0);
}

} // namespace
