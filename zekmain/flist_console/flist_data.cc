// File lists of disk recorders and frame memories: the list files the panel
// fills, the list in memory with its clip grouping and sort, and the names
// loaded on the devices.
#include "zekmain/flist_console/flist_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/panel_env.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// Keeps the file lists of the recorders and frame memories and the names loaded on them. Records
// from the panel are appended to a temporary list file, which a rename then turns into the list
// file. For display, that file is read into one allocated array inside FListDataCtrl, grouped into
// clips for a frame memory, and sorted. The order matters: the temporary file must be reset before
// records are appended, and flist_init_data_ctrl must set device and list type before a list is
// loaded. Loaded names follow a separate path into the two name tables, whose change bits
// flist_chk_chg_cur_name reads.
char VdcpCurName[FLIST_PORT_MAX][24];
uint32_t VdcpChgCurName;
char FmCurName[8][24];
uint8_t FmChgCurName;

namespace {

// LOGID_PGM_MAX means no device. Plain zeroing would leave id 0, which flist_chk_lgid accepts as a
// device.
FLIST_DATA_CTRL FListDataCtrl = [] {
    FLIST_DATA_CTRL c{};
    c.id = LOGID_PGM_MAX;
    c.same_list = LOGID_PGM_MAX;
    c.dial.mode = FLIST_DIAL_JOG;
    return c;
}();

constexpr int kVdcpDevType = 4;
constexpr int kPathMax = 512;

constexpr int kR1 = LOGID_R1, kP12 = LOGID_P12, kFm1 = LOGID_FM1, kFm8 = LOGID_FM8;
// Id 0 is refused: in panel messages recorder R arrives as LOGID_R1, and the dispatchers below
// turn it into LOGID_R.
bool is_vdcp_id(int id) { return id == kR1 || (id >= 1 && id <= kP12); }
bool is_fm_id(int id) { return id >= kFm1 && id <= kFm8; }
// R1-R4 count as R.
LOGID as_r(LOGID id) { return id >= LOGID_R1 && id <= LOGID_R4 ? LOGID(LOGID_R) : id; }

// Numbers in panel records are big-endian, so bytes 01 02 give 258. The list files hold them in
// host order instead.
uint16_t be16(const uint8_t *p) { return uint16_t(p[0] << 8 | p[1]); }
uint32_t be32(const uint8_t *p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The name cut at trailing blanks; the first character stays even when it is
// a blank.
void cut_blanks(char *name, size_t size)
{
    size_t n = strnlen(name, size);
    while (n > 1 && name[n - 1] == ' ')
        --n;
    // A name that fills the whole buffer gets no terminator. Bytes behind a new terminator keep
    // their old blanks, which a memcmp of the buffer still sees.
    if (n < size)
        name[n] = '\0';
}

std::string list_dir()
{
    return std::string(g_zek_data_dir) + g_zek_system_dir;
}
std::string vdcp_dir() { return list_dir() + g_zek_vdcp_list_dir; }
std::string fm_dir() { return list_dir() + g_zek_fm_list_dir; }
std::string vdcp_tmp_path() { return panel_path(vdcp_dir() + "VDCP_TMP_LIST"); }
std::string fm_path() { return panel_path(fm_dir() + "FM_LIST"); }
std::string fm_tmp_path() { return panel_path(fm_dir() + "FM_TMP_LIST"); }

// Empties a temporary list file and gives it a header with count 0.
int reset_tmp_file(const char *func, const std::string &path)
{
    // O_CREAT is needed on every update, because the rename that ends an update takes the
    // temporary file away.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_SYNC, 0664);
    if (fd < 0) {
        fprintf(stderr, "[%s]:open err (%s)\n", func, path.c_str());
        return -1;
    }
    int rc = 0;
    if (ftruncate(fd, 0) != 0) {
        fprintf(stderr, "[%s]:ftruncate err\n", func);
        rc = -1;
    } else {
        // append_record reads this count first; on a file without it the read comes up short and
        // the record is dropped.
        uint16_t cnt = 0;
        if (pwrite(fd, &cnt, sizeof cnt, 0) != static_cast<ssize_t>(sizeof cnt)) {
            fprintf(stderr, "[%s]:write err (size=%d)\n", func, int(sizeof cnt));
            rc = -1;
        }
    }
    close(fd);
    return rc;
}

// Appends one record: the header count n is read, the record written at
// 2 + n x size, and only then the header raised to n + 1.
void append_record(const char *func, const std::string &path, const void *rec, size_t size)
{
    // There is no O_CREAT here, so a record that arrives before the file was reset is reported and
    // dropped.
    int fd = open(path.c_str(), O_RDWR | O_SYNC);
    if (fd < 0) {
        fprintf(stderr, "[%s]:open err (%s)\n", func, path.c_str());
        return;
    }
    uint16_t cnt = 0;
    if (pread(fd, &cnt, sizeof cnt, 0) != static_cast<ssize_t>(sizeof cnt)) {
        fprintf(stderr, "[%s]:read err (fd=%d, read size=%d)\n", func, fd, int(sizeof cnt));
    } else if (cnt == 0xFFFF) {
        // A full count is refused, since 0xFFFF + 1 would wrap to 0 and the whole list would read
        // as empty.
        fprintf(stderr, "[%s]:lseek err (fd=%d, seek=%ld)\n", func, fd, long(2 + size * cnt));
    } else {
        // With one 30-byte record present, the next goes to 2 + 30 x 1 = 32.
        const off_t at = static_cast<off_t>(2 + size * cnt);
        if (pwrite(fd, rec, size, at) != static_cast<ssize_t>(size)) {
            fprintf(stderr, "write1 err (size=%d)\n", int(size));
        } else {
            // If the record write fails, the count stays as it was, so readers ignore the partial
            // record and the next append overwrites it.
            const uint16_t next = static_cast<uint16_t>(cnt + 1);
            if (pwrite(fd, &next, sizeof next, 0) != static_cast<ssize_t>(sizeof next))
                fprintf(stderr, "write2 err (size=%d)\n", int(sizeof next));
        }
    }
    close(fd);
}

// The temporary list replaces the list file. Both lie in the same folder,
// so a rename does what a forced move would, without a child process.
int move_file(const std::string &from, const std::string &to)
{
    // A rename within one file system is atomic: a reader that opens the path gets either the
    // whole old list or the whole new one.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        fprintf(stderr, "[%s]:rename err (%s)\n", "move_file", to.c_str());
        return -1;
    }
    return 0;
}

// Reads a list file's header and at most `max` records of `size` bytes into
// `buf` (allocated here, freed by the caller); the number of records read, 0
// for a missing, empty or unreadable file.
int read_list_file(const char *func, const std::string &path, size_t size, uint8_t **buf, uint16_t *header)
{
    *buf = nullptr;
    *header = 0;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        fprintf(stderr, "[%s]:fstat err (fd=%d)\n", func, fd);
        close(fd);
        return 0;
    }
    uint16_t cnt = 0;
    if (st.st_size < 2 || pread(fd, &cnt, sizeof cnt, 0) != static_cast<ssize_t>(sizeof cnt) || cnt == 0) {
        close(fd);
        return 0;
    }
    *header = cnt;
    *buf = static_cast<uint8_t *>(std::calloc(cnt, size));
    // The buffer is sized by the header, not by what can be read. It can therefore be allocated
    // even when 0 is returned, and the caller has to free it in that case too.
    if (!*buf) {
        fprintf(stderr, "[%s]:calloc err (cnt=%d, size=%d)\n", func, int(cnt), int(size));
        close(fd);
        return 0;
    }
    int got = 0;
    // Reading stops at the first short record, so the records returned are consecutive from the
    // start, and a file cut off early still yields its intact part.
    for (; got < cnt; ++got) {
        const ssize_t r = pread(fd, *buf + size * got, size, static_cast<off_t>(2 + size * got));
        if (r != static_cast<ssize_t>(size))
            break;
    }
    if (got < cnt)
        fprintf(stderr, "[%s]:argMaxCnt=%d, HeaderCnt=%d\n", func, int(cnt), got);
    close(fd);
    return got;
}

