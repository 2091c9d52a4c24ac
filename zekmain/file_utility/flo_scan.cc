// Scan results: the USB device list and the directory lists that the file
// daemon writes into status files (or that the editor makes itself while the
// link is down), turned into items, split into directories and entries of
// the wanted type, trimmed for the screens, and freed again.
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <string>
#include <string_view>
#include <strings.h>
#include <sys/stat.h>

#include "common/panel_env.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/flo_tolm_int.h"
#include "zekmain/system/zek_sys.h"

namespace {

// Copies text into a field of size bytes, cut to fit, always terminated.
void copy_text(char *dst, size_t size, const char *src)
{
    // At most size - 1 bytes are taken, so the terminator has room. size must not be 0: size - 1
    // would wrap to a huge length.
    size_t n = strnlen(src, size - 1);
    memcpy(dst, src, n);
    dst[n] = '\0';
}

// Marks an errno value that came from handling a status file. ENOENT (2) becomes 0x80000002, which
// is negative as an int. Statuses sent by the daemon, and errors of the local lists, are handed on
// without this bit.
constexpr uint32_t kErrFileBit = 0x80000000u;

struct FloExtRow {
    const char *ext;
    _FloFileType type;
};

} // namespace

// File types by extension.
constexpr std::array<FloExtRow, 6> g_flo_ext = {{
    {"EST", FloFileTypeSetup},
    {"EIS", FloFileTypeInit},
    {"EDL", FloFileTypeEdl},
    {"EPJ", FloFileTypeProj},
    {"EDF", FloFileTypeEdlPack},
    {"TXT", FloFileTypeTxt},
}};

