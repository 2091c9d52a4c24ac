// The Device tree row by row as its listing gives it: the five roots of
// the device group, the GPI, P-bus, disk-recorder/VTR and macro timelines
// with their numbered runs, the tables several rows share, the target
// masks of the inner rows, the 53 tables and 456 named rows, and the
// leaves the panel's initial read takes below "Device".
#include "tests/varnix/support/tree_kit.h"

#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/menu_panel.h"

using namespace tree_kit;

namespace {

std::string num(int n) { return std::to_string(n); }

// Each prefix ends in "@", the path separator, so that a row name can be appended directly. CP, TL
// and FL are built from DV and have to stay below it, because constants of one file are
// initialized in the order of their definitions.
const std::string GPI = "Device@GPI Timeline@";
const std::string PB = "Device@P-BUS Timeline@";
const std::string DV = "Device@DDR/VTR@";
const std::string CP = DV + "Cueup&Play@";
const std::string TL = DV + "Timeline@";
const std::string FL = DV + "File List@";

// "1" to "12" with channel n - 1 in num_arg1.
std::vector<Row> channels(uint16_t cmd, EncFunc enc, DecFunc dec, bool init)
{
    // Names count from 1 but the channel counts from 0: i = 4 gives row "5" with num_arg1 4. The
    // command, the two functions and the init mark are the same in all twelve rows.
    return run(12, [=](int i) { return leaf(num(i + 1), a1(i), cmd, 0, enc, dec, init); });
}

TEST(DeviceTreeRows, RootsSetTheDeviceGroup)
{
    const CmdString_t *top = panel_stack::row_at("Device");
    // A fatal check, since the next lines read through the pointer.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->child, Device_tbl);
    EXPECT_EQ(top->commondata, commondata(CD_PID, 4));
    // CP ends in "@", which a table path does not have, so the last character is cut off: this
    // looks up "Device@DDR/VTR@Cueup&Play". The table is then given as the expected child of the
    // "VTR" row.
    const CmdString_t *cueup = table_at(CP.substr(0, CP.size() - 1));
    expect_table(Device_tbl,
                 {branch("GPI Timeline", aid(14), true), branch("P-BUS Timeline", aid(14), true),
                  branch("DDR/VTR", aid(14), true), branch("VTR", aid(14), true, cueup),
                  branch("MACRO Timeline", aid(14), true)},
                 "Device");
}

TEST(DeviceTreeRows, GpiTimeline)
{
    // "Test Fire" is the one branch here without the initial-read mark: its leaf only sends and
    // has no decoder that could take an answer.
    expect_table(table_at("Device@GPI Timeline"),
                 {branch("GPI Output Assign", 0, true), branch("Test Fire", 0), branch("Rewind Action", 0, true),
                  leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_workbuftallyconfig, pnl_dec_dev_workbuftallyconfig,
                       true)},
                 "GPI Timeline");
    // These rows carry their own number, so row "8" has num_arg1 8. That differs from the
    // twelve-channel runs, where row "8" carries 7.
    expect_table(table_at(GPI + "GPI Output Assign"), run(8, [](int i) {
                     return leaf(num(i + 1), a1(i + 1), 0x0100, 0, pnl_enc_dev_gpioutputassign,
                                 pnl_dec_dev_gpioutputassign, true);
                 }),
                 "GPI Output Assign");
    // Command 0x0F01 and its encoder serve three timelines, and num_arg1 tells them apart: 1 for
    // GPI here, 0 for P-bus and 2 for VTR/DDR. The rewind test fire 0x1F00 uses the same three
    // values.
    expect_table(table_at(GPI + "Test Fire"), {leaf("GPI", a1(1), 0x0F01, 0, pnl_enc_dev_workbuftestfire, nullptr)},
                 "GPI@Test Fire");
    // The branches set the second argument to 0 and the leaves below add the first, so a complete
    // request needs both levels of the path.
    expect_table(table_at(GPI + "Rewind Action"), {branch("Set", a2(0), true), branch("Test Fire", a2(0))},
                 "GPI@Rewind Action");
    // The settings for rewind use the timeline's command plus 0x1000: 0x0100 becomes 0x1100 here,
    // and 0x0205 becomes 0x1205 for the file names. Test fire does not follow this, with 0x0F01
    // and 0x1F00.
    expect_table(table_at(GPI + "Rewind Action@Set"), run(8, [](int i) {
                     return leaf(num(i + 1), a1(i + 1), 0x1100, 0, pnl_enc_dev_gpirewindaction,
                                 pnl_dec_dev_gpirewindaction, true);
                 }),
                 "GPI@Rewind Action@Set");
    expect_table(table_at(GPI + "Rewind Action@Test Fire"),
                 {leaf("GPI", a1(1), 0x1F00, 0, pnl_enc_dev_rewindactiontestfire, nullptr)},
                 "GPI@Rewind Action@Test Fire");
}

