// Effects-processor mirror: address tables, the access function and the
// leaf decoders, against the rows, offsets and examples of their Part.
#include "tests/varnix/support/codec_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <utility>

namespace {

using codec_kit::Bytes;
using codec_kit::vqe;

// Checks the effects-processor mirror from its static tables up to its decoders. The expected leaf
// rows are built once in leaf_rows() and serve both the test of the tables' contents and the test
// that no two items overlap. The later tests build a message with vqe(), mostly pass it through
// vqe_bridgefunc_bufaccess, and then look for the effect in VqeBuf by way of item(), in the
// snapshot arrays, or in the client lines and processor frames that were queued. These stores are
// global, so the fixture clears them before each test, and inside a test the steps depend on their
// order.
struct Range {
    int first;
    int last;
};
// One expected group of rows: the indexes of one table that share a decoder. Both ends of a Range
// belong to it, so {16, 16} is a single row. A table appears in several groups when its rows use
// different decoders, and the name is kept for failure messages.
struct LeafRow {
    const char *table;
    const VqeAddrTable *t;
    std::vector<Range> idx;
    LeafDecoder dec;
};

// The expected inventory of leaf rows. A row added to one of these tables must be added here as
// well, or LeafRowsAreTheTablesRows finds a decoder at an index it has not listed.
std::vector<LeafRow> leaf_rows()
{
    std::vector<Range> js;
    // The joystick tables use three rows out of each sixteen, at remainders 0, 4 and 8. From 16
    // this gives 16, 20, 24, then 32, 36, 40, and it ends with 192 and 196, since the bound cuts
    // off 200.
    for (int k = 16; k <= 196; k += 4)
        if (k % 16 == 0 || k % 16 == 4 || k % 16 == 8)
            js.push_back({k, k});
    return {
        {"VqeSC_tbl", &VqeSC_tbl, {{0, 2}, {129, 135}}, vqe_dec_byte},
        {"VqeSC_tbl", &VqeSC_tbl, {{128, 128}}, vqe_dec_data3},
        {"VqeSC_tbl", &VqeSC_tbl, {{144, 144}}, vqe_dec_long},
        {"VqeSS_tbl", &VqeSS_tbl, {{0, 3}, {8, 9}, {11, 12}, {80, 82}}, vqe_dec_byte},
        {"VqeSS_tbl", &VqeSS_tbl, {{16, 16}, {24, 25}}, vqe_dec_gpiinout},
        {"VqeSS_tbl", &VqeSS_tbl, {{17, 17}}, vqe_dec_gpiaction},
        {"VqeSS_tbl", &VqeSS_tbl, {{83, 83}}, vqe_dec_defkfduration},
        {"VqeSS_Mon_tbl", &VqeSS_Mon_tbl, {{0, 3}}, vqe_dec_short},
        {"VqeSA_tbl", &VqeSA_tbl, {{0, 2}, {16, 16}}, vqe_dec_short},
        {"VqeXA_tbl", &VqeXA_tbl, {{0, 7}}, vqe_dec_initialcrop},
        {"VqeUS_tbl", &VqeUS_tbl, {{128, 134}, {136, 139}, {160, 163}, {176, 179}}, vqe_dec_byte},
        {"VqeUA_tbl", &VqeUA_tbl, {{0, 1}, {128, 129}, {176, 177}}, vqe_dec_short},
        {"VqeXP_tbl", &VqeXP_tbl, {{0, 3}}, vqe_dec_byte},
        {"VqePB_ID0_tbl",
         &VqePB_ID0_tbl,
         {{0, 0},     {16, 16},   {18, 18},   {20, 22},   {24, 24},   {32, 34},   {36, 37},   {40, 40},
          {48, 51},   {56, 56},   {60, 60},   {64, 74},   {82, 82},   {86, 87},   {91, 91},   {95, 104},
          {112, 114}, {117, 118}, {122, 127}, {137, 168}, {176, 184}, {192, 193}, {196, 198}, {204, 205},
          {208, 211}, {216, 219}, {224, 226}, {228, 228}, {232, 236}, {240, 248}},
         vqe_dec_byte},
        {"VqePB_ID0_tbl", &VqePB_ID0_tbl, {{80, 80}}, vqe_dec_combinestatus},
        {"VqePB_ID1_tbl", &VqePB_ID1_tbl, {{0, 4}, {8, 9}, {16, 17}}, vqe_dec_byte},
        {"VqeST_tbl",
         &VqeST_tbl,
         {{16, 16},   {19, 19},   {24, 29},   {32, 33},   {48, 48},   {50, 51},   {65, 78},   {80, 81},
          {88, 89},   {97, 97},   {112, 113}, {128, 142}, {144, 153}, {160, 168}, {176, 179}, {184, 186},
          {192, 192}, {196, 196}, {200, 200}, {204, 204}, {208, 209}, {212, 213}, {216, 218}, {224, 224}},
         vqe_dec_byte},
        {"VqeJSS_tbl", &VqeJSS_tbl, js, vqe_dec_long},
        {"VqeJSP_tbl", &VqeJSP_tbl, js, vqe_dec_byte},
        {"VqeJSP_Grp_tbl",
         &VqeJSP_Grp_tbl,
         {{4, 4}, {8, 8}, {12, 12}, {16, 16}, {20, 20}, {24, 24}, {28, 28}, {32, 32}, {252, 252}},
         vqe_dec_byte},
        {"VqeJPA_tbl",
         &VqeJPA_tbl,
         {{16, 27}, {32, 43}, {48, 59}, {64, 75}, {80, 91}, {96, 107}, {112, 123}, {128, 139}, {144, 155},
          {160, 171}, {176, 187}, {192, 199}},
         vqe_dec_short},
        {"VqeJPA_Grp_tbl", &VqeJPA_Grp_tbl, {{4, 35}, {252, 255}}, vqe_dec_short},
        {"VqeAS_ID0_tbl",
         &VqeAS_ID0_tbl,
         {{1, 5},     {10, 10},   {15, 15},   {20, 20},   {26, 29},   {32, 34},   {49, 51},   {64, 84},
          {96, 97},   {105, 108}, {110, 113}, {115, 118}, {128, 130}, {132, 133}, {136, 137}, {140, 141},
          {144, 155}, {160, 170}, {176, 187}, {192, 198}, {200, 203}, {208, 214}, {224, 247}},
         vqe_dec_short},
        {"VqeAS_ID1_tbl",
         &VqeAS_ID1_tbl,
         {{0, 57}, {64, 72}, {80, 83}, {88, 90}, {96, 99}, {112, 119}, {128, 152}, {160, 172}, {176, 182},
          {184, 191}, {208, 225}, {240, 252}},
         vqe_dec_short},
        {"VqeAS_ID2_tbl", &VqeAS_ID2_tbl, {{0, 2}, {16, 23}, {32, 33}}, vqe_dec_short},
        {"VqeASP_Grp_Eff_tbl", &VqeASP_Grp_Eff_tbl, {{1, 29}, {63, 63}, {128, 132}, {255, 255}}, vqe_dec_byte},
        {"VqeASP_Grp_Hue_tbl", &VqeASP_Grp_Hue_tbl, {{1, 7}, {255, 255}}, vqe_dec_byte},
        {"VqeMS_tbl",
         &VqeMS_tbl,
         {{0, 11},    {16, 26},   {32, 46},   {48, 82},   {84, 86},   {89, 90},   {92, 94},
          {96, 98},   {100, 102}, {104, 106}, {112, 114}, {116, 118}, {120, 122}, {124, 130}},
         vqe_dec_short},
        {"VqePS_tbl", &VqePS_tbl, {{0, 0}}, vqe_dec_byte_patternmodify},
        {"VqePA_tbl", &VqePA_tbl, {{0, 1}}, vqe_dec_short_patternmodify},
        {"VqeSnapShot_tbl", &VqeSnapShot_tbl, {{31, 36}}, vqe_dec_ss_attribute},
        {"VqeSnapShot_tbl", &VqeSnapShot_tbl, {{64, 65}}, vqe_dec_ss_list},
        {"VqeSnapShot_Tally_tbl", &VqeSnapShot_Tally_tbl, {{1, 2}, {48, 48}, {64, 67}}, vqe_dec_ss_tally},
        {"VqeIF_tbl", &VqeIF_tbl, {{5, 5}}, vqe_dec_long},
        {"VqeIF_tbl", &VqeIF_tbl, {{12, 12}}, vqe_dec_vqewipemodedata},
        {"VqeIF_tbl", &VqeIF_tbl, {{13, 13}}, vqe_dec_errorstatus},
        {"VqeIF_tbl", &VqeIF_tbl, {{14, 14}, {16, 18}, {64, 66}, {80, 81}}, vqe_dec_byte},
        {"VqeIF_tbl", &VqeIF_tbl, {{19, 19}}, vqe_dec_fileprocessprogress},
        {"VqeIF_tbl", &VqeIF_tbl, {{20, 24}, {55, 55}}, vqe_dec_selfdiagnosis},
        {"VqeIF_tbl", &VqeIF_tbl, {{35, 35}}, vqe_dec_data8},
        {"VqeIF_tbl", &VqeIF_tbl, {{36, 36}}, vqe_dec_data8_name},
        {"VqeIF_tbl", &VqeIF_tbl, {{49, 50}}, vqe_dec_data32},
        {"VqeIF_tbl", &VqeIF_tbl, {{51, 51}}, vqe_dec_byte_with_numarg1},
        {"VqeIF_tbl", &VqeIF_tbl, {{54, 54}}, vqe_dec_short},
        {"VqeIFAutoLoad_tbl", &VqeIFAutoLoad_tbl, {{17, 17}}, vqe_dec_autoload_exist},
        {"VqeIFAutoLoad_tbl", &VqeIFAutoLoad_tbl, {{18, 18}}, vqe_dec_autoload_start},
    };
}

TEST(VqeTables, LeafRowsAreTheTablesRows)
{
    // Remembers each table and index confirmed in the first pass, so the second pass can demand a
    // null decoder at the remaining indexes of the same tables.
    std::set<std::pair<const VqeAddrTable *, int>> listed;
    for (const LeafRow &r : leaf_rows())
        for (const Range &g : r.idx)
            for (int k = g.first; k <= g.last; k++) {
                EXPECT_EQ((*r.t)[k].decoder, r.dec) << r.table << " " << k;
                // A leaf ends the address, so no further address byte may be skipped after it: the
                // data begins right behind the leaf's own index.
                EXPECT_EQ((*r.t)[k].skip, 0u) << r.table << " " << k;
                listed.insert({r.t, k});
            }
    // No other row of a leaf table has a decoder.
    std::set<const VqeAddrTable *> tables;
    for (const LeafRow &r : leaf_rows())
        tables.insert(r.t);
    // The sweep covers tables that own at least one listed leaf. It also guards mixed tables:
    // VqeSS_tbl row 10 leads to VqeSS_Mon_tbl and is not in the inventory, so it must have a child
    // but no decoder.
    for (const VqeAddrTable *t : tables)
        for (int k = 0; k < 256; k++)
            if (!listed.count({t, k})) {
                EXPECT_EQ((*t)[k].decoder, nullptr) << k;
            }
    EXPECT_EQ(VqeJSS_tbl[16].decoder, vqe_dec_long);
    EXPECT_EQ(VqeJSS_tbl[28].decoder, nullptr); // 28 mod 16 is 12
}

// Pins the first step of the address walk. A skip of 1 passes over the byte after the command: {0,
// 0x00, 0x01} reaches VqeSC_tbl row 1. A skip of 0 lets that byte choose a row in an intermediate
// table: {50, 0, 49} goes through VqePB_tbl row 0 to row 49 of VqePB_ID0_tbl. A wrong skip would
// shift the rest of the address by one byte.
TEST(VqeTables, RootRowsAndSkips)
{
    struct Row {
        std::vector<int> cmd1;
        const VqeAddrTable *child;
        unsigned skip;
    };
    const std::vector<Row> rows = {
        {{0, 128}, &VqeSC_tbl, 1},           {{2, 130, 131}, &VqeSS_tbl, 1},
        {{5, 133}, &VqeSA_tbl, 1},           {{13, 141}, &VqeXA_tbl, 1},
        {{18, 146, 147}, &VqeUS_tbl, 1},     {{21, 149, 150, 151}, &VqeUA_tbl, 1},
        {{48, 176, 177}, &VqeXP_tbl, 1},     {{50, 178, 179}, &VqePB_tbl, 0},
        {{52, 180, 181}, &VqeST_tbl, 1},     {{64, 192}, &VqeJSS_tbl, 1},
        {{67, 195}, &VqeJSP_ID0_tbl, 0},     {{72, 200}, &VqeJPA_ID0_tbl, 0},
        {{80, 208, 209, 210}, &VqeAS_tbl, 0}, {{83, 211}, &VqeASP_ID0_tbl, 0},
        {{88, 216, 217, 218}, &VqeMS_tbl, 1}, {{98, 226}, &VqePS_tbl, 1},
        {{101, 229}, &VqePA_tbl, 1},         {{104, 232}, &VqeSnapShot_ID0_tbl, 0},
        {{112, 240}, &VqeIFA_tbl, 0},
    };
    std::set<int> used;
    for (const Row &r : rows)
        for (int c : r.cmd1) {
            EXPECT_EQ(VqeCmd_tbl[c].child, r.child->data()) << c;
            EXPECT_EQ(VqeCmd_tbl[c].skip, r.skip) << c;
            used.insert(c);
        }
    // Commands outside the list must lead nowhere. Command 1 is one of them, and
    // EmptyRootRowAndShortMessagesAreRefused relies on that to provoke the refusal.
    for (int c = 0; c < 256; c++)
        if (!used.count(c)) {
            EXPECT_EQ(VqeCmd_tbl[c].child, nullptr) << c;
        }
    // Intermediate tables.
    EXPECT_EQ(VqePB_tbl[0].child, VqePB_ID0_tbl.data());
    EXPECT_EQ(VqePB_tbl[1].child, VqePB_ID1_tbl.data());
    EXPECT_EQ(VqeSS_tbl[10].child, VqeSS_Mon_tbl.data());
    EXPECT_EQ(VqeJSP_ID0_tbl[0].child, VqeJSP_tbl.data());
    EXPECT_EQ(VqeJSP_ID0_tbl[128].child, VqeJSP_Grp_tbl.data());
    EXPECT_EQ(VqeJPA_ID0_tbl[0].child, VqeJPA_tbl.data());
    EXPECT_EQ(VqeJPA_ID0_tbl[128].child, VqeJPA_Grp_tbl.data());
    EXPECT_EQ(VqeAS_tbl[2].child, VqeAS_ID2_tbl.data());
    EXPECT_EQ(VqeASP_ID0_tbl[128].child, VqeASP_Grp_Eff_tbl.data());
    EXPECT_EQ(VqeASP_ID0_tbl[129].child, VqeASP_Grp_Hue_tbl.data());
    EXPECT_EQ(VqeSnapShot_ID0_tbl[0].child, VqeSnapShot_tbl.data());
    EXPECT_EQ(VqeSnapShot_ID0_tbl[16].child, VqeSnapShot_Tally_tbl.data());
    EXPECT_EQ(VqeIFA_tbl[0].child, VqeIF_tbl.data());
    EXPECT_EQ(VqeIFA_tbl[1].child, VqeIFAutoLoad_tbl.data());
}

TEST(VqeTables, HooksOfTheVideoFunctionGroups)
{
    struct Hook {
        const VqeAddrTable *t;
        std::vector<int> idx;
        int (*hook)();
    };
    const std::vector<Hook> hooks = {
        {&VqePB_ID0_tbl, {18, 22, 192, 204, 216, 224, 240}, vqe_dec_vf_vqe_edge},
        {&VqePB_ID1_tbl, {8}, vqe_dec_vf_vqe_edge},
        {&VqePB_ID0_tbl, {82, 86, 87, 96, 97, 99, 101, 102, 103, 104, 208, 209}, vqe_dec_vf_vqe_video_modify},
        {&VqePB_ID0_tbl, {49, 50, 51}, vqe_dec_vf_vqe_freeze},
        {&VqePB_ID0_tbl, {160}, vqe_dec_vf_vqe_non_linear},
        {&VqePB_ID1_tbl, {16}, vqe_dec_vf_vqe_non_linear},
        {&VqePB_ID0_tbl, {64, 67, 70, 144, 145}, vqe_dec_vf_vqe_light_trail},
        {&VqePB_ID1_tbl, {0}, vqe_dec_vf_vqe_light_trail},
        {&VqePB_ID0_tbl, {16}, vqe_dec_vf_vqe_input_output},
        {&VqeUS_tbl, {128, 138}, vqe_dec_vf_vqe_input_output},
        {&VqePB_ID0_tbl, {36, 40, 56, 60, 196}, vqe_dec_vf_vqe_enhanced_video_modify},
    };
    // Counts the expected hooks so the total can be compared with what the tables hold. No table
    // and index may be listed twice above, because a duplicate would raise this count but not the
    // one found by the sweep.
    int count = 0;
    for (const Hook &h : hooks)
        for (int i : h.idx) {
            EXPECT_EQ((*h.t)[i].hook, h.hook) << i;
            count++;
        }
    int found = 0;
    // Matching totals prove that these five tables have no hook beyond the listed ones. VqeST_tbl
    // and VqeIF_tbl have no expected hook, so a single one in either makes the totals differ.
    for (const VqeAddrTable *t : {&VqePB_ID0_tbl, &VqePB_ID1_tbl, &VqeUS_tbl, &VqeST_tbl, &VqeIF_tbl})
        for (int k = 0; k < 256; k++)
            found += (*t)[k].hook != nullptr;
    EXPECT_EQ(found, count);
}

TEST(VqeTables, ItemsHaveTheirOwnPlaces)
{
    // Every item's place lies inside the channel area and no two overlap.
    struct Place {
        uint32_t at;
        uint32_t end;
    };
    std::vector<Place> places;
    // Bytes each decoder needs at its row's offset. A plain item is a three-byte header plus its
    // value: 4 for a byte, 5 for a short, 7 for a long. Indexed items repeat an entry: GPI
    // input/output takes 8 ports of 4 bytes, GPI action 8 ports of 35, wipe data 300 places of 4,
    // and names 205 entries of 11. A row whose decoder is not listed here gets no place and is not
    // checked for overlap.
    const std::pair<LeafDecoder, uint32_t> sizes[] = {
        {vqe_dec_byte, 4},       {vqe_dec_short, 5},          {vqe_dec_long, 7},        {vqe_dec_data3, 6},
        {vqe_dec_data8, 11},     {vqe_dec_data32, 35},        {vqe_dec_defkfduration, 7},
        {vqe_dec_byte_patternmodify, 4}, {vqe_dec_short_patternmodify, 5}, {vqe_dec_combinestatus, 4},
        {vqe_dec_initialcrop, 3 + 512}, {vqe_dec_gpiinout, 32}, {vqe_dec_gpiaction, 280},
        {vqe_dec_vqewipemodedata, 1200}, {vqe_dec_byte_with_numarg1, 1024}, {vqe_dec_data8_name, 2255}};
    for (const LeafRow &r : leaf_rows())
        for (const Range &g : r.idx)
            for (int k = g.first; k <= g.last; k++)
                for (auto &s : sizes)
                    if (s.first == r.dec)
                        places.push_back({(*r.t)[k].offset, (*r.t)[k].offset + s.second});
    // Compares each pair once. The end is exclusive, so an item may start exactly where another
    // stops, and an item may end exactly at VQE_CHANNEL_SIZE.
    for (size_t i = 0; i < places.size(); i++) {
        EXPECT_LE(places[i].end, VQE_CHANNEL_SIZE);
        for (size_t j = i + 1; j < places.size(); j++)
            EXPECT_TRUE(places[i].end <= places[j].at || places[j].end <= places[i].at) << i << " " << j;
    }
    // VqeSC_tbl 0, 1, 2, 129 lie 4 bytes apart.
    EXPECT_EQ(VqeSC_tbl[1].offset - VqeSC_tbl[0].offset, 4u);
    // The gap in the row numbers leaves no gap in storage: row 129 directly follows row 2, so the
    // three-byte item of row 128 must lie elsewhere.
    EXPECT_EQ(VqeSC_tbl[129].offset - VqeSC_tbl[2].offset, 4u);
}

// ---- access --------------------------------------------------------------

unsigned char *item(int unit, int ch, const Bytes &msg)
{
    // The walk turns the address bytes of msg into an offset within one channel area. Unit and
    // channel come from the parameters, both counted from zero, so one message can be used to
    // inspect the same item in any of the 32 areas. The host and mask inside msg do not select the
    // area returned.
    VqeAddrWalk w{};
    EXPECT_EQ(vqe_addr_walk(msg.data(), &w), 0);
    return VqeBuf + unit * VQE_UNIT_SIZE + ch * VQE_CHANNEL_SIZE + w.offset;
}

// Clearing the stores before each test is what lets the tests expect zero in places they did not
// write, and exact counts in those they did.
class VqeAccess : public ::testing::Test {
protected:
    void SetUp() override { codec_kit::reset(); }
};

TEST_F(VqeAccess, GroupHostWritesEveryUnitAndChannel)
{
    // Host 129 (VQE1 and VQE3), mask 0x03: four stores.
    Bytes m = vqe(129, 0x03, {0, 0x00, 0x01, 0x5A}); // VqeSC_tbl index 1
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, m.data()), MIF_NEEDSEND);
    for (int unit = 0; unit < 4; unit++)
        for (int ch = 0; ch < 8; ch++) {
            // The expected areas are units 0 and 2 with channels 0 and 1. The other 28 must stay
            // zero, which would reveal a group write that spills over. Within an item byte 2 holds
            // the flags and byte 3 the value.
            bool set = (unit == 0 || unit == 2) && ch < 2;
            EXPECT_EQ(item(unit, ch, m)[3], set ? 0x5A : 0) << unit << " " << ch;
            EXPECT_EQ(item(unit, ch, m)[2], set ? MIF_NEEDSEND : 0) << unit << " " << ch;
        }
}

