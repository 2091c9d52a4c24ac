// Whole-record operations of the edit record: edit-mode maps, entries from
// the scratch pad, the split after an early stop, the new-page edit and its
// recall, OPEN END and the small record checks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"

namespace {

using auto_ex_kit::kSec;
using auto_ex_kit::kT0;

constexpr uint32_t P2 = 2, P3 = 3, P4 = 4, P5 = 5;

// Counts the screen and panel requests the edit model makes.
struct Spy {
    // The counters are static because the hooks below are lambdas without captures and have no
    // object to write to. So all Spy objects share them, and each new one sets them back to zero.
    static inline int main_redraws = 0, layouts = 0, speeds = 0;
    DM_ENV env{};
    // Member initialisers run before the constructor body, so this holds the environment that was
    // active before the switch. The destructor puts it back, which is why spies have to end in the
    // reverse order of their creation.
    const DM_ENV *prev = dm_env();
    Spy()
    {
        main_redraws = layouts = speeds = 0;
        // Starts from a full copy, so that every hook except the three replaced below keeps
        // working as before.
        env = *prev;
        env.disp_dm_main = [] { ++main_redraws; };
        env.disp_up_scrl_layout = [] { ++layouts; };
        env.writeInitialSpeed = [] { ++speeds; };
        // The model now holds a pointer into this object, so the spy must live as long as the
        // calls it is to count.
        dm_env_set(&env);
    }
    ~Spy() { dm_env_set(prev); }
    // A copy would restore the environment a second time in its destructor, possibly while the
    // first spy is still in use.
    Spy(const Spy &) = delete;
    Spy &operator=(const Spy &) = delete;
};

// Fixture for all tests here. The helpers write straight into the current edit and the stored
// edit's data, so each test can build the exact state a library call is to meet.
class DmLib : public auto_ex_kit::Env {
protected:
    static _SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
    // Types an entry: digits, '+' and '-' signs, 'F' frame mode, '.' a point.
    static void enter(const char *s)
    {
        _SCRPAD_DATA *p = pad();
        // Clearing first keeps digits, signs and mode flags of the previous entry out of this one.
        scrpad_data_clear(p);
        for (; *s; ++s) {
            // Each character goes through the pad's own setters. In the last branch the second
            // argument is 0 while the pad's count is still zero and 1 from then on, so the first
            // digit is entered differently from those that follow.
            if (*s == '+')
                scrpad_set_sign(p, SCRPAD_SIGN_PLUS);
            else if (*s == '-')
                scrpad_set_sign(p, SCRPAD_SIGN_MINUS);
            else if (*s == 'F')
                scrpad_set_ftc(p, 1);
            else if (*s == '.')
                scrpad_set_dot_f(p);
            else
                scrpad_set_char(p, scrpad_get_cnt(p) ? 1 : 0, static_cast<uint8_t>(*s));
        }
    }
    static TCPOS pos(int32_t f, uint8_t type = TC_TYPE_30ND) { return dm_kit::pos(f, type); }
    // Side 1 is the out side, the one dm_recalc_split_data works on in the tests below.
    static void split_stat(uint8_t stat) { dm_set_split_data_stat(dm(), 1, stat); }
    // Sets the recorder's planned out point and clears the edit status, so that an open end left
    // by an earlier step does not decide the next one.
    static void rec_out(int32_t out, uint8_t type = TC_TYPE_30ND)
    {
        dc()->bkg.rec.time.out = out;
        dc()->bkg.rec.time.tctype = type;
        dc()->edt_sts = 0;
    }
    // Gives a source an in point, an out point ten seconds later and the matching duration, so the
    // three agree and an open end has both an out point and a duration to remove.
    static void full_source(uint32_t id, int32_t in_at)
    {
        in(id, in_at);
        out(id, in_at + 10 * kSec);
        dur(id, 10 * kSec);
    }
};

// ---------------------------------------------------------------- edit modes

TEST_F(DmLib, EditModeMaps)
{
    DM_DATA *d = dm();
    *dm_get_editmode(d) = 1u << DM_EDITMODE_VIDEO;
    dm_lib_set_editmode_toggle(d, DM_EDITMODE_AUDIO1);
    // Video is bit 2 and audio 1 is bit 3, and toggling one leaves the other alone. Assemble, bit
    // 1, is different: the toggle below drops all other bits.
    EXPECT_EQ(*dm_get_editmode(d), 1u << 2 | 1u << 3);
    dm_lib_set_editmode_toggle(d, DM_EDITMODE_VIDEO);
    EXPECT_EQ(*dm_get_editmode(d), 1u << 3);
    dm_lib_set_editmode_toggle(d, DM_EDITMODE_ASSEMBLE); // assemble excludes the rest
    EXPECT_EQ(*dm_get_editmode(d), 1u << 1);
    dm_lib_set_editmode_or(d, 0x30);
    // Or and xor work on the raw bits, without the assemble rule: 0x02 with 0x30 gives 0x32, and
    // flipping 0x12 in that leaves 0x20.
    EXPECT_EQ(*dm_get_editmode(d), 0x32u);
    dm_lib_set_editmode_xor(d, 0x12);
    EXPECT_EQ(*dm_get_editmode(d), 0x20u);
    // The audio channels are bits 3 to 18. The four probes sit on both sides of each end: bits 2
    // and 19 are no audio, bits 3 and 18 are.
    EXPECT_EQ(dm_lib_editmode_audio_search(0x4), 0);
    EXPECT_EQ(dm_lib_editmode_audio_search(0x8), 1);
    EXPECT_EQ(dm_lib_editmode_audio_search(1u << 18), 1);
    EXPECT_EQ(dm_lib_editmode_audio_search(1u << 19), 0);
    uint32_t map = 0x40007u; // first edit, assemble, video, A16
    dm_lib_editmode_audio_copy(0x30u, &map);
    // The copy replaces the audio bits instead of adding to them: A16 at 0x40000 goes, 0x30 comes
    // in, and the low three bits 0x7 stay.
    EXPECT_EQ(map, 0x37u);
    dm_lib_editmode_audio_delete(&map);
    EXPECT_EQ(map, 0x7u);
}

// ---------------------------------------------------------------- scratch pad

TEST_F(DmLib, DurationEntries)
{
    // Values are in fields, two to a frame and 60 to a second. So "+12" on a base of 600 gives 600
    // + 24 = 624, and "-200" on 60 gives 60 - 120 = -60. The answer is 1 for a duration of zero or
    // more, 2 for a negative one and -1 for a failed entry.
    struct Row {
        const char *entry;
        int32_t base;
        int answer;
        int32_t fields;
        uint8_t type;
    } rows[] = {
        {"100", 0, 1, kSec, TC_TYPE_30ND},             // one second
        {"+12", 600, 1, 624, TC_TYPE_30ND},            // twelve frames more
        {"-200", 60, 2, -60, TC_TYPE_30ND},            // two seconds less: negative
        {"F5", 0, 1, 10, TC_TYPE_30ND},                // frame mode
        {"199", 0, -1, -1, TC_TYPE_CONFLICT},          // frame 99 does not convert
        {"25000000", 0, -1, -1, TC_TYPE_CONFLICT},     // hour 25
        {"", 0, -1, -1, TC_TYPE_CONFLICT},             // nothing typed
    };
    for (const Row &r : rows) {
        enter(r.entry);
        // The output starts at zero, so the -1 and the conflict type expected for bad entries show
        // that a failure overwrites it.
        TCDUR base{}, out{};
        TcSetDurData(&base, r.base, TC_TYPE_30ND);
        EXPECT_EQ(dm_lib_create_set_dur_data(&out, &base, pad()), r.answer) << r.entry;
        EXPECT_EQ(out.tcfield, r.fields) << r.entry;
        EXPECT_EQ(out.tctype, r.type) << r.entry;
    }
}

TEST_F(DmLib, PositionEntriesThatDoNotConvert)
{
    // Unlike the duration call, a failed position entry must not touch its outputs. The values 7
    // and 9 below are markers that would show any write.
    const char *bad[] = {"199", "25000000", "-25000000", "F99999999"};
    for (const char *e : bad) {
        enter(e);
        TCPOS base = pos(kT0), out = pos(7);
        uint8_t fld = 9;
        EXPECT_EQ(dm_lib_create_set_pos_data(&out, &fld, &base, pad()), -1) << e;
        EXPECT_EQ(out.tcfield, 7) << e; // left as it was
        EXPECT_EQ(fld, 9) << e;
    }
}

// ---------------------------------------------------------------- splits

TEST_F(DmLib, WhichSourceMayCarryAMarkedSplit)
{
    // Answer 0 means the source may carry the mark, -1 that it may not. With P1 as from source and
    // P2 as to source, a cut takes P1 but not P2, a mix at the out side takes P2 but not P1, and
    // MAN takes both. With no effect chosen P1 is refused, while the recorder is still accepted.
    struct Row {
        uint8_t eff;
        int out_side;
        uint32_t id;
        int answer;
    } rows[] = {
        {DM_EFF_CUT, 0, LOGID_R, 0},  {DM_EFF_CUT, 0, LOGID_P1, 0},  {DM_EFF_CUT, 1, P2, -1},
        {DM_EFF_KEY, 1, LOGID_P1, 0}, {DM_EFF_KEY, 1, P2, -1},       {DM_EFF_MAN, 0, P2, 0},
        {DM_EFF_MAN, 1, LOGID_P1, 0}, {DM_EFF_MIX, 1, P2, 0},        {DM_EFF_MIX, 1, LOGID_P1, -1},
        {DM_EFF_WIPE, 0, LOGID_P1, 0}, {DM_EFF_NAM, 0, P2, -1},      {DM_EFF_DEFAULT, 0, LOGID_P1, -1},
        {DM_EFF_DEFAULT, 0, LOGID_R, 0},
    };
    dm()->efftype.fromsrc = LOGID_P1;
    dm()->efftype.tosrc = P2;
    for (const Row &r : rows) {
        dm()->efftype.type = r.eff;
        EXPECT_EQ(dm_chk_mark_split_lgid(dm(), r.out_side, r.id), r.answer) << int(r.eff) << " " << r.id;
    }
}

TEST_F(DmLib, SplitAfterAnEarlyStop)
{
    const int32_t r = kT0 + 20 * kSec; // the recorder's planned out point
    // The two stops lie 30 fields, half a second, after and before the planned out point. All
    // numbers below follow from these offsets.
    const TCPOS later = pos(r + 30), earlier = pos(r - 30);
    // No split at the out side.
    rec_out(r);
    // The answer is 1 whenever the stop did not become the new split, which covers no split, a
    // dropped split and one that was only shortened. It is 0 when the later stop was taken over.
    EXPECT_EQ(dm_recalc_split_data(dm(), &later), 1);
    // An open end drops the split.
    split_stat(1);
    dc()->edt_sts = DC_STS_OPEN_END;
    EXPECT_EQ(dm_recalc_split_data(dm(), &later), 1);
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 0);
    // A set split: a later stop is the new duration.
    rec_out(r);
    split_stat(1);
    EXPECT_EQ(dm_recalc_split_data(dm(), &later), 0);
    // The duration counts from the planned out point to the stop: (r + 30) - r = 30.
    EXPECT_EQ(dm_get_split_dur(dm(), 1)->tcfield, 30);
    // An earlier stop: a shorter split keeps what is left of it, else none.
    TCDUR d{};
    // A split of -50 lies 50 fields before the planned out. The stop comes 30 before it, so 20
    // fields are left and the duration becomes -50 + 30 = -20.
    TcSetDurData(&d, -50, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 1, &d);
    EXPECT_EQ(dm_recalc_split_data(dm(), &earlier), 1);
    EXPECT_EQ(dm_get_split_dur(dm(), 1)->tcfield, -20);
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 1);
    // A split of +10 would lie after the planned out, which the recorder never reached, so nothing
    // is left and the status goes to 0.
    TcSetDurData(&d, 10, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 1, &d);
    EXPECT_EQ(dm_recalc_split_data(dm(), &earlier), 1);
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 0);
    // A marked split moves its mark to the stop; an earlier stop before the
    // mark drops it.
    split_stat(2);
    TCPOS m = pos(r - 10);
    dm_set_mark_split_pos(dm(), 1, &m);
    EXPECT_EQ(dm_recalc_split_data(dm(), &later), 0);
    EXPECT_EQ(dm_get_mark_split_pos(dm(), 1)->tcfield, r + 30);
    // The call before moved the mark to r + 30, so it is put back to r - 10. That is later than
    // the stop at r - 30, and the split is dropped.
    dm_set_mark_split_pos(dm(), 1, &m);
    EXPECT_EQ(dm_recalc_split_data(dm(), &earlier), 1);
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 0);
    split_stat(2);
    // A mark at r - 40 was already passed when the recorder stopped at r - 30, so the split stays
    // marked.
    m = pos(r - 40);
    dm_set_mark_split_pos(dm(), 1, &m);
    EXPECT_EQ(dm_recalc_split_data(dm(), &earlier), 1);
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 2);
    // A multi split: each channel's duration against the stop.
    dm_init_split_data(dm(), 1);
    split_stat(3);
    // One channel for each case: well before the early stop, no split, between the early stop and
    // the planned out, and beyond the later stop.
    const int32_t durs[4] = {-50, 0, -10, 40};
    for (int ch = 0; ch < 4; ++ch) {
        TcSetDurData(&d, durs[ch], TC_TYPE_30ND);
        dm_set_mlt_split_dur(dm(), 1, ch, &d);
    }
    // The later stop limits the channels: 40 is cut to the 30 fields that were recorded, while -50
    // is already past and stays.
    EXPECT_EQ(dm_recalc_split_data(dm(), &later), 0);
    EXPECT_EQ(dm_get_mlt_split_dur(dm(), 1, 0)->tcfield, -50);
    EXPECT_EQ(dm_get_mlt_split_dur(dm(), 1, 3)->tcfield, 30);
    // This call works on the result of the one before. Channel 0 goes from -50 to -20; channels 2
    // and 3, at or after the stop, become 0. One channel that is not 0 is enough to keep the
    // status at 3.
    EXPECT_EQ(dm_recalc_split_data(dm(), &earlier), 1);
    EXPECT_EQ(dm_get_mlt_split_dur(dm(), 1, 0)->tcfield, -20);
    EXPECT_EQ(dm_get_mlt_split_dur(dm(), 1, 2)->tcfield, 0);
    EXPECT_EQ(dm_get_mlt_split_dur(dm(), 1, 3)->tcfield, 0);
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 3);
    EXPECT_EQ(dm_recalc_split_data(dm(), &earlier), 1); // -20 is not below -30: all 0
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 0);
}

