// End to end: master snapshot commands of a text client reach the
// simulated panel as its messages, and the panel's registers come back as
// list lines (the Varnix binary and the processor simulator on loopback).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

using procsim::Bytes;

namespace {

const std::string MS = "Snapshot@Master Snapshot@";
const std::string ListPath = MS + "Store/Recall@List#";

class MasterEndToEnd : public varnix_stack::ClientStack {
protected:
    // The simulator's own switchers and a served text client.
    void start() { ClientStack::start(procsim::Options()); }
    // The panel link carried exactly msg within the wait.
    bool panel_got(const Bytes &msg) { return received_on(procsim::PANEL_LINK, msg); }
    // Panel frames of area 15 with this command id (write flag included).
    std::vector<Bytes> area15(uint16_t cmd) const
    {
        std::vector<Bytes> out;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PANEL_LINK && f.payload.size() >= 8 && f.payload[4] == 0 && f.payload[5] == 15 &&
                f.payload[6] == (cmd >> 8) && f.payload[7] == (cmd & 0xFF))
                out.push_back(f.payload);
        return out;
    }
};

TEST_F(MasterEndToEnd, LockReachesThePanel)
{
    start();
    say("put " + MS + "Lock#4,true");
    EXPECT_TRUE(panel_got({0, 4, 0, 8, 0, 15, 0x80, 0x01, 0, 0, 4, 3})) << log();
    say("put " + MS + "Lock#5,false");
    EXPECT_TRUE(panel_got({0, 4, 0, 8, 0, 15, 0x80, 0x01, 0, 0, 5, 2})) << log();
}

TEST_F(MasterEndToEnd, StoredRegisterIsListedAndFollowsItsChanges)
{
    start();
    say("put " + MS + "Store/Recall@Edit@Store#3,0,12");
    say("add " + MS + "Store/Recall@List");
    ASSERT_TRUE(line(ListPath + "3,,,,,12" + std::string(24, ','))) << acc << log();

    // A name of nine characters is refused and never reaches the panel.
    say("put " + MS + "Rename#3,ABCDEFGHI");
    say("put " + MS + "Rename#3,SHOW");
    ASSERT_TRUE(line(ListPath + "3,SHOW,,,,12" + std::string(24, ','))) << acc << log();
    std::vector<Bytes> renames = area15(0x8000);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0], (Bytes{0, 4, 0, 11, 0, 15, 0x80, 0, 0, 0, 3, 'S', 'H', 'O', 'W'}));
    EXPECT_NE(log().find("pnl_enc_ms_snapshot_register_rename: illegal register name [ABCDEFGHI], 1 to 8 characters."),
              std::string::npos)
        << log();

    say("put " + MS + "Lock#3,true");
    ASSERT_TRUE(line(ListPath + "3,SHOW,,L,,12" + std::string(24, ','))) << acc << log();

    // Copy without names onto 10, then delete 10.
    say("put " + MS + "Copy#3,3,10,true");
    ASSERT_TRUE(line(ListPath + "10,,,,,12" + std::string(24, ','))) << acc << log();
    say("put " + MS + "Delete#10,10");
    ASSERT_TRUE(line(ListPath + "10,,E," + std::string(26, ','))) << acc << log();
    // Every register line the client got has the 26 columns of its kind.
    for (const std::string &l : lines_of(acc)) {
        if (l.rfind(ListPath, 0) != 0)
            continue;
        size_t commas = 0;
        for (char ch : l.substr(ListPath.size()))
            commas += ch == ',' ? 1 : 0;
        EXPECT_EQ(commas, 3u + 26u) << l;
    }
}

TEST_F(MasterEndToEnd, CurrentRegister)
{
    start();
    say("add " + MS + "Store/Recall@Current Register");
    ASSERT_TRUE(line(MS + "Store/Recall@Current Register#0")) << acc << log();
    say("put " + MS + "Store/Recall@Current Register#7");
    EXPECT_TRUE(panel_got({0, 4, 0, 7, 0, 15, 0x80, 0x06, 0, 0, 7})) << log();
    EXPECT_TRUE(line(MS + "Store/Recall@Current Register#7")) << acc << log();
}

TEST_F(MasterEndToEnd, RefusedValuesSendNothing)
{
    start();
    for (const char *bad : {"Lock#100,true", "Lock#x", "Delete#1", "Copy#1,2", "Store/Recall@Edit@Store#3,70000",
                            "Store/Recall@Current Register#-1", "Rename#3,"})
        say("put " + MS + bad);
    // A good command behind them arrives, and nothing of area 15 before it.
    say("put " + MS + "Lock#9,true");
    ASSERT_TRUE(panel_got({0, 4, 0, 8, 0, 15, 0x80, 0x01, 0, 0, 9, 3})) << log();
    size_t area15_frames = 0;
    for (const procsim::Frame &f : sim->received())
        if (f.link == procsim::PANEL_LINK && f.payload.size() >= 6 && f.payload[4] == 0 && f.payload[5] == 15)
            area15_frames++;
    EXPECT_EQ(area15_frames, 1u);
    EXPECT_TRUE(sync(fd, acc)) << log(); // the daemon still serves the client
}

} // namespace
