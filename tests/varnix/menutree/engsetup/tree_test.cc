// The Engineering Setup, Setup and Option@Setup branches: their rows,
// common data and initial-read masks, the walk's cases (inner rows without
// encoder, rows that are leaf and parent, shared children), the initial
// read's V6.00 and index rules on these rows, the local-item and list
// helpers every setup leaf uses, and the start-up state of the side tables.
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"
#include "varnix/core/initread.h"
#include "varnix/core/recv.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/util.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/menutree/auxbus.h"
#include "varnix/menutree/engsetup/menu_engsetup_auxrtr.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/swr_std.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

// Checks the static command tables and the helpers that setup leaves share. A path is walked from
// the top table through child tables by exact name, and the row it ends at supplies the encoder;
// result -2 means that a name was not found, -1 that the command failed at the row. The initial
// read goes over the same rows by itself, led by the masks in descflags and readflags. The later
// cases cover the start-up state, subscriber counts, value texts, field splitting and list lines.
class Tree : public setup_kit::Fixture {};

Names names_of(const CmdString_t *tbl)
{
    Names out;
    // A row without a name ends a table. A null table gives an empty list, so the child pointer of
    // a row can be passed in as it is.
    for (const CmdString_t *r = tbl; r != nullptr && r->name != nullptr; r++)
        out.push_back(r->name);
    return out;
}

const CmdString_t *row_in(const CmdString_t *tbl, const char *name) { return switcher_kit::row_in(tbl, name); }

// Expected content of a row that only leads on to a child table.
struct InnerRow {
    const char *path;
    uint32_t commondata;
    // The initial-read mask; with 0 the initial read does not enter the row.
    uint16_t descflags;
    const CmdString_t *child;
};

TEST_F(Tree, RootRows)
{
    const InnerRow rows[] = {
        {"Engineering Setup", 0, 0x7F, EngSetup_tbl},
        {"Setup", 0, 0x6, Setup_tbl},
        {"Option@Setup", 0, 0x1, CommandSetup_tbl},
        {"Option@Setup@Xpt", 0, 0x1, CommandSetupXpt_tbl},
    };
    for (const InnerRow &r : rows) {
        const CmdString_t *row = switcher_kit::row_at(r.path);
        // A wrong path gives a null row, so the test has to stop before the row is read.
        ASSERT_NE(row, nullptr) << r.path;
        EXPECT_EQ(row->commondata, r.commondata) << r.path;
        EXPECT_EQ(row->descflags, r.descflags) << r.path;
        EXPECT_EQ(row->child, r.child) << r.path;
        EXPECT_EQ(row->encfunc, nullptr) << r.path;
    }
    const CmdString_t *option = row_in(Topmenu_tbl, "Option");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->descflags, 0x1);
    // Option@Setup sits between Timer and Debug.
    Names option_rows = names_of(option->child);
    EXPECT_EQ(option_rows, (Names{"LogFile", "TallyMode", "Timer", "Setup", "Debug", "Effect"}));
    EXPECT_EQ(option->child, HiddenOption_tbl);
}

// The service leaves of "Option": command word (cmd2 << 16 | cmd1) and encoder.
TEST_F(Tree, OptionLeaves)
{
    // The command word packs two numbers: 0x40002 is cmd2 4 with cmd1 2, and 0xC0005 is cmd2 12
    // with cmd1 5.
    const struct {
        const char *path;
        uint32_t command;
        EncFunc enc;
    } rows[] = {
        {"Option@LogFile@Module@Add", 0x40002, local_set_option},
        {"Option@LogFile@Module@Remove", 0x60002, local_set_option},
        {"Option@LogFile@Module@AddAll", 0x50002, local_set_option},
        {"Option@LogFile@Module@RemoveAll", 0x70002, local_set_option},
        {"Option@LogFile@LogLevel@Set", 0x30002, local_set_option},
        {"Option@TallyMode@Set", 0, local_set_tallymode},
        {"Option@Timer@TimerCount@Set", 0xC0005, local_set_sleeptimer},
        {"Option@Debug@ShowConnection", 0, debug_show_connectioninfo},
        {"Option@Debug@Memory count", 0, memory_count_info},
    };
    for (const auto &r : rows) {
        const CmdString_t *row = switcher_kit::row_at(r.path);
        ASSERT_NE(row, nullptr) << r.path;
        EXPECT_EQ(row->commondata, 0u) << r.path;
        // The cast comes before the shift so that the word is built in 32 unsigned bits; shifted
        // as a plain int, a large cmd2 could reach the sign bit.
        EXPECT_EQ(static_cast<uint32_t>(row->cmd2) << 16 | row->cmd1, r.command) << r.path;
        EXPECT_EQ(row->encfunc, r.enc) << r.path;
    }
}