TEST_F(VqeAccess, HookRunsOncePerUnitAndChannel)
{
    unsigned char host = 0;
    (void)host;
    // The subscriber mask has one bit per client number. Bit 3 is therefore the client whose queue
    // take_lines(3) empties below.
    ActiveNotice_VQE_Freeze_cid = 1u << 3;
    // Freeze item 49 on VQE1 channel 0 (the reference): one "true" line
    // although the hook runs for VQE1 and VQE3, channels 0 and 1.
    Bytes m = vqe(129, 0x03, {50, 0, 49, 1});
    vqe_bridgefunc_bufaccess(WR_DATA, m.data());
    EXPECT_EQ(codec_kit::take_lines(3), std::vector<std::string>{"Info@Active Indicator@VQE@Freeze#true\r\n"});
}

TEST_F(VqeAccess, GroupReadTakesOneChannelOfOneUnit)
{
    // The values are put straight into the buffer behind the header, so this test of reading does
    // not depend on the write path. Three different values show which area the answer came from.
    item(0, 1, vqe(3, 1, {0, 0, 2}))[3] = 0x11;
    item(0, 2, vqe(3, 1, {0, 0, 2}))[3] = 0x22;
    item(2, 1, vqe(3, 1, {0, 0, 2}))[3] = 0x33;
    // The last argument adds four bytes of room for the answer without counting them. The count
    // starts at 4, for the mask and three address bytes. Mask 0x06 selects channels 1 and 2, yet
    // one value comes back: channel 1 of VQE1, and neither 0x22 from channel 2 nor 0x33 from VQE3.
    Bytes q = vqe(129, 0x06, {0, 0, 2}, 4);
    vqe_bridgefunc_bufaccess(RD_DATA, q.data());
    EXPECT_EQ(q[2], 5); // count 4 + width 1, once
    EXPECT_EQ(q[7], 0x11);
    // Host 131 reads VQE1 and VQE2 into the same place: VQE2 stays.
    item(0, 0, vqe(3, 1, {0, 0, 2}))[3] = 0x44;
    item(1, 0, vqe(3, 1, {0, 0, 2}))[3] = 0x55;
    Bytes r = vqe(131, 0x01, {0, 0, 2}, 4);
    vqe_bridgefunc_bufaccess(RD_DATA, r.data());
    EXPECT_EQ(r[2], 5);
    EXPECT_EQ(r[7], 0x55);
}

