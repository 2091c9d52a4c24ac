// The order of the folder table after a Folder Name Sense renamed a folder:
// the user folders (slots 1 to 11) come out exactly as the exchange passes
// below leave them, for any table, also one with equal names or ids.
#include "qx2/framemem/fmctrl.h"
#include "tests/qx2/support/fmctrl_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fmctrl_kit::tally;

constexpr int kSlots = 12;

// The order the table had: named before unnamed, names by bytes, unnamed
// by id, put in place by exchange passes over slots 1 to 11.
bool reference_before(const FolderEntry &a, const FolderEntry &b)
{
    if (a.name[0] && b.name[0])
        return std::strcmp(a.name, b.name) < 0;
    return a.name[0] ? true : b.name[0] ? false : a.id < b.id;
}

void reference_sort(std::vector<FolderEntry> &slot)
{
    for (int i = 1; i < kSlots - 1; i++)
        for (int j = i + 1; j < kSlots; j++)
            if (reference_before(slot[j], slot[i])) {
                FolderEntry t = slot[i];
                slot[i] = slot[j];
                slot[j] = t;
            }
}

std::string describe(const std::vector<FolderEntry> &slot)
{
    std::ostringstream os;
    for (const FolderEntry &e : slot)
        os << "[" << e.name << "/" << e.id << "/" << int(e.user) << "]";
    return os.str();
}

class FolderOrder : public fmctrl_kit::ModelTest {};

TEST_F(FolderOrder, SameAsExchangePassesForRandomTables)
{
    ASSERT_NE(Folder_list.slot, nullptr);
    // Odd rounds: few names and ids, so that many tables hold equal ones.
    // Even rounds: distinct ids and names drawn without repeats.
    const char *few[] = {"", "", "", "a", "b", "B", "ab", "a b", "abcdefgh", "Z9"};
    const char *many[] = {"", "", "", "", "Alpha", "alpha", "Beta", "b", "B1", "B10", "B2", "c",
                          "Zed", "zz", "a b", "abcdefgh", "abcdefg", "0", "9x", "Ab", "aB", "~"};
    const char *renames[] = {"a", "b", "B", "ab", "c", "abcdefgh", "Beta", "zz0", "Q"};
    std::mt19937 rng(20261216);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int with_ties = 0, without = 0;
    for (int round = 0; round < 6000; round++) {
        std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        std::vector<const char *> pool(std::begin(many), std::end(many));
        std::shuffle(ids.begin(), ids.end(), rng);
        std::shuffle(pool.begin(), pool.end(), rng);
        int id_range = 1 + pick(12);
        for (int k = 0; k < kSlots; k++) {
            FolderEntry &e = Folder_list.slot[k];
            std::memset(e.name, 0, sizeof e.name);
            const char *n = k == 0 ? "Default." : round % 2 ? few[pick(10)] : pool[static_cast<size_t>(k)];
            std::memcpy(e.name, n, std::strlen(n));
            e.id = k == 0 ? 0 : round % 2 ? pick(id_range) : ids[static_cast<size_t>(k - 1)];
            e.user = static_cast<uint8_t>(pick(3));
        }
        // Rename the first slot holding some id to a name it does not have.
        int id = Folder_list.slot[1 + pick(kSlots - 1)].id;
        int at = FMCtrl_GetFolderIdx(id);
        ASSERT_GE(at, 0);
        const char *rename;
        do
            rename = renames[pick(9)];
        while (!std::strcmp(Folder_list.slot[at].name, rename));
        std::vector<FolderEntry> expect(Folder_list.slot, Folder_list.slot + kSlots);
        std::memset(expect[at].name, 0, sizeof expect[at].name);
        std::memcpy(expect[at].name, rename, std::strlen(rename));
        reference_sort(expect);
        bool tie = false;
        for (int k = 2; k < kSlots; k++)
            tie = tie || !reference_before(expect[k - 1], expect[k]);
        (tie ? with_ties : without)++;
        std::vector<FolderEntry> before(Folder_list.slot, Folder_list.slot + kSlots);
        tally("16@Frame Mem@Status@Folder Name Sense", std::to_string(id) + "," + rename);
        std::vector<FolderEntry> got(Folder_list.slot, Folder_list.slot + kSlots);
        int named = 0;
        for (const FolderEntry &e : expect)
            named += e.name[0] != 0;
        for (int k = 0; k < kSlots; k++) {
            ASSERT_EQ(std::memcmp(got[k].name, expect[k].name, sizeof got[k].name), 0)
                << "slot " << k << "\nbefore " << describe(before) << "\ngot    " << describe(got) << "\nwanted "
                << describe(expect);
            ASSERT_EQ(got[k].id, expect[k].id) << "slot " << k << "\nbefore " << describe(before);
            ASSERT_EQ(got[k].user, expect[k].user) << "slot " << k << "\nbefore " << describe(before);
        }
        ASSERT_EQ(Folder_list.count, named);
    }
    // Both kinds came often: tables with equal neighbours, where the order is
    // the passes' own, and tables with one order only.
    EXPECT_GT(with_ties, 1000);
    EXPECT_GT(without, 1000);
}

// Cases written out: equal names keep the places the passes give them.
TEST_F(FolderOrder, EqualNamesTakeThePassesPlaces)
{
    struct Row {
        const char *value;  // Folder Name Sense
        std::vector<int> ids; // slots 1 to 11 afterwards
    } rows[] = {
        {"1,b,2,b,3,a", {3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"1,x,2,x,3,x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"5,m,9,m,2,a", {2, 5, 9, 1, 3, 4, 6, 7, 8, 10, 11}},
        {"11,q,10,p,3,q", {10, 3, 11, 1, 2, 4, 5, 6, 7, 8, 9}},
    };
    for (const Row &r : rows) {
        FMCtrl_InitClipStillList();
        tally("16@Frame Mem@Status@Folder Name Sense", r.value);
        std::vector<int> ids;
        for (int k = 1; k < kSlots; k++)
            ids.push_back(Folder_list.slot[k].id);
        EXPECT_EQ(ids, r.ids) << r.value;
    }
}

} // namespace