// Drops only the entries; type, mode, order and port stay. The null pointer makes the next display
// set-up read the list file again.
void free_list()
{
    std::free(FListDataCtrl.lst.pData);
    FListDataCtrl.lst.pData = nullptr;
    FListDataCtrl.lst.cnt = 0;
}

// True when entry a belongs before entry b in `order`.
bool before(const FLIST_DATA &a, const FLIST_DATA &b, int order)
{
    // The comparisons are strict, so equal entries are never exchanged for each other. Names
    // compare byte by byte, which puts upper case before lower case in ASCII.
    switch (order) {
    case FLIST_SRT_ORD_DESC:
        return a.no > b.no;
    case FLIST_SRT_ORD_A_Z:
        return std::strcmp(a.name, b.name) < 0;
    case FLIST_SRT_ORD_Z_A:
        return std::strcmp(a.name, b.name) > 0;
    default:
        return a.no < b.no;
    }
}

// Clip name of a frame-memory file: the name without its last four decimal
// digits; false when the name does not end so.
bool clip_name(const char *name, size_t size, char *out)
{
    const size_t n = strnlen(name, size);
    // "CLIP0012" gives "CLIP", while "CLIP12" is refused. A name of just four digits passes and
    // gives an empty clip name.
    if (n < 4)
        return false;
    for (size_t i = n - 4; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    std::memcpy(out, name, n - 4);
    out[n - 4] = '\0';
    return true;
}

// The frame-memory list grouped into clips.
void fm_rd_flist_clip_lst()
{
    static const char *func = "fm_rd_flist_clip_lst";
    uint8_t *raw = nullptr;
    uint16_t header = 0;
    // All frame memories share this one list file; the device open only decides which records are
    // skipped below.
    const int got = read_list_file(func, fm_path(), sizeof(FLIST_FM_DATA), &raw, &header);
    if (got == 0) {
        std::free(raw);
        return;
    }
    // Each record opens at most one clip, so the header count is enough room for the entries.
    FLIST_DATA *all = static_cast<FLIST_DATA *>(std::calloc(header, sizeof(FLIST_DATA)));
    if (!all) {
        fprintf(stderr, "[%s]:calloc err (file data cnt=%d, size=%d)\n", func, int(header), int(sizeof(FLIST_DATA)));
        std::free(raw);
        return;
    }
    const bool fm3_to_8 = FListDataCtrl.id >= LOGID_FM1 + 2 && FListDataCtrl.id <= LOGID_FM8;
    int entries = 0, complete = 0;
    for (int i = 0; i < got; ++i) {
        FLIST_FM_DATA rec;
        std::memcpy(&rec, raw + sizeof rec * i, sizeof rec);
        // For FM3 to FM8, records with bit 0x40 but without 0x20 are left out. FM1 and FM2 keep
        // them.
        if (fm3_to_8 && (rec.attr & 0x40) && !(rec.attr & 0x20))
            continue;
        char name[24] = {};
        if (!clip_name(rec.name, sizeof rec.name, name))
            continue;
        FLIST_DATA *e = nullptr;
        // Entries have distinct names, because a new one is added only when this search finds
        // none. At most one can match.
        for (int k = 0; k < entries; ++k)
            if (std::strcmp(all[k].name, name) == 0)
                e = &all[k];
        if (e) {
            // A record with bit 0 set only marks the clip with attribute bit 2 and adds no length.
            if (rec.attr & 1) {
                e->attr |= 2;
            } else {
                e->len += 2;
                // The length grows by 2 per counted file from 0 or 2, so it hits 4 exactly once.
                // Files A0000, A0001 and A0002 give 2, 4 and 6, and clip A is counted as complete
                // once, at the second file.
                if (e->len == 4)
                    ++complete;
            }
            continue;
        }
        e = &all[entries++];
        // Provisional number in order of first appearance; the entries that are kept get a new one
        // below.
        e->no = static_cast<uint16_t>(entries);
        e->len = (rec.attr & 1) ? 0 : 2;
        // The first record decides the starting state: 6 with length 0 when its bit 0 is set,
        // otherwise 4 with length 2.
        e->attr = (rec.attr & 1) ? 6 : 4;
        // 0x8000 is a private marker, taken from the first record of the clip only. It asks for
        // the length to be halved at the end and is removed before the entry reaches the list.
        if (rec.attr & 0x10)
            e->attr |= 0x8000;
        e->board = (rec.attr & 0x40) ? 1 : 0;
        std::snprintf(e->name, sizeof e->name, "%s", name);
    }
    std::free(raw);
    if (complete > 0) {
        FLIST_DATA *list = static_cast<FLIST_DATA *>(std::calloc(complete, sizeof(FLIST_DATA)));
        if (!list) {
            fprintf(stderr, "[%s]:calloc err (list data cnt=%d, size=%d)\n", func, complete, int(sizeof(FLIST_DATA)));
        } else {
            int n = 0;
            for (int k = 0; k < entries; ++k) {
                // A clip with fewer than two counted files is dropped. This is the same limit that
                // `complete` counts, so the entries kept fit the array exactly.
                if (all[k].len <= 2)
                    continue;
                if (n >= complete) {
                    fprintf(stderr, "[%s]:internal err (list add cnt > list disp cnt=%d)\n", func, complete);
                    break;
                }
                list[n] = all[k];
                // Numbers run without gaps over the clips kept: if the second of three is dropped,
                // the third becomes 2.
                list[n].no = static_cast<uint16_t>(n + 1);
                if (list[n].attr & 0x8000) {
                    // Five counted files have gathered a length of 10, which becomes 5 here.
                    list[n].len /= 2;
                    list[n].attr &= 0x7FFF;
                }
                ++n;
            }
            // The old pointer is overwritten, not freed, so the caller must have called free_list
            // first.
            FListDataCtrl.lst.pData = list;
            FListDataCtrl.lst.cnt = static_cast<uint16_t>(n);
        }
    }
    std::free(all);
}

// Positions count from 1. With an empty list the cursor stays where it was.
void cursor_on_first()
{
    if (FListDataCtrl.lst.cnt > 0)
        FListDataCtrl.cur = 1;
}

} // namespace

