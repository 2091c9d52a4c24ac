// Power-on auto load. The daemon asks device by device whether the store's
// PWON_LD folder holds data for it; the menu searches the store, answers,
// and when told to start transfers the files in the background. Stills go
// into consecutive registers from register 1, folder by folder, and the
// folders are made again on the switcher.
#include "qx2/framemem/pc_fm2_autoload.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_backup.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

// Runs in two steps, a search for one device and then its load. AutoLoad_DataExist starts several
// background searches; their callbacks put usable files on the found list, and the end of a search
// lowers one counter, whose zero sends the answer. AutoLoad_Start moves the device's files to the
// transfer list, and load_result reports when that list is done. With SYS_FmemV6, stills of a
// switcher take a longer chain that counts as one search: list the user folders, search them one
// after another, then turn the collected records into transfers. The state is shared, so a new
// search is refused while one is running.
const DevNameRow DevNameTable[AUTOLOAD_DEVICES] = {
    {"PNL", "CTRLCPU"},     {"SWR1", "SWR000D001"}, {"SWR2", "SWR000D002"}, {"VQE1", "VQE000D001"},
    {"VQE2", "VQE000D002"}, {"VQE3", "VQE000D003"}, {"VQE4", "VQE000D004"},
};

namespace autoload {
namespace {

constexpr int kLog = LOGMOD_INFO;
constexpr int kFmemGroup = 23;
constexpr const char *kStoreRoot = "MYHOST:/mnt/data/user/root/PWON_LD/";
constexpr const char *kMessageText = "Auto load process started.\nTo display the file progress, see File menu.\n\n"
                                     "Operation in some menus are inhibited\nduring auto load.";

struct FolderSlot {
    char name[16];
    char spare[24]; // the rest of the 40-byte slot
};

// Files found but not started; the list below holds those being transferred, possibly of several
// devices at once.
XferNode *FileXferList_Exist = nullptr;
XferNode *FileXferList_Now = nullptr;
// Searches still running for the current question. The still chain counts as one, however many
// folders it goes through.
int FindCount = 0;
int FileXferExist[AUTOLOAD_DEVICES];
int FileXferNow[AUTOLOAD_DEVICES];
int PaneID_Message = 0;
// Collected stills, sorted by name without the leading M or S, so that equal names stand side by
// side. A record can stand for a main and a sub still together.
AutoLoadStill *ListBase2 = nullptr;
int ListBase2Max = 0;
int FindFolder = 0;
int FindDev = 0;
const char *const RegTypeStr[2] = {"M", "S"};
int AutoLoadCount = 0;
// Entry 0 is "Default"; the user folders follow in order, and their index here is the folder
// number sent to the switcher. The list has to stay as it was searched until load_result has moved
// the stills.
FolderSlot FolderList[AUTOLOAD_FOLDERS];
int FolderListMax = 0;
char FMFolderPath[256];

int device_index(const char *device)
{
    if (!device)
        return -1;
    for (int i = 0; i < AUTOLOAD_DEVICES; i++)
        if (!std::strcmp(DevNameTable[i].name, device))
            return i;
    return -1;
}

void free_stills()
{
    GDL_Free(ListBase2);
    ListBase2 = nullptr;
    ListBase2Max = 0;
}

// Folders beyond the search limit stay in the list but are neither searched nor made on the
// switcher.
int searched_folders() { return FolderListMax < AUTOLOAD_FOLDER_SEARCH ? FolderListMax : AUTOLOAD_FOLDER_SEARCH; }

// The answer to the question of device i, once its last search has ended;
// the panel's own load starts at once.
void find_countdown(int device)
{
    if (FindCount > 0)
        FindCount--;
    if (FindCount > 0 || device < 0 || device >= AUTOLOAD_DEVICES)
        return;
    Net_SendCommandFormat("put Info@Auto Load@Data Exist@%s#%s", DevNameTable[device].name,
                          FileXferExist[device] ? "true" : "false");
    if (device == 0 && FileXferExist[0])
        AutoLoad_Start("PNL");
}

// A found register file and its device file go to the found list.
int find_addxfer(RegisterFileInfo *info, const char *path, int device)
{
    if (std::strpbrk(path, ",\"#\r\n")) {
        Log_Output(3, kLog, "auto load: %.200s refused, the path holds a comma, quote, hash or line end", path);
        return -1;
    }
    char source[128], destination[128];
    if (std::snprintf(source, sizeof source, "MYHOST:%s", path) >= static_cast<int>(sizeof source)) {
        Log_Output(3, kLog, "auto load: %s refused, the path is too long", path);
        return -1;
    }
    info->host &= 0xFF;
    if (info2name(info, destination, STORE_REGISTER, "", sizeof destination) < 0) {
        Log_Output(3, kLog, "auto load: %s refused, no device file name", path);
        return -1;
    }
    if (File_XferList_Add(&FileXferList_Exist, source, destination) < 0)
        return -1;
    FileXferExist[device] = 1;
    return 0;
}

// One category's found path parsed under a row and, with its register
// index in range, added.
int add_in_range(int row, const char *path, int device, int low, int high)
{
    char copy[256];
    ktr_strncpy(copy, path, sizeof copy);
    RegisterFileInfo info{};
    // RegionGrp is a shared global that gives name2info the row to parse under, so it must be set
    // before the call.
    RegionGrp = row;
    int r = name2info(copy, &info);
    if (r < 0) {
        Log_Output(3, kLog, "auto load: %s skipped (%d)", path, r);
        return -1;
    }
    if (info.number < low || info.number > high) {
        Log_Output(3, kLog, "auto load: %s skipped, register %d out of range", path, info.number);
        return -1;
    }
    return find_addxfer(&info, path, device);
}

// The device of a category search's entry, or -1 when there is nothing to
// parse: the end of the search (its answer counted down) or no device.
int entry_device(intptr_t device, const char *path)
{
    int d = static_cast<int>(device);
    if (!path) {
        find_countdown(d);
        return -1;
    }
    return (d < 0 || d >= AUTOLOAD_DEVICES) ? -1 : d;
}

int category_tly(intptr_t device, const char *path, int row, int low, int high)
{
    int d = entry_device(device, path);
    // Without a device the result tells the two cases apart: 0 for the normal end of the search,
    // -1 for an entry with a bad index.
    if (d < 0)
        return path ? -1 : 0;
    return add_in_range(row, path, d, low, high);
}

bool vqe_model5() { return GL_VqeModel[0] == 5; }

// Copies name (at most 15 characters) into a 16-byte slot.
void set_name(char (&out)[16], const char *name)
{
    std::memset(out, 0, sizeof out);
    ktr_strncpy(out, name, sizeof out);
}

// The still's register name from the second character on.
const char *tail(const char *name) { return name[0] ? name + 1 : name; }

// Inserts a user folder into the list after "Default" in case-insensitive
// order; a full list drops its last entry, a name after the last is
// ignored.
void folder_insert(const char *name)
{
    // Starts at 1 to keep "Default" first. With Default, Ant and Cat in the list, Bird stops at
    // index 2 and Cat moves to 3.
    int at = 1;
    while (at < FolderListMax && strcasecmp(FolderList[at].name, name) <= 0)
        at++;
    if (at >= AUTOLOAD_FOLDERS)
        return;
    // With room left the shift runs into the first free slot; in a full list it ends at the last
    // slot and overwrites the entry there.
    int last = FolderListMax < AUTOLOAD_FOLDERS ? FolderListMax : AUTOLOAD_FOLDERS - 1;
    for (int k = last; k > at; k--)
        FolderList[k] = FolderList[k - 1];
    FolderList[at] = FolderSlot{};
    set_name(FolderList[at].name, name);
    if (FolderListMax < AUTOLOAD_FOLDERS)
        FolderListMax++;
}

int start_store_find(const char *format, const char *a, const char *b)
{
    char dir[256];
    std::snprintf(dir, sizeof dir, format, a, b);
    int label = File_ExecFind(dir, "*.*.*", nullptr, 0);
    if (label < 0)
        Log_Output(3, kLog, "auto load: the search of %s could not start", dir);
    return label;
}

// The transfers of the found stills, folder by folder, main before sub;
// the destination registers count from 1 in each bank.
void add_still_transfers(int folders)
{
    // One counter for each bank, from 0, shared by main and sub stills: a paired still followed by
    // a single main one in the same bank takes 0 and 1, then 2, which become file numbers 001, 002
    // and 003.
    int next[2] = {0, 0};
    for (int f = 0; f < folders; f++)
        for (int k = 0; k < ListBase2Max; k++) {
            const AutoLoadStill &s = ListBase2[k];
            // The list is sorted by name, so passing over it once per folder is what puts the
            // stills of a folder into neighbouring registers.
            if (s.folder != f)
                continue;
            for (int channel = 0; channel < 2; channel++) {
                int reg = channel ? s.sub_reg : s.main_reg;
                if (reg < 0)
                    continue;
                int bank = s.extended ? 1 : 0;
                // A bank that is full passes over its stills while the other bank can go on; a
                // limit of 0 or less means no check.
                if (SYS_FmemRegMax > 0 && next[bank] >= SYS_FmemRegMax) {
                    Log_Output(3, kLog, "auto load: %s%s skipped, no free register", RegTypeStr[channel], tail(s.name));
                    continue;
                }
                AutoLoadStill from = s;
                char name[32];
                std::snprintf(name, sizeof name, "%s%s", RegTypeStr[channel], tail(s.name));
                set_name(from.name, name);
                // autoload_fmem_info2name takes main_reg first, so the register of a sub still is
                // passed there as well; the name's M or S keeps the kind.
                from.main_reg = reg;
                AutoLoadStill to = from;
                to.main_reg = next[bank]++;
                to.device = s.device & 0xFF;
                char source[128], destination[128];
                if (autoload_fmem_info2name(&from, source, 1, sizeof source) < 0 ||
                    autoload_fmem_info2name(&to, destination, 0, sizeof destination) < 0) {
                    Log_Output(3, kLog, "auto load: %s skipped, no file name", name);
                    continue;
                }
                File_XferList_Add(&FileXferList_Exist, source, destination);
            }
        }
}

// Of a loaded still in a user folder: the folder's index in the list, or -1.
int folder_of_source(const char *source)
{
    const char *p = std::strstr(source, "FMEMFOL/");
    if (!p)
        return -1;
    p += std::strlen("FMEMFOL/");
    const char *end = std::strchr(p, '/');
    if (!end)
        return -1;
    size_t n = static_cast<size_t>(end - p);
    // Starts at 1, since files of the default folder have no FMEMFOL in their path. Comparing the
    // length too keeps "News" from matching "News2".
    for (int f = 1; f < searched_folders(); f++)
        if (std::strlen(FolderList[f].name) == n && !std::strncmp(FolderList[f].name, p, n))
            return f;
    return -1;
}

// The unit prefix of the panel's switcher whose host folder holds a loaded
// file: the switcher whose device name is "SWR" and the folder's last
// character; its place among the panel's switchers gives the prefix.
int unit_of_source(const char *source)
{
    const char *slash = std::strrchr(source, '/');
    if (!slash || slash == source)
        return -1;
    // For a file in ".../SWR000D002/" this is the 2, giving "SWR2"; if that is the panel's second
    // switcher, n is 1 and the prefix 32.
    const char *last = slash - 1;
    char dev[8] = {'S', 'W', 'R', *last, 0};
    for (int n = 0; n < SYS_MySwrMax && n < 2; n++)
        if (DEV_MySwr[n] && !std::strcmp(DEV_MySwr[n]->name, dev))
            return (n + 1) * 16;
    return -1;
}

} // namespace

// Takes the path apart from the right: extension, register part, still name, host folder.
// "Mlogo.FMEM_003.SFM" under "SWR000D001" gives the name "Mlogo", main_reg 2 and sub_reg -1. A
// refusal returns a negative code for the part that failed, and record is written only on success.
int autoload_fmem_name2info(const char *path, AutoLoadStill *record)
{
    if (!path || !record)
        return -1;
    char copy[256];
    if (std::strlen(path) >= sizeof copy)
        return -1;
    ktr_strncpy(copy, path, sizeof copy);
    char *slash = std::strrchr(copy, '/');
    if (!slash)
        return -1;
    *slash = 0;
    const char *file = slash + 1;
    // name "." register part "." extension
    const char *dot2 = std::strrchr(file, '.');
    if (!dot2 || dot2 == file)
        return -2;
    const char *dot1 = dot2 - 1;
    while (dot1 > file && *dot1 != '.')
        dot1--;
    if (*dot1 != '.' || dot1 == file)
        return -3;
    int bank = 0, number = 0;
    if (fmbackup::parse_backup_name(dot1 + 1, &bank, &number) < 0) {
        // Register 0 has no file; anything else is no register name.
        const char *reg = dot1 + 1;
        // Register files count from 1, so 000 is told apart with its own code, -8.
        bool zero = (!std::strncmp(reg, "FMEM", 4) || !std::strncmp(reg, "FMEX", 4)) &&
                    (!std::strncmp(reg + 4, "_000.", 5) || !std::strncmp(reg + 4, "0000.", 5));
        return zero ? -8 : -4;
    }
    size_t name_len = static_cast<size_t>(dot1 - file);
    if (name_len > 15)
        return -5;
    char name[16];
    std::memcpy(name, file, name_len);
    name[name_len] = 0;
    if ((name[0] != 'M' && name[0] != 'S') || !fmbackup::safe_name(name))
        return -5;
    // The host folder before the file.
    const char *host = std::strrchr(copy, '/');
    host = host ? host + 1 : copy;
    if (strncasecmp(host, "SWR", 3))
        return -6;
    int device = file_host_code(host);
    if (device < 0)
        return -6;
    // The extension the frame-memory group lists with FMEM; SFA is the
    // still with its ancillary data.
    const char *ext = dot2 + 1;
    int ancillary = !strcasecmp(ext, "SFA");
    int group = -1, column = -1;
    for (int g = 0; g < 8 && group < 0; g++)
        for (int c = 0; c < 12; c++) {
            const char *r = PaneRegion_GetGrpFIRegion(kFmemGroup, g, c), *e = PaneRegion_GetGrpFIExt(kFmemGroup, g, c);
            if (r && e && !std::strcmp(r, "FMEM") && !strcasecmp(e, ancillary ? "SFM" : ext)) {
                group = g;
                column = c;
                break;
            }
        }
    if (group < 0)
        return -7;
    *record = AutoLoadStill{};
    // File numbers start at 1 and registers at 0; -1 marks the channel this file does not supply.
    record->main_reg = name[0] == 'M' ? number - 1 : -1;
    record->sub_reg = name[0] == 'S' ? number - 1 : -1;
    record->extended = bank;
    record->ancillary = ancillary;
    record->region_col = group;
    record->region_idx = column + (device & 0xFF);
    record->device = device;
    set_name(record->name, name);
    return 0;
}

// Builds a path in the store when store is nonzero, else a file name on the device. Fails when the
// device has no record, when the group's first extension is not SFM or when no register is set.
int autoload_fmem_info2name(const AutoLoadStill *record, char *buffer, int store, size_t size)
{
    if (!record || !buffer || size == 0)
        return -1;
    buffer[0] = 0;
    int d = record->device & 0xFF;
    DevRecord *dev = d < SYS_MySwrMax && d < 8 ? DEV_MySwr[d] : nullptr;
    const char *ext = PaneRegion_GetGrpFIExt(kFmemGroup, 0, 0);
    if (!dev || !ext || std::strcmp(ext, "SFM"))
        return -1;
    int reg = record->main_reg >= 0 ? record->main_reg : record->sub_reg;
    if (reg < 0)
        return -1;
    char number[16];
    // Three digits with an underscore up to 999, four digits without it from 1000: register 0
    // gives "_001", register 999 gives "1000".
    if (reg + 1 >= 1000)
        std::snprintf(number, sizeof number, "%04d", reg + 1);
    else
        std::snprintf(number, sizeof number, "_%03d", reg + 1);
    const char *kind = record->extended ? "FMEX" : "FMEM";
    const char *extension = record->ancillary ? "SFA" : ext;
    int n;
    if (store) {
        char name[16];
        set_name(name, record->name);
        char host[32];
        if (record->device >= FILE_HOST_SPECIFIC)
            std::snprintf(host, sizeof host, "%s", dev->hostname);
        else
            std::snprintf(host, sizeof host, "SWR000%s", std::strlen(dev->hostname) >= 6 ? dev->hostname + 6 : "");
        int f = record->folder;
        const char *folder = (f > 0 && f < FolderListMax) ? FolderList[f].name : nullptr;
        n = std::snprintf(buffer, size, "MYHOST:%suser/root/PWON_LD/%s%s/%s/%s.%s%s.%s", GL_RegistDataPath,
                          folder ? "FMEMFOL/" : "FRAMEMEM", folder ? folder : "", host, name, kind, number, extension);
    } else {
        n = std::snprintf(buffer, size, "%s:%s%s.%s", dev->hostname, kind, number, extension);
    }
    // A cut name counts as a failure, since it would point to another file; the buffer still holds
    // the cut text then.
    return (n < 0 || static_cast<size_t>(n) >= size) ? -1 : 0;
}

int autoload_framemem()
{
    RegionGrp = kFmemGroup;
    FolderList[0] = FolderSlot{};
    set_name(FolderList[0].name, "Default");
    FolderListMax = 1;
    if (std::snprintf(FMFolderPath, sizeof FMFolderPath, "MYHOST:%.200suser/root/PWON_LD/FMEMFOL/", GL_RegistDataPath) < 0)
        FMFolderPath[0] = 0;
    int label = File_ExecListDir(FMFolderPath, autoload_framemem_result, 0);
    if (label < 0)
        Log_Output(3, kLog, "auto load: the folder listing of %s could not start", FMFolderPath);
    return label;
}

int autoload_framemem_result(int, intptr_t, const char *entry, const char *)
{
    // A null entry ends the listing. The folder count is final now, so the chain can begin with
    // the default folder, whose files lie under FRAMEMEM.
    if (!entry) {
        AutoLoadCount = searched_folders();
        AutoLoadFindID = start_store_find("MYHOST:/mnt/data/user/root/PWON_LD/FRAMEMEM/%s/%s", DevNameTable[FindDev].host, "");
        if (AutoLoadFindID < 0) {
            AutoLoadFindID = -1;
            // A search that did not start reports no end, so the end is handled here; otherwise
            // the chain would stop and the device get no answer.
            AutoLoadFindEnd_Tally();
        }
        return 0;
    }
    // Entries carry no host prefix, so the comparison starts at the first slash of the path, after
    // "MYHOST:".
    const char *root = std::strchr(FMFolderPath, '/');
    size_t root_len = root ? std::strlen(root) : 0;
    size_t len = std::strlen(entry);
    if (!root || len <= root_len + 1 || std::strncmp(entry, root, root_len) || entry[len - 1] != '/') {
        Log_Output(3, kLog, "auto load: folder listing entry refused: %.200s", entry);
        return -1;
    }
    char name[256];
    // Drops the root and the closing slash: an entry 5 characters longer than the root, such as
    // one ending in "News/", leaves n = 4.
    size_t n = len - root_len - 1;
    std::memcpy(name, entry + root_len, n);
    name[n] = 0;
    if (n > 15 || std::strchr(name, '/') || !fmbackup::safe_name(name)) {
        Log_Output(3, kLog, "auto load: folder name refused: %.200s", name);
        return -1;
    }
    folder_insert(name);
    return 0;
}

int find_effect_tly(int, intptr_t device, const char *path, const char *)
{
    int d = entry_device(device, path);
    if (d < 0)
        return path ? -1 : 0;
    bool m5 = vqe_model5(), dpdl = isDualProc_DualLink();
    // The path is tried under each row in turn; rows it does not fit refuse it, and one that takes
    // it is enough for success.
    int added = 0;
    added += add_in_range(m5 ? 7 : 4, path, d, 0, 98) == 0;
    added += add_in_range(35, path, d, 99, 249) == 0;
    int banks[3] = {dpdl ? 36 : m5 ? 9 : 8, dpdl ? 37 : m5 ? 11 : 10, dpdl ? 38 : m5 ? -1 : 12};
    for (int row : banks)
        if (row >= 0)
            added += add_in_range(row, path, d, 0, 98) == 0;
    return added ? 0 : -1;
}

// In these callbacks the last two numbers are the lowest and highest register index accepted,
// counted from 0: 0 to 98 admits 99 registers.
int find_snapshot_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, vqe_model5() ? 16 : 13, 0, 98); }
int find_wipess_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, 17, 0, 9); }
int find_dmess_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, 18, 0, 9); }
int find_keyss_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, 19, 0, 3); }
int find_shotbox_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, 20, 0, 98); }
int find_macro_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, 21, 0, 249); }
int find_macroatc_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, 22, 0, 0); }
int find_fmem_tly(int, intptr_t d, const char *p, const char *) { return category_tly(d, p, kFmemGroup, 0, SYS_FmemRegMax - 1); }

