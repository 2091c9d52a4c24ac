// Engineering Setup@System@Network Config: the hosts work file (the lines
// it takes and skips), the default file made from the panel computer's own
// address, the list lines with their KILL line, the no-switcher warning,
// the automatic configuration through the outside tool, and the Clear and
// Default copies of the stored and factory files.
#include "tests/support/support.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/xfer_kit.h"
#include "varnix/core/recv.h"
#include "varnix/core/statusreport.h"

#include <string>
#include <sys/stat.h>
#include <vector>

using namespace xfer_kit;

namespace {

using Lines = std::vector<std::string>;

// Start of each list line a subscriber gets; the tests append either KILL or one host's text after
// the '#'.
constexpr const char *List = "Engineering Setup@System@Network Config@List#";

// The tests share process-wide state: the host list, the panel address, the per-client
// ClientNetconf marks and the status report clients. Only a load, a list command or
// set_defaulthostinfo brings the list in step with /tmp/hosts, so a test sets the panel address
// and the file first and then triggers the reading.
class Hosts : public Fixture {
protected:
    void TearDown() override
    {
        // These two globals outlive the fixture object. A client bit or mark left set would make a
        // later test send warnings or panel frames it does not expect.
        StatusReport_cid = 0;
        memset(ClientNetconf, 0, sizeof ClientNetconf);
        Fixture::TearDown();
    }
    // Writes the file only; the host list stays as it was until something reads the file.
    void hosts(const std::string &text) { root.write("/tmp/hosts", text); }
    // load_hostfile with its standard output.
    static int load(std::string *out = nullptr)
    {
        // The capture has to end before load returns, so the output is fetched even when the
        // caller passes no string for it.
        testing::internal::CaptureStdout();
        int n = load_hostfile();
        std::string o = testing::internal::GetCapturedStdout();
        if (out != nullptr)
            *out = o;
        return n;
    }
    // The host list as "deviceid,hostname,cip,dip,pip" lines.
    static Lines list()
    {
        Lines out;
        for (int i = 0; i < netconf_count(); i++) {
            const NetConfHost *h = netconf_host(i);
            // The last field, pip, is empty for each host in these tests, hence the trailing comma
            // in the expected lines. pid and hostid are not part of this text and need their own
            // checks.
            out.push_back(std::string(h->deviceid) + "," + h->hostname + "," + h->cip + "," + h->dip + "," + h->pip);
        }
        return out;
    }
    static int command(const std::string &line, int cid)
    {
        char text[CMD_WORK_SIZE];
        // Works on a local copy, cut to CMD_WORK_SIZE - 1 characters if the line is longer.
        snprintf(text, sizeof text, "%s", line.c_str());
        return process_client_command(text, cid);
    }
    static Lines tally(int cid)
    {
        // Queued list lines reach the clients in this call, so it must come before the fetch. One
        // call serves every subscriber: a test can tally one client and then fetch another's lines
        // directly. Fetching empties that client's lines, so a second tally shows only what is
        // new.
        read_tallydata();
        return panel_stack::lines(cid);
    }
    // A command record on a Network Config row (client cid).
    static Encoded run(EncFunc enc, int cmdid, int cid = 0)
    {
        // The record is built from the address of this local row, so it has to be encoded before
        // the function returns.
        CmdString_t row = leaf(0, 0, enc);
        ClientCmdData_t r = record(&row, cmdid, "x", 0, 0, 0, cid);
        return encode_with(enc, r);
    }
    // Waits until the board file holds `content` (15 s at most).
    bool file_holds(const std::string &path, const std::string &content) const
    {
        // The tool may still be writing when the command has returned. Comparing the whole content
        // keeps the wait going over a missing, empty or half-written file.
        return testsupport::wait_until([&] { return root.exists(path) && root.read(path) == content; },
                                       testsupport::kWaitMs);
    }
    // A wrapper of a harmless tool inside the root.
    void real_tool(const char *tool) { ASSERT_TRUE(root.wrap_tool(tool)) << tool; }
};

struct FileCase {
    const char *name;
    // The low 7 bits are the control network, so 0x81 stands for network 1. With 0 in them the
    // network is unknown and no line is refused for its group.
    uint8_t group; // second octet of the panel computer's address
    const char *file;
    // Expected list in file order; its size is also the expected return value of load_hostfile.
    Lines hosts;
    // Texts that must occur somewhere in the output, in any order; further output does not fail
    // the case.
    std::vector<const char *> stdout_has;
};

const FileCase FileCases[] = {
    {"three hosts of control network 1",
     0x81,
     "10.1.1.1\n10.1.2.1\n10.1.3.2\n",
     {"PNL001D001,PNL1,10.1.1.1,10.129.1.1,", "SWR001D001,SWR1,10.1.2.1,10.129.2.1,",
      "VQE001D002,VQE2,10.1.3.2,10.129.3.2,"},
     {}},
    {"the same file on control network 2: another installation", 0x82, "10.1.1.1\n10.1.2.1\n10.1.3.2\n", {}, {}},
    {"control network unknown (0): every line",
     0x00,
     "10.1.1.1\n10.1.2.1\n10.1.3.2\n",
     {"PNL001D001,PNL1,10.1.1.1,10.129.1.1,", "SWR001D001,SWR1,10.1.2.1,10.129.2.1,",
      "VQE001D002,VQE2,10.1.3.2,10.129.3.2,"},
     {}},
    {"comment after blanks, kind 4, group 0, unit 0",
     0x81,
     "  #10.1.1.1\n10.1.4.1\n10.0.2.1\n10.1.2.0\n10.1.2.2\n",
     {"SWR001D002,SWR2,10.1.2.2,10.129.2.2,"},
     {"load_hostfile: us3 invalid, [4].\n", "load_hostfile: us2 invalid, [0].\n",
      "load_hostfile: us4 invalid, [0].\n"}},
    {"first octet 0, blank and empty lines",
     0x81,
     "0.1.1.1\n\n   \n\t10.1.1.4\n",
     {"PNL001D004,PNL4,10.1.1.4,10.129.1.4,"},
     {"load_hostfile: us1 invalid, [0].\n"}},
    {"text after the fourth number is ignored; leading zeros",
     0x81,
     "10.1.3.4 VQE4\n010.001.002.007\r\n",
     {"VQE001D004,VQE4,10.1.3.4,10.129.3.4,", "SWR001D007,SWR7,10.1.2.7,10.129.2.7,"},
     {}},
    {"a group with bit 7 set matches by its low 7 bits",
     0x81,
     "10.129.2.1\n",
     {"SWR129D001,SWR1,10.129.2.1,10.129.2.1,"},
     {}},
    {"missing numbers",
     0x81,
     "10.1.1\n10.1.1.\n10..1.1\n.1.1.1\n10.1.x.1\n",
     {},
     {"load_hostfile: us3 invalid, [1].\n", "load_hostfile: us4 invalid, [-1].\n",
      "load_hostfile: us2 invalid, [-1].\n", "load_hostfile: us1 invalid, [-1].\n",
      "load_hostfile: us3 invalid, [-1].\n"}},
};

TEST_F(Hosts, HostsWorkFileRows)
{
    // All cases run in one fixture, so each load must start from an empty list: the second case
    // expects no hosts right after the first one has listed three.
    for (const FileCase &c : FileCases) {
        panel_address(10, c.group, 1, 1);
        hosts(c.file);
        std::string out;
        EXPECT_EQ(load(&out), static_cast<int>(c.hosts.size())) << c.name;
        EXPECT_EQ(list(), c.hosts) << c.name;
        for (const char *s : c.stdout_has)
            EXPECT_NE(out.find(s), std::string::npos) << c.name << ": " << s << "\n[" << out << "]";
    }
    // A line of another control network is refused with a log line. The panel is on network 2 here
    // and the file line on network 1, the number in the brackets.
    panel_address(10, 0x82, 1, 1);
    hosts("10.1.1.1\n");
    load();
    EXPECT_TRUE(logged("load_hostfile: target host must be included in differenct ctrl-lan [1]")) << log();
}

// An empty set-up writes "0.0.0.0" for every host: each reading tells a
// reason once, however many lines share it.
TEST_F(Hosts, EachReadingTellsARefusalReasonOnce)
{
    panel_address(10, 0x81, 1, 1);
    std::string file;
    for (int i = 0; i < 40; i++)
        file += "0.0.0.0\n";
    hosts(file + "0.1.1.1\n10.1.9.1\n10.1.9.2\n10.1.1.1\n");
    auto count = [](const std::string &text, const std::string &line) {
        int n = 0;
        // The search goes on one character after the last hit, so it moves forward each time and
        // ends at npos.
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            n++;
        return n;
    };
    // The second round shows that the reasons already told are forgotten between readings; if they
    // were kept, its counts would be 0.
    for (int reading = 0; reading < 2; reading++) {
        std::string out;
        EXPECT_EQ(load(&out), 1);
        EXPECT_EQ(count(out, "load_hostfile: us1 invalid, [0].\n"), 1) << out;
        EXPECT_EQ(count(out, "load_hostfile: us3 invalid, [9].\n"), 1) << out;
    }
}

TEST_F(Hosts, AnOctetAbove255SkipsItsLineWithALogLine)
{
    std::string out;
    hosts("10.1.2.300\n10.1.258.1\n266.1.1.1\n10.1.3.1\n");
    EXPECT_EQ(load(&out), 1);
    EXPECT_EQ(list(), Lines{"VQE001D001,VQE1,10.1.3.1,10.129.3.1,"});
    EXPECT_NE(out.find("load_hostfile: us4 invalid, [300].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us3 invalid, [258].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("load_hostfile: us1 invalid, [266].\n"), std::string::npos) << out;
    // The log line names the octet by position and quotes the whole line, while the standard
    // output gives only the number.
    EXPECT_TRUE(logged("load_hostfile: octet 4 [300] above 255 in line [10.1.2.300], line skipped.")) << log();
    EXPECT_TRUE(logged("load_hostfile: octet 3 [258] above 255 in line [10.1.258.1], line skipped.")) << log();
    EXPECT_TRUE(logged("load_hostfile: octet 1 [266] above 255 in line [266.1.1.1], line skipped.")) << log();
    // Every kept text ends inside its field.
    for (int i = 0; i < netconf_count(); i++)
        EXPECT_LT(strlen(netconf_host(i)->dip), sizeof netconf_host(i)->dip);
}

// Four PNL, two SWR and four VQE hosts, in the order in which they are written to the file. The
// group is 0x83 without bit 7, which is 3, and dip has the bit again: 131.
const Lines DefaultHosts = {
    "PNL003D001,PNL1,10.3.1.1,10.131.1.1,", "PNL003D002,PNL2,10.3.1.2,10.131.1.2,",
    "PNL003D003,PNL3,10.3.1.3,10.131.1.3,", "PNL003D004,PNL4,10.3.1.4,10.131.1.4,",
    "SWR003D001,SWR1,10.3.2.1,10.131.2.1,", "SWR003D002,SWR2,10.3.2.2,10.131.2.2,",
    "VQE003D001,VQE1,10.3.3.1,10.131.3.1,", "VQE003D002,VQE2,10.3.3.2,10.131.3.2,",
    "VQE003D003,VQE3,10.3.3.3,10.131.3.3,", "VQE003D004,VQE4,10.3.3.4,10.131.3.4,",
};

TEST_F(Hosts, DefaultFileFromThePanelAddress)
{
    panel_address(10, 0x83, 1, 3);
    // One host is listed beforehand, so a default that appended to the list would end with 11
    // hosts and not 10.
    hosts("10.3.2.9\n");
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(set_defaulthostinfo(), 0);
    EXPECT_EQ(root.read("/tmp/hosts"), "10.3.1.1\n10.3.1.2\n10.3.1.3\n10.3.1.4\n10.3.2.1\n10.3.2.2\n"
                                       "10.3.3.1\n10.3.3.2\n10.3.3.3\n10.3.3.4\n");
    // set_defaulthostinfo fills the list itself; no load has run since the file was written.
    EXPECT_EQ(list(), DefaultHosts);
    EXPECT_EQ(netconf_host(0)->pid, 4);
    EXPECT_EQ(netconf_host(5)->pid, 3);
    // hostid is the unit number: entry 5 is SWR2, 10.3.2.2.
    EXPECT_EQ(netconf_host(5)->hostid, 2);
    EXPECT_EQ(netconf_host(9)->pid, 8);
    EXPECT_TRUE(logged("set_defaulthostinfo: hip->cip == [10.3.1.1]")) << log();
    EXPECT_TRUE(logged("set_defaulthostinfo: hip->dip == [10.131.3.4]")) << log();
    EXPECT_TRUE(logged("set_defaulthostinfo: hip->deviceid == [VQE003D004]")) << log();
    // The file it wrote reads back as the same list.
    EXPECT_EQ(load(), 10);
    EXPECT_EQ(list(), DefaultHosts);
}

TEST_F(Hosts, DefaultFileNeedsTheAddressAndTheControlNetwork)
{
    struct Row {
        uint8_t a[4];
        const char *log;
    };
    // The first number may be neither 0 nor 255, and the control network must not be 0. 0x80 fails
    // like 0x00, because only its low 7 bits count.
    const Row rows[] = {
        {{0, 0x83, 1, 3}, "_set_defaulthostinfo: illegal ip address [0]"},
        {{255, 0x83, 1, 3}, "_set_defaulthostinfo: illegal ip address [255]"},
        {{10, 0x80, 1, 3}, "_set_defaulthostinfo: illegal ctrl-lan id[0]"},
        {{10, 0x00, 1, 3}, "_set_defaulthostinfo: illegal ctrl-lan id[0]"},
    };
    for (const Row &r : rows) {
        hosts("10.3.1.1\n");
        // With an all-zero panel address the control network is unknown, so the file's one host is
        // sure to be listed before the refusal.
        panel_address(0, 0, 0, 0);
        ASSERT_EQ(load(), 1);
        // The file is removed after the load, so finding one at the end would mean that the
        // refused call had written it.
        unlink(root.at("/tmp/hosts").c_str());
        panel_address(r.a[0], r.a[1], r.a[2], r.a[3]);
        EXPECT_EQ(set_defaulthostinfo(), -1) << r.log;
        EXPECT_TRUE(logged(r.log)) << log();
        // A refusal also empties the list: the host loaded above is gone.
        EXPECT_EQ(netconf_count(), 0) << r.log;
        EXPECT_FALSE(root.exists("/tmp/hosts")) << r.log;
    }
}

TEST_F(Hosts, SubscribersKeepTheirCountAcrossTheDefaultFile)
{
    panel_address(10, 0x83, 1, 3);
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 1), 0);
    EXPECT_TRUE(tally(1).empty()); // no work file yet
    // Client 1 subscribed while there was nothing to list. The default file must reach it without
    // a further add.
    ASSERT_EQ(set_defaulthostinfo(), 0);
    Lines got = tally(1);
    // One KILL line and ten hosts.
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[0], std::string(List) + "KILL");
    EXPECT_EQ(got[1], std::string(List) + "PNL003D001,PNL1,10.3.1.1,10.131.1.1,");
    EXPECT_EQ(got[10], std::string(List) + "VQE003D004,VQE4,10.3.3.4,10.131.3.4,");
    // The list goes out once for each change, not at each tally.
    EXPECT_TRUE(tally(1).empty());
}