FLIST_DATA_CTRL *flist_get_data_ctrl() { return &FListDataCtrl; }

void flist_data_reset()
{
    // The entries go first, since overwriting the control loses the pointer to them.
    free_list();
    const uint8_t order = FListDataCtrl.order;
    // This also clears the start-up read state, so the loaded names can be requested again. Only
    // the sort order survives.
    FListDataCtrl = FLIST_DATA_CTRL{};
    FListDataCtrl.order = order;
    FListDataCtrl.id = LOGID_PGM_MAX;
    FListDataCtrl.same_list = LOGID_PGM_MAX;
    FListDataCtrl.dial.mode = FLIST_DIAL_JOG;
    std::memset(VdcpCurName, 0, sizeof VdcpCurName);
    std::memset(FmCurName, 0, sizeof FmCurName);
    VdcpChgCurName = 0;
    FmChgCurName = 0;
}

// An order outside 0 to 3 becomes ascending. The list is not sorted here; the next display set-up
// sees that the orders differ and reloads.
void flist_set_sort_order(int order) { FListDataCtrl.order = static_cast<uint8_t>(order > 3 || order < 0 ? 0 : order); }

int flist_chk_lgid(LOGID id) { return id <= LOGID_P12 || is_fm_id(static_cast<int>(id)) ? 1 : 0; }