int load_result(int, intptr_t)
{
    // The devices share one transfer list, so its end is the end for each device marked as
    // loading.
    for (int i = 0; i < AUTOLOAD_DEVICES; i++)
        if (FileXferNow[i]) {
            Net_SendCommandFormat("put Info@Auto Load@Start@%s#false", DevNameTable[i].name);
            FileXferNow[i] = 0;
        }
    BkgdFileTransfer_Set(0, 0);
    PaneProgress_RestoreQuit();
    GL_CreatePage = GL_NowPage;
    Err_Clear();
    int errors = 0;
    for (XferNode *n = FileXferList_Now; n; n = n->next) {
        size_t len = std::strlen(n->source);
        // The device file name carries no folder, so a finished still of a user folder is moved
        // afterwards. Stills of the default folder give -1 from folder_of_source and stay.
        if (SYS_FmemV6 && n->state == XFER_DONE && len > 4 && !std::strcmp(n->source + len - 4, ".SFM")) {
            int folder = folder_of_source(n->source);
            int unit = unit_of_source(n->source);
            if (folder > 0 && unit > 0) {
                // A positive unit means unit_of_source has found a slash, so strrchr cannot return
                // null here.
                const char *base = std::strrchr(n->source, '/') + 1;
                // The name ends at its first dot. For "Mlogo" loaded to unit 16 from folder 2 the
                // command ends in "#0,Mlogo,2".
                size_t bl = std::strcspn(base, ".");
                Net_SendCommandFormat("put %d@Frame Mem@Folder@Move Still#0,%.*s,%d", unit, static_cast<int>(bl), base,
                                      folder);
            }
        } else if (n->state == XFER_ERROR) {
            Err_Add("%s", n->message);
            errors++;
        }
    }
    if (errors) {
        GL_CreatePage = PAGE_ERROR;
        return 1;
    }
    return 0;
}

