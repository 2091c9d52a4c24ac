// The backup ring's start-up on arbitrary files: the first byte gives the
// length (0-8) of the number file "internal_edl_no", whose bytes follow; the
// next byte names the slot (0-9) whose file "internal_edl.<slot>" receives
// the rest. Then the start-up, a changing key, undo and redo run on them.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/fuzz/fuzz_guard.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/system/zek_sys.h"

namespace {

bool put(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    return true;
}

} // namespace

// The ring flushes the file system in a child after every number write
// (several times per input). In this process no child is started: the
// child only runs the flush tool, which the root does not hold, and each
// fork of a sanitized process costs more than the rest of the input.
extern "C" pid_t fork()
{
    errno = EAGAIN;
    return -1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::string dir;
    if (dir.empty()) {
        // The data folder below the process's own root, kept in memory.
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "/mnt/data/ring/");
        dir = fuzzguard::memory_folder("/mnt/data/ring");
    }
    for (int k = 0; k <= 9; ++k)
        unlink((dir + "//internal_edl." + std::to_string(k)).c_str());
    const std::string num = dir + "//internal_edl_no";
    unlink(num.c_str());
    size_t at = 0;
    if (size > 0) {
        const size_t len = data[0] % 9;
        at = 1;
        const size_t n = len < size - at ? len : size - at;
        put(num, data + at, n);
        at += n;
    }
    if (at < size) {
        const int slot = data[at] % 10;
        ++at;
        put(dir + "//internal_edl." + std::to_string(slot), data + at, size - at);
    }
    g_zek_system_error = 0;
    lo_intInit();
    DM_DATA *dm = dm_get_cur_dmdata();
    DM_DATA *np = dm_get_new_page_dmdata();
    lo_intBackupTrigger();
    lo_intBackup();
    lo_intUndo(dm, np);
    lo_intUndo(dm, np);
    lo_intRedo(dm, np);
    lo_intDisableHDD();
    return 0;
}
