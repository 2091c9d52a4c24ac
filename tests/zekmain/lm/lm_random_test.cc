// Thousands of stores, deletes, moves, copies, renumbers and trims on a small
// list, each checked against a plain model of the list: after every step the
// chains, the free list and the edit order agree with the model, and every
// refused step leaves the list exactly as it was.
#include <algorithm>
#include <random>

#include "tests/zekmain/support/lm_kit.h"

using namespace lm_kit;

namespace {

// One of these cells is never available: free and used cells together come to 199.
constexpr uint32_t kCells = 200;

// One edit as the model sees it: its number, the cells it takes, and its recorder in and out
// times, which the trims move. Numbers stay unique, since store, copy and renumber refuse or avoid
// a number in use, so an edit can be looked up by number.
struct Edit {
    uint16_t no;
    uint32_t cells;
    int32_t in, out;
};

struct Model {
    std::vector<Edit> v;
    uint32_t used() const {
        uint32_t n = 0;
        for (const Edit &e : v) n += e.cells;
        return n;
    }
    int find(uint16_t no) const {
        for (size_t i = 0; i < v.size(); i++)
            if (v[i].no == no) return static_cast<int>(i);
        return -1;
    }
    uint16_t max_no() const {
        uint16_t m = 0;
        for (const Edit &e : v) m = std::max(m, e.no);
        return m;
    }
    // Position behind which a run goes: -1 the head; -2 refused.
    int target(uint16_t t) const {
        if (t == 0) return -1;
        // With the numbers 5, 2, 9 a target of 12 gives position 2, the last edit, while 4 gives
        // -2, being absent yet not above 9. On an empty list a nonzero target gives -1, the head.
        if (t > max_no()) return static_cast<int>(v.size()) - 1;
        const int p = find(t);
        return p < 0 ? -2 : p;
    }
};

class Walk {
  public:
    explicit Walk(uint32_t seed) : rng_(seed), L_(kCells) {}

    // Each step makes one call on the list and the same change to the model. Out of 100 draws op
    // gives 28 stores, 12 deletes, 15 moves, 13 copies, 10 renumbers, 2 renumbers of the whole
    // list and 20 trims. ASSERT_EQ leaves only this function, so the caller has to look at
    // HasFailure() itself.
    void run(int steps) {
        for (step_ = 0; step_ < steps; step_++) {
            list_state(L_.l, before_);
            const int op = pick(100);
            int got, want;
            if (op < 28) {
                std::tie(got, want) = do_store();
            } else if (op < 40) {
                std::tie(got, want) = do_delete();
            } else if (op < 55) {
                std::tie(got, want) = do_move();
            } else if (op < 68) {
                std::tie(got, want) = do_copy();
            } else if (op < 78) {
                std::tie(got, want) = do_renumber();
            } else if (op < 80) {
                got = lm_AutoRenum(L_.l);
                want = 0;
                for (size_t i = 0; i < m_.v.size(); i++) m_.v[i].no = static_cast<uint16_t>(i + 1);
            } else {
                std::tie(got, want) = do_trim();
            }
            ASSERT_EQ(got, want) << "step " << step_ << " op " << op;
            if (got != 0) {
                list_state(L_.l, after_);
                ASSERT_EQ(before_, after_) << "refused step " << step_ << " changed the list";
                refused_++;
            }
            check();
            if (::testing::Test::HasFailure()) return;
        }
    }
    int refused() const { return refused_; }
    size_t peak() const { return peak_; }

  private:
    // Plain modulo on mt19937 output keeps the walk of a seed the same with every standard
    // library, which std::uniform_int_distribution does not promise. n must be above 0, so callers
    // rule out an empty list first.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    uint16_t some_no() {
        if (m_.v.empty() || pick(8) == 0) return static_cast<uint16_t>(1 + pick(400));
        return m_.v[static_cast<size_t>(pick(static_cast<int>(m_.v.size())))].no;
    }
    // A run given by two edit numbers; sometimes the last stands before the first.
    bool run_of(uint16_t *a, uint16_t *b, int *pa, int *pb) {
        if (m_.v.empty()) return false;
        const int n = static_cast<int>(m_.v.size());
        // The run covers 1 to 4 edits and is clipped at the end of the list. i and j are
        // positions, not edit numbers, which need not rise along the list.
        int i = pick(n), j = std::min(n - 1, i + pick(4));
        if (pick(10) == 0) std::swap(i, j);
        *pa = i;
        *pb = j;
        *a = m_.v[static_cast<size_t>(i)].no;
        *b = m_.v[static_cast<size_t>(j)].no;
        return true;
    }

