// The first generation's Reposition and Lock pages: the commands their
// buttons carry for the selected channel, in and out of pair mode, and
// the new channel's commands after a processor box is touched.
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Joins command slot k and its argument with '#', the form in which notifications are written
// here, and leaves the '#' out when the argument is empty. An id without a button gives "(none)",
// so an expectation fails with readable text instead of following a null pointer.
std::string command(int id, int k = 0)
{
    const ButtonEntry *b = BT_Find(id);
    if (!b)
        return "(none)";
    std::string c = b->command[k];
    if (b->argument[k][0])
        c += std::string("#") + b->argument[k];
    return c;
}

const std::string Repos = "Frame Mem@Reposition/Lock@Reposition@Reposition@";

class FmReposLockPages : public fm_kit::FmTest {};

TEST_F(FmReposLockPages, RepositionAddressesTheChannelAndInPairModeTheOddOne)
{
    show_fm(fm_fmem_reposlock_repos, 0x21310000, bt_fmem_reposlock_repos, nullptr, NB_Non, &pc_fmem_reposlock_repos);
    // Select names the pair and the touch then picks one channel of it, so the order of these two
    // steps decides that FM4 is selected.
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    touch(150, 180); // FM4
    EXPECT_EQ(command(33), Repos + "FM4#Normal");
    // Slot 1 of the same button enables the processor belonging to the channel: FM4, the second of
    // its pair, goes with PROC2, and FM3 below with PROC1.
    EXPECT_EQ(command(33, 1), "Frame Mem@Edit@Composite@Edit Enable@PROC2#true");
    EXPECT_EQ(command(34), Repos + "FM4#Black & White");
    EXPECT_EQ(command(35), Repos + "Center@FM4#*");
    // Pair mode with FM4 selected: FM3 and PROC1.
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    EXPECT_EQ(command(33), Repos + "FM3#Normal");
    EXPECT_EQ(command(33, 1), "Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
    EXPECT_EQ(command(35), Repos + "Center@FM3#*");
}

TEST_F(FmReposLockPages, PositionKnobsAddressTheSelectedChannelEvenInPairMode)
{
    show_fm(fm_fmem_reposlock_repos, 0x21310000, bt_fmem_reposlock_repos, nullptr, NB_Non, &pc_fmem_reposlock_repos);
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    touch(150, 180); // FM4
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    // The lines sent so far are dropped, so that the list read after the touch holds the answer to
    // Normal alone.
    sent();
    touch(112 + 42, 360 + 32); // Normal takes the knob column
    std::vector<std::string> lines = sent();
    bool h = false, v = false;
    for (const std::string &l : lines) {
        // A substring search leaves room for whatever stands before the path and after the
        // channel, and the two flags make the order of H and V irrelevant.
        h = h || l.find(Repos + "Position H@FM4") != std::string::npos;
        v = v || l.find(Repos + "Position V@FM4") != std::string::npos;
    }
    EXPECT_TRUE(h) << ::testing::PrintToString(lines);
    EXPECT_TRUE(v) << ::testing::PrintToString(lines);
}

TEST_F(FmReposLockPages, LockFollowsThePairAndStaysUsableInDualLink)
{
    // Dual-processor dual link.
    DEV_Swr[0] = {};
    // This flag, with the one switcher registered below, makes the dual-link query true; the
    // ASSERT stops the test if that no longer holds.
    DEV_Swr[0].funclist[31] = 1;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    ASSERT_TRUE(isDualProc_DualLink());
    show_fm(fm_fmem_reposlock_lock, 0x21320000, bt_fmem_reposlock_lock, nullptr, NB_Non, &pc_fmem_reposlock_lock);
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM7&8");
    touch(150, 180); // FM8
    EXPECT_EQ(command(33), "Frame Mem@Reposition/Lock@Lock@Lock@FM8#Normal");
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    EXPECT_EQ(command(33), "Frame Mem@Reposition/Lock@Lock@Lock@FM7#Normal");
    EXPECT_EQ(BT_Find(33)->state, 0) << "never disabled by the page";
    // The device table, pointer and count are globals that outlive the test, so they go back to
    // empty for the tests that follow.
    DEV_Swr[0] = {};
    DEV_MySwr[0] = nullptr;
    SYS_MySwrMax = 0;
}

} // namespace
