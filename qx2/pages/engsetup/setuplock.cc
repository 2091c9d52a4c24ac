// The stored setup lock and the install list selection.
#include "qx2/pages/engsetup/setuplock.h"

#include "common/panel_env.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

SetupLockRecord SetupLock;

int SetupLockRecord_Load()
{
    std::memset(&SetupLock, 0, sizeof SetupLock);
    SetupLock.lock = 1;
    FILE *f = std::fopen(panel_path("/mnt/data/.setuplock").c_str(), "rb");
    if (!f)
        return 0;
    // A short file is taken as far as it goes; what it does not reach
    // stays zero, so the state and marks it does hold are kept.
    SetupLockRecord r{};
    std::fread(&r, 1, sizeof r, f);
    std::fclose(f);
    r.password[sizeof r.password - 1] = 0;
    SetupLock = r;
    return 0;
}

// The record holds 192 page ids; a larger stored count is cut there.
int SetupLockRecord_Count()
{
    if (SetupLock.count < 0)
        return 0;
    return SetupLock.count > 192 ? 192 : SetupLock.count;
}

uint32_t SetupLockRecord_Page(int i) { return (i >= 0 && i < 192) ? SetupLock.pages[i] : 0; }
int SetupLockRecord_On() { return SetupLock.lock != 0; }
namespace {

int save_failed()
{
    Err_Clear();
    Err_Add("%s", "ERROR: Setup lock information has not been stored in HDD.");
    GL_CreatePage = PAGE_ERROR;
    return -1;
}

} // namespace

int SetupLockRecord_Save()
{
    int n = 0;
    for (int r = 0; r < SetupMenu_Max && n < 192; r++)
        if (SetupMenu[r].locked)
            SetupLock.pages[n++] = SetupMenu[r].id;
    SetupLock.count = n;
    // The record is written beside the file and then put in its place, so a
    // write that fails (a full disk) leaves the stored record as it was.
    // It holds the password: the file is its owner's alone.
    const std::string path = panel_path("/mnt/data/.setuplock");
    const std::string side = path + ".new";
    int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0 && ::fchmod(fd, 0600) != 0) {
        ::close(fd);
        fd = -1;
    }
    FILE *f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(side.c_str());
        return save_failed();
    }
    size_t w = std::fwrite(&SetupLock, 1, sizeof SetupLock, f);
    bool written = w == sizeof SetupLock && std::fflush(f) == 0 && ::fsync(fd) == 0;
    bool closed = std::fclose(f) == 0;
    if (!written || !closed || ::rename(side.c_str(), path.c_str()) != 0) {
        ::unlink(side.c_str());
        return save_failed();
    }
    return 0;
}

int SetupLock_PasswordOk(const char *text)
{
    char t[17] = {};
    std::strncpy(t, text ? text : "", 16);
    char stored[sizeof SetupLock.password + 1] = {};
    std::memcpy(stored, SetupLock.password, sizeof SetupLock.password);
    if (!std::strcmp(t, stored))
        return 1;
    // An empty master password in qx2.ini turns the master off.
    return GL_MasterPassword[0] && !std::strcmp(t, GL_MasterPassword) ? 1 : 0;
}

