// The readers of the frame-memory backup kept on the panel disk: the control
// and folder tables (any bytes as the file), the maps a restore builds from
// one or two control tables, the pair flags of the folder pass and the
// backup file names the search reports. A table shorter than its size must
// be refused; every map entry must be unmapped or a register whose name the
// other table holds; nothing may be read outside the images.
//
// Input: byte 0 chooses the form (bit 0: the bytes are the files as they
// are; else they are laid again and again over both table images, the
// second one reversed), the rest the bytes. A name of up to 16 bytes from
// the start also goes to the file-name reader.
#include "qx2/framemem/pc_fm2_backup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void fill(fmbackup::CtrlTable *t, const uint8_t *data, size_t n, bool reversed)
{
    std::memset(t->bytes, 0, sizeof t->bytes);
    if (n == 0)
        return;
    for (size_t k = 0; k < sizeof t->bytes; k++)
        t->bytes[k] = reversed ? data[n - 1 - k % n] : data[k % n];
}

void check_maps(const fmbackup::CtrlTable &t1, const fmbackup::CtrlTable &t2, const int32_t *m1, const int32_t *m2,
                bool dual)
{
    for (int i = 0; i < fmbackup::kEntries; i++) {
        if (m1[i] != fmbackup::kUnmapped && (m1[i] != i || !fmbackup::ctrl_stored(t1, i)))
            std::abort();
        if (!dual) {
            if (m2[i] != fmbackup::kUnmapped || (m1[i] == i) != (fmbackup::ctrl_stored(t1, i) == 1))
                std::abort();
            continue;
        }
        if (m2[i] == fmbackup::kUnmapped)
            continue;
        int32_t j = m2[i];
        if (j < 0 || j >= fmbackup::kEntries || !fmbackup::ctrl_stored(t1, j) || !fmbackup::ctrl_stored(t2, i))
            std::abort();
        char a[10], b[10];
        fmbackup::ctrl_name(t1, j, a);
        fmbackup::ctrl_name(t2, i, b);
        if (std::strncmp(a, b, 9) != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t form = data[0];
    data++;
    size--;
    static auto t1 = std::make_unique<fmbackup::CtrlTable>();
    static auto t2 = std::make_unique<fmbackup::CtrlTable>();
    static auto folders = std::make_unique<fmbackup::FolderTable>();
    static std::vector<int32_t> m1(fmbackup::kEntries), m2(fmbackup::kEntries);
    static std::vector<uint8_t> flags(fmbackup::kEntries);

    bool dual = (form & 2) != 0;
    if (form & 1) {
        int r1 = fmbackup::ctrl_table_from(data, size, t1.get());
        int r2 = fmbackup::ctrl_table_from(data, size / 2, t2.get());
        int rf = fmbackup::folder_table_from(data, size, folders.get());
        if ((r1 == 0) != (size >= fmbackup::kTableOffset + fmbackup::kCtrlSize) ||
            (rf == 0) != (size >= fmbackup::kTableOffset + fmbackup::kFolderSize))
            std::abort();
        // A refused table is empty.
        if (r2 < 0 && std::any_of(t2->bytes, t2->bytes + sizeof t2->bytes, [](uint8_t b) { return b != 0; }))
            std::abort();
    } else {
        fill(t1.get(), data, size, false);
        fill(t2.get(), data, size, true);
        std::memset(folders->bytes, 0, sizeof folders->bytes);
        std::memcpy(folders->bytes, data, std::min(size, sizeof folders->bytes));
    }
    std::fill(m2.begin(), m2.end(), fmbackup::kUnmapped);
    if (dual)
        fmbackup::build_dual(*t1, *t2, m1.data(), m2.data());
    else
        fmbackup::build_single(*t1, m1.data());
    check_maps(*t1, *t2, m1.data(), m2.data(), dual);
    fmbackup::pair_flags(*t1, m1.data(), flags.data());
    for (int i = 0; i < fmbackup::kEntries; i++) {
        if (flags[static_cast<size_t>(i)] > 1 || (flags[static_cast<size_t>(i)] && m1[static_cast<size_t>(i)] == fmbackup::kUnmapped))
            std::abort();
        char name[10];
        fmbackup::ctrl_name(*t1, i, name);
        if (std::strlen(name) > 9)
            std::abort();
        fmbackup::safe_name(name);
        if (fmbackup::folder_of(*folders, i) > 255)
            std::abort();
    }
    for (int f = 0; f < fmbackup::kFolders; f++) {
        char name[9];
        fmbackup::folder_name(*folders, f, name);
        if (std::strlen(name) > 8)
            std::abort();
    }
    std::string file(reinterpret_cast<const char *>(data), std::min<size_t>(size, 16));
    int bank = -1, number = -1;
    if (fmbackup::parse_backup_name(file.c_str(), &bank, &number) == 0 &&
        (bank < 0 || bank > 1 || number < 1 || number > fmbackup::kEntries))
        std::abort();
    return 0;
}
