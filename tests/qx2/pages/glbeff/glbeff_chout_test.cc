// The channel-output boxes of the Global Effect status pages through a
// recorder of their drawing calls: what each box shows for the combine
// state and its values (alone, taken over, bricks, mode pictures, priority
// stacks with their highlighted and shaded cards), and the refusal of
// priority values that name no channel.
#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/glbeff_box_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace glbeff_box_kit;

// Four-channel box values.
constexpr int Brick = 0, Auto = 1, Mix = 2, Depth = 3, P1 = 4, P2 = 5, P3 = 6, C_Auto = 7, C_Mix = 8, C_Depth = 9,
              C_P1 = 10, C_P2 = 11, S1 = 12, S2 = 13, S3 = 14, P4 = 15, S12 = 16;

// Runs fn while module 4 logs, from level 0 up, to a file under a temporary root, and returns that
// file's text, or an empty string when no file was made. A failed ASSERT inside a lambda passed as
// fn leaves only the lambda, so the restoring steps after the call still run.
template <class F> std::string logged(F fn)
{
    testsupport::TempRoot root;
    // Set before Log_Init, because the log name given there is looked up again under this root at
    // the end.
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    Log_Init("/glbeff.log", 1000000);
    Log_SetLevel(0);
    // The module switch is remembered and put back, so that a test which runs later sees the
    // setting it would have had without this call.
    int was = get_modulesw(4);
    Log_SetModule(4, 1);
    fn();
    // The log is taken off the file before the file is read and before root goes out of scope.
    Log_Init(nullptr, 1000000);
    Log_SetModule(4, was);
    unsetenv("PANEL_ROOT");
    // The returned string is built before the locals are destroyed, so reading from root here is
    // still in time.
    return root.exists("/glbeff.log") ? root.read("/glbeff.log") : std::string();
}

// One row of the tables below: check() clears the combine state, calls state, fills a box with
// values, runs draw and compares the recorded calls with ops.
struct Case {
    const char *name;
    StDrwFn draw;
    // Runs after the combine tables have been zeroed, so it only needs to set the entries that are
    // joined.
    std::function<void()> state; // the combine state
    // Pairs of value index and text. What an index means depends on the box form: 0 is Brick in
    // the four-channel boxes but Auto in the two-channel and pair boxes.
    std::vector<std::pair<int, const char *>> values;
    Ops ops; // after the frame
};

// Lets many cases share one test body: check() rebuilds the combine state and the box each time,
// so the order of the rows in a table does not matter.
class ChannelOutDraws : public GlbFixture {
protected:
    // Runs one case; frame is the caption expected in the box's frame. A failed ASSERT returns
    // from check() only, so the caller's loop goes on with the next case, and the trace line tells
    // which case failed.
    void check(const Case &c, const char *frame)
    {
        SCOPED_TRACE(c.name);
        // The three tables are globals that the case before may have filled. Some states set
        // single entries by hand and would otherwise add to what was left there.
        std::memset(SYS_Combine, 0, sizeof SYS_Combine);
        std::memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
        std::memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
        if (c.state)
            c.state();
        // The box gets a filler value at index 49, beyond the indexes named above. A box without
        // any value is drawn from the last values its function saw, or not at all, so a case with
        // an empty list would otherwise show an earlier case.
        auto box = make_box(500, 75, 100, 90);
        set(box.get(), {{49, "-"}});
        for (const auto &v : c.values)
            set(box.get(), {v});
        // run() starts with an empty recorder, so Rec holds the calls of this draw alone.
        ASSERT_EQ(run(c.draw, box.get()), 0);
        // front() on an empty vector is undefined, hence an ASSERT and not an EXPECT.
        ASSERT_FALSE(Rec.empty());
        EXPECT_EQ(Rec.front(), std::string("frame 0 ") + frame);
        // The whole rest is compared in order, so an additional or missing drawing call fails the
        // case as well as a wrong one.
        EXPECT_EQ(Ops(Rec.begin() + 1, Rec.end()), c.ops);
    }
};

// Joins both channels of a pair counted from 0: dp(1) sets entries 2 and 3, which are channels 3
// and 4. Entries of other pairs are left as they are.
void dp(int pair) { SYS_CombineDP[2 * pair] = SYS_CombineDP[2 * pair + 1] = 1; }

