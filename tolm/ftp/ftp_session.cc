// FTP session primitives of a processor worker and the processor's control
// files, through ftplib.
#include "tolm/ftp/ftp_session.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/files/exec.h"
#include "tolm/files/usb.h"
#include "tolm/ftp/route.h"

constexpr int FTP_PORT = 21;

TlmFtpInfo ftpinfo;
int continuous_xfer_num = 0;
int continuous_xfer_route = 0;
int fmfirst_conn = 0;
char tlm_ftp_user[64] = "kivorantz";
char tlm_ftp_password[64] = "kivorantz";

static netbuf *ctl(const TlmFtpInfo *info) { return static_cast<netbuf *>(info->control); }

void ftpinfo_initialize(TlmChild *entry)
{
    memset(&ftpinfo, 0, sizeof ftpinfo);
    if (entry) {
        tlm_strncpy(ftpinfo.host_addr, entry->ipstr, sizeof ftpinfo.host_addr);
        tlm_strncpy(ftpinfo.datalan_addr, entry->ipstr, sizeof ftpinfo.datalan_addr);
        if (entry->childid == CHILD_KTR1 || entry->childid == CHILD_KTR2)
            make_fmem_data_ipstring(ftpinfo.datalan_addr, ftpinfo.fmlan_addr, sizeof ftpinfo.fmlan_addr);
    }
    static bool inited = false;
    if (!inited) {
        FtpInit();
        inited = true;
    }
}

void ftp_workfile(const char *stem, char *out, size_t size) { snprintf(out, size, "%s%d", stem, getpid()); }

// ------------------------------------------------------------------ waits
void wait_msec(long n)
{
    long left = panel_scaled_ms(n);
    while (left > 0) {
        long slice = left > 100 ? 100 : left;
        struct timeval tv;
        tv.tv_sec = 0;
        tv.tv_usec = slice * 1000;
        select(0, nullptr, nullptr, nullptr, &tv);
        left -= slice;
    }
}

void wait_sec(int n)
{
    for (int i = 0; i < n * 10; i++)
        wait_msec(100);
}

// -------------------------------------------------------------- speed-up
int ftp_speedup_retry_num(int unit_ms, int count)
{
    if (continuous_xfer_route == 1) {
        int w = fmdataport_ftp_wait > 0 ? fmdataport_ftp_wait : 100;
        return static_cast<int>(static_cast<long long>(unit_ms) * count / w);
    }
    if (continuous_xfer_num > 2)
        return count;
    return static_cast<int>(static_cast<long long>(unit_ms) * count / 100);
}

int ftp_speedup_wait_time(int unit_ms)
{
    if (continuous_xfer_route == 1)
        return fmdataport_ftp_wait;
    if (continuous_xfer_num > 2)
        return unit_ms;
    return 100;
}

void ftp_speedup_invalid()
{
    Log_Output(1, MOD_FTP, "[%d] ftp_speedup_invalid: install file detected.", getpid());
    continuous_xfer_num = 3;
}

// ------------------------------------------------------------- session
// ftplib keeps the control socket in its connection record, whose leading
// fields are two buffer pointers and the descriptor.
struct FtplibNetbufHead {
    char *cput;
    char *cget;
    int handle;
};

static void set_nodelay(netbuf *control)
{
    int fd = reinterpret_cast<FtplibNetbufHead *>(control)->handle;
    int one = 1;
    int type = 0;
    socklen_t tl = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &tl) != 0 || type != SOCK_STREAM ||
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0)
        Log_Output(3, MOD_FTP, "[%d] ftp_connect: setsockopt(TCP_NODELAY) [%s] is failed !!.", getpid(),
                   strerror(errno));
}

static int ftp_login(TlmFtpInfo *info) { return FtpLogin(tlm_ftp_user, tlm_ftp_password, ctl(info)); }

