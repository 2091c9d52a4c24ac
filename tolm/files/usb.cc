#include "tolm/files/usb.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/files/exec.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

UsbInfoEntry UsbInfo[USBINFO_MAX];

static std::string rp(const char *board) { return panel_path(board); }

int is_usbpath(const char *path) { return path != nullptr && strstr(path, "/mnt/usb/") != nullptr ? 1 : 0; }

int usb_device_of_path(const char *path, char *dev, size_t size)
{
    if (path == nullptr)
        return -1;
    const char *p = strstr(path, "/mnt/usb/");
    if (p == nullptr)
        return -1;
    bool part;
    if (strncmp(p, "/mnt/usb/usb", 12) == 0)
        part = true;
    else if (strncmp(p, "/mnt/usb/dos", 12) == 0)
        part = false;
    else
        return -1;
    const char *num = p + 12;
    if (*num < '0' || *num > '9')
        return -1;
    long n = strtol(num, nullptr, 10);
    if (n < 0 || n > 25) // no device letter beyond 'z'
        return -1;
    snprintf(dev, size, "/dev/sd%c%s", static_cast<char>('a' + n), part ? "1" : "");
    return 0;
}

static bool device_readable(const char *dev)
{
    std::string full = rp(dev);
    int fd = open(full.c_str(), O_RDONLY);
    if (fd < 0) {
        fd = open(full.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
    }
    char c;
    if (read(fd, &c, 1) != 1) {
        close(fd);
        fd = open(full.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        if (read(fd, &c, 1) != 1) {
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

int is_usbdev_exist(const char *path)
{
    if (!is_usbpath(path)) {
        Log_Output(1, MOD_USB, "[%d] is_usbdev_exist: is_usbpath [%s]  false. ", getpid(), path ? path : "");
        return 1;
    }
    char dev[32];
    if (usb_device_of_path(path, dev, sizeof dev) < 0) {
        Log_Output(2, MOD_USB, "[%d] is_usbdev_exist: ERROR illegal usb path [%s]. ", getpid(), path);
        return 0;
    }
    std::string full = rp(dev);
    int fd = open(full.c_str(), O_RDONLY);
    if (fd < 0) {
        Log_Output(2, MOD_USB, "[%d] is_usbdev_exist: ERROR open [%s] (open 1st).", getpid(), dev);
        fd = open(full.c_str(), O_RDONLY);
        if (fd < 0)
            return 0;
    }
    char c;
    if (read(fd, &c, 1) != 1) {
        close(fd);
        fd = open(full.c_str(), O_RDONLY);
        if (fd < 0)
            return 0;
        if (read(fd, &c, 1) != 1) {
            close(fd);
            return 0;
        }
    }
    close(fd);
    return 1;
}

int usb_mediacheck(const char *path1, const char *path2)
{
    for (const char *p : {path1, path2}) {
        if (p != nullptr && is_usbpath(p) && !is_usbdev_exist(p)) {
            Log_Output(2, MOD_USB, "[%d] usb_mediacheck: ERROR usb access [%s].", getpid(), p);
            return -1;
        }
    }
    return 0;
}

int is_directory(const char *path)
{
    if (path == nullptr)
        return -1;
    usb_mediacheck(path, nullptr);
    struct stat st;
    if (stat(rp(path).c_str(), &st) < 0) {
        Log_Output(2, MOD_USB, "[%d] is_directory: ERROR stat [%s].", getpid(), path);
        return -1;
    }
    return S_ISDIR(st.st_mode) ? 1 : 0;
}

int is_file_exist(const char *path)
{
    if (path == nullptr)
        return 0;
    FILE *f = fopen(rp(path).c_str(), "r");
    if (f == nullptr)
        return 0;
    fclose(f);
    return 1;
}

static bool usb_gone(const char *path, const char *who)
{
    if (is_usbpath(path) && !is_usbdev_exist(path)) {
        Log_Output(2, MOD_USB, "[%d] %s: ERROR usb access [%s].", getpid(), who, path);
        return true;
    }
    return false;
}

long long get_localfile_size(const char *path)
{
    if (path == nullptr || usb_gone(path, "get_localfile_size"))
        return -1;
    struct stat st;
    for (int i = 0; i < 5; i++) {
        if (stat(rp(path).c_str(), &st) == 0)
            return st.st_size;
        if (i < 4)
            lqp_wait_msec(100);
    }
    return -1;
}

static bool fs_stat(const char *path, const char *who, struct statfs *sf)
{
    if (path == nullptr || usb_gone(path, who))
        return false;
    for (int i = 0; i < 5; i++) {
        if (statfs(rp(path).c_str(), sf) == 0)
            return true;
        if (i < 4)
            lqp_wait_msec(100);
    }
    return false;
}

double get_localfs_freesize(const char *path)
{
    struct statfs sf;
    if (!fs_stat(path, "get_localfs_freesize", &sf))
        return -1;
    return static_cast<double>(sf.f_bsize) * static_cast<double>(sf.f_bavail);
}

long get_localfs_blocksize(const char *path)
{
    struct statfs sf;
    if (!fs_stat(path, "get_localfs_blocksize", &sf))
        return -1;
    return static_cast<long>(sf.f_bsize);
}

long get_localfs_freeblocks(const char *path)
{
    struct statfs sf;
    if (!fs_stat(path, "get_localfs_freeblocks", &sf))
        return -1;
    return static_cast<long>(sf.f_bavail);
}

int freespace_verdict(long long filesize, long blocksize, long freeblocks, long long *needed)
{
    long long need = filesize / blocksize + 1;
    if (needed)
        *needed = need;
    if (filesize > freeblocks && need > freeblocks)
        return TOLM_STAT_ERROR_NOSPACE;
    return 0;
}

int check_freespace(TlmQueueRecord *rec, const char *dir, const char *file)
{
    long long size = get_localfile_size(file);
    if (size < 0) {
        Log_Output(2, MOD_USB, "[%d] check_freespace: ERROR get_localfile_size.", getpid());
        rec->status = FILEXFER_ERROR;
        rec->reply_status = TOLM_STAT_ERROR_GETFILESYSTEMINFO;
        return TOLM_STAT_ERROR_GETFILESYSTEMINFO;
    }
    long bs = get_localfs_blocksize(dir);
    long fb = get_localfs_freeblocks(dir);
    if (bs <= 0 || fb < 0) {
        Log_Output(2, MOD_USB, "[%d] check_freespace: ERROR get_localfs_freesize.", getpid());
        rec->status = FILEXFER_ERROR;
        rec->reply_status = TOLM_STAT_ERROR_GETFILESYSTEMINFO;
        return TOLM_STAT_ERROR_GETFILESYSTEMINFO;
    }
    long long needed = 0;
    if (freespace_verdict(size, bs, fb, &needed) != 0) {
        Log_Output(2, MOD_USB,
                   "[%d] check_freespace: ERROR [%s] (filesize [%ld]  / blocksize [%d] + 1) == [%ld] > [%s] "
                   "freeblocks is [%ld].",
                   getpid(), file, static_cast<long>(size), static_cast<int>(bs), static_cast<long>(needed), dir, fb);
        rec->status = FILEXFER_ERROR;
        rec->reply_status = TOLM_STAT_ERROR_NOSPACE;
        return TOLM_STAT_ERROR_NOSPACE;
    }
    return 0;
}

// ------------------------------------------------------------ mount scan
static bool run_df(const char *board_mnt, const char *outfile)
{
    char cmd[256];
    int n = snprintf(cmd, sizeof cmd, "/bin/df --block-size=1024 %s", rp(board_mnt).c_str());
    if (n < 0 || n >= static_cast<int>(sizeof cmd))
        return false;
    return lqp_system_and_redirect(cmd, outfile) == 0;
}

// Second line of a df output: device, size, used, available, (use%), mount.
static bool read_df_line(const char *outfile, char *dev, size_t devsize, long *sz, long *used, long *avail,
                         char *mnt, size_t mntsize)
{
    FILE *f = fopen(rp(outfile).c_str(), "r");
    if (f == nullptr)
        return false;
    char line[512];
    bool ok = false;
    if (fgets(line, sizeof line, f) && fgets(line, sizeof line, f)) {
        char d[256] = "", pct[64] = "", m[256] = "";
        long a = -1, b = -1, c = -1;
        int k = sscanf(line, "%255s %ld %ld %ld %63s %255s", d, &a, &b, &c, pct, m);
        if (k >= 1) {
            tlm_strncpy(dev, d, devsize);
            *sz = a;
            *used = b;
            *avail = c;
            if (mnt)
                tlm_strncpy(mnt, m, mntsize);
            ok = true;
        }
    }
    fclose(f);
    return ok;
}

static void set_entry(UsbInfoEntry &e, const char *dev, const char *mnt, long s, long u, long a)
{
    memset(&e, 0, sizeof e);
    tlm_strncpy(e.dev, dev, sizeof e.dev);
    tlm_strncpy(e.mnt, mnt, sizeof e.mnt);
    e.size = static_cast<int32_t>(s);
    e.used = static_cast<int32_t>(u);
    e.avail = static_cast<int32_t>(a);
}

UsbInfoEntry *GetUSBStorageInfo()
{
    memset(UsbInfo, 0, sizeof UsbInfo);
    FILE *am = fopen(rp("/etc/auto.misc").c_str(), "r");
    if (am == nullptr)
        return UsbInfo;
    bool present[9];
    for (int i = 0; i < 9; i++) {
        char dev[16];
        snprintf(dev, sizeof dev, "/dev/sd%c", 'a' + i);
        present[i] = device_readable(dev);
        if (!present[i])
            present[i] = device_readable(dev);
        printf("USB media check (%s): %s\n", dev, present[i] ? "Exist" : "None");
    }
    const char *tmp = "/var/tmp/__usb__.tmp";
    int count = 0;
    char line[80];
    while (count < USBINFO_MAX && fgets(line, sizeof line, am) != nullptr) {
        if (strchr(line, '\n') == nullptr) {
            int c;
            while ((c = fgetc(am)) != EOF && c != '\n') {
            }
        }
        if (line[0] == '#' || static_cast<unsigned char>(line[0]) < '!')
            continue;
        size_t klen = 0;
        while (static_cast<unsigned char>(line[klen]) >= '!')
            klen++;
        line[klen] = '\0';
        if (klen != 4 || (strncmp(line, "usb", 3) != 0 && strncmp(line, "dos", 3) != 0) || line[3] < '0' ||
            line[3] > '8')
            continue;
        int n = line[3] - '0';
        char mnt[32];
        snprintf(mnt, sizeof mnt, "/mnt/usb/%.4s", line);
        if (!present[n]) {
            set_entry(UsbInfo[count++], "--", mnt, 0, 0, 0);
            continue;
        }
        bool ok;
        if (line[0] == 'd') {
            ok = run_df(mnt, tmp);
        } else {
            char dos[32];
            snprintf(dos, sizeof dos, "/mnt/usb/dos%d", n);
            if (run_df(dos, tmp)) {
                set_entry(UsbInfo[count++], "==", mnt, 0, 0, 0);
                tlm_unlink(tmp);
                continue;
            }
            ok = run_df(mnt, tmp);
        }
        if (!ok) {
            set_entry(UsbInfo[count++], "==", mnt, 0, 0, 0);
        } else {
            char dev[64], m[64];
            long s = 0, u = 0, a = 0;
            if (read_df_line(tmp, dev, sizeof dev, &s, &u, &a, m, sizeof m))
                set_entry(UsbInfo[count++], dev, m, s, u, a);
        }
        tlm_unlink(tmp);
    }
    fclose(am);
    return UsbInfo;
}

static void make_dir_plain(const char *board_dir)
{
    char cmd[256];
    int n = snprintf(cmd, sizeof cmd, "/bin/mkdir -p \"%s\"", rp(board_dir).c_str());
    if (n > 0 && n < static_cast<int>(sizeof cmd))
        lqp_system(cmd);
}

static void umount_point(const char *board_mnt)
{
    char cmd[256];
    int n = snprintf(cmd, sizeof cmd, "/bin/umount %s", rp(board_mnt).c_str());
    if (n > 0 && n < static_cast<int>(sizeof cmd))
        lqp_system(cmd);
}

int get_usb_info_list(const char *statusfile)
{
    GetUSBStorageInfo();
    bool done = false;
    for (int j = 0; j < USBINFO_MAX && !done && UsbInfo[j].mnt[0]; j++) {
        for (int i = j + 1; i < USBINFO_MAX && UsbInfo[i].mnt[0]; i++) {
            if (UsbInfo[j].dev[0] != '-' && strncmp(UsbInfo[j].dev, UsbInfo[i].dev, 8) == 0) {
                char sys[64];
                snprintf(sys, sizeof sys, "%s/SYSTEM", UsbInfo[i].mnt);
                make_dir_plain(sys);
                lqp_system("/bin/sync");
                lqp_system("/bin/sync");
                char mj[32], mi[32];
                tlm_strncpy(mj, UsbInfo[j].mnt, sizeof mj);
                tlm_strncpy(mi, UsbInfo[i].mnt, sizeof mi);
                umount_point(mj);
                umount_point(mi);
                GetUSBStorageInfo();
                done = true;
                break;
            }
        }
    }
    FILE *f = fopen(rp(statusfile).c_str(), "w");
    if (f == nullptr)
        return -1;
    bool end = false;
    for (int i = 0; i < USBINFO_MAX; i++) {
        if (UsbInfo[i].mnt[0] == '\0')
            end = true;
        if (end)
            fprintf(f, "%d,%s,%d,%d,%d,%s\n", i, "", 0, 0, 0, "");
        else
            fprintf(f, "%d,%s,%d,%d,%d,%s\n", i, UsbInfo[i].dev, UsbInfo[i].size, UsbInfo[i].used, UsbInfo[i].avail,
                    UsbInfo[i].mnt);
    }
    fclose(f);
    return 0;
}

// ------------------------------------------------------- information scan
static const char *const TokenStr[] = {"Host: ", "Channel: ", "Id: ", "Lun: ", "Vendor: ",
                                       "Model: ", "Rev: ", "Type: ", "ANSI SCSI revision: "};

void clear_usblist(UsbDevList &list) { list.clear(); }

int analyze_scsifile(UsbDevList &list)
{
    FILE *f = fopen(rp("/proc/scsi/scsi").c_str(), "r");
    if (f != nullptr) {
        char line[256];
        while (fgets(line, sizeof line, f) != nullptr) {
            constexpr int NTOK = sizeof TokenStr / sizeof TokenStr[0];
            char *pos[NTOK];
            for (int k = 0; k < NTOK; k++)
                pos[k] = strstr(line, TokenStr[k]);
            // Values: from after the keyword to the character before the next one.
            char *vals[NTOK] = {};
            for (int k = 0; k < NTOK; k++)
                if (pos[k])
                    vals[k] = pos[k] + strlen(TokenStr[k]);
            for (int k = 0; k < NTOK; k++)
                if (pos[k] && pos[k] > line)
                    pos[k][-1] = '\0';
            remove_crlf(line, sizeof line);
            for (int k = 0; k < NTOK; k++) {
                if (vals[k] == nullptr)
                    continue;
                char *v = vals[k];
                // A value cut by the line end keeps no line feed.
                char *nl = strpbrk(v, "\r\n");
                if (nl)
                    *nl = '\0';
                if (k == 0) {
                    UsbDevNode n{};
                    n.host = (strlen(v) >= 4) ? atoi(v + 4) : 0;
                    n.size = n.used = n.avail = -1;
                    n.attached = 1;
                    list.push_back(n);
                } else if (!list.empty()) {
                    UsbDevNode &n = list.back();
                    if (k == 3) {
                        n.lun = atoi(v);
                    } else if (k == 4 || k == 5) {
                        char *dst = k == 4 ? n.vendor : n.model;
                        tlm_strncpy(dst, v, sizeof n.vendor);
                        size_t l = strlen(dst);
                        while (l > 0 && dst[l - 1] == ' ')
                            dst[--l] = '\0';
                    }
                }
            }
        }
        fclose(f);
    }
    for (UsbDevNode &n : list) {
        char p[64];
        snprintf(p, sizeof p, "/proc/scsi/usb-storage-%d/%d", n.host, n.host);
        FILE *g = fopen(rp(p).c_str(), "r");
        if (g == nullptr)
            continue;
        char line[256];
        while (fgets(line, sizeof line, g) != nullptr)
            if (strstr(line, "Attached: No"))
                n.attached = 0;
        fclose(g);
    }
    return 0;
}

static bool read_first_bytes(const char *dev, uint8_t *buf, size_t n)
{
    memset(buf, 0, n);
    int fd = open(rp(dev).c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    ssize_t r = read(fd, buf, n);
    close(fd);
    return r >= 0;
}

int analyze_media(UsbDevList &list)
{
    const char *tmp = "/tmp/df.tmp";
    for (size_t i = 0; i < list.size() && i < 9; i++) {
        UsbDevNode &n = list[i];
        if (!n.attached)
            continue;
        uint8_t head[22];
        char dev[32], mnt[32];
        bool ok = false;
        for (int pass = 0; pass < 2 && !ok; pass++) {
            snprintf(dev, sizeof dev, pass == 0 ? "/dev/sd%c" : "/dev/sd%c1", static_cast<char>('a' + i));
            snprintf(mnt, sizeof mnt, pass == 0 ? "/mnt/usb/dos%d" : "/mnt/usb/usb%d", static_cast<int>(i));
            ok = read_first_bytes(dev, head, sizeof head) && run_df(mnt, tmp);
            if (!ok)
                Log_Output(2, MOD_USB, "[%d] analyze_media: ERROR open  [%s]. ", getpid(), dev);
        }
        if (!ok) {
            tlm_strncpy(n.mnt, "--", sizeof n.mnt);
            continue;
        }
        tlm_strncpy(n.mnt, mnt, sizeof n.mnt);
        char d[64];
        long s = -1, u = -1, a = -1;
        if (read_df_line(tmp, d, sizeof d, &s, &u, &a, nullptr, 0)) {
            n.size = static_cast<int>(s);
            n.used = static_cast<int>(u);
            n.avail = static_cast<int>(a);
        }
        tlm_unlink(tmp);
        n.media = head[21];
    }
    return 0;
}

int get_usb_info(const char *statusfile, uint32_t reqid)
{
    UsbDevList list;
    analyze_scsifile(list);
    analyze_media(list);
    FILE *f = fopen(rp(statusfile).c_str(), "w");
    if (f == nullptr) {
        clear_usblist(list);
        return -1;
    }
    for (const UsbDevNode &n : list) {
        if (!n.attached)
            continue;
        fprintf(f, "%08X,%d,%d,%s,%02X,%d,%d,%d,%s/%s\n", reqid, n.host, n.lun, n.mnt[0] ? n.mnt : "--", n.media,
                n.size, n.used, n.avail, n.vendor, n.model);
    }
    fclose(f);
    clear_usblist(list);
    return 0;
}

void exec_usb_reload()
{
    lqp_system("/sbin/rmmod usb-storage");
    lqp_system("/sbin/rmmod usb-uhci");
    lqp_system("/sbin/modprobe usb-uhci");
    lqp_wait_msec(panel_scaled_ms(3000));
    lqp_system("/sbin/modprobe usb-storage");
}

int abstract_usbpath(const char *path, char *out, size_t size)
{
    if (path == nullptr || out == nullptr || size == 0)
        return -1;
    tlm_strncpy(out, path, size < 15 ? size : 15);
    return 0;
}

static void finish(TlmQueueRecord *rec, int state, int status, int option)
{
    rec->status = static_cast<uint16_t>(state);
    rec->reply_status = static_cast<uint16_t>(status);
    rec->reply_option = static_cast<uint16_t>(option);
    alloc_write_add_tlm_sendqueue(rec);
}

void do_fio_usbstorageinfo(TlmQueueRecord *rec)
{
    char sf[64];
    tlm_statusfile_name(rec_uid(rec), sf, sizeof sf);
    if (get_usb_info(sf, rec_uid(rec)) < 0) {
        Log_Output(3, MOD_USB, "[%d] do_fio_usbstorageinfo: error on get_usb_info().", getpid());
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_COMMANDRESULT, 0);
        return;
    }
    finish(rec, FILEXFER_END, TOLM_STAT_OK, 1);
}

void do_fio_usbstoragereload(TlmQueueRecord *rec)
{
    exec_usb_reload();
    finish(rec, FILEXFER_END, TOLM_STAT_OK, 0);
}

void do_fio_usbstoragerefresh(TlmQueueRecord *rec)
{
    char sf[64];
    tlm_statusfile_name(rec_uid(rec), sf, sizeof sf);
    if (get_usb_info_list(sf) < 0) {
        Log_Output(3, MOD_USB, "[%d] do_fio_usbstoragerefresh: error on get_usb_info_list().", getpid());
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_COMMANDRESULT, 0);
        return;
    }
    finish(rec, FILEXFER_END, TOLM_STAT_OK, 1);
}
