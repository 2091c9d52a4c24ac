// The All page's frame-memory category: the whole frame memory of my
// switchers with its folders saved into a store, loaded back (the device's
// folders rebuilt from the store's) and copied between stores.
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/pages/file/pc_file_all.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

// Turns the All page's save, load and copy of the frame memory into pairs on FileXferList. A save
// and a copy build their pairs in one call, while a load runs in steps: the listing of FMEMFOL/
// fills FileFolderList, one find per folder fills AllListBase, and the end of the last find
// rebuilds the device's folders and adds the pairs. FindFolder tells which folder the found files
// belong to and AllLoadCount how many finds are left, so a find has to end before the next is
// sent.
int FindFolder = 0, AllGettingFolderList = 0;
std::vector<fmem::FmemFoundEntry> AllListBase;

namespace {

// The device has 12 folder slots: the default folder and 11 more.
constexpr int kDeviceFolders = 12;
// The register index of an extended still includes this base; the save takes it off and carries
// the bank in a field of its own.
constexpr int kExtendedBase = 0x4000;

// The store folder listed by the running load, without "MYHOST:".
char ListedBase[512];
// The progress text of the folder finds.
char FindLine[32];

// Clamped to 0 to 8, so a negative SYS_MySwrMax makes the loops over the switchers do nothing.
int switchers_of_mine() { return SYS_MySwrMax < 0 ? 0 : (SYS_MySwrMax > 8 ? 8 : SYS_MySwrMax); }

const char *without_host(const char *path) { return std::strncmp(path, "MYHOST:", 7) ? path : path + 7; }

void find_progress()
{
    // One mark per folder still to be searched, so the bar shrinks: 5 left give "#####". The cap
    // of 31 leaves room in FindLine for the end of the string.
    const int n = AllLoadCount < 0 ? 0 : AllLoadCount > 31 ? 31 : AllLoadCount;
    std::memset(FindLine, '#', static_cast<size_t>(n));
    FindLine[n] = 0;
    if (AllLoadCount_PaneID)
        PaneProgress_SetProg(AllLoadCount_PaneID, 0, FindLine);
}

// The find of folder `k` of the list in the store of the running load; the
// label, -1 when it could not be sent.
int find_folder(int k)
{
    char dir[512];
    char rest[64];
    fmem::folder_path(k == 0 ? nullptr : FileFolderList[k], rest, sizeof rest);
    if (all_store_path(AllDev, AllDir, rest, dir, sizeof dir) < 0)
        return -1;
    fmem::path_append(dir, sizeof dir, "/");
    return File_ExecFind(dir, "*.*.*", nullptr, 0);
}

// Ends the load before anything on the device changes.
void load_stop(const char *text)
{
    // The pane's number is cleared with the quit, so find_progress no longer writes to it.
    if (AllLoadCount_PaneID)
        Pane_SetQuitFlag(AllLoadCount_PaneID);
    AllLoadCount_PaneID = 0;
    PaneMessage_Create("All Load", 2, text);
}

// Only neighbours are compared, so equal names have to stand side by side in AllListBase. The
// comparison starts at the second character because the first is the channel letter: "MNEWS" and
// "SNEWS" count as the same name.
bool duplicates()
{
    for (size_t i = 1; i < AllListBase.size(); i++) {
        const fmem::FmemFoundEntry &a = AllListBase[i - 1], &b = AllListBase[i];
        if (a.name[0] && b.name[0] && !std::strcmp(a.name + 1, b.name + 1))
            return true;
        if (a.second && b.second && a.second->name[0] && b.second->name[0] &&
            !std::strcmp(a.second->name + 1, b.second->name + 1))
            return true;
    }
    return false;
}

// The checks, the device's folders rebuilt, and the pairs of the load.
void load_found_all()
{
    // Both checks come before the first command, because the commands below delete what the device
    // holds: a load that stops here leaves its frame memory and folders as they were.
    if (AllListBase.empty()) {
        load_stop("No File");
        return;
    }
    if (duplicates()) {
        load_stop("Some requests are skipped.\n    Loading that will cause duplicate\n    file name.");
        all_fmem_found_free();
        return;
    }
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    // Slot 0, the default folder, is neither deleted here nor renamed in the next loop.
    for (int slot = 1; slot < FMCtrl_GetFolderNum(); slot++)
        Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", FMCtrl_GetFolderId(slot));
    // The same cap as for the finds, so no folder is set up that was not searched: a list of 15
    // gives the names of slots 1 to 11.
    const int folders = FileFolderListMax < kDeviceFolders ? FileFolderListMax : kDeviceFolders;
    for (int i = 1; i < folders; i++)
        Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", i, FileFolderList[i]);
    // Normal and extended bank of the first switcher, of the others.
    int counters[4] = {0, 0, 0, 0};
    for (const fmem::FmemFoundEntry &e : AllListBase)
        for (int d = 0; d < 2 && d < switchers_of_mine(); d++) {
            const fmem::FmemFoundFiles *rec = d == 0 ? &e : e.second.get();
            if (!rec)
                continue;
            for (int ch = 0; ch < 2; ch++) {
                const int index = ch ? rec->sub : rec->main;
                if (index < 0)
                    continue;
                fmem::FmemFileInfo info{};
                info.number = index;
                info.bank = rec->bank;
                info.group = rec->group;
                info.column = rec->column;
                info.host = rec->host;
                info.ancillary = rec->ancillary;
                info.kind = rec->reserved;
                std::snprintf(info.name, sizeof info.name, "%c%.11s", ch ? 'S' : 'M', e.name[0] ? e.name + 1 : "");
                char src[512], dst[512];
                if (all_fmem_info2name(&info, src, AllDev, AllDir, sizeof src) < 0)
                    continue;
                // Files are renumbered from 0 in each of the four groups: a normal still with main
                // and sub on the first switcher goes to 0 and 1, and the next normal file there
                // gets 2. The number is taken only after the source name could be built, so a
                // skipped source leaves no gap.
                info.number = counters[(rec->bank ? 1 : 0) + (d ? 2 : 0)]++;
                info.host &= 0xFF;
                if (all_fmem_info2name(&info, dst, STORE_REGISTER, "", sizeof dst) < 0)
                    continue;
                File_XferList_Add(&FileXferList, src, dst);
            }
        }
    AllLoad_Deleting = 0;
    AllLoad_DelTimeout = 5000;
}

// Called with each listed path, then with a null path at the end of the listing, which starts the
// finds. FileFolderListMax is at least 1 by then, so the default folder is searched even when the
// store has no other.
int folderlist_result(int, intptr_t, const char *path, const char *)
{
    if (!path) {
        AllGettingFolderList = 0;
        AllLoadCount = FileFolderListMax < kDeviceFolders ? FileFolderListMax : kDeviceFolders;
        AllLoadCount_PaneID = PaneProgress_Create("Load", "Preparing...", 0);
        find_progress();
        AllFileFindID = find_folder(0);
        // A find that was not sent reports no end, so the step to the next folder is made here;
        // the load would stand still otherwise.
        if (AllFileFindID < 0)
            all_fmem_find_end_tly();
        return 0;
    }
    all_get_folderlist_result(path);
    return 0;
}

} // namespace

