// Stand-ins for the menu-macro work files of the transfer lists, while the
// menu-macro store keeps its registers only in their kept copies
// "/mnt/data/Menu_Macro_tmp/mm_regNN.tmp": a register holds a macro when its
// kept copy exists. A transfer to another place writes the kept copy as the
// work file "/var/tmp/MenuMacro/mm_regNN.tmp"; a transfer back makes the
// work file the kept copy. The menu-macro store's own register files
// replace them.
#include "qx2/pages/registers/registers.h"

#include "common/panel_env.h"
#include "common/stand_in.h"
#include "qx2/framemem/file.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kBudget = 10000; // commands a register may hold

// The register number NN of "mm_regNN" in a path (1 to 99), else 0.
int register_of(const char *path)
{
    const char *p = path ? std::strstr(path, "mm_reg") : nullptr;
    if (!p || p[6] < '0' || p[6] > '9' || p[7] < '0' || p[7] > '9')
        return 0;
    return (p[6] - '0') * 10 + (p[7] - '0');
}

std::string kept_copy(int nn)
{
    char path[64];
    std::snprintf(path, sizeof path, "/mnt/data/Menu_Macro_tmp/mm_reg%02d.tmp", nn);
    return path;
}

std::string work_file(int nn)
{
    char path[64];
    std::snprintf(path, sizeof path, "/var/tmp/MenuMacro/mm_reg%02d.tmp", nn);
    return path;
}

// Opens a board file for writing; when that fails, makes its folder and
// tries once more.
FILE *open_for_writing(const std::string &file, const char *folder)
{
    FILE *f = std::fopen(panel_path(file).c_str(), "wb");
    if (!f) {
        ktr_system_args({"/bin/mkdir", "-p", panel_path(folder)});
        f = std::fopen(panel_path(file).c_str(), "wb");
    }
    return f;
}

// Copies one board file to another; false when either cannot be opened.
bool copy_file(const std::string &from, const std::string &to, const char *to_folder)
{
    FILE *in = std::fopen(panel_path(from).c_str(), "rb");
    if (!in)
        return false;
    FILE *out = open_for_writing(to, to_folder);
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buf[4096];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out) != n) {
            ok = false;
            break;
        }
    std::fclose(in);
    if (std::fclose(out) != 0)
        ok = false;
    return ok;
}

// The command count of the work file's first "Header:" line (name, lock,
// count): 0 without such a line, -1 when its count is not a number.
long header_count(const std::string &file)
{
    FILE *f = std::fopen(panel_path(file).c_str(), "r");
    if (!f)
        return 0;
    char line[512];
    long count = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "Header:", 7) != 0)
            continue;
        char *fields[3];
        line[std::strcspn(line, "\r\n")] = 0;
        count = -1;
        if (SplitVars(line + 7, fields, 3) == 3) {
            const char *p = fields[2];
            char *end = nullptr;
            long v = std::strtol(p, &end, 10);
            if (p[0] >= '0' && p[0] <= '9' && end && *end == 0 && v <= 1000000000L)
                count = v;
        }
        break;
    }
    std::fclose(f);
    return count;
}

} // namespace

PANEL_STAND_IN int mm_macro_tmpfile_save(XferNode *node)
{
    if (!node)
        return 0;
    int nn = register_of(node->source);
    if (nn < 1 || nn > 99) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "mm_macro_tmpfile_save: no register number in [%.64s]", node->source);
        return 0;
    }
    // Only the register's own work file is written.
    std::string target = std::string("MYHOST:") + work_file(nn);
    if (target != node->source) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "mm_macro_tmpfile_save: [%.64s] is not the work file of register %d", node->source, nn);
        return 0;
    }
    std::string kept = kept_copy(nn);
    if (!FileExist(panel_path(kept).c_str()))
        return 0; // an empty register
    if (!copy_file(kept, work_file(nn), "/var/tmp/MenuMacro"))
        Log_Output(3, LOGMOD_REGISTER_PAGES, "mm_macro_tmpfile_save: could not write %s", work_file(nn).c_str());
    return 0;
}

PANEL_STAND_IN int mm_macro_tmpfile_load(XferNode *, const char *path)
{
    int nn = register_of(path);
    if (nn < 1 || nn > 99) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "mm_macro_tmpfile_load: no register number in [%.64s]", path ? path : "");
        return 0;
    }
    std::string work = work_file(nn);
    if (!FileExist(panel_path(work).c_str()))
        return 0;
    long count = header_count(work);
    if (count < 0 || count > kBudget) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "mm_macro_tmpfile_load: %s refused, command count %ld", work.c_str(), count);
        return 1;
    }
    if (!copy_file(work, kept_copy(nn), "/mnt/data/Menu_Macro_tmp")) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "mm_macro_tmpfile_load: could not keep %s", work.c_str());
        return 1;
    }
    return 0;
}

PANEL_STAND_IN int mm_macro_tmpfile_del(int n)
{
    if (n < -1 || n > 98)
        return -1;
    int first = n == -1 ? 1 : n + 1, last = n == -1 ? 99 : n + 1;
    for (int nn = first; nn <= last; nn++)
        ktr_system_args({"/bin/rm", "-f", panel_path(work_file(nn))});
    return 0;
}