TEST_F(Tree, EngineeringSetupRows)
{
    EXPECT_EQ(names_of(EngSetup_tbl),
              (Names{"System", "Panel", "Switcher", "VQE", "DCU", "DCU1", "DCU2", "Router/Tally"}));
    const InnerRow top[] = {
        {"Engineering Setup@System", 0, 0x7F, EngSetupV01_tbl},
        {"Engineering Setup@Panel", 0, 0x7F, EngSetupV02_tbl},
        {"Engineering Setup@Switcher", 0x20020, 0x6, EngSetupV03_tbl},
    };
    // Network Config, Initialize and Maintenance have mask 0 here. The V6.00 case below checks by
    // a real search that the initial read stays out of them.
    const InnerRow system[] = {
        {"Engineering Setup@System@Network Config", 0, 0, EngSetupV01H01_tbl},
        {"Engineering Setup@System@System Config", 0, 0x7F, EngSetupV01H02_tbl},
        {"Engineering Setup@System@Format", 0, 0x7F, EngSetupV01H03_tbl},
        {"Engineering Setup@System@Start Up", 0, 0x7F, EngSetupV01H04_tbl},
        {"Engineering Setup@System@Initialize", 0, 0, EngSetupV01H05_tbl},
        {"Engineering Setup@System@Install", 0, 0x7F, EngSetupV01H06_tbl},
        {"Engineering Setup@System@Maintenance", 0, 0, EngSetupV01H07_tbl},
    };
    const InnerRow panel[] = {
        {"Engineering Setup@Panel@Config", 0x5000A, 0x1, EngSetupV02H01_tbl},
        {"Engineering Setup@Panel@Xpt Assign", 0x20020, 0x7, EngSetupV02H02_tbl},
        {"Engineering Setup@Panel@Aux Assign", 0x5000A, 0x1, EngSetupV02H03_tbl},
        {"Engineering Setup@Panel@Prefs/Utility", 0, 0x1, EngSetupV02H04_tbl},
        {"Engineering Setup@Panel@Device Interface", 0x5000A, 0x1, EngSetupV02H05_tbl},
        {"Engineering Setup@Panel@Operation", 0x5000A, 0x7F, EngSetupV02H06_tbl},
        {"Engineering Setup@Panel@Maintenance", 0x5000A, 0x1, EngSetupV02H07_tbl},
    };
    // An ASSERT inside a lambda leaves only the lambda, so one missing row does not stop the check
    // of the others.
    auto check = [](const InnerRow &r) {
        const CmdString_t *row = switcher_kit::row_at(r.path);
        ASSERT_NE(row, nullptr) << r.path;
        EXPECT_EQ(row->commondata, r.commondata) << r.path;
        EXPECT_EQ(row->descflags, r.descflags) << r.path;
        EXPECT_EQ(row->child, r.child) << r.path;
        // An inner row has no command of its own: encoder, decoder, command numbers and read flags
        // are all empty.
        EXPECT_EQ(row->encfunc, nullptr) << r.path;
        EXPECT_EQ(row->decfunc, nullptr) << r.path;
        EXPECT_EQ(row->cmd1, 0) << r.path;
        EXPECT_EQ(row->cmd2, 0) << r.path;
        EXPECT_EQ(row->readflags, 0) << r.path;
    };
    for (const InnerRow &r : top)
        check(r);
    for (const InnerRow &r : system)
        check(r);
    for (const InnerRow &r : panel)
        check(r);
    // The rows above are looked up by path and would not show an extra row or a changed order; the
    // name lists do.
    EXPECT_EQ(names_of(EngSetupV01_tbl), (Names{"Network Config", "System Config", "Format", "Start Up", "Initialize",
                                                "Install", "Maintenance"}));
    EXPECT_EQ(names_of(EngSetupV02_tbl), (Names{"Config", "Xpt Assign", "Aux Assign", "Prefs/Utility", "Device Interface",
                                                "Operation", "Maintenance"}));
}

