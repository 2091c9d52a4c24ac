// Router and tally matrix: "Router/Tally@Router@Matrix" with its notification
// lines per switcher, the external boxes, the name group, the Option router
// crosspoint control and the Option tally byte and 16-bit items.
#include "tests/varnix/support/auxrtr_kit.h"
#include "varnix/menutree/menu_panel.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using sysconf_kit::panel_report;
using auxrtr_kit::Lines;
using auxrtr_kit::Walked;
using auxrtr_kit::option;
using auxrtr_kit::rtally;
using auxrtr_kit::Subscribed;

// PANEL_ROOT is a process-wide environment variable, so the fixture both sets and removes it. A
// value left behind would reach the next test run in the same process.
class TallyMatrix : public sysconf_kit::Fixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, because the line after it reads the path of root. TearDown
        // goes the other way and calls the base last.
        sysconf_kit::Fixture::SetUp();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("PANEL_ROOT");
        netconf_reset();
        sysconf_kit::Fixture::TearDown();
    }
    // Writes text as /tmp/hosts below root and has load_hostfile read it, so a test can change the
    // host list between two notification passes. The capture swallows what the loader prints.
    // gtest allows one stdout capture at a time, so CaptureStdout needs its GetCapturedStdout
    // before the next call to hosts.
    void hosts(const std::string &text)
    {
        root.write("/tmp/hosts", text);
        testing::internal::CaptureStdout();
        load_hostfile();
        testing::internal::GetCapturedStdout();
    }
};

// One put fans out into five messages. Bytes three and four hold the length of what follows them:
// 00 05 for a message with one data byte, 00 06 for one with a 16-bit value, high byte first. The
// command word has 0x80 set in its high byte for a write, and switcher 2 adds 0x10 to the low
// byte, so the level goes to 81 00 for SWR1 and to 81 10 for SWR2.
TEST_F(TallyMatrix, MatrixPut)
{
    record(1, 2);
    // The level is the last field of the text but the first message sent. After it come the two
    // sizes (128 is 00 80) and the two addresses, in commands 0x11 to 0x14.
    const Lines five = {"00 04 00 05 00 0C 81 10 02", "00 04 00 06 00 0C 81 11 00 80", "00 04 00 06 00 0C 81 12 00 80",
                        "00 04 00 06 00 0C 81 13 00 01", "00 04 00 06 00 0C 81 14 00 01"};
    Walked p = rtally(CMDID_PUT, "Router@Matrix#SWR2, 128x128, 1, 1, 2");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, five);
    EXPECT_EQ(rtally(CMDID_SET, "Router@Matrix#SWR2,128x128,1,1,2").messages, five);
    // The level may be left out and is then sent as 0. The address 300 is 0x012C and goes out as
    // 01 2C.
    Walked s1 = rtally(CMDID_PUT, "Router@Matrix#SWR1,16x8,300,4");
    EXPECT_EQ(s1.messages, (Lines{"00 04 00 05 00 0C 81 00 00", "00 04 00 06 00 0C 81 01 00 10",
                                  "00 04 00 06 00 0C 81 02 00 08", "00 04 00 06 00 0C 81 03 01 2C",
                                  "00 04 00 06 00 0C 81 04 00 04"}));
    // An unknown or lower-case switcher name, a level above 255, a size above 65535, a letter
    // inside a number and a sixth field are refused. The value is refused as a whole: no message
    // goes out, even for the fields that were good.
    for (const char *bad : {"Router@Matrix#SWR3,128x128,1,1,2", "Router@Matrix#swr1,128x128,1,1,2",
                            "Router@Matrix#SWR1,128x128,1,1,256", "Router@Matrix#SWR1,128x65536,1,1,2",
                            "Router@Matrix#SWR1,12a8x1,1,1,2", "Router@Matrix#SWR1,128x128,1,1,2,9"}) {
        Walked w = rtally(CMDID_PUT, bad);
        EXPECT_EQ(w.result, -1) << bad;
        EXPECT_TRUE(w.messages.empty()) << bad;
    }
    EXPECT_EQ(rtally(CMDID_ASSIGN, "Router@Matrix").result, -1);
}

