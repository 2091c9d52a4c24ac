// The Key Assign page of the M/E banks' Misc branch: the PGM configuration
// table in key order (P/P and DSK entries sharing a key kept apart), the
// output and background texts, the lamps from the configuration list, the
// grey state of the Key buttons and the put of a pressed key.
#include "qx2/pages/me/me_misc_keyassign.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/bytes.h"

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;
using namespace keyassign;

constexpr char kPgm[] = "Engineering Setup@Switcher@Config@PGM Config@List#";
constexpr char kOut[] = "Engineering Setup@Switcher@Config@M/E Output Assign@List#";
constexpr char kMe[] = "Engineering Setup@Switcher@Config@M/E Config@";
constexpr char kRecall[] = "Engineering Setup@Switcher@Config@Recall M/E Config#";

class MeKeyAssign : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        KeyAssign_Reset();
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        KeyAssign_Reset();
    }
    // The bank page opened with the bank in Multi Program 2, recall on.
    void open_mp2(uint32_t page, const char *bank)
    {
        open(page);
        notify(testsupport::concat({kMe, bank, "#Multi Program 2"}));
        notify(testsupport::concat({kRecall, "true"}));
    }
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (int i = 0; i < SwcnfPgmMax; i++)
            out.push_back(SwcnfPgm[i].name);
        return out;
    }
    static int visible(int id) { return BT_GetVisible(id); }
};

TEST_F(MeKeyAssign, CreationReadsTheListsAndDestructionRemoves)
{
    open(0x12750000);
    Lines l = sent();
    EXPECT_TRUE(has(l, "add Engineering Setup@Switcher@Config@Recall M/E Config"));
    EXPECT_EQ(starting(l, "read Engineering Setup@Switcher@Config@M"),
              (Lines{"read Engineering Setup@Switcher@Config@M/E Config@M/E-1",
                     "read Engineering Setup@Switcher@Config@M/E Config@M/E-2",
                     "read Engineering Setup@Switcher@Config@M/E Config@M/E-3",
                     "read Engineering Setup@Switcher@Config@M/E Config@P/P",
                     "read Engineering Setup@Switcher@Config@M/E Output Assign@List"}));
    EXPECT_TRUE(has(l, "read Engineering Setup@Switcher@Config@PGM Config@List"));
    EXPECT_EQ(Now_disp_draw(), 1);
    CreatePage(0x00110000);
    EXPECT_TRUE(has(sent(), "remove Engineering Setup@Switcher@Config@Recall M/E Config"));
}