TEST(DeviceTreeRows, PbusTimeline)
{
    expect_table(table_at("Device@P-BUS Timeline"),
                 {branch("Action Assign", 0, true), branch("Test Fire", 0),
                  leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_workbuftallyconfig, pnl_dec_dev_workbuftallyconfig,
                       true),
                  branch("Rewind Action", 0, true), branch("Direct Store", 0)},
                 "P-BUS Timeline");
    // Builds the 24 device rows that three P-bus tables have in common. A device row fills only
    // the second argument, from 1 to 24; the first one comes from the "0" row above it.
    auto devices = [](uint16_t cmd, uint16_t cmd2, EncFunc enc, DecFunc dec, bool init) {
        return run(24, [=](int i) { return leaf(num(i + 1), a2(i + 1), cmd, cmd2, enc, dec, init); });
    };
    // A table with the single row "0" exists to supply num_arg1 = 0, so the path to device 5 is
    // "Action Assign@0@5".
    expect_table(table_at(PB + "Action Assign"), {branch("0", a1(0), true)}, "Action Assign");
    expect_table(table_at(PB + "Action Assign@0"),
                 devices(0x0000, 0, pnl_enc_dev_pbusworkbufstatus, pnl_dec_dev_pbusworkbufstatus, true),
                 "Action Assign@0");
    expect_table(table_at(PB + "Test Fire"), {branch("P-BUS", a1(0))}, "P-BUS@Test Fire");
    expect_table(table_at(PB + "Test Fire@P-BUS"),
                 {leaf("0", a2(0), 0x0F01, 0, pnl_enc_dev_workbuftestfire, nullptr)}, "P-BUS@Test Fire@P-BUS");
    expect_table(table_at(PB + "Rewind Action"), {branch("Set", 0, true), branch("Test Fire", 0)},
                 "P-BUS@Rewind Action");
    expect_table(table_at(PB + "Rewind Action@Set"), {branch("0", a1(0), true)}, "Rewind Action@Set");
    // Rewind has one "0" level more than Action Assign, and both levels set num_arg1 to 0. Device
    // 5 is therefore reached as "Rewind Action@Set@0@0@5"; dropping a level would change the path
    // clients have to send.
    expect_table(table_at(PB + "Rewind Action@Set@0"), {branch("0", a1(0), true)}, "Rewind Action@Set@0");
    expect_table(table_at(PB + "Rewind Action@Set@0@0"),
                 devices(0x1000, 0, pnl_enc_dev_pbusrewindaction, pnl_dec_dev_pbusrewindaction, true),
                 "Rewind Action@Set@0@0");
    expect_table(table_at(PB + "Rewind Action@Test Fire"), {branch("P-BUS", a1(0))}, "Rewind@Test Fire");
    expect_table(table_at(PB + "Rewind Action@Test Fire@P-BUS"),
                 {leaf("0", a2(0), 0x1F00, 0, pnl_enc_dev_rewindactiontestfire, nullptr)}, "Rewind@Test Fire@P-BUS");
    expect_table(table_at(PB + "Direct Store"), {branch("0", a1(0))}, "Direct Store");
    // Direct store only sends: no decoder and no initial-read mark. It is also the one device run
    // whose second command value is 1 instead of 0.
    expect_table(table_at(PB + "Direct Store@0"), devices(0x2000, 1, pnl_enc_dev_pbusdirectcommand, nullptr, false),
                 "Direct Store@0");
}