// Without a call to record the encoder finds no connection, so the read fails with a logged error
// instead of giving an empty success.
TEST_F(TallyMatrix, MatrixWithoutRecord)
{
    Walked w = rtally(CMDID_READ, "Router@Matrix");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(logged("sys_enc_tally_matrix: sys_search_my_connection error."));
}

// The read commands are the write commands without the 0x80 bit and carry no data, hence the
// length 00 04. With one switcher recorded there are five reads, with two there are ten.
TEST_F(TallyMatrix, MatrixReadsOfConnectedSwitchers)
{
    record(1, 0);
    Walked w = rtally(CMDID_ADD, "Router@Matrix");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 04 00 0C 01 00", "00 04 00 04 00 0C 01 01", "00 04 00 04 00 0C 01 02",
                                 "00 04 00 04 00 0C 01 03", "00 04 00 04 00 0C 01 04"}));
    record(1, 2);
    EXPECT_EQ(rtally(CMDID_GET, "Router@Matrix").messages.size(), 10u);
}

// The five items of a switcher arrive as separate reports and are joined into one line in the
// order of the put text, level last: 0x0080 and 0x0040 give 128x64, 0x012C gives 300, then 7 and
// level 3.
TEST_F(TallyMatrix, MatrixNotifications)
{
    record(1, 2);
    hosts("10.1.2.1\n");
    Subscribed s(auxrtr_kit::rtally, "Router@Matrix", "M");
    s.count_in_mirror();
    panel_report(0x0C, 0x0100, {3});
    panel_report(0x0C, 0x0101, {0x00, 0x80});
    panel_report(0x0C, 0x0102, {0x00, 0x40});
    panel_report(0x0C, 0x0103, {0x01, 0x2C});
    panel_report(0x0C, 0x0104, {0x00, 0x07});
    // This level is held back now but not lost. It comes out as the final 1 of the SWR2 line once
    // the second host is listed.
    panel_report(0x0C, 0x0110, {1}); // switcher 2 is not in the host list
    std::string v;
    EXPECT_EQ(s.pass(&v), 1);
    EXPECT_EQ(s.lines(), Lines{"SWR1,128x64,300,7,3"});
    // A line went out, yet the value text stays empty in this pass. The lines and the value have
    // to be checked separately.
    EXPECT_EQ(v, "");
    // Nothing changed: no line.
    EXPECT_EQ(s.pass(&v), 1);
    EXPECT_TRUE(s.lines().empty());
    // Both switchers in the host list, switcher 2 changes: its line only and the value text.
    hosts("10.1.2.1\n10.1.2.2\n");
    panel_report(0x0C, 0x0113, {0x00, 0x09});
    EXPECT_EQ(s.pass(&v), 1);
    // Items of switcher 2 that were not reported read as 0, which gives the size 0x0 and the
    // second address 0.
    EXPECT_EQ(s.lines(), Lines{"SWR2,0x0,9,0,1"});
    EXPECT_EQ(v, "SWR2,0x0,9,0,1");
}

// The command is the item's base plus 0x10 for each box after the first. Enable is 0x0205, so box
// 4 gives 0x0205 + 0x30 = 0x0235, sent as 82 35 with the write bit. A box can be named by its bare
// number or as "External Box 4".
TEST_F(TallyMatrix, ExternalBoxes)
{
    Walked en = rtally(CMDID_PUT, "Router@External Box Assign@External Box 4@Enable#true");
    EXPECT_EQ(en.result, 0);
    EXPECT_EQ(en.messages, Lines{"00 04 00 05 00 0C 82 35 01"});
    // A word other than true or false is not an error here: the put returns 0 but sends nothing. A
    // number out of range, as in the 65536 case below, does return -1.
    Walked on = rtally(CMDID_PUT, "Router@External Box Assign@External Box 4@Enable#on");
    EXPECT_EQ(on.result, 0);
    EXPECT_TRUE(on.messages.empty());
    EXPECT_EQ(rtally(CMDID_PUT, "Router@External Box Assign@3@Src Addr#300").messages,
              Lines{"00 04 00 06 00 0C 82 23 01 2C"});
    EXPECT_EQ(rtally(CMDID_READ, "Router@External Box Assign@1@Dst Addr").messages,
              Lines{"00 04 00 04 00 0C 02 04"});
    EXPECT_EQ(rtally(CMDID_PUT, "Router@External Box Assign@2@Level#7").messages,
              Lines{"00 04 00 05 00 0C 82 10 07"});
    EXPECT_EQ(rtally(CMDID_PUT, "Router@External Box Assign@1@Src Addr#65536").result, -1);
    EXPECT_EQ(rtally(CMDID_FIRSTREF, "Router@External Box Assign@1@Src Addr").result, -1);
    // An assign sends the write command without data, so its length is 00 04 like that of a read.
    EXPECT_EQ(rtally(CMDID_ASSIGN, "Router@External Box Assign@1@Src Addr").messages,
              Lines{"00 04 00 04 00 0C 82 03"});
    EXPECT_EQ(rtally(CMDID_PUT, "Router@Name Grop Assign#12").messages, Lines{"00 04 00 05 00 0C 83 00 0C"});
}

