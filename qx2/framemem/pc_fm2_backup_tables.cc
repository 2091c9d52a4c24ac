// The readers of the frame-memory backup kept on the panel disk: control
// and folder table images, the restore maps built from one or two control
// tables, the pair flags of the folder pass and the backup file names.
#include "qx2/framemem/pc_fm2_backup.h"

#include "common/panel_env.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

namespace fmbackup {

namespace {

// Turns backup files from the panel disk into fixed-size table images and works out from them
// which registers a restore touches. A read loads no more bytes than the table needs and clears
// the image first, so a failed read leaves an image in which no register is stored. The accessors
// check their index before they compute a byte offset, and the map builders and pair flags get
// names and stored marks through them. Nothing is kept between calls: the caller owns the images,
// maps and flags, and maps and flags need room for kEntries elements.
bool read_whole(const char *board_path, std::vector<uint8_t> *out, size_t limit)
{
    char real[512];
    FILE *f = std::fopen(panel_path(board_path, real, sizeof real), "rb");
    if (!f)
        return false;
    out->resize(limit);
    size_t n = std::fread(out->data(), 1, limit, f);
    out->resize(n);
    std::fclose(f);
    return true;
}

// Compares two names as the maps do: the first 9 characters.
bool name_less(const char *a, const char *b) { return std::strncmp(a, b, 9) < 0; }

// The stored names of a table with their registers, sorted by name and
// then register, for the map builds.
struct Named {
    char name[10];
    int index;
};
std::vector<Named> stored_names(const CtrlTable &t)
{
    std::vector<Named> v;
    v.reserve(kEntries);
    for (int i = 0; i < kEntries; i++) {
        if (!ctrl_stored(t, i))
            continue;
        Named e;
        ctrl_name(t, i, e.name);
        e.index = i;
        v.push_back(e);
    }
    // Registers enter in rising order and the stable sort keeps that order among equal names,
    // which is what lets first_with return the lowest register.
    std::stable_sort(v.begin(), v.end(), [](const Named &a, const Named &b) { return name_less(a.name, b.name); });
    return v;
}
// The first (lowest) register holding the name, -1 when none.
int first_with(const std::vector<Named> &v, const char *name)
{
    auto it = std::lower_bound(v.begin(), v.end(), name,
                               [](const Named &e, const char *n) { return name_less(e.name, n); });
    // lower_bound stops at the first name that is not smaller, which may be a larger one, so
    // equality has to be tested as well.
    if (it == v.end() || std::strncmp(it->name, name, 9) != 0)
        return -1;
    return it->index;
}

} // namespace

int ctrl_table_from(const uint8_t *data, size_t n, CtrlTable *t, size_t size)
{
    std::memset(t->bytes, 0, kCtrlSize);
    // A size above the image is refused because the copy would run past it. With the default size
    // a file needs at least 48 + 73675 = 73723 bytes.
    if (!data || size > kCtrlSize || n < kTableOffset + size)
        return -1;
    std::memcpy(t->bytes, data + kTableOffset, size);
    return 0;
}

int folder_table_from(const uint8_t *data, size_t n, FolderTable *t)
{
    std::memset(t->bytes, 0, kFolderSize);
    if (!data || n < kTableOffset + kFolderSize)
        return -1;
    std::memcpy(t->bytes, data + kTableOffset, kFolderSize);
    return 0;
}

int ctrl_table_read(const char *board_path, CtrlTable *t, size_t size)
{
    std::vector<uint8_t> data;
    std::memset(t->bytes, 0, kCtrlSize);
    if (size > kCtrlSize || !read_whole(board_path, &data, kTableOffset + size))
        return -1;
    return ctrl_table_from(data.data(), data.size(), t, size) < 0 ? -2 : 0;
}

int folder_table_read(const char *board_path, FolderTable *t)
{
    std::vector<uint8_t> data;
    std::memset(t->bytes, 0, kFolderSize);
    if (!read_whole(board_path, &data, kTableOffset + kFolderSize))
        return -1;
    return folder_table_from(data.data(), data.size(), t) < 0 ? -2 : 0;
}

int ctrl_stored(const CtrlTable &t, int i)
{
    if (i < 0 || i >= kEntries)
        return 0;
    // Entries of 13 bytes follow a 4-byte start, with the stored mark in their last byte: entry
    // 5666 has it at 4 + 73658 + 12 = 73674, the final byte of the image. Behind a shorter
    // first-generation table the bytes are 0, so those entries count as empty.
    return t.bytes[4 + 13 * static_cast<size_t>(i) + 12] == 1 ? 1 : 0;
}

void ctrl_name(const CtrlTable &t, int i, char out[10])
{
    out[0] = 0;
    if (i < 0 || i >= kEntries)
        return;
    const uint8_t *p = t.bytes + 4 + 13 * static_cast<size_t>(i);
    size_t k = 0;
    // A name that fills all 9 bytes has no terminator in the table, so the count bounds the scan
    // and the 0 is added in out.
    while (k < 9 && p[k])
        k++;
    std::memcpy(out, p, k);
    out[k] = 0;
}

void folder_name(const FolderTable &t, int f, char out[9])
{
    out[0] = 0;
    if (f < 0 || f >= kFolders)
        return;
    const uint8_t *p = t.bytes + 16 + 8 * static_cast<size_t>(f);
    size_t k = 0;
    while (k < 8 && p[k])
        k++;
    std::memcpy(out, p, k);
    out[k] = 0;
}

int folder_of(const FolderTable &t, int i)
{
    if (i < 0 || i >= kEntries)
        return 0;
    // The ids follow 12 names of 8 bytes that start at byte 16, hence 16 + 96 = 112. The byte is
    // not checked against kFolders; folder_name gives an empty name for an id of 12 or more.
    return t.bytes[112 + static_cast<size_t>(i)];
}

bool safe_name(const char *name)
{
    if (!name)
        return false;
    for (const char *p = name; *p; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c > 0x7e || std::strchr("/\\,#\"", c))
            return false;
    }
    return true;
}

