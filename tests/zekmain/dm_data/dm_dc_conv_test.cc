// A recalled edit's checked record turned back into the edit record: edit
// modes, splits, the recorder's own values, event lists, device files, and
// a store/recall round trip through the EDL that gives back the same
// checked edit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "tests/zekmain/support/lm_kit.h"

namespace {

using auto_ex_kit::kSec;
using auto_ex_kit::kT0;

constexpr uint32_t P2 = 2, P3 = 3, P4 = 4, P5 = 5, FM2 = 63;

// dcp is the recalled record that goes into the conversion and out_dm the edit record that comes
// out. The round trip at the end uses dm() of the base class instead, because check() works on
// that one.
class DcConv : public auto_ex_kit::Env {
protected:
    DcConv()
    {
        // Every id has a reel of its own, so recalled sources find their ids.
        for (int32_t id = 0; id < int32_t(LOGID_MAX); ++id) {
            // Id 7 becomes RL07. Eight bytes hold the prefix, up to five digits and the
            // terminator.
            char reel[8];
            std::snprintf(reel, sizeof reel, "RL%02d", id);
            zek_auxsetup_set_reel_name(aux(), reel, id);
        }
        dm_init_dmdata(dm());
    }
    std::unique_ptr<DC_DATA> dcp = std::make_unique<DC_DATA>();
    dm_kit::Edit out_dm;
    // A DC record of a cut of P1 to R as the list recalls it.
    void base_dc()
    {
        // The edit number 12 comes back as editnum in the split test. A second call also wipes
        // what a test has added to dcp, which the event list test relies on.
        lm_kit::make_cut(dcp.get(), 12);
    }
};

TEST_F(DcConv, EditModes)
{
    base_dc();
    // Audio bit n of a_map lands on edit mode bit 3 + n, and video on bit 2: a_map 0x0003 gives
    // bits 3 and 4, while 0x8000 (bit 15) with video gives bits 18 and 2. Types 3 and 2 give one
    // fixed bit, whatever the maps hold.
    struct Row {
        uint8_t type;
        uint32_t v, a, want;
    } rows[] = {
        {3, 1, 0xFFFF, 1u << 0},          // a recalled first edit: bit 0 only
        {2, 1, 0xFFFF, 1u << 1},          // assemble
        {1, 0, 0x0003, 1u << 3 | 1u << 4}, // insert A1 + A2
        {1, 1, 0x8000, 1u << 2 | 1u << 18},
        {0, 1, 1, 0},                      // not set: empty
    };
    // All rows convert into the same edit record, so the mode has to be replaced and not merged.
    // The last row shows it: bits 2 and 18 from the row before must be gone.
    for (const Row &r : rows) {
        dcp->emd.type = r.type;
        dcp->emd.v_map = r.v;
        dcp->emd.a_map = r.a;
        EXPECT_EQ(dm_dc_conv(out_dm.dm.get(), dcp.get()), 0);
        EXPECT_EQ(*dm_get_editmode(out_dm.dm.get()), r.want) << int(r.type) << " " << r.a;
    }
}

TEST_F(DcConv, SplitsTagsAndPreread)
{
    base_dc();
    dcp->bkg.split.base = 0;
    dcp->bkg.split.info[0].type = 4; // multi split at the in side
    dcp->bkg.split.info[0].m_dur[2] = 20;
    dcp->bkg.split.info[1].type = 3; // single split at the out side
    dcp->bkg.split.info[1].dur = -30;
    dcp->edt_sts |= DC_STS_PREREAD;
    dcp->edt_tag = 1;
    // Of these flags, RECALL and 0x100 survive the conversion, IP_MOD and EFF_SEND are dropped,
    // and RECORDED is added.
    out_dm->edittag = DM_EDITTAG_RECALL | DM_EDITTAG_IP_MOD | DM_EDITTAG_EFF_SEND | 0x100;
    dm_dc_conv(out_dm.dm.get(), dcp.get());
    DM_DATA *d = out_dm.dm.get();
    EXPECT_EQ(d->editnum, 12);
    // The DC split types are not the edit record's own: 4 (multi) becomes 3, and 3 (single)
    // becomes 1. With base 0, the audio entry next to it reads 1 in both cases.
    EXPECT_EQ(d->splitdata[0].splitdatastat[0], 3); // video base
    EXPECT_EQ(d->splitdata[0].splitdatastat[1], 1); // audio base
    EXPECT_EQ(d->splitdata[0].multi_dur[2].tcfield, 20);
    EXPECT_EQ(d->splitdata[0].multi_dur[2].tctype, TC_TYPE_30ND);
    EXPECT_EQ(d->splitdata[1].splitdatastat[0], 1);
    EXPECT_EQ(d->splitdata[1].splitdatastat[1], 1);
    EXPECT_EQ(d->splitdata[1].single_dur.tcfield, -30);
    // A recalled split has no mark to go with it, so the mark source and position come back as
    // unset.
    EXPECT_EQ(d->splitdata[1].marksrc, LOGID_PGM_MAX);
    EXPECT_EQ(d->splitdata[1].markpos.tcfield, -1);
    EXPECT_EQ(d->preread, 1);
    EXPECT_EQ(d->edittag, DM_EDITTAG_RECORDED | DM_EDITTAG_RECALL | 0x100u);
    // Converts again into the same edit record, so preread and the split state of the first pass
    // have to be cleared, not just left unwritten.
    dcp->edt_sts &= ~DC_STS_PREREAD;
    dcp->bkg.split.info[0].type = 0;
    dm_dc_conv(out_dm.dm.get(), dcp.get());
    EXPECT_EQ(d->preread, 0);
    EXPECT_EQ(d->splitdata[0].splitdatastat[0], 0);
    EXPECT_EQ(d->splitdata[0].marksrc, LOGID_PGM_MAX);
}

TEST_F(DcConv, RecorderAlsoACRollTakesTheRecordersValues)
{
    base_dc();
    dcp->edt_sts |= DC_STS_NOT_R;
    // The recorder and the C roll share id P5, but the edit record has one set of values per id.
    // Each pair below differs (5000 against 9000, 300 against 600, 7 against 9), so the checks
    // tell which one was taken.
    lm_kit::source(&dcp->bkg.rec, P5, 5000, 300);
    lm_kit::source(&dcp->bkg.croll[P5], P5, 9000, 600);
    std::snprintf(dcp->bkg.rec.devfile, sizeof dcp->bkg.rec.devfile, "RECFILE");
    std::snprintf(dcp->bkg.croll[P5].devfile, sizeof dcp->bkg.croll[P5].devfile, "CFILE");
    dcp->bkg.rec.tmpxpt.swer = 7;
    dcp->bkg.croll[P5].tmpxpt.swer = 9;
    dm_dc_conv(out_dm.dm.get(), dcp.get());
    DM_DATA *d = out_dm.dm.get();
    EXPECT_EQ(d->rec, P5);
    EXPECT_EQ(dm_get_inpoint(d, P5)->tcfield, 5000);
    EXPECT_EQ(dm_get_duration(d, P5)->tcfield, 300);
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_dev_file(d, P5)), "RECFILE");
    EXPECT_EQ(d->tmpxpt[P5].swer, 7);
    // Only the values come from the recorder; the id still has to be marked as a C source.
    EXPECT_TRUE(dm_chk_csrc(d, P5, DM_CSRC));
}