TEST_F(Hosts, ListWithoutSwitcherWarnsAtMostOnceIn15Seconds)
{
    // StatusReport_cid is a bit mask of clients: bit 3 sends the warning to client 3, who is not a
    // subscriber of the list.
    StatusReport_cid = 1u << 3;
    hosts("10.1.1.1\n10.1.3.1\n");
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 1), 0);
    // KILL and the two hosts; neither of them is a switcher, which brings the warning.
    EXPECT_EQ(tally(1).size(), 3u);
    EXPECT_EQ(panel_stack::lines(3), Lines{"WARNING@No Switcher#true"});
    // A second add at once: the list again, no second warning.
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 2), 0);
    EXPECT_EQ(tally(2).size(), 3u);
    EXPECT_EQ(panel_stack::lines(1).size(), 3u); // both subscribers get the list again
    EXPECT_TRUE(panel_stack::lines(3).empty());
    // A list with a switcher never warns.
    netconf_reset();
    cdmb_clear_all();
    hosts("10.1.1.1\n10.1.2.2\n");
    ASSERT_EQ(command("read Engineering Setup@System@Network Config@List", 1), 0);
    Lines got = tally(1);
    EXPECT_EQ(got.size(), 3u) << testing::PrintToString(got);
    // netconf_reset has forgotten the earlier warning, so this silence is due to SWR2 in the list
    // and not to the 15 seconds.
    EXPECT_TRUE(panel_stack::lines(3).empty());
    // Nothing listed, nothing warned.
    netconf_reset();
    cdmb_clear_all();
    hosts("# none\n");
    ASSERT_EQ(command("read Engineering Setup@System@Network Config@List", 1), 0);
    // An empty list sends no lines at all, not even KILL.
    EXPECT_TRUE(tally(1).empty());
    EXPECT_TRUE(panel_stack::lines(3).empty());
}

