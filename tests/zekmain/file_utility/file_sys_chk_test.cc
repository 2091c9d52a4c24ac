// Limits of settings loaded from a system file: out-of-range values keep the
// current setting, the rest is taken over.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/file_sys_chk.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "tests/zekmain/file_utility/settings_records.h"

namespace {

using Records = SettingsRecords;

// A plausible current state: every slot empty, valid times and menus.
Records current()
{
    // Fields left alone here keep what SettingsRecords starts them with; the limit tests expect
    // several of these, such as EditPointData and PullDown, to come back as 0.
    Records r;
    // 78 is the id of an empty slot. With all slots empty, a test that fills a few of them gets
    // duplicates and recorder ids only from its own lines.
    for (int s = 0; s < ZEK_INIT_SLOT_MAX; s++) {
        r.init.Dev_Data.LogicalID[s] = 78;
        r.init.Dev_Data.SwtchrXpt[s] = 1;
        r.init.Dev_Data.OffsetTime[s] = {0, TC_TYPE_30ND, {}};
    }
    for (int s = 0; s < ZEK_INIT_PORT_MAX; s++)
        r.init.Dev_Data.SameList[s] = 78;
    r.init.Sys_Data.ShowStartTime = {216000, TC_TYPE_30ND, {}};
    r.init.Sys_Data.PreRollTime = {300, TC_TYPE_30ND, {}};
    r.init.Sys_Data.PostRollTime = {120, TC_TYPE_30ND, {}};
    r.init.Sys_Data.ReactionTime = 4;
    r.init.Sys_Data.FrameCtrlMode = 1;
    ZEK_MND_DM_MENU &dm = r.init.Mnd_Data.DmMenu;
    // The five positions are a permutation of 0 to 4. They are checked as a set, so one repeated
    // number brings all five of these back.
    dm.EditPos = 0, dm.SrcPos = 1, dm.DlgPos = 2, dm.ScrlPos = 3, dm.FuncPos = 4;
    // A loop of 0 is refused on load, so the current state needs a non-zero count to fall back to.
    for (auto &key : r.init.PFK_Data.pfk)
        key.loop = 1;
    r.aux.src_display.disp_line = 10;
    // Source 1 differs both from FILE_SYS_TC_SOURCE_NONE and from the 3 that a test loads, so a
    // result tells whether it came from here or from the file.
    for (int id = 0; id < ZEK_AUX_LOGID_MAX; id++)
        r.aux.tc_source[id] = 1;
    for (auto &p : r.aux.sync_time)
        p = {-1, TC_TYPE_30ND, {}};
    // Non-zero values, so that a refused position going back to the current 5 can't be mistaken
    // for one that was cleared.
    r.setup.super_impose.vertical_position = 5;
    r.setup.super_impose.horizontal_position = 5;
    return r;
}

// The field count runs at twice the frame rate: 24 hours at 30 frames are 24 * 3600 * 60 = 5184000
// fields and one minute is 60 * 60 = 3600. The span itself is already out of range, so 5183999 and
// 3599 pass while 5184000 and 3600 fail. A negative count and the type 5 fail too, but a valid
// type other than the wanted rate is accepted and converted.
TEST(SysFileChecks, TimecodeSpans)
{
    struct Row {
        int32_t field;
        uint8_t type;
        uint8_t rate;
        int span;
        int rc;
    } rows[] = {
        {0, TC_TYPE_30ND, TC_TYPE_30ND, FILE_SYS_SPAN_24H, 0},
        {5183999, TC_TYPE_30ND, TC_TYPE_30ND, FILE_SYS_SPAN_24H, 0},
        {5184000, TC_TYPE_30ND, TC_TYPE_30ND, FILE_SYS_SPAN_24H, -1},
        {3599, TC_TYPE_30ND, TC_TYPE_30ND, FILE_SYS_SPAN_1MIN, 0},
        {3600, TC_TYPE_30ND, TC_TYPE_30ND, FILE_SYS_SPAN_1MIN, -1},
        {100, 5, TC_TYPE_30ND, FILE_SYS_SPAN_24H, -1},
        {100, TC_TYPE_25, TC_TYPE_30ND, FILE_SYS_SPAN_1MIN, 0},
        {-1, TC_TYPE_30ND, TC_TYPE_30ND, FILE_SYS_SPAN_24H, -1},
    };
    for (const Row &r : rows) {
        // The conversion writes into the timecode it is given, so each row works on a fresh one.
        TCBASE tc{r.field, r.type, {}};
        EXPECT_EQ(file_load_conv_tc(r.rate, &tc, r.span), r.rc) << r.field << " " << int(r.type);
    }
    // At 25 frames a second has 50 fields, at 30 it has 60. The same duration must survive the
    // change of type, so 50 becomes 60 and tctype is rewritten along with it.
    TCBASE tc{50, TC_TYPE_25, {}};
    ASSERT_EQ(file_load_conv_tc(TC_TYPE_30ND, &tc, FILE_SYS_SPAN_24H), 0);
    EXPECT_EQ(tc.tctype, TC_TYPE_30ND);
    EXPECT_EQ(tc.tcfield, 60) << "one second at 30 frames";
}

// One load carries many bad values next to good ones, which shows that a refused field doesn't
// drag its neighbours back. The check corrects ld in place, taking replacements from cur, so the
// expectations read ld.
TEST(SysFileChecks, InitialConditionLimits)
{
    Records cur = current();
    Records ld = cur;
    ld.init.Sys_Data.ReactionTime = 12;
    // 3600 fields are exactly one minute at 30 frames, the first value outside that span, so the
    // current 300 returns. The 200 of the next line is inside and stays.
    ld.init.Sys_Data.PreRollTime = {3600, TC_TYPE_30ND, {}};
    ld.init.Sys_Data.PostRollTime = {200, TC_TYPE_30ND, {}};
    ld.init.Sys_Data.EditPointData = 1;
    ld.init.Edl_Data.PullDown = 5;
    ld.init.Edl_Data.RippleMod = 1;
    ld.init.Edl_Data.LastPageStrMod = 2;
    // Slots 3 and 9 claim the same id. The lower slot keeps it and slot 9 goes back to 78, so that
    // one logical id never ends up on both.
    ld.init.Dev_Data.LogicalID[3] = 5;
    ld.init.Dev_Data.LogicalID[9] = 5;
    // Recorder ids start at 73 for R1. With only R2 and R4 assigned there are gaps, and the check
    // renumbers them to 73 and 74 instead of refusing them.
    ld.init.Dev_Data.LogicalID[10] = 74;  // R2
    ld.init.Dev_Data.LogicalID[11] = 76;  // R4
    // No other slot uses 7 here, so it is not the duplicate rule that empties slot 88 again.
    ld.init.Dev_Data.LogicalID[88] = 7;
    ld.init.Dev_Data.SwtchrXpt[3] = 129;
    // 0xFFFF lies far above the refused 129 and is still kept, so the crosspoint check has to let
    // this value through separately from its range.
    ld.init.Dev_Data.SwtchrXpt[4] = 0xFFFF;
    ld.init.Dev_Data.MixerXpt[3] = 256;
    ld.init.Dev_Data.InputDly[3] = 10;
    // 13 is replaced by the current 78, while the recorder id 73 in the next entry is accepted.
    ld.init.Dev_Data.SameList[0] = 13;
    ld.init.Dev_Data.SameList[1] = 73;
    ld.init.Gpi_Data.GpiRctTime[2] = 100;
    // Nine bytes are copied without a terminator. The expected result is an empty name, not one
    // cut to length.
    std::memcpy(ld.init.Gpi_Data.GpiPortName[3], "NINECHARS", 9);
    ld.init.PFK_Data.pfk[1].loop = 0;
    // Two steps make both keys count. Only the unknown second one is zeroed; the first keeps its
    // function.
    ld.init.PFK_Data.pfk[2].step = 2;
    ld.init.PFK_Data.pfk[2].key[0] = 0x1018;
    ld.init.PFK_Data.pfk[2].key[1] = 0x102B;  // no function of that id
    // ScrlPos is already 3, so this makes a duplicate. Taking back FuncPos alone would also give 4
    // here, which is why the expectation below spells out that the whole set reverts.
    ld.init.Mnd_Data.DmMenu.FuncPos = 3;
    ld.init.Mnd_Data.DmMenu.PopupPos = 4;
    ld.init.Mnd_Data.DmMenu.CharCol.DlgCol = 15;
    // One more than the largest 24-bit value, 0xFFFFFF.
    ld.init.Mnd_Data.ColorPalette[0] = 0x1000000;
    ld.init.Key_Data.table[0][0][5] = 0x1018;
    ld.init.Key_Data.table[0][0][6] = 0x102B;
    ld.init.Key_Data.table[0][0][7] = 65;
    file_load_init_chk(&cur.init, &ld.init, TC_TYPE_30ND);
    EXPECT_EQ(ld.init.Sys_Data.ReactionTime, 4);
    // The unary plus passes a plain value. EXPECT_EQ takes its arguments by reference, and a
    // reference can't be bound to a member of a packed record.
    EXPECT_EQ(+ld.init.Sys_Data.PreRollTime.tcfield, 300);
    EXPECT_EQ(+ld.init.Sys_Data.PostRollTime.tcfield, 200);
    EXPECT_EQ(ld.init.Sys_Data.EditPointData, 0);
    EXPECT_EQ(ld.init.Edl_Data.PullDown, 0);
    EXPECT_EQ(ld.init.Edl_Data.RippleMod, 1);
    EXPECT_EQ(ld.init.Edl_Data.LastPageStrMod, 0);
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[3], 5);
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[9], 78) << "the second slot of an id is emptied";
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[10], 73) << "R2 closes up to R1";
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[11], 74) << "R4 closes up to R2";
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[88], 78);
    EXPECT_EQ(+ld.init.Dev_Data.SwtchrXpt[3], 1);
    EXPECT_EQ(+ld.init.Dev_Data.SwtchrXpt[4], 0xFFFF);
    EXPECT_EQ(+ld.init.Dev_Data.MixerXpt[3], 0);
    EXPECT_EQ(ld.init.Dev_Data.InputDly[3], 0);
    EXPECT_EQ(+ld.init.Dev_Data.SameList[0], 78);
    EXPECT_EQ(+ld.init.Dev_Data.SameList[1], 73);
    EXPECT_EQ(ld.init.Gpi_Data.GpiRctTime[2], 0);
    EXPECT_EQ(ld.init.Gpi_Data.GpiPortName[3][0], 0);
    EXPECT_EQ(+ld.init.PFK_Data.pfk[1].loop, 1);
    EXPECT_EQ(+ld.init.PFK_Data.pfk[2].key[0], 0x1018);
    EXPECT_EQ(+ld.init.PFK_Data.pfk[2].key[1], 0);
    EXPECT_EQ(ld.init.Mnd_Data.DmMenu.FuncPos, 4) << "positions 0, 1, 2, 3, 3 all revert";
    EXPECT_EQ(ld.init.Mnd_Data.DmMenu.PopupPos, 0);
    EXPECT_EQ(ld.init.Mnd_Data.DmMenu.CharCol.DlgCol, 0);
    EXPECT_EQ(+ld.init.Mnd_Data.ColorPalette[0], 0u);
    EXPECT_EQ(+ld.init.Key_Data.table[0][0][5], 0x1018);
    EXPECT_EQ(+ld.init.Key_Data.table[0][0][6], 0);
    EXPECT_EQ(+ld.init.Key_Data.table[0][0][7], 0);
}

