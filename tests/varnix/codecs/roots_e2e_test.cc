// End to end: a text client's lines on the Key Frame, CCR, Color Bkgd,
// Aux/Mon, Copy/Swap, Default, Misc and Option@Effect rows and on the
// format converter items reach the simulated switcher and panel byte for
// byte, and the switcher's state comes back as notification lines (the
// Varnix binary and the processor simulator on loopback).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/swr_kit.h"
#include "tests/varnix/support/varnix_stack.h"
#include "varnix/codecs/scale_conv.h"

using procsim::Bytes;

namespace {

// One switcher (switcher 1 in this panel's record, single operation) and
// a served text client.
class RootsEndToEnd : public varnix_stack::ClientStack {
protected:
    // Looks at the panel link only, so the same bytes on the switcher link would not satisfy it.
    bool panel_got_hex(const std::string &hex) { return received_on(procsim::PANEL_LINK, hex_bytes(hex)); }
};

// A client line and the frames it must cause. A switcher frame starts with host, protocol and the
// count of the bytes that follow: 01 03 05 is followed by five.
struct LineCase {
    const char *line;
    // One line can need several frames. Copy In#3,5,1 copies entries 3 to 5 to 1 to 3, counted
    // from 0 on the wire, so 02 goes to 00 first. Copy In#1,3,2 moves entries up into an
    // overlapping range and is listed from the top, 02 to 03 first, since the other order would
    // overwrite entries 2 and 3 before they are copied.
    std::vector<const char *> frames;
};

// The examples of these rows with exact bytes, as a client sends them.
const LineCase kLines[] = {
    {"set Key Frame@Path@M/E-1@Key1@Trans@Curve#Linear", {"01 03 05 21 C1 02 1C 03"}},
    {"set Key Frame@Path@P/P Sub@All@Curve@Spline@Bias#diff3", {"01 03 07 21 E9 0D FF 02 00 03"}},
    {"set CCR@CCR2@Primary CCR@Mask 2 Adjust@Mask Ptn Select@Pattern#1234", {"01 03 05 17 C2 00 12 34"}},
    {"set CCR@CCR1@Spot CCR/Output@Auto@Auto Start#true", {"01 03 04 16 96 31 02"}},
    {"get CCR@CCR1@Primary CCR@Mask 2 Adjust@Multi", {"01 03 03 16 42 22", "01 03 03 16 42 23"}},
    {"put Copy/Swap@Swap#4,2,26,0,3,26,0", {"01 03 07 20 83 05 02 1A 03 1A"}},
    {"put Copy/Swap@Undo#true", {"01 03 03 20 83 FF"}},
    {"set Default@Keyer Default#0021", {"01 03 05 20 84 02 41 12", "01 03 05 20 84 02 42 13"}},
    {"put Copy Swap@Format Converter@Copy In#3,5,1",
     {"01 03 05 20 9A 15 02 00", "01 03 05 20 9A 15 03 01", "01 03 05 20 9A 15 04 02"}},
    {"put Copy Swap@Format Converter@Copy In#1,3,2",
     {"01 03 05 20 9A 15 02 03", "01 03 05 20 9A 15 01 02", "01 03 05 20 9A 15 00 01"}},
    {"put Copy/Swap@Format Converter@Copy Out#1,2,3", {"01 03 05 20 9A 15 11 13", "01 03 05 20 9A 15 10 12"}},
    {"put Copy/Swap@Format Converter@Undo#true", {"01 03 03 20 9A FF"}},
    {"set Color Bkgd@Color Bkgd2@Mix Ptn Select @Pattern#24", {"01 03 05 01 BF 00 00 24"}},
    {"set Misc@Enable@Side Flags@M/E-2@Util 3#true", {"01 03 05 02 9E 09 03 01"}},
    {"set Misc@Safe Title@49@Safe Title#true", {"01 03 05 20 82 06 30 01"}},
    {"default CCR@CCR2", {"01 03 05 20 84 0D 05 69"}},
    {"default Color Bkgd@Color Bkgd1", {"01 03 05 20 84 09 05 6A"}},
};

// Values change form on the way. Pattern numbers travel as decimal digits, two to a byte, so 1234
// becomes 12 34 and 24 becomes 00 24. Safe Title 49 is counted from 0 and sent as 0x30, which is
// 48.
TEST_F(RootsEndToEnd, ExamplesReachTheSwitcherByteForByte)
{
    start();
    for (const LineCase &c : kLines) {
        say(c.line);
        for (const char *f : c.frames)
            EXPECT_TRUE(received_hex(f)) << c.line << ": " << f << "\n" << log();
    }
    // The timeline status goes to the panel.
    say("set Option@Effect@StatusReport#3");
    // Panel frames have a two-byte count, here 00 07 for the seven bytes after it. The 3 of the
    // client line is the ninth byte.
    EXPECT_TRUE(panel_got_hex("00 04 00 07 10 00 82 01 03 01 00")) << log();
}

// Some settings share a byte or a message with others, so a write has to carry along what the
// switcher last reported. Each part reports a state, waits until it comes back as a line, and then
// changes one piece of it.
TEST_F(RootsEndToEnd, WritesThatMergeWithTheSwitchersState)
{
    start();
    // The current path-type byte 0x13 of M/E-1 key 1 process.
    say("add Key Frame@Path@M/E-1@Key1@Proc@Curve");
    // A report uses the address of the setting without bit 0x80 in its second byte, and the write
    // sets that bit: 21 41 is reported, 21 C1 is written.
    ASSERT_TRUE(sim->swr_report(1, {0x21, 0x41, 0x02, 0x12}, {0x13}));
    // Waiting here matters: the write below is built from the stored value, so it must not be sent
    // before the report has been taken in.
    ASSERT_TRUE(line("Key Frame@Path@M/E-1@Key1@Proc@Curve#Linear")) << acc << log();
    say("set Key Frame@Path@M/E-1@Key1@Proc@Hue#CCW");
    // The low half of 0x13 holds the Linear curve and stays, while the high half changes from 1 to
    // 2 for the hue direction, which gives 0x23.
    EXPECT_TRUE(received_hex("01 03 05 21 C1 02 12 23")) << log();

    // The remote enables 0x0F: Remote3 cleared.
    say("add Misc@Enable@Port Enable@Switcher@Remote3");
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x00}, {0x0F}));
    ASSERT_TRUE(line("Misc@Enable@Port Enable@Switcher@Remote3#Enable")) << acc << log();
    say("set Misc@Enable@Port Enable@Switcher@Remote3#Disable");
    // Remote3 is bit 0x04, so 0x0F becomes 0x0B and the other three remotes stay enabled.
    EXPECT_TRUE(received_hex("01 03 03 20 80 0B")) << log();
    EXPECT_TRUE(line("Misc@Enable@Port Enable@Switcher@Remote3#Disable")) << acc << log();

    // A mask position keeps the other half the switcher holds.
    say("add CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos H");
    ASSERT_TRUE(sim->swr_report(1, {0x16, 0x51, 0x8E}, {0x12, 0x34, 0x56, 0x78}));
    ASSERT_TRUE(line("CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos H#" + swr_kit::scale_text(0x1234, 22))) << acc << log();
    say("set CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@Pos V#10");
    // The reported 0x1234 for Pos H is sent again unchanged, and only the second word, 0x5678
    // before, is replaced by the code for 10.
    EXPECT_TRUE(received_hex("01 03 07 16 D1 8E 12 34 " + switcher_kit::code_hex("10", 22))) << log();
}

