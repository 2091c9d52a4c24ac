// Non-stop check: the conditions between two edits and the stepwise run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_d_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/lm/lm_nonstop_int.h"

namespace {

using lm_d_kit::hmsf;

// Times are counted in fields, so the rows that add 1 shift an edit by a single field.
constexpr int32_t kDur = 10 * lm_kit::kSec;
const int32_t kT0 = hmsf(10, 0);

// The reel table of the run: id n plays reel "RLnn"; switcher crosspoint
// 100 + n, no mixer crosspoint except id 1 (7).
std::unique_ptr<NS_REC_SRC> rec_src(uint8_t option = 0) {
    // Every reel id gets distinct crosspoints, so a value found in a result tells which id it came
    // from.
    auto s = std::make_unique<NS_REC_SRC>();
    for (uint32_t i = 0; i < LOGID_MAX; i++) {
        // The names lie 7 bytes apart, so a 7-character name would have no room for a terminator;
        // this is why reels compare over 7 characters.
        s->pReel[i] = lm_kit::reel_log() + 7 * i;
        s->swxpt[i] = static_cast<uint16_t>(100 + i);
        s->mxxpt[i] = 0xFFFF;
    }
    s->mxxpt[1] = 7;
    s->option = option;
    return s;
}

// n contiguous cuts on RL00 from one tape (A roll RL01), each `dur` long.
void contiguous(lm_kit::List &list, int n, int32_t dur = kDur) {
    for (int i = 0; i < n; i++)
        lm_d_kit::add_cut(list, static_cast<uint16_t>(i + 1), "RL00", kT0 + i * dur, dur, 1000 + i * dur);
}

// One list with its source table and result record. Tests alter the list first and call init
// afterwards; step and chk work on what init left in `inf`.
struct Job {
    lm_kit::List list{64};
    std::unique_ptr<NS_REC_SRC> src;
    std::unique_ptr<NS_REC_INF> inf = std::make_unique<NS_REC_INF>();
    explicit Job(uint8_t option = 0) : src(rec_src(option)) {}
    uint32_t cell(uint16_t no) { return lm_kit::cell_of(list, no); }
    int init(uint16_t a, uint16_t b) { return lm_initNonStopCheck(list, src.get(), inf.get(), a, b); }
    int step() { return lm_stepNonStopCheck(list, src.get(), inf.get()); }
    // Takes edit numbers and looks up their cells anew on each call.
    int chk(uint16_t k, uint16_t n) { return lm_chkNonStopCondition(list, src.get(), inf.get(), cell(k), cell(n)); }
};

lm_note note(const char *text) {
    lm_note n{};
    n.noteLength = static_cast<uint16_t>(std::strlen(text));
    std::memcpy(n.noteStrings, text, std::strlen(text));
    return n;
}

// The source out point is derived from the recorder length, so B roll and recorder always run
// equally long: 600 fields recorded from source 5000 end at 5600.
lm_broll broll_block(const char *reel, int32_t rin, int32_t rout, int32_t src) {
    lm_broll b{};
    b.recorderTimeInpoint = rin;
    b.recorderTimeOutpoint = rout;
    b.brollTimeInpoint = src;
    b.brollTimeOutpoint = src + (rout - rin);
    b.brollTcType = TC_TYPE_30ND;
    // At most 7 characters are copied into the zeroed field.
    std::memcpy(b.t.reelName, reel, strnlen(reel, 7));
    return b;
}

// ---------------------------------------- conditions between edits 1 and 2

struct CondCase {
    const char *name;
    uint8_t option;
    std::function<void(Job &)> change;  // applied to the two contiguous edits
    int code;
};

class NonStop_Condition : public ::testing::TestWithParam<CondCase> {};

TEST_P(NonStop_Condition, ReasonCode) {
    const CondCase &c = GetParam();
    Job j(c.option);
    contiguous(j.list, 2);
    // The first row passes no change, and calling an empty std::function would throw.
    if (c.change) c.change(j);
    ASSERT_EQ(j.init(1, 2), 0);
    // Edit 1 is the run's first edit: its A roll is registered.
    j.inf->inpos[1].tcfield = 1000;
    j.inf->inpos[1].tctype = TC_TYPE_30ND;
    j.inf->offset[1] = 0;
    const std::vector<uint8_t> before = lm_kit::list_state(j.list);
    EXPECT_EQ(j.chk(1, 2), c.code);
    EXPECT_EQ(lm_kit::list_state(j.list), before) << "the check only reads the list";
}

// Builds a change for the table that patches the basis block of edit 2. `f` is captured by value
// because the table keeps the closure long after the argument is gone.
auto basis2(std::function<void(lm_basis &)> f) {
    return [f](Job &j) { lm_d_kit::patch<lm_basis>(j.list, j.cell(2), LM_BLK_BASIS, f); };
}
auto aroll2(std::function<void(lm_aroll &)> f) {
    return [f](Job &j) { lm_d_kit::patch<lm_aroll>(j.list, j.cell(2), LM_BLK_AROLL, f); };
}
// Notes of edit 2, lines 0 .. n - 1.
auto notes2(std::vector<const char *> lines) {
    return [lines](Job &j) {
        for (size_t i = 0; i < lines.size(); i++)
            lm_d_kit::add_block(j.list.l, j.cell(2), static_cast<uint16_t>(LM_BLK_NOTE + i), note(lines[i]));
    };
}
// Edit 1 shortened to `dur` fields, edit 2 a mix right after it.
auto mix_after_cut(int32_t dur) {
    return [dur](Job &j) {
        lm_d_kit::patch<lm_basis>(j.list, j.cell(1), LM_BLK_BASIS, [&](lm_basis &b) { b.outpoint = b.inpoint + dur; });
        lm_d_kit::patch<lm_aroll>(j.list, j.cell(1), LM_BLK_AROLL, [&](lm_aroll &a) {
            a.recorderTimeOutpoint = a.recorderTimeInpoint + dur;
        });
        lm_d_kit::patch<lm_basis>(j.list, j.cell(2), LM_BLK_BASIS, [&](lm_basis &b) {
            b.inpoint = kT0 + dur;
            b.effectType = 2;
        });
        lm_d_kit::patch<lm_aroll>(j.list, j.cell(2), LM_BLK_AROLL, [&](lm_aroll &a) {
            a.recorderTimeInpoint = kT0 + dur;
            a.arollTimeInpoint = 1000 + dur;
        });
    };
}
// Edit 1 a mix whose B roll records `bdur` fields with rate 10; edit 2 a mix.
auto mix_after_mix(int32_t bdur) {
    return [bdur](Job &j) {
        lm_d_kit::patch<lm_basis>(j.list, j.cell(1), LM_BLK_BASIS, [](lm_basis &b) {
            b.effectType = 2;
            b.transitionRate = 10;
        });
        lm_d_kit::add_block(j.list.l, j.cell(1), LM_BLK_BROLL, broll_block("RL02", kT0 + kDur - bdur, kT0 + kDur, 5000));
        lm_d_kit::patch<lm_basis>(j.list, j.cell(2), LM_BLK_BASIS, [](lm_basis &b) { b.effectType = 2; });
    };
}

// Rows on a limit come in pairs, the last value accepted and the first refused, such as wipe
// patterns 999 and 1000 or cuts of 20 and 19 fields. Option 2 switches continuous record on: it
// admits AUX sources but rules out key and MAN effects.
const CondCase kConds[] = {
    {"Follows", 0, nullptr, 0},
    {"RecorderReelsDiffer", 0, basis2([](lm_basis &b) { std::memcpy(b.reelName, "RL09", 4); }), 33},
    {"OneRecorderFileName", 0,
     [](Job &j) { lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_FILENAME_BASIS, lm_d_kit::file_block("rec.mxf")); }, 33},
    {"RecorderFileNamesDiffer", 0,
     [](Job &j) {
         // Both edits carry a name here, so the comparison of the names decides, not the absence
         // of one.
         lm_d_kit::add_block(j.list.l, j.cell(1), LM_BLK_FILENAME_BASIS, lm_d_kit::file_block("rec1.mxf"));
         lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_FILENAME_BASIS, lm_d_kit::file_block("rec2.mxf"));
     },
     33},
    {"SameRecorderFileName", 0,
     [](Job &j) {
         lm_d_kit::add_block(j.list.l, j.cell(1), LM_BLK_FILENAME_BASIS, lm_d_kit::file_block("rec.mxf"));
         lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_FILENAME_BASIS, lm_d_kit::file_block("rec.mxf"));
     },
     0},
    {"GapOfOneField", 0, basis2([](lm_basis &b) { b.inpoint += 1; }), 21},
    {"OverlapOfOneField", 0, basis2([](lm_basis &b) { b.inpoint -= 1; }), 21},
    {"SourceOneFieldOff", 0, aroll2([](lm_aroll &a) { a.arollTimeInpoint += 1; }), 34},
    {"UnknownReel", 0, aroll2([](lm_aroll &a) { std::memcpy(a.t.reelName, "NOPE", 5); }), 25},
    // Reels compare over 7 characters: "RL01XXX" is not RL01, and an 8-byte
    // field without terminator is read as its first 7.
    {"SevenCharacterReel", 0, aroll2([](lm_aroll &a) { std::memcpy(a.t.reelName, "RL01XXX", 7); }), 25},
    {"EightCharacterReelField", 0, aroll2([](lm_aroll &a) { std::memcpy(a.t.reelName, "RL01XXXX", 8); }), 25},
    {"SpeedFlag", 0, aroll2([](lm_aroll &a) { a.arollSpeedFlag = 1; }), 29},
    {"PrereadDiffers", 0, basis2([](lm_basis &b) { b.bitArray |= LM_BIT_PREREAD; }), 20},
    {"AudioBaseDiffers", 0, basis2([](lm_basis &b) { b.bitArray |= LM_BIT_AUDIO_BASE; }), 20},
    {"Bit4Differs", 0, basis2([](lm_basis &b) { b.bitArray |= 0x10; }), 20},
    {"EditModeDiffers", 0, basis2([](lm_basis &b) { b.editMode |= 0x8; }), 23},
    {"SplitBlock", 0, [](Job &j) { lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_SPLIT, lm_split{}); }, 30},
    {"MultiSplitIn", 0, [](Job &j) { lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_MULTI_IN, lm_multi_in{}); }, 31},
    {"MultiSplitOut", 0, [](Job &j) { lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_MULTI_OUT, lm_multi_out{}); }, 32},
    {"EventData", 0, basis2([](lm_basis &b) { b.registerLinkNumber = 5; }), 24},
    {"FirstEditMode", 0,
     [](Job &j) {
         // Both edits get the mode, since a mode on one edit alone is a difference and has its own
         // code, 23.
         for (uint16_t n = 1; n <= 2; n++)
             lm_d_kit::patch<lm_basis>(j.list, j.cell(n), LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 1; });
     },
     26},
    {"AuxBrollContinuousOff", 0,
     [](Job &j) { lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_BROLL, broll_block("RL13", kT0 + kDur, kT0 + 2 * kDur, 0)); },
     22},
    {"FmArollContinuousOff", 0, aroll2([](lm_aroll &a) { std::memcpy(a.t.reelName, "RL62", 4); }), 22},
    {"ColorIsNoAuxOrFm", 0, aroll2([](lm_aroll &a) { std::memcpy(a.t.reelName, "RL70", 4); }), 0},
    {"AuxBrollContinuousOn", 2,
     [](Job &j) { lm_d_kit::add_block(j.list.l, j.cell(2), LM_BLK_BROLL, broll_block("RL13", kT0 + kDur, kT0 + 2 * kDur, 0)); },
     0},
    {"KeyContinuousOn", 2, basis2([](lm_basis &b) { b.effectType = 7; }), 27},
    {"ManContinuousOn", 2, basis2([](lm_basis &b) { b.effectType = 6; }), 27},
    {"KeyContinuousOff", 0, basis2([](lm_basis &b) { b.effectType = 7; }), 0},
    {"RecordedMark", 0, basis2([](lm_basis &b) { b.bitArray |= LM_BIT_RECORDED; }), 37},
    {"SecondFieldIn", 0, basis2([](lm_basis &b) { b.fieldType = 1; }), 36},
    {"SecondFieldOutOfAroll", 0, aroll2([](lm_aroll &a) { a.fieldType = 2; }), 36},
    {"WipePattern1000", 0,
     basis2([](lm_basis &b) {
         b.effectType = 3;
         b.wipePatternNumber = 1000;
     }),
     35},
    {"WipePattern999", 0,
     basis2([](lm_basis &b) {
         b.effectType = 3;
         b.wipePatternNumber = 999;
     }),
     0},
    {"NoteLine3Pause", 0, notes2({"one", "two", "three", "PAUSE HERE"}), 38},
    {"NoteUs", 0, notes2({"==US cue"}), 38},
    {"NoteCharacterBeforePause", 0, notes2({" PAUSE", "xPAUSE"}), 0},
    {"NoteAfterAbsentLine", 0,
     [](Job &j) { lm_d_kit::add_block(j.list.l, j.cell(2), static_cast<uint16_t>(LM_BLK_NOTE + 1), note("PAUSE")); }, 0},
    {"MixAfterCutOf19", 0, mix_after_cut(19), 39},
    {"MixAfterCutOf20", 0, mix_after_cut(20), 0},
    {"MixAfterMixBrollShort", 0, mix_after_mix(29), 39},
    {"MixAfterMixBrollLongEnough", 0, mix_after_mix(30), 0},
    {"TimecodeTypeAboveFour", 0, basis2([](lm_basis &b) { b.tcType = 9; }), -1},
};

