// Quick trace: material of an edit traced back to first-generation recordings.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_d_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/lm/lm_qtrace_int.h"

namespace {

using lm_d_kit::hmsf;

const int32_t kS = lm_kit::kSec;
const int32_t T0 = hmsf(10, 0), T1 = hmsf(10, 10), M0 = hmsf(11, 0);

void set_reel(char dst[8], const char *reel) {
    std::memset(dst, 0, 8);
    std::memcpy(dst, reel, strnlen(reel, 7));
}

// A source edit: records `rec` from `in` for `dur`, playing `src` from `srcIn`.
uint32_t record(lm_edit_data *l, uint16_t no, const char *rec, int32_t in, int32_t dur, const char *src,
                int32_t srcIn) {
    const uint32_t c = lm_d_kit::add_cut(l, no, rec, in, dur, srcIn);
    lm_d_kit::patch<lm_aroll>(l, c, LM_BLK_AROLL, [&](lm_aroll &a) { set_reel(a.t.reelName, src); });
    return c;
}

// The checked edit: records MASTER at 11:00:00:00 for `dur`, A roll `src` from `srcIn`.
std::unique_ptr<DC_DATA> master_dc(const char *src, int32_t srcIn, int32_t dur) {
    auto dc = lm_kit::cut_dc(99, M0, dur);
    set_reel(dc->bkg.rec.reel, "MASTER");
    set_reel(dc->bkg.aroll.reel, src);
    dc->bkg.aroll.time.in = srcIn;
    dc->bkg.aroll.time.out = srcIn + dur;
    dc->bkg.rec.tmpxpt.swer = 4;
    dc->bkg.rec.tmpxpt.mixer = 6;
    return dc;
}

// The checked edit: a 1 s mix on MASTER at 11:00:00:00 from TAPE_A at
// 10:00:00:00 (4 s) to TAPE_B at 10:10:00:00, 10 s in all.
std::unique_ptr<DC_DATA> tape_mix_dc() {
    auto dc = lm_kit::mix_dc(99, 4 * kS, kS, 10 * kS);
    set_reel(dc->bkg.rec.reel, "MASTER");
    dc->bkg.rec.tmpxpt.swer = 4;
    dc->bkg.rec.tmpxpt.mixer = 6;
    dc->bkg.rec.time.in = M0;
    dc->bkg.rec.time.out = M0 + 10 * kS;
    set_reel(dc->bkg.aroll.reel, "TAPE_A");
    dc->bkg.aroll.time.in = T0;
    dc->bkg.aroll.time.out = T0 + 4 * kS;
    set_reel(dc->bkg.broll.reel, "TAPE_B");
    dc->bkg.broll.time.in = T1;
    dc->bkg.broll.time.out = T1 + 6 * kS;
    return dc;
}

struct Trace {
    lm_kit::List src{64};
    std::vector<uint8_t> dstBuf;
    lm_edit_data *dst;
    std::unique_ptr<lm_info_quicktrace> info = std::make_unique<lm_info_quicktrace>();
    explicit Trace(uint32_t dstCells = 1200) : dstBuf(static_cast<size_t>(dstCells) * LM_CELL_SIZE) {
        dst = lm_initEditList(dstBuf.data(), dstBuf.size());
    }
    // Init and steps to the end; the last result.
    int run(DC_DATA *dc, uint16_t first, uint16_t last, uint32_t mode = 0x4) {
        const std::vector<uint8_t> before = lm_kit::list_state(src);
        int r = lm_initQuickTrace(src, dst, dc, info.get(), first, last, mode);
        for (int guard = 0; r == 0 && info->editCount < info->totalCount && guard < 1000; guard++)
            r = lm_stepQuickTrace(src, dst, info.get());
        EXPECT_LT(info->editCount < info->totalCount ? 1000 : 0, 1) << "the trace does not end";
        EXPECT_EQ(lm_kit::list_state(src), before) << "the source list is only read";
        if (r == 0) lm_kit::check_links(dst);
        return r;
    }
};

struct Material {
    uint16_t no;
    uint8_t effect;
    int32_t recIn, recOut;
    const char *reel;  // A roll
    int32_t srcIn, srcOut;
};

void expect_result(lm_edit_data *dst, const std::vector<Material> &want) {
    const std::vector<uint16_t> nos = lm_kit::numbers(dst);
    ASSERT_EQ(nos.size(), want.size());
    uint32_t c = reinterpret_cast<lm_list_info *>(dst)->listHead;
    for (size_t i = 0; i < want.size(); i++, c = dst[c].nextEDIT) {
        const lm_basis b = lm_kit::basis(dst, c);
        const lm_aroll a = lm_kit::block<lm_aroll>(dst, c, LM_BLK_AROLL);
        EXPECT_EQ(uint32_t{b.editNumber}, want[i].no) << i;
        EXPECT_EQ(uint32_t{b.effectType}, uint32_t{want[i].effect}) << i;
        EXPECT_STREQ(b.reelName, "MASTER") << i;
        EXPECT_EQ(int32_t{b.inpoint}, want[i].recIn) << i;
        EXPECT_EQ(int32_t{b.outpoint}, want[i].recOut) << i;
        EXPECT_EQ(std::string(a.t.reelName, strnlen(a.t.reelName, 8)), want[i].reel) << i;
        EXPECT_EQ(int32_t{a.arollTimeInpoint}, want[i].srcIn) << i;
        EXPECT_EQ(int32_t{a.arollTimeOutpoint}, want[i].srcOut) << i;
        if (b.effectType == 1) {
            EXPECT_EQ(uint32_t{b.temporaryCrossSwer}, 5u) << i;
            EXPECT_EQ(uint32_t{b.temporaryCrossMixer}, 7u) << i;
        }
    }
}

TEST(QuickTrace, UnrecordedReelGivesEmptyResult) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    auto dc = master_dc("CAM9", T0, 10 * kS);
    EXPECT_EQ(t.run(dc.get(), 1, 1), 0);
    EXPECT_EQ(t.info->totalCount, 0);
    EXPECT_EQ(reinterpret_cast<lm_list_info *>(t.dst)->listLen, 0u);
}

