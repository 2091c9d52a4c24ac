// zekmain against a stand-in Varnix: a loopback listener on the editor link
// port that speaks PCL frames and plays the panel's answers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace zekmain_stack {

using Bytes = std::vector<uint8_t>;

struct Frame {
    uint16_t aid;
    Bytes data;
};

// One PCL frame carrying a PIP unit for aid.
Bytes pip_frame(uint16_t aid, const Bytes &data);

// The editor's side of the link as the panel sees it.
class Panel {
public:
    explicit Panel(int fd) : fd_(fd) {}
    ~Panel();
    Panel(const Panel &) = delete;
    Panel &operator=(const Panel &) = delete;
    void close_link();
    void send_raw(const Bytes &b);
    void send(uint16_t aid, const Bytes &data);
    void key(uint16_t code, uint8_t device = 0) { send(0x2001, {uint8_t(code >> 8), uint8_t(code), device, 0, 0}); }
    // Reads frames until one matches or ms pass; every frame read is kept
    // and any of them may match, however old.
    bool seen(uint16_t aid, const Bytes &data, int ms);
    // Waits for a frame the predicate accepts, among those not yet taken;
    // the match and the frames before it are taken.
    bool wait(const std::function<bool(const Frame &)> &pred, int ms);
    bool wait_for(uint16_t aid, const Bytes &data, int ms);
    void answer_start_up_reads();
    // Keeps reading the link (and so answering what the panel answers by
    // itself) until found() holds or ms pass.
    bool pump_until(const std::function<bool()> &found, int ms);

private:
    // Reads until found() holds or ms pass.
    bool read_until(const std::function<bool()> &found, int ms);
    bool have(uint16_t aid, const Bytes &data) const;
    void parse();
    int fd_;
    Bytes pending_;
    std::vector<Frame> frames_;
    size_t taken_ = 0;
};

// Starts Xvfb with one screen of `screen` ("1024x768x24") on a display it
// picks itself and returns that display (":N") once it takes clients; empty
// when it did not, with the reason in *why.
std::string start_xvfb(testsupport::Child &xvfb, const std::string &screen, const std::string &out_file,
                       std::string *why);

// Ends a zekmain the test started. It is killed at once: zekmain catches
// SIGTERM (SDL, which it starts for its screen, turns it into a quit event
// that the editor does not read), so a SIGTERM would only add the wait
// before the kill.
void end_editor(testsupport::Child &zek);

// A board root and a listener on the editor link port for zekmain to
// connect to; the listener closes with the object.
class StandInVarnix {
public:
    StandInVarnix();
    ~StandInVarnix();
    StandInVarnix(const StandInVarnix &) = delete;
    StandInVarnix &operator=(const StandInVarnix &) = delete;
    bool listening() const { return lfd_ >= 0; }
    // zekmain's error log.
    std::string log() const { return root.at("/var/tmp/zekmain.err"); }
    // Starts zekmain with args before the editor address and env added to
    // the common environment (its data tree in /data/ of the board root
    // unless env names another), its output to out_file; returns the panel
    // side of the link it opens, or null when it did not start.
    std::unique_ptr<Panel> start(testsupport::Child &zek, const std::vector<std::string> &args,
                                 const std::map<std::string, std::string> &env, const std::string &out_file);
    // The panel side of the next link zekmain opens (its fd is -1 when none
    // came within ms).
    std::unique_ptr<Panel> accept_panel(int ms = 20000);

    testsupport::TempRoot root;

private:
    int off_ = 0;
    int lfd_ = -1;
};

} // namespace zekmain_stack
