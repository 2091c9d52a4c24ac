// The reader of the settings file qx2.ini on arbitrary file contents.
#include "qx2/runtime/settings.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The file is read from the working folder: the target's root.
    static const int in_root = chdir(fuzzguard::root().c_str());
    if (in_root != 0)
        return 0;
    FILE *f = std::fopen("qx2.ini", "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    LoadIniFile();
    return 0;
}
