// The stored setup lock and the install list selection.
#include "qx2/pages/engsetup/setuplock.h"

#include "common/panel_env.h"

#include <cstdio>
#include <cstring>

SetupLockRecord SetupLock;

int SetupLockRecord_Load()
{
    std::memset(&SetupLock, 0, sizeof SetupLock);
    SetupLock.lock = 1;
    FILE *f = std::fopen(panel_path("/mnt/data/.setuplock").c_str(), "rb");
    if (!f)
        return 0;
    SetupLockRecord r{};
    size_t n = std::fread(&r, 1, sizeof r, f);
    std::fclose(f);
    if (n != sizeof r)
        return 0;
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
const char *Install_SelectedName() { return ""; }