TEST_F(DmLib, SplitConversionAndSubtractionFailuresAreReported)
{
    // The recorder's out point in a type that does not exist.
    split_stat(1);
    // Type 6 makes the conversion of the out point fail. The error goes to stderr with answer 1,
    // and the split status has to stay as it was.
    rec_out(kT0, 6);
    const TCPOS stop = pos(kT0 + 30);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dm_recalc_split_data(dm(), &stop), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[dm_recalc_split_data]:tc type conv err = -1\n");
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 1);
    // A stop exactly twelve hours away has no duration.
    rec_out(0);
    // 12 hours * 3600 * 60 fields = 2592000. With the recorder's out at 0 the stop is half a day
    // away, so neither direction is the shorter one and the subtraction fails.
    const TCPOS half_day = pos(2592000);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dm_recalc_split_data(dm(), &half_day), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[dm_recalc_split_data]:tc sub err = -1\n");
    // A mark in a type that does not exist.
    split_stat(2);
    // The recorder's out gets a valid type again, so the call gets past its own conversion and the
    // error comes from the mark. The different function name in the message shows which step
    // failed.
    rec_out(kT0);
    const TCPOS m = pos(kT0 - 10, 7);
    dm_set_mark_split_pos(dm(), 1, &m);
    const TCPOS early = pos(kT0 - 30);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dm_recalc_split_data(dm(), &early), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[dm_recalc_mark_split_data]:tc type conv err = -1\n");
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 2);
}