TEST_F(VqeAccess, RefcountReachesAll32ChannelAreas)
{
    Bytes m = vqe(3, 0x01, {52, 0, 16});
    // A reference is counted in all 32 areas even though the message names VQE1 and channel 0. A
    // later change from any unit or channel then finds the subscriber in its own header.
    vqe_bridgefunc_bufaccess(ADD_REFCOUNT, m.data());
    for (int unit = 0; unit < 4; unit++)
        for (int ch = 0; ch < 8; ch++)
            EXPECT_EQ(item(unit, ch, m)[0], 1) << unit << " " << ch;
    // The write comes from another area, host 4 with mask 0x80, which is unit 1 and channel 7. Its
    // need-send count becomes 1 because the reference was counted there too.
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(4, 0x80, {52, 0, 16, 9}).data());
    EXPECT_EQ(item(1, 7, m)[1], 1); // need-send count = reference count
}

TEST_F(VqeAccess, EmptyRootRowAndShortMessagesAreRefused)
{
    testing::internal::CaptureStdout();
    Bytes m = vqe(3, 1, {1, 0, 0, 7});
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, m.data()), -1);
    // The comparison covers the whole output, so rewording, reordering or adding a message on this
    // path fails the test.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "vqe_bridgefunc_bufaccess: No function exist for decode [0x01].\n"
              "vqe_bridgefunc_bufaccess: Sorry, not supported yet.\n");
    // A short item with one data byte where two are needed: nothing stored.
    Bytes s = vqe(3, 1, {2, 0, 10, 1, 0x12}); // VqeSS_Mon_tbl 1 (short)
    // The count byte covers one data byte, so the short is refused before anything is stored. The
    // check of the item must come before the full message is written, since that fills the same
    // place.
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, s.data()), -1);
    Bytes full = vqe(3, 1, {2, 0, 10, 1, 0x12, 0x34});
    EXPECT_EQ(item(0, 0, full)[3], 0);
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, full.data()), MIF_NEEDSEND);
    EXPECT_EQ(item(0, 0, full)[3], 0x34); // kept least significant byte first
    EXPECT_EQ(item(0, 0, full)[4], 0x12);
    // No channel selected: 0.
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 0, {0, 0, 1, 1}).data()), 0);
}