    std::pair<int, int> do_store() {
        const uint16_t no = static_cast<uint16_t>(1 + pick(400));
        const int notes = pick(4) == 0 ? pick(45) : pick(12);
        const int32_t dur = 60 * (2 + pick(20));
        DC_DATA *dc = dc_.get();
        make_cut(dc, no, kT0, dur);
        dc->note.line = static_cast<uint8_t>(notes);
        for (int i = 0; i < notes; i++) std::snprintf(dc->note.data[i], 61, "note %d of %u", i, no);
        uint16_t pos;
        int at;  // model position behind which it goes
        int want = 0;
        switch (pick(4)) {
        case 0: pos = 0; at = -1; break;
        case 1: pos = 10000; at = static_cast<int>(m_.v.size()) - 1; break;
        default:
            pos = some_no();
            at = m_.find(pos);
            if (at < 0) want = -1;
        }
        // 2 + notes places at 15 to a cell, rounded up: 13 notes give 29 / 15 = 1 cell, 14 give 30
        // / 15 = 2, and the most, 44, give 4.
        const uint32_t cells = (2u + static_cast<uint32_t>(notes) + 14) / 15;
        // This is the expected order of refusal: a number in use (-3) outranks an absent position
        // (-1), which outranks a lack of cells (-2).
        if (m_.find(no) >= 0) want = -3;
        else if (want == 0 && cells > kCells - 1 - m_.used()) want = -2;
        const int got = lm_storeEdit(L_.l, dc, pos);
        if (got == 0 && want == 0) {
            m_.v.insert(m_.v.begin() + (at + 1), Edit{no, cells, kT0, kT0 + dur});
            EXPECT_EQ(L_.h()->curPos, cell_of(L_.l, no));
        }
        return {got, want};
    }

    std::pair<int, int> do_delete() {
        uint16_t a, b;
        int i, j;
        if (!run_of(&a, &b, &i, &j)) return {lm_deleteEdit(L_.l, 1, 1), -4};
        const int got = lm_deleteEdit(L_.l, a, b);
        if (j < i) return {got, -4};
        if (got == 0) m_.v.erase(m_.v.begin() + i, m_.v.begin() + j + 1);
        return {got, 0};
    }

    std::pair<int, int> do_move() {
        uint16_t a, b;
        int i, j;
        if (!run_of(&a, &b, &i, &j)) return {lm_moveEdit(L_.l, 1, 1, 0), -4};
        uint16_t t = pick(5) == 0 ? 0 : pick(5) == 0 ? static_cast<uint16_t>(m_.max_no() + 1) : some_no();
        const int got = lm_moveEdit(L_.l, a, b, t);
        if (j < i) return {got, -4};
        const int at = m_.target(t);
        if (at == -2) return {got, -5};
        // A target inside the run, or the edit right before it, leaves the order as it is, and the
        // call still returns 0.
        if (got == 0 && !(at >= i - 1 && at <= j)) {
            std::vector<Edit> run(m_.v.begin() + i, m_.v.begin() + j + 1);
            m_.v.erase(m_.v.begin() + i, m_.v.begin() + j + 1);
            // Positions behind the run drop by its length once it is erased. For A B C D E with
            // the run B C (1..2) going behind E (4), dst = 4 - 2 + 1 = 3, which gives A D E B C.
            const int dst = at < i ? at + 1 : at - (j - i + 1) + 1;
            m_.v.insert(m_.v.begin() + dst, run.begin(), run.end());
        }
        return {got, 0};
    }

    std::pair<int, int> do_copy() {
        uint16_t a, b;
        int i, j;
        if (!run_of(&a, &b, &i, &j)) return {lm_copyEdit(L_.l, 1, 1, 0, 1), -4};
        const uint16_t t = pick(5) == 0 ? 0 : some_no();
        const uint16_t first = static_cast<uint16_t>(pick(3) == 0 ? 9990 + pick(10) : 1 + pick(500));
        const bool links = pick(2) == 0;
        const int got = links ? lm_copyEdit_RegLink(L_.l, a, b, t, first) : lm_copyEdit(L_.l, a, b, t, first);
        if (j < i) return {got, -4};
        const int at = m_.target(t);
        if (at == -2) return {got, -5};
        const uint16_t maxNo = m_.max_no();
        // Copies are numbered from first only if it lies above every number in use, otherwise from
        // the highest plus 1. A first of 9998 with three copies would end at 10000 and gives -6.
        const uint32_t n = first > maxNo ? first : maxNo + 1u;
        const uint32_t count = static_cast<uint32_t>(j - i + 1);
        if (n + count - 1 > 9999) return {got, -6};
        uint32_t need = 0;
        for (int k = i; k <= j; k++) need += m_.v[static_cast<size_t>(k)].cells;
        if (need > kCells - 1 - m_.used()) return {got, -2};
        if (got == 0) {
            // The copies are taken out first because the target may lie inside the run, and
            // vector::insert must not be given iterators into the vector itself.
            std::vector<Edit> copies(m_.v.begin() + i, m_.v.begin() + j + 1);
            for (uint32_t k = 0; k < count; k++) copies[k].no = static_cast<uint16_t>(n + k);
            m_.v.insert(m_.v.begin() + (at + 1), copies.begin(), copies.end());
        }
        return {got, 0};
    }