int find_count() { return FindCount; }
int xfer_exist(int device) { return device >= 0 && device < AUTOLOAD_DEVICES ? FileXferExist[device] : 0; }
int xfer_now(int device) { return device >= 0 && device < AUTOLOAD_DEVICES ? FileXferNow[device] : 0; }
XferNode *list_exist() { return FileXferList_Exist; }
XferNode *list_now() { return FileXferList_Now; }
int folder_count() { return FolderListMax; }
const char *folder_name(int index) { return index >= 0 && index < FolderListMax ? FolderList[index].name : nullptr; }
int still_count() { return ListBase2Max; }
const AutoLoadStill *still(int index) { return index >= 0 && index < ListBase2Max ? &ListBase2[index] : nullptr; }
int message_pane() { return PaneID_Message; }

void reset()
{
    File_XferList_RemoveAll(&FileXferList_Exist);
    File_XferList_RemoveAll(&FileXferList_Now);
    FindCount = 0;
    for (int i = 0; i < AUTOLOAD_DEVICES; i++)
        FileXferExist[i] = FileXferNow[i] = 0;
    PaneID_Message = 0;
    free_stills();
    FindFolder = FindDev = AutoLoadCount = 0;
    for (FolderSlot &f : FolderList)
        f = FolderSlot{};
    FolderListMax = 0;
    FMFolderPath[0] = 0;
    AutoLoadFindID = -1;
}

} // namespace autoload