// The ids that are present are numbered again from 73 without gaps, keeping their order: 73, 75,
// 76 become 73, 74, 75, and a lone 76 becomes 73. Empty slots stay at 78, and a set without gaps
// is unchanged.
TEST(SysFileChecks, RecorderIdsCloseUpInOrder)
{
    struct Row {
        int32_t ids[4];  // R ids of slots 0 to 3 (78: none)
        int32_t want[4];
    } rows[] = {
        {{74, 76, 78, 78}, {73, 74, 78, 78}},
        {{73, 75, 76, 78}, {73, 74, 75, 78}},
        {{76, 78, 78, 78}, {73, 78, 78, 78}},
        {{73, 74, 75, 76}, {73, 74, 75, 76}},
    };
    for (const Row &row : rows) {
        // Both records are built anew for each row, because the check overwrites the ids in ld.
        Records cur = current();
        Records ld = cur;
        for (int s = 0; s < 4; s++)
            ld.init.Dev_Data.LogicalID[s] = row.ids[s];
        file_load_init_chk(&cur.init, &ld.init, TC_TYPE_30ND);
        for (int s = 0; s < 4; s++)
            EXPECT_EQ(+ld.init.Dev_Data.LogicalID[s], row.want[s]) << s;
    }
}

TEST(SysFileChecks, AuxSetupLimits)
{
    Records cur = current();
    std::memcpy(cur.aux.reel_info[30].reel_name, "KEEP", 5);
    cur.aux.dmc_range[0] = {-10, 10, 1, 1};
    Records ld = cur;
    // An empty loaded name means nothing was given, so the current KEEP stays. That differs from a
    // name that is present but invalid, which is cleared.
    std::memset(ld.aux.reel_info[30].reel_name, 0, 7);
    std::memcpy(ld.aux.reel_info[0].reel_name, "AB 12", 6);
    std::memcpy(ld.aux.reel_info[1].reel_name, "REEL1", 6);
    std::memcpy(ld.aux.reel_info[2].reel_name, "REEL1", 6);
    // NONE marks a source the file didn't mention. Filling the whole table first leaves entry 5 as
    // the only one that counts as loaded; the others take the current 1.
    for (int id = 0; id < ZEK_AUX_LOGID_MAX; id++)
        ld.aux.tc_source[id] = FILE_SYS_TC_SOURCE_NONE;
    ld.aux.tc_source[5] = 3;
    // In field order: reverse 100 lies above forward 50, so both go back to -10 and 10. Slow 9991
    // is refused and returns to 1, while scan -9990 is accepted.
    ld.aux.dmc_range[0] = {100, 50, 9991, -9990};
    ld.aux.src_display.disp_line = 2;
    ld.aux.src_display.popup_line = 23;
    ld.aux.src_display.src_disp_data[0] = 2;
    ld.aux.src_display.src_disp_data[5] = 9;
    ld.aux.sync_grade[1] = 6;
    ld.aux.tc_jump[1] = 2;
    // The words start with stray bits, so the check must clear them as well as set its own. Id 5
    // is bit 5 of word 0, and word 1 has to end as 0.
    uint32_t from_file[3] = {9, 9, 9};
    file_load_aux_chk(&cur.aux, &ld.aux, &cur.init, from_file);
    EXPECT_EQ(ld.aux.reel_info[0].reel_name[0], 0) << "a name with a blank is cleared";
    EXPECT_NE(ld.aux.reel_info[1].reel_name[0], 0);
    EXPECT_EQ(ld.aux.reel_info[2].reel_name[0], 0) << "a repeated name is cleared";
    EXPECT_STREQ(reinterpret_cast<char *>(ld.aux.reel_info[30].reel_name), "KEEP");
    EXPECT_EQ(ld.aux.tc_source[5], 3);
    EXPECT_EQ(ld.aux.tc_source[6], 1);
    EXPECT_EQ(from_file[0], 1u << 5);
    EXPECT_EQ(from_file[1], 0u);
    EXPECT_EQ(+ld.aux.dmc_range[0].revers, -10);
    EXPECT_EQ(+ld.aux.dmc_range[0].forward, 10);
    EXPECT_EQ(+ld.aux.dmc_range[0].slow, 1);
    EXPECT_EQ(+ld.aux.dmc_range[0].scan, -9990);
    EXPECT_EQ(ld.aux.src_display.disp_line, 10);
    EXPECT_EQ(ld.aux.src_display.popup_line, 0);
    EXPECT_EQ(ld.aux.src_display.src_disp_data[0], 0);
    EXPECT_EQ(ld.aux.src_display.src_disp_data[5], 0);
    EXPECT_EQ(ld.aux.sync_grade[1], 0);
    EXPECT_EQ(ld.aux.tc_jump[1], 0);
}