// Expected content of a row of the Setup branch, inner row or leaf, with pairs of 16-bit fields
// packed into one word.
struct SetupRow {
    const char *path; // below "Setup"
    uint32_t commondata;
    uint32_t command; // cmd2 << 16 | cmd1
    EncFunc enc;
    DecFunc dec;
    // 0x586FFFF, for example, holds read flags 0x586 and scale type 0xFFFF, which is -1 in the
    // row.
    uint32_t word6; // readflags << 16 | scale type
    uint16_t descflags;
};

// The thirteen rows of the "Setup" branch.
const SetupRow SetupRows[] = {
    {"System", 0, 0, nullptr, nullptr, 0xFFFF, 0x6},
    {"System@Start Up", 0x10000000, 0, nullptr, nullptr, 0xFFFF, 0x6},
    {"System@Start Up@Start Up Mode", 0x3, 0x10010, ktr_enc_byte_std, ktr_dec_byte_std, 0x6FFFF, 0},
    {"System@Start Up@Setup", 0x3, 0x20010, ktr_enc_byte_std, ktr_dec_byte_std, 0x6FFFF, 0},
    {"System@Start Up@Setup Define", 0x3, 0x40010, ktr_enc_byte_std, ktr_dec_byte_std, 0x6FFFF, 0},
    {"System@Start Up@Initial Status", 0x3, 0x30010, ktr_enc_byte_std, ktr_dec_byte_std, 0x6FFFF, 0},
    {"System@Start Up@Initial Status Define", 0x3, 0x50010, ktr_enc_byte_std, ktr_dec_byte_std, 0x6FFFF, 0},
    {"Panel", 0, 0, nullptr, nullptr, 0xFFFF, 0x6},
    {"Panel@Xpt Assign", 0x20000000, 0, nullptr, nullptr, 0xFFFF, 0x6},
    {"Panel@Xpt Assign@Select", 0x20020, 0x30, ktr_enc_setupxptassign, nullptr, 0x586FFFF, 0},
    {"Switcher", 0, 0, nullptr, nullptr, 0xFFFF, 0x6},
    {"Switcher@Output", 0x20000000, 0, nullptr, nullptr, 0xFFFF, 0x6},
    // Its encoder comes with the switcher output setup.
    {"Switcher@Output@Select", 0x20020, 0xB30034, ktr_enc_setupoutassign, nullptr, 0x586FFFF, 0},
};

TEST_F(Tree, SetupRows)
{
    EXPECT_EQ(names_of(Setup_tbl), (Names{"System", "Panel", "Switcher"}));
    for (const SetupRow &s : SetupRows) {
        std::string path = std::string("Setup@") + s.path;
        const CmdString_t *row = switcher_kit::row_at(path);
        ASSERT_NE(row, nullptr) << path;
        // In this table the byte encoder only marks the start-up leaves. They are judged by the
        // record and frame of a real read, and neither the encoder pointer nor commondata is
        // compared.
        if (s.enc == ktr_enc_byte_std) {
            // The start-up leaves are switcher byte items of the switcher's
            // setup region (their encoder belongs to the Start Up setup).
            ASSERT_NE(row->encfunc, nullptr) << path;
            swr_kit::Walked w = swr_kit::walk(CMDID_READ, path);
            EXPECT_EQ(w.record.pid, 3) << path;
            EXPECT_EQ(w.record.ea, 0x20) << path;
            EXPECT_EQ(w.record.sendhostinfo & 0x1000, 0x1000) << path;
            ASSERT_EQ(w.messages.size(), 1u) << path;
            // The first byte of the frame is left out of the comparison. For Start Up Mode,
            // command 0x10010, the rest ends in 10 01: cmd1 0x10, then cmd2 1.
            EXPECT_EQ(w.messages[0].substr(2), " 03 03 20 10 " + swr_kit::hex(Bytes{uint8_t(s.command >> 16)}))
                << path;
        } else {
            EXPECT_EQ(row->commondata, s.commondata) << path;
            EXPECT_EQ(row->encfunc, s.enc) << path;
        }
        EXPECT_EQ(static_cast<uint32_t>(row->cmd2) << 16 | row->cmd1, s.command) << path;
        EXPECT_EQ(row->decfunc, s.dec) << path;
        // The 16-bit cast keeps a scale type of -1 from filling the upper half, where the read
        // flags stand.
        EXPECT_EQ(static_cast<uint32_t>(row->readflags) << 16 | static_cast<uint16_t>(row->scvindex), s.word6) << path;
        EXPECT_EQ(row->descflags, s.descflags) << path;
    }
    EXPECT_EQ(names_of(switcher_kit::row_at("Setup@Panel")->child), (Names{"Xpt Assign"}));
    EXPECT_EQ(names_of(switcher_kit::row_at("Setup@Switcher")->child), (Names{"Output"}));
    EXPECT_EQ(names_of(CommandSetup_tbl), (Names{"Xpt", "Aux", "Tally", "ParaTally", "DCU", "DCU1", "DCU2",
                                                 "SerialTally", "Router"}));
}

