// The reader of the settings file qx2.ini on arbitrary file contents.
#include "qx2/runtime/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/q1fuzzXXXXXX";
        if (!mkdtemp(tmpl))
            return 0;
        dir = tmpl;
        if (chdir(dir.c_str()) != 0)
            return 0;
        // The echo of every setting goes to standard output; keep it quiet.
        if (!std::freopen("/dev/null", "w", stdout))
            return 0;
    }
    FILE *f = std::fopen("qx2.ini", "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    LoadIniFile();
    return 0;
}
