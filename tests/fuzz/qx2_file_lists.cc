// The readers of the register-file pages' store listings: the files a Find
// reports (parsed by the name rule into the cells of a side's rows), the
// directories of the disk stores' listings and the frame-memory folders of
// a directory. Every input is cut into lines; the first character of a
// line chooses the reader, the rest is its text:
//   F  a found file for side B (the first byte of the input picks the row)
//   H  an entry of the hard disk's directory listing
//   M  an entry of the memory card's directory listing
//   N  an entry of the network share's directory listing
//   O  an entry of the frame-memory folder listing
//   E  the end of every listing
//   R  a register report "kind,region,index" handed to the report updaters
//      of the register-file pages (side A holds Register) and of their
//      File Edit page (list C holds Register)
//   D  the Directory page shows the hard disk's list and selects the row
//      the rest of the line numbers
//   U  a directory listed for the Unit ID Copy page (both sides on the
//      hard disk's "SYSTEM")
//   G  the same for the Group ID Copy page
//   C  a copy of both ID copy pages from the row of the line's first
//      character to that of its second, every removal then answered with
//      the rest of the line
//   A  a file found by the All page's load (every category selected, the
//      hard disk's "SYSTEM") for the category the line's first character
//      picks, the rest its path
//   B  the end of every find of that load
//   L  a folder of the All page's frame-memory load listed (its listing
//      ends with E)
//   K  a file found by that load's folder find; J the end of that find
//   S  an All save of the categories whose bits the line's first two
//      characters set (bit 13 the frame memory), every removal then
//      answered with the rest of the line
// Nothing may crash or read past a buffer; the directory lists stay within
// their capacity, hold names of at most 15 characters without "/", sorted
// after their fixed entries; the cells stay within their side's rows; the
// All page's found list stays sorted with folders of its folder list, its
// pairs carry no comma, and its save starts once every removal has ended.
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/pc_file_all.h"
#include "qx2/pages/file/pc_file_directory.h"
#include "qx2/pages/file/pc_file_fnamedata.h"
#include "qx2/pages/file/pc_file_idcopy.h"
#include "qx2/pages/file/pc_file_kinds.h"
#include "qx2/pages/file/pc_file_macro.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// The labels of the All page's load finds, by category.
std::vector<int> AllFinds;

void setup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Log_SetLevel(10);
    RegionTables_Reset();
    std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
    std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
    for (int i = 0; i < 2; i++) {
        DevRecord &d = DEV_Swr[i];
        std::snprintf(d.name, sizeof d.name, "SWR%d", i + 1);
        std::snprintf(d.hostname, sizeof d.hostname, "SWR001D00%d", i + 1);
        DEV_MySwr[i] = &d;
        DevRecord &v = DEV_Vqe[i];
        std::snprintf(v.hostname, sizeof v.hostname, "VQE001D00%d", i + 1);
        DEV_MyVqe[i] = &v;
    }
    SYS_MySwrMax = SYS_MyVqeMax = 2;
    SYS_MyVqe1 = 0;
    SYS_MyVqe2 = 1;
    DevRecord &p = DEV_Pnl[0];
    std::snprintf(p.hostname, sizeof p.hostname, "PNL001D001");
    DEV_MyPnl[0] = &p;
    SYS_MyPnlMax = 1;
    SYS_FmemRegMax = 1000;
    for (int row : {0, 1, 2, 3, 23, 40})
        PaneRegion_InitID(row);
    // Every region selected, the first of each row the reference.
    for (int row = 0; row < REGION_GROUP_MAX; row++)
        for (PaneChoice *b = RegionBtn[row].buttons; b && b->id >= 0; b++)
            b->state = b == RegionBtn[row].buttons ? 2 : 1;
    // Every register of the cache present, with a name.
    auto fill = [](RegisterCacheEntry *e, int n) {
        for (int i = 0; i < n; i++) {
            e[i].exist = 1;
            e[i].lock = i % 2;
            std::snprintf(e[i].name, sizeof e[i].name, "R%d", i);
        }
    };
    for (auto &r : RegEffect)
        fill(r, REG_EFFECT_COUNT);
    for (auto *a : {RegEff100, RegEff200, RegEff300})
        for (int g = 0; g < REG_EFFXXX_GROUPS; g++)
            fill(a[g], REG_EFFXXX_COUNT);
    for (auto &r : RegSnapshot)
        fill(r, REG_SNAPSHOT_COUNT);
    for (auto &r : RegWipeSS)
        fill(r, REG_WIPESS_COUNT);
    for (auto &r : RegVQESS)
        fill(r, REG_VQESS_COUNT);
}

