// Router assignment for aux delegation: the leaves below "Panel@Aux
// Assign@RTR Mode Set" (per button, per table, level buttons, SS enable),
// the router source tables kept through the panel hook, the name lists and
// the A-List.
#include "tests/varnix/support/auxrtr_kit.h"

#include <gtest/gtest.h>

namespace {

using sysconf_kit::panel_report;
using auxrtr_kit::Lines;
using auxrtr_kit::Walked;
using auxrtr_kit::panel;
using auxrtr_kit::Subscribed;

// gtest builds a fresh fixture for each test, but TallyMode and the source table arrays are
// globals, not members. A test whose result depends on TallyMode therefore sets it itself before
// it feeds reports or runs a pass.
class Router : public sysconf_kit::Fixture {
protected:
    void SetUp() override
    {
        // The base setup runs before the log level is changed, so the level set here is the one in
        // force when the test body starts.
        sysconf_kit::Fixture::SetUp();
        // The value texts are logged at level 0.
        Log_SetLevel(0);
    }
};

// One row of the put table: a path with its value, and what the encoder must return, send and log
// for it.
struct PutCase {
    const char *name;
    // The part of the path after "Aux Assign@". '@' separates the levels of the tree, '#' starts
    // the value, and commas separate the fields of the value.
    const char *path_value;
    int result;
    // Whole messages as hex text, empty when the put is refused. The second 16-bit word counts the
    // bytes after it. In "00 04 00 08 00 0A 90 3A 00 05 83 E8" eight bytes follow: 90 3A is the
    // put form of command 0x103A, 00 05 is the button, and 83 E8 is destination 1000 (0x3E8) with
    // bit 15 set for inhibited.
    std::vector<std::string> messages;
    // An empty text means the log is not checked for this row; it does not claim that nothing was
    // logged.
    const char *log;
};

// Numbers reach the wire differently from leaf to leaf, so an offset must not be carried from one
// to another. TableSet 1 goes out as 0 and 5 as 4, and level button 4 goes out as 00 03, while
// Assign buttons and source tables 0 to 4 go out unchanged. SS Enable is inverted: true sends 0,
// false sends 1. Range limits are tested on both sides, such as source table 4 against 5, and a
// surplus field refuses the whole value instead of being ignored.
const PutCase PutCases[] = {
    {"assign button 5 to destination 1000, inhibited", "RTR Mode Set@Assign#5,1000,true", 0,
     {"00 04 00 08 00 0A 90 3A 00 05 83 E8"}, ""},
    {"assign released", "RTR Mode Set@Assign#128,1,no", 0, {"00 04 00 08 00 0A 90 3A 00 80 00 01"}, ""},
    {"assign destination 1025", "RTR Mode Set@Assign#5,1025", -1, {},
     "sys_enc_auxassign_rtrassign: illegal value, [5,1025]."},
    {"assign destination 0", "RTR Mode Set@Assign#5,0", -1, {}, "sys_enc_auxassign_rtrassign: illegal value, [5,0]."},
    {"assign button 0", "RTR Mode Set@Assign#0,10", -1, {}, "sys_enc_auxassign_rtrassign: illegal value, [0,10]."},
    {"the alias leads to the same leaf", "RTR Mode Setting@Assign#5,1000,true", 0,
     {"00 04 00 08 00 0A 90 3A 00 05 83 E8"}, ""},
    {"table set 1 sends 0", "RTR Mode Set@TableSet#5,1", 0, {"00 04 00 07 00 0A 90 3C 00 05 00"}, ""},
    {"table set 5 sends 4", "RTR Mode Set@TableSet#5,5", 0, {"00 04 00 07 00 0A 90 3C 00 05 04"}, ""},
    {"table set 6", "RTR Mode Set@TableSet#5,6", -1, {}, "sys_enc_auxassign_tableassign: illegal value, [5,6]."},
    {"table set button 0", "RTR Mode Set@TableSet#0,1", -1, {}, "sys_enc_auxassign_tableassign: illegal value, [0,1]."},
    {"dest shift Off", "RTR Mode Set@Dest Shift Mode#Off", 0, {"00 04 00 06 00 0A 90 3B 00 00"}, ""},
    {"dest shift other word is Hold", "RTR Mode Set@Dest Shift Mode#Whatever", 0, {"00 04 00 06 00 0A 90 3B 00 02"},
     ""},
    {"xpt shift table 5", "RTR Mode Set@Source Table Assign@Xpt Shift Mode#5,Off", -1, {},
     "sys_enc_auxassign_rtrxptshiftmode: illegal value, [5,Off]."},
    {"xpt shift table 4 Lock", "RTR Mode Set@Source Table Assign@Xpt Shift Mode#4,Lock", 0,
     {"00 04 00 06 00 0A 90 3E 04 01"}, ""},
    {"ex xpt shift table 5", "RTR Mode Set@Source Table Assign@Ex Xpt Shift Mode#5,Key Button", -1, {},
     "sys_enc_auxassign_rtrexptshiftassign: illegal value, [5,Key Button]."},
    {"ex xpt shift Key Button", "RTR Mode Set@Source Table Assign@Ex Xpt Shift Mode#0,Key Button", 0,
     {"00 04 00 06 00 0A 90 3F 00 01"}, ""},
    {"xpt shift with a third field", "RTR Mode Set@Source Table Assign@Xpt Shift Mode#4,Lock,1", -1, {},
     "sys_enc_auxassign_rtrxptshiftmode: illegal value, [4,Lock,1]."},
    {"assign with a fourth field", "RTR Mode Set@Assign#5,1000,true,1", -1, {},
     "sys_enc_auxassign_rtrassign: illegal value, [5,1000,true,1]."},
    {"table set with a third field", "RTR Mode Set@TableSet#5,1,1", -1, {},
     "sys_enc_auxassign_tableassign: illegal value, [5,1,1]."},
    {"level assign with a third field", "RTR Mode Set@Level Button Assign@Level Assign#4,1,1", -1, {},
     "sys_enc_auxassign_levelbuttonassign: illegal value, [4,1,1]."},
    {"ex xpt shift other", "RTR Mode Set@Source Table Assign@Ex Xpt Shift Mode#0,None", 0,
     {"00 04 00 06 00 0A 90 3F 00 00"}, ""},
    {"table assign largest", "RTR Mode Set@Source Table Assign@Table Assign@Assign#4,128,1024", 0,
     {"00 04 00 08 00 0A 90 3D 04 80 04 00"}, ""},
    {"table assign inhibited", "RTR Mode Set@Source Table Assign@Table Assign@Assign#0,1,1,true", 0,
     {"00 04 00 08 00 0A 90 3D 00 01 80 01"}, ""},
    {"table assign table 5", "RTR Mode Set@Source Table Assign@Table Assign@Assign#5,1,1", -1, {},
     "sys_enc_auxassign_rtrtblassign: illegal value, [5,1,1]."},
    {"table assign source 0", "RTR Mode Set@Source Table Assign@Table Assign@Assign#0,1,0", -1, {},
     "sys_enc_auxassign_rtrtblassign: illegal value, [0,1,0]."},
    {"level assign", "RTR Mode Set@Level Button Assign@Level Assign#4,65535", 0,
     {"00 04 00 08 00 0A 90 40 00 03 FF FF"}, ""},
    {"level button 5", "RTR Mode Set@Level Button Assign@Level Assign#5,1", -1, {},
     "sys_enc_auxassign_levelbuttonassign: illegal value, [5,1]."},
    {"ss enable false sends 1", "RTR Mode Set@SS Enable#3,false", 0, {"00 04 00 07 00 0A 90 46 00 03 01"}, ""},
    {"ss enable true sends 0", "RTR Mode Set@SS Enable#3,true", 0, {"00 04 00 07 00 0A 90 46 00 03 00"}, ""},
    {"ss enable other flag", "RTR Mode Set@SS Enable#3,yes", -1, {},
     "sys_enc_auxassign_rtr_ssdstenable: illegal value, [3,yes]."},
    {"ss enable destination 129", "RTR Mode Set@SS Enable#129,true", -1, {},
     "sys_enc_auxassign_rtr_ssdstenable: illegal destination no, [129,true]."},
};

// Runs each row through the menu tree twice, as PUT and then as SET. Both must send the same
// messages, and a refused row must send none under either verb. The return value and the log are
// compared for PUT alone. EXPECT is used throughout, so one failing row does not hide the rows
// after it.
TEST_F(Router, Puts)
{
    for (const PutCase &c : PutCases) {
        clear();
        Walked w = panel(CMDID_PUT, std::string("Aux Assign@") + c.path_value);
        EXPECT_EQ(w.result, c.result) << c.name;
        EXPECT_EQ(w.messages, c.messages) << c.name;
        if (c.log[0] != '\0') {
            EXPECT_TRUE(logged(c.log)) << c.name;
        }
        Walked s = panel(CMDID_SET, std::string("Aux Assign@") + c.path_value);
        EXPECT_EQ(s.messages, c.messages) << c.name;
    }
}

// Paths without a value stand for the whole leaf, so a read fans out into one message per item.
// The read form keeps the command as 10 xx, where a put sends 90 xx.
TEST_F(Router, ReadFormsAndVerbs)
{
    Walked a = panel(CMDID_ADD, "Aux Assign@RTR Mode Set@Assign");
    // One read per button, and the first carries 00 01 because these buttons count from 1 on the
    // wire. The size is asserted first so that the index below cannot run past the end.
    ASSERT_EQ(a.messages.size(), 128u);
    EXPECT_EQ(a.messages[0], "00 04 00 06 00 0A 10 3A 00 01");
    // GET is refused on these leaves, although ADD on the first and READ on the second do send
    // reads.
    EXPECT_EQ(panel(CMDID_GET, "Aux Assign@RTR Mode Set@Assign").result, -1);
    EXPECT_EQ(panel(CMDID_GET, "Aux Assign@RTR Mode Set@Dest Shift Mode").result, -1);
    EXPECT_EQ(panel(CMDID_READ, "Aux Assign@RTR Mode Set@Dest Shift Mode").messages,
              Lines{"00 04 00 05 00 0A 10 3B 00"});
    // Source tables count from 0, so the fifth and last read names table 4.
    Walked x = panel(CMDID_READ, "Aux Assign@RTR Mode Set@Source Table Assign@Xpt Shift Mode");
    ASSERT_EQ(x.messages.size(), 5u);
    EXPECT_EQ(x.messages[4], "00 04 00 05 00 0A 10 3E 04");
    // Four level buttons are read as 0 to 3 on the wire, so the last message ends in 00 03
    // although clients call that button 4.
    Walked l = panel(CMDID_INITREAD, "Aux Assign@RTR Mode Set@Level Button Assign@Level Assign");
    ASSERT_EQ(l.messages.size(), 4u);
    EXPECT_EQ(l.messages[3], "00 04 00 06 00 0A 10 40 00 03");
    EXPECT_EQ(panel(CMDID_ASSIGN, "Aux Assign@RTR Mode Set@SS Enable").result, -1);
}

TEST_F(Router, TableAssignInitialRead)
{
    // Both counters are globals, so they are zeroed first; the values checked below then come from
    // this walk.
    gInitReadLoop = gInitReadLoopSub = 0;
    Walked w = panel(CMDID_INITREAD, "Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign#3,17");
    EXPECT_EQ(w.result, 0);
    // The table and button given in the path are sent as they stand: 3 as 03 and 17 as 11 in hex.
    EXPECT_EQ(w.messages, Lines{"00 04 00 06 00 0A 10 3D 03 11"});
    // The outer count covers all tables, 5 x 128 = 640 items, and the sub count covers the 128
    // buttons of one table.
    EXPECT_EQ(gInitReadLoop, 640);
    EXPECT_EQ(gInitReadLoopSub, 128);
    const CmdString_t *leaf = w.leaf;
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->readflags, 0x0A81);
    EXPECT_EQ(panel(CMDID_GET, "Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign").result, -1);
}