// Channel 1 can lead a pair, three or four channels. Brick comes first for three and four, and
// gives the four-channel brick even when the four are two pairs; on pair 1-2 it is passed over.
// Without a brick a mode picture is shown, and without a mode the priority stack.
TEST_F(ChannelOutDraws, FirstChannelOfTheGroup)
{
    // In a recorded stack a leading 8 marks the highlighted card, a leading 4 a shaded one, and a
    // plain 0 an empty place. Priorities Ch2, Ch1 on a pair give "82 1 0 0"; with the shadow they
    // move one place back and the second is shaded, "0 82 41 0". The list after "lower" ends with
    // 0. combine() names the channels joined to the one before them, so {2, 4} makes two pairs.
    // The brick takes the last mode that is on, the mode picture the first.
    const Case cases[] = {
        {"channel 1 not joined: card 1 alone whatever the values",
         st_drw_globaleffect_ch1out,
         [] { combine({3, 4}); },
         {{Brick, "true"}, {Auto, "true"}, {P1, "Ch2"}, {S1, "true"}},
         {"alone 1"}},
        {"one group of four, Brick and Mix: four-channel brick captioned Mix",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3, 4}); },
         {{Brick, "true"}, {Mix, "true"}},
         {"brick4 81 Mix"}},
        {"four-channel brick captioned with the last mode on",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3, 4}); },
         {{Brick, "true"}, {Auto, "true"}, {Depth, "true"}},
         {"brick4 81 Depth"}},
        {"four-channel brick without a mode",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 4}); },
         {{Brick, "true"}},
         {"brick4 81 "}},
        {"three joined with Brick: three-channel brick",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3}); },
         {{Brick, "true"}, {Mix, "true"}},
         {"brick 81"}},
        {"pair 1-2 with Brick: no brick, the mode picture",
         st_drw_globaleffect_ch1out,
         [] { combine({2}); },
         {{Brick, "true"}, {Auto, "true"}, {Mix, "true"}},
         {"square Auto 0", "lower 1 2 0"}},
        {"pair 1-2, Priority1 Ch2, Priority2 Ch1, Ch1 Shadow: front place empty, 2 highlighted, 1 shaded",
         st_drw_globaleffect_ch1out,
         [] { combine({2}); },
         {{P1, "Ch2"}, {P2, "Ch1"}, {S1, "true"}},
         {"stack 0 82 41 0"}},
        {"pair 1-2 without shadow",
         st_drw_globaleffect_ch1out,
         [] { combine({2}); },
         {{P1, "Ch2"}, {P2, "Ch1"}, {S2, "true"}},
         {"stack 82 1 0 0"}},
        {"three joined, Depth", st_drw_globaleffect_ch1out, [] { combine({2, 3}); }, {{Depth, "true"}},
         {"square Depth 0", "lower 1 2 3 0"}},
        {"three joined, Ch1 Shadow shades the cards naming channel 2",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3}); },
         {{P1, "Ch1"}, {P2, "Ch3"}, {P3, "Ch2"}, {S1, "true"}, {S2, "true"}},
         {"stack 81 3 42 0"}},
        {"three joined, Ch2 Shadow shades the cards naming channel 3",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3}); },
         {{P1, "Ch1"}, {P2, "Ch3"}, {P3, "Ch2"}, {S2, "true"}},
         {"stack 81 43 2 0"}},
        {"group of four, Auto", st_drw_globaleffect_ch1out, [] { combine({2, 3, 4}); }, {{Auto, "true"}},
         {"square Auto 0", "lower 1 2 3 4 0"}},
        {"group of four, Priority4 Ch4 with only Ch3 Shadow: the fourth card shaded",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3, 4}); },
         {{P1, "Ch1"}, {P2, "Ch2"}, {P3, "Ch3"}, {P4, "Ch4"}, {S3, "true"}},
         {"stack 81 2 3 44"}},
        {"group of four, Ch1 and Ch3 Shadow with Ch1+Ch2 Shadow: third and fourth shaded",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3, 4}); },
         {{P1, "Ch1"}, {P2, "Ch2"}, {P3, "Ch3"}, {P4, "Ch4"}, {S1, "true"}, {S3, "true"}, {S12, "true"}},
         {"stack 81 2 43 44"}},
        {"group of four, Ch1 and Ch3 Shadow: second and fourth shaded",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3, 4}); },
         {{P1, "Ch1"}, {P2, "Ch2"}, {P3, "Ch3"}, {P4, "Ch4"}, {S1, "true"}, {S3, "true"}},
         {"stack 81 42 3 44"}},
        {"group of four, Ch1 Shadow shades the card naming channel 2",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3, 4}); },
         {{P1, "Ch1"}, {P2, "Ch3"}, {P3, "Ch4"}, {P4, "Ch2"}, {S1, "true"}, {S2, "true"}},
         {"stack 81 3 4 42"}},
        {"group of four, Ch2 Shadow shades the card naming channel 3",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 3, 4}); },
         {{P1, "Ch1"}, {P2, "Ch3"}, {P3, "Ch4"}, {P4, "Ch2"}, {S2, "true"}, {S3, "true"}},
         {"stack 81 43 4 2"}},
        {"two pairs: the Combiner1 settings, not the group's",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 4}); },
         {{Auto, "true"}, {C_Mix, "true"}},
         {"square Mix 0", "lower 1 2 0"}},
        {"two pairs: the Combiner1 priorities with Ch1 Shadow",
         st_drw_globaleffect_ch1out,
         [] { combine({2, 4}); },
         {{P1, "Ch3"}, {C_P1, "Ch2"}, {C_P2, "Ch1"}, {S1, "true"}},
         {"stack 0 82 41 0"}},
        {"2-4 joined: channel 1 alone", st_drw_globaleffect_ch1out, [] { combine({3, 4}); }, {}, {"alone 1"}},
        {"joined 1 0 1 0: taken over",
         st_drw_globaleffect_ch1out,
         [] { SYS_Combine[0] = SYS_Combine[2] = 1; },
         {},
         {"taken 1"}},
    };
    // The cases all draw channel 1, so one frame caption serves the table.
    for (const Case &c : cases)
        check(c, "Ch1 Out");
}