namespace {

// A null err means that the caller does not want the reason. The OR is done on the unsigned value
// and the result is cast back to int.
void set_file_err(int *err, int error)
{
    if (err != nullptr)
        *err = static_cast<int>(static_cast<uint32_t>(error) | kErrFileBit);
}

// Splits off the next comma-separated field; false when there is no comma.
bool next_field(std::string_view &rest, std::string_view &field)
{
    // Text after the last comma is never returned as a field. It stays in rest, where the line
    // parsers pick it up as the tail of the line, so a tail may hold commas of its own.
    size_t c = rest.find(',');
    if (c == std::string_view::npos)
        return false;
    // field has to be taken before rest moves on, because both are cut from the same view.
    field = rest.substr(0, c);
    rest = rest.substr(c + 1);
    return true;
}

// Accepts the text only if strtol uses all of it, so "12x" and an empty field are refused. On
// failure *out is left as it was.
bool parse_long(std::string_view s, int base, long *out)
{
    // Twenty characters are enough for the longest 64-bit decimal value with its sign, and they
    // fit buf with the terminator. The copy is needed because a view into the line is not
    // terminated at the field's end.
    if (s.empty() || s.size() > 20)
        return false;
    char buf[24];
    memcpy(buf, s.data(), s.size());
    buf[s.size()] = '\0';
    char *end = nullptr;
    // strtol reports overflow through errno, and a successful call does not clear it, so an older
    // error would make a good number look bad.
    errno = 0;
    long v = strtol(buf, &end, base);
    if (errno != 0 || end == buf || *end != '\0')
        return false;
    *out = v;
    return true;
}

// Goes through long so that values outside 32 bits are refused instead of cut: where long has 64
// bits, 2147483648 parses but then fails the range test.
bool parse_int32(std::string_view s, int base, int32_t *out)
{
    long v;
    if (!parse_long(s, base, &v) || v < INT32_MIN || v > INT32_MAX)
        return false;
    *out = static_cast<int32_t>(v);
    return true;
}

// Counts the lines that are not empty.
int count_lines(FILE *f, char *line)
{
    // The count sizes the item array before the lines are parsed. A line longer than the buffer is
    // counted once per piece, and next_line breaks it at the same places, so both passes agree.
    int n = 0;
    while (fgets_chop(line, FLO_STATUS_LINE, f) != nullptr)
        if (line[0] != '\0')
            n++;
    // Back to the start, since the caller reads the same lines again to parse them.
    rewind(f);
    return n;
}

// Reads the next non-empty line; false at the end of the file.
bool next_line(FILE *f, char *line)
{
    while (fgets_chop(line, FLO_STATUS_LINE, f) != nullptr)
        if (line[0] != '\0')
            return true;
    return false;
}

// Reads the next non-empty line: 0, or the error (reported under
// function) when none can be read.
int read_next_line(FILE *f, char *line, const char *function)
{
    if (next_line(f, line))
        return 0;
    // Reaching the end of the file need not set errno, so EIO stands in for 0. The caller takes 0
    // as success and must not get it here.
    int error = errno != 0 ? errno : EIO;
    flo_report(function, "fgets()", error);
    return error;
}

// Opens the running request's status file; null (its error in *err) when
// it cannot be opened.
FILE *open_status(int *err, uint32_t id)
{
    FILE *f = floTolmOpenStatusFile(id);
    if (f == nullptr)
        set_file_err(err, errno);
    return f;
}

// Moves the item at from to position to, shifting the ones between.
void move_item(_FloDirItem *items, int from, int to)
{
    if (from == to)
        return;
    // The item is saved first because memmove overwrites its slot. Moving 3 to 0 shifts items 0 to
    // 2 into 1 to 3 and then writes the saved item into 0; the order of the others is kept.
    _FloDirItem keep = items[from];
    if (from < to)
        memmove(&items[from], &items[from + 1], sizeof(_FloDirItem) * static_cast<size_t>(to - from));
    else
        memmove(&items[to + 1], &items[to], sizeof(_FloDirItem) * static_cast<size_t>(from - to));
    items[to] = keep;
}

// Index of the first item with exactly this name, case included, or -1. An empty part gives -1
// without items being read.
int find_name(const _FloDirPart *part, const char *name)
{
    for (int i = 0; i < part->num; i++)
        if (strcmp(part->items[i].name, name) == 0)
            return i;
    return -1;
}

// Decides by the start of the path. flo_res_scan_dir_split uses the answer to choose between the
// disk rules and the other rules of floResAdjustScanDir.
bool on_disk(const char *path)
{
    return strncmp(path, g_zek_hdd_root, strlen(g_zek_hdd_root)) == 0;
}

// A zeroed list record with room for n zeroed items (none for n 0); null
// for a negative n or a failed allocation (reported by function, the
// item array's failure as items_call).
template <typename List, typename Item>
List *alloc_list(int n, Item *List::*items, const char *function, const char *items_call)
{
    // A negative count fails without touching errno, which is why the status-file readers fall
    // back to ENOMEM when errno is 0.
    if (n < 0)
        return nullptr;
    auto *list = static_cast<List *>(calloc(1, sizeof(List)));
    if (list == nullptr) {
        flo_report(function, "calloc().1", errno);
        return nullptr;
    }
    if (n > 0) {
        list->*items = static_cast<Item *>(calloc(static_cast<size_t>(n), sizeof(Item)));
        if (list->*items == nullptr) {
            flo_report(function, items_call, errno);
            // The record goes too when its array cannot be had, so a caller never sees a list
            // whose count has no items behind it.
            free(list);
            return nullptr;
        }
    }
    return list;
}

} // namespace

// ---------------------------------------------------------------------------
// Allocation.
// ---------------------------------------------------------------------------
_FloUsbInfo *flo_alloc_usb_info(int n)
{
    auto *list = alloc_list(n, &_FloUsbInfo::items, "flo_alloc_usb_info", "calloc().2");
    if (list == nullptr)
        return nullptr;
    list->num = n;
    return list;
}

// Until the list is split, both parts describe the same full array. _items keeps the start of the
// allocation, whatever the parts are later pointed at.
_FloDirInfo *flo_alloc_dir_info(int n)
{
    auto *info = alloc_list(n, &_FloDirInfo::_items, "flo_alloc_dir_info", "calloc().3");
    if (info == nullptr)
        return nullptr;
    info->num = 2;
    for (_FloDirPart &part : info->parts) {
        part.num = n;
        part.items = info->_items;
    }
    return info;
}