// The same position text gives different codes depending on the signal format: -40 is sent as 0x50
// under the first format and as 0x28 under the third. The format therefore has to be in place
// before a position is set.
TEST_F(RootsEndToEnd, FormatConverterPositions)
{
    start();
    const std::string fc = "Engineering Setup@Switcher@Input@FC Adjust@";
    say("add " + fc + "FC Signal Format");
    struct Step {
        const char *format;
        const char *line;
        const char *frame;
    };
    const Step steps[] = {
        {"2,0,0,0,0,0,0,0,0", "EC Pos@0#-40", "01 03 06 20 9A 08 00 00 50"},
        {"2,0,0,0,0,0,0,0,0", "EC Pos@0#200", "01 03 06 20 9A 08 00 00 F0"},
        {"3,0,0,0,0,0,2,0,0", "EC Pos@0#-40", "01 03 06 20 9A 08 00 00 28"},
        {"0,0,0,0,0,0,2,0,0", "EC Pos@0#45", "01 03 06 20 9A 08 00 00 3C"},
        {"2,0,0,0,0,0,2,0,0", "LB Pos@0#35", "01 03 06 20 9A 0A 00 00 3C"},
    };
    std::string current;
    for (const Step &s : steps) {
        // Rows with an unchanged format skip the write. After a change the test waits for the
        // notification, because the conversion of the next position depends on the new format.
        if (current != s.format) {
            say("set " + fc + "FC Signal Format#" + s.format);
            ASSERT_TRUE(line(fc + "FC Signal Format#" + s.format)) << acc << log();
            current = s.format;
        }
        say("set " + fc + s.line);
        // In the last two rows 45 and 35 lie beyond the ±30 range and are both sent as 0x3C, which
        // is 60, the code for 30.
        EXPECT_TRUE(received_hex(s.frame)) << s.line << "\n" << log();
    }
    // 60 reads back as 30 in the ±30 ranges.
    say("get " + fc + "LB Pos@0");
    EXPECT_TRUE(line(fc + "LB Pos@0#30")) << acc << log();
    // EC Pos was last written as 60 under this format, two steps back. The format is restored
    // first so that the code is read in the matching range.
    say("set " + fc + "FC Signal Format#0,0,0,0,0,0,2,0,0");
    ASSERT_TRUE(line(fc + "FC Signal Format#0,0,0,0,0,0,2,0,0")) << acc << log();
    say("get " + fc + "EC Pos@0");
    EXPECT_TRUE(line(fc + "EC Pos@0#30")) << acc << log();
}

