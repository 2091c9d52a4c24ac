// Setup Operation Lock in process: the lock items of each group, the lock
// switch behind the password (stored, master, cut to 16), the password
// change, clearing every item, the stored record and its write failure,
// and the page lock it gives the other Engineering Setup pages.
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <cstdio>

namespace {

using namespace sys_fixture;
using sysopelock::Sel;

constexpr uint32_t kPage = 0x73170001;
#define SOL "LOCAL@SetupOpeLock"

uint32_t le32(const std::string &s, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--)
        v = v << 8 | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

int row_of(uint32_t id)
{
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].id == id)
            return r;
    return -1;
}

class SetupOpeLock : public SysPage {
protected:
    void group(int g)
    {
        const std::string v = std::to_string(g);
        lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>(SOL "@VF Group"), reinterpret_cast<intptr_t>(v.c_str()));
    }
    // Switches the lock with a password typed into the "Password" window.
    void switch_lock(const std::string &password)
    {
        press_id(50);
        type(password);
    }
};

TEST_F(SetupOpeLock, WithoutTheFileTheLockIsOnAndAnEmptyPasswordSwitchesItOff)
{
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(SetupLock.lock, 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    EXPECT_EQ(button_state(49), 1);
    EXPECT_EQ(button_state(53), 1);
    EXPECT_EQ(button_state(50), 0);
    EXPECT_EQ(button_state(54), 0);
    switch_lock("");
    EXPECT_EQ(SetupLock.lock, 0);
    EXPECT_EQ(BT_GetOnOff(50), 0);
    EXPECT_EQ(button_state(49), 0);
    EXPECT_EQ(button_state(53), 0);
    std::string rec = lock_record();
    ASSERT_EQ(rec.size(), 796u);
    EXPECT_EQ(le32(rec, 20), 0u);
    switch_lock("");
    EXPECT_EQ(SetupLock.lock, 1);
    EXPECT_EQ(le32(lock_record(), 20), 1u);
}

TEST_F(SetupOpeLock, PasswordsStoredMasterAndCutToSixteen)
{
    lock_file(root, {}, 1, "secret");
    struct Case {
        const char *typed;
        bool accepted;
    } cases[] = {
        {"secret", true},       {"HZD4729VANT", true}, {"HZD4729VANTX", false}, {"HZD4729VAN", false},
        {"", false},            {"Secret", false},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(open(kPage), kPage);
        const int before = SetupLock.lock;
        switch_lock(c.typed);
        EXPECT_EQ(SetupLock.lock != before, c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(GetWindow(), 4) << c.typed; // "Password Incorrect."
        }
        CloseWindow();
    }
    EXPECT_EQ(SetupLock_PasswordOk("secret"), 1);
    lock_file(root, {}, 1, "0123456789abcdef");
    EXPECT_EQ(SetupLock_PasswordOk("0123456789abcdefXYZ"), 1) << "cut to 16 characters first";
    EXPECT_EQ(SetupLock_PasswordOk("0123456789abcde"), 0);
}

// The master password is the setting's: another setting refuses the
// default one, an empty setting turns the master off.
TEST_F(SetupOpeLock, MasterPasswordComesFromTheSetting)
{
    lock_file(root, {}, 1, "secret");
    ASSERT_EQ(open(kPage), kPage);
    ktr_strncpy(GL_MasterPassword, "Other", sizeof GL_MasterPassword);
    EXPECT_EQ(SetupLock_PasswordOk("Other"), 1);
    EXPECT_EQ(SetupLock_PasswordOk("HZD4729VANT"), 0);
    EXPECT_EQ(SetupLock_PasswordOk("secret"), 1);
    GL_MasterPassword[0] = 0;
    EXPECT_EQ(SetupLock_PasswordOk(""), 0);
    EXPECT_EQ(SetupLock_PasswordOk("Other"), 0);
    EXPECT_EQ(SetupLock_PasswordOk("secret"), 1);
    ktr_strncpy(GL_MasterPassword, "HZD4729VANT", sizeof GL_MasterPassword);
}

// The record holds the password in the clear: it is written for its owner
// alone, a file left readable by others included.
TEST_F(SetupOpeLock, TheRecordIsItsOwnersAlone)
{
    lock_file(root, {}, 1, "secret");
    const std::string path = root.path() + "/mnt/data/.setuplock";
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(open(kPage), kPage);
    switch_lock("secret");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::remove(path.c_str());
    switch_lock("secret");
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(lock_record().size(), 796u);
}

TEST_F(SetupOpeLock, GroupsListTheirLockableRowsWithNumbersAndTitles)
{
    ASSERT_EQ(open(kPage), kPage);
    // System: 7317.1 is never lockable, so File Load Lock is listed alone
    // among the Maintenance pages.
    bool file_load = false;
    for (int c = 0; c < Sel.max; c++) {
        EXPECT_NE(cell(1, c), "7317.1");
        if (cell(1, c) == "7317.2") {
            file_load = true;
            EXPECT_EQ(cell(2, c), "File Load Lock");
            EXPECT_EQ(cell(0, c), std::to_string(c + 1));
            EXPECT_EQ(cell(3, c), "");
        }
    }
    EXPECT_TRUE(file_load);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    group(2);
    EXPECT_EQ(sysopelock::VFGroupSel, 2);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(33), 0);
    // A page variant is listed once, with its shared row's number.
    int variants = 0;
    for (int c = 0; c < Sel.max; c++)
        variants += cell(1, c) == "7332";
    EXPECT_EQ(variants, 1);
    for (int c = 0; c < Sel.max; c++)
        for (const char *v : {"7332.100", "7332.200", "7332.300"})
            EXPECT_NE(cell(1, c), v);
}

