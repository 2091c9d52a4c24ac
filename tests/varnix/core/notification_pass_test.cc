// The notification pass: one change of a mirrored item gives every path
// subscribed to it one line per client, also when another path on the same
// item cannot show the new value; a code without a text is told as a fault
// once and not decoded again until the item changes.
#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace notification_pass_test {

using namespace mirror_kit;

// The chroma auto item of key 1 on bank 1: "Sample Mark" reads 2 and 3 as
// "true" and 1 as "false"; "Auto Start" knows only 3 ("true") and 1.
const std::string SampleMark = "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark";
const std::string AutoStart = "M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start";

void chroma_auto(uint8_t v)
{
    unsigned char m[] = {1, 3, 4, 1, 0x50, 0x00, v};
    ASSERT_GE(ktr_bridgefunc_bufaccess(WR_DATA, m), 0);
}

// The lines queued for client cid, taken off its queue.
std::vector<std::string> queued(int cid)
{
    std::vector<std::string> out = nb_kit::client_lines(cid);
    remove_all_client_sendqueue(cid);
    return out;
}

// How often needle stands in text.
int occurrences(const std::string &text, const std::string &needle)
{
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        n++;
    return n;
}

void say(const std::string &l, int cid)
{
    std::string t = l;
    process_client_command(t.data(), cid);
}

std::string line(const std::string &path, const std::string &value) { return path + "#" + value; }

class NotificationPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_daemon();
        panel_with_switchers(0);
        InitInfo.ReadTallyDataInterval = 0;
    }
    void TearDown() override
    {
        for (int c = 0; c < 4; c++)
            remove_client_subscriptions(c);
        reset_daemon();
    }
};

struct PassCase {
    const char *what;
    std::vector<std::pair<int, std::string>> subscribe; // client, verb and path
    uint8_t value;
    // Lines of clients 0 and 1 after the first pass; the second pass is
    // silent.
    std::vector<std::string> client0, client1;
};

const PassCase kCases[] = {
    {"one path", {{0, "add " + SampleMark}}, 2, {line(SampleMark, "true")}, {}},
    {"a path that cannot show the value after it",
     {{0, "add " + SampleMark}, {0, "add " + AutoStart}},
     2,
     {line(SampleMark, "true")},
     {}},
    {"a path that cannot show the value before it",
     {{0, "add " + AutoStart}, {0, "add " + SampleMark}},
     2,
     {line(SampleMark, "true")},
     {}},
    {"the other path on another client",
     {{0, "add " + SampleMark}, {1, "add " + AutoStart}},
     2,
     {line(SampleMark, "true")},
     {}},
    {"both paths show the value",
     {{0, "add " + SampleMark}, {0, "add " + AutoStart}, {1, "add " + AutoStart}},
     3,
     {line(SampleMark, "true"), line(AutoStart, "true")},
     {line(AutoStart, "true")}},
    {"both paths show off",
     {{0, "add " + SampleMark}, {1, "add " + SampleMark}, {1, "add " + AutoStart}},
     1,
     {line(SampleMark, "false")},
     {line(SampleMark, "false"), line(AutoStart, "false")}},
    {"a one-shot read that cannot show the value ends",
     {{0, "add " + SampleMark}, {1, "get " + AutoStart}},
     2,
     {line(SampleMark, "true")},
     {}},
};

TEST_F(NotificationPass, OneChangeGivesEachPathOneLinePerClient)
{
    for (const PassCase &c : kCases) {
        SetUp();
        for (const auto &[cid, l] : c.subscribe)
            say(l, cid);
        chroma_auto(c.value);
        read_tallydata();
        EXPECT_EQ(queued(0), c.client0) << c.what;
        EXPECT_EQ(queued(1), c.client1) << c.what;
        read_tallydata();
        EXPECT_TRUE(queued(0).empty()) << c.what;
        EXPECT_TRUE(queued(1).empty()) << c.what;
        TearDown();
    }
}

TEST_F(NotificationPass, EveryLaterChangeIsToldAgain)
{
    say("add " + SampleMark, 0);
    say("add " + AutoStart, 0);
    const std::pair<uint8_t, std::vector<std::string>> changes[] = {
        {2, {line(SampleMark, "true")}},
        {2, {line(SampleMark, "true")}}, // reported again: told again
        {1, {line(SampleMark, "false"), line(AutoStart, "false")}},
        {3, {line(SampleMark, "true"), line(AutoStart, "true")}},
        {2, {line(SampleMark, "true")}},
    };
    for (const auto &[v, lines] : changes) {
        chroma_auto(v);
        read_tallydata();
        EXPECT_EQ(queued(0), lines) << static_cast<int>(v);
        read_tallydata();
        EXPECT_TRUE(queued(0).empty()) << static_cast<int>(v);
    }
}

TEST_F(NotificationPass, OneShotReaderOfAPathThatCannotShowTheValueIsReleased)
{
    say("get " + AutoStart, 1);
    ASSERT_NE(Clientdmb_top, nullptr);
    chroma_auto(2);
    read_tallydata();
    EXPECT_TRUE(queued(1).empty());
    EXPECT_EQ(Clientdmb_top, nullptr); // nothing left subscribed
}