int ftp_connect(TlmFtpInfo *info)
{
    int n = ftp_speedup_retry_num(1000, 300);
    int w = ftp_speedup_wait_time(1000);
    char host[64];
    int port = panel_port(FTP_PORT);
    if (port == FTP_PORT)
        tlm_strncpy(host, info->host_addr, sizeof host);
    else
        snprintf(host, sizeof host, "%s:%d", info->host_addr, port);
    int c = 0, logins = 0;
    for (c = 0; c < n; c++) {
        netbuf *nb = nullptr;
        int r = FtpConnect(host, &nb);
        Log_Output(1, MOD_FTP, "[%d] ftp_connect: FtpConnect %s, ret_val [%d].", getpid(), info->host_addr, r);
        if (r == 1) {
            info->control = nb;
            if (info->current_route == 1) {
                set_nodelay(nb);
                int l;
                for (l = 0; l < n; l++) {
                    logins++;
                    int lr = ftp_login(info);
                    if (lr == 1)
                        break;
                    Log_Output(3, MOD_FTP, "[%d] ftp_connect: FtpLogin  false. result %d. retry count %d.",
                               getpid(), lr, l);
                    Log_Output(1, MOD_FTP, "[%d] ftp_connect: retry login. waiting for retry %d msec.. retry count %d.",
                               getpid(), w, l);
                    wait_msec(w);
                }
                if (l >= n) {
                    Log_Output(3, MOD_FTP, "[%d] ftp_connect: retry login. waiting for retry. retry count %d.",
                               getpid(), l);
                    FtpQuit(nb);
                    info->control = nullptr;
                    return -1;
                }
                info->connected = 1;
                if (fmfirst_conn == 0) {
                    // The first session on the frame-memory network after a
                    // status notice is thrown away.
                    ftp_quit(info);
                    info->connected = 0;
                    fmfirst_conn += 1;
                    wait_msec(w);
                    continue;
                }
                break;
            }
            logins++;
            int lr = ftp_login(info);
            if (lr == 1) {
                info->connected = 1;
                break;
            }
            Log_Output(3, MOD_FTP, "[%d] ftp_connect: FtpLogin  false. result %d. retry count %d.", getpid(), lr, c);
            FtpQuit(nb);
            info->control = nullptr;
        }
        Log_Output(1, MOD_FTP, "[%d] ftp_connect: waiting for retry %d msec.. retry count %d.", getpid(), w, c);
        wait_msec(w);
    }
    if (info->connected == 1)
        return 0;
    Log_Output(3, MOD_FTP, "[%d] ftp_connect: waiting for retry. retry count %d (Connect), %d (Login).", getpid(), c,
               logins);
    return -1;
}

int ftp_quit(TlmFtpInfo *info)
{
    if (info->control != nullptr) {
        FtpQuit(ctl(info));
        Log_Output(1, MOD_FTP, "[%d] ftp_quit: FtpQuit.", getpid());
        wait_msec(ftp_speedup_wait_time(1000));
    }
    info->control = nullptr;
    info->connected = 0;
    info->numfiles = 0;
    info->lastdir = FTP_DIRECTION_NONE;
    return 0;
}

static bool is_usb(const char *path) { return strstr(path, "/mnt/usb/") != nullptr; }

static void close_local(const char *path, FILE *f)
{
    if (is_usb(path))
        tlm_fclose(f);
    else
        fclose(f);
}