// Feeds raw panel reports and checks the text a subscribed client gets. The conversions mirror
// those of the encoders, so a change to one side must be matched on the other.
TEST_F(Router, PerButtonDecoders)
{
    TallyMode = 1;
    // 0x83E8 splits into bit 15, inhibited, and 0x3E8 = 1000, which gives "1,1000,true".
    panel_report(0x0A, 0x103A, {0, 1, 0x83, 0xE8});
    panel_report(0x0A, 0x103A, {0, 2, 0x00, 0x00}); // destination 0: bad
    Subscribed s(panel, "Aux Assign@RTR Mode Set@Assign", "RA");
    clear();
    EXPECT_EQ(s.pass(), 1);
    Lines l = s.lines();
    ASSERT_GE(l.size(), 1u);
    EXPECT_EQ(l[0], "1,1000,true");
    EXPECT_TRUE(logged("sys_dec_auxassign_rtrassign: Illegal pnlcommand or paramator."));
    // The wire value 4 for button 5 is reported as table 5, the reverse of the put that sends 4
    // for 5. Button 5 is at index 4 because the list starts with button 1.
    panel_report(0x0A, 0x103C, {0, 5, 4});
    Subscribed t(panel, "Aux Assign@RTR Mode Set@TableSet", "RT");
    t.pass();
    Lines tl = t.lines();
    ASSERT_GE(tl.size(), 5u);
    EXPECT_EQ(tl[4], "5,5");
    // A wire value of 1 means disabled, so destination 3 reads "3,false". Destination 1 gets no
    // report here and reads true, because a stored 0 means enabled.
    panel_report(0x0A, 0x1046, {0, 3, 1});
    Subscribed ss(panel, "Aux Assign@RTR Mode Set@SS Enable", "RS");
    ss.pass();
    Lines sl = ss.lines();
    ASSERT_GE(sl.size(), 3u);
    EXPECT_EQ(sl[0], "1,true");
    EXPECT_EQ(sl[2], "3,false");
}

