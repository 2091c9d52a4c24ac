// The edit record: logical ids, start values, ALL CLEAR, accessors with their
// range checks, and the event records.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/zekmain/support/dm_kit.h"

using namespace dm_kit;

namespace {

class DmRecord : public ::testing::Test {
  protected:
    void SetUp() override { reset_env(); }
};

TEST_F(DmRecord, LogicalIdNames) {
    // The rows sample mainly the two ends of each name group, which pins the group borders: UnMnt1
    // at 21 and UnMnt21 at 41 leave exactly 21 unmounted slots between Aux8 and P/P.
    const struct { uint32_t id; const char *name; } rows[] = {
        {0, "R"}, {1, "P1"}, {12, "P12"}, {13, "Aux1"}, {20, "Aux8"}, {21, "UnMnt1"}, {41, "UnMnt21"},
        {42, "P/P"}, {43, "M/E1"}, {45, "M/E3"}, {46, "User1"}, {53, "User8"}, {54, "VQE1"}, {61, "VQE8"},
        {62, "FM1"}, {69, "FM8"}, {70, "Color1"}, {71, "Color2"}, {72, "Black"}, {73, "R1"}, {76, "R4"},
        {77, "PGM"},
    };
    for (auto r : rows) EXPECT_STREQ(dm_lgid_name_table[r.id], r.name);
    // Three entries come before the audio channels, so channel n sits at index n + 2: A1 at 3, A16
    // at 18.
    EXPECT_STREQ(dm_audio_name_table[0], "1st-Ed");
    EXPECT_STREQ(dm_audio_name_table[1], "Assemble");
    EXPECT_STREQ(dm_audio_name_table[2], "Video");
    EXPECT_STREQ(dm_audio_name_table[3], "A1");
    EXPECT_STREQ(dm_audio_name_table[18], "A16");
    // Both borders are inclusive; the neighbours 20 (Aux8) and 42 (P/P) must answer 0.
    for (uint32_t id = 0; id < 78; id++) EXPECT_EQ(dm_chk_is_unmnt(id), id >= 21 && id <= 41 ? 1 : 0);
}

TEST_F(DmRecord, FreshEditStartValues) {
    // These three go in before the Edit is built, because the record is expected to carry them
    // from its creation.
    dm_standin_state()->edit_number_new = 17;
    dm_standin_state()->decision_base = 1;
    dm_standin_state()->edit_point_data = 1;
    Edit e;
    DM_DATA *dm = e.dm.get();
    EXPECT_EQ(dm->editnum, 17);
    EXPECT_EQ(dm->dmbase, 1);
    EXPECT_EQ(dm->effbase, 1);
    EXPECT_EQ(dm_get_efftype(dm), DM_EFF_CUT);
    EXPECT_EQ(dm_get_fromsrc(dm), 1u);
    EXPECT_EQ(dm_get_tosrc(dm), 78u);
    EXPECT_EQ(dm_get_fgsrc(dm), 78u);
    // The bit numbers are the indexes of dm_audio_name_table: 0x1C is bits 2, 3 and 4.
    EXPECT_EQ(dm->editmode[0], 0x1Cu);  // video, A1, A2
    EXPECT_EQ(dm_get_rec(dm), 0u);
    EXPECT_EQ(dm_get_audiosrc(dm), 78u);
    // 60 is one second at the start frame rate, so both transitions begin at one second while the
    // key delay begins at zero.
    EXPECT_EQ(dm_get_trans(dm)->tcfield, 60);
    EXPECT_EQ(dm_get_keytrans(dm)->tcfield, 60);
    EXPECT_EQ(dm_get_keydly(dm)->tcfield, 0);
    EXPECT_EQ(dm->efftype.markkeysrc, 78u);
    // An unset position is -1, because 0 is a valid time.
    EXPECT_EQ(dm->efftype.markkeypos.tcfield, -1);
    // Per-source entries end at 72. Ids 73 to 77 (R1 to R4 and PGM) have names but no entries
    // here.
    for (uint32_t id = 0; id < 73; id++) {
        EXPECT_EQ(dm_get_inpoint_stat(dm, id), 0);
        EXPECT_EQ(dm_get_inpoint(dm, id)->tcfield, -1);
        EXPECT_EQ(dm_get_outpoint(dm, id)->tcfield, -1);
        EXPECT_EQ(dm_get_duration(dm, id)->tcfield, -1);
        EXPECT_EQ(dm_get_dmc_speed(dm, id), 1000);
        EXPECT_EQ(dm_get_swer_tmpxpt(dm, id), 0xFFFF);
        EXPECT_EQ(dm->dmcevt[id].regno, 0xFFFF);
    }
    // A fresh reel name is RL and the two-digit id. Later tests rely on this when they look up
    // RL09 and RL03 without setting them.
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_reel(dm, 5)), "RL05");
    EXPECT_EQ(dm->splitdata[0].marksrc, 78u);
    EXPECT_EQ(dm->gpidata[3].gpievt[2].source, 78u);
    EXPECT_EQ(dm->gpidata[3].gpievt[2].interval, 60);
    EXPECT_EQ(dm->gpidata[3].gpievt[2].tapetime.tcfield, -1);
    EXPECT_EQ(dm->keyevt[1][2].evt[7].source, 78u);
    EXPECT_EQ(dm_get_fmfiledata_dur(dm, 62), -1);
}

