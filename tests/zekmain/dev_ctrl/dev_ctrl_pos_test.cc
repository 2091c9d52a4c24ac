// Positions of a device for go to, cue-up and sync play: in and out from the
// checked edit or the edit record, the recorders' port offsets, the
// transition rules of A/B-roll effects and keys (at the sources' variable
// speeds), the scratch pad and the sync-play shifts.
#include "tests/zekmain/support/devctrl_kit.h"

namespace {

using namespace devctrl_kit;

class DevCtrlPos : public DevEnv {
protected:
    // R from 01:00:00:00 for ten seconds, P1 from 1000.
    static void cut()
    {
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, 1000);
    }
    static int at(DEV_CTRL_GET_POS f, uint32_t id, TCPOS *out, bool with_dc = true)
    {
        return f(out, id, dm(), with_dc ? dc() : nullptr);
    }
};

TEST_F(DevCtrlPos, TablesHoldThePositionFunctions)
{
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[0], &dev_ctrl_get_inpos);
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[1], &dev_ctrl_get_outpos);
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[2], &dev_ctrl_get_transpos);
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[3], &dev_ctrl_get_scrpdpos);
    EXPECT_EQ(Dev_Ctrl_Get_Sync[0], &dev_ctrl_get_sync_inpos);
    EXPECT_EQ(Dev_Ctrl_Get_Sync[1], &dev_ctrl_get_sync_outpos);
    EXPECT_EQ(Dev_Ctrl_Get_Sync[2], &dev_ctrl_get_transpos);
    EXPECT_EQ(Dev_Ctrl_Get_Sync[3], &dev_ctrl_get_scrpdpos);
}

TEST_F(DevCtrlPos, InAndOutFromTheCheckedEditOrTheRecord)
{
    cut();
    in(P4, 7000); // not part of the edit
    check();
    TCPOS p{};
    ASSERT_EQ(at(dev_ctrl_get_inpos, LOGID_P1, &p), 1);
    EXPECT_EQ(p.tcfield, 1000);
    ASSERT_EQ(at(dev_ctrl_get_outpos, LOGID_P1, &p), 1);
    EXPECT_EQ(p.tcfield, 1000 + 10 * kSec);
    // A source of the edit without the point has none, even with a DM value.
    dc()->bkg.aroll.time.set_map &= ~DC_MASK_OUT;
    EXPECT_EQ(at(dev_ctrl_get_outpos, LOGID_P1, &p), 0);
    EXPECT_EQ(p.tcfield, -1);
    // An id the edit does not use takes the record's point.
    ASSERT_EQ(at(dev_ctrl_get_inpos, P4, &p), 1);
    EXPECT_EQ(p.tcfield, 7000);
    EXPECT_EQ(at(dev_ctrl_get_outpos, P4, &p), 0);
    // Without the checked edit every id takes the record's point.
    ASSERT_EQ(at(dev_ctrl_get_outpos, LOGID_P1, &p, false), 0);
    ASSERT_EQ(at(dev_ctrl_get_inpos, LOGID_P1, &p, false), 1);
    EXPECT_EQ(p.tcfield, 1000);
}

// R2's port offset 00:00:12:00 against R1's 00:00:10:00: two seconds later.
TEST_F(DevCtrlPos, GoToOnR2WithOffsetsGivesItsInPointPlusTwoSeconds)
{
    assign(R1, 10);
    assign(R2, 11);
    offset(10, 10 * kSec);
    offset(11, 12 * kSec);
    cut();
    check();
    TCPOS p{};
    ASSERT_EQ(Dev_Ctrl_Get_GoTo[0](&p, R2, dm(), dc()), 1);
    EXPECT_EQ(p.tcfield, kT0 + 2 * kSec);
    ASSERT_EQ(Dev_Ctrl_Get_GoTo[0](&p, R1, dm(), dc()), 1);
    EXPECT_EQ(p.tcfield, kT0);
    ASSERT_EQ(Dev_Ctrl_Get_GoTo[1](&p, R2, dm(), dc()), 1);
    EXPECT_EQ(p.tcfield, kT0 + 12 * kSec);
    // R3 has no port, and without R1's port no recorder has a position.
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[0](&p, R3, dm(), dc()), 0);
    EXPECT_EQ(p.tcfield, -1);
    zek_init_set_logical_id(init(), 78, 10);
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[0](&p, R2, dm(), dc()), 0);
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[0](&p, LOGID_R, dm(), dc()), 0);
    // Players do not move by offsets.
    EXPECT_EQ(Dev_Ctrl_Get_GoTo[0](&p, LOGID_P1, dm(), dc()), 1);
}

