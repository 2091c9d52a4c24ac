// Timecode entry of the DM console: SET IN, SET OUT and SET DUR with a pad
// entry or through their dialogs, clears, relative entries, marks from the
// panel, FIELD, typed speeds, and the refusals of bad entries and marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/zekmain/support/timing_kit.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/sys_data/sys_data.h"

namespace timing_kit {
namespace {

using SetTc = Timing;

// ---------------------------------------------------------------- pad entries

struct AbsRow {
    // Each row is typed on the pad and taken by the SET IN or SET OUT key, then checked on both
    // selected sources.
    const char *name;
    int which; // 0 IN, 1 OUT
    const char *text;
    // The expected point in fields, the unit the DM stores: typed "10" is ten frames, so 10 *
    // kFrame.
    int32_t fields;
};

TEST_F(SetTc, AbsoluteEntryGoesToTheSelectedSources)
{
    const AbsRow rows[] = {
        {"in 01:00:00:00", 0, "01000000", kT0},
        {"out 01:00:00:10", 1, "01000010", kT0 + 10 * kFrame},
        {"in two digits are frames", 0, "10", 10 * kFrame},
        {"out 00:01:00:00", 1, "00010000", kMin},
    };
    for (const AbsRow &r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh DM for every row, so that a point left by the row before cannot satisfy the
        // check.
        dm_init_dmdata(dm());
        select({LOGID_P1, kP2});
        enter(r.text);
        if (r.which == 0)
            keycode_dmmod_setin();
        else
            keycode_dmmod_setout();
        for (uint32_t id : {uint32_t(LOGID_P1), kP2}) {
            EXPECT_EQ(r.which == 0 ? in_of(id) : out_of(id), r.fields) << id;
            EXPECT_EQ(r.which == 0 ? in_stat(id) : out_stat(id), DM_TCSTAT_SET) << id;
        }
        // P3 is not selected and must stay without an IN.
        EXPECT_EQ(in_stat(kP3), DM_TCSTAT_INVALID);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        // A taken entry empties the pad and leaves no dialog or focus behind, so the next key
        // starts from the idle state.
        EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        EXPECT_EQ(keycode_get_focus(), 0);
        EXPECT_EQ(err(), 0);
    }
}

TEST_F(SetTc, RelativeEntryStartsFromTheOppositePointWhenTheOwnIsUnset)
{
    // IN not set, OUT 00:01:00:00: "+10" sets the IN ten frames after the OUT.
    select({LOGID_P1});
    // The OUT is the base here because P1 has no IN to count from; the result is kMin + 10 *
    // kFrame and the OUT itself does not move.
    out(LOGID_P1, kMin);
    enter("+10");
    keycode_dmmod_setin();
    EXPECT_EQ(in_of(LOGID_P1), kMin + 10 * kFrame);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(out_of(LOGID_P1), kMin);
}

// A relative entry moves the time but leaves the field flag of the point alone, unlike an absolute
// entry, which takes the flag from the pad.
TEST_F(SetTc, RelativeEntryKeepsThePointsField)
{
    select({LOGID_P1});
    in(LOGID_P1, kT0);
    dm_set_inpoint_fld(dm(), LOGID_P1, 1);
    enter("-10");
    keycode_dmmod_setin();
    EXPECT_EQ(in_of(LOGID_P1), kT0 - 10 * kFrame);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 1);
}

// With neither IN nor OUT set there is no base, so the entry counts from zero and "+10" gives ten
// frames.
TEST_F(SetTc, RelativeEntryOnANewPointStartsAtZero)
{
    select({LOGID_P1});
    enter("+10");
    keycode_dmmod_setout();
    EXPECT_EQ(out_of(LOGID_P1), 10 * kFrame);
}

TEST_F(SetTc, EmptySelectionDoesNothing)
{
    // LOGID_PGM_MAX stands for no source, which leaves the selection without a device to set.
    src_sel_add_lgid(LOGID_PGM_MAX, 0);
    settle_types();
    auto before = dm_copy();
    enter("01000000");
    keycode_dmmod_setin();
    keycode_dmmod_setout();
    keycode_dmmod_setdur();
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // The eight digits stay on the pad, since none of the three keys consumed them.
    EXPECT_EQ(scrpad_get_cnt(pad()), 8);
}

// ---------------------------------------------------------------- dialogs

struct DlgRow {
    // The key is called with an empty pad, which opens a dialog instead of setting a point; mode
    // and focus tell which of the three opened.
    void (*key)();
    int mode;
    int focus;
};

TEST_F(SetTc, EmptyPadOpensTheDialogOfThePoint)
{
    const DlgRow rows[] = {
        {keycode_dmmod_setin, DLG_MODE_SETIN, 1},
        {keycode_dmmod_setout, DLG_MODE_SETOUT, 2},
        {keycode_dmmod_setdur, DLG_MODE_SETDUR, 3},
    };
    for (const DlgRow &r : rows) {
        SCOPED_TRACE(r.mode);
        // The row before left its dialog open, so the dialog state is reset first.
        keycode_init_dlg();
        select({LOGID_P1});
        r.key();
        EXPECT_EQ(mode(), r.mode);
        EXPECT_EQ(step(), DLG_STEP_INIT);
        EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_SET_TC));
        EXPECT_EQ(keycode_get_focus(), r.focus);
    }
}

