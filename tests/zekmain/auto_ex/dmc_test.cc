// Speed (DMC) events: which sources are registered while a plan is built,
// and the 0x8700 messages sent with its burst, compared whole on the link.
#include "tests/zekmain/support/track_kit.h"

namespace {

using track_kit::Bytes;
using track_kit::put16;
using track_kit::put32;

// The 23-byte video-process table of a source.
Bytes vproc_table(const VPROCDATA &v)
{
    // The order and widths here are those of the message, not of VPROCDATA's use elsewhere: stup,
    // h and hue take one byte, the other ten fields two, which gives 3 + 20 = 23. Negative values
    // go out in two's complement, so a hue of -30 becomes 0xE2.
    Bytes b;
    put16(b, v.valid);
    put16(b, uint16_t(v.video));
    put16(b, uint16_t(v.chroma));
    b.push_back(uint8_t(v.stup));
    b.push_back(uint8_t(v.h));
    put16(b, uint16_t(v.sc));
    b.push_back(uint8_t(v.hue));
    put16(b, uint16_t(v.hdy));
    put16(b, uint16_t(v.hdpb));
    put16(b, uint16_t(v.hdpr));
    put16(b, uint16_t(v.hdfn));
    put16(b, uint16_t(v.hdsy));
    put16(b, uint16_t(v.hdstup));
    return b;
}

// The fields stand in message order: type, time, speed. DMCEVT takes them as speed, time, type, so
// events() has to turn them round.
struct Ev {
    uint8_t type;
    int32_t time, spd;
};

// One whole 0x8700 message as the panel receives it.
Bytes dmc_msg(uint8_t id, const VPROCDATA &v, const std::vector<Ev> &evts)
{
    // Without events the message is 27 bytes: 2 for the code, 1 for the id, 23 for the table and 1
    // for the count. Each event adds 9, one byte of type and two 32-bit values.
    Bytes b{0x87, 0x00, id};
    track_kit::append(b, vproc_table(v));
    b.push_back(uint8_t(evts.size()));
    for (const Ev &e : evts) {
        b.push_back(e.type);
        put32(b, uint32_t(e.time));
        put32(b, uint32_t(e.spd));
    }
    return b;
}

class AutoExDmc : public track_kit::Track {
protected:
    // Builds an edit by hand with no source in use: everything is zeroed, then each source slot
    // gets LOGID_PGM_MAX as its "none" id. The ids must be set after the memset, which would wipe
    // them. A test fills in just the slots it needs.
    AutoExDmc()
    {
        std::memset(dc_.get(), 0, sizeof(DC_DATA));
        DC_BKG &g = dc_->bkg;
        g.rec.id = LOGID_R;
        g.aroll.id = g.broll.id = g.audio.id = LOGID_PGM_MAX;
        for (DC_SRC &c : g.croll)
            c.id = LOGID_PGM_MAX;
        for (DC_SRC &m : g.mltrec)
            m.id = LOGID_PGM_MAX;
        g.eff_typ = DM_EFF_CUT;
    }
    // The registration lives outside the fixture, as ax_send_dmc_ev() takes no argument and still
    // finds it. The reset keeps it from reaching the next test.
    ~AutoExDmc() override { ax_track_reset(); }

    static void events(DC_SRC &s, const std::vector<Ev> &evts)
    {
        // Entries are written from index 0 and the rest keep their contents, zero after the
        // constructor. The list must fit into dmcevt.
        for (size_t i = 0; i < evts.size(); ++i)
            s.dmcevt[i] = DMCEVT{evts[i].spd, evts[i].time, evts[i].type};
    }
    // The part defaults to AX_PART_TRANS so that a test can see whether ax_make_dmc_ev_info()
    // changes it to AX_PART_IN. The record points at dc_ itself, so the edit must be filled in
    // before that call.
    AX_SRC_DATA source(uint8_t kind = AX_EDIT_REC, uint8_t part = AX_PART_TRANS)
    {
        AX_SRC_DATA s{};
        s.edit = kind;
        s.part = part;
        s.p_setup = setup();
        s.p_init = init();
        s.p_aux = aux();
        s.p_dc = dc_.get();
        return s;
    }
    // The 0x8700 messages on the link.
    std::vector<Bytes> sent()
    {
        // The size is checked before the two code bytes are read, as other packets may be shorter.
        // Tests that call this repeatedly count only the messages sent since the previous call.
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x87 && p.data[1] == 0x00)
                out.push_back(p.data);
        return out;
    }

