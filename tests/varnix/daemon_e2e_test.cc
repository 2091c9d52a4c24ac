// End to end: the Varnix binary with the processor simulator on loopback.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/logline_kit.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testsupport::Child;
using testsupport::TempRoot;

namespace {

// True when a socket listens on the port (read from the kernel's table, so
// that the emergency port is not touched).
bool listening(int port) { return testsupport::port_listening(port); }

class Daemon : public testing::Test {
protected:
    TempRoot root;
    int off = 0;
    Child varnix;
    std::unique_ptr<procsim::Sim> sim;

    void SetUp() override
    {
        off = testsupport::pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003});
        ASSERT_GT(off, 0);
        root.stand_in_tool("/sbin/sfdisk", 0);
    }
    void TearDown() override
    {
        varnix.stop(15, 3000);
        if (sim)
            sim->stop();
    }
    void ini(const std::string &text) { root.write("/usr/local/lib/Varnix/Varnix.ini", text); }
    // answer_reads false: the simulated panel never answers a read.
    void start_sim(bool answer_reads = true)
    {
        procsim::Options o;
        o.port_offset = off;
        o.answer_reads = answer_reads;
        sim = std::make_unique<procsim::Sim>(o);
        ASSERT_TRUE(sim->start());
    }
    void start_varnix(const std::vector<std::string> &args = {"127.0.0.1"})
    {
        std::vector<std::string> argv{testsupport::bin_path("Varnix")};
        argv.insert(argv.end(), args.begin(), args.end());
        ASSERT_TRUE(varnix.start(argv, {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                                 root.at("/var/tmp/varnix.out")));
        ASSERT_TRUE(testsupport::wait_until([&] { return listening(9999 + off); }, testsupport::kWaitMs)) << out();
    }
    // Varnix's log with the files its size limit turned over (oldest first).
    std::string log() const
    {
        std::string all;
        for (int n = 9; n >= 0; n--)
            all += root.read("/var/log2/Varnix.log." + std::to_string(n));
        return all + root.read("/var/log2/Varnix.log");
    }
    std::string out() const { return root.read("/var/tmp/varnix.out"); }
    bool log_has(const std::string &s, int ms = testsupport::kWaitMs) const
    {
        return testsupport::wait_until([&] { return log().find(s) != std::string::npos; }, ms);
    }
    int count(const std::string &s) const
    {
        std::string l = log();
        int n = 0;
        for (size_t p = 0; (p = l.find(s, p)) != std::string::npos; p += s.size())
            n++;
        return n;
    }
    int client(int port) { return testsupport::tcp_connect(port + off, testsupport::kWaitMs); }
    // True when the peer has not closed fd (so far: it does not wait).
    static bool open_now(int fd)
    {
        char c;
        return recv(fd, &c, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    // True when text client fd is open and served: a put of the debug
    // allocation count is answered (to the asking client alone).
    static bool served(int fd)
    {
        const std::string item = "Option@Debug@Memory count#";
        std::string acc;
        return testsupport::send_all(fd, "put " + item + "\n") &&
               testsupport::recv_until(
                   fd, acc, [&](const std::string &a) { return a.find(item) != std::string::npos; },
                   testsupport::kWaitMs);
    }
};

const char *ClientsIni = "LogInitLevel=0\nInitialRead=0\n";

} // namespace

TEST_F(Daemon, StartsLogsListensAndMakesTheCrossConnection)
{
    ini(ClientsIni);
    start_sim();
    start_varnix();
    for (int port : {9800, 10000, 10001, 9999})
        EXPECT_TRUE(listening(port + off)) << port;
    ASSERT_TRUE(log_has("ifd_panel_connection_opened, cross connection has been established.")) << log();
    EXPECT_TRUE(sim->wait_for([&] { return sim->link_up(procsim::PANEL_LINK) && sim->link_up(procsim::PROC_LINK); },
                              testsupport::kWaitMs));
    EXPECT_TRUE(testsupport::wait_until([&] { return listening(10003 + off); }, testsupport::kWaitMs));
    // Every line is a log entry. The panel's address entries end in a line
    // feed of their own, which leaves an empty line after the entry: the
    // test waits for the last of them, so that case is always in the log.
    ASSERT_TRUE(log_has("panel_dec_ipaddr: [/sbin/route add default gw 10.129.8.1] returns [")) << log();
    std::string text = log();
    text.erase(text.rfind('\n') + 1); // an entry still being written is left out
    std::istringstream in(text);
    int n = 0;
    bool after_entry = false;
    for (std::string line; std::getline(in, line); n++) {
        if (line.empty() && after_entry) {
            after_entry = false;
            continue;
        }
        EXPECT_TRUE(logline_kit::log_line_ok(line)) << line;
        after_entry = true;
    }
    EXPECT_GT(n, 5);
    std::string l = log();
    EXPECT_NE(l.find("=== <<< START LOG >>> =================================="), std::string::npos);
    EXPECT_NE(l.find("Varnix: proc_listen_fd == "), std::string::npos);
    EXPECT_NE(l.find("Varnix: client_listen_fd == "), std::string::npos);
    EXPECT_NE(l.find("Varnix: bin_client_listen_fd == "), std::string::npos);
    EXPECT_NE(l.find("Varnix: emerg_listen_fd == "), std::string::npos);
    EXPECT_NE(l.find("restore_panel_connection, panel_fd == "), std::string::npos);
    EXPECT_NE(l.find("accept_proc_connection: proc_fd == "), std::string::npos);
    EXPECT_NE(out().find("Varnix: LogInitLevel = 0.\nVarnix: InitialRead = 0.\n"), std::string::npos);
}

TEST_F(Daemon, StartsWithoutSettingsFileOrPanelProcessor)
{
    start_varnix();
    EXPECT_NE(out().find("Varnix: could not open INI file ["), std::string::npos) << out();
    // Default level 2: the failed connect attempt (level 0) is not logged.
    EXPECT_TRUE(log_has("=== <<< START LOG >>> ==="));
    int b = client(10000);
    ASSERT_GE(b, 0);
    // InitialRead is on by default: text clients wait for the panel.
    int t = client(10001);
    ASSERT_GE(t, 0);
    EXPECT_TRUE(testsupport::wait_closed(t, testsupport::kWaitMs));
    // The timeline client, taken before, is kept.
    EXPECT_TRUE(open_now(b));
    close(t);
    close(b);
    EXPECT_TRUE(varnix.running());
}

TEST_F(Daemon, VersionAndUsageEndBeforeAnySocket)
{
    struct Row {
        std::vector<std::string> args;
        const char *printed;
    } rows[] = {{{"--version"}, "Varnix [V3.10R1_6], built on [Jan. 23rd, 2004]\n"},
                {{"a", "b"}, "usage: Varnix [SRV_ADDR (hostname or IP)]\n"}};
    for (const Row &r : rows) {
        std::remove(root.at("/var/tmp/varnix.out").c_str());
        Child c;
        std::vector<std::string> argv{testsupport::bin_path("Varnix")};
        argv.insert(argv.end(), r.args.begin(), r.args.end());
        ASSERT_TRUE(c.start(argv, {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                            root.at("/var/tmp/varnix.out")));
        int st = -1;
        ASSERT_TRUE(c.wait_exit(testsupport::kWaitMs, &st));
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
        EXPECT_NE(out().find(r.printed), std::string::npos) << out();
        EXPECT_FALSE(listening(9999 + off));
    }
}

TEST_F(Daemon, ThirtyOneTextClientsAndAThirtySecondRefused)
{
    ini(ClientsIni);
    start_varnix();
    std::vector<int> fds;
    for (int i = 0; i < 31; i++) {
        int fd = client(10001);
        ASSERT_GE(fd, 0);
        fds.push_back(fd);
        ASSERT_TRUE(log_has("accept_inet_client: client_fd[" + std::to_string(i) + "] == ")) << i;
    }
    int extra = client(10001);
    ASSERT_GE(extra, 0);
    EXPECT_TRUE(testsupport::wait_closed(extra, testsupport::kWaitMs));
    EXPECT_TRUE(log_has("accept_inet_client: cannot establish connection anymore on client_listen_fd."));
    close(extra);
    for (int i = 0; i < 31; i++)
        ASSERT_TRUE(testsupport::send_all(fds[static_cast<size_t>(i)], "login client" + std::to_string(i) + "\r\n"));
    for (int i = 0; i < 31; i++)
        EXPECT_TRUE(log_has("recv_client_command: (cid == [" + std::to_string(i) + "]): recv [")) << i;
    // None of the 31 was closed: each is still served.
    for (int fd : fds) {
        EXPECT_TRUE(served(fd));
        close(fd);
    }
    // The slot of a client that went is given out again.
    EXPECT_TRUE(log_has("recv_command: ERR_CONN_CLOSED occured on client_fd[30] == ["));
    int again = client(10001);
    ASSERT_GE(again, 0);
    EXPECT_TRUE(served(again));
    close(again);
}

TEST_F(Daemon, InitialReadGateRefusesTextClientsBeforeThePanel)
{
    ini("LogInitLevel=0\nInitialRead=1\n");
    // The panel never answers the initial read's first step, so the gate
    // stays shut however late the client comes. The simulator's own start-up
    // messages stay off too: its unasked address message, arriving after the
    // first step went out (a slow machine), would count as the answer.
    procsim::Options o;
    o.port_offset = off;
    o.answer_reads = false;
    o.startup = false;
    sim = std::make_unique<procsim::Sim>(o);
    ASSERT_TRUE(sim->start());
    start_varnix();
    int t = client(10001);
    ASSERT_GE(t, 0);
    EXPECT_TRUE(testsupport::wait_closed(t, testsupport::kWaitMs)) << log();
    close(t);
    EXPECT_TRUE(log_has("accept_inet_client: cannot establish connection anymore on client_listen_fd.")) << log();
}

TEST_F(Daemon, BadInputLeavesOtherClientsServed)
{
    ini(ClientsIni);
    start_sim();
    start_varnix();
    ASSERT_TRUE(log_has("cross connection has been established."));
    int good = client(10001);
    int longline = client(10001);
    int bin = client(10000);
    ASSERT_GE(good, 0);
    ASSERT_GE(longline, 0);
    ASSERT_GE(bin, 0);
    ASSERT_TRUE(log_has("client_fd[1] == "));
    // A line without an end, longer than the receive buffer: that client goes.
    ASSERT_TRUE(testsupport::send_all(longline, std::string(20000, 'q')));
    EXPECT_TRUE(testsupport::wait_closed(longline, testsupport::kWaitMs));
    // An over-long timeline frame: that binary client goes.
    std::string big(2, '\0');
    big[0] = static_cast<char>(0x20);
    big[1] = static_cast<char>(0x4E); // 20000, little-endian
    big += std::string(20000, 'z');
    testsupport::send_all(bin, big);
    EXPECT_TRUE(testsupport::wait_closed(bin, testsupport::kWaitMs));
    // Illegal processor messages from the panel processor: dropped, link kept.
    ASSERT_TRUE(sim->send_frame(procsim::PANEL_LINK, {0x07, 0x03, 0x01, 0x00}));
    ASSERT_TRUE(sim->send_frame(procsim::PROC_LINK, {0x00, 0x04, 0x00, 0x00}));
    EXPECT_TRUE(log_has("recv_panel_command: process_proc_command returns -1, ignore this packet."));
    EXPECT_TRUE(log_has("recv_proc_command: process_proc_command returns -1, ignore this packet."));
    EXPECT_TRUE(sim->link_up(procsim::PANEL_LINK));
    EXPECT_TRUE(sim->link_up(procsim::PROC_LINK));
    // The good client is still served.
    ASSERT_TRUE(testsupport::send_all(good, "logout\n"));
    EXPECT_TRUE(log_has("recv_client_command: (cid == [0]): recv [7] bytes, buf = [logout\n]"));
    EXPECT_TRUE(served(good));
    EXPECT_TRUE(varnix.running());
    close(good);
    close(longline);
    close(bin);
}

TEST_F(Daemon, EmergencyPortStopsWithStatusZeroAndClosesEverySocket)
{
    ini(ClientsIni);
    start_sim();
    start_varnix();
    ASSERT_TRUE(log_has("cross connection has been established."));
    int t = client(10001);
    ASSERT_GE(t, 0);
    ASSERT_TRUE(log_has("client_fd[0] == "));
    int e = client(9999);
    ASSERT_GE(e, 0);
    int st = -1;
    ASSERT_TRUE(varnix.wait_exit(testsupport::kWaitMs, &st));
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    EXPECT_TRUE(testsupport::wait_closed(t, testsupport::kWaitMs));
    for (int port : {9800, 9999, 10001, 10003})
        EXPECT_FALSE(listening(port + off)) << port;
    EXPECT_TRUE(sim->wait_for([&] { return !sim->link_up(procsim::PANEL_LINK); }, testsupport::kWaitMs));
    EXPECT_NE(log().find("accept_emerg_connection: Emergency request arrived to emerg_listen_fd == ["),
              std::string::npos);
    EXPECT_NE(out().find("Varnix: Emergency request arrived to emerg_listen_fd == ["), std::string::npos);
    close(t);
    close(e);
}

TEST_F(Daemon, PanelLinkIsMadeAgainAfterTheProcessorRestarts)
{
    ini(ClientsIni);
    start_sim();
    start_varnix();
    const std::string cross = "ifd_panel_connection_opened, cross connection has been established.";
    ASSERT_TRUE(log_has(cross));
    sim->stop();
    EXPECT_TRUE(log_has("recv_command: ERR_CONN_CLOSED occured on panel_fd == ["));
    EXPECT_TRUE(testsupport::wait_until([&] { return !listening(10003 + off); }, testsupport::kWaitMs));
    ASSERT_TRUE(sim->start());
    EXPECT_TRUE(testsupport::wait_until([&] { return count(cross) >= 2; }, testsupport::kWaitMs)) << log();
    EXPECT_TRUE(sim->wait_for([&] { return sim->link_up(procsim::PANEL_LINK) && sim->link_up(procsim::PROC_LINK); },
                              testsupport::kWaitMs));
    // The links dropped without a restart are made again as well.
    sim->drop_links();
    EXPECT_TRUE(testsupport::wait_until([&] { return count(cross) >= 3; }, testsupport::kWaitMs)) << log();
    EXPECT_EQ(count(cross), 3) << log();
}

TEST_F(Daemon, ProcessorLinkOnlyFromThePanelProcessor)
{
    ini(ClientsIni);
    // The panel processor is at 127.0.0.2; nothing listens there.
    start_varnix({"127.0.0.2"});
    int stranger = client(9800); // from 127.0.0.1
    ASSERT_GE(stranger, 0);
    EXPECT_TRUE(testsupport::wait_closed(stranger, testsupport::kWaitMs));
    EXPECT_TRUE(log_has("accept_proc_connection: connection from [127.0.0.1] refused, not the panel processor "
                        "[127.0.0.2]."));
    close(stranger);
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in me{};
    me.sin_family = AF_INET;
    me.sin_addr.s_addr = htonl(0x7F000002);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&me), sizeof me), 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(9800 + off));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to), 0);
    EXPECT_TRUE(log_has("accept_proc_connection: proc_fd == "));
    // The link is kept and read: an illegal message on it is dropped with
    // its log line, and the link stays.
    const unsigned char bad[] = {0x00, 0x04, 0x00, 0x04, 0x00, 0x00};
    ASSERT_TRUE(testsupport::send_all(fd, bad, sizeof bad));
    EXPECT_TRUE(log_has("recv_proc_command: process_proc_command returns -1, ignore this packet."));
    EXPECT_TRUE(open_now(fd));
    close(fd);
}

TEST_F(Daemon, SegmentationFaultIsLoggedAndEndsTheProcess)
{
    ini(ClientsIni);
    start_varnix();
    kill(varnix.pid(), SIGSEGV);
    int st = 0;
    ASSERT_TRUE(varnix.wait_exit(testsupport::kWaitMs, &st));
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGSEGV) << st;
    EXPECT_NE(log().find("sig_segv: signal == SIGSEGV received, process ends."), std::string::npos);
    EXPECT_NE(out().find("sig_segv: signal == SIGSEGV received.\n"), std::string::npos);
}
