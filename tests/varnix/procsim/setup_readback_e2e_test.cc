// The switcher's set-up items on loopback: each is set through the text
// port, goes to the simulated switcher, comes back in its report and reads
// back with the value set, through the switcher mirror. An item that has no
// place in the mirror reads back nothing or "--".
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SetupItemReadBack : public varnix_stack::ClientStack {
protected:
    // Reads path until the line path#value comes; false (with what came)
    // when it does not. A read is answered from the switcher mirror, which
    // holds the item's earlier value until the switcher's report of the
    // write has come: the row is read again until the value set shows.
    bool reads(const std::string &path, const std::string &value, std::string *seen)
    {
        std::string got;
        bool ok = false;
        for (int waited = 0; !ok && waited < testsupport::kWaitMs; waited += 500) {
            say("read " + path);
            ok = line_seen(fd, got, path + "#" + value, 500);
        }
        *seen = got;
        return ok;
    }
};

struct ItemCase {
    const char *path; // below "Engineering Setup@Switcher@", or from the top with top

    const char *put;  // the value set
    const char *read; // the value read back
    bool top = false;
};

// Items by address: 0x11 (inputs, outputs, links, user configurations),
// 0x12 (M/E output, program and key-preview set-up, side flags), 0x51
// (effects processors' SDI assignment) and 0x02 (safe title), the first
// and the last index of each where the tree has several.
const ItemCase Cases[] = {
    {"Input@1@Input Phase Adjust", "-3", "-3"},                       // 0x11/0x0A
    {"Input@129@Input Phase Adjust", "16", "16"},                     //
    {"Input@1@Through Mode", "true", "true"},                         // 0x11/0x0B
    {"Input@129@Through Mode", "true", "true"},                       //
    {"Output@V Blank/Through@1@Through Mode", "N/A", "N/A"},          // 0x11/0x0D
    {"Output@V Blank/Through@48@Through Mode", "N/A", "N/A"},         //
    {"Output@V Blank/Through@2@V Blank Mask", "41", "41"},            // 0x11/0x0E
    {"Output@V Blank/Through@48@V Blank Mask", "20", "20"},           //
    {"Link@Key Link@Set@0", "4,5,6", "4,5,6"},                        // 0x11/0x2D
    {"Link@Key Link@Set@31", "1,2,3", "1,2,3"},                       //
    {"Config@User1-8 Config@User1", "110,113", "110,113"},            // 0x11/0x60
    {"Config@User1-8 Config@User8", "117,110,107", "117,110,107"},    //
    {"Config@M/E Output Assign@P/P@Out1", "SUB CLEAN", "SUB CLEAN"},  // 0x12/0x0B
    {"Config@M/E Output Assign@M/E-3@Out6", "SUB CLEAN", "SUB CLEAN"}, //
    {"Config@PGM Config@Bkgd@P/P PGM1", "BkgdB", "BkgdB"},            // 0x12/0x0C
    {"Config@PGM Config@Bkgd@M/E-3 K-PVW3", "Sub Clean", "Sub Clean"}, //
    {"Config@PGM Config@Key1@P/P PGM1", "Enable", "Enable"},          // 0x12/0x0D
    {"Config@PGM Config@Key4@M/E-3 K-PVW3", "Link", "Link"},          //
    {"Config@K-PVW Config@Mode@P/P K-PVW1", "Key", "Key"},            // 0x12/0x0E
    {"Config@K-PVW Config@Mode@M/E-3 K-PVW3", "Key", "Key"},          //
    {"Config@Side Flags@Aspect", "1,4:3", "1,4:3"},                   // 0x12/0x15
    {"Config@Side Flags@Aspect", "128,4:3", "128,4:3"},               //
    {"Device Interface@VQE Type Setting@VQE SDI Interface@Set@0@0", "7", "7"},  // 0x51
    {"Device Interface@VQE Type Setting@VQE SDI Interface@Set@1@23", "9", "9"}, //
    {"Output@Safe Title@1@Safe Title", "true", "true"},               // 0x02/0x00
    {"Output@Safe Title@48@Box1", "true", "true"},                    // 0x02/0x01
    {"Output@Safe Title@1@Box1 Adjust", "14:9", "14:9"},              // 0x02/0x02
    {"Output@Safe Title@48@Box2", "true", "true"},                    // 0x02/0x03
    {"Output@Safe Title@48@Box2 Adjust", "14:9", "14:9"},             // 0x02/0x04
    {"Output@Safe Title@1@Cross", "true", "true"},                    // 0x02/0x05
    {"Output@Safe Title@48@Grid", "true", "true"},                    // 0x02/0x07
    {"Output@Safe Title@1@Grid Adjust", "16:9", "16:9"},              // 0x02/0x08
    {"Output@Safe Title@48@Grid Size", "85.00", "85.00"},             // 0x02/0x09
    {"Output@Safe Title@1@Box1@Box Size", "70.00", "70.00"},          // 0x02/0x80
    {"Output@Safe Title@48@Box2@Box Size", "60.00", "60.00"},         // 0x02/0x81
    {"Misc@Safe Title@1@Safe Title", "true", "true", true},           // 0x02/0x06
    {"Misc@Safe Title@49@Safe Title", "true", "true", true},          //
};

