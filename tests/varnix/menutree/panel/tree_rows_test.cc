// The tables under "Panel", "TopMenu", "Info", "Macro" and "Router", row
// by row as their listings give them: names in table order, common data,
// command words, codecs, tables opened and the init and m1 marks; shared
// tables are one table; and the leaves the panel's initial read takes from
// these trees.
#include "tests/varnix/support/tree_kit.h"

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/vqenotice.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/vqe/vqe_maint.h"

using namespace tree_kit;

namespace {

std::string num(int n) { return std::to_string(n); }

// ---- Panel and TopMenu -----------------------------------------------------------

TEST(PanelTreeRows, PanelTableInItsOrder)
{
    expect_table(Panel_tbl,
                 {branch("Common", aid(11), true), branch("IP Address", aid(11)),
                  leaf("SubMenuSite", aid(11), 0x0017, 0, pnl_enc_byte_std, pnl_dec_byte_std, true),
                  leaf("Panel GPI IN Status", aid(11), 0x0019, 0, pnl_enc_panelgpiinstatus, nullptr),
                  branch("Bank", aid(11))},
                 "Panel");
    expect_table(table_at("Panel@Common"), run(5, [](int k) {
                     return leaf("Knob" + num(k), 0, 0x0001, static_cast<uint16_t>(k), pnl_enc_commonknob,
                                 pnl_dec_commonknob, true);
                 }),
                 "Panel@Common");
    expect_table(table_at("Panel@IP Address"), {leaf("Menu CPU", aid(9), 0, 0, pnl_enc_ipaddr, pnl_dec_ipaddr)},
                 "Panel@IP Address");
}

TEST(PanelTreeRows, BankKindsShareOneFunctionTable)
{
    const CmdString_t *funcs = table_at("Panel@Bank@Snapshot");
    ASSERT_NE(funcs, nullptr);
    const char *kinds[] = {"Snapshot", "WIPE", "Shotbox", "Macro", "EFF", "VQE"};
    std::vector<Row> bank;
    for (int k = 0; k < 6; k++)
        bank.push_back(branch(kinds[k], a1(k), false, funcs));
    expect_table(table_at("Panel@Bank"), bank, "Panel@Bank");
    const char *banks[] = {"P/P", "M/E-1", "M/E-2", "M/E-3", "P/P Sub", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub"};
    expect_table(funcs, run(8, [&](int b) {
                     return leaf(banks[b], a2(b), 0x0011, 0, pnl_enc_byte_std_with_numarg12, pnl_dec_byte_std);
                 }),
                 "Panel@Bank@Snapshot");
}

TEST(PanelTreeRows, TopMenuIsALeafOpeningThePanelTable)
{
    const CmdString_t *top = panel_stack::row_at("TopMenu");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->commondata, aid(5));
    EXPECT_EQ(top->encfunc, pnl_enc_topmenu);
    EXPECT_EQ(top->decfunc, pnl_dec_topmenu);
    EXPECT_EQ(top->readflags, IR_PANEL);
    EXPECT_EQ(top->child, Panel_tbl);
    EXPECT_EQ(panel_stack::row_at("Panel")->child, Panel_tbl);
    EXPECT_EQ(panel_stack::row_at("Panel")->descflags, IR_PANEL);
    EXPECT_EQ(panel_stack::row_at("TopMenu@SubMenuSite"), panel_stack::row_at("Panel@SubMenuSite"));
}

// ---- Info ----------------------------------------------------------------------

const uint32_t F51 = commondata(CD_NONE, 0, 0x51000000u);

TEST(InfoTreeRows, InfoTableInItsOrder)
{
    expect_table(Info_tbl,
                 {branch("VQE", 0), branch("IP Address", 0),
                  leaf("Status Report", 0, 0, 0, info_enc_statusreport, nullptr),
                  branch("Processor Status", aid(11)), branch("Proc Status", aid(11)),
                  branch("Operation Setup Data", 0), branch("Active Indicator", 0, false, InfoActiveIndicator_tbl),
                  branch("Auto Load", F51, false, InfoAutoLoad_tbl),
                  leaf("Initial Read Status", 0, 0, 0, info_enc_initreadnotify, nullptr),
                  branch("Self Diagnosis Notice", F51, false, InfoSelfDiagnosisNotice_tbl),
                  branch("Board Config", F51, false, InfoBoardConfig_tbl),
                  leaf("Xpt Button Count", aid(11), 0x0018, 0, info_enc_xptbus2button, info_dec_xptbus2button, true),
                  branch("Menu Macro", 0), branch("System Setup Data", 0)},
                 "Info");
}

TEST(InfoTreeRows, ChannelsAddressAndProcessorStatus)
{
    expect_table(table_at("Info@VQE"),
                 {leaf("RefCH", aid(8), 0, 0, pnl_enc_vqerefch, pnl_dec_vqerefch),
                  leaf("SelCH", aid(8), 0, 0, pnl_enc_vqeselch, pnl_dec_vqeselch)},
                 "Info@VQE");
    expect_table(table_at("Info@IP Address"), {leaf("Menu CPU", aid(9), 0, 0, pnl_enc_ipaddr, pnl_dec_ipaddr)},
                 "Info@IP Address");
    expect_table(table_at("Info@Processor Status"), run(6, [](int i) {
                     return leaf(num(i + 1), a1(i + 1), 0x0002, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std);
                 }),
                 "Info@Processor Status");
    EXPECT_EQ(table_at("Info@Proc Status"), table_at("Info@Processor Status"));
    expect_table(table_at("Info@Menu Macro"),
                 {leaf("Report", 0, 0, 0, info_enc_menumacroreport, nullptr),
                  leaf("Run", aid(17), 0x0010, 0, pnl_enc_byte_std, nullptr)},
                 "Info@Menu Macro");
}

TEST(InfoTreeRows, ActiveIndicatorGroups)
{
    expect_table(InfoActiveIndicator_tbl, {branch("VQE", 0)}, "Info@Active Indicator");
    expect_table(table_at("Info@Active Indicator@VQE"),
                 {leaf("Edge", 0, 0, 0, info_enc_vf_vqe_edge, nullptr),
                  leaf("Video Modify", 0, 0, 0, info_enc_vf_vqe_video_modify, nullptr),
                  leaf("Freeze", 0, 0, 0, info_enc_vf_vqe_freeze, nullptr),
                  leaf("Non-Linear", 0, 0, 0, info_enc_vf_vqe_non_linear, nullptr),
                  leaf("Light/Trail", 0, 0, 0, info_enc_vf_vqe_light_trail, nullptr),
                  leaf("Input/Output", 0, 0, 0, info_enc_vf_vqe_input_output, nullptr),
                  leaf("Enhanced Video Modify", 0, 0, 0, info_enc_vf_vqe_enhanced_video_modify, nullptr)},
                 "Info@Active Indicator@VQE");
}

TEST(InfoTreeRows, AutoLoadOfSwitchersAndEffectsProcessors)
{
    expect_table(InfoAutoLoad_tbl, {branch("Data Exist", ea(32)), branch("Start", ea(32))}, "Info@Auto Load");
    struct Kind {
        const char *name;
        uint16_t swr_cmd2, vqe_cmd2;
        EncFunc swr, vqe;
    } kinds[] = {{"Data Exist", 0x000B, 0x0111, ktr_enc_autoload_exist, vqe_enc_autoload_exist},
                 {"Start", 0x000C, 0x0112, ktr_enc_autoload_start, vqe_enc_autoload_start}};
    for (const Kind &k : kinds) {
        std::vector<Row> rows = {leaf("SWR1", a1(49), 0x0010, k.swr_cmd2, k.swr, nullptr),
                                 leaf("SWR2", a1(50), 0x0010, k.swr_cmd2, k.swr, nullptr)};
        for (int v = 1; v <= 4; v++)
            rows.push_back(leaf("VQE" + num(v), a1(128 + v), 0x0070, k.vqe_cmd2, k.vqe, nullptr));
        expect_table(table_at(std::string("Info@Auto Load@") + k.name), rows, k.name);
    }
}

TEST(InfoTreeRows, SelfDiagnosisNoticeRowsAndTheirSettings)
{
    const CmdString_t *set = table_at("Info@Self Diagnosis Notice@SWR1");
    ASSERT_NE(set, nullptr);
    auto unit = [&](const char *name, int slot, uint16_t cmd1, uint16_t cmd2) {
        Row r = leaf(name, a1(slot), cmd1, cmd2, info_enc_self_diagnosis, nullptr);
        r.child = set;
        return r;
    };
    expect_table(InfoSelfDiagnosisNotice_tbl,
                 {unit("SWR1", 1, 0x001B, 0), unit("SWR2", 2, 0x001B, 0), unit("PNL", 0, 0x001B, 0),
                  unit("VQE1", 3, 0x0070, 0x0014), unit("VQE2", 4, 0x0070, 0x0014), unit("VQE3", 5, 0x0070, 0x0014),
                  unit("VQE4", 6, 0x0070, 0x0014)},
                 "Info@Self Diagnosis Notice");
    expect_table(set,
                 {branch("Set", 0, false, InfoSelfDiagnosis_commnd_tbl), branch("VQE Set", 0),
                  branch("PNL Set", 0), leaf("Ethernet", 0, 0, 0, info_enc_self_diag_ether, nullptr)},
                 "Info@Self Diagnosis Notice@SWR1");
    expect_table(InfoSelfDiagnosis_commnd_tbl,
                 {leaf("PSU Operation Hours", ea(32), 0x001B, 0x0003, selfdiag_enc_operation_hours, nullptr),
                  leaf("Fan Operation Hours", ea(32), 0x001B, 0x0004, selfdiag_enc_operation_hours, nullptr)},
                 "Set");
    expect_table(table_at("Info@Self Diagnosis Notice@VQE2@VQE Set"),
                 {leaf("PSU Operation Hours", 0, 0x0070, 0x0017, vqe_selfdiag_enc_operation_hours, nullptr),
                  leaf("Fan Operation Hours", 0, 0x0070, 0x0018, vqe_selfdiag_enc_operation_hours, nullptr)},
                 "VQE Set");
    expect_table(table_at("Info@Self Diagnosis Notice@PNL@PNL Set"),
                 {leaf("PSU Operation Hours", aid(11), 0x001B, 0x0003, pnl_selfdiag_enc_operation_hours, nullptr),
                  leaf("Fan Operation Hours", aid(11), 0x001B, 0x0004, pnl_selfdiag_enc_operation_hours, nullptr)},
                 "PNL Set");
}

TEST(InfoTreeRows, BoardConfigOfSwitchersAndEffectsProcessors)
{
    expect_table(InfoBoardConfig_tbl, {branch("Board Exist Set", ea(32))}, "Info@Board Config");
    const CmdString_t *swr = table_at("Info@Board Config@Board Exist Set@SWR1");
    std::vector<Row> rows = {branch("SWR1", a1(1), false, swr), branch("SWR2", a1(2), false, swr)};
    for (int v = 1; v <= 4; v++)
        rows.push_back(
            leaf("VQE" + num(v), a1(v), 0x0070, 0x0036, vqe_enc_info_board_config, vqe_dec_info_board_config));
    expect_table(table_at("Info@Board Config@Board Exist Set"), rows, "Board Exist Set");
    expect_table(swr,
                 {leaf("EEPROM", a2(0), 0x001B, 0x000A, ktr_enc_info_board_config, ktr_dec_info_board_config),
                  leaf("Auto Scan", a2(1), 0x001B, 0x000A, ktr_enc_info_board_config, ktr_dec_info_board_config)},
                 "Board Exist Set@SWR1");
}

TEST(InfoTreeRows, SetupDataFieldsAddressTheSramGroup)
{
    const char *ope[] = {"Screen Saver",
                         "Touch Buzz",
                         "Import Path",
                         "Timeline Display Priority",
                         "Error Status",
                         "Timeline Region Priority",
                         "Timeline Region Display",
                         "Version",
                         "Auto Load",
                         "V/K Pair Assign",
                         "Color Select",
                         "Direct Recall",
                         "Group Name",
                         "Shortcut Name",
                         "SRAM Map KeyCode",
                         "Initial Menu Set",
                         "Usb Auto Scan",
                         "Unnecessary Thumbnail",
                         "Mouse Wheel Direction",
                         "Mouse Slider Control",
                         "Reg Name Display"};
    const CmdString_t *t = table_at("Info@Operation Setup Data");
    ASSERT_NE(t, nullptr);
    int i = 0;
    for (const char *name : ope) {
        ASSERT_NE(t[i].name, nullptr) << name;
        EXPECT_STREQ(t[i].name, name);
        EXPECT_EQ(t[i].commondata, aid(18)) << name;
        i++;
    }
    EXPECT_EQ(t[i].name, nullptr);
    const struct {
        const char *table;
        int rows;
    } slots[] = {{"Color Select", 12}, {"Group Name", 10}, {"Shortcut Name", 10}};
    for (const auto &s : slots) {
        const CmdString_t *c = table_at(std::string("Info@Operation Setup Data@") + s.table);
        ASSERT_NE(c, nullptr) << s.table;
        for (int k = 0; k < s.rows; k++) {
            EXPECT_STREQ(c[k].name, num(k + 1).c_str()) << s.table;
            EXPECT_EQ(c[k].commondata, a1(k + 1)) << s.table;
        }
        EXPECT_EQ(c[s.rows].name, nullptr) << s.table;
    }
    expect_table(table_at("Info@System Setup Data"),
                 {leaf("File Auto Convert", aid(18), 0, 0, pnl_enc_sramsys_file_autoconvert,
                       pnl_dec_sramsys_file_autoconvert),
                  branch("FM Data Port Disable", aid(18)),
                  leaf("NFS Enable", aid(18), 0, 0, pnl_enc_sramsys_nfs_enable, pnl_dec_sramsys_nfs_enable),
                  leaf("NFS Server", aid(18), 0, 0, pnl_enc_sramsys_nfs_server, pnl_dec_sramsys_nfs_server),
                  leaf("File Load Lock", aid(18), 0, 0, pnl_enc_sramsys_file_load_lock,
                       pnl_dec_sramsys_file_load_lock)},
                 "Info@System Setup Data");
    expect_table(table_at("Info@System Setup Data@FM Data Port Disable"),
                 {leaf("SWR1", a1(1), 0, 0, pnl_enc_sramsys_fm_dataport_disable, pnl_dec_sramsys_fm_dataport_disable),
                  leaf("SWR2", a1(2), 0, 0, pnl_enc_sramsys_fm_dataport_disable,
                       pnl_dec_sramsys_fm_dataport_disable)},
                 "FM Data Port Disable");
}

// ---- Macro -----------------------------------------------------------------------

TEST(MacroTreeRows, MacroTableAndItsRegisterRows)
{
    for (const char *top : {"Macro", "MACRO", "MCRO"}) {
        const CmdString_t *r = panel_stack::row_at(top);
        ASSERT_NE(r, nullptr) << top;
        EXPECT_EQ(r->child, Macro_tbl) << top;
        EXPECT_EQ(r->commondata, commondata(CD_PID, 4)) << top;
    }
    expect_table(Macro_tbl,
                 {branch("Register", aid(0x1000)), branch("Attachment", 0),
                  branch("Reg", aid(17), false, FileV04H02C01_tbl), branch("Clip Recall", aid(17))},
                 "Macro");
    expect_table(table_at("Macro@Register"),
                 {leaf("List", a1(68), 0x0020, 0, effect_enc_regstat, effect_dec_regstat),
                  branch("Lock", 0, false, EffectV01H02_tbl), branch("Copy", 0, false, EffectV01H03_tbl),
                  branch("Delete", 0, false, EffectV01H06_tbl), branch("Rename", 0, false, EffectV01H07_tbl)},
                 "Macro@Register");
    expect_table(table_at("Macro@Attachment"),
                 {leaf("All Clear", aid(17), 0x0000, 0, pnl_enc_byte_std, pnl_dec_byte_std),
                  leaf("List", aid(17), 0x0001, 0, pnl_enc_macro_attach_list, pnl_dec_macro_attach_list)},
                 "Macro@Attachment");
    const char *fm[] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};
    expect_table(table_at("Macro@Clip Recall"),
                 run(8, [&](int i) { return leaf(fm[i], a1(i), 0x0011, 0, pnl_enc_macro_cliprecall, nullptr); }),
                 "Macro@Clip Recall");
}

