// End to end: the Copy/Swap pages of the menu program under Xvfb against
// the real Varnix and the processor simulator. Rows are chosen by touches
// on the two lists, the buttons by touches; Varnix encodes the copy and
// swap lines for the switchers, and the colour page writes the colour
// values it read through Varnix back to the other colour.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const char *VarnixIni = "InitialRead=0\n";

// The middle of row r (0-based, the list scrolled to its top) of list 1
// (x 100) or 2 (x 420): rows of 22 pixels below the caption row.
int row_y(int r) { return 76 + 22 * (r + 1) + 11; }
constexpr int kList1X = 150, kList2X = 470;
constexpr int kCopyX = 154, kSwapX = 252, kUndoX = 644, kButtonY = 480;

class CopySwapWithDaemon : public real_stack::RealStack {
protected:
    CopySwapWithDaemon() : RealStack(VarnixIni) {}
    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    // Asks for the page on the text link and waits until it is shown.
    void open_page(const char *number, const char *shot_name)
    {
        ASSERT_TRUE(relay.send_to_client(0, std::string("Page#") + number + "\r\n"));
        ASSERT_TRUE(lines_drawn());
        ASSERT_NE(shot(shot_name), nullptr) << "page " << number << " not shown\n" << tail(0);
    }
    // Touches a button of the colour page and waits for `line`. The daemon
    // notifies the subscribed colour items over and over, and the menu drops
    // a touch that falls in the pass after a notification: when nothing at
    // all was sent after the touch, it was not taken and is made once more.
    bool touch_for(int x, int y, const std::string &line, size_t from)
    {
        click(x, y);
        if (sent_line(line, Long / 3, from))
            return true;
        if (sent_size() == from)
            click(x, y);
        return sent_line(line, Long, from);
    }
    // A switcher message whose command bytes end the frame as `tail`.
    bool switchers_got_tail(const procsim::Bytes &end, int ms)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr)
                    if (f.link == procsim::PROC_LINK && f.payload.size() >= end.size() &&
                        std::equal(end.begin(), end.end(), f.payload.end() - static_cast<long>(end.size())))
                        return true;
                return false;
            },
            ms);
    }
};

TEST_F(CopySwapWithDaemon, KeyCopySwapAndUndoReachTheSwitchers)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open_page("3112.0", "3112_00"));
    click(kList1X, row_y(4));  // M/E-2 Key1
    click(kList2X, row_y(14)); // P/P DSK3
    sim->clear_received();
    size_t from = sent_size();
    click(kCopyX, kButtonY);
    ASSERT_TRUE(sent_line("put Copy/Swap@Copy#2,3,18,0,1,20,0", Long, from)) << tail(from);
    // Copy (command 2): bank 3 element 0x12 onto bank 1 element 0x14.
    EXPECT_TRUE(switchers_got_tail({0x83, 0x02, 0x03, 0x12, 0x01, 0x14}, Long)) << tail(from);
    from = sent_size();
    click(kSwapX, kButtonY);
    ASSERT_TRUE(sent_line("put Copy/Swap@Swap#2,3,18,0,1,20,0", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got_tail({0x83, 0x03, 0x03, 0x12, 0x01, 0x14}, Long)) << tail(from);
    from = sent_size();
    click(kUndoX, kButtonY);
    ASSERT_TRUE(sent_line("put Copy/Swap@Undo#true", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got_tail({0x83, 0xFF}, Long)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(CopySwapWithDaemon, MeSwapAndCcrCopyReachTheSwitchers)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open_page("3111.0", "3111_00"));
    click(kList1X, row_y(0)); // M/E-1
    click(kList2X, row_y(1)); // M/E-2
    sim->clear_received();
    size_t from = sent_size();
    click(kSwapX, kButtonY);
    ASSERT_TRUE(sent_line("put Copy/Swap@Swap#0,2,0,0,3,0,0", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got_tail({0x83, 0x01, 0x02, 0x03}, Long)) << tail(from);

    ASSERT_NO_FATAL_FAILURE(open_page("2431.0", "2431_00"));
    from = sent_size();
    click(kCopyX, kButtonY); // CCR1 onto CCR2
    ASSERT_TRUE(sent_line("put Copy/Swap@Copy#12,5,104,0,5,105,0", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got_tail({0x83, 0x0C, 0x05, 0x68, 0x05, 0x69}, Long)) << tail(from);
}

// The colour page reads both colours through Varnix, and Copy writes A's
// luminance, saturation and hue to B; Undo writes B's old values back, a
// second Undo A's again.
TEST_F(CopySwapWithDaemon, ColourCopyWritesTheValuesItRead)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    // B's colour (row 2, the M/E-1 Key1 fill colour) set beforehand.
    int c = client();
    ASSERT_GE(c, 0);
    ASSERT_TRUE(send_all(c, "put M/E-1@Key1@Type@Matte Adjust@Color 1@Luminance#40.00\r\n"
                            "put M/E-1@Key1@Type@Matte Adjust@Color 1@Saturation#50.00\r\n"
                            "put M/E-1@Key1@Type@Matte Adjust@Color 1@Hue#60.00\r\n"));
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open_page("3116.0", "3116_00"));
    const std::string a = "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1";
    const std::string b = "M/E-1@Key1@Type@Matte Adjust@Color 1";
    ASSERT_TRUE(sent_line("add " + a + "@Hue", Long, from)) << tail(from);
    from = sent_size();
    ASSERT_TRUE(touch_for(kList2X, row_y(2), "add " + b + "@Hue", from)) << tail(from);
    // A's values as the switcher holds them, set through another client.
    ASSERT_TRUE(send_all(c, "put " + a + "@Luminance#10.50\r\nput " + a + "@Saturation#20.00\r\nput " + a +
                                "@Hue#30.00\r\n"));
    ASSERT_TRUE(wait_until([&] { return answers().find(a + "@Hue#30.00") != std::string::npos; }, Long))
        << answers().substr(0, 3000);
    ASSERT_TRUE(wait_until([&] { return answers().find(b + "@Hue#60.00") != std::string::npos; }, Long))
        << answers().substr(0, 3000);
    ASSERT_TRUE(lines_read());

    from = sent_size();
    size_t told = answers().size();
    ASSERT_TRUE(touch_for(kCopyX, kButtonY, "put " + b + "@Hue#30.00", from)) << tail(from);
    size_t l = line_at("put " + b + "@Luminance#10.50", from), s = line_at("put " + b + "@Saturation#20.00", from),
           h = line_at("put " + b + "@Hue#30.00", from);
    ASSERT_NE(l, std::string::npos) << tail(from);
    EXPECT_LT(l, s);
    EXPECT_LT(s, h);
    // The switcher has B's new hue: Varnix reports it back.
    EXPECT_TRUE(wait_until([&] { return answers().find(b + "@Hue#30.00", told) != std::string::npos; }, Long))
        << answers().substr(told, 3000);
    from = sent_size();
    told = answers().size();
    ASSERT_TRUE(touch_for(kUndoX, kButtonY, "put " + b + "@Hue#60.00", from)) << tail(from);
    EXPECT_NE(line_at("put " + b + "@Luminance#40.00", from), std::string::npos) << tail(from);
    EXPECT_TRUE(wait_until([&] { return answers().find(b + "@Hue#60.00", told) != std::string::npos; }, Long))
        << answers().substr(told, 3000);
    from = sent_size();
    ASSERT_TRUE(touch_for(kUndoX, kButtonY, "put " + b + "@Hue#30.00", from)) << tail(from);
    EXPECT_NE(line_at("put " + b + "@Saturation#20.00", from), std::string::npos) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
