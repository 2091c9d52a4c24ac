// Setup and aux-setup records and the VTR constant sets.
#include <cstring>

#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace settings_kit;

// The record pointers are fetched while the test object is built, before SetUp() runs, so they
// rely on the current records keeping their addresses. Tests read and write the live records
// through them.
class Records : public SettingsFixture {
protected:
    _ZEK_SETUP_DATA *su = zek_setup_get_cur_setup_data();
    _ZEK_AUXSETUP_DATA *ax = zek_auxsetup_get_cur_auxsetup_data();
};

// Checks defaults both through accessors and as raw bytes at fixed offsets, so moving a field in
// the record fails here even if its accessor still works.
TEST_F(Records, SetupDefaults)
{
    // On page 0 the default for key k is bit k + 3: key 0 gives 8, key 3 gives 64 and key 7 gives
    // 1024. Key 8 and page 1 start empty.
    struct {
        uint8_t page, key;
        uint32_t bits;
    } keys[] = {{0, 0, 8}, {0, 7, 1024}, {0, 8, 0}, {1, 0, 0}, {0, 3, 64}};
    for (const auto &k : keys)
        EXPECT_EQ(zek_setup_get_aud_insert_key(su, k.page, k.key), k.bits) << int(k.page) << "/" << int(k.key);
    const uint8_t *b = reinterpret_cast<const uint8_t *>(su);
    const uint8_t ctrl[9] = {1, 1, 1, 0, 1, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(b, ctrl, 9), 0);
    EXPECT_EQ(b[117], 0);
    EXPECT_EQ(b[118], 1);
    EXPECT_EQ(zek_setup_get_swer_pb_cueup_xpt(su), 72);
    EXPECT_EQ(b[123], 1);
    EXPECT_EQ(zek_setup_get_mixer_pb_cueup_xpt(su), 72);
    const uint8_t sup[7] = {1, 0, 1, 5, 1, 0, 0};
    EXPECT_EQ(std::memcmp(b + 138, sup, 7), 0);
    // The 70 constant sets lie 17 bytes apart from offset 145. The last starts at 1318 and ends at
    // 1334, so byte 1335, checked below, is the first one after them.
    for (int n = 0; n < 70; ++n) {
        EXPECT_EQ(b[145 + 17 * n], 0xFF);
        EXPECT_EQ(b[146 + 17 * n], 0xFF);
        EXPECT_EQ(b[147 + 17 * n], 0);
    }
    EXPECT_EQ(b[1335], 0);
}

TEST_F(Records, MonitoringAndRegions)
{
    // A value of 4 goes to the monitor mode and leaves the monitoring value at 0.
    zek_setup_set_swer_monitoring(su, 4);
    EXPECT_EQ(zek_setup_get_swer_monitoring(su), 0);
    EXPECT_EQ(zek_setup_get_swer_monitormode(su), 4);
    zek_setup_toggle_active_region(su, 0);
    zek_setup_toggle_active_region(su, 3);
    // Region 12 is out of range and changes nothing, so only bits 0 and 3 are set, which is 0x9.
    zek_setup_toggle_active_region(su, 12);
    EXPECT_EQ(zek_setup_get_active_region(su), 0x9u);
    uint32_t map[3];
    zek_setup_get_active_region_change_bitmap(su, map);
    EXPECT_EQ(map[0], 0u);
    // The bitmap holds 32 bits a word, so numbers 42 and 43 are bits 10 and 11 of word 1.
    EXPECT_EQ(map[1], (1u << (43 - 32)) | (1u << (42 - 32)));
    EXPECT_EQ(map[2], 0u);
    zek_setup_toggle_aud_insert_key(su, 0x18, 0, 0); // bit 3 already set: both clear
    EXPECT_EQ(zek_setup_get_aud_insert_key(su, 0, 0), 0u);
    // Now neither bit of the mask is set, so the same call sets both.
    zek_setup_toggle_aud_insert_key(su, 0x18, 0, 0);
    EXPECT_EQ(zek_setup_get_aud_insert_key(su, 0, 0), 0x18u);
}