// The two report bytes are joined high byte first: 0x12, 0x34 is 0x1234, which is 4660. The
// command 0x0233 is Src Addr (0x0203) of box 4 (+0x30). Unlike the matrix, this decoder gives its
// text through the value, and the pass returns 0.
TEST_F(TallyMatrix, ExternalBoxAddressDecoder)
{
    TallyMode = 1;
    panel_report(0x0C, 0x0233, {0x12, 0x34});
    Subscribed s(auxrtr_kit::rtally, "Router@External Box Assign@External Box 4@Src Addr", "X");
    std::string v;
    EXPECT_EQ(s.pass(&v), 0);
    EXPECT_EQ(v, "4660");
    // Once the tally pass has counted the item down, nothing is due.
    TallyMode = 0;
    // The count has to be lowered by hand here, since the test plays the part of the tally pass.
    // Without this step the item would still be due and the value would appear again.
    sub_sendcount_from_tallybuf(s.sub->s.block.length, s.sub->s.block.cmd_array);
    EXPECT_EQ(s.pass(&v), 0);
    EXPECT_EQ(v, "");
}

// The flag is sent inverted: false goes out as 01 and true as 00. The byte before it is the
// crosspoint number counted from 1, so 138 is 8A, and SWR2 again adds 0x10 to the command.
TEST_F(TallyMatrix, OptionRouterCrosspointControl)
{
    Walked w = option(CMDID_PUT, "Router@SWR2@Xpt Control@138#false");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, Lines{"00 04 00 06 00 0C 84 10 8A 01"});
    EXPECT_EQ(option(CMDID_PUT, "Router@Swr1@Xpt Control@1#true").messages, Lines{"00 04 00 06 00 0C 84 00 01 00"});
    Walked on = option(CMDID_PUT, "Router@Swr1@Xpt Control@1#on");
    EXPECT_EQ(on.result, 0);
    EXPECT_TRUE(on.messages.empty());
    EXPECT_EQ(option(CMDID_READ, "Router@Swr1@Xpt Control@1").result, -1);
    EXPECT_EQ(sysconf_kit::find_row(CommandSetup_tbl, "Router")->descflags, 0);
    // The numbered rows end at 138. A missing row gives -2, which a caller can tell from the -1 of
    // a verb that the existing row refuses.
    EXPECT_EQ(option(CMDID_PUT, "Router@Swr1@Xpt Control@139#true").result, -2);
}

