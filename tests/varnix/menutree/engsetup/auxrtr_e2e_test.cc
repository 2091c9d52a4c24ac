// End to end on loopback: the aux and router assignment leaves and the
// router tally matrix with the simulated panel. The bus-name and router
// name lists reach a subscriber whole; an aux assignment reaches the panel
// and comes back as the panel reports it, while reports of the other aux
// boxes leave it alone; Tally Load takes a card directory with blanks and
// refuses directories off the card.
#include "tests/varnix/support/varnix_stack.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Both paths end in "@" so that leaf names can be appended.
const std::string AuxAssign = "Engineering Setup@Panel@Aux Assign@";
const std::string Router = "Engineering Setup@Router/Tally@Router@";

class AuxRtrEndToEnd : public varnix_stack::ClientStack {
protected:
    // Returns what follows the prefix in each matching line, in order of arrival and with
    // duplicates kept. It looks at everything collected in acc so far, so lines from before the
    // last command are included.
    std::vector<std::string> lines_with(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &l : lines_of(acc))
            if (l.compare(0, prefix.size(), prefix) == 0)
                out.push_back(l.substr(prefix.size()));
        return out;
    }
    // Counts panel frames by the start of their payload, so one prefix covers writes to different
    // buttons. The size is compared first because std::equal would otherwise read past the end of
    // a shorter payload.
    int panel_frames_with(const std::string &hex_prefix) const
    {
        procsim::Bytes p = hex_bytes(hex_prefix);
        int n = 0;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PANEL_LINK && f.payload.size() >= p.size() &&
                std::equal(p.begin(), p.end(), f.payload.begin()))
                n++;
        return n;
    }
};

} // namespace

TEST_F(AuxRtrEndToEnd, BusListComesWholeAfterKill)
{
    // A fatal failure inside start() leaves only start(); the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = AuxAssign + "Bus#";
    say("add " + AuxAssign + "Bus");
    // CCR2 is the last name of the list, so once it has arrived the names before it can be
    // counted.
    ASSERT_TRUE(line(path + "CCR2")) << acc << log();
    std::vector<std::string> got = lines_with(path);
    ASSERT_EQ(got.size(), 140u) << acc;
    EXPECT_EQ(got[0], "KILL");
    EXPECT_EQ(got[1], "EDPVW");
    // Indexes 64 and 65, and 128 and 129, lie on either side of the points where one pass ends and
    // the next begins. A name lost or sent twice there would shift the rest.
    EXPECT_EQ(got[64], "AUX63");
    EXPECT_EQ(got[65], "AUX64");
    EXPECT_EQ(got[128], "ME3 KEY3 FILL");
    EXPECT_EQ(got[129], "ME3 KEY3 SOURCE");
    EXPECT_EQ(got[139], "CCR2");
    for (const std::string &g : got)
        EXPECT_FALSE(g.empty());
}

TEST_F(AuxRtrEndToEnd, DestinationListGivesAllRouterNames)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = AuxAssign + "RTR Mode Set@List#";
    say("add " + AuxAssign + "RTR Mode Set@List");
    ASSERT_TRUE(line(path + "RTR1024")) << log();
    std::vector<std::string> got = lines_with(path);
    ASSERT_EQ(got.size(), 1024u);
    // The order is checked as well as the number: line n must hold name n, padded to four digits,
    // so 5 is RTR0005.
    for (int n = 1; n <= 1024; n++) {
        char name[16];
        snprintf(name, sizeof name, "RTR%04d", n);
        EXPECT_EQ(got[static_cast<size_t>(n - 1)], name);
    }
}