// Takes the address of the caller's pointer and clears it, so a second call does nothing. The
// error paths rely on this when the allocation itself failed and the pointer is still null.
void floFreeUsb(_FloUsbInfo **list)
{
    if (list == nullptr || *list == nullptr)
        return;
    free((*list)->items);
    free(*list);
    *list = nullptr;
}

// Frees the record and its items once, whichever way the parts share them, and clears the caller's
// pointer.
void floFreeDir(_FloDirInfo **info)
{
    if (info == nullptr || *info == nullptr)
        return;
    _FloDirInfo *d = *info;
    // With _items set, the parts only point into that array. After a split parts[1].items may be
    // items + dirs, an address inside the block that must not be passed to free.
    if (d->_items != nullptr) {
        free(d->_items);
    } else {
        _FloDirItem *first = d->parts[0].items;
        free(first);
        // Without _items the parts hold the arrays themselves. They may both hold the same one,
        // which must be freed once.
        if (d->parts[1].items != first)
            free(d->parts[1].items);
    }
    free(d);
    *info = nullptr;
}

// ---------------------------------------------------------------------------
// File types.
// ---------------------------------------------------------------------------
int floExtToFile(const char *ext)
{
    // ext comes without its dot and in either case: "edl" and "EDL" give the same type. Null,
    // empty and unknown extensions all give FloFileTypeOther.
    if (ext == nullptr)
        return FloFileTypeOther;
    for (const FloExtRow &row : g_flo_ext)
        if (strcasecmp(ext, row.ext) == 0)
            return row.type;
    return FloFileTypeOther;
}

// The last dot decides: "A.B.TXT" is a text file, while "NAME" and "NAME." are FloFileTypeOther.
// It looks at the name alone, so the caller must have ruled out directories first.
int flo_get_type_of_regularfile(const _FloDirItem *item)
{
    if (item == nullptr)
        return FloFileTypeOther;
    std::string_view name(item->name, strnlen(item->name, sizeof(item->name)));
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return FloFileTypeOther;
    std::string ext(name.substr(dot + 1));
    return floExtToFile(ext.c_str());
}

// ---------------------------------------------------------------------------
// Status-file lines.
// ---------------------------------------------------------------------------
int flo_tolm_usb_line_to_item(const char *line, _FloUsbItem *item)
{
    // A line is eight fields, each ended by a comma, and then the device name.
    // "0,1,0,/mnt/usb/usb1,0b,1000,400,600,STICK" gives host 1, lum 0, path "/mnt/usb/usb1/", type
    // 11, the three sizes and the name STICK. The first field must be there but is not used.
    if (line == nullptr || item == nullptr)
        return -1;
    std::string_view rest(line);
    std::string_view f[8];
    for (std::string_view &field : f)
        if (!next_field(rest, field))
            return -1;
    long host, lum;
    int32_t total, used, freeb;
    if (!parse_long(f[1], 10, &host) || !parse_long(f[2], 10, &lum) || !parse_int32(f[5], 10, &total) ||
        !parse_int32(f[6], 10, &used) || !parse_int32(f[7], 10, &freeb))
        return -1;
    // The type is the one hexadecimal field of the line; the other numbers are decimal.
    long type;
    if (!parse_long(f[4], 16, &type))
        return -1;
    // The mount path and the '/' after it fit the item's path.
    if (f[3].size() + 1 > sizeof(item->path) - 1)
        return -1;
    // Nothing is written before every field has passed, so a refused line leaves the item
    // untouched. The zeros also end the path and any name shorter than its field.
    memset(item, 0, sizeof(*item));
    item->host = static_cast<uint8_t>(host);
    item->lum = static_cast<uint8_t>(lum);
    memcpy(item->path, f[3].data(), f[3].size());
    item->path[f[3].size()] = '/';
    item->type = static_cast<uint8_t>(type);
    item->total = total;
    item->used = used;
    item->free = freeb;
    // The name is whatever follows the eighth comma, cut to 32 bytes; commas in it are kept.
    size_t n = rest.size() < 32 ? rest.size() : 32;
    memcpy(item->name, rest.data(), n);
    return 0;
}