// The rows are built by hand and passed straight to their encoder, without a walk through the menu
// tables. That ties the results to the command word and the encoder alone.
TEST_F(TallyMatrix, OptionTallyItems)
{
    CmdString_t shortrow{"SrcAddr", 0, 0x0213, 0, nullptr, commandsetup_enc_tally_short, nullptr, -1, IR_PANEL, 0, 0};
    CmdString_t byterow{"Level", 0, 0x0100, 0, nullptr, commandsetup_enc_tally_byte, nullptr, -1, 0, 0, 0};
    // Clears the whole request before filling it, so that fields the test does not set are zero.
    // The aid 0x0C is what shows up as 00 0C in the messages.
    auto run = [](CmdString_t &row, int cmdid, const char *v) {
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        r.cmdid = cmdid;
        r.aid = 0x0C;
        snprintf(r.value, sizeof r.value, "%s", v);
        return auxrtr_kit::encode_hex(row.encfunc, r);
    };
    // 300 is 256 + 44, so the 16-bit item sends 01 2C. The byte item below sends one data byte and
    // takes values up to 255.
    EXPECT_EQ(run(shortrow, CMDID_PUT, "300").messages, Lines{"00 04 00 06 00 0C 82 13 01 2C"});
    EXPECT_EQ(run(shortrow, CMDID_INITREAD, "").messages, Lines{"00 04 00 04 00 0C 02 13"});
    EXPECT_EQ(run(shortrow, CMDID_ASSIGN, "").messages, Lines{"00 04 00 04 00 0C 82 13"});
    EXPECT_EQ(run(shortrow, CMDID_PUT, "65536").result, -1);
    EXPECT_EQ(run(shortrow, CMDID_LASTREF, "").result, -1);
    EXPECT_EQ(run(shortrow, CMDID_DEFAULT, "").result, -1);
    EXPECT_EQ(run(byterow, CMDID_SET, "255").messages, Lines{"00 04 00 05 00 0C 81 00 FF"});
    EXPECT_EQ(run(byterow, CMDID_PUT, "256").result, -1);
    // A negative number is refused rather than wrapped to 255.
    EXPECT_EQ(run(byterow, CMDID_PUT, "-1").result, -1);
}

} // namespace

