// The Global Effect feature leaves: combine status, order, type and real
// priority, the combiner priority, modes, mix ratio and depth softness, the
// combine group select and the brick items.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/varnix/support/feat_kit.h"
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/core/sendqueue.h"

using namespace feat_kit;

namespace {

using Four = std::array<int, 4>;

// The tests first play processor reports into the state the encoders and decoders read, then
// compare the message bytes or the decoded text. Messages are written as hex: host, 08, a count of
// the bytes that follow, channel mask, command, two item bytes and then the value if there is one.
class VqeFeatCombine : public Fixture {
protected:
    // Combine status and order of channels 1 to 4 as host reports them.
    static void state(uint8_t host, const Four &status, const Four &order)
    {
        // Channel k is addressed by the mask 1 << k, so channels 1 to 4 are 01, 02, 04 and 08. All
        // four channels are written on each call, so a pattern from an earlier call does not
        // linger.
        for (int k = 0; k < 4; k++) {
            ASSERT_GE(report(host, static_cast<uint8_t>(1u << k), 50, 80, {static_cast<uint8_t>(status[k])}), 0);
            ASSERT_GE(report(host, static_cast<uint8_t>(1u << k), 52, 80, {static_cast<uint8_t>(order[k])}), 0);
        }
        // A status report queues a read of the orders, as StatusChangeAsksForTheOrders checks.
        // Those reads are dropped here so that setting up a state leaves nothing in the queue.
        remove_all_proc_sendqueue();
    }
    // Marks the order reports of all four channels as already told. The priority decoder searches
    // all four orders for its answer, so settling a single channel would not be enough to make it
    // silent.
    static void settle_orders(uint8_t host)
    {
        for (int k = 0; k < 4; k++)
            settle(host, static_cast<uint8_t>(1u << k), 52, 80);
    }
    // The slots start at -1, which is neither an order used here nor the 255 filler, so a slot the
    // reader left unwritten would show up in the comparison.
    static Four priority(int unit)
    {
        int v[4] = {-1, -1, -1, -1};
        vqe_read_combine_real_priority(v, unit);
        return {v[0], v[1], v[2], v[3]};
    }
};

TEST_F(VqeFeatCombine, TypeOfEveryStatusPattern)
{
    // The combine status of channels 1 to 4 and the type it gives; every
    // other pattern is type 7.
    struct {
        Four s;
        int type;
    } rows[] = {{{0, 1, 0, 0}, 0}, {{0, 0, 1, 0}, 1}, {{0, 0, 0, 1}, 2}, {{0, 1, 1, 0}, 3},
                {{0, 0, 1, 1}, 4}, {{0, 1, 0, 1}, 5}, {{0, 1, 1, 1}, 6}};
    // Bit 0 is channel 1 and bit 3 is channel 4. For example bits = 6 gives {0, 1, 1, 0}, type 3,
    // while bits = 7 gives {1, 1, 1, 0}, which is not in the table and so stays at type 7. A set
    // status on channel 1 matches no row.
    for (int bits = 0; bits < 16; bits++) {
        Four s = {bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1};
        state(3, s, {0, 0, 0, 0});
        int want = 7;
        for (const auto &r : rows)
            if (r.s == s)
                want = r.type;
        EXPECT_EQ(vqe_read_combine_type(0), want) << s[0] << s[1] << s[2] << s[3];
    }
}

TEST_F(VqeFeatCombine, RealPriorityOfEveryType)
{
    // A status of 1 joins a channel to the one before it. The orders of one joined run come out
    // ascending and 255 fills the rest: {0, 1, 1, 0} joins channels 1 to 3, so 7, 3, 9 becomes 3,
    // 7, 9, 255. Type 5 has two runs, each sorted by itself: 7, 3 and 9, 2 become 3, 7 and 2, 9.
    struct {
        Four status;
        Four order;
        int type;
        Four priority;
    } cases[] = {
        {{0, 1, 0, 0}, {7, 3, 9, 2}, 0, {3, 7, 255, 255}},
        {{0, 0, 1, 0}, {7, 3, 9, 2}, 1, {3, 9, 255, 255}},
        {{0, 0, 0, 1}, {7, 3, 9, 2}, 2, {2, 9, 255, 255}},
        {{0, 1, 1, 0}, {7, 3, 9, 2}, 3, {3, 7, 9, 255}},
        {{0, 0, 1, 1}, {7, 3, 9, 2}, 4, {2, 3, 9, 255}},
        {{0, 1, 0, 1}, {7, 3, 9, 2}, 5, {3, 7, 2, 9}},
        {{0, 1, 1, 1}, {7, 3, 9, 2}, 6, {2, 3, 7, 9}},
        {{1, 0, 0, 0}, {7, 3, 9, 2}, 7, {255, 255, 255, 255}},
        // Each order once for one combiner; the two pairs keep theirs.
        {{0, 1, 1, 1}, {4, 4, 1, 1}, 6, {1, 4, 255, 255}},
        {{0, 1, 0, 1}, {4, 4, 1, 1}, 5, {4, 4, 1, 1}},
        {{0, 1, 0, 0}, {5, 5, 0, 0}, 0, {5, 255, 255, 255}},
    };
    for (const auto &c : cases) {
        state(3, c.status, c.order);
        // Left uninitialised on purpose of the comparison: the reader has to fill all four slots,
        // also for type 7, where there is no priority at all.
        int v[4];
        EXPECT_EQ(vqe_read_combine_real_priority(v, 0), c.type);
        EXPECT_EQ((Four{v[0], v[1], v[2], v[3]}), c.priority) << "type " << c.type;
    }
}

TEST_F(VqeFeatCombine, UnitChoosesTheProcessor)
{
    // The four processors get four different types, 0, 5, 4 and 6, so a unit that reads the wrong
    // host gives a wrong number below.
    state(3, {0, 1, 0, 0}, {1, 2, 3, 4});
    state(4, {0, 1, 0, 1}, {7, 3, 9, 2});
    state(5, {0, 0, 1, 1}, {5, 6, 7, 8});
    state(6, {0, 1, 1, 1}, {4, 3, 2, 1});
    EXPECT_EQ(vqe_read_combine_type(0), 0);
    EXPECT_EQ(vqe_read_combine_type(1), 5);
    EXPECT_EQ(priority(1), (Four{3, 7, 2, 9}));
    // Status and order are read by channel mask, not by index: 0x02 is channel 2 and 0x08 is
    // channel 4 of host 4, whose order was set to 2.
    EXPECT_EQ(vqe_read_combine_status(0x02, 1), 1);
    EXPECT_EQ(vqe_read_combine_order(0x08, 1), 2);
    // Dual-processor operation: units 2 to 5 are VQE1 to VQE4.
    dual_processor();
    EXPECT_EQ(vqe_read_combine_type(2), 0);
    EXPECT_EQ(vqe_read_combine_type(3), 5);
    EXPECT_EQ(vqe_read_combine_type(4), 4);
    EXPECT_EQ(vqe_read_combine_type(5), 6);
    EXPECT_EQ(vqe_read_combine_order(0x01, 4), 5);
}

TEST_F(VqeFeatCombine, StatusEncoder)
{
    // set Global Effect@Ch5-Ch8@Combine@Ch6 true: the second processor,
    // channel 0x02.
    CmdString_t row = leaf(50, 80, vqe_enc_combine_status, vqe_dec_combine_status);
    // With ea 1 the message goes to host 4. The channel number 5 counts from 0 over both
    // processors, so it is the second channel there, mask 02; 0 with ea 0 below is mask 01 on host
    // 3.
    ClientCmdData_t r = geffect_record(&row, CMDID_SET, "true", 1, 5);
    Enc e = encode(vqe_enc_combine_status, r);
    EXPECT_EQ(e.result, 0);
    // The command byte is 50 (0x32) with the top bit set for a write, B2, and the item 80 is 00
    // 50. The count 05 covers mask, command, two item bytes and one value byte.
    EXPECT_EQ(e.msgs, (Msgs{"04 08 05 02 B2 00 50 01"}));
    ClientCmdData_t ch1 = geffect_record(&row, CMDID_PUT, "false", 0, 0);
    EXPECT_EQ(encode(vqe_enc_combine_status, ch1).msgs, (Msgs{"03 08 05 01 B2 00 50 00"}));
    ClientCmdData_t bad = geffect_record(&row, CMDID_PUT, "on", 0, 0);
    EXPECT_EQ(encode(vqe_enc_combine_status, bad).result, -1);
}

TEST_F(VqeFeatCombine, StatusDecoder)
{
    CmdString_t row = leaf(50, 80, vqe_enc_combine_status, vqe_dec_combine_status);
    nb_kit::Subscription s;
    subscribe(s, geffect_record(&row, CMDID_ADD, "", 1, 5));
    // Two leading bytes hold the length of the message, 7, and the message follows, which makes 9.
    // A read has the plain command 32 and the count 04, since it carries no value.
    ASSERT_EQ(s.block.length, 9);
    EXPECT_EQ(hex(s.block.cmd_array + 2, 7), "04 08 04 02 32 00 50");
    ASSERT_GE(report(4, 0x02, 50, 80, {1}), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(decode(s), "true");
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "vqe_dec_combine_status: read channel [2]. cimbine_stat = [ON]."),
              std::string::npos);
    // Once settled, the stored status counts as told, and the decoder returns an empty text until
    // another report comes in.
    settle(4, 0x02, 50, 80);
    EXPECT_EQ(decode(s), "");
    ASSERT_GE(report(4, 0x02, 50, 80, {0}), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(decode(s), "false");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cimbine_stat = [OFF]."), std::string::npos);
    // The status on VQE2 of a pair read back as VQE2.
    ClientCmdData_t r = geffect_record(&row, CMDID_ADD, "", 1, 5);
    nb_kit::Subscription pair;
    // The message is built by hand for host 130, while the report below arrives from host 4. The
    // decoder has to find the one under the other, so the decode function is also set by hand.
    nb_kit::subscribe(pair, {vqe_msg(130, 0x02, 50, 80)}, r);
    pair.entry.decfunc = vqe_dec_combine_status;
    ASSERT_GE(report(4, 0x02, 50, 80, {1}), 0);
    EXPECT_EQ(decode(pair), "true");
    // With the tally option an unchanged status is told too.
    settle(4, 0x02, 50, 80);
    EXPECT_EQ(decode(pair), "");
    TallyMode = 1;
    EXPECT_EQ(decode(pair), "true");
}

TEST_F(VqeFeatCombine, StatusDecoderLogsALengthMismatch)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(50, 80, vqe_enc_combine_status, vqe_dec_combine_status);
    ClientCmdData_t r = geffect_record(&row, CMDID_ADD, "", 0, 0);
    nb_kit::Subscription s;
    // Two reads of 9 bytes each make a block of 18, but the first message counts 7 bytes. The
    // decoder logs the difference and still answers from the first message, whose status on host 3
    // is reported below.
    nb_kit::subscribe(s, {vqe_msg(3, 0x01, 50, 80), vqe_msg(4, 0x01, 50, 80)}, r);
    s.entry.decfunc = vqe_dec_combine_status;
    ASSERT_GE(report(3, 0x01, 50, 80, {1}), 0);
    EXPECT_EQ(decode(s), "true");
    EXPECT_TRUE(log.has("vqe_dec_combine_status: bc [7] != length [18], might be analyzed by another function."))
        << log.text();
    // A block too short for a message.
    s.block.length = 5;
    // Starts at 0 so that the -1 can only have been written by the decode call.
    int result = 0;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, -1);
}