TEST_F(Tree, AnInnerRowWithoutEncoderFailsTheCommand)
{
    char line[] = "put Engineering Setup@System#1";
    // The failure ends in the log: neither the processor nor the panel is sent a frame.
    process_client_command(line, 0);
    EXPECT_TRUE(logged("No function available for Encode.")) << log();
    EXPECT_TRUE(setup_kit::proc_frames().empty());
    EXPECT_TRUE(setup_kit::panel_frames().empty());
    // The path is found but ends at a row without encoder, which gives -1 and not -2.
    EXPECT_EQ(swr_kit::walk(CMDID_PUT, "Engineering Setup@System#1").result, -1);
    EXPECT_EQ(swr_kit::walk(CMDID_READ, "Setup@Panel").result, -1);
    // A name that is not in the table leads nowhere.
    EXPECT_EQ(swr_kit::walk(CMDID_READ, "Engineering Setup@System@Network").result, -2);
    // Names are compared whole and by case, so "system" does not find "System", just as "Network"
    // above does not find "Network Config".
    EXPECT_EQ(swr_kit::walk(CMDID_READ, "Engineering Setup@system@Network Config@List").result, -2);
}

TEST_F(Tree, ARowCanBeLeafAndParent)
{
    const CmdString_t *sa = switcher_kit::row_at("Engineering Setup@System@System Config@Switcher Assign");
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(sa->encfunc, sys_enc_switcherassign);
    ASSERT_NE(sa->child, nullptr);
    // The path that ends at the row reaches its own encoder; one that goes
    // on descends into its child.
    swr_kit::Walked leaf = swr_kit::walk(CMDID_READ, "Engineering Setup@System@System Config@Switcher Assign");
    // Only -2 would mean that the walk went astray; what the encoder itself answers to this read
    // does not matter here.
    ASSERT_NE(leaf.result, -2);
    EXPECT_EQ(leaf.record.cmdargp, sa);
    swr_kit::Walked deeper =
        swr_kit::walk(CMDID_READ, "Engineering Setup@System@System Config@Switcher Assign@Single Simul@SWR1");
    ASSERT_NE(deeper.result, -2);
    EXPECT_NE(deeper.record.cmdargp, sa);
    // The deeper path has to end at the row found by following the child pointers by hand.
    EXPECT_EQ(deeper.record.cmdargp, switcher_kit::row_in(row_in(sa->child, "Single Simul")->child, "SWR1"));
}

TEST_F(Tree, RowsThatShareAChild)
{
    const CmdString_t *kw = switcher_kit::row_at("Engineering Setup@Switcher@Key/Wipe");
    ASSERT_NE(kw, nullptr);
    // The three rows point at one table, so its leaves exist only once and a change to one of them
    // shows under all three names.
    EXPECT_EQ(switcher_kit::row_at("Engineering Setup@Switcher@Key/Wipe/FM")->child, kw->child);
    EXPECT_EQ(switcher_kit::row_at("Engineering Setup@Switcher@Key/Wipe/FM/CCR")->child, kw->child);
    // The walk after Key/Wipe/FM continues in Key/Wipe's table.
    swr_kit::Walked a = swr_kit::walk(CMDID_GET, "Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@DSK Auto Drop@DSK1");
    swr_kit::Walked b =
        swr_kit::walk(CMDID_GET, "Engineering Setup@Switcher@Key/Wipe/FM@DSK Auto Drop@DSK Auto Drop@DSK1");
    ASSERT_EQ(a.result, 0) << log();
    ASSERT_EQ(b.result, 0) << log();
    // Equal row pointers prove that both paths reach the same leaf and not two leaves with equal
    // content.
    EXPECT_EQ(a.record.cmdargp, b.record.cmdargp);
    EXPECT_EQ(a.messages, b.messages);
}

