// The macro text file reader on arbitrary file contents: the input is the
// work file; what was read is stored again (once into the register it came
// from, once into another) and the stored file is read back.
#include "qx2/pages/macro/macro_file.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

int read_work()
{
    const int fd = open(macro_work_file(), O_RDONLY);
    if (fd < 0)
        return -1;
    const int n = read_macro_file(fd);
    close(fd);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The work folder kept in memory.
    static const std::string dir = fuzzguard::memory_folder(MacroEditDir);
    FILE *f = std::fopen(macro_work_file(), "wb");
    if (!f)
        return 0;
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    free_link();
    OsType = -1;
    const int n = read_work();
    if (n > MACRO_LINE_MAX || macro_line_count() > MACRO_LINE_MAX)
        std::abort();
    if (n >= 0 && pHead) {
        GL_Macro_Offline_MacroRegNo = 4;
        MacroOffLine_RegisterNo = size % 2 ? 4 : 249;
        if (event_store_listA_process() == 0) {
            free_link();
            OsType = -1;
            if (read_work() < 0)
                std::abort(); // what was stored reads again
        }
    }
    free_link();
    return 0;
}