TEST_F(DmRecord, OneSecondFollowsTheFrameRate) {
    // Rate codes 1 and 2 both count 60 to the second, so the length alone cannot tell them apart;
    // that is why tctype is checked as well.
    const struct { int rate; int32_t sec; } rows[] = {{1, 60}, {2, 60}, {3, 50}, {4, 48}};
    for (auto r : rows) {
        dm_standin_state()->frame_rate = r.rate;
        // Built inside the loop, after the rate is written, so that each row gets start values
        // made for its own rate.
        Edit e;
        EXPECT_EQ(dm_get_trans(e.dm.get())->tcfield, r.sec);
        EXPECT_EQ(dm_get_trans(e.dm.get())->tctype, r.rate);
        EXPECT_EQ(e->gpidata[0].gpievt[0].interval, r.sec);
    }
}

TEST_F(DmRecord, AllClear) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    in(dm, 0, kT0);
    in(dm, 3, 1000);
    dm_set_efftype(dm, DM_EFF_MIX);
    dm_set_tosrc(dm, 4);
    // The two C-roll marks are set on different ids because ALL CLEAR treats them differently:
    // DM_CSRC is dropped, DM_TMPCSRC survives.
    dm_tgl_csrc(dm, 7, DM_CSRC);
    dm_tgl_csrc(dm, 8, DM_TMPCSRC);
    // Id 22 is the second unmounted slot; ALL CLEAR must leave its reel name empty.
    dm_set_reel(dm, 22, reinterpret_cast<const uint8_t *>("UNM"));
    dm_set_prerd(dm, 2);
    dm->splitdata[0].splitdatastat[0] = 1;
    dm->splitdata[0].splitdatastat[1] = 1;
    DM_STANDIN_STATE *s = dm_standin_state();
    dm_all_clear_dmdata(dm);
    EXPECT_EQ(dm_get_efftype(dm), DM_EFF_CUT);
    EXPECT_EQ(dm_get_tosrc(dm), 78u);
    EXPECT_EQ(dm_get_inpoint_stat(dm, 0), 0);
    EXPECT_EQ(dm_get_inpoint(dm, 0)->tcfield, kT0);  // the value stays, invisible under status 0
    EXPECT_EQ(dm_chk_csrc(dm, 7, DM_CSRC), 0);
    EXPECT_EQ(dm_chk_csrc(dm, 8, DM_TMPCSRC), 1);
    EXPECT_EQ(dm_get_reel(dm, 22)[0], 0);
    EXPECT_EQ(dm_get_prerd(dm), 0);
    EXPECT_EQ(dm->splitdata[0].splitdatastat[0], 0);
    EXPECT_EQ(dm->splitdata[0].splitdatastat[1], 1);  // video base leaves the audio-base entry
    // Both counters add up over calls, so the unchanged 1 and 2 after the second press prove that
    // it did nothing.
    EXPECT_EQ(s->last_x_stores, 1u);
    EXPECT_EQ(s->redraws, 2u);

    // Pressed again without a change: nothing stored, nothing redrawn.
    dm_all_clear_dmdata(dm);
    EXPECT_EQ(s->last_x_stores, 1u);
    EXPECT_EQ(s->redraws, 2u);

    // In audio base both entries are cleared.
    Edit f;
    // This edit was created while the state was still in video base, so the record's own base and
    // the state are both switched by hand to agree.
    f->dmbase = 1;
    s->decision_base = 1;
    f->splitdata[1].splitdatastat[0] = 2;
    f->splitdata[1].splitdatastat[1] = 2;
    dm_all_clear_dmdata(f.dm.get());
    EXPECT_EQ(f->splitdata[1].splitdatastat[0], 0);
    EXPECT_EQ(f->splitdata[1].splitdatastat[1], 0);
}

TEST_F(DmRecord, EditModeRules) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    // Assemble (bit 1) excludes the other modes in both directions: switching A2 on drops it, and
    // switching it on drops video, A1 and A2 together.
    dm->editmode[0] = 1u << 1;
    dm_set_editmode_on(dm, 4);
    EXPECT_EQ(dm->editmode[0], 1u << 4);
    dm->editmode[0] = 0x1C;
    dm_set_editmode_on(dm, 1);
    EXPECT_EQ(dm->editmode[0], 1u << 1);
    // Modes other than assemble add up: 0x04 with bit 5 (A3) gives 0x24.
    dm->editmode[0] = 0x4;
    dm_set_editmode_on(dm, 5);
    EXPECT_EQ(dm->editmode[0], 0x24u);
    dm_set_editmode_on(dm, 40);  // no such bit
    EXPECT_EQ(dm->editmode[0], 0x24u);
    // Clearing bit 2 turns 0x24 into 0x20, so bit 5 is still there and dm_exst_editmode still
    // finds a mode.
    dm_set_editmode_off(dm, 2);
    EXPECT_EQ(dm_check_editmode(dm, 5), 1);
    EXPECT_EQ(dm_check_editmode(dm, 2), 0);
    EXPECT_EQ(dm_exst_editmode(dm->editmode), 1);
}