TEST_F(DcConv, SourcesTimesAndSpeeds)
{
    base_dc();
    dcp->bkg.eff_typ = DM_EFF_WIPE;
    dcp->bkg.tran.rate = 90;
    dcp->bkg.tran.ptrn = 0x123;
    dcp->bkg.tran.dir = 1;
    dcp->bkg.tran.point = 1;
    lm_kit::source(&dcp->bkg.broll, P2, 4000, 600);
    // The speed fields count only with this bit in the set map. It is added with |= to keep the
    // bits that lm_kit::source has set for the points.
    dcp->bkg.broll.time.set_map |= DC_SET_DMC;
    dcp->bkg.broll.time.dmc = 500;
    dcp->bkg.broll.time.dmctype = 2;
    dcp->bkg.broll.time.in_type = 1;
    lm_kit::source(&dcp->bkg.audio, P3, 7000, 600);
    lm_kit::source(&dcp->bkg.croll[P4], P4, 8000, 600);
    lm_kit::source(&dcp->bkg.croll[22], 22, 100, 600);
    // No id has a reel of this name, since the constructor named them all RLnn. The source must
    // still arrive on id 22 and bring the name along.
    std::snprintf(dcp->bkg.croll[22].reel, sizeof dcp->bkg.croll[22].reel, "LOST");
    // Start from a record with points everywhere: ids without a source lose them.
    dm_kit::in(out_dm.dm.get(), P5, 1);
    dm_tgl_csrc(out_dm.dm.get(), P5, DM_TMPCSRC);
    dm_dc_conv(out_dm.dm.get(), dcp.get());
    DM_DATA *d = out_dm.dm.get();
    EXPECT_EQ(d->effbase, 1);
    EXPECT_EQ(d->efftype.type, DM_EFF_WIPE);
    EXPECT_EQ(d->efftype.fromsrc, LOGID_P1);
    EXPECT_EQ(d->efftype.tosrc, P2);
    EXPECT_EQ(d->efftype.transtime.tcfield, 90);
    EXPECT_EQ(d->efftype.wipeparam.pattern, 0x123);
    EXPECT_EQ(d->efftype.wipeparam.direction, 1);
    EXPECT_EQ(d->audiosrc, P3);
    EXPECT_EQ(dm_get_inpoint(d, P2)->tcfield, 4000);
    // The out point is the in point plus the length given to lm_kit::source: 4000 + 600.
    EXPECT_EQ(dm_get_outpoint(d, P2)->tcfield, 4600);
    EXPECT_EQ(dm_get_inpoint_fld(d, P2), 1);
    EXPECT_EQ(dm_get_inpoint_stat(d, P2), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_dmc_valid_flag(d, P2), 1);
    EXPECT_EQ(dm_get_dmc_speed(d, P2), 500);
    EXPECT_EQ(dm_get_dmc_type(d, P2), 2);
    // Without DC_SET_DMC the flag is off and the speed reads 1000, not 0.
    EXPECT_EQ(dm_get_dmc_valid_flag(d, LOGID_P1), 0);
    EXPECT_EQ(dm_get_dmc_speed(d, LOGID_P1), 1000);
    EXPECT_EQ(dm_get_inpoint(d, P3)->tcfield, 7000);
    EXPECT_TRUE(dm_chk_csrc(d, P4, DM_CSRC));
    EXPECT_TRUE(dm_chk_csrc(d, 22, DM_CSRC));
    // Compares seven bytes and not a string, so the name also has to be padded with zeroes.
    EXPECT_EQ(std::memcmp(dm_get_reel(d, 22), "LOST\0\0\0", 7), 0);
    EXPECT_FALSE(dm_chk_csrc(d, P5, DM_TMPCSRC));
    // P5 had an in point and a temporary C mark before the conversion but is no source of the DC
    // record, so both are reset.
    EXPECT_EQ(dm_get_inpoint_stat(d, P5), 0);
    EXPECT_EQ(dm_get_inpoint(d, P5)->tcfield, -1);
    // Keys: key type, keyer, delay and transition from the DC.
    dcp->bkg.eff_typ = DM_EFF_KEY;
    // For a key, the rate of 90 set further up is expected in keytranstime, where the wipe had it
    // in transtime.
    dcp->bkg.key.type = DM_KEY_WIPE_IN;
    dcp->bkg.key.sel = 2;
    dcp->bkg.key.delay = 40;
    dm_dc_conv(d, dcp.get());
    EXPECT_EQ(d->efftype.keytype, DM_KEY_WIPE_IN);
    EXPECT_EQ(d->efftype.keysel, 2);
    EXPECT_EQ(d->efftype.keydly.tcfield, 40);
    EXPECT_EQ(d->efftype.keytranstime.tcfield, 90);
    EXPECT_EQ(d->efftype.markkeysrc, LOGID_PGM_MAX);
    dcp->bkg.eff_typ = DM_EFF_CUT;
    // The DC record still holds P2 as its B roll, but a cut has no destination source, so tosrc
    // becomes unset.
    dm_dc_conv(d, dcp.get());
    EXPECT_EQ(d->efftype.tosrc, LOGID_PGM_MAX);
}

