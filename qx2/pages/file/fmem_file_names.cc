// Frame-memory file names both ways, found entries, index lists, free
// numbers and the duplicate checks.
#include "qx2/pages/file/fmem_file_names.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace fmem {

// Turns paths listed from a store into file records, merges these into one sorted found list per
// side, and builds paths again from records. A side is filled in a fixed order: found_clear,
// find_tly for each listed path, then find_end_tly, which derives the still, clip and all lists.
// Those index lists hold positions in ListBase, so they are valid only until the next merge or
// clear and must then be rebuilt with index_build. Free-number search reads ListBase directly,
// while the duplicate checks also need the index lists.
std::vector<FmemFoundEntry> ListBase[3];
std::vector<FmemIndexEntry> ListStill[3], ListClip[3], ListExtClip[3], ListAll[3];
// side_folder hands out pointers to these buffers, so a write through such a pointer changes the
// folder that info2name uses for the side.
char FolA[16] = "DEFAULT", FolB[16] = "DEFAULT", FolC[16] = "DEFAULT";

namespace {

bool valid_side(int side) { return side >= 0 && side <= 2; }

// Cuts `s` at its last `c`: the text after it, null when there is none.
char *cut_last(char *s, char c)
{
    // The separator is overwritten in the caller's string, so repeated calls peel a path from its
    // right end, one part at a time.
    char *p = std::strrchr(s, c);
    if (!p)
        return nullptr;
    *p = 0;
    return p + 1;
}

// The switcher of mine with this index, or null.
DevRecord *my_switcher(int index)
{
    if (index < 0 || index >= 8 || index >= SYS_MySwrMax)
        return nullptr;
    return DEV_MySwr[index];
}

// Same name without the channel letters.
bool same_name(const char *a, const char *b)
{
    // The tests for an empty name come first because a + 1 would otherwise step past the
    // terminator. An empty name therefore matches nothing, not even another empty one.
    return a[0] && b[0] && !std::strcmp(a + 1, b + 1);
}

void copy_files(FmemFoundFiles &dst, const FmemFileInfo &f, const char *date)
{
    // Exactly one channel gets the number and the other gets -1, which take_into reads as "no file
    // here". A first letter other than M counts as the sub channel.
    dst.main = f.name[0] == 'M' ? f.number : -1;
    dst.sub = f.name[0] == 'M' ? -1 : f.number;
    dst.bank = f.bank;
    dst.ancillary = f.ancillary;
    dst.group = f.group;
    dst.column = f.column;
    dst.host = f.host;
    dst.pair = 0;
    dst.reserved = f.kind;
    ktr_strncpy(dst.name, f.name, FMEM_NAME_LEN + 1);
    ktr_strncpy(dst.date, date ? date : "", FMEM_DATE_LEN + 1);
}

// Joins the file to an entry's files of one switcher as the other channel
// of a pair; false when they do not make a pair.
bool join_pair(FmemFoundFiles &e, const FmemFileInfo &f)
{
    // Both halves of a pair must lie in one host folder: each file's name is
    // built again from the entry's host code.
    // The same holds for their folder (the All page's loads search several).
    if (e.name[0] == f.name[0] || e.bank != f.bank || e.ancillary != f.ancillary || e.pair || e.host != f.host ||
        e.reserved != f.kind)
        return false;
    // Only the missing channel's number is added; name and date stay those of the file that came
    // first. With an M file of number 4 and then its partner of number 5, the entry has main 4,
    // sub 5 and pair 1.
    e.pair = 1;
    if (f.name[0] == 'M')
        e.main = f.number;
    else
        e.sub = f.number;
    return true;
}

// An entry made from a file.
FmemFoundEntry entry_of(const FmemFileInfo &f, const char *date)
{
    FmemFoundEntry e;
    // The low byte of the host code is the switcher index: 0 fills the entry's own part, anything
    // else the separately allocated second part.
    if ((f.host & 0xFF) == 0) {
        copy_files(e, f, date);
        return e;
    }
    e.second = std::make_unique<FmemFoundFiles>();
    copy_files(*e.second, f, date);
    // The entry's own name, bank and kind are filled even though its files belong to the second
    // part, because sorting, clip grouping and index_build read them from the entry itself.
    e.bank = f.bank;
    e.reserved = f.kind;
    ktr_strncpy(e.name, f.name, FMEM_NAME_LEN + 1);
    return e;
}

// Takes the file into an entry of the same name; false when it does not fit.
bool take_into(FmemFoundEntry &e, const FmemFileInfo &f, const char *date)
{
    if ((f.host & 0xFF) != 0) {
        if (!e.second) {
            e.second = std::make_unique<FmemFoundFiles>();
            copy_files(*e.second, f, date);
            return true;
        }
        return join_pair(*e.second, f);
    }
    // Both numbers at -1 mean that the entry was made by a file of the other switcher, so its own
    // part is still free.
    if (e.main == -1 && e.sub == -1) {
        copy_files(e, f, date);
        return true;
    }
    return join_pair(e, f);
}

// The clip-run index lists of one bank.
void build_clips(int side, int bank, int kind, std::vector<FmemIndexEntry> &out)
{
    const std::vector<FmemFoundEntry> &base = ListBase[side];
    int n = static_cast<int>(base.size());
    int i = 0;
    while (i < n) {
        char clip[16] = {};
        int s = i;
        for (; s < n; s++) {
            if (base[s].bank != bank)
                continue;
            // A still whose name has no clip part gives an empty string and is passed over as a
            // possible start of a run.
            clip_name_of(base[s].name, clip, sizeof clip);
            if (clip[0])
                break;
        }
        if (s >= n)
            return;
        int count = 1, k = s + 1;
        for (; k < n; k++) {
            char other[16];
            clip_name_of(base[k].name, other, sizeof other);
            if (!other[0] || std::strcmp(other, clip) != 0)
                break;
            // Entries of one name lie next to each other, so comparing with the neighbour counts a
            // frame once however many entries it has. Names A, B, B give a count of 2.
            if (!same_name(base[k].name, base[k - 1].name))
                count++;
        }
        // A single frame is not listed as a clip. The stored s is a position in ListBase, not a
        // row number.
        if (count > 1)
            out.push_back({s, count, kind});
        // The search goes on at the entry that ended the run. As k is at least s + 1, each pass
        // moves forward.
        i = k;
    }
}

// Duplicate count of a still name over the rows of an index list.
int still_multi(int side, const std::vector<FmemIndexEntry> &list, int first_row, int rows, const char *name,
                const int sw[2], bool normal_only)
{
    const std::vector<FmemFoundEntry> &base = ListBase[side];
    // Input that cannot be checked gives the same answer as a duplicate, so callers cannot tell
    // the two apart.
    if (base.empty() || list.empty() || !name || !name[0])
        return 1;
    int end = first_row + rows;
    int limit = static_cast<int>(base.size()) < static_cast<int>(list.size()) ? static_cast<int>(base.size())
                                                                             : static_cast<int>(list.size());
    // The range is cut to the list: with 5 rows, first_row 3 and rows 4, end drops from 7 to 5 and
    // rows 3 and 4 are looked at.
    if (end > limit)
        end = limit;
    for (int who = 0; who < 2; who++) {
        if (!sw[who])
            continue;
        int count = 0;
        for (int r = first_row < 0 ? 0 : first_row; r < end; r++) {
            int k = list[r].first;
            if (k < 0 || k >= static_cast<int>(base.size()))
                continue;
            // The first pass looks at the entry's own files, the second at its second part, which
            // is null when that switcher has no file of this name.
            const FmemFoundFiles *f = who ? base[k].second.get() : &base[k];
            if (f && same_name(f->name, name) && (!normal_only || f->bank == 0))
                count++;
        }
        // One hit is the name itself; only a second one on the same switcher makes a duplicate.
        // Hits on different switchers are not added up.
        if (count > 1)
            return 1;
    }
    return 0;
}

} // namespace