// ---- decoders ---------------------------------------------------------------

struct HeadCase {
    int mode;
    // Header state before the call, with the ref1, send1 and flags1 fields giving it afterwards.
    // The counts are signed bytes, and the test casts the stored bytes back to int8_t before
    // comparing.
    int8_t ref0, send0;
    uint8_t flags0;
    int8_t ref1, send1;
    uint8_t flags1;
    int reported; // -1: flags not written
};

// Drives the byte decoder on a bare item, one header change per mode. Storing data copies the
// reference count into the send count, sets bit 0x02 and clears bit 0x01: with 3 references, flags
// 0x01 become 0x02 and 3 notices are owed. Taking one notice off clears 0x02 when the count
// reaches zero, so 1 goes to 0 with flags 0, while 2 goes to 1 and keeps the bit. A reference
// count of 0 is not lowered further.
TEST_F(VqeAccess, ByteDecoderHeaderModes)
{
    const HeadCase cases[] = {
        {WR_INQUIREBIT_ON, 2, 0, 0x00, 2, 0, 0x01, 0x01},  {WR_INQUIREBIT_OFF, 2, 0, 0x03, 2, 0, 0x02, 0x02},
        {RD_INQUIREBIT, 2, 0, 0x03, 2, 0, 0x03, 0x01},     {WR_NEEDSENDBIT_ON, 2, 0, 0x00, 2, 2, 0x02, 0x02},
        {WR_NEEDSENDBIT_OFF, 2, 2, 0x03, 2, 2, 0x01, 0x01}, {RD_NEEDSENDBIT, 2, 0, 0x03, 2, 0, 0x03, 0x02},
        {WR_DATA, 3, 0, 0x01, 3, 3, 0x02, 0x02},           {RD_FLAG, 1, 0, 0x82, 1, 0, 0x82, 0x82},
        {ADD_REFCOUNT, 1, 0, 0x00, 2, 0, 0x00, 0x00},      {SUB_REFCOUNT, 0, 0, 0x00, 0, 0, 0x00, 0x00},
        {SUB_SENDCOUNT, 1, 1, 0x02, 1, 0, 0x00, 0x00},     {SUB_SENDCOUNT, 2, 2, 0x02, 2, 1, 0x02, 0x02},
        {11, 1, 1, 0x02, 1, 1, 0x02, -1},                  {WR_ZEKINQUIRY_ON, 1, 0, 0x00, 1, 0, 0x00, -1},
    };
    unsigned char it[8] = {};
    for (const HeadCase &c : cases) {
        it[0] = static_cast<unsigned char>(c.ref0);
        it[1] = static_cast<unsigned char>(c.send0);
        it[2] = c.flags0;
        it[3] = 0;
        unsigned char data[1] = {0x77};
        // A marker that none of the cases reports. Finding it unchanged proves that the decoder
        // left the caller's flags alone, as expected for mode 11 and WR_ZEKINQUIRY_ON.
        unsigned char flags = 0xEE;
        // The result is the width of the value, 1, in every mode of the list, including those that
        // change nothing.
        EXPECT_EQ(vqe_dec_byte(c.mode, it, 0, data, &flags), 1) << c.mode;
        EXPECT_EQ(static_cast<int8_t>(it[0]), c.ref1) << c.mode;
        EXPECT_EQ(static_cast<int8_t>(it[1]), c.send1) << c.mode;
        EXPECT_EQ(it[2], c.flags1) << c.mode;
        EXPECT_EQ(flags, c.reported < 0 ? 0xEE : c.reported) << c.mode;
    }
}