TEST_F(SetupOpeLock, AGroupWithoutLockableRowsShowsAnEmptyList)
{
    int empty = -1;
    for (int g = 0; g < 6 && empty < 0; g++) {
        int n = 0;
        for (int r = SetupMenuTbl[g].first; r < SetupMenuTbl[g].first + SetupMenuTbl[g].count; r++)
            n += SetupMenu[r].lockable;
        if (!n)
            empty = g;
    }
    ASSERT_GE(empty, 1);
    ASSERT_EQ(open(kPage), kPage);
    group(empty);
    EXPECT_EQ(Sel.max, 0);
    EXPECT_EQ(LS_GetNData(1), 0);
    knob(1, 1);
    knob(3, 1);
    lmsg(LMSG_LISTSEL, 1, 0);
    EXPECT_EQ(Sel.sel, 0);
    EXPECT_EQ(Sel.num, 1);
}

TEST_F(SetupOpeLock, SelectionIsPulledBackToTheLastRow)
{
    LockSel s = {0, 3, 5};
    EXPECT_EQ(LockSel_Touch(s, 4), 0);
    EXPECT_EQ(s.sel, 2) << "rows 2-4, not 4-6";
    EXPECT_EQ(LockSel_Knob(s, 6), -1);
    EXPECT_EQ(LockSel_Knob(s, 0), -1);
    EXPECT_EQ(LockSel_Num(s, 6), -1);
    EXPECT_EQ(s.num, 3);

    ASSERT_EQ(open(kPage), kPage);
    group(2);
    ASSERT_GE(Sel.max, 5);
    const int last = Sel.max - 1;
    knob(3, 3);
    lmsg(LMSG_LISTSEL, 1, last);
    EXPECT_EQ(Sel.sel, last - 2);
    EXPECT_EQ(NB_GetVar(1), last - 1);
    for (int c = 0; c < Sel.max; c++)
        EXPECT_EQ(LS_IsSelected(1, c), c >= last - 2 ? 1 : 0) << c;
    knob(1, Sel.max);
    EXPECT_EQ(Sel.sel, last - 2);
    EXPECT_EQ(NB_GetVar(1), last - 1);
    knob(1, Sel.max + 1); // ignored
    EXPECT_EQ(Sel.sel, last - 2);
}

TEST_F(SetupOpeLock, LockItemsAreMarkedStoredAndFrozenWhileTheLockIsOn)
{
    lock_file(root, {}, 0);
    ASSERT_EQ(open(kPage), kPage);
    group(2);
    const uint32_t first = sysopelock::SetupOpeLock[0].id, second = sysopelock::SetupOpeLock[1].id;
    knob(3, 2);
    press_id(49);
    EXPECT_EQ(cell(3, 0), "_OP_Lock");
    EXPECT_EQ(cell(3, 1), "_OP_Lock");
    EXPECT_EQ(cell(3, 2), "");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(SetupMenu[row_of(first)].locked, 1);
    std::string rec = lock_record();
    ASSERT_EQ(rec.size(), 796u);
    EXPECT_EQ(le32(rec, 24), 2u);
    EXPECT_EQ(le32(rec, 28), first);
    EXPECT_EQ(le32(rec, 32), second);
    // The first selected row decides: a mixed block becomes all unmarked.
    knob(3, 1);
    knob(1, 2);
    knob(3, 2);
    press_id(49);
    EXPECT_EQ(cell(3, 1), "");
    EXPECT_EQ(cell(3, 2), "");
    EXPECT_EQ(cell(3, 0), "_OP_Lock");
    EXPECT_EQ(le32(lock_record(), 24), 1u);

    switch_lock("");
    EXPECT_EQ(cell(3, 0), "_CL_Lock");
    EXPECT_EQ(button_state(49), 1);
    EXPECT_EQ(button_state(53), 1);
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>(SOL "@Lock Item Select"), reinterpret_cast<intptr_t>("*"));
    EXPECT_EQ(cell(3, 0), "_CL_Lock") << "items are frozen while the lock is on";
    EXPECT_EQ(SetupMenu[row_of(first)].locked, 1);

    // The marked page now opens locked, and a restart keeps it so.
    setupmenu_init();
    EXPECT_EQ(SetupMenu[row_of(first)].locked, 1);
    EXPECT_EQ(SetupLock.lock, 1);
    ASSERT_NE(open(first), 0u);
    EXPECT_EQ(SetupLock_id, row_of(first));
    EXPECT_EQ(SwrSetup_IsLocked(), 1);
}