TEST_F(VqeFeatCombine, StatusChangeAsksForTheOrders)
{
    nb_kit::TestLog log;
    // The frames are compared as a whole list further down, so reads left over from earlier work
    // would make the comparison fail.
    remove_all_proc_sendqueue();
    EXPECT_EQ(vqe_dec_combinestatus_tally(4), 0);
    // A status report from a processor leads to the same read.
    ASSERT_GE(report(5, 0x04, 50, 80, {1}), 0);
    // Each frame asks for item 80 of command 52 with the mask 0F. All four orders are read again
    // although the report from host 5 named channel 3 alone, since one status can change the type
    // and with it the priorities of the other channels.
    EXPECT_EQ(mirror_kit::queue_frames(Procsendqueue),
              (std::vector<Bytes>{{0x00, 0x07, 4, 8, 4, 0x0F, 52, 0x00, 0x50},
                                  {0x00, 0x07, 5, 8, 4, 0x0F, 52, 0x00, 0x50}}));
    remove_all_proc_sendqueue();
    // The processors are hosts 3 to 6, so 2 and 7 are the nearest numbers outside.
    for (int host : {0, 2, 7, 129}) {
        EXPECT_EQ(vqe_dec_combinestatus_tally(host), -1);
        EXPECT_TRUE(log.has("vqe_dec_combinestatus_tally: illegal host [" + std::to_string(host) + "]."))
            << log.text();
    }
    EXPECT_EQ(Procsendqueue, nullptr);
    // The same host again is told at the debug level only.
    const size_t before = log.text().size();
    // 129 was the last host of the loop, so this call is a direct repeat. The result is still -1;
    // only the log line is held back.
    EXPECT_EQ(vqe_dec_combinestatus_tally(129), -1);
    EXPECT_EQ(log.text().size(), before) << log.text();
}