// ENTER on an empty pad clears the IN of the selected sources one by one. A source the edit still
// needs is passed over silently: the others are cleared, the dialog closes and no error is shown.
TEST_F(SetTc, EnterInTheSetInDialogWithAnEmptyPadClearsButNotTheCutSourceVqe)
{
    // P1 is cleared; VQE1, the CUT source, keeps its IN without an error.
    dm_set_efftype(dm(), DM_EFF_CUT);
    dm_set_fromsrc(dm(), LOGID_VQE1);
    in(LOGID_P1, kT0);
    in(LOGID_VQE1, kT0);
    select({LOGID_P1, LOGID_VQE1});
    keycode_dmmod_setin();
    ASSERT_EQ(mode(), DLG_MODE_SETIN);
    keycode_dlgmod_SetIn(DMK_ENTER, 0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVALID);
    EXPECT_EQ(in_of(LOGID_P1), -1);
    EXPECT_EQ(in_stat(LOGID_VQE1), DM_TCSTAT_SET);
    EXPECT_EQ(in_of(LOGID_VQE1), kT0);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(err(), 0);
}

// One source in one role of the edit, and whether its IN may be cleared.
struct ClearRow {
    const char *name;
    uint32_t id;
    uint8_t eff;
    // The role decides which DM slot receives the id; with 0 the source is put in none of them.
    int role; // 0 unused, 1 from, 2 to, 3 audio, 4 C-roll
    // Also the expected result of keycode_chk_set_data: 1 when the clear is allowed, 0 when it is
    // refused.
    bool cleared;
};

// The refusal depends on both the kind of source and its use. VQE1 as the to source is free in a
// CUT but held in a MIX, and a player such as P2 can be cleared even while it is the from source.
TEST_F(SetTc, ClearOfAnEffectSourceTheEditUsesIsRefused)
{
    const ClearRow rows[] = {
        {"VQE1 from of a CUT", LOGID_VQE1, DM_EFF_CUT, 1, false},
        {"VQE1 to of a CUT is not used", LOGID_VQE1, DM_EFF_CUT, 2, true},
        {"VQE1 to of a MIX", LOGID_VQE1, DM_EFF_MIX, 2, false},
        {"AUX1 audio source", LOGID_AUX1, DM_EFF_CUT, 3, false},
        {"M/E1 C-roll", LOGID_ME1, DM_EFF_CUT, 4, false},
        {"FM1 unused", LOGID_FM1, DM_EFF_CUT, 0, true},
        {"BLACK from", LOGID_BLACK, DM_EFF_CUT, 1, false},
        {"P2 from is a player", kP2, DM_EFF_CUT, 1, true},
    };
    for (const ClearRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        dm_set_efftype(dm(), r.eff);
        // Slots the row does not test get P1 or LOGID_PGM_MAX, so the source under test appears in
        // one role at most.
        dm_set_fromsrc(dm(), r.role == 1 ? r.id : LOGID_P1);
        dm_set_tosrc(dm(), r.role == 2 ? r.id : LOGID_PGM_MAX);
        dm_set_audiosrc(dm(), r.role == 3 ? r.id : LOGID_PGM_MAX);
        // This call toggles, so it selects the C-roll only because the DM was initialised just
        // above.
        if (r.role == 4)
            dm_tgl_csrc(dm(), r.id, DM_CSRC);
        in(r.id, kT0);
        // The check is asked directly first, then the ENTER below must act in line with its
        // answer.
        EXPECT_EQ(keycode_chk_set_data(dm(), r.id), r.cleared ? 1 : 0);
        select({r.id});
        keycode_dlgmod_Set_ENTER(0, 0);
        EXPECT_EQ(in_stat(r.id), r.cleared ? DM_TCSTAT_INVALID : DM_TCSTAT_SET);
    }
}

