// End to end: a text client's lines on the key rows reach the simulated
// switcher byte for byte, leaves that follow the key type follow what the
// switcher reports, the switcher's channel allocation is what the channel
// selects build on, and bad values are refused with a log line and nothing
// sent (the Varnix binary and the processor simulator on loopback).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

namespace {

// One switcher (switcher 1 in this panel's record, single operation) and
// a served text client.
class KeysEndToEnd : public varnix_stack::ClientStack {
protected:
    // Waits for a line that comes after what the client has received so far.
    bool next_line(const std::string &l)
    {
        acc.clear();
        return line_seen(fd, acc, l);
    }
    // The switcher reports the key type of M/E-1's Key1, and Varnix has
    // taken it (its subscription to the type reports it).
    void report_keytype(uint8_t type, const char *text)
    {
        ASSERT_TRUE(sim->swr_report(1, {0x01, 0x62, 0x05}, {type}));
        ASSERT_TRUE(next_line(std::string("M/E-1@Key1@Type@Key Type#") + text)) << acc << log();
    }
};

struct LineCase {
    const char *line;
    std::vector<const char *> frames;
};

// The examples of the key rows, as a client sends them.
const LineCase kLines[] = {
    {"set M/E-1@Key2@Main Mask@Position@H Position#diff-3", {"01 03 07 01 B8 86 FF FD 00 00"}},
    {"set M/E-1@Key1@Processed Key@VQE Select@VQE3#true", {"01 03 06 28 A2 10 12 FF F0"}},
    {"set M/E-1@Key2@Type@Key Position@H Phase@Chroma#diff10", {"01 03 05 01 D1 A7 00 0A", "01 03 05 01 D1 B0 00 0A"}},
    {"set M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#diff5", {"01 03 09 01 D0 80 00 00 00 05 00 00"}},
    {"set M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start#true", {"01 03 04 01 D0 00 03"}},
    {"set M/E-1@Key1@Type@Key Fill#Matte", {"01 03 05 01 E2 00 02 00"}},
    {"set M/E-1@Key1@Main Mask@Mask Type#Bkgd Mask", {"01 03 04 01 E2 12 01", "01 03 04 01 E2 17 01"}},
    {"set M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#123", {"01 03 05 01 B0 00 01 23"}},
    {"set M/E-1@Key1@Edge@Fine Key@H Phase#diff6", {"01 03 05 01 E2 C0 00 06", "01 03 05 01 E2 C1 00 06"}},
    {"set M/E-1@Key1@Processed Key@Monitor#3", {"01 03 04 28 A3 52 D2"}},
    {"set M/E-2@Key3@Processed Key@FM Feed#true", {"01 03 04 28 A9 02 02"}},
    {"set M/E-2@Key3@Processed Key@FM Feed#false", {"01 03 04 28 A9 FF 02"}},
    {"set M/E-1@Key2@Processed Key@Border/Crop@Crop@All#diff1",
     {"01 03 06 01 D9 68 1A FF FF", "01 03 06 01 D9 68 1B 00 01", "01 03 06 01 D9 68 1C 00 01",
      "01 03 06 01 D9 68 1D FF FF"}},
    {"default M/E-1@Key1@Processed Key@Resizer", {"01 03 04 01 D8 14 00"}},
    {"set M/E-1@Key1@Video Process@Unity#x",
     {"01 03 06 1E A8 01 07 C0 00", "01 03 06 1E A9 01 07 C0 00", "01 03 06 1E AA 01 07 C0 00",
      "01 03 06 1E AB 01 07 10 00", "01 03 06 1E AC 01 07 80 00"}},
    {"set M/E-1@Key1@Type@Key Invert#On", {"01 03 04 01 E2 11 01"}},
    {"default M/E-1@Key1@Type@Key Invert", {"01 03 07 20 85 01 03 01 E2 11"}},
    {"set PGM/PST@DSK2@Type@Key Invert#On", {"01 03 04 00 E6 11 01"}},
    {"set M/E-1 SUB@Key1@Type@Key Invert#On", {"01 03 04 05 E2 11 01"}},
};

TEST_F(KeysEndToEnd, ExamplesReachTheSwitcherByteForByte)
{
    start();
    for (const LineCase &c : kLines) {
        say(c.line);
        for (const char *f : c.frames)
            EXPECT_TRUE(received_hex(f)) << c.line << ": " << f << "\n" << log();
    }
}

TEST_F(KeysEndToEnd, CleanModeFollowsTheKeyTypeTheSwitcherReports)
{
    start();
    say("add M/E-1@Key1@Type@Key Type");
    ASSERT_TRUE(received_hex("01 03 03 01 62 05")) << log();
    report_keytype(0x02, "Linear");
    say("set M/E-1@Key1@Type@Clean Mode#On");
    ASSERT_TRUE(received_hex("01 03 04 01 E0 06 01")) << log();

    // The subscription reads the clean mode of the key's current type.
    say("add M/E-1@Key1@Type@Clean Mode");
    ASSERT_TRUE(received_hex("01 03 03 01 60 06")) << log();
    ASSERT_TRUE(next_line("M/E-1@Key1@Type@Clean Mode#true")) << acc << log();

    // Chroma keys have no clean mode: the leaf reports false and a write is
    // refused with its log line.
    report_keytype(0x04, "Chroma");
    ASSERT_TRUE(next_line("M/E-1@Key1@Type@Clean Mode#false")) << acc;
    sim->clear_received();
    say("set M/E-1@Key1@Type@Clean Mode#On");
    say("set M/E-1@Key1@Type@Key Invert#Off");
    ASSERT_TRUE(received_hex("01 03 04 01 E2 11 00")) << log();
    EXPECT_EQ(switcher_frames(), std::vector<std::string>{"01 03 04 01 E2 11 00"});
    EXPECT_NE(log().find("ktr_enc_cleanmode: cannot activate [Clean Mode], Key Type == [4]."), std::string::npos);

    // Color Vector: its own item, which the switcher reports on.
    report_keytype(0x05, "Color Vector");
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x60, 0x07}, {0x01}));
    ASSERT_TRUE(next_line("M/E-1@Key1@Type@Clean Mode#true")) << acc;
    say("set M/E-1@Key1@Type@Clean Mode#Off");
    EXPECT_TRUE(received_hex("01 03 04 01 E0 07 00")) << log();
    say("set M/E-1@Key1@Type@Key Position#On");
    EXPECT_TRUE(received_hex("01 03 04 01 E2 2B 01")) << log();
    EXPECT_TRUE(received_hex("01 03 04 01 E2 2C 01")) << log();
}

