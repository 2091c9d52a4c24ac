// Switcher output set-up: assignments kept from the switcher's reports and
// their lists, inhibits, assignable signals, reference output phase, clip
// and safe-title lists, V blanking and Setup@Switcher@Output@Select.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/engsetup_swr_kit.h"

namespace {

using namespace engsetup_swr_kit;

class SwrOutput : public testing::Test {
protected:
    void SetUp() override
    {
        reset();
        record();
    }
    void TearDown() override { reset(); }
};

// ---- encoders: exact messages --------------------------------------------------

struct EncRow {
    int cmdid;
    std::string path;
    std::string value;
    std::vector<std::string> messages; // empty: refused
    bool setup = false;
};

class SwrOutputEnc : public SwrOutput, public testing::WithParamInterface<EncRow> {};

TEST_P(SwrOutputEnc, Messages)
{
    const EncRow &row = GetParam();
    Walk w = walk(row.cmdid, row.path, row.value, 0, row.setup);
    if (row.messages.empty()) {
        EXPECT_EQ(w.result, -1) << row.path << "#" << row.value;
        EXPECT_TRUE(w.messages.empty());
    } else {
        EXPECT_GE(w.result, 0) << row.path << "#" << row.value;
        EXPECT_EQ(w.messages, row.messages) << row.path << "#" << row.value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SwrOutputEnc,
    testing::Values(
        // Assignments: class 1 by B3, the fixed sources as classes 7 and 8.
        EncRow{CMDID_PUT, "Output@Assign", "3,83,1", {"01 03 04 20 B3 02 53"}},
        EncRow{CMDID_PUT, "Output@Assign", "5,70,9", {"01 03 05 20 B4 04 07 00"}},
        EncRow{CMDID_PUT, "Output@Assign", "5 71 9", {"01 03 05 20 B4 04 08 00"}},
        EncRow{CMDID_SET, "Output@Assign", "48,12,9", {"01 03 05 20 B4 2F 09 0C"}},
        EncRow{CMDID_PUT, "Output@Assign", "3,83,5", {}},
        EncRow{CMDID_PUT, "Output@Assign", "3,83", {}},
        EncRow{CMDID_PUT, "Output@Assign", "3,83,1,4", {}},
        EncRow{CMDID_PUT, "Output@Assign", "3,x,1", {}},
        EncRow{CMDID_PUT, "Output@Assign", "0,83,1", {}},
        EncRow{CMDID_PUT, "Output@Assign", "49,83,1", {}},
        EncRow{CMDID_PUT, "Output@Assign", "3,300,1", {}},
        EncRow{CMDID_GET, "Output@Assign", "", {}},
        // Inhibit: only "true".
        EncRow{CMDID_PUT, "Output@Inhibit", "12,true", {"01 03 04 20 B3 0B 6B"}},
        EncRow{CMDID_PUT, "Output@Inhibit", "12,false", {}},
        EncRow{CMDID_PUT, "Output@Inhibit", "12", {}},
        EncRow{CMDID_PUT, "Output@Inhibit", "49,true", {}},
        // Reference output phase: reads and the assign forms.
        EncRow{CMDID_GET, "Output@Ref Output Phase@Line", "", {"01 03 03 20 11 88"}},
        EncRow{CMDID_READ, "Output@Ref Output Phase@Time", "", {"01 03 03 20 11 88"}},
        EncRow{CMDID_ASSIGN, "Output@Ref Output Phase@Line", "", {"01 03 03 20 91 80"}},
        EncRow{CMDID_ASSIGN, "Output@Ref Output Phase@Time", "", {"01 03 04 20 91 80 00"}},
        EncRow{CMDID_PUT, "Output@Ref Output Phase@Line", "x", {}},
        EncRow{CMDID_LOGIN, "Output@Ref Output Phase@Line", "", {}},
        // Defaults.
        EncRow{CMDID_PUT,
               "Output@Video Clip@4@Default",
               "",
               {"01 03 06 20 91 89 03 FF FF", "01 03 06 20 91 8A 03 00 00", "01 03 06 20 91 8B 03 FF FF"}},
        EncRow{CMDID_GET, "Output@Video Clip@4@Default", "", {}},
        // Single leaves of the numbered outputs.
        EncRow{CMDID_PUT, "Output@V Blank/Through@2@V Blank Mask", "41", {"01 03 05 20 91 0E 01 29"}},
        EncRow{CMDID_PUT, "Output@V Blank/Through@2@V Blank Mask", "42", {}},
        EncRow{CMDID_PUT, "Output@V Blank/Through@2@Through Mode", "N/A", {"01 03 05 20 91 0D 01 02"}},
        EncRow{CMDID_GET, "Output@4:3 Crop@49@4:3 Crop", "", {"01 03 04 20 11 0F 30"}},
        EncRow{CMDID_PUT, "Output@Safe Title@1@Box1 Adjust", "14:9", {"01 03 05 20 82 02 00 02"}},
        EncRow{CMDID_PUT, "Output@Safe Title@1@Grid Size", "85.00", {"01 03 05 20 82 09 00 02"}},
        EncRow{CMDID_GET, "Output@Safe Title@2@Box1", "", {"01 03 04 20 02 01 01"}},
        EncRow{CMDID_GET, "Output@ReEntryAssign@23", "", {"01 03 03 20 3E 17"}},
        // Setup@Switcher@Output@Select.
        EncRow{CMDID_PUT, "Select", "(Output:3,M/E1CLN)", {"01 03 04 20 B3 02 55"}, true},
        EncRow{CMDID_PUT, "Select", "(Output:3,PST)", {"01 03 05 20 B4 02 08 00"}, true},
        EncRow{CMDID_PUT, "Select", "(Output:48,AUX48)", {"01 03 05 20 B4 2F 09 2F"}, true},
        EncRow{CMDID_PUT, "Select", "(Output:3,M/E-1 Out 3)", {}, true},
        EncRow{CMDID_PUT, "Select", "(Output:49,PST)", {}, true},
        EncRow{CMDID_PUT, "Select", "Output:3,PST", {}, true},
        EncRow{CMDID_ADD, "Select", "3", {"01 03 03 20 33 02"}, true},
        EncRow{CMDID_GET, "Select", "48", {"01 03 03 20 33 2F"}, true},
        EncRow{CMDID_ASSIGN, "Select", "3", {}, true}));

TEST_F(SwrOutput, SelectInitialReadAsksFor48Outputs)
{
    gInitReadLoop = 0;
    Walk w = walk(CMDID_INITREAD, "Select", "1", 0, true);
    EXPECT_EQ(w.messages, (Texts{"01 03 03 20 33 00"}));
    EXPECT_EQ(gInitReadLoop, 48);
}

TEST_F(SwrOutput, RefusalLogTexts)
{
    nb_kit::TestLog log;
    walk(CMDID_PUT, "Output@Assign", "3,83,5");
    EXPECT_TRUE(log.has("sys_enc_swroutassign: illegal signal, outport = [3], class = [5], signal_num = [83]."));
    walk(CMDID_PUT, "Output@Assign", "3,83,1");
    EXPECT_TRUE(log.has("sys_enc_swroutassign: outport = [3], class = [1], signal_num = [83]."));
    Log_SetLevel(0);
    walk(CMDID_PUT, "Select", "(Output:3,M/E-1 Out 3)", 0, true);
    EXPECT_TRUE(log.has("ktr_enc_setupoutassign: illega signal source name == [M/E-1 Out 3]."));
    walk(CMDID_ASSIGN, "Select", "3", 0, true);
    EXPECT_TRUE(log.has("ktr_enc_setupoutassign: only PUT/ADD/REMOVE are available."));
}

// ---- the hook and the assignment lists -----------------------------------------

TEST_F(SwrOutput, HookKeepsFixedSourcesAsClass9WithTheirNames)
{
    // Output 5 reported with class 8.
    EXPECT_EQ(sys_dec_swroutassigntally(0, 4, 8, 0), 0);
    EXPECT_EQ(SwrOutAssign[0][4].cls, 9);
    EXPECT_EQ(SwrOutAssign[0][4].signal, 71);
    EXPECT_STREQ(SwrOutAssign[0][4].name, "PST");
    EXPECT_EQ(sys_dec_swroutassigntally(1, 0, 7, 0), 0);
    EXPECT_STREQ(SwrOutAssign[1][0].name, "EDITPVW");
    EXPECT_EQ(sys_dec_swroutassigntally(0, 1, 1, 86), 0);
    EXPECT_STREQ(SwrOutAssign[0][1].name, "M/E-1 Out 4");
    EXPECT_EQ(sys_dec_swroutassigntally(0, 2, 1, 200), 0);
    EXPECT_STREQ(SwrOutAssign[0][2].name, "");

    Walk add = walk(CMDID_FIRSTREF, "Output@Assign");
    add = walk(CMDID_ADD, "Output@Assign");
    nb_kit::Subscription s;
    watch(s, add);
    int r = 0;
    value_of(s, &r);
    EXPECT_EQ(r, 1);
    Texts t = lines();
    EXPECT_EQ(t.size(), 48u);
    EXPECT_TRUE(has(t, "5,71,9"));
    EXPECT_TRUE(has(t, "2,86,1"));
    // Sent once: nothing more until the next change.
    value_of(s);
    EXPECT_TRUE(lines().empty());
    sys_dec_swroutassigntally(0, 4, 1, 107);
    value_of(s);
    EXPECT_EQ(lines(), (Texts{"5,107,1"}));
}

struct HookBad {
    unsigned swr;
    unsigned port;
    int signal;
    std::string log;
};
class SwrOutputHookBad : public SwrOutput, public testing::WithParamInterface<HookBad> {};
TEST_P(SwrOutputHookBad, RefusedAndNothingTouched)
{
    nb_kit::TestLog log;
    Log_SetLevel(0);
    const HookBad &b = GetParam();
    EXPECT_EQ(sys_dec_swroutassigntally(b.swr, b.port, 1, b.signal), -1);
    EXPECT_TRUE(log.has(b.log)) << log.text();
    for (auto &sw : SwrOutAssign)
        for (auto &e : sw)
            EXPECT_EQ(e.signal, 0);
}
INSTANTIATE_TEST_SUITE_P(Rows, SwrOutputHookBad,
                         testing::Values(HookBad{2, 0, 5, "sys_dec_swroutassigntally: Illegal hostid [2] has been passed."},
                                         HookBad{0, 48, 5, "sys_dec_swroutassigntally: invalid outport [48]."},
                                         HookBad{1, 0, -1, "sys_dec_swroutassigntally: invalid signal_num [-1]."}));

TEST_F(SwrOutput, InhibitListShowsSignal107OfClass1)
{
    sys_dec_swroutassigntally(0, 11, 1, 107);
    sys_dec_swroutassigntally(0, 12, 9, 107);
    walk(CMDID_FIRSTREF, "Output@Inhibit");
    Walk add = walk(CMDID_ADD, "Output@Inhibit");
    nb_kit::Subscription s;
    watch(s, add);
    value_of(s);
    Texts t = lines();
    EXPECT_TRUE(has(t, "12,true"));
    EXPECT_TRUE(has(t, "13,false"));
    EXPECT_TRUE(has(t, "1,false"));
}

TEST_F(SwrOutput, ListsFollowTheSetupTarget)
{
    sys_dec_swroutassigntally(0, 0, 1, 83);
    sys_dec_swroutassigntally(1, 0, 1, 91);
    walk(CMDID_FIRSTREF, "Output@Assign");
    nb_kit::Subscription s;
    watch(s, walk(CMDID_ADD, "Output@Assign"));
    sys_set_setuptarget(2);
    value_of(s);
    EXPECT_TRUE(has(lines(), "1,91,1"));
}

// The inhibit write honours the unit prefix as every other output leaf.
TEST_F(SwrOutput, InhibitHonoursTheUnitPrefix)
{
    Walk w = walk(CMDID_PUT, "Output@Inhibit", "12,true", 0x20);
    EXPECT_EQ(w.messages, (Texts{"02 03 04 20 B3 0B 6B"}));
    Walk a = walk(CMDID_PUT, "Output@Assign", "12,107,1", 0x20);
    EXPECT_EQ(a.messages, (Texts{"02 03 04 20 B3 0B 6B"}));
}

// ---- assignable signals ------------------------------------------------------------

TEST_F(SwrOutput, SourceListNamesTheMeOutputs)
{
    walk(CMDID_FIRSTREF, "Output@Source");
    Walk add = walk(CMDID_ADD, "Output@Source");
    ASSERT_EQ(add.messages.size(), 24u);
    EXPECT_EQ(add.messages[0], "01 03 05 20 12 0B 00 00");
    EXPECT_EQ(add.messages[23], "01 03 05 20 12 0B 03 05");
    nb_kit::Subscription s;
    watch(s, add);
    value_of(s);
    Texts t = lines();
    ASSERT_EQ(t.size(), 96u);
    EXPECT_EQ(t[0], "0,AUX1,9");
    EXPECT_EQ(t[48], "70,EDITPVW,9");
    EXPECT_EQ(t[95], "106,P/P Proc Key,1");
    // Sent once per subscription change.
    value_of(s);
    EXPECT_TRUE(lines().empty());
}

TEST_F(SwrOutput, SignalTablesRowByRow)
{
    int n = 0;
    while (val_outputsignal_new[n].name != nullptr)
        n++;
    EXPECT_EQ(n, 96);
    n = 0;
    while (val_outputsignal[n].name != nullptr)
        n++;
    EXPECT_EQ(n, 69);
    EXPECT_STREQ(val_outputsignal_new[51].name, "Color Bkgd 2");
    EXPECT_EQ(val_outputsignal_new[51].signal, 82);
    EXPECT_STREQ(val_outputsignal[67].name, "EDITPVW");
    EXPECT_EQ(val_outputsignal[67].cls, 7);
}

// ---- reference output phase ----------------------------------------------------------

TEST_F(SwrOutput, RefOutputPhaseWritesBothParts)
{
    Walk line = walk(CMDID_PUT, "Output@Ref Output Phase@Line", "-2");
    ASSERT_EQ(line.raw.size(), 1u);
    EXPECT_EQ(line.messages[0].substr(0, 20), "01 03 06 20 91 88 FE");
    Walk time = walk(CMDID_PUT, "Output@Ref Output Phase@Time", "-32");
    ASSERT_EQ(time.raw.size(), 1u);
    EXPECT_EQ(time.raw[0].size(), 9u);
    EXPECT_EQ(time.raw[0][4], 0x91);
    EXPECT_EQ(time.raw[0][5], 0x88);
}

// ---- lists of the outputs' items ----------------------------------------------------------

TEST_F(SwrOutput, VBlankListMarksChangedOutputs)
{
    sys_dec_swroutassigntally(0, 6, 1, 83);
    Walk add = walk(CMDID_ADD, "Output@V Blank/Through@List");
    ASSERT_EQ(add.messages.size(), 96u);
    EXPECT_EQ(add.messages[0], "01 03 04 20 11 0D 00");
    EXPECT_EQ(add.messages[48], "01 03 04 20 11 0E 00");
    nb_kit::Subscription s;
    watch(s, add);
    TallyMode = 1;
    value_of(s);
    TallyMode = 0;
    Texts t = lines();
    EXPECT_EQ(t.size(), 48u);
    // Every value read from the mirror (zero where the switcher reported
    // none); the fourth field is always "--".
    EXPECT_EQ(t[6], "7,M/E-1 Out 1,0,--,Disable");
    EXPECT_EQ(t[0], "1,--,0,--,Disable");
}

TEST_F(SwrOutput, VBlankDefaultByFormat)
{
    struct Row {
        uint8_t line;
        uint8_t fl3;
        uint8_t mask;
    };
    for (Row row : {Row{2, 0, 25}, Row{3, 0, 22}, Row{4, 0, 19}, Row{0, 0, 20}, Row{0, 0x80, 41}, Row{1, 0, 0}}) {
        report(1, {0x20, 0x10, 0x06, row.line, 0, 0});
        format_kit::switcher_functionlist(row.fl3);
        Walk w = walk(CMDID_PUT, "Output@V Blank/Through@3@Default", "x");
        char mask[8];
        snprintf(mask, sizeof mask, "%02X", row.mask);
        EXPECT_EQ(w.messages, (Texts{"01 03 05 20 91 0D 02 00", std::string("01 03 05 20 91 0E 02 ") + mask}))
            << static_cast<int>(row.line);
    }
}

// The clip and safe-title lists read every output's items and show each
// with its own scale; a read is answered once.
TEST_F(SwrOutput, VideoClipListReadsEveryOutput)
{
    Walk read = walk(CMDID_READ, "Output@Video Clip@List");
    ASSERT_EQ(read.messages.size(), 48u * 3u);
    EXPECT_EQ(read.messages[0], "01 03 04 20 11 89 00");
    EXPECT_EQ(read.messages[2], "01 03 04 20 11 8B 00");
    EXPECT_EQ(read.messages[143], "01 03 04 20 11 8B 2F");
    EXPECT_EQ(walk(CMDID_ADD, "Output@Video Clip@List").result, -1);
    nb_kit::Subscription s;
    watch(s, read);
    report(1, {0x20, 0x11, 0x8A, 5, 0x12, 0x34});
    // The single leaf's text of the same item.
    nb_kit::Subscription one;
    watch(one, walk(CMDID_ADD, "Output@Video Clip@6@Dark Clip"));
    TallyMode = 1;
    std::string dark = value_of(one);
    TallyMode = 0;
    ASSERT_FALSE(dark.empty());
    dark.erase(0, dark.find_first_not_of(' '));
    int r = 0;
    std::string v = value_of(s, &r);
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(v.empty()); // lines went out: a one-shot reader is served
    Texts t = lines();
    ASSERT_EQ(t.size(), 48u);
    ASSERT_EQ(fields(t[5]), 5u);
    EXPECT_EQ(t[5].substr(0, 5), "6,--,");
    // Each item with its own scale: the dark clip as its own leaf shows it.
    EXPECT_EQ(t[5].substr(t[5].find(',', 5) + 1, dark.size() + 1), dark + ",");
    for (const std::string &l : t)
        EXPECT_EQ(fields(l), 5u) << l;
}

TEST_F(SwrOutput, SafeTitleListReadsEveryOutput)
{
    Walk read = walk(CMDID_READ, "Output@Safe Title@List");
    ASSERT_EQ(read.messages.size(), 48u * 8u);
    EXPECT_EQ(read.messages[0], "01 03 04 20 02 02 00");
    EXPECT_EQ(read.messages[1], "01 03 04 20 02 88 00");
    nb_kit::Subscription s;
    watch(s, read);
    report(1, {0x20, 0x02, 0x88, 9, 0x40, 0x00});
    sys_dec_swroutassigntally(0, 9, 9, 4);
    nb_kit::Subscription one;
    watch(one, walk(CMDID_ADD, "Output@Safe Title@10@Box1@Box Size"));
    TallyMode = 1;
    std::string size = value_of(one);
    TallyMode = 0;
    ASSERT_FALSE(size.empty());
    size.erase(0, size.find_first_not_of(' '));
    value_of(s);
    Texts t = lines();
    ASSERT_EQ(t.size(), 48u);
    ASSERT_EQ(fields(t[9]), 10u);
    EXPECT_EQ(t[9].substr(0, 8), "10,AUX5,");
    // Box 1 size, the second slot, with its own scale.
    std::string rest = t[9].substr(8);
    rest = rest.substr(rest.find(',') + 1);
    EXPECT_EQ(rest.substr(0, size.size() + 1), size + ",");
}

TEST_F(SwrOutput, ListsNeedTheConnectionRecord)
{
    sysconf_clear();
    nb_kit::TestLog log;
    EXPECT_EQ(walk(CMDID_READ, "Output@Video Clip@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_videoclip_list: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_READ, "Output@Safe Title@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_safetitle_list: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_ADD, "Output@V Blank/Through@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_vblankmask_list: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_PUT, "Output@V Blank/Through@1@Default", "x").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_vblankmask_default: sys_search_my_connection error."));
}

} // namespace