// ---- combiner priority -------------------------------------------------------

class VqeFeatPriority : public VqeFeatCombine {
protected:
    CmdString_t row = leaf(52, 80, vqe_enc_combiner_priority, vqe_dec_combiner_priority);
    // The argument which is the number of the priority, counted from 1, and not a channel. The
    // split flag asks for one message per channel; the encoder sets it itself on a read, as
    // ReadsEveryChannelApart checks.
    ClientCmdData_t prio(int cmdid, const char *value, uint8_t ea, uint16_t which)
    {
        ClientCmdData_t r = geffect_record(&row, cmdid, value, ea, which);
        r.vqe_sendcm |= VQE_SENDCM_SPLIT;
        return r;
    }
};

TEST_F(VqeFeatPriority, WritesTheRealPriorityToTheNamedChannel)
{
    // Type 5 gives the real priorities 3, 7, 2, 9, so priority 1 for Ch2 sends the value 03 to
    // mask 02, and priority 3 for Ch4 sends 02 to mask 08. The path number itself is not what is
    // sent.
    state(3, {0, 1, 0, 1}, {7, 3, 9, 2});
    // Type 6 sorts 4, 1, 3, 2 into 1, 2, 3, 4. With ea 1 the names begin at Ch5, so Ch7 is mask
    // 04.
    state(4, {0, 1, 1, 1}, {4, 1, 3, 2});
    struct {
        uint16_t which;
        uint8_t ea;
        const char *value;
        const char *msg;
    } cases[] = {
        {1, 0, "Ch2", "03 08 05 02 B4 00 50 03"}, {2, 0, "Ch1", "03 08 05 01 B4 00 50 07"},
        {3, 0, "Ch4", "03 08 05 08 B4 00 50 02"}, {4, 0, "Ch3", "03 08 05 04 B4 00 50 09"},
        {1, 1, "Ch5", "04 08 05 01 B4 00 50 01"}, {4, 1, "Ch7", "04 08 05 04 B4 00 50 04"},
    };
    for (const auto &c : cases) {
        ClientCmdData_t r = prio(CMDID_PUT, c.value, c.ea, c.which);
        Enc e = encode(vqe_enc_combiner_priority, r);
        EXPECT_EQ(e.result, 0) << c.value;
        EXPECT_EQ(e.msgs, (Msgs{c.msg})) << c.which << " " << c.value;
    }
}

