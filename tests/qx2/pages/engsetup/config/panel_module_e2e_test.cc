// End to end on the real stack: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol and the real qx2 runs under
// Xvfb. The MP2 Main/Sub Assign page reads the Panel Config rows and puts a
// bank and the Util 2 Inhibit switch; the Compact Key Module Assign page
// subscribes the key units and modules and puts a pair for the selected
// module; the Vorla Pad Module, Xpt Module and Compact Key Transition
// Module pages put a function; each setting reaches the panel and comes
// back to qx2. The module, bank-row, place and key buttons that the Compact
// Key pages draw themselves are touched in the window like the grid
// buttons: the module they choose is the one whose setting reaches the
// panel, and the panel's report comes back onto that module's button.
#include "tests/procsim/plays_panel_data.h"
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;
using swr_daemon_stack::grid_x;
using swr_daemon_stack::grid_y;

const std::string PC = "Engineering Setup@Panel@Config@";
const std::string CK = PC + "Compact Key Module Assign@";

class PanelModulePagesWithDaemon : public swr_daemon_stack::SetupStack {
protected:
    // The panel got exactly this message (hex bytes) on its link since the
    // last clear.
    bool panel_got(const std::string &hex)
    {
        procsim::Bytes want;
        if (!procsim::parse_hex(hex, &want))
            return false;
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr)
                    if (f.link == procsim::PANEL_LINK && f.payload == want)
                        return true;
                return false;
            },
            Long);
    }
    // The messages the panel got since the last clear, for a failure's
    // report.
    std::string panel_frames() const
    {
        std::string out;
        for (const auto &f : sim->received())
            if (f.link == procsim::PANEL_LINK)
                out += procsim::to_hex(f.payload) + "\n";
        return out;
    }
    // The face of a grid button (ids 17-22, 33-38, 49-54).
    static xmenu_stack::Rect face(int id)
    {
        return {grid_x(id) - 40, grid_y(id) - 30, grid_x(id) + 40, grid_y(id) + 30};
    }
};

// A drawn button's rectangle as the pages keep it (top, left, right,
// bottom; right and bottom outside it) and its middle.
struct Drawn {
    int top, left, right, bottom;
    xmenu_stack::Rect area() const { return {left, top, right - 1, bottom - 1}; }
    // Its middle, where a drawn button shows its caption and no picture of
    // a neighbour reaches.
    xmenu_stack::Rect middle() const { return {left + 15, top + 15, right - 16, bottom - 16}; }
    int x() const { return (left + right) / 2; }
    int y() const { return (top + bottom) / 2; }
};

// Nothing is drawn in r of the shot: every pixel has one colour.
bool bare(const menu_kit::Shot &s, const xmenu_stack::Rect &r)
{
    const uint32_t c = menu_kit::surface_rgb(s.get(), r.x1, r.y1);
    for (int y = r.y1; y <= r.y2; y++)
        for (int x = r.x1; x <= r.x2; x++)
            if (menu_kit::surface_rgb(s.get(), x, y) != c)
                return false;
    return true;
}