using namespace autoload;

// Returns -1 for an unknown device, 0 when the searches have been started or answered, 1 when
// busy, 2 while GL_AutoLoad is not known yet, 3 when auto load is off and 4 when files are already
// found. With 1 and 2 no answer is sent.
int AutoLoad_DataExist(const char *device)
{
    Log_Output(3, kLog, "AutoLoad_DataExist(%s) called.", device ? device : "(null)");
    int i = device_index(device);
    if (i < 0)
        return -1;
    if (GL_AutoLoad == -1) {
        Log_Output(3, kLog, "but, waiting for GL_AutoLoad tally...");
        return 2;
    }
    if (GL_AutoLoad == 0) {
        Net_SendCommandFormat("put Info@Auto Load@Data Exist@%s#false", device);
        return 3;
    }
    if (FindCount > 0) {
        Log_Output(3, kLog, "but, finding now...");
        return 1;
    }
    if (FileXferExist[i]) {
        Log_Output(3, kLog, "but, already data exist...");
        Net_SendCommandFormat("put Info@Auto Load@Data Exist@%s#true", device);
        return 4;
    }
    bool loading = false;
    for (int k = 0; k < AUTOLOAD_DEVICES; k++)
        loading = loading || FileXferNow[k];
    // A background transfer that is not an auto load blocks the search; a running auto load does
    // not.
    if (!loading && BkgdFileTransfer_Check(0))
        return 1;
    int pane = Pane_GetActiveID();
    if (pane && pane != PaneID_Message)
        return 1;

    struct Category {
        int lock;
        int row;
        FileFindFn callback;
    };
    bool m5 = vqe_model5();
    const Category categories[8] = {
        {4, m5 ? 7 : 4, find_effect_tly}, {5, m5 ? 16 : 13, find_snapshot_tly}, {6, 17, find_wipess_tly},
        {7, 18, find_dmess_tly},          {8, 19, find_keyss_tly},              {9, 20, find_shotbox_tly},
        {10, 21, find_macro_tly},         {11, 22, find_macroatc_tly},
    };
    FindCount = 0;
    auto search = [&](int row, FileFindFn callback) {
        const char *category = PaneRegion_GetGrpCategoryStr(row);
        char dir[256];
        std::snprintf(dir, sizeof dir, "%s%s/%s/", kStoreRoot, category ? category : "", DevNameTable[i].host);
        // The device index travels with the search and comes back in the callback, which is how
        // results find their device. A search that fails to start is not counted, as no end would
        // come to count it down.
        if (File_ExecFind(dir, "*.*.*", callback, i) >= 0)
            FindCount++;
        else
            Log_Output(3, kLog, "auto load: the search of %s could not start", dir);
    };
    for (const Category &c : categories)
        if (!GL_FileLock[c.lock])
            search(c.row, c.callback);
    // Stills take one of two ways: without SYS_FmemV6 they are an ordinary category asked of each
    // device, with it a chain of their own for switchers.
    if (!SYS_FmemV6)
        search(kFmemGroup, find_fmem_tly);
    if (SYS_FmemV6 && !std::strncmp(device, "SWR", 3)) {
        free_stills();
        FindFolder = 0;
        FindDev = i;
        if (autoload_framemem() >= 0)
            FindCount++;
    }
    // Nothing could be searched: the answer is known now.
    if (FindCount == 0) {
        // FileXferExist[i] is 0 at this point, so the answer sent is false.
        FindCount = 1;
        find_countdown(i);
    }
    return 0;
}