// Returns 0 for a filled item, 1 for an entry to leave out and -1 for a line that cannot be read.
// The caller drops a single entry on 1 but gives up the whole list on -1. For 1 and -1 the item is
// not written.
int flo_tolm_dir_line_to_item(const char *line, size_t skip, _FloDirItem *item)
{
    if (line == nullptr || item == nullptr)
        return -1;
    std::string_view rest(line);
    if (rest.size() < skip)
        return -1;
    // Lines carry the full path, and skip is the length of the listed directory. With skip 5,
    // "/tmp/SYSTEM/,..." leaves "SYSTEM/", whose last slash marks a directory.
    rest = rest.substr(skip);
    std::string_view name;
    if (!next_field(rest, name))
        return -1;
    bool dir = !name.empty() && name.back() == '/';
    if (dir)
        name.remove_suffix(1);
    // Longer names are left out rather than cut, since a cut name would no longer lead to the
    // entry on disk.
    if (name.size() > 30)
        return 1;
    // A name must stay inside the listed directory.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        fprintf(stderr, "%s: entry \"%.*s\" skipped.\n", "flo_tolm_dir_line_to_item", static_cast<int>(name.size()),
                name.data());
        return 1;
    }
    memset(item, 0, sizeof(*item));
    // The name must be in place before the type is worked out, because flo_get_type_of_regularfile
    // reads it from the item.
    memcpy(item->name, name.data(), name.size());
    item->type = dir ? FloFileTypeDir : static_cast<_FloFileType>(flo_get_type_of_regularfile(item));
    // The time ends at the next comma, or at the end of the line when there is none; further
    // fields are ignored.
    std::string_view tfield = rest.substr(0, rest.find(','));
    std::string t(tfield);
    struct tm tm {};
    const char *end = strptime(t.c_str(), "%a %b %d %T %Y", &tm);
    // A time that cannot be parsed leaves the item's time empty, and the entry is still listed.
    // Seconds are dropped: 10:20:30 is shown as 10:20.
    if (end != nullptr) {
        char out[64];
        size_t n = strftime(out, sizeof(out), "%Y/%m/%d %R", &tm);
        if (n > 0 && n < sizeof(item->time))
            memcpy(item->time, out, n + 1);
    }
    return 0;
}

// Drops the entries whose total is -1 and closes the gaps in place: totals 500, -1, 700 become
// 500, 700 with num 2. kept never passes i, so no unread item is overwritten. The array keeps its
// size.
void flo_tolm_usb_adjust(_FloUsbInfo *list)
{
    if (list == nullptr)
        return;
    int kept = 0;
    for (int i = 0; i < list->num; i++)
        if (list->items[i].total != -1)
            list->items[kept++] = list->items[i];
    list->num = kept;
}