// Channel 2 can lead 2-3 or 2-4 and channel 3 can lead 3-4, while channel 4 is either alone or
// taken over. A joined channel that does not lead its group shows "taken", whatever its values
// are.
TEST_F(ChannelOutDraws, SecondThirdAndFourthChannels)
{
    // A pair takes the shadow of its leading channel: for pair 2-3 Ch2 Shadow gives "0 83 42 0",
    // while Ch1 Shadow alone leaves "83 2 0 0". In 2-4 the shading goes by the channel named on
    // the card: Ch2 Shadow shades the card naming 3, Ch3 Shadow the one naming 4. Brick draws a
    // picture for 2-4 only; with it pairs 2-3 and 3-4 show their leader as taken over.
    const Case cases[] = {
        {"group of four with Brick: channel 2 taken over", st_drw_globaleffect_ch2out, [] { combine({2, 3, 4}); },
         {{Brick, "true"}, {Mix, "true"}}, {"taken 2"}},
        {"channels 2-4 with Brick: three-channel brick 2, 3, 4", st_drw_globaleffect_ch2out,
         [] { combine({3, 4}); }, {{Brick, "true"}}, {"brick 82"}},
        {"channels 2-3 with Brick: channel 2 taken over", st_drw_globaleffect_ch2out, [] { combine({3}); },
         {{Brick, "true"}}, {"taken 2"}},
        {"channel 2 not joined", st_drw_globaleffect_ch2out, [] { combine({4}); }, {{Brick, "true"}}, {"alone 2"}},
        {"pair 1-2: channel 2 taken over", st_drw_globaleffect_ch2out, [] { combine({2}); }, {}, {"taken 2"}},
        {"pair 2-3, Mix", st_drw_globaleffect_ch2out, [] { combine({3}); }, {{Mix, "true"}},
         {"square Mix 0", "lower 2 3 0"}},
        {"pair 2-3 with Ch2 Shadow", st_drw_globaleffect_ch2out, [] { combine({3}); },
         {{P1, "Ch3"}, {P2, "Ch2"}, {S2, "true"}, {S1, "true"}}, {"stack 0 83 42 0"}},
        {"pair 2-3 with only Ch1 Shadow", st_drw_globaleffect_ch2out, [] { combine({3}); },
         {{P1, "Ch3"}, {P2, "Ch2"}, {S1, "true"}}, {"stack 83 2 0 0"}},
        {"channels 2-4, Depth", st_drw_globaleffect_ch2out, [] { combine({3, 4}); }, {{Depth, "true"}},
         {"square Depth 0", "lower 2 3 4 0"}},
        {"channels 2-4 with Ch2 Shadow: cards naming channel 3", st_drw_globaleffect_ch2out,
         [] { combine({3, 4}); }, {{P1, "Ch2"}, {P2, "Ch3"}, {P3, "Ch4"}, {S2, "true"}, {S3, "true"}},
         {"stack 82 43 4 0"}},
        {"channels 2-4 with Ch3 Shadow: cards naming channel 4", st_drw_globaleffect_ch2out,
         [] { combine({3, 4}); }, {{P1, "Ch2"}, {P2, "Ch3"}, {P3, "Ch4"}, {S3, "true"}}, {"stack 82 3 44 0"}},
        {"two pairs: channel 3 leads the second pair with the Combiner2 settings", st_drw_globaleffect_ch3out,
         [] { combine({2, 4}); }, {{Auto, "true"}, {C_Auto, "true"}}, {"square Auto 0", "lower 3 4 0"}},
        {"two pairs: Combiner2 priorities with Ch3 Shadow", st_drw_globaleffect_ch3out, [] { combine({2, 4}); },
         {{C_P1, "Ch4"}, {C_P2, "Ch3"}, {S3, "true"}}, {"stack 0 84 43 0"}},
        {"group of four: channel 3 taken over", st_drw_globaleffect_ch3out, [] { combine({2, 3, 4}); },
         {{C_Auto, "true"}}, {"taken 3"}},
        {"pair 3-4, Depth", st_drw_globaleffect_ch3out, [] { combine({4}); }, {{Depth, "true"}},
         {"square Depth 0", "lower 3 4 0"}},
        {"pair 3-4 stack", st_drw_globaleffect_ch3out, [] { combine({4}); }, {{P1, "Ch3"}, {P2, "Ch4"}},
         {"stack 83 4 0 0"}},
        {"pair 3-4 with Brick: taken over", st_drw_globaleffect_ch3out, [] { combine({4}); }, {{Brick, "true"}},
         {"taken 3"}},
        {"channels 2-4: channel 3 taken over", st_drw_globaleffect_ch3out, [] { combine({3, 4}); }, {},
         {"taken 3"}},
        {"channels 2-3: channel 3 taken over", st_drw_globaleffect_ch3out, [] { combine({3}); }, {}, {"taken 3"}},
        {"channels 1-3: channel 3 taken over", st_drw_globaleffect_ch3out, [] { combine({2, 3}); }, {},
         {"taken 3"}},
        {"channel 3 not joined", st_drw_globaleffect_ch3out, [] { combine({2}); }, {}, {"alone 3"}},
        {"channel 4 joined: taken over", st_drw_globaleffect_ch4out, [] { combine({4}); }, {}, {"taken 4"}},
        {"channel 4 not joined: alone", st_drw_globaleffect_ch4out, [] { combine({2, 3}); }, {}, {"alone 4"}},
        {"group of four with Brick and Mix: channel 4 taken over", st_drw_globaleffect_ch4out,
         [] { combine({2, 3, 4}); }, {{Brick, "true"}, {Mix, "true"}}, {"taken 4"}},
    };
    // The empty first entry lets the channel number serve as index.
    static const char *const Frames[5] = {"", "Ch1 Out", "Ch2 Out", "Ch3 Out", "Ch4 Out"};
    for (const Case &c : cases) {
        // The channel is found by comparing function addresses. What is neither channel 2 nor
        // channel 3 counts as channel 4, so this table may hold draws of channels 2 to 4 only.
        int n = c.draw == st_drw_globaleffect_ch2out ? 2 : c.draw == st_drw_globaleffect_ch3out ? 3 : 4;
        check(c, Frames[n]);
    }
}

