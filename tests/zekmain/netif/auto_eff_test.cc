// Automatic effect data of MIX and WIPE after a CUT or a KEY, over fixture
// lists, and the marked key delay.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/zekmain/support/effect_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/netif/pip_recv.h"

namespace {

using namespace effect_kit;

class AutoEff : public Eff {
protected:
    void SetUp() override
    {
        Eff::SetUp();
        reels();
    }
    // The reels of R and P1-P20 as the list's edits name them.
    static void reels()
    {
        for (uint32_t id = 0; id <= LOGID_AUX8; ++id) {
            char name[8];
            std::snprintf(name, sizeof name, "RL%02u", id);
            zek_auxsetup_set_reel_name(aux(), name, static_cast<int32_t>(id));
            uint8_t r[7] = {};
            std::memcpy(r, name, 4);
            dm_set_reel(dm(), id, r);
        }
    }
    void store_dc(DC_DATA *dc) { ASSERT_EQ(lm_storeEdit(edl(), dc, LM_EDITNO_LAST), 0); }
    // Previous edit 1: a cut from P1, recorder from kT0 for ten seconds.
    void prev_cut(uint8_t type = DM_EFF_CUT)
    {
        if (type == DM_EFF_CUT) {
            auto dc = lm_kit::cut_dc(1, kT0, 10 * kSec);
            store_dc(dc.get());
            return;
        }
        // MAN and KEY: from P1 with P2 as the second source.
        prev_mix(type);
    }
    // Previous edit 1: a mix from P1 (five seconds) to P2, recorder from
    // kT0 for ten seconds.
    void prev_mix(uint8_t type = DM_EFF_MIX)
    {
        auto dc = lm_kit::cut_dc(1, kT0, 10 * kSec);
        dc->bkg.eff_typ = type;
        dc->bkg.tran.type = 1;
        dc->bkg.tran.rate = 30;
        dc->bkg.aroll.time.dur = 5 * kSec;
        dc->bkg.aroll.time.out = dc->bkg.aroll.time.in + 5 * kSec;
        lm_kit::source(&dc->bkg.broll, 2, 5000, 5 * kSec);
        store_dc(dc.get());
    }
    // The new page: recorder IN at kT0 + offset, effect type and from source.
    void page(int32_t offset, uint8_t type, LOGID f)
    {
        dm_set_efftype(dm(), type);
        dm_set_fromsrc(dm(), f);
        dm_set_tosrc(dm(), kNone);
        in(LOGID_R, kT0 + offset);
    }
};

struct AutoRow {
    const char *name;
    int prev; // 0 cut, 1 mix, 6 MAN, 7 KEY
    int32_t offset;
    uint8_t dm_type;
    LOGID dm_from;
    uint16_t key;
    LOGID want_from, want_to;
};

TEST_F(AutoEff, SourcesComeFromThePreviousEdit)
{
    const AutoRow rows[] = {
        {"cut inside the previous cut", 0, 5 * kSec, DM_EFF_CUT, 3, DMK_MIX, 1, 3},
        {"cut at the previous IN", 0, 0, DM_EFF_CUT, 3, DMK_WIPE, 1, 3},
        {"cut at the previous OUT", 0, 10 * kSec, DM_EFF_CUT, 3, DMK_MIX, 1, 3},
        {"cut after the previous OUT: nothing", 0, 11 * kSec, DM_EFF_CUT, 3, DMK_MIX, 3, kNone},
        {"same source both sides: to none", 0, 5 * kSec, DM_EFF_CUT, 1, DMK_MIX, 1, kNone},
        {"previous mix, from part", 1, 2 * kSec, DM_EFF_CUT, 3, DMK_MIX, 1, 3},
        {"previous mix, to part", 1, 7 * kSec, DM_EFF_CUT, 3, DMK_MIX, 2, 3},
        {"previous mix, before its IN: nothing", 1, -kSec, DM_EFF_CUT, 3, DMK_MIX, 3, kNone},
        {"previous MAN in the cut variant", 6, 5 * kSec, DM_EFF_CUT, 3, DMK_MIX, 1, 3},
        {"previous KEY in the cut variant", 7, 5 * kSec, DM_EFF_CUT, 3, DMK_MIX, 1, 3},
        {"key after a previous cut", 0, 5 * kSec, DM_EFF_KEY, 3, DMK_MIX, 1, 3},
        {"key after a previous mix", 1, 7 * kSec, DM_EFF_KEY, 3, DMK_WIPE, 2, 3},
        {"key after a previous MAN keeps its own from", 6, 5 * kSec, DM_EFF_KEY, 3, DMK_MIX, 3, kNone},
        {"key after a previous KEY keeps its own from", 7, 5 * kSec, DM_EFF_KEY, 3, DMK_MIX, 3, kNone},
    };
    for (const AutoRow &r : rows) {
        SCOPED_TRACE(r.name);
        lm_initEditList(list_.buf.data(), list_.buf.size());
        lo_intUseEdl(list_.l);
        dm_init_dmdata(dm());
        reels();
        keycode_init_dlg();
        if (r.prev == 1)
            prev_mix();
        else
            prev_cut(r.prev == 0 ? uint8_t(DM_EFF_CUT) : uint8_t(r.prev));
        page(r.offset, r.dm_type, r.dm_from);
        key(r.key);
        EXPECT_EQ(from(), r.want_from);
        EXPECT_EQ(to(), r.want_to);
        EXPECT_EQ(eff(), r.key == DMK_MIX ? DM_EFF_MIX : DM_EFF_WIPE);
    }
}

TEST_F(AutoEff, TheFoundSourceGetsItsTimeTrackedInPoint)
{
    prev_cut();
    page(5 * kSec, DM_EFF_CUT, 3);
    key(DMK_MIX);
    ASSERT_EQ(from(), 1u);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), 1), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), 1), 0);
    // The previous edit played P1 from field 1000: five seconds later.
    EXPECT_EQ(dm_get_inpoint(dm(), 1)->tcfield, 1000 + 5 * kSec);
    EXPECT_EQ(dm_get_time_track_spd(dm(), 1), 1000);
}