namespace {

// The rows of the aux, router and router/tally branches: command id,
// commondata, initial-read word and descend mask, encoder and decoder.
struct TreeRow {
    const CmdString_t *table;
    // Row names joined by '@', looked up from table downwards by row_at. A slash, as in
    // "Assign/Inhibit", is part of a name and does not separate.
    const char *path;
    uint16_t cmd1;
    // The low half of a numbered row holds its index, but the base differs: box 3 has 0x60002 and
    // SWR2 has 0x60001, counted from 0, while crosspoint 138 has 0x7008A and Shift@1 has 0x60001,
    // counted from 1.
    uint32_t commondata;
    uint16_t readflags;
    uint16_t descflags;
    // Handlers are compared by address, so a row pointing to another function with the same
    // behaviour still fails. Rows that merely lead to a child table have nullptr.
    EncFunc enc;
    DecFunc dec;
};

// Some rows differ in little but their handlers: Assign, Inhibit and Assign/Inhibit share command
// 0x1003 and the same commondata. Shift@1 has the initial-read word 0x1 while Shift@4 has 0, so
// numbered siblings are not interchangeable.
const TreeRow TreeRows[] = {
    {EngSetupV02H03_tbl, "Assign", 0x1003, 0x60000, 0, 0, sys_enc_auxassign, sys_dec_auxassign},
    {EngSetupV02H03_tbl, "Bus", 0, 0, 0, 0, sys_enc_auxbus, sys_dec_auxbus},
    {EngSetupV02H03_tbl, "Shift Mode", 0x1004, 0x60000, 0x1, 0, sys_enc_auxshiftmode, sys_dec_auxshiftmode},
    {EngSetupV02H03_tbl, "Inhibit", 0x1003, 0x60000, 0, 0, sys_enc_auxinhibit, sys_dec_auxinhibit},
    {EngSetupV02H03_tbl, "Assign/Inhibit", 0x1003, 0x60000, 0, 0, sys_enc_auxassign_inhibit,
     sys_dec_auxassign_inhibit},
    {EngSetupV02H03_tbl, "RTR Mode Set", 0, 0, 0, 0x1, nullptr, nullptr},
    {EngSetupV02H03_tbl, "RTR Mode Setting", 0, 0, 0, 0, nullptr, nullptr},
    {EngSetupV02H03_tbl, "RTR Mode Set@Assign", 0x103A, 0x60000, 0x1, 0, sys_enc_auxassign_rtrassign,
     sys_dec_auxassign_rtrassign},
    {EngSetupV02H03_tbl, "RTR Mode Set@List", 0, 0, 0, 0, sys_enc_auxassign_rtrdestlist,
     sys_dec_auxassign_rtrdestlist},
    {EngSetupV02H03_tbl, "RTR Mode Set@TableSet", 0x103C, 0x60000, 0x1, 0, sys_enc_auxassign_tableassign,
     sys_dec_auxassign_tableassign},
    {EngSetupV02H03_tbl, "RTR Mode Set@Dest Shift Mode", 0x103B, 0x60000, 0x1, 0,
     sys_enc_auxassign_rtr_distshiftmode, sys_dec_auxassign_rtr_distshiftmode},
    {EngSetupV02H03_tbl, "RTR Mode Set@Source Table Assign", 0, 0x5000A, 0, 0x1, nullptr, nullptr},
    {EngSetupV02H03_tbl, "RTR Mode Set@Source Table Assign@Xpt Shift Mode", 0x103E, 0, 0x1, 0,
     sys_enc_auxassign_rtrxptshiftmode, sys_dec_auxassign_rtrxptshiftmode},
    {EngSetupV02H03_tbl, "RTR Mode Set@Source Table Assign@Ex Xpt Shift Mode", 0x103F, 0, 0x1, 0,
     sys_enc_auxassign_rtrexptshiftassign, sys_dec_auxassign_rtrexptshiftassign},
    {EngSetupV02H03_tbl, "RTR Mode Set@Source Table Assign@Table Assign", 0, 0x5000A, 0, 0x1, nullptr, nullptr},
    {EngSetupV02H03_tbl, "RTR Mode Set@Source Table Assign@Table Assign@Assign", 0x103D, 0, 0x0A81, 0,
     sys_enc_auxassign_rtrtblassign, sys_dec_auxassign_rtrtblassign},
    {EngSetupV02H03_tbl, "RTR Mode Set@Source Table Assign@Table Assign@List", 0, 0, 0, 0,
     sys_enc_auxassign_rtrsrclist, sys_dec_auxassign_rtrsrclist},
    {EngSetupV02H03_tbl, "RTR Mode Set@Source Table Assign@Table Assign@A-List", 0, 0, 0, 0,
     sys_enc_auxassign_rtrtblassignlist, sys_dec_auxassign_rtrtblassignlist},
    {EngSetupV02H03_tbl, "RTR Mode Set@Level Button Assign", 0, 0x5000A, 0, 0x1, nullptr, nullptr},
    {EngSetupV02H03_tbl, "RTR Mode Set@Level Button Assign@Level Assign", 0x1040, 0, 0x1, 0,
     sys_enc_auxassign_levelbuttonassign, sys_dec_auxassign_levelbuttonassign},
    {EngSetupV02H03_tbl, "RTR Mode Set@SS Enable", 0x1046, 0x60000, 0x1, 0, sys_enc_auxassign_rtr_ssdstenable,
     sys_dec_auxassign_rtr_ssdstenable},
    {EngSetupV06H01_tbl, "Matrix", 0, 0x5000C, 0x1, 0, sys_enc_tally_matrix, sys_dec_tally_matrix},
    {EngSetupV06H01_tbl, "Tally Load", 0, 0x60000, 0, 0, commandsetup_enc_execload, nullptr},
    {EngSetupV06H01_tbl, "Aux Load", 0, 0x60001, 0, 0, commandsetup_enc_execload, nullptr},
    {EngSetupV06H01_tbl, "External Box Assign", 0, 0x5000C, 0, 0x1, nullptr, nullptr},
    {EngSetupV06H01_tbl, "External Box Assign@3", 0, 0x60002, 0, 0x1, nullptr, nullptr},
    {EngSetupV06H01_tbl, "External Box Assign@External Box 4", 0, 0x60003, 0, 0x1, nullptr, nullptr},
    {EngSetupV06H01_tbl, "External Box Assign@1@Level", 0x0200, 0, 0x1, 0, pnl_enc_byte_externalbox,
     pnl_dec_byte_std},
    {EngSetupV06H01_tbl, "External Box Assign@1@Src Width", 0x0201, 0, 0x1, 0, pnl_enc_byte_externalbox,
     pnl_dec_byte_std},
    {EngSetupV06H01_tbl, "External Box Assign@1@Dst Width", 0x0202, 0, 0x1, 0, pnl_enc_byte_externalbox,
     pnl_dec_byte_std},
    {EngSetupV06H01_tbl, "External Box Assign@1@Src Addr", 0x0203, 0, 0x1, 0, pnl_enc_short_externalbox,
     pnl_dec_short_externalbox},
    {EngSetupV06H01_tbl, "External Box Assign@1@Dst Addr", 0x0204, 0, 0x1, 0, pnl_enc_short_externalbox,
     pnl_dec_short_externalbox},
    {EngSetupV06H01_tbl, "External Box Assign@1@Enable", 0x0205, 0, 0x1, 0, pnl_enc_byte_externalbox,
     pnl_dec_byte_std},
    {EngSetupV06H01_tbl, "Name Grop Assign", 0x0300, 0x5000C, 0x1, 0, pnl_enc_byte_std, pnl_dec_byte_std},
    {CommandSetupRouter_tbl, "SWR2", 0, 0x60001, 0, 0, nullptr, nullptr},
    {CommandSetupRouter_tbl, "Swr1@Xpt Control@138", 0x0400, 0x7008A, 0, 0, commandsetup_enc_rtr_xptcontrol,
     nullptr},
    {CommandSetupAux_tbl, "Assign", 0, 0x5000A, 0, 0x1, nullptr, nullptr},
    {CommandSetupAux_tbl, "Assign@4@128", 0x1003, 0x70080, 0x1, 0, commandsetup_enc_auxassign, nullptr},
    {CommandSetupAux_tbl, "Shift@1", 0x1004, 0x60001, 0x1, 0, commandsetup_enc_auxshiftmode, nullptr},
    {CommandSetupAux_tbl, "Shift@4", 0x1004, 0x60004, 0, 0, commandsetup_enc_auxshiftmode, nullptr},
};

// Finds each part of the path in the current table and then steps into that row's child table. The
// result is the row of the last part, or nullptr if a part is unknown or the path is empty. Parts
// before the last must name rows that have a child table.
const CmdString_t *row_at(const CmdString_t *tbl, const std::string &path)
{
    std::stringstream ss(path);
    const CmdString_t *row = nullptr;
    for (std::string part; std::getline(ss, part, '@');) {
        row = sysconf_kit::find_row(tbl, part);
        if (row == nullptr)
            return nullptr;
        tbl = row->child;
    }
    return row;
}

} // namespace

