// The two lock readers of Engineering Setup: the setup lock file
// "/mnt/data/.setuplock" as the menu reads it at start (any bytes: short,
// missing, a count past the 192 ids, ids of no page, a password without
// its end) and the file load lock value as the status handler takes it.
// After each the lock pages are opened on a software screen: the setup
// table marks only its own rows, the stored record keeps a count 0-192 and
// a terminated password, a missing file leaves the lock on with nothing
// marked, a short one is read as far as it goes with the rest zero, and the
// File Load Lock page's copy is the notified flags.
//
// Input: a mode byte, then the rest. Mode bit 0 clear: the rest is the
// lock file (bit 1 set: no file at all), read as at start, then the Setup
// Operation Lock page is opened on the system group (bits 2-4, 0-5) and
// ticked. Bit 0 set: the rest is the value of "Info@System Setup
// Data@File Load Lock", then the File Load Lock page is opened.
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/system/sys_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string LockFile;

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    LockFile = root + "/mnt/data/.setuplock";
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void lock_file(const uint8_t *data, size_t size, bool missing)
{
    std::remove(LockFile.c_str());
    if (!missing) {
        FILE *f = std::fopen(LockFile.c_str(), "wb");
        check(f != nullptr);
        check(size == 0 || std::fwrite(data, 1, size, f) == size);
        std::fclose(f);
    }
    setupmenu_init();
    const int count = SetupLockRecord_Count();
    check(count >= 0 && count <= 192);
    check(terminated(SetupLock.password, sizeof SetupLock.password));
    if (missing)
        check(SetupLockRecord_On() && count == 0 && SetupLock.password[0] == 0);
    else if (size < sizeof(SetupLockRecord)) {
        // A short file is read as far as it goes: what it does not reach
        // stays zero.
        const auto *rec = reinterpret_cast<const uint8_t *>(&SetupLock);
        for (size_t i = size; i < sizeof(SetupLockRecord); i++)
            check(rec[i] == 0);
    }
    check(SetupMenu_Max >= 0 && SetupMenu_Max <= 192);
    for (int r = 0; r < SetupMenu_Max; r++) {
        const SetupMenuRow &m = SetupMenu[r];
        check(m.locked == 0 || m.locked == 1);
        if (!m.locked)
            continue;
        bool listed = false;
        for (int i = 0; i < count && !listed; i++)
            listed = SetupLockRecord_Page(i) == m.id;
        check(listed);
    }
    sysopelock::VFGroupSel = 0;
    CreatePage(0x00110000);
    CreatePage(0x73170001);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
}

void open_group(int g)
{
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@SetupOpeLock@VF Group#%d", g);
    SendDummyTally(line);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    const LockSel &s = sysopelock::Sel;
    check(s.max >= 0 && s.max <= 64 && (s.max == 0 || (s.sel >= 0 && s.sel < s.max)));
    for (int c = 0; c < s.max; c++)
        check(sysopelock::SetupOpeLock[c].locked == 0 || sysopelock::SetupOpeLock[c].locked == 1);
}

void file_load_lock(const uint8_t *data, size_t size)
{
    std::string line = "Info@System Setup Data@File Load Lock#";
    for (size_t i = 0; i < size && line.size() < 1000; i++)
        if (data[i] != 0 && data[i] != '\n')
            line += static_cast<char>(data[i]);
    for (int &f : GL_FileLock)
        f = 0;
    CreatePage(0x00110000);
    qx2fuzz::run_line(line);
    CreatePage(0x73170002);
    qx2fuzz::run_line(line);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    for (int i = 0; i < sysfilelock::FileLoadLockMax; i++) {
        check(GL_FileLock[i] == 0 || GL_FileLock[i] == 1);
        check(sysfilelock::FileLoadLock[i].lock == GL_FileLock[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    if (mode & 1) {
        file_load_lock(data + 1, size - 1);
    } else {
        lock_file(data + 1, size - 1, (mode & 2) != 0);
        open_group(((mode >> 2) & 7) % 6);
    }
    Net_Reset();
    return 0;
}
