// The list jobs on generated lists: after every step the cell chains, the
// free list and the edit numbers must be sound, failures included (small
// lists run out of cells, high edit numbers run out of numbers).
#include <cstdio>
#include <random>

#include "tests/zekmain/support/lm_c_kit.h"

using namespace lm_c_kit;

namespace {

// Fixed seeds drive generate, which fills a list of 4 to 48 cells, and four randomly chosen jobs
// then run on that same list, so a later job meets whatever the earlier ones left behind. The run_
// functions either step a job until its counters meet or call the library directly, and return 0,
// the library's own error or -100 for an unsound list. An error code is an accepted outcome and is
// only counted, while -100 or a recorded gtest failure ends the test. The tallies show at the end
// that the jobs really changed lists.
DC_DATA g_dc;
lm_info_advcleanup g_adv;
lm_info_cleanup g_clean;
// Runs of separation, join and maximize that changed the edit count.
int g_grew[3], g_shrank[3];

struct Gen {
    std::mt19937 rng;
    explicit Gen(uint32_t seed) : rng(seed) {}
    uint32_t pick(uint32_t n) { return static_cast<uint32_t>(rng() % n); }
    // pick(100) yields 0 to 99, so chance(20) holds for the 20 values 0 to 19.
    bool chance(uint32_t percent) { return pick(100) < percent; }
};

// A list of up to 20 edits: inserts on random channels, assembles, first
// edits, two recorder reels, cuts and mixes whose times and sources often
// continue or overlap one another, some notes and some event blocks.
void generate(Gen &g, List &L) {
    const uint32_t count = 1 + g.pick(20);
    // One list in five starts at 9990 to 9995, near the top of the number range. Numbers then rise
    // by 1 or 2, which leaves gaps, and the loop ends before a number above LM_EDITNO_MAX is
    // stored.
    uint16_t no = g.chance(20) ? static_cast<uint16_t>(9990 + g.pick(6)) : static_cast<uint16_t>(1 + g.pick(50));
    for (uint32_t i = 0; i < count && no <= LM_EDITNO_MAX; i++, no = static_cast<uint16_t>(no + 1 + g.pick(2))) {
        // Tape and source positions both come from the slot, so edits in neighbouring slots can
        // continue each other on both. Slot 2 with 300 fields covers kT0+600 to kT0+900 from
        // source 1600; slot 3 starts at kT0+900 from source 1900.
        const uint32_t slot = g.pick(8);
        const int32_t in = kT0 + 300 * static_cast<int32_t>(slot);
        const int32_t dur = 300 * static_cast<int32_t>(1 + g.pick(2));
        const int32_t src = 1000 + 300 * static_cast<int32_t>(slot);
        make_ins(&g_dc, no, g.pick(2), g.pick(8), g.chance(75) ? "RL00" : "RL01", in, dur, src);
        const uint32_t kind = g.pick(10);
        if (kind == 0) g_dc.emd.type = 2;
        if (kind == 1) g_dc.emd.type = 3;
        if (g.chance(20)) {
            g_dc.bkg.eff_typ = DM_EFF_MIX;
            g_dc.bkg.tran.type = 1;
            g_dc.bkg.tran.rate = 30;
            g_dc.bkg.aroll.time.dur = dur / 2;
            g_dc.bkg.aroll.time.out = src + dur / 2;
            source(&g_dc.bkg.broll, 2, 5000, dur - dur / 2);
        }
        if (g.chance(15)) {
            g_dc.note.line = static_cast<uint8_t>(1 + g.pick(20));
            for (uint32_t k = 0; k < g_dc.note.line; k++)
                std::snprintf(g_dc.note.data[k], sizeof(g_dc.note.data[k]), "note %u", k);
        }
        if (store(L.l, &g_dc) != 0) break;  // the list is full
        if (g.chance(5)) add_block(L.l, L.h()->listTail, LM_BLK_GPI);
    }
}

// Sound links, and no edit number twice.
bool sound(lm_edit_data *l) {
    // sane reports through gtest, and HasFailure stays true for the rest of the test, so an
    // earlier failed expectation also makes this answer false.
    sane(l);
    return !::testing::Test::HasFailure();
}

int run_adv(Gen &g, lm_edit_data *l, int which) {
    using Init = int (*)(lm_edit_data *, lm_info_advcleanup *, uint16_t, uint16_t, const char *);
    using Step = int (*)(lm_edit_data *, lm_info_advcleanup *);
    const Init inits[] = {lm_initSeparate, lm_initJoin, lm_initMaximize};
    const Step steps[] = {lm_stepSeparate, lm_stepJoin, lm_stepMaximize};
    const char *reel = g.chance(90) ? "RL00" : "RL01";
    // A refused init is an ordinary outcome here: it returns 0 and adds nothing to the tallies.
    if (inits[which](l, &g_adv, 0, LM_EDITNO_LAST, reel) != 0) return 0;
    const int32_t len0 = lm_getListNum(l);
    // The destructor compares the edit count on every way out of the loop, errors included, so a
    // run that changed the list and then failed still counts, once per run rather than per step.
    struct Tally {
        lm_edit_data *l;
        int which;
        int32_t len0;
        ~Tally() {
            if (lm_getListNum(l) > len0) g_grew[which]++;
            if (lm_getListNum(l) < len0) g_shrank[which]++;
        }
    } tally{l, which, len0};
    std::vector<uint8_t> before;
    for (int k = 0; k < 3000 && g_adv.finishCount < g_adv.totalCount; k++) {
        list_state(l, before);
        const int r = steps[which](l, &g_adv);
        if (!sound(l)) return -100;
        // These three codes promise an untouched list, so the bytes are compared. Other errors
        // return below without that check, as a step may have changed something first.
        if (r == -37 || r == -26 || r == -4) {
            // Refused before anything changed.
            EXPECT_EQ(before, list_state(l)) << "job " << which << " result " << r;
            return r;
        }
        if (r != 0) return r;
    }
    return 0;
}

int run_sort(Gen &g, lm_edit_data *l, int which) {
    lm_sort_info info{};
    const char *reel = g.chance(50) ? "RL00" : "RL01";
    int r;
    switch (which) {
    case 0: r = lm_initSortEDLByEditNo(l, &info); break;
    case 1: r = lm_initSortEDLByTC(l, &info, reel); break;
    case 2: r = lm_initSortEDLByBmode(l, &info); break;
    default: r = lm_initSortEDLByCmode(l, &info); break;
    }
    if (r != 0) return r;
    // The init reports the buffer size and the caller supplies the memory, which has to live until
    // the last step.
    std::vector<uint8_t> buf(info.buffSize);
    info.pSortBuff = buf.data();
    const std::vector<uint16_t> numbersBefore = numbers(l);
    std::vector<uint8_t> before;
    while (info.finishSteps < info.totalSteps) {
        list_state(l, before);
        switch (which) {
        case 0: r = lm_stepSortEDLByEditNo(l, &info); break;
        case 1: r = lm_stepSortEDLByTC(l, &info, reel); break;
        case 2: r = lm_stepSortEDLByBmode(l, &info); break;
        default: r = lm_stepSortEDLByCmode(l, &info); break;
        }
        if (!sound(l)) return -100;
        if (r != 0) {
            // Stricter than run_adv: a sort step that returns any non-zero code must leave the
            // list byte for byte as it was.
            EXPECT_EQ(before, list_state(l)) << "sort " << which;
            return r;
        }
    }
    // Sorting only moves edits.
    std::vector<uint16_t> a = numbersBefore, b = numbers(l);
    // Comparing both number lists in sorted order finds a lost, added or changed number whatever
    // order the sort produced.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    if (which == 0) {
        const std::vector<uint16_t> now = numbers(l);
        EXPECT_TRUE(std::is_sorted(now.begin(), now.end()));
    }
    return 0;
}