// The leaves the initial read visits for target, as paths from the root.
std::set<std::string> initial_read_paths(uint16_t target)
{
    std::set<std::string> out;
    // The queue keeps the rows above the current one. The search gets its address and changes it
    // along with the row, so both have to be handed from each call to the next.
    InitReadQueue_t *q = alloc_initreadqueue(nullptr);
    const CmdString_t *row = Topmenu_tbl;
    // Bounds a search that would never end; a stop at 400000 rows ends the loop instead of hanging
    // the test.
    int guard = 0;
    while ((row = arg_table_search(row, &q, target)) != nullptr && guard++ < 400000) {
        Names names;
        // The queue runs from the innermost row outwards, so each name is put in front, and
        // entries without a row are passed over. Select below Xpt Assign thus becomes
        // Setup@Panel@Xpt Assign@Select.
        for (InitReadQueue_t *e = q; e != nullptr; e = e->prev)
            if (e->record.cmdargp != nullptr)
                names.insert(names.begin(), e->record.cmdargp->name);
        std::string path;
        for (const std::string &n : names)
            path += n + "@";
        path += row->name;
        // The result is a set, so a leaf that is visited twice appears once.
        out.insert(path);
    }
    // The queue was allocated here, so it is also freed here, whatever the search has left in it.
    free_initreadqueue(&q);
    return out;
}

TEST_F(Tree, Switcher2WithoutV600SkipsTheV600Rows)
{
    // The same search runs with V6.00 off and then on for switcher 2, so the two sets can be
    // compared.
    setup_kit::functionlist(2, false);
    std::set<std::string> without = initial_read_paths(IR_SWR2);
    for (const std::string &p : without) {
        EXPECT_EQ(p.find("ReEntryAssign"), std::string::npos) << p;
        EXPECT_EQ(p.find("FC Adjust"), std::string::npos) << p;
    }
    setup_kit::functionlist(2, true);
    std::set<std::string> with = initial_read_paths(IR_SWR2);
    EXPECT_TRUE(with.count("Engineering Setup@Switcher@Output@ReEntryAssign@0"));
    // V6.00 may only add rows: a path read without it must still be read with it.
    for (const std::string &p : without)
        EXPECT_TRUE(with.count(p)) << p;
    // The crosspoint assignment of the Setup branch is read by both switchers.
    EXPECT_TRUE(with.count("Setup@Panel@Xpt Assign@Select"));
    EXPECT_TRUE(initial_read_paths(IR_SWR1).count("Setup@Panel@Xpt Assign@Select"));
    // Network Config, Initialize and Maintenance are never entered.
    for (uint16_t target : {IR_PANEL, IR_SWR1, IR_VQE1})
        for (const std::string &p : initial_read_paths(target)) {
            EXPECT_EQ(p.find("Engineering Setup@System@Network Config"), std::string::npos) << p;
            EXPECT_EQ(p.find("Engineering Setup@System@Initialize"), std::string::npos) << p;
            EXPECT_EQ(p.find("Engineering Setup@System@Maintenance"), std::string::npos) << p;
        }
}

// An indexed leaf's initial reads: the value texts its encoder gets.
Names Values;
// Stands in for a leaf's encoder. It notes the value text it is given and reports 6 reads in all,
// with 2 for the second index; with two indices that leaves 6 / 2 = 3 steps for the first.
int record_value(ClientCmdData_t *r, CmdData **)
{
    Values.emplace_back(r->value);
    gInitReadLoop = 6;
    gInitReadLoopSub = 2;
    return 0;
}

// Runs the initial read's loop over a single made-up leaf, so that the read flags in word6 alone
// decide which indices are asked for.
Names indexed_reads(uint32_t word6)
{
    // The list is shared with the encoder above and outlives the call, so the texts of the last
    // run have to go first.
    Values.clear();
    // The word is taken apart again: the low half becomes the signed scale type, the high half the
    // read flags.
    CmdString_t row{"Indexed", 0, 0, 0, nullptr, record_value, nullptr, static_cast<int16_t>(word6 & 0xFFFF),
                    static_cast<uint16_t>(word6 >> 16), 0, 0};
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = &row;
    r.cmdid = CMDID_INITREAD;
    InitReadWalker w{};
    // The start has to come first, as the loop count is still 0 before it. Each continue then goes
    // one step on until the count is 0 again, and the guard ends a count that never runs out.
    initread_loop_start(&w, &r);
    for (int guard = 0; w.loop != 0 && guard < 100; guard++)
        initread_loop_continue(&w);
    return Values;
}