// The row name becomes part of the test name, so it has to be unique and may hold letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Rows, NonStop_Condition, ::testing::ValuesIn(kConds),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(NonStop, ConditionArguments) {
    Job j;
    contiguous(j.list, 2);
    ASSERT_EQ(j.init(1, 2), 0);
    EXPECT_EQ(lm_chkNonStopCondition(nullptr, j.src.get(), j.inf.get(), j.cell(1), j.cell(2)), -26);
    EXPECT_EQ(lm_chkNonStopCondition(j.list, nullptr, j.inf.get(), j.cell(1), j.cell(2)), -26);
    EXPECT_EQ(lm_chkNonStopCondition(j.list, j.src.get(), nullptr, j.cell(1), j.cell(2)), -26);
    // An edit cannot follow itself. This and the cells outside the list give -1, while missing
    // arguments give -26.
    EXPECT_EQ(lm_chkNonStopCondition(j.list, j.src.get(), j.inf.get(), j.cell(1), j.cell(1)), -1);
    EXPECT_EQ(lm_chkNonStopCondition(j.list, j.src.get(), j.inf.get(), j.cell(1), 0), -1);
    // The list has 64 cells, numbered from 0, so 64 is the first one beyond its end.
    EXPECT_EQ(lm_chkNonStopCondition(j.list, j.src.get(), j.inf.get(), j.cell(1), 64), -1);
    EXPECT_EQ(lm_chkNonStopCondition(j.list, j.src.get(), j.inf.get(), j.cell(1), 100000), -1);
    // An edit without A roll.
    lm_deleteEditBlock(j.list, j.cell(2), LM_BLK_AROLL);
    EXPECT_EQ(j.chk(1, 2), -1);
    EXPECT_EQ(lm_haveSpeedSetup(j.list, j.cell(2)), -1);
    EXPECT_EQ(lm_is1STOfEditField(j.list, j.cell(2)), 0);
    EXPECT_EQ(lm_haveSpeedSetup(nullptr, 1), -26);
    EXPECT_EQ(lm_isSameTerm(nullptr, j.src.get(), j.inf.get(), 1), -26);
}

