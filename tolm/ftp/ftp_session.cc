// The FTP session itself arrives with the transfer engine; until then a
// processor worker never holds an open session and closing is a no-op.
#include "tolm/ftp/ftp_session.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/files/exec.h"

TlmFtpInfo ftpinfo;
int continuous_xfer_num = 0;
int continuous_xfer_route = 0;
int fmfirst_conn = 0;

void ftpinfo_initialize(TlmChild *entry)
{
    memset(&ftpinfo, 0, sizeof ftpinfo);
    if (entry) {
        tlm_strncpy(ftpinfo.host_addr, entry->ipstr, sizeof ftpinfo.host_addr);
        tlm_strncpy(ftpinfo.datalan_addr, entry->ipstr, sizeof ftpinfo.datalan_addr);
    }
}

int ktrvqe_ftp_terminate(TlmFtpInfo *info)
{
    if (info == nullptr || info->control == nullptr)
        return 0;
    info->control = nullptr;
    info->connected = 0;
    info->numfiles = 0;
    info->lastdir = FTP_DIRECTION_NONE;
    return 0;
}

int make_dir(const char *path)
{
    if (path == nullptr)
        return -1;
    size_t len = strlen(path);
    bool mountpoint = (strncmp(path, "/mnt/usb/usb", 12) == 0 || strncmp(path, "/mnt/usb/dos", 12) == 0) &&
                      (len == 13 || (len == 14 && path[13] == '/'));
    if (mountpoint) {
        Log_Output(2, 800, "[%d] make_dir: mkdir cancelled [%s].", getpid(), path);
        return 0;
    }
    char cmd[1152];
    snprintf(cmd, sizeof cmd, "/bin/mkdir -p \"%s\"", panel_path(path).c_str());
    return lqp_system(cmd);
}

int remove_dir(const char *path)
{
    if (path == nullptr)
        return -1;
    char cmd[1152];
    if (strchr(path, '*'))
        snprintf(cmd, sizeof cmd, "/bin/rm -rf %s", panel_path(path).c_str());
    else
        snprintf(cmd, sizeof cmd, "/bin/rm -rf \"%s\"", panel_path(path).c_str());
    return lqp_system(cmd);
}