TEST_F(AuxRtrEndToEnd, AssignReachesThePanelAndComesBackForBoxTwoOnly)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = AuxAssign + "Assign#";
    say("add " + AuxAssign + "Assign");
    // Waits for the last button, so the opening list is complete before the first put.
    ASSERT_TRUE(line(path + "128,EDPVW")) << acc << log();
    say("put " + AuxAssign + "Assign#5,ME1 KEY1 FILL");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0A 90 03 02 05 00 80"))) << log();
    EXPECT_TRUE(line(path + "5,ME1 KEY1 FILL")) << acc << log();
    // Reports of aux boxes 0 and 1 for the same button leave box 2's list alone.
    say("put Option@Setup@Aux@Assign@0@5#7");
    say("put Option@Setup@Aux@Assign@1@5#8");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 07 00 0A 90 03 01 05 08"))) << log();
    ASSERT_TRUE(sync(fd, acc)) << log();
    // A later report for box 2 comes through.
    say("put " + AuxAssign + "Assign#6,AUX2");
    // A line that must not come can only be ruled out after something later has arrived; this one
    // serves as that mark.
    ASSERT_TRUE(line(path + "6,AUX2")) << acc << log();
    std::vector<std::string> got = lines_with(path);
    for (const std::string &g : got) {
        EXPECT_NE(g, "5,AUX7");
        EXPECT_NE(g, "5,AUX8");
    }
    // Refused puts send nothing.
    say("put " + AuxAssign + "Assign#129,AUX1");
    say("put " + AuxAssign + "Assign#5,aux1");
    say("put " + AuxAssign + "Shift Mode#Toggle");
    ASSERT_TRUE(sync(fd, acc)) << log();
    // The two frames are the accepted puts for buttons 5 and 6. The prefix ends with box 2, so the
    // writes to boxes 0 and 1 are not counted.
    EXPECT_EQ(panel_frames_with("00 04 00 08 00 0A 90 03 02"), 2);
    EXPECT_EQ(panel_frames_with("00 04 00 06 00 0A 90 04"), 0);
    EXPECT_NE(log().find("sys_enc_auxassign: illegal delegation number, [129]."), std::string::npos) << log();
    EXPECT_NE(log().find("sys_enc_auxassign: illegal bus name, [aux1]."), std::string::npos) << log();
    EXPECT_NE(log().find("sys_enc_auxshiftmode: illegal shift mode, [Toggle]."), std::string::npos) << log();
    // Has to come after the count of zero shift mode frames, which it would otherwise spoil.
    say("put " + AuxAssign + "Shift Mode#Hold");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 06 00 0A 90 04 00 02"))) << log();
}

TEST_F(AuxRtrEndToEnd, RouterAssignAndMatrixReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // 1000 is 03 E8, and "true" sets the top bit, which gives 83 E8.
    say("put " + AuxAssign + "RTR Mode Set@Assign#5,1000,true");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 08 00 0A 90 3A 00 05 83 E8"))) << log();
    // One put leads to five frames. The size 128x64 is split over two of them, as 00 80 and 00 40.
    say("put " + Router + "Matrix#SWR1, 128x64, 1, 1, 2");
    for (const char *m : {"00 04 00 05 00 0C 81 00 02", "00 04 00 06 00 0C 81 01 00 80", "00 04 00 06 00 0C 81 02 00 40",
                          "00 04 00 06 00 0C 81 03 00 01", "00 04 00 06 00 0C 81 04 00 01"})
        EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes(m))) << m << log();
    say("put Option@Setup@Router@SWR2@Xpt Control@138#false");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 06 00 0C 84 10 8A 01"))) << log();
}

TEST_F(AuxRtrEndToEnd, TallyLoadTakesACardDirectoryWithBlanks)
{
    root.stand_in_tool("/usr/local/sbin/loadfeed");
    // The three files have different contents, so the text found in /mnt/data at the end tells
    // which one was kept.
    root.write("/mnt/usb/my card/tallyinit.dat", "put " + Router + "Name Grop Assign#3\n");
    root.write("/mnt/data/tallyinit.dat", "old\n");
    root.write("/mnt/data/x/tallyinit.dat", "other\n");
    ASSERT_NO_FATAL_FAILURE(start());
    // Off the card: refused, nothing fed or kept.
    say("put " + Router + "Tally Load#/mnt/data/x/");
    // This path begins on the card but leads to /mnt/data/x/, so comparing only its beginning
    // would let it through.
    say("put " + Router + "Tally Load#/mnt/usb/../data/x/");
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_NE(log().find("commandsetup_enc_execload: illegal directory, [/mnt/data/x/]."), std::string::npos)
        << log();
    EXPECT_NE(log().find("commandsetup_enc_execload: illegal directory, [/mnt/usb/../data/x/]."), std::string::npos)
        << log();
    EXPECT_EQ(root.read("/mnt/data/tallyinit.dat"), "old\n");
    EXPECT_FALSE(root.exists("/var/tmp/loadfeed.calls"));
    // On the card, with blanks in the directory: fed and kept whole.
    say("put " + Router + "Tally Load#/mnt/usb/my card/");
    // The blank after the path makes sure that the whole name was passed on, not a piece cut off
    // at the blank in "my card".
    EXPECT_TRUE(testsupport::wait_until(
        [&] {
            return root.exists("/var/tmp/loadfeed.calls") &&
                   root.read("/var/tmp/loadfeed.calls").find(root.at("/mnt/usb/my card/tallyinit.dat") + " ") !=
                       std::string::npos;
        },
        testsupport::kWaitMs))
        << log();
    // Waited for separately, because a recorded call of the tool does not show that the copy is
    // finished.
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return root.read("/mnt/data/tallyinit.dat") == "put " + Router + "Name Grop Assign#3\n"; },
        testsupport::kWaitMs));
}