TEST_F(VqeAccess, StoringFamilyLayouts)
{
    // long, big-endian in the message, kept least significant byte first.
    Bytes l = vqe(3, 1, {112, 0, 5, 0x01, 0x02, 0x03, 0x04});
    vqe_bridgefunc_bufaccess(WR_DATA, l.data());
    EXPECT_EQ(Bytes(item(0, 0, l) + 3, item(0, 0, l) + 7), (Bytes{4, 3, 2, 1}));
    Bytes lq = vqe(3, 1, {112, 0, 5}, 4);
    vqe_bridgefunc_bufaccess(RD_DATA, lq.data());
    // A read hands the long back in its stored order and does not restore the order of the
    // message: 01 02 03 04 was sent and 04 03 02 01 returns. Callers must expect this.
    EXPECT_EQ(Bytes(lq.begin() + 7, lq.end()), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(lq[2], 4 + 4);
    // byte after four leading bytes (pattern modify).
    Bytes p = vqe(3, 1, {98, 0, 0, 9, 9, 9, 9, 0x42});
    vqe_bridgefunc_bufaccess(WR_DATA, p.data());
    // The four bytes of 9 are passed over. If they were taken as data, 9 would be stored here
    // instead of 0x42.
    EXPECT_EQ(item(0, 0, p)[3], 0x42);
    Bytes pa = vqe(3, 1, {101, 0, 1, 9, 9, 9, 9, 0x12, 0x34});
    vqe_bridgefunc_bufaccess(WR_DATA, pa.data());
    EXPECT_EQ(item(0, 0, pa)[3], 0x34);
    EXPECT_EQ(item(0, 0, pa)[4], 0x12);
    // Initial crop: index 5, values 0x0102 and 0x0304 at its place.
    Bytes c = vqe(3, 1, {13, 0, 2, 0x00, 0x05, 0x01, 0x02, 0x03, 0x04});
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, c.data()), MIF_NEEDSEND);
    Bytes cq = vqe(3, 1, {13, 0, 2, 0x00, 0x05}, 4);
    vqe_bridgefunc_bufaccess(RD_DATA, cq.data());
    // The index takes two bytes of the query, so the answer starts at byte 9: three bytes of host,
    // class and count, the mask, three address bytes and the index. Each value comes back least
    // significant byte first.
    EXPECT_EQ(Bytes(cq.begin() + 9, cq.end()), (Bytes{0x02, 0x01, 0x04, 0x03}));
    EXPECT_EQ(cq[2], 6 + 2);
}