// The wire value 2 decodes to "Hold". With TallyMode at 0 the pass still returns 0 but delivers an
// empty value, so the return value alone does not tell a client that there is data.
TEST_F(Router, DestShiftModeDecoder)
{
    TallyMode = 1;
    panel_report(0x0A, 0x103B, {0, 2});
    Subscribed s(panel, "Aux Assign@RTR Mode Set@Dest Shift Mode", "RD");
    std::string v;
    EXPECT_EQ(s.pass(&v), 0);
    EXPECT_EQ(v, "Hold");
    TallyMode = 0;
    EXPECT_EQ(s.pass(&v), 0);
    EXPECT_EQ(v, "");
}

TEST_F(Router, TableLeavesDecoders)
{
    TallyMode = 1;
    panel_report(0x0A, 0x103E, {2, 1});
    panel_report(0x0A, 0x103F, {3, 1});
    panel_report(0x0A, 0x1040, {0, 2, 0x01, 0x00});
    panel_report(0x0A, 0x1040, {0, 0, 0x00, 0x05}); // the first level button is button 0 on the wire
    Subscribed x(panel, "Aux Assign@RTR Mode Set@Source Table Assign@Xpt Shift Mode", "RX");
    x.pass();
    Lines xl = x.lines();
    ASSERT_EQ(xl.size(), 5u);
    EXPECT_EQ(xl[2], "2,Lock");
    EXPECT_EQ(xl[0], "0,Off");
    Subscribed e(panel, "Aux Assign@RTR Mode Set@Source Table Assign@Ex Xpt Shift Mode", "RE");
    e.pass();
    Lines el = e.lines();
    ASSERT_EQ(el.size(), 5u);
    EXPECT_EQ(el[3], "3,Key Button");
    EXPECT_EQ(el[0], "0,No Assign");
    Subscribed lv(panel, "Aux Assign@RTR Mode Set@Level Button Assign@Level Assign", "RL");
    lv.pass();
    Lines ll = lv.lines();
    ASSERT_EQ(ll.size(), 4u);
    EXPECT_EQ(ll[2], "3,256");
    EXPECT_EQ(ll[0], "1,5");
}