int flist_get_cur_data(FLIST_DATA *out)
{
    const FLIST_DATA_CTRL &c = FListDataCtrl;
    // The cursor may stand on a banner: with 5 entries, positions 0 and 6 have no data and give 0.
    if (!out || !c.lst.pData || c.cur == 0 || c.cur > c.lst.cnt)
        return 0;
    *out = c.lst.pData[c.cur - 1];
    return 1;
}

void flist_set_dial_pos(int pos) { FListDataCtrl.dial.pos = pos; }

void flist_vdcp_set_same_list(LOGID id)
{
    // The device's own id is the fallback, kept when no other device shares its list or the
    // sharing one is not of the right type.
    FListDataCtrl.same_list = id;
    LOGID same = static_cast<LOGID>(zek_init_get_same_file_list_logid(zek_init_get_cur_init_data(), static_cast<int32_t>(id)));
    if (same == LOGID_PGM_MAX)
        return;
    same = as_r(same);
    if (same != id && pnl_setup_get_dev_type(static_cast<int32_t>(same)) == kVdcpDevType)
        FListDataCtrl.same_list = same;
}

// Works on the ids already stored in the control, so they must be set before the call. A device
// without a reel name is refused as well.
int flist_vdcp_chk_id()
{
    const LOGID id = FListDataCtrl.id, same = FListDataCtrl.same_list;
    if (id > LOGID_P12 || same > LOGID_P12)
        return 0;
    if (dm_get_reel(dm_get_cur_dmdata(), id)[0] == '\0')
        return 0;
    if (pnl_setup_get_dev_type(static_cast<int32_t>(id)) != kVdcpDevType)
        return 0;
    if (same != id && pnl_setup_get_dev_type(static_cast<int32_t>(same)) != kVdcpDevType) {
        fprintf(stderr, "[%s] : same_list Id error (%d)\n", "flist_vdcp_chk_id", int(same));
        return 0;
    }
    return 1;
}

