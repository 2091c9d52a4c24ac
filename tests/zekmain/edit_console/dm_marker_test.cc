// Markers of the DM screen: which item bits and line sets they set, the
// event-area and scroll-area steps and the cursor step of the composer.
#include "tests/zekmain/support/dm_screen_kit.h"

#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/keycode_timing_int.h"

using namespace dm_screen_kit;

namespace {

using Ids = std::vector<LOGID>;

// The markers only set bits and id sets in the shared display record, so these tests call a marker
// and then read that record back. Marks add up until dsp_if_init_data clears them, which is why a
// check for exact flags usually follows a fresh reset. SetUp resets everything before each test,
// so screen type, recorder selection and dialog modes changed in one test do not reach the next.
class DmMarkers : public ::testing::Test {
protected:
    void SetUp() override { reset_all(); }
    static UINT main_flags() { return dsp_if_get_data()->dsp_main_flg; }
    static UINT imdt_flags() { return dsp_if_get_data()->imdt_data.imdt_main_flg; }
    static UINT scrl_flags() { return dsp_if_get_data()->scrl_data.scrl_main_flg; }
    static bool nothing_marked()
    {
        // Covers the DM part flags, the DM main flags and the immediate flags. Scroll flags,
        // cursor flags and the per-line id sets are not looked at, so tests that care about those
        // check them separately.
        const DSP_IF_DM_DATA *d = dmd();
        for (UINT w : d->dm_part_flg)
            if (w)
                return false;
        return d->dm_main_flg == 0 && imdt_flags() == 0;
    }
};

TEST_F(DmMarkers, EditAreaMarkersSetTheirItems)
{
    struct Row {
        void (*fn)();
        std::vector<UINT> items;
    } rows[] = {
        {disp_dm_mark, {0}},        {disp_dm_editnum, {0}},    {disp_dm_total_time, {1}},
        {disp_dm_edit_mode, {2}},   {disp_dm_base, {3}},       {disp_dm_eff_type, {5}},
        {disp_dm_keyselect, {6}},   {disp_dm_audio_src, {10}}, {disp_dm_trans, {11}},
        {disp_dm_wipe_ptn, {12}},   {disp_dm_wipe_dir, {13}},  {disp_dm_split, {15, 16}},
        {disp_dm_sw_evt, {17}},     {disp_dm_mx_evt, {18}},    {disp_dm_ccr, {19}},
        {disp_dm_swvp, {20}},       {disp_dm_key_evt, {21}},   {disp_proj, {22, 23}},
    };
    for (const Row &r : rows) {
        // Without this reset the bits of the earlier rows would remain and the exact comparison
        // below would fail from the second row on.
        dsp_if_init_data();
        r.fn();
        // Builds the full expected word, for example items 15 and 16 of the split row give 0x8000
        // | 0x10000 = 0x18000. Comparing the whole word also catches a marker that sets an item
        // too many.
        UINT want = 0;
        for (UINT i : r.items)
            want |= 1u << i;
        // The first item labels a failure, so a row must have at least one item.
        EXPECT_EQ(part_flags(DSP_IF_DM_EDT), want) << r.items[0];
        EXPECT_EQ(dmd()->dm_main_flg, 1u << DSP_IF_DM_EDT);
        EXPECT_TRUE(main_flags() & (1u << DSP_IF_MAIN_BASE_AREA));
    }
}

TEST_F(DmMarkers, RecordFromAndToSourceIgnoreNone)
{
    // A known value is put in first, so that an ignored 78 can be told apart from a 78 that was
    // stored.
    dmd()->dm_recsrc_id = 5;
    disp_dm_rec_src(78);
    EXPECT_EQ(dmd()->dm_recsrc_id, 5u);
    EXPECT_TRUE(nothing_marked());
    disp_dm_from_src(78);
    disp_dm_to_src(78);
    EXPECT_TRUE(nothing_marked());
    disp_dm_rec_src(74);
    EXPECT_EQ(dmd()->dm_recsrc_id, 74u);
    EXPECT_TRUE(item_marked(DSP_IF_DM_EDT, DSP_IF_EDT_RECSRC));
    disp_dm_from_src(1);
    disp_dm_to_src(2);
    // No reset since the record source was marked, so its bit is still set and the two source
    // markers add theirs: 0x80 | 0x100 | 0x200 = 0x380.
    EXPECT_EQ(part_flags(DSP_IF_DM_EDT), (1u << 7) | (1u << 8) | (1u << 9));
}

TEST_F(DmMarkers, KeyDelayOnlyForKeyIn)
{
    TCDUR d{};
    // Key types 0 to 4 must mark the delay item and 5 to 11 must not, so both sides of the
    // boundary are covered.
    for (uint8_t key = 0; key < 12; ++key) {
        dsp_if_init_data();
        disp_dm_keydly(&d, DM_EFF_KEY, key);
        EXPECT_EQ(item_marked(DSP_IF_DM_EDT, DSP_IF_EDT_KDLY), key <= 4) << int(key);
    }
    dsp_if_init_data();
    disp_dm_keydly(&d, DM_EFF_MIX, 0);
    // A null duration together with a key type far outside the range must be accepted and mark
    // nothing.
    disp_dm_keydly(nullptr, DM_EFF_KEY, 200);
    EXPECT_TRUE(nothing_marked());
}

TEST_F(DmMarkers, LineSetsOfTheShownLines)
{
    // Starting with all bits on shows that dsp_if_dm_cmn_set_all replaces the set. If it only
    // added ids, the stale bits would show up in the list.
    UINT set[3] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    dsp_if_dm_cmn_set_all(set);
    EXPECT_EQ(ids_of(set), (Ids{0, 1, 2, 3, 4}));
    Multi_Rec_Sel = 74; // the recorder line is kept under R2
    dsp_if_dm_cmn_set_all(set);
    EXPECT_EQ(ids_of(set), (Ids{1, 2, 3, 4, 74}));
    set[0] = set[1] = set[2] = 0;
    // The recorder selection is still 74 here. Id 76 is accepted and kept under its own number,
    // while 9, 77 and 0xFFFFFFFF are dropped without touching the set.
    dsp_if_dm_cmn_add(set, 76); // looked up as R
    dsp_if_dm_cmn_add(set, 9);  // no line
    dsp_if_dm_cmn_add(set, 77);
    dsp_if_dm_cmn_add(set, 0xFFFFFFFF);
    dsp_if_dm_cmn_add(set, 3);
    EXPECT_EQ(ids_of(set), (Ids{3, 76}));
    // Off the DM screen the sets are left alone.
    disp_set_type(DISP_TYP_INIT_SYS);
    // Id 4 is a shown line and would be added on the DM screen, so its absence comes from the
    // screen type alone.
    dsp_if_dm_cmn_add(set, 4);
    dsp_if_dm_cmn_set_all(set);
    EXPECT_EQ(ids_of(set), (Ids{3, 76}));
    dsp_if_dm_set_all_tcspc();
    EXPECT_EQ(dmd()->dm_spc_flg, 0u);
}

TEST_F(DmMarkers, WholeAreaAndOneLine)
{
    dsp_lgid_data_up(2, 14, 0, 1);
    disp_dm_tc_data(edit());
    const DSP_IF_DM_DATA *d = dmd();
    for (const UINT *set : {d->dm_srcsel_id, d->dm_csrc_id, d->dm_lgid_id, d->dm_reel_id, d->dm_ms_id,
                            d->dm_pos_id, d->dm_stat_id, d->dm_tc_id, d->dm_spd_id, d->dm_dmcevt_id,
                            d->dm_src_id, d->dm_fcm_id})
        EXPECT_EQ(ids_of(set), (Ids{0, 1, 2, 3, 4}));
    // Bits 1 to 6 are set by the whole-area marker. The single-line marker further down leaves
    // this word at 0.
    EXPECT_EQ(d->dm_spc_flg, 0x7Eu);
    EXPECT_EQ(part_flags(DSP_IF_DM_ID), 0x1F8u);  // items 3-8
    EXPECT_EQ(part_flags(DSP_IF_DM_TC), 0xFCu);   // items 2-7
    EXPECT_EQ(part_flags(DSP_IF_DM_POS), 0x4u);
    EXPECT_EQ(part_flags(DSP_IF_DM_STAT), 0x4u);
    EXPECT_EQ(part_flags(DSP_IF_DM_SRC), 0x4u);
    EXPECT_EQ(part_flags(DSP_IF_DM_FCM), 0x8u);
    EXPECT_EQ(part_flags(DSP_IF_DM_EDT), 0u);
    EXPECT_EQ(dsp_lgid_chk(2, 14, 0, 1), 1); // label state forgotten

    dsp_if_init_data();
    // Two labels are recorded so that the one-line marker can be seen to forget only that of id 3
    // and to leave that of id 2 valid.
    dsp_lgid_data_up(3, 15, 0, 1);
    dsp_lgid_data_up(2, 14, 0, 1);
    disp_dm_tc_data_line(edit(), 3);
    EXPECT_EQ(ids_of(dmd()->dm_fcm_id), (Ids{3}));
    EXPECT_EQ(ids_of(dmd()->dm_srcsel_id), (Ids{3}));
    EXPECT_EQ(dmd()->dm_spc_flg, 0u);
    EXPECT_EQ(part_flags(DSP_IF_DM_TC), 0xFCu);
    EXPECT_EQ(dsp_lgid_chk(3, 15, 0, 1), 1);
    EXPECT_EQ(dsp_lgid_chk(2, 14, 0, 1), 0);

    dsp_if_init_data();
    disp_dm_tc_data_line(edit(), 9); // no line: dropped
    EXPECT_TRUE(nothing_marked());
    // The recorder selection changed: the recorder line.
    disp_dm_multi_rec();
    EXPECT_EQ(ids_of(dmd()->dm_pos_id), (Ids{0}));
    // Off the DM screen nothing.
    dsp_if_init_data();
    disp_set_type(DISP_TYP_INIT_EDL);
    disp_dm_tc_data(edit());
    disp_dm_tc_data_line(edit(), 3);
    disp_dm_multi_rec(edit(), 3);
    EXPECT_TRUE(nothing_marked());
}

TEST_F(DmMarkers, SourceColourColumns)
{
    // With recorder 75 selected the label set uses id 75, while the reel and timecode sets still
    // use the 0 that was passed in.
    Multi_Rec_Sel = 75;
    dsp_if_dm_add_srccol_tcparam(0);
    const DSP_IF_DM_DATA *d = dmd();
    EXPECT_EQ(ids_of(d->dm_lgid_id), (Ids{75})); // the label of the current recorder
    EXPECT_EQ(ids_of(d->dm_reel_id), (Ids{0}));
    EXPECT_EQ(ids_of(d->dm_tc_id), (Ids{0}));
    EXPECT_EQ(ids_of(d->dm_pos_id), Ids{});
    dsp_if_dm_add_line_tcparam(9); // no line
    EXPECT_EQ(ids_of(d->dm_pos_id), Ids{});

    // The pointer d is read again after this reset, so the test relies on dsp_if_init_data
    // clearing the record in place.
    dsp_if_init_data();
    DM_DATA *dm = edit();
    dm_set_efftype(dm, DM_EFF_MIX);
    dm_set_fromsrc(dm, 1);
    dm_set_tosrc(dm, 2);
    disp_dm_tc_src_col(dm, nullptr);
    // Sources 1 and 2 are already set, so the only thing holding the marks back is the setting
    // that is switched on next.
    EXPECT_TRUE(nothing_marked()); // source colouring off
    zek_init_set_src_col(init(), 1);
    disp_dm_tc_src_col(dm, nullptr);
    EXPECT_EQ(ids_of(d->dm_tc_id), (Ids{1, 2}));
    EXPECT_EQ(ids_of(d->dm_spd_id), (Ids{1, 2}));
    EXPECT_EQ(ids_of(d->dm_src_id), Ids{});
    EXPECT_EQ(part_flags(DSP_IF_DM_ID), (1u << 5) | (1u << 6) | (1u << 7));
    EXPECT_EQ(part_flags(DSP_IF_DM_TC), 0xFCu);
    // A cut shows no to source; the other edit adds its own from source.
    dsp_if_init_data();
    DM_DATA other{};
    dm_init_dmdata(&other);
    dm_set_efftype(&other, DM_EFF_WIPE);
    dm_set_fromsrc(&other, 3);
    dm_set_tosrc(&other, 4);
    dm_set_efftype(dm, DM_EFF_CUT);
    disp_dm_tc_src_col(dm, &other);
    // The cut gives its from source 1 and leaves out its to source 2. The wipe in the other edit
    // gives both 3 and 4, so the set becomes 1, 3, 4.
    EXPECT_EQ(ids_of(d->dm_tc_id), (Ids{1, 3, 4}));
}

TEST_F(DmMarkers, LogicalIdLabelsOfRecorders)
{
    disp_dm_src_id(74); // R2 is not the current recorder
    disp_dm_src_id(78);
    EXPECT_TRUE(nothing_marked());
    disp_dm_src_id(73); // with none selected R1 stands for R
    EXPECT_EQ(ids_of(dmd()->dm_lgid_id), (Ids{0}));
    EXPECT_TRUE(item_marked(DSP_IF_DM_ID, DSP_IF_ID_LGID));
    dsp_if_init_data();
    // With R2 selected the accepted recorder label changes from 73 to 74, the reverse of the case
    // above.
    Multi_Rec_Sel = 74;
    disp_dm_src_id(73);
    EXPECT_TRUE(nothing_marked()); // a label for R1 is ignored
    disp_dm_src_id(74);
    disp_dm_src_id(2);
    disp_dm_src_id(20); // no line
    EXPECT_EQ(ids_of(dmd()->dm_lgid_id), (Ids{2, 74}));
    // A port of the settings.
    dsp_if_init_data();
    // Gives logical id 3 the port 5. The marker is then called with the port and must find its way
    // back to id 3, while -1, 90 and 1000 match no line and add nothing.
    zek_init_set_logical_id(init(), 3, 5);
    disp_dm_src_port(5);
    disp_dm_src_port(-1);
    disp_dm_src_port(90);
    disp_dm_src_port(1000);
    EXPECT_EQ(ids_of(dmd()->dm_lgid_id), (Ids{3}));
}

TEST_F(DmMarkers, StatusOfAPlayerChecksItsLabelAndGoesImmediate)
{
    // P3 shown on line 15.
    disp_dev_status(3, 1);
    EXPECT_EQ(imdt_flags(), 1u << DSP_IF_IMDT_STAT);
    EXPECT_TRUE(main_flags() & (1u << DSP_IF_MAIN_IMDT_AREA));
    EXPECT_EQ(ids_of(dmd()->dm_stat_id), (Ids{3}));
    EXPECT_EQ(ids_of(dmd()->dm_lgid_id), (Ids{3})); // its label looks different
    EXPECT_TRUE(item_marked(DSP_IF_DM_ID, DSP_IF_ID_LGID));
    // The immediate path sets its own flag in place of the STAT item. The same call with 0 as its
    // second argument does the opposite, as the later part of this test shows.
    EXPECT_FALSE(item_marked(DSP_IF_DM_STAT, DSP_IF_STAT_DEVSTAT));
    // The label drawn as it would be now: only the immediate part.
    dsp_if_init_data();
    DISP_LAYOUT_COL col = layout_id();
    // The label state is recorded with the font colour that layout_id gives now, so the comparison
    // inside disp_dev_status finds no difference and the label is not marked again.
    dsp_lgid_data_up(3, 15, 0, col.font_col);
    disp_dev_status(3, 1);
    EXPECT_EQ(ids_of(dmd()->dm_lgid_id), Ids{});
    EXPECT_EQ(part_flags(DSP_IF_DM_ID), 0u);
    EXPECT_EQ(imdt_flags(), 1u << DSP_IF_IMDT_STAT);
    // An aux bus: only the immediate part.
    src_display(7, 2, {1, 2, 3, 4, 20});
    // Id 20 has no line in the default layout. The source list is changed and the line information
    // rebuilt before the marker is called, and the reset that follows drops any marks made on the
    // way.
    disp_dm_make_tcinfo();
    dsp_if_init_data();
    disp_dev_status(20, 1);
    EXPECT_EQ(imdt_flags(), 1u << DSP_IF_IMDT_STAT);
    EXPECT_EQ(ids_of(dmd()->dm_stat_id), (Ids{20}));
    EXPECT_EQ(part_flags(DSP_IF_DM_ID), 0u);
    // Not immediate: STAT 2.
    dsp_if_init_data();
    disp_dev_status(20, 0);
    EXPECT_EQ(imdt_flags(), 0u);
    EXPECT_TRUE(item_marked(DSP_IF_DM_STAT, DSP_IF_STAT_DEVSTAT));
    // No line, or another screen: nothing.
    dsp_if_init_data();
    disp_dev_status(9, 1);
    disp_dev_status(-3, 1);
    // Id 3 does have a line, so from here on only the screen type can stop the mark.
    disp_set_type(DISP_TYP_FILE);
    disp_dev_status(3, 1);
    EXPECT_TRUE(nothing_marked());
}

TEST_F(DmMarkers, PositionImmediateOrMarked)
{
    disp_dev_cur_time(0, 1);
    // Only the position bit is compared here, so other immediate bits would not fail this check.
    EXPECT_EQ(imdt_flags() & (1u << DSP_IF_IMDT_POS), 1u << DSP_IF_IMDT_POS);
    EXPECT_EQ(ids_of(dmd()->dm_pos_id), (Ids{0}));
    dsp_if_init_data();
    disp_dev_cur_time(2, 0);
    EXPECT_TRUE(item_marked(DSP_IF_DM_POS, DSP_IF_POS_DEVPOS));
    EXPECT_EQ(imdt_flags(), 0u);
    dsp_if_init_data();
    disp_dev_cur_time(11, 1);
    EXPECT_TRUE(nothing_marked());
}

TEST_F(DmMarkers, ColumnMarkersOfOneLine)
{
    struct Row {
        // Plain function pointers, which lambdas without captures convert to. disp_frame_control
        // takes an int32_t, so its row wraps it to fit this signature.
        void (*fn)(LOGID);
        UINT area, item;
        UINT *(*set)();
    } rows[] = {
        {disp_dm_reel, DSP_IF_DM_ID, DSP_IF_ID_REEL, [] { return dmd()->dm_reel_id; }},
        {disp_dmc_speed, DSP_IF_DM_TC, DSP_IF_TC_DMCSPD, [] { return dmd()->dm_spd_id; }},
        {disp_dmc_evt_cnt, DSP_IF_DM_TC, DSP_IF_TC_DMCEVT, [] { return dmd()->dm_dmcevt_id; }},
        {disp_src_name, DSP_IF_DM_SRC, DSP_IF_SRC_SRC, [] { return dmd()->dm_src_id; }},
        {[](LOGID id) { disp_frame_control(int32_t(id)); }, DSP_IF_DM_FCM, DSP_IF_FCM_FCM,
         [] { return dmd()->dm_fcm_id; }},
    };
    for (const Row &r : rows) {
        dsp_if_init_data();
        // The id without a line has to come first, because after the valid call the flags are no
        // longer empty.
        r.fn(9); // no line
        EXPECT_TRUE(nothing_marked());
        r.fn(2);
        EXPECT_EQ(ids_of(r.set()), (Ids{2}));
        EXPECT_EQ(part_flags(r.area), 1u << r.item);
    }
}

TEST_F(DmMarkers, AllLinesMarkersNeedASourceLine)
{
    disp_dm_all_in_out_dur();
    EXPECT_EQ(ids_of(dmd()->dm_tc_id), (Ids{0, 1, 2, 3, 4}));
    EXPECT_TRUE(item_marked(DSP_IF_DM_TC, DSP_IF_TC_TC));
    disp_all_src_name();
    EXPECT_EQ(ids_of(dmd()->dm_src_id), (Ids{0, 1, 2, 3, 4}));
    EXPECT_TRUE(item_marked(DSP_IF_DM_SRC, DSP_IF_SRC_SRC));
    disp_dm_all_src_sel();
    EXPECT_EQ(ids_of(dmd()->dm_srcsel_id), (Ids{0, 1, 2, 3, 4}));
    EXPECT_TRUE(item_marked(DSP_IF_DM_ID, DSP_IF_ID_SRCSEL));
    disp_dm_all_c_roll_src();
    EXPECT_EQ(ids_of(dmd()->dm_csrc_id), (Ids{0, 1, 2, 3, 4}));
    EXPECT_TRUE(item_marked(DSP_IF_DM_ID, DSP_IF_ID_CSRC));
    // Only the recorder line: nothing to do.
    src_display(6, 6, {});
    disp_dm_make_tcinfo();
    dsp_if_init_data();
    disp_dm_all_in_out_dur();
    disp_all_src_name();
    EXPECT_TRUE(nothing_marked());
}

TEST_F(DmMarkers, EditDurationOnlyWhenNotEntered)
{
    disp_dm_edit_dur(edit());
    EXPECT_TRUE(item_marked(DSP_IF_DM_TC, DSP_IF_TC_EDTDUR));
    dsp_if_init_data();
    // Once the duration counts as entered, the same call on the same edit marks nothing. A null
    // edit is accepted as well.
    dm_set_dur_stat(edit(), 0, DM_TCSTAT_SET);
    disp_dm_edit_dur(edit());
    disp_dm_edit_dur(nullptr);
    EXPECT_TRUE(nothing_marked());
}

TEST_F(DmMarkers, CountdownBackgroundRecordAndMonitorMute)
{
    // The argument is unsigned, so -600 is passed as 4294966696 and must be stored as the signed
    // value -600 again.
    disp_dm_running_time(uint32_t(-600));
    EXPECT_EQ(Disp_Tc_Running_Time, -600);
    EXPECT_EQ(imdt_flags(), 1u << DSP_IF_IMDT_CNTDN_TIMER);
    dsp_if_init_data();
    disp_dm_running_time_delete();
    EXPECT_EQ(Disp_Tc_Running_Time, DISP_TC_RUNNING_TIME_NONE);
    // Deleting the countdown marks timecode items 6 and 7, which is 0xC0, and source item 3, so
    // that the areas it covered are drawn again.
    EXPECT_EQ(part_flags(DSP_IF_DM_TC), (1u << 6) | (1u << 7));
    EXPECT_EQ(part_flags(DSP_IF_DM_SRC), 1u << 3);

    dsp_if_init_data();
    disp_bkgd_rec_editnum();
    EXPECT_TRUE(nothing_marked());
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    disp_bkgd_rec_editnum();
    EXPECT_EQ(part_flags(DSP_IF_DM_TC), 1u << 7);

    dsp_if_init_data();
    update_mon_mute_channel(0x81);
    EXPECT_EQ(sys_dtb_get_mon_mute(), 0x81);
    EXPECT_EQ(part_flags(DSP_IF_DM_SRC), 1u << 3);
    dsp_if_init_data();
    // With mixer control set to 1 the mute value is still stored but no longer marked. Setting it
    // back to 0 makes the same marker work again, which shows that the setting is read on each
    // call.
    zek_setup_set_mixer_control(zek_setup_get_cur_setup_data(), 1);
    update_mon_mute_channel(0x02);
    disp_mon_mute_channel();
    EXPECT_EQ(sys_dtb_get_mon_mute(), 0x02);
    EXPECT_TRUE(nothing_marked());
    zek_setup_set_mixer_control(zek_setup_get_cur_setup_data(), 0);
    disp_mon_mute_channel();
    EXPECT_EQ(part_flags(DSP_IF_DM_SRC), 1u << 3);
    dsp_if_init_data();
    disp_set_type(DISP_TYP_INIT_GPI);
    update_mon_mute_channel(0x04); // stored, nothing marked off the DM screen
    EXPECT_EQ(sys_dtb_get_mon_mute(), 0x04);
    EXPECT_TRUE(nothing_marked());
}

TEST_F(DmMarkers, EventAreaByBackgroundDialog)
{
    struct Row {
        // The background dialog selects which event item is marked, but a foreground dialog can
        // suppress it: the direct reel entry gives no bits although the switcher event dialog is
        // in the background.
        int dlg_mode, bkgd;
        UINT bits;
    } rows[] = {
        {0, 0, 0},
        {0, DLG_MODE_SW_EVENT, (1u << DSP_IF_SCRL_SWEVT)},
        {0, DLG_MODE_SW_EVENT + 1, (1u << DSP_IF_SCRL_MXEVT)},
        {0, DLG_MODE_DMC_EVENT, (1u << DSP_IF_SCRL_DMCEVT)},
        {DLG_MODE_DRCT_SET_REEL, DLG_MODE_SW_EVENT, 0},
        {0, 12, 0},
    };
    for (const Row &r : rows) {
        dsp_if_init_data();
        keycode_set_dlg_mode(r.dlg_mode);
        keycode_set_bkgd_dlg_mode(r.bkgd);
        disp_evt_area();
        EXPECT_EQ(scrl_flags(), r.bits) << r.dlg_mode << " " << r.bkgd;
    }
    dsp_if_init_data();
    disp_clr_evt_area();
    EXPECT_EQ(scrl_flags(), 1u << DSP_IF_SCRL_EVTCLR);
}

TEST_F(DmMarkers, ScrollAreaAndUnmountedReel)
{
    disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
    disp_scrl_area();
    EXPECT_EQ(scrl_flags(), 1u << DSP_IF_SCRL_BASE);
    dsp_if_init_data();
    disp_set_scrl_type(DISP_SCRL_TYP_GPI);
    disp_scrl_area();
    EXPECT_EQ(scrl_flags(), 1u << DSP_IF_SCRL_BASE);
    dsp_if_init_data();
    disp_set_scrl_type(DISP_SCRL_TYP_NO);
    disp_scrl_area();
    EXPECT_EQ(scrl_flags(), 0u);

    // The edit has no unmounted reel yet, so the result is 0 and no scroll bit is set. After a
    // reel name is given to id 21, both calls return 1 and the unmounted-reel item is marked.
    EXPECT_EQ(disp_dm_unmnt_reel(edit()), 0);
    EXPECT_EQ(disp_dm_unmnt_reel(nullptr), 0);
    EXPECT_EQ(scrl_flags(), 0u);
    const uint8_t reel[7] = {'T', 'A', 'P', 'E', '9', 0, 0};
    dm_set_reel(edit(), 21, reel);
    EXPECT_EQ(disp_dm_chck_unmnt_reel(edit()), 1);
    EXPECT_EQ(disp_dm_unmnt_reel(edit()), 1);
    EXPECT_EQ(scrl_flags(), 1u << DSP_IF_SCRL_UNMNTREEL);
}

TEST_F(DmMarkers, CursorStep)
{
    auto cursor_marked = [] { return (dsp_if_get_data()->cursor_data.cursor_main_flg & 1u) != 0; };
    disp_cursor(); // nothing wanted, nothing shown
    EXPECT_FALSE(cursor_marked());

    // Set IN with P1 and P3 selected: the marks must be drawn.
    keycode_set_dlg_mode(9);
    // disp_cursor compares the wanted cursor kind and lines with those last recorded. Nothing is
    // recorded yet, so this selection counts as a change.
    dm_idset_on(SourceSelect, 1);
    dm_idset_on(SourceSelect, 3);
    disp_cursor();
    EXPECT_TRUE(cursor_marked());
    // Drawn as wanted: nothing to do.
    dsp_if_init_data();
    UINT lines[2] = {0, 0};
    lines[13 / 32] |= 1u << 13;
    lines[15 / 32] |= 1u << 15;
    dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_IN, lines);
    disp_cursor();
    EXPECT_FALSE(cursor_marked());
    // Another selection.
    dm_idset_on(SourceSelect, 2);
    // The kind is still IN, but P2 is now wanted and is not in the recorded lines, so a changed
    // selection alone is enough for a redraw.
    disp_cursor();
    EXPECT_TRUE(cursor_marked());