TEST_F(SetupItemReadBack, EachItemReadsBackTheValueSet)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string root = "Engineering Setup@Switcher@";
    for (const ItemCase &c : Cases) {
        const std::string path = (c.top ? "" : root) + c.path;
        say("put " + path + "#" + c.put);
        std::string seen;
        EXPECT_TRUE(reads(path, c.read, &seen)) << path << " read back:\n" << seen;
    }
    EXPECT_EQ(log().find("No function available"), std::string::npos) << log();
}

// The GPI, M/E and key links as the switcher leaves the factory (no link
// set): a subscription is answered with their start values, and the bus mask's
// 122 lines are told once, not again at every pass.
TEST_F(SetupItemReadBack, LinkItemsAnswerWithTheirStartValues)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string L = "Engineering Setup@Switcher@Link@";
    const struct {
        const char *row, *value;
    } Starts[] = {
        {"GPI Link@Link List@1", "0,0,0,0,0,0,0,0"},
        {"GPI Link@Link List@8", "0,0,0,0,0,0,0,0"},
        {"GPI Link@Delay@1", "0"},
        {"GPI Link@Delay@8", "0"},
        {"GPI Link@Re-Entry Enable", "Enable"},
        {"M/E Link@Set@0", "255,255,1"},
        {"M/E Link@Set@7", "255,255,1"},
        {"Key Link@Set@0", "255,255,1"},
        {"Key Link@Set@31", "255,255,1"},
    };
    std::string acc;
    for (const auto &c : Starts) {
        say("add " + L + c.row);
        EXPECT_TRUE(line_seen(fd, acc, L + c.row + "#" + c.value)) << c.row << ":\n" << acc;
    }
    const std::string mask = L + "GPI Link@Link Bus Select@2#";
    say("add " + L + "GPI Link@Link Bus Select@2");
    ASSERT_TRUE(line_seen(fd, acc, mask + "122,Disable")) << acc;
    // Two changes told after the mask: at least one whole pass of the
    // subscriptions has run since the pass that told it. The delay goes
    // big-endian to the switcher and comes back through the mirror.
    say("put " + L + "GPI Link@Delay@1#7");
    ASSERT_TRUE(line_seen(fd, acc, L + "GPI Link@Delay@1#7")) << acc;
    say("put " + L + "GPI Link@Delay@1#300");
    ASSERT_TRUE(line_seen(fd, acc, L + "GPI Link@Delay@1#300")) << acc;
    size_t told = 0;
    for (const std::string &l : lines_of(acc))
        told += l == mask + "1,Disable";
    EXPECT_EQ(told, 1u) << "the bus mask is told again and again";
    // A bus enabled is told with the mask's other buses.
    say("put " + L + "GPI Link@Link Bus Select@2#5,Enable");
    EXPECT_TRUE(line_seen(fd, acc, mask + "5,Enable")) << acc;
}

} // namespace