TEST_F(VqeFeatPriority, RefusesABadPriorityOrChannel)
{
    nb_kit::TestLog log;
    // The valid priorities are 1 to 4, and these are the numbers on either side. This refusal goes
    // to standard output, the one for a channel name goes to the log.
    for (uint16_t which : {0, 5}) {
        ClientCmdData_t r = prio(CMDID_PUT, "Ch1", 0, which);
        testing::internal::CaptureStdout();
        EXPECT_EQ(encode(vqe_enc_combiner_priority, r).result, -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "vqe_enc_combiner_priority: illegal priority specified.\n");
    }
    // The name has to match exactly: case counts and a trailing blank is refused. Priority 1 is in
    // range, so the name is what fails.
    for (const char *v : {"Ch9", "Ch0", "ch1", "Ch1 ", "", "CH2"}) {
        ClientCmdData_t r = prio(CMDID_SET, v, 0, 1);
        EXPECT_EQ(encode(vqe_enc_combiner_priority, r).result, -1) << v;
        EXPECT_TRUE(log.has(std::string("vqe_enc_combiner_priority: illegal channel specified, [") + v + "]."))
            << log.text();
    }
}

TEST_F(VqeFeatPriority, ReadsEveryChannelApart)
{
    ClientCmdData_t r = geffect_record(&row, CMDID_ADD, "", 0, 2);
    Enc e = encode(vqe_enc_combiner_priority, r);
    EXPECT_EQ(e.msgs, (Msgs{"03 08 04 01 34 00 50", "03 08 04 02 34 00 50", "03 08 04 04 34 00 50",
                            "03 08 04 08 34 00 50"}));
    EXPECT_TRUE(r.vqe_sendcm & VQE_SENDCM_SPLIT);
    ClientCmdData_t d = prio(CMDID_DEFAULT, "", 0, 2);
    // This replaces the flags prio() set, the split flag included, so the default goes out as one
    // message to mask 01.
    d.vqe_sendcm = VQE_SENDCM_BYCMD | VQE_SENDCM_EXPLICIT | 0x01;
    EXPECT_EQ(encode(vqe_enc_combiner_priority, d).msgs, (Msgs{"03 08 05 01 B5 00 50 00"}));
}

