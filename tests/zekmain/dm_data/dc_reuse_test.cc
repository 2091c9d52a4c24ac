// Decision check on a record that already holds a check: whatever an earlier
// check (or any other writer) left in the DC record, a new check gives the
// same result as on a fresh record. The results are compared as their readers
// see them: every byte, except speed events after the first empty one of a
// source's list (the readers stop there).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include "tests/zekmain/support/dm_kit.h"

using namespace dm_kit;

namespace {

// ---------------------------------------------------------- the edits

void speed_events(DM_DATA *dm, uint32_t id, int n, int32_t first_speed) {
    // Fills the list straight into the DM record. Entry i gets speed first_speed + 10 * i and a
    // type from 1 to 4, so no entry reads as an empty one: three events from 700 have speeds 700,
    // 710, 720 and types 1, 2, 3. The count is stored in a byte, and n must not exceed DM_EVT_MAX.
    DMCEVTDATA &d = dm->dmcevt[id];
    d.cnt = static_cast<uint8_t>(n);
    // Zero means switched on: the row that sets this field to 1 expects no speed events although
    // cnt still says 5.
    d.enbl = 0;
    for (int i = 0; i < n; i++)
        d.dmc[i] = DMCEVT{first_speed + 10 * i, 12 * i + 2, static_cast<uint8_t>(1 + i % 4)};
}

// A repeat of 0 or 1 leaves the repeat count and the interval as dm_init_dmdata set them. ref must
// not be 0, since expect_row counts an event by its non-zero reference point.
void gpi_event(DM_DATA *dm, uint32_t port, uint32_t evt, uint8_t ref, int32_t offset, uint32_t repeat) {
    TCDUR off{};
    TcSetDurData(&off, offset, TC_TYPE_30ND);
    dm_set_gpi_evt_ref_point(dm, port, evt, ref);
    dm_set_gpi_evt_ref_time(dm, port, evt, &off);
    if (repeat > 1) {
        dm_set_gpi_rpt_cnt(dm, port, evt, repeat);
        dm->gpidata[port].gpievt[evt].interval = 4 + static_cast<int32_t>(evt);
    }
}

void key_event(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, uint8_t ref, int32_t offset) {
    TCDUR off{};
    TcSetDurData(&off, offset, TC_TYPE_30ND);
    dm_set_keyevt_evt_ref_point(dm, rgn, key, evt, ref);
    dm_set_keyevt_evt_ref_time(dm, rgn, key, evt, &off);
}

void note_lines(DM_DATA *dm, int rows) {
    dm->note.row_cnt = static_cast<uint8_t>(rows);
    for (int r = 0; r < rows; r++)
        std::snprintf(reinterpret_cast<char *>(dm->note.data[r]), DM_NOTE_COL_MAX, "LINE %02d OF THE NOTE", r);
}

// Event 0 takes first_type and the rest are transitions. The trans fields are filled in for event
// 0 too, whatever its type.
void switcher_events(DM_DATA *dm, int n, uint8_t first_type) {
    dm->swevt.cnt = static_cast<uint8_t>(n);
    dm->swevt.enbl = 0;
    for (int i = 0; i < n; i++) {
        SWEVT &e = dm->swevt.swer[i];
        e.time = 6 * i;
        e.type = i == 0 ? first_type : uint8_t{DM_SWEVT_TYP_TRANS};
        e.evt.trans.rgn = static_cast<uint8_t>(i % 4);
        e.evt.trans.rate = 30 + i;
    }
}

void mixer_events(DM_DATA *dm, int n) {
    dm->mxevt.cnt = static_cast<uint8_t>(n);
    dm->mxevt.enbl = 0;
    for (int i = 0; i < n; i++) {
        MXEVT &e = dm->mxevt.mixer[i];
        e.time = 8 * i;
        e.type = DM_MXEVT_TYP_TRANS;
        // One channel bit per event, wrapping after eight: event 0 gives 0x01, event 7 gives 0x80,
        // event 8 gives 0x01 again.
        e.evt.trans.ch = static_cast<uint16_t>(1u << (i % 8));
        e.evt.trans.rate = 20 + i;
    }
}

// Record span of 600 on source 0. All rows build on it, directly or through key_mix, except the
// two that choose another recorder.
void rec10(DM_DATA *dm) {
    in(dm, 0, kT0);
    out(dm, 0, kT0 + 600);
}

void key_mix(DM_DATA *dm) {
    rec10(dm);
    in(dm, 1, 1000);
    in(dm, 2, 5000);
    dm_set_efftype(dm, DM_EFF_KEY);
    dm_set_keytype(dm, DM_KEY_MIX_IN);
    dm_set_tosrc(dm, 2);
    trans(dm, 30);
}

// The check with the most results: speed events on every source and C
// roll (two of them unmounted), temporary and master/sub C sources, a note, switcher and mixer
// events, every GPI and key event, splits, multi-record copies, CCR.
void busy_env() {
    // These values live outside the DM record, so copying the record does not carry them. They
    // stay in force until the next reset_env(), which therefore has to run before another edit is
    // set up.
    DM_STANDIN_STATE *s = dm_standin_state();
    s->port[73] = 0;
    s->port[74] = 1;
    s->port[75] = 2;
    s->port[76] = 3;
    s->offset[1] = pos(20);
    s->offset[2] = pos(40);
    s->offset[3] = pos(-20);
    s->show_start = pos(kT0 - 6000);
    // Selects sources 9 and 11, which busy() gives in points but does not toggle as C rolls. With
    // source 7 they make up the difference between the 6 C rolls expected under option 1 and the 9
    // under option 7.
    s->src_sel[0] = (1u << 9) | (1u << 11);
}

void busy(DM_DATA *dm) {
    busy_env();
    key_mix(dm);
    dm_set_audiosrc(dm, 3);
    in(dm, 3, 7000);
    // A, B and audio get different list lengths (DM_EVT_MAX, 90 and 80), so a count taken from the
    // wrong source fails in expect_row.
    speed_events(dm, 1, DM_EVT_MAX, 100);
    speed_events(dm, 2, 90, 200);
    speed_events(dm, 3, 80, 300);
    // List lengths follow the id: 64 events for id 4, 72 for id 12, 100 for id 40.
    for (uint32_t id : {4u, 5u, 6u, 12u, 30u, 40u}) {
        in(dm, id, 2000 + 100 * static_cast<int32_t>(id));
        dm_tgl_csrc(dm, id, DM_CSRC);
        speed_events(dm, id, 60 + static_cast<int>(id), 400);
    }
    in(dm, 9, 9000);
    speed_events(dm, 9, 70, 500);
    in(dm, 11, 9500);
    dm_set_ms_data(dm, 1, 1);
    dm_set_ms_data(dm, 7, 2);
    in(dm, 7, 4000);
    speed_events(dm, 7, 50, 600);
    dm_set_dev_file(dm, 1, reinterpret_cast<const uint8_t *>("CLIP_OF_A"));
    dm_set_dev_file(dm, 4, reinterpret_cast<const uint8_t *>("CLIP_OF_C"));
    dm_set_swer_tmpxpt(dm, 1, 12);
    dm_set_mixer_tmpxpt(dm, 2, 7);
    note_lines(dm, DM_NOTE_ROW_MAX);
    switcher_events(dm, DM_EVT_MAX, DM_SWEVT_TYP_SS);
    mixer_events(dm, DM_EVT_MAX);
    // All three bits are expected back in the DC map because both event lists are on. With the
    // lists off, the same 0x7 comes back as 0x6.
    dm_set_evt(dm, 0x7);
    dm_set_reg_path(dm, reinterpret_cast<const uint8_t *>("REG_NEW/"));
    // The reference point runs from 2 to 4 and the repeat starts at 2, so every event counts as
    // used and also carries a repeat count and an interval. The table expects 256 of them.
    for (uint32_t p = 0; p < DM_GPI_PORT_MAX; p++)
        for (uint32_t e = 0; e < DM_GPI_EVT_MAX; e++)
            gpi_event(dm, p, e, static_cast<uint8_t>(2 + (p + e) % 3), 10 + static_cast<int32_t>(e), 2 + e);
    // Reference points alternate between 2 and 3, and odd events also get their transition
    // toggled. None is left at 0, which gives the 128 key events of the table.
    for (uint32_t r = 0; r < DM_KEYEVT_RGN_MAX; r++)
        for (uint32_t k = 0; k < DM_KEY_MAX; k++)
            for (uint32_t e = 0; e < DM_KEYEVT_EVT_MAX; e++) {
                key_event(dm, r, k, e, static_cast<uint8_t>(2 + e % 2), 5 + static_cast<int32_t>(e));
                if (e % 2) dm_tgl_keyevt_evt_trans(dm, r, k, e);
            }
    TCDUR in_split{}, out_split{};
    TcSetDurData(&in_split, 100, TC_TYPE_30ND);
    TcSetDurData(&out_split, -60, TC_TYPE_30ND);
    dm_set_split_data_stat(dm, 0, 1);  // single split on the in side
    dm_set_split_dur(dm, 0, &in_split);
    dm_set_split_data_stat(dm, 1, 3);  // multi split on the out side
    dm_set_mlt_split_dur(dm, 1, 0, &out_split);
    uint8_t ctl[288];
    // A non-zero fill, so control data left behind by this edit differs from the zeroes of a fresh
    // record.
    std::memset(ctl, 0x5A, sizeof ctl);
    dm_set_ccr_reel_ctldata(dm, 0, reinterpret_cast<const uint8_t *>("RL01"), ctl);
    dm_set_ccr_reel_ctldata(dm, 1, reinterpret_cast<const uint8_t *>("RL02"), ctl);
}

// ------------------------------------------------------------ the table

struct ReuseRow {
    const char *name;
    void (*setup)(DM_DATA *dm);
    // Passed on to decision_check and expected back in chk_opt. The two busy rows share one setup
    // and differ in this value, 1 against 7, and in the C rolls that result.
    uint8_t option;
    uint32_t sts;       // edt_sts without the cache bit
    uint32_t err_map;
    int a_events, b_events, audio_events;  // speed events as their readers count them
    int c_rolls;        // C roll slots in use
    uint8_t note_lines;
    uint32_t event_map;
    int sw_events, mx_events;
    int gpi_events, key_events;  // events with a reference point
    int multi_rec;      // multi-record slots in use
    uint8_t ccr_valid;
};

const ReuseRow kRows[] = {
    {"plain cut", [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); }, 7,
     DC_STS_STORE | DC_STS_EXEC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"cut, A with three speed events",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); speed_events(dm, 1, 3, 700); }, 7,
     DC_STS_STORE | DC_STS_EXEC, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"cut, A speed events switched off",
     [](DM_DATA *dm) {
         // The five events stay in the DM record and enbl alone hides them, so the expected count
         // is 0.
         rec10(dm); in(dm, 1, 1000); speed_events(dm, 1, 5, 700); dm->dmcevt[1].enbl = 1;
     }, 7,
     DC_STS_STORE | DC_STS_EXEC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"mix, B with one speed event",
     [](DM_DATA *dm) {
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, DM_EFF_MIX); dm_set_tosrc(dm, 2);
         speed_events(dm, 2, 1, 800);
     }, 7,
     DC_STS_STORE | DC_STS_EXEC, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"effect type 0 keeps no B roll",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 0); }, 7,
     0, DC_ERR_NO_EFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"key with two GPI and one key event",
     [](DM_DATA *dm) {
         key_mix(dm);
         // The zero repeat keeps this event without a repeat count, while the next one has a
         // negative offset and a repeat of 4.
         gpi_event(dm, 3, 1, 2, 15, 0);
         gpi_event(dm, 7, 0, 3, -30, 4);
         key_event(dm, 1, 2, 5, 2, 9);
     }, 7,
     DC_STS_STORE | DC_STS_EXEC | DC_STS_GPI | DC_STS_KEYEVT, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0},
    {"C roll on another id with a few events",
     [](DM_DATA *dm) {
         // Id 20 is not used by the busy edit. Over the busy record, the check therefore has to
         // fill a slot that was empty and empty the nine that were in use.
         rec10(dm); in(dm, 1, 1000); in(dm, 20, 3000); dm_tgl_csrc(dm, 20, DM_CSRC); speed_events(dm, 20, 4, 900);
     }, 7,
     DC_STS_STORE | DC_STS_EXEC, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"two note lines, two switcher and mixer events",
     [](DM_DATA *dm) {
         // Every list here is shorter than the one in the busy record, so old note lines and
         // events past the second must not show through.
         rec10(dm); in(dm, 1, 1000); note_lines(dm, 2); switcher_events(dm, 2, DM_SWEVT_TYP_TRANS);
         mixer_events(dm, 2); dm_set_evt(dm, 0x1);
     }, 7,
     DC_STS_STORE | DC_STS_EXEC | DC_STS_NOTE, 0, 0, 0, 0, 0, 2, 1, 2, 2, 0, 0, 0, 0},
    {"switcher and mixer events switched off",
     [](DM_DATA *dm) {
         rec10(dm); in(dm, 1, 1000); switcher_events(dm, 3, DM_SWEVT_TYP_SS); mixer_events(dm, 3);
         // Both lists hold three events but are switched off, so none is expected in the result,
         // and bit 0 of the event map goes as well: 0x7 becomes 0x6.
         dm->swevt.enbl = 1; dm->mxevt.enbl = 1; dm_set_evt(dm, 0x7);
     }, 7,
     DC_STS_STORE | DC_STS_EXEC, 0, 0, 0, 0, 0, 0, 0x6, 0, 0, 0, 0, 0, 0},
    {"no recorder",
     [](DM_DATA *dm) { in(dm, 1, 1000); out(dm, 1, 1600); dm_set_rec(dm, 78); }, 7,
     DC_STS_NOT_R, DC_ERR_NO_REC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"player records itself on a port",
     [](DM_DATA *dm) {
         // The port is set in the shared environment, not in dm, so it holds for all checks of
         // this row and would leak into the next edit without a reset_env() in between.
         dm_standin_state()->port[1] = 2;
         in(dm, 1, 1000); out(dm, 1, 1600); dm_set_rec(dm, 1);
     }, 7,
     DC_STS_STORE | DC_STS_EXEC | DC_STS_NOT_R | DC_STS_PREREAD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    {"busy edit checked without added sources", busy, 1,
     DC_STS_STORE | DC_STS_IN_SPLIT | DC_STS_OUT_MSPLIT | DC_STS_MULTI_REC | DC_STS_GPI | DC_STS_NOTE |
         DC_STS_KEYEVT,
     DC_ERR_UNMNT, DM_EVT_MAX, 90, 80, 6, DM_NOTE_ROW_MAX, 0x7, DM_EVT_MAX, DM_EVT_MAX, 256, 128, 4, 0x3},
    {"busy edit", busy, 7,
     DC_STS_STORE | DC_STS_IN_SPLIT | DC_STS_OUT_MSPLIT | DC_STS_MULTI_REC | DC_STS_GPI | DC_STS_NOTE |
         DC_STS_KEYEVT,
     DC_ERR_UNMNT, DM_EVT_MAX, 90, 80, 9, DM_NOTE_ROW_MAX, 0x7, DM_EVT_MAX, DM_EVT_MAX, 256, 128, 4, 0x3},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ReuseRow. Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const ReuseRow &row, std::ostream *os) { *os << row.name; }

