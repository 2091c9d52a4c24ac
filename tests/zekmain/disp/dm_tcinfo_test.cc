// The timecode area's line table: on sources, pop-up sources, screen lines,
// source colours, the label state and the blinking labels.
#include "tests/zekmain/support/dm_screen_kit.h"

#include "zekmain/ktr_if/zek_ktr.h"

using namespace dm_screen_kit;

namespace {

class DmTimecode : public ::testing::Test {
protected:
    void SetUp() override { reset_all(); }
};

using Ids = std::vector<LOGID>;

TEST_F(DmTimecode, DefaultSettingsGiveTheFourPlayersAndTwoPopupLines)
{
    UINT on = 0, pop = 0;
    disp_dm_get_src_cnt(&on, &pop);
    EXPECT_EQ(on, 4u);
    EXPECT_EQ(pop, 2u);
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 3, 4}));
    EXPECT_EQ(disp_dm_tc_get_line_cnt(), 5u);
}

TEST_F(DmTimecode, EightLinesThreePopupTwoOnSourcesThenPopups)
{
    src_display(8, 3, {5, 1});
    disp_dm_make_tcinfo();
    UINT on = 0, pop = 0;
    disp_dm_get_src_cnt(&on, &pop);
    EXPECT_EQ(on, 5u);
    EXPECT_EQ(pop, 3u);
    EXPECT_EQ(lines(), (Ids{0, 1, 5})); // players in number order
    disp_dm_tcinfo_add_pop(43);
    disp_dm_tcinfo_add_pop(62);
    // The pop-up sources take the line indexes right after the on sources.
    EXPECT_EQ(lines(), (Ids{0, 1, 5, 43, 62}));
    EXPECT_EQ(Disp_Tc_Info.disp_pos[43], 3u);
    EXPECT_EQ(Disp_Tc_Info.disp_pos[62], 4u);
    EXPECT_EQ(Disp_Tc_Info.part[1].insert_pos, 2u);
}

TEST_F(DmTimecode, FiveOnSourcesTakeTheirSlotsInTheFixedOrder)
{
    // Order: players, effects processors, M/E banks, P/P, user buses, frame
    // memories, aux buses, colour backgrounds, black.
    src_display(8, 3, {72, 70, 13, 62, 46, 42, 43, 54, 12});
    disp_dm_make_tcinfo();
    EXPECT_EQ(lines(), (Ids{0, 12, 54, 43, 42, 46}));
}

TEST_F(DmTimecode, PopupAtOrAboveLineCountLeavesNoOnLines)
{
    for (uint8_t popup : {uint8_t(6), uint8_t(9)}) {
        Disp_Tc_Info.part[1] = Disp_Tc_Part_Info_Def;
        src_display(6, popup, {1, 2, 3});
        disp_dm_make_tcinfo();
        UINT on = 9, pop = 9;
        disp_dm_get_src_cnt(&on, &pop);
        EXPECT_EQ(on, 0u);
        EXPECT_EQ(pop, 6u);
        EXPECT_EQ(lines(), (Ids{0})) << int(popup);
        disp_dm_tcinfo_add_pop(2);
        EXPECT_EQ(lines(), (Ids{0, 2}));
    }
}

TEST_F(DmTimecode, FourthPopupPushesTheOldestOut)
{
    src_display(5, 3, {1, 2});
    disp_dm_make_tcinfo();
    disp_dm_tcinfo_add_pop(3);
    disp_dm_tcinfo_add_pop(4);
    disp_dm_tcinfo_add_pop(5);
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Disp_Tc_Info.part[1].insert_pos, 2u); // stays on the last slot
    disp_dm_tcinfo_add_pop(6);
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(Disp_Tc_Info.part[1].pos[3], DISP_TC_NO_POS);
    EXPECT_EQ(Disp_Tc_Info.part[1].pos[4], 0u);
    EXPECT_EQ(Disp_Tc_Info.part[1].pos[6], 2u);
    EXPECT_EQ(Disp_Tc_Info.disp_pos[3], DISP_TC_NO_POS);
}