int all_fmem_info2name(const fmem::FmemFileInfo *info, char *buffer, int store, const char *directory, size_t size)
{
    // Kind 0 is the default folder and passes even with an empty list; any other must lie below
    // FileFolderListMax, so with 3 folders 1 and 2 pass and 3 gives -1.
    if (!info || !buffer || size == 0)
        return -1;
    buffer[0] = 0;
    const int k = info->kind;
    if (k < 0 || k >= FILE_FOLDERLIST_MAX || (k > 0 && k >= FileFolderListMax))
        return -1;
    return fmem::info2name_in(info, buffer, store, directory, k == 0 ? nullptr : FileFolderList[k], size);
}

int all_fmem_name2info(char *path, fmem::FmemFileInfo *info) { return fmem::name2info(path, info); }

void all_fmem_found_free() { AllListBase.clear(); }

int all_framemem_rmdir(int store, const char *directory)
{
    // Both paths are built before either removal is sent, so a path that cannot be built removes
    // nothing.
    char frame[512], folders[512];
    if (all_store_path(store, directory, "FRAMEMEM/", frame, sizeof frame) < 0 ||
        all_store_path(store, directory, "FMEMFOL/", folders, sizeof folders) < 0)
        return -1;
    all_target_rmdir(frame);
    all_target_rmdir(folders);
    return 0;
}