TEST_F(DmRecord, PrereadCopy) {
    // The result depends on both sides. A source of 2 arrives as 1, even over a 2; a destination
    // of 2 survives a source of 1; a source of 0 clears a 1.
    const struct { uint8_t dst, src, want; } rows[] = {{2, 1, 2}, {0, 2, 1}, {1, 0, 0}, {2, 2, 1}, {0, 1, 1}};
    Edit a, b;
    for (auto r : rows) {
        a->preread = r.dst;
        b->preread = r.src;
        dm_copy_prerd(a.dm.get(), b.dm.get());
        EXPECT_EQ(a->preread, r.want) << int(r.dst) << "<-" << int(r.src);
    }
}

TEST_F(DmRecord, ReelsCrosspointsMasterSubSplits) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    // An empty name is searched for like any other. Id 4 is found because the ids below it still
    // carry their RL names.
    dm_set_reel(dm, 4, reinterpret_cast<const uint8_t *>(""));
    EXPECT_EQ(dm_get_lgid_for_reel(dm, reinterpret_cast<const uint8_t *>("")), 4u);
    EXPECT_EQ(dm_get_lgid_for_reel(dm, reinterpret_cast<const uint8_t *>("RL09")), 9u);
    EXPECT_EQ(dm_get_lgid_for_reel(dm, reinterpret_cast<const uint8_t *>("NONE")), 78u);
    dm_set_reel(dm, 5, reinterpret_cast<const uint8_t *>("ABCDEFGHIJ"));
    // Only seven characters of a longer name are kept. The comparison covers exactly these seven
    // bytes and does not depend on a terminator.
    EXPECT_EQ(std::memcmp(dm_get_reel(dm, 5), "ABCDEFG", 7), 0);

    // A temporary crosspoint equal to the current one is not kept: with 12 active, storing 12
    // leaves 0xFFFF, while 13 is stored.
    dm_standin_state()->swxpt[3] = 12;
    dm_set_swer_tmpxpt(dm, 3, 12);
    EXPECT_EQ(dm_get_swer_tmpxpt(dm, 3), 0xFFFF);
    dm_set_swer_tmpxpt(dm, 3, 13);
    EXPECT_EQ(dm_get_swer_tmpxpt(dm, 3), 13);

    dm_set_ms_data(dm, 1, 1);
    // 130 is 2 with bit 128 set. Starting from such a mixed set, the first toggle clears the bit
    // everywhere (1 and 2), and the next sets it on both (129 and 130).
    dm_set_ms_data(dm, 2, 130);
    dm_all_tgl_ms_en_dis(dm);
    EXPECT_EQ(dm_get_ms_data(dm, 1), 1);
    EXPECT_EQ(dm_get_ms_data(dm, 2), 2);
    dm_all_tgl_ms_en_dis(dm);
    EXPECT_EQ(dm_get_ms_data(dm, 1), 129);
    EXPECT_EQ(dm_get_ms_data(dm, 2), 130);
    // The table skips the eight aux ids, so an id above them moves down by 8: 25 lands in entry 17
    // and 41 in 33. An aux id such as 13 has no entry and maps to 78.
    dm_set_ms_data(dm, 25, 2);
    EXPECT_EQ(dm->ms.data[17], 2);
    dm_set_ms_data(dm, 15, 1);  // Aux3 has no entry
    EXPECT_EQ(dm_get_ms_data(dm, 15), 0);
    EXPECT_EQ(dm_adjst_ms_id(41), 33u);
    EXPECT_EQ(dm_adjst_ms_id(13), 78u);

    dm->dmbase = 0;
    // In video base the value decides how far the write reaches: 3 goes to entry 0 alone, but 2 is
    // also written to entry 1. In audio base, 3 reaches both entries.
    dm_set_split_data_stat(dm, 0, 3);
    EXPECT_EQ(dm->splitdata[0].splitdatastat[0], 3);
    EXPECT_EQ(dm->splitdata[0].splitdatastat[1], 0);
    dm_set_split_data_stat(dm, 0, 2);
    EXPECT_EQ(dm->splitdata[0].splitdatastat[1], 2);
    dm->dmbase = 1;
    dm_set_split_data_stat(dm, 1, 3);
    EXPECT_EQ(dm->splitdata[1].splitdatastat[0], 3);
    EXPECT_EQ(dm->splitdata[1].splitdatastat[1], 3);
    EXPECT_EQ(dm_get_split_data_stat(dm, 1), 3);
}