TEST_F(KeysEndToEnd, ChannelSelectsBuildOnTheSwitchersAllocation)
{
    start();
    say("add M/E-1@Key1@Processed Key@VQE Status");
    ASSERT_TRUE(received_hex("01 03 02 28 20")) << log();
    ASSERT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Processed Key@VQE Status#FFFFFFFFFFFFFFFF_0")) << acc << log();
    say("set M/E-1@Key1@Processed Key@VQE Select@VQE3#true");
    ASSERT_TRUE(received_hex("01 03 06 28 A2 10 12 FF F0")) << log();
    // The switcher now reports channel 3 as Key1's.
    ASSERT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Processed Key@VQE Status#FFFF10FFFFFFFFFF_0")) << acc << log();
    say("set M/E-1@Key1@Processed Key@VQE Select@VQE1#true");
    ASSERT_TRUE(received_hex("01 03 06 28 A2 10 20 2F F0")) << log();
    ASSERT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Processed Key@VQE Status#10FF10FFFFFFFFFF_0")) << acc;
    // Another key may not take a held channel without Override.
    say("set M/E-1@Key2@Processed Key@VQE Select@VQE1#true");
    ASSERT_TRUE(received_hex("01 03 06 28 A2 11 0F FF F0")) << log();
    say("set M/E-1@Key2@Processed Key@Override@VQE1#true");
    ASSERT_TRUE(received_hex("01 03 06 28 A2 91 10 FF F0")) << log();
    ASSERT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Processed Key@VQE Status#11FF10FFFFFFFFFF_0")) << acc;
    // Key1 releases channel 3.
    say("set M/E-1@Key1@Processed Key@VQE Select@VQE3#false");
    ASSERT_TRUE(received_hex("01 03 06 28 A2 10 0F FF F0")) << log();
    ASSERT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Processed Key@VQE Status#11FFFFFFFFFFFFFF_0")) << acc;
}