int run_cleanup(lm_edit_data *l) {
    if (lm_initCleanUp(l, 0, LM_EDITNO_LAST, &g_clean) != 0) return 0;
    for (int k = 0; k < 3000 && g_clean.finishCount < g_clean.totalCount; k++) {
        const int r = lm_stepCleanUp(l, &g_clean);
        if (!sound(l)) return -100;
        // Only negative results stop the clean-up; a positive one is not an error and the loop
        // goes on.
        if (r < 0) return r;
    }
    return 0;
}

int run_modify(Gen &g, lm_edit_data *l) {
    switch (g.pick(4)) {
    case 0: {
        TCPOS in{}, out{};
        in.tcfield = kT0 + 300 * static_cast<int32_t>(g.pick(8));
        in.tctype = TC_TYPE_30ND;
        out = in;
        out.tcfield += 300;
        // A shift of 100 is not a multiple of 300, so rippled edits leave the slot grid and later
        // jobs meet partial overlaps and gaps.
        const int32_t shift = g.chance(50) ? -100 : 100;
        lm_ripple(l, 0, LM_EDITNO_LAST, &in, &out, "RL00", shift);
        break;
    }
    case 1: lm_modifyReelName(l, 0, LM_EDITNO_LAST, "RL01", g.chance(50) ? "RL00" : "RL05"); break;
    case 2: lm_updateRmark(l, 0, LM_EDITNO_LAST, static_cast<int32_t>(g.pick(2))); break;
    default: lm_modifyTimebyReel(l, 0, LM_EDITNO_LAST, "RL00", g.chance(50) ? -60 : 60); break;
    }
    // The results of the calls above are not looked at, so this job never adds to the failure
    // count; only soundness matters.
    return sound(l) ? 0 : -100;
}

