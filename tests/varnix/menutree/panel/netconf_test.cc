// The host list read from the hosts work file (the lines it takes and the
// ones it skips, its bound of 160 hosts), the Network Config rows: List
// with its subscribers and Define with its message.
#include "tests/varnix/support/xfer_kit.h"

#include <string>
#include <vector>

using namespace xfer_kit;

namespace {

// Checks the way from the hosts work file to the client. Lines of text go through load_hostfile
// into a table of hosts, and the List row sends that table to its subscribers. A test writes the
// file with hosts, then either loads it and looks at the table through list, or runs client
// commands and collects what a notification pass sent. The table and its subscriber counts are
// state of the daemon shared by all these calls. Define is apart from this: it just sends a
// message to the panel.
class NetConf : public Fixture {
protected:
    void hosts(const std::string &text) { root.write("/tmp/hosts", text); }
    // load_hostfile with its standard output.
    int load(std::string *out = nullptr)
    {
        // The complaints about single octets ("us3 invalid") are printed to standard output, while
        // others go to the log, so a test may have to look in both places.
        testing::internal::CaptureStdout();
        int n = load_hostfile();
        std::string o = testing::internal::GetCapturedStdout();
        if (out != nullptr)
            *out = o;
        return n;
    }
    // The host list as "deviceid,hostname,cip,dip,pip,pid,hostid" lines.
    static std::vector<std::string> list()
    {
        // Reads the table through netconf_count and netconf_host, the same calls whose bounds are
        // tested below, and joins all fields into one line so that a wrong field shows up in the
        // comparison.
        std::vector<std::string> out;
        for (int i = 0; i < netconf_count(); i++) {
            const NetConfHost *h = netconf_host(i);
            char t[160];
            snprintf(t, sizeof t, "%s,%s,%s,%s,%s,%d,%d", h->deviceid, h->hostname, h->cip, h->dip, h->pip, h->pid,
                     h->hostid);
            out.emplace_back(t);
        }
        return out;
    }
    // A whole client command, as the daemon runs it.
    static int command(const std::string &line, int cid)
    {
        // The command is handed over as a writable buffer, so the text is copied first; snprintf
        // cuts it to the size of the work buffer.
        char text[CMD_WORK_SIZE];
        snprintf(text, sizeof text, "%s", line.c_str());
        return process_client_command(text, cid);
    }
    // One notification pass; the lines client cid got.
    static std::vector<std::string> tally(int cid)
    {
        // The pass serves every client, not just cid. Lines for another client wait in its queue
        // and can be fetched with panel_stack::lines without a second pass.
        read_tallydata();
        return panel_stack::lines(cid);
    }
    static constexpr const char *List = "Engineering Setup@System@Network Config@List#";
};

const std::vector<std::string> ThreeHosts = {
    "PNL001D001,PNL1,10.1.1.1,10.129.1.1,,4,1",
    "SWR001D001,SWR1,10.1.2.1,10.129.2.1,,3,1",
    "VQE001D002,VQE2,10.1.3.2,10.129.3.2,,8,2",
};

} // namespace

TEST_F(NetConf, ThreeLinesOfThisInstallationGiveThreeHosts)
{
    hosts("10.1.1.1\n10.1.2.1\n10.1.3.2\n");
    EXPECT_EQ(load(), 3);
    EXPECT_EQ(list(), ThreeHosts);
    // An index just past the end or below 0 gives a null pointer, not a neighbouring entry.
    EXPECT_EQ(netconf_host(3), nullptr);
    EXPECT_EQ(netconf_host(-1), nullptr);
}

TEST_F(NetConf, LinesOfAnotherControlNetworkAreSkippedUnlessTheIdIsUnknown)
{
    hosts("10.1.1.1\n10.1.2.1\n10.1.3.2\n");
    // The panel's second octet is 0x82, or 130; less 128 that is control network 2, while the
    // lines in the file belong to network 1.
    panel_address(10, 0x82, 1, 1);
    EXPECT_EQ(load(), 0);
    EXPECT_TRUE(logged("load_hostfile: target host must be included in differenct ctrl-lan [1]")) << log();
    EXPECT_TRUE(logged("load_hostfile: pnl_read_ctrllanid, [2]")) << log();
    // With an all-zero address the panel's network is not known, and the check is left out instead
    // of refusing every host.
    panel_address(0, 0, 0, 0);
    EXPECT_EQ(load(), 3);
    EXPECT_EQ(list(), ThreeHosts);
}

