// The units' model codes and the switchers' circuit boards from the
// settings file: which values are taken, which are refused (and logged by
// their key), and what the Model Code ID and Circuit Board ID rows then
// give a text client.
#include "tests/varnix/support/panel_stack.h"
#include "tests/varnix/support/xfer_kit.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/unit_models.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string MC = "Engineering Setup@System@Install@License@Model Code ID@";
const std::string CB = "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID";

class UnitModels : public xfer_kit::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        unitmodels_reset();
    }
    void TearDown() override
    {
        for (int c = 0; c < 4; c++)
            remove_client_subscriptions(c);
        memset(SelfDiagnosis_cid, 0, sizeof SelfDiagnosis_cid);
        unitmodels_reset();
        Fixture::TearDown();
    }
    // One settings line as the settings file gives it; what it echoed.
    static std::string setting(const std::string &line)
    {
        std::string copy = line + "\n";
        testing::internal::CaptureStdout();
        load_iniline(copy.data());
        return testing::internal::GetCapturedStdout();
    }
    static int command(const std::string &line, int cid)
    {
        char text[CMD_WORK_SIZE];
        snprintf(text, sizeof text, "%s", line.c_str());
        return process_client_command(text, cid);
    }
    // One notification pass; the lines client cid got.
    static std::vector<std::string> tally(int cid)
    {
        read_tallydata();
        return panel_stack::lines(cid);
    }
    static std::vector<std::string> ask(const std::string &line, int cid)
    {
        command(line, cid);
        return tally(cid);
    }
};

TEST_F(UnitModels, ModelCodesOfEachFamilyAreTakenAndTheOthersRefused)
{
    struct Case {
        const char *unit;
        const char *value;
        const char *served; // null: refused
    } cases[] = {
        // Good codes of each family, with a suffix, blanks around.
        {"PNL1", "WDQ6474B", "PNL1,WDQ6474B"},
        {"PNL4", "WDQ9471", "PNL4,WDQ9471"},
        {"PNL2", "WDQ2479A-01", "PNL2,WDQ2479A-01"},
        {"SWR1", "KTR6444G", "SWR1,KTR6444G"},
        {"SWR2", "YRZ2444SF", "SWR2,YRZ2444SF"},
        {"SWR1", "KTR8444", "SWR1,KTR8444"},
        {"VQE1", "JXR-6444A", "VQE1,JXR-6444A"},
        {"VQE4", "WDQ8014", "VQE4,WDQ8014"},
        {"VQE2", "  TQVW2014\t", "VQE2,TQVW2014"},
        // Codes no model of the unit's family starts with.
        {"SWR1", "WDQ6474B", nullptr},
        {"PNL1", "KTR6444G", nullptr},
        {"VQE3", "JXR9444", nullptr},
        {"SWR2", "KTR644", nullptr},
        {"PNL3", "WDQ", nullptr},
        // Values that are no code: they would break the menu's line.
        {"SWR1", "KTR6444G#SWR2,KTR8444", nullptr},
        {"SWR1", "KTR6444G@VQE1", nullptr},
        {"SWR1", "KTR6444G,KTR8444", nullptr},
        {"SWR1", "ktr6444g", nullptr},
        {"PNL2", "WDQ6474 B", nullptr},
        {"SWR2", "KTR6444G1234567890123", nullptr}, // 21 characters
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " [" + c.value + "]");
        unitmodels_reset();
        std::string key = std::string("ModelCode") + c.unit;
        EXPECT_EQ(setting(key + "=" + c.value), "Varnix: " + key + " = " + c.value + ".\n");
        EXPECT_EQ(unitmodels_check(), c.served ? 0 : 1);
        std::string refusal = "unitmodels_check: " + key + " [" + c.value + "] is no ";
        EXPECT_EQ(logged(refusal), c.served == nullptr) << log();
        std::vector<std::string> want;
        if (c.served)
            want.push_back(MC + c.unit + "#" + c.served);
        EXPECT_EQ(ask("read " + MC + c.unit, 0), want);
        if (!c.served) {
            EXPECT_TRUE(logged(std::string("sys_enc_modelcodeid: no model code is set for [") + c.unit + "]."));
        }
    }
}