// The request of the listing of one kind still waiting for its entries.
FileRequest *listing(int kind, intptr_t data, bool by_data)
{
    for (FileRequest *r = QueueRoot; r; r = r->next)
        if (r->kind == kind && (!by_data || r->data == data))
            return r;
    return nullptr;
}

void entry(FileRequest *r, const char *path)
{
    if (r && r->callback)
        reinterpret_cast<FileFindFn>(r->callback)(r->label, r->data, path, path ? "Jan. 5.2009 12:34" : nullptr);
}

void check_dirlist(int store)
{
    int *count = nullptr;
    FileDirEntry *list = file_dirlist(store, &count);
    int capacity = store == STORE_HDD ? DIRLIST_HDD_MAX : store == STORE_CARD ? DIRLIST_MC_MAX : DIRLIST_NET_MAX;
    if (*count < 0 || *count > capacity)
        std::abort();
    int fixed = store == STORE_CARD ? 0 : 1;
    for (int i = 0; i < *count; i++) {
        if (std::strlen(list[i].name) > 15 || std::strlen(list[i].date) > 19 || std::strchr(list[i].name, '/'))
            std::abort();
        if (i > fixed && strcasecmp(list[i - 1].name, list[i].name) > 0)
            std::abort();
    }
}

void check_state()
{
    for (int store = STORE_HDD; store <= STORE_NETWORK; store++)
        check_dirlist(store);
    if (FileFolderListMax < 0 || FileFolderListMax > FILE_FOLDERLIST_MAX)
        std::abort();
    for (int i = 0; i < FileFolderListMax; i++)
        if (std::strlen(FileFolderList[i]) > 15 || std::strchr(FileFolderList[i], '/'))
            std::abort();
    if (static_cast<int>(ListB.size()) != ListMaxB)
        std::abort();
    for (const std::vector<RegisterFileRow> *list : {&ListA, &ListB, &ListC})
        for (const RegisterFileRow &row : *list) {
            if (std::strlen(row.name) > 15 || std::strlen(row.date) > 19)
                std::abort();
            for (const RegisterFileCell &c : row.cells)
                if (c.group < 0 || c.group > 7 || c.column < 0 || c.column > 11 || std::strlen(c.name) > 15)
                    std::abort();
        }
    if (file_directory::DirListSel < -1 || file_directory::DirListSel >= DIRLIST_HDD_MAX)
        std::abort();
    // The macro pages' on-line edit register and the kept file-name data.
    if (GL_Macro_Online_MacroRegNo < 0 || GL_Macro_Online_MacroRegNo > 250 || ListSelC < 0 ||
        (ListMaxC > 0 && ListSelC >= ListMaxC))
        std::abort();
    for (const char *name : Fnamedata_name)
        if (std::strlen(name) > 8)
            std::abort();
    // The All page.
    for (size_t i = 0; i < AllListBase.size(); i++) {
        const fmem::FmemFoundEntry &e = AllListBase[i];
        if (e.reserved < 0 || e.reserved >= FILE_FOLDERLIST_MAX || std::strlen(e.name) > 15)
            std::abort();
        if (i > 0 && std::strcmp(AllListBase[i - 1].name + (AllListBase[i - 1].name[0] ? 1 : 0),
                                 e.name + (e.name[0] ? 1 : 0)) > 0)
            std::abort();
    }
    for (const XferNode *n = FileXferList; n; n = n->next)
        if (std::strchr(n->source, ',') || std::strchr(n->destination, ','))
            std::abort();
    if (AllLoadCount < 0)
        std::abort();
    // The ID copy sides: their row counts, and entries that name a
    // processor of their row in a category of their group.
    const std::vector<IdCopyRow> *const idcopy_lists[4] = {&UnitCpListA, &UnitCpListB, &GroupCpListA, &GroupCpListB};
    for (int k = 0; k < 4; k++) {
        const bool unit = k < 2;
        const std::vector<IdCopyRow> &list = *idcopy_lists[k];
        if (list.size() != (unit ? 4u : 17u))
            std::abort();
        for (size_t r = 0; r < list.size(); r++)
            for (const IdCopyEntry &e : list[r].entries) {
                const int row = unit ? unitcp_name2row(e.name) : groupcp_name2row(e.name);
                if (row != static_cast<int>(r) || e.group < 0 || e.group > 1 || e.column < 0 ||
                    e.column > (e.group ? 3 : 11) || std::strlen(e.name) > 15)
                    std::abort();
            }
    }
}