TEST_F(MeKeyAssign, TableKeepsKeyOrderAndKillEmptiesIt)
{
    struct Case {
        const char *value;
        int result;
    } cases[] = {
        {"M/E-2 PGM1,Normal,Enable,Enable,Enable,Enable", 0},
        {"M/E-1 PGM3,Normal,Enable,Enable,Enable,Enable", 0},
        {"DSK PGM2,Normal,Enable,Enable,Enable,Enable", 0},
        {"P/P PGM2,Normal,Enable,Enable,Enable,Enable", 0},
        {"M/E-3 PGM1,Normal,Enable,Enable,Enable,Enable", 0},
        {"M/E-1 PGM1,Normal,Enable,Enable,Enable,Enable", 0},
        {"M/E-1 PGM1,Sub Clean,Disable,Enable,Enable,Enable", 0}, // same entry again
        {"AUX PGM1,Normal,Enable,Enable,Enable,Enable", -2},
        {"M/E-1 PGM0,Normal,Enable,Enable,Enable,Enable", -3},
        {"M/E-1 PGM", -1},
        {"M/E-1 PGMX,Normal,Enable,Enable,Enable,Enable", -3},
        {"M/E-1 PGM1,Normal,Enable,Enable,Enable", -1},
        {"", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(swcnfpgm_set(c.value), c.result) << c.value;
    EXPECT_EQ(names(), (std::vector<std::string>{"P/P PGM2", "DSK PGM2", "M/E-1 PGM1", "M/E-1 PGM3", "M/E-2 PGM1",
                                                 "M/E-3 PGM1"}));
    EXPECT_STREQ(SwcnfPgm[2].mode, "Sub Clean");
    EXPECT_STREQ(SwcnfPgm[2].key[0], "Disable");
    EXPECT_EQ(swcnfpgm_set("KILL"), 0);
    EXPECT_EQ(SwcnfPgmMax, 0);
    for (const PgmEntry &e : SwcnfPgm)
        EXPECT_EQ(e.sort_key, -1);
    // The DSK entry first, then P/P: P/P still goes first.
    swcnfpgm_set("DSK PGM1,Normal,Enable,Enable,Enable,Enable");
    swcnfpgm_set("M/E-1 PGM1,Normal,Enable,Enable,Enable,Enable");
    swcnfpgm_set("P/P PGM1,Normal,Enable,Enable,Enable,Enable");
    EXPECT_EQ(names(), (std::vector<std::string>{"P/P PGM1", "DSK PGM1", "M/E-1 PGM1"}));
}

TEST_F(MeKeyAssign, TableRefusesATwentyFifthEntry)
{
    int n = 0;
    for (const char *bank : {"M/E-1", "M/E-2", "M/E-3"})
        for (int d = 1; d <= 8; d++, n++)
            ASSERT_EQ(swcnfpgm_set((std::string(bank) + " PGM" + std::to_string(d) + ",N,Enable,Enable,Enable,Enable").c_str()), 0);
    ASSERT_EQ(SwcnfPgmMax, 24);
    EXPECT_EQ(swcnfpgm_set("M/E-3 PGM9,N,Enable,Enable,Enable,Enable"), -4);
    EXPECT_EQ(swcnfpgm_set("P/P PGM1,N,Enable,Enable,Enable,Enable"), -4);
    EXPECT_EQ(swcnfpgm_set("M/E-3 PGM8,Changed,Enable,Enable,Enable,Enable"), 0); // overwrite still fits
    EXPECT_STREQ(SwcnfPgm[23].mode, "Changed");
    EXPECT_EQ(SwcnfPgmMax, 24);
}

TEST_F(MeKeyAssign, OutputsBackgroundsAndGreyState)
{
    open_mp2(0x12750000, "M/E-2");
    notify(testsupport::concat({kOut, "M/E-2,PGM2,Clean,PGM1,PGM2,Aux,PGM4"}));
    notify(testsupport::concat({kOut, "M/E-1,PGM3,PGM3,PGM3,PGM3,PGM3,PGM3"})); // another bank
    notify(testsupport::concat({kOut, "M/E-2,PGM2"})); // wrong count
    notify(testsupport::concat({kPgm, "M/E-2 PGM1,Utility2,Enable,Disable,Enable,Disable"}));
    notify(testsupport::concat({kPgm, "M/E-2 PGM2,Normal,Enable,Enable,Enable,Enable"}));
    tick();
    EXPECT_STREQ(key_assign_list_wk.out[0], "(OUT3)");
    EXPECT_STREQ(key_assign_list_wk.out[1], "(OUT1)");
    EXPECT_STREQ(key_assign_list_wk.out[2], "(N/A)");
    EXPECT_STREQ(key_assign_list_wk.out[3], "(OUT6)");
    EXPECT_STREQ(key_assign_list_wk.bkgd[0], "Utility2");
    // PGM1: Utility2 takes Key1 away; PGM3 has no output: all four grey.
    EXPECT_EQ((std::vector<int>{visible(19), visible(20), visible(21), visible(22)}),
              (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{visible(35), visible(36), visible(37), visible(38)}),
              (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{visible(51), visible(52), visible(53), visible(54)}),
              (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(BT_GetLamp(19), 1);
    EXPECT_EQ(BT_GetLamp(20), 0);
    EXPECT_EQ(BT_GetLamp(22), 0);
    // Recall setting not "true": everything greyed.
    notify(testsupport::concat({kRecall, "false"}));
    notify(testsupport::concat({kOut, "M/E-2,PGM2,Clean,PGM1,PGM2,Aux,PGM4"}));
    tick();
    EXPECT_EQ(visible(36), 1);
    EXPECT_EQ(visible(70), 1);
    // Recall back on, but the bank leaves Multi Program 2.
    notify(testsupport::concat({kRecall, "true"}));
    notify(testsupport::concat({kMe, "M/E-2#Single"}));
    tick();
    EXPECT_EQ(visible(36), 1);
}

TEST_F(MeKeyAssign, KeyFlipsTheStateOfItsEntry)
{
    open_mp2(0x12750000, "M/E-2");
    notify(testsupport::concat({kPgm, "M/E-2 PGM3,Normal,Enable,Disable,Enable,Enable"}));
    sent();
    press("LOCAL@Misc@Key Assign@PGM3@Key1");
    press("LOCAL@Misc@Key Assign@PGM3@Key2");
    EXPECT_EQ(starting(sent(), "put "),
              (Lines{"put Engineering Setup@Switcher@Config@PGM Config@Key1@M/E-2 PGM3#Disable",
                     "put Engineering Setup@Switcher@Config@PGM Config@Key2@M/E-2 PGM3#Enable"}));
    // The page does not light the lamp itself.
    EXPECT_EQ(BT_GetLamp(51), 1);
    // No entry of PGM4: nothing sent.
    press("LOCAL@Misc@Key Assign@PGM4@Key1");
    EXPECT_TRUE(starting(sent(), "put ").empty());
}

TEST_F(MeKeyAssign, PutPathNamesOnlyTheTablesNames)
{
    open_mp2(0x11750000, "M/E-1");
    // A notified name longer than the bank and programme names: the put
    // names the entry by the page's own names, never by the notified text.
    notify(testsupport::concat({kPgm, "M/E-1 PGM2@X#Y,Normal,Enable,Enable,Enable,Enable"}));
    ASSERT_EQ(SwcnfPgmMax, 1);
    sent();
    press("LOCAL@Misc@Key Assign@PGM2@Key4");
    EXPECT_EQ(starting(sent(), "put "),
              (Lines{"put Engineering Setup@Switcher@Config@PGM Config@Key4@M/E-1 PGM2#Disable"}));
    // A bank name outside the table gives no entry at all.
    notify(testsupport::concat({kMe, "M/E-9#Multi Program 2"}));
    EXPECT_NE(log().find("ignored"), std::string::npos);
}

TEST_F(MeKeyAssign, PgmPstPageUsesPP)
{
    open_mp2(0x14750000, "P/P");
    EXPECT_EQ(Now_disp_draw(), 3);
    notify(testsupport::concat({kOut, "P/P,Clean,PGM1,Aux,Aux,Aux,Aux"}));
    notify(testsupport::concat({kPgm, "P/P PGM1,Normal,Disable,Enable,Enable,Enable"}));
    tick();
    EXPECT_STREQ(key_assign_list_wk.out[0], "(OUT2)");
    EXPECT_EQ(visible(19), 0);
    sent();
    press("LOCAL@Misc@Key Assign@PGM1@Key1");
    EXPECT_EQ(starting(sent(), "put "),
              (Lines{"put Engineering Setup@Switcher@Config@PGM Config@Key1@P/P PGM1#Enable"}));
}

} // namespace