TEST_F(UnitModels, UnitsWithoutASettingServeNothing)
{
    // An empty value is no setting; a key of a unit that does not exist
    // is no key of the daemon.
    setting("ModelCodeSWR1=");
    EXPECT_EQ(setting("ModelCodeSWR3=KTR6444G"), "");
    EXPECT_EQ(setting("ModelCodePNL=WDQ6474B"), "");
    EXPECT_EQ(setting("CircuitBoardsVQE1=10:OK"), "");
    EXPECT_EQ(unitmodels_check(), 0);
    EXPECT_FALSE(logged("unitmodels_check")) << log();
    const char *units[UNITMODEL_UNITS] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                          "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};
    for (int u = 0; u < UNITMODEL_UNITS; u++) {
        EXPECT_EQ(command("add " + MC + units[u], 0), -1) << units[u];
        EXPECT_EQ(unitmodels_code_value(u), nullptr) << units[u];
    }
    EXPECT_EQ(command("add " + CB, 0), -1);
    EXPECT_TRUE(logged("sys_enc_circuitboardid: no circuit board is set for a switcher.")) << log();
    EXPECT_TRUE(tally(0).empty());
}

TEST_F(UnitModels, ARowIsToldOnceToEachClientThatAsks)
{
    setting("ModelCodeSWR1=KTR6444G");
    setting("ModelCodeVQE1=JXR2444");
    ASSERT_EQ(unitmodels_check(), 0);
    const std::string swr1 = MC + "SWR1#SWR1,KTR6444G";
    EXPECT_EQ(ask("add " + MC + "SWR1", 0), std::vector<std::string>{swr1});
    // It never changes: a later pass tells nothing.
    EXPECT_TRUE(tally(0).empty());
    // Another client's read is answered; its read ends there.
    EXPECT_EQ(ask("read " + MC + "SWR1", 1), std::vector<std::string>{swr1});
    panel_stack::lines(0);
    EXPECT_TRUE(tally(1).empty());
    // Each unit's row tells its own code.
    EXPECT_EQ(ask("add " + MC + "VQE1", 2), std::vector<std::string>{MC + "VQE1#VQE1,JXR2444"});
    // A code is stated by the installer, not by a client.
    EXPECT_EQ(command("put " + MC + "SWR1#SWR1,KTR8444", 0), -1);
    EXPECT_TRUE(logged("sys_enc_modelcodeid: not supported command")) << log();
    EXPECT_EQ(command("remove " + MC + "SWR1", 0), 0);
    EXPECT_TRUE(tally(0).empty());
    // Subscribed again after the last client went: told again.
    EXPECT_EQ(ask("add " + MC + "SWR1", 3), std::vector<std::string>{swr1});
}