TEST_F(DmRecord, FieldBytes) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    dm_standin_state()->field_editing = 1;
    // Row order matters. A 2 is accepted but stored as 1, and 3 and 200 are refused with code 2,
    // so the 1 they read back is left from the row before.
    const struct { uint8_t fld; int rc; uint8_t stored; } rows[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 2, 1}, {200, 2, 1}};
    for (auto r : rows) {
        EXPECT_EQ(dm_set_inpoint_fld(dm, 3, r.fld), r.rc);
        EXPECT_EQ(dm_get_inpoint_fld(dm, 3), r.stored);
    }
    dm_toggle_inpoint_fld(dm, 3);  // status 0: no toggle
    EXPECT_EQ(dm_get_inpoint_fld(dm, 3), 1);
    in(dm, 3, 100);
    // Entry 0 of the function table toggles the in point's field byte and entry 1 the out point's.
    Dm_Set_Toggle_Fld[0](dm, 3);
    EXPECT_EQ(dm_get_inpoint_fld(dm, 3), 0);
    out(dm, 3, 200);
    Dm_Set_Toggle_Fld[1](dm, 3);
    EXPECT_EQ(dm_get_outpoint_fld(dm, 3), 1);
    TCDUR d{};
    // The duration is out minus in, 200 - 100 = 100; the field byte just set on the out point does
    // not change it. Once the in point is cleared there is no duration, hence -1.
    dm_get_init_spd_dur(dm, 3, &d);
    EXPECT_EQ(d.tcfield, 100);
    dm_clr_inpoint(dm, 3);
    dm_get_init_spd_dur(dm, 3, &d);
    EXPECT_EQ(d.tcfield, -1);
}

// Every accessor that checks its id refuses ids above 72 without touching
// the record.
TEST_F(DmRecord, RangeChecksRefuseOutOfRangeIds) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    auto before = std::make_unique<DM_DATA>();
    // The copy is compared byte by byte at the end, so it must be taken before the first
    // out-of-range call.
    dm_copy_dmdata(before.get(), dm);
    TCPOS p = pos(5);
    TCDUR d{};
    DMCDATA dmc{1, 0, 500};
    // 73 is the first id past the last entry. 73, 76 and 77 matter most, since they are real names
    // that a caller could pass by mistake.
    for (uint32_t id : {73u, 76u, 77u, 78u, 255u, 100000u}) {
        EXPECT_EQ(dm_get_inpoint(dm, id), nullptr);
        EXPECT_EQ(dm_get_outpoint(dm, id), nullptr);
        EXPECT_EQ(dm_get_duration(dm, id), nullptr);
        EXPECT_EQ(dm_get_reel(dm, id), nullptr);
        EXPECT_EQ(dm_get_dev_file(dm, id), nullptr);
        EXPECT_EQ(dm_get_tmpxpt(dm, id), nullptr);
        EXPECT_EQ(dm_get_dmc_data(dm, id), nullptr);
        EXPECT_EQ(dm_get_dmcevtdata(dm, id), nullptr);
        EXPECT_EQ(dm_get_swvp(dm, id), nullptr);
        // Accessors that return no pointer refuse with a neutral value such as 0xFFFF, 1000 or 0,
        // so the caller cannot tell a refused id from an entry that holds that value.
        EXPECT_EQ(dm_get_swer_tmpxpt(dm, id), 0xFFFF);
        EXPECT_EQ(dm_get_mixer_tmpxpt(dm, id), 0xFFFF);
        EXPECT_EQ(dm_get_time_track_spd(dm, id), 1000);
        EXPECT_EQ(dm_get_inpoint_stat(dm, id), 0);
        EXPECT_EQ(dm_get_dmc_valid_flag(dm, id), 0);
        EXPECT_EQ(dm_chk_csrc(dm, id, 7), 0);
        EXPECT_EQ(dm_chk_swvp(dm, id), 0);
        EXPECT_EQ(dm_dmcevt_chk_regno(dm, id), 0);
        EXPECT_EQ(dm_dmcevt_del(dm, id, 1), 0);
        EXPECT_EQ(dm_dmcevt_all_del(dm, id), 0);
        EXPECT_EQ(dm_dmcevt_all_dis_enb(dm, id), 0);
        EXPECT_EQ(dm_dmcevt_rcl(dm, id, 1), nullptr);
        uint8_t why = 0;
        DMCEVT ev{1000, 10, 1};
        // Success returns the list position, which can be 0, so failure has to be 255; the reason
        // comes back separately, and 4 means a bad id.
        EXPECT_EQ(dm_dmcevt_str(dm, &ev, id, &why), 255);
        EXPECT_EQ(why, 4);
        EXPECT_EQ(dm_set_inpoint_fld(dm, id, 1), 2);
        // These setters report nothing. Whether they kept their hands off the record shows only in
        // the memcmp at the end of this block.
        dm_set_inpoint(dm, id, &p);
        dm_set_outpoint(dm, id, &p);
        dm_set_duration(dm, id, &d);
        dm_set_inpoint_stat(dm, id, 1);
        dm_set_dmc_data(dm, id, &dmc);
        dm_set_dmc_speed(dm, id, 5);
        dm_set_reel(dm, id, reinterpret_cast<const uint8_t *>("X"));
        dm_set_dev_file(dm, id, reinterpret_cast<const uint8_t *>("X"));
        dm_set_swer_tmpxpt(dm, id, 1);
        dm_set_mixer_tmpxpt(dm, id, 1);
        dm_set_time_track_spd(dm, id, 5);
        dm_tgl_csrc(dm, id, 7);
        dm_clr_tmpxpt(dm, id);
        dm_clr_dmc_data(dm, id);
        dm_clr_dev_file(dm, id);
        dm_clr_swvp(dm, id);
    }
    // Frame-memory data exists only for FM1-FM8.
    for (uint32_t id : {61u, 70u, 0u, 78u}) {
        EXPECT_EQ(dm_get_fmfiledata(dm, id), nullptr);
        EXPECT_EQ(dm_get_fmfiledata_attr(dm, id), 0);
        EXPECT_EQ(dm_get_fmfiledata_dur(dm, id), -1);
        dm_set_fmfiledata_attr(dm, id, 4);
        dm_set_fmfiledata_dur(dm, id, 9);
    }
    // Video process: ids 0-41 and R1-R4 (as entry 0).
    EXPECT_EQ(dm_get_vproc(dm, 75), &dm->vproc[0]);
    EXPECT_EQ(dm_get_vproc(dm, 42), nullptr);
    EXPECT_EQ(dm_get_vproc(dm, 72), nullptr);
    // Key events: region and keyer up to 3, event up to 7.
    EXPECT_EQ(dm_get_keyevt_data(dm, 4, 0), nullptr);
    EXPECT_EQ(dm_get_keyevt_evt_data(dm, 0, 4, 0), nullptr);
    EXPECT_EQ(dm_get_keyevt_evt_data(dm, 0, 0, 8), nullptr);
    EXPECT_EQ(dm_get_keyevt_evt_tape_id(dm, 0, 0, 8), 78u);
    dm_set_keyevt_evt_ref_point(dm, 4, 0, 0, 2);
    dm_set_keyevt_enable(dm, 0, 9, 1);
    // GPI ports 0-31, events 0-7.
    EXPECT_EQ(dm_get_gpi_rpt_cnt(dm, 32, 0), 0u);
    EXPECT_EQ(dm_set_gpi_rpt_cnt(dm, 0, 8, 3), 0u);
    EXPECT_EQ(dm_get_gpi_intvl_time(dm, 40, 0), 0);
    // An interval of 0 is refused as well. The refusal also returns 0, and the start interval of
    // 60 stays in the record.
    EXPECT_EQ(dm_set_gpi_intvl_time(dm, 0, 0, 0), 0);
    // At 60 to the second, 36000 is 600 seconds; 35999 is the longest interval accepted.
    EXPECT_EQ(dm_set_gpi_intvl_time(dm, 0, 0, 36000), 0);  // ten minutes is too long
    EXPECT_EQ(dm_get_gpi_port_data(dm, 32), nullptr);
    dm_set_gpi_evt_ref_point(dm, 32, 0, 1);
    // Splits 0 and 1, channels 0-15, CCR channels 0 and 1.
    EXPECT_EQ(dm_get_split_dur(dm, 2), nullptr);
    EXPECT_EQ(dm_get_mlt_split_dur(dm, 0, 16), nullptr);
    EXPECT_EQ(dm_get_ccr_data(dm, 2), nullptr);
    dm_set_ccr_valid(dm, 5);
    dm_set_split_data_stat(dm, -1, 1);
    // One comparison covers all the refused calls above, so a valid write may only follow after
    // it.
    EXPECT_EQ(std::memcmp(before.get(), dm, sizeof(DM_DATA)), 0);

    // In range the GPI interval is kept.
    EXPECT_EQ(dm_set_gpi_intvl_time(dm, 31, 7, 35999), 35999);
    EXPECT_EQ(dm_get_gpi_intvl_time(dm, 31, 7), 35999);
}

