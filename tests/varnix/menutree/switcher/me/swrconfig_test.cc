// Switcher configuration set-up: the M/E configuration and output leaves,
// program and key-preview set-up by bus, the three list leaves, side flags,
// user configurations and the rows of the branch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/engsetup_swr_kit.h"
#include "varnix/menutree/switcher/me/misc_leaves.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

using namespace engsetup_swr_kit;

// Checks what the Config branch sends for a path and a text, and which lines its list leaves give
// once the switcher reports. walk() turns a command into messages; report() fills the mirror, and
// value_of() with lines() reads the text of a subscription made from an ADD walk. TallyMode and
// the mirror are shared between tests, so the fixture resets around each test and a test starts
// from a mirror in which nothing was reported.
class SwrConfig : public testing::Test {
protected:
    void SetUp() override
    {
        reset();
        record();
    }
    void TearDown() override
    {
        // Some list tests end with TallyMode at 1; left so, the next test would get full lists
        // instead of changed lines.
        TallyMode = 0;
        reset();
    }
};

// One command and what must come of it. An empty messages list means a refusal, checked as -1 with
// no message, so result counts for accepted rows only, such as the relative width that answers 1.
struct EncRow {
    int cmdid;
    std::string path;
    std::string value;
    std::vector<std::string> messages; // empty: refused
    int result = 0;
};

class SwrConfigEnc : public SwrConfig, public testing::WithParamInterface<EncRow> {};

TEST_P(SwrConfigEnc, Messages)
{
    const EncRow &row = GetParam();
    // The prefix is added here, so the path in a row starts below Config.
    Walk w = walk(row.cmdid, "Config@" + row.path, row.value);
    if (row.messages.empty()) {
        EXPECT_EQ(w.result, -1) << row.path << "#" << row.value;
        EXPECT_TRUE(w.messages.empty());
    } else {
        EXPECT_EQ(w.result, row.result) << row.path << "#" << row.value;
        EXPECT_EQ(w.messages, row.messages) << row.path << "#" << row.value;
    }
}