char *side_folder(int side)
{
    switch (side) {
    case 0: return FolA;
    case 1: return FolB;
    case 2: return FolC;
    default: return nullptr;
    }
}

void path_append(char *buffer, size_t size, const char *part)
{
    if (!buffer || size == 0 || !part)
        return;
    size_t n = std::strlen(buffer);
    // Leading slashes are dropped only when the buffer already ends in one, so "a/" and "/b" give
    // "a/b". Appending "/" to such a buffer adds nothing.
    if (n > 0 && buffer[n - 1] == '/')
        while (*part == '/')
            part++;
    // One byte is kept for the terminator; a part that does not fit is cut without any sign to the
    // caller.
    for (; *part && n + 1 < size; part++)
        buffer[n++] = *part;
    buffer[n] = 0;
}

void folder_path(const char *folder, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = 0;
    // No folder and "DEFAULT" both lead to FRAMEMEM; every other folder lies below FMEMFOL.
    if (!folder || !std::strcmp(folder, "DEFAULT")) {
        path_append(out, size, "FRAMEMEM");
        return;
    }
    path_append(out, size, "FMEMFOL/");
    char f[16];
    ktr_strncpy(f, folder, sizeof f);
    path_append(out, size, f);
}

void store_root(int store, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = 0;
    path_append(out, size, "MYHOST:");
    switch (store) {
    case STORE_HDD:
        path_append(out, size, GL_RegistDataPath);
        path_append(out, size, "/user/root/");
        break;
    case STORE_CARD:
        path_append(out, size, GL_ImportDataPath);
        path_append(out, size, "/");
        break;
    case STORE_NETWORK: path_append(out, size, "/var/nfs/user/root/"); break;
    default: break;
    }
}