TEST_F(Hosts, NoSwitcherReportIsLimitedBy15Seconds)
{
    StatusReport_cid = 1u << 2;
    // The three arguments have no effect on the report: 1, 2, 3 here and zeros after the reset
    // give the same line.
    EXPECT_EQ(noswitcher_statusreport(1, 2, 3), 0);
    EXPECT_EQ(panel_stack::lines(2), Lines{"WARNING@No Switcher#true"});
    // A report held back by the time limit still returns 0, so the result does not tell whether it
    // was sent.
    EXPECT_EQ(noswitcher_statusreport(0, 0, 0), 0);
    EXPECT_TRUE(panel_stack::lines(2).empty());
    // The test reset forgets the last report.
    netconf_reset();
    EXPECT_EQ(noswitcher_statusreport(0, 0, 0), 0);
    EXPECT_EQ(panel_stack::lines(2), Lines{"WARNING@No Switcher#true"});
}

TEST_F(Hosts, AutoConfigRunsTheToolAndTheNextListOfThatClientStoresTheSystemData)
{
    root.mkdirs("/usr/local/sbin");
    // Stands in for the tool. What it prints becomes the new /tmp/hosts, so these two lines are
    // the file expected below.
    root.write("/usr/local/sbin/netlaneset", "#!/bin/sh\necho 10.1.1.1\necho 10.1.2.1\n");
    ASSERT_EQ(chmod(root.at("/usr/local/sbin/netlaneset").c_str(), 0755), 0);
    hosts("# old\n");
    ASSERT_EQ(command("put Engineering Setup@System@Network Config@Network Auto Config#true", 5), 0);
    // The put marks the client that started the tool. The mark stays until that same client asks
    // for the list.
    EXPECT_NE(ClientNetconf[5], 0u);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    // The wait must come before the list commands, which would otherwise read the old file or an
    // unfinished one.
    EXPECT_TRUE(file_holds("/tmp/hosts", "10.1.1.1\n10.1.2.1\n"));
    // Another client's add: the list only.
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 6), 0);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    EXPECT_NE(ClientNetconf[5], 0u);
    // The client that ran it: the system setup data go to the panel once.
    ASSERT_EQ(command("add Engineering Setup@System@Network Config@List", 5), 0);
    EXPECT_FALSE(panel_stack::panel_frames().empty());
    // The mark is cleared once the data are sent, so the read by the same client further down
    // sends no panel frames.
    EXPECT_EQ(ClientNetconf[5], 0u);
    Lines got = tally(5);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], std::string(List) + "PNL001D001,PNL1,10.1.1.1,10.129.1.1,");
    ASSERT_EQ(command("read Engineering Setup@System@Network Config@List", 5), 0);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    // Only put starts the tool.
    Encoded set = run(sys_enc_netconf_exec, CMDID_SET, 7);
    EXPECT_EQ(set.result, -1);
    // The refused verb must not leave a mark, or the next list of client 7 would send the system
    // data without a tool run.
    EXPECT_EQ(ClientNetconf[7], 0u);
}