// ---------------------------------------------------------------------------
// Reading the status files.
// ---------------------------------------------------------------------------
int floTolmResScanUsb(int *err, _FloUsbInfo **list, int with_share)
{
    // Cleared first, so that each error return leaves the caller with a null list.
    if (list != nullptr)
        *list = nullptr;
    // One copy of the id serves for opening and for removing, so both name the same file.
    uint32_t id = g_FloProcInfo.tolm_uniq_id;
    FILE *f = open_status(err, id);
    if (f == nullptr)
        return FloResDoneError;
    static char line[FLO_STATUS_LINE];
    int lines = count_lines(f, line);
    int first = with_share ? 1 : 0;
    // With the share, slot 0 is kept for it: three lines make four items, and the file fills 1 to
    // 3.
    _FloUsbInfo *l = flo_alloc_usb_info(lines + first);
    int error = 0;
    if (l == nullptr) {
        error = errno != 0 ? errno : ENOMEM;
    } else {
        if (with_share) {
            _FloUsbItem &nfs = l->items[0];
            copy_text(nfs.name, sizeof(nfs.name), "NFS Server");
            snprintf(nfs.path, sizeof(nfs.path), "%s%s/", "/var/nfs/", "EDL");
            // Fixed figures, not measured ones. The total only has to differ from -1, or
            // flo_tolm_usb_adjust would drop the entry.
            nfs.total = 2000000000;
            nfs.used = 1000000000;
            nfs.free = 1000000000;
        }
        for (int i = first; i < l->num; i++) {
            error = read_next_line(f, line, "floTolmResScanUsb");
            if (error != 0)
                break;
            if (flo_tolm_usb_line_to_item(line, &l->items[i]) != 0) {
                error = EINVAL;
                flo_report("floTolmResScanUsb", "Internal Error", error);
                break;
            }
        }
    }
    // The file is closed and removed on success and on failure alike. A result can therefore be
    // fetched once; a second call for the same id finds no file.
    fclose(f);
    floTolmCloseStatusFile(id);
    if (error != 0) {
        floFreeUsb(&l);
        set_file_err(err, error);
        return FloResDoneError;
    }
    flo_tolm_usb_adjust(l);
    // On success the list belongs to the caller, who releases it with floFreeUsb. Without a place
    // to put it, the file is still used up and the list is freed here.
    if (list != nullptr)
        *list = l;
    else
        floFreeUsb(&l);
    return FloResDoneOk;
}

// Produces the unsplit list: both parts cover all kept entries, and the callers sort them
// afterwards. Entries that are left out do not make the scan fail.
int floTolmResScanDir(int *err, _FloDirInfo **info)
{
    if (info != nullptr)
        *info = nullptr;
    uint32_t id = g_FloProcInfo.tolm_uniq_id;
    FILE *f = open_status(err, id);
    if (f == nullptr)
        return FloResDoneError;
    static char line[FLO_STATUS_LINE];
    int lines = count_lines(f, line);
    _FloDirInfo *d = flo_alloc_dir_info(lines);
    int error = 0;
    int kept = 0;
    if (d == nullptr) {
        error = errno != 0 ? errno : ENOMEM;
    } else {
        // Only the length of the requested path is used, so g_FloProcInfo.path must still be the
        // one the scan was asked for.
        size_t skip = strlen(g_FloProcInfo.path);
        for (int i = 0; i < lines; i++) {
            error = read_next_line(f, line, "floTolmResScanDir");
            if (error != 0)
                break;
            // Each line is parsed into the next free slot. An entry that is left out does not
            // advance kept, so the next line reuses the slot: five lines with one refused give
            // items 0 to 3.
            int r = flo_tolm_dir_line_to_item(line, skip, &d->_items[kept]);
            if (r < 0) {
                error = EINVAL;
                flo_report("floTolmResScanDir", "Internal Error", error);
                break;
            }
            if (r == 0)
                kept++;
        }
    }
    fclose(f);
    floTolmCloseStatusFile(id);
    if (error != 0) {
        floFreeDir(&d);
        set_file_err(err, error);
        return FloResDoneError;
    }
    for (_FloDirPart &part : d->parts) {
        part.num = kept;
        // An empty part has a null item pointer, while _items still holds the allocation for
        // floFreeDir.
        part.items = kept > 0 ? d->_items : nullptr;
    }
    copy_text(d->path, sizeof(d->path), g_FloProcInfo.path);
    if (info != nullptr)
        *info = d;
    else
        floFreeDir(&d);
    return FloResDoneOk;
}