TEST(QuickTrace, RollRecordedInTwoHalves) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 5 * kS, "CAM1", 1000);
    record(t.src, 2, "TAPE1", T0 + 5 * kS, 5 * kS, "CAM2", 2000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    EXPECT_EQ(t.run(dc.get(), 1, 2), 0);
    EXPECT_EQ(t.info->totalCount, 2);
    expect_result(t.dst, {{1, 1, M0, M0 + 5 * kS, "CAM1", 1000, 1000 + 5 * kS},
                          {2, 1, M0 + 5 * kS, M0 + 10 * kS, "CAM2", 2000, 2000 + 5 * kS}});
    // The reel summary of the result.
    EXPECT_EQ(std::string(t.info->Reelname[0], strnlen(t.info->Reelname[0], 7)), "MASTER");
    EXPECT_EQ(std::string(t.info->Reelname[1], strnlen(t.info->Reelname[1], 7)), "CAM1");
    EXPECT_EQ(std::string(t.info->Reelname[2], strnlen(t.info->Reelname[2], 7)), "CAM2");
}

TEST(QuickTrace, OnlyTheMiddleWasRecorded) {
    Trace t;
    record(t.src, 1, "TAPE1", T0 + 3 * kS, 3 * kS, "CAM1", 1000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    EXPECT_EQ(t.run(dc.get(), 1, 1), 0);
    expect_result(t.dst, {{1, 1, M0 + 3 * kS, M0 + 6 * kS, "CAM1", 1000, 1000 + 3 * kS}});
}

TEST(QuickTrace, RecordingLongerThanTheRollIsTrimmed) {
    Trace t;
    record(t.src, 1, "TAPE1", T0 - 2 * kS, 20 * kS, "CAM1", 1000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    EXPECT_EQ(t.run(dc.get(), 1, 1), 0);
    expect_result(t.dst, {{1, 1, M0, M0 + 10 * kS, "CAM1", 1000 + 2 * kS, 1000 + 12 * kS}});
}

TEST(QuickTrace, TwoGenerations) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    record(t.src, 2, "TAPE2", T1, 10 * kS, "TAPE1", T0);
    auto dc = master_dc("TAPE2", T1, 10 * kS);
    EXPECT_EQ(t.run(dc.get(), 1, 2), 0);
    expect_result(t.dst, {{1, 1, M0, M0 + 10 * kS, "CAM1", 1000, 1000 + 10 * kS}});
}

TEST(QuickTrace, RangeLimitsTheSearch) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    record(t.src, 2, "OTHER", T1, 10 * kS, "CAM3", 1000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    EXPECT_EQ(t.run(dc.get(), 2, 2), 0);
    EXPECT_EQ(reinterpret_cast<lm_list_info *>(t.dst)->listLen, 0u);
}

TEST(QuickTrace, KeyEffectGivesEmptyResult) {
    {
        Trace t;
        const uint32_t c = record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
        lm_d_kit::patch<lm_basis>(t.src, c, LM_BLK_BASIS, [](lm_basis &b) { b.effectType = 7; });
        auto dc = master_dc("TAPE1", T0, 10 * kS);
        EXPECT_EQ(t.run(dc.get(), 1, 1), 0);
        EXPECT_EQ(reinterpret_cast<lm_list_info *>(t.dst)->listLen, 0u);
    }
    {
        Trace t;
        record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
        auto dc = master_dc("TAPE1", T0, 10 * kS);
        dc->bkg.eff_typ = 7;
        EXPECT_EQ(t.run(dc.get(), 1, 1), 0);
        EXPECT_EQ(t.info->totalCount, 0);
        EXPECT_EQ(reinterpret_cast<lm_list_info *>(t.dst)->listLen, 0u);
    }
}

struct DropCase {
    const char *name;
    const char *aroll;
    uint32_t mode;
};

class QuickTrace_Dropped : public ::testing::TestWithParam<DropCase> {};

TEST_P(QuickTrace_Dropped, CopyIsDropped) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    auto dc = master_dc(GetParam().aroll, T0, 10 * kS);
    EXPECT_EQ(lm_initQuickTrace(t.src, t.dst, dc.get(), t.info.get(), 1, 1, GetParam().mode), 0);
    EXPECT_EQ(t.info->totalCount, 0);
    EXPECT_EQ(reinterpret_cast<lm_list_info *>(t.dst)->listLen, 0u);
    EXPECT_EQ(lm_stepQuickTrace(t.src, t.dst, t.info.get()), 0);
}

const DropCase kDrops[] = {
    {"ArollIsTheRecorder", "MASTER", 0x4},
    {"NoCommonChannel", "TAPE1", 0x8},
};