TEST_F(DmTimecode, PopupRequestsThatAreIgnored)
{
    src_display(6, 2, {1, 2, 3, 4});
    zek_auxsetup_set_src_disp_data(aux(), 7, 0);
    zek_auxsetup_set_src_disp_data(aux(), 8, 3);
    disp_dm_make_tcinfo();
    const Ids before = lines();
    for (int32_t id : {0, -1, 73, 76, 77, 78, 200, 7, 8, 1 /* on line */})
        disp_dm_tcinfo_add_pop(id);
    EXPECT_EQ(lines(), before);
    disp_dm_tcinfo_add_pop(9);
    disp_dm_tcinfo_add_pop(9); // already there
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 3, 4, 9}));
    // No pop-up lines at all.
    src_display(6, 0, {1});
    disp_dm_make_tcinfo();
    disp_dm_tcinfo_add_pop(10);
    EXPECT_EQ(lines(), (Ids{0, 1}));
}

TEST_F(DmTimecode, RebuildKeepsPopupsBySetting)
{
    // Five ids set to 1 for four on lines: P5 finds no on slot and may pop up.
    src_display(6, 2, {1, 2, 3, 4, 5});
    disp_dm_make_tcinfo();
    disp_dm_tcinfo_add_pop(5);
    disp_dm_tcinfo_add_pop(20);
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 3, 4, 5, 20}));
    disp_dm_make_tcinfo();
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 3, 4, 5, 20})); // P5 keeps its pop-up line
    zek_auxsetup_set_src_disp_data(aux(), 5, 0);
    disp_dm_make_tcinfo();
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 3, 4, 20}));
    zek_auxsetup_set_src_disp_data(aux(), 20, 3);
    disp_dm_make_tcinfo();
    EXPECT_EQ(lines(), (Ids{0, 1, 2, 3, 4}));
}

TEST_F(DmTimecode, RebuildWithFewerPopupLinesDropsTheOldest)
{
    src_display(6, 3, {1});
    disp_dm_make_tcinfo();
    for (int32_t id : {10, 11, 12})
        disp_dm_tcinfo_add_pop(id);
    src_display(6, 2, {1});
    disp_dm_make_tcinfo();
    EXPECT_EQ(lines(), (Ids{0, 1, 11, 12}));
    EXPECT_EQ(Disp_Tc_Info.part[1].insert_pos, 1u); // at most the last slot
}

TEST_F(DmTimecode, DamagedSettingsAndTablesStayInsideTheTable)
{
    src_display(200, 1, {});
    for (int32_t id = 1; id <= 72; ++id)
        zek_auxsetup_set_src_disp_data(aux(), id, 1);
    disp_dm_make_tcinfo();
    UINT on = 0, pop = 0;
    disp_dm_get_src_cnt(&on, &pop);
    EXPECT_EQ(on + pop, 22u);
    EXPECT_EQ(lines().size(), 22u); // R and 21 on sources; the pop-up line unused
    // A damaged pop-up part: ids outside the table and R are skipped.
    src_display(6, 3, {1});
    Disp_Tc_Info.part[1].src[0] = 250;
    Disp_Tc_Info.part[1].src[1] = 0;
    Disp_Tc_Info.part[1].src[2] = 9;
    Disp_Tc_Info.part[1].insert_pos = 77;
    disp_dm_make_tcinfo();
    EXPECT_EQ(lines(), (Ids{0, 1, 9}));
    disp_dm_tcinfo_add_pop(10);
    EXPECT_EQ(lines(), (Ids{0, 1, 9, 10}));
}