// ------------------------------------------------------------ the run

TEST(NonStop, TwoContiguousCutsFormARun) {
    Job j;
    contiguous(j.list, 2);
    const std::vector<uint8_t> before = lm_kit::list_state(j.list);
    ASSERT_EQ(j.init(1, 2), 0);
    EXPECT_EQ(j.inf->totalCount, 2u);
    EXPECT_EQ(j.inf->startpos, j.cell(1));
    EXPECT_EQ(j.step(), 0);
    EXPECT_EQ(j.inf->cnt, 2);
    // Points to the last edit accepted, not to the one after it.
    EXPECT_EQ(j.inf->curEditOffset, j.cell(2));
    EXPECT_EQ(j.inf->edtmd.type, 1);
    EXPECT_EQ(j.inf->edtmd.v_map, 1u);
    EXPECT_EQ(j.inf->edtmd.a_map, 0u);
    // The entries are indexed by reel id: RL01 is registered under 1 with the in point of its
    // first use, and id 2, which no edit plays, stays at -1.
    EXPECT_EQ(j.inf->inpos[1].tcfield, 1000);
    EXPECT_EQ(j.inf->offset[1], 0);
    EXPECT_EQ(j.inf->inpos[2].tcfield, -1);
    EXPECT_EQ(j.inf->offset[2], -1);
    EXPECT_EQ(static_cast<uint8_t>(j.inf->devfile[1][1]), 15) << "used without a file name";
    for (int k = 0; k < 2; k++) {
        // Copied out whole, and its time fields converted to int32_t, so the macros are given
        // plain values.
        const NS_REC_EDT_INF x = j.inf->inf[k];
        EXPECT_EQ(int32_t(x.rdur), kDur) << k;
        EXPECT_EQ(int32_t(x.adur), kDur) << k;
        EXPECT_EQ(x.efftype, 1) << k;
        // 101 is 100 + id 1 and 7 is the one mixer crosspoint in the table, so both were looked up
        // by the reel's id.
        EXPECT_EQ(x.swxpt[0], 101) << k;
        EXPECT_EQ(x.mxxpt[0], 7) << k;
        EXPECT_EQ(x.edtinf, 0x04) << k;
    }
    const int32_t unused = j.inf->inf[2].rdur;
    EXPECT_EQ(unused, -1);
    // A further call after the end must be harmless: it repeats the 0.
    EXPECT_EQ(j.step(), 0) << "nothing more to do";
    EXPECT_EQ(lm_kit::list_state(j.list), before) << "no step changes the list";
}