INSTANTIATE_TEST_SUITE_P(Rows, QuickTrace_Dropped, ::testing::ValuesIn(kDrops),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(QuickTrace, MixWithTracedBroll) {
    Trace t;
    record(t.src, 1, "TAPE_A", T0 - 20 * kS, 60 * kS, "CAM1", 1000);
    record(t.src, 2, "TAPE_B", T1 - 20 * kS, 60 * kS, "CAM2", 3000);
    auto dc = tape_mix_dc();
    ASSERT_EQ(t.run(dc.get(), 1, 2), 0);
    const std::vector<uint16_t> nos = lm_kit::numbers(t.dst);
    ASSERT_EQ(nos.size(), 3u);
    EXPECT_EQ(nos, (std::vector<uint16_t>{1, 2, 3}));
    // The transition as an edit of its own, both rolls traced to their cameras.
    const uint32_t first = reinterpret_cast<lm_list_info *>(t.dst)->listHead;
    const lm_basis tb = lm_kit::basis(t.dst, first);
    EXPECT_EQ(uint32_t{tb.effectType}, 2u);
    EXPECT_STREQ(lm_kit::block<lm_aroll>(t.dst, first, LM_BLK_AROLL).t.reelName, "CAM1");
    EXPECT_STREQ(lm_kit::block<lm_broll>(t.dst, first, LM_BLK_BROLL).t.reelName, "CAM2");
    // Then the A roll and the B roll as cuts from their cameras.
    const uint32_t second = t.dst[first].nextEDIT, third = t.dst[second].nextEDIT;
    EXPECT_EQ(uint32_t{lm_kit::basis(t.dst, second).effectType}, 1u);
    EXPECT_STREQ(lm_kit::block<lm_aroll>(t.dst, second, LM_BLK_AROLL).t.reelName, "CAM1");
    EXPECT_EQ(uint32_t{lm_kit::basis(t.dst, third).effectType}, 1u);
    EXPECT_STREQ(lm_kit::block<lm_aroll>(t.dst, third, LM_BLK_AROLL).t.reelName, "CAM2");
    for (uint32_t c : {first, second, third}) EXPECT_STREQ(lm_kit::basis(t.dst, c).reelName, "MASTER");
    // Times: A roll 4 s, then the 1 s transition, then the B roll to 10 s;
    // TAPE_A at 10:00:00:00 is CAM1 at 1000 + 20 s, TAPE_B at 10:10:00:00 is CAM2 at 3000 + 20 s.
    expect_result(t.dst, {{1, 2, M0 + 4 * kS, M0 + 5 * kS, "CAM1", 2200 + 4 * kS, 2200 + 4 * kS},
                          {2, 1, M0, M0 + 4 * kS, "CAM1", 2200, 2200 + 4 * kS},
                          {3, 1, M0 + 5 * kS, M0 + 10 * kS, "CAM2", 4200 + kS, 4200 + 6 * kS}});
    const lm_broll tbr = lm_kit::block<lm_broll>(t.dst, first, LM_BLK_BROLL);
    EXPECT_EQ(int32_t{tbr.recorderTimeInpoint}, M0 + 4 * kS);
    EXPECT_EQ(int32_t{tbr.recorderTimeOutpoint}, M0 + 5 * kS);
    EXPECT_EQ(int32_t{tbr.brollTimeInpoint}, 4200);
    EXPECT_EQ(int32_t{tbr.brollTimeOutpoint}, 4200 + kS);
}

TEST(QuickTrace, MixWhoseRollsWereRecordedInEitherOrder) {
    // The same mix as above, its two tapes recorded in either order: the
    // transition's rolls are both traced to their cameras, whichever tape
    // the list recorded first.
    for (bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "TAPE_A recorded first" : "TAPE_B recorded first");
        Trace t;
        if (aFirst) {
            record(t.src, 1, "TAPE_A", T0 - 20 * kS, 60 * kS, "CAM1", 1000);
            record(t.src, 2, "TAPE_B", T1 - 20 * kS, 60 * kS, "CAM2", 3000);
        } else {
            record(t.src, 1, "TAPE_B", T1 - 20 * kS, 60 * kS, "CAM2", 3000);
            record(t.src, 2, "TAPE_A", T0 - 20 * kS, 60 * kS, "CAM1", 1000);
        }
        auto dc = tape_mix_dc();
        ASSERT_EQ(t.run(dc.get(), 1, 2), 0);
        expect_result(t.dst, {{1, 2, M0 + 4 * kS, M0 + 5 * kS, "CAM1", 2200 + 4 * kS, 2200 + 4 * kS},
                              {2, 1, M0, M0 + 4 * kS, "CAM1", 2200, 2200 + 4 * kS},
                              {3, 1, M0 + 5 * kS, M0 + 10 * kS, "CAM2", 4200 + kS, 4200 + 6 * kS}});
        const uint32_t first = reinterpret_cast<lm_list_info *>(t.dst)->listHead;
        const lm_broll tbr = lm_kit::block<lm_broll>(t.dst, first, LM_BLK_BROLL);
        EXPECT_STREQ(tbr.t.reelName, "CAM2");
        EXPECT_EQ(int32_t{tbr.brollTimeInpoint}, 4200);
        EXPECT_EQ(int32_t{tbr.brollTimeOutpoint}, 4200 + kS);
    }
}

TEST(QuickTrace, Arguments) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    record(t.src, 2, "TAPE1", T1, 10 * kS, "CAM1", 1000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    EXPECT_EQ(lm_initQuickTrace(nullptr, t.dst, dc.get(), t.info.get(), 1, 2, 4), -26);
    EXPECT_EQ(lm_initQuickTrace(t.src, nullptr, dc.get(), t.info.get(), 1, 2, 4), -26);
    EXPECT_EQ(lm_initQuickTrace(t.src, t.dst, nullptr, t.info.get(), 1, 2, 4), -26);
    EXPECT_EQ(lm_initQuickTrace(t.src, t.dst, dc.get(), nullptr, 1, 2, 4), -26);
    EXPECT_EQ(lm_initQuickTrace(t.src, t.dst, dc.get(), t.info.get(), 5, 2, 4), -16);
    EXPECT_EQ(lm_initQuickTrace(t.src, t.dst, dc.get(), t.info.get(), 2, 1, 4), -17);
    EXPECT_EQ(lm_stepQuickTrace(nullptr, t.dst, t.info.get()), -26);
    EXPECT_EQ(lm_stepQuickTrace(t.src, nullptr, t.info.get()), -26);
    EXPECT_EQ(lm_stepQuickTrace(t.src, t.dst, nullptr), -26);
}