void clip_name_of(const char *regname, char *clip, size_t size)
{
    if (!clip || size == 0)
        return;
    clip[0] = 0;
    char frame[8];
    // Null input and a failed split both end in an empty string, so callers need to test only
    // clip[0].
    if (!regname || FMCtrl_DivClipName(regname, clip, frame, static_cast<int>(size), sizeof frame) < 0)
        clip[0] = 0;
}

bool entry_in_clip(const FmemFoundEntry &e, const char *clip)
{
    char c[16];
    clip_name_of(e.name, c, sizeof c);
    return c[0] && clip && !std::strcmp(c, clip);
}

int listed_name_safe(const char *path)
{
    if (!path)
        return 0;
    // The bytes are read as unsigned because with a signed char those from 0x80 up would be
    // negative, fall below 0x20 and be refused.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(path); *p; p++)
        if (*p == ',' || *p < 0x20 || *p == 0x7F)
            return 0;
    return 1;
}

int info2name(const FmemFileInfo *info, char *buffer, int store, const char *directory, int side, size_t size)
{
    // An invalid side passes a null folder, which info2name_in treats as DEFAULT.
    return info2name_in(info, buffer, store, directory, valid_side(side) ? side_folder(side) : nullptr, size);
}

int info2name_in(const FmemFileInfo *info, char *buffer, int store, const char *directory, const char *folder,
                 size_t size)
{
    if (!buffer || size == 0)
        return -1;
    // The path grows in the caller's buffer, so a later failure leaves a partial path there; use
    // the buffer only when the result is 0.
    buffer[0] = 0;
    if (!info || store < STORE_REGISTER || store > STORE_NETWORK)
        return -1;
    char part[64];
    if (store != STORE_REGISTER) {
        store_root(store, buffer, size);
        char dir[16];
        ktr_strncpy(dir, directory ? directory : "", sizeof dir);
        path_append(buffer, size, dir);
        // With an empty directory the store root already ends in "/", and path_append then keeps
        // the slash from being doubled.
        path_append(buffer, size, "/");
        folder_path(folder ? folder : "DEFAULT", part, sizeof part);
        path_append(buffer, size, part);
        path_append(buffer, size, "/");
    }
    const char *ext = PaneRegion_GetGrpFIExt(FMEM_ROW, info->group, info->column);
    // Only regions with the extension SFM have frame-memory files. Ancillary files share that
    // region and differ just in the SFA ending, which name2info maps back.
    if (!ext || std::strcmp(ext, "SFM") != 0)
        return -1;
    if (info->ancillary)
        ext = "SFA";
    // The Register side and hosts from FILE_HOST_SPECIFIC up use the switcher's own host name,
    // found by the low byte; other hosts use the folder name made by file_store_host.
    if (store == STORE_REGISTER || info->host >= FILE_HOST_SPECIFIC) {
        DevRecord *dev = my_switcher(info->host & 0xFF);
        if (!dev)
            return -1;
        path_append(buffer, size, dev->hostname);
    } else {
        char host[16];
        if (file_store_host('S', info->host, host, sizeof host) < 0)
            return -1;
        path_append(buffer, size, host);
    }
    if (store == STORE_REGISTER) {
        path_append(buffer, size, ":");
    } else {
        path_append(buffer, size, "/");
        char name[16];
        // StrFatFileName changes the name in place, so it works on a copy and the caller's record
        // keeps the full name.
        ktr_strncpy(name, info->name, sizeof name);
        if (store == STORE_CARD)
            StrFatFileName(name);
        path_append(buffer, size, name);
        path_append(buffer, size, ".");
    }
    path_append(buffer, size, info->bank ? "FMEX" : "FMEM");
    // Numbers count from 0 in records and from 1 in names. Number 4 becomes "FMEM_005"; number 999
    // becomes "FMEM1000", where the fourth digit takes the place of the underscore.
    int n = info->number + 1;
    if (n <= 999)
        std::snprintf(part, sizeof part, "_%03d.%s", n, ext);
    else
        std::snprintf(part, sizeof part, "%04d.%s", n, ext);
    path_append(buffer, size, part);
    return 0;
}