// VQE1 is the from source as in the refused rows above, but the first argument 1 selects the OUT,
// and the clear goes through.
TEST_F(SetTc, ClearOfAnOutIsNeverRefused)
{
    dm_set_fromsrc(dm(), LOGID_VQE1);
    out(LOGID_VQE1, kT0);
    select({LOGID_VQE1});
    keycode_dlgmod_Set_ENTER(1, 0);
    EXPECT_EQ(out_stat(LOGID_VQE1), DM_TCSTAT_INVALID);
}

// The clear reaches the recorder and the player that are selected, while P2 keeps its duration. It
// is confirmed with ENTER2, which acts like ENTER here.
TEST_F(SetTc, SetDurWithAnEmptyPadClearsTheDurations)
{
    dur(LOGID_R, 10 * kSec);
    dur(LOGID_P1, 5 * kSec);
    dur(kP2, 5 * kSec);
    select({LOGID_R, LOGID_P1});
    keycode_dmmod_setdur();
    ASSERT_EQ(mode(), DLG_MODE_SETDUR);
    keycode_dlgmod_SetDur(DMK_ENTER2, 0);
    EXPECT_EQ(dur_stat(LOGID_R), DM_TCSTAT_INVALID);
    EXPECT_EQ(dur_stat(LOGID_P1), DM_TCSTAT_INVALID);
    EXPECT_EQ(dur_stat(kP2), DM_TCSTAT_SET);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_focus(), 0);
}

// Statuses of the two points before the entry, then the expected return value, statuses and
// duration. A status of 0 leaves that point unset.
struct DurRow {
    const char *name;
    const char *text;
    uint32_t id;
    uint8_t in_stat, out_stat;
    // 0 when the duration was set, 2 when a typed zero cleared it on the recorder, -1 when the
    // entry was refused.
    int result;
    uint8_t want_dur_stat, want_in_stat, want_out_stat;
    int32_t want_dur;
};

// A typed zero means different things. On the recorder it removes the duration, and a point with
// status IMAGINARY goes with it while the one that was set stays. On a player it is a real
// duration of zero and both points keep their status.
TEST_F(SetTc, DurationEntries)
{
    const DurRow rows[] = {
        {"ten seconds", "00001000", LOGID_P1, 0, 0, 0, DM_TCSTAT_SET, 0, 0, 10 * kSec},
        {"two digits are frames", "15", LOGID_P1, 0, 0, 0, DM_TCSTAT_SET, 0, 0, 15 * kFrame},
        {"recorder 0 clears it and the computed OUT", "0", LOGID_R, DM_TCSTAT_SET, DM_TCSTAT_IMAGINARY, 2,
         DM_TCSTAT_INVALID, DM_TCSTAT_SET, DM_TCSTAT_INVALID, -1},
        {"recorder 0 clears the computed IN", "0", LOGID_R, DM_TCSTAT_IMAGINARY, DM_TCSTAT_SET, 2, DM_TCSTAT_INVALID,
         DM_TCSTAT_INVALID, DM_TCSTAT_SET, -1},
        {"player 0 is a zero duration", "0", LOGID_P1, DM_TCSTAT_SET, DM_TCSTAT_IMAGINARY, 0, DM_TCSTAT_SET,
         DM_TCSTAT_SET, DM_TCSTAT_IMAGINARY, 0},
        {"twelve hours is no duration", "12000000", LOGID_P1, 0, 0, -1, DM_TCSTAT_SET, 0, 0, 10 * kSec},
        {"plus adds to the duration", "+00000100", LOGID_P1, 0, 0, 0, DM_TCSTAT_SET, 0, 0, 11 * kSec},
        {"minus takes from it", "-00000100", LOGID_P1, 0, 0, 0, DM_TCSTAT_SET, 0, 0, 9 * kSec},
    };
    for (const DurRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        keycode_init_dlg();
        scrpad_data_clear(pad());
        // All rows start from ten seconds, so "+00000100" ends at 11 s, "-00000100" at 9 s, and a
        // refused entry still shows 10 s.
        dur(r.id, 10 * kSec);
        if (r.in_stat) {
            in(r.id, kT0);
            // The status is written after the time so that the point can be made IMAGINARY instead
            // of plainly set.
            dm_set_inpoint_stat(dm(), r.id, r.in_stat);
        }
        if (r.out_stat) {
            out(r.id, kT0 + 10 * kSec);
            dm_set_outpoint_stat(dm(), r.id, r.out_stat);
        }
        select({r.id});
        enter(r.text);
        // Called below the key handler, because the key itself does not return the result code.
        EXPECT_EQ(keycode_set_dm_duration(src_sel_get_srcdata(), pad()), r.result);
        EXPECT_EQ(dur_stat(r.id), r.want_dur_stat);
        EXPECT_EQ(dur_of(r.id), r.want_dur);
        EXPECT_EQ(in_stat(r.id), r.want_in_stat);
        EXPECT_EQ(out_stat(r.id), r.want_out_stat);
    }
}