TEST_F(DmTimecode, ScreenLinesOfTheIds)
{
    const _DISP_LAYOUT_PARA *id = disp_get_tc_id_layout();
    ASSERT_EQ(id->line, 10u); // default layout: source area from line 10
    EXPECT_EQ(disp_dm_tc_get_src_line(0), 11);
    EXPECT_EQ(disp_dm_tc_get_src_line(1), 13); // one line left empty after R
    EXPECT_EQ(disp_dm_tc_get_src_line(4), 16);
    EXPECT_EQ(disp_dm_tc_get_src_line(5), -1);
    EXPECT_EQ(disp_dm_tc_get_src_line(73), -1);
    EXPECT_EQ(disp_dm_tc_get_src_line(0xFFFFFFFF), -1);
    EXPECT_EQ(disp_dm_tc_get_src_id(0), 0u);
    EXPECT_EQ(disp_dm_tc_get_src_id(4), 4u);
    EXPECT_EQ(disp_dm_tc_get_src_id(5), 78u);
    EXPECT_EQ(disp_dm_tc_get_src_id(23), 78u);
    EXPECT_EQ(disp_dm_tc_get_src_id(0xFFFFFFFF), 78u);
    EXPECT_EQ(disp_dm_tc_chk_disp(74), 1); // a recorder is looked up as R
    EXPECT_EQ(disp_dm_tc_chk_disp(3), 1);
    EXPECT_EQ(disp_dm_tc_chk_disp(9), 0);
    disp_set_type(DISP_TYP_INIT_SYS);
    EXPECT_EQ(disp_dm_tc_chk_disp(3), 0);
}

TEST_F(DmTimecode, SourceColoursOnlyWithSourceColouring)
{
    DM_DATA *dm = edit();
    dm_set_efftype(dm, DM_EFF_MIX);
    dm_set_fromsrc(dm, 1);
    dm_set_tosrc(dm, 2);
    UINT c = 0x123456;
    disp_dm_tc_get_src_col(dm, 1, &c);
    EXPECT_EQ(c, 0x123456u); // colouring off
    zek_init_set_src_col(init(), 1);
    UINT from = 0, to = 0;
    disp_get_font_col_frm_src_col(&from);
    disp_get_font_col_to_src_col(&to);
    c = 0x123456;
    disp_dm_tc_get_src_col(dm, 1, &c);
    EXPECT_EQ(c, from);
    c = 0x123456;
    disp_dm_tc_get_src_col(dm, 2, &c);
    EXPECT_EQ(c, to);
    c = 0x123456;
    disp_dm_tc_get_src_col(dm, 3, &c);
    EXPECT_EQ(c, 0x123456u);
    dm_set_efftype(dm, DM_EFF_CUT); // a cut has no to source
    c = 0x123456;
    disp_dm_tc_get_src_col(dm, 2, &c);
    EXPECT_EQ(c, 0x123456u);
    disp_dm_tc_get_src_col(nullptr, 1, &c);
    EXPECT_EQ(c, 0x123456u);
}