// ---------------------------------------------------------------------------
// Splitting and trimming.
// ---------------------------------------------------------------------------
int flo_split_dir_info(_FloDirItem *items, int n, int type)
{
    // Gathers the items of the given type at the front by swapping and returns how many there are.
    // They keep their order, the others may not: F1 D1 F2 D2 with D wanted becomes D1 D2 F2 F1,
    // and the result is 2.
    if (items == nullptr || n <= 0)
        return 0;
    int moved = 0;
    int last = -1;
    for (int i = 0; i < n; i++) {
        if (items[i].type == type) {
            moved++;
            continue;
        }
        // After a swap, everything between i and last is known to be of another type, so the
        // search goes on behind last. That keeps the whole split to one pass over the array.
        int j = (i > last ? i : last) + 1;
        while (j < n && items[j].type != type)
            j++;
        // No wanted item is left further on, so the front is complete.
        if (j >= n)
            break;
        _FloDirItem tmp = items[i];
        items[i] = items[j];
        items[j] = tmp;
        last = j;
        moved++;
    }
    return moved;
}

// Puts SYSTEM first, hides PWON_LD on the disk and cuts the list to the screen's limit. Returns 1
// while there is room for one more directory, which decides the create-directory attribute.
int floResAdjustScanDir(int disk, _FloDirPart *part)
{
    if (part == nullptr)
        return 0;
    const int limit = disk ? 200 : 120;
    const int n = part->num;
    int sys = find_name(part, "SYSTEM");
    if (sys > 0)
        move_item(part->items, sys, 0);
    int pwon = -1;
    if (disk) {
        // Looked up after SYSTEM has moved, because that move shifts the indexes. At the last
        // position it can be hidden by lowering num.
        pwon = find_name(part, "PWON_LD");
        if (pwon >= 0)
            move_item(part->items, pwon, n - 1);
    }
    const int no_system = sys < 0 ? 1 : 0;
    // One place is held back for a missing SYSTEM and one more on the disk: 250 disk entries
    // without SYSTEM are cut to 200 - 1 - 1 = 198. The cut also removes PWON_LD, which by now
    // stands last.
    if (n >= limit)
        part->num = limit - no_system - (disk ? 1 : 0);
    else if (disk && pwon >= 0)
        part->num = n - 1;
    if (part->num == 0)
        part->items = nullptr;
    // Counts with the original n, not the trimmed one, so a cut list reports no room. 150 disk
    // entries with both names give 150 - 1 + 0 + 1 = 150, below 200, so 1 is returned.
    int used = n - (pwon >= 0 ? 1 : 0) + no_system + (disk ? 1 : 0);
    return used < limit ? 1 : 0;
}

// Works on a fresh list, where parts[0].num is still the full count; a second call would see the
// directories alone.
void flo_res_scan_dir_split(_FloDirInfo *info)
{
    _FloDirItem *items = info->_items;
    int n = info->parts[0].num;
    int dirs = flo_split_dir_info(items, n, FloFileTypeDir);
    // The second split runs behind the directories. Of ten entries with four directories and three
    // of the requested type, parts[0] covers 0 to 3 and parts[1] 4 to 6; the last three stay in
    // the array but in neither part.
    int wanted = flo_split_dir_info(items + dirs, n - dirs, g_FloProcInfo.reqType);
    info->parts[0].num = dirs;
    info->parts[0].items = dirs > 0 ? items : nullptr;
    info->parts[1].num = wanted;
    info->parts[1].items = wanted > 0 ? items + dirs : nullptr;
    copy_text(info->path, sizeof(info->path), g_FloProcInfo.path);
    if (floResAdjustScanDir(on_disk(info->path) ? 1 : 0, &info->parts[0]))
        info->attr &= ~static_cast<uint32_t>(FloAttrDisCreateDirBit);
    else
        info->attr |= FloAttrDisCreateDirBit;
}