// The second group uses the same value indexes as the first, but reads its own four combine
// entries and shows the real channel numbers.
TEST_F(ChannelOutDraws, SecondGroupNamesChannels5To8)
{
    // Ch1 Shadow plays the part here of channel 5's shadow. In the pair it shades the card of
    // channel 5, "0 86 45 0"; in the group of four it shades the card naming channel 6, wherever
    // that stands: priorities 5, 7, 6, 8 give "85 7 46 8".
    const Case cases[] = {
        {"pair 5-6, Auto", st_drw_globaleffect_ch5out, [] { combine({6}); }, {{Auto, "true"}},
         {"square Auto 0", "lower 5 6 0"}},
        {"pair 5-6 with Ch1 Shadow", st_drw_globaleffect_ch5out, [] { combine({6}); },
         {{P1, "Ch6"}, {P2, "Ch5"}, {S1, "true"}}, {"stack 0 86 45 0"}},
        {"group of four with Brick", st_drw_globaleffect_ch5out, [] { combine({6, 7, 8}); }, {{Brick, "true"}},
         {"brick4 85 "}},
        {"group of four, Ch1 Shadow shades the card naming channel 6", st_drw_globaleffect_ch5out,
         [] { combine({6, 7, 8}); }, {{P1, "Ch5"}, {P2, "Ch7"}, {P3, "Ch6"}, {P4, "Ch8"}, {S1, "true"}},
         {"stack 85 7 46 8"}},
        {"channel 5 of the first group's state is not read", st_drw_globaleffect_ch5out, [] { combine({2, 3, 4}); },
         {{Brick, "true"}}, {"alone 5"}},
        {"channels 6-8 with Brick", st_drw_globaleffect_ch6out, [] { combine({7, 8}); }, {{Brick, "true"}},
         {"brick 86"}},
        {"channels 6-8, Mix", st_drw_globaleffect_ch6out, [] { combine({7, 8}); }, {{Mix, "true"}},
         {"square Mix 0", "lower 6 7 8 0"}},
        {"two pairs: channel 7 with Combiner2 Depth", st_drw_globaleffect_ch7out, [] { combine({6, 8}); },
         {{C_Depth, "true"}}, {"square Depth 0", "lower 7 8 0"}},
        {"channel 8 joined", st_drw_globaleffect_ch8out, [] { combine({8}); }, {}, {"taken 8"}},
        {"channel 8 alone", st_drw_globaleffect_ch8out, [] {}, {}, {"alone 8"}},
    };
    static const char *const Frames[4] = {"Ch5 Out", "Ch6 Out", "Ch7 Out", "Ch8 Out"};
    // Kept in step with Frames: the same position gives the function and its caption.
    const StDrwFn draws[4] = {st_drw_globaleffect_ch5out, st_drw_globaleffect_ch6out, st_drw_globaleffect_ch7out,
                              st_drw_globaleffect_ch8out};
    // check() runs only where the draw is found in draws, so a case for a further function needs
    // an entry in both arrays.
    for (const Case &c : cases)
        for (int i = 0; i < 4; i++)
            if (c.draw == draws[i])
                check(c, Frames[i]);
}