// A panel item that holds a code its table has no text for (a device
// control port's recorder type starts at 0, which names none): the pass
// takes the change as told and sends nothing, the item is not decoded again
// at later passes, the fault is logged once for its area, command and code
// however many items hold it, and a later code with a text is told.
TEST_F(NotificationPass, APanelCodeWithoutTextIsDecodedOnceAndToldAsAFaultOnce)
{
    const std::string Rk7l = "Engineering Setup@DCU1@Serial Port Assign@DDR RK7L@";
    auto ddr_type = [](uint8_t port, uint8_t code) {
        Bytes m = pnl(12, 0x3301, {port, code}, 16);
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    };
    const std::string fault = "pnl_convert_byte_std: could not found [0x00].";
    auto faults = [&](const std::string &text) { return occurrences(text, fault); };
    nb_kit::TestLog log;
    for (int port : {4, 5})
        say("add " + Rk7l + std::to_string(port) + "@DDR Type", 0);
    for (uint8_t port : {4, 5})
        ddr_type(port, 0x00);
    read_tallydata();
    EXPECT_TRUE(queued(0).empty());
    EXPECT_EQ(faults(log.text()), 1) << log.text();
    // Every conversion shows at the debug level: none follows, the items
    // are no longer marked.
    Log_SetLevel(0);
    read_tallydata();
    read_tallydata();
    EXPECT_TRUE(queued(0).empty());
    EXPECT_EQ(faults(log.text()), 1) << log.text();
    ddr_type(4, 0x02);
    read_tallydata();
    EXPECT_EQ(queued(0), std::vector<std::string>{line(Rk7l + "4@DDR Type", "Recorder")});
}

// A put-only row subscribed to (the Center button of a wipe's modify page,
// which the button object subscribes to as it does every button) has no
// decoder: the pass says so once, not at each of its passes, and keeps
// telling the other paths of the block.
TEST_F(NotificationPass, APathWithoutADecoderIsLoggedOnce)
{
    const std::string center = "M/E-1@Wipe@Main Modify@Position@Center";
    const std::string fault = "read_tallydata: No [decfunc] available";
    auto faults = [&](const std::string &text) { return occurrences(text, fault); };
    nb_kit::TestLog log;
    say("add " + center, 0);
    say("add " + SampleMark, 0);
    chroma_auto(2);
    for (int pass = 0; pass < 5; pass++)
        read_tallydata();
    EXPECT_EQ(faults(log.text()), 1) << log.text();
    EXPECT_EQ(queued(0), std::vector<std::string>{line(SampleMark, "true")});
}

// A get or read of a path without a decoder can never be answered: the
// pass releases its one-shot readers (the entry goes with the last of its
// clients), and a lasting subscriber of the same path keeps it.
TEST_F(NotificationPass, OneShotReaderOfAPathWithoutADecoderIsReleased)
{
    const std::string center = "M/E-1@Wipe@Main Modify@Position@Center";
    struct Row {
        const char *what;
        std::vector<std::pair<int, std::string>> subscribe;
        uint32_t cid_after; // 0: the whole list is empty
    } rows[] = {
        {"a get alone", {{1, "get " + center}}, 0},
        {"a read alone", {{2, "read " + center}}, 0},
        {"two gets", {{1, "get " + center}, {2, "get " + center}}, 0},
        {"a get beside an add", {{0, "add " + center}, {1, "get " + center}}, 1u << 0},
    };
    for (const Row &r : rows) {
        SetUp();
        for (const auto &[cid, l] : r.subscribe)
            say(l, cid);
        ASSERT_NE(Clientdmb_top, nullptr) << r.what;
        read_tallydata();
        if (r.cid_after == 0) {
            EXPECT_EQ(Clientdmb_top, nullptr) << r.what;
        } else {
            ASSERT_NE(Clientdmb_top, nullptr) << r.what;
            ASSERT_NE(Clientdmb_top->strp, nullptr) << r.what;
            EXPECT_EQ(Clientdmb_top->strp->cid, r.cid_after) << r.what;
            EXPECT_EQ(Clientdmb_top->strp->oneshot, 0u) << r.what;
        }
        for (int c = 0; c < 3; c++)
            EXPECT_TRUE(queued(c).empty()) << r.what;
        TearDown();
    }
}

// A get of an item that has not changed: its decoder reports nothing and
// the reader waits, pass after pass, until the item's value comes; then it
// gets exactly one line and its subscription ends.
TEST_F(NotificationPass, GetOfAnUnchangedItemWaitsForItsValueThenGetsOneLine)
{
    say("get " + SampleMark, 1);
    for (int pass = 0; pass < 3; pass++) {
        read_tallydata();
        EXPECT_TRUE(queued(1).empty()) << pass;
        ASSERT_NE(Clientdmb_top, nullptr) << pass;
    }
    chroma_auto(2);
    read_tallydata();
    EXPECT_EQ(queued(1), std::vector<std::string>{line(SampleMark, "true")});
    EXPECT_EQ(Clientdmb_top, nullptr);
    chroma_auto(1);
    read_tallydata();
    EXPECT_TRUE(queued(1).empty());
}

} // namespace notification_pass_test