TEST_F(PanelModulePagesWithDaemon, Mp2MainSubAssignReadsTheRowsAndPutsReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.11", "read " + PC + "MP2 Main/Sub Assign@Main/Sub Assign@4th Row"));
    EXPECT_TRUE(sent_line("add " + PC + "M/E Operation@P/P", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix(PC + "M/E Assign@1st Row#", answers_from)) << tail(from);
    EXPECT_TRUE(answered_prefix(PC + "MP2 Main/Sub Assign@Main/Sub Assign@1st Row#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // M/E2 on the cursor row: the panel reports it back.
    from = sent_size();
    answers_from = answers().size();
    press(18);
    ASSERT_TRUE(sent_line("put " + PC + "M/E Assign@1st Row#M/E-2", Long, from)) << tail(from);
    EXPECT_TRUE(answered(PC + "M/E Assign@1st Row#M/E-2", answers_from)) << tail(from);
    // Util 2 Inhibit, a plain toggle.
    from = sent_size();
    answers_from = answers().size();
    press(38);
    ASSERT_TRUE(sent_line("put " + PC + "MP2 Main/Sub Assign@Util 2 Inhibit#true", Long, from)) << tail(from);
    EXPECT_TRUE(answered(PC + "MP2 Main/Sub Assign@Util 2 Inhibit#true", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelModulePagesWithDaemon, CompactKeyModuleAssignPutsAPairThatComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.15", "read " + PC + "M/E Assign@4th Row"));
    EXPECT_TRUE(sent_line("add " + CK + "KY Unit Config@6", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add " + CK + "Module Assign@63", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix(CK + "KY Unit Config@0#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // With no module fitted the selection stays on the first module of the
    // last extension port: "DSK3,4" puts its pair, and the panel reports it.
    from = sent_size();
    answers_from = answers().size();
    press(50);
    ASSERT_TRUE(sent_line("put " + CK + "Module Assign@60#PP Key3,PP Key4", Long, from)) << tail(from);
    EXPECT_TRUE(answered(CK + "Module Assign@60#PP Key3,PP Key4", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelModulePagesWithDaemon, VorlaPadAndXptModulePutsComeBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string VP = PC + "Program Button@Vorla Pad Module@UNDO Button Assign@0";
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.10", "add " + VP));
    EXPECT_TRUE(answered(VP + "#UNDO", answers_from)) << tail(from);
    from = sent_size();
    answers_from = answers().size();
    press(18);
    ASSERT_TRUE(sent_line("put " + VP + "#MACRO", Long, from)) << tail(from);
    EXPECT_TRUE(answered(VP + "#MACRO", answers_from)) << tail(from);

    const std::string XM = PC + "Program Button@Xpt Module@Macro@";
    from = sent_size();
    answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.12", "add " + XM + "3"));
    EXPECT_TRUE(answered(XM + "1#Pre Mcro/Post Mcro", answers_from)) << tail(from);
    // "Inhibit Set" for the cursor row, M/E-1 (bank 1).
    from = sent_size();
    answers_from = answers().size();
    press(21);
    ASSERT_TRUE(sent_line("put " + XM + "1#Inhibit Set", Long, from)) << tail(from);
    EXPECT_TRUE(answered(XM + "1#Inhibit Set", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(PanelModulePagesWithDaemon, CompactKeyTransitionSetComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string CT = PC + "Program Button@Compact Key Transition Module@";
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.25", "add " + CT + "27@7"));
    EXPECT_TRUE(answered(CT + "00@0#MIX", answers_from)) << tail(from);
    // Set: key 0 of module 00 with the first function, WIPE.
    from = sent_size();
    answers_from = answers().size();
    press(49);
    ASSERT_TRUE(sent_line("put " + CT + "00@0#WIPE", Long, from)) << tail(from);
    EXPECT_TRUE(answered(CT + "00@0#WIPE", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

// Compact Key Module Assign: module buttons of main base row u (0-3) and
// extension port p (0-2), place m (0-3).
Drawn main_module(int u, int m) { return {132 + 50 * u, 241 + 50 * m, 287 + 50 * m, 178 + 50 * u}; }
Drawn ext_module(int p, int m) { return {132 + 50 * p, 494 + 50 * m, 540 + 50 * m, 178 + 50 * p}; }

TEST_F(PanelModulePagesWithDaemon, CompactKeyModuleButtonsTouchedInTheWindowChooseTheModuleThatIsPut)
{
    // The panel's key units: the 2nd row holds three compact key
    // transition modules ("14", "14", "3A") and extension port 1 two.
    ASSERT_TRUE(procsim::device_report(*sim, 2, 0x0000, {1}, {0x14, 0x14, 0x3A, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(procsim::device_report(*sim, 2, 0x0000, {4}, {0x3A, 0x14, 0, 0, 0, 0, 0, 0}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.15", "read " + PC + "M/E Assign@4th Row"));
    ASSERT_TRUE(answered(CK + "KY Unit Config@1#14143A0000000000", answers_from)) << tail(from);
    ASSERT_TRUE(answered(CK + "KY Unit Config@4#3A14000000000000", answers_from)) << tail(from);
    ASSERT_TRUE(answered(CK + "KY Unit Config@6#0000000000000000", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // The modules fitted are drawn; the places without one stay bare.
    menu_kit::Shot opened = shot("7321_15");
    ASSERT_TRUE(opened);
    EXPECT_FALSE(bare(opened, main_module(1, 2).middle()));
    EXPECT_TRUE(bare(opened, main_module(1, 3).middle()));
    EXPECT_TRUE(bare(opened, main_module(0, 0).middle()));
    EXPECT_FALSE(bare(opened, ext_module(0, 1).middle()));
    EXPECT_TRUE(bare(opened, ext_module(0, 2).middle()));
    EXPECT_TRUE(bare(opened, ext_module(2, 0).middle()));

    // The third module of the 2nd row touched, then "Key1,2": its pair goes
    // out for unit 1, module 2, and the panel keeps and reports it.
    click(main_module(1, 2).x(), main_module(1, 2).y());
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot chosen = shot("7321_15");
    ASSERT_TRUE(chosen);
    EXPECT_GT(differing(opened, chosen, main_module(1, 2).area()), 100) << "the touched module was not drawn selected";
    EXPECT_GT(differing(opened, chosen, main_module(1, 0).area()), 100) << "the first module stayed selected";
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    press(51);
    ASSERT_TRUE(sent_line("put " + CK + "Module Assign@12#Key1,Key2", Long, from)) << tail(from);
    EXPECT_TRUE(panel_got("00 04 00 07 00 0A 90 58 12 F1 F2")) << panel_frames();
    EXPECT_TRUE(wait_until([&] { return procsim::panel_value(*sim, 10, 0x1058, {0x12}) == procsim::Bytes{0xF1, 0xF2}; },
                           Long))
        << procsim::to_hex(procsim::panel_value(*sim, 10, 0x1058, {0x12}));
    EXPECT_TRUE(answered(CK + "Module Assign@12#Key1,Key2", answers_from)) << tail(from);
    // The report names the module's caption "Key1,2" and moves the lamp from
    // "No\nAssign" to "Key1,2".
    EXPECT_TRUE(shot_until(
        [&](const menu_kit::Shot &s) {
            return differing(chosen, s, main_module(1, 2).area()) > 20 && differing(chosen, s, face(53)) > 100;
        },
        "7321_15"))
        << "the pair reported did not reach the module's button and lamp\n" << tail(from);

    // The fourth place of the 2nd row holds no module: a touch there leaves
    // the selection where it was.
    click(main_module(1, 3).x(), main_module(1, 3).y());
    from = sent_size();
    press(52);
    ASSERT_TRUE(sent_line("put " + CK + "Module Assign@12#Key3,Key4", Long, from)) << tail(from);
    EXPECT_EQ(line_at("put " + CK + "Module Assign@13#Key3,Key4", from), std::string::npos) << tail(from);

    // The second module of extension port 1: the choice area swaps to the
    // extension set, whose "M/E-2\nKey3,4" puts unit 4, module 1.
    click(ext_module(0, 1).x(), ext_module(0, 1).y());
    menu_kit::Shot ext =
        shot_until([&](const menu_kit::Shot &s) { return differing(opened, s, face(36)) > 100; }, "7321_15");
    ASSERT_TRUE(ext) << "the extension choices did not come\n" << tail(from);
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    press(36);
    ASSERT_TRUE(sent_line("put " + CK + "Module Assign@41#ME2 Key3,ME2 Key4", Long, from)) << tail(from);
    EXPECT_TRUE(panel_got("00 04 00 07 00 0A 90 58 41 23 24")) << panel_frames();
    EXPECT_TRUE(answered(CK + "Module Assign@41#ME2 Key3,ME2 Key4", answers_from)) << tail(from);

    // A main base module again: the main base set is back (the extension
    // row is gone) and "DSK1,2" puts unit 1, module 1.
    click(main_module(1, 1).x(), main_module(1, 1).y());
    ASSERT_TRUE(shot_until([&](const menu_kit::Shot &s) { return differing(ext, s, face(36)) > 100; }, "7321_15"))
        << "the main base choices did not come back\n" << tail(from);
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    press(49);
    ASSERT_TRUE(sent_line("put " + CK + "Module Assign@11#PP Key1,PP Key2", Long, from)) << tail(from);
    EXPECT_TRUE(panel_got("00 04 00 07 00 0A 90 58 11 01 02")) << panel_frames();
    EXPECT_TRUE(answered(CK + "Module Assign@11#PP Key1,PP Key2", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

// Compact Key Transition Module: bank-row buttons 0-6, place buttons 0-3
// and key buttons 0-7.
Drawn bank_row(int i)
{
    constexpr int left[7] = {112, 182, 252, 322, 406, 476, 546};
    return {116, left[i], left[i] + 64, 162};
}
Drawn place(int p) { return {202, 112 + 70 * p, 176 + 70 * p, 248}; }
Drawn key(int k)
{
    constexpr int left[4] = {112, 170, 286, 344};
    const int col = (k / 4) * 2 + k % 2, top = (k / 2) % 2 ? 354 : 284;
    return {top, left[col], left[col] + 46, top + 46};
}
// The middle of row r of the function list.
constexpr int kFunctionX = 430 + 100;
int function_y(int r) { return 190 + 22 + 22 * r + 11; }

TEST_F(PanelModulePagesWithDaemon, CompactKeyTransitionButtonsTouchedInTheWindowChooseTheModuleAndKeyThatAreSet)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    const std::string CT = PC + "Program Button@Compact Key Transition Module@";
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7321.25", "add " + CT + "27@7"));
    ASSERT_TRUE(answered(CT + "22@4#MIX", answers_from)) << tail(from);
    ASSERT_TRUE(answered(CT + "27@7#MIX", answers_from)) << tail(from);
    ASSERT_TRUE(answered(PC + "MP2 Main/Sub Assign@Main/Sub Assign@4th Row#Main", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot opened = shot("7321_25");
    ASSERT_TRUE(opened);

    // Bank row Ext2, place 3rd (module 22), key 5 (number 4) and "CUT" in
    // the function list, all touched in the window.
    click(bank_row(5).x(), bank_row(5).y());
    click(place(2).x(), place(2).y());
    click(key(4).x(), key(4).y());
    click(kFunctionX, function_y(3));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot chosen = shot("7321_25");
    ASSERT_TRUE(chosen);
    const std::pair<const char *, Drawn> redrawn[] = {
        {"bank row 1st Row", bank_row(0)}, {"bank row Ext2", bank_row(5)}, {"place 1st", place(0)},
        {"place 3rd", place(2)},           {"key 1", key(0)},             {"key 5", key(4)},
    };
    for (const auto &[what, r] : redrawn)
        EXPECT_GT(differing(opened, chosen, r.area()), 100) << what << " was not drawn anew";

    // Set: the function goes out for module 22, key 4; the panel keeps and
    // reports it, and the key shows it.
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    press(49);
    ASSERT_TRUE(sent_line("put " + CT + "22@4#CUT", Long, from)) << tail(from);
    EXPECT_TRUE(panel_got("00 04 00 07 00 0A 90 6A 52 04 03")) << panel_frames();
    EXPECT_TRUE(answered(CT + "22@4#CUT", answers_from)) << tail(from);
    menu_kit::Shot set =
        shot_until([&](const menu_kit::Shot &s) { return differing(chosen, s, key(4).area()) > 20; }, "7321_25");
    ASSERT_TRUE(set) << "the function reported did not reach the key\n" << tail(from);

    // Bank row Ext1 (module 18) shows that module's key, which still holds
    // "MIX"; Ext2 again shows "CUT".
    click(bank_row(4).x(), bank_row(4).y());
    EXPECT_TRUE(shot_until([&](const menu_kit::Shot &s) { return differing(chosen, s, key(4).area()) == 0; },
                           "7321_25"))
        << "module 18's key was not drawn";
    click(bank_row(5).x(), bank_row(5).y());
    EXPECT_TRUE(
        shot_until([&](const menu_kit::Shot &s) { return differing(set, s, key(4).area()) == 0; }, "7321_25"))
        << "module 22's key was not drawn again";

    // Key 8 (number 7) touched, then Clear.
    click(key(7).x(), key(7).y());
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    press(50);
    ASSERT_TRUE(sent_line("put " + CT + "22@7#NO ASSIGN", Long, from)) << tail(from);
    EXPECT_TRUE(panel_got("00 04 00 07 00 0A 90 6A 52 07 FF")) << panel_frames();
    EXPECT_TRUE(answered(CT + "22@7#NO ASSIGN", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