// A filled pad makes SET DUR act at once: the duration is stored, no dialog is left open and the
// pad is empty again.
TEST_F(SetTc, SetDurKeyWithAnEntryClosesEverything)
{
    select({LOGID_R});
    enter("00001000");
    keycode_dmmod_setdur();
    EXPECT_EQ(dur_of(LOGID_R), 10 * kSec);
    EXPECT_EQ(dur_stat(LOGID_R), DM_TCSTAT_SET);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
}

// ---------------------------------------------------------------- bad entries

struct BadRow {
    // An entry that must be refused, whichever way it is given.
    const char *name;
    int which; // 0 IN, 1 OUT, 2 duration
    const char *text;
    // The dialog expected after the refusal, both when it was open already and when the key was
    // pressed directly.
    int mode;
};

// Hours, minutes, seconds and frames are checked one by one, and a signed entry is checked as
// well. Twelve hours is a valid time of day but too long for a duration, so it appears only in the
// duration rows.
TEST_F(SetTc, InvalidPadEntriesGiveErrorOneAndKeepTheDialog)
{
    const BadRow rows[] = {
        {"IN 25 hours", 0, "25000000", DLG_MODE_SETIN},
        {"IN 60 minutes", 0, "00600000", DLG_MODE_SETIN},
        {"IN 30 frames at 30 fps", 0, "00000030", DLG_MODE_SETIN},
        {"IN 60 seconds", 0, "00006000", DLG_MODE_SETIN},
        {"OUT 25 hours", 1, "25000000", DLG_MODE_SETOUT},
        {"OUT 30 frames", 1, "00000030", DLG_MODE_SETOUT},
        {"OUT plus 99:99:99:99", 1, "+99999999", DLG_MODE_SETOUT},
        {"duration 60 minutes", 2, "00600000", DLG_MODE_SETDUR},
        {"duration 30 frames", 2, "00000030", DLG_MODE_SETDUR},
        {"duration 60 seconds", 2, "00006000", DLG_MODE_SETDUR},
        {"duration 12 hours", 2, "12000000", DLG_MODE_SETDUR},
        {"duration 25 hours", 2, "25000000", DLG_MODE_SETDUR},
    };
    for (const BadRow &r : rows) {
        // The first pass presses the key with the entry on the pad, so the refusal has to open the
        // dialog. The second opens it first and confirms with ENTER, so the refusal has to keep it
        // open.
        for (int through_dialog = 0; through_dialog < 2; ++through_dialog) {
            SCOPED_TRACE(std::string(r.name) + (through_dialog ? " (dialog ENTER)" : " (direct key)"));
            keycode_init_dlg();
            scrpad_data_clear(pad());
            select({LOGID_P1});
            // P1 has both points before the entry, so a refused value that was partly written
            // would show up in the DM comparison.
            in(LOGID_P1, kT0);
            out(LOGID_P1, kT0 + 10 * kSec);
            settle_types();
            auto before = dm_copy();
            if (through_dialog) {
                if (r.which == 0)
                    keycode_dmmod_setin();
                else if (r.which == 1)
                    keycode_dmmod_setout();
                else
                    keycode_dmmod_setdur();
                ASSERT_EQ(mode(), r.mode);
                // The digits are typed after the dialog has opened, because the key would take a
                // filled pad directly.
                enter(r.text);
                if (r.which == 0)
                    keycode_dlgmod_SetIn(DMK_ENTER, 0);
                else if (r.which == 1)
                    keycode_dlgmod_SetOut(DMK_ENTER, 0);
                else
                    keycode_dlgmod_SetDur(DMK_ENTER, 0);
            } else {
                enter(r.text);
                if (r.which == 0)
                    keycode_dmmod_setin();
                else if (r.which == 1)
                    keycode_dmmod_setout();
                else
                    keycode_dmmod_setdur();
            }
            EXPECT_EQ(mode(), r.mode);
            EXPECT_EQ(err(), DISP_ERROR_MSG_SCR_TC_ENTRY);
            EXPECT_EQ(err_table_text(err()), "ENTRY ERROR, INVALID TIME");
            // The pad keeps its error mark along with the message, in step with the dialog that
            // stays open for a new entry.
            EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
            EXPECT_TRUE(same_dm(before.get()));
        }
    }
}