// The list comes in 16 passes of 64 names, 1024 in all. Each of those passes returns 1, and the
// end is signalled by a separate 17th pass that returns -1, so a caller must not take the last
// full pass for the end. Names count from 1, which puts RTR1000 at index 999.
TEST_F(Router, DestinationListIn16Passes)
{
    Subscribed s(panel, "Aux Assign@RTR Mode Set@List", "RL");
    Lines all;
    for (int p = 0; p < 16; p++) {
        EXPECT_EQ(s.pass(), 1) << p;
        Lines l = s.lines();
        EXPECT_EQ(l.size(), 64u) << p;
        all.insert(all.end(), l.begin(), l.end());
    }
    EXPECT_EQ(s.pass(), -1);
    ASSERT_EQ(all.size(), 1024u);
    EXPECT_EQ(all[0], "RTR0001");
    EXPECT_EQ(all[999], "RTR1000");
    EXPECT_EQ(all[1023], "RTR1024");
}

// The two name lists keep their own counts: listing both at once gives
// each list whole, in 16 passes each.
TEST_F(Router, NameListsKeepTheirOwnCounts)
{
    // The passes of the two lists are interleaved below, so a position shared between them would
    // make each list skip names and end early.
    Subscribed d(panel, "Aux Assign@RTR Mode Set@List", "D");
    Subscribed s(panel, "Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@List", "S");
    Lines dl, sl;
    for (int p = 0; p < 16; p++) {
        EXPECT_EQ(d.pass(), 1);
        Lines a = d.lines();
        dl.insert(dl.end(), a.begin(), a.end());
        EXPECT_EQ(s.pass(), 1);
        Lines b = s.lines();
        sl.insert(sl.end(), b.begin(), b.end());
    }
    EXPECT_EQ(d.pass(), -1);
    EXPECT_EQ(s.pass(), -1);
    ASSERT_EQ(dl.size(), 1024u);
    ASSERT_EQ(sl.size(), 1024u);
    EXPECT_EQ(sl[0], "SRC0001");
    EXPECT_EQ(sl[1023], "SRC1024");
    EXPECT_EQ(dl[1023], "RTR1024");
}