TEST(MacroTreeRows, OnLineEditOfTheWorkRegister)
{
    expect_table(FileV04H02C01_tbl, {branch("On Line Edit", aid(17))}, "Macro@Reg");
    expect_table(table_at("Macro@Reg@On Line Edit"),
                 {leaf("Recall", 0, 0x0003, 0, pnl_enc_short_std, pnl_dec_short_std),
                  leaf("Macro Edit Mode", 0, 0x0004, 0, pnl_enc_byte_std, pnl_dec_byte_std),
                  leaf("Remain Macro Event Cell", 0, 0x0005, 0, pnl_enc_short_std, pnl_dec_short_std),
                  leaf("Current Macro Register Info", 0, 0x0006, 0, pnl_enc_short_x2_std, pnl_dec_short_x2_std),
                  leaf("Insert", 0, 0x0007, 0, pnl_enc_byte_std, nullptr),
                  leaf("Modify", 0, 0x0008, 0, pnl_enc_short_x2_std, nullptr),
                  leaf("Delete", 0, 0x0009, 0, pnl_enc_short_x2_std, nullptr),
                  leaf("Macro Event Edit Range", 0, 0x000A, 0, pnl_enc_short_x2_std, pnl_dec_short_x2_std),
                  leaf("Run", 0, 0x000B, 0, pnl_enc_byte_std, nullptr),
                  leaf("Macro Insert Mode", 0, 0x000C, 0, pnl_enc_byte_std, pnl_dec_byte_std),
                  leaf("Insert Enable Flag", 0, 0x000D, 0, pnl_enc_byte_std, pnl_dec_byte_std),
                  leaf("Current Work Register Event Data", 0, 0x000E, 0, pnl_enc_macro_eventdata, nullptr),
                  leaf("Current Work Register Modify Flag", 0, 0x000F, 0, pnl_enc_macroregflag,
                       pnl_dec_macroregflag)},
                 "Macro@Reg@On Line Edit");
}