// If already the second edit does not fit, there is no run: the count goes to 0 and does not stay
// at 1 for the start edit.
TEST(NonStop, SourceOneFieldOffStopsTheRun) {
    Job j;
    contiguous(j.list, 2);
    lm_d_kit::patch<lm_aroll>(j.list, j.cell(2), LM_BLK_AROLL, [](lm_aroll &a) { a.arollTimeInpoint += 1; });
    ASSERT_EQ(j.init(1, 2), 0);
    EXPECT_EQ(j.step(), -1);
    EXPECT_EQ(j.inf->cnt, 0);
}

// Init accepts a range of one edit, but the step refuses it, as a run takes at least two.
TEST(NonStop, RangeOfOneEdit) {
    Job j;
    contiguous(j.list, 2);
    ASSERT_EQ(j.init(2, 2), 0);
    EXPECT_EQ(j.inf->totalCount, 1u);
    EXPECT_EQ(j.step(), -1);
}

// A positive result means that work is left. It grows from 11 to 21, ten edits a step, and the
// remaining four are done in the third call, which returns 0.
TEST(NonStop, TwentyFiveEdits) {
    Job j;
    contiguous(j.list, 25);
    ASSERT_EQ(j.init(1, 25), 0);
    EXPECT_EQ(j.step(), 11);
    EXPECT_EQ(j.step(), 21);
    EXPECT_EQ(j.step(), 0);
    EXPECT_EQ(j.inf->cnt, 25);
    EXPECT_EQ(j.inf->curEditOffset, j.cell(25));
}

