// The readers of the Frame Memory Folder page and of the Image Import /
// Export page: the frame-memory folder listing of a store directory and
// the page's list built from it, the names typed for a new or renamed
// folder, the picture files side B's finds report, the directories of side
// B's directory listings and the register names an import makes of the
// listed pictures. Every input is cut into lines; the first character of a
// line chooses the reader, the rest is its text:
//   O  a folder listed for the Folder page's store (the line's second
//      character picks the store: 1 hard disk, 2 card, 3 share)
//   E  the end of the folder listing, then the page's list is filled
//   S  the Folder page selects the row the second character numbers
//   N  a name typed for a new folder
//   W  a name typed to rename the selected folder
//   P  a picture file side B's find reports
//   Q  the end of one of side B's finds
//   D  a directory of side B's listing (second character: 2 card, 3 share)
//   R  the register name of a listed picture's path
// Nothing may crash or read past a buffer; the folder list keeps "DEFAULT"
// first and stays within its capacity; the picture list stays in byte
// order; the directory lists stay within their capacity with "/(root)"
// first; a register name is a channel letter and at most eight characters.
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/pc_file_fmfolder.h"
#include "qx2/pages/file/pc_file_imgport.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

void setup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Log_SetLevel(10);
    RegionTables_Reset();
    std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
    std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/");
    for (int i = 0; i < 2; i++) {
        DevRecord &d = DEV_Swr[i];
        std::snprintf(d.name, sizeof d.name, "SWR%d", i + 1);
        std::snprintf(d.hostname, sizeof d.hostname, "SWR001D00%d", i + 1);
        DEV_MySwr[i] = &d;
    }
    SYS_MySwrMax = 2;
    SYS_FmemRegMax = 1000;
    GL_NFS_Mounted = 1;
    PaneRegion_InitID(23);
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void check_folders()
{
    using namespace fmem;
    const FileDirEntry *lists[3] = {FolListHDD[2], FolListMC[2], FolListNet[2]};
    const int counts[3] = {FolListHDDMax[2], FolListMCMax[2], FolListNetMax[2]};
    for (int s = 0; s < 3; s++) {
        check(counts[s] >= 0 && counts[s] <= FOLLIST_MAX, "folder count");
        if (counts[s] == 0)
            continue;
        check(!std::strcmp(lists[s][0].name, "DEFAULT"), "DEFAULT first");
        for (int i = 1; i < counts[s]; i++) {
            check(std::strlen(lists[s][i].name) <= 15, "folder name length");
            check(!std::strchr(lists[s][i].name, '/') && !std::strchr(lists[s][i].name, ','), "folder name text");
            if (i > 1)
                check(strcasecmp(lists[s][i - 1].name, lists[s][i].name) <= 0, "folder order");
        }
    }
    check(fmem_folder::FolderListMax <= FOLLIST_MAX, "folder rows");
    check(fmem_folder::FolderListSel < fmem_folder::FolderListMax, "folder selection");
}

void check_pictures()
{
    using namespace fmem_xport;
    check(XportListMaxB == static_cast<int>(XportFile.size()), "picture count");
    for (size_t i = 0; i < XportFile.size(); i++) {
        check(std::strlen(XportFile[i].name) <= 19 && std::strlen(XportFile[i].path) <= 127, "picture lengths");
        if (i > 0)
            check(std::strcmp(XportFile[i - 1].name, XportFile[i].name) <= 0, "picture order");
    }
    check(XportDirListMCMax >= 0 && XportDirListMCMax <= XPORT_DIRLIST_MC_MAX, "card directories");
    check(XportDirListNetMax >= 0 && XportDirListNetMax <= XPORT_DIRLIST_NET_MAX, "share directories");
    for (int i = 1; i < XportDirListMCMax; i++)
        check(std::strlen(XportDirListMC[i].name) <= 15 && !std::strchr(XportDirListMC[i].name, '/'), "card name");
    if (XportDirListMCMax > 0)
        check(!std::strcmp(XportDirListMC[0].name, "/(root)"), "root first");
}

void deliver(const std::string &line)
{
    if (line.empty())
        return;
    const char kind = line[0];
    const std::string rest = line.substr(1);
    const int digit = rest.empty() ? 0 : rest[0] - '0';
    const std::string text = rest.empty() ? "" : rest.substr(1);
    switch (kind) {
    case 'O': fmem::follist_result(2, digit, text.c_str(), "Mon Jan  5 12:34:56 2009"); break;
    case 'E':
        fmem::follist_result(2, fmem_folder::FolderDev, nullptr, nullptr);
        fmem_folder::FolderGetRequest = 0;
        fmem_folder::folder_listupdate();
        break;
    case 'S': fmem_folder::folder_list_sel(digit); break;
    case 'N': fmem_folder::folder_new_core(rest.c_str()); break;
    case 'W': fmem_folder::folder_rename_core(rest.c_str()); break;
    case 'P': fmem_xport::xport_find_tly(rest.c_str(), "01.02.2026 10:00"); break;
    case 'Q': fmem_xport::xport_find_end_tly(); break;
    case 'D': fmem_xport::xport_dirlist_result(digit, text.c_str(), "Mon Jan  5 12:34:56 2009"); break;
    case 'R': {
        char name[16];
        fmem_xport::xport_regname(rest.c_str(), name, sizeof name);
        check((name[0] == 'M' || name[0] == 'S') && std::strlen(name) <= 9, "register name");
        break;
    }
    default: break;
    }
    Pane_Reset();
    check_folders();
    check_pictures();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup();
    file_lists_Reset();
    fmem::lists_Reset();
    fmem_folder::pc_file_fmfolder_Reset();
    fmem_xport::pc_file_imgport_Reset();
    fmem_folder::FolderDev = size ? 1 + data[0] % 3 : 1;
    fmem_xport::XportDevB = size && (data[0] & 4) ? STORE_NETWORK : STORE_CARD;
    fmem_folder::folder_init();
    fmem_xport::xport_get_dirlist(STORE_CARD);
    fmem_xport::xport_get_dirlist(STORE_NETWORK);
    fmem_xport::xport_listB_init();
    const std::string input(reinterpret_cast<const char *>(data), size);
    for (size_t at = size ? 1 : 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos)
            end = input.size();
        deliver(input.substr(at, end - at));
        at = end + 1;
    }
    fmem::lists_Reset();
    file_lists_Reset();
    fmem_folder::pc_file_fmfolder_Reset();
    fmem_xport::pc_file_imgport_Reset();
    File_Reset();
    Net_Reset();
    Pane_Reset();
    return 0;
}