// Covers the path from the panel hook through the stored items to the client. The hook stores the
// value and marks the item, and passes then report marked items in limited batches while
// IsRtrTblAssignChanged is non-zero.
TEST_F(Router, TableAssignFollowsTheHook)
{
    Subscribed s(panel, "Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign", "TA");
    // After add every item is due: 640 items, 65 per pass; a router source
    // of 0 is never reported.
    for (int t = 0; t < 5; t++)
        for (int b = 1; b <= 128; b++)
            sys_dec_rtrtblassigntally(t, b, static_cast<unsigned>(b));
    // Overwrites the last item, table 4 button 128, after the loop gave it source 128. Its index
    // is 4 * 128 + 127 = 639, and 0x8400 is source 1024 with the inhibit bit.
    panel_report(0x0A, 0x103D, {4, 128, 0x84, 0x00});
    int total = 0, passes = 0;
    Lines first;
    // At 65 lines per pass, 640 items take nine full passes and a tenth with 55. The limit of 20
    // makes the test fail on the total instead of hanging if the flag never clears.
    while (IsRtrTblAssignChanged != 0 && passes < 20) {
        s.pass();
        Lines l = s.lines();
        if (passes == 0)
            first = l;
        total += static_cast<int>(l.size());
        passes++;
    }
    EXPECT_EQ(total, 640);
    ASSERT_EQ(first.size(), 65u);
    EXPECT_EQ(first[0], "0,1,1,false");
    EXPECT_EQ(RtrTblAssign[4 * 128 + 127].value, 0x8400);
    // Router source 0 stays marked and is never reported.
    clear();
    // Table 1 button 2 is item 128 + 1, since buttons count from 1 and the array from 0.
    sys_dec_rtrtblassigntally(1, 2, 0);
    s.pass();
    EXPECT_TRUE(s.lines().empty());
    EXPECT_GT(RtrTblAssign[128 + 1].hdr.needsend, 0);
    EXPECT_TRUE(logged("sys_dec_auxassign_rtrtblassign: Illegal pnlcommand or paramator."));
    // The overall flag must drop even though the bad item is still marked; otherwise a loop that
    // waits on this flag, like the one above, would not end on its own.
    EXPECT_EQ(IsRtrTblAssignChanged, 0);
    // The hook refuses a table above 4 and a button above 128, the first values beyond the 5 x 128
    // items.
    EXPECT_EQ(sys_dec_rtrtblassigntally(5, 1, 1), -1);
    EXPECT_EQ(sys_dec_rtrtblassigntally(0, 129, 1), -1);
}