int AutoLoad_Start(const char *device)
{
    Log_Output(3, kLog, "AutoLoad_Start(%s) called.", device ? device : "(null)");
    int i = device_index(device);
    if (i < 0)
        return -1;
    if (!FileXferExist[i])
        return 0;
    Net_SendCommandFormat("put Info@Auto Load@Start@%s#true", device);
    if (!PaneID_Message || !Pane_Exist(PaneID_Message))
        PaneID_Message = PaneMessage_Create("Power ON Auto Load", 0, kMessageText);
    for (XferNode *n = FileXferList_Exist; n;) {
        XferNode *next = n->next;
        if (std::strstr(n->source, DevNameTable[i].host)) {
            // Added first, because both calls read their strings from the node being removed.
            File_XferList_Add(&FileXferList_Now, n->source, n->destination);
            File_XferList_Remove(&FileXferList_Exist, n->source, n->destination);
        }
        n = next;
    }
    FileXferExist[i] = 0;
    FileXferNow[i] = 1;
    BkgdFileTransfer_Set(0, 1);
    if (File_ExecTransferList(&FileXferList_Now, load_result, 0) < 0) {
        Log_Output(3, kLog, "auto load: the transfer of %s could not start", device);
        // Ends the load as a finished one would, so the start notice is withdrawn and the device
        // marks are cleared.
        load_result(0, 0);
    }
    BkgdFileTransfer_PaneQuit();
    GL_CreatePage = GL_NowPage;
    free_stills();
    return 0;
}