TEST_F(NetConf, CommentsAndLinesBreakingTheRulesAreSkipped)
{
    std::string out;
    // One fault per line: a third octet of 4 names no device kind, and the next three have a zero
    // as second, fourth and first octet. Blanks before "#" do not stop a line from being a
    // comment, and empty lines are passed over. That leaves the last line alone.
    hosts("  #10.1.1.1\n#x\n10.1.4.1\n10.0.2.1\n10.1.2.0\n0.1.1.1\n\n   \n10.1.1.1\n");
    EXPECT_EQ(load(&out), 1);
    EXPECT_EQ(list(), std::vector<std::string>{"PNL001D001,PNL1,10.1.1.1,10.129.1.1,,4,1"});
    EXPECT_NE(out.find("load_hostfile: us3 invalid, [4].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us2 invalid, [0].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us4 invalid, [0].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us1 invalid, [0].\n"), std::string::npos) << out;
    EXPECT_TRUE(logged("load_hostfile: [#10.1.1.1]")) << log();
}

TEST_F(NetConf, NumbersAreReadStrictlyAndTextAfterTheFourthIsIgnored)
{
    std::string out;
    // The first seven lines have an octet that is missing or badly written and are skipped. The
    // next five are taken: a name, a carriage return or ".5" after the fourth number does no harm,
    // nor do leading blanks or a tab. Leading zeros are still decimal, so 010 is 10 and not octal
    // 8.
    hosts("10.1.1.x\n10.1.a.1\n10.1.1\n10..1.1\n-10.1.1.1\n10 .1.1.1\n+10.1.1.1\n"
          "10.1.1.1 PNL1\n  10.1.1.2\n\t10.1.1.3\r\n10.1.1.4.5\n010.001.002.007\n");
    EXPECT_EQ(load(&out), 5);
    EXPECT_EQ(list(), (std::vector<std::string>{
                          "PNL001D001,PNL1,10.1.1.1,10.129.1.1,,4,1",
                          "PNL001D002,PNL2,10.1.1.2,10.129.1.2,,4,2",
                          "PNL001D003,PNL3,10.1.1.3,10.129.1.3,,4,3",
                          "PNL001D004,PNL4,10.1.1.4,10.129.1.4,,4,4",
                          "SWR001D007,SWR7,10.1.2.7,10.129.2.7,,3,7",
                      }));
    // An octet that cannot be read as a number is printed as -1.
    EXPECT_NE(out.find("load_hostfile: us4 invalid, [-1].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us3 invalid, [-1].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us2 invalid, [-1].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us1 invalid, [-1].\n"), std::string::npos) << out;
    // Here the value 10 is in range, yet the octet is refused: the form counts too, as in "10
    // .1.1.1" with its blank before the dot.
    EXPECT_NE(out.find("load_hostfile: us1 invalid, [10].\n"), std::string::npos) << out;
}

TEST_F(NetConf, OctetsAbove255AreSkippedAndLogged)
{
    std::string out;
    hosts("300.1.1.1\n10.257.1.1\n10.1.1.256\n10.1.1.65536\n10.1.1.99999999999999999999\n10.1.2.2\n");
    EXPECT_EQ(load(&out), 1);
    EXPECT_EQ(list(), std::vector<std::string>{"SWR001D002,SWR2,10.1.2.2,10.129.2.2,,3,2"});
    EXPECT_NE(out.find("load_hostfile: us1 invalid, [300].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us2 invalid, [257].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us4 invalid, [256].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us4 invalid, [65536].\n"), std::string::npos) << out;
    // The twenty-digit number shows up as 99999: a long run of digits is held at a bound instead
    // of overflowing.
    EXPECT_NE(out.find("load_hostfile: us4 invalid, [99999].\n"), std::string::npos) << out;
    EXPECT_TRUE(logged("load_hostfile: octet 2 [257] above 255 in line [10.257.1.1], line skipped.")) << log();
    EXPECT_TRUE(logged("load_hostfile: octet 4 [256] above 255 in line [10.1.1.256], line skipped.")) << log();
}

TEST_F(NetConf, MoreThan160HostsKeepTheFirst160AndLogTheRest)
{
    std::string text;
    for (int i = 0; i < 200; i++)
        text += "10.1." + std::to_string(1 + i % 3) + "." + std::to_string(1 + i / 3) + "\n";
    hosts(text);
    EXPECT_EQ(load(), 160);
    EXPECT_EQ(netconf_count(), 160);
    EXPECT_STREQ(netconf_host(0)->cip, "10.1.1.1");
    EXPECT_STREQ(netconf_host(159)->cip, "10.1.1.54");
    EXPECT_TRUE(logged("load_hostfile: [40] host lines beyond 160 left out.")) << log();
}