int all_framemem_save()
{
    ktr_strncpy(FileFolderList[0], "DEFAULT", sizeof FileFolderList[0]);
    int n = FMCtrl_GetFolderNum();
    if (n > FILE_FOLDERLIST_MAX)
        n = FILE_FOLDERLIST_MAX;
    for (int i = 1; i < n; i++) {
        const char *name = FMCtrl_GetFolderName(i);
        ktr_strncpy(FileFolderList[i], name ? name : "", sizeof FileFolderList[i]);
    }
    // The list keeps at least its default folder, so the loop below runs even when the device
    // reports none.
    FileFolderListMax = n < 1 ? 1 : n;
    for (int k = 0; k < FileFolderListMax; k++) {
        // Normal bank first switcher, other switchers; extended bank the same.
        int counters[4] = {0, 0, 0, 0};
        // Stills are matched by the folder's id, while its slot k becomes the kind of the file.
        const int folder = FMCtrl_GetFolderId(k);
        for (int s = 0; s < FMCtrl_GetStillNum(); s++) {
            const StillEntry *still = FMCtrl_GetStill(s);
            if (!still || still->folder != folder)
                continue;
            for (int ch = 0; ch < 2; ch++) {
                int index = FMCtrl_GetStillRegId(s, ch);
                if (index < 0)
                    continue;
                // The file name takes the plain number with the bank beside it: index 0x4005 is
                // named as 5 with bank 1.
                if (index >= kExtendedBase)
                    index -= kExtendedBase;
                const int extended = FMCtrl_IsStillExtended(s) ? 1 : 0;
                const char *still_name = FMCtrl_GetStillName(s);
                for (int i = 0; i < switchers_of_mine(); i++) {
                    fmem::FmemFileInfo info{};
                    info.number = index;
                    info.bank = extended;
                    info.column = i;
                    info.host = i;
                    info.kind = static_cast<int16_t>(k);
                    std::snprintf(info.name, sizeof info.name, "%c%.11s", ch ? 'S' : 'M', still_name ? still_name : "");
                    char src[512], dst[512];
                    if (all_fmem_info2name(&info, src, STORE_REGISTER, "", sizeof src) < 0)
                        continue;
                    // Numbers start again at 0 in each folder, and the switchers after the first
                    // share a counter: with three, the first file takes 0 on switcher 0, 0 on
                    // switcher 1 and 1 on switcher 2.
                    info.number = counters[(extended ? 2 : 0) + (i ? 1 : 0)]++;
                    if (all_fmem_info2name(&info, dst, AllDev, AllDir, sizeof dst) < 0)
                        continue;
                    fmem::change_framemem_ext(src);
                    fmem::change_framemem_ext(dst);
                    // Checked last, on the very strings that would go on the list.
                    if (!fmem::listed_name_safe(src) || !fmem::listed_name_safe(dst)) {
                        Log_Output(3, LOGMOD_PAGES, "All save: still %d has a name unfit for a command", s);
                        continue;
                    }
                    File_XferList_Add(&FileXferList, src, dst);
                }
            }
        }
    }
    return 0;
}

int all_framemem_load()
{
    all_fmem_found_free();
    FindFolder = 0;
    // A listing that still runs goes on to the finds by itself, so a second call sends no other.
    if (AllGettingFolderList)
        return 0;
    ktr_strncpy(FileFolderList[0], "DEFAULT", sizeof FileFolderList[0]);
    FileFolderListMax = 1;
    char dir[512];
    if (all_store_path(AllDev, AllDir, "FMEMFOL/", dir, sizeof dir) < 0)
        return -1;
    // all_get_folderlist_result cuts this prefix off each listed path to get the folder's name.
    ktr_strncpy(ListedBase, without_host(dir), sizeof ListedBase);
    if (File_ExecListDir(dir, folderlist_result, 0) < 0)
        return -1;
    // Set only once the listing was sent, so the next load can still start after a failure.
    AllGettingFolderList = 1;
    return 0;
}