TEST_F(VqeAccess, IndexedDecodersRefuseOutOfRange)
{
    struct Case {
        Bytes msg;
        int result;
    };
    // GPI port 8 and wipe group 0x20 touch nothing.
    unsigned char before[VQE_CHANNEL_SIZE];
    memcpy(before, VqeBuf, sizeof before);
    unsigned char flags = 0;
    Bytes gpi = vqe(3, 1, {2, 0, 16, 8, 1});
    VqeAddrWalk w{};
    ASSERT_EQ(vqe_addr_walk(gpi.data(), &w), 0);
    // The decoder is called directly so that its own result is seen. It returns 0 for an index it
    // does not have, and data_pos gives the first byte after the address, where the index stands.
    EXPECT_EQ(vqe_dec_gpiinout(WR_DATA, VqeBuf, w.offset, gpi.data() + w.data_pos, &flags), 0);
    Bytes act = vqe(3, 1, {2, 0, 17, 9, 1});
    ASSERT_EQ(vqe_addr_walk(act.data(), &w), 0);
    EXPECT_EQ(vqe_dec_gpiaction(WR_DATA, VqeBuf, w.offset, act.data() + w.data_pos, &flags), 0);
    Bytes wipe = vqe(3, 1, {112, 0, 12, 0x20, 0x05, 1});
    ASSERT_EQ(vqe_addr_walk(wipe.data(), &w), 0);
    EXPECT_EQ(vqe_dec_vqewipemodedata(WR_DATA, VqeBuf, w.offset, wipe.data() + w.data_pos, &flags), 0);
    // Names have entries 0 to 204, so 205 is the first index past the end. Its 11 bytes would
    // begin at 2255, exactly the size the item has in ItemsHaveTheirOwnPlaces.
    Bytes name = vqe(3, 1, {112, 0, 36, 205, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(vqe_addr_walk(name.data(), &w), 0);
    EXPECT_EQ(vqe_dec_data8_name(WR_DATA, VqeBuf, w.offset, name.data() + w.data_pos, &flags), 0);
    EXPECT_EQ(memcmp(before, VqeBuf, sizeof before), 0);
    // Wipe group 0x29 with BCD 0x12: place 112.
    Bytes ok = vqe(3, 1, {112, 0, 12, 0x29, 0x12, 0x66});
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, ok.data()), MIF_NEEDSEND);
    // BCD 0x12 reads as 12 and group 0x29 adds 100, which gives place 112. Each place is four
    // bytes with the value last, so it lies at 4 * 112 + 3 = 451.
    EXPECT_EQ(item(0, 0, ok)[4 * 112 + 3], 0x66);
}

TEST_F(VqeAccess, GpiActionEntriesKeepTheirValues)
{
    Bytes d{2, 0, 17, 3};
    // Eight entries of four bytes for port 3: number, kind and a two-byte value. The remainder by
    // 5 runs through kinds 0 to 4, so values that are swapped and values that are not appear in
    // one message.
    for (int e = 0; e < 8; e++) {
        d.push_back(static_cast<unsigned char>(e));
        d.push_back(static_cast<unsigned char>(e % 5)); // 1, 2 and 3 carry a 16-bit value
        d.push_back(0x12);
        d.push_back(0x34);
    }
    Bytes m = vqe(3, 1, d);
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, m.data()), MIF_NEEDSEND);
    // Each port takes 35 bytes, a three-byte header and eight entries of four. Port 3 therefore
    // starts at 105 and its entries at 108.
    unsigned char *p = item(0, 0, m) + 35 * 3 + 3;
    EXPECT_EQ(p[4 * 1 + 2], 0x34); // kind 1: kept least significant byte first
    EXPECT_EQ(p[4 * 4 + 2], 0x12); // kind 4: as received
    Bytes q = vqe(3, 1, {2, 0, 17, 3}, 32);
    vqe_bridgefunc_bufaccess(RD_DATA, q.data());
    // The read swaps the 16-bit values back, so the answer equals the message as sent, unlike the
    // long item, which returns in stored order. The data starts at byte 8 because the port number
    // follows the seven bytes up to the end of the address.
    EXPECT_EQ(Bytes(q.begin() + 8, q.end()), Bytes(m.begin() + 8, m.end()));
    EXPECT_EQ(q[2], 5 + 32);
}