TEST_F(SetupOpeLock, AllClearAsksAndClearsEveryGroup)
{
    lock_file(root, {0x73170002, 0x73310000}, 0);
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(SetupMenu[row_of(0x73310000)].locked, 1);
    press_id(53);
    ASSERT_GE(sysopelock::Allclear_PaneID, 0);
    answer(sysopelock::Allclear_PaneID, 0);
    EXPECT_EQ(SetupMenu[row_of(0x73310000)].locked, 1) << "No keeps everything";
    press_id(53);
    answer(sysopelock::Allclear_PaneID, 1);
    for (int r = 0; r < SetupMenu_Max; r++)
        EXPECT_EQ(SetupMenu[r].locked, 0) << r;
    for (int c = 0; c < Sel.max; c++)
        EXPECT_EQ(cell(3, c), "");
    EXPECT_EQ(BT_GetOnOff(49), 0);
    EXPECT_EQ(le32(lock_record(), 24), 0u);
}

TEST_F(SetupOpeLock, ChangePasswordNeedsTheOldOneAndTheSameNewOneTwice)
{
    lock_file(root, {}, 1, "old");
    ASSERT_EQ(open(kPage), kPage);
    press_id(54);
    ASSERT_GE(Password_PaneID, 0);
    answer(Password_PaneID, 1);
    type("wrong");
    EXPECT_EQ(GetWindow(), 4);
    CloseWindow();
    EXPECT_STREQ(SetupLock.password, "old");

    press_id(54);
    answer(Password_PaneID, 1);
    type("old");
    type("new");
    type("neW");
    EXPECT_EQ(GetWindow(), 4); // "Failed.\nThe password was not changed."
    CloseWindow();
    EXPECT_STREQ(SetupLock.password, "old");

    press_id(54);
    answer(Password_PaneID, 1);
    type("HZD4729VANT");
    type("new");
    type("new");
    EXPECT_EQ(GetWindow(), 4);
    CloseWindow();
    EXPECT_STREQ(SetupLock.password, "new");
    EXPECT_EQ(lock_record().substr(0, 4), std::string("new\0", 4));

    // A cancel in a keyboard window stores nothing.
    press_id(54);
    answer(Password_PaneID, 1);
    type("new");
    CloseWindow();
    EXPECT_STREQ(SetupLock.password, "new");
    // The empty text may become the password.
    press_id(54);
    answer(Password_PaneID, 1);
    type("new");
    type("");
    type("");
    CloseWindow();
    EXPECT_STREQ(SetupLock.password, "");
}

TEST_F(SetupOpeLock, ARecordThatCannotBeWrittenShowsTheErrorPageAndKeepsTheChange)
{
    lock_file(root, {}, 0);
    // A folder where the file should be: it cannot be opened for writing.
    std::remove((root.path() + "/mnt/data/.setuplock").c_str());
    root.mkdirs("/mnt/data/.setuplock");
    ASSERT_EQ(open(kPage), kPage);
    GL_CreatePage = 0;
    press_id(49);
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_STREQ(Err_GetText(0), "ERROR: Setup lock information has not been stored in HDD.");
    EXPECT_EQ(SetupMenu[row_of(sysopelock::SetupOpeLock[0].id)].locked, 1);
}

// A write that fails after the file opened (here the process may write no
// file past 100 bytes, as a full disk would stop it): the error page comes,
// and the stored record is the one from before, not a cut one.
TEST_F(SetupOpeLock, ARecordWhoseWriteFailsShowsTheErrorPageAndKeepsTheStoredOne)
{
    lock_file(root, {}, 1, "old");
    const std::string file = root.path() + "/mnt/data/.setuplock";
    const std::string before = root.read("/mnt/data/.setuplock");
    ASSERT_EQ(before.size(), sizeof(SetupLockRecord));
    ASSERT_EQ(open(kPage), kPage);
    GL_CreatePage = 0;
    Err_Clear();
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_signal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int r = SetupLockRecord_Save();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_signal);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_STREQ(Err_GetText(0), "ERROR: Setup lock information has not been stored in HDD.");
    EXPECT_EQ(root.read("/mnt/data/.setuplock"), before);
    EXPECT_FALSE(root.exists("/mnt/data/.setuplock.new"));
    // Written whole, it replaces the stored record.
    GL_CreatePage = 0;
    EXPECT_EQ(SetupLockRecord_Save(), 0);
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(root.read("/mnt/data/.setuplock").size(), sizeof(SetupLockRecord));
}

// A new password that cannot be stored is not reported as changed, and the
// old one stays the one asked for.
TEST_F(SetupOpeLock, APasswordThatCannotBeStoredIsNotChanged)
{
    lock_file(root, {}, 1, "old");
    ASSERT_EQ(open(kPage), kPage);
    std::remove((root.path() + "/mnt/data/.setuplock").c_str());
    root.mkdirs("/mnt/data/.setuplock");
    GL_CreatePage = 0;
    press_id(54);
    answer(Password_PaneID, 1);
    type("old");
    type("new");
    type("new");
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    EXPECT_STREQ(SetupLock.password, "old");
    EXPECT_EQ(SetupLock_PasswordOk("new"), 0);
}

} // namespace