TEST_F(AutoEff, ASourceWithAnInPointKeepsIt)
{
    prev_cut();
    page(5 * kSec, DM_EFF_CUT, 3);
    in(1, 4321);
    key(DMK_MIX);
    ASSERT_EQ(from(), 1u);
    EXPECT_EQ(dm_get_inpoint(dm(), 1)->tcfield, 4321);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), 1), DM_TCSTAT_SET);
}

TEST_F(AutoEff, NothingWithoutTheRecorderInOrWithAnotherRecorder)
{
    prev_cut();
    dm_set_efftype(dm(), DM_EFF_CUT);
    dm_set_fromsrc(dm(), 3);
    key(DMK_MIX); // no recorder IN
    EXPECT_EQ(from(), 3u);
    EXPECT_EQ(to(), kNone);
    keycode_init_dlg();
    page(5 * kSec, DM_EFF_CUT, 3);
    dm_set_rec(dm(), 2);
    key(DMK_MIX);
    EXPECT_EQ(from(), 3u);
    EXPECT_EQ(to(), kNone);
}

TEST_F(AutoEff, WithoutAutoOnlyTheTypeChanges)
{
    prev_cut();
    page(5 * kSec, DM_EFF_CUT, 3);
    auto_eff_data_set(0, dm(), DM_EFF_WIPE);
    EXPECT_EQ(eff(), DM_EFF_WIPE);
    EXPECT_EQ(from(), 3u);
    dm_set_efftype(dm(), DM_EFF_KEY);
    dm_set_tosrc(dm(), 2);
    auto_eff_data_set(0, dm(), DM_EFF_MIX);
    EXPECT_EQ(eff(), DM_EFF_MIX);
    EXPECT_EQ(to(), kNone); // the key variant drops the to source first
}

TEST_F(AutoEff, AnUnmountedSourceMustMatchAReelNameOfTheEdit)
{
    auto dc = lm_kit::cut_dc(1, kT0, 10 * kSec);
    dc->bkg.aroll.id = LOGID_UNMNT1;
    std::snprintf(dc->bkg.aroll.reel, sizeof dc->bkg.aroll.reel, "UNA");
    store_dc(dc.get());
    const uint8_t una[7] = {'U', 'N', 'A', 0, 0, 0, 0};
    const uint8_t unb[7] = {'U', 'N', 'B', 0, 0, 0, 0};
    // The DM holds UNB in its first unmounted slot and UNA in its second.
    dm_set_reel(dm(), LOGID_UNMNT1, unb);
    dm_set_reel(dm(), LOGID_UNMNT1 + 1, una);
    page(5 * kSec, DM_EFF_CUT, 3);
    key(DMK_MIX);
    EXPECT_EQ(from(), LOGID_UNMNT1 + 1);
    EXPECT_EQ(to(), 3u);

    // No slot holds the reel: nothing.
    keycode_init_dlg();
    dm_set_reel(dm(), LOGID_UNMNT1 + 1, unb);
    page(5 * kSec, DM_EFF_CUT, 3);
    key(DMK_MIX);
    EXPECT_EQ(from(), 3u);
    EXPECT_EQ(to(), kNone);
}

// ---- marked key delay -------------------------------------------------------------------

struct MarkRow {
    const char *name;
    uint8_t type;
    LOGID from;
    int32_t monitored;
    int32_t id;
    uint32_t time;
    int want_rc, want_changed;
};

