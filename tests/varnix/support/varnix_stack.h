// The base of the end-to-end tests on loopback: the processor simulator
// plays the panel and the switcher processors, and the real Varnix runs in
// a test root with stand-ins for the tools that would change the machine.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace varnix_stack {

class VarnixStack : public testing::Test {
protected:
    // ports: the board ports that must be free under the port offset.
    explicit VarnixStack(std::vector<int> ports = {9800, 9801, 9999, 10000, 10001, 10003});

    // Picks the port offset and puts the stand-in tools.
    void SetUp() override;
    // Closes the test's clients and ends Varnix and the simulator.
    void TearDown() override;
    // Ends Varnix.
    virtual void stop_varnix();

    // Writes Varnix.ini, starts the simulator with `o` (and `handler` when
    // given) and Varnix, and waits until the simulator has sent the
    // start-up messages and a few fields (only the start-up messages when
    // `o` turns the simulator's own fields off: the test then sends every
    // field itself with field()).
    void start_varnix(const std::string &ini, procsim::Options o = procsim::Options(),
                      const procsim::Handler &handler = nullptr);
    // Varnix's log, with the files its size limit has rotated out (oldest
    // first): the initial read of the whole tree fills more than one, and
    // a line written just before a rotation is only in Varnix.log.0.
    std::string log() const
    {
        std::string all;
        for (int n = 9; n >= 0; n--)
            all += root.read("/var/log2/Varnix.log." + std::to_string(n));
        return all + root.read("/var/log2/Varnix.log");
    }
    // A client on the board port `port`, closed at the end of the test.
    int connect(int port);
    // A text client, closed at the end of the test.
    int client() { return connect(10001); }
    // A text client that Varnix serves, -1 when none within the wait. With
    // the initial read on, Varnix closes text clients at once until the
    // panel has answered its first read; this one dials again until a
    // round trip (sync) goes through. The answer is in acc.
    int served_client(std::string &acc);
    // The switcher processors received exactly msg within ms.
    bool received(const procsim::Bytes &msg, int ms = testsupport::kWaitMs)
    {
        return received_on(procsim::PROC_LINK, msg, ms);
    }
    // The same for a message given as hex text ("01 03 04 ...").
    bool received_hex(const std::string &hex, int ms = testsupport::kWaitMs) { return received(hex_bytes(hex), ms); }
    // The initial read walks the whole menu tree, paced by the fields: its
    // late items come long after the start on a loaded machine.
    static constexpr int kInitialReadWaitMs = 180000;
    // The simulator received exactly msg on link within ms.
    bool received_on(procsim::Link link, const procsim::Bytes &msg, int ms = testsupport::kWaitMs);
    // The bytes of a hex text ("01 03 04 ..."); a bad text fails the test.
    static procsim::Bytes hex_bytes(const std::string &hex);
    // The switcher messages (type 3) the simulator received on the
    // processor link so far, as hex texts in the order they came.
    std::vector<std::string> switcher_frames() const;
    // Sends one video-field notification on the panel link.
    bool field();

    // Sends one line on text client fd; a failed send fails the test.
    static void send_line(int fd, const std::string &line);
    // Text clients. Complete lines (without "\r\n") in what a client received.
    static std::vector<std::string> lines_of(const std::string &acc);
    // Reads fd into acc until the complete line `line` has come.
    static bool line_seen(int fd, std::string &acc, const std::string &line, int ms = testsupport::kWaitMs);
    // Reads fd into acc until a complete line starting with `prefix` has come.
    static bool line_starting(int fd, std::string &acc, const std::string &prefix,
                              int ms = testsupport::kWaitMs);
    // A round trip on text client fd (a put of the debug allocation count,
    // which Varnix answers to the asking client alone): when it returns
    // true, Varnix has handled every line sent on fd before, and every line
    // it queued for fd before that is in acc. Its answer stays in acc; a
    // test that checks lines skips it by content (SyncLine).
    static bool sync(int fd, std::string &acc);
    static constexpr const char *SyncLine = "Option@Debug@Memory count#";

    testsupport::TempRoot root;
    int off = 0;
    testsupport::Child varnix;
    std::unique_ptr<procsim::Sim> sim;
    std::vector<int> fds;

private:
    std::vector<int> ports_;
    uint8_t field_data_ = 0;
};

// A road test with one text client of its own: fd, and what it received
// so far in acc.
class ClientStack : public VarnixStack {
protected:
    using VarnixStack::VarnixStack;

    // The Varnix.ini of these tests: log level 3, no initial read and no
    // tally reads.
    static constexpr const char *QuietIni = "LogInitLevel=3\nInitialRead=0\nReadTallyDataInterval=0\n";
    // One switcher: switcher 1 alone in this panel's record, single operation.
    static procsim::Options one_switcher();
    // Starts the simulator with `o` and Varnix with QuietIni, then opens the
    // client: a served one (the answer of its round trip in acc), or with
    // `served` false a plain connection.
    void start(const procsim::Options &o = one_switcher(), bool served = true);
    // Sends one line on the client.
    void say(const std::string &l) { send_line(fd, l); }
    // Reads the client into acc until the complete line `l` has come.
    bool line(const std::string &l) { return line_seen(fd, acc, l); }
    // The lines received so far that start with prefix, in order.
    std::vector<std::string> lines_with(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &l : lines_of(acc))
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }

    int fd = -1;
    std::string acc;
};

// The simulator's complete default system and Varnix with its initial read
// on (log level 3, no tally reads), started before each test.
class CompleteSystemStack : public VarnixStack {
protected:
    static constexpr const char *InitialReadIni = "LogInitLevel=3\nReadTallyDataInterval=0\n";
    void SetUp() override;
};

// The same with one served text client of the test's own: fd, and what it
// received so far in acc.
class CompleteSystemClientStack : public CompleteSystemStack {
protected:
    void SetUp() override;

    int fd = -1;
    std::string acc;
};

} // namespace varnix_stack