TEST_F(VqeAccess, FunctionListsMarkTheInitialRead)
{
    Bytes l1 = vqe(5, 1, {112, 0, 49});
    l1.resize(l1.size() + 32, 0xA5);
    // The list was appended after vqe() had set the count, so the count must be set again. The
    // message has 39 bytes, and without the three that the count leaves out this gives 36.
    l1[2] = static_cast<unsigned char>(l1.size() - 3);
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, l1.data()), MIF_NEEDSEND);
    // Host 5 is VQE3, unit index 2. List 49 sets mark 1 and list 50 sets mark 2, each on its own,
    // so the arrival of one list cannot pass for both.
    EXPECT_EQ(VqeInitReadInfo[2][1], 1);
    EXPECT_EQ(VqeInitReadInfo[2][2], 0);
    Bytes l2 = l1;
    l2[6] = 50;
    vqe_bridgefunc_bufaccess(WR_DATA, l2.data());
    EXPECT_EQ(VqeInitReadInfo[2][2], 1);
    // Through the decoder with another index: -1, nothing stored.
    unsigned char unit[64] = {};
    // A complete message is needed even for a direct call. The decoder is handed a pointer to the
    // data at byte 7 and tells the lists apart by the address byte just before it, here 48.
    unsigned char msg[40] = {5, 8, 36, 1, 112, 0, 48};
    unsigned char flags = 0;
    EXPECT_EQ(vqe_dec_data32(WR_DATA, VqeBuf + 2 * VQE_UNIT_SIZE, 0, msg + 7, &flags), -1);
    (void)unit;
}

TEST_F(VqeAccess, ReportDecoders)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, vqe(4, 1, {112, 0, 19, 0x00, 0x2A, 0x80, 0x00}).data()), 0);
    EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, vqe(6, 1, {112, 0, 13}).data()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "vqe_dec_fileprocessprogress: host_id = [0x04], pid = [0x002A], progress = [0x8000].\n"
              "vqe_dec_errorstatus: host_id = [0x06].\n");
    unsigned char flags = 0;
    unsigned char d[8] = {};
    // These decoders handle reports and keep no item, so reading and reference counting give -1.
    // The pointer is set seven bytes into the array so that the message header before it is
    // readable memory.
    EXPECT_EQ(vqe_dec_errorstatus(RD_DATA, VqeBuf, 0, d + 7, &flags), -1);
    EXPECT_EQ(vqe_dec_selfdiagnosis(ADD_REFCOUNT, VqeBuf, 0, d + 7, &flags), -1);
}

// ---- snapshot decoders ----------------------------------------------------

TEST_F(VqeAccess, LockTallyFromVqe4Channel1)
{
    Bytes m = vqe(6, 0x02, {104, 16, 2, 5, 1});
    vqe_bridgefunc_bufaccess(WR_DATA, m.data());
    // VQE1 and VQE2 report into half 0, VQE3 and VQE4 into half 1. Within a half the first unit's
    // channels start at region 12 and the second's at 16, so channel 1 of VQE4 is region 17.
    // Registers count from 1, which puts register 5 in entry 4.
    EXPECT_EQ(SnapShotAttribInfo[1][17][4].lock, 1);
    EXPECT_EQ(IsSnapShotAttribChanged[1][17][4][2], 1);
    // Region 13 is channel 1 of VQE3, in the same half. It would change if the two units of a half
    // were confused.
    EXPECT_EQ(SnapShotAttribInfo[1][13][4].lock, 0);
    EXPECT_EQ(IsSnapShotAttribChanged[1][13][4][2], 0);
}

TEST_F(VqeAccess, RegisterListAllBitsMarksAll99)
{
    Bytes d{104, 0, 64};
    // Thirteen bytes carry 104 bits, lowest bit first, for 99 registers. The five bits left over
    // are set here too and belong to no register.
    d.insert(d.end(), 13, 0xFF);
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 0x01, d).data());
    for (int r = 0; r < 99; r++) {
        EXPECT_EQ(SnapShotAttribInfo[0][12][r].status[0], 0) << r;
        EXPECT_EQ(SnapShotAttribInfo[0][12][r].status[1], 1) << r;
        EXPECT_EQ(IsSnapShotAttribChanged[0][12][r][2], 1) << r;
    }
    // Lock list: register 9 is bit 0 of byte 1.
    Bytes lk{104, 0, 65};
    lk.insert(lk.end(), 13, 0);
    // Three address bytes come first, so list byte 1 is at position 4. Its lowest bit is register
    // 9, kept in entry 8. Register 8 is the top bit of byte 0 and must stay unlocked.
    lk[3 + 1] = 0x01;
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(4, 0x08, lk).data());
    EXPECT_EQ(SnapShotAttribInfo[0][19][8].lock, 1);
    EXPECT_EQ(SnapShotAttribInfo[0][19][7].lock, 0);
}