// ------------------------------------------------------------- reading

int speed_count(const DC_SRC &s) {
    // The bound is tested before the entry is read, because a full list has no empty entry to stop
    // at. Such a list gives DM_EVT_MAX.
    int n = 0;
    while (n < DM_EVT_MAX && s.dmcevt[n].type != DM_DMCEVT_TYP_UNDEF) n++;
    return n;
}

template <typename E>
int typed_count(const E *list) {
    int n = 0;
    while (n < DM_EVT_MAX && list[n].type != 0) n++;
    return n;
}

// The pointers lead into dc itself, so writes through them change the record, and they are valid
// no longer than dc is. A new DC_SRC member of the record has to be added here, or its speed
// events are compared without the cut at the first empty one.
std::vector<DC_SRC *> source_slots(DC_DATA &dc) {
    DC_BKG &b = dc.bkg;
    std::vector<DC_SRC *> slots{&b.rec, &b.aroll, &b.broll, &b.audio};
    for (DC_SRC &s : b.croll) slots.push_back(&s);
    for (DC_SRC &s : b.mltrec) slots.push_back(&s);
    return slots;
}

// The record as its readers see it: speed events after the first empty one
// of each list cleared.
std::vector<unsigned char> as_read(const DC_DATA &dc) {
    // Works on a copy, so the record under test keeps its bytes. memcpy takes padding along too,
    // which means padding also has to match between two results.
    auto copy = std::make_unique<DC_DATA>();
    std::memcpy(copy.get(), &dc, sizeof dc);
    for (DC_SRC *s : source_slots(*copy)) {
        // With three events in use, entries 3 and up are zeroed. A full list gives n == DM_EVT_MAX
        // and a length of 0, so nothing is touched.
        const int n = speed_count(*s);
        std::memset(s->dmcevt + n, 0, (DM_EVT_MAX - n) * sizeof(DMCEVT));
    }
    const auto *p = reinterpret_cast<const unsigned char *>(copy.get());
    return std::vector<unsigned char>(p, p + sizeof(DC_DATA));
}