TEST_F(NetConf, LineLongerThanTheReaderTakesIsSkippedWhole)
{
    std::string longline = "10.1.1.1" + std::string(20000, ' ') + "\n";
    // The line of 16367 "#" is refused as well, because its newline counts towards the limit. The
    // rest of a long line must not be taken for a new line, or the numbers 1 and 3 in the log
    // would be wrong. The last host has no newline and is still read.
    hosts(longline + "10.1.2.1\n" + std::string(16367, '#') + "\n10.1.3.1");
    EXPECT_EQ(load(), 2);
    EXPECT_EQ(list(), (std::vector<std::string>{"SWR001D001,SWR1,10.1.2.1,10.129.2.1,,3,1",
                                                "VQE001D001,VQE1,10.1.3.1,10.129.3.1,,8,1"}));
    EXPECT_TRUE(logged("load_hostfile: line [1] longer than [16367] bytes, skipped.")) << log();
    EXPECT_TRUE(logged("load_hostfile: line [3] longer than [16367] bytes, skipped.")) << log();
    // A long line at the very end of the file.
    hosts("10.1.2.1\n" + std::string(40000, '1'));
    // The reader has to come to an end although the long line never gets its newline, and the host
    // before it is kept.
    EXPECT_EQ(load(), 1);
}

TEST_F(NetConf, MissingWorkFileGivesAnEmptyList)
{
    hosts("10.1.1.1\n");
    ASSERT_EQ(load(), 1);
    unlink(root.at("/tmp/hosts").c_str());
    // A file that cannot be opened empties the table; the host from the load before must not stay
    // in it.
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(netconf_count(), 0);
    EXPECT_TRUE(logged("load_hostfile: Could not open hostfile, [/tmp/hosts].")) << log();
    // The work file's place comes from the ini settings.
    snprintf(InitInfo.HostFileWorkPath, sizeof InitInfo.HostFileWorkPath, "%s", "/var/tmp/hosts.work");
    root.write("/var/tmp/hosts.work", "10.1.2.1\n");
    EXPECT_EQ(load(), 1);
}

TEST_F(NetConf, DefineSendsTheStoreMessageForPutAndSet)
{
    for (int verb : {CMDID_PUT, CMDID_SET}) {
        // The text after "#" is accepted but not sent. The message is area 0A (10) and command 0D
        // (13) with the write flag 0x8000, followed by one zero byte.
        swr_kit::Walked w = panel_stack::walk(verb, "Engineering Setup@System@Network Config@Define#anything");
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.messages, std::vector<std::string>{"00 04 00 05 00 0A 80 0D 00"});
    }
    // These verbs give the same command without the write flag and without the data byte, so the
    // length is 4 instead of 5.
    for (int verb : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_READ, CMDID_INITREAD}) {
        swr_kit::Walked w = panel_stack::walk(verb, "Engineering Setup@System@Network Config@Define");
        EXPECT_EQ(w.result, 0) << verb;
        EXPECT_EQ(w.messages, std::vector<std::string>{"00 04 00 04 00 0A 00 0D"}) << verb;
    }
    CmdString_t row = leaf(0, 0, sys_enc_netconf_define);
    for (int verb : {CMDID_LOGIN, CMDID_LOGOUT, CMDID_ASSIGN, CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW,
                     CMDID_DEFAULT}) {
        ClientCmdData_t r = record(&row, verb);
        EXPECT_EQ(encode_with(sys_enc_netconf_define, r).result, -1) << verb;
    }
    // Run with another record (the SRAM write-backs): still area 10, command 13.
    ClientCmdData_t r = record(&row, CMDID_PUT, "", 18);
    EXPECT_EQ(encode_with(sys_enc_netconf_define, r).messages, std::vector<std::string>{"00 04 00 05 00 0A 80 0D 00"});
    // Through the whole command: the panel gets it.
    ASSERT_EQ(command("set Engineering Setup@System@Network Config@Define#x", 0), 0);
    EXPECT_EQ(panel_stack::panel_frames(), std::vector<std::string>{"00 04 00 05 00 0A 80 0D 00"});
}

TEST_F(NetConf, AddOfTheListSendsKillThenEveryHostEndingInAComma)
{
    hosts("10.1.1.1\n10.1.2.1\n10.1.3.2\n");
    // No load_hostfile call comes before this: the add and the pass after it are enough to bring
    // the file's hosts to the client.
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 1), 0);
    // A client line stops after the dip address and the empty pip field, hence the comma at its
    // end; pid and hostid are not sent.
    EXPECT_EQ(tally(1), (std::vector<std::string>{
                            std::string(List) + "KILL",
                            std::string(List) + "PNL001D001,PNL1,10.1.1.1,10.129.1.1,",
                            std::string(List) + "SWR001D001,SWR1,10.1.2.1,10.129.2.1,",
                            std::string(List) + "VQE001D002,VQE2,10.1.3.2,10.129.3.2,",
                        }));
    // Sent once.
    EXPECT_TRUE(tally(1).empty());
    // A reload (the work file rewritten) reports the list again.
    hosts("10.1.2.2\n");
    EXPECT_EQ(load_hostfile(), 1);
    // A reload sends the whole list again with KILL in front, not the difference to the old one.
    EXPECT_EQ(tally(1), (std::vector<std::string>{std::string(List) + "KILL",
                                                  std::string(List) + "SWR001D002,SWR2,10.1.2.2,10.129.2.2,"}));
    // A second client's add: the list goes to both subscribers of the path.
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 2), 0);
    EXPECT_EQ(tally(2).size(), 2u);
    // Uses lines and not tally, since the pass made for client 2 has already queued these for
    // client 1.
    EXPECT_EQ(panel_stack::lines(1).size(), 2u);
    // Both gone: a reload sends nothing to anyone.
    ASSERT_EQ(command("remove Engineering Setup@System@Network Config@List", 1), 0);
    // The reload below would still report to a client if either of the two removes left its
    // reference behind.
    ASSERT_EQ(command("remove Engineering Setup@System@Network Config@List", 2), 0);
    EXPECT_EQ(load_hostfile(), 1);
    EXPECT_TRUE(tally(1).empty());
    EXPECT_TRUE(tally(2).empty());
}