// Edit 4 is marked as recorded and cannot join, but edits 1 to 3 already form a run. The step
// therefore ends with 0, and cnt tells how far the run goes.
TEST(NonStop, LaterFailureEndsTheRunWithTheEditsSoFar) {
    Job j;
    contiguous(j.list, 5);
    lm_d_kit::patch<lm_basis>(j.list, j.cell(4), LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_RECORDED; });
    ASSERT_EQ(j.init(1, 5), 0);
    EXPECT_EQ(j.step(), 0);
    EXPECT_EQ(j.inf->cnt, 3);
    EXPECT_EQ(j.inf->curEditOffset, j.cell(3));
}

// The run has to begin with the start edit. Edits 2 and 3 would fit each other, yet the check does
// not move the start forward to them.
TEST(NonStop, StartEditRefused) {
    Job j;
    contiguous(j.list, 3);
    lm_d_kit::patch<lm_basis>(j.list, j.cell(1), LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_RECORDED; });
    ASSERT_EQ(j.init(1, 3), 0);
    EXPECT_EQ(j.step(), -1);
    EXPECT_EQ(j.inf->cnt, 0);
}

// A still on an FM reel is identified by reel and file together. Edit 1 registers RL62 with a
// file, edit 2 names the same reel without one, and so it cannot continue.
TEST(NonStop, FmWithFileThenWithout) {
    Job j(2);  // continuous record: FM sources may take part
    contiguous(j.list, 2);
    for (uint16_t n = 1; n <= 2; n++)
        lm_d_kit::patch<lm_aroll>(j.list, j.cell(n), LM_BLK_AROLL, [](lm_aroll &a) {
            std::memcpy(a.t.reelName, "RL62", 4);
            // The top bit selects the board and the low part is the attribute: 0x8004 gives board
            // 1 and attribute 4.
            a.t.fm_clip_attribute = 0x8004;
            a.t.fm_clip_duration = 300;
        });
    lm_d_kit::add_block(j.list.l, j.cell(1), LM_BLK_FILENAME + LM_SRC_OFS_A, lm_d_kit::file_block("still.sfm"));
    ASSERT_EQ(j.init(1, 2), 0);
    EXPECT_EQ(j.step(), -1);
    // The registration made for the start edit remains readable although the step failed, and the
    // direct check below relies on it.
    EXPECT_STREQ(j.inf->devfile[LOGID_FM1], "still.sfm");
    EXPECT_EQ(j.inf->fmfile[LOGID_FM1].attr, 4);
    EXPECT_EQ(j.inf->fmfile[LOGID_FM1].board, 1);
    EXPECT_EQ(j.inf->fmfile[LOGID_FM1].dur, 300);
    // The same code as for an unknown reel: the reel exists, but not with this file.
    EXPECT_EQ(j.chk(1, 2), 25);
}

