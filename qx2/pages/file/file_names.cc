// The register-file name rule, both directions.
#include "qx2/pages/file/file_names.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

// Builds the path of a register file from its row, region, host and number, and reads such a path
// back into those fields. Both directions rest on the same region tables, the same index-to-number
// rule and the same host folder names, so a change to one side needs its counterpart in the other.
// Functions that take a row work on that row, while info2name and name2info use whatever row
// RegionGrp holds at the time of the call. Menu macro files have a builder of their own, fixed to
// row 33. Helpers that return text in a static buffer overwrite it at their next call.
int RegionGrp = 0;

// 1 where the files of a row lie one folder deeper, in a folder named after the region.
// info2name_row adds that level and name2info_row skips it by this same table, so a wrong entry
// makes the reader take the region folder for the host folder.
const int RegionDirExist[41] = {
    0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0-19
    0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,                         // 20-31
    0, 0, 1, 1, 1, 1, 1, 0, 0,                                  // 32-40
};

// Register count of each row. The 0 of row 23 is not its real count: file_list_rows takes that
// from SYS_FmemRegMax at run time.
const int RegisterNum[41] = {
    1,  1,  1,  1,  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 10, 10, 4, // 0-19
    99, 250, 1, 0,  1,  1,  99, 99, 99, 99, 10, 10,                             // 20-31
    0,  99, 250, 250, 99, 99, 99, 0, 99,                                         // 32-40
};

// Runs parallel to FileStorePullDownId: the same position in both arrays means the same store.
const char *const FileStoreCaption[4] = {"Register", "HDD", "Memory\nCard", "Network"};
const int FileStorePullDownId[4] = {256, 512, 768, 1024};

namespace {

// Appends src to buffer, the whole cut at size.
void append(char *buffer, size_t size, const char *src)
{
    // The buffer must already hold a terminated string, which is why the builders set buffer[0] to
    // 0 before their first append. Text that does not fit is cut without any sign to the caller.
    size_t n = std::strlen(buffer);
    if (!src || n + 1 >= size)
        return;
    size_t k = 0;
    for (; src[k] && n + k + 1 < size; k++)
        buffer[n + k] = src[k];
    buffer[n + k] = 0;
}

// The first n characters of src.
void append_n(char *buffer, size_t size, const char *src, size_t n)
{
    // The piece goes through a local copy, so at most 63 characters are taken however large n is.
    char part[64];
    if (n >= sizeof part)
        n = sizeof part - 1;
    size_t k = 0;
    for (; k < n && src[k]; k++)
        part[k] = src[k];
    part[k] = 0;
    append(buffer, size, part);
}

bool row_valid(int row) { return row >= 0 && row < 41; }

DevRecord *device_of(char owner, int index)
{
    // The index comes from the low byte of a host code and may be anything up to 255, so it is
    // checked against 8 here and against the number of devices present below. The entry itself can
    // still be null, and callers must test for that.
    if (index < 0 || index >= 8)
        return nullptr;
    switch (owner) {
    case 'P':
        return index < SYS_MyPnlMax ? DEV_MyPnl[index] : nullptr;
    case 'S':
        return index < SYS_MySwrMax ? DEV_MySwr[index] : nullptr;
    case 'D':
        return index < SYS_MyVqeMax ? DEV_MyVqe[index] : nullptr;
    default:
        return nullptr;
    }
}

// The region text of a cell, in dual-processor dual-link operation the
// effects-processor group's text of column (column mod 2).
const char *region_of(int row, int group, int column)
{
    return isDualProc_DualLink() ? PaneRegion_GetGrpFIRegion_DualProc(row, group, column)
                                 : PaneRegion_GetGrpFIRegion(row, group, column);
}

// My switcher (or effects processor) named by a host folder: "xxx000" and a
// device part (index), or a whole host name (index + 256); -1 none.
int host_in(DevRecord *const *devs, int max, const char *folder)
{
    if (max > 8)
        max = 8;
    // A folder with 000 in its fourth to sixth characters is the generic form, compared only from
    // the seventh character on: SWR000AB matches a switcher called SWR012AB. Such a folder is
    // never tried as a whole host name, so the result stays below FILE_HOST_SPECIFIC.
    if (std::strlen(folder) >= 6 && !std::strncmp(folder + 3, "000", 3)) {
        for (int i = 0; i < max; i++)
            if (devs[i] && std::strlen(devs[i]->hostname) >= 6 && !strcasecmp(devs[i]->hostname + 6, folder + 6))
                return i;
        return -1;
    }
    for (int i = 0; i < max; i++)
        if (devs[i] && !strcasecmp(devs[i]->hostname, folder))
            return i + FILE_HOST_SPECIFIC;
    return -1;
}

// Cuts `s` at its last `c`: the text after it, null when there is none.
char *cut_last(char *s, char c)
{
    // Writes a terminator over the separator, so each call shortens s and the next call works on
    // what is left.
    char *p = std::strrchr(s, c);
    if (!p)
        return nullptr;
    *p = 0;
    return p + 1;
}

// Effects-processor role of device d: 1 for 1, 2 for 2, 3 for 1S, 4 for
// 2S, 0 none.
int vqe_role(int d)
{
    // The first match wins, so the order of the tests decides when two of these settings hold the
    // same device.
    if (d == SYS_MyVqe1)
        return 1;
    if (d == SYS_MyVqe2)
        return 2;
    if (d == SYS_MyVqe1S)
        return 3;
    if (d == SYS_MyVqe2S)
        return 4;
    return 0;
}

} // namespace