TEST_F(Records, AuxSetupDefaultsAndAccessors)
{
    char name[7];
    struct {
        int32_t id;
        const char *reel;
    } reels[] = {{0, "0990"}, {12, "0012"}, {20, "0020"}, {21, ""}, {42, "PP"}, {45, "ME3"}, {53, "US8"},
                 {61, "VQ8"}, {62, "FM1"}, {70, "CB1"}, {72, "BLK"}};
    for (const auto &r : reels) {
        zek_auxsetup_get_reel_name(ax, name, r.id);
        EXPECT_STREQ(name, r.reel) << r.id;
    }
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(ax, 0), 0);
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(ax, 4), 1);
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(ax, 5), 2);
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(ax, 30), 0);
    EXPECT_EQ(zek_auxsetup_get_disp_line(ax), 6);
    EXPECT_EQ(zek_auxsetup_get_popup_line(ax), 2);
    int32_t v = 0;
    EXPECT_EQ(zek_auxsetup_get_dmcrange_rev(ax, 1, &v), 1);
    EXPECT_EQ(v, -1000);
    EXPECT_EQ(zek_auxsetup_get_dmcrange_scan(ax, 61, &v), 1);
    EXPECT_EQ(v, 2000);
    // A device without a range returns 0 and must leave the caller's value alone; the 5 would show
    // an overwrite. Its range index is 255, as checked below.
    v = 5;
    EXPECT_EQ(zek_auxsetup_get_dmcrange_fwd(ax, 46, &v), 0);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(zek_auxsetup_get_dmc_range_indx(74), 0);
    EXPECT_EQ(zek_auxsetup_get_dmc_range_indx(46), 255);
    EXPECT_EQ(zek_auxsetup_get_dmc_range_indx(55), 14);
    EXPECT_EQ(zek_auxsetup_get_dmc_range_indx(43), 22);
    TCPOS t{};
    zek_auxsetup_get_port_sync_time(ax, &t, 59);
    EXPECT_EQ(t.tcfield, -1);
    EXPECT_EQ(t.tctype, 0);
    // A stored source of 5 reads back as 0 and is rewritten.
    ax->tc_source[3] = 5;
    EXPECT_EQ(zek_auxsetup_get_port_tc_source(ax, 3), 0);
    EXPECT_EQ(ax->tc_source[3], 0);
    // Port 60 has no stored source and answers 6, the same answer the next test gets for a device
    // whose slot is 65.
    EXPECT_EQ(zek_auxsetup_get_port_tc_source(ax, 60), 6);
}

TEST_F(Records, AuxSetupByLogicalIdThroughTheSlot)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    // Gives every slot to device 78 first, so that devices 5 and 6 are found only in the slots
    // assigned next.
    for (int s = 0; s < 90; ++s)
        zek_init_set_logical_id(rec, 78, s);
    zek_init_set_logical_id(rec, 5, 7);
    zek_init_set_logical_id(rec, 6, 65); // a fixed slot only
    // The value comes before the device id. Device 5 sits in slot 7, so the 2 must turn up as the
    // source of port 7.
    EXPECT_EQ(zek_auxsetup_set_tc_src(ax, 2, 5), 1);
    EXPECT_EQ(zek_auxsetup_get_port_tc_source(ax, 7), 2);
    EXPECT_EQ(zek_auxsetup_get_tc_src(ax, 5), 2);
    EXPECT_EQ(zek_auxsetup_get_tc_src(ax, 6), 6);
    // Slot 65 has no port entry: the write is refused with 0, the byte getters answer 255, and the
    // time getter returns 0 without touching t.
    EXPECT_EQ(zek_auxsetup_set_tc_src(ax, 2, 6), 0);
    EXPECT_EQ(zek_auxsetup_get_sync_grade(ax, 6), 255);
    EXPECT_EQ(zek_auxsetup_get_tc_jump(ax, 6), 255);
    TCPOS t{123, 1, {}};
    EXPECT_EQ(zek_auxsetup_get_sync_time(ax, &t, 6), 0);
    EXPECT_EQ(t.tcfield, 123);
}