TEST(DeviceTreeRows, CueupAndPlaySharedWithVtr)
{
    const CmdString_t *cueup = table_at(DV + "Cueup&Play");
    // Compares addresses and not contents, so two tables with equal rows would fail. An edit to
    // the shared table shows under both "DDR/VTR" and "VTR".
    EXPECT_EQ(table_at("Device@VTR"), cueup);
    expect_table(table_at("Device@DDR/VTR"),
                 {branch("Cueup&Play", 0, true, cueup), branch("Timeline", 0, true), branch("File List", 0, true)},
                 "DDR/VTR");
    // Seven branches with twelve channels each and the tally leaf make 7 * 12 + 1 = 85
    // initial-read leaves, the number the last test counts once for each of the two paths.
    expect_table(cueup,
                 {branch("Current Status", 0, true), branch("Current Time", 0, true), branch("Start TC", 0, true),
                  branch("Stop TC", 0, true), branch("Delay", 0, true),
                  leaf("Tally Back", 0, 0x2200, 0, pnl_enc_dev_vtrtallyconfig, pnl_dec_dev_vtrtallyconfig, true),
                  branch("Speed", 0, true), branch("Mode", aid(11), true)},
                 "Cueup&Play");
    // Each entry stands for a whole table of twelve channel rows. The time codes and the speed
    // have encoders of their own but share the four-byte decoder with "Current Time"; status and
    // mode use the byte pair.
    const struct {
        const char *table;
        uint16_t cmd;
        EncFunc enc;
        DecFunc dec;
    } runs[] = {{"Current Status", 0x2202, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std},
                {"Current Time", 0x2201, pnl_enc_data4_with_numarg1, pnl_dec_data4},
                {"Start TC", 0x1200, pnl_enc_dev_timecode, pnl_dec_data4},
                {"Stop TC", 0x1201, pnl_enc_dev_timecode, pnl_dec_data4},
                {"Delay", 0x1202, pnl_enc_dev_timecode, pnl_dec_data4},
                {"Speed", 0x1203, pnl_enc_dev_variable_speed, pnl_dec_data4},
                {"Mode", 0x001A, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std}};
    for (const auto &r : runs)
        expect_table(table_at(CP + r.table), channels(r.cmd, r.enc, r.dec, true), r.table);
}

TEST(DeviceTreeRows, DdrVtrTimeline)
{
    // "Speed Fit" and "Test Fire" are the two rows without the initial-read mark. The rest gives
    // 109 leaves: six runs of twelve here, three more below "Rewind", and the tally leaf.
    expect_table(table_at(DV + "Timeline"),
                 {branch("File Name", 0, true), branch("Action", 0, true), branch("Start TC", 0, true),
                  branch("Stop TC", 0, true), branch("Speed", 0, true),
                  leaf("Speed Fit", 0, 0x0206, 0, pnl_enc_dev_variable_fit, nullptr), branch("Test Fire", 0),
                  leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_newworkbuftallyconfig,
                       pnl_dec_dev_newworkbuftallyconfig, true),
                  branch("Current File", 0, true), branch("Rewind", 0, true)},
                 "Timeline");
    // An "@" in the name reaches one level further down, so the rewind runs are checked by the
    // same loop. "Current File" has the same command and functions in both places; only the file
    // name and action rows have rewind commands.
    const struct {
        std::string table;
        uint16_t cmd;
        EncFunc enc;
        DecFunc dec;
    } runs[] = {{"File Name", 0x0205, pnl_enc_dev_ddrvtr_filename, pnl_dec_dev_ddrvtr_filename},
                {"Action", 0x0204, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std},
                {"Start TC", 0x0200, pnl_enc_data4_with_numarg1, pnl_dec_data4},
                {"Stop TC", 0x0201, pnl_enc_data4_with_numarg1, pnl_dec_data4},
                {"Speed", 0x0203, pnl_enc_data4_with_numarg1, pnl_dec_data4},
                {"Current File", 0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename},
                {"Rewind@File Name", 0x1205, pnl_enc_tlrwact_filename, pnl_dec_tlrwact_filename},
                {"Rewind@Action", 0x1204, pnl_enc_dev_tlrwact_action, pnl_dec_byte_std},
                {"Rewind@Current File", 0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename}};
    for (const auto &r : runs)
        expect_table(table_at(TL + r.table), channels(r.cmd, r.enc, r.dec, true), r.table);
    expect_table(table_at(TL + "Rewind"),
                 {branch("File Name", 0, true), branch("Action", 0, true), branch("Current File", 0, true),
                  branch("Test Fire", 0)},
                 "Timeline@Rewind");
    // The table name is a std::string because "@VTR/DDR" is appended to it below, which two plain
    // character pointers would not allow.
    const struct {
        std::string table;
        uint16_t cmd;
        EncFunc enc;
    } fires[] = {{"Test Fire", 0x0F01, pnl_enc_dev_workbuftestfire},
                 {"Rewind@Test Fire", 0x1F00, pnl_enc_dev_rewindactiontestfire}};
    for (const auto &f : fires) {
        expect_table(table_at(TL + f.table), {branch("VTR/DDR", a1(2))}, f.table);
        // The kind, 2, comes from the branch above, so the channel moves to the second argument
        // and again counts from 0: row "12" carries 11.
        expect_table(table_at(TL + f.table + "@VTR/DDR"),
                     run(12, [&](int i) { return leaf(num(i + 1), a2(i), f.cmd, 0, f.enc, nullptr); }),
                     f.table + "@VTR/DDR");
    }
}

