// Fuzz target: the directory list status file. Byte 0 chooses the listed
// directory (on the hard disk or on a card) and the file type kept after the
// directories; the rest is the file as the daemon would have written it. The
// list is read, split and trimmed as for the screens; each line also goes
// through the line parser in a buffer of its own size. Nothing may read or
// write past a buffer, crash or leak, and no item may name a path outside
// the listed directory.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/fuzz/zekmain_file_fuzz_root.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/flo_tolm_int.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr std::array<const char *, 4> kDirs = {"/mnt/data/user/root/", "/mnt/usb/usb1/", "/mnt/usb/usb1/ZEK/", "/"};

void check_item(const _FloDirItem &it)
{
    size_t n = strnlen(it.name, sizeof(it.name));
    if (n == 0 || n > 30 || strchr(it.name, '/') != nullptr || strcmp(it.name, "..") == 0 ||
        strnlen(it.time, sizeof(it.time)) == sizeof(it.time))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 262144)
        return 0;
    zekmain_file_fuzz_root_kit::make_root();
    const char *dir = kDirs[data[0] % kDirs.size()];
    int type = (data[0] >> 2) % 8;
    std::string text(reinterpret_cast<const char *>(data + 1), size - 1);

    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        char *copy = new char[line.size() + 1];
        memcpy(copy, line.c_str(), line.size() + 1);
        _FloDirItem item;
        if (flo_tolm_dir_line_to_item(copy, strlen(dir), &item) == 0)
            check_item(item);
        delete[] copy;
        start = end + 1;
    }

    g_FloProcInfo = _FloProcInfo{};
    g_FloProcInfo.tolm_uniq_id = 0x12341001;
    g_FloProcInfo.reqType = static_cast<_FloFileType>(type);
    snprintf(g_FloProcInfo.path, sizeof(g_FloProcInfo.path), "%s", dir);
    std::string path = zekmain_file_fuzz_root_kit::root_dir() + "/var/tmp/12341001.status";
    FILE *f = fopen(path.c_str(), "w");
    if (f == nullptr)
        abort();
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    int err = 0;
    _FloDirInfo *info = nullptr;
    int r = floTolmResScanDir(&err, &info);
    if ((r == FloResDoneOk) != (info != nullptr))
        abort();
    if (info != nullptr) {
        flo_res_scan_dir_split(info);
        for (const _FloDirPart &part : info->parts)
            for (int i = 0; i < part.num; i++)
                check_item(part.items[i]);
        if (info->parts[0].num + info->parts[1].num > 0 && info->_items == nullptr)
            abort();
    }
    floFreeDir(&info);
    return 0;
}
