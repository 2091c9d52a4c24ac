// The stack of the end-to-end tests against the real daemon: the processor
// simulator plays the panel and the switchers, the real Varnix runs with
// stand-ins for the tools that would change the machine, Xvfb gives qx2 its
// display, and qx2, started by the test, dials its links at a port offset of
// its own, where a relay joins them to Varnix and records what goes each way.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/qx2/support/xmenu_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace real_stack {

// A daemon's log read as it grows, across its turns: the daemon renames a
// full log to "<path>.0" (and that one to "<path>.1") and starts a new one.
// The file being read stays open, so a turn between two reads loses nothing
// of it; the files that came and went between two reads are read from
// "<path>.0" on, however many turns there were (up to the ten the daemon
// keeps).
class LogTail {
public:
    // Reads from byte `from` of the log on (npos: from its end as it is
    // now). A log that has turned since `from` was taken (it is shorter
    // now) is read on from there in "<path>.0" first.
    explicit LogTail(std::string path, size_t from = std::string::npos);
    ~LogTail();
    LogTail(const LogTail &) = delete;
    LogTail &operator=(const LogTail &) = delete;

    // What was written since the last call.
    std::string more();

private:
    std::string path_;
    int fd_ = -1;
    std::string pending_; // the rest of the turned log, for the first call
};

class RealStack : public xmenu_stack::XMenuTest {
protected:
    // varnix_ini: what Varnix.ini holds.
    explicit RealStack(std::string varnix_ini) : varnix_ini_(std::move(varnix_ini)) {}

    // Skipped without Xvfb and xdotool. Starts Xvfb, the simulator, Varnix
    // and the relay; qx2 is the test's to start (run_qx2).
    void SetUp() override;
    // Closes the test's own clients and ends qx2, the relay, Varnix, the
    // simulator and Xvfb.
    void TearDown() override;
    // Hooks of SetUp for a fixture's own simulator: sim_options adds to the
    // options (the port offset and panel_sram already in them) before the
    // simulator is made; sim_made runs once it is made, before it starts
    // (its handlers). Neither does anything here.
    virtual void sim_options(procsim::Options &) {}
    virtual void sim_made() {}

    // Starts Varnix and waits until the simulator has accepted its panel
    // link again, sent the start-up messages and a few fields.
    void start_varnix();
    // Stops Varnix by its emergency port (its own way to end), then makes
    // sure of it.
    void stop_varnix();
    // Starts `program` as qx2 in the root, on qx2's port offset and the
    // test's display, with `env` added to its environment.
    bool run_qx2(const std::string &program, const std::map<std::string, std::string> &env = {});
    // Waits until qx2's start-up sequence has ended and its window is there
    // (`win`). The sequence ends a few hundred passes after the first set of
    // lines, on a busy machine long after it, when the initial menu is built
    // (again): its page tells the panel the menu site, whatever the page.
    void wait_started();
    // Varnix's log from byte `from` on.
    std::string log(size_t from = 0) const;
    size_t log_size() const;
    bool log_has(const std::string &text, int ms, size_t from = 0) const;
    // Every line qx2 sent Varnix on its text link, "\n"-terminated, and
    // what Varnix sent back.
    std::string sent() const { return relay.from_client(0); }
    size_t sent_size() const { return sent().size(); }
    std::string answers() const { return relay.to_client(0); }
    // Where qx2 sent exactly `line` at or after offset `from`, or npos.
    size_t line_at(const std::string &line, size_t from) const;
    bool sent_line(const std::string &line, int ms, size_t from) const;
    // What qx2 sent from `from` on, Varnix's log and qx2's output.
    std::string tail(size_t from) const;
    // The switchers received exactly these bytes since the last clear.
    bool switchers_got(const procsim::Bytes &msg, int ms) const;

    // Another text client of the daemon, closed at the end of the test.
    int client();

    // The panel's SRAM setup data the simulator starts with (16,256 bytes;
    // empty: all zero). A fixture sets it in its constructor.
    std::vector<uint8_t> panel_sram;
    // The simulator's field rate while the daemon's initial read runs (when
    // Varnix.ini leaves it on): the read walks a few rows a field.
    double start_field_rate_hz = procsim::kQuickFieldRateHz;

    testsupport::Child varnix, qx2;
    pid_t menu_pid() override { return qx2.pid(); }
    testsupport::Relay relay; // link 0 the text link, 1 the binary link
    std::unique_ptr<procsim::Sim> sim;
    std::vector<int> fds;
    int off = 0, qoff = 0; // Varnix's port offset and qx2's

private:
    std::string varnix_ini_;
    // For each read of the panel's top menu the simulator got, how much
    // Varnix had sent qx2 by then.
    mutable std::mutex topmenu_mu_;
    std::vector<size_t> topmenu_reads_;
    std::atomic<bool> relay_up_{false};
};

} // namespace real_stack