    std::unique_ptr<DC_DATA> dc_ = std::make_unique<DC_DATA>();
};

TEST_F(AutoExDmc, MoreThan36SourcesRegister36AndLogTheRest)
{
    DC_BKG &g = dc_->bkg;
    g.aroll.id = LOGID_P1;
    events(g.aroll, {{1, 0, 500}});
    // The A roll and the C rolls 2 to 40 make 40 sources. The A roll is registered first and the C
    // rolls follow by rising index, so ids 1 to 36 fit and 37 to 40 are logged.
    for (uint32_t j = 2; j <= 40; ++j) {
        g.croll[j].id = uint8_t(j);
        events(g.croll[j], {{1, int32_t(j), 1500}});
    }
    AX_SRC_DATA s = source();
    testing::internal::CaptureStderr();
    ax_make_dmc_ev_info(&s);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[ax_make_dmc_ev_src_info] more than 36 sources, id 37 left out\n"
                   "[ax_make_dmc_ev_src_info] more than 36 sources, id 38 left out\n"
                   "[ax_make_dmc_ev_src_info] more than 36 sources, id 39 left out\n"
                   "[ax_make_dmc_ev_src_info] more than 36 sources, id 40 left out\n");
    EXPECT_TRUE(s.evt_bit & AX_EVT_DMC);
    // The source started at AX_PART_TRANS: registered speed events move the plan back to the in
    // point.
    EXPECT_EQ(s.part, AX_PART_IN);
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    const std::vector<Bytes> msgs = sent();
    ASSERT_EQ(msgs.size(), 36u);
    EXPECT_EQ(msgs[0], dmc_msg(1, VPROCDATA{}, {{1, 0, 500}}));
    EXPECT_EQ(msgs[35], dmc_msg(36, VPROCDATA{}, {{1, 36, 1500}}));
}

TEST_F(AutoExDmc, MessageCarriesTheVideoProcessTableAndTheEvents)
{
    DC_BKG &g = dc_->bkg;
    // A player records; the recorder R plays as the A roll (sent as R1).
    g.rec.id = 5;
    g.aroll.id = LOGID_R;
    VPROCDATA v{};
    v.valid = 0x00FF;
    v.hdy = 23168;
    v.hdpb = 1000;
    v.hdpr = 2000;
    v.hdstup = -42;
    v.video = 12000;
    v.chroma = 11000;
    v.sc = 7;
    v.hdfn = 8;
    v.hdsy = 9;
    v.hue = -30;
    v.stup = 42;
    v.h = -1;
    g.aroll.vproc = v;
    events(g.aroll, {{1, 0, 500}, {2, 120, -1000}, {4, 240, 0}});
    AX_SRC_DATA s = source();
    ax_make_dmc_ev_info(&s);
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    const std::vector<Bytes> msgs = sent();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], dmc_msg(73, v, {{1, 0, 500}, {2, 120, -1000}, {4, 240, 0}}));
    EXPECT_EQ(msgs[0].size(), 2u + 25 + 9 * 3);
    // The expected message is built with vproc_table(), so the helper itself is held against
    // literal bytes: hdy 23168 is 0x5A80 and hdstup -42 is 0xFFD6.
    EXPECT_EQ(vproc_table(v), (Bytes{0x00, 0xFF, 0x2E, 0xE0, 0x2A, 0xF8, 0x2A, 0xFF, 0x00, 0x07, 0xE2, 0x5A, 0x80, 0x03,
                                     0xE8, 0x07, 0xD0, 0x00, 0x08, 0x00, 0x09, 0xFF, 0xD6}));
}

