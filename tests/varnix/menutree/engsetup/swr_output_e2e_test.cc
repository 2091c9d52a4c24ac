// End to end on loopback: the switcher output assignments reach the
// simulated switcher byte for byte and come back through its reports as
// list lines; inhibits, the start-up output select and the input list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/varnix/support/varnix_stack.h"

namespace {

// Sends text commands through the client stack to a simulated switcher, then checks the frames
// that arrive there and the lines that come back to the client. Each test calls start() before its
// first command. The assignment and inhibit tests add their leaf before the put, because the
// change is expected back as a line.
const std::string O = "Engineering Setup@Switcher@Output@";
const std::string I = "Engineering Setup@Switcher@Input@";

class SwrEndToEnd : public varnix_stack::ClientStack {};

TEST_F(SwrEndToEnd, AssignmentGoesOutAndComesBackAsALine)
{
    start();
    say("add " + O + "Assign");
    // Outputs count from 1 in the text and from 0 in the frame: output 3 is sent as 02, and signal
    // 83 as hex 53.
    say("put " + O + "Assign#3,83,1");
    ASSERT_TRUE(received_hex("01 03 04 20 B3 02 53")) << log();
    EXPECT_TRUE(line(O + "Assign#3,83,1")) << log();
    say("put " + O + "Assign#5,71,9");
    ASSERT_TRUE(received_hex("01 03 05 20 B4 04 08 00")) << log();
    EXPECT_TRUE(line(O + "Assign#5,71,9")) << log();
}

TEST_F(SwrEndToEnd, InhibitOnlyTrue)
{
    start();
    say("add " + O + "Inhibit");
    say("put " + O + "Inhibit#12,false");
    say("put " + O + "Inhibit#12,true");
    ASSERT_TRUE(received_hex("01 03 04 20 B3 0B 6B")) << log();
    EXPECT_TRUE(line(O + "Inhibit#12,true")) << log();
    // Searches all frames for output 12 (0B) with a zero value, so a false that was sent anyway is
    // caught.
    for (const std::string &f : switcher_frames())
        EXPECT_EQ(f.find("20 B3 0B 00"), std::string::npos) << f;
}

TEST_F(SwrEndToEnd, SetupSelect)
{
    start();
    say("put Setup@Switcher@Output@Select#(Output:3,PST)");
    EXPECT_TRUE(received_hex("01 03 05 20 B4 02 08 00")) << log();
    say("put Setup@Switcher@Output@Select#(Output:3,M/E1CLN)");
    EXPECT_TRUE(received_hex("01 03 04 20 B3 02 55")) << log();
}

TEST_F(SwrEndToEnd, InputListAnswersEveryInput)
{
    start();
    say("read " + I + "List");
    // The range ends at hex 4F, which is 79, the zero-based number of input 80.
    EXPECT_TRUE(received_hex("01 03 04 20 11 0B 4F")) << log();
    EXPECT_TRUE(line_starting(fd, acc, I + "List#1,")) << log();
    EXPECT_TRUE(line_starting(fd, acc, I + "List#80,")) << log();
}

TEST_F(SwrEndToEnd, VideoProcessUnity)
{
    start();
    say("put " + I + "Video Process@7@Unity#x");
    for (const char *hex : {"01 03 06 20 A0 88 06 C0 00", "01 03 06 20 A0 89 06 C0 00", "01 03 06 20 A0 8A 06 C0 00",
                            "01 03 06 20 A0 8B 06 10 00", "01 03 06 20 A0 8C 06 80 00"})
        EXPECT_TRUE(received_hex(hex)) << hex << "\n" << log();
}

} // namespace