// ---------------------------------------------------------------- marks

TEST_F(SetTc, MarkInOnAPlayerAndAnAuxWithoutTimecodeSetsThePlayerOnly)
{
    // A marked time holds two decimal digits per byte, HH MM SS FF, so 0x01000000 is one hour.
    // 0xFFFFFFFF means the device gave no timecode, which is accepted without an error from an
    // AUX.
    mark(0, {{uint8_t(LOGID_P1), 0x01000000u}, {uint8_t(LOGID_AUX1), 0xFFFFFFFFu}});
    EXPECT_EQ(in_of(LOGID_P1), kT0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_MARK);
    EXPECT_EQ(in_stat(LOGID_AUX1), DM_TCSTAT_INVALID);
    EXPECT_EQ(err(), 0);
}

TEST_F(SetTc, MarkOutSetsTheOutsWithTheMarkStatus)
{
    // 0x01000010 is one hour and ten frames. A marked point gets DM_TCSTAT_MARK, which keeps it
    // apart from a typed one with DM_TCSTAT_SET.
    mark(1, {{uint8_t(LOGID_P1), 0x01000010u}, {uint8_t(kP2), 0x02000000u}});
    EXPECT_EQ(out_of(LOGID_P1), kT0 + 10 * kFrame);
    EXPECT_EQ(out_stat(LOGID_P1), DM_TCSTAT_MARK);
    EXPECT_EQ(out_of(kP2), 2 * kT0);
    EXPECT_EQ(out_stat(kP2), DM_TCSTAT_MARK);
}

TEST_F(SetTc, MarkOfAnAuxWithTimecodeIsTaken)
{
    // An AUX is passed over for lack of timecode, not for being an AUX: with 0x00100000, ten
    // minutes, its IN is set.
    mark(0, {{uint8_t(LOGID_AUX1), 0x00100000u}});
    EXPECT_EQ(in_of(LOGID_AUX1), 10 * kMin);
    EXPECT_EQ(in_stat(LOGID_AUX1), DM_TCSTAT_MARK);
}

struct BadMarkRow {
    const char *name;
    // 0 marks an IN, 1 an OUT and 5 a speed; it also decides whether value is read as a time or as
    // a signed speed.
    uint8_t type;
    uint8_t id;
    uint32_t value;
    // 0 where the mark is dropped silently, 50 for an unreadable timecode and 51 for an unreadable
    // speed.
    int err;
};

