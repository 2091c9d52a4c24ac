// End to end: a text client's lines on the transition, wipe and Misc rows
// reach the simulated switcher byte for byte, refused values send nothing,
// and the switcher's answers come back as notification lines (the Varnix
// binary and the processor simulator on loopback).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

namespace {

// One switcher (switcher 1 in this panel's record, single operation) and
// a served text client.
class WipeEndToEnd : public varnix_stack::ClientStack {};

// One text line and the messages it must produce. A line may need several messages, as the 4:3
// crop does with one for each of its four items; each is looked up on its own, so a missing one is
// named in the failure.
struct LineCase {
    const char *line;
    std::vector<const char *> frames;
};

// The examples of the transition, wipe and Misc rows, as a client sends them.
const LineCase kLines[] = {
    {"set M/E-1@Key1@Transition@ON Transition Type#Mix", {"01 03 05 01 91 01 00 02"}},
    {"set M/E-1@Key3@Transition@OFF Transition Type#Cut", {"01 03 05 01 91 03 01 14"}},
    {"set M/E-1@Key2@Transition@ON Transition Type@Mix@Transition Rate#30", {"01 03 06 01 98 02 00 00 30"}},
    {"set M/E-1@Key2@Transition@OFF Transition Type@Mix@Transition Rate#30", {"01 03 06 01 98 02 01 00 30"}},
    {"set M/E-1@Key3@Transition@Key Trans Direction#Off", {"01 03 05 01 9E 00 03 01"}},
    {"set M/E-1@Key4@Transition@Auto Trans#45", {"01 03 05 01 96 04 00 45"}},
    {"set M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate#12", {"01 03 04 01 E2 3C 0C"}},
    {"set M/E-1@Key1@Transition@VQE Wipe Adjust@Edge#Soft Border", {"01 03 04 01 9C 13 01", "01 03 04 01 9C 14 01"}},
    {"set M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@4:3 Crop@2#",
     {"01 03 06 01 AC 11 09 FF FF", "01 03 06 01 AC 11 0A 00 00", "01 03 06 01 AC 11 0B 20 00",
      "01 03 06 01 AC 11 0C DF FF"}},
    {"set M/E-1@Wipe@Main Modify@Pairing#V", {"01 03 04 01 9B 26 01", "01 03 04 01 9B 3B 01"}},
    {"set M/E-1@Wipe@Edge/Direction@Edge#Soft Border", {"01 03 04 01 9B 19 01", "01 03 04 01 9B 1A 01"}},
    {"set M/E-1@Wipe@Main Modify@Position@Center#", {"01 03 07 01 AB 21 80 00 80 00"}},
    {"set M/E-1@Wipe@Main Modify@Position@Position@V Position#diff5", {"01 03 07 01 A3 21 00 00 00 05"}},
    {"set M/E-1@Wipe@Edge/Direction@Pattern Limit#true", {"01 03 03 01 95 01"}},
    {"set M/E-1@Misc@Transition@Transition Type@Wipe#", {"01 03 05 01 91 00 00 04"}},
    {"set M/E-1@Misc@Transition@Next Transition#21", {"01 03 03 01 90 21"}},
    {"set M/E-1@Misc@Key Priority#2,1,3,4", {"01 03 05 01 9E 03 00 E1"}},
    {"default M/E-1@Misc@Clip Transition@Set Start TC", {"01 03 04 01 9A 13 00"}},
    {"set M/E-1@Misc@Clip Transition@Start TC#1200", {"01 03 05 01 9A 93 04 B0"}},
    {"get M/E-1@Wipe@Edge/Direction@Direction@Reverse",
     {"01 03 03 01 1B 04", "01 03 03 01 33 04", "01 03 03 01 3B 04", "01 03 03 01 43 04", "01 03 03 01 4B 04"}},
};

// The table runs against one started stack with no reset between rows, so a row meets whatever
// state the earlier ones left. A new row whose bytes depend on a reported value has to be placed
// with that in mind. The checks are EXPECT, so one failing row does not hide the rest.
TEST_F(WipeEndToEnd, ExamplesReachTheSwitcherByteForByte)
{
    start();
    for (const LineCase &c : kLines) {
        say(c.line);
        for (const char *f : c.frames)
            EXPECT_TRUE(received_hex(f)) << c.line << ": " << f << "\n" << log();
    }
}

// The direction byte is built on what the switcher last reported, so every step here depends on
// the one before: 04 is reported, switching Normal/Reverse on makes it 05, and choosing Normal
// then makes it 03. The 1 stays set while the 4 gives way to a 2.
TEST_F(WipeEndToEnd, DirectionBytesFollowTheSwitcher)
{
    start();
    // The switcher reports direction byte 4 (Reverse).
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x1B, 0x04}, {0x04}));
    say("get M/E-1@Wipe@Edge/Direction@Direction");
    // Waiting for this answer proves that the reported 04 has arrived. The next write adds its bit
    // to that byte, so sending it earlier could give a different message.
    ASSERT_TRUE(line("M/E-1@Wipe@Edge/Direction@Direction#Reverse")) << acc << log();
    say("set M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse#true");
    ASSERT_TRUE(received_hex("01 03 04 01 9B 04 05")) << log();
    // A lasting subscription reports the switcher's status of that write
    // (a one-shot read may be answered from the mirror before it comes).
    say("add M/E-1@Wipe@Edge/Direction@Normal/Reverse");
    // This wait matters for the last step too: Normal goes out as 03 only if the 05 is already
    // known, because the 1 in it is carried over from the report.
    ASSERT_TRUE(line("M/E-1@Wipe@Edge/Direction@Normal/Reverse#true")) << acc;
    say("set M/E-1@Wipe@Edge/Direction@Direction@Normal#");
    EXPECT_TRUE(received_hex("01 03 04 01 9B 04 03")) << log();
}