// A message is 01 03, a count of the bytes that follow, then address and data: in 01 03 05 20 92
// 0A 02 03 the count covers the five bytes from 20 on. Reads clear bit 7 of the command, 0x12 for
// 0x92, and carry no value. Buses are not numbered in one run: PGM1 is 0, K-PVW1 is 6, PGM5 is
// 0x0D. For Aspect, 12,4:3 gives start 00 0C, count 01 and flag 01, while a read asks for 128
// flags from 1 on.
INSTANTIATE_TEST_SUITE_P(
    Rows, SwrConfigEnc,
    testing::Values(
        EncRow{CMDID_PUT, "M/E Config@M/E-2", "DSK", {"01 03 05 20 92 0A 02 03"}},
        EncRow{CMDID_READ, "M/E Config@M/E-2", "", {"01 03 04 20 12 0A 02"}},
        EncRow{CMDID_PUT, "M/E Config@P/P", "Multi Program 2", {"01 03 05 20 92 0A 00 04"}},
        EncRow{CMDID_ASSIGN, "M/E Config@PGM/PST", "", {"01 03 04 20 92 0A 00"}},
        EncRow{CMDID_PUT, "M/E Config@M/E-1", "dsk", {}},
        EncRow{CMDID_LOGIN, "M/E Config@M/E-1", "", {}},
        EncRow{CMDID_FIRSTREF, "M/E Config@M/E-1", "", {}},
        EncRow{CMDID_DEFAULT, "M/E Config@M/E-1", "", {}},
        EncRow{CMDID_PUT, "M/E Output Assign@M/E-3@Out6", "SUB CLEAN", {"01 03 06 20 92 0B 03 05 14"}},
        EncRow{CMDID_GET, "M/E Output Assign@P/P@Out1", "", {"01 03 05 20 12 0B 00 00"}},
        EncRow{CMDID_PUT, "M/E Output Assign@P/P@Out1", "PGM7", {}},
        // Key set-up by bus: key previews take Link/On/Off, programs Enable/Disable.
        EncRow{CMDID_PUT, "PGM Config@Key2@M/E-1 K-PVW1", "Link", {"01 03 07 20 92 0D 01 06 02 02"}},
        EncRow{CMDID_PUT, "PGM Config@Key2@M/E-1 K-PVW1", "Off", {"01 03 07 20 92 0D 01 06 02 00"}},
        EncRow{CMDID_PUT, "PGM Config@Key2@M/E-1 K-PVW1", "Enable", {}},
        EncRow{CMDID_PUT, "PGM Config@Key2@M/E-1 PGM5", "Enable", {"01 03 07 20 92 0D 01 0D 02 01"}},
        EncRow{CMDID_PUT, "PGM Config@Key2@M/E-1 PGM5", "Link", {}},
        EncRow{CMDID_GET, "K-PVW Config@Key4@P/P-3 K-PVW3", "", {"01 03 06 20 12 0D 00 08 04"}},
        EncRow{CMDID_PUT, "PGM Config@Bkgd@M/E-2 PGM6", "Sub Clean", {"01 03 06 20 92 0C 02 0E 05"}},
        EncRow{CMDID_PUT, "PGM Config@Bkgd@DSK PGM1", "BkgdB", {"01 03 06 20 92 0C 00 00 01"}},
        EncRow{CMDID_PUT, "PGM Config@Bkgd@DSK PGM1", "Bkgd2", {}},
        EncRow{CMDID_PUT, "PGM Config@Bkgd@Bkgd3@Bkgd2", "18", {"01 03 06 20 92 0F 00 01 12"}},
        EncRow{CMDID_PUT, "PGM Config@Bkgd@Bkgd3@Bkgd2", "19", {}},
        EncRow{CMDID_PUT, "K-PVW Config@Mode@DSK K-PVW2", "Key", {"01 03 06 20 92 0E 00 07 01"}},
        // Side flags.
        EncRow{CMDID_PUT, "Side Flags@Aspect", "12,4:3", {"01 03 07 20 92 15 00 0C 01 01"}},
        EncRow{CMDID_PUT, "Side Flags@Aspect", "12,16:9", {"01 03 07 20 92 15 00 0C 01 00"}},
        EncRow{CMDID_PUT, "Side Flags@Aspect", "128,anything", {"01 03 07 20 92 15 00 80 01 01"}},
        EncRow{CMDID_PUT, "Side Flags@Aspect", "129,4:3", {}},
        EncRow{CMDID_PUT, "Side Flags@Aspect", "12", {}},
        EncRow{CMDID_GET, "Side Flags@Aspect", "", {"01 03 06 20 12 15 00 01 80"}},
        EncRow{CMDID_ASSIGN, "Side Flags@Aspect", "", {"01 03 06 20 92 15 00 01 80"}},
        EncRow{CMDID_PUT, "Side Flags@Width@M/E1@Left", "diff -3", {"01 03 07 20 92 16 01 01 FF FD"}, 1},
        EncRow{CMDID_GET, "Side Flags@Width@P/P@All", "", {"01 03 05 20 12 1E 00 04"}},
        EncRow{CMDID_GET, "Side Flags@Width@Right", "", {"01 03 05 20 12 1E 00 02"}},
        EncRow{CMDID_PUT, "Side Flags@Auto Crop", "ON", {"01 03 04 20 92 18 01"}},
        // User configurations.
        EncRow{CMDID_PUT, "User1-8 Config@User3", "46,0", {"01 03 06 20 91 60 07 2E 00"}},
        EncRow{CMDID_PUT, "User1-8 Config@User8", "117,110,107", {"01 03 07 20 91 60 0C 75 6E 6B"}},
        EncRow{CMDID_PUT, "User1-8 Config@User3", "45", {}},
        EncRow{CMDID_PUT, "User1-8 Config@User3", "46,108", {}},
        EncRow{CMDID_PUT, "User1-8 Config@User3", "", {}},
        EncRow{CMDID_GET, "User1-8 Config@User1", "", {"01 03 04 20 11 60 05"}},
        // Plain leaves.
        EncRow{CMDID_PUT, "Logical M/E Assign", "case2", {"01 03 04 20 91 01 02"}},
        EncRow{CMDID_PUT, "Switching Timing", "Field 2", {"01 03 04 20 91 00 02"}},
        EncRow{CMDID_PUT, "Editor IF", "YRZ-1444", {"01 03 04 20 92 1B 01"}},
        EncRow{CMDID_PUT, "MP2 Re-Entry", "true", {"01 03 04 20 BD 01 01"}},
        EncRow{CMDID_PUT, "VQE Config@M/E-2@8", "On", {"01 03 05 20 D3 02 07 01"}},
        EncRow{CMDID_PUT, "3D Config@Input Link@L/R Input Exchange@80", "true", {"01 03 05 20 BF 02 4F 01"}},
        EncRow{CMDID_GET, "3D Config@FM Output Link@4", "", {"01 03 04 20 3F 03 03"}},
        // Lists answer add, remove, read and initread only.
        EncRow{CMDID_GET, "M/E Output Assign@List", "", {}},
        EncRow{CMDID_PUT, "PGM Config@List", "x", {}},
        EncRow{CMDID_GET, "K-PVW Config@List", "", {}}));