int name2info(char *path, FmemFileInfo *info)
{
    if (!path || !info)
        return -1;
    // The path is taken apart from the right, and the caller's string is cut up on the way, even
    // on failure. ".../SWR1/MABC.FMEM_005.SFM" yields SFM, FMEM_005, MABC and SWR1 in turn. Each
    // stage has its own negative result, which find_tly logs.
    char *ext = cut_last(path, '.');
    if (!ext)
        return -1;
    char *word = cut_last(path, '.');
    if (!word)
        return -2;
    // The fourth letter alone decides the bank: FMEX is the extended one, FMEM the normal one.
    int bank = std::strlen(word) >= 4 && (word[3] == 'X' || word[3] == 'x') ? 1 : 0;
    char *name = cut_last(path, '/');
    if (!name || !name[0])
        return -4;
    char *host_folder = cut_last(path, '/');
    if (!host_folder)
        return -5;
    if (strncasecmp(host_folder, "SWR", 3) != 0)
        return -6;
    int host = file_host_code(host_folder);
    if (host < 0)
        return -6;

    int ancillary = 0;
    char want[8];
    ktr_strncpy(want, ext, sizeof want);
    if (!strcasecmp(want, "SFA")) {
        ancillary = 1;
        ktr_strncpy(want, "SFM", sizeof want);
    }
    int group = -1, column = -1;
    // The first region that matches wins; the inner break leaves the columns and the group < 0
    // test ends the outer loop.
    for (int g = 0; g < 8 && group < 0; g++)
        for (int c = 0; c < 12; c++) {
            const char *r = PaneRegion_GetGrpFIRegion(FMEM_ROW, g, c), *e = PaneRegion_GetGrpFIExt(FMEM_ROW, g, c);
            if (r && e && !strcasecmp(r, "FMEM") && !strcasecmp(e, want)) {
                group = g;
                column = c;
                break;
            }
        }
    if (group < 0)
        return -7;
    int id = PaneRegion_GetGrpID(FMEM_ROW, group, column);
    // For these group IDs the switcher index is added to the column found: column 2 with index 1
    // becomes 3.
    if (id >= 896 && id <= 1023)
        column += host & 0xFF;

    // The number: the digits after the four letters of the bank word, one
    // "_" skipped; nothing else and nothing beyond the largest bank.
    const char *digits = std::strlen(word) >= 4 ? word + 4 : "";
    if (*digits == '_')
        digits++;
    size_t nd = std::strlen(digits);
    // At most five digits are let through, so the sum below cannot overflow an int.
    if (nd == 0 || nd > 5 || std::strspn(digits, "0123456789") != nd)
        return -8;
    int number = 0;
    for (size_t k = 0; k < nd; k++)
        number = number * 10 + (digits[k] - '0');
    if (number < 1 || number > FMEM_REG_LIMIT)
        return -8;

    *info = FmemFileInfo{};
    // The record is written only after every check has passed, so a failed call leaves the
    // caller's record as it was.
    info->number = number - 1;
    info->group = group;
    info->column = column;
    info->host = host;
    info->bank = bank;
    info->ancillary = ancillary;
    ktr_strncpy(info->name, name, FMEM_NAME_LEN + 1);
    return 0;
}