// Offset of the first byte in which two results differ, -1 when none does.
long first_difference(const DC_DATA &a, const DC_DATA &b) {
    const std::vector<unsigned char> x = as_read(a), y = as_read(b);
    // The index equals the byte offset within DC_DATA, so a reported number can be matched with
    // offsetof to find the member that differs.
    for (size_t i = 0; i < x.size(); i++)
        if (x[i] != y[i]) return static_cast<long>(i);
    return -1;
}

void expect_row(const ReuseRow &row, const char *how, const DC_DATA &dc) {
    SCOPED_TRACE(std::string(row.name) + ", " + how);
    EXPECT_EQ(dc.edt_sts & ~DC_STS_VALID, row.sts);
    EXPECT_TRUE(dc.edt_sts & DC_STS_VALID);
    EXPECT_EQ(dc.chk_opt, row.option);
    EXPECT_EQ(dc.bkg.err_map, row.err_map);
    EXPECT_EQ(speed_count(dc.bkg.aroll), row.a_events);
    EXPECT_EQ(speed_count(dc.bkg.broll), row.b_events);
    EXPECT_EQ(speed_count(dc.bkg.audio), row.audio_events);
    EXPECT_EQ(speed_count(dc.bkg.rec), 0);
    int c_rolls = 0;
    // An unused slot holds LOGID_PGM_MAX. Zero cannot serve as the mark, because 0 is the id of a
    // real source.
    for (const DC_SRC &c : dc.bkg.croll)
        if (c.id != LOGID_PGM_MAX) c_rolls++;
    EXPECT_EQ(c_rolls, row.c_rolls);
    EXPECT_EQ(dc.note.line, row.note_lines);
    EXPECT_EQ(dc.event.map, row.event_map);
    EXPECT_EQ(typed_count(dc.sw_event), row.sw_events);
    EXPECT_EQ(typed_count(dc.mx_event), row.mx_events);
    int gpi = 0, keys = 0;
    for (const DC_GPI_PORT &p : dc.gpi.port)
        for (const DC_GPI_EVENT &e : p.event) gpi += e.ref_point != 0;
    for (const auto &rgn : dc.key_event.keyer)
        for (const DC_KEYEVT_KEYER &k : rgn)
            for (const DC_KEYEVT_EVENT &e : k.event) keys += e.ref_point != 0;
    EXPECT_EQ(gpi, row.gpi_events);
    EXPECT_EQ(keys, row.key_events);
    int multi = 0;
    for (const DC_SRC &m : dc.bkg.mltrec) multi += m.id != LOGID_PGM_MAX;
    EXPECT_EQ(multi, row.multi_rec);
    EXPECT_EQ(dc.ccrdata.valid, row.ccr_valid);
}