TEST_F(AutoEff, MarkedKeyDelay)
{
    const MarkRow rows[] = {
        {"key, from and monitored", DM_EFF_KEY, 1, 1, 1, 0x01000000, 0, 1},
        {"id that takes no mark", DM_EFF_KEY, 1, 1, LOGID_UNMNT1, 0x01000000, 0, 0},
        {"Black takes no mark", DM_EFF_KEY, 1, 1, LOGID_BLACK, 0x01000000, 0, 0},
        {"AUX without timecode is ignored", DM_EFF_KEY, 1, 1, LOGID_AUX1, 0xFFFFFFFF, 0, 0},
        {"player without timecode", DM_EFF_KEY, 1, 1, 1, 0xFFFFFFFF, -1, 0},
        {"not the from source", DM_EFF_KEY, 1, 2, 2, 0x01000000, 0, -1},
        {"not monitored", DM_EFF_KEY, 1, 2, 1, 0x01000000, 0, -1},
        {"not a key", DM_EFF_CUT, 1, 1, 1, 0x01000000, 0, -1},
    };
    for (const MarkRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_clr_markkeydly(dm());
        dm_set_efftype(dm(), r.type);
        dm_set_fromsrc(dm(), r.from);
        mon_sel_set_mondata(r.monitored, 1);
        int changed = 7;
        auto before = dm_copy();
        EXPECT_EQ(mark_keydly_setdata(r.id, r.time, &changed), r.want_rc);
        EXPECT_EQ(changed, r.want_changed);
        LOGID src = 0;
        TCPOS pos{};
        dm_get_markkeydly(dm(), &src, &pos);
        if (r.want_changed == 1) {
            EXPECT_EQ(src, LOGID(r.id));
            EXPECT_EQ(pos.tcfield, 6 * TcGetInfField(TCINF_10M, TC_TYPE_30ND));
        } else {
            EXPECT_TRUE(same_dm(before.get()));
        }
    }
}

TEST_F(AutoEff, MarkedKeyDelayMasksTheTimecodeBits)
{
    dm_set_efftype(dm(), DM_EFF_KEY);
    dm_set_fromsrc(dm(), 1);
    mon_sel_set_mondata(1, 1);
    int changed = 0;
    // Flag bits above the digits are dropped.
    EXPECT_EQ(mark_keydly_setdata(1, 0x01000000u | 0xC0808000u, &changed), 0);
    EXPECT_EQ(changed, 1);
    LOGID src = 0;
    TCPOS pos{};
    dm_get_markkeydly(dm(), &src, &pos);
    EXPECT_EQ(pos.tcfield, 6 * TcGetInfField(TCINF_10M, TC_TYPE_30ND));
    // A timecode that cannot be converted is refused.
    EXPECT_EQ(mark_keydly_setdata(1, 0x00006000u, &changed), -1);
}

} // namespace

namespace {

using namespace effect_kit;

class AutoEffMark : public Eff {
protected:
    // A key-delay mark (type 6) of one id as the panel sends it.
    static void mark_kdly(uint8_t id, uint32_t v)
    {
        const uint8_t d[8] = {0x80, 0x04, 6, id, uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        recieveMarkData(int(sizeof d) + 2, d);
    }
};

TEST_F(AutoEffMark, KeyDelayMarksThroughTheReceiver)
{
    dm_set_efftype(dm(), DM_EFF_KEY);
    dm_set_fromsrc(dm(), 1);
    mon_sel_set_mondata(1, 1);
    disp_set_dlg_err(0, 0);
    // An id that takes no mark: no delay, no error.
    auto before = dm_copy();
    mark_kdly(LOGID_UNMNT1, 0x01000000);
    EXPECT_EQ(err(), 0);
    EXPECT_TRUE(same_dm(before.get()));
    // A player without timecode: "CANNOT READ TIMECODE".
    mark_kdly(1, 0xFFFFFFFF);
    EXPECT_EQ(err(), DISP_ERROR_MSG_MARK);
    EXPECT_EQ(err_msg(err()), "CANNOT READ TIMECODE");
    EXPECT_TRUE(same_dm(before.get()));
    // AUX without timecode: ignored.
    disp_set_dlg_err(0, 0);
    mark_kdly(LOGID_AUX1, 0xFFFFFFFF);
    EXPECT_EQ(err(), 0);
    EXPECT_TRUE(same_dm(before.get()));
    // The from source, monitored: taken.
    mark_kdly(1, 0x01000000);
    LOGID src = 0;
    TCPOS pos{};
    dm_get_markkeydly(dm(), &src, &pos);
    EXPECT_EQ(src, 1u);
    EXPECT_EQ(pos.tcfield, 6 * TcGetInfField(TCINF_10M, TC_TYPE_30ND));
    EXPECT_EQ(pos.tctype, TC_TYPE_30ND);
}

} // namespace