// ---------------------------------------------------------------- new page

TEST_F(DmLib, NewPageEditTakesTheSourcesOfTheStoredEdit)
{
    // A new page goes on from the source that was on air at the end of the stored edit: the to
    // source after a mix, the from source after a cut or a key. Except for MAN, the to source is
    // emptied, the recorder becomes R and the effect becomes a cut.
    struct Row {
        uint8_t eff;
        uint32_t sts;
        uint32_t from, to, rec; // expected
        uint8_t type;
    } rows[] = {
        {DM_EFF_CUT, 0, LOGID_P1, LOGID_PGM_MAX, LOGID_R, DM_EFF_CUT},
        {DM_EFF_MIX, 0, P2, LOGID_PGM_MAX, LOGID_R, DM_EFF_CUT},     // the B roll goes on
        {DM_EFF_NAM, 0, P2, LOGID_PGM_MAX, LOGID_R, DM_EFF_CUT},
        {DM_EFF_KEY, 0, LOGID_P1, LOGID_PGM_MAX, LOGID_R, DM_EFF_CUT}, // the background goes on
        {DM_EFF_MAN, 0, LOGID_P1, P2, P5, DM_EFF_MAN},                 // MAN keeps its sources
        {DM_EFF_MIX, DC_STS_NOT_R, P5, LOGID_PGM_MAX, LOGID_R, DM_EFF_CUT}, // the recording player
    };
    for (const Row &r : rows) {
        dm_kit::Edit e;
        e->efftype.type = r.eff;
        e->efftype.fromsrc = LOGID_P1;
        e->efftype.tosrc = P2;
        e->rec = P5;
        // A key delay that is not zero, so the check for 0 below proves that each effect clears
        // it, MAN included.
        dm_kit::keydly(e.dm.get(), 30);
        auto dcp = std::make_unique<DC_DATA>();
        dcp->bkg.eff_typ = r.eff;
        dcp->bkg.aroll.id = LOGID_P1;
        dcp->bkg.broll.id = P2;
        dcp->bkg.rec.id = P5;
        // With DC_STS_NOT_R the stored edit was recorded on P5, not on R, so P5 holds the finished
        // picture and becomes the new from source.
        dcp->edt_sts = r.sts;
        dm_make_new_page_edit(e.dm.get(), dcp.get());
        EXPECT_EQ(e->efftype.fromsrc, r.from) << int(r.eff);
        EXPECT_EQ(e->efftype.tosrc, r.to) << int(r.eff);
        EXPECT_EQ(e->rec, r.rec) << int(r.eff);
        EXPECT_EQ(e->efftype.type, r.type) << int(r.eff);
        EXPECT_EQ(dm_get_keydly(e.dm.get())->tcfield, 0) << int(r.eff);
    }
}