int file_host_code(const char *folder)
{
    // The control processor gives 0, the same code as the first switcher or effects processor in
    // generic form. The code alone therefore does not tell the kind of device; the extension's
    // first letter does.
    if (!folder)
        return -1;
    if (!strcasecmp(folder, "CTRLCPU"))
        return 0;
    if (!strncasecmp(folder, "SWR", 3))
        return host_in(DEV_MySwr, SYS_MySwrMax, folder);
    if (!strncasecmp(folder, "VQE", 3))
        return host_in(DEV_MyVqe, SYS_MyVqeMax, folder);
    return -1;
}

int file_number_of_index(int row, int index)
{
    // The rows with an offset share one numbering in blocks of a hundred: index 4 is number 105 in
    // row 8, 205 in row 10 and 305 in row 12. file_index_of_number must undo exactly these cases.
    switch (row) {
    case 0: case 1: case 2: case 3: case 22: case 40:
        return index;
    case 8: case 9: case 36:
        return index + 101;
    case 10: case 11: case 37:
        return index + 201;
    case 12: case 38:
        return index + 301;
    default:
        return index + 1;
    }
}

int file_index_of_number(int row, int number)
{
    // An offset row accepts 99 numbers: in row 8, 101 gives 0, 199 gives 98, and 100 or 200 gives
    // -100. These block codes reach the caller of name2info_row unchanged. In the default rows
    // number 0 gives -1, which that caller turns into -8.
    switch (row) {
    case 0: case 1: case 2: case 3: case 22: case 40:
        return number;
    case 8: case 9: case 36:
        return (number >= 101 && number - 101 < 99) ? number - 101 : -100;
    case 10: case 11: case 37:
        return (number >= 201 && number - 201 < 99) ? number - 201 : -200;
    case 12: case 38:
        return (number >= 301 && number - 301 < 99) ? number - 301 : -300;
    default:
        return number - 1;
    }
}

int file_number_digits(const char *ext, int store, int number)
{
    if (!ext)
        return 4;
    if (!std::strcmp(ext, "SKS"))
        return 2;
    if (!std::strcmp(ext, "SWS") || !std::strcmp(ext, "SDS") || !std::strcmp(ext, "SSS") || !std::strcmp(ext, "SKF"))
        return 3;
    // The result is a minimum width, as it feeds a zero-padded print: a number above 999 still
    // appears whole with width 3. The 4 also switches info2name_row to the form without an
    // underscore.
    if (!std::strcmp(ext, "SFM"))
        return (store == STORE_REGISTER && SYS_FmemV6 && number > 999) ? 4 : 3;
    return 4;
}