int flist_init_data_ctrl(LOGID id)
{
    id = as_r(id);
    if (id > LOGID_P12 && !is_fm_id(static_cast<int>(id)))
        return 0;
    FLIST_DATA_CTRL &c = FListDataCtrl;
    // The check reads the ids from the control, so the new ones are stored first and the old ones
    // put back on refusal. The rest of the control is changed only after the check has passed.
    const LOGID old_id = c.id, old_same = c.same_list;
    c.id = id;
    if (is_fm_id(static_cast<int>(id))) {
        c.same_list = id;
        c.lst.type = FLIST_LST_TYPE_FM;
        c.lst.mode = 1;
    } else {
        flist_vdcp_set_same_list(id);
        if (flist_vdcp_chk_id() == 0) {
            c.id = old_id;
            c.same_list = old_same;
            return 0;
        }
        c.lst.type = FLIST_LST_TYPE_VDCP;
    }
    // Cursor 0 is temporary; loading a list that has entries moves it to 1.
    c.top = c.end = c.cur = 0;
    c.dial.pos = 0;
    c.dial.val = 0;
    c.dial.key_cnt = 0;
    c.dial.mode = FLIST_DIAL_JOG;
    c.dial.bkup_mode = get_scroll_type();
    return 1;
}

int vdcp_make_flist_path(LOGID id, char *path, int size)
{
    const uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), static_cast<int32_t>(id));
    // Port 7 gives a file name ending in 07; a port of 60 or more means the device has no slot.
    if (port >= FLIST_PORT_MAX) {
        fprintf(stderr, "[%s]:argLgId=%d\n", "vdcp_make_flist_path", int(id));
        return -1;
    }
    std::snprintf(path, static_cast<size_t>(size), "%sVDCP_LIST_%02d", panel_path(vdcp_dir()).c_str(), int(port));
    return 0;
}

void flist_vdcp_init_dsp_ctrl(LOGID id, int force)
{
    FLIST_DATA_CTRL &c = FListDataCtrl;
    const uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), static_cast<int32_t>(id));
    // Without `force`, a list in memory with the same order and port is kept and only the cursor
    // moves. A list file replaced in the meantime is then not noticed.
    if (force || c.lst.order != c.order || c.lst.port != port || !c.lst.pData) {
        free_list();
        c.lst.order = c.order;
        c.lst.port = port;
        char path[kPathMax];
        if (vdcp_make_flist_path(id, path, sizeof path) == 0) {
            uint8_t *raw = nullptr;
            uint16_t header = 0;
            const int got = read_list_file("flist_vdcp_init_dsp_ctrl", path, sizeof(FLIST_VDCP_DATA), &raw, &header);
            if (got > 0) {
                // If reading or allocating fails, the pointer stays null, so the next call tries
                // again even without `force`.
                c.lst.pData = static_cast<FLIST_DATA *>(std::calloc(got, sizeof(FLIST_DATA)));
                if (c.lst.pData) {
                    for (int i = 0; i < got; ++i) {
                        FLIST_VDCP_DATA rec;
                        // The file record is packed and the entry in memory is not, so the fields
                        // are copied one by one.
                        std::memcpy(&rec, raw + sizeof rec * i, sizeof rec);
                        FLIST_DATA &e = c.lst.pData[i];
                        e.no = rec.no;
                        e.len = rec.len;
                        std::memcpy(e.name, rec.name, sizeof e.name);
                        // The name comes from a file and may fill all 24 bytes; strcmp in the sort
                        // needs a terminator.
                        e.name[sizeof e.name - 1] = '\0';
                        e.attr = 0xFFFF;
                        e.board = 255;
                    }
                    c.lst.cnt = static_cast<uint16_t>(got);
                    // The count must be set before this call, since the sort runs up to it.
                    flist_sort_lst(c.order);
                }
            }
            std::free(raw);
        }
    }
    cursor_on_first();
}