TEST_F(DcConv, EventListsWithoutTerminatorAndDeviceFiles)
{
    base_dc();
    // Gives every one of the 100 entries a type, so the conversion has to stop at the end of the
    // list and not at an empty entry. The expected count is 100.
    for (int i = 0; i < 100; ++i) {
        dcp->sw_event[i].time = i;
        dcp->sw_event[i].type = DM_SWEVT_TYP_TRANS;
    }
    dcp->mx_event[0].type = DM_MXEVT_TYP_RCL;
    dcp->mx_event[0].evt.rcl.regno = 5;
    dcp->event.map = 0x5;
    // Seven bytes are the six characters and the terminator.
    std::memcpy(dcp->event.reg, "E0012/", 7);
    // A device file on P1 (no FM data) and one on FM2 (with its FM data).
    std::snprintf(dcp->bkg.aroll.devfile, sizeof dcp->bkg.aroll.devfile, "P1CLIP");
    // File data is set here on purpose although P1 has none in the edit record: the device file
    // name must come through, while dm_get_fmfiledata gives a null pointer.
    dcp->bkg.aroll.fmfile = {4, 1, 900};
    lm_kit::source(&dcp->bkg.croll[FM2], uint8_t(FM2), 0, 600);
    std::snprintf(dcp->bkg.croll[FM2].devfile, sizeof dcp->bkg.croll[FM2].devfile, "FMCLIP");
    // The second value comes back as the board and the third as the duration.
    dcp->bkg.croll[FM2].fmfile = {4, 2, 700};
    dcp->bkg.croll[FM2].dmcevt[0] = {300, 10, DM_DMCEVT_TYP_STEP};
    dcp->bkg.croll[FM2].regno = 8;
    dcp->note.line = 2;
    std::snprintf(dcp->note.data[1], DM_NOTE_COL_MAX, "SECOND LINE");
    dcp->gpi.port[3].data_ctrl = 1;
    dcp->gpi.port[3].event[0].ref_point = 1;
    dcp->gpi.port[3].event[0].source = P2;
    // A repeat of 1 is a single shot and is stored as 0 with an interval of kSec. The second
    // event, repeating 3 times at 90, keeps both numbers.
    dcp->gpi.port[3].event[0].repeat = 1;
    dcp->gpi.port[3].event[1].ref_point = 2;
    // The source is kept for reference point 1 and dropped for 2, so the same P2 gives two
    // different results. The key event below, at reference point 3, loses its source too.
    dcp->gpi.port[3].event[1].source = P2;
    dcp->gpi.port[3].event[1].repeat = 3;
    dcp->gpi.port[3].event[1].interval = 90;
    dcp->key_event.keyer[1][2].exec_ctrl = 1;
    dcp->key_event.keyer[1][2].event[0].ref_point = 3;
    dcp->key_event.keyer[1][2].event[0].trans = 1;
    dcp->key_event.keyer[1][2].event[0].source = P4;
    dcp->bkg.aroll.ms = 2;
    // Valid is a bit map: 2 stands for the second reel alone, hence the data in ccr[1].
    dcp->ccrdata.valid = 2;
    dcp->ccrdata.ccr[1].ctldata[5] = 0x55;
    DM_DATA *d = out_dm.dm.get();
    EXPECT_EQ(dm_dc_conv(d, dcp.get()), 0);
    EXPECT_EQ(d->swevt.cnt, 100);
    EXPECT_EQ(d->swevt.swer[99].time, 99);
    EXPECT_EQ(d->mxevt.cnt, 1);
    EXPECT_EQ(d->mxevt.mixer[0].evt.rcl.regno, 5);
    EXPECT_EQ(d->event.valid, 0x5u);
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_reg_path(d)), "E0012/");
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_dev_file(d, LOGID_P1)), "P1CLIP");
    EXPECT_EQ(dm_get_fmfiledata(d, LOGID_P1), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_dev_file(d, FM2)), "FMCLIP");
    EXPECT_EQ(dm_get_fmfiledata_dur(d, FM2), 700);
    EXPECT_EQ(dm_get_fmfiledata_board(d, FM2), 2);
    EXPECT_EQ(dm_get_dmcevtdata(d, FM2)->cnt, 1);
    EXPECT_EQ(dm_get_dmcevtdata(d, FM2)->regno, 0xFFFF); // register numbers only for regions and VQE
    EXPECT_EQ(d->note.row_cnt, 2);
    EXPECT_STREQ(reinterpret_cast<const char *>(d->note.data[1]), "SECOND LINE");
    EXPECT_EQ(d->gpidata[3].cont, 1);
    EXPECT_EQ(d->gpidata[3].gpievt[0].source, P2);
    EXPECT_EQ(d->gpidata[3].gpievt[0].repeat, 0u);
    EXPECT_EQ(d->gpidata[3].gpievt[0].interval, kSec);
    EXPECT_EQ(d->gpidata[3].gpievt[1].source, LOGID_PGM_MAX); // not on a tape time
    EXPECT_EQ(d->gpidata[3].gpievt[1].repeat, 3u);
    EXPECT_EQ(d->gpidata[3].gpievt[1].interval, 90);
    EXPECT_EQ(d->keyevt[1][2].enbl, 1);
    EXPECT_EQ(d->keyevt[1][2].evt[0].refpoint, 3);
    EXPECT_EQ(d->keyevt[1][2].evt[0].trans, 1);
    EXPECT_EQ(d->keyevt[1][2].evt[0].source, LOGID_PGM_MAX);
    EXPECT_EQ(dm_get_ms_data(d, LOGID_P1), 2);
    EXPECT_EQ(d->ccrdata.valid, 2);
    EXPECT_EQ(d->ccrdata.ccr[1].ctldata[5], 0x55);
    // The last recalled edit is kept, overwritten by every conversion.
    EXPECT_EQ(rcl_ed_get_buf(), &Rcl_Ed_Dc);
    // The kept copy matches the input byte for byte, padding included.
    EXPECT_EQ(std::memcmp(rcl_ed_get_buf(), dcp.get(), sizeof(DC_DATA)), 0);
    // dcp is back to a plain cut, so the 100 switcher events must be gone from the kept copy as
    // well.
    base_dc();
    dm_dc_conv(d, dcp.get());
    EXPECT_EQ(rcl_ed_get_buf()->sw_event[0].type, DM_SWEVT_TYP_UNDEF);
    // No record: refused.
    testing::internal::CaptureStderr();
    // Either record missing gives -1 and a message on stderr, which is captured so that it can be
    // checked and stays out of the test output.
    EXPECT_EQ(dm_dc_conv(nullptr, dcp.get()), -1);
    EXPECT_EQ(dm_dc_conv(d, nullptr), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[dm_dc_conv]"), std::string::npos);
}

