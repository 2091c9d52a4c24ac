// zekmain end to end with the real Varnix between it and the processor
// simulator playing the panel processor: the editor's frames reach the panel
// unchanged, the panel's answers come back in group 0xF000 messages (and the
// panel's mirrored items in Varnix's editor-data notices), the link drop
// disconnects the editor, and key codes from the panel drive the consoles.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/zekmain/support/zekmain_stack.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using procsim::Bytes;
using testsupport::Child;
using testsupport::kWaitMs;
using testsupport::TempRoot;

namespace {

// A PCL unit carrying one PIP message: count, hid 0, pid 4, PIP count, AID,
// data.
Bytes pip_unit(uint16_t aid, const Bytes &data)
{
    size_t n = data.size();
    Bytes u = {uint8_t((n + 6) >> 8), uint8_t(n + 6), 0, 4, uint8_t((n + 2) >> 8), uint8_t(n + 2),
               uint8_t(aid >> 8),     uint8_t(aid)};
    u.insert(u.end(), data.begin(), data.end());
    return u;
}

// What the panel sends for the editors: a panel message of group 0xF000
// whose data is one PCL unit.
Bytes to_editor(uint16_t aid, const Bytes &data) { return procsim::panel_group_message(0xF000, pip_unit(aid, data)); }

// The editor's PIP message as the panel receives it (what pclPipSend puts
// after the frame count): 00 04, count, AID, data.
Bytes from_editor(uint16_t aid, const Bytes &data)
{
    Bytes m = {0, 4, uint8_t((data.size() + 2) >> 8), uint8_t(data.size() + 2), uint8_t(aid >> 8), uint8_t(aid)};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// AID and data of a panel-link frame that is a PIP message; false otherwise.
bool pip_of(const Bytes &p, uint16_t *aid, Bytes *data)
{
    if (p.size() < 6 || p[0] != 0 || p[1] != 4)
        return false;
    size_t n = size_t(p[2] << 8 | p[3]);
    if (n < 2 || n + 4 != p.size())
        return false;
    *aid = uint16_t(p[4] << 8 | p[5]);
    data->assign(p.begin() + 6, p.end());
    return true;
}

uint16_t sub_of(const Bytes &data) { return data.size() >= 2 ? uint16_t(data[0] << 8 | data[1]) : 0xFFFF; }

size_t count_of(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

constexpr uint8_t UNIT_ID = 1; // the last byte of procsim's panel address

class ZekVarnix : public testing::Test {
protected:
    TempRoot root;
    int off = 0;
    Child varnix;
    Child zek;
    std::unique_ptr<procsim::Sim> sim;
    std::atomic<bool> answering{true};
    std::atomic<int> answers{0};
    std::string zlog;

    void SetUp() override
    {
        off = testsupport::pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003, 10004});
        ASSERT_GT(off, 0);
        for (const char *t : {"/sbin/sfdisk", "/sbin/ifconfig", "/sbin/route"})
            root.stand_in_tool(t, 0);
        root.mkdirs("/usr/local/sbin");
        root.mkdirs("/var/tmp");
        root.mkdirs("/tmp");
        root.mkdirs("/data");
        zlog = root.at("/var/tmp/zekmain.err");
    }
    void TearDown() override
    {
        zekmain_stack::end_editor(zek);
        if (varnix.pid() > 0 && varnix.running()) {
            int e = testsupport::tcp_connect(9999 + off, kWaitMs);
            if (e >= 0) {
                int st = 0;
                varnix.wait_exit(kWaitMs, &st);
                close(e);
            }
            varnix.stop(15, kWaitMs);
        }
        if (sim)
            sim->stop();
    }

    // The panel's answers to the editor's reads, in the editor's layouts,
    // each in a group 0xF000 message.
    void answer(procsim::Sim &s, const Bytes &payload)
    {
        uint16_t aid = 0;
        Bytes d;
        if (!answering || !pip_of(payload, &aid, &d) || d.size() < 2 || (d[0] & 0x80) != 0)
            return;
        uint16_t sub = sub_of(d);
        Bytes reply;
        if (aid == 0x000A && sub == 0x104D)
            reply = {0x90, 0x4D, 1};
        else if (aid == 0x2000 && sub == 0x0001)
            reply = {0x80, 0x01, 0, 1}; // status 0: connected; keyboard type 1
        else if (aid == 0x000A && sub == 0x0006)
            reply = {0x80, 0x06, 0, 1};
        else if (aid == 0x000A && sub == 0x0008 && d.size() == 4)
            reply = {0x80, 0x08, d[2], d[3], 1};
        else if (aid == 0x000B && (sub == 0x000E || sub == 0x000F))
            reply = {0x80, d[1], 1};
        else if (aid == 0x000C && (sub & 0xFF0F) == 0x3201 && d.size() == 3)
            reply = {uint8_t(d[0] | 0x80), d[1], d[2], 1};
        else
            return;
        answers++;
        s.send_frame(procsim::PANEL_LINK, to_editor(aid, reply));
    }

    void start_all(const std::string &ini = "LogInitLevel=2\nInitialRead=0\nZekProcDataCnt=20\n")
    {
        root.write("/usr/local/lib/Varnix/Varnix.ini", ini);
        procsim::Options o;
        o.port_offset = off;
        sim = std::make_unique<procsim::Sim>(o);
        sim->set_handler([this](procsim::Sim &s, procsim::Link l, const Bytes &p) {
            if (l == procsim::PANEL_LINK)
                answer(s, p);
        });
        ASSERT_TRUE(sim->start());
        ASSERT_TRUE(varnix.start({testsupport::bin_path("Varnix"), "127.0.0.1"},
                                 {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                                 root.at("/var/tmp/varnix.out")));
        ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent() && sim->fields_sent() > 3; }, kWaitMs)) << vlog();
        ASSERT_TRUE(testsupport::wait_until([&] { return testsupport::port_open(10003 + off); }, kWaitMs)) << vlog();
        ASSERT_TRUE(zek.start({testsupport::bin_path("zekmain"), "127.0.0.1"},
                              {{"PANEL_ROOT", root.path()},
                               {"PANEL_PORT_OFFSET", std::to_string(off)},
                               {"PANEL_TIME_SCALE_PCT", "1"},
                               {"ZEKMAIN_DATA_DIR", "/data/"},
                               {"SDL_VIDEODRIVER", "dummy"},
                               {"ZEKMAIN_FONT_DIR", PANEL_BIN_DIR "/../share/zekmain/"}},
                              zlog));
    }
    // Varnix's log, with the files its size limit has rotated out (oldest
    // first): the initial read of the whole tree fills more than one.
    std::string vlog() const
    {
        std::string all;
        for (int n = 9; n >= 0; n--)
            all += root.read("/var/log2/Varnix.log." + std::to_string(n));
        return all + root.read("/var/log2/Varnix.log");
    }
    std::string zek_text() const { return testsupport::read_text(zlog); }
    std::string why() const { return "zekmain:\n" + zek_text() + "\nVarnix:\n" + vlog(); }

    // Waits for a panel-link frame equal to msg.
    bool panel_got(const Bytes &msg, int ms)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr)
                    if (f.link == procsim::PANEL_LINK && f.payload == msg)
                        return true;
                return false;
            },
            ms);
    }
    // Waits for an editor PIP message at the panel that pred accepts.
    bool panel_got_pip(const std::function<bool(uint16_t, const Bytes &)> &pred, int ms)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr) {
                    uint16_t aid = 0;
                    Bytes d;
                    if (f.link == procsim::PANEL_LINK && pip_of(f.payload, &aid, &d) && pred(aid, d))
                        return true;
                }
                return false;
            },
            ms);
    }
    std::vector<int> panel_indices(const Bytes &msg) const
    {
        std::vector<int> at;
        int i = 0;
        for (const auto &f : sim->received()) {
            if (f.link != procsim::PANEL_LINK)
                continue;
            if (f.payload == msg)
                at.push_back(i);
            ++i;
        }
        return at;
    }
    int panel_index(const Bytes &msg) const
    {
        int i = 0;
        for (const auto &f : sim->received()) {
            if (f.link != procsim::PANEL_LINK)
                continue;
            if (f.payload == msg)
                return i;
            ++i;
        }
        return -1;
    }
    bool zek_says(const std::string &text, int ms, size_t times = 1)
    {
        return testsupport::wait_until([&] { return count_of(zek_text(), text) >= times; }, ms);
    }
    void key(uint16_t code, uint8_t device = 0)
    {
        ASSERT_TRUE(sim->send_frame(procsim::PANEL_LINK,
                                    to_editor(0x2001, {uint8_t(code >> 8), uint8_t(code), device, 0, 0})));
    }
    // The initial data the editor sends once its start-up reads are done.
    void expect_initial_data()
    {
        EXPECT_TRUE(panel_got_pip([](uint16_t a, const Bytes &d) { return a == 0x2007 && sub_of(d) == 0x8000 && d.size() == 3; },
                                  kWaitMs))
            << why();
        EXPECT_TRUE(panel_got_pip(
            [](uint16_t a, const Bytes &d) {
                return a == 0x2007 && sub_of(d) == 0x8001 && d.size() == 3 + 720 && d[2] == 90;
            },
            kWaitMs));
        for (uint8_t layer = 0; layer < 4; ++layer)
            EXPECT_TRUE(panel_got_pip(
                [&](uint16_t a, const Bytes &d) {
                    return a == 0x2007 && sub_of(d) == 0x8002 && d.size() == 2 + 3 + 3 * 98 && d[2] == 1 &&
                           d[3] == layer && d[4] == 98;
                },
                kWaitMs))
                << int(layer);
        EXPECT_TRUE(panel_got_pip(
            [](uint16_t a, const Bytes &d) {
                return a == 0x2005 && sub_of(d) == 0x8005 && d.size() == 2 + 36 * 5 && d[2] == 1 &&
                       Bytes(d.begin() + 3, d.begin() + 7) == Bytes{0x7F, 0xFF, 0xFF, 0xFF};
            },
            kWaitMs));
    }
    // The reads of the first group and the start of the second; those that
    // need the panel's address wait up to address_ms (the address can come
    // only after Varnix's own initial read).
    void expect_start_up_reads(int address_ms = kWaitMs)
    {
        const Bytes first[] = {
            from_editor(0x2004, {0x81, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
            from_editor(0x000A, {0x10, 0x4D}),
            from_editor(0x2000, {0x00, 0x01}),
            from_editor(0x000A, {0x00, 0x06}),
        };
        for (const Bytes &m : first)
            ASSERT_TRUE(panel_got(m, 15000)) << procsim::to_hex(m) << "\n" << why();
        // The system configuration is asked with the unit id of the address
        // that Varnix's editor-data pass brought from its panel mirror.
        for (uint8_t item : {1, 2, 17, 18, 19, 20})
            ASSERT_TRUE(panel_got(from_editor(0x000A, {0x00, 0x08, UNIT_ID, item}), address_ms)) << int(item) << why();
        // Second group, one read per tick, in table order.
        ASSERT_TRUE(panel_got(from_editor(0x000B, {0x00, 0x0E}), address_ms)) << why();
        // Varnix's own initial read sends some of the same setup reads
        // before; the editor's are those from its first read of the group.
        const int second = panel_index(from_editor(0x000B, {0x00, 0x0E}));
        const auto got_from = [&](const Bytes &m, int ms) {
            return testsupport::wait_until([&] { return panel_index_from(m, second) >= 0; }, ms);
        };
        ASSERT_TRUE(got_from(from_editor(0x000B, {0x00, 0x0F}), kWaitMs));
        ASSERT_TRUE(got_from(from_editor(0x000C, {0x32, 0x01, 1}), kWaitMs));
        ASSERT_TRUE(got_from(from_editor(0x000C, {0x32, 0x11, 30}), kWaitMs));
        ASSERT_TRUE(got_from(from_editor(0x000C, {0x25, 0x00, 50}), 20000)) << why();
        const int b0f = panel_index_from(from_editor(0x000B, {0x00, 0x0F}), second);
        const int c3201 = panel_index_from(from_editor(0x000C, {0x32, 0x01, 1}), second);
        EXPECT_LT(second, b0f);
        EXPECT_LT(b0f, c3201);
        EXPECT_LT(c3201, panel_index_from(from_editor(0x000C, {0x25, 0x00, 50}), second));
    }
    // Index of the first frame equal to msg at or after index from; -1 when none.
    int panel_index_from(const Bytes &msg, int from) const
    {
        int i = 0;
        for (const auto &f : sim->received()) {
            if (f.link != procsim::PANEL_LINK)
                continue;
            if (i >= from && f.payload == msg)
                return i;
            ++i;
        }
        return -1;
    }
};

class EditorWithDaemon : public ZekVarnix {};
class EditorSettingsWithDaemon : public ZekVarnix {};

TEST_F(EditorSettingsWithDaemon, StartUpReadsTravelThroughVarnixAndInitialDataReachesThePanel)
{
    start_all();
    expect_start_up_reads();
    expect_initial_data();
    ASSERT_TRUE(zek_says("Initializing Done.", kWaitMs)) << why();
    EXPECT_GT(answers.load(), 0);
    EXPECT_TRUE(zek.running());
    EXPECT_TRUE(varnix.running());
}

TEST_F(EditorSettingsWithDaemon, EditorDataWaitsForVarnixInitialRead)
{
    // With the initial read on, Varnix holds back its editor-data pass (and
    // with it the panel's address) until its own reads are done; the editor
    // keeps asking and completes its start-up afterwards.
    start_all("LogInitLevel=2\nInitialRead=1\nTallyInit=0\nAuxInit=0\nZekProcDataCnt=20\n");
    // The initial read walks the whole menu tree, paced by the fields, before
    // the editor's start-up can go on: a generous deadline on a loaded machine.
    constexpr int kInitialReadWaitMs = 180000;
    expect_start_up_reads(kInitialReadWaitMs);
    ASSERT_TRUE(zek_says("Initializing Done.", kInitialReadWaitMs)) << why();
    EXPECT_NE(vlog().find("pnl_init_read: Panel Initial Read Finished"), std::string::npos) << vlog();
    const Bytes walk = procsim::panel_group_message(0x1000, {0x81});
    ASSERT_TRUE(testsupport::wait_until([&] { return panel_index(walk) >= 0; }, kWaitMs)) << why();
    int walk_read = panel_index(walk);
    // The same bytes are Varnix's own read of item 18 in its walk; the
    // editor's read of it (which needs the address) comes only after the walk.
    const Bytes item18 = from_editor(0x000A, {0x00, 0x08, UNIT_ID, 18});
    ASSERT_TRUE(testsupport::wait_until([&] { return panel_index_from(item18, walk_read + 1) >= 0; }, kWaitMs))
        << why();
    std::vector<int> at = panel_indices(item18);
    ASSERT_GE(at.size(), 2u);
    EXPECT_LT(at[0], walk_read);
    EXPECT_GT(at[1], walk_read);
    expect_initial_data();
    EXPECT_TRUE(zek.running());
    EXPECT_TRUE(varnix.running());
}

TEST_F(EditorWithDaemon, LinkDropDisconnectsTheEditorWhichConnectsAndReadsAgain)
{
    start_all();
    expect_start_up_reads();
    ASSERT_TRUE(zek_says("Initializing Done.", 20000)) << why();
    // A key reaches the current console (the DM console: the start-up made
    // the default project and EDL): CUT opens its dialog, which switches
    // the assign-key control off.
    sim->clear_received();
    key(0x1018);
    ASSERT_TRUE(panel_got(from_editor(0x2004, {0x80, 0x06, 0x00}), kWaitMs)) << why();
    size_t connects = count_of(zek_text(), "connecting...done");
    size_t sending = count_of(zek_text(), "sending data to panel...done");
    size_t buffers = count_of(zek_text(), "initializing buffers...");
    int accepts = sim->panel_accepts();
    // The editor finds the link gone on its next receive, or on its next
    // send when it has something to send first.
    const char *const lost_on_receive = "zekNetIfReceive: status = ", *const lost_on_send = "zekNetIfSend: send() error.";
    size_t lost = count_of(zek_text(), lost_on_receive) + count_of(zek_text(), lost_on_send);

    // The panel processor drops its links: Varnix disconnects the editor and
    // closes its port until the links are back; the editor connects again
    // and asks for everything anew.
    sim->clear_received();
    sim->drop_links();
    ASSERT_TRUE(sim->wait_for([&] { return sim->panel_accepts() > accepts && sim->link_up(procsim::PROC_LINK); },
                              15000))
        << why();
    // On a busy machine the daemon may take a while to see the links go and
    // close the editor's port; the wait ends as soon as the editor says so.
    ASSERT_TRUE(testsupport::wait_until([&] {
        const std::string t = zek_text();
        return count_of(t, lost_on_receive) + count_of(t, lost_on_send) > lost;
    }, 4 * kWaitMs)) << why();
    ASSERT_TRUE(zek_says("connecting...done", 30000, connects + 1)) << why();
    expect_start_up_reads();
    expect_initial_data();
    ASSERT_TRUE(zek_says("sending data to panel...done", 10000, sending + 1)) << why();
    sim->clear_received();
    key(0x1019);
    ASSERT_TRUE(panel_got(from_editor(0x2004, {0x80, 0x06, 0x00}), kWaitMs)) << why();
    // Only the link stages ran again.
    EXPECT_EQ(count_of(zek_text(), "initializing buffers..."), buffers);
    EXPECT_TRUE(zek.running());
    EXPECT_TRUE(varnix.running());
}

TEST_F(EditorSettingsWithDaemon, ProgrammableFunctionKeyLearnsAndPlaysBackThroughVarnix)
{
    start_all();
    expect_start_up_reads();
    ASSERT_TRUE(zek_says("Initializing Done.", 20000)) << why();
    ASSERT_TRUE(testsupport::wait_until([&] { return root.read("/data//zekresume.dat").size() == 11302u; }, kWaitMs));
    // Learn PF3: "LEARN PF", "PF3", label "A", "ENTER(TXT)", "CUT", "LEARN PF".
    for (uint16_t k : {0x10B6, 0x1255, 0x0041, 0x000A, 0x1018, 0x10B6})
        key(k);
    const size_t pf3 = 1344 + 2308 + 2 * 212;
    ASSERT_TRUE(testsupport::wait_until(
        [&] {
            std::string f = root.read("/data//zekresume.dat");
            return f.size() == 11302 && f[pf3] == 'A' && f[pf3 + 9] == 1 && uint8_t(f[pf3 + 12]) == 0x18 &&
                   uint8_t(f[pf3 + 13]) == 0x10;
        },
        kWaitMs))
        << why();
    // Playback: "E PFK EN", the learnt key, and after the panel's echo of
    // that key "E PFK DIS", all as key-code messages at the panel.
    sim->clear_received();
    key(0x1255);
    ASSERT_TRUE(panel_got(from_editor(0x2001, {0xFF, 0x01, 1, 0, 0}), kWaitMs)) << why();
    ASSERT_TRUE(panel_got(from_editor(0x2001, {0x10, 0x18, 1, 0, 0}), kWaitMs)) << why();
    key(0x1018, 1);
    ASSERT_TRUE(panel_got(from_editor(0x2001, {0xFF, 0x00, 1, 0, 0}), kWaitMs)) << why();
    EXPECT_LT(panel_index(from_editor(0x2001, {0xFF, 0x01, 1, 0, 0})),
              panel_index(from_editor(0x2001, {0x10, 0x18, 1, 0, 0})));
    EXPECT_LT(panel_index(from_editor(0x2001, {0x10, 0x18, 1, 0, 0})),
              panel_index(from_editor(0x2001, {0xFF, 0x00, 1, 0, 0})));
    EXPECT_TRUE(zek.running());
}

} // namespace