int ftp_put_file(const char *local, const char *remote, TlmFtpInfo *info)
{
    if (local == nullptr || local[0] == '\0') {
        Log_Output(3, MOD_FTP, "[%d] ftp_put_file: ERROR srcfile.", getpid());
        return TOLM_STAT_ERROR_SRCFILENAME;
    }
    if (remote == nullptr || remote[0] == '\0') {
        Log_Output(3, MOD_FTP, "[%d] ftp_put_file: ERROR dstfile.", getpid());
        return TOLM_STAT_ERROR_DSTFILENAME;
    }
    if (info->control == nullptr)
        return TOLM_STAT_ERROR_DSTFILEOPEN;
    FILE *f = fopen(panel_path(local).c_str(), "rb");
    if (f == nullptr) {
        Log_Output(3, MOD_FTP, "[%d] ftp_put_file: ERROR fopen [%s].", getpid(), local);
        return TOLM_STAT_ERROR_SRCFILEOPEN;
    }
    netbuf *data = nullptr;
    if (FtpAccess(remote, FTPLIB_FILE_WRITE, FTPLIB_IMAGE, ctl(info), &data) != 1) {
        Log_Output(3, MOD_FTP, "[%d] ftp_put_file: ERROR FtpAccess, dstfile [%s].", getpid(), remote);
        close_local(local, f);
        return TOLM_STAT_ERROR_DSTFILEOPEN;
    }
    struct stat st;
    long flen = fstat(fileno(f), &st) == 0 ? static_cast<long>(st.st_size) : -1;
    Log_Output(1, MOD_FTP, "[%d] ftp_put_file: srcfile [%s], flength [%d].", getpid(), local, static_cast<int>(flen));
    int status = TOLM_STAT_OK;
    std::string buf(FTP_XFER_CHUNK, '\0');
    for (;;) {
        size_t nread = fread(buf.data(), 1, FTP_XFER_CHUNK, f);
        if (nread == 0) {
            if (ferror(f)) {
                Log_Output(3, MOD_FTP, "[%d] ftp_put_file: ERROR fread.", getpid());
                status = TOLM_STAT_ERROR_SRCFILEREAD;
            }
            break;
        }
        int nwrite = FtpWrite(buf.data(), static_cast<int>(nread), data);
        if (nwrite != static_cast<int>(nread)) {
            Log_Output(3, MOD_FTP, "[%d] ftp_put_file: ERROR FtpWrite, nread [%d] !=  nwrite [%d].", getpid(),
                       static_cast<int>(nread), nwrite);
            status = TOLM_STAT_ERROR_DSTFILEWRITE;
            break;
        }
    }
    info->numfiles += 1;
    Log_Output(1, MOD_FTP, "[%d] ftp_put_file: numfiles [%d].", getpid(), info->numfiles);
    // The server's answer to the end of the data connection tells whether it
    // took the whole file.
    if (FtpClose(data) != 1 && status == TOLM_STAT_OK) {
        Log_Output(3, MOD_FTP, "[%d] ftp_put_file: ERROR FtpClose, dstfile [%s].", getpid(), remote);
        status = TOLM_STAT_ERROR_DSTFILEWRITE;
    }
    close_local(local, f);
    return status;
}

// Removes the local file of a failed or empty fetch. It is the plain file
// this fetch created, so unlinking it is what remove_dir would do, without
// starting a process; a name with a wildcard still goes through remove_dir.
static void drop_local(const char *local)
{
    if (strchr(local, '*') != nullptr) {
        remove_dir(local);
        return;
    }
    unlink(panel_path(local).c_str());
}