TEST_F(DmTimecode, LabelStateRemembersOneRecorder)
{
    EXPECT_EQ(dsp_lgid_chk(3, 15, 0, 0xFF), 1); // nothing drawn yet
    dsp_lgid_data_up(3, 15, 0, 0xFF);
    EXPECT_EQ(dsp_lgid_chk(3, 15, 0, 0xFF), 0);
    EXPECT_EQ(dsp_lgid_chk(3, 15, 0x10, 0xFF), 1); // blinking now
    EXPECT_EQ(dsp_lgid_chk(3, 16, 0, 0xFF), 1);    // another line
    EXPECT_EQ(dsp_lgid_chk(3, 15, 0, 0xFE), 1);    // another colour
    dsp_lgid_data_up(3, 15, 0x10, 0xFF);
    EXPECT_EQ(dsp_lgid_chk(3, 15, 0x10, 0xFF), 0);
    EXPECT_EQ(TcdmInf.id[3].blnk_stat, 2);
    // Ids without an entry are always drawn and never remembered.
    dsp_lgid_data_up(20, 15, 0, 0xFF);
    EXPECT_EQ(dsp_lgid_chk(20, 15, 0, 0xFF), 1);
    // Recorders: storing one forgets the others.
    dsp_lgid_data_up(0, 11, 0, 0xFF);
    dsp_lgid_data_up(74, 11, 0, 0xFF);
    EXPECT_EQ(dsp_lgid_chk(0, 11, 0, 0xFF), 1);
    EXPECT_EQ(dsp_lgid_chk(74, 11, 0, 0xFF), 0);
    EXPECT_EQ(TcdmInf.id[14].line, 11u);
    dsp_if_dm_clr_tcdm_id_inf(74);
    EXPECT_EQ(dsp_lgid_chk(74, 11, 0, 0xFF), 1);
    dsp_if_dm_clr_tcdm_id_inf(99); // ignored
    dsp_if_dm_clr_all_tcdm_id_inf();
    EXPECT_EQ(dsp_lgid_chk(3, 15, 0x10, 0xFF), 1);
    EXPECT_EQ(TcdmInf.id[3].line, 0xFFFFFFFFu);
    EXPECT_EQ(TcdmInf.id[3].font_col, 0xFFFFFFFFu);
}

class DmTimecodeBlink : public DmTimecode {
protected:
    void SetUp() override
    {
        DmTimecode::SetUp();
        zekKtrInitSerialPortSetting();
        // P3 on port 5 of the settings.
        zek_init_set_logical_id(init(), 3, 5);
    }
    _ZekKtrSerialPortSetting *port() { return zekKtrGetSerialPortSetting(5); }
};

TEST_F(DmTimecodeBlink, SyncGradeByDeviceType)
{
    struct Row {
        SERIAL_PORT_SETUP_DEV_TYPE type;
        uint8_t grade;
        int blink;
    } rows[] = {
        {SERIAL_PORT_DDR, 4, 1},  {SERIAL_PORT_DDR, 5, 1},  {SERIAL_PORT_DDR, 3, 0},  {SERIAL_PORT_DDR, 0, 0},
        {SERIAL_PORT_VDCP, 5, 1}, {SERIAL_PORT_VDCP, 1, 0}, {SERIAL_PORT_VTR, 1, 1},  {SERIAL_PORT_VTR, 0, 0},
        {SERIAL_PORT_NONE, 2, 1},
    };
    for (const Row &r : rows) {
        port()->type = r.type;
        zek_auxsetup_set_port_sync_grade(aux(), r.grade, 5);
        EXPECT_EQ(disp_chk_blink_sync_id(3), r.blink) << int(r.type) << " " << int(r.grade);
    }
    EXPECT_EQ(disp_chk_blink_sync_id(4), 0); // no port
}

TEST_F(DmTimecodeBlink, TimecodeSourceOfAnEnabledVtr)
{
    port()->type = SERIAL_PORT_VTR;
    port()->zek_enable = 1;
    EXPECT_EQ(disp_chk_blink_tcsrc_id(3), 0);
    set_tmp_tc_src(5, 2); // the temporary source of its port
    EXPECT_EQ(disp_chk_blink_tcsrc_id(3), 1);
    EXPECT_EQ(disp_chk_blink_id(3), 1);
    port()->zek_enable = 0;
    EXPECT_EQ(disp_chk_blink_tcsrc_id(3), 0);
    port()->zek_enable = 1;
    port()->type = SERIAL_PORT_DDR;
    EXPECT_EQ(disp_chk_blink_tcsrc_id(3), 0);
    port()->type = SERIAL_PORT_VTR;
    set_tmp_tc_src(5, 5); // none
    zek_auxsetup_set_port_tc_source(aux(), 2, 5);
    EXPECT_EQ(disp_chk_blink_tcsrc_id(3), 1); // the aux-setup source of its port
    zek_auxsetup_set_port_tc_source(aux(), 1, 5);
    EXPECT_EQ(disp_chk_blink_tcsrc_id(3), 0);
}

} // namespace