TEST(QuickTrace, DestinationCellAbove999) {
    Trace t(1200);
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    // Cells 1 .. 1000 are taken by a detached node.
    uint32_t node;
    ASSERT_EQ(lm_makeNode(t.dst, 1000, &node), 0);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    ASSERT_EQ(lm_initQuickTrace(t.src, t.dst, dc.get(), t.info.get(), 1, 1, 4), 0);
    ASSERT_GE(t.info->curEditOffset, 1000u);
    const std::vector<uint8_t> before = lm_kit::list_state(t.src);
    EXPECT_EQ(lm_stepQuickTrace(t.src, t.dst, t.info.get()), -1);
    EXPECT_EQ(lm_kit::list_state(t.src), before);
}

TEST(QuickTrace, FullDestinationList) {
    Trace t(2);  // one cell: the copy of the edit fills it
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    ASSERT_EQ(lm_initQuickTrace(t.src, t.dst, dc.get(), t.info.get(), 1, 1, 4), 0);
    ASSERT_EQ(t.info->totalCount, 1);
    const std::vector<uint8_t> before = lm_kit::list_state(t.src);
    EXPECT_EQ(lm_stepQuickTrace(t.src, t.dst, t.info.get()), -2);
    EXPECT_EQ(lm_kit::list_state(t.src), before);
    lm_kit::check_links(t.dst);
}

TEST(QuickTrace, DamagedState) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    ASSERT_EQ(lm_initQuickTrace(t.src, t.dst, dc.get(), t.info.get(), 1, 1, 4), 0);
    t.info->curEditOffset = 700;  // a free cell: no blocks
    EXPECT_EQ(lm_stepQuickTrace(t.src, t.dst, t.info.get()), -1);
    t.info->curEditOffset = 0;
    EXPECT_EQ(lm_stepQuickTrace(t.src, t.dst, t.info.get()), -1);
}

TEST(QuickTrace, DamagedSourceChainDoesNotCrash) {
    Trace t;
    const uint32_t c1 = record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    record(t.src, 2, "TAPE1", T1, 10 * kS, "CAM2", 1000);
    t.src.l[c1].extraEDIT = 60000;  // leaves the list
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    const int r = t.run(dc.get(), 1, 2);
    EXPECT_LE(r, 0);
}

TEST(QuickTrace, ChannelsNotRecordedAreSplitOff) {
    // The source edit recorded video only; the edit plays video and audio 1.
    Trace t;
    const uint32_t c = record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    lm_d_kit::patch<lm_basis>(t.src, c, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 0x4; });
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    dc->emd.a_map = 1;
    EXPECT_EQ(t.run(dc.get(), 1, 1, 0xC), 0);
    EXPECT_EQ(t.info->editMode, 0xCu);
    expect_result(t.dst, {{1, 1, M0, M0 + 10 * kS, "CAM1", 1000, 1000 + 10 * kS}});
    const uint32_t first = reinterpret_cast<lm_list_info *>(t.dst)->listHead;
    EXPECT_EQ(uint32_t{lm_kit::basis(t.dst, first).editMode}, 0x4u) << "the audio part found no recording";
}

TEST(QuickTrace, CutsTakeTheRecorderFileName) {
    Trace t;
    record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    std::snprintf(dc->bkg.rec.devfile, sizeof(dc->bkg.rec.devfile), "master.mxf");
    EXPECT_EQ(t.run(dc.get(), 1, 1), 0);
    const uint32_t first = reinterpret_cast<lm_list_info *>(t.dst)->listHead;
    ASSERT_NE(first, 0u);
    EXPECT_STREQ(lm_kit::block<lm_filename>(t.dst, first, LM_BLK_FILENAME_BASIS).name, "master.mxf");
    EXPECT_EQ(std::string(t.info->Filename[0], strnlen(t.info->Filename[0], 24)), "master.mxf");
}

TEST(QuickTrace, EarlierMixFromFirstGeneration) {
    // TAPE1 was recorded as a mix from CAM1 to CAM2; nothing recorded the cameras.
    Trace t;
    auto mix = lm_kit::mix_dc(1, 4 * kS, kS, 10 * kS);
    set_reel(mix->bkg.rec.reel, "TAPE1");
    set_reel(mix->bkg.aroll.reel, "CAM1");
    set_reel(mix->bkg.broll.reel, "CAM2");
    ASSERT_EQ(lm_kit::store(t.src, mix.get()), 0);
    auto dc = master_dc("TAPE1", lm_kit::kT0, 10 * kS);
    EXPECT_EQ(t.run(dc.get(), 1, 1), 0);
    // The B roll is kept as first-generation material before the A roll's cut;
    // the transition itself found no earlier recording and is left out.
    const std::vector<uint16_t> nos = lm_kit::numbers(t.dst);
    ASSERT_EQ(nos, (std::vector<uint16_t>{1, 2}));
    const uint32_t first = reinterpret_cast<lm_list_info *>(t.dst)->listHead;
    const uint32_t second = t.dst[first].nextEDIT;
    EXPECT_STREQ(lm_kit::block<lm_aroll>(t.dst, first, LM_BLK_AROLL).t.reelName, "CAM2");
    EXPECT_STREQ(lm_kit::block<lm_aroll>(t.dst, second, LM_BLK_AROLL).t.reelName, "CAM1");
    for (uint32_t c : {first, second}) {
        EXPECT_EQ(uint32_t{lm_kit::basis(t.dst, c).effectType}, 1u);
        EXPECT_STREQ(lm_kit::basis(t.dst, c).reelName, "MASTER");
        EXPECT_EQ(lm_kit::block<lm_broll>(t.dst, c, LM_BLK_BROLL).t.reelName[0], 0) << "no B roll left";
    }
}