int ftp_get_file(const char *remote, const char *local, TlmFtpInfo *info)
{
    if (remote == nullptr || remote[0] == '\0')
        return TOLM_STAT_ERROR_SRCFILENAME;
    if (local == nullptr || local[0] == '\0')
        return TOLM_STAT_ERROR_DSTFILENAME;
    if (info->control == nullptr)
        return TOLM_STAT_ERROR_SRCFILEOPEN;
    char dir[256];
    tlm_strncpy(dir, local, sizeof dir);
    char *slash = strrchr(dir, '/');
    if (slash && slash != dir) {
        *slash = '\0';
        make_dir_when_missing(dir);
    }
    std::string full = panel_path(local);
    unlink(full.c_str());
    FILE *f = fopen(full.c_str(), "wb");
    if (f == nullptr) {
        Log_Output(3, MOD_FTP, "[%d] ftp_get_file: ERROR fopen [%s].", getpid(), local);
        return TOLM_STAT_ERROR_DSTFILEOPEN;
    }
    int status = TOLM_STAT_OK;
    netbuf *data = nullptr;
    if (FtpAccess(remote, FTPLIB_FILE_READ, FTPLIB_IMAGE, ctl(info), &data) != 1) {
        Log_Output(2, MOD_FTP, "[%d] ftp_get_file: ERROR FtpAccess, srcfile [%s].", getpid(), remote);
        status = TOLM_STAT_ERROR_SRCFILEOPEN;
    } else {
        info->numfiles += 1;
        std::string buf(FTP_XFER_CHUNK, '\0');
        int nread;
        while ((nread = FtpRead(buf.data(), FTP_XFER_CHUNK, data)) > 0) {
            size_t nwrite = fwrite(buf.data(), 1, static_cast<size_t>(nread), f);
            if (nwrite != static_cast<size_t>(nread)) {
                Log_Output(3, MOD_FTP, "[%d] ftp_get_file: ERROR fwrite, nread [%d] !=  nwrite [%d].", getpid(),
                           nread, static_cast<int>(nwrite));
                status = TOLM_STAT_ERROR_DSTFILEWRITE;
                break;
            }
        }
        // A connection that broke off reads as an error, not as the end of
        // the file; and only the server's closing answer confirms the whole
        // file came.
        if (nread < 0 && status == TOLM_STAT_OK)
            status = TOLM_STAT_ERROR_SRCFILEREAD;
        if (FtpClose(data) != 1 && status == TOLM_STAT_OK) {
            Log_Output(3, MOD_FTP, "[%d] ftp_get_file: ERROR FtpClose, srcfile [%s].", getpid(), remote);
            status = TOLM_STAT_ERROR_SRCFILEREAD;
        }
    }
    if (fflush(f) != 0 && status == TOLM_STAT_OK)
        status = TOLM_STAT_ERROR_DSTFILEWRITE;
    close_local(local, f);
    if (status == TOLM_STAT_OK) {
        struct stat st;
        if (stat(full.c_str(), &st) == 0 && st.st_size == 0) {
            char d[256];
            tlm_strncpy(d, local, sizeof d);
            char *s = strrchr(d, '/');
            if (s)
                s[1] = '\0';
            if (get_localfs_freesize(d) == 0) {
                Log_Output(3, MOD_FTP, "[%d] ftp_get_file: dstfile size == 0 or free space == 0.", getpid());
                status = TOLM_STAT_ERROR_DSTFILEREAD;
            }
            drop_local(local);
        }
    }
    if (status != TOLM_STAT_OK) {
        Log_Output(2, MOD_FTP, "[%d] ftp_get_file: status != TOLM_STAT_OK , then remove_dir [%s].", getpid(), local);
        drop_local(local);
    }
    return status;
}

// ------------------------------------------------------- control files
namespace {
struct CnfKey {
    const char *key;
    size_t off;
};
const CnfKey cnf_keys[] = {
    {"COMMAND", offsetof(TlmFtpInfo, command)},         {"RESULT", offsetof(TlmFtpInfo, result)},
    {"STATUS", offsetof(TlmFtpInfo, status)},           {"PUT_DIR", offsetof(TlmFtpInfo, put_dir)},
    {"PUT_RESULT", offsetof(TlmFtpInfo, put_result)},   {"GET_DIR", offsetof(TlmFtpInfo, get_dir)},
    {"GET_RESULT", offsetof(TlmFtpInfo, get_result)},   {"GET_COMMAND", offsetof(TlmFtpInfo, get_command)},
};
} // namespace