TEST(DeviceTreeRows, DdrVtrFileListWithItsSharedTables)
{
    // Both tables are looked up through the first row that uses them, and the pointers are then
    // expected under the other rows too.
    const CmdString_t *demand = table_at(FL + "File List Update");
    const CmdString_t *open = table_at(FL + "Load");
    // Rows with a common table differ only in their second argument: update 0, cancel 1 and unload
    // 2, then load 0 and new file 1. The channel row below adds num_arg1, so "Unload@3" carries 2
    // and 2.
    expect_table(table_at(DV + "File List"),
                 {branch("File List Update", a2(0), false, demand), branch("Cancel", a2(1), false, demand),
                  branch("Unload", a2(2), false, demand), branch("Notice Start", 0), branch("Notice Complet", 0),
                  branch("Status", 0), branch("Notice Info", 0), branch("Load", a2(0), false, open),
                  branch("New File", a2(1), false, open), branch("File Name", 0, true)},
                 "File List");
    expect_table(demand, channels(0x2300, pnl_enc_dev_filelistdemand, nullptr, false), "File List Update");
    expect_table(open, channels(0x2305, pnl_enc_dev_fileopendemand, nullptr, false), "Load");
    // This run and the next three have decoders but no initial-read mark, so having a decoder does
    // not by itself put a row into the initial read.
    expect_table(table_at(FL + "Notice Start"),
                 channels(0x2302, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, false), "Notice Start");
    expect_table(table_at(FL + "Notice Complet"),
                 channels(0x2304, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, false), "Notice Complet");
    expect_table(table_at(FL + "Status"), channels(0x2306, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, false),
                 "Status");
    expect_table(table_at(FL + "Notice Info"),
                 channels(0x2303, pnl_enc_byte_std_with_numarg1, pnl_dec_dev_filenoticeinfo, false), "Notice Info");
    expect_table(table_at(FL + "File Name"),
                 channels(0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename, true), "File Name");
}

TEST(DeviceTreeRows, MacroTimeline)
{
    // Both macro assignment leaves can be decoded but are left out of the initial read, so the
    // tally is the one leaf this branch adds to it.
    expect_table(table_at("Device@MACRO Timeline"),
                 {leaf("Action Assign", 0, 0x0301, 0, pnl_enc_dev_macrotimeline, pnl_dec_dev_macrotimeline),
                  leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_workbuftallyconfig, pnl_dec_dev_workbuftallyconfig,
                       true),
                  leaf("Rewind Action", 0, 0x1301, 0, pnl_enc_dev_macrotimeline, pnl_dec_dev_macrotimeline)},
                 "MACRO Timeline");
}

TEST(DeviceTreeRows, FiftyThreeTablesAndFourHundredFiftySixNamedRows)
{
    // A shared table counts once here. By branch the tables are 1 for Device, 6 GPI, 13 P-bus, 1
    // DDR/VTR, 8 cue-up, 15 timeline, 8 file list and 1 macro, which makes 53.
    TreeCount c = count_tree(Device_tbl);
    EXPECT_EQ(c.tables, 53);
    EXPECT_EQ(c.rows, 456);
}

// Every leaf the initial read takes below "Device" is marked init, has a
// decoder and lies below rows with target mask 1; test fire, direct store
// and the file-list demands are never taken.
TEST(DeviceTreeRows, TheInitialReadTakesTheInitLeavesOnly)
{
    // This walk follows paths, so the shared cue-up table is taken twice, unlike in the count of
    // tables above. A row added there raises the sum by two.
    std::vector<const CmdString_t *> leaves = initread_leaves(Device_tbl);
    // GPI 8 + 1 + 8, P-bus 24 + 1 + 24, cue-up and play 85 (twice: DDR/VTR
    // and VTR), timeline 109, file names 12, macro tally 1.
    EXPECT_EQ(leaves.size(), 17u + 49u + 85u + 109u + 12u + 85u + 1u);
    std::set<uint16_t> cmds;
    for (const CmdString_t *r : leaves) {
        // An exact comparison: a leaf with a further flag set would fail as well.
        EXPECT_EQ(r->readflags, IR_PANEL) << r->name;
        EXPECT_NE(r->decfunc, nullptr) << r->name;
        cmds.insert(r->cmd1);
    }
    // The commands 0x2302, 0x2303, 0x0301 and 0x1301 belong to rows with decoders, so the decoder
    // check above could not catch them if they were marked by mistake.
    for (uint16_t never : {0x0F01, 0x1F00, 0x2000, 0x2300, 0x2305, 0x2302, 0x2303, 0x0301, 0x1301, 0x0206})
        EXPECT_EQ(cmds.count(never), 0u) << std::hex << never;
}

} // namespace