TEST_F(Hosts, ClearAndDefaultCopyTheStoredAndTheFactoryFile)
{
    // Clear and Default copy by running cp, so the test root needs a working one.
    real_tool("/bin/cp");
    root.mkdirs("/usr/local/etc/menuconfig");
    root.write("/usr/local/etc/menuconfig/hosts", "10.1.2.2\n");
    root.write("/usr/local/etc/hosts.default", "10.1.3.3\n10.1.3.4\n");
    hosts("10.1.1.1\n");
    ASSERT_EQ(load(), 1);

    testing::internal::CaptureStdout();
    Encoded clear = run(sys_enc_netconf_clear, CMDID_PUT);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(clear.result, 0);
    EXPECT_TRUE(clear.messages.empty());
    EXPECT_EQ(root.read("/tmp/hosts"), "10.1.2.2\n");
    EXPECT_NE(out.find("sys_enc_netconf_clear: create work host file [/tmp/hosts], returns [0].\n"),
              std::string::npos)
        << out;
    EXPECT_TRUE(logged("sys_enc_netconf_clear: create work host file [/tmp/hosts], returns [0].")) << log();
    // The list is not read again until the next add, read or remove.
    EXPECT_EQ(list(), Lines{"PNL001D001,PNL1,10.1.1.1,10.129.1.1,"});
    // Even a remove reads the file again, so the list now shows the copied SWR2.
    ASSERT_EQ(command("remove Engineering Setup@System@Network Config@List", 0), 0);
    EXPECT_EQ(list(), Lines{"SWR001D002,SWR2,10.1.2.2,10.129.2.2,"});

    testing::internal::CaptureStdout();
    Encoded def = run(sys_enc_netconf_default, CMDID_PUT);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(def.result, 0);
    EXPECT_EQ(root.read("/tmp/hosts"), "10.1.3.3\n10.1.3.4\n");
    // For Default the standard output and the log have different wording, "copy default host file"
    // and "create work host file"; each is checked on its own.
    EXPECT_NE(out.find("sys_enc_netconf_default: copy default host file [/tmp/hosts], returns [0].\n"),
              std::string::npos)
        << out;
    EXPECT_TRUE(logged("sys_enc_netconf_default: create work host file [/tmp/hosts], returns [0].")) << log();

    // A failed copy is only logged.
    unlink(root.at("/usr/local/etc/menuconfig/hosts").c_str());
    testing::internal::CaptureStdout();
    clear = run(sys_enc_netconf_clear, CMDID_PUT);
    testing::internal::GetCapturedStdout();
    // The command succeeds although its source is gone, and the work file keeps what Default put
    // there. Only the number in the log line shows the failure.
    EXPECT_EQ(clear.result, 0);
    EXPECT_EQ(root.read("/tmp/hosts"), "10.1.3.3\n10.1.3.4\n");
    const std::string prefix = "sys_enc_netconf_clear: create work host file [/tmp/hosts], returns [";
    std::string l = log();
    // The first Clear logged the same prefix with 0, so the search runs from the end to find the
    // failed one.
    size_t at = l.rfind(prefix);
    ASSERT_NE(at, std::string::npos) << l;
    // Two characters are compared, so only a result of exactly 0 matches.
    EXPECT_NE(l.substr(at + prefix.size(), 2), "0]") << l;
}