// An absolute width goes out under 0x1E, the 0x16 of the relative row in the table with 0x08
// added, and answers 0 where the relative one answers 1. The size is three header bytes plus the
// seven they count.
TEST_F(SwrConfig, WidthAbsolutePutMarksCmd2)
{
    Walk w = walk(CMDID_PUT, "Config@Side Flags@Width@M/E3@All", "10");
    ASSERT_EQ(w.raw.size(), 1u);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.raw[0][5], 0x1E);
    EXPECT_EQ(w.raw[0].size(), 10u);
}

TEST_F(SwrConfig, UserConfigLogs)
{
    nb_kit::TestLog log;
    Log_SetLevel(0);
    // 46 is accepted, as the row 46,0 shows, so the log must name the second number and not the
    // whole text.
    walk(CMDID_PUT, "Config@User1-8 Config@User3", "46,45");
    EXPECT_TRUE(log.has("ktr_enc_setup_userconfig: could not found [45]."));
}

// The list lines: one per M/E (or M/E and bus) in order; in tally mode every
// line is sent, with every value read from the mirror (a value the switcher
// never reported reads as zero).
TEST_F(SwrConfig, MeOutputListLines)
{
    Walk add = walk(CMDID_ADD, "Config@M/E Output Assign@List");
    // Four M/Es with six outputs each make 24 reads, the output running fastest: message 7 is 1 *
    // 6 + 1, so M/E 1, output index 1.
    ASSERT_EQ(add.messages.size(), 24u);
    EXPECT_EQ(add.messages[7], "01 03 05 20 12 0B 01 01");
    nb_kit::Subscription s;
    watch(s, add);
    int r = 0;
    value_of(s, &r);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(lines().empty());
    TallyMode = 1;
    std::string v = value_of(s);
    EXPECT_FALSE(v.empty());
    EXPECT_EQ(lines(), (Texts{"P/P,PGM1,PGM1,PGM1,PGM1,PGM1,PGM1", "M/E-1,PGM1,PGM1,PGM1,PGM1,PGM1,PGM1",
                              "M/E-2,PGM1,PGM1,PGM1,PGM1,PGM1,PGM1", "M/E-3,PGM1,PGM1,PGM1,PGM1,PGM1,PGM1"}));
    // Outside tally mode only the line of an item that changed: an output
    // the switcher reports.
    TallyMode = 0;
    // A pass between the two modes, so that the line found after the report comes from that report
    // and not from the full list above.
    value_of(s);
    // M/E 2, output index 3, source 7: the fourth value of the M/E-2 line becomes K-PVW2 and the
    // other five stay at zero, PGM1.
    report(1, {0x20, 0x12, 0x0B, 2, 3, 7});
    value_of(s);
    EXPECT_EQ(lines(), (Texts{"M/E-2,PGM1,PGM1,PGM1,K-PVW2,PGM1,PGM1"}));
}

TEST_F(SwrConfig, PgmListNamesDependOnDskMode)
{
    Walk add = walk(CMDID_ADD, "Config@PGM Config@List");
    // Sixteen outputs, four on each of four M/Es, first ask for their background and then for four
    // keys each: 16 + 16 * 4 = 80. The key reads therefore start at index 16, and keys count from
    // 1.
    ASSERT_EQ(add.messages.size(), 80u);
    EXPECT_EQ(add.messages[0], "01 03 05 20 12 0C 00 00");
    EXPECT_EQ(add.messages[16], "01 03 06 20 12 0D 00 00 01");
    EXPECT_EQ(add.messages[79], "01 03 06 20 12 0D 03 03 04");
    nb_kit::Subscription s;
    watch(s, add);
    TallyMode = 1;
    value_of(s);
    Texts t = lines();
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[0], "P/P PGM1,BkgdA,Disable,Disable,Disable,Disable");
    EXPECT_EQ(t[5], "M/E-1 PGM2,BkgdA,Disable,Disable,Disable,Disable");
    EXPECT_EQ(t[15], "M/E-3 PGM4,BkgdA,Disable,Disable,Disable,Disable");
    report(1, {0x20, 0x12, 0x0A, 0, 3});
    EXPECT_EQ(is_meconfig_dskmode(0), 1);
    EXPECT_EQ(ktr_read_programoutputmode(0), 3);
    value_of(s);
    t = lines();
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[0], "DSK PGM1,Bkgd1,Disable,Disable,Disable,Disable");
    EXPECT_EQ(t[4], "M/E-1 PGM1,BkgdA,Disable,Disable,Disable,Disable");
    // Outside tally mode the line of an output whose items the switcher
    // reports: M/E-1 PGM2 with its background bus and keys 1 and 2.
    TallyMode = 0;
    value_of(s);
    // Three separate reports belong to one output and must end up in one line. Key 2 is reported
    // as 0 and reads Disable, just like keys 3 and 4, which were not reported.
    report(1, {0x20, 0x12, 0x0C, 1, 1, 1});
    report(1, {0x20, 0x12, 0x0D, 1, 1, 1, 1});
    report(1, {0x20, 0x12, 0x0D, 1, 1, 2, 0});
    value_of(s);
    EXPECT_EQ(lines(), (Texts{"M/E-1 PGM2,BkgdB,Enable,Disable,Disable,Disable"}));
}