TEST(SysFileChecks, SetupLimits)
{
    Records cur = current();
    Records ld = cur;
    ld.setup.ctrl_pnl.select_cut_src = 2;
    ld.setup.swer_ctrl.control = 6;
    // The same kind of field has different limits per device: 5 is refused for the switcher, while
    // 72 in the mixer's field on the next line is accepted.
    ld.setup.swer_ctrl.pb_cueup_xpt = 5;
    ld.setup.mixer_ctrl.pb_cueup_xpt = 72;
    ld.setup.mixer_ctrl.control = 6;
    // The mask starts at bit 3 and may have up to eight channels set. With nine the entire mask
    // falls back to 0; it is not trimmed to eight.
    ld.setup.aud_insert_key[0][0] = 0x1FF << 3;  // nine channels
    ld.setup.aud_insert_key[0][1] = 0xFF << 3;   // eight
    ld.setup.super_impose.vertical_position = 31;
    // 0 is refused here, so a field that was never filled in can't move the text to position 0.
    ld.setup.super_impose.horizontal_position = 0;
    ld.setup.super_impose.recorder_ee_delay = 10;
    ld.setup.vtr_cnst.port[4].audio = 3;
    file_load_stup_chk(&cur.setup, &ld.setup);
    EXPECT_EQ(ld.setup.ctrl_pnl.select_cut_src, 0);
    EXPECT_EQ(ld.setup.swer_ctrl.control, 0);
    EXPECT_EQ(+ld.setup.swer_ctrl.pb_cueup_xpt, 0) << "only the recorder or black";
    EXPECT_EQ(+ld.setup.mixer_ctrl.pb_cueup_xpt, 72);
    EXPECT_EQ(ld.setup.mixer_ctrl.control, 0);
    EXPECT_EQ(+ld.setup.aud_insert_key[0][0], 0u);
    EXPECT_EQ(+ld.setup.aud_insert_key[0][1], 0xFFu << 3);
    EXPECT_EQ(ld.setup.super_impose.vertical_position, 5);
    EXPECT_EQ(ld.setup.super_impose.horizontal_position, 5);
    EXPECT_EQ(ld.setup.super_impose.recorder_ee_delay, 0);
    EXPECT_EQ(ld.setup.vtr_cnst.port[4].audio, 0);
}

