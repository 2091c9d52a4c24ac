// The setup lock file as the menu reads it at start: a missing, short or
// over-long file, a count outside 0-192, a password without its end and
// ids of no page; the rows of the setup menu it marks.
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include "qx2/runtime/mainloop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace sys_fixture;

constexpr uint32_t kMainte = 0x73170000, kXpt = 0x73220000, kPanel = 0x73210000;

// Lays out 796 bytes: password in 0-19, lock at 20, count at 24, then 192 ids of 4 bytes from 28.
// The count is passed apart from the ids so that a case can make them disagree. A password of 20
// characters fills its field and leaves no terminating zero.
std::string record(const std::string &password, int32_t lock, int32_t count, const std::vector<uint32_t> &ids)
{
    std::string r(796, '\0');
    std::memcpy(r.data(), password.data(), password.size() < 20 ? password.size() : 20);
    std::memcpy(r.data() + 20, &lock, 4);
    std::memcpy(r.data() + 24, &count, 4);
    for (size_t i = 0; i < ids.size() && i < 192; i++)
        std::memcpy(r.data() + 28 + 4 * i, &ids[i], 4);
    return r;
}

std::vector<uint32_t> locked_rows()
{
    std::vector<uint32_t> v;
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].locked)
            v.push_back(SetupMenu[r].id);
    return v;
}

class SetupLockFile : public SysPage {};

} // namespace

TEST_F(SetupLockFile, ReadsTheRecordAndMarksOnlyItsListedRows)
{
    // Ids stand in the first and the last slot. With a count of 500 cut to 192, both rows must
    // still be marked, which shows that the last slot is read.
    std::vector<uint32_t> far(192, 0);
    far[0] = kXpt;
    far[191] = kMainte;
    const std::string whole = record("abc", 0, 2, {kMainte, kXpt});
    // A missing file leaves lock at 1, an empty one gives 0. Cut files keep the fields they reach:
    // 30 bytes hold the count and half of the first id, so the count is 2 but no row is marked.
    struct Case {
        const char *name;
        bool file;
        std::string bytes;
        int lock, count;
        const char *password;
        std::vector<uint32_t> locked;
    } cases[] = {
        {"missing", false, "", 1, 0, "", {}},
        {"empty", true, "", 0, 0, "", {}},
        {"one byte short", true, whole.substr(0, 795), 0, 2, "abc", {kMainte, kXpt}},
        {"password only", true, whole.substr(0, 20), 0, 0, "abc", {}},
        {"lock reached, count not", true, record("xy", 1, 2, {kMainte}).substr(0, 24), 1, 0, "xy", {}},
        {"first id cut", true, record("", 1, 2, {kXpt, kMainte}).substr(0, 30), 1, 2, "", {}},
        {"whole", true, whole, 0, 2, "abc", {kMainte, kXpt}},
        {"longer than the record", true, record("abc", 1, 1, {kPanel}) + "trailing bytes", 1, 1, "abc", {kPanel}},
        {"count over 192", true, record("", 1, 500, far), 1, 192, "", {kMainte, kXpt}},
        {"count below 0", true, record("", 1, -3, {kMainte}), 1, 0, "", {}},
        {"count short of an id", true, record("", 1, 1, {kXpt, kMainte}), 1, 1, "", {kXpt}},
        {"ids of no page", true, record("", 1, 2, {0xFFFFFFFF, 0}), 1, 2, "", {}},
        {"password without its end", true, std::string(20, 'P') + whole.substr(20), 0, 2, "PPPPPPPPPPPPPPPPPPP",
         {kMainte, kXpt}},
    };
    for (const Case &c : cases) {
        // Removes the previous case's file, so that "missing" really finds none.
        std::remove(root.at("/mnt/data/.setuplock").c_str());
        if (c.file)
            root.write("/mnt/data/.setuplock", c.bytes);
        // Runs again for each case in one process, so marks left by the case before would show up
        // as extra rows.
        setupmenu_init();
        EXPECT_EQ(SetupLock.lock, c.lock) << c.name;
        EXPECT_EQ(SetupLockRecord_Count(), c.count) << c.name;
        // Twenty 'P' without an end are read as nineteen, the last byte going to the terminator.
        EXPECT_STREQ(SetupLock.password, c.password) << c.name;
        std::vector<uint32_t> want = c.locked, got = locked_rows();
        // locked_rows() follows the menu's order and the cases follow the file's, so both are
        // sorted first.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << c.name;
    }
}