// Fills an edit with values that must not reach the next page, makes the new page from it, and
// then checks field by field what is cleared, converted or kept.
TEST_F(DmLib, NewPageEditPointsAndRecord)
{
    zek_init_set_butt_edit(init(), 1);
    // This goes into the fixture's current edit, not into e. Finding P4 in e afterwards shows that
    // the C rolls come from the current edit.
    dm_tgl_csrc(dm(), P4, DM_CSRC); // the current edit's C rolls go on
    dm_kit::Edit e;
    e->editnum = 7;
    e->preread = 1;
    e->edittag = DM_EDITTAG_RECORDED | DM_EDITTAG_RECALL;
    *dm_get_editmode(e.dm.get()) = 1u << DM_EDITMODE_1STEDIT;
    // One status for each source index, matched by the want table below. Index 0 has no in point
    // at first and is given one as the recorder's.
    const uint8_t stats[] = {0, DM_TCSTAT_SET, DM_TCSTAT_IMAGINARY, DM_TCSTAT_TIMETRACK, DM_TCSTAT_INVISIBLE};
    for (uint32_t k = 0; k < 5; ++k) {
        dm_kit::in(e.dm.get(), k, kT0);
        dm_kit::out(e.dm.get(), k, kT0 + kSec);
        dm_set_inpoint_stat(e.dm.get(), k, stats[k]);
    }
    // Derived in points of other sources turn into set ones, so this one coming out invisible
    // shows the recorder's own rule.
    dm_set_inpoint_stat(e.dm.get(), LOGID_R, DM_TCSTAT_IMAGINARY);
    dm_kit::speed(e.dm.get(), LOGID_R, 500);
    e->note.row_cnt = 2;
    dm_set_evt(e.dm.get(), 3);
    dm_set_reg_path(e.dm.get(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    e->gpidata[0].cont = 1;
    // Only port 0 is marked as continued. Both ports get the same event, so the flag alone
    // explains why one keeps it and the other loses it.
    e->gpidata[0].gpievt[0].refpoint = 2;
    e->gpidata[1].gpievt[0].refpoint = 2;
    DMCEVT ev{500, 60, DM_DMCEVT_TYP_STEP};
    uint8_t why = 0;
    dm_dmcevt_str(e.dm.get(), &ev, LOGID_P1, &why);
    auto dcp = std::make_unique<DC_DATA>();
    dcp->bkg.eff_typ = DM_EFF_CUT;
    dcp->bkg.aroll.id = LOGID_P1;
    // The audio source ended three seconds after the start: the time track
    // takes its in point there.
    dcp->bkg.audio.id = P5;
    // 3 seconds are 180 fields, so P5 is expected to get its in point at kT0 + 180. The mask bit
    // set below marks this out time as present.
    dcp->bkg.audio.time.out = kT0 + 3 * kSec;
    dcp->bkg.audio.time.tctype = TC_TYPE_30ND;
    dcp->bkg.audio.time.set_map |= DC_MASK_OUT;
    init_rec_off_out_pos(); // no out point reported by a record
    dm_make_new_page_edit(e.dm.get(), dcp.get());
    // The number comes from the list, so the 7 set above has to be gone and is not simply counted
    // up.
    EXPECT_EQ(e->editnum, lo_GetEditNumberNew());
    EXPECT_EQ(e->preread, 0);
    EXPECT_EQ(e->edittag, 0u);
    EXPECT_EQ(*dm_get_editmode(e.dm.get()), 1u << DM_EDITMODE_ASSEMBLE);
    EXPECT_TRUE(dm_chk_csrc(e.dm.get(), P4, DM_CSRC));
    EXPECT_EQ(dm_get_inpoint(e.dm.get(), P5)->tcfield, kT0 + 3 * kSec);
    EXPECT_NE(dm_get_inpoint_stat(e.dm.get(), P5), DM_TCSTAT_INVALID);
    // Butt editing: invisible in points go, derived ones become set, the
    // recorder's in point is kept invisible. (The time track takes its in
    // points again first: a time-track status becomes set.)
    const uint8_t want[] = {DM_TCSTAT_INVISIBLE, DM_TCSTAT_SET, DM_TCSTAT_SET, DM_TCSTAT_SET, DM_TCSTAT_INVALID};
    // In points carry over by status, while out points and durations go for all sources, with -1
    // as the empty value.
    for (uint32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(dm_get_inpoint_stat(e.dm.get(), k), want[k]) << k;
        EXPECT_EQ(dm_get_outpoint_stat(e.dm.get(), k), 0) << k;
        EXPECT_EQ(dm_get_outpoint(e.dm.get(), k)->tcfield, -1) << k;
        EXPECT_EQ(dm_get_duration(e.dm.get(), k)->tcfield, -1) << k;
    }
    EXPECT_EQ(dm_get_dmc_valid_flag(e.dm.get(), LOGID_R), 0);
    EXPECT_EQ(e->note.row_cnt, 0);
    EXPECT_EQ(dm_get_reg_path(e.dm.get()), nullptr);
    EXPECT_FALSE(dm_chk_evt(e.dm.get(), 7));
    EXPECT_EQ(e->gpidata[0].gpievt[0].refpoint, 2); // continued port
    EXPECT_EQ(e->gpidata[1].gpievt[0].refpoint, 0);
    EXPECT_EQ(dm_get_dmcevtdata(e.dm.get(), LOGID_P1)->cnt, 0);

    // Fly edit and a recording player keep invisible in points.
    for (int variant = 0; variant < 2; ++variant) {
        // Butt editing is still on from above. Each variant gives one reason to keep invisible in
        // points in spite of it: first the console mode, then the edit status. A time-track in
        // point becomes set in both.
        dm_kit::Edit f;
        dm_kit::in(f.dm.get(), LOGID_P1, kT0);
        dm_set_inpoint_stat(f.dm.get(), LOGID_P1, DM_TCSTAT_TIMETRACK);
        dm_kit::in(f.dm.get(), P2, kT0);
        dm_set_inpoint_stat(f.dm.get(), P2, DM_TCSTAT_INVISIBLE);
        dcp->edt_sts = variant == 0 ? 0u : uint32_t(DC_STS_NOT_R);
        keycode_set_cons_mode(variant == 0 ? CONS_MODE_FLYEDT : CONS_MODE_DM);
        dm_make_new_page_edit(f.dm.get(), dcp.get());
        EXPECT_EQ(dm_get_inpoint_stat(f.dm.get(), LOGID_P1), DM_TCSTAT_SET);
        EXPECT_EQ(dm_get_inpoint_stat(f.dm.get(), P2), DM_TCSTAT_INVISIBLE);
    }
    // The console mode is global, so it is put back before other tests run.
    keycode_set_cons_mode(CONS_MODE_DM);
}

TEST_F(DmLib, EmptyNewPageRecallsNothingNotEvenARedraw)
{
    Spy spy;
    in(LOGID_P1, 1234);
    // The stored new page is now empty. The 1234 in the current edit must survive the recall,
    // since an empty page has nothing to replace it with.
    dm_init_new_page_dmdata();
    Last_x_buf.store_index = 2;
    // Takes the pips collected so far out of the way, so that the check at the end sees only those
    // of the recall.
    pips();
    // The same flags redraw and reset the dialog when the page holds an edit, as the next test
    // shows, so only the empty page can explain the silence here.
    dm_new_page_recall(15);
    EXPECT_EQ(Spy::main_redraws + Spy::layouts + Spy::speeds, 0);
    EXPECT_EQ(dm()->tcdata[LOGID_P1].inpoint.pos.tcfield, 1234);
    EXPECT_EQ(Last_x_buf.store_index, 2);
    EXPECT_TRUE(pips().empty());
}

TEST_F(DmLib, NewPageRecallFlags)
{
    // The flags are bits. 1 empties the stored page after the recall, 4 redraws the main display,
    // 8 resets the dialog and 16 keeps the LAST X ring. So 13 = 8 + 4 + 1 does the first three,
    // and 17 = 16 + 1 empties the page but keeps the ring. Bit 2 changes none of the results
    // checked here.
    struct Row {
        int flags;
        bool emptied, ring_kept, dialog_reset, redrawn;
    } rows[] = {
        {1, true, false, false, false}, {4, false, false, false, true}, {5, true, false, false, true},
        {7, true, false, false, true},  {13, true, false, true, true},   {15, true, false, true, true},
        {17, true, true, false, false}, {2, false, false, false, false},
    };
    for (const Row &r : rows) {
        // A new spy for each row sets the counters to zero, so the counts below belong to one
        // recall.
        Spy spy;
        DM_DATA *np = dm_get_new_page_dmdata();
        // Filled again for each row, because a row with bit 1 leaves the stored page empty.
        dm_init_dmdata(np);
        np->editnum = 31;
        dm_kit::in(np, P3, 4321);
        dm_set_reel(np, P3, reinterpret_cast<const uint8_t *>("NP"));
        dm_set_reel(np, 21, reinterpret_cast<const uint8_t *>("UNM"));
        dm_set_reel(dm(), P3, reinterpret_cast<const uint8_t *>("CURRENT"));
        dm_set_reel(dm(), 21, reinterpret_cast<const uint8_t *>("UNMCUR"));
        Last_x_buf.store_index = 2;
        Last_x_buf.recall_index = 1;
        keycode_set_dlg_mode(DLG_MODE_TSET);
        dm_new_page_recall(r.flags);
        EXPECT_EQ(dm()->editnum, 31) << r.flags;
        EXPECT_EQ(dm()->tcdata[P3].inpoint.pos.tcfield, 4321) << r.flags;
        EXPECT_EQ(std::memcmp(dm_get_reel(dm(), P3), "CURRENT", 7), 0) << r.flags; // the reels of now win
        EXPECT_EQ(dm_get_reel(dm(), 21)[0], 0) << r.flags;                        // no unmounted reels
        // An edit number of 0xFFFF is the sign of an emptied page.
        EXPECT_EQ(np->editnum == 0xFFFF, r.emptied) << r.flags;
        EXPECT_EQ(Last_x_buf.store_index == 2, r.ring_kept) << r.flags;
        EXPECT_EQ(keycode_get_dlg_mode() == DLG_MODE_INIT, r.dialog_reset) << r.flags;
        EXPECT_EQ(Spy::main_redraws, r.redrawn ? 1 : 0) << r.flags;
        // Layout and speed requests come exactly once for every flag value, unlike the main
        // redraw.
        EXPECT_EQ(Spy::layouts, 1) << r.flags;
        EXPECT_EQ(Spy::speeds, 1) << r.flags;
        // The check ran and the work copy is the recalled edit.
        EXPECT_EQ(dc()->edt_num, 31u) << r.flags;
        EXPECT_EQ(dm_compare_data(dm(), dm_get_last_ed_tmp_dmdata()), 0) << r.flags;
        // Rows without bit 8 leave the dialog in TSET, so it is closed here before the next row.
        keycode_init_dlg();
    }
}

TEST_F(DmLib, TimeTrackNewPageStartsAtTheRecordersOut)
{
    dc()->bkg.rec.time.out = kT0 + 600;
    dc()->bkg.rec.time.tctype = TC_TYPE_30ND;
    dc()->bkg.rec.time.out_type = 1;
    dc()->edt_sts = 0;
    // A new page: nothing.
    dm_tt_new_page_edit(dm(), dc());
    // The page is not marked as recalled yet, so the recorder's out point is not taken over.
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_R), 0);
    // A recalled page. P1 runs on the time track from where R was at its
    // last record (R at the start, P1 one thousand fields later); P2 is tied
    // to R as its sub, with sync times the start and twice the start.
    TCPOS tt{};
    TcSetPosData(&tt, kT0, TC_TYPE_30ND);
    dm()->tt_data.pos[LOGID_R] = tt;
    TcSetPosData(&tt, kT0 + 1000, TC_TYPE_30ND);
    dm()->tt_data.pos[LOGID_P1] = tt;
    dm_set_time_track_spd(dm(), LOGID_P1, 1000);
    in(LOGID_P1, kT0 + 1000);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_TIMETRACK);
    // R's sync time is kT0 and P2's is 2 * kT0. That fixes the distance between master and sub
    // which the move of R has to keep.
    for (auto [id, port, at] : {std::tuple<uint32_t, uint8_t, int32_t>{LOGID_R, 0, kT0}, {P2, 2, 2 * kT0}}) {
        assign(id, port);
        TCPOS st{};
        TcSetPosData(&st, at, TC_TYPE_30ND);
        ASSERT_EQ(zek_auxsetup_set_sync_time(aux(), &st, static_cast<int32_t>(id)), 1);
    }
    dm_set_ms_data(dm(), LOGID_R, 1);
    dm_set_ms_data(dm(), P2, 2);
    dm_set_recall_page(dm(), 1);
    dm_tt_new_page_edit(dm(), dc());
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_R), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, kT0 + 600);
    // The field value comes from the out_type stored with the recorder's out point, set to 1
    // above.
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_R), 1);
    // The time track follows R's new in, and so does R's sub.
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_P1)->tcfield, kT0 + 1000 + 600);
    // R's new in lies 600 fields after its sync time, so P2 lands 600 after its own: 2 * kT0 +
    // 600.
    EXPECT_EQ(dm_get_inpoint(dm(), P2)->tcfield, 2 * kT0 + 600);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), P2), DM_TCSTAT_SET);
    // Undoes the master and sub tie, so that the last case tests the recorder alone.
    dm_set_ms_data(dm(), LOGID_R, 0);
    dm_set_ms_data(dm(), P2, 0);
    // A recording player: nothing.
    dm_clr_inpoint(dm(), LOGID_R);
    // The recall page mark was set above and the out point is valid, so this status is what must
    // stop R from getting an in point.
    dc()->edt_sts = DC_STS_NOT_R;
    dc()->bkg.rec.time.out = kT0 + 600;
    dm_tt_new_page_edit(dm(), dc());
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_R), 0);
}

