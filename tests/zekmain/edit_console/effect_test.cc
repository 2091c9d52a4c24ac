// The effect keys, their dialogs and function rows, driven as key messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/effect_kit.h"

namespace {

using namespace effect_kit;

// Drives the CUT, MIX, WIPE, MAN and KEY dialogs with key messages and checks what they leave in
// the DM and on the screen rows. effect() puts an effect type and its sources into the DM, key(),
// keys() and type() play the panel, and eff(), from(), to(), mode(), step() and row() read the
// outcome. The DM and the dialog state carry over from one key to the next, so several loops close
// the dialog with keycode_init_dlg() before a row. Times are compared as tcfield, which counts two
// per frame: 15 frames are 30 and one second is 60.
class Effect : public Eff {};

// ---- entry keys -------------------------------------------------------------------

struct EntryRow {
    const char *name;
    // The effect already in the DM when the key arrives; it decides how the sources are moved.
    uint8_t prev_type;
    // Sources before the key, in the order from, to, foreground; kNone leaves one unset.
    LOGID f, t, fg;
    uint16_t key;
    uint8_t type;
    LOGID want_from, want_to;
    // The CUT rows want step 0 together with DLG_MODE_CUT, so a step of 0 alone does not mean that
    // the dialog is closed.
    int want_mode, want_step;
    UINT want_row;
};

// Going to CUT or KEY from an effect with a to source keeps the picture that effect ended on. With
// from 1 and to 2, CUT after MIX gives from 2 and no to source, and KEY after WIPE with foreground
// 3 gives from 2 and to 3. After KEY the from source stays instead, and CUT, MAN and MIX drop the
// to source, which was the foreground.
TEST_F(Effect, EntryKeysMoveTheSourcesAsThePreviousTypeAsks)
{
    const EntryRow rows[] = {
        {"CUT after KEY clears the to source", DM_EFF_KEY, 1, 2, 2, DMK_CUT, DM_EFF_CUT, 1, kNone, DLG_MODE_CUT, 0,
         DISP_FUNC_KEY_EFF_TYPE},
        {"CUT after MIX takes the to source", DM_EFF_MIX, 1, 2, kNone, DMK_CUT, DM_EFF_CUT, 2, kNone, DLG_MODE_CUT, 0,
         DISP_FUNC_KEY_EFF_TYPE},
        {"CUT after MIX without to keeps the from source", DM_EFF_MIX, 1, kNone, kNone, DMK_CUT, DM_EFF_CUT, 1, kNone,
         DLG_MODE_CUT, 0, DISP_FUNC_KEY_EFF_TYPE},
        {"KEY after CUT takes the foreground as to", DM_EFF_CUT, 1, kNone, 3, DMK_KEY, DM_EFF_KEY, 1, 3, DLG_MODE_KEY,
         DLG_STEP_KEY_SEL_TRANS_TYPE, DISP_FUNC_KEY_KEY_SEL_KEYTYPE_1},
        {"KEY after WIPE moves to into from", DM_EFF_WIPE, 1, 2, 3, DMK_KEY, DM_EFF_KEY, 2, 3, DLG_MODE_KEY,
         DLG_STEP_KEY_SEL_TRANS_TYPE, DISP_FUNC_KEY_KEY_SEL_KEYTYPE_1},
        {"KEY after KEY keeps both", DM_EFF_KEY, 1, 2, 3, DMK_KEY, DM_EFF_KEY, 1, 2, DLG_MODE_KEY,
         DLG_STEP_KEY_SEL_TRANS_TYPE, DISP_FUNC_KEY_KEY_SEL_KEYTYPE_1},
        {"MAN after KEY clears the to source", DM_EFF_KEY, 1, 2, 2, DMK_MAN, DM_EFF_MAN, 1, kNone, DLG_MODE_MAN,
         DLG_STEP_MAN_BKGD_A, DISP_FUNC_KEY_EFF_TYPE},
        {"MAN after MIX keeps both", DM_EFF_MIX, 1, 2, kNone, DMK_MAN, DM_EFF_MAN, 1, 2, DLG_MODE_MAN,
         DLG_STEP_MAN_BKGD_A, DISP_FUNC_KEY_EFF_TYPE},
        {"MIX after NAM only changes the type", DM_EFF_NAM, 1, 2, kNone, DMK_MIX, DM_EFF_MIX, 1, 2, DLG_MODE_MIX,
         DLG_STEP_MIX_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE},
        {"WIPE after MIX only changes the type", DM_EFF_MIX, 1, 2, kNone, DMK_WIPE, DM_EFF_WIPE, 1, 2, DLG_MODE_WIPE,
         DLG_STEP_WIPE_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE},
        {"MIX after KEY with an empty list sets the to source none", DM_EFF_KEY, 1, 2, 2, DMK_MIX, DM_EFF_MIX, 1,
         kNone, DLG_MODE_MIX, DLG_STEP_MIX_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE},
    };
    for (const EntryRow &r : rows) {
        SCOPED_TRACE(r.name);
        // The row before has left its dialog open, and an entry key must be judged from a closed
        // one.
        keycode_init_dlg();
        effect(r.prev_type, r.f, r.t, r.fg);
        key(r.key);
        EXPECT_EQ(eff(), r.type);
        EXPECT_EQ(from(), r.want_from);
        EXPECT_EQ(to(), r.want_to);
        EXPECT_EQ(mode(), r.want_mode);
        EXPECT_EQ(step(), r.want_step);
        EXPECT_EQ(row(), r.want_row);
    }
}

TEST_F(Effect, CutSelectsTheFromSourceAndMonitorsIt)
{
    // The to source 2 becomes the from source of the cut, so 2 is what the monitor and the source
    // selection have to show.
    effect(DM_EFF_MIX, 1, 2);
    key(DMK_CUT);
    EXPECT_EQ(mon_sel_get_mondata(), 2);
    // The source selection is a bit set indexed by source number: source 2 is bit 2 of word 0, the
    // value 4.
    EXPECT_EQ(src_sel_get_srcdata()[0], 1u << 2);
}

// ---- MAN with PLUS sources --------------------------------------------------------

TEST_F(Effect, ManWithPlusP1P2P3GivesBkgdAP1BkgdBP2AndCRollP3)
{
    // PLUS keys only collect candidates; ENTER hands them out in the order pressed, the first to
    // BKGD-A, the second to BKGD-B and the next to the C-roll set.
    keys({DMK_MAN, kPlusP1, kPlusP2, kPlusP3, DMK_ENTER});
    EXPECT_EQ(eff(), DM_EFF_MAN);
    EXPECT_EQ(from(), 1u);
    EXPECT_EQ(to(), 2u);
    EXPECT_TRUE(in_csrc(3));
    // The two backgrounds must stay out of the C-roll set, or they would be in the edit twice.
    EXPECT_FALSE(in_csrc(1));
    EXPECT_FALSE(in_csrc(2));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

// A single candidate fills BKGD-A only, and BKGD-B falls back to black instead of staying without
// a source.
TEST_F(Effect, ManWithOnlyPlusP1GivesBlackAsBkgdB)
{
    keys({DMK_MAN, kPlusP1, DMK_ENTER});
    EXPECT_EQ(from(), 1u);
    EXPECT_EQ(to(), LOGID_BLACK);
    // Black is a colour: its default IN point is 00:00:00:00; P1 gets none.
    EXPECT_EQ(in_text(LOGID_BLACK), "00:00:00:00");
    EXPECT_EQ(in_text(1), "none");
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

// A repeated PLUS key neither adds a second entry nor takes the first one out, unlike a source key
// in the C-roll dialog, which toggles. P1 P1 P2 P1 P3 P3 therefore counts as P1, P2, P3.
TEST_F(Effect, ManCandidatesRepeatedAreCountedOnce)
{
    keys({DMK_MAN, kPlusP1, kPlusP1, kPlusP2, kPlusP1, kPlusP3, kPlusP3, DMK_ENTER});
    EXPECT_EQ(from(), 1u);
    EXPECT_EQ(to(), 2u);
    EXPECT_TRUE(in_csrc(3));
    uint32_t c[3] = {};
    dm_get_csrc(dm(), DM_CSRC, c);
    // Exactly bit 3 may be set: a repeated P1 that was counted again would show up here as bit 1.
    EXPECT_EQ(c[0], 1u << 3);
}

TEST_F(Effect, ManEnterWithoutCandidatesGoesToBkgdB)
{
    effect(DM_EFF_CUT, 1, kNone);
    keys({DMK_MAN, DMK_ENTER});
    EXPECT_EQ(mode(), DLG_MODE_MAN);
    EXPECT_EQ(step(), DLG_STEP_MAN_BKGD_B);
    // With no PLUS key pressed, ENTER takes the from source already in the DM as the first
    // candidate.
    EXPECT_EQ(ManPlusSrc[0], 1u);
    // No to source yet: ENTER is refused.
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_MAN_BKGD_B);
    // A direct key sets BKGD-B and opens the C-roll dialog.
    key(kKeyP2);
    EXPECT_EQ(to(), 2u);
    EXPECT_EQ(mode(), DLG_MODE_BKGD_C_SRC);
    EXPECT_EQ(row(), DISP_FUNC_KEY_C_ROLL);
}

// A direct source key acts at once and moves the dialog on, so no ENTER is needed until the C-roll
// dialog, where it closes without adding a source.
TEST_F(Effect, ManDirectKeysSetBothBackgrounds)
{
    keys({DMK_MAN, kKeyP3});
    EXPECT_EQ(from(), 3u);
    EXPECT_EQ(step(), DLG_STEP_MAN_BKGD_B);
    key(kKeyP1);
    EXPECT_EQ(to(), 1u);
    EXPECT_EQ(mode(), DLG_MODE_BKGD_C_SRC);
    key(DMK_ENTER);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

// ---- MIX and WIPE steps --------------------------------------------------------------

TEST_F(Effect, MixStepsCollectFromToAndRate)
{
    keys({DMK_MIX});
    EXPECT_EQ(step(), DLG_STEP_MIX_FROM_SRC);
    key(kKeyP1);
    EXPECT_EQ(from(), 1u);
    EXPECT_EQ(step(), DLG_STEP_MIX_TO_SRC);
    // No to source: ENTER is refused.
    dm_set_tosrc(dm(), kNone);
    // The to source was emptied by hand because this step accepts ENTER only when one is set.
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_MIX_TO_SRC);
    key(kKeyP2);
    EXPECT_EQ(to(), 2u);
    EXPECT_EQ(step(), DLG_STEP_MIX_TRANS_TIME);
    // Two digits are frames, so "15" is stored as 30.
    type("15");
    key(DMK_ENTER);
    EXPECT_EQ(dm_get_trans(dm())->tcfield, 30);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

// ENTER on an empty pad accepts the rate that is there. The value 44, which is 22 frames, is set
// beforehand so that a reset to zero or to a default would be noticed.
TEST_F(Effect, MixRateEnterWithEmptyPadKeepsTheStoredRate)
{
    TCDUR d{};
    TcSetDurData(&d, 44, TC_TYPE_30ND);
    dm_set_trans(dm(), &d);
    effect(DM_EFF_MIX, 1, 2);
    // Enters the rate step directly, without going through the from and to steps.
    keycode_set_mix_func(DMK_F3);
    EXPECT_EQ(step(), DLG_STEP_MIX_TRANS_TIME);
    key(DMK_ENTER);
    EXPECT_EQ(dm_get_trans(dm())->tcfield, 44);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

struct RateRow {
    // Pad text as typed. A leading sign makes the entry relative to the stored rate; without one
    // it replaces the rate.
    const char *pad;
    // Both in tcfield units, two per frame.
    int32_t stored, want;
};

// A signed entry is worked out against the stored rate: "+10" on 30 is 30 + 20 = 50, and "-10" on
// 10 would be -10 and is held at 0. Unsigned digits fill the time from the frames upward, so
// "0100" is one second, 60, and "00005929" is 59 * 60 + 29 * 2 = 3598.
TEST_F(Effect, RelativeRateEntriesAddToOrSubtractFromTheStoredRate)
{
    const RateRow rows[] = {
        {"+10", 30, 50},     // ten frames more
        {"-10", 30, 10},     // ten frames less
        {"-10", 10, 0},      // below zero is stored as 0
        {"0100", 30, 60},    // an absolute second
        {"20", 30, 40},      // two digits are frames
        {"00005929", 0, 3598}, // just below one minute
    };
    for (const RateRow &r : rows) {
        SCOPED_TRACE(r.pad);
        // Digits left on the pad by an earlier row would run into this row's entry.
        scrpad_data_all_clear();
        TCDUR d{};
        TcSetDurData(&d, r.stored, TC_TYPE_30ND);
        dm_set_trans(dm(), &d);
        effect(DM_EFF_MIX, 1, 2);
        keycode_set_mix_func(DMK_F3);
        enter(r.pad);
        key(DMK_ENTER);
        EXPECT_EQ(dm_get_trans(dm())->tcfield, r.want);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        // An accepted entry empties the pad, so the next entry starts clean.
        EXPECT_EQ(pad()->cnt, 0);
    }
}

// A refused time must leave everything as it was except the error: the dialog stays on the rate
// step, so the operator can type again, and the DM is unchanged.
TEST_F(Effect, InvalidRateEntriesKeepTheStepWithError1)
{
    // No time: 60 seconds, 99 frames, 25 hours.
    for (const char *p : {"6000", "0099", "25000000", "00006000"}) {
        SCOPED_TRACE(p);
        scrpad_data_all_clear();
        TCDUR d{};
        TcSetDurData(&d, 30, TC_TYPE_30ND);
        dm_set_trans(dm(), &d);
        effect(DM_EFF_MIX, 1, 2);
        keycode_set_mix_func(DMK_F3);
        enter(p);
        check(); // the key road's own check of the DM, done before the copy
        // Taken after the setup and before ENTER, so the comparison at the end covers just what
        // the refused entry did.
        auto before = dm_copy();
        key(DMK_ENTER);
        EXPECT_EQ(mode(), DLG_MODE_MIX);
        EXPECT_EQ(step(), DLG_STEP_MIX_TRANS_TIME);
        EXPECT_EQ(err(), DISP_ERROR_MSG_SCR_TC_ENTRY);
        EXPECT_EQ(err_msg(err()), "ENTRY ERROR, INVALID TIME");
        // The pad keeps its own error mark besides the message on the screen; the clear at the top
        // of the loop drops it for the next entry.
        EXPECT_NE(pad()->scr_err_stat, 0);
        EXPECT_TRUE(same_dm(before.get()));
    }
}

// WIPE has one step more than MIX: the accepted rate opens the pattern step, and only the pattern
// closes the dialog.
TEST_F(Effect, WipeGoesFromRateToPatternAndClosesAfterIt)
{
    keys({DMK_WIPE, kKeyP1, kKeyP2});
    EXPECT_EQ(step(), DLG_STEP_WIPE_TRANS_TIME);
    type("10");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_WIPE_PTN);
    type("12");
    key(DMK_ENTER);
    // Pattern digits are stored as typed, one hex digit each: "12" becomes 0x12, which is 18 and
    // not 12.
    EXPECT_EQ(dm_get_wipeptn(dm()), 0x12);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(pad()->cnt, 0);
}

// The pattern step treats a bad entry differently from the rate step. Five digits are dropped
// without an error, the old pattern 0x21 stays and the dialog closes as if the entry had been
// taken.
TEST_F(Effect, InvalidPatternIsNotStoredAndTheDialogStillCloses)
{
    dm_set_wipeptn(dm(), 0x21);
    keys({DMK_WIPE, kKeyP1, kKeyP2});
    keycode_set_wipe_func(DMK_F4);
    // The keys above stop at the rate step; F4 has to jump to the pattern step first, or the
    // digits would be read as a rate.
    ASSERT_EQ(step(), DLG_STEP_WIPE_PTN);
    type("12345");
    key(DMK_ENTER);
    EXPECT_EQ(dm_get_wipeptn(dm()), 0x21);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(err(), 0);
}

// The direction keys set a fixed value, F6 giving 1 and F5 giving 0, rather than toggling. The
// type keys switch between MIX, NAM and SMIX, and choosing another type opens the MIX dialog at
// its from step.
TEST_F(Effect, WipeDirectionKeysAndMixTypeKeys)
{
    effect(DM_EFF_WIPE, 1, 2);
    keycode_set_wipe_func(DMK_F6);
    EXPECT_EQ(dm_get_wipedir(dm()), 1);
    keycode_set_wipe_func(DMK_F5);
    EXPECT_EQ(dm_get_wipedir(dm()), 0);

    effect(DM_EFF_MIX, 1, 2);
    // Closes the dialog so that the F4 that follows can be seen not to open one.
    keycode_init_dlg();
    key(DMK_F4); // MIX row has no F4: the same type changes nothing
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    key(DMK_F5);
    EXPECT_EQ(eff(), DM_EFF_NAM);
    EXPECT_EQ(mode(), DLG_MODE_MIX);
    EXPECT_EQ(step(), DLG_STEP_MIX_FROM_SRC);
    key(DMK_F6);
    EXPECT_EQ(eff(), DM_EFF_SMIX);
    // F4 does act here, because the type is now SMIX and MIX is a real change.
    key(DMK_F4);
    EXPECT_EQ(eff(), DM_EFF_MIX);
}

// ---- KEY --------------------------------------------------------------------------

TEST_F(Effect, KeyCutOutClosesAtTheForegroundStep)
{
    // F5 on the first key type page picks the cut-out type, which has neither a rate nor a delay
    // to ask for.
    keys({DMK_KEY, DMK_F5}); // CUT OUT
    EXPECT_EQ(dm_get_keytype(dm()), DM_KEY_CUT_OUT);
    EXPECT_EQ(step(), DLG_STEP_KEY_SEL_BKGD_SRC);
    key(kKeyP1);
    EXPECT_EQ(step(), DLG_STEP_KEY_SEL_FRGD_SRC);
    key(kKeyP2);
    EXPECT_EQ(to(), 2u);
    // One source key fills both the to source and the foreground source, and the two have to agree
    // for a key effect.
    EXPECT_EQ(dm_get_fgsrc(dm()), 2u);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

struct KeyTypeRow {
    // 0 is the page shown when the KEY dialog opens; 1 is reached with F10.
    int page;
    uint16_t fkey;
    int type; // -1 nothing chosen
};

// The twelve key types are spread over two pages, eight on page 0 and four on page 1, so the same
// function key means different types: F2 is type 1 on page 0 and type 2 on page 1. A key without a
// type on its page leaves both the type and the step alone.
TEST_F(Effect, KeyTypesByPageAndFunctionKey)
{
    const KeyTypeRow rows[] = {
        {0, DMK_F1, 0},  {0, DMK_F2, 1},  {0, DMK_F3, 4},  {0, DMK_F4, 5}, {0, DMK_F5, 6},
        {0, DMK_F6, 7},  {0, DMK_F7, 10}, {0, DMK_F8, 11}, {0, DMK_F9, -1}, {1, DMK_F1, -1},
        {1, DMK_F2, 2},  {1, DMK_F3, 3},  {1, DMK_F4, -1}, {1, DMK_F5, -1}, {1, DMK_F6, 8},
        {1, DMK_F7, 9},  {1, DMK_F8, -1},
    };
    for (const KeyTypeRow &r : rows) {
        SCOPED_TRACE(testing::Message() << "page " << r.page << " key " << std::hex << r.fkey);
        keycode_init_dlg();
        // The effect is put back to CUT for each row so that KEY enters the dialog the same way
        // every time.
        effect(DM_EFF_CUT, 1, kNone, 3);
        // 12 is outside the types 0 to 11 that the keys can choose, so finding it unchanged proves
        // that nothing was stored.
        dm_set_keytype(dm(), 12);
        key(DMK_KEY);
        if (r.page == 1) {
            key(DMK_F10);
            EXPECT_EQ(row(), DISP_FUNC_KEY_KEY_SEL_KEYTYPE_2);
        }
        key(r.fkey);
        // Nothing chosen: the dialog goes on waiting for a type.
        if (r.type < 0) {
            EXPECT_EQ(dm_get_keytype(dm()), 12);
            EXPECT_EQ(step(), DLG_STEP_KEY_SEL_TRANS_TYPE);
        } else {
            EXPECT_EQ(dm_get_keytype(dm()), r.type);
            EXPECT_EQ(step(), DLG_STEP_KEY_SEL_BKGD_SRC);
            EXPECT_EQ(row(), DISP_FUNC_KEY_EFF_TYPE);
        }
    }
}

// F10 flips between the two pages, so a second press shows the first row again.
TEST_F(Effect, KeyPageToggleComesBack)
{
    key(DMK_KEY);
    key(DMK_F10);
    EXPECT_EQ(Key_Func_Page, 1);
    key(DMK_F10);
    EXPECT_EQ(Key_Func_Page, 0);
    EXPECT_EQ(row(), DISP_FUNC_KEY_KEY_SEL_KEYTYPE_1);
    key(DMK_ENTER); // keeps the type
    EXPECT_EQ(step(), DLG_STEP_KEY_SEL_BKGD_SRC);
}

struct KeyFlowRow {
    int keytype;
    // Types 0 and 6, the cuts, skip the rate. Type 0 goes straight to the delay and type 6 closes.
    int after_fg;   // step after the foreground source (0 closed)
    // Types 1 to 3 go on to the delay and the wipe types 4 and 10 to the pattern; the others
    // close.
    int after_rate; // step after the rate (0 closed, -1 not reached)
};

// Each row walks the KEY dialog from the foreground step to where its type ends or branches. Type
// 4, for example, goes from foreground to rate to pattern, while type 5 closes after the rate.
TEST_F(Effect, KeyStepsFollowTheKeyType)
{
    const KeyFlowRow rows[] = {
        {0, DLG_STEP_KEY_ENTER_KEY_DELAY, -1},
        {1, DLG_STEP_KEY_ENTER_TRANS_RATE, DLG_STEP_KEY_ENTER_KEY_DELAY},
        {2, DLG_STEP_KEY_ENTER_TRANS_RATE, DLG_STEP_KEY_ENTER_KEY_DELAY},
        {3, DLG_STEP_KEY_ENTER_TRANS_RATE, DLG_STEP_KEY_ENTER_KEY_DELAY},
        {4, DLG_STEP_KEY_ENTER_TRANS_RATE, DLG_STEP_KEY_ENTER_PATTERN},
        {5, DLG_STEP_KEY_ENTER_TRANS_RATE, 0},
        {6, 0, -1},
        {7, DLG_STEP_KEY_ENTER_TRANS_RATE, 0},
        {8, DLG_STEP_KEY_ENTER_TRANS_RATE, 0},
        {9, DLG_STEP_KEY_ENTER_TRANS_RATE, 0},
        {10, DLG_STEP_KEY_ENTER_TRANS_RATE, DLG_STEP_KEY_ENTER_PATTERN},
        {11, DLG_STEP_KEY_ENTER_TRANS_RATE, 0},
    };
    for (const KeyFlowRow &r : rows) {
        SCOPED_TRACE(r.keytype);
        keycode_init_dlg();
        effect(DM_EFF_KEY, 1, 2, 2);
        dm_set_keytype(dm(), uint8_t(r.keytype));
        // F2 opens the foreground step directly, which spares each row the steps before it.
        keycode_set_key_func(DMK_F2);
        ASSERT_EQ(step(), DLG_STEP_KEY_SEL_FRGD_SRC);
        // ENTER keeps the foreground source that effect() has set and moves on.
        key(DMK_ENTER);
        EXPECT_EQ(step(), r.after_fg);
        if (r.after_fg == 0) {
            EXPECT_EQ(mode(), DLG_MODE_INIT);
        }
        // Types without a rate step have nothing to type into; digits and ENTER would act on
        // another step or on a closed dialog.
        if (r.after_rate < 0)
            continue;
        type("10");
        key(DMK_ENTER);
        // A key effect keeps its rate in a field of its own, read with dm_get_keytrans() and not
        // with the dm_get_trans() used for MIX.
        EXPECT_EQ(dm_get_keytrans(dm())->tcfield, 20);
        EXPECT_EQ(step(), r.after_rate);
        if (r.after_rate == 0) {
            EXPECT_EQ(mode(), DLG_MODE_INIT);
        }
    }
}

// Carries the wipe-in type on from the pattern, where the flow table stops: the pattern opens the
// delay step, and the delay closes the dialog.
TEST_F(Effect, KeyPatternThenDelayForWipeIn)
{
    effect(DM_EFF_KEY, 1, 2, 2);
    dm_set_keytype(dm(), DM_KEY_WIPE_IN);
    keycode_set_key_func(DMK_F4);
    ASSERT_EQ(step(), DLG_STEP_KEY_ENTER_PATTERN);
    type("7");
    key(DMK_ENTER);
    EXPECT_EQ(dm_get_wipeptn(dm()), 7);
    EXPECT_EQ(step(), DLG_STEP_KEY_ENTER_KEY_DELAY);
    TCPOS mk{};
    TcSetPosData(&mk, 500, TC_TYPE_30ND);
    // A delay marked from source 1 is already there, so that the typed delay has something to
    // replace.
    dm_set_markkeydly(dm(), 1, &mk);
    type("20");
    key(DMK_ENTER);
    // 20 frames, two per frame.
    EXPECT_EQ(dm_get_keydly(dm())->tcfield, 40);
    LOGID src = 0;
    TCPOS pos{};
    dm_get_markkeydly(dm(), &src, &pos);
    EXPECT_EQ(src, kNone); // the marked delay was cleared
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

struct KeyFuncRow {
    int keytype;
    uint16_t fkey;
    // The dialog starts closed, so 0 here also means that the mode stays DLG_MODE_INIT.
    int want_step; // 0: nothing opened
};

// With a key effect set and no dialog open, each function key jumps straight to its step, but only
// where the key type has such a value. F3 needs a rate and is ignored for the cuts 0 and 6, F4
// needs a wipe, 4 or 10, and F7 needs a delay, which types 5 and 6 do not have. F1, F2 and F8 are
// shown with types 0 and 6, which lack a rate.
TEST_F(Effect, KeyRowKeysNotAllowedForTheKeyTypeDoNothing)
{
    const KeyFuncRow rows[] = {
        {0, DMK_F3, 0},  {1, DMK_F3, DLG_STEP_KEY_ENTER_TRANS_RATE}, {6, DMK_F3, 0},
        {7, DMK_F3, DLG_STEP_KEY_ENTER_TRANS_RATE}, {11, DMK_F3, DLG_STEP_KEY_ENTER_TRANS_RATE},
        {4, DMK_F4, DLG_STEP_KEY_ENTER_PATTERN}, {10, DMK_F4, DLG_STEP_KEY_ENTER_PATTERN}, {1, DMK_F4, 0},
        {0, DMK_F7, DLG_STEP_KEY_ENTER_KEY_DELAY}, {4, DMK_F7, DLG_STEP_KEY_ENTER_KEY_DELAY}, {5, DMK_F7, 0},
        {6, DMK_F7, 0}, {6, DMK_F8, DLG_STEP_KEY_SEL_KEYNO}, {0, DMK_F1, DLG_STEP_KEY_SEL_BKGD_SRC},
        {0, DMK_F2, DLG_STEP_KEY_SEL_FRGD_SRC},
    };
    for (const KeyFuncRow &r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.keytype << " key " << std::hex << r.fkey);
        keycode_init_dlg();
        effect(DM_EFF_KEY, 1, 2, 2);
        dm_set_keytype(dm(), uint8_t(r.keytype));
        key(r.fkey);
        EXPECT_EQ(step(), r.want_step);
        EXPECT_EQ(mode(), r.want_step ? DLG_MODE_KEY : DLG_MODE_INIT);
    }
}

// The direction belongs to the wipe pattern, so F6 is ignored for a mix type and sets 1 for a wipe
// type.
TEST_F(Effect, KeyWipeDirectionOnlyForWipeTypes)
{
    effect(DM_EFF_KEY, 1, 2, 2);
    dm_set_keytype(dm(), DM_KEY_MIX_IN);
    key(DMK_F6);
    EXPECT_EQ(dm_get_wipedir(dm()), 0);
    dm_set_keytype(dm(), DM_KEY_WIPE_OUT);
    key(DMK_F6);
    EXPECT_EQ(dm_get_wipedir(dm()), 1);
}

TEST_F(Effect, KeyNumberStepF8ThenF1ToF4)
{
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        effect(DM_EFF_KEY, 1, 2, 2);
        // Closed again before F8, so each number is chosen from a freshly opened step.
        keycode_init_dlg();
        key(DMK_F8);
        EXPECT_EQ(mode(), DLG_MODE_KEY);
        EXPECT_EQ(step(), DLG_STEP_KEY_SEL_KEYNO);
        EXPECT_EQ(row(), DISP_FUNC_KEY_KEYNO_SELECT);
        // Only four key numbers exist; a wrong key leaves the step open instead of closing it.
        key(DMK_F5); // not a key number: nothing
        EXPECT_EQ(step(), DLG_STEP_KEY_SEL_KEYNO);
        key(fkey(n + 1));
        // The labels count from one but the stored number from zero: F3, shown as KEY3, stores 2.
        EXPECT_EQ(dm_get_keysel(dm()), n);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
    }
}

// ---- C-roll and audio source ------------------------------------------------------------

TEST_F(Effect, CRollDialogTogglesClearsAndCloses)
{
    effect(DM_EFF_CUT, 1, kNone);
    // F9 opens the C-roll dialog from within the CUT dialog and replaces it.
    keys({DMK_CUT, DMK_F9});
    EXPECT_EQ(mode(), DLG_MODE_BKGD_C_SRC);
    EXPECT_EQ(row(), DISP_FUNC_KEY_C_ROLL);
    key(kKeyP2);
    EXPECT_TRUE(in_csrc(2));
    // A PLUS key and a direct key do the same here: either one toggles its source.
    key(kPlusP3);
    EXPECT_TRUE(in_csrc(3));
    key(kKeyP2);
    EXPECT_FALSE(in_csrc(2));
    // kNone is no source that could be toggled, and the 0 returned says that it was refused.
    EXPECT_EQ(bkgd_c_roll_set_id_toggle(kNone), 0);
    key(kVqe1);
    EXPECT_TRUE(in_csrc(LOGID_VQE1));
    EXPECT_EQ(in_text(LOGID_VQE1), "01:00:00:00");
    // F1 empties the set but keeps the dialog open for new sources, while F8 further down empties
    // it and closes.
    key(DMK_F1);
    EXPECT_FALSE(in_csrc(3));
    EXPECT_EQ(mode(), DLG_MODE_BKGD_C_SRC);
    key(kKeyP1);
    key(DMK_F8);
    EXPECT_FALSE(in_csrc(1));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // A source of a class with a default IN gets it when its key takes it
    // out of the set too.
    dm_tgl_csrc(dm(), (LOGID_VQE1 + 1), DM_CSRC);
    // Toggling through the DM call sets no IN point, so an IN found later can only come from the
    // key.
    ASSERT_EQ(in_text((LOGID_VQE1 + 1)), "none");
    key(DMK_F9);
    key(kVqe1 + 1); // VQE2
    EXPECT_FALSE(in_csrc((LOGID_VQE1 + 1)));
    EXPECT_EQ(in_text((LOGID_VQE1 + 1)), "01:00:00:00");
}

// The dialog closes after any choice. A source key sets the audio source, F1 leaves it undefined,
// and ENTER keeps what is there.
TEST_F(Effect, AudioSourceDialog)
{
    effect(DM_EFF_CUT, 1, kNone);
    // Set to something other than the from source 1, so the monitor check shows which of the two
    // is put up.
    dm_set_audiosrc(dm(), 2);
    keys({DMK_CUT, DMK_F10});
    EXPECT_EQ(mode(), DLG_MODE_AUDIO_SRC);
    EXPECT_EQ(row(), DISP_FUNC_KEY_AUDIO_SRC);
    EXPECT_EQ(mon_sel_get_mondata(), 2);
    key(kKeyP3);
    EXPECT_EQ(dm_get_audiosrc(dm()), 3u);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    keys({DMK_F10, DMK_F1});
    EXPECT_EQ(dm_get_audiosrc(dm()), kNone);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    keys({DMK_F10, kAux1});
    EXPECT_EQ(dm_get_audiosrc(dm()), LOGID_AUX1);
    EXPECT_EQ(in_text(LOGID_AUX1), "00:00:00:00");
    keys({DMK_F10, DMK_ENTER});
    EXPECT_EQ(dm_get_audiosrc(dm()), LOGID_AUX1);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

// ---- CUT source without a dialog -----------------------------------------------------------

struct NewCutRow {
    const char *name;
    // dlg is the dialog mode to have open, with 0 for none.
    int cons, dlg;
    LOGID id;
    uint8_t type;
    bool recalled;
    // The setup's switch for this function: 0 allows a cut source without a dialog and 1 forbids
    // it.
    uint8_t select_cut_src;
    bool accepted;
};

// All conditions must hold at once. Every refused row differs from the first row in a single
// field, so its refusal can be put down to that field.
TEST_F(Effect, NewCutSourceOnlyWithoutDialogOnANewCut)
{
    const NewCutRow rows[] = {
        {"DM console, no dialog", CONS_MODE_DM, 0, 2, DM_EFF_CUT, false, 0, true},
        {"background record console", CONS_MODE_BKGDREC, 0, 2, DM_EFF_CUT, false, 0, true},
        {"automatic edit console", CONS_MODE_AUTOEXEC, 0, 2, DM_EFF_CUT, false, 0, false},
        {"dialog open", CONS_MODE_DM, DLG_MODE_MIX, 2, DM_EFF_CUT, false, 0, false},
        {"no source", CONS_MODE_DM, 0, kNone, DM_EFF_CUT, false, 0, false},
        {"effect MIX", CONS_MODE_DM, 0, 2, DM_EFF_MIX, false, 0, false},
        {"recalled edit", CONS_MODE_DM, 0, 2, DM_EFF_CUT, true, 0, false},
        {"setup says no", CONS_MODE_DM, 0, 2, DM_EFF_CUT, false, 1, false},
        {"the recorder", CONS_MODE_DM, 0, LOGID_R, DM_EFF_CUT, false, 0, false},
    };
    for (const NewCutRow &r : rows) {
        SCOPED_TRACE(r.name);
        keycode_init_dlg();
        effect(r.type, 1, kNone);
        // A recall page other than 0 marks the DM as a recalled edit, whose source must not be
        // changed by a stray key.
        dm_set_recall_page(dm(), r.recalled ? 1 : 0);
        zek_setup_set_select_cut_src(zek_setup_get_cur_setup_data(), r.select_cut_src);
        keycode_set_cons_mode(r.cons);
        if (r.dlg)
            keycode_set_dlg_mode(r.dlg);
        EXPECT_EQ(keycode_set_new_cut_src(r.id), r.accepted ? 1 : 0);
        // A refused source must leave the old from source 1 in place.
        EXPECT_EQ(from(), r.accepted ? r.id : 1u);
    }
    // Puts back the values the other tests expect, whatever row comes last in the table.
    zek_setup_set_select_cut_src(zek_setup_get_cur_setup_data(), 0);
    keycode_set_cons_mode(CONS_MODE_DM);
}

// The same rule seen from the panel: with a new cut and no dialog open, a source key alone sets
// the from source. A VQE source also gets its default IN point on the way.
TEST_F(Effect, DirectSourceKeyWithoutDialogBecomesTheCutSource)
{
    effect(DM_EFF_CUT, 1, kNone);
    key(kKeyP3);
    EXPECT_EQ(from(), 3u);
    EXPECT_EQ(in_text(3), "none"); // a player gets no default IN point
    key(kVqe1);
    EXPECT_EQ(from(), LOGID_VQE1);
    EXPECT_EQ(in_text(LOGID_VQE1), "01:00:00:00");
}

TEST_F(Effect, CutDialogTakesASourceAndCloses)
{
    keys({DMK_CUT, kAux1});
    EXPECT_EQ(from(), LOGID_AUX1);
    EXPECT_EQ(in_text(LOGID_AUX1), "00:00:00:00");
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // ENTER without a source closes the dialog too.
    keys({DMK_CUT, DMK_ENTER});
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    keys({DMK_CUT, DMK_F1}); // F1 of the CUT row repeats CUT
    EXPECT_EQ(mode(), DLG_MODE_CUT);
}

// ---- function-key rows as the screen labels them ----------------------------------------

struct LabelRow {
    // The screen's row number, written as a plain number and not as its constant.
    UINT row;
    // Counted from 1 as on the panel, so the label is found at fkey - 1.
    int fkey;
    const char *label;
};

// Ties the label on the screen to what the key does in the dialogs: row 14 shows MIX IN on F2, and
// F2 on the first key type page picks type 1. Empty labels are listed as well, for keys that have
// no function in that row.
TEST_F(Effect, FunctionRowsCarryTheLabelsTheKeysAct)
{
    const LabelRow rows[] = {
        {8, 1, "SOURCE"}, {8, 9, "+/- SRC"}, {8, 10, "AUDIO SRC"},
        {9, 1, "FROM"}, {9, 2, "TO"}, {9, 3, "TRAN RATE"}, {9, 5, "NAM"}, {9, 6, "SUPER MIX"},
        {10, 4, "MIX"}, {10, 6, "SUPER MIX"}, {11, 4, "MIX"}, {11, 5, "NAM"},
        {12, 4, "PATTERN"}, {12, 5, "NORMAL"}, {12, 6, "REVERSE"},
        {13, 1, "BKGD-A"}, {13, 2, "BKGD-B"},
        {14, 1, "CUT IN"}, {14, 2, "MIX IN"}, {14, 3, "WIPE IN"}, {14, 4, "FADE IN"}, {14, 5, "CUT OUT"},
        {14, 6, "MIX OUT"}, {14, 7, "WIPE OUT"}, {14, 8, "FADE OUT"}, {14, 10, "-- 1 --"},
        {15, 2, "NAM IN"}, {15, 3, "S-MIX IN"}, {15, 6, "NAM OUT"}, {15, 7, "S-MIX OUT"}, {15, 10, "-- 2 --"},
        {16, 1, "BKGD"}, {16, 2, "FRGD"}, {16, 7, "DELAY"}, {16, 8, "KEY SEL"},
        {18, 3, "TRAN RATE"}, {18, 4, "PATTERN"}, {18, 5, "NOMAL"}, {18, 6, "REVERSE"}, {18, 7, "DELAY"},
        {21, 7, "DELAY"}, {21, 3, "TRAN RATE"}, {21, 8, "KEY SEL"},
        {17, 1, "BKGD"}, {17, 2, "FRGD"}, {17, 3, ""}, {17, 7, ""}, {17, 8, "KEY SEL"}, {17, 9, "+/- SRC"},
        {17, 10, "AUDIO SRC"}, {16, 3, ""}, {16, 4, ""},
        {19, 3, "TRAN RATE"}, {19, 4, "PATTERN"}, {19, 5, "NOMAL"}, {19, 6, "REVERSE"}, {19, 7, ""},
        {20, 3, "TRAN RATE"}, {20, 4, ""}, {20, 7, ""}, {20, 8, "KEY SEL"},
        {22, 1, "BKGD"}, {22, 3, "TRAN RATE"}, {22, 7, ""}, {22, 8, "KEY SEL"}, {22, 10, "AUDIO SRC"},
        {13, 3, ""}, {9, 4, ""}, {12, 9, "+/- SRC"}, {13, 10, "AUDIO SRC"},
        {23, 1, "KEY1"}, {23, 2, "KEY2"}, {23, 3, "KEY3"}, {23, 4, "KEY4"},
        {29, 1, "ALL CLEAR"}, {29, 8, "CLR & RET"}, {30, 1, "UNDEFINED"},
    };
    for (const LabelRow &r : rows) {
        SCOPED_TRACE(testing::Message() << "row " << r.row << " F" << r.fkey);
        const char *const *labels = disp_common_get_str_func_key(r.row);
        ASSERT_NE(labels, nullptr);
        // A label may be a null pointer, which counts as empty; building a string from it would be
        // undefined.
        std::string l = labels[r.fkey - 1] != nullptr ? labels[r.fkey - 1] : "";
        // Labels are padded with spaces to sit in their boxes, so only the text between is
        // compared.
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        while (!l.empty() && l.front() == ' ')
            l.erase(l.begin());
        EXPECT_EQ(l, r.label);
    }
}

// Only the type in the DM is changed and no key is sent, so the row must follow from the stored
// effect type alone. These are the rows 8 to 13 whose labels the table above checks.
TEST_F(Effect, EffectDialogsShowTheRowOfTheEffectType)
{
    struct Row {
        uint8_t type;
        UINT want;
    };
    const Row rows[] = {{DM_EFF_CUT, 8},  {DM_EFF_MIX, 9}, {DM_EFF_NAM, 10},
                        {DM_EFF_SMIX, 11}, {DM_EFF_WIPE, 12}, {DM_EFF_MAN, 13}};
    for (const Row &r : rows) {
        SCOPED_TRACE(int(r.type));
        dm_set_efftype(dm(), r.type);
        EXPECT_EQ(disp_funckey_eff_type(), r.want);
    }
}

} // namespace