int all_framemem_copy()
{
    char frame[512], folders[512], dst[512];
    if (all_store_path(AllDevA, AllDirA, "FRAMEMEM/", frame, sizeof frame) < 0 ||
        all_store_path(AllDevA, AllDirA, "FMEMFOL/", folders, sizeof folders) < 0 ||
        all_store_path(AllDevB, AllDirB, "", dst, sizeof dst) < 0)
        return -1;
    // Both pairs name side B's directory itself as the destination, not one below it.
    File_XferList_Add(&FileXferList, frame, dst);
    File_XferList_Add(&FileXferList, folders, dst);
    return 0;
}

int all_get_folderlist_result(const char *path)
{
    if (!path)
        return -1;
    path = without_host(path);
    const size_t bl = std::strlen(ListedBase), pl = std::strlen(path);
    // A closing slash marks a directory, and a name must stand before it. With a prefix of 20
    // characters, a path of 25 gives a name of 25 - 1 - 20 = 4; the listed directory itself is
    // refused.
    if (!bl || std::strncmp(path, ListedBase, bl) != 0 || pl <= bl + 1 || path[pl - 1] != '/')
        return -1;
    std::string name(path + bl, pl - 1 - bl);
    if (name.find('/') != std::string::npos || !fmem::listed_name_safe(name.c_str())) {
        Log_Output(3, LOGMOD_PAGES, "All load: %s is no folder to rebuild", path);
        return -1;
    }
    char entry[16];
    ktr_strncpy(entry, name.c_str(), sizeof entry);
    int pos = FileFolderListMax;
    // Entries from 1 on stay sorted without regard to case: with ALPHA and NEWS in 1 and 2, Beta
    // gets 2 and NEWS moves to 3. The order also decides which folders fall beyond the device's
    // 12.
    for (int i = 1; i < FileFolderListMax; i++)
        if (strcasecmp(FileFolderList[i], entry) > 0) {
            pos = i;
            break;
        }
    if (pos >= FILE_FOLDERLIST_MAX)
        return -1;
    const int last = FileFolderListMax < FILE_FOLDERLIST_MAX ? FileFolderListMax : FILE_FOLDERLIST_MAX - 1;
    // Runs downwards, so an entry is copied before it is overwritten; in a full list the last one
    // drops out.
    for (int i = last; i > pos; i--)
        std::memcpy(FileFolderList[i], FileFolderList[i - 1], sizeof FileFolderList[i]);
    std::memcpy(FileFolderList[pos], entry, sizeof entry);
    if (FileFolderListMax < FILE_FOLDERLIST_MAX)
        FileFolderListMax++;
    return 0;
}

int all_fmem_find_tly(const char *path)
{
    if (!path)
        return -1;
    path = without_host(path);
    if (!fmem::listed_name_safe(path)) {
        Log_Output(3, LOGMOD_PAGES, "All load: a found name with a comma or control character is left out");
        return -1;
    }
    char buf[512];
    ktr_strncpy(buf, path, sizeof buf);
    fmem::FmemFileInfo f{};
    const int r = all_fmem_name2info(buf, &f);
    if (r < 0) {
        Log_Output(1, LOGMOD_PAGES, "All load: %s skipped (%d)", path, r);
        return -1;
    }
    // The folder is taken from the running find, not from the path, so this must run before that
    // find's end moves FindFolder on.
    f.kind = static_cast<int16_t>(FindFolder);
    return fmem::found_merge(AllListBase, f, "");
}

int all_fmem_find_end_tly()
{
    // With 3 folders AllLoadCount goes 3, 2, 1, 0: the first two ends send the finds of folders 1
    // and 2, the third calls load_found_all. A further end then gives -1, so the pairs are not
    // added twice.
    if (AllLoadCount <= 0)
        return -1;
    while (--AllLoadCount > 0) {
        find_progress();
        FindFolder++;
        AllFileFindID = find_folder(FindFolder);
        if (AllFileFindID >= 0)
            return 0;
        // The loop goes on, so one folder that cannot be searched does not end the load.
        Log_Output(3, LOGMOD_PAGES, "All load: the find in folder %s could not be sent", FileFolderList[FindFolder]);
    }
    AllFileFindID = 0;
    load_found_all();
    return 0;
}