TEST_F(AutoExDmc, EventsBeforeANegativeSplitInAreNotSent)
{
    DC_BKG &g = dc_->bkg;
    g.split.info[0].type = 3;
    g.split.info[0].dur = -20;
    g.aroll.id = LOGID_P1;
    // The split of -20 sets the threshold, and it is inclusive: the event at -40 is dropped, the
    // one at -20 stays, and the count byte says 2.
    events(g.aroll, {{1, -40, 500}, {2, -20, 800}, {1, 100, 1000}});
    AX_SRC_DATA s = source();
    ax_make_dmc_ev_info(&s);
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    const std::vector<Bytes> msgs = sent();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], dmc_msg(1, VPROCDATA{}, {{2, -20, 800}, {1, 100, 1000}}));
}

TEST_F(AutoExDmc, AVideoProcessWithoutEventsSendsATableAndNoEvents)
{
    DC_BKG &g = dc_->bkg;
    g.aroll.id = LOGID_P1;
    // A nonzero valid mask is enough to register the source, even when no event is left to send.
    g.aroll.vproc.valid = 0x11;
    g.aroll.vproc.hdy = 2000;
    g.aroll.vproc.video = 1000;
    // An event before the threshold does not count either.
    g.split.info[0].dur = -20;
    events(g.aroll, {{1, -40, 500}});
    AX_SRC_DATA s = source(AX_EDIT_REC, AX_PART_TRANS);
    ax_make_dmc_ev_info(&s);
    // Registered for its table alone: the plan keeps its part.
    EXPECT_TRUE(s.evt_bit & AX_EVT_DMC);
    EXPECT_EQ(s.part, AX_PART_TRANS);
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    const std::vector<Bytes> msgs = sent();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], dmc_msg(1, g.aroll.vproc, {}));
    EXPECT_EQ(msgs[0].size(), 2u + 25);
}

TEST_F(AutoExDmc, BRollEventsShiftByTheARollOrTheKeyDelay)
{
    struct Row {
        uint8_t eff, keytype;
        int32_t shift;
    };
    // A mix shifts the B roll by the A roll's 150 fields, so its events at 0 and 30 go out at 150
    // and 180. A key that wipes in shifts by the key delay, giving 60 and 90. A key cut out and
    // DM_EFF_MAN shift nothing. Duration and delay are set in each row, so taking the wrong one
    // shows up in the times.
    for (const Row &r : {Row{DM_EFF_MIX, 0, 150}, Row{DM_EFF_KEY, DM_KEY_WIPE_IN, 60}, Row{DM_EFF_KEY, DM_KEY_CUT_OUT, 0},
                         Row{DM_EFF_MAN, 0, 0}}) {
        DC_BKG &g = dc_->bkg;
        g.eff_typ = r.eff;
        g.key.type = r.keytype;
        g.key.delay = 60;
        g.aroll.id = LOGID_P1;
        g.aroll.time.dur = 150;
        g.broll.id = 2;
        events(g.broll, {{1, 0, 500}, {1, 30, 700}});
        AX_SRC_DATA s = source();
        ax_make_dmc_ev_info(&s);
        ASSERT_EQ(ax_send_dmc_ev(), 0);
        const std::vector<Bytes> msgs = sent();
        // The A roll has neither events nor a table, so only the B roll sends a message.
        ASSERT_EQ(msgs.size(), 1u) << int(r.eff);
        EXPECT_EQ(msgs[0], dmc_msg(2, VPROCDATA{}, {{1, r.shift, 500}, {1, 30 + r.shift, 700}})) << int(r.eff);
    }
}

