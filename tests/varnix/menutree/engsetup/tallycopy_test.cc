// Tally Copy: the copy set list, New (free sets found upwards, held until
// the panel reports them), Modify, Delete, the Option row and the hook.
#include "tests/varnix/support/tally_kit.h"
#include "varnix/core/initread.h"

namespace {

using tally_kit::Lines;
using tally_kit::rtally;
using tally_kit::Subscribed;

class TallyCopy : public tally_kit::Fixture {};

std::string copy_write(unsigned set, unsigned from, unsigned to)
{
    return "00 04 00 0A 00 0C 93 00 " + tally_kit::be16(set) + " " + tally_kit::be16(from) + " " + tally_kit::be16(to);
}

TEST_F(TallyCopy, NewRunsOverFreeSets)
{
    // Sets 0 and 2 are in use.
    tally_kit::tally_report(0x1300, {0, 0, 0, 5, 0, 6});
    tally_kit::tally_report(0x1300, {0, 2, 0, 7, 0, 8});
    auto w = rtally(CMDID_PUT, "Tally Copy@New#1, 257, 300");
    EXPECT_EQ(w.result, 0);
    ASSERT_EQ(w.messages.size(), 257u);
    EXPECT_EQ(w.messages[0], copy_write(1, 1, 300));
    EXPECT_EQ(w.messages[1], copy_write(3, 2, 301));
    EXPECT_EQ(w.messages[256], copy_write(258, 257, 556));

    clear();
    w = rtally(CMDID_PUT, "Tally Copy@New#1, 258, 300");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(logged("sys_enc_tally_copy_new: too much won't be accepted, srcfrom = [1], srcto = [258]."));
    EXPECT_TRUE(logged("sys_enc_tally_copy_new: the number of acceptable command is [256]."));
}

TEST_F(TallyCopy, NewHoldsSetsUntilReported)
{
    auto a = rtally(CMDID_PUT, "Tally Copy@New#1,2,10");
    EXPECT_EQ(a.messages, (Lines{copy_write(0, 1, 10), copy_write(1, 2, 11)}));
    // Sent again before the panel answered: the sets are taken.
    auto b = rtally(CMDID_PUT, "Tally Copy@New#5,5,20");
    EXPECT_EQ(b.messages, (Lines{copy_write(2, 5, 20)}));
    // The panel reports set 1 free: it may be used again.
    tally_kit::tally_report(0x1300, {0, 1, 0xFF, 0xFF, 0xFF, 0xFF});
    auto c = rtally(CMDID_PUT, "Tally Copy@New#6,6,30");
    EXPECT_EQ(c.messages, (Lines{copy_write(1, 6, 30)}));
}

// Copy sets held for a New the panel never answered are free again once
// the panel link is lost.
TEST_F(TallyCopy, HeldSetsFreedWhenThePanelLinkIsLost)
{
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Copy@New#1,2,10").messages, (Lines{copy_write(0, 1, 10), copy_write(1, 2, 11)}));
    initial_read_reset(1); // what the loss of the panel link runs
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Copy@New#5,5,20").messages, (Lines{copy_write(0, 5, 20)}));
}

TEST_F(TallyCopy, NewRunsOutOfSets)
{
    for (unsigned s = 0; s < 1022; s++)
        sys_dec_tally_copy_tally(s, 1, 2);
    auto w = rtally(CMDID_PUT, "Tally Copy@New#1,5,10");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Lines{copy_write(1022, 1, 10), copy_write(1023, 2, 11)}));
    clear();
    w = rtally(CMDID_PUT, "Tally Copy@New#1,5,10");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
}

