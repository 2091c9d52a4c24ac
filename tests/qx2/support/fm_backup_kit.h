// The frame memory backups the backup/restore tests lay on the panel disk,
// for either generation: the control table (48 bytes of header, then 13
// bytes a register: name, and a stored flag last), the newer generation's
// folder table, and the switchers the backups belong to.
#pragma once

#include "qx2/framemem/pc_fm2_backup.h"
#include "qx2/runtime/sysconf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace fm_backup_kit {

// A control table file with `table` bytes after the header (the
// generation's table size), the registers (numbered from 1) stored under
// their names; cut to `size` bytes when size is not 0.
inline std::string ctrl_file(const std::map<int, std::string> &stored, size_t table, size_t size = 0)
{
    std::string f(fmbackup::kTableOffset + table, '\0');
    for (const auto &[reg, name] : stored) {
        size_t at = fmbackup::kTableOffset + 4 + 13 * static_cast<size_t>(reg - 1);
        std::memcpy(&f[at], name.data(), std::min<size_t>(name.size(), 9));
        f[at + 12] = 1;
    }
    if (size)
        f.resize(size);
    return f;
}

// A folder table file: the names of folders 1-11 and each register's
// folder id; cut to `size` bytes when size is not 0.
inline std::string folder_file(const std::map<int, std::string> &names, const std::map<int, int> &reg_folder,
                               size_t size = 0)
{
    std::string f(fmbackup::kTableOffset + fmbackup::kFolderSize, '\0');
    for (const auto &[id, name] : names)
        std::memcpy(&f[fmbackup::kTableOffset + 16 + 8 * static_cast<size_t>(id)], name.data(),
                    std::min<size_t>(name.size(), 8));
    for (const auto &[reg, id] : reg_folder)
        f[fmbackup::kTableOffset + 112 + static_cast<size_t>(reg - 1)] = static_cast<char>(id);
    if (size)
        f.resize(size);
    return f;
}

// Switcher i + 1 of the system and of this panel, with its host name.
inline void switcher(int i, const char *host)
{
    DevRecord &d = DEV_Swr[i];
    std::snprintf(d.name, sizeof d.name, "SWR%d", i + 1);
    std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
    SYS_SwrMax = std::max(SYS_SwrMax, i + 1);
    DEV_MySwr[i] = &d;
    SYS_MySwrMax = std::max(SYS_MySwrMax, i + 1);
}

} // namespace fm_backup_kit