    std::pair<int, int> do_renumber() {
        uint16_t a, b;
        int i, j;
        // Renumbering answers -6 to a bad run, where delete, move and copy answer -4.
        if (!run_of(&a, &b, &i, &j)) return {lm_updateEditNum(L_.l, 1, 1, 1), -6};
        const uint16_t newNum = static_cast<uint16_t>(pick(20) == 0 ? 0 : 1 + pick(450));
        const int got = lm_updateEditNum(L_.l, a, b, newNum);
        if (j < i) return {got, -6};
        const uint32_t len = static_cast<uint32_t>(m_.v.size());
        // m1 and m2 become the lowest numbers at or above newNum before and behind the run; the
        // run's own numbers do not count, as they are replaced. The start value newNum + len lies
        // above lastNew, so it never refuses. For the numbers 3 8 9 4 and the run 8 9, newNum 3
        // gives lastNew 4 >= m1 3, hence -3, while newNum 5 gives lastNew 6 < 9 and passes.
        uint32_t m1 = newNum + len, m2 = newNum + len;
        for (int k = 0; k < i; k++)
            if (m_.v[static_cast<size_t>(k)].no >= newNum) m1 = std::min<uint32_t>(m1, m_.v[static_cast<size_t>(k)].no);
        for (size_t k = static_cast<size_t>(j) + 1; k < m_.v.size(); k++)
            if (m_.v[k].no >= newNum) m2 = std::min<uint32_t>(m2, m_.v[k].no);
        const uint32_t lastNew = newNum + static_cast<uint32_t>(j - i);
        if (newNum == 0 || lastNew > 9999) return {got, -6};
        if (lastNew >= m1 || lastNew >= m2) return {got, -3};
        if (got == 0)
            for (int k = i; k <= j; k++) m_.v[static_cast<size_t>(k)].no = static_cast<uint16_t>(newNum + (k - i));
        return {got, 0};
    }

    std::pair<int, int> do_trim() {
        if (m_.v.empty()) return {0, 0};
        Edit &e = m_.v[static_cast<size_t>(pick(static_cast<int>(m_.v.size())))];
        // d is even and runs up to 38 past the length, so both limits are tried: with a length of
        // 120 it goes from 0 to 158, and 0 and 120..158 are refused.
        const int32_t d = 2 * pick((e.out - e.in) / 2 + 20);
        TCPOS cut;
        TcSetPosData(&cut, e.in + d, TC_TYPE_30ND);
        const bool head = pick(2) == 0;
        const uint32_t cell = cell_of(L_.l, e.no);
        const int got = head ? lm_cutEditHead(L_.l, cell, &cut) : lm_cutEditTail(L_.l, cell, &cut);
        const int want = d > 0 && d < e.out - e.in ? 0 : -1;
        // Either trim sets its point to in + d: for a length of 120 and d = 30 the head trim
        // leaves 90, the tail trim 30.
        if (got == 0 && want == 0) (head ? e.in : e.out) = e.in + d;
        return {got, want};
    }

    void check() {
        const std::vector<uint32_t> cells = check_links(L_.l);
        std::vector<uint32_t> mc;
        std::vector<uint16_t> mn;
        for (const Edit &e : m_.v) {
            mc.push_back(e.cells);
            mn.push_back(e.no);
        }
        EXPECT_EQ(cells, mc) << "step " << step_;
        EXPECT_EQ(numbers(L_.l), mn) << "step " << step_;
        EXPECT_EQ(L_.h()->listLen, m_.v.size());
        EXPECT_EQ(L_.h()->freeLen, kCells - 1 - m_.used());
        peak_ = std::max(peak_, m_.v.size());
        // The recorder times of every edit follow the trims.
        uint32_t c = L_.h()->listHead;
        for (const Edit &e : m_.v) {
            const lm_basis b = basis(L_.l, c);
            const lm_aroll a = block<lm_aroll>(L_.l, c, LM_BLK_AROLL);
            // Unary plus hands EXPECT_EQ a temporary value, so its reference parameters do not
            // bind to the field inside the block struct.
            EXPECT_EQ(+b.inpoint, e.in) << "edit " << e.no << " step " << step_;
            EXPECT_EQ(+b.outpoint, e.out) << "edit " << e.no << " step " << step_;
            EXPECT_EQ(+a.recorderTimeOutpoint, e.out);
            EXPECT_EQ(+a.arollTimeOutpoint - a.arollTimeInpoint, e.out - e.in);
            c = L_.l[c].nextEDIT;
        }
    }

    std::mt19937 rng_;
    List L_;
    // Reused at every step: the edit being stored and the list's state
    // before and after a step.
    std::unique_ptr<DC_DATA> dc_ = std::make_unique<DC_DATA>();
    std::vector<uint8_t> before_, after_;
    Model m_;
    int step_ = 0;
    int refused_ = 0;
    size_t peak_ = 0;
};

}  // namespace

TEST(RandomWalk, ListAgreesWithItsModelAfterEveryStep) {
    for (uint32_t seed : {20240601u, 7u, 99991u}) {
        SCOPED_TRACE(seed);
        Walk w(seed);
        w.run(4000);
        if (HasFailure()) return;
        // The walk reached a full store and refused steps along the way.
        EXPECT_GT(w.refused(), 100);
        EXPECT_GT(w.peak(), 20u);
    }
}