int find_tly(const char *path, const char *date, int side)
{
    if (!path || !valid_side(side))
        return -1;
    // This check comes before any message that prints the path, so control characters in a listed
    // name do not reach the log.
    if (!listed_name_safe(path)) {
        Log_Output(3, LOGMOD_PAGES, "frame-memory list: a listed name with a comma or control character is left out");
        return -1;
    }
    char buf[512];
    // name2info cuts up its input, so it gets a copy, without the "MYHOST:" prefix of 7
    // characters. The original stays whole for the message below.
    ktr_strncpy(buf, std::strncmp(path, "MYHOST:", 7) ? path : path + 7, sizeof buf);
    FmemFileInfo f{};
    int r = name2info(buf, &f);
    if (r < 0) {
        Log_Output(3, LOGMOD_PAGES, "frame-memory list: %s not listed (%d)", path, r);
        return -1;
    }
    return found_merge(ListBase[side], f, date);
}

// The found list stays sorted by the name without its letter: the entries
// of one name lie together, found and placed by halving.
int found_merge(std::vector<FmemFoundEntry> &base, const FmemFileInfo &f, const char *date)
{
    // Skipping the letter assumes a name that is not empty; name2info refuses empty ones.
    const char *wanted = f.name + 1;
    auto key = [](const FmemFoundEntry &e) { return e.name + (e.name[0] ? 1 : 0); };
    auto first = std::lower_bound(base.begin(), base.end(), wanted, [&](const FmemFoundEntry &e, const char *k) {
        return std::strcmp(key(e), k) < 0;
    });
    // Several entries can share a name, so each is offered the file in turn. When none has room,
    // the file gets an entry of its own, and these extra entries are what the duplicate checks
    // count.
    for (auto it = first; it != base.end() && same_name(it->name, f.name); ++it)
        if (take_into(*it, f, date))
            return 0;
    auto after = std::upper_bound(first, base.end(), wanted, [&](const char *k, const FmemFoundEntry &e) {
        return std::strcmp(k, key(e)) < 0;
    });
    // Inserting behind the equal names keeps them in order of arrival, but shifts later positions,
    // so index lists built earlier no longer fit.
    base.insert(after, entry_of(f, date));
    return 0;
}

void found_clear(int side)
{
    if (!valid_side(side))
        return;
    // The index lists go together with the found list, since their positions would otherwise point
    // into an empty vector.
    ListBase[side].clear();
    ListStill[side].clear();
    ListClip[side].clear();
    ListExtClip[side].clear();
    ListAll[side].clear();
}

int find_end_tly(int side)
{
    // A listing without a usable file ends here: the side is reset through type_init and the
    // result is -1.
    if (index_build(side) < 0) {
        if (valid_side(side))
            type_init(side);
        return -1;
    }
    list_type_init(side);
    return 0;
}

int index_build(int side)
{
    if (!valid_side(side))
        return -1;
    // Cleared before the test for an empty found list, so a failed build leaves no old positions
    // behind.
    ListStill[side].clear();
    ListClip[side].clear();
    ListExtClip[side].clear();
    ListAll[side].clear();
    const std::vector<FmemFoundEntry> &base = ListBase[side];
    if (base.empty())
        return -1;
    build_clips(side, 0, KIND_CLIP, ListClip[side]);
    build_clips(side, 1, KIND_EXTCLIP, ListExtClip[side]);
    int n = static_cast<int>(base.size());
    for (int k = 0; k < n; k++)
        if (base[k].bank == 0) {
            ListStill[side].push_back({k, 1, KIND_STILL});
            ListAll[side].push_back({k, 1, KIND_STILL});
        }
    // A second pass puts the other bank's entries after all normal ones: banks 0, 1, 0 at
    // positions 0, 1, 2 give the order 0, 2, 1.
    for (int k = 0; k < n; k++)
        if (base[k].bank != 0)
            ListAll[side].push_back({k, 1, KIND_STILL});
    return 0;
}

int get_regfile_empty(int side, int start, int bank, int second)
{
    if (!valid_side(side))
        return -1;
    // Never a number outside the bank, even for a side without files.
    if (start < 0)
        start = 0;
    if (start >= SYS_FmemRegMax)
        return -1;
    const std::vector<FmemFoundEntry> &base = ListBase[side];
    if (base.empty())
        return start;
    for (int i = start; i < SYS_FmemRegMax; i++) {
        bool used = false;
        for (const FmemFoundEntry &e : base) {
            const FmemFoundFiles *f = second ? e.second.get() : &e;
            // A number counts as used by either channel, but only within the same bank. A channel
            // at -1 never matches because i starts at 0 or above. With 3 and 4 taken, a start of 3
            // returns 5.
            if (f && f->bank == bank && (f->main == i || f->sub == i)) {
                used = true;
                break;
            }
        }
        if (!used)
            return i;
    }
    return -1;
}