// Ids that take no marks are passed over without an error, while a player that should have
// delivered a value gives one. In both cases the DM must stay as it was.
TEST_F(SetTc, MarksForIdsThatTakeNoneLeaveTheirDataAlone)
{
    const BadMarkRow rows[] = {
        {"unmounted reel cannot be marked", 0, uint8_t(LOGID_UNMNT1), 0x01000000u, 0},
        {"colour cannot be marked", 0, uint8_t(LOGID_COLOR1), 0x01000000u, 0},
        {"black cannot be marked", 1, uint8_t(LOGID_BLACK), 0x01000000u, 0},
        {"AUX without timecode is skipped", 1, uint8_t(LOGID_AUX1 + 1), 0xFFFFFFFFu, 0},
        {"player without a mark", 0, uint8_t(kP2), 0xFFFFFFFFu, 50},
        {"player with no valid time", 0, uint8_t(kP2), 0x25000000u, 50},
        {"player with 30 frames", 1, uint8_t(kP2), 0x00000030u, 50},
        {"id beyond the devices", 0, 77, 0x01000000u, 0},
        {"id 95", 0, 95, 0x01000000u, 0},
        {"speed above 3000", 5, uint8_t(LOGID_P1), 3001u, 51},
        {"speed below -1000", 5, uint8_t(LOGID_P1), uint32_t(-1001), 51},
        {"speed of the recorder", 5, uint8_t(LOGID_R), 1500u, 0},
        {"speed of a colour", 5, uint8_t(LOGID_COLOR1), 1500u, 0},
    };
    for (const BadMarkRow &r : rows) {
        SCOPED_TRACE(r.name);
        // The error shown by the row before would otherwise remain and be taken for this row's.
        disp_set_dlg_err(0, 0);
        settle_types();
        auto before = dm_copy();
        mark(r.type, {{r.id, r.value}});
        EXPECT_EQ(err(), r.err);
        if (r.err != 0) {
            EXPECT_EQ(err_table_text(r.err), r.err == 50 ? "CANNOT READ TIMECODE" : "CANNOT READ SPEED");
        }
        EXPECT_TRUE(same_dm(before.get()));
    }
}

TEST_F(SetTc, IdsAboveTheSourcesInTheMapAreSkipped)
{
    settle_types();
    auto before = dm_copy();
    // The map has one bit per id, 32 to a word. Word 2 starts at id 64 and 0xFFFFFE00 has bits 9
    // to 31 set, hence 64 + 9 = 73 up to 64 + 31 = 95.
    const uint32_t high[3] = {0, 0, 0xFFFFFE00u}; // ids 73-95
    // Starting from -1 proves that the call itself wrote the 0.
    int changed = -1;
    EXPECT_EQ(keycode_set_dm_tcdata(0, 1, &changed, high), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(keycode_set_dm_tcdata(1, 0, &changed, high), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(keycode_set_dm_dmcdata(1, &changed, high), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(SetTc, MarkSpeedSetsTheVariableSpeed)
{
    // Both values are the ends of the accepted range, -1000 to 3000. The negative one travels as
    // an unsigned word and must come back with its sign.
    mark(5, {{uint8_t(LOGID_P1), uint32_t(-1000)}, {uint8_t(kP2), 3000u}});
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), -1000);
    EXPECT_EQ(dm_get_dmc_speed(dm(), kP2), 3000);
    EXPECT_EQ(dm_get_dmc_type(dm(), kP2), 0);
}

// ---------------------------------------------------------------- FIELD

TEST_F(SetTc, FieldInTheSetInDialogTogglesEverySelectedIn)
{
    in(LOGID_P1, kT0);
    in(kP2, kT0);
    in(kP3, kT0);
    // P3 has an IN too but is not selected, so its field must not change.
    select({LOGID_P1, kP2});
    keycode_dmmod_setin();
    ASSERT_EQ(mode(), DLG_MODE_SETIN);
    keycode_dmmod_field();
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), kP2), 1);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), kP3), 0);
    // A second press puts the field back to 0: FIELD toggles, it does not set.
    keycode_dmmod_field();
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 0);
}

// The open dialog decides which point FIELD works on; here it is the OUT.
TEST_F(SetTc, FieldInTheSetOutDialogTogglesTheOuts)
{
    out(LOGID_P1, kT0);
    select({LOGID_P1});
    keycode_dmmod_setout();
    keycode_dmmod_field();
    EXPECT_EQ(dm_get_outpoint_fld(dm(), LOGID_P1), 1);
}

// With digits on the pad, FIELD belongs to the entry being typed. The IN already stored in the DM
// stays as it is until the entry is taken.
TEST_F(SetTc, FieldWithDigitsAndNoDialogTogglesThePad)
{
    in(LOGID_P1, kT0);
    select({LOGID_P1});
    enter("0100");
    const uint8_t attr = scrpad_get_attr_fld(pad());
    auto before = dm_copy();
    keycode_dmmod_field();
    EXPECT_NE(scrpad_get_attr_fld(pad()), attr);
    EXPECT_TRUE(same_dm(before.get()));
}