// ---------------------------------------------------------------- OPEN END

TEST_F(DmLib, OpenEndOfAMixWithoutAudioSourceTouchesRecorderToSourceAndCRolls)
{
    dm()->efftype.type = DM_EFF_MIX;
    dm()->efftype.fromsrc = LOGID_P1;
    dm()->efftype.tosrc = P2;
    for (uint32_t id : {uint32_t(LOGID_R), uint32_t(LOGID_P1), P2, P3, P4})
        full_source(id, kT0);
    // P3 is made a temporary C roll and P4 is not. Both have the same points, so only the C roll
    // mark explains why P3 is opened and P4 is left alone.
    dm_tgl_csrc(dm(), P3, DM_TMPCSRC);
    dm_set_inpoint_stat(dm(), P2, DM_TCSTAT_IMAGINARY);
    // Second argument 0 opens the end of the recorder and the incoming side; 1, used further down,
    // opens the from source.
    dm_open_end_branch(dm(), 0);
    for (uint32_t id : {uint32_t(LOGID_R), P2, P3}) {
        EXPECT_EQ(dm_get_outpoint_stat(dm(), id), 0) << id;
        EXPECT_EQ(dm_get_dur_stat(dm(), id), 0) << id;
    }
    EXPECT_EQ(dm_get_inpoint_stat(dm(), P2), DM_TCSTAT_SET); // a derived in point is kept as set
    for (uint32_t id : {uint32_t(LOGID_P1), P4}) {
        EXPECT_EQ(dm_get_outpoint_stat(dm(), id), DM_TCSTAT_SET) << id;
        EXPECT_EQ(dm_get_dur_stat(dm(), id), DM_TCSTAT_SET) << id;
    }
    // The set before the change is in the LAST X ring, and the ring unlocked.
    EXPECT_EQ(Last_x_buf.store_index, 1);
    EXPECT_EQ(Last_x_buf.lock, 0);
    // The stored set still has P2's out point, so the copy was taken before the clearing and LAST
    // X can bring it back.
    EXPECT_EQ(Last_x_buf.tcdata[0][P2].outpoint.stat, DM_TCSTAT_SET);
    // Again: nothing changes, nothing is stored.
    dm_open_end(dm());
    EXPECT_EQ(Last_x_buf.store_index, 1);
}