// Compared with one another, the masks show their parts: 0x100 goes with one index and 0x200 with
// two, 0x400 starts the first index at 1 and 0x800 the second. 0xE81 holds 0x200, 0x400 and 0x800,
// so it begins at 1,1, while 0x586 holds 0x100 and 0x400 and begins at 1.
TEST_F(Tree, IndexedLeavesOfTheseBranchesStartWhereTheirMaskSays)
{
    // Switchers, one index from 1: never 0.
    EXPECT_EQ(indexed_reads(0x586FFFF), (Names{"1", "2", "3", "4", "5", "6"}));
    // Panel, two indices from 1 and 1.
    EXPECT_EQ(indexed_reads(0xE81FFFF), (Names{"1,1", "2,1", "3,1", "1,2", "2,2", "3,2"}));
    // Panel, one index from 0; two indices from 0 and 0; from 0 and 1.
    EXPECT_EQ(indexed_reads(0x181FFFF), (Names{"0", "1", "2", "3", "4", "5"}));
    // The first index runs fastest: 0, 1, 2 with the second at 0, then the same again with the
    // second at 1.
    EXPECT_EQ(indexed_reads(0x281FFFF), (Names{"0,0", "1,0", "2,0", "0,1", "1,1", "2,1"}));
    // 0xA81 differs from 0x281 by 0x800 alone, which moves only the start of the second index to
    // 1.
    EXPECT_EQ(indexed_reads(0xA81FFFF), (Names{"0,1", "1,1", "2,1", "0,2", "1,2", "2,2"}));
}

TEST_F(Tree, StartUpStateOfTheSideTables)
{
    // Every table left in a state a running daemon could have given it.
    sys_set_setuptarget(1);
    ClientNetconf[4] = 1;
    TallyWireInfo[5].dst_addr = 7;
    TallyEnableInfo[3].dst_addr = 7;
    TallyCopyInfo[9].from = 7;
    TallyCopyInfo[9].to = 8;
    ParaTallyInfo[269].addr = 7;
    SerialTallySrcAssign[639].addr = 7;
    snprintf(TallyMatrixName_src[998].name, sizeof TallyMatrixName_src[998].name, "CAM");
    snprintf(TallyMatrixName_dst[0].name, sizeof TallyMatrixName_dst[0].name, "PGM");
    EffectRegStatus[1][2].refcount = 3;
    snprintf(EffectRegStatus[1][2].name, sizeof EffectRegStatus[1][2].name, "REG");
    IsEffectRegStatusChanged[1] = 1;
    EffectTempDuration[2].duration = 90;
    IsMacroAttachChanged[4] = 1;
    IsMacroAttachChangedAll = 1;
    IsShotboxRegChangedAll = 1;
    IsMasterSnapshotRegChangedAll = 1;
    IsMasterEffectRegChangedAll = 1;
    SIC_AuxBusNameCount = 5;
    SIC_RtrSourceNameCount = 5;
    SIC_RtrDestinationNameCount = 5;

    // The values set above differ from the start state, so a table that the init leaves out shows
    // up in the checks below.
    menu_encdec_init();

    int32_t target = 0;
    // The target comes back both as the result and through the pointer. It must be 3 again after
    // the 1 set above.
    EXPECT_EQ(sys_read_setuptarget(&target), 3);
    EXPECT_EQ(target, 3);
    EXPECT_EQ(ClientNetconf[4], 0u);
    // 0xFFFF marks an address as unused, the same value the panel reports for a free start point;
    // a table merely zeroed would fail here.
    EXPECT_EQ(TallyWireInfo[5].dst_addr, 0xFFFF);
    EXPECT_EQ(TallyEnableInfo[3].dst_addr, 0xFFFF);
    EXPECT_EQ(TallyCopyInfo[9].from, 0xFFFF);
    EXPECT_EQ(TallyCopyInfo[9].to, 0xFFFF);
    EXPECT_EQ(ParaTallyInfo[269].addr, 0xFFFF);
    EXPECT_EQ(SerialTallySrcAssign[639].addr, 0xFFFF);
    // Entry n carries the number n + 1. Up to entry 998 that is IN or OUT with three digits; from
    // entry 999 on the number has four digits and stands alone, alike for source and destination.
    const struct {
        int entry;
        const char *src, *dst;
    } names[] = {{0, "IN001", "OUT001"}, {998, "IN999", "OUT999"}, {999, "1000", "1000"}, {1023, "1024", "1024"}};
    for (const auto &n : names) {
        EXPECT_STREQ(TallyMatrixName_src[n.entry].name, n.src) << n.entry;
        EXPECT_STREQ(TallyMatrixName_dst[n.entry].name, n.dst) << n.entry;
    }
    EXPECT_EQ(EffectRegStatus[1][2].refcount, 0);
    EXPECT_STREQ(EffectRegStatus[1][2].name, "");
    EXPECT_EQ(IsEffectRegStatusChanged[1], 0);
    EXPECT_EQ(EffectTempDuration[2].duration, 0);
    EXPECT_EQ(IsMacroAttachChanged[4], 0);
    EXPECT_EQ(IsMacroAttachChangedAll, 0);
    EXPECT_EQ(IsShotboxRegChangedAll, 0);
    EXPECT_EQ(IsMasterSnapshotRegChangedAll, 0);
    EXPECT_EQ(IsMasterEffectRegChangedAll, 0);
    EXPECT_EQ(SIC_AuxBusNameCount, 0);
    EXPECT_EQ(SIC_RtrSourceNameCount, 0);
    EXPECT_EQ(SIC_RtrDestinationNameCount, 0);
}