// Both forms try Auto before the other modes and fall back to the stack. The two-channel form
// tells "alone" from "taken" by two flags: with only channel 2's flag set channel 1 is alone, with
// only its own set it is taken over.
TEST_F(ChannelOutDraws, TwoChannelAndPairBoxes)
{
    // Two-channel boxes: 0 Auto, 1 Mix, 2 Priority1, 3 Priority2, 4 Ch1
    // Shadow. Pair boxes: 0 Auto, 1 Mix, 2 Depth, 3 Priority1, 4
    // Priority2, 5 Ch1 Shadow.
    const Case e1[] = {
        {"channel 1 not joined", st_drw_globaleffect_ch1out_e, [] { SYS_Combine[1] = 1; }, {{0, "true"}},
         {"alone 1"}},
        {"channel 2 not joined", st_drw_globaleffect_ch1out_e, [] { SYS_Combine[0] = 1; }, {{0, "true"}},
         {"taken 1"}},
        {"Auto", st_drw_globaleffect_ch1out_e, [] { SYS_Combine[0] = SYS_Combine[1] = 1; },
         {{0, "true"}, {1, "true"}}, {"square Auto 0", "lower 1 2 0"}},
        {"Mix", st_drw_globaleffect_ch1out_e, [] { SYS_Combine[0] = SYS_Combine[1] = 1; }, {{1, "true"}},
         {"square Mix 0", "lower 1 2 0"}},
        {"stack with shadow", st_drw_globaleffect_ch1out_e, [] { SYS_Combine[0] = SYS_Combine[1] = 1; },
         {{2, "Ch1"}, {3, "Ch2"}, {4, "true"}}, {"stack 0 81 42 0"}},
        {"stack", st_drw_globaleffect_ch1out_e, [] { SYS_Combine[0] = SYS_Combine[1] = 1; },
         {{2, "Ch2"}, {3, "Ch1"}, {5, "true"}}, {"stack 82 1 0 0"}},
    };
    for (const Case &c : e1)
        check(c, "Ch1 Out");
    const Case e2[] = {
        {"joined", st_drw_globaleffect_ch2out_e, [] { SYS_Combine[1] = 1; }, {}, {"taken 2"}},
        {"not joined", st_drw_globaleffect_ch2out_e, [] { SYS_Combine[0] = 1; }, {}, {"alone 2"}},
    };
    for (const Case &c : e2)
        check(c, "Ch2 Out");
    // Cases for a pair that is not combined join a different pair where they can, so a box reading
    // the wrong entries would be noticed: channel 3 stays alone while pair 1-2 is joined. The
    // shadow sits at index 5 here; the last two-channel case above sets that index and expects no
    // shading.
    const Case pairs[] = {
        {"pair 3-4 with Depth: the square Depth and the numbers 3 4", st_drw_globaleffect_ch3out_dp,
         [] { dp(1); }, {{2, "true"}}, {"square Depth 0", "lower 3 4 0"}},
        {"pair 3-4: Auto before Depth", st_drw_globaleffect_ch3out_dp, [] { dp(1); }, {{0, "true"}, {2, "true"}},
         {"square Auto 0", "lower 3 4 0"}},
        {"pair 3-4 not combined", st_drw_globaleffect_ch3out_dp, [] { dp(0); }, {{2, "true"}}, {"alone 3"}},
        {"pair 1-2 stack", st_drw_globaleffect_ch1out_dp, [] { dp(0); }, {{3, "Ch2"}, {4, "Ch1"}},
         {"stack 82 1 0 0"}},
        {"pair 1-2 stack with shadow", st_drw_globaleffect_ch1out_dp, [] { dp(0); },
         {{3, "Ch2"}, {4, "Ch1"}, {5, "true"}}, {"stack 0 82 41 0"}},
        {"pair 5-6 Mix", st_drw_globaleffect_ch5out_dp, [] { dp(2); }, {{1, "true"}},
         {"square Mix 0", "lower 5 6 0"}},
        {"pair 7-8 Auto", st_drw_globaleffect_ch7out_dp, [] { dp(3); }, {{0, "true"}},
         {"square Auto 0", "lower 7 8 0"}},
        {"second of pair 1-2", st_drw_globaleffect_ch2out_dp, [] { dp(0); }, {}, {"taken 2"}},
        {"second of pair 3-4", st_drw_globaleffect_ch4out_dp, [] { dp(0); }, {}, {"alone 4"}},
        {"second of pair 5-6", st_drw_globaleffect_ch6out_dp, [] { dp(2); }, {}, {"taken 6"}},
        {"second of pair 7-8", st_drw_globaleffect_ch8out_dp, [] {}, {}, {"alone 8"}},
    };
    static const char *const Frames[9] = {"", "Ch1 Out", "Ch2 Out", "Ch3 Out", "Ch4 Out",
                                          "Ch5 Out", "Ch6 Out", "Ch7 Out", "Ch8 Out"};
    // Position 0 is a placeholder in both arrays so that i is the channel number, and the loop
    // below starts at 1 to keep clear of the null entry.
    const StDrwFn draws[9] = {nullptr,
                              st_drw_globaleffect_ch1out_dp,
                              st_drw_globaleffect_ch2out_dp,
                              st_drw_globaleffect_ch3out_dp,
                              st_drw_globaleffect_ch4out_dp,
                              st_drw_globaleffect_ch5out_dp,
                              st_drw_globaleffect_ch6out_dp,
                              st_drw_globaleffect_ch7out_dp,
                              st_drw_globaleffect_ch8out_dp};
    for (const Case &c : pairs)
        for (int i = 1; i < 9; i++)
            if (c.draw == draws[i])
                check(c, Frames[i]);
}