TEST_F(VqeFeatPriority, DecoderNamesTheChannelOfThePriority)
{
    state(3, {0, 1, 0, 1}, {7, 3, 9, 2});
    // The priorities are 3, 7, 2, 9 and the decoder looks for the channel that holds each as its
    // order: 3 is held by channel 2, 7 by channel 1, 2 by channel 4 and 9 by channel 3.
    const char *want[] = {"Ch2", "Ch1", "Ch4", "Ch3"};
    for (uint16_t which = 1; which <= 4; which++) {
        nb_kit::Subscription s;
        subscribe(s, prio(CMDID_ADD, "", 0, which));
        EXPECT_EQ(decode(s), want[which - 1]) << which;
    }
    nb_kit::Subscription s;
    subscribe(s, prio(CMDID_ADD, "", 0, 1));
    settle_orders(3);
    EXPECT_EQ(decode(s), "");
    TallyMode = 1;
    EXPECT_EQ(decode(s), "Ch2");
    // Back to the normal mode, where a settled value gives no text, before the remaining cases.
    TallyMode = 0;
    // The second processor of the side counts from Ch5.
    state(4, {0, 1, 1, 1}, {4, 1, 3, 2});
    nb_kit::Subscription second;
    subscribe(second, prio(CMDID_ADD, "", 1, 1));
    EXPECT_EQ(hex(second.block.cmd_array + 2, 7), "04 08 04 01 34 00 50");
    // The first real priority of this processor is 1, held by its second channel, and counting
    // from Ch5 that is Ch6.
    EXPECT_EQ(decode(second), "Ch6");
    // No such priority: nothing to tell.
    state(3, {0, 1, 0, 0}, {7, 3, 9, 2});
    // Type 0 joins two channels and has two priorities, 3 and 7. The third slot is the filler 255,
    // which no channel has as its order. Number 0, set below, lies under the range and is answered
    // with an empty text as well.
    nb_kit::Subscription third;
    subscribe(third, prio(CMDID_ADD, "", 0, 3));
    EXPECT_EQ(decode(third), "");
    third.entry.num_arg1 = 0;
    EXPECT_EQ(decode(third), "");
}

TEST_F(VqeFeatPriority, FixedPriorityRows)
{
    // Both pairs are held to the same bytes. The value 02 agrees with the priority number in the
    // record, not with the digit in the function name.
    for (auto [enc, dec] : {std::pair<EncFunc, DecFunc>{vqe_enc_combiner_priority_1, vqe_dec_combiner_priority_1},
                            std::pair<EncFunc, DecFunc>{vqe_enc_combiner_priority_2, vqe_dec_combiner_priority_2}}) {
        CmdString_t fixed = leaf(52, 80, enc, dec);
        ClientCmdData_t r = geffect_record(&fixed, CMDID_PUT, "Ch3", 0, 2);
        EXPECT_EQ(encode(enc, r).msgs, (Msgs{"03 08 05 04 B4 00 50 02"}));
        r.cmdid = CMDID_DEFAULT;
        // The default goes to mask 03 while the read below asks for all four channels with 0F.
        EXPECT_EQ(encode(enc, r).msgs, (Msgs{"03 08 05 03 B5 00 50 00"}));
        r.cmdid = CMDID_READ;
        EXPECT_EQ(encode(enc, r).msgs, (Msgs{"03 08 04 0F 34 00 50"}));
        r.cmdid = CMDID_RAW;
        EXPECT_EQ(encode(enc, r).result, -1);
        nb_kit::Subscription s;
        subscribe(s, geffect_record(&fixed, CMDID_ADD, "", 0, 2));
        ASSERT_GE(report(3, 0x0F, 52, 80, {1}), 0);
        TallyMode = 1;
        // Starts at a value the decoder is not expected to return, so the 0 shows that it ran and
        // reported success with no text, even with the tally option on.
        int result = -9;
        EXPECT_EQ(decode(s, &result), "");
        EXPECT_EQ(result, 0);
        TallyMode = 0;
    }
}

// ---- combiner modes, ratio and softness, group select -------------------------