int file_store_host(char owner, int host, char *out, size_t size)
{
    if (!out || size == 0)
        return -1;
    out[0] = 0;
    if (owner == 'P') {
        append(out, size, "CTRLCPU");
        return 0;
    }
    if (owner != 'S' && owner != 'D')
        return -1;
    // Only the low byte picks the device; the part from FILE_HOST_SPECIFIC up only chooses between
    // the whole host name and the generic folder.
    DevRecord *dev = device_of(owner, host & 0xFF);
    if (!dev)
        return -1;
    if (host >= FILE_HOST_SPECIFIC) {
        append(out, size, dev->hostname);
        return 0;
    }
    append(out, size, owner == 'S' ? "SWR000" : "VQE000");
    append(out, size, std::strlen(dev->hostname) >= 6 ? dev->hostname + 6 : "");
    return 0;
}

// Register names have the form host:region_number.ext. Store names have the form root, directory,
// category, host, region folder where the row has one, then name.region_number.ext. The text is
// built from left to right, so after -1 the buffer may already hold the beginning of a path;
// callers must test the result and not the buffer.
int info2name_row(int row, const RegisterFileInfo *info, char *buffer, int store, const char *directory, size_t size)
{
    if (!buffer || size == 0)
        return -1;
    buffer[0] = 0;
    if (!info || !row_valid(row))
        return -1;
    const char *category = PaneRegion_GetGrpCategoryStr(row);
    char dir[16];
    ktr_strncpy(dir, directory ? directory : "", sizeof dir);
    switch (store) {
    case STORE_HDD:
        append(buffer, size, "MYHOST:");
        append(buffer, size, GL_RegistDataPath);
        append(buffer, size, "user/root/");
        break;
    case STORE_CARD:
        append(buffer, size, "MYHOST:");
        append(buffer, size, GL_ImportDataPath);
        break;
    case STORE_NETWORK:
        append(buffer, size, "MYHOST:/var/nfs/user/root/");
        break;
    default:
        break;
    }
    if (store != STORE_REGISTER) {
        append(buffer, size, dir);
        append(buffer, size, "/");
        append(buffer, size, category ? category : "");
        append(buffer, size, "/");
    }
    // The first letter of the extension decides which device table the host index refers to: P for
    // panels, S for switchers, D for effects processors.
    const char *ext = PaneRegion_GetGrpFIExt(row, info->group, info->column);
    if (!ext || (ext[0] != 'P' && ext[0] != 'S' && ext[0] != 'D'))
        return -1;
    if (store == STORE_REGISTER) {
        DevRecord *dev = device_of(ext[0], info->host & 0xFF);
        if (!dev)
            return -1;
        append(buffer, size, dev->hostname);
        append(buffer, size, ":");
    } else {
        char host[16];
        if (file_store_host(ext[0], info->host, host, sizeof host) < 0)
            return -1;
        append(buffer, size, host);
        append(buffer, size, "/");
    }
    const char *region = region_of(row, info->group, info->column);
    if (!region)
        region = "";
    if (store != STORE_REGISTER) {
        if (RegionDirExist[row]) {
            // The folder takes the region only up to its first underscore, so regions that differ
            // after it share one folder. The file name further down carries the region whole.
            const char *u = std::strchr(region, '_');
            append_n(buffer, size, region, u ? static_cast<size_t>(u - region) : std::strlen(region));
            append(buffer, size, "/");
        }
        char name[32];
        // Row 23 keeps display names in info, so the file form with its leading S or M is restored
        // here. The copy is needed because the helper returns its static buffer and the card step
        // changes the name in place.
        ktr_strncpy(name, row == 23 ? dispname2fname(info->name) : info->name, 16);
        if (store == STORE_CARD)
            StrFatFileName(name);
        append(buffer, size, name);
        append(buffer, size, ".");
    }
    append(buffer, size, region);
    int number = file_number_of_index(row, info->number);
    int digits = file_number_digits(ext, store, number);
    bool sfm_exception = !std::strcmp(ext, "SFM") && digits == 4;
    char tail[32];
    // With extension SWS, number 7 gives _007.SWS. A register SFM number of 1000 with four digits
    // gives 1000.SFM directly after the region.
    std::snprintf(tail, sizeof tail, "%s%0*d.%s", sfm_exception ? "" : "_", digits, number, ext);
    append(buffer, size, tail);
    return 0;
}

