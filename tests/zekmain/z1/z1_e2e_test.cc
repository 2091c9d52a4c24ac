// zekmain against a stand-in Varnix: a loopback listener on the editor link
// port that speaks PCL frames and plays the panel's answers.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "tests/support/support.h"

using namespace testsupport;

namespace {

using Bytes = std::vector<uint8_t>;

struct Frame {
    uint16_t aid;
    Bytes data;
};

Bytes pip_frame(uint16_t aid, const Bytes &data)
{
    size_t n = data.size();
    Bytes f(n + 8);
    const uint8_t head[8] = {uint8_t((n + 6) >> 8), uint8_t(n + 6), 0, 4, uint8_t((n + 2) >> 8), uint8_t(n + 2),
                             uint8_t(aid >> 8), uint8_t(aid)};
    for (size_t i = 0; i < 8; ++i)
        f[i] = head[i];
    for (size_t i = 0; i < n; ++i)
        f[8 + i] = data[i];
    return f;
}

int accept_one(int lfd, int ms)
{
    struct pollfd p = {lfd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
        return -1;
    return accept(lfd, nullptr, nullptr);
}

// The editor's side of the link as the panel sees it.
class Panel {
public:
    explicit Panel(int fd) : fd_(fd) {}
    ~Panel()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    void close_link()
    {
        close(fd_);
        fd_ = -1;
    }
    void send_raw(const Bytes &b) { send_all(fd_, b.data(), b.size()); }
    void send(uint16_t aid, const Bytes &data)
    {
        Bytes f = pip_frame(aid, data);
        send_all(fd_, f.data(), f.size());
    }
    // Reads frames until one matches or ms pass; every frame read is kept.
    bool wait_for(uint16_t aid, const Bytes &data, int ms)
    {
        if (have(aid, data))
            return true;
        std::string acc;
        bool found = false;
        recv_until(
            fd_, acc,
            [&](const std::string &a) {
                pending_.insert(pending_.end(), a.begin(), a.end());
                acc.clear();
                parse();
                found = have(aid, data);
                return found;
            },
            ms);
        return found;
    }
    bool have(uint16_t aid, const Bytes &data) const
    {
        for (const Frame &f : frames_)
            if (f.aid == aid && f.data == data)
                return true;
        return false;
    }
    void answer_start_up_reads()
    {
        send(0x0009, {10, 129, 0, 1});
        send(0x000A, {0x90, 0x4D, 1});
        send(0x2000, {0x80, 0x01, 0, 1});
        send(0x000A, {0x80, 0x06, 0, 1});
        for (uint8_t item : {1, 2, 17, 18, 19, 20})
            send(0x000A, {0x80, 0x08, 1, item, 1});
    }
    const std::vector<Frame> &frames() const { return frames_; }

private:
    void parse()
    {
        size_t i = 0;
        while (i + 2 <= pending_.size()) {
            size_t n = (size_t(pending_[i]) << 8 | pending_[i + 1]) + 2;
            if (i + n > pending_.size())
                break;
            if (n >= 8 && pending_[i + 3] == 4) {
                Frame f;
                f.aid = uint16_t(pending_[i + 6] << 8 | pending_[i + 7]);
                f.data.assign(pending_.begin() + long(i) + 8, pending_.begin() + long(i + n));
                frames_.push_back(f);
            }
            i += n;
        }
        pending_.erase(pending_.begin(), pending_.begin() + long(i));
    }
    int fd_;
    Bytes pending_;
    std::vector<Frame> frames_;
};

size_t count_of(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

const Bytes HEARTBEAT_START = {0x81, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};

TEST(Z1_EditorLink, StartsUpTakesKeysAndReconnects)
{
    TempRoot root;
    int off = pick_port_offset({10003, 10004});
    int lfd = tcp_listen(10003 + off);
    ASSERT_GE(lfd, 0);
    std::string log = root.at("/var/tmp/zekmain.err");
    Child zek;
    ASSERT_TRUE(zek.start({bin_path("zekmain"), "-m", "WDQ-9474", "127.0.0.1"},
                          {{"PANEL_ROOT", root.path()},
                           {"PANEL_PORT_OFFSET", std::to_string(off)},
                           {"PANEL_TIME_SCALE_PCT", "1"},
                           {"SDL_VIDEODRIVER", "dummy"}},
                          log));

    auto panel = std::make_unique<Panel>(accept_one(lfd, 20000));
    ASSERT_TRUE(panel->wait_for(0x2004, HEARTBEAT_START, 10000)) << read_text(log);
    // The start-up reads go out; the panel answers them.
    ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, 5000));
    panel->answer_start_up_reads();
    // The second group of reads follows, then the data and keyboard set-up;
    // with no project current the first console is the file console (lamp 1).
    ASSERT_TRUE(panel->wait_for(0x000C, {0x25, 0x00, 50}, 20000)) << read_text(log);
    ASSERT_TRUE(panel->wait_for(0x2003, {0x80, 0x00, 0}, 10000));
    ASSERT_TRUE(panel->wait_for(0x2004, {0x80, 0x02, 1}, 10000)) << read_text(log);
    ASSERT_TRUE(wait_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; }, 5000));

    // A key reaches the handler of the current console.
    panel->send(0x2001, {0x10, 0x18, 0, 0, 0});
    ASSERT_TRUE(wait_until([&] { return read_text(log).find("keycode_file_mod: key 0x1018") != std::string::npos; },
                           5000))
        << read_text(log);
    // A mark beeps (type 1).
    panel->send(0x2005, {0x80, 0x04, 0, 3, 0x01, 0x00, 0x00, 0x00});
    EXPECT_TRUE(panel->wait_for(0x2003, {0x80, 0x03, 1}, 5000));
    // The steady heartbeat counts up in steps of 16.
    EXPECT_TRUE(panel->wait_for(0x2004, {0x81, 0x00, 0, 0, 0, 16}, 5000));
    EXPECT_TRUE(panel->wait_for(0x2004, {0x81, 0x00, 0, 0, 0, 32}, 5000));

    // The link goes away: the editor connects again and repeats only the
    // link stages.
    size_t buffers = count_of(read_text(log), "initializing buffers...");
    size_t sending = count_of(read_text(log), "sending data to panel...done");
    panel->close_link();
    panel = std::make_unique<Panel>(accept_one(lfd, 20000));
    ASSERT_TRUE(panel->wait_for(0x2004, HEARTBEAT_START, 10000)) << read_text(log);
    ASSERT_TRUE(panel->wait_for(0x000A, {0x10, 0x4D}, 5000));
    panel->answer_start_up_reads();
    ASSERT_TRUE(panel->wait_for(0x2003, {0x80, 0x00, 0}, 30000)) << read_text(log);
    ASSERT_TRUE(wait_until([&] { return count_of(read_text(log), "sending data to panel...done") > sending; }, 5000));
    panel->send(0x2001, {0x10, 0x19, 0, 0, 0});
    ASSERT_TRUE(wait_until([&] { return read_text(log).find("keycode_file_mod: key 0x1019") != std::string::npos; },
                           5000))
        << read_text(log);
    std::string text = read_text(log);
    EXPECT_EQ(count_of(text, "initializing buffers..."), buffers);
    EXPECT_GE(count_of(text, "connecting...done"), 2u);
    EXPECT_GE(count_of(text, "initializeng keyboard...done"), 2u);
    EXPECT_TRUE(zek.running());
    zek.stop();
    close(lfd);
}