TEST_F(VqeFeatCombine, Modes)
{
    // The three leaves share one item, 81, and differ in the byte that true sends. False sends 00
    // for each of them, so switching one off clears the mode whichever was set.
    struct {
        EncFunc enc;
        DecFunc dec;
        const char *mode;
        const char *name;
    } rows[] = {{vqe_enc_combiner_auto, vqe_dec_combiner_auto, "02", "vqe_enc_combiner_auto"},
                {vqe_enc_combiner_mix, vqe_dec_combiner_mix, "01", "vqe_enc_combiner_mix"},
                {vqe_enc_combiner_depth, vqe_dec_combiner_depth, "03", "vqe_enc_combiner_depth"}};
    nb_kit::TestLog log;
    for (const auto &m : rows) {
        CmdString_t row = leaf(52, 81, m.enc, m.dec);
        ClientCmdData_t r = geffect_record(&row, CMDID_PUT, "true", 0, 15);
        EXPECT_EQ(encode(m.enc, r).msgs, (Msgs{std::string("03 08 05 0F B4 00 51 ") + m.mode}));
        snprintf(r.value, sizeof r.value, "false");
        EXPECT_EQ(encode(m.enc, r).msgs, (Msgs{"03 08 05 0F B4 00 51 00"}));
        snprintf(r.value, sizeof r.value, "yes");
        EXPECT_EQ(encode(m.enc, r).result, -1);
        EXPECT_TRUE(log.has(std::string(m.name) + ": illegal value [yes].")) << log.text();
        // An assign keeps the write command B4 but sends no value, so the count drops from 05 to
        // 04. The text still in the record, "yes", is not looked at.
        r.cmdid = CMDID_ASSIGN;
        EXPECT_EQ(encode(m.enc, r).msgs, (Msgs{"03 08 04 0F B4 00 51"}));
        r.cmdid = CMDID_DEFAULT;
        EXPECT_EQ(encode(m.enc, r).msgs, (Msgs{"03 08 05 0F B5 00 51 00"}));
        r.cmdid = CMDID_READ;
        EXPECT_EQ(encode(m.enc, r).msgs, (Msgs{"03 08 04 0F 34 00 51"}));
        r.cmdid = CMDID_LASTREF;
        EXPECT_EQ(encode(m.enc, r).result, -1);
    }
    // The mode byte 2 (auto) reads true only for auto.
    ASSERT_GE(report(3, 0x0F, 52, 81, {2}), 0);
    // The leaves decode the same byte, each comparing it with its own mode, so a report of 2 is
    // true for auto and false for mix and depth.
    const char *want[] = {"true", "false", "false"};
    for (int i = 0; i < 3; i++) {
        CmdString_t row = leaf(52, 81, rows[i].enc, rows[i].dec);
        nb_kit::Subscription s;
        subscribe(s, geffect_record(&row, CMDID_ADD, "", 0, 15));
        EXPECT_EQ(decode(s), want[i]) << i;
    }
    settle(3, 0x0F, 52, 81);
    CmdString_t row = leaf(52, 81, vqe_enc_combiner_depth, vqe_dec_combiner_depth);
    nb_kit::Subscription s;
    subscribe(s, geffect_record(&row, CMDID_ADD, "", 0, 15));
    EXPECT_EQ(decode(s), "");
    ASSERT_GE(report(3, 0x0F, 52, 81, {3}), 0);
    EXPECT_EQ(decode(s), "true");
}

// The argument a1 picks a joined channel by its place among those with status 1. For {0, 1, 0, 1}
// and a1 2 that is channel 4, mask 08; with a single pair a1 is 0 and the one joined channel is
// taken.
TEST_F(VqeFeatCombine, RatioAndSoftnessGoToTheSecondChannelOfAPair)
{
    std::string v = scaled("50", 56);
    struct {
        EncFunc enc;
        uint16_t cmd2;
        Four status;
        uint16_t a1;
        const char *channel;
    } cases[] = {
        {vqe_enc_combiner_mixratio, 96, {0, 1, 0, 0}, 0, "02"},  // 1-2
        {vqe_enc_combiner_mixratio, 96, {0, 0, 1, 0}, 0, "04"},  // 2-3
        {vqe_enc_combiner_mixratio, 96, {0, 0, 0, 1}, 0, "08"},  // 3-4
        {vqe_enc_combiner_mixratio, 96, {0, 1, 1, 0}, 1, "02"},  // 1-3
        {vqe_enc_combiner_mixratio, 96, {0, 1, 1, 0}, 2, "04"},  // 1-3
        {vqe_enc_combiner_depthsoft, 97, {0, 0, 1, 1}, 1, "04"}, // 2-4
        {vqe_enc_combiner_depthsoft, 97, {0, 0, 1, 1}, 2, "08"}, // 2-4
        {vqe_enc_combiner_depthsoft, 97, {0, 1, 0, 1}, 1, "02"}, // two pairs
        {vqe_enc_combiner_depthsoft, 97, {0, 1, 0, 1}, 2, "08"}, // two pairs
        {vqe_enc_combiner_mixratio, 96, {0, 1, 1, 1}, 3, "08"},  // 1-4
        // No combination: the default group of the selected channels.
        {vqe_enc_combiner_mixratio, 96, {1, 0, 0, 0}, 1, "03"},
    };
    for (const auto &c : cases) {
        state(3, c.status, {0, 0, 0, 0});
        CmdString_t row = leaf(80, c.cmd2, c.enc, vqe_dec_short_std_geffect, 56);
        ClientCmdData_t r = geffect_record(&row, CMDID_PUT, "50", 0, c.a1);
        r.vqe_sendcm |= VQE_SENDCM_SECOND;
        char cmd2[8];
        // The item appears in hex in the message, 96 as 60 and 97 as 61.
        snprintf(cmd2, sizeof cmd2, "%02X", c.cmd2);
        Enc e = encode(c.enc, r);
        EXPECT_EQ(e.result, 0);
        EXPECT_EQ(e.msgs, (Msgs{std::string("03 08 06 ") + c.channel + " D0 00 " + cmd2 + " " + v}))
            << c.status[1] << c.status[2] << c.status[3] << " a1 " << c.a1;
    }
    // Relative values, and the side's second processor.
    state(4, {0, 1, 0, 0}, {0, 0, 0, 0});
    CmdString_t row = leaf(80, 96, vqe_enc_combiner_mixratio, vqe_dec_short_std_geffect, 56);
    ClientCmdData_t r = geffect_record(&row, CMDID_PUT, "diff-5", 1, 0);
    Enc e = encode(vqe_enc_combiner_mixratio, r);
    // A relative value returns 1 where an absolute one returns 0. The command becomes D1, and the
    // step is sent as a plain 16-bit number, high byte first: -5 is FF FB.
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.msgs, (Msgs{"04 08 06 02 D1 00 60 FF FB"}));
}

