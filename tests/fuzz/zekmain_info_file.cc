// The info-file readers of the project and EDL store: every input is read
// as the bytes of an info file (projinf, edlinf) by the parser and, through
// a file in a temporary data tree, by the comment readers and the list
// filters of a project and of an EDL (whose EDL image is the same input).
// Nothing may read or write past a buffer or crash; a comment always ends
// inside its 41 bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zekmain/file_utility/flo_if.h"
#include "zekmain/system/zek_sys.h"
#include "tests/fuzz/fuzz_guard.h"

namespace {

std::string tree;

void write_file(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void setup()
{
    if (!tree.empty())
        return;
    tree = fuzzguard::root_with({"/d/PROJ/P/E"});
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/d/");
}

void check(const char *comment)
{
    if (strnlen(comment, 41) > 40)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup();
    char comment[41];
    file_parse_info(data, size, comment);
    check(comment);
    write_file(tree + "/d/PROJ/P/projinf", data, size);
    write_file(tree + "/d/PROJ/P/E/edlinf", data, size);
    write_file(tree + "/d/PROJ/P/E/internal_edl", data, size);
    if (file_get_proj_comment("/d/PROJ/P/", comment))
        check(comment);
    if (file_get_edl_comment("/d/PROJ/P/E/", comment))
        check(comment);
    _FloDirItem item{};
    std::snprintf(item.name, sizeof(item.name), "%s", "P");
    if (file_get_proj_info("/d/PROJ/P/", &item))
        check(item.comment);
    _FloDirItem edl{};
    std::snprintf(edl.name, sizeof(edl.name), "%s", "E");
    if (file_get_edl_info("/d/PROJ/P/E/", &edl)) {
        check(edl.comment);
        if (strnlen(edl.time, sizeof(edl.time)) > 16)
            std::abort();
    }
    return 0;
}