// The grey veil has to be drawn over the finished picture; the exact list shows that nothing
// follows it.
TEST_F(ChannelOutDraws, GreyOutComesLast)
{
    gryen = 1;
    combine({2});
    auto box = make_box(500, 75, 100, 90);
    set(box.get(), {{Auto, "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_ch1out, box.get()), 0);
    EXPECT_EQ(Rec, Ops({"frame 0 Ch1 Out", "square Auto 0", "lower 1 2 0", "veil 0"}));
}

// ---- priority values

class ChannelOutPriority : public GlbFixture {};

// A name is accepted when it is exactly "Ch" and decimal digits whose value lies in 1 to 8.
// Leading zeros do not count, so "Ch0005" is channel 5; every refusal gives 0.
TEST_F(ChannelOutPriority, ChannelNamesAreReadAndBadOnesRefused)
{
    struct Row {
        const char *value;
        int channel;
    } good[] = {{"Ch1", 1}, {"Ch3", 3}, {"Ch8", 8}, {"Ch08", 8}, {"Ch0005", 5}};
    for (const Row &r : good)
        EXPECT_EQ(glbeff::priority_channel(r.value), r.channel) << r.value;
    // Two texts of equal length, 2 + 1021 = 1023 characters. This one has a value far beyond any
    // integer type and is refused, the next is worth 1 and is accepted, so the value decides and
    // not the length.
    const std::string longest = "Ch" + std::string(1021, '1');
    const std::string long_zeros = "Ch" + std::string(1020, '0') + "1";
    // Blank, tab and sign before the digits are listed because strtol would accept them, and text
    // after the digits because it would stop there quietly. The long row of nines does not fit in
    // 64 bits.
    const char *const bad[] = {"",     "C",     "Ch",    "Ch0",  "Ch9",   "Ch12", "Chx",   "ch1",
                               "CH1",  "Ch 1",  "Ch-1",  "Ch+1", "Ch1 ",  "Ch1x", " Ch1",  "Ch99999999999999999999",
                               "Ch\t1", "Off",  "Ch1.0"};
    std::string log = logged([&] {
        for (const char *v : bad)
            EXPECT_EQ(glbeff::priority_channel(v), 0) << "[" << v << "]";
        EXPECT_EQ(glbeff::priority_channel(longest.c_str()), 0);
    });
    // One level-3 line per refused value, quoting at most 32 characters.
    for (const char *v : bad)
        EXPECT_NE(log.find("st_glbeff: priority [" + std::string(v).substr(0, 32) + "] names no channel\n"),
                  std::string::npos)
            << "[" << v << "]: " << log;
    EXPECT_NE(log.find("priority [" + longest.substr(0, 32) + "] names no channel"), std::string::npos) << log;
    // The searches above would also pass if a value were logged twice. Counting the lines rules
    // that out: 19 bad values and the long one make 20.
    size_t lines = 0;
    for (size_t at = log.find("names no channel"); at != std::string::npos; at = log.find("names no channel", at + 1))
        lines++;
    EXPECT_EQ(lines, std::size(bad) + 1);
    // Called outside the capture, so only the results are checked for these two.
    EXPECT_EQ(glbeff::priority_channel(long_zeros.c_str()), 1);
    EXPECT_EQ(glbeff::priority_channel(nullptr), 0);
    // A good value logs nothing.
    EXPECT_EQ(logged([] { glbeff::priority_channel("Ch4"); }).find("st_glbeff"), std::string::npos);
}

// A refused value keeps its place in the stack as a card without a channel: the first card becomes
// 80, highlighted with channel 0, and Ch2 stays second. The other cards do not move up.
TEST_F(ChannelOutPriority, StacksShowNoCardForARefusedValue)
{
    const char *const bad[] = {"", "Ch", "Ch0", "Ch9", "Ch12", "Chx", "ch1"};
    std::string log = logged([&] {
        for (const char *v : bad) {
            combine({2});
            auto box = make_box(500, 75, 100, 90);
            set(box.get(), {{49, "-"}, {P1, v}, {P2, "Ch2"}});
            ASSERT_EQ(run(st_drw_globaleffect_ch1out, box.get()), 0);
            EXPECT_EQ(Rec, Ops({"frame 0 Ch1 Out", "stack 80 2 0 0"})) << "[" << v << "]";
        }
    });
    for (const char *v : bad)
        EXPECT_NE(log.find(std::string("priority [") + v + "] names no channel"), std::string::npos) << log;
    // Four cards, every one refused: no card has a channel.
    combine({2, 3, 4});
    // With Ch1 and Ch3 Shadow both on, the second and fourth cards are shaded. Without channels
    // they are recorded as 40, the third as 0 and the highlighted first as 80.
    auto box = make_box(500, 75, 100, 90);
    set(box.get(), {{P1, "Ch12"}, {P2, "x"}, {P3, "Ch9"}, {P4, "Ch-4"}, {S1, "true"}, {S3, "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_ch1out, box.get()), 0);
    EXPECT_EQ(Rec, Ops({"frame 0 Ch1 Out", "stack 80 40 0 40"}));
}

} // namespace