TEST(NonStop, SeparateAudioAndTemporaryCrosspoints) {
    Job j;
    contiguous(j.list, 2);
    const uint32_t c1 = j.cell(1);
    // A temporary crosspoint is stored one higher than it is used: 6 gives switcher crosspoint 5,
    // and 10 on the audio source gives mixer crosspoint 9. They take precedence over the table's
    // 101 and 7.
    lm_d_kit::patch<lm_aroll>(j.list, c1, LM_BLK_AROLL, [](lm_aroll &a) { a.t.temporaryCrossSwer = 6; });
    lm_audio au{};
    au.audioTimeInpoint = 3000;
    au.audioTimeOutpoint = 3000 + kDur;
    au.audioTcType = TC_TYPE_30ND;
    std::memcpy(au.t.reelName, "RL05", 4);
    au.t.temporaryCrossMixer = 10;
    lm_d_kit::add_block(j.list.l, c1, LM_BLK_AUDIO, au);
    lm_d_kit::patch<lm_basis>(j.list, c1, LM_BLK_BASIS, [](lm_basis &b) {
        b.wipeDirection = 1;
        b.wipePatternNumber = 12;
        b.transitionRate = 0x12345;
    });
    ASSERT_EQ(j.init(1, 2), 0);
    // The result is left aside, because only the record of the first edit is of interest.
    j.step();
    const NS_REC_EDT_INF x = j.inf->inf[0];
    EXPECT_EQ(x.swxpt[0], 5);
    EXPECT_EQ(x.mxxpt[0], 9);
    EXPECT_EQ(x.mxxpt[1], 0xFF);
    EXPECT_EQ(x.edtinf, 0x10 | 0x04 | 0x01);
    EXPECT_EQ(int32_t(x.ptrn), 12);
    // Only the low 16 bits of the rate are kept: 0x12345 becomes 0x2345.
    EXPECT_EQ(int32_t(x.rate), 0x2345);
    // The separate audio source is registered under its own id, 5, next to the A roll's id 1.
    EXPECT_EQ(j.inf->inpos[5].tcfield, 3000);
    EXPECT_EQ(j.inf->offset[5], 0);
}