// ---- Router ----------------------------------------------------------------------

TEST(RouterTreeRows, RouterControlRows)
{
    const CmdString_t *top = panel_stack::row_at("Router");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->child, Router_tbl);
    EXPECT_EQ(top->commondata, commondata(CD_PID, 4));
    EXPECT_EQ(top->descflags, IR_PANEL);
    expect_table(Router_tbl, {branch("Router Control", aid(22), true)}, "Router");
    expect_table(table_at("Router@Router Control"),
                 {leaf("Level", a1(0), 0x0001, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
                  branch("Xpt Select", 0), branch("Dest Name", 0), branch("Src Name", 0),
                  branch("Src Btn Name", 0), branch("Src Btn Name Read", 0),
                  leaf("Protect Status", a1(0), 0x0007, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8)},
                 "Router@Router Control");
}

TEST(RouterTreeRows, NumberedRunsZeroToSixtyFourWithTheFirstRead)
{
    const struct {
        const char *table;
        uint16_t cmd;
        EncFunc enc;
        DecFunc dec;
    } runs[] = {{"Xpt Select", 0x0002, pnl_enc_byte_with_xpt, pnl_dec_byte_std},
                {"Dest Name", 0x0003, pnl_enc_data17_name_with_router, pnl_dec_data17},
                {"Src Name", 0x0004, pnl_enc_data17_name_with_router, pnl_dec_data17}};
    for (const auto &r : runs)
        expect_table(table_at(std::string("Router@Router Control@") + r.table),
                     run(65, [&](int n) { return leaf(num(n), a1(n), r.cmd, 0, r.enc, r.dec, n == 0); }), r.table);
}