void build_single(const CtrlTable &t1, int32_t *map1)
{
    for (int i = 0; i < kEntries; i++)
        map1[i] = ctrl_stored(t1, i) ? i : kUnmapped;
}

void build_dual(const CtrlTable &t1, const CtrlTable &t2, int32_t *map1, int32_t *map2)
{
    std::vector<Named> names1 = stored_names(t1), names2 = stored_names(t2);
    for (int i = 0; i < kEntries; i++) {
        map1[i] = kUnmapped;
        map2[i] = kUnmapped;
        char name[10];
        if (ctrl_stored(t1, i)) {
            ctrl_name(t1, i, name);
            if (first_with(names2, name) >= 0)
                map1[i] = i;
        }
        if (ctrl_stored(t2, i)) {
            ctrl_name(t2, i, name);
            // With "A" at registers 3 and 7 of table 1 and at 5 of table 2, map2[5] becomes 3,
            // while map1 keeps both 3 and 7.
            int j = first_with(names1, name);
            if (j >= 0)
                map2[i] = j;
        }
    }
}

int parse_backup_name(const char *file, int *bank, int *number)
{
    if (!file || std::strlen(file) < 12)
        return -1;
    int b;
    if (!std::strncmp(file, "FMEM", 4))
        b = 0;
    else if (!std::strncmp(file, "FMEX", 4))
        b = 1;
    else
        return -1;
    const char *p = file + 4;
    int digits = 4;
    if (*p == '_') {
        p++;
        digits = 3;
    }
    int r = 0;
    for (int k = 0; k < digits; k++) {
        if (p[k] < '0' || p[k] > '9')
            return -1;
        r = r * 10 + (p[k] - '0');
    }
    p += digits;
    if (strcasecmp(p, ".SFM") && strcasecmp(p, ".SFA"))
        return -1;
    // Each number has one accepted spelling: 7 is FMEM_007, and FMEM0007 is refused. The outputs
    // are written only after this last test.
    if ((digits == 3 && r < 1) || (digits == 4 && r < 1000) || r > kEntries)
        return -1;
    *bank = b;
    *number = r;
    return 0;
}

void pair_flags(const CtrlTable &t, const int32_t *map, uint8_t *flags)
{
    // Names from their second character, of the mapped registers, sorted.
    struct Tail {
        char tail[9];
        int index;
    };
    std::vector<Tail> v;
    for (int i = 0; i < kEntries; i++) {
        flags[i] = 0;
        if (map[i] == kUnmapped)
            continue;
        char name[10];
        ctrl_name(t, i, name);
        Tail e;
        // An empty name has no second character, so its own terminator serves as the tail.
        const char *tail = name[0] ? name + 1 : name;
        size_t k = 0;
        for (; k < 8 && tail[k]; k++)
            e.tail[k] = tail[k];
        e.tail[k] = 0;
        e.index = i;
        v.push_back(e);
    }
    std::sort(v.begin(), v.end(), [](const Tail &a, const Tail &b) { return std::strncmp(a.tail, b.tail, 8) < 0; });
    for (size_t k = 0; k < v.size(); k++) {
        // Sorting puts equal tails side by side, so comparing both neighbours is enough: "M0012"
        // and "S0012" share "0012" and both get 1.
        bool same = (k > 0 && !std::strncmp(v[k].tail, v[k - 1].tail, 8)) ||
                    (k + 1 < v.size() && !std::strncmp(v[k].tail, v[k + 1].tail, 8));
        flags[v[k].index] = same ? 1 : 0;
    }
}

} // namespace fmbackup
