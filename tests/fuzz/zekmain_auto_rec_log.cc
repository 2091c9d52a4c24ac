// The auto-record log on arbitrary contents: the input is the log file
// "AUTO_REC_LOG.TXT"; its first byte also gives the count of lines of the
// run. Every page of the pop-up is read, and the input as one line goes
// through the line conversion.
#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/fuzz/fuzz_guard.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/system/zek_sys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::string dir;
    if (dir.empty()) {
        // The data folder below the process's own root, kept in memory.
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "/mnt/data/autorec/");
        dir = fuzzguard::memory_folder("/mnt/data/autorec");
        std::filesystem::create_directories(dir + "/LOG/AUTOREC");
    }
    FILE *f = std::fopen(auto_rec_log_path(), "wb");
    if (!f)
        return 0;
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    Auto_Rec_Log.cnt = size > 0 ? data[0] : 0;
    auto_rec_log_sync_popup(0);
    int total = 0, cur = 0;
    auto_rec_log_get_page_popup(&total, &cur);
    uint8_t kinds[12];
    uint16_t numbers[12];
    for (int page = 0; page < total; ++page) {
        auto_rec_log_get_msg_popup(12, kinds, numbers);
        for (int i = 0; i < 12; ++i)
            if (kinds[i] > 2 || (kinds[i] < 2 && (numbers[i] < 1 || numbers[i] > 9999)))
                std::abort();
        auto_rec_log_fs_popup();
    }
    const std::string line(reinterpret_cast<const char *>(data), size);
    int kind = 0;
    uint16_t number = 0;
    if (auto_rec_cnv_err_log(line.c_str(), &kind, &number) == 1 && (kind > 1 || number < 1 || number > 9999))
        std::abort();
    auto_rec_log_clr_popup();
    return 0;
}
