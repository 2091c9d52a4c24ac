// Fuzz target: the USB device list status file. Byte 0 asks for the
// network share entry (bit 0); the rest is the file as the daemon would
// have written it. Each line also goes through the line parser in a buffer
// of its own size. Nothing may read or write past a buffer, crash or leak.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/fuzz/zekmain_file_fuzz_root.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/system/zek_sys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 262144)
        return 0;
    zekmain_file_fuzz_root_kit::make_root();
    int with_share = data[0] & 1;
    std::string text(reinterpret_cast<const char *>(data + 1), size - 1);

    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        char *copy = new char[line.size() + 1];
        memcpy(copy, line.c_str(), line.size() + 1);
        _FloUsbItem item;
        flo_tolm_usb_line_to_item(copy, &item);
        delete[] copy;
        start = end + 1;
    }

    g_FloProcInfo = _FloProcInfo{};
    g_FloProcInfo.tolm_uniq_id = 0x12341000;
    std::string path = zekmain_file_fuzz_root_kit::root_dir() + "/var/tmp/12341000.status";
    FILE *f = fopen(path.c_str(), "w");
    if (f == nullptr)
        abort();
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    int err = 0;
    _FloUsbInfo *list = nullptr;
    int r = floTolmResScanUsb(&err, &list, with_share);
    if ((r == FloResDoneOk) != (list != nullptr))
        abort();
    if (list != nullptr) {
        for (int i = 0; i < list->num; i++) {
            if (list->items[i].total == -1 || list->items[i].path[sizeof(list->items[i].path) - 1] != '\0')
                abort();
        }
    }
    floFreeUsb(&list);
    return 0;
}