// Follows the lookup from its last resort to its first choice: default, built-in row, user set,
// then the port's own set. Each step adds one source over those before it, so the order of the
// calls matters.
TEST_F(Records, VtrConstantSets)
{
    ZEK_SETUP_VTR_CNST_DTB set;
    // Sets run from 0 to 69; asking for 70 gives the empty set, which starts FF FF.
    zek_setup_get_vtr_cnst(su, 70, &set);
    const uint8_t def[16] = {0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(set.data, def, 16), 0);
    uint8_t out[16];
    // Nothing reported for the port: the default of the frame rate.
    sys_data_init();
    g_zek_frame_rate = 2;
    get_setup_vtr_const_dtb(su, 4, out);
    EXPECT_EQ(std::memcmp(out, def_vtr_cnst_dtb_30.data, 16), 0);
    // A reported 20 E0 found only in the built-in table.
    uint8_t msg[] = {4, 0x20, 0xE0, 5, 0x03, 0x50, 6, 0x22, 0x99};
    // The message is a run of three-byte entries, a port and its two type bytes: port 4 reports 20
    // E0, port 5 reports 03 50 and port 6 reports 22 99.
    sys_data_rcv_dev_type(sizeof(msg), msg);
    get_setup_vtr_const_dtb(su, 4, out);
    const uint8_t e0[16] = {0x20, 0xE0, 0x00, 0x96, 0x07, 0x07, 0x06, 0x84,
                            0x0D, 0x05, 0x00, 0x00, 0x81, 0x3D, 0xFF, 0x88};
    EXPECT_EQ(std::memcmp(out, e0, 16), 0);
    // Ports 5 and 6 report types that match no set. They get different defaults although
    // g_zek_frame_rate is still 2, so the frame rate alone does not decide once a type is
    // reported.
    get_setup_vtr_const_dtb(su, 5, out);
    EXPECT_EQ(std::memcmp(out, def_vtr_cnst_dtb.data, 16), 0);
    get_setup_vtr_const_dtb(su, 6, out);
    EXPECT_EQ(std::memcmp(out, def_vtr_cnst_dtb_24.data, 16), 0);
    // The port's own set wins over a user set and the built-in row.
    ZEK_SETUP_VTR_CNST_DTB own{}, user{};
    // Both sets carry the reported type 20 E0 in their first two bytes, which is what a user set
    // is matched by. Byte 2 tells which one was returned: 0x00 built-in, 0x02 user, 0x01 own.
    own.data[0] = 0x20;
    own.data[1] = 0xE0;
    own.data[2] = 0x01;
    user = own;
    user.data[2] = 0x02;
    zek_setup_set_vtr_cnst(su, 60, &user);
    get_setup_vtr_const_dtb(su, 4, out);
    EXPECT_EQ(out[2], 0x02);
    zek_setup_set_vtr_cnst(su, 4, &own);
    get_setup_vtr_const_dtb(su, 4, out);
    EXPECT_EQ(out[2], 0x01);
    EXPECT_EQ(TL_VtrConstAfterSyncDelayM(TL_SearchVtrConst(0x0050)), -4);
    EXPECT_EQ(TL_VtrConstPreroll(TL_SearchVtrConst(0x21E0)), 125);
    EXPECT_EQ(TL_VtrConstDMCSyncAdjust(TL_SearchVtrConst(0x0050)), 0);
    // An unknown type gives null, and the accessor below accepts null and answers 0.
    EXPECT_EQ(TL_SearchVtrConst(0x0350), nullptr);
    EXPECT_EQ(TL_VtrConstEditDelay(nullptr), 0);
    // Reported device types are kept outside the setup record, so they are cleared here rather
    // than left for the next test.
    sys_data_init();
}

} // namespace