    // The sync-time targets.
    dsp_if_init_data();
    keycode_set_dlg_mode(37);
    keycode_set_dlg_step(0);
    // In this mode the targets come from the sync target set, not from SourceSelect, which still
    // holds P1, P2 and P3.
    dm_idset_on(ms_ctrl_get_sync_trgt_src(), 4);
    disp_cursor();
    EXPECT_TRUE(cursor_marked());

    // Events: drawn once per kind.
    dsp_if_init_data();
    keycode_set_dlg_mode(DLG_MODE_SW_EVENT);
    keycode_set_dlg_step(306);
    // Forgets the recorded kind so that the event cursor counts as new. Once the same kind is
    // recorded below, the next call marks nothing, even with null passed for the lines.
    dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_NO, nullptr);
    disp_cursor();
    EXPECT_TRUE(cursor_marked());
    dsp_if_init_data();
    dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_SWEVT_IN, nullptr);
    disp_cursor();
    EXPECT_FALSE(cursor_marked());

    // Another screen forgets the cursor without drawing.
    disp_set_type(DISP_TYP_INIT_SYS);
    disp_cursor();
    EXPECT_FALSE(cursor_marked());
    // The recorded kind was the switcher event IN before the screen changed, so this shows that
    // disp_cursor itself cleared it.
    EXPECT_EQ(dsp_if_cursor_get_type(), DSP_IF_CURSOR_TYP_NO);
    dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_NO, nullptr);
}

} // namespace