TEST(QuickTrace, TimecodeTypeAboveFourDoesNotCrash) {
    Trace t;
    const uint32_t c = record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    lm_d_kit::patch<lm_basis>(t.src, c, LM_BLK_BASIS, [](lm_basis &b) { b.tcType = 9; });
    auto dc = master_dc("TAPE1", T0, 10 * kS);
    const int r = t.run(dc.get(), 1, 1);
    EXPECT_TRUE(r == 0 || r == -22) << r;
}

// ---------------------------------------------------------------- helpers

TEST(QuickTrace, RollRanges) {
    lm_kit::List l(16);
    auto mix = lm_kit::mix_dc(1, 4 * kS, kS, 10 * kS);
    ASSERT_EQ(lm_kit::store(l, mix.get()), 0);
    const uint32_t c = lm_kit::cell_of(l, 1);
    const lm_broll b = lm_kit::block<lm_broll>(l, c, LM_BLK_BROLL);
    TCPOS in, out;
    ASSERT_EQ(lm_roll_getTCPos(l, c, LM_BLK_BROLL, &in, &out, 0), 0);
    EXPECT_EQ(in.tcfield, int32_t{b.brollTimeInpoint} + kS) << "a B roll's range starts after the transition";
    EXPECT_EQ(out.tcfield, int32_t{b.brollTimeOutpoint});
    ASSERT_EQ(lm_roll_getTCPos(l, c, LM_BLK_BASIS, &in, &out, 0), 0);
    EXPECT_EQ(in.tcfield, lm_kit::kT0);
    // A transition without B roll.
    lm_deleteEditBlock(l, c, LM_BLK_BROLL);
    EXPECT_EQ(lm_roll_getTCPos(l, c, LM_BLK_AROLL, &in, &out, 0), -27);
}

TEST(QuickTrace, PartialRange) {
    lm_kit::List l(16);
    auto cut = lm_kit::cut_dc(1, lm_kit::kT0, 10 * kS);
    ASSERT_EQ(lm_kit::store(l, cut.get()), 0);
    const uint32_t c = lm_kit::cell_of(l, 1);
    auto pos = [](int32_t f) {
        TCPOS p{};
        p.tcfield = f;
        p.tctype = TC_TYPE_30ND;
        return p;
    };
    const TCPOS fin = pos(1000), fout = pos(1000 + 10 * kS), nin = pos(1000 + 2 * kS), nout = pos(1000 + 7 * kS);
    TCPOS ri, ro, si, so;
    ASSERT_EQ(lm_roll_getPatrialRecTC(l, c, LM_BLK_AROLL, &nin, &nout, &fin, &fout, &ri, &ro, &si, &so, 0), 0);
    EXPECT_EQ(si.tcfield, 1000 + 2 * kS);
    EXPECT_EQ(so.tcfield, 1000 + 7 * kS);
    EXPECT_EQ(ri.tcfield, lm_kit::kT0 + 2 * kS);
    EXPECT_EQ(ro.tcfield, lm_kit::kT0 + 7 * kS);
}

}  // namespace

// ------------------------------------------------------- split edits

namespace {

// A split block with the given offsets.
lm_split split_of(int32_t in, int32_t out) {
    lm_split s{};
    s.splitInpoint = in;
    s.splitOutpoint = out;
    return s;
}

// Makes a stored source edit play video and audio 1, with a split block
// when either offset is non-zero.
void video_audio(lm_edit_data *l, uint32_t c, int32_t splitIn = 0, int32_t splitOut = 0) {
    lm_d_kit::patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 0xC; });
    if (splitIn != 0 || splitOut != 0) lm_d_kit::add_block(l, c, LM_BLK_SPLIT, split_of(splitIn, splitOut));
}

// The checked edit of master_dc playing video and audio 1, with a single
// split of `splitIn` / `splitOut` fields (video base: audio = video + split).
std::unique_ptr<DC_DATA> split_dc(const char *src, int32_t srcIn, int32_t dur, int32_t splitIn, int32_t splitOut) {
    auto dc = master_dc(src, srcIn, dur);
    dc->emd.a_map = 1;
    if (splitIn != 0) {
        dc->bkg.split.info[0].type = 1;
        dc->bkg.split.info[0].dur = splitIn;
    }
    if (splitOut != 0) {
        dc->bkg.split.info[1].type = 1;
        dc->bkg.split.info[1].dur = splitOut;
    }
    return dc;
}

struct SplitOut {
    uint32_t mode;
    int32_t recIn, recOut;
    const char *reel;
    int32_t srcIn, srcOut;
    bool split;  // a split block is expected
    int32_t splitIn, splitOut;
};

void expect_split_result(lm_edit_data *dst, const std::vector<SplitOut> &want) {
    const std::vector<uint16_t> nos = lm_kit::numbers(dst);
    ASSERT_EQ(nos.size(), want.size());
    uint32_t c = reinterpret_cast<lm_list_info *>(dst)->listHead;
    for (size_t i = 0; i < want.size(); i++, c = dst[c].nextEDIT) {
        const lm_basis b = lm_kit::basis(dst, c);
        const lm_aroll a = lm_kit::block<lm_aroll>(dst, c, LM_BLK_AROLL);
        EXPECT_EQ(uint32_t{b.editNumber}, i + 1) << i;
        EXPECT_EQ(uint32_t{b.effectType}, 1u) << i;
        EXPECT_EQ(b.editMode, want[i].mode) << i;
        EXPECT_STREQ(b.reelName, "MASTER") << i;
        EXPECT_EQ(int32_t{b.inpoint}, want[i].recIn) << i;
        EXPECT_EQ(int32_t{b.outpoint}, want[i].recOut) << i;
        EXPECT_EQ(std::string(a.t.reelName, strnlen(a.t.reelName, 8)), want[i].reel) << i;
        EXPECT_EQ(int32_t{a.arollTimeInpoint}, want[i].srcIn) << i;
        EXPECT_EQ(int32_t{a.arollTimeOutpoint}, want[i].srcOut) << i;
        const uint8_t *sp = lm_GetBlockInEdit(dst, &dst[c], LM_BLK_SPLIT);
        EXPECT_EQ(sp != nullptr, want[i].split) << i;
        if (sp != nullptr && want[i].split) {
            const lm_split s = lm_rd<lm_split>(sp);
            EXPECT_EQ(s.splitInpoint, want[i].splitIn) << i;
            EXPECT_EQ(s.splitOutpoint, want[i].splitOut) << i;
        }
        EXPECT_EQ(b.bitArray & LM_BIT_AUDIO_BASE, 0u) << i;
    }
}