int ftp_parse_ftpcnf(const char *local, TlmFtpInfo *info)
{
    FILE *f = fopen(panel_path(local).c_str(), "r");
    if (f == nullptr)
        return 0;
    char line[256];
    while (fgets(line, sizeof line, f) != nullptr) {
        if (strchr(line, '\n') == nullptr && !feof(f)) {
            int ch;
            while ((ch = fgetc(f)) != EOF && ch != '\n') {
            }
        }
        remove_crlf(line, sizeof line);
        char *colon = strchr(line, ':');
        const char *value = "";
        if (colon) {
            *colon = '\0';
            value = colon + 1;
            while (*value == ':')
                value++;
        }
        for (const CnfKey &k : cnf_keys) {
            if (strcmp(line, k.key) != 0)
                continue;
            char *field = reinterpret_cast<char *>(info) + k.off;
            tlm_strncpy(field, value, 256);
            char lower[16];
            size_t i = 0;
            for (; k.key[i] && i < sizeof lower - 1; i++)
                lower[i] = static_cast<char>(k.key[i] >= 'A' && k.key[i] <= 'Z' ? k.key[i] + 32 : k.key[i]);
            lower[i] = '\0';
            Log_Output(1, MOD_FTP, "[%d] ftp_get_ftpcnf:  ftpinfop->%s [%s].", getpid(), lower, field);
        }
    }
    fclose(f);
    return 0;
}

int ftp_parse_status(const char *local, TlmFtpInfo *info)
{
    FILE *f = fopen(panel_path(local).c_str(), "r");
    if (f == nullptr)
        return 0;
    char line[256];
    while (fgets(line, sizeof line, f) != nullptr) {
        remove_crlf(line, sizeof line);
        char *colon = strchr(line, ':');
        if (colon == nullptr)
            continue;
        *colon = '\0';
        if (strcmp(line, "FREE_SPACE") != 0)
            continue;
        const char *v = colon + 1;
        while (*v == ':')
            v++;
        info->freespace = atoi(v);
        Log_Output(1, MOD_FTP, "[%d] ftp_get_status: ftpinfop->freespace [%d].", getpid(), info->freespace);
        break;
    }
    fclose(f);
    return 0;
}

void ftp_set_fmlan_paths(TlmFtpInfo *info)
{
    tlm_strncpy(info->command, "/PROC/CTRL/COMMAND", sizeof info->command);
    tlm_strncpy(info->result, "/PROC/CTRL/RESULT", sizeof info->result);
    tlm_strncpy(info->status, "/PROC/CTRL/STATUS", sizeof info->status);
    tlm_strncpy(info->put_dir, "/PROC/PUT", sizeof info->put_dir);
    tlm_strncpy(info->get_dir, "/PROC/GET", sizeof info->get_dir);
    tlm_strncpy(info->put_result, "YES", sizeof info->put_result);
    tlm_strncpy(info->get_result, "YES", sizeof info->get_result);
    info->get_command[0] = '\0';
}

// Fetches remote into local with the control-file retry budget.
static int fetch_with_retry(const char *who, const char *remote, const char *local, TlmFtpInfo *info)
{
    int n = ftp_speedup_retry_num(1000, 30), w = ftp_speedup_wait_time(1000);
    for (int i = 0; i < n; i++) {
        if (ftp_get_file(remote, local, info) == TOLM_STAT_OK)
            return 0;
        Log_Output(1, MOD_FTP, "[%d] %s: waiting for retry %d msec.. retry count %d. %s.", getpid(), who, w, i,
                   remote);
        wait_msec(w);
    }
    return TOLM_STAT_ERROR_FTPACCESS;
}

int ftp_get_ftpcnf(TlmFtpInfo *info)
{
    char local[64];
    ftp_workfile("/tmp/ftpcnf", local, sizeof local);
    if (fetch_with_retry("ftp_get_ftpcnf", "/PROC/FTP.CNF", local, info) != 0)
        return TOLM_STAT_ERROR_FTPACCESS;
    ftp_parse_ftpcnf(local, info);
    tlm_unlink(local);
    return 0;
}

int ftp_get_status(TlmFtpInfo *info)
{
    char local[64];
    ftp_workfile("/tmp/status", local, sizeof local);
    if (fetch_with_retry("ftp_get_status", info->status, local, info) != 0)
        return TOLM_STAT_ERROR_FTPACCESS;
    ftp_parse_status(local, info);
    tlm_unlink(local);
    return 0;
}