// A single subscription to the list must produce one line for each of the 48 buses, in order and
// without repeats.
TEST_F(RootsEndToEnd, AuxBusListSubscriberGets48Lines)
{
    start();
    const std::string path = "Aux/Mon@Aux Bus@List#";
    say("add Aux/Mon@Aux Bus@List");
    // Waits for the last line first, so the earlier ones are already in acc when they are counted.
    ASSERT_TRUE(line(path + "48,AUX48,AUX48,--,--,--,--,--")) << acc << log();
    std::vector<std::string> got;
    for (const std::string &l : lines_of(acc))
        if (l.rfind(path, 0) == 0)
            got.push_back(l);
    // Fatal on purpose, since front() below is not valid on an empty vector.
    ASSERT_EQ(got.size(), 48u) << acc;
    EXPECT_EQ(got.front(), path + "1,AUX01,AUX1,--,--,--,--,--");
    for (size_t n = 1; n <= got.size(); n++) {
        char want[96];
        // The bus has two names that differ in padding: number 1 gives AUX01 and AUX1, while from
        // 10 on both look alike.
        snprintf(want, sizeof want, "%s%zu,AUX%02zu,AUX%zu,--,--,--,--,--", path.c_str(), n, n, n);
        EXPECT_EQ(got[n - 1], want);
    }
    // Once sent, the list stays quiet until asked again.
    acc.clear();
    // Absence can only be judged after a round trip. By then a repeated list would have arrived in
    // acc, which was emptied just before.
    ASSERT_TRUE(sync(fd, acc)) << log();
    for (const std::string &l : lines_of(acc))
        EXPECT_NE(l.rfind(path, 0), 0u) << l;
}