// Digits on the pad take priority over the open dialog: the same key that toggled the IN with an
// empty pad now changes the pad alone.
TEST_F(SetTc, FieldInTheSetInDialogWithDigitsTogglesThePad)
{
    in(LOGID_P1, kT0);
    select({LOGID_P1});
    keycode_dmmod_setin();
    enter("0100");
    const uint8_t attr = scrpad_get_attr_fld(pad());
    keycode_dmmod_field();
    EXPECT_NE(scrpad_get_attr_fld(pad()), attr);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 0);
}

// The field toggled on the pad travels with an absolute entry into the DM, so the IN gets field 1.
TEST_F(SetTc, TheFieldOfAnAbsoluteEntryIsThePads)
{
    select({LOGID_P1});
    enter("01000000");
    keycode_dmmod_field();
    ASSERT_EQ(scrpad_get_attr_fld(pad()), 1);
    keycode_dmmod_setin();
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 1);
}

// ---------------------------------------------------------------- LAST X

TEST_F(SetTc, AChangedPointIsKeptForLastXOnce)
{
    // P1 has an IN and P2 has none, so the recall must both restore an old value and take away a
    // new one.
    in(LOGID_P1, kT0);
    select({LOGID_P1, kP2});
    enter("02000000");
    keycode_dmmod_setin();
    // Setting two sources with one key stores one step, not one per source, and a single recall
    // undoes both.
    EXPECT_EQ(Last_x_buf.store_index, 1);
    EXPECT_EQ(Last_x_buf.lock, 0);
    last_x_buf_recall();
    EXPECT_EQ(in_of(LOGID_P1), kT0);
    EXPECT_EQ(in_stat(kP2), DM_TCSTAT_INVALID);
}

// Entering the same time twice must not add a step, or the next LAST X would appear to do nothing.
TEST_F(SetTc, AnUnchangedPointIsNotKept)
{
    select({LOGID_P1});
    enter("01000000");
    keycode_dmmod_setin();
    ASSERT_EQ(Last_x_buf.store_index, 1);
    enter("01000000");
    keycode_dmmod_setin();
    EXPECT_EQ(Last_x_buf.store_index, 1);
}

// ---------------------------------------------------------------- speed

struct SpeedRow {
    const char *name;
    const char *text;
    int step;
    uint8_t valid, type;
    // In tenths of a percent: "150" becomes 1500 and normal play is 1000.
    int32_t speed;
};

// An empty pad still counts as a change and writes normal speed, but with the valid flag at 0.
TEST_F(SetTc, TypedSpeeds)
{
    const SpeedRow rows[] = {
        {"empty pad is normal play, not valid", "", 0, 0, 0, 1000},
        {"150 percent", "150", DLG_STEP_DMC_VAR, 1, 0, 1500},
        {"programme play step gives type 1", "100", DLG_STEP_DMC_PGM, 1, 1, 1000},
        {"minus", "-50", DLG_STEP_DMC_VAR, 1, 0, -500},
    };
    for (const SpeedRow &r : rows) {
        SCOPED_TRACE(r.name);
        scrpad_data_clear(pad());
        // The step is set before the call because the type is taken from it: 1 in the programme
        // play step, 0 in the variable one.
        keycode_set_dlg_step(r.step);
        enter(r.text);
        select({LOGID_P1});
        int changed = 0;
        EXPECT_EQ(keycode_set_dm_dmcdata(0, &changed, src_sel_get_srcdata()), 0);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), r.valid);
        EXPECT_EQ(dm_get_dmc_type(dm(), LOGID_P1), r.type);
        EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), r.speed);
    }
}

// Twelve before the point gives 120 tenths and the 5 after it adds five, so the speed is 125.
TEST_F(SetTc, SpeedWithTheDecimalPoint)
{
    // 12.5 percent: the digit after the point is the tenth.
    select({LOGID_P1});
    enter("12");
    key(0x10CE); // the decimal point
    enter("5");
    DMCDATA d{};
    ASSERT_EQ(keycode_make_set_speed(&d), 0);
    EXPECT_EQ(d.dmcspeed, 125);
    EXPECT_EQ(d.validflag, 1);
}