int ftp_get_result(TlmFtpInfo *info)
{
    char local[64];
    ftp_workfile("/tmp/ftpresult", local, sizeof local);
    int n = ftp_speedup_retry_num(1000, 60), w = ftp_speedup_wait_time(1000);
    int r = TOLM_STAT_ERROR_SRCFILEOPEN;
    int i;
    for (i = 0; i < n; i++) {
        r = ftp_get_file(info->result, local, info);
        if (r == TOLM_STAT_OK)
            return 0;
        Log_Output(1, MOD_FTP, "[%d] ftp_get_result: waiting for retry %d msec.. retry count %d. remote [%s], local [%s].",
                   getpid(), w, i, info->result, local);
        wait_msec(w);
    }
    Log_Output(3, MOD_FTP, "[%d] ftp_get_result: waiting for retry. retry count %d. remote [%s], local [%s].", getpid(),
               i, info->result, local);
    return r;
}

int ftp_delete_file(const char *remote, TlmFtpInfo *info)
{
    int r = info->control ? FtpDelete(remote, ctl(info)) : 0;
    if (r != 1) {
        Log_Output(3, MOD_FTP, "[%d] ftp_delete_file: ERROR FtpDelete [%s]. ret_val [%d].", getpid(), remote, r);
        return TOLM_STAT_ERROR_FTPDELETE;
    }
    return 0;
}

int ftp_delete_file_with_retry(const char *remote, TlmFtpInfo *info)
{
    int n = ftp_speedup_retry_num(1000, 15), w = ftp_speedup_wait_time(1000);
    for (int i = 0; i < n; i++) {
        if (ftp_delete_file(remote, info) == 0)
            return 0;
        if (i + 1 < n)
            wait_msec(w);
    }
    Log_Output(3, MOD_FTP, "[%d] ftp_delete_file_with_retry: retry count is %d.  %s", getpid(), n, remote);
    return TOLM_STAT_ERROR_FTPDELETE;
}

// ------------------------------------------------------------ local helpers
int tlm_ping(const char *address)
{
    char cmd[256];
    snprintf(cmd, sizeof cmd, "/bin/ping -c 1 %s", address);
    int r = -1;
    for (int i = 0; i < 2; i++) {
        r = lqp_system_with_timeout(cmd, 5);
        if (r == 0)
            return 0;
        Log_Output(2, MOD_FTP, "[%d] tlm_ping: retry count is %d.  %s", getpid(), i, cmd);
        if (i == 0)
            wait_msec(100);
    }
    return r;
}

// A USB mount point itself ("/mnt/usb/usb1", "/mnt/usb/dos1/"), which
// make_dir never creates.
static bool is_usb_mountpoint(const char *path)
{
    size_t len = strlen(path);
    return (strncmp(path, "/mnt/usb/usb", 12) == 0 || strncmp(path, "/mnt/usb/dos", 12) == 0) &&
           (len == 13 || (len == 14 && path[13] == '/'));
}

int make_dir(const char *path)
{
    if (path == nullptr)
        return -1;
    if (is_usb_mountpoint(path)) {
        Log_Output(2, MOD_FTP, "[%d] make_dir: mkdir cancelled [%s].", getpid(), path);
        return 0;
    }
    char cmd[1152];
    snprintf(cmd, sizeof cmd, "/bin/mkdir -p \"%s\"", panel_path(path).c_str());
    return lqp_system(cmd);
}

int make_dir_when_missing(const char *path)
{
    struct stat st;
    if (path != nullptr && !is_usb_mountpoint(path) && stat(panel_path(path).c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode))
        return 0;
    return make_dir(path);
}

int remove_dir(const char *path)
{
    if (path == nullptr)
        return -1;
    // The path is one argument, blanks included; no shell expands a
    // pattern in it, rm gets it as it stands.
    char cmd[1152];
    snprintf(cmd, sizeof cmd, "/bin/rm -rf \"%s\"", panel_path(path).c_str());
    return lqp_system(cmd);
}