int name2info_row(int row, char *path, RegisterFileInfo *info)
{
    if (!path || !info || !row_valid(row))
        return -1;
    char *ext = cut_last(path, '.');
    if (!ext)
        return -1;
    char *number_text = cut_last(path, '_');
    if (!number_text)
        return -2;
    char *region = cut_last(path, '.');
    if (!region)
        return -3;
    char *name = cut_last(path, '/');
    if (!name)
        return -4;
    char *host_folder = cut_last(path, '/');
    if (!host_folder)
        return -5;
    if (RegionDirExist[row]) {
        // The first cut gave the region folder, which is dropped without being compared with the
        // region in the file name; the next cut gives the host folder.
        host_folder = cut_last(path, '/');
        if (!host_folder)
            return -5;
    }

    int host = file_host_code(host_folder);
    if (host < 0)
        return -6;

    int group = -1, column = -1;
    // The lowest group and column with this region and extension is taken. Where several devices
    // share the same texts, this is only the base column, and the id ranges below move it to the
    // column of the device named by the host folder.
    for (int g = 0; g < 8 && group < 0; g++)
        for (int c = 0; c < 12; c++) {
            const char *r = PaneRegion_GetGrpFIRegion(row, g, c), *e = PaneRegion_GetGrpFIExt(row, g, c);
            if (r && e && !strcasecmp(r, region) && !strcasecmp(e, ext)) {
                group = g;
                column = c;
                break;
            }
        }
    if (group < 0)
        return -7;
    int id = PaneRegion_GetGrpID(row, group, column);
    const char *group_name = PaneRegion_GetGrpName(row, group);
    // The device groups get their ids from the region pane at run time: a
    // cell of theirs counts as a device column before that too.
    bool device_group = id == 0 && group_name && (!std::strcmp(group_name, "SWR") || !std::strcmp(group_name, "VQE"));
    int d = host & 0xFF, role = vqe_role(d);
    if ((id >= 896 && id <= 1023) || (id >= 1152 && id <= 1279) || device_group) {
        // A frame-converter setup stands in column (switcher count + d),
        // whichever switchers before it have one.
        int nswr = SYS_MySwrMax < 0 ? 0 : (SYS_MySwrMax > 8 ? 8 : SYS_MySwrMax);
        // Setting the column outright keeps the result independent of where the search stopped:
        // with 3 switchers, device 1 always lands in column 4.
        if (row == 0 && group == 0 && column >= nswr)
            column = nswr + d;
        else
            column += d;
    } else if (id >= 288 && id <= 295) {
        if (isDualProc_DualLink()) {
            if (id >= 290)
                return -10;
            // Each effects processor takes two columns in dual-link operation, so roles 1 to 4
            // start at offsets 0, 2, 4 and 6.
            column += role == 2 ? 2 : role == 3 ? 4 : role == 4 ? 6 : 0;
        } else {
            if (GL_VqeModel[0] == 5 && host < FILE_HOST_SPECIFIC && (id == 290 || id == 291) && (role == 1 || role == 3))
                return -9;
            // Outside dual-link operation, roles 2 and 4 use the columns four further on, while
            // roles 1 and 3 stay on the base column.
            if (role == 2 || role == 4)
                column += 4;
        }
    } else if (id == 1024 || id == 1025) {
        if (role == 2 || role == 4)
            column = 1;
    } else if (id >= 1792 && id <= 1795) {
        column += role == 2 ? 1 : role == 3 ? 2 : role == 4 ? 3 : 0;
    }

    // The number: decimal digits only.
    size_t digits = std::strlen(number_text);
    // The limit of six digits keeps the sum below one million, so it cannot overflow. strspn also
    // rejects signs and blanks.
    if (digits == 0 || digits > 6 || std::strspn(number_text, "0123456789") != digits)
        return -8;
    int number = 0;
    for (size_t k = 0; k < digits; k++)
        number = number * 10 + (number_text[k] - '0');
    int index = file_index_of_number(row, number);
    // Codes of -100 and below say which number block was missed and are passed on; the test must
    // come before the general one for negative values, which would hide them.
    if (index <= -100)
        return index;
    if (index < 0)
        return -8;

    info->number = index;
    info->group = group;
    info->column = column;
    info->host = host;
    info->lock = 0;
    ktr_strncpy(info->name, row == 23 ? fname2dispname(name) : name, sizeof info->name);
    return 0;
}

int info2name(const RegisterFileInfo *info, char *buffer, int store, const char *directory, size_t size)
{
    return info2name_row(RegionGrp, info, buffer, store, directory, size);
}