int AutoLoadFind_Tally(const char *path)
{
    AutoLoadStill file{};
    if (autoload_fmem_name2info(path, &file) < 0) {
        Log_Output(3, kLog, "auto load: still file refused: %.200s", path ? path : "(null)");
        return -1;
    }
    if (file.extended && !FMCtrl2_IsExtendedCapacity()) {
        Log_Output(3, kLog, "auto load: %.200s skipped, no extended bank", path);
        return -1;
    }
    bool main = file.name[0] == 'M';
    int32_t reg = main ? file.main_reg : file.sub_reg;
    // Joins the file to the other half of its still. "Mlogo" in register 3 and "Slogo" in register
    // 7 become one record with main_reg 2 and sub_reg 6. Bank and ancillary mark must agree, and a
    // record is paired once.
    for (int k = 0; k < ListBase2Max; k++) {
        AutoLoadStill &s = ListBase2[k];
        if (std::strcmp(tail(s.name), tail(file.name)))
            continue;
        if (s.main_reg < 0 && s.sub_reg < 0) {
            (main ? s.main_reg : s.sub_reg) = reg;
            return 0;
        }
        bool other = s.name[0] != file.name[0];
        if (other && !s.paired && s.extended == file.extended && s.ancillary == file.ancillary &&
            (main ? s.main_reg : s.sub_reg) < 0) {
            (main ? s.main_reg : s.sub_reg) = reg;
            s.paired = 1;
            return 0;
        }
        // Further records of the same name stand next in the sorted list and are tried too; after
        // the last the file gets a record of its own.
        if (k + 1 < ListBase2Max && !std::strcmp(tail(ListBase2[k + 1].name), tail(file.name)))
            continue;
        break;
    }
    file.folder = static_cast<int16_t>(FindFolder);
    file.paired = 0;
    auto *grown = static_cast<AutoLoadStill *>(GDL_Realloc(ListBase2, sizeof(AutoLoadStill) * (ListBase2Max + 1)));
    if (!grown)
        return -1;
    ListBase2 = grown;
    int at = 0;
    // Equal names are passed, so a new record goes behind them and they stay neighbours, as the
    // duplicate test at the end of the search requires.
    while (at < ListBase2Max && std::strcmp(tail(ListBase2[at].name), tail(file.name)) <= 0)
        at++;
    std::memmove(&ListBase2[at + 1], &ListBase2[at], sizeof(AutoLoadStill) * (ListBase2Max - at));
    ListBase2[at] = file;
    ListBase2Max++;
    return 0;
}