// The pattern number inside a modifier message is the one the switcher reports, not the one in the
// client's path. The pattern is therefore set and read back as 2801 before any modifier line is
// sent.
TEST_F(WipeEndToEnd, PatternModifierCarriesTheSwitchersPattern)
{
    start();
    say("set M/E-1@VQE Wipe@Pattern Select@Pattern#2801");
    ASSERT_TRUE(received_hex("01 03 05 01 9C 00 28 01"));
    say("get M/E-1@VQE Wipe@Pattern Select@Pattern");
    ASSERT_TRUE(line("M/E-1@VQE Wipe@Pattern Select@Pattern#2801")) << acc << log();
    say("set M/E-1@VQE Wipe@PatternModifier@1@2801@2#diff3");
    EXPECT_TRUE(received_hex("01 03 09 01 D7 00 28 01 00 02 00 03")) << log();
    // The path names pattern 2851, yet the message still carries 28 01. The leading 3 goes out as
    // 02, counted from zero, just as the 1 above went out as 00. Parameter 4 goes out as 00 here,
    // while parameter 2 of the line above kept its number.
    say("set M/E-1@VQE Wipe@PatternModifier@3@2851@4#diff1");
    EXPECT_TRUE(received_hex("01 03 09 01 D7 02 28 01 00 00 00 01")) << log();
}

TEST_F(WipeEndToEnd, ReadsComeBackAsNotifications)
{
    start();
    // A lasting subscription: the first answer, then every change.
    say("add M/E-1@Wipe@Main Modify@Pairing");
    // Nothing has reported a pairing yet, so the first answer is null rather than one of the row's
    // values.
    ASSERT_TRUE(line("M/E-1@Wipe@Main Modify@Pairing#null")) << acc << log();
    say("set M/E-1@Wipe@Main Modify@Pairing#V");
    ASSERT_TRUE(line("M/E-1@Wipe@Main Modify@Pairing#V")) << acc << log();
    // One-shot reads.
    say("set M/E-2@Key2@Transition@ON Transition Type@Mix@Transition Rate#30");
    // The one-shot reads below follow the same order: the write must have reached the simulator
    // before the value is asked for, otherwise the read could be answered with the old state.
    ASSERT_TRUE(received_hex("01 03 06 02 98 02 00 00 30"));
    say("get M/E-2@Key2@Transition@ON Transition Type@Mix@Transition Rate");
    EXPECT_TRUE(line("M/E-2@Key2@Transition@ON Transition Type@Mix@Transition Rate#30")) << acc;
    say("set M/E-1@Misc@Transition@Next Transition#21");
    ASSERT_TRUE(received_hex("01 03 03 01 90 21"));
    say("get M/E-1@Misc@Transition@Next Transition");
    // 21 is hexadecimal and has two bits set, 0x20 and 0x01, hence two names. Each name is
    // followed by a comma and a space, the last one included, so the trailing separator is part of
    // the expected text.
    EXPECT_TRUE(line("M/E-1@Misc@Transition@Next Transition#BKGD, KeyPriority, ")) << acc;
    say("set M/E-1@Misc@Key Priority#4,3,2,1");
    // Each number less one fills two bits, the first of the list in the lowest: 4,3,2,1 gives 3,
    // 2, 1, 0, which is binary 00 01 10 11, or 1B. In the same way 2,1,3,4 gives E1.
    ASSERT_TRUE(received_hex("01 03 05 01 9E 03 00 1B"));
    say("get M/E-1@Misc@Key Priority");
    EXPECT_TRUE(line("M/E-1@Misc@Key Priority#4,3,2,1")) << acc;
    // The transition type rows: single-program operation asks the common type.
    say("add M/E-3@Misc@Transition@Transition Type@Wipe");
    ASSERT_TRUE(line("M/E-3@Misc@Transition@Transition Type@Wipe#false")) << acc << log();
    say("set M/E-3@Misc@Transition@Transition Type@Wipe#");
    EXPECT_TRUE(line("M/E-3@Misc@Transition@Transition Type@Wipe#true")) << acc << log();
    // The effects-processor wipe edge of a key, written and read back.
    say("add M/E-1@Key2@Transition@VQE Wipe Adjust@Edge");
    ASSERT_TRUE(line("M/E-1@Key2@Transition@VQE Wipe Adjust@Edge#null")) << acc << log();
    say("set M/E-1@Key2@Transition@VQE Wipe Adjust@Edge#Border");
    EXPECT_TRUE(line("M/E-1@Key2@Transition@VQE Wipe Adjust@Edge#Border")) << acc << log();
    say("set M/E-1@Misc@Clip Transition@Stop TC#4000");
    // The number travels as two bytes, high byte first: 4000 is 0x0FA0.
    ASSERT_TRUE(received_hex("01 03 05 01 9A 94 0F A0"));
    say("get M/E-1@Misc@Clip Transition@Stop TC");
    EXPECT_TRUE(line("M/E-1@Misc@Clip Transition@Stop TC#4000")) << acc;
}

