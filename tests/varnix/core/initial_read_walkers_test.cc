// The walks of the switchers and effects processors over the menu tree, as
// the daemon's main loop steps them. Each walk reads the same branches of
// the tree whether it runs alone or beside the others: the end of one walk
// resets the walker of its own processor and no other.
#include "tests/varnix/support/sysconf_kit.h"
#include "varnix/core/initread.h"

#include <string>
#include <vector>

namespace {

// More passes than any walk of the tree takes: a walk that never ends fails
// the test instead of holding it.
constexpr int kPassLimit = 200000;

// One processor's initial read: a switcher (unit 1 or 2) or an effects
// processor (host 3 to 6).
struct Proc {
    const char *name;
    bool swr;
    int id;
};
constexpr Proc kProcs[] = {{"SWR1", true, 1},  {"SWR2", true, 2},  {"VQE1", false, 3},
                           {"VQE2", false, 4}, {"VQE3", false, 5}, {"VQE4", false, 6}};

int32_t &count_of(const Proc &p) { return p.swr ? gInitReadCount_ktr[p.id - 1] : gInitReadCount_vqe[p.id - 3]; }
InitReadWalker &walker_of(const Proc &p) { return p.swr ? InitReadWalker_ktr[p.id - 1] : InitReadWalker_vqe[p.id - 3]; }

void step(const Proc &p)
{
    if (p.swr) {
        check_swrinitreadtly(nullptr, p.id);
        ktr_init_read(&count_of(p), p.id);
    } else {
        check_vqeinitreadtly(nullptr, p.id);
        vqe_init_read(&count_of(p), p.id);
    }
}

// The top-level row of the tree the walker is below now ("" at the top).
std::string top_branch(const InitReadWalker &w)
{
    const InitReadQueue_t *q = w.que;
    if (q == nullptr || q->prev == nullptr)
        return "";
    while (q->prev->prev != nullptr)
        q = q->prev;
    return q->record.cmdargp != nullptr && q->record.cmdargp->name != nullptr ? q->record.cmdargp->name : "";
}

class InitialReadWalkers : public sysconf_kit::Fixture {
protected:
    void SetUp() override
    {
        sysconf_kit::Fixture::SetUp();
        // Both switchers and four effects processors, dual simultaneous,
        // every processor open and both links up.
        record(1, 2, {1, 2, 3, 4}, 2);
        procstatus_ktr[0] = procstatus_ktr[1] = 1;
        memset(procstatus_vqe, 1, 4);
        gConnectStatus = 3;
        InitInfo.InitialRead = 1;
        initial_read_reset(1);
    }
    void TearDown() override
    {
        InitInfo.InitialRead = 0;
        initial_read_reset(1);
        remove_all_proc_sendqueue();
        gConnectStatus = 0;
        sysconf_kit::Fixture::TearDown();
    }

    // Walks the tree for the processors in `walking` (their walks prepared
    // by step 5, every other processor idle), passes in the main loop's
    // order; per processor the top-level branches in the order its walk
    // went through them.
    std::vector<std::vector<std::string>> walk(const std::vector<Proc> &walking)
    {
        for (const Proc &p : kProcs)
            count_of(p) = -2;
        for (const Proc &p : walking)
            count_of(p) = 5;
        std::vector<std::vector<std::string>> branches(walking.size());
        for (int pass = 0; pass < kPassLimit; pass++) {
            bool any = false;
            for (const Proc &p : kProcs)
                step(p);
            remove_all_proc_sendqueue();
            for (size_t k = 0; k < walking.size(); k++) {
                if (count_of(walking[k]) == -2)
                    continue;
                any = true;
                std::string b = top_branch(walker_of(walking[k]));
                if (!b.empty() && (branches[k].empty() || branches[k].back() != b))
                    branches[k].push_back(b);
            }
            if (!any)
                return branches;
        }
        ADD_FAILURE() << "the walks did not end";
        return branches;
    }
};

TEST_F(InitialReadWalkers, EachWalkReadsTheSameBranchesBesideTheOthers)
{
    std::vector<std::vector<std::string>> alone;
    for (const Proc &p : kProcs) {
        alone.push_back(walk({p}).at(0));
        EXPECT_EQ(walker_of(p).cca, Topmenu_tbl) << p.name << " alone";
        EXPECT_EQ(walker_of(p).que, nullptr) << p.name << " alone";
    }
    // Every processor's walk reaches the engineering set-up items, which
    // come after the banks in the tree.
    for (size_t k = 0; k < alone.size(); k++) {
        bool engsetup = false;
        for (const std::string &b : alone[k])
            engsetup = engsetup || b == "Engineering Setup";
        EXPECT_TRUE(engsetup) << kProcs[k].name;
    }
    std::vector<std::vector<std::string>> together = walk(std::vector<Proc>(std::begin(kProcs), std::end(kProcs)));
    for (size_t k = 0; k < alone.size(); k++) {
        EXPECT_EQ(together[k], alone[k]) << kProcs[k].name;
        EXPECT_EQ(walker_of(kProcs[k]).cca, Topmenu_tbl) << kProcs[k].name << " together";
    }
}

// Finishing one walk resets that processor's walker and leaves the walks
// still running where they are.
TEST_F(InitialReadWalkers, TheEndOfAWalkResetsItsOwnWalkerOnly)
{
    for (const Proc &ending : kProcs) {
        initial_read_reset(1);
        for (const Proc &p : kProcs)
            count_of(p) = 5;
        // Every walk one pass into the tree.
        for (int n = 0; n < 2; n++)
            for (const Proc &p : kProcs)
                step(p);
        remove_all_proc_sendqueue();
        std::vector<const InitReadQueue_t *> stacks;
        for (const Proc &p : kProcs) {
            ASSERT_NE(walker_of(p).que, nullptr) << p.name;
            stacks.push_back(walker_of(p).que);
        }
        int pass = 0;
        while (count_of(ending) != -2 && pass++ < kPassLimit) {
            step(ending);
            remove_all_proc_sendqueue();
        }
        ASSERT_EQ(count_of(ending), -2) << ending.name;
        EXPECT_EQ(walker_of(ending).cca, Topmenu_tbl) << ending.name;
        for (size_t k = 0; k < std::size(kProcs); k++) {
            if (kProcs[k].id == ending.id)
                continue;
            EXPECT_EQ(walker_of(kProcs[k]).que, stacks[k]) << kProcs[k].name << " after the end of " << ending.name;
            EXPECT_NE(count_of(kProcs[k]), -2) << kProcs[k].name << " after the end of " << ending.name;
        }
    }
}

} // namespace