void flist_fm_init_dsp_ctrl(int force)
{
    FLIST_DATA_CTRL &c = FListDataCtrl;
    if (force || c.lst.order != c.order || !c.lst.pData) {
        c.lst.order = c.order;
        free_list();
        // Only clip mode has a reader; in another mode the list stays empty.
        if (c.lst.mode == 1)
            fm_rd_flist_clip_lst();
        if (c.lst.cnt > 0)
            flist_sort_lst(c.order);
    }
    cursor_on_first();
}

void flist_sort_lst(int order)
{
    FLIST_DSP_CTRL &l = FListDataCtrl.lst;
    if (!l.pData)
        return;
    // An unknown order is normalised first, so the order stored at the end is the one really
    // applied.
    if (order != FLIST_SRT_ORD_DESC && order != FLIST_SRT_ORD_A_Z && order != FLIST_SRT_ORD_Z_A)
        order = FLIST_SRT_ORD_ASC;
    // Every pair is compared, so 100 entries take 4950 comparisons. Entries keep their number when
    // they move, so an ascending sort brings back the numeric order.
    for (int i = 0; i < l.cnt; ++i)
        for (int j = i + 1; j < l.cnt; ++j)
            if (before(l.pData[j], l.pData[i], order)) {
                const FLIST_DATA t = l.pData[i];
                l.pData[i] = l.pData[j];
                l.pData[j] = t;
            }
    l.order = static_cast<uint8_t>(order);
}

int flist_chk_chg_cur_name()
{
    const FLIST_DATA_CTRL &c = FListDataCtrl;
    // The range test comes before the shift and keeps the bit number valid.
    if (c.lst.type == FLIST_LST_TYPE_VDCP)
        return c.id <= LOGID_P12 && (VdcpChgCurName >> c.id & 1) ? 1 : 0;
    return is_fm_id(static_cast<int>(c.id)) && (FmChgCurName >> (c.id - LOGID_FM1) & 1) ? 1 : 0;
}

// ---- updates ----------------------------------------------------------------

int vdcp_init_flist_data(LOGID) { return reset_tmp_file("vdcp_init_flist_data", vdcp_tmp_path()); }
int fm_init_flist_data() { return reset_tmp_file("fm_init_flist_data", fm_tmp_path()); }

int vdcp_wr_pst_proc_flist_data(LOGID id)
{
    char path[kPathMax];
    if (vdcp_make_flist_path(id, path, sizeof path) != 0)
        return -1;
    return move_file(vdcp_tmp_path(), path);
}

int fm_wr_pst_proc_flist_data() { return move_file(fm_tmp_path(), fm_path()); }

void vdcp_wr_flist_data(const uint8_t *data)
{
    FLIST_VDCP_DATA rec{};
    rec.no = be16(data + 1);
    // Layout: device in byte 0, number in 1-2, length in 5-8, name in 9-31. This makes the 32
    // bytes that dev_wr_flist_data demands.
    rec.len = be32(data + 5);
    // Copying 23 bytes into the zeroed 24-byte field leaves the last byte as terminator.
    std::memcpy(rec.name, data + 9, 23);
    cut_blanks(rec.name, sizeof rec.name);
    append_record("vdcp_wr_flist_data", vdcp_tmp_path(), &rec, sizeof rec);
}

void fm_wr_flist_data(const uint8_t *data)
{
    FLIST_FM_DATA rec{};
    // Layout: length in bytes 5-8, attribute in 9, name in 10-32, so 33 bytes are needed.
    rec.len = be32(data + 5);
    rec.attr = data[9];
    char name[24] = {};
    std::memcpy(name, data + 10, 23);
    cut_blanks(name, sizeof name);
    // The file field has 23 bytes and no room for a terminator behind a full name. Readers must
    // bound it by its size, as clip_name does.
    std::memcpy(rec.name, name, sizeof rec.name);
    append_record("fm_wr_flist_data", fm_tmp_path(), &rec, sizeof rec);
}

// ---- panel messages -----------------------------------------------------------