TEST_F(DmRecord, DeviceFilesFollowTheirReels) {
    Edit a, b;
    dm_set_dev_file(a.dm.get(), 3, reinterpret_cast<const uint8_t *>("CLIP_A_WITH_A_VERY_LONG_NAME"));
    // The file name is cut to 23 characters, which drops _NAME from the end.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char *>(dm_get_dev_file(a.dm.get(), 3))), 23u);
    // Now ids 3 and 9 of the second edit both carry RL03. Files are matched by reel name and not
    // by id, so the one file of the first edit must arrive at both.
    dm_set_reel(b.dm.get(), 9, reinterpret_cast<const uint8_t *>("RL03"));
    dm_set_dev_file(b.dm.get(), 4, reinterpret_cast<const uint8_t *>("OLD"));
    EXPECT_EQ(dm_mv_dev_file(a.dm.get(), b.dm.get()), 2);  // ids 3 and 9 carry reel RL03
    // The receiving edit's old file on id 4 is emptied, since the first edit has no file for that
    // reel.
    EXPECT_EQ(dm_get_dev_file(b.dm.get(), 4)[0], 0);
    EXPECT_EQ(std::memcmp(dm_get_dev_file(b.dm.get(), 9), "CLIP_A_WITH_A_VERY_LONG", 23), 0);
    EXPECT_EQ(std::memcmp(dm_get_dev_file(b.dm.get(), 3), "CLIP_A_WITH_A_VERY_LONG", 23), 0);
}