// The set maps of every source reduced to what is known: in, out,
// duration, speed.
void known_points(DC_DATA *dc)
{
    // The set map tells entered points from derived ones, and recall loses that difference. Any
    // bit of a mask counts as known: an edit with in and duration entered and out derived gives 1
    // | 2 | 4 = 7, the same as one with all three entered. The result is good for comparing only,
    // so pass copies.
    auto reduce = [](DC_SRC &s) {
        const uint32_t m = s.time.set_map;
        s.time.set_map = ((m & DC_MASK_IN) ? 1u : 0u) | ((m & DC_MASK_OUT) ? 2u : 0u) | ((m & DC_MASK_DUR) ? 4u : 0u) |
                         (m & DC_SET_DMC);
    };
    // Goes through the same slots as the record has sources; one left out would keep its raw set
    // map and fail the comparison.
    DC_BKG &b = dc->bkg;
    for (DC_SRC *s : {&b.rec, &b.aroll, &b.broll, &b.audio})
        reduce(*s);
    for (DC_SRC &s : b.croll)
        reduce(s);
    for (DC_SRC &s : b.mltrec)
        reduce(s);
}

// Store the checked edit in a list, recall it, convert it back and check
// again: the same checked edit.
TEST_F(DcConv, StoreRecallConvertAndCheckGiveTheSameEdit)
{
    struct Row {
        const char *name;
        std::function<void(DM_DATA *)> compose;
    };
    const Row rows[] = {
        {"cut",
         [](DM_DATA *d) {
             // In and duration are entered for the recorder and no out point, while the wipe row
             // enters in and out. Between them the rows cover both ways of giving the length.
             dm_kit::in(d, LOGID_R, kT0);
             dm_kit::dur(d, LOGID_R, 10 * kSec);
             dm_kit::in(d, LOGID_P1, 1000);
         }},
        {"mix with a transition",
         [](DM_DATA *d) {
             d->efftype.type = DM_EFF_MIX;
             d->efftype.tosrc = P2;
             dm_kit::trans(d, 30);
             dm_kit::in(d, LOGID_R, kT0);
             dm_kit::dur(d, LOGID_R, 10 * kSec);
             dm_kit::in(d, LOGID_P1, 1000);
             dm_kit::in(d, P2, 5000);
         }},
        {"wipe with a pattern at variable speed",
         [](DM_DATA *d) {
             d->efftype.type = DM_EFF_WIPE;
             d->efftype.tosrc = P3;
             d->efftype.wipeparam.pattern = 12;
             d->efftype.wipeparam.direction = 1;
             dm_kit::trans(d, 60);
             dm_kit::in(d, LOGID_R, kT0);
             dm_kit::out(d, LOGID_R, kT0 + 20 * kSec);
             dm_kit::in(d, LOGID_P1, 1000);
             dm_kit::in(d, P3, 9000);
             dm_kit::speed(d, P3, 500);
         }},
        {"key in with a delay",
         [](DM_DATA *d) {
             d->efftype.type = DM_EFF_KEY;
             d->efftype.keytype = DM_KEY_MIX_IN;
             d->efftype.tosrc = P4;
             dm_kit::trans(d, 20);
             dm_kit::keydly(d, 2 * kSec);
             dm_kit::in(d, LOGID_R, kT0);
             dm_kit::dur(d, LOGID_R, 10 * kSec);
             dm_kit::in(d, LOGID_P1, 1000);
             dm_kit::in(d, P4, 3000);
         }},
        {"insert of two audio channels with a C roll and a split",
         [](DM_DATA *d) {
             *dm_get_editmode(d) = 1u << 3 | 1u << 4;
             // Bits 3 and 4 set above are the two audio channels, so this row takes an insert
             // through the list, with P5 as a C roll beside the A source.
             dm_kit::in(d, LOGID_R, kT0);
             dm_kit::dur(d, LOGID_R, 10 * kSec);
             dm_kit::in(d, LOGID_P1, 1000);
             dm_kit::in(d, P5, 2000);
             dm_tgl_csrc(d, P5, DM_CSRC);
             TCDUR s{};
             TcSetDurData(&s, 40, TC_TYPE_30ND);
             dm_set_split_data_stat(d, 0, 1);
             dm_set_split_dur(d, 0, &s);
         }},
        {"first edit with a note",
         [](DM_DATA *d) {
             *dm_get_editmode(d) = 1u << DM_EDITMODE_1STEDIT;
             dm_kit::in(d, LOGID_R, kT0);
             dm_kit::dur(d, LOGID_R, 5 * kSec);
             dm_kit::in(d, LOGID_P1, 1000);
             d->note.row_cnt = 1;
             std::memcpy(d->note.data[0], "HELLO", 5);
         }},
    };
    for (const Row &r : rows) {
        dm_init_dmdata(dm());
        // The edit has to carry number 1, because the recall below asks the list for edit 1.
        dm()->editnum = 1;
        r.compose(dm());
        DC_DATA *first = check();
        // An edit that cannot be stored would leave nothing to recall, so the test stops here and
        // names the row.
        ASSERT_TRUE(first->edt_sts & DC_STS_STORE) << r.name;
        // A copy of its own, because check() runs again later and known_points() changes the
        // record it is given.
        auto kept = std::make_unique<DC_DATA>(*first);
        lm_kit::List list(256);
        ASSERT_EQ(lm_kit::store(list.l, kept.get()), 0) << r.name;
        auto recalled = std::make_unique<DC_DATA>();
        lm_initDC(recalled.get());
        // The reel table passed in is that of the composed edit, so dm() must not be initialised
        // again before this call.
        ASSERT_EQ(lm_recallEdit(list.l, 1, &dm()->tcreel[0][0], recalled.get()), 0) << r.name;
        // Clears the composed edit, so whatever the second check finds has come through the list
        // and the conversion.
        dm_init_dmdata(dm());
        EXPECT_EQ(dm_dc_conv(dm(), recalled.get()), 0) << r.name;
        DC_DATA *again = check();
        EXPECT_EQ(again->edt_sts, kept->edt_sts) << r.name;
        // Recalled points count as entered where the first check had derived
        // some of them; what is known of each source is the same.
        auto a = std::make_unique<DC_DATA>(*again);
        known_points(a.get());
        known_points(kept.get());
        // The parts are compared before the whole record, so a failure shows which one differs.
        // The last comparison covers all remaining bytes.
        EXPECT_EQ(std::memcmp(&a->bkg, &kept->bkg, sizeof(DC_BKG)), 0) << r.name;
        EXPECT_EQ(std::memcmp(&a->emd, &kept->emd, sizeof(DC_EMD)), 0) << r.name;
        EXPECT_EQ(std::memcmp(&a->note, &kept->note, sizeof(DC_NOTE)), 0) << r.name;
        EXPECT_EQ(std::memcmp(a.get(), kept.get(), sizeof(DC_DATA)), 0) << r.name;
    }
}

} // namespace