TEST(NonStop, InitAndStepArguments) {
    Job j;
    contiguous(j.list, 3);
    EXPECT_EQ(lm_initNonStopCheck(nullptr, j.src.get(), j.inf.get(), 1, 2), -26);
    EXPECT_EQ(lm_initNonStopCheck(j.list, nullptr, j.inf.get(), 1, 2), -26);
    EXPECT_EQ(lm_initNonStopCheck(j.list, j.src.get(), nullptr, 1, 2), -26);
    // A start that is absent gives -16. An end that is absent or lies before the start gives -17.
    EXPECT_EQ(j.init(7, 2), -16);
    EXPECT_EQ(j.init(2, 1), -17);
    EXPECT_EQ(j.init(2, 9), -17);
    EXPECT_EQ(lm_stepNonStopCheck(nullptr, j.src.get(), j.inf.get()), -26);
    EXPECT_EQ(lm_stepNonStopCheck(j.list, nullptr, j.inf.get()), -26);
    EXPECT_EQ(lm_stepNonStopCheck(j.list, j.src.get(), nullptr), -26);
    lm_kit::List empty(8);
    // In an empty list no start can be found, so the answer is the one for an absent start.
    EXPECT_EQ(lm_initNonStopCheck(empty, j.src.get(), j.inf.get(), 1, 1), -16);
}

TEST(NonStop, DamagedStartCell) {
    Job j;
    contiguous(j.list, 2);
    ASSERT_EQ(j.init(1, 2), 0);
    // Far outside the 64 cells of the list; the step has to notice this before it reads the cell.
    j.inf->startpos = 500000;  // a record that no longer fits the list
    j.inf->curEditOffset = 500000;
    EXPECT_EQ(j.step(), -1);
}

TEST(NonStop, StartEditLosingItsBasisFailsTheNextStep) {
    // The offsets of the run hang on the start edit's recorder in point; once
    // it cannot be read, a later step must not report the run as complete.
    Job j;
    contiguous(j.list, 25);
    ASSERT_EQ(j.init(1, 25), 0);
    // The first step has to leave work over, else the later call would have nothing to do and
    // would return 0.
    ASSERT_EQ(j.step(), 11);
    const uint32_t c1 = j.cell(1);
    int dropped = 0;
    // Clears the slot type by hand, so the block vanishes between two steps while the rest of the
    // cell stays as it is.
    for (uint8_t s = 0; s < LM_CELL_SLOTS; s++)
        if (j.list.l[c1].blockType[s] == LM_BLK_BASIS) {
            j.list.l[c1].blockType[s] = 0;
            dropped++;
        }
    // Makes sure that the basis block really was in this cell, and only once; otherwise the test
    // would prove nothing.
    ASSERT_EQ(dropped, 1);
    EXPECT_EQ(j.step(), -1);
}