TEST_F(DmRecord, KeyDelayMarks) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    dm_set_efftype(dm, DM_EFF_KEY);
    // The three answers are independent of each other: type 0 has a delay but no transition, type
    // 10 a wipe but no delay, and type 6 none of them.
    const struct { uint8_t keytype; int keytrans, keydly, keywipe; } rows[] = {
        {0, 0, 1, 0}, {1, 1, 1, 0}, {4, 1, 1, 1}, {5, 1, 0, 0}, {6, 0, 0, 0}, {10, 1, 0, 1}, {11, 1, 0, 0}};
    for (auto r : rows) {
        dm_set_keytype(dm, r.keytype);
        EXPECT_EQ(dm_chk_keytrans(dm), r.keytrans);
        EXPECT_EQ(dm_chk_keydly(dm), r.keydly);
        EXPECT_EQ(dm_chk_keywipe(dm), r.keywipe);
    }
    dm_set_keytype(dm, 1);
    keydly(dm, 30);
    TCPOS p = pos(500);
    dm_set_markkeydly(dm, 2, &p);
    dm_cnv_markkeydly(dm);  // a key with a delay: the mark becomes a typed delay
    EXPECT_EQ(dm->efftype.markkeysrc, 78u);
    EXPECT_EQ(dm_get_keydly(dm)->tcfield, 30);
    // The first conversion used up the mark and set its source back to 78, so a new one is needed.
    // With type 7 the conversion ends in a delay of 0 instead of keeping the 30.
    dm_set_markkeydly(dm, 2, &p);
    dm_set_keytype(dm, 7);
    dm_cnv_markkeydly(dm);
    EXPECT_EQ(dm_get_keydly(dm)->tcfield, 0);
}

// --------------------------------------------------------------- events

TEST_F(DmRecord, DmcEventLists) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    uint8_t why = 9;
    // The second member is the time. The third event shares time 100 with the first, and two
    // events of one source may not share a time, so it is refused with reason 2.
    DMCEVT a{500, 100, 1}, b{800, 50, 2}, c{0, 100, 3};
    EXPECT_EQ(dm_dmcevt_str(dm, &a, 2, &why), 0);
    EXPECT_EQ(why, 0);
    EXPECT_EQ(dm_dmcevt_str(dm, &b, 2, &why), 0);  // earlier time goes first
    EXPECT_EQ(dm_dmcevt_str(dm, &c, 2, &why), 255);
    EXPECT_EQ(why, 2);
    // Recall counts entries from 1, while store and modify use positions from 0: entry 2 here is
    // position 1, the event at time 100.
    EXPECT_EQ(dm_dmcevt_rcl(dm, 2, 2)->time, 100);
    EXPECT_EQ(dm_dmcevt_chk_spd_evt(dm, 2), 1);
    // Modify: unchanged answers reason 3; a clash leaves the edit as it was.
    EXPECT_EQ(dm_dmcevt_mod(dm, &a, 2, 1, &why), 255);
    EXPECT_EQ(why, 3);
    DMCEVT clash{400, 50, 1};
    EXPECT_EQ(dm_dmcevt_mod(dm, &clash, 2, 1, &why), 255);
    EXPECT_EQ(why, 2);
    EXPECT_EQ(dm->dmcevt[2].cnt, 2);
    dm->dmcevt[2].enbl = 1;
    DMCEVT later{400, 900, 1};
    // Position 0 held time 50. Moving it to 900 sorts it behind the event at 100, so the call
    // returns the new position 1, and the enable flag must survive the move.
    EXPECT_EQ(dm_dmcevt_mod(dm, &later, 2, 0, &why), 1);
    EXPECT_EQ(dm->dmcevt[2].enbl, 1);
    EXPECT_EQ(dm->dmcevt[2].dmc[0].time, 100);
    EXPECT_EQ(dm->dmcevt[2].dmc[1].time, 900);
    // Fill to 100: the 101st is refused with reason 1.
    for (int i = 0; i < 98; i++) {
        // Two events are already stored, so 98 more fill the list. Each gets its own time, as
        // equal times would be refused.
        DMCEVT x{1000, 1000 + i, 1};
        ASSERT_NE(dm_dmcevt_str(dm, &x, 2, &why), 255);
    }
    DMCEVT extra{1000, 5000, 1};
    EXPECT_EQ(dm_dmcevt_str(dm, &extra, 2, &why), 255);
    EXPECT_EQ(why, 1);
    // Deletion counts from 1: number 100 is the last entry of a full list and 101 does not exist.
    EXPECT_EQ(dm_dmcevt_del(dm, 2, 101), 0);
    EXPECT_EQ(dm_dmcevt_del(dm, 2, 100), 1);
    EXPECT_EQ(dm->dmcevt[2].cnt, 99);
    EXPECT_EQ(dm_dmcevt_all_del(dm, 2), 1);
    EXPECT_EQ(dm->dmcevt[2].regno, 0xFFFF);
    // With the list empty there is nothing to switch, which is answered with 0.
    EXPECT_EQ(dm_dmcevt_all_dis_enb(dm, 2), 0);
}