TEST_F(DevCtrlPos, TransitionOfAMix)
{
    dm()->efftype.type = DM_EFF_MIX;
    dm()->efftype.tosrc = P2;
    dm_kit::trans(dm(), 30);
    cut();
    dur(LOGID_P1, 4 * kSec); // the transition four seconds into the edit
    in(P2, 5000);
    in(P3, 8000);
    dm_tgl_csrc(dm(), P3, DM_CSRC);
    for (uint8_t base : {uint8_t(0), uint8_t(1)}) {
        dm()->effbase = base;
        const DC_DATA *c = check();
        const int32_t h = base == 1 ? 15 : 0;
        const int32_t a_dur = c->bkg.aroll.time.dur;
        ASSERT_EQ(a_dur, 4 * kSec);
        TCPOS p{};
        ASSERT_EQ(at(dev_ctrl_get_transpos, LOGID_P1, &p), 1);
        EXPECT_EQ(p.tcfield, c->bkg.aroll.time.out - h) << int(base); // A leaves
        ASSERT_EQ(at(dev_ctrl_get_transpos, P2, &p), 1);
        EXPECT_EQ(p.tcfield, 5000 - h) << int(base); // B enters
        ASSERT_EQ(at(dev_ctrl_get_transpos, P3, &p), 1);
        EXPECT_EQ(p.tcfield, 8000 + a_dur - h) << int(base); // the others run on
        // The recorder is one of the others.
        ASSERT_EQ(at(dev_ctrl_get_transpos, LOGID_R, &p), 0); // R1 has no port
        assign(R1, 3);
        ASSERT_EQ(at(dev_ctrl_get_transpos, LOGID_R, &p), 1);
        EXPECT_EQ(p.tcfield, kT0 + a_dur - h) << int(base);
        zek_init_set_logical_id(init(), 78, 3);
        // Without the checked edit or a source of it: none.
        EXPECT_EQ(at(dev_ctrl_get_transpos, P2, &p, false), 0);
        EXPECT_EQ(at(dev_ctrl_get_transpos, P4, &p), 0);
    }
}

// Key transitions take the record-time key delay, key-source duration and
// key transition to each source's tape at its variable speed.
TEST_F(DevCtrlPos, TransitionOfAKeyAtVariableSpeed)
{
    struct Speed {
        int32_t d, speed, tape;
    } speeds[] = {
        {300, 500, 150}, {300, 1000, 300}, {300, 1500, 450},
        {301, 500, 150}, {301, 1000, 300}, {301, 1500, 450}, // an odd result moves toward zero
        {301, 0, 301},                                      // no variable speed: as entered
    };
    for (const Speed &s : speeds) {
        dm_init_dmdata(dm());
        dm()->efftype.type = DM_EFF_KEY;
        dm()->efftype.keytype = DM_KEY_MIX_IN;
        dm()->efftype.fromsrc = LOGID_P1;
        dm()->efftype.tosrc = P2;
        dm_kit::trans(dm(), 20);
        dm_kit::keydly(dm(), s.d);
        cut();
        in(P2, 5000);
        in(P3, 8000);
        dm_tgl_csrc(dm(), P3, DM_CSRC);
        if (s.speed != 0) {
            dm_kit::speed(dm(), LOGID_P1, s.speed);
            dm_kit::speed(dm(), P3, s.speed);
        }
        check();
        ASSERT_EQ(dm_get_keydly(dm())->tcfield, s.d);
        TCPOS p{};
        ASSERT_EQ(at(dev_ctrl_get_transpos, LOGID_P1, &p), 1);
        EXPECT_EQ(p.tcfield, 1000 + s.tape) << s.d << "@" << s.speed;
        ASSERT_EQ(at(dev_ctrl_get_transpos, P2, &p), 1);
        EXPECT_EQ(p.tcfield, 5000) << s.d << "@" << s.speed;
        ASSERT_EQ(at(dev_ctrl_get_transpos, P3, &p), 1);
        EXPECT_EQ(p.tcfield, 8000 + s.tape) << s.d << "@" << s.speed;
    }
}