void dev_rcv_flist_ctrl(int id, int status)
{
    // An id that is neither a recorder nor a frame memory is ignored.
    if (is_vdcp_id(id))
        vdcp_rcv_flist_ctrl(id == kR1 ? LOGID(LOGID_R) : LOGID(id), status);
    else if (is_fm_id(id))
        fm_rcv_flist_ctrl(static_cast<LOGID>(id), status);
}

void dev_rcv_fopn_ctrl(int id, int status)
{
    if (is_vdcp_id(id))
        vdcp_rcv_fopn_ctrl(id == kR1 ? LOGID(LOGID_R) : LOGID(id), status);
    else if (is_fm_id(id))
        fm_rcv_fopn_ctrl(static_cast<LOGID>(id), status);
}

void dev_wr_flist_data(int length, const uint8_t *data)
{
    // A record shorter than its device kind's layout (an empty one too) is
    // refused whole; bytes beyond the layout are not read.
    static const char *func = "dev_wr_flist_data";
    if (!data || length < 1) {
        fprintf(stderr, "[%s]:short record (len=%d)\n", func, length);
        return;
    }
    if (is_vdcp_id(data[0])) {
        if (length < 32) {
            fprintf(stderr, "[%s]:short record (len=%d)\n", func, length);
            return;
        }
        vdcp_wr_flist_data(data);
    } else if (is_fm_id(data[0])) {
        if (length < 33) {
            fprintf(stderr, "[%s]:short record (len=%d)\n", func, length);
            return;
        }
        fm_wr_flist_data(data);
        disp_set_no_ctrl();
    }
}

void dev_rcv_cur_name(const uint8_t *data)
{
    // Byte 0 is a port slot here, not a logical id as in the file records: 0-59 for recorders,
    // 68-75 for FM1-FM8.
    if (data[0] < FLIST_PORT_MAX) {
        vdcp_rcv_cur_name(data);
    } else if (data[0] >= 68 && data[0] <= 75) {
        fm_rcv_cur_name(data);
        disp_set_no_ctrl();
    }
}

// ---- loaded names ---------------------------------------------------------------

void vdcp_init_read_cur_name()
{
    FLIST_INIT_READ &r = FListDataCtrl.init;
    // Runs once; only flist_data_reset makes a new request possible.
    if (r.vdcp_flg != 0)
        return;
    const uint32_t *rcvd = zekGetDcuDevTypRcvd();
    uint32_t want[2] = {0, 0};
    for (int port = 0; port < FLIST_PORT_MAX; ++port) {
        // A slot whose device type has arrived and is not a disk recorder counts as answered, as
        // no name will be requested for it. A slot of still unknown type is asked too. Slot 33 is
        // bit 1 of word 1.
        const bool known = rcvd && (rcvd[port / 32] >> (port % 32) & 1);
        const _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
        if (known && s && static_cast<int>(s->type) != kVdcpDevType)
            r.vdcp_rdbit[port / 32] |= 1u << (port % 32);
        else
            want[port / 32] |= 1u << (port % 32);
    }
    if (want[0] || want[1]) {
        r.vdcp_flg = 1;
        pclPipSendVdcpCurFileInitRead(want);
    } else {
        // With nothing to ask, no reply would ever complete the read, so it is completed here.
        r.vdcp_flg = 2;
        g_zek_scan_step |= ZEK_SCAN_VDCP_NAME;
    }
}

void fm_init_read_cur_name()
{
    if (FListDataCtrl.init.fm_flg != 0)
        return;
    FListDataCtrl.init.fm_flg = 1;
    pclPipSendFmCurFileInitRead();
}