TEST_F(DmLib, OpenEndByEffect)
{
    // The flags say whose out point goes. A cut has only its from source, MAN and a key mixing in
    // run both, and a wipe ends on its to source. The audio source and the recorder are opened in
    // every row.
    struct Row {
        uint8_t eff, key;
        bool from_cleared, to_cleared, audio_cleared;
    } rows[] = {
        {DM_EFF_CUT, 0, true, false, true},
        {DM_EFF_MAN, 0, true, true, true},
        {DM_EFF_KEY, DM_KEY_MIX_IN, true, true, true},
        {DM_EFF_WIPE, 0, false, true, true},
    };
    for (const Row &r : rows) {
        // The row before has removed out points, so each effect starts from an empty edit and full
        // sources.
        dm_init_dmdata(dm());
        dm()->efftype.type = r.eff;
        dm()->efftype.keytype = r.key;
        dm()->efftype.fromsrc = LOGID_P1;
        dm()->efftype.tosrc = P2;
        dm()->audiosrc = P4;
        for (uint32_t id : {uint32_t(LOGID_R), uint32_t(LOGID_P1), P2, P4})
            full_source(id, kT0);
        dm_open_end(dm());
        EXPECT_EQ(dm_get_outpoint_stat(dm(), LOGID_R), 0) << int(r.eff);
        EXPECT_EQ(dm_get_outpoint_stat(dm(), LOGID_P1) == 0, r.from_cleared) << int(r.eff);
        EXPECT_EQ(dm_get_outpoint_stat(dm(), P2) == 0, r.to_cleared) << int(r.eff);
        EXPECT_EQ(dm_get_outpoint_stat(dm(), P4) == 0, r.audio_cleared) << int(r.eff);
        last_x_buf_unlock();
    }
    // A key fading out keeps everything; so does an effect not chosen.
    for (uint8_t eff : {uint8_t(DM_EFF_KEY), uint8_t(DM_EFF_DEFAULT)}) {
        dm_init_dmdata(dm());
        dm()->efftype.type = eff;
        // The key type matters only for the key; the second pass has no effect chosen and keeps
        // its out point for that reason.
        dm()->efftype.keytype = DM_KEY_FADE_OUT;
        full_source(LOGID_R, kT0);
        dm_open_end_branch(dm(), 0);
        EXPECT_EQ(dm_get_outpoint_stat(dm(), LOGID_R), DM_TCSTAT_SET) << int(eff);
    }
    // In the master/sub dialog the set goes through its own store.
    dm_init_dmdata(dm());
    full_source(LOGID_R, kT0);
    auto own = std::make_unique<DM_DATA>();
    dm_copy_dmdata(own.get(), dm());
    // The two sets differ by 5 seconds in R's in point, so the stored value tells which of them
    // went into the ring.
    dm_kit::in(own.get(), LOGID_R, kT0 + 5 * kSec); // the dialog's own set
    ms_ctrl_lst_x_dm_up(own.get());
    last_x_buf_unlock();
    keycode_set_dlg_step(29);
    dm_open_end(dm());
    // Has to stop the test here, because the next line reads at store_index - 1, which would be
    // outside the array for 0.
    ASSERT_GT(Last_x_buf.store_index, 0);
    EXPECT_EQ(Last_x_buf.tcdata[Last_x_buf.store_index - 1][LOGID_R].inpoint.pos.tcfield, kT0 + 5 * kSec);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, kT0); // the edit's own set stays
    // The dialog step is global and would send later stores through the dialog's set.
    keycode_set_dlg_step(0);
}