TEST_F(UnitModels, BoardListsGiveOneLinePerBoard)
{
    struct Case {
        const char *swr1;
        const char *swr2;
        const char *refused; // the key and value logged, null: none refused
        std::vector<std::string> lines; // what a read of the row gives
    } cases[] = {
        {"10:OK 9:OK 13:OK 11:EMPTY:0012", "", nullptr,
         {"SWR1,10,OK,0000", "SWR1,9,OK,0000", "SWR1,13,OK,0000", "SWR1,11,EMPTY,0012"}},
        {"  4:NG, 0:OK:a1 ", "5:OK\t2:OK:FFFF", nullptr,
         {"SWR1,4,NG,0000", "SWR1,0,OK,00A1", "SWR2,5,OK,0000", "SWR2,2,OK,FFFF"}},
        {"127:OK", "", nullptr, {"SWR1,127,OK,0000"}},
        // A list that is no board list: that switcher tells no board.
        {"10", "5:OK", "CircuitBoardsSWR1 [10]", {"SWR2,5,OK,0000"}},
        {"10:GOOD", "5:OK", "CircuitBoardsSWR1 [10:GOOD]", {"SWR2,5,OK,0000"}},
        {"10:ok", "5:OK", "CircuitBoardsSWR1 [10:ok]", {"SWR2,5,OK,0000"}},
        {"128:OK", "5:OK", "CircuitBoardsSWR1 [128:OK]", {"SWR2,5,OK,0000"}},
        {"-1:OK", "5:OK", "CircuitBoardsSWR1 [-1:OK]", {"SWR2,5,OK,0000"}},
        {"x:OK", "5:OK", "CircuitBoardsSWR1 [x:OK]", {"SWR2,5,OK,0000"}},
        {"10:OK 10:NG", "5:OK", "CircuitBoardsSWR1 [10:OK 10:NG]", {"SWR2,5,OK,0000"}},
        {"10:OK:12345", "5:OK", "CircuitBoardsSWR1 [10:OK:12345]", {"SWR2,5,OK,0000"}},
        {"10:OK:", "5:OK", "CircuitBoardsSWR1 [10:OK:]", {"SWR2,5,OK,0000"}},
        {"10:OK:G1", "5:OK", "CircuitBoardsSWR1 [10:OK:G1]", {"SWR2,5,OK,0000"}},
        {"10:OK;9:OK", "5:OK", "CircuitBoardsSWR1 [10:OK;9:OK]", {"SWR2,5,OK,0000"}},
        {"10:OK#SWR2", "5:OK", "CircuitBoardsSWR1 [10:OK#SWR2]", {"SWR2,5,OK,0000"}},
        {"5:OK", "1:OK:1:2", "CircuitBoardsSWR2 [1:OK:1:2]", {"SWR1,5,OK,0000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("[") + c.swr1 + "] [" + c.swr2 + "]");
        unitmodels_reset();
        setting(std::string("CircuitBoardsSWR1=") + c.swr1);
        setting(std::string("CircuitBoardsSWR2=") + c.swr2);
        EXPECT_EQ(unitmodels_check(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_TRUE(logged(std::string("unitmodels_check: ") + c.refused + " is no board list")) << log();
        }
        std::vector<std::string> want;
        for (const std::string &l : c.lines)
            want.push_back(CB + "#" + l);
        EXPECT_EQ(ask("read " + CB, 0), want);
        EXPECT_TRUE(tally(0).empty());
    }
}

TEST_F(UnitModels, ABoardListHoldsAtMostThirtyTwoBoards)
{
    std::string list;
    for (int s = 0; s < UNITMODEL_BOARDS_MAX; s++)
        list += std::to_string(s) + ":OK ";
    setting("CircuitBoardsSWR1=" + list);
    EXPECT_EQ(unitmodels_check(), 0);
    EXPECT_EQ(unitmodels_board_count(1), UNITMODEL_BOARDS_MAX);
    EXPECT_EQ(ask("add " + CB, 0).size(), static_cast<size_t>(UNITMODEL_BOARDS_MAX));
    setting("CircuitBoardsSWR1=" + list + "99:OK");
    EXPECT_EQ(unitmodels_check(), 1);
    EXPECT_EQ(unitmodels_board_count(1), 0);
}

// A client that asks for a switcher's self-diagnosis notices is told that
// switcher's boards at once, in the lines of the switcher's own notices;
// the other units' rows, a "false" and a switcher without a (good) board
// list tell none.
TEST_F(UnitModels, ASwitchersNoticesBeginWithItsBoards)
{
    const std::string N = CB + "#";
    const std::vector<std::string> swr1 = {N + "SWR1,10,OK,0000", N + "SWR1,9,OK,0000", N + "SWR1,13,OK,0000",
                                           N + "SWR1,11,EMPTY,0012"};
    struct Case {
        const char *name;
        const char *swr1; // the settings (null: no line)
        const char *swr2;
        const char *line;  // what client 2 sends
        std::vector<std::string> told;
    } cases[] = {
        {"switcher 1", "10:OK 9:OK 13:OK 11:EMPTY:0012", "5:NG", "put Info@Self Diagnosis Notice@SWR1#true", swr1},
        {"switcher 2", "10:OK 9:OK 13:OK 11:EMPTY:0012", "5:NG:00a1, 4:OK",
         "set Info@Self Diagnosis Notice@SWR2#true", {N + "SWR2,5,NG,00A1", N + "SWR2,4,OK,0000"}},
        {"switcher 2 without boards", "10:OK", nullptr, "put Info@Self Diagnosis Notice@SWR2#true", {}},
        {"no settings", nullptr, nullptr, "put Info@Self Diagnosis Notice@SWR1#true", {}},
        {"refused list", "10:MAYBE", "5:OK", "put Info@Self Diagnosis Notice@SWR1#true", {}},
        {"false", "10:OK", "5:OK", "put Info@Self Diagnosis Notice@SWR1#false", {}},
        {"panel", "10:OK", "5:OK", "put Info@Self Diagnosis Notice@PNL#true", {}},
        {"effects processor", "10:OK", "5:OK", "put Info@Self Diagnosis Notice@VQE1#true", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unitmodels_reset();
        memset(SelfDiagnosis_cid, 0, sizeof SelfDiagnosis_cid);
        if (c.swr1)
            setting(std::string("CircuitBoardsSWR1=") + c.swr1);
        if (c.swr2)
            setting(std::string("CircuitBoardsSWR2=") + c.swr2);
        unitmodels_check();
        EXPECT_EQ(command(c.line, 2), 0) << log();
        EXPECT_EQ(panel_stack::lines(2), c.told);
        // Only the client that asked is told, and no later pass tells
        // them again.
        EXPECT_TRUE(panel_stack::lines(0).empty());
        EXPECT_TRUE(tally(2).empty());
    }
}

TEST_F(UnitModels, EachRegistrationTellsTheBoardsAgain)
{
    setting("CircuitBoardsSWR1=10:OK 9:NG");
    ASSERT_EQ(unitmodels_check(), 0);
    const std::vector<std::string> told = {CB + "#SWR1,10,OK,0000", CB + "#SWR1,9,NG,0000"};
    // Both switchers' notices asked by one client, SWR1 by another, then
    // asked again (the menu's refresh): each time told.
    EXPECT_EQ(command("put Info@Self Diagnosis Notice@SWR1#true", 1), 0);
    EXPECT_EQ(command("put Info@Self Diagnosis Notice@SWR2#true", 1), 0);
    EXPECT_EQ(command("put Info@Self Diagnosis Notice@SWR1#true", 3), 0);
    EXPECT_EQ(panel_stack::lines(1), told);
    EXPECT_EQ(panel_stack::lines(3), told);
    EXPECT_EQ(SelfDiagnosis_cid[1], (1u << 1) | (1u << 3));
    EXPECT_EQ(command("put Info@Self Diagnosis Notice@SWR1#true", 1), 0);
    EXPECT_EQ(panel_stack::lines(1), told);
    // Out of the daemon's clients or switchers: nothing.
    EXPECT_EQ(unitmodels_tell_boards(1, 32), 0);
    EXPECT_EQ(unitmodels_tell_boards(1, -1), 0);
    EXPECT_EQ(unitmodels_tell_boards(0, 1), 0);
    EXPECT_EQ(unitmodels_tell_boards(3, 1), 0);
    EXPECT_EQ(unitmodels_tell_boards(1, 1), 2);
    EXPECT_EQ(panel_stack::lines(1), told);
}

} // namespace