// Runs the loader and both checks in sequence on one text. The loader only has to parse values
// such as the repeated P5 or the reel name with a blank; it is the checks that settle them.
TEST(SysFileChecks, ACardFileThroughLoaderAndChecks)
{
    // The device records end up in slots 0 to 3, and the logical ids R, P1 and P2 address the reel
    // names 0, 1 and 2. No record names a timecode source.
    const std::string doc =
        "<EditingControl>\n<EnvironmentVariable>\n<InitialCondition>\n<ReactionTime>0:12</ReactionTime>\n"
        "<Ripple>ON</Ripple>\n</InitialCondition>\n<DeviceAssignment>\n"
        "<record>\n<DeviceID>DCU1-2.1</DeviceID>\n<LogicalID>P5</LogicalID>\n</record>\n"
        "<record>\n<DeviceID>DCU1-2.2</DeviceID>\n<LogicalID>P5</LogicalID>\n</record>\n"
        "<record>\n<DeviceID>DCU1-2.3</DeviceID>\n<LogicalID>R2</LogicalID>\n</record>\n"
        "<record>\n<DeviceID>DCU1-2.4</DeviceID>\n<LogicalID>R4</LogicalID>\n</record>\n"
        "</DeviceAssignment>\n<LogicalSourceSetting>\n"
        "<record>\n<LogicalID>R</LogicalID>\n<ReelName>AB 12</ReelName>\n</record>\n"
        "<record>\n<LogicalID>P1</LogicalID>\n<ReelName>REEL1</ReelName>\n</record>\n"
        "<record>\n<LogicalID>P2</LogicalID>\n<ReelName>REEL1</ReelName>\n</record>\n"
        "</LogicalSourceSetting>\n</EnvironmentVariable>\n</EditingControl>\n";
    Records cur = current();
    Records ld = cur;
    // The loader leaves sources alone that the text doesn't mention, so they must hold NONE
    // beforehand for the aux check to fill them from cur.
    for (auto &src : ld.aux.tc_source)
        src = FILE_SYS_TC_SOURCE_NONE;
    // fmemopen takes a writable buffer and doc is const, so the stream reads from a copy, which
    // has to outlive it.
    std::string copy = doc;
    FILE *fp = fmemopen(copy.data(), copy.size(), "r");
    ASSERT_EQ(fu_loadInitAuxSetup(fp, &ld.init, &ld.aux, nullptr, nullptr, nullptr, nullptr), 0);
    fclose(fp);
    file_load_init_chk(&cur.init, &ld.init, TC_TYPE_30ND);
    // Runs after the init check and gets the corrected ld.init, so it sees the final slot
    // assignment. The null last argument means that no bits of loaded sources are wanted.
    file_load_aux_chk(&cur.aux, &ld.aux, &ld.init, nullptr);
    EXPECT_EQ(ld.init.Sys_Data.ReactionTime, 4);
    EXPECT_EQ(ld.init.Edl_Data.RippleMod, 1);
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[0], 5);
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[1], 78);
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[2], 73);
    EXPECT_EQ(+ld.init.Dev_Data.LogicalID[3], 74);
    EXPECT_EQ(ld.aux.reel_info[0].reel_name[0], 0);
    EXPECT_NE(ld.aux.reel_info[1].reel_name[0], 0);
    EXPECT_EQ(ld.aux.reel_info[2].reel_name[0], 0);
    // Every source was NONE after loading, so the table must now equal the current one byte for
    // byte.
    EXPECT_EQ(std::memcmp(ld.aux.tc_source, cur.aux.tc_source, sizeof cur.aux.tc_source), 0);
}

}  // namespace