TEST_F(Tree, ListNodesAppendAtTheEnd)
{
    ListNode *head = nullptr;
    ListNode *a = pnl_add_queue(&head);
    ASSERT_NE(a, nullptr);
    // The first node becomes the head; later ones go behind the last and leave the head alone.
    EXPECT_EQ(head, a);
    EXPECT_EQ(a->prev, nullptr);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->record, nullptr);
    EXPECT_EQ(a->hdr.refcount, 0);
    ListNode *b = pnl_add_queue(&head);
    ListNode *c = pnl_add_queue(&head);
    EXPECT_EQ(head, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(c->next, nullptr);
    // Without a list to add to, no node is handed out.
    EXPECT_EQ(pnl_add_queue(nullptr), nullptr);
    pnl_free_queue(&head);
    // Freeing also clears the caller's pointer. The nodes a, b and c are gone after it and must
    // not be used.
    EXPECT_EQ(head, nullptr);
}

TEST_F(Tree, LocalItemProtocol)
{
    LocalItemHeader h{};
    local_item_first_subscriber(&h); // code 10
    // refcount counts the subscribers and needsend the sends still owed to them; flag 0x02 is set
    // while needsend is not 0.
    EXPECT_EQ(h.refcount, 1);
    EXPECT_EQ(h.needsend, 1);
    EXPECT_EQ(h.flags & 0x02, 0x02);
    local_item_first_subscriber(&h);
    EXPECT_EQ(h.refcount, 2);
    EXPECT_EQ(h.needsend, 2);
    // Each take settles one send, and the flag goes only with the last of them.
    EXPECT_TRUE(local_item_take(&h));
    EXPECT_EQ(h.needsend, 1);
    EXPECT_EQ(h.flags & 0x02, 0x02);
    EXPECT_TRUE(local_item_take(&h));
    EXPECT_EQ(h.needsend, 0);
    EXPECT_EQ(h.flags & 0x02, 0);
    // With nothing owed, take returns false, which tells the caller not to send.
    EXPECT_FALSE(local_item_take(&h));
    local_item_changed(&h); // add, read or a change
    // A change is owed to both subscribers, so needsend goes from 0 straight to the refcount of 2.
    EXPECT_EQ(h.needsend, 2);
    local_item_last_subscriber(&h); // code 11
    EXPECT_EQ(h.refcount, 1);
    // The subscriber that left is no longer owed a send; needsend must not stay above refcount.
    EXPECT_EQ(h.needsend, 1);
    local_item_last_subscriber(&h);
    // One unsubscribe more than there were subscribers: the counts stop at 0 and do not go
    // negative.
    local_item_last_subscriber(&h);
    EXPECT_EQ(h.refcount, 0);
    EXPECT_EQ(h.needsend, 0);
    EXPECT_EQ(h.flags & 0x02, 0);
}