// ----------------------------------------------------- reel registration

struct RegCase {
    const char *name;
    std::vector<std::pair<const char *, FMFILEDATA>> calls;  // file (or null) and record per call
    std::vector<int> ids;
};

class NonStop_Register : public ::testing::TestWithParam<RegCase> {};

TEST_P(NonStop_Register, Ids) {
    auto src = rec_src();
    // One record serves all calls of a row, so what the first call registers decides about the
    // second. It starts out zeroed, without an init.
    auto inf = std::make_unique<NS_REC_INF>();
    for (size_t i = 0; i < GetParam().calls.size(); i++) {
        const auto &c = GetParam().calls[i];
        EXPECT_EQ(lm_getIdFrNameTable(src->pReel, "RL62", inf.get(), c.first, &c.second), GetParam().ids[i]) << i;
    }
}

// The two differ in their second member alone, which is enough to make them different material.
const FMFILEDATA kFmA{4, 0, 300}, kFmB{4, 1, 300};
// The first call registers the reel in each row. A second one gets id 62 again only if file and
// record both match, and having no file counts as a value of its own.
const RegCase kRegs[] = {
    {"FileThenSameFile", {{"a.sfm", kFmA}, {"a.sfm", kFmA}}, {62, 62}},
    {"FileThenOtherFile", {{"a.sfm", kFmA}, {"b.sfm", kFmA}}, {62, -1}},
    {"FileThenOtherRecord", {{"a.sfm", kFmA}, {"a.sfm", kFmB}}, {62, -1}},
    {"FileThenNone", {{"a.sfm", kFmA}, {nullptr, kFmA}}, {62, -1}},
    {"NoneThenFile", {{nullptr, kFmA}, {"a.sfm", kFmA}}, {62, -1}},
    {"NoneThenNone", {{nullptr, kFmA}, {nullptr, kFmA}}, {62, 62}},
    {"NoneThenNoneOtherRecord", {{nullptr, kFmA}, {nullptr, kFmB}}, {62, -1}},
};

INSTANTIATE_TEST_SUITE_P(Rows, NonStop_Register, ::testing::ValuesIn(kRegs),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(NonStop, NameTables) {
    auto src = rec_src();
    auto inf = std::make_unique<NS_REC_INF>();
    const FMFILEDATA fm{};
    EXPECT_EQ(lm_getIdFrNameTable(src->pReel, "NOPE", inf.get(), nullptr, &fm), -1);
    EXPECT_EQ(lm_getIdFrNameTable(src->pReel, "RL05", inf.get(), nullptr, &fm), 5);
    // Reels are compared over 7 characters.
    EXPECT_EQ(lm_getIdFrNameTable(src->pReel, "RL05xxxxx", inf.get(), nullptr, &fm), -1);
    struct Row {
        const char *reel;
        // Expected answers of lm_isInNameTableForCB1 and lm_isInNameTable.
        int cb1, any;
    };
    // Checks the edges of the id ranges: 13 to 20 and 62 to 69 are in both tables, 70 to 72 only
    // in the wider one, and the neighbours 12, 21 and 61 in neither.
    const Row rows[] = {{"RL12", 0, 0}, {"RL13", 1, 1}, {"RL20", 1, 1}, {"RL21", 0, 0}, {"RL61", 0, 0},
                        {"RL62", 1, 1}, {"RL69", 1, 1}, {"RL70", 0, 1}, {"RL71", 0, 1}, {"RL72", 0, 1},
                        {"RL00", 0, 0}, {"NOPE", 0, 0}};
    for (const Row &r : rows) {
        EXPECT_EQ(lm_isInNameTableForCB1(src->pReel, r.reel), r.cb1) << r.reel;
        EXPECT_EQ(lm_isInNameTable(src->pReel, r.reel), r.any) << r.reel;
    }
    // A table with holes.
    src->pReel[13] = nullptr;
    EXPECT_EQ(lm_isInNameTable(src->pReel, "RL13"), 0);
}

}  // namespace