// The row's edit, built once and checked from identical copies.
struct RowEdit {
    std::unique_ptr<DM_DATA> dm = std::make_unique<DM_DATA>();
    // Setups may change the environment as well as the record, so call reset_env() before building
    // a RowEdit and not again until its checks are done.
    explicit RowEdit(const ReuseRow &row) {
        dm_init_dmdata(dm.get());
        row.setup(dm.get());
    }
    std::unique_ptr<DM_DATA> copy() const {
        // A byte copy, padding included, because the DM records are compared with memcmp after the
        // checks.
        auto c = std::make_unique<DM_DATA>();
        std::memcpy(c.get(), dm.get(), sizeof(DM_DATA));
        return c;
    }
};

void check(DM_DATA *dm, DC_DATA *dc, uint8_t option) {
    // This call is all the preparation a used record gets. Clearing the whole record here would
    // make the reuse tests pass without testing anything.
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, option);
}

class DecisionCheckReuse : public ::testing::TestWithParam<ReuseRow> {
  protected:
    void SetUp() override { reset_env(); }
};

TEST_P(DecisionCheckReuse, SameResultOnAFreshAndAUsedRecord) {
    const ReuseRow &row = GetParam();

    // A record that holds the busy check.
    auto used = std::make_unique<DC_DATA>();
    {
        // The edit is released at the end of this block, but the environment set by busy()
        // outlives it and is dropped by the reset_env() further down.
        Edit b;
        busy(b.dm.get());
        check(b.dm.get(), used.get(), 7);
        // Makes sure the used record really is full. If it were not, the comparisons below could
        // pass without any leftovers to deal with.
        ASSERT_EQ(speed_count(used->bkg.aroll), DM_EVT_MAX);
    }
    // A record full of bytes no check writes.
    auto junk = std::make_unique<DC_DATA>();
    // A type made of these bytes is not the empty type, so every speed list reads as full.
    std::memset(junk.get(), 0xA5, sizeof(DC_DATA));
    // Status 0 carries no cache bit, so the filler does not pass for an earlier valid result.
    junk->edt_sts = 0;
    // The same, with an empty third event in every list and other events
    // after it.
    auto gaps = std::make_unique<DC_DATA>();
    std::memcpy(gaps.get(), junk.get(), sizeof(DC_DATA));
    // Readers see two events here, with old entries hidden behind the gap. A row that writes three
    // events fills the gap at index 2, so unless the check also puts an empty entry at index 3,
    // the reader runs on into the old ones.
    for (DC_SRC *s : source_slots(*gaps)) std::memset(&s->dmcevt[2], 0, sizeof(DMCEVT));

    reset_env();
    const RowEdit edit(row);
    auto fresh = std::make_unique<DC_DATA>();
    // decision_check writes to the DM record too, so each of the four checks needs its own copy to
    // start from the same input.
    auto dm_fresh = edit.copy(), dm_used = edit.copy(), dm_junk = edit.copy(), dm_gaps = edit.copy();
    check(dm_fresh.get(), fresh.get(), row.option);
    check(dm_used.get(), used.get(), row.option);
    check(dm_junk.get(), junk.get(), row.option);
    check(dm_gaps.get(), gaps.get(), row.option);

    expect_row(row, "fresh record", *fresh);
    expect_row(row, "record of the busy check", *used);
    expect_row(row, "record of other bytes", *junk);
    expect_row(row, "record of lists with gaps", *gaps);
    EXPECT_EQ(first_difference(*fresh, *used), -1) << row.name << ": after the busy check";
    EXPECT_EQ(first_difference(*fresh, *junk), -1) << row.name << ": over other bytes";
    EXPECT_EQ(first_difference(*fresh, *gaps), -1) << row.name << ": over lists with gaps";
    // The DM record is written back the same way.
    EXPECT_EQ(std::memcmp(dm_fresh.get(), dm_used.get(), sizeof(DM_DATA)), 0) << row.name;
    EXPECT_EQ(std::memcmp(dm_fresh.get(), dm_junk.get(), sizeof(DM_DATA)), 0) << row.name;
    EXPECT_EQ(std::memcmp(dm_fresh.get(), dm_gaps.get(), sizeof(DM_DATA)), 0) << row.name;
}