// On and Enable share code 1, so the order of the rows decides which text a decode gives. The row
// with a null text ends the table.
const SysValRow OnOff[] = {{"On", 1}, {"Off", 0}, {"Enable", 1}, {nullptr, 0}};

TEST_F(Tree, ValueTablesEncodeByExactTextAndDecodeToTheFirstText)
{
    struct EncRow {
        const char *text;
        int result;
        int32_t code;
    };
    // Case counts in the match, and so does a trailing blank. The refused rows expect 0, the value
    // that code starts with.
    const EncRow enc[] = {{"On", 0, 1}, {"Off", 0, 0}, {"Enable", 0, 1}, {"on", -1, 0}, {"On ", -1, 0}, {"", -1, 0}};
    for (const EncRow &e : enc) {
        int32_t code = 0;
        EXPECT_EQ(sys_val_encode(OnOff, e.text, &code), e.result) << e.text;
        EXPECT_EQ(code, e.code) << e.text;
    }
    const char *text = nullptr;
    EXPECT_EQ(sys_val_decode(OnOff, 1, &text), 0);
    EXPECT_STREQ(text, "On");
    EXPECT_EQ(sys_val_decode(OnOff, 0, &text), 0);
    EXPECT_STREQ(text, "Off");
    // No row has code 7. Only the result is checked, as there is no text to expect.
    EXPECT_EQ(sys_val_decode(OnOff, 7, &text), -1);
}

TEST_F(Tree, PutValuesAreCutAtRunsOfCommasAndBlanks)
{
    struct Row {
        const char *value;
        int max;
        int result;
        Names fields;
    };
    // A run of commas, blanks and tabs is one cut, and runs at either end give no empty field, so
    // a value of separators alone has 0 fields. A field too many gives -1 and not a shortened
    // list: 1,2,3 has three fields where max allows 2.
    const Row rows[] = {
        {"1,1,2,true,false,ture", 8, 6, {"1", "1", "2", "true", "false", "ture"}},
        {"  29.97/59.94 ,, 1080PsF  ", 4, 2, {"29.97/59.94", "1080PsF"}},
        {"a\tb", 4, 2, {"a", "b"}},
        {"", 4, 0, {}},
        {" , ,", 4, 0, {}},
        {"1,2,3", 2, -1, {}},
    };
    for (const Row &r : rows) {
        char buf[64];
        char *f[8] = {};
        int n = sys_split_fields(r.value, buf, sizeof buf, f, r.max);
        EXPECT_EQ(n, r.result) << r.value;
        // After -1 there are no fields to compare, and f + n would point before the array.
        if (n < 0)
            continue;
        Names got(f, f + n);
        EXPECT_EQ(got, r.fields) << r.value;
    }
    char small[4];
    char *f[4];
    // The text needs 6 bytes with its terminator. A buffer of 4 makes the split fail instead of
    // cutting the text short.
    EXPECT_EQ(sys_split_fields("12345", small, sizeof small, f, 4), -1);
    EXPECT_TRUE(sys_flag_field("true"));
    // Only the exact text true counts as set. The misspelt "ture" in the first row above is
    // therefore kept as a field but reads as false.
    for (const char *t : {"ture", "True", "true ", "1", "", "TRUE"})
        EXPECT_FALSE(sys_flag_field(t)) << t;
    EXPECT_FALSE(sys_flag_field(nullptr));
}

TEST_F(Tree, ListLinesGoToEveryClientOfTheEntry)
{
    ClientReqDataQueue_t e{};
    // The path ends in #, so the text of a line follows it directly as the value.
    char path[] = "Engineering Setup@System@Network Config@List#";
    e.strp = path;
    // One bit stands for each client: clients 1 and 4 give 0x12.
    e.cid = (1u << 1) | (1u << 4);
    sys_queue_list_line(&e, "KILL");
    sys_queue_list_line(&e, "PNL001D001,PNL1,10.1.1.1,10.129.1.1,");
    const Names want = {"Engineering Setup@System@Network Config@List#KILL",
                        "Engineering Setup@System@Network Config@List#PNL001D001,PNL1,10.1.1.1,10.129.1.1,"};
    EXPECT_EQ(setup_kit::lines(1), want);
    EXPECT_EQ(setup_kit::lines(4), want);
    // The bit of client 2 is not set, so nothing is queued for it.
    EXPECT_TRUE(setup_kit::lines(2).empty());
}

} // namespace