struct SplitTraceCase {
    const char *name;
    int32_t dcSplitIn, dcSplitOut;  // the checked edit's split (10 s from TAPE1 at T0)
    // Source edits recording TAPE1: in, duration, camera, camera in, mode, split in, split out.
    struct Src {
        int32_t in, dur;
        const char *cam;
        int32_t camIn;
        uint32_t mode;
        int32_t splitIn, splitOut;
    };
    std::vector<Src> sources;
    std::vector<SplitOut> want;
};

void PrintTo(const SplitTraceCase &c, std::ostream *os) { *os << c.name; }

class QuickTrace_Split : public ::testing::TestWithParam<SplitTraceCase> {};

TEST_P(QuickTrace_Split, SidesComparedSeparately) {
    const SplitTraceCase &p = GetParam();
    Trace t;
    uint16_t no = 1;
    for (const auto &s : p.sources) {
        const uint32_t c = record(t.src, no++, "TAPE1", s.in, s.dur, s.cam, s.camIn);
        if (s.mode == 0xC) video_audio(t.src, c, s.splitIn, s.splitOut);
    }
    auto dc = split_dc("TAPE1", T0, 10 * kS, p.dcSplitIn, p.dcSplitOut);
    ASSERT_EQ(t.run(dc.get(), 1, static_cast<uint16_t>(p.sources.size()), 0xC), 0);
    expect_split_result(t.dst, p.want);
}