TEST_F(VqeAccess, SnapshotAttributes)
{
    struct Case {
        uint8_t host, mask;
        Bytes addr_data;
        int half, region, entry;
    };
    // Label of register 3 from VQE2 channel 2.
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(4, 0x04, {104, 0, 31, 3, 'A', 'B', 'C'}).data());
    EXPECT_STREQ(SnapShotAttribInfo[0][18][2].label, "ABC");
    EXPECT_EQ(IsSnapShotAttribChanged[0][18][2][2], 1);
    // Crosspoint and dissolve masked by the channel's bit (channel 1: 0x02).
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 0x02, {104, 0, 32, 7, 0xFF, 0x03, 9}).data());
    // A unit speaks for its own channels, so the bit fields are cut down by the mask: 0xFF and
    // 0x03 each leave 0x02. The GPI number that follows is not a bit field and is stored whole.
    EXPECT_EQ(SnapShotAttribInfo[0][13][6].xpt[0], 0x02);
    EXPECT_EQ(SnapShotAttribInfo[0][13][6].dissolve, 0x02);
    EXPECT_EQ(SnapShotAttribInfo[0][13][6].gpi, 9);
    // Duration 0x01 0x23 gives 123; register 0 is the temporary register.
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(5, 0x01, {104, 0, 35, 4, 0x01, 0x23}).data());
    // The duration is BCD with the high digits first: 0x01 and 0x23 give 1 * 100 + 23 = 123. Read
    // as binary it would be 291.
    EXPECT_EQ(SnapShotAttribInfo[1][12][3].duration, 123);
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(5, 0x01, {104, 0, 35, 0, 0x09, 0x99}).data());
    // Register 0 has no entry, since entry numbers are the register minus one. Its duration goes
    // to a separate place for each half and region, with a changed mark of its own.
    EXPECT_EQ(SnapShotTempDuration[1][12], 999);
    EXPECT_EQ(IsSnapShotTempDuration[1][12], 1);
    // Tally index 67 changes nothing; a mask without channels 0-3 neither.
    ss_store_clear();
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 0x01, {104, 16, 67, 5, 1}).data());
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 0x10, {104, 16, 2, 5, 1}).data());
    // Register 5 is entry 4, checked through all regions of half 0, so a report filed under a
    // wrong region would show as well.
    for (int r = 0; r < 25; r++)
        EXPECT_EQ(IsSnapShotAttribChanged[0][r][4][2], 0);
    // Register above 99: refused.
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 0x01, {104, 16, 2, 100, 1}).data());
}

// ---- auto load -------------------------------------------------------------------

TEST_F(VqeAccess, DataExistInDualSimulModeWithoutSwitcher2)
{
    codec_kit::panel_record({1, 2, 3, 4}, 0, 2);
    // The panel's initial reads have come far enough.
    for (int k : {3, 4, 5, 6, 10})
        PnlInitReadInfo[k] = 1;
    AutoLoadExist_VQE3_cid = 1u << 2;
    Bytes m = vqe(5, 1, {112, 1, 17});
    vqe_bridgefunc_bufaccess(WR_DATA, m.data());
    EXPECT_TRUE(codec_kit::take_lines(2).empty());
    auto f = codec_kit::take_proc_frames();
    ASSERT_EQ(f.size(), 1u);
    // A frame is a two-byte length, high byte first, followed by the message: 8 bytes here. The
    // message has count 5, mask 0x01, the address F0 01 11 and one data byte of 0. The unit gets
    // this answer directly, while the subscribed client 2 hears nothing.
    EXPECT_EQ(f[0], (Bytes{0x00, 0x08, 5, 8, 5, 0x01, 0xF0, 0x01, 0x11, 0x00}));
}

TEST_F(VqeAccess, DataExistForANamedUnit)
{
    codec_kit::panel_record({1, 2, 0, 0});
    // The panel's initial read has ended ("end", 0): answered at once.
    InitreadNotify_status[0] = 0;
    // Two clients subscribe, 0 and 4, and each must get its own copy of the line. With clients to
    // tell, no frame goes to the processor.
    AutoLoadExist_VQE1_cid = (1u << 0) | (1u << 4);
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 1, {112, 1, 17}).data());
    EXPECT_EQ(codec_kit::take_lines(0), std::vector<std::string>{"Info@Auto Load@Data Exist@VQE1#\r\n"});
    EXPECT_EQ(codec_kit::take_lines(4), std::vector<std::string>{"Info@Auto Load@Data Exist@VQE1#\r\n"});
    EXPECT_TRUE(codec_kit::take_proc_frames().empty());
    // While it runs ("start" 1, "process" 2) and the assignments and mode it
    // waits for have not come: refused, nothing sent.
    for (int status : {1, 2}) {
        InitreadNotify_status[0] = status;
        for (int k : {3, 4, 5, 6, 10})
            PnlInitReadInfo[k] = 0;
        // A refused notice returns 0, not an error, and is not kept for later: the unit has to
        // send Data Exist again, as the second write in this loop does.
        EXPECT_EQ(vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 1, {112, 1, 17}).data()), 0) << status;
        EXPECT_TRUE(codec_kit::take_lines(0).empty()) << status;
        // Once they have: answered.
        for (int k : {3, 4, 5, 6, 10})
            PnlInitReadInfo[k] = 1;
        vqe_bridgefunc_bufaccess(WR_DATA, vqe(3, 1, {112, 1, 17}).data());
        EXPECT_EQ(codec_kit::take_lines(0), std::vector<std::string>{"Info@Auto Load@Data Exist@VQE1#\r\n"}) << status;
        // Empties client 4's copy so that nothing is left in its queue for the next pass.
        codec_kit::take_lines(4);
    }
    InitreadNotify_status[0] = 0;
}

TEST_F(VqeAccess, AutoLoadStartStates)
{
    codec_kit::panel_record({1, 2, 3, 4});
    AutoLoadStart_VQE2_cid = 1u << 1;
    // State 3 has no word of its own, yet the line still goes out with nothing after the '#'.
    const std::pair<int, const char *> states[] = {{0, "none"}, {1, "true"}, {2, "false"}, {3, ""}};
    for (auto &s : states) {
        vqe_bridgefunc_bufaccess(WR_DATA, vqe(4, 1, {112, 1, 18, static_cast<unsigned char>(s.first)}).data());
        EXPECT_EQ(codec_kit::take_lines(1), std::vector<std::string>{std::string("Info@Auto Load@Start@VQE2#") + s.second +
                                                               "\r\n"});
    }
    // The effects processors are hosts 3 to 6, so 7 is the first number past them and is refused.
    EXPECT_EQ(vqe_send_autoload_exist_force(7), -1);
}

TEST_F(VqeAccess, CombineStatusAsksForTheStatusItem)
{
    procstatus_vqe[1] = 1;
    vqe_bridgefunc_bufaccess(WR_DATA, vqe(4, 1, {50, 0, 80, 1}).data());
    auto f = codec_kit::take_proc_frames();
    ASSERT_EQ(f.size(), 1u);
    // The report concerned channel 0, but the panel asks for all four channels with mask 0x0F. The
    // message ends with the address 52, 0, 0x50, row 80 of VqeST_tbl, and carries no data byte,
    // which makes it a query. Its count is therefore 4 and the frame length 7.
    EXPECT_EQ(f[0], (Bytes{0x00, 0x07, 4, 8, 4, 0x0F, 52, 0x00, 0x50}));
}

} // namespace