TEST_F(VqeFeatCombine, GroupSelect)
{
    nb_kit::TestLog log;
    CmdString_t row = leaf(112, 16, vqe_enc_combine_gpselect, vqe_dec_combine_gpselect);
    ClientCmdData_t r = nb_kit::record(&row, CMDID_PUT, "12");
    r.vqe_sendcm = VQE_SENDCM_EXPLICIT;
    r.sendhostinfo = VQE_SHI_CHOOSE;
    EXPECT_EQ(encode(vqe_enc_combine_gpselect, r).msgs, (Msgs{"03 08 05 01 F0 00 10 0C"}));
    // The value has to be a whole decimal number that fits one byte. 256 and -1 are just outside 0
    // to 255, and text after the digits is refused rather than cut off.
    for (const char *bad : {"x", "256", "-1", "", "1 2", "12a"}) {
        snprintf(r.value, sizeof r.value, "%s", bad);
        EXPECT_EQ(encode(vqe_enc_combine_gpselect, r).result, -1) << bad;
        EXPECT_TRUE(log.has(std::string("vqe_enc_combine_gpselect: illegal value [") + bad + "].")) << log.text();
    }
    // The record still holds the refused text "12a" from the loop. A default sends a zero byte of
    // its own, so the text does not matter.
    r.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(encode(vqe_enc_combine_gpselect, r).msgs, (Msgs{"03 08 05 01 F1 00 10 00"}));
    // The host follows ea: 0 gave host 3 above, 1 gives host 4 here.
    r.ea = 1;
    r.cmdid = CMDID_ADD;
    EXPECT_EQ(encode(vqe_enc_combine_gpselect, r).msgs, (Msgs{"04 08 04 01 70 00 10"}));
    nb_kit::Subscription s;
    subscribe(s, r);
    ASSERT_GE(report(4, 0x01, 112, 16, {7}), 0);
    EXPECT_EQ(decode(s), "7");
    settle(4, 0x01, 112, 16);
    EXPECT_EQ(decode(s), "");
}

// ---- brick ---------------------------------------------------------------------------

