// zekmain against a stand-in Varnix (a loopback listener on the editor link
// port playing the panel): start-up reads, the initial data as bytes, a
// programmable function key learnt and played back, and the resume file
// surviving a restart byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "tests/support/support.h"

using namespace testsupport;

namespace {

using Bytes = std::vector<uint8_t>;

// Runs the real zekmain as a child process and plays the panel for it over a loopback socket.
// Panel cuts the byte stream into Frame values, and its waits walk through them in arrival order,
// so the test must list its expectations in the order zekmain sends them. The temporary root and
// the listening socket outlive the first child, which lets the second one find the same resume
// file and port.
struct Frame {
    uint16_t aid;
    Bytes data;
};

// Both lengths are big-endian and leave out their own two bytes. With two data bytes the outer
// length is 8, the inner one 4, and the whole frame takes 10 bytes.
Bytes pip_frame(uint16_t aid, const Bytes &data)
{
    size_t n = data.size();
    Bytes f = {uint8_t((n + 6) >> 8), uint8_t(n + 6), 0, 4, uint8_t((n + 2) >> 8), uint8_t(n + 2),
               uint8_t(aid >> 8), uint8_t(aid)};
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

int accept_one(int lfd, int ms)
{
    struct pollfd p = {lfd, POLLIN, 0};
    // A child that never connects gives -1 after the time limit, where a bare accept would block
    // for good.
    if (poll(&p, 1, ms) <= 0)
        return -1;
    return accept(lfd, nullptr, nullptr);
}

// Owns the connection and closes it when destroyed; a negative descriptor is left alone. Bytes not
// yet forming a whole frame stay in pending_, and taken_ counts the frames that earlier waits have
// used up.
class Panel {
public:
    explicit Panel(int fd) : fd_(fd) {}
    ~Panel()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    void send(uint16_t aid, const Bytes &data)
    {
        Bytes f = pip_frame(aid, data);
        send_all(fd_, f.data(), f.size());
    }
    void key(uint16_t code, uint8_t device = 0) { send(0x2001, {uint8_t(code >> 8), uint8_t(code), device, 0, 0}); }
    // Waits for a frame the predicate accepts, among those not yet taken.
    bool wait(const std::function<bool(const Frame &)> &pred, int ms)
    {
        bool found = false;
        auto scan = [&] {
            // Frames that do not match are used up too, so a later wait cannot find one that was
            // passed over here.
            for (; taken_ < frames_.size(); ++taken_)
                if (pred(frames_[taken_])) {
                    ++taken_;
                    return true;
                }
            return false;
        };
        // The wanted frame may have arrived together with an earlier one, in which case no new
        // bytes would come to wake the receive below.
        if (scan())
            return true;
        std::string acc;
        recv_until(
            fd_, acc,
            [&](const std::string &a) {
                pending_.insert(pending_.end(), a.begin(), a.end());
                // The bytes now live in pending_. Without the clear they would be added again on
                // the next call.
                acc.clear();
                parse();
                found = scan();
                return found;
            },
            ms);
        return found;
    }
    bool wait_for(uint16_t aid, const Bytes &data, int ms)
    {
        return wait([&](const Frame &f) { return f.aid == aid && f.data == data; }, ms);
    }
    void answer_start_up_reads()
    {
        // The address comes first because it makes zekmain unit 1, and the configuration answers
        // at the end carry that unit number.
        send(0x0009, {10, 129, 0, 1});
        send(0x000A, {0x90, 0x4D, 1});
        send(0x2000, {0x80, 0x01, 0, 1});
        send(0x000A, {0x80, 0x06, 0, 1});
        for (uint8_t item : {1, 2, 17, 18, 19, 20})
            send(0x000A, {0x80, 0x08, 1, item, 1});
    }

private:
    void parse()
    {
        size_t i = 0;
        while (i + 2 <= pending_.size()) {
            // The length leaves out its own two bytes, so n is at least 2 and the loop moves on
            // even for a length of zero.
            size_t n = (size_t(pending_[i]) << 8 | pending_[i + 1]) + 2;
            if (i + n > pending_.size())
                break;
            // Other kinds of frame are skipped whole, and the size check keeps the header reads
            // inside the frame.
            if (n >= 8 && pending_[i + 3] == 4)
                frames_.push_back({uint16_t(pending_[i + 6] << 8 | pending_[i + 7]),
                                   Bytes(pending_.begin() + long(i) + 8, pending_.begin() + long(i + n))});
            i += n;
        }
        pending_.erase(pending_.begin(), pending_.begin() + long(i));
    }
    int fd_;
    Bytes pending_;
    std::vector<Frame> frames_;
    size_t taken_ = 0;
};

bool sub_is(const Frame &f, uint16_t aid, uint16_t sub)
{
    // The size is tested first because a frame may carry fewer than two data bytes. Data starting
    // 80 01 gives 0x8001.
    return f.aid == aid && f.data.size() >= 2 && (f.data[0] << 8 | f.data[1]) == sub;
}

// Starts zekmain and takes it through its start-up; returns the panel.
std::unique_ptr<Panel> start(Child &zek, const TempRoot &root, int lfd, int off, const std::string &log)
{
    // The caller must already be listening, since zekmain connects out to the port. The dummy SDL
    // driver lets it run without a display, and answering the start-up reads is left to the
    // caller.
    if (!zek.start({bin_path("zekmain"), "127.0.0.1"},
                   {{"PANEL_ROOT", root.path()},
                    {"PANEL_PORT_OFFSET", std::to_string(off)},
                    {"PANEL_TIME_SCALE_PCT", "1"},
                    {"ZEKMAIN_DATA_DIR", "/data/"},
                    {"SDL_VIDEODRIVER", "dummy"}},
                   log))
        return nullptr;
    return std::make_unique<Panel>(accept_one(lfd, 20000));
}

TEST(Z2_EditorSettings, StartUpInitialDataPfKeysAndResume)
{
    TempRoot root;
    int off = pick_port_offset({10003, 10004});
    int lfd = tcp_listen(10003 + off);
    ASSERT_GE(lfd, 0);
    std::string log = root.at("/var/tmp/zekmain.err");
    Child zek;
    auto panel = start(zek, root, lfd, off, log);
    ASSERT_TRUE(panel);
    // First group: asked before the panel is ready; the system configuration
    // only after the address.
    ASSERT_TRUE(panel->wait_for(0x000A, {0x10, 0x4D}, 10000)) << read_text(log);
    ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, 5000));
    ASSERT_TRUE(panel->wait_for(0x000A, {0x00, 0x06}, 5000));
    panel->answer_start_up_reads();
    ASSERT_TRUE(panel->wait_for(0x000A, {0x00, 0x08, 1, 1}, 5000));
    // Second group, one read per tick, in table order.
    ASSERT_TRUE(panel->wait_for(0x000B, {0x00, 0x0E}, 10000));
    ASSERT_TRUE(panel->wait_for(0x000B, {0x00, 0x0F}, 5000));
    ASSERT_TRUE(panel->wait_for(0x000C, {0x32, 0x01, 1}, 5000));
    ASSERT_TRUE(panel->wait_for(0x000C, {0x25, 0x00, 50}, 20000)) << read_text(log);
    // Initial data: reaction time, 90 slots, keyboard layers 0-3, speeds.
    ASSERT_TRUE(panel->wait([](const Frame &f) { return sub_is(f, 0x2007, 0x8000) && f.data.size() == 3; }, 10000));
    // The size is two bytes of sub-code, one of count and 90 slots of 8 bytes.
    ASSERT_TRUE(panel->wait(
        [](const Frame &f) { return sub_is(f, 0x2007, 0x8001) && f.data.size() == 3 + 720 && f.data[2] == 90; },
        5000));
    for (uint8_t layer = 0; layer < 4; ++layer)
        ASSERT_TRUE(panel->wait(
            [&](const Frame &f) {
                return sub_is(f, 0x2007, 0x8002) && f.data.size() == 2 + 3 + 3 * 98 && f.data[2] == 1 &&
                       f.data[3] == layer && f.data[4] == 98;
            },
            5000))
            << int(layer);
    // 36 records of five bytes, an id and a four-byte value, follow the sub-code. The first is id
    // 1 with 0x7FFFFFFF.
    ASSERT_TRUE(panel->wait(
        [](const Frame &f) {
            return sub_is(f, 0x2005, 0x8005) && f.data.size() == 2 + 36 * 5 && f.data[2] == 1 &&
                   Bytes(f.data.begin() + 3, f.data.begin() + 7) == Bytes{0x7F, 0xFF, 0xFF, 0xFF};
        },
        5000));
    ASSERT_TRUE(wait_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; }, 10000));
    ASSERT_EQ(root.read("/data//zekresume.dat").size(), 11302u);

    // Learn PF3: "LEARN PF", "PF3", label "A", "ENTER(TXT)", "CUT", "LEARN PF".
    for (uint16_t k : {0x10B6, 0x1255, 0x0041, 0x000A, 0x1018, 0x10B6})
        panel->key(k);
    // The function key slots start at 1344 + 2308 = 3652 and take 212 bytes each, so the third one
    // is at 4076.
    const size_t pf3 = 1344 + 2308 + 2 * 212;
    ASSERT_TRUE(wait_until(
        [&] {
            std::string f = root.read("/data//zekresume.dat");
            // The size is checked before the indexing because the file is read while zekmain may
            // be writing it. The learnt key 0x1018 is stored low byte first, as 18 10.
            return f.size() == 11302 && f[pf3] == 'A' && f[pf3 + 9] == 1 && uint8_t(f[pf3 + 12]) == 0x18 &&
                   uint8_t(f[pf3 + 13]) == 0x10;
        },
        10000))
        << read_text(log);
    // Playback: "E PFK EN", the key, and after its echo "E PFK DIS".
    panel->key(0x1255);
    ASSERT_TRUE(panel->wait_for(0x2001, {0xFF, 0x01, 1, 0, 0}, 5000));
    ASSERT_TRUE(panel->wait_for(0x2001, {0x10, 0x18, 1, 0, 0}, 5000));
    // Sends the played key back with device 1, as the panel would; playback ends only after this
    // echo.
    panel->key(0x1018, 1);
    ASSERT_TRUE(panel->wait_for(0x2001, {0xFF, 0x00, 1, 0, 0}, 5000));

    // Restart: the resume file is read back and stays byte for byte.
    std::string before = root.read("/data//zekresume.dat");
    zek.stop();
    panel.reset();
    Child again;
    // The second run gets its own log, because the first already holds "Initializing Done." and
    // would satisfy the wait at once.
    panel = start(again, root, lfd, off, log + "2");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, 10000));
    panel->answer_start_up_reads();
    ASSERT_TRUE(wait_until([&] { return read_text(log + "2").find("Initializing Done.") != std::string::npos; },
                           30000))
        << read_text(log + "2");
    EXPECT_EQ(root.read("/data//zekresume.dat"), before);
    EXPECT_EQ(read_text(log + "2").find("Resume Data was mismatch"), std::string::npos);
    // Matching bytes show only that the file was kept. Playing the key shows that the new process
    // loaded it.
    panel->key(0x1255);
    EXPECT_TRUE(panel->wait_for(0x2001, {0x10, 0x18, 1, 0, 0}, 5000));
    EXPECT_TRUE(again.running());
    again.stop();
    close(lfd);
}

} // namespace