// Which verbs each row serves: 0 served, -1 refused.
struct VerbRow {
    const char *name;
    EncFunc enc;
    // The index is the cmdid itself, so the columns must stay in cmdid order: put is 4, set 7,
    // read 8 and the initial read 12.
    int results[15]; // by cmdid 0-14
};

// The three rows that run a program serve put alone, so neither a read nor a subscription can
// start one. List serves no put, get or set; Define serves these and the subscriptions too.
const VerbRow VerbRows[] = {
    //                              login logout add rem put get asg set read unk 10 11 init raw def
    {"List", sys_enc_netconf_list, {-1, -1, 0, 0, -1, -1, -1, -1, 0, -1, 0, 0, -1, -1, -1}},
    {"Network Auto Config", sys_enc_netconf_exec, {-1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"Define", sys_enc_netconf_define, {-1, -1, 0, 0, 0, 0, -1, 0, 0, -1, -1, -1, 0, -1, -1}},
    {"Clear", sys_enc_netconf_clear, {-1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"Default", sys_enc_netconf_default, {-1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
};

TEST_F(Hosts, VerbsOfTheRows)
{
    real_tool("/bin/cp");
    root.mkdirs("/usr/local/sbin");
    root.write("/usr/local/sbin/netlaneset", "#!/bin/sh\necho 10.1.1.1\n");
    ASSERT_EQ(chmod(root.at("/usr/local/sbin/netlaneset").c_str(), 0755), 0);
    for (const VerbRow &v : VerbRows)
        for (int verb = 0; verb <= 14; verb++) {
            // Clear and Default print their result; the capture keeps that out of the test's own
            // output.
            testing::internal::CaptureStdout();
            Encoded e = run(v.enc, verb);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(e.result, v.results[verb]) << v.name << " verb " << verb;
        }
    // Waits for the tool started by the Network Auto Config row, so that it is not still writing
    // when the test root goes. Clear and Default have no source file set up here and leave its
    // line in place.
    EXPECT_TRUE(file_holds("/tmp/hosts", "10.1.1.1\n"));
    // Define: put and set the write form, the reads the read form.
    EXPECT_EQ(run(sys_enc_netconf_define, CMDID_SET).messages, std::vector<std::string>{"00 04 00 05 00 0A 80 0D 00"});
    EXPECT_EQ(run(sys_enc_netconf_define, CMDID_INITREAD).messages,
              std::vector<std::string>{"00 04 00 04 00 0A 00 0D"});
    // An add sends nothing to the panel; the list goes to the client through the tally.
    EXPECT_TRUE(run(sys_enc_netconf_list, CMDID_ADD).messages.empty());
}

TEST_F(Hosts, TreeRows)
{
    const CmdString_t *nc = switcher_kit::row_at("Engineering Setup@System@Network Config");
    ASSERT_NE(nc, nullptr);
    EXPECT_EQ(nc->child, EngSetupV01H01_tbl);
    EXPECT_EQ(nc->commondata, 0u);
    EXPECT_EQ(nc->descflags, 0);
    struct Row {
        const char *name;
        uint32_t commondata;
        uint16_t cmd1;
        EncFunc enc;
        DecFunc dec;
    };
    // In table order, since the loop below compares by position.
    const Row rows[] = {
        {"List", 0, 0, sys_enc_netconf_list, sys_dec_netconf_list},
        {"Network Auto Config", 0, 0, sys_enc_netconf_exec, sys_dec_netconf_exec},
        {"Define", 0x5000A, 0x0D, sys_enc_netconf_define, nullptr},
        {"Clear", 0, 0, sys_enc_netconf_clear, nullptr},
        {"Default", 0, 0, sys_enc_netconf_default, nullptr},
    };
    int n = 0;
    for (const CmdString_t *r = EngSetupV01H01_tbl; r->name != nullptr; r++, n++) {
        // Stops before rows[n] is read past its fifth entry if the table has grown; the count
        // after the loop catches one that has shrunk.
        ASSERT_LT(n, 5);
        EXPECT_STREQ(r->name, rows[n].name);
        EXPECT_EQ(r->commondata, rows[n].commondata) << r->name;
        EXPECT_EQ(r->cmd1, rows[n].cmd1) << r->name;
        EXPECT_EQ(r->cmd2, 0) << r->name;
        EXPECT_EQ(r->child, nullptr) << r->name;
        EXPECT_EQ(r->encfunc, rows[n].enc) << r->name;
        EXPECT_EQ(r->decfunc, rows[n].dec) << r->name;
        EXPECT_EQ(r->scvindex, -1) << r->name;
        EXPECT_EQ(r->readflags, 0) << r->name;
    }
    EXPECT_EQ(n, 5);
    // The auto-config decoder reports nothing.
    char value[8] = "x";
    EXPECT_EQ(sys_dec_netconf_exec(nullptr, nullptr, value, sizeof value), 0);
    // The buffer held "x" before the call, so the empty text was written by the decoder. It did so
    // with null for both of its first two arguments.
    EXPECT_STREQ(value, "");
}

} // namespace