TEST(RouterTreeRows, ButtonNameTablesAndBlocks)
{
    const CmdString_t *buttons = table_at("Router@Router Control@Src Btn Name@TBL 1");
    expect_table(table_at("Router@Router Control@Src Btn Name"),
                 run(5, [&](int i) { return branch("TBL " + num(i + 1), a1(i + 1), false, buttons); }),
                 "Src Btn Name");
    expect_table(buttons, run(128, [](int i) {
                     return leaf(num(i + 1), a2(i + 1), 0x0005, 0, pnl_enc_data17_name_tbl_with_router,
                                 pnl_dec_data17);
                 }),
                 "Src Btn Name@TBL 1");
    const CmdString_t *blocks = table_at("Router@Router Control@Src Btn Name Read@TBL 1");
    std::vector<Row> tbls = run(5, [&](int i) {
        Row r = branch("TBL " + num(i + 1), a1(i + 1), false, blocks);
        r.init = i == 0;
        return r;
    });
    expect_table(table_at("Router@Router Control@Src Btn Name Read"), tbls, "Src Btn Name Read");
    expect_table(blocks, run(6, [](int b) {
                     return leaf("BLOCK " + num(b), a2(b), 0x0006, 0, pnl_enc_data17_name_block_with_router, nullptr,
                                 b == 0);
                 }),
                 "Src Btn Name Read@TBL 1");
}

