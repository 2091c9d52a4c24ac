// The first frame-memory generation's control table kept on the panel disk
// (any bytes as the file), the restore maps built from one or two such
// tables and the still file names a restore's search reports. A table
// shorter than its 13316 bytes must be refused and leave an empty image;
// every map entry must be unmapped or a register below 1024 whose name the
// other table holds; nothing may be read outside the images.
//
// Input: byte 0 chooses the form (bit 0: two switchers), the rest is the
// first switcher's file; the second switcher's file is the same bytes from
// a third of the way on. Up to 16 bytes from the start also go to the file
// name reader.
#include "qx2/framemem/pc_fm2_backup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

bool empty_image(const fmbackup::CtrlTable &t)
{
    return std::all_of(t.bytes, t.bytes + sizeof t.bytes, [](uint8_t b) { return b == 0; });
}

void check_table(int r, size_t n, const fmbackup::CtrlTable &t)
{
    if ((r == 0) != (n >= fmbackup::kTableOffset + fmbackup::kFirstCtrlSize))
        std::abort();
    if (r < 0 && !empty_image(t))
        std::abort();
    // Nothing beyond the first generation's table is filled.
    for (size_t k = fmbackup::kFirstCtrlSize; k < sizeof t.bytes; k++)
        if (t.bytes[k])
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool dual = (data[0] & 1) != 0;
    data++;
    size--;
    static auto t1 = std::make_unique<fmbackup::CtrlTable>();
    static auto t2 = std::make_unique<fmbackup::CtrlTable>();
    static std::vector<int32_t> m1(fmbackup::kEntries), m2(fmbackup::kEntries);

    size_t skip = size / 3;
    int r1 = fmbackup::ctrl_table_from(data, size, t1.get(), fmbackup::kFirstCtrlSize);
    int r2 = fmbackup::ctrl_table_from(data + skip, size - skip, t2.get(), fmbackup::kFirstCtrlSize);
    check_table(r1, size, *t1);
    check_table(r2, size - skip, *t2);

    std::fill(m2.begin(), m2.end(), fmbackup::kUnmapped);
    if (dual)
        fmbackup::build_dual(*t1, *t2, m1.data(), m2.data());
    else
        fmbackup::build_single(*t1, m1.data());
    for (int i = 0; i < fmbackup::kEntries; i++) {
        int32_t a = m1[static_cast<size_t>(i)], b = m2[static_cast<size_t>(i)];
        if (i >= fmbackup::kFirstEntries && (a != fmbackup::kUnmapped || b != fmbackup::kUnmapped))
            std::abort();
        if (a != fmbackup::kUnmapped && (a != i || !fmbackup::ctrl_stored(*t1, i)))
            std::abort();
        if (b == fmbackup::kUnmapped)
            continue;
        if (!dual || b < 0 || b >= fmbackup::kFirstEntries || !fmbackup::ctrl_stored(*t1, b) ||
            !fmbackup::ctrl_stored(*t2, i))
            std::abort();
        char x[10], y[10];
        fmbackup::ctrl_name(*t1, b, x);
        fmbackup::ctrl_name(*t2, i, y);
        if (std::strlen(x) > 9 || std::strncmp(x, y, 9) != 0)
            std::abort();
    }
    std::string file(reinterpret_cast<const char *>(data), std::min<size_t>(size, 16));
    int r = fmbackup1::parse_first_backup_name(file.c_str());
    // The name ends at its first 0 byte.
    if (r != -1 && (r < 1 || r > 999 || std::strlen(file.c_str()) != 12 || file.compare(0, 5, "FMEM_") != 0))
        std::abort();
    return 0;
}
