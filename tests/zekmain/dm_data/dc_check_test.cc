// Decision check: edits composed through the accessors and their checked
// results — completed in, out and duration of every source and the recorder,
// error bits with their ids, status, splits and transitions.
#include <gtest/gtest.h>

#include <climits>

#include "tests/zekmain/support/dm_kit.h"

using namespace dm_kit;

namespace {

// INT_MIN serves as the marker because no row expects it as a real field count, while 0 and
// negative values such as -100 are genuine expectations.
constexpr int32_t X = INT_MIN;  // not examined

// The default member values let a row name just the leading fields: {kT0} checks the in point and
// leaves out and dur at X, and {} checks nothing of that slot.
struct Times {
    int32_t in = X, out = X, dur = X;
};

// One table row: what to enter, then what the check must produce. setup is a plain function
// pointer, so the lambdas in the table cannot capture anything; whatever a row needs must come
// from constants or from dm itself.
struct CheckRow {
    const char *name;
    void (*setup)(DM_DATA *dm);
    Times r, a, b;
    uint32_t err_map;
    // The cache bit is masked off before the comparison and tested apart, so rows list just the
    // bits that depend on the edit.
    uint32_t sts;  // edt_sts without the cache bit
    uint8_t stat;
    // Id blamed by the status. 0 is the recorder and therefore a real answer; 78 is the id that
    // stands for no source, used where the status names nobody.
    uint32_t lgid;
};

// Compares one completed slot with its expectation. Each examined value needs both its known bit
// and the right number, since a number without the bit is just leftover content. A field left at X
// is skipped, which does not assert that the value is unknown; rows with missing points rely on
// err_map for that.
void expect_times(const char *row, const char *slot, const DC_SRC &s, const Times &t) {
    if (t.in != X) {
        // The mask covers entered as well as derived values, so a row does not say which of the
        // two the check ended up with.
        EXPECT_TRUE(s.time.set_map & DC_MASK_IN) << row << " " << slot << " in unknown";
        EXPECT_EQ(s.time.in, t.in) << row << " " << slot << " in";
    }
    if (t.out != X) {
        EXPECT_TRUE(s.time.set_map & DC_MASK_OUT) << row << " " << slot << " out unknown";
        EXPECT_EQ(s.time.out, t.out) << row << " " << slot << " out";
    }
    if (t.dur != X) {
        EXPECT_TRUE(s.time.set_map & DC_MASK_DUR) << row << " " << slot << " dur unknown";
        EXPECT_EQ(s.time.dur, t.dur) << row << " " << slot << " dur";
    }
}

// R = recorder R, A = P1, B = P2; T0 = 01:00:00:00; 60 fields a second.
void rec10(DM_DATA *dm) {
    // Gives the recorder a complete 600-field edit, ten seconds long, from which sources that have
    // just an in point take their length: A in at 1000 becomes 1000 to 1600.
    in(dm, 0, kT0);
    out(dm, 0, kT0 + 600);
}

// Each row starts from a fresh Edit, whose defaults matter: A is source 1, B is unset, the effect
// is a cut and the transition is 60 fields. Speeds are in thousandths of normal. At 500 a tape
// length of 600 takes 600 * 1000 / 500 = 1200 on the recorder; at -1000 the tape runs from 5000
// down to 4400. Durations are stored in record time, so A shows 1200 in the half speed row
// although its points are 600 apart.
const CheckRow kRows[] = {
    {"cut: R in/out, A in",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"cut: A in/out only, R in",
     [](DM_DATA *dm) { in(dm, 0, kT0); in(dm, 1, 1000); out(dm, 1, 1600); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"cut: A in and duration",
     [](DM_DATA *dm) { in(dm, 0, kT0); in(dm, 1, 1000); dur(dm, 1, 300); },
     {kT0, kT0 + 300, 300}, {1000, 1300, 300}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"cut: R out and duration, A in",
     [](DM_DATA *dm) { out(dm, 0, kT0 + 600); dur(dm, 0, 600); in(dm, 1, 1000); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"cut: A at half speed",
     [](DM_DATA *dm) { in(dm, 0, kT0); in(dm, 1, 1000); out(dm, 1, 1600); speed(dm, 1, 500); },
     {kT0, kT0 + 1200, 1200}, {1000, 1600, 1200}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"cut: A at double speed from R",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); speed(dm, 1, 2000); },
     {kT0, kT0 + 600, 600}, {1000, 2200, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"cut: A in reverse from R",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 5000); speed(dm, 1, -1000); },
     {kT0, kT0 + 600, 600}, {5000, 4400, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"cut: open end, out points missing",
     [](DM_DATA *dm) { in(dm, 0, kT0); in(dm, 1, 1000); },
     {kT0}, {1000}, {}, DC_ERR_REC_TIME | DC_ERR_A_TIME, DC_STS_EXEC | DC_STS_OPEN_END, 0, 78},
    {"cut: no A point at all",
     [](DM_DATA *dm) { rec10(dm); },
     {kT0, kT0 + 600, 600}, {X, X, 600}, {}, DC_ERR_A_TIME, 0, 9, 78},
    {"cut: A zero length",
     [](DM_DATA *dm) { in(dm, 0, kT0); in(dm, 1, 1000); out(dm, 1, 1000); },
     {kT0, kT0, 0}, {1000, 1000, 0}, {}, DC_ERR_A_TIME, 0, 1, 1},
    {"cut: edit number 10000",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); dm_set_editnum(dm, 10000); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_EDITNUM, DC_STS_EXEC, 0, 78},
    {"cut: unmounted source",
     [](DM_DATA *dm) { rec10(dm); in(dm, 21, 1000); dm_set_fromsrc(dm, 21); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_UNMNT, DC_STS_STORE, 9, 78},
    {"cut: empty reel",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); dm_set_reel(dm, 1, reinterpret_cast<const uint8_t *>("")); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_NO_REEL, 0, 9, 78},
    {"cut: no A source",
     [](DM_DATA *dm) { rec10(dm); dm_set_fromsrc(dm, 78); },
     {kT0, kT0 + 600, 600}, {}, {}, DC_ERR_NO_A, 0, 9, 78},
    {"cut: no recorder",
     [](DM_DATA *dm) { in(dm, 1, 1000); out(dm, 1, 1600); dm_set_rec(dm, 78); },
     {}, {1000, 1600, 600}, {}, DC_ERR_NO_REC, DC_STS_NOT_R, 9, 78},
    {"cut: no edit mode",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); dm->editmode[0] = 0; },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_NO_EMD, 0, 9, 78},
    {"cut: player records itself in assemble",
     [](DM_DATA *dm) {
         // Source 1 is made the recorder as well, so R and A must show the same 1000 to 1600. The
         // row after this one repeats the entry without assemble mode and is accepted, which ties
         // the error to the mode and not to the shared id.
         in(dm, 1, 1000); out(dm, 1, 1600); dm_set_rec(dm, 1); dm_set_editmode_on(dm, DM_EDITMODE_ASSEMBLE);
     },
     {1000, 1600, 600}, {1000, 1600, 600}, {}, DC_ERR_REC_IS_SRC, DC_STS_NOT_R | DC_STS_PREREAD, 9, 78},
    {"cut: player records itself as an insert",
     [](DM_DATA *dm) { in(dm, 1, 1000); out(dm, 1, 1600); dm_set_rec(dm, 1); },
     {1000, 1600, 600}, {1000, 1600, 600}, {}, 0,
     DC_STS_STORE | DC_STS_EXEC | DC_STS_NOT_R | DC_STS_PREREAD, 0, 78},
    {"cut: negative recorder duration is dropped",
     [](DM_DATA *dm) { in(dm, 0, kT0); dur(dm, 0, -600); in(dm, 1, 1000); },
     {kT0}, {1000}, {}, DC_ERR_REC_TIME | DC_ERR_A_TIME, DC_STS_OPEN_END, 8, 78},
    {"cut: recorder out before its in point",
     [](DM_DATA *dm) { in(dm, 0, kT0 + 600); out(dm, 0, kT0); in(dm, 1, 1000); },
     {kT0 + 600, kT0}, {1000}, {}, DC_ERR_REC_TIME | DC_ERR_A_TIME, DC_STS_EXEC | DC_STS_OPEN_END, 0, 78},
    {"effect type 0",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); dm_set_efftype(dm, 0); },
     {kT0, kT0 + 600, 600}, {1000}, {}, DC_ERR_NO_EFF, 0, 11, 78},
    {"mix: R in/out, A in, B in",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 2); dm_set_tosrc(dm, 2); },
     {kT0, kT0 + 600, 600}, {1000, 1000, 0}, {5000, 5600, 600}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"mix: A runs before the transition",
     [](DM_DATA *dm) {
         // A's entered duration places the transition 120 fields into the edit. B covers the rest
         // of R: 600 - 120 = 480, so it ends at 5480. Without that entry A shrinks to zero length,
         // as in the row before.
         rec10(dm); in(dm, 1, 1000); dur(dm, 1, 120); in(dm, 2, 5000); dm_set_efftype(dm, 2); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1120, 120}, {5000, 5480, 480}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"wipe: R from A and B durations",
     [](DM_DATA *dm) {
         // The recorder has no length of its own here, so it is summed from the two sources that
         // follow each other: 120 + 300 = 420.
         in(dm, 0, kT0); in(dm, 1, 1000); dur(dm, 1, 120); in(dm, 2, 5000); dur(dm, 2, 300);
         dm_set_efftype(dm, 3); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 420, 420}, {1000, 1120, 120}, {5000, 5300, 300}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"mix: recorder shorter than the transition",
     [](DM_DATA *dm) {
         // R lasts 30 fields while the default transition needs 60. R and B are both flagged, but
         // the status names the recorder, because that is where the short length was entered. B's
         // out point is left unexamined.
         in(dm, 0, kT0); out(dm, 0, kT0 + 30); in(dm, 1, 1000); in(dm, 2, 5000);
         dm_set_efftype(dm, 2); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 30, 30}, {1000, 1000, 0}, {5000, X, 30}, DC_ERR_REC_TIME | DC_ERR_B_TIME, 0, 2, 0},
    {"S-mix: B entered shorter than the transition",
     [](DM_DATA *dm) {
         // The same 30 fields as in the row above, this time entered on B and passed on to R. Just
         // B is flagged and the status names source 2, so the blame follows the entry and not the
         // derived value.
         in(dm, 0, kT0); in(dm, 1, 1000); in(dm, 2, 5000); dur(dm, 2, 30);
         dm_set_efftype(dm, 4); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 30, 30}, {1000, 1000, 0}, {5000, 5030, 30}, DC_ERR_B_TIME, 0, 3, 2},
    {"NAM: A and B are the same source",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); dm_set_efftype(dm, 5); dm_set_tosrc(dm, 1); },
     {kT0, kT0 + 600, 600}, {}, {}, DC_ERR_SAME_AB, 0, 9, 78},
    {"mix: no B source",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); dm_set_efftype(dm, 2); },
     {kT0, kT0 + 600, 600}, {1000, 1000, 0}, {}, DC_ERR_NO_B, 0, 9, 78},
    {"mix: open end",
     [](DM_DATA *dm) { in(dm, 0, kT0); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 2); dm_set_tosrc(dm, 2); },
     {kT0}, {1000, 1000, 0}, {5000}, DC_ERR_REC_TIME | DC_ERR_B_TIME, DC_STS_EXEC | DC_STS_OPEN_END, 0, 78},
    {"MAN: both sources run the whole edit",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 6); dm_set_tosrc(dm, 2); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5600, 600}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"MAN: from B's duration",
     [](DM_DATA *dm) {
         // In this effect both sources run for the whole edit, so B's 240 fields are handed to R
         // and to A without any sum.
         in(dm, 0, kT0); in(dm, 1, 1000); in(dm, 2, 5000); dur(dm, 2, 240); dm_set_efftype(dm, 6); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 240, 240}, {1000, 1240, 240}, {5000, 5240, 240}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"MAN: B of zero length",
     [](DM_DATA *dm) {
         // An entered zero duration for B does not count as a length. It is replaced by R's 600
         // fields, giving 5600 as the out point and no error.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dur(dm, 2, 0); dm_set_efftype(dm, 6); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5600, 600}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key cut in: key source shorter than R - K",
     [](DM_DATA *dm) {
         // The key source may end before the recorder does. With a delay of 120 there are 600 -
         // 120 = 480 fields left for it, and its entered 200 are kept as they are.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); out(dm, 2, 5200);
         dm_set_efftype(dm, 7); dm_set_keytype(dm, 0); dm_set_tosrc(dm, 2); keydly(dm, 120);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5200, 200}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key cut in: K longer than the recorder",
     [](DM_DATA *dm) {
         // The delay outruns the edit, so the time left is 600 - 700 = -100. That negative value
         // replaces the 200 fields entered for B, and the recorder is blamed, not the key source.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); out(dm, 2, 5200);
         dm_set_efftype(dm, 7); dm_set_keytype(dm, 0); dm_set_tosrc(dm, 2); keydly(dm, 700);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, X, -100}, DC_ERR_REC_TIME, 0, 2, 0},
    {"key mix in: key source from R",
     [](DM_DATA *dm) {
         // With no length entered, the key source gets what remains after the delay: 600 - 60 =
         // 540, ending at 5540. A is the background and still runs all 600 fields.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000);
         dm_set_efftype(dm, 7); dm_set_keytype(dm, 1); dm_set_tosrc(dm, 2); keydly(dm, 60);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5540, 540}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key wipe in: B shorter than the transition",
     [](DM_DATA *dm) {
         // 30 fields of key source cannot hold the 60-field transition. The background is
         // unaffected, so just B is flagged, with a status value different from the one the S-mix
         // row expects for its short B.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dur(dm, 2, 30);
         dm_set_efftype(dm, 7); dm_set_keytype(dm, 4); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5030, 30}, DC_ERR_B_TIME, 0, 7, 2},
    {"key fade in",
     [](DM_DATA *dm) {
         // No delay is set for this fade, so the key source starts with the edit and takes all 600
         // fields.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 7); dm_set_keytype(dm, 5); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5600, 600}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key cut out",
     [](DM_DATA *dm) {
         // For a key that goes out, the key source counts from the start of the edit; its 300
         // fields mark the place where the key leaves, and A carries on to 1600.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); out(dm, 2, 5300);
         dm_set_efftype(dm, 7); dm_set_keytype(dm, 6); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5300, 300}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key cut out: recorder shorter than the key source",
     [](DM_DATA *dm) {
         // The key source wants 900 fields of a 600-field edit. Its entered points are kept and
         // the recorder is the one reported as too short.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); out(dm, 2, 5900);
         dm_set_efftype(dm, 7); dm_set_keytype(dm, 6); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5900, 900}, DC_ERR_REC_TIME, 0, 2, 0},
    {"key mix out: key source only has an in point",
     [](DM_DATA *dm) {
         // For this key type a key source without a length gets none from R. It stands at its in
         // point with a duration of 0, and the edit can still be stored and executed.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 7); dm_set_keytype(dm, 7); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {5000, 5000, 0}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key fade out: A and B get D - T",
     [](DM_DATA *dm) {
         // Here the two sources stop where the fade begins, one transition length before the end
         // of R: 600 - 60 = 540 for each of them.
         rec10(dm); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 7); dm_set_keytype(dm, 11); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 600, 600}, {1000, 1540, 540}, {5000, 5540, 540}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key fade out: R from A plus T",
     [](DM_DATA *dm) {
         // The same relation turned round: A's 300 fields plus the 60-field transition give R its
         // 360, and B then takes A's 300.
         in(dm, 0, kT0); in(dm, 1, 1000); dur(dm, 1, 300); in(dm, 2, 5000);
         dm_set_efftype(dm, 7); dm_set_keytype(dm, 11); dm_set_tosrc(dm, 2);
     },
     {kT0, kT0 + 360, 360}, {1000, 1300, 300}, {5000, 5300, 300}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"key fade out: only in points is never open end",
     [](DM_DATA *dm) {
         // Three in points without any length flag all three slots. Unlike the open cut and the
         // open mix, this expects no status bit at all, neither executable nor open end.
         in(dm, 0, kT0); in(dm, 1, 1000); in(dm, 2, 5000); dm_set_efftype(dm, 7); dm_set_keytype(dm, 11); dm_set_tosrc(dm, 2);
     },
     {kT0}, {1000}, {5000}, DC_ERR_REC_TIME | DC_ERR_A_TIME | DC_ERR_B_TIME, 0, 8, 78},
    {"C roll without an in point",
     [](DM_DATA *dm) { in(dm, 0, kT0); in(dm, 1, 1000); dm_tgl_csrc(dm, 5, DM_CSRC); },
     {kT0}, {1000}, {}, DC_ERR_REC_TIME | DC_ERR_A_TIME | DC_ERR_C_TIME, DC_STS_OPEN_END, 9, 78},
    {"audio source follows the recorder",
     [](DM_DATA *dm) { rec10(dm); in(dm, 1, 1000); in(dm, 3, 7000); dm_set_audiosrc(dm, 3); },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"in and out splits together equal R",
     [](DM_DATA *dm) {
         // Split durations are signed: the in side counts forward from the in point, the out side
         // backward from the out point. Here 200 + 400 is exactly R's 600, which has an error bit
         // of its own.
         rec10(dm); in(dm, 1, 1000);
         dm_set_split_data_stat(dm, 0, 1); dm_set_split_data_stat(dm, 1, 1);
         dm->splitdata[0].single_dur.tcfield = 200; dm->splitdata[1].single_dur.tcfield = -400;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_SPLIT_EQ, 0, 10, 78},
    {"in and out splits exceed R",
     [](DM_DATA *dm) {
         // Now 300 + 400 = 700 is more than R. The status value is the same as for equality, so
         // err_map is what tells the two cases apart.
         rec10(dm); in(dm, 1, 1000);
         dm_set_split_data_stat(dm, 0, 1); dm_set_split_data_stat(dm, 1, 1);
         dm->splitdata[0].single_dur.tcfield = 300; dm->splitdata[1].single_dur.tcfield = -400;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_SPLIT_OVER, 0, 10, 78},
    {"in split not shorter than R",
     [](DM_DATA *dm) {
         // The limit is strict: a split of exactly 600 fields in a 600-field edit is already
         // refused.
         rec10(dm); in(dm, 1, 1000); dm_set_split_data_stat(dm, 0, 1); dm->splitdata[0].single_dur.tcfield = 600;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_IN_SPLIT, 0, 10, 78},
    {"out split not shorter than R",
     [](DM_DATA *dm) {
         // The out side is judged by its size, so -700 exceeds R's 600 although it is the smaller
         // number.
         rec10(dm); in(dm, 1, 1000); dm_set_split_data_stat(dm, 1, 1); dm->splitdata[1].single_dur.tcfield = -700;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_OUT_SPLIT, 0, 10, 78},
    {"good in and out splits",
     [](DM_DATA *dm) {
         // 100 + 100 leaves room between the two splits, so the edit stays valid and both split
         // bits appear in the status.
         rec10(dm); in(dm, 1, 1000);
         dm_set_split_data_stat(dm, 0, 1); dm_set_split_data_stat(dm, 1, 1);
         dm->splitdata[0].single_dur.tcfield = 100; dm->splitdata[1].single_dur.tcfield = -100;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, 0,
     DC_STS_STORE | DC_STS_EXEC | DC_STS_IN_SPLIT | DC_STS_OUT_SPLIT, 0, 78},
    {"multi split on edited channels",
     [](DM_DATA *dm) {
         // Split state 3 reads one duration per channel instead of single_dur. Entries 0 and 1
         // belong to channels this edit records; both are shorter than R, so the multi split is
         // reported in the status.
         rec10(dm); in(dm, 1, 1000); dm_set_split_data_stat(dm, 0, 3);
         dm->splitdata[0].multi_dur[0].tcfield = 100; dm->splitdata[0].multi_dur[1].tcfield = 80;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC | DC_STS_IN_MSPLIT, 0, 78},
    {"multi split channel reaches R",
     [](DM_DATA *dm) {
         // Entry 0 is fine at 100, entry 1 reaches R's 600. Just the multi split bit is raised.
         rec10(dm); in(dm, 1, 1000); dm_set_split_data_stat(dm, 0, 3);
         dm->splitdata[0].multi_dur[0].tcfield = 100; dm->splitdata[0].multi_dur[1].tcfield = 600;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_IN_MSPLIT, 0, 9, 78},
    {"multi split governing value reaches R",
     [](DM_DATA *dm) {
         // Entry 0 is the one that stands for the whole side. When it reaches R the ordinary in
         // split error is raised in addition to the multi split error.
         rec10(dm); in(dm, 1, 1000); dm_set_split_data_stat(dm, 0, 3);
         dm->splitdata[0].multi_dur[0].tcfield = 600; dm->splitdata[0].multi_dur[1].tcfield = 700;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_IN_SPLIT | DC_ERR_IN_MSPLIT, 0, 10, 78},
    {"multi split on channels not edited",
     [](DM_DATA *dm) {
         // Entry 5 lies outside the recorded channels, so it is ignored. The edit counts as having
         // no split: no error, but no split bit either.
         rec10(dm); in(dm, 1, 1000); dm_set_split_data_stat(dm, 0, 3);
         dm->splitdata[0].multi_dur[5].tcfield = 100;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, 0, DC_STS_STORE | DC_STS_EXEC, 0, 78},
    {"out multi split with an in split over R on one channel",
     [](DM_DATA *dm) {
         // The sum of both sides is taken per channel. Channel 0 has 200 + 100 = 300 and passes;
         // channel 1 has 200 + 400 = 600, all of R, and fails. The in side is a single split and
         // so applies to both channels.
         rec10(dm); in(dm, 1, 1000);
         dm_set_split_data_stat(dm, 0, 1); dm->splitdata[0].single_dur.tcfield = 200;
         dm_set_split_data_stat(dm, 1, 3);
         dm->splitdata[1].multi_dur[0].tcfield = -100; dm->splitdata[1].multi_dur[1].tcfield = -400;
     },
     {kT0, kT0 + 600, 600}, {1000, 1600, 600}, {}, DC_ERR_OUT_MSPLIT, 0, 9, 78},
};

class DecisionCheck : public ::testing::TestWithParam<CheckRow> {
  protected:
    // Tests change the state behind dm_standin_state() and do not put it back, so each one has to
    // begin with a reset to stay independent of the order in which they run.
    void SetUp() override { reset_env(); }
};

// Enters the row into a new Edit, runs the check once, then reads the outcome in two steps: the
// completed times and bit maps straight from the DC data, and the single status and id that
// dc_chk_edit_stat boils them down to.
TEST_P(DecisionCheck, CheckedResult) {
    const CheckRow &row = GetParam();
    Edit e;
    row.setup(e.dm.get());
    e.check();
    const DC_DATA &dc = *e.dc;
    expect_times(row.name, "R", dc.bkg.rec, row.r);
    expect_times(row.name, "A", dc.bkg.aroll, row.a);
    expect_times(row.name, "B", dc.bkg.broll, row.b);
    EXPECT_EQ(dc.bkg.err_map, row.err_map) << row.name;
    EXPECT_EQ(dc.edt_sts & ~DC_STS_VALID, row.sts) << row.name;
    EXPECT_TRUE(dc.edt_sts & DC_STS_VALID);
    // 0xEE is a status no row expects, so a call that fails to write the field shows up. The id
    // starts at 78, hence rows expecting 78 also pass when the id is left alone.
    DC_CHK_EDIT_DATA res{0xEE, 78};
    dc_chk_edit_stat(&res, &dc);
    EXPECT_EQ(res.stat, row.stat) << row.name;
    EXPECT_EQ(res.err_lgid, row.lgid) << row.name;
}

// gtest numbers these instances by their place in the table, so a row inserted in the middle
// shifts the numbers after it. Failures are better identified by the row name in the message.
INSTANTIATE_TEST_SUITE_P(Edits, DecisionCheck, ::testing::ValuesIn(kRows));

// ------------------------------------------------------------- details

class DecisionDetail : public ::testing::Test {
  protected:
    // Same need as for the table tests. A test that wants another timecode type calls reset_env
    // again with that type.
    void SetUp() override { reset_env(); }
};

// A finished result is kept and reused as long as the option stays the same and nobody resets it.
// Editing the DM does not drop it by itself, so callers have to invalidate it or ask with a
// different option.
TEST_F(DecisionDetail, CacheByOption) {
    Edit e;
    rec10(e.dm.get());
    in(e.dm.get(), 1, 1000);
    decision_check(e.dm.get(), e.dc.get(), 7);
    EXPECT_EQ(e.dc->bkg.rec.time.dur, 600);
    // R now lasts 900 fields in the DM, yet the next call with option 7 must still answer 600.
    out(e.dm.get(), 0, kT0 + 900);
    decision_check(e.dm.get(), e.dc.get(), 7);  // cached: not run again
    EXPECT_EQ(e.dc->bkg.rec.time.dur, 600);
    decision_check(e.dm.get(), e.dc.get(), 1);  // another option rebuilds
    EXPECT_EQ(e.dc->bkg.rec.time.dur, 900);
    EXPECT_EQ(e.dc->chk_opt, 1);
    out(e.dm.get(), 0, kT0 + 300);
    // With the option unchanged, this reset is what makes the new length of 300 visible; without
    // it the next line would return the 900 already held.
    dc_reset_dc_exec(e.dc.get());
    decision_check(e.dm.get(), e.dc.get(), 1);
    EXPECT_EQ(e.dc->bkg.rec.time.dur, 300);
    // A forced run leaves the cache bit clear, so its result is not marked as one to reuse.
    decision_check_force(e.dm.get(), e.dc.get(), 1);
    EXPECT_FALSE(e.dc->edt_sts & DC_STS_VALID);
}

// Where the transition lies on the recorder, as one or two spans. A key that goes in has its first
// span at the delay; it gains a second when the key source ends before R does. A key that goes out
// has just the second span.
TEST_F(DecisionDetail, TransitionTimes) {
    const struct {
        const char *name;
        uint8_t eff, keytype;
        // b_out is B's entered out point, with -1 meaning none. With B in at 5000, a b_out of 5200
        // makes the key source 200 fields long. In the NAM row the second span then starts at 60 +
        // 200 = 260 and ends 60 later at 320.
        int32_t K, T, b_out;
        uint32_t map;
        // Offsets from R in. A cut has no extent, so start and end coincide even though T is 60;
        // the fade out without a B out point ends with R, from 600 - 60 = 540 to 600.
        int32_t start, end, start2, end2;
        uint8_t type, mode, lever;
    } rows[] = {
        {"mix", 2, 0, 0, 60, -1, 0x7, kT0, kT0 + 60, 0, 0, 1, 1, 0},
        {"wipe", 3, 0, 0, 30, -1, 0x7, kT0, kT0 + 30, 0, 0, 2, 1, 0},
        {"key cut in", 7, 0, 120, 60, 5200, 0x30007, kT0 + 120, kT0 + 120, kT0 + 320, kT0 + 320, 0, 0x2, 0x10},
        {"key mix in", 7, 1, 60, 60, -1, 0x7, kT0 + 60, kT0 + 120, 0, 0, 1, 0x2, 0x10},
        {"key NAM in, key source ends early", 7, 2, 60, 60, 5200, 0x30007, kT0 + 60, kT0 + 120, kT0 + 260,
         kT0 + 320, 3, 0x2, 0x10},
        {"key fade in", 7, 5, 0, 60, -1, 0x7, kT0, kT0 + 60, 0, 0, 1, 0x3, 0x10},
        {"key S-mix out", 7, 9, 0, 60, 5200, 0x30004, 0, 0, kT0 + 200, kT0 + 260, 4, 0x2, 0x10},
        {"key fade out", 7, 11, 0, 60, -1, 0x30004, 0, 0, kT0 + 540, kT0 + 600, 1, 0x3, 0x10},
    };
    for (auto r : rows) {
        Edit e;
        DM_DATA *dm = e.dm.get();
        rec10(dm);
        in(dm, 1, 1000);
        in(dm, 2, 5000);
        // B's out point must stay unentered in the -1 rows, because any entered value would give
        // the key source an end of its own.
        if (r.b_out >= 0) out(dm, 2, r.b_out);
        dm_set_efftype(dm, r.eff);
        dm_set_keytype(dm, r.keytype);
        dm_set_tosrc(dm, 2);
        trans(dm, r.T);
        keydly(dm, r.K);
        // The pattern is entered for every row on purpose: the result may carry 17 for the wipe
        // alone and must read 0 for the other types.
        dm_set_wipeptn(dm, 17);
        e.check();
        const DC_TRAN &t = e.dc->bkg.tran;
        EXPECT_EQ(t.set_map, r.map) << r.name;
        if (r.map & DC_TRAN_START) {
            EXPECT_EQ(t.start, r.start) << r.name;
            EXPECT_EQ(t.end, r.end) << r.name;
        }
        if (r.map & DC_TRAN_START2) {
            EXPECT_EQ(t.start2, r.start2) << r.name;
            EXPECT_EQ(t.end2, r.end2) << r.name;
        }
        EXPECT_EQ(t.type, r.type) << r.name;
        EXPECT_EQ(t.mode, r.mode) << r.name;
        EXPECT_EQ(t.lever, r.lever) << r.name;
        EXPECT_EQ(t.ptrn, r.type == 2 ? 17 : 0) << r.name;
        // The getter returns one start. For keys going out, types 6 and above under effect 7, that
        // is the second span; for everything else it is the first.
        EXPECT_EQ(dc_get_efftype_trans_start(e.dc.get()), r.keytype >= 6 && r.eff == 7 ? r.start2 : r.start);
    }
}

// Converts a duration as v * n / d and rounds toward zero to an even field count, which is a whole
// frame: 7 gives 6, -7 gives -6, and 100 * 1000 / 3 = 33333 gives 33332. The row with 2000000000
// requires an intermediate wider than 32 bits, since the product is far beyond that range.
TEST_F(DecisionDetail, SpeedConversion) {
    const struct { int32_t v, n, d, want; int rc; } rows[] = {
        {7, 1000, 1000, 6, 1}, {-7, 1000, 1000, -6, 1}, {600, 1000, 500, 1200, 1}, {600, 500, 1000, 300, 1},
        {601, 1000, 1000, 600, 1}, {5, 1000, 0, 0, 0}, {0, 1000, 0, 0, 0}, {100, 1000, 3, 33332, 1},
        {2000000000, 1000, 1000, 2000000000, 1},
    };
    for (auto r : rows) {
        // A start value that no row wants shows that the output is written on failure too: a
        // divisor of 0 returns 0 and stores 0.
        int32_t out = 12345;
        EXPECT_EQ(dc_cvt_dmc_dur(&out, r.v, r.n, r.d), r.rc);
        EXPECT_EQ(out, r.want) << r.v << "*" << r.n << "/" << r.d;
    }
}

// The result is pos + (a - b) on a clock of 24 hours. 100 - 600 gives -500, which becomes 4320000
// - 500, and 4319900 + 300 passes the end of the day and lands on 200. This test uses no fixture,
// so nothing is reset before it.
TEST(DecisionOffset, PositionPlusDifference) {
    // type 3 is 25 frames (50 fields per second, 4320000 per day)
    const struct { int32_t pos, a, b; uint8_t ta, tb; int rc; int32_t want; } rows[] = {
        {1000, 600, 100, 3, 3, 1, 1500},
        {1000, 100, 600, 3, 3, 1, 500},
        {100, 0, 600, 3, 3, 1, 4320000 - 500},   // wraps below midnight
        {4319900, 300, 0, 3, 3, 1, 200},         // wraps past midnight
        {1000, 500, 500, 3, 3, 1, 1000},
        {1000, 0, 2160000, 3, 3, 0, -7},          // difference of 12 hours is no duration
        {1000, 600, 100, 9, 9, 0, -7},            // invalid type
    };
    for (auto r : rows) {
        // Unlike the speed conversion, a failure here must leave the output alone, which is why -7
        // is expected back in the failing rows.
        TCPOS out{-7, 3}, pos{r.pos, 3}, a{r.a, r.ta}, b{r.b, r.tb};
        EXPECT_EQ(dc_clc_offset(&out, &pos, &a, &b), r.rc) << r.pos << " " << r.a << " " << r.b;
        EXPECT_EQ(out.tcfield, r.want) << r.pos << " " << r.a << " " << r.b;
        EXPECT_EQ(out.tctype, 3);
    }
}

TEST_F(DecisionDetail, ZeroLengthAnchorsOnlyAtAKnownPoint) {
    // A slot given zero length stands at its in point, else at its out point;
    // with neither it only gets the zero duration: no point is made up, so
    // the error step still finds the source without a point.
    constexpr uint32_t kKept = DC_SET_DMC | DC_IMG_DUR;
    // The maps tell entered (SET) from derived (IMG) values. An entered out point outranks a
    // derived in point, so in the second row both ends become 300, not 100. Fields without a bit
    // hold junk such as 999, which must not be used as an anchor.
    const struct Row {
        const char *name;
        uint32_t map;
        int32_t in, out;
        uint32_t want_map;
        int32_t want_in, want_out;
    } rows[] = {
        {"in known", DC_SET_IN | kKept, 100, 999, DC_SET_IN | DC_IMG_OUT | DC_SET_DUR | DC_SET_DMC, 100, 100},
        {"in derived, out set", DC_IMG_IN | DC_SET_OUT, 100, 300, DC_SET_OUT | DC_IMG_IN | DC_SET_DUR, 300, 300},
        {"out known", DC_SET_OUT, 999, 300, DC_SET_OUT | DC_IMG_IN | DC_SET_DUR, 300, 300},
        {"no point", kKept, 100, 300, DC_SET_DMC | DC_SET_DUR, 100, 300},
    };
    for (const Row &r : rows) {
        DC_SRC slot{};
        slot.time.set_map = r.map;
        slot.time.in = r.in;
        slot.time.out = r.out;
        // Some nonzero length to be overwritten. The duration bit also changes from derived to
        // set, while the speed bit passes through untouched.
        slot.time.dur = 55;
        dc_set_zero_dur(&slot);
        EXPECT_EQ(slot.time.set_map, r.want_map) << r.name;
        EXPECT_EQ(slot.time.in, r.want_in) << r.name;
        EXPECT_EQ(slot.time.out, r.want_out) << r.name;
        EXPECT_EQ(slot.time.dur, 0) << r.name;
    }
    // A mix whose A roll is the recorder, known only by a duration: A is
    // zeroed and still reported without a point.
    Edit e;
    DM_DATA *dm = e.dm.get();
    // Source 1 is the A roll by default and becomes the recorder below, so this duration is the
    // one thing known about both.
    dur(dm, 1, 600);
    in(dm, 2, 5000);
    dm_set_rec(dm, 1);
    dm_set_efftype(dm, 2);
    dm_set_tosrc(dm, 2);
    e.check();
    EXPECT_EQ(e.dc->bkg.aroll.time.set_map & DC_MASK_POINT, 0u);
    EXPECT_TRUE(e.dc->bkg.err_map & DC_ERR_A_TIME);
}

// Runs dc_tc directly on the DM, one id at a time. From two known values of in, out and duration
// it derives the third and marks it imaginary, so that it can be told from an entry and derived
// afresh later. Different ids are used so that no case inherits values from another.
TEST_F(DecisionDetail, CompletingDmPoints) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    // A recorder whose in and out points are equal gets no derived duration.
    in(dm, 0, kT0);
    out(dm, 0, kT0);
    dc_tc(dm, 0);
    EXPECT_EQ(dm_get_dur_stat(dm, 0), 0);
    // Any other id gets a zero duration.
    in(dm, 4, 100);
    out(dm, 4, 100);
    dc_tc(dm, 4);
    EXPECT_EQ(dm_get_dur_stat(dm, 4), DM_TCSTAT_IMAGINARY);
    EXPECT_EQ(dm_get_duration(dm, 4)->tcfield, 0);
    // Speed 0 leaves a negative difference without a duration.
    in(dm, 5, 1600);
    out(dm, 5, 1000);
    // The difference is 1000 - 1600 = -600, and at speed 0 no direction of travel could explain
    // it, so the duration stays unset instead of becoming negative.
    speed(dm, 5, 0);
    dc_tc(dm, 5);
    EXPECT_EQ(dm_get_dur_stat(dm, 5), 0);
    // Speed 500 makes the record-time duration twice the tape difference.
    in(dm, 6, 1000);
    out(dm, 6, 1600);
    speed(dm, 6, 500);
    dc_tc(dm, 6);
    EXPECT_EQ(dm_get_duration(dm, 6)->tcfield, 1200);
    // Derived values are recomputed: an imaginary out follows a new duration.
    in(dm, 7, 1000);
    dur(dm, 7, 100);
    dc_tc(dm, 7);
    EXPECT_EQ(dm_get_outpoint_stat(dm, 7), DM_TCSTAT_IMAGINARY);
    EXPECT_EQ(dm_get_outpoint(dm, 7)->tcfield, 1100);
    // The out point of 1100 still stands in the DM from the first pass. As it is imaginary it must
    // give way to 1000 + 300 and not be taken as a third entry that contradicts the duration.
    dur(dm, 7, 300);
    dc_tc(dm, 7);
    EXPECT_EQ(dm_get_outpoint(dm, 7)->tcfield, 1300);
    // The in point from out and duration, with the field of the out point.
    out(dm, 8, 2000);
    dur(dm, 8, 500);
    // The field mark lives beside the position and has to be carried over separately when the in
    // point is derived as 2000 - 500.
    dm_set_outpoint_fld(dm, 8, 1);
    dc_tc(dm, 8);
    EXPECT_EQ(dm_get_inpoint(dm, 8)->tcfield, 1500);
    EXPECT_EQ(dm_get_inpoint_fld(dm, 8), 1);
    // Before midnight to after it.
    in(dm, 9, 5184000 - 100);
    dur(dm, 9, 300);
    dc_tc(dm, 9);
    EXPECT_EQ(dm_get_outpoint(dm, 9)->tcfield, 200);
}

// Three entered values over-determine a source, so one has to yield each time. After a new in
// point, out point or speed it is the duration that is dropped; after a new duration the out point
// becomes a derived value. Each pre_dck call comes after the entries it has to sort out.
TEST_F(DecisionDetail, PreCheckDropsTheOldestEntry) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    in(dm, 1, 1000);
    dur(dm, 1, 300);
    out(dm, 1, 2000);
    pre_dck_out(dm, 1);
    EXPECT_EQ(dm_get_dur_stat(dm, 1), 0);
    // With the old 300 gone, the check is free to derive the length from the points: 2000 - 1000.
    e.check();
    EXPECT_EQ(dm_get_duration(dm, 1)->tcfield, 1000);

    in(dm, 2, 1000);
    out(dm, 2, 1600);
    dur(dm, 2, 100);
    pre_dck_dur(dm, 2);
    EXPECT_EQ(dm_get_outpoint_stat(dm, 2), DM_TCSTAT_IMAGINARY);
    out(dm, 3, 1600);
    dur(dm, 3, 100);
    in(dm, 3, 1000);
    pre_dck_in(dm, 3);
    EXPECT_EQ(dm_get_dur_stat(dm, 3), 0);
    in(dm, 4, 1000);
    out(dm, 4, 1600);
    dur(dm, 4, 100);
    pre_dck_dmc(dm, 4);
    EXPECT_EQ(dm_get_dur_stat(dm, 4), 0);
}

// The blocks share the state set up by this one reset: a device type changed in one block is not
// restored before the next. Each block has its own Edit, so the entered points do not carry over.
TEST_F(DecisionDetail, TimecodeTypesDropFrameAndMixed) {
    // Drop frame: 00:00:59;28 to 00:01:00;02 is two frames.
    reset_env(TC_TYPE_30D);
    {
        Edit e;
        DM_DATA *dm = e.dm.get();
        TCPOS a = pos(0, 2), b = pos(0, 2);
        TcCnvHMSFPos(&a, 0x00005928);
        TcCnvHMSFPos(&b, 0x00010002);
        in(dm, 0, a.tcfield, 2);
        out(dm, 0, b.tcfield, 2);
        in(dm, 1, 1000, 2);
        e.check();
        // Labels ;00 and ;01 do not exist at this minute, so the frames run ;28, ;29, ;02. Two
        // frames are four fields, and A ends at 1000 + 4.
        EXPECT_EQ(e.dc->bkg.rec.time.dur, 4);
        EXPECT_EQ(e.dc->bkg.rec.time.tctype, 2);
        EXPECT_EQ(e.dc->bkg.aroll.time.out, 1004);
    }
    // A 25-frame source against a drop-frame recorder: the source keeps its
    // own type, the recorder's duration in fields.
    {
        dm_standin_state()->tc_type[1] = TC_TYPE_25;
        Edit e;
        DM_DATA *dm = e.dm.get();
        TCPOS r_in = pos(0, 2);
        TcCnvHMSFPos(&r_in, 0x01000000);
        in(dm, 0, r_in.tcfield, 2);
        // The 600 fields are handed to the source as a plain count, not converted between rates:
        // 1800000 + 600 in the source's own type.
        out(dm, 0, r_in.tcfield + 600, 2);
        in(dm, 1, 1800000, 3);
        e.check();
        EXPECT_EQ(e.dc->bkg.aroll.time.tctype, 3);
        EXPECT_EQ(e.dc->bkg.aroll.time.in, 1800000);
        EXPECT_EQ(e.dc->bkg.aroll.time.out, 1800600);
        EXPECT_EQ(e.dc->bkg.err_map, 0u);
    }
    // Points of one id in different types take the type of the device, with
    // their readings kept: 00:00:01:00 (30 ND) and 00:00:03:00 (25).
    {
        dm_standin_state()->tc_type[3] = TC_TYPE_25;
        Edit e;
        DM_DATA *dm = e.dm.get();
        in(dm, 3, 60, 1);
        out(dm, 3, 150, 3);
        // This has to come before dc_tc, which subtracts the two points. One second is 60 fields
        // in type 1 but 50 in type 3; once converted, the difference is 150 - 50 = 100, whereas
        // the raw numbers would give 90.
        dc_tc_typ(dm, 3);
        EXPECT_EQ(dm_get_inpoint(dm, 3)->tcfield, 50);
        EXPECT_EQ(dm_get_inpoint(dm, 3)->tctype, 3);
        dc_tc(dm, 3);
        EXPECT_EQ(dm_get_duration(dm, 3)->tcfield, 100);
        EXPECT_EQ(dm_get_duration(dm, 3)->tctype, 3);
    }
    // A drop-frame recorder whose in point lies on a skipped label.
    {
        dm_standin_state()->tc_type[0] = TC_TYPE_30D;
        Edit e;
        DM_DATA *dm = e.dm.get();
        TCPOS r_in = pos(0, 2);
        TcCnvHMSFPos(&r_in, 0x00010000);  // reads as 00:01:00;02
        in(dm, 0, r_in.tcfield, 2);
        // 3596 fields are 1798 frames, the length of a minute in which two labels are skipped.
        // Counted from 00:01:00;02 that leads to 00:02:00;02; an in point not moved to an existing
        // label would miss it.
        dur(dm, 0, 3596, 2);
        in(dm, 1, 1000, 2);
        e.check();
        uint32_t hmsf = 0;
        TcCnvFieldHMSF(&hmsf, e.dc->bkg.rec.time.out, 2);
        EXPECT_EQ(hmsf, 0x00020002u);
    }
}

// A mark on the A tape becomes a key delay: its distance from A's in point, converted to record
// time. At speed 500 a distance of 120 makes 240; in reverse a mark 120 before the in point makes
// +120. Negative results and those of 3600 fields or more give 0, with 3598 the largest value
// accepted here.
TEST_F(DecisionDetail, KeyDelayFromAMark) {
    const struct { int32_t mark_off; int32_t a_speed; int32_t want; } rows[] = {
        {120, 1000, 120}, {3598, 1000, 3598}, {3600, 1000, 0}, {4000, 1000, 0}, {-120, 1000, 0},
        {120, 500, 240}, {-120, -1000, 120}, {120, -1000, 0},
    };
    for (auto r : rows) {
        Edit e;
        DM_DATA *dm = e.dm.get();
        rec10(dm);
        in(dm, 1, 10000);
        in(dm, 2, 5000);
        if (r.a_speed != 1000) speed(dm, 1, r.a_speed);
        dm_set_efftype(dm, 7);
        dm_set_keytype(dm, 0);
        dm_set_tosrc(dm, 2);
        TCPOS m = pos(10000 + r.mark_off);
        dm_set_markkeydly(dm, 1, &m);
        e.check();
        EXPECT_EQ(e.dc->bkg.key.delay, r.want) << r.mark_off << " @" << r.a_speed;
        // The delay is also written back into the DM, so both sides must hold the same number
        // after the check.
        EXPECT_EQ(dm_get_keydly(dm)->tcfield, r.want);
    }
}

// A split given as a mark is measured from the in point of the named source for side 0 and from
// its out point for side 1, where it comes out negative. A distance of 0 or of 3600 fields gives
// no split, and so does a mark on source 2, which takes no part in this cut.
TEST_F(DecisionDetail, SplitMarks) {
    const struct { LOGID src; int side; int32_t mark; uint8_t type; int32_t dur; } rows[] = {
        {0, 0, kT0 + 100, 3, 100},       {0, 0, kT0 + 3600, 0, 0},  {0, 0, kT0, 0, 0},
        {1, 0, 1000 + 120, 3, 120},      {2, 0, 5000 + 60, 0, 0},   {0, 1, kT0 + 500, 3, -100},
        {1, 1, 1600 - 60, 3, -60},       {0, 1, kT0 + 600 - 3600, 0, 0},
    };
    for (auto r : rows) {
        Edit e;
        DM_DATA *dm = e.dm.get();
        rec10(dm);
        in(dm, 1, 1000);
        // State 2 selects the mark as the origin of the split; source and position below are read
        // because of it.
        dm_set_split_data_stat(dm, r.side, 2);
        dm_set_mark_split_src(dm, r.side, r.src);
        TCPOS m = pos(r.mark);
        dm_set_mark_split_pos(dm, r.side, &m);
        e.check();
        const DC_SPLIT_INF &s = e.dc->bkg.split.info[r.side];
        EXPECT_EQ(s.type, r.type) << r.src << " side " << r.side << " at " << r.mark;
        if (r.type) {
            EXPECT_EQ(s.dur, r.dur);
            // The measured length is stored in the DM as well, so it can be read there like one
            // that was typed in.
            EXPECT_EQ(dm_get_split_dur(dm, r.side)->tcfield, r.dur);
        }
    }
}

// The split type depends on the recorded channels and on the base. 0x4 alone with base 0 and 0x18
// alone with base 1 give type 1, while 0x1C, which holds both groups, gives type 3 under either
// base. An empty mode also gives 1.
TEST_F(DecisionDetail, SplitTypesByEditMode) {
    const struct { uint32_t editmode; uint8_t base; uint8_t type; } rows[] = {
        {0x1, 0, 3}, {0x2, 0, 3}, {0x4, 0, 1}, {0x1C, 0, 3}, {0x18, 1, 1}, {0x1C, 1, 3}, {0x0, 0, 1},
    };
    for (auto r : rows) {
        Edit e;
        DM_DATA *dm = e.dm.get();
        rec10(dm);
        in(dm, 1, 1000);
        dm->editmode[0] = r.editmode;
        dm->dmbase = r.base;
        dm_set_split_data_stat(dm, 0, 1);
        dm->splitdata[0].single_dur.tcfield = 100;
        e.check();
        EXPECT_EQ(e.dc->bkg.split.info[0].type, r.type) << std::hex << r.editmode;
        EXPECT_EQ(e.dc->bkg.split.base, r.base);
    }
}

// One side of the split at a time: a single split stores its duration only
// when it is not zero, a mark is measured from the source point, a multi
// split takes the edited channels; any other side number touches nothing.
TEST_F(DecisionDetail, OneSideOfTheSplitAtATime) {
    const struct {
        const char *name;
        int side;
        uint8_t stat;
        int32_t single;
        uint8_t type;
        int32_t dur;
    } rows[] = {
        {"in single", 0, 1, 100, 3, 100},   {"in single of zero", 0, 1, 0, 0, 0},
        {"out single", 1, 1, -80, 3, -80},  {"out single of zero", 1, 1, 0, 0, 0},
        {"in mark", 0, 2, 0, 3, 100},       {"in multi", 0, 3, 0, 4, 40},
        {"no split", 0, 0, 100, 0, 0},      {"side 2", 2, 1, 100, 0, 0},
    };
    for (const auto &r : rows) {
        Edit e;
        DM_DATA *dm = e.dm.get();
        rec10(dm);
        in(dm, 1, 1000);
        dm->editmode[0] = 0x1C;  // video, audio 1 and 2
        // A full check comes first so that dc holds completed times and edited channels; the
        // helpers are then called on their own against that data.
        e.check();
        DC_DATA *dc = e.dc.get();
        for (DC_SPLIT_INF &s : dc->bkg.split.info) s = DC_SPLIT_INF{};
        // Side 2 is no valid index, so its settings go to slot 0, which is then watched for
        // unwanted changes.
        const int side = r.side == 2 ? 0 : r.side;
        // 9 is a type no row expects, so it reveals whether a call wrote the slot at all.
        dc->bkg.split.info[side].type = 9;  // left over from an earlier check
        dm_set_split_data_stat(dm, side, r.stat);
        dm->splitdata[side].single_dur.tcfield = r.single;
        TCPOS m = pos(kT0 + 100);
        dm_set_mark_split_src(dm, side, 0);
        dm_set_mark_split_pos(dm, side, &m);
        // Entries 0 and 1 differ so that the multi row shows which of them supplies the side's
        // duration: 40 is expected, from entry 0.
        dm->splitdata[side].multi_dur[0].tcfield = 40;
        dm->splitdata[side].multi_dur[1].tcfield = 60;
        // Single splits go to dc_set_split_dur directly, which does not clear the slot first. That
        // is why a zero duration leaves the 9 in place below, whereas dc_set_split resets the type
        // to 0 before it looks at the split.
        if (r.stat == 1 && r.side != 2)
            dc_set_split_dur(dm, dc, side);
        else
            dc_set_split(dm, dc, r.side);
        const DC_SPLIT_INF &s = dc->bkg.split.info[side];
        if (r.side == 2) {
            EXPECT_EQ(s.type, 9) << r.name;
            continue;
        }
        if (r.stat == 1 && r.type == 0) {
            EXPECT_EQ(s.type, 9) << r.name;  // nothing stored
        } else {
            EXPECT_EQ(s.type, r.type) << r.name;
        }
        if (r.type != 0) {
            EXPECT_EQ(s.dur, r.dur) << r.name;
        }
        // Through dc_set_split the side starts from no split.
        if (r.stat == 1 && r.single != 0) {
            dc->bkg.split.info[side].type = 9;
            dm->splitdata[side].single_dur.tcfield = 0;
            dc_set_split(dm, dc, side);
            EXPECT_EQ(dc->bkg.split.info[side].type, 0) << r.name << " again with zero";
        }
    }
}

// C slots are indexed by source id and hold 78 when unused. An id gets its slot by being chosen as
// a C source, by being an enabled sub of the master on the A roll, or by selection from outside;
// each then follows R's 600 fields from its own in point, as 3000 to 3600.
TEST_F(DecisionDetail, SourceSlotsAndCRolls) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    rec10(dm);
    in(dm, 1, 1000);
    in(dm, 6, 3000);
    dm_tgl_csrc(dm, 1, DM_CSRC);  // already the A roll: no C slot
    dm_tgl_csrc(dm, 6, DM_CSRC);
    dm_set_ms_data(dm, 1, 1);      // master
    dm_set_ms_data(dm, 7, 2);      // enabled sub
    in(dm, 7, 4000);
    dm_set_ms_data(dm, 8, 130);    // disabled sub
    // One bit per source id. Source 9 is never chosen in the DM, so finding it in the result
    // proves that this selection was picked up and marked there as temporary.
    dm_standin_state()->src_sel[0] = 1u << 9;
    in(dm, 9, 9000);
    e.check();
    const DC_BKG &b = e.dc->bkg;
    EXPECT_EQ(b.croll[1].id, 78);
    EXPECT_EQ(b.croll[6].id, 6);
    EXPECT_EQ(b.croll[6].time.dur, 600);
    EXPECT_EQ(b.croll[6].time.out, 3600);
    EXPECT_EQ(b.croll[7].id, 7);  // master/sub companion
    EXPECT_EQ(b.croll[7].time.out, 4600);
    EXPECT_EQ(b.croll[8].id, 78);
    EXPECT_EQ(b.croll[9].id, 9);  // temporary C source
    EXPECT_EQ(b.croll[9].time.out, 9600);
    EXPECT_EQ(b.aroll.ms, 1);
    EXPECT_EQ(dm_chk_csrc(dm, 9, DM_TMPCSRC), 1);
    EXPECT_EQ(dm_chk_csrc(dm, 7, DM_MSCSRC), 1);
    // B has no source in this cut, and its id 78 is entered in the set like any other. Code that
    // walks the set has to expect it.
    EXPECT_TRUE(dm_idset_chk(b.edtsrc, 78));
    EXPECT_EQ(b.broll.id, 78);
    // Option 1 adds neither and step 1 clears the marks.
    decision_check_force(dm, e.dc.get(), 1);
    EXPECT_EQ(e.dc->bkg.croll[9].id, 78);
    EXPECT_EQ(e.dc->bkg.croll[7].id, 78);
    EXPECT_EQ(dm_chk_csrc(dm, 9, DM_TMPCSRC), 0);
    EXPECT_EQ(dm_chk_csrc(dm, 7, DM_MSCSRC), 0);
}

// Each recorder device is assigned to a port, and the port number picks both the offset and the
// slot of the copy. Device 74 on port 1 therefore records at R shifted by 20 fields. Port 2 has no
// device and port 3 an offset of an invalid type, so both slots stay at 78.
TEST_F(DecisionDetail, MultiRecordCopies) {
    DM_STANDIN_STATE *s = dm_standin_state();
    s->port[73] = 0;
    s->port[74] = 1;
    s->port[76] = 3;
    s->offset[1] = pos(20);   // +10 frames
    s->offset[3] = pos(-4);   // a position that does not convert: no copy
    s->offset[3].tctype = 9;
    Edit e;
    rec10(e.dm.get());
    in(e.dm.get(), 1, 1000);
    e.check();
    const DC_BKG &b = e.dc->bkg;
    EXPECT_EQ(b.mltrec[0].id, 73);
    EXPECT_EQ(b.mltrec[0].time.in, kT0);
    EXPECT_EQ(b.mltrec[1].id, 74);
    EXPECT_EQ(b.mltrec[1].time.in, kT0 + 20);
    EXPECT_EQ(b.mltrec[1].time.out, kT0 + 620);
    EXPECT_EQ(b.mltrec[2].id, 78);
    EXPECT_EQ(b.mltrec[3].id, 78);
    EXPECT_TRUE(e.dc->edt_sts & DC_STS_MULTI_REC);
}

// The total is the distance from the start of the show to R's in point, not to its out point: kT0
// - (kT0 - 600) = 600.
TEST_F(DecisionDetail, TotalTimeFromTheShowStart) {
    dm_standin_state()->show_start = pos(kT0 - 600);
    Edit e;
    rec10(e.dm.get());
    in(e.dm.get(), 1, 1000);
    e.check();
    EXPECT_EQ(e.dc->total.status, 1u);
    EXPECT_EQ(e.dc->total.time.tcfield, 600);
    // Without a show start the list's earliest recorder time is used.
    dm_standin_state()->show_start = pos(-1);
    dm_standin_state()->rec_min_found = 1;
    dm_standin_state()->rec_min = pos(kT0 - 60);
    e.check();
    EXPECT_EQ(e.dc->total.time.tcfield, 60);
    // With neither source of a start time the total is marked invalid by its status; the time
    // field is not examined then.
    dm_standin_state()->rec_min_found = 0;
    e.check();
    EXPECT_EQ(e.dc->total.status, 0u);
}

// Events enter the result with a reference point, an absolute time for that point and a relative
// offset kept apart from it. Events that cannot be placed are taken over with reference point 0,
// which readers must treat as no event.
TEST_F(DecisionDetail, GpiAndKeyEventTimes) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    rec10(dm);
    in(dm, 1, 1000);
    in(dm, 2, 5000);
    dm_set_efftype(dm, 2);
    dm_set_tosrc(dm, 2);
    TCDUR off{};
    TcSetDurData(&off, 30, 1);
    dm_set_gpi_evt_ref_point(dm, 0, 0, 2);  // 30 fields after R in
    dm_set_gpi_evt_ref_time(dm, 0, 0, &off);
    dm_set_gpi_rpt_cnt(dm, 0, 0, 3);
    dm_set_gpi_evt_ref_point(dm, 0, 1, 3);  // R out
    dm_set_gpi_evt_ref_time(dm, 0, 1, &off);
    dm_set_gpi_evt_ref_point(dm, 1, 0, 1);  // tape time of P2
    TCPOS tape = pos(5100);
    dm_set_gpi_evt_tape_time(dm, 1, 0, &tape);
    dm_set_gpi_evt_tape_id(dm, 1, 0, 2);
    // Source 9 plays no part in this mix, so its tape time means nothing on the recorder and the
    // event is dropped.
    dm_set_gpi_evt_ref_point(dm, 1, 1, 1);  // a source not in the edit
    dm_set_gpi_evt_tape_id(dm, 1, 1, 9);
    dm_set_gpi_evt_ref_point(dm, 2, 0, 4);  // transition start
    dm_set_gpi_evt_ref_time(dm, 2, 0, &off);
    dm_set_gpi_evt_ref_point(dm, 3, 0, 2);
    dm_set_gpi_port_enbl(dm, 3, 1);         // port switched off
    dm_set_keyevt_evt_ref_point(dm, 1, 2, 0, 1);
    dm_set_keyevt_evt_tape_time(dm, 1, 2, 0, &tape);
    dm_set_keyevt_evt_tape_id(dm, 1, 2, 0, 2);
    dm_tgl_keyevt_evt_trans(dm, 1, 2, 0);
    e.check();
    const DC_GPI &g = e.dc->gpi;
    EXPECT_EQ(g.port[0].event[0].ref_point, 2);
    // The absolute time is the bare reference point. The 30 fields are not added in, so a reader
    // has to add rel_time itself.
    EXPECT_EQ(g.port[0].event[0].abs_time.tcfield, kT0);
    EXPECT_EQ(g.port[0].event[0].rel_time.tcfield, 30);
    EXPECT_EQ(g.port[0].event[0].repeat, 3u);
    EXPECT_EQ(g.port[0].event[1].abs_time.tcfield, kT0 + 600);
    EXPECT_EQ(g.port[1].event[0].ref_point, 1);
    EXPECT_EQ(g.port[1].event[0].source, 2u);
    EXPECT_EQ(g.port[1].event[1].ref_point, 0);
    EXPECT_EQ(g.port[2].event[0].ref_point, 4);
    // The A roll of this mix has zero length, so its transition starts together with R.
    EXPECT_EQ(g.port[2].event[0].abs_time.tcfield, kT0);
    EXPECT_EQ(g.port[3].exec_ctrl, 1);
    EXPECT_EQ(g.port[3].event[0].ref_point, 0);  // a port switched off carries no events
    EXPECT_TRUE(e.dc->edt_sts & DC_STS_GPI);
    TCDUR r{};
    // Converts a tape time to a distance from R in. B starts when A has finished, so A's duration
    // is added to 5100 - 5000.
    EXPECT_EQ(dc_get_gpi_r_tape_time(&r, e.dc.get(), &g.port[1].event[0]), 1);
    EXPECT_EQ(r.tcfield, 100);  // 100 fields into B, and A lasts 0
    const DC_KEYEVT_EVENT &k = e.dc->key_event.keyer[1][2].event[0];
    EXPECT_EQ(k.ref_point, 1);
    EXPECT_EQ(k.trans, 1);
    EXPECT_TRUE(e.dc->edt_sts & DC_STS_KEYEVT);
}

TEST_F(DecisionDetail, EventOnBRollNeedsTheADuration) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    in(dm, 0, kT0);
    in(dm, 2, 5000);
    dm_set_efftype(dm, 2);
    dm_set_tosrc(dm, 2);
    dm_set_fromsrc(dm, 1);
    e.check();
    DC_GPI_EVENT ev{};
    ev.ref_point = 1;
    ev.source = 2;
    ev.abs_time = pos(5100);
    TCDUR r{};
    // Hides the duration the check has just derived. Without it B's starting place on the recorder
    // is unknown, and the call has to report failure instead of assuming 0.
    e.dc->bkg.aroll.time.set_map &= ~DC_MASK_DUR;
    EXPECT_EQ(dc_get_gpi_r_tape_time(&r, e.dc.get(), &ev), 0);
    // On the A roll (no extra offset) at half speed the distance doubles.
    ev.source = 1;
    // No in point was entered for A in this edit, so one is put in by hand to give the tape time
    // something to be measured from.
    e.dc->bkg.aroll.time.set_map |= DC_SET_IN;
    e.dc->bkg.aroll.time.in = 5000;
    e.dc->bkg.aroll.time.tctype = 1;
    e.dc->bkg.aroll.time.dmc = 500;
    EXPECT_EQ(dc_get_gpi_r_tape_time(&r, e.dc.get(), &ev), 1);
    EXPECT_EQ(r.tcfield, 200);
    // At speed 0 the tape distance cannot be turned into record time, so the call fails as the
    // plain conversion does for a divisor of 0.
    e.dc->bkg.aroll.time.dmc = 0;
    EXPECT_EQ(dc_get_gpi_r_tape_time(&r, e.dc.get(), &ev), 0);
}

// A is given by out point and duration, so its in point is derived as 1600 - 600 = 1000. Source 30
// is not part of the edit; its time comes from the DM instead, and source 31, known to neither,
// yields 0.
TEST_F(DecisionDetail, GettersAndWriteBack) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    rec10(dm);
    out(dm, 1, 1600);
    dur(dm, 1, 600);
    dm_set_dev_file(dm, 1, reinterpret_cast<const uint8_t *>("CLIP1"));
    in(dm, 30, 777);
    e.check();
    TCPOS p{};
    EXPECT_EQ(dc_get_in_point(&p, e.dc.get(), dm, 1), 1);
    EXPECT_EQ(p.tcfield, 1000);
    EXPECT_EQ(dc_get_in_point(&p, e.dc.get(), dm, 30), 1);  // from the DM
    EXPECT_EQ(p.tcfield, 777);
    EXPECT_EQ(dc_get_in_point(&p, e.dc.get(), dm, 31), 0);
    EXPECT_STREQ(dc_get_dev_file_name(e.dc.get(), 1), "CLIP1");
    EXPECT_EQ(dc_get_dev_file_name(e.dc.get(), 40), nullptr);
    EXPECT_EQ(dc_get_rec_dur(e.dc.get()), 600);
    EXPECT_EQ(dc_get_aroll_dur(e.dc.get()), 600);
    EXPECT_EQ(dc_get_eff_type(e.dc.get()), 1);
    EXPECT_EQ(dc_get_ax_possible(e.dc.get()), 1);
    EXPECT_EQ(dc_get_reg_name(e.dc.get()), nullptr);
    EXPECT_EQ(dc_get_edit_mode(e.dc.get())->type, 1);
    EXPECT_EQ(dc_get_edit_mode(e.dc.get())->a_map, 0x3u);
    // The B slot itself holds 78 in a cut, yet 78 must not count as a B source.
    EXPECT_EQ(dc_is_broll_src(e.dc.get(), 78), 0);
    // The derived A in point goes back into the DM as entered.
    EXPECT_EQ(dm_get_inpoint_stat(dm, 1), DM_TCSTAT_IMAGINARY);
    // Removes the derived mark first, so that the SET state seen afterwards can have come from
    // dc_set_dm_inpos and nothing else.
    dm_set_inpoint_stat(dm, 1, 0);
    dc_set_dm_inpos(dm, e.dc.get());
    EXPECT_EQ(dm_get_inpoint_stat(dm, 1), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_inpoint(dm, 1)->tcfield, 1000);
}

TEST_F(DecisionDetail, NoteEventsAndCcr) {
    Edit e;
    DM_DATA *dm = e.dm.get();
    rec10(dm);
    in(dm, 1, 1000);
    dm->note.row_cnt = 2;
    // 12 bytes are the 11 characters and the terminator, which the string comparison further down
    // depends on.
    std::memcpy(dm->note.data[1], "SECOND LINE", 12);
    SWEVT ss{};
    ss.type = DM_SWEVT_TYP_SS;
    dm_swevt_str(dm, &ss, nullptr);
    dm_set_evt(dm, 0x7);
    dm_set_reg_path(dm, reinterpret_cast<const uint8_t *>("REG_NEW/"));
    uint8_t ctl[288] = {7};
    // Channel 1 carries the reel of the A roll and channel 0 a foreign one. valid has one bit per
    // channel, so 0x2 means that channel 1 alone was taken over.
    dm_set_ccr_reel_ctldata(dm, 1, reinterpret_cast<const uint8_t *>("RL01"), ctl);
    dm_set_ccr_reel_ctldata(dm, 0, reinterpret_cast<const uint8_t *>("RL44"), ctl);
    e.check();
    EXPECT_EQ(e.dc->note.line, 2);
    EXPECT_STREQ(e.dc->note.data[1], "SECOND LINE");
    EXPECT_TRUE(e.dc->edt_sts & DC_STS_NOTE);
    EXPECT_EQ(e.dc->event.map, 7u);
    EXPECT_STREQ(reinterpret_cast<const char *>(e.dc->event.reg), "REG_NEW/");
    EXPECT_EQ(e.dc->sw_event[0].type, DM_SWEVT_TYP_SS);
    EXPECT_EQ(e.dc->ccrdata.valid, 0x2);  // only the channel of the A roll's reel
    EXPECT_EQ(e.dc->ccrdata.ccr[1].ctldata[0], 7);
    // Switched-off switcher events carry neither events nor input points.
    dm->swevt.enbl = 1;
    // Another e.check() sees the changed DM at once, so it does not hand back the earlier result.
    // Switching the events off clears bit 0 of the map, 7 becoming 6, and leaves the other two
    // kinds in place.
    e.check();
    EXPECT_EQ(e.dc->event.map, 6u);
    EXPECT_EQ(e.dc->sw_event[0].type, 0);
}

}  // namespace