// Handles the end of one folder's search. With three folders the count starts at 3; the first two
// ends bring it to 2 and 1 and start the next search, the third brings it to 0 and the collected
// stills become transfers. A folder whose search cannot start is passed over by the loop.
int AutoLoadFindEnd_Tally()
{
    for (;;) {
        if (AutoLoadCount > 0)
            AutoLoadCount--;
        if (AutoLoadCount <= 0 || FindFolder + 1 >= FolderListMax)
            break;
        FindFolder++;
        AutoLoadFindID = start_store_find("MYHOST:/mnt/data/user/root/PWON_LD/FMEMFOL/%s/%s/", autoload::FolderList[FindFolder].name,
                                          DevNameTable[FindDev].host);
        if (AutoLoadFindID >= 0)
            return 0;
        AutoLoadFindID = -1;
    }
    AutoLoadFindID = -1;
    bool duplicate = false;
    for (int k = 1; k < ListBase2Max && !duplicate; k++)
        duplicate = !std::strcmp(tail(ListBase2[k - 1].name), tail(ListBase2[k].name));
    if (ListBase2Max == 0 || duplicate) {
        if (duplicate)
            Log_Output(3, kLog, "auto load: the same still name twice in PWON_LD, the frame memory of %s is not loaded",
                       DevNameTable[FindDev].name);
        // The other categories may still have files, so the search is counted down and the answer
        // rests on those.
        find_countdown(FindDev);
        return -1;
    }
    // The switcher's thumbnails and folders are cleared as the search ends, before the device's
    // answer is sent and its load starts.
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    for (int slot = 1; slot < FMCtrl_GetFolderNum(); slot++)
        Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", FMCtrl_GetFolderId(slot));
    int m = searched_folders();
    // The number sent is the index in FolderList; load_result uses the same number to move the
    // stills.
    for (int f = 1; f < m; f++)
        Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", f, autoload::FolderList[f].name);
    add_still_transfers(m);
    // Must precede the countdown, which reads this mark for its answer.
    FileXferExist[FindDev] = 1;
    find_countdown(FindDev);
    return 0;
}