// Each row becomes a test of its own, so a fatal assertion in one does not stop the others.
INSTANTIATE_TEST_SUITE_P(Edits, DecisionCheckReuse, ::testing::ValuesIn(kRows));

// The same record checked again and again, the way the editor checks its
// current edit, each edit after a different one.
TEST(DecisionCheckSequence, EveryEditAfterEveryOther) {
    reset_env();
    // One record serves all 13 x 13 pairs, each row after itself included, and is not cleared in
    // between. Leftovers can thus come from any earlier pair, not just from the row named in the
    // message.
    auto dc = std::make_unique<DC_DATA>();
    for (const ReuseRow &before : kRows)
        for (const ReuseRow &row : kRows) {
            reset_env();
            const RowEdit first(before);
            auto dm_first = first.copy();
            check(dm_first.get(), dc.get(), before.option);
            // Drops the ports and offsets of the first edit. Otherwise the second edit would be
            // checked in an environment its setup did not ask for.
            reset_env();
            const RowEdit edit(row);
            auto dm_used = edit.copy(), dm_fresh = edit.copy();
            check(dm_used.get(), dc.get(), row.option);
            // The reference result is made in the same environment as the reused one, which leaves
            // the history of the record as the one difference.
            auto fresh = std::make_unique<DC_DATA>();
            check(dm_fresh.get(), fresh.get(), row.option);
            EXPECT_EQ(first_difference(*fresh, *dc), -1) << row.name << " after " << before.name;
        }
}

}  // namespace