TEST_F(AutoExDmc, SourcesThatAreNotRegistered)
{
    DC_BKG &g = dc_->bkg;
    g.rec.id = 3;
    // The recorder as a source, a player synchronised at grade 5, an effects
    // processor while its control is off; the audio source P2 is registered.
    g.aroll.id = 3;
    events(g.aroll, {{1, 0, 500}});
    use(4, 4, 0, 0, SERIAL_PORT_VTR, track_kit::kDevType, 5);
    g.croll[4].id = 4;
    events(g.croll[4], {{1, 0, 500}});
    g.croll[LOGID_VQE1].id = LOGID_VQE1;
    events(g.croll[LOGID_VQE1], {{1, 0, 500}});
    // The setting is inverted: 1 switches the control of the effects processor off, and 0 further
    // down switches it on.
    zek_setup_set_vqe_control(setup(), 1);
    g.audio.id = 2;
    events(g.audio, {{3, 10, 0}});
    AX_SRC_DATA s = source();
    ax_make_dmc_ev_info(&s);
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    std::vector<Bytes> msgs = sent();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], dmc_msg(2, VPROCDATA{}, {{3, 10, 0}}));
    // A switcher preview takes no player; with its control on, the effects
    // processor is registered.
    zek_setup_set_vqe_control(setup(), 0);
    // The audio source still has its event, so its absence from the second burst shows both that
    // players are skipped and that the new call replaced the earlier registration.
    s = source(AX_EDIT_SW_PVW);
    ax_make_dmc_ev_info(&s);
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    msgs = sent();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], dmc_msg(LOGID_VQE1, VPROCDATA{}, {{1, 0, 500}}));
}

TEST_F(AutoExDmc, NoRegistrationForRecorderPreviewReviewAndSyncPlay)
{
    DC_BKG &g = dc_->bkg;
    g.aroll.id = LOGID_P1;
    events(g.aroll, {{1, 0, 500}});
    for (uint8_t kind : {AX_EDIT_R_PVW, AX_EDIT_RVW, AX_EDIT_SYNC_PLAY}) {
        AX_SRC_DATA s = source(AX_EDIT_REC);
        // Without this earlier registration the empty link would prove little; with it, the next
        // call must also drop what was registered before.
        ax_make_dmc_ev_info(&s); // a registration of an earlier plan
        s = source(kind);
        ax_make_dmc_ev_info(&s);
        EXPECT_FALSE(s.evt_bit & AX_EVT_DMC) << int(kind);
        ASSERT_EQ(ax_send_dmc_ev(), 0);
        EXPECT_TRUE(sent().empty()) << int(kind);
    }
}

TEST_F(AutoExDmc, TheResetForgetsTheRegistration)
{
    DC_BKG &g = dc_->bkg;
    g.aroll.id = LOGID_P1;
    events(g.aroll, {{1, 0, 500}});
    AX_SRC_DATA s = source();
    ax_make_dmc_ev_info(&s);
    ax_track_reset();
    // With nothing registered the send still returns 0: an empty burst counts as success.
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    EXPECT_TRUE(sent().empty());
}

// Unlike the tests above, this one does not fill dc_ by hand: the event is stored through the data
// manager, the edit is checked, and ax_create_src_data() does the registering.
TEST_F(AutoExDmc, TheCheckedEditsSpeedEventsRegisterThroughTheSourceRecord)
{
    use(LOGID_R, 0);
    use(LOGID_P1, 1);
    in(LOGID_R, kT0);
    out(LOGID_R, kT0 + 10 * kSec);
    in(LOGID_P1, kT0 + 20 * kSec);
    uint8_t why = 0;
    // The initialiser runs speed, time, type, so this is speed 750 at field 60; the message below
    // carries the same event as type 1, time 60, speed 750.
    DMCEVT ev{750, 60, DM_DMCEVT_TYP_STEP};
    ASSERT_NE(dm_dmcevt_str(dm(), &ev, LOGID_P1, &why), 255);
    check();
    AX_SRC_DATA s{};
    ax_create_src_data(&s, AX_EDIT_REC);
    EXPECT_TRUE(s.evt_bit & AX_EVT_DMC);
    ASSERT_EQ(ax_send_dmc_ev(), 0);
    const std::vector<Bytes> msgs = sent();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], dmc_msg(1, VPROCDATA{}, {{1, 60, 750}}));
}

} // namespace