TEST_F(DmRecord, VideoProcessRanges) {
    Edit e;
    VPROCDATA *v = dm_get_vproc(e.dm.get(), 5);
    // Set and get functions share one signature per kind, so one loop can test both limits of
    // every item.
    const struct {
        void (*set)(VPROCDATA *, int, int32_t);
        int (*get)(const VPROCDATA *, int16_t *);
        int32_t lo, hi;
    } rows[] = {
        {dm_set_vproc_hdy, dm_get_vproc_hdy, 0, 23168},      {dm_set_vproc_hdpb, dm_get_vproc_hdpb, 0, 23168},
        {dm_set_vproc_hdpr, dm_get_vproc_hdpr, 0, 23168},    {dm_set_vproc_hdstup, dm_get_vproc_hdstup, -42, 42},
        {dm_set_vproc_video, dm_get_vproc_video, 0, 23168},  {dm_set_vproc_chroma, dm_get_vproc_chroma, 0, 23168},
        {dm_set_vproc_hue, dm_get_vproc_hue, -30, 30},       {dm_set_vproc_stup, dm_get_vproc_stup, -42, 42},
    };
    for (auto r : rows) {
        int16_t out = 0;
        r.set(v, 1, r.hi);
        EXPECT_EQ(r.get(v, &out), 1);
        EXPECT_EQ(out, r.hi);
        r.set(v, 1, r.lo);
        EXPECT_EQ(r.get(v, &out), 1);
        EXPECT_EQ(out, r.lo);
        r.set(v, 1, r.hi + 1);  // out of range: the item is switched off, the value kept
        EXPECT_EQ(r.get(v, &out), 0);
        r.set(v, 1, r.lo);
        // An in-range value with the flag at 0 also switches the item off. The line before
        // switches it on again first, otherwise the out-of-range call would already explain the 0.
        r.set(v, 0, r.lo);
        EXPECT_EQ(r.get(v, &out), 0);
        r.set(nullptr, 1, 0);
        EXPECT_EQ(r.get(nullptr, &out), 0);
    }
    dm_set_vproc_hue(v, 1, 10);
    EXPECT_EQ(dm_chk_vproc(e.dm.get(), 5, 1), 1);
    // With the third argument at 1, enabled DMC events hide the video process setting; with 0 they
    // are ignored.
    e->dmcevt[5].enbl = 1;
    EXPECT_EQ(dm_chk_vproc(e.dm.get(), 5, 1), 0);
    EXPECT_EQ(dm_chk_vproc(e.dm.get(), 5, 0), 1);
}

TEST_F(DmRecord, SwitcherAndMixerEventOrder) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    SWEVT s1{}, s2{}, s3{};
    s1.time = 100, s1.type = 1, s1.evt.trans.rgn = 1;
    s2.time = 100, s2.type = 1, s2.evt.trans.rgn = 2;
    s3.time = 50, s3.type = 1;
    // Events of this type need no snapshot flag, so the pointer may be null.
    EXPECT_EQ(dm_swevt_str(dm, &s1, nullptr), 0);
    EXPECT_EQ(dm_swevt_str(dm, &s2, nullptr), 1);  // same time: after the earlier stored one
    EXPECT_EQ(dm_swevt_str(dm, &s3, nullptr), 0);
    // After the event at time 50 went to the front, the two at time 100 keep the order in which
    // they were stored: region 1, then region 2.
    EXPECT_EQ(dm->swevt.swer[1].evt.trans.rgn, 1);
    EXPECT_EQ(dm->swevt.swer[2].evt.trans.rgn, 2);
    while (dm->swevt.cnt < 100) ASSERT_NE(dm_swevt_str(dm, &s1, nullptr), 255);
    SWEVTDATA before = dm->swevt;
    EXPECT_EQ(dm_swevt_str(dm, &s3, nullptr), 255);
    EXPECT_EQ(std::memcmp(&before, &dm->swevt, sizeof before), 0);

    MXEVT m{};
    m.time = 7;
    for (int i = 0; i < 100; i++) ASSERT_NE(dm_mxevt_str(dm, &m), 255);
    EXPECT_EQ(dm_mxevt_str(dm, &m), 255);
    // Number 0 deletes nothing, yet the call answers 1, so the count is what shows whether an
    // entry went.
    EXPECT_EQ(dm_mxevt_del(dm, 0), 1);
    EXPECT_EQ(dm->mxevt.cnt, 100);
    EXPECT_EQ(dm_mxevt_all_dis_enb(dm), 1);
    EXPECT_EQ(dm_mxevt_all_del(dm), 1);
    EXPECT_EQ(dm_mxevt_all_dis_enb(dm), 0);

    // Active regions 0 to 2 are M/E1 to M/E3, 3 is P/P, and 4 to 11 are User1 to User8. A value
    // without a partner gives 78 in one direction and 12 in the other.
    EXPECT_EQ(dm_swevt_cnv_lgid_actrgn(3), 42u);
    EXPECT_EQ(dm_swevt_cnv_lgid_actrgn(0), 43u);
    EXPECT_EQ(dm_swevt_cnv_lgid_actrgn(11), 53u);
    EXPECT_EQ(dm_swevt_cnv_lgid_actrgn(12), 78u);
    EXPECT_EQ(dm_swevt_cnv_actrgn_lgid(42), 3u);
    EXPECT_EQ(dm_swevt_cnv_actrgn_lgid(45), 2u);
    EXPECT_EQ(dm_swevt_cnv_actrgn_lgid(46), 4u);
    EXPECT_EQ(dm_swevt_cnv_actrgn_lgid(1), 12u);
}