// Every directory removal waiting in the queue answered with `answer`.
void answer_removals(const std::string &answer)
{
    for (FileRequest *r = QueueRoot; r;) {
        FileRequest *next = r->next;
        if (r->kind == FREQ_RMDIR) {
            const int label = r->label;
            reinterpret_cast<FileSingleFn>(r->callback)(label, r->data, answer.c_str());
            queue_remove(label);
        }
        r = next;
    }
}

// The requests of a kind dropped unanswered.
void drop_requests(int kind)
{
    for (FileRequest *r = QueueRoot; r;) {
        FileRequest *next = r->next;
        if (r->kind == kind)
            queue_remove(r->label);
        r = next;
    }
}

// Runs `fn` with both sides of the ID copy pages on the hard disk.
template <typename Fn> void on_disk(Fn fn)
{
    const int a = DevA, b = DevB;
    DevA = DevB = STORE_HDD;
    fn();
    DevA = a;
    DevB = b;
}

void deliver(const std::string &line)
{
    if (line.empty())
        return;
    std::string rest = line.substr(1);
    switch (line[0]) {
    case 'F':
        find_tly(rest.c_str(), "Jan. 5.2009 12:34", SIDE_B);
        break;
    case 'H':
        entry(listing(FREQ_LISTDIR, STORE_HDD, true), rest.c_str());
        break;
    case 'M':
        entry(listing(FREQ_LISTDIR, STORE_CARD, true), rest.c_str());
        break;
    case 'N':
        entry(listing(FREQ_LISTDIR, STORE_NETWORK, true), rest.c_str());
        break;
    case 'O':
        for (FileRequest *r = QueueRoot; r; r = r->next)
            if (r->kind == FREQ_LISTDIR && r->data > 16)
                entry(r, rest.c_str());
        break;
    case 'E':
        for (FileRequest *r = QueueRoot; r; r = r->next)
            if (r->kind == FREQ_LISTDIR)
                entry(r, nullptr);
        break;
    case 'R': {
        char *at = nullptr;
        const long kind = std::strtol(rest.c_str(), &at, 10);
        const long region = at && *at == ',' ? std::strtol(at + 1, &at, 10) : 0;
        const long index = at && *at == ',' ? std::strtol(at + 1, &at, 10) : 0;
        const int r = static_cast<int>(region), n = static_cast<int>(index);
        switch (kind) {
        case REGREPORT_EFFECT:
            effect_register_tly(r, n);
            effect_ex_register_tly(r, n);
            effectdetail_register_tly(r, n);
            effectdetail_ex_register_tly(r, n);
            break;
        case REGREPORT_EFF100: eff100_register_tly(r, n); eff100detail_register_tly(r, n); break;
        case REGREPORT_EFF200: eff200_register_tly(r, n); eff200detail_register_tly(r, n); break;
        case REGREPORT_EFF300: eff300_register_tly(r, n); eff300detail_register_tly(r, n); break;
        case REGREPORT_SNAPSHOT: snapshot_register_tly(r, n); snapshotdetail_register_tly(r, n); break;
        case REGREPORT_WIPESS: wipess_register_tly(r, n); wipessdetail_register_tly(r, n); break;
        case REGREPORT_VQESS: vqess_register_tly(r, n); vqessdetail_register_tly(r, n); break;
        case REGREPORT_KEYSS: keyss_register_tly(r, n); keyssdetail_register_tly(r, n); break;
        case REGREPORT_SHOTBOX: shotbox_register_tly(n); shotboxdetail_register_tly(n); break;
        case REGREPORT_MACRO: macro_register_tly(n); macrodetail_register_tly(n); break;
        default: break;
        }
        break;
    }
    case 'U':
        on_disk([&] { unitcp_listdir_tly(rest.c_str()); });
        break;
    case 'G':
        on_disk([&] { groupcp_listdir_tly(rest.c_str()); });
        break;
    case 'C':
        on_disk([&] {
            const int from = rest.size() > 0 ? rest[0] % 20 - 1 : 0, to = rest.size() > 1 ? rest[1] % 20 - 1 : 1;
            const std::string answer = rest.size() > 2 ? rest.substr(2) : "OK";
            UnitCpListSelA = GroupCpListSelA = from;
            UnitCpListSelB = GroupCpListSelB = to;
            for (int page = 0; page < 2; page++) {
                page ? groupcp_copy_exec(1) : unitcp_copy_exec(1);
                answer_removals(answer);
                if (idcopy_removals_pending() != 0)
                    std::abort();
                drop_requests(FREQ_COPYDIRLIST);
            }
            UnitCpListSelA = GroupCpListSelA = UnitCpListSelB = GroupCpListSelB = 0;
        });
        break;
    case 'T': {
        // A notification "path#value" to the macro and File Name Data pages.
        const size_t hash = rest.find('#');
        const std::string path = rest.substr(0, hash), value = hash == std::string::npos ? "" : rest.substr(hash + 1);
        macro_proc_tally(path.c_str(), value.c_str());
        const int switcher = fnamedata_switcher(path.c_str());
        fnamedata_fnamedata_tly(switcher < 0 ? static_cast<int>(path.size() % 3) : switcher, value.c_str());
        fnamedatadetail_fnamedata_tly(switcher, value.c_str());
        break;
    }
    case 'A':
        if (!rest.empty()) {
            const int label = AllFinds.empty() ? -1 : AllFinds[static_cast<unsigned char>(rest[0]) % AllFinds.size()];
            for (FileRequest *r = QueueRoot; r; r = r->next)
                if (r->label == label) {
                    entry(r, rest.c_str() + 1);
                    break;
                }
        }
        break;
    case 'B':
        for (int label : AllFinds)
            for (FileRequest *r = QueueRoot; r; r = r->next)
                if (r->label == label) {
                    entry(r, nullptr);
                    queue_remove(label);
                    break;
                }
        break;
    case 'L':
        for (FileRequest *r = QueueRoot; r; r = r->next)
            if (r->kind == FREQ_LISTDIR && r->data == 0)
                entry(r, rest.c_str());
        break;
    case 'K':
        all_fmem_find_tly(rest.c_str());
        break;
    case 'J':
        all_fmem_find_end_tly();
        break;
    case 'S': {
        const int mask = (rest.size() > 0 ? static_cast<unsigned char>(rest[0]) : 0) |
                         (rest.size() > 1 ? static_cast<unsigned char>(rest[1]) << 8 : 0);
        const std::string answer = rest.size() > 2 ? rest.substr(2) : "OK";
        for (int i = 0; i < ALL_CATEGORIES; i++)
            AllTbl[i].selected = (mask >> i) & 1;
        FMEM_SelectOnOff = (mask >> 13) & 1;
        AllDev = STORE_HDD;
        all_save_exec(1);
        answer_removals(answer);
        if (all_removals_pending() != 0)
            std::abort();
        drop_requests(FREQ_XFERLIST);
        File_XferList_RemoveAll(&FileXferList);
        break;
    }
    case 'D':
        file_directory::dir_listupdate();
        file_directory::dir_list_sel(std::atoi(rest.c_str()) - 1);
        file_directory::dir_knob_list(std::atoi(rest.c_str()));
        break;
    default:
        break;
    }
    check_state();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup();
    file_lists_Reset();
    RegionGrp = size ? data[0] % 41 : 28;
    GL_AutoLoad = size % 2;
    DevB = STORE_HDD;
    list_init(SIDE_B);
    // The Register sides of the report updaters: every register present.
    DevA = DevC = STORE_REGISTER;
    list_init(SIDE_A);
    list_init(SIDE_C);
    file_directory::pc_file_directory_Reset();
    pc_file_idcopy_Reset();
    on_disk([] {
        for (int side = 0; side < 2; side++) {
            unitcp_init(side);
            groupcp_init(side);
        }
    });
    get_dirlist(STORE_CARD);
    get_dirlist(STORE_NETWORK);
    get_folderlist(STORE_HDD, "SYSTEM");
    // The All page's load of every category, and its frame-memory load.
    pc_file_all_Reset();
    AllDev = STORE_HDD;
    std::vector<int> before;
    for (FileRequest *r = QueueRoot; r; r = r->next)
        before.push_back(r->label);
    all_load_exec(1);
    AllFinds.clear();
    for (FileRequest *r = QueueRoot; r; r = r->next)
        if (r->kind == FREQ_FIND && std::find(before.begin(), before.end(), r->label) == before.end())
            AllFinds.push_back(r->label);
    all_framemem_load();
    const std::string input(reinterpret_cast<const char *>(data), size);
    for (size_t at = size ? 1 : 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos)
            end = input.size();
        deliver(input.substr(at, end - at));
        at = end + 1;
    }
    File_XferList_RemoveAll(&FileXferList);
    pc_file_all_Reset();
    file_lists_Reset();
    file_directory::pc_file_directory_Reset();
    pc_file_idcopy_Reset();
    File_Reset();
    Pane_Reset();
    Net_Reset();
    return 0;
}