TEST_F(NetConf, ReadOfTheListIsAnsweredOnce)
{
    hosts("10.1.1.1\n");
    ASSERT_EQ(command("read Engineering Setup@System@Network Config@List", 0), 0);
    EXPECT_EQ(tally(0), (std::vector<std::string>{std::string(List) + "KILL",
                                                  std::string(List) + "PNL001D001,PNL1,10.1.1.1,10.129.1.1,"}));
    // A read leaves no subscription, which is why the reload below sends nothing more.
    EXPECT_EQ(Clientdmb_top, nullptr);
    EXPECT_EQ(load_hostfile(), 1);
    EXPECT_TRUE(tally(0).empty());
}

TEST_F(NetConf, ListDecoderReportsNothingForAnEmptyList)
{
    ClientReqDataQueue_t e{};
    char path[] = "x#";
    e.strp = path;
    e.cid = 1;
    // Filled with "y" so that the empty string afterwards shows that the decoder cleared it, even
    // though it returns -1.
    char value[512] = "y";
    EXPECT_EQ(sys_dec_netconf_list(nullptr, &e, value, sizeof value), -1);
    EXPECT_STREQ(value, "");
    // A subscription on an empty list, then hosts appear.
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 1), 0);
    // An empty list sends nothing at all, not even KILL. The subscription stays, and the later
    // load gives two lines, KILL and the host.
    EXPECT_TRUE(tally(1).empty());
    hosts("10.1.3.1\n");
    EXPECT_EQ(load_hostfile(), 1);
    EXPECT_EQ(tally(1).size(), 2u);
}

TEST_F(NetConf, ListServesAddReadRemoveAndTheReferenceCallsOnly)
{
    CmdString_t row = leaf(0, 0, sys_enc_netconf_list, sys_dec_netconf_list);
    for (int verb : {CMDID_LOGIN, CMDID_LOGOUT, CMDID_PUT, CMDID_GET, CMDID_ASSIGN, CMDID_SET, CMDID_UNKNOWN,
                     CMDID_INITREAD, CMDID_RAW, CMDID_DEFAULT}) {
        ClientCmdData_t r = record(&row, verb);
        EXPECT_EQ(encode_with(sys_enc_netconf_list, r).result, -1) << verb;
    }
    EXPECT_TRUE(logged("sys_enc_netconf_list: not supported command, cmdid [5].")) << log();
    // The list is kept by the daemon itself, so the verbs it serves succeed without any message to
    // the panel.
    for (int verb : {CMDID_ADD, CMDID_READ, CMDID_REMOVE, CMDID_FIRSTREF, CMDID_LASTREF}) {
        ClientCmdData_t r = record(&row, verb);
        Encoded e = encode_with(sys_enc_netconf_list, r);
        EXPECT_EQ(e.result, 0) << verb;
        EXPECT_TRUE(e.messages.empty()) << verb;
    }
}

TEST_F(NetConf, ResetEmptiesTheListAndItsCounts)
{
    hosts("10.1.1.1\n");
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 1), 0);
    netconf_reset();
    EXPECT_EQ(netconf_count(), 0);
    // The reset clears the list and its counts, but the client's subscription is kept elsewhere
    // and has to be dropped separately.
    cdmb_clear_all();
    // No subscriber any more: a reload marks nothing to send.
    EXPECT_EQ(load_hostfile(), 1);
    ClientReqDataQueue_t e{};
    char path[] = "x#";
    e.strp = path;
    e.cid = 1;
    char value[512];
    // The result is 1 and not the -1 of an empty list, because a host is there. The value is still
    // empty, since without a subscriber the load marked nothing to send.
    EXPECT_EQ(sys_dec_netconf_list(nullptr, &e, value, sizeof value), 1);
    EXPECT_STREQ(value, "");
    EXPECT_TRUE(panel_stack::lines(1).empty());
}