int run_image(lm_edit_data *l) {
    FILE *fp = std::tmpfile();
    if (fp == nullptr) return 0;
    const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
    // The copy gets the same EDLsize as the saved list, so the image is restored into a list of
    // equal capacity.
    List copy(h->EDLsize);
    int r = lm_saveEDLImage(l, fp);
    if (r == 0) {
        std::rewind(fp);
        r = lm_restoreEDLImage(copy.l, fp);
        if (r == 0) {
            if (!sound(copy.l)) r = -100;
            EXPECT_EQ(numbers(copy.l), numbers(l));
        }
    }
    std::fclose(fp);
    return r;
}

}  // namespace

TEST(JobsRandom, StepsKeepTheListSound) {
    const uint32_t seeds[] = {1, 7, 42, 1234, 20261214, 99991};
    const uint32_t cellChoices[] = {4, 6, 12, 48};
    int failures = 0, runs = 0;
    std::memset(g_grew, 0, sizeof(g_grew));
    std::memset(g_shrank, 0, sizeof(g_shrank));
    for (uint32_t seed : seeds) {
        Gen g(seed);
        for (int round = 0; round < 40; round++) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));
            List L(cellChoices[g.pick(4)]);
            generate(g, L);
            if (!sound(L.l)) return;
            // A few jobs one after another on the same list.
            for (int j = 0; j < 4; j++) {
                // 0 to 2 are the stepped edit jobs, 3 to 6 the sorts, 7 the clean-up, 8 and 9 the
                // modifications and 10 the image. The offset turns job 5 into sort 2, for example.
                const uint32_t job = g.pick(11);
                int r;
                if (job < 3)
                    r = run_adv(g, L.l, static_cast<int>(job));
                else if (job < 7)
                    r = run_sort(g, L.l, static_cast<int>(job - 3));
                else if (job == 7)
                    r = run_cleanup(L.l);
                else if (job < 10)
                    r = run_modify(g, L.l);
                else
                    r = run_image(L.l);
                if (r == -100 || ::testing::Test::HasFailure()) {
                    ADD_FAILURE() << "job " << job;
                    return;
                }
                runs++;
                if (r != 0) failures++;
            }
        }
    }
    // The generated lists do make jobs fail now and then.
    EXPECT_GT(failures, 0);
    // 6 seeds with 40 rounds of 4 jobs make 960 runs when nothing returns early.
    EXPECT_GT(runs, 500);
    // Separations made copies; joins and maximizes merged edits.
    EXPECT_GT(g_grew[0], 0);
    EXPECT_GT(g_shrank[1], 0);
    EXPECT_GT(g_shrank[2], 0);
    std::printf("runs %d, failed %d, separated %d, joined %d, maximized %d\n", runs, failures, g_grew[0], g_shrank[1],
                g_shrank[2]);
}