TEST_F(TallyMatrix, TreeRows)
{
    for (const TreeRow &t : TreeRows) {
        const CmdString_t *r = row_at(t.table, t.path);
        // Stops the test at the first path that is not found, because the checks below dereference
        // the row. The other checks go on, so one run shows the differences of many rows.
        ASSERT_NE(r, nullptr) << t.path;
        EXPECT_EQ(r->cmd1, t.cmd1) << t.path;
        EXPECT_EQ(r->cmd2, 0) << t.path;
        EXPECT_EQ(r->commondata, t.commondata) << t.path;
        EXPECT_EQ(r->readflags, t.readflags) << t.path;
        EXPECT_EQ(r->descflags, t.descflags) << t.path;
        EXPECT_EQ(r->scvindex, -1) << t.path;
        EXPECT_EQ(r->encfunc, t.enc) << t.path;
        EXPECT_EQ(r->decfunc, t.dec) << t.path;
    }
    // Both alias rows lead to the same table; the eight box rows share one.
    EXPECT_EQ(row_at(EngSetupV02H03_tbl, "RTR Mode Set")->child, row_at(EngSetupV02H03_tbl, "RTR Mode Setting")->child);
    // As the child rows are shared, they hold the commands of box 1, such as 0x0205 for Enable.
    // The offset of another box has to come from the box row above them.
    EXPECT_EQ(row_at(EngSetupV06H01_tbl, "External Box Assign@1")->child,
              row_at(EngSetupV06H01_tbl, "External Box Assign@External Box 4")->child);
}