TEST_F(DmRecord, GpiAndKeyEvents) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    // A repeat count of 1 reads back as 0, while 5 is kept as it is.
    EXPECT_EQ(dm_set_gpi_rpt_cnt(dm, 3, 2, 1), 0u);
    EXPECT_EQ(dm_get_gpi_rpt_cnt(dm, 3, 2), 0u);
    EXPECT_EQ(dm_set_gpi_rpt_cnt(dm, 3, 2, 5), 5u);
    dm_set_gpi_evt_ref_point(dm, 3, 2, 2);
    dm_set_gpi_evt_ref_point(dm, 4, 0, 3);
    EXPECT_EQ(dm_count_gpi_event(dm), 2u);
    dm_toggle_gpi_port_continue(dm, 3);
    // Storing drops the events of ports that do not continue. Port 3 was switched to continue just
    // before, so one of the two events remains.
    dm_store_gpi_data(dm);  // port 4 does not continue
    EXPECT_EQ(dm_count_gpi_event(dm), 1u);
    dm_toggle_gpi_port_continue(dm, 3);
    EXPECT_EQ(dm_get_gpi_port_continue(dm, 3), 0);

    // The map is filled with 9 so that the 0 expected in map[0] proves the check writes regions
    // without events too.
    uint8_t map[4] = {9, 9, 9, 9};
    EXPECT_EQ(dm_chk_keyevt_exist(dm, map), 0);
    dm_set_keyevt_evt_ref_point(dm, 2, 3, 7, 2);
    dm_set_keyevt_evt_ref_point(dm, 2, 0, 0, 1);
    EXPECT_EQ(dm_chk_keyevt_exist(dm, map), 1);
    EXPECT_EQ(map[0], 0);
    // Each bit stands for a keyer: keyers 3 and 0 of region 2 give 8 + 1 = 9.
    EXPECT_EQ(map[2], 0x9);
    dm_tgl_keyevt_evt_trans(dm, 2, 3, 7);
    EXPECT_EQ(dm_get_keyevt_evt_trans(dm, 2, 3, 7), 1);
    // Only keyer 3 is set to continue, so after the store its event is still there and that of
    // keyer 0 is cleared.
    dm_tgl_keyevt_continue(dm, 2, 3);
    dm_store_keyevt_data(dm);
    EXPECT_EQ(dm_get_keyevt_evt_ref_point(dm, 2, 3, 7), 2);
    EXPECT_EQ(dm_get_keyevt_evt_ref_point(dm, 2, 0, 0), 0);
}

// Snapshot files of switcher events live in the edit's register directory;
// deleting the last snapshot event removes them and empties the path.
TEST_F(DmRecord, SnapshotFilesFollowTheirEvents) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directories.
    fs::path root = fs::temp_directory_path() / ("e1_reg_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "REG_TMP");
    std::snprintf(dm_standin_state()->work_dir, 256, "%s", root.c_str());
    std::ofstream(root / "REG_TMP" / "ME1_005.SSN") << "x";
    std::ofstream(root / "REG_TMP" / "PP_007.SSN") << "x";

    Edit e;
    DM_DATA *dm = e.dm.get();
    SWEVT ss{};
    // Region bits follow the active region numbers, bit 0 for M/E1 and bit 3 for P/P. Register 5
    // therefore refers to ME1_005.SSN, and the P/P file set up above, number 7, belongs to no
    // event.
    ss.time = 10, ss.type = 2, ss.evt.ss.rgn = 0x1 | 0x8, ss.evt.ss.regno = 5;
    uint8_t flag = 1;
    EXPECT_EQ(dm_swevt_str(dm, &ss, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_reg_path(dm)), "REG_NEW/");
    EXPECT_EQ(dm->event.valid & 4, 4u);
    EXPECT_TRUE(fs::exists(root / "REG_NEW" / "ME1_005.SSN"));
    // The files are moved and not copied, which is what leaves REG_TMP without snapshots for the
    // last step of this test.
    EXPECT_FALSE(fs::exists(root / "REG_TMP" / "ME1_005.SSN"));

    // No snapshot is referenced as P/P 07: the clean-up removes that file.
    dm_swevt_clnup_ss(dm);
    EXPECT_TRUE(fs::exists(root / "REG_NEW" / "ME1_005.SSN"));
    EXPECT_FALSE(fs::exists(root / "REG_NEW" / "PP_007.SSN"));

    // Deleting the last snapshot event removes the rest and the path.
    EXPECT_EQ(dm_swevt_del(dm, 1), 1);
    EXPECT_FALSE(fs::exists(root / "REG_NEW" / "ME1_005.SSN"));
    EXPECT_EQ(dm_get_reg_path(dm), nullptr);
    EXPECT_EQ(dm->event.valid & 4, 0u);

    // Without snapshots in REG_TMP the flag drops to 0.
    flag = 1;
    dm_swevt_str(dm, &ss, &flag);
    EXPECT_EQ(flag, 0);
    fs::remove_all(root);
}

}  // namespace