// ---------------------------------------------------------------------------
// Local lists while the link is down.
// ---------------------------------------------------------------------------
int flo_res_scan_usb(int *err, _FloUsbInfo **list)
{
    _FloUsbInfo *l = flo_alloc_usb_info(5);
    if (err != nullptr)
        *err = errno;
    if (l == nullptr)
        return FloResDoneError;
    copy_text(l->items[0].name, sizeof(l->items[0].name), "This is HDD for Debug");
    copy_text(l->items[0].path, sizeof(l->items[0].path), "/tmp/");
    // Made-up sizes that grow with the index: item 0 has total 654321 and used 123456, item 4 five
    // times as much. free stays 0 from the allocation.
    for (int i = 0; i < 5; i++) {
        _FloUsbItem &it = l->items[i];
        if (i > 0) {
            snprintf(it.name, sizeof(it.name), "USB Device #%d(Dummy)", i);
            snprintf(it.path, sizeof(it.path), "/mnt/usb/usb%d/", i);
        }
        it.total = (i + 1) * 654321;
        it.used = (i + 1) * 123456;
    }
    if (list != nullptr)
        *list = l;
    else
        floFreeUsb(&l);
    return FloResDoneOk;
}

// Reads the directory twice, once to size the array and once to fill it. info must not be null
// here; both result functions check that before they call.
int flo_res_scan_dir(int *err, _FloDirInfo **info)
{
    const char *dir = g_FloProcInfo.path;
    std::string real = panel_path(dir);
    DIR *d = opendir(real.c_str());
    if (d == nullptr) {
        int e = errno;
        fprintf(stderr, "%s: opendir(%s) 1 Error. errno = %d.\n", "flo_res_scan_dir", dir, e);
        if (err != nullptr)
            *err = e;
        return FloResDoneError;
    }
    int count = 0;
    // The count includes "." and ".." and entries that are skipped later, so it is an upper bound
    // for the items kept.
    while (readdir(d) != nullptr)
        count++;
    closedir(d);
    _FloDirInfo *list = flo_alloc_dir_info(count);
    if (list == nullptr) {
        if (err != nullptr)
            *err = ENOMEM;
        return FloResDoneError;
    }
    d = opendir(real.c_str());
    if (d == nullptr) {
        int e = errno;
        fprintf(stderr, "%s: opendir() 1 Error. errno = %d.\n", "flo_res_scan_dir", e);
        floFreeDir(&list);
        if (err != nullptr)
            *err = e;
        return FloResDoneError;
    }
    int seen = 0, kept = 0;
    // The directory may have grown since it was counted. Stopping at count keeps kept inside the
    // array, and a directory that has shrunk ends the loop through the null entry.
    while (seen < count) {
        dirent *e = readdir(d);
        if (e == nullptr)
            break;
        seen++;
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0)
            continue;
        if (strlen(e->d_name) >= 32)
            continue;
        // No slash is added, so the requested path must end in one. path2 of the shared request
        // state serves as scratch space and holds the last entry tried when the loop ends.
        std::string full = std::string(dir) + e->d_name;
        copy_text(g_FloProcInfo.path2, FLO_PATH_MAX, full.c_str());
        struct stat st;
        // An entry that vanished in between, or a link that leads nowhere, is left out without
        // failing the scan.
        if (stat(panel_path(g_FloProcInfo.path2).c_str(), &st) != 0)
            continue;
        _FloDirItem &it = list->_items[kept];
        memset(&it, 0, sizeof(it));
        copy_text(it.name, sizeof(it.name), e->d_name);
        if (S_ISDIR(st.st_mode))
            it.type = FloFileTypeDir;
        else if (S_ISREG(st.st_mode))
            it.type = static_cast<_FloFileType>(flo_get_type_of_regularfile(&it));
        else
            it.type = FloFileTypeOther;
        // Size in units of 1024 bytes, one more than the whole units: 0 and 1023 bytes give 1,
        // 1024 bytes give 2. No file is shown with size 0.
        it.size = static_cast<uint32_t>((st.st_size + 1024) / 1024);
        struct tm tm {};
        time_t mt = st.st_mtime;
        localtime_r(&mt, &tm);
        char tbuf[64];
        if (strftime(tbuf, sizeof(tbuf), "%Y/%m/%d %H:%M", &tm) < sizeof(it.time))
            copy_text(it.time, sizeof(it.time), tbuf);
        snprintf(it.comment, sizeof(it.comment), "Time is true. (%d)", kept);
        kept++;
    }
    closedir(d);
    for (_FloDirPart &part : list->parts) {
        part.num = kept;
        part.items = kept > 0 ? list->_items : nullptr;
    }
    copy_text(list->path, sizeof(list->path), dir);
    *info = list;
    return FloResDoneOk;
}