TEST_F(VqeFeatCombine, BrickStartsAtTheFirstCombinedChannel)
{
    CmdString_t row = leaf(50, 177, vqe_enc_byte_brick, vqe_dec_byte_std_geffect);
    // Channel 2 not combined with channel 1: the brick begins at channel 2.
    state(3, {0, 0, 1, 1}, {0, 0, 0, 0});
    // Channel 2 has status 0, so the run that holds the brick starts there, mask 02. With {0, 1,
    // 1, 0} below, channel 2 is joined to channel 1 and the start moves to mask 01.
    ClientCmdData_t r = geffect_record(&row, CMDID_PUT, "true", 0, 0);
    EXPECT_EQ(encode(vqe_enc_byte_brick, r).msgs, (Msgs{"03 08 05 02 B2 00 B1 01"}));
    state(3, {0, 1, 1, 0}, {0, 0, 0, 0});
    EXPECT_EQ(encode(vqe_enc_byte_brick, r).msgs, (Msgs{"03 08 05 01 B2 00 B1 01"}));
    // The second processor of the side reads its own status.
    state(4, {0, 0, 1, 1}, {0, 0, 0, 0});
    ClientCmdData_t s = geffect_record(&row, CMDID_PUT, "false", 1, 0);
    EXPECT_EQ(encode(vqe_enc_byte_brick, s).msgs, (Msgs{"04 08 05 02 B2 00 B1 00"}));

    CmdString_t height = leaf(80, 176, vqe_enc_short_brick, vqe_dec_short_std_geffect, 58);
    ClientCmdData_t h = geffect_record(&height, CMDID_PUT, "10", 0, 0);
    // The row is built with 58, but the value is expected in scale 75, so the encoder does not use
    // the number of the row for this item. The mask is 01 because host 3 still has {0, 1, 1, 0}
    // from above.
    EXPECT_EQ(encode(vqe_enc_short_brick, h).msgs, (Msgs{"03 08 06 01 D0 00 B0 " + scaled("10", 75)}));
    h.cmdid = CMDID_DEFAULT;
    EXPECT_EQ(encode(vqe_enc_short_brick, h).msgs, (Msgs{"03 08 05 01 D2 00 B0 00"}));
}

// Inverts a two-byte value given as "HH LL", high byte first; "27 FF" becomes "D8 00". The text
// must have exactly this form, since the digits are taken from fixed places around the blank. The
// result is one less than the negated number, because ~v equals -v - 1.
std::string complement(const std::string &two)
{
    unsigned v = static_cast<unsigned>(strtoul((two.substr(0, 2) + two.substr(3, 2)).c_str(), nullptr, 16));
    char t[8];
    // The inversion also sets the bits above the low 16, so each byte is masked to keep it at two
    // digits.
    snprintf(t, sizeof t, "%02X %02X", (~v >> 8) & 0xFF, ~v & 0xFF);
    return t;
}

TEST_F(VqeFeatCombine, SymmetricBrickCrop)
{
    state(3, {0, 0, 1, 1}, {0, 0, 0, 0});
    struct {
        uint16_t cmd2;
        unsigned scale;
        const char *first;
        const char *second;
    } cases[] = {
        {180, 107, "B4", "B5"}, {182, 109, "B6", "B7"}, {184, 107, "B8", "B9"}, {186, 109, "BA", "BB"}};
    // One value makes two messages: the item of the row gets it as scaled and the next item gets
    // its complement. Row 180 with "10" writes B4 and then B5. Both go to mask 02, where the run
    // starts for this state.
    for (const auto &c : cases) {
        CmdString_t row = leaf(80, c.cmd2, vqe_enc_short_brick_h, vqe_dec_short_std_geffect, 60);
        ClientCmdData_t r = geffect_record(&row, CMDID_PUT, "10", 0, 0);
        std::string v = scaled("10", c.scale);
        Enc e = encode(vqe_enc_short_brick_h, r);
        EXPECT_EQ(e.result, 0);
        EXPECT_EQ(e.msgs, (Msgs{std::string("03 08 06 02 D0 00 ") + c.first + " " + v,
                                std::string("03 08 06 02 D0 00 ") + c.second + " " + complement(v)}))
            << c.cmd2;
    }
    CmdString_t row = leaf(80, 180, vqe_enc_short_brick_h, vqe_dec_short_std_geffect, 60);
    ClientCmdData_t r = geffect_record(&row, CMDID_ADD, "", 0, 0);
    EXPECT_EQ(encode(vqe_enc_short_brick_h, r).msgs, (Msgs{"03 08 04 02 50 00 B4", "03 08 04 02 50 00 B5"}));
    // Items given directly; the right side complemented, the left not.
    ClientCmdData_t m = geffect_record(&row, CMDID_PUT, "-3", 0, 1);
    std::string v = scaled("-3", 107);
    // The messages keep the order of the items given, 181 before 180, and the complement goes by
    // the item and not by its place in the list. The mask is 04, one channel after the start at
    // channel 2.
    EXPECT_EQ(encode_multi(vqe_enc_short_brick_multiple_ids, m, {181, 180}).msgs,
              (Msgs{"03 08 06 04 D0 00 B5 " + complement(v), "03 08 06 04 D0 00 B4 " + v}));
    ClientCmdData_t bad = geffect_record(&row, CMDID_PUT, "wide", 0, 0);
    EXPECT_EQ(encode(vqe_enc_short_brick_h, bad).result, -1);
}

} // namespace