int name2info(char *path, RegisterFileInfo *info) { return name2info_row(RegionGrp, path, info); }

const char *fname2dispname(const char *fname)
{
    // The result lives in a static buffer, so it must be copied before the next call. SABC becomes
    // "ABC (S)"; with any other first letter that letter is simply dropped, so MABC becomes ABC.
    static char out[32];
    out[0] = 0;
    if (!fname || !fname[0])
        return out;
    if (fname[0] == 'S')
        std::snprintf(out, sizeof out, "%.26s (S)", fname + 1);
    else
        std::snprintf(out, sizeof out, "%.31s", fname + 1);
    return out;
}

const char *dispname2fname(const char *dispname)
{
    static char out[32];
    out[0] = 0;
    if (!dispname)
        return out;
    // Reverse of fname2dispname: "ABC (S)" becomes SABC and ABC becomes MABC. The text is cut at
    // the first " (S)", so anything after it is lost.
    const char *s = std::strstr(dispname, " (S)");
    if (s)
        std::snprintf(out, sizeof out, "S%.*s", static_cast<int>(s - dispname > 30 ? 30 : s - dispname), dispname);
    else
        std::snprintf(out, sizeof out, "M%.30s", dispname);
    return out;
}

const char *const InvalidDirName[25] = {
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "COM0", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT0", "LPT1",   "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

int file_dir_name_reserved(const char *name)
{
    if (!name)
        return 0;
    // Only the whole name counts, in any case of letters: con is reserved, CON1 is not.
    for (const char *n : InvalidDirName)
        if (!strcasecmp(name, n))
            return 1;
    return 0;
}

int file_list_rows(int row, int store)
{
    if (!row_valid(row))
        return 0;
    int count = row == 23 ? SYS_FmemRegMax : RegisterNum[row];
    if (store == STORE_REGISTER)
        return row == 40 ? 1 : count;
    // A store list can be longer than the register list: a row with one register shows 10 store
    // rows, one with 10 registers shows 99, and one with 250 stays at 250.
    if (count == 1)
        return 10;
    return count <= 98 ? 99 : count;
}

// Returns 0 in every case, so a missing info shows only as an empty buffer. For the register store
// the name is a temporary file, with index 0 giving mm_reg01.tmp; the directory and info's name
// are not used there.
int mm_info2name(const RegisterFileInfo *info, char *buffer, int store, const char *directory, size_t size)
{
    if (!buffer || size == 0)
        return 0;
    buffer[0] = 0;
    if (!info)
        return 0;
    char part[64];
    if (store == STORE_REGISTER) {
        std::snprintf(part, sizeof part, "mm_reg%02d.tmp", info->number + 1);
        append(buffer, size, "MYHOST:/var/tmp/MenuMacro/");
        append(buffer, size, part);
        return 0;
    }
    char dir[16];
    ktr_strncpy(dir, directory ? directory : "", sizeof dir);
    append(buffer, size, "MYHOST:");
    if (store == STORE_HDD) {
        append(buffer, size, GL_RegistDataPath);
        append(buffer, size, "user/root/");
    } else if (store == STORE_CARD) {
        // Any store value other than register, hard disk or card ends up on the network path.
        append(buffer, size, GL_ImportDataPath);
    } else {
        append(buffer, size, "/var/nfs/user/root/");
    }
    append(buffer, size, dir);
    append(buffer, size, "/");
    const char *category = PaneRegion_GetGrpCategoryStr(33);
    append(buffer, size, category ? category : "");
    append(buffer, size, "/CTRLCPU/");
    char name[16];
    ktr_strncpy(name, info->name, sizeof name);
    if (store == STORE_CARD)
        StrFatFileName(name);
    append(buffer, size, name);
    const char *region = PaneRegion_GetGrpFIRegion(33, 0, 0), *ext = PaneRegion_GetGrpFIExt(33, 0, 0);
    // Row 33 has no region folder and numbers from 1, so this tail follows the same pattern as
    // info2name_row, with index 0 written as 0001. The width is fixed at four instead of coming
    // from file_number_digits.
    std::snprintf(part, sizeof part, ".%s_%04d.%s", region ? region : "", info->number + 1, ext ? ext : "");
    append(buffer, size, part);
    return 0;
}