// ---- the initial read ----------------------------------------------------------------

std::vector<std::string> names_of(const std::vector<const CmdString_t *> &rows)
{
    std::vector<std::string> out;
    for (const CmdString_t *r : rows)
        out.push_back(r->name);
    return out;
}

bool in_table(const CmdString_t *row, const CmdString_t *table)
{
    for (const CmdString_t *t = table; t != nullptr && t->name != nullptr; t++)
        if (t == row)
            return true;
    return false;
}

// The panel's initial read descends only through the rows marked m1: from
// the top it takes the knobs, the sub-menu site and the page switch of
// "Panel" and "TopMenu", and nothing under "Info" or "Router", whose init
// leaves sit below rows without the mark (the menu adds those items itself
// when it starts or opens its router pages).
TEST(PanelTreeRows, TheInitialReadDescendsOnlyThroughTheM1Rows)
{
    EXPECT_EQ(panel_stack::row_at("Info")->descflags, 0);
    const CmdString_t *leavesUnderInfoOrRouter[] = {
        Info_tbl,
        table_at("Router@Router Control"),
        table_at("Router@Router Control@Xpt Select"),
        table_at("Router@Router Control@Dest Name"),
        table_at("Router@Router Control@Src Name"),
        table_at("Router@Router Control@Src Btn Name Read"),
        table_at("Router@Router Control@Src Btn Name Read@TBL 1"),
    };
    std::vector<const CmdString_t *> fromTop = initread_leaves(Topmenu_tbl);
    for (const CmdString_t *row : fromTop)
        for (const CmdString_t *t : leavesUnderInfoOrRouter)
            EXPECT_FALSE(in_table(row, t)) << "the initial read takes \"" << row->name << "\"";
    std::vector<const CmdString_t *> panel;
    for (const CmdString_t *row : fromTop)
        if (in_table(row, Panel_tbl) || in_table(row, table_at("Panel@Common")) || row == panel_stack::row_at("TopMenu"))
            panel.push_back(row);
    EXPECT_EQ(names_of(panel), (std::vector<std::string>{"Knob0", "Knob1", "Knob2", "Knob3", "Knob4", "SubMenuSite", "TopMenu"}));
    EXPECT_TRUE(initread_leaves(Router_tbl).empty());
    EXPECT_TRUE(initread_leaves(Macro_tbl).empty());
}

} // namespace
