// Stand-ins for the image import and still export of the frame-memory file
// transfers, in their minimal form: the lists are refused (nothing is
// queued), the register numbering of an import is kept so the pages can set
// it. The file-transfer client's import and export lists, which the file
// menus' import and export pages use, replace them.
#include "qx2/framemem/file.h"

#include "common/stand_in.h"
#include "qx2/framemem/file_local.h"
#include "qx2/runtime/log.h"

#include <array>

namespace FileXfer {

namespace {

constexpr int kImportEntries = 5662;
// Register number + 1 of each entry; 0 for an entry never set.
std::array<int, kImportEntries> ImportFmNo{};
// Entry counters of switcher 1 and switcher 2.
std::array<int, 2> import_file_cnt{};

} // namespace

PANEL_STAND_IN int import_register(int entry)
{
    if (entry >= 1 && entry <= kImportEntries)
        return ImportFmNo[static_cast<size_t>(entry - 1)];
    return 9999;
}

PANEL_STAND_IN int import_counter(int unit) { return unit >= 0 && unit < 2 ? import_file_cnt[static_cast<size_t>(unit)] : -1; }

PANEL_STAND_IN void xport_reset()
{
    ImportFmNo.fill(0);
    import_file_cnt.fill(0);
}

} // namespace FileXfer

using namespace FileXfer;

PANEL_STAND_IN int File_ExecFmImportList(XferNode **, FileListFn, intptr_t)
{
    Log_Output(3, LOGMOD_FILEXFER, "File_ExecFmImportList: image import is not available; nothing queued");
    return -1;
}

PANEL_STAND_IN int File_ExecFmExportList(XferNode **, FileListFn, intptr_t)
{
    Log_Output(3, LOGMOD_FILEXFER, "File_ExecFmExportList: still export is not available; nothing queued");
    return -1;
}

PANEL_STAND_IN int File_ExecFmImportStartRegNoSet(int n)
{
    import_file_cnt.fill(n);
    return 0;
}

PANEL_STAND_IN int File_ExecFmImportRegNoSet(int reg, int entry)
{
    if (entry < 0 || entry >= kImportEntries)
        return -1;
    ImportFmNo[static_cast<size_t>(entry)] = reg + 1;
    return 0;
}