TEST_F(SwrConfig, KpvwListKeepsBuses6And7)
{
    Walk add = walk(CMDID_ADD, "Config@K-PVW Config@List");
    // Two preview buses on each of four M/Es give 8 mode reads, 8 background reads and 32 key
    // reads, which puts the blocks at 0, 8 and 16. The bus byte starts at 6, so buses 6 and 7 must
    // be matched to the two lines of an M/E.
    ASSERT_EQ(add.messages.size(), 48u);
    EXPECT_EQ(add.messages[0], "01 03 05 20 12 0E 00 06");
    EXPECT_EQ(add.messages[8], "01 03 05 20 12 0C 00 06");
    EXPECT_EQ(add.messages[16], "01 03 06 20 12 0D 00 06 01");
    nb_kit::Subscription s;
    watch(s, add);
    TallyMode = 1;
    value_of(s);
    Texts t = lines();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "P/P K-PVW1,Video,BkgdA,Off,Off,Off,Off");
    EXPECT_EQ(t[7], "M/E-3 K-PVW2,Video,BkgdA,Off,Off,Off,Off");
}

TEST_F(SwrConfig, ListsNeedTheConnectionRecord)
{
    // Clearing the configuration takes away the connection that the list encoders look up. The
    // three messages differ in the function name, so one log can serve all three checks.
    sysconf_clear();
    nb_kit::TestLog log;
    EXPECT_EQ(walk(CMDID_ADD, "Config@PGM Config@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_pgmconfig_list: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_ADD, "Config@M/E Output Assign@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_meoutputassign_list: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_ADD, "Config@K-PVW Config@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_kpvwconfig_list: sys_search_my_connection error."));
}

TEST_F(SwrConfig, ListSkipsIndicesOutOfRange)
{
    Walk add = walk(CMDID_ADD, "Config@M/E Output Assign@List");
    // M/E index 4 and output index 6 are each one past the end. Both entries must be passed over,
    // and the four regular lines still come out.
    add.raw.push_back({1, 3, 5, 0x20, 0x12, 0x0B, 4, 0});
    add.raw.push_back({1, 3, 5, 0x20, 0x12, 0x0B, 0, 6});
    nb_kit::Subscription s;
    watch(s, add);
    TallyMode = 1;
    value_of(s);
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(SwrConfig, BranchRows)
{
    std::vector<std::string> names;
    for (const CmdString_t *r = EngSetupV03H01_tbl; r->name != nullptr; r++)
        names.emplace_back(r->name);
    EXPECT_EQ(names, (std::vector<std::string>{"System Phase", "User1-8 Config", "VQE Config", "Logical M/E Assign",
                                               "M/E Config", "M/E Output Assign", "PGM Config", "K-PVW Config",
                                               "Switching Timing", "Side Flags", "3D Config", "Recall M/E Config",
                                               "VQE Wipe Sub Enable", "Editor IF", "MP2 Re-Entry"}));
    // -2 means that the path leads nowhere, unlike the -1 of a refused value. P/P-3 PGM5 exists
    // under Bkgd but not under Key1, and the 3D input links stop at 80.
    EXPECT_EQ(walk(CMDID_GET, "Config@PGM Config@Key1@P/P-3 PGM5").result, -2);
    EXPECT_GE(walk(CMDID_GET, "Config@PGM Config@Key1@P/P PGM5").result, 0);
    EXPECT_GE(walk(CMDID_GET, "Config@PGM Config@Bkgd@P/P-3 PGM5").result, 0);
    EXPECT_GE(walk(CMDID_GET, "Config@3D Config@Input Link@3D Input Link@80").result, 0);
    EXPECT_EQ(walk(CMDID_GET, "Config@3D Config@Input Link@3D Input Link@81").result, -2);
}

} // namespace