TEST_F(DmLib, OpenEndOfTheFromSource)
{
    dm()->efftype.type = DM_EFF_MIX;
    dm()->efftype.fromsrc = LOGID_P1;
    full_source(LOGID_P1, kT0);
    full_source(LOGID_R, kT0);
    dm_open_end_branch(dm(), 1);
    EXPECT_EQ(dm_get_outpoint_stat(dm(), LOGID_P1), 0);
    EXPECT_EQ(dm_get_outpoint_stat(dm(), LOGID_R), DM_TCSTAT_SET);
    // One store for the change above. The count must still be 1 at the end of the test, which
    // shows that none of the refused calls stored anything.
    EXPECT_EQ(Last_x_buf.store_index, 1);
    // A cut, MAN or key has no from open end; nor has a source without out point.
    for (uint8_t eff : {uint8_t(DM_EFF_CUT), uint8_t(DM_EFF_MAN), uint8_t(DM_EFF_KEY)}) {
        dm()->efftype.type = eff;
        // Gives P1 its out point back, since the first call removed it; without one the call would
        // have nothing to do and the check would prove nothing about the effect.
        full_source(LOGID_P1, kT0);
        dm_from_open_end(dm());
        EXPECT_EQ(dm_get_outpoint_stat(dm(), LOGID_P1), DM_TCSTAT_SET) << int(eff);
    }
    dm()->efftype.fromsrc = LOGID_PGM_MAX;
    dm()->efftype.type = DM_EFF_MIX;
    dm_from_open_end(dm());
    EXPECT_EQ(Last_x_buf.store_index, 1);
}