void vdcp_rcv_cur_name(const uint8_t *data)
{
    const int port = data[0];
    if (port >= FLIST_PORT_MAX)
        return;
    char name[24] = {};
    // Reads bytes 1-23, so the message must have at least 24 bytes.
    std::memcpy(name, data + 1, 23);
    cut_blanks(name, sizeof name);
    // The change bit is set only when the name differs from the stored one, so a repeated report
    // does not mark the device. The comparison must precede the copy below.
    if (std::strncmp(name, VdcpCurName[port], sizeof name) != 0) {
        // Change bits go by logical id, not by slot, so the slot is translated first. A slot that
        // maps to no recorder still gets its name stored, but no bit.
        const LOGID id = as_r(static_cast<LOGID>(zek_init_get_logical_id(zek_init_get_cur_init_data(), port)));
        if (id <= LOGID_P12)
            VdcpChgCurName |= 1u << id;
    }
    std::memcpy(VdcpCurName[port], name, sizeof name);
    FLIST_INIT_READ &r = FListDataCtrl.init;
    if (r.vdcp_flg != 2) {
        r.vdcp_rdbit[port / 32] |= 1u << (port % 32);
        // 60 slots are 32 bits in the first word and 28 in the second. Higher bits are never set,
        // so equality is a sufficient test.
        if (r.vdcp_rdbit[0] == 0xFFFFFFFFu && r.vdcp_rdbit[1] == 0x0FFFFFFFu) {
            r.vdcp_flg = 2;
            g_zek_scan_step |= ZEK_SCAN_VDCP_NAME;
        }
    }
}

void fm_rcv_cur_name(const uint8_t *data)
{
    if (data[0] < 68 || data[0] > 75)
        return;
    const int fm = data[0] - 68;
    char entry[24] = {};
    // The flags go in front of the name. The trimming starts behind them, so that a flag byte of 0
    // is not taken for the end of the name.
    entry[0] = static_cast<char>(data[1]);
    std::memcpy(entry + 1, data + 2, 22);
    cut_blanks(entry + 1, sizeof entry - 1);
    // memcmp is needed here: a string comparison would stop at a flag byte of 0 and miss a changed
    // name.
    if (std::memcmp(entry, FmCurName[fm], sizeof entry) != 0)
        FmChgCurName = static_cast<uint8_t>(FmChgCurName | 1u << fm);
    std::memcpy(FmCurName[fm], entry, sizeof entry);
    FLIST_INIT_READ &r = FListDataCtrl.init;
    if (r.fm_flg != 2) {
        r.fm_rdbit = static_cast<uint8_t>(r.fm_rdbit | 1u << fm);
        // Eight frame memories, one bit each; the last one to answer completes the start-up read.
        if (r.fm_rdbit == 0xFF) {
            r.fm_flg = 2;
            g_zek_scan_step |= ZEK_SCAN_FM_NAME;
        }
    }
}

int vdcp_chk_cur_name(int port, const char *name)
{
    if (port < 0 || port >= FLIST_PORT_MAX || !name)
        return 0;
    return std::strncmp(name, VdcpCurName[port], 24) == 0 ? 1 : 0;
}

// The pointer leads into the table itself, so the text changes when the next name arrives.
const char *vdcp_get_cur_name(int port) { return port >= 0 && port < FLIST_PORT_MAX ? VdcpCurName[port] : nullptr; }

int fm_chk_cur_name(const char *name, uint16_t attr)
{
    const FLIST_DATA_CTRL &c = FListDataCtrl;
    if (!name || !is_fm_id(static_cast<int>(c.id)))
        return 0;
    const char *cur = FmCurName[c.id - LOGID_FM1];
    const uint8_t flags = static_cast<uint8_t>(cur[0]);
    // Flag bit 4 gives 1 and flag bit 2 gives 2, so flags 6 give mode 3. A file loaded in another
    // mode than the list's never matches.
    const int mode = ((flags & 4) ? 1 : 0) + ((flags & 2) ? 2 : 0);
    if (mode != c.lst.mode)
        return 0;
    if (c.lst.mode & 1) {
        char clip[24] = {};
        // In a clip list, a loaded "CLIP0012" matches the entry "CLIP", whichever file of the clip
        // it is.
        if (!clip_name(cur + 1, 23, clip))
            return 0;
        return std::strcmp(clip, name) == 0 ? 1 : 0;
    }
    if (std::strncmp(cur + 1, name, 23) != 0)
        return 0;
    // In mode 0 the same name can stand for two files that differ in bit 0, so that bit has to
    // agree as well.
    if (!(c.lst.mode & 2) && (attr & 1) != (flags & 1))
        return 0;
    return 1;
}

// Clears the marks of all recorders at once, not just that of the open device.
void vdcp_clr_chg_cur_name() { VdcpChgCurName = 0; }
void fm_clr_chg_cur_name() { FmChgCurName = 0; }

void fm_get_dsp_name(char *name, uint16_t attr)
{
    if (name && (attr & 1))
        std::strcat(name, "(S)");
}