// The A-List skips an item whose router source is out of range, clears
// its mark and goes on, and ends its report.
TEST_F(Router, AListSkipsBadSourcesAndFinishes)
{
    Subscribed s(panel, "Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@A-List", "AL");
    // The reference counts are set by hand before the hook runs, for exactly the five items
    // reported below. Items 128 * 4 + 15 and 128 * 4 + 16 are buttons 16 and 17 of table 4, either
    // side of the A-List's limit.
    RtrTblAssign[0].hdr.refcount = 1;
    RtrTblAssign[1].hdr.refcount = 1;
    RtrTblAssign[2].hdr.refcount = 1;
    RtrTblAssign[128 * 4 + 15].hdr.refcount = 1;
    RtrTblAssign[128 * 4 + 16].hdr.refcount = 1;
    sys_dec_rtrtblassigntally(0, 1, 12);
    sys_dec_rtrtblassigntally(0, 2, 0);      // bad: 0
    sys_dec_rtrtblassigntally(0, 3, 0x8401); // bad: 1025
    sys_dec_rtrtblassigntally(4, 16, 0x8400);
    sys_dec_rtrtblassigntally(4, 17, 5); // beyond button 16: not listed
    clear();
    EXPECT_EQ(s.pass(), 1);
    // Both bad items fall between the two good ones, so the second line proves that the pass went
    // on after them. 0x8400 becomes the name SRC1024 with the flag true.
    EXPECT_EQ(s.lines(), (Lines{"0,1,SRC0012,false", "4,16,SRC1024,true"}));
    EXPECT_TRUE(logged("sys_dec_auxassign_rtrtblassignlist: Illegal pnlcommand or paramator."));
    EXPECT_EQ(RtrTblAssign[1].hdr.needsend, 0);
    EXPECT_EQ(RtrTblAssign[2].hdr.needsend, 0);
    EXPECT_EQ(RtrTblAssign[0].hdr.needsend, 1); // the A-List leaves good items' counts alone
    // The good item still has needsend at 1, yet the list ends, so its end cannot depend on that
    // count reaching zero.
    EXPECT_EQ(s.pass(), -1);
}