TEST(Z1_EditorLink, GarbageFromThePeerNeverEndsTheEditor)
{
    TempRoot root;
    int off = pick_port_offset({10003, 10004});
    int lfd = tcp_listen(10003 + off);
    ASSERT_GE(lfd, 0);
    std::string log = root.at("/var/tmp/zekmain.err");
    Child zek;
    ASSERT_TRUE(zek.start({bin_path("zekmain"), "-m", "X", "127.0.0.1"},
                          {{"PANEL_ROOT", root.path()},
                           {"PANEL_PORT_OFFSET", std::to_string(off)},
                           {"PANEL_TIME_SCALE_PCT", "1"},
                           {"SDL_VIDEODRIVER", "dummy"}},
                          log));
    Panel panel(accept_one(lfd, 20000));
    ASSERT_TRUE(panel.wait_for(0x2004, HEARTBEAT_START, 10000));
    Bytes over(2 + 2000, 0xEE);
    over[0] = 0x07;
    over[1] = 0xD0;
    const Bytes junk[] = {
        {0x00, 0x03, 0x00, 0x07, 0x01},                   // unknown pid
        {0x00, 0x06, 0x00, 0x04, 0x00, 0x09, 0x20, 0x01}, // pip longer than unit
        {0x00, 0x04, 0x00, 0x04, 0x00, 0x02},             // pip count without aid
        {0x00, 0x00},                                     // empty frame
        over,                                             // longer than any frame
        pip_frame(0x2001, {0x10}),                        // key code cut short
        pip_frame(0x2005, {0x80, 0x04, 0, 99, 1, 2, 3}),  // mark of an unknown id, cut short
        pip_frame(0x2005, {0x80, 0x03, 200, 1}),          // status of an unknown id
    };
    for (const Bytes &j : junk)
        panel.send_raw(j);
    // The address and the other answers still count after the junk.
    panel.answer_start_up_reads();
    EXPECT_TRUE(panel.wait_for(0x000B, {0x00, 0x0E}, 10000)) << read_text(log);
    EXPECT_TRUE(zek.running());
    std::string text = read_text(log);
    EXPECT_NE(text.find("frame too long"), std::string::npos);
    EXPECT_NE(text.find("pclDecode Error"), std::string::npos);
    zek.stop();
    close(lfd);
}

} // namespace