// ---------------------------------------------------------------- record checks

TEST_F(DmLib, PreReadSourcesAndPlayerSet)
{
    dm()->efftype.type = DM_EFF_CUT;
    dm()->efftype.fromsrc = LOGID_P1;
    dm()->efftype.tosrc = P2;
    dm()->audiosrc = P3;
    EXPECT_EQ(dm_chk_is_pre_read(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_chk_is_pre_read(dm(), P2), 0); // a cut has no to source
    EXPECT_EQ(dm_chk_is_pre_read(dm(), P3), 1);
    EXPECT_EQ(dm_chk_is_pre_read(dm(), P4), 0);
    // The sources are unchanged. P2 counts now because a wipe uses its to source.
    dm()->efftype.type = DM_EFF_WIPE;
    EXPECT_EQ(dm_chk_is_pre_read(dm(), P2), 1);
    // With preread at 2 even P4 counts, which the edit does not use, but LOGID_PGM_MAX, which
    // stands for no source, still does not.
    dm()->preread = 2;
    EXPECT_EQ(dm_chk_is_pre_read(dm(), P4), 1);
    EXPECT_EQ(dm_chk_is_pre_read(dm(), LOGID_PGM_MAX), 0);
    // All bits are set so that the mask shows: the low 13 bits, 0x1FFF, are left in the first
    // word, and the other two words are cleared.
    uint32_t set[3] = {~0u, 5, 6};
    lgid_sel_player(set);
    EXPECT_EQ(set[0], 0x1FFFu);
    EXPECT_EQ(set[1], 0u);
    EXPECT_EQ(set[2], 0u);
}

TEST_F(DmLib, DeviceTimecodeTypesOfAllPoints)
{
    sys_data_set_dev_tc_type(P3, TC_TYPE_25);
    // Ten hours are 10 * 3600 * 60 = 2160000 fields here. At 25 frames a second has 50 fields, so
    // the same clock time becomes 1800000.
    in(P3, 10 * 3600 * 60); // 10:00:00:00 at 30 frames
    out(P3, 10 * 3600 * 60 + kSec);
    dm_conv_dev_tctype(dm());
    EXPECT_EQ(dm_get_inpoint(dm(), P3)->tctype, TC_TYPE_25);
    EXPECT_EQ(dm_get_inpoint(dm(), P3)->tcfield, 10 * 3600 * 50);
    // The out point is one second later on the clock, which is 50 fields in the new type and no
    // longer 60.
    EXPECT_EQ(dm_get_outpoint(dm(), P3)->tcfield, 10 * 3600 * 50 + 50);
    // P2's device type was not changed, so its in point keeps the type it had.
    EXPECT_EQ(dm_get_inpoint(dm(), P2)->tctype, TC_TYPE_30ND);
}

} // namespace
