// Replays a fuzz target over every file of its corpus folder (the normal,
// non-fuzzing build). Exits non-zero when the folder holds nothing.
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s corpus-dir...\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    // The program's own output goes to /dev/null: the count goes to the
    // standard output the driver was started with.
    FILE *out = fdopen(dup(fuzzguard::output_fd()), "w");
    if (out == nullptr)
        out = stdout;
    int runs = 0;
    for (int i = 1; i < argc; i++) {
        for (const auto &e : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!e.is_regular_file())
                continue;
            std::ifstream f(e.path(), std::ios::binary);
            std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(d.data(), d.size());
            runs++;
        }
    }
    fprintf(out, "%d inputs replayed\n", runs);
    fflush(out);
    return runs > 0 ? 0 : 1;
}