TEST_F(WipeEndToEnd, BadValuesAreRefusedAndNothingIsSent)
{
    start();
    // The frame list is compared as a whole at the end, so anything received before the refused
    // lines must be dropped first.
    sim->clear_received();
    const std::string too_long(600, '9');
    // Besides malformed and out-of-range values (70000 does not fit in 16 bits, 1,1,1,1 repeats a
    // key), the list holds get and default requests on rows that must send nothing for them.
    const std::vector<std::string> refused = {
        "set M/E-1@Misc@Transition@Next Transition#xyz",
        "set M/E-1@Misc@Transition@Next Transition#7F",
        "set M/E-1@Wipe@Main Modify@Position@Position@V Position#abc",
        "set M/E-1@Wipe@Main Modify@Position@Position@H Position#",
        "set M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#99999",
        "set M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate#-4",
        "set M/E-1@Misc@Key Priority#1,1,1,1",
        "set M/E-1@Wipe@Main Modify@Pairing#Q",
        "set M/E-1@Wipe@Edge/Direction@Direction#Sideways",
        "set M/E-1@VQE Wipe@Edge/Direction@Edge@Border@Width@1#" + too_long,
        "set M/E-1@VQE Wipe@PatternModifier@1@2801@0#%n%n%s",
        "set M/E-1@Misc@Clip Transition@Start TC#70000",
        "get M/E-1@Key1@Transition@Auto Trans",
        "get M/E-1@VQE Wipe@Modify@Position@Center@1",
        "default M/E-1@Wipe@Main Modify@Position@Center",
        "default M/E-1@Misc@Key Priority",
    };
    for (const std::string &l : refused)
        say(l);
    // The next line's message is the first one out: nothing was queued before it.
    say("set M/E-1@Wipe@Edge/Direction@Split#On");
    ASSERT_TRUE(received_hex("01 03 04 01 9B 1B 01")) << log();
    // Exact equality is what proves the refusals: a message sent by any line above would stand in
    // this list beside the Split one.
    EXPECT_EQ(switcher_frames(), std::vector<std::string>{"01 03 04 01 9B 1B 01"});
    // Each refusal has its log line, and Varnix still serves the client.
    const std::string l = log();
    // The offending value is quoted in most of these texts. The %n%n%s entry must appear
    // unchanged, which shows that client text is logged as data and not used as a format string.
    // Refused lines without a text here are covered by the frame comparison alone.
    for (const char *text : {"ktr_enc_nexttransition: illegal next transition [xyz]",
                             "ktr_enc_nexttransition: illegal next transition [7F]",
                             "ktr_enc_position_an_abscmd1: could not convert [abc]",
                             "ktr_enc_transitionrate: illegal transition rate [99999]",
                             "ktr_enc_keyblinkrate: illegal blink rate [-4]",
                             "ktr_convert_byte_std: could not found [1,1,1,1]",
                             "ktr_enc_direction: could not found [Sideways]",
                             "ktr_enc_vqewipe_ch_short_std: value text too long",
                             "ktr_enc_vqewipe_ptnmodifier: could not convert [%n%n%s]",
                             "ktr_enc_short_std_digital: illegal number [70000]"})
        EXPECT_NE(l.find(text), std::string::npos) << text;
    std::string sync_acc;
    EXPECT_TRUE(sync(fd, acc));
}

} // namespace