const SplitTraceCase kSplitTraces[] = {
    // The recording covers both sides: one edit whose split keeps the
    // checked edit's offsets (audio 2 s after the video).
    {"BothSidesCovered", 2 * kS, 0,
     {{T0 - 5 * kS, 25 * kS, "CAM1", 1000, 0xC, 0, 0}},
     {{0xC, M0, M0 + 10 * kS, "CAM1", 1000 + 5 * kS, 1000 + 15 * kS, true, 2 * kS, 0}}},
    // Split out: the audio runs 3 s past the video.
    {"AudioRunsOn", 0, 3 * kS,
     {{T0 - 5 * kS, 25 * kS, "CAM1", 1000, 0xC, 0, 0}},
     {{0xC, M0, M0 + 10 * kS, "CAM1", 1000 + 5 * kS, 1000 + 15 * kS, true, 0, 3 * kS}}},
    // The recording starts where the audio does: the video head before it is
    // put aside as a video-only edit, found in the earlier video recording.
    {"VideoHeadPutAside", 2 * kS, 0,
     {{T0 - 5 * kS, 7 * kS, "CAM2", 5000, 0x4, 0, 0}, {T0 + 2 * kS, 18 * kS, "CAM1", 1000, 0xC, 0, 0}},
     {{0x4, M0, M0 + 2 * kS, "CAM2", 5000 + 5 * kS, 5000 + 7 * kS, false, 0, 0},
      {0xC, M0 + 2 * kS, M0 + 10 * kS, "CAM1", 1000, 1000 + 8 * kS, false, 0, 0}}},
    // Nothing recorded the video head: the put-aside part is the checked
    // edit's own material and is left out.
    {"VideoHeadLeftOut", 2 * kS, 0,
     {{T0 + 2 * kS, 18 * kS, "CAM1", 1000, 0xC, 0, 0}},
     {{0xC, M0 + 2 * kS, M0 + 10 * kS, "CAM1", 1000, 1000 + 8 * kS, false, 0, 0}}},
    // The recording ends where the video does, the audio runs on 3 s: the
    // audio tail is put aside as an audio-only edit, found in a later recording.
    {"AudioTailPutAside", 0, 3 * kS,
     {{T0 + 10 * kS, 10 * kS, "CAM3", 7000, 0xC, 0, 0}, {T0 - 5 * kS, 15 * kS, "CAM1", 1000, 0xC, 0, 0}},
     {{0xC, M0, M0 + 10 * kS, "CAM1", 1000 + 5 * kS, 1000 + 15 * kS, false, 0, 0},
      {0x8, M0 + 10 * kS, M0 + 13 * kS, "CAM3", 7000, 7000 + 3 * kS, false, 0, 0}}},
    // The source edit has the split: the checked edit (no split) reaches its
    // audio tail, which the copy keeps as far as the traced range goes.
    {"SourceSplitKeptWhereReached", 0, 0,
     {{T0 - 5 * kS, 11 * kS, "CAM1", 1000, 0xC, 0, 6 * kS}},
     {{0xC, M0, M0 + 6 * kS, "CAM1", 1000 + 5 * kS, 1000 + 11 * kS, true, 0, 4 * kS}}},
    // The source edit's video starts after the traced range, its audio
    // 8 s earlier, inside it: audio-only material from the audio side.
    {"AudioOnlyFromSourceSplit", 0, 0,
     {{T0 + 12 * kS, 8 * kS, "CAM1", 1000, 0xC, -8 * kS, 0}},
     {{0x8, M0 + 4 * kS, M0 + 10 * kS, "CAM1", 1000 - 8 * kS, 1000 - 2 * kS, false, 0, 0}}},
    // The source edit's split lies outside the traced range: no split.
    {"SourceSplitOutsideRange", 0, 0,
     {{T0 - 5 * kS, 25 * kS, "CAM1", 1000, 0xC, -3 * kS, 2 * kS}},
     {{0xC, M0, M0 + 10 * kS, "CAM1", 1000 + 5 * kS, 1000 + 15 * kS, false, 0, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, QuickTrace_Split, ::testing::ValuesIn(kSplitTraces),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(QuickTrace, SplitRollRecorderRangeFollowsTheSide) {
    // A cut with audio 2 s after the video in and 1 s before it out.
    lm_kit::List l(16);
    auto cut = lm_kit::cut_dc(1, lm_kit::kT0, 10 * kS);
    cut->emd.a_map = 1;
    ASSERT_EQ(lm_kit::store(l, cut.get()), 0);
    const uint32_t c = lm_kit::cell_of(l, 1);
    lm_d_kit::add_block(l, c, LM_BLK_SPLIT, split_of(2 * kS, -kS));
    auto pos = [](int32_t f) {
        TCPOS p{};
        p.tcfield = f;
        p.tctype = TC_TYPE_30ND;
        return p;
    };
    struct Row {
        uint32_t mode;
        int32_t fin, fout, nin, nout;
        int32_t recIn, recOut, srcIn, srcOut;
    };
    const Row rows[] = {
        // Video side: the plain points.
        {0x4, 1000, 1000 + 10 * kS, 1000, 1000 + 10 * kS, lm_kit::kT0, lm_kit::kT0 + 10 * kS, 1000, 1000 + 10 * kS},
        // Audio side: recorder and source move by the same offsets.
        {0xC, 1000 + 2 * kS, 1000 + 9 * kS, 1000 + 2 * kS, 1000 + 9 * kS, lm_kit::kT0 + 2 * kS, lm_kit::kT0 + 9 * kS,
         1000 + 2 * kS, 1000 + 9 * kS},
        {0x8, 1000 + 2 * kS, 1000 + 9 * kS, 1000 + 3 * kS, 1000 + 5 * kS, lm_kit::kT0 + 3 * kS, lm_kit::kT0 + 5 * kS,
         1000 + 3 * kS, 1000 + 5 * kS},
    };
    for (const Row &r : rows) {
        lm_d_kit::patch<lm_basis>(l, c, LM_BLK_BASIS, [&](lm_basis &b) { b.editMode = r.mode; });
        TCPOS in, out;
        ASSERT_EQ(lm_roll_getTCPos(l, c, LM_BLK_AROLL, &in, &out, 0), 0);
        EXPECT_EQ(in.tcfield, r.fin) << r.mode;
        EXPECT_EQ(out.tcfield, r.fout) << r.mode;
        const TCPOS fin = pos(r.fin), fout = pos(r.fout), nin = pos(r.nin), nout = pos(r.nout);
        TCPOS ri, ro, si, so;
        ASSERT_EQ(lm_roll_getPatrialRecTC(l, c, LM_BLK_AROLL, &nin, &nout, &fin, &fout, &ri, &ro, &si, &so, 1), 0);
        EXPECT_EQ(ri.tcfield, r.recIn) << r.mode;
        EXPECT_EQ(ro.tcfield, r.recOut) << r.mode;
        EXPECT_EQ(si.tcfield, r.srcIn) << r.mode;
        EXPECT_EQ(so.tcfield, r.srcOut) << r.mode;
    }
}

TEST(QuickTrace, FirstGenerationSplitRollKeptPerSide) {
    // TAPE1 was recorded as a mix from CAM1 to CAM2 that nothing recorded.
    // The checked edit plays its first 10 s with the audio ending 2 s before
    // the video, so the material copy of the mix carries that split; its B
    // roll is kept as two cuts, video and audio, and the A roll's cut drops
    // the split out, which belonged to the B roll's end.
    Trace t;
    auto mix = lm_kit::mix_dc(1, 4 * kS, kS, 20 * kS);
    set_reel(mix->bkg.rec.reel, "TAPE1");
    set_reel(mix->bkg.aroll.reel, "CAM1");
    set_reel(mix->bkg.broll.reel, "CAM2");
    mix->emd.a_map = 1;
    ASSERT_EQ(lm_kit::store(t.src, mix.get()), 0);
    auto dc = split_dc("TAPE1", lm_kit::kT0, 10 * kS, 0, -2 * kS);
    ASSERT_EQ(t.run(dc.get(), 1, 1, 0xC), 0);
    expect_split_result(t.dst, {{0x4, M0 + 5 * kS, M0 + 10 * kS, "CAM2", 5000 + kS, 5000 + 6 * kS, false, 0, 0},
                                {0x8, M0 + 5 * kS, M0 + 8 * kS, "CAM2", 5000 + kS, 5000 + 4 * kS, false, 0, 0},
                                {0xC, M0, M0 + 4 * kS, "CAM1", 1000, 1000 + 4 * kS, false, 0, 0}});
}

// ---------------------------------------------- found material at speed

struct SpeedRow {
    const char *name;
    int8_t flag;
    int32_t speed;
    int32_t srcIn, srcOut;        // the source edit's A roll over its 10 s
    int32_t wantIn, wantOut;      // after tracing 2 s .. 6 s of its recording
};

void PrintTo(const SpeedRow &r, std::ostream *os) { *os << r.name; }

class QuickTrace_Speed : public ::testing::TestWithParam<SpeedRow> {};

TEST_P(QuickTrace_Speed, FoundSourcePointsMoveAtTheirSpeed) {
    const SpeedRow &p = GetParam();
    Trace t;
    const uint32_t s = record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    lm_d_kit::patch<lm_aroll>(t.src, s, LM_BLK_AROLL, [&](lm_aroll &a) {
        a.arollSpeedFlag = p.flag;
        a.arollSpeed = p.speed;
        a.arollTimeInpoint = p.srcIn;
        a.arollTimeOutpoint = p.srcOut;
    });
    // The destination edit into which the material is added.
    auto cut = master_dc("TAPE1", T0 + 2 * kS, 4 * kS);
    ASSERT_EQ(lm_kit::store(t.dst, cut.get()), 0);
    const uint32_t cur = lm_kit::cell_of(t.dst, 99);
    auto pos = [](int32_t f) {
        TCPOS q{};
        q.tcfield = f;
        q.tctype = TC_TYPE_30ND;
        return q;
    };
    const TCPOS rin = pos(T0 + 2 * kS), rout = pos(T0 + 6 * kS), recIn = pos(M0), recOut = pos(M0 + 4 * kS);
    ASSERT_EQ(lm_getMaterialByTC(t.dst, cur, LM_BLK_AROLL, t.src, s, &rin, &rout, &recIn, &recOut, 0x4, nullptr), 1);
    const uint32_t n = t.dst[cur].nextEDIT;
    const lm_aroll a = lm_kit::block<lm_aroll>(t.dst, n, LM_BLK_AROLL);
    EXPECT_EQ(int32_t{a.arollTimeInpoint}, p.wantIn);
    EXPECT_EQ(int32_t{a.arollTimeOutpoint}, p.wantOut);
    EXPECT_EQ(int32_t{a.recorderTimeInpoint}, M0);
    EXPECT_EQ(int32_t{a.recorderTimeOutpoint}, M0 + 4 * kS);
    // The transition source of the same part (1 s from 2 s on) at the same speed.
    const TCPOS tin = pos(T0 + 2 * kS), tout = pos(T0 + 3 * kS);
    TCPOS si, so;
    char reel[8], file[24];
    int fileFlag = -1;
    uint16_t xpt[2];
    ASSERT_EQ(lm_roll_getTransitionTC(t.src, s, &tin, &tout, &si, &so, 0x4, reel, file, &fileFlag, xpt), 0);
    EXPECT_EQ(si.tcfield, p.wantIn);
    EXPECT_EQ(so.tcfield, p.srcIn + (p.flag != 0 ? static_cast<int32_t>(int64_t{3 * kS} * p.speed / 1000) : 3 * kS));
}

const SpeedRow kSpeeds[] = {
    {"NormalPlay", 0, 0, 1000, 1000 + 10 * kS, 1000 + 2 * kS, 1000 + 6 * kS},
    {"DoubleSpeed", 1, 2000, 1000, 1000 + 20 * kS, 1000 + 4 * kS, 1000 + 12 * kS},
    {"HalfSpeed", 1, 500, 1000, 1000 + 5 * kS, 1000 + kS, 1000 + 3 * kS},
    {"Reverse", 1, -1000, 1000 + 10 * kS, 1000, 1000 + 8 * kS, 1000 + 4 * kS},
    // 1/3 speed: 120 fields of recorder are 40 source fields, 240 are 80.
    {"ThirdSpeed", 1, 333, 10000, 10000 + 199, 10000 + 39, 10000 + 199 - 79},
};

INSTANTIATE_TEST_SUITE_P(Rows, QuickTrace_Speed, ::testing::ValuesIn(kSpeeds),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(QuickTrace, AudioBasedSourceCopiedOnVideoBase) {
    // The source edit is audio-based: its stored points are the audio's
    // (video 2 s later). The copy is on video base; the source list is unchanged.
    Trace t;
    const uint32_t s = record(t.src, 1, "TAPE1", T0, 10 * kS, "CAM1", 1000);
    video_audio(t.src, s, 2 * kS, 0);
    lm_d_kit::patch<lm_basis>(t.src, s, LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_AUDIO_BASE; });
    auto cut = master_dc("TAPE1", T0 + 2 * kS, 8 * kS);
    ASSERT_EQ(lm_kit::store(t.dst, cut.get()), 0);
    const uint32_t cur = lm_kit::cell_of(t.dst, 99);
    const std::vector<uint8_t> before = lm_kit::list_state(t.src);
    auto pos = [](int32_t f) {
        TCPOS q{};
        q.tcfield = f;
        q.tctype = TC_TYPE_30ND;
        return q;
    };
    // The video side of the recording: T0 + 2 s .. T0 + 10 s.
    const TCPOS rin = pos(T0 + 2 * kS), rout = pos(T0 + 10 * kS), recIn = pos(M0), recOut = pos(M0 + 8 * kS);
    ASSERT_EQ(lm_getMaterialByTC(t.dst, cur, LM_BLK_AROLL, t.src, s, &rin, &rout, &recIn, &recOut, 0x4, nullptr), 1);
    EXPECT_EQ(lm_kit::list_state(t.src), before);
    const uint32_t n = t.dst[cur].nextEDIT;
    const lm_aroll a = lm_kit::block<lm_aroll>(t.dst, n, LM_BLK_AROLL);
    EXPECT_EQ(int32_t{a.arollTimeInpoint}, 1000 + 2 * kS);
    EXPECT_EQ(int32_t{a.arollTimeOutpoint}, 1000 + 10 * kS);
    EXPECT_EQ(lm_kit::basis(t.dst, n).bitArray & LM_BIT_AUDIO_BASE, 0u);
    EXPECT_EQ(lm_GetBlockInEdit(t.dst, &t.dst[n], LM_BLK_SPLIT), nullptr) << "no split pair was given";
    EXPECT_EQ(int32_t{lm_kit::basis(t.dst, n).inpoint}, M0);
    EXPECT_EQ(int32_t{lm_kit::basis(t.dst, n).outpoint}, M0 + 8 * kS);
}

}  // namespace