// ---------------------------------------------------------------- event dialogs

TEST_F(SetTc, SetInWithTheSwitcherEventDialogInTheBackgroundGoesToThatDialog)
{
    // The switcher event dialog is only in the background, yet it receives the time. The DM stays
    // unchanged and SET IN does not open its own dialog.
    keycode_set_bkgd_dlg_mode(DLG_MODE_SW_EVENT);
    select({LOGID_P1});
    enter("01000000");
    settle_types();
    auto before = dm_copy();
    keycode_dmmod_setin();
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_NE(mode(), DLG_MODE_SETIN);
    // The background mode is put back by hand so that later SET IN keys reach the DM again.
    keycode_set_bkgd_dlg_mode(0);
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

// ---------------------------------------------------------------- key scripts

TEST_F(SetTc, KeyScriptEntersAndOpensTheDialogs)
{
    keys({"P1"});
    type("01000000");
    keys({"SET IN"});
    EXPECT_EQ(in_of(LOGID_P1), kT0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // The entry before emptied the pad, so this key opens the dialog instead of setting the OUT.
    keys({"SET OUT"});
    ASSERT_EQ(mode(), DLG_MODE_SETOUT);
    type("01001000");
    keys({"ENTER"});
    EXPECT_EQ(out_of(LOGID_P1), kT0 + 10 * kSec);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // FIELD changes the stored IN while the pad is empty and leaves it empty, which is why the
    // ENTER that follows clears the point.
    keys({"SET IN", "FIELD"});
    EXPECT_EQ(mode(), DLG_MODE_SETIN);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 1);
    keys({"ENTER"}); // an empty pad clears
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVALID);
    type("00001000");
    keys({"SET DUR"});
    EXPECT_EQ(dur_of(LOGID_P1), 10 * kSec);
    EXPECT_EQ(dur_stat(LOGID_P1), DM_TCSTAT_SET);
}

// The valid IN entered first is what the refused entries could damage. The dialog opened by the
// first bad entry stays open through the loop, so later entries press SET IN inside it.
TEST_F(SetTc, KeyScriptInvalidEntryKeepsTheDialogAndTheDm)
{
    keys({"P1"});
    type("01000000");
    keys({"SET IN"});
    const char *bad[] = {"25000000", "00600000", "00000030"};
    for (const char *b : bad) {
        SCOPED_TRACE(b);
        // The copy is taken anew for each entry, which pins a change to the entry that caused it.
        auto before = dm_copy();
        type(b);
        keys({"SET IN"});
        EXPECT_EQ(mode(), DLG_MODE_SETIN);
        EXPECT_EQ(err(), DISP_ERROR_MSG_SCR_TC_ENTRY);
        EXPECT_EQ(err_table_text(err()), "ENTRY ERROR, INVALID TIME");
        EXPECT_TRUE(same_dm(before.get()));
        type(b);
        keys({"ENTER"});
        EXPECT_EQ(mode(), DLG_MODE_SETIN);
        EXPECT_EQ(err(), DISP_ERROR_MSG_SCR_TC_ENTRY);
        EXPECT_TRUE(same_dm(before.get()));
    }
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

// With a register selected, the current scratch pad is that register. FIELD must not alter it when
// no dialog is open, but in the SET IN dialog it still toggles the IN.
TEST_F(SetTc, FieldWithALastMarkRegisterSelectedWorksOnlyInThePointDialogs)
{
    in(LOGID_P1, kT0);
    select({LOGID_P1});
    keycode_const_reg_set_index(12);
    // Fetched after the register is selected, since the current pad depends on the index.
    _SCRPAD_DATA *reg = scrpad_get_cur_scrdata();
    const uint8_t attr = scrpad_get_attr_fld(reg);
    keycode_dmmod_field();
    EXPECT_EQ(scrpad_get_attr_fld(reg), attr);
    keycode_set_dlg_mode(DLG_MODE_SETIN);
    keycode_dmmod_field();
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 1);
    // Index 0 gives the normal pad back, so the selected register does not outlast the test.
    keycode_const_reg_set_index(0);
}

} // namespace
} // namespace timing_kit