TEST_F(KeysEndToEnd, ReadsComeBackAsNotifications)
{
    start();
    say("add M/E-1@Key1@Main Mask@Mask Type");
    ASSERT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Main Mask@Mask Type#null")) << acc << log();
    say("set M/E-1@Key1@Main Mask@Mask Type#Key Mask");
    ASSERT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Main Mask@Mask Type#Key Mask")) << acc << log();
    say("set M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#2801");
    ASSERT_TRUE(received_hex("01 03 05 01 B0 00 28 01"));
    say("get M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern");
    EXPECT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#2801")) << acc << log();
    say("set M/E-2@Key3@Processed Key@FM Feed#true");
    ASSERT_TRUE(received_hex("01 03 04 28 A9 02 02"));
    say("get M/E-2@Key3@Processed Key@FM Feed");
    EXPECT_TRUE(line_seen(fd, acc, "M/E-2@Key3@Processed Key@FM Feed#true")) << acc << log();
    say("set M/E-1@Key1@Type@Key Fill#Matte");
    ASSERT_TRUE(received_hex("01 03 05 01 E2 00 02 00"));
    say("get M/E-1@Key1@Type@Key Fill");
    EXPECT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Type@Key Fill#Matte")) << acc << log();
    say("set M/E-1@Key1@Processed Key@Monitor#5");
    ASSERT_TRUE(received_hex("01 03 04 28 A3 54 D4"));
    say("get M/E-1@Key1@Processed Key@Monitor");
    EXPECT_TRUE(line_seen(fd, acc, "M/E-1@Key1@Processed Key@Monitor#5")) << acc << log();
    // A chroma cursor written whole: the size reads back from its part.
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x50, 0x88}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    say("add M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position");
    ASSERT_TRUE(received_hex("01 03 03 01 50 88")) << log();
    ASSERT_TRUE(line_starting(fd, acc, "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position#")) << acc;
}

TEST_F(KeysEndToEnd, BadValuesAreRefusedAndNothingIsSent)
{
    start();
    sim->clear_received();
    const std::string too_long(600, '9');
    const std::vector<std::string> refused = {
        "set M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#12345",
        "set M/E-1@Key1@Main Mask@Mask Ptn Select@Pattern#12x",
        "set M/E-1@Key1@Processed Key@Monitor#9",
        "set M/E-1@Key1@Main Mask@Position@H Position#abc",
        "set M/E-1@Key1@Main Mask@Position@V Position#diff+-1",
        "set M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#" + too_long,
        "set M/E-1@Key1@Processed Key@Resizer@Size#%n%s",
        "set M/E-1@Key1@Type@Key Fill#Wipe",
        "set M/E-1@Key1@Main Mask@Mask Type#Box",
        "set M/E-1@Key1@Processed Key@VQE Select@VQE3#maybe",
        "set M/E-1@Key1@Type@Key Position@Left#diff1",
        "set M/E-1@Key1@Type@Clean Mode#On",
        "set M/E-1@Key1@Processed Key@Border/Crop@Crop@All#left",
        "set M/E-1@Key1@Video Process@Video Process@Video Gain#gain",
        "set M/E-1 BOTH@Key1@Video Process@Video Process#On",
        "get M/E-1@Key1@Processed Key@VQE Select@VQE3",
        "get M/E-1@Key1@Video Process@Unity",
        "default M/E-1@Key1@Type@Key Fill",
        "set M/E-1@Key1@Processed Key@Mask@Box/Circle@Size#1",
    };
    for (const std::string &l : refused)
        say(l);
    // The next line's message is the first one out: nothing was queued before it.
    say("set M/E-1@Key1@Type@Key Invert#On");
    ASSERT_TRUE(received_hex("01 03 04 01 E2 11 01")) << log();
    EXPECT_EQ(switcher_frames(), std::vector<std::string>{"01 03 04 01 E2 11 01"});
    // Each refusal has its log line, and Varnix still serves the client.
    const std::string l = log();
    for (const char *text : {"ktr_enc_wipepattern: illegal pattern number [12345], 0-9999 only.",
                             "ktr_enc_wipepattern: illegal pattern number [12x], 0-9999 only.",
                             "ktr_enc_vqel_monitor: illegal channel [9], 1-8 only.",
                             "ktr_enc_position_an: could not convert [abc].",
                             "ktr_enc_position_an: illegal relative value [diff+-1].",
                             "ktr_enc_chr_cursor: could not convert [9999",
                             "ktr_enc_resizer_long: could not convert [%n%s].",
                             "ktr_convert_byte_std: could not found [Wipe].",
                             "ktr_convert_byte_std: could not found [Box].",
                             "ktr_enc_vqel_vqeselect: could not found [maybe].",
                             "ktr_enc_keyposition_an: cannot activate [Key Position], Key Type == [0].",
                             "ktr_enc_cleanmode: cannot activate [Clean Mode], Key Type == [0].",
                             "ktr_enc_crop_all: could not convert [-left].",
                             "ktr_enc_videoprocess_an: could not convert [gain].",
                             "ktr_convert_busbank_info: illegal effect address [0x71], could not convert to busbank."})
        EXPECT_NE(l.find(text), std::string::npos) << text;
    EXPECT_TRUE(sync(fd, acc));
}

} // namespace