// ---------------------------------------------------------------------------
// Result functions of the lists.
// ---------------------------------------------------------------------------
int floResScanUsb(int *err, _FloUsbInfo **list, int with_share)
{
    // Meant to be polled: it returns FloResProcessing until floTolmDecode has stored an outcome.
    // With the link down it answers at once with the local list, and with_share has no effect.
    if (list != nullptr)
        *list = nullptr;
    if (!flo_link_up())
        return flo_res_scan_usb(err, list);
    if (g_FloProcInfo.resStatus == FloResProcessing)
        return FloResProcessing;
    if (g_FloProcInfo.resStatus != FloResDoneOk) {
        // The daemon's own status goes out as it came, without the file-error bit.
        if (err != nullptr)
            *err = g_FloProcInfo.tolm_status;
        return FloResDoneError;
    }
    return floTolmResScanUsb(err, list, with_share);
}

namespace {

// Reads the pending directory list, from the status file or locally.
int read_dir_list(int *err, _FloDirInfo **info)
{
    if (!flo_link_up())
        return flo_res_scan_dir(err, info);
    if (g_FloProcInfo.resStatus == FloResProcessing)
        return FloResProcessing;
    if (g_FloProcInfo.resStatus != FloResDoneOk) {
        if (err != nullptr)
            *err = g_FloProcInfo.tolm_status;
        return FloResDoneError;
    }
    return floTolmResScanDir(err, info);
}

} // namespace

// Hands out the list with directories in parts[0] and files of the requested type in parts[1]. The
// caller owns it and frees it with floFreeDir; on any other result *info is null.
int floResScanDir(int *err, _FloDirInfo **info)
{
    if (info == nullptr)
        return FloResDoneError;
    *info = nullptr;
    int r = read_dir_list(err, info);
    if (r != FloResDoneOk)
        return r;
    flo_res_scan_dir_split(*info);
    return FloResDoneOk;
}

// Like floResScanDir, but lists only directories that hold a project or an EDL, chosen by kind.
// The size limit and the SYSTEM and PWON_LD rules are not applied.
int floResScanProjDir(int *err, _FloDirInfo **info, int kind)
{
    if (info == nullptr)
        return FloResDoneError;
    *info = nullptr;
    int r = read_dir_list(err, info);
    if (r == FloResProcessing)
        return r;
    if (r == FloResDoneOk) {
        _FloDirInfo *d = *info;
        int n = d->parts[0].num;
        int dirs = flo_split_dir_info(d->_items, n, FloFileTypeDir);
        d->parts[1].num = 0;
        d->parts[1].items = nullptr;
        int i = 0;
        while (i < dirs) {
            _FloDirItem &it = d->_items[i];
            std::string path = std::string(d->path) + it.name + "/";
            // The reader for the kind also gets the item itself. Any answer other than 1 takes the
            // directory off the list.
            int keep = kind == FloFileTypeProjDir ? file_get_proj_info(path.c_str(), &it)
                                                  : file_get_edl_info(path.c_str(), &it);
            if (keep == 1) {
                it.type = static_cast<_FloFileType>(kind);
                i++;
                continue;
            }
            // The refused directory goes behind the remaining ones and the next slides into slot
            // i, so i stays. With A B C and B refused, the array becomes A C B, dirs drops to 2
            // and C is looked at next.
            move_item(d->_items, i, dirs - 1);
            dirs--;
        }
        d->parts[0].num = dirs;
        d->parts[0].items = dirs > 0 ? d->_items : nullptr;
        d->attr &= ~static_cast<uint32_t>(FloAttrDisCreateDirBit);
    }
    // Runs after success and after failure, but not while the scan is still pending, which returns
    // earlier.
    file_clr_mask_dir();
    return r;
}