int get_stillfile_multi(int side, int first_row, int rows, const char *name, const int sw[2])
{
    if (!valid_side(side) || !sw)
        return 1;
    // The bank is checked again for each file, as a row's second part carries a bank of its own.
    return still_multi(side, ListStill[side], first_row, rows, name, sw, true);
}

int get_allfile_multi(int side, int first_row, int rows, const char *name, const int sw[2])
{
    if (!valid_side(side) || !sw)
        return 1;
    // Both banks count here, so one name in the normal and in the extended bank is a duplicate.
    return still_multi(side, ListAll[side], first_row, rows, name, sw, false);
}

int get_clipfile_multi(int side, int bank, int first_entry, const char *name, const int sw[2])
{
    if (!valid_side(side) || !sw || !name)
        return 1;
    const std::vector<FmemFoundEntry> &base = ListBase[side];
    const std::vector<FmemIndexEntry> &clips = bank ? ListExtClip[side] : ListClip[side];
    // first_entry is a position in the found list, as stored in an index entry, not a row of the
    // clip list.
    if (base.empty() || clips.empty() || first_entry < 0 || first_entry >= static_cast<int>(base.size()))
        return 1;
    int end = static_cast<int>(base.size());
    for (size_t c = 0; c < clips.size(); c++)
        if (clips[c].first == first_entry) {
            // The next clip's start bounds the scan: with clips starting at 0, 4 and 9, a
            // first_entry of 4 covers 4 to 8. The last clip runs to the end of the found list.
            if (c + 1 < clips.size())
                end = clips[c + 1].first;
            break;
        }
    int count[2] = {0, 0};
    for (int k = first_entry; k < end && k < static_cast<int>(base.size()); k++) {
        // Names are compared with their channel letter here, unlike in the still check, so the two
        // halves of a pair are not duplicates of each other.
        if (sw[0] && base[k].bank == bank && !std::strcmp(base[k].name, name))
            count[0]++;
        const FmemFoundFiles *s = base[k].second.get();
        if (sw[1] && s && s->bank == bank && !std::strcmp(s->name, name))
            count[1]++;
    }
    return count[0] > 1 || count[1] > 1 ? 1 : 0;
}

const char *is_stillfile_exist(const char *name)
{
    if (!name)
        return nullptr;
    int n = FMCtrl_GetStillNum();
    for (int k = 0; k < n; k++) {
        const char *still = FMCtrl_GetStillName(k);
        if (still && !std::strcmp(still, name)) {
            StillEntry *e = FMCtrl_GetStill(k);
            // Null also comes back when the name is found but its still entry is not, so null
            // alone does not prove that the name is free.
            return e ? FMCtrl_GetFolderName2(e->folder) : nullptr;
        }
    }
    return nullptr;
}

const char *is_clipfile_exist(const char *name)
{
    if (!name)
        return nullptr;
    int n = FMCtrl_GetStillNum();
    for (int k = 0; k < n; k++) {
        const char *still = FMCtrl_GetStillName(k);
        if (!still)
            continue;
        char reg[12], clip[16];
        // Names from the model have no channel letter, while clip_name_of is otherwise given names
        // that have one, so an M is put in front.
        std::snprintf(reg, sizeof reg, "M%s", still);
        clip_name_of(reg, clip, sizeof clip);
        // The first still that belongs to the clip decides which folder is returned.
        if (clip[0] && !std::strcmp(clip, name)) {
            StillEntry *e = FMCtrl_GetStill(k);
            return e ? FMCtrl_GetFolderName2(e->folder) : nullptr;
        }
    }
    return nullptr;
}

void names_Reset()
{
    for (int side = 0; side < 3; side++)
        found_clear(side);
    std::snprintf(FolA, sizeof FolA, "DEFAULT");
    std::snprintf(FolB, sizeof FolB, "DEFAULT");
    std::snprintf(FolC, sizeof FolC, "DEFAULT");
}

} // namespace fmem
