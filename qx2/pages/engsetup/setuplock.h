// Setup lock record and the install unit list, as the runtime reads them.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct SetupLockRecord {
    char password[20];
    int32_t lock;
    int32_t count;
    uint32_t pages[192];
};
#pragma pack(pop)
static_assert(sizeof(SetupLockRecord) == 796);
static_assert(__builtin_offsetof(SetupLockRecord, lock) == 20);
static_assert(__builtin_offsetof(SetupLockRecord, count) == 24);
static_assert(__builtin_offsetof(SetupLockRecord, pages) == 28);

extern SetupLockRecord SetupLock;
// Reads "/mnt/data/.setuplock"; a missing or short file gives an empty
// password, the lock switch 1 and nothing locked.
int SetupLockRecord_Load();
int SetupLockRecord_Count();
uint32_t SetupLockRecord_Page(int i);
int SetupLockRecord_On();
// Stores the ids of the marked SetupMenu rows (in table order) into the
// record and writes its 796 bytes to "/mnt/data/.setuplock". When the file
// cannot be opened the error list gets "ERROR: Setup lock information has
// not been stored in HDD.", the error page is asked for and -1 returned;
// the record in memory keeps the change either way.
int SetupLockRecord_Save();
// 1 when text, cut to 16 characters, equals the stored password or is
// exactly the master password.
int SetupLock_PasswordOk(const char *text);
const char *Install_SelectedName();