TEST_F(RootsEndToEnd, SubscriptionsFollowTheSwitcher)
{
    start();
    // A colour corrector value.
    say("add CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@Red");
    // Subscribing brings the current value at once, here still 0, before the switcher has reported
    // anything for it.
    ASSERT_TRUE(line("CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@Red#" + swr_kit::scale_text(0, 18))) << acc << log();
    ASSERT_TRUE(sim->swr_report(1, {0x16, 0x30, 0x09}, {0x01, 0x40}));
    EXPECT_TRUE(line("CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@Red#" + swr_kit::scale_text(0x0140, 18))) << acc << log();
    // A relative step moves it: the switcher reports the new value.
    say("set CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@Red#diff2");
    // The step is sent as a relative command with the amount 00 02, not as a computed new value.
    // The simulator adds it to 0x0140 and reports 0x0142, which the next check expects.
    EXPECT_TRUE(received_hex("01 03 05 16 B0 01 00 02")) << log();
    EXPECT_TRUE(line("CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@Red#" + swr_kit::scale_text(0x0142, 18))) << acc << log();
    // A key-frame crosspoint.
    say("add Key Frame@Path@User2@Aux@Aux 5@Xpt");
    // The stored byte runs opposite to the text: 0 reads as Enable and 1 as Disable.
    ASSERT_TRUE(line("Key Frame@Path@User2@Aux@Aux 5@Xpt#Enable")) << acc << log();
    ASSERT_TRUE(sim->swr_report(1, {0x21, 0x43, 0x06, 50}, {0x01}));
    EXPECT_TRUE(line("Key Frame@Path@User2@Aux@Aux 5@Xpt#Disable")) << acc << log();
    // A spline parameter written and read back.
    say("add Key Frame@Path@M/E-3@Wipe/VQE Wipe@Wipe@Curve@Spline@Tens");
    ASSERT_TRUE(line("Key Frame@Path@M/E-3@Wipe/VQE Wipe@Wipe@Curve@Spline@Tens#" + swr_kit::scale_text(0, 65))) << acc << log();
    ASSERT_TRUE(sim->swr_report(1, {0x21, 0x69, 0x04, 36, 0x01}, {0x00, 0x10}));
    EXPECT_TRUE(line("Key Frame@Path@M/E-3@Wipe/VQE Wipe@Wipe@Curve@Spline@Tens#" + swr_kit::scale_text(0x10, 65))) << acc << log();
    // The colour background pattern and auto start of a spot corrector.
    say("set Color Bkgd@Color Bkgd1@Matte@Mix Color@Pattern#305");
    // The frame must have reached the switcher before the value is asked for, otherwise the get
    // says nothing about this write.
    ASSERT_TRUE(received_hex("01 03 05 00 BF 00 03 05"));
    say("get Color Bkgd@Color Bkgd1@Matte@Mix Color@Pattern");
    EXPECT_TRUE(line("Color Bkgd@Color Bkgd1@Matte@Mix Color@Pattern#305")) << acc << log();
    say("set CCR@CCR2@Spot CCR/Output@Auto@Auto Start#true");
    ASSERT_TRUE(received_hex("01 03 04 17 96 31 02"));
    say("get CCR@CCR2@Spot CCR/Output@Auto@Auto Start");
    EXPECT_TRUE(line("CCR@CCR2@Spot CCR/Output@Auto@Auto Start#true")) << acc << log();
}

// Each line is close to a valid one. Copy In#3,2,1 has its range reversed, pattern 12345 has a
// digit more than its two bytes can hold, 300 does not fit in one byte, and the Swap line has six
// numbers instead of seven.
TEST_F(RootsEndToEnd, RefusedValuesSendNothing)
{
    start();
    // Drops the traffic of the start-up, which would otherwise count as frames caused by the
    // refused lines.
    sim->clear_received();
    const std::vector<std::string> refused = {
        "set Key Frame@Path@User1@Mon@Mon 1@Curve#Spline",
        "set CCR@CCR1@Spot CCR/Output@Auto@Auto Start#false",
        "set CCR@CCR1@Secondary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern#12345",
        "put Copy/Swap@Swap#4,2,26,0,3,26",
        "put Copy/Swap@Copy#10,0,0,0,0,0,0",
        "set Default@Keyer Default#12zz",
        "set Misc@Enable@Port Enable@Switcher@Remote1#On",
        "set Option@Effect@StatusReport#300",
        "put Copy Swap@Format Converter@Copy In#3,2,1",
        "set Key Frame@Path@M/E-1@All@Curve@Spline@Tens#x1",
    };
    for (const std::string &l : refused)
        say(l);
    // The round trip shows that the lines before it have been dealt with, so an empty frame list
    // means refused and not merely late.
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_TRUE(switcher_frames().empty());
    // The round trip went through the panel link; no other panel message.
    for (const procsim::Frame &f : sim->received()) {
        // Bytes 4 and 5 follow the panel's four-byte header and are 10 00 in a status report, so
        // this catches a StatusReport#300 that got through. The size check keeps shorter frames
        // from being read past their end.
        if (f.link == procsim::PANEL_LINK && f.payload.size() >= 6) {
            EXPECT_FALSE(f.payload[4] == 0x10 && f.payload[5] == 0x00) << procsim::to_hex(f.payload);
        }
    }
}

} // namespace