TEST_F(DevCtrlPos, TransitionOfEveryKeyKind)
{
    struct Row {
        uint8_t key;
        int32_t a, b, other; // expected offsets from the in points, or from the out points
        bool from_out;
    };
    for (const Row &r : {Row{DM_KEY_CUT_IN, 120, 0, 120, false}, Row{DM_KEY_WIPE_IN, 120, 0, 120, false},
                         Row{DM_KEY_FADE_IN, 0, 0, 0, false}, Row{DM_KEY_MIX_OUT, -1, 0, -1, false},
                         Row{DM_KEY_FADE_OUT, 0, 0, -20, true}}) {
        dm_init_dmdata(dm());
        dm()->efftype.type = DM_EFF_KEY;
        dm()->efftype.keytype = r.key;
        dm()->efftype.fromsrc = LOGID_P1;
        dm()->efftype.tosrc = P2;
        dm_kit::trans(dm(), 20);
        dm_kit::keydly(dm(), 120);
        cut();
        in(P2, 5000);
        in(P3, 8000);
        dm_tgl_csrc(dm(), P3, DM_CSRC);
        const DC_DATA *c = check();
        const DC_BKG &b = c->bkg;
        // Key out: the key source's duration, when it has one.
        const int32_t bdur = (b.broll.time.set_map & DC_MASK_DUR) ? b.broll.time.dur : 0;
        const int32_t a = r.a == -1 ? bdur : r.a, other = r.other == -1 ? bdur : r.other;
        TCPOS p{};
        ASSERT_EQ(at(dev_ctrl_get_transpos, LOGID_P1, &p), 1) << int(r.key);
        EXPECT_EQ(p.tcfield, (r.from_out ? b.aroll.time.out : 1000) + a) << int(r.key);
        ASSERT_EQ(at(dev_ctrl_get_transpos, P2, &p), 1) << int(r.key);
        EXPECT_EQ(p.tcfield, (r.from_out ? b.broll.time.out : 5000) + r.b) << int(r.key);
        ASSERT_EQ(at(dev_ctrl_get_transpos, P3, &p), 1) << int(r.key);
        EXPECT_EQ(p.tcfield, (r.from_out ? b.croll[P3].time.out : 8000) + other) << int(r.key);
    }
}

TEST_F(DevCtrlPos, ScratchPadPositions)
{
    cut();
    check();
    struct Row {
        const char *entry;
        int answer;
        int32_t fields;
    } rows[] = {
        {"+100", 1, 1000 + kSec},   // one second after the in point
        {"-F10", 1, 1000 - 20},     // ten frames before
        {"10000000", 1, 2160000},   // a time of the device's type
        {"F25", 1, 50},             // frames as a time
        {"", 0, -1},                // nothing typed
        {"1.5", 0, -1},             // a decimal point
        {"199", 0, -1},             // frame 99
        {"+25000000", 0, -1},
    };
    for (const Row &r : rows) {
        enter(r.entry);
        TCPOS p{};
        EXPECT_EQ(at(dev_ctrl_get_scrpdpos, LOGID_P1, &p), r.answer) << r.entry;
        EXPECT_EQ(p.tcfield, r.fields) << r.entry;
    }
    // Only with the checked edit; a signed entry needs an in point.
    enter("+100");
    TCPOS p{};
    EXPECT_EQ(at(dev_ctrl_get_scrpdpos, LOGID_P1, &p, false), 0);
    EXPECT_EQ(at(dev_ctrl_get_scrpdpos, P4, &p), 0);
    // The device's own timecode type.
    sys_data_set_dev_tc_type(P4, TC_TYPE_25);
    enter("10000000");
    ASSERT_EQ(at(dev_ctrl_get_scrpdpos, P4, &p), 1);
    EXPECT_EQ(p.tcfield, 10 * 3600 * 50);
    EXPECT_EQ(p.tctype, TC_TYPE_25);
}

TEST_F(DevCtrlPos, SyncPlayShiftsTheRollsOfATransition)
{
    dm()->efftype.type = DM_EFF_MIX;
    dm()->efftype.tosrc = P2;
    dm_kit::trans(dm(), 30);
    cut();
    dur(LOGID_P1, 4 * kSec);
    in(P2, 5000);
    const DC_DATA *c = check();
    const int32_t a_dur = c->bkg.aroll.time.dur, b_dur = c->bkg.broll.time.dur;
    ASSERT_EQ(a_dur, 4 * kSec);
    ASSERT_GT(b_dur, 0);
    TCPOS p{};
    ASSERT_EQ(at(dev_ctrl_get_sync_inpos, P2, &p), 1);
    EXPECT_EQ(p.tcfield, 5000 - a_dur);
    ASSERT_EQ(at(dev_ctrl_get_sync_inpos, LOGID_P1, &p), 1);
    EXPECT_EQ(p.tcfield, 1000);
    ASSERT_EQ(at(dev_ctrl_get_sync_outpos, LOGID_P1, &p), 1);
    EXPECT_EQ(p.tcfield, c->bkg.aroll.time.out + b_dur);
    ASSERT_EQ(at(dev_ctrl_get_sync_outpos, P2, &p), 1);
    EXPECT_EQ(p.tcfield, c->bkg.broll.time.out);
    // A cut has no transition: the plain points.
    dm()->efftype.type = DM_EFF_CUT;
    check();
    ASSERT_EQ(at(dev_ctrl_get_sync_outpos, LOGID_P1, &p), 1);
    EXPECT_EQ(p.tcfield, dc()->bkg.aroll.time.out);
}

} // namespace