TEST_F(TallyCopy, RefusedValues)
{
    struct Row {
        const char *path;
        const char *log;
    };
    const Row rows[] = {
        {"New#1025,1025,1", "sys_enc_tally_copy_new: illegal parameter for source, from = [1025], to = [1025]."},
        {"New#5,4,1", "sys_enc_tally_copy_new: illegal parameter for source, from = [5], to = [4]."},
        {"New#1,2", "sys_enc_tally_copy_new: illegal parameter for source"},
        {"New#1000,1024,1010", "sys_enc_tally_copy_new: illegal parameter for dest., from = [1010], to = [1034]."},
        {"Modify#1025,1,1",
         "sys_enc_tally_copy_modify: illegal parameter for modify, copyset = [1024], from = [1], to = [1]."},
        {"Modify#0,1,1", "sys_enc_tally_copy_modify: illegal parameter for modify"},
        {"Modify#1,1025,1", "sys_enc_tally_copy_modify: illegal parameter for modify, copyset = [0], from = [1025]"},
        {"Modify#1,1", "sys_enc_tally_copy_modify: illegal parameter for modify"},
        {"Delete#1025", "sys_enc_tally_copy_delete: illegal parameter for copyset = [1024]"},
        {"Delete#0", "sys_enc_tally_copy_delete: illegal parameter for copyset"},
        {"Delete#x", "sys_enc_tally_copy_delete: illegal parameter for copyset"},
    };
    for (const Row &r : rows) {
        clear();
        auto w = rtally(CMDID_PUT, std::string("Tally Copy@") + r.path);
        EXPECT_EQ(w.result, -1) << r.path;
        EXPECT_TRUE(w.messages.empty()) << r.path;
        EXPECT_TRUE(logged(r.log)) << r.path << "\n" << logtext();
    }
    // Further fields of New are ignored.
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Copy@New#1,1,3,99").messages, (Lines{copy_write(0, 1, 3)}));
    for (int verb : {CMDID_ADD, CMDID_GET, CMDID_READ, CMDID_ASSIGN, CMDID_INITREAD})
        for (const char *leaf : {"New#1,1,1", "Modify#1,1,1", "Delete#1"})
            EXPECT_EQ(rtally(verb, std::string("Tally Copy@") + leaf).result, -1) << leaf;
}

TEST_F(TallyCopy, ModifyAndDelete)
{
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Copy@Delete#1024").messages, (Lines{copy_write(1023, 0xFFFF, 0xFFFF)}));
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Copy@Modify#3 , 4 5").messages, (Lines{copy_write(2, 4, 5)}));
}

TEST_F(TallyCopy, ListOfSets)
{
    Subscribed s(tally_kit::rtally_walk, "Tally Copy@List", "RT@Tally Copy@List");
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL"}));
    tally_kit::tally_report(0x1300, {0x03, 0xFF, 0x00, 0x05, 0x05, 0xDC});
    tally_kit::tally_report(0x1300, {0x00, 0x01, 0x00, 0x07, 0xFF, 0xFF});
    std::string v;
    EXPECT_EQ(s.pass(&v), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL", "2,7,IN007,65535,--", "1024,5,IN005,1500,--"}));
    EXPECT_EQ(v, "1024,5,IN005,1500,--");
    EXPECT_EQ(s.pass(), 1);
    EXPECT_TRUE(s.lines().empty());
    EXPECT_EQ(sys_dec_tally_copy_tally(1024, 1, 1), -1);
}

TEST_F(TallyCopy, OptionCopyRow)
{
    auto w = tally_kit::option(CMDID_PUT, "Tally@Copy#1023,5,6");
    EXPECT_EQ(w.messages, (Lines{copy_write(1023, 5, 6)}));
    w = tally_kit::option(CMDID_READ, "Tally@Copy#7");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 06 00 0C 13 00 00 07"}));
    gInitReadLoop = 0;
    w = tally_kit::option(CMDID_INITREAD, "Tally@Copy#0");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 06 00 0C 13 00 00 00"}));
    EXPECT_EQ(gInitReadLoop, 1024);
    EXPECT_EQ(tally_kit::option(CMDID_ASSIGN, "Tally@Copy#7").messages, (Lines{"00 04 00 04 00 0C 93 00"}));
    EXPECT_EQ(tally_kit::option(CMDID_PUT, "Tally@Copy#1024,5,6").result, -1);
    EXPECT_EQ(tally_kit::option(CMDID_LASTREF, "Tally@Copy#1").result, -1);
}

} // namespace