// Calls the encoder directly instead of walking a path. Table and button come in as numeric
// arguments, and the value text holds the source and an optional inhibit flag separated by a
// space, not a comma.
TEST_F(Router, OptionSourceAssignByNumber)
{
    CmdString_t row{"x", 0, 0x103D, 0, nullptr, commandsetup_enc_rtrsrcassign, nullptr, -1, 0, 0, 0};
    // Builds a zeroed request for each call so that nothing carries over between cases. The
    // request points at the local row, which must outlive the call.
    auto run = [&](int cmdid, int a1, int a2, const char *v) {
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        r.cmdid = cmdid;
        r.aid = 0x0A;
        r.num_arg1 = static_cast<uint16_t>(a1);
        r.num_arg2 = static_cast<uint16_t>(a2);
        snprintf(r.value, sizeof r.value, "%s", v);
        return auxrtr_kit::encode_hex(commandsetup_enc_rtrsrcassign, r);
    };
    // Table 4, button 128 (0x80) and source 1024 with the flag give 04 80 84 00, since 0x8000 |
    // 0x0400 is 0x8400. The row holds 0x103D; PUT sends it as 90 3D and GET below as 10 3D.
    EXPECT_EQ(run(CMDID_PUT, 4, 128, "1024 true").messages, Lines{"00 04 00 08 00 0A 90 3D 04 80 84 00"});
    EXPECT_EQ(run(CMDID_GET, 0, 1, "").messages, Lines{"00 04 00 06 00 0A 10 3D 00 01"});
    EXPECT_EQ(run(CMDID_PUT, 5, 1, "1").result, -1);
    EXPECT_TRUE(logged("commandsetup_enc_rtrsrcassign: Illegal aux box number = [5]."));
    EXPECT_EQ(run(CMDID_PUT, 0, 129, "1").result, -1);
    EXPECT_TRUE(logged("commandsetup_enc_rtrsrcassign: Illegal delegation number = [129]."));
    EXPECT_EQ(run(CMDID_PUT, 0, 1, "1025").result, -1);
    EXPECT_TRUE(logged("commandsetup_enc_rtrsrcassign: illegal value, [1025]."));
}

} // namespace

// The per-table leaves count source tables 0-4 as the panel does: each
// table has an item of its own, and a report of table 5 is refused and
// logged.
TEST_F(Router, EveryTableFromZeroHasItsOwnItem)
{
    TallyMode = 1;
    // Tables 0, 1 and 4 get different values, so an offset of one or two tables sharing an item
    // would show in the full list compared below. Tables 2 and 3 get no report and must stay
    // "Off".
    panel_report(0x0A, 0x103E, {0, 2});
    panel_report(0x0A, 0x103E, {1, 1});
    panel_report(0x0A, 0x103E, {4, 1});
    panel_report(0x0A, 0x103F, {0, 1});
    Subscribed x(panel, "Aux Assign@RTR Mode Set@Source Table Assign@Xpt Shift Mode", "RX");
    x.pass();
    EXPECT_EQ(x.lines(), (Lines{"0,Hold", "1,Lock", "2,Off", "3,Off", "4,Lock"}));
    Subscribed e(panel, "Aux Assign@RTR Mode Set@Source Table Assign@Ex Xpt Shift Mode", "RE");
    e.pass();
    EXPECT_EQ(e.lines(), (Lines{"0,Key Button", "1,No Assign", "2,No Assign", "3,No Assign", "4,No Assign"}));
    const std::string refusal = "][868] panel_dec_RouterControlSourceAssign: illegal source table No. = [0x05]";
    // The first number past the last table must leave exactly one refusal in the log. The check
    // for 0x00 then confirms that the earlier reports of table 0 were not refused as well.
    panel_report(0x0A, 0x103E, {5, 1});
    EXPECT_EQ(logged_times(refusal), 1) << logtext();
    EXPECT_EQ(logged_times("illegal source table No. = [0x00]"), 0) << logtext();
}
